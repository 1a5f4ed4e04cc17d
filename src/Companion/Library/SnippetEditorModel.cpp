/*
 * Holds the fields of one snippet while it is created or edited, and writes them to the store on
 * request. Setting an id loads a stored snippet into the fields; without one, save creates a new
 * record. The setters change only the fields and announce it, and a new body also refreshes the
 * preview. save and remove work on one context kept for the model's lifetime and end in commit,
 * which either reports an error message or emits done. The scope is kept in two parts, selected
 * chips and typed text, that are joined only on saving.
 */
#include "Companion/Library/SnippetEditorModel.h"

#include "Companion/Shared/CompanionServices.h"
#include "Companion/Library/LibraryServices.h"
#include "Companion/Library/LibraryStoreWrite.h"
#include "Companion/Library/SnippetListModel.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/GraphemeText.h"
#include "DesignSystem/DesignSystemServices.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"
#include "Voice/Roads/Text/SnippetVariableResolver.h"

#include <QHash>
#include <QLocale>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// Anything but spaces and tabs: a body of line breaks alone may still be saved (and is stored
// empty).
bool holdsMoreThanBlanks(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c != u' ' && c != u'\t'; });
}

// Symbols of the icon table for the variables, by token.
QString variableSymbol(const QString &token)
{
    static const QHash<QString, QString> symbols{
        {u"{date}"_s, u"clock"_s},          {u"{time}"_s, u"clock"_s},       {u"{clipboard}"_s, u"doc.on.clipboard"_s},
        {u"{frontmost_app}"_s, u"macwindow"_s}, {u"{user_email}"_s, u"envelope"_s}, {u"{user_name}"_s, u"person"_s},
    };
    // A token without an entry gives an empty string, so a new variable shows no symbol until it
    // is added here.
    return symbols.value(token);
}

}

// The table behind the scope chips. Its identifiers may hold capitals, as "com.apple.Notes" does,
// while selections are kept in lower case, so lower-case an identifier before comparing it with a
// selection.
const QList<SnippetEditorModel::KnownApp> &SnippetEditorModel::knownAppBundles()
{
    static const QList<KnownApp> table{
        {u"ph.telegra.telegraph"_s, u"Telegram"_s, u"paperplane.fill"_s},
        {u"com.tinyspeck.slackmacgap"_s, u"Slack"_s, u"square.grid.2x2"_s},
        {u"com.apple.mail"_s, u"Evolution / Thunderbird"_s, u"envelope.fill"_s},
        {u"com.google.Gmail"_s, u"Gmail"_s, u"envelope.fill"_s},
        {u"net.whatsapp.whatsapp"_s, u"WhatsApp"_s, u"bubble.left.and.bubble.right.fill"_s},
        {u"com.apple.MobileSMS"_s, u"Chatty"_s, u"message.fill"_s},
        {u"com.facebook.messenger"_s, u"Messenger"_s, u"ellipsis.bubble.fill"_s},
        {u"com.hammerandchisel.discord"_s, u"Discord"_s, u"gamecontroller.fill"_s},
        {u"com.linkedin.linkedin"_s, u"LinkedIn"_s, u"briefcase.fill"_s},
        {u"com.microsoft.skype.teams"_s, u"Teams"_s, u"person.2.fill"_s},
        {u"notion.id"_s, u"Notion"_s, u"doc.text.fill"_s},
        {u"com.apple.Notes"_s, u"GNOME Notes / KNotes"_s, u"note.text"_s},
        {u"md.obsidian"_s, u"Obsidian"_s, u"book.closed.fill"_s},
        {u"com.openai.chat"_s, u"ChatGPT"_s, u"sparkles"_s},
        {u"com.anthropic.claudefordesktop"_s, u"Claude"_s, u"sparkles"_s},
    };
    return table;
}

QString SnippetEditorModel::insertToken(const QString &token, const QString &body)
{
    // A space is added unless the body is empty or already ends in a space or line feed: "Hi" with
    // "{date}" becomes "Hi {date}", while "Hi " takes the token as it is.
    const bool joinsDirectly = body.isEmpty() || body.endsWith(u' ') || body.endsWith(u'\n');
    return body + (joinsDirectly ? token : u' ' + token);
}

bool SnippetEditorModel::canSave(const QString &trigger, const QString &body)
{
    return holdsMoreThanBlanks(trigger) && holdsMoreThanBlanks(body);
}

QString SnippetEditorModel::normalised(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).trimmed();
}

// Merges chips and typed identifiers into the comma-separated form that is stored. With
// "com.apple.mail" selected and " MD.Obsidian, ,com.apple.mail" typed, the result is
// "com.apple.mail,md.obsidian": blanks are dropped, case is folded and the set removes the repeat.
QString SnippetEditorModel::joinedScope(const QSet<QString> &selected, const QString &custom)
{
    QSet<QString> all = selected;
    for (const QString &piece : custom.split(u',', Qt::SkipEmptyParts)) {
        const QString id = piece.trimmed().toLower();
        if (!id.isEmpty())
            all.insert(id);
    }
    QStringList ordered(all.cbegin(), all.cend());
    // A QSet has no fixed order; sorting makes the same scope give the same text each time.
    std::sort(ordered.begin(), ordered.end());
    return ordered.join(u',');
}

