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
