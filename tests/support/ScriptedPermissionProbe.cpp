/*
 * Answers permission questions from public fields and counts most of the calls. Microphone and
 * speech requests either finish inside the call or queue a closure that completePendingRequests()
 * runs later. Refreshes and identity reads have their own holds, each ended by a completing call
 * that emits the matching signal.
 */
#include "support/ScriptedPermissionProbe.h"

#include <utility>

void ScriptedPermissionProbe::completePendingRequests()
{
    // The queue is emptied before anything runs, because a completion may make another held
    // request. That one joins the fresh queue and waits for the next call instead of growing the
    // vector being looped over.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto &finish : pending)
        finish();
}

PermissionProbe::MicrophoneAuthorization ScriptedPermissionProbe::microphoneAuthorization()
{
    ++microphoneReads;
    return microphone;
}

bool ScriptedPermissionProbe::accessibilityTrusted()
{
    ++accessibilityReads;
    return accessibility;
}

PermissionProbe::SpeechAuthorization ScriptedPermissionProbe::speechAuthorization()
{
    return speech;
}

bool ScriptedPermissionProbe::preflightListenEventAccess()
{
    return listenPreflight;
}

PermissionProbe::ListenEventAccess ScriptedPermissionProbe::checkListenEventAccess()
{
    return listenCheck;
}

void ScriptedPermissionProbe::requestMicrophoneAccess(std::function<void(bool)> completion)
{
    ++microphoneRequests;
    if (holdRequests)
        m_pending.push_back([this, completion] { finishMicrophone(completion); });
    else
        finishMicrophone(completion);
}

void ScriptedPermissionProbe::finishMicrophone(const std::function<void(bool)> &completion)
{
    // The new state is set before the completion runs, so a callback that reads the authorization
    // again gets the outcome of its own request.
    microphone = microphoneRequestGrants ? MicrophoneAuthorization::Authorized : MicrophoneAuthorization::Denied;
    completion(microphoneRequestGrants);
}

void ScriptedPermissionProbe::requestSpeechAuthorization(std::function<void()> completion)
{
    ++speechRequests;
    if (holdRequests)
        m_pending.push_back([this, completion] { finishSpeech(completion); });
    else
        finishSpeech(completion);
}

void ScriptedPermissionProbe::finishSpeech(const std::function<void()> &completion)
{
    // With no scripted outcome the state stays as it was, yet the completion still runs.
    if (speechAfterRequest)
        speech = *speechAfterRequest;
    completion();
}

void ScriptedPermissionProbe::promptAccessibility()
{
    ++accessibilityPrompts;
    if (accessibilityAfterPrompt)
        accessibility = true;
}

bool ScriptedPermissionProbe::requestListenEventAccess()
{
    ++listenRequests;
    if (listenCheckAfterRequest)
        listenCheck = *listenCheckAfterRequest;
    // The returned answer is independent of listenCheck: by default this returns false even when
    // the check has just become Granted.
    return listenRequestAnswer;
}

void ScriptedPermissionProbe::refresh()
{
    ++refreshes;
    m_readPending = true;
    if (!holdReads)
        completeRead();
}

void ScriptedPermissionProbe::completeRead()
{
    // Clearing the flag here merges held refreshes: two refresh() calls followed by completeRead()
    // emit one signal, and a further completeRead() emits none.
    if (!std::exchange(m_readPending, false))
        return;
    Q_EMIT readsRefreshed();
}

void ScriptedPermissionProbe::openSettingsFor(Permission permission)
{
    openedSettings.append(permission);
}

std::optional<PermissionProbe::ExecutableIdentity> ScriptedPermissionProbe::executableIdentity()
{
    ++identityReads;
    if (holdIdentity)
        return std::nullopt;
    return identity;
}

void ScriptedPermissionProbe::completeIdentityRead()
{
    // The hold ends before the signal, so a slot that asks for the identity again receives it.
    holdIdentity = false;
    Q_EMIT executableIdentityRead();
}
