// Dates from outside: backend date-times, a server's "Retry-After", and the occurrence lists
// stored beside dictionary suggestions. A date that is read is UTC and reads back the same once
// written; a wait stays within its cap.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Core/NetworkConfig.h"
#include "Models/DictionarySuggestion.h"
#include "Networking/RetryPolicy.h"

namespace
{
// Our writers give four-digit years only; a date outside them cannot be written back.
bool writable(const QDateTime &date)
{
    return date.date().year() >= 1 && date.date().year() <= 9999;
}

void readBackendDate(const QString &text)
{
    const auto date = NetworkConfig::parseIso8601(text);
    if (!date)
        return;
    FUZZ_CHECK(date->isValid() && date->timeSpec() == Qt::UTC);
    if (writable(*date)) {
        FUZZ_CHECK(NetworkConfig::parseIso8601(NetworkConfig::formatIso8601Fractional(*date)) == date);
        const auto whole = NetworkConfig::parseIso8601(NetworkConfig::formatIso8601(*date));
        FUZZ_CHECK(whole && whole->secsTo(*date) == 0 && whole->msecsTo(*date) < 1000);
    }
}

void readRetryAfter(const QByteArray &value, qint64 nowSeconds)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(nowSeconds, Qt::UTC);
    if (const auto seconds = RetryPolicy::parseRetryAfter(value, now))
        FUZZ_CHECK(*seconds >= 0 && *seconds <= RetryPolicy::kRetryAfterCapSeconds);
}

void readOccurrences(const QString &json)
{
    const QList<QDateTime> dates = DictionarySuggestion::decodeDates(json);
    for (const QDateTime &date : dates)
        FUZZ_CHECK(date.isValid() && date.timeSpec() == Qt::UTC);
    if (std::all_of(dates.begin(), dates.end(), writable))
        FUZZ_CHECK(DictionarySuggestion::decodeDates(DictionarySuggestion::encodeDates(dates)) == dates);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    switch (input.takeChoice(3)) {
    case 0:
        readBackendDate(input.takeRestAsText());
        break;
    case 1: {
        // Any moment from 1970 to about 2106.
        const qint64 now = input.takeUInt32();
        readRetryAfter(input.takeRest(), now);
        break;
    }
    default:
        readOccurrences(input.takeRestAsText());
    }
    return 0;
}
