// Where the desktop portal answers on the session bus: every portal interface lives on one object
// of one service.
#pragma once

#include <QString>

namespace DesktopPortal
{
inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
}
