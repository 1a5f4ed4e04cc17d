// The icons of installed applications for the views, as `image://appicon/<desktop-file id>`: the
// entry's Icon= value looked up in the icon theme or read as a file, else a generic application
// icon, so a row never shows a hole.
#pragma once

#include <QQuickImageProvider>
#include <QStringList>

#include <functional>

class QQmlEngine;

class AppIconProvider final : public QQuickImageProvider
{
public:
    inline static const QString providerId = QStringLiteral("appicon");
    static constexpr int defaultSize = 64;

    // The Icon= value of the application with this id; empty when it has none or is not installed.
    using IconLookup = std::function<QString(const QString &applicationID)>;

    // Without a lookup the desktop's own applications folders are read at each request.
    explicit AppIconProvider(IconLookup lookup = {});

    // Gives `engine` the provider unless it has one already; the engine owns it.
    static void install(QQmlEngine *engine);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The image of an Icon= value: a theme name or a file path; null when neither gives one.
    [[nodiscard]] static QImage render(const QString &icon, const QSize &size);
    // The icon shown when an application's own cannot be had.
    [[nodiscard]] static QImage generic(const QSize &size);

private:
    IconLookup m_lookup;
};
