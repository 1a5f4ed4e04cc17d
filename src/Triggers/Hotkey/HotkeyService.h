// The global dictation hotkey: watches every key the desktop sees for one registered combination
// (or modifiers alone) and reports each press and release of it, without taking the keys from the
// application in front.
#pragma once

#include "Platform/Keys/KeyTable.h"

#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

class EventLog;
class RawInputObserver;
class SleepWakeMonitor;

class HotkeyService final : public QObject
{
    Q_OBJECT

public:
    // Both observers must outlive the service. Registering again after every wake keeps the hotkey
    // working when the display lost its input selection during sleep.
    HotkeyService(RawInputObserver &input, SleepWakeMonitor &power, EventLog &eventLog, QObject *parent = nullptr);
    ~HotkeyService() override;

    // Replaces any earlier registration. `keyCode` is a virtual key code of the key table and
    // `modifiers` its modifier flags; key code 0 with modifiers watches the modifiers alone. A hold
    // in progress is released first. Failures (keys this desktop cannot watch, no raw input) are
    // absorbed and shown in the registration event.
    void registerHotkey(quint32 keyCode, quint64 modifiers);
    // Stops watching; a hold in progress is released first, so no session outlives its hotkey.
    void unregister();

    [[nodiscard]] bool isRegistered() const { return m_registered; }
    [[nodiscard]] bool isHolding() const { return m_holding; }
    // Whether the hotkey is seen while other applications are in front.
    [[nodiscard]] bool hasGlobalMonitor() const { return m_observing; }
    [[nodiscard]] quint32 keyCode() const { return m_keyCode; }
    [[nodiscard]] quint64 modifiers() const { return m_modifiers; }

    // Names the application in front for the transition events; none leaves their host empty.
    void setFrontmostReader(std::function<QString()> reader) { m_frontmost = std::move(reader); }

Q_SIGNALS:
    // One per accepted press, and one release per press.
    void pressed();
    void released();

private:
    void keyPressed(quint32 keysym);
    void keyReleased(quint32 keysym);
    [[nodiscard]] bool isModifierOnly() const;
    [[nodiscard]] bool modifiersHeld() const;
    // With modifiers alone registered, a modifier key changes the hold; true when handled so.
    bool followedModifiersAlone(quint32 keysym);
    void modifierOnlyTransition(bool nowOn);
    void press(const QString &source);
    void release(const QString &source);
    void logTransition(const QString &transition, const QString &source);
    void logRegistration(bool observable);

    RawInputObserver &m_input;
    EventLog &m_eventLog;
    std::function<QString()> m_frontmost;

    bool m_registered = false;
    bool m_observing = false;
    bool m_holding = false;
    // Only shown before the first registration; the coordinator registers the chosen preset at once.
    quint32 m_keyCode = VirtualKey::space;
    quint64 m_modifiers = KeyFlag::option;
    std::optional<quint32> m_keysym;
    // Every key down now, as far as the observer has seen: tells repeats from presses and which
    // modifiers are held.
    QSet<quint32> m_heldKeys;
};
