#include "Voice/Cleanup/WhisperHallucinationCheck.h"

bool looksLikeWhisperHallucination(const QString &)
{
    return false;
}
