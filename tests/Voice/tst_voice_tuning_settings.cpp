/*
 * Checks how one tuning value is resolved when it is stored by the user, by measurement, by both
 * or not at all. Each data row fills a throwaway settings file, then resolves the value from the
 * store that wrote it, from a second store opened on the same file, and from the shared snapshot
 * that refresh() loads.
 */
#include "Core/SettingsStore.h"
#include "Voice/VoiceTuningSettings.h"

#include <QTemporaryDir>
#include <QTest>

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
        // A stored zero is a choice, not an absence: a truth test on the value would give 150
        // here.
        QTest::newRow("an own 0 is 0") << QVariant(0) << QVariant(150.0) << 0.0;
        QTest::newRow("text is passed over") << QVariant(u"loud"_s) << QVariant(150.0) << 150.0;
    }
    void readingOrder()
    {
        QFETCH(QVariant, own);
        QFETCH(QVariant, measured);
        QFETCH(double, expected);
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(u"nolvar.conf"_s));
        // An invalid QVariant leaves its key unwritten, which differs from storing an empty value.
        if (own.isValid())
            settings.setValue(u"nolvar.tuning.centroidLowMild"_s, own);
        if (measured.isValid())
            settings.setValue(u"nolvar.tuning.centroidLowMild.auto"_s, measured);
        settings.sync();
        // Read back from the file, where numbers are stored as text.
        SettingsStore reopened(dir.filePath(u"nolvar.conf"_s));

        QCOMPARE(VoiceTuningSettings::Snapshot::fresh(settings).centroidLowMild, expected);
        QCOMPARE(VoiceTuningSettings::Snapshot::fresh(reopened).centroidLowMild, expected);
        // current() takes no store, so refresh() has to load this row's file first.
        VoiceTuningSettings::refresh(reopened);
        QCOMPARE(VoiceTuningSettings::current().centroidLowMild, expected);
        QCOMPARE(VoiceTuningSettings::current().adaptiveLearningThreshold, 0.92);
    }
};

QTEST_GUILESS_MAIN(VoiceTuningSettingsTest)
#include "tst_voice_tuning_settings.moc"
