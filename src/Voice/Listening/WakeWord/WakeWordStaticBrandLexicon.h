// The one normal form of wake-phrase text, the test for the product name standing alone, and the
// fold of any script to Latin letters that lets a garbled rendering be compared across scripts.
#pragma once

#include <QString>

#include <optional>

namespace WakeWordStaticBrandLexicon
{
// Case, accents and width forgotten, lower case, every run of white space and
// , . : ; ! ? - — – … " ' “ ” ‘ ’ ( ) [ ] { } made one space, no space at either end:
// "  Hey,   NOLVAR!!" reads "hey nolvar".
[[nodiscard]] QString normalise(const QString &text);
// True when the text, normalised, is one of the complete written forms of the name.
[[nodiscard]] bool isIsolatedFullStaticBrand(const QString &text);
// The normalised Any-Latin transliteration of the text; nothing when it is empty or reads as the
// normalised text already does (the text was Latin).
[[nodiscard]] std::optional<QString> latinFold(const QString &text);
}
