// The per-user archive of the owner's enrolment recordings and their manifest, kept so that a
// speaker model installed later can embed the very same recordings without a new enrolment.
// Biometric data: the folders are 0700 and the files 0600. Plain synchronous file work on the
// caller's thread; problems are logged and end in a neutral result, never an exception.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class EnrollmentAudioStore
{
public:
    // The folder name of the user who is not signed in.
    static constexpr char anonymousUserId[] = "_anonymous";

    // Replaces the user's archive with copies of `samples` ("sample_00.wav"…) and a new manifest;
    // the user's folder, or nothing (and no folder left) on any failure.
    static std::optional<QString> archive(const QStringList &samples, const std::optional<QString> &userId);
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
};
