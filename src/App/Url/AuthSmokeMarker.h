// The smoke test's proof that a sign-in callback reached the application: a launch argument
// names a marker file in the private runtime folder, written once a callback URL arrives.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace AuthSmokeMarker
{
inline constexpr char argumentPrefix[] = "--nolvar-auth-smoke-marker-name=";
inline constexpr char content[] = "callback-opened\n";

// A plain file name: "nolvar-auth-smoke-marker." then letters, digits, dots and dashes, shorter
// than 100 bytes, never "..".
[[nodiscard]] bool isAcceptedName(const QString &name);
// The first argument with the prefix decides; a rejected name gives no marker (later ones are
// not tried). `folder` is where the marker lives.
[[nodiscard]] std::optional<QString> markerPathFromArguments(const QStringList &arguments, const QString &folder);
// Replaces the marker's content; a failure is ignored, the marker is only a test aid.
void write(const QString &path);
}
