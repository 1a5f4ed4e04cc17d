// What scoring an utterance against the owner's voiceprint costs: milliseconds per verification
// of a recorded 4 s and 16 s utterance, decoding included, against a voiceprint of three spoken
// enrolment takes. Without a speaker model in the models folder the figure is the hand-made
// features' cost; with one, the embedding lanes' too.
#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Platform/Onnx/ECAPASpeakerEmbedder.h"
#include "Platform/Onnx/SpeakerModelFolder.h"
#include "Platform/Onnx/WeSpeakerEmbedder.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "support/RecordingEventLog.h"
#include "support/SpokenAudio.h"
#include "Voice/Listening/Speaker/SpeakerSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
// main writes three synthesised enrolment takes as WAV files, enrols them, and then times repeated
// verification of one file for each utterance length. Audio reaches the verifier as file paths, so
// every clip is saved before it is used. Enrolment has to succeed first, since the later scores
// are made against its result. The verifier's calls are coroutines, which main runs to their end
// one at a time. Settings and audio share a temporary folder that goes away with the run.
constexpr int kPasses = 7;

void report(const QString &name, double value, const QString &unit, const QString &goal)
{
    const QJsonObject line{{u"name"_s, name}, {u"value"_s, qRound(value * 1000) / 1000.0}, {u"unit"_s, unit}, {u"goal"_s, goal}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
}

// Sentences by one voice, back to back, until `seconds` of audio are there (cut to exactly that).
std::optional<std::vector<float>> speechOf(double seconds, const QString &voice)
{
    const QStringList sentences{u"The weather is lovely today, and I would like to walk down to the harbour."_s,
                                u"Please remind me to call the garage tomorrow morning about the brakes."_s,
                                u"We should plan the trip carefully, because the trains are often full in summer."_s};
    std::vector<float> samples;
    // Whole sentences are added in rotation until the target is reached: 4 s needs 64000 samples,
    // 16 s needs 256000. A sentence that cannot be synthesised ends the attempt, and the audio
    // gathered so far is dropped.
    for (int i = 0; samples.size() < size_t(seconds * 16000); ++i) {
        const auto raw = SpokenAudio::speech(sentences.at(i % sentences.size()), 0.0, 0.1, voice);
        if (!raw)
            return std::nullopt;
        const std::vector<float> part = SpokenAudio::toFloat(*raw);
        samples.insert(samples.end(), part.begin(), part.end());
    }
    // The last sentence usually runs past the target, so the surplus is cut and the length in the
    // figure's name is exact.
    samples.resize(size_t(seconds * 16000));
    return samples;
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Declared before everything that uses files in it, so the folder is removed only after those
    // objects are gone.
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(u"nolvar.conf"_s));
    RecordingEventLog log;
    Clock &clock = Clock::system();
    ECAPASpeakerEmbedder ecapa(SpeakerModelFolder::path(), clock, log);
    WeSpeakerEmbedder wespeaker(SpeakerModelFolder::path(), clock, log);
    // Called before enrolment and before any timer starts, so the time this call takes stays out
    // of the figures.
    wespeaker.prewarm();
    // The callback returns the same name each time, so enrolment and verification see one and the
    // same value. The embedders are declared earlier and therefore outlive the verifier.
    SpeakerVerifierService verifier({settings, log, clock, ecapa, wespeaker, [] { return u"bench-mic"_s; }});

    QStringList takes;
    for (const QString &text : {u"My voice is my passport, verify me."_s, u"Open the notes and start a new list."_s,
                                u"Send the draft to the team before lunch."_s}) {
        const auto raw = SpokenAudio::speech(text, 0.2, 0.2);
        if (!raw) {
            std::fprintf(stderr, "flite or sox is missing\n");
            return 1;
        }
        // The name uses the list's size before the append, giving take0.wav, take1.wav and
        // take2.wav.
        takes.append(dir.filePath(u"take%1.wav"_s.arg(takes.size())));
        SpeakerSignals::writeWav(takes.last(), SpokenAudio::toFloat(*raw));
    }
    // A result that tests true means failure here, the reverse of the verify call below. waitFor
    // keeps the event loop running until the coroutine ends.
    if (QCoro::waitFor(verifier.enrollAsync(takes))) {
        std::fprintf(stderr, "enrolment failed\n");
        return 1;
    }
    // Becomes part of the figure's name, so results with and without this embedder are not read as
    // one series.
    const QString model = ecapa.isAvailable() ? u"ecapa"_s : u"features"_s;
    for (const auto &[seconds, goal] : {std::pair{4.0, u"< 150 ms"_s}, std::pair{16.0, u"< 400 ms"_s}}) {
        const auto samples = speechOf(seconds, u"slt"_s);
        if (!samples)
            return 1;
        const QString file = dir.filePath(u"utterance%1.wav"_s.arg(seconds));
        SpeakerSignals::writeWav(file, *samples);
        QList<double> times;
        for (int pass = 0; pass < kPasses; ++pass) {
            QElapsedTimer timer;
            timer.start();
            // Every pass scores the same file, and the timer covers the whole call. An empty
            // result stops the run, so a verification that gave no score never counts as a timing.
            if (!QCoro::waitFor(verifier.verify(file))) {
                std::fprintf(stderr, "verification gave nothing\n");
                return 1;
            }
            times.append(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(times.begin(), times.end());
        // The middle of seven sorted times is index 3. With the embedder available, the 4 s figure
        // is named speaker_verification_4s_ecapa_ms.
        report(u"speaker_verification_%1s_%2_ms"_s.arg(int(seconds)).arg(model), times.at(times.size() / 2), u"ms"_s, goal);
    }
    return 0;
}
