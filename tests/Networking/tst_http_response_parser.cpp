// The answer reader of our own connections: every way a body can be framed, answers cut at
// every byte, the limits, and which answers leave the connection usable for the next request.
#include "Networking/HttpResponseParser.h"

#include <QTest>

namespace
{
// How a row's bytes end: decided by the bytes alone, whole only once the connection closes, cut
// short by that close, or refused. The rows carry it as an int, and framing() casts it back.
enum class Outcome { Complete, CompleteAtClose, Truncated, Failed };

// Counts body bytes only. The rows that fill a head up to kMaxHeaderBytes run under this same
// limit and still pass.
constexpr qint64 kLimit = 64;

// A bodiless answer whose head, blank line included, is `size` bytes long.
QByteArray headOfSize(qsizetype size)
{
    // The fixed text takes 24 bytes before the padding and 23 after it, so `size` must be at least
    // 47. A size of 100 gets 53 bytes of padding.
    const QByteArray start = "HTTP/1.1 200 OK\r\nX-Pad: ";
    const QByteArray end = "\r\nContent-Length: 0\r\n\r\n";
    return start + QByteArray(size - start.size() - end.size(), 'a') + end;
}

// A chunked answer whose one chunk of `dataBytes` is announced by `sizeLine`.
QByteArray chunkedAnswer(const QByteArray &sizeLine, int dataBytes)
{
    // The size line goes in unchecked, which lets malformed ones reach the parser. For a
    // well-formed answer the caller has to keep both arguments in step, such as "1a" with 26.
    return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + sizeLine + "\r\n" + QByteArray(dataBytes, 'd')
           + "\r\n0\r\n\r\n";
}

// A size line of "1" with an extension that makes it, its carriage return included, `size` bytes.
QByteArray sizeLineOfSize(qsizetype size)
{
    // "1;x=" takes four bytes and the carriage return one, hence the five. For 1024 that makes 4 +
    // 1019 + 1. The line feed is not counted.
    return "1;x=" + QByteArray(size - 5, 'e');
}

// Whole, or one byte at a time until the answer is decided.
void feed(HttpResponseParser &parser, const QByteArray &bytes, bool byteByByte)
{
    if (!byteByByte) {
        parser.feed(bytes);
        return;
    }
    // Stops at the first state other than Incomplete, so bytes behind a finished answer do not
    // reach the parser this way. That is why framing() makes an exception for the row with extra
    // bytes.
    for (const char c : bytes) {
        if (parser.feed(QByteArrayView(&c, 1)) != HttpResponseParser::State::Incomplete)
            return;
    }
}
}

