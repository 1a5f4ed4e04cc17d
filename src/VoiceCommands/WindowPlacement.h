// Where the window actions put a window inside a screen's usable area.
#pragma once

#include "VoiceCommands/VoiceCommandActions.h"

#include <QList>
#include <QRectF>

#include <optional>

struct ScreenArea;

namespace WindowPlacement
{
// The screen area to place a window in: the usable part of the first screen its rectangle meets,
// else of the primary screen, else a 1440 × 900 area at the origin.
[[nodiscard]] QRectF visibleFrame(const std::optional<QRect> &window, const QList<ScreenArea> &screens);
// The window's new outer rectangle for the halves, maximise and centre; none for other actions.
// Fractions are kept: the right half may start half a pixel in.
[[nodiscard]] std::optional<QRectF> frame(WindowAction action, const QRectF &visible);
}
