// The speaker-embedding models: what a model file must give, what the embedder refuses, one
// scale for every model's output, one load for racing first calls, release when idle on the
// manual clock and loading again at the next use, no file (or one that does not load) meaning
// unavailable, and the runtime's library loading or saying why not.
#include "Platform/Onnx/ECAPASpeakerEmbedder.h"
#include "Platform/Onnx/OnnxEnvironment.h"
#include "Platform/Onnx/WeSpeakerEmbedder.h"
#include "support/BuildTree.h"

#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <numeric>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{
std::atomic<int> modelLoads{0};
QtMessageHandler previousHandler = nullptr;

void countLoads(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(u"Loaded speaker model"_s))
        ++modelLoads;
    previousHandler(type, context, message);
}

std::vector<float> samples(qsizetype count, float value = 0.001f)
{
    return std::vector<float>(size_t(count), value);
}

double squaredSum(const std::vector<float> &values)
{
    return std::inner_product(values.begin(), values.end(), values.begin(), 0.0);
}
}

class TestSpeakerEmbedders : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_made;
    ManualClock m_clock;
    RecordingEventLog m_log;

    // A models folder holding `made` (one of the generated files) under `as`.
    QString folderWith(QTemporaryDir &folder, const QString &made, const QString &as)
    {
        if (!QFile::copy(m_made.filePath(made), folder.filePath(as)))
            return {};
        return folder.path();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_made.isValid());
        QProcess python;
        python.start(u"/usr/bin/python3"_s, {BuildTree::path(NOLVAR_SPEAKER_MODEL_SCRIPT), m_made.path()});
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        previousHandler = qInstallMessageHandler(countLoads);
    }

    void withoutAFileNothingIsAvailable()
    {
        QTemporaryDir empty;
        ECAPASpeakerEmbedder ecapa(empty.path(), m_clock, m_log);
        WeSpeakerEmbedder wespeaker(empty.path(), m_clock, m_log);
        QVERIFY(!ecapa.isAvailable());
        QVERIFY(!wespeaker.isAvailable());
        QVERIFY(!ecapa.extract(samples(16000)));
        QString error;
        QVERIFY(!wespeaker.prewarm(&error));
        QVERIFY(error.contains(u"wespeaker.onnx"_s));
        QVERIFY(!wespeaker.extract(samples(16000)));
        // A missing file is the ordinary case: nothing is logged.
        QVERIFY(m_log.entries().isEmpty());
    }

    void theFirstModelLoadsOnDemandAndBoundsItsInput()
    {
        QTemporaryDir folder;
        ECAPASpeakerEmbedder ecapa(folderWith(folder, u"ecapa_tdnn.onnx"_s, u"ecapa_tdnn.onnx"_s), m_clock, m_log);
        QVERIFY(ecapa.isAvailable());
        QVERIFY(!ecapa.isModelLoaded());
        QVERIFY(!ecapa.extract(samples(7999)));
        QVERIFY(!ecapa.isModelLoaded());
        const auto embedding = ecapa.extract(samples(8000));
        QVERIFY(embedding);
        QCOMPARE(qsizetype(embedding->size()), 192);
        // The network gives the sum of the samples times the weights plus the bias, 8 (i + 1) + 0.5
        // for value i, far longer than 1: it comes back in that direction at unit length.
        QVERIFY(std::abs(squaredSum(*embedding) - 1) < 1e-5);
        QVERIFY(std::abs((*embedding)[1] / (*embedding)[0] - 16.5f / 8.5f) < 1e-4f);

        std::vector<float> longer = samples(480001);
        longer.back() = 1.0f;
        QCOMPARE(ecapa.extract(longer), ecapa.extract(samples(480000)));
    }

    void outputsOfTheWrongSizeGiveNothing_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("191 values") << u"ecapa_191.onnx"_s;
        QTest::newRow("193 values") << u"ecapa_193.onnx"_s;
    }

    void outputsOfTheWrongSizeGiveNothing()
    {
        QFETCH(QString, model);
        QTemporaryDir folder;
        ECAPASpeakerEmbedder ecapa(folderWith(folder, model, u"ecapa_tdnn.onnx"_s), m_clock, m_log);
        QVERIFY(ecapa.isAvailable());
        QVERIFY(!ecapa.extract(samples(16000)));
    }

    void theSecondModelNeedsItsPrewarmAndIsUnitLength()
    {
        QTemporaryDir folder;
        WeSpeakerEmbedder wespeaker(folderWith(folder, u"wespeaker.onnx"_s, u"wespeaker.onnx"_s), m_clock, m_log);
        QVERIFY(!wespeaker.isAvailable());
        QVERIFY(!wespeaker.extract(samples(16000)));
        QVERIFY(wespeaker.prewarm());
        QVERIFY(wespeaker.isAvailable());
        QVERIFY(!wespeaker.extract(samples(7999)));
        const auto embedding = wespeaker.extract(samples(8000));
        QVERIFY(embedding);
        QCOMPARE(qsizetype(embedding->size()), 256);
        QVERIFY(std::abs(squaredSum(*embedding) - 1) < 1e-5);
        QVERIFY(std::abs(SpeakerEmbedder::cosineSimilarity(*embedding, *embedding) - 1) < 1e-6f);

        QTemporaryDir zeroFolder;
        WeSpeakerEmbedder zero(folderWith(zeroFolder, u"wespeaker_zero.onnx"_s, u"wespeaker.onnx"_s), m_clock, m_log);
        QVERIFY(zero.prewarm());
        QCOMPARE(zero.extract(samples(8000)), std::optional(std::vector<float>(256, 0.0f)));
    }

    void racingFirstCallsLoadOnce()
    {
        QTemporaryDir folder;
        ECAPASpeakerEmbedder ecapa(folderWith(folder, u"ecapa_tdnn.onnx"_s, u"ecapa_tdnn.onnx"_s), m_clock, m_log);
        modelLoads = 0;
        std::atomic<int> embedded{0};
        std::vector<std::thread> callers;
        for (int i = 0; i < 6; ++i)
            callers.emplace_back([&] {
                if (ecapa.extract(samples(8000)))
                    ++embedded;
            });
        for (std::thread &caller : callers)
            caller.join();
        QCOMPARE(embedded.load(), 6);
        QCOMPARE(modelLoads.load(), 1);
    }

    void idleModelsAreReleased()
    {
        QTemporaryDir folder;
        folderWith(folder, u"ecapa_tdnn.onnx"_s, u"ecapa_tdnn.onnx"_s);
        ECAPASpeakerEmbedder ecapa(folderWith(folder, u"wespeaker.onnx"_s, u"wespeaker.onnx"_s), m_clock, m_log);
        WeSpeakerEmbedder wespeaker(folder.path(), m_clock, m_log);
        QVERIFY(!ecapa.unloadIfIdle(0));
        QVERIFY(ecapa.extract(samples(8000)));
        QVERIFY(wespeaker.prewarm());
        QVERIFY(!ecapa.unloadIfIdle(600));
        m_clock.advance(599999);
        QVERIFY(!ecapa.unloadIfIdle(600));
        QVERIFY(wespeaker.extract(samples(8000)));
        m_clock.advance(1);
        QVERIFY(ecapa.unloadIfIdle(600));
        // The second model was used a moment ago: it stays.
        QVERIFY(!wespeaker.unloadIfIdle(600));
        QVERIFY(wespeaker.unloadIfIdle(0));
        QVERIFY(!ecapa.isModelLoaded());
        // Both come back at their next use: a model released for being idle is still the user's.
        QVERIFY(wespeaker.isAvailable());
        QVERIFY(ecapa.extract(samples(8000)));
        modelLoads = 0;
        QVERIFY(wespeaker.extract(samples(8000)));
        QVERIFY(wespeaker.isModelLoaded());
        QCOMPARE(modelLoads.load(), 1);
    }

    void aBrokenFileIsLoggedAndTriedAgain()
    {
        QTemporaryDir folder;
        QFile broken(folder.filePath(u"ecapa_tdnn.onnx"_s));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a model");
        broken.close();
        ECAPASpeakerEmbedder ecapa(folder.path(), m_clock, m_log);
        m_log.clear();
        QVERIFY(!ecapa.extract(samples(8000)));
        QVERIFY(!ecapa.extract(samples(8000)));
        const auto errors = m_log.entries(EventKind::error);
        QCOMPARE(errors.size(), 2);
        QCOMPARE(errors[0].payload.value(u"step"_s).toString(), u"ecapa_model_load_failed"_s);
        QVERIFY(errors[0].message.startsWith(u"ECAPA model load failed: "_s));
        // A file that does not load is no model to count on; a working one in its place is.
        QVERIFY(!ecapa.isAvailable());
        QVERIFY(QFile::remove(broken.fileName()));
        QVERIFY(QFile::copy(m_made.filePath(u"ecapa_tdnn.onnx"_s), broken.fileName()));
        QVERIFY(ecapa.isAvailable());
        QVERIFY(ecapa.extract(samples(8000)));
    }

    // The runtime is found by the name the program asks for, and a library that is missing, is
    // no library, or is another library altogether gives the reason instead of a crash.
    void theRuntimeLibraryLoadsOrSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("library");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the runtime") << QByteArray(OnnxEnvironment::libraryName) << QString();
        QTest::newRow("missing") << QByteArray("libnolvar-no-such-runtime.so.1") << u"does not load"_s;
        QTest::newRow("no library") << QFile::encodeName(m_made.filePath(u"ecapa_tdnn.onnx"_s)) << u"does not load"_s;
        QTest::newRow("another library") << QByteArray("libm.so.6") << u"libm.so.6 is not ONNX Runtime"_s;
    }

    void theRuntimeLibraryLoadsOrSaysWhy()
    {
        QFETCH(QByteArray, library);
        QFETCH(QString, reason);
        const auto api = OnnxEnvironment::openApi(library.constData());
        if (reason.isEmpty()) {
            QVERIFY2(api.ok(), api.ok() ? "" : qPrintable(api.error()));
            QVERIFY(api.value() != nullptr);
        } else {
            QVERIFY(!api.ok());
            QVERIFY2(api.error().contains(reason), qPrintable(api.error()));
        }
    }

    // Every stored embedding is scaled once more each time it is read: a vector already of unit
    // length must come back bit for bit, or a voiceprint read and written again drifts.
    void unitLengthLeavesAUnitVectorAsItIs()
    {
        const std::vector<std::vector<float>> vectors{
            {0.01f, -0.1f, 0.1f, 0.1f}, {3, 4}, {0.2f, 0.3f, -0.9f, 0.05f, 0.7f}};
        for (const std::vector<float> &vector : vectors) {
            const std::vector<float> once = SpeakerEmbedder::unitLength(vector);
            QCOMPARE(SpeakerEmbedder::unitLength(once), once);
        }
        QCOMPARE(SpeakerEmbedder::unitLength({0, 0}), (std::vector<float>{0, 0}));
    }

    void cosineSimilarity_data()
    {
        QTest::addColumn<std::vector<float>>("a");
        QTest::addColumn<std::vector<float>>("b");
        QTest::addColumn<float>("expected");
        QTest::newRow("unequal lengths") << std::vector<float>{1, 0} << std::vector<float>{1, 0, 0} << 0.0f;
        QTest::newRow("empty") << std::vector<float>{} << std::vector<float>{} << 0.0f;
        QTest::newRow("unit with itself") << std::vector<float>{0.6f, 0.8f} << std::vector<float>{0.6f, 0.8f} << 1.0f;
        QTest::newRow("rounding above 1 is clamped") << std::vector<float>{1.0001f} << std::vector<float>{1.0001f} << 1.0f;
        QTest::newRow("opposite") << std::vector<float>{1, 0} << std::vector<float>{-1, 0} << -1.0f;
        QTest::newRow("lengths do not count") << std::vector<float>{30, 40} << std::vector<float>{0.6f, 0.8f} << 1.0f;
        QTest::newRow("long but apart") << std::vector<float>{10, 0} << std::vector<float>{0, 10} << 0.0f;
        QTest::newRow("long at 60 degrees") << std::vector<float>{10, 0} << std::vector<float>{5, 5 * std::sqrt(3.0f)} << 0.5f;
        QTest::newRow("a zero vector") << std::vector<float>{0, 0} << std::vector<float>{1, 0} << 0.0f;
    }

    void cosineSimilarity()
    {
        QFETCH(std::vector<float>, a);
        QFETCH(std::vector<float>, b);
        QFETCH(float, expected);
        QVERIFY2(std::abs(SpeakerEmbedder::cosineSimilarity(a, b) - expected) < 1e-6f,
                 QByteArray::number(SpeakerEmbedder::cosineSimilarity(a, b)).constData());
    }
};

QTEST_GUILESS_MAIN(TestSpeakerEmbedders)
#include "tst_speaker_embedders.moc"
