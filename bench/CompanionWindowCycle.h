// The companion window opened the way a second launch opens it, and closed the way its title
// bar's close button closes it.
#pragma once

#include "DictationRun.h"
#include "IdleWatch.h"
#include "support/BenchFigures.h"
#include "support/BuildTree.h"

#include <QProcess>
#include <QString>
#include <QTest>

#include <cstdio>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>

namespace CompanionWindowCycle
{
inline constexpr int stepTimeoutMs = 15000;
// Long enough for the opened window to have drawn its page, and for what it held to be given
// back after it went.
inline constexpr int shownMs = 1500;
inline const QString windowTitle = QStringLiteral("^Nolvar$");
// Ten seconds after its window has gone the application hands back its freed heap and the pages of
// the libraries the window ran, which costs it a moment of work; a watch of the application at
// rest begins after that, with a margin.
inline constexpr int handBackMs = 12000;

// The run's X display, or null, said on the console.
inline Display *openDisplay()
{
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr)
        std::fprintf(stderr, "cannot open the X display\n");
    return display;
}

// Asks `window` to close through the window manager's protocol.
inline void requestClose(Display *display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Closes every companion window that shows and waits until none does; false, said on the console,
// otherwise.
inline bool close(Display *display)
{
    for (const unsigned long window : IdleWatch::visibleWindows(windowTitle))
        requestClose(display, window);
    if (!QTest::qWaitFor([] { return IdleWatch::visibleWindows(windowTitle).isEmpty(); }, stepTimeoutMs)) {
        std::fprintf(stderr, "the companion window did not close\n");
        return false;
    }
    // What the window held is given back a moment after it went.
    QTest::qWait(BenchFigures::workload(shownMs, 300));
    return true;
}

// Opens the companion window the way a second launch does, lets it draw, and closes it.
inline bool openAndClose(const DictationRun &run, Display *display)
{
    QProcess second;
    second.setProgram(BuildTree::path(NOLVAR_EXECUTABLE));
    second.setProcessEnvironment(run.environment());
    second.start();
    if (!QTest::qWaitFor([] { return !IdleWatch::visibleWindows(windowTitle).isEmpty(); }, stepTimeoutMs)) {
        std::fprintf(stderr, "the companion window never came up\n");
        return false;
    }
    second.waitForFinished(stepTimeoutMs);
    QTest::qWait(BenchFigures::workload(shownMs, 300));
    return close(display);
}
}
