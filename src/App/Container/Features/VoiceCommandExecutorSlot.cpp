#include "App/Container/FeatureSlots.h"

#include "Health/PermissionWatcherService.h"
#include "Platform/Desktop/DesktopShell.h"
#include "Platform/Session/LinuxSessionControl.h"
#include "Platform/Session/X11DisplayPower.h"
#include "Platform/Windows/X11WindowControl.h"
#include "Platform/Workspace/DesktopApplications.h"
#include "Platform/Workspace/GioApplicationLauncher.h"
#include "Platform/Workspace/GnomeCustomShortcuts.h"
#include "Platform/Workspace/Workspace.h"
#include "TextDelivery/CommandKeyPresses.h"
#include "VoiceCommands/ApplicationDirectory.h"
#include "VoiceCommands/ShortcutDirectory.h"
#include "VoiceCommands/VoiceCommandExecutor.h"

#include <QDBusConnection>
#include <QLocale>

WindowControl &FeatureSlots::windowControl()
{
    return m_slots.slot<X11WindowControl>("windowControl", [this] { return std::make_unique<X11WindowControl>(x11Connection()); });
}

SessionControl &FeatureSlots::sessionControl()
{
    return m_slots.slot<LinuxSessionControl>("sessionControl", [this] {
        return std::make_unique<LinuxSessionControl>(QDBusConnection::sessionBus(), QDBusConnection::systemBus(),
                                                     std::make_unique<X11DisplayPower>(x11Connection()), clock(),
                                                     eventLog());
    });
}

ApplicationLauncher &FeatureSlots::applicationLauncher()
{
    return m_slots.slot<GioApplicationLauncher>("applicationLauncher", [] { return std::make_unique<GioApplicationLauncher>(); });
}

ApplicationDirectory &FeatureSlots::applicationDirectory()
{
    return m_slots.slot<ApplicationDirectory>("applicationDirectory", [this] {
        return std::make_unique<ApplicationDirectory>(workspace(), applicationLauncher(), clock(), [] {
            return DesktopApplications::scan(DesktopApplications::folders(), QLocale().name());
        });
    });
}

ShortcutDirectory &FeatureSlots::shortcutDirectory()
{
    return m_slots.slot<ShortcutDirectory>("shortcutDirectory", [this] {
        return std::make_unique<ShortcutDirectory>(applicationLauncher(), clock(), &GnomeCustomShortcuts::read);
    });
}

VoiceCommandExecutor &FeatureSlots::voiceCommandExecutor()
{
    return m_slots.slot<VoiceCommandExecutor>("voiceCommandExecutor", [this] {
        auto &keys = m_slots.slot<CommandKeyPresses>("voiceCommandExecutor.keys", [this] {
            return std::make_unique<CommandKeyPresses>(
                keyPoster(), [this] { return permissionWatcherService().accessibilityGrantedNow(); });
        });
        VoiceCommandExecutor::Desktop desktop{
            keys,           windowControl(),        audioHardware(),    sessionControl(),
            desktopShell(), applicationDirectory(), shortcutDirectory()};
        return std::make_unique<VoiceCommandExecutor>(
            desktop, [this] { return permissionWatcherService().accessibilityGrantedNow(); }, settings(), clock(),
            eventLog());
    });
}
