// The keyboard layouts the user has enabled on this desktop, read for the languages they type.
#pragma once

#include <QStringList>

class KeyboardInputSources
{
public:
    virtual ~KeyboardInputSources() = default;

    // The languages of each enabled layout, layout by layout in the desktop's order, as ISO 639
    // codes (two letters where the language has them); a layout of no known language adds none.
    [[nodiscard]] virtual QStringList enabledSourceLanguages() = 0;

protected:
    KeyboardInputSources() = default;
    KeyboardInputSources(const KeyboardInputSources &) = default;
    KeyboardInputSources &operator=(const KeyboardInputSources &) = default;
};
