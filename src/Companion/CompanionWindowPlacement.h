// Where the companion window opens and how small it may get: the size and place it had when it
// last closed, while that still lies on a screen, else its default size brought inside the
// primary screen's free area (what panels and docks leave) and centred there.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWindow;
class SettingsStore;

namespace CompanionWindowPlacement
{
inline constexpr QSize defaultSize{1340, 780};
// The smallest size at which every page and sheet keeps all its controls inside the window.
inline constexpr QSize minimumSize{960, 560};

// The window's geometry (without the frame the window manager adds) for the screens' free areas
// `screens`, the first being the primary; `kept` is the geometry it had when it last closed, or
// an empty rectangle.
[[nodiscard]] QRect place(const QRect &kept, const QList<QRect> &screens);

// Sets the window's minimum size and its geometry from the screens and what `settings` kept.
void restore(QWindow &window, const SettingsStore *settings);
// Keeps the window's geometry for the next time it opens.
void keep(const QWindow &window, SettingsStore *settings);
}
