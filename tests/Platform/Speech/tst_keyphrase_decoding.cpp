#include "Platform/Speech/KeyphraseSpotter.h"
#include "Platform/Speech/PocketSphinxRecognizer.h"
#include "Platform/Speech/PocketSphinxTranscriber.h"
#include "Platform/Speech/SharedTemporaryFiles.h"
#include "Platform/Speech/SpeechActivityGate.h"
#include "Platform/Speech/SpottingDecoder.h"

#include "support/SpokenAudio.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Words = QList<SpeechSegment>;

QString textOf(const Words &words)
{
    QStringList parts;
    for (const SpeechSegment &word : words)
        parts.append(word.substring);
    return parts.join(u' ');
}

std::vector<qint16> samplesOf(const QByteArray &raw)
{
    const auto *values = reinterpret_cast<const qint16 *>(raw.constData());
    return {values, values + raw.size() / 2};
}

// Everything a transcriber reports, growing transcripts included, down to each word's time.
QStringList reportsOf(const PocketSphinxDecoder::Handle &decoder, const std::vector<qint16> &audio)
{
    const auto wordsOf = [](const Words &words) {
        QStringList out;
        for (const SpeechSegment &word : words)
            out.append(u"%1 %2 %3 %4"_s.arg(word.substring)
                           .arg(double(word.confidence), 0, 'g', 9)
                           .arg(word.timestamp, 0, 'g', 17)
                           .arg(word.duration, 0, 'g', 17));
        return out.join(u", "_s);
    };
    QStringList reports;
    const std::atomic<bool> cancelled{false};
    PocketSphinxTranscriber transcriber(
        decoder.get(),
        [&](const SpeechRecognitionResult &result) {
            reports.append(u"%1 [%2] %3"_s.arg(result.isFinal ? u"final"_s : u"partial"_s, result.formattedString,
                                               wordsOf(result.segments)));
            for (const SpeechTranscription &alternative : result.alternatives)
                reports.append(u"  or [%1] %2"_s.arg(alternative.formattedString, wordsOf(alternative.segments)));
        },
        cancelled);
    transcriber.begin(0);
    for (size_t at = 0; at < audio.size(); at += PocketSphinxTranscriber::blockSamples) {
        transcriber.feed(
            std::span(audio).subspan(at, std::min(PocketSphinxTranscriber::blockSamples, audio.size() - at)));
        transcriber.reportPartial();
    }
    transcriber.end();
    return reports;
}

// In the listener's 100 ms buffers.
template<typename Sink>
void pushInBuffers(const std::vector<qint16> &samples, Sink &&push)
{
    for (size_t at = 0; at < samples.size(); at += 1600)
        push(std::span(samples).subspan(at, std::min<size_t>(1600, samples.size() - at)));
}
}

class KeyphraseDecodingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spottedPhraseReplacesWhatWasTranscribed_data();
    void spottedPhraseReplacesWhatWasTranscribed();
    void gateDecodesOnlyAroundSpeech();
    void onlyASpottedPhraseIsTranscribed_data();
    void onlyASpottedPhraseIsTranscribed();
    void taughtWordIsTranscribed();
    void searchDictionaryHearsAsTheWholeOne();
    void dictionaryCopyIsWrittenOncePerContents();
};

void KeyphraseDecodingTest::spottedPhraseReplacesWhatWasTranscribed_data()
{
    QTest::addColumn<Words>("words");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<double>("phraseEnd");

    // "hey nolvar, open mail" as the general model hears it.
    const Words heard{{u"hay"_s, 0.9f, 0.50, 0.20}, {u"no"_s, 0.4f, 0.72, 0.15}, {u"far"_s, 0.3f, 0.90, 0.25},
                      {u"open"_s, 0.8f, 1.40, 0.30}, {u"mail"_s, 0.8f, 1.75, 0.30}};
    QTest::newRow("in the middle") << heard << u"hey nolvar open mail"_s << 1.20;
    QTest::newRow("after everything transcribed so far")
        << heard.mid(0, 0) << u"hey nolvar"_s << 1.20;
    QTest::newRow("words outside the span stay")
        << Words{{u"well"_s, 0.9f, 0.0, 0.3}} + heard.mid(3) << u"well hey nolvar open mail"_s << 1.20;
}

