/*
 * Turns an account record into the names to show, and into JSON text and back. The name methods
 * treat an empty text like an absent one, while the JSON keeps the two apart. Reading goes from
 * text to object to record, and gives none unless the id is a string and the date parses.
 */
#include "Core/UserAccount.h"

#include <QCoreApplication>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace
{
bool hasText(const std::optional<QString> &value)
{
    return value && !value->isEmpty();
}

// The first non-empty piece of the address split at "@": the local part, or what follows a
// leading "@".
std::optional<QString> emailName(const std::optional<QString> &email)
{
    if (!email)
        return std::nullopt;
    // "a@b" gives "a" and "@b" gives "b"; "@" alone or an empty text leaves no piece, so the
    // caller falls back.
    const QStringList pieces = email->split(u'@', Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return std::nullopt;
    return pieces.first();
}

QString fallbackName()
{
    // The catalogues keep this text under the type's earlier name; the context stays so its
    // translations do.
    return QCoreApplication::translate("AppleUser", "Nolvar user");
}

std::optional<QString> optionalText(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    // A missing key, a null or a value of another type all read as absent, without failing the
    // whole record.
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}
}

QString UserAccount::displayName() const
{
    if (hasText(givenName) && hasText(familyName))
        return *givenName + u' ' + *familyName;
    if (hasText(givenName))
        return *givenName;
    if (hasText(familyName))
        return *familyName;
    return emailName(email).value_or(fallbackName());
}

QString UserAccount::firstName() const
{
    if (hasText(givenName))
        return *givenName;
    return emailName(email).value_or(fallbackName());
}

QJsonObject UserAccount::toJson() const
{
    // Milliseconds are dropped here, so a record whose date has them does not compare equal to
    // itself once read back.
    QJsonObject object{
        {u"id"_s, id},
        {u"createdAt"_s, createdAt.toUTC().toString(Qt::ISODate)},
    };
    if (email)
        object.insert(u"email"_s, *email);
    if (givenName)
        object.insert(u"givenName"_s, *givenName);
    if (familyName)
        object.insert(u"familyName"_s, *familyName);
    return object;
}

std::optional<UserAccount> UserAccount::fromJson(const QJsonObject &object)
{
    const QJsonValue id = object.value(u"id"_s);
    const QJsonValue created = object.value(u"createdAt"_s);
    if (!id.isString() || !created.isString())
        return std::nullopt;
    // A text without an offset is read as local time, then brought to UTC below.
    const QDateTime createdAt = QDateTime::fromString(created.toString(), Qt::ISODate);
    if (!createdAt.isValid())
        return std::nullopt;
    return UserAccount{id.toString(), optionalText(object, u"email"_s), optionalText(object, u"givenName"_s),
                       optionalText(object, u"familyName"_s), createdAt.toUTC()};
}

QString UserAccount::toJsonText() const
{
    return QString::fromUtf8(QJsonDocument(toJson()).toJson(QJsonDocument::Compact));
}

std::optional<UserAccount> UserAccount::fromJsonText(const QString &text)
{
    // Text that does not parse gives a null document, which is no object either.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    return fromJson(document.object());
}
