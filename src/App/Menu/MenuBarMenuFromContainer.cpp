#include "App/Container/Container.h"
#include "App/Menu/LastTranscript.h"
#include "App/Menu/MenuBarMenu.h"

std::unique_ptr<MenuBarMenu> MenuBarMenu::fromContainer(Container &container, QObject *parent)
{
    Services services{container.appState(),
                      container.dictationModeController(),
                      container.audioInputDeviceService(),
                      container.hotkeyPreferenceService(),
                      container.appUpdateService(),
                      container.localizationController(),
                      container.dictationSignInGate(),
                      container.serviceHealthCoordinator(),
                      [&container] { LastTranscript::copyToClipboard(container.modelContainer(), container.pasteService()); }};
    return std::make_unique<MenuBarMenu>(services, container.eventLog(), parent);
}
