/*
 * Turns one line of the server's answer into a typed event, or into nothing when the line does not
 * fit. The checks run from the outside in: prefix, JSON object, type, then the fields of that
 * type. No state is kept between lines.
 */
#include "Autocomplete/Network/AutocompleteEvent.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

AutocompleteEvent AutocompleteEvent::alternativeToken(int index, const QString &token)
{
    return {Kind::alternativeToken, index, token};
}

AutocompleteEvent AutocompleteEvent::failure(const QString &message)
{
    return {Kind::error, 0, message};
}

AutocompleteEvent AutocompleteEvent::finished()
{
    return {Kind::done, 0, {}};
}

std::optional<AutocompleteEvent> AutocompleteEvent::parseLine(const QString &line)
{
    static const QString prefix = u"data: "_s;
    if (!line.startsWith(prefix))
        return std::nullopt;
    const QString rest = line.mid(prefix.size());
    if (rest.isEmpty())
        return std::nullopt;
    // Malformed JSON yields a null document, which is no object, so a broken line is skipped.
    const QJsonDocument document = QJsonDocument::fromJson(rest.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue type = object.value(u"type"_s);
    if (!type.isString())
        return std::nullopt;

    if (type.toString() == u"alt"_s) {
        const QJsonValue index = object.value(u"index"_s);
        const QJsonValue token = object.value(u"token"_s);
        if (!index.isDouble() || !token.isString())
            return std::nullopt;
        // JSON numbers arrive as doubles: 1.0 passes as 1, while 1.5 and 3000000000 are refused.
        // The range is checked before the cast because converting an out-of-range double to int is
        // undefined.
        const double number = index.toDouble();
        if (std::trunc(number) != number || number < std::numeric_limits<int>::min()
            || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return alternativeToken(int(number), token.toString());
    }
    if (type.toString() == u"done"_s)
        return finished();
    if (type.toString() == u"error"_s) {
        // An error without a text message still becomes an event, as it has to end the stream; an
        // "alt" lacking a field is merely dropped.
        const QJsonValue message = object.value(u"message"_s);
        return failure(message.isString() ? message.toString() : u"unknown error"_s);
    }
    return std::nullopt;
}
