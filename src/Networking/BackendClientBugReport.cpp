// The bug-report upload of BackendClient.
#include "Networking/BackendClient.h"

#include "Networking/DebugBugReportResponse.h"

using namespace Qt::StringLiterals;

QCoro::Task<DebugBugReportResponse> BackendClient::submitBugReport(QByteArray encodedBody)
{
    // The body goes out exactly as the report service encoded it, on both attempts and under
    // one idempotency key, so a retried upload files one report.
    Call call{"POST", u"v2/bug-report"_s, std::move(encodedBody), 2, AnswerForm::Enveloped, u"bug-report"_s};
    Decoder<DebugBugReportResponse> decode = &DebugBugReportResponse::fromJson;
    co_return co_await send<DebugBugReportResponse>(std::move(call), std::move(decode));
}
