// The services the home page reaches, set by the host before its engine loads (the application
// shell sets the container's, tests their doubles); each may be unset in a test that does not
// need it.
#pragma once

#include "DesignSystem/ServiceSlot.h"

class HotkeyPreferenceService;
class PasteService;
class SignedInUser;
class VoicePipeline;

namespace HomeServices
{
[[nodiscard]] inline VoicePipeline *pipeline() { return ServiceSlot<VoicePipeline>::instance(); }
[[nodiscard]] inline HotkeyPreferenceService *hotkeyPreference()
{
    return ServiceSlot<HotkeyPreferenceService>::instance();
}
[[nodiscard]] inline PasteService *paste() { return ServiceSlot<PasteService>::instance(); }
[[nodiscard]] inline SignedInUser *user() { return ServiceSlot<SignedInUser>::instance(); }
}
