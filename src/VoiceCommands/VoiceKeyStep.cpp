#include "VoiceCommands/VoiceKeyStep.h"

#include "Core/JsonFields.h"

#include <QHashFunctions>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{
// A JSON number that is a whole number within [0, max]; the stored flags may use all 64 bits, more
// than a double holds exactly, so the integer reading is taken when the number is one.
quint64 requireUnsigned(const QJsonObject &object, const QString &key, quint64 max)
{
    const QJsonValue value = JsonFields::require(object, key);
    if (!value.isDouble())
        throw JsonDecodeError(u"Expected a number for key \"%1\"."_s.arg(key));
    const double number = value.toDouble();
    if (number < 0 || std::floor(number) != number || number > double(max))
        throw JsonDecodeError(u"The number for key \"%1\" does not fit."_s.arg(key));
    const qint64 exact = value.toInteger(-1);
    if (exact >= 0)
        return quint64(exact);
    return number >= 18446744073709551615.0 ? max : quint64(number);
}
}

QJsonObject VoiceKeyStep::toJson() const
{
    return QJsonObject{
        {u"id"_s, id.toString(QUuid::WithoutBraces).toUpper()},
        {u"keyCode"_s, int(keyCode)},
        {u"modifierFlagsRaw"_s, qint64(modifierFlagsRaw)},
        {u"label"_s, label},
        {u"delayAfterMs"_s, delayAfterMs},
    };
}

VoiceKeyStep VoiceKeyStep::fromJson(const QJsonValue &value)
{
    const QJsonObject object = JsonFields::requireObject(value, u"a key step"_s);
    VoiceKeyStep step;
    step.id = QUuid::fromString(JsonFields::requireString(object, u"id"_s));
    if (step.id.isNull())
        throw JsonDecodeError(u"The key step's id is not a UUID."_s);
    step.keyCode = quint16(requireUnsigned(object, u"keyCode"_s, std::numeric_limits<quint16>::max()));
    step.modifierFlagsRaw = requireUnsigned(object, u"modifierFlagsRaw"_s, std::numeric_limits<quint64>::max());
    step.label = JsonFields::requireString(object, u"label"_s);
    step.delayAfterMs = JsonFields::requireInt64(object, u"delayAfterMs"_s);
    return step;
}

size_t qHash(const VoiceKeyStep &step, size_t seed)
{
    return qHashMulti(seed, step.id, step.keyCode, step.modifierFlagsRaw, step.label, step.delayAfterMs);
}
