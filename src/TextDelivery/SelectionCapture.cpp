#include "TextDelivery/SelectionCapture.h"

#include "Platform/Pasteboard/SelectionSource.h"
#include "Platform/Workspace/Workspace.h"
#include "TextDelivery/NolvarClipboardService.h"

SelectionCapture::SelectionCapture(SelectionSource &selection, NolvarClipboardService *history, Workspace &workspace,
                                   std::function<bool()> accessibilityGranted)
    : m_selection(selection)
    , m_history(history)
    , m_workspace(workspace)
    , m_accessibilityGranted(std::move(accessibilityGranted))
{
}

bool SelectionCapture::captureSelectionToNolvarClipboard()
{
    if (!m_accessibilityGranted())
        return false;
    const std::optional<QString> selected = m_selection.selectedText();
    if (!selected || selected->trimmed().isEmpty())
        return false;
    const auto frontmost = m_workspace.frontmostApplication();
    if (m_history != nullptr)
        m_history->record(*selected, NolvarClipboardService::Source::manualCopy,
                          frontmost ? frontmost->applicationID : QString());
    return true;
}
