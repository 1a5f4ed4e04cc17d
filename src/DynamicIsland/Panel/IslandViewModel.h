// What the island's views read of the store, as properties the views bind to, and the taps they
// send back: one object per panel, given to the root view when the panel is built.
#pragma once

#include "DynamicIsland/IslandLevelStore.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QVariantList>

#include <functional>
#include <QtQml/qqmlregistration.h>

class IslandStore;

class IslandViewModel final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel controller builds it")

    // The state's case: "idle", "listening", … (the polish editor's step is not part of it).
    Q_PROPERTY(QString kind READ kind NOTIFY stateChanged)
    // Changes whenever the pill should morph.
    Q_PROPERTY(QString transitionKey READ transitionKey NOTIFY stateChanged)
    // Message, label, text or headline of the state.
    Q_PROPERTY(QString text READ text NOTIFY stateChanged)
    Q_PROPERTY(QString streamingText READ streamingText NOTIFY stateChanged)
    // The paste-failed text is too wide to stand still.
    Q_PROPERTY(bool textScrolls READ textScrolls NOTIFY stateChanged)
    // The ribbon above a listening pill shows whenever a partial exists, even an empty one.
    Q_PROPERTY(bool hasPartial READ hasPartial NOTIFY stateChanged)
    Q_PROPERTY(QString partial READ partial NOTIFY stateChanged)
    Q_PROPERTY(bool hasActionLabel READ hasActionLabel NOTIFY stateChanged)
    // The answer card above the pill: shown with an answer while the store wants it.
    Q_PROPERTY(bool answerCardVisible READ answerCardVisible NOTIFY answerCardChanged)
    Q_PROPERTY(QString answerMeta READ answerMeta NOTIFY stateChanged)
    // Each: id, label, primary.
    Q_PROPERTY(QVariantList answerActions READ answerActions NOTIFY answerCardChanged)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY stateChanged)
    // Set by the state and its chips, and narrowed by the satellites beside it.
    Q_PROPERTY(double pillWidth READ pillWidth NOTIFY pillChanged)
    Q_PROPERTY(double pillHeight READ pillHeight NOTIFY pillChanged)
    Q_PROPERTY(QColor glow READ glow NOTIFY stateChanged)
    Q_PROPERTY(QColor outerGlow READ outerGlow NOTIFY stateChanged)
    Q_PROPERTY(double outerGlowRadius READ outerGlowRadius NOTIFY stateChanged)
    Q_PROPERTY(bool appActive READ appActive NOTIFY appActiveChanged)
    // Each: id, label, tooltip, selected, and the chip's action ("mode") and key (the id).
    Q_PROPERTY(QVariantList modeOptions READ modeOptions NOTIFY modeOptionsChanged)
    // The chips in the pill of an answer and of the polish editor. Each: action ("raw", "tone",
    // "style", "intensity"), key, label, tooltip, accessibleName, selected.
    Q_PROPERTY(QVariantList answerChips READ answerChips NOTIFY chipsChanged)
    Q_PROPERTY(QVariantList editorChips READ editorChips NOTIFY chipsChanged)
    // The editor's step, "intensity" or "tone"; empty outside the editor.
    Q_PROPERTY(QString editorStep READ editorStep NOTIFY stateChanged)
    // Each: id, type ("app", "icon", "symbol"), text, tint, active, glow, caption, tooltip, tappable.
    Q_PROPERTY(QVariantList leftSatellites READ leftSatellites NOTIFY satellitesChanged)
    Q_PROPERTY(QVariantList rightSatellites READ rightSatellites NOTIFY satellitesChanged)
    Q_PROPERTY(IslandLevelStore *levels READ levels CONSTANT)
    // The dictation hotkey's short name, for the speak chip's tooltip; read when the pill morphs.
    Q_PROPERTY(QString hotkeyName READ hotkeyName NOTIFY stateChanged)
    // The part of the panel that takes the pointer, in the panel's space.
    Q_PROPERTY(QRectF interactiveRect READ interactiveRect NOTIFY interactiveRectChanged)
    // The answer card or the ribbon above the pill as the root view lays it out, in the panel's
    // space; empty while neither shows. Part of the interactive area.
    Q_PROPERTY(QRectF topStackRect READ topStackRect WRITE setTopStackRect NOTIFY interactiveRectChanged)

