/*
 * Maps application identifiers between two naming schemes and derives sets of applications from
 * that mapping. The table in rows() is the single source: linuxIDs and linuxIDsIgnoringCase scan
 * it forwards, designByLinux inverts it for designID, and expand uses it to widen short lists of
 * design identifiers into the sets behind the authentication, settings and overlay queries. The
 * tables and sets are function-local statics, built once on first use and read-only afterwards, so
 * they can depend on one another without regard to start-up order. A change to a row therefore
 * reaches the sets that name its design identifier.
 */
#include "Platform/Workspace/ApplicationEquivalents.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace
{
// One design identifier with the desktop ids that answer to it. The list may be empty, and the
// same desktop id may appear in several rows.
struct Row {
    QString designID;
    QStringList linuxIDs;
};

// One row per application; add the desktop ids of a new application here, not at call sites.
const QList<Row> &rows()
{
    // The order of the rows carries meaning. Where a desktop id is listed in several rows,
    // designID gives the design identifier of the last one, while lookupKeys adds the others in
    // table order. Moving a row can therefore change which identifier an application stands for.
    // Matching is exact in letter case, which is why some ids are listed in more than one
    // spelling, such as "Alacritty" and "alacritty".
    static const QList<Row> table{
        // Authentication surfaces: polkit agents, pinentry, the keyring prompter.
        {u"com.apple.SecurityAgent"_s,
         {u"polkit-gnome-authentication-agent-1"_s, u"org.kde.polkit-kde-authentication-agent-1"_s,
          u"polkit-kde-authentication-agent-1"_s, u"lxpolkit"_s, u"lxqt-policykit-agent"_s,
          u"polkit-mate-authentication-agent-1"_s, u"xfce-polkit"_s, u"org.freedesktop.impl.portal.desktop.kde"_s,
          u"pinentry"_s, u"pinentry-gtk-2"_s, u"pinentry-gnome3"_s, u"pinentry-qt"_s, u"pinentry-fltk"_s,
          u"gcr-prompter"_s, u"org.gnome.keyring.SystemPrompter"_s, u"org.gnome.keyring.PrivatePrompter"_s}},
        {u"com.apple.LocalAuthentication.UIAgent"_s, {}},
        {u"com.apple.loginwindow"_s, {u"gdm"_s, u"lightdm"_s, u"sddm"_s, u"gnome-screensaver"_s, u"xscreensaver"_s}},
        {u"com.apple.systempreferences"_s,
         {u"gnome-control-center"_s, u"org.gnome.Settings"_s, u"systemsettings"_s, u"org.kde.systemsettings"_s,
          u"xfce-settings-manager"_s, u"xfce4-settings-manager"_s, u"cinnamon-settings"_s, u"mate-control-center"_s,
          // The panes the permission settings open on their own: sound and accessibility.
          u"systemsettings5"_s, u"pavucontrol"_s, u"org.pulseaudio.pavucontrol"_s, u"xfce4-accessibility-settings"_s}},
        {u"com.apple.SystemSettings"_s, {}},
        {u"com.apple.keychainaccess"_s,
         {u"org.gnome.seahorse.Application"_s, u"seahorse"_s, u"org.kde.kwalletmanager5"_s, u"kwalletmanager5"_s}},
        {u"com.apple.Passwords"_s,
         {u"org.keepassxc.KeePassXC"_s, u"keepassxc"_s, u"org.gnome.World.Secrets"_s, u"org.gnome.PasswordSafe"_s,
          u"1password"_s, u"bitwarden"_s, u"com.bitwarden.desktop"_s, u"enpass"_s, u"proton-pass"_s, u"keepass2"_s,
          u"gnome-passwordsafe"_s, u"qtpass"_s}},
        // Terminals.
        {u"com.apple.Terminal"_s,
         {u"org.gnome.Terminal"_s,
          u"gnome-terminal"_s,
          u"org.gnome.Console"_s,
          u"kgx"_s,
          u"org.kde.konsole"_s,
          u"konsole"_s,
          u"xterm"_s,
          u"debian-xterm"_s,
          u"debian-uxterm"_s,
          u"uxterm"_s,
          u"xfce4-terminal"_s,
          u"lxterminal"_s,
          u"mate-terminal"_s,
          u"terminator"_s,
          u"com.gexperts.Tilix"_s,
          u"tilix"_s,
          u"rxvt-unicode"_s,
          u"urxvt"_s,
          u"st"_s,
          u"foot"_s,
          u"org.codeberg.dnkl.foot"_s,
          u"io.elementary.terminal"_s,
          u"guake"_s,
          u"org.kde.yakuake"_s,
          u"yakuake"_s,
          u"qterminal"_s,
          u"com.mitchellh.ghostty"_s,
          u"cool-retro-term"_s,
          u"terminology"_s,
          u"x-terminal-emulator"_s}},
        {u"com.googlecode.iterm2"_s, {}},
        {u"co.zeit.hyper"_s, {u"hyper"_s}},
        {u"io.alacritty"_s, {u"Alacritty"_s, u"alacritty"_s, u"org.alacritty.Alacritty"_s}},
        {u"net.kovidgoyal.kitty"_s, {u"kitty"_s}},
        {u"dev.warp.Warp-Stable"_s, {u"dev.warp.Warp"_s, u"warp-terminal"_s}},
        {u"com.github.wez.wezterm"_s, {u"org.wezfurlong.wezterm"_s, u"wezterm"_s}},
        {u"org.tabby"_s, {u"tabby"_s}},
        {u"org.gnu.Emacs"_s, {u"emacs"_s, u"emacsclient"_s, u"emacs-term"_s, u"org.gnu.emacs"_s}},
        // Code editors and IDEs: the desktop ids of the packages, JetBrains Toolbox and Flathub.
        {u"com.sublimetext.4"_s, {u"sublime_text"_s, u"sublime-text"_s}},
        {u"com.sublimetext.3"_s, {u"com.sublimetext.three"_s}},
        {u"com.jetbrains.intellij"_s,
         {u"jetbrains-idea"_s, u"jetbrains-idea-ce"_s, u"intellij-idea-community"_s, u"intellij-idea-ultimate"_s,
          u"com.jetbrains.IntelliJ-IDEA-Community"_s, u"com.jetbrains.IntelliJ-IDEA-Ultimate"_s}},
        {u"com.jetbrains.pycharm"_s,
         {u"jetbrains-pycharm"_s, u"jetbrains-pycharm-ce"_s, u"pycharm-community"_s, u"pycharm-professional"_s,
          u"com.jetbrains.PyCharm-Community"_s, u"com.jetbrains.PyCharm-Professional"_s}},
        {u"com.jetbrains.WebStorm"_s, {u"jetbrains-webstorm"_s, u"webstorm"_s}},
        {u"com.jetbrains.goland"_s, {u"jetbrains-goland"_s, u"goland"_s, u"com.jetbrains.GoLand"_s}},
        {u"com.jetbrains.rider"_s, {u"jetbrains-rider"_s, u"rider"_s, u"com.jetbrains.Rider"_s}},
        {u"com.jetbrains.PhpStorm"_s, {u"jetbrains-phpstorm"_s, u"phpstorm"_s}},
        {u"com.jetbrains.RubyMine"_s, {u"jetbrains-rubymine"_s, u"rubymine"_s}},
        {u"com.jetbrains.CLion"_s, {u"jetbrains-clion"_s, u"clion"_s}},
        {u"com.jetbrains.DataGrip"_s, {u"jetbrains-datagrip"_s, u"datagrip"_s}},
        {u"com.zed.dev"_s, {u"dev.zed.Zed"_s, u"zed"_s}},
        {u"com.todesktop.230313mzl4w4u92"_s, {u"cursor"_s}},
        // Crypto wallets, encrypted notes and VPN clients that ship for Linux.
        {u"com.electrum.electrum"_s, {u"electrum"_s, u"org.electrum.electrum"_s}},
        {u"com.exodus.Exodus"_s, {u"exodus"_s, u"io.exodus.Exodus"_s}},
        {u"io.ledger.live"_s, {u"ledger-live-desktop"_s}},
        {u"io.trezor.TrezorSuite"_s, {u"trezor-suite"_s}},
        {u"net.cozic.joplin-desktop"_s, {u"joplin"_s, u"net.cozic.joplin_desktop"_s}},
        {u"org.standardnotes.standardnotes"_s, {u"standard-notes"_s}},
        {u"net.mullvad.vpn"_s, {u"mullvad-vpn"_s}},
        {u"ch.protonvpn.mac"_s, {u"protonvpn"_s, u"protonvpn-app"_s, u"proton.vpn.app.gtk"_s}},
        {u"com.apple.AccountAuthenticationDialog"_s, {u"org.gnome.OnlineAccounts"_s}},
        {u"com.apple.CoreAuthUI"_s, {}},
        {u"com.apple.SetupAssistant"_s, {u"gnome-initial-setup"_s, u"org.gnome.InitialSetup"_s}},
        {u"com.apple.SystemUIServer"_s, {}},
        {u"com.apple.PasswordPrompt"_s, {}},
        // The applications a snippet can be limited to, under the identifiers the snippet keeps;
        // those also listed further down keep their other identifier as the one they stand for.
        {u"ph.telegra.telegraph"_s, {u"org.telegram.desktop"_s, u"telegram-desktop"_s, u"telegramdesktop"_s}},
        {u"com.tdesktop.Telegram"_s, {u"org.telegram.desktop"_s, u"telegram-desktop"_s, u"telegramdesktop"_s}},
        {u"com.hammerandchisel.discord"_s, {u"discord"_s, u"com.discordapp.Discord"_s}},
        {u"com.microsoft.skype.teams"_s,
         {u"teams-for-linux"_s, u"com.github.IsmaelMartinez.teams_for_linux"_s, u"teams"_s, u"teams-insiders"_s}},
        {u"com.apple.MobileSMS"_s, {u"sm.puri.Chatty"_s, u"org.kde.kdeconnect.sms"_s}},
        {u"com.facebook.messenger"_s, {u"caprine"_s, u"com.sindresorhus.Caprine"_s}},
        {u"com.apple.Notes"_s, {u"org.gnome.Notes"_s, u"bijiben"_s, u"org.kde.knotes"_s, u"knotes"_s}},
        // Everyday applications that timing tables and catalogs name.
        {u"com.tinyspeck.slackmacgap"_s, {u"slack"_s, u"com.slack.Slack"_s}},
        {u"com.hnc.Discord"_s, {u"discord"_s, u"com.discordapp.Discord"_s}},
        {u"org.telegram.desktop"_s, {u"telegram-desktop"_s, u"telegramdesktop"_s}},
        {u"com.microsoft.VSCode"_s, {u"code"_s, u"com.visualstudio.code"_s, u"code-oss"_s}},
        {u"md.obsidian"_s, {u"obsidian"_s, u"md.obsidian.Obsidian"_s}},
        {u"com.microsoft.teams2"_s, {u"teams-for-linux"_s, u"com.github.IsmaelMartinez.teams_for_linux"_s}},
        {u"com.google.Chrome"_s, {u"google-chrome"_s, u"com.google.Chrome"_s}},
        {u"org.mozilla.firefox"_s, {u"firefox"_s, u"firefox-esr"_s}},
        {u"com.microsoft.edgemac"_s, {u"microsoft-edge"_s, u"com.microsoft.Edge"_s}},
        {u"com.apple.mail"_s, {u"org.gnome.Evolution"_s, u"thunderbird"_s, u"org.mozilla.Thunderbird"_s}},
        {u"com.apple.TextEdit"_s,
         {u"org.gnome.TextEditor"_s, u"org.gnome.gedit"_s, u"gedit"_s, u"org.kde.kate"_s, u"org.kde.kwrite"_s,
          u"mousepad"_s, u"org.xfce.mousepad"_s}},
        {u"notion.id"_s, {u"notion-app"_s, u"notion-app-enhanced"_s, u"notion-snap-reborn"_s}},
        {u"org.whispersystems.signal-desktop"_s, {u"signal-desktop"_s, u"org.signal.Signal"_s}},
        {u"net.whatsapp.WhatsApp"_s, {u"whatsapp-for-linux"_s, u"com.github.eneshecan.WhatsAppForLinux"_s}},
        {u"com.microsoft.Word"_s, {u"libreoffice-writer"_s, u"org.libreoffice.LibreOffice.writer"_s}},
        {u"com.linear"_s, {u"linear"_s}},
        {u"com.apple.finder"_s, {u"org.gnome.Nautilus"_s, u"org.kde.dolphin"_s, u"thunar"_s, u"nemo"_s}},
        // The chat application with a built-in voice profile: no Linux build is known yet, so its
        // profile stays dormant until a desktop id can be added here.
        {u"com.anthropic.claudefordesktop"_s, {}},
        // Applications known to hold the microphone.
        {u"us.zoom.xos"_s, {u"us.zoom.Zoom"_s, u"Zoom"_s, u"zoom"_s}},
        // Desktop surfaces that take the front for a moment without replacing the user's
        // application: shells and panels, notification daemons, launchers, tray applets, window
        // managers' own windows, and shared-input tools.
        {u"com.apple.dock"_s,
         {u"gnome-shell"_s, u"org.gnome.Shell"_s, u"plasmashell"_s, u"org.kde.plasmashell"_s, u"xfce4-panel"_s,
          u"mate-panel"_s, u"lxpanel"_s, u"lxqt-panel"_s, u"cinnamon"_s, u"budgie-panel"_s, u"plank"_s,
          u"net.launchpad.plank"_s, u"tint2"_s, u"polybar"_s, u"latte-dock"_s, u"org.kde.latte-dock"_s,
          u"cairo-dock"_s}},
        {u"com.apple.notificationcenterui"_s,
         {u"dunst"_s, u"xfce4-notifyd"_s, u"notify-osd"_s, u"notification-daemon"_s, u"mate-notification-daemon"_s,
          u"lxqt-notificationd"_s, u"deadd-notification-center"_s}},
        {u"com.apple.Spotlight"_s,
         {u"krunner"_s, u"org.kde.krunner"_s, u"rofi"_s, u"dmenu"_s, u"ulauncher"_s, u"albert"_s, u"synapse"_s,
          u"xfce4-appfinder"_s, u"lxqt-runner"_s}},
        {u"com.apple.systemuiserver"_s,
         {u"nm-applet"_s, u"blueman-applet"_s, u"blueman-tray"_s, u"pasystray"_s, u"stalonetray"_s, u"trayer"_s}},
        {u"com.apple.WindowManager"_s,
         {u"kwin_x11"_s, u"org.kde.kwin"_s, u"xfwm4"_s, u"openbox"_s, u"marco"_s, u"muffin"_s, u"compiz"_s}},
        {u"com.apple.universalcontrol"_s, {u"barrier"_s, u"input-leap"_s, u"synergy"_s}},
    };
    return table;
}

// The table turned round, from desktop id to design identifier, so that designID needs one hash
// lookup instead of a scan of the rows.
const QHash<QString, QString> &designByLinux()
{
    static const QHash<QString, QString> index = [] {
        QHash<QString, QString> built;
        // QHash::insert replaces an earlier value, so the last row that lists an id wins:
        // "discord" ends at "com.hnc.Discord", not at "com.hammerandchisel.discord". The removal
        // has to be a second pass after all insertions. In a single pass, an id removed at its own
        // row could be put back by a later row that lists it.
        for (const Row &row : rows()) {
            for (const QString &id : row.linuxIDs)
                built.insert(id, row.designID);
        }
        // An identifier that is itself a row's design id stands for itself, even where another
        // row lists it among the identifiers it answers to.
        for (const Row &row : rows())
            built.remove(row.designID);
        // No value in the finished index is also a key, so applying designID to its own result
        // changes nothing.
        return built;
    }();
    return index;
}

// Every id of the rows whose design id is in `designIDs`.
QSet<QString> expand(const QStringList &designIDs)
{
    // A set, because the lists of different rows may overlap; each id is kept once.
    QSet<QString> ids;
    for (const QString &design : designIDs) {
        // The design identifier goes in even when it has no row or its row lists no desktop ids,
        // so a list may name identifiers that the table does not know.
        ids.insert(design);
        for (const QString &equivalent : ApplicationEquivalents::linuxIDs(design))
            ids.insert(equivalent);
    }
    return ids;
}
}

