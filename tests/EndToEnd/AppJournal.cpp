/*
 * Reads the journal file from the start in events() and builds both the prefix search and the
 * failure text on that list, so only the path is kept between calls.
 */
#include "AppJournal.h"

#include <QFile>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

QList<QJsonObject> AppJournal::events() const
{
    QList<QJsonObject> events;
    QFile file(m_path);
    // A journal that cannot be opened, such as one not created yet, reads as no events, so a
    // polling caller just keeps waiting.
    if (!file.open(QIODevice::ReadOnly))
        return events;
    while (!file.atEnd()) {
        // A line still being written does not parse yet; the next read sees it whole.
        const QJsonDocument line = QJsonDocument::fromJson(file.readLine());
        if (line.isObject())
            events.append(line.object());
    }
    return events;
}

QJsonObject AppJournal::firstWithMessage(const QString &prefix) const
{
    const QList<QJsonObject> all = events();
    for (const QJsonObject &event : all) {
        if (event.value(u"msg"_s).toString().startsWith(prefix))
            return event;
    }
    return {};
}

QString AppJournal::messages() const
{
    QStringList lines;
    const QList<QJsonObject> all = events();
    for (const QJsonObject &event : all) {
        const QJsonObject payload = event.value(u"payload"_s).toObject();
        // An event without a payload still prints an empty object: "Started" gives "Started  {}".
        lines.append(event.value(u"msg"_s).toString() + u"  "_s
                     + QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact)));
    }
    return lines.join(u'\n');
}
