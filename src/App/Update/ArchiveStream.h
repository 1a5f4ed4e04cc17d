// One archive download as it arrives: written straight to a private temporary file beside its
// destination and hashed on the way, never held whole in memory.
#pragma once

#include <QCryptographicHash>
#include <QTemporaryFile>

class ArchiveStream
{
public:
    // A hidden file readable by its owner only, in `folder`; false when it cannot be made.
    bool open(const QString &folder);
    // Appends the bytes; false once more than `limit` bytes came in all, or a write failed.
    bool append(const QByteArray &bytes, qint64 limit);
    [[nodiscard]] qint64 size() const { return m_size; }
    // The SHA-256 of everything appended, in lower-case hexadecimal.
    [[nodiscard]] QString sha256() const;
    // The file, flushed and readable from its start.
    [[nodiscard]] QFile &file();
    [[nodiscard]] QString path() const { return m_file.fileName(); }
    // The file was moved elsewhere: it is no longer removed at the end.
    void release() { m_file.setAutoRemove(false); }

private:
    QTemporaryFile m_file;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    qint64 m_size = 0;
};
