#include "Voice/Roads/Text/SnippetVariableResolver.h"

#include "Core/GraphemeText.h"

#include <QCoreApplication>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
const QString dateToken = u"{date}"_s;
const QString timeToken = u"{time}"_s;
const QString clipboardToken = u"{clipboard}"_s;
const QString frontmostAppToken = u"{frontmost_app}"_s;
const QString userEmailToken = u"{user_email}"_s;
const QString userNameToken = u"{user_name}"_s;

// Catalog order, which is also the order of replacement.
const QStringList &tokens()
{
    static const QStringList all{dateToken, timeToken, clipboardToken, frontmostAppToken, userEmailToken, userNameToken};
    return all;
}

// A source that was not wired reads as missing.
template<typename T>
std::optional<T> ask(const std::function<std::optional<T>()> &source)
{
    return source ? source() : std::nullopt;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("SnippetVariableResolver", text);
}

// A fresh ICU formatter in the locale's own standard style, in the system's time zone.
QString formatted(const QDateTime &when, const QLocale &locale, icu::DateFormat::EStyle dateStyle,
                  icu::DateFormat::EStyle timeStyle)
{
    const icu::Locale icuLocale(locale.bcp47Name().toLatin1().constData());
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(dateStyle, timeStyle, icuLocale));
    if (!format)
        return {};
    icu::UnicodeString text;
    format->format(static_cast<UDate>(when.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}
}

SnippetVariableResolver::SnippetVariableResolver(QDateTime now, QLocale locale, SnippetVariableSources sources,
                                                 Overrides overrides)
    : m_now(std::move(now))
    , m_locale(std::move(locale))
    , m_sources(std::move(sources))
    , m_overrides(std::move(overrides))
{
}

QString SnippetVariableResolver::resolve(const QString &text) const
{
    if (text.isEmpty() || !text.contains(u'{'))
        return text;
    QString result = text;
    for (const QString &token : tokens()) {
        if (result.contains(token))
            result.replace(token, resolveValue(token));
    }
    return result;
}

QString SnippetVariableResolver::resolveValue(const QString &token) const
{
    if (token == dateToken)
        return longDate(m_now, m_locale);
    if (token == timeToken)
        return shortTime(m_now, m_locale);
    if (token == clipboardToken)
        return GraphemeText::truncated(resolveClipboard(), kClipboardCap);
    if (token == frontmostAppToken)
        return resolveFrontmostApp();
    if (token == userEmailToken)
        return resolveUserEmail();
    if (token == userNameToken)
        return resolveUserName();
    return token;
}

QString SnippetVariableResolver::resolveClipboard() const
{
    if (m_overrides.clipboard)
        return *m_overrides.clipboard;
    return ask(m_sources.clipboardText).value_or(QString());
}

QString SnippetVariableResolver::resolveFrontmostApp() const
{
    if (m_overrides.frontmostApp)
        return *m_overrides.frontmostApp;
    return ask(m_sources.frontmostAppName).value_or(QString());
}

QString SnippetVariableResolver::resolveUserEmail() const
{
    if (m_overrides.userEmail)
        return *m_overrides.userEmail;
    const auto user = ask(m_sources.signedInUser);
    return user ? user->email.value_or(QString()) : QString();
}

QString SnippetVariableResolver::resolveUserName() const
{
    if (m_overrides.userName)
        return *m_overrides.userName;
    const auto user = ask(m_sources.signedInUser);
    if (!user)
        return {};
    const QString given = user->givenName.value_or(QString());
    const QString family = user->familyName.value_or(QString());
    if (!given.isEmpty())
        return family.isEmpty() ? given : given + u' ' + family;
    if (!family.isEmpty())
        return family;
    if (user->email) {
        const QStringList pieces = user->email->split(u'@', Qt::SkipEmptyParts);
        return pieces.isEmpty() ? QString() : pieces.first();
    }
    return {};
}

QString SnippetVariableResolver::longDate(const QDateTime &when, const QLocale &locale)
{
    return formatted(when, locale, icu::DateFormat::kLong, icu::DateFormat::kNone);
}

QString SnippetVariableResolver::shortTime(const QDateTime &when, const QLocale &locale)
{
    return formatted(when, locale, icu::DateFormat::kNone, icu::DateFormat::kShort);
}

QList<VariableSpec> SnippetVariableResolver::catalog(const QDateTime &now)
{
    const QLocale current;
    return {
        {dateToken, tr("Today’s date"), u"x-office-calendar"_s, longDate(now, current)},
        {timeToken, tr("Current time"), u"preferences-system-time"_s, shortTime(now, current)},
        {clipboardToken, tr("Clipboard"), u"edit-paste"_s, tr("Whatever you copied last")},
        {frontmostAppToken, tr("Current app"), u"preferences-system-windows"_s, tr("Telegram, Thunderbird, Slack…")},
        {userEmailToken, tr("Your email"), u"mail-unread"_s, tr("From your Nolvar sign-in")},
        {userNameToken, tr("Your name"), u"user-info"_s, tr("From your Nolvar sign-in")},
    };
}
