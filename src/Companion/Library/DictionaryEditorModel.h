// The editor sheet's state: the word being taught or edited, whether it may be saved, and the
// save and delete through a store context of the sheet's own, so a failure discards nothing the
// rest of the window has pending; the reason of a failure stays on the sheet and goes to the log.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Clock;
class DictionaryEntry;
class EventLog;
class ModelContainer;
class ModelContext;

class DictionaryEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Empty in create mode; the entry's id (without braces) in edit mode. Set once, before use.
    Q_PROPERTY(QString entryId READ entryId WRITE setEntryId NOTIFY modeChanged)
    Q_PROPERTY(bool editMode READ isEditMode NOTIFY modeChanged)
    Q_PROPERTY(QString term READ term WRITE setTerm NOTIFY fieldsChanged)
    Q_PROPERTY(QString replacement READ replacement WRITE setReplacement NOTIFY fieldsChanged)
    // "" for none, else "person", "brand", "place" or "word".
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY fieldsChanged)
    Q_PROPERTY(QString aliases READ aliases WRITE setAliases NOTIFY fieldsChanged)
    Q_PROPERTY(QString soundsLike READ soundsLike WRITE setSoundsLike NOTIFY fieldsChanged)
    Q_PROPERTY(bool advancedExpanded READ advancedExpanded WRITE setAdvancedExpanded NOTIFY advancedExpandedChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY fieldsChanged)
    // Why the last save or delete failed; empty otherwise.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)

public:
    explicit DictionaryEditorModel(QObject *parent = nullptr);
    DictionaryEditorModel(ModelContainer *store, EventLog *log, Clock &clock, QObject *parent = nullptr);
    ~DictionaryEditorModel() override;

    // Composed and trimmed of white space and line breaks at both ends: the form every field is
    // stored in, and the test `canSave` applies.
    [[nodiscard]] static QString normalised(const QString &text);

    [[nodiscard]] QString entryId() const { return m_entryId; }
    void setEntryId(const QString &id);
    [[nodiscard]] bool isEditMode() const { return !m_entryId.isEmpty(); }
    [[nodiscard]] QString term() const { return m_term; }
    void setTerm(const QString &value) { assign(m_term, value); }
    [[nodiscard]] QString replacement() const { return m_replacement; }
    void setReplacement(const QString &value) { assign(m_replacement, value); }
    [[nodiscard]] QString category() const { return m_category; }
    void setCategory(const QString &value);
    [[nodiscard]] QString aliases() const { return m_aliases; }
    void setAliases(const QString &value) { assign(m_aliases, value); }
    [[nodiscard]] QString soundsLike() const { return m_soundsLike; }
    void setSoundsLike(const QString &value) { assign(m_soundsLike, value); }
    [[nodiscard]] bool advancedExpanded() const { return m_advancedExpanded; }
    void setAdvancedExpanded(bool expanded);
    [[nodiscard]] bool canSave() const;
    [[nodiscard]] QString errorMessage() const { return m_errorMessage; }

    // Inserts the new word or writes the edited one; `done` on success.
    Q_INVOKABLE bool save();
    // Edit mode only: removes the entry; `done` on success.
    Q_INVOKABLE bool remove();

Q_SIGNALS:
    void modeChanged();
    void fieldsChanged();
    void advancedExpandedChanged();
    void errorMessageChanged();
    // The sheet may close.
    void done();

private:
    void assign(QString &field, const QString &value);
    bool commit(const char *step);
    void setErrorMessage(const QString &message);
    ModelContext *context();

    QPointer<ModelContainer> m_store;
    EventLog *m_log = nullptr;
    Clock &m_clock;
    std::unique_ptr<ModelContext> m_context;
    std::shared_ptr<DictionaryEntry> m_entry;
    QString m_entryId;
    QString m_term;
    QString m_replacement;
    QString m_category;
    QString m_aliases;
    QString m_soundsLike;
    bool m_advancedExpanded = false;
    QString m_errorMessage;
};
