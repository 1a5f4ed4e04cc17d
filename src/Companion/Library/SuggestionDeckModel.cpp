/*
 * Walks through a fixed list of suggestion ids, one card at a time. appeared() fills the list,
 * resolveCurrent() loads the suggestion at the current index, and accept() or skip() passes it to
 * the service and starts its exit through leave(), whose timer moves the index on and loads the
 * next. The card's texts are all read from that one loaded object. Changes to DictionarySuggestion
 * objects in the main context reload it without moving the index.
 */
#include "Companion/Library/SuggestionDeckModel.h"

#include "Companion/Shared/CompanionServices.h"
#include "Companion/Library/LibraryServices.h"
#include "DesignSystem/DesignSystemServices.h"
#include "Models/DictionarySuggestion.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Suggestions/DictionarySuggestionService.h"

using namespace Qt::StringLiterals;

SuggestionDeckModel::SuggestionDeckModel(QObject *parent)
    : SuggestionDeckModel(CompanionServices::store(), LibraryServices::suggestions(), DesignSystemServices::clock(),
                          parent)
{
}

SuggestionDeckModel::SuggestionDeckModel(ModelContainer *store, DictionarySuggestionService *service, Clock &clock,
                                         QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_service(service)
    , m_clock(clock)
{
    if (m_store) {
        connect(&m_store->mainContext(), &ModelContext::objectsChanged, this, [this](const QStringList &types) {
            if (types.contains(u"DictionarySuggestion"_s))
                resolveCurrent();
        });
    }
}

SuggestionDeckModel::~SuggestionDeckModel()
{
    m_clock.cancel(m_exitTimer);
}

QString SuggestionDeckModel::cardId() const
{
    return m_current ? m_current->id().toString(QUuid::WithoutBraces) : QString();
}

QString SuggestionDeckModel::candidate() const
{
    return m_current ? m_current->candidate() : QString();
}

QString SuggestionDeckModel::displayReplacement() const
{
    if (!m_current)
        return {};
    return m_current->replacement().isEmpty() ? m_current->candidate() : m_current->replacement();
}

QString SuggestionDeckModel::humanFrequency() const
{
    // The clock's present time is passed in on each read, so the text is not fixed when the card
    // is loaded.
    return m_current ? m_current->humanFrequency(m_clock.now()) : QString();
}

QString SuggestionDeckModel::accessibleLabel() const
{
    if (!m_current)
        return {};
    QString label = tr("I heard you say %1, but I wrote %2.").arg(candidate(), displayReplacement());
    const QString frequency = humanFrequency();
    if (!frequency.isEmpty())
        label += u" "_s + frequency + u"."_s;
    return label;
}

QString SuggestionDeckModel::cardState() const
{
    switch (m_state) {
    case CardState::accepting:
        return u"accepting"_s;
    case CardState::skipping:
        return u"skipping"_s;
    case CardState::idle:
        break;
    }
    return u"idle"_s;
}

void SuggestionDeckModel::appeared()
{
    // A deck already walked to its end still holds its ids and is not refilled, whereas an empty
    // one is queried again at the next appearance.
    if (!m_deck.isEmpty() || !m_store)
        return;
    FetchDescriptor pending;
    pending.predicate = Predicate::equal(DictionarySuggestion::StatusRaw,
                                         DictionarySuggestion::rawValue(DictionarySuggestion::Status::pending));
    pending.sortBy = {{DictionarySuggestion::CreatedAt, false}};
    // Only ids are kept; resolveCurrent() fetches the object anew, so a card shows the stored
    // values of that moment.
    for (const auto &suggestion : m_store->mainContext().fetch<DictionarySuggestion>(pending))
        m_deck.append(suggestion->id());
    m_index = 0;
    m_state = CardState::idle;
    resolveCurrent();
}

// By id whatever its status, so a card that was just answered still shows while it leaves; a
// suggestion gone from the store ends the review.
void SuggestionDeckModel::resolveCurrent()
{
    std::shared_ptr<DictionarySuggestion> next;
    // An index past the last id leaves next null, which makes hasCard() false.
    if (m_store && m_index < m_deck.size()) {
        FetchDescriptor byId;
        byId.predicate = Predicate::equal(DictionarySuggestion::Id, QVariant::fromValue(m_deck.at(m_index)));
        const auto found = m_store->mainContext().fetch<DictionarySuggestion>(byId);
        if (!found.isEmpty())
            next = found.constFirst();
    }
    m_current = next;
    Q_EMIT cardChanged();
}

void SuggestionDeckModel::accept()
{
    // Blocks a second answer during the exit, which would otherwise reach the service twice for
    // one suggestion and start a second timer.
    if (m_state != CardState::idle || !m_current)
        return;
    ++m_burstId;
    Q_EMIT burstIdChanged();
    if (m_service)
        m_service->accept(m_current);
    // Runs even without a service, so the card still leaves.
    leave(CardState::accepting, acceptExitMs);
}

void SuggestionDeckModel::skip()
{
    if (m_state != CardState::idle || !m_current)
        return;
    if (m_service)
        m_service->dismiss(m_current);
    leave(CardState::skipping, skipExitMs);
}

void SuggestionDeckModel::leave(CardState state, qint64 exitMs)
{
    m_state = state;
    Q_EMIT cardStateChanged();
    m_exitTimer = m_clock.schedule(exitMs, this, [this] {
        m_exitTimer = 0;
        m_state = CardState::idle;
        // The index moves only now, which keeps the answered card in front during its exit. In a
        // deck of three, the last step takes it from 2 to 3: no card is loaded and position()
        // stays at 3.
        ++m_index;
        Q_EMIT cardStateChanged();
        resolveCurrent();
    });
}
