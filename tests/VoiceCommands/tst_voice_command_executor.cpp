/*
 * Drives VoiceCommandExecutor on a scripted desktop and compares what it posted, requested or
 * opened with what a command should leave behind. Key, window, volume and system actions come back
 * as tasks read through finished(), while websites and searches return their Result directly. An
 * empty Result is success; otherwise it holds the error whose kind is compared. Time moves only
 * when a test advances the desktop's clock, so a command with a pause stays unfinished until then.
 * Switches on the desktop, such as accessibility or windows.accepts, are flipped between calls to
 * provoke failures, and they keep their value for the rest of that test.
 */
#include "CommandDesktop.h"
#include "Platform/Keys/KeyTable.h"
#include "VoiceCommands/VoiceCommandSettings.h"
#include "VoiceCommands/VoiceKeyParser.h"
#include "VoiceCommands/WindowPlacement.h"

#include <QCoro/QCoroTask>

#include <QTest>

using namespace Qt::StringLiterals;

using ErrorKind = VoiceCommandExecutionError::Kind;
using Result = VoiceCommandExecutor::Result;

namespace
{
// The result of a finished task; the test fails when it has not finished.
Result finished(QCoro::Task<Result> &task)
{
    // waitFor() would spin an event loop until the task ends. A task held up by the scripted clock
    // cannot end there, since nothing advances that clock meanwhile, so readiness is checked
    // first.
    if (!task.isReady()) {
        qWarning("the command has not finished");
        // An error value is returned because a comparison with Result{} then fails in the calling
        // test, while qWarning alone would only print.
        return VoiceCommandExecutionError{ErrorKind::eventCreationFailed, u"unfinished"_s};
    }
    // The task is already done, so this returns its result at once. It is passed as an lvalue,
    // which lets a caller read the same task more than once.
    return QCoro::waitFor(task);
}
}

