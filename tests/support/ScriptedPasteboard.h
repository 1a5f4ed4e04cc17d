// A clipboard double: items of typed bytes and a change count, with no display behind it.
#pragma once

#include "Platform/Pasteboard/Pasteboard.h"

class ScriptedPasteboard final : public Pasteboard
{
public:
    // As if another application had copied: one item, new change count.
    void userCopies(const PasteboardSnapshot &contents);
    void userCopiesText(const QString &text);
    [[nodiscard]] const PasteboardSnapshot &contents() const { return m_contents; }

    [[nodiscard]] qint64 changeCount() override { return m_changeCount; }
    [[nodiscard]] PasteboardSnapshot capture() override { return m_contents; }
    void restore(const PasteboardSnapshot &snapshot) override;
    void writeText(const QString &text, const QString &markerType, const std::optional<QString> &marker,
                   PasteboardPrivacy privacy) override;
    [[nodiscard]] std::optional<QString> marker(const QString &markerType) override;
    [[nodiscard]] std::optional<QString> text() override;

private:
    PasteboardSnapshot m_contents;
    qint64 m_changeCount = 0;
};
