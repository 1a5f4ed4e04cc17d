#include "Voice/Roads/WakeCoordinator/WakeCoordinatorWorld.h"

#include "Platform/Speech/PocketSphinxRecognizer.h"
#include "Platform/Speech/PocketSphinxRecognizerFactory.h"
#include "Voice/Listening/WakeWord/WakeWordLanguageModelService.h"
#include "Voice/Listening/WakeWord/WakeWordVocabulary.h"
#include "support/SpokenAudio.h"
#include "support/WakeWordDetectorWorld.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The whole hands-free road on this machine's recogniser: a spoken wake phrase with a request
// after it, heard by the detector, passed by the coordinator's gates and the relevance check of
// the loopback backend, starts one wake-word session.
class TestWakeWordCoordinatorSpeech : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spokenWakePhraseStartsASession()
    {
        if (!SpokenAudio::toolsPresent())
            QSKIP("flite and sox are needed to speak the test sentence");
        if (!PocketSphinxRecognizer(PocketSphinxRecognizer::englishModel()).isAvailable())
            QSKIP("the US English speech model is not installed");

        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        w.answerRelevance(true, 0.95);
        QTemporaryDir dir;
        WakeWordDetectorWorld heard(std::make_unique<PocketSphinxRecognizerFactory>());
        WakeWordLanguageModelService models(dir.filePath(u"models"_s), [](const QString &locale) {
            return PocketSphinxRecognizerFactory().supportedPhones(locale);
        }, nullptr);
        heard.languageModel = models.configuration(u"en-US"_s, WakeWordVocabulary::baseWakeWords());
        QVERIFY(heard.languageModel);
        w.liveDetector = heard.detector.get();

        LiveWakeWordCoordinator &c = w.make();
        c.enable();
        heard.clock.advance(0);
        QVERIFY(c.isEngaged());
        QCOMPARE(heard.detector->state().kind, WakeWordDetectorService::State::Kind::listening);

        const auto spoken = SpokenAudio::speech(u"hey nolvar, open mail"_s, 1.0, 2.0);
        QVERIFY(spoken);
        heard.feedSamples(SpokenAudio::toFloat(*spoken));

        QTRY_COMPARE_WITH_TIMEOUT(w.starts.size(), 1, 30000);
        const VoicePipeline::StartRequest &request = w.starts.constFirst();
        QCOMPARE(request.activationSource, u"wake_word"_s);
        QCOMPARE(request.completionPolicy, VoicePipeline::CompletionPolicy::endOfUtterance);
        QVERIFY(request.armEndWordWatcher);
        QVERIFY2(request.wakeWordMatchedWord.contains(u"nolvar"_s), qPrintable(request.wakeWordMatchedWord));
        // The general model hears the request only roughly; that words followed is what it promises.
        QVERIFY(!request.postTriggerHint.isEmpty());
        QVERIFY(w.logged(u"wake_word_relevance_proceed"_s));
        w.coordinator.reset();
    }
};

QTEST_GUILESS_MAIN(TestWakeWordCoordinatorSpeech)
#include "tst_wake_word_coordinator_speech.moc"