// The first row with this exact identifier answers. A second row for the same identifier would go
// unseen here, although designByLinux would still index its ids, so new desktop ids belong in the
// existing row.
QStringList ApplicationEquivalents::linuxIDs(const QString &designID)
{
    for (const Row &row : rows()) {
        if (row.designID == designID)
            return row.linuxIDs;
    }
    // An empty result does not tell an unknown identifier from a row without desktop ids.
    return {};
}

// Serves identifiers whose spelling differs from the table's: "net.whatsapp.whatsapp" finds the
// row of "net.whatsapp.WhatsApp" here, while linuxIDs returns nothing for it. Should two rows
// differ in letter case alone, the earlier one answers.
QStringList ApplicationEquivalents::linuxIDsIgnoringCase(const QString &designID)
{
    for (const Row &row : rows()) {
        if (row.designID.compare(designID, Qt::CaseInsensitive) == 0)
            return row.linuxIDs;
    }
    return {};
}

QString ApplicationEquivalents::designID(const QString &applicationID)
{
    // The second argument is the fallback, so an unknown id, an empty one and a design identifier
    // all come back unchanged. "kitty" gives "net.kovidgoyal.kitty".
    return designByLinux().value(applicationID, applicationID);
}

// Builds the keys from the most specific to the least, so a caller that tries them in turn meets
// an entry for the exact id first. "discord" gives "discord", "com.hnc.Discord" and
// "com.hammerandchisel.discord"; an id that no row lists gives only itself.
QStringList ApplicationEquivalents::lookupKeys(const QString &applicationID)
{
    QStringList keys{applicationID};
    const QString design = designID(applicationID);
    // Without this test an id that stands for itself would appear twice.
    if (design != applicationID)
        keys.append(design);
    // An application the original design knew under several identifiers answers to each of them.
    for (const Row &row : rows()) {
        // The index holds one design identifier for each desktop id, so the others have to be
        // found by scanning the rows. "org.telegram.desktop" stands for itself in the index, yet
        // gains "ph.telegra.telegraph" and "com.tdesktop.Telegram" here. The second test skips the
        // identifier added above, and also a row that lists its own design identifier, as
        // "com.google.Chrome" does.
        if (row.linuxIDs.contains(applicationID) && !keys.contains(row.designID))
            keys.append(row.designID);
    }
    return keys;
}

