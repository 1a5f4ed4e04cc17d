#include "Triggers/Hotkey/HotkeyService.h"

#include "Core/EventLog.h"
#include "Platform/Keys/KeyTable.h"
#include "Platform/Power/SleepWakeMonitor.h"
#include "Platform/RawInput/RawInputObserver.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace
{
// The transition sources keep the names the event log has always used for them.
const QString comboPress = u"nsevent_key_combo"_s;
const QString keyUp = u"nsevent_key_up"_s;
const QString modifierRelease = u"nsevent_modifier_release"_s;
const QString modifierOnly = u"modifier_only"_s;
const QString unregistered = u"unregister"_s;
}

HotkeyService::HotkeyService(RawInputObserver &input, SleepWakeMonitor &power, EventLog &eventLog, QObject *parent)
    : QObject(parent)
    , m_input(input)
    , m_eventLog(eventLog)
{
    connect(&m_input, &RawInputObserver::keyPressed, this, &HotkeyService::keyPressed);
    connect(&m_input, &RawInputObserver::keyReleased, this, &HotkeyService::keyReleased);
    connect(&power, &SleepWakeMonitor::didWake, this, [this] {
        if (m_registered)
            registerHotkey(m_keyCode, m_modifiers);
    });
}

HotkeyService::~HotkeyService()
{
    if (m_observing)
        m_input.stop();
}

void HotkeyService::registerHotkey(quint32 keyCode, quint64 modifiers)
{
    unregister();
    m_registered = true;
    m_keyCode = keyCode;
    m_modifiers = modifiers & KeyFlag::deviceIndependent;
    const bool observable = KeyTable::canObserve(m_keyCode, m_modifiers);
    m_keysym = !isModifierOnly() && observable ? KeyTable::keysym(quint16(m_keyCode)) : std::nullopt;
    // Keys let go while nobody watched would stay down for ever: only a running observer's view
    // of the keyboard is kept.
    if (!m_input.isObserving())
        m_heldKeys.clear();
    m_observing = observable && m_input.start();
    logRegistration(observable);
}

void HotkeyService::unregister()
{
    m_registered = false;
    if (m_observing) {
        m_observing = false;
        m_input.stop();
    }
    // The session started by this hold would otherwise listen until its length cap.
    if (m_holding)
        release(unregistered);
}

bool HotkeyService::isModifierOnly() const
{
    return m_keyCode == 0 && m_modifiers != 0;
}

bool HotkeyService::modifiersHeld() const
{
    return (KeyTable::heldFlags(m_heldKeys) & m_modifiers) == m_modifiers;
}

void HotkeyService::keyPressed(quint32 keysym)
{
    const bool repeat = m_heldKeys.contains(keysym);
    m_heldKeys.insert(keysym);
    if (!m_registered || followedModifiersAlone(keysym))
        return;
    // Further modifiers held at the same time do not matter.
    if (keysym == m_keysym && !repeat && !m_holding && modifiersHeld())
        press(comboPress);
}

void HotkeyService::keyReleased(quint32 keysym)
{
    m_heldKeys.remove(keysym);
    if (!m_registered || followedModifiersAlone(keysym) || !m_holding)
        return;
    // The hold ends at the first release of the key or of one of its modifiers; the other
    // release that follows finds no hold.
    if (keysym == m_keysym)
        release(keyUp);
    else if (m_modifiers != 0 && KeyTable::isModifierKeysym(keysym) && !modifiersHeld())
        release(modifierRelease);
}

bool HotkeyService::followedModifiersAlone(quint32 keysym)
{
    if (!isModifierOnly())
        return false;
    if (KeyTable::isModifierKeysym(keysym))
        modifierOnlyTransition(modifiersHeld());
    return true;
}

void HotkeyService::modifierOnlyTransition(bool nowOn)
{
    if (nowOn && !m_holding)
        press(modifierOnly);
    else if (!nowOn && m_holding)
        release(modifierOnly);
}

void HotkeyService::press(const QString &source)
{
    m_holding = true;
    logTransition(u"press"_s, source);
    Q_EMIT pressed();
}

void HotkeyService::release(const QString &source)
{
    m_holding = false;
    logTransition(u"release"_s, source);
    Q_EMIT released();
}

void HotkeyService::logTransition(const QString &transition, const QString &source)
{
    const QString host = m_frontmost ? m_frontmost() : QString();
    m_eventLog.log(EventKind::perfStep, u"Hotkey "_s + transition + u" accepted"_s, host,
                   {{u"step"_s, u"hotkey_transition"_s},
                    {u"transition"_s, transition},
                    {u"source"_s, source},
                    {u"key_code"_s, qint64(m_keyCode)},
                    {u"modifiers_raw"_s, qint64(m_modifiers)},
                    {u"has_global_monitor"_s, m_observing}});
}

void HotkeyService::logRegistration(bool observable)
{
    const QString mode = isModifierOnly() ? u"modifier_only"_s : u"key_combo"_s;
    // One raw-input observer stands for every monitor: there is no separate tap on this desktop.
    m_eventLog.log(EventKind::perfStep, u"Hotkey registered: "_s + mode, {},
                   {{u"step"_s, u"hotkey_registered"_s},
                    {u"mode"_s, mode},
                    {u"key_code"_s, qint64(m_keyCode)},
                    {u"modifiers_raw"_s, qint64(m_modifiers)},
                    {u"event_tap_installed"_s, false},
                    {u"nsevent_fallback_installed"_s, m_observing},
                    {u"has_global_monitor"_s, m_observing},
                    {u"keys_observable"_s, observable}});
}
