#include "Platform/Onnx/OnnxEnvironment.h"

#include <onnxruntime_cxx_api.h>

Ort::Env &OnnxEnvironment::shared()
{
    static Ort::Env env(ORT_LOGGING_LEVEL_WARNING, "nolvar");
    return env;
}
