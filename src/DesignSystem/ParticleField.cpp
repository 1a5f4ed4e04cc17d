/*
 * Runs a particle simulation from a frame ticker and paints its dots in batches. Each tick goes to
 * advance(), which moves the simulation and asks for a repaint; paint() then projects the
 * particles and fills one batch per colour and opacity level. Thermal changes act on two things
 * together, the ticker's interval and the share of particles in use. Setters that only feed the
 * simulation ask for no repaint, as their values are read at the next tick.
 */
#include "DesignSystem/ParticleField.h"

#include "DesignSystem/DesignSystemServices.h"
#include "DesignSystem/Theme.h"

#include <QHash>
#include <QPainter>

#include <cmath>
#include <numbers>

ParticleField::ParticleField(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_ticker(*this)
    , m_palette{Theme::pink(), Theme::purple(), Theme::cyan()}
    , m_system(std::make_unique<ParticleSystem>(0, *QRandomGenerator::global()))
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
    m_ticker.setInterval(frameInterval());
    connect(&m_ticker, &FrameTicker::frame, this, &ParticleField::advance);
    // The repaint is asked for whichever way the gate went, because no further tick may come to
    // show the new state.
    connect(&m_ticker, &FrameTicker::gateChanged, this, [this] {
        if (m_ticker.onScreen())
            applyThermalScaling();
        update();
    });
    // The interval is set before the signal, so listeners read a value the ticker already uses.
    connect(&m_ticker, &FrameTicker::thermalStateChanged, this, [this] {
        applyThermalScaling();
        m_ticker.setInterval(frameInterval());
        Q_EMIT frameIntervalChanged();
    });
}

UiEnvironment::ThermalState ParticleField::thermalState() const
{
    // Without an environment the field runs at its full rate.
    const UiEnvironment *environment = DesignSystemServices::uiEnvironment();
    return environment ? environment->thermalState() : UiEnvironment::ThermalState::Nominal;
}

double ParticleField::effectiveFrameInterval(Shape shape, UiEnvironment::ThermalState thermal)
{
    // A scatter under serious heat drops from 30 to 15 frames, an interval of 1/15 s.
    double rate = shape == Shape::React ? 60 : 30;
    if (thermal == UiEnvironment::ThermalState::Serious || thermal == UiEnvironment::ThermalState::Critical)
        rate /= 2;
    return 1.0 / rate;
}

double ParticleField::frameInterval() const
{
    return effectiveFrameInterval(m_shape, thermalState());
}

void ParticleField::applyThermalScaling()
{
    m_system->setActiveFraction(m_ticker.underThermalPressure() ? 0.5 : 1.0);
}

void ParticleField::setShape(Shape shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    m_ticker.setInterval(frameInterval());
    Q_EMIT shapeChanged();
    Q_EMIT frameIntervalChanged();
}

void ParticleField::setWord(const QString &word)
{
    if (word == m_word)
        return;
    m_word = word;
    Q_EMIT shapeChanged();
}

void ParticleField::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    // The old particles are discarded. The active fraction is held by the simulation, so the
    // replacement must be given it again.
    m_system = std::make_unique<ParticleSystem>(count, *QRandomGenerator::global());
    applyThermalScaling();
    update();
    Q_EMIT countChanged();
}

void ParticleField::setPalette(const QList<QColor> &palette)
{
    if (palette == m_palette)
        return;
    m_palette = palette;
    update();
    Q_EMIT appearanceChanged();
}

void ParticleField::setAmplitude(double amplitude)
{
    if (amplitude == m_amplitude)
        return;
    m_amplitude = amplitude;
    Q_EMIT appearanceChanged();
}

void ParticleField::setSphereRadiusFraction(double fraction)
{
    if (fraction == m_sphereRadiusFraction)
        return;
    m_sphereRadiusFraction = fraction;
    Q_EMIT appearanceChanged();
}

void ParticleField::advance(double time)
{
    // The cast goes by number, so both Shape enums must keep matching values; reordering one alone
    // would select the wrong motion.
    m_system->update(static_cast<ParticleSystem::Shape>(m_shape), time, m_amplitude, size(), m_sphereRadiusFraction);
    update();
}

std::vector<ParticleField::PathBucket> ParticleField::buckets(const ParticleSystem &system, QSizeF size, double time,
                                                              const QList<QColor> &palette, bool reduceMotion)
{
    std::vector<PathBucket> buckets;
    if (palette.isEmpty())
        return buckets;
    const auto &particles = system.particles();
    // Particles past the moving count are left out of the frame.
    const int n = system.movingCount();
    const double cx = size.width() / 2;
    const double cy = size.height() / 2;
    // A twinkle of 0.6 Hz.
    const double pulse = 2.0 * std::numbers::pi * 0.6 * time;
    // Holds indices rather than pointers, since push_back may move the buckets.
    QHash<int, std::size_t> bucketOfKey;
    for (int i = 0; i < n; ++i) {
        const Particle &p = particles[std::size_t(i)];
        // Depth is 1 at z = 0 and 0.5 at z = 600, where a dot with x = 100 lands 50 from the
        // centre at half its radius.
        const double depth = 1.0 / (double(p.z) / 600.0 + 1.0);
        const double radius = double(p.size) * depth;
        const QPointF centre(double(p.x) * depth + cx, double(p.y) * depth + cy);
        // The phase keeps dots from twinkling in step. A sine of 0 gives level 6 and a sine of 1
        // gives 10, the highest.
        const int level = reduceMotion ? 7 : int(10.0 * (0.6 + 0.4 * std::sin(double(p.phase) + pulse)));
        // Levels stay below 16, so keys cannot collide: colour 2 at level 7 is 39.
        const int key = p.colorIdx * 16 + level;
        auto found = bucketOfKey.constFind(key);
        if (found == bucketOfKey.cend()) {
            // The index wraps round a short palette: colour 2 of a two-colour palette takes the
            // first entry.
            QColor colour = palette[p.colorIdx % palette.size()];
            // The level scales the palette colour's own alpha, so a translucent colour stays
            // translucent at level 10.
            colour.setAlphaF(colour.alphaF() * float(level) / 10.0f);
            buckets.push_back({colour, DotBatch()});
            found = bucketOfKey.insert(key, buckets.size() - 1);
        }
        buckets[*found].dots.add(centre, radius);
    }
    return buckets;
}

void ParticleField::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // The twinkle uses the ticker's time, so a repaint between ticks does not advance it by
    // itself.
    for (const PathBucket &bucket : buckets(*m_system, size(), m_ticker.time(), m_palette, m_ticker.reduceMotion()))
        bucket.dots.fill(*painter, bucket.color);
}
