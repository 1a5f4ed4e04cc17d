<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AIPolishVisual</name>
    <message>
        <source>YOU SAID</source>
        <translation>DU HAST GESAGT</translation>
    </message>
    <message>
        <source>NOLVAR POLISHED</source>
        <translation>VON NOLVAR ÜBERARBEITET</translation>
    </message>
    <message>
        <source>um so like i think we should ship it tomorrow i guess</source>
        <translation>äh also ich glaub wir sollten das morgen rausbringen oder so</translation>
    </message>
    <message>
        <source>I think we should ship it tomorrow.</source>
        <translation>Ich glaube, wir sollten es morgen veröffentlichen.</translation>
    </message>
</context>
<context>
    <name>AIServiceError</name>
    <message>
        <source>Couldn’t read audio file at %1.</source>
        <translation>Audiodatei unter %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Mic is too quiet (%1 dBFS). Speak louder or check your desktop’s sound settings → Input volume.</source>
        <translation>Das Mikrofon ist zu leise (%1 dBFS). Sprich lauter oder prüfe die Toneinstellungen deines Desktops → Eingangslautstärke.</translation>
    </message>
    <message>
        <source>Transcript came back empty — try again.</source>
        <translation>Die Transkription ist leer – versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar’s transcription service. Check your connection and try again.</source>
        <translation>Nolvars Transkriptionsdienst ist nicht erreichbar. Prüfe deine Verbindung und versuch es erneut.</translation>
    </message>
</context>
<context>
    <name>APIError</name>
    <message>
        <source>Backend returned an empty response.</source>
        <translation>Der Server hat eine leere Antwort geliefert.</translation>
    </message>
</context>
<context>
    <name>AccountPane</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Sign-in, profile, and session.</source>
        <translation>Anmeldung, Profil und Sitzung.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>IDENTITÄT</translation>
    </message>
    <message>
        <source>CONNECT ACCOUNT</source>
        <translation>KONTO VERBINDEN</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>SITZUNG</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Disconnects this computer from the current account. Local library, settings, and voice profile stay on this computer.</source>
        <translation>Trennt diesen Computer vom aktuellen Konto. Lokale Bibliothek, Einstellungen und Stimmprofil bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>Delete account data</source>
        <translation>Kontodaten löschen</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Delete account data?</source>
        <translation>Kontodaten löschen?</translation>
    </message>
    <message>
        <source>This removes your Nolvar account from the server (profile, sessions, refresh tokens and usage records) and wipes every dictation, snippet, dictionary entry, voice profile, and tone preset on this computer. This cannot be undone.</source>
        <translation>Dadurch wird dein Nolvar-Konto vom Server entfernt (Profil, Sitzungen, Aktualisierungstoken und Nutzungsdaten), und alle Diktate, Textbausteine, Wörterbucheinträge, Stimmprofile und Tonvorlagen auf diesem Computer werden gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sign out of Nolvar?</source>
        <translation>Von Nolvar abmelden?</translation>
    </message>
    <message>
        <source>Dictation stops until you sign in again. Your library, settings, and voice profile stay on this computer.</source>
        <translation>Diktieren ist erst wieder möglich, wenn du dich erneut anmeldest. Bibliothek, Einstellungen und Stimmprofil bleiben auf diesem Computer.</translation>
    </message>
</context>
<context>
    <name>AccountPaneModel</name>
    <message>
        <source>The account could not be deleted. Please try again.</source>
        <translation>Das Konto konnte nicht gelöscht werden. Bitte versuch es erneut.</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Continue with Apple or Google in your browser to secure your account.</source>
        <translation>Fahre im Browser mit Apple oder Google fort, um dein Konto zu sichern.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Opening browser…</source>
        <translation>Browser wird geöffnet …</translation>
    </message>
    <message>
        <source>Waiting for browser…</source>
        <translation>Warten auf den Browser …</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Anmeldung wird abgeschlossen …</translation>
    </message>
    <message>
        <source>Sign in with browser</source>
        <translation>Im Browser anmelden</translation>
    </message>
    <message>
        <source>Complete sign-in in your browser — you’ll come back here automatically.</source>
        <translation>Schließe die Anmeldung im Browser ab – danach geht es hier automatisch weiter.</translation>
    </message>
    <message>
        <source>Connect your real Apple/Google account. Your settings and voice profile stay on this computer and are claimed by your account — nothing is lost.</source>
        <translation>Verbinde dein echtes Apple- oder Google-Konto. Einstellungen und Stimmprofil bleiben auf diesem Computer und werden deinem Konto zugeordnet – nichts geht verloren.</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Wird gelöscht …</translation>
    </message>
    <message>
        <source>Removes your account from the server and wipes every dictation, snippet, and note on this computer. Cannot be undone.</source>
        <translation>Entfernt dein Konto vom Server und löscht alle Diktate, Textbausteine und Notizen auf diesem Computer. Nicht umkehrbar.</translation>
    </message>
    <message>
        <source>Sign in to delete</source>
        <translation>Zum Löschen anmelden</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ActivationPane</name>
    <message>
        <source>Activation</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <source>How Nolvar is triggered — hotkey, pointer gesture, and always-listening mode.</source>
        <translation>Wie Nolvar ausgelöst wird – Tastenkürzel, Zeigergeste und Zuhören im Hintergrund.</translation>
    </message>
    <message>
        <source>Accessibility access is OFF</source>
        <translation>Barrierefreiheit ist AUS</translation>
    </message>
    <message>
        <source>Nolvar blocks dictation until desktop accessibility (AT-SPI) is on, because polished text must be inserted into the focused field reliably.</source>
        <translation>Nolvar sperrt das Diktieren, bis die Barrierefreiheit des Desktops (AT-SPI) aktiv ist, denn überarbeiteter Text muss zuverlässig ins fokussierte Feld eingefügt werden.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>AUSLÖSER</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Hold the hotkey to dictate; release to stop.</source>
        <translation>Halte das Tastenkürzel zum Diktieren; loslassen beendet.</translation>
    </message>
    <message>
        <source>Double-press hold to dictate</source>
        <translation>Doppelklicken und halten zum Diktieren</translation>
    </message>
    <message>
        <source>Double-click and keep holding on your touchpad or mouse. Release to insert; quick double-clicks stay normal.</source>
        <translation>Doppelklicke auf Touchpad oder Maus und halte gedrückt. Loslassen fügt ein; schnelle Doppelklicks bleiben normal.</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODUS</translation>
    </message>
    <message>
        <source>WAKE WORDS</source>
        <translation>AKTIVIERUNGSWÖRTER</translation>
    </message>
    <message>
        <source>Brand defaults like “nolvar” and “hey nolvar” always work — no setup needed.</source>
        <translation>Standardwörter wie „nolvar“ und „hey nolvar“ funktionieren immer – ohne Einrichtung.</translation>
    </message>
    <message>
        <source>To add your own wake words for a specific app (e.g. say “hey chat” when Telegram is focused), open Apps → pick the app → set its mode to WAKE — the wake-words editor and tester appear there.</source>
        <translation>Um eigene Aktivierungswörter für eine App hinzuzufügen (z. B. „hey chat“, wenn Telegram fokussiert ist), öffne Apps → wähle die App → setze ihren Modus auf AKTIVIERUNGSWORT – dort erscheinen Editor und Test für Aktivierungswörter.</translation>
    </message>
</context>
<context>
    <name>AdvisoryContent</name>
    <message>
        <source>Dismiss for 4 hours</source>
        <translation>Für 4 Stunden ausblenden</translation>
    </message>
</context>
<context>
    <name>AfterPastePane</name>
    <message>
        <source>After paste</source>
        <translation>Nach dem Einfügen</translation>
    </message>
    <message>
        <source>Clipboard behaviour and the action Nolvar fires after dropping polished text into the focused field. Per-app overrides win when set.</source>
        <translation>Verhalten der Zwischenablage und die Aktion, die Nolvar nach dem Einfügen des überarbeiteten Texts ins fokussierte Feld auslöst. App-eigene Einstellungen haben Vorrang.</translation>
    </message>
    <message>
        <source>NOLVAR CLIPBOARD</source>
        <translation>NOLVAR-ZWISCHENABLAGE</translation>
    </message>
    <message>
        <source>POST-ACTION</source>
        <translation>FOLGEAKTION</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>AUSGEWÄHLT</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Verzögerung der Folgeaktion</translation>
    </message>
    <message>
        <source>Wait after the paste before pressing the selected action. Higher is safer for Electron/WebView apps under load.</source>
        <translation>Wartezeit nach dem Einfügen, bevor die gewählte Aktion ausgelöst wird. Höher ist sicherer für Electron-/WebView-Apps unter Last.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Auf Automatisch zurücksetzen</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard?</source>
        <translation>Nolvar-Zwischenablage leeren?</translation>
    </message>
    <message>
        <source>Every text Nolvar kept in its own clipboard history is removed. The system clipboard stays as it is.</source>
        <translation>Alle Texte, die Nolvar in seinem eigenen Zwischenablage-Verlauf aufbewahrt hat, werden entfernt. Die System-Zwischenablage bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>AfterPastePaneModel</name>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Preserve system clipboard</source>
        <translation>System-Zwischenablage erhalten</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>Paste latest Nolvar item</source>
        <translation>Letzten Nolvar-Eintrag einfügen</translation>
    </message>
    <message>
        <source>Insert the latest dictated or captured Nolvar text without permanently replacing Ctrl+C.</source>
        <translation>Fügt den zuletzt diktierten oder erfassten Nolvar-Text ein, ohne Strg+C dauerhaft zu ersetzen.</translation>
    </message>
    <message>
        <source>Capture selection to Nolvar</source>
        <translation>Auswahl in Nolvar übernehmen</translation>
    </message>
    <message>
        <source>Copy selected text into Nolvar Clipboard, then put the system clipboard back the way it was.</source>
        <translation>Kopiert markierten Text in die Nolvar-Zwischenablage und stellt danach die System-Zwischenablage wieder her.</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard</source>
        <translation>Nolvar-Zwischenablage leeren</translation>
    </message>
    <message>
        <source>Local Nolvar-owned text history only; your normal system clipboard is never stored here.</source>
        <translation>Nur der lokale Textverlauf von Nolvar; deine normale System-Zwischenablage wird hier nie gespeichert.</translation>
    </message>
    <message>
        <source>AUTO %1 ms</source>
        <translation>AUTO %1 ms</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>After Nolvar uses the clipboard to insert text, restore what you had copied before dictation.</source>
        <translation>Nachdem Nolvar Text über die Zwischenablage eingefügt hat, wird wiederhergestellt, was du vor dem Diktat kopiert hattest.</translation>
    </message>
</context>
<context>
    <name>AlwaysListenModeTexts</name>
    <message>
        <source>ALWAYS</source>
        <translation>IMMER</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>WORT</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TASTE</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Immer an</translation>
    </message>
    <message>
        <source>Wake word</source>
        <translation>Aktivierungswort</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Every voiced utterance gets transcribed. Speaker verification gates non-owner voices. Mic is always hot.</source>
        <translation>Jede gesprochene Äußerung wird transkribiert. Die Sprecherprüfung blockt fremde Stimmen. Das Mikrofon ist immer an.</translation>
    </message>
    <message>
        <source>Say a trigger phrase to start dictating. Audio stays local until the trigger fires.</source>
        <translation>Sag ein Auslösewort, um zu diktieren. Der Ton bleibt lokal, bis das Wort erkannt wird.</translation>
    </message>
    <message>
        <source>Push-to-talk only. Mic is off; press the dictation hotkey to capture a single utterance.</source>
        <translation>Nur Push-to-Talk. Das Mikrofon ist aus; drück das Diktier-Tastenkürzel, um eine einzelne Äußerung aufzunehmen.</translation>
    </message>
</context>
<context>
    <name>AmbientListener</name>
    <message>
        <source>Couldn’t start ambient listener: </source>
        <translation>Hintergrundmikrofon konnte nicht starten: </translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: engine.start timed out after %1s.</source>
        <translation>Hintergrundmikrofon konnte nicht starten: engine.start nach %1 s abgelaufen.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Mikrofonzugriff verweigert.</translation>
    </message>
    <message>
        <source>Microphone capture is already active.</source>
        <translation>Das Mikrofon nimmt bereits auf.</translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: the input device changed during startup.</source>
        <translation>Hintergrundmikrofon konnte nicht starten: Das Eingabegerät hat sich beim Start geändert.</translation>
    </message>
    <message>
        <source>Ambient microphone</source>
        <translation>Hintergrundmikrofon</translation>
    </message>
    <message>
        <source>Captures audio from your microphone in the background, feeding wake-word, always-on, and voice classifiers.</source>
        <translation>Nimmt im Hintergrund Audio vom Mikrofon auf – für Aktivierungswort, Immer an und Stimmerkennung.</translation>
    </message>
    <message>
        <source>ambient input pin failed and current route is Bluetooth</source>
        <translation>Hintergrundeingang konnte nicht gebunden werden, und die aktuelle Route ist Bluetooth</translation>
    </message>
    <message>
        <source>input format read raised on a torn-down route (%1)</source>
        <translation>Eingabeformat auf einer abgebauten Route gelesen (%1)</translation>
    </message>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>Audioeingabeformat nicht verfügbar (%1 Hz / %2 Kan.).</translation>
    </message>
    <message>
        <source>No audio from microphone</source>
        <translation>Kein Ton vom Mikrofon</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Mikrofon wird gestartet</translation>
    </message>
    <message>
        <source>microphone permission is not granted</source>
        <translation>Mikrofonzugriff ist nicht erteilt</translation>
    </message>
    <message>
        <source>no signed-in user</source>
        <translation>kein Benutzer angemeldet</translation>
    </message>
    <message>
        <source>timed out waiting for shared mic engine</source>
        <translation>Zeitüberschreitung beim Warten auf die gemeinsame Mikrofon-Engine</translation>
    </message>
    <message>
        <source>No audio input device</source>
        <translation>Kein Audioeingabegerät</translation>
    </message>
    <message>
        <source>Microphone stopped — tap to restart</source>
        <translation>Mikrofon gestoppt – klicken zum Neustart</translation>
    </message>
    <message>
        <source>Ambient listener could not start after %1 hard-abort recoveries.</source>
        <translation>Hintergrundmikrofon konnte nach %1 harten Abbrüchen nicht starten.</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The local store opens: it was left where it is</source>
        <translation>Der lokale Speicher wird geöffnet: Er bleibt, wo er ist</translation>
    </message>
    <message>
        <source>The damaged local store was kept as %1; a fresh one begins</source>
        <translation>Der beschädigte lokale Speicher wurde als %1 aufbewahrt; ein neuer wird angelegt</translation>
    </message>
    <message>
        <source>The damaged local store could not be moved aside</source>
        <translation>Der beschädigte lokale Speicher konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>The local store could not be opened (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Start Nolvar with %2 to keep the damaged file aside and begin a fresh store.</source>
        <translation>Der lokale Speicher konnte nicht geöffnet werden (%1): Verlauf, Wörterbuch, Textbausteine und Notizen liegen nur im Arbeitsspeicher und gehen beim Beenden verloren. Starte Nolvar mit %2, um die beschädigte Datei beiseitezulegen und neu zu beginnen.</translation>
    </message>
    <message>
        <source>No private folder for temporary files could be made (check XDG_RUNTIME_DIR and the temporary folder): dictation and the event journal cannot work</source>
        <translation>Es konnte kein privater Ordner für temporäre Dateien angelegt werden (prüfe XDG_RUNTIME_DIR und den temporären Ordner): Diktat und Ereignisprotokoll funktionieren nicht</translation>
    </message>
    <message>
        <source>Nolvar is already running: the local store was left where it is. Quit Nolvar, then start it with %1 again.</source>
        <translation>Nolvar läuft bereits: Der lokale Speicher bleibt, wo er ist. Beende Nolvar und starte es dann erneut mit %1.</translation>
    </message>
    <message>
        <source>The local store is in use by another program: it was left where it is</source>
        <translation>Der lokale Speicher wird von einem anderen Programm verwendet: Er bleibt, wo er ist</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar: it was left where it is</source>
        <translation>Der lokale Speicher wurde von einer neueren Version von Nolvar geschrieben: Er bleibt, wo er ist</translation>
    </message>
    <message>
        <source>The local store is in use by another program (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Close that program, then start Nolvar again.</source>
        <translation>Der lokale Speicher wird von einem anderen Programm verwendet (%1): Verlauf, Wörterbuch, Textbausteine und Notizen liegen nur im Arbeitsspeicher und gehen beim Beenden verloren. Schließe dieses Programm und starte Nolvar dann neu.</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar (%1): it is kept as it is, and history, dictionary, snippets and notes are kept in memory only and are lost on quit. Update Nolvar to use it again.</source>
        <translation>Der lokale Speicher wurde von einer neueren Version von Nolvar geschrieben (%1): Er bleibt unverändert, und Verlauf, Wörterbuch, Textbausteine und Notizen liegen nur im Arbeitsspeicher und gehen beim Beenden verloren. Aktualisiere Nolvar, um ihn wieder zu nutzen.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1) and could not be moved aside: settings are kept in memory only and are lost on quit.</source>
        <translation>Die Einstellungsdatei konnte nicht sicher gelesen (%1) und nicht beiseitegelegt werden: Die Einstellungen liegen nur im Arbeitsspeicher und gehen beim Beenden verloren.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1): it was kept as %2 and Nolvar starts with its default settings.</source>
        <translation>Die Einstellungsdatei konnte nicht sicher gelesen werden (%1): Nolvar hat sie als %2 aufbewahrt und startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1) and was left as it is: Nolvar keeps its settings.</source>
        <translation>Eine Änderung der Einstellungsdatei, während Nolvar lief, konnte nicht sicher gelesen werden (%1) und wurde belassen, wie sie ist: Nolvar behält seine Einstellungen.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1): it was kept as %2 and Nolvar keeps its settings.</source>
        <translation>Eine Änderung der Einstellungsdatei, während Nolvar lief, konnte nicht sicher gelesen werden (%1). Die Änderung wurde als %2 aufbewahrt, und Nolvar behält seine Einstellungen.</translation>
    </message>
</context>
<context>
    <name>AppEditorRows</name>
    <message>
        <source>GLOBAL</source>
        <translation>GLOBAL</translation>
    </message>
    <message>
        <source>%1 MIN</source>
        <translation>%1 MIN</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1 S</translation>
    </message>
    <message>
        <source>Tell Nolvar how to polish in this app.</source>
        <translation>Sag Nolvar, wie in dieser App überarbeitet werden soll.</translation>
    </message>
    <message>
        <source>clipboard-only delivery</source>
        <translation>nur über die Zwischenablage</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>diese App</translation>
    </message>
    <message>
        <source>this app’s built-in behaviour</source>
        <translation>das eigene Verhalten dieser App</translation>
    </message>
    <message>
        <source>global settings</source>
        <translation>globale Einstellungen</translation>
    </message>
    <message>
        <source>global auto-send</source>
        <translation>globales automatisches Senden</translation>
    </message>
</context>
<context>
    <name>AppListRow</name>
    <message>
        <source>Remove app</source>
        <translation>App entfernen</translation>
    </message>
</context>
<context>
    <name>AppListenModeModel</name>
    <message>
        <source>GLOBAL</source>
        <translation>GLOBAL</translation>
    </message>
</context>
<context>
    <name>AppListenModeSection</name>
    <message>
        <source>Listen mode in this app</source>
        <translation>Hörmodus in dieser App</translation>
    </message>
    <message>
        <source>When the mic should be hot in this app. Global follows Settings → Activation → Mode; choosing a mode here overrides it for this app.</source>
        <translation>Wann das Mikrofon in dieser App zuhört. Global folgt Einstellungen → Aktivierung → Modus; ein Modus hier ersetzt ihn für diese App.</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Add an app</source>
        <translation>App hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Apps suchen …</translation>
    </message>
    <message>
        <source>LOCKED</source>
        <translation>GESPERRT</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditor</name>
    <message>
        <source>Polish intensity</source>
        <translation>Überarbeitungsstärke</translation>
    </message>
    <message>
        <source>Polish using</source>
        <translation>Überarbeiten mit</translation>
    </message>
    <message>
        <source>Use global default</source>
        <translation>Globalen Standard verwenden</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation in this app. One paragraph max.</source>
        <translation>Sag Nolvar in einfachen Worten, wie dein Diktat in dieser App umgeschrieben werden soll. Höchstens ein Absatz.</translation>
    </message>
    <message>
        <source>Paste a few real messages you’ve written in %1. Nolvar will mimic the voice on polish.</source>
        <translation>Füge ein paar echte Nachrichten ein, die du in %1 geschrieben hast. Nolvar ahmt beim Überarbeiten deinen Stil nach.</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Probe entfernen</translation>
    </message>
    <message>
        <source>Paste a message…</source>
        <translation>Nachricht einfügen …</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Probe hinzufügen</translation>
    </message>
    <message>
        <source>Pause windows</source>
        <translation>Pausenzeiten</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Nach dem Einfügen</translation>
    </message>
    <message>
        <source>Use inherited default</source>
        <translation>Geerbten Standard verwenden</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>AUSGEWÄHLT</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Verzögerung der Folgeaktion</translation>
    </message>
    <message>
        <source>Wait after Ctrl+V before pressing the selected action in this app. Raise it for Electron/WebView apps if Send beats paste.</source>
        <translation>Wartezeit nach Strg+V, bevor die gewählte Aktion in dieser App ausgelöst wird. Erhöhe sie für Electron-/WebView-Apps, wenn Senden schneller ist als das Einfügen.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Auf Automatisch zurücksetzen</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>App entfernen</translation>
    </message>
    <message>
        <source>Whatever’s selected in the Polish pane.</source>
        <translation>Was im Bereich Überarbeitung ausgewählt ist.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Eigene Überarbeitungsanweisung</translation>
    </message>
    <message>
        <source>My voice samples</source>
        <translation>Meine Sprachproben</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditorModel</name>
    <message>
        <source>Always render output in English.</source>
        <translation>Ausgabe immer auf Englisch.</translation>
    </message>
    <message>
        <source>Keep the original language.</source>
        <translation>Originalsprache beibehalten.</translation>
    </message>
    <message>
        <source>Paste real messages — Nolvar mimics the voice.</source>
        <translation>Füge echte Nachrichten ein – Nolvar ahmt den Stil nach.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples saved.</source>
        <translation>
            <numerusform>%n Probe gespeichert.</numerusform>
            <numerusform>%n Proben gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Currently %1 from %2.</source>
        <translation>Derzeit %1 aus %2.</translation>
    </message>
    <message>
        <source>AUTO %1 ms</source>
        <translation>AUTO %1 ms</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Pause BETWEEN sentences (stitch window)</source>
        <translation>Pause ZWISCHEN Sätzen (Zusammenfügen)</translation>
    </message>
    <message>
        <source>After the recorder closes, how long before paste fires. Starting a new sentence inside this window merges both into one paste.</source>
        <translation>Wie lange nach dem Ende der Aufnahme bis zum Einfügen gewartet wird. Ein neuer Satz in dieser Zeit wird mit dem vorigen zu einer Einfügung zusammengefügt.</translation>
    </message>
    <message>
        <source>Max dictation length</source>
        <translation>Maximale Diktatlänge</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation in this app. Above this Nolvar force-stops even mid-sentence. GLOBAL = inherit the value from Settings → Voice.</source>
        <translation>Feste Obergrenze für ein einzelnes Diktat in dieser App. Darüber stoppt Nolvar auch mitten im Satz. GLOBAL = Wert aus Einstellungen → Stimme übernehmen.</translation>
    </message>
    <message>
        <source>Pause INSIDE a sentence</source>
        <translation>Pause INNERHALB eines Satzes</translation>
    </message>
    <message>
        <source>How long of a mid-sentence silence before the recorder closes. Bigger = pause-and-think without splitting.</source>
        <translation>Wie lange Stille mitten im Satz, bevor die Aufnahme endet. Größer = Nachdenkpausen ohne Trennung.</translation>
    </message>
    <message>
        <source>Render output in your second language (see Voice → Languages I speak). Falls back to English.</source>
        <translation>Ausgabe in deiner zweiten Sprache (siehe Stimme → Meine Sprachen). Sonst auf Englisch.</translation>
    </message>
</context>
<context>
    <name>AppUpdateService</name>
    <message>
        <source>6 hours</source>
        <translation>6 Stunden</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 aktualisieren</translation>
    </message>
    <message>
        <source>Ready %1</source>
        <translation>%1 bereit</translation>
    </message>
    <message>
        <source>From your package manager</source>
        <translation>Über deine Paketverwaltung</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Version %1 ist verfügbar.</translation>
    </message>
    <message>
        <source>Version %1 is downloaded and ready to install.</source>
        <translation>Version %1 ist heruntergeladen und bereit zur Installation.</translation>
    </message>
    <message>
        <source>The Nolvar updater checks for updates about every %1.</source>
        <translation>Nolvar sucht etwa alle %1 nach Updates.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Updates aus (Dev)</translation>
    </message>
    <message>
        <source>Contacting the update server.</source>
        <translation>Verbindung zum Update-Server …</translation>
    </message>
    <message>
        <source>This build is the latest one the update server offers.</source>
        <translation>Dieser Build ist der neueste, den der Update-Server anbietet.</translation>
    </message>
    <message>
        <source>Development builds never update themselves. Set nolvar.updates.allowInDevelopmentBuild to true to check for updates in this build.</source>
        <translation>Entwicklungs-Builds aktualisieren sich nie selbst. Setze nolvar.updates.allowInDevelopmentBuild auf true, um in diesem Build nach Updates zu suchen.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsModel</name>
    <message>
        <source>Switch chat by voice</source>
        <translation>Chat per Stimme wechseln</translation>
    </message>
    <message>
        <source>Say “switch to chat about X”. Finds and opens the chat by name.</source>
        <translation>Sag „switch to chat about X“. Findet und öffnet den Chat nach Namen.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsSection</name>
    <message>
        <source>Voice commands in this app</source>
        <translation>Sprachbefehle in dieser App</translation>
    </message>
    <message>
        <source>Custom trigger phrases</source>
        <translation>Eigene Auslösephrasen</translation>
    </message>
    <message>
        <source>Comma-separated. Mapped to chat-switch alongside the built-in phrase “switch to chat”.</source>
        <translation>Durch Kommas getrennt. Wechseln wie die eingebaute Wendung „switch to chat“ den Chat.</translation>
    </message>
    <message>
        <source>jump to chat, open conversation</source>
        <translation>jump to chat, open conversation</translation>
    </message>