// Blank pieces don't count: one chip and "a.b, ,c.d" give 1 + 2 = 3.
int SnippetEditorModel::scopeCount(const QSet<QString> &selected, const QString &custom)
{
    const QStringList pieces = custom.split(u',', Qt::SkipEmptyParts);
    return int(selected.size())
         + int(std::count_if(pieces.cbegin(), pieces.cend(), [](const QString &piece) { return !piece.trimmed().isEmpty(); }));
}

QString SnippetEditorModel::charsFootnote(const QString &body)
{
    const qsizetype characters = GraphemeText::count(body);
    const int lines = SnippetListModel::lineCount(body);
    // Below two lines only the characters are named, and %n lets the translation pick the plural
    // form.
    if (lines < 2)
        return tr("%n chars", "", int(characters));
    return tr("%1 lines · %2 chars").arg(lines).arg(characters);
}

SnippetEditorModel::SnippetEditorModel(QObject *parent)
    : SnippetEditorModel(CompanionServices::store(), LibraryServices::snippetVariableSources(), LibraryServices::eventLog(),
                         DesignSystemServices::clock(), parent)
{
}

// The store, sources and log may each be null: without a store nothing loads or saves, without
// sources the preview uses default ones, and without a log a failed write is only shown. The clock
// is required.
SnippetEditorModel::SnippetEditorModel(ModelContainer *store, const SnippetVariableSources *sources, EventLog *log,
                                       Clock &clock, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_sources(sources)
    , m_log(log)
    , m_clock(clock)
{
}

SnippetEditorModel::~SnippetEditorModel() = default;

// Creates the context on first use and returns the same one afterwards, so a loaded snippet is
// changed and saved in the context it was fetched from. The answer is null without a store, which
// callers have to check.
ModelContext *SnippetEditorModel::context()
{
    if (!m_context && m_store)
        m_context = m_store->makeContext();
    return m_context.get();
}

void SnippetEditorModel::setSnippetId(const QString &id)
{
    // The first snippet that loads is kept for good, and later ids are ignored. An id that isn't
    // found leaves m_snippetId empty, so another can still be tried.
    if (id == m_snippetId || !m_snippetId.isEmpty())
        return;
    ModelContext *own = context();
    if (!own)
        return;
    FetchDescriptor byId;
    byId.predicate = Predicate::equal(Snippet::Id, QVariant::fromValue(QUuid::fromString(id)));
    const auto found = own->fetch<Snippet>(byId);
    if (found.isEmpty())
        return;
    m_snippet = found.constFirst();
    m_snippetId = id;
    m_trigger = m_snippet->trigger();
    m_body = m_snippet->body();
    m_enabled = m_snippet->enabled();
    m_applyMode = Snippet::rawValue(m_snippet->snippetMode());
    // Identifiers with a chip select it; every other one, hidden chips' included, stays in view as
    // typed text, so nothing stored is lost or kept out of sight.
    QSet<QString> chips;
    for (const KnownApp &app : knownAppBundles())
        chips.insert(app.bundleID.toLower());
    QStringList custom;
    for (const QString &allowed : m_snippet->allowedApplicationIDs()) {
        // The chips were lower-cased above, so a stored identifier has to be in lower case to
        // match. joinedScope and toggleBundle both produce that form.
        if (chips.contains(allowed))
            m_selected.insert(allowed);
        else
            custom.append(allowed);
    }
    m_custom = custom.join(u", "_s);
    // Signals go out only after all the fields are filled, so a listener that reads several of
    // them doesn't see a half-loaded snippet.
    Q_EMIT modeChanged();
    Q_EMIT fieldsChanged();
    // A snippet limited to certain apps opens with its scope in view; one without limits leaves
    // the section as it was.
    if (!m_selected.isEmpty() || !custom.isEmpty())
        setScopeExpanded(true);
    recomputePreview();
}

QString SnippetEditorModel::title() const
{
    return isEditMode() ? tr("Edit snippet") : tr("Teach Nolvar a snippet");
}

void SnippetEditorModel::setTrigger(const QString &value)
{
    if (value == m_trigger)
        return;
    m_trigger = value;
    Q_EMIT fieldsChanged();
}

void SnippetEditorModel::setBodyText(const QString &value)
{
    if (value == m_body)
        return;
    m_body = value;
    Q_EMIT fieldsChanged();
    // The preview is derived from the body alone among the fields, so the other setters don't
    // recompute it.
    recomputePreview();
}

void SnippetEditorModel::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT fieldsChanged();
}

