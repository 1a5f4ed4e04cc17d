// What becomes of each "nolvar" link this copy is opened with: a prompt-template install link
// installs the template and shows it, a sign-in callback is exchanged here when this copy started
// the sign-in and is relayed to the copy that did otherwise; anything else is refused and logged.
#pragma once

#include "App/Url/DuplicateCallbackRoutePolicy.h"
#include "AppState/PromptInstallConsent.h"
#include "Platform/Instance/RunningCopy.h"
#include "Voice/Roads/Templates/PromptTemplateInstaller.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class AnalyticsSink;
class AppState;
class EventLog;
class WebAuthCoordinator;
struct WebAuthCallbackHandling;

class OpenedUrlRouter final : public QObject, public PromptInstallConsent
{
    Q_OBJECT

public:
    struct Services {
        WebAuthCoordinator &coordinator;
        PromptTemplateInstaller &installer;
        AppState &appState;
        AnalyticsSink &analytics;
        EventLog &eventLog;
    };
    // The copy a callback should go to, given the hand-off owner's process.
    using RelayTarget = std::function<std::optional<RunningCopy>(std::optional<qint32> preferredPID)>;
    // Hands callbacks to the relay; a missing target makes the relay exchange them here.
    using BeginRelay = std::function<void(const QList<QUrl> &urls, const std::optional<RunningCopy> &target)>;

    OpenedUrlRouter(Services services, RelayTarget relayTarget, BeginRelay beginRelay, QObject *parent = nullptr);

    // Hands template links to the copy this launch gives way to; false when it gives way to none,
    // and the links are installed here.
    using ForwardLinks = std::function<bool(const QList<QUrl> &links)>;
    void setLinkForwarding(ForwardLinks forward) { m_forwardLinks = std::move(forward); }

    // Written when the first sign-in callback arrives; none in normal use.
    void setAuthSmokeMarkerPath(const std::optional<QString> &path) { m_markerPath = path; }

    // Routes every "nolvar" link in order; other addresses are dropped silently.
    void open(const QList<QUrl> &urls);
    // Command-line arguments of a launch (the desktop's %u): the ones that parse as addresses.
    void openArguments(const QStringList &arguments);
    // Links a launch that gave way handed over: template links are installed and shown here;
    // anything else is dropped (callbacks come through the relay, with its checks).
    void openForwardedLinks(const QStringList &links);

    // Exchanges a callback in this copy and logs what became of it.
    WebAuthCallbackHandling handleWebAuthCallbackLocally(const QUrl &url);
    // Installs a template and shows the result on the snippets page; `existing` is the user's
    // answer when one of their snippets already says the template (it concerns the snippet the
    // pending question named).
    void handlePromptTemplateInstall(const PromptTemplateInstallRequest &request,
                                     PromptTemplateInstaller::ExistingSnippet existing
                                     = PromptTemplateInstaller::ExistingSnippet::ask);
    // The install that waits for the user's answer, if any.
    [[nodiscard]] std::optional<PromptTemplateInstallRequest> pendingConsentRequest() const { return m_pendingConsent; }
    // Installs the waiting template with the user's answer.
    void answer(Answer reply) override;

    [[nodiscard]] static QString dispositionWord(const WebAuthCallbackHandling &handling);

Q_SIGNALS:
    // The companion window should come forward on the app state's page.
    void companionWindowRequested();

private:
    void routeCallback(const QUrl &url);

    Services m_services;
    RelayTarget m_relayTarget;
    BeginRelay m_beginRelay;
    std::optional<QString> m_markerPath;
    ForwardLinks m_forwardLinks;
    std::optional<PromptTemplateInstallRequest> m_pendingConsent;
    // The user snippet the pending question is about.
    QUuid m_pendingConsentSnippet;
};
