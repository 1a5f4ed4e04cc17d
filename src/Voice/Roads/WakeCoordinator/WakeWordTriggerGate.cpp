/*
 * Takes a wake-phrase detection through a chain of gates and, if it survives, asks the pipeline to
 * start a dictation. handle() runs the synchronous gates in order, and a failed gate logs its
 * reason and returns. A bare phrase then starts at once, while a phrase followed by other words is
 * parked in m_relevance until finishRelevance() is called by the timer or by the backend's answer.
 * Both routes end in beginWakeWordPipeline(), which records the accepted time that the cooldown in
 * handle() reads. The shared members have no lock, so calls, timer callbacks and coroutine
 * resumption have to stay on one thread.
 */
#include "Voice/Roads/WakeCoordinator/WakeWordTriggerGate.h"

#include "AppState/AppState.h"
#include "Core/SettingsStore.h"
#include "Networking/AIService.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"
#include "Voice/Listening/WakeWord/WakeWordFuzzyThresholds.h"
#include "Voice/Listening/WakeWord/WakeWordMatching.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace
{
WakeMatchOrigin pipelineOrigin(WakeWordDetection::Origin origin)
{
    // No default case, so compilers can warn about an origin left out here; an unlisted value
    // would fall through to the speech recognizer.
    switch (origin) {
    case WakeWordDetection::Origin::languageModel:
        return WakeMatchOrigin::languageModel;
    case WakeWordDetection::Origin::acousticBrandModel:
        return WakeMatchOrigin::acousticBrandModel;
    case WakeWordDetection::Origin::speechRecognizer:
        break;
    }
    return WakeMatchOrigin::speechRecognizer;
}

int wordCount(const QString &text)
{
    // Skipping empty parts makes blank text count 0, while "  open   mail " counts 2. handle()
    // relies on that 0 to recognise a bare invocation.
    return int(text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts).size());
}
}

// The settings, the clock and the services referenced in Peers are not owned, so they must outlive
// the gate; the destructor still uses the clock.
WakeWordTriggerGate::WakeWordTriggerGate(Peers peers, SettingsStore &settings, Clock &clock)
    : m_peers(std::move(peers))
    , m_settings(settings)
    , m_clock(clock)
{
}

WakeWordTriggerGate::~WakeWordTriggerGate()
{
    // Removes the timer whose callback captures this. A backend request still in flight is not
    // stopped; its QPointer goes null instead.
    cancelRelevance();
}

void WakeWordTriggerGate::log(const QString &step, const QString &message, const WakeWordDetection &match,
                              WakeWordTriggerSource source, EventKind kind, const QVariantMap &extra)
{
    m_peers.log(step, message, match, source, kind, extra);
}

bool WakeWordTriggerGate::phaseIsBusy() const
{
    // Asked on entry to handle() and again after the relevance wait, because a dictation can begin
    // in between.
    const DictationPhase phase = m_peers.appState.dictationPhase();
    return phase.is(DictationPhase::Kind::listening) || phase.is(DictationPhase::Kind::processing);
}

bool WakeWordTriggerGate::wakeWordIsStillEffective() const
{
    // Resolves the mode for the application in front at the moment of the call, so two calls for
    // one trigger can differ when the user switches windows.
    return m_peers.modes.resolve(m_peers.focused.liveFrontmost()) == AlwaysListenMode::WakeWord;
}

