// The form of an acknowledgement socket's path: "cb-" and a 16-character lower-case hex token
// directly in our private runtime folder, short enough for a local socket address.
#pragma once

#include <QString>

#include <optional>

namespace DuplicateCallbackAckEndpointPolicy
{
inline constexpr char kPrefix[] = "cb-";
inline constexpr int kTokenLength = 16;
// Below the 108-byte path field of a local socket address, with room for its zero byte.
inline constexpr int kMaxEndpointBytes = 99;

// The folder the endpoints live in: the private runtime folder.
[[nodiscard]] QString temporaryDirectory();

// A fresh endpoint with a random token in `directory`; none when the path cannot be formed.
[[nodiscard]] std::optional<QString> makeEndpoint(const QString &directory);
[[nodiscard]] std::optional<QString> makeEndpoint(const QString &directory, const QString &token);
// Whether `endpoint` is exactly an endpoint of this form in the canonical spelling of
// `directory` (symbolic links resolved); anything else, however close, is refused.
[[nodiscard]] bool isValid(const QString &endpoint, const QString &directory);

// 16 bytes of "0"-"9" and "a"-"f".
[[nodiscard]] bool isValidToken(const QString &token);
// The directory's absolute path with symbolic links resolved; empty when it is not an existing
// absolute folder.
[[nodiscard]] QString normalized(const QString &directory);
}
