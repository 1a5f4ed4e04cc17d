// The services more than one page reaches to dictate or paste (the home page's try-out and copy
// buttons, the voice lab's try-out): the voice road and the paste, set by the host before its
// engine loads; each may be unset in a test that does not need it.
#pragma once

#include "DesignSystem/ServiceSlot.h"

class PasteService;
class VoicePipeline;

namespace DictationServices
{
[[nodiscard]] inline VoicePipeline *pipeline()
{
    return ServiceSlot<VoicePipeline>::instance();
}
[[nodiscard]] inline PasteService *paste()
{
    return ServiceSlot<PasteService>::instance();
}
}