// Both table tests build a fresh parser for each pass, feed it through the helper above and
// compare its state first. Status, body and headers are looked at only after the answer counts as
// complete.
class TestHttpResponseParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framing_data()
    {
        // For truncated and failed rows framing() compares neither status nor body, and it expects
        // the connection to be unusable whatever the last column says.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("bodyless");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("keepsAlive");

        const int complete = int(Outcome::Complete);
        const int atClose = int(Outcome::CompleteAtClose);
        const int truncated = int(Outcome::Truncated);
        const int failed = int(Outcome::Failed);

        QTest::newRow("length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello") << false << complete
                                << 200 << QByteArray("hello") << true;
        // A line may end without a carriage return, and the status line may stop right after the
        // code.
        QTest::newRow("no reason phrase, bare line feeds")
            << QByteArray("HTTP/1.1 201\nContent-Length: 2\n\nok") << false << complete << 201 << QByteArray("ok") << true;
        // The chunks hold five bytes and one, joined to "hello!". The extension and the trailer
        // must be consumed without ending up in the body, or the connection could not be used
        // again.
        QTest::newRow("chunked with extension and trailer")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=y\r\nhello\r\n1\r\n!\r\n0\r\nX-T: 1\r\n\r\n")
            << false << complete << 200 << QByteArray("hello!") << true;
        // The 99 is also above the body limit of 64, so a parser that judged the length before
        // looking at the coding would refuse this answer.
        QTest::newRow("chunked wins over a length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhi\r\n0\r\n\r\n")
            << false << complete << 200 << QByteArray("hi") << true;
        // Each interim answer ends at its blank line and has no body. The status reported is that
        // of the final answer, 503.
        QTest::newRow("interim answers are passed over")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: x\r\n\r\n"
                          "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n")
            << false << complete << 503 << QByteArray() << true;
        // Nothing marks the end of this body, so the close has to, and a closed connection cannot
        // serve another request.
        QTest::newRow("no length reads to the close")
            << QByteArray("HTTP/1.1 200 OK\r\n\r\nstream") << false << atClose << 200 << QByteArray("stream") << false;
        // Only a last "chunked" frames the body; chunked under another coding is not ours to undo.
        QTest::newRow("gzip, then chunked, is chunked")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n2\r\nzz\r\n0\r\n\r\n") << false
            << complete << 200 << QByteArray("zz") << true;
        // Repeated headers count as one list in the order they came, here "gzip, chunked", the
        // same as in the row above.
        QTest::newRow("chunked in a second header is chunked")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nzz\r\n0\r\n\r\n")
            << false << complete << 200 << QByteArray("zz") << true;
        // The chunk marks stay in the body as plain bytes, since the outermost coding is gzip and
        // the parser does not decode it.
        QTest::newRow("chunked, then gzip, reads to the close")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked, gzip\r\n\r\n2\r\nzz\r\n0\r\n\r\n") << false
            << atClose << 200 << QByteArray("2\r\nzz\r\n0\r\n\r\n") << false;
        QTest::newRow("unknown coding reads to the close")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\nzz") << false << atClose << 200 << QByteArray("zz")
            << false;
        // A 204 has no body whatever length it declares. Waiting for the three bytes would hang a
        // connection that is ready for use.
        QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\nContent-Length: 3\r\n\r\n") << false << complete
                                    << 204 << QByteArray() << true;
        // The length describes the body a GET would have had. The parser cannot tell from the
        // answer, so the caller says so when constructing it.
        QTest::newRow("HEAD has no body") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n") << true << complete
                                          << 200 << QByteArray() << true;
        // The header is a list compared without regard to case, and a "close" anywhere in it
        // outweighs "keep-alive".
        QTest::newRow("server ends the connection")
            << QByteArray("HTTP/1.1 200 OK\r\nConnection: keep-alive, Close\r\nContent-Length: 1\r\n\r\nx") << false << complete
            << 200 << QByteArray("x") << false;
        QTest::newRow("HTTP/1.0 closes by default")
            << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\nx") << false << complete << 200 << QByteArray("x") << false;
        // With HTTP/1.0 the connection persists only if the server says so, the reverse of
        // HTTP/1.1.
        QTest::newRow("HTTP/1.0 asked to stay")
            << QByteArray("HTTP/1.0 200 OK\r\nConnection: Keep-Alive\r\nContent-Length: 1\r\n\r\nx") << false << complete << 200
            << QByteArray("x") << true;
        // The body ends after the "x" as declared. What follows was not asked for and could be
        // taken for the next answer.
        QTest::newRow("bytes after the answer spoil the connection")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nxHTTP/1.1") << false << complete << 200 << QByteArray("x")
            << false;
        // A list of equal values counts as that one value; the row with 1 and 2 further down is
        // refused.
        QTest::newRow("lengths that agree") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2, 2\r\n\r\nab") << false
                                            << complete << 200 << QByteArray("ab") << true;

        // Nine bytes declared and three received: the close must not turn this into a short but
        // whole body.
        QTest::newRow("body cut by the close") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhal") << false
                                               << truncated << 200 << QByteArray() << false;
        QTest::newRow("chunks cut by the close")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel") << false << truncated << 200
            << QByteArray() << false;
        // The close comes inside the head, before any body framing is known.
        QTest::newRow("head cut by the close") << QByteArray("HTTP/1.1 200 OK\r\nContent-") << false << truncated << 200
                                               << QByteArray() << false;

        // One finished line is enough for the refusal; no blank line follows it here.
        QTest::newRow("not HTTP") << QByteArray("<html>portal</html>\r\n") << false << failed << 0 << QByteArray() << false;
        QTest::newRow("HTTP/2 status line") << QByteArray("HTTP/2 200\r\n\r\n") << false << failed << 0 << QByteArray() << false;
        QTest::newRow("status that is not three digits")
            << QByteArray("HTTP/1.1 20 OK\r\n\r\n") << false << failed << 0 << QByteArray() << false;
        // With two different lengths nobody can say where this answer ends and the next begins.
        QTest::newRow("lengths that disagree") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab")
                                               << false << failed << 0 << QByteArray() << false;
        QTest::newRow("negative length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n") << false << failed << 0
                                         << QByteArray() << false;
        // This continuation has no colon. The next two rows have one, so looking for a missing
        // colon alone would let them through.
        QTest::newRow("folded header") << QByteArray("HTTP/1.1 200 OK\r\nX-A: 1\r\n  2\r\nContent-Length: 0\r\n\r\n") << false
                                       << failed << 0 << QByteArray() << false;
        // Read as a header of its own, either line would be a header the server never meant.
        QTest::newRow("folded line that looks like a header, after a space")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n X-Folded: 1\r\n\r\nok") << false << failed << 0
            << QByteArray() << false;
        QTest::newRow("folded line that looks like a header, after a tab")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\tX-Folded: 1\r\n\r\nok") << false << failed << 0
            << QByteArray() << false;
        QTest::newRow("space before the colon") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length : 0\r\n\r\n") << false
                                                << failed << 0 << QByteArray() << false;
        // Unlike the other interim answers this one is not passed over: after it the connection
        // would no longer speak HTTP.
        QTest::newRow("switching protocols") << QByteArray("HTTP/1.1 101 Switching Protocols\r\n\r\n") << false << failed << 0
                                             << QByteArray() << false;
        QTest::newRow("chunk size that is not hexadecimal")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n") << false << failed << 0 << QByteArray()
            << false;
        // After the two announced bytes a line end is due, and the "X" stands in its place.
        QTest::newRow("chunk without its line end")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhiX\r\n0\r\n\r\n") << false << failed << 0
            << QByteArray() << false;
        // The limit is 64 bytes here.
        QTest::newRow("declared length over the limit")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 65\r\n\r\n") << false << failed << 0 << QByteArray() << false;
        // Sizes are hexadecimal: 20 is 32 bytes and 21 is 33, together 65 against a limit of 64.
        // The second chunk's data is not there, so its announcement alone must fail the answer.
        QTest::newRow("chunks over the limit")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n20\r\n" + QByteArray(32, 'a') + "\r\n21\r\n")
            << false << failed << 0 << QByteArray() << false;
        // No length warns of this body in advance, so the bytes have to be counted as they arrive.
        QTest::newRow("body to the close over the limit")
            << QByteArray("HTTP/1.1 200 OK\r\n\r\n" + QByteArray(65, 'a')) << false << failed << 0 << QByteArray() << false;
        // The line has no end, so the parser must refuse on the size of what it holds instead of
        // waiting for a line feed.
        QTest::newRow("endless header line")
            << QByteArray("HTTP/1.1 200 OK\r\nX-Big: " + QByteArray(HttpResponseParser::kMaxHeaderBytes, 'a')) << false << failed
            << 0 << QByteArray() << false;
        // This row and the next differ by one byte of padding and pin the cap as inclusive, with
        // the blank line counted in.
        QTest::newRow("head exactly at its cap") << headOfSize(HttpResponseParser::kMaxHeaderBytes) << false << complete << 200
                                                 << QByteArray() << true;
        QTest::newRow("head one byte over its cap") << headOfSize(HttpResponseParser::kMaxHeaderBytes + 1) << false << failed
                                                    << 0 << QByteArray() << false;
    }

    // Each answer is fed whole, then again one byte at a time: framing must not depend on how
    // the bytes happen to arrive.
    void framing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, bodyless);
        QFETCH(int, outcome);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, keepsAlive);

        for (const bool byteByByte : {false, true}) {
            HttpResponseParser parser(kLimit, bodyless);
            feed(parser, bytes, byteByByte);
            // Holds for refused answers as well: it tells that bytes arrived, not that they made
            // sense.
            QVERIFY(parser.hasStarted());
            switch (Outcome(outcome)) {
            case Outcome::Complete:
                QCOMPARE(parser.state(), HttpResponseParser::State::Complete);
                break;
            case Outcome::CompleteAtClose:
                // Checked before the close is reported, to show that the body was still open and
                // that finishAtClose() is what completes it.
                QCOMPARE(parser.state(), HttpResponseParser::State::Incomplete);
                QCOMPARE(parser.finishAtClose(), HttpResponseParser::State::Complete);
                break;
            case Outcome::Truncated:
                // A cut answer stays Incomplete and does not become Failed, so a caller can tell a
                // lost connection from a malformed answer.
                QCOMPARE(parser.finishAtClose(), HttpResponseParser::State::Incomplete);
                QVERIFY(!parser.keepsAlive());
                continue;
            case Outcome::Failed:
                QCOMPARE(parser.state(), HttpResponseParser::State::Failed);
                QVERIFY(!parser.keepsAlive());
                // Goes on to the byte-by-byte pass and skips the comparisons below, which need a
                // whole answer.
                continue;
            }
            QCOMPARE(parser.status(), status);
            QCOMPARE(parser.body(), body);
            // The bytes after a whole answer only show when they come with it.
            if (!byteByByte || !QByteArray(QTest::currentDataTag()).startsWith("bytes after"))
                QCOMPARE(parser.keepsAlive(), keepsAlive);
        }
    }

    // A chunk's size is hexadecimal digits and nothing else, however a number parser would read
    // the line, and the line has the same 1 KiB limit whether it comes in one read or in many.
    void chunkSizeLines_data()
    {
        QTest::addColumn<QByteArray>("sizeLine");
        QTest::addColumn<int>("dataBytes");
        QTest::addColumn<bool>("accepted");

        // Hexadecimal 1a is 26, the number of data bytes sent along. That is well below the body
        // limit, so only the size line decides these rows.
        QTest::newRow("lower case") << QByteArray("1a") << 26 << true;
        QTest::newRow("upper case") << QByteArray("1A") << 26 << true;
        // Fifteen digits, with the value still 26. The row with sixteen has the same value and is
        // refused, so the digits are what is limited. Fifteen of them are 60 bits and cannot
        // overflow a qint64.
        QTest::newRow("leading zeros") << QByteArray("00000000000001a") << 26 << true;
        QTest::newRow("extension") << QByteArray("1a;name=value") << 26 << true;
        QTest::newRow("white space before the extension") << QByteArray("1a \t;name") << 26 << true;
        QTest::newRow("white space at the end") << QByteArray("1a ") << 26 << true;
        QTest::newRow("line at its cap") << sizeLineOfSize(1024) << 1 << true;

        QTest::newRow("plus sign") << QByteArray("+1a") << 26 << false;
        QTest::newRow("minus sign") << QByteArray("-1a") << 26 << false;
        // A number parser would take this for zero, which is the size that ends a chunked body.
        QTest::newRow("minus zero") << QByteArray("-0") << 0 << false;
        // Qt's own conversion in base 16 accepts this prefix, so the digits have to be checked one
        // by one.
        QTest::newRow("0x prefix") << QByteArray("0x1a") << 26 << false;
        QTest::newRow("leading space") << QByteArray(" 1a") << 26 << false;
        QTest::newRow("leading tab") << QByteArray("\t1a") << 26 << false;
        // An empty line must not count as size zero, or it would end the body early.
        QTest::newRow("no digits") << QByteArray("") << 0 << false;
        QTest::newRow("extension without a size") << QByteArray(";name") << 0 << false;
        QTest::newRow("underscore") << QByteArray("1_a") << 26 << false;
        QTest::newRow("junk after the size") << QByteArray("1a x") << 26 << false;
        // One data byte goes with it, so a parser that stopped at the "g" and took the size as 1
        // would find a well-formed chunk and wrongly accept it.
        QTest::newRow("not hexadecimal") << QByteArray("1g") << 1 << false;
        QTest::newRow("sixteen digits") << QByteArray("000000000000001a") << 26 << false;
        // A whole line over the limit that arrives with its end in one read is refused too.
        QTest::newRow("line one byte over its cap") << sizeLineOfSize(1025) << 1 << false;
    }
    void chunkSizeLines()
    {
        QFETCH(QByteArray, sizeLine);
        QFETCH(int, dataBytes);
        QFETCH(bool, accepted);
        const QByteArray bytes = chunkedAnswer(sizeLine, dataBytes);
        for (const bool byteByByte : {false, true}) {
            // Without the second argument the parser expects a body, as the chunks here require.
            HttpResponseParser parser(kLimit);
            feed(parser, bytes, byteByByte);
            if (!accepted) {
                QCOMPARE(parser.state(), HttpResponseParser::State::Failed);
                continue;
            }
            QCOMPARE(parser.state(), HttpResponseParser::State::Complete);
            QCOMPARE(parser.body(), QByteArray(dataBytes, 'd'));
            // Shows that the parser read up to the very end of the last chunk and had no bytes
            // left over.
            QVERIFY(parser.keepsAlive());
        }
    }

    void headersKeepTheirOrderAndSpelling()
    {
        HttpResponseParser parser(kLimit);
        // The interim answer's headers are not the answer's.
        parser.feed("HTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n"
                    "HTTP/1.1 429 Too Many Requests\r\nretry-after:  3 \r\nX-A: 1\r\nX-A: 2\r\nContent-Length: 0\r\n\r\n");
        QCOMPARE(parser.state(), HttpResponseParser::State::Complete);
        // Names keep the server's spelling, and the white space around a value goes: "  3 "
        // becomes "3". The two X-A headers stay separate entries, and the Link of the interim
        // answer is absent.
        const QList<QPair<QByteArray, QByteArray>> expected{
            {"retry-after", "3"}, {"X-A", "1"}, {"X-A", "2"}, {"Content-Length", "0"}};
        QCOMPARE(parser.headers(), expected);
    }
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestHttpResponseParser)
#include "tst_http_response_parser.moc"
