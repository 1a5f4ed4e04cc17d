// Whether a variant the settings reader would decode from its binary stream is one of the few
// plain kinds this app writes, walked as the reader walks it but never deeper than a fixed depth:
// the reader itself decodes nested containers by recursion, without a bound.
#pragma once

#include <QByteArray>
#include <QDataStream>
#include "Core/SettingsRefusal.h"

namespace StreamedVariantCheck
{
// Lists, maps and pairs inside one another. The app's deepest value is a map of texts.
inline constexpr int maximumDepth = 16;

struct Walk {
    // Why the reader must not decode the stream; empty when it may.
    SettingsRefusal refusal;
    // The lists, maps and pairs it holds.
    int containers = 0;
};

// `stream` as the reader hands it to the variant decoder, in the stream format `version`.
[[nodiscard]] Walk walk(const QByteArray &stream, QDataStream::Version version);
}
