// Where the heads-up display sits and how big it is, without a window: the size of each layout,
// the default corner, the remembered top-left corner and whether it is still on a screen, and the
// frame a new content height gives while the top-right corner stays put.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace GeekHUDPlacement
{
enum class Layout { compact, user, developer };

// Compact wins over the developer layout.
[[nodiscard]] Layout layout(bool devMode, bool compact);
[[nodiscard]] int width(Layout layout);
// The height before anything is measured, and when nothing can be.
[[nodiscard]] int fallbackHeight(Layout layout);
[[nodiscard]] int minimumHeight(Layout layout);
inline constexpr int smallestHeight = 64;

// 24 px from the right edge and 60 px above the bottom of `screen`; (60, 60) without one.
[[nodiscard]] QPoint defaultTopLeft(const std::optional<QRect> &screen, QSize size);

// "{x, y}", the form the position is stored in.
[[nodiscard]] QString formatPosition(QPoint topLeft);
// None for text that is not that form.
[[nodiscard]] std::optional<QPoint> parsePosition(const QString &text);

struct Restored {
    QPoint topLeft;
    // The stored position lies off every screen: forget it.
    bool forgetStored = false;
};
// The stored position when at least 80 × 40 px of the panel lands on one of the screens' free
// areas; otherwise the default. An unreadable or "{0, 0}" position is kept but not used.
[[nodiscard]] Restored restore(const QString &stored, QPoint defaultTopLeft, QSize size,
                               const QList<QRect> &availableAreas);

// The height for a measured content height: at least the layout's minimum (and 64), the fallback
// when nothing was measured, and no taller than the screen's free height less 48 (at least 160).
[[nodiscard]] int height(std::optional<double> measured, Layout layout, const std::optional<QRect> &available);
// `current` resized to `size` with its top-right corner where it was.
[[nodiscard]] QRect keepingTopRight(const QRect &current, QSize size);
}
