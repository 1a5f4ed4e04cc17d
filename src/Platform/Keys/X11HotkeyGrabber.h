// Global shortcuts as passive key grabs on the X11 root window, read through the shared event pump.
#pragma once

#include "Platform/Keys/HotkeyGrabber.h"

#include <QList>
#include <QSet>

class X11Connection;

class X11HotkeyGrabber final : public HotkeyGrabber
{
public:
    explicit X11HotkeyGrabber(X11Connection &connection);
    ~X11HotkeyGrabber() override;

    bool grab(quint16 virtualKey, quint64 flags) override;
    void releaseAll() override;
    void setHandler(Handler handler) override { m_handler = std::move(handler); }

private:
    struct Grab {
        quint16 virtualKey;
        unsigned int keycode;
        unsigned int modifiers;
    };

    X11Connection &m_connection;
    int m_handlerId = 0;
    Handler m_handler;
    QList<Grab> m_grabs;
    QSet<unsigned int> m_held;
};
