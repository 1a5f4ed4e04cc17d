#include "Voice/Roads/Retry/RetryService.h"

#include "Apps/Services/DictationPolishPlan.h"
#include "Apps/Services/VoiceProfileLoader.h"
#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Core/GraphemeText.h"
#include "Networking/AIService.h"
#include "Voice/Roads/Context/DictationLanguageHints.h"
#include "Voice/Roads/Retry/CachedUtteranceForceSender.h"
#include "Voice/Roads/Retry/DictationPhaseOwner.h"
#include "Voice/Roads/Retry/RetryError.h"
#include "Networking/FailureText.h"
#include "Voice/Roads/Retry/RetryPayloads.h"
#include "Voice/Roads/Text/DictationTextPreprocessor.h"
#include "Voice/Roads/Text/DictionaryPolishBuilder.h"

#include <QFileInfo>
#include <QPointer>

using namespace Qt::StringLiterals;

RetryService::RetryService(Peers peers, EventLog &eventLog, FaultReporter &faultReporter, QObject *parent)
    : QObject(parent)
    , m_peers(std::move(peers))
    , m_eventLog(eventLog)
    , m_faultReporter(faultReporter)
{
}

bool RetryService::canRetry(const DebugEvent &event) const
{
    const std::optional<DebugEvent::RetryAction> action = event.retryAction();
    if (!action)
        return false;
    // Force-sending a dropped utterance needs the hands-free road to run it on.
    if (std::holds_alternative<DebugEvent::BypassSpeakerGateRetry>(*action))
        return m_peers.coordinatorProvider && m_peers.coordinatorProvider() != nullptr;
    return true;
}

QCoro::Task<> RetryService::retry(const DebugEvent &event)
{
    const std::optional<DebugEvent::RetryAction> action = event.retryAction();
    if (!action)
        throw RetryError::nonRetryable();
    if (const auto *transcribe = std::get_if<DebugEvent::TranscribeRetry>(&*action)) {
        QCoro::Task<> step = retryTranscribe(*transcribe, event.hostApplicationID());
        co_await std::move(step);
    } else if (const auto *polish = std::get_if<DebugEvent::PolishRetry>(&*action)) {
        QCoro::Task<> step = retryPolish(*polish);
        co_await std::move(step);
    } else if (const auto *paste = std::get_if<DebugEvent::PasteRetry>(&*action)) {
        QCoro::Task<> step = retryPaste(paste->text, paste->host, paste->postAction);
        co_await std::move(step);
    } else {
        retryBypassSpeakerGate(std::get<DebugEvent::BypassSpeakerGateRetry>(*action));
    }
}

QCoro::Task<> RetryService::retryTranscribe(DebugEvent::TranscribeRetry action, QString host)
{
    QPointer<RetryService> self(this);
    const QString path = action.audioURL.toLocalFile();
    // The cache keeps only its newest few copies: a later failure can push this one out between
    // reading the row and pressing retry.
    if (!QFileInfo::exists(path)) {
        m_eventLog.log(EventKind::error, u"retry.transcribe failed: audio file missing"_s, host,
                       {{u"retried"_s, true}, {u"reason"_s, u"audio_missing"_s}});
        throw RetryError::audioMissing();
    }

    TranscriptionOptions options;
    options.durationMs = action.durationMs;
    options.languageHint = action.languageHint;
    std::optional<VoiceTranscribeResult> result;
    std::exception_ptr failure;
    try {
        QCoro::Task<VoiceTranscribeResult> request = m_peers.ai.transcribe(action.audioURL, options);
        result = co_await std::move(request);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        const QString description = FailureText::of(failure);
        m_eventLog.log(EventKind::error, u"retry.transcribe failed: "_s + description, host,
                       RetryPayloads::transcribeFailed(description, path, action.durationMs, action.languageHint));
        throw RetryError::operationFailed(description);
    }

    const qint64 chars = GraphemeText::count(result->text);
    m_eventLog.log(EventKind::transcribe, u"retry.transcribe completed (%1 chars)"_s.arg(chars), host,
                   {{u"retried"_s, true},
                    {u"transcript_chars"_s, chars},
                    {u"language"_s, result->language.value_or(QString())}});
    // The failed session delivered nothing and stored nothing: the retry finishes its road.
    QCoro::Task<> delivering = deliverTranscript(result->text.trimmed(), result->language, host, action.durationMs);
    co_await std::move(delivering);
}

