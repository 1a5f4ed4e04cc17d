// What the X display of this session offers for synthetic keys and input watching.
#pragma once

class X11Connection;

class LinuxDisplayAccess
{
public:
    struct Extensions {
        bool displayOpened = false;
        bool xtest = false;    // synthetic key events can be sent
        bool xinput2 = false;  // XInput 2.2 events can be watched
    };

    // Asks over the process's own connection; nothing is found when it is not open (no DISPLAY,
    // a pure Wayland session). Call it on the connection's thread: the extension libraries keep
    // process-wide tables without locks, so every use of them stays on that one thread.
    [[nodiscard]] static Extensions query(const X11Connection &connection);
};
