#include "Companion/Library/LibraryFileChooser.h"

#include "Companion/Library/LibraryExportFile.h"
#include "Companion/Library/LibraryFileRows.h"

#include <QFileInfo>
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

void LibraryFileChooser::takeFileList(QObject *popup)
{
    if (popup)
        LibraryFileRows::takeOn(popup);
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
