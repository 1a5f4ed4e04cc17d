// The server-sent event reader of the streamed polish. However the stream is cut into reads
// (inside a line, inside a character), the same chunks come out, and nothing follows a final one.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Networking/PolishStreamParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const quint8 step = input.takeByte();
    const QByteArray stream = input.takeRest();

    PolishStreamParser whole;
    const QList<PolishStreamChunk> atOnce = whole.feed(stream);

    PolishStreamParser pieces;
    QList<PolishStreamChunk> inPieces;
    for (const QByteArray &read : FuzzSupport::cutIntoReads(stream, step))
        inPieces += pieces.feed(read);

    FUZZ_CHECK(atOnce == inPieces);
    FUZZ_CHECK(whole.isFinished() == pieces.isFinished());
    for (qsizetype i = 0; i < atOnce.size(); ++i)
        FUZZ_CHECK(!atOnce.at(i).isFinal() || i == atOnce.size() - 1);
    FUZZ_CHECK(whole.isFinished() == (!atOnce.isEmpty() && atOnce.last().isFinal()));
    if (whole.isFinished())
        FUZZ_CHECK(whole.feed("data: {\"type\":\"delta\",\"text\":\"x\"}\n\n").isEmpty());
    return 0;
}
