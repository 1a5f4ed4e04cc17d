// A paste service over scripted desktop facilities and a manual clock: an editor in front whose
// focused field takes a paste (or not), and helpers to run a paste to its end.
#pragma once

#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Platform/Keys/KeyTable.h"
#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "TextDelivery/PasteService.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedFocusedElementReader.h"
#include "support/ScriptedKeyPoster.h"
#include "support/ScriptedPasteboard.h"
#include "support/ScriptedWorkspace.h"
#include "support/TaskProbe.h"

#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

// The order of the members matters: the history and paste services are given the ones above them,
// so those must be built first and destroyed last.
struct DeliveryFixture {
    static constexpr qint64 editorPid = 100;
    static constexpr qint64 terminalPid = 200;
    inline static const QString editor = u"org.gnome.TextEditor"_s;
    inline static const QString terminal = u"org.gnome.Terminal"_s;

    QTemporaryDir folder;
    // The settings file lies in the temporary folder, so each fixture starts without one and
    // leaves none behind.
    SettingsStore settings{folder.filePath(u"nolvar.conf"_s)};
    ManualClock clock;
    RecordingEventLog eventLog;
    RecordingFaultReporter faultReporter;
    ScriptedPasteboard pasteboard;
    ScriptedKeyPoster keys;
    ScriptedWorkspace workspace;
    ScriptedFocusedElementReader accessibility;
    NolvarClipboardService history{settings, clock, eventLog, faultReporter};
    bool accessibilityGranted = true;
    bool signedIn = true;
    // Whether Control+V changes the editor's field.
    bool fieldTakesPaste = true;
    // The gates read the two flags when they are called, so a test can change them after the
    // fixture is built.
    PasteService paste{pasteboard,
                       keys,
                       workspace,
                       accessibility,
                       &history,
                       PasteService::Gates{[this] { return accessibilityGranted; }, [this] { return signedIn; }},
                       settings,
                       clock,
                       eventLog,
                       faultReporter};

    DeliveryFixture()
    {
        workspace.addApplication({editor, u"Text Editor"_s, editorPid, 1});
        workspace.addApplication({terminal, u"Terminal"_s, terminalPid, 2});
        workspace.bringToFront(editor);
        setEditorValue(u"Hello "_s);
        // Plays the editor's part: a posted V appends the pasteboard's text to the field, so
        // "Hello " with "world" on the pasteboard becomes "Hello world". Modifiers are not looked
        // at here; controlVCount() checks them. With no text on the pasteboard the value stays the
        // same.
        keys.setOnPost([this](const ScriptedKeyPoster::Posted &key) {
            if (fieldTakesPaste && key.virtualKey == VirtualKey::v) {
                const auto text = pasteboard.text();
                setEditorValue(editorValue() + text.value_or(QString()));
            }
        });
    }

    void setEditorValue(const QString &value)
    {
        accessibility.setFocused(editorPid, {u"AXTextField"_s, {}, {}, value});
    }
    // A field without a value reads as empty, the same as one holding an empty string.
    [[nodiscard]] QString editorValue() { return accessibility.focusedElement(editorPid).value.value_or(QString()); }

    // Runs a task, moving the clock in small steps, until it ends (or a minute has passed).
    template <typename T>
    T finish(QCoro::Task<T> task, qint64 stepMs = 10)
    {
        auto probe = TaskProbe<T>::start(std::move(task));
        // Only the manual clock moves, so a minute here is no real wait: at 10 ms a step it is at
        // most 6000 steps. Larger steps are fewer but may jump past several of a task's timers at
        // once.
        for (qint64 elapsed = 0; !probe->finished() && elapsed < 60000; elapsed += stepMs)
            clock.advance(stepMs);
        // Without a finished task there is no value to return, so the whole test program is
        // stopped.
        if (!probe->finished())
            qFatal("task did not finish");
        return *probe->value();
    }

    // Delivers as dictation and returns once the paste task has ended, with the clock moved on by
    // as long as it took.
    PasteDeliveryResult pasteText(const QString &text, const std::optional<QString> &host = editor)
    {
        return finish(paste.pasteIntoFocusedField(text, host, NolvarClipboardService::Source::dictation));
    }

    [[nodiscard]] int controlVCount() const
    {
        int count = 0;
        // The flags must equal `command` exactly, so a V posted with a further modifier, or with
        // none, is not counted.
        for (const auto &key : keys.posted())
            count += key.virtualKey == VirtualKey::v && key.flags == KeyFlag::command ? 1 : 0;
        return count;
    }
    [[nodiscard]] bool historyHas(const QString &text) const
    {
        // Compares whole texts: an item that merely contains `text`, or differs by a space, does
        // not match.
        for (const auto &item : history.items()) {
            if (item.text == text)
                return true;
        }
        return false;
    }
};
