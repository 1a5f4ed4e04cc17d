/*
 * Maps each action to its raw text, its label and its one-line explanation, and maps raw text back
 * to an action. Reading back compares against the output of postActionRawValue(), so the raw
 * strings are written in one place only. Labels and explanations go through Qt's translation,
 * while the raw text does not and stays the same in every language.
 */
#include "Models/PostAction.h"

#include <QCoreApplication>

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
    // Reached only when the value is outside the enum, since each enumerator returns above.
    return u"none"_s;
}

std::optional<PostAction> postActionFromRaw(const QString &raw)
{
    // A new enumerator has to be added to this list as well, or its raw text would not be read
    // back.
    for (auto action : {PostAction::none, PostAction::enter, PostAction::cmdEnter, PostAction::shiftEnter,
                        PostAction::tabEnter}) {
        // The comparison is case-sensitive: "cmdEnter" gives cmdEnter, while "cmdenter" and an
        // empty text give no action.
        if (postActionRawValue(action) == raw)
            return action;
    }
    return std::nullopt;
}

QString postActionLabel(PostAction action)
{
    // The source text is also the lookup key for translations, so rewording it here detaches the
    // existing ones.
    switch (action) {
    case PostAction::none:
        return QCoreApplication::translate("PostAction", "None");
    case PostAction::enter:
        return QCoreApplication::translate("PostAction", "↵ Enter");
    case PostAction::cmdEnter:
        return QCoreApplication::translate("PostAction", "Ctrl+↵ Ctrl+Enter");
    case PostAction::shiftEnter:
        return QCoreApplication::translate("PostAction", "⇧↵ Shift+Enter");
    case PostAction::tabEnter:
        return QCoreApplication::translate("PostAction", "⇥↵ Tab+Enter");
    }
    // A value outside the enum gets an empty label, unlike the raw text, which falls back to
    // "none".
    return {};
}

QString postActionBlurb(PostAction action)
{
    switch (action) {
    case PostAction::none:
        return QCoreApplication::translate("PostAction", "Just paste. You hit Send yourself.");
    case PostAction::enter:
        return QCoreApplication::translate("PostAction", "Press Enter after paste — submit forms / chat with Enter.");
    case PostAction::cmdEnter:
        return QCoreApplication::translate("PostAction", "Press Ctrl+Enter — Slack, ChatGPT, Linear sends.");
    case PostAction::shiftEnter:
        return QCoreApplication::translate("PostAction", "Press ⇧+Enter — newline in apps with Enter=send.");
    case PostAction::tabEnter:
        return QCoreApplication::translate("PostAction", "Tab then Enter — Trello card titles, Jira summaries.");
    }
    return {};
}