// On return the trigger has been dropped, handed to the pipeline or parked for the relevance
// check. A drop leaves a check still pending from an earlier detection untouched.
void WakeWordTriggerGate::handle(const WakeWordDetection &match, WakeWordTriggerSource source)
{
    if (!m_peers.isAuthorized()) {
        log(u"wake_word_trigger_drop_unauthenticated"_s, u"Wake-word trigger dropped — no authorised user"_s, match,
            source, EventKind::wakeWord, {{u"has_current_user"_s, m_peers.hasCurrentUser()}});
        return;
    }
    if (phaseIsBusy()) {
        log(u"wake_word_trigger_drop_phase_busy"_s, u"Wake-word trigger dropped — dictation already active"_s, match,
            source, EventKind::wakeWord, {{u"dictation_phase"_s, m_peers.appState.dictationPhase().description()}});
        return;
    }
    // Read once, so the cooldown and the speaker warm-up below measure against the same instant.
    const QDateTime now = m_clock.now();
    // The time stays invalid until a first start is accepted, so the first trigger has no cooldown
    // to pass.
    if (m_lastAcceptedTriggerAt.isValid()) {
        const double since = double(m_lastAcceptedTriggerAt.msecsTo(now)) / 1000.0;
        // With the 2.0 s cooldown, 1999 ms since the last accepted start gives 1.999 and drops,
        // while 2000 ms gives 2.0 and passes.
        if (since < reentryCooldownSeconds) {
            log(u"wake_word_trigger_drop_reentry_cooldown"_s,
                u"Wake-word trigger dropped — within re-entry cooldown after last accepted fire"_s, match, source,
                EventKind::wakeWord,
                {{u"since_last_accepted_sec"_s, since}, {u"cooldown_sec"_s, reentryCooldownSeconds}});
            return;
        }
    }

    // Per-application words: the brand phrases everywhere, the frontmost application's own words
    // only while it is in front.
    const QString frontmost = m_peers.focused.liveFrontmost();
    WakeWordDetectorService &detector = m_peers.detector;
    const QStringList brand = WakeWordMatching::deduplicated(detector.defaultWakeWords()
                                                             + detector.extendedBrandWakeWords());
    const QStringList perApp = detector.loadPerAppWakeWords(frontmost);
    // Sets serve the exact membership tests below, and their sizes give the counts in the event
    // without duplicates.
    const QSet<QString> brandSet(brand.cbegin(), brand.cend());
    const QSet<QString> perAppSet(perApp.cbegin(), perApp.cend());
    const QString word = match.matchedWord;
    // Stays empty when no case below applies, and that emptiness is what drops the trigger.
    QString matchClass;
    // The order matters: a word in both sets is classed as always_on, not as an override. A
    // detection without a word passes, and a garbled brand phrase shares its class. isBrandGarble
    // may be unset, and calling an empty std::function throws, hence the test before the call.
    if (word.isEmpty())
        matchClass = u"legacy_empty_word"_s;
    else if (brandSet.contains(word))
        matchClass = u"always_on"_s;
    else if (perAppSet.contains(word))
        matchClass = u"frontmost_override"_s;
    else if (m_peers.isBrandGarble && m_peers.isBrandGarble(word))
        matchClass = u"legacy_empty_word"_s;
    const QVariantMap perAppExtra{{u"frontmost_bundle_id"_s, frontmost},
                                  {u"matched_word"_s, word},
                                  {u"frontmost_overrides_count"_s, int(perAppSet.size())},
                                  {u"always_on_count"_s, int(brandSet.size())}};
    if (matchClass.isEmpty()) {
        log(u"wake_word_trigger_drop_per_app_filter"_s, u"Wake-word trigger dropped by per-app filter"_s, match, source,
            EventKind::wakeWord, perAppExtra);
        return;
    }
    QVariantMap passExtra = perAppExtra;
    passExtra.insert(u"match_class"_s, matchClass);
    log(u"wake_word_trigger_per_app_filter_pass"_s, u"Wake-word trigger passes per-app filter — class="_s + matchClass,
        match, source, EventKind::wakeWord, passExtra);
    // Logged before the owner-voice and relevance gates, so this event does not mean that a
    // dictation will start.
    log(u"wake_word_trigger_received"_s, u"▶▶▶ WAKE FIRED ◀◀◀"_s, match, source);

    // A phrase said twice over is still a bare invocation.
    const QString trimmed = match.postTriggerText.trimmed();
    // Either kind of phrase may be repeated after the trigger, so both sets are offered for
    // stripping. QSet has no fixed order, so neither has the candidate list.
    QSet<QString> candidateSet = brandSet;
    candidateSet.unite(perAppSet);
    const QStringList candidates(candidateSet.cbegin(), candidateSet.cend());
    const auto stripped = WakeWordMatching::stripOnlyRepeatedLeadingInvocations(
        trimmed, candidates, maximumStrippedInvocations, detector.currentWakeWords(),
        WakeWordFuzzyThresholds::read(m_settings));
    // Without a stripping result the trimmed text stands and the count is 0. The gates below judge
    // this text, so if only repeated phrases followed the trigger and all were removed, the word
    // count is 0 and the trigger counts as bare.
    const QString effective = stripped ? stripped->text : trimmed;
    const int strippedCount = stripped ? stripped->removals : 0;
    const int postWordCount = wordCount(effective);
    if (stripped && strippedCount > 0) {
        log(u"wake_word_post_trigger_repeated_invocations_stripped"_s,
            u"Wake-word post-trigger text contained only/repeated wake invocations — stripping before gates"_s, match,
            source, EventKind::wakeWord,
            {{u"raw_post_trigger_words"_s, wordCount(trimmed)},
             {u"effective_post_trigger_words"_s, postWordCount},
             {u"stripped_invocation_count"_s, strippedCount},
             {u"effective_post_trigger_chars"_s, int(effective.size())}});
    }

    // Owner voice.
    const OwnerVoice &owner = m_peers.ownerVoice;
    // Without an enrolled voice this whole gate is skipped and the trigger goes on to the start or
    // the relevance check.
    if (owner.isEnrolled()) {
        const bool bluetooth = m_peers.devices.currentInputIsBluetoothFromSnapshot();
        const QString mic = m_peers.devices.currentEffectiveInputUIDFromSnapshot();
        const int templates = owner.templateCountForMic(mic);
        // Templates are counted per microphone. A Bluetooth input with 7 templates is still
        // learning and is not scored; with 8 it is mature. An input that is not Bluetooth never
        // counts as learning, however few templates it has.
        const bool stillLearning = bluetooth && templates < matureMicTemplateCount;
        // Both bypasses let the trigger continue without a score. When both apply, the learning
        // event is the one logged.
        if (postWordCount == 0 || stillLearning) {
            const QVariantMap extra{{u"post_word_count"_s, postWordCount},
                                    {u"effective_post_trigger_chars"_s, int(effective.size())},
                                    {u"input_is_bluetooth"_s, bluetooth},
                                    {u"bt_still_learning"_s, stillLearning},
                                    {u"wake_mic_uid"_s, mic},
                                    {u"mic_is_mature"_s, templates >= matureMicTemplateCount}};
            if (stillLearning)
                log(u"wake_word_trigger_speaker_bypass_bluetooth_learning"_s,
                    u"Wake-word trigger bypassed ECAPA — Bluetooth headset still learning its per-mic profile "
                    "(narrowband HFP unreliable until mature); wake-word + LLM gates remain"_s,
                    match, source, EventKind::wakeWord, extra);
            else
                log(u"wake_word_trigger_speaker_bypass_short_utterance"_s,
                    u"Wake-word trigger bypassed ECAPA — short post-trigger utterance below ECAPA's minimum "
                    "reliable window"_s,
                    match, source, EventKind::wakeWord, extra);
        } else {
            const double rate = m_peers.ambient.sampleRate();
            // Asks for the last 5000 ms. A rate of zero leaves the samples empty, which leads to
            // the warm-up branch rather than to scoring.
            const std::vector<float> samples = rate > 0
                ? m_peers.ambient.snapshotRecentMonoSamples(int(speakerRecentAudioSeconds * 1000))
                : std::vector<float>();
            QVariantMap extra{{u"recent_sample_count"_s, qsizetype(samples.size())}, {u"recent_sample_rate"_s, rate}};
            if (!samples.empty()) {
                const std::optional<double> score = owner.score(samples, rate);
                // A missing score rejects just as a low one does; a score equal to the threshold
                // passes.
                if (!score || *score < owner.threshold()) {
                    log(u"wake_word_trigger_drop_speaker"_s,
                        u"Wake-word trigger dropped — speaker verifier rejected recent ambient audio"_s, match, source,
                        EventKind::wakeWord, extra);
                    return;
                }
                log(u"wake_word_trigger_speaker_pass"_s, u"Wake-word trigger speaker gate passed"_s, match, source,
                    EventKind::wakeWord, extra);
            } else {
                const std::optional<QDateTime> engagedAt = m_peers.engagedAt();
                const std::optional<double> elapsed = engagedAt
                    ? std::optional(double(engagedAt->msecsTo(now)) / 1000.0)
                    : std::nullopt;
                extra.insert(u"warmup_seconds"_s, speakerWarmupSeconds);
                // -1 in the event stands for "not engaged"; the decision below uses the optional
                // itself.
                extra.insert(u"elapsed_since_engaged"_s, elapsed ? QVariant(*elapsed) : QVariant(-1));
                // An empty buffer is excused only shortly after engaging: 1.4 s proceeds, while
                // 1.5 s or no engagement time drops.
                if (!elapsed || *elapsed >= speakerWarmupSeconds) {
                    log(u"wake_word_trigger_drop_speaker_empty_recent_audio"_s,
                        u"Wake-word trigger dropped — speaker verifier needs audio and ambient ring is empty "
                        "past warm-up window"_s,
                        match, source, EventKind::wakeWord, extra);
                    return;
                }
                log(u"wake_word_trigger_speaker_empty_recent_audio_warmup"_s,
                    u"Wake-word trigger speaker gate had no recent ambient samples — within warm-up window, "
                    "proceeding permissively"_s,
                    match, source, EventKind::wakeWord, extra);
            }
        }
    }

    if (postWordCount == 0) {
        // The bare path never reaches finishRelevance(), so the route has to be checked here.
        if (!wakeWordIsStillEffective()) {
            log(u"wake_word_trigger_drop_route_changed"_s,
                u"Wake-word trigger dropped — effective route is no longer wake-word"_s, match, source,
                EventKind::wakeWord, {{u"post_word_count"_s, 0}});
            return;
        }
        log(u"wake_word_pipeline_start"_s, u"Wake-word starts VoicePipeline immediately"_s, match, source,
            EventKind::wakeWord, {{u"post_word_count"_s, 0}, {u"stripped_invocation_count"_s, strippedCount}});
        beginWakeWordPipeline(effective, match, source, u"immediate"_s, 0, strippedCount);
        return;
    }

    // At most one check is pending: a newer trigger replaces the older one, whose answer is then
    // ignored.
    cancelRelevance();
    log(u"wake_word_relevance_begin"_s, u"Wake-word relevance gate begin"_s, match, source, EventKind::wakeWord,
        {{u"post_word_count"_s, postWordCount}});
    PendingRelevance pending;
    // Copied because match is the caller's reference and the check outlives this call.
    pending.match = match;
    pending.source = source;
    pending.postWordCount = postWordCount;
    pending.strippedCount = strippedCount;
    pending.effectiveText = effective;
    beginRelevanceCheck(std::move(pending));
}

