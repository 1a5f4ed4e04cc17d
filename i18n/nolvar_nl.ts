<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>AIPolishVisual</name>
    <message>
        <source>YOU SAID</source>
        <translation>JIJ ZEI</translation>
    </message>
    <message>
        <source>NOLVAR POLISHED</source>
        <translation>VERFIJND DOOR NOLVAR</translation>
    </message>
    <message>
        <source>um so like i think we should ship it tomorrow i guess</source>
        <translation>eh dus zeg maar ik denk dat we het morgen moeten uitbrengen ofzo</translation>
    </message>
    <message>
        <source>I think we should ship it tomorrow.</source>
        <translation>Ik denk dat we het morgen moeten uitbrengen.</translation>
    </message>
</context>
<context>
    <name>AIServiceError</name>
    <message>
        <source>Couldn’t read audio file at %1.</source>
        <translation>Kan audiobestand op %1 niet lezen.</translation>
    </message>
    <message>
        <source>Mic is too quiet (%1 dBFS). Speak louder or check your desktop’s sound settings → Input volume.</source>
        <translation>Microfoon is te zacht (%1 dBFS). Spreek luider of controleer de geluidsinstellingen van je bureaublad → Invoervolume.</translation>
    </message>
    <message>
        <source>Transcript came back empty — try again.</source>
        <translation>Transcriptie is leeg – probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar’s transcription service. Check your connection and try again.</source>
        <translation>Kan de transcriptiedienst van Nolvar niet bereiken. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>APIError</name>
    <message>
        <source>Backend returned an empty response.</source>
        <translation>Server gaf een leeg antwoord.</translation>
    </message>
</context>
<context>
    <name>AccountPane</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Sign-in, profile, and session.</source>
        <translation>Aanmelding, profiel en sessie.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>IDENTITEIT</translation>
    </message>
    <message>
        <source>CONNECT ACCOUNT</source>
        <translation>ACCOUNT KOPPELEN</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>SESSIE</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Disconnects this computer from the current account. Local library, settings, and voice profile stay on this computer.</source>
        <translation>Koppelt deze computer los van het huidige account. Lokale bibliotheek, instellingen en stemprofiel blijven op deze computer.</translation>
    </message>
    <message>
        <source>Delete account data</source>
        <translation>Accountgegevens verwijderen</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Verwijderen mislukt</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Delete account data?</source>
        <translation>Accountgegevens verwijderen?</translation>
    </message>
    <message>
        <source>This removes your Nolvar account from the server (profile, sessions, refresh tokens and usage records) and wipes every dictation, snippet, dictionary entry, voice profile, and tone preset on this computer. This cannot be undone.</source>
        <translation>Hiermee wordt je Nolvar-account van de server verwijderd (profiel, sessies, vernieuwingstokens en gebruiksgegevens) en wordt elk dictaat, fragment, woordenboekitem, stemprofiel en toonsjabloon op deze computer gewist. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Sign out of Nolvar?</source>
        <translation>Afmelden bij Nolvar?</translation>
    </message>
    <message>
        <source>Dictation stops until you sign in again. Your library, settings, and voice profile stay on this computer.</source>
        <translation>Dicteren stopt totdat je je opnieuw aanmeldt. Je bibliotheek, instellingen en stemprofiel blijven op deze computer.</translation>
    </message>
</context>
<context>
    <name>AccountPaneModel</name>
    <message>
        <source>The account could not be deleted. Please try again.</source>
        <translation>Het account kon niet worden verwijderd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Niet aangemeld</translation>
    </message>
    <message>
        <source>Continue with Apple or Google in your browser to secure your account.</source>
        <translation>Ga in je browser verder met Apple of Google om je account te beveiligen.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Aangemeld</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Opening browser…</source>
        <translation>Browser openen…</translation>
    </message>
    <message>
        <source>Waiting for browser…</source>
        <translation>Wachten op browser…</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Aanmelding afronden…</translation>
    </message>
    <message>
        <source>Sign in with browser</source>
        <translation>Aanmelden via browser</translation>
    </message>
    <message>
        <source>Complete sign-in in your browser — you’ll come back here automatically.</source>
        <translation>Rond de aanmelding af in je browser – je komt vanzelf hier terug.</translation>
    </message>
    <message>
        <source>Connect your real Apple/Google account. Your settings and voice profile stay on this computer and are claimed by your account — nothing is lost.</source>
        <translation>Koppel je echte Apple- of Google-account. Je instellingen en stemprofiel blijven op deze computer en worden aan je account gekoppeld – er gaat niets verloren.</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Verwijderen…</translation>
    </message>
    <message>
        <source>Removes your account from the server and wipes every dictation, snippet, and note on this computer. Cannot be undone.</source>
        <translation>Verwijdert je account van de server en wist elk dictaat, fragment en elke notitie op deze computer. Kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Sign in to delete</source>
        <translation>Meld je aan om te verwijderen</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Bezig…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ActivationPane</name>
    <message>
        <source>Activation</source>
        <translation>Activering</translation>
    </message>
    <message>
        <source>How Nolvar is triggered — hotkey, pointer gesture, and always-listening mode.</source>
        <translation>Hoe Nolvar start – sneltoets, aanwijzergebaar en continu luisteren.</translation>
    </message>
    <message>
        <source>Accessibility access is OFF</source>
        <translation>Toegankelijkheid staat UIT</translation>
    </message>
    <message>
        <source>Nolvar blocks dictation until desktop accessibility (AT-SPI) is on, because polished text must be inserted into the focused field reliably.</source>
        <translation>Nolvar blokkeert dicteren tot toegankelijkheid (AT-SPI) op het bureaublad aan staat, want verfijnde tekst moet betrouwbaar in het actieve veld worden ingevoegd.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>TRIGGER</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>Hold the hotkey to dictate; release to stop.</source>
        <translation>Houd de sneltoets ingedrukt om te dicteren; loslaten stopt.</translation>
    </message>
    <message>
        <source>Double-press hold to dictate</source>
        <translation>Dubbelklikken en vasthouden om te dicteren</translation>
    </message>
    <message>
        <source>Double-click and keep holding on your touchpad or mouse. Release to insert; quick double-clicks stay normal.</source>
        <translation>Dubbelklik op je touchpad of muis en houd vast. Loslaten voegt in; snelle dubbelklikken werken gewoon.</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODUS</translation>
    </message>
    <message>
        <source>WAKE WORDS</source>
        <translation>ACTIVERINGSWOORDEN</translation>
    </message>
    <message>
        <source>Brand defaults like “nolvar” and “hey nolvar” always work — no setup needed.</source>
        <translation>Standaardwoorden als “nolvar” en “hey nolvar” werken altijd – zonder instellen.</translation>
    </message>
    <message>
        <source>To add your own wake words for a specific app (e.g. say “hey chat” when Telegram is focused), open Apps → pick the app → set its mode to WAKE — the wake-words editor and tester appear there.</source>
        <translation>Om eigen activeringswoorden voor een app toe te voegen (bijv. ‘hey chat’ zeggen als Telegram actief is), open je Apps → kies de app → zet de modus op ACTIVERINGSWOORD; daar verschijnen de editor en de test voor activeringswoorden.</translation>
    </message>
</context>
<context>
    <name>AdvisoryContent</name>
    <message>
        <source>Dismiss for 4 hours</source>
        <translation>4 uur verbergen</translation>
    </message>
</context>
<context>
    <name>AfterPastePane</name>
    <message>
        <source>After paste</source>
        <translation>Na plakken</translation>
    </message>
    <message>
        <source>Clipboard behaviour and the action Nolvar fires after dropping polished text into the focused field. Per-app overrides win when set.</source>
        <translation>Gedrag van het klembord en de actie die Nolvar uitvoert nadat verfijnde tekst in het actieve veld is geplakt. Instellingen per app gaan voor.</translation>
    </message>
    <message>
        <source>NOLVAR CLIPBOARD</source>
        <translation>NOLVAR-KLEMBORD</translation>
    </message>
    <message>
        <source>POST-ACTION</source>
        <translation>VERVOLGACTIE</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>GEKOZEN</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Vertraging vervolgactie</translation>
    </message>
    <message>
        <source>Wait after the paste before pressing the selected action. Higher is safer for Electron/WebView apps under load.</source>
        <translation>Wachttijd na het plakken voordat de gekozen actie wordt uitgevoerd. Hoger is veiliger voor Electron-/WebView-apps onder belasting.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Terug naar automatisch</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard?</source>
        <translation>Nolvar-klembord wissen?</translation>
    </message>
    <message>
        <source>Every text Nolvar kept in its own clipboard history is removed. The system clipboard stays as it is.</source>
        <translation>Alle teksten die Nolvar in zijn eigen klembordgeschiedenis bewaarde, worden verwijderd. Het systeemklembord blijft zoals het is.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>AfterPastePaneModel</name>
    <message>
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>Preserve system clipboard</source>
        <translation>Systeemklembord bewaren</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>Paste latest Nolvar item</source>
        <translation>Laatste Nolvar-item plakken</translation>
    </message>
    <message>
        <source>Insert the latest dictated or captured Nolvar text without permanently replacing Ctrl+C.</source>
        <translation>Voeg de laatst gedicteerde of vastgelegde Nolvar-tekst in zonder Ctrl+C blijvend te vervangen.</translation>
    </message>
    <message>
        <source>Capture selection to Nolvar</source>
        <translation>Selectie naar Nolvar halen</translation>
    </message>
    <message>
        <source>Copy selected text into Nolvar Clipboard, then put the system clipboard back the way it was.</source>
        <translation>Kopieer geselecteerde tekst naar het Nolvar-klembord en zet daarna het systeemklembord terug zoals het was.</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard</source>
        <translation>Nolvar-klembord wissen</translation>
    </message>
    <message>
        <source>Local Nolvar-owned text history only; your normal system clipboard is never stored here.</source>
        <translation>Alleen de lokale tekstgeschiedenis van Nolvar; je gewone systeemklembord wordt hier nooit opgeslagen.</translation>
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
        <translation>Nadat Nolvar het klembord heeft gebruikt om tekst in te voegen, herstellen wat je vóór het dicteren had gekopieerd.</translation>
    </message>
</context>
<context>
    <name>AlwaysListenModeTexts</name>
    <message>
        <source>ALWAYS</source>
        <translation>ALTIJD</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>WOORD</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TOETS</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Altijd aan</translation>
    </message>
    <message>
        <source>Wake word</source>
        <translation>Activeringswoord</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Every voiced utterance gets transcribed. Speaker verification gates non-owner voices. Mic is always hot.</source>
        <translation>Elke gesproken uiting wordt getranscribeerd. Sprekerverificatie houdt andere stemmen tegen. De microfoon staat altijd aan.</translation>
    </message>
    <message>
        <source>Say a trigger phrase to start dictating. Audio stays local until the trigger fires.</source>
        <translation>Zeg een activeringszin om te beginnen met dicteren. Geluid blijft lokaal tot de zin herkend is.</translation>
    </message>
    <message>
        <source>Push-to-talk only. Mic is off; press the dictation hotkey to capture a single utterance.</source>
        <translation>Alleen push-to-talk. De microfoon is uit; druk op de dicteersneltoets om één uiting op te nemen.</translation>
    </message>
</context>
<context>
    <name>AmbientListener</name>
    <message>
        <source>Couldn’t start ambient listener: </source>
        <translation>Kan achtergrondmicrofoon niet starten: </translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: engine.start timed out after %1s.</source>
        <translation>Kan achtergrondmicrofoon niet starten: engine.start verliep na %1 s.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Toegang tot microfoon geweigerd.</translation>
    </message>
    <message>
        <source>Microphone capture is already active.</source>
        <translation>Microfoon neemt al op.</translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: the input device changed during startup.</source>
        <translation>Kan achtergrondmicrofoon niet starten: het invoerapparaat wijzigde tijdens het starten.</translation>
    </message>
    <message>
        <source>Ambient microphone</source>
        <translation>Achtergrondmicrofoon</translation>
    </message>
    <message>
        <source>Captures audio from your microphone in the background, feeding wake-word, always-on, and voice classifiers.</source>
        <translation>Neemt op de achtergrond geluid op via je microfoon, voor activeringswoord, Altijd aan en stemherkenning.</translation>
    </message>
    <message>
        <source>ambient input pin failed and current route is Bluetooth</source>
        <translation>achtergrondinvoer kon niet worden vastgezet en de huidige route is Bluetooth</translation>
    </message>
    <message>
        <source>input format read raised on a torn-down route (%1)</source>
        <translation>invoerformaat gelezen op een afgebroken route (%1)</translation>
    </message>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>Audio-invoerformaat niet beschikbaar (%1 Hz / %2 kan.).</translation>
    </message>
    <message>
        <source>No audio from microphone</source>
        <translation>Geen geluid van microfoon</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Microfoon starten</translation>
    </message>
    <message>
        <source>microphone permission is not granted</source>
        <translation>toegang tot microfoon is niet verleend</translation>
    </message>
    <message>
        <source>no signed-in user</source>
        <translation>geen gebruiker aangemeld</translation>
    </message>
    <message>
        <source>timed out waiting for shared mic engine</source>
        <translation>time-out bij wachten op gedeelde microfoon-engine</translation>
    </message>
    <message>
        <source>No audio input device</source>
        <translation>Geen audio-invoerapparaat</translation>
    </message>
    <message>
        <source>Microphone stopped — tap to restart</source>
        <translation>Microfoon gestopt – klik om te herstarten</translation>
    </message>
    <message>
        <source>Ambient listener could not start after %1 hard-abort recoveries.</source>
        <translation>Achtergrondmicrofoon kon niet starten na %1 harde herstelpogingen.</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The local store opens: it was left where it is</source>
        <translation>De lokale opslag wordt geopend: die blijft waar hij is</translation>
    </message>
    <message>
        <source>The damaged local store was kept as %1; a fresh one begins</source>
        <translation>De beschadigde lokale opslag is bewaard als %1; er begint een nieuwe</translation>
    </message>
    <message>
        <source>The damaged local store could not be moved aside</source>
        <translation>De beschadigde lokale opslag kon niet opzij worden gezet</translation>
    </message>
    <message>
        <source>The local store could not be opened (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Start Nolvar with %2 to keep the damaged file aside and begin a fresh store.</source>
        <translation>De lokale opslag kon niet worden geopend (%1): geschiedenis, woordenboek, fragmenten en notities staan alleen in het geheugen en gaan verloren bij afsluiten. Start Nolvar met %2 om het beschadigde bestand opzij te zetten en opnieuw te beginnen.</translation>
    </message>
    <message>
        <source>No private folder for temporary files could be made (check XDG_RUNTIME_DIR and the temporary folder): dictation and the event journal cannot work</source>
        <translation>Er kon geen privémap voor tijdelijke bestanden worden gemaakt (controleer XDG_RUNTIME_DIR en de tijdelijke map): dicteren en het gebeurtenislogboek werken niet</translation>
    </message>
    <message>
        <source>Nolvar is already running: the local store was left where it is. Quit Nolvar, then start it with %1 again.</source>
        <translation>Nolvar draait al: de lokale opslag is gebleven waar hij was. Sluit Nolvar af en start het daarna opnieuw met %1.</translation>
    </message>
    <message>
        <source>The local store is in use by another program: it was left where it is</source>
        <translation>De lokale opslag wordt door een ander programma gebruikt: hij is gebleven waar hij was</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar: it was left where it is</source>
        <translation>De lokale opslag is geschreven door een nieuwere versie van Nolvar: hij is gebleven waar hij was</translation>
    </message>
    <message>
        <source>The local store is in use by another program (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Close that program, then start Nolvar again.</source>
        <translation>De lokale opslag wordt door een ander programma gebruikt (%1): geschiedenis, woordenboek, fragmenten en notities staan alleen in het geheugen en gaan verloren bij afsluiten. Sluit dat programma en start Nolvar daarna opnieuw.</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar (%1): it is kept as it is, and history, dictionary, snippets and notes are kept in memory only and are lost on quit. Update Nolvar to use it again.</source>
        <translation>De lokale opslag is geschreven door een nieuwere versie van Nolvar (%1): hij blijft zoals hij is, en geschiedenis, woordenboek, fragmenten en notities staan alleen in het geheugen en gaan verloren bij afsluiten. Werk Nolvar bij om hem weer te gebruiken.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1) and could not be moved aside: settings are kept in memory only and are lost on quit.</source>
        <translation>Het instellingenbestand kon niet veilig worden gelezen (%1) en niet opzij worden gezet: de instellingen staan alleen in het geheugen en gaan verloren bij afsluiten.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1): it was kept as %2 and Nolvar starts with its default settings.</source>
        <translation>Het instellingenbestand kon niet veilig worden gelezen (%1): het is bewaard als %2 en Nolvar begint met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1) and was left as it is: Nolvar keeps its settings.</source>
        <translation>Een wijziging van het instellingenbestand terwijl Nolvar draaide kon niet veilig worden gelezen (%1) en is gelaten zoals ze is: Nolvar houdt zijn instellingen.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1): it was kept as %2 and Nolvar keeps its settings.</source>
        <translation>Een wijziging van het instellingenbestand terwijl Nolvar draaide kon niet veilig worden gelezen (%1): ze is bewaard als %2 en Nolvar houdt zijn instellingen.</translation>
    </message>
</context>
<context>
    <name>AppEditorRows</name>
    <message>
        <source>GLOBAL</source>
        <translation>ALGEMEEN</translation>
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
        <translation>Vertel Nolvar hoe het in deze app moet verfijnen.</translation>
    </message>
    <message>
        <source>clipboard-only delivery</source>
        <translation>alleen via klembord</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>deze app</translation>
    </message>
    <message>
        <source>this app’s built-in behaviour</source>
        <translation>het eigen gedrag van deze app</translation>
    </message>
    <message>
        <source>global settings</source>
        <translation>algemene instellingen</translation>
    </message>
    <message>
        <source>global auto-send</source>
        <translation>algemeen automatisch verzenden</translation>
    </message>
</context>
<context>
    <name>AppListRow</name>
    <message>
        <source>Remove app</source>
        <translation>App verwijderen</translation>
    </message>
</context>
<context>
    <name>AppListenModeModel</name>
    <message>
        <source>GLOBAL</source>
        <translation>ALGEMEEN</translation>
    </message>
</context>
<context>
    <name>AppListenModeSection</name>
    <message>
        <source>Listen mode in this app</source>
        <translation>Luistermodus in deze app</translation>
    </message>
    <message>
        <source>When the mic should be hot in this app. Global follows Settings → Activation → Mode; choosing a mode here overrides it for this app.</source>
        <translation>Wanneer de microfoon in deze app luistert. Algemeen volgt Instellingen → Activering → Modus; een modus hier vervangt die voor deze app.</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Add an app</source>
        <translation>App toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Apps zoeken…</translation>
    </message>
    <message>
        <source>LOCKED</source>
        <translation>VERGRENDELD</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditor</name>
    <message>
        <source>Polish intensity</source>
        <translation>Verfijningsniveau</translation>
    </message>
    <message>
        <source>Polish using</source>
        <translation>Verfijnen met</translation>
    </message>
    <message>
        <source>Use global default</source>
        <translation>Algemene standaard gebruiken</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation in this app. One paragraph max.</source>
        <translation>Vertel Nolvar in gewone taal hoe je dictaat in deze app herschreven moet worden. Hooguit één alinea.</translation>
    </message>
    <message>
        <source>Paste a few real messages you’ve written in %1. Nolvar will mimic the voice on polish.</source>
        <translation>Plak een paar echte berichten die je in %1 hebt geschreven. Nolvar neemt die stijl over bij het verfijnen.</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Voorbeeld verwijderen</translation>
    </message>
    <message>
        <source>Paste a message…</source>
        <translation>Plak een bericht…</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Voorbeeld toevoegen</translation>
    </message>
    <message>
        <source>Pause windows</source>
        <translation>Pauzetijden</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Na plakken</translation>
    </message>
    <message>
        <source>Use inherited default</source>
        <translation>Overgenomen standaard gebruiken</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>GEKOZEN</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Vertraging vervolgactie</translation>
    </message>
    <message>
        <source>Wait after Ctrl+V before pressing the selected action in this app. Raise it for Electron/WebView apps if Send beats paste.</source>
        <translation>Wachttijd na Ctrl+V voordat de gekozen actie in deze app wordt uitgevoerd. Verhoog dit voor Electron-/WebView-apps als Verzenden sneller is dan plakken.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Terug naar automatisch</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>App verwijderen</translation>
    </message>
    <message>
        <source>Whatever’s selected in the Polish pane.</source>
        <translation>Wat in het paneel Verfijning is gekozen.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Eigen verfijningsopdracht</translation>
    </message>
    <message>
        <source>My voice samples</source>
        <translation>Mijn stemvoorbeelden</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditorModel</name>
    <message>
        <source>Always render output in English.</source>
        <translation>Uitvoer altijd in het Engels.</translation>
    </message>
    <message>
        <source>Keep the original language.</source>
        <translation>Oorspronkelijke taal behouden.</translation>
    </message>
    <message>
        <source>Paste real messages — Nolvar mimics the voice.</source>
        <translation>Plak echte berichten – Nolvar neemt de stijl over.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples saved.</source>
        <translation>
            <numerusform>%n voorbeeld opgeslagen.</numerusform>
            <numerusform>%n voorbeelden opgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Currently %1 from %2.</source>
        <translation>Nu %1 uit %2.</translation>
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
        <translation>Pauze TUSSEN zinnen (samenvoegen)</translation>
    </message>
    <message>
        <source>After the recorder closes, how long before paste fires. Starting a new sentence inside this window merges both into one paste.</source>
        <translation>Hoe lang na het sluiten van de opname voordat er geplakt wordt. Begin je binnen deze tijd een nieuwe zin, dan worden beide samen geplakt.</translation>
    </message>
    <message>
        <source>Max dictation length</source>
        <translation>Maximale dictaatlengte</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation in this app. Above this Nolvar force-stops even mid-sentence. GLOBAL = inherit the value from Settings → Voice.</source>
        <translation>Harde limiet voor één dictaat in deze app. Daarboven stopt Nolvar, ook midden in een zin. ALGEMEEN = waarde uit Instellingen → Stem overnemen.</translation>
    </message>
    <message>
        <source>Pause INSIDE a sentence</source>
        <translation>Pauze BINNEN een zin</translation>
    </message>
    <message>
        <source>How long of a mid-sentence silence before the recorder closes. Bigger = pause-and-think without splitting.</source>
        <translation>Hoe lang stilte midden in een zin duurt voordat de opname sluit. Groter = even nadenken zonder te splitsen.</translation>
    </message>
    <message>
        <source>Render output in your second language (see Voice → Languages I speak). Falls back to English.</source>
        <translation>Uitvoer in je tweede taal (zie Stem → Talen die ik spreek). Anders in het Engels.</translation>
    </message>
</context>
<context>
    <name>AppUpdateService</name>
    <message>
        <source>6 hours</source>
        <translation>6 uur</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 bijwerken</translation>
    </message>
    <message>
        <source>Ready %1</source>
        <translation>%1 klaar</translation>
    </message>
    <message>
        <source>From your package manager</source>
        <translation>Via je pakketbeheerder</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Controle mislukt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Up-to-date</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Versie %1 is beschikbaar.</translation>
    </message>
    <message>
        <source>Version %1 is downloaded and ready to install.</source>
        <translation>Versie %1 is gedownload en klaar om te installeren.</translation>
    </message>
    <message>
        <source>The Nolvar updater checks for updates about every %1.</source>
        <translation>Nolvar zoekt ongeveer elke %1 naar updates.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Updates uit (dev)</translation>
    </message>
    <message>
        <source>Contacting the update server.</source>
        <translation>Contact maken met de updateserver…</translation>
    </message>
    <message>
        <source>This build is the latest one the update server offers.</source>
        <translation>Deze build is de nieuwste die de updateserver aanbiedt.</translation>
    </message>
    <message>
        <source>Development builds never update themselves. Set nolvar.updates.allowInDevelopmentBuild to true to check for updates in this build.</source>
        <translation>Ontwikkelbuilds werken zichzelf nooit bij. Zet nolvar.updates.allowInDevelopmentBuild op true om in deze build naar updates te zoeken.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsModel</name>
    <message>
        <source>Switch chat by voice</source>
        <translation>Van chat wisselen met je stem</translation>
    </message>
    <message>
        <source>Say “switch to chat about X”. Finds and opens the chat by name.</source>
        <translation>Zeg ‘switch to chat about X’. Zoekt en opent de chat op naam.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsSection</name>
    <message>
        <source>Voice commands in this app</source>
        <translation>Spraakopdrachten in deze app</translation>
    </message>
    <message>
        <source>Custom trigger phrases</source>
        <translation>Eigen triggerzinnen</translation>
    </message>
    <message>
        <source>Comma-separated. Mapped to chat-switch alongside the built-in phrase “switch to chat”.</source>
        <translation>Gescheiden door komma’s. Wisselen van chat net als de ingebouwde zin ‘switch to chat’.</translation>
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
        <translation>Zinnen die Nolvar wekken als %1 actief is. “nolvar”, “hey nolvar” enz. werken standaard overal – dit zijn extra’s voor alleen deze app.</translation>
    </message>
    <message>
        <source>No custom wake words yet. Add one below — e.g. “%1” or any phrase you’d say to dictate into this app.</source>
        <translation>Nog geen eigen activeringswoorden. Voeg er hieronder een toe – bijv. “%1” of een zin die je zou zeggen om in deze app te dicteren.</translation>
    </message>
    <message>
        <source>Listening — say it now</source>
        <translation>Luistert – zeg het nu</translation>
    </message>
    <message>
        <source>Detected!</source>
        <translation>Herkend!</translation>
    </message>
    <message>
        <source>Didn’t catch it — adjust pronunciation or try a longer phrase</source>
        <translation>Niet verstaan – pas je uitspraak aan of probeer een langere zin</translation>
    </message>
    <message>
        <source>(silence — speak now)</source>
        <translation>(stilte – spreek nu)</translation>
    </message>
    <message>
        <source>(no transcript)</source>
        <translation>(geen transcriptie)</translation>
    </message>
    <message>
        <source>Only English speech is heard on Linux: a phrase in another language is kept, but a test of it will not match.</source>
        <translation>Op Linux wordt alleen Engelse spraak herkend: een zin in een andere taal blijft bewaard, maar een test ervan komt niet overeen.</translation>
    </message>
    <message>
        <source>Wake-word detector isn’t running. To test, either switch your global mode to Wake Word in Settings → Activation → Mode, or bring %1 to the front so its own mode applies.</source>
        <translation>De herkenning van activeringswoorden draait niet. Zet om te testen je algemene modus op Activeringswoord via Instellingen → Activering → Modus, of breng %1 naar voren zodat de instelling per app geldt.</translation>
    </message>
    <message>
        <source>The detector picks the wake words of the app in front when it hears one. This test only watches what is heard so far, so it works even while Nolvar is in front.</source>
        <translation>De herkenning neemt de activeringswoorden van de app op de voorgrond zodra ze er een hoort. Deze test volgt alleen wat tot nu toe gehoord is, dus hij werkt ook terwijl Nolvar op de voorgrond staat.</translation>
    </message>
