#include "Platform/Accessibility/AtspiAccessibleTreeReader.h"

#include "Platform/Accessibility/AtspiObjects.h"

using namespace Qt::StringLiterals;

namespace
{
using Atspi::AccessiblePtr;

std::optional<QString> takeString(gchar *text, GError *error)
{
    g_clear_error(&error);
    if (text == nullptr)
        return std::nullopt;
    QString value = QString::fromUtf8(text);
    g_free(text);
    return value;
}

class AtspiElement final : public AccessibleElement
{
public:
    explicit AtspiElement(AccessiblePtr accessible) : m_accessible(std::move(accessible)) { }

    [[nodiscard]] QString role() const override
    {
        GError *error = nullptr;
        const AtspiRole role = atspi_accessible_get_role(m_accessible.get(), &error);
        if (error != nullptr) {
            g_error_free(error);
            return {};
        }
        switch (role) {
        case ATSPI_ROLE_LABEL:
        case ATSPI_ROLE_STATIC:
        case ATSPI_ROLE_HEADING:
            return QString::fromLatin1(AccessibilityRole::staticText);
        case ATSPI_ROLE_PUSH_BUTTON:
        case ATSPI_ROLE_TOGGLE_BUTTON:
            return QString::fromLatin1(AccessibilityRole::button);
        case ATSPI_ROLE_LIST_ITEM:
        case ATSPI_ROLE_TABLE_ROW:
        case ATSPI_ROLE_TREE_ITEM:
            return QString::fromLatin1(AccessibilityRole::row);
        case ATSPI_ROLE_TABLE_CELL:
            return QString::fromLatin1(AccessibilityRole::cell);
        default:
            return takeString(atspi_accessible_get_role_name(m_accessible.get(), nullptr), nullptr).value_or(QString());
        }
    }

    [[nodiscard]] std::optional<QString> value() const override
    {
        // A label's text is its name in most toolkits; its text interface, where it has one, is exact.
        if (AtspiText *text = atspi_accessible_get_text_iface(m_accessible.get())) {
            GError *error = nullptr;
            gchar *raw = atspi_text_get_text(text, 0, -1, &error);
            const auto content = takeString(raw, error);
            g_object_unref(text);
            if (content && !content->isEmpty())
                return content;
        }
        return title();
    }

    [[nodiscard]] std::optional<QString> title() const override
    {
        GError *error = nullptr;
        gchar *name = atspi_accessible_get_name(m_accessible.get(), &error);
        return takeString(name, error);
    }

    [[nodiscard]] QList<std::shared_ptr<AccessibleElement>> children() const override
    {
        QList<std::shared_ptr<AccessibleElement>> found;
        GError *error = nullptr;
        const gint count = atspi_accessible_get_child_count(m_accessible.get(), &error);
        if (error != nullptr) {
            g_error_free(error);
            return found;
        }
        for (gint i = 0; i < count; ++i) {
            AccessiblePtr child(atspi_accessible_get_child_at_index(m_accessible.get(), i, nullptr));
            if (child)
                found.append(std::make_shared<AtspiElement>(std::move(child)));
        }
        return found;
    }

    // libatspi hands out one object per element while a reference to it is held.
    [[nodiscard]] quintptr identity() const override { return reinterpret_cast<quintptr>(m_accessible.get()); }

private:
    AccessiblePtr m_accessible;
};
}

AtspiAccessibleTreeReader::AtspiAccessibleTreeReader()
{
    // 0: initialised now; 1: already initialised by someone else in this process. Both are fine.
    m_initialised = atspi_init() >= 0;
}

std::shared_ptr<AccessibleElement> AtspiAccessibleTreeReader::mainWindow(qint64 processID)
{
    return window(processID, ATSPI_STATE_ACTIVE);
}

std::shared_ptr<AccessibleElement> AtspiAccessibleTreeReader::focusedWindow(qint64 processID)
{
    return window(processID, ATSPI_STATE_SHOWING);
}

std::shared_ptr<AccessibleElement> AtspiAccessibleTreeReader::window(qint64 processID, int state)
{
    if (!m_initialised || processID <= 0)
        return nullptr;
    AccessiblePtr application = Atspi::applicationOfProcess(processID);
    if (!application)
        return nullptr;
    const gint windows = atspi_accessible_get_child_count(application.get(), nullptr);
    for (gint w = 0; w < windows; ++w) {
        AccessiblePtr candidate(atspi_accessible_get_child_at_index(application.get(), w, nullptr));
        if (candidate && Atspi::hasState(candidate.get(), AtspiStateType(state)))
            return std::make_shared<AtspiElement>(std::move(candidate));
    }
    return nullptr;
}
