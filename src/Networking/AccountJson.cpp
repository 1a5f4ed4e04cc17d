#include "Networking/AccountJson.h"

#include "Networking/BackendJson.h"

QByteArray AccountJson::encode(const QJsonObject &object)
{
    // In compact JSON a "/" can only stand inside a string, and no UTF-8 sequence carries its
    // byte, so escaping every one of them is exact.
    QByteArray body = BackendJson::encode(object);
    body.replace("/", "\\/");
    return body;
}
