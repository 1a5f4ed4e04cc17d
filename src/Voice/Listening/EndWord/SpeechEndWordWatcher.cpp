#include "Voice/Listening/EndWord/SpeechEndWordWatcher.h"

#include "Core/BusinessConfig.h"
#include "Core/SettingsStore.h"
#include "Health/PermissionStatusReader.h"
#include "Voice/Shared/AudioSafetySettings.h"
#include "Voice/Listening/EndWord/EndWordMatching.h"
#include "Voice/Listening/EndWord/EndWordSettings.h"
#include "Voice/Listening/EndWord/EndWordVocabulary.h"
#include "Voice/Listening/EndWord/RecognizerLocales.h"
#include "Voice/Input/InputBus/TapSubscription.h"

#include <QPointer>
#include <QUuid>

using namespace Qt::StringLiterals;

SpeechEndWordWatcher::SpeechEndWordWatcher(Neighbours neighbours, SettingsStore &settings, Clock &clock, QObject *parent)
    : EndWordWatcherService(parent)
    , m_neighbours(std::move(neighbours))
    , m_settings(settings)
    , m_clock(clock)
{
}

SpeechEndWordWatcher::~SpeechEndWordWatcher()
{
    // The recognition thread must not post into a watcher being torn down.
    tearDownLoop();
}

QStringList SpeechEndWordWatcher::endWords() const
{
    return EndWordVocabulary::endWords(m_settings, m_neighbours.systemLanguages());
}

bool SpeechEndWordWatcher::isSpeechForceSuspended() const
{
    return m_settings.get(AudioSafetySettings::forceSuspendCoreSpeech);
}

void SpeechEndWordWatcher::start()
{
    if (m_state.kind == EndWordWatcherState::Kind::listening || m_startInFlight)
        return;
    if (isSpeechForceSuspended()) {
        setState(EndWordWatcherState::idle());
        return;
    }
    m_hasFired = false;
    m_armedAt = m_clock.monotonicMs();
    setPartialTranscript({});
    m_startInFlight = true;
    const quint64 token = ++m_startToken;
    QMetaObject::invokeMethod(this, [this, token] { runStart(token); }, Qt::QueuedConnection);
}

void SpeechEndWordWatcher::runStart(quint64 startToken)
{
    // A stop() since start() cancelled this start: it must not install a loop afterwards.
    if (startToken != m_startToken)
        return;
    m_startInFlight = false;
    if (auto refused = ensurePermissions()) {
        if (refused->kind == EndWordError::Kind::bluetoothRouteSuspended) {
            setState(EndWordWatcherState::idle());
            return;
        }
        cleanupRecognitionLoopAfterFailure();
        setState(EndWordWatcherState::error(refused->description()));
        return;
    }
    if (isSpeechForceSuspended()) {
        setState(EndWordWatcherState::idle());
        return;
    }
    if (!makeRecognizerIfNeeded()) {
        setState(EndWordWatcherState::error(EndWordError{EndWordError::Kind::recognizerUnavailable, {}}.description()));
        return;
    }
    if (auto failed = installRecognitionLoop()) {
        cleanupRecognitionLoopAfterFailure();
        setState(EndWordWatcherState::error(failed->description()));
        return;
    }
    setState(EndWordWatcherState::listening());
}

std::optional<EndWordError> SpeechEndWordWatcher::ensurePermissions()
{
    if (isSpeechForceSuspended())
        return EndWordError{EndWordError::Kind::bluetoothRouteSuspended, {}};
    if (m_neighbours.refreshPermissions)
        m_neighbours.refreshPermissions();
    if (isSpeechForceSuspended())
        return EndWordError{EndWordError::Kind::bluetoothRouteSuspended, {}};
    if (m_neighbours.permissions.runtimeStatus(Permission::SpeechRecognition) != PermissionStatus::Granted)
        return EndWordError{EndWordError::Kind::speechPermissionDenied, {}};
    if (m_neighbours.permissions.runtimeStatus(Permission::Microphone) != PermissionStatus::Granted)
        return EndWordError{EndWordError::Kind::micPermissionDenied, {}};
    return std::nullopt;
}

SpeechRecognizer *SpeechEndWordWatcher::makeRecognizerIfNeeded()
{
    if (isSpeechForceSuspended())
        return nullptr;
    if (!m_recognizer)
        m_recognizer = m_neighbours.recognizers->create(chooseRecognizerLocale().value_or(u"en-US"_s));
    return m_recognizer.get();
}

std::optional<QString> SpeechEndWordWatcher::chooseRecognizerLocale() const
{
    const QStringList supported = m_neighbours.recognizers->supportedLocales();
    const QStringList candidates = RecognizerLocales::candidates(EndWordVocabulary::storedSpokenLanguages(m_settings),
                                                                 supported, m_neighbours.systemLanguages());
    // Recognition on the device is preferred; one that needs a server is the fallback.
    for (const bool requireOnDevice : {true, false}) {
        for (const QString &candidate : candidates) {
            if (!supported.contains(candidate))
                continue;
            const auto recognizer = m_neighbours.recognizers->create(candidate);
            if (recognizer && recognizer->isAvailable() && (!requireOnDevice || recognizer->supportsOnDeviceRecognition()))
                return candidate;
        }
    }
    return std::nullopt;
}

