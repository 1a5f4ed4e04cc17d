// Replaces the text of the last paste in the host with a new version, in place, but only while the
// caret still stands right after that text and only restoring a clipboard that is still ours.
#pragma once

#include "TextDelivery/PasteService.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>

class Clock;
class EventLog;
class HostActivation;
class KeyPoster;
struct PasteboardSnapshot;
class Workspace;

class LastPasteReplacer final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 arrowDwellMs = 3;
    static constexpr qint64 restoreAfterPasteMs = 600;

    LastPasteReplacer(PasteService &paste, HostActivation &activation, KeyPoster &keys, Workspace &workspace,
                      PasteService::Gates gates, Clock &clock, EventLog &eventLog, QObject *parent = nullptr);

    // True when the new text was put in place; false (with the host and clipboard left alone)
    // when the replacement could not be made safely.
    QCoro::Task<bool> replacePreviouslyPasted(QString previousText, QString newText, QString hostApplicationID);
    QCoro::Task<bool> keystrokeReplace(QString previousText, QString newText, QString hostApplicationID);

    // Whether the caret of the field stands right after `pastedText`, so that selecting that many
    // characters to its left selects exactly the pasted text.
    [[nodiscard]] static bool caretFollowsText(const std::optional<QString> &value, const std::optional<qint64> &caret,
                                               const QString &pastedText);

private:
    [[nodiscard]] QString frontmostID();
    bool postArrows(quint16 virtualKey, quint64 flags, qsizetype count);
    void restoreIfStillOurs(const PasteboardSnapshot &snapshot, const QString &markerID);

    PasteService &m_paste;
    HostActivation &m_activation;
    KeyPoster &m_keys;
    Workspace &m_workspace;
    PasteService::Gates m_gates;
    Clock &m_clock;
    EventLog &m_eventLog;
};
