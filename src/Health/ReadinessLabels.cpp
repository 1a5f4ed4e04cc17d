#include "Health/BlockReason.h"
#include "Health/WarmingReason.h"

#include <QCoreApplication>

namespace
{
QString readinessText(const char *text)
{
    return QCoreApplication::translate("DictationReadiness", text);
}
}

QString shortLabel(WarmingReason reason)
{
    switch (reason) {
    case WarmingReason::BootInitialization:
        return readinessText("Starting up");
    case WarmingReason::AudioEngineStartup:
        return readinessText("Starting microphone");
    case WarmingReason::WakeWordRecognizerInit:
        return readinessText("Loading wake-word recogniser");
    case WarmingReason::AmbientSoundAnalysisWarmup:
        return readinessText("Warming up voice detection");
    case WarmingReason::SpeakerBootWarmup:
        return readinessText("Calibrating voice gate");
    case WarmingReason::WespeakerDownloading:
        return readinessText("Downloading voice model");
    }
    return {};
}

QString shortLabel(BlockReason reason)
{
    switch (reason) {
    case BlockReason::MicPermissionRequired:
        return readinessText("Allow Microphone");
    case BlockReason::MicDenied:
        return readinessText("Microphone denied");
    case BlockReason::MicrophoneUnavailable:
        return readinessText("Mic unavailable");
    case BlockReason::AccessibilityPermissionRequired:
        return readinessText("Allow Accessibility");
    case BlockReason::AccessibilityDenied:
        return readinessText("Accessibility denied");
    case BlockReason::SpeechRecognitionPermissionRequired:
        return readinessText("Allow Speech Recognition");
    case BlockReason::SpeechRecognitionDenied:
        return readinessText("Speech Recognition denied");
    case BlockReason::InputMonitoringPermissionRequired:
        return readinessText("Allow Input Monitoring");
    case BlockReason::InputMonitoringDenied:
        return readinessText("Input Monitoring denied");
    case BlockReason::VoiceprintMissing:
        return readinessText("Enroll your voice");
    case BlockReason::Offline:
        return readinessText("Offline");
    case BlockReason::BackendDown:
        return readinessText("Backend unavailable");
    case BlockReason::PersistentStoreFailed:
        return readinessText("Storage error");
    case BlockReason::AudioRouteSuspended:
        return readinessText("Headset mic guarded");
    case BlockReason::ListeningStopped:
        return readinessText("Listening stopped");
    }
    return {};
}
