/*
 * Lists the permissions and gives them and their statuses fixed texts, with a way back for
 * statuses. LinuxSettingsLauncher uses the permission text as the section of its help page, so
 * renaming one changes that link.
 */
#include "Platform/Permissions/Permission.h"

using namespace Qt::StringLiterals;

QList<Permission> allPermissions()
{
    return {Permission::Microphone, Permission::SpeechRecognition, Permission::Accessibility, Permission::InputMonitoring};
}

QString rawValue(Permission permission)
{
    switch (permission) {
    case Permission::Microphone:
        return u"microphone"_s;
    case Permission::SpeechRecognition:
        return u"speechRecognition"_s;
    case Permission::Accessibility:
        return u"accessibility"_s;
    case Permission::InputMonitoring:
        return u"inputMonitoring"_s;
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new permission is not handled.
    return {};
}

QString rawValue(PermissionStatus status)
{
    switch (status) {
    case PermissionStatus::Granted:
        return u"granted"_s;
    case PermissionStatus::Denied:
        return u"denied"_s;
    case PermissionStatus::NotDetermined:
        return u"notDetermined"_s;
    case PermissionStatus::Unknown:
        return u"unknown"_s;
    }
    return {};
}

// Matches exactly, including case: "Granted" gives nullopt.
std::optional<PermissionStatus> permissionStatusFromRaw(const QString &raw)
{
    for (PermissionStatus status : {PermissionStatus::Granted, PermissionStatus::Denied, PermissionStatus::NotDetermined,
                                    PermissionStatus::Unknown}) {
        if (rawValue(status) == raw)
            return status;
    }
    return std::nullopt;
}