</context>
<context>
    <name>AppWakeWordsModel</name>
    <message>
        <source>Phrases that wake Nolvar when %1 is focused. “nolvar”, “hey nolvar” etc. work everywhere by default — these are extras you can add for this app only.</source>
        <translation>Phrasen, die Nolvar wecken, wenn %1 fokussiert ist. „nolvar“, „hey nolvar“ usw. funktionieren standardmäßig überall – dies sind Extras nur für diese App.</translation>
    </message>
    <message>
        <source>No custom wake words yet. Add one below — e.g. “%1” or any phrase you’d say to dictate into this app.</source>
        <translation>Noch keine eigenen Aktivierungswörter. Füge unten eines hinzu – z. B. „%1“ oder eine beliebige Phrase, mit der du in diese App diktieren würdest.</translation>
    </message>
    <message>
        <source>Listening — say it now</source>
        <translation>Hört zu – sag es jetzt</translation>
    </message>
    <message>
        <source>Detected!</source>
        <translation>Erkannt!</translation>
    </message>
    <message>
        <source>Didn’t catch it — adjust pronunciation or try a longer phrase</source>
        <translation>Nicht erkannt – ändere die Aussprache oder probier eine längere Phrase</translation>
    </message>
    <message>
        <source>(silence — speak now)</source>
        <translation>(Stille – sprich jetzt)</translation>
    </message>
    <message>
        <source>(no transcript)</source>
        <translation>(keine Transkription)</translation>
    </message>
    <message>
        <source>Only English speech is heard on Linux: a phrase in another language is kept, but a test of it will not match.</source>
        <translation>Unter Linux wird nur englische Sprache erkannt: Eine Phrase in einer anderen Sprache bleibt gespeichert, ein Test damit schlägt aber fehl.</translation>
    </message>
    <message>
        <source>Wake-word detector isn’t running. To test, either switch your global mode to Wake Word in Settings → Activation → Mode, or bring %1 to the front so its own mode applies.</source>
        <translation>Die Aktivierungswort-Erkennung läuft nicht. Zum Testen stell den globalen Modus unter Einstellungen → Aktivierung → Modus auf Aktivierungswort oder hol %1 in den Vordergrund, damit die App-eigene Einstellung greift.</translation>
    </message>
    <message>
        <source>The detector picks the wake words of the app in front when it hears one. This test only watches what is heard so far, so it works even while Nolvar is in front.</source>
        <translation>Die Erkennung nimmt die Aktivierungswörter der App im Vordergrund, sobald sie eines hört. Dieser Test beobachtet nur, was bisher gehört wurde, und funktioniert daher auch, während Nolvar im Vordergrund ist.</translation>
    </message>
</context>
<context>
    <name>AppWakeWordsSection</name>
    <message>
        <source>Wake words for this app</source>
        <translation>Aktivierungswörter für diese App</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Hört zu …</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Remove wake word</source>
        <translation>Aktivierungswort entfernen</translation>
    </message>
    <message>
        <source>Add a wake word for this app…</source>
        <translation>Aktivierungswort für diese App hinzufügen …</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Close test</source>
        <translation>Test schließen</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Ziel: </translation>
    </message>
    <message>
        <source>Heard: </source>
        <translation>Gehört: </translation>
    </message>
</context>
<context>
    <name>AppcastReader</name>
    <message>
        <source>The update feed holds no channel.</source>
        <translation>Der Update-Feed enthält keinen Kanal.</translation>
    </message>
</context>
<context>
    <name>AppcastUpdater</name>
    <message>
        <source>The update feed must be served over HTTPS.</source>
        <translation>Der Update-Feed muss über HTTPS bereitgestellt werden.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MB; it was not read.</source>
        <translation>Der Update-Feed ist größer als 1 MB und wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>The update feed answered with status %1.</source>
        <translation>Der Update-Feed antwortete mit Status %1.</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Der Update-Feed konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The update feed offers a release whose signed details do not hold; it was ignored.</source>
        <translation>Der Update-Feed bietet eine Version an, deren signierte Angaben nicht stimmen; sie wurde ignoriert.</translation>
    </message>
    <message>
        <source>The update archive must be served over HTTPS.</source>
        <translation>Das Update-Archiv muss über HTTPS bereitgestellt werden.</translation>
    </message>
    <message>
        <source>The update archive is too large.</source>
        <translation>Das Update-Archiv ist zu groß.</translation>
    </message>
    <message>
        <source>There is no folder to keep the update in.</source>
        <translation>Es gibt keinen Ordner, in dem das Update abgelegt werden kann.</translation>
    </message>
    <message>
        <source>The update archive is larger than the feed says; it was discarded.</source>
        <translation>Das Update-Archiv ist größer als im Feed angegeben und wurde verworfen.</translation>
    </message>
    <message>
        <source>The update archive answered with status %1.</source>
        <translation>Das Update-Archiv antwortete mit Status %1.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>Das Update konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The update archive’s signature is not valid; it was discarded.</source>
        <translation>Die Signatur des Update-Archivs ist ungültig; es wurde verworfen.</translation>
    </message>
</context>
<context>
    <name>AppleUser</name>
    <message>
        <source>Nolvar user</source>
        <translation>Nolvar-Benutzer</translation>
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
    <message>
        <source>Your keyring is locked</source>
        <translation>Dein Schlüsselbund ist gesperrt</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring. Unlock it and Nolvar signs you back in by itself.</source>
        <translation>Nolvar bewahrt deine Anmeldung in deinem Schlüsselbund auf. Entsperre ihn, und Nolvar meldet dich von selbst wieder an.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering</source>
        <translation>Dein Schlüsselbund antwortet nicht</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which isn’t answering yet. Nolvar keeps trying and signs you back in by itself once it answers.</source>
        <translation>Nolvar bewahrt deine Anmeldung in deinem Schlüsselbund auf, der noch nicht antwortet. Nolvar versucht es weiter und meldet dich von selbst wieder an, sobald er antwortet.</translation>
    </message>
</context>
<context>
    <name>AppsPane</name>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Per-app writing style, translate target, and post-paste action. Defaults are sensible — touch only what you want different in a specific app.</source>
        <translation>Schreibstil, Übersetzungsziel und Aktion nach dem Einfügen pro App. Die Standards sind sinnvoll – ändere nur, was in einer bestimmten App anders sein soll.</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>App hinzufügen …</translation>
    </message>
    <message>
        <source>Select an app on the left to edit its settings.</source>
        <translation>Wähle links eine App, um ihre Einstellungen zu bearbeiten.</translation>
    </message>
    <message>
        <source>No apps configured yet.</source>
        <translation>Noch keine Apps eingerichtet.</translation>
    </message>
    <message>
        <source>Tap “+ Add app” on the left to pick which apps Nolvar should treat with custom dictation behaviour.</source>
        <translation>Klick links auf „+ App hinzufügen“, um Apps mit eigenem Diktierverhalten auszuwählen.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 entfernen?</translation>
    </message>
    <message>
        <source>Everything set for this app is deleted, and Nolvar treats it with your defaults again.</source>
        <translation>Alles, was für diese App eingestellt ist, wird gelöscht, und Nolvar behandelt sie wieder mit deinen Standardeinstellungen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>AudioInputDeviceService</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>%1 (system default)</source>
        <translation>%1 (Systemstandard)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>%1 · 16 kHz mono</source>
        <translation>%1 · 16 kHz mono</translation>
    </message>
</context>
<context>
    <name>AudioRecorderService</name>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>Audioeingabeformat nicht verfügbar (%1 Hz / %2 Kan.).</translation>
    </message>
</context>
<context>
    <name>AudioRecorderTexts</name>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Mikrofonzugriff nicht erteilt</translation>
    </message>
    <message>
        <source>Input audio format unavailable (read raised on torn-down route).</source>
        <translation>Audioeingabeformat nicht verfügbar (auf einer abgebauten Route gelesen).</translation>
    </message>
    <message>
        <source>Couldn’t prepare the recorder: %1</source>
        <translation>Die Aufnahme konnte nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>Couldn’t start recording: %1</source>
        <translation>Die Aufnahme konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Mikrofonzugriff verweigert.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Aufnahme läuft bereits.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Keine aktive Aufnahme.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder: %1</source>
        <translation>Der Ordner für Aufnahmen konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Couldn’t save the recording: %1</source>
        <translation>Die Aufnahme konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Audio system is waking up — try again in a moment</source>
        <translation>Das Audiosystem startet gerade – versuch es gleich noch einmal</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Records hotkey dictations from the microphone.</source>
        <translation>Nimmt Diktate per Tastenkürzel vom Mikrofon auf.</translation>
    </message>
    <message>
        <source>The recording was cancelled before it started.</source>
        <translation>Die Aufnahme wurde abgebrochen, bevor sie begann.</translation>
    </message>
</context>
<context>
    <name>AuthServiceError</name>
    <message>
        <source>The sign-in request was rejected. Try again.</source>
        <translation>Die Anmeldeanfrage wurde abgelehnt. Versuch es erneut.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar hat eine ungültige Anmeldeantwort geliefert. Versuch es erneut.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Nolvar ist nicht erreichbar. Prüfe deine Verbindung und versuch es erneut.</translation>
    </message>
    <message>
        <source>Sign-in is temporarily unavailable.</source>
        <translation>Die Anmeldung ist vorübergehend nicht verfügbar.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable.</source>
        <translation>Die Anmeldung mit Google ist vorübergehend nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>AutocompleteBlockList</name>
    <message>
        <source>Password manager</source>
        <translation>Passwortmanager</translation>
    </message>
    <message>
        <source>Crypto wallet</source>
        <translation>Krypto-Wallet</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Code-Editor</translation>
    </message>
    <message>
        <source>VPN client</source>
        <translation>VPN-Client</translation>
    </message>
    <message>
        <source>Encrypted notes</source>
        <translation>Verschlüsselte Notizen</translation>
    </message>
    <message>
        <source>Financial app</source>
        <translation>Finanz-App</translation>
    </message>
    <message>
        <source>System security</source>
        <translation>Systemsicherheit</translation>
    </message>
    <message>
        <source>Security-sensitive</source>
        <translation>Sicherheitskritisch</translation>
    </message>
</context>
<context>
    <name>AutocompletePane</name>
    <message>
        <source>Smart Typing</source>
        <translation>Smartes Tippen</translation>
    </message>
    <message>
        <source>AI-powered autocomplete that learns your style from your previous polished dictations. Suggestions appear in a dropdown near your cursor — press Tab to accept the first one or Ctrl+1-Ctrl+4 to pick another.</source>
        <translation>KI-gestützte Autovervollständigung, die deinen Stil aus früheren überarbeiteten Diktaten lernt. Vorschläge erscheinen in einer Liste am Cursor – Tab übernimmt den ersten, Strg+1 bis Strg+4 wählt einen anderen.</translation>
    </message>
    <message>
        <source>MASTER SWITCH</source>
        <translation>HAUPTSCHALTER</translation>
    </message>
    <message>
        <source>Smart typing suggestions</source>
        <translation>Vorschläge beim Tippen</translation>
    </message>
    <message>
        <source>PER-APP BEHAVIOUR</source>
        <translation>VERHALTEN PRO APP</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>%1 is locked for security</source>
        <translation>%1 ist aus Sicherheitsgründen gesperrt</translation>
    </message>
    <message>
        <source>Autocomplete behaviour for %1</source>
        <translation>Autovervollständigung für %1</translation>
    </message>
    <message>
        <source>Remove %1 from autocomplete list</source>
        <translation>%1 aus der Autovervollständigungsliste entfernen</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Aus Liste entfernen</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>App hinzufügen …</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ERWEITERT</translation>
    </message>
    <message>
        <source>PRIVACY &amp; DATA</source>
        <translation>DATENSCHUTZ &amp; DATEN</translation>
    </message>
    <message>
        <source>Suggestions are generated using up to 30 most recent polished dictations per app, processed by our LLM provider with strict no-storage policy. Keystrokes never leave your device except as the context window sent for completion.</source>
        <translation>Vorschläge entstehen aus bis zu 30 der letzten überarbeiteten Diktate pro App, verarbeitet von unserem LLM-Anbieter mit strikter Nicht-Speicherung. Tastenanschläge verlassen dein Gerät nie, außer als Kontext für die Vervollständigung.</translation>
    </message>
    <message>
        <source>Reset autocomplete settings…</source>
        <translation>Einstellungen der Autovervollständigung zurücksetzen …</translation>
    </message>
    <message>
        <source>Alternatives shown</source>
        <translation>Angezeigte Alternativen</translation>
    </message>
    <message>
        <source>Trigger delay</source>
        <translation>Auslöseverzögerung</translation>
    </message>
    <message>
        <source>Verbose logging</source>
        <translation>Ausführliche Protokollierung</translation>
    </message>
    <message>
        <source>Add app to autocomplete list</source>
        <translation>App zur Autovervollständigungsliste hinzufügen</translation>
    </message>
    <message>
        <source>Reset all autocomplete settings?</source>
        <translation>Alle Einstellungen der Autovervollständigung zurücksetzen?</translation>
    </message>
    <message>
        <source>This clears the global toggle, per-app overrides, and tunables. Personalization data on the backend is NOT affected.</source>
        <translation>Dadurch werden der globale Schalter, App-Einstellungen und Feineinstellungen gelöscht. Personalisierungsdaten auf dem Server sind NICHT betroffen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>How many suggestion options appear in the dropdown.</source>
        <translation>Wie viele Vorschläge in der Liste erscheinen.</translation>
    </message>
    <message>
        <source>Time the typing pause needs to be before suggestions appear.</source>
        <translation>Wie lang die Tipppause sein muss, bevor Vorschläge erscheinen.</translation>
    </message>
    <message>
        <source>Write every autocomplete event to nolvar-debug.jsonl. For diagnostics only — leave off.</source>
        <translation>Jedes Ereignis der Autovervollständigung in nolvar-debug.jsonl schreiben. Nur zur Diagnose – aus lassen.</translation>
    </message>
</context>
<context>
    <name>AutocompletePaneTexts</name>
    <message>
        <source>%1 · permanently locked</source>
        <translation>%1 · dauerhaft gesperrt</translation>
    </message>
    <message>
        <source>Suggestions appear as you type.</source>
        <translation>Vorschläge erscheinen beim Tippen.</translation>
    </message>
    <message>
        <source>Nolvar works as a regular dictation app. No keystroke capture, no autocomplete UI.</source>
        <translation>Nolvar arbeitet als normale Diktier-App. Keine Tastenerfassung, keine Autovervollständigung.</translation>
    </message>
    <message>
        <source>Fast (100ms)</source>
        <translation>Schnell (100 ms)</translation>
    </message>
    <message>
        <source>Balanced (200ms)</source>
        <translation>Ausgewogen (200 ms)</translation>
    </message>
    <message>
        <source>Calm (300ms)</source>
        <translation>Ruhig (300 ms)</translation>
    </message>
    <message>
        <source>Lazy (500ms)</source>
        <translation>Gemächlich (500 ms)</translation>
    </message>
</context>
<context>
    <name>AutocompletePerAppOverride</name>
    <message>
        <source>Use global</source>
        <translation>Global verwenden</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Locked (security)</source>
        <translation>Gesperrt (Sicherheit)</translation>
    </message>
</context>
<context>
    <name>BackendDeployment</name>
    <message>
        <source>This copy of Nolvar has no backend configured. Set NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL and NOLVAR_APP_SECRET in the environment, or as CMake cache values when building, then start Nolvar again.</source>
        <translation>Für diese Nolvar-Kopie ist kein Server eingerichtet. Setze NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL und NOLVAR_APP_SECRET in der Umgebung oder beim Bauen als CMake-Cache-Werte und starte Nolvar dann neu.</translation>
    </message>
</context>
<context>
    <name>BackendError</name>
    <message>
        <source>HTTP %1: %2</source>
        <translation>HTTP %1: %2</translation>
    </message>
    <message>
        <source>Decode failed: %1</source>
        <translation>Dekodieren fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Backend secret is not configured (NOLVAR_APP_SECRET).</source>
        <translation>Das Server-Geheimnis ist nicht eingerichtet (NOLVAR_APP_SECRET).</translation>
    </message>
</context>
<context>
    <name>BuiltInCommandsModel</name>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>BuiltInVoiceCommand</name>
    <message>
        <source>Open app</source>
        <translation>App öffnen</translation>
    </message>
    <message>
        <source>Run shortcut</source>
        <translation>Tastenkürzel ausführen</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>Websuche</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Website öffnen</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Full screenshot</source>
        <translation>Bildschirmfoto (ganz)</translation>
    </message>
    <message>
        <source>Selection screenshot</source>
        <translation>Bildschirmfoto (Auswahl)</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Nächster Tab</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Vorheriger Tab</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Neuer Tab</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>Reopen tab</source>
        <translation>Tab wieder öffnen</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Seite neu laden</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Adressleiste</translation>
    </message>
    <message>
        <source>Window left</source>
        <translation>Fenster links</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation>Fenster rechts</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Fenster maximieren</translation>
    </message>
    <message>
        <source>Center window</source>
        <translation>Fenster zentrieren</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Hide app</source>
        <translation>App ausblenden</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Volume max</source>
        <translation>Maximale Lautstärke</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Bildschirm sperren</translation>
    </message>
    <message>
        <source>Display sleep</source>
        <translation>Bildschirm aus</translation>
    </message>
    <message>
        <source>Brightness up</source>
        <translation>Heller</translation>
    </message>
    <message>
        <source>Brightness down</source>
        <translation>Dunkler</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Send / Enter</source>
        <translation>Senden / Eingabe</translation>
    </message>
    <message>
        <source>Nolvar, open app…</source>
        <translation>Nolvar, open app…</translation>
    </message>
    <message>
        <source>Activate app</source>
        <translation>App aktivieren</translation>
    </message>
    <message>
        <source>Nolvar, run shortcut…</source>
        <translation>Nolvar, run shortcut…</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>Desktop-Verknüpfungen</translation>
    </message>
    <message>
        <source>Nolvar, google…</source>
        <translation>Nolvar, google…</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>Such-URL</translation>
    </message>
    <message>
        <source>Nolvar, open website…</source>
        <translation>Nolvar, open website…</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Standardbrowser</translation>
    </message>
    <message>
        <source>Nolvar, take screenshot</source>
        <translation>Nolvar, take screenshot</translation>
    </message>
    <message>
        <source>Print, Return</source>
        <translation>Druck, Eingabe</translation>
    </message>
    <message>
        <source>Nolvar, capture screen</source>
        <translation>Nolvar, capture screen</translation>
    </message>
    <message>
        <source>Shift+Print</source>
        <translation>Umschalt+Druck</translation>
    </message>
    <message>
        <source>Nolvar, capture selection</source>
        <translation>Nolvar, capture selection</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Nolvar, next tab</source>
        <translation>Nolvar, next tab</translation>
    </message>
    <message>
        <source>Ctrl+Page Down</source>
        <translation>Strg+Bild ab</translation>
    </message>
    <message>
        <source>Nolvar, previous tab</source>
        <translation>Nolvar, previous tab</translation>
    </message>
    <message>
        <source>Ctrl+Page Up</source>
        <translation>Strg+Bild auf</translation>
    </message>
    <message>
        <source>Nolvar, new tab</source>
        <translation>Nolvar, new tab</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Strg+T</translation>
    </message>
    <message>
        <source>Nolvar, close tab</source>
        <translation>Nolvar, close tab</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Strg+W</translation>
    </message>
    <message>
        <source>Nolvar, reopen tab</source>
        <translation>Nolvar, reopen tab</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Strg+Umschalt+T</translation>
    </message>
    <message>
        <source>Nolvar, reload page</source>
        <translation>Nolvar, reload page</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Strg+R</translation>
    </message>
    <message>
        <source>Nolvar, address bar</source>
        <translation>Nolvar, address bar</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Strg+L</translation>
    </message>
    <message>
        <source>Nolvar, window left</source>
        <translation>Nolvar, window left</translation>
    </message>
    <message>
        <source>Window manager resize</source>
        <translation>Fenstermanager: Größe</translation>
    </message>
    <message>
        <source>Nolvar, window right</source>
        <translation>Nolvar, window right</translation>
    </message>
    <message>
        <source>Nolvar, maximize window</source>
        <translation>Nolvar, maximize window</translation>
    </message>
    <message>
        <source>Nolvar, center window</source>
        <translation>Nolvar, center window</translation>
    </message>
    <message>
        <source>Nolvar, minimize window</source>
        <translation>Nolvar, minimize window</translation>
    </message>
    <message>
        <source>Window manager minimize</source>
        <translation>Fenstermanager: Minimieren</translation>
    </message>
    <message>
        <source>Nolvar, close window</source>
        <translation>Nolvar, close window</translation>
    </message>
    <message>
        <source>Window manager close</source>
        <translation>Fenstermanager: Schließen</translation>
    </message>
    <message>
        <source>Nolvar, hide app</source>
        <translation>Nolvar, hide app</translation>
    </message>
    <message>
        <source>Nolvar, full screen</source>
        <translation>Nolvar, full screen</translation>
    </message>
    <message>
        <source>Full-screen toggle</source>
        <translation>Vollbild umschalten</translation>
    </message>
    <message>
        <source>Nolvar, escape</source>
        <translation>Nolvar, escape</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Nolvar, undo</source>
        <translation>Nolvar, undo</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>Nolvar, copy</source>
        <translation>Nolvar, copy</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Strg+C</translation>
    </message>
    <message>
        <source>Nolvar, paste</source>
        <translation>Nolvar, paste</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Strg+V</translation>
    </message>
    <message>
        <source>Nolvar, send it</source>
        <translation>Nolvar, send it</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Nolvar, volume up</source>
        <translation>Nolvar, volume up</translation>
    </message>
    <message>
        <source>One step</source>
        <translation>Eine Stufe</translation>
    </message>
    <message>
        <source>Nolvar, volume down</source>
        <translation>Nolvar, volume down</translation>
    </message>
    <message>
        <source>Nolvar, max volume</source>
        <translation>Nolvar, max volume</translation>
    </message>
    <message>
        <source>16 steps up</source>
        <translation>16 Stufen hoch</translation>
    </message>
    <message>
        <source>Nolvar, mute</source>
        <translation>Nolvar, mute</translation>
    </message>
    <message>
        <source>Mute toggle</source>
        <translation>Stumm umschalten</translation>
    </message>
    <message>
        <source>Nolvar, lock screen</source>
        <translation>Nolvar, lock screen</translation>
    </message>
    <message>
        <source>Screen saver lock</source>
        <translation>Bildschirmsperre</translation>
    </message>
    <message>
        <source>Nolvar, turn off display</source>
        <translation>Nolvar, turn off display</translation>
    </message>
    <message>
        <source>Display power off</source>
        <translation>Bildschirm ausschalten</translation>
    </message>
    <message>
        <source>Nolvar, brightness up</source>
        <translation>Nolvar, brightness up</translation>
    </message>
    <message>
        <source>Brightness key</source>
        <translation>Helligkeitstaste</translation>
    </message>
    <message>
        <source>Nolvar, brightness down</source>
        <translation>Nolvar, brightness down</translation>
    </message>
</context>
<context>
    <name>BusError</name>
    <message>
        <source>Input node has no audio unit</source>
        <translation>Der Eingangsknoten hat keine Audioeinheit</translation>
    </message>
    <message>
        <source>Input device override failed for primary safe input (status %1); refusing Bluetooth default</source>
        <translation>Festlegen des sicheren Haupteingangs fehlgeschlagen (Status %1); Bluetooth-Standard wird abgelehnt</translation>
    </message>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Mikrofonzugriff nicht erteilt</translation>
    </message>
    <message>
        <source>VPIO not allowed on this route: %1</source>
        <translation>Sprachverarbeitung auf dieser Route nicht erlaubt: %1</translation>
    </message>
    <message>
        <source>Another VPIO lease is active: %1</source>
        <translation>Eine andere Sprachverarbeitung ist aktiv: %1</translation>
    </message>
    <message>
        <source>Tap install failed: %1</source>
        <translation>Abgriff konnte nicht eingerichtet werden: %1</translation>
    </message>
    <message>
        <source>AudioInputBusService is not running</source>
        <translation>AudioInputBusService läuft nicht</translation>
    </message>
    <message>
        <source>Bus paused for system sleep</source>
        <translation>Audio im Ruhezustand pausiert</translation>
    </message>
</context>
<context>
    <name>CapabilityDispatcher</name>
    <message>
        <source>Couldn’t pull a search query out of the voice command.</source>
        <translation>Aus dem Sprachbefehl ließ sich keine Suchanfrage entnehmen.</translation>
    </message>
</context>
<context>
    <name>CaptureMessages</name>
    <message>
        <source>Didn’t catch any speech — try again.</source>
        <translation>Keine Sprache erkannt – versuch es noch einmal.</translation>
    </message>
    <message>
        <source>No audio from mic — %1 may be using it. Try quitting it.</source>
        <translation>Kein Ton vom Mikrofon – vielleicht nutzt %1 es. Beende es probeweise.</translation>
    </message>
    <message>
        <source>No audio from mic — check your desktop’s sound settings → Input.</source>
        <translation>Kein Ton vom Mikrofon – prüfe die Toneinstellungen deines Desktops → Eingang.</translation>
    </message>
    <message>
        <source>another app</source>
        <translation>eine andere App</translation>
    </message>
    <message>
        <source>Couldn’t start the microphone — try again.</source>
        <translation>Das Mikrofon konnte nicht starten – versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Took too long — try again.</source>
        <translation>Hat zu lange gedauert – versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Microphone permission was revoked.</source>
        <translation>Der Mikrofonzugriff wurde entzogen.</translation>
    </message>
    <message>
        <source>Speech Recognition permission was revoked.</source>
        <translation>Die Berechtigung für Spracherkennung wurde entzogen.</translation>
    </message>
    <message>
        <source>Accessibility permission was revoked.</source>
        <translation>Die Berechtigung für Barrierefreiheit wurde entzogen.</translation>
    </message>
    <message>
        <source>Keyboard access was revoked.</source>
        <translation>Der Tastaturzugriff wurde entzogen.</translation>
    </message>
</context>
<context>
    <name>ChatSwitchExecutor</name>
    <message>
        <source>Accessibility permission is required to control other apps.</source>
        <translation>Zum Steuern anderer Apps wird die Berechtigung für Barrierefreiheit benötigt.</translation>
    </message>
    <message>
        <source>Empty search query — couldn’t extract chat name from voice command.</source>
        <translation>Leere Suchanfrage – aus dem Sprachbefehl ließ sich kein Chatname entnehmen.</translation>
    </message>
    <message>
        <source>Failed to send keyboard shortcut to target app.</source>
        <translation>Das Tastenkürzel konnte nicht an die Ziel-App gesendet werden.</translation>
    </message>
    <message>
        <source>Failed to paste search query into target app.</source>
        <translation>Die Suchanfrage konnte nicht in die Ziel-App eingefügt werden.</translation>
    </message>
    <message>
        <source>Failed to commit search.</source>
        <translation>Die Suche konnte nicht abgeschickt werden.</translation>
    </message>
</context>
<context>
    <name>CinematicHeroColumn</name>
    <message>
        <source>Nolvar</source>
        <translation>Nolvar</translation>
    </message>
</context>
<context>
    <name>CommandCreatorSheet</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Trigger phrases</source>
        <translation>Auslösephrasen</translation>
    </message>
    <message>
        <source>Key sequence</source>
        <translation>Tastenfolge</translation>
    </message>
    <message>
        <source>ctrl+shift+5, space</source>
        <translation>ctrl+shift+5, space</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>take a screenshot, screenshot</source>
        <translation>Bildschirmfoto machen, Screenshot</translation>
    </message>
</context>
<context>
    <name>CommandEditorModel</name>
    <message>
        <source>Edit Command</source>
        <translation>Befehl bearbeiten</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Neuer Befehl</translation>
    </message>
</context>
<context>
    <name>CommandsView</name>
    <message>
        <source>· Commands</source>
        <translation>· Befehle</translation>
    </message>
    <message>
        <source>Voice keys for power users.</source>
        <translation>Sprachtasten für Profis.</translation>
    </message>
    <message>
        <source>%1 built-in · %2 custom</source>
        <translation>%1 eingebaut · %2 eigene</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Neuer Befehl</translation>
    </message>
    <message>
        <source>Add custom command</source>
        <translation>Eigenen Befehl hinzufügen</translation>
    </message>
    <message>
        <source>Custom macros</source>
        <translation>Eigene Makros</translation>
    </message>
    <message>
        <source>No custom macros yet</source>
        <translation>Noch keine eigenen Makros</translation>
    </message>
    <message>
        <source>Your voice-triggered key sequences will appear here.</source>
        <translation>Deine sprachgesteuerten Tastenfolgen erscheinen hier.</translation>
    </message>
    <message>
        <source>Edit command</source>
        <translation>Befehl bearbeiten</translation>
    </message>
    <message>
        <source>Delete command</source>
        <translation>Befehl löschen</translation>
    </message>
    <message>
        <source>Click again to delete</source>
        <translation>Zum Löschen erneut klicken</translation>
    </message>
