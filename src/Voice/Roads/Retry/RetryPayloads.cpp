/*
 * Builds the event payloads for the outcomes of a retry, all marked retried. Those for a retry
 * that did not go through also name a retry_action and carry the inputs of that step, while the
 * completed polish holds only its measurements and languages. Optional values are flattened to
 * empty strings, so a key is present even when its value was not known.
 */
#include "Voice/Roads/Retry/RetryPayloads.h"

using namespace Qt::StringLiterals;

namespace
{
// Writes the action twice: by its raw name and as a yes-or-no flag. auto_enter is true for any
// action other than none, so the flag alone does not tell which action it was. Both keys come from
// one argument and cannot disagree.
void insertPostAction(QVariantMap &payload, PostAction postAction)
{
    payload.insert(u"post_action"_s, postActionRawValue(postAction));
    payload.insert(u"auto_enter"_s, postAction != PostAction::none);
}
}

QVariantMap RetryPayloads::transcribeFailed(const QString &description, const QString &audioPath, qint64 durationMs,
                                            const std::optional<QString> &languageHint)
{
    // An absent language hint and an empty one look the same in the payload, so a reader has to
    // treat the empty string as "no hint".
    return {{u"retried"_s, true},
            {u"error"_s, description},
            {u"retry_action"_s, u"transcribe"_s},
            {u"audio_path"_s, audioPath},
            {u"duration_ms"_s, durationMs},
            {u"language_hint"_s, languageHint.value_or(QString())}};
}

// Takes the length of the polished text rather than the text, so the dictated words do not enter
// this payload.
QVariantMap RetryPayloads::polishCompleted(qint64 polishedChars, const std::optional<QString> &language,
                                           const std::optional<QString> &requestedLanguageHint, const QString &script)
{
    return {{u"retried"_s, true},
            {u"polished_chars"_s, polishedChars},
            {u"detected_language"_s, language.value_or(QString())},
            {u"requested_language_hint"_s, requestedLanguageHint.value_or(QString())},
            {u"detected_script"_s, script}};
}

QVariantMap RetryPayloads::polishFailed(const QString &description, const DebugEvent::PolishRetry &inputs)
{
    // The inputs are copied over unchanged next to the new error, so this event describes the same
    // polish request as the one that was retried. Dropping a key here would lose that input for
    // whoever works from this event.
    QVariantMap payload{{u"retried"_s, true},
                        {u"error"_s, description},
                        {u"retry_action"_s, u"polish"_s},
                        {u"transcript"_s, inputs.transcript},
                        {u"tone"_s, inputs.tone},
                        {u"host"_s, inputs.host},
                        {u"voice_profile_json"_s, inputs.voiceProfileJSON},
                        {u"recent_chat_history"_s, inputs.recentChatHistory},
                        {u"detected_language"_s, inputs.detectedLanguage.value_or(QString())},
                        {u"requested_language_hint"_s, inputs.requestedLanguageHint.value_or(QString())},
                        {u"detected_script"_s, inputs.detectedScript.value_or(QString())}};
    insertPostAction(payload, inputs.postAction);
    return payload;
}

QVariantMap RetryPayloads::pasteNotForeground(const QString &text, const QString &host, PostAction postAction)
{
    // Uses reason with a fixed code where the other two failures put free text under error. The
    // text itself goes along, since it is what the paste was to deliver.
    QVariantMap payload{{u"retried"_s, true},
                        {u"reason"_s, u"target_not_foreground"_s},
                        {u"retry_action"_s, u"paste"_s},
                        {u"text"_s, text},
                        {u"host"_s, host}};
    insertPostAction(payload, postAction);
    return payload;
}
