// The particle field's small three-dimensional simulation: particles spawned across the canvas
// (coloured in three soft-edged vertical bands), advanced one displayed frame at a time by one of
// four motion steps. Steps are per frame, not per second: a slower frame rate slows the motion.
// Random draws come from the generator it is given, so a seeded one repeats a run exactly.
#pragma once

#include <QRandomGenerator>
#include <QSizeF>

#include <vector>

struct Particle {
    // x and y relative to the canvas centre (y grows downwards); z is depth.
    float x = 0;
    float y = 0;
    float z = 0;
    // Points per frame.
    float vx = 0;
    float vy = 0;
    float vz = 0;
    // The ring's target point.
    float targetX = 0;
    float targetY = 0;
    // Dot radius at depth 0.
    float size = 0;
    int colorIdx = 0;
    // Radians, 0..2π.
    float phase = 0;
};

class ParticleSystem
{
public:
    // The motion steps; `word` carries a text but moves like the scatter.
    enum class Shape { Word, Scatter, React, Ring, Sphere };

    // `count` particles spawned for a 720 × 480 canvas until the first real size arrives.
    ParticleSystem(int count, QRandomGenerator &random);

    // One frame at `time` (seconds since 1 January 2001) on a canvas of `size`.
    void update(Shape shape, double time, double amplitude, QSizeF size, double sphereRadiusFraction);
    // Only the first totalCount × fraction particles (at least one) move and are drawn.
    void setActiveFraction(double fraction);

    [[nodiscard]] const std::vector<Particle> &particles() const { return m_particles; }
    // How many of the first particles are moved and drawn.
    [[nodiscard]] int movingCount() const;
    [[nodiscard]] int activeCount() const { return m_activeCount; }
    [[nodiscard]] int totalCount() const { return m_totalCount; }
    [[nodiscard]] QSizeF lastSize() const { return m_lastSize; }

private:
    [[nodiscard]] float uniform(double low, double high);
    void spawn(int count, QSizeF size);
    void updateScatter(double t, float w, float h);
    void updateReact(double amplitude, float w, float h);
    void updateRing(double time);
    void updateSphere(double time, float w, float h, double radiusFraction);

    QRandomGenerator &m_random;
    std::vector<Particle> m_particles;
    int m_activeCount;
    int m_totalCount;
    QSizeF m_lastSize{0, 0};
};