</context>
<context>
    <name>ContinuousDictation</name>
    <message>
        <source>Voiceprint missing</source>
        <translation>Stimmabdruck fehlt</translation>
    </message>
    <message>
        <source>Enroll in Settings → Voice → Voice profile before using continuous mode</source>
        <translation>Richte unter Einstellungen → Stimme → Stimmprofil deine Stimme ein, bevor du den Modus Immer an nutzt</translation>
    </message>
    <message>
        <source>Ambient mic failed</source>
        <translation>Hintergrundmikrofon ausgefallen</translation>
    </message>
    <message>
        <source>Voice command failed</source>
        <translation>Sprachbefehl fehlgeschlagen</translation>
    </message>
    <message>
        <source>Mic input is too quiet (%1%)</source>
        <translation>Der Mikrofonpegel ist zu niedrig (%1 %)</translation>
    </message>
    <message>
        <source>Open your desktop’s sound settings → Input and raise the input level to ~75%. Recognition won’t work below ~25%.</source>
        <translation>Öffne die Toneinstellungen deines Desktops → Eingang und stelle den Eingangspegel auf ca. 75 %. Unter ca. 25 % funktioniert die Erkennung nicht.</translation>
    </message>
    <message>
        <source>Couldn’t deliver dictation</source>
        <translation>Diktat konnte nicht eingefügt werden</translation>
    </message>
    <message>
        <source>Target app wasn’t foreground when paste fired.</source>
        <translation>Die Ziel-App war beim Einfügen nicht im Vordergrund.</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Richte deine Stimme unter Einstellungen → Stimme → Stimmprofil neu ein</translation>
    </message>
    <message>
        <source>Transcribe failed</source>
        <translation>Transkription fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>DictationModeTexts</name>
    <message>
        <source>Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste itself. Enroll your voice in Voice → Voice profile first.</source>
        <translation>Immer an BRAUCHT einen Stimmabdruck – sonst würde jede Stimme im Raum sich selbst einfügen. Richte zuerst unter Stimme → Stimmprofil deine Stimme ein.</translation>
    </message>
    <message>
        <source>Wake-word is paused while on-device speech is unsafe on this audio route. Always-on and the hotkey still work.</source>
        <translation>Das Aktivierungswort ist pausiert, solange die Spracherkennung auf dem Gerät mit dieser Audioroute unsicher ist. Immer an und das Tastenkürzel funktionieren weiter.</translation>
    </message>
    <message>
        <source>%1 permission is required before switching dictation modes.</source>
        <translation>Zum Wechseln des Diktiermodus ist die Berechtigung für %1 nötig.</translation>
    </message>
</context>
<context>
    <name>DictationQuitGate</name>
    <message>
        <source>Finishing your dictation</source>
        <translation>Diktat wird abgeschlossen</translation>
    </message>
    <message numerus="yes">
        <source>Nolvar quits as soon as the dictation under way has been delivered, or after %n second(s) at the latest.</source>
        <translation>
            <numerusform>Nolvar beendet sich, sobald das laufende Diktat zugestellt ist, spätestens nach %n Sekunde.</numerusform>
            <numerusform>Nolvar beendet sich, sobald das laufende Diktat zugestellt ist, spätestens nach %n Sekunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictationReadiness</name>
    <message>
        <source>Required service is unavailable: %1</source>
        <translation>Ein benötigter Dienst ist nicht verfügbar: %1</translation>
    </message>
</context>
<context>
    <name>DictationRemoteFlow</name>
    <message>
        <source>The voice command failed.</source>
        <translation>Der Sprachbefehl ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>DictationRow</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>DictationSource</name>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
</context>
<context>
    <name>DictionaryEditorSheet</name>
    <message>
        <source>Edit word</source>
        <translation>Wort bearbeiten</translation>
    </message>
    <message>
        <source>Teach Nolvar a word</source>
        <translation>Nolvar ein Wort beibringen</translation>
    </message>
    <message>
        <source>Tell Nolvar what to write when it hears something.</source>
        <translation>Sag Nolvar, was es schreiben soll, wenn es etwas hört.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>WHEN NOLVAR HEARS</source>
        <translation>WENN NOLVAR HÖRT</translation>
    </message>
    <message>
        <source>what you say</source>
        <translation>was du sagst</translation>
    </message>
    <message>
        <source>what Nolvar writes</source>
        <translation>was Nolvar schreibt</translation>
    </message>
    <message>
        <source>WHAT NOLVAR HEARS</source>
        <translation>WAS NOLVAR HÖRT</translation>
    </message>
    <message>
        <source>acme</source>
        <translation>acme</translation>
    </message>
    <message>
        <source>WHAT IT WRITES</source>
        <translation>WAS ES SCHREIBT</translation>
    </message>
    <message>
        <source>Acme</source>
        <translation>Acme</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>KATEGORIE</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ERWEITERT</translation>
    </message>
    <message>
        <source>pronunciation hint · spelling variants</source>
        <translation>Aussprachehinweis · Schreibvarianten</translation>
    </message>
    <message>
        <source>SOUNDS LIKE</source>
        <translation>KLINGT WIE</translation>
    </message>
    <message>
        <source>ak-mee</source>
        <translation>äk-mi</translation>
    </message>
    <message>
        <source>ALIASES</source>
        <translation>ALIASSE</translation>
    </message>
    <message>
        <source>Comma-separated. Other spellings that should map here.</source>
        <translation>Durch Kommas getrennt. Andere Schreibweisen, die hierauf abgebildet werden.</translation>
    </message>
    <message>
        <source>Save word</source>
        <translation>Wort speichern</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Beide Felder ausfüllen</translation>
    </message>
    <message>
        <source>If speech recognition mis-hears the term — type how it sounds.</source>
        <translation>Wenn die Spracherkennung das Wort falsch hört – schreib, wie es klingt.</translation>
    </message>
    <message>
        <source>Antropik, Антропик</source>
        <translation>Antropik, Антропик</translation>
    </message>
</context>
<context>
    <name>DictionaryListModel</name>
    <message>
        <source>Couldn’t export the dictionary: %1</source>
        <translation>Das Wörterbuch konnte nicht exportiert werden: %1</translation>
    </message>
</context>
<context>
    <name>DictionaryListView</name>
    <message>
        <source>· Dictionary</source>
        <translation>· Wörterbuch</translation>
    </message>
    <message>
        <source>Names &amp; terms.</source>
        <translation>Namen &amp; Begriffe.</translation>
    </message>
    <message>
        <source>Polish respects every word you teach it.</source>
        <translation>Die Überarbeitung beachtet jedes Wort, das du ihr beibringst.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>CSV importieren …</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren …</translation>
    </message>
    <message>
        <source>+  Add word</source>
        <translation>+  Wort hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>words</source>
        <extracomment>The word under the number of dictionary words, in the form that number takes.</extracomment>
        <translation>
            <numerusform>Wort</numerusform>
            <numerusform>Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>you taught</source>
        <translation>von dir gelernt</translation>
    </message>
    <message>
        <source>auto-learned</source>
        <translation>automatisch gelernt</translation>
    </message>
    <message>
        <source>LIVE IN POLISH</source>
        <translation>AKTIV BEIM ÜBERARBEITEN</translation>
    </message>
    <message>
        <source>Active on every dictation</source>
        <translation>Bei jedem Diktat aktiv</translation>
    </message>
    <message>
        <source>Opens the suggestion review deck</source>
        <translation>Öffnet die Vorschläge zum Prüfen</translation>
    </message>
    <message>
        <source>Nolvar noticed patterns in your dictations.</source>
        <translation>Nolvar hat Muster in deinen Diktaten bemerkt.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Search words, replacements, aliases…</source>
        <translation>Wörter, Ersetzungen, Aliasse suchen …</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Noch keine Wörter</translation>
    </message>
    <message>
        <source>Nolvar learns as you go.</source>
        <translation>Nolvar lernt nebenbei.</translation>
    </message>
    <message>
        <source>When you correct a misheard word it lands here. Or add a name, brand, or term up front.</source>
        <translation>Wenn du ein falsch verstandenes Wort korrigierst, landet es hier. Oder füge vorab einen Namen, eine Marke oder einen Begriff hinzu.</translation>
    </message>
    <message>
        <source>Add your first word</source>
        <translation>Erstes Wort hinzufügen</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Keine Treffer für „%1“.</translation>
    </message>
    <message>
        <source>No words match those filters.</source>
        <translation>Keine Wörter passen zu diesen Filtern.</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>TAUGHT</source>
        <translation>GELERNT</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>klingt wie</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Wörterbuch exportieren</translation>
    </message>
    <message numerus="yes">
        <source>%n dictionary suggestions to review</source>
        <translation>
            <numerusform>%n Wörterbuchvorschlag zum Prüfen</numerusform>
            <numerusform>%n Wörterbuchvorschläge zum Prüfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n things I’d like to learn</source>
        <translation>
            <numerusform>%n Ding, das ich gern lernen würde</numerusform>
            <numerusform>%n Dinge, die ich gern lernen würde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n aliases</source>
        <translation>
            <numerusform>%n Alias</numerusform>
            <numerusform>%n Aliasse</numerusform>
        </translation>
    </message>
    <message>
        <source>BUILT IN</source>
        <translation>INTEGRIERT</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
</context>
<context>
    <name>DictionarySuggestion</name>
    <message>
        <source>%1 times, last %2</source>
        <translation>%1-mal, zuletzt %2</translation>
    </message>
</context>
<context>
    <name>EndWordError</name>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Audio-Engine ausgefallen: %1</translation>
    </message>
    <message>
        <source>End-word watcher is paused on Bluetooth audio routes.</source>
        <translation>Die Endwort-Erkennung ist bei Bluetooth-Audio pausiert.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Berechtigung für Spracherkennung verweigert.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Mikrofonzugriff verweigert.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>Spracherkennung ist für diese Sprache nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>EndWordWatcher</name>
    <message>
        <source>End words</source>
        <translation>Endwörter</translation>
    </message>
    <message>
        <source>Closes a hands-free dictation when you say an end word.</source>
        <translation>Beendet ein freihändiges Diktat, wenn du ein Endwort sagst.</translation>
    </message>
</context>
<context>
    <name>ExecutionErrorTexts</name>
    <message>
        <source>Couldn’t find %1.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Couldn’t open %1.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Couldn’t find shortcut %1.</source>
        <translation>Tastenkürzel %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Couldn’t run shortcut %1.</source>
        <translation>Tastenkürzel %1 konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Accessibility permission is required to run keyboard commands.</source>
        <translation>Für Tastaturbefehle ist die Berechtigung für Barrierefreiheit nötig.</translation>
    </message>
    <message>
        <source>Couldn’t create the keyboard event.</source>
        <translation>Das Tastaturereignis konnte nicht erzeugt werden.</translation>
    </message>
    <message>
        <source>Tell Nolvar which app to open.</source>
        <translation>Sag Nolvar, welche App geöffnet werden soll.</translation>
    </message>
    <message>
        <source>Tell Nolvar which shortcut to run.</source>
        <translation>Sag Nolvar, welches Tastenkürzel ausgeführt werden soll.</translation>
    </message>
    <message>
        <source>Tell Nolvar what to search for.</source>
        <translation>Sag Nolvar, wonach gesucht werden soll.</translation>
    </message>
    <message>
        <source>Couldn’t find a focused window.</source>
        <translation>Es wurde kein fokussiertes Fenster gefunden.</translation>
    </message>
    <message>
        <source>Couldn’t lock the screen: the desktop has no screen locker that answered.</source>
        <translation>Der Bildschirm konnte nicht gesperrt werden: Keine Bildschirmsperre des Desktops hat geantwortet.</translation>
    </message>
    <message>
        <source>Couldn’t turn the display off: the display has no power management.</source>
        <translation>Der Bildschirm konnte nicht ausgeschaltet werden: Er hat keine Energieverwaltung.</translation>
    </message>
    <message>
        <source>Couldn’t change the volume: no sound output is available.</source>
        <translation>Die Lautstärke konnte nicht geändert werden: Keine Tonausgabe verfügbar.</translation>
    </message>
</context>
<context>
    <name>FirstAppChoices</name>
    <message>
        <source>Use global: %1</source>
        <translation>Global verwenden: %1</translation>
    </message>
    <message>
        <source>Always On here</source>
        <translation>Hier immer an</translation>
    </message>
    <message>
        <source>Wake Word here</source>
        <translation>Hier Aktivierungswort</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard here</source>
        <translation>Hier Touchpad / Tastatur</translation>
    </message>
    <message>
        <source>Follow the mode you just chose for the whole desktop.</source>
        <translation>Folgt dem Modus, den du eben für den ganzen Desktop gewählt hast.</translation>
    </message>
    <message>
        <source>This app can capture hands-free when it is focused.</source>
        <translation>Diese App nimmt freihändig auf, wenn sie fokussiert ist.</translation>
    </message>
    <message>
        <source>This app waits for a trigger phrase before dictation.</source>
        <translation>Diese App wartet vor dem Diktat auf eine Auslösephrase.</translation>
    </message>
    <message>
        <source>This app only records from the touchpad hold or the hotkey.</source>
        <translation>Diese App nimmt nur per Touchpad-Halten oder Tastenkürzel auf.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepModel</name>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Kurzes Update: Der Entwurf ist fertig. Ich schicke ihn heute Nachmittag, damit wir die nächsten Schritte abstimmen können.</translation>
    </message>
    <message>
        <source>Start speaking, then pause to finish. If recording does not start, click Start recording.</source>
        <translation>Fang an zu sprechen und mach dann eine Pause. Startet die Aufnahme nicht, klick auf Aufnahme starten.</translation>
    </message>
    <message>
        <source>Say the wake word, then your message. Pause to finish, or click Start recording to try it here.</source>
        <translation>Sag das Aktivierungswort und dann deine Nachricht. Pause zum Beenden, oder klick auf Aufnahme starten, um es hier zu testen.</translation>
    </message>
    <message>
        <source>Click Start recording, speak, then click Finish recording. You can also use your usual keyboard or pointer shortcut.</source>
        <translation>Klick auf Aufnahme starten, sprich und klick dann auf Aufnahme beenden. Du kannst auch dein übliches Tastatur- oder Zeigerkürzel verwenden.</translation>
    </message>
    <message>
        <source>Use example result</source>
        <translation>Beispielergebnis verwenden</translation>
    </message>
    <message>
        <source>Finish recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar konnte die Aufnahme in der Insel noch nicht starten. Versuch es gleich noch einmal.</translation>
    </message>
    <message>
        <source>No speech was detected. Try again.</source>
        <translation>Keine Sprache erkannt. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Wake word is too short. Use at least %1 characters.</source>
        <translation>Das Aktivierungswort ist zu kurz. Verwende mindestens %1 Zeichen.</translation>
    </message>
    <message>
        <source>That wake word already works everywhere. Add a different app-specific phrase, or leave this blank.</source>
        <translation>Dieses Aktivierungswort funktioniert schon überall. Füge eine andere, app-spezifische Phrase hinzu oder lass das Feld leer.</translation>
    </message>
    <message>
        <source>Record the final onboarding phrase before saving the app setup.</source>
        <translation>Nimm den letzten Einrichtungssatz auf, bevor du die App-Einrichtung speicherst.</translation>
    </message>
    <message>
        <source>Write in my natural voice for this app. Keep it concise, warm, and ready to send.</source>
        <translation>Schreib in meinem natürlichen Stil für diese App. Knapp, herzlich und bereit zum Senden.</translation>
    </message>
    <message>
        <source>No voice profile could be made: no speaker model is installed on this computer. Your app setup is saved, and dictation by keyboard or pointer works as usual.</source>
        <translation>Es konnte kein Stimmprofil erstellt werden: Auf diesem Computer ist kein Sprechermodell installiert. Deine App-Einrichtung ist gespeichert, und Diktieren per Tastatur oder Zeiger funktioniert wie gewohnt.</translation>
    </message>
    <message>
        <source>%1 follows the global mode. %2</source>
        <translation>%1 folgt dem globalen Modus. %2</translation>
    </message>
    <message>
        <source>Couldn’t save the voiceprint yet. Try recording the final phrase again.</source>
        <translation>Der Stimmabdruck konnte noch nicht gespeichert werden. Nimm den letzten Satz noch einmal auf.</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no voice profile could be made. Keyboard mode stays on.</source>
        <translation>Immer an hört nur auf deine Stimme, und es konnte kein Stimmprofil erstellt werden. Der Tastaturmodus bleibt aktiv.</translation>
    </message>
    <message>
        <source>Address people the way I would in this app. Keep it concise, warm, and ready to send.</source>
        <translation>Sprich Leute in dieser App so an, wie ich es tun würde. Knapp, herzlich und bereit zum Senden.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Persönliche Anweisung</translation>
    </message>
    <message>
        <source>One final phrase</source>
        <translation>Ein letzter Satz</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Einrichtung abschließen</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Stimmabdruck wird gespeichert …</translation>
    </message>
    <message>
        <source>Save app setup</source>
        <translation>App-Einrichtung speichern</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no speaker model is installed to tell it from others. The Nolvar user guide says where to put one.</source>
        <translation>Immer an hört nur auf deine Stimme, und es ist kein Sprechermodell installiert, um sie von anderen zu unterscheiden. Im Nolvar-Benutzerhandbuch steht, wo du eins ablegst.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepView</name>
    <message>
        <source>Tune your first app.</source>
        <translation>Richte deine erste App ein.</translation>
    </message>
    <message>
        <source>Choose one app, set how messages should sound there, decide how Nolvar starts, then pick what happens after paste.</source>
        <translation>Wähle eine App, lege fest, wie Nachrichten dort klingen, wie Nolvar startet und was nach dem Einfügen passiert.</translation>
    </message>
    <message>
        <source>Your apps</source>
        <translation>Deine Apps</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Apps suchen</translation>
    </message>
    <message>
        <source>Pick an app to configure.</source>
        <translation>Wähle eine App zum Einrichten.</translation>
    </message>
    <message>
        <source>This first profile becomes the template for how per-app settings work later.</source>
        <translation>Dieses erste Profil wird später zur Vorlage für die Einstellungen pro App.</translation>
    </message>
    <message>
        <source>Your personal writing style</source>
        <translation>Dein persönlicher Schreibstil</translation>
    </message>
    <message>
        <source>Review each setting, or keep the defaults and press Next.</source>
        <translation>Prüfe jede Einstellung oder behalte die Standards und klick auf Weiter.</translation>
    </message>
    <message>
        <source>Tone &amp; writing style</source>
        <translation>Ton &amp; Schreibstil</translation>
    </message>
    <message>
        <source>How Nolvar starts here</source>
        <translation>Wie Nolvar hier startet</translation>
    </message>
    <message>
        <source>What happens after paste</source>
        <translation>Was nach dem Einfügen passiert</translation>
    </message>
    <message>
        <source>Try your app setup</source>
        <translation>App-Einrichtung testen</translation>
    </message>
    <message>
        <source>Start with how Nolvar should rewrite text in %1. Use a tone preset for speed, or a personal instruction when the app needs a specific address style.</source>
        <translation>Leg zuerst fest, wie Nolvar Text in %1 umschreiben soll. Nimm eine Tonvorlage für den schnellen Weg oder eine persönliche Anweisung, wenn die App eine bestimmte Anrede braucht.</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>diese App</translation>
    </message>
    <message>
        <source>Use a tone preset</source>
        <translation>Tonvorlage verwenden</translation>
    </message>
    <message>
        <source>Pick a simple register for this app.</source>
        <translation>Wähle einen einfachen Stil für diese App.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Persönliche Anweisung</translation>
    </message>
    <message>
        <source>Describe how Nolvar should address people and polish text here.</source>
        <translation>Beschreib, wie Nolvar hier Leute ansprechen und Text überarbeiten soll.</translation>
    </message>
    <message>
        <source>Override the global mode only when this app needs different behavior. If you choose Wake Word, you can add a phrase that works only here.</source>
        <translation>Überschreibe den globalen Modus nur, wenn diese App ein anderes Verhalten braucht. Mit Aktivierungswort kannst du eine Phrase hinzufügen, die nur hier funktioniert.</translation>
    </message>
    <message>
        <source>Custom wake word for this app</source>
        <translation>Eigenes Aktivierungswort für diese App</translation>
    </message>
    <message>
        <source>Example: nolvar notes</source>
        <translation>Beispiel: nolvar notizen</translation>
    </message>
    <message>
        <source>Brand wake words still work everywhere; this one is extra for %1.</source>
        <translation>Die Standard-Aktivierungswörter funktionieren weiter überall; dieses gilt zusätzlich für %1.</translation>
    </message>
    <message>
        <source>Leave this off for documents. Choose Enter when a pasted message should send in most chat apps, or pick the app-specific shortcut that matches this app.</source>
        <translation>Für Dokumente aus lassen. Wähle Eingabe, wenn eine eingefügte Nachricht in den meisten Chat-Apps gesendet werden soll, oder das passende Kürzel dieser App.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Sag zum Beispiel</translation>
    </message>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Kurzes Update: Der Entwurf ist fertig. Ich schicke ihn heute Nachmittag, damit wir die nächsten Schritte abstimmen können.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Wird verarbeitet …</translation>
    </message>
    <message>
        <source>Message received</source>
        <translation>Nachricht erhalten</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Deine Nachricht</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Dein fertiger Text erscheint hier.</translation>
    </message>
    <message>
        <source>Your test is complete. Save this app setup below, or try again.</source>
        <translation>Dein Test ist fertig. Speichere die App-Einrichtung unten oder versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Speak one message, check the result here, then save this app setup.</source>
        <translation>Sprich eine Nachricht, prüfe hier das Ergebnis und speichere dann die App-Einrichtung.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Apps suchen …</translation>
    </message>
    <message>
        <source>No applications found on this computer.</source>
        <translation>Auf diesem Computer wurden keine Anwendungen gefunden.</translation>
    </message>
    <message>
        <source>No application matches “%1”.</source>
        <translation>Keine Anwendung passt zu „%1“.</translation>
    </message>
</context>
<context>
    <name>ForceUpdateModel</name>
    <message>
        <source>Downloading…</source>
        <translation>Wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Ready — relaunching…</source>
        <translation>Bereit – Neustart …</translation>
    </message>
    <message>
        <source>Checking for update…</source>
        <translation>Suche nach Update …</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Build %1</translation>
    </message>
    <message>
        <source>Download from %1</source>
        <translation>Von %1 herunterladen</translation>
    </message>
</context>
<context>
    <name>ForceUpdateOverlay</name>
    <message>
        <source>UPDATE REQUIRED</source>
        <translation>UPDATE ERFORDERLICH</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Update erforderlich</translation>
    </message>
    <message>
        <source>A critical update is required to keep using Nolvar.</source>
        <translation>Ein wichtiges Update ist nötig, um Nolvar weiter zu nutzen.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
</context>
<context>
    <name>GeekHUDModel</name>
    <message>
        <source>PAUSED · IN NOLVAR</source>
        <translation>PAUSIERT · IN NOLVAR</translation>
    </message>
    <message>
        <source>Service failed</source>
        <translation>Dienst ausgefallen</translation>
    </message>
    <message>
        <source>Open Permissions to resolve this blocker.</source>
        <translation>Öffne Berechtigungen, um das Problem zu beheben.</translation>
    </message>
    <message>
        <source>Voiceprint missing</source>
        <translation>Stimmabdruck fehlt</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Richte deine Stimme unter Einstellungen → Stimme → Stimmprofil neu ein</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>FAILED · %1</source>
        <translation>FEHLGESCHLAGEN · %1</translation>
    </message>
    <message>
        <source>WARMING…</source>
        <translation>STARTET …</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>HEADSET · SICHERES MIKRO</translation>
    </message>
    <message>
        <source>STITCHING</source>
        <translation>ZUSAMMENFÜGEN</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>HÖRT ZU</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>WIRD ÜBERARBEITET</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>BEREIT</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Sending 15 min report...</source>
        <translation>15-Minuten-Bericht wird gesendet …</translation>
    </message>
    <message>
        <source>Report sent %1 · stored yes</source>
        <translation>Bericht gesendet %1 · gespeichert ja</translation>
    </message>
    <message>
        <source>Report sent %1 · stored no</source>
        <translation>Bericht gesendet %1 · gespeichert nein</translation>
    </message>
    <message>
        <source>Report failed: %1</source>
        <translation>Bericht fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDUpdateBadge</name>
    <message>
        <source>Check for updates. %1</source>
        <translation>Nach Updates suchen. %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDView</name>
    <message>
        <source>VERIFY</source>
        <translation>PRÜFEN</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation>KAL</translation>
    </message>
    <message>
        <source>SPEECH</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>SILERO</source>
        <translation>SILERO</translation>
    </message>
    <message>
        <source>TRUST</source>
        <translation>VERTRAUEN</translation>
    </message>
    <message>
        <source>Drag the panel to move it</source>
        <translation>Zum Verschieben das Feld ziehen</translation>
    </message>
    <message>
        <source>%1 · DEV</source>
        <translation>%1 · DEV</translation>
    </message>
    <message>
        <source>SENDING</source>
        <translation>WIRD GESENDET</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>BERICHT</translation>
    </message>
    <message>
        <source>Send a redacted 15-minute report with logs and mic diagnostics; no audio is attached</source>
        <translation>Anonymisierten 15-Minuten-Bericht mit Protokollen und Mikrofondiagnose senden; kein Audio enthalten</translation>
    </message>
    <message>
        <source>Expand HUD</source>
        <translation>HUD ausklappen</translation>
    </message>
    <message>
        <source>Collapse HUD</source>
        <translation>HUD einklappen</translation>
    </message>
    <message>
        <source>Reset audio engine</source>
        <translation>Audio-Engine zurücksetzen</translation>
    </message>
    <message>
        <source>Pause always-listening</source>
        <translation>Zuhören im Hintergrund pausieren</translation>
    </message>
    <message>
        <source>Resume always-listening</source>
        <translation>Zuhören im Hintergrund fortsetzen</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Zum Schließen klicken</translation>
    </message>
    <message>
        <source>MIC STUCK</source>
        <translation>MIKRO HÄNGT</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODUS</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>MIKRO</translation>
    </message>
    <message>
        <source>Keep raw audio (2 h)</source>
        <translation>Rohaudio behalten (2 Std.)</translation>
    </message>
    <message>
        <source>RECENT EVENTS</source>
        <translation>LETZTE EREIGNISSE</translation>
    </message>
    <message>
        <source>Retry this operation</source>
        <translation>Vorgang wiederholen</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>AUFGABEN</translation>
    </message>
</context>
<context>
    <name>HomeGreetingModel</name>
    <message>
        <source>there</source>
        <translation>du</translation>
    </message>
</context>
<context>
    <name>HomeHeader</name>
    <message>
        <source>NOLVAR · HOME</source>
        <translation>NOLVAR · START</translation>
    </message>
    <message>
        <source>Hey %1.</source>
        <translation>Hallo %1.</translation>
    </message>
    <message>
        <source>Dictate anywhere with</source>
        <translation>Überall diktieren mit</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Nothing yet</source>
        <translation>Noch nichts da</translation>
    </message>
    <message>
        <source>Speak your first one in.</source>
        <translation>Sprich dein erstes Diktat.</translation>
    </message>
    <message>
        <source>Hold %1 anywhere — Nolvar will polish what you say and paste it into the focused field. Recent dictations land here.</source>
        <translation>Halte %1 an beliebiger Stelle – Nolvar überarbeitet, was du sagst, und fügt es ins fokussierte Feld ein. Neue Diktate erscheinen hier.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaptureService</name>
    <message>
        <source>The recording was cancelled.</source>
        <translation>Die Aufnahme wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Aufnahme läuft bereits.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder.</source>
        <translation>Der Ordner für Aufnahmen konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Keine aktive Aufnahme.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaveat</name>
    <message>
        <source>Not available on this desktop: the X server does not report this key.</source>
        <translation>Auf diesem Desktop nicht verfügbar: Der X-Server meldet diese Taste nicht.</translation>
    </message>
    <message>
        <source>Opens the window menu on GNOME, Xfce and Openbox, which then takes every key.</source>
        <translation>Öffnet unter GNOME, Xfce und Openbox das Fenstermenü, das dann alle Tasten abfängt.</translation>
    </message>
