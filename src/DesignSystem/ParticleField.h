// A decorative field of small coloured dots that drift and twinkle behind other content, drawn
// with a simple perspective from the particle simulation. It economises on its own: no frames
// while hidden or in the background or while the desktop asks for less motion (the dots then
// stand still, evenly lit), and half the frame rate and half the particles under thermal pressure.
#pragma once

#include "DesignSystem/DotBatch.h"
#include "DesignSystem/FrameTicker.h"
#include "DesignSystem/ParticleSystem.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class ParticleField : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY shapeChanged)
    // The text of the word shape (it moves like the scatter).
    Q_PROPERTY(QString word READ word WRITE setWord NOTIFY shapeChanged)
    // Read when the field is made; a later change starts a fresh simulation.
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(QList<QColor> palette READ palette WRITE setPalette NOTIFY appearanceChanged)
    // Drive of the react shape, 0..1.
    Q_PROPERTY(double amplitude READ amplitude WRITE setAmplitude NOTIFY appearanceChanged)
    // The sphere's radius as a fraction of the smaller side.
    Q_PROPERTY(double sphereRadiusFraction READ sphereRadiusFraction WRITE setSphereRadiusFraction NOTIFY
                   appearanceChanged)
    Q_PROPERTY(double frameInterval READ frameInterval NOTIFY frameIntervalChanged)

public:
    enum class Shape { Word, Scatter, React, Ring, Sphere };
    Q_ENUM(Shape)

    // One fill of the frame: every dot of one colour and opacity level.
    struct PathBucket {
        QColor color;
        DotBatch dots;
    };

    explicit ParticleField(QQuickItem *parent = nullptr);

    [[nodiscard]] Shape shape() const { return m_shape; }
    void setShape(Shape shape);
    [[nodiscard]] QString word() const { return m_word; }
    void setWord(const QString &word);
    [[nodiscard]] int count() const { return m_count; }
    void setCount(int count);
    [[nodiscard]] QList<QColor> palette() const { return m_palette; }
    void setPalette(const QList<QColor> &palette);
    [[nodiscard]] double amplitude() const { return m_amplitude; }
    void setAmplitude(double amplitude);
    [[nodiscard]] double sphereRadiusFraction() const { return m_sphereRadiusFraction; }
    void setSphereRadiusFraction(double fraction);
    [[nodiscard]] double frameInterval() const;

    [[nodiscard]] const ParticleSystem &system() const { return *m_system; }

    void paint(QPainter *painter) override;

    // 60 frames a second for the react shape, 30 for the others; half as many under thermal
    // pressure.
    [[nodiscard]] static double effectiveFrameInterval(Shape shape, UiEnvironment::ThermalState thermal);
    // The dots of one frame in perspective, batched by colour and opacity level in the order the
    // batches were opened. With reduce motion every dot is drawn at level 7 of 10.
    [[nodiscard]] static std::vector<PathBucket> buckets(const ParticleSystem &system, QSizeF size, double time,
                                                         const QList<QColor> &palette, bool reduceMotion);

Q_SIGNALS:
    void shapeChanged();
    void countChanged();
    void appearanceChanged();
    void frameIntervalChanged();

private:
    void advance(double time);
    void applyThermalScaling();
    [[nodiscard]] UiEnvironment::ThermalState thermalState() const;

    FrameTicker m_ticker;
    Shape m_shape = Shape::Scatter;
    QString m_word;
    int m_count = 0;
    QList<QColor> m_palette;
    double m_amplitude = 0;
    double m_sphereRadiusFraction = 0.32;
    std::unique_ptr<ParticleSystem> m_system;
};
