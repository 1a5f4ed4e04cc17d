// The utterance file the secondary stream's buffers go to, and the generation that decides who
// owns a file opened on the GUI thread but installed on the writer queue: every arm, finalize and
// stop moves it on, so a late install sees it was overtaken.
#pragma once

#include <QMutex>

#include <memory>

class WAVStreamWriter;

class WriterSlot
{
public:
    // Moves the generation on; the new value.
    quint64 bumpGeneration();
    [[nodiscard]] bool matchesGeneration(quint64 generation) const;
    // Stores `writer` only while the generation is still `generation`.
    [[nodiscard]] bool install(std::shared_ptr<WAVStreamWriter> writer, quint64 generation);
    // The current writer, left in place.
    [[nodiscard]] std::shared_ptr<WAVStreamWriter> snapshot() const;
    // The current writer; the slot is empty afterwards.
    [[nodiscard]] std::shared_ptr<WAVStreamWriter> take();

private:
    mutable QMutex m_lock;
    std::shared_ptr<WAVStreamWriter> m_writer;
    quint64 m_generation = 0;
};