</context>
<context>
    <name>HotkeyPickerSheet</name>
    <message>
        <source>Choose hotkey</source>
        <translation>Tastenkürzel wählen</translation>
    </message>
    <message>
        <source>Press anywhere to start dictating. Pick a combo that doesn’t conflict with the apps you use most.</source>
        <translation>Drück es überall, um zu diktieren. Wähle eine Kombination, die nicht mit deinen meistgenutzten Apps kollidiert.</translation>
    </message>
</context>
<context>
    <name>HotkeyPreferenceService</name>
    <message>
        <source>Alt+Space</source>
        <translation>Alt+Leertaste</translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation>Strg+Leertaste</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Space</source>
        <translation>Strg+Umschalt+Leertaste</translation>
    </message>
    <message>
        <source>Alt+Shift+Space</source>
        <translation>Alt+Umschalt+Leertaste</translation>
    </message>
    <message>
        <source>Fn key</source>
        <translation>Fn-Taste</translation>
    </message>
</context>
<context>
    <name>InputModeStepModel</name>
    <message>
        <source>%1 permission is required for Always On. Grant it below, then pick Always On again.</source>
        <translation>Für Immer an ist die Berechtigung %1 nötig. Erteile sie unten und wähle dann erneut Immer an.</translation>
    </message>
</context>
<context>
    <name>InputModeStepView</name>
    <message>
        <source>Find your rhythm.</source>
        <translation>Finde deinen Rhythmus.</translation>
    </message>
    <message>
        <source>Pick the global input mode for this computer. You can still override it later for specific apps.</source>
        <translation>Wähle den globalen Eingabemodus für diesen Computer. Für einzelne Apps kannst du ihn später ändern.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Immer an</translation>
    </message>
    <message>
        <source>Hands-free. Nolvar listens for your enrolled voice and captures full utterances automatically.</source>
        <translation>Freihändig. Nolvar hört auf deine eingelernte Stimme und nimmt ganze Äußerungen automatisch auf.</translation>
    </message>
    <message>
        <source>Best when you want dictation to feel invisible.</source>
        <translation>Ideal, wenn Diktieren unsichtbar wirken soll.</translation>
    </message>
    <message>
        <source>Wake Word</source>
        <translation>Aktivierungswort</translation>
    </message>
    <message>
        <source>Say a trigger phrase first, then dictate. The mic is hot, but the capture waits for intent.</source>
        <translation>Sag zuerst eine Auslösephrase, dann diktiere. Das Mikrofon ist offen, doch die Aufnahme wartet auf deine Absicht.</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard</source>
        <translation>Touchpad / Tastatur</translation>
    </message>
    <message>
        <source>Push-to-talk. Double-press-hold on the touchpad or mouse, or hold %1, speak, release.</source>
        <translation>Push-to-Talk. Auf Touchpad oder Maus doppelklicken und halten oder %1 halten, sprechen, loslassen.</translation>
    </message>
    <message>
        <source>Best when you want explicit capture every time.</source>
        <translation>Ideal, wenn du jedes Mal bewusst aufnehmen willst.</translation>
    </message>
    <message>
        <source>Always On is locked in. It arms itself automatically right after your voiceprint is saved at the First App step — until then Nolvar stays in push-to-talk.</source>
        <translation>Immer an ist festgelegt. Es schaltet sich automatisch ein, sobald dein Stimmabdruck im Schritt „Erste App“ gespeichert ist – bis dahin bleibt Nolvar bei Push-to-Talk.</translation>
    </message>
    <message>
        <source>This is the default for every app. The next setup step lets you tune one app differently, including a custom wake word and after-paste action.</source>
        <translation>Das ist der Standard für alle Apps. Im nächsten Schritt kannst du eine App anders einstellen, inklusive eigenem Aktivierungswort und Aktion nach dem Einfügen.</translation>
    </message>
    <message>
        <source>Best when you want hands-free, started by a spoken word.</source>
        <translation>Ideal, wenn du freihändig arbeiten willst – gestartet durch ein gesprochenes Wort.</translation>
    </message>
</context>
<context>
    <name>InsightsFigures</name>
    <message>
        <source>Casual</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Locker im Job</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Förmlich</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionell</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Knackig</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>InsightsHeatmapCard</name>
    <message>
        <source>30-DAY HEATMAP</source>
        <translation>30-TAGE-ÜBERSICHT</translation>
    </message>
    <message>
        <source>less</source>
        <translation>weniger</translation>
    </message>
    <message>
        <source>more</source>
        <translation>mehr</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message numerus="yes">
        <source>sessions</source>
        <extracomment>The word under the number of sessions, in the form that number takes.</extracomment>
        <translation>
            <numerusform>Sitzung</numerusform>
            <numerusform>Sitzungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 Min.</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>· Insights</source>
        <translation>· Einblicke</translation>
    </message>
    <message>
        <source>30 days of voice.</source>
        <translation>30 Tage Stimme.</translation>
    </message>
    <message>
        <source>Empty for now</source>
        <translation>Noch leer</translation>
    </message>
    <message>
        <source>Dictate to fill these.</source>
        <translation>Diktiere, um das zu füllen.</translation>
    </message>
    <message>
        <source>Once you dictate a few times, the breakdown lights up — total words, time saved, top apps, tones, and a 30-day heatmap.</source>
        <translation>Nach ein paar Diktaten füllt sich die Übersicht – Wörter gesamt, gesparte Zeit, Top-Apps, Töne und eine 30-Tage-Übersicht.</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>Wörter gesamt</translation>
    </message>
    <message>
        <source>saved (typing)</source>
        <translation>gespart (Tippen)</translation>
    </message>
    <message>
        <source>Top apps</source>
        <translation>Top-Apps</translation>
    </message>
    <message>
        <source>Your most-used hosts will appear here.</source>
        <translation>Deine meistgenutzten Apps erscheinen hier.</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Most-applied tone presets.</source>
        <translation>Am häufigsten genutzte Tonvorlagen.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageGroup</name>
    <message>
        <source>LANGUAGE</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Menus, settings, and the island. What you dictate in is separate — see Voice settings.</source>
        <translation>Menüs, Einstellungen und die Insel. Die Diktiersprache ist davon getrennt – siehe Stimme.</translation>
    </message>
    <message>
        <source>The language Nolvar’s interface speaks — same fourteen as the website. Dictation understands your spoken languages either way.</source>
        <translation>Die Sprache von Nolvars Oberfläche – dieselben vierzehn wie auf der Website. Das Diktat versteht deine gesprochenen Sprachen so oder so.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageModel</name>
    <message>
        <source>Match system</source>
        <translation>Wie System</translation>
    </message>
    <message>
        <source>Follows your system’s preferred language</source>
        <translation>Folgt der bevorzugten Sprache deines Systems</translation>
    </message>
</context>
<context>
    <name>InterfacePane</name>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Language and visual chrome around the assistant — backdrop and screen-edge glow. None of it affects dictation.</source>
        <translation>Sprache und Gestaltung rund um den Assistenten – Hintergrund und Leuchten am Bildschirmrand. Nichts davon beeinflusst das Diktat.</translation>
    </message>
    <message>
        <source>BACKDROP</source>
        <translation>HINTERGRUND</translation>
    </message>
    <message>
        <source>Ambient backdrop</source>
        <translation>Bewegter Hintergrund</translation>
    </message>
    <message>
        <source>Slowly-drifting brand-coloured particles behind the main window. Visual only — no effect on dictation.</source>
        <translation>Langsam treibende Partikel in Markenfarben hinter dem Hauptfenster. Nur optisch – kein Einfluss aufs Diktat.</translation>
    </message>
    <message>
        <source>OVERLAYS</source>
        <translation>ÜBERLAGERUNGEN</translation>
    </message>
    <message>
        <source>Ambient screen glow</source>
        <translation>Bildschirmleuchten</translation>
    </message>
    <message>
        <source>A 10-pixel gradient line at the top of the display that pulses with the assistant’s state. Always above all windows; click-through, never blocks interaction. Calm in idle, brighter when listening, cyan during transcription.</source>
        <translation>Eine 10 Pixel hohe Verlaufslinie am oberen Bildschirmrand, die mit dem Zustand des Assistenten pulsiert. Immer über allen Fenstern, klickdurchlässig, blockiert nie. Ruhig im Leerlauf, heller beim Zuhören, cyan beim Transkribieren.</translation>
    </message>
</context>
<context>
    <name>IslandStore</name>
    <message>
        <source>Raw</source>
        <comment>Chip: revert to unpolished transcript</comment>
        <translation>Roh</translation>
    </message>
    <message>
        <source>Couldn’t paste — press Ctrl+Alt+V to insert it</source>
        <translation>Einfügen fehlgeschlagen – drück Strg+Alt+V</translation>
    </message>
    <message>
        <source>Couldn’t change the text in the app</source>
        <translation>Text in der App ließ sich nicht ändern</translation>
    </message>
    <message>
        <source>Polish in language</source>
        <translation>Überarbeiten in Sprache</translation>
    </message>
    <message>
        <source>No languages set — open Settings → Voice → Languages I speak</source>
        <translation>Keine Sprachen festgelegt – öffne Einstellungen → Stimme → Meine Sprachen</translation>
    </message>
    <message>
        <source>Auto-detect (reset)</source>
        <translation>Automatisch erkennen (zurücksetzen)</translation>
    </message>
    <message>
        <source>READY · CTRL+V TO PASTE</source>
        <translation>BEREIT · STRG+V ZUM EINFÜGEN</translation>
    </message>
    <message>
        <source>PASTED IN %1 · %2 AGAIN</source>
        <translation>EINGEFÜGT IN %1 · %2 ERNEUT</translation>
    </message>
    <message>
        <source>TAP A TONE TO RE-POLISH</source>
        <translation>TON ANTIPPEN ZUM NEU ÜBERARBEITEN</translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>Überarbeitung</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>HEADSET · SICHERES MIKRO</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Verifying voice</source>
        <translation>Stimme wird geprüft</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>Einfügen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Eingefügt</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Ctrl+C %1</source>
        <translation>Strg+C %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>WORT</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TASTE</translation>
    </message>
    <message>
        <source>Echo cancelling or noise suppression on your microphone may suppress your voice</source>
        <translation>Echo- oder Rauschunterdrückung am Mikrofon kann deine Stimme unterdrücken</translation>
    </message>
    <message>
        <source>Mic stopped — tap to restart</source>
        <translation>Mikrofon gestoppt – zum Neustarten tippen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>No sound settings installed</source>
        <translation>Keine Toneinstellungen installiert</translation>
    </message>
    <message>
        <source>fix</source>
        <translation>beheben</translation>
    </message>
    <message>
        <source>Grant the required permission or open the system settings</source>
        <translation>Erteile die nötige Berechtigung oder öffne die Systemeinstellungen</translation>
    </message>
    <message>
        <source>reload</source>
        <translation>laden</translation>
    </message>
    <message>
        <source>Restart the failed service</source>
        <translation>Ausgefallenen Dienst neu starten</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Wechsel</translation>
    </message>
    <message>
        <source>Switch listen mode</source>
        <translation>Hörmodus wechseln</translation>
    </message>
    <message>
        <source>enroll</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Enroll your voice so always-on dictation can identify you</source>
        <translation>Richte deine Stimme ein, damit das Diktat bei „Immer an“ dich erkennt</translation>
    </message>
    <message>
        <source>Run the environment calibration wizard</source>
        <translation>Kalibrierungsassistenten für die Umgebung starten</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>starten</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Zuhören neu starten</translation>
    </message>
    <message>
        <source>rec</source>
        <translation>aufn.</translation>
    </message>
    <message>
        <source>Recording — speak now</source>
        <translation>Aufnahme – sprich jetzt</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Cancel and discard this dictation</source>
        <translation>Abbrechen und dieses Diktat verwerfen</translation>
    </message>
    <message>
        <source>send</source>
        <translation>senden</translation>
    </message>
    <message>
        <source>Stop recording and polish what was said</source>
        <translation>Aufnahme beenden und Gesagtes überarbeiten</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stopp</translation>
    </message>
    <message>
        <source>Abort the polish — keeps you in the same context</source>
        <translation>Überarbeitung abbrechen – du bleibst im selben Kontext</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>ändern</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>Undo — step back to the previous polish state</source>
        <translation>Rückgängig – zurück zum vorherigen Stand der Überarbeitung</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>vor</translation>
    </message>
    <message>
        <source>Redo — step forward to the next polish state</source>
        <translation>Wiederholen – vor zum nächsten Stand der Überarbeitung</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>Dismiss this answer</source>
        <translation>Diese Antwort schließen</translation>
    </message>
    <message>
        <source>again</source>
        <translation>erneut</translation>
    </message>
    <message>
        <source>Discard and start a new dictation</source>
        <translation>Verwerfen und neues Diktat beginnen</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Copy the polished message to the clipboard</source>
        <translation>Überarbeitete Nachricht in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Try pasting again into the current focused field</source>
        <translation>Erneut ins aktuell fokussierte Feld einfügen</translation>
    </message>
    <message>
        <source>Dismiss — your message stays on the clipboard, paste with Ctrl+Alt+V anywhere</source>
        <translation>Schließen – deine Nachricht bleibt in der Zwischenablage, füge sie überall mit Strg+Alt+V ein</translation>
    </message>
    <message>
        <source>back</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>Back to intensity</source>
        <translation>Zurück zur Stärke</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel and return to the answer</source>
        <translation>Abbrechen und zur Antwort zurück</translation>
    </message>
    <message>
        <source>next</source>
        <translation>weiter</translation>
    </message>
    <message>
        <source>Next: pick a tone</source>
        <translation>Weiter: Ton wählen</translation>
    </message>
    <message>
        <source>Something went wrong — see the message above</source>
        <translation>Etwas ist schiefgelaufen – siehe Meldung oben</translation>
    </message>
    <message>
        <source>Dismiss this error</source>
        <translation>Diesen Fehler schließen</translation>
    </message>
    <message>
        <source>Restart the microphone</source>
        <translation>Mikrofon neu starten</translation>
    </message>
    <message>
        <source>Polish follows the settings and writing samples of the app in front</source>
        <translation>Die Überarbeitung folgt den Einstellungen und Schreibproben der App im Vordergrund</translation>
    </message>
    <message>
        <source>Paste the last Nolvar dictation again</source>
        <translation>Letztes Nolvar-Diktat erneut einfügen</translation>
    </message>
    <message>
        <source>Translating into another language is not available yet</source>
        <translation>Übersetzen in eine andere Sprache ist noch nicht verfügbar</translation>
    </message>
    <message>
        <source>Switch language for the next re-polish</source>
        <translation>Sprache für die nächste Überarbeitung wechseln</translation>
    </message>
    <message>
        <source>Language pinned: %1 — tap to change</source>
        <translation>Sprache festgelegt: %1 – zum Ändern tippen</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>Spr.</translation>
    </message>
    <message>
        <source>Restarting the speech classifier…</source>
        <translation>Stimmerkennung wird neu gestartet …</translation>
    </message>
    <message>
        <source>Voice detection is offline — tap to restart</source>
        <translation>Stimmerkennung ist aus – zum Neustarten tippen</translation>
    </message>
    <message>
        <source>Speaker gate dropped your last utterance — click to force-send it through</source>
        <translation>Der Sprecherfilter hat deine letzte Äußerung verworfen – klicke, um sie trotzdem zu senden</translation>
    </message>
    <message>
        <source>Active app: %1</source>
        <translation>Aktive App: %1</translation>
    </message>
    <message>
        <source>Polish in the voice of messages you’ve written in this app</source>
        <translation>Im Stil deiner Nachrichten aus dieser App überarbeiten</translation>
    </message>
    <message>
        <source>Polish using your own free-form instruction for this app</source>
        <translation>Mit deiner eigenen freien Anweisung für diese App überarbeiten</translation>
    </message>
    <message>
        <source>Polish using my samples</source>
        <translation>Mit meinen Schreibproben überarbeiten</translation>
    </message>
    <message>
        <source>Polish using my custom prompt</source>
        <translation>Mit meiner eigenen Anweisung überarbeiten</translation>
    </message>
    <message>
        <source>My samples</source>
        <translation>Meine Schreibproben</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Revert to the unpolished transcribed text</source>
        <translation>Zum nicht überarbeiteten Transkript zurückkehren</translation>
    </message>
    <message>
        <source>No specific tone — model uses a neutral register.</source>
        <translation>Kein bestimmter Ton – das Modell schreibt neutral.</translation>
    </message>
    <message>
        <source>Use the global dictation mode</source>
        <translation>Globalen Diktiermodus verwenden</translation>
    </message>
    <message>
        <source>Always listening in this app</source>
        <translation>In dieser App immer zuhören</translation>
    </message>
    <message>
        <source>Wait for the wake word in this app</source>
        <translation>In dieser App auf das Aktivierungswort warten</translation>
    </message>
    <message>
        <source>Mic off in this app — hotkey only</source>
        <translation>Mikrofon in dieser App aus – nur Tastenkürzel</translation>
    </message>
    <message>
        <source>Polish again at another intensity or tone, in the app you dictated into</source>
        <translation>Mit anderer Stärke oder anderem Ton neu formulieren, in der App, in die du diktiert hast</translation>
    </message>
    <message>
        <source>Apply the changes and polish again in the app you dictated into</source>
        <translation>Änderungen übernehmen und in der App, in die du diktiert hast, neu formulieren</translation>
    </message>
    <message>
        <source>tune</source>
        <translation>messen</translation>
    </message>
    <message>
        <source>wait…</source>
        <translation>warte…</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>resend</source>
        <translation>senden</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Polish language</source>
        <translation>Sprache der Überarbeitung</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>PRIMARY</source>
        <translation>HAUPTSPRACHE</translation>
    </message>
    <message>
        <source>Primary — wake-word listens in this language</source>
        <translation>Hauptsprache – das Aktivierungswort hört in dieser Sprache</translation>
    </message>
    <message>
        <source>Make primary — wake-word listens in this language</source>
        <translation>Zur Hauptsprache machen – das Aktivierungswort hört in dieser Sprache</translation>
    </message>
</context>
<context>
    <name>LanguageStepView</name>
    <message>
        <source>Speak your language.</source>
        <translation>Sprich deine Sprache.</translation>
    </message>
    <message>
        <source>Choose the languages you use. Your first choice becomes the default; you can add as many as you like.</source>
        <translation>Wähle die Sprachen, die du sprichst. Die erste wird zum Standard; du kannst beliebig viele hinzufügen.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Find a language</source>
        <translation>Sprache suchen</translation>
    </message>
    <message>
        <source>PRIMARY</source>
        <translation>HAUPTSPRACHE</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>Keine Sprache passt zu „%1“.</translation>
    </message>
    <message>
        <source>Your first pick is the primary dictation language.</source>
        <translation>Deine erste Wahl ist die Hauptsprache fürs Diktat.</translation>
    </message>
</context>
<context>
    <name>LearnStepModel</name>
    <message>
        <source>Mode 1 · Touchpad / Keyboard</source>
        <translation>Modus 1 · Touchpad / Tastatur</translation>
    </message>
    <message>
        <source>Double-press. Speak. Release.</source>
        <translation>Doppelklicken. Sprechen. Loslassen.</translation>
    </message>
    <message>
        <source>Watch the gesture, then try it below with your touchpad or mouse. You can also hold %1 on your keyboard.</source>
        <translation>Schau dir die Geste an und probier sie unten mit Touchpad oder Maus. Du kannst auch %1 auf der Tastatur halten.</translation>
    </message>
    <message>
        <source>With Nolvar, I double-click and hold, speak naturally, and release when the message is ready.</source>
        <translation>Mit Nolvar doppelklicke ich, halte, spreche ganz natürlich und lasse los, wenn die Nachricht fertig ist.</translation>
    </message>
    <message>
        <source>Double-press hold above</source>
        <translation>Oben doppelklicken und halten</translation>
    </message>
    <message>
        <source>Mode 2 · Wake Word</source>
        <translation>Modus 2 · Aktivierungswort</translation>
    </message>
    <message>
        <source>Say the wake word, then dictate.</source>
        <translation>Sag das Aktivierungswort, dann diktiere.</translation>
    </message>
    <message>
        <source>Your wake word is the invitation. Say it, then speak naturally.</source>
        <translation>Dein Aktivierungswort ist die Einladung. Sag es und sprich dann ganz natürlich.</translation>
    </message>
    <message>
        <source>Help me turn rough speech into clear text that sounds like me.</source>
        <translation>Hilf mir, aus grober Sprache klaren Text zu machen, der nach mir klingt.</translation>
    </message>
    <message>
        <source>Arm wake word</source>
        <translation>Aktivierungswort scharf schalten</translation>
    </message>
    <message>
        <source>Mode 3 · Always On</source>
        <translation>Modus 3 · Immer an</translation>
    </message>
    <message>
        <source>Just start talking.</source>
        <translation>Fang einfach an zu sprechen.</translation>
    </message>
    <message>
        <source>No keys, no wake word. Start speaking and pause when you’re done.</source>
        <translation>Keine Tasten, kein Aktivierungswort. Fang an zu sprechen und mach eine Pause, wenn du fertig bist.</translation>
    </message>
    <message>
        <source>When I just start talking, Nolvar listens for the end of my sentence and keeps the workflow moving.</source>
        <translation>Wenn ich einfach losrede, wartet Nolvar auf das Ende meines Satzes und hält den Ablauf in Gang.</translation>
    </message>
    <message>
        <source>Just start talking</source>
        <translation>Fang einfach an zu sprechen</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>das Diktier-Tastenkürzel</translation>
    </message>
    <message>
        <source>While holding, say this</source>
        <translation>Sag beim Halten Folgendes</translation>
    </message>
    <message>
        <source>Wake word + phrase</source>
        <translation>Aktivierungswort + Satz</translation>
    </message>
    <message>
        <source>Start speaking with this</source>
        <translation>Beginne mit diesem Satz</translation>
    </message>
    <message>
        <source>Say this</source>
        <translation>Sag Folgendes</translation>
    </message>
    <message>
        <source>Hold inside the practice area while speaking. Release to finish the sample.</source>
        <translation>Halte im Übungsbereich gedrückt, während du sprichst. Loslassen beendet die Probe.</translation>
    </message>
    <message>
        <source>This shows hands-free capture: once armed, the island starts when voice appears and stops when you pause.</source>
        <translation>Das zeigt die freihändige Aufnahme: Einmal scharf geschaltet, startet die Insel bei Stimme und stoppt, wenn du pausierst.</translation>
    </message>
    <message>
        <source>Speak naturally. This becomes part of the local voiceprint.</source>
        <translation>Sprich ganz natürlich. Das wird Teil deines lokalen Stimmabdrucks.</translation>
    </message>
    <message>
        <source>Choose default mode</source>
        <translation>Standardmodus wählen</translation>
    </message>
    <message>
        <source>Next mode</source>
        <translation>Nächster Modus</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Stimmabdruck wird gespeichert …</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>In der Insel abschließen</translation>
    </message>
    <message>
        <source>Saving voiceprint</source>
        <translation>Stimmabdruck wird gespeichert</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Phrase added</source>
        <translation>Satz hinzugefügt</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>Warten auf Aktivierungswort</translation>
    </message>
    <message>
        <source>Wake word recognized</source>
        <translation>Aktivierungswort erkannt</translation>
    </message>
    <message>
        <source>Waiting for voice</source>
        <translation>Warten auf Stimme</translation>
    </message>
    <message>
        <source>Voice detected</source>
        <translation>Stimme erkannt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Recording in the island</source>
        <translation>Aufnahme in der Insel</translation>
    </message>
    <message>
        <source>Sample added</source>
        <translation>Probe hinzugefügt</translation>
    </message>
    <message>
        <source>Listening for “%1”</source>
        <translation>Hört auf „%1“</translation>
    </message>
    <message>
        <source>Armed for your voice</source>
        <translation>Bereit für deine Stimme</translation>
    </message>
    <message>
        <source>Starting the listener…</source>
        <translation>Zuhören wird gestartet …</translation>
    </message>
    <message>
        <source>Arm Always On</source>
        <translation>Immer an scharf schalten</translation>
    </message>
    <message>
        <source>Say “%1,” then the training phrase.</source>
        <translation>Sag „%1“ und dann den Übungssatz.</translation>
    </message>
    <message>
        <source>Keep speaking naturally, then pause.</source>
        <translation>Sprich natürlich weiter und mach dann eine Pause.</translation>
    </message>
    <message>
        <source>Continue to the next mode.</source>
        <translation>Weiter zum nächsten Modus.</translation>
    </message>
    <message>
        <source>Say “%1,” followed by the training phrase.</source>
        <translation>Sag „%1“, gefolgt vom Übungssatz.</translation>
    </message>
    <message>
        <source>The gate opened. The island is about to capture the phrase.</source>
        <translation>Die Schranke ist offen. Die Insel nimmt gleich den Satz auf.</translation>
    </message>
    <message>
        <source>Start talking. Always On begins from voice activity instead of a button.</source>
        <translation>Fang an zu sprechen. Immer an startet bei Sprachaktivität statt per Knopf.</translation>
    </message>
    <message>
        <source>Speech is present. The island is opening the capture.</source>
        <translation>Sprache erkannt. Die Insel startet die Aufnahme.</translation>
    </message>
    <message>
        <source>Exactly like daily use: the listener wakes on the word, records your thought, and stops when you pause.</source>
        <translation>Genau wie im Alltag: Das Zuhören wacht beim Wort auf, nimmt deinen Gedanken auf und stoppt, wenn du pausierst.</translation>
    </message>
    <message>
        <source>Listening starts automatically — just begin speaking. The button below re-arms it.</source>
        <translation>Das Zuhören startet automatisch – sprich einfach los. Der Knopf unten schaltet es neu scharf.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the phrase again.</source>
        <translation>Nichts gehört. Sag den Satz noch einmal.</translation>
    </message>
    <message>
        <source>This shows the wake word at work: first the wake word is recognized, then Nolvar records the thought that follows.</source>
        <translation>Hier siehst du das Aktivierungswort in Aktion: Zuerst wird das Aktivierungswort erkannt, dann nimmt Nolvar den folgenden Gedanken auf.</translation>
    </message>
    <message>
        <source>Nolvar hasn’t heard “%1” yet; the wake word may not be recognized in every voice and language. Arm it with the button below, or skip this mode for now.</source>
        <translation>Nolvar hat „%1“ noch nicht gehört; das Aktivierungswort wird nicht in jeder Stimme und Sprache erkannt. Aktiviere es mit der Schaltfläche unten oder überspringe diesen Modus vorerst.</translation>
    </message>
</context>
<context>
    <name>LearnStepView</name>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Skip this mode for now</source>
        <translation>Diesen Modus vorerst überspringen</translation>
    </message>
    <message>
        <source>First say</source>
        <translation>Sag zuerst</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Then say</source>
        <translation>Sag dann</translation>
    </message>
    <message>
        <source>Your words, ready to use</source>
        <translation>Deine Worte, bereit zur Nutzung</translation>
    </message>
    <message>
        <source>Your onboarding message will appear here...</source>
        <translation>Deine Einrichtungsnachricht erscheint hier …</translation>
    </message>
    <message>
        <source>Training message</source>
        <translation>Übungsnachricht</translation>
    </message>
    <message>
        <source>Voice matching stays on this computer.</source>
        <translation>Der Stimmabgleich bleibt auf diesem Computer.</translation>
    </message>
