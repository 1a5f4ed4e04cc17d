// The reader of the float tensors stored in a model file, on model files built here byte by byte:
// every form a tensor's shape and data may take, where constants hide, and files that are cut
// short, lie about their lengths or shapes, or nest without end.
#include "Platform/Onnx/OnnxConstants.h"

#include <QTest>

#include <bit>
#include <initializer_list>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
// Encodes a number as protobuf does, seven bits a byte with the lowest group first. The top bit
// marks that more bytes follow, so 300 becomes 0xAC 0x02. The body runs once before the test, so
// zero still gives one byte.
QByteArray varint(uint64_t value)
{
    QByteArray bytes;
    do {
        const auto low = char(value & 0x7f);
        value >>= 7;
        bytes += value ? char(low | 0x80) : low;
    } while (value);
    return bytes;
}

// The field number sits above the three bits of the wire type: key(5, 2) is 42, one byte, while
// field 99 needs two. It is 64 bits wide so that a test can write field numbers no valid file has.
QByteArray key(uint64_t field, int wire)
{
    return varint(field << 3 | uint64_t(wire));
}

// The length counts the contents alone, not the key or itself. Nested messages are therefore built
// from the inside out.
QByteArray bytesField(uint64_t field, const QByteArray &bytes)
{
    return key(field, 2) + varint(uint64_t(bytes.size())) + bytes;
}

QByteArray numberField(uint64_t field, uint64_t value)
{
    return key(field, 0) + varint(value);
}

// Shifting the bits out gives the same bytes whatever the host's byte order: 1.0f is 0x3F800000
// and is written 00 00 80 3F.
QByteArray littleEndian(std::initializer_list<float> values)
{
    QByteArray bytes;
    for (float value : values) {
        const auto bits = std::bit_cast<quint32>(value);
        for (int i = 0; i < 4; ++i)
            bytes += char(bits >> (8 * i) & 0xff);
    }
    return bytes;
}

// The unpacked form: a key of wire type 5 before each value, so five bytes per float. The packed
// form puts all values in one bytesField(4, ...).
QByteArray floatFields(std::initializer_list<float> values)
{
    QByteArray bytes;
    for (float value : values)
        bytes += key(4, 5) + littleEndian({value});
    return bytes;
}

// One field per size, the unpacked form of a shape. An empty list writes nothing, as for a scalar,
// and a negative size is given as its 64-bit pattern.
QByteArray dims(std::initializer_list<uint64_t> sizes)
{
    QByteArray bytes;
    for (uint64_t size : sizes)
        bytes += numberField(1, size);
    return bytes;
}

constexpr uint64_t floatType = 1;

// A float tensor named `name` whose shape and data are given as already encoded fields.
QByteArray tensor(const QByteArray &name, const QByteArray &fields)
{
    // An empty name leaves the field out altogether instead of writing one of length zero.
    return numberField(2, floatType) + (name.isEmpty() ? QByteArray() : bytesField(8, name)) + fields;
}

QByteArray initializer(const QByteArray &tensorBytes)
{
    return bytesField(5, tensorBytes);
}

// The tensor lies two levels down: the node's field 5 is an attribute, whose own field 5 holds the
// tensor.
QByteArray constantNode(const QByteArray &output, const QByteArray &tensorBytes)
{
    return bytesField(1,
                      bytesField(2, output) + bytesField(4, "Constant")
                          + bytesField(5, bytesField(1, "value") + bytesField(5, tensorBytes)));
}

// A node holding `graph` as a branch: attribute field 6 holds one graph, field 11 each of a list.
QByteArray branchNode(const QByteArray &graph, uint64_t attributeField = 6)
{
    return bytesField(
        1, bytesField(4, "If") + bytesField(5, bytesField(1, "then_branch") + bytesField(attributeField, graph)));
}

QByteArray model(const QByteArray &graph)
{
    return numberField(1, 8) + bytesField(7, graph);
}

