<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AIPolishVisual</name>
    <message>
        <source>YOU SAID</source>
        <translation>HAI DETTO</translation>
    </message>
    <message>
        <source>NOLVAR POLISHED</source>
        <translation>RIFINITO DA NOLVAR</translation>
    </message>
    <message>
        <source>um so like i think we should ship it tomorrow i guess</source>
        <translation>ehm tipo cioè penso che dovremmo pubblicarlo domani credo</translation>
    </message>
    <message>
        <source>I think we should ship it tomorrow.</source>
        <translation>Penso che dovremmo pubblicarlo domani.</translation>
    </message>
</context>
<context>
    <name>AIServiceError</name>
    <message>
        <source>Couldn’t read audio file at %1.</source>
        <translation>Impossibile leggere il file audio in %1.</translation>
    </message>
    <message>
        <source>Mic is too quiet (%1 dBFS). Speak louder or check your desktop’s sound settings → Input volume.</source>
        <translation>Il microfono è troppo basso (%1 dBFS). Parla più forte o controlla le impostazioni audio del desktop → Volume di ingresso.</translation>
    </message>
    <message>
        <source>Transcript came back empty — try again.</source>
        <translation>La trascrizione è vuota: riprova.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar’s transcription service. Check your connection and try again.</source>
        <translation>Impossibile raggiungere il servizio di trascrizione di Nolvar. Controlla la connessione e riprova.</translation>
    </message>
</context>
<context>
    <name>APIError</name>
    <message>
        <source>Backend returned an empty response.</source>
        <translation>Il server ha restituito una risposta vuota.</translation>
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
        <translation>Accesso, profilo e sessione.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>IDENTITÀ</translation>
    </message>
    <message>
        <source>CONNECT ACCOUNT</source>
        <translation>COLLEGA ACCOUNT</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>SESSIONE</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Disconnects this computer from the current account. Local library, settings, and voice profile stay on this computer.</source>
        <translation>Scollega questo computer dall&apos;account attuale. Libreria locale, impostazioni e profilo vocale restano su questo computer.</translation>
    </message>
    <message>
        <source>Delete account data</source>
        <translation>Elimina i dati dell&apos;account</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Delete account data?</source>
        <translation>Eliminare i dati dell&apos;account?</translation>
    </message>
    <message>
        <source>This removes your Nolvar account from the server (profile, sessions, refresh tokens and usage records) and wipes every dictation, snippet, dictionary entry, voice profile, and tone preset on this computer. This cannot be undone.</source>
        <translation>Rimuove il tuo account Nolvar dal server (profilo, sessioni, token di aggiornamento e dati di utilizzo) e cancella da questo computer ogni dettatura, frammento, voce del dizionario, profilo vocale e tono predefinito. L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Sign out of Nolvar?</source>
        <translation>Uscire da Nolvar?</translation>
    </message>
    <message>
        <source>Dictation stops until you sign in again. Your library, settings, and voice profile stay on this computer.</source>
        <translation>La dettatura si ferma finché non accedi di nuovo. Libreria, impostazioni e profilo vocale restano su questo computer.</translation>
    </message>
</context>
<context>
    <name>AccountPaneModel</name>
    <message>
        <source>The account could not be deleted. Please try again.</source>
        <translation>Impossibile eliminare l&apos;account. Riprova.</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Accesso non effettuato</translation>
    </message>
    <message>
        <source>Continue with Apple or Google in your browser to secure your account.</source>
        <translation>Continua con Apple o Google nel browser per proteggere il tuo account.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Opening browser…</source>
        <translation>Apertura del browser…</translation>
    </message>
    <message>
        <source>Waiting for browser…</source>
        <translation>In attesa del browser…</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Completamento dell&apos;accesso…</translation>
    </message>
    <message>
        <source>Sign in with browser</source>
        <translation>Accedi con il browser</translation>
    </message>
    <message>
        <source>Complete sign-in in your browser — you’ll come back here automatically.</source>
        <translation>Completa l&apos;accesso nel browser: tornerai qui automaticamente.</translation>
    </message>
    <message>
        <source>Connect your real Apple/Google account. Your settings and voice profile stay on this computer and are claimed by your account — nothing is lost.</source>
        <translation>Collega il tuo vero account Apple/Google. Impostazioni e profilo vocale restano su questo computer e passano al tuo account: non si perde nulla.</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Eliminazione…</translation>
    </message>
    <message>
        <source>Removes your account from the server and wipes every dictation, snippet, and note on this computer. Cannot be undone.</source>
        <translation>Rimuove il tuo account dal server e cancella da questo computer ogni dettatura, frammento e nota. Non può essere annullato.</translation>
    </message>
    <message>
        <source>Sign in to delete</source>
        <translation>Accedi per eliminare</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Elaborazione…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ActivationPane</name>
    <message>
        <source>Activation</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>How Nolvar is triggered — hotkey, pointer gesture, and always-listening mode.</source>
        <translation>Come si attiva Nolvar: scorciatoia, gesto del puntatore e ascolto continuo.</translation>
    </message>
    <message>
        <source>Accessibility access is OFF</source>
        <translation>L&apos;accessibilità è DISATTIVATA</translation>
    </message>
    <message>
        <source>Nolvar blocks dictation until desktop accessibility (AT-SPI) is on, because polished text must be inserted into the focused field reliably.</source>
        <translation>Nolvar blocca la dettatura finché l&apos;accessibilità del desktop (AT-SPI) non è attiva, perché il testo rifinito deve essere inserito in modo affidabile nel campo attivo.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>ATTIVAZIONE</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Hold the hotkey to dictate; release to stop.</source>
        <translation>Tieni premuta la scorciatoia per dettare; rilascia per fermarti.</translation>
    </message>
    <message>
        <source>Double-press hold to dictate</source>
        <translation>Doppia pressione prolungata per dettare</translation>
    </message>
    <message>
        <source>Double-click and keep holding on your touchpad or mouse. Release to insert; quick double-clicks stay normal.</source>
        <translation>Fai doppio clic e tieni premuto sul touchpad o sul mouse. Rilascia per inserire; i doppi clic rapidi restano normali.</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODALITÀ</translation>
    </message>
    <message>
        <source>WAKE WORDS</source>
        <translation>PAROLE DI ATTIVAZIONE</translation>
    </message>
    <message>
        <source>Brand defaults like “nolvar” and “hey nolvar” always work — no setup needed.</source>
        <translation>Le parole predefinite come “nolvar” e “hey nolvar” funzionano sempre, senza configurazione.</translation>
    </message>
    <message>
        <source>To add your own wake words for a specific app (e.g. say “hey chat” when Telegram is focused), open Apps → pick the app → set its mode to WAKE — the wake-words editor and tester appear there.</source>
        <translation>Per aggiungere parole di attivazione tue a un’app (ad esempio dire «hey chat» quando Telegram è in primo piano), apri App → scegli l’app → imposta la modalità su PAROLA DI ATTIVAZIONE: lì compaiono l’editor e la prova delle parole di attivazione.</translation>
    </message>
</context>
<context>
    <name>AdvisoryContent</name>
    <message>
        <source>Dismiss for 4 hours</source>
        <translation>Ignora per 4 ore</translation>
    </message>
</context>
<context>
    <name>AfterPastePane</name>
    <message>
        <source>After paste</source>
        <translation>Dopo l&apos;incolla</translation>
    </message>
    <message>
        <source>Clipboard behaviour and the action Nolvar fires after dropping polished text into the focused field. Per-app overrides win when set.</source>
        <translation>Comportamento degli appunti e azione che Nolvar esegue dopo aver inserito il testo rifinito nel campo attivo. Le impostazioni per app hanno la precedenza.</translation>
    </message>
    <message>
        <source>NOLVAR CLIPBOARD</source>
        <translation>APPUNTI DI NOLVAR</translation>
    </message>
    <message>
        <source>POST-ACTION</source>
        <translation>AZIONE SUCCESSIVA</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>SELEZIONATA</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Ritardo dell&apos;azione successiva</translation>
    </message>
    <message>
        <source>Wait after the paste before pressing the selected action. Higher is safer for Electron/WebView apps under load.</source>
        <translation>Attesa dopo l&apos;incolla prima di premere l&apos;azione selezionata. Un valore più alto è più sicuro per app Electron/WebView sotto carico.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Ripristina automatico</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard?</source>
        <translation>Svuotare gli appunti di Nolvar?</translation>
    </message>
    <message>
        <source>Every text Nolvar kept in its own clipboard history is removed. The system clipboard stays as it is.</source>
        <translation>Tutti i testi che Nolvar ha conservato nella propria cronologia degli appunti vengono rimossi. Gli appunti di sistema restano come sono.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
</context>
<context>
    <name>AfterPastePaneModel</name>
    <message>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Preserve system clipboard</source>
        <translation>Conserva gli appunti di sistema</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>Paste latest Nolvar item</source>
        <translation>Incolla l&apos;ultimo elemento di Nolvar</translation>
    </message>
    <message>
        <source>Insert the latest dictated or captured Nolvar text without permanently replacing Ctrl+C.</source>
        <translation>Inserisce l&apos;ultimo testo dettato o catturato da Nolvar senza sostituire in modo permanente Ctrl+C.</translation>
    </message>
    <message>
        <source>Capture selection to Nolvar</source>
        <translation>Cattura la selezione in Nolvar</translation>
    </message>
    <message>
        <source>Copy selected text into Nolvar Clipboard, then put the system clipboard back the way it was.</source>
        <translation>Copia il testo selezionato negli appunti di Nolvar, poi rimette gli appunti di sistema com&apos;erano.</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard</source>
        <translation>Svuota gli appunti di Nolvar</translation>
    </message>
    <message>
        <source>Local Nolvar-owned text history only; your normal system clipboard is never stored here.</source>
        <translation>Solo la cronologia locale dei testi di Nolvar; i tuoi normali appunti di sistema non vengono mai salvati qui.</translation>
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
        <translation>Dopo che Nolvar ha usato gli appunti per inserire il testo, ripristina ciò che avevi copiato prima della dettatura.</translation>
    </message>
</context>
<context>
    <name>AlwaysListenModeTexts</name>
    <message>
        <source>ALWAYS</source>
        <translation>SEMPRE</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>ATTIVAZIONE</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TASTO</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Sempre attivo</translation>
    </message>
    <message>
        <source>Wake word</source>
        <translation>Parola di attivazione</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Every voiced utterance gets transcribed. Speaker verification gates non-owner voices. Mic is always hot.</source>
        <translation>Ogni frase pronunciata viene trascritta. La verifica del parlante blocca le voci altrui. Il microfono è sempre aperto.</translation>
    </message>
    <message>
        <source>Say a trigger phrase to start dictating. Audio stays local until the trigger fires.</source>
        <translation>Pronuncia una frase di attivazione per iniziare a dettare. L&apos;audio resta sul computer finché non scatta l&apos;attivazione.</translation>
    </message>
    <message>
        <source>Push-to-talk only. Mic is off; press the dictation hotkey to capture a single utterance.</source>
        <translation>Solo a pressione di tasto. Il microfono è chiuso; premi la scorciatoia di dettatura per catturare una singola frase.</translation>
    </message>
</context>
<context>
    <name>AmbientListener</name>
    <message>
        <source>Couldn’t start ambient listener: </source>
        <translation>Impossibile avviare l&apos;ascolto ambientale: </translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: engine.start timed out after %1s.</source>
        <translation>Impossibile avviare l&apos;ascolto ambientale: engine.start è scaduto dopo %1 s.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Permesso del microfono negato.</translation>
    </message>
    <message>
        <source>Microphone capture is already active.</source>
        <translation>La cattura del microfono è già attiva.</translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: the input device changed during startup.</source>
        <translation>Impossibile avviare l&apos;ascolto ambientale: il dispositivo di ingresso è cambiato durante l&apos;avvio.</translation>
    </message>
    <message>
        <source>Ambient microphone</source>
        <translation>Microfono ambientale</translation>
    </message>
    <message>
        <source>Captures audio from your microphone in the background, feeding wake-word, always-on, and voice classifiers.</source>
        <translation>Cattura l&apos;audio del microfono in background per la parola di attivazione, la modalità sempre attiva e i classificatori vocali.</translation>
    </message>
    <message>
        <source>ambient input pin failed and current route is Bluetooth</source>
        <translation>il pin di ingresso ambientale non è riuscito e il percorso attuale è Bluetooth</translation>
    </message>
    <message>
        <source>input format read raised on a torn-down route (%1)</source>
        <translation>lettura del formato di ingresso non riuscita su un percorso smontato (%1)</translation>
    </message>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>Formato audio di ingresso non disponibile (%1 Hz / %2 canali).</translation>
    </message>
    <message>
        <source>No audio from microphone</source>
        <translation>Nessun audio dal microfono</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Avvio del microfono</translation>
    </message>
    <message>
        <source>microphone permission is not granted</source>
        <translation>il permesso del microfono non è stato concesso</translation>
    </message>
    <message>
        <source>no signed-in user</source>
        <translation>nessun utente ha effettuato l&apos;accesso</translation>
    </message>
    <message>
        <source>timed out waiting for shared mic engine</source>
        <translation>tempo scaduto in attesa del motore del microfono condiviso</translation>
    </message>
    <message>
        <source>No audio input device</source>
        <translation>Nessun dispositivo di ingresso audio</translation>
    </message>
    <message>
        <source>Microphone stopped — tap to restart</source>
        <translation>Microfono fermo: tocca per riavviare</translation>
    </message>
    <message>
        <source>Ambient listener could not start after %1 hard-abort recoveries.</source>
        <translation>L&apos;ascolto ambientale non è partito dopo %1 ripristini forzati.</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The local store opens: it was left where it is</source>
        <translation>L&apos;archivio locale si apre: è rimasto dov&apos;era</translation>
    </message>
    <message>
        <source>The damaged local store was kept as %1; a fresh one begins</source>
        <translation>L&apos;archivio locale danneggiato è stato conservato come %1; se ne avvia uno nuovo</translation>
    </message>
    <message>
        <source>The damaged local store could not be moved aside</source>
        <translation>Impossibile spostare da parte l&apos;archivio locale danneggiato</translation>
    </message>
    <message>
        <source>The local store could not be opened (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Start Nolvar with %2 to keep the damaged file aside and begin a fresh store.</source>
        <translation>Impossibile aprire l&apos;archivio locale (%1): cronologia, dizionario, frammenti e note restano solo in memoria e vanno persi all&apos;uscita. Avvia Nolvar con %2 per mettere da parte il file danneggiato e iniziare un archivio nuovo.</translation>
    </message>
    <message>
        <source>No private folder for temporary files could be made (check XDG_RUNTIME_DIR and the temporary folder): dictation and the event journal cannot work</source>
        <translation>Impossibile creare una cartella privata per i file temporanei (controlla XDG_RUNTIME_DIR e la cartella temporanea): la dettatura e il registro eventi non possono funzionare</translation>
    </message>
    <message>
        <source>Nolvar is already running: the local store was left where it is. Quit Nolvar, then start it with %1 again.</source>
        <translation>Nolvar è già in esecuzione: l&apos;archivio locale è rimasto dov&apos;era. Chiudi Nolvar, poi avvialo di nuovo con %1.</translation>
    </message>
    <message>
        <source>The local store is in use by another program: it was left where it is</source>
        <translation>L&apos;archivio locale è in uso da parte di un altro programma: è rimasto dov&apos;era</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar: it was left where it is</source>
        <translation>L&apos;archivio locale è stato scritto da una versione più recente di Nolvar: è rimasto dov&apos;era</translation>
    </message>
    <message>
        <source>The local store is in use by another program (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Close that program, then start Nolvar again.</source>
        <translation>L&apos;archivio locale è in uso da parte di un altro programma (%1): cronologia, dizionario, frammenti e note restano solo in memoria e vanno persi all&apos;uscita. Chiudi quel programma, poi avvia di nuovo Nolvar.</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar (%1): it is kept as it is, and history, dictionary, snippets and notes are kept in memory only and are lost on quit. Update Nolvar to use it again.</source>
        <translation>L&apos;archivio locale è stato scritto da una versione più recente di Nolvar (%1): resta così com&apos;è, e cronologia, dizionario, frammenti e note restano solo in memoria e vanno persi all&apos;uscita. Aggiorna Nolvar per usarlo di nuovo.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1) and could not be moved aside: settings are kept in memory only and are lost on quit.</source>
        <translation>Non è stato possibile leggere in sicurezza il file delle impostazioni (%1) né metterlo da parte: le impostazioni restano solo in memoria e vanno perse all&apos;uscita.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1): it was kept as %2 and Nolvar starts with its default settings.</source>
        <translation>Non è stato possibile leggere in sicurezza il file delle impostazioni (%1): è stato conservato come %2 e Nolvar parte con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1) and was left as it is: Nolvar keeps its settings.</source>
        <translation>Non è stato possibile leggere in sicurezza una modifica al file delle impostazioni fatta mentre Nolvar era in esecuzione (%1), che è stata lasciata com&apos;era: Nolvar mantiene le sue impostazioni.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1): it was kept as %2 and Nolvar keeps its settings.</source>
        <translation>Non è stato possibile leggere in sicurezza una modifica al file delle impostazioni fatta mentre Nolvar era in esecuzione (%1): è stata conservata come %2 e Nolvar mantiene le sue impostazioni.</translation>
    </message>
</context>
<context>
    <name>AppEditorRows</name>
    <message>
        <source>GLOBAL</source>
        <translation>GLOBALE</translation>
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
        <translation>Di&apos; a Nolvar come rifinire in questa app.</translation>
    </message>
    <message>
        <source>clipboard-only delivery</source>
        <translation>consegna solo tramite appunti</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>questa app</translation>
    </message>
    <message>
        <source>this app’s built-in behaviour</source>
        <translation>il comportamento predefinito di questa app</translation>
    </message>
    <message>
        <source>global settings</source>
        <translation>impostazioni globali</translation>
    </message>
    <message>
        <source>global auto-send</source>
        <translation>invio automatico globale</translation>
    </message>
</context>
<context>
    <name>AppListRow</name>
    <message>
        <source>Remove app</source>
        <translation>Rimuovi app</translation>
    </message>
</context>
<context>
    <name>AppListenModeModel</name>
    <message>
        <source>GLOBAL</source>
        <translation>GLOBALE</translation>
    </message>
</context>
<context>
    <name>AppListenModeSection</name>
    <message>
        <source>Listen mode in this app</source>
        <translation>Modalità di ascolto in questa app</translation>
    </message>
    <message>
        <source>When the mic should be hot in this app. Global follows Settings → Activation → Mode; choosing a mode here overrides it for this app.</source>
        <translation>Quando il microfono deve essere aperto in questa app. Globale segue Impostazioni → Attivazione → Modalità; scegliere qui una modalità la sostituisce per questa app.</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Add an app</source>
        <translation>Aggiungi un&apos;app</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Cerca app…</translation>
    </message>
    <message>
        <source>LOCKED</source>
        <translation>BLOCCATA</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditor</name>
    <message>
        <source>Polish intensity</source>
        <translation>Intensità della rifinitura</translation>
    </message>
    <message>
        <source>Polish using</source>
        <translation>Rifinisci con</translation>
    </message>
    <message>
        <source>Use global default</source>
        <translation>Usa il valore globale</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation in this app. One paragraph max.</source>
        <translation>Spiega a Nolvar con parole semplici come riscrivere la tua dettatura in questa app. Al massimo un paragrafo.</translation>
    </message>
    <message>
        <source>Paste a few real messages you’ve written in %1. Nolvar will mimic the voice on polish.</source>
        <translation>Incolla alcuni messaggi veri che hai scritto in %1. Nolvar ne imiterà lo stile durante la rifinitura.</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Rimuovi campione</translation>
    </message>
    <message>
        <source>Paste a message…</source>
        <translation>Incolla un messaggio…</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Aggiungi campione</translation>
    </message>
    <message>
        <source>Pause windows</source>
        <translation>Finestre di pausa</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Dopo l&apos;incolla</translation>
    </message>
    <message>
        <source>Use inherited default</source>
        <translation>Usa il valore ereditato</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>SELEZIONATA</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Ritardo dell&apos;azione successiva</translation>
    </message>
    <message>
        <source>Wait after Ctrl+V before pressing the selected action in this app. Raise it for Electron/WebView apps if Send beats paste.</source>
        <translation>Attesa dopo Ctrl+V prima di premere l&apos;azione selezionata in questa app. Aumentala per app Electron/WebView se l&apos;invio anticipa l&apos;incolla.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Ripristina automatico</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>Rimuovi app</translation>
    </message>
    <message>
        <source>Whatever’s selected in the Polish pane.</source>
        <translation>Ciò che è scelto nel riquadro Rifinitura.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Istruzione di rifinitura personalizzata</translation>
    </message>
    <message>
        <source>My voice samples</source>
        <translation>I miei campioni vocali</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditorModel</name>
    <message>
        <source>Always render output in English.</source>
        <translation>Scrivi sempre il risultato in inglese.</translation>
    </message>
    <message>
        <source>Keep the original language.</source>
        <translation>Mantieni la lingua originale.</translation>
    </message>
    <message>
        <source>Paste real messages — Nolvar mimics the voice.</source>
        <translation>Incolla messaggi veri: Nolvar ne imita lo stile.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples saved.</source>
        <translation>
            <numerusform>%n campione salvato.</numerusform>
            <numerusform>%n campioni salvati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Currently %1 from %2.</source>
        <translation>Attualmente %1 da %2.</translation>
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
        <translation>Pausa TRA le frasi (finestra di unione)</translation>
    </message>
    <message>
        <source>After the recorder closes, how long before paste fires. Starting a new sentence inside this window merges both into one paste.</source>
        <translation>Dopo la chiusura del registratore, quanto attendere prima di incollare. Iniziare una nuova frase in questa finestra unisce entrambe in un solo incolla.</translation>
    </message>
    <message>
        <source>Max dictation length</source>
        <translation>Durata massima della dettatura</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation in this app. Above this Nolvar force-stops even mid-sentence. GLOBAL = inherit the value from Settings → Voice.</source>
        <translation>Limite rigido per una singola dettatura in questa app. Oltre, Nolvar si ferma anche a metà frase. GLOBALE = eredita il valore da Impostazioni → Voce.</translation>
    </message>
    <message>
        <source>Pause INSIDE a sentence</source>
        <translation>Pausa DENTRO una frase</translation>
    </message>
    <message>
        <source>How long of a mid-sentence silence before the recorder closes. Bigger = pause-and-think without splitting.</source>
        <translation>Quanto silenzio a metà frase prima che il registratore si chiuda. Più alto = puoi fermarti a pensare senza spezzare.</translation>
    </message>
    <message>
        <source>Render output in your second language (see Voice → Languages I speak). Falls back to English.</source>
        <translation>Produce il testo nella tua seconda lingua (vedi Voce → Lingue che parlo). Altrimenti in inglese.</translation>
    </message>
</context>
<context>
    <name>AppUpdateService</name>
    <message>
        <source>6 hours</source>
        <translation>6 ore</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Aggiorna %1</translation>
    </message>
    <message>
        <source>Ready %1</source>
        <translation>Pronto %1</translation>
    </message>
    <message>
        <source>From your package manager</source>
        <translation>Dal gestore di pacchetti</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Controllo non riuscito</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Controllo...</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>È disponibile la versione %1.</translation>
    </message>
    <message>
        <source>Version %1 is downloaded and ready to install.</source>
        <translation>La versione %1 è stata scaricata ed è pronta da installare.</translation>
    </message>
    <message>
        <source>The Nolvar updater checks for updates about every %1.</source>
        <translation>Il programma di aggiornamento di Nolvar cerca aggiornamenti circa ogni %1.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Aggiornamenti disattivati (dev)</translation>
    </message>
    <message>
        <source>Contacting the update server.</source>
        <translation>Contatto con il server degli aggiornamenti…</translation>
    </message>
    <message>
        <source>This build is the latest one the update server offers.</source>
        <translation>Questa build è la più recente offerta dal server degli aggiornamenti.</translation>
    </message>
    <message>
        <source>Development builds never update themselves. Set nolvar.updates.allowInDevelopmentBuild to true to check for updates in this build.</source>
        <translation>Le build di sviluppo non si aggiornano mai da sole. Imposta nolvar.updates.allowInDevelopmentBuild su true per cercare aggiornamenti in questa build.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsModel</name>
    <message>
        <source>Switch chat by voice</source>
        <translation>Cambia chat con la voce</translation>
    </message>
    <message>
        <source>Say “switch to chat about X”. Finds and opens the chat by name.</source>
        <translation>Di’ «switch to chat about X». Trova e apre la chat per nome.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsSection</name>
    <message>
        <source>Voice commands in this app</source>
        <translation>Comandi vocali in questa app</translation>
    </message>
    <message>
        <source>Custom trigger phrases</source>
        <translation>Frasi di attivazione personalizzate</translation>
    </message>
    <message>
        <source>Comma-separated. Mapped to chat-switch alongside the built-in phrase “switch to chat”.</source>
        <translation>Separate da virgole. Cambiano chat come la frase integrata «switch to chat».</translation>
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
        <translation>Frasi che attivano Nolvar quando %1 è in primo piano. «nolvar», «hey nolvar» ecc. funzionano ovunque per impostazione predefinita; queste sono aggiunte solo per questa app.</translation>
    </message>
    <message>
        <source>No custom wake words yet. Add one below — e.g. “%1” or any phrase you’d say to dictate into this app.</source>
        <translation>Ancora nessuna parola di attivazione personalizzata. Aggiungine una qui sotto, ad es. «%1» o qualsiasi frase diresti per dettare in questa app.</translation>
    </message>
    <message>
        <source>Listening — say it now</source>
        <translation>In ascolto: dilla ora</translation>
    </message>
    <message>
        <source>Detected!</source>
        <translation>Rilevata!</translation>
    </message>
    <message>
        <source>Didn’t catch it — adjust pronunciation or try a longer phrase</source>
        <translation>Non riconosciuta: cambia la pronuncia o prova una frase più lunga</translation>
    </message>
    <message>
        <source>(silence — speak now)</source>
        <translation>(silenzio: parla ora)</translation>
    </message>
    <message>
        <source>(no transcript)</source>
        <translation>(nessuna trascrizione)</translation>
    </message>
    <message>
        <source>Only English speech is heard on Linux: a phrase in another language is kept, but a test of it will not match.</source>
        <translation>Su Linux viene riconosciuto solo il parlato in inglese: una frase in un&apos;altra lingua viene salvata, ma il suo test non darà corrispondenza.</translation>
    </message>
    <message>
        <source>Wake-word detector isn’t running. To test, either switch your global mode to Wake Word in Settings → Activation → Mode, or bring %1 to the front so its own mode applies.</source>
        <translation>Il rilevatore delle parole di attivazione non è in esecuzione. Per provarlo, passa alla modalità globale Parola di attivazione in Impostazioni → Attivazione → Modalità, oppure porta %1 in primo piano così che valga la sua impostazione.</translation>
    </message>
    <message>
        <source>The detector picks the wake words of the app in front when it hears one. This test only watches what is heard so far, so it works even while Nolvar is in front.</source>
        <translation>Il rilevatore usa le parole di attivazione dell’app in primo piano quando ne sente una. Questo test osserva solo ciò che è stato sentito finora, quindi funziona anche mentre Nolvar è in primo piano.</translation>
    </message>
