// The tray menu over the real app state, localization, hotkey preference and device model, with
// scripted listening modes, sign-in gate and updater.
#pragma once

#include "App/Menu/MenuBarMenu.h"
#include "AppState/AppState.h"
#include "App/Update/AppUpdateService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Localization/LocalizationController.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "support/AudioWorld.h"
#include "support/BuildTree.h"
#include "support/FakeManagedService.h"
#include "support/ScriptedListeningModes.h"
#include "support/ScriptedPipelinePeers.h"
#include "support/ScriptedSoftwareUpdater.h"

struct MenuRig {
    // The devices of a small desktop, with the settings, clock and log everything here shares.
    AudioWorld world;
    SettingsStore &settings = world.settings;
    ManualClock &clock = world.clock;
    RecordingEventLog &log = world.log;
    AudioInputDeviceService audioInput{world.queries, settings, clock, log, world.faults};
    AppState appState;
    ScriptedListeningModes modes;
    HotkeyPreferenceService hotkeys{settings};
    ScriptedSoftwareUpdater updater;
    AppUpdateService updates{updater,
                             [] {
                                 UpdaterConfiguration configuration;
                                 configuration.shortVersion = QStringLiteral("1.4");
                                 configuration.build = QStringLiteral("212");
                                 configuration.publicKey = QStringLiteral("11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo=");
                                 return configuration;
                             },
                             false, false, clock, log};
    // The folder the catalogues are loaded from; a rig may be given another.
    QString translations = BuildTree::path(NOLVAR_MENU_TRANSLATIONS);
    LocalizationController localization{settings, {QStringLiteral("en-US")}, translations};
    ScriptedPipelinePeers signIn;
    ServiceHealthCoordinator health{clock};
    FakeManagedService ambientListener{QStringLiteral("ambient_listener")};
    int copies = 0;
    bool transcriptStored = true;
    bool setupFinished = true;
    // Signed in with a session the backend accepts.
    bool usableSession = true;
    bool keyringAnswered = true;
    MenuBarMenu menu{MenuBarMenu::Services{appState, modes, audioInput, hotkeys, updates, localization, signIn, health,
                                           [this] {
                                               ++copies;
                                               return transcriptStored;
                                           },
                                           [this] { return setupFinished; }, [this] { return usableSession; },
                                           [this] { return !keyringAnswered; }},
                     log};

    MenuRig() { health.registerService(ambientListener); }
    explicit MenuRig(const QString &translationsFolder)
        : translations(translationsFolder)
    {
        health.registerService(ambientListener);
    }
};
