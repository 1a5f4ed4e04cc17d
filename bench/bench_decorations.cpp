// What one frame of the animated decorations costs on the software backend: the particle field's
// step and drawing (60 particles behind the companion window, 180 in the suggestion deck) and the
// voice sphere's 280 dots, painted into an image with QPainter as the software scene graph does.
#include "DesignSystem/ParticleField.h"
#include "DesignSystem/ParticleSystem.h"
#include "DesignSystem/VoiceSphereView.h"
#include "support/BenchFigures.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kPasses = 7;
constexpr int kFramesPerPass = 200;
constexpr double kStart = 820000000.0;

void report(const QString &name, double value, const QString &goal)
{
    const QJsonObject line{
        {u"name"_s, name}, {u"value"_s, qRound(value * 1000) / 1000.0}, {u"unit"_s, u"ms"_s}, {u"goal"_s, goal}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
}

// The median over the passes of the milliseconds one frame takes.
double millisecondsPerFrame(const std::function<void(double)> &frame)
{
    // A check that the benchmark works needs a few frames of each, not a steady figure.
    const int passCount = BenchFigures::workload(kPasses, 1);
    const int framesPerPass = BenchFigures::workload(kFramesPerPass, 5);
    QList<double> passes;
    double t = kStart;
    for (int pass = 0; pass < passCount; ++pass) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < framesPerPass; ++i) {
            frame(t);
            t += 1.0 / 60;
        }
        passes.append(double(timer.nsecsElapsed()) / 1e6 / framesPerPass);
    }
    std::sort(passes.begin(), passes.end());
    return passes.at(passes.size() / 2);
}

double particleFrame(int count, QImage &canvas)
{
    QRandomGenerator random(1);
    ParticleSystem system(count, random);
    const QList<QColor> palette{u"#F2C14E"_s, u"#D89A3E"_s, u"#A66A2C"_s};
    const QSizeF size = canvas.size();
    return millisecondsPerFrame([&](double t) {
        system.update(ParticleSystem::Shape::Scatter, t, 0, size, 0.32);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto &bucket : ParticleField::buckets(system, size, t, palette, false))
            bucket.dots.fill(painter, bucket.color);
    });
}
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QImage window(1340, 780, QImage::Format_ARGB32_Premultiplied);
    report(u"particle_field_60_frame"_s, particleFrame(60, window), u"<= 2"_s);
    report(u"particle_field_180_frame"_s, particleFrame(180, window), u"<= 4"_s);

    VoiceSphereView sphere;
    sphere.setListening(true);
    sphere.setAudioLevel(0.5f);
    QImage sphereCanvas(220, 220, QImage::Format_ARGB32_Premultiplied);
    report(u"voice_sphere_280_frame"_s, millisecondsPerFrame([&](double t) {
               sphereCanvas.fill(Qt::transparent);
               QPainter painter(&sphereCanvas);
               sphere.draw(painter, sphereCanvas.size(), t);
           }),
           u"<= 4"_s);
    return 0;
}
