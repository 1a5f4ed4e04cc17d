// The per-application editor's voice-command section: for an application with a built-in profile,
// a switch per capability (kept by the profile service, saved at once) and, while chat switching is
// on, the user's own chat-switch phrases, kept as typed in the application's settings record.
#pragma once

#include "Companion/Settings/AppEditor/AppSettingsEditorModel.h"
#include "Apps/AppProfile.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AppProfileService;

class AppVoiceCommandsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppSettingsEditorModel *editor READ editor WRITE setEditor NOTIFY editorChanged)
    // The application has a profile with at least one capability: only then is the section shown.
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    // kind (its stored name), title, subtitle and enabled of each capability, in the profile's order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool chatSwitchEnabled READ chatSwitchEnabled NOTIFY changed)
    Q_PROPERTY(QString customTriggers READ customTriggers WRITE setCustomTriggers NOTIFY changed)

public:
    explicit AppVoiceCommandsModel(QObject *parent = nullptr);
    explicit AppVoiceCommandsModel(AppProfileService *profiles, QObject *parent = nullptr);

    [[nodiscard]] AppSettingsEditorModel *editor() const { return m_editor; }
    void setEditor(AppSettingsEditorModel *editor);

    [[nodiscard]] bool isShown() const;
    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] bool chatSwitchEnabled() const;
    [[nodiscard]] QString customTriggers() const;
    // Stored exactly as typed.
    void setCustomTriggers(const QString &text);

    // The switch of the capability of that stored name.
    Q_INVOKABLE void setEnabled(const QString &kind, bool on);

    [[nodiscard]] static QString title(CapabilityKind kind);
    [[nodiscard]] static QString subtitle(CapabilityKind kind);

Q_SIGNALS:
    void editorChanged();
    void changed();

private:
    [[nodiscard]] std::optional<AppProfile> profile() const;

    QPointer<AppProfileService> m_profiles;
    QPointer<AppSettingsEditorModel> m_editor;
};
