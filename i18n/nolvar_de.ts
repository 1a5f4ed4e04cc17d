<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Companion</name>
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
</TS>
