/*
 * Checks how tuning values are read from a settings store into a snapshot, and how that snapshot
 * becomes the one in force for the whole process. Building a fresh snapshot leaves the current one
 * alone; a refresh replaces it, and writing measured values only stores them until the next
 * refresh. The current snapshot outlives a case, so cases that depend on it refresh it first. The
 * last case reads it from a second thread while it is being replaced.
 */
#include "Core/SettingsStore.h"
#include "Voice/Shared/AutoDetectedTuning.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

// Each tuning value: the user's own, else the one enrolment measured, else the built-in one.
class VoiceTuningSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readingOrder_data()
    {
        QTest::addColumn<QVariant>("own");
        QTest::addColumn<QVariant>("measured");
        QTest::addColumn<double>("expected");
        QTest::newRow("nothing stored") << QVariant() << QVariant() << 180.0;
        QTest::newRow("measured only") << QVariant() << QVariant(150.0) << 150.0;
        QTest::newRow("own beats measured") << QVariant(210.0) << QVariant(150.0) << 210.0;
        // A stored 0 has to count as a choice. A reader that tested the value instead of its
        // presence would fall through to the measured 150.
        QTest::newRow("an own 0 is 0") << QVariant(0) << QVariant(150.0) << 0.0;
        // An own value that is no number does not end the search: the measured 150 is used, not 0
        // and not the built-in 180.
        QTest::newRow("text is passed over") << QVariant(u"loud"_s) << QVariant(150.0) << 150.0;
    }
    void readingOrder()
    {
        QFETCH(QVariant, own);
        QFETCH(QVariant, measured);
        QFETCH(double, expected);
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(u"nolvar.conf"_s));
        // An invalid variant means the key is left out of the store altogether, which differs from
        // storing an empty value.
        if (own.isValid())
            settings.setValue(u"nolvar.tuning.centroidLowMild"_s, own);
        if (measured.isValid())
            settings.setValue(u"nolvar.tuning.centroidLowMild.auto"_s, measured);
        // Written out before the second store opens the same file, which would otherwise find the
        // values missing.
        settings.sync();
        // Read back from the file, where numbers are stored as text.
        SettingsStore reopened(dir.filePath(u"nolvar.conf"_s));

        QCOMPARE(VoiceTuningSettings::Snapshot::fresh(settings).centroidLowMild, expected);
        QCOMPARE(VoiceTuningSettings::Snapshot::fresh(reopened).centroidLowMild, expected);
        // The same value has to arrive by way of the shared snapshot, not only in one built on the
        // spot.
        VoiceTuningSettings::refresh(reopened);
        QCOMPARE(VoiceTuningSettings::current().centroidLowMild, expected);
        // No row stores this key, so it shows its built-in value whatever was set for the other
        // one.
        QCOMPARE(VoiceTuningSettings::current().adaptiveLearningThreshold, 0.92);
    }

    void theModelChoiceMatchesRawValuesExactly_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<VoiceTuningSettings::SpeakerEmbeddingBackend>("expected");
        using Backend = VoiceTuningSettings::SpeakerEmbeddingBackend;
        QTest::newRow("nothing") << QVariant() << Backend::ecapa;
        QTest::newRow("ensemble") << QVariant(u"ensemble"_s) << Backend::ensemble;
        QTest::newRow("wespeaker") << QVariant(u"wespeaker"_s) << Backend::wespeaker;
        // The comparison is case-sensitive, and an unknown name gives the default instead of an
        // error.
        QTest::newRow("capitals") << QVariant(u"WESPEAKER"_s) << Backend::ecapa;
        // A stored number is not taken as a position in the enumeration; it falls back like any
        // unknown text.
        QTest::newRow("a number") << QVariant(2) << Backend::ecapa;
    }
    void theModelChoiceMatchesRawValuesExactly()
    {
        QFETCH(QVariant, stored);
        QFETCH(VoiceTuningSettings::SpeakerEmbeddingBackend, expected);
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(u"nolvar.conf"_s));
        if (stored.isValid())
            settings.setValue(u"nolvar.tuning.speakerEmbeddingBackend"_s, stored);
        QCOMPARE(VoiceTuningSettings::speakerEmbeddingBackend(settings), expected);
    }

    void measuredValuesShowAfterARefreshUnlessTheUserSetOne()
    {
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(u"nolvar.conf"_s));
        // Refreshing from an empty store clears what an earlier case left in force and must give
        // exactly the built-in values.
        VoiceTuningSettings::refresh(settings);
        QCOMPARE(VoiceTuningSettings::current(), VoiceTuningSettings::Snapshot{});
        // The user's own 0 is stored first and hides the measured -7 further down until it is
        // removed.
        settings.setValue(u"nolvar.tuning.hnrLow"_s, 0);
        AutoDetectedTuning measured;
        measured.hnrLow = -7;
        measured.voicingRatioMin = 0.2;
        VoiceTuningSettings::writeAutoDetected(settings, measured);
        // Still the built-in 0.15: the measured 0.2 is in the store by now but not in force.
        QCOMPARE(VoiceTuningSettings::current().voicingRatioMin, 0.15);
        VoiceTuningSettings::refresh(settings);
        QCOMPARE(VoiceTuningSettings::current().voicingRatioMin, 0.2);
        QCOMPARE(VoiceTuningSettings::current().hnrLow, 0.0);
        // Removing the own value uncovers the measured one, which shows that it was stored even
        // while it was hidden.
        settings.remove(u"nolvar.tuning.hnrLow"_s);
        VoiceTuningSettings::refresh(settings);
        QCOMPARE(VoiceTuningSettings::current().hnrLow, -7.0);
    }

    void readersNeverSeeHalfASnapshot()
    {
        // Two stores whose every value differs: a reader must see one or the other whole.
        QTemporaryDir dir;
        SettingsStore low(dir.filePath(u"low.conf"_s));
        SettingsStore high(dir.filePath(u"high.conf"_s));
        // A field whose key is missing from this list would read the same from both stores, so a
        // tear in it could not be noticed. A new tuning value needs its key here.
        for (const char *key : {"hnrLow", "flatnessHigh", "centroidLowHard", "centroidLowMild", "centroidHighMild",
                                "centroidHighHard", "f0IqrSoft", "f0IqrHard", "f0IqrSustainedMin", "voicingRatioMin",
                                "mfccBonusThreshold", "mfccBonusAmount", "highConfSkipMFCC", "highConfSkipPitch",
                                "adaptiveLearningThreshold"}) {
            low.setValue(u"nolvar.tuning."_s + QLatin1StringView(key), 1);
            high.setValue(u"nolvar.tuning."_s + QLatin1StringView(key), 2);
        }
        // Both expected snapshots are built before the thread starts, so the reader compares
        // against values that no longer change.
        const auto lowSnapshot = VoiceTuningSettings::Snapshot::fresh(low);
        const auto highSnapshot = VoiceTuningSettings::Snapshot::fresh(high);
        // In force before the reader starts: what an earlier case left must not count as torn.
        VoiceTuningSettings::refresh(low);
        std::atomic<bool> done{false};
        std::atomic<int> torn{0};
        std::thread reader([&] {
            while (!done) {
                const auto seen = VoiceTuningSettings::current();
                // A mixture, say hnrLow from one store and flatnessHigh from the other, equals
                // neither snapshot and is counted.
                if (!(seen == lowSnapshot) && !(seen == highSnapshot))
                    ++torn;
            }
        });
        // Step 0 installs the high values over the low ones, and each further step swaps them, so
        // every refresh really changes what the reader can see.
        for (int i = 0; i < 200; ++i)
            VoiceTuningSettings::refresh(i % 2 ? low : high);
        // Set before the join, since the reader loops until it sees this flag. The count is read
        // only once the thread has ended.
        done = true;
        reader.join();
        QCOMPARE(torn.load(), 0);
    }
};

QTEST_GUILESS_MAIN(VoiceTuningSettingsTest)
#include "tst_voice_tuning_settings.moc"
