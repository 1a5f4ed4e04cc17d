/*
 * Supplies the fixed list of phrases that the header's overrides hand out.
 */
#include "Voice/WakeWord/AbsentWakeWordDetector.h"

using namespace Qt::StringLiterals;

QStringList AbsentWakeWordDetector::builtInWakeWords()
{
    return {u"nolvar"_s, u"hey nolvar"_s, u"hi nolvar"_s, u"hello nolvar"_s, u"ok nolvar"_s, u"okay nolvar"_s};
}
