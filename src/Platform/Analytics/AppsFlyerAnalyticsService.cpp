/*
 * Guards the configured flag and the current user with a mutex, and leaves SDK calls and ledger
 * access to jobs queued on the object's own thread. Public calls decide under the lock whether
 * there is anything to do, copy what the job needs, and queue it after releasing the lock.
 * configure() has to come first for events to count; an identity given earlier is remembered until
 * then.
 */
#include "Platform/Analytics/AppsFlyerAnalyticsService.h"

#include "Core/SettingsStore.h"
#include "Platform/Analytics/AnalyticsSettings.h"
#include "Platform/Analytics/InstallAttributionSdk.h"
#include "Platform/Analytics/ScalarProperties.h"

#include <QPointer>
#include <QRegularExpression>

#include <set>

using namespace Qt::StringLiterals;

AppsFlyerAnalyticsService::AppsFlyerAnalyticsService(InstallAttributionSdk &sdk, SettingsStore &settings,
                                                     Credentials credentials, QObject *parent)
    : QObject(parent)
    , m_sdk(sdk)
    , m_settings(settings)
    , m_credentials(std::move(credentials))
{
}

bool AppsFlyerAnalyticsService::isValidAppId(const QString &appId)
{
    // Decimal digits of ASCII only: \d would also take the digits of other scripts.
    static const QRegularExpression pattern(u"\\A[0-9]{9,10}\\z"_s);
    // \z rather than $, which would also accept a newline after the last digit.
    return pattern.match(appId).hasMatch();
}

bool AppsFlyerAnalyticsService::isConfigured() const
{
    const QMutexLocker lock(&m_stateLock);
    return m_configured;
}

void AppsFlyerAnalyticsService::onMainThread(std::function<void()> job)
{
    // Queued even when the caller is already on the main thread, so the call returns before the
    // job runs and the job keeps its place behind earlier ones. With this object as the context,
    // jobs still waiting when it is destroyed are dropped.
    QMetaObject::invokeMethod(this, std::move(job), Qt::QueuedConnection);
}

void AppsFlyerAnalyticsService::configure(const std::optional<QString> &userId)
{
    if (m_credentials.developerKey.isEmpty() || !isValidAppId(m_credentials.appId))
        return;
    std::optional<QString> user;
    {
        const QMutexLocker lock(&m_stateLock);
        // Stored before the configured test, so a repeated configure() still changes the user that
        // later track() calls put in their keys, though it queues no SDK call.
        if (userId && !userId->isEmpty())
            m_currentUserId = userId;
        if (m_configured)
            return;
        // Set under the same lock that tested it, so of two racing calls only one queues the
        // start.
        m_configured = true;
        user = m_currentUserId;
    }
    onMainThread([this, user] {
        m_sdk.setDeveloperKey(m_credentials.developerKey);
        m_sdk.setAppId(m_credentials.appId);
        if (user)
            m_sdk.setCustomerUserId(user);
        // Last, so that the SDK already has its key, app id and any user id when it starts.
        m_sdk.start();
    });
}

void AppsFlyerAnalyticsService::identify(const QString &userId)
{
    if (userId.isEmpty())
        return;
    {
        const QMutexLocker lock(&m_stateLock);
        // Kept even while unconfigured: configure() passes it to the SDK when it is given no id of
        // its own.
        m_currentUserId = userId;
        if (!m_configured)
            return;
    }
    onMainThread([this, userId] { m_sdk.setCustomerUserId(userId); });
}

void AppsFlyerAnalyticsService::resetIdentity()
{
    {
        const QMutexLocker lock(&m_stateLock);
        m_currentUserId.reset();
        if (!m_configured)
            return;
    }
    onMainThread([this] { m_sdk.setCustomerUserId(std::nullopt); });
}

void AppsFlyerAnalyticsService::track(AppsFlyerProductEvent event, const QVariantMap &properties, bool oncePerInstall,
                                      bool oncePerUser, const std::optional<QString> &period)
{
    std::optional<QString> user;
    {
        const QMutexLocker lock(&m_stateLock);
        if (!m_configured)
            return;
        // The identity of this moment, not of the moment the main thread gets to it.
        user = m_currentUserId;
    }
    onMainThread([this, event, properties, oncePerInstall, oncePerUser, period, user] {
        // With both flags false the ledger is neither read nor written and the event is logged
        // each time. A claim stays in the ledger whatever becomes of the event, so a stop between
        // the two steps loses the event rather than repeating it.
        if ((oncePerInstall || oncePerUser) && !claimMilestone(milestoneKey(event, oncePerUser, user, period)))
            return;
        m_sdk.logEvent(AppsFlyerProductEvents::sdkEventName(event), ScalarProperties::scalarsOf(properties));
    });
}

QString AppsFlyerAnalyticsService::milestoneKey(AppsFlyerProductEvent event, bool oncePerUser,
                                                const std::optional<QString> &userId,
                                                const std::optional<QString> &period)
{
    // For onboardingCompleted, user "u7" and period "w1", a once-per-user key is
    // onboarding_completed.user.u7.w1; without the user flag it is onboarding_completed.w1.
    QString key = AppsFlyerProductEvents::milestoneName(event);
    if (oncePerUser)
        key += u".user."_s + (userId && !userId->isEmpty() ? *userId : u"anonymous"_s);
    if (period && !period->isEmpty())
        key += u'.' + *period;
    return key;
}

bool AppsFlyerAnalyticsService::claimMilestone(const QString &key)
{
    const QStringList stored = m_settings.get(AnalyticsSettings::attributionSentMilestones);
    std::set<QString> ledger(stored.cbegin(), stored.cend());
    if (!ledger.insert(key).second)
        return false;
    // The set iterates in ascending order, so the list needs no sort; with 121 keys, mid(1) drops
    // the first and leaves 120.
    QStringList sorted(ledger.cbegin(), ledger.cend());
    // The alphabetically greatest keys stay.
    if (sorted.size() > ledgerLimit)
        sorted = sorted.mid(sorted.size() - ledgerLimit);
    m_settings.set(AnalyticsSettings::attributionSentMilestones, sorted);
    return true;
}
