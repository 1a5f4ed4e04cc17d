#include "DynamicIsland/Actions/IslandLanguageMenu.h"

#include "DynamicIsland/IslandText.h"
#include "DynamicIsland/LanguageDisplayName.h"
#include "Localization/LocalizationController.h"

#include <QCursor>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace IslandLanguageMenu
{
QString title(const QString &code)
{
    return languageDisplayName(code, LocalizationController::stringLocale());
}

QList<Entry> entries(const QStringList &languages, const std::optional<QString> &current)
{
    QList<Entry> list{{Entry::Kind::heading, islandText("Polish in language"), {}, false},
                      {Entry::Kind::separator, {}, {}, false}};
    if (languages.isEmpty()) {
        list.append(
            {Entry::Kind::hint, islandText("No languages set — open Settings → Voice → Languages I speak"), {}, false});
        return list;
    }
    for (const QString &code : languages)
        list.append({Entry::Kind::language, title(code), code, current == code});
    list.append({Entry::Kind::separator, {}, {}, false});
    list.append({Entry::Kind::automatic, islandText("Auto-detect (reset)"), {}, !current.has_value()});
    return list;
}

std::optional<Pick> present(const QList<Entry> &entries)
{
    QMenu menu;
    menu.setTitle(islandText("Polish language"));
    std::optional<Pick> picked;
    for (const Entry &entry : entries) {
        switch (entry.kind) {
        case Entry::Kind::separator:
            menu.addSeparator();
            break;
        case Entry::Kind::heading:
        case Entry::Kind::hint:
            menu.addAction(entry.title)->setEnabled(false);
            break;
        case Entry::Kind::language:
        case Entry::Kind::automatic: {
            QAction *action = menu.addAction(entry.title);
            action->setCheckable(true);
            action->setChecked(entry.checked);
            const Pick pick = entry.kind == Entry::Kind::language ? Pick(entry.code) : Pick();
            QObject::connect(action, &QAction::triggered, &menu, [&picked, pick] { picked = pick; });
            break;
        }
        }
    }
    menu.exec(QCursor::pos());
    return picked;
}
}
