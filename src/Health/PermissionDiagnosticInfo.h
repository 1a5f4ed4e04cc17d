// The identity of the running application that the permission grants are bound to.
#pragma once

#include <QString>

#include <optional>

// On Linux the grants follow the executable: its resolved path and the SHA-256 of the running
// image stand where a code signature would, so an update or a move changes the identity.
struct PermissionDiagnosticInfo {
    QString desktopFileID;  // the application's desktop-file ID
    QString executablePath; // the resolved path of the running executable
    QString identifier;     // "unknown" when the executable could not be read
    bool isLocalBuild = false; // an identity that holds for this exact build only
    std::optional<QString> publisher;
    std::optional<QString> imageSha256;
    std::optional<QString> requirement; // what a later launch must match to count as the same

    // Not a local build, a known identifier and a non-empty requirement.
    [[nodiscard]] bool hasStablePermissionIdentity() const;
    // The '|'-joined identity of a launch, as stored between launches.
    [[nodiscard]] QString identityString() const;

    friend bool operator==(const PermissionDiagnosticInfo &, const PermissionDiagnosticInfo &) = default;
};
