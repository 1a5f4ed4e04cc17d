// A try-it dictation before onboarding ends, through the real dictation session and the real
// sample store: its recording becomes a voice sample and its result waits for the step.
#include "Onboarding/OnboardingVoiceprintSampleStore.h"
#include "support/PipelineFixture.h"
#include "support/ScriptedVoiceprintEnrolment.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// Joins the session and the store, which the store's own tests keep apart by calling capture() and
// captureResult() themselves.
class TestOnboardingSandboxSamples : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSandboxedSessionFeedsTheStore_data()
    {
        QTest::addColumn<bool>("onboardingDone");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("samples");
        QTest::addColumn<bool>("result");
        QTest::newRow("two seconds of speech") << false << 2.0 << 1 << true;
        // Too short for a voice sample, yet the dictation still yields a result, so the step can
        // go on.
        QTest::newRow("too short to be a sample") << false << 0.7 << 0 << true;
        QTest::newRow("after onboarding") << true << 2.0 << 0 << false;
    }
    void aSandboxedSessionFeedsTheStore()
    {
        QFETCH(bool, onboardingDone);
        QFETCH(double, seconds);
        QFETCH(int, samples);
        QFETCH(bool, result);
        PipelineFixture f;
        QVERIFY(f.start());
        // Set before recording starts. The store is built on the same settings, so session and
        // store see one value.
        f.settings.set(PipelineSettings::onboardingCompleted, onboardingDone);
        f.answerTranscripts(u"hello there"_s);
        ScriptedVoiceprintEnrolment enrolment;
        RecordingEventLog log;
        OnboardingVoiceprintSampleStore store({f.settings, enrolment, f.analytics, log, [] { return std::nullopt; }});
        f.pipeline->setOnboardingSampleSink(&store);
        store.setSandboxCaptureEnabled(true);

        QVERIFY(f.recordAndRelease(seconds));
        // A delivery is expected in every row, so the dictation itself also works once onboarding
        // is over.
        QVERIFY(f.waitForDeliveries(1));
        // Polled, so a result that arrives a little after the delivery still counts.
        QTRY_COMPARE(store.lastResult().has_value(), result);
        if (result) {
            QCOMPARE(store.lastResult()->transcript, u"hello there"_s);
            QCOMPARE(store.lastResult()->activationSource, u"hotkey"_s);
        }
        QCOMPARE(store.sampleCount(), samples);
        if (samples > 0) {
            QFile copy(store.samples().constFirst());
            QVERIFY(copy.open(QIODevice::ReadOnly));
            // The copy must hold exactly the bytes of the fixture's recording.
            QCOMPARE(copy.readAll(), QByteArray("RIFF"));
            // Checks that the sample lies in the private runtime folder, not wherever the session
            // recorded it.
            QVERIFY(copy.fileName().startsWith(QDir(f.runtime.path()).filePath(u"nolvar/"_s)));
        }
    }
};

QTEST_GUILESS_MAIN(TestOnboardingSandboxSamples)
#include "tst_onboarding_sandbox_samples.moc"
