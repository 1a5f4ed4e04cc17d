// The Silero network itself: what a stream state carries from frame to frame, that the model
// object keeps no memory of its own between streams, that streams sharing one model do not mix,
// that a quiet stretch is not run through it, which model file an installed program reads, files
// that are not a model, and that the network computed here hears what ONNX Runtime hears in the
// same file.
#include "Platform/Onnx/OnnxConstants.h"
#include "Platform/Onnx/OnnxEnvironment.h"
#include "Platform/Onnx/SileroModel.h"
#include "Platform/Onnx/SileroNetwork.h"
#include "support/SpokenAudio.h"

#include <onnxruntime_cxx_api.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
using Frame = std::array<float, SileroModel::frameSamples>;

// A voiced, syllable-like signal with a little noise: harmonics of `pitch` under a 4 Hz envelope.
std::vector<Frame> voicedFrames(int count, double pitch = 140)
{
    std::vector<Frame> frames(static_cast<size_t>(count));
    quint32 noise = 12345;
    for (int f = 0; f < count; ++f) {
        for (int i = 0; i < SileroModel::frameSamples; ++i) {
            const double t = double(f * SileroModel::frameSamples + i) / SileroModel::sampleRate;
            double voice = 0;
            for (int h = 1; h <= 6; ++h)
                voice += std::sin(2 * std::numbers::pi * pitch * h * t) / h;
            const double envelope = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 4 * t);
            noise = noise * 1664525u + 1013904223u;
            frames[size_t(f)][size_t(i)] = float(0.2 * envelope * voice + 0.01 * (double(noise >> 8) / (1 << 24) - 0.5));
        }
    }
    return frames;
}
}

class TestSileroModel : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<SileroModel> m_model;

