// The result of the last prompt-template install link, shown as a banner on the snippets page.
#pragma once

#include <QString>
#include <QUuid>

struct PromptInstallNotice {
    enum class Status {
        installed,
        alreadyInstalled,
        // One of the user's own snippets already says the template's text: nothing changed yet,
        // the banner asks whether the template may take it over.
        needsConsent,
    };

    QUuid id;
    QString title;
    QString trigger;
    Status status = Status::installed;

    friend bool operator==(const PromptInstallNotice &, const PromptInstallNotice &) = default;
};
