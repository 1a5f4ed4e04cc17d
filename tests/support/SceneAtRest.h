// Waits until a window's scene has come to rest: no animation, transition or one-shot timer
// running, no loader still loading, and every item where it was a few samples ago. Pages ease in
// and lay out again as their parts load; texts are measured where they come to rest, not
// mid-way, and a quiet page is measured at once rather than after the longest easing.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace SceneAtRest
{
[[nodiscard]] inline bool isEndless(const QObject *object)
{
    return object->inherits("QQuickAbstractAnimation") && object->property("loops").toInt() == -1;
}

// Whether `object` still changes the scene by itself. An endless animation (a glow that swings,
// a spinner) and a repeating timer never stop and are not waited for.
[[nodiscard]] inline bool isBusy(const QObject *object)
{
    if (object->inherits("QQuickAbstractAnimation"))
        return object->property("running").toBool() && !isEndless(object);
    if (object->inherits("QQmlTimer"))
        return object->property("running").toBool() && !object->property("repeat").toBool();
    if (object->inherits("QQuickLoader"))
        return object->property("status").toInt() == 2; // Loader.Loading
    return false;
}

// Where every item of the scene is, and whether anything in it is still busy. Items made by
// views and repeaters are reached through the visual tree, their animations and timers through
// the objects each item owns.
inline void read(QObject *object, QSet<const QObject *> &seen, QList<qreal> &places, bool &busy)
{
    if (seen.contains(object))
        return;
    seen.insert(object);
    busy = busy || isBusy(object);
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        // An item an endless animation of its own moves is never still; what it holds is.
        const QObjectList owned = item->children();
        if (std::none_of(owned.begin(), owned.end(), isEndless))
            places << item->x() << item->y() << item->width() << item->height();
        places << (item->isVisible() ? 1 : 0);
        if (item->inherits("QQuickFlickable"))
            places << item->property("contentX").toReal() << item->property("contentY").toReal();
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children)
            read(child, seen, places, busy);
    }
    const QObjectList owned = object->children();
    for (QObject *child : owned)
        read(child, seen, places, busy);
}

// At most `timeoutMs`: a scene that never rests is measured where it is then. Answers whether it
// came to rest.
inline bool wait(QQuickWindow &window, int timeoutMs = 600)
{
    constexpr int sampleMs = 20;
    constexpr int quietSamples = 3;
    QList<qreal> last;
    int quiet = 0;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        QTest::qWait(sampleMs);
        QSet<const QObject *> seen;
        QList<qreal> places;
        bool busy = false;
        read(window.contentItem(), seen, places, busy);
        quiet = !busy && places == last ? quiet + 1 : 0;
        if (quiet >= quietSamples)
            return true;
        last = places;
    }
    return false;
}
}
