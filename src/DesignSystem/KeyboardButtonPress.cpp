#include "DesignSystem/KeyboardButtonPress.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>

namespace
{
// Turns Return and Enter sent to a focused button into the Space it answers, press and release
// alike, so the button's own key handling (its pressed look, a check, its click on release) runs
// as for Space.
class ReturnAsSpace final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Control+Return and the like stay the view's shortcuts.
        if (key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier))
            return false;
        auto *button = qobject_cast<QQuickItem *>(watched);
        if (!button || !button->hasActiveFocus() || !button->inherits("QQuickAbstractButton"))
            return false;
        // A held key clicks once, as a held Space does.
        if (key->isAutoRepeat())
            return true;
        QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &space);
        return true;
    }
};
}

void KeyboardButtonPress::install()
{
    static const bool installed = [] {
        auto *filter = new ReturnAsSpace(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
        return true;
    }();
    Q_UNUSED(installed);
}
