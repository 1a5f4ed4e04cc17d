// The application picker's list: the scanner's applications but this one, then, where it is given
// the dictation records, the applications dictated into that have no desktop entry; narrowed by
// the search text. A pick makes sure the application has a settings record (an untouched one for
// a new application, a stored one left exactly as it is) and reports its identifier.
#pragma once

#include "TextDelivery/InstalledAppsScanner.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class ModelContainer;
class PerAppSettingsService;

class AppPickerModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        ApplicationIDRole = Qt::UserRole + 1,
        DisplayNameRole,
        IconSourceRole, // the image URL of the application's icon
    };

    explicit AppPickerModel(QObject *parent = nullptr);
    // Without `records` only installed applications are offered.
    AppPickerModel(InstalledAppsScanner *scanner, PerAppSettingsService *perApp, ModelContainer *records = nullptr,
                   QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return rowCount(); }
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query);

    // Kept in order: every application but this one; with a query (taken as typed, spaces
    // included), those whose lowercased name, else identifier, contains the lowercased query.
    [[nodiscard]] static QList<InstalledAppsScanner::InstalledApp>
    filtered(const QList<InstalledAppsScanner::InstalledApp> &apps, const QString &query);

    // The sheet came on screen: the applications are scanned again, off this thread.
    Q_INVOKABLE void refresh();
    // Returns the picked identifier (empty for a row that is not there) after `picked`.
    Q_INVOKABLE virtual QString pick(int row);
    // Whether the application's row carries the locked badge; none does here.
    Q_INVOKABLE virtual bool isLocked(const QString &applicationID) const;

    void classBegin() override;
    void componentComplete() override {}

Q_SIGNALS:
    void queryChanged();
    void countChanged();
    void picked(const QString &applicationID);

private:
    void rebuild();
    [[nodiscard]] QList<InstalledAppsScanner::InstalledApp> offered() const;

    QPointer<InstalledAppsScanner> m_scanner;
    QPointer<ModelContainer> m_records;
    QPointer<PerAppSettingsService> m_perApp;
    QList<InstalledAppsScanner::InstalledApp> m_rows;
    QString m_query;
};
