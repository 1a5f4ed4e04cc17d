// How each field type is written to and read from its SQLite column, and compared in memory.
#pragma once

#include "Models/RecordSchema.h"

#include <QString>
#include <QVariant>

namespace FieldCodec
{
// The in-memory form of a value for a field of `type` (UTC dates, qint64 integers, ...).
[[nodiscard]] QVariant normalised(FieldType type, const QVariant &value);
// The value as bound to a statement.
[[nodiscard]] QVariant toStored(FieldType type, const QVariant &value);
// A column value back to the in-memory form; a missing or unreadable value gives `fallback`.
[[nodiscard]] QVariant fromStored(const FieldSpec &field, const QVariant &stored);
// The column declaration after the name: type, NOT NULL and the declared default.
[[nodiscard]] QString columnDeclaration(const FieldSpec &field);
// <0, 0 or >0; an absent value sorts first. `comparable` is false when either side is absent.
[[nodiscard]] int compare(FieldType type, const QVariant &left, const QVariant &right, bool *comparable = nullptr);
// The field's declared default (a new random UUID for `Uuid`).
[[nodiscard]] QVariant defaultValue(const FieldSpec &field);
// `"name"` quoted as an SQL identifier.
[[nodiscard]] QString quoted(const QString &identifier);
}
