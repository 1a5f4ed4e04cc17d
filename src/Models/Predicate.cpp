/*
 * Builds filters as trees of nodes and evaluates them in two ways: as an SQL condition with
 * placeholders, and directly against a record in memory. The factory functions make the leaves,
 * and the && and || operators join existing trees under a new node. A predicate without a node
 * matches everything, and each public function handles that case before it walks the tree. The SQL
 * and the in-memory walk must agree on every operator, so a change to one needs the same change in
 * the other.
 */
#include "Models/Predicate.h"

#include "Models/FieldCodec.h"
#include "Models/Record.h"

using namespace Qt::StringLiterals;

// The kind decides which members count: Compare uses field, op and value; OneOf uses field and
// values; And and Or use only left and right. Predicates hold nodes as const, which lets several
// of them share one subtree.
struct Predicate::Node {
    enum class Kind { Compare, OneOf, And, Or };
    Kind kind = Kind::Compare;
    int field = 0;
    Op op = Op::Equal;
    QVariant value;
    QVariantList values;
    std::shared_ptr<const Node> left;
    std::shared_ptr<const Node> right;
};

namespace
{
using Node = Predicate::Node;

bool validNode(const Node &node, const RecordSchema &schema)
{
    // Both children exist here, because && and || create a joining node only when each side has
    // one.
    if (node.kind == Node::Kind::And || node.kind == Node::Kind::Or)
        return validNode(*node.left, schema) && validNode(*node.right, schema);
    return node.field >= 0 && node.field < schema.fields.size();
}

QString nodeSql(const Node &node, const RecordSchema &schema, QVariantList &bindings)
{
    if (node.kind == Node::Kind::And || node.kind == Node::Kind::Or) {
        const QString joiner = node.kind == Node::Kind::And ? u" AND "_s : u" OR "_s;
        // The parentheses keep the grouping of the tree. Without them, (a OR b) AND c would be
        // read as a OR (b AND c), as AND binds tighter in SQL.
        return u"("_s + nodeSql(*node.left, schema, bindings) + joiner + nodeSql(*node.right, schema, bindings)
            + u")"_s;
    }
    const FieldSpec &field = schema.fields.at(node.field);
    const QString column = FieldCodec::quoted(field.name);
    if (node.kind == Node::Kind::OneOf) {
        // An empty list becomes a constant false condition with nothing bound; nodeMatches()
        // agrees, as its loop finds no candidate.
        if (node.values.isEmpty())
            return u"0"_s;
        QStringList marks;
        for (const auto &value : node.values) {
            // One value is bound for each placeholder: three values give "IN (?, ?, ?)" and three
            // bindings.
            bindings.append(FieldCodec::toStored(field.type, value));
            marks.append(u"?"_s);
        }
        return column + u" IN ("_s + marks.join(u", "_s) + u")"_s;
    }
    // Null tests return before the binding step, because their SQL has no placeholder to take a
    // value.
    switch (node.op) {
    case Predicate::Op::IsNull:
        return column + u" IS NULL"_s;
    case Predicate::Op::IsNotNull:
        return column + u" IS NOT NULL"_s;
    default:
        break;
    }
    QString sqlOperator;
    switch (node.op) {
    case Predicate::Op::Equal: sqlOperator = u"="_s; break;
    case Predicate::Op::NotEqual: sqlOperator = u"<>"_s; break;
    case Predicate::Op::Less: sqlOperator = u"<"_s; break;
    case Predicate::Op::LessOrEqual: sqlOperator = u"<="_s; break;
    case Predicate::Op::Greater: sqlOperator = u">"_s; break;
    // Only GreaterOrEqual gets here, since the null tests have already returned.
    default: sqlOperator = u">="_s; break;
    }
    bindings.append(FieldCodec::toStored(field.type, node.value));
    return column + u' ' + sqlOperator + u" ?"_s;
}

bool nodeMatches(const Node &node, const Record &record)
{
    if (node.kind == Node::Kind::And)
        return nodeMatches(*node.left, record) && nodeMatches(*node.right, record);
    if (node.kind == Node::Kind::Or)
        return nodeMatches(*node.left, record) || nodeMatches(*node.right, record);
    const FieldType type = record.recordSchema().fields.at(node.field).type;
    const QVariant &value = record.value(node.field);
    if (node.kind == Node::Kind::OneOf) {
        for (const auto &candidate : node.values) {
            bool comparable = false;
            // An order of 0 counts as a match only when the two values could be compared, so the
            // flag starts at false for each candidate.
            if (FieldCodec::compare(type, value, candidate, &comparable) == 0 && comparable)
                return true;
        }
        return false;
    }
    if (node.op == Predicate::Op::IsNull)
        return !value.isValid();
    if (node.op == Predicate::Op::IsNotNull)
        return value.isValid();
    // As in SQL, a comparison with an absent value is never true.
    bool comparable = false;
    const int order = FieldCodec::compare(type, value, node.value, &comparable);
    // This comes before the switch so that NotEqual fails too when the field is absent, just as
    // "<>" does on NULL.
    if (!comparable)
        return false;
    switch (node.op) {
    case Predicate::Op::Equal:
        return order == 0;
    case Predicate::Op::NotEqual:
        return order != 0;
    case Predicate::Op::Less:
        return order < 0;
    case Predicate::Op::LessOrEqual:
        return order <= 0;
    case Predicate::Op::Greater:
        return order > 0;
    case Predicate::Op::GreaterOrEqual:
        return order >= 0;
    default:
        return false;
    }
}
}

// The field index is not checked here, as no schema is known yet; isValidFor() does that. For
// IsNull and IsNotNull the value is ignored.
Predicate Predicate::compare(int field, Op op, const QVariant &value)
{
    auto node = std::make_shared<Node>();
    node->field = field;
    node->op = op;
    node->value = value;
    return Predicate(std::move(node));
}

Predicate Predicate::oneOf(int field, const QVariantList &values)
{
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::OneOf;
    node->field = field;
    node->values = values;
    return Predicate(std::move(node));
}

Predicate Predicate::operator&&(const Predicate &other) const
{
    // A side that matches everything adds no condition, so the other side is returned as it is.
    if (!m_node)
        return other;
    if (!other.m_node)
        return *this;
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::And;
    node->left = m_node;
    node->right = other.m_node;
    return Predicate(std::move(node));
}

Predicate Predicate::operator||(const Predicate &other) const
{
    // If either side matches everything, so does the whole. A oneOf() with an empty list is not
    // such a side: it has a node and matches nothing.
    if (!m_node || !other.m_node)
        return Predicate();
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::Or;
    node->left = m_node;
    node->right = other.m_node;
    return Predicate(std::move(node));
}

// Needs to hold before sql() or matches() is called, because both look fields up by index without
// checking the range.
bool Predicate::isValidFor(const RecordSchema &schema) const
{
    return !m_node || validNode(*m_node, schema);
}

QString Predicate::sql(const RecordSchema &schema, QVariantList &bindings) const
{
    // The constant true condition keeps a WHERE clause complete when there is no filter.
    return m_node ? nodeSql(*m_node, schema, bindings) : u"1"_s;
}

bool Predicate::matches(const Record &record) const
{
    return !m_node || nodeMatches(*m_node, record);
}
