#include "Autocomplete/UI/DropdownPlacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace
{
// Half-open, as a point on the right or bottom edge belongs to the next screen.
bool holds(const QRectF &rect, const QPointF &point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top()
        && point.y() < rect.bottom();
}

// The right limit first, then the left one: on a screen too narrow for both, the left wins.
qreal clampedX(qreal x, qreal width, const QRectF &available, qreal margin)
{
    if (x + width > available.right() - margin)
        x = available.right() - width - margin;
    if (x < available.left() + margin)
        x = available.left() + margin;
    return x;
}

// Below the anchor when it fits; else above it; then never over the top of the usable area.
QPointF belowOrFlipped(const PlacementScreens &screens, const QRectF &anchor, qreal x, const QSizeF &size,
                       qreal margin)
{
    const auto screen = screens.containing(anchor.center());
    if (!screen)
        return {anchor.left(), anchor.bottom() - size.height()};
    const QRectF &available = screen->available;
    const qreal left = clampedX(x, size.width(), available, margin);
    qreal top = anchor.bottom() + margin;
    if (top + size.height() > available.bottom() - margin)
        top = anchor.top() - margin - size.height();
    if (top < available.top() + margin)
        top = available.top() + margin;
    return {left, top};
}
}

PlacementScreens PlacementScreens::current()
{
    PlacementScreens result;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        result.screens.append({screen->geometry(), screen->availableGeometry()});
        if (screen == QGuiApplication::primaryScreen())
            result.primary = int(result.screens.size() - 1);
    }
    return result;
}

std::optional<PlacementScreen> PlacementScreens::containing(const QPointF &point) const
{
    for (const PlacementScreen &screen : screens) {
        if (holds(screen.geometry, point))
            return screen;
    }
    if (primary >= 0 && primary < screens.size())
        return screens.at(primary);
    if (!screens.isEmpty())
        return screens.first();
    return std::nullopt;
}

QPointF DropdownPlacement::origin(const PlacementScreens &screens, const QPointF &pointer,
                                  const DropdownAnchor &anchor, const QSizeF &size)
{
    switch (anchor.kind) {
    case DropdownAnchor::Kind::belowCaret:
        return caretOrigin(screens, anchor.rect, size);
    case DropdownAnchor::Kind::belowFieldBottom:
        return fieldOrigin(screens, anchor.rect, size);
    case DropdownAnchor::Kind::aboveWindowTop:
        return windowTopOrigin(screens, anchor.rect, size);
    case DropdownAnchor::Kind::bottomBanner:
        return bannerOrigin(screens, pointer, size);
    }
    return {};
}

QPointF DropdownPlacement::caretOrigin(const PlacementScreens &screens, const QRectF &caret, const QSizeF &size)
{
    return belowOrFlipped(screens, caret, caret.left(), size, 8);
}

QPointF DropdownPlacement::fieldOrigin(const PlacementScreens &screens, const QRectF &field, const QSizeF &size)
{
    return belowOrFlipped(screens, field, field.center().x() - size.width() / 2, size, 12);
}

QPointF DropdownPlacement::windowTopOrigin(const PlacementScreens &screens, const QRectF &window, const QSizeF &size)
{
    const qreal centred = window.center().x() - size.width() / 2;
    const auto screen = screens.containing(window.center());
    if (!screen)
        return {centred, window.top() + 8};
    const QRectF &available = screen->available;
    const qreal margin = 12;
    qreal top = window.top() + 40;
    if (top + size.height() > available.bottom() - margin)
        top = available.bottom() - margin - size.height();
    if (top < available.top() + margin)
        top = available.top() + margin;
    return {clampedX(centred, size.width(), available, margin), top};
}

QPointF DropdownPlacement::bannerOrigin(const PlacementScreens &screens, const QPointF &pointer, const QSizeF &size)
{
    const auto screen = screens.containing(pointer);
    if (!screen)
        return {0, 0};
    return {screen->available.center().x() - size.width() / 2, screen->available.top() + 16};
}
