/*
 * Runs DictationDeliveryService from end to end on an X display, pasting dictations into separate
 * GTK programs and checking what those programs, the clipboard, the event log and the history then
 * hold. initTestCase() opens the display and wires the delivery objects once, and all tests use
 * them. Settings, clipboard and stored records therefore carry over from test to test, and a test
 * has to put back what it changes or wait for what an earlier one left running. Each dictation
 * goes through a scripted session that holds the matching token.
 */
#include "AppState/AppState.h"
#include "Core/AppIdentity.h"
#include "Models/AppContextService.h"
#include "Models/KeyboardDictation.h"
#include "Models/ModelContext.h"
#include "Voice/Roads/Context/DictionaryAutoLearnService.h"
#include "Voice/Roads/Delivery/DictationDeliveryService.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"
#include "Voice/Roads/Pipeline/VoicePipeline.h"
#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/PasteboardLease.h"
#include "TextDelivery/PerAppPostActionSource.h"
#include "TextDelivery/PostActionResolver.h"
#include "TextDelivery/TextDeliveryRoad.h"
#include "support/BuildTree.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/ScriptedDeliverySession.h"
#include "support/TaskProbe.h"
#include "support/TemporaryStore.h"
#include "support/DeliveryTarget.h"
#include "support/GtkTargetWindows.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

// The settings, workspace, pasteboard, paste object, event log and fault reporter used below are
// inherited from GtkTargetWindows. As a base class it is built before the members here and
// destroyed after them.
class TestX11DictationDelivery : public QObject, GtkTargetWindows
{
    Q_OBJECT

    TemporaryStore m_store;
    AppState m_appState;
    RecordingAnalyticsSink m_analytics;
    ScriptedDeliverySession m_session;
    // From here on the members stand in the order they are built. Destruction runs in reverse, so
    // the delivery service goes before the peers it was given.
    std::unique_ptr<HostActivation> m_activation;
    std::unique_ptr<PostActionResolver> m_postActions;
    std::unique_ptr<TextDeliveryRoad> m_road;
    std::unique_ptr<AppContextService> m_appContext;
    std::unique_ptr<DictionaryAutoLearnService> m_autoLearn;
    std::unique_ptr<DictationRecordWriter> m_records;
    std::unique_ptr<DictationDeliveryService> m_delivery;

    static QString targetProgram() { return BuildTree::path(NOLVAR_DELIVERY_TARGET_APP); }


    // Gives the session a new token and puts the same one into the dictation, so the two match at
    // delivery. A second call replaces the session's token, so a dictation should be delivered
    // before the next one is made.
    FinalizedDictation dictation(const QString &text, const QString &host)
    {
        m_session.current = QUuid::createUuid();
        FinalizedDictation d;
        d.transcript = text;
        // Transcript and polished text are the same, so a test knows exactly which text must
        // arrive.
        d.polished = text;
        d.host = host;
        d.durationSeconds = 3.0;
        d.sessionToken = m_session.current;
        d.activationSource = u"hotkey"_s;
        return d;
    }

    // Holds the paste events since init() last cleared the log, so first() and last() refer to the
    // running test or data row.
    QList<RecordingEventLog::Entry> outcomes() const { return m_eventLog.entries(EventKind::paste); }

private Q_SLOTS:
    void initTestCase()
    {
        // Checked before anything connects to the display; a skip here skips the tests as well.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        QVERIFY(m_store.isOpen());
        QVERIFY(openDisplay(History::kept));
        // Applies to the whole run; the test that needs the default dwell resets it and then puts
        // 120 back.
        m_settings->set(DeliverySettings::keyDwellMs, qint64(120));
        // m_workspace and m_settings are dereferenced here, so openDisplay() must have succeeded
        // first. Each object below is built from earlier ones, which fixes the order.
        m_activation = std::make_unique<HostActivation>(*m_workspace, Clock::system());
        m_postActions = std::make_unique<PostActionResolver>(*m_settings, PerAppPostActionSource::unconfigured());
        m_road = std::make_unique<TextDeliveryRoad>(*m_activation, *m_paste, *m_postActions, Clock::system());
        m_appContext = std::make_unique<AppContextService>(m_store.container(), Clock::system());
        m_autoLearn = std::make_unique<DictionaryAutoLearnService>(m_store.container(), Clock::system());
        // No calendar is passed, unlike in the writer's own tests; nothing here looks at day
        // totals.
        m_records = std::make_unique<DictationRecordWriter>(m_store.container(), Clock::system(), m_eventLog, m_faults);
        m_delivery = std::make_unique<DictationDeliveryService>(
            DictationDeliveryService::Peers{*m_road, *m_paste, *m_activation, *m_postActions, *m_workspace,
                                            *m_appContext, *m_autoLearn, *m_records, m_analytics, [] { return true; }},
            *m_settings, Clock::system(), m_eventLog, m_faults);
        m_session.showOn(m_appState, *m_settings, m_eventLog);
    }
    // Clears the log and nothing else: settings, clipboard and stored dictations stay as the last
    // test left them.
    void init() { m_eventLog.clear(); }

