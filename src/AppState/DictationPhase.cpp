/*
 * Builds the phase values and turns them into text and hashes. Each factory starts from the idle
 * default and fills only the fields of its kind, leaving the rest zero or empty. The defaulted
 * equality compares all fields, and the hash takes the kind plus the fields that kind fills, so
 * equal phases hash alike.
 */
#include "AppState/DictationPhase.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;

DictationPhase DictationPhase::listening(double elapsed, float level)
{
    DictationPhase phase;
    phase.m_kind = Kind::listening;
    phase.m_elapsed = elapsed;
    phase.m_level = level;
    return phase;
}

DictationPhase DictationPhase::processing()
{
    DictationPhase phase;
    phase.m_kind = Kind::processing;
    return phase;
}

DictationPhase DictationPhase::result(const QString &transcript, const QString &polished)
{
    DictationPhase phase;
    phase.m_kind = Kind::result;
    phase.m_transcript = transcript;
    phase.m_polished = polished;
    return phase;
}

DictationPhase DictationPhase::error(const QString &message)
{
    DictationPhase phase;
    phase.m_kind = Kind::error;
    phase.m_message = message;
    return phase;
}

QString DictationPhase::description() const
{
    switch (m_kind) {
    case Kind::idle:
        return u"idle"_s;
    case Kind::listening:
        // Fixed notation with two decimals: 3.14159 and 0.25 give "listening(3.14, 0.25)".
        return u"listening(%1, %2)"_s.arg(m_elapsed, 0, 'f', 2).arg(double(m_level), 0, 'f', 2);
    case Kind::processing:
        return u"processing"_s;
    case Kind::result:
        // Transcript and polished text stay out, so two different results read the same here.
        return u"result"_s;
    case Kind::error:
        return u"error(%1)"_s.arg(m_message);
    }
    return {};
}

size_t qHash(const DictationPhase &phase, size_t seed)
{
    QtPrivate::QHashCombine combine;
    // The kind goes in first: idle and processing add nothing else and would otherwise share one
    // hash.
    seed = combine(seed, int(phase.kind()));
    switch (phase.kind()) {
    case DictationPhase::Kind::listening:
        seed = combine(seed, phase.elapsed());
        return combine(seed, phase.level());
    case DictationPhase::Kind::result:
        seed = combine(seed, phase.transcript());
        return combine(seed, phase.polished());
    case DictationPhase::Kind::error:
        return combine(seed, phase.message());
    case DictationPhase::Kind::idle:
    case DictationPhase::Kind::processing:
        break;
    }
    return seed;
}
