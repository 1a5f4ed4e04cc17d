/*
 * Turns the sign-in records into JSON texts in the secret store, one item for each kind, and back
 * again. The store object holds no record itself, so each call goes through to the secret store or
 * the settings. The reads do not filter alike: a pending hand-off is checked for expiry and form,
 * while a completed callback or a delivery claim comes back as parsed, so the caller has to test
 * isUsable on those.
 */
#include "Auth/WebAuthHandoffStore.h"

#include "Auth/WebAuthSettings.h"
#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"

namespace
{
QString item(const char *name)
{
    return QString::fromLatin1(name);
}
}

WebAuthHandoffStore::WebAuthHandoffStore(KeychainStorage &keychain, SettingsStore &settings, Clock &clock)
    : m_keychain(keychain)
    , m_settings(settings)
    , m_clock(clock)
{
}

bool WebAuthHandoffStore::writePending(const WebAuthPendingState &state)
{
    return m_keychain.write(state.toJson(), item(KeychainItem::webAuthPending));
}

std::optional<WebAuthPendingState> WebAuthHandoffStore::readPending(bool fresh)
{
    const QString key = item(KeychainItem::webAuthPending);
    const std::optional<QString> text = fresh ? m_keychain.readFresh(key) : m_keychain.read(key);
    if (!text)
        return std::nullopt;
    auto state = WebAuthPendingState::fromJson(*text);
    // Malformed and out-of-date records end the same way, so the verifier and device secret in
    // them do not stay stored. The clock is read on each call: a record can pass one read and be
    // removed by the next.
    if (!state || !state->isUsable(m_clock.now())) {
        m_keychain.remove(key);
        return std::nullopt;
    }
    return state;
}

void WebAuthHandoffStore::removePending()
{
    m_keychain.remove(item(KeychainItem::webAuthPending));
}

bool WebAuthHandoffStore::writeCompletedCallback(const WebAuthCompletedCallbackState &state)
{
    const QString text = state.toJson();
    const bool stored = m_keychain.write(text, item(KeychainItem::webAuthCompletedCallback));
    // The copy is written even when the secret store took the text, so a later read that gets
    // nothing from the store still has it. It holds only a fingerprint, an expiry and perhaps a
    // hand-off id, no verifier or device secret.
    m_settings.set(WebAuthSettings::completedCallbackCopy, text);
    return stored || m_settings.isSet(WebAuthSettings::completedCallbackCopy);
}

std::optional<WebAuthCompletedCallbackState> WebAuthHandoffStore::readCompletedCallback()
{
    std::optional<QString> text = m_keychain.read(item(KeychainItem::webAuthCompletedCallback));
    // The copy is used only when the secret store gives no text at all. Text that is there but
    // does not parse yields none, without a look at the copy.
    if (!text && m_settings.isSet(WebAuthSettings::completedCallbackCopy))
        text = m_settings.get(WebAuthSettings::completedCallbackCopy);
    return text ? WebAuthCompletedCallbackState::fromJson(*text) : std::nullopt;
}

void WebAuthHandoffStore::removeCompletedCallback()
{
    m_keychain.remove(item(KeychainItem::webAuthCompletedCallback));
    // Both places must be cleared: with the copy left behind, the next readCompletedCallback would
    // bring the record back.
    m_settings.reset(WebAuthSettings::completedCallbackCopy);
}

bool WebAuthHandoffStore::writeDelivery(const WebAuthCallbackDeliveryState &state)
{
    // Another running copy reads the claim afresh as soon as the lock is let go: it must be there.
    return m_keychain.writeNow(state.toJson(), item(KeychainItem::webAuthCallbackDelivery));
}

std::optional<WebAuthCallbackDeliveryState> WebAuthHandoffStore::readDelivery(bool fresh)
{
    const QString key = item(KeychainItem::webAuthCallbackDelivery);
    const std::optional<QString> text = fresh ? m_keychain.readFresh(key) : m_keychain.read(key);
    return text ? WebAuthCallbackDeliveryState::fromJson(*text) : std::nullopt;
}

std::optional<std::optional<WebAuthCallbackDeliveryState>> WebAuthHandoffStore::readDeliveryUnlessFailed()
{
    const auto stored = m_keychain.readFreshUnlessFailed(item(KeychainItem::webAuthCallbackDelivery));
    if (!stored)
        return std::nullopt;
    // The outer optional says whether the store answered, the inner one whether it held a readable
    // record. Text that fails to parse therefore counts as answered but empty, the same as no
    // record.
    return std::make_optional(*stored ? WebAuthCallbackDeliveryState::fromJson(**stored) : std::nullopt);
}

void WebAuthHandoffStore::removeDelivery()
{
    m_keychain.remove(item(KeychainItem::webAuthCallbackDelivery));
}
