/*
 * Builds the combined dictation request from its audio, polish and command parts, and takes the
 * combined answer apart again. Each part writes or reads its own object through its own toJson or
 * fromJson, so a key changed in a part's schema changes here too.
 */
#include "Networking/VoiceDictationSchema.h"

#include "Networking/BackendJson.h"
#include "Networking/SchemaJson.h"

using namespace Qt::StringLiterals;

QJsonObject VoiceDictationPolishInput::toJson() const
{
    // These three keys are written even when their strings are empty; the optional members go
    // through putOptional below.
    QJsonObject object{
        {u"hostBundleID"_s, hostApplicationID},
        {u"tone"_s, tone},
        {u"userVoiceProfile"_s, userVoiceProfile},
    };
    SchemaJson::putOptional(object, u"recipientName"_s, recipientName);
    SchemaJson::putOptional(object, u"recentChatHistory"_s, recentChatHistory);
    SchemaJson::putOptional(object, u"requestedLanguageHint"_s, requestedLanguageHint);
    SchemaJson::putOptional(object, u"stripTrailingPhrases"_s, stripTrailingPhrases);
    SchemaJson::putOptional(object, u"stripLeadingInvocations"_s, stripLeadingInvocations);
    SchemaJson::putOptional(object, u"polishStyleSource"_s, polishStyleSource);
    SchemaJson::putOptional(object, u"customPrompt"_s, customPrompt);
    SchemaJson::putOptional(object, u"sampleMessages"_s, sampleMessages);
    SchemaJson::putOptional(object, u"dictionary"_s, dictionary);
    SchemaJson::putOptional(object, u"snippetExpansions"_s, snippetExpansions);
    return object;
}

QJsonObject VoiceDictationInput::toJson() const
{
    // The audio's object is the base, so keys such as "audioBase64" sit at the top level while
    // "polish" and "commandIntent" each hang under a key of their own.
    QJsonObject object = audio.toJson();
    SchemaJson::putOptional(object, u"polish"_s, polish);
    SchemaJson::putOptional(object, u"commandIntent"_s, commandIntent);
    return object;
}

VoiceDictationResult VoiceDictationResult::fromJson(const QJsonValue &value)
{
    const QJsonObject object = BackendJson::requireObject(value, u"the dictation result"_s);
    VoiceDictationResult result;
    // No presence check here, unlike the optional parts: a missing key gives an undefined value,
    // which goes to the transcription's own requireObject.
    result.transcription = VoiceTranscribeResult::fromJson(object.value(u"transcription"_s));
    result.messageText = BackendJson::requireString(object, u"messageText"_s);
    if (!BackendJson::isAbsent(object, u"polish"_s))
        result.polish = MessageGenerationResult::fromJson(object.value(u"polish"_s));
    if (!BackendJson::isAbsent(object, u"polishError"_s)) {
        result.polishError = APIError::fromJson(object.value(u"polishError"_s));
        // A key that is present but yields no error is refused. Otherwise the result would look as
        // if no polish error had been reported.
        if (!result.polishError)
            throw JsonDecodeError(u"Expected an error body for key \"polishError\"."_s);
    }
    result.clientFallbackError = BackendJson::optionalString(object, u"clientFallbackError"_s);
    if (!BackendJson::isAbsent(object, u"commandIntent"_s))
        result.commandIntent = VoiceCommandIntentResult::fromJson(object.value(u"commandIntent"_s));
    return result;
}
