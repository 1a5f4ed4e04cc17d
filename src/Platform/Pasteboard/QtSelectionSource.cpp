/*
 * Reads the selection afresh at each call; no clipboard, no selection support and empty text all
 * give the same nullopt.
 */
#include "Platform/Pasteboard/QtSelectionSource.h"

#include <QClipboard>
#include <QGuiApplication>

std::optional<QString> QtSelectionSource::selectedText()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr || !clipboard->supportsSelection())
        return std::nullopt;
    const QString text = clipboard->text(QClipboard::Selection);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}
