// The INI reader behind the settings file check. Generated nests, of any depth and in every
// spelling the reader takes, and files made of the input itself: whatever the check lets through,
// the reader itself decodes without running out of stack, the app's own format reads it alike, and
// the check takes a value apart as the reader does.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Core/CheckedSettingsFormat.h"
#include "Core/IniFileValues.h"
#include "Core/SettingsFileCheck.h"
#include "support/SettingsNests.h"

#include <QFile>
#include <QSettings>

namespace
{
// Every input reads a file of its own: the reader keeps what it read of a path until the file's
// size or time changes, and two inputs may differ in neither.
QString freshPath()
{
    static int serial = 0;
    return FuzzSupport::scratchPath(QStringLiteral("reader-%1.conf").arg(++serial));
}

// Reads every value of `content` with the reader itself, once the check let the file through;
// the app's own format, which reads the file through a copy, reads the same keys and kinds.
void readIfPassed(const QByteArray &content)
{
    if (!SettingsFileCheck::refusalOfContent(content).isEmpty())
        return;
    const QString path = freshPath();
    FuzzSupport::writeScratchFile(path, content);
    {
        const QSettings settings(path, QSettings::IniFormat);
        const QString copy = freshPath();
        FuzzSupport::writeScratchFile(copy, content);
        const QSettings checked(copy, CheckedSettingsFormat::format());
        FUZZ_CHECK(checked.allKeys() == settings.allKeys());
        for (const QString &key : settings.allKeys())
            FUZZ_CHECK(checked.value(key).typeId() == settings.value(key).typeId());
        QFile::remove(copy);
    }
    QFile::remove(path);
}

void generatedNest(FuzzInput &input)
{
    using namespace SettingsNests;
    const Marker marker = markers[input.takeChoice(std::size(markers))];
    const Spelling spelling = spellings[input.takeChoice(std::size(spellings))];
    const Container container = containers[input.takeChoice(std::size(containers))];
    // Mostly near the check's bound, now and then past the reader's stack at its deepest.
    const quint32 drawn = input.takeUInt32();
    const int depth = int(drawn % 64 == 0 ? 60'000 + drawn % 60'000 : drawn % 40);
    readIfPassed(file(marker, spelling, container, depth));
}

// One value after "k=": the reader's own text (or list) for it is what the check took apart.
void oneValue(FuzzInput &input)
{
    QByteArray raw = input.takeRest();
    const QByteArray content = "[General]\nk=" + raw + '\n';
    const QList<IniFileValues::Value> values = IniFileValues::read(content);
    if (values.size() != 1 || !SettingsFileCheck::refusalOfContent(content).isEmpty())
        return;
    const IniFileValues::Value &value = values.first();
    const QString path = freshPath();
    FuzzSupport::writeScratchFile(path, content);
    {
        const QSettings settings(path, QSettings::IniFormat);
        if (settings.allKeys() == QStringList{QStringLiteral("k")}) {
            const QVariant read = settings.value(QStringLiteral("k"));
            // Texts the reader decodes further ("@..."), in a list or alone, are another matter.
            const QStringList parts = value.isList ? value.items : QStringList{value.text};
            const bool decoded = std::any_of(parts.cbegin(), parts.cend(),
                                             [](const QString &part) { return part.startsWith(QLatin1Char('@')); });
            if (!decoded && value.isList)
                FUZZ_CHECK(read.typeId() == QMetaType::QStringList && read.toStringList() == value.items);
            else if (!decoded)
                FUZZ_CHECK(read.typeId() == QMetaType::QString && read.toString() == value.text);
        }
    }
    QFile::remove(path);
}

void wholeFile(FuzzInput &input)
{
    readIfPassed(input.takeRest());
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    switch (input.takeChoice(3)) {
    case 0:
        generatedNest(input);
        break;
    case 1:
        oneValue(input);
        break;
    default:
        wholeFile(input);
        break;
    }
    return 0;
}