    void pastesIntoTheHostWindowAndKeepsATryItInside()
    {
        Target target(u"nolvar-deliver-one"_s, targetProgram());
        const QString host = openTarget(target);
        // Makes sure the target is the window in front before any text is sent.
        QCOMPARE(host, u"nolvar-deliver-one"_s);

        // Runs the event loop until the delivery is done, so clipboard requests can be answered in
        // the meantime.
        QCoro::waitFor(m_session.deliver(*m_delivery, dictation(u"Delivered — into the window"_s, host)));
        // The target program itself reports its field as a line starting with "plain:", so this
        // does not lean on the delivery's own verdict.
        QVERIFY2(target.waitForLine(u"plain:Delivered — into the window"_s), qPrintable(target.lines.join(u" | "_s)));
        QCOMPARE(outcomes().size(), 1);
        QVERIFY2(outcomes().first().message.startsWith(u"Dictation pasted ("_s), qPrintable(outcomes().first().message));
        QCOMPARE(m_appState.lastDeliveryStatus(), AppState::DeliveryStatus::pastedIntoField);

        // The same window in front, but a try-it's text never leaves the application.
        QTRY_VERIFY_WITH_TIMEOUT(!m_paste->lease().isActive(), 5000);
        // Written only once the paste lease has ended; a lease still active could put the earlier
        // clipboard back over this text.
        m_pasteboard->writeText(u"the user's clipboard"_s, u"text/x-other"_s, std::nullopt, PasteboardPrivacy::ordinary);
        // The host is still the window that just took a paste, so the flag set on the next line is
        // all that keeps the text out.
        FinalizedDictation tryIt = dictation(u"practice only"_s, host);
        tryIt.isSandboxedTryIt = true;
        QCoro::waitFor(m_session.deliver(*m_delivery, tryIt));
        // Waits the full 700 ms, since a paste that wrongly happens may show up late.
        QVERIFY(!target.waitForLine(u"plain:practice only"_s, 700));
        QCOMPARE(m_pasteboard->text(), u"the user's clipboard"_s);
        // The log still holds the entry of the first delivery, hence last().
        QVERIFY(outcomes().last().message.startsWith(u"Dictation history-only commit ("_s));
    }

