// Gives what this process holds on the clipboard to the desktop's clipboard manager as it quits,
// while its event loop still runs: the manager's requests for the contents are answered however
// many come at once, and the wait is bounded. Left to the toolkit's own hand-over at exit, after
// the loop has ended, a request queued behind another clipboard event goes unanswered for five
// seconds and the clipboard dies with the process.
#pragma once

#include "Core/Clock.h"

#include <QObject>

class X11Connection;

class ClipboardHandOver final : public QObject
{
    Q_OBJECT

public:
    // How long a manager may take to save the clipboard: one saving text answers within
    // milliseconds, and the quit has a second at most beyond the wait for a dictation, the rest of
    // the stopping order included.
    static constexpr qint64 limitMs = 500;

    enum class Outcome {
        // This process holds nothing on the clipboard.
        nothingHeld,
        // No clipboard manager runs: the contents end with the process.
        noManager,
        // The manager answered (it keeps the contents, or said it would not); the clipboard is
        // let go if the manager has not taken it yet, for one that takes it once its owner is gone.
        answered,
        // The manager did not answer in time: the clipboard was let go, so that the exit does not
        // wait for it again.
        letGo,
    };
    Q_ENUM(Outcome)

    ClipboardHandOver(X11Connection &connection, Clock &clock, QObject *parent = nullptr);
    ~ClipboardHandOver() override;

    // finished() follows: on a later turn of the event loop when there is nothing to wait for,
    // else as the manager answers, and at most limitMs later. A second start while one runs does
    // nothing.
    void start();

Q_SIGNALS:
    void finished(ClipboardHandOver::Outcome outcome);

private:
    [[nodiscard]] bool managerRuns() const;
    void askManager();
    void letGoOnceSaved();
    void finish(Outcome outcome);

    X11Connection &m_connection;
    Clock &m_clock;
    bool m_running = false;
    int m_handler = 0;
    unsigned long m_requestor = 0;
    unsigned long m_ownerWindow = 0;
    Clock::TimerId m_limit = 0;
};
