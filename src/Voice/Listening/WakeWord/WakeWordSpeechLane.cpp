/*
 * Runs the main speech recogniser on the ambient audio and turns its transcripts into wake-word
 * candidates. install() builds a loop: a request in the slot, a buffer feed on the capture thread,
 * a recognition task and a text producer generation. hotSwap() replaces all of these but the feed
 * while audio keeps flowing. Callbacks and watchdogs carry the loop id they were made for and are
 * dropped once it has changed. A match is handed to the committer and followed by a fresh request;
 * errors go to the recovery, which can call back into install() and tearDown().
 */
#include "Voice/Listening/WakeWord/WakeWordSpeechLane.h"

#include "Core/SettingsStore.h"
#include "Voice/Shared/AudioSafetySettings.h"
#include "Voice/Input/InputBus/TapSubscription.h"
#include "Voice/Listening/WakeWord/WakeWordKeywordTiming.h"
#include "Voice/Listening/WakeWord/WakeWordLogging.h"
#include "Voice/Listening/WakeWord/WakeWordMatching.h"
#include "Voice/Listening/WakeWord/WakeWordSegmentConfidenceGate.h"
#include "Voice/Listening/WakeWord/WakeWordTranscriptSearch.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
// A value no transcript equals, so the next partial is always written.
const QString kNoPartialYet = QString(QChar(0x0001));
constexpr qint64 kWarmingWatchdogMs = 25'000;
constexpr int kPartialLogEvery = 25;
// An unmatched utterance this long is flushed so the phrase gets a fresh request.
constexpr qsizetype kLongUnmatchedTokens = 3;
constexpr qint64 kLongUnmatchedAfterSwapMs = 1'000;
constexpr qint64 kNoPartialWaitMs = 3'000;
// An on-device recogniser that heard this many buffers and said nothing has failed silently.
constexpr qint64 kSilentFailureBuffers = 40;
}

// recyclePeers() and recoveryLane() only build callbacks here; what these report is read from the
// lane at each call, so it follows every later install and swap.
WakeWordSpeechLane::WakeWordSpeechLane(Peers peers, const WakeWordDetectorNeighbours &neighbours,
                                       AmbientListenerService &listener, WakeWordMatchCommitter &commits,
                                       SettingsStore &settings, Clock &clock)
    : m_peers(std::move(peers))
    , m_neighbours(neighbours)
    , m_listener(listener)
    , m_commits(commits)
    , m_settings(settings)
    , m_clock(clock)
    , m_lastDebugLoggedPartial(kNoPartialYet)
    , m_recycle(recyclePeers(), listener, clock)
    , m_recovery(m_peers, recoveryLane(), clock, this)
{
}

WakeWordRequestRecycle::Peers WakeWordSpeechLane::recyclePeers()
{
    // The callbacks are matched to the fields of Peers by position, so their order must follow
    // that struct.
    return {[this](const QString &setupID) {
                return m_peers.activeSetupID() == setupID && m_peers.published.state().kind == State::Kind::listening
                    && m_task;
            },
            [this] { return m_loopID; },
            [this] { return m_lastPartialAt; },
            [this] { return m_lastHotSwapAt; },
            [this](const QString &previousLoopID) { return hotSwap(previousLoopID); },
            [this] { return m_neighbours.inputIsBluetooth(); },
            [this](bool silent) {
                m_utterances.noteBoundary(silent ? WakeWordUtteranceBoundaryEvent::silent
                                                 : WakeWordUtteranceBoundaryEvent::voiced);
            },
            [this](const QString &step, const QString &message, EventKind kind, const QVariantMap &extra) {
                log(step, message, kind, extra);
            }};
}

WakeWordSpeechLaneRecovery::Lane WakeWordSpeechLane::recoveryLane()
{
    return {
        .install = [this] { return install(); },
        .tearDown = [this] { tearDown(); },
        .generation = [this] { return m_generation; },
        .lastInstallAt = [this] { return m_lastInstallAt; },
        .recognizerFailedSilently = [this] { return recognizerFailedSilently(); },
        .switchToNetworkRecognition =
            [this](const QString &reason, const std::optional<QString> &error) {
                switchToNetworkRecognition(reason, error);
            },
        .shouldSuspendForBluetoothRoute = [this] { return shouldSuspendForBluetoothRoute(); },
        .inputIsBluetooth = [this] { return m_neighbours.inputIsBluetooth(); },
        .installRecycles =
            [this](const QString &setupID) {
                installSilenceBoundaryRecycle(setupID);
                scheduleDurationCapRecycle(setupID);
            },
    };
}

