// How a permission and its row are drawn and named on the companion window's screens: the dot's
// tone, which element stands at the row's end, the short name in "Still need: …" and the row as
// the views read it.
#pragma once

#include "Health/PermissionRowState.h"

#include <QString>
#include <QVariantMap>

namespace PermissionPresentation
{
// "muted" (not live, not determined, unknown), "denied" or "granted".
[[nodiscard]] QString dotTone(const PermissionRowState &row);
// "checking" while the status is not from a read of this launch, else "button" or "granted".
[[nodiscard]] QString actionElement(const PermissionRowState &row);
// "mic", "speech", "accessibility", "input monitoring", in the interface language.
[[nodiscard]] QString shortName(Permission permission);
// permission (int), title, subtitle, dotTone, actionElement, actionLabel.
[[nodiscard]] QVariantMap toVariant(const PermissionRowState &row);
}
