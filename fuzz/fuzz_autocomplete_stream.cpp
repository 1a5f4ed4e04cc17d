// The suggestion stream's body as the server sends it, read the way the stream reads it: however
// the bytes are cut into reads (inside a line, between a carriage return and its line feed,
// inside a character), the same events come out, and nothing follows the one that ends the stream.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Autocomplete/Network/AutocompleteEvent.h"
#include "Autocomplete/Network/SseLineSplitter.h"

namespace
{
// The events up to and including the first one that ends the stream.
QList<AutocompleteEvent> eventsOf(const QStringList &lines)
{
    QList<AutocompleteEvent> events;
    for (const QString &line : lines) {
        const auto event = AutocompleteEvent::parseLine(line);
        if (!event)
            continue;
        events.append(*event);
        if (event->endsStream())
            break;
    }
    return events;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const quint8 step = input.takeByte();
    const QByteArray body = input.takeRest();

    SseLineSplitter whole;
    QStringList atOnce = whole.feed(body);
    atOnce += whole.finish();

    SseLineSplitter pieces;
    QStringList inPieces;
    for (const QByteArray &read : FuzzSupport::cutIntoReads(body, step))
        inPieces += pieces.feed(read);
    inPieces += pieces.finish();

    FUZZ_CHECK(atOnce == inPieces);
    for (const QString &line : atOnce)
        FUZZ_CHECK(!line.contains(u'\n') && !line.contains(u'\r'));

    const QList<AutocompleteEvent> events = eventsOf(atOnce);
    for (qsizetype i = 0; i < events.size(); ++i)
        FUZZ_CHECK(!events.at(i).endsStream() || i == events.size() - 1);
    return 0;
}
