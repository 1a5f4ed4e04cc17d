// The source capture's stream checked after each start or move and polled for a stall, with the
// tally of offered chunks that the stall's report carries.
#include "Voice/Listening/Ambient/SourceStreamWatch.h"

#include "Core/EventLog.h"
#include "Voice/Listening/Ambient/CancellableWork.h"
#include "Voice/Input/BuiltInMicCaptureService.h"

using namespace Qt::StringLiterals;

// Checks the source capture's stream in two ways: a single timer looks for frames soon after a
// bind, and a repeating one compares the running frame total with the last total seen. Both act
// only while the capture is active and its session is unchanged, and both report back through the
// Host callbacks rather than touching the capture. The chunk tally plays no part in either
// verdict; it is gathered between stalls and written into the stall's log entry.
SourceStreamWatch::SourceStreamWatch(Host host, BuiltInMicCaptureService *capture, Clock &clock, EventLog &log,
                                     QObject *context)
    : m_host(std::move(host))
    , m_capture(capture)
    , m_clock(clock)
    , m_log(log)
    , m_context(context)
{
}

SourceStreamWatch::~SourceStreamWatch() = default;

void SourceStreamWatch::cancelTimer(std::optional<Clock::TimerId> &timer)
{
    CancellableWork::cancelTimer(m_clock, timer);
}

// Only the timers end here. The chunk tally and the last progress stay, and watchLiveness takes a
// new baseline when it is called again.
void SourceStreamWatch::stop()
{
    cancelTimer(m_verifyTimer);
    cancelTimer(m_livenessTimer);
}

void SourceStreamWatch::noteChunk(ChunkFate fate)
{
    // Each call adds one here and one to a single fate below, so the total equals the sum of the
    // four: 10 calls may be 7 processed and 3 dropped as not listening.
    ++m_feedCalls;
    switch (fate) {
    case ChunkFate::processed:
        ++m_feedProcessed;
        break;
    case ChunkFate::droppedNotListening:
        ++m_feedDropState;
        break;
    case ChunkFate::droppedOldSession:
        ++m_feedDropGeneration;
        break;
    case ChunkFate::droppedQuarantine:
        ++m_feedDropQuarantine;
        break;
    }
}

void SourceStreamWatch::verifyDelivery(quint64 session)
{
    // A second start or move within the delay replaces the pending check, so the delay counts from
    // the latest one.
    cancelTimer(m_verifyTimer);
    m_verifyTimer = m_clock.schedule(selfVerifyDelayMs, m_context, [this, session] {
        m_verifyTimer.reset();
        // A capture that stopped or belongs to a newer session is not judged: its silence says
        // nothing about the bind being checked.
        if (!m_host.isActive() || m_host.session() != session)
            return;
        // Frames are counted from the last bind because the running total would still hold those
        // delivered before a move and hide a silent one.
        const qint64 frames = m_capture->framesDeliveredSinceLastBind();
        if (frames >= 1) {
            m_log.log(EventKind::perfStep, u"Built-in mic source self-verify passed"_s, {},
                      {{u"frames"_s, frames}, {u"step"_s, u"ambient_builtin_mic_self_verify_ok"_s}});
            return;
        }
        m_log.log(EventKind::gateDrop, u"Built-in mic source delivered no frames — falling back to normal capture"_s,
                  {}, {{u"step"_s, u"ambient_builtin_mic_self_verify_failed"_s}});
        m_host.deliveredNothing();
    });
}

void SourceStreamWatch::watchLiveness()
{
    cancelTimer(m_livenessTimer);
    const quint64 session = m_host.session();
    // The baseline is the present time and total, so frames delivered earlier do not pass as
    // progress and the first stall needs a full 15 s.
    m_livenessProgressAt = m_clock.now();
    m_livenessFrames = m_capture->framesDelivered();
    m_livenessTimer = m_clock.scheduleRepeating(livenessPollMs, m_context, [this, session] { livenessTick(session); });
}

void SourceStreamWatch::livenessTick(quint64 session)
{
    if (!m_host.isActive() || !m_host.isListening() || m_host.session() != session) {
        // The tick ends its own repeating timer once its session is over; a new session needs a
        // new watchLiveness call.
        cancelTimer(m_livenessTimer);
        return;
    }
    const QDateTime now = m_clock.now();
    BuiltInMicCaptureService &capture = *m_capture;
    // A rebind moves the capture on purpose: never judged as a stall.
    if (m_host.isRebinding()) {
        // Each tick during a rebind moves the progress time forward, so the 15 s run from the last
        // such tick.
        m_livenessProgressAt = now;
        return;
    }
    const qint64 frames = capture.framesDelivered();
    // Only a total above the last one counts as progress; callbacks that bring no frames do not.
    if (frames > m_livenessFrames) {
        m_livenessProgressAt = now;
        m_livenessFrames = frames;
        return;
    }
    // Exactly 15 s already counts as a stall. With progress seen at the 5 s poll, the polls at 10
    // and 15 s measure 5 and 10 s and wait, and the one at 20 s measures 15 s and reports.
    if (m_livenessProgressAt.msecsTo(now) < livenessStallMs)
        return;
    const QDateTime lastTapFrameAt = m_host.lastTapFrameAt();
    m_log.log(EventKind::gateDrop, u"HAL source liveness stall — forcing rebind"_s, {},
              {{u"raw_ioproc_callbacks"_s, capture.rawIOProcCallbacks()},
               {u"frames_delivered"_s, frames},
               {u"frames_since_bind"_s, capture.framesDeliveredSinceLastBind()},
               {u"mic_is_running"_s, capture.isRunning()},
               {u"bound_device_id"_s, capture.boundDeviceID()},
               {u"feed_calls"_s, m_feedCalls},
               {u"feed_processed"_s, m_feedProcessed},
               {u"feed_drop_state"_s, m_feedDropState},
               {u"feed_drop_generation"_s, m_feedDropGeneration},
               {u"feed_drop_quarantine"_s, m_feedDropQuarantine},
               {u"last_tap_frame_age_ms"_s, lastTapFrameAt.isValid() ? lastTapFrameAt.msecsTo(now) : qint64(-1)},
               {u"step"_s, u"ambient_hal_liveness_stall"_s}});
    // The tally is cleared after it was logged, so the next report covers only the chunks offered
    // since this one.
    m_feedCalls = m_feedProcessed = m_feedDropState = m_feedDropGeneration = m_feedDropQuarantine = 0;
    m_host.stalled();
    // Time and total are read again after the callback, because it may have taken time or changed
    // the count. The stream then gets another full 15 s before a new report.
    m_livenessProgressAt = m_clock.now();
    m_livenessFrames = capture.framesDelivered();
}
