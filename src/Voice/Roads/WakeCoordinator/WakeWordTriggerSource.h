// Which wake lane a detection came from, as the coordinator's gates and events name it.
#pragma once

#include "Voice/Listening/WakeWord/WakeWordDetection.h"

#include <QString>

enum class WakeWordTriggerSource { speechRecognizer, languageModel, acousticKeyword };

// The lane's short name in the coordinator's events: "SF", "AI" or "KWS".
[[nodiscard]] QString label(WakeWordTriggerSource source);
[[nodiscard]] WakeWordTriggerSource triggerSourceOf(WakeWordDetection::Origin origin);
