/*
 * Turns one set of readings into the microphone, pipeline and settings sections of a bug report,
 * plus plain-English findings drawn from them. diagnostics() fills the sections first, putting a
 * marker or a count in place of device identifiers and names, and then hands them to
 * micFindings(), which runs independent threshold checks and returns the sentences in check order.
 * The real device names travel to it as a separate list used for matching alone. The current time
 * and the event count come from the caller, and appInfo() describes the application and machine on
 * its own.
 */
#include "Voice/Diagnostics/BugReportDiagnostics.h"

#include "Core/AppIdentity.h"
#include "Diagnostics/DeviceInfo.h"
#include "Diagnostics/DiagnosticRedaction.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
const QString redacted = QString::fromLatin1(DiagnosticRedaction::redactedMarker);

// The "error: " prefix is a contract with micFindings, which recognises a failed listener by a
// state text starting with "error:"; changing one without the other loses that finding.
QString micStateText(const AmbientListenerState &state)
{
    if (state.kind() == AmbientListenerState::Kind::error)
        return u"error: "_s + state.message();
    return state.label();
}

DebugBugReportMicDiagnostics micDiagnostics(const BugReportReadings &readings, const QDateTime &now)
{
    const MicDiagnosticsSnapshot &snapshot = readings.mic;
    DebugBugReportMicDiagnostics mic;
    mic.state = micStateText(readings.ambientState);
    mic.audioLevel = snapshot.audioLevel;
    mic.approxDbFS = snapshot.dbFS;
    mic.voicedFloorDb = snapshot.voicedFloorDb;
    mic.effectiveVoicedFloorDb = snapshot.effectiveVoicedFloorDb;
    mic.adaptiveNoiseFloorDb = snapshot.adaptiveNoiseFloorDb;
    mic.sampleRate = snapshot.sampleRate;
    mic.inputChannelCount = snapshot.inputChannelCount;
    mic.snapshotIsLive = snapshot.isLive;
    // Without a valid update time the age stays unset, and micFindings then adds no note about an
    // old sample. A sample taken 2500 ms before now gives 2.5.
    if (snapshot.updatedAt && snapshot.updatedAt->isValid())
        mic.snapshotAgeSeconds = double(snapshot.updatedAt->msecsTo(now)) / 1000.0;

    const QList<AudioInputDevice> &devices = readings.inputDevices;
    const std::optional<QString> &chosen = readings.selectedInputUID;
    // The marker is written whether or not a device was chosen; the name below tells the two cases
    // apart.
    mic.selectedDeviceUID = redacted;
    mic.selectedDeviceName = chosen ? redacted : u"System default"_s;
    // No explicit choice means the system default and counts as resolved. A saved choice has to
    // equal the id of a listed device, so an empty device list leaves it unresolved.
    mic.selectedDeviceResolved =
        !chosen || std::any_of(devices.cbegin(), devices.cend(), [&chosen](const auto &d) { return d.id == *chosen; });
    // Stays at its default when no listed device is the system default, so the marker also tells
    // that one was found.
    if (std::any_of(devices.cbegin(), devices.cend(), [](const auto &d) { return d.isSystemDefault; }))
        mic.defaultDeviceName = redacted;
    // Three devices give the single entry "[3 devices, redacted]", which keeps the number without
    // the names.
    mic.availableInputDevices = {u"["_s + QString::number(devices.size()) + u" devices, redacted]"_s};

    mic.speechConfidence = snapshot.speechConfidence;
    mic.speechClassifierLive = snapshot.speechClassifierLive;
    mic.speechGateSource = snapshot.speechGateSource;
    mic.topNonSpeechClass = snapshot.topNonSpeechClass;
    return mic;
}

