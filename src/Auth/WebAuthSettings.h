// The settings of the browser sign-in.
#pragma once

#include "Core/Setting.h"

#include <QString>

namespace WebAuthSettings
{
// A second copy of the completed-callback record, for when the secret store refused it.
inline const Setting<QString> completedCallbackCopy{"web_auth_completed_callback_v1", {}};
}
