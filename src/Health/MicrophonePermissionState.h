// The microphone authorisation as the rest of the system sees it.
#pragma once

#include "Platform/Permissions/PermissionProbe.h"

enum class MicrophonePermissionState { Authorized, Denied, NotDetermined, Unknown };

// Restricted reads as denied; a microphone that cannot be reached reads as unknown.
[[nodiscard]] MicrophonePermissionState resolveMicrophonePermission(PermissionProbe::MicrophoneAuthorization status);
