#include "Health/BlockReason.h"
#include "Health/WarmingReason.h"

#include <QCoreApplication>

namespace
{
QString tr(const char *text)
{
    return QCoreApplication::translate("DictationReadiness", text);
}
}

QString shortLabel(WarmingReason reason)
{
    switch (reason) {
    case WarmingReason::BootInitialization:
        return tr("Starting up");
    case WarmingReason::AudioEngineStartup:
        return tr("Starting microphone");
    case WarmingReason::WakeWordRecognizerInit:
        return tr("Loading wake-word recogniser");
    case WarmingReason::AmbientSoundAnalysisWarmup:
        return tr("Warming up voice detection");
    case WarmingReason::SpeakerBootWarmup:
        return tr("Calibrating voice gate");
    case WarmingReason::WespeakerDownloading:
        return tr("Downloading voice model");
    }
    return {};
}

QString shortLabel(BlockReason reason)
{
    switch (reason) {
    case BlockReason::MicPermissionRequired:
        return tr("Allow Microphone");
    case BlockReason::MicDenied:
        return tr("Microphone denied");
    case BlockReason::MicrophoneUnavailable:
        return tr("Mic unavailable");
    case BlockReason::AccessibilityPermissionRequired:
        return tr("Allow Accessibility");
    case BlockReason::AccessibilityDenied:
        return tr("Accessibility denied");
    case BlockReason::SpeechRecognitionPermissionRequired:
        return tr("Allow Speech Recognition");
    case BlockReason::SpeechRecognitionDenied:
        return tr("Speech Recognition denied");
    case BlockReason::InputMonitoringPermissionRequired:
        return tr("Allow Input Monitoring");
    case BlockReason::InputMonitoringDenied:
        return tr("Input Monitoring denied");
    case BlockReason::VoiceprintMissing:
        return tr("Enroll your voice");
    case BlockReason::Offline:
        return tr("Offline");
    case BlockReason::BackendDown:
        return tr("Backend unavailable");
    case BlockReason::PersistentStoreFailed:
        return tr("Storage error");
    case BlockReason::AudioRouteSuspended:
        return tr("Headset mic guarded");
    case BlockReason::ListeningStopped:
        return tr("Listening stopped");
    }
    return {};
}
