/*
 * Keeps the user's voice commands in one in-memory list, which the settings mirror as a JSON
 * array. The constructor fills the list from the settings; adding, editing, switching and removing
 * change it in place, then rewrite the whole array and emit customCommandsChanged. Matching only
 * reads the list: phrases are normalised at comparison time, while the caller must pass bodies
 * that are already normalised. List order matters, because it decides ties between equally long
 * phrases.
 */
#include "VoiceCommands/VoiceCommandStore.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Core/GraphemeText.h"
#include "Core/JsonFields.h"
#include "Core/PhraseText.h"
#include "Core/SettingsStore.h"
#include "VoiceCommands/VoiceCommandSettings.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

// load() runs inside the initialiser list and uses the settings, the event log and the fault
// reporter, so m_customCommands must stay declared after those references in the class.
VoiceCommandStore::VoiceCommandStore(SettingsStore &defaults, Clock &clock, EventLog &eventLog, FaultReporter &faults,
                                     QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_eventLog(eventLog)
    , m_faults(faults)
    , m_customCommands(load())
{
}

QString VoiceCommandStore::normalize(const QString &text)
{
    return PhraseText::normalize(text);
}

QStringList VoiceCommandStore::parsePhrases(const QString &text)
{
    QStringList phrases;
    for (const QString &piece : text.split(u',', Qt::SkipEmptyParts)) {
        // SkipEmptyParts drops only pieces of zero length; a piece of blanks, as in "copy,
        // ,paste", is caught after trimming.
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            phrases.append(trimmed);
    }
    return phrases;
}

QString VoiceCommandStore::errorDescription(const EditError &error)
{
    if (const auto *parse = std::get_if<VoiceKeyParser::ParseError>(&error))
        return parse->errorDescription();
    // The leading :: is needed: inside the class the plain name finds this member and hides the
    // free function for validation errors.
    return ::errorDescription(std::get<VoiceCommandValidationError>(error));
}

// Touches no stored state, so callers can run it before changing anything. With an empty phrases
// field the name is split at commas too: "Save, close" stays whole as the title but yields the
// phrases "Save" and "close".
std::variant<VoiceCommandStore::Validated, VoiceCommandStore::EditError>
VoiceCommandStore::validate(const QString &title, const QString &phrasesRaw, const QString &sequenceRaw)
{
    const QString trimmedTitle = title.trimmed();
    // Only an untouched phrases field falls back to the name; a blank one is a mistake to report.
    const QStringList phrases = parsePhrases(phrasesRaw.isEmpty() ? title : phrasesRaw);
    auto steps = VoiceKeyParser::parseSequence(sequenceRaw);
    if (!steps)
        return EditError{steps.error()};
    if (trimmedTitle.isEmpty())
        return EditError{VoiceCommandValidationError::emptyTitle};
    if (phrases.isEmpty())
        return EditError{VoiceCommandValidationError::emptyPhrase};
    return Validated{trimmedTitle, phrases, std::move(steps).value()};
}

std::optional<VoiceCommandStore::EditError> VoiceCommandStore::addCommand(const QString &title,
                                                                          const QString &phrasesRaw,
                                                                          const QString &sequenceRaw)
{
    auto validated = validate(title, phrasesRaw, sequenceRaw);
    if (auto *error = std::get_if<EditError>(&validated))
        return *error;
    auto &fields = std::get<Validated>(validated);
    const QDateTime now = m_clock.now();
    // Prepending keeps the newest command first, so it also wins a tie against an older one with
    // an equally long phrase.
    m_customCommands.prepend(
        UserVoiceCommand{QUuid::createUuid(), fields.title, fields.phrases, fields.steps, true, now, now});
    persist();
    return std::nullopt;
}

std::optional<VoiceCommandStore::EditError> VoiceCommandStore::updateCommand(const UserVoiceCommand &command,
                                                                             const QString &title,
                                                                             const QString &phrasesRaw,
                                                                             const QString &sequenceRaw)
{
    const auto it = std::find_if(m_customCommands.begin(), m_customCommands.end(),
                                 [&](const UserVoiceCommand &stored) { return stored.id == command.id; });
    // Looked up before validation, so a command that has gone gives no error even when the fields
    // are invalid.
    if (it == m_customCommands.end())
        return std::nullopt;
    auto validated = validate(title, phrasesRaw, sequenceRaw);
    if (auto *error = std::get_if<EditError>(&validated))
        return *error;
    auto &fields = std::get<Validated>(validated);
    // Reached only once all fields are valid, so a refused edit leaves the entry as it was. The
    // id, the enabled state and the position in the list are kept.
    it->title = fields.title;
    it->phrases = fields.phrases;
    it->keySequence = fields.steps;
    it->updatedAt = m_clock.now();
    persist();
    return std::nullopt;
}

void VoiceCommandStore::setEnabled(bool enabled, const UserVoiceCommand &command)
{
    const auto it = std::find_if(m_customCommands.begin(), m_customCommands.end(),
                                 [&](const UserVoiceCommand &stored) { return stored.id == command.id; });
    if (it == m_customCommands.end())
        return;
    it->isEnabled = enabled;
    it->updatedAt = m_clock.now();
    persist();
}

void VoiceCommandStore::remove(const UserVoiceCommand &command)
{
    m_customCommands.removeIf([&](const UserVoiceCommand &stored) { return stored.id == command.id; });
    persist();
}

std::optional<UserVoiceCommand> VoiceCommandStore::command(const QString &normalizedBody) const
{
    // Points into m_customCommands, which this const method does not change; the winner is copied
    // on return.
    const UserVoiceCommand *best = nullptr;
    qsizetype bestLength = 0;
    for (const UserVoiceCommand &candidate : m_customCommands) {
        if (!candidate.isEnabled)
            continue;
        for (const QString &phrase : candidate.phrases) {
            const QString key = normalize(phrase);
            // A phrase of punctuation alone normalises to nothing, and an empty key would equal an
            // empty body.
            if (key.isEmpty())
                continue;
            // The added space makes the match end at a word boundary: "open mail" matches "open
            // mail now" but not "open mailbox".
            if (normalizedBody != key && !normalizedBody.startsWith(key + u' '))
                continue;
            const qsizetype length = GraphemeText::count(key);
            // Strictly greater, so the earlier command keeps a tie. For "open mail now", "open
            // mail" (9) beats "open" (4) wherever each stands in the list.
            if (best == nullptr || length > bestLength) {
                best = &candidate;
                bestLength = length;
            }
        }
    }
    return best != nullptr ? std::optional(*best) : std::nullopt;
}

std::optional<UserVoiceCommand> VoiceCommandStore::commandMatchingAny(const QStringList &normalizedBodies) const
{
    // The order of the bodies outranks phrase length: a short match in the first body wins over a
    // longer one in the second.
    for (const QString &body : normalizedBodies) {
        if (auto found = command(body))
            return found;
    }
    return std::nullopt;
}

QList<UserVoiceCommand> VoiceCommandStore::load()
{
    const QByteArray stored = m_defaults.get(VoiceCommandSettings::userMacros);
    if (stored.isEmpty())
        return {};
    try {
        const QJsonDocument document = QJsonDocument::fromJson(stored);
        // Malformed text gives a null document, which is not an array either, so syntax errors and
        // a wrong top-level value take the same path.
        if (!document.isArray())
            throw JsonDecodeError(u"The stored voice commands are not a JSON array."_s);
        // Filled locally, so a decode error in one element discards those already read: the list
        // loads whole or not at all.
        QList<UserVoiceCommand> commands;
        for (const QJsonValue &element : document.array())
            commands.append(UserVoiceCommand::fromJson(element));
        return commands;
    } catch (const JsonDecodeError &error) {
        // The next write replaces the stored list with the (empty) one in memory: the user's
        // commands stay recoverable under a key of their own, named by their content so that a
        // second start does not copy them again.
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(stored, QCryptographicHash::Sha256).toHex().left(16));
        // Sixteen hex digits are the first 8 bytes of the SHA-256, so lists with different content
        // get separate keys.
        const QString backupKey = QString::fromLatin1(VoiceCommandSettings::unreadableUserMacrosPrefix) + digest;
        if (!m_defaults.contains(backupKey))
            m_defaults.setValue(backupKey, stored);
        m_eventLog.log(EventKind::error, u"Stored voice commands could not be read; kept aside"_s, {},
                       {{u"step"_s, u"voice_commands.load"_s}, {u"backup_key"_s, backupKey},
                        {u"reason"_s, error.description()}});
        m_faults.capture(u"voice_commands.unreadable"_s,
                         Fault{u"JsonDecodeError"_s, u"VoiceCommandStore"_s, 1, error.description()});
        return {};
    }
}

// An emptied list is stored as "[]", which load() reads back as a valid array without elements.
void VoiceCommandStore::persist()
{
    QJsonArray array;
    for (const UserVoiceCommand &command : m_customCommands)
        array.append(command.toJson());
    // Written before the signal, so a directly connected slot already finds the new list in the
    // settings.
    m_defaults.set(VoiceCommandSettings::userMacros, QJsonDocument(array).toJson(QJsonDocument::Compact));
    Q_EMIT customCommandsChanged();
}

QList<BuiltInVoiceCommand> VoiceCommandStore::builtInDisplay()
{
    return BuiltInVoiceCommand::catalog();
}
