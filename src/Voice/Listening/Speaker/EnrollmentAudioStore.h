// The per-user archive of the owner's enrolment recordings and their manifest, kept so that a
// speaker model installed later can embed the very same recordings without a new enrolment.
// Biometric data: the folders are 0700 and the files 0600. Plain synchronous file work on the
// caller's thread; problems are logged and end in a neutral result, never an exception.
#pragma once

#include "Voice/Listening/Speaker/ArchiveFileWriter.h"

#include <QString>
#include <QStringList>

#include <optional>

class EnrollmentAudioStore
{
public:
    // The folder name of the user who is not signed in.
    static constexpr char anonymousUserId[] = "_anonymous";

    // Replaces the user's archive with copies of `samples` ("sample_00.wav"…) and a new manifest;
    // the user's folder, or nothing on any failure. The new archive is made whole and read back
    // beside the old one before it takes its place, so a failure leaves the old one as it was.
    static std::optional<QString> archive(const QStringList &samples, const std::optional<QString> &userId,
                                          ArchiveFileWriter &writer = ArchiveFileWriter::disk());
    // The user's archived recordings followed by `samples`, in place of the archive, the same way.
    static std::optional<QString> appendToArchive(const QStringList &samples, const std::optional<QString> &userId,
                                                  ArchiveFileWriter &writer = ArchiveFileWriter::disk());
    [[nodiscard]] static bool hasArchive(const std::optional<QString> &userId);
    // Moves one user's archive to another who has none; true when moved.
    static bool adoptArchive(const std::optional<QString> &fromUserId, const std::optional<QString> &toUserId);
    static void clearArchive(const std::optional<QString> &userId);
    // The user's archived WAV files in name order; empty without a readable manifest.
    [[nodiscard]] static QStringList archivedSamples(const std::optional<QString> &userId);

    // <XDG data>/nolvar/EnrollmentAudio, made private; empty when it cannot be.
    [[nodiscard]] static QString rootDirectory();

private:
    [[nodiscard]] static QString folderName(const std::optional<QString> &userId);
    [[nodiscard]] static QString userDirectory(const std::optional<QString> &userId);
    // Copies of `samples` and their manifest in `folder`; true once every file reads back whole.
    static bool writeArchive(const QString &folder, const QStringList &samples, const std::optional<QString> &userId,
                             ArchiveFileWriter &writer);
    // Puts the folder `staged` of `root` in the place of `name`; the old archive goes only after,
    // and is put back when the new one cannot take its place.
    static bool replaceArchive(const QString &root, const QString &name, const QString &staged,
                               ArchiveFileWriter &writer);
    // The WAV files of an archive folder in name order; empty without a readable manifest.
    [[nodiscard]] static QStringList samplesIn(const QString &folder);
};
