// The transcribed always-on utterances waiting to be joined, and the join window that sends them
// out: utterances of one host at a time, at most thirty (past that the oldest wait in the
// clipboard history), and the timer that calls the flush once the window after the newest one has
// passed. The queue's length is the status's pending count.
#pragma once

#include "Core/Clock.h"
#include "Voice/Roads/Continuous/PendingUtterance.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <functional>
#include <utility>

class ContinuousStatus;
class EventLog;
class NolvarClipboardService;
class PerAppSettingsService;
class SettingsStore;

class PendingUtteranceQueue final : public QObject
{
    Q_OBJECT

public:
    static constexpr int cap = 30;

    struct Peers {
        Clock &clock;
        SettingsStore &settings;
        PerAppSettingsService &perApp;
        // Where utterances go that the queue cannot keep.
        NolvarClipboardService &clipboardHistory;
        EventLog &log;
        ContinuousStatus &status;
        // The join window has passed.
        std::function<void()> flushDue;
    };

    explicit PendingUtteranceQueue(Peers peers);
    ~PendingUtteranceQueue() override;

    // The join window in milliseconds: an application's own window (0 or below: none), else the
    // global one as the setting reads.
    [[nodiscard]] static qint64 joinWindowMs(qint64 appOverrideMs, qint64 globalMs);

    [[nodiscard]] const QList<PendingUtterance> &utterances() const { return m_pending; }
    [[nodiscard]] bool isEmpty() const { return m_pending.isEmpty(); }
    void enqueue(PendingUtterance utterance);
    // Empties the queue; the status's count is the caller's.
    [[nodiscard]] QList<PendingUtterance> takeAll() { return std::exchange(m_pending, {}); }
    // Another flow takes the microphone: the words were spoken and transcribed, so they wait in the
    // clipboard history, where the user can paste them later.
    void moveToClipboardHistory(const QString &reason);

    // Marks or unmarks the utterances of `host`; their capture numbers.
    QSet<quint64> setClipboardOnly(const QString &host, bool clipboardOnly);
    void clearClipboardOnly();
    [[nodiscard]] bool anyClipboardOnly() const;
    // Capture numbers other than 0.
    [[nodiscard]] QSet<quint64> captureIDs() const;

    // (Re)starts the join window of the queue's host, or of `hostWhenEmpty`, counted from the end
    // of the newest utterance.
    void scheduleFlush(const QString &hostWhenEmpty);
    void cancelFlush();
    [[nodiscard]] bool isFlushScheduled() const { return m_flushTimer != 0; }

private:
    Peers m_peers;
    QList<PendingUtterance> m_pending;
    Clock::TimerId m_flushTimer = 0;
};
