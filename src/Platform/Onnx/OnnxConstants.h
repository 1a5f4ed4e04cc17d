// The float tensors an ONNX model file holds as data (initializers and constant nodes, in the
// main graph and every branch), read straight from its bytes: enough to compute a known network
// without the runtime.
#pragma once

#include "Core/Outcome.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct OnnxConstant {
    std::vector<int64_t> dims;
    std::vector<float> values;
};

// Every float tensor stored in `model`, by the name of the value it defines. Tensors of other
// types are left out; a file that is not a well-formed model, or that keeps its data outside
// itself, is an error.
[[nodiscard]] Outcome<std::map<std::string, OnnxConstant>, QString> readOnnxConstants(QByteArrayView model);
