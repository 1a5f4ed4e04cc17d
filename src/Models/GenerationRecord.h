// The accounting row of one AI generation: items, model, tokens and cost.
#pragma once

#include "Models/Record.h"

class GenerationRecord final : public Record
{
public:
    enum Field { Id, CreatedAt, InputItemID, OutputItemID, SchemaId, FormatRaw, ModelUsed, PromptTokens, CachedPromptTokens, CompletionTokens, EstimatedCostMicroCents, ParamsData };

    static const RecordSchema &schema();

    // Every field at its declared default.
    GenerationRecord();
    GenerationRecord(const QUuid &id, const QDateTime &createdAt, const std::optional<QUuid> &inputItemID, const std::optional<QUuid> &outputItemID, const QString &schemaId, const QString &formatRaw, const QString &modelUsed, qint64 promptTokens, qint64 cachedPromptTokens, qint64 completionTokens, qint64 estimatedCostMicroCents, const std::optional<QByteArray> &paramsData);

    [[nodiscard]] QDateTime createdAt() const { return dateTime(CreatedAt); }
    void setCreatedAt(const QDateTime &value) { setValue(CreatedAt, value); }
    [[nodiscard]] std::optional<QUuid> inputItemID() const { return optionalUuid(InputItemID); }
    void setInputItemID(const std::optional<QUuid> &value) { setOptionalUuid(InputItemID, value); }
    [[nodiscard]] std::optional<QUuid> outputItemID() const { return optionalUuid(OutputItemID); }
    void setOutputItemID(const std::optional<QUuid> &value) { setOptionalUuid(OutputItemID, value); }
    [[nodiscard]] QString schemaId() const { return text(SchemaId); }
    void setSchemaId(const QString &value) { setValue(SchemaId, value); }
    [[nodiscard]] QString formatRaw() const { return text(FormatRaw); }
    void setFormatRaw(const QString &value) { setValue(FormatRaw, value); }
    [[nodiscard]] QString modelUsed() const { return text(ModelUsed); }
    void setModelUsed(const QString &value) { setValue(ModelUsed, value); }
    [[nodiscard]] qint64 promptTokens() const { return integer(PromptTokens); }
    void setPromptTokens(qint64 value) { setValue(PromptTokens, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] qint64 cachedPromptTokens() const { return integer(CachedPromptTokens); }
    void setCachedPromptTokens(qint64 value) { setValue(CachedPromptTokens, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] qint64 completionTokens() const { return integer(CompletionTokens); }
    void setCompletionTokens(qint64 value) { setValue(CompletionTokens, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] qint64 estimatedCostMicroCents() const { return integer(EstimatedCostMicroCents); }
    void setEstimatedCostMicroCents(qint64 value) { setValue(EstimatedCostMicroCents, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] std::optional<QByteArray> paramsData() const { return optionalBytes(ParamsData); }
    void setParamsData(const std::optional<QByteArray> &value) { setOptionalBytes(ParamsData, value); }
};
