#include "DesignSystem/NolvarFonts.h"

#include "Core/AppIdentity.h"
#include "DesignSystem/DesignSystemLogging.h"
#include "DesignSystem/FontFaces.h"

#include <QFile>
#include <QFontDatabase>

using namespace Qt::StringLiterals;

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
        if (QFontDatabase::addApplicationFont(path) < 0)
            qCWarning(lcDesignSystem).noquote().nospace() << AppIdentity::consolePrefix << "font register failed for "
                                                          << fileName << ": not a usable font file";
    }
}

void NolvarFonts::registerBundled()
{
    static NolvarFonts bundled;
    bundled.registerFaces();
}
