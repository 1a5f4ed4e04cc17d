#include "Voice/Listening/WakeWord/WakeWordDetector.h"

#include "Platform/Speech/PocketSphinxRecognizer.h"
#include "Platform/Speech/PocketSphinxRecognizerFactory.h"
#include "Voice/Listening/WakeWord/WakeWordLanguageModelService.h"
#include "Voice/Listening/WakeWord/WakeWordMatching.h"
#include "Voice/Listening/WakeWord/WakeWordVocabulary.h"
#include "support/SpokenAudio.h"
#include "support/WakeWordDetectorWorld.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <mutex>

using namespace Qt::StringLiterals;

namespace
{
// Generous: the decoder runs under the sanitizers on a shared machine.
constexpr int kDecodeTimeoutMs = 60'000;
// The peak of a phrase through a quiet headset's hands-free microphone.
constexpr float kQuietHeadsetPeak = 0.002f;

std::optional<SpeechLanguageModelConfiguration> englishModel(const QTemporaryDir &dir)
{
    WakeWordLanguageModelService service(dir.filePath(u"models"_s), [](const QString &locale) {
        return PocketSphinxRecognizerFactory().supportedPhones(locale);
    }, nullptr);
    return service.configuration(u"en-US"_s, WakeWordVocabulary::baseWakeWords());
}

// What a recognition task reported, gathered from its thread.
struct Heard {
    std::mutex lock;
    QList<SpeechRecognitionResult> results;
    [[nodiscard]] QList<SpeechRecognitionResult> snapshot()
    {
        std::lock_guard guard(lock);
        return results;
    }
};
}

class WakeWordPocketSphinxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void taughtRecogniserHearsOnlyTheName_data();
    void taughtRecogniserHearsOnlyTheName();
    void spokenPhraseGivesOneMatch_data();
    void spokenPhraseGivesOneMatch();
    void phraseSaidTwiceFiresOnce();
    void quietPhraseIsHeardOnAHeadset_data();
    void quietPhraseIsHeardOnAHeadset();
};

void WakeWordPocketSphinxTest::init()
{
    if (!SpokenAudio::toolsPresent())
        QSKIP("flite and sox are needed to speak the test sentences");
    if (!PocketSphinxRecognizer(PocketSphinxRecognizer::englishModel()).isAvailable())
        QSKIP("the US English speech model is not installed");
}

void WakeWordPocketSphinxTest::taughtRecogniserHearsOnlyTheName_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("noise");

    QTest::newRow("a request without the name") << u"please open the mail"_s << QString();
    QTest::newRow("a minute of noise") << QString() << u"pinknoise"_s;
    // A swept chord with a beat: steady tones, pitch movement and rhythm, as music has.
    QTest::newRow("a minute of music") << QString() << u"square 110 sine 440-880 sine 660 tremolo 3 80"_s;
}

