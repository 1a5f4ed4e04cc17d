// The X11 PRIMARY selection through QClipboard: whatever the user has selected in any window.
#pragma once

#include "Platform/Pasteboard/SelectionSource.h"

class QtSelectionSource final : public SelectionSource
{
public:
    [[nodiscard]] std::optional<QString> selectedText() override;
};
