// The one ONNX Runtime environment of the process, shared by every model it loads.
#pragma once

namespace Ort
{
struct Env;
}

namespace OnnxEnvironment
{
// Created on first use; logging and global thread state live in it.
[[nodiscard]] Ort::Env &shared();
}
