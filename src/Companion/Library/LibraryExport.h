// One library page's CSV export: the day's file name to suggest, the file's text taken from the
// page when the save dialog opens, and its write to the place the user chose, with the reason
// shown when that fails. Both library pages export through it.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Clock;
class EventLog;

class LibraryExport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each library page has its own.")
    // Why the last write failed; empty after a good one.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    struct Kind {
        // "nolvar-dictionary-": the date and ".csv" follow.
        QString fileStem;
        // Names the export in the log's message ("Dictionary export failed") and its step.
        QString what;
        QString logStep;
        // The shown reason, worded by the page, from the system's.
        std::function<QString(const QString &)> failureText;
    };

    LibraryExport(Kind kind, std::function<QString()> text, Clock &clock, EventLog *log, QObject *parent = nullptr);

    [[nodiscard]] QString error() const { return m_error; }
    // "nolvar-dictionary-2026-12-17.csv", with today's local date.
    Q_INVOKABLE [[nodiscard]] QString suggestedName() const;
    // Takes the text as the page holds it now, whatever it filters.
    Q_INVOKABLE void prepare();
    // Writes the prepared text to `location` in one piece (a failed write leaves a file that was
    // there whole); false with `error` set when it fails.
    Q_INVOKABLE bool write(const QUrl &location);

Q_SIGNALS:
    void errorChanged();

private:
    Kind m_kind;
    std::function<QString()> m_text;
    Clock &m_clock;
    EventLog *m_log = nullptr;
    QString m_prepared;
    QString m_error;
};
