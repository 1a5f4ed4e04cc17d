/*
 * Prepares a recorded dictation for the speech service, sends it and records the answer, all in
 * one RemoteFlow passed by reference. settle fills in the style, language hints and wake
 * candidates and picks the road: a combined request that transcribes and polishes at once, or a
 * plain transcription. transcriptionBudgetMs and transcribe both read that choice, so settle has
 * to finish first, and noteTranscribed reads what transcribe stored. The flow must outlive the
 * awaits; this object may not, so both coroutines watch it through a QPointer and stop touching
 * members once it is gone.
 */
#include "Voice/Roads/Pipeline/DictationRemoteFlow.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Apps/Services/ResolvedPolishStyle.h"
#include "Apps/TranslateTarget.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Models/AppContext.h"
#include "Models/AppContextService.h"
#include "Networking/AIService.h"
#include "Apps/Services/VoiceProfileLoader.h"
#include "Voice/Roads/Context/DictationLanguageHints.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Roads/Pipeline/CapabilityAvailability.h"
#include "Voice/Listening/EndWord/EndWordWatcherService.h"
#include "Voice/Roads/Pipeline/PolishResolution.h"
#include "Voice/Roads/Pipeline/RemoteFlow.h"
#include "Voice/Roads/Text/DictionaryPolishBuilder.h"
#include "Voice/Roads/Text/SnippetMatcher.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"
#include "Voice/Listening/WakeWord/WakeWordMatching.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Not a coroutine: the plain road, samples held in memory first.
QCoro::Task<VoiceTranscribeResult> plainTranscription(AIService &ai, const QUrl &uploadFile,
                                                      const std::optional<NormalizedAudio> &inMemory,
                                                      const TranscriptionOptions &options)
{
    // Samples in memory carry their rate and measured speech level with them; without them the
    // upload file is sent.
    if (inMemory)
        return ai.transcribe(inMemory->samples, inMemory->sampleRate, options, inMemory->inputSpeechRmsDb);
    return ai.transcribe(uploadFile, options);
}

// Not a coroutine: the combined request, samples held in memory first.
QCoro::Task<VoiceDictationResult> combinedTranscription(AIService &ai, const QUrl &uploadFile,
                                                        const std::optional<NormalizedAudio> &inMemory,
                                                        const TranscriptionOptions &options,
                                                        const VoiceDictationPolishInput &polish,
                                                        const VoiceDictationCommandIntentInput &command)
{
    // The same choice as on the plain road, with the polish and command inputs sent along in the
    // one request.
    if (inMemory)
        return ai.transcribeAndPolish(inMemory->samples, inMemory->sampleRate, options, inMemory->inputSpeechRmsDb,
                                      polish, command);
    return ai.transcribeAndPolish(uploadFile, options, polish, command);
}

QString formatted(double value)
{
    return QString::number(value, 'f', 1);
}
}

DictationRemoteFlow::DictationRemoteFlow(Peers peers, SettingsStore &settings, Clock &clock, EventLog &eventLog,
                                         FaultReporter &faultReporter, QObject *parent)
    : QObject(parent)
    , m_peers(std::move(peers))
    , m_settings(settings)
    , m_clock(clock)
    , m_eventLog(eventLog)
    , m_faultReporter(faultReporter)
{
}

DictationRemoteFlow::~DictationRemoteFlow() = default;

void DictationRemoteFlow::log(EventKind kind, const QString &message, const QString &host,
                              const QVariantMap &payload) const
{
    m_eventLog.log(kind, message, host, payload);
}

void DictationRemoteFlow::logAudioGain(const RemoteFlow &flow, const NormalizedAudio &normalized) const
{
    // The gain is a linear factor. A gain of 2 is about +6.0 dB, so speech measured at -30 dBFS
    // comes out near -24. The floor of 1e-6 keeps a zero gain from giving minus infinity; it reads
    // as -120 dB instead.
    const double gainDb = 20.0 * std::log10(std::max(normalized.gain, 1e-6));
    const double outputDb = normalized.inputSpeechRmsDb + gainDb;
    log(EventKind::perfStep,
        u"Dictation audio gain +%1 dB · speech RMS %2 -> %3 dBFS"_s.arg(
            formatted(gainDb), formatted(normalized.inputSpeechRmsDb), formatted(outputDb)),
        flow.sessionHost,
        {{u"step"_s, u"audio_gain_normalize"_s},
         {u"mode"_s, flow.activationSource},
         {u"gain"_s, normalized.gain},
         {u"gain_db"_s, gainDb},
         {u"input_speech_rms_db"_s, normalized.inputSpeechRmsDb},
         {u"output_speech_rms_db"_s, outputDb},
         {u"sample_rate"_s, normalized.sampleRate}});
}

