// How far above a window's bottom edge its own controls keep: something Nolvar draws above every
// window (the island) covers that band of it. A view reads it as the attached
// BottomClearance.height of any of its items, which follows the window the item is in; the
// application sets it for each window.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;
class QWindow;

// The value of one window, kept as the window's child so that it goes with it.
class BottomClearanceValue final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    [[nodiscard]] double height() const { return m_height; }
    void setHeight(double height);

Q_SIGNALS:
    void heightChanged();

private:
    double m_height = 0;
};

class BottomClearance final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("BottomClearance is read as an attached property")
    QML_ATTACHED(BottomClearance)
    Q_PROPERTY(double height READ height NOTIFY heightChanged)

public:
    explicit BottomClearance(QObject *attachee);
    static BottomClearance *qmlAttachedProperties(QObject *object);

    static void set(QWindow &window, double height);
    [[nodiscard]] static double of(const QWindow &window);
    // How much of `area`, a window's client area on screen, `covered` takes from its bottom edge
    // up: 0 when the two do not meet.
    [[nodiscard]] static double coveredHeight(const QRect &area, const QRectF &covered);

    [[nodiscard]] double height() const;

Q_SIGNALS:
    void heightChanged();

private:
    void follow(QWindow *window);

    QPointer<BottomClearanceValue> m_value;
    QMetaObject::Connection m_followed;
    double m_height = 0;
};
