// The interface's signals are generated beside this file.
#include "Voice/Shared/AmbientListenerService.h"
