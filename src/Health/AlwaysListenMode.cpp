#include "Health/AlwaysListenMode.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString rawValue(AlwaysListenMode mode)
{
    switch (mode) {
    case AlwaysListenMode::AlwaysOn:
        return u"always_on"_s;
    case AlwaysListenMode::WakeWord:
        return u"wake_word"_s;
    case AlwaysListenMode::Keyboard:
        return u"keyboard"_s;
    }
    return {};
}

std::optional<AlwaysListenMode> alwaysListenModeFromRaw(const QString &raw)
{
    for (AlwaysListenMode mode : {AlwaysListenMode::AlwaysOn, AlwaysListenMode::WakeWord, AlwaysListenMode::Keyboard}) {
        if (rawValue(mode) == raw)
            return mode;
    }
    return std::nullopt;
}

std::optional<AlwaysListenMode> alwaysListenModeFromStored(const QString &stored)
{
    // Earlier versions wrote the always-on mode under this name; it is read, never written.
    if (stored == u"continuous"_s)
        return AlwaysListenMode::AlwaysOn;
    return alwaysListenModeFromRaw(stored);
}

namespace
{
QString tr(const char *text)
{
    return QCoreApplication::translate("AlwaysListenMode", text);
}
}

QString shortLabel(AlwaysListenMode mode)
{
    switch (mode) {
    case AlwaysListenMode::AlwaysOn:
        return tr("ALWAYS");
    case AlwaysListenMode::WakeWord:
        return tr("WAKE");
    case AlwaysListenMode::Keyboard:
        break;
    }
    return tr("KEY");
}

QString displayName(AlwaysListenMode mode)
{
    switch (mode) {
    case AlwaysListenMode::AlwaysOn:
        return tr("Always on");
    case AlwaysListenMode::WakeWord:
        return tr("Wake word");
    case AlwaysListenMode::Keyboard:
        break;
    }
    return tr("Keyboard");
}

QString subtitle(AlwaysListenMode mode)
{
    switch (mode) {
    case AlwaysListenMode::AlwaysOn:
        return tr("Every voiced utterance gets transcribed. Speaker verification gates non-owner voices. Mic is "
                  "always hot.");
    case AlwaysListenMode::WakeWord:
        return tr("Say a trigger phrase to start dictating. Audio stays local until the trigger fires.");
    case AlwaysListenMode::Keyboard:
        break;
    }
    return tr("Push-to-talk only. Mic is off; press the dictation hotkey to capture a single utterance.");
}
