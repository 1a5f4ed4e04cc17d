// An echo canceller whose answer the test sets: a source name to hand out (ours or the user's) or a
// refusal; it counts what it was asked and what is still held.
#pragma once

#include "Platform/Audio/EchoCanceller.h"

#include <QMutex>
#include <QStringList>

class ScriptedEchoCanceller final : public EchoCanceller
{
public:
    // What acquire() hands out; none refuses with `refusal`.
    std::optional<Source> source;
    QString refusal = QStringLiteral("no echo canceller here");

    Outcome<Source, QString> acquire(const QString &masterName) override
    {
        QMutexLocker locker(&m_lock);
        m_calls.append(QStringLiteral("acquire:") + masterName);
        if (!source)
            return refusal;
        ++m_held;
        return *source;
    }
    void release(const Source &released) override
    {
        QMutexLocker locker(&m_lock);
        m_calls.append(QStringLiteral("release:") + released.name);
        --m_held;
    }

    [[nodiscard]] QStringList calls() const
    {
        QMutexLocker locker(&m_lock);
        return m_calls;
    }
    [[nodiscard]] int held() const
    {
        QMutexLocker locker(&m_lock);
        return m_held;
    }

private:
    mutable QMutex m_lock;
    QStringList m_calls;
    int m_held = 0;
};
