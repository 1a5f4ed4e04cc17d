// The home page's try-dictation card: starts a session of its own from the companion window,
// stops any listening session (whoever started it) and cancels its own one when the card leaves
// the screen while it still listens. Everything it shows follows the app-wide dictation phase.
#pragma once

#include "AppState/DictationPhase.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AppState;
class VoicePipeline;

class TryDictationModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stateLabel READ stateLabel NOTIFY phaseChanged)
    Q_PROPERTY(QColor stateTint READ stateTint NOTIFY phaseChanged)
    Q_PROPERTY(QString headlineCopy READ headlineCopy NOTIFY phaseChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY phaseChanged)
    Q_PROPERTY(QString glyphName READ glyphName NOTIFY phaseChanged)
    Q_PROPERTY(bool interactable READ interactable NOTIFY phaseChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY phaseChanged)
    // The input level of the listening phase, as given (not held to 1).
    Q_PROPERTY(double level READ level NOTIFY phaseChanged)
    Q_PROPERTY(bool ownsSession READ ownsSession NOTIFY ownsSessionChanged)

public:
    static constexpr char activationSource[] = "home_try_card";
    // The result headline quotes at most this many user-perceived characters.
    static constexpr int resultQuoteLength = 180;

    explicit TryDictationModel(QObject *parent = nullptr);
    TryDictationModel(AppState *appState, VoicePipeline *pipeline, QObject *parent = nullptr);

    [[nodiscard]] QString stateLabel() const;
    [[nodiscard]] QColor stateTint() const;
    [[nodiscard]] QString headlineCopy() const;
    [[nodiscard]] QString buttonLabel() const;
    [[nodiscard]] QString glyphName() const;
    [[nodiscard]] bool interactable() const { return !phase().is(DictationPhase::Kind::processing); }
    [[nodiscard]] bool listening() const { return phase().is(DictationPhase::Kind::listening); }
    [[nodiscard]] double level() const { return phase().level(); }
    [[nodiscard]] bool ownsSession() const { return m_ownsSession; }

    // The button: stops a listening session, starts one of the card's own otherwise; nothing
    // while the text is being polished.
    Q_INVOKABLE void handleTap();
    // The card left the screen.
    Q_INVOKABLE void disappeared();

    // The first `count` user-perceived characters of `text`.
    [[nodiscard]] static QString leadingCharacters(const QString &text, int count);

Q_SIGNALS:
    void phaseChanged();
    void ownsSessionChanged();

private:
    [[nodiscard]] DictationPhase phase() const;
    void phaseDidChange(const DictationPhase &phase);
    void setOwnsSession(bool owns);

    QPointer<AppState> m_appState;
    VoicePipeline *m_pipeline = nullptr;
    bool m_ownsSession = false;
};
