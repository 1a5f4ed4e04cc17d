#include "DesignSystem/NolvarFonts.h"

#include "Core/AppIdentity.h"
#include "DesignSystem/DesignSystemLogging.h"
#include "DesignSystem/FontFaces.h"

#include <QFile>
#include <QFontDatabase>
#include <QResource>

using namespace Qt::StringLiterals;

namespace
{
// The bytes of a face compiled in uncompressed at `path`, where the program holds them, for the
// font database and FreeType to read in place; empty for a file on disk or a compressed one.
QByteArray inPlaceData(const QString &path)
{
    if (!path.startsWith(u":/"_s))
        return {};
    const QResource resource(path);
    if (!resource.isValid() || resource.data() == nullptr
        || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
}
}

NolvarFonts::NolvarFonts(QString resourceRoot)
    : m_root(std::move(resourceRoot))
{
}

QString NolvarFonts::locate(const QString &fileName) const
{
    for (const QString &candidate : {m_root + u"/Fonts/"_s + fileName, m_root + u'/' + fileName}) {
        if (QFile::exists(candidate))
            return candidate;
    }
    return {};
}

void NolvarFonts::registerFaces()
{
    if (m_didRegister)
        return;
    m_didRegister = true;
    for (const FontFace &face : FontFaces::all) {
        const QString fileName = QString::fromUtf8(face.name.data(), qsizetype(face.name.size())) + u".ttf"_s;
        const QString path = locate(fileName);
        if (path.isEmpty()) {
            qCWarning(lcDesignSystem).noquote().nospace() << AppIdentity::consolePrefix << "font missing in resources: "
                                                          << fileName;
            continue;
        }
        // Given by its name, a compiled-in file would be copied onto the heap twice: once as it
        // registers, again when its first glyphs are drawn.
        const QByteArray inPlace = inPlaceData(path);
        const int registered = inPlace.isEmpty() ? QFontDatabase::addApplicationFont(path)
                                                 : QFontDatabase::addApplicationFontFromData(inPlace);
        if (registered < 0)
            qCWarning(lcDesignSystem).noquote().nospace() << AppIdentity::consolePrefix << "font register failed for "
                                                          << fileName << ": not a usable font file";
    }
}

void NolvarFonts::registerBundled()
{
    static NolvarFonts bundled;
    bundled.registerFaces();
}
