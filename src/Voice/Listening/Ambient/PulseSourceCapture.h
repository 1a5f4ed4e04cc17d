// The ambient capture taken straight from a sound-server source at 16 kHz mono while a Bluetooth
// device is on the route: the device it is bound to, its start with the waits and retries around
// it, the checks on its stream, its moves to another device, the dead headset it steers clear of,
// and the headset probe during an utterance.
#pragma once

#include "Core/Clock.h"
#include "Core/EventKind.h"
#include "Platform/Audio/AudioTypes.h"
#include "Voice/Listening/Ambient/DeadHeadsetWatch.h"
#include "Voice/Listening/Ambient/SourceCaptureWaits.h"
#include "Voice/Listening/Ambient/HeadsetProfiles.h"
#include "Voice/Listening/Ambient/CancellableWork.h"
#include "Voice/Listening/Ambient/ScopedHeadsetProbe.h"
#include "Voice/Listening/Ambient/SourceStreamWatch.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class AudioFormat;
class AudioInputDeviceService;
class AudioPcmBuffer;
class BuiltInMicCaptureService;
class EventLog;
class MicRecoveryLadder;
class SettingsStore;

class PulseSourceCapture final
{
public:
    // A just-connected headset is given 2.5 s, a headset whose format is not ready 20 s, a failing
    // built-in start ten retries.
    static constexpr qint64 hfpWaitMs = SourceCaptureWaits::waitMs;
    static constexpr qint64 hfpPollMs = SourceCaptureWaits::pollMs;
    static constexpr qint64 builtInStartRetryDelayMs = SourceCaptureWaits::builtInStartRetryDelayMs;
    static constexpr int builtInStartRetries = SourceCaptureWaits::builtInStartRetries;
    // A burst of route changes (a headset switching profile removes and adds its devices) reaches
    // the source once, this long after its last change.
    static constexpr qint64 routeChangeDebounceMs = 200;
    // A move is not undone by the route change it causes itself, nor repeated within 3 s; the
    // audio of the first 350 ms after a move is dropped.
    static constexpr qint64 rebindSelfIgnoreMs = 1500;
    static constexpr qint64 rebindSpacingMs = 3000;
    static constexpr qint64 rebindAudioQuarantineMs = 350;

    // What the source asks of the listener that owns it.
    struct Host {
        std::function<bool()> isListening;
        std::function<bool()> isRecordingUtterance;
        // The listener's own start, which takes another path once this source is barred.
        std::function<void()> startListener;
        // The session shared with the bus path: a new one ends every wait and chunk of the old.
        std::function<quint64()> session;
        std::function<quint64()> beginSession;
        // Before the capture opens: the gate forgets the old stream and the format is published.
        std::function<void(const AudioFormat &format)> prepareStream;
        // The capture delivers: the listener listens on it.
        std::function<void(const AudioFormat &format)> streamStarted;
        // The capture closed: the listener no longer listens.
        std::function<void()> streamStopped;
        // The listener shows `message` as its error and no longer listens.
        std::function<void(const QString &message)> publishError;
        // One admitted chunk.
        std::function<void(const AudioPcmBuffer &buffer)> deliver;
        // After a move that changed the stream: the gate, ring and classifier start afresh.
        std::function<void(const QString &reason)> resetStreamAfterRebind;
        // Every move of the source is announced to the consumers of the stream.
        std::function<void(const QString &reason)> publishDiscontinuity;
        std::function<QDateTime()> lastTapFrameAt;
        std::function<void(const QDateTime &at)> noteTapFrame;
        // The dead headset's way back.
        std::function<void(const std::optional<QString> &deadUID)> scheduleReclaim;
        std::function<void(const QString &reason)> resetReclaim;
        // The source was given up: the path that replaced it is checked.
        std::function<void(const QString &reason)> verifyFallback;
        // The source stopped: the reclaim, its check and what it learned of the headset's output end.
        std::function<void()> sourceStopped;
    };

    // What the source reads and drives besides the listener. Each outlives it.
    struct Peers {
        AudioInputDeviceService &devices;
        MicRecoveryLadder &recoveryLadder;
        SettingsStore &settings;
        Clock &clock;
        EventLog &log;
        // Unset bars the source.
        BuiltInMicCaptureService *capture = nullptr;
        std::function<std::unique_ptr<BuiltInMicCaptureService>()> makeProbeCapture;
        std::function<bool()> expectsAmbientAudio;
        std::function<void(const QString &reason)> reconcileLeases;
    };

    // `context` ends the source's timers, waits and chunks when it goes.
    PulseSourceCapture(Host host, Peers peers, QObject *context);
    ~PulseSourceCapture();

