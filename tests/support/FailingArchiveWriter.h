// An enrolment-archive writer that writes to disk like the real one, except that its Nth write
// (copies and the manifest alike, counted from 1) fails as a full disk would, leaving a partial file.
#pragma once

#include "Voice/Listening/Speaker/ArchiveFileWriter.h"

#include <QFile>

class FailingArchiveWriter final : public ArchiveFileWriter
{
public:
    explicit FailingArchiveWriter(int failingWrite)
        : m_failingWrite(failingWrite)
    {
    }

    bool copy(const QString &source, const QString &target, QString *error) override
    {
        return failsNow(target, error) ? false : ArchiveFileWriter::copy(source, target, error);
    }
    bool write(const QString &path, const QByteArray &content, QString *error) override
    {
        return failsNow(path, error) ? false : ArchiveFileWriter::write(path, content, error);
    }

    [[nodiscard]] int writes() const { return m_writes; }

private:
    bool failsNow(const QString &path, QString *error)
    {
        if (++m_writes != m_failingWrite)
            return false;
        QFile partial(path);
        if (partial.open(QIODevice::WriteOnly))
            partial.write("RI");
        if (error)
            *error = QStringLiteral("No space left on device");
        return true;
    }

    int m_failingWrite;
    int m_writes = 0;
};
