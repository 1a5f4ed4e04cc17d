// Stores each delivered dictation: its record and its share of the day's usage totals, written
// off the main thread one save at a time, then announced.
#pragma once

#include "Core/SerialQueue.h"
#include "Models/UserCalendar.h"

#include <QObject>
#include <QString>

class Clock;
class EventLog;
class FaultReporter;
class ModelContainer;

class DictationRecordWriter final : public QObject
{
    Q_OBJECT

public:
    // How often a save that clashed with another writer is tried in all.
    static constexpr int saveAttempts = 5;
    static constexpr qint64 saveRetryDelayMs = 50;

    // `calendar` decides which local day a dictation counts for (the user's, following the
    // system time zone, unless a test fixes one).
    DictationRecordWriter(ModelContainer &container, Clock &clock, EventLog &eventLog, FaultReporter &faultReporter,
                          UserCalendar calendar = UserCalendar::current(), QObject *parent = nullptr);
    // Finishes the saves already queued.
    ~DictationRecordWriter() override;

    // Main thread; returns at once. The word count is taken from the polished text and the time
    // is now. A failed save is reported to the event log and the fault reporter, and announces
    // nothing.
    void persistDictation(const QString &transcript, const QString &polishedText, const QString &tone,
                          const QString &language, const QString &host, double durationSeconds);
    // A dictation the application quit before finishing, marked not delivered, with the text it
    // had by then (none before its transcript): its words never reached anything, so it adds no
    // day usage.
    void persistUndelivered(const QString &transcript, const QString &polishedText, const QString &tone,
                            const QString &language, const QString &host, double durationSeconds);
    // A dictation whose paste was refused or could not go out, its text put on the clipboard for
    // the user to paste instead: marked not delivered and left on the clipboard, and, as nothing
    // was typed, it adds no day usage.
    void persistLeftOnClipboard(const QString &transcript, const QString &polishedText, const QString &tone,
                                const QString &language, const QString &host, double durationSeconds);
    // A voice command that ran, for the history only ("app.nolvar.Nolvar.command", tone "command",
    // no words, no audio): no day usage and no announcement, and a failed save is dropped quietly,
    // since the command itself already happened. Nothing for an empty summary.
    void persistCommand(const QString &transcript, const QString &summary);

    // Waits until every save queued so far has ended (the announcements follow on the main thread).
    void waitUntilIdle();

    // "app.nolvar.Nolvar.dictationDidPersist": the name other processes and logs know the
    // announcement by.
    [[nodiscard]] static QString dictationDidPersistName();

Q_SIGNALS:
    // On the main thread, after a record and its day totals were saved together.
    void dictationDidPersist();

private:
    struct Pending;
    [[nodiscard]] Pending pendingDictation(const QString &transcript, const QString &polishedText, const QString &tone,
                                           const QString &language, const QString &host, double durationSeconds) const;
    void queue(Pending pending);
    void write(const Pending &pending);

    ModelContainer &m_container;
    Clock &m_clock;
    EventLog &m_eventLog;
    FaultReporter &m_faultReporter;
    UserCalendar m_calendar;
    // One save at a time: the memory store fails a clashing write at once instead of waiting.
    SerialQueue m_queue;
};