</context>
<context>
    <name>AppWakeWordsSection</name>
    <message>
        <source>Wake words for this app</source>
        <translation>Parole di attivazione per questa app</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>In ascolto…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Remove wake word</source>
        <translation>Rimuovi parola di attivazione</translation>
    </message>
    <message>
        <source>Add a wake word for this app…</source>
        <translation>Aggiungi una parola di attivazione per questa app…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Close test</source>
        <translation>Chiudi il test</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Obiettivo: </translation>
    </message>
    <message>
        <source>Heard: </source>
        <translation>Sentito: </translation>
    </message>
</context>
<context>
    <name>AppcastReader</name>
    <message>
        <source>The update feed holds no channel.</source>
        <translation>Il feed degli aggiornamenti non contiene alcun canale.</translation>
    </message>
</context>
<context>
    <name>AppcastUpdater</name>
    <message>
        <source>The update feed must be served over HTTPS.</source>
        <translation>Il feed degli aggiornamenti deve essere servito via HTTPS.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MB; it was not read.</source>
        <translation>Il feed degli aggiornamenti supera 1 MB; non è stato letto.</translation>
    </message>
    <message>
        <source>The update feed answered with status %1.</source>
        <translation>Il feed degli aggiornamenti ha risposto con lo stato %1.</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Impossibile leggere il feed degli aggiornamenti: %1</translation>
    </message>
    <message>
        <source>The update feed offers a release whose signed details do not hold; it was ignored.</source>
        <translation>Il feed degli aggiornamenti offre una versione i cui dati firmati non sono validi; è stata ignorata.</translation>
    </message>
    <message>
        <source>The update archive must be served over HTTPS.</source>
        <translation>L&apos;archivio dell&apos;aggiornamento deve essere servito via HTTPS.</translation>
    </message>
    <message>
        <source>The update archive is too large.</source>
        <translation>L&apos;archivio dell&apos;aggiornamento è troppo grande.</translation>
    </message>
    <message>
        <source>There is no folder to keep the update in.</source>
        <translation>Non c&apos;è una cartella in cui conservare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>The update archive is larger than the feed says; it was discarded.</source>
        <translation>L&apos;archivio dell&apos;aggiornamento è più grande di quanto indica il feed; è stato scartato.</translation>
    </message>
    <message>
        <source>The update archive answered with status %1.</source>
        <translation>L&apos;archivio dell&apos;aggiornamento ha risposto con lo stato %1.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>Impossibile salvare l&apos;aggiornamento in %1.</translation>
    </message>
    <message>
        <source>The update archive’s signature is not valid; it was discarded.</source>
        <translation>La firma dell&apos;archivio dell&apos;aggiornamento non è valida; è stato scartato.</translation>
    </message>
</context>
<context>
    <name>AppleUser</name>
    <message>
        <source>Nolvar user</source>
        <translation>Utente Nolvar</translation>
    </message>
</context>
<context>
    <name>ApplicationShell</name>
    <message>
        <source>Sign-in kept for this session only</source>
        <translation>Accesso conservato solo per questa sessione</translation>
    </message>
    <message>
        <source>Your desktop has no secret store (such as GNOME Keyring or KWallet), so Nolvar keeps your sign-in in memory and you will sign in again after a restart.</source>
        <translation>Il desktop non ha un archivio di segreti (come GNOME Keyring o KWallet), quindi Nolvar tiene l&apos;accesso in memoria e dovrai accedere di nuovo dopo un riavvio.</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>Il tuo portachiavi è bloccato</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring. Unlock it and Nolvar signs you back in by itself.</source>
        <translation>Nolvar conserva il tuo accesso nel portachiavi. Sbloccalo e Nolvar ti farà accedere di nuovo da solo.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering</source>
        <translation>Il tuo portachiavi non risponde</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which isn’t answering yet. Nolvar keeps trying and signs you back in by itself once it answers.</source>
        <translation>Nolvar conserva il tuo accesso nel portachiavi, che non risponde ancora. Nolvar continua a provare e ti farà accedere di nuovo da solo appena risponde.</translation>
    </message>
</context>
<context>
    <name>AppsPane</name>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Per-app writing style, translate target, and post-paste action. Defaults are sensible — touch only what you want different in a specific app.</source>
        <translation>Stile di scrittura, lingua di traduzione e azione dopo l&apos;incolla per ogni app. I valori predefiniti sono ragionevoli: cambia solo ciò che vuoi diverso in un&apos;app specifica.</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Aggiungi app…</translation>
    </message>
    <message>
        <source>Select an app on the left to edit its settings.</source>
        <translation>Seleziona un&apos;app a sinistra per modificarne le impostazioni.</translation>
    </message>
    <message>
        <source>No apps configured yet.</source>
        <translation>Nessuna app ancora configurata.</translation>
    </message>
    <message>
        <source>Tap “+ Add app” on the left to pick which apps Nolvar should treat with custom dictation behaviour.</source>
        <translation>Tocca «+ Aggiungi app» a sinistra per scegliere le app che Nolvar deve trattare con una dettatura personalizzata.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Rimuovere %1?</translation>
    </message>
    <message>
        <source>Everything set for this app is deleted, and Nolvar treats it with your defaults again.</source>
        <translation>Tutto ciò che è impostato per questa app viene eliminato e Nolvar la tratta di nuovo con le tue impostazioni predefinite.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>AudioInputDeviceService</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>%1 (system default)</source>
        <translation>%1 (predefinito di sistema)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinito di sistema</translation>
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
        <translation>Formato audio di ingresso non disponibile (%1 Hz / %2 canali).</translation>
    </message>
</context>
<context>
    <name>AudioRecorderTexts</name>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Permesso del microfono non concesso</translation>
    </message>
    <message>
        <source>Input audio format unavailable (read raised on torn-down route).</source>
        <translation>Formato audio di ingresso non disponibile (errore di lettura su un percorso già chiuso).</translation>
    </message>
    <message>
        <source>Couldn’t prepare the recorder: %1</source>
        <translation>Impossibile preparare il registratore: %1</translation>
    </message>
    <message>
        <source>Couldn’t start recording: %1</source>
        <translation>Impossibile avviare la registrazione: %1</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Permesso del microfono negato.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Registrazione già in corso.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Nessuna sessione di registrazione attiva.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder: %1</source>
        <translation>Impossibile creare la cartella delle registrazioni: %1</translation>
    </message>
    <message>
        <source>Couldn’t save the recording: %1</source>
        <translation>Impossibile salvare la registrazione: %1</translation>
    </message>
    <message>
        <source>Audio system is waking up — try again in a moment</source>
        <translation>Il sistema audio si sta avviando: riprova tra un momento</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Registratore</translation>
    </message>
    <message>
        <source>Records hotkey dictations from the microphone.</source>
        <translation>Registra dal microfono le dettature avviate con la scorciatoia.</translation>
    </message>
    <message>
        <source>The recording was cancelled before it started.</source>
        <translation>La registrazione è stata annullata prima di iniziare.</translation>
    </message>
</context>
<context>
    <name>AuthServiceError</name>
    <message>
        <source>The sign-in request was rejected. Try again.</source>
        <translation>La richiesta di accesso è stata rifiutata. Riprova.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar ha restituito una risposta di accesso non valida. Riprova.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Impossibile raggiungere Nolvar. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Sign-in is temporarily unavailable.</source>
        <translation>L&apos;accesso non è temporaneamente disponibile.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable.</source>
        <translation>L&apos;accesso con Google non è temporaneamente disponibile.</translation>
    </message>
</context>
<context>
    <name>AutocompleteBlockList</name>
    <message>
        <source>Password manager</source>
        <translation>Gestore di password</translation>
    </message>
    <message>
        <source>Crypto wallet</source>
        <translation>Portafoglio di criptovalute</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Editor di codice</translation>
    </message>
    <message>
        <source>VPN client</source>
        <translation>Client VPN</translation>
    </message>
    <message>
        <source>Encrypted notes</source>
        <translation>Note cifrate</translation>
    </message>
    <message>
        <source>Financial app</source>
        <translation>App finanziaria</translation>
    </message>
    <message>
        <source>System security</source>
        <translation>Sicurezza di sistema</translation>
    </message>
    <message>
        <source>Security-sensitive</source>
        <translation>Sensibile per la sicurezza</translation>
    </message>
</context>
<context>
    <name>AutocompletePane</name>
    <message>
        <source>Smart Typing</source>
        <translation>Scrittura intelligente</translation>
    </message>
    <message>
        <source>AI-powered autocomplete that learns your style from your previous polished dictations. Suggestions appear in a dropdown near your cursor — press Tab to accept the first one or Ctrl+1-Ctrl+4 to pick another.</source>
        <translation>Completamento automatico con IA che impara il tuo stile dalle dettature rifinite precedenti. I suggerimenti compaiono in un elenco vicino al cursore: premi Tab per accettare il primo o Ctrl+1-Ctrl+4 per sceglierne un altro.</translation>
    </message>
    <message>
        <source>MASTER SWITCH</source>
        <translation>INTERRUTTORE GENERALE</translation>
    </message>
    <message>
        <source>Smart typing suggestions</source>
        <translation>Suggerimenti di scrittura intelligente</translation>
    </message>
    <message>
        <source>PER-APP BEHAVIOUR</source>
        <translation>COMPORTAMENTO PER APP</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccata</translation>
    </message>
    <message>
        <source>%1 is locked for security</source>
        <translation>%1 è bloccata per sicurezza</translation>
    </message>
    <message>
        <source>Autocomplete behaviour for %1</source>
        <translation>Completamento automatico per %1</translation>
    </message>
    <message>
        <source>Remove %1 from autocomplete list</source>
        <translation>Rimuovi %1 dall&apos;elenco del completamento automatico</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Rimuovi dall&apos;elenco</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Aggiungi app…</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANZATE</translation>
    </message>
    <message>
        <source>PRIVACY &amp; DATA</source>
        <translation>PRIVACY E DATI</translation>
    </message>
    <message>
        <source>Suggestions are generated using up to 30 most recent polished dictations per app, processed by our LLM provider with strict no-storage policy. Keystrokes never leave your device except as the context window sent for completion.</source>
        <translation>I suggerimenti sono generati a partire da fino a 30 dettature rifinite recenti per app, elaborate dal nostro fornitore di LLM con una rigorosa politica di non conservazione. I tasti premuti non lasciano mai il dispositivo, se non come contesto inviato per il completamento.</translation>
    </message>
    <message>
        <source>Reset autocomplete settings…</source>
        <translation>Ripristina le impostazioni del completamento automatico…</translation>
    </message>
    <message>
        <source>Alternatives shown</source>
        <translation>Alternative mostrate</translation>
    </message>
    <message>
        <source>Trigger delay</source>
        <translation>Ritardo di attivazione</translation>
    </message>
    <message>
        <source>Verbose logging</source>
        <translation>Log dettagliato</translation>
    </message>
    <message>
        <source>Add app to autocomplete list</source>
        <translation>Aggiungi app all&apos;elenco del completamento automatico</translation>
    </message>
    <message>
        <source>Reset all autocomplete settings?</source>
        <translation>Ripristinare tutte le impostazioni del completamento automatico?</translation>
    </message>
    <message>
        <source>This clears the global toggle, per-app overrides, and tunables. Personalization data on the backend is NOT affected.</source>
        <translation>Azzera l&apos;interruttore globale, le impostazioni per app e i parametri. I dati di personalizzazione sul server NON vengono toccati.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>How many suggestion options appear in the dropdown.</source>
        <translation>Quanti suggerimenti compaiono nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Time the typing pause needs to be before suggestions appear.</source>
        <translation>Quanto deve durare la pausa nella scrittura prima che compaiano i suggerimenti.</translation>
    </message>
    <message>
        <source>Write every autocomplete event to nolvar-debug.jsonl. For diagnostics only — leave off.</source>
        <translation>Scrive ogni evento del completamento automatico in nolvar-debug.jsonl. Solo per la diagnostica: lascialo disattivato.</translation>
    </message>
</context>
<context>
    <name>AutocompletePaneTexts</name>
    <message>
        <source>%1 · permanently locked</source>
        <translation>%1 · bloccato in modo permanente</translation>
    </message>
    <message>
        <source>Suggestions appear as you type.</source>
        <translation>I suggerimenti compaiono mentre scrivi.</translation>
    </message>
    <message>
        <source>Nolvar works as a regular dictation app. No keystroke capture, no autocomplete UI.</source>
        <translation>Nolvar funziona come una normale app di dettatura. Nessuna cattura dei tasti, nessuna interfaccia di completamento.</translation>
    </message>
    <message>
        <source>Fast (100ms)</source>
        <translation>Veloce (100 ms)</translation>
    </message>
    <message>
        <source>Balanced (200ms)</source>
        <translation>Bilanciato (200 ms)</translation>
    </message>
    <message>
        <source>Calm (300ms)</source>
        <translation>Calmo (300 ms)</translation>
    </message>
    <message>
        <source>Lazy (500ms)</source>
        <translation>Lento (500 ms)</translation>
    </message>
</context>
<context>
    <name>AutocompletePerAppOverride</name>
    <message>
        <source>Use global</source>
        <translation>Usa globale</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Locked (security)</source>
        <translation>Bloccata (sicurezza)</translation>
    </message>
</context>
<context>
    <name>BackendDeployment</name>
    <message>
        <source>This copy of Nolvar has no backend configured. Set NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL and NOLVAR_APP_SECRET in the environment, or as CMake cache values when building, then start Nolvar again.</source>
        <translation>Questa copia di Nolvar non ha un server configurato. Imposta NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL e NOLVAR_APP_SECRET nell&apos;ambiente, o come valori della cache di CMake in compilazione, poi riavvia Nolvar.</translation>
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
        <translation>Decodifica non riuscita: %1</translation>
    </message>
    <message>
        <source>Backend secret is not configured (NOLVAR_APP_SECRET).</source>
        <translation>Il segreto del server non è configurato (NOLVAR_APP_SECRET).</translation>
    </message>
</context>
<context>
    <name>BuiltInCommandsModel</name>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Finestre</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>BuiltInVoiceCommand</name>
    <message>
        <source>Open app</source>
        <translation>Apri app</translation>
    </message>
    <message>
        <source>Run shortcut</source>
        <translation>Esegui scorciatoia</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>Ricerca web</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Apri sito web</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Full screenshot</source>
        <translation>Schermata intera</translation>
    </message>
    <message>
        <source>Selection screenshot</source>
        <translation>Schermata di una selezione</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Scheda successiva</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Scheda precedente</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nuova scheda</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>Chiudi scheda</translation>
    </message>
    <message>
        <source>Reopen tab</source>
        <translation>Riapri scheda</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Ricarica pagina</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Barra degli indirizzi</translation>
    </message>
    <message>
        <source>Window left</source>
        <translation>Finestra a sinistra</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation>Finestra a destra</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Massimizza finestra</translation>
    </message>
    <message>
        <source>Center window</source>
        <translation>Centra finestra</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimizza finestra</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Hide app</source>
        <translation>Nascondi app</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Volume max</source>
        <translation>Volume al massimo</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Alza il volume</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Abbassa il volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Blocca schermo</translation>
    </message>
    <message>
        <source>Display sleep</source>
        <translation>Spegni lo schermo</translation>
    </message>
    <message>
        <source>Brightness up</source>
        <translation>Aumenta luminosità</translation>
    </message>
    <message>
        <source>Brightness down</source>
        <translation>Diminuisci luminosità</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Send / Enter</source>
        <translation>Invia / Invio</translation>
    </message>
    <message>
        <source>Nolvar, open app…</source>
        <translation>Nolvar, open app…</translation>
    </message>
    <message>
        <source>Activate app</source>
        <translation>Attiva l&apos;app</translation>
    </message>
    <message>
        <source>Nolvar, run shortcut…</source>
        <translation>Nolvar, run shortcut…</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>Scorciatoie del desktop</translation>
    </message>
    <message>
        <source>Nolvar, google…</source>
        <translation>Nolvar, google…</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>URL di ricerca</translation>
    </message>
    <message>
        <source>Nolvar, open website…</source>
        <translation>Nolvar, open website…</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Browser predefinito</translation>
    </message>
    <message>
        <source>Nolvar, take screenshot</source>
        <translation>Nolvar, take screenshot</translation>
    </message>
    <message>
        <source>Print, Return</source>
        <translation>Stamp, Invio</translation>
    </message>
    <message>
        <source>Nolvar, capture screen</source>
        <translation>Nolvar, capture screen</translation>
    </message>
    <message>
        <source>Shift+Print</source>
        <translation>Maiusc+Stamp</translation>
    </message>
    <message>
        <source>Nolvar, capture selection</source>
        <translation>Nolvar, capture selection</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>Nolvar, next tab</source>
        <translation>Nolvar, next tab</translation>
    </message>
    <message>
        <source>Ctrl+Page Down</source>
        <translation>Ctrl+Pag giù</translation>
    </message>
    <message>
        <source>Nolvar, previous tab</source>
        <translation>Nolvar, previous tab</translation>
    </message>
    <message>
        <source>Ctrl+Page Up</source>
        <translation>Ctrl+Pag su</translation>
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
        <translation>Ctrl+Maiusc+T</translation>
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
        <translation>Ridimensiona col gestore finestre</translation>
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
        <translation>Minimizza col gestore finestre</translation>
    </message>
    <message>
        <source>Nolvar, close window</source>
        <translation>Nolvar, close window</translation>
    </message>
    <message>
        <source>Window manager close</source>
        <translation>Chiudi col gestore finestre</translation>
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
        <translation>Attiva/disattiva schermo intero</translation>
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
        <translation>Invio</translation>
    </message>
    <message>
        <source>Nolvar, volume up</source>
        <translation>Nolvar, volume up</translation>
    </message>
    <message>
        <source>One step</source>
        <translation>Un passo</translation>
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
        <translation>16 passi in su</translation>
    </message>
    <message>
        <source>Nolvar, mute</source>
        <translation>Nolvar, mute</translation>
    </message>
    <message>
        <source>Mute toggle</source>
        <translation>Attiva/disattiva audio</translation>
    </message>
    <message>
        <source>Nolvar, lock screen</source>
        <translation>Nolvar, lock screen</translation>
    </message>
    <message>
        <source>Screen saver lock</source>
        <translation>Blocco del salvaschermo</translation>
    </message>
    <message>
        <source>Nolvar, turn off display</source>
        <translation>Nolvar, turn off display</translation>
    </message>
    <message>
        <source>Display power off</source>
        <translation>Spegnimento dello schermo</translation>
    </message>
    <message>
        <source>Nolvar, brightness up</source>
        <translation>Nolvar, brightness up</translation>
    </message>
    <message>
        <source>Brightness key</source>
        <translation>Tasto luminosità</translation>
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
        <translation>Il nodo di ingresso non ha un&apos;unità audio</translation>
    </message>
    <message>
        <source>Input device override failed for primary safe input (status %1); refusing Bluetooth default</source>
        <translation>Impostazione del dispositivo di ingresso sicuro principale non riuscita (stato %1); il predefinito Bluetooth viene rifiutato</translation>
    </message>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Permesso del microfono non concesso</translation>
    </message>
    <message>
        <source>VPIO not allowed on this route: %1</source>
        <translation>VPIO non consentito su questo percorso: %1</translation>
    </message>
    <message>
        <source>Another VPIO lease is active: %1</source>
        <translation>È già attiva un&apos;altra concessione VPIO: %1</translation>
    </message>
    <message>
        <source>Tap install failed: %1</source>
        <translation>Installazione della derivazione non riuscita: %1</translation>
    </message>
    <message>
        <source>AudioInputBusService is not running</source>
        <translation>AudioInputBusService non è in esecuzione</translation>
    </message>
    <message>
        <source>Bus paused for system sleep</source>
        <translation>Bus in pausa per la sospensione del sistema</translation>
    </message>
</context>
<context>
    <name>CapabilityDispatcher</name>
    <message>
        <source>Couldn’t pull a search query out of the voice command.</source>
        <translation>Impossibile ricavare una ricerca dal comando vocale.</translation>
    </message>
</context>
<context>
    <name>CaptureMessages</name>
    <message>
        <source>Didn’t catch any speech — try again.</source>
        <translation>Nessun parlato rilevato: riprova.</translation>
    </message>
    <message>
        <source>No audio from mic — %1 may be using it. Try quitting it.</source>
        <translation>Nessun audio dal microfono: forse lo sta usando %1. Prova a chiuderla.</translation>
    </message>
    <message>
        <source>No audio from mic — check your desktop’s sound settings → Input.</source>
        <translation>Nessun audio dal microfono: controlla le impostazioni audio del desktop → Ingresso.</translation>
    </message>
    <message>
        <source>another app</source>
        <translation>un&apos;altra app</translation>
    </message>
    <message>
        <source>Couldn’t start the microphone — try again.</source>
        <translation>Impossibile avviare il microfono: riprova.</translation>
    </message>
    <message>
        <source>Took too long — try again.</source>
        <translation>Ci è voluto troppo: riprova.</translation>
    </message>
    <message>
        <source>Microphone permission was revoked.</source>
        <translation>Il permesso del microfono è stato revocato.</translation>
    </message>
    <message>
        <source>Speech Recognition permission was revoked.</source>
        <translation>Il permesso di riconoscimento vocale è stato revocato.</translation>
    </message>
    <message>
        <source>Accessibility permission was revoked.</source>
        <translation>Il permesso di accessibilità è stato revocato.</translation>
    </message>
    <message>
        <source>Keyboard access was revoked.</source>
        <translation>L’accesso alla tastiera è stato revocato.</translation>
    </message>
</context>
<context>
    <name>ChatSwitchExecutor</name>
    <message>
        <source>Accessibility permission is required to control other apps.</source>
        <translation>Serve il permesso di accessibilità per controllare altre app.</translation>
    </message>
    <message>
        <source>Empty search query — couldn’t extract chat name from voice command.</source>
        <translation>Ricerca vuota: impossibile ricavare il nome della chat dal comando vocale.</translation>
    </message>
    <message>
        <source>Failed to send keyboard shortcut to target app.</source>
        <translation>Impossibile inviare la scorciatoia da tastiera all&apos;app di destinazione.</translation>
    </message>
    <message>
        <source>Failed to paste search query into target app.</source>
        <translation>Impossibile incollare la ricerca nell&apos;app di destinazione.</translation>
    </message>
    <message>
        <source>Failed to commit search.</source>
        <translation>Impossibile confermare la ricerca.</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Trigger phrases</source>
        <translation>Frasi di attivazione</translation>
    </message>
    <message>
        <source>Key sequence</source>
        <translation>Sequenza di tasti</translation>
    </message>
    <message>
        <source>ctrl+shift+5, space</source>
        <translation>ctrl+shift+5, space</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>take a screenshot, screenshot</source>
        <translation>fai uno screenshot, screenshot</translation>
    </message>
</context>
<context>
    <name>CommandEditorModel</name>
    <message>
        <source>Edit Command</source>
        <translation>Modifica comando</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Nuovo comando</translation>
    </message>
</context>
<context>
    <name>CommandsView</name>
    <message>
        <source>· Commands</source>
        <translation>· Comandi</translation>
    </message>
    <message>
        <source>Voice keys for power users.</source>
        <translation>Tasti vocali per utenti esperti.</translation>
    </message>
    <message>
        <source>%1 built-in · %2 custom</source>
        <translation>%1 integrati · %2 personalizzati</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Nuovo comando</translation>
    </message>
    <message>
        <source>Add custom command</source>
        <translation>Aggiungi comando personalizzato</translation>
    </message>
    <message>
        <source>Custom macros</source>
        <translation>Macro personalizzate</translation>
    </message>
    <message>
        <source>No custom macros yet</source>
        <translation>Ancora nessuna macro personalizzata</translation>
    </message>
    <message>
        <source>Your voice-triggered key sequences will appear here.</source>
        <translation>Le sequenze di tasti attivate con la voce compariranno qui.</translation>
    </message>
    <message>
        <source>Edit command</source>
        <translation>Modifica comando</translation>
    </message>
    <message>
        <source>Delete command</source>
        <translation>Elimina comando</translation>
    </message>
    <message>
        <source>Click again to delete</source>
        <translation>Fai di nuovo clic per eliminare</translation>
    </message>
</context>
<context>
    <name>ContinuousDictation</name>
    <message>
        <source>Voiceprint missing</source>
        <translation>Impronta vocale mancante</translation>
    </message>
    <message>
        <source>Enroll in Settings → Voice → Voice profile before using continuous mode</source>
        <translation>Crea il profilo vocale in Impostazioni → Voce → Profilo vocale prima di usare la modalità continua</translation>
    </message>
    <message>
        <source>Ambient mic failed</source>
        <translation>Microfono ambientale non riuscito</translation>
    </message>
    <message>
        <source>Voice command failed</source>
        <translation>Comando vocale non riuscito</translation>
    </message>
    <message>
        <source>Mic input is too quiet (%1%)</source>
        <translation>L&apos;ingresso del microfono è troppo basso (%1%)</translation>
    </message>
    <message>
        <source>Open your desktop’s sound settings → Input and raise the input level to ~75%. Recognition won’t work below ~25%.</source>
        <translation>Apri le impostazioni audio del desktop → Ingresso e alza il livello di ingresso a ~75%. Il riconoscimento non funziona sotto ~25%.</translation>
    </message>
    <message>
        <source>Couldn’t deliver dictation</source>
        <translation>Impossibile consegnare la dettatura</translation>
    </message>
    <message>
        <source>Target app wasn’t foreground when paste fired.</source>
        <translation>L&apos;app di destinazione non era in primo piano al momento dell&apos;incolla.</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Rifai il profilo vocale in Impostazioni → Voce → Profilo vocale</translation>
    </message>
    <message>
        <source>Transcribe failed</source>
        <translation>Trascrizione non riuscita</translation>
    </message>
