/*
 * Keeps one folder per user with numbered WAV copies and a manifest, and replaces it by building a
 * complete new folder beside it and swapping the two by renames. archive stages the copies with
 * writeArchive and swaps them in with replaceArchive; appendToArchive does the same with the
 * existing recordings put first. An interrupted swap is settled by recoverInterruptedReplacement,
 * which runs whenever a user's folder is looked up or replaced. A folder counts as an archive only
 * through its manifest, since looking a user up creates the folder.
 */
#include "Voice/Listening/Speaker/EnrollmentAudioStore.h"

#include "Core/RuntimeFolder.h"
#include "Core/TreeRemoval.h"
#include "Voice/Listening/Speaker/SpeakerLogging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
const QString manifestName = u"manifest.json"_s;
constexpr int schemaVersion = 1;

// The name is appended to the root path, so a separator or a dot entry would lead elsewhere. An
// empty name does not arrive here: folderName has already replaced it.
bool usableFolderName(const QString &name)
{
    return !name.contains(u'/') && name != u"."_s && name != u".."_s;
}

// Where a user's archive waits while its replacement takes its place. A user id is letters,
// digits, "-" and "_": no user's own folder begins with a dot.
QString previousName(const QString &name)
{
    return u".previous-"_s + name;
}

// A replacement the process did not live to finish: before its new archive took the old one's
// place the old one is still the user's; after, the old one is left over.
void recoverInterruptedReplacement(const QString &root, const QString &name)
{
    // If only ".previous-anna" exists, the swap stopped halfway and the folder is renamed back to
    // "anna". If both exist, the new archive is in place and the previous one is removed.
    const QString previous = previousName(name);
    const QFileInfo kept(root + u'/' + previous);
    // exists() follows links and is false for a dangling one, hence the separate link test.
    if (!kept.exists() && !kept.isSymLink())
        return;
    // Only a folder this store made is an archive; anything else planted under the name goes.
    if (kept.isSymLink() || !kept.isDir() || QFileInfo::exists(root + u'/' + name))
        TreeRemoval::removeTree(root + u'/' + previous);
    else if (QDir(root).rename(previous, name))
        qCInfo(lcSpeaker) << "EnrollmentAudioStore recovered the archive of" << name;
}
}

QString EnrollmentAudioStore::rootDirectory()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data + u"/nolvar"_s)) {
        qCWarning(lcSpeaker) << "EnrollmentAudioStore root resolve failed:" << data;
        return {};
    }
    const QString root = data + u"/nolvar/EnrollmentAudio"_s;
    if (!RuntimeFolder::ensurePrivateFolder(root)) {
        qCWarning(lcSpeaker) << "EnrollmentAudioStore root resolve failed:" << root;
        return {};
    }
    return root;
}

QString EnrollmentAudioStore::folderName(const std::optional<QString> &userId)
{
    // No id and an empty id share the anonymous folder.
    return userId && !userId->isEmpty() ? *userId : QString::fromLatin1(anonymousUserId);
}

// Creates the user's folder when it is absent, even for callers that only ask a question, so a
// returned path does not mean there is an archive.
QString EnrollmentAudioStore::userDirectory(const std::optional<QString> &userId)
{
    const QString name = folderName(userId);
    // The id is one folder name and nothing more: it must not lead out of the archive.
    if (!usableFolderName(name)) {
        qCWarning(lcSpeaker) << "EnrollmentAudioStore user dir failed: not a folder name:" << name;
        return {};
    }
    const QString root = rootDirectory();
    if (root.isEmpty())
        return {};
    // Must run before the folder is created below. An empty new folder under the user's name would
    // make the old archive look left over, and recovery would delete it.
    recoverInterruptedReplacement(root, name);
    const QString folder = root + u'/' + name;
    if (!RuntimeFolder::ensurePrivateFolder(folder)) {
        qCWarning(lcSpeaker) << "EnrollmentAudioStore user dir failed:" << folder;
        return {};
    }
    return folder;
}

