/*
 * Walks the protocol-buffer bytes of a model from the outside in and collects its float tensors in
 * one map. readOnnxConstants finds the graph, and ConstantReader goes through its nodes and
 * initializers, coming back to readGraph for each graph held in a node's attribute. Each nested
 * message gets a ProtobufMessage of its own over a view of the caller's bytes, so those must stay
 * in place until the read returns; the map holds copies. Failure travels up as false with the
 * first reason kept in error, and the caller then gets that reason instead of a partial map.
 */
#include "Platform/Onnx/OnnxConstants.h"

#include <QtEndian>

#include <bit>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{
// Field numbers of the ONNX protocol-buffer messages read here.
namespace ModelField
{
constexpr int graph = 7;
}
namespace GraphField
{
constexpr int node = 1, initializer = 5;
}
namespace NodeField
{
constexpr int output = 2, opType = 4, attribute = 5;
}
namespace AttributeField
{
constexpr int name = 1, tensor = 5, graph = 6, graphs = 11;
}
namespace TensorField
{
constexpr int dims = 1, dataType = 2, floatData = 4, name = 8, rawData = 9, dataLocation = 14;
}
constexpr uint64_t floatType = 1;
// Branches nest a few levels deep in real models; a file that nests deeper is not one.
constexpr int deepestGraph = 32;

