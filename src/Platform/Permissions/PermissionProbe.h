// What the operating system says about the grants dictation depends on (microphone, speech
// recognition, accessibility, input monitoring), how to ask for them, and who is asking.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class PermissionProbe
{
public:
    // The system's answers, kept as raw as the system gives them; callers map them.
    enum class MicrophoneAuthorization { Authorized, Denied, Restricted, NotDetermined, Unavailable };
    enum class SpeechAuthorization { Authorized, Denied, Restricted, NotDetermined, Unavailable };
    enum class ListenEventAccess { Granted, Denied, Unknown, Unavailable };

    // The running executable, which the grants are bound to.
    struct ExecutableIdentity {
        QString path;                  // the resolved executable path
        std::optional<QString> sha256; // lowercase hex of the running image, absent when unreadable
    };

    virtual ~PermissionProbe() = default;

    // None of the reads prompts the user.
    [[nodiscard]] virtual MicrophoneAuthorization microphoneAuthorization() = 0;
    [[nodiscard]] virtual bool accessibilityTrusted() = 0;
    [[nodiscard]] virtual SpeechAuthorization speechAuthorization() = 0;
    // Whether this process may watch input events right now.
    [[nodiscard]] virtual bool preflightListenEventAccess() = 0;
    // What the system's settings say about watching input events (may disagree with the preflight).
    [[nodiscard]] virtual ListenEventAccess checkListenEventAccess() = 0;

    // Asking. Completions may be called at any time, also before the call returns.
    virtual void requestMicrophoneAccess(std::function<void(bool granted)> completion) = 0;
    virtual void requestSpeechAuthorization(std::function<void()> completion) = 0;
    virtual void promptAccessibility() = 0;
    // Answers whether access is granted after asking.
    virtual bool requestListenEventAccess() = 0;

    // Shows the settings location named by `urlString` (a privacy-pane URL whose query names
    // the permission), or the closest place the desktop offers.
    virtual void openSettingsPane(const QString &urlString) = 0;

    [[nodiscard]] virtual ExecutableIdentity executableIdentity() = 0;

protected:
    PermissionProbe() = default;
    PermissionProbe(const PermissionProbe &) = default;
    PermissionProbe &operator=(const PermissionProbe &) = default;
};
