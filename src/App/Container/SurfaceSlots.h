// The container's floor of what shows a dictation and acts on it: the island, the glow strip, the
// heads-up display, the onboarding, the trigger coordinator, the preflight, retries and the bug
// report.
#pragma once

#include "App/Container/ListeningSlots.h"

class AmbientGlowController;
class BugReportService;
class DictationCoordinator;
class DictationPreflightService;
class GeekHUDController;
class IslandActions;
class IslandPanelController;
class IslandStore;
class MicModeDetectionService;
class OnboardingEnvironment;
class RetryService;
class RuntimeDiagnosticsService;

class SurfaceSlots : public ListeningSlots
{
public:
    // The coordinator that turns the hotkey and the pointer gesture into sessions.
    DictationCoordinator &dictationCoordinator();
    // Runs a failed dictation step again from its stored event.
    RetryService &retryService();
    // What each launch prepares for the first dictation, and the watch over the microphone mode
    // and a suppressed input.
    DictationPreflightService &dictationPreflightService();
    MicModeDetectionService &micModeDetectionService();
    // The island's state machine: what the island shows and offers for every input.
    IslandStore &islandStore();
    // The island on screen: its window, its place at the bottom centre and its hover.
    IslandPanelController &islandPanelController();
    // What the island's taps do; built with the panel's controller, which shows the taps.
    IslandActions &islandActions();
    // The bug report of the last fifteen minutes (the heads-up display's report button sends it),
    // and the snapshots of the listening machinery written while a user is signed in.
    BugReportService &bugReportService();
    RuntimeDiagnosticsService &runtimeDiagnosticsService();
    // The glow strip along the top of the screen.
    AmbientGlowController &ambientGlowController();
    // The diagnostic heads-up display.
    GeekHUDController &geekHUDController();
    // What the onboarding's views reach (the account, the listening modes, analytics), and the
    // try-it dictations they run through the session.
    OnboardingEnvironment &onboardingEnvironment();

protected:
    SurfaceSlots() = default;
};