    void aWindowOpenedJustBeforeThePasteTakesTheTextAndTheClipboardComesBack()
    {
        // The previous test may have left a lease that has yet to give the clipboard back.
        QTRY_VERIFY_WITH_TIMEOUT(!m_paste->lease().isActive(), 5000);
        m_pasteboard->writeText(u"the user's clipboard"_s, u"text/x-other"_s, std::nullopt, PasteboardPrivacy::ordinary);
        // A fresh window handles Control+V late, still settling in, and asks us for the clipboard
        // while we read its field; libatspi gives a just-registered window up to 15 s to answer.
        Target target(u"nolvar-deliver-fresh"_s, targetProgram());
        const QString host = openTarget(target);
        QCOMPARE(host, u"nolvar-deliver-fresh"_s);
        // Sent before the delivery starts, so that the slowed handling already applies to its
        // paste.
        target.send("slow paste 300");
        // The app's own key dwell: the read follows the key as closely as it does for the user.
        m_settings->reset(DeliverySettings::keyDwellMs);
        // A failed QVERIFY returns from the function at once; the guard restores the dwell on that
        // path too, so later tests keep their timing.
        const auto slowKeys = qScopeGuard([this] { m_settings->set(DeliverySettings::keyDwellMs, qint64(120)); });

        const QString text = u"Into the window that just opened"_s;
        QElapsedTimer elapsed;
        elapsed.start();
        QCoro::waitFor(m_session.deliver(*m_delivery, dictation(text, host)));
        QVERIFY2(target.waitForLine(u"plain:"_s + text), qPrintable(target.lines.join(u" | "_s)));
        // Three seconds is far below the 15 that a read may take, so a delivery that sat out an
        // unanswered read would fail here.
        QVERIFY2(elapsed.elapsed() < 3000, qPrintable(u"%1 ms"_s.arg(elapsed.elapsed())));
        // The clipboard may come back after deliver() has finished, so it is polled.
        QTRY_COMPARE_WITH_TIMEOUT(m_pasteboard->text(), u"the user's clipboard"_s, 3000);
        // Pasted once: a read left unanswered is no reason to paste again.
        QVERIFY(!target.waitForLine(u"plain:"_s + text + text, 300));
        const auto outcome = outcomes().last();
        QCOMPARE(outcome.payload.value(u"paste_retry_count"_s).toInt(), 0);
        const QString status = outcome.payload.value(u"paste_delivery_status"_s).toString();
        // Whether the field could be read in time depends on the window, so both results are
        // accepted; the arrival of the text was already proved above.
        QVERIFY2(status == u"confirmed"_s || status == u"unknown_posted"_s, qPrintable(status));
    }

