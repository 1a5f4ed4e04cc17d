// Keeps a pipe source's fifo fed at the pace of a real microphone: queued samples first, digital
// silence whenever nothing is queued, so the source never runs dry and speech arrives in real time.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class PipeFeed : public QObject
{
    Q_OBJECT

public:
    // 16 kHz mono s16le.
    static constexpr qint64 bytesPerSecond = 16000 * 2;

    // `piece`: how much it writes at a time. A sound card's source hands the server what its
    // listener asked for; the fifo's reader passes on each write as it comes.
    explicit PipeFeed(QString fifoPath, std::chrono::milliseconds piece = std::chrono::milliseconds(20),
                      QObject *parent = nullptr);
    ~PipeFeed() override;

    // Opens the fifo (its reader, the sound server, must have it open) and starts feeding.
    [[nodiscard]] bool start();
    // Played after whatever is still queued.
    void play(const QByteArray &samples);
    [[nodiscard]] qint64 queuedBytes() const { return m_queue.size(); }

private:
    void tick();

    QString m_path;
    int m_fd = -1;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    qint64 m_fed = 0;
    QByteArray m_queue;
};
