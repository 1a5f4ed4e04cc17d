/*
 * Counts, checks, hashes and writes each chunk in that order, so a chunk that passes the limit
 * reaches neither hash nor file.
 */
#include "App/Update/ArchiveStream.h"

#include <QDir>

using namespace Qt::StringLiterals;

bool ArchiveStream::open(const QString &folder)
{
    // QTemporaryFile creates its file exclusively, with owner-only permissions.
    m_file.setFileTemplate(QDir(folder).absoluteFilePath(u".nolvar-update-XXXXXX.part"_s));
    return m_file.open();
}

bool ArchiveStream::append(const QByteArray &bytes, qint64 limit)
{
    // Refused bytes count too: with limit 100, chunks of 90 and 20 leave size 110 and 90 bytes
    // written.
    m_size += bytes.size();
    if (m_size > limit)
        return false;
    m_hash.addData(bytes);
    return m_file.write(bytes) == bytes.size();
}

QString ArchiveStream::sha256() const
{
    return QString::fromLatin1(m_hash.resultView().toByteArray().toHex());
}

QFile &ArchiveStream::file()
{
    m_file.flush();
    m_file.seek(0);
    return m_file;
}