</context>
<context>
    <name>LibraryCSV</name>
    <message>
        <source>missing term or replacement</source>
        <translation>Begriff oder Ersetzung fehlt</translation>
    </message>
    <message>
        <source>missing trigger or body</source>
        <translation>Auslöser oder Text fehlt</translation>
    </message>
    <message>
        <source>trigger must be ≥ 2 chars</source>
        <translation>Auslöser braucht mindestens 2 Zeichen</translation>
    </message>
</context>
<context>
    <name>LibraryDeleteButton</name>
    <message>
        <source>Click again to delete</source>
        <translation>Zum Löschen erneut klicken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>LibraryExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
</context>
<context>
    <name>LibraryExportFile</name>
    <message>
        <source>%1 is not a file on this computer.</source>
        <translation>%1 ist keine Datei auf diesem Computer.</translation>
    </message>
    <message>
        <source>“%1” is a link to another place. Choose another name.</source>
        <translation>„%1“ ist ein Verweis auf einen anderen Ort. Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>“%1” does not say which folder it goes in. Choose the folder in the dialog.</source>
        <translation>„%1“ sagt nicht, in welchen Ordner die Datei gehört. Wähle den Ordner im Dialog.</translation>
    </message>
</context>
<context>
    <name>LibraryFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Einen Ordner nach oben</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>LibraryFileReader</name>
    <message>
        <source>Couldn’t read the file: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is larger than 4 MB.</source>
        <translation>sie ist größer als 4 MB.</translation>
    </message>
    <message>
        <source>its text encoding is not recognised.</source>
        <translation>ihre Textkodierung wird nicht erkannt.</translation>
    </message>
