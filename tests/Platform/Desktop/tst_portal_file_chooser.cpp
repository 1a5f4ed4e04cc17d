// Whether the desktop's file chooser answers through the portal, played on the run's private
// session bus by a second connection of the test: a portal with a file chooser, a portal that
// runs without one (its desktop has no chooser backend), no portal at all and no bus.
#include "Platform/Desktop/PortalFileChooser.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{
// The portal's file chooser as far as the question goes: the interface with its version.
class FileChooserInterface : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
    Q_PROPERTY(uint version READ version)

public:
    explicit FileChooserInterface(QObject *portal)
        : QDBusAbstractAdaptor(portal)
    {
    }
    [[nodiscard]] uint version() const { return 3; }
};

// Another interface the portal runs where no file chooser is there.
class OpenUriInterface : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.OpenURI")
    Q_PROPERTY(uint version READ version)

public:
    explicit OpenUriInterface(QObject *portal)
        : QDBusAbstractAdaptor(portal)
    {
    }
    [[nodiscard]] uint version() const { return 4; }
};

struct FileChooserPortalDouble {
    explicit FileChooserPortalDouble(bool withChooser)
        : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
    {
        new OpenUriInterface(&portal);
        if (withChooser)
            new FileChooserInterface(&portal);
        registered = bus.registerObject(u"/org/freedesktop/portal/desktop"_s, &portal)
            && bus.registerService(u"org.freedesktop.portal.Desktop"_s);
    }
    ~FileChooserPortalDouble()
    {
        bus.unregisterService(u"org.freedesktop.portal.Desktop"_s);
        bus.unregisterObject(u"/org/freedesktop/portal/desktop"_s);
        QDBusConnection::disconnectFromBus(connectionName);
    }

    inline static const QString connectionName = u"nolvar-file-chooser-portal"_s;
    QDBusConnection bus;
    QObject portal;
    bool registered = false;
};

// Asks on `bus` and waits for the answer.
bool answer(const QDBusConnection &bus, bool &available)
{
    PortalFileChooser chooser(bus);
    QSignalSpy answered(&chooser, &PortalFileChooser::answeredChanged);
    if (!answered.wait())
        return false;
    available = chooser.available();
    return chooser.answered() && answered.size() == 1;
}
}

class TestPortalFileChooser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus in this run");
    }

    void answersWhetherTheChooserRuns_data()
    {
        QTest::addColumn<bool>("portalRuns");
        QTest::addColumn<bool>("withChooser");
        QTest::newRow("portal with a file chooser") << true << true;
        QTest::newRow("portal without one") << true << false;
        QTest::newRow("no portal") << false << false;
    }
    void answersWhetherTheChooserRuns()
    {
        QFETCH(bool, portalRuns);
        QFETCH(bool, withChooser);
        std::optional<FileChooserPortalDouble> portal;
        if (portalRuns) {
            portal.emplace(withChooser);
            QVERIFY(portal->registered);
        }
        // Nothing is known before the answer: the drawn dialog is the safe guess.
        PortalFileChooser asking(QDBusConnection::sessionBus());
        QVERIFY(!asking.available());
        QVERIFY(!asking.answered());

        bool available = !withChooser;
        QVERIFY(answer(QDBusConnection::sessionBus(), available));
        QCOMPARE(available, withChooser);
    }

    void noBusMeansNoChooser()
    {
        const QDBusConnection none(u"nolvar-no-bus"_s);
        QVERIFY(!none.isConnected());
        bool available = true;
        QVERIFY(answer(none, available));
        QVERIFY(!available);
    }
};

QTEST_GUILESS_MAIN(TestPortalFileChooser)
#include "tst_portal_file_chooser.moc"
