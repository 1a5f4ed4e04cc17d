// The voice-activity model file, read at launch from the download cache, where a cut-off download
// or another file in its place can leave anything: the reader either refuses it with a reason or
// hands over tensors whose values fill their shapes exactly, and the network built from it either
// is refused or is whole.
#include "FuzzSupport.h"

#include "Platform/Onnx/OnnxConstants.h"
#include "Platform/Onnx/SileroNetwork.h"

#include <QByteArrayView>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The fuzzer's own buffer, exactly as long as the input: a read one byte past it is caught.
    const QByteArrayView model(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto read = readOnnxConstants(model);
    if (!read) {
        FUZZ_CHECK(!read.error().isEmpty());
    } else {
        for (const auto &[name, constant] : read.value()) {
            FUZZ_CHECK(!name.empty());
            uint64_t count = 1;
            for (int64_t dim : constant.dims) {
                FUZZ_CHECK(dim >= 0);
                count *= uint64_t(dim);
            }
            FUZZ_CHECK(count == constant.values.size());
        }
    }
    const auto network = SileroNetwork::fromModel(model);
    FUZZ_CHECK(network || !network.error().isEmpty());
    return 0;
}
