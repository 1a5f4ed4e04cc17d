/*
 * Gives the fuzz targets scratch files and chopped-up input, and sends a failed check or file step
 * through one exit, which prints the condition and aborts.
 */
#include "FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace
{
QTemporaryDir &scratchFolder()
{
    // Created on first use, so a target that needs no file makes no folder.
    static QTemporaryDir folder;
    return folder;
}
}

QString FuzzSupport::scratchPath(const QString &name)
{
    if (!scratchFolder().isValid())
        fail("scratch folder", __FILE__, __LINE__);
    return scratchFolder().filePath(name);
}

void FuzzSupport::writeScratchFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Permissions are narrowed before any content is written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || file.write(bytes) != bytes.size())
        fail("scratch file written", __FILE__, __LINE__);
}

QList<QByteArray> FuzzSupport::cutIntoReads(const QByteArray &bytes, quint8 step)
{
    QList<QByteArray> reads;
    qsizetype position = 0;
    int turn = 0;
    while (position < bytes.size()) {
        // The added 1 keeps the loop advancing when step is 0; step 0xB4 gives lengths 5, 11, 14,
        // 7, then repeats.
        const qsizetype length = 1 + ((step >> (turn++ % 4)) & 0x0f);
        reads.append(bytes.mid(position, length));
        position += length;
    }
    return reads;
}

void FuzzSupport::fail(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", condition, file, line);
    std::fflush(stderr);
    std::abort();
}
