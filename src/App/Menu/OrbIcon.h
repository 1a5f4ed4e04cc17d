// The tray icon's picture: the orb coloured by the dictation phase.
#pragma once

#include "App/Menu/MenuBarMenu.h"

#include <QColor>
#include <QIcon>

namespace OrbIcon
{
// The orb's fill at its centre and edge (a gradient), and its halo.
struct Colours {
    QColor centre;
    QColor edge;
    QColor halo;
};
[[nodiscard]] Colours coloursFor(MenuBarMenu::IconState state);
[[nodiscard]] QIcon forState(MenuBarMenu::IconState state);
}
