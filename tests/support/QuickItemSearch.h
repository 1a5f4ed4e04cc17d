// Finds an item of a Qt Quick scene by its object name, through the visual tree (delegates of
// views and repeaters are not always QObject children of anything).
#pragma once

#include <QQuickItem>

[[nodiscard]] inline QQuickItem *findQuickItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findQuickItem(child, name))
            return found;
    }
    return nullptr;
}

// An object by its name anywhere under `root`: sheets and popups are QObject children of the item
// that declares them, not items of the visual tree, so each item's own children are looked at too.
[[nodiscard]] inline QObject *findQuickObject(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (QObject *own = root->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return own;
    for (QQuickItem *child : root->childItems()) {
        if (QObject *found = findQuickObject(child, name))
            return found;
    }
    return nullptr;
}
