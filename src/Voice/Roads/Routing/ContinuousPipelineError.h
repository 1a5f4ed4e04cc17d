// The last always-on failure the user should see: a headline, one sentence, when it happened and
// what kind it is, so the overlays can offer the matching way out.
#pragma once

#include <QDateTime>
#include <QString>

struct ContinuousPipelineError {
    enum class Kind { voiceprintMissing, speakerModelUnavailable, ambientMicFailed, generic };

    QString title;
    QString detail;
    QDateTime occurredAt;
    Kind kind = Kind::generic;

    friend bool operator==(const ContinuousPipelineError &, const ContinuousPipelineError &) = default;
};
