#include "Platform/Accessibility/AtspiFocusedElementReader.h"

#include "Platform/Accessibility/AtspiObjects.h"

#include <QElapsedTimer>
#include <QList>

using namespace Qt::StringLiterals;

namespace
{
// A walk of an application's tree stops after this many objects: a huge document must not stall a paste.
constexpr int maximumVisited = 4000;

// libatspi's own waits for an answer: 0.8 s a question, stretched to up to 15 s for an
// application that registered in the last 15 s (a window opened just before a paste).
constexpr gint usualAnswerWaitMs = 800;
constexpr gint usualStartupWaitMs = 15000;
// A brief read's wait: ample for an application that answers at all, and short enough that one
// waiting for our clipboard meanwhile (Qt gives up after 5 s) is served long before it gives up.
constexpr gint briefAnswerWaitMs = 150;
// A placement read happens while the user types: an application that takes longer than this to
// answer one question is not worth a suggestion.
constexpr gint placementAnswerWaitMs = 250;

using Atspi::AccessiblePtr;
using StateSetPtr = std::unique_ptr<AtspiStateSet, Atspi::Unref>;

// One read of an application's objects, ended by its first unanswered question. libatspi reports
// some of those as errors and answers others with a default ("", -1, none), so with a wait of its
// own a question that lasted that long counts as unanswered too.
class Read
{
public:
    explicit Read(int answerWaitMs) : m_answerWaitMs(answerWaitMs)
    {
        if (m_answerWaitMs > 0)
            atspi_set_timeout(m_answerWaitMs, 0);
    }
    ~Read()
    {
        if (m_answerWaitMs > 0)
            atspi_set_timeout(usualAnswerWaitMs, usualStartupWaitMs);
    }
    Read(const Read &) = delete;
    Read &operator=(const Read &) = delete;

    // Asks `question` (called with the error to fill in) unless the read has already ended.
    template <typename Question>
    auto ask(Question question) -> decltype(question(nullptr))
    {
        bool failed = false;
        auto answer = askOf(question, failed);
        if (failed)
            m_unanswered = true;
        return answer;
    }
    // Asks `question` of an element that may be gone: a window closed a moment before can still
    // be listed by its application, and anything asked of it then fails at once. Such a failure
    // leaves the read going (the answer is the question's default); only a question that went
    // unanswered for the whole wait ends it.
    template <typename Question>
    auto askOfChild(Question question) -> decltype(question(nullptr))
    {
        bool failed = false;
        return askOf(question, failed);
    }
    void giveUp() { m_unanswered = true; }
    [[nodiscard]] bool unanswered() const { return m_unanswered; }

    // The states of `accessible`; none (and the read ended) when they went unanswered.
    StateSetPtr states(AtspiAccessible *accessible)
    {
        StateSetPtr set(ask([accessible](GError **) { return atspi_accessible_get_state_set(accessible); }));
        if (!set)
            giveUp();
        return set;
    }

private:
    // `failed`: the question answered an error.
    template <typename Question>
    auto askOf(Question question, bool &failed) -> decltype(question(nullptr))
    {
        if (m_unanswered)
            return {};
        QElapsedTimer timer;
        timer.start();
        GError *error = nullptr;
        auto answer = question(&error);
        if (error != nullptr) {
            g_error_free(error);
            failed = true;
        }
        // libatspi reports a question it waited out as an error like any other; with a wait of
        // our own it may instead answer a default.
        const qint64 waitMs = m_answerWaitMs > 0 ? m_answerWaitMs : usualAnswerWaitMs;
        if ((failed || m_answerWaitMs > 0) && timer.elapsed() >= waitMs)
            m_unanswered = true;
        return answer;
    }

