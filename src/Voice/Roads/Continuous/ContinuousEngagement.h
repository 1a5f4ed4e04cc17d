// Whether the always-on road is engaged: the master switch, engaging for an always-on application
// in front with an owner voiceprint, the always-on lease and the subscriptions to the ambient
// microphone and the dictation phase while engaged, the pauses for another dictation and for this
// application's own window, and disengaging at once or deferred until the utterance under way has
// been handed on. Lives on the main thread.
#pragma once

#include "Health/AlwaysListenMode.h"
#include "Voice/Roads/Continuous/KeptUtteranceRunner.h"
#include "Voice/Shared/AmbientListenerService.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class AlwaysListenModeResolver;
class AlwaysOnUtteranceCapture;
class AmbientMicLeaseController;
class AppState;
class ClipboardOnlyMarks;
class Clock;
class ContinuousSideStreams;
class ContinuousStatus;
class ContinuousWarming;
class EventLog;
class FocusedAppService;
class JoinedTextFlush;
class PendingUtteranceQueue;
class ProcessingTickets;
class SessionTrustService;
class SpeakerVerifierService;

class ContinuousEngagement final : public QObject
{
    Q_OBJECT

public:
    using SecondaryFinalize = KeptUtteranceRunner::SecondaryFinalize;

    struct Peers {
        AppState &appState;
        AmbientListenerService &ambient;
        AmbientMicLeaseController &leases;
        FocusedAppService &focused;
        AlwaysListenModeResolver &modes;
        SpeakerVerifierService &speakerVerifier;
        SessionTrustService &sessionTrust;
        ContinuousSideStreams &sides;
        ContinuousWarming &warming;
        ContinuousStatus &status;
        ProcessingTickets &tickets;
        PendingUtteranceQueue &queue;
        ClipboardOnlyMarks &marks;
        JoinedTextFlush &flush;
        // Its host is where the utterance under way belongs.
        AlwaysOnUtteranceCapture &capture;
        Clock &clock;
        EventLog &log;
        // An utterance is being recorded now.
        std::function<bool()> capturing;
        // The utterance being recorded was discarded: nothing is recorded any more.
        std::function<void()> capturingStopped;
        // The ambient microphone's voiced and silent edges while engaged.
        std::function<void(AmbientListenerService::Activity)> activity;
        std::function<void()> masterEnabledChanged;
        std::function<void()> engagedChanged;
        std::function<void()> pausedForSelfWindowChanged;
    };

    explicit ContinuousEngagement(Peers peers);
    ~ContinuousEngagement() override;

    [[nodiscard]] bool masterEnabled() const { return m_masterEnabled; }
    [[nodiscard]] bool isEngaged() const { return m_engaged; }
    [[nodiscard]] bool isPausedForSelfWindow() const { return m_pausedForSelfWindow; }
    [[nodiscard]] bool isPausedForOtherFlow() const { return m_pausedForOtherFlow; }
    [[nodiscard]] bool pendingDisableOnCaptureEnd() const { return m_pendingDisableOnCaptureEnd; }
    // A flush is due, utterances are queued or still in flight.
    [[nodiscard]] bool workPending() const;

    void reevaluateMode();
    void applyForCurrentFrontmost();
    void masterDisable();
    void hardDisableForCurrentRoute(const QString &reason);
    void disable();
    QCoro::Task<> forceReset();

    // A deferred disable completes once nothing is recorded, queued or (but for the current one,
    // when allowed) in flight, unless the route is always-on again.
    void completeDeferredDisableIfIdle(const QString &reason, bool allowingCurrentInflight);
    // Stops the secondary stream once the capture's secondary file is closed, unless the user is
    // back in an always-on application; returns the finalize for the processing to take over.
    [[nodiscard]] std::optional<SecondaryFinalize> stopSecondaryAfterDeferredCapture(
        std::optional<SecondaryFinalize> finalize, const QString &reason);

private:
    void masterEnable();
    void enable();
    void enable(const QString &reason, const QString &host);
    void ensureAlwaysOnRouteActive(const QString &reason, const QString &host);
    void otherFlowChanged(bool active);
    void ambientStateChanged(const AmbientListenerState &state);
    void blockForMissingVoiceprint(const QString &host, bool modelMissing);
    [[nodiscard]] AlwaysListenMode modeOf(const QString &host) const;
    // What the log says of a focus change while an utterance is under way.
    [[nodiscard]] QVariantMap focusChangePayload(const QString &step, const QString &frontmost, bool pending) const;

    void cancelDeferredDisable(const QString &reason);
    bool cancelDeferredLifecycleStopIfCurrentRouteIsAlwaysOn(const QString &reason);
    void releaseAlwaysOnLease(const QString &reason, const QString &host);
    static QCoro::Task<std::optional<QString>> finalizeThenStop(QPointer<ContinuousEngagement> self,
                                                                SecondaryFinalize finalize, QString reason);
    void stopSecondaryAfterDeferredCaptureEnded(const QString &reason);

    void setWarming(bool warming, const QString &reason, const QVariantMap &payload = {});
    void refreshWarmingStateAfterAmbientReconcile();
    void setPausedForSelfWindow(bool paused);
    // This application's own window, outside an onboarding that lets it listen in a chosen mode.
    [[nodiscard]] bool isOwnWindowToPauseIn(const QString &host) const;
    void setEngaged(bool engaged);
    void setMasterEnabled(bool enabled);
    [[nodiscard]] QString liveFrontmost() const;
    [[nodiscard]] bool holdsAlwaysOnLease() const;

    Peers m_peers;

    // Subscriptions while engaged.
    QList<QMetaObject::Connection> m_subscriptions;
    bool m_lastOtherFlowActive = false;

    bool m_pendingDisableOnCaptureEnd = false;
    bool m_pausedForOtherFlow = false;
    bool m_engaged = false;
    bool m_masterEnabled = false;
    bool m_pausedForSelfWindow = false;
};
