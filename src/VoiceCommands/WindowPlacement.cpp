#include "VoiceCommands/WindowPlacement.h"

#include "Platform/Windows/WindowControl.h"

#include <cmath>

namespace
{
constexpr double centredWidthShare = 0.72;
constexpr double centredMaxWidth = 1080;
constexpr double centredHeightShare = 0.78;
constexpr double centredMaxHeight = 760;
}

QRectF WindowPlacement::visibleFrame(const std::optional<QRect> &window, const QList<ScreenArea> &screens)
{
    if (window) {
        for (const ScreenArea &screen : screens) {
            if (screen.frame.intersects(*window))
                return QRectF(screen.available);
        }
    }
    if (!screens.isEmpty())
        return QRectF(screens.first().available);
    return QRectF(0, 0, 1440, 900);
}

std::optional<QRectF> WindowPlacement::frame(WindowAction action, const QRectF &visible)
{
    switch (action) {
    case WindowAction::leftHalf:
        return QRectF(visible.left(), visible.top(), std::floor(visible.width() * 0.5), visible.height());
    case WindowAction::rightHalf:
        return QRectF(visible.center().x(), visible.top(), std::ceil(visible.width() * 0.5), visible.height());
    case WindowAction::maximize:
        return visible;
    case WindowAction::center: {
        const double width = std::min(visible.width() * centredWidthShare, centredMaxWidth);
        const double height = std::min(visible.height() * centredHeightShare, centredMaxHeight);
        return QRectF(visible.center().x() - 0.5 * width, visible.center().y() - 0.5 * height, width, height);
    }
    default:
        return std::nullopt;
    }
}
