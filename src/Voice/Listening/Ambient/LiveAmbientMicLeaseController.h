// The leases on the ambient microphone and the listener they open and close: after every lease
// change, device or output route change and suspension it starts the listener, refreshes its
// hardware-layer binding, moves it to the source the route calls for, or stops it. A released
// keyboard lease closes the listener only 0.85 s later, so the keyboard dictation's closing
// animation and a quick next dictation find it open. One event per decision.
#pragma once

#include "Core/Clock.h"
#include "Health/AlwaysListenMode.h"
#include "Voice/Shared/AmbientMicLeaseController.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>
#include <set>

class AmbientListenerService;
class AudioInputDeviceService;
class DictationModeController;
class DualStreamSecondaryService;
class EventLog;

class LiveAmbientMicLeaseController final : public QObject, public AmbientMicLeaseController
{
    Q_OBJECT

public:
    struct Neighbours {
        AmbientListenerService &ambient;
        AudioInputDeviceService &devices;
        // A usable backend session exists.
        std::function<bool()> isAuthorized;
        // The echo-cancelled second stream, stopped for an exclusive recorder.
        std::function<DualStreamSecondaryService &()> secondary;
        // The global listening mode, for the log.
        std::function<AlwaysListenMode()> globalMode;
    };

    static constexpr qint64 keyboardReleaseDelayMs = 850;
    static constexpr qint64 outputRouteDebounceMs = 250;

    LiveAmbientMicLeaseController(Neighbours neighbours, Clock &clock, EventLog &log, QObject *parent = nullptr);
    ~LiveAmbientMicLeaseController() override;

    // While the routing holds background capture off for the audio route the microphone stays
    // closed; each change of that hold reconciles.
    void followBackgroundSafety(DictationModeController &modes);

    // AmbientMicLeaseController
    [[nodiscard]] bool expectsAmbientAudio() const override { return currentShouldListen(); }
    void suspendUnderlyingAmbientForExclusiveRecorder(const QString &reason, const QString &host) override;
    void resumeUnderlyingAmbientAfterExclusiveRecorder(const QString &reason, const QString &host) override;
    void acquire(AmbientLease lease, const QString &reason, const QString &host) override;
    void release(AmbientLease lease, const QString &reason, const QString &host) override;
    void releaseBackgroundLeases(const QString &reason, const QString &host) override;
    void reconcile(const QString &reason, const QString &host) override;
    [[nodiscard]] QList<AmbientLease> activeLeases() const override;

    [[nodiscard]] std::optional<QDateTime> lastTransitionAt() const { return m_lastTransitionAt; }
    [[nodiscard]] int exclusiveSuspensionCount() const { return m_exclusiveSuspensionCount; }
    [[nodiscard]] bool hasPendingKeyboardReleaseStop() const { return m_delayedKeyboardReleaseTimer.has_value(); }

Q_SIGNALS:
    void activeLeasesChanged();
    void lastTransitionAtChanged();

private:
    [[nodiscard]] bool currentShouldListen() const;
    quint64 advanceTransition();
    void markTransition();
    void setLeases(std::set<AmbientLease> leases);
    void reconcile(const QString &action, std::optional<AmbientLease> lease, const QString &reason, const QString &host);
    void scheduleDelayedKeyboardReleaseReconcile(quint64 generation, const QString &reason, const QString &host);
    void cancelDelayedKeyboardReleaseReconcile();
    void onOutputRouteChanged();
    void log(const QString &action, std::optional<AmbientLease> lease, const QString &reason, const QString &host,
             std::optional<bool> shouldListen);

    Neighbours m_peers;
    Clock &m_clock;
    EventLog &m_log;
    DictationModeController *m_modes = nullptr;
    std::set<AmbientLease> m_leases;
    std::optional<QDateTime> m_lastTransitionAt;
    int m_exclusiveSuspensionCount = 0;
    std::optional<Clock::TimerId> m_delayedKeyboardReleaseTimer;
    std::optional<quint64> m_delayedKeyboardReleaseGeneration;
    quint64 m_transitionGeneration = 0;
    std::optional<Clock::TimerId> m_outputRouteDebounce;
};
