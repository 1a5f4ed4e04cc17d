// The user's writing and voice profile: stated and derived traits, the two documents, languages and messaging preferences.
#pragma once

#include "Models/Record.h"

#include <memory>

// A typed face over Record: each accessor names a Field and passes it to Record's reader or
// setValue, so the class has no data members of its own. Many traits come as a pair, a hard value
// and a soft one, and the effective methods choose between the two at the moment of the call.
// Callers that want the trait to act on should ask for the effective value; the plain getters show
// one side only.
class UserProfile final : public Record
{
public:
    // The enumerators stand in the same order as the rows of schema(): HardActivity is 6 and
    // "hardActivity" is the seventh row. Insert, move or remove a field in both places together,
    // or the positions no longer agree. The names need not match:
    // RecentMessagingHostApplicationIDs stands at the row called "recentMessagingHostBundleIDs".
    // The enum is unscoped, so a Field converts to an integer without a cast.
    enum Field { Id, CreatedAt, UpdatedAt, LastConsolidatedAt, ConsolidationVersion, ProfileContentVersion, HardActivity, SoftActivity, HardSpeechNotes, SoftSpeechPatterns, HardHobbies, SoftHobbies, HardWritingStyle, SoftWritingStyle, HardGender, HardAgeBand, HardLocation, SoftDemographicsNotes, HardTone, SoftTone, HardTargetAudience, SoftTargetAudience, HardRedFlags, SoftRedFlags, RecentPostTopics, HardPrimaryColorHex, HardAccentColorHex, HardNeutralColorHex, HardPlatforms, VoiceSignatureJSON, FactSheetJSON, UserAuthoredFieldKeysJSON, PreferredMessagingTone, RecentMessagingHostApplicationIDs, MessageLengthPreference, SampleApprovedMessages, VoiceSampleTranscript, EnabledLanguages, PerAppToneJSON };

    // One object for all profiles, returned by reference and alive until the program ends.
    static const RecordSchema &schema();

    // Every field at its declared default.
    UserProfile();
    // A new profile: every default, created and updated at the one instant `now`.
    static std::shared_ptr<UserProfile> create(const QDateTime &now = QDateTime::currentDateTimeUtc());