    PulseSourceCapture(const PulseSourceCapture &) = delete;
    PulseSourceCapture &operator=(const PulseSourceCapture &) = delete;

    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] bool isSuppressed() const { return m_suppressed; }
    [[nodiscard]] bool isRebinding() const { return m_rebindInFlight; }
    [[nodiscard]] bool awaitsLease() const { return m_waits.awaitsLease(); }
    [[nodiscard]] AudioDeviceID boundDeviceID() const { return m_boundDeviceID; }
    [[nodiscard]] std::optional<QString> boundDeviceUID() const { return m_boundDeviceUID; }
    [[nodiscard]] std::optional<QString> recentlyDeadHeadsetUID() const { return m_deadHeadset.recentlyDeadUID(); }
    // The device the capture takes now.
    [[nodiscard]] std::optional<AudioDeviceID> resolvedDeviceID() const;
    // A Bluetooth device is the input or the output.
    [[nodiscard]] bool routeWantsSource() const;
    // The capture is bound to `device` and has delivered since.
    [[nodiscard]] bool deliversFrom(AudioDeviceID device) const;
    [[nodiscard]] ScopedHeadsetProbe &headsetProbe() { return m_headsetProbe; }
    [[nodiscard]] const ScopedHeadsetProbe &headsetProbe() const { return m_headsetProbe; }

    // Bars the source: the listener's other paths take over.
    void suppress() { m_suppressed = true; }
    void allow() { m_suppressed = false; }
    void stopAwaitingLease() { m_waits.stopAwaitingLease(); }
    // Ends a wait for a headset's format; the source no longer waits for a lease either.
    void cancelFormatWait()
    {
        m_waits.cancelFormatWait();
        m_waits.stopAwaitingLease();
    }
    // What a start left waiting: the connect deferral, the built-in retries and a format wait.
    void cancelPending() { m_waits.cancelPending(); }
    void markHeadsetDead(const QString &uid) { m_deadHeadset.markDead(uid); }
    void forgetDeadHeadset() { m_deadHeadset.forget(); }

    void start();
    void stop(const QString &reason);
    // The listener goes: the shared capture must not keep feeding it.
    void releaseCapture(const QString &reason);

    // A route change: the capture follows the device the route now wants, or gives way to the
    // other paths once nothing on the route is Bluetooth.
    void handleRouteChange(const QString &reason, bool force);
    // A device-service route change, handled once its burst is over.
    void debounceRouteChange();
    // Retries the headset found dead once its own microphone stream is up; another headset's
    // stream changes nothing.
    void headsetInputStreamReady(const QString &uid);
    // Moves the capture to `target` in place; a just-connected headset is deferred, a headset
    // without a usable format waited for up to 20 s, a failed headset retried in 3 s, a failed
    // wired device replaced by the built-in one.
    void rebind(AudioDeviceID target, const QString &reason, bool force);
    // The headset's output came back: its microphone is claimed at once; whether it took.
    bool rebindToReturnedOutput(AudioDeviceID device, const QString &reason);
    // The bound headset delivers nothing: the built-in microphone takes over.
    void handleDeadStream();
    // The level of one buffer: a headset's digital silence is its dead stream, live audio from
    // one given up as dead is its recovery.
    void checkLevel(float db);
    // The headsets' profile switches and readiness.
    [[nodiscard]] HeadsetProfiles &headsetProfiles() { return m_headsets; }

private:
    using TaskToken = CancellableWork::TaskToken;
    void cancelTimer(std::optional<Clock::TimerId> &timer) { CancellableWork::cancelTimer(m_peers.clock, timer); }
    void log(EventKind kind, const QString &step, const QString &message, const QVariantMap &payload = {});
    [[nodiscard]] ScopedHeadsetProbe::Host headsetProbeHost();
    [[nodiscard]] bool isListening() const { return m_host.isListening(); }
    [[nodiscard]] bool wantsAudio() const;

    void onChunk(const AudioPcmBuffer &buffer, quint64 session);
    [[nodiscard]] SourceCaptureWaits::Peers waitsPeers();
    [[nodiscard]] SourceStreamWatch::Host streamWatchHost();
    void restartOnRemainingDefault(const QString &reason);

    void scheduleDeferredRebind(const QString &reason, qint64 delayMs);
    // A move took effect: the binding, its time and what follows every move of the source.
    void commitRebind(AudioDeviceID device, const QString &reason, bool resetContinuity, bool force, bool selfIgnore,
                      AudioDeviceID previousID, const std::optional<QString> &previousUID);
    void resetContinuityAfterRebind(const QString &reason, AudioDeviceID previousDeviceID,
                                    const std::optional<QString> &previousUID, AudioDeviceID nextDeviceID,
                                    const std::optional<QString> &nextUID, bool force);

    Host m_host;
    Peers m_peers;
    QPointer<QObject> m_context;

    bool m_active = false;
    bool m_suppressed = false;
    bool m_rebindInFlight = false;
    AudioDeviceID m_boundDeviceID = 0;
    std::optional<QString> m_boundDeviceUID;
    QDateTime m_rebindAudioQuarantineUntil;
    std::optional<QDateTime> m_lastRebindAt;
    QDateTime m_rebindSelfIgnoreUntil;

    std::optional<Clock::TimerId> m_deferredRebindTimer;
    std::optional<Clock::TimerId> m_routeChangeDebounceTimer;

    HeadsetProfiles m_headsets;
    SourceCaptureWaits m_waits;
    DeadHeadsetWatch m_deadHeadset;
    SourceStreamWatch m_watch;
    ScopedHeadsetProbe m_headsetProbe;
};