    // The user is in our own window (the home page) with a GTK program open beside it: the text
    // dictated there goes to the clipboard and into our history, under our name. The program
    // the user was in before is neither raised nor typed into. The card's own start needs no
    // word from the window manager that our window is in front: a click on it may come first.
    void aDictationFromOurOwnWindowStaysHere_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("ourWindowInFront");
        QTest::newRow("hotkey in our window") << u"hotkey"_s << true;
        QTest::newRow("try-dictation card") << u"home_try_card"_s << true;
        // The window is never shown in this row, so the source is the only sign that the dictation
        // belongs to us.
        QTest::newRow("card, our window not yet reported in front") << u"home_try_card"_s << false;
    }
    void aDictationFromOurOwnWindowStaysHere()
    {
        QFETCH(QString, source);
        QFETCH(bool, ourWindowInFront);
        const QString ours = QString::fromLatin1(AppIdentity::bundleIdentifier);
        auto beside = showWindows(u"nolvar-beside-ours"_s, {u"plain:beside"_s});
        const QString other = openTarget(*beside);
        QCOMPARE(other, u"nolvar-beside-ours"_s);
        FocusedAppService focused(*m_workspace, ours, m_eventLog, m_faults);
        // The other program is in front when the service is created, so the snapshot names it.
        QCOMPARE(focused.snapshot(), other);

        QWindow home;
        home.setTitle(u"Nolvar"_s);
        home.resize(480, 320);
        if (ourWindowInFront) {
            home.show();
            QVERIFY(switchTo(home.winId()));
            QTRY_COMPARE(focused.liveFrontmost(), ours);
            // The live answer has moved on to our window while the snapshot still names the
            // program used before. The choice of host below has to cope with that difference.
            QCOMPARE(focused.snapshot(), other);
        }
        // In the last row neither the live value nor the snapshot names our window, yet the card
        // as source must still lead to our own ID.
        const QString host = VoicePipeline::resolveSessionHost(source, focused.liveFrontmost(), focused.snapshot(),
                                                               ours);
        QCOMPARE(host, ours);

        // The store is shared by the tests, so the new record is counted against what is already
        // there.
        const qsizetype storedBefore = m_store.container().mainContext().fetch<KeyboardDictation>().size();
        const QString text = u"Dictated on the home page"_s;
        FinalizedDictation dictated = dictation(text, host);
        // dictation() fills in "hotkey"; the card rows need their own source on the record.
        dictated.activationSource = source;
        QCoro::waitFor(m_session.deliver(*m_delivery, dictated));
        // Here the text is meant to stay on the clipboard, unlike after a paste, which gives the
        // user's content back.
        QCOMPARE(m_pasteboard->text(), text);
        QVERIFY(outcomes().last().message.startsWith(u"Dictation history-only commit ("_s));
        // The record may be written after the delivery returns, so the count is polled.
        QTRY_COMPARE(m_store.container().mainContext().fetch<KeyboardDictation>().size(), storedBefore + 1);
        bool storedAsOurs = false;
        for (const auto &record : m_store.container().mainContext().fetch<KeyboardDictation>())
            storedAsOurs = storedAsOurs || (record->polishedText() == text && record->hostApplicationID() == ours);
        QVERIFY(storedAsOurs);

        // Leaves time for a late window raise or keystroke to take effect before the state is
        // checked.
        QTest::qWait(300);
        m_connection->sync();
        // Whoever was in front must still be there: our window if it was shown, otherwise the
        // other program.
        QCOMPARE(m_workspace->frontmostApplication()->applicationID, ourWindowInFront ? ours : other);
        QCOMPARE(fieldText(*beside, u"beside"_s), QString());
    }

    void focusChangeBeforeThePostPasteKeyCancelsIt()
    {
        m_settings->set(DeliverySettings::autoEnterAfterPaste, true);
        // Long enough to see the text arrive and switch windows before the Enter key falls due.
        m_settings->set(DeliverySettings::postPasteActionDelayMs, qint64(2500));
        // Opened first so that the later window is the one in front when delivery starts.
        Target second(u"nolvar-deliver-second"_s, targetProgram());
        QVERIFY(!openTarget(second).isEmpty());
        Target first(u"nolvar-deliver-first"_s, targetProgram());
        const QString host = openTarget(first);
        QCOMPARE(host, u"nolvar-deliver-first"_s);

        // Started without waiting for it, because the test has to act while the delivery is still
        // under way.
        auto probe = TaskProbe<void>::start(m_session.deliver(*m_delivery, dictation(u"then enter"_s, host)));
        QVERIFY2(first.waitForLine(u"plain:then enter"_s), qPrintable(first.lines.join(u" | "_s)));
        // While delivery waits for the key, the user clicks into the other window.
        const auto other = m_workspace->runningApplication(u"nolvar-deliver-second"_s);
        // The switch comes after the text was seen in the first window, so it can affect the key
        // but no longer the paste.
        QVERIFY(other && m_workspace->activate(*other));
        QVERIFY(waitForFrontmost(second.pid()));
        // The limit leaves ample room for the 2.5 second delay to run out.
        QTRY_VERIFY_WITH_TIMEOUT(probe->finished(), 10000);

        QVERIFY(!first.waitForLine(u"enter"_s, 300));
        // The second window now has the focus, so a key sent blindly would land here.
        QVERIFY(!second.waitForLine(u"enter"_s, 100));
        QVERIFY(m_eventLog.steps().contains(u"post_action_drift_refused"_s));
        const auto outcome = outcomes().last();
        // The event keeps the action that was planned, and a separate flag says that it was not
        // carried out.
        QCOMPARE(outcome.payload.value(u"post_action"_s), u"enter"_s);
        QCOMPARE(outcome.payload.value(u"post_action_sent"_s), false);
        // The key was not sent: the result fades as usual.
        QCOMPARE(m_session.fades.last(), DictationDeliveryService::fadeDelayMs);
        // The settings are shared, so a later delivery would otherwise press Enter too.
        m_settings->set(DeliverySettings::autoEnterAfterPaste, false);
    }
};

// Uses the GUI variant because a test creates a QWindow, which needs a QGuiApplication.
QTEST_MAIN(TestX11DictationDelivery)
#include "tst_x11_dictation_delivery.moc"
