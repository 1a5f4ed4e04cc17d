// Reduce motion from a desktop settings portal played on the run's private session bus by a
// second connection of the test: the first read, the live change signal, other keys and a bus
// without any portal.
#include "Platform/Desktop/PortalReduceMotionSetting.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QString interfaceNamespace = u"org.gnome.desktop.interface"_s;
const QString animationsKey = u"enable-animations"_s;

// The portal's settings interface with one value to hand out; Read wraps it in two variants, as
// the real portal does.
class PortalSettings : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit PortalSettings(QObject *portal)
        : QDBusAbstractAdaptor(portal)
    {
    }

    QVariant value;

public Q_SLOTS:
    QDBusVariant Read(const QString &settingsNamespace, const QString &key)
    {
        ++reads;
        if (settingsNamespace == interfaceNamespace && key == animationsKey && value.isValid())
            return QDBusVariant(QVariant::fromValue(QDBusVariant(value)));
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QString())));
    }

public:
    int reads = 0;
};

struct PortalDouble {
    explicit PortalDouble(const QVariant &enableAnimations)
        : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"nolvar-portal-double"_s))
        , settings(new PortalSettings(&portal))
    {
        settings->value = enableAnimations;
        registered = bus.registerObject(u"/org/freedesktop/portal/desktop"_s, &portal)
                     && bus.registerService(u"org.freedesktop.portal.Desktop"_s);
    }
    ~PortalDouble()
    {
        bus.unregisterService(u"org.freedesktop.portal.Desktop"_s);
        bus.unregisterObject(u"/org/freedesktop/portal/desktop"_s);
        QDBusConnection::disconnectFromBus(u"nolvar-portal-double"_s);
    }

    void change(const QString &settingsNamespace, const QString &key, const QVariant &value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(u"/org/freedesktop/portal/desktop"_s,
                                                         u"org.freedesktop.portal.Settings"_s, u"SettingChanged"_s);
        signal << settingsNamespace << key << QVariant::fromValue(QDBusVariant(value));
        QVERIFY(bus.send(signal));
    }

    // Every signal sent so far has reached this process once a call to the portal has come back:
    // one sender's messages keep their order.
    void flush()
    {
        QDBusMessage read = QDBusMessage::createMethodCall(u"org.freedesktop.portal.Desktop"_s,
                                                           u"/org/freedesktop/portal/desktop"_s,
                                                           u"org.freedesktop.portal.Settings"_s, u"Read"_s);
        read << interfaceNamespace << animationsKey;
        QDBusConnection::sessionBus().call(read, QDBus::BlockWithGui);
        QCoreApplication::processEvents();
    }

    QDBusConnection bus;
    QObject portal;
    PortalSettings *settings;
    bool registered = false;
};
}

class TestPortalReduceMotion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus in this run");
    }

    void readsTheSwitchAndFollowsItsChanges()
    {
        PortalDouble portal(false);
        QVERIFY(portal.registered);
        PortalReduceMotionSetting setting(QDBusConnection::sessionBus());
        QSignalSpy changed(&setting, &ReduceMotionSetting::reduceMotionChanged);
        QSignalSpy read(&setting, &PortalReduceMotionSetting::firstReadFinished);
        QVERIFY(read.wait());
        QVERIFY(setting.answered());
        // Animations off on the desktop: reduce motion on.
        QVERIFY(setting.reduceMotion());
        QCOMPARE(changed.size(), 1);

        portal.change(interfaceNamespace, animationsKey, true);
        QTRY_COMPARE(changed.size(), 2);
        QCOMPARE(changed.last().first().toBool(), false);
        QVERIFY(!setting.reduceMotion());

        // Other keys, other namespaces, a value that is no switch and any peer but the portal
        // change nothing: only the last change below turns reduce motion back on.
        {
            QDBusConnection stranger = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"nolvar-stranger"_s);
            QDBusMessage signal = QDBusMessage::createSignal(u"/org/freedesktop/portal/desktop"_s,
                                                             u"org.freedesktop.portal.Settings"_s, u"SettingChanged"_s);
            signal << interfaceNamespace << animationsKey << QVariant::fromValue(QDBusVariant(false));
            QVERIFY(stranger.send(signal));
            QDBusConnection::disconnectFromBus(u"nolvar-stranger"_s);
        }
        portal.change(interfaceNamespace, u"cursor-size"_s, 48);
        portal.change(u"org.gnome.desktop.a11y"_s, animationsKey, false);
        portal.change(interfaceNamespace, animationsKey, u"off"_s);
        portal.change(interfaceNamespace, animationsKey, true);
        portal.change(interfaceNamespace, animationsKey, false);
        portal.flush();
        QCOMPARE(changed.size(), 3);
        QVERIFY(setting.reduceMotion());
    }

    void animationsOnByDefaultWhenNoPortalAnswers()
    {
        PortalReduceMotionSetting setting(QDBusConnection::sessionBus());
        QSignalSpy read(&setting, &PortalReduceMotionSetting::firstReadFinished);
        QVERIFY(read.wait(30000));
        QVERIFY(!setting.answered());
        QVERIFY(!setting.reduceMotion());

        const QDBusConnection none(u"nolvar-no-such-connection"_s);
        PortalReduceMotionSetting offline(none);
        QSignalSpy offlineRead(&offline, &PortalReduceMotionSetting::firstReadFinished);
        QVERIFY(offlineRead.wait());
        QVERIFY(!offline.reduceMotion());
    }

    void aPortalWithoutTheKeyLeavesMotionOn()
    {
        PortalDouble portal{QVariant()};
        QVERIFY(portal.registered);
        PortalReduceMotionSetting setting(QDBusConnection::sessionBus());
        QSignalSpy read(&setting, &PortalReduceMotionSetting::firstReadFinished);
        QVERIFY(read.wait());
        QCOMPARE(portal.settings->reads, 1);
        QVERIFY(!setting.reduceMotion());
    }
};

QTEST_GUILESS_MAIN(TestPortalReduceMotion)
#include "tst_portal_reduce_motion.moc"