</context>
<context>
    <name>DictationModeTexts</name>
    <message>
        <source>Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste itself. Enroll your voice in Voice → Voice profile first.</source>
        <translation>La modalità sempre attiva RICHIEDE un profilo vocale: senza, qualsiasi voce nella stanza verrebbe incollata. Crea prima il profilo in Voce → Profilo vocale.</translation>
    </message>
    <message>
        <source>Wake-word is paused while on-device speech is unsafe on this audio route. Always-on and the hotkey still work.</source>
        <translation>La parola di attivazione è in pausa perché il riconoscimento sul dispositivo non è sicuro con questo percorso audio. La modalità sempre attiva e la scorciatoia funzionano ancora.</translation>
    </message>
    <message>
        <source>%1 permission is required before switching dictation modes.</source>
        <translation>Serve il permesso %1 per cambiare la modalità di dettatura.</translation>
    </message>
</context>
<context>
    <name>DictationQuitGate</name>
    <message>
        <source>Finishing your dictation</source>
        <translation>Completamento della dettatura</translation>
    </message>
    <message numerus="yes">
        <source>Nolvar quits as soon as the dictation under way has been delivered, or after %n second(s) at the latest.</source>
        <translation>
            <numerusform>Nolvar si chiude non appena la dettatura in corso è stata consegnata, al più tardi dopo %n secondo.</numerusform>
            <numerusform>Nolvar si chiude non appena la dettatura in corso è stata consegnata, al più tardi dopo %n secondi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictationReadiness</name>
    <message>
        <source>Required service is unavailable: %1</source>
        <translation>Un servizio necessario non è disponibile: %1</translation>
    </message>
</context>
<context>
    <name>DictationRemoteFlow</name>
    <message>
        <source>The voice command failed.</source>
        <translation>Comando vocale non riuscito.</translation>
    </message>
</context>
<context>
    <name>DictationRow</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>DictationSource</name>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
</context>
<context>
    <name>DictionaryEditorSheet</name>
    <message>
        <source>Edit word</source>
        <translation>Modifica parola</translation>
    </message>
    <message>
        <source>Teach Nolvar a word</source>
        <translation>Insegna una parola a Nolvar</translation>
    </message>
    <message>
        <source>Tell Nolvar what to write when it hears something.</source>
        <translation>Di&apos; a Nolvar cosa scrivere quando sente qualcosa.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>WHEN NOLVAR HEARS</source>
        <translation>QUANDO NOLVAR SENTE</translation>
    </message>
    <message>
        <source>what you say</source>
        <translation>ciò che dici</translation>
    </message>
    <message>
        <source>what Nolvar writes</source>
        <translation>ciò che scrive Nolvar</translation>
    </message>
    <message>
        <source>WHAT NOLVAR HEARS</source>
        <translation>CIÒ CHE NOLVAR SENTE</translation>
    </message>
    <message>
        <source>acme</source>
        <translation>acme</translation>
    </message>
    <message>
        <source>WHAT IT WRITES</source>
        <translation>CIÒ CHE SCRIVE</translation>
    </message>
    <message>
        <source>Acme</source>
        <translation>Acme</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATEGORIA</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANZATE</translation>
    </message>
    <message>
        <source>pronunciation hint · spelling variants</source>
        <translation>suggerimento di pronuncia · varianti di grafia</translation>
    </message>
    <message>
        <source>SOUNDS LIKE</source>
        <translation>SUONA COME</translation>
    </message>
    <message>
        <source>ak-mee</source>
        <translation>ac-mi</translation>
    </message>
    <message>
        <source>ALIASES</source>
        <translation>ALIAS</translation>
    </message>
    <message>
        <source>Comma-separated. Other spellings that should map here.</source>
        <translation>Separati da virgole. Altre grafie che devono portare qui.</translation>
    </message>
    <message>
        <source>Save word</source>
        <translation>Salva parola</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Compila entrambi i campi</translation>
    </message>
    <message>
        <source>If speech recognition mis-hears the term — type how it sounds.</source>
        <translation>Se il riconoscimento vocale capisce male il termine, scrivi come suona.</translation>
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
        <translation>Impossibile esportare il dizionario: %1</translation>
    </message>
</context>
<context>
    <name>DictionaryListView</name>
    <message>
        <source>· Dictionary</source>
        <translation>· Dizionario</translation>
    </message>
    <message>
        <source>Names &amp; terms.</source>
        <translation>Nomi e termini.</translation>
    </message>
    <message>
        <source>Polish respects every word you teach it.</source>
        <translation>La rifinitura rispetta ogni parola che le insegni.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>Importa CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Esporta CSV…</translation>
    </message>
    <message>
        <source>+  Add word</source>
        <translation>+  Aggiungi parola</translation>
    </message>
    <message numerus="yes">
        <source>words</source>
        <extracomment>The word under the number of dictionary words, in the form that number takes.</extracomment>
        <translation>
            <numerusform>parola</numerusform>
            <numerusform>parole</numerusform>
        </translation>
    </message>
    <message>
        <source>you taught</source>
        <translation>insegnate da te</translation>
    </message>
    <message>
        <source>auto-learned</source>
        <translation>apprese da Nolvar</translation>
    </message>
    <message>
        <source>LIVE IN POLISH</source>
        <translation>ATTIVO NELLA RIFINITURA</translation>
    </message>
    <message>
        <source>Active on every dictation</source>
        <translation>Attivo in ogni dettatura</translation>
    </message>
    <message>
        <source>Opens the suggestion review deck</source>
        <translation>Apre la revisione dei suggerimenti</translation>
    </message>
    <message>
        <source>Nolvar noticed patterns in your dictations.</source>
        <translation>Nolvar ha notato delle ricorrenze nelle tue dettature.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Rivedi</translation>
    </message>
    <message>
        <source>Search words, replacements, aliases…</source>
        <translation>Cerca parole, sostituzioni, alias…</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Ancora nessuna parola</translation>
    </message>
    <message>
        <source>Nolvar learns as you go.</source>
        <translation>Nolvar impara strada facendo.</translation>
    </message>
    <message>
        <source>When you correct a misheard word it lands here. Or add a name, brand, or term up front.</source>
        <translation>Quando correggi una parola capita male, finisce qui. Oppure aggiungi subito un nome, un marchio o un termine.</translation>
    </message>
    <message>
        <source>Add your first word</source>
        <translation>Aggiungi la prima parola</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Nessun risultato per «%1».</translation>
    </message>
    <message>
        <source>No words match those filters.</source>
        <translation>Nessuna parola corrisponde a questi filtri.</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Azzera filtri</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>TAUGHT</source>
        <translation>INSEGNATA</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>suona come</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Esporta dizionario</translation>
    </message>
    <message numerus="yes">
        <source>%n dictionary suggestions to review</source>
        <translation>
            <numerusform>%n suggerimento del dizionario da rivedere</numerusform>
            <numerusform>%n suggerimenti del dizionario da rivedere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n things I’d like to learn</source>
        <translation>
            <numerusform>%n cosa che vorrei imparare</numerusform>
            <numerusform>%n cose che vorrei imparare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n aliases</source>
        <translation>
            <numerusform>%n alias</numerusform>
            <numerusform>%n alias</numerusform>
        </translation>
    </message>
    <message>
        <source>BUILT IN</source>
        <translation>INTEGRATO</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Altre azioni</translation>
    </message>
</context>
<context>
    <name>DictionarySuggestion</name>
    <message>
        <source>%1 times, last %2</source>
        <translation>%1 volte, l&apos;ultima %2</translation>
    </message>
</context>
<context>
    <name>EndWordError</name>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Motore audio non riuscito: %1</translation>
    </message>
    <message>
        <source>End-word watcher is paused on Bluetooth audio routes.</source>
        <translation>L&apos;ascolto della parola di chiusura è in pausa con l&apos;audio Bluetooth.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Permesso di riconoscimento vocale negato.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Permesso del microfono negato.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>Il riconoscimento vocale non è disponibile per questa lingua.</translation>
    </message>
</context>
<context>
    <name>EndWordWatcher</name>
    <message>
        <source>End words</source>
        <translation>Parole di chiusura</translation>
    </message>
    <message>
        <source>Closes a hands-free dictation when you say an end word.</source>
        <translation>Chiude una dettatura a mani libere quando dici una parola di chiusura.</translation>
    </message>
</context>
<context>
    <name>ExecutionErrorTexts</name>
    <message>
        <source>Couldn’t find %1.</source>
        <translation>Impossibile trovare %1.</translation>
    </message>
    <message>
        <source>Couldn’t open %1.</source>
        <translation>Impossibile aprire %1.</translation>
    </message>
    <message>
        <source>Couldn’t find shortcut %1.</source>
        <translation>Impossibile trovare la scorciatoia %1.</translation>
    </message>
    <message>
        <source>Couldn’t run shortcut %1.</source>
        <translation>Impossibile eseguire la scorciatoia %1.</translation>
    </message>
    <message>
        <source>Accessibility permission is required to run keyboard commands.</source>
        <translation>Serve il permesso di accessibilità per eseguire i comandi da tastiera.</translation>
    </message>
    <message>
        <source>Couldn’t create the keyboard event.</source>
        <translation>Impossibile creare l&apos;evento di tastiera.</translation>
    </message>
    <message>
        <source>Tell Nolvar which app to open.</source>
        <translation>Di&apos; a Nolvar quale app aprire.</translation>
    </message>
    <message>
        <source>Tell Nolvar which shortcut to run.</source>
        <translation>Di&apos; a Nolvar quale scorciatoia eseguire.</translation>
    </message>
    <message>
        <source>Tell Nolvar what to search for.</source>
        <translation>Di&apos; a Nolvar cosa cercare.</translation>
    </message>
    <message>
        <source>Couldn’t find a focused window.</source>
        <translation>Impossibile trovare una finestra attiva.</translation>
    </message>
    <message>
        <source>Couldn’t lock the screen: the desktop has no screen locker that answered.</source>
        <translation>Impossibile bloccare lo schermo: nessun blocco schermo del desktop ha risposto.</translation>
    </message>
    <message>
        <source>Couldn’t turn the display off: the display has no power management.</source>
        <translation>Impossibile spegnere lo schermo: manca la gestione energetica dello schermo.</translation>
    </message>
    <message>
        <source>Couldn’t change the volume: no sound output is available.</source>
        <translation>Impossibile cambiare il volume: nessuna uscita audio disponibile.</translation>
    </message>
</context>
<context>
    <name>FirstAppChoices</name>
    <message>
        <source>Use global: %1</source>
        <translation>Usa globale: %1</translation>
    </message>
    <message>
        <source>Always On here</source>
        <translation>Sempre attivo qui</translation>
    </message>
    <message>
        <source>Wake Word here</source>
        <translation>Parola di attivazione qui</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard here</source>
        <translation>Touchpad / tastiera qui</translation>
    </message>
    <message>
        <source>Follow the mode you just chose for the whole desktop.</source>
        <translation>Segue la modalità che hai appena scelto per tutto il desktop.</translation>
    </message>
    <message>
        <source>This app can capture hands-free when it is focused.</source>
        <translation>Questa app può catturare a mani libere quando è in primo piano.</translation>
    </message>
    <message>
        <source>This app waits for a trigger phrase before dictation.</source>
        <translation>Questa app attende una frase di attivazione prima della dettatura.</translation>
    </message>
    <message>
        <source>This app only records from the touchpad hold or the hotkey.</source>
        <translation>Questa app registra solo tenendo premuto il touchpad o la scorciatoia.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepModel</name>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Aggiornamento veloce: la bozza è pronta. Te la mando oggi pomeriggio così concordiamo i prossimi passi.</translation>
    </message>
    <message>
        <source>Start speaking, then pause to finish. If recording does not start, click Start recording.</source>
        <translation>Inizia a parlare, poi fai una pausa per finire. Se la registrazione non parte, fai clic su Avvia registrazione.</translation>
    </message>
    <message>
        <source>Say the wake word, then your message. Pause to finish, or click Start recording to try it here.</source>
        <translation>Di&apos; la parola di attivazione, poi il messaggio. Fai una pausa per finire o fai clic su Avvia registrazione per provare qui.</translation>
    </message>
    <message>
        <source>Click Start recording, speak, then click Finish recording. You can also use your usual keyboard or pointer shortcut.</source>
        <translation>Fai clic su Avvia registrazione, parla, poi fai clic su Termina registrazione. Puoi anche usare la solita scorciatoia da tastiera o del puntatore.</translation>
    </message>
    <message>
        <source>Use example result</source>
        <translation>Usa il risultato di esempio</translation>
    </message>
    <message>
        <source>Finish recording</source>
        <translation>Termina registrazione</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar non è ancora riuscito ad avviare la registrazione nell&apos;isola. Riprova tra poco.</translation>
    </message>
    <message>
        <source>No speech was detected. Try again.</source>
        <translation>Nessun parlato rilevato. Riprova.</translation>
    </message>
    <message>
        <source>Wake word is too short. Use at least %1 characters.</source>
        <translation>La parola di attivazione è troppo corta. Usa almeno %1 caratteri.</translation>
    </message>
    <message>
        <source>That wake word already works everywhere. Add a different app-specific phrase, or leave this blank.</source>
        <translation>Quella parola di attivazione funziona già ovunque. Aggiungi un&apos;altra frase specifica per l&apos;app o lascia vuoto.</translation>
    </message>
    <message>
        <source>Record the final onboarding phrase before saving the app setup.</source>
        <translation>Registra la frase finale della configurazione iniziale prima di salvare la configurazione dell&apos;app.</translation>
    </message>
    <message>
        <source>Write in my natural voice for this app. Keep it concise, warm, and ready to send.</source>
        <translation>Scrivi con la mia voce naturale per questa app. Conciso, cordiale e pronto da inviare.</translation>
    </message>
    <message>
        <source>No voice profile could be made: no speaker model is installed on this computer. Your app setup is saved, and dictation by keyboard or pointer works as usual.</source>
        <translation>Impossibile creare un profilo vocale: su questo computer non è installato alcun modello del parlante. La configurazione dell&apos;app è salvata e la dettatura da tastiera o puntatore funziona come sempre.</translation>
    </message>
    <message>
        <source>%1 follows the global mode. %2</source>
        <translation>%1 segue la modalità globale. %2</translation>
    </message>
    <message>
        <source>Couldn’t save the voiceprint yet. Try recording the final phrase again.</source>
        <translation>Impossibile salvare ancora l&apos;impronta vocale. Prova a registrare di nuovo la frase finale.</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no voice profile could be made. Keyboard mode stays on.</source>
        <translation>Sempre attivo ascolta solo la tua voce e non è stato possibile creare un profilo vocale. Resta attiva la modalità tastiera.</translation>
    </message>
    <message>
        <source>Address people the way I would in this app. Keep it concise, warm, and ready to send.</source>
        <translation>Rivolgiti alle persone come farei io in questa app. Conciso, cordiale e pronto da inviare.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Istruzione personale</translation>
    </message>
    <message>
        <source>One final phrase</source>
        <translation>Un&apos;ultima frase</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Completa la configurazione</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Salvataggio dell&apos;impronta vocale...</translation>
    </message>
    <message>
        <source>Save app setup</source>
        <translation>Salva la configurazione dell&apos;app</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no speaker model is installed to tell it from others. The Nolvar user guide says where to put one.</source>
        <translation>Sempre attivo ascolta solo la tua voce e non è installato alcun modello del parlante per distinguerla dalle altre. La guida utente di Nolvar spiega dove metterne uno.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepView</name>
    <message>
        <source>Tune your first app.</source>
        <translation>Configura la tua prima app.</translation>
    </message>
    <message>
        <source>Choose one app, set how messages should sound there, decide how Nolvar starts, then pick what happens after paste.</source>
        <translation>Scegli un&apos;app, decidi come devono suonare lì i messaggi, come si avvia Nolvar e poi cosa succede dopo l&apos;incolla.</translation>
    </message>
    <message>
        <source>Your apps</source>
        <translation>Le tue app</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Cerca app</translation>
    </message>
    <message>
        <source>Pick an app to configure.</source>
        <translation>Scegli un&apos;app da configurare.</translation>
    </message>
    <message>
        <source>This first profile becomes the template for how per-app settings work later.</source>
        <translation>Questo primo profilo diventa il modello per il funzionamento delle impostazioni per app.</translation>
    </message>
    <message>
        <source>Your personal writing style</source>
        <translation>Il tuo stile di scrittura personale</translation>
    </message>
    <message>
        <source>Review each setting, or keep the defaults and press Next.</source>
        <translation>Controlla ogni impostazione o mantieni i valori predefiniti e premi Avanti.</translation>
    </message>
    <message>
        <source>Tone &amp; writing style</source>
        <translation>Tono e stile di scrittura</translation>
    </message>
    <message>
        <source>How Nolvar starts here</source>
        <translation>Come si avvia Nolvar qui</translation>
    </message>
    <message>
        <source>What happens after paste</source>
        <translation>Cosa succede dopo l&apos;incolla</translation>
    </message>
    <message>
        <source>Try your app setup</source>
        <translation>Prova la configurazione dell&apos;app</translation>
    </message>
    <message>
        <source>Start with how Nolvar should rewrite text in %1. Use a tone preset for speed, or a personal instruction when the app needs a specific address style.</source>
        <translation>Inizia da come Nolvar deve riscrivere il testo in %1. Usa un tono predefinito per fare prima o un&apos;istruzione personale se l&apos;app richiede un modo specifico di rivolgersi.</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>questa app</translation>
    </message>
    <message>
        <source>Use a tone preset</source>
        <translation>Usa un tono predefinito</translation>
    </message>
    <message>
        <source>Pick a simple register for this app.</source>
        <translation>Scegli un registro semplice per questa app.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Istruzione personale</translation>
    </message>
    <message>
        <source>Describe how Nolvar should address people and polish text here.</source>
        <translation>Descrivi come Nolvar deve rivolgersi alle persone e rifinire il testo qui.</translation>
    </message>
    <message>
        <source>Override the global mode only when this app needs different behavior. If you choose Wake Word, you can add a phrase that works only here.</source>
        <translation>Sostituisci la modalità globale solo se questa app ha bisogno di un comportamento diverso. Se scegli Parola di attivazione, puoi aggiungere una frase valida solo qui.</translation>
    </message>
    <message>
        <source>Custom wake word for this app</source>
        <translation>Parola di attivazione personalizzata per questa app</translation>
    </message>
    <message>
        <source>Example: nolvar notes</source>
        <translation>Esempio: nolvar note</translation>
    </message>
    <message>
        <source>Brand wake words still work everywhere; this one is extra for %1.</source>
        <translation>Le parole di attivazione del marchio funzionano comunque ovunque; questa è in più per %1.</translation>
    </message>
    <message>
        <source>Leave this off for documents. Choose Enter when a pasted message should send in most chat apps, or pick the app-specific shortcut that matches this app.</source>
        <translation>Lascia disattivato per i documenti. Scegli Invio se un messaggio incollato deve essere inviato nella maggior parte delle chat, oppure la scorciatoia specifica adatta a questa app.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Prova a dire</translation>
    </message>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Aggiornamento veloce: la bozza è pronta. Te la mando oggi pomeriggio così concordiamo i prossimi passi.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>Message received</source>
        <translation>Messaggio ricevuto</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Il tuo messaggio</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Il testo finito comparirà qui.</translation>
    </message>
    <message>
        <source>Your test is complete. Save this app setup below, or try again.</source>
        <translation>Il test è completo. Salva qui sotto la configurazione dell&apos;app o riprova.</translation>
    </message>
    <message>
        <source>Speak one message, check the result here, then save this app setup.</source>
        <translation>Detta un messaggio, controlla qui il risultato, poi salva la configurazione dell&apos;app.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Cerca app…</translation>
    </message>
    <message>
        <source>No applications found on this computer.</source>
        <translation>Nessuna applicazione trovata su questo computer.</translation>
    </message>
    <message>
        <source>No application matches “%1”.</source>
        <translation>Nessuna applicazione corrisponde a «%1».</translation>
    </message>
</context>
<context>
    <name>ForceUpdateModel</name>
    <message>
        <source>Downloading…</source>
        <translation>Download in corso…</translation>
    </message>
    <message>
        <source>Ready — relaunching…</source>
        <translation>Pronto: riavvio in corso…</translation>
    </message>
    <message>
        <source>Checking for update…</source>
        <translation>Ricerca di aggiornamenti…</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Build %1</translation>
    </message>
    <message>
        <source>Download from %1</source>
        <translation>Scarica da %1</translation>
    </message>
</context>
<context>
    <name>ForceUpdateOverlay</name>
    <message>
        <source>UPDATE REQUIRED</source>
        <translation>AGGIORNAMENTO OBBLIGATORIO</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Aggiornamento obbligatorio</translation>
    </message>
    <message>
        <source>A critical update is required to keep using Nolvar.</source>
        <translation>Serve un aggiornamento critico per continuare a usare Nolvar.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installata</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Richiesta</translation>
    </message>
</context>
<context>
    <name>GeekHUDModel</name>
    <message>
        <source>PAUSED · IN NOLVAR</source>
        <translation>IN PAUSA · IN NOLVAR</translation>
    </message>
    <message>
        <source>Service failed</source>
        <translation>Servizio non riuscito</translation>
    </message>
    <message>
        <source>Open Permissions to resolve this blocker.</source>
        <translation>Apri Permessi per risolvere questo blocco.</translation>
    </message>
    <message>
        <source>Voiceprint missing</source>
        <translation>Impronta vocale mancante</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Rifai il profilo vocale in Impostazioni → Voce → Profilo vocale</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Zero KB</translation>
    </message>
    <message>
        <source>FAILED · %1</source>
        <translation>NON RIUSCITO · %1</translation>
    </message>
    <message>
        <source>WARMING…</source>
        <translation>AVVIO…</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>CUFFIE · MIC SICURO</translation>
    </message>
    <message>
        <source>STITCHING</source>
        <translation>UNIONE</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>IN ASCOLTO</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>RIFINITURA</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FATTO</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>NON RIUSCITO</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Sending 15 min report...</source>
        <translation>Invio del rapporto di 15 min...</translation>
    </message>
    <message>
        <source>Report sent %1 · stored yes</source>
        <translation>Rapporto inviato %1 · salvato sì</translation>
    </message>
    <message>
        <source>Report sent %1 · stored no</source>
        <translation>Rapporto inviato %1 · salvato no</translation>
    </message>
    <message>
        <source>Report failed: %1</source>
        <translation>Rapporto non riuscito: %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDUpdateBadge</name>
    <message>
        <source>Check for updates. %1</source>
        <translation>Cerca aggiornamenti. %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDView</name>
    <message>
        <source>VERIFY</source>
        <translation>VERIFICA</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation>CAL</translation>
    </message>
    <message>
        <source>SPEECH</source>
        <translation>PARLATO</translation>
    </message>
    <message>
        <source>SILERO</source>
        <translation>SILERO</translation>
    </message>
    <message>
        <source>TRUST</source>
        <translation>FIDUCIA</translation>
    </message>
    <message>
        <source>Drag the panel to move it</source>
        <translation>Trascina il pannello per spostarlo</translation>
    </message>
    <message>
        <source>%1 · DEV</source>
        <translation>%1 · DEV</translation>
    </message>
    <message>
        <source>SENDING</source>
        <translation>INVIO IN CORSO</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>SEGNALA</translation>
    </message>
    <message>
        <source>Send a redacted 15-minute report with logs and mic diagnostics; no audio is attached</source>
        <translation>Invia un rapporto anonimizzato di 15 minuti con log e diagnostica del microfono; nessun audio allegato</translation>
    </message>
    <message>
        <source>Expand HUD</source>
        <translation>Espandi HUD</translation>
    </message>
    <message>
        <source>Collapse HUD</source>
        <translation>Comprimi HUD</translation>
    </message>
    <message>
        <source>Reset audio engine</source>
        <translation>Reimposta il motore audio</translation>
    </message>
    <message>
        <source>Pause always-listening</source>
        <translation>Sospendi l&apos;ascolto continuo</translation>
    </message>
    <message>
        <source>Resume always-listening</source>
        <translation>Riprendi l&apos;ascolto continuo</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Fai clic per chiudere</translation>
    </message>
    <message>
        <source>MIC STUCK</source>
        <translation>MICROFONO BLOCCATO</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODALITÀ</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>MIC</translation>
    </message>
    <message>
        <source>Keep raw audio (2 h)</source>
        <translation>Conserva l&apos;audio grezzo (2 h)</translation>
    </message>
    <message>
        <source>RECENT EVENTS</source>
        <translation>EVENTI RECENTI</translation>
    </message>
    <message>
        <source>Retry this operation</source>
        <translation>Riprova questa operazione</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>ATTIVITÀ</translation>
    </message>
</context>
<context>
    <name>HomeGreetingModel</name>
    <message>
        <source>there</source>
        <translation>a te</translation>
    </message>
</context>
<context>
    <name>HomeHeader</name>
    <message>
        <source>NOLVAR · HOME</source>
        <translation>NOLVAR · HOME</translation>
    </message>
    <message>
        <source>Hey %1.</source>
        <translation>Ciao %1.</translation>
    </message>
    <message>
        <source>Dictate anywhere with</source>
        <translation>Detta ovunque con</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Nothing yet</source>
        <translation>Ancora niente</translation>
    </message>
    <message>
        <source>Speak your first one in.</source>
        <translation>Detta il primo.</translation>
    </message>
    <message>
        <source>Hold %1 anywhere — Nolvar will polish what you say and paste it into the focused field. Recent dictations land here.</source>
        <translation>Tieni premuto %1 ovunque: Nolvar rifinirà ciò che dici e lo incollerà nel campo attivo. Le dettature recenti compaiono qui.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaptureService</name>
    <message>
        <source>The recording was cancelled.</source>
        <translation>La registrazione è stata annullata.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Registrazione già in corso.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder.</source>
        <translation>Impossibile creare la cartella delle registrazioni.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Nessuna sessione di registrazione attiva.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaveat</name>
    <message>
        <source>Not available on this desktop: the X server does not report this key.</source>
        <translation>Non disponibile su questo desktop: il server X non segnala questo tasto.</translation>
    </message>
    <message>
        <source>Opens the window menu on GNOME, Xfce and Openbox, which then takes every key.</source>
        <translation>Apre il menu della finestra in GNOME, Xfce e Openbox, che poi cattura tutti i tasti.</translation>
    </message>
