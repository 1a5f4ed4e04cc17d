// One candidate embedding from an utterance of any length: where the windows fall, the window
// limit, dropped silent windows, the early exit, the voicing-weighted mean and its fallback, and
// the stored early-exit threshold.
#include "Voice/Listening/Speaker/EmbeddingWindows.h"

#include "Core/SettingsStore.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"

#include "Voice/Listening/Speaker/SpeakerSignals.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// A window's place in the utterance, counted in samples. The defaulted comparison lets QCOMPARE
// check whole lists.
struct Cut {
    qsizetype offset;
    qsizetype length;
    friend bool operator==(const Cut &, const Cut &) = default;
};
}

// The macro specialises a Qt template and has to stand at global scope, which is why the unnamed
// namespace closes before it and opens again after.
Q_DECLARE_METATYPE(std::vector<Cut>)

namespace
{
// QCOMPARE finds this through Cut's namespace and prints both lists when they differ, for example
// "0+64000 32000+64000 ".
char *toString(const std::vector<Cut> &cuts)
{
    QByteArray text;
    for (const Cut &cut : cuts)
        text += QByteArray::number(cut.offset) + '+' + QByteArray::number(cut.length) + ' ';
    // Qt Test frees the text with delete[], so it has to be a heap copy and not the byte array's
    // own buffer.
    return qstrdup(text.constData());
}
}

class TestEmbeddingWindows : public QObject
{
    Q_OBJECT

private:
    // Records where each embedded window lay in `samples`; every window embeds as (1, 0).
    EmbeddingWindows::Extract recorder(const std::vector<float> &samples, std::vector<Cut> &cuts)
    {
        // Both vectors are captured by reference and must outlive the returned function. The
        // offset is a pointer difference, so it holds only while windows are views into `samples`,
        // not copies.
        return [&samples, &cuts](std::span<const float> window) {
            cuts.push_back({qsizetype(window.data() - samples.data()), qsizetype(window.size())});
            return std::optional(std::vector<float>{1, 0});
        };
    }

private Q_SLOTS:
    void whereTheWindowsFall_data()
    {
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<std::vector<Cut>>("cuts");
        // At 16,000 samples a second, 96,000 is the longest utterance that is still embedded in
        // one piece.
        QTest::newRow("6 s whole") << qsizetype(96000) << std::vector<Cut>{{0, 96000}};
        // Windows are 64,000 samples long and start every 32,000. The last is cut short at 32,001,
        // and a start at 96,000 would have one sample left.
        QTest::newRow("one sample more") << qsizetype(96001)
                                         << std::vector<Cut>{{0, 64000}, {32000, 64000}, {64000, 32001}};
        QTest::newRow("10 s") << qsizetype(160000)
                              << std::vector<Cut>{{0, 64000}, {32000, 64000}, {64000, 64000}, {96000, 64000}, {128000, 32000}};
        // A window at 96,000 would hold 7,999 samples, one short of the 8,000 that make half a
        // second.
        QTest::newRow("a tail under half a second is skipped")
            << qsizetype(103999) << std::vector<Cut>{{0, 64000}, {32000, 64000}, {64000, 39999}};
        std::vector<Cut> fourteen;
        // The last start is 13 × 32,000 = 416,000, so the windows end at 480,000: nothing after
        // the first 30 seconds is embedded.
        for (qsizetype i = 0; i < 14; ++i)
            fourteen.push_back({i * 32000, 64000});
        QTest::newRow("40 s keeps fourteen") << qsizetype(640000) << fourteen;
    }

    void whereTheWindowsFall()
    {
        QFETCH(qsizetype, length);
        QFETCH(std::vector<Cut>, cuts);
        const std::vector<float> samples = SpeakerSignals::sine(150, double(length) / 16000, 0.3);
        // The length went through seconds and back. One sample lost to rounding would shift the
        // expected cuts.
        QCOMPARE(qsizetype(samples.size()), length);
        std::vector<Cut> seen;
        // The voicing given is 0 and the early exit is empty, so every window runs and a voicing
        // above 0 can only have been measured.
        const EmbeddingWindows::Sliding sliding = EmbeddingWindows::slide(samples, 0, recorder(samples, seen), {}, u"ecapa"_s);
        QCOMPARE(seen, cuts);
        QCOMPARE(sliding.windowsRun, int(cuts.size()));
        QCOMPARE(qsizetype(sliding.windows.size()), qsizetype(cuts.size()));
        QVERIFY(!sliding.earlyExited);
        // Embedded whole, the utterance carries the voicing it was given.
        if (length <= EmbeddingWindows::windowedAbove)
            QCOMPARE(sliding.windows.front().voicing, 0.0f);
        else
            QVERIFY(sliding.windows.front().voicing >= 0.2f);
    }

    void silentWindowsNeverReachTheModel()
    {
        std::vector<float> samples = SpeakerSignals::sine(150, 10, 0.3);
        // The first 8 of 10 seconds are silent. Windows at 0, 32,000 and 64,000 lie wholly in the
        // silence, while the one at 96,000 is half sound and stays.
        std::fill(samples.begin(), samples.begin() + 128000, 0.0f);
        std::vector<Cut> seen;
        const auto sliding = EmbeddingWindows::slide(samples, 0, recorder(samples, seen), {}, u"ecapa"_s);
        QCOMPARE(seen, (std::vector<Cut>{{96000, 64000}, {128000, 32000}}));
        // Dropped windows are not counted as run.
        QCOMPARE(sliding.windowsRun, 2);
    }

