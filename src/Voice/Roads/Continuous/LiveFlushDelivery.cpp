#include "Voice/Roads/Continuous/LiveFlushDelivery.h"

#include "AppState/AppState.h"
#include "Apps/Services/DictationPolishPlan.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Apps/Services/ResolvedPolishStyle.h"
#include "Apps/Services/VoiceProfileLoader.h"
#include "Apps/TranslateTarget.h"
#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Diagnostics/DebugLogService.h"
#include "Models/AppContextService.h"
#include "Networking/AIService.h"
#include "Networking/BackendError.h"
#include "Networking/FailureText.h"
#include "Platform/Workspace/Workspace.h"
#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "TextDelivery/PasteService.h"
#include "TextDelivery/PostActionResolver.h"
#include "TextDelivery/TextDeliveryRoad.h"
#include "Voice/Roads/Context/DictationLanguageHints.h"
#include "Voice/Roads/Context/DictionaryAutoLearnService.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Roads/Delivery/DictationDeliveryService.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"
#include "Voice/Roads/Text/DictationTextPreprocessor.h"
#include "Voice/Roads/Text/DictionaryPolishBuilder.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
constexpr auto dictationSource = NolvarClipboardService::Source::dictation;

QString hostDisplay(const QString &host)
{
    return host.isEmpty() ? u"(unknown app)"_s : host;
}

QString preview(const QString &text)
{
    return text.left(LiveFlushDelivery::previewCharacters);
}

bool isCancellation(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const BackendError &backend) {
        return backend.kind() == BackendError::Kind::Transport && backend.urlError().code() == UrlError::Code::Cancelled;
    } catch (...) {
        return false;
    }
}

// Words are what the space character separates; other whitespace joins.
qint64 spaceSeparatedWords(const QString &text)
{
    return text.split(u' ', Qt::SkipEmptyParts).size();
}
}

LiveFlushDelivery::LiveFlushDelivery(Peers peers, EventLog &eventLog, FaultReporter &faultReporter, QObject *parent)
    : QObject(parent)
    , m_peers(std::move(peers))
    , m_log(eventLog)
    , m_faults(faultReporter)
{
}

QCoro::Task<std::optional<FlushDelivery::Delivered>>
LiveFlushDelivery::deliver(FlushBatch batch, std::function<bool()> forcedNow,
                           std::shared_ptr<const ProcessingTicket> cancel)
{
    QPointer<LiveFlushDelivery> self(this);
    QCoro::Task<std::optional<Polished>> polishing = polish(self, batch, std::move(cancel));
    const std::optional<Polished> polished = co_await std::move(polishing);
    if (!self || !polished)
        co_return std::nullopt;
    // Marks set while the polish ran count from here on.
    if (forcedNow())
        co_return clipboardRoad(batch, *polished, true);
    if (!DictationDeliveryService::shouldPasteExternally(batch.host, false))
        co_return clipboardRoad(batch, *polished, false);
    QCoro::Task<std::optional<Delivered>> pasting = pasteRoad(self, batch, *polished, std::move(forcedNow));
    co_return co_await std::move(pasting);
}

