/*
 * Supplies the theme's tokens, either by forwarding to Nolvar or from function-local statics.
 * Those are built on the first call and live until the program ends, so the returned references
 * stay valid.
 */
#include "DesignSystem/Theme.h"

#include "DesignSystem/Nolvar.h"

namespace
{
// Replaces the alpha rather than multiplying it: a colour already at 0.5 comes out at exactly the
// given value.
QColor faded(const QColor &colour, double alpha)
{
    QColor result = colour;
    result.setAlphaF(float(alpha));
    return result;
}

const QPointF topLeading(0.0, 0.0);
const QPointF bottomTrailing(1.0, 1.0);
}

const QColor &Theme::bg() { return Nolvar::ink(); }
const QColor &Theme::surface() { static const QColor c = faded(Qt::white, 0.03); return c; }
const QColor &Theme::surface2() { static const QColor c = faded(Qt::white, 0.04); return c; }
const QColor &Theme::rule() { return Nolvar::hairline(); }
const QColor &Theme::fg() { return Nolvar::text(); }
const QColor &Theme::fg2() { return Nolvar::textDim(); }
const QColor &Theme::fg3() { return Nolvar::textMute(); }
const QColor &Theme::pink() { return Nolvar::pink(); }
const QColor &Theme::purple() { return Nolvar::violet(); }
const QColor &Theme::cyan() { return Nolvar::blue(); }
const QColor &Theme::amber() { static const QColor c = Nolvar::hex(0xD8A06F); return c; }

const GradientToken &Theme::gradient()
{
    return Nolvar::gradient();
}

const GradientToken &Theme::gradientTint()
{
    // The middle stop is the strongest, 0.11 against 0.07 at both corners.
    static const GradientToken g{topLeading, bottomTrailing,
                                 {faded(Nolvar::pink(), 0.07), faded(Nolvar::violet(), 0.11), faded(Nolvar::blue(), 0.07)}};
    return g;
}

const GradientToken &Theme::cardStroke()
{
    // Here the alpha falls along the diagonal, from 0.22 to 0.12.
    static const GradientToken g{topLeading, bottomTrailing,
                                 {faded(Nolvar::blue(), 0.22), faded(Nolvar::violet(), 0.16), faded(Nolvar::pink(), 0.12)}};
    return g;
}

const SpringToken &Theme::snappy()
{
    // Response, then damping fraction: 2π / 0.3 is about 20.94, giving a spring of about 439 and a
    // damping of about 32.7.
    static const SpringToken s{0.3, 0.78};
    return s;
}

const SpringToken &Theme::smooth()
{
    // The longer response makes this one softer: a spring of about 224 and a damping of about
    // 25.1.
    static const SpringToken s{0.42, 0.84};
    return s;
}

QFont Theme::sans(double size, int weight)
{
    return Nolvar::sans(size, weight);
}

QFont Theme::mono(double size, int weight)
{
    return Nolvar::mono(size, weight);
}
