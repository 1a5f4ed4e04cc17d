/*
 * Translates the store's state into plain values and property signals for the island's views, and
 * the views' taps back into store calls. Most getters read the store afresh; only the pill size
 * and the rectangle of what stands above the row are kept here. Store signals recompute the pill
 * before they are passed on, so views that react to them already find the new size. Lists go out
 * as maps of names and keys, and taps return the same strings, so both directions have to agree on
 * them.
 */
#include "DynamicIsland/Panel/IslandViewModel.h"

#include "DesignSystem/Theme.h"
#include "DynamicIsland/IslandStore.h"
#include "DynamicIsland/IslandText.h"
#include "DynamicIsland/Panel/IslandChipRows.h"
#include "DynamicIsland/Panel/IslandPanelGeometry.h"
#include "DynamicIsland/Panel/IslandPillMetrics.h"
#include "Localization/ApplicationLanguageChanges.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
QString typeName(Satellite::Kind::Type type)
{
    switch (type) {
    case Satellite::Kind::Type::app:
        return u"app"_s;
    case Satellite::Kind::Type::icon:
        return u"icon"_s;
    case Satellite::Kind::Type::symbol:
        return u"symbol"_s;
    }
    // Reached only by a value outside the enumerators; the view then still gets a type it knows.
    return u"icon"_s;
}

QVariantList describe(const QList<Satellite> &satellites)
{
    QVariantList list;
    for (const Satellite &satellite : satellites) {
        // The callback itself stays behind: the view learns only whether there is one and hands
        // the id to tapSatellite. A missing caption or tooltip becomes an empty string.
        list.append(QVariantMap{
            {u"id"_s, satellite.id},
            {u"type"_s, typeName(satellite.kind.type)},
            {u"text"_s, satellite.kind.text},
            {u"tint"_s, satellite.kind.tint},
            {u"active"_s, satellite.kind.active},
            {u"glow"_s, satellite.kind.glow},
            {u"caption"_s, satellite.caption.value_or(QString())},
            {u"tooltip"_s, satellite.tooltip.value_or(QString())},
            {u"tappable"_s, bool(satellite.onTap)},
        });
    }
    return list;
}

// These words are the protocol with the views: tapAnswerChip and tapEditorChip compare against the
// same literals, so renaming one here alone makes its chip do nothing.
QString actionName(IslandChip::Action action)
{
    switch (action) {
    case IslandChip::Action::revertToRaw:
        return u"raw"_s;
    case IslandChip::Action::tone:
        return u"tone"_s;
    case IslandChip::Action::styleSource:
        return u"style"_s;
    case IslandChip::Action::intensity:
        return u"intensity"_s;
    }
    return u"tone"_s;
}

QVariantList describe(const QList<IslandChip> &chips)
{
    QVariantList list;
    for (const IslandChip &chip : chips) {
        // The key travels with the action because several chips can share one action. A chip
        // without an accessible name is announced by its label.
        list.append(QVariantMap{
            {u"action"_s, actionName(chip.action)},
            {u"key"_s, chip.key},
            {u"label"_s, chip.label},
            {u"tooltip"_s, chip.tooltip},
            {u"accessibleName"_s, chip.accessibleName.isEmpty() ? chip.label : chip.accessibleName},
            {u"selected"_s, chip.selected},
        });
    }
    return list;
}

// The hover help of a listening-mode pill; a pill of a mode this list does not know says its label.
QString modeTooltip(const IslandModeOption &option)
{
    // The ids are compared literally. The texts stay inside the macro so that Qt's translation
    // tools collect them under the IslandStore context.
    if (option.id == u"global"_s)
        return islandText(QT_TRANSLATE_NOOP("IslandStore", "Use the global dictation mode"));
    if (option.id == u"always_on"_s)
        return islandText(QT_TRANSLATE_NOOP("IslandStore", "Always listening in this app"));
    if (option.id == u"wake_word"_s)
        return islandText(QT_TRANSLATE_NOOP("IslandStore", "Wait for the wake word in this app"));
    if (option.id == u"keyboard"_s)
        return islandText(QT_TRANSLATE_NOOP("IslandStore", "Mic off in this app — hotkey only"));
    return option.label;
}

// Both the pill's width and the chips shown are built from this row, so the measured labels are
// the displayed ones.
QList<IslandChip> answerRow(const IslandStore &store)
{
    return IslandAnswerChips::row(store.editingPolishTones(), store.lastAppliedChipToneKey(),
                                  store.lastAppliedChipStyleSource(), store.editingPolishHasSamples(),
                                  store.editingPolishHasCustomPrompt());
}

