/*
 * Writes the command-intent request, with or without a transcript, and reads the backend's choice.
 */
#include "Networking/VoiceCommandIntentSchema.h"

#include "Networking/BackendJson.h"
#include "Networking/SchemaJson.h"

using namespace Qt::StringLiterals;

QJsonObject VoiceDictationCommandIntentInput::toJson() const
{
    QJsonObject object{
        {u"activationSource"_s, activationSource},
        {u"invocationNames"_s, SchemaJson::array(invocationNames)},
        {u"installedApps"_s, SchemaJson::array(installedApps)},
        {u"shortcuts"_s, SchemaJson::array(shortcuts)},
        {u"candidates"_s, SchemaJson::array(candidates)},
    };
    SchemaJson::putOptional(object, u"postTriggerHint"_s, postTriggerHint);
    return object;
}

QJsonObject VoiceCommandIntentInput::toJson() const
{
    // The transcript joins the command's own keys at the top level and is not nested. insert()
    // replaces an existing key, so the command part must not gain a "transcript" of its own.
    QJsonObject object = command.toJson();
    object.insert(u"transcript"_s, transcript);
    return object;
}

VoiceCommandIntentResult VoiceCommandIntentResult::fromJson(const QJsonValue &value)
{
    const QJsonObject object = BackendJson::requireObject(value, u"the command intent"_s);
    // The id is not matched against the candidates that were sent, since only the answer is at
    // hand here.
    return {BackendJson::optionalString(object, u"commandID"_s), BackendJson::optionalString(object, u"argument"_s),
            BackendJson::requireDouble(object, u"confidence"_s), BackendJson::optionalString(object, u"reason"_s)};
}
