// Construction and the wiring of the owned parts, the published state, and the input-level
// warning.
#include "Voice/Roads/Continuous/LiveContinuousDictationCoordinator.h"

#include "AppState/AppState.h"
#include "Core/EventLog.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"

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
               [this] { return m_peers.focused.ourApplicationID(); },
               [this] { return m_engagement.pendingDisableOnCaptureEnd(); },
               [this](const QString &reason) { m_engagement.completeDeferredDisableIfIdle(reason, false); },
               [this] { m_marks.prune(); }})
    , m_runner({peers.processing, m_tickets, m_queue, m_flush,
                [this](const UtteranceReport &report) { publish(report); },
                [this](quint64 id, const QString &host) { untrackActiveCapture(id, host); },
                [this](const TaskRef &ticket, const KeptUtterance &utterance, std::optional<PendingUtterance> queued) {
                    processingEnded(ticket, utterance, std::move(queued));
                }})
    , m_engagement({peers.appState,
                    peers.ambient,
                    peers.leases,
                    peers.focused,
                    peers.modes,
                    peers.speakerVerifier,
                    peers.sessionTrust,
                    m_sides,
                    m_warming,
                    m_status,
                    m_tickets,
                    m_queue,
                    m_marks,
                    m_flush,
                    m_capture,
                    clock,
                    eventLog,
                    [this] { return m_capturing; },
                    [this] { setCapturing(false); },
                    [this](AmbientListenerService::Activity activity) { handleActivity(activity); },
                    [this] { Q_EMIT masterEnabledChanged(); },
                    [this] { Q_EMIT engagedChanged(); },
                    [this] { Q_EMIT pausedForSelfWindowChanged(); }})
{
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
                                             "Open your desktop’s sound settings → Input and raise the input level "
                                             "to ~75%. Recognition won’t work below ~25%."));
}

QVariantMap LiveContinuousDictationCoordinator::warmingRouteSnapshot() const
{
    return {
        {u"master_enabled"_s, m_engagement.masterEnabled()},
        {u"is_engaged"_s, m_engagement.isEngaged()},
        {u"paused_for_other_flow"_s, m_engagement.isPausedForOtherFlow()},
        {u"paused_for_self_window"_s, false},
        {u"ambient_listening_app_state"_s, m_peers.appState.isAmbientListening()},
        {u"active_leases"_s, m_peers.leases.leaseLabels()},
        {u"active_lease_count"_s, int(m_peers.leases.activeLeases().size())},
        {u"dictation_phase"_s, m_peers.appState.dictationPhase().description()},
        {u"is_capturing"_s, m_capturing},
        {u"capture_host"_s, m_capture.host()},
        {u"pending_disable_on_capture_end"_s, m_engagement.pendingDisableOnCaptureEnd()},
        {u"pending_utterances"_s, int(m_queue.utterances().size())},
        {u"inflight_tasks"_s, m_tickets.size()},
    };
}

void LiveContinuousDictationCoordinator::setCapturing(bool capturing)
{
    if (m_capturing == capturing)
        return;
    m_capturing = capturing;
    Q_EMIT capturingChanged();
}

QString LiveContinuousDictationCoordinator::liveFrontmost() const
{
    return m_peers.focused.liveFrontmost();
}

AlwaysListenMode LiveContinuousDictationCoordinator::modeOf(const QString &host) const
{
    return m_peers.modes.resolve(host);
}
