// A desktop's clipboard manager as a quitting program meets it: it owns CLIPBOARD_MANAGER and,
// asked to save the targets, fetches the clipboard's text from its owner with two requests at
// once (its targets and its text), takes the clipboard over and serves the text itself, then
// answers (or, as some managers do, answers first and takes the clipboard over only once its
// owner has let go of it); asked again while it serves, it answers at once. Works on its own X connection, on the
// thread's event loop.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

struct xcb_connection_t;
class QSocketNotifier;
class QTimer;

class ClipboardManagerStandIn final : public QObject
{
    Q_OBJECT

public:
    ClipboardManagerStandIn();
    ~ClipboardManagerStandIn() override;

    // Takes the manager's selection on $DISPLAY; false when it cannot.
    [[nodiscard]] bool start();
    // A manager that never answers a request to save (it hangs, or is stopped).
    void setSilent(bool silent) { m_silent = silent; }
    // A manager that answers once it has saved the text but takes the clipboard over only once
    // its owner has let go of it (it looks a few times a second).
    void setTakesOverOnceOwnerGone(bool waits) { m_waitsForOwnerToGo = waits; }
    // The text the last program to quit handed over; none when none did.
    [[nodiscard]] std::optional<QString> savedText() const { return m_saved; }
    // Whether the manager owns the clipboard now, serving what it saved.
    [[nodiscard]] bool ownsClipboard();
    // How many programs asked it to save their clipboard.
    [[nodiscard]] int saveRequests() const { return m_saveRequests; }

private:
    void drain();
    void handleRequest(const void *event);
    void handleAnswer(const void *event);
    void serve(const void *event);
    void answerSaveRequest(bool saved);
    void takeOverIfOwnerGone();
    void takeOver();
    [[nodiscard]] quint32 atom(const char *name);

    xcb_connection_t *m_connection = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    quint32 m_window = 0;
    quint32 m_manager = 0;
    quint32 m_saveTargets = 0;
    quint32 m_clipboard = 0;
    quint32 m_targets = 0;
    quint32 m_utf8 = 0;
    quint32 m_targetsProperty = 0;
    quint32 m_textProperty = 0;
    bool m_silent = false;
    bool m_waitsForOwnerToGo = false;
    QTimer *m_ownerWatch = nullptr;
    // It owns the clipboard with what it saved.
    bool m_serving = false;
    int m_saveRequests = 0;
    // The program waiting for the answer to its save request, and the fetches still out.
    quint32 m_requestor = 0;
    quint32 m_requestorProperty = 0;
    quint32 m_requestTime = 0;
    int m_fetchesOut = 0;
    std::optional<QString> m_fetched;
    std::optional<QString> m_saved;
};
