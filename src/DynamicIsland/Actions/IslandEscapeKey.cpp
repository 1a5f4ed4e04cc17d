/*
 * Ties the grab of the Escape key to the presence of a polish draft in the store, checked once at
 * construction and again at each draft change.
 */
#include "DynamicIsland/Actions/IslandEscapeKey.h"

#include "DynamicIsland/IslandStore.h"
#include "Platform/Keys/HotkeyGrabber.h"

IslandEscapeKey::IslandEscapeKey(IslandStore &store, HotkeyGrabber &grabber, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_grabber(grabber)
{
    m_grabber.setHandler([this](quint16 virtualKey, quint64) {
        if (virtualKey == escapeKey)
            m_store.cancelPolishEditing();
    });
    connect(&m_store, &IslandStore::editingPolishDraftChanged, this, &IslandEscapeKey::follow);
    follow();
}

IslandEscapeKey::~IslandEscapeKey()
{
    // The handler captures this object, so it is removed before the object goes.
    m_grabber.setHandler({});
    if (m_grabbed)
        m_grabber.releaseAll();
}

void IslandEscapeKey::follow()
{
    // Held only while the editor shows: the desktop's own Escape is never taken for longer.
    const bool editing = m_store.editingPolishDraft().has_value();
    if (editing == m_grabbed)
        return;
    // When grab() gives false, the next draft change tries again.
    if (editing)
        m_grabbed = m_grabber.grab(escapeKey, 0);
    else {
        m_grabber.releaseAll();
        m_grabbed = false;
    }
}
