/*
 * Answers two separate questions about an application id: whether it is blocked, and which
 * category label it gets. Blocking compares the id with exact lists, prefixes and a set of Linux
 * ids derived from the exact lists, while the category comes from words found inside the id. An id
 * added to a list is therefore blocked at once, but gets a specific label only if categoryOf
 * recognises it or its design id. The lists are built on first use and then handed out by constant
 * reference.
 */
#include "Autocomplete/Settings/AutocompleteBlockList.h"

#include "Platform/Workspace/ApplicationEquivalents.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace
{
// securitySensitive doubles as the "nothing matched" result of categoryOf; blockCategory relies on
// that to decide whether to try the equivalent design id.
enum class Category {
    passwordManager,
    cryptoWallet,
    terminal,
    codeEditor,
    vpnClient,
    encryptedNotes,
    financialApp,
    systemSecurity,
    securitySensitive,
};

// Matches anywhere in the text and respects letter case, so a needle has to be spelled as it
// occurs in the ids, or the caller has to lower the text first.
bool containsAny(const QString &text, std::initializer_list<QStringView> needles)
{
    for (const QStringView needle : needles) {
        if (text.contains(needle))
            return true;
    }
    return false;
}

// The closing dot of a prefix makes it end at a whole piece of the id: "com.ing." matches
// "com.ing.app" but neither "com.ingenious.app" nor the bare "com.ing".
bool startsWithBlockedPrefix(const QString &applicationID)
{
    for (const QString &prefix : AutocompleteBlockList::blockedApplicationIDPrefixes()) {
        if (applicationID.startsWith(prefix))
            return true;
    }
    return false;
}

// The first group with a match wins, so the order of the tests is part of the result. An id
// holding both "terminal" and "cursor" is a terminal, because that group is tested before the code
// editors. A short new needle in an early group can take ids away from the later ones.
Category categoryOf(const QString &id)
{
    if (containsAny(id, {u"password", u"1password", u"bitwarden", u"dashlane", u"lastpass", u"keeper", u"authy",
                         u"authenticator", u"keychain", u"strongbox", u"keepassxc", u"raivo", u"Step-Two"}))
        return Category::passwordManager;
    if (containsAny(id, {u"metamask", u"phantom", u"coinbase", u"ledger", u"trezor", u"electrum", u"exodus"}))
        return Category::cryptoWallet;
    // This group lowers the id first, so its needles must be in lower case: "org.gnu.Emacs" is
    // found through "emacs". The other groups search the id as it stands, which is why needles
    // such as "VSCode" and "Step-Two" carry capitals.
    if (containsAny(id.toLower(), {u"terminal", u"iterm", u"warp", u"alacritty", u"kitty", u"tabby", u"hyper",
                                   u"wezterm", u"tmux", u"emacs"}))
        return Category::terminal;
    if (containsAny(id, {u"jetbrains", u"VSCode", u"Xcode", u"sublime", u"bbedit", u"zed.dev", u"nova", u"cursor",
                         u"todesktop", u"anthropic.claudecode"}))
        return Category::codeEditor;
    if (containsAny(id, {u"mullvad", u"protonvpn", u"wireguard", u"privateinternet"}))
        return Category::vpnClient;
    if (containsAny(id, {u"standardnotes", u"joplin"}))
        return Category::encryptedNotes;
    // Shares the prefixes used for blocking, so a prefix added there gets this label without a
    // change here, unless an earlier needle already matches the id.
    if (startsWithBlockedPrefix(id))
        return Category::financialApp;
    if (id == u"com.apple.systempreferences"_s)
        return Category::systemSecurity;
    return Category::securitySensitive;
}

// The texts stand as literals inside each translate call because Qt's extraction tool collects
// them from the source. With no default case, the compiler can warn when a category is added
// without a label; the empty text after the switch serves values outside the enumeration.
QString label(Category category)
{
    switch (category) {
    case Category::passwordManager:
        return QCoreApplication::translate("AutocompleteBlockList", "Password manager");
    case Category::cryptoWallet:
        return QCoreApplication::translate("AutocompleteBlockList", "Crypto wallet");
    case Category::terminal:
        return QCoreApplication::translate("AutocompleteBlockList", "Terminal");
    case Category::codeEditor:
        return QCoreApplication::translate("AutocompleteBlockList", "Code editor");
    case Category::vpnClient:
        return QCoreApplication::translate("AutocompleteBlockList", "VPN client");
    case Category::encryptedNotes:
        return QCoreApplication::translate("AutocompleteBlockList", "Encrypted notes");
    case Category::financialApp:
        return QCoreApplication::translate("AutocompleteBlockList", "Financial app");
    case Category::systemSecurity:
        return QCoreApplication::translate("AutocompleteBlockList", "System security");
    case Category::securitySensitive:
        return QCoreApplication::translate("AutocompleteBlockList", "Security-sensitive");
    }
    return {};
}

// Leaves the Linux ids out: those come from blockedLinuxIDs, which is derived from the two exact
// lists used here.
bool isBlockedDesignID(const QString &applicationID)
{
    return AutocompleteBlockList::permanentlyBlockedApplicationIDs().contains(applicationID)
        || AutocompleteBlockList::additionalExactBlockedIDs().contains(applicationID) || startsWithBlockedPrefix(applicationID);
}
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// An id added here also brings its Linux equivalents into blockedLinuxIDs.
const QSet<QString> &AutocompleteBlockList::permanentlyBlockedApplicationIDs()
{
    static const QSet<QString> ids{
        // Password managers.
        u"com.agilebits.onepassword7"_s, u"com.1password.1password"_s, u"com.bitwarden.desktop"_s,
        u"com.lastpass.LastPass"_s, u"com.dashlane.dashlanephonefinal"_s, u"com.keeper.passwordmanager"_s,
        u"com.enpass.Enpass-Desktop"_s, u"com.elcomsoft.Proton-Pass"_s, u"ch.protonmail.pass-mac"_s,
        u"com.nordpass.macos"_s, u"com.roboform.RoboForm"_s, u"mac.strongbox.Strongbox"_s, u"org.keepassxc.keepassxc"_s,
        u"com.kaspersky.password-manager-mac"_s,
        // Terminals.
        u"com.apple.Terminal"_s, u"com.googlecode.iterm2"_s, u"co.zeit.hyperterm"_s, u"io.alacritty"_s,
        u"net.kovidgoyal.kitty"_s, u"com.warp.Warp"_s, u"com.tabby"_s, u"com.github.wez.wezterm"_s, u"io.tmux.tmux"_s,
        u"org.gnu.Emacs"_s,
        // Code editors.
        u"com.microsoft.VSCode"_s, u"com.todesktop.230313mzl4w4u92"_s, u"com.anthropic.claudecode"_s,
        u"com.sublimetext.4"_s, u"com.sublimetext.3"_s, u"com.barebones.bbedit"_s, u"com.jetbrains.intellij"_s,
        u"com.jetbrains.pycharm"_s, u"com.jetbrains.WebStorm"_s, u"com.jetbrains.goland"_s, u"com.jetbrains.rider"_s,
        u"com.jetbrains.PhpStorm"_s, u"com.jetbrains.RubyMine"_s, u"com.jetbrains.CLion"_s, u"com.jetbrains.AppCode"_s,
        u"com.jetbrains.DataGrip"_s, u"com.apple.dt.Xcode"_s, u"com.panic.Nova"_s, u"com.zed.dev"_s,
        // Crypto wallets.
        u"com.metamask.MetaMask"_s, u"com.coinbase.Coinbase"_s, u"com.electrum.electrum"_s, u"com.exodus.Exodus"_s,
        u"io.ledger.live"_s, u"io.trezor.TrezorSuite"_s, u"com.phantom.app"_s,
        // Finance.
        u"com.intuit.QuickBooks"_s, u"com.intuit.QuickBooksOnline"_s, u"com.intuit.turbotax.consumer"_s, u"com.mint"_s,
        u"com.ynab.YNAB"_s,
        // Authenticators.
        u"com.authy.AuthyAppMac"_s, u"com.google.Authenticator"_s, u"com.microsoft.Microsoft-Authenticator"_s,
        u"com.stevenharman.Step-Two"_s, u"com.tijme.raivo"_s,
        // Encrypted notes.
        u"org.standardnotes.standardnotes"_s, u"net.cozic.joplin-desktop"_s,
        // VPN clients.
        u"net.mullvad.vpn"_s, u"ch.protonvpn.mac"_s, u"com.wireguard.macos"_s, u"com.privateinternetaccess.vpn"_s,
        // The system's settings and keyring.
        u"com.apple.systempreferences"_s, u"com.apple.keychainaccess"_s,
    };
    return ids;
}

// These are matched whole, with no vendor prefix behind them: "com.citi.mobile" is listed, while
// another id beginning with "com.citi." is not blocked through it.
const QSet<QString> &AutocompleteBlockList::additionalExactBlockedIDs()
{
    static const QSet<QString> ids{u"com.payward.kraken"_s, u"com.citi.mobile"_s, u"com.citi.bankingmac"_s,
                                   u"com.stripe.dashboard"_s};
    return ids;
}

// A prefix may reach deeper than the vendor to spare its other applications: "com.squareup.cash."
// covers "com.squareup.cash.app" but not "com.squareup.pos".
const QStringList &AutocompleteBlockList::blockedApplicationIDPrefixes()
{
    static const QStringList prefixes{
        u"com.chase."_s,      u"com.bankofamerica."_s, u"com.wellsfargo."_s,  u"com.capitalone."_s,
        u"com.americanexpress."_s, u"com.barclays."_s, u"com.hsbc."_s,        u"com.santander."_s,
        u"com.lloydsbank."_s, u"com.natwest."_s,       u"com.revolut."_s,     u"com.n26."_s,
        u"com.monzo."_s,      u"com.starlingbank."_s,  u"com.tinkoff."_s,     u"com.sberbank."_s,
        u"com.vtb."_s,        u"ru.alfabank."_s,       u"com.paypal."_s,      u"com.venmo."_s,
        u"com.squareup.cash."_s, u"com.binance."_s,    u"de.dkb."_s,          u"de.commerzbank."_s,
        u"com.ing."_s,        u"com.bnpparibas."_s,    u"com.deutsche-bank."_s, u"jp.co.mufg."_s,
        u"jp.co.smbc."_s,     u"com.icicibank."_s,     u"com.tcs.bank."_s,    u"com.ocbc."_s,
        u"com.dbs."_s,
    };
    return prefixes;
}

// Collects the equivalents of both exact lists. The prefixes add nothing here, since a prefix is
// no complete id that could be looked up in the table.
const QSet<QString> &AutocompleteBlockList::blockedLinuxIDs()
{
    // The lambda is called on the spot, so the set can be filled in several steps and still be
    // constant and initialised once.
    static const QSet<QString> ids = [] {
        QSet<QString> built;
        const auto addEquivalents = [&built](const QString &designID) {
            for (const QString &linuxID : ApplicationEquivalents::linuxIDs(designID))
                built.insert(linuxID);
        };
        for (const QString &designID : permanentlyBlockedApplicationIDs())
            addEquivalents(designID);
        for (const QString &designID : additionalExactBlockedIDs())
            addEquivalents(designID);
        // Where nothing may be pasted, nothing may be suggested either. Only the desktop ids are
        // taken: the design's own identifiers keep exactly the lists above.
        for (const QString &id : ApplicationEquivalents::systemAuthenticationApplications()) {
            // An id that designID turns into a different one counts as a desktop id; one that
            // comes back unchanged is left out.
            if (ApplicationEquivalents::designID(id) != id)
                built.insert(id);
        }
        return built;
    }();
    return ids;
}

bool AutocompleteBlockList::isPermanentlyBlocked(const QString &applicationID)
{
    if (applicationID.isEmpty())
        return false;
    // The design lists come first, so an id they already match does not cause the derived Linux
    // set to be built.
    return isBlockedDesignID(applicationID) || blockedLinuxIDs().contains(applicationID);
}

QString AutocompleteBlockList::blockCategory(const QString &applicationID)
{
    if (applicationID.isEmpty())
        return {};
    Category category = categoryOf(applicationID);
    // The id's own words take precedence; the table is asked only after the fallback.
    // "org.gnome.Terminal" is recognised directly, while "code" contains none of the needles and
    // depends on what designID returns for it.
    if (category == Category::securitySensitive) {
        const QString designID = ApplicationEquivalents::designID(applicationID);
        // An unchanged id would only give the same fallback again. If the design id is not
        // recognised either, the label stays "Security-sensitive".
        if (designID != applicationID)
            category = categoryOf(designID);
    }
    return label(category);
}
