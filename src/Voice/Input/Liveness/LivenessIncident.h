// The liveness watchdog's open dead-input incident: its id, start, first kind, whether a manual
// restart was used and which stuck milestones were reported, the context every incident record
// carries, and the records that close it.
#pragma once

#include "Core/FaultReporter.h"
#include "Voice/Input/Liveness/DeadInputKind.h"

#include <QSet>
#include <QUuid>
#include <QVariantMap>

#include <optional>

class AmbientListenerService;
class AudioInputDeviceService;
class DictationModeController;
class EventLog;

class LivenessIncident
{
public:
    struct Peers {
        AmbientListenerService &ambient;
        DictationModeController &modes;
        AudioInputDeviceService &devices;
        EventLog &log;
        FaultReporter &faults;
    };

    explicit LivenessIncident(Peers peers);

    [[nodiscard]] std::optional<DeadInputKind> initialKind() const { return m_initialKind; }
    void beginIfNeeded(DeadInputKind kind, qint64 nowMs);
    void noteManualRestart() { m_usedManualRestart = true; }
    void clear();
    // What every incident record carries: the incident, the route, the devices and the mode.
    [[nodiscard]] QVariantMap context(const QString &phase, const QString &reason,
                                      std::optional<double> liveBufferAgeSec, qint64 nowMs) const;
    void logRecovered(qint64 nowMs, int recoveryAttempts);
    void closeWithoutRecovery(const QString &outcome, qint64 nowMs);
    void captureStuckMilestoneIfCrossed(DeadInputKind kind, double liveAgeSec, qint64 nowMs);
    // A message-style fault report, when fault reports are on.
    void report(const QString &signature, const QString &message, FaultSeverity severity, const QVariantMap &extra);

private:
    Peers m_peers;
    std::optional<QUuid> m_id;
    std::optional<qint64> m_startedAtMs;
    std::optional<DeadInputKind> m_initialKind;
    bool m_usedManualRestart = false;
    QSet<int> m_capturedStuckMilestones;
};
