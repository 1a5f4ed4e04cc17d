// The permission gate's state: the rows the current listening mode requires, the summary, the
// Continue button's label and whether it may be pressed, and the folded build identity. It asks
// to continue whenever a new snapshot or a new mode finds every required permission granted.
#pragma once

#include "Health/AlwaysListenMode.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class DictationModeController;
class PermissionWatcherService;

class PermissionGateModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(bool requiredGranted READ requiredGranted NOTIFY changed)
    Q_PROPERTY(QString continueLabel READ continueLabel NOTIFY changed)
    Q_PROPERTY(QVariantList diagnosticRows READ diagnosticRows NOTIFY changed)

public:
    // Over the watcher and the controller the host set (see CompanionSharedServices.h).
    explicit PermissionGateModel(QObject *parent = nullptr);
    PermissionGateModel(PermissionWatcherService *watcher, DictationModeController *modes, QObject *parent = nullptr);

    [[nodiscard]] AlwaysListenMode permissionMode() const;
    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] QString summary() const;
    [[nodiscard]] bool requiredGranted() const;
    [[nodiscard]] QString continueLabel() const;
    // label and value of each line of the build identity.
    [[nodiscard]] QVariantList diagnosticRows() const;

    // The gate came on screen: a watcher that has not read yet is asked to.
    Q_INVOKABLE void appeared();
    // A row's button: the prompt where the desktop can still ask, else its settings.
    Q_INVOKABLE void request(int permission);
    Q_INVOKABLE void refresh();
    // The Continue button.
    Q_INVOKABLE void continueNow();

Q_SIGNALS:
    void changed();
    // Every required permission was found granted after a change, or Continue was pressed; may
    // come more than once.
    void continueRequested();

private:
    void releaseIfGranted();
    [[nodiscard]] QString missingLabel() const;

    QPointer<PermissionWatcherService> m_watcher;
    QPointer<DictationModeController> m_modes;
};
