// Why the recorder refused or lost a recording, with the text the user sees.
#pragma once

#include <QString>

class AudioRecorderError
{
public:
    enum class Kind {
        prepareFailed,
        startFailed,
        permissionDenied,
        alreadyRecording,
        noActiveSession,
        // The recordings folder could not be made.
        folderUnavailable,
        // The disk refused part of the recording or its header: no usable file was left.
        writeFailed,
        // The shared input bus is paused across the system's sleep: a start is refused for now.
        audioSystemWaking,
    };

    [[nodiscard]] static AudioRecorderError prepareFailed(const QString &detail) { return {Kind::prepareFailed, detail}; }
    [[nodiscard]] static AudioRecorderError startFailed(const QString &detail) { return {Kind::startFailed, detail}; }
    [[nodiscard]] static AudioRecorderError permissionDenied() { return {Kind::permissionDenied, {}}; }
    [[nodiscard]] static AudioRecorderError alreadyRecording() { return {Kind::alreadyRecording, {}}; }
    [[nodiscard]] static AudioRecorderError noActiveSession() { return {Kind::noActiveSession, {}}; }
    [[nodiscard]] static AudioRecorderError folderUnavailable(const QString &detail) { return {Kind::folderUnavailable, detail}; }
    [[nodiscard]] static AudioRecorderError writeFailed(const QString &detail) { return {Kind::writeFailed, detail}; }
    [[nodiscard]] static AudioRecorderError audioSystemWaking() { return {Kind::audioSystemWaking, {}}; }

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] QString detail() const { return m_detail; }
    // In the interface language; the detail goes in unchanged.
    [[nodiscard]] QString description() const;

    friend bool operator==(const AudioRecorderError &, const AudioRecorderError &) = default;

private:
    AudioRecorderError(Kind kind, QString detail)
        : m_kind(kind)
        , m_detail(std::move(detail))
    {
    }

    Kind m_kind;
    QString m_detail;
};
