#include "App/AppDelegate.h"

#include "Core/Clock.h"
#include "Auth/WebAuthCoordinator.h"
#include "Core/EventLog.h"
#include "App/Container/Container.h"
#include "Auth/DiagnosticsUploadService.h"
#include "Auth/UserSession.h"
#include "Networking/BackendNotifications.h"
#include "Diagnostics/SentryMonitoringService.h"
#include "Diagnostics/DebugLogService.h"
#include "Health/NetworkReachabilityService.h"
#include "Health/PermissionWatcherService.h"
#include "Localization/LocalizationController.h"
#include "Core/SettingsStore.h"
#include "Suggestions/DefaultDictionarySeedService.h"
#include "Suggestions/DictionarySuggestionService.h"

AppDelegate::AppDelegate(Container &container, QObject *parent)
    : QObject(parent)
    , m_container(container)
{
}

void AppDelegate::didFinishLaunching()
{
    m_container.crashReporter().start();
    // Dates, numbers and relative times follow the chosen interface language.
    auto &localization = m_container.localizationController();
    const auto applyLocale = [&localization] { QLocale::setDefault(localization.locale()); };
    applyLocale();
    connect(&localization, &LocalizationController::localeChanged, this, applyLocale);
    m_container.permissionWatcherService().start();
    m_container.networkReachabilityService().start();
    DefaultDictionarySeedService::seedIfNeeded(m_container.modelContainer(), m_container.settings(), m_container.clock());
    auto &suggestions = m_container.dictionarySuggestionService();
    suggestions.scanIfStale();
    suggestions.startPeriodicScan();
    auto &session = m_container.userSession();
    observeSessionNotifications(m_container.backendNotifications(), session, this);
    session.rehydrateFromBackendSessionIfNeeded();
    m_container.diagnosticsUploadService().start();
}

void AppDelegate::observeSessionNotifications(BackendNotifications &notifications, UserSession &session,
                                              QObject *context)
{
    connect(&notifications, &BackendNotifications::userSessionTokenExchangeFailed, context,
            [&session] { session.signOut(false); });
}

void AppDelegate::willTerminate()
{
    m_container.permissionWatcherService().stop();
    m_container.debugLogService().flushPendingSaveNow();
    m_container.settings().sync();
}

void AppDelegate::openLaunchArguments(const QStringList &arguments)
{
    static const char *const dispositions[] = {"started", "in_flight", "completed", "busy", "rejected"};
    for (const QString &argument : arguments) {
        const QUrl url(argument, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().compare(QLatin1StringView("nolvar"), Qt::CaseInsensitive) != 0)
            continue;
        const WebAuthCallbackHandling handled = m_container.webAuthCoordinator().handleCallback(url);
        const QString word = QString::fromLatin1(dispositions[int(handled.kind)]);
        m_container.eventLog().log(EventKind::update, QStringLiteral("Web-auth callback handled: ") + word, {},
                                   {{QStringLiteral("step"), QStringLiteral("web_auth_callback_disposition")},
                                    {QStringLiteral("disposition"), word}});
    }
}
