// The application in front as the window manager shows it: a real GTK 3 window under the run's X
// server, named after the desktop entry its GTK application id declares, and a script's window
// after the class it gives itself, never after Python.
#include "Platform/Workspace/X11Workspace.h"
#include "Platform/X11/X11Connection.h"
#include "support/BuildTree.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestX11WindowApplication : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    X11Connection m_connection;
    std::unique_ptr<X11Workspace> m_workspace;

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_connection.isOpen())
            QSKIP("no X display");
        // The user's own applications folder holds the entry of the application under test.
        const QString applications = m_data.filePath(u"applications"_s);
        QVERIFY(QDir().mkpath(applications));
        const QString fixtures = BuildTree::path(NOLVAR_DESKTOP_ENTRY_FIXTURES);
        QVERIFY(QFile::copy(fixtures + u"/org.example.Ledger.desktop"_s, applications + u"/org.example.Ledger.desktop"_s));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        m_workspace = std::make_unique<X11Workspace>(m_connection, u"app.nolvar.Nolvar"_s);
    }

    void theWindowInFrontNamesItsApplication_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("GTK application") << u"application"_s << u"org.example.Ledger"_s << u"org.example.Ledger"_s
                                         << u"Ledger"_s;
        QTest::newRow("script") << u"script"_s << u"e2e-notes"_s << u"e2e-notes"_s << u"e2e-notes"_s;
    }
    void theWindowInFrontNamesItsApplication()
    {
        QFETCH(QString, mode);
        QFETCH(QString, argument);
        QProcess window;
        window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        window.start(u"/usr/bin/python3"_s, {BuildTree::path(NOLVAR_GTK_WINDOW_SCRIPT), mode, argument});
        QVERIFY(window.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return window.canReadLine() || window.waitForReadyRead(50); }, 10'000));
        QCOMPARE(window.readLine().trimmed(), QByteArray("shown"));

        std::optional<RunningApplication> front;
        const bool inFront = QTest::qWaitFor([&] {
            m_connection.sync();
            front = m_workspace->frontmostApplication();
            return front && front->processID == window.processId();
        }, 10'000);
        window.kill();
        window.waitForFinished(2000);
        QVERIFY2(inFront, front ? qPrintable(front->applicationID) : "nothing in front");
        QTEST(front->applicationID, "id");
        QTEST(front->displayName, "name");
    }
};

QTEST_GUILESS_MAIN(TestX11WindowApplication)
#include "tst_x11_window_application.moc"