// QTest runs the private slots as test functions and calls a function once per row when a slot of
// the same name with _data exists. Tests that need a desktop create their own, so permissions,
// clock and recorded requests do not carry over from one function to the next.
class TestVoiceCommandExecutor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressesStepsWithTheirPauses()
    {
        CommandDesktop desktop;
        QList<VoiceKeyStep> steps = VoiceKeyParser::parseSequence(u"cmd+t, cmd+shift+]"_s).value();
        // The parser's own pauses are replaced by known ones: 0 lets the second press follow
        // without the clock moving, and 350 keeps the task open after the last press.
        steps[0].delayAfterMs = 0;
        steps[1].delayAfterMs = 350;
        // A QCoro task starts running when it is called and returns at its first real wait, so
        // both presses are already recorded on the next line although the clock has not moved.
        auto task = desktop.executor.execute(steps);
        // Both presses at once, then the pause before the command ends.
        QCOMPARE(desktop.keys.posted().size(), 2);
        QCOMPARE(desktop.keys.posted().at(0), (ScriptedKeyPoster::Posted{17, KeyFlag::command, 0}));
        QCOMPARE(desktop.keys.posted().at(1), (ScriptedKeyPoster::Posted{30, KeyFlag::command | KeyFlag::shift, 0}));
        QVERIFY(!task.isReady());
        // The two advances pin the boundary: at 349 ms the command is still waiting, and at
        // exactly 350 ms it ends.
        desktop.clock.advance(349);
        QVERIFY(!task.isReady());
        desktop.clock.advance(1);
        QCOMPARE(finished(task), Result{});

        // A negative pause is none.
        steps[1].delayAfterMs = -1;
        // The clock is not advanced here. With pauses of 0 and -1 the task must finish by itself,
        // otherwise finished() returns its error.
        auto quick = desktop.executor.execute(steps);
        QCOMPARE(finished(quick), Result{});
    }

    // Covers permission lost halfway, permission missing from the start, and a poster that cannot
    // post. The order matters because the lost permission of the first case is still in force in
    // the second.
    void keyFailuresEndTheSequence()
    {
        CommandDesktop desktop;
        const QList<VoiceKeyStep> steps = VoiceKeyParser::parseSequence(u"cmd+c then cmd+v"_s).value();
        // Permission taken away after the first key: the first stays pressed.
        desktop.keys.setOnPost([&](const ScriptedKeyPoster::Posted &) { desktop.accessibility = false; });
        auto revoked = desktop.executor.execute(steps);
        // The steps keep the parser's pause this time, so the second step is reached only after
        // the clock moves. It then finds the permission gone, which leaves one recorded press
        // instead of two.
        desktop.clock.advance(70);
        QCOMPARE(finished(revoked)->kind, ErrorKind::accessibilityNotGranted);
        QCOMPARE(desktop.keys.posted().size(), 1);

        // Without removing the callback, a later press would switch the permission off again.
        desktop.keys.setOnPost({});
        // Even a sequence with no steps is refused, so the permission is checked before the steps
        // are looked at.
        auto denied = desktop.executor.execute(QList<VoiceKeyStep>{});
        QCOMPARE(finished(denied)->kind, ErrorKind::accessibilityNotGranted);

        desktop.accessibility = true;
        desktop.keys.setCanPost(false);
        // The failure comes at the first press, ahead of any pause, and so the clock need not
        // move.
        auto unposted = desktop.executor.execute(steps);
        QCOMPARE(finished(unposted)->kind, ErrorKind::eventCreationFailed);
        QCOMPARE(finished(unposted)->errorDescription(), u"Couldn’t create the keyboard event."_s);
    }

    // The screen starts at y = 25 and has an odd width, so a placement that ignores the origin or
    // rounds differently shows up in the numbers.
    void placementFollowsTheScreenArea_data()
    {
        QTest::addColumn<QRectF>("visible");
        QTest::addColumn<WindowAction>("action");
        QTest::addColumn<QRectF>("expected");
        const QRectF screen(0, 25, 999, 875);
        // Half of 999 is 499.5. The left half takes the whole part, 499, and the right half starts
        // at the middle, 499.5, with the remaining 500.
        QTest::newRow("left") << screen << WindowAction::leftHalf << QRectF(0, 25, 499, 875);
        QTest::newRow("right") << screen << WindowAction::rightHalf << QRectF(499.5, 25, 500, 875);
        QTest::newRow("maximize") << screen << WindowAction::maximize << screen;
        // Centring takes 72% of the width and 78% of the height: 999 * 0.72 = 719.28 and 875 *
        // 0.78 = 682.5. The rest is split evenly, so x = 279.72 / 2 = 139.86 and y = 25 + 192.5 /
        // 2 = 121.25.
        QTest::newRow("center") << screen << WindowAction::center << QRectF(139.86, 121.25, 719.28, 682.5);
        // The same shares would give 1843.2 by 1103.7 here, so the limits of 1080 and 760 apply
        // instead. That leaves x = (2560 - 1080) / 2 = 740 and y = (1415 - 760) / 2 = 327.5.
        QTest::newRow("center capped") << QRectF(0, 0, 2560, 1415) << WindowAction::center
                                       << QRectF(740, 327.5, 1080, 760);
    }
    void placementFollowsTheScreenArea()
    {
        QFETCH(QRectF, visible);
        QFETCH(WindowAction, action);
        QFETCH(QRectF, expected);
        const auto placed = WindowPlacement::frame(action, visible);
        // The frame is optional and is dereferenced below, so it has to be checked first.
        QVERIFY(placed);
        // Shares such as 0.72 have no exact binary form, hence a tolerance on each of the four
        // numbers; a failing row prints the rectangle it got.
        QVERIFY2(qAbs(placed->x() - expected.x()) < 1e-6 && qAbs(placed->y() - expected.y()) < 1e-6
                     && qAbs(placed->width() - expected.width()) < 1e-6
                     && qAbs(placed->height() - expected.height()) < 1e-6,
                 qPrintable(u"%1,%2 %3x%4"_s.arg(placed->x()).arg(placed->y()).arg(placed->width()).arg(placed->height())));
        // Minimizing has no target rectangle, so the result is empty whatever the screen.
        QVERIFY(!WindowPlacement::frame(WindowAction::minimize, visible));
    }

    void windowsGoToTheScreenTheyAreOn()
    {
        CommandDesktop desktop;
        // Each entry pairs a screen's full rectangle with the part windows may use. The full one
        // tells where a window is, the usable one sets its size.
        desktop.windows.screenAreas = {{QRect(0, 0, 1280, 800), QRect(0, 30, 1280, 770)},
                                       {QRect(1280, 0, 1000, 800), QRect(1280, 0, 1000, 760)}};
        // x = 1500 lies within the second screen, which spans 1280 to 2280, so the left half is
        // 1000 / 2 = 500 wide, 760 high and starts at 1280.
        desktop.windows.windowFrame = QRect(1500, 100, 300, 200);
        auto left = desktop.executor.execute(WindowAction::leftHalf);
        QCOMPARE(finished(left), Result{});
        // A window whose rectangle cannot be read goes to the primary screen.
        desktop.windows.windowFrame.reset();
        auto maximized = desktop.executor.execute(WindowAction::maximize);
        QCOMPARE(finished(maximized), Result{});
        QCOMPARE(desktop.windows.requests, (QStringList{u"place 1280,0 500x760"_s, u"place 0,30 1280x770"_s}));
    }

    void windowActionsAndTheirFailures()
    {
        CommandDesktop desktop;
        auto minimized = desktop.executor.execute(WindowAction::minimize);
        QCOMPARE(finished(minimized), Result{});
        auto closed = desktop.executor.execute(WindowAction::close);
        QCOMPARE(finished(closed), Result{});
        auto fullScreen = desktop.executor.execute(WindowAction::toggleFullScreen);
        QCOMPARE(finished(fullScreen), Result{});
        QCOMPARE(desktop.windows.requests, (QStringList{u"minimize"_s, u"close"_s, u"full screen"_s}));
        // While the window system carries out the request itself, no key is pressed as well.
        QVERIFY(desktop.keys.posted().isEmpty());

        // No close request: Ctrl+W instead.
        desktop.windows.closes = false;
        auto closedByKeys = desktop.executor.execute(WindowAction::close);
        // The replacement key press has a pause after it like any other step, and the task ends
        // only once that has passed.
        desktop.clock.advance(70);
        QCOMPARE(finished(closedByKeys), Result{});
        QCOMPARE(desktop.keys.posted(), (QList<ScriptedKeyPoster::Posted>{{13, KeyFlag::command, 0}}));

        // Nothing in front: every action but hiding fails, and nothing is pressed.
        desktop.windows.active.reset();
        // The earlier requests are dropped so that the empty check below speaks for this part
        // alone.
        desktop.windows.requests.clear();
        // Closing still cannot be requested at this point, yet it must fail here and not fall back
        // to the keys, as there is no window for them to reach.
        for (WindowAction action : {WindowAction::leftHalf, WindowAction::minimize, WindowAction::close,
                                    WindowAction::toggleFullScreen}) {
            auto task = desktop.executor.execute(action);
            QCOMPARE(finished(task)->kind, ErrorKind::windowUnavailable);
        }
        auto hidden = desktop.executor.execute(WindowAction::hideApp);
        QCOMPARE(finished(hidden), Result{});
        QVERIFY(desktop.windows.requests.isEmpty());
        // The one press is the earlier close by keys; it shows that the loop added none.
        QCOMPARE(desktop.keys.posted().size(), 1);

        // A window manager that refuses the move.
        desktop.windows.active = 7;
        desktop.windows.accepts = false;
        auto refused = desktop.executor.execute(WindowAction::center);
        QCOMPARE(finished(refused)->kind, ErrorKind::windowUnavailable);
        // The window manager is still refusing, so getting the permission error shows that the
        // permission is checked first. Hiding, tried next, needs neither.
        desktop.accessibility = false;
        auto denied = desktop.executor.execute(WindowAction::maximize);
        QCOMPARE(finished(denied)->kind, ErrorKind::accessibilityNotGranted);
        auto hiddenAnyway = desktop.executor.execute(WindowAction::hideApp);
        QCOMPARE(finished(hiddenAnyway), Result{});
    }

    void volumeMovesInSixteenths()
    {
        CommandDesktop desktop;
        ScriptedAudioHardware::Device speakers(u"speakers"_s, u"Speakers"_s, 0, 48000, 0, 2);
        speakers.volume = 0.5f;
        const AudioDeviceID output = desktop.audio.addDevice(speakers);
        desktop.audio.setDefaultOutput(output);
        // The task needs a name because finished() takes it by reference. Volume actions have no
        // pause, so the clock stays where it is.
        const auto run = [&](VolumeAction action) {
            auto task = desktop.executor.execute(action);
            return finished(task);
        };
        QCOMPARE(run(VolumeAction::up), Result{});
        // 0.5 is 8 sixteenths, and one step up makes it 9.
        QCOMPARE(*desktop.audio.device(output).volume, 9.0f / 16);
        // Between two steps, down lands on the lower one.
        desktop.audio.updateDevice(output, [](auto &device) { device.volume = 0.30f; });
        // 0.30 * 16 = 4.8, so the next step below is 4 sixteenths, not 3.8.
        QCOMPARE(run(VolumeAction::down), Result{});
        QCOMPARE(*desktop.audio.device(output).volume, 4.0f / 16);
        QCOMPARE(run(VolumeAction::max), Result{});
        QCOMPARE(*desktop.audio.device(output).volume, 1.0f);
        // At full volume another step up succeeds and changes nothing.
        QCOMPARE(run(VolumeAction::up), Result{});
        QCOMPARE(*desktop.audio.device(output).volume, 1.0f);
        QCOMPARE(run(VolumeAction::mute), Result{});
        QVERIFY(desktop.audio.device(output).muted);
        // Mute is a toggle: the second call takes back the first.
        QCOMPARE(run(VolumeAction::mute), Result{});
        QVERIFY(!desktop.audio.device(output).muted);

        // With 0 as the default output there is no device to change, which is reported as an error
        // and not ignored.
        desktop.audio.setDefaultOutput(0);
        QCOMPARE(run(VolumeAction::up)->kind, ErrorKind::volumeUnavailable);
    }

    void systemActionsReportFailures()
    {
        CommandDesktop desktop;
        const auto run = [&](SystemAction action) {
            auto task = desktop.executor.execute(action);
            return finished(task);
        };
        QCOMPARE(run(SystemAction::lockScreen), Result{});
        QCOMPARE(run(SystemAction::displaySleep), Result{});
        desktop.session.locks = false;
        desktop.session.sleeps = false;
        QCOMPARE(run(SystemAction::lockScreen)->kind, ErrorKind::lockFailed);
        QCOMPARE(run(SystemAction::displaySleep)->kind, ErrorKind::displaySleepFailed);

        QCOMPARE(run(SystemAction::brightnessUp), Result{});
        QCOMPARE(run(SystemAction::brightnessDown), Result{});
        // Brightness goes out as system keys, recorded apart from ordinary presses, and like those
        // it needs the accessibility permission.
        QCOMPARE(desktop.keys.postedSystemKeys(), (QList<SystemKey>{SystemKey::brightnessUp, SystemKey::brightnessDown}));
        desktop.accessibility = false;
        QCOMPARE(run(SystemAction::brightnessUp)->kind, ErrorKind::accessibilityNotGranted);
    }

    // An empty "opened" column marks text that must be refused.
    void opensOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("opened");
        QTest::newRow("host") << u"example.org"_s << u"https://example.org"_s;
        // A single word without a dot gains .com as well as the https prefix.
        QTest::newRow("word") << u"wikipedia"_s << u"https://wikipedia.com"_s;
        QTest::newRow("quoted") << u"  'example.org'  "_s << u"https://example.org"_s;
        QTest::newRow("http") << u"http://example.org/a?b=c"_s << u"http://example.org/a?b=c"_s;
        // Only a lower-case scheme counts: a capital one gains the prefix like any other text.
        QTest::newRow("capital scheme") << u"HTTPS://example.org"_s << u"https://HTTPS://example.org"_s;
        // Text that brings a scheme other than http or https is refused, not prefixed, so files,
        // shares and the application's own links cannot be opened by voice.
        QTest::newRow("file") << u"file:///etc/passwd"_s << QString();
        QTest::newRow("share") << u"smb://server/share"_s << QString();
        QTest::newRow("our own link") << u"nolvar://auth?code=1"_s << QString();
        QTest::newRow("quotes only") << u"\"'`"_s << QString();
    }
    void opensOnlyWebAddresses()
    {
        QFETCH(QString, spoken);
        QFETCH(QString, opened);
        CommandDesktop desktop;
        const Result result = desktop.executor.openWebsite(spoken);
        if (opened.isEmpty()) {
            QCOMPARE(result->kind, ErrorKind::invalidURL);
            // A refusal must come before the shell is asked, so nothing may have been opened.
            QVERIFY(desktop.shell.opened.isEmpty());
            return;
        }
        QCOMPARE(result, Result{});
        QCOMPARE(desktop.shell.opened, (QList<QUrl>{QUrl(opened)}));
    }

    void searchesWithTheEncodedQuery()
    {
        CommandDesktop desktop;
        // The outer blanks go, then the characters with a meaning in a URL are escaped: & to %26,
        // = to %3D, + to %2B, ? to %3F. Unescaped, the & would end the query after "a".
        QCOMPARE(desktop.executor.openWebSearch(u"  a&b=c+d? e  "_s), Result{});
        QCOMPARE(desktop.shell.opened.last().toString(QUrl::FullyEncoded),
                 u"https://www.google.com/search?q=a%26b%3Dc%2Bd%3F%20e"_s);
        // Each {query} in the template is replaced, and letters outside ASCII are escaped as their
        // UTF-8 bytes, so ё becomes %D1%91.
        desktop.settings.set(VoiceCommandSettings::webSearchURLTemplate, u"https://search.example/?s={query}&x={query}"_s);
        QCOMPARE(desktop.executor.openWebSearch(u"ёж"_s), Result{});
        QCOMPARE(desktop.shell.opened.last().toString(QUrl::FullyEncoded),
                 u"https://search.example/?s=%D1%91%D0%B6&x=%D1%91%D0%B6"_s);
        // The finished address has to pass the scheme check too, so a template from the settings
        // cannot lead to a local file.
        desktop.settings.set(VoiceCommandSettings::webSearchURLTemplate, u"file:///tmp/{query}"_s);
        QCOMPARE(desktop.executor.openWebSearch(u"x"_s)->kind, ErrorKind::invalidURL);
        // The file template is still set, yet the error is the missing query: blank text is caught
        // before an address is built.
        QCOMPARE(desktop.executor.openWebSearch(u"   "_s)->kind, ErrorKind::missingWebQuery);
        QCOMPARE(desktop.executor.openWebsite(u"  "_s)->kind, ErrorKind::invalidURL);
        // A browser that could not be asked is a failure too.
        desktop.shell.opens = false;
        // The message names the address without the https prefix that was added for opening it.
        QCOMPARE(desktop.executor.openWebsite(u"example.org"_s)->errorDescription(), u"Couldn’t open example.org."_s);
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc file
// has to be included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestVoiceCommandExecutor)
#include "tst_voice_command_executor.moc"
