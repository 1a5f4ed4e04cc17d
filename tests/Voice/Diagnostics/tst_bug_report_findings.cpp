// The diagnostics a bug report carries and the findings read from them: each finding at the edge
// where it starts to fire, and no device name or id in what is sent.
#include "Core/AppIdentity.h"
#include "Core/BuildConfig.h"
#include "Voice/Diagnostics/BugReportDiagnostics.h"

#include <QJsonDocument>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

// Checks the diagnostics of a bug report by feeding made-up readings to the functions that build
// them. One group of tests starts from a healthy set of inputs, changes a few fields and compares
// the resulting sentences, usually with one row on each side of a threshold. Another builds the
// whole diagnostics from device readings and searches the resulting JSON for names and ids. The
// metatype declared here lets an optional string serve as a test data column.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace
{
// A fixed moment in UTC, so sample ages come out exactly and do not depend on the machine's clock
// or time zone.
const QDateTime kNow(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC);

// The four arguments of the findings function in one value, so a table row can change any of them
// through a single setup function. The default count of 3 is far below the 240 where the volume
// finding starts, and the default device name holds no headset word.
struct Inputs {
    DebugBugReportMicDiagnostics mic;
    DebugBugReportPipelineDiagnostics pipeline;
    int eventCount = 3;
    QStringList deviceNames{u"Built-in Audio Analog Stereo"_s};
};

// A quiet, healthy picture: no finding fires.
Inputs calm()
{
    Inputs in;
    in.mic.state = u"listening"_s;
    in.mic.audioLevel = 0.2;
    // 12 dB above the floor of -42, so the weak level finding stays quiet.
    in.mic.approxDbFS = -30;
    in.mic.voicedFloorDb = -42;
    // Equal to the plain floor. A gap of more than 1 dB between the two would count as a lowered
    // floor.
    in.mic.effectiveVoicedFloorDb = -42;
    in.mic.sampleRate = 48000;
    in.mic.inputChannelCount = 1;
    in.mic.snapshotIsLive = true;
    in.mic.speechGateSource = u"apple_sound_analysis"_s;
    in.mic.speechClassifierLive = true;
    in.mic.speechConfidence = 0.8;
    in.pipeline.masterEnabled = true;
    // The three counts fall from 4 to 4 to 3 and none is zero, since a zero further along the
    // chain is a finding of its own.
    in.pipeline.voicedEvents = 4;
    in.pipeline.captureFinishes = 4;
    in.pipeline.committed = 3;
    in.pipeline.lastVoicePassed = true;
    return in;
}

// Takes the inputs in the order the production function expects, so the tests never spell out that
// argument list.
QStringList findingsOf(const Inputs &in)
{
    return BugReportDiagnostics::micFindings(in.mic, in.pipeline, in.eventCount, in.deviceNames);
}
}

