/*
 * Builds the wake-phrase detector and connects it to the rest of the application. Its neighbours
 * are callbacks through which it asks about permissions, audio routes, the frontmost application,
 * recognizer locales and phrase matches. Signals then flow the other way: language, route, music
 * and sign-out changes are pushed into the finished detector. Several callbacks borrow from the
 * recognizer factory and the phrase lists, so those are created first and handed to the detector
 * last.
 */
#include "App/Container/ListeningSlots.h"

#include "Auth/AuthGate.h"
#include "Auth/UserSession.h"
#include "Health/ManagedService.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Platform/Desktop/PreferredLanguages.h"
#include "Platform/Keys/X11KeyboardInputSources.h"
#include "Platform/Onnx/SpeakerModelFolder.h"
#include "Platform/Speech/PocketSphinxRecognizerFactory.h"
#include "Platform/Workspace/Workspace.h"
#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"
#include "Voice/Listening/Ambient/AmbientStream16kFeed.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Listening/SoundAnalysis/SoundClassifierService.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"
#include "Voice/Listening/WakeWord/WakeWordPhraseLists.h"
#include "Voice/Listening/WakeWord/WakeWordDetector.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorHealth.h"
#include "Voice/Listening/WakeWord/WakeWordLanguageModelService.h"
#include "Voice/Listening/WakeWord/WakeWordLexiconSearch.h"
#include "Voice/Listening/WakeWord/WakeWordRecognizerLocales.h"

#include <QLocale>
#include <QStandardPaths>

