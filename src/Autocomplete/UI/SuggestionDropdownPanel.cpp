#include "Autocomplete/UI/SuggestionDropdownPanel.h"

#include "Autocomplete/UI/DropdownPlacement.h"
#include "Autocomplete/UI/AutocompleteUiLogging.h"
#include "Localization/LanguageChangeRetranslator.h"

#include <QCursor>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

using namespace Qt::StringLiterals;

namespace
{
// Positioners and layouts arrange their items before the next frame; the fitting height is wanted
// now, right after the list changed. Innermost items first, so each sees its children's sizes.
void layOutNow(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems())
        layOutNow(child);
    item->ensurePolished();
}
}

SuggestionDropdownPanel::SuggestionDropdownPanel(QObject *parent)
    : QObject(parent)
{
}

SuggestionDropdownPanel::~SuggestionDropdownPanel() = default;

void SuggestionDropdownPanel::ensureWindowExists()
{
    if (m_window)
        return;
    auto window = std::make_unique<QQuickView>();
    // A tool window above the others that never takes the keyboard from the application typed in.
    window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    window->setColor(Qt::transparent);
    window->setTitle(u"Nolvar suggestions"_s);
    window->setResizeMode(QQuickView::SizeRootObjectToView);
    window->engine()->addImportPath(u"qrc:/"_s);
    LanguageChangeRetranslator::attach(*window->engine());
    window->setInitialProperties({{u"viewModel"_s, QVariant::fromValue(&m_viewModel)}});
    window->setSource(QUrl(u"qrc:/Nolvar/Autocomplete/SuggestionDropdownView.qml"_s));
    if (window->status() != QQuickView::Ready) {
        for (const QQmlError &error : window->errors())
            qCCritical(lcAutocompleteUi) << "dropdown view:" << error.toString();
        return;
    }
    window->resize(kWidth, kFallbackHeight);
    m_window = std::move(window);
}

void SuggestionDropdownPanel::show(const AnchorMode &anchor)
{
    ensureWindowExists();
    if (!m_window || !m_window->rootObject())
        return;
    m_lastAnchor = anchor;

    layOutNow(m_window->rootObject());
    qreal height = m_window->rootObject()->implicitHeight();
    if (height <= 0)
        height = kFallbackHeight;
    const QPointF origin = computeOrigin(anchor, QSizeF(kWidth, height));
    const QRect frame(origin.toPoint(), QSize(kWidth, qRound(height)));
    if (m_window->geometry() != frame)
        m_window->setGeometry(frame);
    if (!m_isVisible) {
        m_window->show();
        m_isVisible = true;
    }
}

void SuggestionDropdownPanel::hide()
{
    if (m_isVisible) {
        if (m_window)
            m_window->hide();
        m_isVisible = false;
    }
    m_viewModel.clear();
}

void SuggestionDropdownPanel::refreshPlacement()
{
    if (m_isVisible && m_lastAnchor)
        show(*m_lastAnchor);
}

QPointF SuggestionDropdownPanel::computeOrigin(const AnchorMode &anchor, const QSizeF &dropdownSize)
{
    return DropdownPlacement::origin(PlacementScreens::current(), QCursor::pos(), anchor, dropdownSize);
}
