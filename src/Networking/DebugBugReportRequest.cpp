/*
 * Assembles the whole bug-report body and encodes it to bytes, or gives none when a number has no
 * JSON form. encoded() first collects the events, then builds one object in which the diagnostics
 * write their doubles through a checking callback. The flag that callback sets decides at the end
 * whether the object is encoded or dropped.
 */
#include "Networking/DebugBugReportRequest.h"

#include "Core/NetworkConfig.h"
#include "Networking/BackendJson.h"

#include <QJsonArray>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
QJsonObject eventJson(const DebugBugReportEvent &event)
{
    QJsonObject object{
        {u"id"_s, event.id},
        {u"createdAt"_s, event.createdAt},
        {u"kind"_s, event.kind},
        {u"message"_s, event.message},
    };
    if (event.hostApplicationID)
        object.insert(u"hostBundleID"_s, *event.hostApplicationID);
    if (event.payloadJSON)
        object.insert(u"payloadJSON"_s, *event.payloadJSON);
    return object;
}

QString wholeSeconds(const QDateTime &date)
{
    return NetworkConfig::formatIso8601(date);
}
}

std::optional<QByteArray> DebugBugReportRequest::encoded() const
{
    // Only ever goes from true to false, so one bad value spoils the report however many good ones
    // follow.
    bool finite = true;
    // A NaN would otherwise be written as null without a word.
    const ReportNumber number = [&finite](double value) {
        if (!std::isfinite(value))
            finite = false;
        // A non-finite value is handed back too, so the object gets built to its end; the flag
        // makes sure that result is never encoded.
        return QJsonValue(value);
    };

    QJsonArray eventArray;
    for (const DebugBugReportEvent &event : events)
        eventArray.append(eventJson(event));

    // QUuid writes lower-case hex digits, hence toUpper(). The order of the keys here does not
    // affect the bytes, as the encoder sorts them.
    const QJsonObject object{
        {u"reportId"_s, reportId.toString(QUuid::WithoutBraces).toUpper()},
        {u"createdAt"_s, wholeSeconds(createdAt)},
        {u"window"_s,
         QJsonObject{
             {u"from"_s, wholeSeconds(window.from)},
             {u"to"_s, wholeSeconds(window.to)},
             {u"minutes"_s, window.minutes},
         }},
        {u"app"_s,
         QJsonObject{
             {u"bundleID"_s, app.applicationID},
             {u"version"_s, app.version},
             {u"build"_s, app.build},
             {u"osVersion"_s, app.osVersion},
             {u"processorCount"_s, app.processorCount},
             {u"physicalMemoryMB"_s, app.physicalMemoryMB},
         }},
        {u"events"_s, eventArray},
        {u"diagnostics"_s, diagnostics.toJson(number)},
        {u"jsonlTail"_s, QJsonArray::fromStringList(jsonlTail)},
    };
    // Has to come after the object is built: the flag is set while diagnostics.toJson() runs, and
    // an earlier test would always see true.
    if (!finite)
        return std::nullopt;
    return BackendJson::encode(object);
}