</context>
<context>
    <name>HotkeyPickerSheet</name>
    <message>
        <source>Choose hotkey</source>
        <translation>Scegli la scorciatoia</translation>
    </message>
    <message>
        <source>Press anywhere to start dictating. Pick a combo that doesn’t conflict with the apps you use most.</source>
        <translation>Premila ovunque per iniziare a dettare. Scegli una combinazione che non vada in conflitto con le app che usi di più.</translation>
    </message>
</context>
<context>
    <name>HotkeyPreferenceService</name>
    <message>
        <source>Alt+Space</source>
        <translation>Alt+Spazio</translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation>Ctrl+Spazio</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Space</source>
        <translation>Ctrl+Maiusc+Spazio</translation>
    </message>
    <message>
        <source>Alt+Shift+Space</source>
        <translation>Alt+Maiusc+Spazio</translation>
    </message>
    <message>
        <source>Fn key</source>
        <translation>Tasto Fn</translation>
    </message>
</context>
<context>
    <name>InputModeStepModel</name>
    <message>
        <source>%1 permission is required for Always On. Grant it below, then pick Always On again.</source>
        <translation>Per Sempre attivo serve il permesso %1. Concedilo qui sotto, poi scegli di nuovo Sempre attivo.</translation>
    </message>
</context>
<context>
    <name>InputModeStepView</name>
    <message>
        <source>Find your rhythm.</source>
        <translation>Trova il tuo ritmo.</translation>
    </message>
    <message>
        <source>Pick the global input mode for this computer. You can still override it later for specific apps.</source>
        <translation>Scegli la modalità di input globale per questo computer. Potrai comunque cambiarla in seguito per app specifiche.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Sempre attivo</translation>
    </message>
    <message>
        <source>Hands-free. Nolvar listens for your enrolled voice and captures full utterances automatically.</source>
        <translation>Mani libere. Nolvar ascolta la voce del tuo profilo e cattura automaticamente frasi intere.</translation>
    </message>
    <message>
        <source>Best when you want dictation to feel invisible.</source>
        <translation>Ideale se vuoi che la dettatura sia invisibile.</translation>
    </message>
    <message>
        <source>Wake Word</source>
        <translation>Parola di attivazione</translation>
    </message>
    <message>
        <source>Say a trigger phrase first, then dictate. The mic is hot, but the capture waits for intent.</source>
        <translation>Prima di&apos; una frase di attivazione, poi detta. Il microfono è attivo, ma la cattura aspetta la tua intenzione.</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard</source>
        <translation>Touchpad / tastiera</translation>
    </message>
    <message>
        <source>Push-to-talk. Double-press-hold on the touchpad or mouse, or hold %1, speak, release.</source>
        <translation>Premi per parlare. Doppia pressione prolungata sul touchpad o sul mouse, oppure tieni premuto %1, parla, rilascia.</translation>
    </message>
    <message>
        <source>Best when you want explicit capture every time.</source>
        <translation>Ideale se vuoi una cattura esplicita ogni volta.</translation>
    </message>
    <message>
        <source>Always On is locked in. It arms itself automatically right after your voiceprint is saved at the First App step — until then Nolvar stays in push-to-talk.</source>
        <translation>Sempre attivo è confermato. Si attiva da solo subito dopo il salvataggio dell&apos;impronta vocale al passaggio Prima app; fino ad allora Nolvar resta su premi per parlare.</translation>
    </message>
    <message>
        <source>This is the default for every app. The next setup step lets you tune one app differently, including a custom wake word and after-paste action.</source>
        <translation>Questa è l&apos;impostazione predefinita per ogni app. Il prossimo passaggio ti permette di configurare un&apos;app in modo diverso, con una parola di attivazione personalizzata e un&apos;azione dopo l&apos;incolla.</translation>
    </message>
    <message>
        <source>Best when you want hands-free, started by a spoken word.</source>
        <translation>Ideale se vuoi le mani libere, con avvio da una parola detta.</translation>
    </message>
</context>
<context>
    <name>InsightsFigures</name>
    <message>
        <source>Casual</source>
        <translation>Informale</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Lavoro informale</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formale</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionale</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Incisivo</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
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
        <translation>MAPPA DI 30 GIORNI</translation>
    </message>
    <message>
        <source>less</source>
        <translation>meno</translation>
    </message>
    <message>
        <source>more</source>
        <translation>più</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message numerus="yes">
        <source>sessions</source>
        <extracomment>The word under the number of sessions, in the form that number takes.</extracomment>
        <translation>
            <numerusform>sessione</numerusform>
            <numerusform>sessioni</numerusform>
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
        <translation>· Statistiche</translation>
    </message>
    <message>
        <source>30 days of voice.</source>
        <translation>30 giorni di voce.</translation>
    </message>
    <message>
        <source>Empty for now</source>
        <translation>Vuoto per ora</translation>
    </message>
    <message>
        <source>Dictate to fill these.</source>
        <translation>Detta per riempirlo.</translation>
    </message>
    <message>
        <source>Once you dictate a few times, the breakdown lights up — total words, time saved, top apps, tones, and a 30-day heatmap.</source>
        <translation>Dopo qualche dettatura, il riepilogo si accende: parole totali, tempo risparmiato, app principali, toni e una mappa di 30 giorni.</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>parole totali</translation>
    </message>
    <message>
        <source>saved (typing)</source>
        <translation>risparmiato (digitando)</translation>
    </message>
    <message>
        <source>Top apps</source>
        <translation>App principali</translation>
    </message>
    <message>
        <source>Your most-used hosts will appear here.</source>
        <translation>Le app che usi di più compariranno qui.</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Toni</translation>
    </message>
    <message>
        <source>Most-applied tone presets.</source>
        <translation>Toni predefiniti più usati.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageGroup</name>
    <message>
        <source>LANGUAGE</source>
        <translation>LINGUA</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Menus, settings, and the island. What you dictate in is separate — see Voice settings.</source>
        <translation>Menu, impostazioni e l&apos;isola. La lingua in cui detti è a parte: vedi le impostazioni Voce.</translation>
    </message>
    <message>
        <source>The language Nolvar’s interface speaks — same fourteen as the website. Dictation understands your spoken languages either way.</source>
        <translation>La lingua dell&apos;interfaccia di Nolvar: le stesse quattordici del sito. La dettatura capisce comunque le lingue che parli.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageModel</name>
    <message>
        <source>Match system</source>
        <translation>Come il sistema</translation>
    </message>
    <message>
        <source>Follows your system’s preferred language</source>
        <translation>Segue la lingua preferita del sistema</translation>
    </message>
</context>
<context>
    <name>InterfacePane</name>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Language and visual chrome around the assistant — backdrop and screen-edge glow. None of it affects dictation.</source>
        <translation>Lingua e aspetto visivo attorno all&apos;assistente: sfondo e bagliore sul bordo dello schermo. Niente di tutto ciò influisce sulla dettatura.</translation>
    </message>
    <message>
        <source>BACKDROP</source>
        <translation>SFONDO</translation>
    </message>
    <message>
        <source>Ambient backdrop</source>
        <translation>Sfondo ambientale</translation>
    </message>
    <message>
        <source>Slowly-drifting brand-coloured particles behind the main window. Visual only — no effect on dictation.</source>
        <translation>Particelle nei colori del marchio che fluttuano lente dietro la finestra principale. Solo estetica: nessun effetto sulla dettatura.</translation>
    </message>
    <message>
        <source>OVERLAYS</source>
        <translation>SOVRAPPOSIZIONI</translation>
    </message>
    <message>
        <source>Ambient screen glow</source>
        <translation>Bagliore ambientale dello schermo</translation>
    </message>
    <message>
        <source>A 10-pixel gradient line at the top of the display that pulses with the assistant’s state. Always above all windows; click-through, never blocks interaction. Calm in idle, brighter when listening, cyan during transcription.</source>
        <translation>Una linea sfumata di 10 pixel in cima allo schermo che pulsa con lo stato dell&apos;assistente. Sempre sopra tutte le finestre; lascia passare i clic e non blocca mai. Tenue a riposo, più luminosa in ascolto, ciano durante la trascrizione.</translation>
    </message>
</context>
<context>
    <name>IslandStore</name>
    <message>
        <source>Raw</source>
        <comment>Chip: revert to unpolished transcript</comment>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Couldn’t paste — press Ctrl+Alt+V to insert it</source>
        <translation>Incolla non riuscito: premi Ctrl+Alt+V per inserirlo</translation>
    </message>
    <message>
        <source>Couldn’t change the text in the app</source>
        <translation>Impossibile modificare il testo nell&apos;app</translation>
    </message>
    <message>
        <source>Polish in language</source>
        <translation>Rifinisci nella lingua</translation>
    </message>
    <message>
        <source>No languages set — open Settings → Voice → Languages I speak</source>
        <translation>Nessuna lingua impostata: apri Impostazioni → Voce → Lingue che parlo</translation>
    </message>
    <message>
        <source>Auto-detect (reset)</source>
        <translation>Rilevamento automatico (ripristina)</translation>
    </message>
    <message>
        <source>READY · CTRL+V TO PASTE</source>
        <translation>PRONTO · CTRL+V PER INCOLLARE</translation>
    </message>
    <message>
        <source>PASTED IN %1 · %2 AGAIN</source>
        <translation>INCOLLATO IN %1 · %2 DI NUOVO</translation>
    </message>
    <message>
        <source>TAP A TONE TO RE-POLISH</source>
        <translation>TOCCA UN TONO PER RIFINIRE DI NUOVO</translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>Rifinitura</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>CUFFIE · MIC PROTETTO</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>Verifying voice</source>
        <translation>Verifica della voce</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>Incolla non riuscito</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Incollato</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Unione</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Ctrl+C %1</source>
        <translation>Ctrl+C %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>SEMPRE</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>PAROLA</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TASTO</translation>
    </message>
    <message>
        <source>Echo cancelling or noise suppression on your microphone may suppress your voice</source>
        <translation>La cancellazione dell&apos;eco o la riduzione del rumore del microfono possono sopprimere la tua voce</translation>
    </message>
    <message>
        <source>Mic stopped — tap to restart</source>
        <translation>Microfono fermo: tocca per riavviare</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>No sound settings installed</source>
        <translation>Nessuna impostazione audio installata</translation>
    </message>
    <message>
        <source>fix</source>
        <translation>ripara</translation>
    </message>
    <message>
        <source>Grant the required permission or open the system settings</source>
        <translation>Concedi il permesso necessario o apri le impostazioni di sistema</translation>
    </message>
    <message>
        <source>reload</source>
        <translation>carica</translation>
    </message>
    <message>
        <source>Restart the failed service</source>
        <translation>Riavvia il servizio non riuscito</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>cambia</translation>
    </message>
    <message>
        <source>Switch listen mode</source>
        <translation>Cambia la modalità di ascolto</translation>
    </message>
    <message>
        <source>enroll</source>
        <translation>profilo</translation>
    </message>
    <message>
        <source>Enroll your voice so always-on dictation can identify you</source>
        <translation>Crea il tuo profilo vocale perché la dettatura sempre attiva ti riconosca</translation>
    </message>
    <message>
        <source>Run the environment calibration wizard</source>
        <translation>Avvia la procedura di calibrazione dell&apos;ambiente</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>riavvia</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Riavvia l&apos;ascolto</translation>
    </message>
    <message>
        <source>rec</source>
        <translation>rec</translation>
    </message>
    <message>
        <source>Recording — speak now</source>
        <translation>Registrazione: parla ora</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annulla</translation>
    </message>
    <message>
        <source>Cancel and discard this dictation</source>
        <translation>Annulla e scarta questa dettatura</translation>
    </message>
    <message>
        <source>send</source>
        <translation>invia</translation>
    </message>
    <message>
        <source>Stop recording and polish what was said</source>
        <translation>Ferma la registrazione e rifinisci quanto detto</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>ferma</translation>
    </message>
    <message>
        <source>Abort the polish — keeps you in the same context</source>
        <translation>Interrompi la rifinitura restando nello stesso contesto</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>regola</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>annulla</translation>
    </message>
    <message>
        <source>Undo — step back to the previous polish state</source>
        <translation>Annulla: torna allo stato di rifinitura precedente</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>ripeti</translation>
    </message>
    <message>
        <source>Redo — step forward to the next polish state</source>
        <translation>Ripeti: passa allo stato di rifinitura successivo</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>ignora</translation>
    </message>
    <message>
        <source>Dismiss this answer</source>
        <translation>Ignora questa risposta</translation>
    </message>
    <message>
        <source>again</source>
        <translation>ancora</translation>
    </message>
    <message>
        <source>Discard and start a new dictation</source>
        <translation>Scarta e inizia una nuova dettatura</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>Copy the polished message to the clipboard</source>
        <translation>Copia il messaggio rifinito negli appunti</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>incolla</translation>
    </message>
    <message>
        <source>Try pasting again into the current focused field</source>
        <translation>Riprova a incollare nel campo attivo</translation>
    </message>
    <message>
        <source>Dismiss — your message stays on the clipboard, paste with Ctrl+Alt+V anywhere</source>
        <translation>Ignora: il messaggio resta negli appunti, incollalo ovunque con Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>back</source>
        <translation>torna</translation>
    </message>
    <message>
        <source>Back to intensity</source>
        <translation>Torna all&apos;intensità</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>applica</translation>
    </message>
    <message>
        <source>Cancel and return to the answer</source>
        <translation>Annulla e torna alla risposta</translation>
    </message>
    <message>
        <source>next</source>
        <translation>avanti</translation>
    </message>
    <message>
        <source>Next: pick a tone</source>
        <translation>Avanti: scegli un tono</translation>
    </message>
    <message>
        <source>Something went wrong — see the message above</source>
        <translation>Qualcosa è andato storto: leggi il messaggio sopra</translation>
    </message>
    <message>
        <source>Dismiss this error</source>
        <translation>Ignora questo errore</translation>
    </message>
    <message>
        <source>Restart the microphone</source>
        <translation>Riavvia il microfono</translation>
    </message>
    <message>
        <source>Polish follows the settings and writing samples of the app in front</source>
        <translation>La rifinitura segue le impostazioni e gli esempi dell&apos;app in primo piano</translation>
    </message>
    <message>
        <source>Paste the last Nolvar dictation again</source>
        <translation>Incolla di nuovo l&apos;ultima dettatura di Nolvar</translation>
    </message>
    <message>
        <source>Translating into another language is not available yet</source>
        <translation>La traduzione in un&apos;altra lingua non è ancora disponibile</translation>
    </message>
    <message>
        <source>Switch language for the next re-polish</source>
        <translation>Cambia lingua per la prossima rifinitura</translation>
    </message>
    <message>
        <source>Language pinned: %1 — tap to change</source>
        <translation>Lingua fissata: %1. Tocca per cambiarla</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>lingua</translation>
    </message>
    <message>
        <source>Restarting the speech classifier…</source>
        <translation>Riavvio del classificatore vocale…</translation>
    </message>
    <message>
        <source>Voice detection is offline — tap to restart</source>
        <translation>Il rilevamento vocale è offline: tocca per riavviare</translation>
    </message>
    <message>
        <source>Speaker gate dropped your last utterance — click to force-send it through</source>
        <translation>Il filtro vocale ha scartato la tua ultima frase: fai clic per inviarla comunque</translation>
    </message>
    <message>
        <source>Active app: %1</source>
        <translation>App attiva: %1</translation>
    </message>
    <message>
        <source>Polish in the voice of messages you’ve written in this app</source>
        <translation>Rifinisci con lo stile dei messaggi che hai scritto in questa app</translation>
    </message>
    <message>
        <source>Polish using your own free-form instruction for this app</source>
        <translation>Rifinisci con una tua istruzione libera per questa app</translation>
    </message>
    <message>
        <source>Polish using my samples</source>
        <translation>Rifinisci con i miei esempi</translation>
    </message>
    <message>
        <source>Polish using my custom prompt</source>
        <translation>Rifinisci con la mia istruzione personalizzata</translation>
    </message>
    <message>
        <source>My samples</source>
        <translation>I miei esempi</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Revert to the unpolished transcribed text</source>
        <translation>Torna al testo trascritto non rifinito</translation>
    </message>
    <message>
        <source>No specific tone — model uses a neutral register.</source>
        <translation>Nessun tono specifico: il modello usa un registro neutro.</translation>
    </message>
    <message>
        <source>Use the global dictation mode</source>
        <translation>Usa la modalità di dettatura globale</translation>
    </message>
    <message>
        <source>Always listening in this app</source>
        <translation>Sempre in ascolto in questa app</translation>
    </message>
    <message>
        <source>Wait for the wake word in this app</source>
        <translation>Attendi la parola di attivazione in questa app</translation>
    </message>
    <message>
        <source>Mic off in this app — hotkey only</source>
        <translation>Microfono spento in questa app: solo scorciatoia</translation>
    </message>
    <message>
        <source>Polish again at another intensity or tone, in the app you dictated into</source>
        <translation>Rifinisci di nuovo con un’altra intensità o tono, nell’app in cui hai dettato</translation>
    </message>
    <message>
        <source>Apply the changes and polish again in the app you dictated into</source>
        <translation>Applica le modifiche e rifinisci di nuovo nell’app in cui hai dettato</translation>
    </message>
    <message>
        <source>tune</source>
        <translation>calibra</translation>
    </message>
    <message>
        <source>wait…</source>
        <translation>attendi</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>resend</source>
        <translation>reinvia</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Polish language</source>
        <translation>Lingua della rifinitura</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>PRIMARY</source>
        <translation>PRINCIPALE</translation>
    </message>
    <message>
        <source>Primary — wake-word listens in this language</source>
        <translation>Principale: la parola di attivazione ascolta in questa lingua</translation>
    </message>
    <message>
        <source>Make primary — wake-word listens in this language</source>
        <translation>Rendi principale: la parola di attivazione ascolta in questa lingua</translation>
    </message>
</context>
<context>
    <name>LanguageStepView</name>
    <message>
        <source>Speak your language.</source>
        <translation>Parla la tua lingua.</translation>
    </message>
    <message>
        <source>Choose the languages you use. Your first choice becomes the default; you can add as many as you like.</source>
        <translation>Scegli le lingue che usi. La prima diventa quella predefinita; puoi aggiungerne quante vuoi.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Find a language</source>
        <translation>Cerca una lingua</translation>
    </message>
    <message>
        <source>PRIMARY</source>
        <translation>PRINCIPALE</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>Nessuna lingua corrisponde a “%1”.</translation>
    </message>
    <message>
        <source>Your first pick is the primary dictation language.</source>
        <translation>La prima scelta è la lingua di dettatura principale.</translation>
    </message>
</context>
<context>
    <name>LearnStepModel</name>
    <message>
        <source>Mode 1 · Touchpad / Keyboard</source>
        <translation>Modalità 1 · Touchpad / tastiera</translation>
    </message>
    <message>
        <source>Double-press. Speak. Release.</source>
        <translation>Doppia pressione. Parla. Rilascia.</translation>
    </message>
    <message>
        <source>Watch the gesture, then try it below with your touchpad or mouse. You can also hold %1 on your keyboard.</source>
        <translation>Guarda il gesto, poi provalo qui sotto con il touchpad o il mouse. Puoi anche tenere premuto %1 sulla tastiera.</translation>
    </message>
    <message>
        <source>With Nolvar, I double-click and hold, speak naturally, and release when the message is ready.</source>
        <translation>Con Nolvar faccio doppio clic e tengo premuto, parlo in modo naturale e rilascio quando il messaggio è pronto.</translation>
    </message>
    <message>
        <source>Double-press hold above</source>
        <translation>Doppia pressione prolungata qui sopra</translation>
    </message>
    <message>
        <source>Mode 2 · Wake Word</source>
        <translation>Modalità 2 · Parola di attivazione</translation>
    </message>
    <message>
        <source>Say the wake word, then dictate.</source>
        <translation>Di&apos; la parola di attivazione, poi detta.</translation>
    </message>
    <message>
        <source>Your wake word is the invitation. Say it, then speak naturally.</source>
        <translation>La parola di attivazione è l&apos;invito. Dilla, poi parla in modo naturale.</translation>
    </message>
    <message>
        <source>Help me turn rough speech into clear text that sounds like me.</source>
        <translation>Aiutami a trasformare il parlato grezzo in un testo chiaro che sembri mio.</translation>
    </message>
    <message>
        <source>Arm wake word</source>
        <translation>Attiva la parola di attivazione</translation>
    </message>
    <message>
        <source>Mode 3 · Always On</source>
        <translation>Modalità 3 · Sempre attivo</translation>
    </message>
    <message>
        <source>Just start talking.</source>
        <translation>Inizia semplicemente a parlare.</translation>
    </message>
    <message>
        <source>No keys, no wake word. Start speaking and pause when you’re done.</source>
        <translation>Niente tasti, niente parola di attivazione. Inizia a parlare e fai una pausa quando hai finito.</translation>
    </message>
    <message>
        <source>When I just start talking, Nolvar listens for the end of my sentence and keeps the workflow moving.</source>
        <translation>Quando inizio a parlare, Nolvar aspetta la fine della frase e il lavoro va avanti.</translation>
    </message>
    <message>
        <source>Just start talking</source>
        <translation>Inizia semplicemente a parlare</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>la scorciatoia di dettatura</translation>
    </message>
    <message>
        <source>While holding, say this</source>
        <translation>Tenendo premuto, di&apos; questo</translation>
    </message>
    <message>
        <source>Wake word + phrase</source>
        <translation>Parola di attivazione + frase</translation>
    </message>
    <message>
        <source>Start speaking with this</source>
        <translation>Inizia a parlare con questo</translation>
    </message>
    <message>
        <source>Say this</source>
        <translation>Di&apos; questo</translation>
    </message>
    <message>
        <source>Hold inside the practice area while speaking. Release to finish the sample.</source>
        <translation>Tieni premuto nell&apos;area di prova mentre parli. Rilascia per finire il campione.</translation>
    </message>
    <message>
        <source>This shows hands-free capture: once armed, the island starts when voice appears and stops when you pause.</source>
        <translation>Ecco la cattura a mani libere: una volta attivata, l&apos;isola parte quando compare la voce e si ferma quando fai una pausa.</translation>
    </message>
    <message>
        <source>Speak naturally. This becomes part of the local voiceprint.</source>
        <translation>Parla in modo naturale. Questo entra a far parte dell&apos;impronta vocale locale.</translation>
    </message>
    <message>
        <source>Choose default mode</source>
        <translation>Scegli la modalità predefinita</translation>
    </message>
    <message>
        <source>Next mode</source>
        <translation>Modalità successiva</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Salvataggio dell&apos;impronta vocale...</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Termina nell&apos;isola</translation>
    </message>
    <message>
        <source>Saving voiceprint</source>
        <translation>Salvataggio dell&apos;impronta vocale</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Phrase added</source>
        <translation>Frase aggiunta</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>In attesa della parola di attivazione</translation>
    </message>
    <message>
        <source>Wake word recognized</source>
        <translation>Parola di attivazione riconosciuta</translation>
    </message>
    <message>
        <source>Waiting for voice</source>
        <translation>In attesa della voce</translation>
    </message>
    <message>
        <source>Voice detected</source>
        <translation>Voce rilevata</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Recording in the island</source>
        <translation>Registrazione nell&apos;isola</translation>
    </message>
    <message>
        <source>Sample added</source>
        <translation>Campione aggiunto</translation>
    </message>
    <message>
        <source>Listening for “%1”</source>
        <translation>In ascolto di «%1»</translation>
    </message>
    <message>
        <source>Armed for your voice</source>
        <translation>Pronto per la tua voce</translation>
    </message>
    <message>
        <source>Starting the listener…</source>
        <translation>Avvio dell&apos;ascolto…</translation>
    </message>
    <message>
        <source>Arm Always On</source>
        <translation>Attiva Sempre attivo</translation>
    </message>
    <message>
        <source>Say “%1,” then the training phrase.</source>
        <translation>Di&apos; «%1,» poi la frase di prova.</translation>
    </message>
    <message>
        <source>Keep speaking naturally, then pause.</source>
        <translation>Continua a parlare in modo naturale, poi fai una pausa.</translation>
    </message>
    <message>
        <source>Continue to the next mode.</source>
        <translation>Continua con la modalità successiva.</translation>
    </message>
    <message>
        <source>Say “%1,” followed by the training phrase.</source>
        <translation>Di&apos; «%1,» seguito dalla frase di prova.</translation>
    </message>
    <message>
        <source>The gate opened. The island is about to capture the phrase.</source>
        <translation>Il cancello si è aperto. L&apos;isola sta per catturare la frase.</translation>
    </message>
    <message>
        <source>Start talking. Always On begins from voice activity instead of a button.</source>
        <translation>Inizia a parlare. Sempre attivo parte dall&apos;attività vocale invece che da un pulsante.</translation>
    </message>
    <message>
        <source>Speech is present. The island is opening the capture.</source>
        <translation>C&apos;è parlato. L&apos;isola sta aprendo la cattura.</translation>
    </message>
    <message>
        <source>Exactly like daily use: the listener wakes on the word, records your thought, and stops when you pause.</source>
        <translation>Esattamente come nell&apos;uso quotidiano: l&apos;ascolto si attiva con la parola, registra il tuo pensiero e si ferma quando fai una pausa.</translation>
    </message>
    <message>
        <source>Listening starts automatically — just begin speaking. The button below re-arms it.</source>
        <translation>L&apos;ascolto parte da solo: basta iniziare a parlare. Il pulsante qui sotto lo riattiva.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the phrase again.</source>
        <translation>Non si è sentito nulla. Ripeti la frase.</translation>
    </message>
    <message>
        <source>This shows the wake word at work: first the wake word is recognized, then Nolvar records the thought that follows.</source>
        <translation>Qui vedi la parola di attivazione all’opera: prima viene riconosciuta la parola di attivazione, poi Nolvar registra il pensiero che segue.</translation>
    </message>
    <message>
        <source>Nolvar hasn’t heard “%1” yet; the wake word may not be recognized in every voice and language. Arm it with the button below, or skip this mode for now.</source>
        <translation>Nolvar non ha ancora sentito “%1”; la parola di attivazione potrebbe non essere riconosciuta in ogni voce e lingua. Attivala con il pulsante qui sotto o salta questa modalità per ora.</translation>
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
        <translation>Salta questa modalità per ora</translation>
    </message>
    <message>
        <source>First say</source>
        <translation>Prima di&apos;</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Then say</source>
        <translation>Poi di&apos;</translation>
    </message>
    <message>
        <source>Your words, ready to use</source>
        <translation>Le tue parole, pronte all&apos;uso</translation>
    </message>
    <message>
        <source>Your onboarding message will appear here...</source>
        <translation>Il tuo messaggio di benvenuto comparirà qui...</translation>
    </message>
    <message>
        <source>Training message</source>
        <translation>Messaggio di prova</translation>
    </message>
    <message>
        <source>Voice matching stays on this computer.</source>
        <translation>Il confronto della voce resta su questo computer.</translation>
    </message>
