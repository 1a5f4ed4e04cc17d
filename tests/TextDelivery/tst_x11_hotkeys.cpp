// The clipboard shortcuts and selection capture on a real X server: grabbed presses never reach
// the window in front, lock keys do not break them, and the selection is read without a key.
#include "support/DeliveryTarget.h"
#include "Platform/Keys/KeyTable.h"
#include "Platform/Keys/X11HotkeyGrabber.h"
#include "Platform/Pasteboard/QtSelectionSource.h"
#include "Platform/X11/X11Connection.h"
#include "support/Xdotool.h"

#include <QTest>

class TestX11Hotkeys : public QObject
{
    Q_OBJECT

    X11Connection m_connection;

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_connection.isOpen())
            QSKIP("no X display");
    }

    void grabbedShortcutFiresOncePerPressAndNeverReachesTheWindow_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addRow("no lock") << QString();
        QTest::addRow("Caps Lock") << u"Caps_Lock"_s;
        QTest::addRow("Num Lock") << u"Num_Lock"_s;
    }
    void grabbedShortcutFiresOncePerPressAndNeverReachesTheWindow()
    {
        QFETCH(QString, lock);
        Target target(u"hotkeys-target"_s);
        QVERIFY(target.waitForLine(u"ready"_s));
        X11HotkeyGrabber grabber(m_connection);
        QList<QPair<quint16, quint64>> presses;
        grabber.setHandler([&](quint16 key, quint64 flags) { presses.append({key, flags}); });
        QVERIFY(grabber.grab(VirtualKey::v, KeyFlag::command | KeyFlag::option));

        if (!lock.isEmpty())
            xdotool({u"key"_s, lock});
        // Held long enough to auto-repeat: still one press.
        xdotool({u"keydown"_s, u"ctrl+alt+v"_s, u"sleep"_s, u"0.8"_s, u"keyup"_s, u"ctrl+alt+v"_s});
        QTRY_COMPARE(presses.size(), 1);
        QCOMPARE(presses.first(), (QPair<quint16, quint64>{VirtualKey::v, KeyFlag::command | KeyFlag::option}));
        // A press the grab does not match goes to the window: proof the window was listening.
        xdotool({u"key"_s, u"ctrl+alt+shift+v"_s});
        QVERIFY(target.waitForLine(u"key:Ctrl+Alt+Shift+V"_s));
        if (!lock.isEmpty())
            xdotool({u"key"_s, lock});
        m_connection.sync();
        QCOMPARE(presses.size(), 1);
        QVERIFY(!target.lines.contains(u"key:Ctrl+Alt+V"_s));
    }

    void releasedShortcutReachesTheWindowAgain()
    {
        Target target(u"hotkeys-released"_s);
        QVERIFY(target.waitForLine(u"ready"_s));
        X11HotkeyGrabber grabber(m_connection);
        int presses = 0;
        grabber.setHandler([&](quint16, quint64) { ++presses; });
        QVERIFY(grabber.grab(VirtualKey::c, KeyFlag::command | KeyFlag::option));
        grabber.releaseAll();
        xdotool({u"key"_s, u"ctrl+alt+c"_s});
        QVERIFY(target.waitForLine(u"key:Ctrl+Alt+C"_s));
        QCOMPARE(presses, 0);
    }

    void selectionIsReadWithoutSendingAKey()
    {
        Target target(u"selection-target"_s);
        QVERIFY(target.waitForLine(u"ready"_s));
        target.send("set  picked words");
        target.send("select all");
        QtSelectionSource selection;
        std::optional<QString> selected;
        QTRY_VERIFY((selected = selection.selectedText()).has_value());
        QCOMPARE(*selected, u" picked words"_s); // leading space kept
        const auto keys = target.lines.filter(u"key:"_s);
        QVERIFY2(keys.isEmpty(), qPrintable(keys.join(u", "_s)));
    }
};

QTEST_MAIN(TestX11Hotkeys)
#include "tst_x11_hotkeys.moc"
