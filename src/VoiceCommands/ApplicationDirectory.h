// The applications a command may name: the installed ones (desktop entries, with their names in
// every language) and the running ones, resolved from spoken words and opened or brought forward.
#pragma once

#include "Networking/VoiceCommandCandidates.h"
#include "Platform/Workspace/DesktopEntry.h"
#include "VoiceCommands/VoiceCommandExecutionError.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QList>

#include <functional>
#include <optional>

class ApplicationLauncher;
class Clock;
class Workspace;

class ApplicationDirectory
{
public:
    using Scan = std::function<QList<DesktopEntry>()>;
    // The installed list is rebuilt at most this often.
    static constexpr qint64 freshnessMs = 60'000;
    static constexpr qsizetype maxAliases = 6;

    ApplicationDirectory(Workspace &workspace, ApplicationLauncher &launcher, Clock &clock, Scan scan);

    // Running applications first, then installed ones not running, sorted by title.
    [[nodiscard]] QList<VoiceCommandInstalledAppCandidate> installedApplicationCandidates(qsizetype limit);
    [[nodiscard]] bool canOpenApplication(const QString &name);
    // None when the application was brought forward or started.
    QCoro::Task<std::optional<VoiceCommandExecutionError>> openOrActivateApplication(QString name);

private:
    struct Target {
        QString displayName;
        QString applicationID;
        // The desktop entry's file; empty for a running application without one.
        QString desktopFile;
    };
    // One scanned entry with its names and their normalised forms, in the same order.
    struct Installed {
        DesktopEntry entry;
        QStringList names;
        QStringList keys;
    };
    [[nodiscard]] std::optional<Target> resolve(const QString &name);
    [[nodiscard]] std::optional<DesktopEntry> installedEntry(const QString &key);
    // The scanned entries, rescanned at most every `freshnessMs`: resolving a spoken name reads
    // no desktop file again.
    [[nodiscard]] const QList<Installed> &installed();
    // The entry's names: its name in the interface language, then every other, then its id.
    [[nodiscard]] static QStringList namesOf(const DesktopEntry &entry);

    Workspace &m_workspace;
    ApplicationLauncher &m_launcher;
    Clock &m_clock;
    Scan m_scan;
    std::optional<std::pair<qint64, QList<VoiceCommandInstalledAppCandidate>>> m_cache;
    std::optional<std::pair<qint64, QList<Installed>>> m_installed;
};
