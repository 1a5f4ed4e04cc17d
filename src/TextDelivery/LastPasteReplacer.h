// Replaces the text of the last paste in the host with a new version, in place, or changes nothing
// and says so: through the field's accessible editing interface where it has one, else by keys
// while the caret still stands right after that text; either way the field is read back.
#pragma once

#include "TextDelivery/PasteService.h"

#include <QCoro/QCoroTask>
#include <QObject>

class Clock;
class EventLog;
class FocusedElementReader;
class FocusedTextEditor;
class HostActivation;
struct PasteboardSnapshot;

class LastPasteReplacer final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 arrowDwellMs = 3;
    static constexpr qint64 restoreAfterPasteMs = 600;
    // How long a field may take to show the pasted replacement, and how often it is read meanwhile.
    static constexpr qint64 keystrokeCheckMs = 1000;
    static constexpr qint64 keystrokeCheckEveryMs = 50;

    struct Peers {
        PasteService &paste;
        HostActivation &activation;
        FocusedElementReader &reader;
        FocusedTextEditor &editor;
    };

    LastPasteReplacer(Peers peers, PasteService::Gates gates, Clock &clock, EventLog &eventLog,
                      QObject *parent = nullptr);

    // True only when the field was read to hold the new text exactly where the old one was, the
    // rest unchanged; false when nothing was changed (or, logged, when it could not be put back).
    QCoro::Task<bool> replacePreviouslyPasted(QString previousText, QString newText, QString hostApplicationID);

    // Whether the caret of the field stands right after `pastedText`, so that selecting that many
    // characters to its left selects exactly the pasted text.
    [[nodiscard]] static bool caretFollowsText(const std::optional<QString> &value, const std::optional<qint64> &caret,
                                               const QString &pastedText);

private:
    enum class Road { replaced, untouched, leftChanged };

    // The checks of every delivery into another application, and the session; a refusal is
    // logged under `step`.
    [[nodiscard]] bool guardHolds(const TargetWindow &window, const QString &step);
    [[nodiscard]] Road accessibleReplace(const TargetWindow &window, const QString &previousText,
                                         const QString &newText);
    QCoro::Task<Road> keystrokeReplace(TargetWindow window, QString previousText, QString newText);
    // Reads the field until it holds `intended` or the check's time is up; the last value read.
    QCoro::Task<std::optional<QString>> awaitFieldValue(TargetWindow window, QString intended,
                                                        qint64 forMs = keystrokeCheckMs);
    // Puts the field back to `before` after a keystroke replacement that did not read back right.
    QCoro::Task<bool> undoKeystrokeReplace(TargetWindow window, QString before);
    void restoreIfStillOurs(const PasteboardSnapshot &snapshot, const QString &markerID);
    void logFailure(const QString &message, const QString &step, const QString &hostApplicationID);

    Peers m_peers;
    PasteService::Gates m_gates;
    Clock &m_clock;
    EventLog &m_eventLog;
};
