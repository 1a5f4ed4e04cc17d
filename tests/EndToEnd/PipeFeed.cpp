#include "PipeFeed.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

PipeFeed::PipeFeed(QString fifoPath, std::chrono::milliseconds piece, QObject *parent)
    : QObject(parent)
    , m_path(std::move(fifoPath))
{
    m_timer.setInterval(piece);
    connect(&m_timer, &QTimer::timeout, this, &PipeFeed::tick);
}

PipeFeed::~PipeFeed()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool PipeFeed::start()
{
    // Non-blocking: an idle source may stop draining its fifo, and the test must never hang on it.
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return false;
    m_elapsed.start();
    m_timer.start();
    return true;
}

void PipeFeed::play(const QByteArray &samples)
{
    m_queue.append(samples);
}

void PipeFeed::tick()
{
    // Whole samples only, so the stream never shifts by a byte.
    const qint64 due = (m_elapsed.elapsed() * bytesPerSecond / 1000 - m_fed) & ~qint64(1);
    if (due <= 0)
        return;
    const qint64 fromQueue = qMin(due, qint64(m_queue.size()));
    QByteArray chunk = m_queue.left(fromQueue);
    chunk.append(QByteArray(due - fromQueue, '\0'));
    const ssize_t written = ::write(m_fd, chunk.constData(), size_t(chunk.size()));
    const qint64 taken = written > 0 ? (qint64(written) & ~qint64(1)) : 0;
    // The clock moves on whatever the fifo took: queued samples it did not take wait for the next
    // tick, silence that did not fit is simply not played.
    m_queue.remove(0, qMin(taken, fromQueue));
    m_fed += due;
}
