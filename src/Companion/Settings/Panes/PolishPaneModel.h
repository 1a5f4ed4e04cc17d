// The Polish pane: the global style (a named tone or the user's own prompt), the prompt, the tone
// presets of the store with the user's default marked, and the default intensity. Showing the pane
// or choosing a tone stores the five built-in tones that are missing; a save the store refuses is
// logged and told to the user.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Clock;
class EventLog;
class ModelContainer;
class SettingsStore;

class PolishPaneModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool customPrompt READ isCustomPrompt NOTIFY settingsChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY settingsChanged)
    Q_PROPERTY(QString intensity READ intensity WRITE setIntensity NOTIFY settingsChanged)
    // value and label of each intensity, fastest first.
    Q_PROPERTY(QVariantList intensityOptions READ intensityOptions NOTIFY languageChanged)
    Q_PROPERTY(QString intensityBlurb READ intensityBlurb NOTIFY settingsChanged)
    // keyRaw, title, caption and selected of each preset shown, in order.
    Q_PROPERTY(QVariantList presets READ presets NOTIFY presetsChanged)
    // Set when the store refused to keep a choice; empty otherwise.
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)

public:
    explicit PolishPaneModel(QObject *parent = nullptr);
    PolishPaneModel(SettingsStore *settings, ModelContainer *store, Clock &clock, EventLog *log,
                    QObject *parent = nullptr);

    [[nodiscard]] bool isCustomPrompt() const;
    [[nodiscard]] QString prompt() const;
    void setPrompt(const QString &prompt);
    [[nodiscard]] QString intensity() const;
    void setIntensity(const QString &raw);
    [[nodiscard]] static QVariantList intensityOptions();
    [[nodiscard]] QString intensityBlurb() const;
    [[nodiscard]] QVariantList presets() const;
    [[nodiscard]] QString saveError() const { return m_saveError; }

    // The pane came on screen.
    Q_INVOKABLE void appear() { seedIfNeeded(); }
    // Stored by name: "tone" or "custom_prompt".
    Q_INVOKABLE void selectStyle(bool customPrompt);
    // Marks every preset of the key, and only those, as the default tone.
    Q_INVOKABLE void selectPreset(const QString &keyRaw);

Q_SIGNALS:
    void settingsChanged();
    void presetsChanged();
    void saveErrorChanged();
    void languageChanged();

private:
    void seedIfNeeded();
    void save(const QString &step);
    void setSaveError(const QString &error);

    QPointer<SettingsStore> m_settings;
    QPointer<ModelContainer> m_store;
    Clock &m_clock;
    EventLog *m_log = nullptr;
    QString m_saveError;
};
