// The System pane: the permissions the current listening mode needs, each with what a click on it
// does, and the updater's status, check, build and feed.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class CompanionUpdates;
class DictationModeController;
class PermissionWatcherService;

class SystemPaneModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // One entry per required permission, in order: permission (its number for `request`), title,
    // subtitle, trailing ("CHECKING" before a live reading, else "GRANTED", "Allow" or "Open
    // Settings") and actionable (a live reading that is not granted).
    Q_PROPERTY(QVariantList permissionRows READ permissionRows NOTIFY permissionsChanged)
    Q_PROPERTY(QString updateStatus READ updateStatus NOTIFY updatesChanged)
    Q_PROPERTY(QString updateDetail READ updateDetail NOTIFY updatesChanged)
    Q_PROPERTY(QString buildSubtitle READ buildSubtitle NOTIFY updatesChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion NOTIFY updatesChanged)

public:
    explicit SystemPaneModel(QObject *parent = nullptr);
    SystemPaneModel(PermissionWatcherService *watcher, DictationModeController *modes, CompanionUpdates *updates,
                    QObject *parent = nullptr);

    [[nodiscard]] QVariantList permissionRows() const;
    [[nodiscard]] QString updateStatus() const;
    [[nodiscard]] QString updateDetail() const;
    [[nodiscard]] QString buildSubtitle() const;
    [[nodiscard]] QString currentVersion() const;

    // The pane came on screen: every grant is read afresh.
    Q_INVOKABLE void refresh();
    // A click on a permission row: a prompt where one can still be shown, else the desktop's
    // settings; nothing for a row without an action.
    Q_INVOKABLE void request(int permission);
    Q_INVOKABLE void checkForUpdates();

Q_SIGNALS:
    void permissionsChanged();
    void updatesChanged();

private:
    QPointer<PermissionWatcherService> m_watcher;
    QPointer<DictationModeController> m_modes;
    QPointer<CompanionUpdates> m_updates;
};
