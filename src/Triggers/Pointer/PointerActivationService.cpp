/*
 * Turns raw button and motion events into a double press-and-hold gesture. While the setting is on
 * and the shared input observer runs, a press that continues a multiple click opens a candidate
 * and arms two timers, one for pre-capture and one for the commit. Moving too far or letting go
 * before the commit cancels the candidate; letting go afterwards ends it as a release. A token per
 * candidate ties both timers to the press that armed them, and the candidate's state is cleared
 * before its end is announced.
 */
#include "Triggers/Pointer/PointerActivationService.h"

#include "Triggers/Pointer/PointerActivationSettings.h"
#include "Triggers/Pointer/PointerLogging.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Platform/RawInput/RawInputObserver.h"

#include <QLineF>

#include <cstdlib>
#include <utility>

using namespace Qt::StringLiterals;

PointerActivationService::PointerActivationService(RawInputObserver &input, SettingsStore &settings, Clock &clock,
                                                   EventLog &eventLog, FaultReporter &faultReporter,
                                                   PointerClickCounting clicks, QObject *parent)
    : QObject(parent)
    , m_input(input)
    , m_settings(settings)
    , m_clock(clock)
    , m_eventLog(eventLog)
    , m_faultReporter(faultReporter)
    , m_clicks(clicks)
{
}

PointerActivationService::~PointerActivationService()
{
    stop();
}

bool PointerActivationService::isEnabled() const
{
    return m_settings.get(PointerActivationSettings::doublePressHoldEnabled);
}

// A second call neither observes twice nor subscribes twice. The setting is followed even when the
// gesture is off or the observer fails to start, so switching it on later tries again.
void PointerActivationService::start()
{
    m_started = true;
    registerMonitorsIfNeeded();
    if (!m_settingsConnection) {
        // Writes may come from any thread; the gesture state is only touched here, on ours.
        m_settingsConnection = connect(
            &m_settings, &SettingsStore::changed, this,
            [this](const QString &key) {
                if (key == PointerActivationSettings::doublePressHoldEnabled.name())
                    applyEnabledState();
            },
            Qt::QueuedConnection);
    }
}

void PointerActivationService::stop()
{
    // No signal goes out here, even after a commit, so whoever calls this has to end the session
    // it started.
    cancelCandidate(false);
    unregisterMonitors();
    if (m_settingsConnection) {
        disconnect(m_settingsConnection);
        m_settingsConnection = {};
    }
    m_started = false;
}

void PointerActivationService::applyEnabledState()
{
    // A settings change already queued when `stop` disconnects can still be delivered; it must not
    // start observing again.
    if (!m_started)
        return;
    if (isEnabled()) {
        registerMonitorsIfNeeded();
    } else {
        // Switching off after the commit also ends in `cancelled`, not `released`: the later
        // button release finds no candidate.
        cancelCandidate(true);
        unregisterMonitors();
    }
}

void PointerActivationService::registerMonitorsIfNeeded()
{
    if (!isEnabled() || m_observing)
        return;
    if (!m_input.start()) {
        qCWarning(lcPointer) << "the display reports no raw pointer input; the pointer gesture is off";
        m_eventLog.log(EventKind::gateDrop, u"Pointer gesture unavailable: no raw pointer input"_s, {},
                       {{u"step"_s, u"pointer_gesture_unavailable"_s}});
        return;
    }
    // Set only after a successful start, so each `m_input.stop()` made here answers one start of
    // the observer.
    m_observing = true;
    // A press from before an unobserved stretch must not pair with the first one after it.
    m_lastPress.reset();
    m_inputConnections = {
        connect(&m_input, &RawInputObserver::buttonPressed, this, &PointerActivationService::handleButtonPressed),
        connect(&m_input, &RawInputObserver::buttonReleased, this,
                [this](int button, QPoint) { handleButtonReleased(button); }),
        connect(&m_input, &RawInputObserver::pointerMoved, this, &PointerActivationService::handlePointerMoved),
    };
}

