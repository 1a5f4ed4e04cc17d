// The look of the heads-up display's wake-word strip: which recognisers are live, each lane's
// fires and the lane that fired last (which also tints the strip), and what the phrase lane
// heard last. Two rows of short items, each a text, a colour and a weight.
#pragma once

#include "Dictation/Overlays/GeekHUDVoiceReadings.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace GeekHUDWakeStrip
{
enum class Weight { regular, medium, bold };

struct Item {
    QString text;
    QColor color;
    Weight weight = Weight::regular;
    friend bool operator==(const Item &, const Item &) = default;
};

struct Strip {
    QList<Item> lanes;
    QList<Item> phrase;
    // The last fire's colour; the strip shows it faintly behind both rows.
    QColor tint;
};

struct Label {
    QString text;
    QColor color;
    friend bool operator==(const Label &, const Label &) = default;
};

// "AI", "SF", "—" or the path in upper case.
[[nodiscard]] Label livePath(const QString &pathLabel);
// "KWS", "AI" or "SF"; none for anything else, including no fire yet.
[[nodiscard]] std::optional<Label> lastFire(const QString &lastFirePath);
[[nodiscard]] Strip strip(const GeekHUDVoiceReadings::Wake &wake);
}
