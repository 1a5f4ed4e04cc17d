#include "DesignSystem/ControlAccessibility.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/private/qqmlbinding_p.h>
#include <QtQml/private/qqmlproperty_p.h>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// Qt Quick's item, answering for its state and its actions as a user of the control expects.
class ControlAccessibleItem final : public QAccessibleQuickItem
{
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;
    using QAccessibleQuickItem::text;

    // The role the view gives in `Accessible.role`: Qt Quick answers a control's own role (a
    // button's is Button) whatever the view says.
    QAccessible::Role role() const override
    {
        if (QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(item())) {
            reassert(attached, u"role"_s);
            if (attached->role() != QAccessible::NoRole)
                return attached->role();
        }
        return QAccessibleQuickItem::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        QQuickItem *control = item();
        // Qt Quick reports a disabled control as enabled: the reader would offer an action the
        // control then ignores.
        if (!control->isEnabled())
            state.disabled = true;
        // A check box or a radio button can always be checked, whatever Qt Quick's button says.
        if (const QAccessible::Role kind = role(); kind == QAccessible::CheckBox || kind == QAccessible::RadioButton) {
            state.checkable = true;
            state.checked = checkedNow(control);
        }
        // A button with an `expanded` state opens and closes what it heads.
        if (const QVariant expanded = control->property("expanded");
            expanded.typeId() == QMetaType::Bool && control->inherits("QQuickAbstractButton")) {
            state.expandable = true;
            state.expanded = expanded.toBool();
            state.collapsed = !state.expanded;
        }
        if (const QQuickPopup *popup = popupShownBy(control))
            state.modal = popup->isModal();
        else if (behindAModalPopup(control))
            // What a modal sheet covers cannot be reached until it closes.
            state.invisible = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleQuickItem::text(kind);
        // A button whose look is drawn by its own items loses the name Qt Quick takes from its
        // text: the text still says what it does.
        if (kind == QAccessible::Name && own.isEmpty() && item()->inherits("QQuickAbstractButton"))
            return item()->property("text").toString();
        // A sheet or a question is named by its title, else by the first heading it shows.
        if (const QQuickPopup *popup = popupShownBy(item()); kind == QAccessible::Name && own.isEmpty() && popup) {
            const QString title = popup->property("title").toString();
            return title.isEmpty() ? firstHeading(item()) : title;
        }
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
    // Qt Quick's controls put their own role and state (a plain button, unchecked when it is not
    // checkable itself) over the view's `Accessible` bindings as a reader starts listening; the
    // bindings still know what the view says, and are asked again.
    static void reassert(QObject *attached, const QString &property)
    {
        if (QQmlAbstractBinding *binding = QQmlPropertyPrivate::binding(QQmlProperty(attached, property));
            binding && binding->kind() == QQmlAbstractBinding::QmlBinding)
            static_cast<QQmlBinding *>(binding)->update();
    }

    static bool checkedNow(QQuickItem *control)
    {
        if (control->property("checkable").toBool())
            return control->property("checked").toBool();
        QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(control);
        if (!attached)
            return false;
        reassert(attached, u"checked"_s);
        return attached->checked();
    }

    // The popup whose panel `control` is, or null.
    static QQuickPopup *popupShownBy(QQuickItem *control)
    {
        if (!control->inherits("QQuickPopupItem"))
            return nullptr;
        return static_cast<QQuickPopupItemPrivate *>(QQuickItemPrivate::get(control))->popup;
    }

    // The text of the first heading under `root`, in reading order, or the empty string.
    static QString firstHeading(QQuickItem *root)
    {
        for (QQuickItem *child : root->childItems()) {
            const QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(child);
            if (attached && attached->role() == QAccessible::Heading && child->isVisible())
                return child->property("text").toString();
            if (const QString below = firstHeading(child); !below.isEmpty())
                return below;
        }
        return QString();
    }

    // Whether a modal popup is open over the window and `control` is not in a popup itself.
    static bool behindAModalPopup(QQuickItem *control)
    {
        QQuickWindow *window = control->window();
        if (!window)
            return false;
        const QQuickOverlay *overlay = QQuickOverlay::overlay(window);
        for (const QQuickItem *up = control; up; up = up->parentItem()) {
            if (up == overlay)
                return false;
        }
        const QList<QQuickItem *> shown = overlay ? overlay->childItems() : QList<QQuickItem *>();
        return std::any_of(shown.cbegin(), shown.cend(), [](QQuickItem *panel) {
            const QQuickPopup *popup = popupShownBy(panel);
            return popup && panel->isVisible() && popup->isModal();
        });
    }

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
