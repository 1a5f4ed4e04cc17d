#include "DictationRun.h"
#include "EndToEndMain.h"
#include "support/ClipboardManagerStandIn.h"
#include "support/PrivateXServer.h"
#include "support/RawConnection.h"
#include "support/StandInTray.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// When the session manager's SIGTERM comes: while the backend still thinks (and answers a second
// later, or never), once the text is in the field and the paste is being checked, or while the
// backend thinks so long that the paste lands just before the five seconds are up, its key after
// it still to come and the user's clipboard still to come back.
enum class Moment { thinking, pasteCheck, neverAnswered, landsJustInTime };
// What the desktop's clipboard manager does when the quitting app asks it to save the clipboard.
enum class Manager { answers, silent };
// Who asks the app to quit: the session manager (SIGTERM), the terminal it was started from as it
// closes (SIGHUP), or the user in the tray's menu.
enum class Asker { sessionManager, closedTerminal, tray };

const DictationRun::Secrets secrets{u"e2e-access-Qt4r"_s, u"e2e-refresh-Zm8p"_s,
                                    u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s};
const DictationRun::Dictation dictation{u"Please book the meeting room for Thursday morning."_s,
                                        u"please book the meeting room for thursday morning"_s,
                                        u"Please book the meeting room for Thursday morning."_s};
constexpr QByteArrayView finishingLine = "[Nolvar] finishing the dictation under way before quitting";
const QString usersOwnClipboard = u"the user's own clipboard, copied before dictating"_s;
// How long the quit waits at most for a dictation, and what it may take beyond that wait: the
// clipboard manager's half second and the stopping order (a few hundred milliseconds, seconds
// only where other programs keep the disk busy as the store is written), never the five seconds
// the toolkit's own hand-over at exit waits for a manager, which says so as it gives up.
constexpr qint64 waitLimitMs = 5'000;
constexpr qint64 beyondTheWaitMs = 4'000;
constexpr QByteArrayView toolkitGaveUpOnTheManager = "Unable to receive an event from the clipboard manager";
// From the end of a paste to the user's clipboard given back.
constexpr qint64 restoreDelayMs = 1'600;

// Whether the local store's files (the database and its write-ahead log) hold `text`.
bool storeHolds(const AppHome &home, const QString &text)
{
    const QString store = home.historyStorePath();
    for (const QString &path : {store, store + u"-wal"_s}) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            return true;
    }
    return false;
}

// The history's rows as "delivered|text", read from the store the next launch opens.
QStringList historyRows(const AppHome &home)
{
    RawConnection raw(home.historyStorePath());
    return raw.scalar(u"SELECT group_concat(delivered || '|' || polishedText, char(10)) FROM KeyboardDictation"_s)
        .toString()
        .split(u'\n', Qt::SkipEmptyParts);
}

QStringList recordingsLeft(const AppHome &home)
{
    return QDir(home.path("runtime") + u"/nolvar/nolvar-recordings"_s).entryList(QDir::Files | QDir::Hidden);
}

// The journal's last events, each at its time from `from`.
QString timeline(const AppJournal &journal, const QDateTime &from)
{
    QStringList lines;
    for (const QJsonObject &event : journal.events()) {
        const QDateTime at = QDateTime::fromString(event.value(u"ts"_s).toString(), Qt::ISODateWithMs);
        lines.append(u"%1 %2"_s.arg(from.msecsTo(at)).arg(event.value(u"msg"_s).toString()));
    }
    return lines.mid(std::max<qsizetype>(0, lines.size() - 30)).join(u'\n');
}

QFileInfoList retryCopies(const AppHome &home)
{
    return QDir(home.path("data") + u"/nolvar/retry-cache"_s).entryInfoList(QDir::Files);
}
}
Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(Manager)
Q_DECLARE_METATYPE(Asker)

