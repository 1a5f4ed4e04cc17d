// A filter over stored fields that the store runs as SQL and a context checks in memory against
// unsaved records; built only from field indices and bound values, never from SQL text.
#pragma once

#include <QList>
#include <QVariant>

#include <memory>

class Record;
struct RecordSchema;

class Predicate
{
public:
    enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, IsNull, IsNotNull };

    // Matches every record.
    Predicate() = default;

    static Predicate compare(int field, Op op, const QVariant &value = {});
    static Predicate equal(int field, const QVariant &value) { return compare(field, Op::Equal, value); }
    // True when the field's value is one of `values` (an empty list matches nothing).
    static Predicate oneOf(int field, const QVariantList &values);

    [[nodiscard]] Predicate operator&&(const Predicate &other) const;
    [[nodiscard]] Predicate operator||(const Predicate &other) const;

    // False when a field index is outside the schema.
    [[nodiscard]] bool isValidFor(const RecordSchema &schema) const;
    // The WHERE clause (without the keyword) with `?` placeholders, appending the bound values.
    [[nodiscard]] QString sql(const RecordSchema &schema, QVariantList &bindings) const;
    [[nodiscard]] bool matches(const Record &record) const;

    struct Node;

private:
    explicit Predicate(std::shared_ptr<const Node> node) : m_node(std::move(node)) { }

    std::shared_ptr<const Node> m_node;
};

struct SortDescriptor {
    int field = 0;
    bool ascending = true;
};

struct FetchDescriptor {
    Predicate predicate;
    QList<SortDescriptor> sortBy;
    // Absent or negative: no limit.
    int limit = -1;
};
