/*
 * Keeps one vector of particles and moves its leading ones a single step per call. update() first
 * settles the canvas size, spawning the whole set again on the first real one, then hands over to
 * the step for the shape. The steps share the particles' state, so a change of shape carries on
 * from wherever the last one left them. Scatter and react add up velocities and wrap at the edges;
 * ring and sphere ease positions towards computed targets and leave the velocities alone.
 */
#include "DesignSystem/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr float depthLimit = 300.0f;
constexpr float ringRadius = 60.0f;
constexpr float goldenAngle = 2.399963f;
constexpr double twoPi = 2.0 * std::numbers::pi;

// Moves a value past one edge to the opposite edge, dropping the overshoot: with half = 240, 243
// becomes -240. The result lies exactly on the limit, so the second test does not send it back.
void wrap(float &value, float half)
{
    if (value > half)
        value = -half;
    if (value < -half)
        value = half;
}
}

ParticleSystem::ParticleSystem(int count, QRandomGenerator &random)
    : m_random(random)
    , m_activeCount(std::max(0, count))
    , m_totalCount(std::max(0, count))
{
    // The zero size makes spawn() fall back to 720 by 480, and m_lastSize stays null, so update()
    // can still recognise the first real size.
    spawn(m_totalCount, QSizeF(0, 0));
}

float ParticleSystem::uniform(double low, double high)
{
    // One draw per call, from low up to high. The order of the calls decides which particle gets
    // which number, so reordering them changes a seeded run.
    return float(low + (high - low) * m_random.generateDouble());
}

void ParticleSystem::spawn(int count, QSizeF size)
{
    const double width = size.width() == 0 ? 720.0 : size.width();
    const double height = size.height() == 0 ? 480.0 : size.height();
    m_particles.clear();
    m_particles.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.x = uniform(-width / 2, width / 2);
        p.y = uniform(-height / 2, height / 2);
        p.z = uniform(-depthLimit, depthLimit);
        // Three vertical bands of colour whose borders blur into each other.
        const double band = (width / 2 + p.x) / width + uniform(0, 0.18) - 0.09;
        p.colorIdx = band < 0.34 ? 0 : band < 0.67 ? 1 : 2;
        p.vx = uniform(-0.2, 0.2);
        p.vy = uniform(-0.2, 0.2);
        p.vz = uniform(-0.2, 0.2);
        p.size = uniform(0.6, 1.7) * 1.3f;
        p.phase = uniform(0, twoPi);
        p.targetX = p.x;
        p.targetY = p.y;
        m_particles.push_back(p);
    }
}

int ParticleSystem::movingCount() const
{
    // The active count can exceed the vector, with a fraction above 1 or the minimum of 1 on an
    // empty system; the cap keeps the step loops inside it.
    return std::min(m_activeCount, int(m_particles.size()));
}

void ParticleSystem::setActiveFraction(double fraction)
{
    // The product is truncated: half of 25 particles is 12.
    m_activeCount = std::max(1, int(double(m_totalCount) * fraction));
}

void ParticleSystem::update(Shape shape, double time, double amplitude, QSizeF size, double sphereRadiusFraction)
{
    // Compared with the last recorded size, not the last frame's, so a slow resize still registers
    // once it adds up to more than 1.
    if (std::abs(size.width() - m_lastSize.width()) > 1 || std::abs(size.height() - m_lastSize.height()) > 1) {
        // Only the first real size re-spawns; later resizes let the wrap bring particles back in.
        if (m_lastSize.isNull() && size.width() > 1 && size.height() > 1)
            spawn(m_totalCount, size);
        m_lastSize = size;
    }
    const auto w = float(size.width());
    const auto h = float(size.height());
    switch (shape) {
    case Shape::Scatter:
    case Shape::Word:
        updateScatter(time, w, h);
        break;
    case Shape::React:
        updateReact(amplitude, w, h);
        break;
    case Shape::Ring:
        updateRing(time);
        break;
    case Shape::Sphere:
        updateSphere(time, w, h, sphereRadiusFraction);
        break;
    }
}

