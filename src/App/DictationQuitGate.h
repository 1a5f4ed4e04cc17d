// Holds a quit back while a dictation is still on its way into the user's field, so that it lands,
// its history record is queued and the clipboard lent to its paste is given back; after five
// seconds whatever is still unfinished is put away (kept for a retry, the clipboard given back)
// and the quit goes ahead.
#pragma once

#include "Core/Clock.h"

#include <QList>
#include <QObject>

#include <functional>

class DictationQuitGate final : public QObject
{
    Q_OBJECT

public:
    // A desktop gives a quitting program a few seconds before it kills it.
    static constexpr qint64 waitLimitMs = 5'000;

    explicit DictationQuitGate(Clock &clock, QObject *parent = nullptr);

    // A quit waits while `holding` of `owner` answers true, and looks again each time `released`
    // comes; at the limit it calls `putAway`, which must leave nothing that a later run needs
    // unsaved. Added once the owner may be built: a quit before any hold is added goes at once.
    template <typename Owner, typename Signal>
    void holdWhile(Owner &owner, bool (Owner::*holding)() const, Signal released, void (Owner::*putAway)())
    {
        m_holds.append({[&owner, holding] { return (owner.*holding)(); }, [&owner, putAway] { (owner.*putAway)(); }});
        connect(&owner, released, this, &DictationQuitGate::holdReleased);
    }

    // Answers whether the quit waits; quitCleared() follows either way (at once when it does not).
    bool requestQuit();
    [[nodiscard]] bool isHolding() const { return m_holding; }
    // The wait reached its limit and what was unfinished has been put away.
    [[nodiscard]] bool hasPutAway() const { return m_putAway; }

    // What the user who asked to quit is told while the wait runs.
    [[nodiscard]] static QString finishingTitle();
    [[nodiscard]] static QString finishingMessage();

Q_SIGNALS:
    // Nothing of a dictation is left to wait for: the stopping order may begin.
    void quitCleared();

private:
    struct Hold {
        std::function<bool()> holding;
        std::function<void()> putAway;
    };

    [[nodiscard]] bool anyHolding() const;
    void holdReleased();
    void lookAgain();
    void deadlineReached();
    void clear();

    Clock &m_clock;
    QList<Hold> m_holds;
    bool m_holding = false;
    bool m_putAway = false;
    Clock::TimerId m_deadline = 0;
    Clock::TimerId m_lookAgain = 0;
};
