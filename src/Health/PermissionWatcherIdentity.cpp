// The identity the permission grants are bound to, and whether it changed since the last start.
#include "Health/PermissionWatcherService.h"

#include "Core/AppIdentity.h"
#include "Health/PermissionSettings.h"
#include "Core/SettingsStore.h"
#include "Platform/Permissions/PermissionProbe.h"

#include <utility>

using namespace Qt::StringLiterals;

PermissionDiagnosticInfo PermissionWatcherService::diagnostic() const
{
    // Until the probe has hashed the executable, the identity reads as unknown.
    const PermissionProbe::ExecutableIdentity executable = m_probe.executableIdentity().value_or(
        PermissionProbe::ExecutableIdentity{});
    DiagnosticInfo info;
    info.desktopFileID = QString::fromLatin1(AppIdentity::bundleIdentifier);
    info.executablePath = executable.path;
    // Linux binds nothing to a signature: the executable's place and content are the identity,
    // so a move or an update reads as a new identity.
    if (executable.path.isEmpty() || !executable.sha256) {
        info.identifier = u"unknown"_s;
        return info;
    }
    info.identifier = info.desktopFileID;
    info.imageSha256 = executable.sha256;
    info.requirement = u"path = \"%1\" and sha256 = %2"_s.arg(executable.path, *executable.sha256);
    return info;
}

bool PermissionWatcherService::detectIdentityChange(const std::optional<DiagnosticInfo> &given)
{
    const DiagnosticInfo info = given ? *given : diagnostic();
    if (info.identifier == "unknown"_L1)
        return false;
    if (!info.hasStablePermissionIdentity() && !info.isLocalBuild)
        return false;
    const QString identity = info.identityString();
    if (identity.isEmpty() || identity == "unknown"_L1)
        return false;
    const bool hadStored = m_settings.isSet(PermissionSettings::lastPermissionIdentity);
    const QString stored = m_settings.get(PermissionSettings::lastPermissionIdentity);
    m_settings.set(PermissionSettings::lastPermissionIdentity, identity);
    return hadStored && stored != identity;
}

void PermissionWatcherService::runIdentityCheck()
{
    // Hashing the executable takes a while: the check waits for it rather than comparing an
    // identity that is not known yet.
    m_identityCheckAwaited = !m_probe.executableIdentity();
    if (m_identityCheckAwaited)
        return;
    const DiagnosticInfo info = diagnostic();
    setHasUnstablePermissionIdentity(!info.hasStablePermissionIdentity());
    setIdentityChangedOnThisLaunch(m_identityChangedOnThisLaunch || detectIdentityChange(info));
    if (!m_hasUnstablePermissionIdentity && !m_identityChangedOnThisLaunch)
        return;
    log(EventKind::perfStep, u"Permissions: unstable or changed permission identity — surfacing diagnostic only"_s,
        {{u"step"_s, u"permission_tcc_identity_warning"_s},
         {u"signing_id"_s, info.identifier},
         {u"team_id"_s, info.publisher.value_or(QString())},
         {u"is_adhoc"_s, info.isLocalBuild},
         {u"cd_hash"_s, info.imageSha256.value_or(QString())}});
}

void PermissionWatcherService::executableIdentityRead()
{
    Q_EMIT diagnosticChanged();
    if (m_isStarted && std::exchange(m_identityCheckAwaited, false))
        runIdentityCheck();
}
