#include "Models/FieldCodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>
#include <QUuid>

using namespace Qt::StringLiterals;

QDateTime distantPast()
{
    static const QDateTime past(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    return past;
}

namespace
{
QStringList listFromJson(const QString &text)
{
    QStringList list;
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return list;
    for (const auto &element : document.array()) {
        if (element.isString())
            list.append(element.toString());
    }
    return list;
}

QString listToJson(const QStringList &list)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact));
}

QString sqlText(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'\'', u"''"_s);
    return u"'"_s + escaped + u"'"_s;
}
}

namespace FieldCodec
{
QVariant normalised(FieldType type, const QVariant &value)
{
    switch (type) {
    case FieldType::Uuid:
        return QVariant::fromValue(value.toUuid());
    case FieldType::OptionalUuid:
        if (!value.isValid() || value.isNull() || value.toUuid().isNull())
            return {};
        return QVariant::fromValue(value.toUuid());
    case FieldType::Text:
        return value.toString();
    case FieldType::Integer:
        return QVariant::fromValue<qint64>(value.toLongLong());
    case FieldType::Real:
        return value.toDouble();
    case FieldType::Boolean:
        return value.toBool();
    case FieldType::DateTime:
        return value.toDateTime().toUTC();
    case FieldType::OptionalDateTime:
        if (!value.isValid() || value.isNull() || !value.toDateTime().isValid())
            return {};
        return value.toDateTime().toUTC();
    case FieldType::TextList:
        return value.toStringList();
    case FieldType::OptionalBytes:
        if (!value.isValid() || value.isNull())
            return {};
        return value.toByteArray();
    }
    return value;
}

QVariant toStored(FieldType type, const QVariant &value)
{
    const QVariant v = normalised(type, value);
    switch (type) {
    case FieldType::Uuid:
    case FieldType::OptionalUuid:
        return v.isValid() ? QVariant(v.toUuid().toString(QUuid::WithoutBraces)) : QVariant();
    case FieldType::DateTime:
    case FieldType::OptionalDateTime:
        return v.isValid() ? QVariant::fromValue<qint64>(v.toDateTime().toMSecsSinceEpoch()) : QVariant();
    case FieldType::Boolean:
        return QVariant::fromValue<qint64>(v.toBool() ? 1 : 0);
    case FieldType::TextList:
        return listToJson(v.toStringList());
    case FieldType::Text:
        // A null QString binds as SQL NULL; the column holds the empty text instead.
        return v.toString().isNull() ? QVariant(u""_s) : v;
    default:
        return v;
    }
}

QVariant fromStored(const FieldSpec &field, const QVariant &stored)
{
    if (!stored.isValid() || stored.isNull())
        return field.isOptional() ? QVariant() : defaultValue(field);
    switch (field.type) {
    case FieldType::Uuid:
    case FieldType::OptionalUuid:
        return normalised(field.type, QUuid::fromString(stored.toString()));
    case FieldType::DateTime:
    case FieldType::OptionalDateTime:
        return QDateTime::fromMSecsSinceEpoch(stored.toLongLong(), Qt::UTC);
    case FieldType::TextList:
        return listFromJson(stored.toString());
    default:
        return normalised(field.type, stored);
    }
}

QString columnDeclaration(const FieldSpec &field)
{
    switch (field.type) {
    case FieldType::Uuid:
        return u"TEXT NOT NULL"_s;
    case FieldType::OptionalUuid:
        return u"TEXT"_s;
    case FieldType::OptionalDateTime:
        return u"INTEGER"_s;
    case FieldType::OptionalBytes:
        return u"BLOB"_s;
    case FieldType::Text:
        return u"TEXT NOT NULL DEFAULT "_s + sqlText(field.defaultValue.toString());
    case FieldType::TextList:
        return u"TEXT NOT NULL DEFAULT "_s + sqlText(toStored(field.type, field.defaultValue).toString());
    case FieldType::Integer:
    case FieldType::Boolean:
    case FieldType::DateTime:
        return u"INTEGER NOT NULL DEFAULT "_s
            + QString::number(toStored(field.type, defaultValue(field)).toLongLong());
    case FieldType::Real:
        return u"REAL NOT NULL DEFAULT "_s + QString::number(field.defaultValue.toDouble(), 'g', 17);
    }
    return u"TEXT"_s;
}

int compare(FieldType type, const QVariant &left, const QVariant &right, bool *comparable)
{
    const QVariant a = normalised(type, left);
    const QVariant b = normalised(type, right);
    const bool bothPresent = a.isValid() && b.isValid();
    if (comparable)
        *comparable = bothPresent;
    if (!bothPresent)
        return int(a.isValid()) - int(b.isValid());
    switch (type) {
    case FieldType::Uuid:
    case FieldType::OptionalUuid:
        return QString::compare(a.toUuid().toString(QUuid::WithoutBraces), b.toUuid().toString(QUuid::WithoutBraces));
    case FieldType::Text:
        return QString::compare(a.toString(), b.toString());
    case FieldType::Integer:
    case FieldType::Boolean:
    case FieldType::DateTime:
    case FieldType::OptionalDateTime: {
        const qint64 x = toStored(type, a).toLongLong();
        const qint64 y = toStored(type, b).toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::Real: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::TextList:
        return QString::compare(toStored(type, a).toString(), toStored(type, b).toString());
    case FieldType::OptionalBytes:
        return a.toByteArray().compare(b.toByteArray());
    }
    return 0;
}

QVariant defaultValue(const FieldSpec &field)
{
    if (field.type == FieldType::Uuid)
        return QVariant::fromValue(QUuid::createUuid());
    if (field.isOptional())
        return {};
    if (field.type == FieldType::DateTime && !field.defaultValue.isValid())
        return distantPast();
    return normalised(field.type, field.defaultValue);
}

QString quoted(const QString &identifier)
{
    return u"\""_s + QString(identifier).replace(u'"', u"\"\""_s) + u"\""_s;
}
}