void KeyphraseDecodingTest::spottedPhraseReplacesWhatWasTranscribed()
{
    QFETCH(Words, words);
    QFETCH(QString, expected);
    QFETCH(double, phraseEnd);

    const Words out = withSpottedPhrases(words, {{u"hey nolvar"_s, 0.48, phraseEnd}}, 1.0f);
    QCOMPARE(textOf(out), expected);
    // The phrase's words lie in its span, in order, and carry the spotter's confidence.
    const qsizetype first = expected.split(u' ').indexOf(u"hey"_s);
    QCOMPARE(out[first + 1].substring, u"nolvar"_s);
    QCOMPARE(out[first].timestamp, 0.48);
    QVERIFY(out[first + 1].timestamp > out[first].timestamp);
    QCOMPARE(out[first + 1].timestamp + out[first + 1].duration, phraseEnd);
    QCOMPARE(out[first + 1].confidence, 1.0f);
    // Word times stay ordered.
    for (qsizetype i = 1; i < out.size(); ++i)
        QVERIFY(out[i].timestamp >= out[i - 1].timestamp);
}

// Silence, a sentence, silence: the decoders get the sentence with half a second before it and a
// second after it, at its true place in the stream, and nothing of the quiet minutes around it.
void KeyphraseDecodingTest::gateDecodesOnlyAroundSpeech()
{
    if (!SpokenAudio::toolsPresent())
        QSKIP("flite and sox are needed to speak the test sentence");
    if (!QFileInfo::exists(SileroModel::defaultModelPath()))
        QSKIP("the Silero model is not installed");
    const auto model = SileroModel::load(SileroModel::defaultModelPath());
    QVERIFY(model);
    const auto sentence = SpokenAudio::speech(u"please open the mail"_s, 0, 0);
    const auto hum = SpokenAudio::synth(20, {u"pinknoise"_s}, 0.02);
    QVERIFY(sentence && hum);
    const std::vector<qint16> quiet = samplesOf(*hum);
    const std::vector<qint16> speech = samplesOf(*sentence);

    QList<qint64> openedAt;
    qint64 passed = 0;
    int closed = 0;
    SpeechActivityGate gate(model.value(), {[&](qint64 position) { openedAt.append(position); },
                                            [&](std::span<const qint16> samples) { passed += qint64(samples.size()); },
                                            [&] { ++closed; }});
    const auto push = [&gate](const std::vector<qint16> &samples) {
        pushInBuffers(samples, [&gate](std::span<const qint16> buffer) { gate.push(buffer); });
    };
    push(quiet);
    QVERIFY(openedAt.isEmpty());
    QCOMPARE(passed, 0);
    push(speech);
    push(quiet);
    gate.finish();

    QCOMPARE(openedAt.size(), 1);
    QCOMPARE(closed, 1);
    const qint64 speechStart = qint64(quiet.size());
    const qint64 speechEnd = speechStart + qint64(speech.size());
    // Opened within the pre-roll before the speech, and not before the quiet it follows.
    QVERIFY2(openedAt[0] >= speechStart - SpeechActivityGate::preRollSamples && openedAt[0] <= speechStart + 8000,
             qPrintable(QString::number(openedAt[0])));
    // The speech, its pre-roll and its hangover; the 40 s of hum around it stay out.
    QVERIFY2(passed >= qint64(speech.size()) && passed <= qint64(speech.size()) + SpeechActivityGate::preRollSamples
                                                              + SpeechActivityGate::hangoverSamples + 16000,
             qPrintable(QString::number(passed)));
    QVERIFY(gate.heardSpeechBetween(speechStart, speechEnd));
    QVERIFY(!gate.heardSpeechBetween(0, speechStart - 8000));
    QVERIFY(!gate.heardSpeechBetween(speechEnd + 16000, speechEnd + qint64(quiet.size())));
}

void KeyphraseDecodingTest::onlyASpottedPhraseIsTranscribed_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("transcribed");

    QTest::newRow("a request without the name") << u"please open the mail"_s << false;
    QTest::newRow("the name and a request") << u"hey nolvar, open mail"_s << true;
}

