// The identity of the running application that the permission grants are bound to.
#pragma once

#include <QString>

#include <optional>

// On Linux the grants follow the executable: its resolved path and the SHA-256 of the running
// image stand where a code signature would, so an update or a move changes the identity.
struct PermissionDiagnosticInfo {
    QString bundleID;
    QString bundlePath;
    QString signingIdentifier;
    bool isAdhoc = false;
    std::optional<QString> teamIdentifier;
    std::optional<QString> cdHash;
    std::optional<QString> designatedRequirement;

    // Not ad hoc, a known identifier and a non-empty requirement.
    [[nodiscard]] bool hasStableTCCIdentity() const;
    // The '|'-joined identity of a launch, as stored between launches.
    [[nodiscard]] QString identityString() const;

    friend bool operator==(const PermissionDiagnosticInfo &, const PermissionDiagnosticInfo &) = default;
};
