// The envelope of every AI request: {"input", "schemaId", "variant"}, stable-encoded.
#pragma once

#include "Networking/BackendJson.h"

#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

#include <optional>

// Names a variant of a schema for the backend; the system's own calls pass none.
struct APIVariant {
    QString id;

    [[nodiscard]] QJsonObject toJson() const { return {{QStringLiteral("id"), id}}; }
    friend bool operator==(const APIVariant &, const APIVariant &) = default;
};

namespace RequestInput
{
// "variant" is left out when absent, so the usual body has exactly "input" and "schemaId".
[[nodiscard]] inline QJsonObject toJson(const QString &schemaId, const std::optional<APIVariant> &variant,
                                        const QJsonObject &input)
{
    QJsonObject envelope{{QStringLiteral("input"), input}, {QStringLiteral("schemaId"), schemaId}};
    if (variant)
        envelope.insert(QStringLiteral("variant"), variant->toJson());
    return envelope;
}

// The encoded envelope with `input`'s member `key` set to `asciiValue`, which is written into the
// bytes as it stands instead of passing through the JSON writer: a recording's Base64 is large,
// and needs no escaping. The same bytes as encoding the whole value; a value that would need
// escaping is encoded the ordinary way.
[[nodiscard]] QByteArray encodeSpliced(const QString &schemaId, const std::optional<APIVariant> &variant,
                                       QJsonObject input, const QString &key, QByteArrayView asciiValue);

template<typename Input>
[[nodiscard]] QByteArray encode(const QString &schemaId, const std::optional<APIVariant> &variant, const Input &input)
{
    return BackendJson::encode(toJson(schemaId, variant, input.toJson()));
}
}
