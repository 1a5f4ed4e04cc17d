// The four permission statuses at one moment, and their stored JSON form.
#pragma once

#include "Platform/Permissions/Permission.h"

#include <QByteArray>
#include <QMetaType>

#include <optional>

struct PermissionSnapshot {
    // Field order differs from the order of Permission on purpose: it is the stored order.
    PermissionStatus microphone = PermissionStatus::Unknown;
    PermissionStatus accessibility = PermissionStatus::Unknown;
    PermissionStatus speechRecognition = PermissionStatus::Unknown;
    PermissionStatus inputMonitoring = PermissionStatus::Unknown;

    [[nodiscard]] bool hasAnyKnownStatus() const;
    [[nodiscard]] PermissionStatus status(Permission permission) const;
    void setStatus(Permission permission, PermissionStatus status);

    // {"accessibility": ..., "inputMonitoring": ..., "microphone": ..., "speechRecognition": ...}
    [[nodiscard]] QByteArray toJson() const;
    // All four keys with valid raw values, or nothing.
    [[nodiscard]] static std::optional<PermissionSnapshot> fromJson(const QByteArray &json);

    friend bool operator==(const PermissionSnapshot &, const PermissionSnapshot &) = default;
};

Q_DECLARE_METATYPE(PermissionSnapshot)
