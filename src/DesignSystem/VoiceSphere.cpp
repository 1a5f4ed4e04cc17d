/*
 * Lays out the globe's dots once from a seeded generator, then computes each frame purely from the
 * dots, canvas size, time and voice, keeping nothing between frames. A frame turns the dots about
 * the z axis, tilts them about the x axis, sorts them by depth and gathers them into buckets that
 * can each be filled in one colour.
 */
#include "DesignSystem/VoiceSphere.h"

#include "DesignSystem/Nolvar.h"
#include "DesignSystem/Theme.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numbers>

quint64 SeededRNG::next()
{
    // A state of zero would stay zero through all three shifts, so the seed must not be zero.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 7;
    m_state ^= m_state << 17;
    return m_state;
}

double SeededRNG::closed(double lo, double hi)
{
    // The low 53 bits fit a double exactly. Dividing by their largest value lets u reach both 0
    // and 1.
    constexpr quint64 mantissa = (quint64(1) << 53) - 1;
    const double u = double(next() & mantissa) / 9007199254740991.0;
    return lo + u * (hi - lo);
}

namespace VoiceSphere
{
const std::array<QColor, 8> &palette()
{
    static const std::array<QColor, 8> colours{Nolvar::hex(0xFF5E8A), Nolvar::hex(0xFF6FA0), Nolvar::hex(0xC368C8),
                                               Nolvar::hex(0x7C5CFF), Nolvar::hex(0x5C7CFF), Nolvar::hex(0x7BC4E8),
                                               Nolvar::hex(0xA8C6E0), Nolvar::hex(0xB47CFF)};
    return colours;
}

std::vector<Dot> makeParticles(int count)
{
    constexpr double twoPi = 2.0 * std::numbers::pi;
    SeededRNG random(seed);
    std::vector<Dot> dots;
    // A negative count would turn into a huge size in the cast, so it reserves nothing; the loop
    // then does not run either.
    dots.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // Each draw advances the generator, so adding, removing or swapping one changes the whole
        // globe.
        Dot dot;
        // Uniform over the sphere's surface.
        const double phi = std::acos(random.closed(-1, 1));
        dot.cosPhi = std::cos(phi);
        dot.sinPhi = std::sin(phi);
        dot.theta = random.halfOpen(0, twoPi);
        dot.size = random.closed(1.6, 4.2);
        // The fixed seed never draws the palette's count itself; should another one, the last
        // colour takes it.
        dot.colorIndex = std::min(int(random.halfOpen(0, double(palette().size()))), int(palette().size()) - 1);
        dot.phase = random.halfOpen(0, twoPi);
        dots.push_back(dot);
    }
    return dots;
}

const std::vector<Dot> &particles()
{
    static const std::vector<Dot> globe = makeParticles(280);
    return globe;
}

Voice voice(float audioLevel, bool listening)
{
    // A level of 1.7 becomes 1 and -0.2 becomes 0. A level of exactly 0.01 without listening is
    // not yet live.
    return {audioLevel <= 0 ? 0.0 : audioLevel > 1 ? 1.0 : double(audioLevel), listening,
            listening || audioLevel > 0.01f};
}

double frameInterval(const Voice &voice)
{
    return voice.live ? 1.0 / 60.0 : 1.0 / 12.0;
}

Frame frame(const std::vector<Dot> &dots, QSizeF canvas, double t, const Voice &voice)
{
    const double side = std::min(canvas.width(), canvas.height());
    const QPointF centre(canvas.width() / 2, canvas.height() / 2);
    // A side of 100 gives a radius of 42; below 16 it turns negative.
    const double radius = side / 2 - 8;
    const double rotation = voice.listening ? 0.35 : 0.18;
    const double tilt = 0.25 * std::sin(0.2 * t);
    // In silence the scale swings between 0.94 and 1.00; at full level, between 1.12 and 1.18.
    const double scale = 0.97 + 0.03 * std::sin(1.4 * t) + 0.18 * voice.level;

    struct Projected {
        const Dot *dot;
        QPointF point;
        double z;
    };
    std::vector<Projected> projected;
    projected.reserve(dots.size());
    for (const Dot &dot : dots) {
        const double pulse = voice.live ? 1 + 0.04 * std::sin(1.6 * t + dot.phase) : 1.0;
        const double angle = rotation * t + dot.theta;
        const double x0 = dot.sinPhi * std::cos(angle);
        const double y0 = dot.sinPhi * std::sin(angle);
        const double z0 = dot.cosPhi;
        const double y = std::cos(tilt) * y0 - std::sin(tilt) * z0;
        const double z = std::sin(tilt) * y0 + std::cos(tilt) * z0;
        const double reach = pulse * scale * radius;
        projected.push_back({&dot, centre + QPointF(reach * x0, reach * y), z});
    }
    // Ascending z puts the farthest dots first. The stable sort keeps dots of equal depth in their
    // globe order from one frame to the next.
    std::stable_sort(projected.begin(), projected.end(),
                     [](const Projected &a, const Projected &b) { return a.z < b.z; });

    Frame result;
    result.centre = centre;
    result.haloRadius = radius * scale;
    QColor inner = Theme::purple();
    QColor middle = Theme::purple();
    inner.setAlphaF(voice.listening ? 0.35f : 0.18f);
    middle.setAlphaF(voice.listening ? 0.05f : 0.02f);
    result.halo = {inner, middle, QColor(0, 0, 0, 0)};

    const double dimming = voice.listening ? 1.0 : 0.85;
    QHash<int, std::size_t> bucketOfKey;
    for (const Projected &record : projected) {
        const double depth = (record.z + 1) * 0.5;
        // While listening, a depth of 0.5 gives 0.59 and so step 5. The farthest dots give 1.8, or
        // 1.53 when dimmed, and land on step 1, so none becomes fully transparent.
        const int step = int((0.18 + 0.82 * depth) * dimming * 10);
        const double diameter = (0.45 + 0.85 * depth) * record.dot->size * (1 + 0.35 * voice.level);
        // Steps stay below 16, so the key is unique for each pair: colour 2 at step 5 gives 37.
        const int key = record.dot->colorIndex * 16 + step;
        auto found = bucketOfKey.constFind(key);
        if (found == bucketOfKey.cend()) {
            QColor colour = palette()[std::size_t(record.dot->colorIndex)];
            colour.setAlphaF(float(step) / 10.0f);
            result.buckets.push_back({colour, step, DotBatch()});
            // The hash holds positions, not pointers, because a later push_back may move the
            // buckets in memory.
            found = bucketOfKey.insert(key, result.buckets.size() - 1);
        }
        result.buckets[*found].dots.add(record.point, diameter / 2);
    }
    // This sort makes the positions in the hash stale, so it has to follow the loop. Buckets of
    // equal step keep the order in which their farthest dots came.
    std::stable_sort(result.buckets.begin(), result.buckets.end(),
                     [](const PathBucket &a, const PathBucket &b) { return a.opacityBucket < b.opacityBucket; });
    return result;
}
}
