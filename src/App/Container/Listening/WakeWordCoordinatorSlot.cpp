/*
 * Builds the wake-word coordinator, which joins detection, the ambient microphone, sign-in state
 * and owner verification to the start of a dictation session. Steady services are passed directly,
 * while answers that can change, such as authorization or the speaker score, are callbacks
 * evaluated on demand. A start request travels through the last callback into the voice pipeline.
 */
#include "App/Container/ListeningSlots.h"

#include "Auth/AuthGate.h"
#include "Auth/UserSession.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Roads/WakeCoordinator/LiveWakeWordCoordinator.h"
#include "Voice/Listening/WakeWord/WakeWordLexicon.h"
#include "Voice/Listening/WakeWord/WakeWordLexiconSearch.h"

#include <QLocale>

WakeWordCoordinator &ListeningSlots::wakeWordCoordinator()
{
    return m_slots.slot<LiveWakeWordCoordinator>("wakeWordCoordinator", [this] {
        // These four references are bound outside the callbacks, which then capture the services
        // themselves. The callbacks remain usable after this factory returns, provided the
        // services outlive the coordinator.
        SpeakerVerifierService &verifier = speakerVerifierService();
        UserSession &session = userSession();
        AuthGate &auth = authGate();
        SettingsStore &store = settings();
        // The brand lists only: a garble is a misheard product name, whatever the application.
        auto lexicon = std::make_shared<WakeWordLexicon>(store, [] { return QLocale::system().uiLanguages(); });
        LiveWakeWordCoordinator::Peers peers{
            wakeWordDetectorService(),
            ambientListenerService(),
            ambientListenerHealth(),
            ambientMicLeaseController(),
            appState(),
            aiService(),
            focusedAppService(),
            alwaysListenModeResolver(),
            permissionWatcherService(),
            audioInputDeviceService(),
            systemAudioOutputMonitor(),
            [&auth] { return auth.isAuthorized(); },
            [&session] { return session.isSignedIn(); },
            LiveWakeWordCoordinator::OwnerVoice{
                [&verifier] { return verifier.isEnrolled(); },
                [&verifier](const QString &mic) { return verifier.templateCountForMic(mic); },
                [&verifier](std::span<const float> samples, double rate) { return verifier.score(samples, rate); },
                [&verifier] { return verifier.defaultThreshold(); },
            },
            [lexicon, &store](const QString &phrase) {
                // The thresholds are read from the store on every check, so a changed setting
                // applies to the next phrase without rebuilding the coordinator. The captured
                // shared pointer keeps the lexicon alive after the local one goes out of scope.
                return WakeWordLexiconSearch::isBrandGarble(*lexicon, phrase, WakeWordFuzzyThresholds::read(store));
            },
            // The pipeline is asked for at the first start: building it here would close a ring
            // through the routing, the liveness watchdog and the audio bus.
            [this](const VoicePipeline::StartRequest &request) { return voicePipeline().start(request); },
        };
        // The store passed here is the one the garble check reads, so both work from the same
        // settings.
        return std::make_unique<LiveWakeWordCoordinator>(std::move(peers), store, clock(), eventLog());
    });
}