DebugBugReportPipelineDiagnostics pipelineDiagnostics(const BugReportReadings &readings)
{
    const ContinuousDictationCounters &counters = readings.counters;
    DebugBugReportPipelineDiagnostics pipeline;
    pipeline.masterEnabled = readings.continuousMasterEnabled;
    pipeline.engaged = readings.continuousEngaged;
    pipeline.warming = readings.continuousWarming;
    pipeline.pausedForSelfWindow = readings.continuousPausedForSelfWindow;
    pipeline.voicedEvents = counters.voicedEvents;
    pipeline.captureStarts = counters.captureStarts;
    pipeline.captureFinishes = counters.captureFinishes;
    pipeline.committed = counters.committed;
    pipeline.pendingInBuffer = counters.pendingInBuffer;
    pipeline.droppedTooShort = counters.droppedTooShort;
    pipeline.droppedNotOwner = counters.droppedNotOwner;
    pipeline.droppedTranscribeFail = counters.droppedTranscribeFail;
    pipeline.droppedEmpty = counters.droppedEmpty;
    pipeline.lastDropReason = readings.lastDropReason;
    // With no error recorded, title and detail keep their defaults.
    if (readings.lastError) {
        pipeline.lastErrorTitle = readings.lastError->title;
        pipeline.lastErrorDetail = readings.lastError->detail;
    }
    pipeline.lastVoiceConfidence = readings.lastVoiceConfidence;
    pipeline.lastVoicePassed = readings.lastVoicePassed;
    pipeline.inflightTaskCount = readings.inflightTaskCount;
    return pipeline;
}

// Halves away from zero, as every figure the event log and the report show.
qint64 rounded(double value)
{
    return qint64(std::round(value));
}

// An empty result means there is nothing to report, and add in micFindings discards it. A source
// that matches none of the names below is quoted back, so a newly introduced gate needs its own
// branch here.
QString speechGateFinding(const QString &source, bool classifierLive)
{
    if (source == u"apple_sound_analysis"_s)
        return classifierLive ? QString() : u"Speech gate says the sound classifier, but the classifier is not live."_s;
    if (source == u"local_bluetooth_voice_activity"_s)
        return u"Bluetooth route is using the local raw-mic speech gate; the sound classifier is intentionally "
               u"suspended on this route."_s;
    if (source == u"rms_fallback"_s)
        return u"Speech gate is using dBFS fallback; gain-sensitive behavior is expected."_s;
    if (source == u"off"_s)
        return u"No speech gate is active while hands-free mode is enabled."_s;
    return u"Unknown speech gate source: "_s + source + u'.';
}
}

