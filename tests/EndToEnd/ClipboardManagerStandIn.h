// A desktop's clipboard manager as a quitting program meets it: it owns CLIPBOARD_MANAGER and,
// asked to save the targets, takes the clipboard's text from the program before it exits, so that
// what the program left on the clipboard outlives it. Works on its own X connection.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

struct xcb_connection_t;
class QSocketNotifier;

class ClipboardManagerStandIn final : public QObject
{
    Q_OBJECT

public:
    ClipboardManagerStandIn();
    ~ClipboardManagerStandIn() override;

    // Takes the manager's selection on $DISPLAY; false when it cannot.
    [[nodiscard]] bool start();
    // The text the last program to quit handed over; none when none did.
    [[nodiscard]] std::optional<QString> savedText() const { return m_saved; }

private:
    void drain();
    [[nodiscard]] quint32 atom(const char *name);

    xcb_connection_t *m_connection = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    quint32 m_window = 0;
    quint32 m_manager = 0;
    quint32 m_saveTargets = 0;
    quint32 m_clipboard = 0;
    quint32 m_utf8 = 0;
    quint32 m_property = 0;
    // The program waiting for the answer to its save request.
    quint32 m_requestor = 0;
    quint32 m_requestorProperty = 0;
    std::optional<QString> m_saved;
};
