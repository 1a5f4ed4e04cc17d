#include "DesignSystem/ControlAccessibility.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>

namespace
{
// Qt Quick's item, answering for its state and its actions as a user of the control expects.
class ControlAccessibleItem final : public QAccessibleQuickItem
{
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;
    using QAccessibleQuickItem::text;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        // Qt Quick reports a disabled control as enabled: the reader would offer an action the
        // control then ignores.
        if (!item()->isEnabled())
            state.disabled = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleQuickItem::text(kind);
        // A button whose look is drawn by its own items loses the name Qt Quick takes from its
        // text: the text still says what it does.
        if (kind == QAccessible::Name && own.isEmpty() && item()->inherits("QQuickAbstractButton"))
            return item()->property("text").toString();
        return own;
    }

    void doAction(const QString &actionName) override
    {
        QQuickItem *control = item();
        // What the pointer cannot do, the screen reader cannot either.
        if (!control->isEnabled())
            return;
        const bool activates = actionName == QAccessibleActionInterface::pressAction()
            || actionName == QAccessibleActionInterface::toggleAction();
        if (activates && control->inherits("QQuickAbstractButton")) {
            // A handler the view gives for the action answers in place of the click.
            if (QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(control);
                attached && attached->doAction(actionName))
                return;
            clickFromKeyboard(control);
            return;
        }
        QAccessibleQuickItem::doAction(actionName);
    }

private:
    // The button's own key click: pressed, then on release checked or unchecked where it is
    // checkable (an exclusive group keeps its checked one), its action triggered and clicked
    // emitted, in the order a pointer click gives. Sent to the button itself, so it acts
    // wherever the keyboard's focus is.
    static void clickFromKeyboard(QQuickItem *button)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &release);
    }
};
}

QAccessibleInterface *ControlAccessibility::create(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item)
        return nullptr;
    auto *control = new ControlAccessibleItem(item);
    // Items the tree leaves out are left to the factories after this one, which leave them out too.
    if (!control->isAccessible()) {
        delete control;
        return nullptr;
    }
    return control;
}

void ControlAccessibility::install()
{
    // Factories installed later are asked first, and Qt Quick installs its own when it loads.
    static const bool installed = [] {
        QAccessible::installFactory(&ControlAccessibility::create);
        return true;
    }();
    Q_UNUSED(installed);
}
