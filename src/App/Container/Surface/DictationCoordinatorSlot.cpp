/*
 * Builds the dictation coordinator on first demand. Its peers are fetched during the build, in the
 * order listed, so demanding it also brings up the triggers, the voice pipeline and the permission
 * watcher if they are not there yet.
 */
#include "App/Container/SurfaceSlots.h"

#include "Triggers/Coordinator/DictationCoordinator.h"

DictationCoordinator &SurfaceSlots::dictationCoordinator()
{
    return m_slots.slot<DictationCoordinator>("dictationCoordinator", [this] {
        return std::make_unique<DictationCoordinator>(
            DictationCoordinator::Peers{appState(), hotkeyService(), pointerActivationService(), hotkeyPreferenceService(),
                                        voicePipeline(), focusedAppService(), dictationModeController(),
                                        permissionWatcherService()},
            settings(), eventLog(), faultReporter());
    });
}