QCoro::Task<> DictationRemoteFlow::settle(RemoteFlow &flow)
{
    // The object can be destroyed while the coroutine is suspended. The pointer then turns null,
    // which is the one thing to check before using members again.
    QPointer<DictationRemoteFlow> self(this);
    flow.wakeCandidates = m_peers.wakeWords.sessionStripCandidates(flow.sessionHost);
    const std::shared_ptr<AppContext> appContext = m_peers.appContexts.existingContext(flow.contextHost);
    // No stored context for the host means no application languages, and the candidates are worked
    // out without them.
    const QStringList appLanguages = appContext ? appContext->languages() : QStringList();

    // The application's style with the user-wide style filling its blanks.
    const PerAppSettings record = m_peers.perAppSettings.effectivePolishSettings(flow.contextHost);
    // The display name and the record above are read before the wait, so they describe the
    // application as it was when settling began, even if the focus moves meanwhile.
    const std::optional<QString> displayName = m_peers.focused.hostDisplayName();
    QCoro::Task<EffectivePolishSettings> resolving = m_peers.polishResolver.resolve(flow.contextHost, displayName);
    const EffectivePolishSettings polish = co_await std::move(resolving);
    // Nothing after the wait has been written yet: the flow keeps its earlier intensity, tone,
    // style and road, with just the wake candidates updated.
    if (!self)
        co_return;
    flow.requestedIntensity = polish.intensity;
    flow.toneKey = polish.toneKey;

    // Style text and samples come from the record taken before the wait, while intensity and tone
    // come from the resolver's answer.
    const ResolvedPolishStyle style = ResolvedPolishStyle::resolvedPayload(record);
    flow.styleSource = style.resolvedSource;
    flow.customPrompt = style.wire.customPrompt;
    flow.sampleMessages = style.wire.sampleMessages;
    const QStringList spokenLanguages = m_peers.spokenLanguages.languages();
    // This hint concerns the language of the polished text, from the translate target and the
    // spoken languages. It is separate from languageHint below, which goes with the transcription.
    flow.requestedLanguageHint = TranslateTargets::resolvedLanguageHint(record.translateTarget, spokenLanguages);

    const QString intensityName = PolishIntensities::rawValue(polish.intensity);
    log(EventKind::perfStep,
        u"Polish resolution: intensity=%1 source=%2 host='%3' contextHost='%4'"_s.arg(
            intensityName, EffectivePolishSettings::rawValue(polish.intensitySource), flow.sessionHost,
            flow.contextHost),
        flow.contextHost,
        {{u"mode"_s, flow.activationSource},
         {u"session_host"_s, flow.sessionHost},
         {u"context_host"_s, flow.contextHost},
         {u"polish_intensity"_s, intensityName},
         {u"polish_intensity_source"_s, EffectivePolishSettings::rawValue(polish.intensitySource)},
         {u"polish_enabled"_s, polish.intensity != PolishIntensity::Fast},
         {u"tone_key"_s, flow.toneKey},
         {u"tone_source"_s, EffectivePolishSettings::rawValue(polish.toneSource)}});

    // Capabilities count only when the text goes to another application.
    const bool hasCapabilities =
        !flow.contextHost.isEmpty() && m_peers.capabilities.hasEnabledCapabilities(flow.contextHost);
    // All three conditions must hold for the combined request. Fast intensity, one enabled
    // capability of the context host or one active snippet is enough to send the plain
    // transcription instead.
    flow.fastPath =
        polish.intensity != PolishIntensity::Fast && !hasCapabilities && !m_peers.snippets.hasActiveSnippets();

    flow.voiceProfile = m_peers.profileLoader.cachedEncodedStableJSON();
    flow.languageCandidates =
        m_peers.languageHints.currentSessionLanguageCandidates(flow.durationSeconds, spokenLanguages, appLanguages);
    // A single candidate leaves nothing to choose, so it also becomes the hint. With several
    // candidates, or none, the hint stays as the flow already had it, and the candidates are
    // passed on as they are.
    if (flow.languageCandidates && flow.languageCandidates->size() == 1)
        flow.languageHint = flow.languageCandidates->first();
}

qint64 DictationRemoteFlow::transcriptionBudgetMs(const RemoteFlow &flow)
{
    // The two roads have separate budgets, so the value is right only once settle has chosen.
    // Asked earlier, it would follow whatever fastPath held before.
    return flow.fastPath ? AIService::dictationBudgetMs(flow.durationMs())
                         : AIService::transcriptionBudgetMs(flow.durationMs());
}