// A quit that comes while a dictation is on its way, with the real executable: the session
// manager's SIGTERM, the closed terminal's SIGHUP, or the tray's Quit, waits for the dictation to
// land and its history record to be written, and for the user's clipboard to come back from the
// paste, but never more than five seconds; what cannot finish is kept for a retry and in the
// history, marked not delivered, while a paste that landed is delivered whatever was still to
// follow it. The desktop's clipboard manager is handed the user's clipboard as the app exits, and
// one that does not answer costs the quit no more than the second the app gives it. A display
// that goes away, during the quit or before it, loses nothing of the dictation either.
class TestQuitDuringDictation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aQuitWaitsForTheDictationUnderWay_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<Asker>("asker");
        QTest::addColumn<Manager>("managerKind");
        QTest::newRow("SIGTERM while the backend thinks")
            << Moment::thinking << Asker::sessionManager << Manager::answers;
        QTest::newRow("SIGTERM at the paste check") << Moment::pasteCheck << Asker::sessionManager << Manager::answers;
        QTest::newRow("SIGTERM, the backend never answers")
            << Moment::neverAnswered << Asker::sessionManager << Manager::answers;
        QTest::newRow("SIGTERM, the paste lands just in time")
            << Moment::landsJustInTime << Asker::sessionManager << Manager::answers;
        QTest::newRow("SIGHUP at the paste check") << Moment::pasteCheck << Asker::closedTerminal << Manager::answers;
        QTest::newRow("SIGHUP, the backend never answers")
            << Moment::neverAnswered << Asker::closedTerminal << Manager::answers;
        QTest::newRow("tray's Quit while the backend thinks") << Moment::thinking << Asker::tray << Manager::answers;
        QTest::newRow("tray's Quit at the paste check, a silent clipboard manager")
            << Moment::pasteCheck << Asker::tray << Manager::silent;
    }
    void aQuitWaitsForTheDictationUnderWay()
    {
        QFETCH(Moment, moment);
        QFETCH(Asker, asker);
        const bool fromTheTray = asker == Asker::tray;
        QFETCH(Manager, managerKind);
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        StandInTray tray;
        if (fromTheTray) {
            if (const auto missing = StandInTray::missingFacility())
                QSKIP(qPrintable(*missing));
            QVERIFY2(tray.start(), "the stand-in tray did not come up");
        }
        ClipboardManagerStandIn manager;
        manager.setSilent(managerKind == Manager::silent);
        QVERIFY2(manager.start(), "could not take the clipboard manager's selection");
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(usersOwnClipboard);

        DictationRun run(secrets, dictation);
        run.setAnswersHeld(moment != Moment::pasteCheck);
        QVERIFY2(run.prepare(), qPrintable(run.failure()));
        if (moment == Moment::landsJustInTime) {
            // Enter after the paste, its pause running past the limit, and the user's clipboard
            // due back only after it.
            QSettings settings(run.home().settingsPath(), QSettings::IniFormat);
            settings.setValue(u"nolvar.postPasteAction"_s, u"enter"_s);
            settings.setValue(u"nolvar.postPasteActionDelayMs"_s, 2500);
            settings.setValue(u"nolvar.clipboard.restoreDelayMs"_s, 5000);
        }
        int returnsPressed = 0;
        connect(&run.field(), &QLineEdit::returnPressed, this, [&returnsPressed] { ++returnsPressed; });
        QVERIFY2(run.launch(), qPrintable(run.failure()));
        QVERIFY2(run.dictate(), qPrintable(run.failure()));
        if (moment == Moment::pasteCheck)
            QVERIFY2(run.waitForField(dictation.polished), qPrintable(run.failure()));

        if (fromTheTray)
            QVERIFY2(tray.click(u"Quit"_s), "the tray icon's menu has no Quit");
        else
            run.askToQuit(asker == Asker::closedTerminal ? SIGHUP : SIGTERM);
        const QDateTime quitAt = QDateTime::currentDateTimeUtc();
        // The backend takes its time: the app must still be there when the answer comes.
        if (moment == Moment::thinking || moment == Moment::landsJustInTime) {
            QTest::qWait(moment == Moment::thinking ? 1000 : 2700);
            run.releaseAnswers();
        }
        QVERIFY2(run.waitForExit(10000), qPrintable(run.failure()));
        const QDateTime exitAt = QDateTime::currentDateTimeUtc();
        const qint64 quitTookMs = quitAt.msecsTo(exitAt);
        // The wait ends at the limit, or once the user's clipboard is back from the paste: the
        // restore delay after the paste said it was done.
        QDateTime waitEndsAt = quitAt.addMSecs(waitLimitMs);
        if (moment == Moment::thinking || moment == Moment::pasteCheck) {
            const QJsonObject pasted = run.journal().firstWithMessage(u"Dictation pasted ("_s);
            QVERIFY2(!pasted.isEmpty(), qPrintable(run.journal().messages()));
            waitEndsAt = std::max(
                quitAt,
                QDateTime::fromString(pasted.value(u"ts"_s).toString(), Qt::ISODateWithMs).addMSecs(restoreDelayMs));
        }
        QVERIFY2(
            waitEndsAt.msecsTo(exitAt) <= beyondTheWaitMs,
            qPrintable(u"the quit took %1 ms, %2 ms beyond its wait; the app's last events, in ms from the quit:\n"_s
                           .arg(quitTookMs)
                           .arg(waitEndsAt.msecsTo(exitAt))
                       + timeline(run.journal(), quitAt)));
        QVERIFY2(!run.output().contains(toolkitGaveUpOnTheManager), run.output().constData());

        // The user's clipboard is theirs again, whatever the paste borrowed it for: the manager
        // serves it now. A manager that never answered got nothing, and nothing of ours was left
        // for the exit to wait on.
        if (managerKind == Manager::silent) {
            QCOMPARE(manager.saveRequests(), 1);
            QCOMPARE(manager.savedText(), std::nullopt);
        } else if (moment != Moment::neverAnswered) {
            QCOMPARE(manager.savedText(), usersOwnClipboard);
            QVERIFY(manager.ownsClipboard());
        } else {
            // The paste never borrowed it: it is still this process's own.
            QVERIFY(clipboard->ownsClipboard());
            QCOMPARE(clipboard->text(), usersOwnClipboard);
        }
        // No recording is left behind in the app's private folder.
        QCOMPARE(recordingsLeft(run.home()), QStringList());

        const AppJournal journal = run.journal();
        const QJsonObject kept = journal.firstWithMessage(u"dictation not delivered before quit"_s);
        QVERIFY2(run.output().contains(finishingLine), run.output().constData());
        if (moment != Moment::neverAnswered) {
            QCOMPARE(run.field().text(), dictation.polished);
            QVERIFY2(run.waitForHistory(dictation.polished), qPrintable(run.failure()));
            // A paste that landed is delivered: the key that was to follow it is another step,
            // and a quit at the limit leaves it unsent.
            QCOMPARE(historyRows(run.home()), QStringList{u"1|"_s + dictation.polished});
            QCOMPARE(returnsPressed, 0);
            QVERIFY2(kept.isEmpty(), qPrintable(journal.messages()));
            QVERIFY(journal.firstWithMessage(u"Dictation not delivered before quit — kept in history"_s).isEmpty());
            QCOMPARE(retryCopies(run.home()), QFileInfoList());
            QVERIFY(!fromTheTray || run.output().contains("[Nolvar] quitting from the tray menu"));
            return;
        }
        // Five seconds were all it had: nothing was typed, and the recording waits for a retry
        // from the event log, which the next launch reads back.
        QVERIFY2(quitTookMs >= 4500, qPrintable(QString::number(quitTookMs)));
        QCOMPARE(run.field().text(), QString());
        verifyKeptForRetry(run.home());
    }

    // A logout ends the X server too, inside the quit's wait for a dictation or before the
    // session manager's signal, and the toolkit then ends the app on the spot: the dictation under
    // way is still kept, in the history and as a recording for a retry.
    void aDictationOutlivesTheDisplay_data()
    {
        QTest::addColumn<bool>("signalled");
        QTest::addColumn<int>("displayGoesAfterMs");
        QTest::newRow("SIGTERM, the display gone half a second later") << true << 500;
        QTest::newRow("SIGTERM, the display gone two seconds later") << true << 2000;
        QTest::newRow("the display gone with no signal") << false << 0;
    }
    void aDictationOutlivesTheDisplay()
    {
        QFETCH(bool, signalled);
        QFETCH(int, displayGoesAfterMs);
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        if (!PrivateXServer::available())
            QSKIP("needs Xvfb");
        PrivateXServer display;
        QVERIFY2(display.start(), "the app's own X server did not come up");

        DictationRun run(secrets, dictation);
        run.setAnswersHeld(true);
        run.setAppDisplay(display.display());
        QVERIFY2(run.prepare(), qPrintable(run.failure()));
        QVERIFY2(run.launch(), qPrintable(run.failure()));
        QVERIFY2(run.dictate(), qPrintable(run.failure()));
        if (signalled) {
            run.askToQuit();
            QTest::qWait(displayGoesAfterMs);
            QVERIFY2(run.isRunning(), "the app did not wait for its dictation");
        }
        display.end();
        QVERIFY2(run.waitForStop(10000), qPrintable(run.failure()));

        QVERIFY2(run.output().contains("[Nolvar] the display went away: keeping the dictation under way"),
                 run.output().constData());
        verifyKeptForRetry(run.home());
        QCOMPARE(recordingsLeft(run.home()), QStringList());
        // Its end is as orderly as the display's going allows: no thread of it is left running
        // into the teardown of what it uses.
        QVERIFY2(!run.output().contains("Sanitizer"), run.output().constData());
    }

    // The quit waits for the dictation's record to be stored, however long another program keeps
    // the store busy (within what the store waits for a lock), and the record is there for the
    // next launch.
    void aQuitWaitsForTheRecordOfTheDictation()
    {
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        DictationRun run(secrets, dictation);
        QVERIFY2(run.prepare(), qPrintable(run.failure()));
        QVERIFY2(run.launch(), qPrintable(run.failure()));
        // From the moment the text lands, before its record is written after it.
        std::unique_ptr<RawConnection> holder;
        bool held = false;
        connect(&run.field(), &QLineEdit::textChanged, this, [&](const QString &text) {
            if (holder || text != dictation.polished)
                return;
            holder = std::make_unique<RawConnection>(run.home().historyStorePath());
            held = holder->exec(u"BEGIN IMMEDIATE"_s);
        });
        QVERIFY2(run.dictate(), qPrintable(run.failure()));
        QVERIFY2(run.waitForField(dictation.polished), qPrintable(run.failure()));
        QVERIFY(held);
        run.askToQuit();
        // Past the quit's wait for the user's clipboard to come back and its stopping order.
        QTest::qWait(restoreDelayMs + 1500);
        QVERIFY2(run.isRunning(), "the app quit with its record still to be written");
        holder->exec(u"ROLLBACK"_s);
        holder.reset();
        QVERIFY2(run.waitForExit(10000), qPrintable(run.failure()));
        QCOMPARE(historyRows(run.home()), QStringList{u"1|"_s + dictation.polished});
    }

