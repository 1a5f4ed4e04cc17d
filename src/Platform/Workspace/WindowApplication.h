// Which application an X11 window belongs to, from what the window and its process say about it.
#pragma once

#include "Platform/Workspace/DesktopEntry.h"

#include <QList>
#include <QString>

// What a window tells about its application; any of it may be empty.
struct WindowClues {
    // _GTK_APPLICATION_ID: the desktop-file id a GTK application declares.
    QString gtkApplicationID;
    // The two halves of WM_CLASS.
    QString instanceName;
    QString className;
    // The file name of the program the window's process runs ("python3.11" for a script).
    QString processName;
};

namespace WindowApplication
{
struct Identity {
    QString applicationID;
    QString displayName;
};

// The installed application the clues name: the entry of the declared GTK id, else the entry
// whose StartupWMClass, id or Exec program is the window's instance or class name, else the
// entry whose program the process runs. Without one, the window's own class names the
// application, and only when the window says nothing but its program's name does the process name
// it. An interpreter's name is never taken over a name the window gives itself.
[[nodiscard]] Identity resolve(const QList<DesktopEntry> &entries, const WindowClues &clues);
}