std::optional<EndWordError> SpeechEndWordWatcher::installRecognitionLoop()
{
    if (!m_recognizer || !m_recognizer->isAvailable())
        return EndWordError{EndWordError::Kind::recognizerUnavailable, {}};
    tearDownLoop();

    auto request = std::make_shared<SpeechRecognitionRequest>();
    request->shouldReportPartialResults = true;
    request->requiresOnDeviceRecognition = true;
    request->addsPunctuation = false;
    request->contextualStrings = endWords();
    m_request = request;
    const QString loopID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_activeLoopID = loopID;

    QPointer<SpeechEndWordWatcher> self(this);
    std::weak_ptr<SpeechRecognitionRequest> weakRequest = request;
    m_audioSubscription = m_neighbours.subscribeToAudio(
        [self, weakRequest, loopID](const AudioPcmBuffer &buffer, qint64, const BusRouteContext &) {
            const auto target = weakRequest.lock();
            const float *samples = buffer.floatChannelData(0);
            if (!target || !samples || buffer.frameLength() == 0)
                return;
            target->append(std::span<const float>(samples, buffer.frameLength()));
            // Audio has arrived: the no-audio watchdog has nothing left to say.
            if (self && self->m_activeLoopID == loopID && self->m_warmingWatchdog) {
                self->m_clock.cancel(*self->m_warmingWatchdog);
                self->m_warmingWatchdog.reset();
            }
        });
    if (!m_audioSubscription)
        return EndWordError{EndWordError::Kind::engineFailed, u"the microphone stream is not available"_s};

    m_warmingWatchdog = m_clock.schedule(noAudioTimeoutMs, this, [this, loopID] {
        m_warmingWatchdog.reset();
        // Recognition keeps listening: a later match still fires.
        if (m_activeLoopID == loopID && m_state.kind == EndWordWatcherState::Kind::listening)
            setState(EndWordWatcherState::error(u"End-word watcher did not receive audio from ambient listener"_s));
    });

    m_task = m_recognizer->recognitionTask(
        request, [self, loopID](const std::optional<SpeechRecognitionResult> &result, const SpeechRecognitionError &) {
            // Errors are not acted upon: matching stops until a new loop is built.
            if (!result || !self)
                return;
            QMetaObject::invokeMethod(
                self.data(),
                [self, loopID, result = *result] {
                    if (self && self->m_activeLoopID == loopID)
                        self->handleRecognition(result);
                },
                Qt::QueuedConnection);
        });
    return std::nullopt;
}

void SpeechEndWordWatcher::handleRecognition(const SpeechRecognitionResult &result)
{
    if (m_hasFired)
        return;
    setPartialTranscript(result.formattedString.toLower());
    if (m_armedAt && m_clock.monotonicMs() - *m_armedAt < matchGraceMs)
        return;
    const float gate = BusinessConfig::EndWordConfidenceSettings::currentGate(m_settings);
    const float lastConfidence = result.segments.isEmpty() ? 0.0f : result.segments.last().confidence;
    if (const auto word = EndWordMatching::match(m_partialTranscript, endWords(), lastConfidence, gate))
        fire(*word);
}

void SpeechEndWordWatcher::fire(const QString &word)
{
    m_hasFired = true;
    Q_EMIT didMatchEndWord(word);
}

void SpeechEndWordWatcher::tearDownLoop()
{
    if (m_audioSubscription) {
        m_audioSubscription->cancel();
        m_audioSubscription.reset();
    }
    if (m_warmingWatchdog) {
        m_clock.cancel(*m_warmingWatchdog);
        m_warmingWatchdog.reset();
    }
    if (m_task) {
        m_task->cancel();
        m_task.reset();
    }
    if (m_request) {
        m_request->endAudio();
        m_request.reset();
    }
    m_activeLoopID.clear();
}

void SpeechEndWordWatcher::cleanupRecognitionLoopAfterFailure()
{
    // The recogniser stays: the next start reuses it.
    tearDownLoop();
}

void SpeechEndWordWatcher::stop()
{
    ++m_startToken;
    m_startInFlight = false;
    tearDownLoop();
    m_recognizer.reset();
    setPartialTranscript({});
    setState(EndWordWatcherState::idle());
}

void SpeechEndWordWatcher::setState(const EndWordWatcherState &state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged(m_state);
}

void SpeechEndWordWatcher::setPartialTranscript(const QString &transcript)
{
    if (m_partialTranscript == transcript)
        return;
    m_partialTranscript = transcript;
    Q_EMIT partialTranscriptChanged(m_partialTranscript);
}
