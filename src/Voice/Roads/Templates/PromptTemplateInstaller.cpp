/*
 * Installing runs in two steps. request() is a pure check that turns a link into a template id and
 * two optional origin values, and refuses the whole link on the first thing it doesn't expect.
 * install() then looks for a snippet that already stands for the template, first by attribution,
 * then by identical trigger and body, and creates one only when neither search settles the matter.
 * Snippet changes go through the main context and are saved before the attribution is written, so
 * a failed save records no origin. A needsConsent outcome changes nothing; the caller repeats
 * install() with the user's answer and that outcome's snippet id.
 */
#include "Voice/Roads/Templates/PromptTemplateInstaller.h"

#include "Core/Clock.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"
#include "Voice/Roads/Templates/PromptTemplateAttributionStore.h"
#include "Voice/Roads/Templates/PromptTemplateCatalog.h"
#include "Voice/Roads/Templates/TemplatesLogging.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
using Outcome = PromptTemplateInstallOutcome;

// The trigger comes from the snippet, not the definition, because the two differ once
// uniqueTrigger() had to add a suffix or the user renamed the snippet.
Outcome outcome(Outcome::Kind kind, const PromptTemplateDefinition &definition, const Snippet &snippet)
{
    return {kind, definition, snippet.trigger(), snippet.id()};
}

// A failed save leaves the store as it was before the install.
bool savedOrRolledBack(ModelContext &context)
{
    // Both writing paths of install() end here, so the rollback has to cover edited fields of an
    // adopted snippet as well as a newly inserted one.
    StoreError error;
    if (context.save(&error))
        return true;
    qCWarning(lcTemplates) << "template snippet not saved:" << error.message;
    context.rollback();
    return false;
}

// Reads one query item into `value`; false when the name was seen before.
bool takeItem(const QString &value, std::optional<QString> &slot, bool &seen)
{
    if (seen)
        return false;
    // An empty value still uses up its name: "?app=" leaves the slot unset and is accepted, while
    // "?app=&app=cursor" is refused as a repeat.
    seen = true;
    if (!value.isEmpty())
        slot = value;
    return true;
}
}

PromptTemplateInstaller::PromptTemplateInstaller(ModelContainer &container, PromptTemplateAttributionStore &attribution,
                                                 Clock &clock)
    : m_container(container)
    , m_attribution(attribution)
    , m_clock(clock)
{
}

const QSet<QString> &PromptTemplateInstaller::allowedSourceApps()
{
    // Built once, on the first call, and returned by reference. Lookups are case-sensitive, so
    // "Cursor" is not in the set.
    static const QSet<QString> apps{u"cursor"_s,         u"claude-code"_s, u"codex"_s,  u"windsurf"_s,
                                    u"github-copilot"_s, u"chatgpt"_s,     u"claude"_s, u"gemini"_s,
                                    u"replit-agent"_s,   u"lovable"_s};
    return apps;
}

const QSet<QString> &PromptTemplateInstaller::allowedLocales()
{
    // Tags are matched whole and with their case: "zh-TW" is accepted, "zh-tw" and "en-US" are
    // not.
    static const QSet<QString> locales{u"en"_s, u"ru"_s, u"uk"_s, u"de"_s, u"fr"_s,    u"es"_s, u"pt"_s,
                                       u"it"_s, u"nl"_s, u"pl"_s, u"tr"_s, u"ja"_s,    u"ko"_s, u"zh"_s,
                                       u"zh-TW"_s, u"th"_s, u"vi"_s, u"id"_s, u"sv"_s, u"ar"_s};
    return locales;
}

std::optional<PromptTemplateInstallRequest> PromptTemplateInstaller::request(const QUrl &url)
{
    // Only scheme and host ignore case; the verb, the id and the query are compared exactly as
    // decoded.
    if (!url.isValid() || url.scheme().toLower() != u"nolvar"_s || url.host().toLower() != u"prompts"_s)
        return std::nullopt;
    // Split before decoding, so an encoded slash stays inside its segment (and fails the id check).
    const QStringList encoded = url.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts);
    // Empty parts were dropped by the split, so "/add/x/" still counts two segments, while "/add"
    // and "/add/x/y" are refused.
    if (encoded.size() != 2)
        return std::nullopt;
    // Decoding each segment after the split turns "a%2Fb" into the single id "a/b", which the
    // pattern below rejects.
    const QString verb = QUrl::fromPercentEncoding(encoded.at(0).toUtf8());
    const QString id = QUrl::fromPercentEncoding(encoded.at(1).toUtf8());
    static const QRegularExpression idPattern(u"^[a-z0-9-]{1,64}$"_s);
    if (verb != u"add"_s || !idPattern.match(id).hasMatch() || !PromptTemplateCatalog::templateByID(id))
        return std::nullopt;

    PromptTemplateInstallRequest parsed{id, std::nullopt, std::nullopt};
    bool sawApp = false;
    bool sawLang = false;
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto &[name, value] : items) {
        // A name other than "app" or "lang" gives false just like a repeated one, so one extra
        // query item refuses the link.
        const bool fresh = name == u"app"_s    ? takeItem(value, parsed.sourceApp, sawApp)
                           : name == u"lang"_s ? takeItem(value, parsed.locale, sawLang)
                                               : false;
        if (!fresh)
            return std::nullopt;
    }
    // An absent or empty value skips its check; a value that is present but not listed refuses the
    // link instead of being dropped.
    if (parsed.sourceApp && !allowedSourceApps().contains(*parsed.sourceApp))
        return std::nullopt;
    if (parsed.locale && !allowedLocales().contains(*parsed.locale))
        return std::nullopt;
    return parsed;
}

