#include "App/AppDelegate.h"

#include "App/Container/Container.h"
#include "App/Instance/SingleInstanceRule.h"
#include "App/Relay/CallbackRelaySender.h"
#include "App/Url/ActivationRecheck.h"
#include "App/Url/AuthSmokeMarker.h"
#include "App/Url/OpenedUrlRouter.h"
#include "Core/RuntimeFolder.h"
#include "Platform/Instance/AppInstanceBus.h"

#include <QPointer>

AppDelegate::AppDelegate(Container &container, QObject *parent)
    : QObject(parent)
    , m_container(container)
    , m_notices(container)
    , m_session(container)
    , m_launch(container, m_notices, m_session)
    , m_termination(container)
{
    connect(&m_notices, &LaunchNotices::consoleNotice, this, &AppDelegate::consoleNotice);
    connect(&m_session, &SessionRuntime::companionWindowRequested, this, &AppDelegate::companionWindowRequested);
    connect(&m_launch, &LaunchSequence::companionWindowRequested, this, &AppDelegate::companionWindowRequested);
}

bool AppDelegate::willFinishLaunching(const QStringList &arguments)
{
    Container &c = m_container;
    SingleInstanceRule &rule = c.singleInstanceRule();
    AppInstanceBus &bus = c.appInstanceBus();
    connect(&rule, &SingleInstanceRule::companionOpenRequested, this, &AppDelegate::handleReopen);
    connect(&bus, &AppInstanceBus::activationRequested, this, &AppDelegate::handleReopen);
    // Template links a later launch handed over are shown here, where the user is.
    connect(&bus, &AppInstanceBus::linksReceived, this, [this](const QStringList &links) {
        if (!m_isTerminatingDuplicateLaunch)
            router().openForwardedLinks(links);
    });
    connect(&rule, &SingleInstanceRule::exitRequested, this, &AppDelegate::exitRequested);

    // The marker lives in our private runtime folder: a shared temporary folder would let another
    // user plant or read it.
    m_authSmokeMarkerPath = AuthSmokeMarker::markerPathFromArguments(arguments, RuntimeFolder::root());
    QPointer<AppDelegate> self(this);
    m_isTerminatingDuplicateLaunch = rule.decideAtLaunch([self] { return self && self->hasRelayWork(); });
    // Before anything opens the store (a damaged one would be opened, and fall back, first), but
    // after the copy knows whether another one runs: that one has the store open.
    m_notices.moveDamagedStoreAsideOnRequest(arguments, m_isTerminatingDuplicateLaunch);
    CallbackRelaySender &sender = c.callbackRelaySender();
    sender.setDuplicateLaunch(m_isTerminatingDuplicateLaunch);
    connect(&sender, &CallbackRelaySender::terminationRequested, this, &AppDelegate::exitRequested);
    // Building the sender built the receiver: from here on callbacks relayed to this copy are heard.
    return m_isTerminatingDuplicateLaunch;
}

bool AppDelegate::hasRelayWork() const
{
    return m_container.callbackRelaySender().hasRelayWork();
}

void AppDelegate::didFinishLaunching()
{
    // A copy that gave way starts nothing: it only relays and exits.
    if (m_launched || m_isTerminatingDuplicateLaunch)
        return;
    m_launched = true;
    m_launch.run();
    // What other launches asked of this copy waited for the launch to be done: it is served once
    // everything queued behind the launch has run, and a launch that waits to give way hears then
    // that it was.
    AppInstanceBus &bus = m_container.appInstanceBus();
    QMetaObject::invokeMethod(
        this, [&bus] { bus.setStance(AppInstanceBus::Stance::serving); }, Qt::QueuedConnection);
    Q_EMIT launchFinished();
}

void AppDelegate::willTerminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    // A launch that asks from now on takes over instead of giving way to a copy that is going.
    m_container.appInstanceBus().setStance(AppInstanceBus::Stance::quitting);
    if (m_isTerminatingDuplicateLaunch)
        m_termination.runForCopyThatGaveWay();
    else
        m_termination.run(m_launched);
}

OpenedUrlRouter &AppDelegate::router()
{
    OpenedUrlRouter &opened = m_container.openedUrlRouter();
    if (!m_routerConnected) {
        m_routerConnected = true;
        connect(&opened, &OpenedUrlRouter::companionWindowRequested, this, &AppDelegate::companionWindowRequested);
    }
    return opened;
}

void AppDelegate::openLaunchArguments(const QStringList &arguments)
{
    OpenedUrlRouter &opened = router();
    opened.setAuthSmokeMarkerPath(m_authSmokeMarkerPath);
    opened.openArguments(arguments);
}

void AppDelegate::applicationDidBecomeActive()
{
    if (!m_launched || m_isTerminatingDuplicateLaunch)
        return;
    m_container.activationRecheck().applicationDidBecomeActive();
}

void AppDelegate::handleReopen()
{
    if (m_isTerminatingDuplicateLaunch)
        return;
    Q_EMIT companionWindowRequested();
}
