/*
 * Converts the sign-in records to compact JSON and back, and decides whether a record still counts
 * and whether two callbacks are the same. Reading is all or nothing: the helpers check each key's
 * type, and one failure drops the whole record rather than leaving it half filled. Parsing does
 * not look at expiry, so a parsed record still has to pass isUsable with the current time.
 * Optional values are left out when writing and read back as absent, which keeps a round trip
 * faithful.
 */
#include "Auth/WebAuthRecords.h"

#include "Auth/WebAuthPkce.h"
#include "Core/ReferenceDate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<QJsonObject> parseObject(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Valid JSON that is not an object, such as an array, is refused as well.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Required keys: the right JSON type or nothing at all.
bool requireString(const QJsonObject &object, const QString &key, QString &out)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

bool requireDate(const QJsonObject &object, QDateTime &out)
{
    const QJsonValue value = object.value("expiresAt"_L1);
    if (!value.isDouble())
        return false;
    // The number is on ReferenceDate's scale, which the toJson methods write through secondsOf.
    // Both directions must keep using the same scale, or stored expiries shift.
    out = ReferenceDate::fromSeconds(value.toDouble());
    return true;
}

// Optional keys: missing and null are both absent; any other type spoils the record.
bool optionalString(const QJsonObject &object, const QString &key, std::optional<QString> &out)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        out.reset();
        return true;
    }
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

// Absent or null gives none; anything but a whole number in range fails the record.
bool optionalProcessID(const QJsonObject &object, const QString &key, std::optional<qint32> &out)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // JSON numbers arrive as doubles, so wholeness and range are checked before the cast, which
    // would be undefined for a value out of range. 4120 passes; 4120.5 and 2147483648 fail the
    // record.
    if (number != std::floor(number) || number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        return false;
    out = qint32(number);
    return true;
}

// Absent or null gives an empty list; anything but an array of strings fails the record.
bool optionalStringList(const QJsonObject &object, const QString &key, QStringList &out)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue &entry : value.toArray()) {
        if (!entry.isString())
            return false;
        // Entries are added as they are checked, so a bad one later leaves the list partly filled.
        // That does no harm because the caller then discards the record.
        out.append(entry.toString());
    }
    return true;
}

bool usableFingerprint(const QString &fingerprint, const QDateTime &expiresAt, const QDateTime &now)
{
    // The expiry instant itself already counts as expired.
    return !fingerprint.isEmpty() && expiresAt > now;
}

// An absent id is compatible with any other. This is not an equality: "a" fits absent and absent
// fits "b", yet "a" does not fit "b", so it cannot serve for grouping or as a lookup key.
bool compatibleHandoffs(const std::optional<QString> &a, const std::optional<QString> &b)
{
    return !a || !b || *a == *b;
}
}

bool WebAuthPendingState::isUsable(const QDateTime &now) const
{
    // Text that is not a UUID parses to a null id. The secrets get the check their own generator
    // satisfies, so one cut short in storage makes the hand-off unusable before it is sent
    // anywhere.
    return !QUuid::fromString(handoffId).isNull() && WebAuthPkce::isBase64Url(codeVerifier)
        && WebAuthPkce::isBase64Url(deviceSecret) && expiresAt > now;
}

QString WebAuthPendingState::toJson() const
{
    QJsonObject object{{u"handoffId"_s, handoffId},
                       {u"codeVerifier"_s, codeVerifier},
                       {u"deviceSecret"_s, deviceSecret},
                       {u"expiresAt"_s, ReferenceDate::secondsOf(expiresAt)}};
    if (ownerProcessID)
        object.insert(u"ownerProcessID"_s, *ownerProcessID);
    // An empty list is not written; a missing key reads back as an empty list, so the record
    // compares equal after a round trip.
    if (!spentCodeFingerprints.isEmpty())
        object.insert(u"refusedCodeFingerprints"_s, QJsonArray::fromStringList(spentCodeFingerprints));
    return compact(object);
}

std::optional<WebAuthPendingState> WebAuthPendingState::fromJson(const QString &text)
{
    const auto object = parseObject(text);
    if (!object)
        return std::nullopt;
    WebAuthPendingState state;
    // The order of these checks does not affect the result, as state is returned only once every
    // one has passed.
    if (!requireString(*object, u"handoffId"_s, state.handoffId) || !requireString(*object, u"codeVerifier"_s, state.codeVerifier)
        || !requireString(*object, u"deviceSecret"_s, state.deviceSecret) || !requireDate(*object, state.expiresAt))
        return std::nullopt;
    if (!optionalProcessID(*object, u"ownerProcessID"_s, state.ownerProcessID)
        || !optionalStringList(*object, u"refusedCodeFingerprints"_s, state.spentCodeFingerprints))
        return std::nullopt;
    return state;
}

