#include "Models/PostAction.h"

using namespace Qt::StringLiterals;

QString postActionRawValue(PostAction action)
{
    switch (action) {
    case PostAction::none:
        return u"none"_s;
    case PostAction::enter:
        return u"enter"_s;
    case PostAction::cmdEnter:
        return u"cmdEnter"_s;
    case PostAction::shiftEnter:
        return u"shiftEnter"_s;
    case PostAction::tabEnter:
        return u"tabEnter"_s;
    }
    return u"none"_s;
}

std::optional<PostAction> postActionFromRaw(const QString &raw)
{
    for (auto action : {PostAction::none, PostAction::enter, PostAction::cmdEnter, PostAction::shiftEnter,
                        PostAction::tabEnter}) {
        if (postActionRawValue(action) == raw)
            return action;
    }
    return std::nullopt;
}
