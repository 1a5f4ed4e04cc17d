#include "Voice/DictationModeController.h"
