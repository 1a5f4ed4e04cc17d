#include "Platform/Pasteboard/QtPasteboard.h"
#include "Platform/X11/X11Connection.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

// The clipboard saved and put back around a paste while another program owns it: editor and
// terminal integrations set it through xsel, which serves it from a process of its own.
class TestX11Pasteboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<X11Connection> m_connection;
    std::unique_ptr<QtPasteboard> m_pasteboard;

    // What another program reads from the clipboard now. Our event loop keeps running meanwhile:
    // the owner may be this process.
    static QString readByAnotherProgram()
    {
        QProcess reader;
        reader.start(u"xsel"_s, {u"--clipboard"_s, u"--output"_s});
        if (!QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 5000)) {
            reader.kill();
            reader.waitForFinished();
            return u"(no answer)"_s;
        }
        if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
            return u"(unreadable)"_s;
        return QString::fromUtf8(reader.readAllStandardOutput());
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        QVERIFY2(!QStandardPaths::findExecutable(u"xsel"_s).isEmpty(), "xsel is not installed");
        m_connection = std::make_unique<X11Connection>();
        QVERIFY(m_connection->isOpen());
        m_pasteboard = std::make_unique<QtPasteboard>(*m_connection);
    }

    void anXselClipboardIsCapturedAndRestoredAndItsOwnerSurvives()
    {
        const QString text = u"from the editor — ✓ 42"_s;
        QProcess owner;
        // Kept in the foreground so the test sees it leave; it serves until another owner takes over.
        owner.start(u"xsel"_s, {u"--clipboard"_s, u"--input"_s, u"--nodetach"_s});
        QVERIFY(owner.waitForStarted());
        owner.write(text.toUtf8());
        owner.closeWriteChannel();
        QTRY_COMPARE_WITH_TIMEOUT(readByAnotherProgram(), text, 5000);
        const qint64 ownerChanges = m_pasteboard->changeCount();

        QElapsedTimer elapsed;
        elapsed.start();
        const PasteboardSnapshot snapshot = m_pasteboard->capture();
        const qint64 captureMs = elapsed.elapsed();

        // Only the contents were asked for: the owner still serves them, unharmed.
        QCOMPARE(owner.state(), QProcess::Running);
        QCOMPARE(m_pasteboard->changeCount(), ownerChanges);
        QCOMPARE(readByAnotherProgram(), text);
        QCOMPARE(snapshot.items.size(), 1);
        QStringList formats;
        for (const auto &[format, bytes] : snapshot.items.first()) {
            formats.append(format);
            if (format == u"text/plain"_s)
                QCOMPARE(QString::fromUtf8(bytes), text);
        }
        QVERIFY2(formats.contains(u"text/plain"_s), qPrintable(formats.join(u", "_s)));
        for (const char *protocolTarget : {"TARGETS", "TIMESTAMP", "MULTIPLE", "DELETE", "INCR", "SAVE_TARGETS"})
            QVERIFY2(!formats.contains(QLatin1StringView(protocolTarget)), protocolTarget);

        elapsed.restart();
        m_pasteboard->restore(snapshot);
        QVERIFY2(captureMs + elapsed.elapsed() < 1000,
                 qPrintable(u"capture %1 ms, restore %2 ms"_s.arg(captureMs).arg(elapsed.elapsed())));
        QCOMPARE(readByAnotherProgram(), text);
        // Our restore took the clipboard over: the owner leaves as it always does then, of its own accord.
        QTRY_COMPARE_WITH_TIMEOUT(owner.state(), QProcess::NotRunning, 5000);
        QCOMPARE(owner.exitStatus(), QProcess::NormalExit);
        QCOMPARE(owner.exitCode(), 0);
    }
};

QTEST_MAIN(TestX11Pasteboard)
#include "tst_x11_pasteboard.moc"
