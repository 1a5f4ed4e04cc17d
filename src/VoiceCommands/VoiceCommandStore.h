// The user's own voice commands: validated from the editor's fields, kept in the settings, matched
// against what was said; also the one text normaliser of every command comparison.
#pragma once

#include "VoiceCommands/BuiltInVoiceCommand.h"
#include "VoiceCommands/UserVoiceCommand.h"
#include "VoiceCommands/VoiceKeyParser.h"

#include <QObject>

#include <optional>
#include <variant>

class Clock;
class EventLog;
class FaultReporter;
class SettingsStore;

class VoiceCommandStore final : public QObject
{
    Q_OBJECT

public:
    // Why the editor's fields were refused: the key field did not parse, or a field is empty.
    using EditError = std::variant<VoiceKeyParser::ParseError, VoiceCommandValidationError>;

    // Loads the stored commands at once.
    VoiceCommandStore(SettingsStore &defaults, Clock &clock, EventLog &eventLog, FaultReporter &faults,
                      QObject *parent = nullptr);

    // Newest created first.
    [[nodiscard]] const QList<UserVoiceCommand> &customCommands() const { return m_customCommands; }

    // Each validates the three raw fields (keys first, then name, then phrases) and writes the
    // whole list back; none on success.
    std::optional<EditError> addCommand(const QString &title, const QString &phrasesRaw, const QString &sequenceRaw);
    // A command that is no longer listed is left alone without an error.
    std::optional<EditError> updateCommand(const UserVoiceCommand &command, const QString &title,
                                           const QString &phrasesRaw, const QString &sequenceRaw);
    void setEnabled(bool enabled, const UserVoiceCommand &command);
    void remove(const UserVoiceCommand &command);

    // The enabled command whose longest phrase the already normalised body equals or begins with
    // (followed by a space); ties go to the command earlier in the list.
    [[nodiscard]] std::optional<UserVoiceCommand> command(const QString &normalizedBody) const;
    // The match of the first body that has one.
    [[nodiscard]] std::optional<UserVoiceCommand> commandMatchingAny(const QStringList &normalizedBodies) const;

    // Letters, marks, digits, spaces and tabs are kept, everything else becomes a space; lower
    // case; runs of spaces become one; trimmed.
    [[nodiscard]] static QString normalize(const QString &text);
    // Split at commas, trimmed, empty pieces dropped; order and duplicates kept.
    [[nodiscard]] static QStringList parsePhrases(const QString &text);
    [[nodiscard]] static QString errorDescription(const EditError &error);
    // The built-in commands by category, for the commands page; built anew in the interface language.
    [[nodiscard]] static QList<BuiltInVoiceCommand> builtInDisplay();

Q_SIGNALS:
    void customCommandsChanged();

private:
    struct Validated {
        QString title;
        QStringList phrases;
        QList<VoiceKeyStep> steps;
    };
    [[nodiscard]] static std::variant<Validated, EditError> validate(const QString &title, const QString &phrasesRaw,
                                                                     const QString &sequenceRaw);
    [[nodiscard]] QList<UserVoiceCommand> load();
    void persist();

    SettingsStore &m_defaults;
    Clock &m_clock;
    EventLog &m_eventLog;
    FaultReporter &m_faults;
    QList<UserVoiceCommand> m_customCommands;
};
