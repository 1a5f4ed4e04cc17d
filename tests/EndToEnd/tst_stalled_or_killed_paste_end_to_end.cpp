#include "Core/SettingsStore.h"
#include "DictationRun.h"
#include "EndToEndMain.h"
#include "Platform/Accessibility/AtspiFocusedElementReader.h"
#include "TextDelivery/DeliverySettings.h"
#include "support/GtkTargetProgram.h"
#include "support/HeldKeys.h"

#include <QElapsedTimer>

#include <csignal>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
const DictationRun::Secrets secrets{u"e2e-access-Vs3k"_s, u"e2e-refresh-Vs3k"_s,
                                    u"4c2e6a8b0d1f3e5a7c9b2d4f6e8a0c1b3d5f7e9a2c4b6d8f0e1a3c5b7d9f2e4a"_s};
// Short, as four dictations take turns with the rest of the suite.
const DictationRun::Dictation dictation{u"Send the invoice today."_s, u"send the invoice today"_s,
                                        u"Send the invoice today."_s};
// The windows the user dictates into, one for each case, all of one GTK program.
const QStringList windows{u"stall-short"_s, u"stall-long"_s, u"killed"_s, u"after-relaunch"_s};
}

// The machine keeps the real application from running, or kills it, the moment its paste is in
// the window in front, a GTK program's field read over the accessibility bus: the text lands once
// and no key stays down, at once or from the next launch on.
class TestStalledOrKilledPasteEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictationRun> m_run;
    std::unique_ptr<Target> m_windows;
    std::unique_ptr<AtspiFocusedElementReader> m_fields;

    // The window called `name` is where the next dictation goes, and its program sends `signal` to
    // the application the moment `event` ("change", "paste-key") comes to its field.
    bool dictateInto(const QString &name, const QString &event, int signal)
    {
        const quint64 window = GtkTargetProgram::windowTitled(name);
        if (window == 0)
            return false;
        m_run->setTargetWindow(window);
        m_windows->send(u"on %1 %2 %3 %4"_s.arg(name, event).arg(m_run->processId()).arg(signal).toUtf8());
        return m_run->dictate() && m_windows->waitForLine(name + u":signalled"_s, 15000);
    }

    // The field in front, as a screen reader reads it.
    QString fieldInFront() { return m_fields->focusedElement(m_windows->pid()).value.value_or(u"(unreadable)"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        m_run = std::make_unique<DictationRun>(secrets, dictation);
        QVERIFY2(m_run->prepare(), qPrintable(m_run->failure()));
        // The longest dwell the settings allow: the widest window for the stop to land in.
        SettingsStore(m_run->home().settingsPath()).set(DeliverySettings::keyDwellMs, qint64(120));
        m_windows = GtkTargetProgram::showPlainWindows(u"nolvar-stalled-paste"_s, windows);
        QVERIFY(m_windows);
        m_fields = std::make_unique<AtspiFocusedElementReader>();
        QVERIFY2(m_run->launch(), qPrintable(m_run->failure()));
    }

    void cleanup()
    {
        const QList<int> held = HeldKeys::now();
        HeldKeys::release(held);
        QCOMPARE(HeldKeys::names(held), QString());
    }

    // Stopped past the keyboard's repeat delay (660 ms here, 500 ms on GNOME) while its Control+V
    // would still be down if it had to let go of it itself.
    void stalledAsItsTextLandsItIsTypedOnce_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("stallMs");
        QTest::newRow("0.8 s") << windows.at(0) << 800;
        QTest::newRow("1.5 s") << windows.at(1) << 1500;
    }
    void stalledAsItsTextLandsItIsTypedOnce()
    {
        QFETCH(QString, window);
        QFETCH(int, stallMs);
        QVERIFY2(m_run->isRunning(), "an earlier case ended the application");
        QVERIFY2(dictateInto(window, u"change"_s, SIGSTOP), qPrintable(m_run->failure()));
        // The stall itself is real time: the server's repeat runs on its own clock.
        QElapsedTimer stalled;
        stalled.start();
        QVERIFY(QTest::qWaitFor([&] { return stalled.elapsed() >= stallMs; }, stallMs + 1000));
        const QList<int> heldWhileStopped = HeldKeys::now();
        ::kill(pid_t(m_run->processId()), SIGCONT);
        QCOMPARE(HeldKeys::names(heldWhileStopped), QString());
        QVERIFY2(m_run->waitForJournalLine(u"Dictation paste"_s), qPrintable(m_run->failure()));
        // The application answers the window's requests for the clipboard in their order: once
        // it has answered one asked now, every paste a repeated key would have made is in.
        m_windows->send("targets");
        QCOMPARE(fieldInFront(), dictation.polished);
    }

    // Killed while the server holds its paste's keys, which the server keeps down once the
    // connection is gone: the next launch lets go of them, and only a launch that stays does.
    void killedAtItsPasteTheNextLaunchLetsGoOfItsKeys()
    {
        QVERIFY2(m_run->isRunning(), "an earlier case ended the application");
        QVERIFY2(dictateInto(windows.at(2), u"paste-key"_s, SIGKILL), qPrintable(m_run->failure()));
        QVERIFY2(m_run->waitForStop(), qPrintable(m_run->failure()));
        QCOMPARE(HeldKeys::names(HeldKeys::now()), u"Control_L, v"_s);

        QVERIFY2(m_run->launch(), qPrintable(m_run->failure()));
        QCOMPARE(HeldKeys::names(HeldKeys::now()), QString());

        // A second launch gives way to the running copy, which may be holding keys for its paste
        // right then: held here on the same synthetic keyboard, they stay down.
        QCOMPARE(QProcess::execute(u"xdotool"_s, {u"keydown"_s, u"shift"_s}), 0);
        const bool gaveWay = m_run->openWindowFromASecondLaunch();
        const QString heldThrough = HeldKeys::names(HeldKeys::now());
        QCOMPARE(QProcess::execute(u"xdotool"_s, {u"keyup"_s, u"shift"_s}), 0);
        QVERIFY2(gaveWay, qPrintable(m_run->failure()));
        QCOMPARE(heldThrough, u"Shift_L"_s);

        // The hotkey works again and the paste is a paste.
        QVERIFY2(dictateInto(windows.at(3), u"change"_s, 0), qPrintable(m_run->failure()));
        QVERIFY2(m_run->waitForJournalLine(u"Dictation paste"_s), qPrintable(m_run->failure()));
        QCOMPARE(fieldInFront(), dictation.polished);
        QVERIFY2(m_run->quit(), qPrintable(m_run->failure()));
    }
};

NOLVAR_END_TO_END_MAIN(TestStalledOrKilledPasteEndToEnd)
#include "tst_stalled_or_killed_paste_end_to_end.moc"