const QSet<QString> &ApplicationEquivalents::systemAuthenticationApplications()
{
    // Names design identifiers only; expand adds the desktop ids of their rows. A terminal or
    // password manager added to a row named here joins the set by itself, whereas a new row has to
    // be named here as well. The reference returned stays valid until the program ends.
    static const QSet<QString> ids = expand({
        u"com.apple.LocalAuthentication.UIAgent"_s, u"com.apple.SecurityAgent"_s, u"com.apple.loginwindow"_s,
        u"com.apple.systempreferences"_s, u"com.apple.keychainaccess"_s, u"com.apple.Terminal"_s,
        u"com.googlecode.iterm2"_s, u"co.zeit.hyper"_s, u"io.alacritty"_s, u"net.kovidgoyal.kitty"_s,
        u"dev.warp.Warp-Stable"_s, u"com.apple.Passwords"_s, u"com.apple.AccountAuthenticationDialog"_s,
        u"com.apple.CoreAuthUI"_s, u"com.apple.SetupAssistant"_s, u"com.apple.SystemUIServer"_s,
        u"com.apple.PasswordPrompt"_s, u"com.github.wez.wezterm"_s, u"org.tabby"_s,
    });
    return ids;
}

bool ApplicationEquivalents::isSystemAuthenticationApplication(const QString &applicationID)
{
    // The set holds both kinds of identifier, so a desktop id needs no translation first: "xterm"
    // matches directly, as does "com.apple.Terminal". Letter case has to agree.
    return systemAuthenticationApplications().contains(applicationID);
}

const QSet<QString> &ApplicationEquivalents::settingsApplications()
{
    // The first identifier brings twelve desktop ids and the second none, so the set has fourteen
    // entries. Among them are the sound and accessibility panes, which count as settings because
    // they share that row.
    static const QSet<QString> ids = expand({u"com.apple.systempreferences"_s, u"com.apple.SystemSettings"_s});
    return ids;
}

const QSet<QString> &ApplicationEquivalents::transientOverlayApplications()
{
    // "com.apple.UserNotificationCenter", "com.apple.controlcenter" and "com.apple.spotlight" have
    // no row and add only themselves. The last stands beside "com.apple.Spotlight" because the set
    // compares letter case, and the launchers come from the capitalised one.
    static const QSet<QString> ids = expand({
        u"com.apple.UserNotificationCenter"_s, u"com.apple.notificationcenterui"_s, u"com.apple.controlcenter"_s,
        u"com.apple.Spotlight"_s, u"com.apple.spotlight"_s, u"com.apple.systemuiserver"_s, u"com.apple.dock"_s,
        u"com.apple.universalcontrol"_s, u"com.apple.WindowManager"_s,
    });
    return ids;
}
