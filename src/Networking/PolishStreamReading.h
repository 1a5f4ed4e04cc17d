// Reads a streamed polish to its end: the deltas, the done event's full text and the first error,
// for callers that pick the final text from them and fall back to a batch polish.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class Clock;
class PolishStream;

// What a streamed polish yielded up to its end, or up to its first error element.
struct StreamReading {
    QString deltas;
    std::optional<QString> doneText;
    std::optional<QString> error;
    std::optional<qint64> firstChunkMs;
    bool leftLoop = false;

    // A done text wins even after a failure; deltas count only from a stream that did not fail.
    [[nodiscard]] std::optional<QString> chosenText() const
    {
        if (doneText)
            return doneText;
        if (!error && !deltas.isEmpty())
            return deltas;
        return std::nullopt;
    }
};

// Collects the stream's elements in arrival order; returns when the stream has ended. An error
// element ends the reading at once: nothing after it is read.
QCoro::Task<> readPolishStream(std::shared_ptr<PolishStream> stream, std::shared_ptr<StreamReading> reading,
                               Clock *clock);
