// The always-on road from the ambient microphone to queued utterances: engages for an always-on
// application in front with an owner voiceprint, holds the always-on microphone lease, records
// each voiced stretch with pre-roll, keeps account of the captures per host, sends them to the
// clipboard only when the focus moves away, and disengages when the route, the master switch or
// the session ends it. Lives on the main thread.
#pragma once

#include "Core/Clock.h"
#include "Health/AlwaysListenMode.h"
#include "Voice/AmbientListenerService.h"
#include "Voice/Continuous/FlushDelivery.h"
#include "Voice/Continuous/KeptUtterance.h"
#include "Voice/Continuous/PendingUtterance.h"
#include "Voice/Continuous/UtteranceReport.h"
#include "Voice/Retry/CachedUtteranceForceSender.h"
#include "Voice/Routing/ContinuousDictationCoordinator.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QVariantMap>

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

    static constexpr int preRollMs = 1800;
    static constexpr double shortestKeptSeconds = 0.2;
    static constexpr double longestKeptSeconds = 620.0;
    static constexpr int inflightCap = 20;
    static constexpr qint64 warmingWatchdogFirstMs = 6000;
    static constexpr qint64 warmingWatchdogSecondMs = 15000;
    static constexpr qint64 warmingRelogMs = 10000;
    static constexpr double staleUtteranceHours = 4.0;
    static constexpr qint64 cleanupPeriodMs = 30LL * 60 * 1000;
    static constexpr float lowInputVolume = 0.25f;
    static constexpr int pendingCap = 30;

    // Removes stale utterance files once now and every 30 minutes after.
    LiveContinuousDictationCoordinator(Peers peers, SettingsStore &settings, Clock &clock, EventLog &eventLog,
                                       FaultReporter &faultReporter, QObject *parent = nullptr);
    ~LiveContinuousDictationCoordinator() override;

    // ContinuousDictationCoordinator
    [[nodiscard]] bool masterEnabled() const override { return m_masterEnabled; }
    [[nodiscard]] bool isEngaged() const override { return m_engaged; }
    [[nodiscard]] bool isWarming() const override { return m_warming; }
    [[nodiscard]] bool isCapturing() const override { return m_capturing; }
    [[nodiscard]] bool isPausedForSelfWindow() const override { return m_pausedForSelfWindow; }
    [[nodiscard]] bool isCaptureHandoffBusy() const override;
    [[nodiscard]] ContinuousDictationCounters counters() const override { return m_counters; }
    [[nodiscard]] QString lastDropReason() const override { return m_lastDropReason; }
    [[nodiscard]] std::optional<ContinuousPipelineError> lastError() const override { return m_lastError; }
    [[nodiscard]] double lastVoiceConfidence() const override { return m_lastVoiceConfidence; }
    [[nodiscard]] bool lastVoicePassed() const override { return m_lastVoicePassed; }
    void clearLastError() override;
    void reevaluateMode() override;
    void applyForCurrentFrontmost() override;
    void masterDisable() override;
    void hardDisableForCurrentRoute(const QString &reason) override;
    void cancelCurrentCapture() override;
    void clearPendingFlushOnSignOut() override;
    void disable() override;
    void checkAndWarnLowInputVolume() override;

    using Drop = UtteranceReport::Drop;
    void countDrop(Drop drop);
    void setLastDropReason(const QString &reason);
    void setLastError(ContinuousPipelineError::Kind kind, const QString &title, const QString &detail);
    void setLastVoice(double confidence, bool passed);
    // What the processing of an utterance found: its drop counted, its status, failure and
    // owner-voice reading shown.
    void publish(const UtteranceReport &report);

    // CachedUtteranceForceSender: runs a copy of the kept recording through the processing with
    // the owner-voice gate bypassed, as one more in-flight utterance; the kept file is only read.
    void forceSendCachedUtterance(const QUrl &audioURL, const QString &host) override;

    // Resets session trust, disables, and after a quarter second engages again when the master
    // switch was on.
    QCoro::Task<> forceReset();

    // Processing tasks not yet removed, finished or not.
    [[nodiscard]] int inflightTaskCount() const override { return int(m_inflight.size()); }
    [[nodiscard]] bool isPausedForOtherFlow() const { return m_pausedForOtherFlow; }
    [[nodiscard]] bool pendingDisableOnCaptureEnd() const { return m_pendingDisableOnCaptureEnd; }
    [[nodiscard]] QString captureHost() const { return m_captureHost; }
    [[nodiscard]] const QList<PendingUtterance> &pendingUtterances() const { return m_pending; }
    [[nodiscard]] QSet<quint64> clipboardOnlyCaptureIDs() const { return m_clipboardOnly; }
    // Every capture number still alive: processed, delivered or being recorded.
    [[nodiscard]] QSet<quint64> activeCaptureIDsSnapshot() const;

    // Deletes the files of the utterance folder last modified before now − maxAgeHours (one at
    // the cut-off stays); never follows a symbolic link. The count and bytes freed.
    struct CleanupResult {
        int deletedCount = 0;
        qint64 freedBytes = 0;
    };
    static CleanupResult cleanupStaleUtterances(const QString &folder, const QDateTime &now, double maxAgeHours);
    // The private utterance folder, created on demand; empty when it cannot be made safe.
    [[nodiscard]] static QString utteranceFolder();
    // The join window in milliseconds: an application's own window (0 or below: none), else the
    // global one as the setting reads.
    [[nodiscard]] static qint64 joinWindowMs(qint64 appOverrideMs, qint64 globalMs);

