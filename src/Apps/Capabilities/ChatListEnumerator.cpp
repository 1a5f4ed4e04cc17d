/*
 * Finds the application's window and walks its accessible tree depth first, gathering texts that
 * look like chat titles. One Walk carries the limit, the titles found and the elements already
 * visited through the whole recursion, and each level stops as soon as the list is full. Titles
 * therefore come out in tree order, a parent's before its children's.
 */
#include "Apps/Capabilities/ChatListEnumerator.h"

#include "Core/GraphemeText.h"
#include "Core/LetterScalars.h"
#include "Platform/Accessibility/AccessibleTreeReader.h"
#include "Platform/Workspace/Workspace.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// Depths 0 to 12 below the window are walked.
constexpr int depthLimit = 13;

// Titles are kept twice: the list preserves their order, the set makes the duplicate test quick.
struct Walk {
    qsizetype maxItems;
    QStringList titles;
    QSet<QString> seen;
    QSet<quintptr> visited;
    // Visited elements stay alive for the whole walk, so no identity is handed out twice.
    QList<std::shared_ptr<AccessibleElement>> held;

    [[nodiscard]] bool full() const { return titles.size() >= maxItems; }

    void consider(const std::optional<QString> &text)
    {
        // An absent text becomes an empty one, which isLikelyTitle rejects for its length.
        const QString trimmed = text.value_or(QString()).trimmed();
        if (!ChatListEnumerator::isLikelyTitle(trimmed) || seen.contains(trimmed))
            return;
        seen.insert(trimmed);
        titles.append(trimmed);
    }

    void visit(const std::shared_ptr<AccessibleElement> &element, int depth)
    {
        // The visited test ends cycles and keeps an element reachable by two paths from being read
        // twice. With a limit of zero or less the walk is full at once and reads nothing.
        if (full() || depth >= depthLimit || visited.contains(element->identity()))
            return;
        visited.insert(element->identity());
        held.append(element);

        const QString role = element->role();
        // Static text is read from its value, controls and rows from their title. Elements of
        // other roles add nothing themselves, but their children are still walked.
        if (role == QLatin1StringView(AccessibilityRole::staticText)) {
            consider(element->value());
            if (full())
                return;
        } else if (role == QLatin1StringView(AccessibilityRole::button) || role == QLatin1StringView(AccessibilityRole::row)
                   || role == QLatin1StringView(AccessibilityRole::cell)) {
            consider(element->title());
            if (full())
                return;
        }
        for (const auto &child : element->children()) {
            visit(child, depth + 1);
            if (full())
                return;
        }
    }
};
}

ChatListEnumerator::ChatListEnumerator(Workspace &workspace, AccessibleTreeReader &accessibility)
    : m_workspace(workspace)
    , m_accessibility(accessibility)
{
}

bool ChatListEnumerator::isLikelyTitle(const QString &text)
{
    const qsizetype length = GraphemeText::count(text);
    if (length < 2 || length > 100 || text.contains(u'\n') || text.contains(u'\r'))
        return false;
    // Letters outside the basic plane take two UTF-16 units, so the test runs on whole code
    // points. "12:30" has no letter and is refused.
    const QList<uint> scalars = text.toUcs4();
    return std::any_of(scalars.cbegin(), scalars.cend(), [](uint scalar) { return LetterScalars::isLetterOrMark(scalar); });
}

QStringList ChatListEnumerator::enumerate(const QString &applicationID, qsizetype maxItems)
{
    if (applicationID.isEmpty())
        return {};
    const auto application = m_workspace.runningApplication(applicationID);
    if (!application)
        return {};
    std::shared_ptr<AccessibleElement> window = m_accessibility.mainWindow(application->processID);
    // The focused window stands in when no main window is reported.
    if (!window)
        window = m_accessibility.focusedWindow(application->processID);
    if (!window)
        return {};
    Walk walk{maxItems, {}, {}, {}, {}};
    walk.visit(window, 0);
    return walk.titles;
}
