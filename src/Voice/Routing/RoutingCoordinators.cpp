#include "Voice/Routing/ContinuousDictationCoordinator.h"
#include "Voice/Routing/WakeWordCoordinator.h"
