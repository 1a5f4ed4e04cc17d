/*
 * Defines the logging category under the name that Qt's filter rules match.
 */
#include "Platform/Onnx/OnnxLogging.h"

Q_LOGGING_CATEGORY(lcOnnx, "nolvar.onnx")
