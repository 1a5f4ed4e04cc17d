// The launched application's event log journal as the tests read it back: one JSON object a line,
// read again on every call so a test can wait for a line that is still to come.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

class AppJournal
{
public:
    explicit AppJournal(QString path)
        : m_path(std::move(path))
    {
    }

    [[nodiscard]] QString path() const { return m_path; }
    // Every event written so far, in order.
    [[nodiscard]] QList<QJsonObject> events() const;
    // The first event whose message starts with `prefix`; an empty object when none has.
    [[nodiscard]] QJsonObject firstWithMessage(const QString &prefix) const;
    [[nodiscard]] bool hasMessage(const QString &prefix) const { return !firstWithMessage(prefix).isEmpty(); }
    // The messages of the events with their payloads, one a line, for failure output.
    [[nodiscard]] QString messages() const;

private:
    QString m_path;
};
