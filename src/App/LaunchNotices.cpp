/*
 * Tells the user and the journal what is wrong at launch: each problem is worded once, then logged
 * and sent out through the consoleNotice signal. reportWhatIsAmiss runs the four checks.
 * moveDamagedStoreAsideOnRequest is a separate entry that leaves its outcome in m_storeMovedAside,
 * where the store check looks for it, so it has to run first for a move to reach the journal.
 * Listeners must be connected to the signal before either is called, since a signal without a
 * receiver is lost.
 */
#include "App/LaunchNotices.h"

#include "App/Container/Container.h"
#include "AppState/AppState.h"
#include "Core/BackendDeployment.h"
#include "Core/EventLog.h"
#include "Core/RuntimeFolder.h"
#include "Core/SettingsStore.h"
#include "Models/ModelContainerProvider.h"

#include <QCoreApplication>
#include <QDateTime>

using namespace Qt::StringLiterals;

// The texts are translated under the application delegate's name, which the catalogues keep
// them under.

LaunchNotices::LaunchNotices(Container &container, QObject *parent)
    : QObject(parent)
    , m_container(container)
{
}

// Meant for a single call: the settings check also makes a lasting connection, and a second call
// would report each later refusal twice. A check that finds nothing wrong does not stop the ones
// after it.
void LaunchNotices::reportWhatIsAmiss()
{
    reportBackendDeployment();
    reportSettingsSetAside();
    reportStoreState();
    reportRuntimeFolder();
}

void LaunchNotices::reportBackendDeployment()
{
    // Without its backend's address and app secret nothing reaches the backend: sign-in and every
    // dictation fail. A new user sees only those failures, so the cause is said once, up front, by
    // the names of what is missing (never a value).
    const QStringList missing = BackendDeployment::missingSettings();
    if (missing.isEmpty())
        return;
    const QString names = missing.join(u", "_s);
    const QString notice = u"Backend is not configured (missing %1): sign-in and dictation cannot reach the "
                           u"backend"_s.arg(names);
    m_container.eventLog().log(EventKind::gateDrop, notice, {},
                               {{u"step"_s, u"backend_not_configured"_s}, {u"missing"_s, names}});
    // Sends the same sentence that was logged. This notice is not translated, unlike the others
    // here.
    Q_EMIT consoleNotice(notice);
}

void LaunchNotices::reportRuntimeFolder()
{
    // Recordings, the journal and the sign-in's lock all live in the private runtime folder:
    // without one they cannot work, and the user is told why rather than left with silence.
    if (!RuntimeFolder::root().isEmpty())
        return;
    const QString notice = QCoreApplication::translate(
        "AppDelegate",
        "No private folder for temporary files could be made (check XDG_RUNTIME_DIR and the temporary "
        "folder): dictation and the event journal cannot work");
    // The journal itself depends on the missing folder, so the console notice below is the one
    // that can still reach the user.
    m_container.eventLog().log(EventKind::error, notice, {}, {{u"step"_s, u"runtime_folder_unavailable"_s}});
    Q_EMIT consoleNotice(notice);
}

void LaunchNotices::moveDamagedStoreAsideOnRequest(const QStringList &arguments, bool givesWay)
{
    // The option must be an argument of its own, spelled exactly; a form with something appended,
    // such as "=value", does not match.
    if (!arguments.contains(QLatin1StringView(moveDamagedStoreAsideOption)))
        return;
    // Another copy is running and may have the store open, so the file is not touched and
    // m_storeMovedAside stays empty. The option has to be given again on a launch that stays.
    if (givesWay) {
        Q_EMIT consoleNotice(QCoreApplication::translate("AppDelegate",
                                                         "Nolvar is already running: the local store was "
                                                         "left where it is. Quit Nolvar, then start it "
                                                         "with %1 again.")
                                 .arg(QLatin1StringView(moveDamagedStoreAsideOption)));
        return;
    }
    // The outcome is kept as well as announced: this method writes nothing to the journal, and
    // reportStoreState logs a successful move later.
    m_storeMovedAside = DamagedStore::moveAside(ModelContainerProvider::defaultStorePath(),
                                                QDateTime::currentDateTimeUtc());
    // There is no default case, so an outcome kind added without a case here would pass without
    // any notice.
    switch (m_storeMovedAside->kind) {
    case DamagedStore::Outcome::Kind::notDamaged:
        Q_EMIT consoleNotice(
            QCoreApplication::translate("AppDelegate", "The local store opens: it was left where it is"));
        break;
    case DamagedStore::Outcome::Kind::inUse:
        Q_EMIT consoleNotice(QCoreApplication::translate("AppDelegate",
                                                         "The local store is in use by another program: "
                                                         "it was left where it is"));
        break;
    case DamagedStore::Outcome::Kind::newerVersion:
        Q_EMIT consoleNotice(QCoreApplication::translate("AppDelegate",
                                                         "The local store was written by a newer version "
                                                         "of Nolvar: it was left where it is"));
        break;
    // The only outcome that carries a new path to show, and the only one that reportStoreState
    // logs.
    case DamagedStore::Outcome::Kind::movedAside:
        Q_EMIT consoleNotice(
            QCoreApplication::translate("AppDelegate", "The damaged local store was kept as %1; a fresh one begins")
                .arg(m_storeMovedAside->movedTo));
        break;
    case DamagedStore::Outcome::Kind::failed:
        Q_EMIT consoleNotice(
            QCoreApplication::translate("AppDelegate", "The damaged local store could not be moved aside"));
        break;
    }
}

