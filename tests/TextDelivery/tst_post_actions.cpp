/*
 * Exercises the step after a paste: which key follows, how long to wait for it, and whether the
 * window in front may still receive it. The cases build a DeliveryFixture of their own, change its
 * workspace, settings or clock, run a task, then read back what was posted, logged or requested.
 * Time moves through the fixture's clock, so waits are checked to the millisecond without
 * sleeping. The time of the last posted key is the exception to this isolation: it belongs to the
 * process, which makes the order of the first cases matter.
 */
#include "support/DeliveryFixture.h"

#include "TextDelivery/HostActivation.h"
#include "TextDelivery/PerAppPostActionSource.h"
#include "TextDelivery/PostActionResolver.h"
#include "TextDelivery/SyntheticKeyStamp.h"
#include "TextDelivery/TargetWindowTracker.h"

#include <QTest>

#include <cmath>

namespace
{
// Per-application actions held in a public hash, so that a case can add one after the resolver was
// built and see the next resolve() pick it up.
class StoredPostActions final : public PerAppPostActionSource
{
public:
    QHash<QString, PostAction> actions;
    [[nodiscard]] std::optional<PostAction> configuredPostAction(const QString &id) const override
    {
        // An absent entry has to differ from a stored PostAction::none, which is a real choice. A
        // bare value() would return a default action for an unknown id and blur the two.
        return actions.contains(id) ? std::optional<PostAction>(actions.value(id)) : std::nullopt;
    }
};

using Resolution = PostActionResolver::Resolution;
}

