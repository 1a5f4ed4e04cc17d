#include "DictationRun.h"
#include "EndToEndMain.h"
#include "support/ClipboardManagerStandIn.h"
#include "support/RawConnection.h"
#include "support/StandInTray.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace
{
// When the session manager's SIGTERM comes: while the backend still thinks (and answers a second
// later, or never), or once the text is in the field and the paste is being checked.
enum class Moment { thinking, pasteCheck, neverAnswered };

const DictationRun::Secrets secrets{u"e2e-access-Qt4r"_s, u"e2e-refresh-Zm8p"_s,
                                    u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s};
const DictationRun::Dictation dictation{u"Please book the meeting room for Thursday morning."_s,
                                        u"please book the meeting room for thursday morning"_s,
                                        u"Please book the meeting room for Thursday morning."_s};
constexpr QByteArrayView finishingLine = "[Nolvar] finishing the dictation under way before quitting";
const QString usersOwnClipboard = u"the user's own clipboard, copied before dictating"_s;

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
}
Q_DECLARE_METATYPE(Moment)

// A quit that comes while a dictation is on its way, with the real executable: the session
// manager's SIGTERM, or the tray's Quit, waits for the dictation to land and its history record
// to be written, and for the user's clipboard to come back from the paste, but never more than
// five seconds; what cannot finish is kept for a retry and in the history, marked not delivered.
// A desktop's clipboard manager takes over what the app leaves on the clipboard as it exits.
class TestQuitDuringDictation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aQuitWaitsForTheDictationUnderWay_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<bool>("fromTheTray");
        QTest::newRow("SIGTERM while the backend thinks") << Moment::thinking << false;
        QTest::newRow("SIGTERM at the paste check") << Moment::pasteCheck << false;
        QTest::newRow("SIGTERM, the backend never answers") << Moment::neverAnswered << false;
        QTest::newRow("tray's Quit while the backend thinks") << Moment::thinking << true;
        QTest::newRow("tray's Quit at the paste check") << Moment::pasteCheck << true;
    }
    void aQuitWaitsForTheDictationUnderWay()
    {
        QFETCH(Moment, moment);
        QFETCH(bool, fromTheTray);
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        StandInTray tray;
        if (fromTheTray) {
            if (const auto missing = StandInTray::missingFacility())
                QSKIP(qPrintable(*missing));
            QVERIFY2(tray.start(), "the stand-in tray did not come up");
        }
        ClipboardManagerStandIn manager;
        QVERIFY2(manager.start(), "could not take the clipboard manager's selection");
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(usersOwnClipboard);

        DictationRun run(secrets, dictation);
        run.setAnswersHeld(moment != Moment::pasteCheck);
        QVERIFY2(run.prepare(), qPrintable(run.failure()));
        QVERIFY2(run.launch(), qPrintable(run.failure()));
        QVERIFY2(run.dictate(), qPrintable(run.failure()));
        if (moment == Moment::pasteCheck)
            QVERIFY2(run.waitForField(dictation.polished), qPrintable(run.failure()));

        QElapsedTimer sinceQuit;
        sinceQuit.start();
        if (fromTheTray)
            QVERIFY2(tray.click(u"Quit"_s), "the tray icon's menu has no Quit");
        else
            run.askToQuit();
        if (moment == Moment::thinking) {
            // The backend takes its time: the app must still be there when the answer comes.
            QTest::qWait(1000);
            run.releaseAnswers();
        }
        QVERIFY2(run.waitForExit(10000), qPrintable(run.failure()));
        const qint64 quitTookMs = sinceQuit.elapsed();
        // Never longer than the desktop gives a quitting program.
        QVERIFY2(quitTookMs < 7000, qPrintable(QString::number(quitTookMs)));

        // The user's clipboard is theirs again, whatever the paste borrowed it for.
        const QString clipboardAfter = clipboard->ownsClipboard() ? clipboard->text()
                                                                  : manager.savedText().value_or(QString());
        QCOMPARE(clipboardAfter, usersOwnClipboard);
        // No recording is left behind in the app's private folder.
        QCOMPARE(recordingsLeft(run.home()), QStringList());

        const AppJournal journal = run.journal();
        const QJsonObject kept = journal.firstWithMessage(u"dictation not delivered before quit"_s);
        if (moment != Moment::neverAnswered) {
            QCOMPARE(run.field().text(), dictation.polished);
            QVERIFY2(run.waitForHistory(dictation.polished), qPrintable(run.failure()));
            QCOMPARE(historyRows(run.home()), QStringList{u"1|"_s + dictation.polished});
            QVERIFY2(kept.isEmpty(), qPrintable(journal.messages()));
            QVERIFY2(run.output().contains(finishingLine), run.output().constData());
            QVERIFY(!fromTheTray || run.output().contains("[Nolvar] quitting from the tray menu"));
            return;
        }
        // Five seconds were all it had: nothing was typed, and the recording waits for a retry
        // from the event log, which the next launch reads back.
        QVERIFY2(quitTookMs >= 4500, qPrintable(QString::number(quitTookMs)));
        QCOMPARE(run.field().text(), QString());
        // The history shows it, with no text yet, as not delivered.
        QCOMPARE(historyRows(run.home()), QStringList{u"0|"_s});
        QVERIFY2(!kept.isEmpty(), qPrintable(journal.messages()));
        QCOMPARE(kept.value(u"payload"_s).toObject().value(u"retry_action"_s).toString(), u"transcribe"_s);
        // The journal keeps no paths; the store the next launch reads its events from names the copy.
        const QFileInfoList copies =
            QDir(run.home().path("runtime") + u"/nolvar/nolvar-retry-cache"_s).entryInfoList(QDir::Files);
        QCOMPARE(copies.size(), 1);
        QVERIFY2(copies.first().size() > 44, qPrintable(QString::number(copies.first().size())));
        QVERIFY2(storeHolds(run.home(), copies.first().filePath()), qPrintable(copies.first().filePath()));
        QVERIFY2(run.output().contains(finishingLine), run.output().constData());
    }
};

NOLVAR_END_TO_END_MAIN(TestQuitDuringDictation)
#include "tst_quit_during_dictation.moc"
