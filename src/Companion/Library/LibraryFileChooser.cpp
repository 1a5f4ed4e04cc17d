#include "Companion/Library/LibraryFileChooser.h"

#include "Companion/Library/LibraryExportFile.h"

#include <QFileInfo>
#include <QQuickItem>
#include <QWindow>
#include <QtQuick/private/qquickaccessibleattached_p.h>

LibraryFileChooser::LibraryFileChooser(QObject *parent)
    : QObject(parent)
{
    connect(&m_portal, &PortalFileChooser::answeredChanged, this, &LibraryFileChooser::desktopChooserChanged);
}

QObject *LibraryFileChooser::inWindowDialog(QObject *fileDialog)
{
    auto *window = fileDialog ? fileDialog->property("parentWindow").value<QWindow *>() : nullptr;
    if (!window)
        return nullptr;
    // While it is open the drawn dialog is a popup of the window it opened in; only one file
    // dialog is open at a time, so the one showing is this dialog's.
    const auto popups = window->findChildren<QObject *>(Qt::FindDirectChildrenOnly);
    for (QObject *popup : popups) {
        if (popup->inherits("QQuickFileDialogImpl") && popup->property("visible").toBool())
            return popup;
    }
    return nullptr;
}

QUrl LibraryFileChooser::chosenFile(const QUrl &file)
{
    const QString path = LibraryExportFile::localPath(file);
    return path.isEmpty() ? file : QUrl::fromLocalFile(path);
}

bool LibraryFileChooser::holdsFile(const QUrl &file)
{
    // A link at the name is not asked about: the export refuses it.
    const QFileInfo found(LibraryExportFile::localPath(file));
    return !found.filePath().isEmpty() && found.exists() && !found.isSymLink();
}

void LibraryFileChooser::nameFileRows(QObject *popup)
{
    auto *list = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
    auto *rows = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!rows)
        return;
    const auto name = [rows] {
        for (QQuickItem *row : rows->childItems()) {
            // A row is handed its file before the list takes it in.
            if (row->inherits("QQuickFileDialogDelegate"))
                nameControl(row, row->property("fileName").toString());
        }
    };
    name();
    // The dialog is made once per window and opened again and again: one watch is enough.
    static constexpr const char *watched = "nolvarRowsNamed";
    if (rows->property(watched).toBool())
        return;
    rows->setProperty(watched, true);
    connect(rows, &QQuickItem::childrenChanged, rows, name);
}

void LibraryFileChooser::nameControl(QObject *control, const QString &name)
{
    if (!control)
        return;
    // What a view sets with Accessible.name, which script cannot set on an item made elsewhere.
    QObject *attached = qmlAttachedPropertiesObject<QQuickAccessibleAttached>(control, true);
    if (auto *accessible = qobject_cast<QQuickAccessibleAttached *>(attached))
        accessible->setName(name);
}
