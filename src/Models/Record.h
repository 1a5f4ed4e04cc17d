// One stored record: its field values, the values last saved, and the context it lives in.
#pragma once

#include "Models/RecordSchema.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QUuid>
#include <QVariantList>

#include <memory>
#include <optional>

class ModelContext;

class Record : public std::enable_shared_from_this<Record>
{
public:
    enum class State {
        Detached,  // belongs to no context (new, deleted and saved, or its context is gone)
        Inserted,  // inserted into a context, not saved yet
        Persisted, // fetched or saved
        Deleted,   // deletion pending until the context saves
    };

    virtual ~Record();
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;

    [[nodiscard]] const RecordSchema &recordSchema() const { return *m_schema; }
    [[nodiscard]] QUuid id() const { return m_values.at(0).toUuid(); }
    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] ModelContext *context() const { return m_context; }
    // True when a field differs from what was last saved (or the record was never saved).
    [[nodiscard]] bool hasChanges() const;

    // Untyped access by field index, for the store and for generic views.
    [[nodiscard]] const QVariant &value(int field) const { return m_values.at(field); }
    void setValue(int field, const QVariant &value);

protected:
    explicit Record(const RecordSchema &schema);

    [[nodiscard]] QString text(int field) const { return m_values.at(field).toString(); }
    [[nodiscard]] qint64 integer(int field) const { return m_values.at(field).toLongLong(); }
    [[nodiscard]] double real(int field) const { return m_values.at(field).toDouble(); }
    [[nodiscard]] bool boolean(int field) const { return m_values.at(field).toBool(); }
    [[nodiscard]] QDateTime dateTime(int field) const { return m_values.at(field).toDateTime(); }
    [[nodiscard]] std::optional<QDateTime> optionalDateTime(int field) const;
    [[nodiscard]] std::optional<QUuid> optionalUuid(int field) const;
    [[nodiscard]] QStringList textList(int field) const { return m_values.at(field).toStringList(); }
    [[nodiscard]] std::optional<QByteArray> optionalBytes(int field) const;

    // Only while the record is being made, before it joins a context.
    void setId(const QUuid &id) { m_values[0] = QVariant::fromValue(id); }
    void setOptionalDateTime(int field, const std::optional<QDateTime> &value);
    void setOptionalUuid(int field, const std::optional<QUuid> &value);
    void setOptionalBytes(int field, const std::optional<QByteArray> &value);

private:
    friend class ModelContext;

    // Normalises a value to the in-memory form of the field's type (UTC dates, qint64, ...).
    [[nodiscard]] QVariant normalised(int field, const QVariant &value) const;
    void markSaved();
    void restoreSaved();

    const RecordSchema *m_schema;
    QVariantList m_values;
    // Values as last loaded or saved; empty while the record was never saved.
    QVariantList m_saved;
    State m_state = State::Detached;
    ModelContext *m_context = nullptr;
};
