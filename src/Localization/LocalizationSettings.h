// The settings of the interface language.
#pragma once

#include "Core/Setting.h"

#include <QStringList>

namespace LocalizationSettings
{
// The chosen interface language ("en", "de", "zh" …); unset follows the system's languages.
inline const Setting<QString> interfaceLanguage{"nolvar.interfaceLanguage", QString()};
// An override of the interface languages in our own settings, under the key the stored settings
// of earlier versions use; choosing a language removes it.
inline const Setting<QStringList> languagesOverride{"AppleLanguages", QStringList()};
}
