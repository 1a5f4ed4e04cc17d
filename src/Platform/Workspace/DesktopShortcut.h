// One of the user's own automations the desktop keeps: a custom keyboard shortcut's name and the
// command line it runs.
#pragma once

#include <QString>

struct DesktopShortcut {
    QString name;
    QString command;

    friend bool operator==(const DesktopShortcut &, const DesktopShortcut &) = default;
};
