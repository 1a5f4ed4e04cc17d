// The two global clipboard shortcuts: Ctrl+Alt+V pastes the newest history item, Ctrl+Alt+C takes
// the current selection into the history. Both are grabbed, so the application in front never sees them.
#pragma once

#include "TextDelivery/NolvarClipboardService.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <optional>

class Clock;
class EventLog;
class HotkeyGrabber;
class SelectionCapture;
class SettingsStore;
class TextDeliveryRoad;
class Workspace;

class NolvarClipboardHotkeyService final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 repeatGuardMs = 200;
    // The paste waits for the shortcut's keys to be let go, at most this long: while they are
    // down the grab holds the keyboard (the window in front has no focused field to read), and
    // Control+V would reach it as Ctrl+Alt+V.
    static constexpr qint64 keysReleaseWaitMs = 3000;
    static constexpr qint64 keysReleasePollMs = 20;
    // Of Shift, Control, Option and Command exactly Command and Option: Ctrl+Alt here.
    static constexpr quint64 modifierMask = 0x1E0000;
    static constexpr quint64 requiredModifiers = 0x180000;

    // `allowOrDeny` is the sign-in gate, asked with the activation source of the press.
    NolvarClipboardHotkeyService(NolvarClipboardService &clipboard, TextDeliveryRoad &road, SelectionCapture &capture,
                                 HotkeyGrabber &grabber, Workspace &workspace,
                                 std::function<bool(const QString &)> allowOrDeny, SettingsStore &settings,
                                 Clock &clock, EventLog &eventLog, QObject *parent = nullptr);
    ~NolvarClipboardHotkeyService() override;

    // Whether any key is down on the keyboard now; none are unless told.
    void setKeysHeld(std::function<bool()> keysHeld) { m_keysHeld = std::move(keysHeld); }

    void start();
    void stop();
    // Grabs need no input-monitoring grant, but a change of it rebuilds the shortcuts all the same.
    void inputMonitoringChanged();

    // True when the press is consumed.
    bool handleShortcut(quint16 virtualKey, quint64 flags);

    [[nodiscard]] bool isRunning() const { return m_running; }
    [[nodiscard]] quint64 monitorGeneration() const { return m_generation; }

private:
    void registerMonitors();
    void tearDown();
    [[nodiscard]] bool isEnabled(quint16 virtualKey) const;
    void pasteNewest();
    // Once the shortcut's keys are up, into the window in front then, bringing nothing forward
    // and with no key after it; what happened goes to the journal.
    QCoro::Task<> deliver(QString text, NolvarClipboardService::Source source);
    // Whether the keys were let go within the wait.
    QCoro::Task<bool> awaitKeysReleased();

    NolvarClipboardService &m_clipboard;
    TextDeliveryRoad &m_road;
    SelectionCapture &m_capture;
    HotkeyGrabber &m_grabber;
    Workspace &m_workspace;
    std::function<bool(const QString &)> m_allowOrDeny;
    std::function<bool()> m_keysHeld;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_eventLog;
    QMetaObject::Connection m_settingsObserver;
    struct Handled {
        quint16 virtualKey;
        qint64 atMs;
    };
    std::optional<Handled> m_lastHandled;
    bool m_running = false;
    quint64 m_generation = 0;
};
