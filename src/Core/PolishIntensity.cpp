/*
 * Maps each intensity to its stored name, its request value and its interface texts. The stored
 * names are spelled only in rawValue; reading one back and building the request value both go
 * through it, so the directions cannot drift apart. A new intensity needs an entry in all() and in
 * each switch.
 */
#include "Core/PolishIntensity.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace
{
// The context string is part of the key under which translations are looked up, so it has to match
// the catalogs.
QString tr(const char *text)
{
    return QCoreApplication::translate("PolishIntensities", text);
}
}

QList<PolishIntensity> PolishIntensities::all()
{
    return {PolishIntensity::Fast, PolishIntensity::Clean, PolishIntensity::Tidy, PolishIntensity::Rewrite};
}

QString PolishIntensities::rawValue(PolishIntensity intensity)
{
    switch (intensity) {
    case PolishIntensity::Fast:
        return u"fast"_s;
    case PolishIntensity::Clean:
        return u"clean"_s;
    case PolishIntensity::Tidy:
        return u"tidy"_s;
    case PolishIntensity::Rewrite:
        return u"rewrite"_s;
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return {};
}

std::optional<PolishIntensity> PolishIntensities::fromRawValue(const QString &raw)
{
    // Searches all(), so an intensity left out there could be stored but not read back. The
    // comparison is exact: "Fast" with a capital finds nothing.
    for (const PolishIntensity intensity : all()) {
        if (rawValue(intensity) == raw)
            return intensity;
    }
    return std::nullopt;
}

std::optional<QString> PolishIntensities::wireValue(std::optional<PolishIntensity> intensity)
{
    // Fast and no intensity look the same in the request; Tidy goes out as "tidy".
    if (!intensity || *intensity == PolishIntensity::Fast)
        return std::nullopt;
    return rawValue(*intensity);
}

bool PolishIntensities::requiresBackend(PolishIntensity intensity)
{
    return intensity != PolishIntensity::Fast;
}

QString PolishIntensities::label(PolishIntensity intensity)
{
    // The English texts are lookup keys too: a reworded one shows untranslated until the catalogs
    // follow.
    switch (intensity) {
    case PolishIntensity::Fast:
        return tr("Fast");
    case PolishIntensity::Clean:
        return tr("Clean");
    case PolishIntensity::Tidy:
        return tr("Tidy");
    case PolishIntensity::Rewrite:
        return tr("Rewrite");
    }
    return {};
}

QString PolishIntensities::blurb(PolishIntensity intensity)
{
    switch (intensity) {
    case PolishIntensity::Fast:
        return tr("No AI for normal dictation. If a saved snippet matches, Nolvar uses Tidy to fill it from your speech.");
    case PolishIntensity::Clean:
        return tr("Punctuation, filler removal, self-corrections. Words stay as you said them.");
    case PolishIntensity::Tidy:
        return tr("Light grammar fixes. Voice preserved. About 95% your original words.");
    case PolishIntensity::Rewrite:
        return tr("Full polish with tone applied. Restructures for the target format (e.g. email).");
    }
    return {};
}
