// Whether a window's controls can all be reached: every visible, enabled control that takes the
// pointer or the keyboard lies inside the window; one inside a scrolling area counts as inside when
// that area does, since scrolling brings it into view.
#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace CompanionFit
{
[[nodiscard]] inline bool shown(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->isVisible() || up->opacity() <= 0.01)
            return false;
    }
    return item->isEnabled() && item->width() > 0 && item->height() > 0;
}

[[nodiscard]] inline bool takesInput(const QQuickItem *item)
{
    return item->acceptedMouseButtons() != Qt::NoButton || item->activeFocusOnTab();
}

// The nearest scrolling area above `item`, or null.
[[nodiscard]] inline QQuickItem *scroller(QQuickItem *item)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable"))
            return up;
    }
    return nullptr;
}

[[nodiscard]] inline QString describe(const QQuickItem *item, const QRectF &rect)
{
    const QString name = item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                                      : item->objectName();
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(name)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// The controls under `root` that lie (partly) outside `window`, described.
inline void collectOutside(QQuickItem *root, const QRectF &window, QStringList &outside)
{
    for (QQuickItem *child : root->childItems()) {
        if (!shown(child))
            continue;
        if (takesInput(child)) {
            QQuickItem *area = scroller(child);
            QQuickItem *measured = area ? area : child;
            const QRectF rect = measured->mapRectToScene(QRectF(0, 0, measured->width(), measured->height()));
            if (!window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect)) {
                // Its parts are out with it.
                outside << describe(child, rect);
                continue;
            }
        }
        collectOutside(child, window, outside);
    }
}

[[nodiscard]] inline QStringList controlsOutside(QQuickWindow &window)
{
    QStringList outside;
    collectOutside(window.contentItem(), QRectF(0, 0, window.width(), window.height()), outside);
    outside.removeDuplicates();
    return outside;
}
}
