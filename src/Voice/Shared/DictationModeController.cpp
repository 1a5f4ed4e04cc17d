#include "Voice/Shared/DictationModeController.h"
