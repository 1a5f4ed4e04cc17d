/*
 * Sorts the addresses a launch or another copy delivers into template installs and sign-in
 * callbacks. The command line is parsed first and then takes the same road as links opened
 * directly: the marker is written, template links are offered to the copy that stays, and the
 * links are then routed in order. Callbacks end at the coordinator here or at the relay. Installs
 * from every road meet in one method, which may leave a question pending; the user's answer runs
 * that same install again with the choice made.
 */
#include "App/Url/OpenedUrlRouter.h"

#include "AppState/AppState.h"
#include "App/Url/AuthSmokeMarker.h"
#include "Auth/WebAuthCoordinator.h"
#include "Core/EventLog.h"
#include "Platform/Analytics/AnalyticsSink.h"

using namespace Qt::StringLiterals;
using Outcome = DuplicateCallbackRoutePolicy::Outcome;

// The services are held as references, so they must outlive the router.
OpenedUrlRouter::OpenedUrlRouter(Services services, RelayTarget relayTarget, BeginRelay beginRelay, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_relayTarget(std::move(relayTarget))
    , m_beginRelay(std::move(beginRelay))
{
}

QString OpenedUrlRouter::dispositionWord(const WebAuthCallbackHandling &handling)
{
    // There is no default case: a kind not listed here also falls through to "rejected".
    switch (handling.kind) {
    case WebAuthCallbackHandling::Kind::Started:
        return u"started"_s;
    case WebAuthCallbackHandling::Kind::InFlight:
        return u"in_flight"_s;
    case WebAuthCallbackHandling::Kind::Completed:
        return u"completed"_s;
    case WebAuthCallbackHandling::Kind::Busy:
        return u"busy"_s;
    case WebAuthCallbackHandling::Kind::Rejected:
        break;
    }
    return u"rejected"_s;
}

void OpenedUrlRouter::openArguments(const QStringList &arguments)
{
    QList<QUrl> urls;
    for (const QString &argument : arguments) {
        // Options of our own are no addresses.
        if (argument.startsWith(u"--"_s))
            continue;
        // A plain word such as "notes" is a valid relative URL and passes this check; open() drops
        // it because it has no scheme.
        const QUrl url(argument, QUrl::StrictMode);
        if (url.isValid())
            urls.append(url);
    }
    open(urls);
}

void OpenedUrlRouter::open(const QList<QUrl> &urls)
{
    QList<QUrl> kept;
    for (const QUrl &url : urls) {
        if (url.scheme().toLower() == u"nolvar"_s)
            kept.append(url);
    }
    if (kept.isEmpty())
        return;
    // The proof of arrival comes before anything is routed, so a routing fault cannot hide it.
    if (m_markerPath) {
        // Only a link the coordinator recognises as a callback writes the marker; a template link
        // alone leaves no file.
        const auto firstCallback = std::find_if(kept.cbegin(), kept.cend(), [](const QUrl &url) {
            return WebAuthCoordinator::callbackIdentity(url).has_value();
        });
        if (firstCallback != kept.cend())
            AuthSmokeMarker::write(*m_markerPath);
    }
    QList<QUrl> templateLinks;
    for (const QUrl &url : std::as_const(kept)) {
        if (PromptTemplateInstaller::request(url))
            templateLinks.append(url);
    }
    // A launch that gives way shows nothing itself: the banner, and any question it asks, belong
    // to the copy that stays.
    const bool forwarded = !templateLinks.isEmpty() && m_forwardLinks && m_forwardLinks(templateLinks);
    if (forwarded) {
        m_services.eventLog.log(EventKind::update, u"Prompt template links handed to the running copy"_s, {},
                                {{u"step"_s, u"prompt_template_links_forwarded"_s}, {u"count"_s, int(templateLinks.size())}});
    }
    for (const QUrl &url : std::as_const(kept)) {
        if (const auto request = PromptTemplateInstaller::request(url)) {
            // The flag covers the whole batch: either every template link went to the other copy
            // or each is installed here. Callbacks are routed below in both cases.
            if (!forwarded)
                handlePromptTemplateInstall(*request);
            continue;
        }
        routeCallback(url);
    }
}

void OpenedUrlRouter::openForwardedLinks(const QStringList &links)
{
    QList<PromptTemplateInstallRequest> requests;
    for (const QString &link : links) {
        if (const auto request = PromptTemplateInstaller::request(QUrl(link, QUrl::StrictMode)))
            requests.append(*request);
    }
    // Whatever gave no request is counted as dropped: three links with one callback among them log
    // count 2 and dropped 1.
    m_services.eventLog.log(EventKind::update, u"Prompt template links received from another launch"_s, {},
                            {{u"step"_s, u"prompt_template_links_received"_s},
                             {u"count"_s, int(requests.size())},
                             {u"dropped"_s, int(links.size() - requests.size())}});
    for (const auto &request : std::as_const(requests))
        handlePromptTemplateInstall(request);
}

// Also receives "nolvar" links that are neither template nor callback: all three answers are then
// false, which selects local handling, and the coordinator's refusal gets logged.
void OpenedUrlRouter::routeCallback(const QUrl &url)
{
    WebAuthCoordinator &coordinator = m_services.coordinator;
    const bool isValidCallback = WebAuthCoordinator::callbackIdentity(url).has_value();
    const bool ownsHandoff = isValidCallback && coordinator.locallyOwnsCallback(url);
    const bool someoneElses = isValidCallback && !ownsHandoff;
    // Asked only about someone else's callback; in the other cases the first two answers already
    // decide for local handling, so false changes nothing.
    const bool pendingAnywhere = someoneElses && coordinator.hasPendingHandoffAnywhere();
    const Outcome outcome = DuplicateCallbackRoutePolicy::decision(isValidCallback, ownsHandoff, pendingAnywhere);
    // The owner lookup and the search for copies only matter for a callback someone else started.
    std::optional<RunningCopy> target;
    if (outcome == Outcome::relay && m_relayTarget)
        target = m_relayTarget(coordinator.callbackOwnerProcessID(url));
    // With no relay set, a callback that belongs to another copy is handled here too.
    if (outcome == Outcome::handleLocally || !m_beginRelay) {
        handleWebAuthCallbackLocally(url);
        return;
    }
    if (target) {
        m_services.eventLog.log(EventKind::update, u"Web-auth callback received by non-owner process; forwarding"_s, {},
                                {{u"step"_s, u"web_auth_callback_via_duplicate"_s}, {u"count"_s, 1}});
    }
    m_beginRelay({url}, target);
}

WebAuthCallbackHandling OpenedUrlRouter::handleWebAuthCallbackLocally(const QUrl &url)
{
    const WebAuthCallbackHandling handling = m_services.coordinator.handleCallback(url);
    const QString word = dispositionWord(handling);
    // The journal gets the disposition word but not the URL, which can carry the sign-in code.
    m_services.eventLog.log(EventKind::update, u"Web-auth callback handled: "_s + word, {},
                            {{u"step"_s, u"web_auth_callback_disposition"_s}, {u"disposition"_s, word}});
    return handling;
}

void OpenedUrlRouter::handlePromptTemplateInstall(const PromptTemplateInstallRequest &request,
                                                  PromptTemplateInstaller::ExistingSnippet existing)
{
    // The user's answer concerns the snippet the pending question named, and that one only.
    const QUuid askedAbout = m_pendingConsent == request ? m_pendingConsentSnippet : QUuid();
    // A request that differs from the pending one passes a null id, so an answer cannot be applied
    // to a snippet the user was not asked about.
    const auto outcome = m_services.installer.install(request, existing, askedAbout);
    // An unknown template or a store that refused the write: the user stays where they were.
    if (!outcome)
        return;
    using Kind = PromptTemplateInstallOutcome::Kind;
    PromptInstallNotice notice{QUuid::createUuid(), outcome->definition.title, outcome->trigger,
                               PromptInstallNotice::Status::installed};
    // Reached only with an outcome, so a failed install leaves an earlier question open to be
    // answered again. Any outcome closes it, even one for another template, as the new notice
    // takes its place.
    m_pendingConsent.reset();
    m_pendingConsentSnippet = {};
    switch (outcome->kind) {
    case Kind::installed: {
        // Only a fresh install is tracked; finding the template present or having to ask sends no
        // event.
        QVariantMap properties{{u"template_id"_s, outcome->definition.id}, {u"source"_s, u"website"_s}};
        if (request.sourceApp)
            properties.insert(u"source_app"_s, *request.sourceApp);
        if (request.locale)
            properties.insert(u"template_locale"_s, *request.locale);
        m_services.analytics.track(u"prompt_template_installed"_s, properties);
        break;
    }
    case Kind::alreadyInstalled:
        notice.status = PromptInstallNotice::Status::alreadyInstalled;
        break;
    case Kind::needsConsent:
        notice.status = PromptInstallNotice::Status::needsConsent;
        // Request and snippet are stored together, since a later answer needs both.
        m_pendingConsent = request;
        m_pendingConsentSnippet = outcome->snippetID;
        break;
    }
    AppState &state = m_services.appState;
    // Notice and page are set before the signal, because a directly connected receiver runs inside
    // the emit and reads the state as it is then.
    state.setPromptInstallNotice(notice);
    state.setRoute(AppRoute::snippets);
    Q_EMIT companionWindowRequested();
}

void OpenedUrlRouter::answer(Answer reply)
{
    // A second answer to the same question ends here once the first has gone through.
    if (!m_pendingConsent)
        return;
    // A copy: the install clears the question it answers.
    const PromptTemplateInstallRequest request = *m_pendingConsent;
    // The question is still pending during this call, so the request matches it and the remembered
    // snippet goes along; clearing it beforehand would pass a null id.
    handlePromptTemplateInstall(request, reply == Answer::adopt ? PromptTemplateInstaller::ExistingSnippet::adopt
                                                                 : PromptTemplateInstaller::ExistingSnippet::keepApart);
}
