/*
 * Turns the updater's reports into one published status and an event log trail, and decides
 * whether a check may run at all. A check passes ensureStarted, which starts the updater on first
 * use, and then hands the feed and key to the updater. The answer comes back later through the
 * queued connections made in the constructor, and these set the status. Status changes go through
 * setStatus, so listeners hear of real changes only. The configuration is read again at each use,
 * so a key that appears or disappears during a run takes effect at the next check.
 */
#include "App/Update/AppUpdateService.h"

#include "App/Update/SoftwareUpdater.h"
#include "App/Update/UpdateTexts.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"

using namespace Qt::StringLiterals;

namespace
{
constexpr qint64 probeDelayMs = 3000;

// Goes by the wording alone, in either case: "You're Up to Date" counts as a good result, and a
// message without those words is treated as a failure.
bool isUpToDateError(const QString &message)
{
    return message.contains(u"up to date"_s, Qt::CaseInsensitive);
}
}

// The updater, clock and log are held by reference and must outlive the service, and
// `configuration` is called without a test for empty, so it must hold a function. Updates are off
// in just one combination: a development build without the developer flag. The connections are
// made here, before start(), so the updater's first report already finds its listener.
AppUpdateService::AppUpdateService(SoftwareUpdater &updater, std::function<UpdaterConfiguration()> configuration,
                                   bool developmentBuild, bool developmentUpdatesEnabled, Clock &clock, EventLog &log,
                                   QObject *parent)
    : QObject(parent)
    , m_updater(updater)
    , m_configuration(std::move(configuration))
    , m_updatesEnabled(!developmentBuild || developmentUpdatesEnabled)
    , m_clock(clock)
    , m_log(log)
{
    connectUpdater();
}

AppUpdateService::~AppUpdateService() = default;

void AppUpdateService::connectUpdater()
{
    // Queued: the updater may report from inside a call the service is still making.
    const auto queued = Qt::QueuedConnection;
    // The lambdas run on a later turn of the event loop, so they see the status as it is on
    // delivery, not as it was when the updater reported.
    connect(&m_updater, &SoftwareUpdater::didFindValidUpdate, this, [this](const AppcastItem &item) {
        setStatus(AppUpdateStatus::updateAvailable(item.displayVersion));
        touchLastChecked();
        m_log.log(EventKind::update, u"Update available: "_s + item.displayVersion, {},
                  {{u"version"_s, item.version},
                   {u"display_version"_s, item.displayVersion},
                   {u"download_url"_s, item.downloadURL.isValid() ? item.downloadURL.toString() : QString()}});
    }, queued);
    connect(&m_updater, &SoftwareUpdater::didNotFindUpdate, this, [this] {
        touchLastChecked();
        reportUpToDate();
    }, queued);
    // "Nothing newer" can also arrive as an error. Both outcomes count as a finished check, so the
    // time is taken before the message is sorted.
    connect(&m_updater, &SoftwareUpdater::didNotFindUpdateWithError, this, [this](const QString &message) {
        touchLastChecked();
        if (isUpToDateError(message)) {
            reportUpToDate();
            return;
        }
        setStatus(AppUpdateStatus::failed(message));
        m_log.log(EventKind::update, u"Update check failed: "_s + message, {}, {{u"error"_s, message}});
    }, queued);
    connect(&m_updater, &SoftwareUpdater::didAbortWithError, this, [this](const QString &message) {
        // A result already in hand outlives a later abort.
        const auto kind = m_status.kind();
        // Example: a "no update" report sets upToDate, and an abort that follows stops here,
        // leaving status and log alone. `checking` is not in the list, so an abort in the middle
        // of a check still ends it as failed.
        if (kind == AppUpdateStatus::Kind::updateAvailable || kind == AppUpdateStatus::Kind::downloaded
            || kind == AppUpdateStatus::Kind::upToDate)
            return;
        if (isUpToDateError(message)) {
            touchLastChecked();
            reportUpToDate();
            return;
        }
        setStatus(AppUpdateStatus::failed(message));
        m_log.log(EventKind::update, u"Update check aborted: "_s + message, {}, {{u"error"_s, message}});
    }, queued);
    connect(&m_updater, &SoftwareUpdater::willDownloadUpdate, this, [this](const AppcastItem &item) {
        setStatus(AppUpdateStatus::updateAvailable(item.displayVersion));
        m_log.log(EventKind::update, u"Downloading update "_s + item.displayVersion);
    }, queued);
    connect(&m_updater, &SoftwareUpdater::didDownloadUpdate, this, [this](const AppcastItem &item) {
        setStatus(AppUpdateStatus::downloaded(item.displayVersion));
        m_log.log(EventKind::update, u"Update downloaded: "_s + item.displayVersion);
    }, queued);
    connect(&m_updater, &SoftwareUpdater::failedToDownloadUpdate, this,
            [this](const AppcastItem &item, const QString &message) {
                // The failed status has room for the reason only; the version that failed to
                // download is kept in the log entry.
                setStatus(AppUpdateStatus::failed(message));
                m_log.log(EventKind::update, u"Update download failed: "_s + message, {},
                          {{u"version"_s, item.version}, {u"error"_s, message}});
            }, queued);
    connect(&m_updater, &SoftwareUpdater::willShowUpdate, this, [this](const AppcastItem &item, bool standardUserInterface) {
        // Offering the archive never steps back from a finished download.
        if (!m_status.is(AppUpdateStatus::Kind::downloaded))
            setStatus(AppUpdateStatus::updateAvailable(item.displayVersion));
        m_log.log(EventKind::update, u"Nolvar updater presenting update "_s + item.displayVersion, {},
                  {{u"display_version"_s, item.displayVersion}, {u"standard_ui"_s, standardUserInterface}});
    }, queued);
    connect(&m_updater, &SoftwareUpdater::userDidGiveAttention, this, [this](const AppcastItem &item) {
        m_log.log(EventKind::update, u"User opened update "_s + item.displayVersion);
    }, queued);
}

