/*
 * Turns an application identifier into a name fit for display. shortName trims the identifier,
 * tries the fixed table with it, then with the design identifier that ApplicationEquivalents gives
 * for it, and only then builds a name from the identifier's own text. The table is built on first
 * use and only read afterwards.
 */
#include "Platform/Workspace/AppBundleNames.h"

#include "Platform/Workspace/ApplicationEquivalents.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{
// Keys are compared exactly, so their case matters.
const QHash<QString, QString> &known()
{
    // A key written in mixed case is found by that exact spelling only, while an all lower-case
    // key also answers to other spellings, because knownName retries in lower case.
    static const QHash<QString, QString> table{
        {u"ph.telegra.telegraph"_s, u"Telegram"_s},
        {u"org.telegram.telegram"_s, u"Telegram"_s},
        {u"ru.keepcoder.telegram"_s, u"Telegram"_s},
        {u"com.tinyspeck.chatlyio"_s, u"Slack"_s},
        {u"com.tinyspeck.chatlyio.desktop"_s, u"Slack"_s},
        {u"com.tinyspeck.slackmacgap"_s, u"Slack"_s},
        {u"net.whatsapp.whatsapp"_s, u"WhatsApp"_s},
        {u"com.apple.mobilesms.compose"_s, u"Messages"_s},
        {u"com.apple.madrid"_s, u"Messages"_s},
        {u"com.apple.MobileSMS"_s, u"Messages"_s},
        {u"com.apple.iChat"_s, u"Messages"_s},
        {u"com.facebook.messenger"_s, u"Messenger"_s},
        {u"com.hammerandchisel.discord"_s, u"Discord"_s},
        {u"com.discord"_s, u"Discord"_s},
        {u"com.linkedin.linkedin"_s, u"LinkedIn"_s},
        {u"com.microsoft.skype.teams"_s, u"Teams"_s},
        {u"com.microsoft.teams2"_s, u"Teams"_s},
        {u"com.google.Gmail"_s, u"Gmail"_s},
        {u"com.google.inbox"_s, u"Gmail"_s},
        {u"com.apple.mobilemail"_s, u"Mail"_s},
        {u"com.apple.mail"_s, u"Mail"_s},
        {u"com.atebits.tweetie2"_s, u"X"_s},
        {u"com.twitter.twitter"_s, u"X"_s},
        {u"com.twitter.x"_s, u"X"_s},
        {u"com.burbn.instagram"_s, u"Instagram"_s},
        {u"com.apple.Notes"_s, u"Notes"_s},
        {u"md.obsidian"_s, u"Obsidian"_s},
        {u"com.tinyspeck.huddleview"_s, u"Slack"_s},
        {u"com.apple.Safari"_s, u"Safari"_s},
        {u"com.google.Chrome"_s, u"Chrome"_s},
        {u"company.thebrowser.Browser"_s, u"Arc"_s},
        {u"com.microsoft.VSCode"_s, u"VS Code"_s},
        {u"com.todesktop.230313mzl4w4u92"_s, u"Cursor"_s},
        {u"com.openai.chat"_s, u"ChatGPT"_s},
        {u"com.anthropic.claudefordesktop"_s, u"Claude"_s},
        {u"ai.perplexity.mac"_s, u"Perplexity"_s},
        {u"notion.id"_s, u"Notion"_s},
        {u"com.linear"_s, u"Linear"_s},
        {u"com.figma.Desktop"_s, u"Figma"_s},
        {u"com.spotify.client"_s, u"Spotify"_s},
    };
    return table;
}

std::optional<QString> knownName(const QString &id)
{
    const auto &table = known();
    // The exact try comes first, since lower-casing "com.google.Chrome" would miss its key. The
    // second try lets "com.Discord" find "com.discord".
    if (const auto exact = table.constFind(id); exact != table.cend())
        return *exact;
    if (const auto lowered = table.constFind(id.toLower()); lowered != table.cend())
        return *lowered;
    return std::nullopt;
}

// Narrower than QString::trimmed, which would also remove line breaks and other white space. Text
// made up of blanks alone gives an empty string.
QString trimmedOfSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}
}

QString AppBundleNames::shortName(const QString &applicationID)
{
    const QString trimmed = trimmedOfSpacesAndTabs(applicationID);
    if (const auto name = knownName(trimmed))
        return *name;
    // A Linux desktop id finds the name of the application it stands for.
    if (const QString design = ApplicationEquivalents::designID(trimmed); design != trimmed) {
        // "code" stands for "com.microsoft.VSCode" and so becomes "VS Code" rather than "Code".
        if (const auto name = knownName(design))
            return *name;
    }
    // The pieces come from the identifier as given, not from its design identifier:
    // "org.kde.konsole" becomes "Konsole", although it stands for "com.apple.Terminal". Skipping
    // empty parts also matters to isNumber, which would be true for an empty piece.
    QStringList pieces = trimmed.split(u'.', Qt::SkipEmptyParts);
    // "python3.11" is Python 3.11, not "11": a version is never a name on its own.
    const auto isNumber = [](const QString &piece) {
        return std::all_of(piece.cbegin(), piece.cend(), [](QChar c) { return c.isDigit(); });
    };
    // One piece is kept even when it is a number, so "3.11" gives "3".
    while (pieces.size() > 1 && isNumber(pieces.last()))
        pieces.removeLast();
    // An identifier of dots alone leaves no pieces and is returned as it is.
    const QString last = pieces.isEmpty() ? trimmed : pieces.last();
    if (last.isEmpty())
        return last;
    return last.left(1).toUpper() + last.mid(1);
}
