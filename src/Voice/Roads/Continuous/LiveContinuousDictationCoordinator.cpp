// Construction and the wiring of the owned parts, the published state, and the input-level
// warning.
#include "Voice/Roads/Continuous/LiveContinuousDictationCoordinator.h"

#include "AppState/AppState.h"
#include "Core/EventLog.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

LiveContinuousDictationCoordinator::LiveContinuousDictationCoordinator(Peers peers, SettingsStore &settings,
                                                                       Clock &clock, EventLog &eventLog,
                                                                       FaultReporter &faultReporter, QObject *parent)
    : ContinuousDictationCoordinator(parent)
    , m_peers(peers)
    , m_clock(clock)
    , m_log(eventLog)
    , m_faults(faultReporter)
    , m_status(clock, [this] { Q_EMIT statusChanged(); })
    , m_folder(clock, eventLog)
    , m_warming({peers.ambient, clock, eventLog, [this] { return liveFrontmost(); },
                 [this] { return warmingRouteSnapshot(); }, [this] { Q_EMIT warmingChanged(); }})
    , m_sides({peers.secondary, peers.outputMonitor, peers.deviceQueries, settings, eventLog,
               [this] { return liveFrontmost(); }})
    , m_tickets([this](int remaining) {
        m_log.log(EventKind::gateDrop,
                  u"inflightTasks overflow — cancelled oldest (cap=%1)"_s.arg(ProcessingTickets::cap), {},
                  {{u"cap"_s, ProcessingTickets::cap}, {u"current_count"_s, remaining}});
    })
    , m_queue({clock, settings, peers.perApp, peers.clipboardHistory, eventLog, m_status, [this] { m_flush.start(); }})
    , m_capture({peers.ambient, peers.focused, peers.perApp, settings, m_sides, clock, eventLog})
    , m_marks(m_ledger, m_queue,
              [this] {
                  return ClipboardOnlyMarks::CurrentCapture{m_capturing, m_capture.id(), m_capture.host()};
              })
    , m_flush({m_queue, m_ledger, m_status, eventLog, peers.router, peers.delivery, peers.speakerVerifier,
               [this] { return m_peers.focused.ourApplicationID(); }, [this] { return m_pendingDisableOnCaptureEnd; },
               [this](const QString &reason) { completeDeferredDisableIfIdle(reason, false); },
               [this] { m_marks.prune(); }})
    , m_runner({peers.processing, m_tickets, m_queue, m_flush,
                [this](const UtteranceReport &report) { publish(report); },
                [this](quint64 id, const QString &host) { untrackActiveCapture(id, host); },
                [this](const TaskRef &ticket, const KeptUtterance &utterance, std::optional<PendingUtterance> queued) {
                    processingEnded(ticket, utterance, std::move(queued));
                }})
{
}

LiveContinuousDictationCoordinator::~LiveContinuousDictationCoordinator()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_subscriptions))
        QObject::disconnect(connection);
}

void LiveContinuousDictationCoordinator::checkAndWarnLowInputVolume()
{
    const std::optional<float> volume = m_peers.deviceQueries.currentInputVolumeScalar();
    if (!volume || *volume >= lowInputVolume)
        return;
    const int percent = int(*volume * 100.0f);
    setLastError(ContinuousPipelineError::Kind::generic,
                 QCoreApplication::translate("ContinuousDictation", "Mic input is too quiet (%1%)").arg(percent),
                 QCoreApplication::translate("ContinuousDictation",
                                             "Open your desktop's sound settings → Input and raise the input level "
                                             "to ~75%. Recognition won't work below ~25%."));
}

void LiveContinuousDictationCoordinator::refreshWarmingStateAfterAmbientReconcile()
{
    m_warming.refresh(m_masterEnabled && m_engaged && !m_pausedForOtherFlow && holdsAlwaysOnLease());
}

QVariantMap LiveContinuousDictationCoordinator::warmingRouteSnapshot() const
{
    return {
        {u"master_enabled"_s, m_masterEnabled},
        {u"is_engaged"_s, m_engaged},
        {u"paused_for_other_flow"_s, m_pausedForOtherFlow},
        {u"paused_for_self_window"_s, false},
        {u"ambient_listening_app_state"_s, m_peers.appState.isAmbientListening()},
        {u"active_leases"_s, m_peers.leases.leaseLabels()},
        {u"active_lease_count"_s, int(m_peers.leases.activeLeases().size())},
        {u"dictation_phase"_s, m_peers.appState.dictationPhase().description()},
        {u"is_capturing"_s, m_capturing},
        {u"capture_host"_s, m_capture.host()},
        {u"pending_disable_on_capture_end"_s, m_pendingDisableOnCaptureEnd},
        {u"pending_utterances"_s, int(m_queue.utterances().size())},
        {u"inflight_tasks"_s, m_tickets.size()},
    };
}

void LiveContinuousDictationCoordinator::setPausedForSelfWindow(bool paused)
{
    if (m_pausedForSelfWindow == paused)
        return;
    m_pausedForSelfWindow = paused;
    Q_EMIT pausedForSelfWindowChanged();
}

void LiveContinuousDictationCoordinator::setCapturing(bool capturing)
{
    if (m_capturing == capturing)
        return;
    m_capturing = capturing;
    Q_EMIT capturingChanged();
}

void LiveContinuousDictationCoordinator::setEngaged(bool engaged)
{
    if (m_engaged == engaged)
        return;
    m_engaged = engaged;
    Q_EMIT engagedChanged();
}

void LiveContinuousDictationCoordinator::setMasterEnabled(bool enabled)
{
    if (m_masterEnabled == enabled)
        return;
    m_masterEnabled = enabled;
    Q_EMIT masterEnabledChanged();
}

QString LiveContinuousDictationCoordinator::liveFrontmost() const
{
    return m_peers.focused.liveFrontmost();
}

bool LiveContinuousDictationCoordinator::holdsAlwaysOnLease() const
{
    return m_peers.leases.activeLeases().contains(AmbientLease::backgroundAlwaysOn);
}
