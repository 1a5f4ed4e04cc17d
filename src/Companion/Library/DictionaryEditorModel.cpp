/*
 * Holds the fields of one dictionary entry while they are edited, and writes them through a store
 * context that belongs to this object alone. Giving it an id loads the matching record and fills
 * the fields; without one, saving inserts a new record. Setters change only the members here, so
 * the record stays as it was until save copies them over. Save and delete both end in the same
 * commit step, which sets the error text and announces success.
 */
#include "Companion/Library/DictionaryEditorModel.h"

#include "Companion/Shared/CompanionServices.h"
#include "Companion/Library/LibraryPresentation.h"
#include "Companion/Library/LibraryServices.h"
#include "Companion/Library/LibraryStoreWrite.h"
#include "Core/EventLog.h"
#include "DesignSystem/DesignSystemServices.h"
#include "Models/DictionaryEntry.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"

#include <QUuid>

using namespace Qt::StringLiterals;

DictionaryEditorModel::DictionaryEditorModel(QObject *parent)
    : DictionaryEditorModel(CompanionServices::store(), LibraryServices::eventLog(), DesignSystemServices::clock(), parent)
{
}

DictionaryEditorModel::DictionaryEditorModel(ModelContainer *store, EventLog *log, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_log(log)
    , m_clock(clock)
{
}

// Defined here, where ModelContext is a complete type: the header only declares it, and the
// unique_ptr needs the full type to destroy it.
DictionaryEditorModel::~DictionaryEditorModel() = default;

QString DictionaryEditorModel::normalised(const QString &text)
{
    // Composing makes equal-looking text equal: "e" followed by U+0301 is two code units and
    // becomes the single "é".
    return text.normalized(QString::NormalizationForm_C).trimmed();
}

// Made on first use and then kept, so the record loaded by setEntryId and the later commit share
// one context. Null when there is no store to make it from.
ModelContext *DictionaryEditorModel::context()
{
    if (!m_context && m_store)
        m_context = m_store->makeContext();
    return m_context.get();
}

void DictionaryEditorModel::setEntryId(const QString &id)
{
    // The first id that finds a record wins. An unknown id leaves m_entryId empty, so the object
    // stays in create mode and another id may still be tried.
    if (id == m_entryId || !m_entryId.isEmpty())
        return;
    ModelContext *own = context();
    if (!own)
        return;
    FetchDescriptor byId;
    byId.predicate = Predicate::equal(DictionaryEntry::Id, QVariant::fromValue(QUuid::fromString(id)));
    const auto found = own->fetch<DictionaryEntry>(byId);
    if (found.isEmpty())
        return;
    m_entry = found.constFirst();
    m_entryId = id;
    // The stored values as they are; the save normalises.
    m_term = m_entry->term();
    m_replacement = m_entry->replacement();
    const auto category = m_entry->category();
    // An entry without a category shows as the empty string, which save turns back into no
    // category.
    m_category = category ? DictionaryEntry::rawValue(*category) : QString();
    m_aliases = m_entry->aliases();
    m_soundsLike = m_entry->soundsLike();
    m_advancedExpanded = !m_aliases.isEmpty() || !m_soundsLike.isEmpty();
    // Signals go out only after every field is loaded, so a handler never reads a half-filled
    // entry.
    Q_EMIT modeChanged();
    Q_EMIT fieldsChanged();
    Q_EMIT advancedExpandedChanged();
}

void DictionaryEditorModel::assign(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT fieldsChanged();
}

void DictionaryEditorModel::setCategory(const QString &value)
{
    // Empty is let through because it clears the category; any other value outside the known list
    // is ignored.
    if (!value.isEmpty() && !LibraryPresentation::categoryList().contains(value))
        return;
    assign(m_category, value);
}

void DictionaryEditorModel::setAdvancedExpanded(bool expanded)
{
    if (expanded == m_advancedExpanded)
        return;
    m_advancedExpanded = expanded;
    Q_EMIT advancedExpandedChanged();
}

bool DictionaryEditorModel::canSave() const
{
    // The same trimming the save applies: a field of line breaks alone would be stored empty.
    return !normalised(m_term).isEmpty() && !normalised(m_replacement).isEmpty();
}

void DictionaryEditorModel::setErrorMessage(const QString &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    Q_EMIT errorMessageChanged();
}

bool DictionaryEditorModel::save()
{
    ModelContext *own = context();
    if (!own || !canSave())
        return false;
    std::optional<DictionaryEntry::Category> category;
    // Finds the category by its raw text; with no match, as for the empty string, it stays unset.
    for (const auto candidate : {DictionaryEntry::Category::person, DictionaryEntry::Category::brand,
                                 DictionaryEntry::Category::place, DictionaryEntry::Category::word}) {
        if (DictionaryEntry::rawValue(candidate) == m_category)
            category = candidate;
    }
    if (m_entry) {
        m_entry->setTerm(normalised(m_term));
        m_entry->setReplacement(normalised(m_replacement));
        m_entry->setCategory(category);
        m_entry->setAliases(normalised(m_aliases));
        m_entry->setSoundsLike(normalised(m_soundsLike));
    } else {
        own->insert(std::make_shared<DictionaryEntry>(QUuid::createUuid(), normalised(m_term), normalised(m_replacement),
                                                      m_clock.now(), DictionaryEntry::Source::taught,
                                                      category, normalised(m_aliases), normalised(m_soundsLike)));
    }
    return commit("dictionary_editor_save_failed");
}

bool DictionaryEditorModel::remove()
{
    ModelContext *own = context();
    if (!own || !m_entry)
        return false;
    own->deleteRecord(m_entry);
    return commit("dictionary_editor_delete_failed");
}

// Needs m_context to exist already, which both callers ensure by calling context() first. An empty
// message means success, and it also clears the reason left by an earlier failed try.
bool DictionaryEditorModel::commit(const char *step)
{
    setErrorMessage(LibraryStoreWrite::commit(*m_context, m_log, u"Dictionary editor"_s, step));
    if (!m_errorMessage.isEmpty())
        return false;
    Q_EMIT done();
    return true;
}
