#include "Voice/Roads/Context/ContextLogging.h"

Q_LOGGING_CATEGORY(lcVoiceContext, "nolvar.voice.context")