</context>
<context>
    <name>AppWakeWordsSection</name>
    <message>
        <source>Wake words for this app</source>
        <translation>Activeringswoorden voor deze app</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Luistert…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Remove wake word</source>
        <translation>Activeringswoord verwijderen</translation>
    </message>
    <message>
        <source>Add a wake word for this app…</source>
        <translation>Activeringswoord voor deze app toevoegen…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Close test</source>
        <translation>Test sluiten</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Doel: </translation>
    </message>
    <message>
        <source>Heard: </source>
        <translation>Gehoord: </translation>
    </message>
</context>
<context>
    <name>AppcastReader</name>
    <message>
        <source>The update feed holds no channel.</source>
        <translation>De updatefeed bevat geen kanaal.</translation>
    </message>
</context>
<context>
    <name>AppcastUpdater</name>
    <message>
        <source>The update feed must be served over HTTPS.</source>
        <translation>De updatefeed moet via HTTPS worden aangeboden.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MB; it was not read.</source>
        <translation>De updatefeed is groter dan 1 MB en is niet gelezen.</translation>
    </message>
    <message>
        <source>The update feed answered with status %1.</source>
        <translation>De updatefeed antwoordde met status %1.</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>De updatefeed kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The update feed offers a release whose signed details do not hold; it was ignored.</source>
        <translation>De updatefeed biedt een versie aan waarvan de ondertekende gegevens niet kloppen; die is genegeerd.</translation>
    </message>
    <message>
        <source>The update archive must be served over HTTPS.</source>
        <translation>Het updatearchief moet via HTTPS worden aangeboden.</translation>
    </message>
    <message>
        <source>The update archive is too large.</source>
        <translation>Het updatearchief is te groot.</translation>
    </message>
    <message>
        <source>There is no folder to keep the update in.</source>
        <translation>Er is geen map om de update in te bewaren.</translation>
    </message>
    <message>
        <source>The update archive is larger than the feed says; it was discarded.</source>
        <translation>Het updatearchief is groter dan de feed aangeeft en is weggegooid.</translation>
    </message>
    <message>
        <source>The update archive answered with status %1.</source>
        <translation>Het updatearchief antwoordde met status %1.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>De update kon niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>The update archive’s signature is not valid; it was discarded.</source>
        <translation>De handtekening van het updatearchief is ongeldig; het is verwijderd.</translation>
    </message>
</context>
<context>
    <name>AppleUser</name>
    <message>
        <source>Nolvar user</source>
        <translation>Nolvar-gebruiker</translation>
    </message>
</context>
<context>
    <name>ApplicationShell</name>
    <message>
        <source>Sign-in kept for this session only</source>
        <translation>Aanmelding alleen voor deze sessie bewaard</translation>
    </message>
    <message>
        <source>Your desktop has no secret store (such as GNOME Keyring or KWallet), so Nolvar keeps your sign-in in memory and you will sign in again after a restart.</source>
        <translation>Je bureaublad heeft geen sleutelbos (zoals GNOME Keyring of KWallet), dus bewaart Nolvar je aanmelding in het geheugen en meld je je na een herstart opnieuw aan.</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>Je sleutelbos is vergrendeld</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring. Unlock it and Nolvar signs you back in by itself.</source>
        <translation>Nolvar bewaart je aanmelding in je sleutelbos. Ontgrendel hem en Nolvar meldt je vanzelf weer aan.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering</source>
        <translation>Je sleutelbos reageert niet</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which isn’t answering yet. Nolvar keeps trying and signs you back in by itself once it answers.</source>
        <translation>Nolvar bewaart je aanmelding in je sleutelbos, die nog niet reageert. Nolvar blijft het proberen en meldt je vanzelf weer aan zodra hij reageert.</translation>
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
        <translation>Schrijfstijl, vertaaldoel en actie na plakken per app. De standaarden zijn verstandig – wijzig alleen wat je in een bepaalde app anders wilt.</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>App toevoegen…</translation>
    </message>
    <message>
        <source>Select an app on the left to edit its settings.</source>
        <translation>Kies links een app om de instellingen te bewerken.</translation>
    </message>
    <message>
        <source>No apps configured yet.</source>
        <translation>Nog geen apps ingesteld.</translation>
    </message>
    <message>
        <source>Tap “+ Add app” on the left to pick which apps Nolvar should treat with custom dictation behaviour.</source>
        <translation>Klik links op “+ App toevoegen” om apps te kiezen die Nolvar met eigen dicteergedrag moet behandelen.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 verwijderen?</translation>
    </message>
    <message>
        <source>Everything set for this app is deleted, and Nolvar treats it with your defaults again.</source>
        <translation>Alles wat voor deze app is ingesteld, wordt gewist en Nolvar behandelt haar weer met je standaardinstellingen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>AudioInputDeviceService</name>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>%1 (system default)</source>
        <translation>%1 (systeemstandaard)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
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
        <translation>Audio-invoerformaat niet beschikbaar (%1 Hz / %2 kan.).</translation>
    </message>
</context>
<context>
    <name>AudioRecorderTexts</name>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Toegang tot microfoon niet verleend</translation>
    </message>
    <message>
        <source>Input audio format unavailable (read raised on torn-down route).</source>
        <translation>Audio-invoerformaat niet beschikbaar (gelezen op een afgebroken route).</translation>
    </message>
    <message>
        <source>Couldn’t prepare the recorder: %1</source>
        <translation>Kon de opname niet voorbereiden: %1</translation>
    </message>
    <message>
        <source>Couldn’t start recording: %1</source>
        <translation>Kon de opname niet starten: %1</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Toegang tot microfoon geweigerd.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Neemt al op.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Geen actieve opname.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder: %1</source>
        <translation>Kon de map voor opnamen niet maken: %1</translation>
    </message>
    <message>
        <source>Couldn’t save the recording: %1</source>
        <translation>Kon de opname niet opslaan: %1</translation>
    </message>
    <message>
        <source>Audio system is waking up — try again in a moment</source>
        <translation>Het audiosysteem start op – probeer het zo opnieuw</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Records hotkey dictations from the microphone.</source>
        <translation>Neemt dictaten via de sneltoets op vanaf de microfoon.</translation>
    </message>
    <message>
        <source>The recording was cancelled before it started.</source>
        <translation>De opname is geannuleerd voordat die begon.</translation>
    </message>
</context>
<context>
    <name>AuthServiceError</name>
    <message>
        <source>The sign-in request was rejected. Try again.</source>
        <translation>Het aanmeldverzoek is geweigerd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar gaf een ongeldig aanmeldantwoord. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Kan Nolvar niet bereiken. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Sign-in is temporarily unavailable.</source>
        <translation>Aanmelden is tijdelijk niet beschikbaar.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable.</source>
        <translation>Aanmelden met Google is tijdelijk niet beschikbaar.</translation>
    </message>
</context>
<context>
    <name>AutocompleteBlockList</name>
    <message>
        <source>Password manager</source>
        <translation>Wachtwoordbeheerder</translation>
    </message>
    <message>
        <source>Crypto wallet</source>
        <translation>Cryptowallet</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Code-editor</translation>
    </message>
    <message>
        <source>VPN client</source>
        <translation>VPN-client</translation>
    </message>
    <message>
        <source>Encrypted notes</source>
        <translation>Versleutelde notities</translation>
    </message>
    <message>
        <source>Financial app</source>
        <translation>Financiële app</translation>
    </message>
    <message>
        <source>System security</source>
        <translation>Systeembeveiliging</translation>
    </message>
    <message>
        <source>Security-sensitive</source>
        <translation>Beveiligingsgevoelig</translation>
    </message>
</context>
<context>
    <name>AutocompletePane</name>
    <message>
        <source>Smart Typing</source>
        <translation>Slim typen</translation>
    </message>
    <message>
        <source>AI-powered autocomplete that learns your style from your previous polished dictations. Suggestions appear in a dropdown near your cursor — press Tab to accept the first one or Ctrl+1-Ctrl+4 to pick another.</source>
        <translation>Automatisch aanvullen met AI dat je stijl leert uit eerder verfijnde dictaten. Suggesties verschijnen in een lijst bij je cursor – druk op Tab voor de eerste of Ctrl+1 t/m Ctrl+4 voor een andere.</translation>
    </message>
    <message>
        <source>MASTER SWITCH</source>
        <translation>HOOFDSCHAKELAAR</translation>
    </message>
    <message>
        <source>Smart typing suggestions</source>
        <translation>Suggesties bij typen</translation>
    </message>
    <message>
        <source>PER-APP BEHAVIOUR</source>
        <translation>GEDRAG PER APP</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>%1 is locked for security</source>
        <translation>%1 is vergrendeld voor beveiliging</translation>
    </message>
    <message>
        <source>Autocomplete behaviour for %1</source>
        <translation>Automatisch aanvullen voor %1</translation>
    </message>
    <message>
        <source>Remove %1 from autocomplete list</source>
        <translation>%1 uit de lijst voor aanvullen verwijderen</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Uit lijst verwijderen</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>App toevoegen…</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>GEAVANCEERD</translation>
    </message>
    <message>
        <source>PRIVACY &amp; DATA</source>
        <translation>PRIVACY &amp; GEGEVENS</translation>
    </message>
    <message>
        <source>Suggestions are generated using up to 30 most recent polished dictations per app, processed by our LLM provider with strict no-storage policy. Keystrokes never leave your device except as the context window sent for completion.</source>
        <translation>Suggesties worden gemaakt uit maximaal de 30 nieuwste verfijnde dictaten per app, verwerkt door onze LLM-aanbieder met een strikt niet-opslaanbeleid. Toetsaanslagen verlaten je apparaat nooit, behalve als context voor het aanvullen.</translation>
    </message>
    <message>
        <source>Reset autocomplete settings…</source>
        <translation>Instellingen voor aanvullen herstellen…</translation>
    </message>
    <message>
        <source>Alternatives shown</source>
        <translation>Getoonde alternatieven</translation>
    </message>
    <message>
        <source>Trigger delay</source>
        <translation>Vertraging voor activeren</translation>
    </message>
    <message>
        <source>Verbose logging</source>
        <translation>Uitgebreide logboeken</translation>
    </message>
    <message>
        <source>Add app to autocomplete list</source>
        <translation>App toevoegen aan lijst voor aanvullen</translation>
    </message>
    <message>
        <source>Reset all autocomplete settings?</source>
        <translation>Alle instellingen voor aanvullen herstellen?</translation>
    </message>
    <message>
        <source>This clears the global toggle, per-app overrides, and tunables. Personalization data on the backend is NOT affected.</source>
        <translation>Dit wist de algemene schakelaar, instellingen per app en fijnafstellingen. Personalisatiegegevens op de server worden NIET aangetast.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>How many suggestion options appear in the dropdown.</source>
        <translation>Hoeveel suggesties er in de lijst verschijnen.</translation>
    </message>
    <message>
        <source>Time the typing pause needs to be before suggestions appear.</source>
        <translation>Hoe lang de typpauze moet zijn voordat suggesties verschijnen.</translation>
    </message>
    <message>
        <source>Write every autocomplete event to nolvar-debug.jsonl. For diagnostics only — leave off.</source>
        <translation>Schrijf elke gebeurtenis van automatisch aanvullen naar nolvar-debug.jsonl. Alleen voor diagnose – laat uit.</translation>
    </message>
</context>
<context>
    <name>AutocompletePaneTexts</name>
    <message>
        <source>%1 · permanently locked</source>
        <translation>%1 · permanent vergrendeld</translation>
    </message>
    <message>
        <source>Suggestions appear as you type.</source>
        <translation>Suggesties verschijnen terwijl je typt.</translation>
    </message>
    <message>
        <source>Nolvar works as a regular dictation app. No keystroke capture, no autocomplete UI.</source>
        <translation>Nolvar werkt als gewone dicteerapp. Geen toetsregistratie, geen automatisch aanvullen.</translation>
    </message>
    <message>
        <source>Fast (100ms)</source>
        <translation>Snel (100 ms)</translation>
    </message>
    <message>
        <source>Balanced (200ms)</source>
        <translation>Gebalanceerd (200 ms)</translation>
    </message>
    <message>
        <source>Calm (300ms)</source>
        <translation>Rustig (300 ms)</translation>
    </message>
    <message>
        <source>Lazy (500ms)</source>
        <translation>Traag (500 ms)</translation>
    </message>
</context>
<context>
    <name>AutocompletePerAppOverride</name>
    <message>
        <source>Use global</source>
        <translation>Algemeen gebruiken</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Locked (security)</source>
        <translation>Vergrendeld (beveiliging)</translation>
    </message>
</context>
<context>
    <name>BackendDeployment</name>
    <message>
        <source>This copy of Nolvar has no backend configured. Set NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL and NOLVAR_APP_SECRET in the environment, or as CMake cache values when building, then start Nolvar again.</source>
        <translation>Voor deze kopie van Nolvar is geen server ingesteld. Stel NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL en NOLVAR_APP_SECRET in de omgeving in, of als CMake-cachewaarden bij het bouwen, en start Nolvar opnieuw.</translation>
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
        <translation>Decoderen mislukt: %1</translation>
    </message>
    <message>
        <source>Backend secret is not configured (NOLVAR_APP_SECRET).</source>
        <translation>Servergeheim is niet ingesteld (NOLVAR_APP_SECRET).</translation>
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
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Vensters</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
</context>
<context>
    <name>BuiltInVoiceCommand</name>
    <message>
        <source>Open app</source>
        <translation>App openen</translation>
    </message>
    <message>
        <source>Run shortcut</source>
        <translation>Sneltoets uitvoeren</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>Zoeken op het web</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Website openen</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermafdruk</translation>
    </message>
    <message>
        <source>Full screenshot</source>
        <translation>Schermafdruk (volledig)</translation>
    </message>
    <message>
        <source>Selection screenshot</source>
        <translation>Schermafdruk (selectie)</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Volgend tabblad</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Vorig tabblad</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nieuw tabblad</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>Tabblad sluiten</translation>
    </message>
    <message>
        <source>Reopen tab</source>
        <translation>Tabblad heropenen</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Pagina herladen</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Adresbalk</translation>
    </message>
    <message>
        <source>Window left</source>
        <translation>Venster links</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation>Venster rechts</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Venster maximaliseren</translation>
    </message>
    <message>
        <source>Center window</source>
        <translation>Venster centreren</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Venster minimaliseren</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Venster sluiten</translation>
    </message>
    <message>
        <source>Hide app</source>
        <translation>App verbergen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Volume max</source>
        <translation>Volume maximaal</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Volume hoger</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Volume lager</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Scherm vergrendelen</translation>
    </message>
    <message>
        <source>Display sleep</source>
        <translation>Scherm uit</translation>
    </message>
    <message>
        <source>Brightness up</source>
        <translation>Helderder</translation>
    </message>
    <message>
        <source>Brightness down</source>
        <translation>Donkerder</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Send / Enter</source>
        <translation>Verzenden / Enter</translation>
    </message>
    <message>
        <source>Nolvar, open app…</source>
        <translation>Nolvar, open app…</translation>
    </message>
    <message>
        <source>Activate app</source>
        <translation>App activeren</translation>
    </message>
    <message>
        <source>Nolvar, run shortcut…</source>
        <translation>Nolvar, run shortcut…</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>Bureaubladsnelkoppelingen</translation>
    </message>
    <message>
        <source>Nolvar, google…</source>
        <translation>Nolvar, google…</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>Zoek-URL</translation>
    </message>
    <message>
        <source>Nolvar, open website…</source>
        <translation>Nolvar, open website…</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Standaardbrowser</translation>
    </message>
    <message>
        <source>Nolvar, take screenshot</source>
        <translation>Nolvar, take screenshot</translation>
    </message>
    <message>
        <source>Print, Return</source>
        <translation>Print, Enter</translation>
    </message>
    <message>
        <source>Nolvar, capture screen</source>
        <translation>Nolvar, capture screen</translation>
    </message>
    <message>
        <source>Shift+Print</source>
        <translation>Shift+Print</translation>
    </message>
    <message>
        <source>Nolvar, capture selection</source>
        <translation>Nolvar, capture selection</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Nolvar, next tab</source>
        <translation>Nolvar, next tab</translation>
    </message>
    <message>
        <source>Ctrl+Page Down</source>
        <translation>Ctrl+Page Down</translation>
    </message>
    <message>
        <source>Nolvar, previous tab</source>
        <translation>Nolvar, previous tab</translation>
    </message>
    <message>
        <source>Ctrl+Page Up</source>
        <translation>Ctrl+Page Up</translation>
    </message>
    <message>
        <source>Nolvar, new tab</source>
        <translation>Nolvar, new tab</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Nolvar, close tab</source>
        <translation>Nolvar, close tab</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Nolvar, reopen tab</source>
        <translation>Nolvar, reopen tab</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Nolvar, reload page</source>
        <translation>Nolvar, reload page</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Nolvar, address bar</source>
        <translation>Nolvar, address bar</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Nolvar, window left</source>
        <translation>Nolvar, window left</translation>
    </message>
    <message>
        <source>Window manager resize</source>
        <translation>Vensterbeheer: formaat</translation>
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
        <translation>Vensterbeheer: minimaliseren</translation>
    </message>
    <message>
        <source>Nolvar, close window</source>
        <translation>Nolvar, close window</translation>
    </message>
    <message>
        <source>Window manager close</source>
        <translation>Vensterbeheer: sluiten</translation>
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
        <translation>Volledig scherm aan/uit</translation>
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
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Nolvar, copy</source>
        <translation>Nolvar, copy</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Nolvar, paste</source>
        <translation>Nolvar, paste</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Nolvar, send it</source>
        <translation>Nolvar, send it</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Nolvar, volume up</source>
        <translation>Nolvar, volume up</translation>
    </message>
    <message>
        <source>One step</source>
        <translation>Eén stap</translation>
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
        <translation>16 stappen omhoog</translation>
    </message>
    <message>
        <source>Nolvar, mute</source>
        <translation>Nolvar, mute</translation>
    </message>
    <message>
        <source>Mute toggle</source>
        <translation>Dempen aan/uit</translation>
    </message>
    <message>
        <source>Nolvar, lock screen</source>
        <translation>Nolvar, lock screen</translation>
    </message>
    <message>
        <source>Screen saver lock</source>
        <translation>Schermvergrendeling</translation>
    </message>
    <message>
        <source>Nolvar, turn off display</source>
        <translation>Nolvar, turn off display</translation>
    </message>
    <message>
        <source>Display power off</source>
        <translation>Beeldscherm uitschakelen</translation>
    </message>
    <message>
        <source>Nolvar, brightness up</source>
        <translation>Nolvar, brightness up</translation>
    </message>
    <message>
        <source>Brightness key</source>
        <translation>Helderheidstoets</translation>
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
        <translation>Invoerknooppunt heeft geen audio-eenheid</translation>
    </message>
    <message>
        <source>Input device override failed for primary safe input (status %1); refusing Bluetooth default</source>
        <translation>Invoerapparaat instellen mislukt voor primaire veilige invoer (status %1); Bluetooth-standaard geweigerd</translation>
    </message>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Toegang tot microfoon niet verleend</translation>
    </message>
    <message>
        <source>VPIO not allowed on this route: %1</source>
        <translation>Spraakverwerking niet toegestaan op deze route: %1</translation>
    </message>
    <message>
        <source>Another VPIO lease is active: %1</source>
        <translation>Er is al andere spraakverwerking actief: %1</translation>
    </message>
    <message>
        <source>Tap install failed: %1</source>
        <translation>Aftakking instellen mislukt: %1</translation>
    </message>
    <message>
        <source>AudioInputBusService is not running</source>
        <translation>AudioInputBusService draait niet</translation>
    </message>
    <message>
        <source>Bus paused for system sleep</source>
        <translation>Audio gepauzeerd voor slaapstand</translation>
    </message>
</context>
<context>
    <name>CapabilityDispatcher</name>
    <message>
        <source>Couldn’t pull a search query out of the voice command.</source>
        <translation>Kon geen zoekopdracht uit de spraakopdracht halen.</translation>
    </message>
</context>
<context>
    <name>CaptureMessages</name>
    <message>
        <source>Didn’t catch any speech — try again.</source>
        <translation>Geen spraak gehoord – probeer het opnieuw.</translation>
    </message>
    <message>
        <source>No audio from mic — %1 may be using it. Try quitting it.</source>
        <translation>Geen geluid van microfoon – misschien gebruikt %1 hem. Probeer die af te sluiten.</translation>
    </message>
    <message>
        <source>No audio from mic — check your desktop’s sound settings → Input.</source>
        <translation>Geen geluid van microfoon – controleer de geluidsinstellingen van je bureaublad → Invoer.</translation>
    </message>
    <message>
        <source>another app</source>
        <translation>een andere app</translation>
    </message>
    <message>
        <source>Couldn’t start the microphone — try again.</source>
        <translation>Kon de microfoon niet starten – probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Took too long — try again.</source>
        <translation>Duurde te lang – probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Microphone permission was revoked.</source>
        <translation>Toegang tot microfoon is ingetrokken.</translation>
    </message>
    <message>
        <source>Speech Recognition permission was revoked.</source>
        <translation>Toestemming voor spraakherkenning is ingetrokken.</translation>
    </message>
    <message>
        <source>Accessibility permission was revoked.</source>
        <translation>Toestemming voor toegankelijkheid is ingetrokken.</translation>
    </message>
    <message>
        <source>Keyboard access was revoked.</source>
        <translation>Toetsenbordtoegang is ingetrokken.</translation>
    </message>
</context>
<context>
    <name>ChatSwitchExecutor</name>
    <message>
        <source>Accessibility permission is required to control other apps.</source>
        <translation>Toestemming voor toegankelijkheid is nodig om andere apps te bedienen.</translation>
    </message>
    <message>
        <source>Empty search query — couldn’t extract chat name from voice command.</source>
        <translation>Lege zoekopdracht – kon geen chatnaam uit de spraakopdracht halen.</translation>
    </message>
    <message>
        <source>Failed to send keyboard shortcut to target app.</source>
        <translation>Kon de sneltoets niet naar de doel-app sturen.</translation>
    </message>
    <message>
        <source>Failed to paste search query into target app.</source>
        <translation>Kon de zoekopdracht niet in de doel-app plakken.</translation>
    </message>
    <message>
        <source>Failed to commit search.</source>
        <translation>Kon de zoekopdracht niet uitvoeren.</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermafdruk</translation>
    </message>
    <message>
        <source>Trigger phrases</source>
        <translation>Triggerzinnen</translation>
    </message>
    <message>
        <source>Key sequence</source>
        <translation>Toetsenreeks</translation>
    </message>
    <message>
        <source>ctrl+shift+5, space</source>
        <translation>ctrl+shift+5, space</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>take a screenshot, screenshot</source>
        <translation>maak een schermafbeelding, screenshot</translation>
    </message>
</context>
<context>
    <name>CommandEditorModel</name>
    <message>
        <source>Edit Command</source>
        <translation>Opdracht bewerken</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Nieuwe opdracht</translation>
    </message>
</context>
<context>
    <name>CommandsView</name>
    <message>
        <source>· Commands</source>
        <translation>· Opdrachten</translation>
    </message>
    <message>
        <source>Voice keys for power users.</source>
        <translation>Spraaktoetsen voor gevorderden.</translation>
    </message>
    <message>
        <source>%1 built-in · %2 custom</source>
        <translation>%1 ingebouwd · %2 eigen</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Nieuwe opdracht</translation>
    </message>
    <message>
        <source>Add custom command</source>
        <translation>Eigen opdracht toevoegen</translation>
    </message>
    <message>
        <source>Custom macros</source>
        <translation>Eigen macro’s</translation>
    </message>
    <message>
        <source>No custom macros yet</source>
        <translation>Nog geen eigen macro’s</translation>
    </message>
    <message>
        <source>Your voice-triggered key sequences will appear here.</source>
        <translation>Je spraakgestuurde toetsenreeksen verschijnen hier.</translation>
    </message>
    <message>
        <source>Edit command</source>
        <translation>Opdracht bewerken</translation>
    </message>
    <message>
        <source>Delete command</source>
        <translation>Opdracht verwijderen</translation>
    </message>
    <message>
        <source>Click again to delete</source>
        <translation>Klik nogmaals om te verwijderen</translation>
    </message>
</context>
<context>
    <name>ContinuousDictation</name>
    <message>
        <source>Voiceprint missing</source>
        <translation>Stemafdruk ontbreekt</translation>
    </message>
    <message>
        <source>Enroll in Settings → Voice → Voice profile before using continuous mode</source>
        <translation>Leer je stem in via Instellingen → Stem → Stemprofiel voordat je de continue modus gebruikt</translation>
    </message>
    <message>
        <source>Ambient mic failed</source>
        <translation>Achtergrondmicrofoon mislukt</translation>
    </message>
    <message>
        <source>Voice command failed</source>
        <translation>Spraakopdracht mislukt</translation>
    </message>
    <message>
        <source>Mic input is too quiet (%1%)</source>
        <translation>Microfooninvoer is te zacht (%1%)</translation>
    </message>
    <message>
        <source>Open your desktop’s sound settings → Input and raise the input level to ~75%. Recognition won’t work below ~25%.</source>
        <translation>Open de geluidsinstellingen van je bureaublad → Invoer en zet het invoerniveau op ~75%. Onder ~25% werkt herkenning niet.</translation>
    </message>
    <message>
        <source>Couldn’t deliver dictation</source>
        <translation>Kon dictaat niet afleveren</translation>
    </message>
    <message>
        <source>Target app wasn’t foreground when paste fired.</source>
        <translation>De doel-app stond niet vooraan toen er werd geplakt.</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Leer je stem opnieuw in via Instellingen → Stem → Stemprofiel</translation>
    </message>
    <message>
        <source>Transcribe failed</source>
        <translation>Transcriptie mislukt</translation>
    </message>
