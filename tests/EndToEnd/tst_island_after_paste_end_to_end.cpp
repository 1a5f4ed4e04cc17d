#include "AccessibleButtons.h"
#include "DictationRun.h"
#include "EndToEndMain.h"

#include <QScreen>

using namespace Qt::StringLiterals;

namespace
{
const QString dismissAnswer = u"Dismiss this answer"_s;
const QString abortPolish = u"Abort the polish — keeps you in the same context"_s;
const QString speak = u"Speak"_s;

void pointerTo(QPoint where)
{
    QProcess::execute(u"xdotool"_s, {u"mousemove"_s, QString::number(where.x()), QString::number(where.y())});
}
}

// What the island offers once a real dictation's text is in the field, with the pointer resting
// on the island all along: the answer's buttons while the text stands, then, when the field is
// emptied, the hovered island's, and nothing at all once the pointer has gone.
class TestIslandAfterPasteEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theIslandClosesBehindAPastedAnswer()
    {
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        const DictationRun::Secrets secrets{u"e2e-access-Ip4s"_s, u"e2e-refresh-Ip4s"_s,
                                            u"5c1e3a7f9b0d2c4e6a8f1b3d5e7c9a0b2d4f6e8a1c3b5d7f9e0a2c4b6d8f1e3a"_s};
        const DictationRun::Dictation dictation{u"Please send the quarterly report to the finance team."_s,
                                                u"please send the quarterly report to the finance team"_s,
                                                u"Please send the quarterly report to the finance team."_s};
        DictationRun run(secrets, dictation);
        run.setAccessibleViews(true);
        QVERIFY2(run.prepare(), qPrintable(run.failure()));
        QVERIFY2(run.launch(), qPrintable(run.failure()));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Just above the pill's bottom line, in the middle of the screen: on the island.
        pointerTo({screen.center().x(), screen.bottom() - 40});

        QVERIFY2(run.dictate(), qPrintable(run.failure()));
        QVERIFY2(run.waitForField(dictation.polished), qPrintable(run.failure()));
        const qint64 app = run.processId();
        QTRY_COMPARE_WITH_TIMEOUT(AccessibleButtons::count(app, dismissAnswer), 1, 10000);
        const QStringList answer = AccessibleButtons::names(app);
        QVERIFY2(!answer.contains(abortPolish), qPrintable(answer.join(u" | "_s)));

        // The message is sent. The island's own reads of the field must not meet this process
        // busy reading the island's tree, so it is left alone until it has noticed.
        run.field().clear();
        QVERIFY2(run.waitForJournalLine(u"empty-field poll: focused field empty"_s), qPrintable(run.failure()));
        QTRY_VERIFY2_WITH_TIMEOUT(AccessibleButtons::count(app, speak) == 1,
                                  qPrintable(AccessibleButtons::names(app).join(u" | "_s)), 5000);
        QCOMPARE(AccessibleButtons::count(app, dismissAnswer), 0);

        pointerTo({5, 5});
        QTRY_VERIFY2_WITH_TIMEOUT(AccessibleButtons::names(app).isEmpty(),
                                  qPrintable(AccessibleButtons::names(app).join(u" | "_s)), 5000);
        QVERIFY2(run.quit(), qPrintable(run.failure()));
    }
};

NOLVAR_END_TO_END_MAIN(TestIslandAfterPasteEndToEnd)
#include "tst_island_after_paste_end_to_end.moc"
