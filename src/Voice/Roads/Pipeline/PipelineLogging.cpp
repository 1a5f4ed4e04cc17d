/*
 * Defines the logging category that the header declares, once for the program.
 */
#include "Voice/Roads/Pipeline/PipelineLogging.h"

Q_LOGGING_CATEGORY(lcPipeline, "nolvar.voice.pipeline")
