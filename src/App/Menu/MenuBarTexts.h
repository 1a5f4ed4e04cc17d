// The tray menu's texts in the interface language, and the symbols that go with them.
#pragma once

#include "App/Update/AppUpdateStatus.h"

#include <QCoreApplication>
#include <QIcon>
#include <QString>

class HotkeyPreferenceService;

namespace MenuBarTexts
{
[[nodiscard]] inline QString tr(const char *text)
{
    return QCoreApplication::translate("MenuBarMenu", text);
}
// The current hotkey's name as the interface language of the moment writes it.
[[nodiscard]] QString hotkeyName(const HotkeyPreferenceService &preference);
// The symbol of the updater line: update found, trouble, checking, development build, or fine.
[[nodiscard]] QIcon updaterIcon(const AppUpdateStatus &status);
}
