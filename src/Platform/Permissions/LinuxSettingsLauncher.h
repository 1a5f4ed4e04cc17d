// Which desktop settings program shows where a permission is changed on Linux, or the help page
// when none does.
#pragma once

#include "Platform/Permissions/Permission.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class LinuxSettingsLauncher
{
public:
    // Either a program to start (no shell) or a page to open.
    struct Command {
        QString program;
        QStringList arguments;
        QUrl helpPage;
    };

    using ExecutableFinder = std::function<QString(const QString &name)>;

    // What to launch for `permission` on the desktop named by $XDG_CURRENT_DESKTOP (colon list);
    // `find` answers the full path of an installed program or an empty text. Programs and
    // arguments come from a fixed list: nothing from outside reaches the command line.
    [[nodiscard]] static Command commandFor(Permission permission, const QString &currentDesktop,
                                            const ExecutableFinder &find, const QUrl &helpBase);

    // Launches the command for `permission` in this session.
    static void open(Permission permission);
    // Starts the desktop's sound settings at the input devices; false, with nothing opened, when
    // no sound settings program is installed or it would not start.
    [[nodiscard]] static bool openSoundSettings();
};
