// The settings the owner's voiceprint keeps: the templates, their older formats (only ever
// removed), the last enrolment and the owner-voice threshold.
#pragma once

#include "Core/Setting.h"

#include <QByteArray>
#include <QDateTime>
#include <QVariant>

#include <array>

namespace SpeakerVerifierSettings
{
// A JSON array of voice templates; the format's version is the key's suffix.
inline const Setting<QByteArray> voiceTemplates{"nolvar.voiceTemplates.v3", {}};
inline constexpr std::array olderVoiceprintKeys{"nolvar.voiceprint.v1", "nolvar.voiceTemplates.v2"};
inline const Setting<QDateTime> lastEnrollmentAt{"nolvar.speakerVerifier.lastEnrollmentAt", {}};
// Any stored value; readers clamp it.
inline const Setting<QVariant> speakerThreshold{"nolvar.speakerThreshold", {}};
// The embedding statistics kept beside the voiceprint, each a JSON document.
inline const Setting<QByteArray> cohortEmbeddings{"nolvar.voice.cohortEmbeddings.v1", {}};
inline const Setting<QByteArray> channelStats{"nolvar.voice.channelStats.v1", {}};
inline constexpr Setting<bool> cohortCleanupDone{"nolvar.cohort.poisonCleanup.v1.done", false};
inline const Setting<QByteArray> linearAdapter{"nolvar.voice.linearAdapter.v1", {}};
// The microphone and average conditions of the last enrolment, one per machine.
inline const Setting<QByteArray> enrolmentEnvSnapshot{"nolvar.speakerVerifier.enrolmentEnvSnapshot.v1", {}};
// Any stored value; above 1 turns the early exit and the speculative shortcut off.
inline const Setting<QVariant> ecapaEarlyExitRawCosine{"nolvar.tuning.ecapaEarlyExitRawCosine", {}};
// Per-user one-shot migrations: this prefix, the user id, "." and the migration's name + "Done".
inline constexpr char migrationFlagPrefix[] = "nolvar.speakerVerifier.";
}
