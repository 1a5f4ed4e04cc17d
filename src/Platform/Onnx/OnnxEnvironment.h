// The one ONNX Runtime of the process: its library, loaded when the first model is made rather
// than with the program, and the environment every model shares.
#pragma once

#include "Core/Outcome.h"

#include <QString>

struct OrtApi;

namespace Ort
{
struct Env;
}

namespace OnnxEnvironment
{
// The soname the program's library folder holds the runtime under.
inline constexpr const char *libraryName = "libonnxruntime.so.1";

// Loads the runtime on the first call and makes its API ready, then creates the environment;
// throws Ort::Exception, with the reason, when the library is missing or unusable. Every Ort
// object of the process is made after this call.
[[nodiscard]] Ort::Env &shared();

// Opens `library` and asks it for the API these headers speak; the reason when it cannot. A
// soname is looked for where the program's own libraries are (the folder beside it when
// installed or built as the application, the download cache for the other programs), then where
// the system's are. Leaves the API of the process as it is.
[[nodiscard]] Outcome<const OrtApi *, QString> openApi(const char *library);
}
