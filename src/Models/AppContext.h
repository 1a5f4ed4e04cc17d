// What was learned about dictating into one application: counts, last use and recent languages.
#pragma once

#include "Models/Record.h"

// Each accessor of a single field passes its Field value to text(), integer(), dateTime() or
// setValue(), so the class has no data members of its own. A new field needs an enumerator, a
// schema entry at the same position, an accessor pair and a constructor argument.
class AppContext final : public Record
{
public:
    // Numbered in the order of the schema's entries, from Id = 0 to CustomChatSwitchTriggersCSV =
    // 16. Inserting or moving one here without the same change in schema() would make the
    // accessors after it reach a neighbouring field. Queries use these numbers too, as
    // AppContextService does with ApplicationID.
    enum Field { Id, ApplicationID, DisplayName, PreferredToneOverride, SampleMessagesJSON, LanguagesCSV, DictationCount, TotalWords, FirstSeenAt, LastUsedAt, AutoEnterOverride, PolishOverride, SilenceHysteresisMsOverride, StitchingWindowMsOverride, ContinuousEnabledOverride, AlwaysListenModeOverride, CustomChatSwitchTriggersCSV };

    // Returns the same object on each call; it lives until the program ends.
    static const RecordSchema &schema();

    // Every field at its declared default.
    AppContext();
    // The arguments follow the order of Field. Many neighbours share a type, so two swapped ones
    // would still compile.
    AppContext(const QUuid &id, const QString &applicationID, const QString &displayName, const QString &preferredToneOverride, const QString &sampleMessagesJSON, const QString &languagesCSV, qint64 dictationCount, qint64 totalWords, const QDateTime &firstSeenAt, const QDateTime &lastUsedAt, qint64 autoEnterOverride, qint64 polishOverride, qint64 silenceHysteresisMsOverride, qint64 stitchingWindowMsOverride, qint64 continuousEnabledOverride, const QString &alwaysListenModeOverride, const QString &customChatSwitchTriggersCSV);

    // AppContextService looks a row up by this value, which is stored under the name "bundleID".
    [[nodiscard]] QString applicationID() const { return text(ApplicationID); }
    void setApplicationID(const QString &value) { setValue(ApplicationID, value); }
    [[nodiscard]] QString displayName() const { return text(DisplayName); }
    void setDisplayName(const QString &value) { setValue(DisplayName, value); }
    [[nodiscard]] QString preferredToneOverride() const { return text(PreferredToneOverride); }
    void setPreferredToneOverride(const QString &value) { setValue(PreferredToneOverride, value); }
    // Raw JSON text, an empty array by default; it is neither parsed nor checked here.
    [[nodiscard]] QString sampleMessagesJSON() const { return text(SampleMessagesJSON); }
    void setSampleMessagesJSON(const QString &value) { setValue(SampleMessagesJSON, value); }
    // The stored text as it is, blanks included; languages() gives the trimmed list.
    [[nodiscard]] QString languagesCSV() const { return text(LanguagesCSV); }
    void setLanguagesCSV(const QString &value) { setValue(LanguagesCSV, value); }
    [[nodiscard]] qint64 dictationCount() const { return integer(DictationCount); }
    // The explicit qint64 keeps the variant's type equal to that of the schema's default.
    void setDictationCount(qint64 value) { setValue(DictationCount, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] qint64 totalWords() const { return integer(TotalWords); }
    void setTotalWords(qint64 value) { setValue(TotalWords, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] QDateTime firstSeenAt() const { return dateTime(FirstSeenAt); }
    void setFirstSeenAt(const QDateTime &value) { setValue(FirstSeenAt, value); }
    // Stamped by AppContextService with each dictation it counts; firstSeenAt is not touched
    // there.
    [[nodiscard]] QDateTime lastUsedAt() const { return dateTime(LastUsedAt); }
    void setLastUsedAt(const QDateTime &value) { setValue(LastUsedAt, value); }
    // Starts at -1, as polishOverride and continuousEnabledOverride do, whereas the two overrides
    // with Ms in their names start at 0.
    [[nodiscard]] qint64 autoEnterOverride() const { return integer(AutoEnterOverride); }
    void setAutoEnterOverride(qint64 value) { setValue(AutoEnterOverride, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] qint64 polishOverride() const { return integer(PolishOverride); }
    void setPolishOverride(qint64 value) { setValue(PolishOverride, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] qint64 silenceHysteresisMsOverride() const { return integer(SilenceHysteresisMsOverride); }
    void setSilenceHysteresisMsOverride(qint64 value) { setValue(SilenceHysteresisMsOverride, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] qint64 stitchingWindowMsOverride() const { return integer(StitchingWindowMsOverride); }
    void setStitchingWindowMsOverride(qint64 value) { setValue(StitchingWindowMsOverride, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] qint64 continuousEnabledOverride() const { return integer(ContinuousEnabledOverride); }
    void setContinuousEnabledOverride(qint64 value) { setValue(ContinuousEnabledOverride, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] QString alwaysListenModeOverride() const { return text(AlwaysListenModeOverride); }
    void setAlwaysListenModeOverride(const QString &value) { setValue(AlwaysListenModeOverride, value); }
    [[nodiscard]] QString customChatSwitchTriggersCSV() const { return text(CustomChatSwitchTriggersCSV); }
    void setCustomChatSwitchTriggersCSV(const QString &value) { setValue(CustomChatSwitchTriggersCSV, value); }

    // `languagesCSV` as a list, most recent first: empty pieces between commas are dropped, spaces
    // and tabs around each piece are trimmed (so a blank piece reads as an empty code).
    [[nodiscard]] QStringList languages() const;
    // Stores the list joined by "," without spaces.
    void setLanguages(const QStringList &languages) { setLanguagesCSV(languages.join(u',')); }
};