// Qt Test runs the private slots in declaration order, and a slot named with the suffix _data
// supplies the rows for the slot without it.
class TestPostActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Has to stay the first slot: once a later case posts a key, the value is finite.
    void stampStartsAtInfinity()
    {
        // First in this process: nothing has been posted yet.
        QVERIFY(std::isinf(SyntheticKeyStamp::secondsSinceLastPost()));
    }

    void actionsPostTheirKeys_data()
    {
        QTest::addColumn<PostAction>("action");
        QTest::addColumn<QList<quint16>>("keys");
        QTest::addColumn<QList<quint64>>("flags");
        // Kept ahead of the rows that post, because this row expects the stamp to be still
        // infinite afterwards.
        QTest::newRow("none") << PostAction::none << QList<quint16>{} << QList<quint64>{};
        QTest::newRow("enter") << PostAction::enter << QList<quint16>{VirtualKey::returnKey} << QList<quint64>{0};
        QTest::newRow("cmdEnter") << PostAction::cmdEnter << QList<quint16>{VirtualKey::returnKey}
                                  << QList<quint64>{KeyFlag::command};
        QTest::newRow("shiftEnter") << PostAction::shiftEnter << QList<quint16>{VirtualKey::returnKey}
                                    << QList<quint64>{KeyFlag::shift};
        // Keys and flags are paired by index, so both lists need one entry per expected key, even
        // where the flags are 0.
        QTest::newRow("tabEnter") << PostAction::tabEnter << QList<quint16>{VirtualKey::tab, VirtualKey::returnKey}
                                  << QList<quint64>{0, 0};
    }
    void actionsPostTheirKeys()
    {
        QFETCH(PostAction, action);
        QFETCH(QList<quint16>, keys);
        QFETCH(QList<quint64>, flags);
        DeliveryFixture f;
        QVERIFY(f.finish(f.paste.postAction(action, DeliveryFixture::editor)));
        // A failed QCOMPARE returns from the slot, so the at(i) calls below are reached only with
        // matching sizes.
        QCOMPARE(f.keys.posted().size(), keys.size());
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QCOMPARE(f.keys.posted().at(i).virtualKey, keys.at(i));
            QCOMPARE(f.keys.posted().at(i).flags, flags.at(i));
        }
        // Posting any key makes the stamp finite; "none" must leave it untouched.
        QCOMPARE(std::isinf(SyntheticKeyStamp::secondsSinceLastPost()), action == PostAction::none);
    }

    void tabEnterWaitsAndStopsWhenTabFails()
    {
        DeliveryFixture f;
        // A probe leaves the clock to the test, where finish() would run the task to its end. The
        // Tab is already posted when start() returns, with no time passed.
        auto probe = TaskProbe<bool>::start(f.paste.postAction(PostAction::tabEnter, DeliveryFixture::editor));
        QCOMPARE(f.keys.posted().size(), 1);
        // Pins the pause between the keys at 80 ms: at 79 there is still one key, and one more
        // millisecond brings the Return and ends the task.
        f.clock.advance(79);
        QCOMPARE(f.keys.posted().size(), 1);
        f.clock.advance(1);
        QVERIFY(probe->finished());
        QCOMPARE(f.keys.posted().size(), 2);

        DeliveryFixture failing;
        // When the keyboard cannot post, the action must report false.
        failing.keys.setCanPost(false);
        QVERIFY(!failing.finish(failing.paste.postAction(PostAction::tabEnter, DeliveryFixture::editor)));

        // A refused Tab ends the action even when the host is back in front before the Return.
        DeliveryFixture moved;
        moved.workspace.bringToFront(DeliveryFixture::terminal);
        auto refused = TaskProbe<bool>::start(moved.paste.postAction(PostAction::tabEnter, DeliveryFixture::editor));
        moved.workspace.bringToFront(DeliveryFixture::editor);
        // Goes beyond the 80 ms pause, so a Return that was wrongly still pending would have been
        // posted by now and would show up in the list.
        moved.clock.advance(100);
        QVERIFY(refused->finished());
        QVERIFY(!*refused->value());
        QVERIFY(moved.keys.posted().isEmpty());
    }

    void keyAfterAFocusChangeIsNotSent_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("expectedHost");
        QTest::newRow("another application in front") << u"terminal"_s << DeliveryFixture::editor;
        QTest::newRow("a password field focused") << u"password"_s << DeliveryFixture::editor;
        // Without a host to compare against, only the safety list stands between the key and a terminal.
        QTest::newRow("a terminal in front, no host expected") << u"terminal"_s << QString();
        QTest::newRow("a terminal field under an unlisted name") << u"terminal role"_s << DeliveryFixture::editor;
        QTest::newRow("another window of the same application") << u"window"_s << DeliveryFixture::editor;
    }
    // Each row makes one change between the paste and the key, then expects the same outcome:
    // false, no key posted and a single logged refusal.
    void keyAfterAFocusChangeIsNotSent()
    {
        QFETCH(QString, change);
        QFETCH(QString, expectedHost);
        DeliveryFixture f;
        // Gives the editor a second window, 3, which the "window" row brings forward while the
        // application stays the same.
        f.workspace.addApplication({DeliveryFixture::editor, u"Text Editor"_s, 300, 3});
        // Taken before the change below, so it names the window that was in front at the paste.
        const TargetWindow pasted = TargetWindow::of(*f.workspace.frontmostApplication());
        if (change == u"password"_s)
            f.accessibility.setFocused(DeliveryFixture::editorPid, {u"AXTextField"_s, u"AXSecureTextField"_s, {}, {}});
        else if (change == u"terminal role"_s)
            f.accessibility.setFocused(DeliveryFixture::editorPid, {u"AXTerminal"_s, {}, {}, {}});
        else if (change == u"window"_s)
            f.workspace.bringWindowToFront(3);
        else
            f.workspace.bringToFront(DeliveryFixture::terminal);
        // The row without a host also passes an empty TargetWindow; otherwise the window
        // comparison could refuse the key and hide whether the safety list works.
        QVERIFY(!f.finish(f.paste.postAction(PostAction::enter, expectedHost,
                                             expectedHost.isEmpty() ? TargetWindow() : pasted)));
        QVERIFY(f.keys.posted().isEmpty());
        QCOMPARE(f.eventLog.steps(), QStringList{u"post_action_drift_refused"_s});
    }

    // The checks build on each other: settings made in one step stay in force for the following
    // ones, so reordering them changes the expected results.
    void resolution()
    {
        DeliveryFixture f;
        StoredPostActions stored;
        PostActionResolver resolver(f.settings, stored);
        const QString slack = u"slack"_s;

        QCOMPARE(resolver.resolve(slack, false, true), (Resolution{PostAction::none, Resolution::Source::clipboardOnly}));
        // globalAutoSend is reported as the source even while auto-enter is off; the action is
        // then none.
        QCOMPARE(resolver.resolve(slack, true, true), (Resolution{PostAction::none, Resolution::Source::globalAutoSend}));
        f.settings.set(DeliverySettings::autoEnterAfterPaste, true);
        QCOMPARE(resolver.resolve(slack, true, true), (Resolution{PostAction::enter, Resolution::Source::globalAutoSend}));
        f.settings.set(DeliverySettings::postPasteAction, u"cmdEnter"_s);
        QCOMPARE(resolver.globalResolution(), (Resolution{PostAction::cmdEnter, Resolution::Source::globalSettings}));
        // An unrecognised action name counts as not set. Auto-enter is still on from above, so the
        // result falls back to enter.
        f.settings.set(DeliverySettings::postPasteAction, u"bogus"_s);
        QCOMPARE(resolver.globalResolution(), (Resolution{PostAction::enter, Resolution::Source::globalAutoSend}));

        // A stored "none" follows the global action until the user marks it as chosen.
        stored.actions.insert(slack, PostAction::none);
        QCOMPARE(resolver.resolve(slack, true, true).source, Resolution::Source::globalAutoSend);
        resolver.setPerAppPostActionConfigured(true, slack);
        QCOMPARE(resolver.resolve(slack, true, true), (Resolution{PostAction::none, Resolution::Source::thisApp}));
        // With the last argument false, even an action marked as chosen for the application is
        // passed over in favour of the global one.
        QCOMPARE(resolver.resolve(slack, true, false).source, Resolution::Source::globalAutoSend);
        // Unmarking removes the key instead of storing false.
        resolver.setPerAppPostActionConfigured(false, slack);
        QVERIFY(!f.settings.contains(u"nolvar.postActionConfigured.slack"_s));
        // Until per-application settings exist, nothing is configured.
        PostActionResolver plain(f.settings, PerAppPostActionSource::unconfigured());
        QCOMPARE(plain.resolve(slack, true, true).source, Resolution::Source::globalAutoSend);
    }

    // An empty key means nothing is stored, and the 0 beside it is unused. Without a setting, a
    // hinted host gets 450 ms and any other, or none, 900.
    void delays_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("delay");
        QTest::newRow("browser hint") << u"com.apple.Safari"_s << QString() << qint64(0) << qint64(450);
        QTest::newRow("Linux id of a hinted host") << u"firefox"_s << QString() << qint64(0) << qint64(450);
        QTest::newRow("unknown host") << u"org.example.App"_s << QString() << qint64(0) << qint64(900);
        QTest::newRow("no host") << QString() << QString() << qint64(0) << qint64(900);
        // A stored global delay replaces the host's 450 ms hint, then is raised to the floor: 20
        // becomes 50.
        QTest::newRow("global floor") << u"com.apple.Safari"_s << u"nolvar.postPasteActionDelayMs"_s << qint64(20) << qint64(50);
        // Per-application values are held between 50 and 2500 ms: 9999 comes down to 2500, and 10
        // in the next row goes up to 50.
        QTest::newRow("per-app cap") << u"com.apple.Safari"_s << u"nolvar.autoEnterDelayMs.com.apple.Safari"_s
                                     << qint64(9999) << qint64(2500);
        QTest::newRow("per-app floor") << u"com.apple.Safari"_s << u"nolvar.autoEnterDelayMs.com.apple.Safari"_s
                                       << qint64(10) << qint64(50);
    }
    void delays()
    {
        QFETCH(QString, host);
        QFETCH(QString, key);
        QFETCH(qint64, stored);
        DeliveryFixture f;
        if (!key.isEmpty())
            f.settings.setValue(key, stored);
        PostActionResolver resolver(f.settings, PerAppPostActionSource::unconfigured());
        // QTEST compares with the "delay" column itself, which is why that column is not fetched
        // above.
        QTEST(resolver.postActionDelayMs(host), "delay");
    }

    void activation()
    {
        DeliveryFixture f;
        HostActivation activation(f.workspace, f.clock);
        QVERIFY(f.finish(activation.activateAndVerify(DeliveryFixture::editor)));
        // The editor is already in front, so success comes without a request to the workspace.
        QCOMPARE(f.workspace.activationCount(), 0);
        QVERIFY(!f.finish(activation.activateAndVerify(u"not.running"_s)));
        QVERIFY(!f.finish(activation.activateAndVerify(QString())));
        // Makes the one successful request of this case and leaves the terminal in front, so the
        // editor really has to be activated next.
        QVERIFY(f.finish(activation.activateAndVerify(DeliveryFixture::terminal)));

        // A window manager that ignores the request: asked five times, false after thirty checks.
        f.workspace.setActivationWorks(false);
        auto probe = TaskProbe<bool>::start(activation.activateAndVerify(DeliveryFixture::editor));
        // Thirty checks 50 ms apart make 1500 ms: at 1450 the task is still waiting, and the last
        // 50 end it.
        f.clock.advance(1450);
        QVERIFY(!probe->finished());
        f.clock.advance(50);
        QVERIFY(probe->finished());
        QVERIFY(!*probe->value());
        // One request for the terminal plus five for the editor. The unknown and empty ids above
        // added none.
        QCOMPARE(f.workspace.activationCount(), 1 + 5);
    }

    // Only the window a dictation began in is brought back, and only while the user has not
    // chosen another window since: their choice stands, and the text goes to the clipboard.
    void activationBringsBackOnlyTheWindowTheDictationBeganIn()
    {
        DeliveryFixture f;
        constexpr quint64 otherWindow = 3;
        f.workspace.addApplication({DeliveryFixture::editor, u"Text Editor"_s, 300, otherWindow});
        TargetWindowTracker tracker(f.workspace);
        // The activation receives the tracker's address, so the tracker is declared first and
        // destroyed last.
        HostActivation activation(f.workspace, f.clock, &tracker);

        const TargetWindow began = tracker.record(DeliveryFixture::editor);
        f.workspace.bringWindowToFront(otherWindow);
        QVERIFY(began.userChoseAnotherWindow());
        QVERIFY(!f.finish(activation.activateAndVerify(began)));
        // The refusal comes before any request, so the window the user picked keeps the front.
        QCOMPARE(f.workspace.activationCount(), 0);
        QCOMPARE(f.workspace.frontmostApplication()->window, otherWindow);

        // Recorded while the user is elsewhere, the application's last window is the one brought
        // back: the other window of the same application, not its first.
        f.workspace.bringToFront(DeliveryFixture::terminal);
        const TargetWindow last = tracker.record(DeliveryFixture::editor);
        QCOMPARE(last.window().window, otherWindow);
        QVERIFY(f.finish(activation.activateAndVerify(last)));
        QCOMPARE(f.workspace.frontmostApplication()->window, otherWindow);
        // Being brought back by the activation itself does not count as the user's choice.
        QVERIFY(!last.userChoseAnotherWindow());

        // A window that has gone is not asked for.
        f.workspace.bringToFront(DeliveryFixture::terminal);
        const TargetWindow closing = tracker.record(DeliveryFixture::editor);
        f.workspace.closeWindow(otherWindow);
        // Earlier steps already made requests, so the count is compared with this value and not
        // with zero.
        const int asked = f.workspace.activationCount();
        QVERIFY(!f.finish(activation.activateAndVerify(closing)));
        QCOMPARE(f.workspace.activationCount(), asked);
    }

    // A launcher, panel, notification or tray applet in front for a moment, even one whose window
    // is typed as a normal window, is not the user choosing another window; another application is.
    void anOverlayInFrontIsNotTheUserLeaving_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<bool>("left");
        for (const QString &overlay : {u"krunner"_s, u"rofi"_s, u"plasmashell"_s, u"dunst"_s, u"nm-applet"_s})
            QTest::newRow(qPrintable(overlay)) << overlay << false;
        QTest::newRow("another application") << u"org.gnome.Calculator"_s << true;
    }
    void anOverlayInFrontIsNotTheUserLeaving()
    {
        QFETCH(QString, application);
        QFETCH(bool, left);
        DeliveryFixture f;
        constexpr quint64 overlayWindow = 7;
        // Every row gets the same process and window numbers; only the application id can make the
        // outcome differ.
        f.workspace.addApplication({application, application, 700, overlayWindow});
        TargetWindowTracker tracker(f.workspace);
        const TargetWindow began = tracker.record(DeliveryFixture::editor);
        // Rules out that "not left" is reported merely because no window was recorded.
        QVERIFY(began.isKnown());
        f.workspace.bringWindowToFront(overlayWindow);
        QCOMPARE(began.userChoseAnotherWindow(), left);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPostActions)
#include "tst_post_actions.moc"
