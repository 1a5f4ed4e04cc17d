// The event-stream parser fed bytes directly: the same chunks however the bytes are chopped,
// line endings, multi-line data, comments, and what it ignores.
#include "Networking/PolishStreamParser.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;

using Chunks = QList<PolishStreamChunk>;

namespace
{
// CRLF and LF lines, a comment, other fields, a two-line event, a character of several bytes
// and a second "data:" with nothing after the colon; the done event ends it mid-block.
const QByteArray kStream =
    ": keep-alive\r\n"
    "event: message\r\n"
    "id: 1\n"
    "data: {\"type\":\"delta\",\"text\":\"Grüße \"}\r\n"
    "\r\n"
    "data:{\"type\":\"delta\",\n"
    "data: \"text\":\"👍🏽\"}\n"
    "\n"
    "\n"
    "data: {\"type\":\"ping\"}\n\n"
    "data: {\"type\":\"delta\"}\n\n"
    "data: {\"type\":\"done\",\"fullText\":\"Grüße 👍🏽\",\"detectedLanguage\":\"de\",\"alternatives\":[\"Hi\"]}\n\n"
    "data: {\"type\":\"delta\",\"text\":\"after done\"}\n\n";

Chunks expectedChunks()
{
    return {PolishStreamChunk::delta(u"Grüße "_s),
            // The two data lines are joined by one line feed, which JSON reads as white space.
            PolishStreamChunk::delta(u"👍🏽"_s),
            PolishStreamChunk::done(u"Grüße 👍🏽"_s, u"de"_s, {u"Hi"_s})};
}

Chunks feedAll(const QList<QByteArray> &pieces)
{
    PolishStreamParser parser;
    Chunks chunks;
    for (const QByteArray &piece : pieces)
        chunks += parser.feed(piece);
    return chunks;
}
}

class TestPolishStreamParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameChunksHoweverChopped()
    {
        const Chunks expected = expectedChunks();
        QCOMPARE(feedAll({kStream}), expected);

        // Every single cut, and every pair of cuts a prime stride apart, lands somewhere inside
        // a line ending, a field name or a multi-byte character.
        for (qsizetype cut = 0; cut <= kStream.size(); ++cut) {
            const Chunks chunks = feedAll({kStream.left(cut), kStream.mid(cut)});
            QVERIFY2(chunks == expected, qPrintable(u"cut at %1"_s.arg(cut)));
        }
        for (qsizetype first = 0; first < kStream.size(); first += 7) {
            for (qsizetype second = first; second <= kStream.size(); second += 11) {
                const Chunks chunks = feedAll({kStream.left(first), kStream.mid(first, second - first),
                                               kStream.mid(second)});
                QVERIFY2(chunks == expected, qPrintable(u"cuts at %1 and %2"_s.arg(first).arg(second)));
            }
        }
        QList<QByteArray> bytes;
        for (const char byte : kStream)
            bytes.append(QByteArray(1, byte));
        QCOMPARE(feedAll(bytes), expected);
    }

    void lines_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<Chunks>("expected");
        const auto delta = [](const QString &text) { return Chunks{PolishStreamChunk::delta(text)}; };

        QTest::newRow("no space after colon") << QByteArray("data:{\"type\":\"delta\",\"text\":\"a\"}\n\n") << delta(u"a"_s);
        QTest::newRow("two spaces keep one")
            << QByteArray("data:  {\"type\":\"delta\",\"text\":\"a\"}\n\n") << delta(u"a"_s);
        // The joining line feed lands inside the text, so nothing else may stand in for it.
        QTest::newRow("data lines are joined by a line feed")
            << QByteArray("data: {\"type\":\"delta\",\"text\":\"a\ndata: b\"}\n\n") << delta(u"a\nb"_s);
        QTest::newRow("lone CR does not end a line")
            << QByteArray("data: {\"type\":\"delta\",\"text\":\"a\"}\r\rdata: x\n\n") << Chunks();
        QTest::newRow("blank line with nothing collected") << QByteArray("\n\n\r\n") << Chunks();
        QTest::newRow("final event without blank line")
            << QByteArray("data: {\"type\":\"delta\",\"text\":\"a\"}\n") << Chunks();
        QTest::newRow("bare data and case-sensitive field")
            << QByteArray("data\nDATA: {\"type\":\"delta\",\"text\":\"a\"}\n\n") << Chunks();
        QTest::newRow("invalid UTF-8 line acts as blank line")
            << QByteArray("data: {\"type\":\"delta\",\"text\":\"a\"}\n\xff\xfe\n") << delta(u"a"_s);
        QTest::newRow("empty delta text") << QByteArray("data: {\"type\":\"delta\",\"text\":\"\"}\n\n") << delta(QString());
        QTest::newRow("mistyped member drops the event")
            << QByteArray("data: {\"type\":\"delta\",\"text\":3}\n\n") << Chunks();
        QTest::newRow("done with defaults")
            << QByteArray("data: {\"type\":\"done\"}\n\n")
            << Chunks{PolishStreamChunk::done(QString(), std::nullopt, {})};
        QTest::newRow("error ends the stream")
            << QByteArray("data: {\"type\":\"error\",\"code\":\"quota\"}\n\ndata: {\"type\":\"delta\",\"text\":\"a\"}\n\n")
            << Chunks{PolishStreamChunk::error(u"Unknown stream error"_s, u"quota"_s)};
    }

    void lines()
    {
        QFETCH(QByteArray, stream);
        QFETCH(Chunks, expected);
        QCOMPARE(feedAll({stream}), expected);
    }

    // A line, an event or a stream past its cap ends the stream with one error chunk; nothing
    // after it is read.
    void oversizedStreamsEnd_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        const QByteArray tooLong(PolishStreamParser::kMaxLineBytes + 1, 'x');
        QTest::newRow("a line without its end") << QList<QByteArray>{"data: ", tooLong, "\n\ndata: {\"type\":\"done\"}\n\n"};
        QTest::newRow("a whole long line") << QList<QByteArray>{"data: " + tooLong + "\n\n"};
        QByteArray manyLines;
        const QByteArray line = "data: " + QByteArray(PolishStreamParser::kMaxLineBytes / 2, 'y') + "\n";
        for (int i = 0; i < 3; ++i)
            manyLines += line;
        QTest::newRow("an event of many lines") << QList<QByteArray>{manyLines + "\n"};
        QList<QByteArray> events;
        const QByteArray event = "data: {\"type\":\"ping\",\"pad\":\"" + QByteArray(1 << 16, 'z') + "\"}\n\n";
        for (qsizetype sent = 0; sent <= PolishStreamParser::kMaxStreamBytes; sent += event.size())
            events.append(event);
        events.append("data: {\"type\":\"done\"}\n\n");
        QTest::newRow("a stream of many events") << events;
    }
    void oversizedStreamsEnd()
    {
        QFETCH(QList<QByteArray>, pieces);
        QCOMPARE(feedAll(pieces), Chunks{PolishStreamChunk::error(u"The polish stream exceeded its size limit"_s, u"stream_too_large"_s)});
    }

    // A long line arriving a byte at a time is searched for its end once, not from its start on
    // every read.
    void aLongLineIsScannedOnce()
    {
        // Near the line cap: searched from its start on every read, such a line costs minutes.
        const qsizetype length = PolishStreamParser::kMaxLineBytes - 64;
        const QByteArray line = "data: {\"type\":\"delta\",\"text\":\"" + QByteArray(length, 'a') + "\"}\n\n";
        PolishStreamParser parser;
        Chunks chunks;
        QElapsedTimer timer;
        timer.start();
        for (const char byte : line)
            chunks += parser.feed(QByteArray(1, byte));
        QVERIFY2(timer.elapsed() < 10000, qPrintable(u"%1 ms"_s.arg(timer.elapsed())));
        QCOMPARE(chunks.size(), 1);
        QCOMPARE(chunks.first().text.size(), length);
    }
};

QTEST_GUILESS_MAIN(TestPolishStreamParser)
#include "tst_polish_stream_parser.moc"
