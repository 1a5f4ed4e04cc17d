// One proposed dictionary rule mined from dictation history: heard word, written word, when seen, verdict.
#pragma once

#include "Models/Record.h"

#include <QCoreApplication>
#include <QList>

#include <optional>

class DictionarySuggestion final : public Record
{
    Q_DECLARE_TR_FUNCTIONS(DictionarySuggestion)

public:
    enum Field { Id, Candidate, Replacement, KindRaw, OccurrencesJSON, CreatedAt, StatusRaw, DismissedAt };

    enum class Status { pending, accepted, dismissed };
    enum class Kind { replacement };
    static QString rawValue(Status status);
    static QString rawValue(Kind kind);

    static const RecordSchema &schema();

    // Every field at its declared default.
    DictionarySuggestion();
    DictionarySuggestion(const QUuid &id, const QString &candidate, const QString &replacement, Kind kind,
                         const QList<QDateTime> &occurrences, const QDateTime &createdAt, Status status,
                         const std::optional<QDateTime> &dismissedAt);

    [[nodiscard]] QString candidate() const { return text(Candidate); }
    void setCandidate(const QString &value) { setValue(Candidate, value); }
    [[nodiscard]] QString replacement() const { return text(Replacement); }
    void setReplacement(const QString &value) { setValue(Replacement, value); }
    [[nodiscard]] QString kindRaw() const { return text(KindRaw); }
    void setKindRaw(const QString &value) { setValue(KindRaw, value); }
    [[nodiscard]] QString occurrencesJSON() const { return text(OccurrencesJSON); }
    void setOccurrencesJSON(const QString &value) { setValue(OccurrencesJSON, value); }
    [[nodiscard]] QDateTime createdAt() const { return dateTime(CreatedAt); }
    void setCreatedAt(const QDateTime &value) { setValue(CreatedAt, value); }
    [[nodiscard]] QString statusRaw() const { return text(StatusRaw); }
    void setStatusRaw(const QString &value) { setValue(StatusRaw, value); }
    [[nodiscard]] std::optional<QDateTime> dismissedAt() const { return optionalDateTime(DismissedAt); }
    void setDismissedAt(const std::optional<QDateTime> &value) { setOptionalDateTime(DismissedAt, value); }

    // Unknown raw text reads as `pending`.
    [[nodiscard]] Status status() const;
    void setStatus(Status status) { setStatusRaw(rawValue(status)); }

    // The occurrence dates; none when `occurrencesJSON` does not decode as a whole.
    [[nodiscard]] QList<QDateTime> occurrences() const { return decodeDates(occurrencesJSON()); }
    // "3 times, last yesterday": every occurrence counted, the latest relative to `now`, in the
    // interface language; empty without occurrences.
    [[nodiscard]] QString humanFrequency(const QDateTime &now = QDateTime::currentDateTimeUtc()) const;

    // A compact JSON array of UTC internet date-times with whole seconds.
    static QString encodeDates(const QList<QDateTime> &dates);
    static QList<QDateTime> decodeDates(const QString &json);
};
