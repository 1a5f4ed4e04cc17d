// Turns the two manual triggers, the global hotkey and the pointer gesture, into dictation
// sessions of the pipeline, and keeps the hotkey registered with the preset in force. Owns only
// whether the pointer gesture holds the live session and whether that session was committed.
#pragma once

#include "Core/EventKind.h"
#include "Health/PermissionSnapshot.h"

#include <QList>
#include <QObject>
#include <QVariantMap>

class AppState;
class DictationModeController;
class EventLog;
class FaultReporter;
class FocusedAppService;
class HotkeyPreferenceService;
class HotkeyService;
class PermissionWatcherService;
class PointerActivationService;
class SettingsStore;
class VoicePipeline;

class DictationCoordinator final : public QObject
{
    Q_OBJECT

public:
    static constexpr char hotkeySource[] = "hotkey";
    static constexpr char pointerSource[] = "pointer_double_press_hold";

    // The services the coordinator drives and reads; each outlives it.
    struct Peers {
        AppState &appState;
        HotkeyService &hotkey;
        PointerActivationService &pointer;
        HotkeyPreferenceService &hotkeyPreference;
        VoicePipeline &pipeline;
        FocusedAppService &focused;
        DictationModeController &modes;
        PermissionWatcherService &permissions;
    };

    DictationCoordinator(Peers peers, SettingsStore &settings, EventLog &eventLog, FaultReporter &faultReporter,
                         QObject *parent = nullptr);
    ~DictationCoordinator() override;

    // Subscribes to both triggers and registers them; a second call starts afresh.
    void start();
    // Ends every subscription, unregisters the triggers and cancels any live session.
    void stop();

    [[nodiscard]] bool isStarted() const { return !m_subscriptions.isEmpty(); }
    [[nodiscard]] bool pointerOwnsSession() const { return m_pointerOwnsSession; }
    [[nodiscard]] bool pointerCommitted() const { return m_pointerCommitted; }

private:
    void registerHotkey();
    void inputMonitoringChanged(const PermissionSnapshot &snapshot);

    void handleHotkeyPress();
    void handleHotkeyRelease();
    void handlePointerPreCapture();
    void handlePointerCommit();
    void handlePointerRelease();
    void handlePointerCancel();

    // The facts every routing event carries, read before the handler acts.
    struct RoutingContext {
        QString host;
        QString phase;
        // "phase", "global_mode" and "effective_mode".
        QVariantMap payload;
    };
    [[nodiscard]] RoutingContext routingContext() const;
    // Recorded on a later turn, once the handler has returned.
    void logDeferred(EventKind kind, const QString &message, const QString &host, const QVariantMap &payload);

    Peers m_peers;
    SettingsStore &m_settings;
    EventLog &m_eventLog;
    FaultReporter &m_faultReporter;

    QList<QMetaObject::Connection> m_subscriptions;
    PermissionStatus m_inputMonitoring = PermissionStatus::Unknown;
    // The hotkey is held down now; a registration the input-monitoring status asked for meanwhile
    // waits for its release.
    bool m_hotkeyHeld = false;
    bool m_registerAfterRelease = false;
    bool m_pointerOwnsSession = false;
    bool m_pointerCommitted = false;
};
