/*
 * Turns a user's command into its stored JSON and back, and supplies texts for display. toJson and
 * fromJson must agree on member names and on the unit of the dates, because reading requires each
 * member that writing puts there. Key steps convert themselves, and a value that cannot be decoded
 * leaves fromJson as an exception.
 */
#include "VoiceCommands/UserVoiceCommand.h"

#include "Core/JsonFields.h"
#include "VoiceCommands/VoiceKeyParser.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTimeZone>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// The reference date of the stored seconds.
const QDateTime &referenceDate()
{
    // Fixed to UTC so that the stored numbers do not depend on the machine's time zone.
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return date;
}

double secondsSinceReference(const QDateTime &date)
{
    // Keeps milliseconds as a fraction: 1500 ms is stored as 1.5. Earlier dates become negative.
    return double(referenceDate().msecsTo(date)) / 1000.0;
}

QDateTime dateOf(double seconds)
{
    // Rounds because the product can fall just short of a whole number: 1.005 * 1000.0 gives
    // 1004.9999999999999, which truncation would turn into 1004 ms instead of 1005.
    return referenceDate().addMSecs(qint64(std::llround(seconds * 1000.0)));
}
}

QString UserVoiceCommand::sequenceLabel() const
{
    return VoiceKeyParser::display(keySequence);
}

QJsonObject UserVoiceCommand::toJson() const
{
    QJsonArray steps;
    for (const VoiceKeyStep &step : keySequence)
        steps.append(step.toJson());
    return QJsonObject{
        {u"id"_s, id.toString(QUuid::WithoutBraces).toUpper()},
        {u"title"_s, title},
        {u"phrases"_s, QJsonArray::fromStringList(phrases)},
        {u"keySequence"_s, steps},
        {u"isEnabled"_s, isEnabled},
        {u"createdAt"_s, secondsSinceReference(createdAt)},
        {u"updatedAt"_s, secondsSinceReference(updatedAt)},
    };
}

UserVoiceCommand UserVoiceCommand::fromJson(const QJsonValue &value)
{
    const QJsonObject object = JsonFields::requireObject(value, u"a voice command"_s);
    UserVoiceCommand command;
    command.id = QUuid::fromString(JsonFields::requireString(object, u"id"_s));
    // fromString reports unreadable text as a null UUID rather than an error, so it has to be
    // checked here.
    if (command.id.isNull())
        throw JsonDecodeError(u"The voice command's id is not a UUID."_s);
    command.title = JsonFields::requireString(object, u"title"_s);
    command.phrases = JsonFields::requireStringList(object, u"phrases"_s);
    command.keySequence = JsonFields::requireList<VoiceKeyStep>(object, u"keySequence"_s, &VoiceKeyStep::fromJson);
    command.isEnabled = JsonFields::requireBool(object, u"isEnabled"_s);
    command.createdAt = dateOf(JsonFields::requireNumber(object, u"createdAt"_s));
    command.updatedAt = dateOf(JsonFields::requireNumber(object, u"updatedAt"_s));
    return command;
}

QString errorDescription(VoiceCommandValidationError error)
{
    switch (error) {
    case VoiceCommandValidationError::emptyTitle:
        return QCoreApplication::translate("VoiceCommandStore", "Add a command name.");
    // Shares the return after the switch. "VoiceCommandStore" is the translation context; if it
    // differs from the catalogue's, the English text is shown.
    case VoiceCommandValidationError::emptyPhrase:
        break;
    }
    return QCoreApplication::translate("VoiceCommandStore", "Add at least one trigger phrase.");
}
