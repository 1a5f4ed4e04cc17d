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
