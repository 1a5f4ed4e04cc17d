/*
 * Turns the live state of a bug report into nested JSON objects. The top-level toJson() calls one
 * toJson() per section and hands the caller's number writer down to the microphone and pipeline
 * sections, so one writer sees every floating-point value of the report. Optional members are
 * added after the fixed ones, and only when they hold a value.
 */
#include "Networking/DebugBugReportDiagnostics.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace
{
// Tests whether a value is there, not whether it has text: an empty string that is present is
// still written, while an absent one leaves no key at all.
void insertIfPresent(QJsonObject &object, const QString &key, const std::optional<QString> &value)
{
    if (value)
        object.insert(key, *value);
}
}

QJsonObject DebugBugReportMicDiagnostics::toJson(const ReportNumber &number) const
{
    // Each double goes through `number`, so the caller hears of a non-finite one; a double
    // inserted directly would slip past that check. Integers, flags and strings need no such
    // detour.
    QJsonObject object{
        {u"state"_s, state},
        {u"audioLevel"_s, number(audioLevel)},
        {u"approxDbFS"_s, number(approxDbFS)},
        {u"voicedFloorDb"_s, number(voicedFloorDb)},
        {u"effectiveVoicedFloorDb"_s, number(effectiveVoicedFloorDb)},
        {u"adaptiveNoiseFloorDb"_s, number(adaptiveNoiseFloorDb)},
        {u"sampleRate"_s, number(sampleRate)},
        {u"inputChannelCount"_s, inputChannelCount},
        {u"snapshotIsLive"_s, snapshotIsLive},
        {u"selectedDeviceUID"_s, selectedDeviceUID},
        {u"selectedDeviceName"_s, selectedDeviceName},
        {u"selectedDeviceResolved"_s, selectedDeviceResolved},
        {u"availableInputDevices"_s, QJsonArray::fromStringList(availableInputDevices)},
        {u"speechConfidence"_s, number(speechConfidence)},
        {u"speechClassifierLive"_s, speechClassifierLive},
        {u"speechGateSource"_s, speechGateSource},
    };
    // An age of 0 is still written, since the test is on the optional and not on the number. It
    // has its own branch because insertIfPresent() takes only strings.
    if (snapshotAgeSeconds)
        object.insert(u"snapshotAgeSeconds"_s, number(*snapshotAgeSeconds));
    insertIfPresent(object, u"defaultDeviceName"_s, defaultDeviceName);
    insertIfPresent(object, u"topNonSpeechClass"_s, topNonSpeechClass);
    return object;
}

QJsonObject DebugBugReportPipelineDiagnostics::toJson(const ReportNumber &number) const
{
    // Counters are written even at zero, so a reader can tell "none happened" from a missing key.
    // The voice confidence is the one double here and so the one value that needs `number`.
    QJsonObject object{
        {u"masterEnabled"_s, masterEnabled},
        {u"engaged"_s, engaged},
        {u"warming"_s, warming},
        {u"pausedForSelfWindow"_s, pausedForSelfWindow},
        {u"voicedEvents"_s, voicedEvents},
        {u"captureStarts"_s, captureStarts},
        {u"captureFinishes"_s, captureFinishes},
        {u"committed"_s, committed},
        {u"pendingInBuffer"_s, pendingInBuffer},
        {u"droppedTooShort"_s, droppedTooShort},
        {u"droppedNotOwner"_s, droppedNotOwner},
        {u"droppedTranscribeFail"_s, droppedTranscribeFail},
        {u"droppedEmpty"_s, droppedEmpty},
        {u"lastDropReason"_s, lastDropReason},
        {u"lastVoiceConfidence"_s, number(lastVoiceConfidence)},
        {u"lastVoicePassed"_s, lastVoicePassed},
        {u"inflightTaskCount"_s, inflightTaskCount},
    };
    insertIfPresent(object, u"lastErrorTitle"_s, lastErrorTitle);
    insertIfPresent(object, u"lastErrorDetail"_s, lastErrorDetail);
    return object;
}

QJsonObject DebugBugReportSettingsDiagnostics::toJson() const
{
    // No member is floating-point, which is why this section takes no number writer; adding a
    // double means passing one in. The key "focusedBundleID" differs from its member's name, so
    // renaming the member must leave the key alone.
    return QJsonObject{
        {u"keepRawAudioEnabled"_s, keepRawAudioEnabled},
        {u"debugAudioBytes"_s, debugAudioBytes},
        {u"environmentMode"_s, environmentMode},
        {u"focusedBundleID"_s, focusedApplicationID},
    };
}

QJsonObject DebugBugReportDiagnostics::toJson(const ReportNumber &number) const
{
    return QJsonObject{
        {u"mic"_s, mic.toJson(number)},
        {u"pipeline"_s, pipeline.toJson(number)},
        {u"settings"_s, settings.toJson()},
        {u"micFindings"_s, QJsonArray::fromStringList(micFindings)},
    };
}
