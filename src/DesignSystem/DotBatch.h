// The round dots of one colour and opacity that a decoration fills together in a frame.
#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

class QColor;
class QPainter;

class DotBatch
{
public:
    void add(QPointF centre, double radius);

    [[nodiscard]] bool isEmpty() const { return m_dots.empty(); }
    [[nodiscard]] std::size_t size() const { return m_dots.size(); }
    [[nodiscard]] QRectF boundingRect() const;
    // Whether `point` lies on one of the dots.
    [[nodiscard]] bool contains(QPointF point) const;

    // Fills every dot in `colour`, antialiased, without an outline. Each dot is filled on its own:
    // the raster engine hands a fill of many spans (one path of all the dots across the canvas)
    // to its thread pool, and for dots this small the hand-over costs more than the drawing.
    void fill(QPainter &painter, const QColor &colour) const;

private:
    struct Dot {
        QPointF centre;
        double radius = 0;
    };
    std::vector<Dot> m_dots;
};
