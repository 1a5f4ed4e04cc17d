// The review deck's state: the pending suggestions as they stood when the deck opened, the card
// in front, and the short exit of each card once it is taught or skipped. While a card leaves,
// further answers are ignored; the next card comes when the exit is over.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Clock;
class DictionarySuggestion;
class DictionarySuggestionService;
class ModelContainer;

class SuggestionDeckModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasCard READ hasCard NOTIFY cardChanged)
    Q_PROPERTY(QString cardId READ cardId NOTIFY cardChanged)
    Q_PROPERTY(QString candidate READ candidate NOTIFY cardChanged)
    // The replacement, or the candidate when the suggestion has none.
    Q_PROPERTY(QString displayReplacement READ displayReplacement NOTIFY cardChanged)
    Q_PROPERTY(QString humanFrequency READ humanFrequency NOTIFY cardChanged)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY cardChanged)
    Q_PROPERTY(int position READ position NOTIFY cardChanged)
    Q_PROPERTY(int deckSize READ deckSize NOTIFY cardChanged)
    // "idle", "accepting" or "skipping".
    Q_PROPERTY(QString cardState READ cardState NOTIFY cardStateChanged)
    // Grows with every teach: each value is a new burst; 0 before the first.
    Q_PROPERTY(int burstId READ burstId NOTIFY burstIdChanged)

public:
    static constexpr qint64 acceptExitMs = 360;
    static constexpr qint64 skipExitMs = 280;

    explicit SuggestionDeckModel(QObject *parent = nullptr);
    SuggestionDeckModel(ModelContainer *store, DictionarySuggestionService *service, Clock &clock,
                        QObject *parent = nullptr);
    ~SuggestionDeckModel() override;

    [[nodiscard]] bool hasCard() const { return m_current != nullptr; }
    [[nodiscard]] QString cardId() const;
    [[nodiscard]] QString candidate() const;
    [[nodiscard]] QString displayReplacement() const;
    [[nodiscard]] QString humanFrequency() const;
    [[nodiscard]] QString accessibleLabel() const;
    // 1-based, never past the deck's size.
    [[nodiscard]] int position() const { return int(qMin<qsizetype>(m_index + 1, m_deck.size())); }
    [[nodiscard]] int deckSize() const { return int(m_deck.size()); }
    [[nodiscard]] QString cardState() const;
    [[nodiscard]] int burstId() const { return m_burstId; }

    // The deck came on screen: takes the snapshot unless it holds one already.
    Q_INVOKABLE void appeared();
    // Teach (Return, "y") and skip (Escape, "n") the card in front.
    Q_INVOKABLE void accept();
    Q_INVOKABLE void skip();

Q_SIGNALS:
    void cardChanged();
    void cardStateChanged();
    void burstIdChanged();

private:
    enum class CardState { idle, accepting, skipping };
    void resolveCurrent();
    void leave(CardState state, qint64 exitMs);

    QPointer<ModelContainer> m_store;
    DictionarySuggestionService *m_service = nullptr;
    Clock &m_clock;
    QList<QUuid> m_deck;
    qsizetype m_index = 0;
    CardState m_state = CardState::idle;
    int m_burstId = 0;
    std::shared_ptr<DictionarySuggestion> m_current;
    quint64 m_exitTimer = 0;
};
