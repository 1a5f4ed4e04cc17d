// What the sign-in screen needs to know of how the last session ended: whether the user signed
// out on purpose, and whether this computer ever had a signed-in user. Written by the account pane
// and the sign-in step, read by the sign-in step to say the truth about why it is shown.
#pragma once

#include "Core/Setting.h"

namespace AccountSettings
{
inline constexpr Setting<bool> signedOutByUser{"nolvar.account.signedOutByUser", false};
inline constexpr Setting<bool> hasSignedIn{"nolvar.account.hasSignedIn", false};
}
