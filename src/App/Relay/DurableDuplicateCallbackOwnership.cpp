/*
 * Turns an ownership record into compact JSON and back, giving nothing for text that does not hold
 * usable values. The expiry passes through ReferenceDate as a number in both directions. Reading
 * does not compare it with the current time, so an expired record is still returned and the caller
 * has to check.
 */
#include "App/Relay/DurableDuplicateCallbackOwnership.h"

#include "Core/ReferenceDate.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

QString DurableDuplicateCallbackOwnership::toJson() const
{
    const QJsonObject object{
        {u"deliveryID"_s, key.deliveryID.toString(QUuid::WithoutBraces).toUpper()},
        {u"codeFingerprint"_s, key.codeFingerprint},
        {u"expiresAt"_s, ReferenceDate::secondsOf(expiresAt)},
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<DurableDuplicateCallbackOwnership> DurableDuplicateCallbackOwnership::fromJson(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue id = object.value("deliveryID"_L1);
    const QJsonValue fingerprint = object.value("codeFingerprint"_L1);
    const QJsonValue expires = object.value("expiresAt"_L1);
    // Far-off or non-finite dates cannot be a record this copy wrote.
    if (!id.isString() || !fingerprint.isString() || !expires.isDouble())
        return std::nullopt;
    const QUuid deliveryID = QUuid::fromString(id.toString());
    // Text that is no UUID parses to a null id. The comparison is negated so that NaN is refused
    // too: NaN < 1e11 is false, just as it is for 1e11 itself.
    if (deliveryID.isNull() || !(std::abs(expires.toDouble()) < 1e11))
        return std::nullopt;
    return DurableDuplicateCallbackOwnership{{deliveryID, fingerprint.toString()},
                                             ReferenceDate::fromSeconds(expires.toDouble())};
}
