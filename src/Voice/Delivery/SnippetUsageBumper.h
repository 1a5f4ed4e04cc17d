// Records that expanded snippets were used: their use counts and last-use times.
#pragma once

#include "Voice/Text/SnippetHit.h"

#include <QList>

class ModelContainer;

namespace SnippetUsageBumper
{
// Never fails towards the caller; an empty list changes nothing.
void bump(const QList<SnippetHit> &hits, ModelContainer &container);
}
