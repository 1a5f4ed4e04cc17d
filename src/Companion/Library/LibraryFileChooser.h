// Which file chooser the library's import and export dialogs show: the desktop's own through the
// portal where one answers, else the dialog drawn inside the window, which the views dress in
// the app's look (it is reached here because the dialog type does not hand it out).
#pragma once

#include "Platform/Desktop/PortalFileChooser.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class LibraryFileChooser final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool desktopChooser READ desktopChooser NOTIFY desktopChooserChanged)

public:
    explicit LibraryFileChooser(QObject *parent = nullptr);

    [[nodiscard]] bool desktopChooser() const { return m_portal.available(); }
    // The in-window dialog `fileDialog` (a FileDialog) shows while it is open, or null when it
    // shows the desktop's own or is closed.
    Q_INVOKABLE [[nodiscard]] static QObject *inWindowDialog(QObject *fileDialog);
    // Names `control` of the drawn dialog for screen readers: some of its fields and buttons come
    // without a name.
    Q_INVOKABLE static void nameControl(QObject *control, const QString &name);
    // Makes the file list of the drawn dialog `popup` work by keyboard and tell a screen reader
    // each row's file and whether it is picked (LibraryFileRows), now and at each later opening.
    Q_INVOKABLE static void takeFileList(QObject *popup);
    // `file` as a dialog answered it, as a file URL: the drawn dialog answers a typed name with a
    // bare path, which it cannot be opened on again, nor is a folder kept from. What names no local
    // file comes back as it was, for the export to refuse with its reason.
    Q_INVOKABLE [[nodiscard]] static QUrl chosenFile(const QUrl &file);
    // Whether saving to `file` (picked or typed) would replace a file: the drawn dialog does not
    // ask itself.
    Q_INVOKABLE [[nodiscard]] static bool holdsFile(const QUrl &file);

Q_SIGNALS:
    void desktopChooserChanged();

private:
    PortalFileChooser m_portal;
};
