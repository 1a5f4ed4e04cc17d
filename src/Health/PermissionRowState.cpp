/*
 * Derives a row's button and its label from the permission and status alone. The label is chosen
 * from actionKind(), so the text follows what the button does.
 */
#include "Health/PermissionRowState.h"

#include <QCoreApplication>

PermissionActionKind PermissionRowState::actionKind() const
{
    if (status == PermissionStatus::Granted)
        return PermissionActionKind::None;
    // Denied and Unknown fall through to OpenSettings, as does Accessibility when it is
    // NotDetermined.
    if (status == PermissionStatus::NotDetermined && permission != Permission::Accessibility)
        return PermissionActionKind::RequestAccess;
    return PermissionActionKind::OpenSettings;
}

QString PermissionRowState::actionLabel() const
{
    switch (actionKind()) {
    case PermissionActionKind::None:
        return QCoreApplication::translate("PermissionWatcher", "GRANTED");
    case PermissionActionKind::RequestAccess:
        return QCoreApplication::translate("PermissionWatcher", "Allow");
    case PermissionActionKind::OpenSettings:
        return QCoreApplication::translate("PermissionWatcher", "Open Settings");
    }
    return {};
}
