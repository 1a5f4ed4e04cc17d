// What the X display of this session offers for synthetic keys and input watching.
#pragma once

class LinuxDisplayAccess
{
public:
    struct Extensions {
        bool displayOpened = false;
        bool xtest = false;    // synthetic key events can be sent
        bool xinput2 = false;  // XInput 2.2 events can be watched
    };

    // Opens $DISPLAY briefly; nothing is found when it is unset (a pure Wayland session) or
    // cannot be opened. Blocks (up to a few hundred milliseconds when the server refuses): call
    // it off the GUI thread.
    [[nodiscard]] static Extensions query();
};