QCoro::Task<std::optional<LiveFlushDelivery::Polished>>
LiveFlushDelivery::polish(QPointer<LiveFlushDelivery> self, const FlushBatch &batch,
                          std::shared_ptr<const ProcessingTicket> cancel)
{
    // Text spoken into this application's own window, or with no host, gets the user's defaults.
    const QString contextHost = batch.externalPaste || batch.forcedClipboard ? batch.host : QString();
    const QString &host = batch.host;
    const PerAppSettings settings = self->m_peers.perApp.effectivePolishSettings(contextHost);
    QCoro::Task<EffectivePolishSettings> resolving =
        self->m_peers.resolvePolish(contextHost, self->m_peers.focused.hostDisplayName());
    const EffectivePolishSettings resolved = co_await std::move(resolving);
    if (!self)
        co_return std::nullopt;
    LiveFlushDelivery &d = *self;

    const ResolvedPolishStyle style = ResolvedPolishStyle::resolvedPayload(settings);
    const std::optional<QString> translateHint =
        TranslateTargets::resolvedLanguageHint(settings.translateTarget, d.m_peers.spokenLanguages.languages());
    const QString intensity = PolishIntensities::rawValue(resolved.intensity);
    const QString intensitySource = EffectivePolishSettings::rawValue(resolved.intensitySource);
    const bool enabled = resolved.intensity != PolishIntensity::Fast;
    d.m_log.log(EventKind::perfStep,
                u"Polish resolution (always-on): intensity=%1 source=%2 host='%3' contextHost='%4'"_s.arg(
                    intensity, intensitySource, host, contextHost),
                contextHost,
                {{u"mode"_s, u"always_on"_s},
                 {u"session_host"_s, host},
                 {u"context_host"_s, contextHost},
                 {u"external_paste"_s, batch.externalPaste},
                 {u"force_clipboard_delivery"_s, batch.forcedClipboard},
                 {u"polish_intensity"_s, intensity},
                 {u"polish_intensity_source"_s, intensitySource},
                 {u"polish_enabled"_s, enabled},
                 {u"tone_key"_s, resolved.toneKey},
                 {u"tone_source"_s, EffectivePolishSettings::rawValue(resolved.toneSource)}});

    DictationTextPreprocessor::Prepared prepared = d.m_peers.preprocessor.prepare(batch.joined, host, enabled);
    const DictationPolishPlan plan = DictationPolishPlan::resolve(resolved.intensity, prepared.snippetHits.size());
    std::optional<DictionaryPayload> dictionary;
    if (enabled)
        dictionary = prepared.dictionary;
    else if (plan.didEscalate())
        dictionary = d.m_peers.preprocessor.dictionaryBuilder().dictionaryPayload(200, 300, 100);
    if (plan.didEscalate()) {
        d.m_log.log(EventKind::perfStep, u"Polish escalated Fast -> Tidy for matched snippet (always-on)"_s, host,
                    {{u"step"_s, u"snippet_polish_escalation"_s},
                     {u"mode"_s, u"always_on"_s},
                     {u"requested_intensity"_s, PolishIntensities::rawValue(plan.requestedIntensity)},
                     {u"effective_intensity"_s, PolishIntensities::rawValue(plan.effectiveIntensity)},
                     {u"reason"_s, u"snippet_detected"_s},
                     {u"snippet_hit_count"_s, int(prepared.snippetHits.size())}});
    }
    const QString script = DictationLanguageHints::detectScript(batch.joined);
    const std::optional<QString> language = DictationLanguageHints::sessionLanguageCode(batch.language, batch.joined);
    const bool polishedByBackend = plan.requiresBackend();
    if (!polishedByBackend) {
        co_return Polished{d.m_peers.preprocessor.finalize(prepared.polishInputText, prepared.snippetExpansions),
                           resolved.toneKey, false};
    }

    d.m_log.log(EventKind::polish,
                u"polish.start tone=%1 chars=%2 script=%3"_s.arg(resolved.toneKey).arg(batch.joined.size()).arg(script),
                host);
    PolishRequest request;
    request.inputText = prepared.polishInputText;
    request.tone = resolved.toneKey;
    request.userVoiceProfile = d.m_peers.profileLoader.cachedEncodedStableJSON();
    request.hostApplicationID = host;
    request.detectedLanguage = language;
    request.requestedLanguageHint = translateHint;
    if (!script.isEmpty())
        request.detectedScript = script;
    request.polishIntensity = plan.effectiveIntensity;
    if (style.resolvedSource != PolishStyleSource::Tone)
        request.polishStyleSource = style.resolvedSource;
    request.customPrompt = style.wire.customPrompt;
    request.sampleMessages = style.wire.sampleMessages;
    request.dictionary = dictionary;
    request.snippetExpansions = prepared.snippetExpansions;

    std::optional<MessageGenerationResult> answer;
    std::exception_ptr failure;
    try {
        QCoro::Task<MessageGenerationResult> requesting = d.m_peers.ai.polish(std::move(request));
        answer = co_await std::move(requesting);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return std::nullopt;
    const QVariantMap chars{{u"transcript_chars"_s, int(batch.joined.size())}};
    if ((cancel && cancel->isCancelled()) || (failure && isCancellation(failure))) {
        self->m_log.log(EventKind::stitch, u"polish cancelled — bailing without paste"_s, host, chars);
        // Nothing is pasted or stored, but the words stay where the user can take them back.
        self->m_peers.clipboardHistory.record(batch.joined, dictationSource, host);
        co_return std::nullopt;
    }
    if (failure) {
        const QString description = FailureText::of(failure, u"polish failed"_s);
        const PostAction postAction = self->postActionFor(host);
        self->m_log.log(EventKind::error, u"polish.fail → "_s + description, host,
                        {{u"error"_s, description},
                         {u"raw_transcript"_s, batch.joined},
                         {u"retry_action"_s, u"polish"_s},
                         {u"transcript"_s, batch.joined},
                         {u"tone"_s, resolved.toneKey},
                         {u"host"_s, host},
                         {u"voice_profile_json"_s, self->m_peers.profileLoader.cachedEncodedStableJSON()},
                         {u"polish_style_source"_s, PolishStyleSources::rawValue(style.resolvedSource)},
                         {u"auto_enter"_s, postAction != PostAction::none},
                         {u"post_action"_s, postActionRawValue(postAction)},
                         {u"detected_language"_s, batch.language.value_or(QString())},
                         {u"requested_language_hint"_s, QString()},
                         {u"detected_script"_s, script}});
        self->m_faults.capture(u"voice.polish_failed"_s, Fault{u"PolishFailure"_s, u"ContinuousDictation"_s, 0, description},
                               {{u"mode"_s, u"always_on"_s}, {u"stage"_s, u"polish"_s}, {u"fallback"_s, u"raw_transcript"_s}});
        co_return Polished{batch.joined, resolved.toneKey, true};
    }
    const QString finalText =
        self->m_peers.preprocessor.finalize(answer->polishedText, prepared.snippetExpansions).trimmed();
    if (finalText.isEmpty()) {
        self->m_log.log(EventKind::error, u"polish returned EMPTY string — falling back to raw transcript"_s, host,
                        {{u"raw_transcript"_s, batch.joined}, {u"tone"_s, resolved.toneKey}});
        co_return Polished{batch.joined, resolved.toneKey, true};
    }
    if (!prepared.snippetHits.isEmpty() && self->m_peers.recordSnippetUse)
        self->m_peers.recordSnippetUse(prepared.snippetHits);
    self->m_log.log(EventKind::polish, u"polish.done (%1 chars)"_s.arg(finalText.size()), host,
                    {{u"polished_chars"_s, int(finalText.size())},
                     {u"estimated_cost_usd"_s, DebugLogService::costForPolish(batch.joined, finalText)}});
    co_return Polished{finalText, resolved.toneKey, true};
}

PostAction LiveFlushDelivery::postActionFor(const QString &host) const
{
    return m_peers.postActions.resolve(host, true, true).action;
}

QString LiveFlushDelivery::shownHost(const QString &host)
{
    return host.isEmpty() ? tr("an unknown application") : host;
}

FlushDelivery::Delivered LiveFlushDelivery::clipboardRoad(const FlushBatch &batch, const Polished &polished,
                                                          bool forced)
{
    Delivered delivered;
    delivered.clearsError = true;
    delivered.consumedClipboardOnly = forced;
    m_peers.paste.copyToClipboard(polished.text, batch.host.isEmpty() ? std::nullopt : std::optional(batch.host),
                                  dictationSource);
    delivered.status = tr("Saved to the clipboard for %1: “%2”").arg(shownHost(batch.host), preview(polished.text));
    commit(batch, polished, Record{});
    return delivered;
}

QCoro::Task<std::optional<FlushDelivery::Delivered>>
LiveFlushDelivery::pasteRoad(QPointer<LiveFlushDelivery> self, const FlushBatch &batch, Polished polished,
                             std::function<bool()> forcedNow)
{
    const QString host = batch.host;
    TextDeliveryRequest request;
    request.text = polished.text;
    request.host = host;
    request.window = batch.window;
    request.source = dictationSource;
    // The focus may leave the host while it is brought forward: then the batch goes to the clipboard.
    request.stopAfter = [self, forcedNow = std::move(forcedNow)](DeliveryStep step) {
        return !self || (step == DeliveryStep::activation && forcedNow());
    };
    QCoro::Task<TextDeliveryOutcome> delivering = self->m_peers.road.deliver(std::move(request));
    const TextDeliveryOutcome outcome = co_await std::move(delivering);
    if (!self || outcome.abandoned)
        co_return std::nullopt;
    if (outcome.stoppedAfter) {
        self->m_log.log(EventKind::gateDrop, u"delivery switched to clipboard while host activation was in flight"_s,
                        host, {{u"step"_s, u"delivery_clipboard_during_activation"_s}, {u"host"_s, host}});
        co_return self->clipboardRoad(batch, polished, true);
    }
    Record record;
    record.deliveredExternally = true;
    record.postAction = outcome.postAction;
    const qint64 chars = polished.text.size();
    if (!outcome.hostInFront) {
        const auto front = self->m_peers.workspace.frontmostApplication();
        self->m_log.log(
            EventKind::error,
            u"activation failed — host %1 not foreground after activate; leaving text on clipboard"_s.arg(host), host,
            {{u"polished_chars"_s, chars},
             {u"actual_foreground"_s, front && !front->applicationID.isEmpty() ? front->applicationID : u"nil"_s},
             {u"retry_action"_s, u"paste"_s},
             {u"text"_s, polished.text},
             {u"host"_s, host},
             {u"auto_enter"_s, record.postAction != PostAction::none},
             {u"post_action"_s, postActionRawValue(record.postAction)}});
        self->m_peers.paste.copyToClipboard(polished.text, host, dictationSource);
        self->m_log.log(EventKind::paste, u"Continuous deliver: activation failed → island.pasteFailed surfaced"_s,
                        host,
                        {{u"step"_s, u"continuous_paste_failed_surface_activation"_s},
                         {u"host"_s, host},
                         {u"polished_chars"_s, chars}});
        self->surfacePasteFailure(batch, polished);
        record.failureReason = u"target app did not become foreground"_s;
        Delivered delivered;
        delivered.error = std::pair{
            QCoreApplication::translate("ContinuousDictation", "Couldn’t deliver dictation"),
            QCoreApplication::translate("ContinuousDictation", "Target app wasn’t foreground when paste fired.")};
        co_return self->notPasted(batch, polished, record, delivered);
    }

    record.hostActivated = true;
    record.pasteResult = outcome.paste;
    record.pasted = outcome.pasted();
    if (!record.pasted) {
        record.failureReason =
            self->m_peers.accessibilityGrantedNow()
                ? u"no focused app accepted Ctrl+V (try clicking into a text field)"_s
                : u"Accessibility missing — turn on assistive technologies in your desktop's Accessibility settings"_s;
        co_return self->notPasted(batch, polished, record, Delivered{});
    }

    Delivered delivered;
    delivered.clearsError = true;
    delivered.pasted = true;
    if (record.postAction != PostAction::none) {
        const qint64 delayMs = outcome.postActionDelayMs;
        const bool sent = outcome.postActionSent;
        record.postActionDelayMs = delayMs;
        record.autoSent = sent;
        delivered.postActionSent = sent;
        self->m_log.log(EventKind::paste, sent ? u"Post-paste action dispatched"_s : u"Post-paste action NOT dispatched"_s,
                        host,
                        {{u"auto_enter_setting"_s, true},
                         {u"post_action"_s, postActionRawValue(record.postAction)},
                         {u"post_action_delay_ms"_s, delayMs},
                         {u"post_action_returned"_s, sent},
                         {u"accessibility_granted"_s, self->m_peers.accessibilityGrantedNow()}});
    }
    delivered.status = (record.autoSent ? tr("Pasted into %1 and sent: “%2”") : tr("Pasted into %1: “%2”"))
                           .arg(shownHost(host), preview(polished.text));
    self->commit(batch, polished, record);
    co_return delivered;
}

FlushDelivery::Delivered LiveFlushDelivery::notPasted(const FlushBatch &batch, const Polished &polished,
                                                      Record &record, Delivered delivered)
{
    const QString reason = record.failureReason.value_or(QString());
    delivered.status = reason.isEmpty()
        ? tr("On the clipboard, not pasted: “%1”").arg(preview(polished.text))
        : tr("On the clipboard, not pasted (%1): “%2”").arg(reason, preview(polished.text));
    m_log.log(EventKind::paste, u"Continuous deliver: paste landed nowhere → island.pasteFailed surfaced"_s, batch.host,
              {{u"step"_s, u"continuous_paste_failed_surface_no_field"_s},
               {u"host"_s, batch.host},
               {u"polished_chars"_s, int(polished.text.size())},
               {u"reason"_s, reason}});
    surfacePasteFailure(batch, polished);
    commit(batch, polished, record);
    return delivered;
}

void LiveFlushDelivery::surfacePasteFailure(const FlushBatch &batch, const Polished &polished)
{
    AppState &state = m_peers.appState;
    state.setLastPolishToneKey(polished.toneKey.isEmpty() ? std::nullopt : std::optional(polished.toneKey));
    const QString language = batch.language.value_or(QString());
    state.setLastDetectedLanguage(language.isEmpty() ? std::nullopt : std::optional(language));
    state.setLastDeliveryStatus(AppState::DeliveryStatus::clipboardOnly);
    state.setDictationPhase(DictationPhase::result(batch.joined, polished.text));
}

void LiveFlushDelivery::commit(const FlushBatch &batch, const Polished &polished, const Record &record)
{
    QStringList archives;
    for (const PendingUtterance &utterance : batch.utterances) {
        if (utterance.archivedAudioPath)
            archives.append(*utterance.archivedAudioPath);
    }
    const int stitched = batch.stitchCount();
    QVariantMap payload{{u"stitch_count"_s, stitched},
                        {u"voice_score"_s, stitched > 0 ? batch.cosineSum / stitched : 0.0},
                        {u"raw_transcript"_s, batch.joined},
                        {u"polished"_s, polished.text},
                        {u"host"_s, batch.host},
                        {u"pasted"_s, record.pasted},
                        {u"history_only"_s, !record.deliveredExternally},
                        {u"auto_enter_requested"_s, record.postAction != PostAction::none},
                        {u"auto_sent"_s, record.autoSent},
                        {u"post_action"_s, postActionRawValue(record.postAction)},
                        {u"post_action_delay_ms"_s, record.postActionDelayMs.value_or(0)},
                        {u"host_activated"_s, record.hostActivated},
                        {u"accessibility_granted"_s, m_peers.accessibilityGrantedNow()},
                        {u"polish_enabled"_s, polished.polishEnabled},
                        {u"audio_seconds_total"_s, batch.totalAudioSeconds},
                        {u"audio_archive_paths"_s, archives}};
    if (record.pasteResult)
        payload.insert(record.pasteResult->diagnosticPayload());
    const QString shown = hostDisplay(batch.host) + u": "_s + preview(polished.text);
    QString message;
    if (!record.deliveredExternally)
        message = u"Saved (%1 stitched) to history for "_s.arg(batch.stitchCount()) + shown;
    else if (record.pasted)
        message = u"Pasted (%1 stitched) into "_s.arg(batch.stitchCount()) + shown;
    else
        message = u"PASTE FAILED into "_s + shown;
    m_log.log(EventKind::stitch, message, batch.host, payload);

    const qint64 words = spaceSeparatedWords(polished.text);
    // The writer reports a failed save itself and then announces nothing.
    m_peers.records.persistDictation(batch.joined, polished.text, polished.toneKey, batch.language.value_or(QString()),
                                     batch.host, batch.totalAudioSeconds);
    if (record.deliveredExternally)
        m_peers.appContext.recordSample(batch.host, polished.text, words, batch.language.value_or(QString()));
    m_peers.autoLearn.observe(batch.joined, polished.text);
}
