// The snippet editor's state: the trigger and expansion being written, whether the snippet fires,
// its mode and the applications it is limited to; the live preview with its variables resolved;
// and the save and delete through a store context of the sheet's own, so a failure keeps what was
// typed and says why on the sheet and in the log.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Clock;
class EventLog;
class ModelContainer;
class ModelContext;
class Snippet;
struct SnippetVariableSources;

class SnippetEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Empty in create mode; the snippet's id (without braces) in edit mode. Set once, before use.
    Q_PROPERTY(QString snippetId READ snippetId WRITE setSnippetId NOTIFY modeChanged)
    Q_PROPERTY(bool editMode READ isEditMode NOTIFY modeChanged)
    Q_PROPERTY(QString title READ title NOTIFY modeChanged)
    Q_PROPERTY(QString trigger READ trigger WRITE setTrigger NOTIFY fieldsChanged)
    Q_PROPERTY(QString bodyText READ bodyText WRITE setBodyText NOTIFY fieldsChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY fieldsChanged)
    // "auto", "literal" or "template".
    Q_PROPERTY(QString applyMode READ applyMode WRITE setApplyMode NOTIFY fieldsChanged)
    // Lowercased identifiers of the chosen chips.
    Q_PROPERTY(QStringList selectedBundles READ selectedBundles NOTIFY fieldsChanged)
    Q_PROPERTY(QString customBundleID READ customBundleID WRITE setCustomBundleID NOTIFY fieldsChanged)
    Q_PROPERTY(bool scopeExpanded READ scopeExpanded WRITE setScopeExpanded NOTIFY scopeExpandedChanged)
    Q_PROPERTY(int scopeCount READ scopeCount NOTIFY fieldsChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY fieldsChanged)
    // The body with its variables as they read now; empty until the first recompute.
    Q_PROPERTY(QString resolvedPreview READ resolvedPreview NOTIFY previewChanged)
    // "12 chars" or "3 lines · 40 chars" for the body.
    Q_PROPERTY(QString charsFootnote READ charsFootnote NOTIFY fieldsChanged)
    Q_PROPERTY(int triggerChars READ triggerChars NOTIFY fieldsChanged)
    // The chips offered: {"bundleID", "label", "icon"} in table order.
    Q_PROPERTY(QVariantList knownApps READ knownApps CONSTANT)
    // The six variables: {"token", "label", "icon"}.
    Q_PROPERTY(QVariantList variables READ variables NOTIFY previewChanged)
    // Why the last save or delete failed; empty otherwise.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)

public:
    struct KnownApp {
        QString bundleID;
        QString label;
        QString icon;
    };
    // The applications the scope picker offers, in their order, each labelled with the Linux
    // applications it is found in front as (its desktop ids in the table of equivalents).
    [[nodiscard]] static const QList<KnownApp> &knownAppBundles();

    // The body with `token` appended: after one space unless it is empty or ends in a space or a
    // line feed.
    [[nodiscard]] static QString insertToken(const QString &token, const QString &body);
    // Both still hold something after spaces and tabs are cut from their ends.
    [[nodiscard]] static bool canSave(const QString &trigger, const QString &body);
    // The chips plus the typed pieces, trimmed, lowercased, each once, ascending, joined by ",".
    [[nodiscard]] static QString joinedScope(const QSet<QString> &selected, const QString &custom);
    // The chips plus the non-blank typed pieces, as typed (an identifier both picked and typed
    // counts twice).
    [[nodiscard]] static int scopeCount(const QSet<QString> &selected, const QString &custom);
    // Composed (NFC), then trimmed of white space and line breaks.
    [[nodiscard]] static QString normalised(const QString &text);
    [[nodiscard]] static QString charsFootnote(const QString &body);

    explicit SnippetEditorModel(QObject *parent = nullptr);
    SnippetEditorModel(ModelContainer *store, const SnippetVariableSources *sources, EventLog *log, Clock &clock,
                       QObject *parent = nullptr);
    ~SnippetEditorModel() override;

    [[nodiscard]] QString snippetId() const { return m_snippetId; }
    void setSnippetId(const QString &id);
    [[nodiscard]] bool isEditMode() const { return !m_snippetId.isEmpty(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString trigger() const { return m_trigger; }
    void setTrigger(const QString &value);
    [[nodiscard]] QString bodyText() const { return m_body; }
    void setBodyText(const QString &value);
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    [[nodiscard]] QString applyMode() const { return m_applyMode; }
    void setApplyMode(const QString &mode);
    [[nodiscard]] QStringList selectedBundles() const;
    [[nodiscard]] QString customBundleID() const { return m_custom; }
    void setCustomBundleID(const QString &value);
    [[nodiscard]] bool scopeExpanded() const { return m_scopeExpanded; }
    void setScopeExpanded(bool expanded);
    [[nodiscard]] int scopeCount() const { return scopeCount(m_selected, m_custom); }
    [[nodiscard]] bool canSave() const { return canSave(m_trigger, m_body); }
    [[nodiscard]] QString resolvedPreview() const { return m_resolved; }
    [[nodiscard]] QString charsFootnote() const { return charsFootnote(m_body); }
    [[nodiscard]] int triggerChars() const;
    [[nodiscard]] QVariantList knownApps() const;
    [[nodiscard]] QVariantList variables() const;
    [[nodiscard]] QString errorMessage() const { return m_errorMessage; }

    // A chip: in when it was out, out when it was in.
    Q_INVOKABLE void toggleBundle(const QString &bundleID);
    Q_INVOKABLE [[nodiscard]] bool isSelected(const QString &bundleID) const;
    // No chip and no typed identifier.
    Q_INVOKABLE void clearScope();
    // A variable chosen in the popover goes to the end of the body.
    Q_INVOKABLE void insertVariable(const QString &token);
    // Resolves the body's variables anew (on appearance and after each change of the body).
    Q_INVOKABLE void recomputePreview();
    // Inserts the new snippet or writes the edited one; `done` on success.
    Q_INVOKABLE bool save();
    // Edit mode only: removes the snippet; `done` on success.
    Q_INVOKABLE bool remove();

Q_SIGNALS:
    void modeChanged();
    void fieldsChanged();
    void scopeExpandedChanged();
    void previewChanged();
    void errorMessageChanged();
    // The sheet may close.
    void done();

private:
    bool commit(const char *step);
    void setErrorMessage(const QString &message);
    ModelContext *context();

    QPointer<ModelContainer> m_store;
    const SnippetVariableSources *m_sources = nullptr;
    EventLog *m_log = nullptr;
    Clock &m_clock;
    std::unique_ptr<ModelContext> m_context;
    std::shared_ptr<Snippet> m_snippet;
    QString m_snippetId;
    QString m_trigger;
    QString m_body;
    bool m_enabled = true;
    QString m_applyMode = QStringLiteral("auto");
    QSet<QString> m_selected;
    QString m_custom;
    bool m_scopeExpanded = false;
    QString m_resolved;
    QString m_errorMessage;
};
