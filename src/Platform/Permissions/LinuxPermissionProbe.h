// The permission probe of a Linux desktop session: the sound server for the microphone, the
// AT-SPI bus and XTest for accessibility, XInput2 for input watching; speech runs locally.
#pragma once

#include "Platform/Permissions/PermissionProbe.h"

class LinuxPermissionProbe final : public PermissionProbe
{
public:
    LinuxPermissionProbe() = default;

    MicrophoneAuthorization microphoneAuthorization() override;
    bool accessibilityTrusted() override;
    SpeechAuthorization speechAuthorization() override;
    bool preflightListenEventAccess() override;
    ListenEventAccess checkListenEventAccess() override;
    void requestMicrophoneAccess(std::function<void(bool)> completion) override;
    void requestSpeechAuthorization(std::function<void()> completion) override;
    void promptAccessibility() override;
    bool requestListenEventAccess() override;
    void openSettingsPane(const QString &urlString) override;
    ExecutableIdentity executableIdentity() override;

    // The AT-SPI bus's own switch (org.a11y.Status IsEnabled); false without a session bus.
    [[nodiscard]] static bool accessibilityBusEnabled();
};
