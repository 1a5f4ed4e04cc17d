// Permission reads a readiness test sets directly.
#pragma once

#include "Health/PermissionStatusReader.h"

#include <QHash>

// Both microphone reads come from the same field, so the status and the detailed state cannot
// disagree.
class ScriptedPermissions final : public PermissionStatusReader
{
public:
    MicrophonePermissionState microphone = MicrophonePermissionState::Authorized;
    PermissionStatus speech = PermissionStatus::Granted;
    // Accessibility and input monitoring; granted unless listed.
    QHash<Permission, PermissionStatus> others;

    PermissionStatus runtimeStatus(Permission permission) const override
    {
        switch (permission) {
        case Permission::Microphone:
            // A state other than the three named here reads as Unknown.
            return microphone == MicrophonePermissionState::Authorized ? PermissionStatus::Granted
                : microphone == MicrophonePermissionState::Denied      ? PermissionStatus::Denied
                : microphone == MicrophonePermissionState::NotDetermined ? PermissionStatus::NotDetermined
                                                                           : PermissionStatus::Unknown;
        case Permission::SpeechRecognition:
            return speech;
        // Only permissions without a case of their own reach the hash; an entry for Microphone or
        // SpeechRecognition in it has no effect on the result.
        default:
            return others.value(permission, PermissionStatus::Granted);
        }
    }
    MicrophonePermissionState microphoneState() const override { return microphone; }
};