std::optional<QString> EnrollmentAudioStore::archive(const QStringList &samples, const std::optional<QString> &userId,
                                                     ArchiveFileWriter &writer)
{
    // An empty list leaves an existing archive untouched instead of replacing it with nothing.
    if (samples.isEmpty())
        return std::nullopt;
    const QString name = folderName(userId);
    if (!usableFolderName(name)) {
        qCWarning(lcSpeaker) << "EnrollmentAudioStore user dir failed: not a folder name:" << name;
        return std::nullopt;
    }
    const QString root = rootDirectory();
    if (root.isEmpty())
        return std::nullopt;
    // Settles the ".previous-" name before replaceArchive needs it again. Calls to this method
    // must not overlap, because the loop below removes every staging folder it finds, including
    // one another call is still filling.
    recoverInterruptedReplacement(root, name);
    // Copies of an archive whose making was cut short are nobody's: they go before a new one.
    for (const QString &leftover : QDir(root).entryList({u".incoming-*"_s}, QDir::Dirs | QDir::Hidden))
        TreeRemoval::removeTree(root + u'/' + leftover);
    // Staged inside the same root, so taking the archive's place is a rename and not another round
    // of copying.
    const QString staged = u".incoming-"_s + QUuid::createUuid().toString(QUuid::Id128);
    const QString stagedFolder = root + u'/' + staged;
    if (!RuntimeFolder::ensurePrivateFolder(stagedFolder)) {
        qCWarning(lcSpeaker) << "EnrollmentAudioStore wipe failed:" << stagedFolder;
        return std::nullopt;
    }
    // The swap is tried only after writeArchive has succeeded. When either step fails, the new
    // folder still has its staged name and is removed here.
    if (!writeArchive(stagedFolder, samples, userId, writer) || !replaceArchive(root, name, staged, writer)) {
        TreeRemoval::removeTree(stagedFolder);
        return std::nullopt;
    }
    return root + u'/' + name;
}

std::optional<QString> EnrollmentAudioStore::appendToArchive(const QStringList &samples,
                                                             const std::optional<QString> &userId,
                                                             ArchiveFileWriter &writer)
{
    // Adding nothing ends here instead of rewriting the archive. Otherwise the files are numbered
    // afresh: three old recordings become 00 to 02 and two new ones 03 and 04, and the manifest
    // lists the old ones under their archived names.
    if (samples.isEmpty())
        return std::nullopt;
    // The old recordings are read where they are while the new archive is made beside them.
    return archive(archivedSamples(userId) + samples, userId, writer);
}

bool EnrollmentAudioStore::writeArchive(const QString &folder, const QStringList &samples,
                                        const std::optional<QString> &userId, ArchiveFileWriter &writer)
{
    QJsonArray originals;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        // The zero padding makes name order match recording order up to sample_99, which samplesIn
        // relies on when it sorts.
        const QString target = folder + u"/sample_%1.wav"_s.arg(i, 2, 10, QChar(u'0'));
        QString error;
        // Comparing sizes catches a short copy even when the writer reports success.
        if (!writer.copy(samples[i], target, &error) || QFileInfo(target).size() != QFileInfo(samples[i]).size()) {
            qCWarning(lcSpeaker).noquote() << "EnrollmentAudioStore copy" << QFileInfo(samples[i]).fileName()
                                           << "failed:" << error;
            return false;
        }
        originals.append(QFileInfo(samples[i]).fileName());
    }
    const QJsonObject manifest{
        {u"createdAt"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {u"userId"_s, userId ? *userId : QString::fromLatin1(anonymousUserId)},
        {u"sampleCount"_s, int(samples.size())},
        {u"originalFilenames"_s, originals},
        {u"schemaVersion"_s, schemaVersion},
    };
    QString error;
    // Written after the recordings, because a folder without a manifest does not count as an
    // archive.
    if (!writer.write(folder + u'/' + manifestName, QJsonDocument(manifest).toJson(QJsonDocument::Indented), &error)) {
        qCWarning(lcSpeaker) << "EnrollmentAudioStore manifest write failed:" << error;
        return false;
    }
    // Reads the folder with the same code that later callers use, so a manifest they would reject,
    // or a missing recording, fails now while the old archive is still in place.
    if (samplesIn(folder).size() != samples.size()) {
        qCWarning(lcSpeaker) << "EnrollmentAudioStore manifest write failed: the new archive does not read back";
        return false;
    }
    return true;
}

bool EnrollmentAudioStore::replaceArchive(const QString &root, const QString &name, const QString &staged,
                                          ArchiveFileWriter &writer)
{
    const QString previous = previousName(name);
    // Remembered before any rename, because it decides both whether there is something to put back
    // and whether there is something to remove. An empty folder made by userDirectory counts too.
    const bool hadOne = QFileInfo::exists(root + u'/' + name);
    if (hadOne && !writer.rename(root, name, previous)) {
        qCWarning(lcSpeaker) << "EnrollmentAudioStore wipe failed:" << root + u'/' + name;
        return false;
    }
    // If the process ends between the two renames, only the ".previous-" folder is left, and the
    // next lookup restores it.
    if (!writer.rename(root, staged, name)) {
        qCWarning(lcSpeaker) << "EnrollmentAudioStore wipe failed: the new archive could not take its place";
        // Left aside, the old archive would come back only at the next look; put back now.
        if (hadOne && !writer.rename(root, previous, name))
            qCWarning(lcSpeaker) << "EnrollmentAudioStore could not put the old archive back yet:" << name;
        return false;
    }
    // The result is not checked, since the new archive already stands. A remainder is removed by
    // the next recovery, which finds both folders.
    if (hadOne)
        TreeRemoval::removeTree(root + u'/' + previous);
    return true;
}

