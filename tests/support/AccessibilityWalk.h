// Walks a window's accessibility tree, the one the desktop's accessibility bus is served from, and
// tells every shown control a screen-reader user would be misled by: one without a name, one
// drawn dimmed (as a control that cannot act) while it is reported enabled, a check box or radio
// button that does not say it can be checked, any other that says it is checked though it cannot
// be, and a sheet (a dialog) without a name. A row that only reads is not a control here; the
// table of pages and sheets that is walked lives with each test.
#pragma once

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace AccessibilityWalk
{
// What a user operates: these need a name, and their enabled state must be the one drawn.
[[nodiscard]] inline bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::ComboBox:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::SpinBox:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

// How opaque the item is drawn, its own opacity times all above it.
[[nodiscard]] inline qreal drawnOpacity(const QQuickItem *item)
{
    qreal opacity = 1;
    for (const QQuickItem *up = item; up; up = up->parentItem())
        opacity *= up->opacity();
    return opacity;
}

[[nodiscard]] inline bool shown(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->isVisible())
            return false;
    }
    return item->width() > 0 && item->height() > 0 && drawnOpacity(item) > 0.05;
}

[[nodiscard]] inline QString describe(const QQuickItem *item, QAccessibleInterface *node)
{
    const QString name = item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                                      : item->objectName();
    return QStringLiteral("%1 (role %2, \"%3\")").arg(name).arg(int(node->role())).arg(node->text(QAccessible::Name));
}

// What a walk found: the misleading controls, one line each, and how many controls it reached
// (a walk that reaches none proves nothing).
struct Report {
    QStringList problems;
    int controls = 0;
};

inline void walk(QAccessibleInterface *node, Report &report, int depth)
{
    // A cycle in a broken tree must not hang the test.
    if (!node || !node->isValid() || depth > 200)
        return;
    if (node->state().invisible)
        return;
    const auto *item = qobject_cast<const QQuickItem *>(node->object());
    if (item && !shown(item))
        return;
    if (item && isControl(node->role())) {
        ++report.controls;
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            report.problems << describe(item, node) + QStringLiteral(": no name");
        // Dimmed to less than two thirds reads as "cannot act" on this dark surface.
        const bool dimmed = drawnOpacity(item) < 0.6;
        if (dimmed && !node->state().disabled)
            report.problems << describe(item, node) + QStringLiteral(": drawn dimmed but reported enabled");
        const bool choice = node->role() == QAccessible::CheckBox || node->role() == QAccessible::RadioButton;
        if (choice && !node->state().checkable)
            report.problems << describe(item, node) + QStringLiteral(": cannot be checked");
        // A reader says "checked" of what it cannot check: the user looks for a state to change.
        if (!choice && node->state().checked && !node->state().checkable)
            report.problems << describe(item, node) + QStringLiteral(": checked but not checkable");
    }
    if (item && node->role() == QAccessible::Dialog && node->text(QAccessible::Name).trimmed().isEmpty())
        report.problems << describe(item, node) + QStringLiteral(": a dialog without a name");
    for (int index = 0; index < node->childCount(); ++index)
        walk(node->child(index), report, depth + 1);
}

// The window as it stands.
[[nodiscard]] inline Report walk(QQuickWindow &window)
{
    // Controls make their accessible part only while an assistive technology listens.
    QAccessible::setActive(true);
    Report report;
    walk(QAccessible::queryAccessibleInterface(&window), report, 0);
    report.problems.removeDuplicates();
    return report;
}
}
