// The import sheet's state: the chosen file read and parsed on a worker thread, the summary of
// what is ready and what was rejected, and the import into the store through a context of the
// sheet's own. An outcome that arrives after the sheet went is dropped with it.
#pragma once

#include "Companion/Library/LibraryCSV.h"
#include "Companion/Library/LibraryFileReader.h"
#include "Companion/Library/LibraryImporter.h"
#include "Core/Outcome.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Clock;
class EventLog;
class ModelContainer;
class ModelContext;

class LibraryImportModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // "snippets" or "dictionary"; set once, before use.
    Q_PROPERTY(QString target READ targetName WRITE setTargetName NOTIFY targetChanged)
    Q_PROPERTY(QString title READ title NOTIFY targetChanged)
    Q_PROPERTY(QString sampleHeader READ sampleHeader NOTIFY targetChanged)
    Q_PROPERTY(QString sampleRow READ sampleRow NOTIFY targetChanged)
    // "empty", "parsing", "parsed" or "parseError".
    Q_PROPERTY(QString stage READ stage NOTIFY stageChanged)
    Q_PROPERTY(QString filename READ filename NOTIFY stageChanged)
    Q_PROPERTY(QString message READ message NOTIFY stageChanged)
    Q_PROPERTY(int imported READ imported NOTIFY stageChanged)
    Q_PROPERTY(int skipped READ skipped NOTIFY stageChanged)
    Q_PROPERTY(bool truncated READ truncated NOTIFY stageChanged)
    // Of the rows read, those the import adds, and those it leaves out because their term (or
    // trigger) is stored already or came earlier in the file.
    Q_PROPERTY(int ready READ ready NOTIFY stageChanged)
    Q_PROPERTY(int alreadyThere READ alreadyThere NOTIFY stageChanged)
    // Says so when rows are left out that way; empty otherwise.
    Q_PROPERTY(QString alreadyThereNote READ alreadyThereNote NOTIFY stageChanged)
    Q_PROPERTY(bool canImport READ canImport NOTIFY stageChanged)
    // The first rejected records, each {"line": n, "reason": text}.
    Q_PROPERTY(QVariantList shownErrors READ shownErrors NOTIFY stageChanged)
    // Rejected records beyond those shown.
    Q_PROPERTY(int moreErrors READ moreErrors NOTIFY stageChanged)
    Q_PROPERTY(int rowCap READ rowCap CONSTANT)

public:
    static constexpr int shownErrorLimit = 50;

    explicit LibraryImportModel(QObject *parent = nullptr);
    LibraryImportModel(ModelContainer *store, EventLog *log, Clock &clock, QObject *parent = nullptr);
    ~LibraryImportModel() override;

    [[nodiscard]] LibraryImportTarget target() const { return m_target; }
    void setTarget(LibraryImportTarget target);
    [[nodiscard]] QString targetName() const;
    void setTargetName(const QString &name);
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString sampleHeader() const;
    [[nodiscard]] QString sampleRow() const;
    [[nodiscard]] QString stage() const { return m_stage; }
    [[nodiscard]] QString filename() const { return m_filename; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] int imported() const { return m_result.imported(); }
    [[nodiscard]] int skipped() const { return m_result.skipped(); }
    [[nodiscard]] bool truncated() const { return m_result.truncated; }
    [[nodiscard]] int ready() const { return m_ready; }
    [[nodiscard]] int alreadyThere() const { return imported() - m_ready; }
    [[nodiscard]] QString alreadyThereNote() const;
    [[nodiscard]] bool canImport() const { return m_stage == QLatin1String("parsed") && m_ready > 0; }
    [[nodiscard]] QVariantList shownErrors() const;
    [[nodiscard]] int moreErrors() const { return qMax(0, skipped() - shownErrorLimit); }
    [[nodiscard]] int rowCap() const { return LibraryCSV::rowCap; }
    [[nodiscard]] const LibraryCSVImportResult &result() const { return m_result; }

    // Reads and parses the file on a worker thread; `stage` becomes "parsing" at once.
    Q_INVOKABLE void readAndParse(const QUrl &file);
    // Brings the parsed rows in; `finished` on success, "parseError" with the reason otherwise.
    Q_INVOKABLE void performImport();

Q_SIGNALS:
    void targetChanged();
    void stageChanged();
    // Parsing ended (in either stage).
    void parseFinished();
    // The rows are in: the sheet may close.
    void finished();

private:
    using ReadOutcome = Outcome<LibraryCSVImportResult, LibraryReadFailure>;
    void setStage(const QString &stage, const QString &filename, const QString &message = {});
    // How many of the parsed rows the store does not hold yet.
    [[nodiscard]] int countNewRows();

    QPointer<ModelContainer> m_store;
    EventLog *m_log = nullptr;
    Clock &m_clock;
    std::unique_ptr<ModelContext> m_context;
    LibraryImportTarget m_target = LibraryImportTarget::dictionary;
    QString m_stage = QStringLiteral("empty");
    QString m_filename;
    QString m_message;
    LibraryCSVImportResult m_result;
    int m_ready = 0;
    QFutureWatcher<ReadOutcome> m_reading;
};
