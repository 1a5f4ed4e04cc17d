// The tray icon: the application's presence from launch to exit. The tray menu attaches to the
// icon it exposes; notices the user must see once go out as its balloon messages. It also knows
// which picture the desktop's panel wants: the coloured orb, or a monochrome one of the theme.
#pragma once

#include <QObject>
#include <QSystemTrayIcon>

class Clock;

class TrayIcon final : public QObject
{
    Q_OBJECT

public:
    // `clock` bounds the wait for a tray that never asks for the picture.
    explicit TrayIcon(Clock &clock, QObject *parent = nullptr);

    // Where the tray menu attaches (setContextMenu) and reads activations from.
    [[nodiscard]] QSystemTrayIcon &systemTrayIcon() { return m_icon; }
    // A tray is there to show the icon in; without one the icon waits and the window stays
    // reachable by launching the application again.
    [[nodiscard]] static bool isTrayAvailable();

    // The theme's monochrome icon of the application where the desktop draws every icon of its
    // panel in the panel's own ink (GNOME's top bar and the desktops built on it); none on other
    // desktops, whose trays show application icons in colour, and none when the icon theme
    // lacks it (a build that was never installed): the orb in the dictation's colours shows then.
    // `currentDesktop` is XDG_CURRENT_DESKTOP.
    [[nodiscard]] static QIcon symbolicVariant(const QString &currentDesktop);
    [[nodiscard]] static bool desktopPrefersSymbolic(const QString &currentDesktop);
    static constexpr char symbolicIconName[] = "app.nolvar.Nolvar-symbolic";

    // Shows the icon; `shown` follows once the desktop's tray has had its chance to draw it.
    void show();
    void retranslate();
    // A balloon when the tray can show one; false when the message had nowhere to go. `icon`
    // says what kind of news it is: a warning sign only for what went wrong.
    bool showNotice(const QString &title, const QString &message,
                    QSystemTrayIcon::MessageIcon icon = QSystemTrayIcon::Information);

Q_SIGNALS:
    // A plain click or a double click on the icon.
    void openRequested();
    // After show: a StatusNotifier tray on the session bus has taken the icon's picture to draw
    // it (or has not asked for it within half a second); without one, at the event loop's next turn.
    void shown();

private:
    class Picture;

    void emitShownOnceTheTrayDrawsIt();
    void pictureTaken();

    Clock &m_clock;
    QSystemTrayIcon m_icon;
    bool m_awaitingPicture = false;
};
