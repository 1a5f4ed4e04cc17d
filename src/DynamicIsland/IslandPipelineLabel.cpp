/*
 * Turns pipeline events into one short status label. absorb() picks the words for an event and
 * hands them to set() or close(), which both end in apply(), where the label, its timer and the
 * notice to the peers are settled. Among the events only the end of a capture can start a label;
 * the later steps merely rename one that is already active. The moment of the last clearing is
 * kept so that late events of a finished run are not taken up again.
 */
#include "DynamicIsland/IslandPipelineLabel.h"

#include "Core/DeliveryDrop.h"
#include "Core/EventLog.h"
#include "DynamicIsland/IslandText.h"
#include "Models/DebugEvent.h"

using namespace Qt::StringLiterals;

IslandPipelineLabel::IslandPipelineLabel(Clock &clock, EventLog &log, Peers peers, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_log(log)
    , m_peers(std::move(peers))
{
}

bool IslandPipelineLabel::drives(EventKind kind)
{
    switch (kind) {
    case EventKind::captureBegin:
    case EventKind::captureEnd:
    case EventKind::gateDrop:
    case EventKind::voiceMatch:
    case EventKind::transcribe:
    case EventKind::polish:
    case EventKind::paste:
    case EventKind::stitch:
    case EventKind::error:
        return true;
    default:
        return false;
    }
}

void IslandPipelineLabel::clear(bool notify)
{
    // Both timers stop first, or one left from the old label could fire into the next run.
    m_clearTimer.cancel();
    m_watchdogTimer.cancel();
    // Read before the fields are emptied; clearing twice in a row sends one notice at most.
    const bool wasShown = m_active || !m_label.isEmpty();
    m_active = false;
    m_label.clear();
    m_clearedAt = m_clock.now();
    if (notify && wasShown)
        m_peers.changed();
}

void IslandPipelineLabel::hide()
{
    m_active = false;
    m_label.clear();
}

void IslandPipelineLabel::set(bool active, const QString &label, std::optional<double> clearAfterSeconds)
{
    apply(active, label, clearAfterSeconds, false);
}

void IslandPipelineLabel::close(const QString &label, double clearAfterSeconds)
{
    apply(true, label, clearAfterSeconds, true);
}

void IslandPipelineLabel::apply(bool active, const QString &label, std::optional<double> clearAfterSeconds,
                                bool textGone)
{
    // textGone counts as a change of its own: the same words can stand for a run still going or
    // one that is over.
    const bool changed = active != m_active || label != m_label || textGone != m_textGone;
    m_textGone = textGone;
    // A clear still pending from an earlier label, such as the 1.2 seconds of "Stitching", would
    // otherwise take this one down too early.
    if (!clearAfterSeconds)
        m_clearTimer.cancel();
    m_active = active;
    m_label = label;
    // Going inactive with no label is a clearing as well, so the ignore mark moves here just as in
    // clear().
    if (!active && label.isEmpty())
        m_clearedAt = m_clock.now();
    // At most one timer is left running: the watchdog for an open-ended label, the clear timer for
    // one with a set time.
    if (active && !clearAfterSeconds) {
        scheduleWatchdog(label);
    } else {
        m_watchdogTimer.cancel();
        if (clearAfterSeconds)
            scheduleClear(*clearAfterSeconds);
    }
    // Told last, so a listener that reads the label or sets another finds the fields and timers
    // settled.
    if (changed)
        m_peers.changed();
}

void IslandPipelineLabel::scheduleClear(double seconds)
{
    m_clearTimer.start(qint64(seconds * 1000.0), [this] { clear(true); });
}

void IslandPipelineLabel::scheduleWatchdog(const QString &label)
{
    // The label is captured by value and compared when the time is up, so a watchdog armed for
    // "Transcribing" leaves a later "Polishing" alone.
    m_watchdogTimer.start(watchdogMs, [this, label] {
        if (!m_active || m_label != label)
            return;
        m_log.log(EventKind::perfStep, u"Dynamic Island pipeline UI watchdog cleared a stuck label"_s, QString(),
                  {{u"step"_s, u"island_pipeline_ui_watchdog_clear"_s}, {u"label"_s, label}});
        clear(true);
    });
}

void IslandPipelineLabel::absorb(const DebugEvent &event)
{
    // Strictly earlier: an event created at the very moment of the clearing still counts.
    if (m_clearedAt.isValid() && event.createdAt() < m_clearedAt)
        return;
    const QString payload = event.payloadJSON();
    const bool active = m_active;
    switch (event.kind()) {
    case EventKind::captureEnd: {
        // A cancelled capture has nothing to process, so the label goes at once instead of turning
        // to "Processing".
        if (payload.contains("\"cancelled\":true"_L1)) {
            set(false, QString(), std::nullopt);
            return;
        }
        // One sign of a real dictation is enough: a label already up, the processing phase, a
        // capture id in the payload or live always-on listening.
        if (active || m_peers.dictationProcessing() || payload.contains("\"capture_id\""_L1) || m_peers.alwaysOnLive())
            set(true, islandText(QT_TRANSLATE_NOOP("IslandStore", "Processing")), std::nullopt);
        return;
    }
    case EventKind::gateDrop:
        // Most gate events are diagnostics of a dictation that goes on; only a drop that ends its
        // delivery is a skip.
        if (active && payload.contains(u"\"%1\":true"_s.arg(DeliveryDrop::endsDeliveryKey())))
            close(islandText(QT_TRANSLATE_NOOP("IslandStore", "Skipped")), 1.2);
        return;
    case EventKind::voiceMatch:
        if (active)
            set(true, islandText(QT_TRANSLATE_NOOP("IslandStore", "Verifying voice")), std::nullopt);
        return;
    case EventKind::transcribe:
        if (active)
            set(true, islandText(QT_TRANSLATE_NOOP("IslandStore", "Transcribing")), std::nullopt);
        return;
    case EventKind::polish:
        if (active)
            set(true, islandText(QT_TRANSLATE_NOOP("IslandStore", "Polishing")), std::nullopt);
        return;
    case EventKind::paste: {
        if (!active)
            return;
        const QString message = event.message().toLower();
        // The outcome is known only from the wording of the message, compared in lower case;
        // changing those phrases where the event is logged changes the label here.
        if (message.contains("failed"_L1) || message.contains("landed nowhere"_L1))
            close(islandText(QT_TRANSLATE_NOOP("IslandStore", "Paste failed")), 1.8);
        else
            close(islandText(QT_TRANSLATE_NOOP("IslandStore", "Pasted")), 1.5);
        return;
    }
    case EventKind::stitch:
        // Timed but not closed: the label goes after 1.2 seconds, yet textGone() stays false
        // because the text is still on its way.
        if (active)
            set(true, islandText(QT_TRANSLATE_NOOP("IslandStore", "Stitching")), 1.2);
        return;
    case EventKind::error:
        set(false, QString(), std::nullopt);
        return;
    default:
        return;
    }
}
