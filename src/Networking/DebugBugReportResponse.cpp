/*
 * Decodes the answer to an upload, refusing a value that is not an object before reading its
 * members.
 */
#include "Networking/DebugBugReportResponse.h"

#include "Core/JsonFields.h"

using namespace Qt::StringLiterals;

DebugBugReportResponse DebugBugReportResponse::fromJson(const QJsonValue &value)
{
    const QJsonObject object = JsonFields::requireObject(value, u"the bug-report answer"_s);
    // Filled by position, so this order must match the struct's: `ok` and `stored` are both bool,
    // and swapping them would still compile.
    return DebugBugReportResponse{
        JsonFields::requireBool(object, u"ok"_s),
        JsonFields::requireString(object, u"reportId"_s),
        JsonFields::requireBool(object, u"stored"_s),
    };
}
