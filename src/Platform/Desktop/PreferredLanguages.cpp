/*
 * Turns the session's locale variables into an ordered list of language tags. The first non-blank
 * locale variable decides whether LANGUAGE is used or that variable alone, and each chosen name is
 * then cut down to a tag or dropped.
 */
#include "Platform/Desktop/PreferredLanguages.h"

using namespace Qt::StringLiterals;

namespace
{
// "sr_RS.UTF-8@latin" gives "sr-RS"; "C" and "POSIX" give nothing.
QString tagOf(QString name)
{
    name = name.trimmed();
    name.truncate(name.indexOf(u'@') < 0 ? name.size() : name.indexOf(u'@'));
    // Cut before the comparison below, so that "C.UTF-8" is also recognised as "C" and gives no
    // tag.
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    if (name.isEmpty() || name == u"C"_s || name == u"POSIX"_s)
        return {};
    return name.replace(u'_', u'-');
}
}

namespace PreferredLanguages
{
QStringList fromEnvironment(const QString &language, const QString &lcAll, const QString &lcMessages,
                            const QString &lang)
{
    QStringList names;
    // The locale decides whether LANGUAGE is honoured at all: gettext ignores it under "C".
    QString locale;
    for (const QString &candidate : {lcAll, lcMessages, lang}) {
        if (!candidate.trimmed().isEmpty()) {
            locale = candidate;
            break;
        }
    }
    // With LC_ALL "C", LANG "de_DE.UTF-8" and LANGUAGE "de:en", the locale is "C" and the result
    // is empty. LANGUAGE is ignored as well when all three locale values are blank.
    if (!language.trimmed().isEmpty() && !tagOf(locale).isEmpty())
        names = language.split(u':', Qt::SkipEmptyParts);
    else
        names = {locale};
    QStringList tags;
    for (const QString &name : std::as_const(names)) {
        const QString tag = tagOf(name);
        if (!tag.isEmpty())
            tags.append(tag);
    }
    return tags;
}

QStringList ofSession()
{
    return fromEnvironment(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                           qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}
}
