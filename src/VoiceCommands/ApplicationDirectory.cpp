/*
 * Finds the application a name refers to among the running ones and the scanned desktop entries,
 * then activates it or launches its desktop file. The check and the opening share one lookup,
 * which asks the workspace for running applications each time but takes installed ones from a list
 * kept for `freshnessMs`. The candidate list merges both sources and has its own cache on top of
 * that one. Names are compared in the form `VoiceCommandStore::normalize` gives them.
 */
#include "VoiceCommands/ApplicationDirectory.h"

#include "Core/Clock.h"
#include "Platform/Workspace/ApplicationLauncher.h"
#include "Platform/Workspace/Workspace.h"
#include "VoiceCommands/VoiceCommandStore.h"

#include <QCollator>
#include <QSet>

#include <algorithm>

using Error = VoiceCommandExecutionError;

// The references are kept, so their objects must outlive the directory. `scan` must hold a
// callable: it first runs when a lookup needs the installed entries, and calling an empty
// `std::function` throws.
ApplicationDirectory::ApplicationDirectory(Workspace &workspace, ApplicationLauncher &launcher, Clock &clock, Scan scan)
    : m_workspace(workspace)
    , m_launcher(launcher)
    , m_clock(clock)
    , m_scan(std::move(scan))
{
}

