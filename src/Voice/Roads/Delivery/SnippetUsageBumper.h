// Records that expanded snippets were used: their use counts and last-use times, and the use of
// snippets installed from a prompt template.
#pragma once

#include "Voice/Roads/Text/SnippetHit.h"

#include <QList>

class AnalyticsSink;
class Clock;
class ModelContainer;
class PromptTemplateAttribution;

namespace SnippetUsageBumper
{
// Main thread (the container's main context). Never fails towards the caller; an empty list
// changes nothing. Each hit counts once, so two expansions of one snippet add 2.
void bump(const QList<SnippetHit> &hits, ModelContainer &container, const Clock &clock,
          const PromptTemplateAttribution &attribution, AnalyticsSink &analytics);
}