// --- The relevance check: the backend's answer raced against a time-out; the first decides.

void WakeWordTriggerGate::beginRelevanceCheck(PendingRelevance pending)
{
    // A fresh number per check lets finishRelevance() tell the current check from a replaced one.
    const quint64 token = ++m_relevanceToken;
    pending.token = token;
    const QString transcript = pending.match.rawTranscript;
    // The time-out reports no result, which finishRelevance() treats as permission to proceed.
    pending.timeout = m_clock.schedule(relevanceTimeoutMs, this,
                                       [this, token] { finishRelevance(token, std::nullopt); });
    // Must be stored before the request: a QCoro task runs at once up to its first suspension, so
    // an immediate answer would otherwise find nothing pending and be lost.
    m_relevance = std::move(pending);
    askRelevance(QPointer<WakeWordTriggerGate>(this), m_peers.ai, token, transcript);
}

// Static, with a guarded pointer and the transcript by value, because the gate may be destroyed
// during the await. The AIService is held by plain reference and must outlive the request.
QCoro::Task<> WakeWordTriggerGate::askRelevance(QPointer<WakeWordTriggerGate> self, AIService &ai, quint64 token,
                                                QString transcript)
{
    const std::optional<IsDirectedAtAssistantResult> result = co_await ai.checkDirected(transcript, std::nullopt);
    if (self)
        self->finishRelevance(token, result);
}

