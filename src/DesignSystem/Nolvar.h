// The interface's palette, accent gradient, faces and shared animations: one dark theme, built
// once per process and read by QML views and painted items alike.
#pragma once

#include "DesignSystem/GradientToken.h"
#include "DesignSystem/SpringToken.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class Nolvar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor panel READ panel CONSTANT)
    Q_PROPERTY(QColor pink READ pink CONSTANT)
    Q_PROPERTY(QColor violet READ violet CONSTANT)
    Q_PROPERTY(QColor blue READ blue CONSTANT)
    Q_PROPERTY(QColor success READ success CONSTANT)
    Q_PROPERTY(QColor danger READ danger CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor textDim READ textDim CONSTANT)
    Q_PROPERTY(QColor textMute READ textMute CONSTANT)
    Q_PROPERTY(QColor textFaint READ textFaint CONSTANT)
    Q_PROPERTY(QColor hairline READ hairline CONSTANT)
    Q_PROPERTY(GradientToken gradient READ gradient CONSTANT)
    Q_PROPERTY(SpringToken tap READ tap CONSTANT)
    Q_PROPERTY(int pageDuration READ pageDuration CONSTANT)
    Q_PROPERTY(QList<qreal> pageCurve READ pageCurve CONSTANT)
    Q_PROPERTY(bool effects READ effects CONSTANT)

public:
    struct Rgb {
        double r;
        double g;
        double b;
        friend bool operator==(const Rgb &, const Rgb &) = default;
    };

    using QObject::QObject;

    [[nodiscard]] static const QColor &ink();
    [[nodiscard]] static const QColor &surface();
    [[nodiscard]] static const QColor &panel();
    // The accents keep the names pink, violet and blue; their values are gold, amber and bronze.
    [[nodiscard]] static const QColor &pink();
    [[nodiscard]] static const QColor &violet();
    [[nodiscard]] static const QColor &blue();
    [[nodiscard]] static const QColor &success();
    [[nodiscard]] static const QColor &danger();
    [[nodiscard]] static const QColor &text();
    [[nodiscard]] static const QColor &textDim();
    [[nodiscard]] static const QColor &textMute();
    [[nodiscard]] static const QColor &textFaint();
    [[nodiscard]] static const QColor &hairline();

    // Gold, amber, bronze from 4 % in on the left to 4 % before the right edge.
    [[nodiscard]] static const GradientToken &gradient();
    // The amber accent as plain channels, for drawing code that mixes colours by channel.
    [[nodiscard]] static Rgb accentRGB();

    // Taps spring back quickly; page changes ease in and out over 0.4 s.
    [[nodiscard]] static const SpringToken &tap();
    [[nodiscard]] static int pageDuration() { return 400; }
    // The ease-in-out curve as QML's Easing.BezierSpline takes it.
    [[nodiscard]] static QList<qreal> pageCurve();

    // Whether shadows and glows draw: not under the software scene graph, where the views read
    // right without them.
    [[nodiscard]] static bool effects();

    [[nodiscard]] static Rgb rgb(quint32 hex);
    // Every fixed colour of the interface is written as 0xRRGGBB.
    Q_INVOKABLE [[nodiscard]] static QColor hex(quint32 hex, double alpha = 1.0);

    // The face for a size in logical pixels and a weight: semibold, then bold or heavier, then
    // medium get faces of their own; every other weight is regular.
    Q_INVOKABLE [[nodiscard]] static QFont sans(double size, int weight);
    // Regular, or Medium for every other weight: the mono family has no heavier face.
    Q_INVOKABLE [[nodiscard]] static QFont mono(double size, int weight);
    // `font` with letters spaced apart by `letterSpacing` logical pixels, in capitals if `upper`.
    Q_INVOKABLE [[nodiscard]] static QFont tracked(const QFont &font, double letterSpacing, bool upper = false);
    [[nodiscard]] static QString sansFace(int weight);
    [[nodiscard]] static QString monoFace(int weight);
    // The registered face of that PostScript name at a size in logical pixels.
    Q_INVOKABLE [[nodiscard]] static QFont face(const QString &faceName, double size);
};
