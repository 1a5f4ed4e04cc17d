/*
 * Holds a record's current values beside a copy of those last marked as saved. Setters change only
 * the current values and report to the context, hasChanges() compares the two lists, and
 * markSaved() and restoreSaved() copy one over the other. Both lists follow the field order of the
 * schema, which the record points to but does not own.
 */
#include "Models/Record.h"

#include "Models/FieldCodec.h"
#include "Models/ModelContext.h"

Record::Record(const RecordSchema &schema)
    : m_schema(&schema)
{
    m_values.reserve(schema.fields.size());
    for (const auto &field : schema.fields)
        m_values.append(FieldCodec::defaultValue(field));
}

Record::~Record() = default;

bool Record::hasChanges() const
{
    // An empty saved list means markSaved() has not run yet, so there is nothing to compare with.
    if (m_state == State::Inserted || m_saved.isEmpty())
        return true;
    for (int i = 0; i < m_values.size(); ++i) {
        bool comparable = false;
        const FieldType type = m_schema->fields.at(i).type;
        if (FieldCodec::compare(type, m_values.at(i), m_saved.at(i), &comparable) != 0)
            return true;
        // Covers pairs that cannot be compared: going from absent to present, or back, is a
        // change, while absent on both sides is not.
        if (!comparable && m_values.at(i).isValid() != m_saved.at(i).isValid())
            return true;
    }
    return false;
}

void Record::setValue(int field, const QVariant &value)
{
    Q_ASSERT(field > 0 && field < m_values.size()); // the id never changes
    // The assertion vanishes in release builds; there, this check makes a bad index or the id a
    // call without effect.
    if (field <= 0 || field >= m_values.size())
        return;
    m_values[field] = normalised(field, value);
    // Called after the value is stored, so the context sees the new one. It is also called when
    // the new value equals the old.
    if (m_context)
        m_context->recordDidChange(this, field);
}

QVariant Record::normalised(int field, const QVariant &value) const
{
    return FieldCodec::normalised(m_schema->fields.at(field).type, value);
}

std::optional<QDateTime> Record::optionalDateTime(int field) const
{
    const QVariant &v = m_values.at(field);
    return v.isValid() ? std::optional<QDateTime>(v.toDateTime()) : std::nullopt;
}

std::optional<QUuid> Record::optionalUuid(int field) const
{
    const QVariant &v = m_values.at(field);
    return v.isValid() ? std::optional<QUuid>(v.toUuid()) : std::nullopt;
}

std::optional<QByteArray> Record::optionalBytes(int field) const
{
    const QVariant &v = m_values.at(field);
    return v.isValid() ? std::optional<QByteArray>(v.toByteArray()) : std::nullopt;
}

void Record::setOptionalDateTime(int field, const std::optional<QDateTime> &value)
{
    setValue(field, value ? QVariant(*value) : QVariant());
}

void Record::setOptionalUuid(int field, const std::optional<QUuid> &value)
{
    setValue(field, value ? QVariant::fromValue(*value) : QVariant());
}

void Record::setOptionalBytes(int field, const std::optional<QByteArray> &value)
{
    setValue(field, value ? QVariant(*value) : QVariant());
}

void Record::markSaved()
{
    // The state is left alone, so hasChanges() stays true for as long as it is Inserted.
    m_saved = m_values;
}

void Record::restoreSaved()
{
    // With nothing saved, the values stay; copying the empty list would leave no entry for any
    // field index. The context is not told of the restored values.
    if (!m_saved.isEmpty())
        m_values = m_saved;
}
