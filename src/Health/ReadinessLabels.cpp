/*
 * Maps warming and block reasons to short labels in the interface language. Both overloads look
 * the text up at call time, so a label follows the translator installed at that moment, and a
 * caller that stores one must ask again after a language change.
 */
#include "Health/BlockReason.h"
#include "Health/WarmingReason.h"

#include <QCoreApplication>

namespace
{
// Called through a class, so that the catalogue tools read the same context as the lookup.
struct ReadinessTexts {
    // Supplies a static tr() without a QObject base. The struct's name is the translation context,
    // so renaming it detaches the existing catalogue entries.
    Q_DECLARE_TR_FUNCTIONS(ReadinessTexts)
};
}

QString shortLabel(WarmingReason reason)
{
    // There is no default branch, so compilers that check enum switches can point out a newly
    // added reason. The literals stay inside tr() because the extraction tool reads them from the
    // source.
    switch (reason) {
    case WarmingReason::BootInitialization:
        return ReadinessTexts::tr("Starting up");
    case WarmingReason::AudioEngineStartup:
        return ReadinessTexts::tr("Starting microphone");
    case WarmingReason::WakeWordRecognizerInit:
        return ReadinessTexts::tr("Loading wake-word recogniser");
    case WarmingReason::AmbientSoundAnalysisWarmup:
        return ReadinessTexts::tr("Warming up voice detection");
    case WarmingReason::SpeakerBootWarmup:
        return ReadinessTexts::tr("Calibrating voice gate");
    case WarmingReason::WespeakerDownloading:
        return ReadinessTexts::tr("Downloading voice model");
    }
    // Reached only by a value that matches no case; the label is then a null QString, which
    // callers see as empty.
    return {};
}

QString shortLabel(BlockReason reason)
{
    switch (reason) {
    case BlockReason::MicPermissionRequired:
        return ReadinessTexts::tr("Allow Microphone");
    case BlockReason::MicDenied:
        return ReadinessTexts::tr("Microphone denied");
    case BlockReason::MicrophoneUnavailable:
        return ReadinessTexts::tr("Mic unavailable");
    case BlockReason::AccessibilityPermissionRequired:
        return ReadinessTexts::tr("Allow Accessibility");
    case BlockReason::AccessibilityDenied:
        return ReadinessTexts::tr("Accessibility denied");
    case BlockReason::SpeechRecognitionPermissionRequired:
        return ReadinessTexts::tr("Allow Speech Recognition");
    case BlockReason::SpeechRecognitionDenied:
        return ReadinessTexts::tr("Speech Recognition denied");
    // Both input-monitoring reasons are worded as "Keyboard Access" for the user, so the label
    // differs from the enumerator's name.
    case BlockReason::InputMonitoringPermissionRequired:
        return ReadinessTexts::tr("Allow Keyboard Access");
    case BlockReason::InputMonitoringDenied:
        return ReadinessTexts::tr("Keyboard Access denied");
    case BlockReason::VoiceprintMissing:
        return ReadinessTexts::tr("Enroll your voice");
    case BlockReason::Offline:
        return ReadinessTexts::tr("Offline");
    case BlockReason::BackendDown:
        return ReadinessTexts::tr("Backend unavailable");
    case BlockReason::PersistentStoreFailed:
        return ReadinessTexts::tr("Storage error");
    case BlockReason::AudioRouteSuspended:
        return ReadinessTexts::tr("Headset mic guarded");
    case BlockReason::ListeningStopped:
        return ReadinessTexts::tr("Listening stopped");
    }
    return {};
}
