// Whether the desktop's own file chooser answers through the file-chooser portal. Asked once,
// without waiting: the portal may take a moment to start, and until it has answered (or when no
// bus or no portal with a file chooser is there) the application draws its own dialog.
#pragma once

#include <QDBusConnection>
#include <QObject>

class PortalFileChooser final : public QObject
{
    Q_OBJECT

public:
    // Asks the portal on the session bus.
    explicit PortalFileChooser(QObject *parent = nullptr);
    // Asks the portal on `bus` (tests hand in their own).
    explicit PortalFileChooser(const QDBusConnection &bus, QObject *parent = nullptr);

    [[nodiscard]] bool available() const { return m_available; }
    [[nodiscard]] bool answered() const { return m_answered; }

Q_SIGNALS:
    // The question came back, with a file chooser or without one.
    void answeredChanged();

private:
    void settle(bool available);

    bool m_available = false;
    bool m_answered = false;
};