bool EnrollmentAudioStore::hasArchive(const std::optional<QString> &userId)
{
    const QString folder = userDirectory(userId);
    return !folder.isEmpty() && QFileInfo::exists(folder + u'/' + manifestName);
}

bool EnrollmentAudioStore::adoptArchive(const std::optional<QString> &fromUserId, const std::optional<QString> &toUserId)
{
    // Both checks go through userDirectory, so interrupted swaps of either user are settled before
    // anything moves. The same user on both sides also ends here, as the target then has an
    // archive.
    if (!hasArchive(fromUserId) || hasArchive(toUserId))
        return false;
    const QString root = rootDirectory();
    const QString from = folderName(fromUserId);
    const QString to = folderName(toUserId);
    if (root.isEmpty() || from == to || !usableFolderName(from) || !usableFolderName(to))
        return false;
    // QDir::rename does not replace an existing folder, so the target has to go first.
    const QString target = root + u'/' + to;
    // The check above has just made the target, empty.
    if (!TreeRemoval::removeTree(target) || !QDir(root).rename(from, to)) {
        qCWarning(lcSpeaker).noquote() << "EnrollmentAudioStore adopt" << from + u"→"_s + to << "failed";
        return false;
    }
    // The manifest moves unchanged and still holds the former user id; samplesIn only requires
    // that the field is a string.
    return true;
}

void EnrollmentAudioStore::clearArchive(const std::optional<QString> &userId)
{
    // The lookup settles an interrupted swap first. Otherwise a ".previous-" folder could survive
    // the clearing and come back as the user's archive.
    const QString folder = userDirectory(userId);
    if (!folder.isEmpty() && !TreeRemoval::removeTree(folder))
        qCWarning(lcSpeaker) << "EnrollmentAudioStore clear failed:" << folder;
}

QStringList EnrollmentAudioStore::archivedSamples(const std::optional<QString> &userId)
{
    const QString folder = userDirectory(userId);
    return folder.isEmpty() ? QStringList() : samplesIn(folder);
}

QStringList EnrollmentAudioStore::samplesIn(const QString &folder)
{
    // A missing manifest is the ordinary state of a newly made folder, so it is not logged, unlike
    // a broken one.
    if (!QFileInfo::exists(folder + u'/' + manifestName))
        return {};
    QFile file(folder + u'/' + manifestName);
    QJsonParseError parseError;
    // A file that cannot be opened gives a null document, which fails the isObject test below and
    // takes the same path as malformed JSON.
    const QJsonDocument document = file.open(QIODevice::ReadOnly)
                                       ? QJsonDocument::fromJson(file.readAll(), &parseError)
                                       : QJsonDocument();
    const QJsonObject manifest = document.object();
    const bool complete = document.isObject() && manifest.value(u"createdAt"_s).isString()
                          && manifest.value(u"userId"_s).isString() && manifest.value(u"sampleCount"_s).isDouble()
                          && manifest.value(u"originalFilenames"_s).isArray()
                          && manifest.value(u"schemaVersion"_s).isDouble();
    if (!complete) {
        qCWarning(lcSpeaker) << "EnrollmentAudioStore manifest read failed:" << folder;
        return {};
    }
    const int version = manifest.value(u"schemaVersion"_s).toInt();
    // Only an exact match is read, so a lower version is turned away just like a higher one.
    if (version != schemaVersion) {
        qCWarning(lcSpeaker).noquote() << u"EnrollmentAudioStore manifest schema mismatch (got %1, expected %2)"_s.arg(version).arg(schemaVersion);
        return {};
    }
    QStringList samples;
    // A link among the recordings is none of ours: it is not read through.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (entry.suffix().toLower() == u"wav"_s)
            samples.append(entry.absoluteFilePath());
    }
    // Sorts by plain character codes, so the order does not depend on the locale.
    std::sort(samples.begin(), samples.end(),
              [](const QString &a, const QString &b) { return QFileInfo(a).fileName() < QFileInfo(b).fileName(); });
    return samples;
}
