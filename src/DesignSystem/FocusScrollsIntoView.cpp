#include "DesignSystem/FocusScrollsIntoView.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QQuickItem>

#include <algorithm>

namespace
{
// Room left between the control and the edge of the view, so its focus ring shows too.
constexpr qreal margin = 16;

// The new contentY of `flickable` that shows `item` with the least movement.
qreal scrolledTo(QQuickItem *flickable, QQuickItem *item)
{
    const qreal contentY = flickable->property("contentY").toReal();
    const qreal viewHeight = flickable->height();
    const QRectF inView = item->mapRectToItem(flickable, QRectF(0, 0, item->width(), item->height()));
    qreal target = contentY;
    if (inView.bottom() + margin > viewHeight)
        target += inView.bottom() + margin - viewHeight;
    // The top wins over the bottom: a control taller than the view shows where it begins.
    if (inView.top() - margin < 0 || inView.height() + 2 * margin > viewHeight)
        target = contentY + inView.top() - margin;
    const qreal origin = flickable->property("originY").toReal();
    const qreal furthest = origin + std::max(0.0, flickable->property("contentHeight").toReal() - viewHeight);
    return std::clamp(target, origin, furthest);
}

class FocusWatcher final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return false;
        if (auto *item = qobject_cast<QQuickItem *>(watched))
            FocusScrollsIntoView::reveal(item);
        return false;
    }
};
}

void FocusScrollsIntoView::reveal(QQuickItem *item)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        // A list scrolls sideways in some views; only the vertical scroll is the page's.
        if (up->property("contentHeight").toReal() <= up->height())
            continue;
        up->setProperty("contentY", scrolledTo(up, item));
    }
}

void FocusScrollsIntoView::install()
{
    static const bool installed = [] {
        auto *watcher = new FocusWatcher(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
        return true;
    }();
    Q_UNUSED(installed);
}
