/*
 * Keeps one clearance height per window in a child object of that window and mirrors it into the
 * attached objects that follow the window. A write through set() changes the window's value, whose
 * signal makes each follower copy the new height and emit its own signal for QML. Writing and
 * following both create the value on first use, so either may come first.
 */
#include "Companion/Shared/BottomClearance.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace
{
// Creates the value when the window has none, which is why the const reader of() does its own
// lookup and answers 0 instead.
BottomClearanceValue *valueOf(QWindow &window)
{
    auto *value = window.findChild<BottomClearanceValue *>(QString(), Qt::FindDirectChildrenOnly);
    return value ? value : new BottomClearanceValue(&window);
}
}

void BottomClearanceValue::setHeight(double height)
{
    if (height == m_height)
        return;
    m_height = height;
    Q_EMIT heightChanged();
}

BottomClearance::BottomClearance(QObject *attachee)
    : QObject(attachee)
{
    if (auto *window = qobject_cast<QWindow *>(attachee)) {
        follow(window);
    } else if (auto *item = qobject_cast<QQuickItem *>(attachee)) {
        // An item moved to another window, or into one only after it was made, reads that one.
        connect(item, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) { follow(window); });
        follow(item->window());
    }
}

BottomClearance *BottomClearance::qmlAttachedProperties(QObject *object)
{
    return new BottomClearance(object);
}

void BottomClearance::set(QWindow &window, double height)
{
    valueOf(window)->setHeight(std::max(0.0, height));
}

double BottomClearance::of(const QWindow &window)
{
    const auto *value = window.findChild<BottomClearanceValue *>(QString(), Qt::FindDirectChildrenOnly);
    return value ? value->height() : 0;
}

double BottomClearance::coveredHeight(const QRect &area, const QRectF &covered)
{
    // Converted first because QRect::bottom() is top plus height minus one, while QRectF::bottom()
    // is the true edge. With an area from 0 to 600 and a cover starting at 560.5, the result is
    // ceil(39.5) = 40. A cover that ends above the bottom edge still counts from its top all the
    // way down.
    const QRectF window(area);
    const QRectF overlap = window.intersected(covered);
    if (overlap.isEmpty())
        return 0;
    // Whole pixels, so that nothing kept clear still shares a row with what covers it.
    return std::ceil(window.bottom() - overlap.top());
}

double BottomClearance::height() const
{
    return m_height;
}

void BottomClearance::follow(QWindow *window)
{
    // Without this, a change in the window left behind would still run the lambda below.
    // Disconnecting the initial, empty connection does nothing.
    disconnect(m_followed);
    m_value = window ? valueOf(*window) : nullptr;
    if (m_value)
        m_followed = connect(m_value, &BottomClearanceValue::heightChanged, this, [this] {
            m_height = m_value->height();
            Q_EMIT heightChanged();
        });
    // The new window may already hold another height, and its value sends no signal for that, so
    // it is compared and announced here.
    const double height = m_value ? m_value->height() : 0;
    if (height == m_height)
        return;
    m_height = height;
    Q_EMIT heightChanged();
}
