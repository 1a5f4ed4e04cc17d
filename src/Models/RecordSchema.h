// The stored shape of one record type: its table, its fields in declaration order with their
// types and declared defaults, and the keys the store keeps unique.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class Record;

enum class FieldType {
    Uuid,             // QUuid, never absent (the `id` field)
    OptionalUuid,     // QUuid or an invalid QVariant for none
    Text,             // QString
    Integer,          // qint64
    Real,             // double (32-bit floats are widened on the way in)
    Boolean,          // bool
    DateTime,         // QDateTime in UTC
    OptionalDateTime, // QDateTime or an invalid QVariant for none
    TextList,         // QStringList, stored as a JSON array of strings
    OptionalBytes,    // QByteArray or an invalid QVariant for none
};

struct FieldSpec {
    QString name;
    FieldType type = FieldType::Text;
    // The declared default: what a record made empty starts with, and what a column added to an
    // older file holds for its existing rows. Ignored for `Uuid` (always a new random UUID).
    QVariant defaultValue;

    [[nodiscard]] bool isOptional() const
    {
        return type == FieldType::OptionalUuid || type == FieldType::OptionalDateTime
            || type == FieldType::OptionalBytes;
    }
};

struct RecordSchema {
    // The type's name, also its table name ("KeyboardDictation").
    QString typeName;
    // Field 0 is always `id`.
    QList<FieldSpec> fields;
    // Fields whose values the store keeps unique (beyond `id`).
    QList<int> uniqueFields;
    // Makes an empty record of this type, holding the declared defaults.
    std::function<std::shared_ptr<Record>()> make;

    [[nodiscard]] int indexOf(const QString &fieldName) const
    {
        for (int i = 0; i < fields.size(); ++i) {
            if (fields.at(i).name == fieldName)
                return i;
        }
        return -1;
    }
};

// The distant past: the default of every date field (0001-01-01 00:00:00 UTC).
[[nodiscard]] QDateTime distantPast();