// The store's chip labels as the answer row and the polish editor show them.
IslandPillMetrics::ChipLabels chipLabels(const IslandStore &store)
{
    IslandPillMetrics::ChipLabels labels;
    labels.answer = IslandChips::labels(answerRow(store));
    // The draft is read only in the state that carries it, here and in the editor getters below.
    // The answer labels are built in every state, though pillSize uses them for the answer alone.
    if (store.state().is(IslandState::Kind::editingPolish))
        labels.editingPolish = IslandEditPolishChips::measuredLabels(store.state().draft(), store.editingPolishTones());
    return labels;
}
}

IslandViewModel::IslandViewModel(IslandStore &store, std::function<QString()> hotkeyName, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_hotkeyName(std::move(hotkeyName))
{
    // Gives the pill its size before anyone can read it; nobody is connected yet to hear the
    // signals this emits.
    refreshPill();
    // The pill is refreshed first, so a view that handles stateChanged by starting a morph reads
    // the target size and not the previous state's.
    connect(&store, &IslandStore::stateChanged, this, [this] {
        refreshPill();
        Q_EMIT stateChanged();
    });
    // Other tones can change the labels and with them the widths of both chip rows, so the pill is
    // measured again before the views rebuild their chips.
    connect(&store, &IslandStore::editingPolishTonesChanged, this, [this] {
        refreshPill();
        Q_EMIT stateChanged();
        Q_EMIT chipsChanged();
    });
    // The highlight, and whether the samples and custom-prompt chips show, follow the session.
    connect(&store, &IslandStore::answerSessionChanged, this, [this] {
        refreshPill();
        Q_EMIT chipsChanged();
    });
    // Connected after the handler that refreshes the pill; Qt calls slots in the order of
    // connection, so the chips are announced once the new size is in place.
    connect(&store, &IslandStore::stateChanged, this, &IslandViewModel::chipsChanged);
    connect(&store, &IslandStore::isAppActiveChanged, this, &IslandViewModel::appActiveChanged);
    // The card's content, visibility and actions come from separate store signals, and the views
    // get one signal for all of them.
    for (auto signal : {&IslandStore::stateChanged, &IslandStore::answerCardVisibleChanged,
                        &IslandStore::answerActionsChanged})
        connect(&store, signal, this, &IslandViewModel::answerCardChanged);
    connect(&store, &IslandStore::modeOptionsChanged, this, &IslandViewModel::modeOptionsChanged);
    // The chips' labels are worked out here, out of the views' reach: a new language relabels
    // them, and the pill takes the width their new words need.
    ApplicationLanguageChanges::follow(*this, [this] {
        refreshPill();
        Q_EMIT chipsChanged();
    });
    for (auto signal : {&IslandStore::leftSatellitesChanged, &IslandStore::rightSatellitesChanged}) {
        connect(&store, signal, this, [this] {
            // Satellites change the room left for the pill and the width of the row. The rectangle
            // is announced even if the pill keeps its size, since refreshPill is silent then: one
            // more satellite widens the row by 38 all the same.
            refreshPill();
            Q_EMIT satellitesChanged();
            Q_EMIT interactiveRectChanged();
        });
    }
}

void IslandViewModel::refreshPill()
{
    QSizeF pill = IslandPillMetrics::pillSize(m_store.state(), chipLabels(m_store));
    // The pill gives way to its satellites rather than push them off the panel; a chip row wider
    // than what is left scrolls inside it.
    const qsizetype satellites = m_store.leftSatellites().size() + m_store.rightSatellites().size();
    // An answer pill of 640 beside three satellites shrinks to 590; with none the limit is 704,
    // above the widest pill of 680.
    pill.setWidth(std::min(pill.width(), IslandPillMetrics::roomBesideSatellites(satellites)));
    // Stops here when nothing changed, so a store signal that leaves the size alone starts no
    // morph.
    if (pill == m_pill)
        return;
    m_pill = pill;
    Q_EMIT pillChanged();
    Q_EMIT interactiveRectChanged();
}

QString IslandViewModel::kind() const
{
    // Keeps what stands before the first dot of the transition key, or the whole key if it has
    // none. The views' kind names therefore depend on how the state spells its keys.
    return transitionKey().section(u'.', 0, 0);
}

QString IslandViewModel::transitionKey() const
{
    return m_store.state().transitionKey();
}

QString IslandViewModel::text() const
{
    return m_store.state().text();
}

QString IslandViewModel::streamingText() const
{
    const IslandState &state = m_store.state();
    // Empty outside thinking and while nothing has been streamed, so a view cannot tell these two
    // apart here.
    return state.is(IslandState::Kind::thinking) ? state.streamingText().value_or(QString()) : QString();
}

QString IslandViewModel::elapsedText(double seconds)
{
    // Fractions are cut off, not rounded: 75.9 gives 1:15. Negative, infinite and NaN values give
    // 0:00, since converting the last two to an integer would be undefined.
    const qint64 whole = std::isfinite(seconds) && seconds > 0 ? qint64(seconds) : 0;
    // Minutes are not carried into hours, so 3605 seconds read 60:05.
    return u"%1:%2"_s.arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

bool IslandViewModel::textScrolls() const
{
    const IslandState &state = m_store.state();
    return state.is(IslandState::Kind::pasteFailed) && IslandPillMetrics::pasteFailedTextScrolls(state.text());
}

bool IslandViewModel::hasPartial() const
{
    const IslandState &state = m_store.state();
    // A partial that is present but empty still counts, which lets a view tell it from none at
    // all.
    return state.is(IslandState::Kind::listening) && state.partial().has_value();
}

QString IslandViewModel::partial() const
{
    // The optional is dereferenced only after hasPartial has confirmed it, as actionLabel does
    // with hasActionLabel.
    return hasPartial() ? *m_store.state().partial() : QString();
}

bool IslandViewModel::answerCardVisible() const
{
    // The store's flag alone is not enough: in any state but answer the card counts as hidden
    // whatever the flag says.
    return m_store.state().is(IslandState::Kind::answer) && m_store.answerCardVisible();
}

QString IslandViewModel::answerMeta() const
{
    return m_store.state().is(IslandState::Kind::answer) ? m_store.state().meta() : QString();
}

QVariantList IslandViewModel::answerActions() const
{
    QVariantList list;
    for (const AnswerAction &action : m_store.answerActions())
        list.append(QVariantMap{{u"id"_s, action.id}, {u"label"_s, action.label}, {u"primary"_s, action.primary}});
    return list;
}

void IslandViewModel::tapAnswerAction(const QString &id)
{
    // Looks the id up in the current list, so a tap on an action that has since gone does nothing.
    for (const AnswerAction &action : m_store.answerActions()) {
        if (action.id == id) {
            m_store.onAnswerActionRequested(action);
            // Leaves at once, so the loop does not go on over a list that the request may have
            // replaced.
            return;
        }
    }
}

bool IslandViewModel::hasActionLabel() const
{
    const IslandState &state = m_store.state();
    return state.is(IslandState::Kind::micAdvisory) && state.actionLabel().has_value();
}

QString IslandViewModel::actionLabel() const
{
    return hasActionLabel() ? *m_store.state().actionLabel() : QString();
}

QColor IslandViewModel::glow() const
{
    // A state without a glow yields full transparency, so the view always has a valid colour to
    // animate to or from.
    return m_store.state().glow().value_or(QColor(Qt::transparent));
}

QColor IslandViewModel::outerGlow() const
{
    // Tied to warming just as outerGlowRadius is; the two have to change together, or a halo would
    // get a colour without a radius or the reverse.
    if (!m_store.state().is(IslandState::Kind::warming))
        return Qt::transparent;
    QColor halo = Theme::pink();
    halo.setAlphaF(0.18f);
    return halo;
}

double IslandViewModel::outerGlowRadius() const
{
    return m_store.state().is(IslandState::Kind::warming) ? 18 : 0;
}

bool IslandViewModel::appActive() const
{
    return m_store.isAppActive();
}

QVariantList IslandViewModel::modeOptions() const
{
    QVariantList list;
    // The id goes out twice, as the option's id and as the chip's key. The action "mode" is
    // unknown to both chip handlers, so these taps have to go through selectMode.
    for (const IslandModeOption &option : m_store.modeOptions()) {
        // Drawn as a chip of the pill: the chip's fields beside the option's own.
        list.append(QVariantMap{{u"id"_s, option.id},
                                {u"action"_s, u"mode"_s},
                                {u"key"_s, option.id},
                                {u"label"_s, option.label},
                                {u"tooltip"_s, modeTooltip(option)},
                                {u"accessibleName"_s, option.label},
                                {u"selected"_s, option.isSelected}});
    }
    return list;
}

QVariantList IslandViewModel::answerChips() const
{
    return describe(answerRow(m_store));
}

QVariantList IslandViewModel::editorChips() const
{
    const IslandState &state = m_store.state();
    if (!state.is(IslandState::Kind::editingPolish))
        return {};
    // Built from the draft and the tones on each call, so it shows a changed selection as soon as
    // the views ask again after chipsChanged.
    return describe(IslandEditPolishChips::row(state.draft(), m_store.editingPolishTones()));
}

QString IslandViewModel::editorStep() const
{
    const IslandState &state = m_store.state();
    // An empty string means that no editing is going on.
    return state.is(IslandState::Kind::editingPolish) ? PolishEditSteps::rawValue(state.draft().step) : QString();
}

void IslandViewModel::tapAnswerChip(const QString &action, const QString &key)
{
    // The raw action ignores its key. Unknown actions, "intensity" among them, fall through
    // without effect.
    if (action == u"raw"_s) {
        m_store.onAnswerRevertToRaw();
    } else if (action == u"tone"_s) {
        m_store.onAnswerToneRetone(key);
    } else if (action == u"style"_s) {
        // The key comes back from the view as text; one that matches no style source is dropped
        // instead of being replaced by a default.
        if (const auto source = PolishStyleSources::fromRawValue(key))
            m_store.onAnswerStyleRetone(*source);
    }
}

// Takes the same tone and style keys as tapAnswerChip but sends them to the editing setters, so
// one chip view can serve both rows if it calls the handler that belongs to its row.
void IslandViewModel::tapEditorChip(const QString &action, const QString &key)
{
    if (action == u"intensity"_s) {
        if (const auto intensity = PolishIntensities::fromRawValue(key))
            m_store.setEditingPolishIntensity(*intensity);
    } else if (action == u"tone"_s) {
        m_store.setEditingPolishToneKey(key);
    } else if (action == u"style"_s) {
        if (const auto source = PolishStyleSources::fromRawValue(key))
            m_store.setEditingPolishStyleSource(*source);
    }
}

QVariantList IslandViewModel::leftSatellites() const
{
    return describe(m_store.leftSatellites());
}

QVariantList IslandViewModel::rightSatellites() const
{
    return describe(m_store.rightSatellites());
}

IslandLevelStore *IslandViewModel::levels() const
{
    return &m_store.levels();
}

QRectF IslandViewModel::interactiveRect() const
{
    // An idle pill of 40 × 9 without satellites takes (340, 211) to (380, 220) in the panel's own
    // space.
    const QRectF row = IslandPanelGeometry::arcRowRect(m_pill, int(m_store.leftSatellites().size()),
                                                       int(m_store.rightSatellites().size()));
    // The union is a bounding box, so a gap between the row and what stands above it belongs to
    // the rectangle too. A stack of 520 × 150 at (100, 20) over that idle pill gives 520 × 200.
    return m_topStack.isEmpty() ? row : row.united(m_topStack);
}

// The rectangle has to be in the panel's own space, like the row it is united with; an empty one
// removes the stack.
void IslandViewModel::setTopStackRect(const QRectF &rect)
{
    // Layout may report the same rectangle again and again; only a real change is announced.
    if (rect == m_topStack)
        return;
    m_topStack = rect;
    Q_EMIT interactiveRectChanged();
}

void IslandViewModel::speak()
{
    // Passed on without a look at the state, as in the handlers down to openAdvisorySettings: what
    // a request means at this moment is the store's decision.
    m_store.onSpeakRequested();
}

void IslandViewModel::selectMode(const QString &id)
{
    m_store.onModeRequested(id);
}

void IslandViewModel::tapPaused()
{
    m_store.requestActiveReadinessFix();
}

void IslandViewModel::tapError()
{
    m_store.requestErrorAction();
}

void IslandViewModel::tapPasteFailed()
{
    m_store.onPasteFailedCopyRequested();
}

void IslandViewModel::dismissAdvisory()
{
    m_store.userDismissMicAdvisory();
}

void IslandViewModel::openAdvisorySettings()
{
    m_store.openMicAdvisorySettings();
}

void IslandViewModel::tapSatellite(const QString &id)
{
    // The left side is searched first. A satellite without a callback is skipped even if its id
    // matches, so a tappable one with the same id further on would still be found.
    for (const QList<Satellite> *side : {&m_store.leftSatellites(), &m_store.rightSatellites()}) {
        for (const Satellite &satellite : *side) {
            if (satellite.id == id && satellite.onTap) {
                // The tap may replace the list it came from.
                const auto tap = satellite.onTap;
                // Runs the copy, because the callback stored in the list could be destroyed while
                // it is still executing.
                tap();
                // Also ends both loops, whose references may no longer be valid after the tap.
                return;
            }
        }
    }
}
