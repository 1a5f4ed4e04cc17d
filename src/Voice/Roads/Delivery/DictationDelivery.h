// Where a finished dictation goes: pasted into its host, copied, or kept in the history only;
// and the outcome delivery answers with. Delivery shows nothing: the one that owns what is on
// show acts on the outcome.
#pragma once

#include "Models/PostAction.h"
#include "TextDelivery/TargetWindow.h"
#include "Voice/Roads/Text/SnippetHit.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

// One session's final text and the session facts fixed when the flow produced it.
struct FinalizedDictation {
    QString transcript;
    QString polished;
    QString tone;
    std::optional<QString> language;
    QString host;
    // The window the dictation began in; unknown for a retry, which goes where the host's window is now.
    TargetWindow window;
    double durationSeconds = 0.0;
    bool polishEnabled = false;
    QUuid sessionToken;
    // Read from the session being delivered, never from whichever session is current by then.
    QString activationSource;
    bool isSandboxedTryIt = false;
    // A newer session owns what is on show: the text reaches the user headless.
    bool superseded = false;
};

// How a delivery ended.
struct DeliveryOutcome {
    enum class Ending {
        // Delivered for a superseded session: nothing is to show.
        headless,
        // What is on show stopped being the session's during delivery, or delivery went away:
        // delivery stopped there.
        stopped,
        // The result is to show.
        delivered,
    };
    Ending ending = Ending::stopped;
    // The text landed in the host's field.
    bool pasted = false;
    // The host did not come to the front: the text went to the clipboard, and its result is to
    // show at once, whatever the ending.
    bool hostNotInFront = false;
    // The key after the paste, and whether it was sent.
    PostAction postAction = PostAction::none;
    bool postActionSent = false;
};

class DictationDelivery
{
public:
    virtual ~DictationDelivery() = default;

    // Delivers once; never throws, never shows anything. `phaseLost` is asked after each wait:
    // true once the session no longer owns what is on show (a newer session, a cancel), and
    // delivery stops there. Returns when delivery is over (the record and the other bookkeeping
    // may still be running).
    virtual QCoro::Task<DeliveryOutcome> finalizeDictation(FinalizedDictation dictation,
                                                           std::function<bool()> phaseLost) = 0;
    // Main thread: counts the snippets a dictation expanded and reports those installed from a
    // prompt template. A delivery that keeps no usage ignores it.
    virtual void recordSnippetUse(const QList<SnippetHit> &hits) { Q_UNUSED(hits) }
    // Main thread: the application quits before this dictation's delivery ended. It is kept in the
    // history marked not delivered, with its text when it has one (none while it was still being
    // transcribed), since nothing says it reached the window; one whose paste has landed already
    // is delivered, whatever key was still to follow it. A delivery that keeps no records ignores
    // it.
    virtual void keepUndeliveredAtQuit(const FinalizedDictation &dictation) { Q_UNUSED(dictation) }

protected:
    DictationDelivery() = default;
    DictationDelivery(const DictationDelivery &) = default;
    DictationDelivery &operator=(const DictationDelivery &) = default;
};