// Speech is listened to throughout, but transcribed only around the phrase: once, with the words
// said after it, when they are over.
void KeyphraseDecodingTest::onlyASpottedPhraseIsTranscribed()
{
    QFETCH(QString, sentence);
    QFETCH(bool, transcribed);

    if (!SpokenAudio::toolsPresent())
        QSKIP("flite and sox are needed to speak the test sentence");
    const auto files = PocketSphinxRecognizer::englishModel();
    if (!PocketSphinxRecognizer(files).isAvailable() || !QFileInfo::exists(files.speechGateModel))
        QSKIP("the US English speech model or the Silero model is not installed");
    const auto model = SileroModel::load(files.speechGateModel);
    QVERIFY(model);
    // How the name is said, in the model's phones.
    QTemporaryFile vocabulary;
    QVERIFY(vocabulary.open());
    vocabulary.write("nolvar N OW L V AA R\nnolvar N OW L V ER\n");
    vocabulary.flush();
    const PocketSphinxDecoder::Files decoderFiles{files.acousticModel, files.languageModel, files.dictionary};
    const auto spoken = SpokenAudio::speech(sentence, 1.0, 2.0);
    QVERIFY(spoken);
    const std::vector<qint16> audio = samplesOf(*spoken);

    int transcriberLoads = 0;
    int heartbeats = 0;
    QList<SpeechRecognitionResult> transcripts;
    const std::atomic<bool> cancelled{false};
    SpottingDecoder decoding(
        KeyphraseSpotter::create(decoderFiles, {u"hey nolvar"_s, u"nolvar"_s}, vocabulary.fileName()), model.value(),
        [&] {
            ++transcriberLoads;
            return PocketSphinxDecoder::open(decoderFiles, true, PocketSphinxDecoder::Breadth::wide,
                                             vocabulary.fileName());
        },
        [&](const SpeechRecognitionResult &result) {
            if (result.formattedString.isEmpty() && result.segments.isEmpty())
                ++heartbeats;
            else
                transcripts.append(result);
        },
        cancelled);
    pushInBuffers(audio, [&decoding](std::span<const qint16> buffer) {
        decoding.push(buffer);
        decoding.reportProgress();
    });
    decoding.finish();

    QVERIFY(!decoding.failed());
    // The recogniser said it was listening while it heard the sentence.
    QVERIFY(heartbeats > 0);
    if (!transcribed) {
        QCOMPARE(transcriberLoads, 0);
        QVERIFY(transcripts.isEmpty());
        return;
    }
    QCOMPARE(transcriberLoads, 1);
    QCOMPARE(transcripts.size(), 1);
    const SpeechRecognitionResult &result = transcripts.constFirst();
    QVERIFY(result.isFinal);
    // The spotter may hear the name alone; the general model hears the request only roughly: that
    // words followed is what is promised.
    const qsizetype name = result.formattedString.indexOf(u"nolvar"_s);
    QVERIFY2(name >= 0, qPrintable(result.formattedString));
    QVERIFY2(!result.formattedString.mid(name + 6).trimmed().isEmpty(), qPrintable(result.formattedString));
    // The phrase keeps its place in the audio: after the second of silence before it.
    const auto nolvar = std::find_if(result.segments.cbegin(), result.segments.cend(),
                                     [](const SpeechSegment &word) { return word.substring == u"nolvar"_s; });
    QVERIFY(nolvar != result.segments.cend());
    QVERIFY2(nolvar->timestamp > 1.0 && nolvar->timestamp + nolvar->duration < double(audio.size()) / 16000 - 2.0,
             qPrintable(QString::number(nolvar->timestamp)));
}

// The transcriber hears a word only its vocabulary spells, even when a line after it cannot be spelled.
void KeyphraseDecodingTest::taughtWordIsTranscribed()
{
    if (!SpokenAudio::toolsPresent())
        QSKIP("flite and sox are needed to speak the test sentence");
    const auto files = PocketSphinxRecognizer::englishModel();
    if (!PocketSphinxRecognizer(files).isAvailable())
        QSKIP("the US English speech model is not installed");
    QTemporaryFile vocabulary;
    QVERIFY(vocabulary.open());
    vocabulary.write("nolvar N OW L V AA R\nnolvar N OW L V ER\nnolvar N AA L V AA R\nnolvar N AO L V AA R\n"
                     "nolvar N AA L V ER\nnolvar N OW L V AA\nnolvar N OW L V EH R\nqxzzy QX ZZ\n");
    vocabulary.flush();
    const PocketSphinxDecoder::Handle decoder = PocketSphinxDecoder::open(
        {files.acousticModel, files.languageModel, files.dictionary}, true, PocketSphinxDecoder::Breadth::wide,
        vocabulary.fileName());
    QVERIFY(decoder);
    QVERIFY(PocketSphinxDecoder::canSpell(decoder.get(), u"nolvar"_s));
    QVERIFY(!PocketSphinxDecoder::canSpell(decoder.get(), u"qxzzy"_s));
    const auto spoken = SpokenAudio::speech(u"okay nolvar"_s, 0.5, 0.5);
    QVERIFY(spoken);
    const std::atomic<bool> cancelled{false};
    PocketSphinxTranscriber transcriber(
        decoder.get(), [](const SpeechRecognitionResult &) {}, cancelled);
    transcriber.begin(0);
    pushInBuffers(samplesOf(*spoken), [&transcriber](std::span<const qint16> buffer) { transcriber.feed(buffer); });
    transcriber.end();
    const QString heard = transcriber.closedTranscript().formattedString;
    QVERIFY2(heard.split(u' ').contains(u"nolvar"_s), qPrintable(heard));
}

