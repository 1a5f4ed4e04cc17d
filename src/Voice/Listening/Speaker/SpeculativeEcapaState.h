// The hand-over point between speculative verification, which embeds the owner's voice while
// they are still speaking, and the verifier's first-model lane, which may take that embedding
// instead of running its own inference. One per process; every operation holds the slot's lock
// for its whole body and takes no other lock meanwhile.
#pragma once

#include <QDateTime>

#include <mutex>
#include <optional>
#include <vector>

class Clock;

// A stretch of captured audio, in the clock's monotonic milliseconds.
struct CaptureSpan {
    qint64 startMs = 0;
    qint64 endMs = 0;

    // `inner` is a real stretch lying wholly within this one.
    [[nodiscard]] bool contains(const CaptureSpan &inner) const
    {
        return inner.startMs <= inner.endMs && inner.startMs >= startMs && inner.endMs <= endMs;
    }
};

class SpeculativeEcapaState
{
public:
    // An older result describes audio that can no longer be the utterance being verified.
    static constexpr qint64 maximumAgeMs = 620000;

    struct Result {
        std::vector<float> embedding;
        // The best raw cosine of `embedding` against the templates' first-model embeddings; -1
        // when no template has one.
        float bestCosine = -1;
        QDateTime completedAt;
        QDateTime armedAt;
        float voicing = 0.85f;
        // The audio the embedding was computed from: a verification takes the result only for
        // an utterance whose own capture covers it, so an earlier utterance cannot vouch for it.
        CaptureSpan audioSpan;
    };

    explicit SpeculativeEcapaState(Clock &clock);

    // Wants a speculative result for the utterance starting now; drops any stored one.
    void arm(const QDateTime &armedAt);
    // The stored result unless there is none or it completed more than 620 s ago; always leaves
    // the slot empty and disarmed.
    [[nodiscard]] std::optional<Result> consume();
    void reset();
    // Keeps `result` (stamped with the slot's arming time) while the slot is armed; false when
    // it is not.
    bool store(Result result);
    // Keeps `result` only while the slot is still armed at `armedAt`: a verification armed for
    // an earlier utterance, or before a reset, stores nothing.
    bool storeFor(const QDateTime &armedAt, Result result);
    [[nodiscard]] bool isArmed() const;

private:
    Clock &m_clock;
    mutable std::mutex m_lock;
    bool m_armed = false;
    std::optional<QDateTime> m_armedAt;
    std::optional<Result> m_result;
};
