#include "DictationRun.h"
#include "EndToEndMain.h"
#include "support/SpokenAudio.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace
{
constexpr int stepTimeoutMs = 20000;
}

// The Voice Lab's test dictation with the real executable: the companion window on the Voice Lab,
// the test started and stopped with the row's own button, the way a user clicks it, while the
// sound server plays a sentence.
class TestVoiceLabEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stopEndsTheTestAndSendsWhatWasSaid()
    {
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        const DictationRun::Dictation dictation{u"Book a table for four at seven tonight."_s,
                                                u"book a table for four at seven tonight"_s,
                                                u"Book a table for four at seven tonight."_s};
        DictationRun run({u"lab-access-3Fq8"_s, u"lab-refresh-9Kd2"_s,
                          u"fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210"_s},
                         dictation);
        QVERIFY2(run.prepare(), qPrintable(run.failure()));
        QSettings(run.home().settingsPath(), QSettings::IniFormat)
            .setValue(u"nolvar.settings.selectedPane"_s, u"voiceLab"_s);
        run.setAccessibleViews(true);
        QVERIFY2(run.launch(), qPrintable(run.failure()));
        QVERIFY2(run.openWindowFromASecondLaunch() && run.clickButton(u"Settings"_s)
                     && run.clickButton(u"Try in this mode"_s),
                 qPrintable(run.failure()));
        QVERIFY2(
            QTest::qWaitFor([&] { return run.journal().hasMessage(u"Dictation recorder started"_s); }, stepTimeoutMs),
            qPrintable(run.journal().messages()));
        const auto speech = SpokenAudio::speech(dictation.spoken, 0.2, 0.6);
        QVERIFY(speech);
        run.playToMicrophone(*speech);
        // Well past the end of the sentence, as a user who waits a moment before pressing Stop.
        QTest::qWait(int(speech->size() * 1000 / PipeFeed::bytesPerSecond) + 3000);

        // The button reads Stop while the test listens, and pressing it ends the capture: the
        // recording goes up at once rather than when some limit of the pipeline's runs out.
        QVERIFY2(run.clickButton(u"Stop"_s), qPrintable(run.failure()));
        QVERIFY2(QTest::qWaitFor([&] { return !run.uploads().isEmpty(); }, 5000), qPrintable(run.journal().messages()));
        QCOMPARE(run.uploads().size(), 1);
        // A test of the Voice Lab pastes into no application.
        QCOMPARE(run.field().text(), QString());
        // Leaving with the pane on screen lets everything go: the sanitized program quits cleanly.
        const bool quit = run.quit();
        if (!quit)
            qWarning().noquote() << run.output();
        QVERIFY2(quit, qPrintable(run.failure()));
    }
};

NOLVAR_END_TO_END_MAIN(TestVoiceLabEndToEnd)
#include "tst_voice_lab_end_to_end.moc"
