// The checks on the source capture's stream: that it delivers within 1.2 s of each start or move,
// that it keeps delivering (polled every 5 s, a stall after 15 s), and the tally of the chunks it
// offered and what became of them, for the stall's report.
#pragma once

#include "Core/Clock.h"

#include <QDateTime>
#include <QPointer>

#include <functional>
#include <optional>

class BuiltInMicCaptureService;
class EventLog;

class SourceStreamWatch final
{
public:
    static constexpr qint64 selfVerifyDelayMs = 1200;
    static constexpr qint64 livenessPollMs = 5000;
    static constexpr qint64 livenessStallMs = 15000;

    // What became of a chunk the capture offered.
    enum class ChunkFate { processed, droppedNotListening, droppedOldSession, droppedQuarantine };

    // What the watch asks of the source capture that owns it.
    struct Host {
        std::function<bool()> isActive;
        std::function<bool()> isListening;
        std::function<quint64()> session;
        std::function<bool()> isRebinding;
        std::function<QDateTime()> lastTapFrameAt;
        // The capture delivered nothing since its start or move.
        std::function<void()> deliveredNothing;
        // The stream stopped delivering.
        std::function<void()> stalled;
    };

    // `capture` is the source capture's; `context` ends the watch's timers when it goes.
    SourceStreamWatch(Host host, BuiltInMicCaptureService *capture, Clock &clock, EventLog &log, QObject *context);
    ~SourceStreamWatch();

    SourceStreamWatch(const SourceStreamWatch &) = delete;
    SourceStreamWatch &operator=(const SourceStreamWatch &) = delete;

    // Checks, 1.2 s from now, that the capture of `session` delivered since its last bind.
    void verifyDelivery(quint64 session);
    // Polls the capture of the current session for a stall.
    void watchLiveness();
    void stop();
    void noteChunk(ChunkFate fate);

private:
    void cancelTimer(std::optional<Clock::TimerId> &timer);
    void livenessTick(quint64 session);

    Host m_host;
    BuiltInMicCaptureService *m_capture;
    Clock &m_clock;
    EventLog &m_log;
    QPointer<QObject> m_context;

    std::optional<Clock::TimerId> m_verifyTimer;
    std::optional<Clock::TimerId> m_livenessTimer;
    QDateTime m_livenessProgressAt;
    qint64 m_livenessFrames = 0;
    int m_feedCalls = 0;
    int m_feedProcessed = 0;
    int m_feedDropState = 0;
    int m_feedDropGeneration = 0;
    int m_feedDropQuarantine = 0;
};
