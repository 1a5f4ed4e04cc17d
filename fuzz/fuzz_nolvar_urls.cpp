// "nolvar://" links as a browser or another program hands them over: prompt-template install
// links and the browser sign-in's callback. What a link is read as must hold every rule the
// reader promises, and must not change when the link travels as text to another running copy.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Auth/WebAuthCoordinator.h"
#include "Voice/Roads/Templates/PromptTemplateCatalog.h"
#include "Voice/Roads/Templates/PromptTemplateInstaller.h"

#include <QRegularExpression>

namespace
{
void readInstallLink(const QUrl &url)
{
    const auto request = PromptTemplateInstaller::request(url);
    if (request) {
        static const QRegularExpression idPattern(QStringLiteral("^[a-z0-9-]{1,64}$"));
        FUZZ_CHECK(idPattern.match(request->templateID).hasMatch());
        FUZZ_CHECK(PromptTemplateCatalog::templateByID(request->templateID).has_value());
        FUZZ_CHECK(!request->sourceApp || PromptTemplateInstaller::allowedSourceApps().contains(*request->sourceApp));
        FUZZ_CHECK(!request->locale || PromptTemplateInstaller::allowedLocales().contains(*request->locale));
    }
    FUZZ_CHECK(PromptTemplateInstaller::request(QUrl(url.toString(QUrl::FullyEncoded))) == request);
    FUZZ_CHECK(PromptTemplateInstaller::request(QUrl::fromEncoded(url.toEncoded())) == request);
}

void readSignInCallback(const QUrl &url)
{
    const auto identity = WebAuthCoordinator::callbackIdentity(url);
    if (identity) {
        FUZZ_CHECK(!identity->codeFingerprint.isEmpty());
        FUZZ_CHECK(!identity->handoffID || !identity->handoffID->isEmpty());
        FUZZ_CHECK(identity->matches(*identity));
    }
    FUZZ_CHECK(WebAuthCoordinator::callbackIdentity(QUrl(url.toString(QUrl::FullyEncoded))) == identity);
    FUZZ_CHECK(WebAuthCoordinator::callbackIdentity(QUrl::fromEncoded(url.toEncoded())) == identity);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const quint8 flags = input.takeByte();
    const QString text = input.takeRestAsText();
    const QUrl url(text, (flags & 1) ? QUrl::StrictMode : QUrl::TolerantMode);
    if (flags & 2)
        readSignInCallback(url);
    else
        readInstallLink(url);
    return 0;
}
