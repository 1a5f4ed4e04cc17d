// The custom command editor: a name, the trigger phrases as one comma-separated text and the key
// sequence as words, with a live line that shows the parsed keys or why they do not parse. Save
// hands the three texts, as typed, to the store, which judges them; a refusal is shown and the
// editor stays open.
#pragma once

#include "VoiceCommands/UserVoiceCommand.h"
#include "VoiceCommands/VoiceKeyStep.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class VoiceCommandStore;

class CommandEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Empty: a new command; else the id of the command being edited (set once, when opened).
    Q_PROPERTY(QString editingId READ editingId WRITE setEditingId NOTIFY editingChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY editingChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY fieldsChanged)
    Q_PROPERTY(QString phrases MEMBER m_phrases NOTIFY fieldsChanged)
    Q_PROPERTY(QString sequence READ sequence WRITE setSequence NOTIFY fieldsChanged)
    Q_PROPERTY(QString previewText READ previewText NOTIFY fieldsChanged)
    // After a refused save the live line warns until the editor closes, whatever is typed since.
    Q_PROPERTY(bool previewWarns READ previewWarns NOTIFY errorChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    // What a new command stores unless the user changes its keys; the field shows it as this
    // desktop names the keys (`shownDefaultSequence`).
    static constexpr char defaultSequence[] = "cmd+shift+5, return";
    [[nodiscard]] static QString shownDefaultSequence();

    explicit CommandEditorModel(QObject *parent = nullptr);
    // `editing` absent: create mode.
    CommandEditorModel(VoiceCommandStore *store, const std::optional<UserVoiceCommand> &editing,
                       QObject *parent = nullptr);

    [[nodiscard]] QString editingId() const;
    void setEditingId(const QString &id);
    [[nodiscard]] QString heading() const;
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString phrases() const { return m_phrases; }
    [[nodiscard]] QString sequence() const { return m_sequence; }
    void setSequence(const QString &sequence);
    void setFields(const QString &title, const QString &phrases, const QString &sequence);
    [[nodiscard]] QString previewText() const;
    [[nodiscard]] bool previewWarns() const { return m_error.has_value(); }
    [[nodiscard]] QString error() const { return m_error.value_or(QString()); }

    // True when the store took the fields (the editor then closes); false with `error` set.
    Q_INVOKABLE bool save();

Q_SIGNALS:
    void editingChanged();
    void fieldsChanged();
    void errorChanged();

private:
    void load(const std::optional<UserVoiceCommand> &editing);
    // The keys are named in the interface language, and only its names and the English ones
    // parse: after a switch the field names them anew, unless what it holds did not parse.
    void showKeysInTheNewLanguage();

    QPointer<VoiceCommandStore> m_store;
    std::optional<UserVoiceCommand> m_editing;
    QString m_title;
    QString m_phrases;
    QString m_sequence = shownDefaultSequence();
    // The keys `m_sequence` names, read in the language it was written in; none while it does not
    // parse.
    std::optional<QList<VoiceKeyStep>> m_sequenceKeys;
    // Not cleared by a new attempt: replaced by the next refusal, or gone with the editor.
    std::optional<QString> m_error;
};
