<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TrayIcon</name>
    <message>
        <source>Nolvar</source>
        <translation>Nolvar</translation>
    </message>
</context>
<context>
    <name>ApplicationShell</name>
    <message>
        <source>Sign-in kept for this session only</source>
        <translation>Anmeldung nur für diese Sitzung gespeichert</translation>
    </message>
    <message>
        <source>Your desktop has no secret store (such as GNOME Keyring or KWallet), so Nolvar keeps your sign-in in memory and you will sign in again after a restart.</source>
        <translation>Dein Desktop hat keinen Schlüsselbund (etwa GNOME Keyring oder KWallet). Nolvar behält deine Anmeldung daher nur im Arbeitsspeicher, und du meldest dich nach einem Neustart erneut an.</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>Didn&apos;t catch any speech — try again.</source>
        <translation>Keine Sprache erkannt – versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Took too long — try again.</source>
        <translation>Das hat zu lange gedauert – versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the microphone — try again.</source>
        <translation>Das Mikrofon konnte nicht starten – versuch es noch einmal.</translation>
    </message>
</context>
<context>
    <name>SidebarModel</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Einblicke</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Textbausteine</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
</context>
<context>
    <name>OnboardingPlaceholder</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Nolvar</source>
        <translation>Nolvar</translation>
    </message>
    <message>
        <source>Hold your hotkey and speak: your words land in the field in front.</source>
        <translation>Halte deine Tastenkombination gedrückt und sprich: Deine Worte landen im Feld im Vordergrund.</translation>
    </message>
</context>
<context>
    <name>RightRailModel</name>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Discover how you use your voice.</source>
        <translation>Entdecke, wie du deine Stimme nutzt.</translation>
    </message>
</context>
<context>
    <name>RightRailView</name>
    <message>
        <source>total words</source>
        <translation>Wörter gesamt</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>WpM</translation>
    </message>
</context>
</TS>
