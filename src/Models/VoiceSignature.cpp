/*
 * Turns a voice signature into its JSON object and back, and compares two signatures member by
 * member.
 */
#include "Models/VoiceSignature.h"

#include "Models/ProfileDocumentCoding.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace ProfileDocumentCoding;

// One shared constant with every member empty, built on first use.
const VoiceSignature &VoiceSignature::empty()
{
    static const VoiceSignature signature;
    return signature;
}

QJsonObject VoiceSignature::toJson() const
{
    return QJsonObject{
        {u"signature_phrases"_s, QJsonArray::fromStringList(signaturePhrases)},
        {u"never_phrases"_s, QJsonArray::fromStringList(neverPhrases)},
        {u"humor_style"_s, humorStyle},
        {u"emotional_range"_s, emotionalRange},
        {u"structural_prefs"_s, structuralPrefs},
    };
}

// Text that does not parse, or whose top level is not an object, such as "[]", gives none; "{}"
// gives a signature.
std::optional<VoiceSignature> VoiceSignature::fromJson(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    return fromJson(document.object());
}

// The values are matched to the struct's members by position, so their order must follow the
// declaration.
VoiceSignature VoiceSignature::fromJson(const QJsonObject &object)
{
    return VoiceSignature{readList(object, u"signature_phrases"_s), readList(object, u"never_phrases"_s),
                          readText(object, u"humor_style"_s), readText(object, u"emotional_range"_s),
                          readText(object, u"structural_prefs"_s)};
}

// A new member must be added here too, or signatures that differ only in it compare equal.
bool operator==(const VoiceSignature &left, const VoiceSignature &right)
{
    return canonicallyEqual(left.signaturePhrases, right.signaturePhrases)
        && canonicallyEqual(left.neverPhrases, right.neverPhrases)
        && canonicallyEqual(left.humorStyle, right.humorStyle)
        && canonicallyEqual(left.emotionalRange, right.emotionalRange)
        && canonicallyEqual(left.structuralPrefs, right.structuralPrefs);
}
