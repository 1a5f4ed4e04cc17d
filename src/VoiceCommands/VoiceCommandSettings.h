// The settings of voice commands: the user's own commands and the web-search address.
#pragma once

#include "Core/Setting.h"

#include <QByteArray>
#include <QString>

namespace VoiceCommandSettings
{
// UTF-8 JSON: an array with one object per user command, newest first.
inline const Setting<QByteArray> userMacros{"nolvar.voiceCommands.userMacros.v1", {}};
// A stored list that could not be read is kept under this prefix, followed by a digest of it.
inline constexpr char unreadableUserMacrosPrefix[] = "nolvar.voiceCommands.userMacros.v1.unreadable.";
// "{query}" stands for the encoded query; empty means the built-in search page.
inline const Setting<QString> webSearchURLTemplate{"nolvar.voiceCommands.webSearchURLTemplate", {}};
}
