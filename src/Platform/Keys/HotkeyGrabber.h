// Global shortcuts taken before any application sees them: a grabbed key combination is swallowed
// and reported here instead.
#pragma once

#include <QtGlobal>

#include <functional>

class HotkeyGrabber
{
public:
    // The virtual key and the modifier flags held (KeyFlag bits) of one press.
    using Handler = std::function<void(quint16 virtualKey, quint64 flags)>;

    virtual ~HotkeyGrabber() = default;

    // Takes the key with exactly these modifiers (Caps Lock and Num Lock are ignored). False when
    // the key is unknown or there is no display.
    virtual bool grab(quint16 virtualKey, quint64 flags) = 0;
    // Gives every grabbed combination back to the applications.
    virtual void releaseAll() = 0;
    virtual void setHandler(Handler handler) = 0;

protected:
    HotkeyGrabber() = default;
    HotkeyGrabber(const HotkeyGrabber &) = default;
    HotkeyGrabber &operator=(const HotkeyGrabber &) = default;
};