WakeWordSpeechLane::~WakeWordSpeechLane() = default;

// Cuts the audio off before cancelling the task. The loop id, the generation and the timers stay
// as they are, unlike after tearDown().
void WakeWordSpeechLane::detach()
{
    m_subscription.reset();
    m_slot->set(nullptr);
    if (m_task)
        m_task->cancel();
}

void WakeWordSpeechLane::beginSession(bool inputIsBluetooth)
{
    // The relaxed mode chosen in an earlier session carries over to this one, unless the session
    // starts on a Bluetooth input, which forgets it.
    if (inputIsBluetooth)
        m_preferNetworkRecognitionForSession = false;
    m_forceNetworkRecognition = m_preferNetworkRecognitionForSession;
}

void WakeWordSpeechLane::resetSessionCounters()
{
    m_recovery.resetSession();
    m_utterances.resetSession();
}

void WakeWordSpeechLane::endSession()
{
    m_usingCustomizedLanguageModel = false;
    m_forceNetworkRecognition = m_preferNetworkRecognitionForSession;
}

void WakeWordSpeechLane::cancelTimers()
{
    cancelTimer(m_warmingWatchdogTask);
    cancelTimer(m_noPartialWatchdogTask);
    m_recycle.cancelDurationCap();
}

// Leaves the generation and the timers alone; forgetLoop() and cancelTimers() deal with those.
void WakeWordSpeechLane::release()
{
    unsubscribe();
    endRequest();
    m_loopID.reset();
    m_lastDebugLoggedPartial = kNoPartialYet;
}

void WakeWordSpeechLane::unsubscribe()
{
    m_subscription.reset();
    disconnect(m_formatChangedSubscription);
    m_recycle.disconnectSilenceBoundary();
}

// The slot is emptied before the request's audio is ended, so the feed is not left pointing at a
// request that takes no more. Forgetting the format makes the next format report count as a change
// until install() sets it again.
void WakeWordSpeechLane::endRequest()
{
    if (m_task)
        m_task->cancel();
    m_task.reset();
    m_slot->set(nullptr);
    if (m_request)
        m_request->endAudio();
    m_request.reset();
    m_currentFormat.reset();
}

void WakeWordSpeechLane::forgetLoop()
{
    m_generation.reset();
    m_loopID.reset();
    m_firstBufferLoggedLoopID.reset();
}

bool WakeWordSpeechLane::isOperational() const
{
    // Holding a task, a request and a subscription is not enough: the generation must have reached
    // the active phase too, which install() and hotSwap() ask for last.
    return m_task && m_request && m_subscription && m_loopID && m_generation
        && m_peers.producerPhase(*m_generation) == WakeWordTextProducerLifecycle::Phase::active;
}

// Goes by the forceSuspendCoreSpeech setting alone, whatever the route is. Asking also has an
// effect: the answer is stored in the flag shared with the buffer feed on the capture thread.
bool WakeWordSpeechLane::shouldSuspendForBluetoothRoute()
{
    const bool suspended = m_settings.get(AudioSafetySettings::forceSuspendCoreSpeech);
    m_routeSuspended->store(suspended);
    return suspended;
}

std::shared_ptr<SpeechRecognitionRequest> WakeWordSpeechLane::makeRequest()
{
    const bool onDevice = m_peers.supportsOnDeviceRecognition() && !m_forceNetworkRecognition;
    auto request = makeWakeRecognitionRequest(onDevice, m_peers.published.currentWakeWords());
    // Every request decodes on this machine, the relaxed one too: it keeps the taught vocabulary.
    request->customizedLanguageModel = m_peers.languageModel();
    // The published mode is what the silent-failure check and the no-partial watchdog go by later,
    // so it is set with each request.
    m_peers.setUsingOnDeviceRecognition(onDevice);
    m_usingCustomizedLanguageModel = request->customizedLanguageModel.has_value();
    return request;
}

// Clears the published counts and the feed's own counters together, so that the silent-failure
// check weighs the buffers and partials of the new request and not those of the one before.
void WakeWordSpeechLane::resetLoopCounters()
{
    m_peers.setBufferCount(0);
    m_peers.setPartialCount(0);
    m_utterances.resetSession();
    m_lastPartialAt = {};
    m_lastDebugLoggedPartial = kNoPartialYet;
    m_feed->buffers.store(0);
    m_feed->appendFailStreak.store(0);
}

