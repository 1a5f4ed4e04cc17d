// A permission probe whose answers tests set, recording every request and settings page it is
// asked for. Its reads arrive at once unless the test holds them.
#pragma once

#include "Platform/Permissions/PermissionProbe.h"

#include <QList>

#include <vector>

class ScriptedPermissionProbe final : public PermissionProbe
{
public:
    ScriptedPermissionProbe() = default;

    // The answers, changeable at any time.
    MicrophoneAuthorization microphone = MicrophoneAuthorization::Authorized;
    bool accessibility = true;
    SpeechAuthorization speech = SpeechAuthorization::Authorized;
    bool listenPreflight = true;
    ListenEventAccess listenCheck = ListenEventAccess::Granted;
    ExecutableIdentity identity{QStringLiteral("/opt/nolvar/bin/nolvar"), QStringLiteral("ab12")};

    // When set, requests stay pending until the test completes them.
    bool holdRequests = false;
    // When set, a refresh publishes only when the test calls completeRead().
    bool holdReads = false;
    // When set, the identity stays unread until the test calls completeIdentityRead().
    bool holdIdentity = false;
    // What the microphone request answers, and what the speech or input request changes.
    bool microphoneRequestGrants = true;
    std::optional<SpeechAuthorization> speechAfterRequest;
    bool listenRequestAnswer = false;
    std::optional<ListenEventAccess> listenCheckAfterRequest;
    bool accessibilityAfterPrompt = false;

    // What was asked.
    int microphoneRequests = 0;
    int speechRequests = 0;
    int accessibilityPrompts = 0;
    int listenRequests = 0;
    QList<Permission> openedSettings;
    int refreshes = 0;
    int identityReads = 0;
    // Reads made so far, per kind.
    int microphoneReads = 0;
    int accessibilityReads = 0;

    // Finishes the held requests.
    void completePendingRequests();
    // Publishes the read a held refresh asked for.
    void completeRead();
    // Hands over the identity held back so far.
    void completeIdentityRead();

    MicrophoneAuthorization microphoneAuthorization() override;
    bool accessibilityTrusted() override;
    SpeechAuthorization speechAuthorization() override;
    bool preflightListenEventAccess() override;
    ListenEventAccess checkListenEventAccess() override;
    void requestMicrophoneAccess(std::function<void(bool)> completion) override;
    void requestSpeechAuthorization(std::function<void()> completion) override;
    void promptAccessibility() override;
    bool requestListenEventAccess() override;
    void refresh() override;
    void openSettingsFor(Permission permission) override;
    std::optional<ExecutableIdentity> executableIdentity() override;

private:
    void finishMicrophone(const std::function<void(bool)> &completion);
    void finishSpeech(const std::function<void()> &completion);

    std::vector<std::function<void()>> m_pending;
    bool m_readPending = false;
};
