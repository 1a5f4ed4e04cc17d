// Takes the dropdown's keys from the application in front while the dropdown is shown: Tab,
// Escape, the up and down arrows (with any modifiers but Control) and Control+1…4 are grabbed
// from the desktop, never reach the application, and are published here. Every other key passes.
#pragma once

#include <QObject>

#include <functional>
#include <optional>

class HotkeyGrabber;

class AutocompleteEventTap : public QObject
{
    Q_OBJECT

public:
    enum class Action { tab, escape, arrowUp, arrowDown, digit1, digit2, digit3, digit4 };

    // `inputMonitoringGrantedNow` refreshes and reads the input-monitoring permission; the tap is
    // never installed without it. `grabber` must serve this tap alone.
    AutocompleteEventTap(HotkeyGrabber &grabber, std::function<bool()> inputMonitoringGrantedNow,
                         QObject *parent = nullptr);
    ~AutocompleteEventTap() override;

    [[nodiscard]] bool isActive() const { return m_isActive; }
    [[nodiscard]] bool isInstalled() const { return m_isInstalled; }

    // Installing grabs the keys; both idempotent. False when the permission is missing or no key
    // could be grabbed.
    bool install();
    void uninstall();
    // True: installs and starts publishing; false when that failed. False: stops publishing and
    // removes the grabs; always true.
    bool setActive(bool active);

    // The action a grabbed press stands for: its virtual key, and whether Control was held.
    [[nodiscard]] static std::optional<Action> action(quint16 virtualKey, bool controlHeld);

Q_SIGNALS:
    void didPressTab();
    void didPressEscape();
    void didPressArrowUp();
    void didPressArrowDown();
    // 1 to 4.
    void didPressCmdDigit(int digit);

private:
    void handleTapAction(Action action);

    HotkeyGrabber &m_grabber;
    std::function<bool()> m_inputMonitoringGrantedNow;
    bool m_isActive = false;
    bool m_isInstalled = false;
};
