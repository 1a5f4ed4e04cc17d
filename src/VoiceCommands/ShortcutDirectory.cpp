/*
 * Lists, resolves and runs desktop shortcuts from a cached scan. The public methods all reach the
 * list through shortcuts(), so any of them may trigger a new scan. The launcher and the clock are
 * held by reference and must outlive the object. The cache has no lock, so calls from several
 * threads must not overlap.
 */
#include "VoiceCommands/ShortcutDirectory.h"

#include "Core/Clock.h"
#include "Platform/Workspace/ApplicationLauncher.h"
#include "VoiceCommands/VoiceCommandStore.h"

#include <QSet>

using Error = VoiceCommandExecutionError;

ShortcutDirectory::ShortcutDirectory(ApplicationLauncher &launcher, Clock &clock, Scan scan)
    : m_launcher(launcher)
    , m_clock(clock)
    , m_scan(std::move(scan))
{
}

// The reference points into the cache, and a later call that scans again replaces what it refers
// to, so it should not be held across calls.
const QList<DesktopShortcut> &ShortcutDirectory::shortcuts()
{
    const qint64 now = m_clock.monotonicMs();
    // A list 299,999 ms old is still served; at 300,000 ms it is read again. An empty scan is
    // cached just the same.
    if (!m_cache || now - m_cache->first >= freshnessMs) {
        QList<DesktopShortcut> unique;
        QSet<QString> seen;
        for (const DesktopShortcut &shortcut : m_scan()) {
            const QString key = VoiceCommandStore::normalize(shortcut.name);
            // Leaving out empty keys also matters to resolve(), where an empty title would be
            // contained in any spoken name.
            if (key.isEmpty() || seen.contains(key))
                continue;
            seen.insert(key);
            unique.append(shortcut);
        }
        m_cache = std::pair{now, unique};
    }
    return m_cache->second;
}

QList<VoiceCommandShortcutCandidate> ShortcutDirectory::shortcutCandidates(qsizetype limit)
{
    QList<VoiceCommandShortcutCandidate> candidates;
    for (const DesktopShortcut &shortcut : shortcuts()) {
        if (candidates.size() >= limit)
            break;
        candidates.append({shortcut.name});
    }
    return candidates;
}

std::optional<DesktopShortcut> ShortcutDirectory::resolve(const QString &name)
{
    const QString key = VoiceCommandStore::normalize(name);
    if (key.isEmpty())
        return std::nullopt;
    const QList<DesktopShortcut> searched = shortcuts().mid(0, resolvedAmong);
    for (const DesktopShortcut &shortcut : searched) {
        if (VoiceCommandStore::normalize(shortcut.name) == key)
            return shortcut;
    }
    // Runs only when no name is equal, so "terminal" finds an exact "terminal" even if "terminal
    // left" is listed first. Here either text may contain the other, and the first in the list
    // wins.
    for (const DesktopShortcut &shortcut : searched) {
        const QString title = VoiceCommandStore::normalize(shortcut.name);
        if (title.contains(key) || key.contains(title))
            return shortcut;
    }
    return std::nullopt;
}

bool ShortcutDirectory::canRunShortcut(const QString &name)
{
    return resolve(name).has_value();
}

// The name is taken by value because the coroutine can suspend, and a reference could outlive the
// caller's string.
QCoro::Task<std::optional<VoiceCommandExecutionError>> ShortcutDirectory::runShortcut(QString name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        co_return Error::failure(Error::Kind::missingShortcutName);
    // A copy, so a cache refresh while the launch is awaited cannot change the name used in the
    // error.
    const std::optional<DesktopShortcut> shortcut = resolve(trimmed);
    if (!shortcut)
        co_return Error::failure(Error::Kind::shortcutNotFound, trimmed);
    const bool started = co_await m_launcher.launchCommand(shortcut->name, shortcut->command);
    if (!started)
        co_return Error::failure(Error::Kind::shortcutRunFailed, shortcut->name);
    co_return std::nullopt;
}