namespace BugReportDiagnostics
{
DebugBugReportDiagnostics diagnostics(const BugReportReadings &readings, const QDateTime &now, int eventCount)
{
    DebugBugReportDiagnostics result;
    result.mic = micDiagnostics(readings, now);
    result.pipeline = pipelineDiagnostics(readings);
    result.settings.keepRawAudioEnabled = readings.keepRawAudioEnabled;
    result.settings.debugAudioBytes = readings.debugAudioBytes;
    // Any mode other than away is reported as home.
    result.settings.environmentMode = readings.environmentMode == EnvironmentMode::away ? u"away"_s : u"home"_s;
    result.settings.focusedApplicationID = redacted;
    QStringList names;
    for (const AudioInputDevice &device : readings.inputDevices)
        names.append(device.name);
    // Has to come after the mic and pipeline sections are filled, because the checks read those
    // and not the raw readings.
    result.micFindings = micFindings(result.mic, result.pipeline, eventCount, names);
    return result;
}

// The checks do not exclude one another by design of an else chain, so one report can carry
// several findings.
QStringList micFindings(const DebugBugReportMicDiagnostics &mic, const DebugBugReportPipelineDiagnostics &pipeline,
                        int eventCount, const QStringList &inputDeviceNames)
{
    QStringList findings;
    // Skips empty and repeated sentences, which lets a check pass on a helper's result without
    // testing it first.
    const auto add = [&findings](const QString &sentence) {
        if (!sentence.isEmpty() && !findings.contains(sentence))
            findings.append(sentence);
    };
    const bool handsFree = pipeline.masterEnabled;

    if (mic.state.startsWith(u"error:"_s))
        add(u"Ambient listener is in an audio error state."_s);
    // A live snapshot needs no such note, and one aged staleSnapshotSeconds or more gets none.
    if (!mic.snapshotIsLive && mic.snapshotAgeSeconds && *mic.snapshotAgeSeconds < staleSnapshotSeconds)
        add(u"Mic diagnostics are from the last active listener sample, captured "_s
            + QString::number(rounded(*mic.snapshotAgeSeconds)) + u"s before report submission."_s);
    if (mic.sampleRate <= 0 && handsFree)
        add(u"No active input sample rate while hands-free mode is enabled."_s);
    if (!mic.selectedDeviceResolved)
        add(u"Saved microphone selection no longer resolves to an attached input device."_s);
    // Allows 3 dB of slack: with a floor of -40, a level of -44 is reported (-40 > -41) but -43 is
    // not (-40 > -40).
    if (mic.effectiveVoicedFloorDb > mic.approxDbFS + 3)
        add(u"Current mic level is below the voiced threshold; quiet speech may never trigger VAD."_s);
    // A floor of -40 lowered to -42 is reported (-40 > -41); lowered to -41 it stays within the 1
    // dB margin.
    if (mic.voicedFloorDb > mic.effectiveVoicedFloorDb + 1)
        add(u"Adaptive mic floor lowered the voice threshold for a quiet input device."_s);
    if (mic.inputChannelCount >= 2)
        add(u"Multi-channel microphone input detected; Nolvar uses the strongest channel to avoid phase "
            u"cancellation."_s);
    if (handsFree)
        add(speechGateFinding(mic.speechGateSource, mic.speechClassifierLive));
    if (mic.speechGateSource == u"apple_sound_analysis"_s && mic.topNonSpeechClass && mic.speechConfidence < 0.3
        && pipeline.voicedEvents == 0)
        add(u"The sound classifier classifies recent audio as \""_s + *mic.topNonSpeechClass
            + u"\" rather than speech (confidence "_s + QString::asprintf("%.2f", mic.speechConfidence) + u")."_s);
    // Requiring zero voiced events keeps this finding from appearing together with the next one,
    // which needs at least one.
    if (handsFree && mic.audioLevel < 0.04 && pipeline.voicedEvents == 0)
        add(u"Hands-free is enabled but the live mic meter is near silence and no voiced events were observed."_s);
    if (pipeline.voicedEvents > 0 && pipeline.captureFinishes == 0)
        add(u"VAD detects voice, but utterance capture is not finishing."_s);
    if (pipeline.captureFinishes > 0 && pipeline.committed == 0)
        add(u"Audio capture finishes, but nothing has committed downstream yet."_s);
    // The drop count alone is not enough: once the last voice reading passed, the finding
    // disappears though the count remains. A score of 0.624 shows as 62%.
    if (pipeline.droppedNotOwner > 0 && !pipeline.lastVoicePassed)
        add(u"Recent captures reached speaker validation but were rejected as not-owner; last owner score was "_s
            + QString::number(rounded(pipeline.lastVoiceConfidence * 100)) + u"%."_s);
    if (pipeline.droppedTooShort > 0)
        add(u"Recent clips are being dropped as too short; microphone threshold may be too high or speech onset "
            u"is being missed."_s);
    // A count that just reaches the limit is reported as well.
    if (eventCount >= eventReadLimit)
        add(u"Debug log volume is high for the 15-minute window; report was capped to the latest "_s
            + QString::number(eventReadLimit) + u" events."_s);
    // Names are lowered first, so the words compared here must be lower case. One matching device
    // in the list is enough, whether or not it is the selected one.
    const bool bluetoothNamed = std::any_of(inputDeviceNames.cbegin(), inputDeviceNames.cend(), [](const QString &n) {
        const QString lower = n.toLower();
        return lower.contains(u"airpods"_s) || lower.contains(u"bluetooth"_s);
    });
    if (bluetoothNamed)
        add(u"Bluetooth headset input is involved; compare against the built-in microphone if levels look weak."_s);
    return findings;
}

// A single DeviceInfo reading supplies everything except the application identifier.
DebugBugReportAppInfo appInfo()
{
    const DeviceInfo device = DeviceInfo::current();
    DebugBugReportAppInfo info;
    info.applicationID = QString::fromLatin1(AppIdentity::bundleIdentifier);
    info.version = device.appVersion;
    info.build = device.appBuild;
    info.osVersion = device.osVersion;
    info.processorCount = device.processorCount;
    info.physicalMemoryMB = device.physicalMemoryMB;
    return info;
}
}
