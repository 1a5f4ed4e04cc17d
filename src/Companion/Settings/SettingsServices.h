// The services the settings panes reach besides the window's own (CompanionServices.h and
// CompanionSharedServices.h): the hotkey choice, the input devices, the spoken languages and the
// owner voiceprint, set by the host before its engine loads; each may be unset in a test that does
// not need it, and the pane then shows what it shows without it.
#pragma once

#include "DesignSystem/ServiceSlot.h"

class AudioInputDeviceService;
class HotkeyPreferenceService;
class SpeakerVerifierService;
class SpokenLanguagesService;

namespace SettingsServices
{
[[nodiscard]] inline HotkeyPreferenceService *hotkeys() { return ServiceSlot<HotkeyPreferenceService>::instance(); }
[[nodiscard]] inline AudioInputDeviceService *devices() { return ServiceSlot<AudioInputDeviceService>::instance(); }
[[nodiscard]] inline SpokenLanguagesService *languages() { return ServiceSlot<SpokenLanguagesService>::instance(); }
[[nodiscard]] inline SpeakerVerifierService *verifier() { return ServiceSlot<SpeakerVerifierService>::instance(); }
}
