#include "Companion/Library/LibraryFileChooser.h"

#include <QFileInfo>
#include <QWindow>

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

bool LibraryFileChooser::holdsFile(const QUrl &file)
{
    return file.isLocalFile() && QFileInfo::exists(file.toLocalFile());
}
