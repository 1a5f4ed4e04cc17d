// Which body fills the companion window, and the backdrop's accent for each page.
#pragma once

#include "AppState/AppRoute.h"
#include "Platform/Permissions/Permission.h"

#include <QString>

enum class CompanionBody { onboarding, permissionGate, signedIn };

struct CompanionBodyInputs {
    bool hasUsableBackendSession = false;
    bool onboardingCompleted = false;
    // The permission watcher's first refresh has run.
    bool permissionsRefreshed = false;
    // A live read of the microphone.
    PermissionStatus microphone = PermissionStatus::Unknown;
};

namespace CompanionBodies
{
// The onboarding without a usable session or before it was finished; then the gate once the
// first refresh found the microphone anything but granted; else the signed-in layout.
[[nodiscard]] CompanionBody choose(const CompanionBodyInputs &inputs);
// "onboarding", "gate", "layout".
[[nodiscard]] QString name(CompanionBody body);
// NolvarBackground's accent (Mix 0, Blue 1, Violet 2) for the page of `route`.
[[nodiscard]] int backgroundAccent(AppRoute route);
}
