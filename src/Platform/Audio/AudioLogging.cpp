#include "Platform/Audio/AudioLogging.h"

Q_LOGGING_CATEGORY(lcAudio, "nolvar.audio")
