/*
 * Supplies a fixed list of ids to feature and turns an id into a readable name, first through a
 * table and then from the id's own last piece.
 */
#include "Autocomplete/Settings/AutocompleteFeaturedApps.h"

#include <QHash>

using namespace Qt::StringLiterals;

// Listing an id here does not block it: the settings service skips entries that the block list
// does not cover.
const QStringList &AutocompleteFeaturedApps::featuredBlockedIDs()
{
    static const QStringList ids{u"1password"_s, u"com.bitwarden.desktop"_s, u"org.gnome.Terminal"_s,
                                 u"org.kde.konsole"_s, u"code"_s};
    return ids;
}

QString AutocompleteFeaturedApps::knownDisplayName(const QString &applicationID)
{
    // The lookup does not consult the table of equivalents, so an application known by several ids
    // needs an entry for each.
    static const QHash<QString, QString> names{
        {u"com.1password.1password"_s, u"1Password"_s},
        {u"com.agilebits.onepassword7"_s, u"1Password 7"_s},
        {u"com.bitwarden.desktop"_s, u"Bitwarden"_s},
        {u"com.apple.Terminal"_s, u"Apple Terminal"_s},
        {u"com.googlecode.iterm2"_s, u"iTerm2"_s},
        {u"com.microsoft.VSCode"_s, u"Visual Studio Code"_s},
        {u"com.todesktop.230313mzl4w4u92"_s, u"Cursor"_s},
        {u"com.apple.dt.Xcode"_s, u"Xcode"_s},
        {u"com.warp.Warp"_s, u"Warp"_s},
        // The same applications, and their neighbours, by their desktop ids.
        {u"1password"_s, u"1Password"_s},
        {u"bitwarden"_s, u"Bitwarden"_s},
        {u"org.gnome.Terminal"_s, u"GNOME Terminal"_s},
        {u"gnome-terminal"_s, u"GNOME Terminal"_s},
        {u"org.kde.konsole"_s, u"Konsole"_s},
        {u"code"_s, u"Visual Studio Code"_s},
        {u"com.visualstudio.code"_s, u"Visual Studio Code"_s},
        {u"cursor"_s, u"Cursor"_s},
        {u"warp-terminal"_s, u"Warp"_s},
    };
    if (const auto it = names.constFind(applicationID); it != names.cend())
        return *it;
    // Skipping empty parts makes "org.example.Notes." give "Notes"; an id of dots alone, or an
    // empty one, has no pieces and is returned as it is.
    const QStringList pieces = applicationID.split(u'.', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? applicationID : pieces.last();
}
