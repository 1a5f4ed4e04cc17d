// The read-aloud scripts of voice enrolment, one per language the scripts exist in, and the
// choice of script for a language code.
#pragma once

#include "Voice/Roads/Templates/EnrollmentLine.h"

#include <QList>

namespace PromptCatalog
{
// The script of the code's language (the part before the first hyphen, any letter case), else
// English; never empty.
[[nodiscard]] const QList<EnrollmentLine> &enrollmentScript(const QString &languageCode);
// How many lines every script has: the number of recordings enrolment asks for.
[[nodiscard]] int enrollmentLineCount();
}
