// The classifier's memory of its recent results: the last 600 confidence ticks in the order they
// were accepted, with range queries for recordings and utterances. Any thread.
#pragma once

#include "Voice/Shared/SoundConfidenceStats.h"
#include "Voice/Shared/SoundConfidenceTick.h"

#include <QList>
#include <QMutex>

class TickRing
{
public:
    static constexpr qsizetype capacity = 600;

    // At capacity the oldest tick goes.
    void append(const SoundConfidenceTick &tick);
    // The ticks with from <= timestamp <= to, in ring order.
    [[nodiscard]] QList<SoundConfidenceTick> snapshot(const QDateTime &from, const QDateTime &to) const;
    void clear();
    [[nodiscard]] qsizetype size() const;

    // Means and minimum of `ticks`; all zero without ticks.
    [[nodiscard]] static SoundConfidenceStats statistics(const QList<SoundConfidenceTick> &ticks);

private:
    mutable QMutex m_lock;
    QList<SoundConfidenceTick> m_ticks;
};
