// Short application names for application identifiers ("com.tinyspeck.slackmacgap" → "Slack").
#pragma once

#include <QString>

namespace AppBundleNames
{
// The name from the table of known applications (looked up as given, then lower-cased, then
// through the Linux equivalents of the identifier); otherwise the identifier's last non-empty
// dot-separated piece that is not a version number, with its first character upper-cased. Spaces and tabs around the
// identifier do not count. Any thread.
[[nodiscard]] QString shortName(const QString &applicationID);
}
