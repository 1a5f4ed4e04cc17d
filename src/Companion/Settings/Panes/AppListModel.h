// The Apps destination's list: every application with settings of its own, by name, followed live
// from the per-application store; the selection whose editor is open; removal of an application
// with the two per-application post-paste keys kept outside the store.
#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class PerAppSettingsService;
class PostActionResolver;
class SettingsStore;
class UITrace;

class AppListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Empty while nothing is selected.
    Q_PROPERTY(QString selectedID READ selectedID NOTIFY selectedIDChanged)

public:
    enum Role {
        ApplicationIDRole = Qt::UserRole + 1,
        DisplayNameRole, // the name stored in the application's record
        ActiveRole,      // the row is the selection
    };

    explicit AppListModel(QObject *parent = nullptr);
    AppListModel(PerAppSettingsService *perApp, PostActionResolver *postActions, SettingsStore *settings,
                 UITrace *trace, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return rowCount(); }
    [[nodiscard]] QString selectedID() const { return m_selectedID; }

    // The pane came on screen: without a selection, the smallest stored identifier (in plain
    // code-point order, not the top row) is selected.
    Q_INVOKABLE void appear();
    // A row click, or the picker's pick.
    Q_INVOKABLE void select(const QString &applicationID);
    // Drops the record and both post-paste keys; a removed selection moves to the smallest
    // identifier left.
    Q_INVOKABLE void removeApp(const QString &applicationID);

Q_SIGNALS:
    void countChanged();
    void selectedIDChanged();

private:
    struct Row {
        QString applicationID;
        QString displayName;
    };
    [[nodiscard]] QList<Row> build() const;
    [[nodiscard]] QString smallestStoredID() const;
    void rebuild();
    void setSelected(const QString &applicationID);

    QPointer<PerAppSettingsService> m_perApp;
    PostActionResolver *m_postActions = nullptr;
    QPointer<SettingsStore> m_settings;
    UITrace *m_trace = nullptr;
    QList<Row> m_rows;
    QString m_selectedID;
};
