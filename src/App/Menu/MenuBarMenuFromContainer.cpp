/*
 * Assembles the tray menu from the container: gathers its services and four small callbacks into
 * one value, builds the menu with it, and ties two session signals to the menu's sessionChanged.
 * The callbacks hold the container by reference, so it must outlive every call to them.
 */
#include "App/Container/Container.h"
#include "App/Menu/LastTranscript.h"
#include "App/Menu/MenuBarMenu.h"
#include "Auth/UserSession.h"
#include "Core/OnboardingSettings.h"
#include "Core/SettingsStore.h"

std::unique_ptr<MenuBarMenu> MenuBarMenu::fromContainer(Container &container, QObject *parent)
{
    // Initialised by position: the order here must follow the members of Services, and swapping
    // two callbacks of the same signature would still compile.
    Services services{
        container.appState(),
        container.dictationModeController(),
        container.audioInputDeviceService(),
        container.hotkeyPreferenceService(),
        container.appUpdateService(),
        container.localizationController(),
        container.dictationSignInGate(),
        container.serviceHealthCoordinator(),
        [&container] { return LastTranscript::copyToClipboard(container.modelContainer(), container.pasteService()); },
        [&container] { return container.settings().get(OnboardingSettings::onboardingCompleted); },
        [&container] { return container.userSession().hasUsableBackendSession(); },
        [&container] { return !container.userSession().isSessionKnown(); }};
    auto menu = std::make_unique<MenuBarMenu>(services, container.eventLog(), parent);
    // With the menu as receiver, Qt drops both connections when it is destroyed.
    QObject::connect(&container.userSession(), &UserSession::hasUsableBackendSessionChanged, menu.get(),
                     &MenuBarMenu::sessionChanged);
    QObject::connect(&container.userSession(), &UserSession::sessionKnownChanged, menu.get(),
                     &MenuBarMenu::sessionChanged);
    return menu;
}
