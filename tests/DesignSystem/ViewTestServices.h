// What the design system's view tests hand their QML: a manual clock for hover delays and a UI
// trace over a recording event log, set before any engine loads, and `TestServices` for the tests
// to move the clock and read the trace.
#pragma once

#include "support/ManualClock.h"
#include "DesignSystem/UITrace.h"
#include "support/RecordingEventLog.h"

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

private:
    ManualClock m_clock;
    RecordingEventLog m_log;
    UITrace m_trace;
};
