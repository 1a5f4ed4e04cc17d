#include "DesignSystem/KeyboardButtonPress.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include <utility>

namespace
{
// How long a let-go Space waits for the press that shows it was a repeat of a key still held.
constexpr int repeatGapMs = 60;

// Turns Return and Enter sent to a focused button into the Space it answers, press and release
// alike, so the button's own key handling (its pressed look, a check, its click on release) runs
// as for Space; and takes the repeats of a held Space, Return or Enter away from it. A button
// that repeats its own click while held would want them: none does.
class ReturnAsSpace final : public QObject
{
public:
    explicit ReturnAsSpace(QObject *parent)
        : QObject(parent)
    {
        m_waiting.setSingleShot(true);
        m_waiting.setInterval(repeatGapMs);
        connect(&m_waiting, &QTimer::timeout, this, &ReturnAsSpace::letGo);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_delivering || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool isSpace = key->key() == Qt::Key_Space;
        if (!isSpace && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Control+Return and the like stay the view's shortcuts.
        if (key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier))
            return false;
        auto *button = qobject_cast<QQuickItem *>(watched);
        if (!button || !button->hasActiveFocus() || !button->inherits("QQuickAbstractButton"))
            return false;
        // A held key clicks once, on its last release, and holds the button down meanwhile (the
        // hold-to-talk buttons talk for as long).
        if (key->isAutoRepeat())
            return true;
        if (!isSpace) {
            QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(button, &space);
            return true;
        }
        // The desktop sends a held key's repeats as a release and a press, and Qt cannot always
        // tell them from the user's own: a button that talks while held lets go only once no
        // press follows the release.
        if (!button->property("holdsWhileKeyDown").toBool())
            return false;
        if (event->type() == QEvent::KeyRelease) {
            if (m_held && m_held != button)
                letGo();
            m_held = button;
            m_waiting.start();
            return true;
        }
        if (m_held == button && m_waiting.isActive()) {
            m_waiting.stop();
            return true;
        }
        return false;
    }

private:
    void letGo()
    {
        m_waiting.stop();
        const QPointer<QQuickItem> button = std::exchange(m_held, nullptr);
        if (!button)
            return;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        m_delivering = true;
        QCoreApplication::sendEvent(button, &release);
        m_delivering = false;
    }

    QTimer m_waiting;
    QPointer<QQuickItem> m_held;
    bool m_delivering = false;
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