// Builds the whole loop anew and returns nothing on success. Both failures return before anything
// is touched, so a loop that was running is still there afterwards.
std::optional<WakeWordError> WakeWordSpeechLane::install()
{
    if (!m_peers.recognizer() || !m_peers.recognizer()->isAvailable()) {
        qCWarning(lcWakeWord) << "recognizer unavailable for locale="
                              << (m_peers.recognizer() ? m_peers.recognizer()->localeIdentifier() : u"nil"_s);
        log(u"wake_word_detector_recognizer_unavailable"_s, u"Wake-word recognizer unavailable"_s, EventKind::error);
        return WakeWordError{WakeWordError::Code::recognizerUnavailable, {}};
    }
    if (!m_peers.activeSetupID())
        return WakeWordError{WakeWordError::Code::engineFailed, u"missing active setup generation"_s};

    cancelTimer(m_noPartialWatchdogTask);
    // The old request ends before the new one exists, so audio that arrives in between is lost to
    // recognition. hotSwap() works the other way round to avoid that gap.
    if (m_request)
        m_request->endAudio();
    if (m_task)
        m_task->cancel();
    m_request.reset();
    m_task.reset();
    if (m_generation)
        m_peers.cancelTextProducer(*m_generation);
    resetLoopCounters();

    const QString loopID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_lastInstallAt = m_clock.now();
    const WakeWordTextProducerGeneration generation = m_peers.beginTextProducer(*m_peers.activeSetupID());
    m_generation = generation;
    // From here on, callbacks and timers that hold an earlier loop id no longer match and drop
    // out.
    m_loopID = loopID;
    m_firstBufferLoggedLoopID.reset();
    log(u"wake_word_detector_install_begin"_s, u"Wake-word detector recognition loop install begin"_s,
        {{u"setup_id"_s, *m_peers.activeSetupID()},
         {u"loop_id"_s, loopID},
         {u"recognizer_available"_s, true},
         {u"supports_on_device"_s, m_peers.supportsOnDeviceRecognition()},
         {u"network_fallback_active"_s, m_forceNetworkRecognition}});

    auto request = makeRequest();
    log(u"wake_word_detector_active_words"_s, u"Wake-word detector active vocabulary"_s, EventKind::wakeWord,
        {{u"locale"_s, m_peers.recognizer()->localeIdentifier()},
         {u"on_device"_s, m_peers.published.usingOnDeviceRecognition()},
         {u"total_count"_s, request->contextualStrings.size()},
         {u"brand_count"_s, m_peers.published.defaultWakeWords().size()},
         {u"extended_brand_count"_s, m_peers.published.extendedBrandWakeWords().size()}});
    m_request = request;
    m_slot->set(request);
    // The format later reports are compared with. If the listener has none yet, the first format
    // report counts as a change and re-arms the lane.
    m_currentFormat = m_listener.capturedInputFormat();
    log(u"wake_word_detector_subscription_install"_s, u"Wake-word detector subscribing to ambient buffer publisher"_s,
        {{u"setup_id"_s, *m_peers.activeSetupID()},
         {u"loop_id"_s, loopID},
         {u"initial_sample_rate"_s, m_currentFormat ? m_currentFormat->sampleRate() : 0.0},
         {u"initial_channels"_s, m_currentFormat ? int(m_currentFormat->channelCount()) : 0},
         {u"network_fallback_active"_s, m_forceNetworkRecognition}});

    // The old feed could still count into m_feed after resetLoopCounters(), so its subscription
    // goes first and the two counters are cleared again.
    m_subscription.reset();
    disconnect(m_formatChangedSubscription);
    m_feed->buffers.store(0);
    m_feed->appendFailStreak.store(0);
    // The feed runs on the capture thread: it touches the slot and the counters, never the lane
    // itself, except through a queued report.
    QPointer<WakeWordSpeechLane> self(this);
    // The second-language slot is asked for once, here. hotSwap() keeps the subscription, so the
    // feed keeps this slot until the next install().
    m_subscription = m_neighbours.subscribeBuffers(WakeWordBufferFeed::make(
        m_slot, m_peers.secondLanguageSlot(), m_routeSuspended, m_clock, m_feed, [self](quint64 count) {
            QMetaObject::invokeMethod(
                self.data(),
                [self, count] {
                    if (self)
                        self->reportFeedProgress(count);
                },
                Qt::AutoConnection);
        }));
    m_formatChangedSubscription = connect(&m_listener, &AmbientListenerService::audioFormatChanged, this,
                                          &WakeWordSpeechLane::handleFormatChange);
    scheduleWarmingWatchdog(loopID);
    m_task = startTask(request, loopID, generation, false);
    // Activated after the task is stored, because isOperational() needs both and handleCallback()
    // ignores whatever arrives while m_task is empty.
    m_peers.activateTextProducer(generation);
    return std::nullopt;
}

