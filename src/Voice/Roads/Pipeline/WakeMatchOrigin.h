// Which wake-phrase recogniser matched a hands-free session.
#pragma once

enum class WakeMatchOrigin { speechRecognizer, languageModel, acousticBrandModel };
