#include "VoiceCommands/VoiceKeyParser.h"

#include "Core/PhraseText.h"
#include "Platform/Keys/KeyTable.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <array>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
constexpr qint64 parsedStepDelayMs = 70;

// How a label is written: in the interface language to be read, or in the English names the
// parser reads back, for a field the user edits.
enum class Naming { shown, typed };

QString keyName(const char *english, Naming naming)
{
    return naming == Naming::shown ? QCoreApplication::translate("VoiceKeyParser", english)
                                   : QString::fromUtf8(english);
}

// Sequences written for the other desktop ("cmd+c", "⌘C") still parse: the command key is stored
// as such and pressed as Ctrl here, so they act as a Linux user expects and shared commands stay valid.
const QHash<QString, quint64> &modifierWords()
{
    static const QHash<QString, quint64> words{
        {u"cmd"_s, KeyFlag::command},     {u"command"_s, KeyFlag::command}, {u"комманд"_s, KeyFlag::command},
        {u"⌘"_s, KeyFlag::command},       {u"ctrl"_s, KeyFlag::control},    {u"control"_s, KeyFlag::control},
        {u"контрол"_s, KeyFlag::control}, {u"⌃"_s, KeyFlag::control},       {u"opt"_s, KeyFlag::option},
        {u"option"_s, KeyFlag::option},   {u"alt"_s, KeyFlag::option},      {u"альт"_s, KeyFlag::option},
        {u"⌥"_s, KeyFlag::option},        {u"shift"_s, KeyFlag::shift},     {u"шифт"_s, KeyFlag::shift},
        {u"⇧"_s, KeyFlag::shift},         {u"super"_s, KeyFlag::super},     {u"meta"_s, KeyFlag::super},
        {u"win"_s, KeyFlag::super},
    };
    return words;
}

const QHash<QString, quint16> &characterKeys()
{
    // clang-format off
    static const QHash<QString, quint16> keys{
        {u"a"_s, 0},  {u"s"_s, 1},  {u"d"_s, 2},  {u"f"_s, 3},  {u"h"_s, 4},  {u"g"_s, 5},  {u"z"_s, 6},
        {u"x"_s, 7},  {u"c"_s, 8},  {u"v"_s, 9},  {u"b"_s, 11}, {u"q"_s, 12}, {u"w"_s, 13}, {u"e"_s, 14},
        {u"r"_s, 15}, {u"y"_s, 16}, {u"t"_s, 17}, {u"o"_s, 31}, {u"u"_s, 32}, {u"i"_s, 34}, {u"p"_s, 35},
        {u"l"_s, 37}, {u"j"_s, 38}, {u"k"_s, 40}, {u"n"_s, 45}, {u"m"_s, 46},
        {u"1"_s, 18}, {u"2"_s, 19}, {u"3"_s, 20}, {u"4"_s, 21}, {u"5"_s, 23}, {u"6"_s, 22}, {u"7"_s, 26},
        {u"8"_s, 28}, {u"9"_s, 25}, {u"0"_s, 29},
        {u"f1"_s, 122}, {u"f2"_s, 120}, {u"f3"_s, 99},  {u"f4"_s, 118},  {u"f5"_s, 96},  {u"f6"_s, 97},
        {u"f7"_s, 98},  {u"f8"_s, 100}, {u"f9"_s, 101}, {u"f10"_s, 109}, {u"f11"_s, 103}, {u"f12"_s, 111},
        {u"["_s, 33}, {u"leftbracket"_s, 33}, {u"openbracket"_s, 33}, {u"bracketleft"_s, 33},
        {u"]"_s, 30}, {u"rightbracket"_s, 30}, {u"closebracket"_s, 30}, {u"bracketright"_s, 30},
    };
    // clang-format on
    return keys;
}

