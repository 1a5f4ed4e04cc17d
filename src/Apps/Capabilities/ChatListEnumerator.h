// Reads the chat titles visible in an application's window through its accessible tree.
#pragma once

#include <QStringList>

class AccessibleTreeReader;
class Workspace;

class ChatListEnumerator final
{
public:
    ChatListEnumerator(Workspace &workspace, AccessibleTreeReader &accessibility);

    // Up to `maxItems` distinct titles in the order the window shows them; empty when the
    // application is not running or its tree cannot be read.
    [[nodiscard]] QStringList enumerate(const QString &applicationID, qsizetype maxItems);

    // Between 2 and 100 characters on one line, with at least one letter.
    [[nodiscard]] static bool isLikelyTitle(const QString &text);

private:
    Workspace &m_workspace;
    AccessibleTreeReader &m_accessibility;
};
