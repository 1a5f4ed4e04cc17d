/*
 * Turns the layouts configured on the X root window into a list of language codes. The property is
 * read afresh on each request; its rules name picks a pair of XML registry files, which are parsed
 * once per name into a table. Each configured layout is then looked up there, its variant first. A
 * closed connection, an absent property, an unreadable file or an unknown layout raises no error
 * and only leaves the list shorter or empty.
 */
#include "Platform/Keys/X11KeyboardInputSources.h"

#include "Platform/X11/X11Connection.h"

#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace Qt::StringLiterals;

namespace
{
// The names the session's keyboard was configured with: rules, model, layouts, variants and
// options, each NUL-terminated; the layouts and their variants comma-separated, by position.
struct RulesNames {
    QString rules;
    QStringList layouts;
    QStringList variants;
};

RulesNames readRulesNames(const X11Connection &connection)
{
    RulesNames names;
    if (!connection.isOpen())
        return names;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    // The length is in 32-bit units, so at most 4096 bytes are fetched; False leaves the property
    // in place.
    const int status = XGetWindowProperty(connection.display(), connection.rootWindow(),
                                          connection.atom("_XKB_RULES_NAMES"), 0, 1024, False, XA_STRING, &type,
                                          &format, &count, &remaining, &data);
    // A property that does not exist still returns Success, but with null data, so both are
    // tested.
    if (status != Success || data == nullptr)
        return names;
    // The QByteArray copies the bytes, so the fields outlive the XFree below. Format 8 makes
    // `count` a number of bytes.
    const QList<QByteArray> fields =
        format == 8 ? QByteArray(reinterpret_cast<const char *>(data), qsizetype(count)).split('\0') : QList<QByteArray>();
    XFree(data);
    const auto field = [&](qsizetype index) {
        return index < fields.size() ? QString::fromLatin1(fields.at(index)).trimmed() : QString();
    };
    names.rules = field(0);
    // Splitting keeps empty parts, which holds the two lists in step: layouts "us,de" with
    // variants ",nodeadkeys" pair "us" with no variant and "de" with "nodeadkeys". An empty field
    // gives one empty string, not an empty list, so readers must skip empty layouts.
    names.layouts = field(2).split(u',');
    names.variants = field(3).split(u',');
    return names;
}

// Two letters where ISO 639-1 has the language, else the registry's own code.
QString languageCode(const QString &iso639)
{
    // Three-letter "eng" becomes "en"; a code Qt does not know comes back unchanged.
    const QLocale::Language language = QLocale::codeToLanguage(iso639, QLocale::AnyLanguageCode);
    const QString twoLetter =
        language == QLocale::AnyLanguage ? QString() : QLocale::languageToCode(language, QLocale::ISO639Part1);
    return twoLetter.isEmpty() ? iso639 : twoLetter;
}

// A layout or variant described already (the extras repeat the common layouts) keeps what it had.
void readRegistry(const QString &path, QHash<QString, QStringList> &out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Gathered apart from `out`, so that several codes can add up under one key here while entries
    // from an earlier file stay untouched.
    QHash<QString, QStringList> found;
    QXmlStreamReader xml(&file);
    QString layout;
    // The entry that codes are now added to; empty until the name of the current layout or variant
    // has been read.
    QString key;
    bool inLayouts = false;
    bool inVariant = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == "layoutList"_L1) {
            inLayouts = true;
        } else if (xml.isEndElement() && xml.name() == "layoutList"_L1) {
            inLayouts = false;
        } else if (!inLayouts) {
            // Other lists in the registry have "name" elements too, which must not be taken for
            // layouts.
            continue;
        } else if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == "layout"_L1) {
                layout.clear();
                key.clear();
                inVariant = false;
            } else if (name == "variant"_L1) {
                inVariant = true;
                key.clear();
            } else if (name == "name"_L1 && key.isEmpty()) {
                // This reads on past the closing tag, so the loop never sees the end of a "name"
                // element.
                const QString text = xml.readElementText().trimmed();
                if (!inVariant)
                    layout = text;
                key = inVariant ? layout + u'(' + text + u')' : text;
            } else if (name == "iso639Id"_L1 && !key.isEmpty()) {
                found[key].append(languageCode(xml.readElementText().trimmed().toLower()));
            }
        } else if (xml.isEndElement() && xml.name() == "variant"_L1) {
            // Back to the enclosing layout, whose name the next variant needs for its own key.
            inVariant = false;
            key = layout;
        }
    }
    // A parse error also ends the loop above, and what was found before it is still merged.
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (!out.contains(it.key()))
            out.insert(it.key(), it.value());
    }
}
}

X11KeyboardInputSources::X11KeyboardInputSources(X11Connection &connection, QString registryRoot)
    : m_connection(connection)
    , m_registryRoot(std::move(registryRoot))
{
    if (m_registryRoot.isEmpty())
        m_registryRoot = qEnvironmentVariable("XKB_CONFIG_ROOT", u"/usr/share/X11/xkb"_s);
}

// The reference points into m_registries and holds only until another rules name is inserted.
const QHash<QString, QStringList> &X11KeyboardInputSources::registry(const QString &rules)
{
    const auto cached = m_registries.constFind(rules);
    if (cached != m_registries.constEnd())
        return *cached;
    QHash<QString, QStringList> layouts;
    // For "evdev" this reads evdev.xml, then evdev.extras.xml. The order decides which description
    // wins, as the first one read is kept. An empty result is cached as well, so a file that was
    // missing is not tried again.
    const QString base = m_registryRoot + u"/rules/"_s + (rules.isEmpty() ? u"evdev"_s : rules);
    readRegistry(base + u".xml"_s, layouts);
    readRegistry(base + u".extras.xml"_s, layouts);
    return *m_registries.insert(rules, layouts);
}

QStringList X11KeyboardInputSources::enabledSourceLanguages()
{
    const RulesNames names = readRulesNames(m_connection);
    const QHash<QString, QStringList> &layouts = registry(names.rules);
    QStringList languages;
    for (qsizetype i = 0; i < names.layouts.size(); ++i) {
        const QString &layout = names.layouts.at(i);
        if (layout.isEmpty())
            continue;
        // A variant without languages of its own types those of its layout.
        const QString variant = i < names.variants.size() ? names.variants.at(i) : QString();
        const QStringList ofVariant =
            variant.isEmpty() ? QStringList() : layouts.value(layout + u'(' + variant + u')');
        // Languages follow the configured order, and one shared by two layouts appears twice.
        languages.append(ofVariant.isEmpty() ? layouts.value(layout) : ofVariant);
    }
    return languages;
}
