// The retries that start from text: the polish of a transcript followed by its paste, and the
// paste of a finished text.
#include "Voice/Roads/Retry/RetryService.h"

#include "Core/EventLog.h"
#include "Core/GraphemeText.h"
#include "Voice/Roads/Context/DictationLanguageHints.h"
#include "TextDelivery/TextDeliveryRoad.h"
#include "Voice/Roads/Retry/PasteFailureCause.h"
#include "Voice/Roads/Retry/RetryError.h"
#include "Networking/FailureText.h"
#include "Voice/Roads/Retry/RetryPayloads.h"

#include <QPointer>

using namespace Qt::StringLiterals;

QCoro::Task<> RetryService::retryPolish(DebugEvent::PolishRetry action)
{
    QPointer<RetryService> self(this);
    const std::optional<QString> language =
        DictationLanguageHints::sessionLanguageCode(action.detectedLanguage, action.transcript);
    const QString script = action.detectedScript.value_or(DictationLanguageHints::detectScript(action.transcript));

    PolishRequest request;
    request.inputText = action.transcript;
    request.tone = action.tone;
    request.userVoiceProfile = action.voiceProfileJSON;
    request.hostApplicationID = action.host;
    if (!action.recentChatHistory.isEmpty())
        request.recentChatHistory = action.recentChatHistory;
    request.detectedLanguage = language;
    request.requestedLanguageHint = action.requestedLanguageHint;
    if (!script.isEmpty())
        request.detectedScript = script;

    QCoro::Task<PolishAttempt> polishing = requestPolish(request);
    const PolishAttempt attempt = co_await std::move(polishing);
    if (!self)
        co_return;
    if (!attempt.text) {
        // A blank answer would paste nothing: it fails like an error, and can be retried.
        const QString description =
            attempt.failure ? FailureText::of(attempt.failure) : u"empty polished text"_s;
        DebugEvent::PolishRetry again = action;
        again.detectedLanguage = language;
        again.detectedScript = script;
        m_eventLog.log(EventKind::error, u"retry.polish failed: "_s + description, action.host,
                       RetryPayloads::polishFailed(description, again));
        throw RetryError::operationFailed(description);
    }

    const QString polished = *attempt.text;
    const qint64 chars = GraphemeText::count(polished);
    m_eventLog.log(EventKind::polish, u"retry.polish completed (%1 chars)"_s.arg(chars), action.host,
                   RetryPayloads::polishCompleted(chars, language, action.requestedLanguageHint, script));
    // The paste reports and throws its own failures.
    QCoro::Task<> pasting = retryPaste(polished, action.host, action.postAction);
    co_await std::move(pasting);
}

QCoro::Task<> RetryService::retryPaste(QString text, QString host, PostAction postAction)
{
    QPointer<RetryService> self(this);
    // A retry began in no recorded window: it goes to the host's window the user was last in, and
    // without a host, whatever has the focus takes it.
    TextDeliveryRequest request;
    request.text = text;
    request.host = host;
    request.source = NolvarClipboardService::Source::retry;
    request.postAction = postAction;
    request.stopAfter = [self](DeliveryStep) { return !self; };
    QCoro::Task<TextDeliveryOutcome> delivering = m_peers.road.deliver(std::move(request));
    const TextDeliveryOutcome outcome = co_await std::move(delivering);
    if (!self || outcome.abandoned || outcome.stoppedAfter)
        co_return;
    if (!outcome.hostInFront) {
        m_eventLog.log(EventKind::error, u"retry.paste failed: target app "_s + host + u" not foreground"_s, host,
                       RetryPayloads::pasteNotForeground(text, host, postAction));
        throw RetryError::targetAppNotForeground(host);
    }

    const PasteDeliveryResult &result = *outcome.paste;
    const bool delivered = outcome.pasted();
    QVariantMap payload{{u"retried"_s, true},
                        {u"pasted"_s, delivered},
                        {u"auto_enter_attempted"_s, outcome.postActionAttempted},
                        {u"post_action"_s, postActionRawValue(postAction)},
                        {u"post_action_sent"_s, outcome.postActionSent},
                        {u"post_action_delay_ms"_s, outcome.postActionAttempted ? outcome.postActionDelayMs : 0}};
    const QVariantMap diagnostics = result.diagnosticPayload();
    for (auto it = diagnostics.cbegin(); it != diagnostics.cend(); ++it)
        payload.insert(it.key(), it.value());

    if (delivered) {
        m_eventLog.log(EventKind::paste, u"retry.paste → ok (%1 chars)"_s.arg(GraphemeText::count(text)), host, payload);
        co_return;
    }
    // Told apart, so the user learns whether to grant a permission, focus a field or sign in.
    const PasteFailureCause cause = PasteFailureCause::of(result);
    payload.insert(u"failure_reason"_s, cause.rawValue());
    m_eventLog.log(EventKind::paste, u"retry.paste → "_s + cause.logText(), host, payload);
    throw RetryError::operationFailed(cause.userText());
}