void LaunchNotices::reportStoreState()
{
    EventLog &log = m_container.eventLog();
    // Logged before the failure check, so a requested move is recorded even when the store then
    // opens normally.
    if (m_storeMovedAside && m_storeMovedAside->kind == DamagedStore::Outcome::Kind::movedAside)
        log.log(EventKind::error, u"Damaged local store moved aside on request"_s, {},
                {{u"step"_s, u"persistence_damaged_store_moved_aside"_s}});
    const AppState &state = m_container.appState();
    // The cause is asked for only after a failure is known; a store that opened produces no
    // notice.
    if (!state.persistentStoreFailed())
        return;
    // Only a damaged file is worth keeping aside: a locked one is healthy, a later version's is sound
    // for that version.
    QString notice;
    // Each cause gets its own advice: close the other program, update, or start with the option
    // that moves the file aside. A cause without a case would leave the notice empty, yet it would
    // still be logged and sent below.
    switch (ModelContainerProvider::fallbackCause()) {
    case StoreError::Cause::busy:
        notice = QCoreApplication::translate(
                     "AppDelegate",
                     "The local store is in use by another program (%1): history, dictionary, snippets "
                     "and notes are kept in memory only and are lost on quit. Close that program, then "
                     "start Nolvar again.")
                     .arg(state.persistentStoreFailureReason());
        break;
    case StoreError::Cause::newerVersion:
        notice = QCoreApplication::translate(
                     "AppDelegate",
                     "The local store was written by a newer version of Nolvar (%1): it is kept as it "
                     "is, and history, dictionary, snippets and notes are kept in memory only and are "
                     "lost on quit. Update Nolvar to use it again.")
                     .arg(state.persistentStoreFailureReason());
        break;
    case StoreError::Cause::other:
        // Both values go into one arg call, which fills the placeholders in a single pass, so a
        // "%2" inside the failure reason is not replaced by the option's name.
        notice = QCoreApplication::translate(
                     "AppDelegate",
                     "The local store could not be opened (%1): history, dictionary, snippets and notes "
                     "are kept in memory only and are lost on quit. Start Nolvar with %2 to keep the "
                     "damaged file aside and begin a fresh store.")
                     .arg(state.persistentStoreFailureReason(), QLatin1StringView(moveDamagedStoreAsideOption));
        break;
    }
    // All three causes share this step name; in the journal only the sentence tells them apart.
    log.log(EventKind::error, notice, {}, {{u"step"_s, u"persistence_local_store_failed"_s}});
    Q_EMIT consoleNotice(notice);
}

void LaunchNotices::reportSettingsSetAside()
{
    SettingsStore &settings = m_container.settings();
    // Connected before the early return below, so a change refused later in the run is reported
    // even when the file was fine at launch. Passing `this` as the context ends the connection
    // when this object is destroyed.
    connect(&settings, &SettingsStore::changeRefused, this, [this](const SettingsStore::SetAside &refused) {
        // An empty keptAs means that no copy was made and the changed file stays where it is;
        // otherwise it names the kept copy and fills %2. In both cases the running settings stay
        // in force.
        const QString notice = refused.keptAs.isEmpty()
            ? QCoreApplication::translate("AppDelegate",
                                          "A change made to the settings file while Nolvar was running could not be "
                                          "read safely (%1) and was left as it is: Nolvar keeps its settings.")
                  .arg(refused.reason.translated())
            : QCoreApplication::translate("AppDelegate",
                                          "A change made to the settings file while Nolvar was running could not be "
                                          "read safely (%1): it was kept as %2 and Nolvar keeps its settings.")
                  .arg(refused.reason.translated(), refused.keptAs);
        m_container.eventLog().log(EventKind::error, notice, {},
                                   {{u"step"_s, u"settings_file_change_refused"_s},
                                    {u"keptAs"_s, refused.keptAs},
                                    {u"reason"_s, refused.reason.inEnglish()}});
        Q_EMIT consoleNotice(notice);
    });
    // From here on it is about the file as read at launch, not about later changes. Nothing set
    // aside means there is nothing to report.
    const auto &setAside = settings.setAside();
    if (!setAside)
        return;
    // An empty keptAs has a heavier meaning here than in the handler above: the unreadable file
    // could not be moved, so settings live in memory only and are lost on quit. With a name, the
    // old file is kept and the program starts from defaults.
    const QString notice = setAside->keptAs.isEmpty()
        ? QCoreApplication::translate("AppDelegate",
                                      "The settings file could not be read safely (%1) and could not be "
                                      "moved aside: settings are kept in memory only and are lost on quit.")
              .arg(setAside->reason.translated())
        : QCoreApplication::translate("AppDelegate",
                                      "The settings file could not be read safely (%1): it was kept as %2 "
                                      "and Nolvar starts with its default settings.")
              .arg(setAside->reason.translated(), setAside->keptAs);
    // The reason stays in English beside the notice, for whoever reads the journal of a report.
    m_container.eventLog().log(EventKind::error, notice, {},
                               {{u"step"_s, u"settings_file_set_aside"_s},
                                {u"keptAs"_s, setAside->keptAs},
                                {u"reason"_s, setAside->reason.inEnglish()}});
    Q_EMIT consoleNotice(notice);
}
