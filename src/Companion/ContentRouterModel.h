// The middle column's page: the current route, and a mark in the debug log each time the route
// moves from one page to another ("Route: home → settings").
#pragma once

#include "AppState/AppRoute.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AppState;
class UITrace;

class ContentRouterModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString route READ route NOTIFY routeChanged)
    // The page's name in the interface language.
    Q_PROPERTY(QString title READ title NOTIFY routeChanged)

public:
    explicit ContentRouterModel(QObject *parent = nullptr);
    ContentRouterModel(AppState *appState, UITrace *trace, QObject *parent = nullptr);

    [[nodiscard]] QString route() const { return AppRoutes::rawValue(m_shown); }
    [[nodiscard]] QString title() const;

Q_SIGNALS:
    void routeChanged();

private:
    void follow();

    QPointer<AppState> m_appState;
    UITrace *m_trace = nullptr;
    AppRoute m_shown = AppRoute::home;
};
