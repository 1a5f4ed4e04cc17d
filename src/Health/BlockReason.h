// Why dictation cannot work in a listening mode until the user or the system removes the cause.
#pragma once

#include <QString>

enum class BlockReason {
    MicPermissionRequired,
    MicDenied,
    MicrophoneUnavailable,
    AccessibilityPermissionRequired,
    AccessibilityDenied,
    SpeechRecognitionPermissionRequired,
    SpeechRecognitionDenied,
    InputMonitoringPermissionRequired,
    InputMonitoringDenied,
    VoiceprintMissing,
    Offline,
    BackendDown,
    PersistentStoreFailed,
    AudioRouteSuspended,
    ListeningStopped,
};

// Short text for the island and the heads-up display, in the interface language.
[[nodiscard]] QString shortLabel(BlockReason reason);
