// The local analyser under the classifier service, on audio made at test time: a spoken sentence
// scores speech above the threshold in its words and below it in the silences around it; a chord
// sequence turns the music advisory on, while pink noise and speech do not; a missing model is a
// start failure with its domain and code.
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Platform/Onnx/SileroModel.h"
#include "Voice/Listening/SoundAnalysis/SoundClassifierService.h"
#include "Voice/Listening/SoundAnalysis/LocalSoundAnalyzer.h"
#include "support/RecordingEventLog.h"
#include "support/SpokenAudio.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Frames per buffer: 1600 at 16000 Hz is 0.1 s, the same 100 ms by which play() moves the clock.
constexpr int chunk = 1600;

struct LocalRig {
    explicit LocalRig(const QString &modelPath = SileroModel::defaultModelPath())
        : service(std::make_unique<LocalSoundAnalyzerFactory>(modelPath), {}, settings, clock, log)
    {
    }

    // Streams `samples` in 0.1 s buffers, each analysed and published before the clock moves on,
    // so result times and the clock advance together; whether the advisory was ever on.
    bool play(const std::vector<float> &samples)
    {
        // Latched: an advisory that came on and went off again still counts.
        bool advisory = false;
        // Whole buffers only: 4000 samples make two buffers, and the last 800 are not played.
        for (size_t at = 0; at + chunk <= samples.size(); at += chunk) {
            auto buffer = *AudioPcmBuffer::make(format, chunk);
            buffer.setFrameLength(chunk);
            std::copy_n(samples.data() + at, chunk, buffer.floatChannelData(0));
            service.pushBuffer(buffer);
            // The service drops a buffer that arrives while two analyses are pending, so each one
            // is waited for. A wait that runs out ends the playback early with what was seen so
            // far.
            if (!QTest::qWaitFor([this] { return service.pendingAnalyzeCountSnapshot() == 0; }, 5000))
                return advisory;
            // Results are published on this thread through the event loop; without this the
            // advisory would be read before the new result had reached it.
            QCoreApplication::processEvents();
            clock.advance(100);
            advisory = advisory || service.isMusicSuppressing();
        }
        return advisory;
    }

    // Members are initialised in the order written here: the settings path needs dir, and the
    // service, being last, is given settings, clock and log that already exist and that outlive
    // it.
    QTemporaryDir dir;
    SettingsStore settings{dir.path() + u"/nolvar.conf"_s};
    ManualClock clock;
    RecordingEventLog log;
    AudioFormat format = *AudioFormat::float32(16000, 1, false);
    SoundClassifierService service;
};

// Appends the parts in order with no gap, so the chords play as one stream.
std::vector<float> joined(const QList<QByteArray> &parts)
{
    std::vector<float> samples;
    for (const QByteArray &part : parts) {
        const std::vector<float> more = SpokenAudio::toFloat(part);
        samples.insert(samples.end(), more.begin(), more.end());
    }
    return samples;
}

// Text for a failed check: each tick as seconds since the start and its raw confidence, for
// example "3.1s:0.97".
QString describe(const QList<SoundConfidenceTick> &ticks, const QDateTime &start)
{
    QStringList parts;
    for (const auto &tick : ticks)
        parts << u"%1s:%2"_s.arg(double(start.msecsTo(tick.timestamp)) / 1000.0).arg(double(tick.rawConfidence), 0, 'f', 2);
    return parts.join(u' ');
}
}

class LocalSoundAnalyzerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase skips every test function of the class.
        if (!SpokenAudio::toolsPresent())
            QSKIP("flite or sox is missing");
    }

    void aSentenceScoresSpeechOnlyInItsWords()
    {
        // Two seconds of silence on each side are longer than the 1 s window, so some windows hold
        // no speech at all.
        constexpr double lead = 2.0;
        constexpr double tail = 2.0;
        const auto spoken = SpokenAudio::speech(u"The weather is lovely today, and I would like to walk down to the harbour."_s,
                                                lead, tail);
        QVERIFY(spoken);
        const std::vector<float> samples = SpokenAudio::toFloat(*spoken);
        const double total = double(samples.size()) / 16000.0;
        LocalRig rig;
        // Read before any audio is played, so a tick's distance from it is a position in the
        // audio.
        const QDateTime start = rig.clock.now();
        QVERIFY(rig.service.start(rig.format));
        QVERIFY(!rig.play(samples));
        const float threshold = SoundClassifierService::speechConfidenceThreshold(rig.settings);
        const auto ticks = rig.service.confidenceTimeline(start, start.addSecs(3600));
        // Without a minimum, the loop below could pass on an empty timeline.
        QVERIFY(ticks.size() > 30);
        int inWords = 0;
        int heardInWords = 0;
        for (const auto &tick : ticks) {
            const double end = double(start.msecsTo(tick.timestamp)) / 1000.0;
            // A tick is stamped with the end of its window, so it speaks for the second before it.
            const double begin = end - 1.0;
            // Windows wholly in a silence must stay below the threshold, and windows wholly in the
            // words, with 0.3 s to spare, must be above it. Those across an edge are not judged:
            // with a lead of 2 s, the window from 1.5 to 2.5 s is left out, while the one from 2.4
            // to 3.4 s counts as words.
            if (end <= lead || begin >= total - tail)
                QVERIFY2(tick.rawConfidence < threshold, qPrintable(describe(ticks, start)));
            else if (begin >= lead + 0.3 && end <= total - tail - 0.3) {
                ++inWords;
                heardInWords += tick.rawConfidence > threshold ? 1 : 0;
            }
        }
        // Keeps the next check from holding as 0 == 0.
        QVERIFY(inWords > 10);
        QVERIFY2(heardInWords == inWords, qPrintable(describe(ticks, start)));
        QCOMPARE(rig.log.steps().count(u"vad_engine_first_result"_s), 1);
    }

    void chordsTurnTheAdvisoryOnNoiseAndSpeechDoNot()
    {
        QList<QByteArray> chords;
        // Four chords of 1.5 s make 6 s of music, well over the 2 s of music-like results that the
        // advisory waits for.
        for (const QStringList &notes : {QStringList{u"C4"_s, u"E4"_s, u"G4"_s}, QStringList{u"F4"_s, u"A4"_s, u"C5"_s},
                                         QStringList{u"G4"_s, u"B4"_s, u"D5"_s}, QStringList{u"C4"_s, u"E4"_s, u"G4"_s}}) {
            QStringList effects{u"synth"_s, u"1.5"_s};
            for (const QString &note : notes)
                effects << u"sine"_s << note;
            effects << u"vol"_s << u"0.3"_s;
            // Three channels for three notes: synth takes its type and note pairs one per channel.
            const auto chord = SpokenAudio::soxRaw({u"-r"_s, u"16000"_s, u"-c"_s, u"3"_s, u"-n"_s}, effects);
            QVERIFY(chord);
            chords.append(*chord);
        }
        // Each sound gets its own rig, so no class, advisory or log entry carries over from the
        // one before.
        LocalRig music;
        QVERIFY(music.service.start(music.format));
        QVERIFY2(music.play(joined(chords)), qPrintable(music.service.topNonSpeechClass().value_or(u"none"_s)));
        // A second entry would mean that the advisory had gone off and come on again between
        // chords.
        QCOMPARE(music.log.steps().count(u"music_suppression_entered"_s), 1);

        const auto pink = SpokenAudio::synth(6.0, {u"pinknoise"_s}, 0.3);
        QVERIFY(pink);
        LocalRig noise;
        QVERIFY(noise.service.start(noise.format));
        QVERIFY(!noise.play(SpokenAudio::toFloat(*pink)));
        // Asking for the class as well shows that results did arrive, and that the advisory was
        // not off merely for lack of them.
        QCOMPARE(noise.service.topNonSpeechClass(), std::optional<QString>(u"noise"_s));

        const auto spoken = SpokenAudio::speech(
            u"We should plan the trip carefully, because the trains are often full in summer."_s, 0.2, 0.2);
        QVERIFY(spoken);
        LocalRig speech;
        QVERIFY(speech.service.start(speech.format));
        QVERIFY(!speech.play(SpokenAudio::toFloat(*spoken)));
    }

    void aMissingModelIsAStartFailure()
    {
        QTemporaryDir empty;
        LocalRig rig(empty.filePath(u"absent.onnx"_s));
        QVERIFY(!rig.service.isSpeechClassifierAvailable());
        QVERIFY(!rig.service.start(rig.format));
        const auto entries = rig.log.entries();
        // The failed start writes this one entry and nothing else, so the first entry is the
        // failure.
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().payload.value(u"error_domain"_s).toString(),
                 QString::fromLatin1(LocalSoundAnalyzerFactory::errorDomain));
        // Both sides are 64-bit because QCOMPARE wants the same type on each.
        QCOMPARE(entries.first().payload.value(u"error_code"_s).toLongLong(), qint64(LocalSoundAnalyzerFactory::modelUnavailable));
    }
};

QTEST_GUILESS_MAIN(LocalSoundAnalyzerTest)
#include "tst_local_sound_analyzer.moc"
