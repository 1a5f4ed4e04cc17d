/*
 * Snapshots the page's text in `prepare` and saves that snapshot in `write`, so `prepare` must run
 * first and a repeated `write` saves the same text.
 */
#include "Companion/Library/LibraryExport.h"

#include "Companion/Library/LibraryExportFile.h"
#include "Core/Clock.h"

using namespace Qt::StringLiterals;

LibraryExport::LibraryExport(Kind kind, std::function<QString()> text, Clock &clock, EventLog *log, QObject *parent)
    : QObject(parent)
    , m_kind(std::move(kind))
    , m_text(std::move(text))
    , m_clock(clock)
    , m_log(log)
{
}

QString LibraryExport::suggestedName() const
{
    return m_kind.fileStem + m_clock.now().toLocalTime().toString(u"yyyy-MM-dd"_s) + u".csv"_s;
}

void LibraryExport::prepare()
{
    m_prepared = m_text();
}

bool LibraryExport::write(const QUrl &location)
{
    const QString failure = LibraryExportFile::write(location, m_prepared, m_log, m_kind.what, m_kind.logStep);
    // The log already has the raw reason; success yields an empty text, which clears an earlier
    // error.
    const QString error = failure.isEmpty() ? QString() : m_kind.failureText(failure);
    // The same failure twice in a row emits no second signal.
    if (error != m_error) {
        m_error = error;
        Q_EMIT errorChanged();
    }
    return failure.isEmpty();
}
