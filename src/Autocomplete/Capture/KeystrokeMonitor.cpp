#include "Autocomplete/Capture/KeystrokeMonitor.h"

#include "Platform/Keys/KeyTable.h"
#include "Platform/Keys/KeyboardLevels.h"
#include "Platform/RawInput/RawInputObserver.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace
{
constexpr quint32 xkBackSpace = 0xff08;
constexpr quint32 xkTab = 0xff09;
constexpr quint32 xkReturn = 0xff0d;
constexpr quint32 xkEscape = 0xff1b;
constexpr quint32 xkLeft = 0xff51;
constexpr quint32 xkUp = 0xff52;
constexpr quint32 xkRight = 0xff53;
constexpr quint32 xkDown = 0xff54;
constexpr quint32 xkKeypadEnter = 0xff8d;
// Shift+Tab arrives in this application's windows under its own keysym.
constexpr quint32 xkLeftTab = 0xfe20;

// A key of this application's own windows as the desktop's key stream would name it.
quint32 keysymOf(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return xkTab;
    case Qt::Key_Escape:
        return xkEscape;
    case Qt::Key_Return:
        return xkReturn;
    case Qt::Key_Enter:
        return xkKeypadEnter;
    case Qt::Key_Up:
        return xkUp;
    case Qt::Key_Down:
        return xkDown;
    case Qt::Key_Left:
        return xkLeft;
    case Qt::Key_Right:
        return xkRight;
    case Qt::Key_Backspace:
        return xkBackSpace;
    default:
        return event.nativeVirtualKey();
    }
}

quint64 flagsOf(Qt::KeyboardModifiers modifiers)
{
    quint64 flags = 0;
    if (modifiers.testFlag(Qt::ControlModifier))
        flags |= KeyFlag::command;
    if (modifiers.testFlag(Qt::MetaModifier))
        flags |= KeyFlag::control;
    if (modifiers.testFlag(Qt::AltModifier))
        flags |= KeyFlag::option;
    if (modifiers.testFlag(Qt::ShiftModifier))
        flags |= KeyFlag::shift;
    return flags;
}
}

KeystrokeMonitor::KeystrokeMonitor(RawInputObserver &input, KeyboardLevels &levels, OwnWindowFocused ownWindowFocused,
                                   QObject *parent)
    : QObject(parent)
    , m_input(input)
    , m_levels(levels)
    , m_ownWindowFocused(std::move(ownWindowFocused))
{
    connect(&m_input, &RawInputObserver::keyPressed, this, &KeystrokeMonitor::desktopKeyPressed);
}

KeystrokeMonitor::~KeystrokeMonitor()
{
    stop();
}

void KeystrokeMonitor::start()
{
    if (m_isStarted)
        return;
    m_isStarted = true;
    m_observing = m_input.start();
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

void KeystrokeMonitor::stop()
{
    if (!m_isStarted)
        return;
    m_isStarted = false;
    if (std::exchange(m_observing, false))
        m_input.stop();
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
    dropdownVisible = false;
}

std::optional<KeystrokeMonitor::SpecialKey> KeystrokeMonitor::specialKey(quint32 keysym)
{
    switch (keysym) {
    case xkTab:
    case xkLeftTab:
        return SpecialKey::tab;
    case xkEscape:
        return SpecialKey::escape;
    case xkReturn:
        return SpecialKey::returnKey;
    case xkUp:
        return SpecialKey::arrowUp;
    case xkDown:
        return SpecialKey::arrowDown;
    case xkLeft:
        return SpecialKey::arrowLeft;
    case xkRight:
        return SpecialKey::arrowRight;
    case xkKeypadEnter:
        return SpecialKey::enter;
    default:
        return std::nullopt;
    }
}

QString KeystrokeMonitor::printable(const QString &text)
{
    QString kept;
    for (const char32_t scalar : text.toUcs4()) {
        const QChar::Category category = QChar::category(scalar);
        if (category == QChar::Other_Control || category == QChar::Other_Format
            || category == QChar::Other_NotAssigned || QChar::isNonCharacter(scalar))
            continue;
        kept.append(QString::fromUcs4(&scalar, 1));
    }
    return kept;
}

bool KeystrokeMonitor::handleKeyDown(quint32 keysym, quint64 heldFlags, const QString &text)
{
    if (const auto special = specialKey(keysym)) {
        if (!dropdownVisible)
            return false;
        Q_EMIT didPressSpecialKey(*special);
        return *special == SpecialKey::tab || *special == SpecialKey::escape || *special == SpecialKey::arrowUp
            || *special == SpecialKey::arrowDown;
    }
    if (keysym == xkBackSpace) {
        Q_EMIT didPressBackspace();
        return false;
    }
    // Control (the shortcut modifier here) and Super make a shortcut, not text.
    if ((heldFlags & (KeyFlag::command | KeyFlag::control)) != 0)
        return false;
    const QString characters = printable(text);
    if (characters.isEmpty())
        return false;
    Q_EMIT didTypeCharacters(characters);
    return false;
}

void KeystrokeMonitor::desktopKeyPressed(quint32 keysym)
{
    if (!m_isStarted || (m_ownWindowFocused && m_ownWindowFocused()))
        return;
    // Read now, in the order the server reported them: the modifiers a moment later may already
    // be those of the next key.
    const quint64 flags = m_levels.heldFlags();
    const QString text = m_levels.levelText(keysym);
    // Handled after the event pump returns: what the press sets off (a read of the focused
    // field) must not hold up the other readers of the display.
    QMetaObject::invokeMethod(
        this,
        [this, keysym, flags, text] {
            if (m_isStarted)
                handleKeyDown(keysym, flags, text);
        },
        Qt::QueuedConnection);
}

bool KeystrokeMonitor::eventFilter(QObject *watched, QEvent *event)
{
    // A window's key press is also handed on to its focused item: only the window's copy counts.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType())
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return handleKeyDown(keysymOf(*key), flagsOf(key->modifiers()), key->text());
}
