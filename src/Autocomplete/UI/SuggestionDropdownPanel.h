// The floating window that shows the suggestion dropdown over another application without taking
// the keyboard focus from it: built on first show, sized to the list, placed next to its anchor
// on the right screen, shown and hidden. It owns the dropdown's model.
#pragma once

#include "Autocomplete/UI/DropdownAnchor.h"
#include "Autocomplete/UI/SuggestionDropdownViewModel.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <memory>
#include <optional>

class QQuickView;

class SuggestionDropdownPanel : public QObject
{
    Q_OBJECT

public:
    using AnchorMode = DropdownAnchor;

    static constexpr int kWidth = 360;
    // The height of a list that reports none.
    static constexpr int kFallbackHeight = 80;

    explicit SuggestionDropdownPanel(QObject *parent = nullptr);
    ~SuggestionDropdownPanel() override;

    [[nodiscard]] SuggestionDropdownViewModel &viewModel() { return m_viewModel; }
    [[nodiscard]] bool isVisible() const { return m_isVisible; }
    // None before the first show.
    [[nodiscard]] QQuickView *window() const { return m_window.get(); }

    // Sizes and places the window for `anchor` and shows it without activating it; a window
    // already shown is only moved or resized.
    void show(const AnchorMode &anchor);
    // Hides the window and empties the model; the last anchor is kept.
    void hide();
    // While shown: places the window again for the last anchor, following the list's height.
    void refreshPlacement();

    // Placement over this desktop's screens and pointer.
    [[nodiscard]] static QPointF computeOrigin(const AnchorMode &anchor, const QSizeF &dropdownSize);

private:
    void ensureWindowExists();

    SuggestionDropdownViewModel m_viewModel;
    std::unique_ptr<QQuickView> m_window;
    bool m_isVisible = false;
    std::optional<AnchorMode> m_lastAnchor;
};
