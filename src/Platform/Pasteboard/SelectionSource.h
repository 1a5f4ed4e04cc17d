// The text currently selected on the desktop, read without asking the application to copy it.
#pragma once

#include <QString>

#include <optional>

class SelectionSource
{
public:
    virtual ~SelectionSource() = default;

    // None when nothing is selected or the owner does not answer.
    [[nodiscard]] virtual std::optional<QString> selectedText() = 0;

protected:
    SelectionSource() = default;
    SelectionSource(const SelectionSource &) = default;
    SelectionSource &operator=(const SelectionSource &) = default;
};
