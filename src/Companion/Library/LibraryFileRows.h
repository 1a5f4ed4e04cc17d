// The file list of the dialog drawn in the window, made usable without a pointer and heard by a
// screen reader: the arrows, Home, End and the page keys move through it, typed letters jump to
// the file they begin, Space picks the row, Return opens a file or enters a folder, Tab reaches
// it again, and each row says its file's name and whether it is the one picked. The stock list
// moves its highlight but picks nothing by keyboard, and Tab never comes back to it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

class QKeyEvent;
class QQuickItem;
class QQuickWindow;

class LibraryFileRows final : public QObject
{
    Q_OBJECT

public:
    // Takes on the list of the drawn dialog `popup` (a FileDialog's in-window dialog) once: the
    // dialog is made once per window and opened again and again.
    static void takeOn(QObject *popup);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    // Names each row by its file and says which one is picked.
    void describeRows();

private:
    LibraryFileRows(QObject *popup, QQuickItem *list, QQuickItem *rows);

    [[nodiscard]] bool handleKey(QKeyEvent *key);
    // Tab and Shift+Tab go through the list between the folder bar and what follows it.
    [[nodiscard]] bool handleTab(bool forward);
    // The keyboard to the current row, or to the list while it has none.
    void focusList();
    [[nodiscard]] int rowCount() const;
    [[nodiscard]] int currentIndex() const;
    // Makes row `index` the current one, in sight.
    void moveTo(int index);
    // What a click does on the current row: picks it.
    void pick();
    // What a double click does on the current row: opens the file, or enters the folder.
    void choose();
    [[nodiscard]] QQuickItem *currentRow() const;
    // The row after the current one, going round, whose file's name begins with `prefix`; -1 if none.
    [[nodiscard]] int rowBeginning(const QString &prefix, bool includeCurrent) const;
    // Whether the keyboard is in the list rather than in another part of the dialog.
    [[nodiscard]] bool listHasKeyboard() const;

    QPointer<QObject> m_popup;
    QPointer<QQuickItem> m_list;
    QPointer<QQuickItem> m_rows;
    QPointer<QQuickWindow> m_window;
    QString m_typed;
    QElapsedTimer m_sinceTyped;
};
