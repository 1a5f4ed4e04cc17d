/*
 * Runs the gates in a fixed order (sign-in, version, permissions) and stops at the first one that
 * refuses, so a start has a single refusal on record. A refusal replaces the stored map and gives
 * back no list; a pass leaves the map empty and gives back the very list that was checked. Nothing
 * here waits: a permission request is set going and the start is refused all the same.
 */
#include "Voice/Roads/Pipeline/SessionStartGate.h"

#include "Core/EventLog.h"
#include "Health/PermissionWatcherService.h"
#include "Voice/Roads/Pipeline/AppVersionGate.h"
#include "Voice/Roads/Pipeline/SignInGate.h"

using namespace Qt::StringLiterals;

SessionStartGate::SessionStartGate(Peers peers)
    : m_peers(peers)
{
}

// A source of "wake_word" with no origin needs all three permissions, since an empty origin
// differs from acousticBrandModel; the same source with that origin needs only the microphone and
// accessibility. A hint of nothing but spaces counts as no hint.
QList<Permission> SessionStartGate::requiredPermissions(const QString &activationSource, bool armEndWordWatcher,
                                                        const QString &postTriggerHint,
                                                        std::optional<WakeMatchOrigin> origin, bool isSandboxedTryIt)
{
    QList<Permission> permissions{Permission::Microphone};
    if (!isSandboxedTryIt)
        permissions.append(Permission::Accessibility);
    // An acoustic lane needs no speech recogniser, not even for end words.
    const bool needsSpeech = origin != WakeMatchOrigin::acousticBrandModel
        && (activationSource == u"wake_word"_s || activationSource == u"onboarding_wake_word"_s || armEndWordWatcher
            || !postTriggerHint.trimmed().isEmpty());
    if (needsSpeech)
        permissions.append(Permission::SpeechRecognition);
    return permissions;
}

std::optional<QList<Permission>> SessionStartGate::check(const Request &request)
{
    const QString &source = request.activationSource;
    // Cleared before the first gate, so a start that passes never shows the reason of an earlier
    // one.
    m_lastRefusal.clear();
    // The sign-in gate tells the user itself.
    if (!m_peers.signInGate.allowOrDeny(source)) {
        refuse(u"signed_out"_s);
        return std::nullopt;
    }
    if (m_peers.versionGate.isBlocked()) {
        refuse(u"update_required"_s);
        m_peers.log.log(
            EventKind::gateDrop, u"Voice pipeline start blocked — force-update gate active"_s, QString(),
            {{u"step"_s, u"voice_pipeline_start_blocked_force_update"_s}, {u"activation_source"_s, source}});
        return std::nullopt;
    }
    PermissionWatcherService &permissions = m_peers.permissions;
    // Refreshed before the rows are read, so the decision doesn't rest on an older reading.
    permissions.forceRefresh();
    const QList<Permission> required = requiredPermissions(source, request.armEndWordWatcher, request.postTriggerHint,
                                                           request.wakeMatchOrigin, request.isSandboxedTryIt);
    if (const std::optional<PermissionRowState> missing = permissions.runtimeFirstMissingRequiredRow(required)) {
        // Asked for on the user's behalf; the caller starts again later.
        QCoro::Task<> asking = permissions.requestIfPossible(missing->permission);
        // Dropping the task doesn't stop it: a QCoro coroutine starts at once and runs on without
        // its handle.
        Q_UNUSED(asking);
        // Written whole rather than through refuse(), which holds a reason alone.
        m_lastRefusal = {{u"reason"_s, u"missing_permission"_s},
                         {u"permission"_s, ::rawValue(missing->permission)},
                         {u"status"_s, ::rawValue(missing->status)}};
        m_peers.log.log(EventKind::gateDrop,
                        u"Voice pipeline start blocked by missing required permission: "_s + missing->title, QString(),
                        {{u"step"_s, u"voice_pipeline_start_blocked_permission"_s},
                         {u"activation_source"_s, source},
                         {u"permission"_s, ::rawValue(missing->permission)},
                         {u"status"_s, ::rawValue(missing->status)}});
        return std::nullopt;
    }
    return required;
}
