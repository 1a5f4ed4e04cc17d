// The single way text reaches another application: clipboard lease, the safety checks, Control+V,
// verification through the focused field, and the post-paste keys, each re-checked before it goes.
#pragma once

#include "Models/PostAction.h"
#include "TextDelivery/DeliveryGuard.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "TextDelivery/PasteDeliveryResult.h"
#include "TextDelivery/TargetWindow.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <optional>

class Clock;
class EventLog;
class FaultReporter;
class FocusedElementReader;
class KeyPoster;
class Pasteboard;
class PasteboardLease;
class SettingsStore;
class Workspace;

class PasteService final : public QObject
{
    Q_OBJECT

public:
    // What the paste asks of other services at the moment it runs.
    struct Gates {
        std::function<bool()> accessibilityGranted;
        std::function<bool()> signedIn;
    };

    // `history` may be null: nothing is recorded then.
    PasteService(Pasteboard &pasteboard, KeyPoster &keys, Workspace &workspace, FocusedElementReader &accessibility,
                 NolvarClipboardService *history, Gates gates, SettingsStore &settings, Clock &clock,
                 EventLog &eventLog, FaultReporter &faultReporter, QObject *parent = nullptr);
    ~PasteService() override;

    // Delivers the text into the focused field of `window` (unknown: the window in front, when it
    // is the host's, or whatever is in front without a host), and only while that very window is
    // in front. Never fails: every outcome is in the result. Refused texts are left on the
    // clipboard only: also where the focused element cannot be read, since nothing then says it
    // is not a password field. `front` is the window in front as the caller has just read it;
    // without one the paste reads it itself.
    QCoro::Task<PasteDeliveryResult> pasteIntoFocusedField(QString text, std::optional<QString> hostApplicationID,
                                                           NolvarClipboardService::Source source,
                                                           TargetWindow window = {},
                                                           std::optional<RunningApplication> front = std::nullopt);
    // Clipboard only: recorded, written without marker; no lease, no key.
    void copyToClipboard(const QString &text, const std::optional<QString> &hostApplicationID,
                         NolvarClipboardService::Source source);

    // Posts the keys of a post-paste action into `window` (unknown: the window of `expectedHost`
    // in front); nothing when another window, a password field, a terminal or an authentication
    // surface has come to the front since the paste.
    QCoro::Task<bool> postAction(PostAction action, QString expectedHost, TargetWindow window = {});
    // One key into `window` (unknown: the window of `expectedHost` in front), only while the guard
    // holds for it; a refusal is logged under `step`.
    QCoro::Task<bool> postKeyInto(TargetWindow window, QString expectedHost, quint16 virtualKey, quint64 flags,
                                  QString step);
    // Return alone, stamped as a synthetic key, the same way (chat switching).
    QCoro::Task<bool> postReturnInto(TargetWindow window, QString expectedHost, QString step);
    // `count` presses of one key into `window`, each held `dwellMs`, the guard checked before every
    // one: a window that comes forward meanwhile gets none of the rest. False at the first refusal,
    // logged under `step`.
    bool postKeysInto(const TargetWindow &window, quint16 virtualKey, quint64 flags, qsizetype count, qint64 dwellMs,
                      const QString &step);
    // The checks before anything goes into another application's window.
    [[nodiscard]] DeliveryGuard::Check checkTarget(const TargetWindow &window) const { return m_guard.check(window); }
    // The window in front when it is the host's (any window without a host); else unknown.
    [[nodiscard]] TargetWindow windowInFront(const QString &hostApplicationID);

    // From a Control+V that the host is known to have received (it asked for the clipboard), how
    // long its text is waited for before the paste ends: a busy application inserts what it took
    // when it gets round to it.
    static constexpr qint64 lateLandingMs = 3000;
    // How many times the program of `window` has asked for our clipboard's text so far; a count
    // that grew after a key is the proof that the key reached it.
    [[nodiscard]] qint64 clipboardRequestsBy(const TargetWindow &window);

