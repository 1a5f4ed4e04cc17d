// Tab pressed round a window's focus chain once, from wherever the keyboard is: the items it
// reaches in turn, and those whose look did not change when they took the keyboard, where the
// user cannot see where the next key goes.
#pragma once

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

namespace FocusRound
{
struct Round {
    QList<const QQuickItem *> visited;
    QStringList unmarked;
};

[[nodiscard]] inline QString nameOf(const QQuickItem *item)
{
    return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName();
}

// Stops where the chain comes back to an item it reached, or after `limit` keys.
[[nodiscard]] inline Round tabRound(QQuickWindow &window, int limit = 120)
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
