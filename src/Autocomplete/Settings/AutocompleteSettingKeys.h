// The stored keys of autocomplete: the settings record, and the switch of the network path.
#pragma once

#include "Core/Setting.h"

#include <QByteArray>

namespace AutocompleteSettingKeys
{
// The JSON form of the whole settings record.
inline const Setting<QByteArray> settings{"nolvar.autocomplete.settings", {}};
// Whether suggestion requests may go out at all. The application never writes it: only a
// developer who sets it by hand lets typed text leave the machine.
inline constexpr Setting<bool> delegateStreamingEnabled{"nolvar.autocomplete.delegateStreamingEnabled", false};
}