// Everything before a closing "hey nolvar" is decoded first: once the closing phrase is heard, the
// audio before it has been heard in full and gave no wake phrase.
void WakeWordPocketSphinxTest::taughtRecogniserHearsOnlyTheName()
{
    QFETCH(QString, sentence);
    QFETCH(QString, noise);

    QTemporaryDir dir;
    const auto model = englishModel(dir);
    QVERIFY(model);
    const auto before = sentence.isEmpty() ? SpokenAudio::synth(60, noise.split(u' '), 0.3)
                                           : SpokenAudio::speech(sentence, 0.5, 1.5);
    const auto closing = SpokenAudio::speech(u"hey nolvar"_s, 1.0, 1.5);
    QVERIFY(before && closing);

    auto request = std::make_shared<SpeechRecognitionRequest>();
    request->customizedLanguageModel = model;
    // As the wake lane asks it.
    request->timesWordsOnTheAudio = true;
    request->spotsKeyphrases = true;
    request->contextualStrings = WakeWordVocabulary::baseWakeWords();
    auto heard = std::make_shared<Heard>();
    auto task = PocketSphinxRecognizer(PocketSphinxRecognizer::englishModel())
                    .recognitionTask(request, [heard](const std::optional<SpeechRecognitionResult> &result,
                                                      const SpeechRecognitionError &) {
                        if (!result)
                            return;
                        std::lock_guard guard(heard->lock);
                        heard->results.append(*result);
                    });
    request->append(SpokenAudio::toFloat(*before));
    request->append(SpokenAudio::toFloat(*closing));
    request->endAudio();

    const QStringList phrases = WakeWordMatching::longestFirst(WakeWordVocabulary::baseWakeWords());
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const SpeechRecognitionResult &result : heard->snapshot()) {
                if (result.isFinal && WakeWordMatching::findExactWakeWordMatch(result.formattedString, phrases))
                    return true;
            }
            return false;
        }(),
        kDecodeTimeoutMs);
    // The first final result that holds a phrase closes the audio with it: nothing earlier held one.
    for (const SpeechRecognitionResult &result : heard->snapshot()) {
        const auto match = WakeWordMatching::findExactWakeWordMatch(result.formattedString, phrases);
        if (!match)
            continue;
        QVERIFY2(result.formattedString.mid(match->range.end()).trimmed().isEmpty(),
                 qPrintable(result.formattedString));
        QVERIFY2(result.formattedString.count(u"nolvar"_s) == 1, qPrintable(result.formattedString));
        // Each word has its place in the audio; the phrase ends inside it.
        QVERIFY(!result.segments.isEmpty());
        const double total = double(before->size() + closing->size()) / 2 / 16000;
        const SpeechSegment &last = result.segments.constLast();
        QVERIFY2(last.timestamp > 0 && last.timestamp + last.duration <= total,
                 qPrintable(u"%1 at %2 s for %3 s of %4 s"_s.arg(last.substring).arg(last.timestamp).arg(last.duration).arg(total)));
        break;
    }
}

void WakeWordPocketSphinxTest::spokenPhraseGivesOneMatch_data()
{
    QTest::addColumn<QString>("voice");
    QTest::newRow("slt") << u"slt"_s;
    QTest::newRow("rms") << u"rms"_s;
    QTest::newRow("awb") << u"awb"_s;
}

void WakeWordPocketSphinxTest::spokenPhraseGivesOneMatch()
{
    QFETCH(QString, voice);

    QTemporaryDir dir;
    WakeWordDetectorWorld world(std::make_unique<PocketSphinxRecognizerFactory>());
    world.languageModel = englishModel(dir);
    QVERIFY(world.languageModel);
    world.startAndSettle();
    QVERIFY(world.detector->usingCustomizedLanguageModel());
    QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);

    const auto spoken = SpokenAudio::speech(u"hey nolvar, open mail"_s, 1.0, 2.0, voice);
    QVERIFY(spoken);
    const std::vector<float> samples = SpokenAudio::toFloat(*spoken);
    const QDateTime startedAt = world.clock.now();
    world.feedSamples(samples);
    const QDateTime endedAt = startedAt.addMSecs(qint64(samples.size() / 16));

    QTRY_VERIFY2_WITH_TIMEOUT(triggers.count() == 1,
                              qPrintable(u"heard \"%1\" in %2 results, %3 doubted"_s.arg(world.detector->lastHeard())
                                             .arg(world.detector->partialCount())
                                             .arg(world.events(u"wake_word_detector_match_rejected_low_confidence"_s).size())),
                              kDecodeTimeoutMs);
    const auto match = triggers.at(0).at(0).value<WakeWordDetector::Match>();
    QVERIFY2(match.matchedWord.contains(u"nolvar"_s), qPrintable(match.rawTranscript));
    // The general model hears the command only roughly ("build an ailment"); that words followed
    // the phrase is what the lane can promise.
    QVERIFY2(!match.postTriggerText.isEmpty(), qPrintable(match.rawTranscript));
    QCOMPARE(match.origin, WakeWordDetector::Match::Origin::speechRecognizer);
    QVERIFY(match.keywordEndedAt);
    QVERIFY(*match.keywordEndedAt > startedAt);
    QVERIFY(*match.keywordEndedAt < endedAt);
}

