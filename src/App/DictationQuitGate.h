// Holds a quit back while a dictation is still on its way into the user's field, so that it lands,
// its history record is queued and the clipboard lent to its paste is given back; after five
// seconds whatever is still unfinished is kept for a retry and the quit goes ahead.
#pragma once

#include "Core/Clock.h"

#include <QObject>

#include <functional>
#include <optional>

class DictationQuitGate final : public QObject
{
    Q_OBJECT

public:
    // A desktop gives a quitting program a few seconds before it kills it.
    static constexpr qint64 waitLimitMs = 5'000;
    static constexpr qint64 recheckMs = 50;

    struct Peers {
        Clock &clock;
        // A dictation is processing or being delivered, or its paste still holds the clipboard.
        std::function<bool()> dictationUnderWay;
        // What is left of it when the time is up is kept for a retry.
        std::function<void()> keepUnfinished;
    };

    explicit DictationQuitGate(Peers peers, QObject *parent = nullptr);

    // Answers whether the quit waits; quitCleared() follows either way (at once when it does not).
    bool requestQuit();
    [[nodiscard]] bool isHolding() const { return m_deadlineMs.has_value(); }

    // What the user who asked to quit is told while the wait runs.
    [[nodiscard]] static QString finishingTitle();
    [[nodiscard]] static QString finishingMessage();

Q_SIGNALS:
    // Nothing of a dictation is left to wait for: the stopping order may begin.
    void quitCleared();

private:
    void recheck();
    void clear();

    Peers m_peers;
    std::optional<qint64> m_deadlineMs;
};
