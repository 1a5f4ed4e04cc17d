// The per-application editor's working copy of one application's settings record: loaded from the
// store when the editor opens, and again whenever the store's record changes while the copy holds
// nothing unsaved; every edit saves at once, writing only the fields the editor changed over the
// record as the store holds it, so another writer's change survives. An edit that moves the
// application to another listening mode routes listening again. The post-paste flag and delay,
// kept outside the record, are written directly.
#pragma once

#include "Apps/Services/PerAppSettings.h"
#include "Apps/Services/UnifiedTone.h"
#include "Health/AlwaysListenMode.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class DictationModeController;
class PerAppSettingsService;
class PostActionResolver;
class SettingsStore;
class UnifiedToneCatalog;

class AppSettingsEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Set once by the view; the record is loaded then.
    Q_PROPERTY(QString applicationID READ applicationID WRITE setApplicationID NOTIFY applicationIDChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY settingsChanged)
    // The store holds a record for the application: the footer offers its removal.
    Q_PROPERTY(bool configured READ isConfigured NOTIFY settingsChanged)

    // raw, title, subtitle and selected of each intensity, fastest first.
    Q_PROPERTY(QVariantList intensityRows READ intensityRows NOTIFY settingsChanged)
    // key, title, caption and selected of each tone of the list, in its order: with the record, the
    // list may come later.
    Q_PROPERTY(QVariantList toneRows READ toneRows NOTIFY settingsChanged)
    Q_PROPERTY(bool globalToneSelected READ globalToneSelected NOTIFY settingsChanged)
    Q_PROPERTY(bool customPromptSelected READ customPromptSelected NOTIFY settingsChanged)
    Q_PROPERTY(bool samplesSelected READ samplesSelected NOTIFY settingsChanged)
    Q_PROPERTY(QString customPrompt READ customPrompt WRITE setCustomPrompt NOTIFY settingsChanged)
    Q_PROPERTY(QString customPromptCaption READ customPromptCaption NOTIFY settingsChanged)
    Q_PROPERTY(QStringList sampleMessages READ sampleMessages NOTIFY settingsChanged)
    Q_PROPERTY(QString samplesCaption READ samplesCaption NOTIFY settingsChanged)
    // title, subtitle and selected of each translation target, in order.
    Q_PROPERTY(QVariantList translateRows READ translateRows NOTIFY settingsChanged)

    Q_PROPERTY(QString inheritedPostActionSubtitle READ inheritedPostActionSubtitle NOTIFY postActionChanged)
    Q_PROPERTY(bool hasExplicitPostActionOverride READ hasExplicitPostActionOverride NOTIFY postActionChanged)
    // raw, title, subtitle and selected of each post-paste action.
    Q_PROPERTY(QVariantList postActionRows READ postActionRows NOTIFY postActionChanged)
    Q_PROPERTY(QString postActionDelayLabel READ postActionDelayLabel NOTIFY postActionChanged)
    Q_PROPERTY(double postActionDelaySliderValue READ postActionDelaySliderValue NOTIFY postActionChanged)

    // row (its number for `pickPause`), title, blurb and chips (label, value, selected) of each
    // pause-window row.
    Q_PROPERTY(QVariantList pauseRows READ pauseRows NOTIFY settingsChanged)

