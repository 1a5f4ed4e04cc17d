// The key poster on a real X server, into a field of the test's own: a key goes up after its
// dwell however this process fares meanwhile, keys never overlap, and a process that ends while
// the server still holds one of its keys leaves it down for nobody.
#include "OpenKeyPoster.h"

#include "Platform/Keys/KeyTable.h"
#include "Platform/X11/X11Connection.h"
#include "support/BuildTree.h"
#include "support/HeldKeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// A field that notes every key going down and up, as its window is told.
class WatchedField final : public QLineEdit
{
public:
    QStringList keys;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto *key = static_cast<QKeyEvent *>(event);
            keys.append((event->type() == QEvent::KeyPress ? u"down "_s : u"up "_s)
                        + QKeySequence(key->key()).toString());
        }
        return QLineEdit::event(event);
    }
};

// Longer than any keyboard's repeat delay (660 ms on this server, 500 ms on GNOME).
constexpr int pastTheRepeatDelayMs = 800;
}

class TestX11KeyPoster : public QObject
{
    Q_OBJECT

    std::unique_ptr<X11Connection> m_connection;
    std::unique_ptr<WatchedField> m_field;

    bool fieldInFront()
    {
        m_field = std::make_unique<WatchedField>();
        m_field->setWindowTitle(u"Key poster target"_s);
        m_field->resize(320, 60);
        m_field->show();
        m_field->activateWindow();
        return QTest::qWaitForWindowActive(m_field.get(), 10'000) && m_field->hasFocus();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_connection = std::make_unique<X11Connection>();
        if (!m_connection->isOpen())
            QSKIP("no X display");
    }

    void init()
    {
        QCOMPARE(HeldKeys::names(HeldKeys::now()), QString());
        QVERIFY(fieldInFront());
    }

    // Whatever a failed case left down is let go of, so that the next one starts on a quiet keyboard.
    void cleanup()
    {
        const QList<int> held = HeldKeys::now();
        HeldKeys::release(held);
        m_field.reset();
        QCOMPARE(HeldKeys::names(held), QString());
    }

    // The process is kept from running right after its key went down, as a loaded or swapping
    // machine does: the key goes up on time all the same, and is typed once.
    void aHeldKeyGoesUpOnTimeWhileThisProcessIsStalled()
    {
        OpenKeyPoster keys(*m_connection);
        QVERIFY(keys.canPost());
        QVERIFY(keys.postKeyPair(VirtualKey::k, 0, 45));
        // The stall itself: this thread runs nothing until it is over.
        QThread::msleep(pastTheRepeatDelayMs);
        QCOMPARE(HeldKeys::names(HeldKeys::now()), QString());
        QTRY_COMPARE(m_field->keys, (QStringList{u"down K"_s, u"up K"_s}));
        QCOMPARE(m_field->text(), u"k"_s);
    }

    // A chord posted while the server still holds the last one goes down only once that one is
    // up, and up at once: a burst of keys lands within the first one's dwell.
    void aChordPostedWhileAnotherIsHeldFollowsItAndGoesUpAtOnce()
    {
        OpenKeyPoster keys(*m_connection);
        QVERIFY(keys.postKeyPair(VirtualKey::k, KeyFlag::shift, 300));
        // Held this long in its own right, it would repeat and outlast the wait below.
        QVERIFY(keys.postKeyPair(VirtualKey::z, 0, 60'000));
        QTRY_COMPARE_WITH_TIMEOUT(m_field->keys.size(), 6, 5'000);
        QCOMPARE(m_field->keys,
                 (QStringList{u"down Shift"_s, u"down K"_s, u"up K"_s, u"up Shift"_s, u"down Z"_s, u"up Z"_s}));
        QCOMPARE(m_field->text(), u"Kz"_s);
        QCOMPARE(HeldKeys::names(HeldKeys::now()), QString());
    }

    // The process ends while the server holds its key, in each way a process ends with code of
    // its own still running: the key goes up all the same, once. However long the key is held:
    // the process waits for the server's last release, not for a fixed time from its end.
    void aProcessEndingWhileItsKeyIsHeldLeavesNothingDown_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("crashes");
        QTest::addColumn<int>("dwellMs");
        QTest::newRow("its poster destroyed") << u"destroyed"_s << false << 300;
        QTest::newRow("exit with the poster alive") << u"exits"_s << false << 300;
        QTest::newRow("a fatal fault") << u"aborts"_s << true << 300;
        QTest::newRow("exit with the poster alive, a key held 1.5 s") << u"exits"_s << false << 1'500;
        QTest::newRow("a fatal fault, a key held 1.5 s") << u"aborts"_s << true << 1'500;
    }
    void aProcessEndingWhileItsKeyIsHeldLeavesNothingDown()
    {
        QFETCH(QString, way);
        QFETCH(bool, crashes);
        QFETCH(int, dwellMs);
        QTemporaryDir records;
        QProcess ending;
        ending.setProcessChannelMode(QProcess::ForwardedChannels);
        ending.start(BuildTree::path(NOLVAR_KEY_POSTER_ENDING), {way, QString::number(dwellMs), records.path()});
        QVERIFY(ending.waitForFinished(10'000));
        QCOMPARE(ending.exitStatus() == QProcess::CrashExit, crashes);
        if (!crashes)
            QCOMPARE(ending.exitCode(), 0);
        // Right as it has gone: it waited for the server to let go rather than leave it to chance.
        QCOMPARE(HeldKeys::names(HeldKeys::now()), QString());
        if (dwellMs < pastTheRepeatDelayMs) {
            QTRY_COMPARE(m_field->keys, (QStringList{u"down K"_s, u"up K"_s}));
            QCOMPARE(m_field->text(), u"k"_s);
            return;
        }
        // Held past the keyboard's repeat delay, the key repeats, as a real one does; it went up
        // in the end.
        QTRY_VERIFY(!m_field->keys.isEmpty() && m_field->keys.last() == u"up K"_s);
        QVERIFY2(QRegularExpression(u"^k+$"_s).match(m_field->text()).hasMatch(), qPrintable(m_field->text()));
    }
};

QTEST_MAIN(TestX11KeyPoster)
#include "tst_x11_key_poster.moc"
