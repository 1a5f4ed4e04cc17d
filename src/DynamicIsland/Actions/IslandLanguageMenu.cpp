/*
 * Builds the language chip's menu as a flat list: a heading and a separator, then either a single
 * hint or the languages, another separator and the automatic entry. Nothing is kept between calls.
 */
#include "DynamicIsland/Actions/IslandLanguageMenu.h"

#include "DynamicIsland/IslandText.h"
#include "DynamicIsland/LanguageDisplayName.h"

using namespace Qt::StringLiterals;

namespace IslandLanguageMenu
{
QString title(const QString &code)
{
    // Named as the rest of the desktop names it, whatever language the application speaks.
    return languageDisplayName(code, QLocale::system());
}

QList<Entry> entries(const QStringList &languages, const std::optional<QString> &current)
{
    QList<Entry> list{
        {Entry::Kind::heading, islandText(QT_TRANSLATE_NOOP("IslandStore", "Polish in language")), {}, false},
        {Entry::Kind::separator, {}, {}, false}};
    if (languages.isEmpty()) {
        list.append({Entry::Kind::hint,
                     islandText(QT_TRANSLATE_NOOP("IslandStore",
                                                  "No languages set — open Settings → Voice → Languages I speak")),
                     {},
                     false});
        return list;
    }
    // An unset current equals no code, so the automatic entry alone is checked then. With
    // languages "en" and "de" and a current of "fr", no entry is checked.
    for (const QString &code : languages)
        list.append({Entry::Kind::language, title(code), code, current == code});
    list.append({Entry::Kind::separator, {}, {}, false});
    list.append({Entry::Kind::automatic,
                 islandText(QT_TRANSLATE_NOOP("IslandStore", "Auto-detect (reset)")),
                 {},
                 !current.has_value()});
    return list;
}
}
