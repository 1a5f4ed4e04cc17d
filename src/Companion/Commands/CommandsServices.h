// The service the commands page reaches, set by the host before its engine loads (tests set
// their own); may be unset in a test that does not need it.
#pragma once

#include "DesignSystem/ServiceSlot.h"

class VoiceCommandStore;

namespace CommandsServices
{
[[nodiscard]] inline VoiceCommandStore *store() { return ServiceSlot<VoiceCommandStore>::instance(); }
}
