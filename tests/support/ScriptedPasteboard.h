// A clipboard double: items of typed bytes and a change count, with no display behind it.
#pragma once

#include "Platform/Pasteboard/Pasteboard.h"

#include <QHash>

#include <functional>

class ScriptedPasteboard final : public Pasteboard
{
public:
    // As if another application had copied: one item, new change count.
    void userCopies(const PasteboardSnapshot &contents);
    void userCopiesText(const QString &text);
    [[nodiscard]] const PasteboardSnapshot &contents() const { return m_contents; }
    // As if the program that made `window` had asked for the clipboard's text, as a paste key
    // that reached it makes it do.
    void programAsksForContents(quint64 window) { ++m_requests[window]; }
    // Runs when the delivery waits for the display to catch up, as a display that was stalled
    // does what it held back.
    void setOnCatchUp(std::function<void()> onCatchUp) { m_onCatchUp = std::move(onCatchUp); }

    [[nodiscard]] qint64 changeCount() override { return m_changeCount; }
    [[nodiscard]] PasteboardSnapshot capture() override { return m_contents; }
    void restore(const PasteboardSnapshot &snapshot) override;
    void writeText(const QString &text, const QString &markerType, const std::optional<QString> &marker,
                   PasteboardPrivacy privacy) override;
    [[nodiscard]] std::optional<QString> marker(const QString &markerType) override;
    [[nodiscard]] std::optional<QString> text() override;
    [[nodiscard]] qint64 contentRequestsBy(quint64 window) override { return m_requests.value(window); }
    void catchUp() override
    {
        if (m_onCatchUp)
            std::exchange(m_onCatchUp, {})();
    }

private:
    QHash<quint64, qint64> m_requests;
    std::function<void()> m_onCatchUp;
    PasteboardSnapshot m_contents;
    qint64 m_changeCount = 0;
};
