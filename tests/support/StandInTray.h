// The desktop's tray as a test plays it: a stand-in StatusNotifier watcher on the session bus that
// the application's tray icon registers with, and a reader of the icon's menu that clicks its
// items as the desktop's tray does.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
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

    // Before the application starts: true once the watcher is on the bus. With `pictureAfterMs`
    // it asks a registered icon for its picture that much later, as a busy panel does, and a
    // launch waits for its tray that long.
    [[nodiscard]] bool start(int pictureAfterMs = 0);

    // Where what the tray has heard ends now: an icon that registers later is found from it.
    [[nodiscard]] qsizetype mark();
    // The service of the first icon that registered after `mark` (0: since the tray started), once
    // one has; empty when none does within `timeoutMs`.
    [[nodiscard]] QString iconRegisteredAfter(qsizetype mark, int timeoutMs);
    // The same for the first icon of the process `processID` that is still on the bus.
    [[nodiscard]] QString iconOfProcessRegisteredAfter(qsizetype mark, qint64 processID, int timeoutMs);

    // The menu of the icon `service` as the tray reads it: its items under "children", each with
    // its "id" and "label".
    [[nodiscard]] static QJsonObject menu(const QString &service);
    // The id of `menu`'s top-level item titled `label`; 0 when there is none.
    [[nodiscard]] static int itemId(const QJsonObject &menu, const QString &label);
    static void clickItem(const QString &service, int id);
    // Clicks the top-level item titled `label` of the icon `service`'s menu; false when it has none.
    [[nodiscard]] static bool click(const QString &service, const QString &label);
    // The same on the first icon that registered; false also when none did within the wait.
    [[nodiscard]] bool click(const QString &label);
    // A click of the top-level item titled `label` of the icon `service`'s menu, looked up now and
    // sent when called, without asking the application anything more or waiting for it to take
    // the click: it reaches an application that is busy, or held stopped, once it runs again, as
    // a panel's does. Calling it answers whether the click went out; empty when there is no item.
    [[nodiscard]] static std::function<bool()> clickToSendLater(const QString &service, const QString &label);

private:
    [[nodiscard]] static QByteArray runReader(const QStringList &arguments);

    QProcess m_watcher;
    QByteArray m_watched;
};