public:
    explicit IslandViewModel(IslandStore &store, std::function<QString()> hotkeyName = {}, QObject *parent = nullptr);

    [[nodiscard]] QString kind() const;
    [[nodiscard]] QString transitionKey() const;
    [[nodiscard]] QString text() const;
    [[nodiscard]] QString streamingText() const;
    [[nodiscard]] bool textScrolls() const;
    [[nodiscard]] bool hasPartial() const;
    [[nodiscard]] QString partial() const;
    [[nodiscard]] bool hasActionLabel() const;
    [[nodiscard]] bool answerCardVisible() const;
    [[nodiscard]] QString answerMeta() const;
    [[nodiscard]] QVariantList answerActions() const;
    [[nodiscard]] QString actionLabel() const;
    [[nodiscard]] double pillWidth() const { return m_pill.width(); }
    [[nodiscard]] double pillHeight() const { return m_pill.height(); }
    [[nodiscard]] QColor glow() const;
    [[nodiscard]] QColor outerGlow() const;
    [[nodiscard]] double outerGlowRadius() const;
    [[nodiscard]] bool appActive() const;
    [[nodiscard]] QVariantList modeOptions() const;
    [[nodiscard]] QVariantList answerChips() const;
    [[nodiscard]] QVariantList editorChips() const;
    [[nodiscard]] QString editorStep() const;
    [[nodiscard]] QVariantList leftSatellites() const;
    [[nodiscard]] QVariantList rightSatellites() const;
    [[nodiscard]] IslandLevelStore *levels() const;
    [[nodiscard]] QString hotkeyName() const { return m_hotkeyName ? m_hotkeyName() : QString(); }
    [[nodiscard]] QRectF interactiveRect() const;
    [[nodiscard]] QRectF topStackRect() const { return m_topStack; }
    void setTopStackRect(const QRectF &rect);

    // Taps of the views.
    Q_INVOKABLE void speak();
    Q_INVOKABLE void selectMode(const QString &id);
    Q_INVOKABLE void tapPaused();
    Q_INVOKABLE void tapError();
    Q_INVOKABLE void tapPasteFailed();
    Q_INVOKABLE void dismissAdvisory();
    Q_INVOKABLE void openAdvisorySettings();
    Q_INVOKABLE void tapSatellite(const QString &id);
    Q_INVOKABLE void tapAnswerAction(const QString &id);
    // A chip of the answer's row or of the editor's row, by its action and key.
    Q_INVOKABLE void tapAnswerChip(const QString &action, const QString &key);
    Q_INVOKABLE void tapEditorChip(const QString &action, const QString &key);

    // "m:ss" of whole seconds, minutes not folded into hours; anything but a positive number is 0.
    Q_INVOKABLE static QString elapsedText(double seconds);

    // The Ctrl-drag of the panel, in global pointer positions.
    Q_INVOKABLE void beginDrag(QPointF globalPointer) { Q_EMIT dragBegan(globalPointer); }
    Q_INVOKABLE void dragTo(QPointF globalPointer) { Q_EMIT dragMoved(globalPointer); }
    Q_INVOKABLE void endDrag() { Q_EMIT dragEnded(); }

Q_SIGNALS:
    void stateChanged();
    void pillChanged();
    void appActiveChanged();
    void modeOptionsChanged();
    void satellitesChanged();
    void answerCardChanged();
    void chipsChanged();
    void interactiveRectChanged();
    void dragBegan(QPointF globalPointer);
    void dragMoved(QPointF globalPointer);
    void dragEnded();

private:
    void refreshPill();

    IslandStore &m_store;
    std::function<QString()> m_hotkeyName;
    QSizeF m_pill;
    QRectF m_topStack;
};
