// How the Language and Tone steps store a choice in the profile store: the profile they write
// (the first one, or a new one), and the save. A refused save is logged and told to the user,
// and the step stays; pressing on again goes on whether or not the store takes it then.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

class EventLog;
class ModelContext;
class UserProfile;

class StepChoiceSaver : public QObject
{
    Q_OBJECT

public:
    // `step` names the step in the journal ("onboarding_language", "onboarding_tone").
    explicit StepChoiceSaver(QString step, QObject *parent = nullptr);

    // The first stored profile; a new one, inserted into `context`, when there is none or the
    // store cannot be read.
    [[nodiscard]] static std::shared_ptr<UserProfile> profileForWriting(ModelContext &context, const QDateTime &now);

    // Saves `context`: true when the step may move on (saved, or the user has already been told
    // that the choice was not kept). A refusal is logged to `log` (when given).
    bool saveAndMayMoveOn(ModelContext &context, EventLog *log);
    // Set while the last save was refused.
    [[nodiscard]] const QString &error() const { return m_error; }

Q_SIGNALS:
    void errorChanged();

private:
    void setError(const QString &error);

    QString m_step;
    QString m_error;
    bool m_userWasTold = false;
};
