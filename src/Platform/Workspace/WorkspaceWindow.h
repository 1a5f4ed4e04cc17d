// Where a top-level window of the desktop lies, in the root window's space, and whether the
// window manager shows it full screen.
#pragma once

#include <QRect>
#include <QtGlobal>

struct WorkspaceWindow {
    QRect frame;
    bool fullscreen = false;
    qint64 processID = 0;
    friend bool operator==(const WorkspaceWindow &, const WorkspaceWindow &) = default;
};
