/*
 * Turns a permission row into the strings and the map the views draw from. toVariant() joins the
 * row's own texts with the results of dotTone() and actionElement(), and
 * PermissionGateModel::rows() appends one such map per row. Both helpers test isLive before
 * anything else, so a remembered status shows as neither granted nor denied.
 */
#include "Companion/Shared/PermissionPresentation.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace PermissionPresentation
{
QString dotTone(const PermissionRowState &row)
{
    if (!row.isLive)
        return u"muted"_s;
    switch (row.status) {
    case PermissionStatus::Granted:
        return u"granted"_s;
    case PermissionStatus::Denied:
        return u"denied"_s;
    case PermissionStatus::NotDetermined:
    case PermissionStatus::Unknown:
        break;
    }
    return u"muted"_s;
}

QString actionElement(const PermissionRowState &row)
{
    // A status remembered from an earlier launch offers no button: it may no longer hold.
    if (!row.isLive)
        return u"checking"_s;
    return row.actionKind() == PermissionActionKind::None ? u"granted"_s : u"button"_s;
}

// These names go into the middle of a list such as "Still need: mic", hence the lower case.
QString shortName(Permission permission)
{
    switch (permission) {
    case Permission::Microphone:
        return QCoreApplication::translate("PermissionPresentation", "mic");
    case Permission::SpeechRecognition:
        return QCoreApplication::translate("PermissionPresentation", "speech");
    case Permission::Accessibility:
        return QCoreApplication::translate("PermissionPresentation", "accessibility");
    case Permission::InputMonitoring:
        return QCoreApplication::translate("PermissionPresentation", "keyboard access");
    }
    return {};
}

QVariantMap toVariant(const PermissionRowState &row)
{
    // The permission travels as an int that a view can hand back to
    // PermissionGateModel::request(). A remembered Granted row comes out as "muted" with
    // "checking"; once read live, its dot is "granted".
    return {{u"permission"_s, static_cast<int>(row.permission)},
            {u"title"_s, row.title},
            {u"subtitle"_s, row.subtitle},
            {u"dotTone"_s, dotTone(row)},
            {u"actionElement"_s, actionElement(row)},
            {u"actionLabel"_s, row.actionLabel()}};
}
}
