// What the desktop says about the grants dictation depends on (microphone, speech recognition,
// accessibility, input watching), how to ask for them, and who is asking.
#pragma once

#include "Platform/Permissions/Permission.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class PermissionProbe : public QObject
{
    Q_OBJECT

public:
    // The desktop's answers, kept as raw as it gives them; callers map them.
    enum class MicrophoneAuthorization { Authorized, Denied, Restricted, NotDetermined, Unavailable };
    enum class SpeechAuthorization { Authorized, Denied, Restricted, NotDetermined, Unavailable };
    enum class ListenEventAccess { Granted, Denied, Unknown, Unavailable };

    // The running executable, which the grants are bound to.
    struct ExecutableIdentity {
        QString path;                  // the resolved executable path
        std::optional<QString> sha256; // lowercase hex of the running image, absent when unreadable
    };

    ~PermissionProbe() override = default;

    // The reads answer what the last completed read found: they never wait on the desktop and
    // never prompt the user.
    [[nodiscard]] virtual MicrophoneAuthorization microphoneAuthorization() = 0;
    [[nodiscard]] virtual bool accessibilityTrusted() = 0;
    [[nodiscard]] virtual SpeechAuthorization speechAuthorization() = 0;
    // Whether this process may watch input events right now.
    [[nodiscard]] virtual bool preflightListenEventAccess() = 0;
    // What the desktop's settings say about watching input events (may disagree with the preflight).
    [[nodiscard]] virtual ListenEventAccess checkListenEventAccess() = 0;

    // Reads every grant afresh without blocking the caller; `readsRefreshed` follows on this
    // object's thread once the answers are in (a probe whose reads cost nothing may emit it
    // before returning). Asking again while a read runs is answered by a read that starts after it.
    virtual void refresh() = 0;

    // Asking. Completions may be called at any time, also before the call returns.
    virtual void requestMicrophoneAccess(std::function<void(bool granted)> completion) = 0;
    virtual void requestSpeechAuthorization(std::function<void()> completion) = 0;
    // Answers through a later refresh.
    virtual void promptAccessibility() = 0;
    // Answers whether access is granted after asking.
    virtual bool requestListenEventAccess() = 0;

    // Shows where the desktop lets the user change `permission`, or the closest help it has.
    virtual void openSettingsFor(Permission permission) = 0;

    // The running executable's identity once it has been read, absent until then. The first ask
    // starts the read, which never runs on the caller's thread (the image can be hundreds of
    // megabytes); executableIdentityRead() says when the answer is in.
    [[nodiscard]] virtual std::optional<ExecutableIdentity> executableIdentity() = 0;

Q_SIGNALS:
    void readsRefreshed();
    // Emitted once, when executableIdentity() has its answer.
    void executableIdentityRead();

protected:
    explicit PermissionProbe(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
