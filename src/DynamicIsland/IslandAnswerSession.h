// The answer being shown and what it was polished into: the polish history with its cursor, the
// cache of polished variants, the highlighted chip, the host's custom prompt and samples, where
// the answer was pasted, and the tones the chips offer.
#pragma once

#include "Apps/LocalizedTone.h"
#include "Apps/Services/UnifiedTone.h"
#include "Core/PolishStyleSource.h"
#include "DynamicIsland/IslandModels.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QObject>

#include <functional>
#include <optional>

class AppState;
class FocusedAppService;
class PerAppSettingsService;

class IslandAnswerSession final : public QObject
{
    Q_OBJECT

public:
    using ToneSource = std::function<QCoro::Task<QList<UnifiedTone>>(QString locale)>;

    static constexpr int historyLimit = 100;
    // The tone key that names the unpolished transcript.
    static constexpr char rawToneKey[] = "__raw__";

    // Each reference outlives the session; `tones` unset: no tones.
    IslandAnswerSession(AppState &appState, FocusedAppService &focusedApp, PerAppSettingsService &perApp,
                        ToneSource tones, QObject *parent = nullptr);

    [[nodiscard]] const QList<LocalizedTone> &tones() const { return m_tones; }
    [[nodiscard]] QString customPrompt() const { return m_customPrompt; }
    [[nodiscard]] QStringList sampleMessages() const { return m_sampleMessages; }
    [[nodiscard]] PolishStyleSource chipStyleSource() const { return m_chipStyleSource; }
    [[nodiscard]] std::optional<QString> chipToneKey() const { return m_chipToneKey; }
    [[nodiscard]] const QMap<QString, QString> &variants() const { return m_variants; }
    [[nodiscard]] const QList<PolishStep> &history() const { return m_history; }
    [[nodiscard]] int cursor() const { return m_cursor; }
    [[nodiscard]] std::optional<QString> pastedHostBundleID() const { return m_pastedHostBundleID; }
    [[nodiscard]] bool canGoBack() const;
    [[nodiscard]] bool canGoForward() const;
    [[nodiscard]] bool hasSamples() const;
    [[nodiscard]] bool hasCustomPrompt() const;

    // Starts a session for this result unless it is the one already held.
    void seedIfNeeded(const QString &transcript, const QString &polished);
    // The result is gone: the next one seeds a new session.
    void forgetSeed();
    // False when the step is the last one already.
    bool append(const PolishStep &step);
    [[nodiscard]] std::optional<QString> cachedVariant(PolishStyleSource source, const QString &toneKey,
                                                       const std::optional<QString> &language) const;
    void cacheVariant(const QString &text, PolishStyleSource source, const QString &toneKey,
                      const std::optional<QString> &language);
    void clearVariants();
    std::optional<PolishStep> goBack();
    std::optional<PolishStep> goForward();
    void applyChipHighlight(const PolishStep &step);
    void loadTonesForCurrentLocale();
    // The interface language changed: the tones' names and captions are said in the new one.
    void relabelTones();
    // Back to no session; the tones stay.
    void reset();

    [[nodiscard]] static QString cacheKey(PolishStyleSource source, const QString &tone,
                                          const std::optional<QString> &language);

Q_SIGNALS:
    void changed();
    void tonesChanged();

private:
    AppState &m_appState;
    FocusedAppService &m_focusedApp;
    PerAppSettingsService &m_perApp;
    ToneSource m_toneSource;

    // As the source gave them, for relabelling; `m_tones` as shown.
    QList<UnifiedTone> m_loadedTones;
    QList<LocalizedTone> m_tones;
    QString m_customPrompt;
    QStringList m_sampleMessages;
    PolishStyleSource m_chipStyleSource = PolishStyleSource::Tone;
    std::optional<QString> m_chipToneKey;
    QMap<QString, QString> m_variants;
    QList<PolishStep> m_history;
    int m_cursor = -1;
    std::optional<QString> m_pastedHostBundleID;
    std::optional<QString> m_seededTranscript;
};
