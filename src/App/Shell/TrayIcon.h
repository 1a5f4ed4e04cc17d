// The tray icon: the application's presence from launch to exit. The tray menu attaches to the
// icon it exposes; notices the user must see once go out as its balloon messages.
#pragma once

#include <QObject>
#include <QSystemTrayIcon>

class TrayIcon final : public QObject
{
    Q_OBJECT

public:
    explicit TrayIcon(QObject *parent = nullptr);

    // Where the tray menu attaches (setContextMenu) and reads activations from.
    [[nodiscard]] QSystemTrayIcon &systemTrayIcon() { return m_icon; }
    // A tray is there to show the icon in; without one the icon waits and the window stays
    // reachable by launching the application again.
    [[nodiscard]] static bool isTrayAvailable();

    void show();
    void retranslate();
    // A balloon when the tray can show one; false when the message had nowhere to go.
    bool showNotice(const QString &title, const QString &message);

Q_SIGNALS:
    // A plain click or a double click on the icon.
    void openRequested();

private:
    QSystemTrayIcon m_icon;
};
