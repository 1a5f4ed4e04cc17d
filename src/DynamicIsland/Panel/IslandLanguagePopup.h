// The island's language menu on screen: the design system's dark menu in a small window of its
// own at the pointer, above every other window, holding the keyboard and the pointer until it
// closes, so that a key or a click meant for it never reaches the application behind.
#pragma once

#include "DynamicIsland/Actions/IslandLanguageMenu.h"

namespace IslandLanguagePopup
{
// Shows `entries` at the pointer until the menu closes; none when it closed without a pick.
[[nodiscard]] std::optional<IslandLanguageMenu::Pick> present(const QList<IslandLanguageMenu::Entry> &entries);
}