    void theEarlyExitStopsAtAMatchingWindow()
    {
        const std::vector<float> samples = SpeakerSignals::sine(150, 10, 0.3);
        std::vector<Cut> seen;
        // The recorder embeds every window as (1, 0), whose cosines with these templates are 0 and
        // 0.6. One template at 0.55 or more is enough, so the first window ends the run.
        const auto matching = EmbeddingWindows::earlyExitCheck({{0, 1}, {0.6f, 0.8f}}, 0.55f);
        auto sliding = EmbeddingWindows::slide(samples, 0, recorder(samples, seen), matching, u"ecapa"_s);
        QVERIFY(sliding.earlyExited);
        QCOMPARE(sliding.windowsRun, 1);
        // No template close enough, or only of another length: every window is embedded.
        seen.clear();
        // (1, 0, 0) points the same way as the window, but its length differs, so it is no match.
        const auto distant = EmbeddingWindows::earlyExitCheck({{0, 1}, {1, 0, 0}}, 0.55f);
        sliding = EmbeddingWindows::slide(samples, 0, recorder(samples, seen), distant, u"ecapa"_s);
        QVERIFY(!sliding.earlyExited);
        QCOMPARE(sliding.windowsRun, 5);
        // Without templates the returned function is empty, which slide takes as no early exit.
        QVERIFY(!EmbeddingWindows::earlyExitCheck({}, 0.55f));
        // Above 1 nothing ends early.
        QVERIFY(!EmbeddingWindows::earlyExitCheck({{1, 0}}, 1.1f)(std::vector<float>{1, 0}));
    }

    void aFailingModelDropsOnlyItsWindows()
    {
        const std::vector<float> samples = SpeakerSignals::sine(150, 10, 0.3);
        int calls = 0;
        const auto sliding = EmbeddingWindows::slide(
            samples, 0,
            [&calls](std::span<const float>) {
                // Calls 1, 3 and 5 fail, 2 and 4 succeed. All five windows are tried, and
                // windowsRun counts only the two that gave an embedding.
                return ++calls % 2 ? std::nullopt : std::optional(std::vector<float>{0, 1});
            },
            {}, u"wespeaker"_s);
        QCOMPARE(calls, 5);
        QCOMPARE(sliding.windowsRun, 2);
    }

    void theWeightedMean()
    {
        using Window = EmbeddingWindows::Window;
        // One well-voiced window among poorly voiced ones: the plain mean of all.
        const auto plain = EmbeddingWindows::weightedMean({Window{{1, 0}, 0.9f}, Window{{0, 1}, 0.1f}, Window{{0, 1}, 0.1f}});
        QVERIFY(plain);
        // The sum (1, 2) at unit length is about (0.447, 0.894). Weighting by voicing² would have
        // favoured the first window heavily.
        QVERIFY(qAbs((*plain)[0] - 1 / std::sqrt(5.0f)) < 1e-6f && qAbs((*plain)[1] - 2 / std::sqrt(5.0f)) < 1e-6f);
        // Two well-voiced windows weigh by voicing², the poor one not at all.
        const auto weighted =
            EmbeddingWindows::weightedMean({Window{{1, 0}, 0.9f}, Window{{0, 1}, 0.3f}, Window{{0, 5}, 0.1f}});
        // The weights are 0.9² = 0.81 and 0.3² = 0.09, so the result is about (0.994, 0.110). The
        // poor window is five long, so even a small weight would show.
        const float norm = std::sqrt(0.81f * 0.81f + 0.09f * 0.09f);
        QVERIFY(qAbs((*weighted)[0] - 0.81f / norm) < 1e-5f && qAbs((*weighted)[1] - 0.09f / norm) < 1e-5f);
        QVERIFY(!EmbeddingWindows::weightedMean({}));
        // A window whose embedding is empty leaves nothing to average, however well voiced it is.
        QVERIFY(!EmbeddingWindows::weightedMean({Window{{}, 0.9f}}));
        // Opposite embeddings cancel out: no direction is left.
        QVERIFY(!EmbeddingWindows::mean({{1, 0}, {-1, 0}}));
        // The second embedding has another length and is left out. (2, 0) alone comes back at unit
        // length.
        QCOMPARE(*EmbeddingWindows::mean({{2, 0}, {1, 2, 3}}), (std::vector<float>{1, 0}));
    }

    void theStoredThreshold_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<float>("threshold");
        // An invalid QVariant stands for a setting that was never written, which reads as the
        // default of 0.55.
        QTest::newRow("absent") << QVariant() << 0.55f;
        // A number outside 0.3 to 1.1 is moved to the nearer end, not replaced by the default.
        // Text that is no number does fall back to the default.
        QTest::newRow("0.2 reads 0.3") << QVariant(0.2) << 0.3f;
        QTest::newRow("1.5 reads 1.1") << QVariant(1.5) << 1.1f;
        QTest::newRow("0.7") << QVariant(0.7) << 0.7f;
        QTest::newRow("text") << QVariant(u"high"_s) << 0.55f;
    }

    void theStoredThreshold()
    {
        QFETCH(QVariant, stored);
        QFETCH(float, threshold);
        QTemporaryDir dir;
        {
            SettingsStore settings(dir.filePath(u"nolvar.conf"_s));
            if (stored.isValid())
                settings.setValue(SpeakerVerifierSettings::ecapaEarlyExitRawCosine.name(), stored);
            // Puts the value on disk before the second store opens the same file.
            settings.sync();
        }
        // Read back from the file, as a launch would.
        const SettingsStore reread(dir.filePath(u"nolvar.conf"_s));
        QCOMPARE(EmbeddingWindows::earlyExitRawCosine(reread), threshold);
    }
};

QTEST_GUILESS_MAIN(TestEmbeddingWindows)
#include "tst_embedding_windows.moc"
