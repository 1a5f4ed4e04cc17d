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
    [[nodiscard]] QString title() const { return text(&Issue::title); }
    [[nodiscard]] QString detail() const { return text(&Issue::detail); }
    [[nodiscard]] QString ctaTitle() const { return text(&Issue::ctaTitle); }
    [[nodiscard]] QString tint() const { return text(&Issue::tint); }

    // The card's button.
    Q_INVOKABLE void request();

Q_SIGNALS:
    void changed();

private:
    // One field of the current issue, or the empty text when nothing is missing.
    [[nodiscard]] QString text(QString Issue::*field) const;

    QPointer<PermissionWatcherService> m_watcher;
    QPointer<DictationModeController> m_modes;
};
