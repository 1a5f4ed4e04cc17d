// Runs autocomplete across the desktop: follows the settings, the application in front and the
// permissions to decide whether it is engaged or suspended there, routes typed keys into the
// typing context, asks for suggestions when the trigger fires, shows them in the dropdown and
// pastes the one the user accepts by key. Every decision is an event in the log.
#pragma once

#include "Autocomplete/Accessibility/FocusedTextFieldReader.h"
#include "Autocomplete/Capture/AutocompleteEventTap.h"
#include "Autocomplete/Capture/AutocompleteTriggerLogic.h"
#include "Autocomplete/Capture/KeystrokeMonitor.h"
#include "Autocomplete/Capture/TypingContextBuffer.h"
#include "Autocomplete/Coordinator/SuggestionRequestHints.h"
#include "Autocomplete/Network/AutocompleteRequest.h"
#include "Core/EventKind.h"
#include "Health/PermissionSnapshot.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class AutocompleteService;
class AutocompleteSettingsService;
class AutocompleteStream;
class Clock;
class EventLog;
class FocusedAppService;
class FocusedElementReader;
class HotkeyGrabber;
class KeyboardLevels;
class ModelContainer;
class RawInputObserver;
class SuggestionDropdownPanel;
class TextDeliveryRoad;
class WindowControl;
class Workspace;
struct AutocompleteSettings;

class AutocompleteCoordinator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 suggestionsShownCount READ suggestionsShownCount NOTIFY suggestionsShownCountChanged)
    Q_PROPERTY(qint64 suggestionsAcceptedCount READ suggestionsAcceptedCount NOTIFY suggestionsAcceptedCountChanged)

public:
    struct RunState {
        enum class Kind { idle, engaged, suspended, error };
        Kind kind = Kind::idle;
        // The suspension's reason or the error's message.
        QString text;

        [[nodiscard]] static RunState suspended(const QString &reason) { return {Kind::suspended, reason}; }
        // "idle", "engaged", "suspended(reason: \"…\")", "error(\"…\")".
        [[nodiscard]] QString printed() const;
        friend bool operator==(const RunState &, const RunState &) = default;
    };

    // What the coordinator reads of the permission watcher at each use.
    struct Permissions {
        std::function<void()> forceRefresh;
        std::function<PermissionStatus(Permission)> runtimeStatus;
        // The last published snapshot.
        std::function<PermissionSnapshot()> snapshot;
        std::function<bool()> inputMonitoringGrantedNow;
    };

    // The desktop facilities the coordinator's own components are built on.
    struct Desktop {
        RawInputObserver &rawInput;
        KeyboardLevels &keyboardLevels;
        // Serves the dropdown's key grabs alone.
        HotkeyGrabber &tapGrabber;
        Workspace &workspace;
        FocusedElementReader &accessibility;
        WindowControl &windows;
        // Whether one of this application's windows has the keyboard.
        KeystrokeMonitor::OwnWindowFocused ownWindowFocused;
    };

    // Subscribes to nothing and installs nothing. The typing buffer's length is read from the
    // settings once, here. `modelContainer` may be null: requests then carry no examples.
    AutocompleteCoordinator(AutocompleteSettingsService &settings, FocusedAppService &focusedApp, EventLog &debugLog,
                            ModelContainer *modelContainer, Desktop desktop, Permissions permissions,
                            AutocompleteService &autocompleteService, SuggestionDropdownPanel &dropdownPanel,
                            TextDeliveryRoad &road, Clock &clock, QObject *parent = nullptr);
    ~AutocompleteCoordinator() override;

    void enable();
    void disable();

    [[nodiscard]] const RunState &state() const { return m_state; }
    [[nodiscard]] qint64 suggestionsShownCount() const { return m_suggestionsShownCount; }
    [[nodiscard]] qint64 suggestionsAcceptedCount() const { return m_suggestionsAcceptedCount; }

    // The permission watcher's published snapshot changed; heeded only while enabled, and only
    // for a change of input monitoring or accessibility.
    void permissionSnapshotChanged(const PermissionSnapshot &snapshot);

    [[nodiscard]] static std::optional<QString> inferLanguageFromContext(const QString &context)
    {
        return SuggestionRequestHints::inferLanguageFromContext(context);
    }

Q_SIGNALS:
    void stateChanged();
    void suggestionsShownCountChanged();
    void suggestionsAcceptedCountChanged();

private:
    // Inputs heeded from enable() to disable().
    enum class Subscription { settings, focusedApp, permission, keystrokes, trigger, eventTap };

    void subscribe();
    void unsubscribeAll();
    void settingsChanged(const AutocompleteSettings &settings);
    void focusedAppChanged();

    void reevaluateForCurrentApp();
    void transitionToEngaged(const QString &applicationID);
    void transitionToSuspended(const QString &applicationID, const QString &reason);
    void cancelActiveAutocomplete(const QString &reason);
    void setState(RunState state);

    void handleTypedCharacters(const QString &characters);
    void handleBackspace();
    void handleSpecialKey(KeystrokeMonitor::SpecialKey key);

    void handleTriggerFired(const QString &contextSnapshot);
    QCoro::Task<> runRequest(AutocompleteInput input, QString applicationID, qint64 startMs, quint64 generation);
    void requestFailed(const std::exception_ptr &failure);
    [[nodiscard]] bool requestStillWanted(const QString &applicationID, quint64 generation) const;
    void cancelInflightRequest();
    void acceptCurrentSuggestion(const QString &via);
    QCoro::Task<> pasteAccepted(QString text, std::optional<QString> host, QString via);
    void acceptByDigit(int digit);
    void dismissDropdown(const QString &reason);
    void hideDropdown();

    [[nodiscard]] bool granted(Permission permission) const;
    void log(const QString &step, const QString &message, EventKind kind = EventKind::perfStep,
             const QVariantMap &extra = {});
    void recordSuggestionShown();
    void recordSuggestionAccepted();

    AutocompleteSettingsService &m_settings;
    FocusedAppService &m_focusedApp;
    EventLog &m_debugLog;
    SuggestionRequestHints m_requestHints;
    Permissions m_permissions;
    AutocompleteService &m_autocompleteService;
    SuggestionDropdownPanel &m_dropdownPanel;
    TextDeliveryRoad &m_road;
    Clock &m_clock;

    RunState m_state;
    qint64 m_suggestionsShownCount = 0;
    qint64 m_suggestionsAcceptedCount = 0;
    TypingContextBuffer m_contextBuffer;
    KeystrokeMonitor m_keystrokeMonitor;
    AutocompleteTriggerLogic m_triggerLogic;
    FocusedTextFieldReader m_focusedTextFieldReader;
    AutocompleteEventTap m_eventTap;

    // The running request: its generation (0 when none), and its stream once open.
    quint64 m_inflightGeneration = 0;
    quint64 m_nextGeneration = 1;
    std::shared_ptr<AutocompleteStream> m_inflightStream;
    QString m_lastTriggeredContext;

    QList<QMetaObject::Connection> m_subscriptions;
    bool m_subscribed = false;
    std::optional<QString> m_lastFocusedApp;
    std::optional<std::pair<PermissionStatus, PermissionStatus>> m_lastPermissionGate;
};
