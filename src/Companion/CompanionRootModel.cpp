/*
 * Funnels the signals of several services into one `changed` signal, on which the view reads the
 * properties again. No result is stored: inputs() gathers the current state and body() has it
 * judged on each read. A service that is absent counts as the plain case, for example no session,
 * the home page or no overlay. The locale has its own signal.
 */
#include "Companion/CompanionRootModel.h"

#include "AppState/AppState.h"
#include "Companion/Shared/CompanionServices.h"
#include "Companion/Shared/CompanionSettings.h"
#include "Companion/Shared/CompanionUpdates.h"
#include "Companion/SessionAvailability.h"
#include "Companion/Shared/CompanionSharedServices.h"
#include "Core/SettingsStore.h"
#include "Health/PermissionWatcherService.h"
#include "Localization/LocalizationController.h"
#include "Voice/Shared/DictationModeController.h"

// The services are looked up once, here; one that is set later is not picked up by this object.
CompanionRootModel::CompanionRootModel(QObject *parent)
    : QObject(parent)
    , m_appState(CompanionServices::appState())
    , m_session(CompanionServices::session())
    , m_settings(CompanionServices::settings())
    , m_permissions(CompanionSharedServices::permissionWatcher())
    , m_modes(CompanionSharedServices::modeController())
    , m_updates(CompanionServices::updates())
    , m_localization(CompanionServices::localization())
{
    if (m_appState)
        connect(m_appState, &AppState::routeChanged, this, &CompanionRootModel::changed);
    if (m_session)
        connect(m_session, &SessionAvailability::changed, this, &CompanionRootModel::changed);
    // Relayed whichever setting changed, so `changed` can go out when no property has a new value.
    if (m_settings)
        connect(m_settings, &SettingsStore::changed, this, &CompanionRootModel::changed);
    if (m_permissions) {
        connect(m_permissions, &PermissionWatcherService::snapshotChanged, this, &CompanionRootModel::changed);
        connect(m_permissions, &PermissionWatcherService::hasCompletedInitialRefreshChanged, this,
                &CompanionRootModel::changed);
        // A fresh read that matches the published snapshot publishes nothing, yet the live
        // microphone it carries may differ.
        connect(m_permissions, &PermissionWatcherService::liveSnapshotDidRefresh, this, &CompanionRootModel::changed);
    }
    if (m_modes) {
        connect(m_modes, &DictationModeController::effectiveModeChanged, this, &CompanionRootModel::changed);
        connect(m_modes, &DictationModeController::pausedChanged, this, &CompanionRootModel::changed);
    }
    if (m_updates)
        connect(m_updates, &CompanionUpdates::gateChanged, this, &CompanionRootModel::changed);
    // Kept apart from `changed`, because none of the properties announced by that signal reads the
    // locale.
    if (m_localization)
        connect(m_localization, &LocalizationController::localeChanged, this, &CompanionRootModel::localeIdChanged);
}

// With a usable session, finished onboarding, a completed refresh and a microphone that is not
// granted, choose() gives the permission gate. Before the refresh the same state gives the
// signed-in layout, and without a watcher the gate never shows.
CompanionBodyInputs CompanionRootModel::inputs() const
{
    CompanionBodyInputs result;
    result.hasUsableBackendSession = m_session && m_session->hasUsableBackendSession();
    result.onboardingCompleted = m_settings && m_settings->get(CompanionSettings::onboardingCompleted);
    if (m_permissions) {
        result.permissionsRefreshed = m_permissions->hasCompletedInitialRefresh();
        // Until the first refresh the microphone stays Unknown, which choose() does not look at
        // while permissionsRefreshed is false.
        if (result.permissionsRefreshed)
            result.microphone = m_permissions->runtimeSnapshot().microphone;
    }
    return result;
}

bool CompanionRootModel::showsRail() const
{
    // The route alone is not enough: it can be home while the onboarding or the gate fills the
    // window.
    return body() == CompanionBody::signedIn && m_appState && m_appState->route() == AppRoute::home;
}

int CompanionRootModel::accent() const
{
    return CompanionBodies::backgroundAccent(m_appState ? m_appState->route() : AppRoute::home);
}

bool CompanionRootModel::overlayShown() const
{
    // Independent of body(), so the overlay can cover the onboarding and the gate too.
    return m_updates && m_updates->isBlocked();
}

bool CompanionRootModel::ambientBackdrop() const
{
    return m_settings && m_settings->get(CompanionSettings::ambientBackdropEnabled);
}

QString CompanionRootModel::localeId() const
{
    return m_localization ? m_localization->localeIdentifier() : QString();
}

// Clears only the preview flag; onboardingCompleted keeps its value. No signal is sent from here,
// so listeners depend on the store's own.
void CompanionRootModel::exitOnboardingPreview()
{
    if (m_settings)
        m_settings->set(CompanionSettings::onboardingPreview, false);
}
