// Takes the text selected in the application in front into the clipboard history, reading the
// desktop's selection instead of pressing Control+C (which interrupts programs in terminals).
#pragma once

#include <functional>

class NolvarClipboardService;
class SelectionSource;
class Workspace;

class SelectionCapture
{
public:
    // `history` may be null: nothing is recorded then.
    SelectionCapture(SelectionSource &selection, NolvarClipboardService *history, Workspace &workspace,
                     std::function<bool()> accessibilityGranted);

    // True when a non-blank selection was recorded. The user's clipboard is never touched.
    bool captureSelectionToNolvarClipboard();

private:
    SelectionSource &m_selection;
    NolvarClipboardService *m_history;
    Workspace &m_workspace;
    std::function<bool()> m_accessibilityGranted;
};
