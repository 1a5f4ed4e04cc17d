/*
 * Leaves both arguments untouched, so a call has no effect.
 */
#include "Voice/Delivery/SnippetUsageBumper.h"

void SnippetUsageBumper::bump(const QList<SnippetHit> &hits, ModelContainer &container)
{
    Q_UNUSED(hits);
    Q_UNUSED(container);
}
