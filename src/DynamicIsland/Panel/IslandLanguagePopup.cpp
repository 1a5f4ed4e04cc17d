/*
 * Shows a list of entries as a QML menu in a popup window and blocks until it closes, then turns
 * the row that was picked into a Pick. The view is built, placed at the pointer, opened and given
 * the grabs, and a nested event loop then runs. The loop ends when the menu emits closed, when the
 * window hides, or when the event filter sees a press outside the menu. Only then is the menu's
 * "chosen" property read, as an index into the same list the menu was built from.
 */
#include "DynamicIsland/Panel/IslandLanguagePopup.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QtMath>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcIslandMenu, "nolvar.island")

namespace
{
using Entry = IslandLanguageMenu::Entry;

QString kindName(Entry::Kind kind)
{
    switch (kind) {
    case Entry::Kind::heading:
        return u"heading"_s;
    case Entry::Kind::separator:
        return u"separator"_s;
    case Entry::Kind::language:
        return u"language"_s;
    case Entry::Kind::automatic:
        return u"automatic"_s;
    case Entry::Kind::hint:
        return u"hint"_s;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a kind is added without a name.
    return u"hint"_s;
}

// Keeps one row per entry in the same order, because present() uses the menu's "chosen" as an
// index into the original list. Leaving out or sorting rows here would return the wrong language.
QVariantList described(const QList<Entry> &entries)
{
    QVariantList list;
    for (const Entry &entry : entries)
        list.append(
            QVariantMap{{u"kind"_s, kindName(entry.kind)}, {u"title"_s, entry.title}, {u"checked"_s, entry.checked}});
    return list;
}

// Top-left corner of a menu of `size` opened at `pointer`: below and to the right of it, turned
// up or left where the screen ends.
QPoint placed(QPoint pointer, QSize size)
{
    const QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all the area is exactly the menu's own rectangle, so neither test below
    // fires and the corner stays at the pointer.
    const QRect area = screen ? screen->availableGeometry() : QRect(pointer, size);
    QPoint corner = pointer;
    // QRect::right() is left + width - 1, hence the + 1. On an area 1920 wide starting at 0, a
    // menu 200 wide at x 1800 would end at 2000, so it opens leftwards from 1600. The max keeps
    // its left edge on screen when there is too little room on that side.
    if (corner.x() + size.width() > area.right() + 1)
        corner.setX(std::max(area.left(), pointer.x() - size.width()));
    if (corner.y() + size.height() > area.bottom() + 1)
        corner.setY(std::max(area.top(), pointer.y() - size.height()));
    return corner;
}

// While the window holds the pointer and the keyboard: a press outside it closes the menu, a
// release over a row picks it, Up with nothing chosen starts from the last entry, and Return picks
// the entry the keys chose.
class MenuKeys final : public QObject
{
public:
    MenuKeys(QQuickView &view, QQuickItem &menu, QEventLoop &loop)
        : m_view(view)
        , m_menu(menu)
        , m_loop(loop)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_view)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            const QPointF at = static_cast<QMouseEvent *>(event)->position();
            // Only a press outside is consumed here; one inside goes on to the menu's own
            // handlers.
            if (!QRectF(QPointF(), m_menu.size()).contains(m_menu.mapFromScene(at))) {
                m_loop.quit();
                return true;
            }
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const QPointF at = static_cast<QMouseEvent *>(event)->position();
            QVariant handled;
            QMetaObject::invokeMethod(&m_menu, "triggerAt", Q_RETURN_ARG(QVariant, handled), Q_ARG(QVariant, at.x()),
                                      Q_ARG(QVariant, at.y()));
            return handled.toBool();
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            const char *step = nullptr;
            if (key == Qt::Key_Up)
                step = "selectLastIfNone";
            else if (key == Qt::Key_Return || key == Qt::Key_Enter)
                step = "triggerCurrent";
            // For other keys no method is called and this stays an invalid QVariant, which reads
            // as false, so the key goes on to the view.
            QVariant handled;
            if (step)
                QMetaObject::invokeMethod(&m_menu, step, Q_RETURN_ARG(QVariant, handled));
            return handled.toBool();
        }
        return false;
    }

private:
    QQuickView &m_view;
    QQuickItem &m_menu;
    QEventLoop &m_loop;
};
}

namespace IslandLanguagePopup
{
std::optional<IslandLanguageMenu::Pick> present(const QList<Entry> &entries)
{
    QQuickView view;
    view.setFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    view.setColor(Qt::transparent);
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    // The application's modules are compiled in: found under the resources' root.
    view.engine()->addImportPath(u"qrc:/"_s);
    view.setInitialProperties({{u"entries"_s, described(entries)}});
    view.setSource(QUrl(u"qrc:/Nolvar/DynamicIsland/LanguageMenu.qml"_s));
    QQuickItem *menu = view.rootObject();
    // The root object is null when the QML failed to load, and the code below dereferences it.
    if (!menu) {
        qCWarning(lcIslandMenu) << "the language menu could not be built:" << view.errors();
        return std::nullopt;
    }

    QEventLoop loop;
    QObject::connect(menu, SIGNAL(closed()), &loop, SLOT(quit()));
    QObject::connect(&view, &QWindow::visibleChanged, &loop, [&loop](bool visible) {
        if (!visible)
            loop.quit();
    });
    MenuKeys keys(view, *menu, loop);
    view.installEventFilter(&keys);
    // The window follows the menu's size, and stays at the pointer as it grows.
    const QPoint pointer = QCursor::pos();
    // The pointer is captured once by value, so a later resize places the menu from where it was
    // opened, not from where the mouse has moved since.
    const auto place = [&view, pointer] { view.setPosition(placed(pointer, view.size())); };
    QObject::connect(&view, &QWindow::widthChanged, &view, place);
    QObject::connect(&view, &QWindow::heightChanged, &view, place);
    // Rounded up so a fractional size is not cut off, 180.4 becoming 181, and at least 1 so the
    // window never gets an empty size.
    view.resize(qMax(1, qCeil(menu->width())), qMax(1, qCeil(menu->height())));
    place();
    view.show();
    QMetaObject::invokeMethod(menu, "open");
    // A quit() sent before exec() has no effect, so a menu that did not open must be caught here,
    // or the loop could wait for a close that never comes.
    if (!menu->property("shown").toBool()) {
        qCWarning(lcIslandMenu) << "the language menu did not open";
        return std::nullopt;
    }
    view.setKeyboardGrabEnabled(true);
    view.setMouseGrabEnabled(true);
    // Other events of the application are handled while this runs, so `entries`, held by
    // reference, must stay alive and unchanged until it returns.
    loop.exec();
    view.setKeyboardGrabEnabled(false);
    view.setMouseGrabEnabled(false);

    const int chosen = menu->property("chosen").toInt();
    if (chosen < 0 || chosen >= entries.size())
        return std::nullopt;
    const Entry &entry = entries.at(chosen);
    if (entry.kind == Entry::Kind::language)
        return IslandLanguageMenu::Pick(entry.code);
    // An engaged result holding a default Pick means automatic; an empty result means nothing was
    // picked. Callers must keep the two apart.
    if (entry.kind == Entry::Kind::automatic)
        return IslandLanguageMenu::Pick();
    return std::nullopt;
}
}
