/*
 * Turns event kinds into their stored texts and back through one constant table. Both lookups scan
 * it from the top and the full list is read off it, so a kind missing from the table would be
 * written as "error" and left out of the list.
 */
#include "Core/EventKind.h"

namespace
{
struct KindName {
    EventKind kind;
    const char16_t *raw;
};

constexpr KindName kindNames[] = {
    {EventKind::captureBegin, u"capture.begin"}, {EventKind::captureEnd, u"capture.end"},
    {EventKind::gateDrop, u"gate.drop"},         {EventKind::voiceMatch, u"voice.match"},
    {EventKind::transcribe, u"transcribe"},      {EventKind::polish, u"polish"},
    {EventKind::paste, u"paste"},                {EventKind::stitch, u"stitch.flush"},
    {EventKind::perfCPU, u"perf.cpu"},           {EventKind::perfMemory, u"perf.memory"},
    {EventKind::perfStep, u"perf.step"},         {EventKind::wakeWord, u"wake.word"},
    {EventKind::bugReport, u"bug.report"},       {EventKind::update, u"update"},
    {EventKind::error, u"error"},                {EventKind::benchmark, u"benchmark"},
};
}

QString EventKinds::rawValue(EventKind kind)
{
    for (const auto &entry : kindNames) {
        if (entry.kind == kind)
            return QString::fromUtf16(entry.raw);
    }
    // Reached only by a kind without a table row. The other direction has no such fallback: an
    // unknown text gives no kind, not the error kind.
    return QStringLiteral("error");
}

std::optional<EventKind> EventKinds::fromRaw(const QString &raw)
{
    for (const auto &entry : kindNames) {
        if (raw == QStringView(entry.raw))
            return entry.kind;
    }
    return std::nullopt;
}

QList<EventKind> EventKinds::all()
{
    QList<EventKind> kinds;
    for (const auto &entry : kindNames)
        kinds.append(entry.kind);
    return kinds;
}
