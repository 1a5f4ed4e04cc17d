/*
 * Defines the logging category lcOnnxModels under the name that logging filter rules match.
 */
#include "Platform/Models/ModelsLogging.h"

Q_LOGGING_CATEGORY(lcOnnxModels, "nolvar.onnx")
