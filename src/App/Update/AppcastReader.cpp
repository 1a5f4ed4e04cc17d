/*
 * Walks the feed with one forward-only XML reader and turns each item meant for Linux into an
 * AppcastItem. parse() gathers an item's parts in an ItemReader, whose finish() settles the values
 * and drops an unusable item. newestAbove() then compares builds as integers. No signature is
 * checked here; that is left to the caller.
 */
#include "App/Update/AppcastReader.h"

#include "App/Update/BuildNumber.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace
{
// Items for another system are skipped; an item without a system is for every one.
bool isForThisSystem(const QString &os)
{
    return os.isEmpty() || os.compare(u"linux"_s, Qt::CaseInsensitive) == 0;
}

// Collects one item. Each needs a fresh reader, as values left from another would fill its gaps.
// Names are matched without their namespace prefix, and a repeated one overwrites the earlier
// value.
struct ItemReader {
    AppcastItem item;
    QString os;
    QString enclosureVersion;
    QString enclosureShortVersion;

    // A length that is no number becomes 0, which the updater takes as undeclared. Strict URL
    // parsing leaves a malformed link invalid, so finish() drops the item.
    void readEnclosure(const QXmlStreamAttributes &attributes)
    {
        for (const QXmlStreamAttribute &attribute : attributes) {
            const auto name = attribute.name();
            const QString value = attribute.value().toString().trimmed();
            if (name == u"url"_s)
                item.downloadURL = QUrl(value, QUrl::StrictMode);
            else if (name == u"length"_s)
                item.length = value.toLongLong();
            else if (name == u"edSignature"_s)
                item.edSignature = value;
            else if (name == u"sha256"_s)
                item.archiveSha256 = value;
            else if (name == u"edMetadataSignature"_s)
                item.metadataSignature = value;
            else if (name == u"version"_s)
                enclosureVersion = value;
            else if (name == u"shortVersionString"_s)
                enclosureShortVersion = value;
            else if (name == u"os"_s)
                os = value;
        }
    }

    void readElement(QXmlStreamReader &xml)
    {
        const QString name = xml.name().toString();
        if (name == u"enclosure"_s) {
            readEnclosure(xml.attributes());
            // Consumes up to the closing tag, so the caller's loop goes on with the next sibling.
            xml.skipCurrentElement();
            return;
        }
        // Markup nested in the notes would otherwise raise a reader error and void the whole feed.
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        if (name == u"title"_s)
            item.title = text;
        else if (name == u"version"_s)
            item.version = text;
        else if (name == u"shortVersionString"_s)
            item.displayVersion = text;
        else if (name == u"description"_s)
            item.releaseNotes = text;
        else if (name == u"os"_s)
            os = text;
    }

    // Version elements win over enclosure attributes, whatever their order. With build 212 and no
    // short version anywhere, the display version becomes "212".
    [[nodiscard]] std::optional<AppcastItem> finish()
    {
        if (item.version.isEmpty())
            item.version = enclosureVersion;
        if (item.displayVersion.isEmpty())
            item.displayVersion = enclosureShortVersion.isEmpty() ? item.version : enclosureShortVersion;
        if (!isForThisSystem(os) || item.version.isEmpty() || !item.downloadURL.isValid())
            return std::nullopt;
        return item;
    }
};
}

AppcastReader::Result AppcastReader::parse(const QByteArray &xml)
{
    Result result;
    QXmlStreamReader reader(xml);
    bool sawChannel = false;
    while (reader.readNextStartElement()) {
        // Continuing without a skip steps into rss, so its children come next.
        if (reader.name() == u"rss"_s)
            continue;
        if (reader.name() != u"channel"_s) {
            reader.skipCurrentElement();
            continue;
        }
        sawChannel = true;
        while (reader.readNextStartElement()) {
            if (reader.name() != u"item"_s) {
                reader.skipCurrentElement();
                continue;
            }
            ItemReader item;
            while (reader.readNextStartElement())
                item.readElement(reader);
            if (auto finished = item.finish())
                result.items.append(*finished);
        }
    }
    if (reader.hasError()) {
        // Items read before the error are withdrawn, so a feed cut off midway offers nothing.
        result.items.clear();
        result.error = reader.errorString();
    } else if (!sawChannel) {
        result.error = QCoreApplication::translate("AppcastReader", "The update feed holds no channel.");
    }
    return result;
}

std::optional<AppcastItem> AppcastReader::newestAbove(const QList<AppcastItem> &items, qint64 currentBuild)
{
    std::optional<AppcastItem> best;
    std::optional<qint64> bestBuild;
    for (const AppcastItem &item : items) {
        const auto build = BuildNumber::parse(item.version);
        if (!build || *build <= currentBuild)
            continue;
        // Strictly greater: of two items with the same build the first stays. With 210 running,
        // builds 212, 209 and 215 give 215.
        if (!bestBuild || *build > *bestBuild) {
            best = item;
            bestBuild = build;
        }
    }
    return best;
}
