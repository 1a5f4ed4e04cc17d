/*
 * Picks a badge in two stages: a lookup in a fixed table, then, when no key matches, a letter
 * taken from the identifier on the theme's purple and cyan.
 */
#include "DynamicIsland/IslandAppBadge.h"

#include "DesignSystem/Theme.h"
#include "Platform/Workspace/ApplicationEquivalents.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace
{
QList<QColor> colours(std::initializer_list<const char *> hex)
{
    QList<QColor> list;
    for (const char *value : hex)
        list.append(QColor::fromString(QLatin1StringView(value)));
    return list;
}

const QHash<QString, IslandAppBadge> &knownBadges()
{
    // Built at the first call and handed out by reference from then on, so the colour strings are
    // parsed once.
    static const QHash<QString, IslandAppBadge> badges{
        {u"com.apple.mail"_s, {u"✉"_s, colours({"#4A90E2", "#5E6CE7"})}},
        {u"com.tinyspeck.slackmacgap"_s, {u"#"_s, colours({"#36C5F0", "#ECB22E", "#2EB67D", "#E01E5A"})}},
        {u"com.todesktop.230313mzl4w4u92"_s, {u"⌥"_s, colours({"#0A0A0A", "#1A1A1A"})}},
        {u"com.microsoft.VSCode"_s, {u"<>"_s, colours({"#1A7ACC", "#1A5A9E"})}},
        {u"com.apple.dt.Xcode"_s, {u"X"_s, colours({"#1575F9", "#0D52B5"})}},
        {u"ru.keepcoder.Telegram"_s, {u"✈"_s, colours({"#37A8E0", "#1B7FBF"})}},
        {u"org.telegram.desktop"_s, {u"✈"_s, colours({"#37A8E0", "#1B7FBF"})}},
        {u"com.apple.iWork.Pages"_s, {u"P"_s, colours({"#FFA5BF", "#FF6347"})}},
        {u"notion.id"_s, {u"N"_s, colours({"#0A0A0A", "#2A2A2A"})}},
        {u"com.anthropic.claudefordesktop"_s, {u"C"_s, colours({"#D97757", "#A84A30"})}},
        {u"com.apple.Safari"_s, {u"S"_s, colours({"#4A9FE5", "#1B6FB6"})}},
        {u"com.google.Chrome"_s, {u"C"_s, colours({"#4285F4", "#34A853", "#FBBC05", "#EA4335"})}},
    };
    return badges;
}
}

IslandAppBadge IslandAppBadge::forBundleID(const QString &bundleID)
{
    const QHash<QString, IslandAppBadge> &badges = knownBadges();
    // The first key found in the table decides, so the order in which lookupKeys() gives them
    // matters when several would match.
    for (const QString &key : ApplicationEquivalents::lookupKeys(bundleID)) {
        if (const auto known = badges.constFind(key); known != badges.cend())
            return *known;
    }
    // Empty pieces are skipped, so the last one has at least one character: "org.example.notes."
    // gives "N". An empty identifier, or one made of dots alone, has no pieces and gets "?".
    const QStringList pieces = bundleID.split(u'.', Qt::SkipEmptyParts);
    const QString letter = pieces.isEmpty() ? u"?"_s : pieces.last().left(1).toUpper();
    return {letter, {Theme::purple(), Theme::cyan()}};
}
