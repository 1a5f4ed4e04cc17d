// How the progress bar draws each step beside the current one: passed steps and upcoming steps
// each run together as one group rounded only at its ends, the current step is a pill of its own,
// and only a passed step or the current one can be picked.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct StepSegment {
    Q_GADGET
    Q_PROPERTY(bool isCurrent MEMBER isCurrent CONSTANT)
    Q_PROPERTY(bool isUpcoming MEMBER isUpcoming CONSTANT)
    Q_PROPERTY(bool canJump MEMBER canJump CONSTANT)
    Q_PROPERTY(bool roundsLeading MEMBER roundsLeading CONSTANT)
    Q_PROPERTY(bool roundsTrailing MEMBER roundsTrailing CONSTANT)

public:
    bool isCurrent = false;
    bool isUpcoming = false;
    bool canJump = false;
    bool roundsLeading = false;
    bool roundsTrailing = false;

    friend bool operator==(const StepSegment &, const StepSegment &) = default;
};

class StepProgressSegments : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static int stepCount();

    // Steps by index; `jumpable`: the bar has a jump action at all.
    Q_INVOKABLE [[nodiscard]] static StepSegment segment(int step, int current, bool jumpable);
};
