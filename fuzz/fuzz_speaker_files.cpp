// The owner's voiceprint as stored (a JSON array of templates) and the manifest of the archived
// enrolment recordings, both read back at launch. A voiceprint reads template by template and what
// it read can be written again and reads back the same; a manifest either gives the archive's WAV
// files, all inside the user's own folder, or nothing.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Voice/Listening/Speaker/EnrollmentAudioStore.h"
#include "Voice/Listening/Speaker/VoiceTemplate.h"

#include <QDir>
#include <QFileInfo>

namespace
{
void voiceprint(FuzzInput &input)
{
    const VoiceTemplate::Decoded decoded = VoiceTemplate::decodeList(input.takeRest());
    const auto encoded = VoiceTemplate::encodeList(decoded.templates);
    // A voiceprint that was read but could not be written again would be lost at the next save.
    FUZZ_CHECK(encoded.has_value());
    const VoiceTemplate::Decoded again = VoiceTemplate::decodeList(*encoded);
    FUZZ_CHECK(again.unreadable == 0 && again.templates.size() == decoded.templates.size());
    FUZZ_CHECK(VoiceTemplate::encodeList(again.templates) == encoded);
}

void enrolmentManifest(FuzzInput &input)
{
    // The archive lives under the XDG data folder: the run's own scratch folder.
    static const bool dataFolderSet = [] {
        const QString data = FuzzSupport::scratchPath(QStringLiteral("data"));
        FUZZ_CHECK(QDir().mkpath(data));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        return true;
    }();
    (void)dataFolderSet;
    static const QString user = QStringLiteral("owner");
    const QString root = EnrollmentAudioStore::rootDirectory();
    FUZZ_CHECK(!root.isEmpty());
    const QString folder = root + u'/' + user;
    FUZZ_CHECK(QDir().mkpath(folder));
    const bool withSample = input.takeByte() & 1;
    const QString sample = folder + QStringLiteral("/sample_00.wav");
    if (withSample)
        FuzzSupport::writeScratchFile(sample, QByteArray("RIFF"));
    else
        QFile::remove(sample);
    FuzzSupport::writeScratchFile(folder + QStringLiteral("/manifest.json"), input.takeRest());

    FUZZ_CHECK(EnrollmentAudioStore::hasArchive(user));
    const QStringList samples = EnrollmentAudioStore::archivedSamples(user);
    FUZZ_CHECK(samples.size() <= 1);
    for (const QString &path : samples)
        FUZZ_CHECK(QFileInfo(path).absolutePath() == QFileInfo(folder).absoluteFilePath() && path.endsWith(u".wav"));
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    if (input.takeByte() & 1)
        enrolmentManifest(input);
    else
        voiceprint(input);
    return 0;
}