</context>
<context>
    <name>LibraryImportModel</name>
    <message>
        <source>Import snippets</source>
        <translation>Textbausteine importieren</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Wörterbuch importieren</translation>
    </message>
    <message>
        <source>Couldn’t save the imported rows: %1</source>
        <translation>Die importierten Zeilen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their trigger is in your snippets already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n Zeile wird ausgelassen: Der Auslöser ist schon in deinen Textbausteinen oder steht weiter oben in dieser Datei.</numerusform>
            <numerusform>%n Zeilen werden ausgelassen: Die Auslöser sind schon in deinen Textbausteinen oder stehen weiter oben in dieser Datei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their term is in your dictionary already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n Zeile wird ausgelassen: Der Begriff ist schon in deinem Wörterbuch oder steht weiter oben in dieser Datei.</numerusform>
            <numerusform>%n Zeilen werden ausgelassen: Die Begriffe sind schon in deinem Wörterbuch oder stehen weiter oben in dieser Datei.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryImportSheet</name>
    <message>
        <source>Choose CSV file to import</source>
        <translation>CSV-Datei zum Importieren wählen</translation>
    </message>
    <message>
        <source>CSV or text files (*.csv *.txt)</source>
        <translation>CSV- oder Textdateien (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>CSV FORMAT</source>
        <translation>CSV-FORMAT</translation>
    </message>
    <message>
        <source>First row is the header. Up to %1 rows per import. Multi-line cells supported with &lt;code&gt;&quot;…&quot;&lt;/code&gt; quotes.</source>
        <translation>Die erste Zeile ist die Kopfzeile. Bis zu %1 Zeilen pro Import. Mehrzeilige Zellen in &lt;code&gt;&quot;…&quot;&lt;/code&gt;-Anführungszeichen möglich.</translation>
    </message>
    <message>
        <source>Drop a CSV here or pick one</source>
        <translation>CSV hier ablegen oder auswählen</translation>
    </message>
    <message>
        <source>We’ll show you a summary before anything lands in your library.</source>
        <translation>Du siehst eine Zusammenfassung, bevor etwas in deiner Bibliothek landet.</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Datei wählen …</translation>
    </message>
    <message>
        <source>Parsing %1…</source>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>CAP: %1 ROWS</source>
        <translation>MAX.: %1 ZEILEN</translation>
    </message>
    <message>
        <source>ready to import</source>
        <translation>bereit zum Import</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>WHY SOME ROWS WERE SKIPPED</source>
        <translation>WARUM ZEILEN ÜBERSPRUNGEN WURDEN</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>Pick another</source>
        <translation>Andere wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>Nichts zu importieren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>LibraryPresentation</name>
    <message>
        <source>Uncategorised</source>
        <translation>Ohne Kategorie</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Marken</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>You taught</source>
        <translation>Von dir gelernt</translation>
    </message>
    <message>
        <source>Auto-learned</source>
        <translation>Automatisch gelernt</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>LibraryReplaceSheet</name>
    <message>
        <source>Replace “%1”?</source>
        <translation>„%1“ ersetzen?</translation>
    </message>
    <message>
        <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
        <translation>In diesem Ordner gibt es schon eine Datei mit diesem Namen. Beim Ersetzen wird ihr Inhalt überschrieben.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>LibraryStoreWrite</name>
    <message>
        <source>Couldn’t save: %1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>LiveFlushDelivery</name>
    <message>
        <source>an unknown application</source>
        <translation>eine unbekannte Anwendung</translation>
    </message>
    <message>
        <source>Saved to the clipboard for %1: “%2”</source>
        <translation>In die Zwischenablage gelegt für %1: „%2“</translation>
    </message>
    <message>
        <source>Pasted into %1 and sent: “%2”</source>
        <translation>In %1 eingefügt und gesendet: „%2“</translation>
    </message>
    <message>
        <source>Pasted into %1: “%2”</source>
        <translation>In %1 eingefügt: „%2“</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted: “%1”</source>
        <translation>In der Zwischenablage, nicht eingefügt: „%1“</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted (%1): “%2”</source>
        <translation>In der Zwischenablage, nicht eingefügt (%1): „%2“</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>Listening…</source>
        <translation>Hört zu …</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Wird überarbeitet …</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Eingefügt</translation>
    </message>
    <message>
        <source>Last attempt failed</source>
        <translation>Letzter Versuch fehlgeschlagen</translation>
    </message>
    <message>
        <source>Paused for audio route</source>
        <translation>Pausiert wegen Audioroute</translation>
    </message>
    <message>
        <source>Ambient listening</source>
        <translation>Zuhören im Hintergrund</translation>
    </message>
    <message>
        <source>Hold %1 to dictate</source>
        <translation>Zum Diktieren %1 halten</translation>
    </message>
    <message>
        <source>Match system</source>
        <translation>Wie System</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Open Nolvar</source>
        <translation>Nolvar öffnen</translation>
    </message>
    <message>
        <source>Copy last transcript</source>
        <translation>Letzte Transkription kopieren</translation>
    </message>
    <message>
        <source>Pause ambient listening</source>
        <translation>Zuhören im Hintergrund pausieren</translation>
    </message>
    <message>
        <source>Start ambient listening</source>
        <translation>Zuhören im Hintergrund starten</translation>
    </message>
    <message>
        <source>Restart voice detection</source>
        <translation>Stimmerkennung neu starten</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>No transcript yet</source>
        <translation>Noch keine Transkription</translation>
    </message>
    <message>
        <source>Your dictations land here once you have dictated something.</source>
        <translation>Deine Diktate erscheinen hier, sobald du etwas diktiert hast.</translation>
    </message>
    <message>
        <source>Ambient listening is off</source>
        <translation>Zuhören im Hintergrund ist aus</translation>
    </message>
    <message>
        <source>Nolvar listens only while you hold the hotkey. To listen hands-free, choose Wake word or Always on under Settings, Activation.</source>
        <translation>Nolvar hört nur zu, solange du das Tastenkürzel hältst. Für freihändiges Zuhören wähle Aktivierungswort oder Immer an unter Einstellungen, Aktivierung.</translation>
    </message>
    <message>
        <source>Finish setting up first</source>
        <translation>Schließ zuerst die Einrichtung ab</translation>
    </message>
    <message>
        <source>The settings open once the setup in the Nolvar window is done.</source>
        <translation>Die Einstellungen öffnen sich, sobald die Einrichtung im Nolvar-Fenster abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Nolvar — %1</source>
        <translation>Nolvar – %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Voice detection restarted</source>
        <translation>Stimmerkennung neu gestartet</translation>
    </message>
    <message>
        <source>Nolvar is listening for speech again with a fresh start.</source>
        <translation>Nolvar hört wieder auf Sprache, ganz von vorn.</translation>
    </message>
    <message>
        <source>Voice detection could not be restarted</source>
        <translation>Stimmerkennung konnte nicht neu gestartet werden</translation>
    </message>
    <message>
        <source>Quit Nolvar and open it again to start voice detection afresh.</source>
        <translation>Beende Nolvar und öffne es erneut, um die Stimmerkennung neu zu starten.</translation>
    </message>
    <message>
        <source>Sign in to dictate</source>
        <translation>Zum Diktieren anmelden</translation>
    </message>
    <message>
        <source>Voice detection has started afresh. In Keyboard mode Nolvar listens only while you hold the hotkey.</source>
        <translation>Die Spracherkennung wurde neu gestartet. Im Tastaturmodus hört Nolvar nur zu, solange du das Tastenkürzel gedrückt hältst.</translation>
    </message>
    <message>
        <source>Waiting for your keyring</source>
        <translation>Warte auf deinen Schlüsselbund</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerModel</name>
    <message>
        <source>Follows whatever the system picks</source>
        <translation>Folgt der Wahl des Systems</translation>
    </message>
    <message>
        <source>Follows whatever the system picks (currently %1)</source>
        <translation>Folgt der Wahl des Systems (derzeit %1)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Currently the system default</source>
        <translation>Derzeit der Systemstandard</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerSheet</name>
    <message>
        <source>Choose microphone</source>
        <translation>Mikrofon wählen</translation>
    </message>
    <message>
        <source>Pick which mic Nolvar captures from. On Bluetooth headphones, choose your computer’s built-in mic to keep music and video in full stereo — the headset’s own mic would drop everything to mono.</source>
        <translation>Wähle, von welchem Mikrofon Nolvar aufnimmt. Nimm bei Bluetooth-Kopfhörern das eingebaute Mikrofon des Computers, damit Musik und Video in vollem Stereo bleiben – das Headset-Mikrofon würde alles auf Mono herunterschalten.</translation>
    </message>
</context>
<context>
    <name>NetworkReachability</name>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Detects offline / online transitions so the polish layer can degrade gracefully.</source>
        <translation>Erkennt Wechsel zwischen offline und online, damit die Überarbeitung sanft zurückschalten kann.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>NolvarAlert</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OnboardingFlowView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>OnboardingMessagePreview</name>
    <message>
        <source>Example email</source>
        <translation>Beispiel-E-Mail</translation>
    </message>
    <message>
        <source>Tomorrow’s presentation</source>
        <translation>Die Präsentation morgen</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is ready for your review. Please let me know if you have any feedback before tomorrow’s meeting.</source>
        <translation>Hallo Maya,

die Präsentation ist bereit zur Durchsicht. Gib mir bitte Bescheid, falls du vor dem Meeting morgen Feedback hast.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is complete. Please review it ahead of tomorrow’s meeting so we can confirm the next steps.</source>
        <translation>Hallo Maya,

die Präsentation ist fertig. Bitte sieh sie vor dem Meeting morgen durch, damit wir die nächsten Schritte festlegen können.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation’s ready. Take a look when you have a moment — we can go through your feedback tomorrow.</source>
        <translation>Hallo Maya,

die Präsentation steht. Schau sie dir an, wenn du Zeit hast – dein Feedback können wir morgen durchgehen.</translation>
    </message>
    <message>
        <source>Maya — presentation’s ready. A quick review today, and we’re set for tomorrow.</source>
        <translation>Maya – Präsentation steht. Heute kurz drüberschauen, dann sind wir für morgen bereit.</translation>
    </message>
    <message>
        <source>Hey Maya,

All done with the presentation! Have a look when you get a chance. Let’s chat tomorrow.</source>
        <translation>Hey Maya,

die Präsentation ist fertig! Schau mal rein, wenn du dazu kommst. Lass uns morgen quatschen.</translation>
    </message>
</context>
<context>
    <name>OnboardingPreviewToolbar</name>
    <message>
        <source>Onboarding preview controls</source>
        <translation>Steuerung der Einrichtungsvorschau</translation>
    </message>
    <message>
        <source>PREVIEW · NOTHING IS SAVED</source>
        <translation>VORSCHAU · NICHTS WIRD GESPEICHERT</translation>
    </message>
    <message>
        <source>Previous preview screen</source>
        <translation>Vorheriger Vorschaubildschirm</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Exit onboarding preview</source>
        <translation>Einrichtungsvorschau beenden</translation>
    </message>
    <message>
        <source>Next preview screen</source>
        <translation>Nächster Vorschaubildschirm</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>OnboardingSessionClaim</name>
    <message>
        <source>%1 permission is still missing. Grant it in an earlier step or in your desktop’s settings, then try again.</source>
        <translation>Die Berechtigung %1 fehlt noch. Erteile sie in einem früheren Schritt oder in den Einstellungen deines Desktops und versuch es dann erneut.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar konnte die Aufnahme in der Insel noch nicht starten. Versuch es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>OnboardingShell</name>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>OnboardingStoryView</name>
    <message>
        <source>Just speak, and Nolvar types it for you</source>
        <translation>Sprich einfach, Nolvar tippt es für dich</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n ausgewählt</numerusform>
            <numerusform>%n ausgewählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingVoiceprintSampleStore</name>
    <message>
        <source>The voice sample could not be replaced.</source>
        <translation>Die Stimmprobe konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>The folder for voice samples could not be created.</source>
        <translation>Der Ordner für Stimmproben konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Record %1 more voice samples before saving your voiceprint.</source>
        <translation>Nimm noch %1 Stimmproben auf, bevor du deinen Stimmabdruck speicherst.</translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is on its way.</source>
        <translation>Diese Seite kommt bald.</translation>
    </message>
</context>
<context>
    <name>PaneOnItsWay</name>
    <message>
        <source>This pane is on its way.</source>
        <translation>Dieser Bereich kommt bald.</translation>
    </message>
</context>
<context>
    <name>PaneSettingsTexts</name>
    <message>
        <source>Max dictation length</source>
        <translation>Maximale Diktatlänge</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation. Above this Nolvar will force-stop even if you’re still speaking.</source>
        <translation>Feste Obergrenze für ein einzelnes Diktat. Darüber stoppt Nolvar, auch wenn du noch sprichst.</translation>
    </message>
    <message>
        <source>End-of-utterance pause</source>
        <translation>Pause am Äußerungsende</translation>
    </message>
    <message>
        <source>How long Nolvar waits after you stop speaking before sending the dictation.</source>
        <translation>Wie lange Nolvar wartet, nachdem du aufgehört hast zu sprechen, bevor das Diktat gesendet wird.</translation>
    </message>
    <message>
        <source>Stitching window</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>If you start speaking again within this window, both utterances become one message.</source>
        <translation>Sprichst du innerhalb dieses Zeitraums weiter, werden beide Äußerungen eine Nachricht.</translation>
    </message>
    <message>
        <source>Silence detection sensitivity</source>
        <translation>Empfindlichkeit der Stilleerkennung</translation>
    </message>
    <message>
        <source>How strict Nolvar is about deciding you stopped. Lower = closes faster but may cut mid-sentence; higher = more patient, more tolerant of pauses.</source>
        <translation>Wie streng Nolvar entscheidet, dass du fertig bist. Niedriger = schließt schneller, schneidet aber evtl. mitten im Satz ab; höher = geduldiger bei Pausen.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Endwort-Sicherheit</translation>
    </message>
    <message>
        <source>Acoustic sensitivity</source>
        <translation>Akustische Empfindlichkeit</translation>
    </message>
    <message>
        <source>How confident the acoustic model must be before it wakes Nolvar. Lower = catches more voices and accents but may fire on similar-sounding words; higher = stricter.</source>
        <translation>Wie sicher das akustische Modell sein muss, bevor es Nolvar weckt. Niedriger = erkennt mehr Stimmen und Akzente, löst aber evtl. bei ähnlich klingenden Wörtern aus; höher = strenger.</translation>
    </message>
    <message>
        <source>Minimum confidence required for Nolvar to accept an end-word like “send”. Higher = fewer false-positive cuts on conversational speech.</source>
        <translation>Mindestsicherheit, ab der Nolvar ein Endwort wie „send“ annimmt. Höher = weniger falsche Abbrüche bei gesprochener Alltagssprache.</translation>
    </message>
</context>
<context>
    <name>PasteFailedContent</name>
    <message>
        <source>Paste failed. Polished message: %1. Press Ctrl+Alt+V to insert.</source>
        <translation>Einfügen fehlgeschlagen. Überarbeitete Nachricht: %1. Drück Strg+Alt+V zum Einfügen.</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
</context>
<context>
    <name>PasteFailureCause</name>
    <message>
        <source>Nolvar couldn’t see which field has the focus, so it didn’t type; the text is on the clipboard.</source>
        <translation>Nolvar konnte nicht erkennen, welches Feld den Fokus hat, und hat daher nichts eingegeben; der Text liegt in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Accessibility permission denied</source>
        <translation>Berechtigung für Barrierefreiheit verweigert</translation>
    </message>
    <message>
        <source>Couldn’t send the paste keys to the desktop.</source>
        <translation>Die Einfügetasten konnten nicht an den Desktop gesendet werden.</translation>
    </message>
    <message>
        <source>Another window came to the front before the paste.</source>
        <translation>Vor dem Einfügen kam ein anderes Fenster nach vorn.</translation>
    </message>
    <message>
        <source>Nolvar doesn’t paste into password or authentication fields; the text is on the clipboard.</source>
        <translation>Nolvar fügt nicht in Passwort- oder Anmeldefelder ein; der Text ist in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Sign in to paste dictations.</source>
        <translation>Melde dich an, um Diktate einzufügen.</translation>
    </message>
    <message>
        <source>The paste was sent but the text field didn’t change.</source>
        <translation>Das Einfügen wurde gesendet, aber das Textfeld hat sich nicht geändert.</translation>
    </message>
</context>
<context>
    <name>PendingStepView</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>PerAppVisual</name>
    <message>
        <source>CHAT</source>
        <translation>CHAT</translation>
    </message>
    <message>
        <source>MAIL</source>
        <translation>E-MAIL</translation>
    </message>
    <message>
        <source>DOCS</source>
        <translation>DOKU</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
</context>
<context>
    <name>PermissionBannerModel</name>
    <message>
        <source>%1 is required.</source>
        <translation>%1 ist erforderlich.</translation>
    </message>
    <message>
        <source>Without it Nolvar can’t transcribe a single word.</source>
        <translation>Ohne das kann Nolvar kein einziges Wort transkribieren.</translation>
    </message>
    <message>
        <source>Speech Recognition is required for wake words and end-word auto-stop.</source>
        <translation>Spracherkennung ist für Aktivierungswörter und den automatischen Stopp per Endwort nötig.</translation>
    </message>
    <message>
        <source>Accessibility is required to insert polished text into the focused app.</source>
        <translation>Barrierefreiheit ist nötig, um überarbeiteten Text in die fokussierte App einzufügen.</translation>
    </message>
    <message>
        <source>Keyboard access is required for the global hotkey to work while other apps are focused.</source>
        <translation>Tastaturzugriff ist nötig, damit das globale Tastenkürzel auch funktioniert, während andere Apps im Fokus sind.</translation>
    </message>
</context>
<context>
    <name>PermissionGateModel</name>
    <message>
        <source>Checking the current permission state for this mode.</source>
        <translation>Der aktuelle Berechtigungsstatus für diesen Modus wird geprüft.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. Wake Word needs Microphone and Speech Recognition before it starts.</source>
        <translation>Die Zeilen unten stammen aus einer aktuellen Momentaufnahme der Berechtigungen. Aktivierungswort braucht Mikrofon und Spracherkennung, bevor es startet.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. This mode needs Microphone before dictation starts.</source>
        <translation>Die Zeilen unten stammen aus einer aktuellen Momentaufnahme der Berechtigungen. Dieser Modus braucht das Mikrofon, bevor das Diktat startet.</translation>
    </message>
    <message>
        <source>Continue to Nolvar</source>
        <translation>Weiter zu Nolvar</translation>
    </message>
    <message>
        <source>Checking permissions...</source>
        <translation>Berechtigungen werden geprüft …</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Still need: %1</source>
        <translation>Noch nötig: %1</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>Anwendungs-ID</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Programmdatei</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
</context>
<context>
    <name>PermissionPresentation</name>
    <message>
        <source>mic</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>keyboard access</source>
        <translation>Tastaturzugriff</translation>
    </message>
</context>
<context>
    <name>PermissionRowView</name>
    <message>
        <source>CHECKING</source>
        <translation>WIRD GEPRÜFT</translation>
    </message>
</context>
<context>
    <name>PermissionWatcher</name>
    <message>
        <source>GRANTED</source>
        <translation>ERTEILT</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>PermissionWatcherTexts</name>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Spracherkennung</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Required to record dictation audio.</source>
        <translation>Nötig, um Diktate aufzunehmen.</translation>
    </message>
    <message>
        <source>Required to paste polished text into the focused app via Ctrl+V.</source>
        <translation>Nötig, um überarbeiteten Text mit Strg+V in die fokussierte App einzufügen.</translation>
    </message>
    <message>
        <source>Required to detect dictation and clipboard shortcuts from any app. No live read of what you actually type.</source>
        <translation>Nötig, um Diktier- und Zwischenablage-Kürzel in jeder App zu erkennen. Was du tippst, wird nicht mitgelesen.</translation>
    </message>
    <message>
        <source>Permission watcher</source>
        <translation>Berechtigungswächter</translation>
    </message>
    <message>
        <source>Monitors mic / accessibility / speech / input-monitoring permission state.</source>
        <translation>Überwacht die Berechtigungen für Mikrofon, Barrierefreiheit, Sprache und Eingabeüberwachung.</translation>
    </message>
    <message>
        <source>Microphone permission not yet requested</source>
        <translation>Mikrofonzugriff noch nicht angefragt</translation>
    </message>
    <message>
        <source>Microphone permission denied. Open your desktop’s Sound settings → Input and choose a microphone that is not muted.</source>
        <translation>Mikrofonzugriff verweigert. Öffne die Toneinstellungen deines Desktops → Eingang und wähle ein Mikrofon, das nicht stummgeschaltet ist.</translation>
    </message>
    <message>
        <source>Microphone permission state unknown</source>
        <translation>Status des Mikrofonzugriffs unbekannt</translation>
    </message>
    <message>
        <source>Optional permissions pending: %1</source>
        <translation>Optionale Berechtigungen ausstehend: %1</translation>
    </message>
    <message>
        <source>Your desktop allows this, but the running Nolvar has not picked it up yet. Quit and relaunch Nolvar.</source>
        <translation>Dein Desktop erlaubt das, aber das laufende Nolvar hat es noch nicht übernommen. Beende Nolvar und starte es neu.</translation>
    </message>
    <message>
        <source>Keyboard Access</source>
        <translation>Tastaturzugriff</translation>
    </message>
    <message>
        <source>Required for wake-word matching and end-word auto-stop, which listen on this computer only.</source>
        <translation>Nötig für die Erkennung des Aktivierungsworts und das automatische Beenden per Endwort; beides hört nur auf diesem Computer zu.</translation>
    </message>
</context>
<context>
    <name>PermissionsGateView</name>
    <message>
        <source>LET’S GET NOLVAR READY</source>
        <translation>MACHEN WIR NOLVAR STARTKLAR</translation>
    </message>
    <message>
        <source>Required permissions for Nolvar.</source>
        <translation>Nötige Berechtigungen für Nolvar.</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>ERFORDERLICH</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Which build is this?</source>
        <translation>Welche Version ist das?</translation>
    </message>
    <message>
        <source>Nolvar reads each permission from this desktop session: a reachable capture source, the accessibility bus and input access. The rows below name the build that is running.</source>
        <translation>Nolvar liest jede Berechtigung aus dieser Desktopsitzung: eine erreichbare Aufnahmequelle, den Barrierefreiheits-Bus und den Eingabezugriff. Die Zeilen unten nennen die laufende Version.</translation>
    </message>
</context>
<context>
    <name>PermissionsStepView</name>
    <message>
        <source>Let’s make your computer listen.</source>
        <translation>Lass deinen Computer zuhören.</translation>
    </message>
    <message>
        <source>A few permissions let Nolvar hear you and write wherever you work. You’re in control of each one.</source>
        <translation>Ein paar Berechtigungen lassen Nolvar dich hören und überall schreiben, wo du arbeitest. Du entscheidest über jede einzelne.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Grant all four to continue (%1/%2)</source>
        <translation>Alle vier erteilen, um fortzufahren (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with limited setup</source>
        <translation>Mit eingeschränkter Einrichtung fortfahren</translation>
    </message>
    <message>
        <source>Microphone is enough to start. The remaining grants unlock wake word, paste, and global hotkeys — grant them anytime in Settings → System.</source>
        <translation>Das Mikrofon reicht für den Anfang. Die übrigen Berechtigungen schalten Aktivierungswort, Einfügen und globale Tastenkürzel frei – jederzeit unter Einstellungen → System.</translation>
    </message>
</context>
<context>
    <name>PillContent</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Voice not recognized</source>
        <translation>Stimme nicht erkannt</translation>
    </message>
</context>
<context>
    <name>PolishIntensities</name>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Sauber</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Ordentlich</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Umschreiben</translation>
    </message>
    <message>
        <source>No AI for normal dictation. If a saved snippet matches, Nolvar uses Tidy to fill it from your speech.</source>
        <translation>Keine KI beim normalen Diktat. Passt ein gespeicherter Textbaustein, füllt Nolvar ihn mit Ordentlich aus deiner Sprache.</translation>
    </message>
    <message>
        <source>Punctuation, filler removal, self-corrections. Words stay as you said them.</source>
        <translation>Satzzeichen, Füllwörter weg, Selbstkorrekturen. Die Wörter bleiben, wie du sie gesagt hast.</translation>
    </message>
    <message>
        <source>Light grammar fixes. Voice preserved. About 95% your original words.</source>
        <translation>Leichte Grammatikkorrekturen. Dein Stil bleibt. Etwa 95 % deiner Originalwörter.</translation>
    </message>
    <message>
        <source>Full polish with tone applied. Restructures for the target format (e.g. email).</source>
        <translation>Volle Überarbeitung mit Ton. Strukturiert für das Zielformat um (z. B. E-Mail).</translation>
    </message>
</context>
<context>
    <name>PolishPane</name>
    <message>
        <source>Polish</source>
        <translation>Überarbeitung</translation>
    </message>
    <message>
        <source>The voice Nolvar writes in by default — used for every app that has no per-app override. Apps with their own settings in Apps win when focused.</source>
        <translation>Der Stil, in dem Nolvar standardmäßig schreibt – für jede App ohne eigene Einstellung. Apps mit eigenen Einstellungen unter Apps haben Vorrang, wenn sie fokussiert sind.</translation>
    </message>
    <message>
        <source>Polish style</source>
        <translation>Stil der Überarbeitung</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Polish in a named register — pick one below.</source>
        <translation>In einem benannten Stil überarbeiten – wähle unten einen.</translation>
    </message>
    <message>
        <source>Custom prompt</source>
        <translation>Eigene Anweisung</translation>
    </message>
    <message>
        <source>Use your own free-form polish instruction for every app.</source>
        <translation>Deine eigene, frei formulierte Anweisung für jede App verwenden.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Eigene Anweisung zur Überarbeitung</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation. Applies to every app that has no per-app prompt of its own. One paragraph max.</source>
        <translation>Sag Nolvar in einfachen Worten, wie dein Diktat umgeschrieben werden soll. Gilt für jede App ohne eigene Anweisung. Höchstens ein Absatz.</translation>
    </message>
    <message>
        <source>Tone presets</source>
        <translation>Tonvorlagen</translation>
    </message>
    <message>
        <source>Default polish intensity</source>
        <translation>Standard-Überarbeitungsstärke</translation>
    </message>
    <message>
        <source>How much Nolvar cleans up your text after transcription. Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting. Apps with their own intensity in Apps win when focused.</source>
        <translation>Wie stark Nolvar deinen Text nach der Transkription aufräumt. Schnell bleibt lokal, außer ein gespeicherter Textbaustein passt; dieses eine Diktat nutzt dann Ordentlich. Umschreiben formatiert komplett neu. Apps mit eigener Stärke unter Apps haben Vorrang, wenn sie fokussiert sind.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Überarbeitungsstärke</translation>
    </message>
</context>
<context>
    <name>PolishPaneModel</name>
    <message>
        <source>Your tone choice could not be saved, so it may be lost when Nolvar quits.</source>
        <translation>Deine Tonwahl konnte nicht gespeichert werden und geht beim Beenden von Nolvar eventuell verloren.</translation>
    </message>
</context>
<context>
    <name>PostAction</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>↵ Enter</source>
        <translation>↵ Eingabe</translation>
    </message>
    <message>
        <source>Ctrl+↵ Ctrl+Enter</source>
        <translation>Strg+↵ Strg+Eingabe</translation>
    </message>
    <message>
        <source>⇧↵ Shift+Enter</source>
        <translation>⇧↵ Umschalt+Eingabe</translation>
    </message>
    <message>
        <source>⇥↵ Tab+Enter</source>
        <translation>⇥↵ Tab+Eingabe</translation>
    </message>
    <message>
        <source>Just paste. You hit Send yourself.</source>
        <translation>Nur einfügen. Senden drückst du selbst.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Nach dem Einfügen Eingabe drücken – Formulare / Chats mit Eingabe absenden.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Strg+Eingabe drücken – Senden in Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>⇧+Eingabe drücken – Zeilenumbruch in Apps, in denen Eingabe sendet.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab, dann Eingabe – Trello-Kartentitel, Jira-Zusammenfassungen.</translation>
    </message>
</context>
<context>
    <name>PostActions</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>↵ Enter</source>
        <translation>↵ Eingabe</translation>
    </message>
    <message>
        <source>Ctrl+↵ Ctrl+Enter</source>
        <translation>Strg+↵ Strg+Eingabe</translation>
    </message>
    <message>
        <source>⇧↵ Shift+Enter</source>
        <translation>⇧↵ Umschalt+Eingabe</translation>
    </message>
    <message>
        <source>⇥↵ Tab+Enter</source>
        <translation>⇥↵ Tab+Eingabe</translation>
    </message>
    <message>
        <source>Just paste. You hit Send yourself.</source>
        <translation>Nur einfügen. Senden drückst du selbst.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Nach dem Einfügen Eingabe drücken – Formulare / Chats mit Eingabe absenden.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Strg+Eingabe drücken – Senden in Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>⇧+Eingabe drücken – Zeilenumbruch in Apps, in denen Eingabe sendet.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab, dann Eingabe – Trello-Kartentitel, Jira-Zusammenfassungen.</translation>
    </message>
</context>
<context>
    <name>PracticeStepModel</name>
    <message>
        <source>ok so quick update, the thing we talked about is basically done, i’ll send the details over in a bit and we can figure out next steps</source>
        <translation>ok also kurzes update, das ding von dem wir geredet haben ist im grunde fertig, ich schick dir gleich die details und dann schauen wir was als nächstes kommt</translation>
    </message>
    <message>
        <source>POLISHED · %1</source>
        <translation>ÜBERARBEITET · %1</translation>
    </message>
    <message>
        <source>Say the phrase below using %1 — the mode you picked. Nolvar will polish it in your “%2” tone, and you can re-polish it into any other tone right from the island.</source>
        <translation>Sag den Satz unten mit %1 – dem Modus, den du gewählt hast. Nolvar überarbeitet ihn im Ton „%2“, und du kannst ihn direkt in der Insel in jeden anderen Ton umschreiben lassen.</translation>
    </message>
    <message>
        <source>Just start talking — no button. Nolvar begins when it hears your voice and stops on its own when you pause.</source>
        <translation>Fang einfach an zu sprechen – ohne Knopf. Nolvar startet, wenn es deine Stimme hört, und stoppt von selbst, wenn du pausierst.</translation>
    </message>
    <message>
        <source>Say “%1” out loud, then the phrase. Nolvar opens the moment it hears the wake word and closes when you pause.</source>
        <translation>Sag laut „%1“ und dann den Satz. Nolvar öffnet sich, sobald es das Aktivierungswort hört, und schließt, wenn du pausierst.</translation>
    </message>
    <message>
        <source>Press and hold the button below and speak, then release when you’re done. In daily use: double-press-and-hold the touchpad or mouse, or hold %1.</source>
        <translation>Halte den Knopf unten gedrückt, sprich und lass los, wenn du fertig bist. Im Alltag: Touchpad oder Maus doppelklicken und halten oder %1 halten.</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>das Diktier-Tastenkürzel</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>In der Insel abschließen</translation>
    </message>
    <message>
        <source>Just start talking…</source>
        <translation>Fang einfach an zu sprechen …</translation>
    </message>
    <message>
        <source>Waiting for the wake word…</source>
        <translation>Warten auf das Aktivierungswort …</translation>
    </message>
    <message>
        <source>Hold the button to talk</source>
        <translation>Knopf halten zum Sprechen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Überarbeitet</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>Warten auf Aktivierungswort</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Hört zu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Microphone and Speech Recognition are needed for the wake word. Grant them in an earlier step, then come back.</source>
        <translation>Für das Aktivierungswort sind Mikrofon und Spracherkennung nötig. Erteile sie in einem früheren Schritt und komm dann zurück.</translation>
    </message>
    <message>
        <source>Microphone access is needed. Grant it in an earlier step, then come back.</source>
        <translation>Mikrofonzugriff ist nötig. Erteile ihn in einem früheren Schritt und komm dann zurück.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the message again.</source>
        <translation>Nichts gehört. Sag die Nachricht noch einmal.</translation>
    </message>
</context>
<context>
    <name>PracticeStepView</name>
    <message>
        <source>Try it for real.</source>
        <translation>Probier es echt aus.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Sag zum Beispiel</translation>
    </message>
    <message>
        <source>Speak naturally in any language you chose — Nolvar cleans up the rough edges.</source>
        <translation>Sprich ganz natürlich in einer deiner Sprachen – Nolvar glättet die Ecken und Kanten.</translation>
    </message>
    <message>
        <source>How to do it · %1</source>
        <translation>So geht’s · %1</translation>
    </message>
    <message>
        <source>Your first draft</source>
        <translation>Dein erster Entwurf</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Dein fertiger Text erscheint hier.</translation>
    </message>
    <message>
        <source>Want a different feel? Tap a tone in the island below to hear it re-polished — that’s how you change tone anytime.</source>
        <translation>Lieber ein anderes Gefühl? Klick unten in der Insel auf einen Ton, um es neu überarbeitet zu hören – so änderst du den Ton jederzeit.</translation>
    </message>
    <message>
        <source>%1/%2 samples</source>
        <translation>%1/%2 Proben</translation>
    </message>
    <message>
        <source>Listening — keep talking…</source>
        <translation>Hört zu – sprich weiter …</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <translation>Halten zum Sprechen</translation>
    </message>
    <message>
        <source>Not starting? Tap to record</source>
        <translation>Startet nicht? Klicken zum Aufnehmen</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Daten &amp; Datenschutz</translation>
    </message>
    <message>
        <source>How Nolvar handles your audio, transcripts, and account data.</source>
        <translation>Wie Nolvar mit deinem Audio, deinen Transkripten und Kontodaten umgeht.</translation>
    </message>
    <message>
        <source>RETENTION</source>
        <translation>AUFBEWAHRUNG</translation>
    </message>
    <message>
        <source>Audio retention</source>
        <translation>Aufbewahrung von Audio</translation>
    </message>
    <message>
        <source>Recordings are deleted from our servers immediately after polish.</source>
        <translation>Aufnahmen werden direkt nach der Überarbeitung von unseren Servern gelöscht.</translation>
    </message>
    <message>
        <source>Zero retention</source>
        <translation>Keine Aufbewahrung</translation>
    </message>
    <message>
        <source>Local history</source>
        <translation>Lokaler Verlauf</translation>
    </message>
    <message>
        <source>Dictations stay on this computer.</source>
        <translation>Diktate bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSE</translation>
    </message>
    <message>
        <source>Write local diagnostic log</source>
        <translation>Lokales Diagnoseprotokoll schreiben</translation>
    </message>
    <message>
        <source>Share diagnostics with Nolvar</source>
        <translation>Diagnosedaten mit Nolvar teilen</translation>
    </message>
    <message>
        <source>Periodically sends the recent event log (never your recordings or dictated text — content is stripped before it is written) so we can fix problems on real setups. One snapshot per account, replaced on every upload.</source>
        <translation>Sendet regelmäßig das aktuelle Ereignisprotokoll (nie deine Aufnahmen oder diktierten Text – Inhalte werden vor dem Schreiben entfernt), damit wir Probleme auf echten Systemen beheben können. Eine Momentaufnahme pro Konto, bei jedem Upload ersetzt.</translation>
    </message>
    <message>
        <source>COMPLIANCE</source>
        <translation>RECHTLICHES</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>DSGVO</translation>
    </message>
    <message>
        <source>Data export + delete on request.</source>
        <translation>Datenexport + Löschung auf Anfrage.</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Immer an</translation>
    </message>
</context>
<context>
    <name>PrivacyPaneModel</name>
    <message>
        <source>Stores recent app events on this computer for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Speichert aktuelle App-Ereignisse auf diesem Computer für Supportanfragen. Schalte es aus, wenn du keine Aufzeichnung auf der Festplatte möchtest.</translation>
    </message>
    <message>
        <source>Stores recent app events to %1 for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Speichert aktuelle App-Ereignisse in %1 für Supportanfragen. Schalte es aus, wenn du keine Aufzeichnung auf der Festplatte möchtest.</translation>
    </message>
</context>
<context>
    <name>ReadinessTexts</name>
    <message>
        <source>Starting up</source>
        <translation>Wird gestartet</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Mikrofon wird gestartet</translation>
    </message>
    <message>
        <source>Loading wake-word recogniser</source>
        <translation>Aktivierungswort-Erkennung wird geladen</translation>
    </message>
    <message>
        <source>Warming up voice detection</source>
        <translation>Spracherkennung wird vorbereitet</translation>
    </message>
    <message>
        <source>Calibrating voice gate</source>
        <translation>Stimmschranke wird kalibriert</translation>
    </message>
    <message>
        <source>Downloading voice model</source>
        <translation>Stimmmodell wird heruntergeladen</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>Mikrofon erlauben</translation>
    </message>
    <message>
        <source>Microphone denied</source>
        <translation>Mikrofon verweigert</translation>
    </message>
    <message>
        <source>Mic unavailable</source>
        <translation>Mikrofon nicht verfügbar</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Barrierefreiheit erlauben</translation>
    </message>
    <message>
        <source>Accessibility denied</source>
        <translation>Barrierefreiheit verweigert</translation>
    </message>
    <message>
        <source>Allow Speech Recognition</source>
        <translation>Spracherkennung erlauben</translation>
    </message>
    <message>
        <source>Speech Recognition denied</source>
        <translation>Spracherkennung verweigert</translation>
    </message>
    <message>
        <source>Enroll your voice</source>
        <translation>Stimme einrichten</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Backend unavailable</source>
        <translation>Server nicht verfügbar</translation>
    </message>
    <message>
        <source>Storage error</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>Headset mic guarded</source>
        <translation>Headset-Mikrofon geschützt</translation>
    </message>
    <message>
        <source>Listening stopped</source>
        <translation>Zuhören beendet</translation>
    </message>
    <message>
        <source>Allow Keyboard Access</source>
        <translation>Tastaturzugriff erlauben</translation>
    </message>
    <message>
        <source>Keyboard Access denied</source>
        <translation>Tastaturzugriff verweigert</translation>
    </message>
</context>
<context>
    <name>RecentDictationsModel</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Not delivered: Nolvar quit before this dictation was finished</source>
        <translation>Nicht übermittelt: Nolvar wurde beendet, bevor dieses Diktat fertig war</translation>
    </message>
    <message>
        <source>Not delivered: the text was left in the clipboard to paste by hand</source>
        <translation>Nicht übermittelt: Der Text liegt in der Zwischenablage, zum Einfügen von Hand</translation>
    </message>
</context>
<context>
    <name>RetryError</name>
    <message>
        <source>Couldn’t bring %1 to the foreground for paste.</source>
        <translation>%1 konnte zum Einfügen nicht in den Vordergrund geholt werden.</translation>
    </message>
    <message>
        <source>This event isn’t retryable.</source>
        <translation>Dieses Ereignis kann nicht wiederholt werden.</translation>
    </message>
    <message>
        <source>Audio file no longer exists — can’t re-transcribe.</source>
        <translation>Die Audiodatei existiert nicht mehr – neu transkribieren nicht möglich.</translation>
    </message>
</context>
<context>
    <name>RightRailModel</name>
    <message>
        <source>Discover how you use your voice.</source>
        <translation>Entdecke, wie du deine Stimme nutzt.</translation>
    </message>
    <message>
        <source>Unlocked — your voice signature is active.</source>
        <translation>Freigeschaltet – deine Stimmsignatur ist aktiv.</translation>
    </message>
    <message>
        <source>UNLOCKED</source>
        <translation>FREIGESCHALTET</translation>
    </message>
    <message>
        <source>Unlocks in %1 words</source>
        <translation>Freigeschaltet in %1 Wörtern</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <comment>unit after a count of days</comment>
        <translation>
            <numerusform>Tag</numerusform>
            <numerusform>Tage</numerusform>
        </translation>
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
        <translation>Wörter/Min.</translation>
    </message>
    <message>
        <source>· Session</source>
        <translation>· Sitzung</translation>
    </message>
    <message>
        <source>Voice profile</source>
        <translation>Stimmprofil</translation>
    </message>
    <message>
        <source>Your Voice Profile</source>
        <translation>Dein Stimmprofil</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Ctrl F</source>
        <translation>Strg F</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche leeren</translation>
    </message>
</context>
<context>
    <name>ServiceHealth</name>
    <message>
        <source>Degraded: %1</source>
        <translation>Eingeschränkt: %1</translation>
    </message>
    <message>
        <source>Failed (retry in %1s): %2</source>
        <translation>Fehlgeschlagen (neuer Versuch in %1 s): %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Fatal: %1</source>
        <translation>Schwerer Fehler: %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Nicht gestartet</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>One or more services in fatal state</source>
        <translation>Mindestens ein Dienst hat einen schweren Fehler</translation>
    </message>
</context>
<context>
    <name>ServiceHealthPane</name>
    <message>
        <source>Service health</source>
        <translation>Dienststatus</translation>
    </message>
    <message>
        <source>Live status of every critical background service. Tap Restart on any service that’s stuck in an error state.</source>
        <translation>Live-Status aller wichtigen Hintergrunddienste. Klick bei einem hängenden Dienst auf Neu starten.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Restarting…</source>
        <translation>Wird neu gestartet …</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>No services registered yet.</source>
        <translation>Noch keine Dienste registriert.</translation>
    </message>
    <message>
        <source>Services register themselves on startup. If this list stays empty, check that ambient listening is enabled.</source>
        <translation>Dienste registrieren sich beim Start. Bleibt die Liste leer, prüfe, ob das Zuhören im Hintergrund aktiviert ist.</translation>
    </message>
    <message>
        <source>Service health is rebuilt fresh on every app launch. Background recovery (retry, watchdog, auto-restart) runs automatically for most failures — the Restart button is for cases where automatic recovery has exhausted its budget.</source>
        <translation>Der Dienststatus wird bei jedem Start neu aufgebaut. Die Wiederherstellung im Hintergrund (neuer Versuch, Watchdog, automatischer Neustart) läuft bei den meisten Fehlern von selbst – Neu starten ist für Fälle gedacht, in denen sie ihr Budget aufgebraucht hat.</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>die Datei umfasst %1 Bytes, mehr als %2</translation>
    </message>
    <message>
        <source>the file nests %1 lists or maps, more than %2</source>
        <translation>die Datei enthält %1 verschachtelte Listen oder Tabellen, mehr als %2</translation>
    </message>
    <message>
        <source>the file holds a stored value of a kind Nolvar never writes (%1)</source>
        <translation>die Datei enthält einen gespeicherten Wert einer Art, die Nolvar nie schreibt (%1)</translation>
    </message>
    <message>
        <source>a stored value is cut short or damaged</source>
        <translation>ein gespeicherter Wert ist abgeschnitten oder beschädigt</translation>
    </message>
    <message>
        <source>a stored list claims %1 entries, more than it holds</source>
        <translation>eine gespeicherte Liste gibt %1 Einträge an, mehr als sie enthält</translation>
    </message>
    <message>
        <source>the file nests lists or maps more than %1 deep</source>
        <translation>die Datei verschachtelt Listen oder Tabellen tiefer als %1 Ebenen</translation>
    </message>
</context>
<context>
    <name>SettingsPaneTexts</name>
    <message>
        <source>Activation</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Überarbeitung</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Nach dem Einfügen</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Smart Typing</source>
        <translation>Smartes Tippen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Daten &amp; Datenschutz</translation>
    </message>
    <message>
        <source>Voice Lab</source>
        <translation>Stimmlabor</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
</context>
<context>
    <name>SettingsRootView</name>
    <message>
        <source>· Settings</source>
        <translation>· Einstellungen</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSE</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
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
    <message>
        <source>Update %1</source>
        <translation>%1 aktualisieren</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 installieren</translation>
    </message>
    <message>
        <source>Package updates</source>
        <translation>Paket-Updates</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Checking updates</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Updates aus (Dev)</translation>
    </message>
</context>
<context>
    <name>SidebarView</name>
    <message>
        <source>nolvar</source>
        <translation>nolvar</translation>
    </message>
</context>
<context>
    <name>SignUpStepView</name>
    <message>
        <source>Welcome back.</source>
        <translation>Willkommen zurück.</translation>
    </message>
    <message>
        <source>Your voice. Your Nolvar.</source>
        <translation>Deine Stimme. Dein Nolvar.</translation>
    </message>
    <message>
        <source>Your session expired. Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Deine Sitzung ist abgelaufen. Melde dich erneut an, um weiter zu diktieren – Einstellungen und Stimmprofil bleiben auf diesem Computer. Du schließt im Browser ab und kommst automatisch hierher zurück.</translation>
    </message>
    <message>
        <source>Sign in to start turning speech into finished writing. Your browser will open, then bring you right back here.</source>
        <translation>Melde dich an, um Sprache in fertigen Text zu verwandeln. Dein Browser öffnet sich und bringt dich dann direkt hierher zurück.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Weiter mit Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Weiter mit Google</translation>
    </message>
    <message>
        <source>Opening your browser…</source>
        <translation>Browser wird geöffnet …</translation>
    </message>
    <message>
        <source>Finish in your browser — you’ll come back here automatically.</source>
        <translation>Schließe im Browser ab – danach geht es hier automatisch weiter.</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Anmeldung wird abgeschlossen …</translation>
    </message>
    <message>
        <source>Nothing happened? Start over</source>
        <translation>Nichts passiert? Neu beginnen</translation>
    </message>
    <message>
        <source>By signing in you agree to our Terms and Privacy Policy.</source>
        <translation>Mit der Anmeldung stimmst du unseren Nutzungsbedingungen und der Datenschutzerklärung zu.</translation>
    </message>
    <message>
        <source>You signed out.</source>
        <translation>Du hast dich abgemeldet.</translation>
    </message>
    <message>
        <source>Sign in to dictate.</source>
        <translation>Zum Diktieren anmelden.</translation>
    </message>
    <message>
        <source>Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Melde dich wieder an, um weiter zu diktieren – deine Einstellungen und dein Stimmprofil bleiben auf diesem Computer. Du schließt die Anmeldung im Browser ab und kehrst automatisch hierher zurück.</translation>
    </message>
    <message>
        <source>Sign in to keep turning speech into finished writing — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Melde dich an, um Gesprochenes weiter in fertige Texte zu verwandeln – deine Einstellungen und dein Stimmprofil bleiben auf diesem Computer. Du schließt die Anmeldung im Browser ab und kehrst automatisch hierher zurück.</translation>
    </message>
    <message>
        <source>Waiting for your keyring.</source>
        <translation>Warte auf deinen Schlüsselbund.</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which is locked or isn’t answering yet. Unlock it and you’re back in by yourself — there’s no need to sign in again.</source>
        <translation>Nolvar bewahrt deine Anmeldung in deinem Schlüsselbund auf, der gesperrt ist oder noch nicht antwortet. Entsperre ihn, und du bist von selbst wieder angemeldet – du musst dich nicht neu anmelden.</translation>
    </message>
</context>
<context>
    <name>SignedInCard</name>
    <message>
        <source>Signed in</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Use another account</source>
        <translation>Anderes Konto verwenden</translation>
    </message>
    <message>
        <source>You can continue with this account or sign out and connect a different Apple/Google account.</source>
        <translation>Du kannst mit diesem Konto fortfahren oder dich abmelden und ein anderes Apple- oder Google-Konto verbinden.</translation>
    </message>
</context>
<context>
    <name>SilencePauseSettings</name>
    <message>
        <source>%1 S</source>
        <translation>%1 S</translation>
    </message>
</context>
<context>
    <name>SingleInstanceRule</name>
    <message>
        <source>Another program took Nolvar’s place</source>
        <translation>Ein anderes Programm hat Nolvars Platz eingenommen</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>ein unbekanntes Programm</translation>
    </message>
    <message>
        <source>%1 (process %2) holds the name Nolvar uses on the session bus, but it is not Nolvar. Nolvar hands it nothing and runs on its own; quit that program before you start Nolvar again.</source>
        <translation>%1 (Prozess %2) belegt den Namen, den Nolvar auf dem Sitzungsbus verwendet, ist aber nicht Nolvar. Nolvar übergibt ihm nichts und läuft für sich; beende dieses Programm, bevor du Nolvar erneut startest.</translation>
    </message>
</context>
<context>
    <name>SnippetEditorModel</name>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>%1 Zeilen · %2 Zeichen</translation>
    </message>
    <message>
        <source>Edit snippet</source>
        <translation>Textbaustein bearbeiten</translation>
    </message>
    <message>
        <source>Teach Nolvar a snippet</source>
        <translation>Nolvar einen Textbaustein beibringen</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetEditorSheet</name>
    <message>
        <source>Say a short trigger — get a full block of text back.</source>
        <translation>Sag einen kurzen Auslöser – und erhalte einen ganzen Textblock.</translation>
    </message>
    <message>
        <source>Click to disable (won’t fire)</source>
        <translation>Klicken zum Deaktivieren (wird nicht ausgelöst)</translation>
    </message>
    <message>
        <source>Click to enable</source>
        <translation>Klicken zum Aktivieren</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>WHEN YOU SAY</source>
        <translation>WENN DU SAGST</translation>
    </message>
    <message>
        <source>your trigger</source>
        <translation>dein Auslöser</translation>
    </message>
    <message>
        <source>your expansion text</source>
        <translation>dein Text</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>AUSLÖSER</translation>
    </message>
    <message>
        <source>sig</source>
        <translation>sig</translation>
    </message>
    <message>
        <source>EXPANSION</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODUS</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Verbatim</source>
        <translation>Wörtlich</translation>
    </message>
    <message>
        <source>Fill from speech</source>
        <translation>Aus Sprache füllen</translation>
    </message>
    <message>
        <source>Always insert the body exactly as written (signatures, addresses, canned replies).</source>
        <translation>Fügt den Text immer genau wie geschrieben ein (Signaturen, Adressen, Standardantworten).</translation>
    </message>
    <message>
        <source>Always treat the body as a format and organize your dictation into its sections. A match uses Tidy when the app is set to Fast.</source>
        <translation>Behandelt den Text immer als Vorlage und ordnet dein Diktat in ihre Abschnitte. Ein Treffer nutzt Ordentlich, wenn die App auf Schnell steht.</translation>
    </message>
    <message>
        <source>Nolvar decides: insert the text as-is, or fill a template from your dictation. A match can use Tidy even when the app is set to Fast.</source>
        <translation>Nolvar entscheidet: den Text unverändert einfügen oder eine Vorlage aus deinem Diktat füllen. Ein Treffer kann Ordentlich nutzen, auch wenn die App auf Schnell steht.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>INSERT VARIABLE</source>
        <translation>VARIABLE EINFÜGEN</translation>
    </message>
    <message>
        <source>Variables resolve at the moment you dictate.</source>
        <translation>Variablen werden beim Diktieren aufgelöst.</translation>
    </message>
    <message numerus="yes">
        <source>Fire in %n apps</source>
        <translation>
            <numerusform>In %n App auslösen</numerusform>
            <numerusform>In %n Apps auslösen</numerusform>
        </translation>
    </message>
    <message>
        <source>Fire in all apps</source>
        <translation>In allen Apps auslösen</translation>
    </message>
    <message>
        <source>PICK APPS</source>
        <translation>APPS WÄHLEN</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Custom app IDs</source>
        <translation>Eigene App-IDs</translation>
    </message>
    <message>
        <source>Comma-separated desktop app IDs. For apps not in the list above.</source>
        <translation>Durch Kommas getrennte Desktop-App-IDs. Für Apps, die oben nicht aufgeführt sind.</translation>
    </message>
    <message>
        <source>Save snippet</source>
        <translation>Textbaustein speichern</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Beide Felder ausfüllen</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>SnippetListModel</name>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Nutzung</translation>
    </message>
    <message>
        <source>uses</source>
        <translation>Nutzungen</translation>
    </message>
    <message>
        <source>snippet</source>
        <translation>Textbaustein</translation>
    </message>
    <message>
        <source>snippets</source>
        <translation>Textbausteine</translation>
    </message>
    <message>
        <source>trigger fired</source>
        <translation>Auslösung</translation>
    </message>
    <message>
        <source>triggers fired</source>
        <translation>Auslösungen</translation>
    </message>
    <message>
        <source>saved typing</source>
        <translation>gespartes Tippen</translation>
    </message>
    <message>
        <source>Couldn’t export the snippets: %1</source>
        <translation>Die Textbausteine konnten nicht exportiert werden: %1</translation>
    </message>
</context>
<context>
    <name>SnippetVariableResolver</name>
    <message>
        <source>Today’s date</source>
        <translation>Heutiges Datum</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Aktuelle Uhrzeit</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Whatever you copied last</source>
        <translation>Was du zuletzt kopiert hast</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Aktuelle App</translation>
    </message>
    <message>
        <source>Your email</source>
        <translation>Deine E-Mail</translation>
    </message>
    <message>
        <source>From your Nolvar sign-in</source>
        <translation>Aus deiner Nolvar-Anmeldung</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Telegram, Thunderbird, Slack…</source>
        <translation>Telegram, Thunderbird, Slack…</translation>
    </message>
</context>
<context>
    <name>SnippetsListView</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>%1 Zeilen · %2 Zeichen</translation>
    </message>
    <message>
        <source>NEVER FIRED</source>
        <translation>NIE AUSGELÖST</translation>
    </message>
    <message>
        <source>· Snippets</source>
        <translation>· Textbausteine</translation>
    </message>
    <message>
        <source>Speak short. Send long.</source>
        <translation>Kurz sprechen. Lang senden.</translation>
    </message>
    <message>
        <source>Trigger any block of text with a short voice cue.</source>
        <translation>Löse jeden Textblock mit einem kurzen Sprachsignal aus.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>CSV importieren …</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren …</translation>
    </message>
    <message>
        <source>+  New snippet</source>
        <translation>+  Neuer Textbaustein</translation>
    </message>
    <message>
        <source>LIVE IN DICTATION</source>
        <translation>AKTIV BEIM DIKTIEREN</translation>
    </message>
    <message>
        <source>Say the trigger anywhere</source>
        <translation>Sag den Auslöser überall</translation>
    </message>
    <message>
        <source>Search triggers or body…</source>
        <translation>Auslöser oder Text suchen …</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Meistgenutzt</translation>
    </message>
    <message>
        <source>A → Z</source>
        <translation>A → Z</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Noch keine Textbausteine</translation>
    </message>
    <message>
        <source>Define a trigger like “sig” — say it once, get your full email signature back. Great for addresses, intros, and prompt templates.</source>
        <translation>Leg einen Auslöser wie „sig“ fest – sag ihn einmal und erhalte deine ganze E-Mail-Signatur. Ideal für Adressen, Vorstellungen und Prompt-Vorlagen.</translation>
    </message>
    <message>
        <source>Create first snippet</source>
        <translation>Ersten Textbaustein erstellen</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Keine Treffer für „%1“.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>All snippets</source>
        <translation>Alle Textbausteine</translation>
    </message>
    <message>
        <source>Use your snippet for this template?</source>
        <translation>Deinen Textbaustein für diese Vorlage verwenden?</translation>
    </message>
    <message>
        <source>Already in Nolvar</source>
        <translation>Schon in Nolvar</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>One of your snippets already says this.</source>
        <translation>Einer deiner Textbausteine sagt das schon.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Use mine</source>
        <translation>Meinen verwenden</translation>
    </message>
    <message>
        <source>Export snippets</source>
        <translation>Textbausteine exportieren</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
</context>
<context>
    <name>SoundClassifier</name>
    <message>
        <source>Warming up</source>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Voice detection recovery pending</source>
        <translation>Wiederherstellung der Stimmerkennung ausstehend</translation>
    </message>
    <message>
        <source>Voice detection</source>
        <translation>Stimmerkennung</translation>
    </message>
    <message>
        <source>Detects when you’re speaking so wake-words and always-on can react. Uses an on-device speech model and sound heuristics.</source>
        <translation>Erkennt, wann du sprichst, damit Aktivierungswort und Immer an reagieren können. Nutzt ein Sprachmodell auf dem Gerät und Klangheuristiken.</translation>
    </message>
    <message>
        <source>Voice detection waiting for microphone audio</source>
        <translation>Stimmerkennung wartet auf Audio vom Mikrofon</translation>
    </message>
    <message>
        <source>Voice detection stopped — auto-restart in flight</source>
        <translation>Stimmerkennung gestoppt – automatischer Neustart läuft</translation>
    </message>
</context>
<context>
    <name>SpeakChip</name>
    <message>
        <source>Speak</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>Speak   %1</source>
        <translation>Sprechen   %1</translation>
    </message>
</context>
<context>
    <name>SpeakerModelFolder</name>
    <message>
        <source>Place a speaker model (%1 or %2) in %3.</source>
        <translation>Lege ein Sprechermodell (%1 oder %2) in %3 ab.</translation>
    </message>
    <message>
        <source>Speaker model missing</source>
        <translation>Sprechermodell fehlt</translation>
    </message>
    <message>
        <source>No speaker model is installed, so your voice cannot be told from others. %1</source>
        <translation>Es ist kein Sprechermodell installiert, daher kann deine Stimme nicht von anderen unterschieden werden. %1</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifier</name>
    <message>
        <source>Owner voice</source>
        <translation>Stimme des Besitzers</translation>
    </message>
    <message>
        <source>Recognises your voice in hands-free dictation.</source>
        <translation>Erkennt deine Stimme beim freihändigen Diktieren.</translation>
    </message>
    <message>
        <source>No speaker model is installed in the models folder: your voice cannot be recognised.</source>
        <translation>Im Modellordner ist kein Sprechermodell installiert: Deine Stimme kann nicht erkannt werden.</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifierService</name>
    <message>
        <source>Couldn’t decode audio at %1.</source>
        <translation>Audio unter %1 konnte nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>Need at least one enrollment sample.</source>
        <translation>Mindestens eine Stimmprobe nötig.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheet</name>
    <message>
        <source>Languages I speak</source>
        <translation>Meine Sprachen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>VERFÜGBAR</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Sprachen suchen</translation>
    </message>
    <message>
        <source>Speech recognition listens for your languages — guessing is unreliable on short clips.</source>
        <translation>Die Spracherkennung hört auf deine Sprachen – Raten ist bei kurzen Aufnahmen unzuverlässig.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheetModel</name>
    <message>
        <source>ACTIVE (PRIMARY)</source>
        <translation>AKTIV (HAUPTSPRACHE)</translation>
    </message>
    <message>
        <source>ACTIVE (PRIMARY FIRST)</source>
        <translation>AKTIV (HAUPTSPRACHE ZUERST)</translation>
    </message>
</context>
<context>
    <name>StepChoiceSaver</name>
    <message>
        <source>Your choice could not be saved, so Nolvar may not remember it. Continue again to go on anyway.</source>
        <translation>Deine Wahl konnte nicht gespeichert werden, daher merkt Nolvar sie sich eventuell nicht. Klick erneut auf Weiter, um trotzdem fortzufahren.</translation>
    </message>
</context>
<context>
    <name>StepLabels</name>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>First App</source>
        <translation>Erste App</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckModel</name>
    <message>
        <source>I heard you say %1, but I wrote %2.</source>
        <translation>Ich habe %1 gehört, aber %2 geschrieben.</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckSheet</name>
    <message>
        <source>Should I learn this?</source>
        <translation>Soll ich das lernen?</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>I heard you say</source>
        <translation>Ich habe gehört</translation>
    </message>
    <message>
        <source>but I wrote</source>
        <translation>aber geschrieben</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Teach Nolvar</source>
        <translation>Nolvar beibringen</translation>
    </message>
    <message>
        <source>teach</source>
        <translation>lernen</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>überspringen</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Alles erledigt</translation>
    </message>
    <message>
        <source>I’ll keep listening.</source>
        <translation>Ich höre weiter zu.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>SuggestionDropdownView</name>
    <message>
        <source>Generating suggestions…</source>
        <translation>Vorschläge werden erstellt …</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>Keine Vorschläge</translation>
    </message>
</context>
<context>
    <name>SuggestionRow</name>
    <message>
        <source>Suggestion %1: %2</source>
        <translation>Vorschlag %1: %2</translation>
    </message>
    <message>
        <source>Press Tab to accept</source>
        <translation>Tab drücken zum Übernehmen</translation>
    </message>
    <message>
        <source>Press Control %1 to insert</source>
        <translation>Strg %1 drücken zum Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Strg+%1</translation>
    </message>
</context>
<context>
    <name>SystemPane</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>OS permissions and updates.</source>
        <translation>Systemberechtigungen und Updates.</translation>
    </message>
    <message>
        <source>REQUIRED PERMISSIONS</source>
        <translation>NÖTIGE BERECHTIGUNGEN</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>UPDATES</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Current build</source>
        <translation>Aktuelle Version</translation>
    </message>
</context>
<context>
    <name>SystemPaneModel</name>
    <message>
        <source>CHECKING</source>
        <translation>WIRD GEPRÜFT</translation>
    </message>
    <message>
        <source>No update server</source>
        <translation>Kein Update-Server</translation>
    </message>
    <message>
        <source>Update server: %1</source>
        <translation>Update-Server: %1</translation>
    </message>
</context>
<context>
    <name>TonePresetLocalization</name>
    <message>
        <source>Casual</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Quick &amp; friendly</source>
        <translation>Schnell &amp; freundlich</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Locker im Job</translation>
    </message>
    <message>
        <source>Polished but human</source>
        <translation>Gepflegt, aber menschlich</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Förmlich</translation>
    </message>
    <message>
        <source>Email-grade</source>
        <translation>Wie eine gute E-Mail</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionell</translation>
    </message>
    <message>
        <source>Buttoned-up</source>
        <translation>Korrekt und seriös</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Knackig</translation>
    </message>
    <message>
        <source>Short &amp; strong</source>
        <translation>Kurz &amp; kräftig</translation>
    </message>
</context>
<context>
    <name>ToneStepView</name>
    <message>
        <source>Make it sound like you.</source>
        <translation>Klingt wie du.</translation>
    </message>
    <message>
        <source>Same thought, a different feeling. Pick your everyday tone and watch the example change.</source>
        <translation>Derselbe Gedanke, ein anderes Gefühl. Wähle deinen Alltagston und sieh, wie sich das Beispiel ändert.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>TrackpadHoldDemo</name>
    <message>
        <source>Good. Now click again and keep holding.</source>
        <translation>Gut. Jetzt noch einmal klicken und gedrückt halten.</translation>
    </message>
    <message>
        <source>Holding. Speak while this stays lit.</source>
        <translation>Gehalten. Sprich, solange das leuchtet.</translation>
    </message>
    <message>
        <source>Perfect. Release finishes the phrase.</source>
        <translation>Perfekt. Loslassen beendet den Satz.</translation>
    </message>
    <message>
        <source>Try it here: click, then click-and-hold.</source>
        <translation>Probier es hier: klicken, dann klicken und halten.</translation>
    </message>
</context>
<context>
    <name>TrackpadPracticeArea</name>
    <message>
        <source>Click · hold · release</source>
        <translation>Klicken · halten · loslassen</translation>
    </message>
    <message>
        <source>Double-press and hold to dictate</source>
        <translation>Doppelklicken und halten zum Diktieren</translation>
    </message>
</context>
<context>
    <name>TranslateTarget</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>My second language</source>
        <translation>Meine Zweitsprache</translation>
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
    <name>TryDictationCard</name>
    <message>
        <source>· Try dictation</source>
        <translation>· Diktat testen</translation>
    </message>
</context>
<context>
    <name>TryDictationModel</name>
    <message>
        <source>Start a dictation right from this window. The result lands in your clipboard so you can paste anywhere.</source>
        <translation>Starte ein Diktat direkt aus diesem Fenster. Das Ergebnis landet in der Zwischenablage, damit du es überall einfügen kannst.</translation>
    </message>
    <message>
        <source>Speak naturally — Nolvar is recording. Tap Stop when you’re done.</source>
        <translation>Sprich ganz natürlich – Nolvar nimmt auf. Klick auf Stopp, wenn du fertig bist.</translation>
    </message>
    <message>
        <source>Polishing… cleaning up filler and applying your tone.</source>
        <translation>Wird überarbeitet … Füllwörter weg, dein Ton drauf.</translation>
    </message>
    <message>
        <source>Polished: “%1”</source>
        <translation>Überarbeitet: „%1“</translation>
    </message>
    <message>
        <source>Start dictating</source>
        <translation>Diktat starten</translation>
    </message>
    <message>
        <source>Stop &amp; polish</source>
        <translation>Stopp &amp; überarbeiten</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>TryItStateLabel</name>
    <message>
        <source>READY</source>
        <translation>BEREIT</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>HÖRT ZU</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>WIRD ÜBERARBEITET</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FEHLGESCHLAGEN</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>This build has no updater of its own. Updates come from your package manager or from the project’s releases.</source>
        <translation>Diese Version hat keine eigene Update-Funktion. Updates kommen über deine Paketverwaltung oder die Releases des Projekts.</translation>
    </message>
    <message>
        <source>Update checker is busy or unavailable.</source>
        <translation>Die Update-Prüfung ist beschäftigt oder nicht verfügbar.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UrlError</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Die Anfrage wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Zeitüberschreitung bei der Anfrage.</translation>
    </message>
    <message>
        <source>A server with the specified hostname could not be found.</source>
        <translation>Kein Server mit diesem Hostnamen gefunden.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Keine Verbindung zum Server möglich.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>Die Netzwerkverbindung wurde unterbrochen.</translation>
    </message>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Die Internetverbindung scheint getrennt zu sein.</translation>
    </message>
    <message>
        <source>A secure connection to the server cannot be made.</source>
        <translation>Keine sichere Verbindung zum Server möglich.</translation>
    </message>
    <message>
        <source>The server returned a bad response.</source>
        <translation>Der Server hat eine fehlerhafte Antwort geliefert.</translation>
    </message>
    <message>
        <source>The URL is not supported.</source>
        <translation>Die URL wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Too many HTTP redirects.</source>
        <translation>Zu viele HTTP-Weiterleitungen.</translation>
    </message>
    <message>
        <source>The server requires authentication.</source>
        <translation>Der Server verlangt eine Authentifizierung.</translation>
    </message>
    <message>
        <source>The server requires a client certificate.</source>
        <translation>Der Server verlangt ein Client-Zertifikat.</translation>
    </message>
    <message>
        <source>The server can only be reached over a secure connection.</source>
        <translation>Der Server ist nur über eine sichere Verbindung erreichbar.</translation>
    </message>
</context>
<context>
    <name>UserSession</name>
    <message>
        <source>Couldn’t reach Nolvar’s servers to delete your account. Please sign in again and retry the delete from Account → Delete account data.</source>
        <translation>Nolvars Server sind nicht erreichbar, um dein Konto zu löschen. Melde dich erneut an und lösche es noch einmal unter Konto → Kontodaten löschen.</translation>
    </message>
</context>
<context>
    <name>VoiceCommandStore</name>
    <message>
        <source>Add a command name.</source>
        <translation>Gib einen Befehlsnamen ein.</translation>
    </message>
    <message>
        <source>Add at least one trigger phrase.</source>
        <translation>Füge mindestens eine Auslösephrase hinzu.</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlow</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>threshold %1</source>
        <translation>Schwelle %1</translation>
    </message>
    <message>
        <source>Currently enrolled with %1 templates. Re-enrolling replaces them.</source>
        <translation>Derzeit mit %1 Vorlagen eingelernt. Neues Einlernen ersetzt sie.</translation>
    </message>
    <message>
        <source>A voice profile cannot be made on this computer until a speaker model is installed. %1</source>
        <translation>Auf diesem Computer lässt sich erst ein Stimmprofil erstellen, wenn ein Sprechermodell installiert ist. %1</translation>
    </message>
    <message>
        <source>%1 phrases recorded. Nolvar keeps sharpening your voiceprint as you use it — %2 templates so far.</source>
        <translation>%1 Sätze aufgenommen. Nolvar schärft deinen Stimmabdruck bei der Nutzung weiter – bisher %2 Vorlagen.</translation>
    </message>
    <message>
        <source>Threshold set to %1 dB · noise %2 dB · speech %3 dB</source>
        <translation>Schwelle auf %1 dB gesetzt · Rauschen %2 dB · Sprache %3 dB</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Neu einlernen</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Pick at least one language</source>
        <translation>Wähle mindestens eine Sprache</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Wird gespeichert</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Test my voice</source>
        <translation>Meine Stimme testen</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Erneut testen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>That was too short — read the whole line, then press Stop.</source>
        <translation>Das war zu kurz – lies die ganze Zeile und drück dann auf Stopp.</translation>
    </message>
    <message>
        <source>We couldn’t hear you — check your microphone and read the line again.</source>
        <translation>Wir konnten dich nicht hören – prüfe dein Mikrofon und lies die Zeile noch einmal.</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlowView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Teach Nolvar your voice</source>
        <translation>Bring Nolvar deine Stimme bei</translation>
    </message>
    <message>
        <source>We’ll record short samples in the languages you speak — different volumes and intonations — so always-listening fires for YOUR voice and ignores everyone else (TV, Instagram, coworkers).</source>
        <translation>Wir nehmen kurze Proben in deinen Sprachen auf – in verschiedenen Lautstärken und Betonungen –, damit das Zuhören im Hintergrund nur auf DEINE Stimme reagiert und alle anderen ignoriert (TV, Instagram, Kollegen).</translation>
    </message>
    <message>
        <source>Which languages do you speak?</source>
        <translation>Welche Sprachen sprichst du?</translation>
    </message>
    <message>
        <source>We’ll record %1 short samples per language at different intonations. Your voiceprint then knows you across all of them.</source>
        <translation>Wir nehmen pro Sprache %1 kurze Proben mit verschiedenen Betonungen auf. Dein Stimmabdruck erkennt dich dann in allen.</translation>
    </message>
    <message>
        <source>Picked: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <source>%1 quick phrases — about a minute</source>
        <translation>%1 kurze Sätze – etwa eine Minute</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Stimmabdruck wird gespeichert …</translation>
    </message>
    <message>
        <source>No voice profile on this computer yet</source>
        <translation>Noch kein Stimmprofil auf diesem Computer</translation>
    </message>
    <message>
        <source>Voiceprint built</source>
        <translation>Stimmabdruck erstellt</translation>
    </message>
    <message>
        <source>MIC TUNED FOR THIS DEVICE</source>
        <translation>MIKROFON FÜR DIESES GERÄT ABGESTIMMT</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Testergebnis</translation>
    </message>
    <message>
        <source>Test it</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Speak any phrase to verify your voice scores above the threshold.</source>
        <translation>Sprich einen beliebigen Satz, um zu prüfen, ob deine Stimme über der Schwelle liegt.</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>BESTANDEN</translation>
    </message>
    <message>
        <source>BELOW THRESHOLD</source>
        <translation>UNTER DER SCHWELLE</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Alles bereit</translation>
    </message>
    <message>
        <source>Always-listening will now fire only when YOU speak. Your voiceprint adapts as you use the app — every successful dictation refines it.</source>
        <translation>Das Zuhören im Hintergrund reagiert jetzt nur, wenn DU sprichst. Dein Stimmabdruck passt sich bei der Nutzung an – jedes erfolgreiche Diktat verfeinert ihn.</translation>
    </message>
    <message>
        <source>Adjustable later in Settings → Voice Lab.</source>
        <translation>Später änderbar unter Einstellungen → Stimmlabor.</translation>
    </message>
</context>
<context>
    <name>VoiceKeyParser</name>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>No key found in “%1”.</source>
        <translation>Keine Taste in „%1“ gefunden.</translation>
    </message>
    <message>
        <source>Unknown key “%1”.</source>
        <translation>Unbekannte Taste „%1“.</translation>
    </message>
    <message>
        <source>Add at least one key.</source>
        <translation>Füge mindestens eine Taste hinzu.</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
</context>
<context>
    <name>VoiceLabAdvancedContent</name>
    <message>
        <source>These knobs affect how Nolvar decides whether a clip is voice and whether it’s your voice. Defaults are tuned against thousands of mic + room combinations and work for most setups — change only if you’ve measured a problem you can describe.</source>
        <translation>Diese Regler bestimmen, wie Nolvar entscheidet, ob eine Aufnahme Stimme ist und ob es deine Stimme ist. Die Standards sind an Tausenden Kombinationen aus Mikrofon und Raum abgestimmt und passen für die meisten – ändere sie nur, wenn du ein Problem gemessen hast, das du beschreiben kannst.</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>Alles auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Reset all advanced tuning?</source>
        <translation>Alle erweiterten Einstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Your customised values for all 10 advanced sliders will be cleared. Nolvar will fall back to your enrolment baseline (if you enrolled) or the shipped defaults. Sliders change immediately on the next utterance.</source>
        <translation>Deine eigenen Werte für alle 10 erweiterten Regler werden gelöscht. Nolvar nutzt dann die Basis aus deinem Einlernen (falls vorhanden) oder die mitgelieferten Standards. Die Regler wirken sofort ab der nächsten Äußerung.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>VoiceLabAlwaysOnPanelModel</name>
    <message>
        <source>Capturing right now</source>
        <translation>Nimmt gerade auf</translation>
    </message>
    <message>
        <source>Engaged, waiting for voice</source>
        <translation>Aktiv, wartet auf Stimme</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Wird vorbereitet …</translation>
    </message>
    <message>
        <source>Paused — Nolvar window is focused</source>
        <translation>Pausiert, solange Nolvars eigenes Fenster vorn ist</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>wasn’t your voice</source>
        <translation>nicht deine Stimme</translation>
    </message>
    <message>
        <source>no speech heard</source>
        <translation>keine Sprache gehört</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>zu kurz</translation>
    </message>
    <message>
        <source>not for Nolvar</source>
        <translation>nicht für Nolvar</translation>
    </message>
    <message>
        <source>empty transcript</source>
        <translation>leere Transkription</translation>
    </message>
    <message>
        <source>Last skip: %1</source>
        <translation>Zuletzt übersprungen: %1</translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboard</name>
    <message>
        <source>Mic</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Neu einlernen</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Mic is off until you press your dictation hotkey. Nothing is being captured right now.</source>
        <translation>Das Mikrofon ist aus, bis du dein Diktier-Tastenkürzel drückst. Gerade wird nichts aufgenommen.</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Aktivierungswort</translation>
    </message>
    <message>
        <source>Matched “%1”</source>
        <translation>„%1“ erkannt</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>über %1</translation>
    </message>
    <message>
        <source>Hearing: “%1”</source>
        <translation>Höre: „%1“</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Immer an</translation>
    </message>
    <message>
        <source>voiced</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>No voice profile — anyone’s voice will trigger. Set one up in Settings → Voice → Voice profile.</source>
        <translation>Kein Stimmprofil – jede Stimme löst aus. Richte eins ein unter Einstellungen → Stimme → Stimmprofil.</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n partial transcripts</source>
        <translation>
            <numerusform>%n Teiltranskript</numerusform>
            <numerusform>%n Teiltranskripte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio buffers</source>
        <translation>
            <numerusform>%n Audiopuffer</numerusform>
            <numerusform>%n Audiopuffer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboardModel</name>
    <message>
        <source>Voice profile ready · %1 samples</source>
        <translation>Stimmprofil bereit · %1 Proben</translation>
    </message>
    <message>
        <source>Voice profile not set up yet</source>
        <translation>Stimmprofil noch nicht eingerichtet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 — hold to dictate</source>
        <translation>%1 – halten zum Diktieren</translation>
    </message>
</context>
<context>
    <name>VoiceLabEventRibbonModel</name>
    <message>
        <source>Listening</source>
        <translation>Hört zu</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Gehört</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Überarbeitet</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Zusammengefügt</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Aktivierungswort</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Aufnahme gestartet</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Aufnahme gestoppt</translation>
    </message>
    <message>
        <source>Utterance skipped</source>
        <translation>Äußerung übersprungen</translation>
    </message>
    <message>
        <source>Voice checked</source>
        <translation>Stimme geprüft</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Transkribiert</translation>
    </message>
    <message>
        <source>Sent to focused app</source>
        <translation>An fokussierte App gesendet</translation>
    </message>
    <message>
        <source>Joined utterances</source>
        <translation>Äußerungen zusammengefügt</translation>
    </message>
    <message>
        <source>Wake-word event</source>
        <translation>Aktivierungswort-Ereignis</translation>
    </message>
    <message>
        <source>App update event</source>
        <translation>App-Update-Ereignis</translation>
    </message>
</context>
<context>
    <name>VoiceLabHybridRecognitionTuning</name>
    <message>
        <source>WAKE-WORD RECOGNITION</source>
        <translation>ERKENNUNG DES AKTIVIERUNGSWORTS</translation>
    </message>
    <message>
        <source>Recognition engines</source>
        <translation>Erkennungsverfahren</translation>
    </message>
    <message>
        <source>No fires yet — say a wake-word to test.</source>
        <translation>Noch keine Auslösung – sag zum Testen ein Aktivierungswort.</translation>
    </message>
    <message>
        <source>Advanced phoneme thresholds</source>
        <translation>Erweiterte Phonem-Schwellen</translation>
    </message>
    <message>
        <source>Reset wake-word sensitivity to defaults</source>
        <translation>Empfindlichkeit des Aktivierungsworts zurücksetzen</translation>
    </message>
    <message>
        <source>The on-device phrase spotter and the acoustic spotter listen in parallel; whichever recognizes your wake-word first fires.</source>
        <translation>Die Phrasenerkennung auf dem Gerät und die akustische Erkennung hören parallel zu; wer dein Aktivierungswort zuerst erkennt, löst aus.</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSource</name>
    <message>
        <source>MICROPHONE SOURCE</source>
        <translation>MIKROFONQUELLE</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Eingabegerät</translation>
    </message>
    <message>
        <source>Which microphone Nolvar listens to. Pin a specific mic to ignore changes by your browser, video calls, or other apps.</source>
        <translation>Welchem Mikrofon Nolvar zuhört. Leg ein Mikrofon fest, um Änderungen durch Browser, Videoanrufe oder andere Apps zu ignorieren.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Ändern …</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Toneinstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSourceModel</name>
    <message>
        <source>The system’s voice processing is on — an echo-cancelling or noise-suppressing input can suppress quiet voices and reject your wake-word. Switch the input back to the plain microphone in your sound settings.</source>
        <translation>Die Sprachverarbeitung des Systems ist aktiv – ein Eingang mit Echo- oder Rauschunterdrückung kann leise Stimmen dämpfen und dein Aktivierungswort verwerfen. Stell den Eingang in den Toneinstellungen wieder auf das normale Mikrofon um.</translation>
    </message>
    <message>
        <source>Mic is unusually quiet while you’re speaking — another app may be filtering it.</source>
        <translation>Das Mikrofon ist beim Sprechen ungewöhnlich leise – vielleicht filtert es eine andere App.</translation>
    </message>
    <message>
        <source>Pinned device unavailable — using system default.</source>
        <translation>Festgelegtes Gerät nicht verfügbar – Systemstandard wird verwendet.</translation>
    </message>
</context>
<context>
    <name>VoiceLabModeTuning</name>
    <message>
        <source>KEYBOARD TUNING</source>
        <translation>TASTATUR-EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Cancel echo from speakers</source>
        <translation>Echo der Lautsprecher unterdrücken</translation>
    </message>
    <message>
        <source>Stops Nolvar hearing what your computer is playing back. Leave on unless your mic has its own echo cancellation.</source>
        <translation>Verhindert, dass Nolvar hört, was dein Computer abspielt. Lass es an, außer dein Mikrofon hat eine eigene Echounterdrückung.</translation>
    </message>
    <message>
        <source>WAKE-WORD TUNING</source>
        <translation>AKTIVIERUNGSWORT-EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>ALWAYS-ON TUNING</source>
        <translation>IMMER-AN-EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Advanced timing</source>
        <translation>Erweitertes Timing</translation>
    </message>
</context>
<context>
    <name>VoiceLabPane</name>
    <message>
        <source>VoiceLab</source>
        <translation>Stimmlabor</translation>
    </message>
    <message>
        <source>See how Nolvar is listening, try out each mode, and tune what matters.</source>
        <translation>Sieh, wie Nolvar zuhört, probier jeden Modus aus und stell ein, was zählt.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Aktivierungswort</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Immer an</translation>
    </message>
    <message>
        <source>LIVE NOW</source>
        <translation>JETZT LIVE</translation>
    </message>
    <message>
        <source>TRY IT</source>
        <translation>AUSPROBIEREN</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Power-user</source>
        <translation>Für Profis</translation>
    </message>
</context>
<context>
    <name>VoiceLabRecognitionModel</name>
    <message>
        <source>Nolvar sound model · %1</source>
        <translation>Nolvar-Klangmodell · %1</translation>
    </message>
    <message>
        <source>Acoustic spotter</source>
        <translation>Akustische Erkennung</translation>
    </message>
    <message>
        <source>Phrase spotter</source>
        <translation>Phrasenerkennung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>VoiceLabSharedRows</name>
    <message>
        <source>Voice-match strictness</source>
        <translation>Strenge des Stimmabgleichs</translation>
    </message>
    <message>
        <source>How sure Nolvar has to be that it’s your voice before transcribing. Higher = safer but rejects more of your own utterances when the room is noisy; lower = more permissive.</source>
        <translation>Wie sicher Nolvar sein muss, dass es deine Stimme ist, bevor transkribiert wird. Höher = sicherer, verwirft in lauten Räumen aber mehr deiner eigenen Äußerungen; niedriger = großzügiger.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Überarbeitungsstärke</translation>
    </message>
    <message>
        <source>How much should I clean up your text after transcription? Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting.</source>
        <translation>Wie stark soll ich deinen Text nach der Transkription aufräumen? Schnell bleibt lokal, außer ein gespeicherter Textbaustein passt; dieses eine Diktat nutzt dann Ordentlich. Umschreiben formatiert komplett neu.</translation>
    </message>
</context>
<context>
    <name>VoiceLabStrings</name>
    <message>
        <source>Hold %1 to dictate. Mic stays off the rest of the time.</source>
        <translation>Halte %1 zum Diktieren. Sonst bleibt das Mikrofon aus.</translation>
    </message>
    <message>
        <source>Say %1 to start dictating. Only listens for your wake-word — no audio leaves the device until it triggers.</source>
        <translation>Sag %1, um zu diktieren. Hört nur auf dein Aktivierungswort – kein Audio verlässt das Gerät, bevor es auslöst.</translation>
    </message>
    <message>
        <source>Configure a wake phrase in the Wake-Word tuning section below to start dictating with your voice — no audio leaves the device until it triggers.</source>
        <translation>Richte unten unter Aktivierungswort-Einstellungen eine Phrase ein, um per Stimme zu diktieren – kein Audio verlässt das Gerät, bevor sie auslöst.</translation>
    </message>
    <message>
        <source>Nolvar listens continuously and decides itself when to type. Only your verified voice gets transcribed.</source>
        <translation>Nolvar hört dauerhaft zu und entscheidet selbst, wann es schreibt. Nur deine geprüfte Stimme wird transkribiert.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>Unbekanntes Gerät</translation>
    </message>
    <message>
        <source>Hearing speech</source>
        <translation>Hört Sprache</translation>
    </message>
    <message>
        <source>Maybe speech</source>
        <translation>Vielleicht Sprache</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Still</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Recording (%1s)</source>
        <translation>Aufnahme (%1 s)</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>%1 fires</source>
        <translation>%1 Auslösungen</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>vor %1 s</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>vor %1 min</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>vor %1 h</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>vor %1 T.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A quoted phrase, in the language&apos;s own quotation marks.</extracomment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItModel</name>
    <message>
        <source>Try in this mode</source>
        <translation>In diesem Modus testen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Listening… speak now, then press Stop when you’re done.</source>
        <translation>Hört zu … sprich jetzt und drück dann auf Stopp, wenn du fertig bist.</translation>
    </message>
    <message>
        <source>Transcribing and polishing — should take a couple of seconds.</source>
        <translation>Wird transkribiert und überarbeitet – das dauert ein paar Sekunden.</translation>
    </message>
    <message>
        <source>Press the button and speak naturally. Always-on uses the speech-detection slider above; if Nolvar doesn’t pick you up, try lowering the threshold.</source>
        <translation>Drück den Knopf und sprich ganz natürlich. Immer an nutzt den Regler für die Spracherkennung oben; erkennt Nolvar dich nicht, senk die Schwelle.</translation>
    </message>
    <message>
        <source>Press the button and say something. We’ll run the same transcription + polish as a real wake-word session, but the result stays in VoiceLab.</source>
        <translation>Drück den Knopf und sag etwas. Wir transkribieren und überarbeiten wie in einer echten Sitzung mit Aktivierungswort, aber das Ergebnis bleibt im Stimmlabor.</translation>
    </message>
    <message>
        <source>Press the button and speak. We won’t paste into another app — the polished text drops into your clipboard for inspection.</source>
        <translation>Drück den Knopf und sprich. Wir fügen nichts in eine andere App ein – der überarbeitete Text landet zum Ansehen in der Zwischenablage.</translation>
    </message>
    <message>
        <source>(nothing transcribed)</source>
        <translation>(nichts transkribiert)</translation>
    </message>
    <message>
        <source>(no polish output)</source>
        <translation>(kein Ergebnis der Überarbeitung)</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItRow</name>
    <message>
        <source>Heard</source>
        <translation>Gehört</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Überarbeitet</translation>
    </message>
    <message>
        <source>Polished text is on your clipboard — Ctrl+V to paste anywhere.</source>
        <translation>Der überarbeitete Text liegt in der Zwischenablage – mit Strg+V überall einfügen.</translation>
    </message>
</context>
<context>
    <name>VoiceLabTuning</name>
    <message>
        <source>Speech detection (built-in mic)</source>
        <translation>Spracherkennung (eingebautes Mikrofon)</translation>
    </message>
    <message>
        <source>How confident Nolvar has to be that what it heard is speech, on the built-in mic and wired headsets. Lower = picks up quieter speech but more false-fires; higher = misses some quiet utterances.</source>
        <translation>Wie sicher Nolvar sein muss, dass das Gehörte Sprache ist – beim eingebauten Mikrofon und bei kabelgebundenen Headsets. Niedriger = erfasst auch leisere Sprache, löst aber öfter fälschlich aus; höher = überhört manche leise Äußerung.</translation>
    </message>
    <message>
        <source>Speech detection (Bluetooth)</source>
        <translation>Spracherkennung (Bluetooth)</translation>
    </message>
    <message>
        <source>Bluetooth headsets have quieter mics, so this slider lives separately. Default leans louder than the built-in mic.</source>
        <translation>Bluetooth-Headsets haben leisere Mikrofone, deshalb gibt es dafür einen eigenen Regler. Die Voreinstellung verlangt etwas mehr Lautstärke als beim eingebauten Mikrofon.</translation>
    </message>
    <message>
        <source>Ignore quieter sounds</source>
        <translation>Leisere Geräusche ignorieren</translation>
    </message>
    <message>
        <source>Loudness floor (dB). Sounds below this are dropped before they even reach the speech detector. Lower = more sensitive; higher = ignores faint background.</source>
        <translation>Lautstärkeschwelle (dB). Geräusche darunter werden verworfen, bevor sie die Spracherkennung erreichen. Niedriger = empfindlicher; höher = ignoriert leise Hintergrundgeräusche.</translation>
    </message>
    <message>
        <source>Listener stall recovery</source>
        <translation>Wiederherstellung bei hängendem Zuhören</translation>
    </message>
    <message>
        <source>How long Nolvar waits — while you’re actually speaking — before deciding the wake-word listener silently stalled, and restarts it. It never restarts during silence. Lower = recovers faster; higher = more tolerant of a slow recognizer.</source>
        <translation>Wie lange Nolvar wartet – während du tatsächlich sprichst –, bevor es annimmt, dass das Aktivierungswort-Zuhören still hängt, und es neu startet. In Stille wird nie neu gestartet. Niedriger = erholt sich schneller; höher = toleranter gegenüber einer langsamen Erkennung.</translation>
    </message>
    <message>
        <source>Mic start stall recovery</source>
        <translation>Wiederherstellung bei hängendem Mikrofonstart</translation>
    </message>
    <message>
        <source>Safety backstop: if the always-on mic engine gets stuck starting (e.g. a Bluetooth route flip mid-launch) and never goes live, Nolvar force-restarts it after this long. Lower = recovers faster; higher = more tolerant of a slow sound-server bring-up.</source>
        <translation>Sicherheitsnetz: Bleibt das Mikrofon im Dauerzuhören beim Start hängen (z. B. weil die Bluetooth-Verbindung mitten im Start wechselt) und wird nie aktiv, startet Nolvar es nach dieser Zeit zwangsweise neu. Niedriger = erholt sich schneller; höher = toleranter gegenüber einem langsam startenden Soundserver.</translation>
    </message>
    <message>
        <source>Wake-word pre-roll</source>
        <translation>Vorlauf vor dem Aktivierungswort</translation>
    </message>
    <message>
        <source>Audio captured before wake-word fire (500–3000 ms). Higher = catches first spoken words after wake-word.</source>
        <translation>Audio, das vor dem Auslösen des Aktivierungsworts aufgenommen wird (500–3000 ms). Höher = erfasst auch die ersten Wörter direkt nach dem Aktivierungswort.</translation>
    </message>
    <message>
        <source>Wake-word silence grace</source>
        <translation>Stille-Schonfrist nach dem Aktivierungswort</translation>
    </message>
    <message>
        <source>After a wake-word fires, ignore silence for this long so you have time to start speaking (1000–5000 ms).</source>
        <translation>Nach dem Aktivierungswort wird Stille so lange ignoriert, damit du Zeit hast, mit dem Sprechen anzufangen (1000–5000 ms).</translation>
    </message>
    <message>
        <source>RMS reject floor</source>
        <translation>Untere Lautstärkegrenze (RMS)</translation>
    </message>
    <message>
        <source>Loudness floor (dBFS). Recorded clips below this are dropped before reaching transcription. Lower = more permissive; higher = only loud, clean speech.</source>
        <translation>Lautstärkeschwelle (dBFS). Aufnahmen darunter werden verworfen, bevor sie transkribiert werden. Niedriger = großzügiger; höher = nur laute, klare Sprache.</translation>
    </message>
    <message>
        <source>Long-utterance fast-path</source>
        <translation>Schnellweg für lange Äußerungen</translation>
    </message>
    <message>
        <source>Utterances longer than this skip the command-router round-trip and paste directly (5–30 s). Trims ~3 s off long dictations.</source>
        <translation>Äußerungen, die länger sind, überspringen den Umweg über die Befehlserkennung und werden direkt eingefügt (5–30 s). Spart bei langen Diktaten etwa 3 s.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Sicherheit für das Endwort</translation>
    </message>
    <message>
        <source>Power-user override for the same dial in Settings → Voice. Minimum transcription confidence to accept an end-word cut (35–75 %).</source>
        <translation>Überschreibt für Fortgeschrittene denselben Regler unter Einstellungen → Stimme. Mindestsicherheit der Transkription, damit ein Endwort das Diktat beendet (35–75 %).</translation>
    </message>
    <message>
        <source>Sensitivity for short wake-words</source>
        <translation>Empfindlichkeit für kurze Aktivierungswörter</translation>
    </message>
    <message>
        <source>Words like “Nova” or “Juno” (4–5 letters). Lower = catches more variations like “Noma”/“Lova”; higher = stricter, fewer false fires. Your per-app override list still bounds what can fire, so this is safer than it looks.</source>
        <translation>Wörter wie „Nova“ oder „Juno“ (4–5 Buchstaben). Niedriger = erkennt mehr Varianten wie „Noma“/„Lova“; höher = strenger, weniger Fehlauslösungen. Deine Liste pro App begrenzt trotzdem, was auslösen kann – das ist also sicherer, als es aussieht.</translation>
    </message>
    <message>
        <source>Sensitivity for long wake-words</source>
        <translation>Empfindlichkeit für lange Aktivierungswörter</translation>
    </message>
    <message>
        <source>Words like “Nolvar” or “hey Nolvar”. Higher = stricter; recommended to keep at 0.82 or above to avoid stray fires on normal speech.</source>
        <translation>Wörter wie „Nolvar“ oder „hey Nolvar“. Höher = strenger; empfohlen sind 0,82 oder mehr, damit normale Sprache nicht versehentlich auslöst.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (short words)</source>
        <translation>Lautüberschneidung (kurze Wörter)</translation>
    </message>
    <message>
        <source>Secondary check — share of trigram phonemes between what was heard and the wake-word. Rarely needs tuning.</source>
        <translation>Zweite Prüfung – Anteil gemeinsamer Laut-Trigramme zwischen Gehörtem und Aktivierungswort. Muss selten angepasst werden.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (long words)</source>
        <translation>Lautüberschneidung (lange Wörter)</translation>
    </message>
    <message>
        <source>Same secondary check as above, applied to longer wake-words. Rarely needs tuning.</source>
        <translation>Dieselbe zweite Prüfung wie oben, für längere Aktivierungswörter. Muss selten angepasst werden.</translation>
    </message>
    <message>
        <source>Background noise tolerance (HNR dB)</source>
        <translation>Toleranz für Hintergrundrauschen (HNR dB)</translation>
    </message>
    <message>
        <source>Below this harmonic-to-noise ratio, the clip is treated as too noisy to be voice. Lower = lets noisier mics through.</source>
        <translation>Unterhalb dieses Harmonischen-Rausch-Verhältnisses gilt die Aufnahme als zu verrauscht für eine Stimme. Niedriger = lässt verrauschtere Mikrofone durch.</translation>
    </message>
    <message>
        <source>Noise-like cutoff (spectral flatness)</source>
        <translation>Rauschgrenze (spektrale Flachheit)</translation>
    </message>
    <message>
        <source>Above this value the spectrum looks too uniform to be speech. Higher = lets reverberant / processed audio through.</source>
        <translation>Oberhalb dieses Werts wirkt das Spektrum zu gleichförmig für Sprache. Höher = lässt hallige oder bearbeitete Aufnahmen durch.</translation>
    </message>
    <message>
        <source>Voice pitch — lower edge (centroid Hz)</source>
        <translation>Stimmlage – untere Grenze (Schwerpunkt in Hz)</translation>
    </message>
    <message>
        <source>Anything below this Hz is hard-rejected as bass-only. Lower this if Nolvar rejects your voice when you speak deeply.</source>
        <translation>Alles unterhalb dieser Frequenz wird als reiner Bass strikt abgelehnt. Senke den Wert, wenn Nolvar deine Stimme bei tiefem Sprechen ablehnt.</translation>
    </message>
    <message>
        <source>Voice pitch — upper edge (centroid Hz)</source>
        <translation>Stimmlage – obere Grenze (Schwerpunkt in Hz)</translation>
    </message>
    <message>
        <source>Anything above this Hz is hard-rejected as hiss / cymbal-rich. Raise if Nolvar rejects very high voices or whisper-dictation.</source>
        <translation>Alles oberhalb dieser Frequenz wird als Zischen oder Beckenklang strikt abgelehnt. Erhöhe den Wert, wenn Nolvar sehr hohe Stimmen oder geflüstertes Diktieren ablehnt.</translation>
    </message>
    <message>
        <source>Voice variation tolerance (F0 IQR Hz)</source>
        <translation>Toleranz für Stimmvariation (F0-IQR Hz)</translation>
    </message>
    <message>
        <source>Soft penalty above this prosodic-width — picks up animated speech with mixed F0 sources (vocals + music).</source>
        <translation>Leichter Abzug oberhalb dieser Tonhöhenbreite – erfasst lebhafte Sprache mit gemischten Grundtonquellen (Gesang + Musik).</translation>
    </message>
    <message>
        <source>Voice variation hard cap (F0 IQR Hz)</source>
        <translation>Obergrenze für Stimmvariation (F0-IQR Hz)</translation>
    </message>
    <message>
        <source>Hard rejection threshold above the soft tolerance. Clearly multimodal audio (vocals + bass + drums) lands here.</source>
        <translation>Strikte Ablehnungsschwelle oberhalb der weichen Toleranz. Eindeutig vielstimmiges Audio (Gesang + Bass + Schlagzeug) landet hier.</translation>
    </message>
    <message>
        <source>Sustained-tone floor (F0 IQR Hz)</source>
        <translation>Untergrenze für gehaltene Töne (F0-IQR Hz)</translation>
    </message>
    <message>
        <source>Below this prosodic width the clip is a sustained tone — synth note, hum, whistled — not natural speech. Lower if Nolvar rejects your monotone deliveries.</source>
        <translation>Unterhalb dieser Tonhöhenbreite ist die Aufnahme ein gehaltener Ton – Synthesizer, Summen, Pfeifen –, keine natürliche Sprache. Senke den Wert, wenn Nolvar dein monotones Sprechen ablehnt.</translation>
    </message>
    <message>
        <source>Minimum voiced-frame fraction</source>
        <translation>Mindestanteil stimmhafter Abschnitte</translation>
    </message>
    <message>
        <source>Below this fraction of voiced frames the clip is mostly silence / drum / noise.</source>
        <translation>Unterhalb dieses Anteils stimmhafter Abschnitte besteht die Aufnahme größtenteils aus Stille, Schlagzeug oder Rauschen.</translation>
    </message>
    <message>
        <source>Strong-timbre match bonus</source>
        <translation>Bonus für starke Klangfarben-Übereinstimmung</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets a small bonus added to the final speaker score, forgiving small pitch quirks for strong timbre matches.</source>
        <translation>Eine MFCC-Ähnlichkeit über diesem Wert gibt einen kleinen Bonus auf die Sprecherbewertung und verzeiht bei starker Klangfarben-Übereinstimmung kleine Tonhöhen-Eigenheiten.</translation>
    </message>
    <message>
        <source>Adaptive-learning acceptance</source>
        <translation>Übernahme beim adaptiven Lernen</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets accepted as a new adaptive template, slowly improving the voiceprint over time.</source>
        <translation>Eine MFCC-Ähnlichkeit über diesem Wert wird als neue adaptive Vorlage übernommen und verbessert den Stimmabdruck mit der Zeit.</translation>
    </message>
</context>
<context>
    <name>VoiceLabWakeWordPanelModel</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Preparing wake-word detection</source>
        <translation>Erkennung des Aktivierungsworts wird vorbereitet</translation>
    </message>
    <message>
        <source>Listening for your wake-word</source>
        <translation>Hört auf dein Aktivierungswort</translation>
    </message>
    <message>
        <source>Blocked: %1</source>
        <translation>Blockiert: %1</translation>
    </message>
    <message>
        <source>Issue: %1</source>
        <translation>Problem: %1</translation>
    </message>
</context>
<context>
    <name>VoicePane</name>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>How Nolvar hears you — microphone, voice profile, and timing.</source>
        <translation>Wie Nolvar dich hört – Mikrofon, Stimmprofil und Timing.</translation>
    </message>
    <message>
        <source>VOICE PROFILE</source>
        <translation>STIMMPROFIL</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>EINGANG</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Languages I speak</source>
        <translation>Meine Sprachen</translation>
    </message>
    <message>
        <source>END OF DICTATION</source>
        <translation>ENDE DES DIKTATS</translation>
    </message>
    <message>
        <source>RECOGNITION SENSITIVITY</source>
        <translation>ERKENNUNGSEMPFINDLICHKEIT</translation>
    </message>
    <message>
        <source>ACOUSTIC WAKE MODEL</source>
        <translation>AKUSTISCHES AKTIVIERUNGSMODELL</translation>
    </message>
    <message>
        <source>Acoustic wake-word model</source>
        <translation>Akustisches Aktivierungswort-Modell</translation>
    </message>
    <message>
        <source>A second, sound-based ear for the wake word that works in any language and accent, alongside speech recognition. Turn off if you notice false activations.</source>
        <translation>Ein zweites, klangbasiertes Ohr für das Aktivierungswort, das mit jeder Sprache und jedem Akzent funktioniert – zusätzlich zur Spracherkennung. Schalte es aus, wenn es fälschlich auslöst.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>ZURÜCKSETZEN</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults</source>
        <translation>Stimmeinstellungen auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults?</source>
        <translation>Stimmeinstellungen auf Standard zurücksetzen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clears the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces keep their own resets in Voice Lab.</source>
        <translation>Setzt die sieben Stimmwerte zurück, von der längsten Diktatdauer bis zum Timing des Aktivierungsworts. Die Pause am Diktatende und das Zusammenfügen von Teilen haben eigene Rücksetzer im Stimmlabor.</translation>
    </message>
    <message>
        <source>This restores the shipped defaults of the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces are kept; reset those from Voice Lab. This cannot be undone.</source>
        <translation>Dadurch werden die sieben Stimmwerte auf die Standardwerte zurückgesetzt, von der längsten Diktatdauer bis zum Timing des Aktivierungsworts. Die Pause am Diktatende und das Zusammenfügen von Teilen bleiben; setze sie im Stimmlabor zurück. Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>VoicePaneModel</name>
    <message>
        <source>Re-enroll your voice</source>
        <translation>Stimme neu einlernen</translation>
    </message>
    <message>
        <source>Enroll my voice</source>
        <translation>Meine Stimme einlernen</translation>
    </message>
    <message>
        <source>Voiceprint saved on this computer. Always-listening only fires for you.</source>
        <translation>Stimmabdruck auf diesem Computer gespeichert. Das Zuhören im Hintergrund reagiert nur auf dich.</translation>
    </message>
    <message>
        <source>Record %1 short phrases so always-listening only fires for you.</source>
        <translation>Nimm %1 kurze Sätze auf, damit das Zuhören im Hintergrund nur auf dich reagiert.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>WÄHLEN</translation>
    </message>
    <message>
        <source>Without a list, speech recognition guesses the language, often wrongly. Pick yours.</source>
        <translation>Ohne Liste rät die Spracherkennung die Sprache, oft falsch. Wähle deine.</translation>
    </message>
    <message>
        <source>Speech recognition listens for: %1</source>
        <translation>Die Spracherkennung hört auf: %1</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>Dictation</source>
        <translation>Diktat</translation>
    </message>
    <message>
        <source>Runs one dictation from the hotkey to the checked recording.</source>
        <translation>Führt ein Diktat vom Tastenkürzel bis zur geprüften Aufnahme aus.</translation>
    </message>
</context>
<context>
    <name>VoiceTuningTexts</name>
    <message>
        <source>0.3 S</source>
        <translation>0,3 S</translation>
    </message>
    <message>
        <source>0.6 S</source>
        <translation>0,6 S</translation>
    </message>
    <message>
        <source>1.0 S</source>
        <translation>1,0 S</translation>
    </message>
    <message>
        <source>2.0 S</source>
        <translation>2,0 S</translation>
    </message>
    <message>
        <source>%1 MIN</source>
        <translation>%1 MIN</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1 S</translation>
    </message>
</context>
<context>
    <name>WakeWordDetector</name>
    <message>
        <source>Wake-word detector did not receive audio from ambient listener</source>
        <translation>Die Aktivierungswort-Erkennung hat kein Audio vom Hintergrundmikrofon erhalten</translation>
    </message>
    <message>
        <source>No wake-word recognition lane is available.</source>
        <translation>Keine Erkennung für Aktivierungswörter verfügbar.</translation>
    </message>
    <message>
        <source>Wake-word recogniser</source>
        <translation>Aktivierungswort-Erkennung</translation>
    </message>
    <message>
        <source>On-device speech recognition listening for your wake words. Required only in wake-word listen mode.</source>
        <translation>Spracherkennung auf dem Gerät, die auf deine Aktivierungswörter hört. Nur im Hörmodus Aktivierungswort nötig.</translation>
    </message>
    <message>
        <source>Wake-word recogniser keeps failing: %1. Toggle Hands-free off and on to retry.</source>
        <translation>Die Aktivierungswort-Erkennung fällt wiederholt aus: %1. Schalte Freihändig aus und wieder an, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Audio-Engine ausgefallen: %1</translation>
    </message>
    <message>
        <source>Wake-word is paused on Bluetooth audio routes.</source>
        <translation>Das Aktivierungswort ist bei Bluetooth-Audio pausiert.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Berechtigung für Spracherkennung verweigert.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Mikrofonzugriff verweigert.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>Spracherkennung ist für diese Sprache nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>WakeWordPhraseRules</name>
    <message>
        <source>Too short — needs at least %1 characters.</source>
        <translation>Zu kurz – mindestens %1 Zeichen nötig.</translation>
    </message>
    <message>
        <source>Already a brand default — works everywhere already.</source>
        <translation>Schon ein Standardwort – funktioniert bereits überall.</translation>
    </message>
    <message>
        <source>Already in this app’s list.</source>
        <translation>Schon in der Liste dieser App.</translation>
    </message>
    <message>
        <source>Max %1 per app.</source>
        <translation>Höchstens %1 pro App.</translation>
    </message>
</context>
<context>
    <name>WebAuthMessages</name>
    <message>
        <source>Sign-in failed. Try again.</source>
        <translation>Anmeldung fehlgeschlagen. Versuch es erneut.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar hat eine ungültige Anmeldeantwort geliefert. Versuch es erneut.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Nolvar ist nicht erreichbar. Prüfe deine Verbindung und versuch es erneut.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable. Try Apple sign-in or try again later.</source>
        <translation>Die Anmeldung mit Google ist vorübergehend nicht verfügbar. Nimm die Anmeldung mit Apple oder versuch es später.</translation>
    </message>
    <message>
        <source>This sign-in request expired. Start again from the app.</source>
        <translation>Diese Anmeldeanfrage ist abgelaufen. Beginne in der App neu.</translation>
    </message>
    <message>
        <source>This sign-in request could not be verified. Start again from the app.</source>
        <translation>Diese Anmeldeanfrage konnte nicht überprüft werden. Beginne in der App neu.</translation>
    </message>
    <message>
        <source>Your web sign-in is no longer valid. Start again from the app.</source>
        <translation>Deine Web-Anmeldung ist nicht mehr gültig. Beginne in der App neu.</translation>
    </message>
    <message>
        <source>The sign-in request was rejected. Start again from the app.</source>
        <translation>Die Anmeldeanfrage wurde abgelehnt. Beginne in der App neu.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t finish sign-in. Try again.</source>
        <translation>Nolvar konnte die Anmeldung nicht abschließen. Versuch es erneut.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in request securely.</source>
        <translation>Die Anmeldeanfrage konnte nicht sicher gespeichert werden.</translation>
    </message>
    <message>
        <source>Couldn’t build the sign-in URL.</source>
        <translation>Die Anmelde-URL konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Couldn’t open the sign-in page.</source>
        <translation>Die Anmeldeseite konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This sign-in request expired — start again from the app.</source>
        <translation>Diese Anmeldeanfrage ist abgelaufen – beginne in der App neu.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in result securely. Try again.</source>
        <translation>Das Anmeldeergebnis konnte nicht sicher gespeichert werden. Versuch es erneut.</translation>
    </message>
    <message>
        <source>The sign-in callback was incomplete — start again from the app.</source>
        <translation>Die Rückmeldung der Anmeldung war unvollständig – beginne in der App neu.</translation>
    </message>
    <message>
        <source>No sign-in is in progress on this computer — start again from the app.</source>
        <translation>Auf diesem Computer läuft keine Anmeldung – beginne in der App neu.</translation>
    </message>
    <message>
        <source>This sign-in link is no longer active — start again from the app.</source>
        <translation>Dieser Anmeldelink ist nicht mehr aktiv – beginne in der App neu.</translation>
    </message>
    <message>
        <source>This sign-in link was not valid for this sign-in. Finish signing in in your browser, or start again from the app.</source>
        <translation>Dieser Anmeldelink gilt nicht für diese Anmeldung. Schließe die Anmeldung im Browser ab oder beginne in der App neu.</translation>
    </message>
    <message>
        <source>Couldn’t make Nolvar the app that opens nolvar:// links, so the browser could not return the sign-in to it. Choose Nolvar for these links in your desktop’s default applications, then try again.</source>
        <translation>Nolvar konnte nicht als App für nolvar://-Links festgelegt werden, daher kann der Browser die Anmeldung nicht an Nolvar zurückgeben. Wähle Nolvar in den Standardanwendungen deines Desktops für diese Links und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Your keyring is locked, so Nolvar can’t keep your sign-in safe. Unlock it, then try again.</source>
        <translation>Dein Schlüsselbund ist gesperrt, daher kann Nolvar deine Anmeldung nicht sicher aufbewahren. Entsperre ihn und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering, so Nolvar can’t keep your sign-in safe. Try again in a moment.</source>
        <translation>Dein Schlüsselbund antwortet nicht, daher kann Nolvar deine Anmeldung nicht sicher aufbewahren. Versuche es gleich noch einmal.</translation>
    </message>
</context>
</TS>
