// The always-on road from the ambient microphone to queued utterances: engages for an always-on
// application in front with an owner voiceprint, holds the always-on microphone lease, records
// each voiced stretch with pre-roll, keeps account of the captures per host, sends them to the
// clipboard only when the focus moves away, and disengages when the route, the master switch or
// the session ends it. Lives on the main thread.
#pragma once

#include "Core/Clock.h"
#include "Health/AlwaysListenMode.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Roads/Continuous/AlwaysOnUtteranceCapture.h"
#include "Voice/Roads/Continuous/CaptureLedger.h"
#include "Voice/Roads/Continuous/ClipboardOnlyMarks.h"
#include "Voice/Roads/Continuous/ContinuousEngagement.h"
#include "Voice/Roads/Continuous/ContinuousSideStreams.h"
#include "Voice/Roads/Continuous/ContinuousStatus.h"
#include "Voice/Roads/Continuous/ContinuousWarming.h"
#include "Voice/Roads/Continuous/FlushDelivery.h"
#include "Voice/Roads/Continuous/JoinedTextFlush.h"
#include "Voice/Roads/Continuous/KeptUtterance.h"
#include "Voice/Roads/Continuous/KeptUtteranceRunner.h"
#include "Voice/Roads/Continuous/PendingUtterance.h"
#include "Voice/Roads/Continuous/PendingUtteranceQueue.h"
#include "Voice/Roads/Continuous/ProcessingTickets.h"
#include "Voice/Roads/Continuous/UtteranceFolder.h"
#include "Voice/Roads/Continuous/UtteranceReport.h"
#include "Voice/Roads/Retry/CachedUtteranceForceSender.h"
#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"

#include <QList>
#include <QSet>

#include <memory>
#include <optional>

class AlwaysListenModeResolver;
class AmbientMicLeaseController;
class AppState;
class AudioDeviceQueries;
class DualStreamSecondaryService;
class EventLog;
class FaultReporter;
class FocusedAppService;
class NolvarClipboardService;
class PerAppSettingsService;
class SessionTrustService;
class SettingsStore;
class SpeakerVerifierService;
class SystemAudioOutputMonitorService;
class UtteranceProcessing;
class VoiceCommandRouter;