void SnippetEditorModel::setApplyMode(const QString &mode)
{
    const QStringList modes{u"auto"_s, u"literal"_s, u"template"_s};
    // An unknown mode is ignored and the current one stays, so save doesn't receive a mistyped
    // value from here.
    if (mode == m_applyMode || !modes.contains(mode))
        return;
    m_applyMode = mode;
    Q_EMIT fieldsChanged();
}

QStringList SnippetEditorModel::selectedBundles() const
{
    QStringList ordered(m_selected.cbegin(), m_selected.cend());
    std::sort(ordered.begin(), ordered.end());
    return ordered;
}

void SnippetEditorModel::setCustomBundleID(const QString &value)
{
    if (value == m_custom)
        return;
    m_custom = value;
    Q_EMIT fieldsChanged();
}

void SnippetEditorModel::setScopeExpanded(bool expanded)
{
    if (expanded == m_scopeExpanded)
        return;
    m_scopeExpanded = expanded;
    Q_EMIT scopeExpandedChanged();
}

int SnippetEditorModel::triggerChars() const
{
    return int(GraphemeText::count(m_trigger));
}

QVariantList SnippetEditorModel::knownApps() const
{
    QVariantList apps;
    for (const KnownApp &app : knownAppBundles())
        apps.append(QVariantMap{{u"bundleID"_s, app.bundleID}, {u"label"_s, app.label}, {u"icon"_s, app.icon}});
    return apps;
}

QVariantList SnippetEditorModel::variables() const
{
    QVariantList rows;
    for (const VariableSpec &spec : SnippetVariableResolver::catalog(m_clock.now()))
        rows.append(QVariantMap{{u"token"_s, spec.token}, {u"label"_s, spec.label}, {u"icon"_s, variableSymbol(spec.token)}});
    return rows;
}

void SnippetEditorModel::toggleBundle(const QString &bundleID)
{
    const QString key = bundleID.toLower();
    // remove answers whether the key was there, so one lookup decides between deselecting and
    // selecting.
    if (!m_selected.remove(key))
        m_selected.insert(key);
    Q_EMIT fieldsChanged();
}

bool SnippetEditorModel::isSelected(const QString &bundleID) const
{
    return m_selected.contains(bundleID.toLower());
}

void SnippetEditorModel::clearScope()
{
    // Both parts have to go, since save joins them; what remains is an empty scope.
    m_selected.clear();
    m_custom.clear();
    Q_EMIT fieldsChanged();
}

void SnippetEditorModel::insertVariable(const QString &token)
{
    // Going through the setter also sends fieldsChanged and refreshes the preview.
    setBodyText(insertToken(token, m_body));
}

void SnippetEditorModel::recomputePreview()
{
    // The resolver is built anew each time so that date and time variables use the current moment.
    const SnippetVariableResolver resolver(m_clock.now(), QLocale(), m_sources ? *m_sources : SnippetVariableSources{});
    const QString resolved = resolver.previewResolution(m_body);
    if (resolved != m_resolved) {
        m_resolved = resolved;
        Q_EMIT previewChanged();
    }
}

void SnippetEditorModel::setErrorMessage(const QString &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    Q_EMIT errorMessageChanged();
}

bool SnippetEditorModel::save()
{
    ModelContext *own = context();
    if (!own || !canSave())
        return false;
    const QDateTime now = m_clock.now();
    // Only the copies are composed and trimmed; the fields keep what was typed, so a failed save
    // leaves the sheet's text untouched.
    const QString trigger = normalised(m_trigger);
    const QString body = normalised(m_body);
    const QString scope = joinedScope(m_selected, m_custom);
    // A loaded snippet is changed in place. A created one isn't kept in m_snippet, so a retry
    // after a failed save builds a fresh record from the fields instead of reusing the one rolled
    // back.
    if (m_snippet) {
        m_snippet->setTrigger(trigger);
        m_snippet->setBody(body);
        m_snippet->setUpdatedAt(now);
        m_snippet->setEnabled(m_enabled);
        m_snippet->setEnabledApplicationIDs(scope);
        m_snippet->setMode(m_applyMode);
    } else {
        auto created = std::make_shared<Snippet>(trigger, body, now);
        created->setEnabled(m_enabled);
        created->setEnabledApplicationIDs(scope);
        created->setMode(m_applyMode);
        own->insert(created);
    }
    return commit("snippet_editor_save_failed");
}

bool SnippetEditorModel::remove()
{
    ModelContext *own = context();
    // A snippet that was never loaded has no record to delete, so this answers false without an
    // error message.
    if (!own || !m_snippet)
        return false;
    own->deleteRecord(m_snippet);
    return commit("snippet_editor_delete_failed");
}

// Shared end of save and remove. It dereferences m_context, so callers must first have got a
// non-null answer from context(). Success gives an empty message, which also clears an earlier
// error, and only then is done emitted; on failure the message stays and the caller gets false.
bool SnippetEditorModel::commit(const char *step)
{
    setErrorMessage(LibraryStoreWrite::commit(*m_context, m_log, u"Snippet editor"_s, step));
    if (!m_errorMessage.isEmpty())
        return false;
    Q_EMIT done();
    return true;
}
