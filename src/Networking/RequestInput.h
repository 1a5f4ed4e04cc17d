// The envelope of every AI request: {"input", "schemaId", "variant"}, stable-encoded.
#pragma once

#include "Networking/BackendJson.h"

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

template<typename Input>
[[nodiscard]] QByteArray encode(const QString &schemaId, const std::optional<APIVariant> &variant, const Input &input)
{
    return BackendJson::encode(toJson(schemaId, variant, input.toJson()));
}
}
