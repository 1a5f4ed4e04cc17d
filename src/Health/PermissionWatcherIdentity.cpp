// The identity the permission grants are bound to, and whether it changed since the last start.
#include "Health/PermissionWatcherService.h"

#include "Core/AppIdentity.h"
#include "Core/SettingsStore.h"
#include "Platform/Permissions/PermissionProbe.h"

using namespace Qt::StringLiterals;

PermissionDiagnosticInfo PermissionWatcherService::diagnostic() const
{
    const PermissionProbe::ExecutableIdentity executable = m_probe.executableIdentity();
    DiagnosticInfo info;
    info.bundleID = QString::fromLatin1(AppIdentity::bundleIdentifier);
    info.bundlePath = executable.path;
    // Linux binds nothing to a signature: the executable's place and content are the identity,
    // so a move or an update reads as a new identity.
    if (executable.path.isEmpty() || !executable.sha256) {
        info.signingIdentifier = u"unknown"_s;
        return info;
    }
    info.signingIdentifier = info.bundleID;
    info.cdHash = executable.sha256;
    info.designatedRequirement = u"path = \"%1\" and sha256 = %2"_s.arg(executable.path, *executable.sha256);
    return info;
}

bool PermissionWatcherService::detectSignatureChange(const std::optional<DiagnosticInfo> &given)
{
    const DiagnosticInfo info = given ? *given : diagnostic();
    if (info.signingIdentifier == "unknown"_L1)
        return false;
    if (!info.hasStableTCCIdentity() && !info.isAdhoc)
        return false;
    const QString identity = info.identityString();
    if (identity.isEmpty() || identity == "unknown"_L1)
        return false;
    const QString key = QString::fromLatin1(identityKey);
    const bool hadStored = m_settings.contains(key);
    const QString stored = m_settings.string(key);
    m_settings.setValue(key, identity);
    return hadStored && stored != identity;
}

void PermissionWatcherService::runIdentityCheck()
{
    const DiagnosticInfo info = diagnostic();
    setHasUnstableTCCIdentity(!info.hasStableTCCIdentity());
    setSignatureChangedOnThisLaunch(m_signatureChangedOnThisLaunch || detectSignatureChange(info));
    if (!m_hasUnstableTCCIdentity && !m_signatureChangedOnThisLaunch)
        return;
    log(u"perf.step"_s, u"Permissions: unstable/signature-changed TCC identity — surfacing diagnostic only"_s,
        {{u"step"_s, u"permission_tcc_identity_warning"_s},
         {u"signing_id"_s, info.signingIdentifier},
         {u"team_id"_s, info.teamIdentifier.value_or(QString())},
         {u"is_adhoc"_s, info.isAdhoc},
         {u"cd_hash"_s, info.cdHash.value_or(QString())}});
}
