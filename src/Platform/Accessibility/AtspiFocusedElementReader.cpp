#include "Platform/Accessibility/AtspiFocusedElementReader.h"

#include "Platform/Accessibility/AtspiObjects.h"

using namespace Qt::StringLiterals;

namespace
{
// A walk of an application's tree stops after this many objects: a huge document must not stall a paste.
constexpr int maximumVisited = 4000;

using Atspi::AccessiblePtr;
using Atspi::hasState;

// Depth-first, focused descendant preferred at the deepest level (a window is "focused" too).
AccessiblePtr findFocused(AtspiAccessible *node, int &visited)
{
    if (++visited > maximumVisited)
        return nullptr;
    GError *error = nullptr;
    const gint count = atspi_accessible_get_child_count(node, &error);
    if (error != nullptr) {
        g_error_free(error);
        return nullptr;
    }
    for (gint i = 0; i < count; ++i) {
        AccessiblePtr child(atspi_accessible_get_child_at_index(node, i, nullptr));
        if (!child || !hasState(child.get(), ATSPI_STATE_SHOWING))
            continue;
        if (hasState(child.get(), ATSPI_STATE_FOCUSED)) {
            AccessiblePtr deeper = findFocused(child.get(), visited);
            return deeper ? std::move(deeper) : std::move(child);
        }
        if (AccessiblePtr found = findFocused(child.get(), visited))
            return found;
    }
    return nullptr;
}

std::optional<QString> takeString(gchar *text)
{
    if (text == nullptr)
        return std::nullopt;
    QString value = QString::fromUtf8(text);
    g_free(text);
    return value;
}

FocusedElementSnapshot describe(AtspiAccessible *accessible)
{
    FocusedElementSnapshot snapshot;
    const AtspiRole role = atspi_accessible_get_role(accessible, nullptr);
    switch (role) {
    case ATSPI_ROLE_PASSWORD_TEXT:
        snapshot.role = QString::fromLatin1(AccessibilityRole::textField);
        snapshot.subrole = QString::fromLatin1(AccessibilityRole::secureTextField);
        break;
    case ATSPI_ROLE_TEXT:
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PARAGRAPH:
    case ATSPI_ROLE_DOCUMENT_TEXT:
        snapshot.role = QString::fromLatin1(hasState(accessible, ATSPI_STATE_MULTI_LINE) ? AccessibilityRole::textArea
                                                                                          : AccessibilityRole::textField);
        break;
    case ATSPI_ROLE_COMBO_BOX:
        snapshot.role = QString::fromLatin1(AccessibilityRole::comboBox);
        break;
    case ATSPI_ROLE_TERMINAL:
        snapshot.role = QString::fromLatin1(AccessibilityRole::terminal);
        break;
    default:
        snapshot.role = takeString(atspi_accessible_get_role_name(accessible, nullptr));
        break;
    }
    snapshot.title = takeString(atspi_accessible_get_name(accessible, nullptr));
    if (snapshot.isSecureTextField())
        return snapshot;
    if (AtspiText *text = atspi_accessible_get_text_iface(accessible)) {
        snapshot.value = takeString(atspi_text_get_text(text, 0, -1, nullptr));
        GError *error = nullptr;
        const gint caret = atspi_text_get_caret_offset(text, &error);
        if (error == nullptr && caret >= 0)
            snapshot.caretOffset = caret;
        g_clear_error(&error);
        g_object_unref(text);
    }
    return snapshot;
}
}

AtspiFocusedElementReader::AtspiFocusedElementReader()
{
    // 0: initialised now; 1: already initialised by someone else in this process. Both are fine.
    m_initialised = atspi_init() >= 0;
}

FocusedElementSnapshot AtspiFocusedElementReader::focusedElement(qint64 processID)
{
    if (!m_initialised || processID <= 0)
        return {};
    AccessiblePtr application = Atspi::applicationOfProcess(processID);
    if (!application)
        return {};
    int visited = 0;
    if (AccessiblePtr focused = findFocused(application.get(), visited))
        return describe(focused.get());
    return {};
}
