/*
 * Reduces a list of service snapshots to one readiness answer by running checks in a fixed order
 * and returning at the first that matches. The order is offline, missing service, permission
 * cause, failure, fatal state, warm-up, degradation, not yet started, and finally ready. Moving a
 * check changes which problem the user is told about when several exist at once. The helpers in
 * the unnamed namespace judge single snapshots and keep no state. Within one check, the order of
 * the snapshot list decides which service is reported.
 */
#include "Health/DictationReadinessPolicy.h"

#include "Health/PermissionWatcherService.h"
#include "Health/ServiceID.h"

#include <QCoreApplication>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{
using Kind = ServiceHealth::Kind;

// Authorized and Unknown share the last return: in neither case does the permission explain the
// trouble, so the microphone itself is reported as unavailable.
BlockReason microphoneBlockReason(const PermissionStatusReader &permissions)
{
    switch (permissions.microphoneState()) {
    case MicrophonePermissionState::Denied:
        return BlockReason::MicDenied;
    case MicrophonePermissionState::NotDetermined:
        return BlockReason::MicPermissionRequired;
    case MicrophonePermissionState::Authorized:
    case MicrophonePermissionState::Unknown:
        break;
    }
    return BlockReason::MicrophoneUnavailable;
}

// Pairs with microphoneBlockReason: the two permission reasons lead to the settings, while an
// unavailable microphone leads to a restart of `serviceID`, which matters in that case alone.
std::optional<FixAction> microphoneFix(BlockReason reason, const QString &serviceID)
{
    switch (reason) {
    case BlockReason::MicDenied:
    case BlockReason::MicPermissionRequired:
        return FixAction::openMicrophoneSettings();
    case BlockReason::MicrophoneUnavailable:
        return FixAction::restartService(serviceID);
    default:
        return std::nullopt;
    }
}

// An empty result means that permissions do not explain this snapshot, and the caller goes on to
// the next one. That includes a failed sound classifier, since permissionsFor lists nothing for
// it.
std::optional<DictationReadiness> permissionBlockedReadiness(const ServiceHealthSnapshot &snapshot,
                                                             const PermissionStatusReader &permissions)
{
    const Kind kind = snapshot.health.kind();
    if (kind != Kind::Failed && kind != Kind::Fatal)
        return std::nullopt;
    // The first permission not granted decides. For a failed wake word detector with both
    // permissions missing, the microphone is reported; with the microphone granted and speech
    // recognition denied, the answer is SpeechRecognitionDenied.
    for (Permission permission : DictationReadinessPolicy::permissionsFor(snapshot.serviceID)) {
        const PermissionStatus status = permissions.runtimeStatus(permission);
        if (status == PermissionStatus::Granted)
            continue;
        if (permission == Permission::SpeechRecognition) {
            // Any status other than Granted and Denied is treated as a permission still to be
            // asked for.
            const BlockReason reason = status == PermissionStatus::Denied ? BlockReason::SpeechRecognitionDenied
                                                                          : BlockReason::SpeechRecognitionPermissionRequired;
            return DictationReadiness::unavailable(reason, FixAction::openSpeechRecognitionSettings());
        }
        const BlockReason reason = microphoneBlockReason(permissions);
        return DictationReadiness::unavailable(reason, microphoneFix(reason, snapshot.serviceID));
    }
    return std::nullopt;
}

// The permission watcher is degraded while any permission besides the microphone is missing,
// whichever mode is on. A mode that needs none of the missing ones (keyboard dictation and speech
// recognition) is not held back by them; when the reads name nothing missing, the watcher is
// believed.
bool degradedOnlyByPermissionsNotNeeded(const ServiceHealthSnapshot &snapshot, AlwaysListenMode mode,
                                        const PermissionStatusReader &permissions)
{
    if (snapshot.serviceID != QLatin1StringView(ServiceID::permissionWatcher))
        return false;
    const QList<Permission> needed = PermissionWatcherService::requiredPermissions(mode);
    bool missingButNotNeeded = false;
    for (Permission permission : allPermissions()) {
        if (permission == Permission::Microphone || permissions.runtimeStatus(permission) == PermissionStatus::Granted)
            continue;
        // A single missing permission that the mode needs settles the answer, even if an unneeded
        // one was already found missing.
        if (needed.contains(permission))
            return false;
        missingButNotNeeded = true;
    }
    return missingButNotNeeded;
}

// Any degradation of the ambient listener counts as warm-up, but the sound classifier must give
// exactly the warm-up text. With any other text it falls through to the degraded check in
// readiness().
bool isWarming(const ServiceHealthSnapshot &snapshot)
{
    if (snapshot.health.kind() != Kind::Degraded)
        return false;
    if (snapshot.serviceID == QLatin1StringView(ServiceID::ambientListener))
        return true;
    return snapshot.serviceID == QLatin1StringView(ServiceID::soundClassifier)
        && snapshot.health.text() == DictationReadinessPolicy::soundClassifierWarmingUpReason();
}
}

QString DictationReadinessPolicy::soundClassifierWarmingUpReason()
{
    return QCoreApplication::translate("SoundClassifier", "Warming up");
}

