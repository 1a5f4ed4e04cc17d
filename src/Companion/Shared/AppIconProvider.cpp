/*
 * Serves application icons to QML as images, falling back step by step until there is something to
 * draw. requestImage() decodes the id, asks the lookup for the icon value and has render() turn it
 * into an image. Each failure along the way comes back as an empty string or a null image, which
 * leads to generic().
 */
#include "Companion/Shared/AppIconProvider.h"

#include "Platform/Workspace/DesktopApplications.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QQmlEngine>
#include <QUrl>

using namespace Qt::StringLiterals;

AppIconProvider::AppIconProvider(IconLookup lookup)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_lookup(std::move(lookup))
{
    // Filled in here so that requestImage() can call the lookup without a test; calling an empty
    // std::function throws.
    if (!m_lookup) {
        m_lookup = [](const QString &applicationID) {
            const auto entry =
                DesktopApplications::find(DesktopApplications::folders(), applicationID, QLocale().name());
            // An application that is not found gives an empty string, which render() answers with
            // a null image.
            return entry ? entry->icon : QString();
        };
    }
}

void AppIconProvider::install(QQmlEngine *engine)
{
    // A second call for the same engine changes nothing, so the provider already in use stays.
    if (engine && !engine->imageProvider(providerId))
        engine->addImageProvider(providerId, new AppIconProvider);
}

QImage AppIconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // Each side falls back on its own: a request of 32 by 0 becomes 32 by 64.
    const QSize wanted(requestedSize.width() > 0 ? requestedSize.width() : defaultSize,
                       requestedSize.height() > 0 ? requestedSize.height() : defaultSize);
    // The id comes percent-encoded when it holds characters a URL keeps apart.
    const QString applicationID = QUrl::fromPercentEncoding(id.toUtf8());
    QImage image = render(m_lookup(applicationID), wanted);
    if (image.isNull())
        image = generic(wanted);
    if (size)
        *size = image.size();
    return image;
}

QImage AppIconProvider::render(const QString &icon, const QSize &size)
{
    if (icon.isEmpty())
        return {};
    if (QDir::isAbsolutePath(icon)) {
        // Turns away directories as well as paths that do not exist.
        if (!QFileInfo(icon).isFile())
            return {};
        QImageReader reader(icon);
        // Vector files are drawn at the size asked for, not at their nominal one.
        if (reader.supportsOption(QImageIOHandler::ScaledSize))
            reader.setScaledSize(size);
        const QImage read = reader.read();
        if (read.isNull())
            return {};
        // Applies when the reader could not scale by itself. Proportions are kept, so one side may
        // be shorter than asked: 128 by 64 fitted into 64 by 64 gives 64 by 32.
        return read.size() == size ? read : read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // A theme name; some entries still name a file of the theme with its extension.
    QString name = icon;
    // Without this, "name.png" would be looked up with its extension as part of the theme name.
    for (const QString &extension : {u".png"_s, u".svg"_s, u".xpm"_s}) {
        if (name.endsWith(extension))
            name.chop(extension.size());
    }
    const QIcon themed = QIcon::fromTheme(name);
    if (themed.isNull())
        return {};
    return themed.pixmap(size).toImage();
}

QImage AppIconProvider::generic(const QSize &size)
{
    const QIcon themed = QIcon::fromTheme(u"application-x-executable"_s);
    if (!themed.isNull())
        return themed.pixmap(size).toImage();
    // No icon theme at all: a plain window shape in the interface's greys.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before the translucent shapes are
    // blended on.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset of one pixel keeps the outline inside the image: at 64 by 64 the frame is 62 wide
    // and its radius 13.64.
    const QRectF frame = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    const qreal radius = frame.width() * 0.22;
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
    painter.setBrush(QColor(255, 255, 255, 30));
    painter.drawRoundedRect(frame, radius, radius);
    const QRectF bar(frame.left(), frame.top(), frame.width(), frame.height() * 0.24);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 60));
    // Clipping the same rounded frame to the top strip gives the title bar corners that match the
    // window's.
    painter.setClipRect(bar);
    painter.drawRoundedRect(frame, radius, radius);
    return image;
}