bool WebAuthCallbackIdentity::matches(const WebAuthCallbackIdentity &other) const
{
    // Looser than operator==: the same fingerprint with hand-off "a" on one side and none on the
    // other matches here but is not equal there.
    return codeFingerprint == other.codeFingerprint && compatibleHandoffs(handoffID, other.handoffID);
}

bool WebAuthCallbackDeliveryState::isUsable(const QDateTime &now) const
{
    return usableFingerprint(codeFingerprint, expiresAt, now);
}

bool WebAuthCallbackDeliveryState::matches(const QUuid &id, const WebAuthCallbackIdentity &identity) const
{
    // Compares the delivery, the code and the hand-off, but not the claimant, phase or expiry. A
    // match alone does not show which process holds the claim or that it is still current.
    return deliveryID == id && codeFingerprint == identity.codeFingerprint && compatibleHandoffs(handoffId, identity.handoffID);
}

QString WebAuthCallbackDeliveryState::toJson() const
{
    // Written in upper case without braces, 36 characters. fromJson insists on that length but
    // takes either case.
    QJsonObject object{{u"deliveryID"_s, deliveryID.toString(QUuid::WithoutBraces).toUpper()},
                       {u"codeFingerprint"_s, codeFingerprint},
                       {u"expiresAt"_s, ReferenceDate::secondsOf(expiresAt)},
                       {u"phase"_s, phase == WebAuthCallbackDeliveryPhase::Completed ? u"completed"_s : u"exchanging"_s}};
    if (handoffId)
        object.insert(u"handoffId"_s, *handoffId);
    if (claimedByProcessID)
        object.insert(u"claimedByProcessID"_s, *claimedByProcessID);
    return compact(object);
}

std::optional<WebAuthCallbackDeliveryState> WebAuthCallbackDeliveryState::fromJson(const QString &text)
{
    const auto object = parseObject(text);
    if (!object)
        return std::nullopt;
    WebAuthCallbackDeliveryState state;
    QString id;
    QString phase;
    if (!requireString(*object, u"deliveryID"_s, id) || !requireString(*object, u"codeFingerprint"_s, state.codeFingerprint)
        || !requireDate(*object, state.expiresAt) || !requireString(*object, u"phase"_s, phase)
        || !optionalString(*object, u"handoffId"_s, state.handoffId)
        || !optionalProcessID(*object, u"claimedByProcessID"_s, state.claimedByProcessID))
        return std::nullopt;
    state.deliveryID = QUuid::fromString(id);
    // QUuid also parses the form with braces, which is 38 characters long; the length test keeps
    // to the form toJson writes.
    if (state.deliveryID.isNull() || id.size() != 36)
        return std::nullopt;
    // An unknown phase fails the record instead of falling back to the field's default, which
    // would make it look like an exchange still running.
    if (phase == "exchanging"_L1)
        state.phase = WebAuthCallbackDeliveryPhase::Exchanging;
    else if (phase == "completed"_L1)
        state.phase = WebAuthCallbackDeliveryPhase::Completed;
    else
        return std::nullopt;
    return state;
}

bool WebAuthCompletedCallbackState::isUsable(const QDateTime &now) const
{
    return usableFingerprint(codeFingerprint, expiresAt, now);
}

QString WebAuthCompletedCallbackState::toJson() const
{
    // Only the fingerprint is stored, never the code, so the record can recognise a repeated
    // callback but cannot be used to exchange it.
    QJsonObject object{{u"codeFingerprint"_s, codeFingerprint}, {u"expiresAt"_s, ReferenceDate::secondsOf(expiresAt)}};
    if (handoffId)
        object.insert(u"handoffId"_s, *handoffId);
    return compact(object);
}

std::optional<WebAuthCompletedCallbackState> WebAuthCompletedCallbackState::fromJson(const QString &text)
{
    const auto object = parseObject(text);
    if (!object)
        return std::nullopt;
    WebAuthCompletedCallbackState state;
    // A missing or null hand-off id is accepted and stays absent; the identity built from such a
    // record then matches on the fingerprint alone.
    if (!requireString(*object, u"codeFingerprint"_s, state.codeFingerprint) || !requireDate(*object, state.expiresAt)
        || !optionalString(*object, u"handoffId"_s, state.handoffId))
        return std::nullopt;
    return state;
}