// A base-128 number at `at`, which moves past it; none if it runs past `end`.
std::optional<uint64_t> readVarint(const char *&at, const char *end)
{
    uint64_t value = 0;
    // Each byte gives seven bits, lowest group first, and its top bit says that more follow: 0x96
    // 0x01 is 22 + (1 << 7) = 150. The shift stops at 63, so a number still unfinished after ten
    // bytes is refused too.
    for (int shift = 0; shift < 64 && at != end; shift += 7) {
        const auto byte = uint8_t(*at++);
        value |= uint64_t(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return value;
    }
    return std::nullopt;
}

constexpr uint64_t maxFieldNumber = (uint64_t(1) << 29) - 1;

// Types 3 and 4, the group markers of the format, have no entry, and next() refuses a message that
// uses them, as it does 6 and 7.
enum class WireType { varint = 0, fixed64 = 1, bytes = 2, fixed32 = 5 };

// One protocol-buffer message, read field by field; any read past its end makes it fail for good.
class ProtobufMessage
{
public:
    explicit ProtobufMessage(QByteArrayView bytes)
        : m_at(bytes.data())
        , m_end(bytes.data() + bytes.size())
    {
    }

    // Moves to the next field; false at the end of the message or once it failed.
    bool next()
    {
        if (m_failed || m_at == m_end)
            return false;
        // The key packs the field number above three bits of wire type: 0x3A is 58, so field 58 >>
        // 3 = 7 with type 58 & 7 = 2, a run of bytes.
        const std::optional<uint64_t> key = varint();
        if (!key)
            return false;
        // Field numbers run from 1 to 2^29 - 1; a larger one would pass for a small one once narrowed.
        if (*key >> 3 == 0 || *key >> 3 > maxFieldNumber)
            return fail();
        m_field = int(*key >> 3);
        const uint64_t wire = *key & 7;
        if (wire != 0 && wire != 1 && wire != 2 && wire != 5)
            return fail();
        m_wire = WireType(wire);
        switch (m_wire) {
        case WireType::varint:
            // The 0 only stands in on failure: varint() has then set m_failed, and the return
            // below reports false.
            m_number = varint().value_or(0);
            break;
        case WireType::fixed64:
            m_payload = take(8);
            break;
        case WireType::fixed32:
            m_payload = take(4);
            break;
        case WireType::bytes:
            if (const std::optional<uint64_t> length = varint())
                m_payload = take(*length);
            break;
        }
        return !m_failed;
    }

    [[nodiscard]] int field() const { return m_field; }
    [[nodiscard]] WireType wire() const { return m_wire; }
    [[nodiscard]] uint64_t number() const { return m_number; }
    // Points into the message's own bytes. A field of length zero gives an empty view that is not
    // null, which lets callers tell it from a field that never came.
    [[nodiscard]] QByteArrayView payload() const { return m_payload; }
    [[nodiscard]] bool failed() const { return m_failed; }

private:
    std::optional<uint64_t> varint()
    {
        std::optional<uint64_t> value = readVarint(m_at, m_end);
        if (!value)
            fail();
        return value;
    }
    QByteArrayView take(uint64_t length)
    {
        // Compared with what is left before the pointer moves, so a huge length cannot carry m_at
        // past m_end or overflow the narrowing to qsizetype.
        if (length > uint64_t(m_end - m_at)) {
            fail();
            return {};
        }
        const QByteArrayView taken(m_at, qsizetype(length));
        m_at += length;
        return taken;
    }
    bool fail()
    {
        m_failed = true;
        return false;
    }

    const char *m_at;
    const char *m_end;
    int m_field = 0;
    WireType m_wire = WireType::varint;
    uint64_t m_number = 0;
    QByteArrayView m_payload;
    bool m_failed = false;
};

// Gives the same value on a host of either byte order and needs no alignment: bytes 00 00 80 3F
// make 0x3F800000, which is 1.0.
float littleEndianFloat(const char *bytes)
{
    return std::bit_cast<float>(qFromLittleEndian<quint32>(bytes));
}

class ConstantReader
{
public:
    std::map<std::string, OnnxConstant> constants;
    QString error;

    bool readGraph(QByteArrayView bytes, int depth)
    {
        // The main graph is depth 0, so 32 levels below it are read and the 33rd is refused, which
        // bounds the recursion through readNode.
        if (depth > deepestGraph)
            return failWith(u"graphs nest too deep"_s);
        ProtobufMessage graph(bytes);
        while (graph.next()) {
            if (graph.wire() != WireType::bytes)
                continue;
            if (graph.field() == GraphField::node && !readNode(graph.payload(), depth))
                return false;
            if (graph.field() == GraphField::initializer && !readTensor(graph.payload(), {}))
                return false;
        }
        // next() gives false both at the end and on damage; failed() tells the two apart.
        return !graph.failed() || failWith(u"a graph is cut short"_s);
    }

private:
    bool failWith(const QString &why)
    {
        if (error.isEmpty())
            error = why;
        return false;
    }

    bool readNode(QByteArrayView bytes, int depth)
    {
        ProtobufMessage node(bytes);
        std::string output;
        QByteArrayView opType;
        // Attributes wait until the whole node is read, because fields may come in any order and a
        // tensor needs the operator type and output name first.
        std::vector<QByteArrayView> attributes;
        while (node.next()) {
            if (node.wire() != WireType::bytes)
                continue;
            if (node.field() == NodeField::output && output.empty())
                output = node.payload().toByteArray().toStdString();
            else if (node.field() == NodeField::opType)
                opType = node.payload();
            else if (node.field() == NodeField::attribute)
                attributes.push_back(node.payload());
        }
        if (node.failed())
            return failWith(u"a node is cut short"_s);
        for (QByteArrayView bytes : attributes) {
            ProtobufMessage attribute(bytes);
            QByteArrayView name;
            QByteArrayView tensor;
            while (attribute.next()) {
                if (attribute.wire() != WireType::bytes)
                    continue;
                // Nested graphs are read at once, whatever the operator, while the tensor is held
                // back until the attribute's name is known.
                if (attribute.field() == AttributeField::name)
                    name = attribute.payload();
                else if (attribute.field() == AttributeField::tensor)
                    tensor = attribute.payload();
                else if ((attribute.field() == AttributeField::graph || attribute.field() == AttributeField::graphs)
                         && !readGraph(attribute.payload(), depth + 1))
                    return false;
            }
            if (attribute.failed())
                return failWith(u"an attribute is cut short"_s);
            if (opType == "Constant" && name == "value" && !tensor.isNull() && !readTensor(tensor, output))
                return false;
        }
        return true;
    }

    // A constant node's tensor is named by the node's output, an initializer by itself.
    bool readTensor(QByteArrayView bytes, const std::string &definedAs)
    {
        ProtobufMessage tensor(bytes);
        OnnxConstant constant;
        std::string name = definedAs;
        uint64_t dataType = 0;
        QByteArrayView raw;
        while (tensor.next()) {
            // Read in another wire type, these would give whatever number came before them.
            const bool numberField = tensor.field() == TensorField::dataType
                || tensor.field() == TensorField::dataLocation;
            if (numberField && tensor.wire() != WireType::varint)
                return failWith(u"a tensor's type or data location is not a number"_s);
            switch (tensor.field()) {
            case TensorField::dims:
                // Dimensions come one per field or packed into one run of bytes, and both forms
                // append in order. Packed bytes 82 02 01 give 258 and then 1.
                if (tensor.wire() == WireType::varint) {
                    constant.dims.push_back(int64_t(tensor.number()));
                } else if (tensor.wire() == WireType::bytes) {
                    const char *at = tensor.payload().data();
                    const char *end = at + tensor.payload().size();
                    while (at != end) {
                        const std::optional<uint64_t> dim = readVarint(at, end);
                        if (!dim)
                            return failWith(u"a tensor's shape is cut short"_s);
                        constant.dims.push_back(int64_t(*dim));
                    }
                }
                break;
            case TensorField::dataType:
                dataType = tensor.number();
                break;
            case TensorField::floatData:
                if (tensor.wire() == WireType::fixed32) {
                    constant.values.push_back(littleEndianFloat(tensor.payload().data()));
                } else if (tensor.wire() == WireType::bytes) {
                    if (tensor.payload().size() % 4 != 0)
                        return failWith(u"a tensor's data is cut short"_s);
                    for (qsizetype at = 0; at < tensor.payload().size(); at += 4)
                        constant.values.push_back(littleEndianFloat(tensor.payload().data() + at));
                }
                break;
            case TensorField::name:
                if (definedAs.empty() && tensor.wire() == WireType::bytes)
                    name = tensor.payload().toByteArray().toStdString();
                break;
            case TensorField::rawData:
                raw = tensor.payload();
                break;
            case TensorField::dataLocation:
                if (tensor.number() != 0)
                    return failWith(u"the model keeps tensor data outside its file"_s);
                break;
            default:
                break;
            }
        }
        if (tensor.failed())
            return failWith(u"a tensor is cut short"_s);
        // Skipping counts as success, so a tensor of another type does not spoil the rest of the
        // file. A missing type keeps the 0 set above and is skipped as well.
        if (dataType != floatType || name.empty())
            return true;
        // Raw bytes take precedence: the resize and the loop replace whatever floatData gave.
        if (!raw.isNull()) {
            if (raw.size() % 4 != 0)
                return failWith(u"tensor %1's data is cut short"_s.arg(QString::fromStdString(name)));
            constant.values.resize(size_t(raw.size() / 4));
            for (size_t i = 0; i < constant.values.size(); ++i)
                constant.values[i] = littleEndianFloat(raw.data() + 4 * i);
        }
        // Starting from 1 makes a scalar, which has no dimensions, need one value; a shape of 2 by
        // 3 needs 6, and a zero dimension none.
        uint64_t count = 1;
        for (int64_t dim : constant.dims) {
            // Dividing first catches a product that would wrap around 64 bits and might then match
            // the count by chance. Stored dimensions of 2^63 and up turn negative as int64_t and
            // are refused here as well.
            if (dim < 0 || (dim > 0 && count > UINT64_MAX / uint64_t(dim)))
                return failWith(u"tensor %1 has a shape no data fits"_s.arg(QString::fromStdString(name)));
            count *= uint64_t(dim);
        }
        if (count != constant.values.size())
            return failWith(u"tensor %1 holds %2 values for a shape of %3"_s.arg(QString::fromStdString(name))
                                .arg(constant.values.size())
                                .arg(count));
        // The main graph and its branches share this map, so when a name comes twice the tensor
        // read later wins.
        constants.insert_or_assign(std::move(name), std::move(constant));
        return true;
    }
};
}

Outcome<std::map<std::string, OnnxConstant>, QString> readOnnxConstants(QByteArrayView model)
{
    ProtobufMessage file(model);
    QByteArrayView graph;
    // Reads on after the graph is found, so that damage further along is noticed; a repeated graph
    // field replaces the earlier one.
    while (file.next()) {
        if (file.field() == ModelField::graph && file.wire() == WireType::bytes)
            graph = file.payload();
    }
    if (file.failed())
        return u"the file is cut short or is not a model"_s;
    if (graph.isNull())
        return u"the file holds no graph"_s;
    ConstantReader reader;
    if (!reader.readGraph(graph, 0))
        return reader.error;
    return std::move(reader.constants);
}
