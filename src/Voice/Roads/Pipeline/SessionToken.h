// The textual form of a session token as event payloads carry it.
#pragma once

#include <QUuid>

[[nodiscard]] inline QString sessionTokenText(const QUuid &token)
{
    return token.toString(QUuid::WithoutBraces).toUpper();
}
