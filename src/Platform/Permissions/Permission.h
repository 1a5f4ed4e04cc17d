// The four system grants dictation depends on, and what is known about each.
#pragma once

#include <QList>
#include <QString>

#include <optional>

// Also the order of every list of all permissions.
enum class Permission { Microphone, SpeechRecognition, Accessibility, InputMonitoring };

// `unknown`: the last read gave no usable answer, or nothing was read yet.
enum class PermissionStatus { Granted, Denied, NotDetermined, Unknown };

[[nodiscard]] QList<Permission> allPermissions();
// Raw values equal the case names: "microphone", "speechRecognition", ...
[[nodiscard]] QString rawValue(Permission permission);
// "granted", "denied", "notDetermined", "unknown".
[[nodiscard]] QString rawValue(PermissionStatus status);
[[nodiscard]] std::optional<PermissionStatus> permissionStatusFromRaw(const QString &raw);
