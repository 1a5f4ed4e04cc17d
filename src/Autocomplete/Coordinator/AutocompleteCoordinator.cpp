#include "Autocomplete/Coordinator/AutocompleteCoordinator.h"

#include "Autocomplete/Network/AutocompleteStream.h"
#include "Autocomplete/Settings/AutocompleteSettingsService.h"
#include "Autocomplete/UI/SuggestionDropdownPanel.h"
#include "Core/EventLog.h"
#include "TextDelivery/FocusedAppService.h"

using namespace Qt::StringLiterals;

namespace
{
constexpr qint64 kFallbackDebounceMs = 200;
constexpr qint64 kFallbackMinContextChars = 3;
}

QString AutocompleteCoordinator::RunState::printed() const
{
    switch (kind) {
    case Kind::idle:
        return u"idle"_s;
    case Kind::engaged:
        return u"engaged"_s;
    case Kind::suspended:
        return u"suspended(reason: \"%1\")"_s.arg(text);
    case Kind::error:
        return u"error(\"%1\")"_s.arg(text);
    }
    return {};
}

AutocompleteCoordinator::AutocompleteCoordinator(AutocompleteSettingsService &settings, FocusedAppService &focusedApp,
                                                 EventLog &debugLog, ModelContainer *modelContainer, Desktop desktop,
                                                 Permissions permissions, AutocompleteService &autocompleteService,
                                                 SuggestionDropdownPanel &dropdownPanel, TextDeliveryRoad &road,
                                                 Clock &clock, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_focusedApp(focusedApp)
    , m_debugLog(debugLog)
    , m_requestHints(modelContainer)
    , m_permissions(std::move(permissions))
    , m_autocompleteService(autocompleteService)
    , m_dropdownPanel(dropdownPanel)
    , m_road(road)
    , m_clock(clock)
    , m_contextBuffer(settings.settings().maxContextChars, clock)
    , m_keystrokeMonitor(desktop.rawInput, desktop.keyboardLevels, std::move(desktop.ownWindowFocused))
    , m_triggerLogic([store = QPointer<AutocompleteSettingsService>(
                          &settings)] { return store ? store->settings().debounceMs : kFallbackDebounceMs; },
                     [store = QPointer<AutocompleteSettingsService>(&settings)] {
                         return store ? store->settings().minContextChars : kFallbackMinContextChars;
                     },
                     clock)
    , m_focusedTextFieldReader(desktop.workspace, desktop.accessibility, desktop.windows)
    , m_eventTap(desktop.tapGrabber, m_permissions.inputMonitoringGrantedNow)
{
}

AutocompleteCoordinator::~AutocompleteCoordinator()
{
    unsubscribeAll();
    cancelInflightRequest();
    m_keystrokeMonitor.stop();
    m_eventTap.setActive(false);
}

void AutocompleteCoordinator::enable()
{
    switch (m_state.kind) {
    case RunState::Kind::engaged:
    case RunState::Kind::suspended:
        log(u"autocomplete_coordinator_enable_noop"_s, u"Autocomplete coordinator already engaged"_s);
        return;
    case RunState::Kind::error:
        log(u"autocomplete_coordinator_enable_after_error"_s,
            u"Autocomplete coordinator clearing error before re-enable"_s, EventKind::perfStep,
            {{u"prior_error"_s, m_state.text}});
        break;
    case RunState::Kind::idle:
        break;
    }
    log(u"autocomplete_coordinator_enable_begin"_s, u"Autocomplete coordinator enabling"_s);
    subscribe();
    reevaluateForCurrentApp();
    log(u"autocomplete_coordinator_enable_end"_s, u"Autocomplete coordinator enabled"_s, EventKind::perfStep,
        {{u"state"_s, m_state.printed()}});
}

void AutocompleteCoordinator::disable()
{
    const bool wasIdle = m_state.kind == RunState::Kind::idle;
    cancelInflightRequest();
    log(u"autocomplete_coordinator_disable_begin"_s,
        wasIdle ? u"Autocomplete coordinator disabling from idle"_s : u"Autocomplete coordinator disabling"_s);
    unsubscribeAll();
    m_keystrokeMonitor.stop();
    m_contextBuffer.clearAll();
    m_triggerLogic.reset();
    m_dropdownPanel.hide();
    m_keystrokeMonitor.dropdownVisible = false;
    m_eventTap.setActive(false);
    m_eventTap.uninstall();
    setState({});
    log(u"autocomplete_coordinator_disable_end"_s, u"Autocomplete coordinator disabled"_s);
}

void AutocompleteCoordinator::subscribe()
{
    unsubscribeAll();
    m_subscribed = true;
    // Every input is handled from the event loop, one at a time in arrival order.
    constexpr auto queued = Qt::QueuedConnection;
    m_subscriptions = {
        connect(&m_settings, &AutocompleteSettingsService::didChange, this,
                &AutocompleteCoordinator::settingsChanged, queued),
        connect(&m_focusedApp, &FocusedAppService::hostApplicationIDChanged, this,
                &AutocompleteCoordinator::focusedAppChanged, queued),
        connect(&m_keystrokeMonitor, &KeystrokeMonitor::didTypeCharacters, this,
                &AutocompleteCoordinator::handleTypedCharacters, queued),
        connect(&m_keystrokeMonitor, &KeystrokeMonitor::didPressBackspace, this,
                &AutocompleteCoordinator::handleBackspace, queued),
        connect(&m_keystrokeMonitor, &KeystrokeMonitor::didPressSpecialKey, this,
                &AutocompleteCoordinator::handleSpecialKey, queued),
        connect(&m_triggerLogic, &AutocompleteTriggerLogic::shouldTrigger, this,
                &AutocompleteCoordinator::handleTriggerFired, queued),
        connect(&m_eventTap, &AutocompleteEventTap::didPressTab, this,
                [this] { acceptCurrentSuggestion(u"tab"_s); }, queued),
        connect(&m_eventTap, &AutocompleteEventTap::didPressEscape, this,
                [this] { dismissDropdown(u"event_tap_escape"_s); }, queued),
        connect(&m_eventTap, &AutocompleteEventTap::didPressArrowUp, this,
                [this] { m_dropdownPanel.viewModel().moveSelection(-1); }, queued),
        connect(&m_eventTap, &AutocompleteEventTap::didPressArrowDown, this,
                [this] { m_dropdownPanel.viewModel().moveSelection(1); }, queued),
        connect(&m_eventTap, &AutocompleteEventTap::didPressCmdDigit, this, &AutocompleteCoordinator::acceptByDigit,
                queued),
    };
    // The application in front is delivered once at once, as a fresh subscriber of it learns it;
    // the permissions only when they change from what they are now.
    m_lastFocusedApp.reset();
    QMetaObject::invokeMethod(this, &AutocompleteCoordinator::focusedAppChanged, queued);
    const PermissionSnapshot now = m_permissions.snapshot ? m_permissions.snapshot() : PermissionSnapshot{};
    m_lastPermissionGate = std::pair{now.inputMonitoring, now.accessibility};
}

void AutocompleteCoordinator::unsubscribeAll()
{
    for (const auto &connection : std::as_const(m_subscriptions))
        disconnect(connection);
    m_subscriptions.clear();
    m_subscribed = false;
    m_lastPermissionGate.reset();
}

void AutocompleteCoordinator::settingsChanged(const AutocompleteSettings &settings)
{
    if (!m_subscribed)
        return;
    if (settings.globalEnabled)
        reevaluateForCurrentApp();
    else
        disable();
}

void AutocompleteCoordinator::focusedAppChanged()
{
    if (!m_subscribed)
        return;
    const QString applicationID = m_focusedApp.snapshot();
    if (m_lastFocusedApp == applicationID)
        return;
    m_lastFocusedApp = applicationID;
    m_triggerLogic.onAppFocusChanged();
    reevaluateForCurrentApp();
}

void AutocompleteCoordinator::permissionSnapshotChanged(const PermissionSnapshot &snapshot)
{
    if (!m_subscribed)
        return;
    const auto gate = std::pair{snapshot.inputMonitoring, snapshot.accessibility};
    if (m_lastPermissionGate == gate)
        return;
    m_lastPermissionGate = gate;
    QMetaObject::invokeMethod(this, [this] {
        if (m_subscribed)
            reevaluateForCurrentApp();
    }, Qt::QueuedConnection);
}

void AutocompleteCoordinator::reevaluateForCurrentApp()
{
    const QString applicationID = m_focusedApp.snapshot();
    if (applicationID.isEmpty())
        return;
    const AutocompleteEffectiveState effective = m_settings.effectiveStateForApp(applicationID, false);
    if (!effective.isEnabled) {
        transitionToSuspended(applicationID, AutocompleteEffectiveState::rawValue(effective.reason));
        return;
    }
    if (m_permissions.forceRefresh)
        m_permissions.forceRefresh();
    if (!granted(Permission::InputMonitoring))
        transitionToSuspended(applicationID, u"input_monitoring_missing"_s);
    else if (!granted(Permission::Accessibility))
        transitionToSuspended(applicationID, u"accessibility_missing"_s);
    else
        transitionToEngaged(applicationID);
}

void AutocompleteCoordinator::transitionToEngaged(const QString &applicationID)
{
    if (m_state.kind == RunState::Kind::engaged) {
        if (m_contextBuffer.activeApplicationID() != applicationID)
            cancelActiveAutocomplete(u"app_changed"_s);
        m_contextBuffer.setActiveApp(applicationID);
        return;
    }
    log(u"autocomplete_coordinator_engage"_s, u"Autocomplete coordinator engaged for app"_s, EventKind::perfStep,
        {{u"bundle_id"_s, applicationID}});
    setState({RunState::Kind::engaged, {}});
    m_contextBuffer.setActiveApp(applicationID);
    m_keystrokeMonitor.start();
}

void AutocompleteCoordinator::transitionToSuspended(const QString &applicationID, const QString &reason)
{
    cancelActiveAutocomplete(reason);
    const RunState suspended = RunState::suspended(reason);
    if (m_state == suspended)
        return;
    log(u"autocomplete_coordinator_suspend"_s, u"Autocomplete coordinator suspended"_s, EventKind::perfStep,
        {{u"bundle_id"_s, applicationID}, {u"reason"_s, reason}});
    setState(suspended);
    m_contextBuffer.setActiveApp(QString());
    m_keystrokeMonitor.stop();
}

void AutocompleteCoordinator::cancelActiveAutocomplete(const QString &reason)
{
    cancelInflightRequest();
    hideDropdown();
    m_triggerLogic.reset();
    m_lastTriggeredContext.clear();
    log(u"autocomplete_active_surface_cancelled"_s, u"Autocomplete active stream and dropdown cancelled"_s,
        EventKind::perfStep, {{u"reason"_s, reason}});
}

void AutocompleteCoordinator::setState(RunState state)
{
    if (m_state == state)
        return;
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

void AutocompleteCoordinator::handleTypedCharacters(const QString &characters)
{
    if (m_state.kind != RunState::Kind::engaged)
        return;
    const QString applicationID = m_focusedApp.snapshot();
    if (applicationID != m_contextBuffer.activeApplicationID()) {
        cancelActiveAutocomplete(u"typed_app_mismatch"_s);
        m_contextBuffer.setActiveApp(applicationID);
        return;
    }
    if (!granted(Permission::Accessibility)) {
        transitionToSuspended(applicationID, u"accessibility_missing"_s);
        return;
    }
    // Nothing is kept from a field that cannot be proven to be a plain text field.
    if (m_focusedTextFieldReader.read().failure() != nullptr) {
        dismissDropdown(u"typed_ax_not_safe"_s);
        return;
    }
    m_contextBuffer.appendString(characters);
    m_triggerLogic.onCharacterTyped(m_contextBuffer.currentContext());
}

void AutocompleteCoordinator::handleBackspace()
{
    if (m_state.kind != RunState::Kind::engaged)
        return;
    m_contextBuffer.applyBackspace();
    m_triggerLogic.onBackspace(m_contextBuffer.currentContext());
}

void AutocompleteCoordinator::handleSpecialKey(KeystrokeMonitor::SpecialKey key)
{
    if (m_state.kind != RunState::Kind::engaged || !m_dropdownPanel.isVisible())
        return;
    using Key = KeystrokeMonitor::SpecialKey;
    if (key == Key::returnKey || key == Key::enter) {
        dismissDropdown(u"user_pressed_return"_s);
        return;
    }
    // While the tap is on it delivers these keys itself.
    if (m_eventTap.isActive())
        return;
    switch (key) {
    case Key::tab:
        acceptCurrentSuggestion(u"tab_nsevent"_s);
        return;
    case Key::escape:
        dismissDropdown(u"user_pressed_escape"_s);
        return;
    case Key::arrowUp:
        m_dropdownPanel.viewModel().moveSelection(-1);
        return;
    case Key::arrowDown:
        m_dropdownPanel.viewModel().moveSelection(1);
        return;
    default:
        return;
    }
}

bool AutocompleteCoordinator::granted(Permission permission) const
{
    return m_permissions.runtimeStatus && m_permissions.runtimeStatus(permission) == PermissionStatus::Granted;
}

void AutocompleteCoordinator::log(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)
{
    QVariantMap payload{
        {u"step"_s, step},
        {u"state"_s, m_state.printed()},
        {u"suggestions_shown"_s, m_suggestionsShownCount},
        {u"suggestions_accepted"_s, m_suggestionsAcceptedCount},
        {u"global_enabled"_s, m_settings.settings().globalEnabled},
    };
    payload.insert(extra);
    m_debugLog.log(kind, message, QString(), payload);
}

void AutocompleteCoordinator::recordSuggestionShown()
{
    ++m_suggestionsShownCount;
    Q_EMIT suggestionsShownCountChanged();
}

void AutocompleteCoordinator::recordSuggestionAccepted()
{
    ++m_suggestionsAcceptedCount;
    Q_EMIT suggestionsAcceptedCountChanged();
}
