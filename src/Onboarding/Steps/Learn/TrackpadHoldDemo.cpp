/*
 * Turns presses, drags and releases in the practice area into click, hold and release events, and
 * walks a small stage machine with them. press(), drag() and release() decide which event has
 * happened, and handle() alone applies it, emits the signals and schedules the return to idle. Two
 * timers on the shared clock drive the delays: one turns a long press into a hold, the other
 * clears the released stage.
 */
#include "Onboarding/Steps/Learn/TrackpadHoldDemo.h"

#include "DesignSystem/ServiceSlot.h"
#include "Onboarding/OnboardingEnvironment.h"

using namespace Qt::StringLiterals;

namespace
{
Clock &hostClock()
{
    OnboardingEnvironment *environment = ServiceSlot<OnboardingEnvironment>::instance();
    return environment ? environment->services().clock : Clock::system();
}
}

TrackpadHoldDemo::TrackpadHoldDemo(QObject *parent)
    : TrackpadHoldDemo(hostClock(), parent)
{
}

TrackpadHoldDemo::TrackpadHoldDemo(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
}

TrackpadHoldDemo::~TrackpadHoldDemo()
{
    // A demo that leaves the screen during its wait is not reset, and nothing runs later.
    cancelTimer(m_holdTimer);
    cancelTimer(m_resetTimer);
}

QString TrackpadHoldDemo::stageName() const
{
    switch (m_stage) {
    case Stage::idle:
        break;
    case Stage::clicked:
        return u"clicked"_s;
    case Stage::holding:
        return u"holding"_s;
    case Stage::released:
        return u"released"_s;
    }
    return u"idle"_s;
}

QString TrackpadHoldDemo::helperText() const
{
    switch (m_stage) {
    case Stage::idle:
        break;
    case Stage::clicked:
        return tr("Good. Now click again and keep holding.");
    case Stage::holding:
        return tr("Holding. Speak while this stays lit.");
    case Stage::released:
        return tr("Perfect. Release finishes the phrase.");
    }
    return tr("Try it here: click, then click-and-hold.");
}

void TrackpadHoldDemo::cancelTimer(std::optional<Clock::TimerId> &timer)
{
    if (timer)
        m_clock.cancel(*timer);
    timer.reset();
}

void TrackpadHoldDemo::press(int clickCount)
{
    m_didHold = false;
    cancelTimer(m_holdTimer);
    handle(Event::click);
    // The click was already handled above, so a double-click from idle passes through clicked
    // before it reaches holding.
    if (clickCount >= 2) {
        m_didHold = true;
        handle(Event::hold);
        return;
    }
    m_holdTimer = m_clock.schedule(holdDelayMs, this, [this] {
        m_holdTimer.reset();
        m_didHold = true;
        handle(Event::hold);
    });
}

void TrackpadHoldDemo::drag()
{
    // The press's hold timer may still be running. If it fires later, the second hold event
    // changes nothing, because the stage is already holding.
    m_didHold = true;
    handle(Event::hold);
}

void TrackpadHoldDemo::release()
{
    cancelTimer(m_holdTimer);
    // A quick press that was neither a double-click's second press nor dragged says nothing.
    if (m_didHold)
        handle(Event::release);
}

void TrackpadHoldDemo::handle(Event event)
{
    // Any event stops a pending return to idle, so the demo does not reset in the middle of a new
    // press.
    cancelTimer(m_resetTimer);
    const Stage before = m_stage;
    bool holdBegins = false;
    bool holdEnds = false;
    switch (event) {
    case Event::click:
        if (m_stage == Stage::idle)
            m_stage = Stage::clicked;
        break;
    case Event::hold:
        if (m_stage != Stage::holding) {
            m_stage = Stage::holding;
            holdBegins = true;
        }
        break;
    case Event::release:
        if (m_stage == Stage::holding) {
            m_stage = Stage::released;
            holdEnds = true;
        } else {
            m_stage = Stage::clicked;
        }
        break;
    }
    // Emitted before the hold signals, so that whoever reacts to those already reads the new
    // stage.
    if (m_stage != before)
        Q_EMIT stageChanged();
    if (holdBegins)
        Q_EMIT holdStarted();
    if (holdEnds)
        Q_EMIT holdEnded();
    // A click during released leaves the stage as it is and also gets here, so a press 1000 ms
    // after the release starts the full 1800 ms again.
    if (m_stage == Stage::released) {
        m_resetTimer = m_clock.schedule(resetDelayMs, this, [this] {
            m_resetTimer.reset();
            m_stage = Stage::idle;
            Q_EMIT stageChanged();
        });
    }
}
