/*
 * Turns pages into their raw texts and back; the way back tries every page from the list against
 * the same switch, so a new page needs an entry in both, or its text finds no page.
 */
#include "AppState/AppRoute.h"

using namespace Qt::StringLiterals;

QList<AppRoute> AppRoutes::all()
{
    return {AppRoute::home,     AppRoute::insights, AppRoute::dictionary, AppRoute::snippets,
            AppRoute::commands, AppRoute::apps,     AppRoute::settings};
}

QString AppRoutes::rawValue(AppRoute route)
{
    switch (route) {
    case AppRoute::home:
        return u"home"_s;
    case AppRoute::insights:
        return u"insights"_s;
    case AppRoute::dictionary:
        return u"dictionary"_s;
    case AppRoute::snippets:
        return u"snippets"_s;
    case AppRoute::commands:
        return u"commands"_s;
    case AppRoute::apps:
        return u"apps"_s;
    case AppRoute::settings:
        return u"settings"_s;
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::optional<AppRoute> AppRoutes::fromRaw(const QString &raw)
{
    for (AppRoute route : all()) {
        if (rawValue(route) == raw)
            return route;
    }
    return std::nullopt;
}
