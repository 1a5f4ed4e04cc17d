// Watches key presses on the whole desktop and publishes what they mean for autocomplete: typed
// text, backspaces and, while the dropdown is shown, the keys that drive it. Keys meant for other
// applications come from the desktop's raw key stream (observed, never taken); keys meant for
// this application's own windows come through an application-wide event filter, which may take
// the dropdown's keys.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class KeyboardLevels;
class RawInputObserver;

class KeystrokeMonitor : public QObject
{
    Q_OBJECT

public:
    enum class SpecialKey { tab, escape, returnKey, arrowUp, arrowDown, arrowLeft, arrowRight, enter };
    Q_ENUM(SpecialKey)

    // Tells whether one of this application's windows has the keyboard: its keys reach the
    // local filter, so the desktop's copy of them is ignored.
    using OwnWindowFocused = std::function<bool()>;

    KeystrokeMonitor(RawInputObserver &input, KeyboardLevels &levels, OwnWindowFocused ownWindowFocused,
                     QObject *parent = nullptr);
    ~KeystrokeMonitor() override;

    // Both idempotent; stopping also forgets that the dropdown is shown.
    void start();
    void stop();
    [[nodiscard]] bool isStarted() const { return m_isStarted; }

    bool dropdownVisible = false;

    // The special key a base-level keysym stands for.
    [[nodiscard]] static std::optional<SpecialKey> specialKey(quint32 keysym);
    // One press: its base-level keysym, the modifiers held (KeyFlag bits) and its text at the
    // Shift/Lock level. True when a local press is to be taken from the window.
    bool handleKeyDown(quint32 keysym, quint64 heldFlags, const QString &text);

    // Control and format characters, non-characters and unassigned code points removed.
    [[nodiscard]] static QString printable(const QString &text);

Q_SIGNALS:
    void didTypeCharacters(const QString &characters);
    void didPressBackspace();
    void didPressSpecialKey(KeystrokeMonitor::SpecialKey key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void desktopKeyPressed(quint32 keysym);

    RawInputObserver &m_input;
    KeyboardLevels &m_levels;
    OwnWindowFocused m_ownWindowFocused;
    bool m_isStarted = false;
    bool m_observing = false;
};