private Q_SLOTS:
    void initTestCase()
    {
        auto loaded = SileroModel::load(SileroModel::defaultModelPath());
        QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error()));
        m_model = loaded.value();
    }

    void aStreamCarriesItsStateAndNothingElse()
    {
        const std::vector<Frame> frames = voicedFrames(12);
        const auto run = [&](std::vector<float> &probabilities) {
            SileroModel::State state;
            for (const Frame &frame : frames) {
                auto probability = m_model->infer(frame, state);
                QVERIFY(probability);
                QVERIFY(probability.value() >= 0.0f && probability.value() <= 1.0f);
                probabilities.push_back(probability.value());
                // The next frame is seen together with the end of this one.
                QVERIFY(std::equal(state.context.begin(), state.context.end(), frame.end() - SileroModel::contextSamples));
            }
            QVERIFY(std::any_of(state.recurrent.begin(), state.recurrent.end(), [](float v) { return v != 0.0f; }));
        };
        std::vector<float> first;
        std::vector<float> second;
        run(first);
        run(second);
        // A fresh state starts a stream afresh: the first stream left nothing behind in the model.
        QCOMPARE(second, first);
    }

    void whatAStreamCarriesChangesWhatAFrameMeans()
    {
        // The same frame after the voiced stream: as the stream left it, without its last
        // samples, and without its recurrent state.
        const std::vector<Frame> frames = voicedFrames(8);
        SileroModel::State carried;
        for (size_t i = 0; i + 1 < frames.size(); ++i)
            QVERIFY(m_model->infer(frames[i], carried));
        SileroModel::State withoutContext = carried;
        withoutContext.context.fill(0.0f);
        SileroModel::State withoutRecurrent = carried;
        withoutRecurrent.recurrent.fill(0.0f);
        const auto asLeft = m_model->infer(frames.back(), carried);
        const auto noContext = m_model->infer(frames.back(), withoutContext);
        const auto noRecurrent = m_model->infer(frames.back(), withoutRecurrent);
        QVERIFY(asLeft && noContext && noRecurrent);
        QVERIFY(asLeft.value() != noContext.value());
        QVERIFY(asLeft.value() != noRecurrent.value());
    }

    void usersOfOneFileShareOneNetworkWhileAnyHoldsIt()
    {
        const QString path = SileroModel::defaultModelPath();
        auto first = SileroModel::shared(path);
        auto second = SileroModel::shared(path);
        QVERIFY(first && second);
        QCOMPARE(first.value().get(), second.value().get());
        QVERIFY(first.value().get() != m_model.get());
        std::weak_ptr<SileroModel> held = first.value();
        first = QString();
        QVERIFY(!held.expired());
        second = QString();
        QVERIFY(held.expired());
        // Asked for again once all let go, it loads afresh and works.
        auto again = SileroModel::shared(path);
        QVERIFY(again);
        SileroModel::State state;
        QVERIFY(again.value()->infer(voicedFrames(1).front(), state));
        QVERIFY(!SileroModel::shared(u"/nonexistent/silero.onnx"_s));
    }

    void streamsThroughOneSharedModelDoNotMix_data()
    {
        QTest::addColumn<bool>("onTwoThreads");
        QTest::newRow("frames taken in turn") << false;
        QTest::newRow("two threads at once") << true;
    }
    void streamsThroughOneSharedModelDoNotMix()
    {
        QFETCH(bool, onTwoThreads);
        // Two voices, each heard through a model of its own, then both through one shared model.
        const std::array<std::vector<Frame>, 2> voices{voicedFrames(60, 140), voicedFrames(60, 230)};
        auto own = SileroModel::load(SileroModel::defaultModelPath());
        auto shared = SileroModel::shared(SileroModel::defaultModelPath());
        QVERIFY(own && shared);
        const auto hear = [](SileroModel &model, const std::vector<Frame> &frames, size_t index,
                             SileroModel::State &state, std::vector<float> &heard) {
            const auto probability = model.infer(frames[index], state);
            heard.push_back(probability ? probability.value() : -1.0f);
        };
        std::array<std::vector<float>, 2> alone;
        for (size_t voice = 0; voice < voices.size(); ++voice) {
            SileroModel &model = voice == 0 ? *m_model : *own.value();
            SileroModel::State state;
            for (size_t i = 0; i < voices[voice].size(); ++i)
                hear(model, voices[voice], i, state, alone[voice]);
        }

        std::array<std::vector<float>, 2> together;
        std::array<SileroModel::State, 2> states;
        SileroModel &model = *shared.value();
        if (onTwoThreads) {
            // Several rounds, so that the two streams' runs overlap many times over.
            constexpr int rounds = 4;
            std::array<std::vector<float>, 2> lastRound;
            std::vector<std::thread> threads;
            for (size_t voice = 0; voice < voices.size(); ++voice) {
                threads.emplace_back([&, voice] {
                    for (int round = 0; round < rounds; ++round) {
                        SileroModel::State state;
                        lastRound[voice].clear();
                        for (size_t i = 0; i < voices[voice].size(); ++i)
                            hear(model, voices[voice], i, state, lastRound[voice]);
                    }
                });
            }
            for (std::thread &thread : threads)
                thread.join();
            together = lastRound;
        } else {
            for (size_t i = 0; i < voices[0].size(); ++i) {
                for (size_t voice = 0; voice < voices.size(); ++voice)
                    hear(model, voices[voice], i, states[voice], together[voice]);
            }
        }
        QCOMPARE(together[0], alone[0]);
        QCOMPARE(together[1], alone[1]);
        QVERIFY(alone[0] != alone[1]);
    }

    void silenceIsNotSpeech()
    {
        SileroModel::State state;
        const Frame silence{};
        for (int i = 0; i < 10; ++i) {
            auto probability = m_model->infer(silence, state);
            QVERIFY(probability);
            QVERIFY2(probability.value() < 0.2f, qPrintable(QString::number(probability.value())));
        }
    }

    void aQuietStretchSparesTheNetworkAndSpeechAfterItIsHeard_data()
    {
        QTest::addColumn<float>("peak");
        QTest::addColumn<bool>("spared");
        QTest::newRow("digital silence") << 0.0f << true;
        QTest::newRow("hiss at -80 dBFS") << 0.0001f << true;
        QTest::newRow("hiss at -60 dBFS is heard") << 0.001f << false;
        QTest::newRow("hiss at -40 dBFS is heard") << 0.01f << false;
    }
    void aQuietStretchSparesTheNetworkAndSpeechAfterItIsHeard()
    {
        QFETCH(float, peak);
        QFETCH(bool, spared);
        const std::vector<Frame> voiced = voicedFrames(24);
        const auto speechFrames = [&](SileroModel::State &state) {
            int speech = 0;
            for (const Frame &frame : voiced) {
                const auto probability = m_model->infer(frame, state);
                if (!probability)
                    return -1;
                speech += probability.value() >= 0.5f ? 1 : 0;
            }
            return speech;
        };
        SileroModel::State fresh;
        const int speechFromAFreshStart = speechFrames(fresh);
        QVERIFY(speechFromAFreshStart > 0);

        // Speech, then half a minute of the quiet, then the same speech again, then the quiet again.
        SileroModel::State state;
        QVERIFY(speechFrames(state) > 0);
        constexpr int quietFrames = 1000;
        quint32 noise = 777;
        const auto hearTheQuiet = [&] {
            const quint64 before = m_model->networkRuns();
            for (int f = 0; f < quietFrames; ++f) {
                Frame frame;
                for (float &sample : frame) {
                    noise = noise * 1664525u + 1013904223u;
                    sample = peak * (2.0f * float(noise >> 8) / float(1 << 24) - 1.0f);
                }
                const auto probability = m_model->infer(frame, state);
                QVERIFY(probability);
                QVERIFY2(probability.value() < 0.5f, qPrintable(QString::number(probability.value())));
                // A frame not run through the network is still the next one's context.
                QVERIFY(
                    std::equal(state.context.begin(), state.context.end(), frame.end() - SileroModel::contextSamples));
            }
            const quint64 runs = m_model->networkRuns() - before;
            QCOMPARE(runs, spared ? quint64(SileroModel::quietFramesHeard) : quint64(quietFrames));
        };
        hearTheQuiet();
        if (QTest::currentTestFailed())
            return;
        // The stream wakes with the first frame of sound and hears it as a fresh stream would,
        // give or take the one frame a stream that heard a room before it may take.
        const quint64 beforeSpeech = m_model->networkRuns();
        const int speechAfterTheQuiet = speechFrames(state);
        QVERIFY2(std::abs(speechAfterTheQuiet - speechFromAFreshStart) <= 1,
                 qPrintable(
                     u"%1 speech frames, %2 from a fresh start"_s.arg(speechAfterTheQuiet).arg(speechFromAFreshStart)));
        QCOMPARE(m_model->networkRuns() - beforeSpeech, quint64(voiced.size()));
        // The speech ended the first quiet stretch: the next is heard afresh, and heard as quiet.
        hearTheQuiet();
    }

    void theNetworkHearsWhatTheRuntimeHears()
    {
        if (!SpokenAudio::toolsPresent())
            QSKIP("flite or sox is missing");
        // Speech, silence, hiss and a hum, then speech again: every frame through both, each
        // carrying its own recurrent state and context, so that a drift would build up.
        QByteArray raw = *SpokenAudio::speech(u"Please remind me to call the garage tomorrow morning."_s, 0.2, 0.0);
        raw += SpokenAudio::silence(1.0);
        raw += SpokenAudio::synth(1.0, {u"whitenoise"_s}, 0.05).value_or(QByteArray());
        raw += SpokenAudio::synth(0.5, {u"sine"_s, u"180"_s}, 0.3).value_or(QByteArray());
        raw += *SpokenAudio::speech(u"The weather is lovely today."_s, 0.0, 0.3, u"kal"_s);
        const std::vector<float> audio = SpokenAudio::toFloat(raw);

        QFile file(SileroModel::defaultModelPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto network = SileroNetwork::fromModel(file.readAll());
        QVERIFY2(network, qPrintable(network ? QString() : network.error()));
        // The runtime is loaded with its environment: no runtime object before it.
        Ort::Env &environment = OnnxEnvironment::shared();
        Ort::SessionOptions options;
        options.SetIntraOpNumThreads(1);
        Ort::Session session(environment, QFile::encodeName(file.fileName()).constData(), options);
        const Ort::MemoryInfo memory = Ort::MemoryInfo::CreateCpu(OrtDeviceAllocator, OrtMemTypeDefault);

        constexpr size_t inputSamples = SileroNetwork::inputSamples;
        constexpr size_t context = inputSamples - SileroModel::frameSamples;
        std::array<float, SileroNetwork::stateValues> ours{};
        std::array<float, SileroNetwork::stateValues> theirs{};
        std::array<float, inputSamples> input{};
        float largest = 0;
        int speech = 0;
        const size_t frames = audio.size() / SileroModel::frameSamples;
        for (size_t f = 0; f < frames; ++f) {
            std::copy(input.end() - context, input.end(), input.begin());
            std::copy_n(audio.begin() + f * SileroModel::frameSamples, SileroModel::frameSamples,
                        input.begin() + context);
            const float computed = network.value().run(input, ours);

            std::array<float, inputSamples> inputCopy = input;
            std::array<float, SileroNetwork::stateValues> stateIn = theirs;
            std::array<int64_t, 1> rate{SileroModel::sampleRate};
            const std::array<int64_t, 2> inputShape{1, int64_t(inputSamples)};
            const std::array<int64_t, 3> stateShape{2, 1, SileroNetwork::hiddenValues};
            const std::array<int64_t, 1> rateShape{1};
            std::array<Ort::Value, 3> inputs{
                Ort::Value::CreateTensor<float>(memory, inputCopy.data(), inputCopy.size(), inputShape.data(), 2),
                Ort::Value::CreateTensor<float>(memory, stateIn.data(), stateIn.size(), stateShape.data(), 3),
                Ort::Value::CreateTensor<int64_t>(memory, rate.data(), 1, rateShape.data(), 1)};
            const std::array<const char *, 3> inputNames{"input", "state", "sr"};
            const std::array<const char *, 2> outputNames{"output", "stateN"};
            auto outputs = session.Run(Ort::RunOptions{nullptr}, inputNames.data(), inputs.data(), inputs.size(),
                                       outputNames.data(), outputNames.size());
            const float expected = *outputs[0].GetTensorData<float>();
            std::copy_n(outputs[1].GetTensorData<float>(), theirs.size(), theirs.begin());

            largest = std::max(largest, std::abs(computed - expected));
            QVERIFY2(std::abs(computed - expected) <= 1e-4f,
                     qPrintable(u"frame %1: %2 against %3"_s.arg(f).arg(computed).arg(expected)));
            speech += expected >= 0.5f ? 1 : 0;
        }
        qInfo("%zu frames, largest difference %.3g", frames, double(largest));
        // The audio holds both speech and what is not.
        QVERIFY(speech > 10 && speech < int(frames) - 10);
    }

    // A prefix laid out as scripts/install lays it out, the program in bin and the model in the
    // share folder, with no download cache to fall back on being what a user who installed has.
    void anInstalledProgramReadsTheModelInstalledBesideIt_data()
    {
        QTest::addColumn<QString>("modelPlaced");
        QTest::addColumn<bool>("startedThroughALink");
        QTest::addColumn<bool>("readsInstalled");
        const QString installed = u"share/nolvar/models/silero_vad_v5.onnx"_s;
        QTest::newRow("installed") << installed << false << true;
        QTest::newRow("started through a link in another folder") << installed << true << true;
        // A build tree has no model beside its program: it reads the cache it was built from.
        QTest::newRow("nothing installed beside it") << QString() << false << false;
        QTest::newRow("beside the program rather than in the share folder")
            << u"bin/silero_vad_v5.onnx"_s << false << false;
    }
    void anInstalledProgramReadsTheModelInstalledBesideIt()
    {
        QFETCH(QString, modelPlaced);
        QFETCH(bool, startedThroughALink);
        QFETCH(bool, readsInstalled);
        QTemporaryDir dir;
        const QDir root(dir.path());
        QVERIFY(root.mkpath(u"prefix/bin"_s));
        QFile program(root.filePath(u"prefix/bin/nolvar"_s));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        if (!modelPlaced.isEmpty()) {
            const QString model = root.filePath(u"prefix/"_s + modelPlaced);
            QVERIFY(QDir().mkpath(QFileInfo(model).path()));
            QVERIFY(QFile::copy(SileroModel::defaultModelPath(), model));
        }
        QString started = program.fileName();
        if (startedThroughALink) {
            QVERIFY(root.mkpath(u"home/bin"_s));
            started = root.filePath(u"home/bin/nolvar"_s);
            QVERIFY(QFile::link(program.fileName(), started));
        }

        const QString path = SileroModel::modelPathFor(started);
        if (readsInstalled) {
            const QFileInfo installed(root.filePath(u"prefix/share/nolvar/models/silero_vad_v5.onnx"_s));
            QCOMPARE(path, installed.canonicalFilePath());
            QVERIFY2(SileroModel::load(path), qPrintable(path));
        } else {
            QVERIFY2(!path.startsWith(dir.path()), qPrintable(path));
            // This test program, run from the build tree, reads the cache as well.
            QCOMPARE(path, SileroModel::defaultModelPath());
        }
    }

    void filesThatAreNotAModel_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("contents");
        // Of the real model, how much is kept (0: none of it).
        QTest::addColumn<double>("keptOfTheModel");
        // A part of the reason given, where the file's flaw is of one kind only.
        QTest::addColumn<QString>("reason");
        QTest::newRow("no file") << false << QByteArray() << 0.0 << QString();
        QTest::newRow("empty file") << true << QByteArray() << 0.0 << QString();
        QTest::newRow("text") << true << QByteArray("not a model\n") << 0.0 << QString();
        QTest::newRow("cut at a tenth") << true << QByteArray() << 0.1 << QString();
        QTest::newRow("cut short at half") << true << QByteArray() << 0.5 << QString();
        QTest::newRow("cut just short of its end") << true << QByteArray() << 0.9999 << QString();
        // A well-formed model whose spectrum weights are two numbers.
        const auto field = [](int number, const QByteArray &bytes) {
            return char(number << 3 | 2) + QByteArray(1, char(bytes.size())) + bytes;
        };
        const QByteArray tensor = QByteArray("\x08\x02\x10\x01", 4) + field(9, QByteArray(8, '\0'));
        const QByteArray node = field(2, "If_0_then_branch__Inline_0__stft.forward_basis_buffer") + field(4, "Constant")
            + field(5, field(1, "value") + field(5, tensor));
        QTest::newRow("another network") << true << field(7, field(1, node)) << 0.0 << QString();
        QTest::newRow("a spectrum that is no windowed Fourier transform")
            << true << withSpectrumWeightNudged() << 0.0 << u"spectrum"_s;
    }
    // The real model with one weight of its spectrum layer off by a thousandth: the network that
    // computes that layer as a transform would hear something else than the file says.
    static QByteArray withSpectrumWeightNudged()
    {
        QFile real(SileroModel::defaultModelPath());
        if (!real.open(QIODevice::ReadOnly))
            return {};
        QByteArray model = real.readAll();
        const auto read = readOnnxConstants(model);
        if (!read)
            return {};
        const std::map<std::string, OnnxConstant> &constants = read.value();
        // The 16 kHz branch's; the 8 kHz branch has a spectrum of its own.
        const auto basis = constants.find("If_0_then_branch__Inline_0__stft.forward_basis_buffer");
        if (basis == constants.end() || basis->second.values.size() < 1100)
            return {};
        // Its values lie in the file as they are in memory; a run of eight finds their place.
        const std::vector<float> &values = basis->second.values;
        const QByteArrayView run(reinterpret_cast<const char *>(values.data() + 1000), 8 * sizeof(float));
        const qsizetype at = model.indexOf(run);
        if (at < 0)
            return {};
        const float nudged = values[1000] + 1e-3f;
        std::memcpy(model.data() + at, &nudged, sizeof nudged);
        return model;
    }
    void filesThatAreNotAModel()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, contents);
        QFETCH(double, keptOfTheModel);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"silero.onnx"_s);
        if (keptOfTheModel > 0) {
            QFile real(SileroModel::defaultModelPath());
            QVERIFY(real.open(QIODevice::ReadOnly));
            contents = real.read(qint64(double(real.size()) * keptOfTheModel));
        }
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(contents), contents.size());
        }
        const auto loaded = SileroModel::load(path);
        QVERIFY(!loaded);
        QVERIFY(!loaded.error().isEmpty());
        QFETCH(QString, reason);
        QVERIFY2(loaded.error().contains(reason), qPrintable(loaded.error()));
    }
};

QTEST_GUILESS_MAIN(TestSileroModel)
#include "tst_silero_model.moc"
