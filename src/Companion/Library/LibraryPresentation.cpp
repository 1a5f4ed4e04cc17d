/*
 * Maps the library's raw category and source strings to translated names, tints and icon names.
 * The functions are static and keep no state; they compare the raw text exactly, so "Person"
 * doesn't match "person". Names go through tr at each call and so follow the current language.
 */
#include "Companion/Library/LibraryPresentation.h"

#include "DesignSystem/Nolvar.h"
#include "DesignSystem/Theme.h"

using namespace Qt::StringLiterals;

QStringList LibraryPresentation::categoryList()
{
    return {u"person"_s, u"brand"_s, u"place"_s, u"word"_s};
}

QStringList LibraryPresentation::sourceFilterList()
{
    return {u"all"_s, u"manual"_s, u"auto"_s};
}

QString LibraryPresentation::categoryName(const QString &raw)
{
    if (raw == u"person"_s)
        return tr("People");
    if (raw == u"brand"_s)
        return tr("Brands");
    if (raw == u"place"_s)
        return tr("Places");
    if (raw == u"word"_s)
        return tr("Words");
    return {};
}

// Unlike categoryName, this leaves nothing blank: anything but "manual" and "auto" is labelled
// "All".
QString LibraryPresentation::sourceFilterLabel(const QString &raw)
{
    if (raw == u"manual"_s)
        return tr("You taught");
    if (raw == u"auto"_s)
        return tr("Auto-learned");
    return tr("All");
}

QColor LibraryPresentation::categoryColor(const QString &raw)
{
    if (raw == u"person"_s)
        return Nolvar::violet();
    if (raw == u"brand"_s)
        return Nolvar::pink();
    if (raw == u"place"_s)
        return Nolvar::blue();
    if (raw == u"word"_s)
        return Theme::amber();
    return Theme::fg3();
}

QString LibraryPresentation::categoryIcon(const QString &raw)
{
    if (raw == u"person"_s)
        return u"person.fill"_s;
    if (raw == u"brand"_s)
        return u"sparkles"_s;
    if (raw == u"place"_s)
        return u"mappin.and.ellipse"_s;
    if (raw == u"word"_s)
        return u"textformat"_s;
    return {};
}

QColor LibraryPresentation::faded(const QColor &color, double opacity)
{
    QColor result = color;
    // Replaces the colour's own alpha rather than scaling it: a half-transparent colour at 0.5
    // stays at 0.5.
    result.setAlphaF(float(opacity));
    return result;
}
