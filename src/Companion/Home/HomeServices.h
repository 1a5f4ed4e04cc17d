// The services only the home page reaches, set by the host before its engine loads (the
// application shell sets the container's, tests their doubles); each may be unset in a test that
// does not need it. The ones other pages share are in Companion/Shared/DictationServices.h.
#pragma once

#include "DesignSystem/ServiceSlot.h"

class HotkeyPreferenceService;
class SignedInUser;

namespace HomeServices
{
[[nodiscard]] inline HotkeyPreferenceService *hotkeyPreference()
{
    return ServiceSlot<HotkeyPreferenceService>::instance();
}
[[nodiscard]] inline SignedInUser *user() { return ServiceSlot<SignedInUser>::instance(); }
}