void AppUpdateService::reportUpToDate()
{
    // A second result in a row changes no status and emits nothing, but it is still logged, so the
    // log shows each completed check.
    setStatus(AppUpdateStatus::upToDate());
    m_log.log(EventKind::update, u"No update found"_s, {}, {{u"current_version"_s, currentVersionLabel()}});
}

bool AppUpdateService::isReadyToCheck() const
{
    // The public key alone decides here; the feed address is not looked at.
    return m_configuration().resolvedPublicKey().has_value();
}

bool AppUpdateService::ensureConfigured()
{
    if (isReadyToCheck())
        return true;
    // A build made without an update key has no updater of its own: nothing is missing.
    // Kept in English and translated where it is shown, so a language chosen later reaches it.
    setNotConfigured(QString::fromUtf8(QT_TRANSLATE_NOOP("UpdateTexts",
                                                         "This build has no updater of its own. Updates "
                                                         "come from your package manager or from the "
                                                         "project’s releases.")));
    return false;
}

void AppUpdateService::setNotConfigured(const QString &message)
{
    // setStatus ignores a repeat by itself, but the log does not. Without this return each further
    // attempt in an unconfigured build would add the same entry.
    if (m_status == AppUpdateStatus::notConfigured(message))
        return;
    setStatus(AppUpdateStatus::notConfigured(message));
    m_log.log(EventKind::update, u"Updater not configured"_s, {}, {{u"reason"_s, message}});
}

void AppUpdateService::start()
{
    // m_didStart is set only after both refusals below have been passed, so a refused start can be
    // tried again while a successful one happens once.
    if (m_didStart)
        return;
    if (!m_updatesEnabled) {
        // ensureStarted calls in here for every check in such a build; the test keeps the log to
        // one entry.
        if (!m_status.is(AppUpdateStatus::Kind::disabledForDevBuild)) {
            setStatus(AppUpdateStatus::disabledForDevBuild());
            m_log.log(EventKind::update, u"Updater off in a development build"_s);
        }
        return;
    }
    if (!ensureConfigured())
        return;
    m_updater.startUpdater();
    m_didStart = true;
    // Replaces a notConfigured status left by an earlier attempt.
    setStatus(AppUpdateStatus::idle());
    const QUrl feed = m_configuration().resolvedFeedURL();
    m_log.log(EventKind::update, u"Updater started"_s, {},
              {{u"feed"_s, feed.isValid() ? feed.toString() : QString()}, {u"current_version"_s, currentVersionLabel()}});
    // By then m_didStart is true, so the probe does not start the updater a second time.
    m_clock.schedule(probeDelayMs, this, [this] { probeForUpdate(); });
}

bool AppUpdateService::ensureStarted()
{
    // start() is called here only for its side effect of publishing the disabled status; it never
    // starts the updater on this path.
    if (!m_updatesEnabled) {
        start();
        return false;
    }
    // Tested even when the updater already runs: a key that has since gone stops the check and
    // shows as notConfigured.
    if (!ensureConfigured())
        return false;
    if (!m_didStart)
        start();
    // start() reads the configuration once more and may still refuse, so its outcome is returned
    // instead of a plain true.
    return m_didStart;
}

void AppUpdateService::probeForUpdate()
{
    if (!ensureStarted())
        return;
    // If checkNow() was the call that started the updater, the delayed probe from start() comes
    // three seconds later and may meet the user's session. It then leaves without touching the
    // status.
    if (m_updater.sessionInProgress())
        return;
    setStatus(AppUpdateStatus::checking());
    // The time is taken when the check is sent and again when a result arrives, so a check that
    // gets no answer still leaves its mark.
    touchLastChecked();
    m_log.log(EventKind::update, u"Background update probe"_s);
    // One reading serves both arguments, so feed and key belong to the same configuration.
    const UpdaterConfiguration configuration = m_configuration();
    m_updater.checkForUpdateInformation(configuration.resolvedFeedURL(), configuration.resolvedPublicKey().value_or(QString()));
}

void AppUpdateService::checkNow()
{
    if (!ensureStarted())
        return;
    // The probe gives up silently when the updater is busy, but here the user is waiting, so the
    // refusal is published as a failure with a text to show.
    if (!m_updater.canCheckForUpdates()) {
        const QString text = UpdateTexts::tr("Update checker is busy or unavailable.");
        setStatus(AppUpdateStatus::failed(text));
        m_log.log(EventKind::update, u"Update check unavailable"_s, {}, {{u"reason"_s, text}});
        return;
    }
    setStatus(AppUpdateStatus::checking());
    touchLastChecked();
    m_log.log(EventKind::update, u"Manual update check"_s);
    const UpdaterConfiguration configuration = m_configuration();
    m_updater.checkForUpdates(configuration.resolvedFeedURL(), configuration.resolvedPublicKey().value_or(QString()));
}

void AppUpdateService::setStatus(const AppUpdateStatus &status)
{
    // Equality covers the text as well as the kind: going from one available version to another is
    // a change and is announced.
    if (m_status == status)
        return;
    // Stored before the signal, so that a listener reading status() or a label gets the new value.
    m_status = status;
    Q_EMIT statusChanged();
}

void AppUpdateService::touchLastChecked()
{
    m_lastCheckedAt = m_clock.now();
    Q_EMIT lastCheckedAtChanged();
}
