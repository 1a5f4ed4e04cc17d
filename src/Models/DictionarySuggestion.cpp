#include "Models/DictionarySuggestion.h"

#include "Models/RelativeDateText.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

const RecordSchema &DictionarySuggestion::schema()
{
    static const RecordSchema schema{
        u"DictionarySuggestion"_s,
        {
            {u"id"_s, FieldType::Uuid, {}},
            {u"candidate"_s, FieldType::Text, QString()},
            {u"replacement"_s, FieldType::Text, QString()},
            {u"kindRaw"_s, FieldType::Text, u"replacement"_s},
            {u"occurrencesJSON"_s, FieldType::Text, u"[]"_s},
            {u"createdAt"_s, FieldType::DateTime, {}},
            {u"statusRaw"_s, FieldType::Text, u"pending"_s},
            {u"dismissedAt"_s, FieldType::OptionalDateTime, {}},
        },
        {},
        [] { return std::make_shared<DictionarySuggestion>(); },
    };
    return schema;
}

DictionarySuggestion::DictionarySuggestion()
    : Record(schema())
{
}

DictionarySuggestion::DictionarySuggestion(const QUuid &id, const QString &candidate, const QString &replacement,
                                           Kind kind, const QList<QDateTime> &occurrences, const QDateTime &createdAt,
                                           Status status, const std::optional<QDateTime> &dismissedAt)
    : DictionarySuggestion()
{
    setId(id);
    setCandidate(candidate);
    setReplacement(replacement);
    setKindRaw(rawValue(kind));
    setOccurrencesJSON(encodeDates(occurrences));
    setCreatedAt(createdAt);
    setStatus(status);
    setDismissedAt(dismissedAt);
}

QString DictionarySuggestion::rawValue(Status status)
{
    switch (status) {
    case Status::pending:
        return u"pending"_s;
    case Status::accepted:
        return u"accepted"_s;
    case Status::dismissed:
        return u"dismissed"_s;
    }
    return u"pending"_s;
}

QString DictionarySuggestion::rawValue(Kind)
{
    return u"replacement"_s;
}

DictionarySuggestion::Status DictionarySuggestion::status() const
{
    const QString raw = statusRaw();
    for (auto candidate : {Status::accepted, Status::dismissed}) {
        if (raw == rawValue(candidate))
            return candidate;
    }
    return Status::pending;
}

QString DictionarySuggestion::encodeDates(const QList<QDateTime> &dates)
{
    QJsonArray array;
    for (const auto &date : dates) {
        if (!date.isValid())
            return u"[]"_s;
        array.append(date.toUTC().toString(Qt::ISODate));
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QList<QDateTime> DictionarySuggestion::decodeDates(const QString &json)
{
    // Internet date-times only: whole seconds and a zone; one bad element spoils the list.
    static const QRegularExpression internetDateTime(
        u"^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(Z|[+-]\\d{2}:\\d{2})$"_s);
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isArray())
        return {};
    QList<QDateTime> dates;
    for (const auto &element : document.array()) {
        const QString text = element.toString();
        if (!element.isString() || !internetDateTime.match(text).hasMatch())
            return {};
        const QDateTime date = QDateTime::fromString(text, Qt::ISODate);
        if (!date.isValid())
            return {};
        dates.append(date.toUTC());
    }
    return dates;
}

QString DictionarySuggestion::humanFrequency(const QDateTime &now) const
{
    const QList<QDateTime> dates = occurrences();
    if (dates.isEmpty())
        return {};
    const QDateTime latest = *std::max_element(dates.cbegin(), dates.cend());
    return tr("%1 times, last %2").arg(dates.size()).arg(RelativeDateText::phrase(latest, now));
}
