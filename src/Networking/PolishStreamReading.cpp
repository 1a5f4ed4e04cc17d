/*
 * Gathers a streamed polish into a shared StreamReading. A handler on chunkReceived records each
 * chunk as it arrives, while the coroutine waits for the stream's end and then adds a failure that
 * no error chunk has reported. The handler is connected before the wait, so chunks delivered
 * during it are not missed.
 */
#include "Networking/PolishStreamReading.h"

#include "Core/Clock.h"
#include "Networking/BackendError.h"
#include "Networking/PolishStream.h"

#include <QCoro/QCoroSignal>

using namespace Qt::StringLiterals;

// Collects the stream's elements in arrival order; returns when the stream has ended. An error
// element ends the reading at once: nothing after it is read.
QCoro::Task<> readPolishStream(std::shared_ptr<PolishStream> stream, std::shared_ptr<StreamReading> reading,
                               Clock *clock)
{
    // The connection belongs to the stream, so a shared pointer captured in the handler would keep
    // the stream alive through itself.
    std::weak_ptr<PolishStream> weak = stream;
    QObject::connect(stream.get(), &PolishStream::chunkReceived, stream.get(),
                     [reading, weak, clock](const PolishStreamChunk &chunk) {
                         // Drops chunks that still arrive between an error and the queued cancel.
                         if (reading->leftLoop)
                             return;
                         if (!reading->firstChunkMs)
                             reading->firstChunkMs = clock->monotonicMs();
                         switch (chunk.kind) {
                         case PolishStreamChunk::Kind::Delta:
                             reading->deltas += chunk.text;
                             break;
                         case PolishStreamChunk::Kind::Done:
                             // An empty done text is not stored, so chosenText can still fall back
                             // to the deltas.
                             if (!chunk.text.isEmpty())
                                 reading->doneText = chunk.text;
                             break;
                         case PolishStreamChunk::Kind::Error:
                             reading->error = chunk.text;
                             reading->leftLoop = true;
                             // Out of the stream's own delivery loop.
                             QMetaObject::invokeMethod(
                                 weak.lock().get(),
                                 [weak] {
                                     if (const std::shared_ptr<PolishStream> live = weak.lock())
                                         live->cancel();
                                 },
                                 Qt::QueuedConnection);
                             break;
                         }
                     });
    // A stream that is no longer running may have emitted its end already, and waiting for it
    // would then never return.
    if (stream->state() == PolishStream::State::Running)
        co_await qCoro(stream.get(), &PolishStream::ended);
    if (!reading->error && stream->state() == PolishStream::State::Failed) {
        const std::optional<BackendError> &failure = stream->error();
        reading->error = failure ? failure->errorDescription() : u"stream failed"_s;
    }
}
