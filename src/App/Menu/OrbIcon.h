// The tray icon's picture: the orb with a voice mark, in the palette, coloured by the dictation
// phase and drawn from a vector picture at whatever size the panel asks for.
#pragma once

#include "App/Menu/MenuBarMenu.h"

#include <QColor>
#include <QIcon>

namespace OrbIcon
{
// The orb's fill from its top-left to its bottom-right (a gradient, at `opacity`), and the mark
// drawn over it.
struct Colours {
    QColor start;
    QColor end;
    double opacity = 1.0;
    QColor mark;
};
[[nodiscard]] Colours coloursFor(MenuBarMenu::IconState state);
[[nodiscard]] QIcon forState(MenuBarMenu::IconState state);
}
