// Reads the texts a translator would see out of source files: the literals handed to Qt's
// translation calls (and to the small wrappers that forward to them) and the entries of .ts files.
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace TranslatableTexts
{
struct Text {
    QString file;
    int line = 0;
    QString text;
};

// Which argument holds the text: the first for tr-style calls, the second where a context comes first.
inline int textArgument(const QString &call)
{
    static const QStringList contextFirst{QStringLiteral("translate"), QStringLiteral("qsTranslate"),
                                          QStringLiteral("QT_TRANSLATE_NOOP"), QStringLiteral("QT_TRANSLATE_N_NOOP"),
                                          QStringLiteral("QT_TRANSLATE_NOOP3"), QStringLiteral("QT_TRANSLATE_N_NOOP3")};
    return contextFirst.contains(call) ? 1 : 0;
}

// A function of the form `QString name(const char *text) { return QCoreApplication::translate(…); }`:
// its callers' literals are translated just like a direct call's, under `context` where the wrapper
// names one as a literal.
struct Wrapper {
    QString name;
    QString context;
};
inline QList<Wrapper> wrappers(const QString &source)
{
    static const QRegularExpression wrapper(QStringLiteral(
        R"re((\w+)\s*\(\s*const\s+char\s*\*\s*\w+\s*\)\s*\{\s*return\s+QCoreApplication::translate\s*\(\s*(?:"(\w+)")?)re"));
    QList<Wrapper> found;
    for (auto it = wrapper.globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        found << Wrapper{match.captured(1), match.captured(2)};
    }
    return found;
}

// The wrappers' names. A wrapper found in one file counts in every file, which may read a few more
// texts than are translated, never fewer.
inline QStringList wrapperNames(const QString &source)
{
    QStringList names;
    for (const Wrapper &wrapper : wrappers(source))
        names << wrapper.name;
    return names;
}

// The literal starting at `at` (its opening quote); `at` ends past the closing quote.
inline QString readLiteral(const QString &source, qsizetype &at)
{
    const QChar quote = source.at(at++);
    QString text;
    while (at < source.size() && source.at(at) != quote) {
        QChar c = source.at(at++);
        if (c == u'\\' && at < source.size()) {
            c = source.at(at++);
            if (c == u'n')
                c = u'\n';
        }
        text += c;
    }
    ++at;
    return text;
}

// The literals of each top-level argument of the call whose opening parenthesis is at `at`,
// adjacent (C++) or added (QML) pieces joined.
inline QStringList argumentTexts(const QString &source, qsizetype at)
{
    QStringList arguments{QString()};
    int depth = 0;
    while (++at < source.size()) {
        const QChar c = source.at(at);
        if (c == u'"' || c == u'\'') {
            arguments.last() += readLiteral(source, at);
            --at;
        } else if (c == u'(' || c == u'[' || c == u'{') {
            ++depth;
        } else if (c == u')' || c == u']' || c == u'}') {
            if (depth-- == 0)
                break;
        } else if (c == u',' && depth == 0) {
            arguments << QString();
        }
    }
    return arguments;
}

inline int lineAt(const QString &source, qsizetype at)
{
    return int(QStringView(source).left(at).count(u'\n')) + 1;
}

// The translatable texts of one C++, QML or JavaScript source; `wrappers` are the project's
// translating wrapper functions.
inline QList<Text> fromSource(const QString &file, const QString &source, const QStringList &wrappers)
{
    QStringList calls{QStringLiteral("tr"), QStringLiteral("qsTr"), QStringLiteral("translate"),
                      QStringLiteral("qsTranslate"), QStringLiteral("QT_TR_NOOP"), QStringLiteral("QT_TR_N_NOOP"),
                      QStringLiteral("QT_TRANSLATE_NOOP"), QStringLiteral("QT_TRANSLATE_N_NOOP"),
                      QStringLiteral("QT_TRANSLATE_NOOP3"), QStringLiteral("QT_TRANSLATE_N_NOOP3")};
    calls << wrappers;
    const QRegularExpression call(QStringLiteral(R"((?<![\w.:>])(?:QCoreApplication::)?(%1)\s*\()")
                                      .arg(calls.join(u'|')));
    QList<Text> texts;
    for (auto it = call.globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        const QStringList arguments = argumentTexts(source, match.capturedEnd() - 1);
        const int index = wrappers.contains(match.captured(1)) ? 0 : textArgument(match.captured(1));
        if (index < arguments.size() && !arguments.at(index).isEmpty())
            texts << Text{file, lineAt(source, match.capturedStart()), arguments.at(index)};
    }
    return texts;
}

// The prose of a source that shows English text without translation (a literal holding a space;
// identifiers, keys and matched names hold none).
inline QList<Text> proseLiterals(const QString &file, const QString &source)
{
    static const QRegularExpression literal(QStringLiteral(R"re(\bu"((?:[^"\\\n]|\\.)* (?:[^"\\\n]|\\.)*)")re"));
    QList<Text> texts;
    for (auto it = literal.globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        texts << Text{file, lineAt(source, match.capturedStart()), match.captured(1)};
    }
    return texts;
}

// The source texts and the translations of a .ts file.
inline QList<Text> fromCatalogue(const QString &file, const QString &xml)
{
    QList<Text> texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && (reader.name() == u"source" || reader.name() == u"translation")) {
            const int line = int(reader.lineNumber());
            texts << Text{file, line, reader.readElementText(QXmlStreamReader::IncludeChildElements)};
        }
    }
    return texts;
}

// Every translatable text under the given folders.
inline QList<Text> underFolders(const QStringList &folders)
{
    QStringList files;
    for (const QString &folder : folders) {
        QDirIterator it(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"),
                                 QStringLiteral("*.js"), QStringLiteral("*.ts")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    QHash<QString, QString> contents;
    QStringList wrappers;
    for (const QString &path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            contents.insert(path, QString::fromUtf8(file.readAll()));
        if (!path.endsWith(u".ts"))
            wrappers << wrapperNames(contents.value(path));
    }
    wrappers.removeDuplicates();
    QList<Text> texts;
    for (const QString &path : files) {
        if (path.endsWith(u".ts"))
            texts << fromCatalogue(path, contents.value(path));
        else
            texts << fromSource(path, contents.value(path), wrappers);
    }
    return texts;
}
}
