// One application's tailored choices: polish, style, translation, post-paste key, limits and phrases.
#pragma once

#include "Core/PolishIntensity.h"
#include "Core/PolishStyleSource.h"
#include "Apps/TranslateTarget.h"
#include "Models/PostAction.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

struct PerAppSettings {
    static constexpr qsizetype kMaxWakeWords = 50;

    QString applicationID;
    QString displayName;
    // None: inherit.
    std::optional<PolishIntensity> polishIntensity;
    QString customPrompt;
    QStringList sampleMessages;
    // None: inherit the user-wide style source.
    std::optional<PolishStyleSource> polishStyleSource;
    TranslateTarget translateTarget = TranslateTarget::Off;
    PostAction postAction = PostAction::none;
    // Empty: inherit.
    QString tonePresetOverride;
    // Positive values replace the user-wide setting for this application; 0 leaves it.
    qint64 silenceHysteresisMsOverride = 0;
    qint64 stitchingWindowMsOverride = 0;
    qint64 maxDictationSecOverride = 0;
    // "always_on", "wake_word", "keyboard"; empty: inherit.
    QString alwaysListenModeOverride;
    QString customChatSwitchTriggersCSV;
    QStringList wakeWordsOverride;

    [[nodiscard]] static PerAppSettings defaults(const QString &applicationID, const QString &displayName);
    [[nodiscard]] const QString &id() const { return applicationID; }

    // A copy with the user-wide style filled in where this record has none of its own.
    [[nodiscard]] PerAppSettings applyingGlobalPolishDefaults(std::optional<PolishStyleSource> styleSource,
                                                              const QString &customPrompt) const;
    // The comma-separated phrases, trimmed of spaces and tabs, blanks dropped, order kept.
    [[nodiscard]] QStringList customChatSwitchTriggers() const;

    // Throws JsonDecodeError. Reads the older "writingStyle" member when no intensity is stored.
    [[nodiscard]] static PerAppSettings fromJson(const QJsonValue &value);
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const PerAppSettings &, const PerAppSettings &) = default;
};

namespace PostActions
{
[[nodiscard]] QList<PostAction> all();
// Interface texts, translated for the interface language.
[[nodiscard]] QString label(PostAction action);
[[nodiscard]] QString blurb(PostAction action);
}