</context>
<context>
    <name>DictationModeTexts</name>
    <message>
        <source>Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste itself. Enroll your voice in Voice → Voice profile first.</source>
        <translation>Altijd aan VEREIST een stemafdruk – zonder die zou elke stem in de ruimte zichzelf plakken. Leer eerst je stem in via Stem → Stemprofiel.</translation>
    </message>
    <message>
        <source>Wake-word is paused while on-device speech is unsafe on this audio route. Always-on and the hotkey still work.</source>
        <translation>Activeringswoord is gepauzeerd zolang spraak op het apparaat onveilig is op deze audioroute. Altijd aan en de sneltoets werken nog.</translation>
    </message>
    <message>
        <source>%1 permission is required before switching dictation modes.</source>
        <translation>Toestemming voor %1 is nodig voordat je van dicteermodus wisselt.</translation>
    </message>
</context>
<context>
    <name>DictationQuitGate</name>
    <message>
        <source>Finishing your dictation</source>
        <translation>Je dictaat wordt afgerond</translation>
    </message>
    <message numerus="yes">
        <source>Nolvar quits as soon as the dictation under way has been delivered, or after %n second(s) at the latest.</source>
        <translation>
            <numerusform>Nolvar sluit af zodra het lopende dictaat is afgeleverd, of uiterlijk na %n seconde.</numerusform>
            <numerusform>Nolvar sluit af zodra het lopende dictaat is afgeleverd, of uiterlijk na %n seconden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictationReadiness</name>
    <message>
        <source>Required service is unavailable: %1</source>
        <translation>Vereiste dienst is niet beschikbaar: %1</translation>
    </message>
</context>
<context>
    <name>DictationRemoteFlow</name>
    <message>
        <source>The voice command failed.</source>
        <translation>De spraakopdracht is mislukt.</translation>
    </message>
</context>
<context>
    <name>DictationRow</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
</context>
<context>
    <name>DictationSource</name>
    <message>
        <source>Command</source>
        <translation>Opdracht</translation>
    </message>
</context>
<context>
    <name>DictionaryEditorSheet</name>
    <message>
        <source>Edit word</source>
        <translation>Woord bewerken</translation>
    </message>
    <message>
        <source>Teach Nolvar a word</source>
        <translation>Leer Nolvar een woord</translation>
    </message>
    <message>
        <source>Tell Nolvar what to write when it hears something.</source>
        <translation>Vertel Nolvar wat het moet schrijven als het iets hoort.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>WHEN NOLVAR HEARS</source>
        <translation>ALS NOLVAR HOORT</translation>
    </message>
    <message>
        <source>what you say</source>
        <translation>wat je zegt</translation>
    </message>
    <message>
        <source>what Nolvar writes</source>
        <translation>wat Nolvar schrijft</translation>
    </message>
    <message>
        <source>WHAT NOLVAR HEARS</source>
        <translation>WAT NOLVAR HOORT</translation>
    </message>
    <message>
        <source>acme</source>
        <translation>acme</translation>
    </message>
    <message>
        <source>WHAT IT WRITES</source>
        <translation>WAT HET SCHRIJFT</translation>
    </message>
    <message>
        <source>Acme</source>
        <translation>Acme</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATEGORIE</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>GEAVANCEERD</translation>
    </message>
    <message>
        <source>pronunciation hint · spelling variants</source>
        <translation>uitspraakhint · spellingsvarianten</translation>
    </message>
    <message>
        <source>SOUNDS LIKE</source>
        <translation>KLINKT ALS</translation>
    </message>
    <message>
        <source>ak-mee</source>
        <translation>ek-mie</translation>
    </message>
    <message>
        <source>ALIASES</source>
        <translation>ALIASSEN</translation>
    </message>
    <message>
        <source>Comma-separated. Other spellings that should map here.</source>
        <translation>Gescheiden door komma’s. Andere spellingen die hierop uitkomen.</translation>
    </message>
    <message>
        <source>Save word</source>
        <translation>Woord opslaan</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Vul beide velden in</translation>
    </message>
    <message>
        <source>If speech recognition mis-hears the term — type how it sounds.</source>
        <translation>Als de spraakherkenning de term verkeerd hoort: typ hoe hij klinkt.</translation>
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
        <translation>Kon het woordenboek niet exporteren: %1</translation>
    </message>
</context>
<context>
    <name>DictionaryListView</name>
    <message>
        <source>· Dictionary</source>
        <translation>· Woordenboek</translation>
    </message>
    <message>
        <source>Names &amp; terms.</source>
        <translation>Namen &amp; termen.</translation>
    </message>
    <message>
        <source>Polish respects every word you teach it.</source>
        <translation>Verfijning respecteert elk woord dat je het leert.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>CSV importeren…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exporteren…</translation>
    </message>
    <message>
        <source>+  Add word</source>
        <translation>+  Woord toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>words</source>
        <extracomment>The word under the number of dictionary words, in the form that number takes.</extracomment>
        <translation>
            <numerusform>woord</numerusform>
            <numerusform>woorden</numerusform>
        </translation>
    </message>
    <message>
        <source>you taught</source>
        <translation>door jou geleerd</translation>
    </message>
    <message>
        <source>auto-learned</source>
        <translation>automatisch geleerd</translation>
    </message>
    <message>
        <source>LIVE IN POLISH</source>
        <translation>ACTIEF BIJ VERFIJNEN</translation>
    </message>
    <message>
        <source>Active on every dictation</source>
        <translation>Actief bij elk dictaat</translation>
    </message>
    <message>
        <source>Opens the suggestion review deck</source>
        <translation>Opent de suggesties om te bekijken</translation>
    </message>
    <message>
        <source>Nolvar noticed patterns in your dictations.</source>
        <translation>Nolvar zag patronen in je dictaten.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Search words, replacements, aliases…</source>
        <translation>Woorden, vervangingen, aliassen zoeken…</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Nog geen woorden</translation>
    </message>
    <message>
        <source>Nolvar learns as you go.</source>
        <translation>Nolvar leert onderweg.</translation>
    </message>
    <message>
        <source>When you correct a misheard word it lands here. Or add a name, brand, or term up front.</source>
        <translation>Als je een verkeerd verstaan woord verbetert, komt het hier. Of voeg vooraf een naam, merk of term toe.</translation>
    </message>
    <message>
        <source>Add your first word</source>
        <translation>Je eerste woord toevoegen</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Geen resultaten voor “%1”.</translation>
    </message>
    <message>
        <source>No words match those filters.</source>
        <translation>Geen woorden voldoen aan deze filters.</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Filters wissen</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>TAUGHT</source>
        <translation>GELEERD</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>klinkt als</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Woordenboek exporteren</translation>
    </message>
    <message numerus="yes">
        <source>%n dictionary suggestions to review</source>
        <translation>
            <numerusform>%n woordenboeksuggestie om te bekijken</numerusform>
            <numerusform>%n woordenboeksuggesties om te bekijken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n things I’d like to learn</source>
        <translation>
            <numerusform>%n ding dat ik wil leren</numerusform>
            <numerusform>%n dingen die ik wil leren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n aliases</source>
        <translation>
            <numerusform>%n alias</numerusform>
            <numerusform>%n aliassen</numerusform>
        </translation>
    </message>
    <message>
        <source>BUILT IN</source>
        <translation>INGEBOUWD</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Meer acties</translation>
    </message>
</context>
<context>
    <name>DictionarySuggestion</name>
    <message>
        <source>%1 times, last %2</source>
        <translation>%1 keer, laatst %2</translation>
    </message>
</context>
<context>
    <name>EndWordError</name>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Audio-engine mislukt: %1</translation>
    </message>
    <message>
        <source>End-word watcher is paused on Bluetooth audio routes.</source>
        <translation>Eindwoordherkenning is gepauzeerd op Bluetooth-audio.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Toestemming voor spraakherkenning geweigerd.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Toegang tot microfoon geweigerd.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>Spraakherkenning is niet beschikbaar voor deze taal.</translation>
    </message>
</context>
<context>
    <name>EndWordWatcher</name>
    <message>
        <source>End words</source>
        <translation>Eindwoorden</translation>
    </message>
    <message>
        <source>Closes a hands-free dictation when you say an end word.</source>
        <translation>Sluit een handsfree dictaat af als je een eindwoord zegt.</translation>
    </message>
</context>
<context>
    <name>ExecutionErrorTexts</name>
    <message>
        <source>Couldn’t find %1.</source>
        <translation>Kon %1 niet vinden.</translation>
    </message>
    <message>
        <source>Couldn’t open %1.</source>
        <translation>Kon %1 niet openen.</translation>
    </message>
    <message>
        <source>Couldn’t find shortcut %1.</source>
        <translation>Kon sneltoets %1 niet vinden.</translation>
    </message>
    <message>
        <source>Couldn’t run shortcut %1.</source>
        <translation>Kon sneltoets %1 niet uitvoeren.</translation>
    </message>
    <message>
        <source>Accessibility permission is required to run keyboard commands.</source>
        <translation>Toestemming voor toegankelijkheid is nodig voor toetsenbordopdrachten.</translation>
    </message>
    <message>
        <source>Couldn’t create the keyboard event.</source>
        <translation>Kon de toetsenbordgebeurtenis niet maken.</translation>
    </message>
    <message>
        <source>Tell Nolvar which app to open.</source>
        <translation>Vertel Nolvar welke app geopend moet worden.</translation>
    </message>
    <message>
        <source>Tell Nolvar which shortcut to run.</source>
        <translation>Vertel Nolvar welke sneltoets moet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>Tell Nolvar what to search for.</source>
        <translation>Vertel Nolvar waarnaar gezocht moet worden.</translation>
    </message>
    <message>
        <source>Couldn’t find a focused window.</source>
        <translation>Kon geen actief venster vinden.</translation>
    </message>
    <message>
        <source>Couldn’t lock the screen: the desktop has no screen locker that answered.</source>
        <translation>Kon het scherm niet vergrendelen: geen schermvergrendeling van het bureaublad reageerde.</translation>
    </message>
    <message>
        <source>Couldn’t turn the display off: the display has no power management.</source>
        <translation>Kon het beeldscherm niet uitzetten: het beeldscherm heeft geen energiebeheer.</translation>
    </message>
    <message>
        <source>Couldn’t change the volume: no sound output is available.</source>
        <translation>Kon het volume niet wijzigen: er is geen geluidsuitvoer beschikbaar.</translation>
    </message>
</context>
<context>
    <name>FirstAppChoices</name>
    <message>
        <source>Use global: %1</source>
        <translation>Algemeen gebruiken: %1</translation>
    </message>
    <message>
        <source>Always On here</source>
        <translation>Hier altijd aan</translation>
    </message>
    <message>
        <source>Wake Word here</source>
        <translation>Hier activeringswoord</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard here</source>
        <translation>Hier touchpad / toetsenbord</translation>
    </message>
    <message>
        <source>Follow the mode you just chose for the whole desktop.</source>
        <translation>Volg de modus die je net voor het hele bureaublad koos.</translation>
    </message>
    <message>
        <source>This app can capture hands-free when it is focused.</source>
        <translation>Deze app kan handsfree opnemen als hij actief is.</translation>
    </message>
    <message>
        <source>This app waits for a trigger phrase before dictation.</source>
        <translation>Deze app wacht op een triggerzin voordat je dicteert.</translation>
    </message>
    <message>
        <source>This app only records from the touchpad hold or the hotkey.</source>
        <translation>Deze app neemt alleen op via touchpad vasthouden of de sneltoets.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepModel</name>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Korte update: het concept is klaar. Ik stuur het vanmiddag door, zodat we de volgende stappen kunnen afspreken.</translation>
    </message>
    <message>
        <source>Start speaking, then pause to finish. If recording does not start, click Start recording.</source>
        <translation>Begin te praten en pauzeer om af te ronden. Start de opname niet, klik dan op Opname starten.</translation>
    </message>
    <message>
        <source>Say the wake word, then your message. Pause to finish, or click Start recording to try it here.</source>
        <translation>Zeg het activeringswoord en dan je bericht. Pauzeer om af te ronden, of klik op Opname starten om het hier te proberen.</translation>
    </message>
    <message>
        <source>Click Start recording, speak, then click Finish recording. You can also use your usual keyboard or pointer shortcut.</source>
        <translation>Klik op Opname starten, spreek en klik dan op Opname beëindigen. Je kunt ook je gebruikelijke sneltoets of aanwijzergebaar gebruiken.</translation>
    </message>
    <message>
        <source>Use example result</source>
        <translation>Voorbeeldresultaat gebruiken</translation>
    </message>
    <message>
        <source>Finish recording</source>
        <translation>Opname beëindigen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar kon de opname in het eiland nog niet starten. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>No speech was detected. Try again.</source>
        <translation>Geen spraak gehoord. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Wake word is too short. Use at least %1 characters.</source>
        <translation>Het activeringswoord is te kort. Gebruik minstens %1 tekens.</translation>
    </message>
    <message>
        <source>That wake word already works everywhere. Add a different app-specific phrase, or leave this blank.</source>
        <translation>Dat activeringswoord werkt al overal. Voeg een andere zin voor deze app toe, of laat dit leeg.</translation>
    </message>
    <message>
        <source>Record the final onboarding phrase before saving the app setup.</source>
        <translation>Neem de laatste zin op voordat je de app-instelling opslaat.</translation>
    </message>
    <message>
        <source>Write in my natural voice for this app. Keep it concise, warm, and ready to send.</source>
        <translation>Schrijf in mijn eigen stijl voor deze app. Beknopt, hartelijk en klaar om te verzenden.</translation>
    </message>
    <message>
        <source>No voice profile could be made: no speaker model is installed on this computer. Your app setup is saved, and dictation by keyboard or pointer works as usual.</source>
        <translation>Er kon geen stemprofiel worden gemaakt: er is geen sprekermodel op deze computer geïnstalleerd. Je app-instelling is opgeslagen en dicteren met toetsenbord of aanwijzer werkt zoals altijd.</translation>
    </message>
    <message>
        <source>%1 follows the global mode. %2</source>
        <translation>%1 volgt de algemene modus. %2</translation>
    </message>
    <message>
        <source>Couldn’t save the voiceprint yet. Try recording the final phrase again.</source>
        <translation>Kon de stemafdruk nog niet opslaan. Neem de laatste zin opnieuw op.</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no voice profile could be made. Keyboard mode stays on.</source>
        <translation>Altijd aan luistert alleen naar jouw stem, en er kon geen stemprofiel worden gemaakt. Toetsenbordmodus blijft aan.</translation>
    </message>
    <message>
        <source>Address people the way I would in this app. Keep it concise, warm, and ready to send.</source>
        <translation>Spreek mensen in deze app aan zoals ik dat zou doen. Beknopt, hartelijk en klaar om te verzenden.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Persoonlijke instructie</translation>
    </message>
    <message>
        <source>One final phrase</source>
        <translation>Nog één zin</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Instellen voltooien</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Stemafdruk opslaan…</translation>
    </message>
    <message>
        <source>Save app setup</source>
        <translation>App-instelling opslaan</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no speaker model is installed to tell it from others. The Nolvar user guide says where to put one.</source>
        <translation>Altijd aan luistert alleen naar jouw stem, en er is geen sprekermodel geïnstalleerd om die van andere te onderscheiden. In de gebruikershandleiding van Nolvar staat waar je er een neerzet.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepView</name>
    <message>
        <source>Tune your first app.</source>
        <translation>Stel je eerste app af.</translation>
    </message>
    <message>
        <source>Choose one app, set how messages should sound there, decide how Nolvar starts, then pick what happens after paste.</source>
        <translation>Kies één app, bepaal hoe berichten daar klinken, hoe Nolvar start en wat er na het plakken gebeurt.</translation>
    </message>
    <message>
        <source>Your apps</source>
        <translation>Je apps</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Apps zoeken</translation>
    </message>
    <message>
        <source>Pick an app to configure.</source>
        <translation>Kies een app om in te stellen.</translation>
    </message>
    <message>
        <source>This first profile becomes the template for how per-app settings work later.</source>
        <translation>Dit eerste profiel wordt later het sjabloon voor instellingen per app.</translation>
    </message>
    <message>
        <source>Your personal writing style</source>
        <translation>Je persoonlijke schrijfstijl</translation>
    </message>
    <message>
        <source>Review each setting, or keep the defaults and press Next.</source>
        <translation>Bekijk elke instelling, of houd de standaarden en klik op Volgende.</translation>
    </message>
    <message>
        <source>Tone &amp; writing style</source>
        <translation>Toon &amp; schrijfstijl</translation>
    </message>
    <message>
        <source>How Nolvar starts here</source>
        <translation>Hoe Nolvar hier start</translation>
    </message>
    <message>
        <source>What happens after paste</source>
        <translation>Wat er na het plakken gebeurt</translation>
    </message>
    <message>
        <source>Try your app setup</source>
        <translation>Je app-instelling proberen</translation>
    </message>
    <message>
        <source>Start with how Nolvar should rewrite text in %1. Use a tone preset for speed, or a personal instruction when the app needs a specific address style.</source>
        <translation>Begin met hoe Nolvar tekst in %1 moet herschrijven. Kies een toonsjabloon voor snelheid, of een persoonlijke instructie als de app een bepaalde aanspreekvorm nodig heeft.</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>deze app</translation>
    </message>
    <message>
        <source>Use a tone preset</source>
        <translation>Toonsjabloon gebruiken</translation>
    </message>
    <message>
        <source>Pick a simple register for this app.</source>
        <translation>Kies een eenvoudig register voor deze app.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Persoonlijke instructie</translation>
    </message>
    <message>
        <source>Describe how Nolvar should address people and polish text here.</source>
        <translation>Beschrijf hoe Nolvar hier mensen moet aanspreken en tekst moet verfijnen.</translation>
    </message>
    <message>
        <source>Override the global mode only when this app needs different behavior. If you choose Wake Word, you can add a phrase that works only here.</source>
        <translation>Overschrijf de algemene modus alleen als deze app ander gedrag nodig heeft. Kies je Activeringswoord, dan kun je een zin toevoegen die alleen hier werkt.</translation>
    </message>
    <message>
        <source>Custom wake word for this app</source>
        <translation>Eigen activeringswoord voor deze app</translation>
    </message>
    <message>
        <source>Example: nolvar notes</source>
        <translation>Voorbeeld: nolvar notities</translation>
    </message>
    <message>
        <source>Brand wake words still work everywhere; this one is extra for %1.</source>
        <translation>De standaardwoorden werken nog steeds overal; dit is een extra voor %1.</translation>
    </message>
    <message>
        <source>Leave this off for documents. Choose Enter when a pasted message should send in most chat apps, or pick the app-specific shortcut that matches this app.</source>
        <translation>Laat dit uit voor documenten. Kies Enter als een geplakt bericht in de meeste chat-apps verzonden moet worden, of kies de sneltoets die bij deze app past.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Zeg bijvoorbeeld</translation>
    </message>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Korte update: het concept is klaar. Ik stuur het vanmiddag door, zodat we de volgende stappen kunnen afspreken.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Verwerken…</translation>
    </message>
    <message>
        <source>Message received</source>
        <translation>Bericht ontvangen</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Je bericht</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Je afgewerkte tekst verschijnt hier.</translation>
    </message>
    <message>
        <source>Your test is complete. Save this app setup below, or try again.</source>
        <translation>Je test is klaar. Sla deze app-instelling hieronder op, of probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Speak one message, check the result here, then save this app setup.</source>
        <translation>Spreek één bericht in, bekijk hier het resultaat en sla daarna de app-instelling op.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Apps zoeken…</translation>
    </message>
    <message>
        <source>No applications found on this computer.</source>
        <translation>Geen toepassingen gevonden op deze computer.</translation>
    </message>
    <message>
        <source>No application matches “%1”.</source>
        <translation>Geen toepassing komt overeen met ‘%1’.</translation>
    </message>
</context>
<context>
    <name>ForceUpdateModel</name>
    <message>
        <source>Downloading…</source>
        <translation>Downloaden…</translation>
    </message>
    <message>
        <source>Ready — relaunching…</source>
        <translation>Klaar – herstarten…</translation>
    </message>
    <message>
        <source>Checking for update…</source>
        <translation>Zoeken naar update…</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Nu bijwerken</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Build %1</translation>
    </message>
    <message>
        <source>Download from %1</source>
        <translation>Downloaden van %1</translation>
    </message>
</context>
<context>
    <name>ForceUpdateOverlay</name>
    <message>
        <source>UPDATE REQUIRED</source>
        <translation>UPDATE VEREIST</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Update vereist</translation>
    </message>
    <message>
        <source>A critical update is required to keep using Nolvar.</source>
        <translation>Een belangrijke update is nodig om Nolvar te blijven gebruiken.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Vereist</translation>
    </message>
</context>
<context>
    <name>GeekHUDModel</name>
    <message>
        <source>PAUSED · IN NOLVAR</source>
        <translation>GEPAUZEERD · IN NOLVAR</translation>
    </message>
    <message>
        <source>Service failed</source>
        <translation>Dienst mislukt</translation>
    </message>
    <message>
        <source>Open Permissions to resolve this blocker.</source>
        <translation>Open Toestemmingen om dit op te lossen.</translation>
    </message>
    <message>
        <source>Voiceprint missing</source>
        <translation>Stemafdruk ontbreekt</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Leer je stem opnieuw in via Instellingen → Stem → Stemprofiel</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>FAILED · %1</source>
        <translation>MISLUKT · %1</translation>
    </message>
    <message>
        <source>WARMING…</source>
        <translation>OPWARMEN…</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>HEADSET · VEILIGE MICROFOON</translation>
    </message>
    <message>
        <source>STITCHING</source>
        <translation>SAMENVOEGEN</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>LUISTERT</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>VERFIJNEN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>GEREED</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>MISLUKT</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>KLAAR</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>Sending 15 min report...</source>
        <translation>Rapport over 15 min versturen…</translation>
    </message>
    <message>
        <source>Report sent %1 · stored yes</source>
        <translation>Rapport verstuurd %1 · opgeslagen ja</translation>
    </message>
    <message>
        <source>Report sent %1 · stored no</source>
        <translation>Rapport verstuurd %1 · opgeslagen nee</translation>
    </message>
    <message>
        <source>Report failed: %1</source>
        <translation>Rapport mislukt: %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDUpdateBadge</name>
    <message>
        <source>Check for updates. %1</source>
        <translation>Zoeken naar updates. %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDView</name>
    <message>
        <source>VERIFY</source>
        <translation>CONTROLE</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation>KAL</translation>
    </message>
    <message>
        <source>SPEECH</source>
        <translation>SPRAAK</translation>
    </message>
    <message>
        <source>SILERO</source>
        <translation>SILERO</translation>
    </message>
    <message>
        <source>TRUST</source>
        <translation>VERTROUWEN</translation>
    </message>
    <message>
        <source>Drag the panel to move it</source>
        <translation>Sleep het paneel om het te verplaatsen</translation>
    </message>
    <message>
        <source>%1 · DEV</source>
        <translation>%1 · DEV</translation>
    </message>
    <message>
        <source>SENDING</source>
        <translation>VERZENDEN</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>RAPPORT</translation>
    </message>
    <message>
        <source>Send a redacted 15-minute report with logs and mic diagnostics; no audio is attached</source>
        <translation>Verstuur een geanonimiseerd rapport over 15 minuten met logboeken en microfoondiagnose; er gaat geen audio mee</translation>
    </message>
    <message>
        <source>Expand HUD</source>
        <translation>HUD uitklappen</translation>
    </message>
    <message>
        <source>Collapse HUD</source>
        <translation>HUD inklappen</translation>
    </message>
    <message>
        <source>Reset audio engine</source>
        <translation>Audio-engine herstellen</translation>
    </message>
    <message>
        <source>Pause always-listening</source>
        <translation>Continu luisteren pauzeren</translation>
    </message>
    <message>
        <source>Resume always-listening</source>
        <translation>Continu luisteren hervatten</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Klik om te sluiten</translation>
    </message>
    <message>
        <source>MIC STUCK</source>
        <translation>MICROFOON HANGT</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODUS</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>MICROFOON</translation>
    </message>
    <message>
        <source>Keep raw audio (2 h)</source>
        <translation>Ruwe audio bewaren (2 u)</translation>
    </message>
    <message>
        <source>RECENT EVENTS</source>
        <translation>RECENTE GEBEURTENISSEN</translation>
    </message>
    <message>
        <source>Retry this operation</source>
        <translation>Deze bewerking opnieuw proberen</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>TAKEN</translation>
    </message>
</context>
<context>
    <name>HomeGreetingModel</name>
    <message>
        <source>there</source>
        <translation>daar</translation>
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
        <translation>Hoi %1.</translation>
    </message>
    <message>
        <source>Dictate anywhere with</source>
        <translation>Dicteer overal met</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Nothing yet</source>
        <translation>Nog niets</translation>
    </message>
    <message>
        <source>Speak your first one in.</source>
        <translation>Spreek je eerste dictaat in.</translation>
    </message>
    <message>
        <source>Hold %1 anywhere — Nolvar will polish what you say and paste it into the focused field. Recent dictations land here.</source>
        <translation>Houd overal %1 ingedrukt – Nolvar verfijnt wat je zegt en plakt het in het actieve veld. Recente dictaten komen hier.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaptureService</name>
    <message>
        <source>The recording was cancelled.</source>
        <translation>De opname is geannuleerd.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Neemt al op.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder.</source>
        <translation>Kon de map voor opnamen niet maken.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Geen actieve opname.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaveat</name>
    <message>
        <source>Not available on this desktop: the X server does not report this key.</source>
        <translation>Niet beschikbaar op dit bureaublad: de X-server meldt deze toets niet.</translation>
    </message>
    <message>
        <source>Opens the window menu on GNOME, Xfce and Openbox, which then takes every key.</source>
        <translation>Opent het venstermenu in GNOME, Xfce en Openbox, dat dan alle toetsen opvangt.</translation>
    </message>
</context>
<context>
    <name>HotkeyPickerSheet</name>
    <message>
        <source>Choose hotkey</source>
        <translation>Sneltoets kiezen</translation>
    </message>
    <message>
        <source>Press anywhere to start dictating. Pick a combo that doesn’t conflict with the apps you use most.</source>
        <translation>Overal indrukken om te dicteren. Kies een combinatie die niet botst met de apps die je het meest gebruikt.</translation>
    </message>
</context>
<context>
    <name>HotkeyPreferenceService</name>
    <message>
        <source>Alt+Space</source>
        <translation>Alt+Spatie</translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation>Ctrl+Spatie</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Space</source>
        <translation>Ctrl+Shift+Spatie</translation>
    </message>
    <message>
        <source>Alt+Shift+Space</source>
        <translation>Alt+Shift+Spatie</translation>
    </message>
    <message>
        <source>Fn key</source>
        <translation>Fn-toets</translation>
    </message>