// The loop id and generation are copied into the callback, so a late report can be told from a
// current one. `fromHotSwap` says how this request was brought in: once stale, a request started
// by install() has its callbacks logged, while one started by hotSwap() falls silent.
std::unique_ptr<SpeechRecognitionTask> WakeWordSpeechLane::startTask(
    const std::shared_ptr<SpeechRecognitionRequest> &request, const QString &loopID,
    const WakeWordTextProducerGeneration &generation, bool fromHotSwap)
{
    QPointer<WakeWordSpeechLane> self(this);
    return m_peers.recognizer()->recognitionTask(
        request,
        [self, loopID, generation, fromHotSwap](const std::optional<SpeechRecognitionResult> &result,
                                                const SpeechRecognitionError &error) {
            // The recogniser reports on its own thread; the detector is only touched on its own.
            QMetaObject::invokeMethod(
                self.data(),
                [self, loopID, generation, result, error, fromHotSwap] {
                    if (self)
                        self->handleCallback(loopID, generation, result, error, fromHotSwap);
                },
                Qt::AutoConnection);
        });
}

void WakeWordSpeechLane::handleCallback(const QString &loopID, const WakeWordTextProducerGeneration &generation,
                                        const std::optional<SpeechRecognitionResult> &result,
                                        const SpeechRecognitionError &error, bool fromHotSwap)
{
    // Four things must still hold: the same loop, the same setup, a generation the lifecycle still
    // knows, and a task. hotSwap() changes the loop id before the old task is cancelled, so the
    // old task's last words end here instead of being counted for the new request.
    const auto phase = m_peers.producerPhase(generation);
    if (m_loopID != loopID || m_peers.activeSetupID() != generation.setupID
        || phase == WakeWordTextProducerLifecycle::Phase::neither || !m_task) {
        // A swapped-out request keeps talking until it ends: that is expected, not news.
        if (fromHotSwap)
            return;
        log(u"wake_word_detector_callback_ignored_stale_loop"_s,
            u"Wake-word recognition callback ignored after loop changed"_s,
            {{u"setup_id"_s, generation.setupID},
             {u"loop_id"_s, loopID},
             {u"active_loop_id"_s, m_loopID.value_or(QString())},
             {u"state"_s, WakeWordDetectorService::label(m_peers.published.state())},
             {u"had_result"_s, result.has_value()},
             {u"had_error"_s, !error.isEmpty()}});
        return;
    }
    // One callback can bring both. The result goes first so that a match is not lost to the error
    // beside it. That match may already have swapped the request, which is why the error is passed
    // on with the generation that reported it.
    if (result) {
        m_recovery.noteResult();
        handleRecognition(*result, generation);
    }
    if (!error.isEmpty())
        m_recovery.handleError(error, generation);
}

// Reached through the feed's queued reports. The count is published while the detector listens or
// starts; the first report of each loop id also ends the warming watchdog and starts the wait for
// a first partial.
void WakeWordSpeechLane::reportFeedProgress(quint64 speechBufferCount)
{
    if (m_peers.published.state().kind == State::Kind::listening || m_peers.setupInFlight())
        m_peers.setBufferCount(qint64(speechBufferCount));
    // A hot swap changes m_loopID but not the logged id, so the first report after a swap passes
    // here again and restarts the no-partial wait from that moment.
    if (!m_loopID || m_firstBufferLoggedLoopID == m_loopID)
        return;
    m_firstBufferLoggedLoopID = m_loopID;
    cancelTimer(m_warmingWatchdogTask);
    log(u"wake_word_detector_first_buffer"_s, u"Wake-word detector received first audio buffer"_s);
    scheduleNoPartialWatchdog(m_peers.activeSetupID(), *m_loopID);
}

void WakeWordSpeechLane::scheduleWarmingWatchdog(const QString &loopID)
{
    cancelTimer(m_warmingWatchdogTask);
    m_warmingWatchdogTask = m_clock.schedule(kWarmingWatchdogMs, this, [this, loopID] {
        m_warmingWatchdogTask.reset();
        // Audio has arrived, or the loop was replaced. hotSwap() sets no warming watchdog of its
        // own, so one still pending from install() lapses here without a verdict.
        if (m_loopID != loopID || m_firstBufferLoggedLoopID == loopID)
            return;
        // A listener still bringing its microphone up gets more time; the verdict waits with it.
        if (const auto reason = m_neighbours.ambientDegradedReason ? m_neighbours.ambientDegradedReason()
                                                                   : std::nullopt) {
            log(u"wake_word_detector_warming_timeout_deferred"_s,
                u"Wake-word detector warming timeout deferred — ambient is still waiting for first tap frame"_s,
                {{u"setup_id"_s, m_peers.activeSetupID().value_or(QString())},
                 {u"loop_id"_s, loopID},
                 {u"watchdog_seconds"_s, kWarmingWatchdogMs / 1000.0},
                 {u"ambient_health"_s, *reason}});
            // The same loop gets another full 25 seconds, as often as the listener still gives a
            // reason.
            scheduleWarmingWatchdog(loopID);
            return;
        }
        log(u"wake_word_detector_warming_watchdog_no_audio"_s, WakeWordError::noAmbientAudioDescription(),
            EventKind::error, {{u"loop_id"_s, loopID}});
        m_peers.publishError(WakeWordError::noAmbientAudioDescription());
    });
}

