// The window's dark look for the few stock widgets the desktop shows for Nolvar outside its window:
// the tray icon's menu and the notice balloon an embedding tray draws when no notification server
// runs. Left alone they take the desktop's light default beside a dark app.
#pragma once

#include <QString>

namespace DesktopWidgetStyle
{
// A style sheet for a menu and its submenus.
[[nodiscard]] QString menu();
// A style sheet for the whole application: the balloon is made inside the toolkit, so only a
// style that reaches every widget reaches it. It holds the menu's rules too.
[[nodiscard]] QString application();
}
