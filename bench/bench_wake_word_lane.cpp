// What the wake lane's decoding costs: the real-time factor of the transcribing decoder and of the
// keyphrase spotter (seconds of work per second of audio), and the share of one core the whole
// lane takes while listening (speech gate, spotter and transcriber, as a request runs them) over
// a minute of silence and a minute of spoken sentences with pauses between them, one in four
// with the wake phrase.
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

// Seconds of work per second of audio for the transcribing decoder as the wake lane opens it,
// closing an utterance at each pause as the recogniser does.
double transcriberFactor(const std::vector<qint16> &audio)
{
    const PocketSphinxDecoder::Handle ps = PocketSphinxDecoder::open(files(), true, PocketSphinxDecoder::Breadth::narrow);
    PocketSphinxDecoder::addPronunciations(ps.get(), vocabulary());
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
// transcriber only the audio around a phrase the spotter heard. Its model is loaded beforehand, as
// for the decoders above: this is the cost of listening, not of starting to.
double laneShare(const std::vector<qint16> &audio, const std::shared_ptr<SileroModel> &model)
{
    PocketSphinxDecoder::Handle transcriber = PocketSphinxDecoder::open(files(), true, PocketSphinxDecoder::Breadth::narrow);
    PocketSphinxDecoder::addPronunciations(transcriber.get(), vocabulary());
    const std::atomic<bool> cancelled{false};
    SpottingDecoder decoding(KeyphraseSpotter::create(files(), kPhrases, vocabulary()), model,
                             [&transcriber] { return std::move(transcriber); },
                             [](const SpeechRecognitionResult &) {}, cancelled);
    const double before = cpuSeconds();
    for (size_t at = 0; at < audio.size(); at += kBlock) {
        decoding.push(std::span(audio).subspan(at, std::min(kBlock, audio.size() - at)));
        decoding.reportProgress();
    }
    decoding.finish();
    return (cpuSeconds() - before) / seconds(audio) * 100.0;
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
    // A minute of sentences, each with a pause after it, as someone speaking near the microphone.
    // A check that the benchmark works needs only the first two, the wake phrase in the second,
    // and a little of the third for the transcriber that the phrase wakes.
    const int span = BenchFigures::workload(60, 12);
    std::vector<qint16> speech;
    const QStringList sentences{u"The weather is lovely today, and I would like to walk down to the harbour."_s,
                                u"Hey nolvar, open mail."_s,
                                u"Please remind me to call the garage tomorrow morning about the brakes."_s,
                                u"We should plan the trip carefully, because the trains are often full in summer."_s};
    for (qsizetype i = 0; seconds(speech) < span; ++i) {
        const auto raw = SpokenAudio::speech(sentences[i % sentences.size()], 0.0, 1.0);
        if (!raw) {
            std::fprintf(stderr, "flite or sox is missing\n");
            return 1;
        }
        const std::vector<qint16> part = samplesOf(*raw);
        speech.insert(speech.end(), part.begin(), part.end());
    }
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
