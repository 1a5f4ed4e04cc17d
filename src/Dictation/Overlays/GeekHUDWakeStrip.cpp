/*
 * Works out the strip's text and colours from one set of wake-word readings, keeping nothing
 * between calls. strip() asks livePath() for the live recogniser and lastFire() for the lane that
 * fired last. It uses the latter's colour both for the "last:" item and for the tint, so the two
 * agree. Each lane has one colour wherever it appears, and Theme::fg3() marks what has not
 * happened or is not known.
 */
#include "Dictation/Overlays/GeekHUDWakeStrip.h"

#include "DesignSystem/Theme.h"

using namespace Qt::StringLiterals;

namespace GeekHUDWakeStrip
{
namespace
{
const QColor green(0x34, 0xC7, 0x59);
const QColor yellow(0xFF, 0xCC, 0x00);
const QColor purple(0xAF, 0x52, 0xDE);
const QColor red(0xFF, 0x3B, 0x30);
const QColor white(Qt::white);

// A lane that has fired stands out in its colour.
Item count(const QString &prefix, qint64 value, const QColor &lane)
{
    // A count of 0 gives "KWS:0" in the muted colour and regular weight; 3 gives "KWS:3" in bold
    // and the lane's colour.
    const bool fired = value >= 1;
    return {prefix + QString::number(value), fired ? lane : Theme::fg3(), fired ? Weight::bold : Weight::regular};
}
}

Label livePath(const QString &pathLabel)
{
    if (pathLabel == u"ai"_s)
        return {u"AI"_s, green};
    // A longer path keeps its whole name: "ai_x" would show as "AI_X", in the same green as plain
    // "ai".
    if (pathLabel.startsWith(u"ai"_s))
        return {pathLabel.toUpper(), green};
    if (pathLabel == u"sfspeech"_s)
        return {u"SF"_s, yellow};
    if (pathLabel == u"none"_s)
        return {u"—"_s, Theme::fg3()};
    // Red marks a path none of the tests above knows.
    return {pathLabel.toUpper(), red};
}

// The acoustic lanes write "acoustic", their second generation "acoustic_v2" and a fire that
// confirmed a text match "acoustic+…"; the second-language speech lane writes "sf_secondary".
// Each is its lane's fire.
std::optional<Label> lastFire(const QString &lastFirePath)
{
    if (lastFirePath == u"acoustic"_s || lastFirePath.startsWith(u"acoustic_"_s)
        || lastFirePath.startsWith(u"acoustic+"_s))
        return Label{u"KWS"_s, purple};
    if (lastFirePath == u"ai"_s)
        return Label{u"AI"_s, green};
    if (lastFirePath == u"sfspeech"_s || lastFirePath == u"sf_secondary"_s)
        return Label{u"SF"_s, yellow};
    return std::nullopt;
}

Strip strip(const GeekHUDVoiceReadings::Wake &wake)
{
    Strip result;
    const Label live = livePath(wake.pathLabel);
    const std::optional<Label> last = lastFire(wake.lastFirePath);
    // The first operand is widened to 64 bits, so the whole sum is done in qint64 and three large
    // int counts cannot overflow it.
    const qint64 total = qint64(wake.acousticFires) + wake.analyserFires + wake.speechFires;
    result.lanes = {{u"live:"_s + live.text, live.color, Weight::bold},
                    count(u"KWS:"_s, wake.acousticFires, purple),
                    count(u"AI:"_s, wake.analyserFires, green),
                    count(u"SF:"_s, wake.speechFires, yellow),
                    {u"F:"_s + QString::number(total), total >= 1 ? white : Theme::fg3(), Weight::medium}};
    // The sixth item appears only after a fire. A path that lastFire() does not know still gets
    // one, as a muted "last:—".
    if (!wake.lastFirePath.isEmpty()) {
        const Label shown = last.value_or(Label{u"—"_s, Theme::fg3()});
        result.lanes.append({u"last:"_s + shown.text, shown.color, Weight::bold});
    }
    QColor heard = white;
    heard.setAlphaF(0.85f);
    result.phrase = {{u"R:"_s + QString::number(wake.phraseResults), Theme::fg3(), Weight::medium},
                     {u"M:"_s + QString::number(wake.phraseMatches), wake.phraseMatches != 0 ? green : Theme::fg3(),
                      Weight::medium},
                     {wake.phraseLastHeard.isEmpty() ? u"—"_s : wake.phraseLastHeard, heard, Weight::medium}};
    result.tint = last ? last->color : Theme::fg3();
    return result;
}
}
