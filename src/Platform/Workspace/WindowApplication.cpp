#include "Platform/Workspace/WindowApplication.h"

#include <QRegularExpression>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{
bool same(const QString &a, const QString &b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<DesktopEntry> firstWhere(const QList<DesktopEntry> &entries,
                                       const std::function<bool(const DesktopEntry &)> &matches)
{
    for (const DesktopEntry &entry : entries) {
        if (matches(entry))
            return entry;
    }
    return std::nullopt;
}

// A script's process runs its interpreter, and the interpreter's own entry (Debian ships one for
// each Python) describes no window of any script.
bool isInterpreter(const QString &program)
{
    static const QRegularExpression interpreter(
        u"^(python|perl|ruby|node|nodejs|java|gjs|lua|php|wish|tclsh|bash|dash|sh|env)[0-9.]*$"_s);
    return interpreter.match(program).hasMatch();
}

// Strongest evidence first: what the application declares, then what the window is called,
// and last the program its process runs.
std::optional<DesktopEntry> matchingEntry(const QList<DesktopEntry> &entries, const WindowClues &clues)
{
    const bool scripted = isInterpreter(clues.processName);
    const QString instance = scripted && same(clues.instanceName, clues.processName) ? QString() : clues.instanceName;
    const auto namedByWindow = [&](const QString &name) { return same(name, instance) || same(name, clues.className); };
    const std::function<bool(const DesktopEntry &)> rules[] = {
        [&](const DesktopEntry &entry) { return same(entry.id, clues.gtkApplicationID); },
        [&](const DesktopEntry &entry) { return namedByWindow(entry.startupWMClass); },
        [&](const DesktopEntry &entry) { return namedByWindow(entry.id); },
        [&](const DesktopEntry &entry) { return namedByWindow(entry.executableName()); },
        [&](const DesktopEntry &entry) { return !scripted && same(entry.executableName(), clues.processName); },
    };
    for (const auto &rule : rules) {
        if (auto entry = firstWhere(entries, rule))
            return entry;
    }
    return std::nullopt;
}
}

WindowApplication::Identity WindowApplication::resolve(const QList<DesktopEntry> &entries, const WindowClues &clues)
{
    if (const auto entry = matchingEntry(entries, clues))
        return {entry->id, entry->name};
    // A toolkit that was told no name calls the window after the program: for a script that is
    // its interpreter, and the class is the name the script gave itself.
    const bool instanceIsTheProgram = same(clues.instanceName, clues.processName);
    const bool classIsItsOwn = !clues.className.isEmpty() && !same(clues.className, clues.processName);
    if (!clues.instanceName.isEmpty() && !(instanceIsTheProgram && classIsItsOwn))
        return {clues.instanceName, clues.className.isEmpty() ? clues.instanceName : clues.className};
    if (!clues.className.isEmpty())
        return {clues.className, clues.className};
    return {clues.processName, clues.processName};
}