WakeWordDetectorService &ListeningSlots::wakeWordDetectorService()
{
    return m_slots.slot<WakeWordDetectorService>("wakeWordDetectorService", [this] {
        PermissionWatcherService &permissions = permissionWatcherService();
        AudioDeviceQueries &queries = audioDeviceQueries();
        SpokenLanguagesService &languages = spokenLanguagesService();
        auto recognizers = std::make_unique<PocketSphinxRecognizerFactory>();
        // A raw view for the callbacks, taken before ownership moves to the detector. Moving a
        // unique_ptr leaves the object at its address, so the pointer stays valid for as long as
        // the new owner keeps the factory.
        const PocketSphinxRecognizerFactory *factory = recognizers.get();
        ManagedService &ambientHealth = ambientListenerHealth();
        SystemAudioOutputMonitorService &outputMonitor = systemAudioOutputMonitor();
        SettingsStore &store = settings();
        // Kept in its own slot, so the language callback below can hold a reference that outlasts
        // this factory function.
        auto &keyboard = m_slots.slot<X11KeyboardInputSources>(
            "wakeWordDetectorService.keyboardInputSources",
            [this] { return std::make_unique<X11KeyboardInputSources>(x11Connection()); });
        auto phraseLists = std::make_unique<WakeWordPhraseLists>(
            settings(), perAppSettingsService(), languages, [] { return QLocale::system().uiLanguages(); }, clock());
        // Borrowed from the phrase lists, which move into the detector below. Callbacks using this
        // pointer must not run once the phrase lists are gone.
        const WakeWordLexicon *lexicon = phraseLists->lexicon();
        // Shared ownership lets the configuration callback keep this service alive while remaining
        // copyable. It also relies on the recognizer factory, through which it asks for the phones
        // a locale supports.
        auto languageModels = std::make_shared<WakeWordLanguageModelService>(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/nolvar/WakeWordLanguageModels"),
            [factory](const QString &locale) { return factory->supportedPhones(locale); }, &eventLog());
        WakeWordDetector::Neighbours neighbours{
            [this](const QString &source) { return authGate().allowOrDeny(source); },
            [&permissions] { permissions.forceRefresh(); },
            [&permissions] {
                // This is a local copy, so the override below changes only what the detector sees
                // and leaves the permission service's own snapshot alone.
                PermissionSnapshot live = permissions.runtimeSnapshot();
                // Recognition runs on this machine: there is nothing to grant.
                live.speechRecognition = PermissionStatus::Granted;
                return live;
            },
            [&queries] { return queries.effectiveCurrentInputIsBluetooth(); },
            [&queries] { return queries.currentInputVolumeScalar(); },
            [this] { continuousDictationCoordinator().checkAndWarnLowInputVolume(); },
            [&outputMonitor](bool on) {
                // The flag maps straight onto start and stop; calls are not counted here, so
                // repeated ones are passed on as they come.
                if (on)
                    outputMonitor.startOutputActivityTracking();
                else
                    outputMonitor.stopOutputActivityTracking();
            },
            [this] {
                // With no frontmost application the result is an empty string, not an error.
                const auto front = workspace().frontmostApplication();
                return front ? front->applicationID : QString();
            },
            [lexicon, factory] {
                // Candidates are rebuilt on each call from the stored wake-word language, the
                // spoken languages, the locales the factory supports and the session's
                // preferences. A changed setting therefore counts the next time a locale is
                // chosen.
                const QStringList candidates = WakeWordRecognizerLocales::recognizerLocaleIdentifiers(
                    lexicon->storedWakeWordPreferredLanguage(), lexicon->storedSpokenLanguages(),
                    factory->supportedLocales(), PreferredLanguages::ofSession());
                // When none of the candidates can be chosen, the detector receives an empty string
                // as the locale.
                return WakeWordRecognizerLocales::chooseRecognizerLocale(*factory, candidates).value_or(QString());
            },
            [this](AudioInputBusService::TapHandler handler) { return ambientStream16kFeed().subscribe(std::move(handler)); },
            [&ambientHealth] {
                // Only a degraded listener yields its text. Any other kind, including a healthy
                // one, gives no value, so an empty optional does not by itself prove health.
                const ServiceHealth health = ambientHealth.currentHealth();
                return health.kind() == ServiceHealth::Kind::Degraded ? std::optional(health.text())
                                                                      : std::nullopt;
            },
            &outputMonitor,
            [lexicon, &store](const QString &text, WakeWordFuzzyMatchScope scope, qsizetype startToken) {
                // Thresholds are read afresh for each match, so tuning them needs no restart of
                // the detector.
                return WakeWordLexiconSearch::findWakeWordMatch(*lexicon, text, scope, startToken,
                                                                WakeWordFuzzyThresholds::read(store));
            },
            [languageModels](const QString &locale, const QStringList &phrases) {
                return languageModels->configuration(locale, phrases);
            },
            [this] {
                return std::make_unique<AcousticV2WakeService>(ambientListenerService(), settings(), clock(),
                                                               eventLog(), SpeakerModelFolder::path());
            },
            [&queries] {
                // A transport type that cannot be determined is reported as 0, so a reader of
                // these facts cannot tell an absent value from a real 0.
                return WakeWordDetector::AudioRouteFacts{queries.effectiveCurrentOutputIsBluetooth(),
                                                         queries.effectiveCurrentTransportType().value_or(0),
                                                         queries.effectiveCurrentOutputTransportType().value_or(0)};
            },
            [lexicon] { return lexicon->storedSpokenLanguages(); },
            [&keyboard] { return WakeWordRecognizerLocales::keyboardInputLanguages(keyboard.enabledSourceLanguages()); },
        };
        // The neighbours already hold raw pointers into the recognizers and phrase lists, so all
        // three must go to the same detector. The local unique_ptrs are empty after this call.
        auto detector = std::make_unique<WakeWordDetector>(std::move(neighbours), std::move(recognizers),
                                                           std::move(phraseLists), ambientListenerService(), settings(),
                                                           clock(), &eventLog());
        // The connections below need a pointer that survives the return, when the unique_ptr gives
        // up ownership. As the detector is also their context object, Qt removes them when it is
        // destroyed.
        WakeWordDetector *raw = detector.get();
        QObject::connect(&languages, &SpokenLanguagesService::primaryChosen, raw,
                         [raw](const QString &code) { raw->restartForLocaleChange(code); });
        // Queued, so the restart runs from the event loop after the code that emitted the route
        // change has returned. Each emission queues its own call: two quick changes lead to two
        // restart calls.
        QObject::connect(&audioInputDeviceService(), &AudioInputDeviceService::routeChanged, raw,
                         [raw] { raw->restartAfterInputRouteChange(); }, Qt::QueuedConnection);
        SoundClassifierService &classifier = soundClassifierService();
        QObject::connect(&classifier, &SoundClassifierService::musicSuppressingChanged, raw,
                         [raw](bool suppressing) { raw->noteMusicClassification(suppressing); });
        // Seeds the current state, because the signal reports changes only. If music is already
        // suppressing when the detector is built, no change follows and the detector would
        // otherwise go on assuming there is none. Connecting first means later changes are
        // received as well.
        raw->noteMusicClassification(classifier.isMusicSuppressing());
        // A sign-out stops listening before the user's data is erased, not after the session ended.
        QObject::connect(&userSession(), &UserSession::listeningStopRequested, raw, [raw] {
            // Listening is stopped before shutdown is prepared; keep the two calls in this order.
            raw->stop();
            raw->prepareForShutdown();
        });
        // Registered once the detector is fully built and connected, so supervision begins with a
        // complete object.
        serviceHealthCoordinator().registerService(*new WakeWordDetectorHealth(*raw));
        return detector;
    });
}