void WakeWordSpeechLane::handleFormatChange(const AudioFormat &format)
{
    // Without a live generation there is no loop to re-arm; the next install() reads the current
    // format itself.
    if (!m_loopID || !m_peers.activeSetupID() || !m_generation
        || m_peers.producerPhase(*m_generation) == WakeWordTextProducerLifecycle::Phase::neither)
        return;
    // A reference to the member, which tearDown() empties through endRequest(), so the old values
    // have to be logged before that.
    const auto &old = m_currentFormat;
    // Rate, channel count and sample type must all match to be left alone: 48,000 Hz mono to
    // 16,000 Hz mono tears the loop down, a repeat of the same format does not.
    if (old && old->sampleRate() == format.sampleRate() && old->channelCount() == format.channelCount()
        && old->sampleType() == format.sampleType())
        return;
    log(u"wake_word_detector_format_changed"_s, u"Wake-word detector format changed — re-arming recognition request"_s,
        {{u"setup_id"_s, *m_peers.activeSetupID()},
         {u"loop_id"_s, *m_loopID},
         {u"old_sample_rate"_s, old ? old->sampleRate() : 0.0},
         {u"old_channels"_s, old ? int(old->channelCount()) : 0},
         {u"new_sample_rate"_s, format.sampleRate()},
         {u"new_channels"_s, int(format.channelCount())}});
    const QString setupID = *m_peers.activeSetupID();
    tearDown();
    scheduleRearm(setupID, 0, u"format_change"_s);
}

// Goes further than release(): it also stops the watchdogs and the duration cap, and ends the
// generation. Parts that are already gone are skipped, so it can be called on a lane that is half
// down.
void WakeWordSpeechLane::tearDown()
{
    unsubscribe();
    m_recycle.cancelDurationCap();
    cancelTimer(m_noPartialWatchdogTask);
    cancelTimer(m_warmingWatchdogTask);
    endRequest();
    m_peers.setUsingOnDeviceRecognition(false);
    m_usingCustomizedLanguageModel = false;
    m_loopID.reset();
    // The member is emptied before the call, so whatever the call leads back to finds a lane
    // without a generation.
    if (const auto generation = std::exchange(m_generation, std::nullopt))
        m_peers.cancelTextProducer(*generation);
}

// Replaces request, task and generation under a running feed; the subscription and the known
// format stay, so callers check for a subscription first or run where one exists. Both errors
// return before anything changes and leave the old loop running. `previousLoopID` is only logged.
std::optional<WakeWordError> WakeWordSpeechLane::hotSwap(const QString &previousLoopID)
{
    if (!m_peers.recognizer() || !m_peers.recognizer()->isAvailable())
        return WakeWordError{WakeWordError::Code::recognizerUnavailable, {}};
    if (!m_peers.activeSetupID())
        return WakeWordError{WakeWordError::Code::engineFailed, u"missing active setup generation"_s};
    const auto previous = m_generation;
    const WakeWordTextProducerGeneration generation = m_peers.beginTextProducer(*m_peers.activeSetupID());
    m_generation = generation;
    // Also the start of the pause that keeps long unmatched transcripts from flushing one request
    // after another.
    m_lastHotSwapAt = m_clock.now();
    const QString loopID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_loopID = loopID;
    scheduleNoPartialWatchdog(m_peers.activeSetupID(), loopID);
    resetLoopCounters();
    log(u"wake_word_detector_hot_swap_begin"_s, u"Wake-word detector hot-swap re-arm begin"_s,
        {{u"prev_loop_id"_s, previousLoopID}, {u"new_loop_id"_s, loopID}});
    auto request = makeRequest();
    auto oldRequest = std::exchange(m_request, request);
    // Moving the task out leaves m_task empty until the new one is stored; the old one lives on in
    // `oldTask` and is cancelled last.
    auto oldTask = std::move(m_task);
    // From here the capture thread feeds the new request; the old one ends only afterwards, so no
    // buffer falls between them.
    m_slot->set(request);
    m_task = startTask(request, loopID, generation, true);
    m_peers.activateTextProducer(generation);
    // The old generation goes once the new one is active. The comparison keeps the generation just
    // activated from being cancelled should both be equal.
    if (previous && *previous != generation)
        m_peers.cancelTextProducer(*previous);
    if (oldRequest)
        oldRequest->endAudio();
    if (oldTask)
        oldTask->cancel();
    return std::nullopt;
}

