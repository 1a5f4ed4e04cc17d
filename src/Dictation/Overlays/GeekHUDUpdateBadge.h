// The heads-up display's software-update badge: the updater's state as a symbol, a colour and a
// short word, with its detail as the tooltip; a click asks for a check.
#pragma once

#include "App/Update/AppUpdateStatus.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppUpdateService;

class GeekHUDUpdateBadge final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The heads-up display's model builds it")

    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)

public:
    struct Look {
        QString symbol;
        QColor color;
    };

    explicit GeekHUDUpdateBadge(AppUpdateService &updates, QObject *parent = nullptr);

    [[nodiscard]] static Look look(AppUpdateStatus::Kind kind);

    [[nodiscard]] QString symbol() const;
    [[nodiscard]] QColor color() const;
    [[nodiscard]] QString label() const;
    [[nodiscard]] QString tooltip() const;

    Q_INVOKABLE void check();

Q_SIGNALS:
    void changed();

private:
    AppUpdateService &m_updates;
};
