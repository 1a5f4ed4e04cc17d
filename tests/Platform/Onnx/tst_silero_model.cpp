// The Silero network itself: what a stream state carries from frame to frame, that the model
// object keeps no memory of its own between streams, and files that are not a model.
#include "Platform/Onnx/SileroModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
using Frame = std::array<float, SileroModel::frameSamples>;

// A voiced, syllable-like signal with a little noise: harmonics of 140 Hz under a 4 Hz envelope.
std::vector<Frame> voicedFrames(int count)
{
    std::vector<Frame> frames(static_cast<size_t>(count));
    quint32 noise = 12345;
    for (int f = 0; f < count; ++f) {
        for (int i = 0; i < SileroModel::frameSamples; ++i) {
            const double t = double(f * SileroModel::frameSamples + i) / SileroModel::sampleRate;
            double voice = 0;
            for (int h = 1; h <= 6; ++h)
                voice += std::sin(2 * std::numbers::pi * 140 * h * t) / h;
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

    void filesThatAreNotAModel_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("halfOfTheModel");
        QTest::newRow("no file") << false << QByteArray() << false;
        QTest::newRow("empty file") << true << QByteArray() << false;
        QTest::newRow("text") << true << QByteArray("not a model\n") << false;
        QTest::newRow("cut short") << true << QByteArray() << true;
    }
    void filesThatAreNotAModel()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, contents);
        QFETCH(bool, halfOfTheModel);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"silero.onnx"_s);
        if (halfOfTheModel) {
            QFile real(SileroModel::defaultModelPath());
            QVERIFY(real.open(QIODevice::ReadOnly));
            contents = real.read(real.size() / 2);
        }
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(contents), contents.size());
        }
        const auto loaded = SileroModel::load(path);
        QVERIFY(!loaded);
        QVERIFY(!loaded.error().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSileroModel)
#include "tst_silero_model.moc"