</context>
<context>
    <name>LibraryCSV</name>
    <message>
        <source>missing term or replacement</source>
        <translation>manca il termine o la sostituzione</translation>
    </message>
    <message>
        <source>missing trigger or body</source>
        <translation>manca l’attivatore o il testo</translation>
    </message>
    <message>
        <source>trigger must be ≥ 2 chars</source>
        <translation>l’attivatore deve avere almeno 2 caratteri</translation>
    </message>
</context>
<context>
    <name>LibraryDeleteButton</name>
    <message>
        <source>Click again to delete</source>
        <translation>Fai di nuovo clic per eliminare</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>LibraryExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
</context>
<context>
    <name>LibraryExportFile</name>
    <message>
        <source>%1 is not a file on this computer.</source>
        <translation>%1 non è un file di questo computer.</translation>
    </message>
    <message>
        <source>“%1” is a link to another place. Choose another name.</source>
        <translation>«%1» è un collegamento a un’altra posizione. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>“%1” does not say which folder it goes in. Choose the folder in the dialog.</source>
        <translation>«%1» non indica in quale cartella salvare. Scegli la cartella nella finestra.</translation>
    </message>
</context>
<context>
    <name>LibraryFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
</context>
<context>
    <name>LibraryFileReader</name>
    <message>
        <source>Couldn’t read the file: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>it is larger than 4 MB.</source>
        <translation>supera i 4 MB.</translation>
    </message>
    <message>
        <source>its text encoding is not recognised.</source>
        <translation>la sua codifica del testo non è riconosciuta.</translation>
    </message>
