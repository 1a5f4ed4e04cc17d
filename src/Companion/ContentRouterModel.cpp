/*
 * Keeps its own copy of the route in m_shown, which lets follow() tell a real move from a repeated
 * signal and name both pages in the trace.
 */
#include "Companion/ContentRouterModel.h"

#include "AppState/AppState.h"
#include "Companion/Shared/CompanionServices.h"
#include "Companion/SidebarModel.h"
#include "DesignSystem/UITrace.h"

using namespace Qt::StringLiterals;

ContentRouterModel::ContentRouterModel(QObject *parent)
    : ContentRouterModel(CompanionServices::appState(), CompanionServices::uiTrace(), parent)
{
}

// The trace is held as a plain pointer and must outlive this object.
ContentRouterModel::ContentRouterModel(AppState *appState, UITrace *trace, QObject *parent)
    : QObject(parent)
    , m_appState(appState)
    , m_trace(trace)
{
    // The page the router opens on is not a change.
    if (m_appState) {
        m_shown = m_appState->route();
        connect(m_appState, &AppState::routeChanged, this, &ContentRouterModel::follow);
    }
}

void ContentRouterModel::follow()
{
    const AppRoute next = m_appState->route();
    if (next == m_shown)
        return;
    // m_shown is replaced before routeChanged goes out, so route() and title() already answer for
    // the new page.
    const AppRoute previous = std::exchange(m_shown, next);
    if (m_trace)
        m_trace->mark(u"Route: "_s + AppRoutes::rawValue(previous) + u" \u2192 "_s + AppRoutes::rawValue(next));
    Q_EMIT routeChanged();
}

QString ContentRouterModel::title() const
{
    return SidebarModel::label(m_shown);
}
