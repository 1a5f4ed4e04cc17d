// The Voice Lab's tuning over real settings: every slider shows the value its reader uses (built
// in while unset, an enrolment's measured value behind the verification limits) without writing,
// a move stores what the reader takes, the resets remove exactly their keys and verification sees
// the change; the microphone source's device line, pins and warnings over the real device model and
// microphone-mode detection on scripted hardware; and the wake-word engines' fire lines.
#include "Companion/Settings/VoiceLab/VoiceLabMicrophoneSourceModel.h"
#include "Companion/Settings/VoiceLab/VoiceLabRecognitionModel.h"
#include "Companion/Settings/VoiceLab/VoiceLabTuning.h"
#include "Companion/Settings/VoiceLab/VoiceLabTuningModel.h"
#include "Core/SettingsStore.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Listening/MicMode/MicModeDetectionService.h"
#include "Voice/Shared/AutoDetectedTuning.h"
#include "Voice/Shared/VoiceTuningSettings.h"
#include "Voice/Listening/WakeWord/WakeWordFuzzyThresholds.h"
#include "support/AudioWorld.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedEchoCanceller.h"
#include "support/ScriptedSleepWakeMonitor.h"
#include "support/ScriptedWakeWordDetector.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using Warning = VoiceLabMicrophoneSourceModel::Warning;

// The metatype lets a data column hold an optional, so that "no warning" can be an expected value
// like the others.
Q_DECLARE_METATYPE(std::optional<Warning>)

namespace
{
// What each row of `rows` prints, by key.
QHash<QString, QString> texts(const QVariantList &rows)
{
    // A later row with the same key replaces an earlier one, so the size of the result is the
    // number of distinct keys.
    QHash<QString, QString> byKey;
    for (const QVariant &row : rows)
        byKey.insert(row.toMap().value(u"key"_s).toString(), row.toMap().value(u"text"_s).toString());
    return byKey;
}

QVariantMap row(const QVariantList &rows, const QString &key)
{
    for (const QVariant &each : rows) {
        if (each.toMap().value(u"key"_s) == key)
            return each.toMap();
    }
    // An unknown key gives an empty map, whose text reads as an empty string, so a misspelt key
    // fails the text comparison instead of passing unnoticed.
    return {};
}

// Joins the five groups, so a test can look a slider up by its key without knowing which group
// shows it.
QVariantList allRows(const VoiceLabTuningModel &model)
{
    return model.alwaysOnRows() + model.timingRows() + model.wakeSensitivityRows() + model.wakePhonemeRows()
           + model.verificationRows();
}
}

class TestVoiceLabTuning : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;

