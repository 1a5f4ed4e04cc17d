// The pointer gesture on a real X server, driven by xdotool: a held double press gives the
// pre-capture, the commit and the release, a drag before the commit abandons it, and the window
// under the pointer still gets every click.
#include "Triggers/Pointer/PointerActivationService.h"

#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Platform/RawInput/X11RawInputObserver.h"
#include "Platform/X11/X11Connection.h"
#include "support/DeliveryTarget.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/Xdotool.h"

#include <QTemporaryDir>

class TestX11PointerGesture : public QObject
{
    Q_OBJECT

    X11Connection m_connection;

    // A gesture service on the real clock, recording the events it sends by name.
    struct Gesture {
        explicit Gesture(X11Connection &connection)
            : observer(connection)
            , settings(dir.filePath(u"nolvar.conf"_s))
            , service(observer, settings, Clock::system(), events, faults)
        {
            QObject::connect(&service, &PointerActivationService::preCaptureBegan, [this] { sent << u"preCapture"_s; });
            QObject::connect(&service, &PointerActivationService::committed, [this] { sent << u"committed"_s; });
            QObject::connect(&service, &PointerActivationService::released, [this] { sent << u"released"_s; });
            QObject::connect(&service, &PointerActivationService::cancelled, [this] { sent << u"cancelled"_s; });
            service.start();
        }

        X11RawInputObserver observer;
        QTemporaryDir dir;
        SettingsStore settings;
        RecordingEventLog events;
        RecordingFaultReporter faults;
        PointerActivationService service;
        QStringList sent;
    };

    // Starts the window under the pointer and puts the pointer on its centre.
    static bool openTarget(Target &target)
    {
        if (!QTest::qWaitFor([&] {
                while (target.process.canReadLine())
                    target.lines.append(QString::fromUtf8(target.process.readLine()).chopped(1));
                return !target.lines.isEmpty() && target.lines.last().startsWith(u"ready "_s);
            }, 5000))
            return false;
        const QStringList centre = target.lines.takeLast().split(u' ');
        return QProcess::execute(u"xdotool"_s, {u"mousemove"_s, centre.value(1), centre.value(2)}) == 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_connection.isOpen())
            QSKIP("no X display");
    }

    void heldDoublePressRunsTheWholeGesture()
    {
        Target target(u"pointer-target"_s, QCoreApplication::applicationDirPath() + u"/pointer_target_app"_s);
        QVERIFY(openTarget(target));
        Gesture gesture(m_connection);
        QVERIFY(gesture.service.isObserving());

        xdotool({u"click"_s, u"1"_s, u"mousedown"_s, u"1"_s});
        QTRY_COMPARE(gesture.sent, (QStringList{u"preCapture"_s, u"committed"_s}));
        // After the commit the pointer may wander.
        xdotool({u"mousemove_relative"_s, u"--"_s, u"40"_s, u"30"_s});
        m_connection.sync();
        xdotool({u"mouseup"_s, u"1"_s});
        QTRY_COMPARE(gesture.sent, (QStringList{u"preCapture"_s, u"committed"_s, u"released"_s}));

        QVERIFY(target.waitForLine(u"double:1"_s));
        // The click's release and the held press's own.
        QVERIFY(target.waitForLines(u"release:1"_s, 2));
        QCOMPARE(target.lines.count(u"press:1"_s), 1);
        QCOMPARE(target.lines.count(u"release:1"_s), 2);
    }

    void dragBeforeTheCommitCancels()
    {
        Target target(u"pointer-target"_s, QCoreApplication::applicationDirPath() + u"/pointer_target_app"_s);
        QVERIFY(openTarget(target));
        Gesture gesture(m_connection);

        // Raw events carry no position: the press is read before the pointer moves on.
        xdotool({u"click"_s, u"1"_s, u"mousedown"_s, u"1"_s});
        m_connection.sync();
        xdotool({u"mousemove_relative"_s, u"--"_s, u"20"_s, u"0"_s});
        QTRY_VERIFY(gesture.sent.contains(u"cancelled"_s));
        xdotool({u"mouseup"_s, u"1"_s});
        QVERIFY(target.waitForLine(u"double:1"_s));
        m_connection.sync();
        QTest::qWait(800);
        // A loaded machine may reach the pre-capture before the move arrives; never the commit.
        gesture.sent.removeAll(u"preCapture"_s);
        QCOMPARE(gesture.sent, QStringList{u"cancelled"_s});
    }
};

QTEST_MAIN(TestX11PointerGesture)
#include "tst_x11_pointer_gesture.moc"
