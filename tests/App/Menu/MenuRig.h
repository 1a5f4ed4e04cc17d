// The tray menu over the real app state, localization, hotkey preference and device model, with
// scripted listening modes, sign-in gate and updater.
#pragma once

#include "App/Menu/MenuBarMenu.h"
#include "App/State/AppState.h"
#include "App/Update/AppUpdateService.h"
#include "Core/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Localization/LocalizationController.h"
#include "Voice/AudioDeviceQueries.h"
#include "Voice/AudioInputDeviceService.h"
#include "Voice/Hotkey/HotkeyPreferenceService.h"
#include "support/FakeManagedService.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedAudioHardware.h"
#include "support/ScriptedListeningModes.h"
#include "support/ScriptedPipelinePeers.h"
#include "support/ScriptedSoftwareUpdater.h"

#include <QTemporaryDir>

struct MenuRig {
    QTemporaryDir dir;
    SettingsStore settings{dir.path() + QStringLiteral("/nolvar.conf")};
    ManualClock clock;
    RecordingEventLog log;
    RecordingFaultReporter faults;
    ScriptedAudioHardware hardware;
    AudioDeviceQueries queries{hardware, settings, clock};
    AudioInputDeviceService audioInput{queries, settings, clock, log, faults};
    AppState appState;
    ScriptedListeningModes modes;
    HotkeyPreferenceService hotkeys{settings};
    ScriptedSoftwareUpdater updater;
    AppUpdateService updates{updater,
                             [] {
                                 UpdaterConfiguration configuration;
                                 configuration.shortVersion = QStringLiteral("1.4");
                                 configuration.build = QStringLiteral("212");
                                 return configuration;
                             },
                             false, false, clock, log};
    LocalizationController localization{settings, {QStringLiteral("en-US")}, QStringLiteral(NOLVAR_MENU_TRANSLATIONS)};
    ScriptedPipelinePeers signIn;
    ServiceHealthCoordinator health{clock};
    FakeManagedService ambientListener{QStringLiteral("ambient_listener")};
    int copies = 0;
    MenuBarMenu menu{MenuBarMenu::Services{appState, modes, audioInput, hotkeys, updates, localization, signIn, health,
                                           [this] { ++copies; }},
                     log};

    MenuRig() { health.registerService(ambientListener); }
};
