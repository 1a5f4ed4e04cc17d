/*
 * Checks how the stored silence pause in milliseconds becomes seconds, how a value under the older
 * key is moved, and how the preset labels follow the interface language. The tests share one
 * settings file in a temporary directory, so both pause keys are cleared ahead of each run. Two
 * tests are table-driven, with -1 in a table standing for a key that is not there.
 */
#include "Voice/Shared/SilencePauseSettings.h"

#include "Core/SettingsStore.h"
#include "Localization/LocalizationController.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The silence pause's one conversion, its choices and the move from its older setting name.
class SilencePauseSettingsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Must stay below m_dir: members are initialized in declaration order, and this path is built
    // from that directory.
    SettingsStore m_settings{m_dir.path() + u"/nolvar.conf"_s};

private Q_SLOTS:
    // Qt Test calls this before each data row as well as each plain test, so a value stored by one
    // row cannot leak into an "absent" row.
    void init()
    {
        m_settings.remove(SilencePauseSettings::silenceHysteresisMs.name());
        m_settings.remove(SilencePauseSettings::legacySilenceAutoStopMs.name());
    }

    // Positive values are held between 200 and 8000 ms, so 150 gives 0.2 and 9000 gives 8.0. Zero
    // and negative values are not raised to the floor but count as unset and give the default of
    // 2.0.
    void currentSecondsHoldsTheStoredPauseToItsRange_data()
    {
        QTest::addColumn<qint64>("stored"); // -1: absent
        QTest::addColumn<double>("seconds");
        QTest::newRow("absent") << qint64(-1) << 2.0;
        QTest::newRow("below the floor") << qint64(150) << 0.2;
        QTest::newRow("in range") << qint64(1500) << 1.5;
        QTest::newRow("above the ceiling") << qint64(9000) << 8.0;
        QTest::newRow("negative") << qint64(-5) << 2.0;
        QTest::newRow("zero") << qint64(0) << 2.0;
    }
    void currentSecondsHoldsTheStoredPauseToItsRange()
    {
        QFETCH(qint64, stored);
        QFETCH(double, seconds);
        if (stored != -1)
            m_settings.set(SilencePauseSettings::silenceHysteresisMs, stored);
        QCOMPARE(SilencePauseSettings::currentSeconds(m_settings), seconds);
    }

    void legacyValueMovesOnlyIntoAnEmptySetting_data()
    {
        QTest::addColumn<qint64>("legacy");
        QTest::addColumn<qint64>("current"); // -1: absent
        QTest::addColumn<qint64>("expected"); // -1: stays absent
        QTest::newRow("moved over") << qint64(3000) << qint64(-1) << qint64(3000);
        QTest::newRow("new value kept") << qint64(3000) << qint64(500) << qint64(500);
        QTest::newRow("zero is not moved") << qint64(0) << qint64(-1) << qint64(-1);
    }
    void legacyValueMovesOnlyIntoAnEmptySetting()
    {
        QFETCH(qint64, legacy);
        QFETCH(qint64, current);
        QFETCH(qint64, expected);
        m_settings.set(SilencePauseSettings::legacySilenceAutoStopMs, legacy);
        if (current != -1)
            m_settings.set(SilencePauseSettings::silenceHysteresisMs, current);

        SilencePauseSettings::migrateLegacyKeyIfNeeded(m_settings);
        // The old key goes away in each row, even when its value was zero or lost to a newer one.
        QVERIFY(!m_settings.isSet(SilencePauseSettings::legacySilenceAutoStopMs));
        QCOMPARE(m_settings.isSet(SilencePauseSettings::silenceHysteresisMs), expected != -1);
        // Read only when a value is expected; for an absent key the isSet() check above is the
        // whole test.
        if (expected != -1)
            QCOMPARE(m_settings.get(SilencePauseSettings::silenceHysteresisMs), expected);
        // A second launch finds nothing to move.
        SilencePauseSettings::migrateLegacyKeyIfNeeded(m_settings);
        QCOMPARE(m_settings.isSet(SilencePauseSettings::silenceHysteresisMs), expected != -1);
    }

    void presetsAreLabelledInTheInterfaceLocale()
    {
        // The choices span 200 to 5000 ms, which is narrower than the accepted range: a stored
        // 8000 is valid without being a preset.
        const auto presets = SilencePauseSettings::presets();
        QCOMPARE(presets.size(), 10);
        QCOMPARE(presets.first().ms, 200);
        QCOMPARE(presets.last().ms, 5000);
        QCOMPARE(presets.first().label, u"0.2 S"_s);
        QCOMPARE(presets[3].label, u"1.0 S"_s);

        // Written before the controller is constructed from the same store. init() clears only the
        // two pause keys, so this one stays set afterwards.
        m_settings.setValue(u"nolvar.interfaceLanguage"_s, u"de"_s);
        LocalizationController german(m_settings, {u"de-DE"_s}, m_dir.path());
        // presets() takes no locale, so the labels come from state that the controller changed.
        // The list has to be fetched again, as the one above already holds its finished text.
        QCOMPARE(SilencePauseSettings::presets().first().label, u"0,2 S"_s);
        QCOMPARE(SilencePauseSettings::presets().size(), 10);
    }
};

QTEST_GUILESS_MAIN(SilencePauseSettingsTest)
#include "tst_silence_pause_settings.moc"
