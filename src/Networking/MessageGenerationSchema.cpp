/*
 * Maps a polish request to the backend's JSON and reads the polished message back. from() applies
 * the length limit and the omission rules; toJson() writes the fields as they stand, so an input
 * filled in by hand gets neither.
 */
#include "Networking/MessageGenerationSchema.h"

#include "Core/GraphemeText.h"
#include "Networking/BackendJson.h"
#include "Networking/SchemaJson.h"

using namespace Qt::StringLiterals;

MessageGenerationInput MessageGenerationInput::from(const PolishRequest &request)
{
    // Source, prompt and samples are resolved together. The three style fields below must come
    // from this result, not straight from the request.
    const PolishStyleWirePayload style = PolishStyleSources::wirePayload(
        request.polishStyleSource, request.customPrompt, request.sampleMessages);
    std::optional<DictionaryPayload> dictionary = request.dictionary;
    if (dictionary && dictionary->isEmpty())
        dictionary.reset();
    std::optional<QList<SnippetExpansionPayload>> snippets = request.snippetExpansions;
    if (snippets && snippets->isEmpty())
        snippets.reset();
    // Values are matched to fields by position, so this order must follow the struct's
    // declaration. Neighbours such as detectedLanguage, requestedLanguageHint and detectedScript
    // share a type, and swapping them would still compile.
    return MessageGenerationInput{
        request.hostApplicationID,
        request.recipientName,
        request.recentChatHistory,
        request.tone,
        PolishIntensities::wireValue(request.polishIntensity),
        request.userVoiceProfile,
        GraphemeText::truncated(request.inputText, kInputTextLimit),
        request.detectedLanguage,
        request.requestedLanguageHint,
        request.detectedScript,
        style.polishStyleSource,
        style.customPrompt,
        style.sampleMessages,
        dictionary,
        snippets,
    };
}

QJsonObject MessageGenerationInput::toJson() const
{
    // These four keys are always written, even when their strings are empty; the rest depend on a
    // value being set. The key names mix camelCase and snake_case and differ from the fields in
    // places (hostApplicationID goes out as hostBundleID), so renaming a field must not change its
    // key.
    QJsonObject object{
        {u"hostBundleID"_s, hostApplicationID},
        {u"tone"_s, tone},
        {u"userVoiceProfile"_s, userVoiceProfile},
        {u"inputText"_s, inputText},
    };
    SchemaJson::putOptional(object, u"recipientName"_s, recipientName);
    SchemaJson::putOptional(object, u"recentChatHistory"_s, recentChatHistory);
    SchemaJson::putOptional(object, u"polish_intensity"_s, polishIntensity);
    SchemaJson::putOptional(object, u"detectedLanguage"_s, detectedLanguage);
    SchemaJson::putOptional(object, u"requestedLanguageHint"_s, requestedLanguageHint);
    SchemaJson::putOptional(object, u"detectedScript"_s, detectedScript);
    SchemaJson::putOptional(object, u"polish_style_source"_s, polishStyleSource);
    SchemaJson::putOptional(object, u"custom_prompt"_s, customPrompt);
    SchemaJson::putOptional(object, u"sample_messages"_s, sampleMessages);
    SchemaJson::putOptional(object, u"dictionary"_s, dictionary);
    SchemaJson::putOptional(object, u"snippet_expansions"_s, snippetExpansions);
    return object;
}

MessageGenerationResult MessageGenerationResult::fromJson(const QJsonValue &value)
{
    const QJsonObject object = BackendJson::requireObject(value, u"the polish result"_s);
    // Only the polished text is required; the alternatives and the language may be missing.
    return {BackendJson::requireString(object, u"polishedText"_s),
            BackendJson::optionalStringList(object, u"alternatives"_s),
            BackendJson::optionalString(object, u"detectedLanguage"_s)};
}
