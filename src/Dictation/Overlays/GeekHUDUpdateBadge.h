// The heads-up display's software-update badge: the updater's state as a symbol, a colour and a
// short word, with its detail as the tooltip; a click asks for a check.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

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
    // What the updater is at, as far as the badge's look goes.
    enum class State { offering, failing, checking, developmentBuild, settled };

    // How the badge reaches the updater, filled in by the slot that builds the display; the slot
    // also brings the updater's changes to `changed`.
    struct Updater {
        std::function<State()> state;
        std::function<QString()> label;
        std::function<QString()> detail;
        std::function<void()> check;
    };

    struct Look {
        QString symbol;
        QColor color;
    };

    explicit GeekHUDUpdateBadge(Updater updater, QObject *parent = nullptr);

    [[nodiscard]] static Look look(State state);

    [[nodiscard]] QString symbol() const;
    [[nodiscard]] QColor color() const;
    [[nodiscard]] QString label() const;
    [[nodiscard]] QString tooltip() const;

    Q_INVOKABLE void check();

Q_SIGNALS:
    void changed();

private:
    Updater m_updater;
};
