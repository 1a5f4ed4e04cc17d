// The five built-in tones: their keys in display order with the names they are first stored
// under, and their titles and captions in the interface language. Any other key keeps the name
// its record carries. Every view that names a tone goes through displayName(), so one stored tone
// reads the same on every page and on the island.
#pragma once

#include "Apps/Services/UnifiedTone.h"

#include <QList>
#include <QString>

namespace TonePresetLocalization
{
struct Seed {
    QString keyRaw;
    QString displayName;
    QString caption;
};

// casual, work_casual, formal, professional, punchy.
[[nodiscard]] const QList<Seed> &seeds();
// The key's position among the seeds, or the number of seeds for a key that is none of them.
[[nodiscard]] qsizetype seedRank(const QString &keyRaw);
// Exact and case-sensitive on the key. A key that is no built-in tone goes by `fallback`, the name
// it was stored or offered under, or by the key itself with a capital when that name is empty.
[[nodiscard]] QString displayName(const QString &keyRaw, const QString &fallback);
[[nodiscard]] QString caption(const QString &keyRaw, const QString &fallback);
// A picker's tone with the name and caption it is shown under.
[[nodiscard]] UnifiedTone shown(UnifiedTone tone);
}
