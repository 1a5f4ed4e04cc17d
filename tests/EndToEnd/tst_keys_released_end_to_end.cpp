#include "Core/SettingsStore.h"
#include "DictationRun.h"
#include "EndToEndMain.h"
#include "TextDelivery/DeliverySettings.h"
#include "support/HeldKeys.h"
#include "support/PrivateXServer.h"

#include <QDir>
#include <QFile>

#include <csignal>

using namespace Qt::StringLiterals;

namespace
{
const DictationRun::Secrets secrets{u"e2e-access-Kr7d"_s, u"e2e-refresh-Kr7d"_s,
                                    u"9b1d3f5a7c0e2b4d6f8a1c3e5b7d9f0a2c4e6b8d1f3a5c7e9b0d2f4a6c8e1b3d"_s};
const DictationRun::Dictation dictation{u"Book a table for four at seven tonight."_s,
                                        u"book a table for four at seven tonight"_s,
                                        u"Book a table for four at seven tonight."_s};

// The sockets the process holds that a program it starts would inherit.
QStringList inheritedSockets(qint64 pid)
{
    QStringList open;
    const QDir fds(u"/proc/%1/fd"_s.arg(pid));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System)) {
        if (!QFile::symLinkTarget(fds.filePath(fd)).contains(u"socket:"_s))
            continue;
        QFile info(u"/proc/%1/fdinfo/%2"_s.arg(pid).arg(fd));
        if (!info.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : info.readAll().split('\n')) {
            constexpr qint64 closeOnExec = 02000000;
            if (line.startsWith("flags:") && (line.mid(6).trimmed().toLongLong(nullptr, 8) & closeOnExec) == 0)
                open.append(fd);
        }
    }
    return open;
}
}

// Whatever the application presses into another window is let go of however it is stopped: a
// session manager's SIGTERM, Control+C in its terminal or the terminal closed, or a fatal fault,
// right as its keys are down.
class TestKeysReleasedEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stoppedWhileItsKeysAreDownItLetsGoOfThem_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("atThePostPasteKey");
        // Control and V are down the moment the text lands: the field changes while V is held.
        QTest::newRow("SIGTERM as the text lands") << int(SIGTERM) << false;
        QTest::newRow("SIGINT as the text lands") << int(SIGINT) << false;
        // The terminal the app was started from closed.
        QTest::newRow("SIGHUP as the text lands") << int(SIGHUP) << false;
        // A fatal fault: the crash handler's last words let go before the process dies.
        QTest::newRow("SIGABRT as the text lands") << int(SIGABRT) << false;
        // Return after the paste: the field takes it while the key is held.
        QTest::newRow("SIGTERM at the post-paste key") << int(SIGTERM) << true;
    }
    void stoppedWhileItsKeysAreDownItLetsGoOfThem()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, atThePostPasteKey);
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        QCOMPARE(HeldKeys::names(HeldKeys::now()), QString());

        DictationRun run(secrets, dictation);
        QVERIFY2(run.prepare(), qPrintable(run.failure()));
        {
            SettingsStore settings(run.home().settingsPath());
            // The longest dwell the settings allow: the widest window for a stop to land in.
            settings.set(DeliverySettings::keyDwellMs, qint64(120));
            if (atThePostPasteKey)
                settings.set(DeliverySettings::postPasteAction, u"enter"_s);
        }
        QVERIFY2(run.launch(), qPrintable(run.failure()));
        // A program the application starts gets none of its connections: not the display's,
        // whose grabs and pressed keys would otherwise outlive it.
        QCOMPARE(inheritedSockets(run.processId()), QStringList());

        const qint64 pid = run.processId();
        bool signalled = false;
        const auto stop = [&] {
            if (signalled)
                return;
            signalled = true;
            ::kill(pid_t(pid), signalNumber);
        };
        if (atThePostPasteKey)
            QObject::connect(&run.field(), &QLineEdit::returnPressed, &run.field(), stop);
        else
            QObject::connect(&run.field(), &QLineEdit::textChanged, &run.field(), stop);
        QVERIFY2(run.dictate(), qPrintable(run.failure()));
        QVERIFY(QTest::qWaitFor([&] { return signalled; }, 15000));
        QVERIFY2(run.waitForStop(), qPrintable(run.failure()));

        const QList<int> held = HeldKeys::now();
        HeldKeys::release(held);
        QCOMPARE(HeldKeys::names(held), QString());
        QCOMPARE(run.field().text(), dictation.polished);
    }

    // Started with the toolkit's -display option while $DISPLAY names another server, the app
    // watches its hotkey and types on the server its windows are on, the one the user works on.
    void keysGoToTheDisplayTheAppRunsOn()
    {
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        if (!PrivateXServer::available())
            QSKIP("needs Xvfb");
        PrivateXServer elsewhere;
        QVERIFY2(elsewhere.start(), "the other X server did not come up");

        DictationRun run(secrets, dictation);
        QVERIFY2(run.prepare(), qPrintable(run.failure()));
        run.setEnvironmentValue(u"DISPLAY"_s, elsewhere.display());
        run.setArguments({u"-display"_s, qEnvironmentVariable("DISPLAY")});
        QVERIFY2(run.launch(), qPrintable(run.failure()));
        QVERIFY2(run.dictate(), qPrintable(run.failure()));
        QVERIFY2(run.waitForField(dictation.polished), qPrintable(run.failure()));
        QVERIFY2(run.quit(), qPrintable(run.failure()));
        QCOMPARE(HeldKeys::names(HeldKeys::now()), QString());
    }
};

NOLVAR_END_TO_END_MAIN(TestKeysReleasedEndToEnd)
#include "tst_keys_released_end_to_end.moc"
