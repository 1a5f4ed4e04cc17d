#include "Models/GenerationRecord.h"

using namespace Qt::StringLiterals;

const RecordSchema &GenerationRecord::schema()
{
    static const RecordSchema schema{
        u"GenerationRecord"_s,
        {
            {u"id"_s, FieldType::Uuid, {}},
            {u"createdAt"_s, FieldType::DateTime, {}},
            {u"inputItemID"_s, FieldType::OptionalUuid, {}},
            {u"outputItemID"_s, FieldType::OptionalUuid, {}},
            {u"schemaId"_s, FieldType::Text, QString()},
            {u"formatRaw"_s, FieldType::Text, QString()},
            {u"modelUsed"_s, FieldType::Text, QString()},
            {u"promptTokens"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
            {u"cachedPromptTokens"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
            {u"completionTokens"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
            {u"estimatedCostMicroCents"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
            {u"paramsData"_s, FieldType::OptionalBytes, {}},
        },
        {},
        [] { return std::make_shared<GenerationRecord>(); },
    };
    return schema;
}

GenerationRecord::GenerationRecord()
    : Record(schema())
{
}

GenerationRecord::GenerationRecord(const QUuid &id, const QDateTime &createdAt, const std::optional<QUuid> &inputItemID, const std::optional<QUuid> &outputItemID, const QString &schemaId, const QString &formatRaw, const QString &modelUsed, qint64 promptTokens, qint64 cachedPromptTokens, qint64 completionTokens, qint64 estimatedCostMicroCents, const std::optional<QByteArray> &paramsData)
    : GenerationRecord()
{
    setId(id);
    setCreatedAt(createdAt);
    setInputItemID(inputItemID);
    setOutputItemID(outputItemID);
    setSchemaId(schemaId);
    setFormatRaw(formatRaw);
    setModelUsed(modelUsed);
    setPromptTokens(promptTokens);
    setCachedPromptTokens(cachedPromptTokens);
    setCompletionTokens(completionTokens);
    setEstimatedCostMicroCents(estimatedCostMicroCents);
    setParamsData(paramsData);
}
