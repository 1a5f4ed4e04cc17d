#include "Networking/RequestInput.h"

#include <QUuid>

#include <algorithm>

namespace
{
// Characters the JSON writer leaves as they are ("/" included), and none that ends a string.
bool needsNoEscaping(QByteArrayView value)
{
    return std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}
}

QByteArray RequestInput::encodeSpliced(const QString &schemaId, const std::optional<APIVariant> &variant,
                                       QJsonObject input, const QString &key, QByteArrayView asciiValue)
{
    if (!needsNoEscaping(asciiValue)) {
        input.insert(key, QString::fromLatin1(asciiValue));
        return BackendJson::encode(toJson(schemaId, variant, input));
    }
    // A marker no other member can hold: fresh for every body.
    const QString marker = QUuid::createUuid().toString(QUuid::WithoutBraces);
    input.insert(key, marker);
    const QByteArray framed = BackendJson::encode(toJson(schemaId, variant, input));
    const QByteArray quotedMarker = '"' + marker.toLatin1() + '"';
    const qsizetype at = framed.indexOf(quotedMarker);
    Q_ASSERT(at >= 0);

    QByteArray body;
    body.reserve(framed.size() - quotedMarker.size() + asciiValue.size() + 2);
    body.append(QByteArrayView(framed).first(at));
    body.append('"');
    body.append(asciiValue);
    body.append('"');
    body.append(QByteArrayView(framed).sliced(at + quotedMarker.size()));
    return body;
}
