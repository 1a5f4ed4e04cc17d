// The Voice pane's rows of preset chips: the choices each row offers, the value in force that
// decides which chip is lit (a stored value that is absent, 0 or out of range reads as its
// readers read it), what a chip writes, and the reset of the voice tuning values.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class SettingsStore;

namespace VoiceTuningRows
{
enum class Row { maxDictation, silencePause, stitchingWindow, sileroThreshold, endWordConfidence, acousticThreshold };

struct Chip {
    QString label;
    // What the chip is compared with: the value in force, in the row's unit.
    qint64 value = 0;
};

// The rows in the order the pane shows them; the acoustic one only while that model is on.
[[nodiscard]] QList<Row> shown(bool acousticModelEnabled);
[[nodiscard]] QList<Chip> chips(Row row);
// The value the chips compare with; none when the stored value can match no chip (an acoustic
// threshold that is infinite or beyond any percentage).
[[nodiscard]] std::optional<qint64> effective(Row row, const SettingsStore &settings);
// The position of the lit chip, or -1.
[[nodiscard]] int selectedIndex(Row row, const SettingsStore &settings);
// Stores the chip at `index`; an index outside the row writes nothing.
void choose(Row row, int index, SettingsStore &settings);

// "45 S", "1 MIN", "90 S", "10 MIN".
[[nodiscard]] QString formatSec(qint64 seconds);

// Removes the seven voice tuning values the voice lab also tunes, in order; the pause, the
// joining window and the acoustic model's values stay.
void resetVoiceTuning(SettingsStore &settings);
// The keys the reset removes, in its order.
[[nodiscard]] QStringList resetKeys();
}
