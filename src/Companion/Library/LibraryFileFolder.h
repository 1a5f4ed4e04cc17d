// Where the import and export file dialogs open: the folder of the last file chosen in either,
// else the home folder (never the folder the program happened to start in).
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class SettingsStore;

class LibraryFileFolder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl folder READ folder NOTIFY folderChanged)

public:
    explicit LibraryFileFolder(QObject *parent = nullptr);
    explicit LibraryFileFolder(SettingsStore *settings, QObject *parent = nullptr);

    [[nodiscard]] QUrl folder() const;
    // Keeps the folder of `file` (a local file chosen in a dialog) for the next dialog.
    Q_INVOKABLE void remember(const QUrl &file);

Q_SIGNALS:
    void folderChanged();

private:
    SettingsStore *m_settings = nullptr;
};
