// The wire form of one product analytics event: the property map with the standard properties,
// and the form body "data=" followed by the percent-encoded base64 of the event's JSON.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace AnalyticsPayload
{
inline constexpr char library[] = "nolvar-linux-qt";
inline constexpr char operatingSystem[] = "Linux";

struct Standard {
    QString token;
    QString distinctId;
    qint64 firedAtMs = 0;
    QString insertId;
};

// The caller's scalar properties, then the standard ones, which replace caller values of the
// same key.
[[nodiscard]] QVariantMap properties(const QVariantMap &callerProperties, const Standard &standard);
// {"event", "properties"} as compact JSON; none when it cannot be written as a JSON object.
[[nodiscard]] std::optional<QByteArray> eventJson(const QString &event, const QVariantMap &properties);
// Only letters, digits and "-._~" stay literal, so base64's "+", "/" and "=" are encoded.
[[nodiscard]] QByteArray formBody(const QByteArray &json);
}
