// Whether a window's controls can all be reached: every visible, enabled control that takes the
// pointer or the keyboard lies inside the window; one inside a scrolling area counts as inside when
// that area does, since scrolling brings it into view, and so does an area inside another. And
// whether a control's face is free of other items' text, and whether the text fields are the
// design system's.
#pragma once

#include "support/ScrollReach.h"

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

// The scrolling area whose place in the window decides whether `item` can be reached: the nearest
// one above it, or, where that area fits the view of a scrolling area around it and lies within
// what that one scrolls over, the outer one, since scrolling it brings the inner area into view.
[[nodiscard]] inline QQuickItem *scroller(const QQuickItem *item)
{
    QQuickItem *area = ScrollReach::areaAbove(item);
    while (area) {
        QQuickItem *outer = ScrollReach::areaAbove(area);
        const QRectF rect(0, 0, area->width(), area->height());
        if (!outer || area->width() > outer->width() + 0.5 || area->height() > outer->height() + 0.5
            || !ScrollReach::within(outer, area, rect))
            break;
        area = outer;
    }
    return area;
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

// The part of `item` that is drawn: its scene rectangle cut by every clipping item above it.
[[nodiscard]] inline QRectF drawnRect(const QQuickItem *item)
{
    QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip())
            rect &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    return rect;
}

inline void collectTexts(QQuickItem *root, const QQuickItem *control, const QRectF &area, QStringList &over)
{
    for (QQuickItem *child : root->childItems()) {
        if (child == control || !shown(child))
            continue;
        const bool isText = child->inherits("QQuickText") || child->inherits("QQuickTextEdit")
                            || child->inherits("QQuickTextInput");
        const QRectF drawn = drawnRect(child);
        if (isText && drawn.intersects(area))
            over << describe(child, drawn);
        collectTexts(child, control, area, over);
    }
}

// The texts drawn over the shown control named `name` (none when it is not shown): a text of
// another item that covers the control's face makes both unreadable.
[[nodiscard]] inline QStringList textsOver(QQuickWindow &window, const QString &name)
{
    QStringList over;
    const QList<QQuickItem *> controls = window.contentItem()->findChildren<QQuickItem *>(name);
    for (const QQuickItem *control : controls) {
        if (shown(control))
            collectTexts(window.contentItem(), control, drawnRect(control), over);
    }
    return over;
}

inline void collectOwnFields(QQuickItem *root, QStringList &own)
{
    for (QQuickItem *child : root->childItems()) {
        if (!shown(child))
            continue;
        if (child->inherits("QQuickTextField")) {
            const auto *background = child->property("background").value<QQuickItem *>();
            if (background && background->objectName() != QLatin1String("textFieldBackground"))
                own << describe(child, child->mapRectToScene(QRectF(0, 0, child->width(), child->height())));
        }
        collectOwnFields(child, own);
    }
}

// The shown text fields that draw a box of their own instead of the design system's field (a
// field set inside a search row of its own draws none and is left out).
[[nodiscard]] inline QStringList fieldsOfTheirOwn(QQuickWindow &window)
{
    QStringList own;
    collectOwnFields(window.contentItem(), own);
    return own;
}

inline void collectCutBeforeScrolling(const QQuickItem *root, const QString &name, QStringList &cut)
{
    for (const QQuickItem *item : root->childItems()) {
        if (item->objectName() == name && shown(item)) {
            const QRectF whole = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (drawnRect(item).height() < whole.height() - 0.5)
                cut << describe(item, whole);
        }
        collectCutBeforeScrolling(item, name, cut);
    }
}

// The shown items named `name`, texts to be read before anything is scrolled (the names of the
// onboarding's mode cards), that a scrolling area cuts.
[[nodiscard]] inline QStringList cutBeforeScrolling(QQuickWindow &window, const QString &name)
{
    QStringList cut;
    collectCutBeforeScrolling(window.contentItem(), name, cut);
    return cut;
}
}
