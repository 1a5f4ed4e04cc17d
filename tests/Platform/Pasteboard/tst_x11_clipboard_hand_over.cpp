#include "Platform/Pasteboard/ClipboardHandOver.h"
#include "Platform/X11/X11Connection.h"
#include "support/ClipboardManagerStandIn.h"
#include "support/ManualClock.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// What a quitting process holds on the clipboard goes to the desktop's clipboard manager while
// its event loop still runs, the manager's requests answered however many come at once, and
// never longer than a second: one that does not answer gets the clipboard let go, so that the
// exit does not wait for it again.
class TestX11ClipboardHandOver : public QObject
{
    Q_OBJECT

    std::unique_ptr<X11Connection> m_connection;

    static QClipboard *clipboard() { return QGuiApplication::clipboard(); }

    struct Rig {
        ManualClock clock;
        ClipboardHandOver handOver;
        QSignalSpy finished{&handOver, &ClipboardHandOver::finished};
        explicit Rig(X11Connection &connection)
            : handOver(connection, clock)
        {
        }
        // The hand-over's first wait is a turn of the event loop; the clock moves only when told.
        [[nodiscard]] std::optional<ClipboardHandOver::Outcome> outcomeAfterATurn()
        {
            QTest::qWait(50);
            clock.advance(0);
            if (finished.isEmpty())
                return std::nullopt;
            return finished.takeFirst().first().value<ClipboardHandOver::Outcome>();
        }
    };

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        m_connection = std::make_unique<X11Connection>();
        QVERIFY(m_connection->isOpen());
    }

    void cleanup()
    {
        clipboard()->clear(QClipboard::Clipboard);
        clipboard()->clear(QClipboard::Selection);
    }

    // With nothing of ours on the clipboard, or no manager to take it, nothing is waited for; a
    // selection in one of our fields is let go either way, since it ends with the process.
    void nothingToWaitFor_data()
    {
        QTest::addColumn<bool>("ownsClipboard");
        QTest::addColumn<bool>("managerRuns");
        QTest::addColumn<ClipboardHandOver::Outcome>("outcome");
        QTest::newRow("nothing of ours, a manager runs") << false << true << ClipboardHandOver::Outcome::nothingHeld;
        QTest::newRow("ours, no manager") << true << false << ClipboardHandOver::Outcome::noManager;
    }
    void nothingToWaitFor()
    {
        QFETCH(bool, ownsClipboard);
        QFETCH(bool, managerRuns);
        QFETCH(ClipboardHandOver::Outcome, outcome);
        ClipboardManagerStandIn manager;
        if (managerRuns)
            QVERIFY(manager.start());
        if (ownsClipboard)
            clipboard()->setText(u"copied in Nolvar"_s);
        clipboard()->setText(u"selected in a field"_s, QClipboard::Selection);
        QVERIFY(clipboard()->ownsSelection());

        Rig rig(*m_connection);
        rig.handOver.start();
        QVERIFY(rig.finished.isEmpty());
        QVERIFY(rig.outcomeAfterATurn() == outcome);
        QVERIFY(!clipboard()->ownsSelection());
        QCOMPARE(clipboard()->ownsClipboard(), ownsClipboard);
        QCOMPARE(manager.saveRequests(), 0);
    }

    // The manager asks for the targets and the text at once, keeps the text and serves it
    // itself: the clipboard is the user's again once this process has gone. A manager that
    // answers first and takes the clipboard over only once its owner has gone gets it let go as
    // it answers, so that the toolkit does not ask it again at exit and wait for it.
    void aManagerTakesTheClipboardOver_data()
    {
        QTest::addColumn<bool>("takesOverOnceOwnerGone");
        QTest::newRow("takes it over, then answers") << false;
        QTest::newRow("answers, then takes it over once its owner has gone") << true;
    }
    void aManagerTakesTheClipboardOver()
    {
        QFETCH(bool, takesOverOnceOwnerGone);
        ClipboardManagerStandIn manager;
        manager.setTakesOverOnceOwnerGone(takesOverOnceOwnerGone);
        QVERIFY(manager.start());
        const QString text = u"the user's own clipboard — ✓"_s;
        clipboard()->setText(text);

        Rig rig(*m_connection);
        rig.handOver.start();
        QVERIFY(rig.finished.wait(2000));
        QCOMPARE(rig.finished.first().first().value<ClipboardHandOver::Outcome>(),
                 ClipboardHandOver::Outcome::answered);
        QCOMPARE(manager.saveRequests(), 1);
        QCOMPARE(manager.savedText(), text);
        QTRY_VERIFY_WITH_TIMEOUT(!clipboard()->ownsClipboard(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(manager.ownsClipboard(), 2000);
    }

    // A manager that never answers costs the second and no more, and the clipboard is let go.
    void aSilentManagerCostsTheLimitAndNoMore()
    {
        ClipboardManagerStandIn manager;
        manager.setSilent(true);
        QVERIFY(manager.start());
        clipboard()->setText(u"the user's own clipboard"_s);

        Rig rig(*m_connection);
        rig.handOver.start();
        QTRY_COMPARE_WITH_TIMEOUT(manager.saveRequests(), 1, 2000);
        rig.clock.advance(ClipboardHandOver::limitMs - 1);
        QVERIFY(rig.finished.isEmpty());
        QVERIFY(clipboard()->ownsClipboard());
        rig.clock.advance(1);
        QCOMPARE(rig.finished.size(), 1);
        QCOMPARE(rig.finished.first().first().value<ClipboardHandOver::Outcome>(), ClipboardHandOver::Outcome::letGo);
        QVERIFY(!clipboard()->ownsClipboard());
    }
};

QTEST_MAIN(TestX11ClipboardHandOver)
#include "tst_x11_clipboard_hand_over.moc"
