// Whether the texts of a window are whole: a text elided without a tooltip to read it in full, a
// text wider or taller than an item that clips it or running past the window's side, and two
// texts drawn over each other all lose words the user cannot get back.
#pragma once

#include "support/ScrollReach.h"
#include "support/ShownTexts.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace TextCuts
{
[[nodiscard]] inline QString describe(const QQuickItem *item)
{
    return QStringLiteral("\"%1\"").arg(item->property("text").toString().left(60));
}

// A tooltip on the text itself or on the control it labels gives the whole text back.
[[nodiscard]] inline bool hasTooltip(const QQuickItem *text)
{
    int hops = 0;
    for (const QQuickItem *up = text; up && hops < 4; up = up->parentItem(), ++hops) {
        for (const QObject *child : up->children()) {
            const QString type = QString::fromLatin1(child->metaObject()->className());
            if (type.contains(QLatin1String("ToolTip"), Qt::CaseInsensitive)
                && !child->property("text").toString().isEmpty())
                return true;
        }
        if (up != text && (up->acceptedMouseButtons() != Qt::NoButton || up->activeFocusOnTab()))
            break;
    }
    return false;
}

// The scene rectangle `item` draws `rect` in, cut by the clipping items above it; `toScroller`
// stops at the nearest scrolling area, since what that area and the items around it cut,
// scrolling brings into view.
[[nodiscard]] inline QRectF visiblePart(const QQuickItem *item, const QRectF &rect, bool toScroller = true)
{
    QRectF scene = item->mapRectToScene(rect);
    for (const QQuickItem *up = item; up && !(toScroller && up->inherits("QQuickFlickable")); up = up->parentItem()) {
        if (up->clip())
            scene &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    return scene;
}

// The rectangle a text's glyphs take, in its own coordinates, placed as its alignment places them.
[[nodiscard]] inline QRectF glyphs(const QQuickItem *text)
{
    const qreal width = std::max(text->property("contentWidth").toReal(), 0.0);
    const qreal height = std::max(text->property("contentHeight").toReal(), 0.0);
    const QVariant horizontal = text->property("effectiveHorizontalAlignment");
    const int across = horizontal.isValid() ? horizontal.toInt() : text->property("horizontalAlignment").toInt();
    const int down = text->property("verticalAlignment").toInt();
    qreal x = 0;
    if (across & Qt::AlignRight)
        x = text->width() - width;
    else if (across & Qt::AlignHCenter)
        x = (text->width() - width) / 2;
    qreal y = 0;
    if (down & Qt::AlignBottom)
        y = text->height() - height;
    else if (down & Qt::AlignVCenter)
        y = (text->height() - height) / 2;
    return QRectF(x, y, width, height);
}

inline void collect(const QQuickItem *root, QList<const QQuickItem *> &texts)
{
    for (const QQuickItem *child : root->childItems()) {
        if (!ShownTexts::drawn(child))
            continue;
        if (ShownTexts::isText(child) && ShownTexts::visibleInScene(child)
            && !child->property("text").toString().trimmed().isEmpty())
            texts << child;
        collect(child, texts);
    }
}

[[nodiscard]] inline QList<const QQuickItem *> shownTexts(const QQuickWindow &window)
{
    QList<const QQuickItem *> texts;
    collect(window.contentItem(), texts);
    return texts;
}

// Whether the glyphs of `text` that run past the window's side are only clipped by a row
// that scrolls sideways, itself inside the window: scrolling it brings them into view.
[[nodiscard]] inline bool scrolledPastTheSide(const QQuickItem *text, const QQuickWindow &window)
{
    const QQuickItem *row = ScrollReach::areaAbove(text);
    if (!row || !row->clip())
        return false;
    const QRectF area = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    return area.left() >= -1 && area.right() <= window.width() + 1 && ScrollReach::within(row, text, glyphs(text));
}

// The texts elided with no tooltip, and those a clipping item cuts.
[[nodiscard]] inline QStringList cut(const QQuickWindow &window)
{
    QStringList found;
    for (const QQuickItem *text : shownTexts(window)) {
        if (text->property("truncated").toBool() && !hasTooltip(text)) {
            found << describe(text) + QStringLiteral(" elided without a tooltip");
            continue;
        }
        const QRectF whole = text->mapRectToScene(glyphs(text));
        const QRectF shown = visiblePart(text, glyphs(text));
        // Wholly hidden is not shown at all (a folded section); part hidden is cut.
        if (shown.isEmpty())
            continue;
        // Glyphs past the window's side are lost, unless a row scrolling sideways holds them.
        const bool pastTheSide = (whole.left() < -1 || whole.right() > window.width() + 1)
            && !scrolledPastTheSide(text, window);
        if (pastTheSide)
            found << describe(text) + QStringLiteral(" runs past the window's side");
        else if (shown.width() < whole.width() - 1 || shown.height() < whole.height() - 1)
            found << describe(text)
                    + QStringLiteral(" clipped to %1x%2 of %3x%4")
                          .arg(shown.width())
                          .arg(shown.height())
                          .arg(whole.width())
                          .arg(whole.height());
    }
    return found;
}

[[nodiscard]] inline bool isAbove(const QQuickItem *up, const QQuickItem *item)
{
    for (const QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (at == up)
            return true;
    }
    return false;
}

// The pairs of texts whose glyphs are drawn over each other by more than a sliver.
[[nodiscard]] inline QStringList overlapping(const QQuickWindow &window)
{
    const QList<const QQuickItem *> texts = shownTexts(window);
    QList<QRectF> drawn;
    for (const QQuickItem *text : texts)
        drawn << visiblePart(text, glyphs(text), false);
    QStringList found;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const QRectF both = drawn[i] & drawn[j];
            if (both.width() > 2 && both.height() > 2 && !isAbove(texts[i], texts[j]) && !isAbove(texts[j], texts[i]))
                found << describe(texts[i]) + QStringLiteral(" over ") + describe(texts[j]);
        }
    }
    return found;
}
}