</context>
<context>
    <name>InputModeStepModel</name>
    <message>
        <source>%1 permission is required for Always On. Grant it below, then pick Always On again.</source>
        <translation>Toestemming voor %1 is nodig voor Altijd aan. Verleen die hieronder en kies dan opnieuw Altijd aan.</translation>
    </message>
</context>
<context>
    <name>InputModeStepView</name>
    <message>
        <source>Find your rhythm.</source>
        <translation>Vind je ritme.</translation>
    </message>
    <message>
        <source>Pick the global input mode for this computer. You can still override it later for specific apps.</source>
        <translation>Kies de algemene invoermodus voor deze computer. Je kunt die later per app aanpassen.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Altijd aan</translation>
    </message>
    <message>
        <source>Hands-free. Nolvar listens for your enrolled voice and captures full utterances automatically.</source>
        <translation>Handsfree. Nolvar luistert naar je ingeleerde stem en neemt hele uitspraken vanzelf op.</translation>
    </message>
    <message>
        <source>Best when you want dictation to feel invisible.</source>
        <translation>Ideaal als dicteren onzichtbaar moet voelen.</translation>
    </message>
    <message>
        <source>Wake Word</source>
        <translation>Activeringswoord</translation>
    </message>
    <message>
        <source>Say a trigger phrase first, then dictate. The mic is hot, but the capture waits for intent.</source>
        <translation>Zeg eerst een triggerzin, dicteer dan. De microfoon staat open, maar de opname wacht op je bedoeling.</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard</source>
        <translation>Touchpad / toetsenbord</translation>
    </message>
    <message>
        <source>Push-to-talk. Double-press-hold on the touchpad or mouse, or hold %1, speak, release.</source>
        <translation>Push-to-talk. Dubbelklik en houd vast op touchpad of muis, of houd %1 ingedrukt, spreek, laat los.</translation>
    </message>
    <message>
        <source>Best when you want explicit capture every time.</source>
        <translation>Ideaal als je elke keer bewust wilt opnemen.</translation>
    </message>
    <message>
        <source>Always On is locked in. It arms itself automatically right after your voiceprint is saved at the First App step — until then Nolvar stays in push-to-talk.</source>
        <translation>Altijd aan is vastgelegd. Het schakelt zichzelf in zodra je stemafdruk bij de stap Eerste app is opgeslagen – tot dan blijft Nolvar op push-to-talk.</translation>
    </message>
    <message>
        <source>This is the default for every app. The next setup step lets you tune one app differently, including a custom wake word and after-paste action.</source>
        <translation>Dit is de standaard voor elke app. In de volgende stap stel je één app anders in, met een eigen activeringswoord en actie na plakken.</translation>
    </message>
    <message>
        <source>Best when you want hands-free, started by a spoken word.</source>
        <translation>Ideaal als je handsfree wilt werken, gestart met een gesproken woord.</translation>
    </message>
</context>
<context>
    <name>InsightsFigures</name>
    <message>
        <source>Casual</source>
        <translation>Informeel</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Informeel zakelijk</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formeel</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professioneel</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Krachtig</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 u</translation>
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
        <translation>30-DAGENOVERZICHT</translation>
    </message>
    <message>
        <source>less</source>
        <translation>minder</translation>
    </message>
    <message>
        <source>more</source>
        <translation>meer</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message numerus="yes">
        <source>sessions</source>
        <extracomment>The word under the number of sessions, in the form that number takes.</extracomment>
        <translation>
            <numerusform>sessie</numerusform>
            <numerusform>sessies</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 min</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>· Insights</source>
        <translation>· Inzichten</translation>
    </message>
    <message>
        <source>30 days of voice.</source>
        <translation>30 dagen stem.</translation>
    </message>
    <message>
        <source>Empty for now</source>
        <translation>Nog leeg</translation>
    </message>
    <message>
        <source>Dictate to fill these.</source>
        <translation>Dicteer om dit te vullen.</translation>
    </message>
    <message>
        <source>Once you dictate a few times, the breakdown lights up — total words, time saved, top apps, tones, and a 30-day heatmap.</source>
        <translation>Na een paar keer dicteren vult het overzicht zich – totaal aantal woorden, bespaarde tijd, top-apps, tonen en een 30-dagenoverzicht.</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>woorden totaal</translation>
    </message>
    <message>
        <source>saved (typing)</source>
        <translation>bespaard (typen)</translation>
    </message>
    <message>
        <source>Top apps</source>
        <translation>Top-apps</translation>
    </message>
    <message>
        <source>Your most-used hosts will appear here.</source>
        <translation>Je meestgebruikte apps verschijnen hier.</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Most-applied tone presets.</source>
        <translation>Meest gebruikte toonsjablonen.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageGroup</name>
    <message>
        <source>LANGUAGE</source>
        <translation>TAAL</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Interfacetaal</translation>
    </message>
    <message>
        <source>Menus, settings, and the island. What you dictate in is separate — see Voice settings.</source>
        <translation>Menu’s, instellingen en het eiland. De taal waarin je dicteert staat hier los van – zie Steminstellingen.</translation>
    </message>
    <message>
        <source>The language Nolvar’s interface speaks — same fourteen as the website. Dictation understands your spoken languages either way.</source>
        <translation>De taal van de interface van Nolvar – dezelfde veertien als de website. Dicteren begrijpt je gesproken talen hoe dan ook.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageModel</name>
    <message>
        <source>Match system</source>
        <translation>Systeem volgen</translation>
    </message>
    <message>
        <source>Follows your system’s preferred language</source>
        <translation>Volgt de voorkeurstaal van je systeem</translation>
    </message>
</context>
<context>
    <name>InterfacePane</name>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Language and visual chrome around the assistant — backdrop and screen-edge glow. None of it affects dictation.</source>
        <translation>Taal en de vormgeving rond de assistent – achtergrond en gloed aan de schermrand. Niets hiervan beïnvloedt het dicteren.</translation>
    </message>
    <message>
        <source>BACKDROP</source>
        <translation>ACHTERGROND</translation>
    </message>
    <message>
        <source>Ambient backdrop</source>
        <translation>Bewegende achtergrond</translation>
    </message>
    <message>
        <source>Slowly-drifting brand-coloured particles behind the main window. Visual only — no effect on dictation.</source>
        <translation>Langzaam zwevende deeltjes in merkkleuren achter het hoofdvenster. Alleen visueel – geen invloed op dicteren.</translation>
    </message>
    <message>
        <source>OVERLAYS</source>
        <translation>OVERLAYS</translation>
    </message>
    <message>
        <source>Ambient screen glow</source>
        <translation>Schermgloed</translation>
    </message>
    <message>
        <source>A 10-pixel gradient line at the top of the display that pulses with the assistant’s state. Always above all windows; click-through, never blocks interaction. Calm in idle, brighter when listening, cyan during transcription.</source>
        <translation>Een verlooplijn van 10 pixels boven aan het scherm die meepulseert met de toestand van de assistent. Altijd boven alle vensters, klikdoorlatend, blokkeert nooit. Rustig in rust, feller bij luisteren, cyaan tijdens transcriptie.</translation>
    </message>
</context>
<context>
    <name>IslandStore</name>
    <message>
        <source>Raw</source>
        <comment>Chip: revert to unpolished transcript</comment>
        <translation>Ruw</translation>
    </message>
    <message>
        <source>Couldn’t paste — press Ctrl+Alt+V to insert it</source>
        <translation>Plakken mislukt – druk op Ctrl+Alt+V om in te voegen</translation>
    </message>
    <message>
        <source>Couldn’t change the text in the app</source>
        <translation>Kon de tekst in de app niet wijzigen</translation>
    </message>
    <message>
        <source>Polish in language</source>
        <translation>Verfijnen in taal</translation>
    </message>
    <message>
        <source>No languages set — open Settings → Voice → Languages I speak</source>
        <translation>Geen talen ingesteld – open Instellingen → Stem → Talen die ik spreek</translation>
    </message>
    <message>
        <source>Auto-detect (reset)</source>
        <translation>Automatisch herkennen (herstellen)</translation>
    </message>
    <message>
        <source>READY · CTRL+V TO PASTE</source>
        <translation>KLAAR · CTRL+V OM TE PLAKKEN</translation>
    </message>
    <message>
        <source>PASTED IN %1 · %2 AGAIN</source>
        <translation>GEPLAKT IN %1 · %2 OPNIEUW</translation>
    </message>
    <message>
        <source>TAP A TONE TO RE-POLISH</source>
        <translation>TIK OP EEN TOON OM OPNIEUW TE VERFIJNEN</translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>Verfijnen</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>HEADSET · VEILIGE MICROFOON</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>Verifying voice</source>
        <translation>Stem controleren</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Transcriberen</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>Plakken mislukt</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Geplakt</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Invoegen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>Ctrl+C %1</source>
        <translation>Ctrl+C %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>WOORD</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TOETS</translation>
    </message>
    <message>
        <source>Echo cancelling or noise suppression on your microphone may suppress your voice</source>
        <translation>Echo- of ruisonderdrukking op je microfoon kan je stem onderdrukken</translation>
    </message>
    <message>
        <source>Mic stopped — tap to restart</source>
        <translation>Microfoon gestopt – tik om te herstarten</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>No sound settings installed</source>
        <translation>Geen geluidsinstellingen geïnstalleerd</translation>
    </message>
    <message>
        <source>fix</source>
        <translation>oplos</translation>
    </message>
    <message>
        <source>Grant the required permission or open the system settings</source>
        <translation>Geef de vereiste toestemming of open de systeeminstellingen</translation>
    </message>
    <message>
        <source>reload</source>
        <translation>laden</translation>
    </message>
    <message>
        <source>Restart the failed service</source>
        <translation>De mislukte dienst herstarten</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>wissel</translation>
    </message>
    <message>
        <source>Switch listen mode</source>
        <translation>Luistermodus wisselen</translation>
    </message>
    <message>
        <source>enroll</source>
        <translation>inleren</translation>
    </message>
    <message>
        <source>Enroll your voice so always-on dictation can identify you</source>
        <translation>Leer je stem in zodat dicteren met ‘Altijd aan’ je herkent</translation>
    </message>
    <message>
        <source>Run the environment calibration wizard</source>
        <translation>De kalibratie-assistent voor de omgeving starten</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>opnieuw</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Luisteren herstarten</translation>
    </message>
    <message>
        <source>rec</source>
        <translation>opn.</translation>
    </message>
    <message>
        <source>Recording — speak now</source>
        <translation>Opnemen – spreek nu</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>stoppen</translation>
    </message>
    <message>
        <source>Cancel and discard this dictation</source>
        <translation>Annuleren en dit dictaat weggooien</translation>
    </message>
    <message>
        <source>send</source>
        <translation>sturen</translation>
    </message>
    <message>
        <source>Stop recording and polish what was said</source>
        <translation>Opname stoppen en het gesprokene verfijnen</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Abort the polish — keeps you in the same context</source>
        <translation>Verfijning afbreken – je blijft in dezelfde context</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>wijzig</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>terug</translation>
    </message>
    <message>
        <source>Undo — step back to the previous polish state</source>
        <translation>Ongedaan maken – terug naar de vorige verfijning</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>vooruit</translation>
    </message>
    <message>
        <source>Redo — step forward to the next polish state</source>
        <translation>Herhalen – vooruit naar de volgende verfijning</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>sluiten</translation>
    </message>
    <message>
        <source>Dismiss this answer</source>
        <translation>Dit antwoord sluiten</translation>
    </message>
    <message>
        <source>again</source>
        <translation>opnieuw</translation>
    </message>
    <message>
        <source>Discard and start a new dictation</source>
        <translation>Weggooien en opnieuw dicteren</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>kopie</translation>
    </message>
    <message>
        <source>Copy the polished message to the clipboard</source>
        <translation>Het verfijnde bericht naar het klembord kopiëren</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>plakken</translation>
    </message>
    <message>
        <source>Try pasting again into the current focused field</source>
        <translation>Opnieuw plakken in het veld met focus</translation>
    </message>
    <message>
        <source>Dismiss — your message stays on the clipboard, paste with Ctrl+Alt+V anywhere</source>
        <translation>Sluiten – je bericht blijft op het klembord, plak het overal met Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>back</source>
        <translation>terug</translation>
    </message>
    <message>
        <source>Back to intensity</source>
        <translation>Terug naar niveau</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>Cancel and return to the answer</source>
        <translation>Annuleren en terug naar het antwoord</translation>
    </message>
    <message>
        <source>next</source>
        <translation>verder</translation>
    </message>
    <message>
        <source>Next: pick a tone</source>
        <translation>Volgende: kies een toon</translation>
    </message>
    <message>
        <source>Something went wrong — see the message above</source>
        <translation>Er ging iets mis – zie het bericht hierboven</translation>
    </message>
    <message>
        <source>Dismiss this error</source>
        <translation>Deze fout sluiten</translation>
    </message>
    <message>
        <source>Restart the microphone</source>
        <translation>De microfoon herstarten</translation>
    </message>
    <message>
        <source>Polish follows the settings and writing samples of the app in front</source>
        <translation>De verfijning volgt de instellingen en schrijfvoorbeelden van de app op de voorgrond</translation>
    </message>
    <message>
        <source>Paste the last Nolvar dictation again</source>
        <translation>Het laatste Nolvar-dictaat opnieuw plakken</translation>
    </message>
    <message>
        <source>Translating into another language is not available yet</source>
        <translation>Vertalen naar een andere taal is nog niet beschikbaar</translation>
    </message>
    <message>
        <source>Switch language for the next re-polish</source>
        <translation>Taal wisselen voor de volgende verfijning</translation>
    </message>
    <message>
        <source>Language pinned: %1 — tap to change</source>
        <translation>Taal vastgezet: %1 – tik om te wijzigen</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>taal</translation>
    </message>
    <message>
        <source>Restarting the speech classifier…</source>
        <translation>Stemdetectie wordt herstart…</translation>
    </message>
    <message>
        <source>Voice detection is offline — tap to restart</source>
        <translation>Stemdetectie is uit – tik om te herstarten</translation>
    </message>
    <message>
        <source>Speaker gate dropped your last utterance — click to force-send it through</source>
        <translation>Het sprekerfilter heeft je laatste uiting tegengehouden – klik om die toch te versturen</translation>
    </message>
    <message>
        <source>Active app: %1</source>
        <translation>Actieve app: %1</translation>
    </message>
    <message>
        <source>Polish in the voice of messages you’ve written in this app</source>
        <translation>Verfijnen in de stijl van je berichten in deze app</translation>
    </message>
    <message>
        <source>Polish using your own free-form instruction for this app</source>
        <translation>Verfijnen met je eigen vrije instructie voor deze app</translation>
    </message>
    <message>
        <source>Polish using my samples</source>
        <translation>Verfijnen met mijn schrijfvoorbeelden</translation>
    </message>
    <message>
        <source>Polish using my custom prompt</source>
        <translation>Verfijnen met mijn eigen instructie</translation>
    </message>
    <message>
        <source>My samples</source>
        <translation>Mijn schrijfvoorbeelden</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Revert to the unpolished transcribed text</source>
        <translation>Terug naar de onverfijnde transcriptie</translation>
    </message>
    <message>
        <source>No specific tone — model uses a neutral register.</source>
        <translation>Geen specifieke toon – het model schrijft neutraal.</translation>
    </message>
    <message>
        <source>Use the global dictation mode</source>
        <translation>De algemene dicteermodus gebruiken</translation>
    </message>
    <message>
        <source>Always listening in this app</source>
        <translation>Altijd luisteren in deze app</translation>
    </message>
    <message>
        <source>Wait for the wake word in this app</source>
        <translation>Wachten op het activeringswoord in deze app</translation>
    </message>
    <message>
        <source>Mic off in this app — hotkey only</source>
        <translation>Microfoon uit in deze app – alleen sneltoets</translation>
    </message>
    <message>
        <source>Polish again at another intensity or tone, in the app you dictated into</source>
        <translation>Opnieuw oppoetsen met een andere intensiteit of toon, in de app waarin je dicteerde</translation>
    </message>
    <message>
        <source>Apply the changes and polish again in the app you dictated into</source>
        <translation>Wijzigingen toepassen en opnieuw oppoetsen in de app waarin je dicteerde</translation>
    </message>
    <message>
        <source>tune</source>
        <translation>meten</translation>
    </message>
    <message>
        <source>wait…</source>
        <translation>wacht…</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>resend</source>
        <translation>stuur</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Polish language</source>
        <translation>Taal van verfijning</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>PRIMARY</source>
        <translation>HOOFDTAAL</translation>
    </message>
    <message>
        <source>Primary — wake-word listens in this language</source>
        <translation>Hoofdtaal – activeringswoord luistert in deze taal</translation>
    </message>
    <message>
        <source>Make primary — wake-word listens in this language</source>
        <translation>Hoofdtaal maken – activeringswoord luistert in deze taal</translation>
    </message>
</context>
<context>
    <name>LanguageStepView</name>
    <message>
        <source>Speak your language.</source>
        <translation>Spreek je taal.</translation>
    </message>
    <message>
        <source>Choose the languages you use. Your first choice becomes the default; you can add as many as you like.</source>
        <translation>Kies de talen die je gebruikt. Je eerste keuze wordt de standaard; je kunt er zoveel toevoegen als je wilt.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Find a language</source>
        <translation>Taal zoeken</translation>
    </message>
    <message>
        <source>PRIMARY</source>
        <translation>HOOFDTAAL</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>Geen taal komt overeen met “%1”.</translation>
    </message>
    <message>
        <source>Your first pick is the primary dictation language.</source>
        <translation>Je eerste keuze is de hoofdtaal voor dicteren.</translation>
    </message>
</context>
<context>
    <name>LearnStepModel</name>
    <message>
        <source>Mode 1 · Touchpad / Keyboard</source>
        <translation>Modus 1 · Touchpad / toetsenbord</translation>
    </message>
    <message>
        <source>Double-press. Speak. Release.</source>
        <translation>Dubbelklik. Spreek. Laat los.</translation>
    </message>
    <message>
        <source>Watch the gesture, then try it below with your touchpad or mouse. You can also hold %1 on your keyboard.</source>
        <translation>Bekijk het gebaar en probeer het hieronder met je touchpad of muis. Je kunt ook %1 op je toetsenbord ingedrukt houden.</translation>
    </message>
    <message>
        <source>With Nolvar, I double-click and hold, speak naturally, and release when the message is ready.</source>
        <translation>Met Nolvar dubbelklik ik, houd vast, spreek gewoon en laat los als het bericht klaar is.</translation>
    </message>
    <message>
        <source>Double-press hold above</source>
        <translation>Hierboven dubbelklikken en vasthouden</translation>
    </message>
    <message>
        <source>Mode 2 · Wake Word</source>
        <translation>Modus 2 · Activeringswoord</translation>
    </message>
    <message>
        <source>Say the wake word, then dictate.</source>
        <translation>Zeg het activeringswoord en dicteer.</translation>
    </message>
    <message>
        <source>Your wake word is the invitation. Say it, then speak naturally.</source>
        <translation>Je activeringswoord is de uitnodiging. Zeg het en spreek dan gewoon.</translation>
    </message>
    <message>
        <source>Help me turn rough speech into clear text that sounds like me.</source>
        <translation>Help me ruwe spraak om te zetten in heldere tekst die als mij klinkt.</translation>
    </message>
    <message>
        <source>Arm wake word</source>
        <translation>Activeringswoord inschakelen</translation>
    </message>
    <message>
        <source>Mode 3 · Always On</source>
        <translation>Modus 3 · Altijd aan</translation>
    </message>
    <message>
        <source>Just start talking.</source>
        <translation>Begin gewoon te praten.</translation>
    </message>
    <message>
        <source>No keys, no wake word. Start speaking and pause when you’re done.</source>
        <translation>Geen toetsen, geen activeringswoord. Begin te praten en pauzeer als je klaar bent.</translation>
    </message>
    <message>
        <source>When I just start talking, Nolvar listens for the end of my sentence and keeps the workflow moving.</source>
        <translation>Als ik gewoon begin te praten, wacht Nolvar op het eind van mijn zin en houdt de vaart erin.</translation>
    </message>
    <message>
        <source>Just start talking</source>
        <translation>Begin gewoon te praten</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>de dicteersneltoets</translation>
    </message>
    <message>
        <source>While holding, say this</source>
        <translation>Zeg dit terwijl je vasthoudt</translation>
    </message>
    <message>
        <source>Wake word + phrase</source>
        <translation>Activeringswoord + zin</translation>
    </message>
    <message>
        <source>Start speaking with this</source>
        <translation>Begin met deze zin</translation>
    </message>
    <message>
        <source>Say this</source>
        <translation>Zeg dit</translation>
    </message>
    <message>
        <source>Hold inside the practice area while speaking. Release to finish the sample.</source>
        <translation>Houd vast in het oefenvak terwijl je spreekt. Laat los om het voorbeeld af te ronden.</translation>
    </message>
    <message>
        <source>This shows hands-free capture: once armed, the island starts when voice appears and stops when you pause.</source>
        <translation>Dit toont handsfree opnemen: eenmaal ingeschakeld start het eiland bij stem en stopt het als je pauzeert.</translation>
    </message>
    <message>
        <source>Speak naturally. This becomes part of the local voiceprint.</source>
        <translation>Spreek gewoon. Dit wordt deel van je lokale stemafdruk.</translation>
    </message>
    <message>
        <source>Choose default mode</source>
        <translation>Standaardmodus kiezen</translation>
    </message>
    <message>
        <source>Next mode</source>
        <translation>Volgende modus</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Stemafdruk opslaan…</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Rond af in het eiland</translation>
    </message>
    <message>
        <source>Saving voiceprint</source>
        <translation>Stemafdruk opslaan</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Phrase added</source>
        <translation>Zin toegevoegd</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>Wachten op activeringswoord</translation>
    </message>
    <message>
        <source>Wake word recognized</source>
        <translation>Activeringswoord herkend</translation>
    </message>
    <message>
        <source>Waiting for voice</source>
        <translation>Wachten op stem</translation>
    </message>
    <message>
        <source>Voice detected</source>
        <translation>Stem gedetecteerd</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Recording in the island</source>
        <translation>Opnemen in het eiland</translation>
    </message>
    <message>
        <source>Sample added</source>
        <translation>Voorbeeld toegevoegd</translation>
    </message>
    <message>
        <source>Listening for “%1”</source>
        <translation>Luistert naar “%1”</translation>
    </message>
    <message>
        <source>Armed for your voice</source>
        <translation>Klaar voor je stem</translation>
    </message>
    <message>
        <source>Starting the listener…</source>
        <translation>Luisteren starten…</translation>
    </message>
    <message>
        <source>Arm Always On</source>
        <translation>Altijd aan inschakelen</translation>
    </message>
    <message>
        <source>Say “%1,” then the training phrase.</source>
        <translation>Zeg “%1” en dan de oefenzin.</translation>
    </message>
    <message>
        <source>Keep speaking naturally, then pause.</source>
        <translation>Blijf gewoon praten en pauzeer dan.</translation>
    </message>
    <message>
        <source>Continue to the next mode.</source>
        <translation>Ga door naar de volgende modus.</translation>
    </message>
    <message>
        <source>Say “%1,” followed by the training phrase.</source>
        <translation>Zeg “%1”, gevolgd door de oefenzin.</translation>
    </message>
    <message>
        <source>The gate opened. The island is about to capture the phrase.</source>
        <translation>De poort is open. Het eiland neemt zo de zin op.</translation>
    </message>
    <message>
        <source>Start talking. Always On begins from voice activity instead of a button.</source>
        <translation>Begin te praten. Altijd aan start bij spraak in plaats van met een knop.</translation>
    </message>
    <message>
        <source>Speech is present. The island is opening the capture.</source>
        <translation>Spraak gehoord. Het eiland start de opname.</translation>
    </message>
    <message>
        <source>Exactly like daily use: the listener wakes on the word, records your thought, and stops when you pause.</source>
        <translation>Precies zoals dagelijks: het luisteren ontwaakt bij het woord, neemt je gedachte op en stopt als je pauzeert.</translation>
    </message>
    <message>
        <source>Listening starts automatically — just begin speaking. The button below re-arms it.</source>
        <translation>Luisteren start vanzelf – begin gewoon te praten. De knop hieronder schakelt het opnieuw in.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the phrase again.</source>
        <translation>Niets gehoord. Zeg de zin opnieuw.</translation>
    </message>
    <message>
        <source>This shows the wake word at work: first the wake word is recognized, then Nolvar records the thought that follows.</source>
        <translation>Zo werkt het activeringswoord: eerst wordt het activeringswoord herkend, daarna neemt Nolvar de gedachte op die volgt.</translation>
    </message>
    <message>
        <source>Nolvar hasn’t heard “%1” yet; the wake word may not be recognized in every voice and language. Arm it with the button below, or skip this mode for now.</source>
        <translation>Nolvar heeft „%1” nog niet gehoord; het activeringswoord wordt mogelijk niet in elke stem en taal herkend. Activeer het met de knop hieronder, of sla deze modus voorlopig over.</translation>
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
        <translation>Deze modus nu overslaan</translation>
    </message>
    <message>
        <source>First say</source>
        <translation>Zeg eerst</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Then say</source>
        <translation>Zeg dan</translation>
    </message>
    <message>
        <source>Your words, ready to use</source>
        <translation>Je woorden, klaar voor gebruik</translation>
    </message>
    <message>
        <source>Your onboarding message will appear here...</source>
        <translation>Je introductiebericht verschijnt hier…</translation>
    </message>
    <message>
        <source>Training message</source>
        <translation>Oefenbericht</translation>
    </message>
    <message>
        <source>Voice matching stays on this computer.</source>
        <translation>Stemherkenning blijft op deze computer.</translation>
    </message>
</context>
<context>
    <name>LibraryCSV</name>
    <message>
        <source>missing term or replacement</source>
        <translation>term of vervanging ontbreekt</translation>
    </message>
    <message>
        <source>missing trigger or body</source>
        <translation>trigger of tekst ontbreekt</translation>
    </message>
    <message>
        <source>trigger must be ≥ 2 chars</source>
        <translation>trigger moet minstens 2 tekens hebben</translation>
    </message>
</context>
<context>
    <name>LibraryDeleteButton</name>
    <message>
        <source>Click again to delete</source>
        <translation>Klik nogmaals om te verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>LibraryExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