QCoro::Task<DictationRemoteFlow::Transcription> DictationRemoteFlow::transcribe(RemoteFlow &flow,
                                                                                std::optional<NormalizedAudio> inMemory,
                                                                                QString postTriggerHint)
{
    // The samples and the trigger hint are taken by value, so they live in the coroutine's own
    // frame across the wait. The flow is a reference and is written after the wait, so the caller
    // has to keep it alive.
    QPointer<DictationRemoteFlow> self(this);
    TranscriptionOptions options;
    options.durationMs = flow.durationMs();
    options.languageHint = flow.languageHint;
    options.languageCandidates = flow.languageCandidates;

    // The step the user waits on longest: shown as it begins, not only once it is over.
    log(EventKind::transcribe, u"Dictation transcription started"_s, flow.sessionHost,
        {{u"step"_s, u"transcription_started"_s},
         {u"mode"_s, flow.activationSource},
         {u"audio_seconds"_s, flow.durationSeconds},
         {u"fast_path"_s, flow.fastPath}});
    // The monotonic clock measures the wait, so a change of the system time during the request
    // does not distort it.
    const qint64 requestStartMs = m_clock.monotonicMs();
    // A thrown failure is kept here and handed back in the result, so callers of this coroutine
    // read the error field instead of catching.
    std::exception_ptr error;
    try {
        if (flow.fastPath) {
            VoiceDictationPolishInput polish;
            polish.hostApplicationID = flow.sessionHost;
            polish.tone = flow.toneKey;
            polish.userVoiceProfile = flow.voiceProfile;
            polish.requestedLanguageHint = flow.requestedLanguageHint;
            // The spoken end word is part of the recording and so may appear in the transcript;
            // the request names the phrases to strip from its end.
            polish.stripTrailingPhrases = m_peers.endWordWatcher.endWords();
            // Only a wake-word session begins with an invocation. Stripping these words from
            // another session could cut text the user meant to dictate.
            if (flow.isWakeWordSession())
                polish.stripLeadingInvocations = WakeWordMatching::stripInvocationCandidates(flow.wakeCandidates);
            // A style source of Tone is left out of the request, where the tone key already says
            // it.
            if (flow.styleSource != PolishStyleSource::Tone)
                polish.polishStyleSource = PolishStyleSources::rawValue(flow.styleSource);
            polish.customPrompt = flow.customPrompt;
            polish.sampleMessages = flow.sampleMessages;
            // The dictionary and the command input below are built at the moment of sending, so
            // they reflect the state now and not when settle ran.
            polish.dictionary = m_peers.preprocessor.dictionaryBuilder().dictionaryPayload();
            const VoiceDictationCommandIntentInput command = m_peers.commandRouter.intentInput(
                VoiceCommandRouter::activationSource(flow.activationSource), postTriggerHint);
            QCoro::Task<VoiceDictationResult> request =
                combinedTranscription(m_peers.aiService, flow.uploadFile, inMemory, options, polish, command);
            VoiceDictationResult answer = co_await std::move(request);
            // Text and language are copied out before the answer is moved into the flow; after the
            // move its strings could be empty.
            flow.rawTranscript = answer.transcription.text;
            flow.detectedLanguage = answer.transcription.language;
            flow.combined = std::move(answer);
        } else {
            // The plain road leaves combined unset, which is how later steps can tell that no
            // polished text came with the transcript.
            QCoro::Task<VoiceTranscribeResult> request =
                plainTranscription(m_peers.aiService, flow.uploadFile, inMemory, options);
            const VoiceTranscribeResult answer = co_await std::move(request);
            flow.rawTranscript = answer.text;
            flow.detectedLanguage = answer.language;
        }
    } catch (...) {
        error = std::current_exception();
    }
    Transcription answer;
    // Checked before the clock is read, since the clock is reached through this object. With the
    // object gone, the caller gets the gone flag alone, and an error caught above is not passed
    // on.
    if (!self) {
        answer.gone = true;
        co_return answer;
    }
    // Set on failure as well as on success, so a failed request still has its duration in the
    // flow.
    flow.transcribeMs = m_clock.monotonicMs() - requestStartMs;
    answer.error = error;
    co_return answer;
}

void DictationRemoteFlow::noteTranscribed(const RemoteFlow &flow)
{
    // Says something only when the combined request was answered by way of the plain one: combined
    // is then set and carries the error that caused the switch. On the plain road combined is
    // empty and nothing is logged. A missing language hint is written as "auto".
    if (flow.combined && flow.combined->clientFallbackError) {
        log(EventKind::perfStep, u"voice_dictation fast path fell back to voice_transcribe without re-encoding audio"_s,
            flow.sessionHost,
            {{u"mode"_s, flow.activationSource},
             {u"step"_s, u"voice_dictation_client_fallback"_s},
             {u"error"_s, *flow.combined->clientFallbackError},
             {u"language_hint"_s, flow.languageHint.value_or(u"auto"_s)}});
    }
}
