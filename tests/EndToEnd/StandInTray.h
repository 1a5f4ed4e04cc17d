// The desktop's tray as a test plays it: a stand-in StatusNotifier watcher on the session bus that
// the application's tray icon registers with, and a reader that clicks the icon's menu items.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <optional>

class StandInTray
{
public:
    // Why this machine cannot play the tray; none when it can.
    [[nodiscard]] static std::optional<QString> missingFacility();

    StandInTray() = default;
    ~StandInTray();
    StandInTray(const StandInTray &) = delete;
    StandInTray &operator=(const StandInTray &) = delete;

    // Before the application starts: true once the watcher is on the bus.
    [[nodiscard]] bool start();
    // Clicks the top-level menu item titled `label` of the first icon that registered; false when
    // no icon registered within the wait or its menu has no such item.
    [[nodiscard]] bool click(const QString &label);

private:
    [[nodiscard]] static QByteArray runReader(const QStringList &arguments);

    QProcess m_watcher;
    QByteArray m_watched;
};
