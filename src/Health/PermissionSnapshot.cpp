/*
 * Gives access to the four statuses by Permission, so that callers can loop over allPermissions()
 * rather than name fields, and converts them to and from JSON. Reading is all or nothing: one bad
 * entry rejects the whole stored snapshot.
 */
#include "Health/PermissionSnapshot.h"

#include <QJsonDocument>
#include <QJsonObject>

bool PermissionSnapshot::hasAnyKnownStatus() const
{
    for (Permission permission : allPermissions()) {
        if (status(permission) != PermissionStatus::Unknown)
            return true;
    }
    return false;
}

PermissionStatus PermissionSnapshot::status(Permission permission) const
{
    switch (permission) {
    case Permission::Microphone:
        return microphone;
    case Permission::SpeechRecognition:
        return speechRecognition;
    case Permission::Accessibility:
        return accessibility;
    case Permission::InputMonitoring:
        return inputMonitoring;
    }
    // Reached only by a value outside the four enumerators; it reads as Unknown, while setStatus()
    // ignores such a value.
    return PermissionStatus::Unknown;
}

void PermissionSnapshot::setStatus(Permission permission, PermissionStatus value)
{
    switch (permission) {
    case Permission::Microphone:
        microphone = value;
        break;
    case Permission::SpeechRecognition:
        speechRecognition = value;
        break;
    case Permission::Accessibility:
        accessibility = value;
        break;
    case Permission::InputMonitoring:
        inputMonitoring = value;
        break;
    }
}

QByteArray PermissionSnapshot::toJson() const
{
    QJsonObject object;
    for (Permission permission : allPermissions())
        object.insert(rawValue(permission), rawValue(status(permission)));
    // QJsonObject keeps its keys sorted, so equal snapshots give equal bytes whatever order the
    // loop inserts them in.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<PermissionSnapshot> PermissionSnapshot::fromJson(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Empty or malformed input parses to a null document, which is not an object and so ends here
    // too.
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    PermissionSnapshot snapshot;
    for (Permission permission : allPermissions()) {
        const QJsonValue value = object.value(rawValue(permission));
        // A missing key yields an undefined value, which is not a string, so an incomplete object
        // is rejected as well.
        if (!value.isString())
            return std::nullopt;
        const auto status = permissionStatusFromRaw(value.toString());
        if (!status)
            return std::nullopt;
        snapshot.setStatus(permission, *status);
    }
    return snapshot;
}
