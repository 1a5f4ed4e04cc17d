// An SVG image asset of the application drawn into the item, scaled to fit and centred. Drawn
// through the SVG renderer directly: the image cache keeps no copy of it.
#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class SvgAsset : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // A resource path (":/…" or "qrc:/…"); nothing is drawn when it cannot be read.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit SvgAsset(QQuickItem *parent = nullptr);

    [[nodiscard]] QString source() const { return m_source; }
    void setSource(const QString &source);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();

private:
    QString m_source;
};
