// Escape for the island's polish editor. The island never takes the keyboard focus, so while the
// editor is open Escape is taken from the desktop for it, and given back as soon as it closes.
#pragma once

#include <QObject>

class HotkeyGrabber;
class IslandStore;

class IslandEscapeKey final : public QObject
{
    Q_OBJECT

public:
    // The Escape key's virtual key code.
    static constexpr quint16 escapeKey = 53;

    IslandEscapeKey(IslandStore &store, HotkeyGrabber &grabber, QObject *parent = nullptr);
    ~IslandEscapeKey() override;

private:
    void follow();

    IslandStore &m_store;
    HotkeyGrabber &m_grabber;
    bool m_grabbed = false;
};
