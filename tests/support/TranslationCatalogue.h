// A translation catalogue (.ts) read back as its messages, and the check that a text shown on
// screen is still one of the English source texts although the catalogue translates it.
#pragma once

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <functional>

namespace TranslationCatalogue
{
using namespace Qt::StringLiterals;

struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type;
    QStringList forms;

    // What names a text in a catalogue: a finished translation keeps it when lupdate runs again.
    [[nodiscard]] QString key() const
    {
        return context + u" | "_s + source + (comment.isEmpty() ? QString() : u" ("_s + comment + u')')
            + (numerus ? u" [plural]"_s : QString());
    }
};

struct Catalogue {
    QList<Message> messages;
    QString error;
};

inline Catalogue parse(const QByteArray &xml)
{
    Catalogue catalogue;
    QXmlStreamReader reader(xml);
    QString context;
    Message message;
    while (!reader.atEnd()) {
        reader.readNext();
        // A plural translation is whole once its message ends, after all its forms.
        if (reader.isEndElement() && reader.name() == u"message"_s && message.numerus)
            catalogue.messages.append(message);
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == u"name"_s) {
            context = reader.readElementText();
        } else if (name == u"message"_s) {
            message = Message{context, {}, {}, reader.attributes().value(u"numerus"_s) == u"yes"_s, {}, {}};
        } else if (name == u"source"_s) {
            message.source = reader.readElementText();
        } else if (name == u"comment"_s) {
            message.comment = reader.readElementText();
        } else if (name == u"translation"_s) {
            message.type = reader.attributes().value(u"type"_s).toString();
            if (!message.numerus) {
                message.forms = {reader.readElementText()};
                catalogue.messages.append(message);
            }
        } else if (name == u"numerusform"_s) {
            message.forms.append(reader.readElementText());
        }
    }
    if (reader.hasError())
        catalogue.error = reader.errorString();
    return catalogue;
}

inline Catalogue read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, u"cannot read "_s + path};
    return parse(file.readAll());
}

// The English texts a catalogue gives another wording, or has not translated yet, each as a
// pattern that matches the text as shown, whatever its arguments were filled with and whichever
// case a view sets it in. Texts made of arguments and signs alone, and texts the language writes
// the same, are no sign of a missing translation.
class EnglishTexts
{
public:
    // Only the messages of the contexts `inContext` accepts, when it is given.
    explicit EnglishTexts(const Catalogue &catalogue, const std::function<bool(const QString &)> &inContext = {})
    {
        static const QRegularExpression argument(u"%L?(n|\\d{1,2})"_s);
        static const QRegularExpression letters(u"\\p{L}{2,}"_s);
        for (const Message &message : catalogue.messages) {
            if (message.type.isEmpty()) {
                for (const QString &form : message.forms)
                    m_translations.insert(form.toCaseFolded());
            }
            // An unfinished text shows in English; one that is gone from the sources shows nowhere.
            const bool unfinished = message.type == u"unfinished"_s;
            if ((!message.type.isEmpty() && !unfinished)
                || (!unfinished && message.forms.contains(message.source, Qt::CaseInsensitive))
                || (inContext && !inContext(message.context)))
                continue;
            QString withoutArguments = message.source;
            withoutArguments.replace(argument, QString());
            if (!withoutArguments.contains(letters))
                continue;
            QString pattern;
            qsizetype from = 0;
            for (auto it = argument.globalMatch(message.source); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                pattern += QRegularExpression::escape(message.source.mid(from, match.capturedStart() - from));
                pattern += u".+?"_s;
                from = match.capturedEnd();
            }
            pattern += QRegularExpression::escape(message.source.mid(from));
            m_patterns.append({QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                                  QRegularExpression::DotMatchesEverythingOption
                                                      | QRegularExpression::CaseInsensitiveOption),
                               message.key()});
        }
    }

    // The catalogue's key of the English text `shown` still is, or an empty text.
    [[nodiscard]] QString englishSourceOf(const QString &shown) const
    {
        // A word both languages spell alike ("Start" for Home in German) is this language's own.
        if (m_translations.contains(shown.toCaseFolded()))
            return {};
        for (const auto &[pattern, key] : m_patterns) {
            if (pattern.match(shown).hasMatch())
                return key;
        }
        return {};
    }

private:
    QList<std::pair<QRegularExpression, QString>> m_patterns;
    QSet<QString> m_translations;
};
}
