// One finished dictation: what was heard, what was written, where and how long, and whether it
// reached its place (one the application quit before finishing is kept, marked not delivered, and
// so is one whose paste was refused, its text left on the clipboard instead).
#pragma once

#include "Models/Record.h"

class KeyboardDictation final : public Record
{
public:
    enum Field {
        Id,
        Transcript,
        PolishedText,
        HostApplicationID,
        Tone,
        Language,
        CreatedAt,
        WordCount,
        AudioDurationSeconds,
        Delivered,
        LeftOnClipboard
    };

    static const RecordSchema &schema();

    // Every field at its declared default.
    KeyboardDictation();
    KeyboardDictation(const QUuid &id, const QString &transcript, const QString &polishedText, const QString &hostApplicationID, const QString &tone, const QString &language, const QDateTime &createdAt, qint64 wordCount, double audioDurationSeconds);

    [[nodiscard]] QString transcript() const { return text(Transcript); }
    void setTranscript(const QString &value) { setValue(Transcript, value); }
    [[nodiscard]] QString polishedText() const { return text(PolishedText); }
    void setPolishedText(const QString &value) { setValue(PolishedText, value); }
    [[nodiscard]] QString hostApplicationID() const { return text(HostApplicationID); }
    void setHostApplicationID(const QString &value) { setValue(HostApplicationID, value); }
    [[nodiscard]] QString tone() const { return text(Tone); }
    void setTone(const QString &value) { setValue(Tone, value); }
    [[nodiscard]] QString language() const { return text(Language); }
    void setLanguage(const QString &value) { setValue(Language, value); }
    [[nodiscard]] QDateTime createdAt() const { return dateTime(CreatedAt); }
    void setCreatedAt(const QDateTime &value) { setValue(CreatedAt, value); }
    [[nodiscard]] qint64 wordCount() const { return integer(WordCount); }
    void setWordCount(qint64 value) { setValue(WordCount, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] double audioDurationSeconds() const { return real(AudioDurationSeconds); }
    void setAudioDurationSeconds(double value) { setValue(AudioDurationSeconds, value); }
    // True unless the application quit before the dictation was finished, or its paste was
    // refused; every older row reads true.
    [[nodiscard]] bool delivered() const { return boolean(Delivered); }
    void setDelivered(bool value) { setValue(Delivered, value); }
    // Not delivered, its text put on the clipboard for the user to paste instead; every older row
    // reads false.
    [[nodiscard]] bool leftOnClipboard() const { return boolean(LeftOnClipboard); }
    void setLeftOnClipboard(bool value) { setValue(LeftOnClipboard, value); }
};