// The sets grow with the mode: keyboard needs the watcher alone, wake word needs all four
// services, and any other mode needs three.
QSet<QString> DictationReadinessPolicy::requiredServices(AlwaysListenMode mode)
{
    QSet<QString> required{QString::fromLatin1(ServiceID::permissionWatcher)};
    if (mode == AlwaysListenMode::Keyboard)
        return required;
    required.insert(QString::fromLatin1(ServiceID::ambientListener));
    required.insert(QString::fromLatin1(ServiceID::soundClassifier));
    if (mode == AlwaysListenMode::WakeWord)
        required.insert(QString::fromLatin1(ServiceID::wakeWordDetector));
    return required;
}

QList<Permission> DictationReadinessPolicy::permissionsFor(const QString &serviceID)
{
    if (serviceID == QLatin1StringView(ServiceID::permissionWatcher) || serviceID == QLatin1StringView(ServiceID::ambientListener))
        return {Permission::Microphone};
    if (serviceID == QLatin1StringView(ServiceID::wakeWordDetector))
        return {Permission::Microphone, Permission::SpeechRecognition};
    return {};
}

DictationReadiness DictationReadinessPolicy::readiness(AlwaysListenMode mode, const QList<ServiceHealthSnapshot> &snapshots,
                                                       const PermissionStatusReader &permissions)
{
    // Offline blocks every mode, whatever else is wrong.
    for (const ServiceHealthSnapshot &snapshot : snapshots) {
        if (snapshot.serviceID != QLatin1StringView(ServiceID::networkReachability))
            continue;
        const Kind kind = snapshot.health.kind();
        // A network service that is running, not yet started or absent from the list blocks
        // nothing. It is not among the required services either, so its absence is not reported as
        // missing.
        if (kind == Kind::Degraded || kind == Kind::Failed || kind == Kind::Fatal)
            return DictationReadiness::unavailable(BlockReason::Offline);
        break;
    }

    const QSet<QString> required = requiredServices(mode);
    // Filtering the list, rather than looking up each required identifier, keeps the caller's
    // order, so the loops below report the same service for the same input.
    QList<ServiceHealthSnapshot> present;
    for (const ServiceHealthSnapshot &snapshot : snapshots) {
        if (required.contains(snapshot.serviceID))
            present.append(snapshot);
    }

    // Report the first missing identifier in text order so the answer does not depend on hashing.
    QStringList missing;
    for (const QString &serviceID : required) {
        const bool found = std::any_of(present.cbegin(), present.cend(),
                                       [&](const ServiceHealthSnapshot &snapshot) { return snapshot.serviceID == serviceID; });
        if (!found)
            missing.append(serviceID);
    }
    if (!missing.isEmpty()) {
        missing.sort();
        const QString message = QCoreApplication::translate("DictationReadiness", "Required service is unavailable: %1").arg(missing.constFirst());
        return DictationReadiness::failed(missing.constFirst(), message, false);
    }

    // This pass covers all present services before plain failures are considered, so a permission
    // cause wins wherever it stands. If the sound classifier has failed and the wake word detector
    // has failed with speech recognition denied, the user hears about the permission, not the
    // classifier.
    for (const ServiceHealthSnapshot &snapshot : present) {
        if (auto blocked = permissionBlockedReadiness(snapshot, permissions))
            return *blocked;
    }
    // Separate loops make a Failed service win over a Fatal one, even when the Fatal one comes
    // earlier in the list.
    for (const ServiceHealthSnapshot &snapshot : present) {
        if (snapshot.health.kind() == Kind::Failed)
            return DictationReadiness::failed(snapshot.serviceID, snapshot.health.text(), true);
    }
    for (const ServiceHealthSnapshot &snapshot : present) {
        if (snapshot.health.kind() != Kind::Fatal)
            continue;
        // Among required services, a fatal sound classifier or wake word detector reads as
        // BackendDown. The other two depend on the microphone, and since the permission pass found
        // it granted, an Authorized state gives MicrophoneUnavailable with a restart of that
        // service.
        const bool microphoneService = snapshot.serviceID == QLatin1StringView(ServiceID::permissionWatcher)
            || snapshot.serviceID == QLatin1StringView(ServiceID::ambientListener);
        if (!microphoneService)
            return DictationReadiness::unavailable(BlockReason::BackendDown);
        const BlockReason reason = microphoneBlockReason(permissions);
        return DictationReadiness::unavailable(reason, microphoneFix(reason, snapshot.serviceID));
    }
    // Warming snapshots are themselves of kind Degraded, so this loop has to come before the next
    // one, which would otherwise report them as degraded.
    for (const ServiceHealthSnapshot &snapshot : present) {
        if (isWarming(snapshot))
            return DictationReadiness::warming(WarmingReason::AmbientSoundAnalysisWarmup);
    }
    for (const ServiceHealthSnapshot &snapshot : present) {
        // A watcher passed over here does not end the search: a later degraded service is still
        // reported.
        if (snapshot.health.kind() == Kind::Degraded && !degradedOnlyByPermissionsNotNeeded(snapshot, mode, permissions))
            return DictationReadiness::degraded(snapshot.health.displayLabel());
    }
    // Checked last, so a service that has not started is mentioned only when no other problem was
    // found.
    for (const ServiceHealthSnapshot &snapshot : present) {
        if (snapshot.health.kind() == Kind::NotStarted)
            return DictationReadiness::warming(WarmingReason::BootInitialization);
    }
    return DictationReadiness::ready();
}
