// The JSON form of every account request body: sorted keys, compact, "/" written as "\/".
#pragma once

#include <QByteArray>
#include <QJsonObject>

namespace AccountJson
{
// The account endpoints have always received slashes escaped; the backend client's own bodies
// leave them bare.
[[nodiscard]] QByteArray encode(const QJsonObject &object);
}
