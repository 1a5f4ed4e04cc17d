// The per-application editor's listening-mode section: "GLOBAL" or one of the three modes pinned
// for the application. A pin the system cannot honour now (no voiceprint, wake words suspended on
// this audio route, a missing permission) is refused with the reason and the permissions the mode
// still lacks, and nothing is stored; a stored pin re-routes through the editor's save.
#pragma once

#include "Companion/Settings/AppEditor/AppSettingsEditorModel.h"
#include "Health/AlwaysListenMode.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class PermissionWatcherService;
class SettingsStore;
class SpeakerVerifierService;

class AppListenModeModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppSettingsEditorModel *editor READ editor WRITE setEditor NOTIFY editorChanged)
    // value ("" for "GLOBAL", else the mode's raw value), label and selected of each chip.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    // Why the last pick was refused; empty when none is shown.
    Q_PROPERTY(QString refusal READ refusal NOTIFY changed)
    // The refused mode's permissions not yet live and granted, as the permission rows read them.
    Q_PROPERTY(QVariantList missingPermissionRows READ missingPermissionRows NOTIFY changed)

public:
    explicit AppListenModeModel(QObject *parent = nullptr);
    AppListenModeModel(SettingsStore *settings, PermissionWatcherService *permissions, SpeakerVerifierService *verifier,
                       QObject *parent = nullptr);

    [[nodiscard]] AppSettingsEditorModel *editor() const { return m_editor; }
    void setEditor(AppSettingsEditorModel *editor);

    [[nodiscard]] QVariantList chips() const;
    [[nodiscard]] QString refusal() const { return m_refusal; }
    [[nodiscard]] QVariantList missingPermissionRows() const;

    // The application follows the global mode again; nothing is checked.
    Q_INVOKABLE void pickGlobal();
    // Pins the mode of that raw value, unless the system refuses it.
    Q_INVOKABLE void pick(const QString &raw);
    // A missing permission's row button: asks for it, or opens where it is granted.
    Q_INVOKABLE void request(int permission);

Q_SIGNALS:
    void editorChanged();
    void changed();

private:
    void setRefusal(const QString &refusal, std::optional<AlwaysListenMode> blocked);
    void storeOverride(const QString &raw);

    QPointer<SettingsStore> m_settings;
    QPointer<PermissionWatcherService> m_permissions;
    QPointer<SpeakerVerifierService> m_verifier;
    QPointer<AppSettingsEditorModel> m_editor;
    QString m_refusal;
    std::optional<AlwaysListenMode> m_blocked;
};
