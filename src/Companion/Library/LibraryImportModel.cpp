/*
 * Carries an import from a chosen file to stored rows. readAndParse() starts a worker, the
 * watcher's handler takes its outcome back on this object's thread and moves the stage to "parsed"
 * or "parseError", and performImport() writes the rows. The result and the count of new rows
 * change together with the stage and share its one change signal, so they are set before
 * setStage() is called.
 */
#include "Companion/Library/LibraryImportModel.h"

#include "Companion/Shared/CompanionServices.h"
#include "Companion/Library/LibraryFileReader.h"
#include "Companion/Library/LibraryServices.h"
#include "Core/EventLog.h"
#include "DesignSystem/DesignSystemServices.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

LibraryImportModel::LibraryImportModel(QObject *parent)
    : LibraryImportModel(CompanionServices::store(), LibraryServices::eventLog(), DesignSystemServices::clock(), parent)
{
}

LibraryImportModel::LibraryImportModel(ModelContainer *store, EventLog *log, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_log(log)
    , m_clock(clock)
{
    connect(&m_reading, &QFutureWatcher<ReadOutcome>::finished, this, [this] {
        // A cancelled run may hold no result to take.
        if (m_reading.isCanceled())
            return;
        const ReadOutcome outcome = m_reading.result();
        if (outcome) {
            m_result = outcome.value();
            // Counts from m_result, so it comes after that is set, and before setStage(), whose
            // signal makes views read the count again.
            m_ready = countNewRows();
            setStage(u"parsed"_s, m_filename);
        } else {
            m_result = {};
            m_ready = 0;
            setStage(u"parseError"_s, m_filename, outcome.error().message);
        }
        Q_EMIT parseFinished();
    });
}

LibraryImportModel::~LibraryImportModel()
{
    // The worker finishes on its own; its outcome then reaches nobody.
    m_reading.disconnect(this);
}

void LibraryImportModel::setTarget(LibraryImportTarget target)
{
    if (target == m_target)
        return;
    m_target = target;
    Q_EMIT targetChanged();
}

QString LibraryImportModel::targetName() const
{
    return m_target == LibraryImportTarget::snippets ? u"snippets"_s : u"dictionary"_s;
}

void LibraryImportModel::setTargetName(const QString &name)
{
    // Any name other than "snippets" selects the dictionary.
    setTarget(name == u"snippets"_s ? LibraryImportTarget::snippets : LibraryImportTarget::dictionary);
}

QString LibraryImportModel::title() const
{
    return m_target == LibraryImportTarget::snippets ? tr("Import snippets") : tr("Import dictionary");
}

QString LibraryImportModel::sampleHeader() const
{
    return QString::fromLatin1(m_target == LibraryImportTarget::snippets ? LibraryCSV::snippetsHeader
                                                                         : LibraryCSV::dictionaryHeader);
}

QString LibraryImportModel::sampleRow() const
{
    return m_target == LibraryImportTarget::snippets ? u"\"sig\",\"Best, Mirel Otvan.\",true"_s
                                                     : u"\"mirrel\",\"Mirel\",person,\"Mirell, Mirelle\",\"mee-rel\""_s;
}

QVariantList LibraryImportModel::shownErrors() const
{
    QVariantList shown;
    // first() must not be asked for more than there is, hence the smaller of the two: 60 errors
    // give 50 entries, 3 give 3.
    for (const auto &error : m_result.errors.first(qMin<qsizetype>(m_result.errors.size(), shownErrorLimit)))
        shown.append(QVariantMap{{u"line"_s, error.lineNumber}, {u"reason"_s, error.reason}});
    return shown;
}

int LibraryImportModel::countNewRows()
{
    // Without a store there is nothing to compare with, so each parsed row counts as new and
    // alreadyThere() is 0.
    if (!m_store)
        return imported();
    // Made on first need and then kept, so the count and the import go through the same context.
    if (!m_context)
        m_context = m_store->makeContext();
    return int(LibraryImporter::newRows(*m_context, m_target, m_result).size());
}

QString LibraryImportModel::alreadyThereNote() const
{
    const int count = alreadyThere();
    // With 10 rows parsed and 7 of them new, the note speaks of 3.
    if (m_stage != QLatin1String("parsed") || count <= 0)
        return {};
    return m_target == LibraryImportTarget::snippets
        ? tr("%n row(s) will be left out: their trigger is in your snippets already or comes earlier in this file.",
             nullptr, count)
        : tr("%n row(s) will be left out: their term is in your dictionary already or comes earlier in this file.",
             nullptr, count);
}

void LibraryImportModel::setStage(const QString &stage, const QString &filename, const QString &message)
{
    m_stage = stage;
    m_filename = filename;
    m_message = message;
    Q_EMIT stageChanged();
}

void LibraryImportModel::readAndParse(const QUrl &file)
{
    // A bare path without the file scheme is taken as its text, so /home/a/list.csv still opens.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    // Cleared before the stage changes, so that no counts or errors of the previous file show
    // while this one is read.
    m_result = {};
    m_ready = 0;
    setStage(u"parsing"_s, QFileInfo(path).fileName());
    const LibraryImportTarget target = m_target;
    // The worker gets copies of the path and target and never touches this object, which may be
    // gone before it ends. Setting a new future also detaches the watcher from an earlier run, so
    // only the latest file's outcome arrives.
    m_reading.setFuture(QtConcurrent::run([path, target]() -> ReadOutcome {
        auto text = LibraryFileReader::readText(path);
        if (!text)
            return text.error();
        return target == LibraryImportTarget::dictionary ? LibraryCSV::parseDictionary(text.value())
                                                         : LibraryCSV::parseSnippets(text.value());
    }));
}

void LibraryImportModel::performImport()
{
    // Passes only in stage "parsed" with at least one new row. The store pointer turns null if the
    // container is destroyed.
    if (!canImport() || !m_store)
        return;
    if (!m_context)
        m_context = m_store->makeContext();
    const auto failure = LibraryImporter::importRows(*m_context, m_target, m_result, m_clock.now());
    // Empty means success here, the reverse of the read outcome. The stage and the parsed rows
    // then stay as they are.
    if (!failure) {
        Q_EMIT finished();
        return;
    }
    if (m_log) {
        m_log->log(EventKind::error, u"Library import could not write the store"_s, {},
                   {{u"step"_s, u"library_import_save_failed"_s}, {u"target"_s, targetName()},
                    {u"error_type"_s, failure->typeName}});
    }
    // A failed save drops the parsed rows, so canImport() turns false and the file has to be read
    // again before another try.
    m_result = {};
    m_ready = 0;
    setStage(u"parseError"_s, u"import"_s, tr("Couldn’t save the imported rows: %1").arg(failure->message));
}
