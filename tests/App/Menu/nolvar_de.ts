<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MenuBarMenu</name>
    <message><source>Hold %1 to dictate</source><translation>Zum Diktieren %1 halten</translation></message>
    <message><source>Listening…</source><translation>Hört zu…</translation></message>
    <message><source>Interface language</source><translation>Sprache der Oberfläche</translation></message>
    <message><source>Match system</source><translation>Wie das System</translation></message>
    <message><source>Open Nolvar</source><translation>Nolvar öffnen</translation></message>
    <message><source>Quit</source><translation>Beenden</translation></message>
</context>
</TS>
