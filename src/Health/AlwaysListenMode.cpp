#include "Health/AlwaysListenMode.h"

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
