/*
 * Turns the profile of the edited application into rows with switches, and its chat-switch phrases
 * into one editable text. Values are read afresh from the profile service and the editor on
 * request, with nothing cached, so the one signal changed() is enough to refresh all of them.
 * Switches are written to the service and phrases to the editor's record. Neither setter emits
 * changed() itself; the refresh comes back through the signals connected here.
 */
#include "Companion/Settings/AppEditor/AppVoiceCommandsModel.h"

#include "Apps/Services/AppProfileService.h"
#include "Companion/Settings/AppEditor/AppSettingsEditorModel.h"
#include "Companion/Settings/SettingsServices.h"

using namespace Qt::StringLiterals;

AppVoiceCommandsModel::AppVoiceCommandsModel(QObject *parent)
    : AppVoiceCommandsModel(SettingsServices::appProfiles(), parent)
{
}

AppVoiceCommandsModel::AppVoiceCommandsModel(AppProfileService *profiles, QObject *parent)
    : QObject(parent)
    , m_profiles(profiles)
{
    if (m_profiles)
        connect(m_profiles, &AppProfileService::enabledMapChanged, this, &AppVoiceCommandsModel::changed);
}

void AppVoiceCommandsModel::setEditor(AppSettingsEditorModel *editor)
{
    if (m_editor == editor)
        return;
    // Without this, edits in the editor just left would go on refreshing a section that no longer
    // shows it.
    if (m_editor)
        disconnect(m_editor, nullptr, this, nullptr);
    m_editor = editor;
    if (m_editor) {
        connect(m_editor, &AppSettingsEditorModel::settingsChanged, this, &AppVoiceCommandsModel::changed);
        connect(m_editor, &AppSettingsEditorModel::applicationIDChanged, this, &AppVoiceCommandsModel::changed);
    }
    Q_EMIT editorChanged();
    Q_EMIT changed();
}

std::optional<AppProfile> AppVoiceCommandsModel::profile() const
{
    // An editor with no application chosen counts as having no profile, so the section hides and
    // the setters for switches do nothing.
    if (!m_profiles || !m_editor || m_editor->applicationID().isEmpty())
        return std::nullopt;
    return m_profiles->profile(m_editor->applicationID());
}

bool AppVoiceCommandsModel::isShown() const
{
    const std::optional<AppProfile> found = profile();
    return found && !found->capabilities.isEmpty();
}

QVariantList AppVoiceCommandsModel::rows() const
{
    QVariantList rows;
    const std::optional<AppProfile> found = profile();
    if (!found)
        return rows;
    for (const Capability &capability : found->capabilities) {
        // The switch state is asked of the service, because the profile itself is only used for
        // the kinds and the application id.
        rows.append(QVariantMap{{u"kind"_s, CapabilityKinds::rawValue(capability.kind)},
                                {u"title"_s, title(capability.kind)},
                                {u"subtitle"_s, subtitle(capability.kind)},
                                {u"enabled"_s, m_profiles->isEnabled(capability.kind, found->applicationID)}});
    }
    return rows;
}

bool AppVoiceCommandsModel::chatSwitchEnabled() const
{
    const std::optional<AppProfile> found = profile();
    return found && m_profiles->isEnabled(CapabilityKind::chatSwitch, found->applicationID);
}

QString AppVoiceCommandsModel::customTriggers() const
{
    return m_editor ? m_editor->settings().customChatSwitchTriggersCSV : QString();
}

void AppVoiceCommandsModel::setCustomTriggers(const QString &text)
{
    if (m_editor)
        m_editor->edit([&text](PerAppSettings &record) { record.customChatSwitchTriggersCSV = text; });
}

void AppVoiceCommandsModel::setEnabled(const QString &kind, bool on)
{
    const std::optional<CapabilityKind> capability = CapabilityKinds::fromRawValue(kind);
    const std::optional<AppProfile> found = profile();
    // An unknown kind name is dropped silently. A found profile also proves that m_profiles is
    // set, since profile() returns nothing without it.
    if (!capability || !found)
        return;
    m_profiles->setEnabled(on, *capability, found->applicationID);
}

QString AppVoiceCommandsModel::title(CapabilityKind kind)
{
    // A new kind needs its own return here; one that merely breaks would be shown under the
    // chat-switch title.
    switch (kind) {
    case CapabilityKind::chatSwitch:
        break;
    }
    return tr("Switch chat by voice");
}

QString AppVoiceCommandsModel::subtitle(CapabilityKind kind)
{
    switch (kind) {
    case CapabilityKind::chatSwitch:
        break;
    }
    return tr("Say “switch to chat about X”. Finds and opens the chat by name.");
}
