// The seven faces the interface ships, in registration order: the PostScript name each file is
// named after, and the family, weight and slant Qt finds it under once registered.
#pragma once

#include <QFont>

#include <array>
#include <string_view>

struct FontFace {
    std::string_view name;
    std::string_view family;
    QFont::Weight weight;
    bool italic;
};

namespace FontFaces
{
inline constexpr std::string_view sansFamily = "Geist";
inline constexpr std::string_view monoFamily = "Geist Mono";

inline constexpr std::array<FontFace, 7> all{{
    {"Geist-Regular", sansFamily, QFont::Normal, false},
    {"Geist-Medium", sansFamily, QFont::Medium, false},
    {"Geist-SemiBold", sansFamily, QFont::DemiBold, false},
    {"Geist-Bold", sansFamily, QFont::Bold, false},
    {"GeistMono-Regular", monoFamily, QFont::Normal, false},
    {"GeistMono-Medium", monoFamily, QFont::Medium, false},
    {"InstrumentSerif-Italic", "Instrument Serif", QFont::Normal, true},
}};

// The face of that PostScript name; the first face for an unknown name.
[[nodiscard]] constexpr const FontFace &named(std::string_view name)
{
    for (const FontFace &face : all) {
        if (face.name == name)
            return face;
    }
    return all.front();
}
}
