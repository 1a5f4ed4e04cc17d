// One tone of the user's tone library: key, name, caption, whether built in or chosen, and its levels.
#pragma once

#include "Models/Record.h"

// A typed view over the value list held by Record. It adds no data members, so whatever is set
// here is what the store sees through the untyped access, and change tracking stays in the base
// class.
class TonePreset final : public Record
{
public:
    // Each number is an index into the schema's field list and the record's values. A new field
    // has to take the same position here and in schema(), or accessors would read a neighbour's
    // value.
    enum Field { Id, KeyRaw, DisplayName, Caption, IsBuiltIn, IsSelected, CreatedAt, VoiceDescription, Formality, Verbosity, Energy, EmojiLevel };

    // One instance shared by all presets. It lives until the program ends, so the schema pointer
    // kept in each record stays valid.
    static const RecordSchema &schema();

    // Every field at its declared default.
    TonePreset();
    TonePreset(const QUuid &id, const QString &keyRaw, const QString &displayName, const QString &caption, bool isBuiltIn, bool isSelected, const QDateTime &createdAt, const QString &voiceDescription, qint64 formality, qint64 verbosity, qint64 energy, qint64 emojiLevel);

    [[nodiscard]] QString keyRaw() const { return text(KeyRaw); }
    void setKeyRaw(const QString &value) { setValue(KeyRaw, value); }
    [[nodiscard]] QString displayName() const { return text(DisplayName); }
    void setDisplayName(const QString &value) { setValue(DisplayName, value); }
    [[nodiscard]] QString caption() const { return text(Caption); }
    void setCaption(const QString &value) { setValue(Caption, value); }
    [[nodiscard]] bool isBuiltIn() const { return boolean(IsBuiltIn); }
    void setIsBuiltIn(bool value) { setValue(IsBuiltIn, value); }
    // A plain stored flag: setting it on one preset leaves the others as they are, so keeping a
    // single choice is up to the caller.
    [[nodiscard]] bool isSelected() const { return boolean(IsSelected); }
    void setIsSelected(bool value) { setValue(IsSelected, value); }
    [[nodiscard]] QDateTime createdAt() const { return dateTime(CreatedAt); }
    void setCreatedAt(const QDateTime &value) { setValue(CreatedAt, value); }
    [[nodiscard]] QString voiceDescription() const { return text(VoiceDescription); }
    void setVoiceDescription(const QString &value) { setValue(VoiceDescription, value); }
    [[nodiscard]] qint64 formality() const { return integer(Formality); }
    // Wrapped explicitly as qint64, the in-memory form of Integer fields. The levels are passed on
    // without a range check.
    void setFormality(qint64 value) { setValue(Formality, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] qint64 verbosity() const { return integer(Verbosity); }
    void setVerbosity(qint64 value) { setValue(Verbosity, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] qint64 energy() const { return integer(Energy); }
    void setEnergy(qint64 value) { setValue(Energy, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] qint64 emojiLevel() const { return integer(EmojiLevel); }
    void setEmojiLevel(qint64 value) { setValue(EmojiLevel, QVariant::fromValue<qint64>(value)); }
};