void ParticleSystem::updateScatter(double t, float w, float h)
{
    // Kept in double: time counts seconds since 2001, and at that size a float could only advance
    // in steps of many radians.
    const double tau = 1.6 * t;
    const int n = movingCount();
    for (int i = 0; i < n; ++i) {
        Particle &p = m_particles[std::size_t(i)];
        p.vx += uniform(-0.04, 0.04);
        p.vy += uniform(-0.04, 0.04);
        p.vz += uniform(-0.02, 0.02);
        // The phase gives each particle its own drift direction. With noise and drift adding at
        // most 0.1 a frame, the 0.96 damping settles vx below 0.96 * 0.1 / 0.04 = 2.4.
        p.vx += 0.06f * float(std::cos(tau + double(p.phase)));
        p.vy += 0.06f * float(std::sin(1.7 * double(p.phase) + tau));
        p.vx *= 0.96f;
        p.vy *= 0.96f;
        p.vz *= 0.96f;
        p.x += 0.85f * p.vx;
        p.y += 0.85f * p.vy;
        p.z += 0.85f * p.vz;
        wrap(p.x, w / 2);
        wrap(p.y, h / 2);
        wrap(p.z, depthLimit);
    }
}

void ParticleSystem::updateReact(double amplitude, float w, float h)
{
    const auto a = float(std::clamp(amplitude, 0.0, 1.0));
    const float speed = 1 + 4 * a;
    const int n = movingCount();
    for (int i = 0; i < n; ++i) {
        Particle &p = m_particles[std::size_t(i)];
        p.vx += uniform(-0.04, 0.04);
        p.vy += uniform(-0.04, 0.04);
        p.vx *= 0.96f;
        p.vy *= 0.96f;
        if (a > 0.7f) {
            // The lower bound avoids a division by zero for a particle exactly at the centre,
            // which then gets no push.
            const float length = std::max(std::sqrt(p.x * p.x + p.y * p.y), 0.0001f);
            // Added after the damping, so the outward kick acts in full this frame: at a = 1 it is
            // 8, moving the particle 0.85 * 8 * 5 = 34.
            p.vx += p.x / length * 8 * a;
            p.vy += p.y / length * 8 * a;
        }
        p.x += 0.85f * p.vx * speed;
        p.y += 0.85f * p.vy * speed;
        wrap(p.x, w / 2);
        wrap(p.y, h / 2);
    }
}

void ParticleSystem::updateRing(double time)
{
    const double spin = 0.5 * time;
    const int n = movingCount();
    for (int i = 0; i < n; ++i) {
        Particle &p = m_particles[std::size_t(i)];
        // Spaced by the active count, so the moving particles close the circle: with 4 active they
        // sit a quarter turn apart.
        const double angle = double(i) / double(m_activeCount) * twoPi + spin;
        p.targetX = ringRadius * float(std::cos(angle));
        p.targetY = ringRadius * float(std::sin(angle));
        // Covers 6% of the remaining distance per frame; the noise added afterwards keeps the dots
        // trembling around their targets.
        p.x += (p.targetX - p.x) * 0.06f;
        p.y += (p.targetY - p.y) * 0.06f;
        p.x += uniform(-0.5, 0.5);
        p.y += uniform(-0.5, 0.5);
    }
}

void ParticleSystem::updateSphere(double time, float w, float h, double radiusFraction)
{
    const float radius = float(radiusFraction) * std::min(w, h);
    const auto yaw = float(0.4 * time);
    const auto pitch = float(0.25 * std::sin(0.18 * time));
    // At least 1, so a single active particle does not divide by zero.
    const float divisor = float(std::max(m_activeCount - 1, 1));
    const int n = movingCount();
    for (int i = 0; i < n; ++i) {
        Particle &p = m_particles[std::size_t(i)];
        // Heights run evenly from 1 down to -1 while the golden angle spreads the points around
        // the axis. With 5 active, i = 1 gives yN = 0.5 and r = 0.866.
        const float yN = 1 - 2 * float(i) / divisor;
        const float r = std::sqrt(std::max(1 - yN * yN, 0.0f));
        const float angle = goldenAngle * float(i);
        const float ux = r * std::cos(angle);
        const float uz = r * std::sin(angle);
        // Yaw turns the point about the y axis first, and its z1 then feeds the pitch about the x
        // axis; swapping the two would give another orientation.
        const float x = ux * std::cos(yaw) + uz * std::sin(yaw);
        const float z1 = uz * std::cos(yaw) - ux * std::sin(yaw);
        const float y = yN * std::cos(pitch) - z1 * std::sin(pitch);
        const float z = yN * std::sin(pitch) + z1 * std::cos(pitch);
        p.x += (radius * x - p.x) * 0.06f;
        p.y += (radius * y - p.y) * 0.06f;
        p.z += (radius * z - p.z) * 0.06f;
    }
}