// Holds no state between tests: each builds its own inputs or readings, so they can run alone or
// in any order.
class TestBugReportFindings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The other tests lean on this one. If the healthy inputs raised a finding by themselves, each
    // row that expects silence would fail for a reason unrelated to its own change.
    void aCalmPictureHasNoFindings() { QCOMPARE(findingsOf(calm()), QStringList()); }

    // Rows come in pairs around a limit where there is one. A level of -50 against a floor of -47
    // is exactly 3 dB under and stays silent, while -46.9 makes it 3.1 dB and fires. In the same
    // way a floor lowered by 1 dB is silent and one lowered by 1.1 dB is reported.
    void eachFindingAtItsEdge()
    {
        // The setup function edits a healthy copy in place, so a row lists only what differs from
        // it.
        struct Case {
            const char *name;
            std::function<void(Inputs &)> setup;
            // The sentence expected (begins with), or empty when no finding may fire.
            QString finding;
        };
        // Serves only as a search prefix for the check at the end of the loop. The row itself
        // spells out the whole sentence, where an age of 899.6 s is printed as 900s although it
        // still counts as under the limit. At 900.0 s the finding is gone.
        const QString stale = u"Mic diagnostics are from the last active listener sample"_s;
        // The rows add the score to this text. 0.625 is used because binary floating point holds
        // it exactly: 62.5 percent rounds up to 63, and 0.6249 gives 62.49, which rounds down to
        // 62.
        const QString owner = u"Recent captures reached speaker validation but were rejected as not-owner"_s;
        // Some rows change more than the field they are named after, to keep neighbouring findings
        // out of the way. The near silence rows also zero the voiced, finished and committed
        // counts, because the finding needs a low meter and no voiced events together; 0.039 then
        // fires and 0.04 does not. The non-speech rows likewise clear the voiced events before
        // trying 0.29 and 0.30.
        const QList<Case> cases{
            {"audio error", [](Inputs &in) { in.mic.state = u"error: device vanished"_s; },
             u"Ambient listener is in an audio error state."_s},
            {"stored sample 899.6 s old", [](Inputs &in) { in.mic.snapshotIsLive = false; in.mic.snapshotAgeSeconds = 899.6; },
             u"Mic diagnostics are from the last active listener sample, captured 900s before report submission."_s},
            {"stored sample 900.0 s old", [](Inputs &in) { in.mic.snapshotIsLive = false; in.mic.snapshotAgeSeconds = 900.0; }, {}},
            {"live sample", [](Inputs &in) { in.mic.snapshotAgeSeconds = 10; }, {}},
            {"no sample rate, hands-free on", [](Inputs &in) { in.mic.sampleRate = 0; },
             u"No active input sample rate while hands-free mode is enabled."_s},
            {"no sample rate, hands-free off",
             [](Inputs &in) { in.mic.sampleRate = 0; in.pipeline.masterEnabled = false; }, {}},
            {"selection gone", [](Inputs &in) { in.mic.selectedDeviceResolved = false; },
             u"Saved microphone selection no longer resolves to an attached input device."_s},
            {"level 3 dB under the floor",
             [](Inputs &in) { in.mic.approxDbFS = -50; in.mic.voicedFloorDb = in.mic.effectiveVoicedFloorDb = -47; }, {}},
            {"level more than 3 dB under",
             [](Inputs &in) { in.mic.approxDbFS = -50; in.mic.voicedFloorDb = in.mic.effectiveVoicedFloorDb = -46.9; },
             u"Current mic level is below the voiced threshold; quiet speech may never trigger VAD."_s},
            {"floor lowered by 1 dB", [](Inputs &in) { in.mic.voicedFloorDb = -40; in.mic.effectiveVoicedFloorDb = -41; }, {}},
            {"floor lowered by more", [](Inputs &in) { in.mic.voicedFloorDb = -40; in.mic.effectiveVoicedFloorDb = -41.1; },
             u"Adaptive mic floor lowered the voice threshold for a quiet input device."_s},
            {"two channels", [](Inputs &in) { in.mic.inputChannelCount = 2; },
             u"Multi-channel microphone input detected; Nolvar uses the strongest channel to avoid phase cancellation."_s},
            {"classifier not live", [](Inputs &in) { in.mic.speechClassifierLive = false; },
             u"Speech gate says the sound classifier, but the classifier is not live."_s},
            {"loudness gate", [](Inputs &in) { in.mic.speechGateSource = u"rms_fallback"_s; },
             u"Speech gate is using dBFS fallback; gain-sensitive behavior is expected."_s},
            {"unknown gate", [](Inputs &in) { in.mic.speechGateSource = u"mystery"_s; },
             u"Unknown speech gate source: mystery."_s},
            {"no gate, hands-free off",
             [](Inputs &in) { in.mic.speechGateSource = u"off"_s; in.pipeline.masterEnabled = false; }, {}},
            {"non-speech at 0.29",
             [](Inputs &in) { in.mic.topNonSpeechClass = u"music"_s; in.mic.speechConfidence = 0.29; in.pipeline.voicedEvents = 0; },
             u"The sound classifier classifies recent audio as \"music\" rather than speech (confidence 0.29)."_s},
            {"non-speech at 0.30",
             [](Inputs &in) { in.mic.topNonSpeechClass = u"music"_s; in.mic.speechConfidence = 0.30; in.pipeline.voicedEvents = 0; }, {}},
            {"near silence",
             [](Inputs &in) { in.mic.audioLevel = 0.039; in.pipeline.voicedEvents = 0; in.pipeline.captureFinishes = 0; in.pipeline.committed = 0; },
             u"Hands-free is enabled but the live mic meter is near silence and no voiced events were observed."_s},
            {"level exactly 0.04",
             [](Inputs &in) { in.mic.audioLevel = 0.04; in.pipeline.voicedEvents = 0; in.pipeline.captureFinishes = 0; in.pipeline.committed = 0; }, {}},
            {"capture never finishes", [](Inputs &in) { in.pipeline.captureFinishes = 0; in.pipeline.committed = 0; },
             u"VAD detects voice, but utterance capture is not finishing."_s},
            {"nothing committed", [](Inputs &in) { in.pipeline.committed = 0; },
             u"Audio capture finishes, but nothing has committed downstream yet."_s},
            {"not owner at five eighths",
             [](Inputs &in) { in.pipeline.droppedNotOwner = 1; in.pipeline.lastVoicePassed = false; in.pipeline.lastVoiceConfidence = 0.625; },
             owner + u"; last owner score was 63%."_s},
            {"not owner just below",
             [](Inputs &in) { in.pipeline.droppedNotOwner = 1; in.pipeline.lastVoicePassed = false; in.pipeline.lastVoiceConfidence = 0.6249; },
             owner + u"; last owner score was 62%."_s},
            {"not owner, last one passed", [](Inputs &in) { in.pipeline.droppedNotOwner = 1; }, {}},
            {"too short", [](Inputs &in) { in.pipeline.droppedTooShort = 2; },
             u"Recent clips are being dropped as too short; microphone threshold may be too high or speech onset is being missed."_s},
            {"240 events", [](Inputs &in) { in.eventCount = 240; },
             u"Debug log volume is high for the 15-minute window; report was capped to the latest 240 events."_s},
            {"239 events", [](Inputs &in) { in.eventCount = 239; }, {}},
            {"a Bluetooth headset", [](Inputs &in) { in.deviceNames.append(u"Jabra Evolve BLUETOOTH"_s); },
             u"Bluetooth headset input is involved; compare against the built-in microphone if levels look weak."_s},
            {"AirPods", [](Inputs &in) { in.deviceNames = {u"Ana's AirPods Pro"_s}; },
             u"Bluetooth headset input is involved; compare against the built-in microphone if levels look weak."_s},
        };
        for (const Case &c : cases) {
            // A fresh copy for each row, so no change leaks into the next one.
            Inputs in = calm();
            c.setup(in);
            const QStringList findings = findingsOf(in);
            // An empty expectation is strict: no finding of any kind may appear, not merely the
            // one the row is about.
            if (c.finding.isEmpty()) {
                QVERIFY2(findings.isEmpty(), qPrintable(u"%1: %2"_s.arg(QLatin1StringView(c.name), findings.join(u" | "_s))));
            } else {
                // The list is searched for an entry equal to the whole sentence, so wording and
                // rounded numbers count. Further findings beside it are allowed here.
                QVERIFY2(findings.contains(c.finding),
                         qPrintable(u"%1: %2"_s.arg(QLatin1StringView(c.name), findings.join(u" | "_s))));
            }
            // Neither of these two sentences may appear twice in one report, whatever the row
            // changed.
            QVERIFY2(findings.filter(stale).size() <= 1 && findings.filter(owner).size() <= 1, c.name);
        }
    }

    // Four unrelated causes are set at once, to show that one finding does not suppress another.
    void findingsKeepTheirOrderAndFireTogether()
    {
        Inputs in = calm();
        in.mic.state = u"error: gone"_s;
        in.mic.inputChannelCount = 2;
        in.pipeline.droppedTooShort = 1;
        in.eventCount = 300;
        const QStringList findings = findingsOf(in);
        // The exact count comes first: it rules out extra findings and makes the four index reads
        // below valid.
        QCOMPARE(findings.size(), 4);
        // The order is fixed by the findings function and not by the order of the assignments
        // above: listener state, channels, dropped clips, then log volume.
        QVERIFY(findings.at(0).startsWith(u"Ambient listener"_s));
        QVERIFY(findings.at(1).startsWith(u"Multi-channel"_s));
        QVERIFY(findings.at(2).startsWith(u"Recent clips"_s));
        QVERIFY(findings.at(3).startsWith(u"Debug log volume"_s));
    }

    void devicesAreCountedNeverNamed_data()
    {
        QTest::addColumn<std::optional<QString>>("chosen");
        QTest::addColumn<bool>("resolved");
        QTest::addColumn<QString>("selectedName");
        // No chosen device is the one case where a readable name is sent, because it describes the
        // default and no particular hardware.
        QTest::newRow("system default") << std::optional<QString>() << true << u"System default"_s;
        QTest::newRow("chosen and attached") << std::optional<QString>(u"bluez_input.headset"_s) << true << u"[redacted]"_s;
        // This id is not in the device list below, so the selection fails to resolve, yet the name
        // is still redacted and not left empty.
        QTest::newRow("chosen and gone") << std::optional<QString>(u"usb-gone"_s) << false << u"[redacted]"_s;
    }
    void devicesAreCountedNeverNamed()
    {
        QFETCH(std::optional<QString>, chosen);
        QFETCH(bool, resolved);
        QFETCH(QString, selectedName);

        BugReportReadings readings;
        readings.selectedInputUID = chosen;
        // The second entry is the one the attached row selects. Its name contains the word
        // Bluetooth, which the headset finding needs, so the same entry tests both the finding and
        // the redaction.
        readings.inputDevices = {{u"alsa_input.pci"_s, u"Built-in Audio"_s, true},
                                 {u"bluez_input.headset"_s, u"Jabra Evolve Bluetooth"_s, false},
                                 {u"usb-mic"_s, u"Blue Yeti"_s, false}};
        readings.ambientState = AmbientListenerState::error(u"device vanished"_s);
        // 2500 ms before the report time, which must come back as an age of 2.5 seconds.
        readings.mic.updatedAt = kNow.addMSecs(-2500);
        readings.environmentMode = EnvironmentMode::away;
        const DebugBugReportDiagnostics d = BugReportDiagnostics::diagnostics(readings, kNow, 5);

        QCOMPARE(d.mic.state, u"error: device vanished"_s);
        QCOMPARE(d.mic.snapshotAgeSeconds, std::optional<double>(2.5));
        // Holds for all three rows, including the one where no device was chosen.
        QCOMPARE(d.mic.selectedDeviceUID, u"[redacted]"_s);
        QCOMPARE(d.mic.selectedDeviceName, selectedName);
        QCOMPARE(d.mic.selectedDeviceResolved, resolved);
        QCOMPARE(d.mic.defaultDeviceName, std::optional<QString>(u"[redacted]"_s));
        // A single entry carries the count in place of one entry per device.
        QCOMPARE(d.mic.availableInputDevices, QStringList{u"[3 devices, redacted]"_s});
        QCOMPARE(d.settings.environmentMode, u"away"_s);
        QCOMPARE(d.settings.focusedApplicationID, u"[redacted]"_s);
        // The headset's name is looked at for the finding, and written nowhere.
        QVERIFY(d.micFindings.contains(
            u"Bluetooth headset input is involved; compare against the built-in microphone if levels look weak."_s));
        // Passes each number through as a plain JSON number, with no formatting of its own.
        ReportNumber number = [](double v) { return QJsonValue(v); };
        const QString json = QString::fromUtf8(QJsonDocument(d.toJson(number)).toJson());
        // Searches the serialised text as a whole, so a name would be found in any field, the
        // finding sentences included. A failure prints the value that leaked.
        for (const auto &device : readings.inputDevices) {
            QVERIFY2(!json.contains(device.name), qPrintable(device.name));
            QVERIFY2(!json.contains(device.id), qPrintable(device.id));
        }
    }

    // Default readings stand for a machine with nothing attached and nothing chosen, and must
    // still give complete diagnostics.
    void anEmptyDeviceList()
    {
        BugReportReadings readings;
        const DebugBugReportDiagnostics d = BugReportDiagnostics::diagnostics(readings, kNow, 0);
        QCOMPARE(d.mic.availableInputDevices, QStringList{u"[0 devices, redacted]"_s});
        QCOMPARE(d.mic.defaultDeviceName, std::nullopt);
        // Having made no choice counts as resolved even when no device exists, because no saved
        // selection is missing.
        QVERIFY(d.mic.selectedDeviceResolved);
        // A sample without an update time has no age.
        QCOMPARE(d.mic.snapshotAgeSeconds, std::nullopt);
        QCOMPARE(d.settings.environmentMode, u"home"_s);
    }

    void theApplicationAndItsBuild()
    {
        const DebugBugReportAppInfo info = BugReportDiagnostics::appInfo();
        QCOMPARE(info.applicationID, QString::fromLatin1(AppIdentity::bundleIdentifier));
        QCOMPARE(info.build, QString::number(BuildConfig::buildNumber));
        // The processor count, memory and system version depend on the machine running the test,
        // so they are only checked for being filled in.
        QVERIFY(info.processorCount > 0);
        QVERIFY(info.physicalMemoryMB > 0);
        QVERIFY(!info.osVersion.isEmpty());
    }
};

// Runs on a core application without a window system, so no display is needed.
QTEST_GUILESS_MAIN(TestBugReportFindings)
#include "tst_bug_report_findings.moc"