</context>
<context>
    <name>LibraryImportModel</name>
    <message>
        <source>Import snippets</source>
        <translation>Importa frammenti</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Importa dizionario</translation>
    </message>
    <message>
        <source>Couldn’t save the imported rows: %1</source>
        <translation>Impossibile salvare le righe importate: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their trigger is in your snippets already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n riga verrà tralasciata: la sua attivazione è già nei tuoi frammenti o compare prima in questo file.</numerusform>
            <numerusform>%n righe verranno tralasciate: la loro attivazione è già nei tuoi frammenti o compare prima in questo file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their term is in your dictionary already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n riga verrà tralasciata: il suo termine è già nel tuo dizionario o compare prima in questo file.</numerusform>
            <numerusform>%n righe verranno tralasciate: il loro termine è già nel tuo dizionario o compare prima in questo file.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryImportSheet</name>
    <message>
        <source>Choose CSV file to import</source>
        <translation>Scegli il file CSV da importare</translation>
    </message>
    <message>
        <source>CSV or text files (*.csv *.txt)</source>
        <translation>File CSV o di testo (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>CSV FORMAT</source>
        <translation>FORMATO CSV</translation>
    </message>
    <message>
        <source>First row is the header. Up to %1 rows per import. Multi-line cells supported with &lt;code&gt;&quot;…&quot;&lt;/code&gt; quotes.</source>
        <translation>La prima riga è l&apos;intestazione. Fino a %1 righe per importazione. Le celle su più righe sono supportate tra virgolette &lt;code&gt;&quot;…&quot;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Drop a CSV here or pick one</source>
        <translation>Trascina qui un CSV o scegline uno</translation>
    </message>
    <message>
        <source>We’ll show you a summary before anything lands in your library.</source>
        <translation>Ti mostreremo un riepilogo prima che qualcosa entri nella tua libreria.</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Scegli file…</translation>
    </message>
    <message>
        <source>Parsing %1…</source>
        <translation>Analisi di %1…</translation>
    </message>
    <message>
        <source>CAP: %1 ROWS</source>
        <translation>LIMITE: %1 RIGHE</translation>
    </message>
    <message>
        <source>ready to import</source>
        <translation>pronte da importare</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltate</translation>
    </message>
    <message>
        <source>WHY SOME ROWS WERE SKIPPED</source>
        <translation>PERCHÉ ALCUNE RIGHE SONO STATE SALTATE</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e altre %1</translation>
    </message>
    <message>
        <source>Pick another</source>
        <translation>Scegline un altro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>Niente da importare</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>LibraryPresentation</name>
    <message>
        <source>Uncategorised</source>
        <translation>Senza categoria</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Marchi</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Luoghi</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>You taught</source>
        <translation>Insegnate da te</translation>
    </message>
    <message>
        <source>Auto-learned</source>
        <translation>Apprese da Nolvar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
</context>
<context>
    <name>LibraryReplaceSheet</name>
    <message>
        <source>Replace “%1”?</source>
        <translation>Sostituire «%1»?</translation>
    </message>
    <message>
        <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
        <translation>In questa cartella c’è già un file con questo nome. Sostituirlo ne sovrascrive il contenuto.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
</context>
<context>
    <name>LibraryStoreWrite</name>
    <message>
        <source>Couldn’t save: %1</source>
        <translation>Impossibile salvare: %1</translation>
    </message>
</context>
<context>
    <name>LiveFlushDelivery</name>
    <message>
        <source>an unknown application</source>
        <translation>un&apos;applicazione sconosciuta</translation>
    </message>
    <message>
        <source>Saved to the clipboard for %1: “%2”</source>
        <translation>Salvato negli appunti per %1: «%2»</translation>
    </message>
    <message>
        <source>Pasted into %1 and sent: “%2”</source>
        <translation>Incollato in %1 e inviato: «%2»</translation>
    </message>
    <message>
        <source>Pasted into %1: “%2”</source>
        <translation>Incollato in %1: «%2»</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted: “%1”</source>
        <translation>Negli appunti, non incollato: «%1»</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted (%1): “%2”</source>
        <translation>Negli appunti, non incollato (%1): «%2»</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>Listening…</source>
        <translation>In ascolto…</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Rifinitura…</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Incollato</translation>
    </message>
    <message>
        <source>Last attempt failed</source>
        <translation>Ultimo tentativo non riuscito</translation>
    </message>
    <message>
        <source>Paused for audio route</source>
        <translation>In pausa per il percorso audio</translation>
    </message>
    <message>
        <source>Ambient listening</source>
        <translation>Ascolto ambientale</translation>
    </message>
    <message>
        <source>Hold %1 to dictate</source>
        <translation>Tieni premuto %1 per dettare</translation>
    </message>
    <message>
        <source>Match system</source>
        <translation>Come il sistema</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Open Nolvar</source>
        <translation>Apri Nolvar</translation>
    </message>
    <message>
        <source>Copy last transcript</source>
        <translation>Copia l&apos;ultima trascrizione</translation>
    </message>
    <message>
        <source>Pause ambient listening</source>
        <translation>Sospendi l&apos;ascolto ambientale</translation>
    </message>
    <message>
        <source>Start ambient listening</source>
        <translation>Avvia l&apos;ascolto ambientale</translation>
    </message>
    <message>
        <source>Restart voice detection</source>
        <translation>Riavvia il rilevamento vocale</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Cerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>No transcript yet</source>
        <translation>Ancora nessuna trascrizione</translation>
    </message>
    <message>
        <source>Your dictations land here once you have dictated something.</source>
        <translation>Le tue dettature compaiono qui dopo che avrai dettato qualcosa.</translation>
    </message>
    <message>
        <source>Ambient listening is off</source>
        <translation>L&apos;ascolto ambientale è disattivato</translation>
    </message>
    <message>
        <source>Nolvar listens only while you hold the hotkey. To listen hands-free, choose Wake word or Always on under Settings, Activation.</source>
        <translation>Nolvar ascolta solo mentre tieni premuta la scorciatoia. Per ascoltare a mani libere, scegli Parola di attivazione o Sempre attivo in Impostazioni, Attivazione.</translation>
    </message>
    <message>
        <source>Finish setting up first</source>
        <translation>Prima completa la configurazione</translation>
    </message>
    <message>
        <source>The settings open once the setup in the Nolvar window is done.</source>
        <translation>Le impostazioni si aprono quando la configurazione nella finestra di Nolvar è completata.</translation>
    </message>
    <message>
        <source>Nolvar — %1</source>
        <translation>Nolvar — %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Voice detection restarted</source>
        <translation>Rilevamento vocale riavviato</translation>
    </message>
    <message>
        <source>Nolvar is listening for speech again with a fresh start.</source>
        <translation>Nolvar ascolta di nuovo il parlato, ripartendo da zero.</translation>
    </message>
    <message>
        <source>Voice detection could not be restarted</source>
        <translation>Impossibile riavviare il rilevamento vocale</translation>
    </message>
    <message>
        <source>Quit Nolvar and open it again to start voice detection afresh.</source>
        <translation>Esci da Nolvar e riaprilo per riavviare il rilevamento vocale.</translation>
    </message>
    <message>
        <source>Sign in to dictate</source>
        <translation>Accedi per dettare</translation>
    </message>
    <message>
        <source>Voice detection has started afresh. In Keyboard mode Nolvar listens only while you hold the hotkey.</source>
        <translation>Il rilevamento vocale è stato riavviato. In modalità Tastiera Nolvar ascolta solo mentre tieni premuta la scorciatoia.</translation>
    </message>
    <message>
        <source>Waiting for your keyring</source>
        <translation>In attesa del portachiavi</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerModel</name>
    <message>
        <source>Follows whatever the system picks</source>
        <translation>Segue la scelta del sistema</translation>
    </message>
    <message>
        <source>Follows whatever the system picks (currently %1)</source>
        <translation>Segue la scelta del sistema (attualmente %1)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>Currently the system default</source>
        <translation>Attualmente il predefinito di sistema</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerSheet</name>
    <message>
        <source>Choose microphone</source>
        <translation>Scegli il microfono</translation>
    </message>
    <message>
        <source>Pick which mic Nolvar captures from. On Bluetooth headphones, choose your computer’s built-in mic to keep music and video in full stereo — the headset’s own mic would drop everything to mono.</source>
        <translation>Scegli da quale microfono cattura Nolvar. Con cuffie Bluetooth, scegli il microfono integrato del computer per mantenere musica e video in stereo: il microfono delle cuffie porterebbe tutto in mono.</translation>
    </message>
</context>
<context>
    <name>NetworkReachability</name>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Detects offline / online transitions so the polish layer can degrade gracefully.</source>
        <translation>Rileva i passaggi tra offline e online perché la rifinitura degradi con gradualità.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OnboardingFlowView</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>OnboardingMessagePreview</name>
    <message>
        <source>Example email</source>
        <translation>Email di esempio</translation>
    </message>
    <message>
        <source>Tomorrow’s presentation</source>
        <translation>La presentazione di domani</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is ready for your review. Please let me know if you have any feedback before tomorrow’s meeting.</source>
        <translation>Ciao Maya,

la presentazione è pronta per la tua revisione. Fammi sapere se hai commenti prima della riunione di domani.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is complete. Please review it ahead of tomorrow’s meeting so we can confirm the next steps.</source>
        <translation>Ciao Maya,

la presentazione è completa. Rivedila prima della riunione di domani così possiamo confermare i prossimi passi.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation’s ready. Take a look when you have a moment — we can go through your feedback tomorrow.</source>
        <translation>Ciao Maya,

la presentazione è pronta. Dacci un&apos;occhiata quando hai un momento: domani vediamo insieme i tuoi commenti.</translation>
    </message>
    <message>
        <source>Maya — presentation’s ready. A quick review today, and we’re set for tomorrow.</source>
        <translation>Maya, presentazione pronta. Una rapida occhiata oggi e domani siamo a posto.</translation>
    </message>
    <message>
        <source>Hey Maya,

All done with the presentation! Have a look when you get a chance. Let’s chat tomorrow.</source>
        <translation>Ciao Maya!

Presentazione finita! Dacci un&apos;occhiata quando puoi. Ci sentiamo domani.</translation>
    </message>
</context>
<context>
    <name>OnboardingPreviewToolbar</name>
    <message>
        <source>Onboarding preview controls</source>
        <translation>Controlli dell&apos;anteprima della configurazione iniziale</translation>
    </message>
    <message>
        <source>PREVIEW · NOTHING IS SAVED</source>
        <translation>ANTEPRIMA · NON SI SALVA NULLA</translation>
    </message>
    <message>
        <source>Previous preview screen</source>
        <translation>Schermata di anteprima precedente</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Exit onboarding preview</source>
        <translation>Esci dall&apos;anteprima della configurazione iniziale</translation>
    </message>
    <message>
        <source>Next preview screen</source>
        <translation>Schermata di anteprima successiva</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>OnboardingSessionClaim</name>
    <message>
        <source>%1 permission is still missing. Grant it in an earlier step or in your desktop’s settings, then try again.</source>
        <translation>Manca ancora il permesso %1. Concedilo in un passaggio precedente o nelle impostazioni del desktop, poi riprova.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar non è ancora riuscito ad avviare la registrazione nell&apos;isola. Riprova tra poco.</translation>
    </message>
</context>
<context>
    <name>OnboardingShell</name>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
</context>
<context>
    <name>OnboardingStoryView</name>
    <message>
        <source>Just speak, and Nolvar types it for you</source>
        <translation>Parla e basta: Nolvar scrive per te</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selezionata</numerusform>
            <numerusform>%n selezionate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingVoiceprintSampleStore</name>
    <message>
        <source>The voice sample could not be replaced.</source>
        <translation>Impossibile sostituire il campione vocale.</translation>
    </message>
    <message>
        <source>The folder for voice samples could not be created.</source>
        <translation>Impossibile creare la cartella dei campioni vocali.</translation>
    </message>
    <message>
        <source>Record %1 more voice samples before saving your voiceprint.</source>
        <translation>Registra altri %1 campioni vocali prima di salvare l&apos;impronta vocale.</translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is on its way.</source>
        <translation>Questa pagina è in arrivo.</translation>
    </message>
</context>
<context>
    <name>PaneOnItsWay</name>
    <message>
        <source>This pane is on its way.</source>
        <translation>Questo pannello è in arrivo.</translation>
    </message>
</context>
<context>
    <name>PaneSettingsTexts</name>
    <message>
        <source>Max dictation length</source>
        <translation>Durata massima della dettatura</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation. Above this Nolvar will force-stop even if you’re still speaking.</source>
        <translation>Limite rigido per una singola dettatura. Oltre, Nolvar si ferma anche se stai ancora parlando.</translation>
    </message>
    <message>
        <source>End-of-utterance pause</source>
        <translation>Pausa di fine frase</translation>
    </message>
    <message>
        <source>How long Nolvar waits after you stop speaking before sending the dictation.</source>
        <translation>Quanto aspetta Nolvar dopo che smetti di parlare prima di inviare la dettatura.</translation>
    </message>
    <message>
        <source>Stitching window</source>
        <translation>Finestra di unione</translation>
    </message>
    <message>
        <source>If you start speaking again within this window, both utterances become one message.</source>
        <translation>Se riprendi a parlare entro questa finestra, le due frasi diventano un solo messaggio.</translation>
    </message>
    <message>
        <source>Silence detection sensitivity</source>
        <translation>Sensibilità del rilevamento del silenzio</translation>
    </message>
    <message>
        <source>How strict Nolvar is about deciding you stopped. Lower = closes faster but may cut mid-sentence; higher = more patient, more tolerant of pauses.</source>
        <translation>Quanto è severo Nolvar nel decidere che hai finito. Più bassa = chiude prima ma può tagliare a metà frase; più alta = più paziente, tollera più pause.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Affidabilità della parola di chiusura</translation>
    </message>
    <message>
        <source>Acoustic sensitivity</source>
        <translation>Sensibilità acustica</translation>
    </message>
    <message>
        <source>How confident the acoustic model must be before it wakes Nolvar. Lower = catches more voices and accents but may fire on similar-sounding words; higher = stricter.</source>
        <translation>Quanto deve essere sicuro il modello acustico prima di attivare Nolvar. Più bassa = coglie più voci e accenti ma può scattare con parole simili; più alta = più severo.</translation>
    </message>
    <message>
        <source>Minimum confidence required for Nolvar to accept an end-word like “send”. Higher = fewer false-positive cuts on conversational speech.</source>
        <translation>Affidabilità minima perché Nolvar accetti una parola di chiusura come «send». Più alta = meno interruzioni errate nel parlato colloquiale.</translation>
    </message>
</context>
<context>
    <name>PasteFailedContent</name>
    <message>
        <source>Paste failed. Polished message: %1. Press Ctrl+Alt+V to insert.</source>
        <translation>Incolla non riuscito. Messaggio rifinito: %1. Premi Ctrl+Alt+V per inserirlo.</translation>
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
        <translation>Nolvar non ha potuto vedere quale campo è attivo, quindi non ha scritto; il testo è negli appunti.</translation>
    </message>
    <message>
        <source>Accessibility permission denied</source>
        <translation>Permesso di accessibilità negato</translation>
    </message>
    <message>
        <source>Couldn’t send the paste keys to the desktop.</source>
        <translation>Impossibile inviare al desktop i tasti per incollare.</translation>
    </message>
    <message>
        <source>Another window came to the front before the paste.</source>
        <translation>Un&apos;altra finestra è passata in primo piano prima dell&apos;incolla.</translation>
    </message>
    <message>
        <source>Nolvar doesn’t paste into password or authentication fields; the text is on the clipboard.</source>
        <translation>Nolvar non incolla nei campi password o di autenticazione; il testo è negli appunti.</translation>
    </message>
    <message>
        <source>Sign in to paste dictations.</source>
        <translation>Accedi per incollare le dettature.</translation>
    </message>
    <message>
        <source>The paste was sent but the text field didn’t change.</source>
        <translation>L&apos;incolla è stato inviato, ma il campo di testo non è cambiato.</translation>
    </message>
</context>
<context>
    <name>PendingStepView</name>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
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
        <translation>POSTA</translation>
    </message>
    <message>
        <source>DOCS</source>
        <translation>DOCUMENTI</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODICE</translation>
    </message>
</context>
<context>
    <name>PermissionBannerModel</name>
    <message>
        <source>%1 is required.</source>
        <translation>%1 è necessario.</translation>
    </message>
    <message>
        <source>Without it Nolvar can’t transcribe a single word.</source>
        <translation>Senza, Nolvar non può trascrivere nemmeno una parola.</translation>
    </message>
    <message>
        <source>Speech Recognition is required for wake words and end-word auto-stop.</source>
        <translation>Il riconoscimento vocale è necessario per le parole di attivazione e l&apos;arresto automatico con parola di chiusura.</translation>
    </message>
    <message>
        <source>Accessibility is required to insert polished text into the focused app.</source>
        <translation>L&apos;accessibilità è necessaria per inserire il testo rifinito nell&apos;app attiva.</translation>
    </message>
    <message>
        <source>Keyboard access is required for the global hotkey to work while other apps are focused.</source>
        <translation>L’accesso alla tastiera serve perché la scorciatoia globale funzioni quando altre app sono in primo piano.</translation>
    </message>
</context>
<context>
    <name>PermissionGateModel</name>
    <message>
        <source>Checking the current permission state for this mode.</source>
        <translation>Controllo dello stato attuale dei permessi per questa modalità.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. Wake Word needs Microphone and Speech Recognition before it starts.</source>
        <translation>Le righe qui sotto provengono da un&apos;unica lettura in tempo reale dei permessi. Parola di attivazione richiede Microfono e Riconoscimento vocale prima di partire.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. This mode needs Microphone before dictation starts.</source>
        <translation>Le righe qui sotto provengono da un&apos;unica lettura in tempo reale dei permessi. Questa modalità richiede il Microfono prima di iniziare a dettare.</translation>
    </message>
    <message>
        <source>Continue to Nolvar</source>
        <translation>Continua su Nolvar</translation>
    </message>
    <message>
        <source>Checking permissions...</source>
        <translation>Controllo dei permessi...</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Still need: %1</source>
        <translation>Manca ancora: %1</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID applicazione</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Eseguibile</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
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
        <translation>microfono</translation>
    </message>
    <message>
        <source>speech</source>
        <translation>parlato</translation>
    </message>
    <message>
        <source>accessibility</source>
        <translation>accessibilità</translation>
    </message>
    <message>
        <source>keyboard access</source>
        <translation>accesso alla tastiera</translation>
    </message>
</context>
<context>
    <name>PermissionRowView</name>
    <message>
        <source>CHECKING</source>
        <translation>CONTROLLO</translation>
    </message>
</context>
<context>
    <name>PermissionWatcher</name>
    <message>
        <source>GRANTED</source>
        <translation>CONCESSO</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
</context>
<context>
    <name>PermissionWatcherTexts</name>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Riconoscimento vocale</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Required to record dictation audio.</source>
        <translation>Necessario per registrare l&apos;audio della dettatura.</translation>
    </message>
    <message>
        <source>Required to paste polished text into the focused app via Ctrl+V.</source>
        <translation>Necessario per incollare il testo rifinito nell&apos;app attiva con Ctrl+V.</translation>
    </message>
    <message>
        <source>Required to detect dictation and clipboard shortcuts from any app. No live read of what you actually type.</source>
        <translation>Necessario per rilevare le scorciatoie di dettatura e degli appunti da qualsiasi app. Ciò che scrivi non viene letto in tempo reale.</translation>
    </message>
    <message>
        <source>Permission watcher</source>
        <translation>Controllo dei permessi</translation>
    </message>
    <message>
        <source>Monitors mic / accessibility / speech / input-monitoring permission state.</source>
        <translation>Controlla lo stato dei permessi di microfono, accessibilità, riconoscimento vocale e monitoraggio dell&apos;input.</translation>
    </message>
    <message>
        <source>Microphone permission not yet requested</source>
        <translation>Permesso del microfono non ancora richiesto</translation>
    </message>
    <message>
        <source>Microphone permission denied. Open your desktop’s Sound settings → Input and choose a microphone that is not muted.</source>
        <translation>Permesso del microfono negato. Apri le impostazioni audio del desktop → Ingresso e scegli un microfono non silenziato.</translation>
    </message>
    <message>
        <source>Microphone permission state unknown</source>
        <translation>Stato del permesso del microfono sconosciuto</translation>
    </message>
    <message>
        <source>Optional permissions pending: %1</source>
        <translation>Permessi facoltativi in sospeso: %1</translation>
    </message>
    <message>
        <source>Your desktop allows this, but the running Nolvar has not picked it up yet. Quit and relaunch Nolvar.</source>
        <translation>Il desktop lo consente, ma il Nolvar in esecuzione non l&apos;ha ancora rilevato. Chiudi e riapri Nolvar.</translation>
    </message>
    <message>
        <source>Keyboard Access</source>
        <translation>Accesso alla tastiera</translation>
    </message>
    <message>
        <source>Required for wake-word matching and end-word auto-stop, which listen on this computer only.</source>
        <translation>Necessario per il riconoscimento della parola di attivazione e l’arresto automatico con la parola finale, che ascoltano solo su questo computer.</translation>
    </message>
</context>
<context>
    <name>PermissionsGateView</name>
    <message>
        <source>LET’S GET NOLVAR READY</source>
        <translation>PREPARIAMO NOLVAR</translation>
    </message>
    <message>
        <source>Required permissions for Nolvar.</source>
        <translation>Permessi richiesti per Nolvar.</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>RICHIESTO</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Which build is this?</source>
        <translation>Che build è questa?</translation>
    </message>
    <message>
        <source>Nolvar reads each permission from this desktop session: a reachable capture source, the accessibility bus and input access. The rows below name the build that is running.</source>
        <translation>Nolvar legge ogni permesso da questa sessione del desktop: una sorgente di cattura raggiungibile, il bus di accessibilità e l&apos;accesso all&apos;input. Le righe qui sotto indicano la build in esecuzione.</translation>
    </message>
</context>
<context>
    <name>PermissionsStepView</name>
    <message>
        <source>Let’s make your computer listen.</source>
        <translation>Facciamo ascoltare il tuo computer.</translation>
    </message>
    <message>
        <source>A few permissions let Nolvar hear you and write wherever you work. You’re in control of each one.</source>
        <translation>Pochi permessi permettono a Nolvar di sentirti e scrivere ovunque lavori. Li controlli tutti tu.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Grant all four to continue (%1/%2)</source>
        <translation>Concedi tutti e quattro per continuare (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with limited setup</source>
        <translation>Continua con configurazione limitata</translation>
    </message>
    <message>
        <source>Microphone is enough to start. The remaining grants unlock wake word, paste, and global hotkeys — grant them anytime in Settings → System.</source>
        <translation>Per iniziare basta il microfono. Gli altri permessi sbloccano parola di attivazione, incolla e scorciatoie globali: concedili quando vuoi in Impostazioni → Sistema.</translation>
    </message>
</context>
<context>
    <name>PillContent</name>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Voice not recognized</source>
        <translation>Voce non riconosciuta</translation>
    </message>
</context>
<context>
    <name>PolishIntensities</name>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Pulito</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Ordinato</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Riscrivi</translation>
    </message>
    <message>
        <source>No AI for normal dictation. If a saved snippet matches, Nolvar uses Tidy to fill it from your speech.</source>
        <translation>Nessuna IA nella dettatura normale. Se corrisponde un frammento salvato, Nolvar usa Ordinato per compilarlo con ciò che dici.</translation>
    </message>
    <message>
        <source>Punctuation, filler removal, self-corrections. Words stay as you said them.</source>
        <translation>Punteggiatura, rimozione degli intercalari, autocorrezioni. Le parole restano come le hai dette.</translation>
    </message>
    <message>
        <source>Light grammar fixes. Voice preserved. About 95% your original words.</source>
        <translation>Correzioni grammaticali leggere. La tua voce resta. Circa il 95% delle tue parole originali.</translation>
    </message>
    <message>
        <source>Full polish with tone applied. Restructures for the target format (e.g. email).</source>
        <translation>Rifinitura completa con il tono applicato. Ristruttura per il formato di destinazione (ad es. email).</translation>
    </message>
</context>
<context>
    <name>PolishPane</name>
    <message>
        <source>Polish</source>
        <translation>Rifinitura</translation>
    </message>
    <message>
        <source>The voice Nolvar writes in by default — used for every app that has no per-app override. Apps with their own settings in Apps win when focused.</source>
        <translation>La voce con cui Nolvar scrive per impostazione predefinita, usata in ogni app senza impostazioni proprie. Le app con impostazioni proprie in App hanno la precedenza quando sono in primo piano.</translation>
    </message>
    <message>
        <source>Polish style</source>
        <translation>Stile di rifinitura</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Polish in a named register — pick one below.</source>
        <translation>Rifinisci in un registro preciso: scegline uno qui sotto.</translation>
    </message>
    <message>
        <source>Custom prompt</source>
        <translation>Istruzione personalizzata</translation>
    </message>
    <message>
        <source>Use your own free-form polish instruction for every app.</source>
        <translation>Usa una tua istruzione di rifinitura libera per ogni app.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Istruzione di rifinitura personalizzata</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation. Applies to every app that has no per-app prompt of its own. One paragraph max.</source>
        <translation>Spiega a Nolvar con parole semplici come riscrivere la tua dettatura. Vale per ogni app senza un&apos;istruzione propria. Al massimo un paragrafo.</translation>
    </message>
    <message>
        <source>Tone presets</source>
        <translation>Toni predefiniti</translation>
    </message>
    <message>
        <source>Default polish intensity</source>
        <translation>Intensità di rifinitura predefinita</translation>
    </message>
    <message>
        <source>How much Nolvar cleans up your text after transcription. Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting. Apps with their own intensity in Apps win when focused.</source>
        <translation>Quanto Nolvar ripulisce il testo dopo la trascrizione. Veloce resta in locale a meno che non corrisponda un frammento salvato; quella dettatura usa Ordinato. Riscrivi riformatta del tutto. Le app con un&apos;intensità propria in App hanno la precedenza quando sono in primo piano.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Intensità della rifinitura</translation>
    </message>
</context>
<context>
    <name>PolishPaneModel</name>
    <message>
        <source>Your tone choice could not be saved, so it may be lost when Nolvar quits.</source>
        <translation>Impossibile salvare la scelta del tono: potrebbe andare persa alla chiusura di Nolvar.</translation>
    </message>
</context>
<context>
    <name>PostAction</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>↵ Enter</source>
        <translation>↵ Invio</translation>
    </message>
    <message>
        <source>Ctrl+↵ Ctrl+Enter</source>
        <translation>Ctrl+↵ Ctrl+Invio</translation>
    </message>
    <message>
        <source>⇧↵ Shift+Enter</source>
        <translation>⇧↵ Maiusc+Invio</translation>
    </message>
    <message>
        <source>⇥↵ Tab+Enter</source>
        <translation>⇥↵ Tab+Invio</translation>
    </message>
    <message>
        <source>Just paste. You hit Send yourself.</source>
        <translation>Solo incolla. L&apos;invio lo fai tu.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Premi Invio dopo l&apos;incolla: invia moduli e chat con Invio.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Premi Ctrl+Invio: invio in Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Premi ⇧+Invio: a capo nelle app dove Invio invia.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab e poi Invio: titoli delle schede Trello, riepiloghi Jira.</translation>
    </message>
</context>
<context>
    <name>PostActions</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>↵ Enter</source>
        <translation>↵ Invio</translation>
    </message>
    <message>
        <source>Ctrl+↵ Ctrl+Enter</source>
        <translation>Ctrl+↵ Ctrl+Invio</translation>
    </message>
    <message>
        <source>⇧↵ Shift+Enter</source>
        <translation>⇧↵ Maiusc+Invio</translation>
    </message>
    <message>
        <source>⇥↵ Tab+Enter</source>
        <translation>⇥↵ Tab+Invio</translation>
    </message>
    <message>
        <source>Just paste. You hit Send yourself.</source>
        <translation>Solo incolla. L&apos;invio lo fai tu.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Premi Invio dopo l&apos;incolla: invia moduli e chat con Invio.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Premi Ctrl+Invio: invio in Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Premi ⇧+Invio: a capo nelle app dove Invio invia.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab e poi Invio: titoli delle schede Trello, riepiloghi Jira.</translation>
    </message>
</context>
<context>
    <name>PracticeStepModel</name>
    <message>
        <source>ok so quick update, the thing we talked about is basically done, i’ll send the details over in a bit and we can figure out next steps</source>
        <translation>allora, aggiornamento veloce, la cosa di cui parlavamo è praticamente fatta, tra poco ti mando i dettagli e vediamo i prossimi passi</translation>
    </message>
    <message>
        <source>POLISHED · %1</source>
        <translation>RIFINITO · %1</translation>
    </message>
    <message>
        <source>Say the phrase below using %1 — the mode you picked. Nolvar will polish it in your “%2” tone, and you can re-polish it into any other tone right from the island.</source>
        <translation>Di&apos; la frase qui sotto usando %1, la modalità che hai scelto. Nolvar la rifinirà nel tuo tono “%2” e potrai rifinirla in qualsiasi altro tono direttamente dall&apos;isola.</translation>
    </message>
    <message>
        <source>Just start talking — no button. Nolvar begins when it hears your voice and stops on its own when you pause.</source>
        <translation>Inizia semplicemente a parlare, senza pulsanti. Nolvar parte quando sente la tua voce e si ferma da solo quando fai una pausa.</translation>
    </message>
    <message>
        <source>Say “%1” out loud, then the phrase. Nolvar opens the moment it hears the wake word and closes when you pause.</source>
        <translation>Di&apos; «%1» ad alta voce, poi la frase. Nolvar si apre appena sente la parola di attivazione e si chiude quando fai una pausa.</translation>
    </message>
    <message>
        <source>Press and hold the button below and speak, then release when you’re done. In daily use: double-press-and-hold the touchpad or mouse, or hold %1.</source>
        <translation>Tieni premuto il pulsante qui sotto e parla, poi rilascia quando hai finito. Nell&apos;uso quotidiano: doppia pressione prolungata sul touchpad o sul mouse, oppure tieni premuto %1.</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>la scorciatoia di dettatura</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Termina nell&apos;isola</translation>
    </message>
    <message>
        <source>Just start talking…</source>
        <translation>Inizia semplicemente a parlare…</translation>
    </message>
    <message>
        <source>Waiting for the wake word…</source>
        <translation>In attesa della parola di attivazione…</translation>
    </message>
    <message>
        <source>Hold the button to talk</source>
        <translation>Tieni premuto il pulsante per parlare</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Rifinito</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>In attesa della parola di attivazione</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>In ascolto</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Microphone and Speech Recognition are needed for the wake word. Grant them in an earlier step, then come back.</source>
        <translation>Per la parola di attivazione servono Microfono e Riconoscimento vocale. Concedili in un passaggio precedente, poi torna qui.</translation>
    </message>
    <message>
        <source>Microphone access is needed. Grant it in an earlier step, then come back.</source>
        <translation>Serve l&apos;accesso al microfono. Concedilo in un passaggio precedente, poi torna qui.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the message again.</source>
        <translation>Non si è sentito nulla. Ripeti il messaggio.</translation>
    </message>
</context>
<context>
    <name>PracticeStepView</name>
    <message>
        <source>Try it for real.</source>
        <translation>Provalo davvero.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Prova a dire</translation>
    </message>
    <message>
        <source>Speak naturally in any language you chose — Nolvar cleans up the rough edges.</source>
        <translation>Parla in modo naturale in una delle lingue scelte: Nolvar smussa gli spigoli.</translation>
    </message>
    <message>
        <source>How to do it · %1</source>
        <translation>Come fare · %1</translation>
    </message>
    <message>
        <source>Your first draft</source>
        <translation>La tua prima bozza</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Il testo finito comparirà qui.</translation>
    </message>
    <message>
        <source>Want a different feel? Tap a tone in the island below to hear it re-polished — that’s how you change tone anytime.</source>
        <translation>Vuoi un effetto diverso? Tocca un tono nell&apos;isola qui sotto per sentirlo rifinito di nuovo: così cambi tono quando vuoi.</translation>
    </message>
    <message>
        <source>%1/%2 samples</source>
        <translation>%1/%2 campioni</translation>
    </message>
    <message>
        <source>Listening — keep talking…</source>
        <translation>In ascolto: continua a parlare…</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <translation>Tieni premuto per parlare</translation>
    </message>
    <message>
        <source>Not starting? Tap to record</source>
        <translation>Non parte? Tocca per registrare</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Dati e privacy</translation>
    </message>
    <message>
        <source>How Nolvar handles your audio, transcripts, and account data.</source>
        <translation>Come Nolvar tratta il tuo audio, le trascrizioni e i dati dell&apos;account.</translation>
    </message>
    <message>
        <source>RETENTION</source>
        <translation>CONSERVAZIONE</translation>
    </message>
    <message>
        <source>Audio retention</source>
        <translation>Conservazione dell&apos;audio</translation>
    </message>
    <message>
        <source>Recordings are deleted from our servers immediately after polish.</source>
        <translation>Le registrazioni vengono eliminate dai nostri server subito dopo la rifinitura.</translation>
    </message>
    <message>
        <source>Zero retention</source>
        <translation>Nessuna conservazione</translation>
    </message>
    <message>
        <source>Local history</source>
        <translation>Cronologia locale</translation>
    </message>
    <message>
        <source>Dictations stay on this computer.</source>
        <translation>Le dettature restano su questo computer.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSTICA</translation>
    </message>
    <message>
        <source>Write local diagnostic log</source>
        <translation>Scrivi un log diagnostico locale</translation>
    </message>
    <message>
        <source>Share diagnostics with Nolvar</source>
        <translation>Condividi la diagnostica con Nolvar</translation>
    </message>
    <message>
        <source>Periodically sends the recent event log (never your recordings or dictated text — content is stripped before it is written) so we can fix problems on real setups. One snapshot per account, replaced on every upload.</source>
        <translation>Invia periodicamente il registro eventi recente (mai le registrazioni né il testo dettato: il contenuto viene tolto prima della scrittura) per aiutarci a risolvere i problemi su configurazioni reali. Un&apos;istantanea per account, sostituita a ogni invio.</translation>
    </message>
    <message>
        <source>COMPLIANCE</source>
        <translation>CONFORMITÀ</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>GDPR</translation>
    </message>
    <message>
        <source>Data export + delete on request.</source>
        <translation>Esportazione ed eliminazione dei dati su richiesta.</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Sempre attivo</translation>
    </message>
</context>
<context>
    <name>PrivacyPaneModel</name>
    <message>
        <source>Stores recent app events on this computer for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Salva su questo computer gli eventi recenti dell&apos;app per le richieste di assistenza. Disattivalo se preferisci non lasciare tracce su disco.</translation>
    </message>
    <message>
        <source>Stores recent app events to %1 for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Salva in %1 gli eventi recenti dell&apos;app per le richieste di assistenza. Disattivalo se preferisci non lasciare tracce su disco.</translation>
    </message>
</context>
<context>
    <name>ReadinessTexts</name>
    <message>
        <source>Starting up</source>
        <translation>Avvio in corso</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Avvio del microfono</translation>
    </message>
    <message>
        <source>Loading wake-word recogniser</source>
        <translation>Caricamento del riconoscitore di attivazione</translation>
    </message>
    <message>
        <source>Warming up voice detection</source>
        <translation>Preparazione del rilevamento vocale</translation>
    </message>
    <message>
        <source>Calibrating voice gate</source>
        <translation>Calibrazione del filtro vocale</translation>
    </message>
    <message>
        <source>Downloading voice model</source>
        <translation>Download del modello vocale</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>Consenti il microfono</translation>
    </message>
    <message>
        <source>Microphone denied</source>
        <translation>Microfono negato</translation>
    </message>
    <message>
        <source>Mic unavailable</source>
        <translation>Microfono non disponibile</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Consenti l&apos;accessibilità</translation>
    </message>
    <message>
        <source>Accessibility denied</source>
        <translation>Accessibilità negata</translation>
    </message>
    <message>
        <source>Allow Speech Recognition</source>
        <translation>Consenti il riconoscimento vocale</translation>
    </message>
    <message>
        <source>Speech Recognition denied</source>
        <translation>Riconoscimento vocale negato</translation>
    </message>
    <message>
        <source>Enroll your voice</source>
        <translation>Crea il tuo profilo vocale</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Backend unavailable</source>
        <translation>Server non disponibile</translation>
    </message>
    <message>
        <source>Storage error</source>
        <translation>Errore di archiviazione</translation>
    </message>
    <message>
        <source>Headset mic guarded</source>
        <translation>Mic delle cuffie protetto</translation>
    </message>
    <message>
        <source>Listening stopped</source>
        <translation>Ascolto interrotto</translation>
    </message>
    <message>
        <source>Allow Keyboard Access</source>
        <translation>Consenti l’accesso alla tastiera</translation>
    </message>
    <message>
        <source>Keyboard Access denied</source>
        <translation>Accesso alla tastiera negato</translation>
    </message>
</context>
<context>
    <name>RecentDictationsModel</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Not delivered: Nolvar quit before this dictation was finished</source>
        <translation>Non consegnato: Nolvar è stato chiuso prima che questa dettatura fosse completata</translation>
    </message>
    <message>
        <source>Not delivered: the text was left in the clipboard to paste by hand</source>
        <translation>Non consegnato: il testo è stato lasciato negli appunti da incollare a mano</translation>
    </message>
</context>
<context>
    <name>RetryError</name>
    <message>
        <source>Couldn’t bring %1 to the foreground for paste.</source>
        <translation>Impossibile portare %1 in primo piano per incollare.</translation>
    </message>
    <message>
        <source>This event isn’t retryable.</source>
        <translation>Questo evento non può essere ritentato.</translation>
    </message>
    <message>
        <source>Audio file no longer exists — can’t re-transcribe.</source>
        <translation>Il file audio non esiste più: impossibile trascriverlo di nuovo.</translation>
    </message>
</context>
<context>
    <name>RightRailModel</name>
    <message>
        <source>Unlocked — your voice signature is active.</source>
        <translation>Sbloccato: la tua firma vocale è attiva.</translation>
    </message>
    <message>
        <source>Discover how you use your voice.</source>
        <translation>Scopri come usi la tua voce.</translation>
    </message>
    <message>
        <source>UNLOCKED</source>
        <translation>SBLOCCATO</translation>
    </message>
    <message>
        <source>Unlocks in %1 words</source>
        <translation>Si sblocca tra %1 parole</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <comment>unit after a count of days</comment>
        <translation>
            <numerusform>giorno</numerusform>
            <numerusform>giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RightRailView</name>
    <message>
        <source>· Session</source>
        <translation>· Sessione</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>parole totali</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>Voice profile</source>
        <translation>Profilo vocale</translation>
    </message>
    <message>
        <source>Your Voice Profile</source>
        <translation>Il tuo profilo vocale</translation>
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
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
</context>
<context>
    <name>ServiceHealth</name>
    <message>
        <source>Degraded: %1</source>
        <translation>Degradato: %1</translation>
    </message>
    <message>
        <source>Failed (retry in %1s): %2</source>
        <translation>Non riuscito (nuovo tentativo tra %1 s): %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>Fatal: %1</source>
        <translation>Fatale: %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Non avviato</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>One or more services in fatal state</source>
        <translation>Uno o più servizi in stato fatale</translation>
    </message>
</context>
<context>
    <name>ServiceHealthPane</name>
    <message>
        <source>Service health</source>
        <translation>Stato dei servizi</translation>
    </message>
    <message>
        <source>Live status of every critical background service. Tap Restart on any service that’s stuck in an error state.</source>
        <translation>Stato in tempo reale di ogni servizio critico in background. Tocca Riavvia su un servizio bloccato in errore.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Complessivo</translation>
    </message>
    <message>
        <source>Restarting…</source>
        <translation>Riavvio…</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>No services registered yet.</source>
        <translation>Ancora nessun servizio registrato.</translation>
    </message>
    <message>
        <source>Services register themselves on startup. If this list stays empty, check that ambient listening is enabled.</source>
        <translation>I servizi si registrano all&apos;avvio. Se questo elenco resta vuoto, controlla che l&apos;ascolto ambientale sia attivo.</translation>
    </message>
    <message>
        <source>Service health is rebuilt fresh on every app launch. Background recovery (retry, watchdog, auto-restart) runs automatically for most failures — the Restart button is for cases where automatic recovery has exhausted its budget.</source>
        <translation>Lo stato dei servizi viene ricostruito a ogni avvio dell&apos;app. Il ripristino in background (nuovo tentativo, watchdog, riavvio automatico) interviene da solo per la maggior parte degli errori: il pulsante Riavvia serve quando il ripristino automatico ha esaurito i tentativi.</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>il file occupa %1 byte, più di %2</translation>
    </message>
    <message>
        <source>the file nests %1 lists or maps, more than %2</source>
        <translation>il file annida %1 elenchi o mappe, più di %2</translation>
    </message>
    <message>
        <source>the file holds a stored value of a kind Nolvar never writes (%1)</source>
        <translation>il file contiene un valore di un tipo che Nolvar non scrive mai (%1)</translation>
    </message>
    <message>
        <source>a stored value is cut short or damaged</source>
        <translation>un valore salvato è troncato o danneggiato</translation>
    </message>
    <message>
        <source>a stored list claims %1 entries, more than it holds</source>
        <translation>un elenco salvato dichiara %1 voci, più di quante ne contenga</translation>
    </message>
    <message>
        <source>the file nests lists or maps more than %1 deep</source>
        <translation>il file annida elenchi o mappe oltre %1 livelli</translation>
    </message>
</context>
<context>
    <name>SettingsPaneTexts</name>
    <message>
        <source>Activation</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Rifinitura</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Dopo l&apos;incolla</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Smart Typing</source>
        <translation>Scrittura intelligente</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Dati e privacy</translation>
    </message>
    <message>
        <source>Voice Lab</source>
        <translation>Laboratorio vocale</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Sviluppatore</translation>
    </message>
</context>
<context>
    <name>SettingsRootView</name>
    <message>
        <source>· Settings</source>
        <translation>· Impostazioni</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSTICA</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>SidebarModel</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dizionario</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Frammenti</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Aggiorna %1</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Installa %1</translation>
    </message>
    <message>
        <source>Package updates</source>
        <translation>Aggiornamenti dei pacchetti</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Check updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Checking updates</source>
        <translation>Ricerca aggiornamenti</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Aggiornamenti disattivati (dev)</translation>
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
        <translation>Bentornato.</translation>
    </message>
    <message>
        <source>Your voice. Your Nolvar.</source>
        <translation>La tua voce. Il tuo Nolvar.</translation>
    </message>
    <message>
        <source>Your session expired. Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>La sessione è scaduta. Accedi di nuovo per continuare a dettare: impostazioni e profilo vocale restano su questo computer. Completerai l&apos;accesso nel browser e tornerai qui automaticamente.</translation>
    </message>
    <message>
        <source>Sign in to start turning speech into finished writing. Your browser will open, then bring you right back here.</source>
        <translation>Accedi per iniziare a trasformare la voce in testo finito. Si aprirà il browser, poi tornerai subito qui.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continua con Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continua con Google</translation>
    </message>
    <message>
        <source>Opening your browser…</source>
        <translation>Apertura del browser…</translation>
    </message>
    <message>
        <source>Finish in your browser — you’ll come back here automatically.</source>
        <translation>Completa nel browser: tornerai qui automaticamente.</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Completamento dell&apos;accesso…</translation>
    </message>
    <message>
        <source>Nothing happened? Start over</source>
        <translation>Non succede nulla? Ricomincia</translation>
    </message>
    <message>
        <source>By signing in you agree to our Terms and Privacy Policy.</source>
        <translation>Accedendo accetti i nostri Termini e l&apos;Informativa sulla privacy.</translation>
    </message>
    <message>
        <source>You signed out.</source>
        <translation>Sei uscito.</translation>
    </message>
    <message>
        <source>Sign in to dictate.</source>
        <translation>Accedi per dettare.</translation>
    </message>
    <message>
        <source>Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Accedi di nuovo per continuare a dettare: impostazioni e profilo vocale restano su questo computer. Finirai nel browser e tornerai qui automaticamente.</translation>
    </message>
    <message>
        <source>Sign in to keep turning speech into finished writing — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Accedi per continuare a trasformare la voce in testo finito: impostazioni e profilo vocale restano su questo computer. Finirai nel browser e tornerai qui automaticamente.</translation>
    </message>
    <message>
        <source>Waiting for your keyring.</source>
        <translation>In attesa del portachiavi.</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which is locked or isn’t answering yet. Unlock it and you’re back in by yourself — there’s no need to sign in again.</source>
        <translation>Nolvar conserva il tuo accesso nel portachiavi, che è bloccato o non risponde ancora. Sbloccalo e rientrerai da solo — non serve accedere di nuovo.</translation>
    </message>
</context>
<context>
    <name>SignedInCard</name>
    <message>
        <source>Signed in</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Use another account</source>
        <translation>Usa un altro account</translation>
    </message>
    <message>
        <source>You can continue with this account or sign out and connect a different Apple/Google account.</source>
        <translation>Puoi continuare con questo account oppure uscire e collegare un altro account Apple/Google.</translation>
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
        <translation>Un altro programma ha preso il posto di Nolvar</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>un programma sconosciuto</translation>
    </message>
    <message>
        <source>%1 (process %2) holds the name Nolvar uses on the session bus, but it is not Nolvar. Nolvar hands it nothing and runs on its own; quit that program before you start Nolvar again.</source>
        <translation>%1 (processo %2) occupa il nome che Nolvar usa sul bus di sessione, ma non è Nolvar. Nolvar non gli consegna nulla e funziona da solo; chiudi quel programma prima di riavviare Nolvar.</translation>
    </message>
</context>
<context>
    <name>SnippetEditorModel</name>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>%1 righe · %2 caratteri</translation>
    </message>
    <message>
        <source>Edit snippet</source>
        <translation>Modifica frammento</translation>
    </message>
    <message>
        <source>Teach Nolvar a snippet</source>
        <translation>Insegna un frammento a Nolvar</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n carattere</numerusform>
            <numerusform>%n caratteri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetEditorSheet</name>
    <message>
        <source>Say a short trigger — get a full block of text back.</source>
        <translation>Di&apos; un attivatore breve e ottieni un intero blocco di testo.</translation>
    </message>
    <message>
        <source>Click to disable (won’t fire)</source>
        <translation>Fai clic per disattivare (non scatterà)</translation>
    </message>
    <message>
        <source>Click to enable</source>
        <translation>Fai clic per attivare</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>WHEN YOU SAY</source>
        <translation>QUANDO DICI</translation>
    </message>
    <message>
        <source>your trigger</source>
        <translation>il tuo attivatore</translation>
    </message>
    <message>
        <source>your expansion text</source>
        <translation>il testo espanso</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>ATTIVATORE</translation>
    </message>
    <message>
        <source>sig</source>
        <translation>firma</translation>
    </message>
    <message>
        <source>EXPANSION</source>
        <translation>ESPANSIONE</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODALITÀ</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Verbatim</source>
        <translation>Letterale</translation>
    </message>
    <message>
        <source>Fill from speech</source>
        <translation>Compila dal parlato</translation>
    </message>
    <message>
        <source>Always insert the body exactly as written (signatures, addresses, canned replies).</source>
        <translation>Inserisci sempre il testo esattamente com&apos;è scritto (firme, indirizzi, risposte pronte).</translation>
    </message>
    <message>
        <source>Always treat the body as a format and organize your dictation into its sections. A match uses Tidy when the app is set to Fast.</source>
        <translation>Tratta sempre il testo come un formato e organizza la dettatura nelle sue sezioni. Una corrispondenza usa Ordinato quando l&apos;app è impostata su Veloce.</translation>
    </message>
    <message>
        <source>Nolvar decides: insert the text as-is, or fill a template from your dictation. A match can use Tidy even when the app is set to Fast.</source>
        <translation>Decide Nolvar: inserire il testo così com&apos;è o compilare un modello con la dettatura. Una corrispondenza può usare Ordinato anche quando l&apos;app è su Veloce.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variabili</translation>
    </message>
    <message>
        <source>INSERT VARIABLE</source>
        <translation>INSERISCI VARIABILE</translation>
    </message>
    <message>
        <source>Variables resolve at the moment you dictate.</source>
        <translation>Le variabili vengono risolte nel momento in cui detti.</translation>
    </message>
    <message numerus="yes">
        <source>Fire in %n apps</source>
        <translation>
            <numerusform>Attivo in %n app</numerusform>
            <numerusform>Attivo in %n app</numerusform>
        </translation>
    </message>
    <message>
        <source>Fire in all apps</source>
        <translation>Attivo in tutte le app</translation>
    </message>
    <message>
        <source>PICK APPS</source>
        <translation>SCEGLI APP</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Custom app IDs</source>
        <translation>ID app personalizzati</translation>
    </message>
    <message>
        <source>Comma-separated desktop app IDs. For apps not in the list above.</source>
        <translation>ID delle app desktop separati da virgole. Per app non presenti nell&apos;elenco qui sopra.</translation>
    </message>
    <message>
        <source>Save snippet</source>
        <translation>Salva frammento</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Compila entrambi i campi</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n carattere</numerusform>
            <numerusform>%n caratteri</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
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
        <translation>uso</translation>
    </message>
    <message>
        <source>uses</source>
        <translation>usi</translation>
    </message>
    <message>
        <source>snippet</source>
        <translation>frammento</translation>
    </message>
    <message>
        <source>snippets</source>
        <translation>frammenti</translation>
    </message>
    <message>
        <source>trigger fired</source>
        <translation>attivazione</translation>
    </message>
    <message>
        <source>triggers fired</source>
        <translation>attivazioni</translation>
    </message>
    <message>
        <source>saved typing</source>
        <translation>digitazione risparmiata</translation>
    </message>
    <message>
        <source>Couldn’t export the snippets: %1</source>
        <translation>Impossibile esportare i frammenti: %1</translation>
    </message>
</context>
<context>
    <name>SnippetVariableResolver</name>
    <message>
        <source>Today’s date</source>
        <translation>Data di oggi</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Ora attuale</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Whatever you copied last</source>
        <translation>L&apos;ultima cosa che hai copiato</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>App attuale</translation>
    </message>
    <message>
        <source>Your email</source>
        <translation>La tua email</translation>
    </message>
    <message>
        <source>From your Nolvar sign-in</source>
        <translation>Dal tuo accesso a Nolvar</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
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
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>%1 righe · %2 caratteri</translation>
    </message>
    <message>
        <source>NEVER FIRED</source>
        <translation>MAI USATO</translation>
    </message>
    <message>
        <source>· Snippets</source>
        <translation>· Frammenti</translation>
    </message>
    <message>
        <source>Speak short. Send long.</source>
        <translation>Parla breve. Invia lungo.</translation>
    </message>
    <message>
        <source>Trigger any block of text with a short voice cue.</source>
        <translation>Richiama qualsiasi blocco di testo con un breve comando vocale.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>Importa CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Esporta CSV…</translation>
    </message>
    <message>
        <source>+  New snippet</source>
        <translation>+  Nuovo frammento</translation>
    </message>
    <message>
        <source>LIVE IN DICTATION</source>
        <translation>ATTIVO NELLA DETTATURA</translation>
    </message>
    <message>
        <source>Say the trigger anywhere</source>
        <translation>Di&apos; l&apos;attivatore ovunque</translation>
    </message>
    <message>
        <source>Search triggers or body…</source>
        <translation>Cerca attivatori o testo…</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Più usati</translation>
    </message>
    <message>
        <source>A → Z</source>
        <translation>A → Z</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Ancora nessun frammento</translation>
    </message>
    <message>
        <source>Define a trigger like “sig” — say it once, get your full email signature back. Great for addresses, intros, and prompt templates.</source>
        <translation>Definisci un attivatore come «firma»: dillo una volta e ottieni la tua firma email completa. Ottimo per indirizzi, presentazioni e modelli di prompt.</translation>
    </message>
    <message>
        <source>Create first snippet</source>
        <translation>Crea il primo frammento</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Nessun risultato per «%1».</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
    <message>
        <source>All snippets</source>
        <translation>Tutti i frammenti</translation>
    </message>
    <message>
        <source>Use your snippet for this template?</source>
        <translation>Usare il tuo frammento per questo modello?</translation>
    </message>
    <message>
        <source>Already in Nolvar</source>
        <translation>Già in Nolvar</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>One of your snippets already says this.</source>
        <translation>Uno dei tuoi frammenti dice già questo.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Tienili entrambi</translation>
    </message>
    <message>
        <source>Use mine</source>
        <translation>Usa il mio</translation>
    </message>
    <message>
        <source>Export snippets</source>
        <translation>Esporta frammenti</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Altre azioni</translation>
    </message>
</context>
<context>
    <name>SoundClassifier</name>
    <message>
        <source>Warming up</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Voice detection recovery pending</source>
        <translation>Ripristino del rilevamento vocale in sospeso</translation>
    </message>
    <message>
        <source>Voice detection</source>
        <translation>Rilevamento vocale</translation>
    </message>
    <message>
        <source>Detects when you’re speaking so wake-words and always-on can react. Uses an on-device speech model and sound heuristics.</source>
        <translation>Rileva quando parli perché parola di attivazione e modalità sempre attiva possano reagire. Usa un modello vocale sul dispositivo ed euristiche sonore.</translation>
    </message>
    <message>
        <source>Voice detection waiting for microphone audio</source>
        <translation>Il rilevamento vocale attende audio dal microfono</translation>
    </message>
    <message>
        <source>Voice detection stopped — auto-restart in flight</source>
        <translation>Rilevamento vocale fermo: riavvio automatico in corso</translation>
    </message>
</context>
<context>
    <name>SpeakChip</name>
    <message>
        <source>Speak</source>
        <translation>Parla</translation>
    </message>
    <message>
        <source>Speak   %1</source>
        <translation>Parla   %1</translation>
    </message>
</context>
<context>
    <name>SpeakerModelFolder</name>
    <message>
        <source>Place a speaker model (%1 or %2) in %3.</source>
        <translation>Metti un modello del parlante (%1 o %2) in %3.</translation>
    </message>
    <message>
        <source>Speaker model missing</source>
        <translation>Modello del parlante mancante</translation>
    </message>
    <message>
        <source>No speaker model is installed, so your voice cannot be told from others. %1</source>
        <translation>Non è installato alcun modello del parlante, quindi la tua voce non può essere distinta dalle altre. %1</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifier</name>
    <message>
        <source>Owner voice</source>
        <translation>Voce del proprietario</translation>
    </message>
    <message>
        <source>Recognises your voice in hands-free dictation.</source>
        <translation>Riconosce la tua voce nella dettatura a mani libere.</translation>
    </message>
    <message>
        <source>No speaker model is installed in the models folder: your voice cannot be recognised.</source>
        <translation>Nella cartella dei modelli non è installato alcun modello del parlante: la tua voce non può essere riconosciuta.</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifierService</name>
    <message>
        <source>Couldn’t decode audio at %1.</source>
        <translation>Impossibile decodificare l&apos;audio in %1.</translation>
    </message>
    <message>
        <source>Need at least one enrollment sample.</source>
        <translation>Serve almeno un campione vocale.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheet</name>
    <message>
        <source>Languages I speak</source>
        <translation>Lingue che parlo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>DISPONIBILI</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Cerca lingue</translation>
    </message>
    <message>
        <source>Speech recognition listens for your languages — guessing is unreliable on short clips.</source>
        <translation>Il riconoscimento vocale si aspetta le tue lingue: indovinare è inaffidabile sulle frasi brevi.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheetModel</name>
    <message>
        <source>ACTIVE (PRIMARY)</source>
        <translation>ATTIVE (PRINCIPALE)</translation>
    </message>
    <message>
        <source>ACTIVE (PRIMARY FIRST)</source>
        <translation>ATTIVE (PRINCIPALE PER PRIMA)</translation>
    </message>
</context>
<context>
    <name>StepChoiceSaver</name>
    <message>
        <source>Your choice could not be saved, so Nolvar may not remember it. Continue again to go on anyway.</source>
        <translation>Impossibile salvare la scelta, quindi Nolvar potrebbe non ricordarla. Premi di nuovo Continua per proseguire comunque.</translation>
    </message>
</context>
<context>
    <name>StepLabels</name>
    <message>
        <source>Permissions</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Impara</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Pratica</translation>
    </message>
    <message>
        <source>First App</source>
        <translation>Prima app</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckModel</name>
    <message>
        <source>I heard you say %1, but I wrote %2.</source>
        <translation>Ti ho sentito dire %1, ma ho scritto %2.</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckSheet</name>
    <message>
        <source>Should I learn this?</source>
        <translation>Devo impararlo?</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>I heard you say</source>
        <translation>Ti ho sentito dire</translation>
    </message>
    <message>
        <source>but I wrote</source>
        <translation>ma ho scritto</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Teach Nolvar</source>
        <translation>Insegna a Nolvar</translation>
    </message>
    <message>
        <source>teach</source>
        <translation>insegna</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>salta</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Tutto in pari</translation>
    </message>
    <message>
        <source>I’ll keep listening.</source>
        <translation>Continuerò ad ascoltare.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>SuggestionDropdownView</name>
    <message>
        <source>Generating suggestions…</source>
        <translation>Generazione dei suggerimenti…</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>Nessun suggerimento</translation>
    </message>
</context>
<context>
    <name>SuggestionRow</name>
    <message>
        <source>Suggestion %1: %2</source>
        <translation>Suggerimento %1: %2</translation>
    </message>
    <message>
        <source>Press Tab to accept</source>
        <translation>Premi Tab per accettare</translation>
    </message>
    <message>
        <source>Press Control %1 to insert</source>
        <translation>Premi Ctrl %1 per inserire</translation>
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
        <translation>Sistema</translation>
    </message>
    <message>
        <source>OS permissions and updates.</source>
        <translation>Permessi di sistema e aggiornamenti.</translation>
    </message>
    <message>
        <source>REQUIRED PERMISSIONS</source>
        <translation>PERMESSI RICHIESTI</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>AGGIORNAMENTI</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Current build</source>
        <translation>Build attuale</translation>
    </message>
</context>
<context>
    <name>SystemPaneModel</name>
    <message>
        <source>CHECKING</source>
        <translation>CONTROLLO</translation>
    </message>
    <message>
        <source>No update server</source>
        <translation>Nessun server degli aggiornamenti</translation>
    </message>
    <message>
        <source>Update server: %1</source>
        <translation>Server degli aggiornamenti: %1</translation>
    </message>
</context>
<context>
    <name>TonePresetLocalization</name>
    <message>
        <source>Casual</source>
        <translation>Informale</translation>
    </message>
    <message>
        <source>Quick &amp; friendly</source>
        <translation>Rapido e amichevole</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Lavoro informale</translation>
    </message>
    <message>
        <source>Polished but human</source>
        <translation>Curato ma umano</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formale</translation>
    </message>
    <message>
        <source>Email-grade</source>
        <translation>Da email</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionale</translation>
    </message>
    <message>
        <source>Buttoned-up</source>
        <translation>Inappuntabile</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Incisivo</translation>
    </message>
    <message>
        <source>Short &amp; strong</source>
        <translation>Breve e deciso</translation>
    </message>
</context>
<context>
    <name>ToneStepView</name>
    <message>
        <source>Make it sound like you.</source>
        <translation>Fai che suoni come te.</translation>
    </message>
    <message>
        <source>Same thought, a different feeling. Pick your everyday tone and watch the example change.</source>
        <translation>Stesso pensiero, sensazione diversa. Scegli il tuo tono quotidiano e guarda cambiare l&apos;esempio.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>TrackpadHoldDemo</name>
    <message>
        <source>Good. Now click again and keep holding.</source>
        <translation>Bene. Ora fai di nuovo clic e tieni premuto.</translation>
    </message>
    <message>
        <source>Holding. Speak while this stays lit.</source>
        <translation>Tenuto. Parla finché resta acceso.</translation>
    </message>
    <message>
        <source>Perfect. Release finishes the phrase.</source>
        <translation>Perfetto. Rilasciando finisci la frase.</translation>
    </message>
    <message>
        <source>Try it here: click, then click-and-hold.</source>
        <translation>Prova qui: fai clic, poi clic e tieni premuto.</translation>
    </message>
</context>
<context>
    <name>TrackpadPracticeArea</name>
    <message>
        <source>Click · hold · release</source>
        <translation>Clic · tieni · rilascia</translation>
    </message>
    <message>
        <source>Double-press and hold to dictate</source>
        <translation>Doppia pressione prolungata per dettare</translation>
    </message>
</context>
<context>
    <name>TranslateTarget</name>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>My second language</source>
        <translation>La mia seconda lingua</translation>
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
        <translation>· Prova la dettatura</translation>
    </message>
</context>
<context>
    <name>TryDictationModel</name>
    <message>
        <source>Start a dictation right from this window. The result lands in your clipboard so you can paste anywhere.</source>
        <translation>Avvia una dettatura direttamente da questa finestra. Il risultato finisce negli appunti, così puoi incollarlo ovunque.</translation>
    </message>
    <message>
        <source>Speak naturally — Nolvar is recording. Tap Stop when you’re done.</source>
        <translation>Parla in modo naturale: Nolvar sta registrando. Tocca Ferma quando hai finito.</translation>
    </message>
    <message>
        <source>Polishing… cleaning up filler and applying your tone.</source>
        <translation>Rifinitura… via gli intercalari e applicazione del tuo tono.</translation>
    </message>
    <message>
        <source>Polished: “%1”</source>
        <translation>Rifinito: «%1»</translation>
    </message>
    <message>
        <source>Start dictating</source>
        <translation>Inizia a dettare</translation>
    </message>
    <message>
        <source>Stop &amp; polish</source>
        <translation>Ferma e rifinisci</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Elaborazione…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>TryItStateLabel</name>
    <message>
        <source>READY</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>IN ASCOLTO</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>RIFINITURA</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FATTO</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>NON RIUSCITO</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>This build has no updater of its own. Updates come from your package manager or from the project’s releases.</source>
        <translation>Questa build non ha un programma di aggiornamento proprio. Gli aggiornamenti arrivano dal gestore di pacchetti o dalle release del progetto.</translation>
    </message>
    <message>
        <source>Update checker is busy or unavailable.</source>
        <translation>Il controllo degli aggiornamenti è occupato o non disponibile.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UrlError</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>La richiesta è stata annullata.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La richiesta è scaduta.</translation>
    </message>
    <message>
        <source>A server with the specified hostname could not be found.</source>
        <translation>Impossibile trovare un server con quel nome host.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Impossibile connettersi al server.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>La connessione di rete si è interrotta.</translation>
    </message>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Sembra che la connessione a Internet non sia attiva.</translation>
    </message>
    <message>
        <source>A secure connection to the server cannot be made.</source>
        <translation>Impossibile stabilire una connessione sicura con il server.</translation>
    </message>
    <message>
        <source>The server returned a bad response.</source>
        <translation>Il server ha restituito una risposta non valida.</translation>
    </message>
    <message>
        <source>The URL is not supported.</source>
        <translation>L&apos;URL non è supportato.</translation>
    </message>
    <message>
        <source>Too many HTTP redirects.</source>
        <translation>Troppi reindirizzamenti HTTP.</translation>
    </message>
    <message>
        <source>The server requires authentication.</source>
        <translation>Il server richiede l&apos;autenticazione.</translation>
    </message>
    <message>
        <source>The server requires a client certificate.</source>
        <translation>Il server richiede un certificato client.</translation>
    </message>
    <message>
        <source>The server can only be reached over a secure connection.</source>
        <translation>Il server è raggiungibile solo tramite una connessione sicura.</translation>
    </message>
</context>
<context>
    <name>UserSession</name>
    <message>
        <source>Couldn’t reach Nolvar’s servers to delete your account. Please sign in again and retry the delete from Account → Delete account data.</source>
        <translation>Impossibile raggiungere i server di Nolvar per eliminare l&apos;account. Accedi di nuovo e riprova l&apos;eliminazione da Account → Elimina i dati dell&apos;account.</translation>
    </message>
</context>
<context>
    <name>VoiceCommandStore</name>
    <message>
        <source>Add a command name.</source>
        <translation>Aggiungi un nome al comando.</translation>
    </message>
    <message>
        <source>Add at least one trigger phrase.</source>
        <translation>Aggiungi almeno una frase di attivazione.</translation>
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
        <translation>soglia %1</translation>
    </message>
    <message>
        <source>Currently enrolled with %1 templates. Re-enrolling replaces them.</source>
        <translation>Profilo attuale con %1 modelli. Rifarlo li sostituisce.</translation>
    </message>
    <message>
        <source>A voice profile cannot be made on this computer until a speaker model is installed. %1</source>
        <translation>Su questo computer non si può creare un profilo vocale finché non viene installato un modello del parlante. %1</translation>
    </message>
    <message>
        <source>%1 phrases recorded. Nolvar keeps sharpening your voiceprint as you use it — %2 templates so far.</source>
        <translation>%1 frasi registrate. Nolvar continua ad affinare l&apos;impronta vocale mentre la usi: %2 modelli finora.</translation>
    </message>
    <message>
        <source>Threshold set to %1 dB · noise %2 dB · speech %3 dB</source>
        <translation>Soglia impostata a %1 dB · rumore %2 dB · parlato %3 dB</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Rifai il profilo</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Pick at least one language</source>
        <translation>Scegli almeno una lingua</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Test my voice</source>
        <translation>Prova la mia voce</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Avvia il test</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Prova di nuovo</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>That was too short — read the whole line, then press Stop.</source>
        <translation>Troppo breve: leggi tutta la riga, poi premi Ferma.</translation>
    </message>
    <message>
        <source>We couldn’t hear you — check your microphone and read the line again.</source>
        <translation>Non ti abbiamo sentito: controlla il microfono e rileggi la riga.</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlowView</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Teach Nolvar your voice</source>
        <translation>Insegna la tua voce a Nolvar</translation>
    </message>
    <message>
        <source>We’ll record short samples in the languages you speak — different volumes and intonations — so always-listening fires for YOUR voice and ignores everyone else (TV, Instagram, coworkers).</source>
        <translation>Registreremo brevi campioni nelle lingue che parli, con volumi e intonazioni diversi, così l&apos;ascolto continuo scatta per la TUA voce e ignora tutti gli altri (TV, Instagram, colleghi).</translation>
    </message>
    <message>
        <source>Which languages do you speak?</source>
        <translation>Quali lingue parli?</translation>
    </message>
    <message>
        <source>We’ll record %1 short samples per language at different intonations. Your voiceprint then knows you across all of them.</source>
        <translation>Registreremo %1 brevi campioni per lingua con intonazioni diverse. Così l&apos;impronta vocale ti riconosce in tutte.</translation>
    </message>
    <message>
        <source>Picked: %1</source>
        <translation>Scelte: %1</translation>
    </message>
    <message>
        <source>%1 quick phrases — about a minute</source>
        <translation>%1 frasi veloci, circa un minuto</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Salvataggio dell&apos;impronta vocale...</translation>
    </message>
    <message>
        <source>No voice profile on this computer yet</source>
        <translation>Ancora nessun profilo vocale su questo computer</translation>
    </message>
    <message>
        <source>Voiceprint built</source>
        <translation>Impronta vocale creata</translation>
    </message>
    <message>
        <source>MIC TUNED FOR THIS DEVICE</source>
        <translation>MICROFONO REGOLATO PER QUESTO DISPOSITIVO</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Risultato del test</translation>
    </message>
    <message>
        <source>Test it</source>
        <translation>Provalo</translation>
    </message>
    <message>
        <source>Speak any phrase to verify your voice scores above the threshold.</source>
        <translation>Di&apos; una frase qualsiasi per verificare che la tua voce superi la soglia.</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>SUPERATO</translation>
    </message>
    <message>
        <source>BELOW THRESHOLD</source>
        <translation>SOTTO SOGLIA</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Tutto pronto</translation>
    </message>
    <message>
        <source>Always-listening will now fire only when YOU speak. Your voiceprint adapts as you use the app — every successful dictation refines it.</source>
        <translation>Ora l&apos;ascolto continuo scatterà solo quando parli TU. L&apos;impronta vocale si adatta mentre usi l&apos;app: ogni dettatura riuscita la migliora.</translation>
    </message>
    <message>
        <source>Adjustable later in Settings → Voice Lab.</source>
        <translation>Regolabile in seguito in Impostazioni → Voice Lab.</translation>
    </message>
</context>
<context>
    <name>VoiceKeyParser</name>
    <message>
        <source>Return</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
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
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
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
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>No key found in “%1”.</source>
        <translation>Nessun tasto trovato in «%1».</translation>
    </message>
    <message>
        <source>Unknown key “%1”.</source>
        <translation>Tasto sconosciuto «%1».</translation>
    </message>
    <message>
        <source>Add at least one key.</source>
        <translation>Aggiungi almeno un tasto.</translation>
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
        <translation>Queste regolazioni decidono se una clip è voce e se è la tua voce. I valori predefiniti sono tarati su migliaia di combinazioni di microfono e ambiente e vanno bene nella maggior parte dei casi: cambiali solo se hai misurato un problema che sai descrivere.</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>Ripristina tutto ai valori predefiniti</translation>
    </message>
    <message>
        <source>Reset all advanced tuning?</source>
        <translation>Ripristinare tutte le regolazioni avanzate?</translation>
    </message>
    <message>
        <source>Your customised values for all 10 advanced sliders will be cleared. Nolvar will fall back to your enrolment baseline (if you enrolled) or the shipped defaults. Sliders change immediately on the next utterance.</source>
        <translation>I valori personalizzati dei 10 cursori avanzati verranno cancellati. Nolvar tornerà al riferimento del tuo profilo vocale (se l&apos;hai creato) o ai valori di fabbrica. I cursori cambiano subito dalla frase successiva.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>VoiceLabAlwaysOnPanelModel</name>
    <message>
        <source>Capturing right now</source>
        <translation>Cattura in corso</translation>
    </message>
    <message>
        <source>Engaged, waiting for voice</source>
        <translation>Pronto, in attesa della voce</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Preparazione…</translation>
    </message>
    <message>
        <source>Paused — Nolvar window is focused</source>
        <translation>In pausa mentre la finestra di Nolvar è in primo piano</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>wasn’t your voice</source>
        <translation>non era la tua voce</translation>
    </message>
    <message>
        <source>no speech heard</source>
        <translation>nessun parlato sentito</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>troppo breve</translation>
    </message>
    <message>
        <source>not for Nolvar</source>
        <translation>non per Nolvar</translation>
    </message>
    <message>
        <source>empty transcript</source>
        <translation>trascrizione vuota</translation>
    </message>
    <message>
        <source>Last skip: %1</source>
        <translation>Ultimo scarto: %1</translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboard</name>
    <message>
        <source>Mic</source>
        <translation>Mic</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Rifai il profilo</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Mic is off until you press your dictation hotkey. Nothing is being captured right now.</source>
        <translation>Il microfono è spento finché non premi la scorciatoia di dettatura. Al momento non si cattura nulla.</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Parola di attivazione</translation>
    </message>
    <message>
        <source>Matched “%1”</source>
        <translation>Corrisponde a “%1”</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>tramite %1</translation>
    </message>
    <message>
        <source>Hearing: “%1”</source>
        <translation>Sento: “%1”</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Sempre attivo</translation>
    </message>
    <message>
        <source>voiced</source>
        <translation>con voce</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>inviati</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltati</translation>
    </message>
    <message>
        <source>No voice profile — anyone’s voice will trigger. Set one up in Settings → Voice → Voice profile.</source>
        <translation>Nessun profilo vocale: qualsiasi voce attiverà la dettatura. Crealo in Impostazioni → Voce → Profilo vocale.</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n corrispondenza</numerusform>
            <numerusform>%n corrispondenze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n partial transcripts</source>
        <translation>
            <numerusform>%n trascrizione parziale</numerusform>
            <numerusform>%n trascrizioni parziali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio buffers</source>
        <translation>
            <numerusform>%n buffer audio</numerusform>
            <numerusform>%n buffer audio</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboardModel</name>
    <message>
        <source>Voice profile ready · %1 samples</source>
        <translation>Profilo vocale pronto · %1 campioni</translation>
    </message>
    <message>
        <source>Voice profile not set up yet</source>
        <translation>Profilo vocale non ancora configurato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>%1 — hold to dictate</source>
        <translation>%1: tieni premuto per dettare</translation>
    </message>
</context>
<context>
    <name>VoiceLabEventRibbonModel</name>
    <message>
        <source>Listening</source>
        <translation>In ascolto</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Sentito</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Rifinito</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Unito</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Registrazione avviata</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Registrazione fermata</translation>
    </message>
    <message>
        <source>Utterance skipped</source>
        <translation>Frase saltata</translation>
    </message>
    <message>
        <source>Voice checked</source>
        <translation>Voce verificata</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Trascritto</translation>
    </message>
    <message>
        <source>Sent to focused app</source>
        <translation>Inviato all&apos;app attiva</translation>
    </message>
    <message>
        <source>Joined utterances</source>
        <translation>Frasi unite</translation>
    </message>
    <message>
        <source>Wake-word event</source>
        <translation>Evento parola di attivazione</translation>
    </message>
    <message>
        <source>App update event</source>
        <translation>Evento di aggiornamento dell&apos;app</translation>
    </message>
</context>
<context>
    <name>VoiceLabHybridRecognitionTuning</name>
    <message>
        <source>WAKE-WORD RECOGNITION</source>
        <translation>RICONOSCIMENTO DELLA PAROLA DI ATTIVAZIONE</translation>
    </message>
    <message>
        <source>Recognition engines</source>
        <translation>Motori di riconoscimento</translation>
    </message>
    <message>
        <source>No fires yet — say a wake-word to test.</source>
        <translation>Ancora nessuna attivazione: di&apos; una parola di attivazione per provare.</translation>
    </message>
    <message>
        <source>Advanced phoneme thresholds</source>
        <translation>Soglie fonetiche avanzate</translation>
    </message>
    <message>
        <source>Reset wake-word sensitivity to defaults</source>
        <translation>Ripristina la sensibilità della parola di attivazione</translation>
    </message>
    <message>
        <source>The on-device phrase spotter and the acoustic spotter listen in parallel; whichever recognizes your wake-word first fires.</source>
        <translation>Il rilevatore di frasi sul dispositivo e il rilevatore acustico ascoltano in parallelo; scatta il primo che riconosce la tua parola di attivazione.</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSource</name>
    <message>
        <source>MICROPHONE SOURCE</source>
        <translation>SORGENTE MICROFONO</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Dispositivo di ingresso</translation>
    </message>
    <message>
        <source>Which microphone Nolvar listens to. Pin a specific mic to ignore changes by your browser, video calls, or other apps.</source>
        <translation>Quale microfono ascolta Nolvar. Fissa un microfono specifico per ignorare i cambi fatti da browser, videochiamate o altre app.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambia…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Apri impostazioni audio</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSourceModel</name>
    <message>
        <source>The system’s voice processing is on — an echo-cancelling or noise-suppressing input can suppress quiet voices and reject your wake-word. Switch the input back to the plain microphone in your sound settings.</source>
        <translation>L&apos;elaborazione vocale del sistema è attiva: un ingresso con cancellazione dell&apos;eco o riduzione del rumore può attenuare le voci basse e rifiutare la parola di attivazione. Reimposta come ingresso il microfono semplice nelle impostazioni audio.</translation>
    </message>
    <message>
        <source>Mic is unusually quiet while you’re speaking — another app may be filtering it.</source>
        <translation>Il microfono è insolitamente basso mentre parli: forse un&apos;altra app lo sta filtrando.</translation>
    </message>
    <message>
        <source>Pinned device unavailable — using system default.</source>
        <translation>Dispositivo fissato non disponibile: uso del predefinito di sistema.</translation>
    </message>
</context>
<context>
    <name>VoiceLabModeTuning</name>
    <message>
        <source>KEYBOARD TUNING</source>
        <translation>REGOLAZIONE TASTIERA</translation>
    </message>
    <message>
        <source>Cancel echo from speakers</source>
        <translation>Cancella l&apos;eco degli altoparlanti</translation>
    </message>
    <message>
        <source>Stops Nolvar hearing what your computer is playing back. Leave on unless your mic has its own echo cancellation.</source>
        <translation>Evita che Nolvar senta ciò che il computer riproduce. Lascialo attivo a meno che il microfono non abbia una propria cancellazione dell&apos;eco.</translation>
    </message>
    <message>
        <source>WAKE-WORD TUNING</source>
        <translation>REGOLAZIONE PAROLA DI ATTIVAZIONE</translation>
    </message>
    <message>
        <source>ALWAYS-ON TUNING</source>
        <translation>REGOLAZIONE SEMPRE ATTIVO</translation>
    </message>
    <message>
        <source>Advanced timing</source>
        <translation>Tempi avanzati</translation>
    </message>
</context>
<context>
    <name>VoiceLabPane</name>
    <message>
        <source>VoiceLab</source>
        <translation>VoiceLab</translation>
    </message>
    <message>
        <source>See how Nolvar is listening, try out each mode, and tune what matters.</source>
        <translation>Guarda come ascolta Nolvar, prova ogni modalità e regola ciò che conta.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Parola di attivazione</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Sempre attivo</translation>
    </message>
    <message>
        <source>LIVE NOW</source>
        <translation>IN DIRETTA</translation>
    </message>
    <message>
        <source>TRY IT</source>
        <translation>PROVALO</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Power-user</source>
        <translation>Esperto</translation>
    </message>
</context>
<context>
    <name>VoiceLabRecognitionModel</name>
    <message>
        <source>Nolvar sound model · %1</source>
        <translation>Modello sonoro di Nolvar · %1</translation>
    </message>
    <message>
        <source>Acoustic spotter</source>
        <translation>Rilevatore acustico</translation>
    </message>
    <message>
        <source>Phrase spotter</source>
        <translation>Rilevatore di frasi</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
</context>
<context>
    <name>VoiceLabSharedRows</name>
    <message>
        <source>Voice-match strictness</source>
        <translation>Rigore della corrispondenza vocale</translation>
    </message>
    <message>
        <source>How sure Nolvar has to be that it’s your voice before transcribing. Higher = safer but rejects more of your own utterances when the room is noisy; lower = more permissive.</source>
        <translation>Quanto Nolvar deve essere sicuro che sia la tua voce prima di trascrivere. Più alto = più sicuro, ma scarta più frasi tue se l&apos;ambiente è rumoroso; più basso = più permissivo.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Intensità della rifinitura</translation>
    </message>
    <message>
        <source>How much should I clean up your text after transcription? Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting.</source>
        <translation>Quanto devo ripulire il testo dopo la trascrizione? Veloce resta in locale a meno che non corrisponda un frammento salvato; quella dettatura usa Ordinato. Riscrivi riformatta del tutto.</translation>
    </message>
</context>
<context>
    <name>VoiceLabStrings</name>
    <message>
        <source>Hold %1 to dictate. Mic stays off the rest of the time.</source>
        <translation>Tieni premuto %1 per dettare. Per il resto del tempo il microfono resta spento.</translation>
    </message>
    <message>
        <source>Say %1 to start dictating. Only listens for your wake-word — no audio leaves the device until it triggers.</source>
        <translation>Di&apos; %1 per iniziare a dettare. Ascolta solo la parola di attivazione: nessun audio lascia il dispositivo finché non scatta.</translation>
    </message>
    <message>
        <source>Configure a wake phrase in the Wake-Word tuning section below to start dictating with your voice — no audio leaves the device until it triggers.</source>
        <translation>Configura una frase di attivazione nella sezione Regolazione parola di attivazione qui sotto per iniziare a dettare con la voce: nessun audio lascia il dispositivo finché non scatta.</translation>
    </message>
    <message>
        <source>Nolvar listens continuously and decides itself when to type. Only your verified voice gets transcribed.</source>
        <translation>Nolvar ascolta di continuo e decide da solo quando scrivere. Viene trascritta solo la tua voce verificata.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>Dispositivo sconosciuto</translation>
    </message>
    <message>
        <source>Hearing speech</source>
        <translation>Parlato rilevato</translation>
    </message>
    <message>
        <source>Maybe speech</source>
        <translation>Forse parlato</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silenzio</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Recording (%1s)</source>
        <translation>Registrazione (%1 s)</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>%1 fires</source>
        <translation>%1 attivazioni</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1 s fa</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 min fa</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 h fa</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 g fa</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A quoted phrase, in the language&apos;s own quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItModel</name>
    <message>
        <source>Try in this mode</source>
        <translation>Prova in questa modalità</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Elaborazione…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Listening… speak now, then press Stop when you’re done.</source>
        <translation>In ascolto… parla ora, poi premi Ferma quando hai finito.</translation>
    </message>
    <message>
        <source>Transcribing and polishing — should take a couple of seconds.</source>
        <translation>Trascrizione e rifinitura in corso: ci vorrà un paio di secondi.</translation>
    </message>
    <message>
        <source>Press the button and speak naturally. Always-on uses the speech-detection slider above; if Nolvar doesn’t pick you up, try lowering the threshold.</source>
        <translation>Premi il pulsante e parla in modo naturale. Sempre attivo usa il cursore di rilevamento del parlato qui sopra; se Nolvar non ti sente, prova ad abbassare la soglia.</translation>
    </message>
    <message>
        <source>Press the button and say something. We’ll run the same transcription + polish as a real wake-word session, but the result stays in VoiceLab.</source>
        <translation>Premi il pulsante e di&apos; qualcosa. Eseguiremo la stessa trascrizione e rifinitura di una vera sessione con parola di attivazione, ma il risultato resta in VoiceLab.</translation>
    </message>
    <message>
        <source>Press the button and speak. We won’t paste into another app — the polished text drops into your clipboard for inspection.</source>
        <translation>Premi il pulsante e parla. Non incolleremo in un&apos;altra app: il testo rifinito finisce negli appunti per essere controllato.</translation>
    </message>
    <message>
        <source>(nothing transcribed)</source>
        <translation>(nulla di trascritto)</translation>
    </message>
    <message>
        <source>(no polish output)</source>
        <translation>(nessun risultato dalla rifinitura)</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItRow</name>
    <message>
        <source>Heard</source>
        <translation>Sentito</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Rifinito</translation>
    </message>
    <message>
        <source>Polished text is on your clipboard — Ctrl+V to paste anywhere.</source>
        <translation>Il testo rifinito è negli appunti: Ctrl+V per incollarlo ovunque.</translation>
    </message>
</context>
<context>
    <name>VoiceLabTuning</name>
    <message>
        <source>Speech detection (built-in mic)</source>
        <translation>Rilevamento del parlato (microfono integrato)</translation>
    </message>
    <message>
        <source>How confident Nolvar has to be that what it heard is speech, on the built-in mic and wired headsets. Lower = picks up quieter speech but more false-fires; higher = misses some quiet utterances.</source>
        <translation>Quanto Nolvar deve essere sicuro che ciò che sente sia parlato, con il microfono integrato e le cuffie con filo. Più basso = coglie anche il parlato sommesso ma scatta più spesso per errore; più alto = perde qualche frase detta piano.</translation>
    </message>
    <message>
        <source>Speech detection (Bluetooth)</source>
        <translation>Rilevamento del parlato (Bluetooth)</translation>
    </message>
    <message>
        <source>Bluetooth headsets have quieter mics, so this slider lives separately. Default leans louder than the built-in mic.</source>
        <translation>Le cuffie Bluetooth hanno microfoni più deboli, per questo c’è un cursore a parte. Il valore predefinito richiede un po’ più di volume rispetto al microfono integrato.</translation>
    </message>
    <message>
        <source>Ignore quieter sounds</source>
        <translation>Ignora i suoni più deboli</translation>
    </message>
    <message>
        <source>Loudness floor (dB). Sounds below this are dropped before they even reach the speech detector. Lower = more sensitive; higher = ignores faint background.</source>
        <translation>Soglia di volume (dB). I suoni al di sotto vengono scartati prima ancora di raggiungere il rilevatore del parlato. Più basso = più sensibile; più alto = ignora il leggero rumore di fondo.</translation>
    </message>
    <message>
        <source>Listener stall recovery</source>
        <translation>Ripresa dell’ascolto bloccato</translation>
    </message>
    <message>
        <source>How long Nolvar waits — while you’re actually speaking — before deciding the wake-word listener silently stalled, and restarts it. It never restarts during silence. Lower = recovers faster; higher = more tolerant of a slow recognizer.</source>
        <translation>Quanto Nolvar attende – mentre stai davvero parlando – prima di concludere che l’ascolto della parola di attivazione si è bloccato senza avvisare, e lo riavvia. Non riavvia mai durante il silenzio. Più basso = si riprende prima; più alto = più tollerante con un riconoscimento lento.</translation>
    </message>
    <message>
        <source>Mic start stall recovery</source>
        <translation>Ripresa dell’avvio del microfono bloccato</translation>
    </message>
    <message>
        <source>Safety backstop: if the always-on mic engine gets stuck starting (e.g. a Bluetooth route flip mid-launch) and never goes live, Nolvar force-restarts it after this long. Lower = recovers faster; higher = more tolerant of a slow sound-server bring-up.</source>
        <translation>Rete di sicurezza: se il microfono dell’ascolto continuo resta bloccato all’avvio (ad es. un cambio di collegamento Bluetooth durante l’avvio) e non si attiva mai, Nolvar lo riavvia forzatamente dopo questo tempo. Più basso = si riprende prima; più alto = più tollerante con un server audio lento ad avviarsi.</translation>
    </message>
    <message>
        <source>Wake-word pre-roll</source>
        <translation>Preregistrazione della parola di attivazione</translation>
    </message>
    <message>
        <source>Audio captured before wake-word fire (500–3000 ms). Higher = catches first spoken words after wake-word.</source>
        <translation>Audio acquisito prima che scatti la parola di attivazione (500–3000 ms). Più alto = coglie le prime parole dette subito dopo.</translation>
    </message>
    <message>
        <source>Wake-word silence grace</source>
        <translation>Tolleranza al silenzio dopo la parola di attivazione</translation>
    </message>
    <message>
        <source>After a wake-word fires, ignore silence for this long so you have time to start speaking (1000–5000 ms).</source>
        <translation>Dopo la parola di attivazione il silenzio viene ignorato per questo tempo, così hai modo di iniziare a parlare (1000–5000 ms).</translation>
    </message>
    <message>
        <source>RMS reject floor</source>
        <translation>Soglia di scarto RMS</translation>
    </message>
    <message>
        <source>Loudness floor (dBFS). Recorded clips below this are dropped before reaching transcription. Lower = more permissive; higher = only loud, clean speech.</source>
        <translation>Soglia di volume (dBFS). Le registrazioni al di sotto vengono scartate prima della trascrizione. Più basso = più permissivo; più alto = solo parlato forte e pulito.</translation>
    </message>
    <message>
        <source>Long-utterance fast-path</source>
        <translation>Via rapida per frasi lunghe</translation>
    </message>
    <message>
        <source>Utterances longer than this skip the command-router round-trip and paste directly (5–30 s). Trims ~3 s off long dictations.</source>
        <translation>Le frasi più lunghe di così saltano il passaggio dal riconoscimento dei comandi e vengono incollate subito (5–30 s). Fa risparmiare circa 3 s nelle dettature lunghe.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Sicurezza della parola finale</translation>
    </message>
    <message>
        <source>Power-user override for the same dial in Settings → Voice. Minimum transcription confidence to accept an end-word cut (35–75 %).</source>
        <translation>Sostituisce, per utenti esperti, lo stesso cursore in Impostazioni → Voce. Sicurezza minima della trascrizione per accettare un taglio con la parola finale (35–75 %).</translation>
    </message>
    <message>
        <source>Sensitivity for short wake-words</source>
        <translation>Sensibilità per parole di attivazione brevi</translation>
    </message>
    <message>
        <source>Words like “Nova” or “Juno” (4–5 letters). Lower = catches more variations like “Noma”/“Lova”; higher = stricter, fewer false fires. Your per-app override list still bounds what can fire, so this is safer than it looks.</source>
        <translation>Parole come «Nova» o «Juno» (4–5 lettere). Più basso = coglie più varianti come «Noma»/«Lova»; più alto = più rigoroso, meno attivazioni errate. L’elenco per app limita comunque ciò che può scattare, quindi è più sicuro di quanto sembri.</translation>
    </message>
    <message>
        <source>Sensitivity for long wake-words</source>
        <translation>Sensibilità per parole di attivazione lunghe</translation>
    </message>
    <message>
        <source>Words like “Nolvar” or “hey Nolvar”. Higher = stricter; recommended to keep at 0.82 or above to avoid stray fires on normal speech.</source>
        <translation>Parole come «Nolvar» o «hey Nolvar». Più alto = più rigoroso; si consiglia 0,82 o più per evitare attivazioni casuali nel parlato normale.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (short words)</source>
        <translation>Sovrapposizione fonetica (parole brevi)</translation>
    </message>
    <message>
        <source>Secondary check — share of trigram phonemes between what was heard and the wake-word. Rarely needs tuning.</source>
        <translation>Controllo secondario: quota di trigrammi di fonemi in comune tra ciò che è stato sentito e la parola di attivazione. Raramente va regolato.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (long words)</source>
        <translation>Sovrapposizione fonetica (parole lunghe)</translation>
    </message>
    <message>
        <source>Same secondary check as above, applied to longer wake-words. Rarely needs tuning.</source>
        <translation>Lo stesso controllo secondario, applicato alle parole di attivazione più lunghe. Raramente va regolato.</translation>
    </message>
    <message>
        <source>Background noise tolerance (HNR dB)</source>
        <translation>Tolleranza al rumore di fondo (HNR dB)</translation>
    </message>
    <message>
        <source>Below this harmonic-to-noise ratio, the clip is treated as too noisy to be voice. Lower = lets noisier mics through.</source>
        <translation>Sotto questo rapporto armoniche/rumore la registrazione è considerata troppo rumorosa per essere voce. Più basso = lascia passare microfoni più rumorosi.</translation>
    </message>
    <message>
        <source>Noise-like cutoff (spectral flatness)</source>
        <translation>Soglia per suoni simili a rumore (piattezza spettrale)</translation>
    </message>
    <message>
        <source>Above this value the spectrum looks too uniform to be speech. Higher = lets reverberant / processed audio through.</source>
        <translation>Sopra questo valore lo spettro è troppo uniforme per essere parlato. Più alto = lascia passare audio riverberato o elaborato.</translation>
    </message>
    <message>
        <source>Voice pitch — lower edge (centroid Hz)</source>
        <translation>Altezza della voce – limite inferiore (centroide in Hz)</translation>
    </message>
    <message>
        <source>Anything below this Hz is hard-rejected as bass-only. Lower this if Nolvar rejects your voice when you speak deeply.</source>
        <translation>Tutto ciò che sta sotto questa frequenza viene scartato come soli bassi. Abbassalo se Nolvar rifiuta la tua voce quando parli con tono grave.</translation>
    </message>
    <message>
        <source>Voice pitch — upper edge (centroid Hz)</source>
        <translation>Altezza della voce – limite superiore (centroide in Hz)</translation>
    </message>
    <message>
        <source>Anything above this Hz is hard-rejected as hiss / cymbal-rich. Raise if Nolvar rejects very high voices or whisper-dictation.</source>
        <translation>Tutto ciò che sta sopra questa frequenza viene scartato come sibilo o piatti. Alzalo se Nolvar rifiuta voci molto acute o la dettatura sussurrata.</translation>
    </message>
    <message>
        <source>Voice variation tolerance (F0 IQR Hz)</source>
        <translation>Tolleranza alla variazione della voce (IQR di F0 in Hz)</translation>
    </message>
    <message>
        <source>Soft penalty above this prosodic-width — picks up animated speech with mixed F0 sources (vocals + music).</source>
        <translation>Penalità lieve oltre questa ampiezza prosodica: individua il parlato vivace con fonti di F0 miste (voce + musica).</translation>
    </message>
    <message>
        <source>Voice variation hard cap (F0 IQR Hz)</source>
        <translation>Limite della variazione della voce (IQR di F0 in Hz)</translation>
    </message>
    <message>
        <source>Hard rejection threshold above the soft tolerance. Clearly multimodal audio (vocals + bass + drums) lands here.</source>
        <translation>Soglia di scarto rigida oltre la tolleranza lieve. Qui finisce l’audio chiaramente polifonico (voce + basso + batteria).</translation>
    </message>
    <message>
        <source>Sustained-tone floor (F0 IQR Hz)</source>
        <translation>Minimo per i toni tenuti (IQR di F0 in Hz)</translation>
    </message>
    <message>
        <source>Below this prosodic width the clip is a sustained tone — synth note, hum, whistled — not natural speech. Lower if Nolvar rejects your monotone deliveries.</source>
        <translation>Sotto questa ampiezza prosodica la registrazione è un tono tenuto – nota di sintetizzatore, ronzio, fischio – e non parlato naturale. Abbassalo se Nolvar rifiuta il tuo parlato monotono.</translation>
    </message>
    <message>
        <source>Minimum voiced-frame fraction</source>
        <translation>Quota minima di frame sonori</translation>
    </message>
    <message>
        <source>Below this fraction of voiced frames the clip is mostly silence / drum / noise.</source>
        <translation>Sotto questa quota di frame sonori la registrazione è per lo più silenzio, batteria o rumore.</translation>
    </message>
    <message>
        <source>Strong-timbre match bonus</source>
        <translation>Bonus per timbro molto simile</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets a small bonus added to the final speaker score, forgiving small pitch quirks for strong timbre matches.</source>
        <translation>Una somiglianza MFCC sopra questo valore aggiunge un piccolo bonus al punteggio del parlante e perdona piccole differenze di intonazione quando il timbro corrisponde bene.</translation>
    </message>
    <message>
        <source>Adaptive-learning acceptance</source>
        <translation>Accettazione dell’apprendimento adattivo</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets accepted as a new adaptive template, slowly improving the voiceprint over time.</source>
        <translation>Una somiglianza MFCC sopra questo valore viene accettata come nuovo modello adattivo e migliora pian piano l’impronta vocale.</translation>
    </message>
</context>
<context>
    <name>VoiceLabWakeWordPanelModel</name>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Preparing wake-word detection</source>
        <translation>Preparazione del rilevamento della parola di attivazione</translation>
    </message>
    <message>
        <source>Listening for your wake-word</source>
        <translation>In ascolto della parola di attivazione</translation>
    </message>
    <message>
        <source>Blocked: %1</source>
        <translation>Bloccato: %1</translation>
    </message>
    <message>
        <source>Issue: %1</source>
        <translation>Problema: %1</translation>
    </message>
</context>
<context>
    <name>VoicePane</name>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>How Nolvar hears you — microphone, voice profile, and timing.</source>
        <translation>Come ti sente Nolvar: microfono, profilo vocale e tempi.</translation>
    </message>
    <message>
        <source>VOICE PROFILE</source>
        <translation>PROFILO VOCALE</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>INGRESSO</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Languages I speak</source>
        <translation>Lingue che parlo</translation>
    </message>
    <message>
        <source>END OF DICTATION</source>
        <translation>FINE DELLA DETTATURA</translation>
    </message>
    <message>
        <source>RECOGNITION SENSITIVITY</source>
        <translation>SENSIBILITÀ DEL RICONOSCIMENTO</translation>
    </message>
    <message>
        <source>ACOUSTIC WAKE MODEL</source>
        <translation>MODELLO ACUSTICO DI ATTIVAZIONE</translation>
    </message>
    <message>
        <source>Acoustic wake-word model</source>
        <translation>Modello acustico della parola di attivazione</translation>
    </message>
    <message>
        <source>A second, sound-based ear for the wake word that works in any language and accent, alongside speech recognition. Turn off if you notice false activations.</source>
        <translation>Un secondo orecchio, basato sul suono, per la parola di attivazione che funziona con ogni lingua e accento, accanto al riconoscimento vocale. Disattivalo se noti false attivazioni.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RIPRISTINO</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults</source>
        <translation>Ripristina le impostazioni vocali predefinite</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults?</source>
        <translation>Ripristinare le impostazioni vocali predefinite?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Clears the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces keep their own resets in Voice Lab.</source>
        <translation>Azzera i sette valori di regolazione vocale, dalla dettatura più lunga ai tempi della parola di attivazione. La pausa che chiude una dettatura e l’unione dei pezzi hanno un proprio ripristino in Voice Lab.</translation>
    </message>
    <message>
        <source>This restores the shipped defaults of the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces are kept; reset those from Voice Lab. This cannot be undone.</source>
        <translation>Ripristina i valori predefiniti dei sette parametri vocali, dalla dettatura più lunga ai tempi della parola di attivazione. La pausa che chiude una dettatura e l’unione dei pezzi restano; ripristinale da Voice Lab. L’operazione non si può annullare.</translation>
    </message>
</context>
<context>
    <name>VoicePaneModel</name>
    <message>
        <source>Re-enroll your voice</source>
        <translation>Rifai il profilo vocale</translation>
    </message>
    <message>
        <source>Enroll my voice</source>
        <translation>Crea il mio profilo vocale</translation>
    </message>
    <message>
        <source>Voiceprint saved on this computer. Always-listening only fires for you.</source>
        <translation>Impronta vocale salvata su questo computer. L&apos;ascolto continuo scatta solo con la tua voce.</translation>
    </message>
    <message>
        <source>Record %1 short phrases so always-listening only fires for you.</source>
        <translation>Registra %1 brevi frasi perché l&apos;ascolto continuo scatti solo con la tua voce.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvata</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>SCEGLI</translation>
    </message>
    <message>
        <source>Without a list, speech recognition guesses the language, often wrongly. Pick yours.</source>
        <translation>Senza un elenco, il riconoscimento vocale indovina la lingua, spesso sbagliando. Scegli le tue.</translation>
    </message>
    <message>
        <source>Speech recognition listens for: %1</source>
        <translation>Il riconoscimento vocale si aspetta: %1</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>Dictation</source>
        <translation>Dettatura</translation>
    </message>
    <message>
        <source>Runs one dictation from the hotkey to the checked recording.</source>
        <translation>Esegue una dettatura dalla scorciatoia fino alla registrazione verificata.</translation>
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
        <translation>Il rilevatore delle parole di attivazione non ha ricevuto audio dall&apos;ascolto ambientale</translation>
    </message>
    <message>
        <source>No wake-word recognition lane is available.</source>
        <translation>Nessun canale di riconoscimento delle parole di attivazione disponibile.</translation>
    </message>
    <message>
        <source>Wake-word recogniser</source>
        <translation>Riconoscitore delle parole di attivazione</translation>
    </message>
    <message>
        <source>On-device speech recognition listening for your wake words. Required only in wake-word listen mode.</source>
        <translation>Riconoscimento vocale sul dispositivo che ascolta le tue parole di attivazione. Necessario solo nella modalità di ascolto con parola di attivazione.</translation>
    </message>
    <message>
        <source>Wake-word recogniser keeps failing: %1. Toggle Hands-free off and on to retry.</source>
        <translation>Il riconoscitore delle parole di attivazione continua a non funzionare: %1. Disattiva e riattiva Mani libere per riprovare.</translation>
    </message>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Motore audio non riuscito: %1</translation>
    </message>
    <message>
        <source>Wake-word is paused on Bluetooth audio routes.</source>
        <translation>La parola di attivazione è in pausa con l&apos;audio Bluetooth.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Permesso di riconoscimento vocale negato.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Permesso del microfono negato.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>Il riconoscimento vocale non è disponibile per questa lingua.</translation>
    </message>
</context>
<context>
    <name>WakeWordPhraseRules</name>
    <message>
        <source>Too short — needs at least %1 characters.</source>
        <translation>Troppo corta: servono almeno %1 caratteri.</translation>
    </message>
    <message>
        <source>Already a brand default — works everywhere already.</source>
        <translation>È già una parola predefinita del marchio: funziona già ovunque.</translation>
    </message>
    <message>
        <source>Already in this app’s list.</source>
        <translation>È già nell&apos;elenco di questa app.</translation>
    </message>
    <message>
        <source>Max %1 per app.</source>
        <translation>Massimo %1 per app.</translation>
    </message>
</context>
<context>
    <name>WebAuthMessages</name>
    <message>
        <source>Sign-in failed. Try again.</source>
        <translation>Accesso non riuscito. Riprova.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar ha restituito una risposta di accesso non valida. Riprova.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Impossibile raggiungere Nolvar. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable. Try Apple sign-in or try again later.</source>
        <translation>L&apos;accesso con Google non è temporaneamente disponibile. Prova con Apple o riprova più tardi.</translation>
    </message>
    <message>
        <source>This sign-in request expired. Start again from the app.</source>
        <translation>Questa richiesta di accesso è scaduta. Ricomincia dall&apos;app.</translation>
    </message>
    <message>
        <source>This sign-in request could not be verified. Start again from the app.</source>
        <translation>Impossibile verificare questa richiesta di accesso. Ricomincia dall&apos;app.</translation>
    </message>
    <message>
        <source>Your web sign-in is no longer valid. Start again from the app.</source>
        <translation>Il tuo accesso web non è più valido. Ricomincia dall&apos;app.</translation>
    </message>
    <message>
        <source>The sign-in request was rejected. Start again from the app.</source>
        <translation>La richiesta di accesso è stata rifiutata. Ricomincia dall&apos;app.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t finish sign-in. Try again.</source>
        <translation>Nolvar non è riuscito a completare l&apos;accesso. Riprova.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in request securely.</source>
        <translation>Impossibile salvare in modo sicuro la richiesta di accesso.</translation>
    </message>
    <message>
        <source>Couldn’t build the sign-in URL.</source>
        <translation>Impossibile creare l&apos;URL di accesso.</translation>
    </message>
    <message>
        <source>Couldn’t open the sign-in page.</source>
        <translation>Impossibile aprire la pagina di accesso.</translation>
    </message>
    <message>
        <source>This sign-in request expired — start again from the app.</source>
        <translation>Questa richiesta di accesso è scaduta: ricomincia dall&apos;app.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in result securely. Try again.</source>
        <translation>Impossibile salvare in modo sicuro il risultato dell&apos;accesso. Riprova.</translation>
    </message>
    <message>
        <source>The sign-in callback was incomplete — start again from the app.</source>
        <translation>La risposta dell&apos;accesso era incompleta: ricomincia dall&apos;app.</translation>
    </message>
    <message>
        <source>No sign-in is in progress on this computer — start again from the app.</source>
        <translation>Nessun accesso in corso su questo computer: ricomincia dall&apos;app.</translation>
    </message>
    <message>
        <source>This sign-in link is no longer active — start again from the app.</source>
        <translation>Questo link di accesso non è più attivo: ricomincia dall&apos;app.</translation>
    </message>
    <message>
        <source>This sign-in link was not valid for this sign-in. Finish signing in in your browser, or start again from the app.</source>
        <translation>Questo link di accesso non era valido per questo accesso. Completa l&apos;accesso nel browser o ricomincia dall&apos;app.</translation>
    </message>
    <message>
        <source>Couldn’t make Nolvar the app that opens nolvar:// links, so the browser could not return the sign-in to it. Choose Nolvar for these links in your desktop’s default applications, then try again.</source>
        <translation>Impossibile rendere Nolvar l&apos;app che apre i link nolvar://, quindi il browser non può restituirgli l&apos;accesso. Scegli Nolvar per questi link nelle applicazioni predefinite del desktop, poi riprova.</translation>
    </message>
    <message>
        <source>Your keyring is locked, so Nolvar can’t keep your sign-in safe. Unlock it, then try again.</source>
        <translation>Il tuo portachiavi è bloccato, quindi Nolvar non può conservare il tuo accesso in sicurezza. Sbloccalo, poi riprova.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering, so Nolvar can’t keep your sign-in safe. Try again in a moment.</source>
        <translation>Il tuo portachiavi non risponde, quindi Nolvar non può conservare il tuo accesso in sicurezza. Riprova tra un momento.</translation>
    </message>
</context>
</TS>
