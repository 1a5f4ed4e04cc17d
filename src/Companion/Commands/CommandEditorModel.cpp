/*
 * Holds the editor's texts and parses the key sequence each time it is set. A command enters
 * through load(), from the constructor or from setEditingId(), and setFields() spreads it over the
 * fields. The parsed keys are kept beside the text because a language switch needs them to write
 * the text anew. save() passes the texts to the store and records the reason when it refuses them.
 */
#include "Companion/Commands/CommandEditorModel.h"

#include "Companion/Commands/CommandsServices.h"
#include "Localization/ApplicationLanguageChanges.h"
#include "VoiceCommands/VoiceCommandStore.h"

using namespace Qt::StringLiterals;

namespace
{
std::optional<QList<VoiceKeyStep>> keysNamed(const QString &sequence)
{
    auto parsed = VoiceKeyParser::parseSequence(sequence);
    return parsed ? std::optional(std::move(parsed).value()) : std::nullopt;
}
}

CommandEditorModel::CommandEditorModel(QObject *parent)
    : CommandEditorModel(CommandsServices::store(), std::nullopt, parent)
{
}

// m_sequence is declared before m_sequenceKeys and so already holds its default when the keys are
// parsed from it; the order of the two members matters.
CommandEditorModel::CommandEditorModel(VoiceCommandStore *store, const std::optional<UserVoiceCommand> &editing,
                                       QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_sequenceKeys(keysNamed(m_sequence))
{
    load(editing);
    // The heading and the preview are worked out here, where the view's own lookups cannot reach
    // them; the name and the phrases keep what the user typed.
    ApplicationLanguageChanges::follow(*this, [this] {
        // Renamed before the signals go out: a view that reads previewText on fieldsChanged would
        // otherwise have the old language's key names parsed in the new language.
        showKeysInTheNewLanguage();
        Q_EMIT editingChanged();
        Q_EMIT fieldsChanged();
    });
}

void CommandEditorModel::showKeysInTheNewLanguage()
{
    if (m_sequenceKeys)
        m_sequence = VoiceKeyParser::display(*m_sequenceKeys);
}

QString CommandEditorModel::shownDefaultSequence()
{
    return VoiceKeyParser::display(VoiceKeyParser::parseSequence(QString::fromLatin1(defaultSequence)).value());
}

QString CommandEditorModel::editingId() const
{
    return m_editing ? m_editing->id.toString(QUuid::WithoutBraces) : QString();
}

void CommandEditorModel::setEditingId(const QString &id)
{
    // The same id again does not reload, so text typed since stays. An id that matches no command
    // leaves the editor as it was.
    if (!m_store || id == editingId())
        return;
    const QUuid wanted(id);
    for (const UserVoiceCommand &command : m_store->customCommands()) {
        if (command.id == wanted) {
            load(command);
            return;
        }
    }
}

void CommandEditorModel::load(const std::optional<UserVoiceCommand> &editing)
{
    m_editing = editing;
    if (m_editing)
        setFields(m_editing->title, m_editing->phrases.join(u", "_s), VoiceKeyParser::display(m_editing->keySequence));
    Q_EMIT editingChanged();
}

QString CommandEditorModel::heading() const
{
    return m_editing ? tr("Edit Command") : tr("New Command");
}

void CommandEditorModel::setFields(const QString &title, const QString &phrases, const QString &sequence)
{
    m_title = title;
    m_phrases = phrases;
    m_sequence = sequence;
    m_sequenceKeys = keysNamed(sequence);
    Q_EMIT fieldsChanged();
}

void CommandEditorModel::setSequence(const QString &sequence)
{
    if (sequence == m_sequence)
        return;
    m_sequence = sequence;
    m_sequenceKeys = keysNamed(sequence);
    Q_EMIT fieldsChanged();
}

QString CommandEditorModel::previewText() const
{
    // Parsed again instead of taken from m_sequenceKeys, which does not keep the reason for a
    // failure.
    const auto steps = VoiceKeyParser::parseSequence(m_sequence);
    return steps ? VoiceKeyParser::display(steps.value()) : steps.error().errorDescription();
}

// In a new command an untouched "Ctrl+Shift+5, Return" goes to the store as "cmd+shift+5, return";
// in an edited command the same text goes as it stands. Without a store this returns false and
// sets no error.
bool CommandEditorModel::save()
{
    if (!m_store)
        return false;
    // The keys as shown read back as Ctrl: an untouched default keeps the command key it names.
    const QString sequence = !m_editing && m_sequence == shownDefaultSequence() ? QString::fromLatin1(defaultSequence)
                                                                                : m_sequence;
    const auto refused = m_editing ? m_store->updateCommand(*m_editing, m_title, m_phrases, sequence)
                                   : m_store->addCommand(m_title, m_phrases, sequence);
    if (!refused)
        return true;
    m_error = VoiceCommandStore::errorDescription(*refused);
    Q_EMIT errorChanged();
    return false;
}
