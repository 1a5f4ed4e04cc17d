/*
 * Serves two diagnostics switches to QML by reading the settings store on each access, so no copy
 * of a value is kept here. A toggle only writes to the store; the store's change signal comes back
 * through the constructor's connection and makes QML read again. Without a store, reads give the
 * built-in values and toggles do nothing.
 */
#include "Companion/Settings/Panes/PrivacyPaneModel.h"

#include "Auth/DiagnosticsUploadSettings.h"
#include "Companion/Shared/CompanionServices.h"
#include "Companion/Settings/SettingsServices.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/DiagnosticsSettings.h"
#include "Diagnostics/EventJournal.h"
#include "Localization/LocalizationController.h"

PrivacyPaneModel::PrivacyPaneModel(QObject *parent)
    : PrivacyPaneModel(CompanionServices::settings(), SettingsServices::debugLog(), parent)
{
}

PrivacyPaneModel::PrivacyPaneModel(SettingsStore *settings, DebugLogService *log, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_log(log)
{
    if (m_settings) {
        // The signal carries the name of the setting that changed, so keys other than these two
        // are dropped here.
        connect(m_settings, &SettingsStore::changed, this, [this](const QString &key) {
            if (key == DiagnosticsSettings::journalEnabled.name() || key == DiagnosticsUploadSettings::uploadEnabled.name())
                Q_EMIT changed();
        });
    }
    // The subtitle is translated on each read, so a new language must prompt another read.
    if (LocalizationController *localization = CompanionServices::localization())
        connect(localization, &LocalizationController::localeChanged, this, &PrivacyPaneModel::changed);
}

bool PrivacyPaneModel::journalEnabled() const
{
    const auto &setting = DiagnosticsSettings::journalEnabled;
    return m_settings ? m_settings->get(setting) : setting.builtIn;
}

bool PrivacyPaneModel::uploadEnabled() const
{
    const auto &setting = DiagnosticsUploadSettings::uploadEnabled;
    return m_settings ? m_settings->get(setting) : setting.builtIn;
}

QString PrivacyPaneModel::journalSubtitle() const
{
    // The open journal's own path wins; the default path stands in when there is no log or no
    // journal.
    const EventJournal *journal = m_log ? m_log->journal() : nullptr;
    const QString path = journal ? journal->path() : EventJournal::defaultPath();
    if (path.isEmpty())
        return tr("Stores recent app events on this computer for support tickets. Toggle off if you’d prefer no "
                  "on-disk record.");
    return tr("Stores recent app events to %1 for support tickets. Toggle off if you’d prefer no on-disk record.")
        .arg(path);
}

void PrivacyPaneModel::toggleJournal()
{
    if (!m_settings)
        return;
    // Must come before the check below, which reads the store again: from true, false is written,
    // journalEnabled() then gives false and the file is deleted.
    m_settings->set(DiagnosticsSettings::journalEnabled, !journalEnabled());
    // Off means no record on disk at all, not only that nothing more is added.
    if (!journalEnabled() && m_log)
        m_log->deleteJSONLFile();
}

void PrivacyPaneModel::toggleUpload()
{
    if (m_settings)
        m_settings->set(DiagnosticsUploadSettings::uploadEnabled, !uploadEnabled());
}
