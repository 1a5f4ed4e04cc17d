#include "App/Update/UpdateMetadata.h"

#include "App/Update/ArchiveSignature.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{
bool isLowerHexDigest(const QString &text)
{
    if (text.size() != 64)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}
}

namespace UpdateMetadata
{
QString archiveFileName(const AppcastItem &item)
{
    return QFileInfo(item.downloadURL.path()).fileName();
}

QByteArray signedText(const AppcastItem &item)
{
    const QString fileName = archiveFileName(item);
    for (const QString &field : {item.displayVersion, item.version, fileName}) {
        if (field.contains(u'\n') || field.contains(u'\r'))
            return {};
    }
    if (!isLowerHexDigest(item.archiveSha256))
        return {};
    return (u"nolvar-update-metadata-v1\n"_s + u"version="_s + item.displayVersion + u"\nbuild="_s + item.version
            + u"\nfile="_s + fileName + u"\nsha256="_s + item.archiveSha256 + u'\n')
        .toUtf8();
}

bool verify(const AppcastItem &item, const QString &publicKey)
{
    const QByteArray text = signedText(item);
    return !text.isEmpty() && ArchiveSignature::verify(text, item.metadataSignature, publicKey);
}
}
