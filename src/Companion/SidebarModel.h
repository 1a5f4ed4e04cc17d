// The sidebar's rows: one per main page and the settings row, each with its label and glyph and
// whether it is the current page, and the update row that follows the software updater.
#pragma once

#include "AppState/AppRoute.h"
#include "Companion/Shared/CompanionUpdates.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppState;

class SidebarModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // route, label, glyph of each row, in order; read once per sidebar (a new language builds a new one).
    Q_PROPERTY(QVariantList primaryRows READ primaryRows CONSTANT)
    Q_PROPERTY(QVariantList bottomRows READ bottomRows CONSTANT)
    Q_PROPERTY(QString route READ route NOTIFY routeChanged)
    Q_PROPERTY(QString updateGlyph READ updateGlyph NOTIFY updateChanged)
    Q_PROPERTY(QString updateLabel READ updateLabel NOTIFY updateChanged)
    // "success", "pink", "blue" or "textDim": the design token of the row's colour.
    Q_PROPERTY(QString updateTone READ updateTone NOTIFY updateChanged)
    Q_PROPERTY(QString updateDetail READ updateDetail NOTIFY updateChanged)
    // False where no check can run here (updates come from the package manager, or a dev build):
    // the row then only tells, and offers no check.
    Q_PROPERTY(bool updateCheckable READ updateCheckable NOTIFY updateChanged)

public:
    explicit SidebarModel(QObject *parent = nullptr);
    SidebarModel(AppState *appState, CompanionUpdates *updates, QObject *parent = nullptr);

    [[nodiscard]] static QList<AppRoute> primaryRoutes();
    [[nodiscard]] static QList<AppRoute> bottomRoutes() { return {AppRoute::settings}; }
    [[nodiscard]] static QString label(AppRoute route);
    [[nodiscard]] static QString glyph(AppRoute route);
    [[nodiscard]] static QString updateGlyph(CompanionUpdates::Status status);
    [[nodiscard]] static QString updateLabel(CompanionUpdates::Status status, const QString &version);
    [[nodiscard]] static QString updateTone(CompanionUpdates::Status status);
    [[nodiscard]] static bool updateCheckable(CompanionUpdates::Status status);

    [[nodiscard]] QVariantList primaryRows() const;
    [[nodiscard]] QVariantList bottomRows() const;
    [[nodiscard]] QString route() const;
    [[nodiscard]] QString updateGlyph() const;
    [[nodiscard]] QString updateLabel() const;
    [[nodiscard]] QString updateTone() const;
    [[nodiscard]] QString updateDetail() const;
    [[nodiscard]] bool updateCheckable() const;

    // A page or the settings row was clicked: the route is assigned, even when it is already shown.
    Q_INVOKABLE void select(const QString &route);
    // The update row: a check wherever one can run; the row never installs anything itself.
    Q_INVOKABLE void checkForUpdates();

Q_SIGNALS:
    void routeChanged();
    void updateChanged();

private:
    [[nodiscard]] static QVariantList rows(const QList<AppRoute> &routes);

    QPointer<AppState> m_appState;
    QPointer<CompanionUpdates> m_updates;
};