QString PromptTemplateInstaller::uniqueTrigger(const QString &wanted, const QSet<QString> &occupied)
{
    // Only the lookup key is lowercased; the trigger handed back keeps the spelling of `wanted`.
    if (!occupied.contains(wanted.toLower()))
        return wanted;
    const QString prompt = wanted + u" prompt"_s;
    if (!occupied.contains(prompt.toLower()))
        return prompt;
    // No upper bound is needed, since `occupied` is finite and some number must be free. With
    // "summary" and "summary prompt" taken, "Summary" becomes "Summary prompt 2".
    for (int number = 2;; ++number) {
        const QString candidate = prompt + u' ' + QString::number(number);
        if (!occupied.contains(candidate.toLower()))
            return candidate;
    }
}

std::optional<PromptTemplateInstallOutcome> PromptTemplateInstaller::install(const PromptTemplateInstallRequest &request,
                                                                             ExistingSnippet existing, const QUuid &askedAbout)
{
    const std::optional<PromptTemplateDefinition> definition = PromptTemplateCatalog::templateByID(request.templateID);
    if (!definition)
        return std::nullopt;

    ModelContext &context = m_container.mainContext();
    StoreError fetchError;
    QList<std::shared_ptr<Snippet>> snippets = context.fetch<Snippet>({}, &fetchError);
    // An unreadable store still gets the template, under its own trigger.
    if (fetchError.isSet()) {
        qCWarning(lcTemplates) << "snippets unreadable, installing as into an empty store:" << fetchError.message;
        // With the list empty, both searches below find nothing and no trigger counts as occupied,
        // so the template keeps its own trigger.
        snippets.clear();
    }

    // Runs before `existing` is looked at, so a template that already has its snippet is not added
    // twice, even with keepApart. Only snippets still in the store are asked about, so a deleted
    // one doesn't block a new install.
    for (const auto &snippet : std::as_const(snippets)) {
        if (m_attribution.templateID(snippet->id()) == definition->id)
            return outcome(Outcome::Kind::alreadyInstalled, *definition, *snippet);
    }

    if (existing != ExistingSnippet::keepApart) {
        const auto saysTheTemplate = [&definition](const std::shared_ptr<Snippet> &snippet) {
            return snippet->trigger().compare(definition->trigger, Qt::CaseInsensitive) == 0
                && snippet->body() == definition->body;
        };
        // The user agreed about one snippet: the answer holds for no other, nor for that one once it
        // no longer says the template (edited or deleted since the question).
        const auto agreed = std::find_if(snippets.cbegin(), snippets.cend(), [&](const std::shared_ptr<Snippet> &snippet) {
            // A null `askedAbout` matches nothing, so adopt without a snippet id behaves like ask.
            return existing == ExistingSnippet::adopt && !askedAbout.isNull() && snippet->id() == askedAbout
                && saysTheTemplate(snippet);
        });
        if (agreed != snippets.cend()) {
            Snippet &snippet = **agreed;
            snippet.setMode(Snippet::rawValue(Snippet::SnippetMode::templated));
            snippet.setEnabled(true);
            snippet.setUpdatedAt(m_clock.now());
            if (!savedOrRolledBack(context))
                return std::nullopt;
            // Attribution follows the successful save. From then on the loop at the top recognises
            // this snippet by its id, even after the user edits its text.
            m_attribution.attribute(snippet.id(), definition->id, request.sourceApp, request.locale);
            return outcome(Outcome::Kind::alreadyInstalled, *definition, snippet);
        }
        // The user's own snippet: a link alone never changes it.
        const auto mine = std::find_if(snippets.cbegin(), snippets.cend(), saysTheTemplate);
        // A stale adopt arrives here too: it asks again if some snippet still says the template,
        // and otherwise goes on to create a new one.
        if (mine != snippets.cend())
            return outcome(Outcome::Kind::needsConsent, *definition, **mine);
    }

    // Every fetched snippet blocks its trigger, with no test of whether it is switched on.
    // Trimming makes " Summary " block "summary" as well.
    QSet<QString> occupied;
    for (const auto &snippet : std::as_const(snippets))
        occupied.insert(snippet->trigger().trimmed().toLower());
    auto created = std::make_shared<Snippet>(uniqueTrigger(definition->trigger, occupied), definition->body,
                                             m_clock.now());
    created->setMode(Snippet::rawValue(Snippet::SnippetMode::templated));
    created->setEnabled(true);
    created->setUpdatedAt(m_clock.now());
    context.insert(created);
    if (!savedOrRolledBack(context))
        return std::nullopt;
    m_attribution.attribute(created->id(), definition->id, request.sourceApp, request.locale);
    return outcome(Outcome::Kind::installed, *definition, *created);
}
