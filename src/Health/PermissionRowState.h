// One row of a permission screen: the permission, its status, its texts and its button.
#pragma once

#include "Platform/Permissions/Permission.h"

#include <QString>

enum class PermissionActionKind { None, RequestAccess, OpenSettings };

struct PermissionRowState {
    Permission permission = Permission::Microphone;
    PermissionStatus status = PermissionStatus::Unknown;
    QString title;
    QString subtitle;
    // The status comes from a read of this launch rather than from the stored snapshot.
    bool isLive = false;

    [[nodiscard]] Permission id() const { return permission; }
    // Accessibility cannot be asked for with a prompt the way the others can.
    [[nodiscard]] PermissionActionKind actionKind() const;
    // "GRANTED", "Allow" or "Open Settings", in the interface language.
    [[nodiscard]] QString actionLabel() const;

    friend bool operator==(const PermissionRowState &, const PermissionRowState &) = default;
};
