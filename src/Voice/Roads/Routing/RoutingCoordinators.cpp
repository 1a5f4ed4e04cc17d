#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"
#include "Voice/Roads/Routing/WakeWordCoordinator.h"