// A transcriber reading only the words its search can use hears, down to each word's time and
// confidence and every other hearing, what one reading the whole dictionary hears. The streams
// follow one another on each decoder, as the phrases of one request do.
void KeyphraseDecodingTest::searchDictionaryHearsAsTheWholeOne()
{
    if (!SpokenAudio::toolsPresent())
        QSKIP("flite and sox are needed to speak the test sentences");
    const auto model = PocketSphinxRecognizer::englishModel();
    if (!PocketSphinxRecognizer(model).isAvailable())
        QSKIP("the US English speech model is not installed");
    const PocketSphinxDecoder::Files files{model.acousticModel, model.languageModel, model.dictionary};
    // The name, and another way to say a word the dictionary spells but the language model does not
    // know: the dictionary's own pronunciation stays, as the whole dictionary keeps it.
    QTemporaryFile vocabulary;
    QVERIFY(vocabulary.open());
    vocabulary.write("nolvar N OW L V AA R\nnolvar N OW L V ER\nzywicki Z AY W IH K IY\n");
    vocabulary.flush();
    const PocketSphinxDecoder::Files searching = PocketSphinxDecoder::withSearchDictionary(files,
                                                                                           vocabulary.fileName());
    QFile lines(searching.dictionary);
    QVERIFY(lines.open(QIODevice::ReadOnly));
    const QByteArray kept = lines.readAll();
    QVERIFY(kept.size() < QFileInfo(files.dictionary).size());
    QVERIFY(kept.contains("\nopen OW P AH N\n"));
    QVERIFY(kept.contains("\nzywicki Z IH W IH K IY\n"));
    QVERIFY(!kept.contains("\naachener "));

    QList<std::vector<qint16>> streams;
    for (const QString &sentence :
         {u"hey nolvar, open mail"_s, u"The weather is lovely. Remind me to call the garage."_s,
          u"okay nolvar, we should plan the trip"_s}) {
        const auto spoken = SpokenAudio::speech(sentence, 0.5, 1.0);
        QVERIFY(spoken);
        streams.append(samplesOf(*spoken));
    }
    const auto reportsWith = [&](const PocketSphinxDecoder::Files &decoderFiles) {
        const PocketSphinxDecoder::Handle decoder = PocketSphinxDecoder::open(
            decoderFiles, true, PocketSphinxDecoder::Breadth::narrow, vocabulary.fileName());
        QStringList reports;
        for (const std::vector<qint16> &audio : std::as_const(streams))
            reports += reportsOf(decoder, audio);
        return reports;
    };
    const QStringList whole = reportsWith(files);
    QVERIFY(whole.filter(u"final"_s).size() >= 3);
    QCOMPARE(reportsWith(searching), whole);
}

// Every request's decoders share one copy of what they read; a copy that could not be written is
// tried again, and one of a file that changed is written afresh.
void KeyphraseDecodingTest::dictionaryCopyIsWrittenOncePerContents()
{
    QTemporaryFile source;
    QVERIFY(source.open());
    source.write("hey HH EY\n");
    source.flush();
    int writes = 0;
    const auto copy = [&writes, &source](bool succeeds) {
        return SharedTemporaryFiles::pathOf(SharedTemporaryFiles::identityOf(source.fileName()),
                                            [&writes, succeeds](QIODevice &out) {
                                                ++writes;
                                                out.write("hey HH EY\n");
                                                return succeeds;
                                            });
    };
    QVERIFY(copy(false).isEmpty());
    const QString first = copy(true);
    QCOMPARE(writes, 2);
    QVERIFY(!first.isEmpty());
    QCOMPARE(copy(true), first);
    QCOMPARE(writes, 2);
    QFile written(first);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("hey HH EY\n"));

    source.write("hey(2) HH AY\n");
    source.flush();
    const QString changed = copy(true);
    QCOMPARE(writes, 3);
    QVERIFY(!changed.isEmpty() && changed != first);
}

QTEST_GUILESS_MAIN(KeyphraseDecodingTest)
#include "tst_keyphrase_decoding.moc"