void PointerActivationService::unregisterMonitors()
{
    if (!m_observing)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_inputConnections))
        disconnect(connection);
    m_inputConnections.clear();
    m_input.stop();
    m_observing = false;
}

// Each press is compared with the one before it, not with the first of the series. With the
// default 400 ms, presses at 0, 300 and 600 ms on one spot count 1, 2 and 3; one at 1001 ms starts
// again at 1. Distance is checked per axis, so 5 pixels off both ways still counts.
int PointerActivationService::countClick(QPoint position)
{
    const qint64 nowMs = m_clock.monotonicMs();
    int count = 1;
    if (m_lastPress && nowMs - m_lastPress->atMs <= m_clicks.intervalMs
        && std::abs(position.x() - m_lastPress->position.x()) <= m_clicks.distance
        && std::abs(position.y() - m_lastPress->position.y()) <= m_clicks.distance) {
        count = m_lastPress->clickCount + 1;
    }
    m_lastPress = LastPress{nowMs, position, count};
    return count;
}

void PointerActivationService::handleButtonPressed(int button, QPoint position)
{
    if (!isEnabled())
        return;
    if (button != m_clicks.button) {
        // Another button between two presses makes them two single clicks.
        m_lastPress.reset();
        return;
    }
    const int clickCount = countClick(position);
    // A third or later click of a series may open a candidate too, as long as none is open.
    if (clickCount < 2 || m_candidateToken)
        return;

    const quint64 token = ++m_nextToken;
    m_candidateToken = token;
    m_candidateOrigin = position;
    m_candidateCommitted = false;
    if (m_preCaptureTask)
        m_clock.cancel(*m_preCaptureTask);
    m_preCaptureTask = m_clock.schedule(preCaptureDelayMs, this, [this, token] { beginPreCaptureIfStillHolding(token); });
    if (m_commitTask)
        m_clock.cancel(*m_commitTask);
    // Both delays run from this press: with 200 and 700 ms, the commit comes 500 ms after the
    // pre-capture.
    m_commitTask = m_clock.schedule(commitDelayMs, this, [this, token] { commitIfStillHolding(token); });
}

void PointerActivationService::handlePointerMoved(QPoint position)
{
    if (!isEnabled() || !m_candidateToken || m_candidateCommitted)
        return;
    // After the commit the pointer may wander freely.
    if (QLineF(m_candidateOrigin, position).length() > dragTolerance)
        cancelCandidate(true);
}

void PointerActivationService::handleButtonReleased(int button)
{
    if (!isEnabled() || button != m_clicks.button || !m_candidateToken)
        return;
    if (m_candidateCommitted) {
        // Cleared before the signal, so a slot that asks `hasCandidate` already gets false.
        resetCandidate();
        Q_EMIT released();
    } else {
        cancelCandidate(true);
    }
}

void PointerActivationService::beginPreCaptureIfStillHolding(quint64 token)
{
    // This timer has fired, so its id is dropped first and `resetCandidate` won't cancel a spent
    // one.
    m_preCaptureTask.reset();
    if (m_candidateToken == token)
        Q_EMIT preCaptureBegan();
}

void PointerActivationService::commitIfStillHolding(quint64 token)
{
    m_commitTask.reset();
    if (m_candidateToken == token && !m_candidateCommitted) {
        // Marked before the signal: from here movement is ignored and letting go means `released`.
        m_candidateCommitted = true;
        Q_EMIT committed();
    }
}

void PointerActivationService::cancelCandidate(bool sendEvent)
{
    if (!m_candidateToken)
        return;
    resetCandidate();
    if (sendEvent)
        Q_EMIT cancelled();
}

void PointerActivationService::resetCandidate()
{
    m_candidateToken.reset();
    m_candidateOrigin = {};
    m_candidateCommitted = false;
    // The stored id is emptied before `cancel` runs, so no stale id stays behind.
    if (m_preCaptureTask)
        m_clock.cancel(*std::exchange(m_preCaptureTask, std::nullopt));
    if (m_commitTask)
        m_clock.cancel(*std::exchange(m_commitTask, std::nullopt));
}
