#include "Platform/Keys/XTestKeyboard.h"

#include "Platform/X11/X11Connection.h"

#include <QList>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

namespace
{
// The slave keyboards the server made for synthetic input, one per master; it marks each with
// this property.
QList<int> xtestKeyboards(Display *display)
{
    QList<int> found;
    const Atom marker = XInternAtom(display, "XTEST Device", True);
    int major = 2, minor = 0;
    if (marker == None || XIQueryVersion(display, &major, &minor) != Success)
        return found;
    int count = 0;
    XIDeviceInfo *devices = XIQueryDevice(display, XIAllDevices, &count);
    for (int i = 0; i < count; ++i) {
        if (devices[i].use != XISlaveKeyboard)
            continue;
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *value = nullptr;
        const bool marked = XIGetProperty(display, devices[i].deviceid, marker, 0, 1, False, AnyPropertyType, &type,
                                          &format, &items, &after, &value)
                == Success
            && format == 8 && items == 1 && value[0] != 0;
        if (value != nullptr)
            XFree(value);
        if (marked)
            found.append(devices[i].deviceid);
    }
    XIFreeDeviceInfo(devices);
    return found;
}

// The keys `device` holds down, by its own state: the master keyboard's would also show the
// user's.
QList<unsigned> keysHeldBy(Display *display, XDevice *device)
{
    QList<unsigned> held;
    XDeviceState *state = XQueryDeviceState(display, device);
    if (state == nullptr)
        return held;
    auto *inputClass = state->data;
    for (int i = 0; i < state->num_classes; ++i) {
        if (inputClass->c_class == KeyClass) {
            const auto *keys = reinterpret_cast<const XKeyState *>(inputClass);
            for (unsigned code = 8; code < 256; ++code) {
                if ((keys->keys[code / 8] >> (code % 8)) & 1)
                    held.append(code);
            }
        }
        inputClass = reinterpret_cast<XInputClass *>(reinterpret_cast<char *>(inputClass) + inputClass->length);
    }
    XFreeDeviceState(state);
    return held;
}
}

int XTestKeyboard::releaseHeldKeys(X11Connection &connection)
{
    if (connection.display() == nullptr)
        return 0;
    // On a connection of its own: the server keeps the input extension's version a client first
    // names, and the shared connection's users name theirs.
    Display *display = XOpenDisplay(DisplayString(connection.display()));
    if (display == nullptr)
        return 0;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) == 0) {
        XCloseDisplay(display);
        return 0;
    }
    int released = 0;
    for (const int id : xtestKeyboards(display)) {
        XDevice *device = XOpenDevice(display, XID(id));
        if (device == nullptr)
            continue;
        // Through the device itself: a plain synthetic key goes to the XTEST keyboard of one
        // master only.
        for (const unsigned code : keysHeldBy(display, device)) {
            XTestFakeDeviceKeyEvent(display, device, code, False, nullptr, 0, CurrentTime);
            ++released;
        }
        XCloseDevice(display, device);
    }
    // Closing waits for the server to have carried out the releases.
    XCloseDisplay(display);
    return released;
}
