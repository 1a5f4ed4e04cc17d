// The shortcuts a command may name: the desktop's custom keyboard shortcuts, listed by their names
// (for the intent classifier too), resolved from spoken words and run by the command each stores.
#pragma once

#include "Networking/VoiceCommandCandidates.h"
#include "Platform/Workspace/DesktopShortcut.h"
#include "VoiceCommands/VoiceCommandExecutionError.h"

#include <QCoro/QCoroTask>

#include <QList>

#include <functional>
#include <optional>
#include <utility>

class ApplicationLauncher;
class Clock;

class ShortcutDirectory
{
public:
    using Scan = std::function<QList<DesktopShortcut>()>;
    // The list is read again at most this often.
    static constexpr qint64 freshnessMs = 300'000;
    // Spoken words are resolved among this many of the listed shortcuts.
    static constexpr qsizetype resolvedAmong = 300;

    ShortcutDirectory(ApplicationLauncher &launcher, Clock &clock, Scan scan);

    // In the desktop's order, one per name (the first of the same normalised name).
    [[nodiscard]] QList<VoiceCommandShortcutCandidate> shortcutCandidates(qsizetype limit);
    [[nodiscard]] bool canRunShortcut(const QString &name);
    // Runs the resolved shortcut's own stored command; the spoken words only choose it. None once
    // the desktop started it.
    QCoro::Task<std::optional<VoiceCommandExecutionError>> runShortcut(QString name);

private:
    [[nodiscard]] const QList<DesktopShortcut> &shortcuts();
    [[nodiscard]] std::optional<DesktopShortcut> resolve(const QString &name);

    ApplicationLauncher &m_launcher;
    Clock &m_clock;
    Scan m_scan;
    std::optional<std::pair<qint64, QList<DesktopShortcut>>> m_cache;
};
