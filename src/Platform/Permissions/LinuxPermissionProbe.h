// The permission probe of a Linux desktop session: the sound server for the microphone, the
// AT-SPI bus and XTest for accessibility, XInput2 for input watching; speech runs locally.
// Every read runs on a worker thread, so a sound server or bus that stalls never stalls the
// caller; the answers are kept and handed out until the next read replaces them.
#pragma once

#include "Platform/Permissions/LinuxDisplayAccess.h"
#include "Platform/Permissions/LinuxSoundServer.h"
#include "Platform/Permissions/PermissionProbe.h"

#include <QThreadPool>

#include <vector>

class LinuxPermissionProbe final : public PermissionProbe
{
    Q_OBJECT

public:
    struct Limits {
        int soundServerMs = 1000; // connecting to the sound server and listing its sources
        int busCallMs = 500;      // one call on the session bus
    };

    // What one read found.
    struct Reads {
        LinuxSoundServer::CaptureAvailability capture = LinuxSoundServer::CaptureAvailability::NoServer;
        bool accessibilityBusEnabled = false;
        LinuxDisplayAccess::Extensions display;
    };

    explicit LinuxPermissionProbe(QObject *parent = nullptr);
    explicit LinuxPermissionProbe(Limits limits, QObject *parent = nullptr);
    // Waits for a read that is still running (at most the limits above, plus opening the display).
    ~LinuxPermissionProbe() override;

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
    ExecutableIdentity executableIdentity() override;

    // The AT-SPI bus's own switch (org.a11y.Status IsEnabled), waiting at most `timeoutMs`;
    // false without a session bus. Blocks: for worker threads and tests.
    [[nodiscard]] static bool accessibilityBusEnabled(int timeoutMs = 500);

private:
    void startRead();
    void finishRead(const Reads &reads);

    Limits m_limits;
    QThreadPool m_worker;
    Reads m_reads;
    bool m_reading = false;
    bool m_readAgain = false;
    std::vector<std::function<void(bool)>> m_microphoneRequests;
};
