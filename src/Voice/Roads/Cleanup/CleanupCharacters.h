// The character sets transcript clean-up trims with.
#pragma once

#include <QChar>

namespace CleanupCharacters
{
// , . ! ? … — – - « » " “ ”: what may close or open a spoken sentence.
[[nodiscard]] inline bool isSentencePunctuation(QChar c)
{
    switch (c.unicode()) {
    case u',':
    case u'.':
    case u'!':
    case u'?':
    case 0x2026:
    case 0x2014:
    case 0x2013:
    case u'-':
    case 0x00AB:
    case 0x00BB:
    case u'"':
    case 0x201C:
    case 0x201D:
        return true;
    default:
        return false;
    }
}

// ( ) [ ] { } < >
[[nodiscard]] inline bool isBracket(QChar c)
{
    switch (c.unicode()) {
    case u'(':
    case u')':
    case u'[':
    case u']':
    case u'{':
    case u'}':
    case u'<':
    case u'>':
        return true;
    default:
        return false;
    }
}
}
