// The texts a user sees right now: those of a Qt Quick scene's visible text items, and the
// labels of a menu's visible actions and submenus.
#pragma once

#include <QAction>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace ShownTexts
{
// Drawn at all: visible and not faded out, with every item above it. A holder without a size of
// its own still draws its children.
[[nodiscard]] inline bool drawn(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->isVisible() || up->opacity() <= 0.01)
            return false;
    }
    return true;
}

[[nodiscard]] inline bool visibleInScene(const QQuickItem *item)
{
    return drawn(item) && item->width() > 0 && item->height() > 0;
}

[[nodiscard]] inline bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput");
}

inline void collect(const QQuickItem *root, QStringList &texts)
{
    for (const QQuickItem *child : root->childItems()) {
        if (!drawn(child))
            continue;
        if (isText(child) && visibleInScene(child)) {
            const QString text = child->property("text").toString().trimmed();
            if (!text.isEmpty())
                texts << text;
        }
        collect(child, texts);
    }
}

[[nodiscard]] inline QStringList of(const QQuickWindow &window)
{
    QStringList texts;
    collect(window.contentItem(), texts);
    texts.removeDuplicates();
    return texts;
}

inline void collect(const QMenu &menu, QStringList &texts)
{
    for (const QAction *action : menu.actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        // "&" marks the mnemonic and is not drawn.
        QString text = action->text();
        text.remove(QLatin1Char('&'));
        if (!text.trimmed().isEmpty())
            texts << text.trimmed();
        if (const QMenu *submenu = action->menu())
            collect(*submenu, texts);
    }
}

[[nodiscard]] inline QStringList of(const QMenu &menu)
{
    QStringList texts;
    collect(menu, texts);
    texts.removeDuplicates();
    return texts;
}
}
