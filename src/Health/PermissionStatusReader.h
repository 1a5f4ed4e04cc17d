// The live permission reads that dictation readiness needs, without publishing anything.
#pragma once

#include "Health/MicrophonePermissionState.h"
#include "Platform/Permissions/Permission.h"

class PermissionStatusReader
{
public:
    virtual ~PermissionStatusReader() = default;

    // The microphone read from the system now; the others as the last refresh saw them.
    [[nodiscard]] virtual PermissionStatus runtimeStatus(Permission permission) const = 0;
    [[nodiscard]] virtual MicrophonePermissionState microphoneState() const = 0;

protected:
    PermissionStatusReader() = default;
    PermissionStatusReader(const PermissionStatusReader &) = default;
    PermissionStatusReader &operator=(const PermissionStatusReader &) = default;
};