    // The reader must fit the type declared in the schema row: dateTime() here for a DateTime
    // field, text() for Text, textList() for TextList. A changed row type calls for a changed
    // accessor.
    [[nodiscard]] QDateTime createdAt() const { return dateTime(CreatedAt); }
    void setCreatedAt(const QDateTime &value) { setValue(CreatedAt, value); }
    [[nodiscard]] QDateTime updatedAt() const { return dateTime(UpdatedAt); }
    void setUpdatedAt(const QDateTime &value) { setValue(UpdatedAt, value); }
    // The one date that may be absent, declared OptionalDateTime in the schema. Test the optional
    // before reading it.
    [[nodiscard]] std::optional<QDateTime> lastConsolidatedAt() const { return optionalDateTime(LastConsolidatedAt); }
    // This and the content version are 64-bit integers that start at 0, and this class declares no
    // typed setter for either.
    [[nodiscard]] qint64 consolidationVersion() const { return integer(ConsolidationVersion); }
    [[nodiscard]] qint64 profileContentVersion() const { return integer(ProfileContentVersion); }
    [[nodiscard]] QString hardActivity() const { return text(HardActivity); }
    void setHardActivity(const QString &value) { setValue(HardActivity, value); }
    [[nodiscard]] QString softActivity() const { return text(SoftActivity); }
    void setSoftActivity(const QString &value) { setValue(SoftActivity, value); }
    // Unlike most pairs, the speech traits differ in type: the stated side is one text and the
    // derived side a list. That is why effectiveSpeechNotes() has a rule of its own instead of
    // calling effective().
    [[nodiscard]] QString hardSpeechNotes() const { return text(HardSpeechNotes); }
    void setHardSpeechNotes(const QString &value) { setValue(HardSpeechNotes, value); }
    [[nodiscard]] QStringList softSpeechPatterns() const { return textList(SoftSpeechPatterns); }
    void setSoftSpeechPatterns(const QStringList &value) { setValue(SoftSpeechPatterns, value); }
    [[nodiscard]] QStringList hardHobbies() const { return textList(HardHobbies); }
    void setHardHobbies(const QStringList &value) { setValue(HardHobbies, value); }
    [[nodiscard]] QStringList softHobbies() const { return textList(SoftHobbies); }
    void setSoftHobbies(const QStringList &value) { setValue(SoftHobbies, value); }
    // Some traits, such as this one, have a getter but no typed setter here.
    [[nodiscard]] QString hardWritingStyle() const { return text(HardWritingStyle); }
    [[nodiscard]] QString softWritingStyle() const { return text(SoftWritingStyle); }
    void setSoftWritingStyle(const QString &value) { setValue(SoftWritingStyle, value); }
    [[nodiscard]] QString hardGender() const { return text(HardGender); }
    void setHardGender(const QString &value) { setValue(HardGender, value); }
    [[nodiscard]] QString hardAgeBand() const { return text(HardAgeBand); }
    void setHardAgeBand(const QString &value) { setValue(HardAgeBand, value); }
    [[nodiscard]] QString hardLocation() const { return text(HardLocation); }
    void setHardLocation(const QString &value) { setValue(HardLocation, value); }
    // These derived notes are not part of effectiveDemographics(), which reads the stated gender,
    // age band and location alone.
    [[nodiscard]] QString softDemographicsNotes() const { return text(SoftDemographicsNotes); }
    void setSoftDemographicsNotes(const QString &value) { setValue(SoftDemographicsNotes, value); }
    [[nodiscard]] QString hardTone() const { return text(HardTone); }
    void setHardTone(const QString &value) { setValue(HardTone, value); }
    [[nodiscard]] QString softTone() const { return text(SoftTone); }
    [[nodiscard]] QString hardTargetAudience() const { return text(HardTargetAudience); }
    [[nodiscard]] QString softTargetAudience() const { return text(SoftTargetAudience); }
    [[nodiscard]] QStringList hardRedFlags() const { return textList(HardRedFlags); }
    [[nodiscard]] QStringList softRedFlags() const { return textList(SoftRedFlags); }
    [[nodiscard]] QStringList recentPostTopics() const { return textList(RecentPostTopics); }
    void setRecentPostTopics(const QStringList &value) { setValue(RecentPostTopics, value); }
    [[nodiscard]] QString hardPrimaryColorHex() const { return text(HardPrimaryColorHex); }
    [[nodiscard]] QString hardAccentColorHex() const { return text(HardAccentColorHex); }
    [[nodiscard]] QString hardNeutralColorHex() const { return text(HardNeutralColorHex); }
    [[nodiscard]] QStringList hardPlatforms() const { return textList(HardPlatforms); }
    void setHardPlatforms(const QStringList &value) { setValue(HardPlatforms, value); }
    // The document as stored JSON text, "{}" in a new profile. VoiceSignature::fromJson() reads
    // that default as a signature, whereas an empty text would give it no object and so no result.
    [[nodiscard]] QString voiceSignatureJSON() const { return text(VoiceSignatureJSON); }
    void setVoiceSignatureJSON(const QString &value) { setValue(VoiceSignatureJSON, value); }
    [[nodiscard]] QString factSheetJSON() const { return text(FactSheetJSON); }
    void setFactSheetJSON(const QString &value) { setValue(FactSheetJSON, value); }
    // A JSON array held as text, "[]" by default, unlike the other JSON fields, which default to
    // an object.
    [[nodiscard]] QString userAuthoredFieldKeysJSON() const { return text(UserAuthoredFieldKeysJSON); }
    [[nodiscard]] QString preferredMessagingTone() const { return text(PreferredMessagingTone); }
    void setPreferredMessagingTone(const QString &value) { setValue(PreferredMessagingTone, value); }
    // Starts as "short", so a new profile already states a preference.
    [[nodiscard]] QString messageLengthPreference() const { return text(MessageLengthPreference); }
    [[nodiscard]] QStringList sampleApprovedMessages() const { return textList(SampleApprovedMessages); }
    [[nodiscard]] QString voiceSampleTranscript() const { return text(VoiceSampleTranscript); }
    // A new profile lists "en". The setter replaces the whole list and adds nothing to it, so the
    // caller must pass every language that is to stay.
    [[nodiscard]] QStringList enabledLanguages() const { return textList(EnabledLanguages); }
    void setEnabledLanguages(const QStringList &value) { setValue(EnabledLanguages, value); }
    [[nodiscard]] QString perAppToneJSON() const { return text(PerAppToneJSON); }

    // A stated "  runner " gives "runner". A stated text of spaces alone gives the derived text,
    // which is returned untrimmed.
    [[nodiscard]] QString effectiveActivity() const { return effective(hardActivity(), softActivity()); }
    [[nodiscard]] QString effectiveSpeechNotes() const;
    // One side or the other, with no merging: stated {"chess", " "} and derived {"golf"} give
    // {"chess"}, while stated {" "} gives {"golf"}.
    [[nodiscard]] QStringList effectiveHobbies() const { return effective(hardHobbies(), softHobbies()); }
    [[nodiscard]] QString effectiveWritingStyle() const { return effective(hardWritingStyle(), softWritingStyle()); }
    [[nodiscard]] QString effectiveTone() const { return effective(hardTone(), softTone()); }
    [[nodiscard]] QString effectiveTargetAudience() const
    {
        return effective(hardTargetAudience(), softTargetAudience());
    }
    // As with the hobbies, a single stated flag with content hides every derived flag, so a caller
    // that needs both sides must read the two lists itself.
    [[nodiscard]] QStringList effectiveRedFlags() const { return effective(hardRedFlags(), softRedFlags()); }
    // Has no derived fallback: when all three stated parts are blank the result is an empty text.
    [[nodiscard]] QString effectiveDemographics() const;

    // The stated text trimmed when it has content, otherwise the derived text as it is.
    static QString effective(const QString &hard, const QString &soft);
    // The stated elements that have content (blank here means spaces and tabs only), otherwise
    // the derived list as it is.
    static QStringList effective(const QStringList &hard, const QStringList &soft);
};
