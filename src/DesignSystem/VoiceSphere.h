// The voice sphere's dots and the drawing of one frame, apart from any view: a globe of dots laid
// out once per process from a fixed seed (the same globe on every run), turned, rocked, swollen by
// the voice, sorted back to front and batched by colour and opacity step.
#pragma once

#include "DesignSystem/DotBatch.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

#include <array>
#include <vector>

// A 64-bit xorshift generator: the same seed gives the same globe everywhere.
class SeededRNG
{
public:
    explicit SeededRNG(quint64 seed)
        : m_state(seed)
    {
    }

    quint64 next();
    // lo + u × (hi − lo) with u from 53 bits of the next output, 0 ≤ u ≤ 1.
    [[nodiscard]] double closed(double lo, double hi);
    [[nodiscard]] double halfOpen(double lo, double hi) { return closed(lo, hi); }

private:
    quint64 m_state;
};

namespace VoiceSphere
{
struct Dot {
    double theta = 0;
    double cosPhi = 0;
    double sinPhi = 0;
    // Base diameter in points.
    double size = 0;
    int colorIndex = 0;
    double phase = 0;
};

// One fill of a frame: every dot of one colour at one opacity step (1..10 tenths).
struct PathBucket {
    QColor color;
    int opacityBucket = 0;
    DotBatch dots;
};

// What one frame depends on besides the time.
struct Voice {
    // Clamped to 0..1.
    double level = 0;
    bool listening = false;
    // Listening, or a level above 0.01: the dots pulse and frames come at 60 a second.
    bool live = false;
};

struct Frame {
    QPointF centre;
    // The halo's radius, R × scale; negative radii mirror the globe through its centre.
    double haloRadius = 0;
    // Halo colours at the centre, half way and the rim.
    std::array<QColor, 3> halo;
    // Faint far dots first, bright near dots last.
    std::vector<PathBucket> buckets;
};

inline constexpr quint64 seed = 0xC1A1;

[[nodiscard]] const std::array<QColor, 8> &palette();
[[nodiscard]] std::vector<Dot> makeParticles(int count);
// The 280 dots of the globe, made on first use.
[[nodiscard]] const std::vector<Dot> &particles();
// From the level and listening flag as the view is given them.
[[nodiscard]] Voice voice(float audioLevel, bool listening);
[[nodiscard]] double frameInterval(const Voice &voice);
[[nodiscard]] Frame frame(const std::vector<Dot> &dots, QSizeF canvas, double time, const Voice &voice);
}