QVariantMap WakeWordSpeechLane::bluetoothRoutePayload() const
{
    const bool input = m_neighbours.inputIsBluetooth();
    const WakeWordAudioRouteFacts route = m_neighbours.audioRoute ? m_neighbours.audioRoute()
                                                                  : WakeWordAudioRouteFacts{};
    // Either end is enough: Bluetooth headphones with a built-in microphone give false for the
    // input and true for the route.
    return {{u"route_uses_bluetooth"_s, input || route.outputIsBluetooth},
            {u"input_is_bluetooth"_s, input},
            {u"output_is_bluetooth"_s, route.outputIsBluetooth},
            {u"input_transport"_s, route.inputTransport},
            {u"output_transport"_s, route.outputTransport}};
}

// Takes one result from transcript to candidate. Without a hit, a long transcript may flush the
// request and everything ends there. A hit must pass the confidence gate and then the debounce;
// what is left is scheduled with the committer, and the lane re-arms for the next utterance.
// Rejected and debounced hits return early and leave the running request in place.
void WakeWordSpeechLane::handleRecognition(const SpeechRecognitionResult &result,
                                           const WakeWordTextProducerGeneration &generation)
{
    m_peers.setPartialCount(m_peers.published.partialCount() + 1);
    const QString best = result.formattedString;
    const quint64 ordinal = m_utterances.beginResult(best);
    m_lastPartialAt = m_clock.now();
    const QString lowered = best.toLower();
    // A result without words only says the recogniser is listening: what was last heard stands.
    if (!lowered.isEmpty())
        m_peers.setLastHeard(lowered);
    // Logs results 1, 25, 50 and so on of each request, since the count starts again with every
    // install and swap.
    if (m_peers.published.partialCount() == 1 || m_peers.published.partialCount() % kPartialLogEvery == 0) {
        log(u"wake_word_detector_partial"_s, u"Wake-word detector partial transcript"_s,
            {{u"partial_count"_s, m_peers.published.partialCount()},
             {u"transcript_chars"_s, lowered.size()},
             {u"is_final"_s, result.isFinal}});
    }

    // The phrase may be found in another hearing than the best one. Everything below therefore
    // uses the hit's own text, range and segments, because the range would point at the wrong
    // words in `lowered`.
    const WakeWordTranscriptSearch::Outcome search = WakeWordTranscriptSearch::search(result, ordinal, m_utterances,
                                                                                      m_peers.findWakeWordMatch);
    const std::optional<WakeWordTranscriptSearch::Hit> &hit = search.hit;

    // A recogniser may repeat a transcript unchanged; repeats are logged once. After a reset even
    // an empty transcript differs from the marker and is written.
    if (lowered != m_lastDebugLoggedPartial) {
        m_lastDebugLoggedPartial = lowered;
        const QVariantMap extra{{u"transcript_chars"_s, lowered.size()},
                                {u"matched_word_chars"_s, hit ? hit->match.word.size() : 0},
                                {u"alternates_count"_s, search.hearings},
                                {u"is_final"_s, result.isFinal},
                                {u"fuzzy_scope"_s, WakeWordTranscriptSearch::label(search.scope)},
                                {u"result_ordinal"_s, ordinal}};
        if (hit)
            log(u"wake_word_detector_partial_matched"_s, u"Partial matched wake word (%1 chars)"_s.arg(lowered.size()),
                EventKind::wakeWord, extra);
        else
            log(u"wake_word_detector_partial_no_match"_s,
                u"Partial — no wake-word match (%1 chars)"_s.arg(lowered.size()), EventKind::wakeWord, extra);
    }

    if (!hit) {
        const qsizetype words = lowered.simplified().split(u' ', Qt::SkipEmptyParts).size();
        const bool recognizerUp = m_peers.recognizer() && m_peers.recognizer()->isAvailable();
        // "what time is" has three tokens and is flushed, unless the last swap was 1,000 ms ago or
        // less; an invalid time means no swap has happened yet. The subscription is required
        // because hotSwap() does not make one.
        if (words >= kLongUnmatchedTokens && m_subscription && recognizerUp
            && (!m_lastHotSwapAt.isValid() || m_lastHotSwapAt.msecsTo(m_clock.now()) > kLongUnmatchedAfterSwapMs)) {
            log(u"wake_word_auto_recycle_long_unmatched"_s,
                u"Auto-recycle: transcript %1 tokens with no match — flushing for fresh attempt"_s.arg(words),
                EventKind::wakeWord, {{u"token_count"_s, words}, {u"transcript_chars"_s, lowered.size()}});
            (void)hotSwap(m_loopID.value_or(u"no-loop"_s));
        }
        return;
    }

    if (!WakeWordSegmentConfidenceGate::passesSegmentConfidenceGate(
            SpeechRecognitionResult{hit->transcription.formattedString, hit->transcription.segments}, hit->match.range,
            hit->text, result.isFinal)) {
        log(u"wake_word_detector_match_rejected_low_confidence"_s,
            u"Wake-word match rejected — segment confidence below threshold"_s,
            {{u"transcript_chars"_s, hit->text.size()}, {u"is_final"_s, result.isFinal}});
        return;
    }
    // Counted before the debounce, so the published count includes debounced matches but not those
    // the confidence gate rejected.
    m_peers.setMatchCount(m_peers.published.matchCount() + 1);
    if (m_commits.withinDebounce()) {
        log(u"wake_word_detector_match_debounced"_s, u"Wake-word detector match debounced"_s,
            {{u"transcript_chars"_s, hit->text.size()}, {u"match_count"_s, m_peers.published.matchCount()}});
        return;
    }
    // The range ends just past the phrase: in "hello open mail" with the match at 0 to 5, " open
    // mail" is left, and its ends are then trimmed.
    const QString postTrigger = WakeWordMatching::trimWakeWordTrimCharacters(hit->text.mid(hit->match.range.end()));
    // Read before the re-arm below, which puts another request into the slot; the end of the
    // keyword is worked out from this start.
    const std::optional<QDateTime> audioStartedAt = m_slot->audioStartedAt();
    const WakeWordDetection match{
        hit->text, postTrigger, hit->match.word, WakeWordDetection::Origin::speechRecognizer,
        WakeWordKeywordTiming::keywordEndedAt(hit->transcription, hit->match.range, hit->text, audioStartedAt)};
    m_commits.scheduleTextWakeWordCommit(match, generation);
    log(u"wake_word_detector_sf_match_candidate"_s, u"SF wake-word candidate scheduled for lane arbitration"_s,
        {{u"transcript_chars"_s, hit->text.size()},
         {u"post_trigger_chars"_s, postTrigger.size()},
         {u"match_count"_s, m_peers.published.matchCount()},
         {u"matched_on_best"_s, hit->text == lowered},
         {u"candidates_scanned"_s, search.hearings},
         {u"path"_s, u"sfspeech"_s}});
    // With the setting on, the detector stops instead of re-arming, after the candidate has been
    // scheduled.
    if (shouldSuspendForBluetoothRoute()) {
        log(u"wake_word_detector_rearm_blocked_bluetooth_route"_s,
            u"Wake-word detector re-arm blocked on Bluetooth route"_s, bluetoothRoutePayload());
        m_peers.stopDetector();
        return;
    }
    // Has to come before the re-arm. The pending candidate belongs to this generation, and both
    // the swap and a full install cancel it.
    m_commits.admitPendingCandidateForIntentionalHandoff(generation);
    rearmAfterMatch();
}

