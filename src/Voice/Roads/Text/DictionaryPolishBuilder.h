// Turns the personal dictionary into the payload a polish request carries: replacement rules,
// terms to keep as written, pronunciation hints, and a version that changes with the dictionary.
#pragma once

#include "Networking/DictionaryPayload.h"

#include <QList>

#include <memory>
#include <optional>

class DictionaryEntry;
class ModelContainer;

class DictionaryPolishBuilder
{
public:
    // The newest entries read per call.
    static constexpr int kFetchLimit = 1000;
    // The caps every polish request uses.
    static constexpr int kReplacementsCap = 200;
    static constexpr int kPreserveCap = 300;
    static constexpr int kHintsCap = 100;
    // The version keeps the fingerprint's low 53 bits, exact in any JSON reader.
    static constexpr quint64 kVersionMask = (quint64(1) << 53) - 1;

    explicit DictionaryPolishBuilder(ModelContainer &container);

    // The payload from the newest entries, at most the given number of each list; none when the
    // dictionary is empty, unreadable, or yields nothing to send. Reads the store on every call.
    [[nodiscard]] std::optional<DictionaryPayload> dictionaryPayload(int replacementsCap = kReplacementsCap,
                                                                     int preserveCap = kPreserveCap,
                                                                     int hintsCap = kHintsCap) const;

private:
    struct Loaded {
        QList<std::shared_ptr<DictionaryEntry>> entries;
        quint64 fingerprint = 0;
    };

    [[nodiscard]] Loaded loadEntriesAndFingerprint() const;

    ModelContainer &m_container;
};
