// What the wake lane's decoding costs: the real-time factor of the transcribing decoder and of the
// keyphrase spotter (seconds of work per second of audio), and the share of one core the whole
// lane takes while listening (speech gate, spotter and transcriber, as a request runs them) over
// a minute of silence and a minute of spoken sentences with pauses between them, near the end of
// which the wake phrase is said.
#include "Platform/Speech/KeyphraseSpotter.h"
#include "Platform/Speech/PocketSphinxDecoder.h"
#include "Platform/Speech/PocketSphinxRecognizer.h"
#include "Platform/Speech/PocketSphinxRecognizerFactory.h"
#include "Platform/Speech/SpottingDecoder.h"
#include "support/BenchFigures.h"
#include "Voice/Listening/WakeWord/WakeWordLanguageModelService.h"
#include "support/SpokenAudio.h"

#include <pocketsphinx.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>

using namespace Qt::StringLiterals;

namespace
{
constexpr size_t kBlock = 1600;
const QStringList kPhrases{u"hey nolvar"_s, u"okay nolvar"_s, u"nolvar"_s};

using BenchFigures::cpuSeconds;
using BenchFigures::report;

std::vector<qint16> samplesOf(const QByteArray &raw)
{
    const auto *values = reinterpret_cast<const qint16 *>(raw.constData());
    return {values, values + raw.size() / 2};
}

double seconds(const std::vector<qint16> &samples)
{
    return double(samples.size()) / SpeechRecognitionRequest::sampleRate;
}

// How the name is said, in the model's phones: every pronunciation the wake lane teaches its
// decoders, as it prepares them.
QString vocabulary()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        WakeWordLanguageModelService service(
            folder.path(),
            [](const QString &locale) { return PocketSphinxRecognizerFactory().supportedPhones(locale); }, nullptr);
        const auto configuration = service.configuration(u"en-US"_s, kPhrases);
        return configuration ? configuration->vocabulary : QString();
    }();
    return path;
}

PocketSphinxDecoder::Files files()
{
    const auto model = PocketSphinxRecognizer::englishModel();
    return {model.acousticModel, model.languageModel, model.dictionary};
}

// The transcribing decoder as the wake lane opens it.
PocketSphinxDecoder::Handle openTranscriber()
{
    return PocketSphinxDecoder::open(PocketSphinxDecoder::withSearchDictionary(files(), vocabulary()), true,
                                     PocketSphinxDecoder::Breadth::narrow, vocabulary());
}

// Seconds of work per second of audio for the transcribing decoder as the wake lane opens it,
// closing an utterance at each pause as the recogniser does.
double transcriberFactor(const std::vector<qint16> &audio)
{
    const PocketSphinxDecoder::Handle ps = openTranscriber();
    const double before = cpuSeconds();
    ps_start_utt(ps.get());
    bool inUtterance = false;
    for (size_t at = 0; at < audio.size(); at += kBlock) {
        ps_process_raw(ps.get(), audio.data() + at, std::min(kBlock, audio.size() - at), FALSE, FALSE);
        const bool inSpeech = ps_get_in_speech(ps.get());
        inUtterance = inUtterance || inSpeech;
        if (inUtterance && !inSpeech) {
            ps_end_utt(ps.get());
            ps_start_utt(ps.get());
            inUtterance = false;
        }
    }
    ps_end_utt(ps.get());
    return (cpuSeconds() - before) / seconds(audio);
}

double spotterFactor(const std::vector<qint16> &audio)
{
    auto spotter = KeyphraseSpotter::create(files(), kPhrases, vocabulary());
    const double before = cpuSeconds();
    spotter->begin(0);
    for (size_t at = 0; at < audio.size(); at += kBlock)
        (void)spotter->process(std::span(audio).subspan(at, std::min(kBlock, audio.size() - at)));
    spotter->end();
    return (cpuSeconds() - before) / seconds(audio);
}

