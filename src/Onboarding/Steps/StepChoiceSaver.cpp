/*
 * Picks the profile a step writes its choice to and saves the context, where the caller changes
 * the profile between the two calls and passes the same context to both.
 */
#include "Onboarding/Steps/StepChoiceSaver.h"

#include "Core/EventLog.h"
#include "Models/ModelContext.h"
#include "Models/UserProfile.h"

using namespace Qt::StringLiterals;

StepChoiceSaver::StepChoiceSaver(QString step, QObject *parent)
    : QObject(parent)
    , m_step(std::move(step))
{
}

std::shared_ptr<UserProfile> StepChoiceSaver::profileForWriting(ModelContext &context, const QDateTime &now)
{
    StoreError error;
    const auto profiles = context.fetch<UserProfile>({}, &error);
    if (!profiles.isEmpty())
        return profiles.constFirst();
    auto profile = UserProfile::create(now);
    context.insert(profile);
    return profile;
}

bool StepChoiceSaver::saveAndMayMoveOn(ModelContext &context, EventLog *log)
{
    StoreError error;
    if (context.save(&error)) {
        setError({});
        return true;
    }
    if (log) {
        log->log(EventKind::error, u"Onboarding choice could not be saved"_s, {},
                 {{u"step"_s, m_step + u"_save_failed"_s}, {u"error"_s, error.message}});
    }
    // The first refusal returns false and shows the error; the next returns true, so a broken
    // store cannot trap the user on the step. The log entry above is written both times.
    if (m_userWasTold)
        return true;
    m_userWasTold = true;
    setError(tr("Your choice could not be saved, so Nolvar may not remember it. Continue again to go on anyway."));
    return false;
}

void StepChoiceSaver::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}
