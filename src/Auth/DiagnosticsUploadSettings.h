// The setting of the periodic diagnostics upload.
#pragma once

#include "Core/Setting.h"

namespace DiagnosticsUploadSettings
{
// Absent means allowed.
inline constexpr Setting<bool> uploadEnabled{"nolvar.diagnostics.uploadEnabled", true};
}
