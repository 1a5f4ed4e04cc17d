#include "Companion/Library/LibraryFileRows.h"

#include "Companion/Library/LibraryFileChooser.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QtQuick/private/qquickaccessibleattached_p.h>

using namespace Qt::StringLiterals;

namespace
{
constexpr const char *takenOn = "nolvarFileRowsTaken";
// Letters typed closer together than this spell one name, as in a desktop's own file list.
constexpr qint64 typeAheadPauseMs = 1000;
// ListView.Contain: scrolled only as far as the row needs to be whole in sight.
constexpr int positionContain = 4;

QQuickItem *itemProperty(QObject *object, const char *name)
{
    return object ? object->property(name).value<QQuickItem *>() : nullptr;
}

QQuickAccessibleAttached *accessibleOf(QObject *item)
{
    return qobject_cast<QQuickAccessibleAttached *>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(item, true));
}
}

void LibraryFileRows::takeOn(QObject *popup)
{
    QQuickItem *list = itemProperty(popup, "contentItem");
    QQuickItem *rows = itemProperty(list, "contentItem");
    if (!rows || popup->property(takenOn).toBool())
        return;
    popup->setProperty(takenOn, true);
    new LibraryFileRows(popup, list, rows);
}

LibraryFileRows::LibraryFileRows(QObject *popup, QQuickItem *list, QQuickItem *rows)
    : QObject(popup)
    , m_popup(popup)
    , m_list(list)
    , m_rows(rows)
    , m_window(list->window())
{
    // In the round of Tab, between the folder bar and the filter.
    list->setActiveFocusOnTab(true);
    describeRows();
    // A row is handed its file before the list takes it in.
    connect(rows, &QQuickItem::childrenChanged, this, &LibraryFileRows::describeRows);
    connect(popup, SIGNAL(selectedFileChanged(QUrl)), this, SLOT(describeRows()));
    connect(list, SIGNAL(currentIndexChanged()), this, SLOT(describeRows()));
    // The window's keys are seen before the rows and the list take them: the stock ones would
    // move a highlight that picks nothing.
    if (m_window)
        m_window->installEventFilter(this);
}

void LibraryFileRows::describeRows()
{
    if (!m_rows || !m_popup)
        return;
    const QUrl picked = m_popup->property("selectedFile").toUrl();
    for (QQuickItem *row : m_rows->childItems()) {
        if (!row->inherits("QQuickFileDialogDelegate"))
            continue;
        LibraryFileChooser::nameControl(row, row->property("fileName").toString());
        if (QQuickAccessibleAttached *accessible = accessibleOf(row)) {
            accessible->set_selectable(true);
            accessible->set_selected(!picked.isEmpty() && row->property("file").toUrl() == picked);
        }
    }
}

bool LibraryFileRows::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the window is seen also while it is being destroyed.
    if (event->type() != QEvent::KeyPress || watched != m_window || !m_popup || !m_popup->property("visible").toBool())
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Tab && (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier)
        return handleTab(!(key->modifiers() & Qt::ShiftModifier));
    if (key->key() == Qt::Key_Backtab)
        return handleTab(false);
    if (listHasKeyboard())
        return handleKey(key);
    return QObject::eventFilter(watched, event);
}