public:
    static constexpr qint64 minimumDelayMs = 50;
    static constexpr qint64 maximumDelayMs = 2500;
    inline static const QString rerouteReason = QStringLiteral("per-app listen mode changed");

    explicit AppSettingsEditorModel(QObject *parent = nullptr);
    AppSettingsEditorModel(PerAppSettingsService *perApp, PostActionResolver *postActions, SettingsStore *settings,
                           DictationModeController *modes, UnifiedToneCatalog *tones, QObject *parent = nullptr);

    [[nodiscard]] QString applicationID() const { return m_applicationID; }
    void setApplicationID(const QString &applicationID);
    [[nodiscard]] QString displayName() const { return m_copy.displayName; }
    [[nodiscard]] bool isConfigured() const;
    // The working copy every section reads.
    [[nodiscard]] const PerAppSettings &settings() const { return m_copy; }
    // The one road by which the sections change the working copy: applies `change` and saves.
    void edit(const std::function<void(PerAppSettings &)> &change);
    // The mode `record` listens in: its own override when that names a mode, else the global one.
    [[nodiscard]] AlwaysListenMode resolvedListenMode(const PerAppSettings &record) const;
    [[nodiscard]] AlwaysListenMode effectiveListenMode() const { return resolvedListenMode(m_copy); }
    // The global mode as stored now.
    [[nodiscard]] AlwaysListenMode globalListenMode() const;

    [[nodiscard]] QVariantList intensityRows() const;
    [[nodiscard]] QVariantList toneRows() const;
    [[nodiscard]] bool globalToneSelected() const;
    [[nodiscard]] bool customPromptSelected() const;
    [[nodiscard]] bool samplesSelected() const;
    [[nodiscard]] QString customPrompt() const { return m_copy.customPrompt; }
    // Stored exactly as typed.
    void setCustomPrompt(const QString &prompt);
    [[nodiscard]] QString customPromptCaption() const;
    [[nodiscard]] QStringList sampleMessages() const { return m_copy.sampleMessages; }
    [[nodiscard]] QString samplesCaption() const;
    [[nodiscard]] QVariantList translateRows() const;

    [[nodiscard]] QString inheritedPostActionSubtitle() const;
    [[nodiscard]] bool hasExplicitPostActionOverride() const;
    [[nodiscard]] QVariantList postActionRows() const;
    [[nodiscard]] QString postActionDelayLabel() const;
    [[nodiscard]] double postActionDelaySliderValue() const;

    [[nodiscard]] QVariantList pauseRows() const;

    Q_INVOKABLE void selectIntensity(const QString &raw);
    Q_INVOKABLE void selectGlobalTone();
    Q_INVOKABLE void selectTone(const QString &key);
    Q_INVOKABLE void selectCustomPrompt();
    Q_INVOKABLE void selectSamples();
    // Appends the text trimmed; false (nothing stored) when it is blank.
    Q_INVOKABLE bool addSample(const QString &text);
    Q_INVOKABLE void removeSample(int index);
    // The row's number in `translateRows`.
    Q_INVOKABLE void selectTranslateTarget(int row);

    // An explicit choice, "none" included, which then wins over the global action.
    Q_INVOKABLE void setPostAction(const QString &raw);
    Q_INVOKABLE void useInheritedPostAction();
    // The slider moved: rounded halves away from zero, clamped to 50...2500 ms and stored.
    Q_INVOKABLE void setPostActionDelay(double milliseconds);
    Q_INVOKABLE void resetPostActionDelay();

    // Stores the chip's value (0: "GLOBAL") in the row's field.
    Q_INVOKABLE void pickPause(int row, qint64 value);

    // The view came on screen: the tone list is asked for (the answer is dropped should the
    // editor be gone by then).
    Q_INVOKABLE void loadTones();

Q_SIGNALS:
    void applicationIDChanged();
    void settingsChanged();
    void postActionChanged();

private:
    void reload();
    void followStore();
    [[nodiscard]] QString delayKey() const;
    [[nodiscard]] qint64 storedDelayMs() const;
    [[nodiscard]] bool toneRowSelected(const QString &key) const;

    QPointer<PerAppSettingsService> m_perApp;
    PostActionResolver *m_postActions = nullptr;
    QPointer<SettingsStore> m_settings;
    QPointer<DictationModeController> m_modes;
    UnifiedToneCatalog *m_toneCatalog = nullptr;
    QString m_applicationID;
    // The working copy, and the record as the store held it when the copy last matched it.
    PerAppSettings m_copy;
    PerAppSettings m_loaded;
    // Set while a load replaces the copy: nothing a load does is ever saved.
    bool m_loading = false;
    qint64 m_delayMs = 0;
    QList<UnifiedTone> m_tones;
};