</context>
<context>
    <name>LibraryExportFile</name>
    <message>
        <source>%1 is not a file on this computer.</source>
        <translation>%1 is geen bestand op deze computer.</translation>
    </message>
    <message>
        <source>“%1” is a link to another place. Choose another name.</source>
        <translation>‘%1’ is een koppeling naar een andere plek. Kies een andere naam.</translation>
    </message>
    <message>
        <source>“%1” does not say which folder it goes in. Choose the folder in the dialog.</source>
        <translation>‘%1’ zegt niet in welke map het hoort. Kies de map in het venster.</translation>
    </message>
</context>
<context>
    <name>LibraryFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Eén map omhoog</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
</context>
<context>
    <name>LibraryFileReader</name>
    <message>
        <source>Couldn’t read the file: %1</source>
        <translation>Kon het bestand niet lezen: %1</translation>
    </message>
    <message>
        <source>it is larger than 4 MB.</source>
        <translation>het is groter dan 4 MB.</translation>
    </message>
    <message>
        <source>its text encoding is not recognised.</source>
        <translation>de tekstcodering wordt niet herkend.</translation>
    </message>
</context>
<context>
    <name>LibraryImportModel</name>
    <message>
        <source>Import snippets</source>
        <translation>Fragmenten importeren</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Woordenboek importeren</translation>
    </message>
    <message>
        <source>Couldn’t save the imported rows: %1</source>
        <translation>Kon de geïmporteerde rijen niet opslaan: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their trigger is in your snippets already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n rij wordt overgeslagen: de trigger staat al in je fragmenten of komt eerder in dit bestand voor.</numerusform>
            <numerusform>%n rijen worden overgeslagen: de trigger staat al in je fragmenten of komt eerder in dit bestand voor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their term is in your dictionary already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n rij wordt overgeslagen: de term staat al in je woordenboek of komt eerder in dit bestand voor.</numerusform>
            <numerusform>%n rijen worden overgeslagen: de term staat al in je woordenboek of komt eerder in dit bestand voor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryImportSheet</name>
    <message>
        <source>Choose CSV file to import</source>
        <translation>Kies een CSV-bestand om te importeren</translation>
    </message>
    <message>
        <source>CSV or text files (*.csv *.txt)</source>
        <translation>CSV- of tekstbestanden (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>CSV FORMAT</source>
        <translation>CSV-INDELING</translation>
    </message>
    <message>
        <source>First row is the header. Up to %1 rows per import. Multi-line cells supported with &lt;code&gt;&quot;…&quot;&lt;/code&gt; quotes.</source>
        <translation>De eerste rij is de kop. Tot %1 rijen per import. Cellen met meerdere regels kunnen tussen &lt;code&gt;&quot;…&quot;&lt;/code&gt;-aanhalingstekens.</translation>
    </message>
    <message>
        <source>Drop a CSV here or pick one</source>
        <translation>Zet hier een CSV neer of kies er een</translation>
    </message>
    <message>
        <source>We’ll show you a summary before anything lands in your library.</source>
        <translation>Je ziet eerst een overzicht voordat er iets in je bibliotheek komt.</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Bestand kiezen…</translation>
    </message>
    <message>
        <source>Parsing %1…</source>
        <translation>%1 verwerken…</translation>
    </message>
    <message>
        <source>CAP: %1 ROWS</source>
        <translation>MAX.: %1 RIJEN</translation>
    </message>
    <message>
        <source>ready to import</source>
        <translation>klaar om te importeren</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>overgeslagen</translation>
    </message>
    <message>
        <source>WHY SOME ROWS WERE SKIPPED</source>
        <translation>WAAROM RIJEN ZIJN OVERGESLAGEN</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>regel %1</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… en nog %1</translation>
    </message>
    <message>
        <source>Pick another</source>
        <translation>Ander kiezen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>Niets te importeren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>LibraryPresentation</name>
    <message>
        <source>Uncategorised</source>
        <translation>Zonder categorie</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Plaatsen</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Woorden</translation>
    </message>
    <message>
        <source>You taught</source>
        <translation>Door jou geleerd</translation>
    </message>
    <message>
        <source>Auto-learned</source>
        <translation>Automatisch geleerd</translation>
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
        <translation>‘%1’ vervangen?</translation>
    </message>
    <message>
        <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
        <translation>Er staat al een bestand met deze naam in deze map. Vervangen overschrijft de inhoud ervan.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
</context>
<context>
    <name>LibraryStoreWrite</name>
    <message>
        <source>Couldn’t save: %1</source>
        <translation>Kon niet opslaan: %1</translation>
    </message>
</context>
<context>
    <name>LiveFlushDelivery</name>
    <message>
        <source>an unknown application</source>
        <translation>een onbekende toepassing</translation>
    </message>
    <message>
        <source>Saved to the clipboard for %1: “%2”</source>
        <translation>Op het klembord gezet voor %1: ‘%2’</translation>
    </message>
    <message>
        <source>Pasted into %1 and sent: “%2”</source>
        <translation>Geplakt in %1 en verstuurd: ‘%2’</translation>
    </message>
    <message>
        <source>Pasted into %1: “%2”</source>
        <translation>Geplakt in %1: ‘%2’</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted: “%1”</source>
        <translation>Op het klembord, niet geplakt: ‘%1’</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted (%1): “%2”</source>
        <translation>Op het klembord, niet geplakt (%1): ‘%2’</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>Listening…</source>
        <translation>Luistert…</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Verfijnen…</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Geplakt</translation>
    </message>
    <message>
        <source>Last attempt failed</source>
        <translation>Laatste poging mislukt</translation>
    </message>
    <message>
        <source>Paused for audio route</source>
        <translation>Gepauzeerd vanwege audioroute</translation>
    </message>
    <message>
        <source>Ambient listening</source>
        <translation>Continu luisteren</translation>
    </message>
    <message>
        <source>Hold %1 to dictate</source>
        <translation>Houd %1 ingedrukt om te dicteren</translation>
    </message>
    <message>
        <source>Match system</source>
        <translation>Systeem volgen</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Interfacetaal</translation>
    </message>
    <message>
        <source>Open Nolvar</source>
        <translation>Nolvar openen</translation>
    </message>
    <message>
        <source>Copy last transcript</source>
        <translation>Laatste transcriptie kopiëren</translation>
    </message>
    <message>
        <source>Pause ambient listening</source>
        <translation>Continu luisteren pauzeren</translation>
    </message>
    <message>
        <source>Start ambient listening</source>
        <translation>Continu luisteren starten</translation>
    </message>
    <message>
        <source>Restart voice detection</source>
        <translation>Stemdetectie herstarten</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Zoeken naar updates…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>No transcript yet</source>
        <translation>Nog geen transcriptie</translation>
    </message>
    <message>
        <source>Your dictations land here once you have dictated something.</source>
        <translation>Je dictaten verschijnen hier zodra je iets hebt gedicteerd.</translation>
    </message>
    <message>
        <source>Ambient listening is off</source>
        <translation>Continu luisteren staat uit</translation>
    </message>
    <message>
        <source>Nolvar listens only while you hold the hotkey. To listen hands-free, choose Wake word or Always on under Settings, Activation.</source>
        <translation>Nolvar luistert alleen terwijl je de sneltoets ingedrukt houdt. Kies voor handsfree luisteren Activeringswoord of Altijd aan onder Instellingen, Activering.</translation>
    </message>
    <message>
        <source>Finish setting up first</source>
        <translation>Rond eerst het instellen af</translation>
    </message>
    <message>
        <source>The settings open once the setup in the Nolvar window is done.</source>
        <translation>De instellingen openen zodra het instellen in het Nolvar-venster klaar is.</translation>
    </message>
    <message>
        <source>Nolvar — %1</source>
        <translation>Nolvar – %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Voice detection restarted</source>
        <translation>Stemdetectie herstart</translation>
    </message>
    <message>
        <source>Nolvar is listening for speech again with a fresh start.</source>
        <translation>Nolvar luistert weer naar spraak, met een schone lei.</translation>
    </message>
    <message>
        <source>Voice detection could not be restarted</source>
        <translation>Stemdetectie kon niet worden herstart</translation>
    </message>
    <message>
        <source>Quit Nolvar and open it again to start voice detection afresh.</source>
        <translation>Sluit Nolvar af en open het opnieuw om stemdetectie opnieuw te starten.</translation>
    </message>
    <message>
        <source>Sign in to dictate</source>
        <translation>Meld je aan om te dicteren</translation>
    </message>
    <message>
        <source>Voice detection has started afresh. In Keyboard mode Nolvar listens only while you hold the hotkey.</source>
        <translation>Spraakdetectie is opnieuw gestart. In de toetsenbordmodus luistert Nolvar alleen terwijl je de sneltoets ingedrukt houdt.</translation>
    </message>
    <message>
        <source>Waiting for your keyring</source>
        <translation>Wachten op je sleutelbos</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerModel</name>
    <message>
        <source>Follows whatever the system picks</source>
        <translation>Volgt wat het systeem kiest</translation>
    </message>
    <message>
        <source>Follows whatever the system picks (currently %1)</source>
        <translation>Volgt wat het systeem kiest (nu %1)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>Currently the system default</source>
        <translation>Nu de systeemstandaard</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerSheet</name>
    <message>
        <source>Choose microphone</source>
        <translation>Microfoon kiezen</translation>
    </message>
    <message>
        <source>Pick which mic Nolvar captures from. On Bluetooth headphones, choose your computer’s built-in mic to keep music and video in full stereo — the headset’s own mic would drop everything to mono.</source>
        <translation>Kies van welke microfoon Nolvar opneemt. Kies bij een Bluetooth-koptelefoon de ingebouwde microfoon van je computer, zodat muziek en video in volledig stereo blijven – de microfoon van de headset zet alles terug naar mono.</translation>
    </message>
</context>
<context>
    <name>NetworkReachability</name>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Detects offline / online transitions so the polish layer can degrade gracefully.</source>
        <translation>Detecteert overgangen tussen offline en online, zodat verfijning netjes kan terugschakelen.</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>OnboardingFlowView</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>OnboardingMessagePreview</name>
    <message>
        <source>Example email</source>
        <translation>Voorbeeldmail</translation>
    </message>
    <message>
        <source>Tomorrow’s presentation</source>
        <translation>De presentatie van morgen</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is ready for your review. Please let me know if you have any feedback before tomorrow’s meeting.</source>
        <translation>Hoi Maya,

De presentatie staat klaar voor je review. Laat je me weten of je nog feedback hebt vóór de vergadering van morgen?</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is complete. Please review it ahead of tomorrow’s meeting so we can confirm the next steps.</source>
        <translation>Hoi Maya,

De presentatie is af. Wil je hem vóór de vergadering van morgen bekijken, zodat we de volgende stappen kunnen vastleggen?</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation’s ready. Take a look when you have a moment — we can go through your feedback tomorrow.</source>
        <translation>Hoi Maya,

De presentatie is klaar. Kijk ernaar als je even tijd hebt – je feedback bespreken we morgen.</translation>
    </message>
    <message>
        <source>Maya — presentation’s ready. A quick review today, and we’re set for tomorrow.</source>
        <translation>Maya – presentatie is klaar. Vandaag even snel doorkijken, dan zijn we klaar voor morgen.</translation>
    </message>
    <message>
        <source>Hey Maya,

All done with the presentation! Have a look when you get a chance. Let’s chat tomorrow.</source>
        <translation>Hé Maya,

De presentatie is helemaal af! Kijk er even naar als je tijd hebt. Morgen praten we verder.</translation>
    </message>
</context>
<context>
    <name>OnboardingPreviewToolbar</name>
    <message>
        <source>Onboarding preview controls</source>
        <translation>Bediening van de introductievoorbeeldweergave</translation>
    </message>
    <message>
        <source>PREVIEW · NOTHING IS SAVED</source>
        <translation>VOORBEELD · ER WORDT NIETS OPGESLAGEN</translation>
    </message>
    <message>
        <source>Previous preview screen</source>
        <translation>Vorig voorbeeldscherm</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Exit onboarding preview</source>
        <translation>Introductievoorbeeld verlaten</translation>
    </message>
    <message>
        <source>Next preview screen</source>
        <translation>Volgend voorbeeldscherm</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>OnboardingSessionClaim</name>
    <message>
        <source>%1 permission is still missing. Grant it in an earlier step or in your desktop’s settings, then try again.</source>
        <translation>Toestemming voor %1 ontbreekt nog. Verleen die in een eerdere stap of in de instellingen van je bureaublad en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar kon de opname in het eiland nog niet starten. Probeer het zo opnieuw.</translation>
    </message>
</context>
<context>
    <name>OnboardingShell</name>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
</context>
<context>
    <name>OnboardingStoryView</name>
    <message>
        <source>Just speak, and Nolvar types it for you</source>
        <translation>Praat gewoon, en Nolvar typt het voor je</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n geselecteerd</numerusform>
            <numerusform>%n geselecteerd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingVoiceprintSampleStore</name>
    <message>
        <source>The voice sample could not be replaced.</source>
        <translation>Het stemvoorbeeld kon niet worden vervangen.</translation>
    </message>
    <message>
        <source>The folder for voice samples could not be created.</source>
        <translation>De map voor stemvoorbeelden kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Record %1 more voice samples before saving your voiceprint.</source>
        <translation>Neem nog %1 stemvoorbeelden op voordat je je stemafdruk opslaat.</translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is on its way.</source>
        <translation>Deze pagina komt eraan.</translation>
    </message>
</context>
<context>
    <name>PaneOnItsWay</name>
    <message>
        <source>This pane is on its way.</source>
        <translation>Dit paneel komt eraan.</translation>
    </message>
</context>
<context>
    <name>PaneSettingsTexts</name>
    <message>
        <source>Max dictation length</source>
        <translation>Maximale dictaatlengte</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation. Above this Nolvar will force-stop even if you’re still speaking.</source>
        <translation>Harde limiet voor één dictaat. Daarboven stopt Nolvar, ook als je nog praat.</translation>
    </message>
    <message>
        <source>End-of-utterance pause</source>
        <translation>Pauze aan einde van uiting</translation>
    </message>
    <message>
        <source>How long Nolvar waits after you stop speaking before sending the dictation.</source>
        <translation>Hoe lang Nolvar wacht nadat je stopt met praten voordat het dictaat wordt verstuurd.</translation>
    </message>
    <message>
        <source>Stitching window</source>
        <translation>Samenvoegvenster</translation>
    </message>
    <message>
        <source>If you start speaking again within this window, both utterances become one message.</source>
        <translation>Als je binnen deze tijd weer begint te praten, worden beide uitingen één bericht.</translation>
    </message>
    <message>
        <source>Silence detection sensitivity</source>
        <translation>Gevoeligheid stiltedetectie</translation>
    </message>
    <message>
        <source>How strict Nolvar is about deciding you stopped. Lower = closes faster but may cut mid-sentence; higher = more patient, more tolerant of pauses.</source>
        <translation>Hoe streng Nolvar beslist dat je klaar bent. Lager = sluit sneller maar kan midden in een zin afkappen; hoger = geduldiger bij pauzes.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Eindwoordzekerheid</translation>
    </message>
    <message>
        <source>Acoustic sensitivity</source>
        <translation>Akoestische gevoeligheid</translation>
    </message>
    <message>
        <source>How confident the acoustic model must be before it wakes Nolvar. Lower = catches more voices and accents but may fire on similar-sounding words; higher = stricter.</source>
        <translation>Hoe zeker het akoestische model moet zijn voordat het Nolvar wekt. Lager = herkent meer stemmen en accenten maar kan reageren op gelijkklinkende woorden; hoger = strenger.</translation>
    </message>
    <message>
        <source>Minimum confidence required for Nolvar to accept an end-word like “send”. Higher = fewer false-positive cuts on conversational speech.</source>
        <translation>Minimale zekerheid waarmee Nolvar een eindwoord als ‘send’ accepteert. Hoger = minder onterechte onderbrekingen bij gewone spraak.</translation>
    </message>
</context>
<context>
    <name>PasteFailedContent</name>
    <message>
        <source>Paste failed. Polished message: %1. Press Ctrl+Alt+V to insert.</source>
        <translation>Plakken mislukt. Verfijnd bericht: %1. Druk op Ctrl+Alt+V om in te voegen.</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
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
        <translation>Nolvar kon niet zien welk veld de focus heeft, dus typte het niets; de tekst staat op het klembord.</translation>
    </message>
    <message>
        <source>Accessibility permission denied</source>
        <translation>Toestemming voor toegankelijkheid geweigerd</translation>
    </message>
    <message>
        <source>Couldn’t send the paste keys to the desktop.</source>
        <translation>Kon de plaktoetsen niet naar het bureaublad sturen.</translation>
    </message>
    <message>
        <source>Another window came to the front before the paste.</source>
        <translation>Vóór het plakken kwam een ander venster naar voren.</translation>
    </message>
    <message>
        <source>Nolvar doesn’t paste into password or authentication fields; the text is on the clipboard.</source>
        <translation>Nolvar plakt niet in wachtwoord- of aanmeldvelden; de tekst staat op het klembord.</translation>
    </message>
    <message>
        <source>Sign in to paste dictations.</source>
        <translation>Meld je aan om dictaten te plakken.</translation>
    </message>
    <message>
        <source>The paste was sent but the text field didn’t change.</source>
        <translation>Er is geplakt, maar het tekstveld is niet veranderd.</translation>
    </message>
</context>
<context>
    <name>PendingStepView</name>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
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
        <translation>MAIL</translation>
    </message>
    <message>
        <source>DOCS</source>
        <translation>DOCS</translation>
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
        <translation>%1 is vereist.</translation>
    </message>
    <message>
        <source>Without it Nolvar can’t transcribe a single word.</source>
        <translation>Zonder deze toestemming kan Nolvar geen enkel woord transcriberen.</translation>
    </message>
    <message>
        <source>Speech Recognition is required for wake words and end-word auto-stop.</source>
        <translation>Spraakherkenning is nodig voor activeringswoorden en automatisch stoppen met een eindwoord.</translation>
    </message>
    <message>
        <source>Accessibility is required to insert polished text into the focused app.</source>
        <translation>Toegankelijkheid is nodig om verfijnde tekst in de actieve app in te voegen.</translation>
    </message>
    <message>
        <source>Keyboard access is required for the global hotkey to work while other apps are focused.</source>
        <translation>Toetsenbordtoegang is nodig zodat de globale sneltoets werkt terwijl andere apps actief zijn.</translation>
    </message>
</context>
<context>
    <name>PermissionGateModel</name>
    <message>
        <source>Checking the current permission state for this mode.</source>
        <translation>De huidige toestemmingen voor deze modus worden gecontroleerd.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. Wake Word needs Microphone and Speech Recognition before it starts.</source>
        <translation>De rijen hieronder komen uit één actuele momentopname van de toestemmingen. Activeringswoord heeft Microfoon en Spraakherkenning nodig voordat het start.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. This mode needs Microphone before dictation starts.</source>
        <translation>De rijen hieronder komen uit één actuele momentopname van de toestemmingen. Deze modus heeft Microfoon nodig voordat dicteren start.</translation>
    </message>
    <message>
        <source>Continue to Nolvar</source>
        <translation>Door naar Nolvar</translation>
    </message>
    <message>
        <source>Checking permissions...</source>
        <translation>Toestemmingen controleren…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Still need: %1</source>
        <translation>Nog nodig: %1</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>Toepassings-ID</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Uitvoerbaar bestand</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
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
        <translation>microfoon</translation>
    </message>
    <message>
        <source>speech</source>
        <translation>spraak</translation>
    </message>
    <message>
        <source>accessibility</source>
        <translation>toegankelijkheid</translation>
    </message>
    <message>
        <source>keyboard access</source>
        <translation>toetsenbordtoegang</translation>
    </message>
</context>
<context>
    <name>PermissionRowView</name>
    <message>
        <source>CHECKING</source>
        <translation>CONTROLEREN</translation>
    </message>
</context>
<context>
    <name>PermissionWatcher</name>
    <message>
        <source>GRANTED</source>
        <translation>VERLEEND</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
</context>
<context>
    <name>PermissionWatcherTexts</name>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Spraakherkenning</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message>
        <source>Required to record dictation audio.</source>
        <translation>Nodig om dicteergeluid op te nemen.</translation>
    </message>
    <message>
        <source>Required to paste polished text into the focused app via Ctrl+V.</source>
        <translation>Nodig om verfijnde tekst met Ctrl+V in de actieve app te plakken.</translation>
    </message>
    <message>
        <source>Required to detect dictation and clipboard shortcuts from any app. No live read of what you actually type.</source>
        <translation>Nodig om dicteer- en klembordsneltoetsen in elke app te herkennen. Wat je typt wordt niet meegelezen.</translation>
    </message>
    <message>
        <source>Permission watcher</source>
        <translation>Toestemmingsbewaking</translation>
    </message>
    <message>
        <source>Monitors mic / accessibility / speech / input-monitoring permission state.</source>
        <translation>Bewaakt de toestemmingen voor microfoon, toegankelijkheid, spraak en invoerbewaking.</translation>
    </message>
    <message>
        <source>Microphone permission not yet requested</source>
        <translation>Toegang tot microfoon nog niet gevraagd</translation>
    </message>
    <message>
        <source>Microphone permission denied. Open your desktop’s Sound settings → Input and choose a microphone that is not muted.</source>
        <translation>Toegang tot microfoon geweigerd. Open de geluidsinstellingen van je bureaublad → Invoer en kies een microfoon die niet gedempt is.</translation>
    </message>
    <message>
        <source>Microphone permission state unknown</source>
        <translation>Status van microfoontoegang onbekend</translation>
    </message>
    <message>
        <source>Optional permissions pending: %1</source>
        <translation>Optionele toestemmingen in afwachting: %1</translation>
    </message>
    <message>
        <source>Your desktop allows this, but the running Nolvar has not picked it up yet. Quit and relaunch Nolvar.</source>
        <translation>Je bureaublad staat dit toe, maar de draaiende Nolvar heeft het nog niet opgepikt. Sluit Nolvar af en start het opnieuw.</translation>
    </message>
    <message>
        <source>Keyboard Access</source>
        <translation>Toetsenbordtoegang</translation>
    </message>
    <message>
        <source>Required for wake-word matching and end-word auto-stop, which listen on this computer only.</source>
        <translation>Nodig voor het herkennen van het activeringswoord en het automatisch stoppen met het eindwoord; die luisteren alleen op deze computer.</translation>
    </message>
</context>
<context>
    <name>PermissionsGateView</name>
    <message>
        <source>LET’S GET NOLVAR READY</source>
        <translation>NOLVAR KLAARMAKEN</translation>
    </message>
    <message>
        <source>Required permissions for Nolvar.</source>
        <translation>Vereiste toestemmingen voor Nolvar.</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>VEREIST</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Which build is this?</source>
        <translation>Welke versie is dit?</translation>
    </message>
    <message>
        <source>Nolvar reads each permission from this desktop session: a reachable capture source, the accessibility bus and input access. The rows below name the build that is running.</source>
        <translation>Nolvar leest elke toestemming uit deze bureaubladsessie: een bereikbare opnamebron, de toegankelijkheidsbus en invoertoegang. De rijen hieronder noemen de versie die draait.</translation>
    </message>
</context>
<context>
    <name>PermissionsStepView</name>
    <message>
        <source>Let’s make your computer listen.</source>
        <translation>Laat je computer luisteren.</translation>
    </message>
    <message>
        <source>A few permissions let Nolvar hear you and write wherever you work. You’re in control of each one.</source>
        <translation>Met een paar toestemmingen kan Nolvar je horen en schrijven waar je ook werkt. Jij beslist over elke toestemming.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Grant all four to continue (%1/%2)</source>
        <translation>Verleen alle vier om door te gaan (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with limited setup</source>
        <translation>Doorgaan met beperkte instelling</translation>
    </message>
    <message>
        <source>Microphone is enough to start. The remaining grants unlock wake word, paste, and global hotkeys — grant them anytime in Settings → System.</source>
        <translation>Microfoon is genoeg om te beginnen. De andere toestemmingen ontgrendelen activeringswoord, plakken en algemene sneltoetsen – verleen ze wanneer je wilt via Instellingen → Systeem.</translation>
    </message>
</context>
<context>
    <name>PillContent</name>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Voice not recognized</source>
        <translation>Stem niet herkend</translation>
    </message>
</context>
<context>
    <name>PolishIntensities</name>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Schoon</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Netjes</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Herschrijven</translation>
    </message>
    <message>
        <source>No AI for normal dictation. If a saved snippet matches, Nolvar uses Tidy to fill it from your speech.</source>
        <translation>Geen AI bij gewoon dicteren. Past een opgeslagen fragment, dan vult Nolvar het met Netjes uit je spraak.</translation>
    </message>
    <message>
        <source>Punctuation, filler removal, self-corrections. Words stay as you said them.</source>
        <translation>Leestekens, stopwoorden weg, zelfcorrecties. Woorden blijven zoals je ze zei.</translation>
    </message>
    <message>
        <source>Light grammar fixes. Voice preserved. About 95% your original words.</source>
        <translation>Lichte grammaticacorrecties. Stijl blijft behouden. Ongeveer 95% je eigen woorden.</translation>
    </message>
    <message>
        <source>Full polish with tone applied. Restructures for the target format (e.g. email).</source>
        <translation>Volledige verfijning met toon. Herstructureert voor het doelformaat (bijv. e-mail).</translation>
    </message>
</context>
<context>
    <name>PolishPane</name>
    <message>
        <source>Polish</source>
        <translation>Verfijning</translation>
    </message>
    <message>
        <source>The voice Nolvar writes in by default — used for every app that has no per-app override. Apps with their own settings in Apps win when focused.</source>
        <translation>De stijl waarin Nolvar standaard schrijft – voor elke app zonder eigen instelling. Apps met eigen instellingen in Apps gaan voor als ze actief zijn.</translation>
    </message>
    <message>
        <source>Polish style</source>
        <translation>Verfijningsstijl</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Polish in a named register — pick one below.</source>
        <translation>Verfijn in een benoemd register – kies er hieronder een.</translation>
    </message>
    <message>
        <source>Custom prompt</source>
        <translation>Eigen instructie</translation>
    </message>
    <message>
        <source>Use your own free-form polish instruction for every app.</source>
        <translation>Gebruik je eigen vrije verfijningsinstructie voor elke app.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Eigen verfijningsinstructie</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation. Applies to every app that has no per-app prompt of its own. One paragraph max.</source>
        <translation>Vertel Nolvar in gewone taal hoe je dictaat herschreven moet worden. Geldt voor elke app zonder eigen instructie. Hooguit één alinea.</translation>
    </message>
    <message>
        <source>Tone presets</source>
        <translation>Toonsjablonen</translation>
    </message>
    <message>
        <source>Default polish intensity</source>
        <translation>Standaard verfijningsniveau</translation>
    </message>
    <message>
        <source>How much Nolvar cleans up your text after transcription. Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting. Apps with their own intensity in Apps win when focused.</source>
        <translation>Hoeveel Nolvar je tekst na de transcriptie opschoont. Snel blijft lokaal, tenzij een opgeslagen fragment past; dat ene dictaat gebruikt dan Netjes. Herschrijven maakt een volledig nieuwe opmaak. Apps met een eigen niveau in Apps gaan voor als ze actief zijn.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Verfijningsniveau</translation>
    </message>
</context>
<context>
    <name>PolishPaneModel</name>
    <message>
        <source>Your tone choice could not be saved, so it may be lost when Nolvar quits.</source>
        <translation>Je toonkeuze kon niet worden opgeslagen en kan verloren gaan als Nolvar afsluit.</translation>
    </message>
</context>
<context>
    <name>PostAction</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>↵ Enter</source>
        <translation>↵ Enter</translation>
    </message>
    <message>
        <source>Ctrl+↵ Ctrl+Enter</source>
        <translation>Ctrl+↵ Ctrl+Enter</translation>
    </message>
    <message>
        <source>⇧↵ Shift+Enter</source>
        <translation>⇧↵ Shift+Enter</translation>
    </message>
    <message>
        <source>⇥↵ Tab+Enter</source>
        <translation>⇥↵ Tab+Enter</translation>
    </message>
    <message>
        <source>Just paste. You hit Send yourself.</source>
        <translation>Alleen plakken. Je drukt zelf op Verzenden.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Druk na plakken op Enter – formulieren / chats verzenden met Enter.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Druk op Ctrl+Enter – verzenden in Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Druk op ⇧+Enter – nieuwe regel in apps waar Enter verzendt.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab en dan Enter – Trello-kaarttitels, Jira-samenvattingen.</translation>
    </message>
</context>
<context>
    <name>PostActions</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>↵ Enter</source>
        <translation>↵ Enter</translation>
    </message>
    <message>
        <source>Ctrl+↵ Ctrl+Enter</source>
        <translation>Ctrl+↵ Ctrl+Enter</translation>
    </message>
    <message>
        <source>⇧↵ Shift+Enter</source>
        <translation>⇧↵ Shift+Enter</translation>
    </message>
    <message>
        <source>⇥↵ Tab+Enter</source>
        <translation>⇥↵ Tab+Enter</translation>
    </message>
    <message>
        <source>Just paste. You hit Send yourself.</source>
        <translation>Alleen plakken. Je drukt zelf op Verzenden.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Druk na plakken op Enter – formulieren / chats verzenden met Enter.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Druk op Ctrl+Enter – verzenden in Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Druk op ⇧+Enter – nieuwe regel in apps waar Enter verzendt.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab en dan Enter – Trello-kaarttitels, Jira-samenvattingen.</translation>
    </message>
</context>
<context>
    <name>PracticeStepModel</name>
    <message>
        <source>ok so quick update, the thing we talked about is basically done, i’ll send the details over in a bit and we can figure out next steps</source>
        <translation>oké dus even een update, dat ding waar we het over hadden is eigenlijk klaar, ik stuur de details zo door en dan kijken we wat de volgende stappen zijn</translation>
    </message>
    <message>
        <source>POLISHED · %1</source>
        <translation>VERFIJND · %1</translation>
    </message>
    <message>
        <source>Say the phrase below using %1 — the mode you picked. Nolvar will polish it in your “%2” tone, and you can re-polish it into any other tone right from the island.</source>
        <translation>Zeg de zin hieronder met %1 – de modus die je koos. Nolvar verfijnt hem in je toon “%2”, en je kunt hem direct in het eiland in elke andere toon laten herschrijven.</translation>
    </message>
    <message>
        <source>Just start talking — no button. Nolvar begins when it hears your voice and stops on its own when you pause.</source>
        <translation>Begin gewoon te praten – zonder knop. Nolvar start als het je stem hoort en stopt vanzelf als je pauzeert.</translation>
    </message>
    <message>
        <source>Say “%1” out loud, then the phrase. Nolvar opens the moment it hears the wake word and closes when you pause.</source>
        <translation>Zeg hardop “%1” en dan de zin. Nolvar opent zodra het het activeringswoord hoort en sluit als je pauzeert.</translation>
    </message>
    <message>
        <source>Press and hold the button below and speak, then release when you’re done. In daily use: double-press-and-hold the touchpad or mouse, or hold %1.</source>
        <translation>Houd de knop hieronder ingedrukt, spreek en laat los als je klaar bent. Dagelijks: dubbelklik en houd vast op touchpad of muis, of houd %1 ingedrukt.</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>de dicteersneltoets</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Rond af in het eiland</translation>
    </message>
    <message>
        <source>Just start talking…</source>
        <translation>Begin gewoon te praten…</translation>
    </message>
    <message>
        <source>Waiting for the wake word…</source>
        <translation>Wachten op het activeringswoord…</translation>
    </message>
    <message>
        <source>Hold the button to talk</source>
        <translation>Houd de knop vast om te praten</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Verfijnd</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>Wachten op activeringswoord</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Luistert</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Microphone and Speech Recognition are needed for the wake word. Grant them in an earlier step, then come back.</source>
        <translation>Microfoon en Spraakherkenning zijn nodig voor het activeringswoord. Verleen ze in een eerdere stap en kom dan terug.</translation>
    </message>
    <message>
        <source>Microphone access is needed. Grant it in an earlier step, then come back.</source>
        <translation>Toegang tot de microfoon is nodig. Verleen die in een eerdere stap en kom dan terug.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the message again.</source>
        <translation>Niets gehoord. Zeg het bericht opnieuw.</translation>
    </message>
</context>
<context>
    <name>PracticeStepView</name>
    <message>
        <source>Try it for real.</source>
        <translation>Probeer het echt.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Zeg bijvoorbeeld</translation>
    </message>
    <message>
        <source>Speak naturally in any language you chose — Nolvar cleans up the rough edges.</source>
        <translation>Spreek gewoon in een van je gekozen talen – Nolvar werkt de ruwe randjes bij.</translation>
    </message>
    <message>
        <source>How to do it · %1</source>
        <translation>Zo doe je het · %1</translation>
    </message>
    <message>
        <source>Your first draft</source>
        <translation>Je eerste concept</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Je afgewerkte tekst verschijnt hier.</translation>
    </message>
    <message>
        <source>Want a different feel? Tap a tone in the island below to hear it re-polished — that’s how you change tone anytime.</source>
        <translation>Liever een ander gevoel? Klik hieronder in het eiland op een toon om het opnieuw verfijnd te horen – zo wijzig je de toon wanneer je wilt.</translation>
    </message>
    <message>
        <source>%1/%2 samples</source>
        <translation>%1/%2 voorbeelden</translation>
    </message>
    <message>
        <source>Listening — keep talking…</source>
        <translation>Luistert – blijf praten…</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <translation>Vasthouden om te praten</translation>
    </message>
    <message>
        <source>Not starting? Tap to record</source>
        <translation>Start het niet? Klik om op te nemen</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Gegevens &amp; privacy</translation>
    </message>
    <message>
        <source>How Nolvar handles your audio, transcripts, and account data.</source>
        <translation>Hoe Nolvar omgaat met je audio, transcripties en accountgegevens.</translation>
    </message>
    <message>
        <source>RETENTION</source>
        <translation>BEWAREN</translation>
    </message>
    <message>
        <source>Audio retention</source>
        <translation>Audio bewaren</translation>
    </message>
    <message>
        <source>Recordings are deleted from our servers immediately after polish.</source>
        <translation>Opnamen worden direct na het verfijnen van onze servers verwijderd.</translation>
    </message>
    <message>
        <source>Zero retention</source>
        <translation>Niets bewaard</translation>
    </message>
    <message>
        <source>Local history</source>
        <translation>Lokale geschiedenis</translation>
    </message>
    <message>
        <source>Dictations stay on this computer.</source>
        <translation>Dictaten blijven op deze computer.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSE</translation>
    </message>
    <message>
        <source>Write local diagnostic log</source>
        <translation>Lokaal diagnoselogboek schrijven</translation>
    </message>
    <message>
        <source>Share diagnostics with Nolvar</source>
        <translation>Diagnosegegevens delen met Nolvar</translation>
    </message>
    <message>
        <source>Periodically sends the recent event log (never your recordings or dictated text — content is stripped before it is written) so we can fix problems on real setups. One snapshot per account, replaced on every upload.</source>
        <translation>Stuurt regelmatig het recente gebeurtenislogboek (nooit je opnamen of gedicteerde tekst – inhoud wordt verwijderd voordat het wordt geschreven), zodat we problemen op echte systemen kunnen oplossen. Eén momentopname per account, bij elke upload vervangen.</translation>
    </message>
    <message>
        <source>COMPLIANCE</source>
        <translation>NALEVING</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>AVG</translation>
    </message>
    <message>
        <source>Data export + delete on request.</source>
        <translation>Gegevensexport + verwijdering op verzoek.</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Altijd aan</translation>
    </message>
</context>
<context>
    <name>PrivacyPaneModel</name>
    <message>
        <source>Stores recent app events on this computer for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Bewaart recente app-gebeurtenissen op deze computer voor supportverzoeken. Zet dit uit als je liever niets op schijf bewaart.</translation>
    </message>
    <message>
        <source>Stores recent app events to %1 for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Bewaart recente app-gebeurtenissen in %1 voor supportverzoeken. Zet dit uit als je liever niets op schijf bewaart.</translation>
    </message>
</context>
<context>
    <name>ReadinessTexts</name>
    <message>
        <source>Starting up</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Microfoon starten</translation>
    </message>
    <message>
        <source>Loading wake-word recogniser</source>
        <translation>Herkenning van activeringswoord laden</translation>
    </message>
    <message>
        <source>Warming up voice detection</source>
        <translation>Spraakdetectie voorbereiden</translation>
    </message>
    <message>
        <source>Calibrating voice gate</source>
        <translation>Stempoort kalibreren</translation>
    </message>
    <message>
        <source>Downloading voice model</source>
        <translation>Stemmodel downloaden</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>Microfoon toestaan</translation>
    </message>
    <message>
        <source>Microphone denied</source>
        <translation>Microfoon geweigerd</translation>
    </message>
    <message>
        <source>Mic unavailable</source>
        <translation>Microfoon niet beschikbaar</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Toegankelijkheid toestaan</translation>
    </message>
    <message>
        <source>Accessibility denied</source>
        <translation>Toegankelijkheid geweigerd</translation>
    </message>
    <message>
        <source>Allow Speech Recognition</source>
        <translation>Spraakherkenning toestaan</translation>
    </message>
    <message>
        <source>Speech Recognition denied</source>
        <translation>Spraakherkenning geweigerd</translation>
    </message>
    <message>
        <source>Enroll your voice</source>
        <translation>Leer je stem in</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Backend unavailable</source>
        <translation>Server niet beschikbaar</translation>
    </message>
    <message>
        <source>Storage error</source>
        <translation>Opslagfout</translation>
    </message>
    <message>
        <source>Headset mic guarded</source>
        <translation>Headsetmicrofoon beschermd</translation>
    </message>
    <message>
        <source>Listening stopped</source>
        <translation>Luisteren gestopt</translation>
    </message>
    <message>
        <source>Allow Keyboard Access</source>
        <translation>Toetsenbordtoegang toestaan</translation>
    </message>
    <message>
        <source>Keyboard Access denied</source>
        <translation>Toetsenbordtoegang geweigerd</translation>
    </message>
</context>
<context>
    <name>RecentDictationsModel</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>Not delivered: Nolvar quit before this dictation was finished</source>
        <translation>Niet afgeleverd: Nolvar werd afgesloten voordat dit dictaat klaar was</translation>
    </message>
    <message>
        <source>Not delivered: the text was left in the clipboard to paste by hand</source>
        <translation>Niet afgeleverd: de tekst is op het klembord gezet om met de hand te plakken</translation>
    </message>
</context>
<context>
    <name>RetryError</name>
    <message>
        <source>Couldn’t bring %1 to the foreground for paste.</source>
        <translation>Kon %1 niet naar voren halen om te plakken.</translation>
    </message>
    <message>
        <source>This event isn’t retryable.</source>
        <translation>Deze gebeurtenis kan niet opnieuw worden geprobeerd.</translation>
    </message>
    <message>
        <source>Audio file no longer exists — can’t re-transcribe.</source>
        <translation>Audiobestand bestaat niet meer – opnieuw transcriberen kan niet.</translation>
    </message>
</context>
<context>
    <name>RightRailModel</name>
    <message>
        <source>Unlocked — your voice signature is active.</source>
        <translation>Ontgrendeld – je stemhandtekening is actief.</translation>
    </message>
    <message>
        <source>Discover how you use your voice.</source>
        <translation>Ontdek hoe je je stem gebruikt.</translation>
    </message>
    <message>
        <source>UNLOCKED</source>
        <translation>ONTGRENDELD</translation>
    </message>
    <message>
        <source>Unlocks in %1 words</source>
        <translation>Ontgrendelt over %1 woorden</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <comment>unit after a count of days</comment>
        <translation>
            <numerusform>dag</numerusform>
            <numerusform>dagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RightRailView</name>
    <message>
        <source>· Session</source>
        <translation>· Sessie</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>woorden totaal</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>wpm</translation>
    </message>
    <message>
        <source>Voice profile</source>
        <translation>Stemprofiel</translation>
    </message>
    <message>
        <source>Your Voice Profile</source>
        <translation>Je stemprofiel</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Ctrl F</source>
        <translation>Ctrl F</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Zoekopdracht wissen</translation>
    </message>
</context>
<context>
    <name>ServiceHealth</name>
    <message>
        <source>Degraded: %1</source>
        <translation>Beperkt: %1</translation>
    </message>
    <message>
        <source>Failed (retry in %1s): %2</source>
        <translation>Mislukt (opnieuw over %1 s): %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>Fatal: %1</source>
        <translation>Fataal: %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Niet gestart</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>One or more services in fatal state</source>
        <translation>Een of meer diensten in fatale toestand</translation>
    </message>
</context>
<context>
    <name>ServiceHealthPane</name>
    <message>
        <source>Service health</source>
        <translation>Status van diensten</translation>
    </message>
    <message>
        <source>Live status of every critical background service. Tap Restart on any service that’s stuck in an error state.</source>
        <translation>Live status van elke belangrijke achtergronddienst. Klik op Herstarten bij een dienst die in een fouttoestand vastzit.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Restarting…</source>
        <translation>Herstarten…</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>No services registered yet.</source>
        <translation>Nog geen diensten geregistreerd.</translation>
    </message>
    <message>
        <source>Services register themselves on startup. If this list stays empty, check that ambient listening is enabled.</source>
        <translation>Diensten registreren zich bij het starten. Blijft deze lijst leeg, controleer dan of continu luisteren aan staat.</translation>
    </message>
    <message>
        <source>Service health is rebuilt fresh on every app launch. Background recovery (retry, watchdog, auto-restart) runs automatically for most failures — the Restart button is for cases where automatic recovery has exhausted its budget.</source>
        <translation>De status van diensten wordt bij elke start opnieuw opgebouwd. Herstel op de achtergrond (opnieuw proberen, watchdog, automatisch herstarten) loopt bij de meeste fouten vanzelf – de knop Herstarten is voor gevallen waarin het automatische herstel zijn budget heeft opgebruikt.</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>het bestand bevat %1 bytes, meer dan %2</translation>
    </message>
    <message>
        <source>the file nests %1 lists or maps, more than %2</source>
        <translation>het bestand nest %1 lijsten of tabellen, meer dan %2</translation>
    </message>
    <message>
        <source>the file holds a stored value of a kind Nolvar never writes (%1)</source>
        <translation>het bestand bevat een waarde van een soort die Nolvar nooit schrijft (%1)</translation>
    </message>
    <message>
        <source>a stored value is cut short or damaged</source>
        <translation>een opgeslagen waarde is afgebroken of beschadigd</translation>
    </message>
    <message>
        <source>a stored list claims %1 entries, more than it holds</source>
        <translation>een opgeslagen lijst meldt %1 items, meer dan erin staan</translation>
    </message>
    <message>
        <source>the file nests lists or maps more than %1 deep</source>
        <translation>het bestand nest lijsten of tabellen dieper dan %1 niveaus</translation>
    </message>
</context>
<context>
    <name>SettingsPaneTexts</name>
    <message>
        <source>Activation</source>
        <translation>Activering</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stem</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Verfijning</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Na plakken</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Smart Typing</source>
        <translation>Slim typen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Gegevens &amp; privacy</translation>
    </message>
    <message>
        <source>Voice Lab</source>
        <translation>Stemlab</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Ontwikkelaar</translation>
    </message>
</context>
<context>
    <name>SettingsRootView</name>
    <message>
        <source>· Settings</source>
        <translation>· Instellingen</translation>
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
        <translation>Klaar</translation>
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
        <translation>Inzichten</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Woordenboek</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Fragmenten</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Opdrachten</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 bijwerken</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 installeren</translation>
    </message>
    <message>
        <source>Package updates</source>
        <translation>Pakketupdates</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Bijwerken mislukt</translation>
    </message>
    <message>
        <source>Check updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Checking updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Up-to-date</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Updates uit (dev)</translation>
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
        <translation>Welkom terug.</translation>
    </message>
    <message>
        <source>Your voice. Your Nolvar.</source>
        <translation>Jouw stem. Jouw Nolvar.</translation>
    </message>
    <message>
        <source>Your session expired. Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Je sessie is verlopen. Meld je opnieuw aan om verder te dicteren – je instellingen en stemprofiel blijven op deze computer. Je rondt af in je browser en komt vanzelf hier terug.</translation>
    </message>
    <message>
        <source>Sign in to start turning speech into finished writing. Your browser will open, then bring you right back here.</source>
        <translation>Meld je aan om spraak om te zetten in afgewerkte tekst. Je browser opent en brengt je daarna meteen hier terug.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Doorgaan met Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Doorgaan met Google</translation>
    </message>
    <message>
        <source>Opening your browser…</source>
        <translation>Je browser openen…</translation>
    </message>
    <message>
        <source>Finish in your browser — you’ll come back here automatically.</source>
        <translation>Rond af in je browser – je komt vanzelf hier terug.</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Aanmelding afronden…</translation>
    </message>
    <message>
        <source>Nothing happened? Start over</source>
        <translation>Gebeurde er niets? Opnieuw beginnen</translation>
    </message>
    <message>
        <source>By signing in you agree to our Terms and Privacy Policy.</source>
        <translation>Door je aan te melden ga je akkoord met onze Voorwaarden en ons Privacybeleid.</translation>
    </message>
    <message>
        <source>You signed out.</source>
        <translation>Je bent afgemeld.</translation>
    </message>
    <message>
        <source>Sign in to dictate.</source>
        <translation>Meld je aan om te dicteren.</translation>
    </message>
    <message>
        <source>Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Meld je opnieuw aan om verder te dicteren — je instellingen en stemprofiel blijven op deze computer. Je rondt af in je browser en komt daarna vanzelf hier terug.</translation>
    </message>
    <message>
        <source>Sign in to keep turning speech into finished writing — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Meld je aan om spraak te blijven omzetten in afgewerkte tekst — je instellingen en stemprofiel blijven op deze computer. Je rondt af in je browser en komt daarna vanzelf hier terug.</translation>
    </message>
    <message>
        <source>Waiting for your keyring.</source>
        <translation>Wachten op je sleutelbos.</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which is locked or isn’t answering yet. Unlock it and you’re back in by yourself — there’s no need to sign in again.</source>
        <translation>Nolvar bewaart je aanmelding in je sleutelbos, die vergrendeld is of nog niet reageert. Ontgrendel hem en je bent vanzelf weer binnen — opnieuw aanmelden is niet nodig.</translation>
    </message>
</context>
<context>
    <name>SignedInCard</name>
    <message>
        <source>Signed in</source>
        <translation>Aangemeld</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Use another account</source>
        <translation>Ander account gebruiken</translation>
    </message>
    <message>
        <source>You can continue with this account or sign out and connect a different Apple/Google account.</source>
        <translation>Je kunt doorgaan met dit account, of je afmelden en een ander Apple- of Google-account koppelen.</translation>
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
        <translation>Een ander programma heeft de plaats van Nolvar ingenomen</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>een onbekend programma</translation>
    </message>
    <message>
        <source>%1 (process %2) holds the name Nolvar uses on the session bus, but it is not Nolvar. Nolvar hands it nothing and runs on its own; quit that program before you start Nolvar again.</source>
        <translation>%1 (proces %2) bezet de naam die Nolvar op de sessiebus gebruikt, maar is Nolvar niet. Nolvar geeft het niets door en werkt op zichzelf; sluit dat programma voordat je Nolvar opnieuw start.</translation>
    </message>
</context>
<context>
    <name>SnippetEditorModel</name>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>%1 regels · %2 tekens</translation>
    </message>
    <message>
        <source>Edit snippet</source>
        <translation>Fragment bewerken</translation>
    </message>
    <message>
        <source>Teach Nolvar a snippet</source>
        <translation>Leer Nolvar een fragment</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n teken</numerusform>
            <numerusform>%n tekens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetEditorSheet</name>
    <message>
        <source>Say a short trigger — get a full block of text back.</source>
        <translation>Zeg een korte trigger – en krijg een heel tekstblok terug.</translation>
    </message>
    <message>
        <source>Click to disable (won’t fire)</source>
        <translation>Klik om uit te schakelen (wordt niet geactiveerd)</translation>
    </message>
    <message>
        <source>Click to enable</source>
        <translation>Klik om in te schakelen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>WHEN YOU SAY</source>
        <translation>ALS JE ZEGT</translation>
    </message>
    <message>
        <source>your trigger</source>
        <translation>je trigger</translation>
    </message>
    <message>
        <source>your expansion text</source>
        <translation>je tekst</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>TRIGGER</translation>
    </message>
    <message>
        <source>sig</source>
        <translation>sig</translation>
    </message>
    <message>
        <source>EXPANSION</source>
        <translation>TEKST</translation>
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
        <translation>Letterlijk</translation>
    </message>
    <message>
        <source>Fill from speech</source>
        <translation>Vullen uit spraak</translation>
    </message>
    <message>
        <source>Always insert the body exactly as written (signatures, addresses, canned replies).</source>
        <translation>Voeg de tekst altijd precies zo in als geschreven (handtekeningen, adressen, standaardantwoorden).</translation>
    </message>
    <message>
        <source>Always treat the body as a format and organize your dictation into its sections. A match uses Tidy when the app is set to Fast.</source>
        <translation>Behandel de tekst altijd als sjabloon en orden je dictaat in de onderdelen ervan. Een match gebruikt Netjes als de app op Snel staat.</translation>
    </message>
    <message>
        <source>Nolvar decides: insert the text as-is, or fill a template from your dictation. A match can use Tidy even when the app is set to Fast.</source>
        <translation>Nolvar beslist: de tekst ongewijzigd invoegen, of een sjabloon vullen uit je dictaat. Een match kan Netjes gebruiken, ook als de app op Snel staat.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variabelen</translation>
    </message>
    <message>
        <source>INSERT VARIABLE</source>
        <translation>VARIABELE INVOEGEN</translation>
    </message>
    <message>
        <source>Variables resolve at the moment you dictate.</source>
        <translation>Variabelen worden ingevuld op het moment dat je dicteert.</translation>
    </message>
    <message numerus="yes">
        <source>Fire in %n apps</source>
        <translation>
            <numerusform>Activeren in %n app</numerusform>
            <numerusform>Activeren in %n apps</numerusform>
        </translation>
    </message>
    <message>
        <source>Fire in all apps</source>
        <translation>Activeren in alle apps</translation>
    </message>
    <message>
        <source>PICK APPS</source>
        <translation>APPS KIEZEN</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Custom app IDs</source>
        <translation>Eigen app-ID’s</translation>
    </message>
    <message>
        <source>Comma-separated desktop app IDs. For apps not in the list above.</source>
        <translation>Door komma’s gescheiden app-ID’s van het bureaublad. Voor apps die niet in de lijst hierboven staan.</translation>
    </message>
    <message>
        <source>Save snippet</source>
        <translation>Fragment opslaan</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Vul beide velden in</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n teken</numerusform>
            <numerusform>%n tekens</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>‘%1’</translation>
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
        <translation>%1 u</translation>
    </message>
    <message>
        <source>use</source>
        <translation>keer gebruikt</translation>
    </message>
    <message>
        <source>uses</source>
        <translation>keer gebruikt</translation>
    </message>
    <message>
        <source>snippet</source>
        <translation>fragment</translation>
    </message>
    <message>
        <source>snippets</source>
        <translation>fragmenten</translation>
    </message>
    <message>
        <source>trigger fired</source>
        <translation>keer geactiveerd</translation>
    </message>
    <message>
        <source>triggers fired</source>
        <translation>keer geactiveerd</translation>
    </message>
    <message>
        <source>saved typing</source>
        <translation>typen bespaard</translation>
    </message>
    <message>
        <source>Couldn’t export the snippets: %1</source>
        <translation>Kon de fragmenten niet exporteren: %1</translation>
    </message>
</context>
<context>
    <name>SnippetVariableResolver</name>
    <message>
        <source>Today’s date</source>
        <translation>Datum van vandaag</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Huidige tijd</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>Whatever you copied last</source>
        <translation>Wat je het laatst hebt gekopieerd</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Huidige app</translation>
    </message>
    <message>
        <source>Your email</source>
        <translation>Je e-mailadres</translation>
    </message>
    <message>
        <source>From your Nolvar sign-in</source>
        <translation>Uit je Nolvar-aanmelding</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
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
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>%1 regels · %2 tekens</translation>
    </message>
    <message>
        <source>NEVER FIRED</source>
        <translation>NOOIT GEACTIVEERD</translation>
    </message>
    <message>
        <source>· Snippets</source>
        <translation>· Fragmenten</translation>
    </message>
    <message>
        <source>Speak short. Send long.</source>
        <translation>Kort zeggen. Lang versturen.</translation>
    </message>
    <message>
        <source>Trigger any block of text with a short voice cue.</source>
        <translation>Activeer elk tekstblok met een kort gesproken signaal.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>CSV importeren…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exporteren…</translation>
    </message>
    <message>
        <source>+  New snippet</source>
        <translation>+  Nieuw fragment</translation>
    </message>
    <message>
        <source>LIVE IN DICTATION</source>
        <translation>ACTIEF BIJ DICTEREN</translation>
    </message>
    <message>
        <source>Say the trigger anywhere</source>
        <translation>Zeg de trigger waar dan ook</translation>
    </message>
    <message>
        <source>Search triggers or body…</source>
        <translation>Triggers of tekst zoeken…</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Meest gebruikt</translation>
    </message>
    <message>
        <source>A → Z</source>
        <translation>A → Z</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Nog geen fragmenten</translation>
    </message>
    <message>
        <source>Define a trigger like “sig” — say it once, get your full email signature back. Great for addresses, intros, and prompt templates.</source>
        <translation>Stel een trigger in zoals “sig” – zeg hem één keer en krijg je hele e-mailhandtekening terug. Handig voor adressen, introducties en promptsjablonen.</translation>
    </message>
    <message>
        <source>Create first snippet</source>
        <translation>Eerste fragment maken</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Geen resultaten voor “%1”.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Zoekopdracht wissen</translation>
    </message>
    <message>
        <source>All snippets</source>
        <translation>Alle fragmenten</translation>
    </message>
    <message>
        <source>Use your snippet for this template?</source>
        <translation>Je eigen fragment gebruiken voor dit sjabloon?</translation>
    </message>
    <message>
        <source>Already in Nolvar</source>
        <translation>Al in Nolvar</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>One of your snippets already says this.</source>
        <translation>Een van je fragmenten zegt dit al.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide houden</translation>
    </message>
    <message>
        <source>Use mine</source>
        <translation>Het mijne gebruiken</translation>
    </message>
    <message>
        <source>Export snippets</source>
        <translation>Fragmenten exporteren</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Meer acties</translation>
    </message>
</context>
<context>
    <name>SoundClassifier</name>
    <message>
        <source>Warming up</source>
        <translation>Opwarmen</translation>
    </message>
    <message>
        <source>Voice detection recovery pending</source>
        <translation>Herstel van stemdetectie in afwachting</translation>
    </message>
    <message>
        <source>Voice detection</source>
        <translation>Stemdetectie</translation>
    </message>
    <message>
        <source>Detects when you’re speaking so wake-words and always-on can react. Uses an on-device speech model and sound heuristics.</source>
        <translation>Detecteert wanneer je spreekt, zodat activeringswoord en Altijd aan kunnen reageren. Gebruikt een spraakmodel op het apparaat en geluidsheuristiek.</translation>
    </message>
    <message>
        <source>Voice detection waiting for microphone audio</source>
        <translation>Stemdetectie wacht op audio van de microfoon</translation>
    </message>
    <message>
        <source>Voice detection stopped — auto-restart in flight</source>
        <translation>Stemdetectie gestopt – automatisch herstarten bezig</translation>
    </message>
</context>
<context>
    <name>SpeakChip</name>
    <message>
        <source>Speak</source>
        <translation>Spreek</translation>
    </message>
    <message>
        <source>Speak   %1</source>
        <translation>Spreek   %1</translation>
    </message>
</context>
<context>
    <name>SpeakerModelFolder</name>
    <message>
        <source>Place a speaker model (%1 or %2) in %3.</source>
        <translation>Zet een sprekermodel (%1 of %2) in %3.</translation>
    </message>
    <message>
        <source>Speaker model missing</source>
        <translation>Sprekermodel ontbreekt</translation>
    </message>
    <message>
        <source>No speaker model is installed, so your voice cannot be told from others. %1</source>
        <translation>Er is geen sprekermodel geïnstalleerd, dus je stem kan niet van andere worden onderscheiden. %1</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifier</name>
    <message>
        <source>Owner voice</source>
        <translation>Stem van eigenaar</translation>
    </message>
    <message>
        <source>Recognises your voice in hands-free dictation.</source>
        <translation>Herkent je stem bij handsfree dicteren.</translation>
    </message>
    <message>
        <source>No speaker model is installed in the models folder: your voice cannot be recognised.</source>
        <translation>Er is geen sprekermodel geïnstalleerd in de modellenmap: je stem kan niet worden herkend.</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifierService</name>
    <message>
        <source>Couldn’t decode audio at %1.</source>
        <translation>Kon audio op %1 niet decoderen.</translation>
    </message>
    <message>
        <source>Need at least one enrollment sample.</source>
        <translation>Minstens één stemvoorbeeld nodig.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheet</name>
    <message>
        <source>Languages I speak</source>
        <translation>Talen die ik spreek</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>BESCHIKBAAR</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Talen zoeken</translation>
    </message>
    <message>
        <source>Speech recognition listens for your languages — guessing is unreliable on short clips.</source>
        <translation>Spraakherkenning luistert naar jouw talen — raden is onbetrouwbaar bij korte opnames.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheetModel</name>
    <message>
        <source>ACTIVE (PRIMARY)</source>
        <translation>ACTIEF (HOOFDTAAL)</translation>
    </message>
    <message>
        <source>ACTIVE (PRIMARY FIRST)</source>
        <translation>ACTIEF (HOOFDTAAL EERST)</translation>
    </message>
</context>
<context>
    <name>StepChoiceSaver</name>
    <message>
        <source>Your choice could not be saved, so Nolvar may not remember it. Continue again to go on anyway.</source>
        <translation>Je keuze kon niet worden opgeslagen, dus Nolvar onthoudt die misschien niet. Klik nogmaals op Doorgaan om toch verder te gaan.</translation>
    </message>
</context>
<context>
    <name>StepLabels</name>
    <message>
        <source>Permissions</source>
        <translation>Toestemmingen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Leren</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Oefenen</translation>
    </message>
    <message>
        <source>First App</source>
        <translation>Eerste app</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckModel</name>
    <message>
        <source>I heard you say %1, but I wrote %2.</source>
        <translation>Ik hoorde je %1 zeggen, maar ik schreef %2.</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckSheet</name>
    <message>
        <source>Should I learn this?</source>
        <translation>Zal ik dit leren?</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>I heard you say</source>
        <translation>Ik hoorde je zeggen</translation>
    </message>
    <message>
        <source>but I wrote</source>
        <translation>maar ik schreef</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Teach Nolvar</source>
        <translation>Leer Nolvar</translation>
    </message>
    <message>
        <source>teach</source>
        <translation>leren</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>overslaan</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Alles bijgewerkt</translation>
    </message>
    <message>
        <source>I’ll keep listening.</source>
        <translation>Ik blijf luisteren.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>‘%1’</translation>
    </message>
</context>
<context>
    <name>SuggestionDropdownView</name>
    <message>
        <source>Generating suggestions…</source>
        <translation>Suggesties maken…</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>Geen suggesties</translation>
    </message>
</context>
<context>
    <name>SuggestionRow</name>
    <message>
        <source>Suggestion %1: %2</source>
        <translation>Suggestie %1: %2</translation>
    </message>
    <message>
        <source>Press Tab to accept</source>
        <translation>Druk op Tab om te accepteren</translation>
    </message>
    <message>
        <source>Press Control %1 to insert</source>
        <translation>Druk op Ctrl %1 om in te voegen</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
</context>
<context>
    <name>SystemPane</name>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>OS permissions and updates.</source>
        <translation>Systeemtoestemmingen en updates.</translation>
    </message>
    <message>
        <source>REQUIRED PERMISSIONS</source>
        <translation>VEREISTE TOESTEMMINGEN</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>UPDATES</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Current build</source>
        <translation>Huidige versie</translation>
    </message>
</context>
<context>
    <name>SystemPaneModel</name>
    <message>
        <source>CHECKING</source>
        <translation>CONTROLEREN</translation>
    </message>
    <message>
        <source>No update server</source>
        <translation>Geen updateserver</translation>
    </message>
    <message>
        <source>Update server: %1</source>
        <translation>Updateserver: %1</translation>
    </message>
</context>
<context>
    <name>TonePresetLocalization</name>
    <message>
        <source>Casual</source>
        <translation>Informeel</translation>
    </message>
    <message>
        <source>Quick &amp; friendly</source>
        <translation>Snel &amp; vriendelijk</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Informeel zakelijk</translation>
    </message>
    <message>
        <source>Polished but human</source>
        <translation>Verzorgd maar menselijk</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formeel</translation>
    </message>
    <message>
        <source>Email-grade</source>
        <translation>Klaar voor e-mail</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professioneel</translation>
    </message>
    <message>
        <source>Buttoned-up</source>
        <translation>Keurig en zakelijk</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Krachtig</translation>
    </message>
    <message>
        <source>Short &amp; strong</source>
        <translation>Kort &amp; krachtig</translation>
    </message>
</context>
<context>
    <name>ToneStepView</name>
    <message>
        <source>Make it sound like you.</source>
        <translation>Laat het klinken als jij.</translation>
    </message>
    <message>
        <source>Same thought, a different feeling. Pick your everyday tone and watch the example change.</source>
        <translation>Dezelfde gedachte, een ander gevoel. Kies je dagelijkse toon en zie het voorbeeld veranderen.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>TrackpadHoldDemo</name>
    <message>
        <source>Good. Now click again and keep holding.</source>
        <translation>Goed. Klik nu nog eens en houd vast.</translation>
    </message>
    <message>
        <source>Holding. Speak while this stays lit.</source>
        <translation>Vastgehouden. Spreek zolang dit oplicht.</translation>
    </message>
    <message>
        <source>Perfect. Release finishes the phrase.</source>
        <translation>Perfect. Loslaten rondt de zin af.</translation>
    </message>
    <message>
        <source>Try it here: click, then click-and-hold.</source>
        <translation>Probeer het hier: klik, dan klikken en vasthouden.</translation>
    </message>
</context>
<context>
    <name>TrackpadPracticeArea</name>
    <message>
        <source>Click · hold · release</source>
        <translation>Klik · vasthouden · loslaten</translation>
    </message>
    <message>
        <source>Double-press and hold to dictate</source>
        <translation>Dubbelklikken en vasthouden om te dicteren</translation>
    </message>
</context>
<context>
    <name>TranslateTarget</name>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>My second language</source>
        <translation>Mijn tweede taal</translation>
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
        <translation>· Dicteren proberen</translation>
    </message>
</context>
<context>
    <name>TryDictationModel</name>
    <message>
        <source>Start a dictation right from this window. The result lands in your clipboard so you can paste anywhere.</source>
        <translation>Start een dictaat direct vanuit dit venster. Het resultaat komt op je klembord, zodat je het overal kunt plakken.</translation>
    </message>
    <message>
        <source>Speak naturally — Nolvar is recording. Tap Stop when you’re done.</source>
        <translation>Spreek gewoon – Nolvar neemt op. Klik op Stoppen als je klaar bent.</translation>
    </message>
    <message>
        <source>Polishing… cleaning up filler and applying your tone.</source>
        <translation>Verfijnen… stopwoorden weg, je toon erop.</translation>
    </message>
    <message>
        <source>Polished: “%1”</source>
        <translation>Verfijnd: “%1”</translation>
    </message>
    <message>
        <source>Start dictating</source>
        <translation>Dicteren starten</translation>
    </message>
    <message>
        <source>Stop &amp; polish</source>
        <translation>Stoppen &amp; verfijnen</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Bezig…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>TryItStateLabel</name>
    <message>
        <source>READY</source>
        <translation>KLAAR</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>LUISTERT</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>VERFIJNEN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>GEREED</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>MISLUKT</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>This build has no updater of its own. Updates come from your package manager or from the project’s releases.</source>
        <translation>Deze versie heeft geen eigen updater. Updates komen via je pakketbeheerder of de releases van het project.</translation>
    </message>
    <message>
        <source>Update checker is busy or unavailable.</source>
        <translation>Zoeken naar updates is bezig of niet beschikbaar.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UrlError</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Het verzoek is geannuleerd.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Time-out bij het verzoek.</translation>
    </message>
    <message>
        <source>A server with the specified hostname could not be found.</source>
        <translation>Er is geen server met deze hostnaam gevonden.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Kan geen verbinding maken met de server.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>De netwerkverbinding is verbroken.</translation>
    </message>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>De internetverbinding lijkt offline te zijn.</translation>
    </message>
    <message>
        <source>A secure connection to the server cannot be made.</source>
        <translation>Er kan geen beveiligde verbinding met de server worden gemaakt.</translation>
    </message>
    <message>
        <source>The server returned a bad response.</source>
        <translation>De server gaf een ongeldig antwoord.</translation>
    </message>
    <message>
        <source>The URL is not supported.</source>
        <translation>De URL wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Too many HTTP redirects.</source>
        <translation>Te veel HTTP-omleidingen.</translation>
    </message>
    <message>
        <source>The server requires authentication.</source>
        <translation>De server vereist authenticatie.</translation>
    </message>
    <message>
        <source>The server requires a client certificate.</source>
        <translation>De server vereist een clientcertificaat.</translation>
    </message>
    <message>
        <source>The server can only be reached over a secure connection.</source>
        <translation>De server is alleen bereikbaar via een beveiligde verbinding.</translation>
    </message>
</context>
<context>
    <name>UserSession</name>
    <message>
        <source>Couldn’t reach Nolvar’s servers to delete your account. Please sign in again and retry the delete from Account → Delete account data.</source>
        <translation>Kan de servers van Nolvar niet bereiken om je account te verwijderen. Meld je opnieuw aan en probeer het nogmaals via Account → Accountgegevens verwijderen.</translation>
    </message>
</context>
<context>
    <name>VoiceCommandStore</name>
    <message>
        <source>Add a command name.</source>
        <translation>Voeg een naam voor de opdracht toe.</translation>
    </message>
    <message>
        <source>Add at least one trigger phrase.</source>
        <translation>Voeg minstens één triggerzin toe.</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlow</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>threshold %1</source>
        <translation>drempel %1</translation>
    </message>
    <message>
        <source>Currently enrolled with %1 templates. Re-enrolling replaces them.</source>
        <translation>Nu ingeleerd met %1 sjablonen. Opnieuw inleren vervangt ze.</translation>
    </message>
    <message>
        <source>A voice profile cannot be made on this computer until a speaker model is installed. %1</source>
        <translation>Op deze computer kan pas een stemprofiel worden gemaakt als er een sprekermodel is geïnstalleerd. %1</translation>
    </message>
    <message>
        <source>%1 phrases recorded. Nolvar keeps sharpening your voiceprint as you use it — %2 templates so far.</source>
        <translation>%1 zinnen opgenomen. Nolvar blijft je stemafdruk aanscherpen terwijl je het gebruikt – tot nu toe %2 sjablonen.</translation>
    </message>
    <message>
        <source>Threshold set to %1 dB · noise %2 dB · speech %3 dB</source>
        <translation>Drempel op %1 dB · ruis %2 dB · spraak %3 dB</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Opnieuw inleren</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>Pick at least one language</source>
        <translation>Kies minstens één taal</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Test my voice</source>
        <translation>Mijn stem testen</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Opnieuw testen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>That was too short — read the whole line, then press Stop.</source>
        <translation>Dat was te kort – lees de hele regel en druk dan op Stoppen.</translation>
    </message>
    <message>
        <source>We couldn’t hear you — check your microphone and read the line again.</source>
        <translation>We konden je niet horen – controleer je microfoon en lees de regel opnieuw.</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlowView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Teach Nolvar your voice</source>
        <translation>Leer Nolvar je stem</translation>
    </message>
    <message>
        <source>We’ll record short samples in the languages you speak — different volumes and intonations — so always-listening fires for YOUR voice and ignores everyone else (TV, Instagram, coworkers).</source>
        <translation>We nemen korte voorbeelden op in de talen die je spreekt – met verschillende volumes en intonaties – zodat continu luisteren alleen op JOUW stem reageert en alle anderen negeert (tv, Instagram, collega’s).</translation>
    </message>
    <message>
        <source>Which languages do you speak?</source>
        <translation>Welke talen spreek je?</translation>
    </message>
    <message>
        <source>We’ll record %1 short samples per language at different intonations. Your voiceprint then knows you across all of them.</source>
        <translation>We nemen per taal %1 korte voorbeelden op met verschillende intonaties. Je stemafdruk herkent je dan in al die talen.</translation>
    </message>
    <message>
        <source>Picked: %1</source>
        <translation>Gekozen: %1</translation>
    </message>
    <message>
        <source>%1 quick phrases — about a minute</source>
        <translation>%1 korte zinnen – ongeveer een minuut</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Stemafdruk opslaan…</translation>
    </message>
    <message>
        <source>No voice profile on this computer yet</source>
        <translation>Nog geen stemprofiel op deze computer</translation>
    </message>
    <message>
        <source>Voiceprint built</source>
        <translation>Stemafdruk gemaakt</translation>
    </message>
    <message>
        <source>MIC TUNED FOR THIS DEVICE</source>
        <translation>MICROFOON AFGESTEMD OP DIT APPARAAT</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Testresultaat</translation>
    </message>
    <message>
        <source>Test it</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Speak any phrase to verify your voice scores above the threshold.</source>
        <translation>Spreek een willekeurige zin in om te controleren of je stem boven de drempel scoort.</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>GESLAAGD</translation>
    </message>
    <message>
        <source>BELOW THRESHOLD</source>
        <translation>ONDER DE DREMPEL</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Helemaal klaar</translation>
    </message>
    <message>
        <source>Always-listening will now fire only when YOU speak. Your voiceprint adapts as you use the app — every successful dictation refines it.</source>
        <translation>Continu luisteren reageert nu alleen als JIJ spreekt. Je stemafdruk past zich aan terwijl je de app gebruikt – elk geslaagd dictaat verfijnt hem.</translation>
    </message>
    <message>
        <source>Adjustable later in Settings → Voice Lab.</source>
        <translation>Later aan te passen via Instellingen → Stemlab.</translation>
    </message>
</context>
<context>
    <name>VoiceKeyParser</name>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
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
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>No key found in “%1”.</source>
        <translation>Geen toets gevonden in “%1”.</translation>
    </message>
    <message>
        <source>Unknown key “%1”.</source>
        <translation>Onbekende toets “%1”.</translation>
    </message>
    <message>
        <source>Add at least one key.</source>
        <translation>Voeg minstens één toets toe.</translation>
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
        <translation>Deze knoppen bepalen hoe Nolvar beslist of een fragment stem is en of het jouw stem is. De standaarden zijn afgestemd op duizenden combinaties van microfoon en ruimte en werken voor de meeste opstellingen – wijzig ze alleen als je een probleem hebt gemeten dat je kunt beschrijven.</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>Alles terugzetten naar standaard</translation>
    </message>
    <message>
        <source>Reset all advanced tuning?</source>
        <translation>Alle geavanceerde afstelling herstellen?</translation>
    </message>
    <message>
        <source>Your customised values for all 10 advanced sliders will be cleared. Nolvar will fall back to your enrolment baseline (if you enrolled) or the shipped defaults. Sliders change immediately on the next utterance.</source>
        <translation>Je eigen waarden voor alle 10 geavanceerde schuifregelaars worden gewist. Nolvar valt terug op de basis van je inleren (als je hebt ingeleerd) of de meegeleverde standaarden. Schuifregelaars werken direct vanaf de volgende uitspraak.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>VoiceLabAlwaysOnPanelModel</name>
    <message>
        <source>Capturing right now</source>
        <translation>Neemt nu op</translation>
    </message>
    <message>
        <source>Engaged, waiting for voice</source>
        <translation>Actief, wacht op stem</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Opwarmen…</translation>
    </message>
    <message>
        <source>Paused — Nolvar window is focused</source>
        <translation>Gepauzeerd terwijl het eigen venster van Nolvar vooraan staat</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>wasn’t your voice</source>
        <translation>was niet jouw stem</translation>
    </message>
    <message>
        <source>no speech heard</source>
        <translation>geen spraak gehoord</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>te kort</translation>
    </message>
    <message>
        <source>not for Nolvar</source>
        <translation>niet voor Nolvar</translation>
    </message>
    <message>
        <source>empty transcript</source>
        <translation>lege transcriptie</translation>
    </message>
    <message>
        <source>Last skip: %1</source>
        <translation>Laatst overgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboard</name>
    <message>
        <source>Mic</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Opnieuw inleren</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>Mic is off until you press your dictation hotkey. Nothing is being captured right now.</source>
        <translation>De microfoon staat uit tot je op je dicteersneltoets drukt. Er wordt nu niets opgenomen.</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Activeringswoord</translation>
    </message>
    <message>
        <source>Matched “%1”</source>
        <translation>“%1” herkend</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>via %1</translation>
    </message>
    <message>
        <source>Hearing: “%1”</source>
        <translation>Hoort: “%1”</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Altijd aan</translation>
    </message>
    <message>
        <source>voiced</source>
        <translation>stem</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>verzonden</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>overgeslagen</translation>
    </message>
    <message>
        <source>No voice profile — anyone’s voice will trigger. Set one up in Settings → Voice → Voice profile.</source>
        <translation>Geen stemprofiel – elke stem activeert. Stel er een in via Instellingen → Stem → Stemprofiel.</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n overeenkomst</numerusform>
            <numerusform>%n overeenkomsten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n partial transcripts</source>
        <translation>
            <numerusform>%n gedeeltelijke transcriptie</numerusform>
            <numerusform>%n gedeeltelijke transcripties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio buffers</source>
        <translation>
            <numerusform>%n audiobuffer</numerusform>
            <numerusform>%n audiobuffers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboardModel</name>
    <message>
        <source>Voice profile ready · %1 samples</source>
        <translation>Stemprofiel klaar · %1 voorbeelden</translation>
    </message>
    <message>
        <source>Voice profile not set up yet</source>
        <translation>Stemprofiel nog niet ingesteld</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>%1 — hold to dictate</source>
        <translation>%1 – ingedrukt houden om te dicteren</translation>
    </message>
</context>
<context>
    <name>VoiceLabEventRibbonModel</name>
    <message>
        <source>Listening</source>
        <translation>Luistert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stem</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Gehoord</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Verfijnd</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Verzonden</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Samengevoegd</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Activeringswoord</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Opname gestart</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Opname gestopt</translation>
    </message>
    <message>
        <source>Utterance skipped</source>
        <translation>Uitspraak overgeslagen</translation>
    </message>
    <message>
        <source>Voice checked</source>
        <translation>Stem gecontroleerd</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Getranscribeerd</translation>
    </message>
    <message>
        <source>Sent to focused app</source>
        <translation>Naar actieve app verzonden</translation>
    </message>
    <message>
        <source>Joined utterances</source>
        <translation>Uitspraken samengevoegd</translation>
    </message>
    <message>
        <source>Wake-word event</source>
        <translation>Activeringswoordgebeurtenis</translation>
    </message>
    <message>
        <source>App update event</source>
        <translation>App-updategebeurtenis</translation>
    </message>
</context>
<context>
    <name>VoiceLabHybridRecognitionTuning</name>
    <message>
        <source>WAKE-WORD RECOGNITION</source>
        <translation>HERKENNING VAN ACTIVERINGSWOORD</translation>
    </message>
    <message>
        <source>Recognition engines</source>
        <translation>Herkenningsmethoden</translation>
    </message>
    <message>
        <source>No fires yet — say a wake-word to test.</source>
        <translation>Nog geen activeringen – zeg een activeringswoord om te testen.</translation>
    </message>
    <message>
        <source>Advanced phoneme thresholds</source>
        <translation>Geavanceerde foneemdrempels</translation>
    </message>
    <message>
        <source>Reset wake-word sensitivity to defaults</source>
        <translation>Gevoeligheid van activeringswoord terugzetten naar standaard</translation>
    </message>
    <message>
        <source>The on-device phrase spotter and the acoustic spotter listen in parallel; whichever recognizes your wake-word first fires.</source>
        <translation>De zinsherkenner op het apparaat en de akoestische herkenner luisteren tegelijk; wie je activeringswoord het eerst herkent, activeert.</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSource</name>
    <message>
        <source>MICROPHONE SOURCE</source>
        <translation>MICROFOONBRON</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Invoerapparaat</translation>
    </message>
    <message>
        <source>Which microphone Nolvar listens to. Pin a specific mic to ignore changes by your browser, video calls, or other apps.</source>
        <translation>Naar welke microfoon Nolvar luistert. Zet een microfoon vast om wijzigingen door je browser, videogesprekken of andere apps te negeren.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Wijzigen…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Losmaken</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Geluidsinstellingen openen</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSourceModel</name>
    <message>
        <source>The system’s voice processing is on — an echo-cancelling or noise-suppressing input can suppress quiet voices and reject your wake-word. Switch the input back to the plain microphone in your sound settings.</source>
        <translation>De spraakverwerking van het systeem staat aan – een invoer met echo- of ruisonderdrukking kan zachte stemmen dempen en je activeringswoord weigeren. Zet de invoer in je geluidsinstellingen terug op de gewone microfoon.</translation>
    </message>
    <message>
        <source>Mic is unusually quiet while you’re speaking — another app may be filtering it.</source>
        <translation>Microfoon is ongewoon zacht terwijl je spreekt – misschien filtert een andere app hem.</translation>
    </message>
    <message>
        <source>Pinned device unavailable — using system default.</source>
        <translation>Vastgezet apparaat niet beschikbaar – systeemstandaard wordt gebruikt.</translation>
    </message>
</context>
<context>
    <name>VoiceLabModeTuning</name>
    <message>
        <source>KEYBOARD TUNING</source>
        <translation>TOETSENBORDAFSTELLING</translation>
    </message>
    <message>
        <source>Cancel echo from speakers</source>
        <translation>Echo van luidsprekers onderdrukken</translation>
    </message>
    <message>
        <source>Stops Nolvar hearing what your computer is playing back. Leave on unless your mic has its own echo cancellation.</source>
        <translation>Voorkomt dat Nolvar hoort wat je computer afspeelt. Laat aan, tenzij je microfoon eigen echo-onderdrukking heeft.</translation>
    </message>
    <message>
        <source>WAKE-WORD TUNING</source>
        <translation>AFSTELLING ACTIVERINGSWOORD</translation>
    </message>
    <message>
        <source>ALWAYS-ON TUNING</source>
        <translation>AFSTELLING ALTIJD AAN</translation>
    </message>
    <message>
        <source>Advanced timing</source>
        <translation>Geavanceerde timing</translation>
    </message>
</context>
<context>
    <name>VoiceLabPane</name>
    <message>
        <source>VoiceLab</source>
        <translation>Stemlab</translation>
    </message>
    <message>
        <source>See how Nolvar is listening, try out each mode, and tune what matters.</source>
        <translation>Zie hoe Nolvar luistert, probeer elke modus en stel af wat ertoe doet.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Activeringswoord</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Altijd aan</translation>
    </message>
    <message>
        <source>LIVE NOW</source>
        <translation>NU LIVE</translation>
    </message>
    <message>
        <source>TRY IT</source>
        <translation>PROBEER HET</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Power-user</source>
        <translation>Voor gevorderden</translation>
    </message>
</context>
<context>
    <name>VoiceLabRecognitionModel</name>
    <message>
        <source>Nolvar sound model · %1</source>
        <translation>Nolvar-geluidsmodel · %1</translation>
    </message>
    <message>
        <source>Acoustic spotter</source>
        <translation>Akoestische herkenner</translation>
    </message>
    <message>
        <source>Phrase spotter</source>
        <translation>Zinsherkenner</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>VoiceLabSharedRows</name>
    <message>
        <source>Voice-match strictness</source>
        <translation>Strengheid stemherkenning</translation>
    </message>
    <message>
        <source>How sure Nolvar has to be that it’s your voice before transcribing. Higher = safer but rejects more of your own utterances when the room is noisy; lower = more permissive.</source>
        <translation>Hoe zeker Nolvar moet zijn dat het jouw stem is voordat het transcribeert. Hoger = veiliger, maar weigert in een lawaaiige ruimte meer van je eigen uitspraken; lager = soepeler.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Verfijningsniveau</translation>
    </message>
    <message>
        <source>How much should I clean up your text after transcription? Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting.</source>
        <translation>Hoeveel moet ik je tekst na de transcriptie opschonen? Snel blijft lokaal, tenzij een opgeslagen fragment past; dat ene dictaat gebruikt dan Netjes. Herschrijven maakt een volledig nieuwe opmaak.</translation>
    </message>
</context>
<context>
    <name>VoiceLabStrings</name>
    <message>
        <source>Hold %1 to dictate. Mic stays off the rest of the time.</source>
        <translation>Houd %1 ingedrukt om te dicteren. De rest van de tijd staat de microfoon uit.</translation>
    </message>
    <message>
        <source>Say %1 to start dictating. Only listens for your wake-word — no audio leaves the device until it triggers.</source>
        <translation>Zeg %1 om te dicteren. Luistert alleen naar je activeringswoord – er verlaat geen audio het apparaat tot het activeert.</translation>
    </message>
    <message>
        <source>Configure a wake phrase in the Wake-Word tuning section below to start dictating with your voice — no audio leaves the device until it triggers.</source>
        <translation>Stel hieronder bij Afstelling activeringswoord een zin in om met je stem te dicteren – er verlaat geen audio het apparaat tot die activeert.</translation>
    </message>
    <message>
        <source>Nolvar listens continuously and decides itself when to type. Only your verified voice gets transcribed.</source>
        <translation>Nolvar luistert continu en beslist zelf wanneer het typt. Alleen je geverifieerde stem wordt getranscribeerd.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>Onbekend apparaat</translation>
    </message>
    <message>
        <source>Hearing speech</source>
        <translation>Hoort spraak</translation>
    </message>
    <message>
        <source>Maybe speech</source>
        <translation>Misschien spraak</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Recording (%1s)</source>
        <translation>Opnemen (%1 s)</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>%1 fires</source>
        <translation>%1 activeringen</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1 s geleden</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 m geleden</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 u geleden</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 d geleden</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A quoted phrase, in the language&apos;s own quotation marks.</extracomment>
        <translation>‘%1’</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItModel</name>
    <message>
        <source>Try in this mode</source>
        <translation>Probeer in deze modus</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Bezig…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Listening… speak now, then press Stop when you’re done.</source>
        <translation>Luistert… spreek nu en druk op Stoppen als je klaar bent.</translation>
    </message>
    <message>
        <source>Transcribing and polishing — should take a couple of seconds.</source>
        <translation>Transcriberen en verfijnen – duurt een paar seconden.</translation>
    </message>
    <message>
        <source>Press the button and speak naturally. Always-on uses the speech-detection slider above; if Nolvar doesn’t pick you up, try lowering the threshold.</source>
        <translation>Druk op de knop en spreek gewoon. Altijd aan gebruikt de schuifregelaar voor spraakdetectie hierboven; pikt Nolvar je niet op, verlaag dan de drempel.</translation>
    </message>
    <message>
        <source>Press the button and say something. We’ll run the same transcription + polish as a real wake-word session, but the result stays in VoiceLab.</source>
        <translation>Druk op de knop en zeg iets. We doen dezelfde transcriptie + verfijning als in een echte sessie met activeringswoord, maar het resultaat blijft in het Stemlab.</translation>
    </message>
    <message>
        <source>Press the button and speak. We won’t paste into another app — the polished text drops into your clipboard for inspection.</source>
        <translation>Druk op de knop en spreek. We plakken niets in een andere app – de verfijnde tekst komt op je klembord om te bekijken.</translation>
    </message>
    <message>
        <source>(nothing transcribed)</source>
        <translation>(niets getranscribeerd)</translation>
    </message>
    <message>
        <source>(no polish output)</source>
        <translation>(geen verfijnde uitvoer)</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItRow</name>
    <message>
        <source>Heard</source>
        <translation>Gehoord</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Verfijnd</translation>
    </message>
    <message>
        <source>Polished text is on your clipboard — Ctrl+V to paste anywhere.</source>
        <translation>De verfijnde tekst staat op je klembord – Ctrl+V om overal te plakken.</translation>
    </message>
</context>
<context>
    <name>VoiceLabTuning</name>
    <message>
        <source>Speech detection (built-in mic)</source>
        <translation>Spraakdetectie (ingebouwde microfoon)</translation>
    </message>
    <message>
        <source>How confident Nolvar has to be that what it heard is speech, on the built-in mic and wired headsets. Lower = picks up quieter speech but more false-fires; higher = misses some quiet utterances.</source>
        <translation>Hoe zeker Nolvar moet zijn dat wat het hoort spraak is, bij de ingebouwde microfoon en bedrade headsets. Lager = vangt zachtere spraak op maar slaat vaker onterecht aan; hoger = mist sommige zachte uitingen.</translation>
    </message>
    <message>
        <source>Speech detection (Bluetooth)</source>
        <translation>Spraakdetectie (Bluetooth)</translation>
    </message>
    <message>
        <source>Bluetooth headsets have quieter mics, so this slider lives separately. Default leans louder than the built-in mic.</source>
        <translation>Bluetooth-headsets hebben zachtere microfoons, daarom heeft dit een eigen schuifregelaar. De standaardwaarde vraagt iets meer volume dan de ingebouwde microfoon.</translation>
    </message>
    <message>
        <source>Ignore quieter sounds</source>
        <translation>Zachtere geluiden negeren</translation>
    </message>
    <message>
        <source>Loudness floor (dB). Sounds below this are dropped before they even reach the speech detector. Lower = more sensitive; higher = ignores faint background.</source>
        <translation>Volumedrempel (dB). Geluiden eronder worden verworpen voordat ze de spraakdetectie bereiken. Lager = gevoeliger; hoger = negeert zacht achtergrondgeluid.</translation>
    </message>
    <message>
        <source>Listener stall recovery</source>
        <translation>Herstel bij vastgelopen luisteren</translation>
    </message>
    <message>
        <source>How long Nolvar waits — while you’re actually speaking — before deciding the wake-word listener silently stalled, and restarts it. It never restarts during silence. Lower = recovers faster; higher = more tolerant of a slow recognizer.</source>
        <translation>Hoe lang Nolvar wacht – terwijl je echt praat – voordat het concludeert dat het luisteren naar het activeringswoord stil is vastgelopen, en het herstart. Tijdens stilte wordt nooit herstart. Lager = herstelt sneller; hoger = verdraagt een trage herkenning beter.</translation>
    </message>
    <message>
        <source>Mic start stall recovery</source>
        <translation>Herstel bij vastgelopen microfoonstart</translation>
    </message>
    <message>
        <source>Safety backstop: if the always-on mic engine gets stuck starting (e.g. a Bluetooth route flip mid-launch) and never goes live, Nolvar force-restarts it after this long. Lower = recovers faster; higher = more tolerant of a slow sound-server bring-up.</source>
        <translation>Vangnet: als de microfoon van altijd luisteren bij het starten vastloopt (bijv. doordat de Bluetooth-verbinding midden in de start wisselt) en nooit actief wordt, herstart Nolvar hem na deze tijd geforceerd. Lager = herstelt sneller; hoger = verdraagt een traag startende geluidsserver beter.</translation>
    </message>
    <message>
        <source>Wake-word pre-roll</source>
        <translation>Voorloop van het activeringswoord</translation>
    </message>
    <message>
        <source>Audio captured before wake-word fire (500–3000 ms). Higher = catches first spoken words after wake-word.</source>
        <translation>Audio die wordt opgenomen voordat het activeringswoord aanslaat (500–3000 ms). Hoger = vangt de eerste woorden direct daarna op.</translation>
    </message>
    <message>
        <source>Wake-word silence grace</source>
        <translation>Stilte-marge na het activeringswoord</translation>
    </message>
    <message>
        <source>After a wake-word fires, ignore silence for this long so you have time to start speaking (1000–5000 ms).</source>
        <translation>Na het activeringswoord wordt stilte zo lang genegeerd, zodat je tijd hebt om te beginnen met praten (1000–5000 ms).</translation>
    </message>
    <message>
        <source>RMS reject floor</source>
        <translation>RMS-afwijsdrempel</translation>
    </message>
    <message>
        <source>Loudness floor (dBFS). Recorded clips below this are dropped before reaching transcription. Lower = more permissive; higher = only loud, clean speech.</source>
        <translation>Volumedrempel (dBFS). Opnames eronder worden verworpen voordat ze worden getranscribeerd. Lager = toegeeflijker; hoger = alleen luide, heldere spraak.</translation>
    </message>
    <message>
        <source>Long-utterance fast-path</source>
        <translation>Snelle route voor lange uitingen</translation>
    </message>
    <message>
        <source>Utterances longer than this skip the command-router round-trip and paste directly (5–30 s). Trims ~3 s off long dictations.</source>
        <translation>Uitingen die langer zijn slaan de omweg via de opdrachtherkenning over en worden direct geplakt (5–30 s). Scheelt ongeveer 3 s bij lange dictaten.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Zekerheid van het eindwoord</translation>
    </message>
    <message>
        <source>Power-user override for the same dial in Settings → Voice. Minimum transcription confidence to accept an end-word cut (35–75 %).</source>
        <translation>Overschrijft voor gevorderden dezelfde regelaar onder Instellingen → Stem. Minimale transcriptiezekerheid om een afbreking door het eindwoord te accepteren (35–75 %).</translation>
    </message>
    <message>
        <source>Sensitivity for short wake-words</source>
        <translation>Gevoeligheid voor korte activeringswoorden</translation>
    </message>
    <message>
        <source>Words like “Nova” or “Juno” (4–5 letters). Lower = catches more variations like “Noma”/“Lova”; higher = stricter, fewer false fires. Your per-app override list still bounds what can fire, so this is safer than it looks.</source>
        <translation>Woorden als ‘Nova’ of ‘Juno’ (4–5 letters). Lager = herkent meer varianten zoals ‘Noma’/‘Lova’; hoger = strenger, minder valse activeringen. Je lijst per app begrenst nog steeds wat kan aanslaan, dus dit is veiliger dan het lijkt.</translation>
    </message>
    <message>
        <source>Sensitivity for long wake-words</source>
        <translation>Gevoeligheid voor lange activeringswoorden</translation>
    </message>
    <message>
        <source>Words like “Nolvar” or “hey Nolvar”. Higher = stricter; recommended to keep at 0.82 or above to avoid stray fires on normal speech.</source>
        <translation>Woorden als ‘Nolvar’ of ‘hey Nolvar’. Hoger = strenger; aanbevolen is 0,82 of hoger om losse activeringen bij gewone spraak te voorkomen.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (short words)</source>
        <translation>Klankoverlap (korte woorden)</translation>
    </message>
    <message>
        <source>Secondary check — share of trigram phonemes between what was heard and the wake-word. Rarely needs tuning.</source>
        <translation>Tweede controle – aandeel gedeelde klank-trigrammen tussen wat werd gehoord en het activeringswoord. Hoeft zelden te worden aangepast.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (long words)</source>
        <translation>Klankoverlap (lange woorden)</translation>
    </message>
    <message>
        <source>Same secondary check as above, applied to longer wake-words. Rarely needs tuning.</source>
        <translation>Dezelfde tweede controle als hierboven, voor langere activeringswoorden. Hoeft zelden te worden aangepast.</translation>
    </message>
    <message>
        <source>Background noise tolerance (HNR dB)</source>
        <translation>Tolerantie voor achtergrondruis (HNR dB)</translation>
    </message>
    <message>
        <source>Below this harmonic-to-noise ratio, the clip is treated as too noisy to be voice. Lower = lets noisier mics through.</source>
        <translation>Onder deze harmonisch-ruisverhouding geldt de opname als te ruizig voor een stem. Lager = laat ruizigere microfoons door.</translation>
    </message>
    <message>
        <source>Noise-like cutoff (spectral flatness)</source>
        <translation>Ruisgrens (spectrale vlakheid)</translation>
    </message>
    <message>
        <source>Above this value the spectrum looks too uniform to be speech. Higher = lets reverberant / processed audio through.</source>
        <translation>Boven deze waarde lijkt het spectrum te gelijkmatig voor spraak. Hoger = laat galmende of bewerkte audio door.</translation>
    </message>
    <message>
        <source>Voice pitch — lower edge (centroid Hz)</source>
        <translation>Stemhoogte – ondergrens (zwaartepunt in Hz)</translation>
    </message>
    <message>
        <source>Anything below this Hz is hard-rejected as bass-only. Lower this if Nolvar rejects your voice when you speak deeply.</source>
        <translation>Alles onder deze frequentie wordt als alleen bas afgewezen. Verlaag dit als Nolvar je stem afwijst wanneer je laag praat.</translation>
    </message>
    <message>
        <source>Voice pitch — upper edge (centroid Hz)</source>
        <translation>Stemhoogte – bovengrens (zwaartepunt in Hz)</translation>
    </message>
    <message>
        <source>Anything above this Hz is hard-rejected as hiss / cymbal-rich. Raise if Nolvar rejects very high voices or whisper-dictation.</source>
        <translation>Alles boven deze frequentie wordt als sissen of bekkens afgewezen. Verhoog dit als Nolvar zeer hoge stemmen of gefluisterd dicteren afwijst.</translation>
    </message>
    <message>
        <source>Voice variation tolerance (F0 IQR Hz)</source>
        <translation>Tolerantie voor stemvariatie (F0-IQR Hz)</translation>
    </message>
    <message>
        <source>Soft penalty above this prosodic-width — picks up animated speech with mixed F0 sources (vocals + music).</source>
        <translation>Lichte aftrek boven deze prosodische breedte – herkent levendige spraak met gemengde F0-bronnen (zang + muziek).</translation>
    </message>
    <message>
        <source>Voice variation hard cap (F0 IQR Hz)</source>
        <translation>Bovengrens voor stemvariatie (F0-IQR Hz)</translation>
    </message>
    <message>
        <source>Hard rejection threshold above the soft tolerance. Clearly multimodal audio (vocals + bass + drums) lands here.</source>
        <translation>Harde afwijsdrempel boven de zachte tolerantie. Duidelijk meerstemmige audio (zang + bas + drums) komt hier terecht.</translation>
    </message>
    <message>
        <source>Sustained-tone floor (F0 IQR Hz)</source>
        <translation>Ondergrens voor aangehouden tonen (F0-IQR Hz)</translation>
    </message>
    <message>
        <source>Below this prosodic width the clip is a sustained tone — synth note, hum, whistled — not natural speech. Lower if Nolvar rejects your monotone deliveries.</source>
        <translation>Onder deze prosodische breedte is de opname een aangehouden toon – synthesizernoot, gezoem, gefluit – en geen natuurlijke spraak. Verlaag dit als Nolvar je eentonige spreekwijze afwijst.</translation>
    </message>
    <message>
        <source>Minimum voiced-frame fraction</source>
        <translation>Minimaal aandeel stemhebbende frames</translation>
    </message>
    <message>
        <source>Below this fraction of voiced frames the clip is mostly silence / drum / noise.</source>
        <translation>Onder dit aandeel stemhebbende frames bestaat de opname vooral uit stilte, drums of ruis.</translation>
    </message>
    <message>
        <source>Strong-timbre match bonus</source>
        <translation>Bonus voor sterk overeenkomende klankkleur</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets a small bonus added to the final speaker score, forgiving small pitch quirks for strong timbre matches.</source>
        <translation>Een MFCC-gelijkenis boven deze waarde geeft een kleine bonus op de sprekerscore en vergeeft kleine afwijkingen in toonhoogte als de klankkleur sterk overeenkomt.</translation>
    </message>
    <message>
        <source>Adaptive-learning acceptance</source>
        <translation>Acceptatie bij adaptief leren</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets accepted as a new adaptive template, slowly improving the voiceprint over time.</source>
        <translation>Een MFCC-gelijkenis boven deze waarde wordt geaccepteerd als nieuw adaptief sjabloon en verbetert de stemafdruk geleidelijk.</translation>
    </message>
</context>
<context>
    <name>VoiceLabWakeWordPanelModel</name>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Preparing wake-word detection</source>
        <translation>Detectie van activeringswoord voorbereiden</translation>
    </message>
    <message>
        <source>Listening for your wake-word</source>
        <translation>Luistert naar je activeringswoord</translation>
    </message>
    <message>
        <source>Blocked: %1</source>
        <translation>Geblokkeerd: %1</translation>
    </message>
    <message>
        <source>Issue: %1</source>
        <translation>Probleem: %1</translation>
    </message>
</context>
<context>
    <name>VoicePane</name>
    <message>
        <source>Voice</source>
        <translation>Stem</translation>
    </message>
    <message>
        <source>How Nolvar hears you — microphone, voice profile, and timing.</source>
        <translation>Hoe Nolvar je hoort – microfoon, stemprofiel en timing.</translation>
    </message>
    <message>
        <source>VOICE PROFILE</source>
        <translation>STEMPROFIEL</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>INVOER</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Languages I speak</source>
        <translation>Talen die ik spreek</translation>
    </message>
    <message>
        <source>END OF DICTATION</source>
        <translation>EINDE VAN DICTAAT</translation>
    </message>
    <message>
        <source>RECOGNITION SENSITIVITY</source>
        <translation>GEVOELIGHEID HERKENNING</translation>
    </message>
    <message>
        <source>ACOUSTIC WAKE MODEL</source>
        <translation>AKOESTISCH ACTIVERINGSMODEL</translation>
    </message>
    <message>
        <source>Acoustic wake-word model</source>
        <translation>Akoestisch model voor activeringswoord</translation>
    </message>
    <message>
        <source>A second, sound-based ear for the wake word that works in any language and accent, alongside speech recognition. Turn off if you notice false activations.</source>
        <translation>Een tweede, op geluid gebaseerd oor voor het activeringswoord dat in elke taal en elk accent werkt, naast spraakherkenning. Zet het uit als je onterechte activeringen merkt.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>HERSTELLEN</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults</source>
        <translation>Steminstellingen terugzetten naar standaard</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults?</source>
        <translation>Steminstellingen terugzetten naar standaard?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Clears the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces keep their own resets in Voice Lab.</source>
        <translation>Wist de zeven stemwaarden, van de langste dictering tot de timing van het activeringswoord. De pauze die een dictering beëindigt en het samenvoegen van stukken hebben een eigen reset in het Stemlab.</translation>
    </message>
    <message>
        <source>This restores the shipped defaults of the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces are kept; reset those from Voice Lab. This cannot be undone.</source>
        <translation>Hiermee krijgen de zeven stemwaarden hun standaardwaarden terug, van de langste dictering tot de timing van het activeringswoord. De pauze die een dictering beëindigt en het samenvoegen van stukken blijven; reset die in het Stemlab. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>VoicePaneModel</name>
    <message>
        <source>Re-enroll your voice</source>
        <translation>Je stem opnieuw inleren</translation>
    </message>
    <message>
        <source>Enroll my voice</source>
        <translation>Mijn stem inleren</translation>
    </message>
    <message>
        <source>Voiceprint saved on this computer. Always-listening only fires for you.</source>
        <translation>Stemafdruk opgeslagen op deze computer. Continu luisteren reageert alleen op jou.</translation>
    </message>
    <message>
        <source>Record %1 short phrases so always-listening only fires for you.</source>
        <translation>Neem %1 korte zinnen op, zodat continu luisteren alleen op jou reageert.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>KIEZEN</translation>
    </message>
    <message>
        <source>Without a list, speech recognition guesses the language, often wrongly. Pick yours.</source>
        <translation>Zonder lijst raadt spraakherkenning de taal, vaak verkeerd. Kies de jouwe.</translation>
    </message>
    <message>
        <source>Speech recognition listens for: %1</source>
        <translation>Spraakherkenning luistert naar: %1</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>Dictation</source>
        <translation>Dicteren</translation>
    </message>
    <message>
        <source>Runs one dictation from the hotkey to the checked recording.</source>
        <translation>Voert één dictaat uit, van de sneltoets tot de gecontroleerde opname.</translation>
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
        <translation>De detector voor activeringswoorden kreeg geen audio van de achtergrondmicrofoon</translation>
    </message>
    <message>
        <source>No wake-word recognition lane is available.</source>
        <translation>Er is geen herkenning voor activeringswoorden beschikbaar.</translation>
    </message>
    <message>
        <source>Wake-word recogniser</source>
        <translation>Herkenning van activeringswoord</translation>
    </message>
    <message>
        <source>On-device speech recognition listening for your wake words. Required only in wake-word listen mode.</source>
        <translation>Spraakherkenning op het apparaat die luistert naar je activeringswoorden. Alleen nodig in de luistermodus Activeringswoord.</translation>
    </message>
    <message>
        <source>Wake-word recogniser keeps failing: %1. Toggle Hands-free off and on to retry.</source>
        <translation>Herkenning van activeringswoord blijft mislukken: %1. Zet Handsfree uit en weer aan om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Audio-engine mislukt: %1</translation>
    </message>
    <message>
        <source>Wake-word is paused on Bluetooth audio routes.</source>
        <translation>Activeringswoord is gepauzeerd bij Bluetooth-audio.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Toestemming voor spraakherkenning geweigerd.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Toegang tot microfoon geweigerd.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>Spraakherkenning is niet beschikbaar voor deze taal.</translation>
    </message>
</context>
<context>
    <name>WakeWordPhraseRules</name>
    <message>
        <source>Too short — needs at least %1 characters.</source>
        <translation>Te kort – minstens %1 tekens nodig.</translation>
    </message>
    <message>
        <source>Already a brand default — works everywhere already.</source>
        <translation>Al een standaardwoord – werkt al overal.</translation>
    </message>
    <message>
        <source>Already in this app’s list.</source>
        <translation>Staat al in de lijst van deze app.</translation>
    </message>
    <message>
        <source>Max %1 per app.</source>
        <translation>Max. %1 per app.</translation>
    </message>
</context>
<context>
    <name>WebAuthMessages</name>
    <message>
        <source>Sign-in failed. Try again.</source>
        <translation>Aanmelden mislukt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar gaf een ongeldig aanmeldantwoord. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Kan Nolvar niet bereiken. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable. Try Apple sign-in or try again later.</source>
        <translation>Aanmelden met Google is tijdelijk niet beschikbaar. Meld je aan met Apple of probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>This sign-in request expired. Start again from the app.</source>
        <translation>Dit aanmeldverzoek is verlopen. Begin opnieuw vanuit de app.</translation>
    </message>
    <message>
        <source>This sign-in request could not be verified. Start again from the app.</source>
        <translation>Dit aanmeldverzoek kon niet worden gecontroleerd. Begin opnieuw vanuit de app.</translation>
    </message>
    <message>
        <source>Your web sign-in is no longer valid. Start again from the app.</source>
        <translation>Je webaanmelding is niet meer geldig. Begin opnieuw vanuit de app.</translation>
    </message>
    <message>
        <source>The sign-in request was rejected. Start again from the app.</source>
        <translation>Het aanmeldverzoek is geweigerd. Begin opnieuw vanuit de app.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t finish sign-in. Try again.</source>
        <translation>Nolvar kon de aanmelding niet afronden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in request securely.</source>
        <translation>Kon het aanmeldverzoek niet veilig opslaan.</translation>
    </message>
    <message>
        <source>Couldn’t build the sign-in URL.</source>
        <translation>Kon de aanmeld-URL niet maken.</translation>
    </message>
    <message>
        <source>Couldn’t open the sign-in page.</source>
        <translation>Kon de aanmeldpagina niet openen.</translation>
    </message>
    <message>
        <source>This sign-in request expired — start again from the app.</source>
        <translation>Dit aanmeldverzoek is verlopen – begin opnieuw vanuit de app.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in result securely. Try again.</source>
        <translation>Kon het aanmeldresultaat niet veilig opslaan. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The sign-in callback was incomplete — start again from the app.</source>
        <translation>De terugkoppeling van de aanmelding was onvolledig – begin opnieuw vanuit de app.</translation>
    </message>
    <message>
        <source>No sign-in is in progress on this computer — start again from the app.</source>
        <translation>Er loopt geen aanmelding op deze computer – begin opnieuw vanuit de app.</translation>
    </message>
    <message>
        <source>This sign-in link is no longer active — start again from the app.</source>
        <translation>Deze aanmeldlink is niet meer actief – begin opnieuw vanuit de app.</translation>
    </message>
    <message>
        <source>This sign-in link was not valid for this sign-in. Finish signing in in your browser, or start again from the app.</source>
        <translation>Deze aanmeldlink was niet geldig voor deze aanmelding. Rond de aanmelding af in je browser, of begin opnieuw vanuit de app.</translation>
    </message>
    <message>
        <source>Couldn’t make Nolvar the app that opens nolvar:// links, so the browser could not return the sign-in to it. Choose Nolvar for these links in your desktop’s default applications, then try again.</source>
        <translation>Nolvar kon niet de app worden die nolvar://-links opent, dus de browser kan de aanmelding niet aan Nolvar teruggeven. Kies Nolvar voor deze links in de standaardtoepassingen van je bureaublad en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Your keyring is locked, so Nolvar can’t keep your sign-in safe. Unlock it, then try again.</source>
        <translation>Je sleutelbos is vergrendeld, dus Nolvar kan je aanmelding niet veilig bewaren. Ontgrendel hem en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering, so Nolvar can’t keep your sign-in safe. Try again in a moment.</source>
        <translation>Je sleutelbos reageert niet, dus Nolvar kan je aanmelding niet veilig bewaren. Probeer het zo meteen opnieuw.</translation>
    </message>
</context>
</TS>