// The second "hey nolvar" follows the first within the debounce: the user asked once.
void WakeWordPocketSphinxTest::phraseSaidTwiceFiresOnce()
{
    QTemporaryDir dir;
    WakeWordDetectorWorld world(std::make_unique<PocketSphinxRecognizerFactory>());
    world.languageModel = englishModel(dir);
    QVERIFY(world.languageModel);
    world.startAndSettle();
    QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);

    // The quiet after it tells the recogniser that no words follow the phrase.
    const auto phrase = SpokenAudio::speech(u"hey nolvar"_s, 1.0, 2.0);
    QVERIFY(phrase);
    world.feedSamples(SpokenAudio::toFloat(*phrase));
    QTRY_VERIFY_WITH_TIMEOUT(triggers.count() == 1, kDecodeTimeoutMs);

    // Said again right away, into the request the lane re-armed with.
    world.clock.advance(500);
    world.feedSamples(SpokenAudio::toFloat(*phrase));
    QTRY_VERIFY2_WITH_TIMEOUT(!world.events(u"wake_word_detector_match_debounced"_s).isEmpty(),
                              qPrintable(world.detector->lastHeard()), kDecodeTimeoutMs);
    QCOMPARE(triggers.count(), 1);
}

void WakeWordPocketSphinxTest::quietPhraseIsHeardOnAHeadset_data()
{
    QTest::addColumn<bool>("bluetooth");
    QTest::addColumn<bool>("quietPhraseFires");
    QTest::newRow("a headset's microphone") << true << true;
    QTest::newRow("a built-in microphone") << false << false;
}

// A headset's hands-free microphone delivers the phrase far below a built-in one's level: raised
// before the lane, it is heard; the same audio from a built-in microphone is left as it is. A
// phrase at the usual level closes the audio, so whatever came before it has been decoded.
void WakeWordPocketSphinxTest::quietPhraseIsHeardOnAHeadset()
{
    QFETCH(bool, bluetooth);
    QFETCH(bool, quietPhraseFires);

    QTemporaryDir dir;
    WakeWordDetectorWorld world(std::make_unique<PocketSphinxRecognizerFactory>());
    world.languageModel = englishModel(dir);
    QVERIFY(world.languageModel);
    world.bluetooth = bluetooth;
    world.startAndSettle();
    QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);

    const auto phrase = SpokenAudio::speech(u"hey nolvar"_s, 1.0, 2.0);
    QVERIFY(phrase);
    const std::vector<float> spoken = SpokenAudio::toFloat(*phrase);
    float peak = 0;
    for (const float sample : spoken)
        peak = std::max(peak, std::abs(sample));
    std::vector<float> quiet = spoken;
    for (float &sample : quiet)
        sample *= kQuietHeadsetPeak / peak;
    const QDateTime startedAt = world.clock.now();
    const QDateTime quietEndedAt = startedAt.addMSecs(qint64(quiet.size() / 16));
    world.feedSamples(quiet);
    world.feedSamples(spoken);

    // The clock stands still: a second phrase falls in the debounce of the first and is counted only.
    QTRY_VERIFY2_WITH_TIMEOUT(triggers.count() == 1,
                              qPrintable(u"heard \"%1\" in %2 results"_s.arg(world.detector->lastHeard())
                                             .arg(world.detector->partialCount())),
                              kDecodeTimeoutMs);
    const auto match = triggers.at(0).at(0).value<WakeWordDetector::Match>();
    QVERIFY(match.keywordEndedAt);
    QCOMPARE(*match.keywordEndedAt < quietEndedAt, quietPhraseFires);
}

QTEST_GUILESS_MAIN(WakeWordPocketSphinxTest)
#include "tst_wake_word_pocketsphinx.moc"
