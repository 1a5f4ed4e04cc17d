/*
 * Builds the translated answer buttons and replaces the held ones when they differ.
 */
#include "DynamicIsland/IslandAnswerButtons.h"

#include "DynamicIsland/IslandText.h"

using namespace Qt::StringLiterals;

bool IslandAnswerButtons::reset()
{
    // defaults() translates its labels at each call, so after a language change the comparison
    // fails and the list is replaced; otherwise the caller learns that nothing moved.
    if (m_actions == defaults())
        return false;
    m_actions = defaults();
    return true;
}

QList<AnswerAction> IslandAnswerButtons::defaults()
{
    return {
        {u"insert"_s, u"↵ "_s + islandText(QT_TRANSLATE_NOOP("IslandStore", "Insert")), true},
        {u"adjust"_s, u"✦ "_s + islandText(QT_TRANSLATE_NOOP("IslandStore", "Adjust")), false},
        {u"copy"_s,
         islandText(QT_TRANSLATE_NOOP("IslandStore", "Ctrl+C %1"))
             .arg(islandText(QT_TRANSLATE_NOOP("IslandStore", "Copy"))),
         false},
        {u"retry"_s, u"↻ "_s + islandText(QT_TRANSLATE_NOOP("IslandStore", "Retry")), false},
        {u"next"_s, u"→ "_s + islandText(QT_TRANSLATE_NOOP("IslandStore", "Next")), false},
    };
}