// The keys with a name of their own, which the keyboard of each language labels its own way.
struct NamedKey {
    std::array<const char16_t *, 3> spellings;
    quint16 code;
    const char *label;
};
constexpr std::array<NamedKey, 9> namedKeys{{
    {{u"return", u"enter", u"ентер"}, 36, QT_TRANSLATE_NOOP("VoiceKeyParser", "Return")},
    {{u"tab", u"таб", nullptr}, 48, QT_TRANSLATE_NOOP("VoiceKeyParser", "Tab")},
    {{u"space", u"пробел", nullptr}, 49, QT_TRANSLATE_NOOP("VoiceKeyParser", "Space")},
    {{u"backspace", u"delete", nullptr}, 51, QT_TRANSLATE_NOOP("VoiceKeyParser", "Backspace")},
    {{u"escape", u"esc", u"эскейп"}, 53, QT_TRANSLATE_NOOP("VoiceKeyParser", "Esc")},
    {{u"left", u"←", nullptr}, 123, QT_TRANSLATE_NOOP("VoiceKeyParser", "Left")},
    {{u"right", u"→", nullptr}, 124, QT_TRANSLATE_NOOP("VoiceKeyParser", "Right")},
    {{u"down", u"↓", nullptr}, 125, QT_TRANSLATE_NOOP("VoiceKeyParser", "Down")},
    {{u"up", u"↑", nullptr}, 126, QT_TRANSLATE_NOOP("VoiceKeyParser", "Up")},
}};

std::optional<quint16> keyCodeNamed(const QString &name)
{
    if (const auto it = characterKeys().constFind(name); it != characterKeys().cend())
        return *it;
    for (const NamedKey &key : namedKeys) {
        for (const char16_t *spelling : key.spellings) {
            if (spelling != nullptr && name == QStringView(spelling))
                return key.code;
        }
    }
    return std::nullopt;
}

// The key's label, the first spelling of a character key in capitals.
std::optional<QString> keyLabel(quint16 code, Naming naming)
{
    for (const NamedKey &key : namedKeys) {
        if (key.code == code)
            return keyName(key.label, naming);
    }
    for (auto it = characterKeys().cbegin(); it != characterKeys().cend(); ++it) {
        if (*it == code && (it.key().size() <= 3 || !it.key().front().isLetter()))
            return it.key().toUpper();
    }
    return std::nullopt;
}

// A key or modifier as the interface language names it on screen ("Strg", "Eingabe"), so that
// what the editor shows can be typed back.
struct ShownName {
    std::optional<quint64> flag;
    std::optional<quint16> code;
};
// Display order of the modifiers in a label, named as this desktop presses them: the command key
// is Control, so Command and Control both read "Ctrl" (once), and Option is Alt.
QList<std::pair<quint64, QString>> modifierDisplayOrder(Naming naming)
{
    const QString control = keyName(QT_TRANSLATE_NOOP("VoiceKeyParser", "Ctrl"), naming);
    return {
        {KeyFlag::super, keyName(QT_TRANSLATE_NOOP("VoiceKeyParser", "Super"), naming)},
        {KeyFlag::command, control},
        {KeyFlag::control, control},
        {KeyFlag::option, keyName(QT_TRANSLATE_NOOP("VoiceKeyParser", "Alt"), naming)},
        {KeyFlag::shift, keyName(QT_TRANSLATE_NOOP("VoiceKeyParser", "Shift"), naming)},
    };
}

// Worked out from the key and the modifiers, so it follows the language; a step whose key this
// table does not know keeps the label it was stored with.
QString stepLabel(const VoiceKeyStep &step, Naming naming)
{
    const std::optional<QString> key = keyLabel(step.keyCode, naming);
    if (!key)
        return step.label;
    QStringList parts;
    for (const auto &[flag, label] : modifierDisplayOrder(naming)) {
        if ((step.flags() & flag) != 0 && !parts.contains(label))
            parts.append(label);
    }
    parts.append(*key);
    return parts.join(u'+');
}