// Polished as the host's settings ask, snippets and replacements applied, then delivered and
// stored like any dictation. A polish that fails still delivers the text unpolished.
QCoro::Task<> RetryService::deliverTranscript(QString transcript, std::optional<QString> detectedLanguage, QString host,
                                              qint64 durationMs)
{
    QPointer<RetryService> self(this);
    QCoro::Task<EffectivePolishSettings> resolving = m_peers.resolvePolish(host);
    const EffectivePolishSettings settings = co_await std::move(resolving);
    if (!self)
        co_return;

    DictationTextPreprocessor::Prepared prepared = m_peers.preprocessor.prepare(transcript, host, false);
    const DictationPolishPlan plan = DictationPolishPlan::resolve(settings.intensity, prepared.snippetHits.size());
    const std::optional<QString> language = DictationLanguageHints::sessionLanguageCode(detectedLanguage, transcript);
    const QString script = DictationLanguageHints::detectScript(transcript);
    const QString voiceProfile = m_peers.profileLoader.cachedEncodedStableJSON();

    std::optional<QString> polished;
    if (plan.requiresBackend()) {
        PolishRequest request;
        request.inputText = prepared.polishInputText;
        request.tone = settings.toneKey;
        request.userVoiceProfile = voiceProfile;
        request.hostApplicationID = host;
        request.detectedLanguage = language;
        if (!script.isEmpty())
            request.detectedScript = script;
        request.polishIntensity = plan.effectiveIntensity;
        request.dictionary = m_peers.preprocessor.dictionaryBuilder().dictionaryPayload();
        request.snippetExpansions = prepared.snippetExpansions;
        QCoro::Task<PolishAttempt> polishing = requestPolish(request);
        const PolishAttempt attempt = co_await std::move(polishing);
        if (!self)
            co_return;
        polished = attempt.text;
        const std::exception_ptr failure = attempt.failure;
        if (polished) {
            m_eventLog.log(EventKind::polish, u"retry.polish completed (%1 chars)"_s.arg(GraphemeText::count(*polished)),
                           host,
                           RetryPayloads::polishCompleted(GraphemeText::count(*polished), language, std::nullopt, script));
        } else {
            const QString description = failure ? FailureText::of(failure) : u"empty polished text"_s;
            DebugEvent::PolishRetry again{transcript, settings.toneKey, host, voiceProfile, {}, PostAction::none,
                                          language,   std::nullopt,      script};
            m_eventLog.log(EventKind::error, u"retry.polish failed: "_s + description, host,
                           RetryPayloads::polishFailed(description, again));
            m_faultReporter.capture(u"voice.polish_failed"_s, Fault{u"PolishFailure"_s, u"RetryService"_s, 0, description},
                                    {{u"stage"_s, u"polish"_s}, {u"mode"_s, QString::fromLatin1(activationSource)},
                                     {u"fallback"_s, u"raw_transcript"_s}});
        }
    }
    const QString delivered =
        m_peers.preprocessor.finalize(polished.value_or(prepared.polishInputText), prepared.snippetExpansions);
    m_peers.delivery.recordSnippetUse(prepared.snippetHits);

    FinalizedDictation dictation;
    dictation.transcript = transcript;
    dictation.polished = delivered;
    dictation.tone = settings.toneKey;
    dictation.language = language;
    dictation.host = host;
    dictation.durationSeconds = double(durationMs) / 1000.0;
    dictation.polishEnabled = polished.has_value();
    dictation.sessionToken = QUuid::createUuid();
    dictation.activationSource = QString::fromLatin1(activationSource);
    // A retry's delivery is never cancelled; it stays off screen while a dictation is under way.
    dictation.superseded = m_peers.session.dictationUnderWay();
    std::function<bool()> neverLost = [] { return false; };
    QCoro::Task<DeliveryOutcome> finalizing = m_peers.delivery.finalizeDictation(dictation, std::move(neverLost));
    const DeliveryOutcome outcome = co_await std::move(finalizing);
    if (self)
        m_peers.session.showRetriedResult(dictation, outcome);
}

QCoro::Task<RetryService::PolishAttempt> RetryService::requestPolish(PolishRequest request)
{
    PolishAttempt attempt;
    try {
        QCoro::Task<MessageGenerationResult> polishing = m_peers.ai.polish(std::move(request));
        const MessageGenerationResult answer = co_await std::move(polishing);
        if (!answer.polishedText.trimmed().isEmpty())
            attempt.text = answer.polishedText;
    } catch (...) {
        attempt.failure = std::current_exception();
    }
    co_return attempt;
}

void RetryService::retryBypassSpeakerGate(const DebugEvent::BypassSpeakerGateRetry &action)
{
    const QString path = action.audioURL.toLocalFile();
    if (!QFileInfo::exists(path)) {
        m_eventLog.log(EventKind::error, u"retry.bypass_speaker_gate failed: cached audio missing"_s, action.host,
                       {{u"retried"_s, true}, {u"reason"_s, u"audio_missing"_s}});
        throw RetryError::audioMissing();
    }
    CachedUtteranceForceSender *coordinator = m_peers.coordinatorProvider ? m_peers.coordinatorProvider() : nullptr;
    if (!coordinator) {
        m_eventLog.log(EventKind::error, u"retry.bypass_speaker_gate failed: coordinator unavailable"_s, action.host,
                       {{u"retried"_s, true}, {u"reason"_s, u"no_coordinator"_s}});
        throw RetryError::operationFailed(u"Coordinator unavailable for force-send."_s);
    }
    m_eventLog.log(EventKind::voiceMatch, u"retry.bypass_speaker_gate → re-running pipeline (force)"_s, action.host,
                   {{u"retried"_s, true}, {u"audio_path"_s, path}});
    coordinator->forceSendCachedUtterance(action.audioURL, action.host);
}
