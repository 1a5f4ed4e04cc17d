// The settings of the sign-in callback relay.
#pragma once

#include "Core/Setting.h"

#include <QString>

namespace RelaySettings
{
// A second copy of the durable record of the last relayed callback this copy acknowledged, for
// when the secret store refused it.
inline const Setting<QString> completedRelayCopy{"web_auth_duplicate_callback_completed_v1", {}};
}