QString joined(const QList<VoiceKeyStep> &sequence, Naming naming)
{
    QStringList labels;
    for (const VoiceKeyStep &step : sequence)
        labels.append(stepLabel(step, naming));
    return labels.join(u", "_s);
}

QString normalizeToken(const QString &token)
{
    return PhraseText::withoutQuotes(token.trimmed()).toLower();
}

std::optional<ShownName> shownNamed(const QString &token)
{
    for (const auto &[flag, label] : modifierDisplayOrder(Naming::shown)) {
        if (normalizeToken(label) == token)
            return ShownName{flag, std::nullopt};
    }
    for (const NamedKey &key : namedKeys) {
        if (normalizeToken(keyName(key.label, Naming::shown)) == token)
            return ShownName{std::nullopt, key.code};
    }
    return std::nullopt;
}

Outcome<VoiceKeyStep, VoiceKeyParser::ParseError> parseStep(const QString &piece)
{
    using ParseError = VoiceKeyParser::ParseError;
    QString spaced = piece;
    spaced.replace(u'+', u' ').replace(QChar(0xFF0B), u' ');
    static const QRegularExpression whiteSpace(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
    quint64 flags = 0;
    std::optional<quint16> key;
    for (const QString &raw : spaced.split(whiteSpace, Qt::SkipEmptyParts)) {
        const QString token = normalizeToken(raw);
        if (token.isEmpty())
            continue;
        if (const auto flag = modifierWords().constFind(token); flag != modifierWords().cend()) {
            flags |= *flag;
            continue;
        }
        std::optional<quint16> named = keyCodeNamed(token);
        if (!named) {
            const std::optional<ShownName> shown = shownNamed(token);
            if (shown && shown->flag) {
                flags |= *shown->flag;
                continue;
            }
            named = shown ? shown->code : std::nullopt;
        }
        if (key || !named)
            return ParseError{ParseError::Kind::unknownToken, token};
        key = named;
    }
    if (!key)
        return ParseError{ParseError::Kind::missingKey, piece};
    VoiceKeyStep step{QUuid::createUuid(), *key, flags, QString(), parsedStepDelayMs};
    // Stored in the names the parser reads, whatever the interface language of the moment.
    step.label = stepLabel(step, Naming::typed);
    return step;
}
}

QString VoiceKeyParser::ParseError::errorDescription() const
{
    switch (kind) {
    case Kind::missingKey:
        return QCoreApplication::translate("VoiceKeyParser", "No key found in “%1”.").arg(text);
    case Kind::unknownToken:
        return QCoreApplication::translate("VoiceKeyParser", "Unknown key “%1”.").arg(text);
    case Kind::emptySequence:
        break;
    }
    return QCoreApplication::translate("VoiceKeyParser", "Add at least one key.");
}

Outcome<QList<VoiceKeyStep>, VoiceKeyParser::ParseError> VoiceKeyParser::parseSequence(const QString &text)
{
    QString separated = text;
    separated.replace(u" then "_s, u","_s, Qt::CaseInsensitive);
    separated.replace(u" потом "_s, u","_s, Qt::CaseInsensitive);
    separated.replace(u';', u',');
    QStringList pieces;
    for (const QString &piece : separated.split(u',', Qt::SkipEmptyParts)) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            pieces.append(trimmed);
    }
    if (pieces.isEmpty())
        return ParseError{ParseError::Kind::emptySequence, {}};
    QList<VoiceKeyStep> steps;
    for (const QString &piece : pieces) {
        auto step = parseStep(piece);
        if (!step)
            return step.error();
        steps.append(step.value());
    }
    return steps;
}

QString VoiceKeyParser::display(const QList<VoiceKeyStep> &sequence)
{
    return joined(sequence, Naming::shown);
}

QString VoiceKeyParser::typed(const QList<VoiceKeyStep> &sequence)
{
    return joined(sequence, Naming::typed);
}
