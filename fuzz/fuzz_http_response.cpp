// The HTTP/1.x answer reader of the keep-alive connection. The answer must come out the same
// however the bytes are cut into reads, and the body may never pass its cap.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Networking/HttpResponseParser.h"

namespace
{
struct Reading {
    HttpResponseParser::State state;
    int status;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    friend bool operator==(const Reading &, const Reading &) = default;
};

Reading finish(HttpResponseParser &parser, bool closes)
{
    if (closes)
        parser.finishAtClose();
    return {parser.state(), parser.status(), parser.headers(), parser.body()};
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const quint8 flags = input.takeByte();
    const bool bodyless = flags & 1;
    const bool closes = flags & 2;
    // Small caps matter most: they are where a length or a chunk size meets its limit.
    const qint64 maxBody = (flags & 4) ? qint64(input.takeUInt16()) : qint64(input.takeUInt32());
    const quint8 step = input.takeByte();
    const QByteArray answer = input.takeRest();

    HttpResponseParser whole(maxBody, bodyless);
    whole.feed(answer);
    const Reading atOnce = finish(whole, closes);

    HttpResponseParser pieces(maxBody, bodyless);
    // Reads of 1 to 16 bytes, varying along the answer so no split point is favoured.
    qsizetype position = 0;
    int turn = 0;
    while (position < answer.size()) {
        const qsizetype length = 1 + ((step >> (turn++ % 4)) & 0x0f);
        pieces.feed(QByteArrayView(answer).sliced(position, std::min(length, answer.size() - position)));
        position += length;
    }
    const Reading inPieces = finish(pieces, closes);

    // A failed answer's parts are never used, so only a usable one must match to the byte.
    FUZZ_CHECK(atOnce.state == inPieces.state);
    if (atOnce.state != HttpResponseParser::State::Failed)
        FUZZ_CHECK(atOnce == inPieces);
    // Bytes past the answer in the same read forbid reuse; in a later read the parser never sees
    // them, so only that direction must agree.
    FUZZ_CHECK(!whole.keepsAlive() || pieces.keepsAlive());
    FUZZ_CHECK(atOnce.body.size() <= std::max<qint64>(maxBody, 0));
    if (atOnce.state == HttpResponseParser::State::Complete)
        FUZZ_CHECK(atOnce.status >= 100 && atOnce.status <= 999);
    return 0;
}
