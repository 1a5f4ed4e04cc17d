/*
 * Packs a pending delivery into a variant map on the sending side and checks such a map field by
 * field on the receiving side. read() stops at the first field that fails and returns nothing, so
 * an Accepted value has passed every check. The identifiers come first, then the endpoint, and the
 * URL last, because its own fingerprint is compared with the one already read. userInfo() may
 * leave out ackEndpoint, but read() refuses a map without it.
 */
#include "App/Relay/RelayedCallbackMessage.h"

#include "App/Relay/DuplicateCallbackAckEndpointPolicy.h"
#include "Auth/WebAuthCoordinator.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace
{
// A process identifier must arrive as a number that fits 32 bits; text is refused.
std::optional<qint32> processID(const QVariant &value)
{
    // The type is checked before converting, because toLongLong() would also turn a string such as
    // "42" into a number.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        break;
    default:
        return std::nullopt;
    }
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    // An unsigned 64-bit value can wrap when read as signed: 18446744073709551615 becomes -1,
    // which passes the range test above. The unsigned reading catches it.
    if (value.metaType().id() == QMetaType::ULongLong && value.toULongLong() > quint64(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(number);
}

// A missing key and a value of another type both give nothing, while an empty string is returned
// as it is; callers that need content test for that themselves.
std::optional<QString> text(const QVariantMap &userInfo, const QString &key)
{
    const auto found = userInfo.constFind(key);
    if (found == userInfo.cend() || found->metaType().id() != QMetaType::QString)
        return std::nullopt;
    return found->toString();
}
}

QVariantMap RelayedCallbackMessage::userInfo(const PendingDuplicateCallbackDelivery &delivery, qint32 sourcePID, qint32 targetPID,
                                             const std::optional<QString> &ackEndpoint)
{
    QVariantMap info{
        {u"url"_s, delivery.url.toString(QUrl::FullyEncoded)},
        {u"deliveryID"_s, delivery.deliveryID.toString(QUuid::WithoutBraces).toUpper()},
        {u"codeFingerprint"_s, delivery.codeFingerprint},
        {u"sourcePID"_s, sourcePID},
        {u"targetPID"_s, targetPID},
    };
    if (ackEndpoint)
        info.insert(u"ackEndpoint"_s, *ackEndpoint);
    return info;
}

std::optional<RelayedCallbackMessage::Accepted> RelayedCallbackMessage::read(const QVariantMap &userInfo, qint32 ownPID,
                                                                             qint32 senderPID, const QString &directory)
{
    const auto target = processID(userInfo.value(u"targetPID"_s));
    if (!target || *target != ownPID)
        return std::nullopt;
    // The bus names the sender; a message claiming another copy as its source is forged.
    const auto source = processID(userInfo.value(u"sourcePID"_s));
    // A process does not accept its own message, even when the bus confirms it as the sender.
    if (!source || *source == ownPID || *source != senderPID)
        return std::nullopt;
    const auto deliveryText = text(userInfo, u"deliveryID"_s);
    const QUuid deliveryID = deliveryText ? QUuid::fromString(*deliveryText) : QUuid();
    if (deliveryID.isNull())
        return std::nullopt;
    const auto fingerprint = text(userInfo, u"codeFingerprint"_s);
    if (!fingerprint || fingerprint->isEmpty())
        return std::nullopt;
    const auto endpoint = text(userInfo, u"ackEndpoint"_s);
    if (!endpoint || !DuplicateCallbackAckEndpointPolicy::isValid(*endpoint, directory))
        return std::nullopt;
    const auto urlText = text(userInfo, u"url"_s);
    // Missing text becomes an empty QUrl, which is not valid, so one test covers both absent and
    // malformed URLs.
    const QUrl url = urlText ? QUrl(*urlText, QUrl::StrictMode) : QUrl();
    if (!url.isValid())
        return std::nullopt;
    const auto identity = WebAuthCoordinator::callbackIdentity(url);
    // The fingerprint is derived again from the URL, so a message cannot pair one callback with
    // the fingerprint of another.
    if (!identity || identity->codeFingerprint != *fingerprint)
        return std::nullopt;
    return Accepted{{deliveryID, *fingerprint}, url, *identity, *source, *endpoint};
}
