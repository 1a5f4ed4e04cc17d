// The editor's live wake test against the real detector over the on-device recogniser: a phrase
// spoken by the speech synthesiser, fed as the ambient listener's buffers, is detected by the test.
#include "Companion/Settings/AppEditor/AppSettingsEditorModel.h"
#include "Companion/Settings/AppEditor/AppWakeWordsModel.h"
#include "Platform/Speech/PocketSphinxRecognizer.h"
#include "Platform/Speech/PocketSphinxRecognizerFactory.h"
#include "Voice/Listening/WakeWord/WakeWordLanguageModelService.h"
#include "Voice/Listening/WakeWord/WakeWordVocabulary.h"
#include "support/SpokenAudio.h"
#include "support/WakeWordDetectorWorld.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestAppWakeTestSpoken : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSpokenPhraseIsDetected()
    {
        if (!SpokenAudio::toolsPresent())
            QSKIP("flite and sox are needed to speak the test sentence");
        if (!PocketSphinxRecognizer(PocketSphinxRecognizer::englishModel()).isAvailable())
            QSKIP("the US English speech model is not installed");

        QTemporaryDir dir;
        WakeWordDetectorWorld world(std::make_unique<PocketSphinxRecognizerFactory>());
        WakeWordLanguageModelService models(dir.filePath(u"models"_s), [](const QString &locale) {
            return PocketSphinxRecognizerFactory().supportedPhones(locale);
        }, nullptr);
        world.languageModel = models.configuration(u"en-US"_s, WakeWordVocabulary::baseWakeWords());
        QVERIFY(world.languageModel);
        world.startAndSettle();

        AppSettingsEditorModel editor(nullptr, nullptr, &world.settings, nullptr, nullptr);
        editor.setApplicationID(u"org.gnome.TextEditor"_s);
        editor.edit([](PerAppSettings &record) { record.alwaysListenModeOverride = u"wake_word"_s; });
        AppWakeWordsModel wake(world.detector.get(), world.clock);
        wake.setEditor(&editor);
        // The general model renders the greeting loosely ("k nolvar"): the name is what it hears
        // reliably, and the test matches whole words only.
        wake.beginTest(u"nolvar"_s);
        QCOMPARE(wake.testState(), u"listening"_s);

        const auto spoken = SpokenAudio::speech(u"hey nolvar, open mail"_s, 1.0, 2.0);
        QVERIFY(spoken);
        const std::vector<float> samples = SpokenAudio::toFloat(*spoken);
        for (size_t at = 0; at < samples.size(); at += 1600) {
            const size_t count = std::min<size_t>(1600, samples.size() - at);
            auto buffer = AudioPcmBuffer::make(*AudioFormat::float32(16000, 1, false), quint32(count));
            buffer->setFrameLength(quint32(count));
            for (size_t i = 0; i < count; ++i)
                buffer->setSampleAt(quint32(i), 0, samples[at + i]);
            world.feed(*buffer, 0, BusRouteContext{});
        }
        // Generous: the decoder runs under the sanitizers on a shared machine. The test's own
        // timeout runs on the world's manual clock, which stands still meanwhile.
        QTRY_VERIFY2_WITH_TIMEOUT(wake.testState() == u"matched"_s,
                                  qPrintable(u"heard \"%1\" in %2 results, detector %3"_s.arg(world.detector->lastHeard())
                                                 .arg(world.detector->partialCount())
                                                 .arg(world.detector->stateLabel())),
                                  30'000);
        QVERIFY2(wake.heardText().contains(u"nolvar"_s), qPrintable(wake.heardText()));
    }
};

QTEST_GUILESS_MAIN(TestAppWakeTestSpoken)
#include "tst_app_wake_test_spoken.moc"