bool LibraryFileRows::handleTab(bool forward)
{
    QQuickItem *header = itemProperty(m_popup, "header");
    QQuickItem *focused = m_window ? m_window->activeFocusItem() : nullptr;
    if (!header || !focused || !m_list)
        return false;
    const auto inside = [](QQuickItem *outer, QQuickItem *item) {
        for (; item; item = item->parentItem()) {
            if (item == outer)
                return true;
        }
        return false;
    };
    // The stock chain leaves the list out: from the folder bar's last button it goes on to the
    // filter. The last stop in the bar and the one after it, found afresh, as the bar changes
    // with the folder.
    QQuickItem *lastInBar = nullptr;
    QQuickItem *afterBar = header->nextItemInFocusChain(true);
    for (int steps = 0; afterBar && inside(header, afterBar) && steps < 200; ++steps) {
        lastInBar = afterBar;
        afterBar = afterBar->nextItemInFocusChain(true);
    }
    if (!lastInBar || !afterBar)
        return false;
    const bool inList = inside(m_list, focused);
    if (inList) {
        (forward ? afterBar : lastInBar)->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    if ((forward && focused == lastInBar) || (!forward && inside(afterBar, focused))) {
        focusList();
        return true;
    }
    return false;
}

void LibraryFileRows::focusList()
{
    if (currentIndex() < 0 && rowCount() > 0)
        moveTo(0);
    if (QQuickItem *row = currentRow())
        row->forceActiveFocus(Qt::TabFocusReason);
    else
        m_list->forceActiveFocus(Qt::TabFocusReason);
}

bool LibraryFileRows::listHasKeyboard() const
{
    if (!m_window || !m_list || !m_popup || !m_popup->property("visible").toBool())
        return false;
    for (QQuickItem *item = m_window->activeFocusItem(); item; item = item->parentItem()) {
        if (item == m_list)
            return true;
    }
    return false;
}

bool LibraryFileRows::handleKey(QKeyEvent *key)
{
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
    const int count = rowCount();
    const int current = currentIndex();
    const auto rowsInSight = [this] {
        QQuickItem *row = currentRow();
        return row && row->height() > 0 ? std::max(1, int(m_list->height() / row->height())) : 1;
    };
    if (held == Qt::NoModifier) {
        switch (key->key()) {
        case Qt::Key_Up:
            moveTo(std::max(0, current - 1));
            return true;
        case Qt::Key_Down:
            moveTo(current < 0 ? 0 : std::min(count - 1, current + 1));
            return true;
        case Qt::Key_Home:
            moveTo(0);
            return true;
        case Qt::Key_End:
            moveTo(count - 1);
            return true;
        case Qt::Key_PageUp:
            moveTo(std::max(0, current - rowsInSight()));
            return true;
        case Qt::Key_PageDown:
            moveTo(std::min(count - 1, std::max(0, current) + rowsInSight()));
            return true;
        case Qt::Key_Space:
            // A space inside a name being typed belongs to the name, where a name goes on so.
            if (m_typed.isEmpty() || m_sinceTyped.elapsed() > typeAheadPauseMs
                || rowBeginning(m_typed + u' ', true) < 0) {
                pick();
                return true;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose();
            return true;
        default:
            break;
        }
    }
    const QString text = key->text();
    if ((held & ~Qt::ShiftModifier) != Qt::NoModifier || text.isEmpty() || !text.at(0).isPrint())
        return false;
    const bool goesOn = m_sinceTyped.isValid() && m_sinceTyped.elapsed() <= typeAheadPauseMs;
    m_typed = goesOn ? m_typed + text : text;
    m_sinceTyped.start();
    // The same letter again steps on to the next name that begins with it.
    const bool oneLetterAgain = m_typed.size() > 1 && m_typed.count(m_typed.at(0)) == m_typed.size();
    int found = oneLetterAgain ? rowBeginning(m_typed.left(1), false) : rowBeginning(m_typed, true);
    if (found < 0 && !oneLetterAgain)
        found = rowBeginning(m_typed, true);
    if (found >= 0)
        moveTo(found);
    return true;
}

int LibraryFileRows::rowCount() const
{
    const auto *model = m_list ? m_list->property("model").value<QAbstractItemModel *>() : nullptr;
    return model ? model->rowCount() : 0;
}

int LibraryFileRows::currentIndex() const
{
    return m_list ? m_list->property("currentIndex").toInt() : -1;
}

QQuickItem *LibraryFileRows::currentRow() const
{
    return itemProperty(m_list, "currentItem");
}

void LibraryFileRows::moveTo(int index)
{
    if (!m_list || index < 0 || index >= rowCount())
        return;
    m_list->setProperty("currentIndex", index);
    QMetaObject::invokeMethod(m_list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, positionContain));
    // The row itself takes the keyboard, so that a screen reader hears which one it is on.
    if (QQuickItem *row = currentRow())
        row->forceActiveFocus(Qt::TabFocusReason);
    describeRows();
}

void LibraryFileRows::pick()
{
    // As a click on the row does: the dialog takes its file and offers its Open.
    if (QQuickItem *row = currentRow(); row && m_popup)
        m_popup->setProperty("selectedFile", row->property("file"));
}

void LibraryFileRows::choose()
{
    if (QQuickItem *row = currentRow())
        QMetaObject::invokeMethod(row, "doubleClicked");
}

int LibraryFileRows::rowBeginning(const QString &prefix, bool includeCurrent) const
{
    const auto *model = m_list ? m_list->property("model").value<QAbstractItemModel *>() : nullptr;
    if (!model)
        return -1;
    const int role = model->roleNames().key("fileName", -1);
    const int count = model->rowCount();
    const int start = std::max(0, currentIndex()) + (includeCurrent ? 0 : 1);
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        if (model->data(model->index(index, 0), role).toString().startsWith(prefix, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}
