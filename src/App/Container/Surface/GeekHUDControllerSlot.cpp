#include "App/Container/SurfaceSlots.h"

#include "App/Update/AppUpdateService.h"
#include "Dictation/Overlays/GeekHUDController.h"
#include "Dictation/Overlays/GeekHUDModel.h"
#include "Platform/X11/X11Connection.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Listening/Ambient/LiveAmbientListener.h"
#include "Voice/Listening/ArmedSpeculativeEcapaService.h"
#include "Voice/Roads/Continuous/LiveContinuousDictationCoordinator.h"
#include "Voice/Diagnostics/BugReportService.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"
#include "Voice/Monitors/MemoryWatchdogService.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Roads/Retry/RetryService.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Listening/VAD/SileroVADService.h"
#include "Voice/Listening/WakeWord/WakeWordDetector.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace
{
// The speech-analyser phrase lane never runs here, so its results, matches and last words stay at
// rest; the fire counters of the other lanes come from the detector that really listens.
GeekHUDVoiceReadings::Wake wakeReadings(const WakeWordDetectorService &service)
{
    GeekHUDVoiceReadings::Wake wake;
    wake.pathLabel = service.wakeWordPathLabel();
    wake.analyserFires = service.aiFireCount();
    if (const auto *detector = qobject_cast<const WakeWordDetector *>(&service)) {
        wake.acousticFires = detector->acousticFireCount();
        wake.speechFires = detector->speechFireCount();
        wake.lastFirePath = detector->lastFirePath();
    }
    return wake;
}

GeekHUDUpdateBadge::State badgeState(AppUpdateStatus::Kind kind)
{
    using Kind = AppUpdateStatus::Kind;
    using State = GeekHUDUpdateBadge::State;
    switch (kind) {
    case Kind::updateAvailable:
    case Kind::downloaded:
        return State::offering;
    case Kind::notConfigured:
    case Kind::failed:
        return State::failing;
    case Kind::checking:
        return State::checking;
    case Kind::disabledForDevBuild:
        return State::developmentBuild;
    case Kind::idle:
    case Kind::upToDate:
        break;
    }
    return State::settled;
}

GeekHUDUpdateBadge::Updater badgeUpdater(AppUpdateService &updates)
{
    return {[&updates] { return badgeState(updates.status().kind()); }, [&updates] { return updates.statusLabel(); },
            [&updates] { return updates.detailLabel(); }, [&updates] { updates.checkNow(); }};
}
}

GeekHUDController &SurfaceSlots::geekHUDController()
{
    return m_slots.slot<GeekHUDController>("geekHUDController", [this] {
        X11Connection &x11 = x11Connection();
        FocusedAppService &focus = focusedAppService();
        RetryService &retries = retryService();
        BugReportService &reports = bugReportService();
        MemoryWatchdogService &memory = memoryWatchdogService();
        auto &continuous = static_cast<LiveContinuousDictationCoordinator &>(continuousDictationCoordinator());
        DebugAudioRetentionService &retention = debugAudioRetentionService();
        SpeakerVerifierService &verifier = speakerVerifierService();
        LiveAmbientListener &ambient = liveAmbientListener();
        SileroVADService &silero = sileroVADService();
        ArmedSpeculativeEcapaService &speculative = armedSpeculativeEcapaService();
        AudioLivenessWatchdogService &liveness = audioLivenessWatchdog();
        WakeWordDetectorService &wake = wakeWordDetectorService();
        AppUpdateService &updates = appUpdateService();
        auto readings = [&continuous, &ambient, &silero, &speculative, &liveness, &wake] {
            GeekHUDVoiceReadings r;
            if (const auto &latest = speculative.latestVerifyResult())
                r.verify = GeekHUDVoiceReadings::Verify{latest->calibratedCosine, latest->verdict, latest->effectiveMode};
            r.verifyInFlight = speculative.isInferenceInFlight();
            r.reverifyAt = speculative.reverifyScheduledAt();
            r.voiceConfidence = continuous.lastVoiceConfidence();
            r.voicePassed = continuous.lastVoicePassed();
            r.gateSource = ambient.speechGateSource();
            r.gateConfidence = ambient.speechGateConfidence();
            r.topNonSpeech = ambient.speechGateTopNonSpeech();
            r.topNonSpeechPauseLike = SpeechGateEvaluator::isPauseLikeNonSpeechClass(r.topNonSpeech);
            r.sileroReady = silero.isModelReady();
            r.sileroSpeech = silero.isSpeechActive();
            r.sileroProbability = silero.probability();
            r.hardwareCapture = ambient.isUsingSourceCapture();
            r.microphoneStuck = liveness.isStuck();
            r.level = ambient.audioLevel();
            r.wake = wakeReadings(wake);
            return r;
        };
        auto model = std::make_unique<GeekHUDModel>(
            appState(), continuous, dictationModeController(), settings(), processMetricsProbe(), debugLogService(),
            clock(), eventLog(),
            GeekHUDModel::Actions{[&focus] { return focus.liveFrontmost(); },
                                  [&retries](const DebugEvent &event) { return retries.retry(event); },
                                  [&reports] { return reports.sendRecentReport(); },
                                  [&memory] { return int(memory.state()); }, [&continuous] { continuous.forceReset(); },
                                  [&retention] { return retention.currentDiskBytes(); },
                                  [&verifier] { return verifier.isEnrolled(); }, std::move(readings),
                                  [&ambient] { return ambient.activeMicrophoneShortLabel(); }, badgeUpdater(updates),
                                  [&verifier] { return verifier.speakerModelAvailable(); }});
        QObject::connect(&updates, &AppUpdateService::statusChanged, model->updates(), &GeekHUDUpdateBadge::changed);
        return std::make_unique<GeekHUDController>(
            std::move(model), settings(), clock(), eventLog(), faultReporter(),
            GeekHUDController::Desktop{
                []() -> std::optional<QRect> {
                    QScreen *screen = QGuiApplication::primaryScreen();
                    return screen != nullptr ? std::optional<QRect>(screen->geometry()) : std::nullopt;
                },
                [] {
                    QList<QRect> areas;
                    QScreen *primary = QGuiApplication::primaryScreen();
                    if (primary != nullptr)
                        areas.append(primary->availableGeometry());
                    for (QScreen *screen : QGuiApplication::screens())
                        if (screen != primary)
                            areas.append(screen->availableGeometry());
                    return areas;
                },
                [&x11] { return x11.primaryButtonDown(); },
                [&x11](QWindow *window) { x11.showOnAllDesktops(window->winId()); }});
    });
}
