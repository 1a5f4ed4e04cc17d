/*
 * Writes one recording as a request object and reads its transcript back; the combined dictation
 * schema uses both directions too.
 */
#include "Networking/VoiceTranscribeSchema.h"

#include "Networking/BackendJson.h"
#include "Networking/SchemaJson.h"

using namespace Qt::StringLiterals;

QJsonObject VoiceTranscribeInput::toJson() const
{
    // These four keys are written whatever they hold, so a sample rate or duration the caller
    // leaves unset goes out as 0.
    QJsonObject object{
        {u"audioBase64"_s, audioBase64},
        {u"mimeType"_s, mimeType},
        {u"sampleRate"_s, sampleRate},
        {u"durationMs"_s, durationMs},
    };
    SchemaJson::putOptional(object, u"language"_s, language);
    SchemaJson::putOptional(object, u"languageCandidates"_s, languageCandidates);
    return object;
}

VoiceTranscribeResult VoiceTranscribeResult::fromJson(const QJsonValue &value)
{
    const QJsonObject object = BackendJson::requireObject(value, u"the transcription"_s);
    // Positional, in the member order text, language, durationMs.
    return {BackendJson::requireString(object, u"text"_s), BackendJson::optionalString(object, u"language"_s),
            BackendJson::optionalInteger(object, u"durationMs"_s)};
}