// The next utterance starts from a clean request: swapped in place when the loop runs, else built anew.
void WakeWordSpeechLane::rearmAfterMatch()
{
    std::optional<WakeWordError> error;
    // A swap relies on the feed already being there; without a subscription the whole loop has to
    // be built.
    if (m_subscription && m_peers.recognizer() && m_peers.recognizer()->isAvailable()) {
        if (const auto swapFailed = hotSwap(m_loopID.value_or(u"no-loop"_s))) {
            log(u"wake_word_detector_hot_swap_failed_fallback"_s,
                u"Wake-word detector hot-swap fallback to full re-arm"_s, {{u"error"_s, swapFailed->description()}});
            // The failed swap changed nothing, so install() starts from the old loop. Its result
            // replaces the swap's error, and the lane is marked as failed only when install()
            // fails as well.
            error = install();
        }
    } else {
        error = install();
    }
    if (!error)
        return;
    m_peers.markTextLaneFailure(error->description());
    log(u"wake_word_detector_rearm_failed"_s, u"Wake-word detector re-arm failed: "_s + error->description(),
        EventKind::error, {{u"error"_s, error->description()}});
}

// Silence is no failure: the spotter reports nothing while nobody speaks, so a quiet room gives no
// result however long it lasts. Only a request whose audio lies untaken shows a recogniser that
// does not run.
bool WakeWordSpeechLane::recognizerFailedSilently() const
{
    // With 40 buffers heard, no partials and no sample taken this is true; a single sample taken
    // makes it false, however quiet the transcript. Once the relaxed mode is forced it stays
    // false, so the fallback does not trigger itself again.
    return m_task && m_request && m_peers.published.usingOnDeviceRecognition() && !m_forceNetworkRecognition
        && m_peers.published.partialCount() == 0 && m_peers.published.bufferCount() >= kSilentFailureBuffers
        && m_request->samplesTaken() == 0;
}

