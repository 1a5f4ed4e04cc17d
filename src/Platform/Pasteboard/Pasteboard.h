// The desktop's clipboard as the delivery code sees it: its change count, its contents, and
// text written with an optional private marker type beside it (by text delivery's lease alone).
#pragma once

#include "Platform/Pasteboard/PasteboardSnapshot.h"

#include <optional>

// Whether clipboard managers are asked to keep a write out of their history.
enum class PasteboardPrivacy { ordinary, secret };

class Pasteboard
{
public:
    virtual ~Pasteboard() = default;

    // Grows every time the clipboard gets a new owner or new contents (ours included).
    [[nodiscard]] virtual qint64 changeCount() = 0;
    [[nodiscard]] virtual PasteboardSnapshot capture() = 0;

    // The type and value of the hint of a secret write.
    [[nodiscard]] static QString passwordManagerHintType() { return QStringLiteral("x-kde-passwordManagerHint"); }
    [[nodiscard]] static QByteArray passwordManagerHintSecret() { return QByteArrayLiteral("secret"); }
    // The text under `markerType` on the first item, if any.
    [[nodiscard]] virtual std::optional<QString> marker(const QString &markerType) = 0;
    // The plain text on the clipboard, if any.
    [[nodiscard]] virtual std::optional<QString> text() = 0;
    // How many times the program that made `window` has asked for the contents of a clipboard we
    // owned (its text, not merely the list of its types) since this process began. A program asks
    // so only once a paste key has reached it: the proof that it did. 0 where it cannot be seen.
    [[nodiscard]] virtual qint64 contentRequestsBy(quint64 window)
    {
        Q_UNUSED(window)
        return 0;
    }
    // Returns once the display has handled everything asked of it so far: a stalled display
    // holds it until it runs again.
    virtual void catchUp() {}

protected:
    Pasteboard() = default;
    Pasteboard(const Pasteboard &) = default;
    Pasteboard &operator=(const Pasteboard &) = default;

private:
    // The clipboard is written only under text delivery's lease, which puts the user's contents
    // back after a paste and never over anything copied since.
    friend class PasteboardLease;

    // Clears the clipboard, then writes the snapshot's items (nothing for an empty snapshot).
    virtual void restore(const PasteboardSnapshot &snapshot) = 0;
    // One item: the text as plain text, and `marker` under `markerType` when a marker is given. A
    // secret write also carries the hint clipboard managers honour ("x-kde-passwordManagerHint").
    virtual void writeText(const QString &text, const QString &markerType, const std::optional<QString> &marker,
                           PasteboardPrivacy privacy) = 0;
};
