// The names of the items this application keeps in the secret store.
#pragma once

namespace KeychainItem
{
// KeychainStorage turns these names into keys with fromLatin1(), so they must stay within Latin-1.
// The text is what the store files an item under: after changing one, a value saved under the
// former text is no longer found.
inline constexpr char backendAccessToken[] = "backend_access_token";
inline constexpr char backendAccessTokenExpiresAt[] = "backend_access_token_expires_at";
inline constexpr char backendRefreshToken[] = "backend_refresh_token";
inline constexpr char backendRefreshTokenExpiresAt[] = "backend_refresh_token_expires_at";
inline constexpr char userId[] = "userId";
inline constexpr char appleUserJson[] = "apple_user_json";
inline constexpr char webAuthPending[] = "web_auth_pending_v1";
inline constexpr char webAuthCallbackDelivery[] = "web_auth_callback_delivery_v1";
inline constexpr char webAuthCompletedCallback[] = "web_auth_completed_callback_v1";
inline constexpr char webAuthDuplicateCallbackCompleted[] = "web_auth_duplicate_callback_completed_v1";
}
