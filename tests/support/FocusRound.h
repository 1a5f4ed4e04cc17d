// Tab pressed round a window's focus chain once, from wherever the keyboard is: the items it
// reaches in turn, those whose look did not change when they took the keyboard, where the user
// cannot see where the next key goes, and those left out of sight (outside the window or
// scrolled away in a scroll view) while they held it.
#pragma once

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <functional>

namespace FocusRound
{
struct Round {
    QList<const QQuickItem *> visited;
    QStringList unmarked;
    QStringList unseen;
};

[[nodiscard]] inline QString nameOf(const QQuickItem *item)
{
    return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName();
}

// Whether `item` lies inside the window and inside every scroll view around it; one taller than
// the view need only show its top.
[[nodiscard]] inline bool inSight(const QQuickItem *item, const QQuickWindow &window)
{
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const auto within = [&rect](const QRectF &area) {
        const bool across = rect.left() >= area.left() - 1 && rect.right() <= area.right() + 1;
        const bool down = rect.height() > area.height()
            ? rect.top() >= area.top() - 1 && rect.top() < area.bottom()
            : rect.top() >= area.top() - 1 && rect.bottom() <= area.bottom() + 1;
        return across && down;
    };
    if (!within(QRectF(0, 0, window.width(), window.height())))
        return false;
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable") && !within(up->mapRectToScene(QRectF(0, 0, up->width(), up->height()))))
            return false;
    }
    return true;
}

// Stops where the chain comes back to an item it reached, or after `limit` keys; `reached` is
// told of each item as it takes the keyboard.
[[nodiscard]] inline Round tabRound(QQuickWindow &window, int limit = 120,
                                    const std::function<void(const QQuickItem *)> &reached = {})
{
    Round round;
    QImage before = window.grabWindow();
    for (int step = 0; step < limit; ++step) {
        QTest::keyClick(&window, Qt::Key_Tab);
        QTest::qWait(20);
        const QQuickItem *focused = window.activeFocusItem();
        if (!focused || round.visited.contains(focused))
            break;
        round.visited << focused;
        if (reached)
            reached(focused);
        if (!inSight(focused, window))
            round.unseen << nameOf(focused);
        const QImage after = window.grabWindow();
        const qreal ratio = after.devicePixelRatio();
        // The ring is drawn just outside the control's shape.
        const QRectF area = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()))
                                .adjusted(-4, -4, 4, 4)
                                .intersected(QRectF(0, 0, window.width(), window.height()));
        const QRect pixels(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
        if (after.copy(pixels) == before.copy(pixels))
            round.unmarked << nameOf(focused);
        before = after;
    }
    return round;
}
}
