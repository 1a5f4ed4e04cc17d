// The data-and-privacy pane's two diagnostics switches: the event journal on this computer, which
// is deleted the moment it is turned off, and the diagnostics upload.
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class DebugLogService;
class SettingsStore;

class PrivacyPaneModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool journalEnabled READ journalEnabled NOTIFY changed)
    Q_PROPERTY(bool uploadEnabled READ uploadEnabled NOTIFY changed)
    // Names the file the journal really writes.
    Q_PROPERTY(QString journalSubtitle READ journalSubtitle NOTIFY changed)

public:
    explicit PrivacyPaneModel(QObject *parent = nullptr);
    PrivacyPaneModel(SettingsStore *settings, DebugLogService *log, QObject *parent = nullptr);

    [[nodiscard]] bool journalEnabled() const;
    [[nodiscard]] bool uploadEnabled() const;
    [[nodiscard]] QString journalSubtitle() const;

    Q_INVOKABLE void toggleJournal();
    Q_INVOKABLE void toggleUpload();

Q_SIGNALS:
    void changed();

private:
    QPointer<SettingsStore> m_settings;
    QPointer<DebugLogService> m_log;
};
