// Another process's windows worked as a user without a pointer works them: keys typed through
// X11's test extension into the window in front, and the keyboard's focus followed as a screen
// reader follows it, by the accessibility bus's word of each control that takes it, with what the
// bus says of that control and whether a focus ring is drawn round it on the screen.
#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

typedef struct _AtspiAccessible AtspiAccessible;
typedef struct _AtspiEvent AtspiEvent;
typedef struct _AtspiEventListener AtspiEventListener;

class KeyboardFocus
{
public:
    // A control as the bus tells it.
    struct Control {
        // The bus's role name ("push button", "check box", "radio button", "text"…).
        QString role;
        QString name;
        QString description;
        bool checked = false;
        // Picked, as a row of a list is.
        bool selected = false;
        bool enabled = false;
        // Where it is drawn, on the screen.
        QRect extents;

        // How a reader says it, for a failure's message.
        [[nodiscard]] QString said() const;
        // What tells one control from another in a walk.
        [[nodiscard]] QString key() const { return role + QStringLiteral(": ") + name; }
    };

    // Follows the focus in the windows of the process `pid`.
    explicit KeyboardFocus(qint64 pid);
    ~KeyboardFocus();
    KeyboardFocus(const KeyboardFocus &) = delete;
    KeyboardFocus &operator=(const KeyboardFocus &) = delete;

    // Whether the bus takes the focus events this follows.
    [[nodiscard]] bool listening() const { return m_listener != nullptr; }
    // Looks the focus up in the process's windows, for a focus taken before anything listened:
    // the deepest showing control that says it is focused, kept as the focus (no move is counted).
    void lookUp();
    // How often the focus moved, as the bus told it.
    [[nodiscard]] int moves() const { return m_moves; }
    // The control that holds the focus now, read afresh; none before the focus first moved.
    [[nodiscard]] std::optional<Control> focused() const;
    // Types `keys`, xdotool's names of one key with what is held with it ("Tab", "shift+Tab",
    // "space", "Return"), into the window in front.
    [[nodiscard]] static bool type(const QString &keys);
    // Holds `key` down, or lets it go.
    [[nodiscard]] static bool hold(const QString &key, bool down);
    // Types `keys` and waits for the focus to move: the control it moved to, or none when it did
    // not move within `timeoutMs` of the application answering the bus again.
    [[nodiscard]] std::optional<Control> move(const QString &keys, int timeoutMs = 4000);
    // Whether the process answers a call over the bus within `timeoutMs`: its event loop runs.
    [[nodiscard]] bool answers(int timeoutMs) const;
    // Waits until the focus has moved since `moves` (a count moves() gave).
    [[nodiscard]] bool waitForMove(int moves, int timeoutMs);
    // Whether a ring of `colour` is drawn round the control that holds the focus (in the band just
    // outside or inside its edges, along most of them) and has gone from round the control that
    // held it before, where that one stayed in its place: what a control draws in the colour
    // itself (a gradient near its edge) is there either way. Waits up to `timeoutMs` for a frame.
    [[nodiscard]] bool ringShown(const QColor &colour, int timeoutMs = 1500);
    // What the last ringShown() that failed found wrong.
    [[nodiscard]] QString ringProblem() const { return m_ringProblem; }
    // Every control a user can act on now in the window that holds the focus: enabled push,
    // check, radio and toggle buttons, and editable texts.
    [[nodiscard]] QList<Control> actionable() const;
    // Whether the process shows an object called `name`.
    [[nodiscard]] static bool shows(qint64 pid, const QString &name);

private:
    static void heard(AtspiEvent *event, void *self);

    // How much of a control's edges shows a colour, where the control stands.
    struct EdgeLook {
        QRect extents;
        int looked = 0;
        // The lines across the edges that meet the colour, and in how many points all told.
        int found = 0;
        int points = 0;
        [[nodiscard]] bool mostly() const { return looked > 0 && found * 10 >= looked * 7; }
    };
    [[nodiscard]] static EdgeLook look(AtspiAccessible *control, const QColor &colour);

    // How long an application may be held up before a key it was sent counts as lost.
    static constexpr int answerLimitMs = 20000;

    qint64 m_pid;
    AtspiEventListener *m_listener = nullptr;
    AtspiAccessible *m_focused = nullptr;
    // The control that held the focus before, and how its edges looked then.
    AtspiAccessible *m_before = nullptr;
    EdgeLook m_beforeLook;
    QString m_ringProblem;
    int m_moves = 0;
};
