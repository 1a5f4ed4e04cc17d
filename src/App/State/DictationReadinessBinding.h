// Keeps AppState's dictation readiness current: derives it from the store, the permissions of the
// listening mode, the audio-route suspension, the voiceprint and the services' health; hides short
// warm-up blips after a ready state; and turns an ambient listener that stays stopped although
// the mode expects it ("parked") into a stopped-listening readiness with a restart fix.
#pragma once

#include "Core/Clock.h"
#include "Health/DictationReadiness.h"

#include <QObject>

#include <functional>
#include <optional>

class AppState;
class DictationModeController;
class PermissionWatcherService;
class ServiceHealthCoordinator;
class SpeakerVerifierService;
class WakeWordDetectorService;

class DictationReadinessBinding final : public QObject
{
    Q_OBJECT

public:
    // How long a fall from ready to a warm-up is held back (at most twice in a row).
    static constexpr qint64 transientGraceMs = 500;
    // How long the listener must stay stopped before it counts as parked.
    static constexpr qint64 parkedConfirmationMs = 12'000;

    // What the derivation reads; each outlives the binding.
    struct Sources {
        ServiceHealthCoordinator &health;
        PermissionWatcherService &permissions;
        DictationModeController &modes;
        SpeakerVerifierService &verifier;
        WakeWordDetectorService &wakeWord;
        // A user is signed in with a usable backend session.
        std::function<bool()> isAuthorized;
        // The microphone liveness watchdog says the input is stuck.
        std::function<bool()> isInputStuck;
    };

    DictationReadinessBinding(AppState &state, Sources sources, Clock &clock, QObject *parent = nullptr);
    ~DictationReadinessBinding() override;

    // Subscribes once per run and derives; later calls only derive.
    void bind();
    [[nodiscard]] bool isAmbientParkedConfirmed() const { return m_ambientParkedConfirmed; }

public Q_SLOTS:
    // Derives from the current inputs and publishes through the transient grace.
    void recompute();
    // The liveness watchdog's stuck flag was delivered.
    void inputStuckDelivered();
    // The input devices changed.
    void inputDevicesChanged();

private:
    [[nodiscard]] DictationReadiness derive() const;
    [[nodiscard]] std::optional<DictationReadiness> permissionBlock() const;
    void apply(const DictationReadiness &next);
    void commit(const DictationReadiness &next);
    void startGraceTimer();
    void cancelGraceTimer();
    [[nodiscard]] bool recognizerIsAlive() const;
    [[nodiscard]] bool expectsAmbientButNotListening() const;
    void updateAmbientParkedTracking();
    void synchronizeMode();
    void ambientListeningStored();

    AppState &m_state;
    Sources m_sources;
    Clock &m_clock;

    bool m_bound = false;
    std::optional<Clock::TimerId> m_graceTimer;
    bool m_inTransientGrace = false;
    bool m_graceExtended = false;
    bool m_ambientParkedConfirmed = false;
    std::optional<Clock::TimerId> m_parkedArmTimer;
    bool m_lastAmbientListening = false;
};
