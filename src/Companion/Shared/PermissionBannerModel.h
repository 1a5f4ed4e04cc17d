// The banner at the top of a page: the first permission the current listening mode requires
// that a live read finds missing, why it matters and the button that asks for it; nothing when
// every required permission is granted.
#pragma once

#include "Health/PermissionRowState.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class DictationModeController;
class PermissionWatcherService;

class PermissionBannerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(int permission READ permission NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(QString ctaTitle READ ctaTitle NOTIFY changed)
    // "pink", "purple" or "amber": the theme colour of the card's accent.
    Q_PROPERTY(QString tint READ tint NOTIFY changed)

public:
    struct Issue {
        Permission permission = Permission::Microphone;
        QString title;
        QString detail;
        QString ctaTitle;
        QString tint;
    };

    explicit PermissionBannerModel(QObject *parent = nullptr);
    PermissionBannerModel(PermissionWatcherService *watcher, DictationModeController *modes, QObject *parent = nullptr);

    [[nodiscard]] static Issue issue(const PermissionRowState &row);
    [[nodiscard]] std::optional<Issue> currentIssue() const;

    [[nodiscard]] bool isVisible() const { return currentIssue().has_value(); }
    [[nodiscard]] int permission() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString detail() const;
    [[nodiscard]] QString ctaTitle() const;
    [[nodiscard]] QString tint() const;

    // The card's button.
    Q_INVOKABLE void request();

Q_SIGNALS:
    void changed();

private:
    QPointer<PermissionWatcherService> m_watcher;
    QPointer<DictationModeController> m_modes;
};
