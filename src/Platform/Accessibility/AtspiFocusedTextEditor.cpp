#include "Platform/Accessibility/AtspiFocusedTextEditor.h"

#include "Platform/Accessibility/AtspiObjects.h"

#include <QList>

namespace
{
using Atspi::AccessiblePtr;

class AtspiEditableTextElement final : public EditableTextElement
{
public:
    // Takes the references: each holds the element itself.
    AtspiEditableTextElement(AtspiText *text, AtspiEditableText *editable, bool countsUtf16Units)
        : m_text(text)
        , m_editable(editable)
        , m_countsUtf16Units(countsUtf16Units)
    {
    }

    std::optional<QString> text() override
    {
        GError *error = nullptr;
        gchar *text = atspi_text_get_text(m_text.get(), 0, -1, &error);
        if (error != nullptr) {
            g_error_free(error);
            g_free(text);
            return std::nullopt;
        }
        if (text == nullptr)
            return std::nullopt;
        QString value = QString::fromUtf8(text);
        g_free(text);
        return value;
    }

    bool deleteText(qint64 start, qint64 end) override
    {
        const std::optional<gint> from = toolkitOffset(start);
        const std::optional<gint> to = toolkitOffset(end);
        if (!from || !to)
            return false;
        GError *error = nullptr;
        const gboolean done = atspi_editable_text_delete_text(m_editable.get(), *from, *to, &error);
        return accepted(done, error);
    }

    bool insertText(qint64 position, const QString &text) override
    {
        // The length is in bytes, as the toolkits' accessibility interface defines it; Qt cuts the
        // text to that many UTF-16 units instead (and pads it when there are more).
        const std::optional<gint> at = toolkitOffset(position);
        if (!at)
            return false;
        const QByteArray utf8 = text.toUtf8();
        const gint length = gint(m_countsUtf16Units ? text.size() : utf8.size());
        GError *error = nullptr;
        const gboolean done = atspi_editable_text_insert_text(m_editable.get(), *at, utf8.constData(), length, &error);
        return accepted(done, error);
    }

private:
    // Qt's offsets are UTF-16 units: a character beyond the basic plane before the offset moves it
    // on by one.
    std::optional<gint> toolkitOffset(qint64 characters)
    {
        if (!m_countsUtf16Units)
            return gint(characters);
        const std::optional<QString> current = text();
        if (!current)
            return std::nullopt;
        const QList<uint> all = current->toUcs4();
        if (characters < 0 || characters > all.size())
            return std::nullopt;
        return gint(QString::fromUcs4(reinterpret_cast<const char32_t *>(all.constData()), characters).size());
    }

    static bool accepted(gboolean done, GError *error)
    {
        if (error != nullptr) {
            g_error_free(error);
            return false;
        }
        return done != FALSE;
    }

    std::unique_ptr<AtspiText, Atspi::Unref> m_text;
    std::unique_ptr<AtspiEditableText, Atspi::Unref> m_editable;
    const bool m_countsUtf16Units;
};
}

AtspiFocusedTextEditor::AtspiFocusedTextEditor()
{
    // 0: initialised now; 1: already initialised by someone else in this process. Both are fine.
    m_initialised = atspi_init() >= 0;
}

std::unique_ptr<EditableTextElement> AtspiFocusedTextEditor::focusedEditableElement(qint64 processID)
{
    if (!m_initialised || processID <= 0)
        return nullptr;
    AccessiblePtr focused = Atspi::focusedObjectOfProcess(processID);
    if (!focused)
        return nullptr;
    GError *error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(focused.get(), &error);
    if (error != nullptr) {
        g_error_free(error);
        return nullptr;
    }
    // A password field is never read, so an edit there could never be checked.
    if (role == ATSPI_ROLE_PASSWORD_TEXT || !Atspi::hasState(focused.get(), ATSPI_STATE_EDITABLE))
        return nullptr;
    AtspiText *text = atspi_accessible_get_text_iface(focused.get());
    AtspiEditableText *editable = atspi_accessible_get_editable_text_iface(focused.get());
    if (text == nullptr || editable == nullptr) {
        Atspi::Unref()(text);
        Atspi::Unref()(editable);
        return nullptr;
    }
    return std::make_unique<AtspiEditableTextElement>(text, editable, Atspi::isQtToolkit(focused.get()));
}
