#include "DesignSystem/TabLeavesTextBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>

namespace
{
// Takes Tab and Backtab from the text box that holds the keyboard before it types them, and moves
// the focus along the window's chain instead, as a focus move by Tab, so that the control reached
// shows its ring and scrolls into view.
class TabOutOfTextBox final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        // Alt+Tab and the like belong to the desktop.
        if (key->modifiers() & ~Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier))
            return false;
        auto *box = qobject_cast<QQuickItem *>(watched);
        if (!box || !box->hasActiveFocus() || !box->inherits("QQuickTextEdit"))
            return false;
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        QQuickItem *next = box->nextItemInFocusChain(forward);
        if (next && next != box)
            next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // Taken even where the chain has nowhere else to go: a tab typed into the text is never
        // what the key asked for.
        return true;
    }
};
}

void TabLeavesTextBox::install()
{
    static const bool installed = [] {
        auto *filter = new TabOutOfTextBox(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
        return true;
    }();
    Q_UNUSED(installed);
}
