// Keyboard layouts the test enables: the languages they type, as the desktop would list them.
#pragma once

#include "Platform/Keys/KeyboardInputSources.h"

class ScriptedKeyboardInputSources final : public KeyboardInputSources
{
public:
    QStringList languages;

    [[nodiscard]] QStringList enabledSourceLanguages() override { return languages; }
};