// What the reader gave, one "name[dims]=values" per tensor in the order of their names.
QString described(const std::map<std::string, OnnxConstant> &constants)
{
    // The map is ordered by name, so the expected text does not depend on the order in the file. A
    // scalar shows empty brackets, as in "s[]=42".
    QStringList tensors;
    for (const auto &[name, constant] : constants) {
        QStringList shape;
        for (int64_t size : constant.dims)
            shape << QString::number(size);
        QStringList values;
        for (float value : constant.values)
            values << QString::number(double(value));
        tensors << u"%1[%2]=%3"_s.arg(QString::fromStdString(name), shape.join(u'x'), values.join(u','));
    }
    return tensors.join(u' ');
}
}

// Qt Test runs each test slot once per row of the slot of the same name ending in _data, and
// QFETCH picks that row's columns by name.
class TestOnnxConstants : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEveryFloatTensorAsStored_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("raw data") << model(
            initializer(tensor("w", dims({2, 2}) + bytesField(9, littleEndian({1, 2, 3, 4})))))
                                  << u"w[2x2]=1,2,3,4"_s;
        QTest::newRow("packed float data")
            << model(initializer(tensor("w", dims({3}) + bytesField(4, littleEndian({0.5f, -1, 8})))))
            << u"w[3]=0.5,-1,8"_s;
        QTest::newRow("float data one value per field")
            << model(initializer(tensor("w", dims({1, 3}) + floatFields({0.25f, 2, -3})))) << u"w[1x3]=0.25,2,-3"_s;
        // The whole shape is one length-delimited field holding the varints 3 and 1, not two
        // fields as dims() writes.
        QTest::newRow("packed shape") << model(
            initializer(tensor("w", bytesField(1, varint(3) + varint(1)) + bytesField(9, littleEndian({7, 8, 9})))))
                                      << u"w[3x1]=7,8,9"_s;
        // With no sizes the shape's product is 1, so exactly one value belongs to it.
        QTest::newRow("a scalar") << model(initializer(tensor("s", bytesField(9, littleEndian({42}))))) << u"s[]=42"_s;
        // Four times zero is no values, so a tensor without any data field is complete.
        QTest::newRow("an empty tensor") << model(initializer(tensor("e", dims({4, 0})))) << u"e[4x0]="_s;
        QTest::newRow("a constant is named by its node's output")
            << model(constantNode("out", tensor("inner", dims({1}) + bytesField(9, littleEndian({5})))))
            << u"out[1]=5"_s;
        // The tensor has no name of its own, so "deep" can come only from the node's output.
        const QByteArray inner = constantNode("deep", tensor({}, dims({1}) + bytesField(9, littleEndian({3}))));
        // "deep" lies two branches down through field 6, "listed" one branch down through field
        // 11, as an initializer instead of a node.
        QTest::newRow("constants inside branches, however they are held") << model(
            branchNode(branchNode(inner)) + branchNode(initializer(tensor("listed", dims({1}) + floatFields({6}))), 11))
                                                                          << u"deep[1]=3 listed[1]=6"_s;
        // Read as floats, the 16 bytes would be four values for a shape of two, so the type has to
        // be looked at before the data is judged.
        QTest::newRow("tensors of other types are left out") << model(
            initializer(numberField(2, 7) + bytesField(8, "ints") + dims({2}) + bytesField(9, QByteArray(16, '\1')))
            + initializer(tensor("w", dims({1}) + floatFields({1}))))
                                                             << u"w[1]=1"_s;
        // All 64 bits set take ten bytes, nine of seven bits and a last one of 0x01. The number
        // stands in a field the reader has no use for and must step over.
        QTest::newRow("the largest number a varint holds")
            << model(initializer(numberField(2, floatType) + bytesField(8, "w") + dims({1}) + floatFields({1}))
                     + numberField(99, ~uint64_t(0)))
            << u"w[1]=1"_s;
    }
    void readsEveryFloatTensorAsStored()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        const auto read = readOnnxConstants(file);
        QVERIFY2(read, qPrintable(read ? QString() : read.error()));
        QCOMPARE(described(read.value()), expected);
    }

    void refusesWhatIsNotAWellFormedModel_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QByteArray good = initializer(tensor("w", dims({2}) + bytesField(9, littleEndian({1, 2}))));
        QTest::newRow("no graph") << numberField(1, 8) << u"holds no graph"_s;
        QTest::newRow("the graph's length one byte past the end") << model(good).chopped(1) << u"cut short"_s;
        // good is 19 bytes, two of them key and length, so its tensor has 17. The length written
        // is 18, while the graph's own length is right.
        QTest::newRow("a tensor's length one byte past its graph")
            << model(key(5, 2) + varint(uint64_t(good.size() - 1)) + good.mid(2)) << u"cut short"_s;
        // The eleven bytes all lie within the file and end properly, so only the limit on a
        // varint's length can refuse them.
        QTest::newRow("a varint of eleven bytes")
            << model(good) + key(99, 0) + QByteArray(10, char(0x80)) + QByteArray(1, '\0') << u"cut short"_s;
        QTest::newRow("a varint that never ends")
            << model(good) + key(99, 0) + QByteArray(4, char(0x80)) << u"cut short"_s;
        QTest::newRow("a group, which models never hold") << model(good) + key(99, 3) << u"cut short"_s;
        // Cut to 32 bits this field number would be 7, the graph's, and the empty field would pass
        // for a second graph.
        QTest::newRow("a field number past the largest")
            << model(good) + key((uint64_t(1) << 32) | 7, 2) + varint(0) << u"cut short"_s;
        QTest::newRow("packed float data not a whole number of floats")
            << model(initializer(tensor("w", dims({1}) + bytesField(4, QByteArray(6, '\0'))))) << u"cut short"_s;
        QTest::newRow("raw data not a whole number of floats")
            << model(initializer(tensor("w", dims({1}) + bytesField(9, QByteArray(6, '\0'))))) << u"cut short"_s;
        QTest::newRow("a packed shape cut short")
            << model(initializer(tensor("w", bytesField(1, QByteArray(1, char(0x80)))))) << u"shape is cut short"_s;
        QTest::newRow("fewer values than the shape holds")
            << model(initializer(tensor("w", dims({2, 2}) + bytesField(9, littleEndian({1, 2, 3})))))
            << u"holds 3 values for a shape of 4"_s;
        // The product is 2 to the 64th, which wraps to 0 in 64 bits and would then agree with the
        // missing data.
        QTest::newRow("a shape whose size wraps to none")
            << model(initializer(tensor("w", dims({uint64_t(1) << 32, uint64_t(1) << 32})))) << u"no data fits"_s;
        // All bits set is -1 once the size is read as a signed number.
        QTest::newRow("a negative size") << model(initializer(tensor("w", dims({~uint64_t(0)})))) << u"no data fits"_s;
        QTest::newRow("data kept outside the file")
            << model(initializer(tensor("w", dims({1}) + numberField(14, 1)))) << u"outside its file"_s;
        // Written out without tensor(), which would add a proper data type: here field 2 is
        // length-delimited and empty.
        QTest::newRow("a data type that is not a number")
            << model(initializer(dims({1}) + bytesField(2, {}) + bytesField(8, "w") + bytesField(9, littleEndian({1}))))
            << u"not a number"_s;
        // Each round wraps the last graph in one more branch. The innermost graph is good and
        // every length is right, so depth alone is the flaw.
        QByteArray nested = good;
        for (int depth = 0; depth < 40; ++depth)
            nested = branchNode(nested);
        QTest::newRow("branches nested without end") << model(nested) << u"nest too deep"_s;
    }
    void refusesWhatIsNotAWellFormedModel()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        // In a buffer of exactly its size, so that a read one byte past its end is caught too.
        const std::vector<char> exact(file.begin(), file.end());
        // A QByteArray keeps a terminating zero after its data, which would hide such a read; the
        // vector has none.
        const auto read = readOnnxConstants(QByteArrayView(exact.data(), qsizetype(exact.size())));
        QVERIFY2(!read, qPrintable(read ? described(read.value()) : QString()));
        // The reason is matched as a part of the message, so the wording around it may change
        // without breaking the rows.
        QVERIFY2(read.error().contains(reason), qPrintable(read.error()));
    }
};

QTEST_GUILESS_MAIN(TestOnnxConstants)
#include "tst_onnx_constants.moc"