// Percent of one core: the gate hears every buffer, the spotter what it lets through, and the
// transcriber only the audio around a phrase the spotter heard. As in a request, the transcriber is
// loaded when the first phrase is spotted, and listening ends with its transcript: the wake phrase
// was heard, and the dictation it starts pauses the lane.
double laneShare(const std::vector<qint16> &audio, const std::shared_ptr<SileroModel> &model)
{
    const std::atomic<bool> cancelled{false};
    bool woken = false;
    SpottingDecoder decoding(
        KeyphraseSpotter::create(files(), kPhrases, vocabulary()), model, openTranscriber,
        [&woken](const SpeechRecognitionResult &result) { woken = woken || !result.formattedString.isEmpty(); },
        cancelled);
    const double before = cpuSeconds();
    size_t at = 0;
    for (; at < audio.size() && !woken; at += kBlock) {
        decoding.push(std::span(audio).subspan(at, std::min(kBlock, audio.size() - at)));
        decoding.reportProgress();
    }
    decoding.finish();
    return (cpuSeconds() - before) / (double(std::min(at, audio.size())) / SpeechRecognitionRequest::sampleRate)
        * 100.0;
}
}

int main()
{
    if (!PocketSphinxRecognizer(PocketSphinxRecognizer::englishModel()).isAvailable()) {
        std::fprintf(stderr, "the US English speech model is not installed\n");
        return 1;
    }
    auto model = SileroModel::load(SileroModel::defaultModelPath());
    if (!model) {
        std::fprintf(stderr, "no Silero model: %s\n", qPrintable(model.error()));
        return 1;
    }
    // A minute of sentences, each with a pause after it, as someone speaking near the microphone,
    // who says the wake phrase and a request at the end and goes on speaking. A check that the
    // benchmark works needs only one sentence before the phrase.
    const int span = BenchFigures::workload(60, 12);
    const QStringList sentences{u"The weather is lovely today, and I would like to walk down to the harbour."_s,
                                u"Please remind me to call the garage tomorrow morning about the brakes."_s,
                                u"We should plan the trip carefully, because the trains are often full in summer."_s,
                                u"Hey nolvar, open mail."_s};
    QList<std::vector<qint16>> spoken;
    for (const QString &sentence : sentences) {
        const auto raw = SpokenAudio::speech(sentence, 0.0, 1.0);
        if (!raw) {
            std::fprintf(stderr, "flite or sox is missing\n");
            return 1;
        }
        spoken.append(samplesOf(*raw));
    }
    const std::vector<qint16> phrase = spoken.takeLast();
    std::vector<qint16> speech;
    const auto say = [&speech](const std::vector<qint16> &part) {
        speech.insert(speech.end(), part.begin(), part.end());
    };
    qsizetype next = 0;
    // The phrase's request and the pause after it fall inside the span.
    for (; seconds(speech) + seconds(spoken[next % spoken.size()]) + seconds(phrase) + 1.0 <= span; ++next)
        say(spoken[next % spoken.size()]);
    say(phrase);
    for (; seconds(speech) < span; ++next)
        say(spoken[next % spoken.size()]);
    speech.resize(size_t(span * SpeechRecognitionRequest::sampleRate));
    const auto hum = SpokenAudio::synth(span, {u"pinknoise"_s}, 0.005);
    if (!hum) {
        std::fprintf(stderr, "sox is missing\n");
        return 1;
    }
    const std::vector<qint16> silence = samplesOf(*hum);

    report(u"wake_transcriber_real_time_factor"_s, transcriberFactor(speech), u"x"_s, u"<= 0.5"_s);
    report(u"wake_keyphrase_spotter_real_time_factor"_s, spotterFactor(speech), u"x"_s, u"<= 0.2"_s);
    report(u"wake_lane_cpu_share_silence"_s, laneShare(silence, model.value()), u"%"_s, u"<= 2"_s);
    report(u"wake_lane_cpu_share_speech"_s, laneShare(speech, model.value()), u"%"_s, u"<= 5"_s);
    return 0;
}
