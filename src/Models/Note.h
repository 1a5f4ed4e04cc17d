// One voice note: title, text, times, tags and its audio length.
#pragma once

#include "Models/Record.h"

// Gives typed names to the values that Record holds as a list of QVariant: each accessor passes
// its index from Field to a reader or setter of the base class. The field setters end in
// Record::setValue(), which normalises the value and tells the context the record belongs to, if
// there is one.
class Note final : public Record
{
public:
    // Each enumerator is the index of its field in schema(), so the two lists must change
    // together. Id has to stay at 0, the index that setValue() turns down.
    enum Field { Id, Title, Body, CreatedAt, UpdatedAt, PinnedAt, TagsJSON, AudioDurationSeconds, WordCount };

    static const RecordSchema &schema();

    // Every field at its declared default.
    Note();
    // Neighbouring arguments share a type (title and body, the two times, the two numbers), so a
    // swapped pair still compiles.
    Note(const QUuid &id, const QString &title, const QString &body, const QDateTime &createdAt, const QDateTime &updatedAt, const std::optional<QDateTime> &pinnedAt, const QString &tagsJSON, qint64 audioDurationSeconds, qint64 wordCount);

    [[nodiscard]] QString title() const { return text(Title); }
    void setTitle(const QString &value) { setValue(Title, value); }
    [[nodiscard]] QString body() const { return text(Body); }
    void setBody(const QString &value) { setValue(Body, value); }
    [[nodiscard]] QDateTime createdAt() const { return dateTime(CreatedAt); }
    void setCreatedAt(const QDateTime &value) { setValue(CreatedAt, value); }
    [[nodiscard]] QDateTime updatedAt() const { return dateTime(UpdatedAt); }
    void setUpdatedAt(const QDateTime &value) { setValue(UpdatedAt, value); }
    [[nodiscard]] std::optional<QDateTime> pinnedAt() const { return optionalDateTime(PinnedAt); }
    // An empty optional is passed on as an invalid QVariant, and the getter reads an invalid value
    // back as an empty optional.
    void setPinnedAt(const std::optional<QDateTime> &value) { setOptionalDateTime(PinnedAt, value); }
    [[nodiscard]] QString tagsJSON() const { return text(TagsJSON); }
    void setTagsJSON(const QString &value) { setValue(TagsJSON, value); }
    [[nodiscard]] qint64 audioDurationSeconds() const { return integer(AudioDurationSeconds); }
    void setAudioDurationSeconds(qint64 value) { setValue(AudioDurationSeconds, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] qint64 wordCount() const { return integer(WordCount); }
    void setWordCount(qint64 value) { setValue(WordCount, QVariant::fromValue<qint64>(value)); }
};
