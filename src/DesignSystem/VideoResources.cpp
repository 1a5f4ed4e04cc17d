/*
 * Turns a video's name and extension into a URL by trying the compiled-in resources, then the data
 * folders, then a folder relative to the program; the first hit wins. Both parts are checked
 * before any lookup.
 */
#include "DesignSystem/VideoResources.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace
{
bool isPlainName(const QString &part)
{
    // The name ".." or the extension "a/b" fails here, which gives the caller an empty URL.
    return !part.isEmpty() && !part.contains(u'/') && !part.contains(u'\\') && part != u"."_s && part != u".."_s;
}
}

QUrl VideoResources::locate(const QString &name, const QString &ext)
{
    return locateFor(u"/proc/self/exe"_s, name, ext);
}

bool VideoResources::canShowVideo()
{
    // A software scene graph chosen in code shows only in the backend's name: the graphics API
    // still names the one Qt would otherwise have used.
    return QQuickWindow::sceneGraphBackend() != u"software"_s
        && QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
}

QUrl VideoResources::locateFor(const QString &program, const QString &name, const QString &ext)
{
    if (!isPlainName(name) || !isPlainName(ext))
        return {};
    const QString file = name + u'.' + ext;
    const QString compiledIn = u":/Nolvar/Videos/"_s + file;
    if (QFileInfo::exists(compiledIn))
        return QUrl(u"qrc"_s + compiledIn);
    const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation, u"nolvar/videos/"_s + file);
    if (!installed.isEmpty())
        return QUrl::fromLocalFile(installed);
    // The canonical path follows the /proc/self/exe link to the real binary, from whose folder the
    // relative path has to start. It is empty when the file does not exist.
    const QString programFile = QFileInfo(program).canonicalFilePath();
    if (programFile.isEmpty())
        return {};
    const QString beside = QDir::cleanPath(
        QFileInfo(programFile).absoluteDir().filePath(QStringLiteral(NOLVAR_VIDEOS_FROM_PROGRAM) + u'/' + file));
    return QFileInfo(beside).isFile() ? QUrl::fromLocalFile(beside) : QUrl();
}
