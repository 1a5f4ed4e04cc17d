// What the design system's view tests hand their QML: a manual clock for hover delays and frames,
// a UI trace over a recording event log and a scripted environment, set before any engine loads,
// and `TestServices` for the tests to move the clock, read the trace and flip the environment.
#pragma once

#include "support/ManualClock.h"
#include "DesignSystem/UITrace.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedUiEnvironment.h"

#include <QObject>
#include <QStringList>

class ViewTestServices : public QObject
{
    Q_OBJECT

public:
    ViewTestServices();
    ~ViewTestServices() override;

    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }
    Q_INVOKABLE [[nodiscard]] QStringList traceMessages() const;
    Q_INVOKABLE void clearTrace() { m_log.clear(); }
    Q_INVOKABLE void setAppActive(bool active) { m_environment.setAppActive(active); }
    Q_INVOKABLE void setReduceMotion(bool reduce) { m_environment.setReduceMotion(reduce); }
    // Back to an active application with motion on, between tests.
    Q_INVOKABLE void resetEnvironment()
    {
        m_environment.setAppActive(true);
        m_environment.setReduceMotion(false);
        m_environment.setThermalState(UiEnvironment::ThermalState::Nominal);
    }
    // Timers and frames waiting on the manual clock.
    Q_INVOKABLE [[nodiscard]] int pendingTimers() const { return m_clock.pendingCount(); }

private:
    ManualClock m_clock;
    RecordingEventLog m_log;
    UITrace m_trace;
    ScriptedUiEnvironment m_environment;
};