void WakeWordTriggerGate::cancelRelevance()
{
    if (!m_relevance)
        return;
    // Only the timer is cancelled; the backend request runs on, and its late answer fails the
    // token test.
    if (m_relevance->timeout)
        m_clock.cancel(*m_relevance->timeout);
    m_relevance.reset();
}

void WakeWordTriggerGate::finishRelevance(quint64 token, const std::optional<IsDirectedAtAssistantResult> &result)
{
    // A cancelled check, or the loser of the race, ends without a word.
    if (!m_relevance || m_relevance->token != token)
        return;
    // Copied first, because cancelRelevance() destroys the stored check and match below refers
    // into it.
    const PendingRelevance pending = *m_relevance;
    cancelRelevance();
    const WakeWordDetection &match = pending.match;
    // Only a confident "no" drops: not directed at 0.85 or above. Not directed at 0.84, or no
    // result at all, proceeds.
    if (result && !result->directed && result->confidence >= relevanceDropConfidence) {
        log(u"wake_word_relevance_drop"_s, u"Wake-word trigger dropped — relevance gate says not directed"_s, match,
            pending.source, EventKind::wakeWord, {{u"directed"_s, false}, {u"confidence"_s, result->confidence}});
        return;
    }
    QVariantMap proceed{{u"result_missing"_s, !result.has_value()}};
    if (result) {
        proceed.insert(u"directed"_s, result->directed);
        proceed.insert(u"confidence"_s, result->confidence);
    }
    log(u"wake_word_relevance_proceed"_s, u"Wake-word relevance gate proceeds"_s, match, pending.source,
        EventKind::wakeWord, proceed);
    // Up to 1.5 s may have passed since handle() looked, so phase and route are both checked again
    // before the start.
    if (phaseIsBusy()) {
        log(u"wake_word_trigger_drop_phase_busy_after_relevance"_s,
            u"Wake-word trigger dropped after relevance — dictation already active"_s, match, pending.source,
            EventKind::wakeWord, {{u"dictation_phase"_s, m_peers.appState.dictationPhase().description()}});
        return;
    }
    if (!wakeWordIsStillEffective()) {
        log(u"wake_word_trigger_drop_route_changed_after_relevance"_s,
            u"Wake-word trigger dropped after relevance — effective route changed"_s, match, pending.source);
        return;
    }
    log(u"wake_word_pipeline_start"_s, u"Wake-word starts VoicePipeline after relevance gate"_s, match, pending.source,
        EventKind::wakeWord,
        {{u"post_word_count"_s, pending.postWordCount}, {u"stripped_invocation_count"_s, pending.strippedCount}});
    beginWakeWordPipeline(pending.effectiveText, match, pending.source, u"after_relevance"_s, pending.postWordCount,
                          pending.strippedCount);
}

