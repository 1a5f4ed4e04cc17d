/*
 * Runs one recogniser in a loop: it installs a request, searches its results for a wake phrase,
 * and installs the next one after a final result or an error delay. Callbacks are moved from the
 * recogniser's thread to this object's own, where the task serial together with m_task decides
 * whether they still count. Audio reaches the current request only through the shared slot, which
 * stays the same object while requests come and go. Counted errors lengthen the delay until park()
 * ends the lane; a result sets the streak back to zero.
 */
#include "Voice/Listening/WakeWord/SecondLanguageWakeProducer.h"

#include "Core/EventLog.h"
#include "Voice/Listening/WakeWord/WakeWordLifecyclePolicy.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// The first results of a task may match a misheard phrase; later ones, long past the utterance's
// start, only the exact phrase.
constexpr int kFuzzyResultsPerTask = 6;
// The wait after an error that only means nobody spoke; it does not grow and leaves the error
// streak alone.
constexpr qint64 kNoSpeechRearmMs = 300;
constexpr int kMaximumErrorRearmSeconds = 5;
}

std::unique_ptr<SecondLanguageWakeProducer> SecondLanguageWakeProducer::make(const SpeechRecognizerFactory &recognizers,
                                                                             const QString &locale,
                                                                             Neighbours neighbours, Clock &clock,
                                                                             EventLog *log)
{
    auto recognizer = recognizers.create(locale);
    if (!recognizer)
        return nullptr;
    return std::unique_ptr<SecondLanguageWakeProducer>(
        new SecondLanguageWakeProducer(std::move(recognizer), std::move(neighbours), clock, log));
}

SecondLanguageWakeProducer::SecondLanguageWakeProducer(std::unique_ptr<SpeechRecognizer> recognizer,
                                                       Neighbours neighbours, Clock &clock, EventLog *log)
    : m_recognizer(std::move(recognizer))
    , m_neighbours(std::move(neighbours))
    , m_clock(clock)
    , m_log(log)
{
}

SecondLanguageWakeProducer::~SecondLanguageWakeProducer()
{
    tearDownLoop();
}

void SecondLanguageWakeProducer::start()
{
    if (m_isParked)
        return;
    if (m_recognizer->isAvailable())
        installLoop();
    else
        park(u"recognizer_unavailable"_s);
}

void SecondLanguageWakeProducer::stop()
{
    onCandidate = nullptr;
    tearDownLoop();
}

void SecondLanguageWakeProducer::installLoop()
{
    tearDownLoop();
    auto request = makeWakeRecognitionRequest(m_recognizer->supportsOnDeviceRecognition(),
                                              m_neighbours.currentWakeWords());
    m_request = request;
    m_partialOrdinal = 0;
    // The slot gets the request before the task exists, so audio arriving in between is not lost
    // to an empty slot.
    m_slot->set(request);
    const quint64 serial = ++m_taskSerial;
    QPointer<SecondLanguageWakeProducer> self(this);
    m_task = m_recognizer->recognitionTask(
        request, [self, serial](const std::optional<SpeechRecognitionResult> &result, const SpeechRecognitionError &error) {
            // The recogniser reports on its own thread; the lane is only touched on its own.
            QMetaObject::invokeMethod(
                self.data(), [self, serial, result, error] {
                    if (self)
                        self->handleCallback(serial, result, error);
                },
                Qt::AutoConnection);
        });
}

// Can be called in any state, as each part is checked for presence first. The slot is emptied
// before endAudio(), so the capture thread finds no request instead of appending to one that has
// ended. The serial stays as it is, which is why handleCallback() also tests m_task.
void SecondLanguageWakeProducer::tearDownLoop()
{
    if (m_rearmTask)
        m_clock.cancel(*m_rearmTask);
    m_rearmTask.reset();
    m_slot->set(nullptr);
    if (m_request)
        m_request->endAudio();
    m_request.reset();
    if (m_task)
        m_task->cancel();
    m_task.reset();
}

void SecondLanguageWakeProducer::park(const QString &reason)
{
    m_isParked = true;
    if (m_log)
        m_log->log(EventKind::wakeWord, u"Secondary-locale SF lane parked"_s, {},
                   {{u"step"_s, u"wake_sf_secondary_parked"_s}, {u"reason"_s, reason}, {u"locale"_s, locale()}});
    tearDownLoop();
}

void SecondLanguageWakeProducer::handleCallback(quint64 taskSerial,
                                                const std::optional<SpeechRecognitionResult> &result,
                                                const SpeechRecognitionError &error)
{
    // A task already replaced or torn down may still have had a word in flight.
    if (taskSerial != m_taskSerial || !m_task)
        return;
    if (result) {
        m_consecutiveErrors = 0;
        QPointer<SecondLanguageWakeProducer> self(this);
        handle(*result);
        // The candidate's commit may have stopped the lane, or the detector dropped it.
        if (!self || taskSerial != m_taskSerial || !m_task)
            return;
        // After a final result the next request starts at once, and an error delivered together
        // with the result is ignored.
        if (result->isFinal && !m_isParked) {
            installLoop();
            return;
        }
    }
    if (!error.isEmpty())
        scheduleRearm(!WakeWordRecognitionErrorPolicy::isNoSpeech(error));
}

void SecondLanguageWakeProducer::handle(const SpeechRecognitionResult &result)
{
    // Empty results count too: results one to six are searched with the fuzzy scope, the seventh
    // onwards for the exact phrase.
    ++m_partialOrdinal;
    const QString text = result.formattedString.toLower();
    if (text.isEmpty())
        return;
    const WakeWordFuzzyMatchScope scope = m_partialOrdinal <= kFuzzyResultsPerTask
                                              ? WakeWordFuzzyMatchScope::anchoredUserAndBrand
                                              : WakeWordFuzzyMatchScope::exactOnly;
    const auto found = m_neighbours.findWakeWordMatch(text, scope, 0);
    if (!found)
        return;
    // A copy: the handler may stop this lane, which forgets the handler while it runs.
    if (const auto deliver = onCandidate)
        deliver(Candidate{text, found->word, found->range, result.bestTranscription(), locale()});
}

void SecondLanguageWakeProducer::scheduleRearm(bool countsTowardPark)
{
    qint64 delayMs = kNoSpeechRearmMs;
    if (countsTowardPark) {
        // With a limit of 13, twelve counted errors are retried and the thirteenth parks.
        // No-speech errors in between neither add to the streak nor reset it.
        if (++m_consecutiveErrors >= parkingErrorStreak) {
            park(u"error_streak"_s);
            return;
        }
        // One second per error in the streak, at most five: the second error waits 2000 ms, the
        // ninth 5000 ms.
        delayMs = qint64(std::min(m_consecutiveErrors, kMaximumErrorRearmSeconds)) * 1000;
    }
    if (m_rearmTask)
        m_clock.cancel(*m_rearmTask);
    m_rearmTask = m_clock.schedule(delayMs, this, [this] {
        // The timer has fired, so its ID is dropped before installLoop(), whose teardown would
        // otherwise try to cancel it.
        m_rearmTask.reset();
        if (!m_isParked)
            installLoop();
    });
}