private:
    // What a quit that could not wait for a dictation keeps of it: a history record, with no text
    // yet, marked not delivered, and its recording for a retry from the event log, which the next
    // launch reads back.
    static void verifyKeptForRetry(const AppHome &home)
    {
        QCOMPARE(historyRows(home), QStringList{u"0|"_s});
        const AppJournal journal(home.journalPath());
        const QJsonObject kept = journal.firstWithMessage(u"dictation not delivered before quit"_s);
        QVERIFY2(!kept.isEmpty(), qPrintable(journal.messages()));
        QCOMPARE(kept.value(u"payload"_s).toObject().value(u"retry_action"_s).toString(), u"transcribe"_s);
        // The copy outlives the session's runtime folder, which a logout empties. The journal
        // keeps no paths; the store the next launch reads its events from names the copy.
        const QFileInfoList copies = retryCopies(home);
        QCOMPARE(copies.size(), 1);
        QVERIFY2(copies.first().size() > 44, qPrintable(QString::number(copies.first().size())));
        QCOMPARE(copies.first().permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        QVERIFY2(storeHolds(home, copies.first().filePath()), qPrintable(copies.first().filePath()));
    }
};

NOLVAR_END_TO_END_MAIN(TestQuitDuringDictation)
#include "tst_quit_during_dictation.moc"
