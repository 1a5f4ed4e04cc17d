/*
 * Rebuilds the signed statement from an item's fields and checks the signature over it; a byte
 * that differs from what was signed makes verification fail.
 */
#include "App/Update/UpdateMetadata.h"

#include "App/Update/ArchiveSignature.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{
// Any character that ends a line somewhere: the signed statement is read line by line, and a
// field holding one could read as two.
bool holdsLineBreak(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator;
    });
}

// Capitals are refused because the updater compares this text exactly with ArchiveStream's
// lower-case digest.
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
    // path() decodes percent escapes and leaves out the query, so an encoded line break shows up
    // here and signedText() can refuse it.
    return QFileInfo(item.downloadURL.path()).fileName();
}

QByteArray signedText(const AppcastItem &item)
{
    const QString fileName = archiveFileName(item);
    for (const QString &field : {item.displayVersion, item.version, fileName}) {
        if (holdsLineBreak(field))
            return {};
    }
    if (!isLowerHexDigest(item.archiveSha256))
        return {};
    // The labels differ from the field names: "version=" carries displayVersion and "build="
    // carries version.
    return (u"nolvar-update-metadata-v1\n"_s + u"version="_s + item.displayVersion + u"\nbuild="_s + item.version
            + u"\nfile="_s + fileName + u"\nsha256="_s + item.archiveSha256 + u'\n')
        .toUtf8();
}

bool verify(const AppcastItem &item, const QString &publicKey)
{
    const QByteArray text = signedText(item);
    // Empty text marks a refusal, not a message to verify.
    return !text.isEmpty() && ArchiveSignature::verify(text, item.metadataSignature, publicKey);
}
}
