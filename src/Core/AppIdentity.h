// Who this application is: the identifier that notification names, keychain items and
// D-Bus names derive from.
#pragma once

#include <QString>

namespace AppIdentity
{
inline constexpr char bundleIdentifier[] = "app.nolvar.Nolvar";
inline constexpr char displayName[] = "Nolvar";
// Every console line starts with this.
inline constexpr char consolePrefix[] = "[Nolvar] ";

// "app.nolvar.Nolvar." + name, for notifications and queue labels.
[[nodiscard]] inline QString qualified(const QString &name)
{
    return QString::fromLatin1(bundleIdentifier) + u'.' + name;
}
}