QStringList ApplicationDirectory::namesOf(const DesktopEntry &entry)
{
    QStringList names{entry.name};
    names.append(entry.names);
    names.append(entry.id);
    QStringList kept;
    QSet<QString> seen;
    for (const QString &name : names) {
        const QString key = VoiceCommandStore::normalize(name);
        // The first spelling of a name wins. Dropping empty keys also matters to `installedEntry`:
        // an empty key is contained in every request and would match them all.
        if (key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(name);
    }
    return kept;
}

QList<VoiceCommandInstalledAppCandidate> ApplicationDirectory::installedApplicationCandidates(qsizetype limit)
{
    // The two caches age separately: entries scanned at 0 ms are still used by a candidate list
    // built at 59,000 ms, and that list is served until 118,999 ms.
    const qint64 now = m_clock.monotonicMs();
    if (!m_cache || now - m_cache->first >= freshnessMs) {
        QList<VoiceCommandInstalledAppCandidate> all;
        for (const RunningApplication &running : m_workspace.runningApplications()) {
            const QString title = running.displayName.trimmed();
            if (!title.isEmpty())
                all.append({title, running.applicationID.isEmpty() ? std::nullopt : std::optional(running.applicationID), {}});
        }
        for (const Installed &item : installed()) {
            const QString title = item.names.value(0, item.entry.id);
            all.append({title, std::optional(item.entry.id), item.names.mid(1, maxAliases)});
        }
        // A running application hides its own entry; an application is listed once.
        QList<VoiceCommandInstalledAppCandidate> unique;
        QSet<QString> seen;
        for (const VoiceCommandInstalledAppCandidate &candidate : all) {
            // Ids are compared as they stand; the normalised title is the key only where there is
            // no id.
            const QString key = candidate.applicationID.value_or(VoiceCommandStore::normalize(candidate.title));
            if (key.isEmpty() || seen.contains(key))
                continue;
            seen.insert(key);
            unique.append(candidate);
        }
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // The sort runs over running and installed titles together; being stable, it keeps a
        // running application ahead only where titles compare equal.
        std::stable_sort(unique.begin(), unique.end(), [&collator](const auto &a, const auto &b) {
            return collator.compare(a.title, b.title) < 0;
        });
        m_cache = std::pair{now, unique};
    }
    // `mid` reads a negative length as "to the end", so a negative limit is raised to 0 and gives
    // no candidates. The cache holds the full list, whatever limit was asked for.
    return m_cache->second.mid(0, std::max<qsizetype>(limit, 0));
}

const QList<ApplicationDirectory::Installed> &ApplicationDirectory::installed()
{
    const qint64 now = m_clock.monotonicMs();
    if (!m_installed || now - m_installed->first >= freshnessMs) {
        QList<Installed> scanned;
        for (const DesktopEntry &entry : m_scan()) {
            Installed item{entry, namesOf(entry), {}};
            for (const QString &name : item.names)
                item.keys.append(VoiceCommandStore::normalize(name));
            scanned.append(std::move(item));
        }
        m_installed = std::pair{now, std::move(scanned)};
    }
    // The reference points into the cache and is good only until the next rescan replaces the
    // list.
    return m_installed->second;
}

// An exact key in a later entry beats a partial one in an earlier entry, so the loop goes on after
// noting the first partial match. Containment counts both ways: "editor" finds "text editor", and
// "text editor window" finds it too.
std::optional<DesktopEntry> ApplicationDirectory::installedEntry(const QString &key)
{
    std::optional<DesktopEntry> partial;
    for (const Installed &item : installed()) {
        bool contains = false;
        for (const QString &normalized : item.keys) {
            if (normalized == key)
                return item.entry;
            contains = contains || normalized.contains(key) || key.contains(normalized);
        }
        if (!partial && contains)
            partial = item.entry;
    }
    return partial;
}

// The order is running exact, running partial, installed exact, installed partial, so a running
// partial match wins over an installed exact one. Among running applications the spoken key must
// lie within the name, not the reverse.
std::optional<ApplicationDirectory::Target> ApplicationDirectory::resolve(const QString &name)
{
    const QString key = VoiceCommandStore::normalize(name);
    if (key.isEmpty())
        return std::nullopt;
    const QList<RunningApplication> running = m_workspace.runningApplications();
    const auto byName = [&](auto matches) -> std::optional<Target> {
        for (const RunningApplication &application : running) {
            if (matches(VoiceCommandStore::normalize(application.displayName)))
                return Target{application.displayName, application.applicationID, {}};
        }
        return std::nullopt;
    };
    if (auto exact = byName([&](const QString &normalized) { return normalized == key; }))
        return exact;
    if (auto partial = byName([&](const QString &normalized) { return !normalized.isEmpty() && normalized.contains(key); }))
        return partial;
    if (const auto entry = installedEntry(key))
        return Target{namesOf(*entry).value(0, entry->id), entry->id, entry->filePath};
    return std::nullopt;
}

bool ApplicationDirectory::canOpenApplication(const QString &name)
{
    return resolve(name).has_value();
}

QCoro::Task<std::optional<VoiceCommandExecutionError>> ApplicationDirectory::openOrActivateApplication(QString name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        const auto error = Error::failure(Error::Kind::missingApplicationName);
        co_return error;
    }
    const auto target = resolve(trimmed);
    if (!target) {
        const auto error = Error::failure(Error::Kind::applicationNotFound, trimmed);
        co_return error;
    }
    const auto running = target->applicationID.isEmpty() ? std::nullopt
                                                          : m_workspace.runningApplication(target->applicationID);
    if (running) {
        m_workspace.activate(*running);
        co_return std::nullopt;
    }
    const QString displayKey = VoiceCommandStore::normalize(target->displayName);
    for (const RunningApplication &application : m_workspace.runningApplications()) {
        // Catches a running application that the id did not find. Without the check for an empty
        // key, two names that normalise to nothing would count as equal.
        if (!displayKey.isEmpty() && VoiceCommandStore::normalize(application.displayName) == displayKey) {
            m_workspace.activate(application);
            co_return std::nullopt;
        }
    }
    // A target taken from the running list carries no file, so if that application has quit since
    // `resolve` there is nothing to launch.
    if (target->desktopFile.isEmpty()) {
        const auto error = Error::failure(Error::Kind::applicationNotFound, trimmed);
        co_return error;
    }
    const bool launched = co_await m_launcher.launch(target->desktopFile);
    if (!launched) {
        const QString shown = target->displayName.isEmpty() ? trimmed : target->displayName;
        const auto error = Error::failure(Error::Kind::applicationOpenFailed, shown);
        co_return error;
    }
    co_return std::nullopt;
}
