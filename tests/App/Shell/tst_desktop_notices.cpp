// Notices reach the session's notification server with their texts and the icon of their kind; without a server the
// fallback the caller gave runs instead. On the run's private session bus.
#include "App/Shell/DesktopNotices.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// A notification server of the test's own, on a connection of its own.
class NotificationServer final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList received;

public Q_SLOTS:
    uint Notify(const QString &application, uint replaces, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        Q_UNUSED(replaces);
        Q_UNUSED(actions);
        Q_UNUSED(hints);
        Q_UNUSED(timeout);
        received << application + u" ["_s + icon + u"]: "_s + summary + u" / "_s + body;
        return uint(received.size());
    }
};
}

class TestDesktopNotices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(QDBusConnection::sessionBus().isConnected()); }

    void reachesTheNotificationServer()
    {
        QDBusConnection serverBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"notification-server"_s);
        NotificationServer server;
        QVERIFY(serverBus.registerObject(u"/org/freedesktop/Notifications"_s, &server, QDBusConnection::ExportAllSlots));
        QVERIFY(serverBus.registerService(u"org.freedesktop.Notifications"_s));

        DesktopNotices notices(QDBusConnection::sessionBus());
        bool fellBack = false;
        // Good news carries no warning sign; a failure does.
        notices.show(u"Up to date"_s, u"This build is the latest one."_s, false, [&fellBack] { fellBack = true; });
        notices.show(u"Check failed"_s, u"No answer."_s, true, [&fellBack] { fellBack = true; });
        QTRY_COMPARE(server.received,
                     (QStringList{u"Nolvar [dialog-information]: Up to date / This build is the latest one."_s,
                                  u"Nolvar [dialog-warning]: Check failed / No answer."_s}));
        QTest::qWait(50);
        QVERIFY(!fellBack);

        serverBus.unregisterService(u"org.freedesktop.Notifications"_s);
        QDBusConnection::disconnectFromBus(u"notification-server"_s);
    }

    void fallsBackWithoutAServer()
    {
        QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.Notifications"_s));
        DesktopNotices notices(QDBusConnection::sessionBus());
        bool fellBack = false;
        notices.show(u"Up to date"_s, u"This build is the latest one."_s, false, [&fellBack] { fellBack = true; });
        QTRY_VERIFY(fellBack);
    }
};

QTEST_GUILESS_MAIN(TestDesktopNotices)
#include "tst_desktop_notices.moc"
