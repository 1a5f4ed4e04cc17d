/*
 * Supplies the sidebar with its page rows, the current route and the update row, and passes clicks
 * on to the application state and the updater. The static functions map a route or a status to a
 * label, glyph or tone, and the members of the same name feed them the live status. No state is
 * copied here: a click sets the route on AppState, and the sidebar learns of it through
 * routeChanged like any other change. Either source may be null, and the sidebar then shows the
 * home route or an idle updater.
 */
#include "Companion/SidebarModel.h"

#include "AppState/AppState.h"
#include "Companion/Shared/CompanionServices.h"

using namespace Qt::StringLiterals;
using Status = CompanionUpdates::Status;

SidebarModel::SidebarModel(QObject *parent)
    : SidebarModel(CompanionServices::appState(), CompanionServices::updates(), parent)
{
}

SidebarModel::SidebarModel(AppState *appState, CompanionUpdates *updates, QObject *parent)
    : QObject(parent)
    , m_appState(appState)
    , m_updates(updates)
{
    if (m_appState)
        connect(m_appState, &AppState::routeChanged, this, &SidebarModel::routeChanged);
    // gateChanged is left out because no property here reads the gate's verdict or its builds.
    if (m_updates)
        connect(m_updates, &CompanionUpdates::statusChanged, this, &SidebarModel::updateChanged);
}

QList<AppRoute> SidebarModel::primaryRoutes()
{
    // The order here is the order of the rows. Settings is kept apart in bottomRoutes().
    return {AppRoute::home, AppRoute::insights, AppRoute::dictionary, AppRoute::snippets, AppRoute::commands,
            AppRoute::apps};
}

QString SidebarModel::label(AppRoute route)
{
    // A new route needs a case both here and in glyph(); without one its row gets an empty string.
    switch (route) {
    case AppRoute::home:
        return tr("Home");
    case AppRoute::insights:
        return tr("Insights");
    case AppRoute::dictionary:
        return tr("Dictionary");
    case AppRoute::snippets:
        return tr("Snippets");
    case AppRoute::commands:
        return tr("Commands");
    case AppRoute::apps:
        return tr("Apps");
    case AppRoute::settings:
        return tr("Settings");
    }
    return {};
}

// The results are icon names, not texts for the user, so they are not translated.
QString SidebarModel::glyph(AppRoute route)
{
    switch (route) {
    case AppRoute::home:
        return u"house"_s;
    case AppRoute::insights:
        return u"chart.bar"_s;
    case AppRoute::dictionary:
        return u"book"_s;
    case AppRoute::snippets:
        return u"text.cursor"_s;
    case AppRoute::commands:
        return u"terminal.fill"_s;
    case AppRoute::apps:
        return u"square.grid.2x2"_s;
    case AppRoute::settings:
        return u"gearshape"_s;
    }
    return {};
}

QString SidebarModel::updateGlyph(Status status)
{
    // An available and a downloaded update share the arrow, and only updateLabel() tells them
    // apart. Idle and up to date both fall through to the check mark.
    switch (status) {
    case Status::updateAvailable:
    case Status::downloaded:
        return u"arrow.down.circle.fill"_s;
    case Status::notConfigured:
        return u"tray.and.arrow.down"_s;
    case Status::failed:
        return u"exclamationmark.triangle.fill"_s;
    case Status::checking:
        return u"arrow.triangle.2.circlepath"_s;
    case Status::disabledForDevBuild:
        return u"hammer"_s;
    case Status::idle:
    case Status::upToDate:
        break;
    }
    return u"checkmark"_s;
}

// The version is used only for updateAvailable and downloaded: "2.1" gives "Update 2.1" or
// "Install 2.1". For notConfigured and failed the updater's text is a reason rather than a
// version, so the label leaves it out.
QString SidebarModel::updateLabel(Status status, const QString &version)
{
    switch (status) {
    case Status::updateAvailable:
        return tr("Update %1").arg(version);
    case Status::downloaded:
        return tr("Install %1").arg(version);
    case Status::notConfigured:
        return tr("Package updates");
    case Status::failed:
        return tr("Update failed");
    case Status::idle:
        return tr("Check updates");
    case Status::checking:
        return tr("Checking updates");
    case Status::upToDate:
        return tr("Up to date");
    case Status::disabledForDevBuild:
        return tr("Updates off (dev)");
    }
    return {};
}

QString SidebarModel::updateTone(Status status)
{
    // Statuses that ask for no attention, including the two that cannot check, fall through to the
    // dim tone.
    switch (status) {
    case Status::updateAvailable:
    case Status::downloaded:
        return u"success"_s;
    case Status::failed:
        return u"pink"_s;
    case Status::checking:
        return u"blue"_s;
    case Status::notConfigured:
    case Status::idle:
    case Status::upToDate:
    case Status::disabledForDevBuild:
        break;
    }
    return u"textDim"_s;
}

// Names the exceptions, so a status added later can be checked unless it is listed here. A click
// during checking, or with an update already downloaded, still reaches checkNow().
bool SidebarModel::updateCheckable(Status status)
{
    return status != Status::notConfigured && status != Status::disabledForDevBuild;
}

QVariantList SidebarModel::rows(const QList<AppRoute> &routes)
{
    // The raw route in each map is the string a view passes back to select(), and it can be
    // compared with the route property to mark the current page.
    QVariantList result;
    for (const AppRoute route : routes)
        result.append(QVariantMap{{u"route"_s, AppRoutes::rawValue(route)}, {u"label"_s, label(route)},
                                  {u"glyph"_s, glyph(route)}});
    return result;
}

QVariantList SidebarModel::primaryRows() const
{
    return rows(primaryRoutes());
}

QVariantList SidebarModel::bottomRows() const
{
    return rows(bottomRoutes());
}

QString SidebarModel::route() const
{
    return AppRoutes::rawValue(m_appState ? m_appState->route() : AppRoute::home);
}

QString SidebarModel::updateGlyph() const
{
    return updateGlyph(m_updates ? m_updates->status() : Status::idle);
}

QString SidebarModel::updateLabel() const
{
    // Status and text are read together from the updater; without one the idle label needs no
    // version.
    return m_updates ? updateLabel(m_updates->status(), m_updates->statusText()) : updateLabel(Status::idle, {});
}

QString SidebarModel::updateTone() const
{
    return updateTone(m_updates ? m_updates->status() : Status::idle);
}

QString SidebarModel::updateDetail() const
{
    return m_updates ? m_updates->detailLabel() : QString();
}

bool SidebarModel::updateCheckable() const
{
    return updateCheckable(m_updates ? m_updates->status() : Status::idle);
}

void SidebarModel::select(const QString &route)
{
    // A string that names no route gives no value, and the current page stays as it is.
    const auto chosen = AppRoutes::fromRaw(route);
    if (chosen && m_appState)
        m_appState->setRoute(*chosen);
}

void SidebarModel::checkForUpdates()
{
    // The test is repeated here so that a click on a row that only informs starts no check,
    // however the view handles it.
    if (m_updates && updateCheckable())
        m_updates->checkNow();
}
