/*
 * Supplies fixed colours, motion values and fonts to the views. Colours and tokens are
 * function-local statics, built on first call and handed out by reference, so one accessor can use
 * another without depending on start-up order. Hex colours go through rgb(), while sans() and
 * mono() first turn a weight into a face name, which face() looks up and makes into a QFont.
 */
#include "DesignSystem/Nolvar.h"

#include "DesignSystem/FontFaces.h"

#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace
{
QColor white(double alpha)
{
    QColor colour(Qt::white);
    colour.setAlphaF(float(alpha));
    return colour;
}

// Font sizes are logical pixels; Qt's point sizes are at 72 per inch against the 96 logical
// pixels per inch fonts are laid out at, which the desktop's font scaling then adjusts.
constexpr double pointsPerPixel = 72.0 / 96.0;
}

const QColor &Nolvar::ink() { static const QColor c = hex(0x030304); return c; }
const QColor &Nolvar::surface() { static const QColor c = hex(0x0D0D12); return c; }
const QColor &Nolvar::panel() { static const QColor c = hex(0x15151C); return c; }
const QColor &Nolvar::pink() { static const QColor c = hex(0xE3B86A); return c; }
const QColor &Nolvar::violet() { static const QColor c = hex(0xD89A3E); return c; }
const QColor &Nolvar::blue() { static const QColor c = hex(0xB07A2E); return c; }
const QColor &Nolvar::success() { static const QColor c = hex(0x6FCF97); return c; }
const QColor &Nolvar::danger() { static const QColor c = hex(0xFF5E5E); return c; }
const QColor &Nolvar::text() { static const QColor c = white(1.0); return c; }
const QColor &Nolvar::textDim() { static const QColor c = white(0.66); return c; }
const QColor &Nolvar::textMute() { static const QColor c = white(0.42); return c; }
const QColor &Nolvar::textFaint() { static const QColor c = white(0.2); return c; }
const QColor &Nolvar::hairline() { static const QColor c = white(0.08); return c; }

const GradientToken &Nolvar::gradient()
{
    static const GradientToken g{QPointF(0.04, 0.5), QPointF(0.96, 0.5), {pink(), violet(), blue()}};
    return g;
}

Nolvar::Rgb Nolvar::accentRGB()
{
    // The same literal as in violet(); changing one means changing the other.
    return rgb(0xD89A3E);
}

const SpringToken &Nolvar::tap()
{
    static const SpringToken s{0.25, 0.7};
    return s;
}

QList<qreal> Nolvar::pageCurve()
{
    // Two control points, (0.42, 0) and (0.58, 1), then the end point (1, 1), which the spline
    // format expects.
    return {0.42, 0.0, 0.58, 1.0, 1.0, 1.0};
}

bool Nolvar::effects()
{
    // The software scene graph is asked for by name (QT_QUICK_BACKEND) or chosen as the API.
    return QQuickWindow::sceneGraphBackend() != u"software"_s
        && QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
}

Nolvar::Rgb Nolvar::rgb(quint32 hex)
{
    // Each byte is shifted down and scaled to 0..1: 0xFF5E5E gives 1.0, 0.369, 0.369.
    return {double((hex >> 16) & 0xFF) / 255.0, double((hex >> 8) & 0xFF) / 255.0, double(hex & 0xFF) / 255.0};
}

QColor Nolvar::hex(quint32 hex, double alpha)
{
    const Rgb channels = rgb(hex);
    return QColor::fromRgbF(float(channels.r), float(channels.g), float(channels.b), float(alpha));
}

QString Nolvar::sansFace(int weight)
{
    // Weights are compared exactly, so an in-between value such as 650 falls through to the
    // regular face.
    if (weight == QFont::DemiBold)
        return u"Geist-SemiBold"_s;
    if (weight == QFont::Bold || weight == QFont::ExtraBold || weight == QFont::Black)
        return u"Geist-Bold"_s;
    if (weight == QFont::Medium)
        return u"Geist-Medium"_s;
    return u"Geist-Regular"_s;
}

QString Nolvar::monoFace(int weight)
{
    return weight == QFont::Normal ? u"GeistMono-Regular"_s : u"GeistMono-Medium"_s;
}

QFont Nolvar::face(const QString &faceName, double size)
{
    const FontFace &face = FontFaces::named(faceName.toStdString());
    // The length is passed along, so the family name needs no terminating zero.
    QFont font(QString::fromUtf8(face.family.data(), qsizetype(face.family.size())));
    // Weight and slant come from the face's own record, not from the weight the caller asked for:
    // QFont::Black ends up with whatever Geist-Bold records.
    font.setWeight(face.weight);
    font.setItalic(face.italic);
    // 16 logical pixels become 12 points.
    font.setPointSizeF(size * pointsPerPixel);
    return font;
}

QFont Nolvar::sans(double size, int weight)
{
    return face(sansFace(weight), size);
}

QFont Nolvar::mono(double size, int weight)
{
    return face(monoFace(weight), size);
}

QFont Nolvar::tracked(const QFont &font, double letterSpacing, bool upper)
{
    QFont result = font;
    result.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    // Capitals are a property of the font, so the text itself keeps its case.
    if (upper)
        result.setCapitalization(QFont::AllUppercase);
    return result;
}
