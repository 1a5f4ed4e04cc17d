#include "App/Container/SurfaceSlots.h"

#include "Apps/Services/EffectivePolishResolver.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Apps/Services/VoiceProfileLoader.h"
#include "AppState/AppState.h"
#include "DynamicIsland/Actions/EmptyFieldWatch.h"
#include "DynamicIsland/Actions/IslandEscapeKey.h"
#include "DynamicIsland/Actions/IslandActions.h"
#include "DynamicIsland/Actions/IslandAnswerActions.h"
#include "DynamicIsland/IslandStore.h"
#include "DynamicIsland/Panel/IslandLanguagePopup.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Networking/AIService.h"
#include "Platform/Keys/X11HotkeyGrabber.h"
#include "Platform/Permissions/LinuxSettingsLauncher.h"
#include "Platform/RawInput/RawInputObserver.h"
#include "Platform/Workspace/Workspace.h"
#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/LastPasteReplacer.h"
#include "TextDelivery/PasteService.h"
#include "TextDelivery/SyntheticKeyStamp.h"
#include "TextDelivery/TextDeliveryRoad.h"
#include "Voice/Listening/Ambient/LiveAmbientListener.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Roads/Continuous/LiveContinuousDictationCoordinator.h"
#include "Voice/Roads/Pipeline/VoicePipeline.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "Voice/Roads/Routing/FrontmostDictationModeController.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Roads/Text/DictationTextPreprocessor.h"

using namespace Qt::StringLiterals;

IslandActions &SurfaceSlots::islandActions()
{
    return m_slots.slot<IslandActions>("islandActions", [this] {
        IslandStore &store = islandStore();
        PasteService &paste = pasteService();
        LastPasteReplacer &replacer = lastPasteReplacer();
        TextDeliveryRoad &road = textDeliveryRoad();
        EffectivePolishResolver &resolver = effectivePolishResolver();
        VoiceProfileLoader &profile = voiceProfileLoader();
        PermissionWatcherService &permissions = permissionWatcherService();
        LiveAmbientListener &ambient = liveAmbientListener();
        SpokenLanguagesService &spoken = spokenLanguagesService();
        auto *watch = new EmptyFieldWatch(
            EmptyFieldWatch::Peers{store, appState(), focusedAppService(), workspace(), focusedElementReader(),
                                   rawInputObserver(), &SyntheticKeyStamp::secondsSinceLastPost},
            clock(), eventLog());
        watch->followIsland();
        auto *answers = new IslandAnswerActions(
            IslandAnswerActions::Peers{
                store, appState(), focusedAppService(), perAppSettingsService(), aiService(),
                dictationTextPreprocessor(), *watch, [&profile] { return profile.cachedEncodedStableJSON(); },
                [&resolver](QString host) { return resolver.resolve(std::move(host), std::nullopt); },
                [&replacer](QString previous, QString next, QString host) {
                    return replacer.replacePreviouslyPasted(std::move(previous), std::move(next), std::move(host));
                },
                [&road](TextDeliveryRequest request) { return road.deliver(std::move(request)); },
                [&paste](QString text, QString host) {
                    paste.copyToClipboard(text, host, NolvarClipboardService::Source::dictation);
                }},
            clock(), eventLog());
        IslandActions::Effects effects;
        effects.startDictation = [this](QString source) {
            VoicePipeline::StartRequest request;
            request.activationSource = std::move(source);
            request.completionPolicy = VoicePipeline::CompletionPolicy::manualReleaseOnly;
            voicePipeline().start(request);
        };
        effects.commitDictation = [this] { voicePipeline().stop(VoicePipeline::StopTrigger::manual); };
        effects.cancelDictation = [this] { voicePipeline().cancel(); };
        effects.resendDrop = [this](QUrl audio, QString host) {
            static_cast<LiveContinuousDictationCoordinator &>(continuousDictationCoordinator())
                .forceSendCachedUtterance(audio, host);
        };
        effects.restartClassifier = [&ambient] { ambient.manuallyRestartSoundClassifier(); };
        effects.resumeHandsFree = [this] {
            static_cast<FrontmostDictationModeController &>(dictationModeController()).resumeHandsFree(false);
        };
        effects.preflightModeSwitch = [this, &permissions](AlwaysListenMode mode) {
            return FrontmostDictationModeController::preflightModeSwitch(mode, speakerVerifierService().isEnrolled(),
                                                                         settings(), permissions);
        };
        effects.firstMissingPermission = [&permissions](AlwaysListenMode mode) -> std::optional<Permission> {
            const auto row =
                permissions.runtimeFirstMissingRequiredRow(PermissionWatcherService::requiredPermissions(mode));
            return row ? std::optional<Permission>(row->permission) : std::nullopt;
        };
        effects.requestPermission = [&permissions](Permission permission) { permissions.requestIfPossible(permission); };
        effects.restartService = [this](QString id) { return serviceHealthCoordinator().restartService(id); };
        // The user asked for it: a cold restart at once, not a rebuild that waits to see whether the
        // microphone comes back by itself (and does nothing while no one holds the microphone).
        effects.restartListening = [&ambient] { ambient.restartMicWithFallback(); };
        effects.deliver = [&road](TextDeliveryRequest request) { return road.deliver(std::move(request)); };
        effects.copy = [&paste](QString text, QString host, NolvarClipboardService::Source source) {
            paste.copyToClipboard(text, host, source);
        };
        effects.spokenLanguages = [&spoken] { return spoken.languages(); };
        effects.pickLanguage = &IslandLanguagePopup::present;
        effects.openSoundSettings = &LinuxSettingsLauncher::openSoundSettings;
        auto actions = std::make_unique<IslandActions>(
            IslandActions::Peers{store, appState(), focusedAppService(), perAppSettingsService(),
                                 alwaysListenModeResolver(), dictationModeController(),
                                 continuousDictationCoordinator(), nolvarClipboardService(), *answers, settings()},
            std::move(effects), clock(), eventLog());
        watch->setParent(actions.get());
        answers->setParent(actions.get());
        auto &escapeGrabber = m_slots.slot<X11HotkeyGrabber>(
            "islandActions.escapeGrabber", [this] { return std::make_unique<X11HotkeyGrabber>(x11Connection()); });
        new IslandEscapeKey(store, escapeGrabber, actions.get());
        actions->wireStoreCallbacks();
        return actions;
    });
}