private Q_SLOTS:
    void init()
    {
        // The directory lives as long as the test object while init() runs before every test and
        // every data row, so the file has to go first; a leftover key would break the checks that
        // nothing was written.
        QFile::remove(m_dir.filePath(u"nolvar.conf"_s));
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar.conf"_s));
    }
    // The store is closed before the next init() removes its file, so two stores never have that
    // file open in turn with the old one still alive.
    void cleanup() { m_settings.reset(); }

    void cleanInstallShowsWhatTheReadersUseAndWritesNothing()
    {
        // No echo canceller is passed, which is enough as long as the test does not call
        // checkEchoCancellation().
        VoiceLabTuningModel model(m_settings.get(), nullptr);
        QCOMPARE(texts(model.alwaysOnRows()).values().size(), 5);
        const auto alwaysOn = texts(model.alwaysOnRows());
        QCOMPARE(alwaysOn.value(u"nolvar.vad.appleThreshold"_s), u"0.30"_s);
        QCOMPARE(alwaysOn.value(u"nolvar.vad.btThreshold"_s), u"0.55"_s);
        QCOMPARE(alwaysOn.value(u"nolvar.voicedFloorDb"_s), u"-42 dB"_s);
        QCOMPARE(alwaysOn.value(u"nolvar.voice.recognizerStallTimeoutSec"_s), u"12 s"_s);
        QCOMPARE(alwaysOn.value(u"nolvar.voice.ambientStartHardAbortSec"_s), u"14 s"_s);
        QCOMPARE(model.strictnessText(), u"0.74"_s);
        QCOMPARE(model.strictnessPosition(), 0.74);
        QCOMPARE(model.polishRaw(), u"tidy"_s);
        QVERIFY(model.echoCancellation());

        const auto timing = texts(model.timingRows());
        QCOMPARE(timing.value(u"nolvar.voice.wakeWordPreRollMs"_s), u"1800 ms"_s);
        QCOMPARE(timing.value(u"nolvar.voice.wakeWordGraceMs"_s), u"2000 ms"_s);
        QCOMPARE(timing.value(u"nolvar.voice.rmsRejectFloorDb"_s), u"-50 dBFS"_s);
        QCOMPARE(timing.value(u"nolvar.voice.longUtteranceFastPathSec"_s), u"8 s"_s);
        QCOMPARE(timing.value(u"nolvar.voice.endWordConfidencePct"_s), u"45%"_s);

        // The wake thresholds are the detector's own.
        const WakeWordFuzzyThresholds detector = WakeWordFuzzyThresholds::read(*m_settings);
        const auto wake = texts(model.wakeSensitivityRows() + model.wakePhonemeRows());
        QCOMPARE(wake.value(u"nolvar.wakeWord.jaroWinklerThresholdShort"_s), QString::number(detector.jaroWinklerShort, 'f', 2));
        QCOMPARE(wake.value(u"nolvar.wakeWord.jaroWinklerThreshold"_s), u"0.86"_s);
        QCOMPARE(wake.value(u"nolvar.wakeWord.trigramJaccardThresholdShort"_s), u"0.30"_s);
        QCOMPARE(wake.value(u"nolvar.wakeWord.trigramJaccardThreshold"_s), u"0.55"_s);

        const auto verification = texts(model.verificationRows());
        QCOMPARE(verification.size(), 10);
        QCOMPARE(verification.value(u"nolvar.tuning.hnrLow"_s), u"0.0 dB"_s);
        QCOMPARE(verification.value(u"nolvar.tuning.centroidLowHard"_s), u"100 Hz"_s);
        QCOMPARE(verification.value(u"nolvar.tuning.centroidHighHard"_s), u"7000 Hz"_s);
        QCOMPARE(verification.value(u"nolvar.tuning.f0IqrSustainedMin"_s), u"3.0 Hz"_s);
        QCOMPARE(verification.value(u"nolvar.tuning.adaptiveLearningThreshold"_s), u"0.92"_s);

        // The constructor and all the getters above have run by now, so a default written back by
        // any of them would show up as a key here.
        QCOMPARE(m_settings->keys(), QStringList());
    }

    // A stored value shows as its reader takes it; values written outside the application print
    // without failing, and the thumb stays on the track.
    void storedValuesShowAsTheirReadersTakeThem_data()
    {
        // Text and thumb are separate expectations because they can differ: the text prints the
        // value in use, while the thumb is held within the slider's track.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("thumb");
        // This reader limits its value itself, so 3 is shown as 6 by both the text and the thumb,
        // and 100 in the next row as 30.
        QTest::newRow("stall below its range") << u"nolvar.voice.recognizerStallTimeoutSec"_s << QVariant(3) << u"6 s"_s << 6.0;
        QTest::newRow("stall above its range") << u"nolvar.voice.recognizerStallTimeoutSec"_s << QVariant(100) << u"30 s"_s << 30.0;
        // For this key 0 means unset and brings back the built-in 14 seconds, where a plain lower
        // limit would have shown the lowest allowed value.
        QTest::newRow("start abort unset by 0") << u"nolvar.voice.ambientStartHardAbortSec"_s << QVariant(0) << u"14 s"_s << 14.0;
        // The expected thumb is made from the float 0.3f, which as a double is about 0.30000001;
        // QCOMPARE's tolerance for doubles is finer than that, so a plain 0.3 would fail.
        QTest::newRow("speech threshold 0") << u"nolvar.vad.appleThreshold"_s << QVariant(0) << u"0.30"_s << double(0.3f);
        // The reader accepts 0.95, so the text prints it, but the track ends at 0.9 and the thumb
        // stays there.
        QTest::newRow("speech threshold above the track") << u"nolvar.vad.appleThreshold"_s << QVariant(0.95) << u"0.95"_s << double(0.9f);
        // Values that are not finite are stored as text, which QString's number parsing turns into
        // NaN or infinity; a NaN threshold falls back to the built-in 0.55.
        QTest::newRow("speech threshold not a number") << u"nolvar.vad.btThreshold"_s << QVariant(u"nan"_s) << u"0.55"_s << double(0.55f);
        QTest::newRow("floor positive") << u"nolvar.voicedFloorDb"_s << QVariant(5) << u"-42 dB"_s << -42.0;
        QTest::newRow("floor above the track") << u"nolvar.voicedFloorDb"_s << QVariant(-10) << u"-10 dB"_s << -20.0;
        // Minus infinity has no printable number, so a dash is shown, while the thumb can still go
        // to the low end of the track at -70.
        QTest::newRow("floor minus infinity") << u"nolvar.voicedFloorDb"_s << QVariant(u"-inf"_s) << u"\u2014"_s << -70.0;
        // The text drops the fraction towards zero, giving -42 where rounding would give -43, and
        // the thumb keeps the exact -42.9.
        QTest::newRow("floor fraction truncates") << u"nolvar.voicedFloorDb"_s << QVariant(-42.9) << u"-42 dB"_s << -42.9;
        QTest::newRow("pre-roll negative") << u"nolvar.voice.wakeWordPreRollMs"_s << QVariant(-5) << u"1800 ms"_s << 1800.0;
        QTest::newRow("reject floor below the track") << u"nolvar.voice.rmsRejectFloorDb"_s << QVariant(-80) << u"-80 dBFS"_s << -65.0;
        // The printed whole number is capped at 9.2e18, just below the largest signed 64-bit
        // integer of about 9.22e18, because 1e300 fits no integer type; the thumb stops at -35.
        QTest::newRow("reject floor huge") << u"nolvar.voice.rmsRejectFloorDb"_s << QVariant(u"1e300"_s) << u"9200000000000000000 dBFS"_s << -35.0;
        QTest::newRow("short sensitivity negative") << u"nolvar.wakeWord.jaroWinklerThresholdShort"_s << QVariant(-1) << u"0.75"_s << 0.75;
        QTest::newRow("long sensitivity beyond the track") << u"nolvar.wakeWord.jaroWinklerThreshold"_s << QVariant(1.5) << u"1.50"_s << 0.98;
        // Unlike the speech threshold above, 0 is a real value for a verification limit and does
        // not bring back a default.
        QTest::newRow("verification 0 is a value") << u"nolvar.tuning.hnrLow"_s << QVariant(0) << u"0.0 dB"_s << 0.0;
        QTest::newRow("whole hertz truncates") << u"nolvar.tuning.centroidLowHard"_s << QVariant(87.9) << u"87 Hz"_s << 87.9;
        // No integer cap applies to the verification rows, so the expected text is all the digits
        // of 1e300, built by the same formatting call rather than written out.
        QTest::newRow("whole hertz beyond any integer") << u"nolvar.tuning.centroidHighHard"_s << QVariant(1e300) << QString::number(1e300, 'f', 0) + u" Hz"_s << 9000.0;
        QTest::newRow("whole hertz infinite") << u"nolvar.tuning.f0IqrSoft"_s << QVariant(u"inf"_s) << u"\u2014"_s << 120.0;
        // NaN lies on neither side of the track, so the thumb needs a definite place, here 60,
        // while infinity in the row above goes to 120.
        QTest::newRow("whole hertz not a number") << u"nolvar.tuning.f0IqrHard"_s << QVariant(u"nan"_s) << u"\u2014"_s << 60.0;
    }
    void storedValuesShowAsTheirReadersTakeThem()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, text);
        QFETCH(double, thumb);
        // Written straight to the store and not through setSlider(), so the value arrives
        // unlimited, as it would from an edited settings file.
        m_settings->setValue(key, stored);
        VoiceLabTuningModel model(m_settings.get(), nullptr);
        const QVariantMap shown = row(allRows(model), key);
        QCOMPARE(shown.value(u"text"_s).toString(), text);
        QCOMPARE(shown.value(u"position"_s).toDouble(), thumb);
        // Showing a value must not correct it: a stored 3 that is displayed as 6 s is still 3 in
        // the store afterwards.
        QCOMPARE(m_settings->value(key), stored);
    }

    void strictnessShowsTheStoredThresholdAboveZero_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("thumb");
        QTest::newRow("zero") << QVariant(0) << u"0.74"_s << 0.74;
        QTest::newRow("negative") << QVariant(-0.3) << u"0.74"_s << 0.74;
        // Only values of zero or less, or text that is no number, bring back 0.74; 0.99 is in use
        // and printed as such, with the thumb held at 0.95.
        QTest::newRow("above the track") << QVariant(0.99) << u"0.99"_s << 0.95;
        QTest::newRow("text") << QVariant(u"strict"_s) << u"0.74"_s << 0.74;
        // Infinity is above zero, so it does not fall back to 0.74 either: the text is a dash and
        // the thumb stands at the top of the track.
        QTest::newRow("infinite") << QVariant(u"inf"_s) << u"\u2014"_s << 0.95;
    }
    void strictnessShowsTheStoredThresholdAboveZero()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, text);
        QFETCH(double, thumb);
        m_settings->setValue(u"nolvar.speakerThreshold"_s, stored);
        VoiceLabTuningModel model(m_settings.get(), nullptr);
        QCOMPARE(model.strictnessText(), text);
        QCOMPARE(model.strictnessPosition(), thumb);
    }

    // Moves store what the readers take; the timing keys hold whole numbers; nothing that is not
    // a number, and no key of no slider, is written.
    void movesStoreWhatTheReadersTake()
    {
        VoiceLabTuningModel model(m_settings.get(), nullptr);
        QSignalSpy changed(&model, &VoiceLabTuningModel::changed);
        model.setSlider(u"nolvar.voice.wakeWordPreRollMs"_s, 500.0);
        // Compared as text, so a value stored with a fraction or an exponent would fail even
        // though it equals 500 as a number.
        QCOMPARE(m_settings->value(u"nolvar.voice.wakeWordPreRollMs"_s).toString(), u"500"_s);
        model.setSlider(u"nolvar.voice.rmsRejectFloorDb"_s, -35.7);
        // The fraction is cut towards zero: -35.7 is stored as -35, where rounding would store
        // -36.
        QCOMPARE(m_settings->integer(u"nolvar.voice.rmsRejectFloorDb"_s), -35);
        model.setSlider(u"nolvar.voice.wakeWordGraceMs"_s, 1e300);
        // The move is limited to the slider's top value, 5000, before it becomes a whole number;
        // converting 1e300 directly to an integer is undefined in C++.
        QCOMPARE(m_settings->integer(u"nolvar.voice.wakeWordGraceMs"_s), 5000);
        model.setSlider(u"nolvar.vad.appleThreshold"_s, 0.42);
        QCOMPARE(m_settings->real(u"nolvar.vad.appleThreshold"_s), 0.42);
        QCOMPARE(texts(model.alwaysOnRows()).value(u"nolvar.vad.appleThreshold"_s), u"0.42"_s);
        model.setStrictness(0.81);
        QCOMPARE(m_settings->real(u"nolvar.speakerThreshold"_s), 0.81);
        model.setPolishRaw(u"rewrite"_s);
        QCOMPARE(m_settings->string(u"nolvar.defaultPolishIntensity"_s), u"rewrite"_s);
        model.setEchoCancellation(false);
        QVERIFY(!model.echoCancellation());
        // Seven setters were called above, and each has to announce its change; more than one
        // signal for a single move is allowed.
        QVERIFY(changed.size() >= 7);

        // The three slider keys tried next are not stored yet, so any write to them would add a
        // key and change this list.
        const QStringList before = m_settings->keys();
        model.setSlider(u"nolvar.voice.longUtteranceFastPathSec"_s, std::numeric_limits<double>::quiet_NaN());
        model.setSlider(u"nolvar.tuning.hnrLow"_s, std::numeric_limits<double>::infinity());
        // The number is valid, but the key is a verification limit that no slider shows, so the
        // move has to be dropped because of its key.
        model.setSlider(u"nolvar.tuning.centroidLowMild"_s, 150);
        model.setStrictness(std::numeric_limits<double>::quiet_NaN());
        model.setPolishRaw(u"polished"_s);
        QCOMPARE(m_settings->keys(), before);
        // Strictness and polish already have stored values, so an overwrite would leave the list
        // of keys as it was; these two are therefore checked by value.
        QCOMPARE(m_settings->real(u"nolvar.speakerThreshold"_s), 0.81);
        QCOMPARE(model.polishRaw(), u"rewrite"_s);

        // A stored polish that names no intensity is shown as it is, so no segment is lit.
        m_settings->setValue(u"nolvar.defaultPolishIntensity"_s, u"turbo"_s);
        QCOMPARE(model.polishRaw(), u"turbo"_s);
    }

    // The enrolment's measured limits are what verification uses, so they are what the sliders
    // show; a slider's own value then overrides them until the reset brings them back.
    void enrolmentValuesShowUntilOverriddenAndResetBringsThemBack()
    {
        // The measured limits differ from the built-in ones, 4.5 against 0.0 dB for hnrLow and
        // 6500 against 7000 Hz for centroidHighHard, so the text shows which source was used.
        AutoDetectedTuning measured;
        measured.hnrLow = 4.5;
        measured.flatnessHigh = 0.61;
        measured.centroidLowHard = 120;
        measured.centroidLowMild = 190;
        measured.centroidHighMild = 5200;
        measured.centroidHighHard = 6500;
        measured.f0IqrSoft = 70;
        measured.f0IqrHard = 110;
        measured.f0IqrSustainedMin = 2.5;
        measured.voicingRatioMin = 0.2;
        VoiceTuningSettings::writeAutoDetected(*m_settings, measured);
        const QStringList afterEnrolment = m_settings->keys();

        VoiceLabTuningModel model(m_settings.get(), nullptr);
        auto shown = texts(model.verificationRows());
        QCOMPARE(shown.value(u"nolvar.tuning.hnrLow"_s), u"4.5 dB"_s);
        QCOMPARE(shown.value(u"nolvar.tuning.flatnessHigh"_s), u"0.61"_s);
        QCOMPARE(shown.value(u"nolvar.tuning.centroidHighHard"_s), u"6500 Hz"_s);
        QCOMPARE(shown.value(u"nolvar.tuning.f0IqrSustainedMin"_s), u"2.5 Hz"_s);
        // No measured value was set for this limit, so the built-in 0.92 shows through even after
        // an enrolment.
        QCOMPARE(shown.value(u"nolvar.tuning.mfccBonusThreshold"_s), u"0.92"_s);
        QCOMPARE(m_settings->keys(), afterEnrolment);

        // 0 is the user's value, not "unset": verification uses 0 dB.
        model.setSlider(u"nolvar.tuning.hnrLow"_s, 0.0);
        model.setSlider(u"nolvar.tuning.mfccBonusThreshold"_s, 0.85);
        // current() takes no store, so it returns state shared by the whole process that init()
        // does not clear; it has to be refreshed from this test's store before it is compared.
        VoiceTuningSettings::refresh(*m_settings);
        QCOMPARE(VoiceTuningSettings::current().hnrLow, 0.0);
        QCOMPARE(texts(model.verificationRows()).value(u"nolvar.tuning.hnrLow"_s), u"0.0 dB"_s);
        // Every key the reset is responsible for gets a value, including those no slider moved
        // above, so a key that the reset forgets is still there to be found.
        for (const QString &key : VoiceLabTuning::verificationKeys())
            m_settings->setValue(key, 1.0);
        // These two tuning keys have no slider and are not in verificationKeys(), so a reset that
        // removed everything under the common prefix would wrongly take them along.
        m_settings->setValue(u"nolvar.tuning.centroidLowMild"_s, 170.0);
        m_settings->setValue(u"nolvar.tuning.highConfSkipPitch"_s, 0.6);

        model.resetVerification();
        for (const QString &key : VoiceLabTuning::verificationKeys())
            QVERIFY2(!m_settings->contains(key), qPrintable(key));
        QVERIFY(m_settings->contains(u"nolvar.tuning.centroidLowMild"_s));
        QVERIFY(m_settings->contains(u"nolvar.tuning.highConfSkipPitch"_s));
        // The measured values are stored under their own keys ending in ".auto", and they must
        // survive the reset, or hnrLow would fall back to 0.0 instead of 4.5.
        QVERIFY(m_settings->contains(u"nolvar.tuning.hnrLow.auto"_s));
        // Verification sees the reset at once, without waiting for any other reader.
        const VoiceTuningSettings::Snapshot inForce = VoiceTuningSettings::current();
        // After the reset a limit is the measured one where there is one, as with 4.5 and 120, and
        // otherwise the built-in one, as with 0.92.
        QCOMPARE(inForce.hnrLow, 4.5);
        QCOMPARE(inForce.centroidLowHard, 120.0);
        QCOMPARE(inForce.mfccBonusThreshold, 0.92);
        QCOMPARE(inForce.adaptiveLearningThreshold, 0.92);
        // The override of 170 set by hand wins over the measured 190, since the reset left its key
        // alone.
        QCOMPARE(inForce.centroidLowMild, 170.0);
        // texts() returns a copy, so the rows have to be read again to see the reset.
        shown = texts(model.verificationRows());
        QCOMPARE(shown.value(u"nolvar.tuning.hnrLow"_s), u"4.5 dB"_s);
        QCOMPARE(shown.value(u"nolvar.tuning.mfccBonusThreshold"_s), u"0.92"_s);
    }

    void wakeResetRemovesTheFourThresholds()
    {
        VoiceLabTuningModel model(m_settings.get(), nullptr);
        for (const QVariant &each : model.wakeSensitivityRows() + model.wakePhonemeRows())
            model.setSlider(each.toMap().value(u"key"_s).toString(), 0.65);
        // This timing key belongs to the wake word too, but not to the four thresholds, and has to
        // keep its 3000 through the reset.
        model.setSlider(u"nolvar.voice.wakeWordGraceMs"_s, 3000);
        // Read back through the detector's own reader, which shows that the model writes the very
        // key the detector looks at.
        QCOMPARE(WakeWordFuzzyThresholds::read(*m_settings).jaroWinkler, 0.65);
        // Guards the loop below, which would pass without checking anything if the list were
        // empty.
        QCOMPARE(VoiceLabTuning::wakeThresholdKeys().size(), 4);

        model.resetWakeThresholds();
        for (const QString &key : VoiceLabTuning::wakeThresholdKeys())
            QVERIFY(!m_settings->contains(key));
        QCOMPARE(m_settings->integer(u"nolvar.voice.wakeWordGraceMs"_s), 3000);
        QCOMPARE(WakeWordFuzzyThresholds::read(*m_settings).jaroWinkler, 0.86);
        QCOMPARE(texts(model.wakeSensitivityRows()).value(u"nolvar.wakeWord.jaroWinklerThreshold"_s), u"0.86"_s);
    }

    // The echo row knows whether the sound server can cancel echo here, and the check holds no
    // source afterwards.
    void echoCheckReportsWhyTheServerCannotCancelEcho()
    {
        ScriptedEchoCanceller canceller;
        canceller.refusal = u"module-echo-cancel failed to load: no output to cancel"_s;
        VoiceLabTuningModel refused(m_settings.get(), &canceller);
        QSignalSpy answered(&refused, &VoiceLabTuningModel::echoAvailabilityChanged);
        refused.checkEchoCancellation();
        // QSignalSpy::wait() only counts a signal that arrives while it waits, so the answer has
        // to come from the event loop and not from within checkEchoCancellation() itself.
        QVERIFY(answered.wait(10000));
        QCOMPARE(refused.echoUnavailableReason(), canceller.refusal);

        // The refusal text stays set, so the empty reason below shows that a source on offer
        // decides the answer; a second model starts without the first one's reason.
        canceller.source = EchoCanceller::Source{u"nolvar_echo_cancel_1"_s, true};
        VoiceLabTuningModel available(m_settings.get(), &canceller);
        QSignalSpy answeredAgain(&available, &VoiceLabTuningModel::echoAvailabilityChanged);
        available.checkEchoCancellation();
        QVERIFY(answeredAgain.wait(10000));
        QCOMPARE(available.echoUnavailableReason(), QString());
        // The check has to obtain a source to learn that one is possible, and must have given it
        // back by the time it answers.
        QCOMPARE(canceller.held(), 0);
        QCOMPARE(m_settings->keys(), QStringList());
    }

    void warningsFollowTheirOrderOfImportance_data()
    {
        QTest::addColumn<SystemMicMode>("mode");
        QTest::addColumn<bool>("suppressed");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<std::optional<Warning>>("expected");
        // QTest accepts only a value of the column's exact type, so "no warning" is an empty
        // optional of that type and cannot be written as std::nullopt.
        const std::optional<Warning> none;
        // All three causes hold at once here: isolation, suspected suppression, and a selected
        // device that is not connected. The next rows take them away one by one.
        QTest::newRow("isolation over everything") << SystemMicMode::voiceIsolation << true << true << false
                                                   << std::optional(Warning::voiceIsolation);
        QTest::newRow("suppression over a missing pin") << SystemMicMode::standard << true << true << false
                                                        << std::optional(Warning::suppression);
        QTest::newRow("missing pin") << SystemMicMode::unknown << false << true << false
                                     << std::optional(Warning::pinUnavailable);
        // Nothing is selected, so the device that is not connected is nobody's pin and there is
        // nothing to warn about.
        QTest::newRow("no selection, no pin warning") << SystemMicMode::standard << false << false << false << none;
        QTest::newRow("connected pin") << SystemMicMode::standard << false << true << true << none;
        QTest::newRow("unsupported mode warns of nothing") << SystemMicMode::unsupported << false << false << true << none;
    }
    void warningsFollowTheirOrderOfImportance()
    {
        QFETCH(SystemMicMode, mode);
        QFETCH(bool, suppressed);
        QFETCH(bool, selected);
        QFETCH(bool, connected);
        QFETCH(std::optional<Warning>, expected);
        MicModeSnapshot snapshot;
        snapshot.systemMode = mode;
        snapshot.suppressionSuspected = suppressed;
        // activeWarning() works from its arguments alone, so the order can be tested without
        // devices or detection.
        QCOMPARE(VoiceLabMicrophoneSourceModel::activeWarning(snapshot, selected, connected), expected);
    }

    // Over the real device model and microphone-mode detection: the chosen device's name, a pin
    // whose device went away, the desktop's voice processing taking precedence, and Unpin clearing
    // every pin.
    void microphoneSourceFollowsDevicesPinsAndMode()
    {
        AudioWorld world;
        AudioInputDeviceService devices(world.queries, world.settings, world.clock, world.log, world.faults);
        ScriptedAmbientListener ambient;
        ScriptedWakeWordDetector wakeWord;
        ScriptedSleepWakeMonitor sleepWake;
        MicModeDetectionService micMode(world.hardware, ambient, wakeWord, sleepWake, world.clock, world.log, world.faults);
        micMode.start();
        VoiceLabMicrophoneSourceModel source(&devices, &micMode);
        QCOMPARE(source.deviceName(), u"System default"_s);
        QVERIFY(!source.canUnpin());
        QCOMPARE(source.warningName(), QString());
        QCOMPARE(source.deviceIcon(), u"mic.fill"_s);

        QSignalSpy changed(&source, &VoiceLabMicrophoneSourceModel::changed);
        // The device is pinned for every mode, which also gives unpin() a key to clear for each of
        // them at the end.
        for (const DeviceMode mode : DeviceModes::all())
            devices.setPin(world.uid(world.usbMic), mode);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(source.deviceName(), u"Yeti USB Microphone"_s);
        QVERIFY(source.canUnpin());
        QCOMPARE(source.warningName(), QString());

        world.hardware.removeDevice(world.usbMic);
        // The model is told to read again explicitly, so the next checks do not depend on when
        // news of the removed device arrives.
        source.refresh();
        QCOMPARE(source.deviceName(), u"System default"_s);
        // The pin is still stored although its device is gone, which is why the name falls back to
        // the default and the warning appears together.
        QCOMPARE(source.warningName(), u"pinUnavailable"_s);
        QCOMPARE(source.warningText(), u"Pinned device unavailable \u2014 using system default."_s);

        // The pinned device is still missing, so the warning awaited below also shows that voice
        // processing outranks an unavailable pin.
        world.hardware.updateDevice(world.builtInMic, [](ScriptedAudioHardware::Device &device) {
            device.processing = InputProcessing::echoCancellation;
        });
        QTRY_COMPARE_WITH_TIMEOUT(
            [&] {
                // The lambda runs again at each retry and moves the manual clock on by one poll
                // interval; real waiting alone would never make the next poll due.
                world.clock.advance(MicModeDetectionService::normalPollMs);
                return source.warningName();
            }(),
            u"voiceIsolation"_s, 10000);

        source.unpin();
        // Each mode has its own key, so clearing only the mode in use would leave the others
        // pinned.
        for (const DeviceMode mode : DeviceModes::all())
            QVERIFY2(!world.settings.contains(AudioDeviceQueries::pinKey(mode)), qPrintable(DeviceModes::rawValue(mode)));
        QVERIFY(!devices.selectedUID());
        QVERIFY(!source.canUnpin());
    }

    void engineLinesCountFiresAndDateTheLatest_data()
    {
        QTest::addColumn<int>("acoustic");
        QTest::addColumn<int>("phrase");
        QTest::addColumn<QString>("lastPath");
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("before any fire") << 0 << 0 << QString() << qint64(0) << QStringList();
        // The phrase spotter is listed with 0 fires once the acoustic one has fired; the other way
        // round, as in the last two rows, the acoustic line is left out.
        QTest::newRow("one acoustic fire")
            << 1 << 0 << u"acoustic"_s << qint64(5)
            << QStringList{u"Acoustic spotter|1 fires \u00b7 5s ago|*"_s, u"Phrase spotter|0 fires|"_s};
        // Ages are cut to whole units, so 75 seconds read as 1m, and only the line of the latest
        // fire carries an age and the star.
        QTest::newRow("phrase spotter last, a minute ago")
            << 2 << 3 << u"sfspeech"_s << qint64(75)
            << QStringList{u"Acoustic spotter|2 fires|"_s, u"Phrase spotter|3 fires \u00b7 1m ago|*"_s};
        // The lane's own label names no line: counted, but dated nowhere.
        QTest::newRow("second-generation label")
            << 1 << 0 << u"acoustic_v2"_s << qint64(5)
            << QStringList{u"Acoustic spotter|1 fires|"_s, u"Phrase spotter|0 fires|"_s};
        // A fire dated 30 seconds in the future, as after the clock was set back, reads as 0s ago
        // and not as a negative age.
        QTest::newRow("clock moved back")
            << 0 << 1 << u"sfspeech"_s << qint64(-30) << QStringList{u"Phrase spotter|1 fires \u00b7 0s ago|*"_s};
        QTest::newRow("a day") << 0 << 1 << u"sfspeech"_s << qint64(86400)
                               << QStringList{u"Phrase spotter|1 fires \u00b7 1d ago|*"_s};
    }
    void engineLinesCountFiresAndDateTheLatest()
    {
        QFETCH(int, acoustic);
        QFETCH(int, phrase);
        QFETCH(QString, lastPath);
        QFETCH(qint64, secondsAgo);
        QFETCH(QStringList, lines);
        // A fixed time is passed in as now, so the ages are exact and do not depend on how long
        // the test takes.
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
        // Without a last path there is no fire to date, so the time is left as an invalid
        // QDateTime.
        VoiceLabRecognitionModel::Fires fires{acoustic, phrase, lastPath,
                                              lastPath.isEmpty() ? QDateTime() : now.addSecs(-secondsAgo)};
        QStringList shown;
        // Each line becomes a single string, label, detail and a star for the most recent, so one
        // comparison covers the content, the number and the order of the lines.
        for (const auto &line : VoiceLabRecognitionModel::lines(fires, now))
            shown << line.label + u'|' + line.detail + u'|' + (line.mostRecent ? u"*"_s : QString());
        QCOMPARE(shown, lines);
    }
};

// The include of the .moc file has to follow the class, because Q_OBJECT is used in a .cpp file;
// without it the class's meta-object code would be missing when linking.
QTEST_MAIN(TestVoiceLabTuning)
#include "tst_voice_lab_tuning.moc"
