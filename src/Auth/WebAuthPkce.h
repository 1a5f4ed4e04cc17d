// The secrets of one browser sign-in: the PKCE verifier and challenge, the device secret, and
// the fingerprint that names a callback's one-time code without keeping the code itself.
#pragma once

#include <QByteArray>
#include <QString>

namespace WebAuthPkce
{
// Base64url without padding ("+" → "-", "/" → "_", no "=").
[[nodiscard]] QString base64Url(const QByteArray &bytes);
// 32 bytes from the system's secure random source, base64url: always 43 characters. The device
// secret is made the same way.
[[nodiscard]] QString makeCodeVerifier();
// SHA-256 of the verifier's UTF-8 bytes, base64url (43 characters).
[[nodiscard]] QString codeChallenge(const QString &verifier);
// The same digest rule applied to a callback's code.
[[nodiscard]] QString fingerprint(const QString &code);
// 43 to 128 bytes, each an ASCII letter, digit, "-", ".", "_" or "~".
[[nodiscard]] bool isBase64Url(const QString &text);
}
