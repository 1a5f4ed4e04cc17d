// The logging category of the owner's voiceprint: enrolment, features, archive and calibration.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSpeaker)
