// Where the audio clean-up steps put their copies: beside the input, named after it.
#pragma once

#include <QString>

namespace AudioCopyPaths
{
// The input's last extension replaced by `extension` ("1234.wav", "normalized.wav" →
// "1234.normalized.wav"), in the same folder.
[[nodiscard]] QString beside(const QString &inputPath, const QString &extension);
}
