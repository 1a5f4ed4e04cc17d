// Voiceprint enrolment played by the test: it records what each step was given, can fail with a
// scripted reason, and can hold an enrolment until the test releases it.
#pragma once

#include "Onboarding/VoiceprintEnrolment.h"

#include <QCoro/QCoroSignal>
#include <QObject>

class ScriptedVoiceprintEnrolment final : public QObject, public VoiceprintEnrolment
{
    Q_OBJECT

public:
    QCoro::Task<std::optional<QString>> enroll(QStringList audioFiles) override
    {
        enrolled.append(audioFiles);
        if (hold) {
            ++waiting;
            co_await qCoro(this, &ScriptedVoiceprintEnrolment::released);
            --waiting;
        }
        co_return failure;
    }
    QCoro::Task<> calibrate(QStringList audioFiles) override
    {
        calibrated.append(audioFiles);
        co_return;
    }
    void archive(const QStringList &audioFiles, const std::optional<QString> &userId) override
    {
        archived.append(audioFiles);
        archivedFor.append(userId.value_or(QStringLiteral("<none>")));
    }

    // Lets every held enrolment go on.
    void release()
    {
        hold = false;
        Q_EMIT released();
    }

    bool hold = false;
    int waiting = 0;
    std::optional<QString> failure;
    QList<QStringList> enrolled;
    QList<QStringList> calibrated;
    QList<QStringList> archived;
    QStringList archivedFor;

Q_SIGNALS:
    void released();
};
