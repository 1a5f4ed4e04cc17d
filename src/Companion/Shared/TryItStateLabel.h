// The state word of a test-dictation button, by the app-wide dictation phase: READY, LISTENING,
// POLISHING, DONE or FAILED, in the interface language.
#pragma once

#include "AppState/DictationPhase.h"

#include <QString>

namespace TryItStateLabel
{
[[nodiscard]] QString of(DictationPhase::Kind phase);
}