class LiveContinuousDictationCoordinator final : public ContinuousDictationCoordinator,
                                                 public CachedUtteranceForceSender
{
    Q_OBJECT

public:
    struct Peers {
        AppState &appState;
        AmbientListenerService &ambient;
        AmbientMicLeaseController &leases;
        FocusedAppService &focused;
        AlwaysListenModeResolver &modes;
        PerAppSettingsService &perApp;
        SpeakerVerifierService &speakerVerifier;
        SessionTrustService &sessionTrust;
        DualStreamSecondaryService &secondary;
        SystemAudioOutputMonitorService &outputMonitor;
        // Where queued utterances go when another dictation takes the microphone.
        NolvarClipboardService &clipboardHistory;
        AudioDeviceQueries &deviceQueries;
        UtteranceProcessing &processing;
        // Offered each joined text first, as hands-free speech.
        VoiceCommandRouter &router;
        // Polishes and delivers what the router left.
        FlushDelivery &delivery;
    };

    static constexpr int preRollMs = AlwaysOnUtteranceCapture::preRollMs;
    static constexpr double shortestKeptSeconds = 0.2;
    static constexpr double longestKeptSeconds = 620.0;
    static constexpr float lowInputVolume = 0.25f;

    // Removes stale utterance files once now and every 30 minutes after.
    LiveContinuousDictationCoordinator(Peers peers, SettingsStore &settings, Clock &clock, EventLog &eventLog,
                                       FaultReporter &faultReporter, QObject *parent = nullptr);

    // ContinuousDictationCoordinator
    [[nodiscard]] bool masterEnabled() const override { return m_engagement.masterEnabled(); }
    [[nodiscard]] bool isEngaged() const override { return m_engagement.isEngaged(); }
    [[nodiscard]] bool isWarming() const override { return m_warming.isWarming(); }
    [[nodiscard]] bool isCapturing() const override { return m_capturing; }
    [[nodiscard]] bool isPausedForSelfWindow() const override { return m_engagement.isPausedForSelfWindow(); }
    [[nodiscard]] bool isCaptureHandoffBusy() const override;
    [[nodiscard]] ContinuousDictationCounters counters() const override { return m_status.counters(); }
    [[nodiscard]] QString lastDropReason() const override { return m_status.lastDropReason(); }
    [[nodiscard]] std::optional<ContinuousPipelineError> lastError() const override { return m_status.lastError(); }
    [[nodiscard]] double lastVoiceConfidence() const override { return m_status.lastVoiceConfidence(); }
    [[nodiscard]] bool lastVoicePassed() const override { return m_status.lastVoicePassed(); }
    void clearLastError() override { m_status.clearLastError(); }
    void reevaluateMode() override { m_engagement.reevaluateMode(); }
    void applyForCurrentFrontmost() override { m_engagement.applyForCurrentFrontmost(); }
    void masterDisable() override { m_engagement.masterDisable(); }
    void hardDisableForCurrentRoute(const QString &reason) override { m_engagement.hardDisableForCurrentRoute(reason); }
    void cancelCurrentCapture() override;
    void clearPendingFlushOnSignOut() override;
    void disable() override { m_engagement.disable(); }
    void checkAndWarnLowInputVolume() override;

    using Drop = UtteranceReport::Drop;
    void countDrop(Drop drop) { m_status.countDrop(drop); }
    void setLastDropReason(const QString &reason) { m_status.setLastDropReason(reason); }
    void setLastError(ContinuousPipelineError::Kind kind, const QString &title, const QString &detail)
    {
        m_status.setLastError(kind, title, detail);
    }
    void setLastVoice(double confidence, bool passed) { m_status.setLastVoice(confidence, passed); }
    // What the processing of an utterance found: its drop counted, its status, failure and
    // owner-voice reading shown.
    void publish(const UtteranceReport &report) { m_status.publish(report); }

    // CachedUtteranceForceSender: runs a copy of the kept recording through the processing with
    // the owner-voice gate bypassed, as one more in-flight utterance; the kept file is only read.
    void forceSendCachedUtterance(const QUrl &audioURL, const QString &host) override;

    // Resets session trust, disables, and after a quarter second engages again when the master
    // switch was on.
    QCoro::Task<> forceReset() { return m_engagement.forceReset(); }

    // Processing tasks not yet removed, finished or not.
    [[nodiscard]] int inflightTaskCount() const override { return m_tickets.size(); }
    [[nodiscard]] bool isPausedForOtherFlow() const { return m_engagement.isPausedForOtherFlow(); }
    [[nodiscard]] bool pendingDisableOnCaptureEnd() const { return m_engagement.pendingDisableOnCaptureEnd(); }
    [[nodiscard]] QString captureHost() const { return m_capture.host(); }
    [[nodiscard]] const QList<PendingUtterance> &pendingUtterances() const { return m_queue.utterances(); }
    [[nodiscard]] QSet<quint64> clipboardOnlyCaptureIDs() const { return m_ledger.clipboardOnly(); }
    // Every capture number still alive: processed, delivered or being recorded.
    [[nodiscard]] QSet<quint64> activeCaptureIDsSnapshot() const { return m_marks.aliveCaptureIDs(); }

    using CleanupResult = UtteranceFolder::CleanupResult;
    static CleanupResult cleanupStaleUtterances(const QString &folder, const QDateTime &now, double maxAgeHours)
    {
        return UtteranceFolder::cleanupStale(folder, now, maxAgeHours);
    }
    // The private utterance folder, created on demand; empty when it cannot be made safe.
    [[nodiscard]] static QString utteranceFolder() { return UtteranceFolder::path(); }

private:
    using TaskRef = ProcessingTickets::Ticket;

    // Capture.
    void handleActivity(AmbientListenerService::Activity activity);
    void beginCapture();
    void finishCapture();
    void processingEnded(const TaskRef &ticket, const KeptUtterance &utterance,
                         std::optional<PendingUtterance> queued);
    void captureDropped(const QString &reason);
    void rescheduleFlushAfterDroppedUtterance(const QString &host, const QString &reason);

    // Bookkeeping.
    void untrackActiveCapture(quint64 id, const QString &host);

    // State.
    [[nodiscard]] QVariantMap warmingRouteSnapshot() const;
    void setCapturing(bool capturing);
    [[nodiscard]] AlwaysListenMode modeOf(const QString &host) const;
    [[nodiscard]] QString liveFrontmost() const;

    Peers m_peers;
    Clock &m_clock;
    EventLog &m_log;
    FaultReporter &m_faults;

    ContinuousStatus m_status;
    UtteranceFolder m_folder;
    ContinuousWarming m_warming;
    ContinuousSideStreams m_sides;
    CaptureLedger m_ledger;
    ProcessingTickets m_tickets;
    PendingUtteranceQueue m_queue;
    AlwaysOnUtteranceCapture m_capture;
    ClipboardOnlyMarks m_marks;
    JoinedTextFlush m_flush;
    KeptUtteranceRunner m_runner;
    ContinuousEngagement m_engagement;

    bool m_capturing = false;
};
