#include "Autocomplete/Capture/AutocompleteEventTap.h"

#include "Platform/Keys/HotkeyGrabber.h"
#include "Platform/Keys/KeyTable.h"

#include <array>

namespace
{
constexpr quint16 digitKeys[] = {18, 19, 20, 21};
constexpr quint16 escapeKey = 53;
constexpr quint16 downKey = 125;
constexpr quint16 upKey = 126;

// Grabs match the held modifiers exactly, so each key is grabbed with every combination of the
// modifiers that may ride along. Control is the one that makes another shortcut of the dropdown
// keys (Control+Tab); with the digits it is the one required.
constexpr std::array<quint64, 4> ridingModifiers{0, KeyFlag::shift, KeyFlag::option, KeyFlag::shift | KeyFlag::option};
}

AutocompleteEventTap::AutocompleteEventTap(HotkeyGrabber &grabber, std::function<bool()> inputMonitoringGrantedNow,
                                           QObject *parent)
    : QObject(parent)
    , m_grabber(grabber)
    , m_inputMonitoringGrantedNow(std::move(inputMonitoringGrantedNow))
{
    m_grabber.setHandler([this](quint16 virtualKey, quint64 flags) {
        const auto tapped = action(virtualKey, (flags & KeyFlag::command) != 0);
        if (!tapped)
            return;
        // The key is already taken from the application; what it does follows from the event
        // loop, outside the display's event pump.
        QMetaObject::invokeMethod(this, [this, tapped] { handleTapAction(*tapped); }, Qt::QueuedConnection);
    });
}

AutocompleteEventTap::~AutocompleteEventTap()
{
    uninstall();
    m_grabber.setHandler({});
}

std::optional<AutocompleteEventTap::Action> AutocompleteEventTap::action(quint16 virtualKey, bool controlHeld)
{
    if (controlHeld) {
        for (int i = 0; i < 4; ++i) {
            if (virtualKey == digitKeys[i])
                return Action(int(Action::digit1) + i);
        }
        return std::nullopt;
    }
    switch (virtualKey) {
    case VirtualKey::tab:
        return Action::tab;
    case escapeKey:
        return Action::escape;
    case upKey:
        return Action::arrowUp;
    case downKey:
        return Action::arrowDown;
    default:
        return std::nullopt;
    }
}

bool AutocompleteEventTap::install()
{
    if (m_isInstalled)
        return true;
    if (!m_inputMonitoringGrantedNow || !m_inputMonitoringGrantedNow())
        return false;
    bool grabbed = false;
    for (const quint64 riding : ridingModifiers) {
        for (const quint16 key : {VirtualKey::tab, escapeKey, upKey, downKey})
            grabbed = m_grabber.grab(key, riding) || grabbed;
        for (const quint16 digit : digitKeys)
            grabbed = m_grabber.grab(digit, KeyFlag::command | riding) || grabbed;
    }
    if (!grabbed) {
        m_grabber.releaseAll();
        return false;
    }
    m_isInstalled = true;
    return true;
}

void AutocompleteEventTap::uninstall()
{
    if (!m_isInstalled)
        return;
    m_isInstalled = false;
    m_grabber.releaseAll();
}

bool AutocompleteEventTap::setActive(bool active)
{
    if (!active) {
        m_isActive = false;
        uninstall();
        return true;
    }
    m_isActive = install();
    return m_isActive;
}

void AutocompleteEventTap::handleTapAction(Action action)
{
    // Swallowed after the dropdown went away: the key is lost, the action dropped.
    if (!m_isActive)
        return;
    switch (action) {
    case Action::tab:
        Q_EMIT didPressTab();
        return;
    case Action::escape:
        Q_EMIT didPressEscape();
        return;
    case Action::arrowUp:
        Q_EMIT didPressArrowUp();
        return;
    case Action::arrowDown:
        Q_EMIT didPressArrowDown();
        return;
    default:
        Q_EMIT didPressCmdDigit(int(action) - int(Action::digit1) + 1);
        return;
    }
}
