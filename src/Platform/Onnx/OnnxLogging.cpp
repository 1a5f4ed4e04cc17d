#include "Platform/Onnx/OnnxLogging.h"

Q_LOGGING_CATEGORY(lcOnnxModels, "nolvar.onnx")