    [[nodiscard]] qint64 pasteReadyDelayMs(const QString &hostApplicationID) const;
    [[nodiscard]] qint64 pasteRetryDelayMs(const QString &hostApplicationID) const;
    [[nodiscard]] qint64 keyDwellMs() const;
    // The focused element of the host (or of the frontmost application when none is given).
    [[nodiscard]] FocusedElementSnapshot focusedElementSnapshot(const std::optional<QString> &applicationID);
    [[nodiscard]] static bool isSystemAuthenticationBundle(const QString &applicationID);

    [[nodiscard]] PasteboardLease &lease() { return *m_lease; }

    // A paste is under way, or one that landed has still to give the user's clipboard back:
    // quitting now would leave the dictated text where the user's own was.
    // clipboardHoldEnded() tells when that may have stopped being so.
    [[nodiscard]] bool holdsClipboard() const;
    // The application quits without waiting any longer: no key goes into any window from now on,
    // and every paste that landed gives the user's clipboard back at once.
    void closeForQuit();

Q_SIGNALS:
    void clipboardHoldEnded();

private:
    class PasteUnderWay;
    // What a paste watches for in the field after its key.
    struct Watch {
        TargetWindow window;
        QString text;
        // The program's clipboard requests before the last Control+V.
        qint64 requestsBefore = 0;
        qint64 keyAtMs = 0;
        // The program asked for the clipboard after the key.
        bool taken = false;
        std::optional<qint64> landedAtMs;
    };
    // Reads the field every few milliseconds for up to `forMs`, until its value has moved (or
    // shows the text, or was never an editable one); notes a clipboard request meanwhile.
    QCoro::Task<> watchField(PasteDeliveryResult &result, Watch &watch, qint64 forMs);

    // Keys are permitted and can be posted at all.
    [[nodiscard]] bool keysMayGo() const;
    // The key itself, with the configured dwell: every caller has just checked the guard.
    bool postKey(quint16 virtualKey, quint64 flags);
    // Logs a refused key under `step`.
    void logKeyRefused(const TargetWindow &window, const DeliveryGuard::Check &check, const QString &step);
    [[nodiscard]] QString frontmostID();
    [[nodiscard]] qint64 hostProcessID(const std::optional<QString> &applicationID);
    [[nodiscard]] static TargetWindow windowInFront(const QString &hostApplicationID,
                                                    const std::optional<RunningApplication> &front);
    // The focused element of the window's process, read while that window is in front.
    [[nodiscard]] FocusedElementSnapshot focusedElementOf(const TargetWindow &window);
    // The window's field right after our Control+V. A host handling the key asks us for the
    // clipboard and waits for it without answering anyone else, while a full read would wait for
    // the host: it would get the clipboard only after giving up on it (an empty paste). So each
    // question waits only briefly, and a read left unanswered is unknown (the empty snapshot).
    [[nodiscard]] FocusedElementSnapshot focusedElementAfterPaste(const TargetWindow &window);
    // The refused text stays on the clipboard, unmarked, for a manual paste.
    PasteDeliveryResult leaveOnClipboard(const QString &text, PasteDeliveryResult result,
                                         PasteDeliveryResult::Refusal refusal);
    PasteDeliveryResult refuseSecuritySurface(const QString &text, const QString &target, PasteDeliveryResult result);
    PasteDeliveryResult refuseTargetWindow(const QString &text, const TargetWindow &window, PasteDeliveryResult result);
    PasteDeliveryResult refuseUnreadableFocus(const QString &text, const TargetWindow &window,
                                              PasteDeliveryResult result);

    Pasteboard &m_pasteboard;
    KeyPoster &m_keys;
    Workspace &m_workspace;
    FocusedElementReader &m_accessibility;
    NolvarClipboardService *m_history;
    Gates m_gates;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_eventLog;
    FaultReporter &m_faultReporter;
    PasteboardLease *m_lease;
    DeliveryGuard m_guard;
    int m_pastesUnderWay = 0;
    bool m_closedForQuit = false;
};
