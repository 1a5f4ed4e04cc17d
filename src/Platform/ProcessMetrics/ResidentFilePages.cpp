#include "Platform/ProcessMetrics/ResidentFilePages.h"

#include <QFile>

#include <sys/mman.h>

namespace
{
// The kernel's number, for headers older than the call.
#ifndef MADV_PAGEOUT
constexpr int pageOut = 21;
#else
constexpr int pageOut = MADV_PAGEOUT;
#endif
}

qint64 ResidentFilePages::handBack(const QString &mapsPath)
{
    QFile maps(mapsPath);
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    qint64 handed = 0;
    // "start-end perms offset device inode path": a file's path begins with a slash; the
    // anonymous shared memory of memfd names one too, but is no file to read again.
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || !fields.at(5).startsWith('/') || fields.at(5).startsWith("/memfd:"))
            continue;
        const QByteArray &perms = fields.at(1);
        if (perms.size() < 4 || perms.at(1) == 'w' || perms.at(3) != 'p')
            continue;
        const QList<QByteArray> range = fields.at(0).split('-');
        bool startRead = false;
        bool endRead = false;
        const quintptr start = range.value(0).toULongLong(&startRead, 16);
        const quintptr end = range.value(1).toULongLong(&endRead, 16);
        if (!startRead || !endRead || end <= start)
            continue;
        if (madvise(reinterpret_cast<void *>(start), end - start, pageOut) == 0)
            handed += qint64(end - start);
    }
    return handed;
}
