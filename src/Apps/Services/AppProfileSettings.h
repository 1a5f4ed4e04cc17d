// The stored choice of capabilities per application.
#pragma once

#include "Core/Setting.h"

#include <QByteArray>

namespace AppProfileSettings
{
// JSON object: application identifier to the raw values of its switched-on capabilities.
inline const Setting<QByteArray> enabledMap{"nolvar.appProfiles.enabledMap", {}};
}