// Here every recogniser runs on this machine: the relaxed request still decodes locally, with the
// same vocabulary, on a fresh task; the flag and its bookkeeping stay so the lane behaves as it
// always does. No audio goes anywhere else.
void WakeWordSpeechLane::switchToNetworkRecognition(const QString &reason, const std::optional<QString> &error)
{
    // The counts are collected first, because install() below sets the buffer and partial counts
    // back to zero.
    QVariantMap extra{{u"reason"_s, reason},
                      {u"buffer_count"_s, m_peers.published.bufferCount()},
                      {u"partial_count"_s, m_peers.published.partialCount()},
                      {u"match_count"_s, m_peers.published.matchCount()}};
    if (error)
        extra.insert(u"error"_s, *error);
    // On a Bluetooth input neither flag is set and nothing is reinstalled: the current loop stays
    // as it is.
    if (m_neighbours.inputIsBluetooth()) {
        extra.insert(u"skipped_because"_s, u"bluetooth_route"_s);
        log(u"wake_word_detector_network_fallback_suppressed_at_entry"_s,
            u"Wake-word detector network fallback suppressed at entry — Bluetooth route, no flag latch"_s, extra);
        return;
    }
    // Set before install(), whose makeRequest() reads it. The second flag outlives the session:
    // endSession() and beginSession() copy it back into the first.
    m_forceNetworkRecognition = true;
    m_preferNetworkRecognitionForSession = true;
    log(u"wake_word_detector_network_fallback"_s, u"Wake-word detector falls back from strict on-device recognition"_s,
        extra);
    if (shouldSuspendForBluetoothRoute()) {
        log(u"wake_word_detector_network_fallback_blocked_bluetooth_route"_s,
            u"Wake-word detector network fallback blocked on Bluetooth route"_s, bluetoothRoutePayload());
        m_peers.stopDetector();
        return;
    }
    // A full install and not a swap, so the feed is subscribed anew as well. If it fails there is
    // no further fallback here, and the lane is marked as failed.
    if (const auto failed = install()) {
        m_peers.markTextLaneFailure(failed->description());
        log(u"wake_word_detector_network_fallback_failed"_s,
            u"Wake-word detector network fallback failed: "_s + failed->description(), EventKind::error,
            {{u"error"_s, failed->description()}});
    }
}

// Gives an on-device request three seconds to show that it takes audio; other requests are not
// watched. Setting it again replaces the wait that was running.
void WakeWordSpeechLane::scheduleNoPartialWatchdog(const std::optional<QString> &setupID, const QString &loopID)
{
    if (!m_peers.published.usingOnDeviceRecognition())
        return;
    cancelTimer(m_noPartialWatchdogTask);
    m_noPartialWatchdogTask = m_clock.schedule(kNoPartialWaitMs, this, [this, setupID, loopID] {
        m_noPartialWatchdogTask.reset();
        // The setup and loop are those of the moment the timer was set, so a stop, a swap or a new
        // install in the meantime voids the check.
        if (m_peers.published.state().kind != State::Kind::listening || m_peers.activeSetupID() != setupID
            || m_loopID != loopID || !m_task)
            return;
        if (recognizerFailedSilently())
            switchToNetworkRecognition(u"on-device recognition produced no partials after audio buffers"_s,
                                       std::nullopt);
    });
}

void WakeWordSpeechLane::cancelTimer(std::optional<Clock::TimerId> &timer)
{
    if (timer)
        m_clock.cancel(*timer);
    // Emptied even when nothing was set, so cancelling twice does no harm and a spent id is not
    // cancelled later.
    timer.reset();
}

void WakeWordSpeechLane::log(const QString &step, const QString &message, const QVariantMap &extra)
{
    log(step, message, EventKind::perfStep, extra);
}

void WakeWordSpeechLane::log(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)
{
    m_peers.log(step, message, kind, extra);
}