    const int m_answerWaitMs;
    bool m_unanswered = false;
};

bool contains(const StateSetPtr &states, AtspiStateType state)
{
    return states && atspi_state_set_contains(states.get(), state) != 0;
}

// Depth-first, focused descendant preferred at the deepest level (a window is "focused" too).
// Below the application itself, an element that fails to answer at once is gone: it and what it
// held are passed by, and the walk goes on with its siblings.
AccessiblePtr findFocused(AtspiAccessible *node, int &visited, Read &read, bool isApplication = true)
{
    if (++visited > maximumVisited)
        return nullptr;
    const auto childCount = [node](GError **error) { return atspi_accessible_get_child_count(node, error); };
    const gint count = isApplication ? read.ask(childCount) : read.askOfChild(childCount);
    if (count < 0) {
        if (isApplication)
            read.giveUp();
        return nullptr;
    }
    for (gint i = 0; i < count && !read.unanswered(); ++i) {
        AccessiblePtr child(
            read.askOfChild([node, i](GError **error) { return atspi_accessible_get_child_at_index(node, i, error); }));
        if (!child)
            continue;
        // libatspi answers a gone element's states with a set marked defunct, which is not showing.
        const StateSetPtr states(
            read.askOfChild([&child](GError **) { return atspi_accessible_get_state_set(child.get()); }));
        if (!contains(states, ATSPI_STATE_SHOWING))
            continue;
        if (contains(states, ATSPI_STATE_FOCUSED)) {
            AccessiblePtr deeper = findFocused(child.get(), visited, read, false);
            return deeper ? std::move(deeper) : std::move(child);
        }
        if (AccessiblePtr found = findFocused(child.get(), visited, read, false))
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

// The role and subrole alone.
FocusedElementSnapshot describeKind(AtspiAccessible *accessible, Read &read)
{
    FocusedElementSnapshot snapshot;
    const AtspiRole role = read.ask([accessible](GError **error) { return atspi_accessible_get_role(accessible, error); });
    switch (role) {
    case ATSPI_ROLE_PASSWORD_TEXT:
        snapshot.role = QString::fromLatin1(AccessibilityRole::textField);
        snapshot.subrole = QString::fromLatin1(AccessibilityRole::secureTextField);
        break;
    case ATSPI_ROLE_TEXT:
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PARAGRAPH:
    case ATSPI_ROLE_DOCUMENT_TEXT:
        snapshot.role = QString::fromLatin1(contains(read.states(accessible), ATSPI_STATE_MULTI_LINE)
                                                ? AccessibilityRole::textArea
                                                : AccessibilityRole::textField);
        break;
    case ATSPI_ROLE_COMBO_BOX:
        snapshot.role = QString::fromLatin1(AccessibilityRole::comboBox);
        break;
    case ATSPI_ROLE_TERMINAL:
        snapshot.role = QString::fromLatin1(AccessibilityRole::terminal);
        break;
    default:
        snapshot.role = takeString(
            read.ask([accessible](GError **error) { return atspi_accessible_get_role_name(accessible, error); }));
        break;
    }
    return snapshot;
}

std::optional<QRectF> usableRect(const AtspiRect *rect, bool zeroWidthAllowed)
{
    if (rect == nullptr || rect->height <= 0 || rect->width < 0 || (!zeroWidthAllowed && rect->width == 0))
        return std::nullopt;
    return QRectF(rect->x, rect->y, rect->width, rect->height);
}

// The box of the character after the caret; at the end of the text, where there is none, the
// right edge of the last character.
std::optional<QRectF> caretRect(AtspiAccessible *accessible, Read &read)
{
    AtspiText *text = read.ask([accessible](GError **) { return atspi_accessible_get_text_iface(accessible); });
    if (text == nullptr)
        return std::nullopt;
    std::optional<QRectF> found;
    const gint caret = read.ask([text](GError **error) { return atspi_text_get_caret_offset(text, error); });
    const auto extents = [&](gint offset) {
        std::unique_ptr<AtspiRect, decltype(&g_free)> rect(
            read.ask([text, offset](GError **error) {
                return atspi_text_get_character_extents(text, offset, ATSPI_COORD_TYPE_SCREEN, error);
            }),
            &g_free);
        return usableRect(rect.get(), true);
    };
    if (!read.unanswered() && caret >= 0) {
        found = extents(caret);
        if (!found && caret > 0 && !read.unanswered()) {
            if (const auto last = extents(caret - 1))
                found = QRectF(last->right(), last->top(), 0, last->height());
        }
    }
    g_object_unref(text);
    return found;
}

std::optional<QRectF> fieldRect(AtspiAccessible *accessible, Read &read)
{
    AtspiComponent *component =
        read.ask([accessible](GError **) { return atspi_accessible_get_component_iface(accessible); });
    if (component == nullptr)
        return std::nullopt;
    std::unique_ptr<AtspiRect, decltype(&g_free)> rect(
        read.ask([component](GError **error) {
            return atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, error);
        }),
        &g_free);
    g_object_unref(component);
    return usableRect(rect.get(), false);
}

void describeTextExtras(AtspiText *text, FocusedElementSnapshot &snapshot)
{
    GError *error = nullptr;
    const gint caret = atspi_text_get_caret_offset(text, &error);
    if (error == nullptr && caret >= 0)
        snapshot.caretOffset = caret;
    g_clear_error(&error);
    const gint count = atspi_text_get_character_count(text, &error);
    if (error == nullptr && count >= 0)
        snapshot.characterCount = count;
    g_clear_error(&error);
    // Without a selection the range is the caret's, empty.
    const gint selections = atspi_text_get_n_selections(text, &error);
    if (error == nullptr && selections == 0 && snapshot.caretOffset)
        snapshot.selection = std::pair<qint64, qint64>(*snapshot.caretOffset, 0);
    g_clear_error(&error);
    if (selections > 0) {
        AtspiRange *range = atspi_text_get_selection(text, 0, &error);
        if (error == nullptr && range != nullptr && range->end_offset >= range->start_offset) {
            snapshot.selection = std::pair<qint64, qint64>(range->start_offset, range->end_offset - range->start_offset);
            snapshot.selectedText =
                takeString(atspi_text_get_text(text, range->start_offset, range->end_offset, &error));
            if (error != nullptr)
                snapshot.selectedText.reset();
        }
        g_clear_error(&error);
        g_free(range);
    } else if (snapshot.selection) {
        snapshot.selectedText = QString();
    }
}

FocusedElementSnapshot describe(AtspiAccessible *accessible, Read &read)
{
    FocusedElementSnapshot snapshot = describeKind(accessible, read);
    snapshot.title = takeString(read.ask([accessible](GError **error) { return atspi_accessible_get_name(accessible, error); }));
    if (snapshot.isSecureTextField())
        return snapshot;
    if (AtspiText *text = read.ask([accessible](GError **) { return atspi_accessible_get_text_iface(accessible); })) {
        snapshot.value = takeString(read.ask([text](GError **error) { return atspi_text_get_text(text, 0, -1, error); }));
        // The caret, the count and the selection are optional: a field that keeps one of them to
        // itself still has its value read.
        if (!read.unanswered())
            describeTextExtras(text, snapshot);
        // Qt counts the caret in UTF-16 units; everything else here counts characters.
        if (snapshot.caretOffset && snapshot.value && Atspi::isQtToolkit(accessible))
            snapshot.caretOffset = QStringView(*snapshot.value).left(*snapshot.caretOffset).toUcs4().size();
        g_object_unref(text);
    }
    return snapshot;
}
}

Atspi::AccessiblePtr Atspi::focusedObjectOfProcess(qint64 processID)
{
    AccessiblePtr application = applicationOfProcess(processID);
    if (!application)
        return nullptr;
    Read read(0);
    int visited = 0;
    AccessiblePtr focused = findFocused(application.get(), visited, read);
    return read.unanswered() ? nullptr : std::move(focused);
}

AtspiFocusedElementReader::AtspiFocusedElementReader()
{
    // 0: initialised now; 1: already initialised by someone else in this process. Both are fine.
    m_initialised = atspi_init() >= 0;
}

FocusedElementSnapshot AtspiFocusedElementReader::focusedElement(qint64 processID)
{
    return read(processID, 0);
}

FocusedElementSnapshot AtspiFocusedElementReader::focusedElementBriefly(qint64 processID)
{
    return read(processID, briefAnswerWaitMs);
}

void AtspiFocusedElementReader::Unref::operator()(_AtspiAccessible *accessible) const
{
    Atspi::Unref()(accessible);
}

FocusedElementSnapshot AtspiFocusedElementReader::focusedElementKind(qint64 processID)
{
    if (m_initialised && m_lastFocused && processID > 0 && processID == m_lastProcessID) {
        // The search would stop at this element as long as it is focused and showing and has
        // nothing inside that could hold the focus instead; toolkits give one element at a time
        // the focus. Anything else, or a question unanswered, and the whole tree is read again.
        Read read(0);
        AtspiAccessible *element = m_lastFocused.get();
        // Asked afresh: libatspi may hold states and role from events not yet taken in.
        atspi_accessible_clear_cache(element);
        const StateSetPtr states = read.states(element);
        const gint children =
            read.ask([element](GError **error) { return atspi_accessible_get_child_count(element, error); });
        if (!read.unanswered() && contains(states, ATSPI_STATE_FOCUSED) && contains(states, ATSPI_STATE_SHOWING)
            && children == 0) {
            FocusedElementSnapshot kind = describeKind(element, read);
            if (!read.unanswered())
                return kind;
        }
    }
    return read(processID, 0);
}

FocusedElementPlacement AtspiFocusedElementReader::focusedElementPlacement(qint64 processID)
{
    using Status = FocusedElementPlacement::Status;
    FocusedElementPlacement placement;
    AccessiblePtr application = m_initialised ? Atspi::applicationOfProcess(processID) : nullptr;
    if (!application) {
        placement.status = Status::apiDisabled;
        return placement;
    }
    Read read(placementAnswerWaitMs);
    int visited = 0;
    AccessiblePtr focused = findFocused(application.get(), visited, read);
    if (read.unanswered()) {
        placement.status = Status::cannotComplete;
        return placement;
    }
    if (!focused)
        return placement;
    placement.kind = describeKind(focused.get(), read);
    if (!read.unanswered() && !placement.kind.isSecureTextField()) {
        placement.caretRect = caretRect(focused.get(), read);
        placement.fieldRect = fieldRect(focused.get(), read);
    }
    placement.status = read.unanswered() ? Status::cannotComplete : Status::found;
    return placement;
}

FocusedElementSnapshot AtspiFocusedElementReader::read(qint64 processID, int answerWaitMs)
{
    m_lastFocused.reset();
    m_lastProcessID = 0;
    if (!m_initialised || processID <= 0)
        return {};
    AccessiblePtr application = Atspi::applicationOfProcess(processID);
    if (!application)
        return {};
    Read read(answerWaitMs);
    int visited = 0;
    AccessiblePtr focused = findFocused(application.get(), visited, read);
    if (!focused || read.unanswered())
        return {};
    FocusedElementSnapshot snapshot = describe(focused.get(), read);
    // Part of an answer is no answer: an unread value must never pass for one that did not change.
    if (read.unanswered())
        return {};
    m_lastFocused.reset(focused.release());
    m_lastProcessID = processID;
    return snapshot;
}
