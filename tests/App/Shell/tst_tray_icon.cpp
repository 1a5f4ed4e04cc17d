// Which picture the tray shows: the theme's monochrome icon on desktops whose panel draws every
// icon in its own ink, found in an icon theme laid out as an install lays it out, and nothing of
// the kind elsewhere or where the theme lacks it, so the orb in the dictation's colours shows.
// And when the icon counts as shown: once a StatusNotifier tray on the run's session bus has
// taken its picture.
#include "App/Shell/TrayIcon.h"
#include "support/BuildTree.h"
#include "support/ManualClock.h"
#include "support/SymbolicIconTheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QIcon>
#include <QImage>
#include <QMutex>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace Qt::StringLiterals;

namespace
{
const QString watcherService = u"org.kde.StatusNotifierWatcher"_s;
const QString watcherPath = u"/StatusNotifierWatcher"_s;
const QString properties = u"org.freedesktop.DBus.Properties"_s;

// A StatusNotifier watcher of the test's own, on a connection and a thread of their own (the
// icon asks it whether a host is there while the test's thread waits). Like a desktop whose panel
// draws an item some time after the item registered, it asks for the picture only when told.
class StandInWatcher final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)

public:
    explicit StandInWatcher(const QDBusConnection &bus)
        : m_bus(bus)
    {
    }

    [[nodiscard]] bool isStatusNotifierHostRegistered() const { return true; }
    [[nodiscard]] int protocolVersion() const { return 0; }
    [[nodiscard]] QStringList registeredItems() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_items;
    }
    [[nodiscard]] bool pictureTaken() const { return m_pictureTaken; }

    // On the watcher's thread: asks the item that registered for its picture.
    void askForThePicture()
    {
        QDBusMessage question = QDBusMessage::createMethodCall(registeredItems().value(0), u"/StatusNotifierItem"_s,
                                                               properties, u"Get"_s);
        question << u"org.kde.StatusNotifierItem"_s << u"IconPixmap"_s;
        auto *answer = new QDBusPendingCallWatcher(m_bus.asyncCall(question), this);
        connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
            m_pictureTaken = !call->isError();
            call->deleteLater();
        });
    }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString &service, const QDBusMessage &message)
    {
        const QMutexLocker lock(&m_mutex);
        m_items << (service.startsWith(u'/') ? message.service() : service);
    }
    void RegisterStatusNotifierHost(const QString &service) { Q_UNUSED(service); }

private:
    QDBusConnection m_bus;
    mutable QMutex m_mutex;
    QStringList m_items;
    std::atomic<bool> m_pictureTaken = false;
};

// The stand-in watcher on the session bus, in this process (unlike the tray the application tests
// run, it asks for the picture only when told), for as long as this lives.
struct InProcessTray {
    InProcessTray()
    {
        watcher.moveToThread(&thread);
        thread.start();
        m_up = bus.registerObject(watcherPath, &watcher,
                                  QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties)
            && bus.registerService(watcherService);
    }
    ~InProcessTray()
    {
        bus.unregisterService(watcherService);
        bus.unregisterObject(watcherPath);
        thread.quit();
        thread.wait();
        QDBusConnection::disconnectFromBus(connectionName);
    }
    InProcessTray(const InProcessTray &) = delete;
    InProcessTray &operator=(const InProcessTray &) = delete;
    [[nodiscard]] bool isUp() const { return m_up; }

    static inline const QString connectionName = u"stand-in-watcher"_s;
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
    QThread thread;
    StandInWatcher watcher{bus};

private:
    bool m_up = false;
};
}

class TestTrayIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_themes.isValid());
        QVERIFY(writeSymbolicIconTheme(m_themes.path(), BuildTree::path(NOLVAR_SYMBOLIC_ICON)));
    }

    void cleanup()
    {
        QIcon::setThemeSearchPaths(m_savedPaths);
        QIcon::setThemeName(m_savedTheme);
    }

    void theDesktopDecidesThePicture_data()
    {
        QTest::addColumn<QString>("currentDesktop");
        QTest::addColumn<bool>("symbolic");
        QTest::newRow("GNOME") << u"GNOME"_s << true;
        QTest::newRow("Ubuntu's GNOME") << u"ubuntu:GNOME"_s << true;
        QTest::newRow("GNOME Flashback") << u"GNOME-Flashback:GNOME"_s << true;
        QTest::newRow("Unity") << u"Unity"_s << true;
        QTest::newRow("written in lower case") << u"ubuntu:gnome"_s << true;
        QTest::newRow("Budgie") << u"Budgie:GNOME"_s << true;
        QTest::newRow("elementary") << u"Pantheon"_s << true;
        QTest::newRow("KDE Plasma") << u"KDE"_s << false;
        QTest::newRow("Xfce") << u"XFCE"_s << false;
        QTest::newRow("Cinnamon") << u"X-Cinnamon"_s << false;
        QTest::newRow("none said") << QString() << false;
        QTest::newRow("a name that only contains GNOME") << u"NOTGNOME"_s << false;
    }
    void theDesktopDecidesThePicture()
    {
        QFETCH(QString, currentDesktop);
        QFETCH(bool, symbolic);
        QIcon::setThemeSearchPaths({m_themes.path()});
        QIcon::setThemeName(u"hicolor"_s);
        QCOMPARE(TrayIcon::desktopPrefersSymbolic(currentDesktop), symbolic);
        const QIcon icon = TrayIcon::symbolicVariant(currentDesktop);
        QCOMPARE(icon.isNull(), !symbolic);
        if (!symbolic)
            return;
        // Named, so a StatusNotifier host looks it up in its own theme and draws it in the
        // panel's ink; drawn, for a tray that takes pixels: one ink, nothing of the orb's colours.
        QCOMPARE(icon.name(), QString::fromLatin1(TrayIcon::symbolicIconName));
        const QImage picture = icon.pixmap(22, 22).toImage().convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> inks;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) == 255)
                    inks.insert(picture.pixel(x, y));
            }
        }
        QCOMPARE(inks.size(), 1);
    }

    // A build that was never installed has no such icon in any theme: the orb stays.
    void withoutTheInstalledIconTheOrbStays()
    {
        QTemporaryDir empty;
        QIcon::setThemeSearchPaths({empty.path()});
        QIcon::setThemeName(u"hicolor"_s);
        QVERIFY(TrayIcon::symbolicVariant(u"GNOME"_s).isNull());
    }

    // The watcher answers the icon's questions at once, but its panel asks for the picture only
    // later, or never: until then the icon is not drawn, and what waits for the tray keeps
    // waiting, though only for half a second when nothing asks.
    void shownOnceTheTrayHasTakenThePicture_data()
    {
        QTest::addColumn<bool>("trayAsks");
        QTest::newRow("the panel asks for the picture") << true;
        QTest::newRow("nothing ever asks") << false;
    }
    void shownOnceTheTrayHasTakenThePicture()
    {
        QFETCH(bool, trayAsks);
        InProcessTray tray;
        QVERIFY(tray.isUp());
        StandInWatcher &watcher = tray.watcher;

        ManualClock clock;
        TrayIcon icon(clock);
        QSignalSpy shown(&icon, &TrayIcon::shown);
        QVERIFY(TrayIcon::isTrayAvailable());
        icon.show();
        QTRY_COMPARE(watcher.registeredItems().size(), 1);
        // The watcher answers a connection's questions in order: once this one is answered, so is
        // anything the icon asked it before, and its answer has been taken in.
        QDBusMessage question = QDBusMessage::createMethodCall(watcherService, watcherPath, properties, u"Get"_s);
        question << watcherService << u"ProtocolVersion"_s;
        QCOMPARE(QDBusConnection::sessionBus().call(question).type(), QDBusMessage::ReplyMessage);
        clock.advance(499);
        QCoreApplication::processEvents();
        QCOMPARE(shown.count(), 0);

        if (trayAsks) {
            QMetaObject::invokeMethod(&watcher, [&watcher] { watcher.askForThePicture(); });
            QTRY_VERIFY(watcher.pictureTaken());
        } else {
            clock.advance(1);
        }
        QTRY_COMPARE(shown.count(), 1);
        // Taken again, or the wait run out after all: nothing more follows.
        clock.advance(500);
        QCoreApplication::processEvents();
        QCOMPARE(shown.count(), 1);
    }

private:
    QTemporaryDir m_themes;
    const QStringList m_savedPaths = QIcon::themeSearchPaths();
    const QString m_savedTheme = QIcon::themeName();
};

QTEST_MAIN(TestTrayIcon)
#include "tst_tray_icon.moc"
