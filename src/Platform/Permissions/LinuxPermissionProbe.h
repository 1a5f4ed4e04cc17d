// The permission probe of a Linux desktop session: the audio layer's device cache for the
// microphone, the AT-SPI bus and XTest for accessibility, XInput2 for input watching; speech runs
// locally. The microphone answer never waits for the sound server; the bus read runs on a worker
// thread, and its answers are kept and handed out until the next read replaces them. The display is
// asked once, over the process's own connection and on its thread, never from the worker. The
// executable is hashed on a thread of its own, once per probe.
#pragma once

#include "Platform/Audio/AudioHardware.h"
#include "Platform/Permissions/LinuxDisplayAccess.h"
#include "Platform/Permissions/PermissionProbe.h"

#include <QThreadPool>

#include <atomic>
#include <optional>
#include <vector>

class X11Connection;

class LinuxPermissionProbe final : public PermissionProbe
{
    Q_OBJECT

public:
    struct Limits {
        int busCallMs = 500; // one call on the session bus
        // The image whose path and content are the identity. /proc/self/exe opens the image that
        // runs, even when the file was replaced or moved since.
        QString executableImage = QStringLiteral("/proc/self/exe");
    };

    enum class CaptureAvailability {
        Available,       // at least one capture source that is not a monitor of an output
        NoCaptureSource, // the server answers but offers nothing to record from
        AccessDenied,    // the server refused this client
        NoServer,        // nothing answers yet, or the connection is down
    };

    // What one worker read found.
    struct Reads {
        bool accessibilityBusEnabled = false;
        LinuxDisplayAccess::Extensions display;
    };

    // `audio` and `display` must outlive the probe; a change of the audio device list reads the
    // permissions again.
    LinuxPermissionProbe(AudioHardware &audio, const X11Connection &display, QObject *parent = nullptr);
    LinuxPermissionProbe(AudioHardware &audio, const X11Connection &display, Limits limits, QObject *parent = nullptr);
    // Waits for a read that is still running (at most the bus limit, plus opening the display);
    // a hash of the executable still running stops at its next slice.
    ~LinuxPermissionProbe() override;

    // What the audio layer's cache says about recording now; never waits for the server.
    [[nodiscard]] static CaptureAvailability captureAvailability(const AudioHardware &audio);

    MicrophoneAuthorization microphoneAuthorization() override;
    bool accessibilityTrusted() override;
    SpeechAuthorization speechAuthorization() override;
    bool preflightListenEventAccess() override;
    ListenEventAccess checkListenEventAccess() override;
    void refresh() override;
    void requestMicrophoneAccess(std::function<void(bool)> completion) override;
    void requestSpeechAuthorization(std::function<void()> completion) override;
    void promptAccessibility() override;
    bool requestListenEventAccess() override;
    void openSettingsFor(Permission permission) override;
    std::optional<ExecutableIdentity> executableIdentity() override;

    // The AT-SPI bus's own switch (org.a11y.Status IsEnabled), waiting at most `timeoutMs`;
    // false without a session bus. Blocks: for worker threads and tests.
    [[nodiscard]] static bool accessibilityBusEnabled(int timeoutMs = 500);

private:
    void startRead();
    void finishRead(const Reads &reads);
    void startIdentityRead();

    AudioHardware &m_audio;
    const X11Connection &m_display;
    // An open connection neither gains nor loses extensions: asked at the first read.
    std::optional<LinuxDisplayAccess::Extensions> m_displayExtensions;
    AudioHardware::ListenerID m_devicesListener = 0;
    Limits m_limits;
    QThreadPool m_worker;
    Reads m_reads;
    bool m_reading = false;
    bool m_readAgain = false;
    std::vector<std::function<void(bool)>> m_microphoneRequests;
    // Apart from the permission reads, so a long hash never holds a refresh back.
    QThreadPool m_identityWorker;
    std::atomic_bool m_identityReadAbandoned = false;
    bool m_identityReading = false;
    std::optional<ExecutableIdentity> m_identity;
};
