// What the island store follows and reads: the services whose signals it follows and the inputs
// it reads through functions at the moment they are needed.
#pragma once

#include "Apps/Services/UnifiedTone.h"
#include "Voice/Listening/Ambient/SpeechGateSource.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <functional>

class AlwaysListenModeResolver;
class AmbientListenerService;
class AppState;
class DictationModeController;
class FocusedAppService;
class HotkeyCaptureService;
class IslandContinuousCapture;
class PerAppSettingsService;

// Each outlives the store. The changes of the function inputs arrive through the store's public
// slots.
struct IslandInputs {
    AppState &appState;
    DictationModeController &modes;
    AmbientListenerService &ambient;
    HotkeyCaptureService &hotkeyCapture;
    FocusedAppService &focusedApp;
    IslandContinuousCapture &continuous;
    PerAppSettingsService &perApp;
    AlwaysListenModeResolver &listenModes;
    // A user is signed in.
    std::function<bool()> isSignedIn;
    // The liveness watchdog considers the microphone stuck.
    std::function<bool()> isMicStuck;
    // A buffer arrived from the microphone within the last 12 s.
    std::function<bool()> micIsCurrentlyLive;
    // Which speech gate judges the ambient stream now.
    std::function<SpeechGateSource()> speechGateSource;
    // The short name of the dictation hotkey.
    std::function<QString()> hotkeyName;
    // The retry cache's files, as the retention service lists them.
    std::function<QStringList()> retryCacheEntries;
    // Rebuilds the ambient microphone with the manual-restart fallback.
    std::function<void()> restartMicWithFallback;
    // The built-in tones of a locale followed by the user's own; unset: none.
    std::function<QCoro::Task<QList<UnifiedTone>>(QString locale)> tones = {};
};
