// The buttons under an answer: the same five each time, labelled in the interface language.
#pragma once

#include "DynamicIsland/IslandModels.h"

#include <QList>

class IslandAnswerButtons final
{
public:
    [[nodiscard]] const QList<AnswerAction> &actions() const { return m_actions; }

    // Back to the five in the language of now; false when they stood so already.
    bool reset();

    [[nodiscard]] static QList<AnswerAction> defaults();

private:
    QList<AnswerAction> m_actions = defaults();
};
