// The stored keys of the user's spoken languages.
#pragma once

#include "Core/Setting.h"

#include <QByteArray>
#include <QString>

namespace ContextSettings
{
// UTF-8 JSON array of language codes, primary first; the wake-word detector and the end-word
// watcher read it directly.
inline const Setting<QByteArray> spokenLanguages{"nolvar.spokenLanguages", {}};
// The code last made primary.
inline const Setting<QString> wakeWordPreferredLanguage{"nolvar.wakeWordPreferredLanguage", {}};
}