private:
    using TaskRef = std::shared_ptr<ProcessingTicket>;

    // Engagement.
    void masterEnable();
    void enable();
    void enable(const QString &reason, const QString &host);
    void ensureAlwaysOnRouteActive(const QString &reason, const QString &host);
    void otherFlowChanged(bool active);
    void ambientStateChanged(const AmbientListenerState &state);
    void blockForMissingVoiceprint(const QString &host, bool modelMissing);
    [[nodiscard]] bool workPending() const;
    [[nodiscard]] AlwaysListenMode modeOf(const QString &host) const;
    void moveQueueToClipboardHistory(const QString &reason);

    // Capture.
    void handleActivity(AmbientListenerService::Activity activity);
    void beginCapture();
    void finishCapture();
    [[nodiscard]] int silenceHysteresisMsFor(const QString &host) const;
    void lazyStartSecondary();
    void armSecondary(const QString &primaryPath);
    [[nodiscard]] std::optional<QCoro::Task<std::optional<QString>>> takeSecondaryFinalize();
    void startProcessing(KeptUtterance utterance, QCoro::Task<> primaryFinalize,
                         std::optional<QCoro::Task<std::optional<QString>>> secondaryFinalize);
    static QCoro::Task<> runProcessing(QPointer<LiveContinuousDictationCoordinator> self, UtteranceProcessing &processing,
                                       KeptUtterance utterance, QCoro::Task<> primaryFinalize,
                                       std::optional<QCoro::Task<std::optional<QString>>> secondaryFinalize,
                                       TaskRef ticket);
    // Deletes the files of an utterance nobody processes, each once it is closed.
    static QCoro::Task<> deleteWhenClosed(std::optional<QCoro::Task<>> primaryFinalize, QString primaryPath,
                                          std::optional<QCoro::Task<std::optional<QString>>> secondaryFinalize,
                                          QString secondaryPath);
    void processingEnded(const TaskRef &ticket, const KeptUtterance &utterance,
                         std::optional<PendingUtterance> queued);
    void captureDropped(const QString &reason);
    void enqueue(PendingUtterance utterance);

    // Join window and flush.
    void scheduleFlush();
    void rescheduleFlushAfterDroppedUtterance(const QString &host, const QString &reason);
    void startFlush(std::shared_ptr<const ProcessingTicket> cancel);
    // Runs until the batch is delivered; a cancelled `cancel` stops its polish.
    static QCoro::Task<> flushPendingNow(QPointer<LiveContinuousDictationCoordinator> self,
                                         std::shared_ptr<const ProcessingTicket> cancel);
    [[nodiscard]] bool isClipboardDeliveryForced(const QList<PendingUtterance> &batch) const;
    void trackDeliveryCaptures(const QSet<quint64> &ids, const QString &host);
    void untrackDeliveryCaptures(const QSet<quint64> &ids, const QString &host);
    void commitFlush(const FlushBatch &batch, const FlushDelivery::Delivered &delivered);
    void endFlush(const FlushBatch &batch);

    // Bookkeeping.
    void trackActiveCapture(quint64 id, const QString &host);
    void untrackActiveCapture(quint64 id, const QString &host);
    void enforceInflightCap();
    void cancelInflight();

    // Clipboard-only delivery.
    void markClipboardDeliveryOnly(const QString &host);
    void markCurrentCaptureClipboardOnly();
    void restoreClipboardDelivery(const QString &host);
    void clearClipboardOnlyDelivery();
    void pruneClipboardOnlyCaptureIDs();
    [[nodiscard]] QSet<quint64> captureIDsOf(const QString &host) const;
    [[nodiscard]] bool pendingClipboardOnlyOnCaptureEnd() const;

    // Disengagement.
    void completeDeferredDisableIfIdle(const QString &reason, bool allowingCurrentInflight);
    void cancelDeferredDisable(const QString &reason);
    bool cancelDeferredLifecycleStopIfCurrentRouteIsAlwaysOn(const QString &reason);
    void releaseAlwaysOnLease(const QString &reason, const QString &host);
    void stopSecondaryWhenActive(const QString &reason);
    void logDeferral(const QString &message, const QString &host, const QString &reason);

    // Warming.
    void setWarming(bool warming, const QString &reason, const QVariantMap &payload);
    void setPausedForSelfWindow(bool paused);
    // This application's own window, outside an onboarding that lets it listen in a chosen mode.
    [[nodiscard]] bool isOwnWindowToPauseIn(const QString &host) const;
    void refreshWarmingStateAfterAmbientReconcile();
    void scheduleWarmingWatchdog(const QString &initialReason);
    void warmingWatchdogFired(const QString &message, const QString &reason, const QString &initialReason);
    [[nodiscard]] QVariantMap warmingDiagnosticsPayload(const QString &reason, const QVariantMap &extra) const;
    [[nodiscard]] QString ambientStateLabel() const;

    // Secondary stream and output monitor.
    void cancelDualStreamSecondaryStart();
    void stopContinuousDualStreamSecondaryIfNeeded(const QString &reason);
    // Stops the secondary stream once the capture's secondary file is closed, unless the user is
    // back in an always-on application; returns the finalize for the processing to take over.
    [[nodiscard]] std::optional<QCoro::Task<std::optional<QString>>>
    stopSecondaryAfterDeferredCapture(std::optional<QCoro::Task<std::optional<QString>>> finalize,
                                      const QString &reason);
    static QCoro::Task<std::optional<QString>> finalizeThenStop(QPointer<LiveContinuousDictationCoordinator> self,
                                                                QCoro::Task<std::optional<QString>> finalize,
                                                                QString reason);
    void stopSecondaryAfterDeferredCaptureEnded(const QString &reason);
    void stopSystemAudioOutputMonitor(const QString &reason);
    void reconcileBackgroundSystemAudioOutputMonitor(const QString &reason);

    // Housekeeping and state.
    void runCleanup();
    void logCleanup(const CleanupResult &result);
    void setCapturing(bool capturing);
    void setEngaged(bool engaged);
    void setMasterEnabled(bool enabled);
    void countersChanged() { Q_EMIT statusChanged(); }
    [[nodiscard]] QString liveFrontmost() const;
    [[nodiscard]] bool holdsAlwaysOnLease() const;

    Peers m_peers;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    FaultReporter &m_faults;

    // Subscriptions while engaged.
    QList<QMetaObject::Connection> m_subscriptions;
    bool m_lastOtherFlowActive = false;

    bool m_pendingDisableOnCaptureEnd = false;
    bool m_pausedForOtherFlow = false;
    bool m_engaged = false;
    bool m_masterEnabled = false;
    bool m_warming = false;
    bool m_pausedForSelfWindow = false;
    std::optional<QDateTime> m_warmingStartedAt;
    Clock::TimerId m_warmingFirstTimer = 0;
    Clock::TimerId m_warmingSecondTimer = 0;
    QDateTime m_lastWarmingLogAt;

    bool m_capturing = false;
    std::optional<QString> m_currentUtterancePath;
    std::optional<QString> m_currentSecondaryPath;
    bool m_currentDualStreamSnapshot = false;
    std::optional<QDateTime> m_captureStartedAt;
    // The same moment on the monotonic clock, which the speculative embedding's audio is timed by.
    qint64 m_captureStartedMonotonicMs = 0;
    quint64 m_captureSequence = 0;
    quint64 m_currentCaptureID = 0;
    QString m_captureHost;
    TargetWindow m_captureWindow;

    QSet<quint64> m_clipboardOnly;
    QHash<QString, QSet<quint64>> m_activeByHost;
    QHash<QString, QSet<quint64>> m_deliveryByHost;

    TaskRef m_inflightTask;
    QList<TaskRef> m_inflight;

    QList<PendingUtterance> m_pending;
    // The scheduled flush of the join window; 0 when none is due.
    Clock::TimerId m_flushTimer = 0;

    quint64 m_secondaryStartGeneration = 0;
    Clock::TimerId m_cleanupTimer = 0;

    ContinuousDictationCounters m_counters;
    QString m_lastDropReason;
    std::optional<ContinuousPipelineError> m_lastError;
    double m_lastVoiceConfidence = 0;
    bool m_lastVoicePassed = false;
};
