// The one line in which the island rewrites the text it pasted: each rewrite starts only after the
// one before it has ended or was cancelled, so no rewrite replaces text another has already
// removed. A new generation cancels the running rewrite and drops the ones still waiting.
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class IslandRewriteQueue final : public QObject
{
    Q_OBJECT

public:
    // What a rewrite asks between its waits: whether a later generation has replaced its own.
    class Token
    {
    public:
        [[nodiscard]] bool cancelled() const { return !m_queue || m_queue->m_generation != m_generation; }

    private:
        friend class IslandRewriteQueue;
        Token(const IslandRewriteQueue *queue, quint64 generation)
            : m_queue(queue)
            , m_generation(generation)
        {
        }
        QPointer<const IslandRewriteQueue> m_queue;
        quint64 m_generation;
    };
    using Rewrite = std::function<QCoro::Task<>(Token)>;

    explicit IslandRewriteQueue(QObject *parent = nullptr);

    // Runs after every rewrite enqueued before it.
    void enqueue(Rewrite rewrite);
    // Starts a new generation: the running rewrite is told through its token (and its abort, when
    // it set one, is called); rewrites not yet started are dropped.
    void cancelAll();
    // Called by cancelAll while the current rewrite runs; cleared when it ends.
    void setAbort(std::function<void()> abort) { m_abort = std::move(abort); }
    [[nodiscard]] bool isIdle() const { return !m_running; }

Q_SIGNALS:
    // Every rewrite has ended.
    void idle();

private:
    struct Pending {
        quint64 generation;
        Rewrite rewrite;
    };
    static QCoro::Task<> drain(QPointer<IslandRewriteQueue> self);

    quint64 m_generation = 0;
    QList<Pending> m_pending;
    std::function<void()> m_abort;
    bool m_running = false;
};
