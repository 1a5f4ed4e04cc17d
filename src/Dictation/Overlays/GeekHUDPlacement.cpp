/*
 * Works out the display's size and position from plain values, holding no state. The two settings
 * give a layout, the layout gives a width and height, and the stored text is parsed and tested
 * against the free screen areas. The default corner depends on the panel's size, so the size has
 * to be known before a position is computed or restored.
 */
#include "Dictation/Overlays/GeekHUDPlacement.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace GeekHUDPlacement
{
Layout layout(bool devMode, bool compact)
{
    if (compact)
        return Layout::compact;
    return devMode ? Layout::developer : Layout::user;
}

int width(Layout layout)
{
    switch (layout) {
    case Layout::compact:
        return 280;
    case Layout::developer:
        return 400;
    case Layout::user:
        break;
    }
    return 360;
}

int fallbackHeight(Layout layout)
{
    switch (layout) {
    case Layout::compact:
        return 150;
    case Layout::developer:
        return 560;
    case Layout::user:
        break;
    }
    return 220;
}

int minimumHeight(Layout layout)
{
    switch (layout) {
    case Layout::compact:
        return 120;
    case Layout::developer:
        return 560;
    case Layout::user:
        break;
    }
    return 190;
}

QPoint defaultTopLeft(const std::optional<QRect> &screen, QSize size)
{
    if (!screen)
        return {60, 60};
    // On a 1920 × 1080 screen at the origin, a 360 × 220 panel lands at (1536, 800). Adding the
    // screen's own x and y keeps this right on a screen that does not start at zero.
    return {screen->x() + screen->width() - size.width() - 24, screen->y() + screen->height() - 60 - size.height()};
}

QString formatPosition(QPoint topLeft)
{
    return u"{%1, %2}"_s.arg(topLeft.x()).arg(topLeft.y());
}

std::optional<QPoint> parsePosition(const QString &text)
{
    static const QRegularExpression form(uR"(^\{\s*(-?\d+(?:\.\d+)?)\s*,\s*(-?\d+(?:\.\d+)?)\s*\}$)"_s);
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // Decimals are accepted and rounded, halves away from zero: "{10.5, -3.5}" gives (11, -4).
    return QPoint(int(std::lround(match.captured(1).toDouble())), int(std::lround(match.captured(2).toDouble())));
}

Restored restore(const QString &stored, QPoint defaultTopLeft, QSize size, const QList<QRect> &availableAreas)
{
    const std::optional<QPoint> point = parsePosition(stored);
    if (!point || point->isNull())
        return {defaultTopLeft, false};
    const QRect panel(*point, size);
    for (const QRect &area : availableAreas) {
        const QRect overlap = panel.intersected(area);
        // The overlap is tested per area and never summed, so a panel showing 50 px on each of two
        // screens counts as lost.
        if (overlap.width() >= 80 && overlap.height() >= 40)
            return {*point, false};
    }
    return {defaultTopLeft, true};
}

int height(std::optional<double> measured, Layout layout, const std::optional<QRect> &available)
{
    double value = fallbackHeight(layout);
    if (measured && std::isfinite(*measured) && *measured > 0)
        value = *measured;
    int result = std::max({smallestHeight, minimumHeight(layout), int(std::ceil(value))});
    // The screen's limit is applied last and beats the layout's minimum: a user layout measured at
    // 150.2 rounds up to 151, is raised to 190, then drops to 160 on a 200 px high area.
    if (available)
        result = std::min(result, std::max(available->height() - 48, 160));
    return result;
}

QRect keepingTopRight(const QRect &current, QSize size)
{
    return {current.x() + current.width() - size.width(), current.y(), size.width(), size.height()};
}
}