// --- Session start.

bool WakeWordTriggerGate::beginWakeWordPipeline(const QString &hint, const WakeWordDetection &match,
                                                WakeWordTriggerSource source, const QString &path, int postWordCount,
                                                int strippedCount)
{
    // path and the two counts do not enter the request; they only describe a refusal in the log.
    VoicePipeline::StartRequest request;
    request.postTriggerHint = hint;
    request.wakeWordMatchedWord = match.matchedWord;
    request.wakeWordMatchOrigin = pipelineOrigin(match.origin);
    request.wakeWordKeywordEndedAt = match.keywordEndedAt;
    // The acoustic lane hears only the phrase: no end word can follow it.
    request.armEndWordWatcher = source != WakeWordTriggerSource::acousticKeyword;
    request.activationSource = u"wake_word"_s;
    request.completionPolicy = VoicePipeline::CompletionPolicy::endOfUtterance;
    if (m_peers.startPipeline(request)) {
        // Set only on an accepted start, so a refused one begins no cooldown. The clock is read
        // anew because a relevance wait may lie between detection and start.
        m_lastAcceptedTriggerAt = m_clock.now();
        return true;
    }
    log(u"wake_word_pipeline_start_refused"_s, u"Wake-word VoicePipeline.start returned false"_s, match, source,
        EventKind::gateDrop,
        {{u"start_path"_s, path},
         {u"post_word_count"_s, postWordCount},
         {u"post_trigger_hint_chars"_s, int(hint.size())},
         {u"stripped_invocation_count"_s, strippedCount},
         {u"dictation_phase_at_refusal"_s, m_peers.appState.dictationPhase().description()}});
    return false;
}
