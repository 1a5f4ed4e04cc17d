<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AIPolishVisual</name>
    <message>
        <source>YOU SAID</source>
        <translation>VOUS AVEZ DIT</translation>
    </message>
    <message>
        <source>NOLVAR POLISHED</source>
        <translation>PEAUFINÉ PAR NOLVAR</translation>
    </message>
    <message>
        <source>um so like i think we should ship it tomorrow i guess</source>
        <translation>euh donc genre je pense qu’on devrait le sortir demain je crois</translation>
    </message>
    <message>
        <source>I think we should ship it tomorrow.</source>
        <translation>Je pense que nous devrions le sortir demain.</translation>
    </message>
</context>
<context>
    <name>AIServiceError</name>
    <message>
        <source>Couldn’t read audio file at %1.</source>
        <translation>Impossible de lire le fichier audio %1.</translation>
    </message>
    <message>
        <source>Mic is too quiet (%1 dBFS). Speak louder or check your desktop’s sound settings → Input volume.</source>
        <translation>Le micro est trop faible (%1 dBFS). Parlez plus fort ou vérifiez les paramètres de son du bureau → Volume d’entrée.</translation>
    </message>
    <message>
        <source>Transcript came back empty — try again.</source>
        <translation>La transcription est vide – réessayez.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar’s transcription service. Check your connection and try again.</source>
        <translation>Impossible de joindre le service de transcription de Nolvar. Vérifiez votre connexion et réessayez.</translation>
    </message>
</context>
<context>
    <name>APIError</name>
    <message>
        <source>Backend returned an empty response.</source>
        <translation>Le serveur a renvoyé une réponse vide.</translation>
    </message>
</context>
<context>
    <name>AccountPane</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Sign-in, profile, and session.</source>
        <translation>Connexion, profil et session.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>IDENTITÉ</translation>
    </message>
    <message>
        <source>CONNECT ACCOUNT</source>
        <translation>ASSOCIER UN COMPTE</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>SESSION</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Disconnects this computer from the current account. Local library, settings, and voice profile stay on this computer.</source>
        <translation>Déconnecte cet ordinateur du compte actuel. La bibliothèque locale, les paramètres et le profil vocal restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Delete account data</source>
        <translation>Supprimer les données du compte</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Delete account data?</source>
        <translation>Supprimer les données du compte&#x202f;?</translation>
    </message>
    <message>
        <source>This removes your Nolvar account from the server (profile, sessions, refresh tokens and usage records) and wipes every dictation, snippet, dictionary entry, voice profile, and tone preset on this computer. This cannot be undone.</source>
        <translation>Votre compte Nolvar sera supprimé du serveur (profil, sessions, jetons d’actualisation et données d’utilisation), et chaque dictée, extrait, entrée du dictionnaire, profil vocal et préréglage de ton sera effacé de cet ordinateur. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Sign out of Nolvar?</source>
        <translation>Se déconnecter de Nolvar ?</translation>
    </message>
    <message>
        <source>Dictation stops until you sign in again. Your library, settings, and voice profile stay on this computer.</source>
        <translation>La dictée s’arrête jusqu’à votre prochaine connexion. Votre bibliothèque, vos réglages et votre profil vocal restent sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>AccountPaneModel</name>
    <message>
        <source>The account could not be deleted. Please try again.</source>
        <translation>Le compte n’a pas pu être supprimé. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Continue with Apple or Google in your browser to secure your account.</source>
        <translation>Continuez avec Apple ou Google dans votre navigateur pour sécuriser votre compte.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Opening browser…</source>
        <translation>Ouverture du navigateur…</translation>
    </message>
    <message>
        <source>Waiting for browser…</source>
        <translation>En attente du navigateur…</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Finalisation de la connexion…</translation>
    </message>
    <message>
        <source>Sign in with browser</source>
        <translation>Se connecter via le navigateur</translation>
    </message>
    <message>
        <source>Complete sign-in in your browser — you’ll come back here automatically.</source>
        <translation>Terminez la connexion dans votre navigateur – vous reviendrez ici automatiquement.</translation>
    </message>
    <message>
        <source>Connect your real Apple/Google account. Your settings and voice profile stay on this computer and are claimed by your account — nothing is lost.</source>
        <translation>Associez votre vrai compte Apple ou Google. Vos paramètres et votre profil vocal restent sur cet ordinateur et sont rattachés à votre compte – rien n’est perdu.</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Suppression…</translation>
    </message>
    <message>
        <source>Removes your account from the server and wipes every dictation, snippet, and note on this computer. Cannot be undone.</source>
        <translation>Supprime votre compte du serveur et efface chaque dictée, extrait et note de cet ordinateur. Irréversible.</translation>
    </message>
    <message>
        <source>Sign in to delete</source>
        <translation>Connectez-vous pour supprimer</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Traitement…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ActivationPane</name>
    <message>
        <source>Activation</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>How Nolvar is triggered — hotkey, pointer gesture, and always-listening mode.</source>
        <translation>Comment Nolvar se déclenche – raccourci clavier, geste du pointeur et écoute continue.</translation>
    </message>
    <message>
        <source>Accessibility access is OFF</source>
        <translation>L’accessibilité est DÉSACTIVÉE</translation>
    </message>
    <message>
        <source>Nolvar blocks dictation until desktop accessibility (AT-SPI) is on, because polished text must be inserted into the focused field reliably.</source>
        <translation>Nolvar bloque la dictée tant que l’accessibilité du bureau (AT-SPI) n’est pas activée, car le texte peaufiné doit être inséré de façon fiable dans le champ actif.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>DÉCLENCHEUR</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>Hold the hotkey to dictate; release to stop.</source>
        <translation>Maintenez le raccourci pour dicter&#x202f;; relâchez pour arrêter.</translation>
    </message>
    <message>
        <source>Double-press hold to dictate</source>
        <translation>Double-clic maintenu pour dicter</translation>
    </message>
    <message>
        <source>Double-click and keep holding on your touchpad or mouse. Release to insert; quick double-clicks stay normal.</source>
        <translation>Double-cliquez et maintenez sur le pavé tactile ou la souris. Relâchez pour insérer&#x202f;; les doubles-clics rapides restent normaux.</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>WAKE WORDS</source>
        <translation>MOTS D’ACTIVATION</translation>
    </message>
    <message>
        <source>Brand defaults like “nolvar” and “hey nolvar” always work — no setup needed.</source>
        <translation>Les mots par défaut comme «&#xa0;nolvar&#xa0;» et «&#xa0;hey nolvar&#xa0;» fonctionnent toujours – sans configuration.</translation>
    </message>
    <message>
        <source>To add your own wake words for a specific app (e.g. say “hey chat” when Telegram is focused), open Apps → pick the app → set its mode to WAKE — the wake-words editor and tester appear there.</source>
        <translation>Pour ajouter vos propres mots d’activation à une app (par exemple dire « hey chat » quand Telegram est au premier plan), ouvrez Apps → choisissez l’app → réglez son mode sur MOT D’ACTIVATION : l’éditeur et le test des mots d’activation y apparaissent.</translation>
    </message>
</context>
<context>
    <name>AdvisoryContent</name>
    <message>
        <source>Dismiss for 4 hours</source>
        <translation>Masquer pendant 4 heures</translation>
    </message>
</context>
<context>
    <name>AfterPastePane</name>
    <message>
        <source>After paste</source>
        <translation>Après collage</translation>
    </message>
    <message>
        <source>Clipboard behaviour and the action Nolvar fires after dropping polished text into the focused field. Per-app overrides win when set.</source>
        <translation>Comportement du presse-papiers et action que Nolvar déclenche après avoir collé le texte peaufiné dans le champ actif. Les réglages par application priment.</translation>
    </message>
    <message>
        <source>NOLVAR CLIPBOARD</source>
        <translation>PRESSE-PAPIERS NOLVAR</translation>
    </message>
    <message>
        <source>POST-ACTION</source>
        <translation>ACTION APRÈS COLLAGE</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>SÉLECTIONNÉ</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Délai de l’action après collage</translation>
    </message>
    <message>
        <source>Wait after the paste before pressing the selected action. Higher is safer for Electron/WebView apps under load.</source>
        <translation>Attente après le collage avant de lancer l’action choisie. Plus long est plus sûr pour les applications Electron/WebView chargées.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Revenir en automatique</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard?</source>
        <translation>Vider le presse-papiers Nolvar ?</translation>
    </message>
    <message>
        <source>Every text Nolvar kept in its own clipboard history is removed. The system clipboard stays as it is.</source>
        <translation>Tous les textes que Nolvar a gardés dans son propre historique de presse-papiers sont supprimés. Le presse-papiers du système reste tel quel.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
</context>
<context>
    <name>AfterPastePaneModel</name>
    <message>
        <source>OFF</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Preserve system clipboard</source>
        <translation>Préserver le presse-papiers système</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <source>Paste latest Nolvar item</source>
        <translation>Coller le dernier élément Nolvar</translation>
    </message>
    <message>
        <source>Insert the latest dictated or captured Nolvar text without permanently replacing Ctrl+C.</source>
        <translation>Insère le dernier texte Nolvar dicté ou capturé sans remplacer durablement Ctrl+C.</translation>
    </message>
    <message>
        <source>Capture selection to Nolvar</source>
        <translation>Capturer la sélection dans Nolvar</translation>
    </message>
    <message>
        <source>Copy selected text into Nolvar Clipboard, then put the system clipboard back the way it was.</source>
        <translation>Copie le texte sélectionné dans le presse-papiers Nolvar, puis remet le presse-papiers système tel qu’il était.</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard</source>
        <translation>Vider le presse-papiers Nolvar</translation>
    </message>
    <message>
        <source>Local Nolvar-owned text history only; your normal system clipboard is never stored here.</source>
        <translation>Historique de texte local propre à Nolvar&#x202f;; votre presse-papiers système n’est jamais stocké ici.</translation>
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
        <translation>Après que Nolvar a utilisé le presse-papiers pour insérer du texte, rétablir ce que vous aviez copié avant la dictée.</translation>
    </message>
</context>
<context>
    <name>AlwaysListenModeTexts</name>
    <message>
        <source>ALWAYS</source>
        <translation>TOUJOURS</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>MOT</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TOUCHE</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Toujours actif</translation>
    </message>
    <message>
        <source>Wake word</source>
        <translation>Mot d’activation</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Every voiced utterance gets transcribed. Speaker verification gates non-owner voices. Mic is always hot.</source>
        <translation>Chaque énoncé parlé est transcrit. La vérification du locuteur bloque les autres voix. Le micro est toujours ouvert.</translation>
    </message>
    <message>
        <source>Say a trigger phrase to start dictating. Audio stays local until the trigger fires.</source>
        <translation>Dites une phrase de déclenchement pour dicter. L’audio reste local jusqu’au déclenchement.</translation>
    </message>
    <message>
        <source>Push-to-talk only. Mic is off; press the dictation hotkey to capture a single utterance.</source>
        <translation>Appuyer pour parler uniquement. Le micro est coupé&#xa0;; appuyez sur le raccourci de dictée pour capter un seul énoncé.</translation>
    </message>
</context>
<context>
    <name>AmbientListener</name>
    <message>
        <source>Couldn’t start ambient listener: </source>
        <translation>Impossible de démarrer l’écoute continue&#xa0;: </translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: engine.start timed out after %1s.</source>
        <translation>Impossible de démarrer l’écoute continue&#xa0;: engine.start a expiré après %1 s.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Accès au micro refusé.</translation>
    </message>
    <message>
        <source>Microphone capture is already active.</source>
        <translation>Le micro enregistre déjà.</translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: the input device changed during startup.</source>
        <translation>Impossible de démarrer l’écoute continue&#xa0;: le périphérique d’entrée a changé au démarrage.</translation>
    </message>
    <message>
        <source>Ambient microphone</source>
        <translation>Micro d’arrière-plan</translation>
    </message>
    <message>
        <source>Captures audio from your microphone in the background, feeding wake-word, always-on, and voice classifiers.</source>
        <translation>Capte l’audio de votre micro en arrière-plan pour le mot d’activation, Toujours actif et la reconnaissance de la voix.</translation>
    </message>
    <message>
        <source>ambient input pin failed and current route is Bluetooth</source>
        <translation>l’entrée d’arrière-plan n’a pas pu être fixée et la route actuelle est Bluetooth</translation>
    </message>
    <message>
        <source>input format read raised on a torn-down route (%1)</source>
        <translation>format d’entrée lu sur une route démontée (%1)</translation>
    </message>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>Format audio d’entrée indisponible (%1 Hz / %2 can.).</translation>
    </message>
    <message>
        <source>No audio from microphone</source>
        <translation>Aucun son du micro</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Démarrage du micro</translation>
    </message>
    <message>
        <source>microphone permission is not granted</source>
        <translation>l’accès au micro n’est pas accordé</translation>
    </message>
    <message>
        <source>no signed-in user</source>
        <translation>aucun utilisateur connecté</translation>
    </message>
    <message>
        <source>timed out waiting for shared mic engine</source>
        <translation>délai dépassé en attendant le moteur micro partagé</translation>
    </message>
    <message>
        <source>No audio input device</source>
        <translation>Aucun périphérique d’entrée audio</translation>
    </message>
    <message>
        <source>Microphone stopped — tap to restart</source>
        <translation>Micro arrêté – cliquez pour redémarrer</translation>
    </message>
    <message>
        <source>Ambient listener could not start after %1 hard-abort recoveries.</source>
        <translation>L’écoute continue n’a pas pu démarrer après %1 reprises forcées.</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The local store opens: it was left where it is</source>
        <translation>Le stockage local s’ouvre&#xa0;: il est resté à sa place</translation>
    </message>
    <message>
        <source>The damaged local store was kept as %1; a fresh one begins</source>
        <translation>Le stockage local endommagé a été conservé sous %1&#x202f;; un nouveau commence</translation>
    </message>
    <message>
        <source>The damaged local store could not be moved aside</source>
        <translation>Le stockage local endommagé n’a pas pu être mis de côté</translation>
    </message>
    <message>
        <source>The local store could not be opened (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Start Nolvar with %2 to keep the damaged file aside and begin a fresh store.</source>
        <translation>Le stockage local n’a pas pu être ouvert (%1)&#xa0;: l’historique, le dictionnaire, les extraits et les notes restent en mémoire seulement et seront perdus à la fermeture. Lancez Nolvar avec %2 pour mettre le fichier endommagé de côté et repartir à neuf.</translation>
    </message>
    <message>
        <source>No private folder for temporary files could be made (check XDG_RUNTIME_DIR and the temporary folder): dictation and the event journal cannot work</source>
        <translation>Aucun dossier privé pour les fichiers temporaires n’a pu être créé (vérifiez XDG_RUNTIME_DIR et le dossier temporaire)&#xa0;: la dictée et le journal d’événements ne peuvent pas fonctionner</translation>
    </message>
    <message>
        <source>Nolvar is already running: the local store was left where it is. Quit Nolvar, then start it with %1 again.</source>
        <translation>Nolvar est déjà lancé&#xa0;: le stockage local est resté à sa place. Quittez Nolvar, puis relancez-le avec %1.</translation>
    </message>
    <message>
        <source>The local store is in use by another program: it was left where it is</source>
        <translation>Le stockage local est utilisé par un autre programme&#xa0;: il est resté à sa place</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar: it was left where it is</source>
        <translation>Le stockage local a été écrit par une version plus récente de Nolvar&#xa0;: il est resté à sa place</translation>
    </message>
    <message>
        <source>The local store is in use by another program (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Close that program, then start Nolvar again.</source>
        <translation>Le stockage local est utilisé par un autre programme (%1)&#xa0;: l’historique, le dictionnaire, les extraits et les notes restent en mémoire seulement et seront perdus à la fermeture. Fermez ce programme, puis relancez Nolvar.</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar (%1): it is kept as it is, and history, dictionary, snippets and notes are kept in memory only and are lost on quit. Update Nolvar to use it again.</source>
        <translation>Le stockage local a été écrit par une version plus récente de Nolvar (%1)&#xa0;: il est laissé tel quel, et l’historique, le dictionnaire, les extraits et les notes restent en mémoire seulement et seront perdus à la fermeture. Mettez Nolvar à jour pour l’utiliser de nouveau.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1) and could not be moved aside: settings are kept in memory only and are lost on quit.</source>
        <translation>Le fichier de réglages n’a pas pu être lu sans risque (%1) ni mis de côté&#xa0;: les réglages restent en mémoire seulement et seront perdus à la fermeture.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1): it was kept as %2 and Nolvar starts with its default settings.</source>
        <translation>Le fichier de réglages n’a pas pu être lu sans risque (%1)&#xa0;: il a été conservé sous %2 et Nolvar démarre avec ses réglages par défaut.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1) and was left as it is: Nolvar keeps its settings.</source>
        <translation>Une modification du fichier de réglages faite pendant que Nolvar tournait n’a pas pu être lue sans risque (%1) et a été laissée telle quelle&#xa0;: Nolvar garde ses réglages.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1): it was kept as %2 and Nolvar keeps its settings.</source>
        <translation>Une modification du fichier de réglages faite pendant que Nolvar tournait n’a pas pu être lue sans risque (%1)&#xa0;: elle a été conservée sous %2 et Nolvar garde ses réglages.</translation>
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
        <translation>Dites à Nolvar comment peaufiner dans cette application.</translation>
    </message>
    <message>
        <source>clipboard-only delivery</source>
        <translation>livraison par presse-papiers uniquement</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>cette application</translation>
    </message>
    <message>
        <source>this app’s built-in behaviour</source>
        <translation>le comportement propre à cette application</translation>
    </message>
    <message>
        <source>global settings</source>
        <translation>paramètres globaux</translation>
    </message>
    <message>
        <source>global auto-send</source>
        <translation>envoi automatique global</translation>
    </message>
</context>
<context>
    <name>AppListRow</name>
    <message>
        <source>Remove app</source>
        <translation>Retirer l’application</translation>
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
        <translation>Mode d’écoute dans cette application</translation>
    </message>
    <message>
        <source>When the mic should be hot in this app. Global follows Settings → Activation → Mode; choosing a mode here overrides it for this app.</source>
        <translation>Quand le micro écoute dans cette application. Global suit Paramètres → Activation → Mode&#xa0;; un mode choisi ici le remplace pour cette application.</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Add an app</source>
        <translation>Ajouter une application</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Rechercher des applications…</translation>
    </message>
    <message>
        <source>LOCKED</source>
        <translation>VERROUILLÉ</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditor</name>
    <message>
        <source>Polish intensity</source>
        <translation>Niveau de peaufinage</translation>
    </message>
    <message>
        <source>Polish using</source>
        <translation>Peaufiner avec</translation>
    </message>
    <message>
        <source>Use global default</source>
        <translation>Utiliser le réglage global</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation in this app. One paragraph max.</source>
        <translation>Expliquez simplement à Nolvar comment réécrire votre dictée dans cette application. Un paragraphe au plus.</translation>
    </message>
    <message>
        <source>Paste a few real messages you’ve written in %1. Nolvar will mimic the voice on polish.</source>
        <translation>Collez quelques vrais messages que vous avez écrits dans %1. Nolvar imitera ce style au peaufinage.</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Retirer l’exemple</translation>
    </message>
    <message>
        <source>Paste a message…</source>
        <translation>Collez un message…</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Ajouter un exemple</translation>
    </message>
    <message>
        <source>Pause windows</source>
        <translation>Temps de pause</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Après collage</translation>
    </message>
    <message>
        <source>Use inherited default</source>
        <translation>Utiliser le réglage hérité</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>SÉLECTIONNÉ</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Délai de l’action après collage</translation>
    </message>
    <message>
        <source>Wait after Ctrl+V before pressing the selected action in this app. Raise it for Electron/WebView apps if Send beats paste.</source>
        <translation>Attente après Ctrl+V avant de lancer l’action choisie dans cette application. Augmentez-la pour les applications Electron/WebView si l’envoi devance le collage.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Revenir en automatique</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>Retirer l’application</translation>
    </message>
    <message>
        <source>Whatever’s selected in the Polish pane.</source>
        <translation>Ce qui est choisi dans le volet Peaufinage.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Consigne de peaufinage personnalisée</translation>
    </message>
    <message>
        <source>My voice samples</source>
        <translation>Mes échantillons de voix</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditorModel</name>
    <message>
        <source>Always render output in English.</source>
        <translation>Toujours produire le texte en anglais.</translation>
    </message>
    <message>
        <source>Keep the original language.</source>
        <translation>Garder la langue d’origine.</translation>
    </message>
    <message>
        <source>Paste real messages — Nolvar mimics the voice.</source>
        <translation>Collez de vrais messages – Nolvar imite le style.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples saved.</source>
        <translation>
            <numerusform>%n exemple enregistré.</numerusform>
            <numerusform>%n exemples enregistrés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Currently %1 from %2.</source>
        <translation>Actuellement %1 depuis %2.</translation>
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
        <translation>Pause ENTRE les phrases (fusion)</translation>
    </message>
    <message>
        <source>After the recorder closes, how long before paste fires. Starting a new sentence inside this window merges both into one paste.</source>
        <translation>Délai entre la fin de l’enregistrement et le collage. Une nouvelle phrase commencée dans ce délai est fusionnée avec la précédente en un seul collage.</translation>
    </message>
    <message>
        <source>Max dictation length</source>
        <translation>Durée maximale de dictée</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation in this app. Above this Nolvar force-stops even mid-sentence. GLOBAL = inherit the value from Settings → Voice.</source>
        <translation>Limite stricte pour une dictée dans cette application. Au-delà, Nolvar s’arrête même en pleine phrase. GLOBAL = reprendre la valeur de Paramètres → Voix.</translation>
    </message>
    <message>
        <source>Pause INSIDE a sentence</source>
        <translation>Pause À L’INTÉRIEUR d’une phrase</translation>
    </message>
    <message>
        <source>How long of a mid-sentence silence before the recorder closes. Bigger = pause-and-think without splitting.</source>
        <translation>Durée de silence en milieu de phrase avant la fin de l’enregistrement. Plus long = réfléchir sans couper.</translation>
    </message>
    <message>
        <source>Render output in your second language (see Voice → Languages I speak). Falls back to English.</source>
        <translation>Produire le texte dans votre deuxième langue (voir Voix → Langues que je parle). À défaut, en anglais.</translation>
    </message>
</context>
<context>
    <name>AppUpdateService</name>
    <message>
        <source>6 hours</source>
        <translation>6 heures</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Mettre à jour %1</translation>
    </message>
    <message>
        <source>Ready %1</source>
        <translation>%1 prêt</translation>
    </message>
    <message>
        <source>From your package manager</source>
        <translation>Depuis votre gestionnaire de paquets</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Échec de la vérification</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>La version %1 est disponible.</translation>
    </message>
    <message>
        <source>Version %1 is downloaded and ready to install.</source>
        <translation>La version %1 est téléchargée et prête à être installée.</translation>
    </message>
    <message>
        <source>The Nolvar updater checks for updates about every %1.</source>
        <translation>Nolvar recherche des mises à jour environ toutes les %1.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Mises à jour désactivées (dev)</translation>
    </message>
    <message>
        <source>Contacting the update server.</source>
        <translation>Connexion au serveur de mises à jour…</translation>
    </message>
    <message>
        <source>This build is the latest one the update server offers.</source>
        <translation>Cette version est la plus récente que propose le serveur de mises à jour.</translation>
    </message>
    <message>
        <source>Development builds never update themselves. Set nolvar.updates.allowInDevelopmentBuild to true to check for updates in this build.</source>
        <translation>Les versions de développement ne se mettent jamais à jour d’elles-mêmes. Réglez nolvar.updates.allowInDevelopmentBuild sur true pour rechercher des mises à jour dans cette version.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsModel</name>
    <message>
        <source>Switch chat by voice</source>
        <translation>Changer de discussion à la voix</translation>
    </message>
    <message>
        <source>Say “switch to chat about X”. Finds and opens the chat by name.</source>
        <translation>Dites « switch to chat about X ». Trouve et ouvre la conversation par son nom.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsSection</name>
    <message>
        <source>Voice commands in this app</source>
        <translation>Commandes vocales dans cette application</translation>
    </message>
    <message>
        <source>Custom trigger phrases</source>
        <translation>Phrases de déclenchement personnalisées</translation>
    </message>
    <message>
        <source>Comma-separated. Mapped to chat-switch alongside the built-in phrase “switch to chat”.</source>
        <translation>Séparées par des virgules. Changent de conversation comme la phrase intégrée « switch to chat ».</translation>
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
        <translation>Phrases qui réveillent Nolvar quand %1 est active. «&#xa0;nolvar&#xa0;», «&#xa0;hey nolvar&#xa0;», etc. fonctionnent partout par défaut – ce sont des ajouts pour cette application seulement.</translation>
    </message>
    <message>
        <source>No custom wake words yet. Add one below — e.g. “%1” or any phrase you’d say to dictate into this app.</source>
        <translation>Pas encore de mots d’activation personnalisés. Ajoutez-en un ci-dessous – par ex. «&#xa0;%1&#xa0;» ou toute phrase que vous diriez pour dicter dans cette application.</translation>
    </message>
    <message>
        <source>Listening — say it now</source>
        <translation>À l’écoute – dites-le maintenant</translation>
    </message>
    <message>
        <source>Detected!</source>
        <translation>Détecté&#x202f;!</translation>
    </message>
    <message>
        <source>Didn’t catch it — adjust pronunciation or try a longer phrase</source>
        <translation>Pas compris – ajustez la prononciation ou essayez une phrase plus longue</translation>
    </message>
    <message>
        <source>(silence — speak now)</source>
        <translation>(silence – parlez maintenant)</translation>
    </message>
    <message>
        <source>(no transcript)</source>
        <translation>(aucune transcription)</translation>
    </message>
    <message>
        <source>Only English speech is heard on Linux: a phrase in another language is kept, but a test of it will not match.</source>
        <translation>Sous Linux, seule la parole en anglais est reconnue&#xa0;: une phrase dans une autre langue est conservée, mais un test ne la reconnaîtra pas.</translation>
    </message>
    <message>
        <source>Wake-word detector isn’t running. To test, either switch your global mode to Wake Word in Settings → Activation → Mode, or bring %1 to the front so its own mode applies.</source>
        <translation>La détection du mot d’activation n’est pas lancée. Pour tester, passez le mode global sur Mot d’activation dans Paramètres → Activation → Mode, ou mettez %1 au premier plan pour que son réglage propre s’applique.</translation>
    </message>
    <message>
        <source>The detector picks the wake words of the app in front when it hears one. This test only watches what is heard so far, so it works even while Nolvar is in front.</source>
        <translation>La détection prend les mots d’activation de l’application au premier plan dès qu’elle en entend un. Ce test ne suit que ce qui a été entendu jusqu’ici ; il fonctionne donc même quand Nolvar est au premier plan.</translation>
    </message>
</context>
<context>
    <name>AppWakeWordsSection</name>
    <message>
        <source>Wake words for this app</source>
        <translation>Mots d’activation pour cette application</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>À l’écoute…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Remove wake word</source>
        <translation>Retirer le mot d’activation</translation>
    </message>
    <message>
        <source>Add a wake word for this app…</source>
        <translation>Ajouter un mot d’activation pour cette application…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Close test</source>
        <translation>Fermer le test</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Cible&#xa0;: </translation>
    </message>
    <message>
        <source>Heard: </source>
        <translation>Entendu&#xa0;: </translation>
    </message>
</context>
<context>
    <name>AppcastReader</name>
    <message>
        <source>The update feed holds no channel.</source>
        <translation>Le flux de mises à jour ne contient aucun canal.</translation>
    </message>
</context>
<context>
    <name>AppcastUpdater</name>
    <message>
        <source>The update feed must be served over HTTPS.</source>
        <translation>Le flux de mises à jour doit être servi en HTTPS.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MB; it was not read.</source>
        <translation>Le flux de mises à jour dépasse 1 Mo&#x202f;; il n’a pas été lu.</translation>
    </message>
    <message>
        <source>The update feed answered with status %1.</source>
        <translation>Le flux de mises à jour a répondu avec le statut %1.</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Le flux de mises à jour n’a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The update feed offers a release whose signed details do not hold; it was ignored.</source>
        <translation>Le flux de mises à jour propose une version dont les informations signées ne concordent pas&#x202f;; elle a été ignorée.</translation>
    </message>
    <message>
        <source>The update archive must be served over HTTPS.</source>
        <translation>L’archive de mise à jour doit être servie en HTTPS.</translation>
    </message>
    <message>
        <source>The update archive is too large.</source>
        <translation>L’archive de mise à jour est trop volumineuse.</translation>
    </message>
    <message>
        <source>There is no folder to keep the update in.</source>
        <translation>Aucun dossier pour conserver la mise à jour.</translation>
    </message>
    <message>
        <source>The update archive is larger than the feed says; it was discarded.</source>
        <translation>L’archive de mise à jour est plus volumineuse que ne l’indique le flux&#x202f;; elle a été écartée.</translation>
    </message>
    <message>
        <source>The update archive answered with status %1.</source>
        <translation>L’archive de mise à jour a répondu avec le statut %1.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>La mise à jour n’a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>The update archive’s signature is not valid; it was discarded.</source>
        <translation>La signature de l’archive de mise à jour n’est pas valide&#xa0;; elle a été rejetée.</translation>
    </message>
</context>
<context>
    <name>AppleUser</name>
    <message>
        <source>Nolvar user</source>
        <translation>Utilisateur Nolvar</translation>
    </message>
</context>
<context>
    <name>ApplicationShell</name>
    <message>
        <source>Sign-in kept for this session only</source>
        <translation>Connexion conservée pour cette session uniquement</translation>
    </message>
    <message>
        <source>Your desktop has no secret store (such as GNOME Keyring or KWallet), so Nolvar keeps your sign-in in memory and you will sign in again after a restart.</source>
        <translation>Votre bureau n’a pas de trousseau de secrets (comme GNOME Keyring ou KWallet)&#xa0;: Nolvar garde donc votre connexion en mémoire et vous devrez vous reconnecter après un redémarrage.</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>Votre trousseau est verrouillé</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring. Unlock it and Nolvar signs you back in by itself.</source>
        <translation>Nolvar conserve votre connexion dans votre trousseau. Déverrouillez-le et Nolvar vous reconnecte tout seul.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering</source>
        <translation>Votre trousseau ne répond pas</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which isn’t answering yet. Nolvar keeps trying and signs you back in by itself once it answers.</source>
        <translation>Nolvar conserve votre connexion dans votre trousseau, qui ne répond pas encore. Nolvar continue d’essayer et vous reconnecte tout seul dès qu’il répond.</translation>
    </message>
</context>
<context>
    <name>AppsPane</name>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Per-app writing style, translate target, and post-paste action. Defaults are sensible — touch only what you want different in a specific app.</source>
        <translation>Style d’écriture, langue de traduction et action après collage par application. Les réglages par défaut sont sensés – ne modifiez que ce qui doit différer dans une application.</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Ajouter une application…</translation>
    </message>
    <message>
        <source>Select an app on the left to edit its settings.</source>
        <translation>Choisissez une application à gauche pour modifier ses réglages.</translation>
    </message>
    <message>
        <source>No apps configured yet.</source>
        <translation>Aucune application configurée.</translation>
    </message>
    <message>
        <source>Tap “+ Add app” on the left to pick which apps Nolvar should treat with custom dictation behaviour.</source>
        <translation>Cliquez sur «&#xa0;+ Ajouter une application&#xa0;» à gauche pour choisir les applications auxquelles Nolvar applique une dictée personnalisée.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>Everything set for this app is deleted, and Nolvar treats it with your defaults again.</source>
        <translation>Tout ce qui est réglé pour cette app est effacé, et Nolvar la traite de nouveau avec vos réglages par défaut.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>AudioInputDeviceService</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>%1 (system default)</source>
        <translation>%1 (par défaut du système)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Par défaut du système</translation>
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
        <translation>Format audio d’entrée indisponible (%1 Hz / %2 can.).</translation>
    </message>
</context>
<context>
    <name>AudioRecorderTexts</name>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Accès au micro non accordé</translation>
    </message>
    <message>
        <source>Input audio format unavailable (read raised on torn-down route).</source>
        <translation>Format audio d’entrée indisponible (lu sur une route démontée).</translation>
    </message>
    <message>
        <source>Couldn’t prepare the recorder: %1</source>
        <translation>Impossible de préparer l’enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn’t start recording: %1</source>
        <translation>Impossible de démarrer l’enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Accès au micro refusé.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Enregistrement déjà en cours.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Aucun enregistrement en cours.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder: %1</source>
        <translation>Impossible de créer le dossier des enregistrements&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn’t save the recording: %1</source>
        <translation>Impossible de sauvegarder l’enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Audio system is waking up — try again in a moment</source>
        <translation>Le système audio démarre – réessayez dans un instant</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Records hotkey dictations from the microphone.</source>
        <translation>Enregistre depuis le micro les dictées lancées au raccourci.</translation>
    </message>
    <message>
        <source>The recording was cancelled before it started.</source>
        <translation>L’enregistrement a été annulé avant de commencer.</translation>
    </message>
</context>
<context>
    <name>AuthServiceError</name>
    <message>
        <source>The sign-in request was rejected. Try again.</source>
        <translation>La demande de connexion a été refusée. Réessayez.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar a renvoyé une réponse de connexion non valide. Réessayez.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Impossible de joindre Nolvar. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Sign-in is temporarily unavailable.</source>
        <translation>La connexion est temporairement indisponible.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable.</source>
        <translation>La connexion avec Google est temporairement indisponible.</translation>
    </message>
</context>
<context>
    <name>AutocompleteBlockList</name>
    <message>
        <source>Password manager</source>
        <translation>Gestionnaire de mots de passe</translation>
    </message>
    <message>
        <source>Crypto wallet</source>
        <translation>Portefeuille crypto</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Éditeur de code</translation>
    </message>
    <message>
        <source>VPN client</source>
        <translation>Client VPN</translation>
    </message>
    <message>
        <source>Encrypted notes</source>
        <translation>Notes chiffrées</translation>
    </message>
    <message>
        <source>Financial app</source>
        <translation>Application financière</translation>
    </message>
    <message>
        <source>System security</source>
        <translation>Sécurité du système</translation>
    </message>
    <message>
        <source>Security-sensitive</source>
        <translation>Sensible pour la sécurité</translation>
    </message>
</context>
<context>
    <name>AutocompletePane</name>
    <message>
        <source>Smart Typing</source>
        <translation>Saisie intelligente</translation>
    </message>
    <message>
        <source>AI-powered autocomplete that learns your style from your previous polished dictations. Suggestions appear in a dropdown near your cursor — press Tab to accept the first one or Ctrl+1-Ctrl+4 to pick another.</source>
        <translation>Saisie semi-automatique par IA qui apprend votre style à partir de vos dictées peaufinées. Les suggestions apparaissent dans une liste près du curseur – appuyez sur Tab pour accepter la première ou sur Ctrl+1 à Ctrl+4 pour en choisir une autre.</translation>
    </message>
    <message>
        <source>MASTER SWITCH</source>
        <translation>INTERRUPTEUR PRINCIPAL</translation>
    </message>
    <message>
        <source>Smart typing suggestions</source>
        <translation>Suggestions de saisie intelligente</translation>
    </message>
    <message>
        <source>PER-APP BEHAVIOUR</source>
        <translation>COMPORTEMENT PAR APPLICATION</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>%1 is locked for security</source>
        <translation>%1 est verrouillée pour des raisons de sécurité</translation>
    </message>
    <message>
        <source>Autocomplete behaviour for %1</source>
        <translation>Saisie semi-automatique pour %1</translation>
    </message>
    <message>
        <source>Remove %1 from autocomplete list</source>
        <translation>Retirer %1 de la liste de saisie semi-automatique</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Ajouter une application…</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANCÉ</translation>
    </message>
    <message>
        <source>PRIVACY &amp; DATA</source>
        <translation>CONFIDENTIALITÉ ET DONNÉES</translation>
    </message>
    <message>
        <source>Suggestions are generated using up to 30 most recent polished dictations per app, processed by our LLM provider with strict no-storage policy. Keystrokes never leave your device except as the context window sent for completion.</source>
        <translation>Les suggestions sont générées à partir de jusqu’à 30 dictées peaufinées récentes par application, traitées par notre fournisseur de LLM sous une stricte politique de non-conservation. Vos frappes ne quittent jamais votre appareil, sauf comme contexte envoyé pour la complétion.</translation>
    </message>
    <message>
        <source>Reset autocomplete settings…</source>
        <translation>Réinitialiser la saisie semi-automatique…</translation>
    </message>
    <message>
        <source>Alternatives shown</source>
        <translation>Alternatives affichées</translation>
    </message>
    <message>
        <source>Trigger delay</source>
        <translation>Délai de déclenchement</translation>
    </message>
    <message>
        <source>Verbose logging</source>
        <translation>Journalisation détaillée</translation>
    </message>
    <message>
        <source>Add app to autocomplete list</source>
        <translation>Ajouter une application à la liste de saisie semi-automatique</translation>
    </message>
    <message>
        <source>Reset all autocomplete settings?</source>
        <translation>Réinitialiser tous les réglages de saisie semi-automatique&#x202f;?</translation>
    </message>
    <message>
        <source>This clears the global toggle, per-app overrides, and tunables. Personalization data on the backend is NOT affected.</source>
        <translation>Cela efface l’interrupteur global, les réglages par application et les réglages fins. Les données de personnalisation sur le serveur ne sont PAS touchées.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>How many suggestion options appear in the dropdown.</source>
        <translation>Nombre de suggestions affichées dans la liste.</translation>
    </message>
    <message>
        <source>Time the typing pause needs to be before suggestions appear.</source>
        <translation>Durée de la pause de frappe avant l’apparition des suggestions.</translation>
    </message>
    <message>
        <source>Write every autocomplete event to nolvar-debug.jsonl. For diagnostics only — leave off.</source>
        <translation>Écrire chaque événement de saisie semi-automatique dans nolvar-debug.jsonl. Pour le diagnostic uniquement – laissez désactivé.</translation>
    </message>
</context>
<context>
    <name>AutocompletePaneTexts</name>
    <message>
        <source>%1 · permanently locked</source>
        <translation>%1 · verrouillé définitivement</translation>
    </message>
    <message>
        <source>Suggestions appear as you type.</source>
        <translation>Les suggestions apparaissent pendant la frappe.</translation>
    </message>
    <message>
        <source>Nolvar works as a regular dictation app. No keystroke capture, no autocomplete UI.</source>
        <translation>Nolvar fonctionne comme une application de dictée classique. Ni capture des frappes, ni saisie semi-automatique.</translation>
    </message>
    <message>
        <source>Fast (100ms)</source>
        <translation>Rapide (100 ms)</translation>
    </message>
    <message>
        <source>Balanced (200ms)</source>
        <translation>Équilibré (200 ms)</translation>
    </message>
    <message>
        <source>Calm (300ms)</source>
        <translation>Calme (300 ms)</translation>
    </message>
    <message>
        <source>Lazy (500ms)</source>
        <translation>Lent (500 ms)</translation>
    </message>
</context>
<context>
    <name>AutocompletePerAppOverride</name>
    <message>
        <source>Use global</source>
        <translation>Utiliser le global</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Locked (security)</source>
        <translation>Verrouillé (sécurité)</translation>
    </message>
</context>
<context>
    <name>BackendDeployment</name>
    <message>
        <source>This copy of Nolvar has no backend configured. Set NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL and NOLVAR_APP_SECRET in the environment, or as CMake cache values when building, then start Nolvar again.</source>
        <translation>Aucun serveur n’est configuré pour cette copie de Nolvar. Définissez NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL et NOLVAR_APP_SECRET dans l’environnement, ou comme valeurs du cache CMake à la compilation, puis relancez Nolvar.</translation>
    </message>
</context>
<context>
    <name>BackendError</name>
    <message>
        <source>HTTP %1: %2</source>
        <translation>HTTP %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Decode failed: %1</source>
        <translation>Échec du décodage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Backend secret is not configured (NOLVAR_APP_SECRET).</source>
        <translation>Le secret du serveur n’est pas configuré (NOLVAR_APP_SECRET).</translation>
    </message>
</context>
<context>
    <name>BuiltInCommandsModel</name>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>BuiltInVoiceCommand</name>
    <message>
        <source>Open app</source>
        <translation>Ouvrir une application</translation>
    </message>
    <message>
        <source>Run shortcut</source>
        <translation>Lancer un raccourci</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>Recherche web</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Ouvrir un site web</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Full screenshot</source>
        <translation>Capture d’écran complète</translation>
    </message>
    <message>
        <source>Selection screenshot</source>
        <translation>Capture d’une sélection</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Onglet suivant</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Onglet précédent</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nouvel onglet</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>Fermer l’onglet</translation>
    </message>
    <message>
        <source>Reopen tab</source>
        <translation>Rouvrir l’onglet</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Recharger la page</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Barre d’adresse</translation>
    </message>
    <message>
        <source>Window left</source>
        <translation>Fenêtre à gauche</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation>Fenêtre à droite</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximiser la fenêtre</translation>
    </message>
    <message>
        <source>Center window</source>
        <translation>Centrer la fenêtre</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Réduire la fenêtre</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Hide app</source>
        <translation>Masquer l’application</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Volume max</source>
        <translation>Volume maximal</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Monter le volume</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Baisser le volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Verrouiller l’écran</translation>
    </message>
    <message>
        <source>Display sleep</source>
        <translation>Éteindre l’écran</translation>
    </message>
    <message>
        <source>Brightness up</source>
        <translation>Plus lumineux</translation>
    </message>
    <message>
        <source>Brightness down</source>
        <translation>Moins lumineux</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Send / Enter</source>
        <translation>Envoyer / Entrée</translation>
    </message>
    <message>
        <source>Nolvar, open app…</source>
        <translation>Nolvar, open app…</translation>
    </message>
    <message>
        <source>Activate app</source>
        <translation>Activer l’application</translation>
    </message>
    <message>
        <source>Nolvar, run shortcut…</source>
        <translation>Nolvar, run shortcut…</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>Raccourcis du bureau</translation>
    </message>
    <message>
        <source>Nolvar, google…</source>
        <translation>Nolvar, google…</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>URL de recherche</translation>
    </message>
    <message>
        <source>Nolvar, open website…</source>
        <translation>Nolvar, open website…</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Navigateur par défaut</translation>
    </message>
    <message>
        <source>Nolvar, take screenshot</source>
        <translation>Nolvar, take screenshot</translation>
    </message>
    <message>
        <source>Print, Return</source>
        <translation>Impr. écran, Entrée</translation>
    </message>
    <message>
        <source>Nolvar, capture screen</source>
        <translation>Nolvar, capture screen</translation>
    </message>
    <message>
        <source>Shift+Print</source>
        <translation>Maj+Impr. écran</translation>
    </message>
    <message>
        <source>Nolvar, capture selection</source>
        <translation>Nolvar, capture selection</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impr. écran</translation>
    </message>
    <message>
        <source>Nolvar, next tab</source>
        <translation>Nolvar, next tab</translation>
    </message>
    <message>
        <source>Ctrl+Page Down</source>
        <translation>Ctrl+Pg suiv</translation>
    </message>
    <message>
        <source>Nolvar, previous tab</source>
        <translation>Nolvar, previous tab</translation>
    </message>
    <message>
        <source>Ctrl+Page Up</source>
        <translation>Ctrl+Pg préc</translation>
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
        <translation>Ctrl+Maj+T</translation>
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
        <translation>Fenêtres&#xa0;: taille</translation>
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
        <translation>Fenêtres&#xa0;: réduire</translation>
    </message>
    <message>
        <source>Nolvar, close window</source>
        <translation>Nolvar, close window</translation>
    </message>
    <message>
        <source>Window manager close</source>
        <translation>Fenêtres&#xa0;: fermer</translation>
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
        <translation>Bascule plein écran</translation>
    </message>
    <message>
        <source>Nolvar, escape</source>
        <translation>Nolvar, escape</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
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
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Nolvar, volume up</source>
        <translation>Nolvar, volume up</translation>
    </message>
    <message>
        <source>One step</source>
        <translation>Un cran</translation>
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
        <translation>16 crans vers le haut</translation>
    </message>
    <message>
        <source>Nolvar, mute</source>
        <translation>Nolvar, mute</translation>
    </message>
    <message>
        <source>Mute toggle</source>
        <translation>Bascule sourdine</translation>
    </message>
    <message>
        <source>Nolvar, lock screen</source>
        <translation>Nolvar, lock screen</translation>
    </message>
    <message>
        <source>Screen saver lock</source>
        <translation>Verrouillage de l’écran</translation>
    </message>
    <message>
        <source>Nolvar, turn off display</source>
        <translation>Nolvar, turn off display</translation>
    </message>
    <message>
        <source>Display power off</source>
        <translation>Extinction de l’écran</translation>
    </message>
    <message>
        <source>Nolvar, brightness up</source>
        <translation>Nolvar, brightness up</translation>
    </message>
    <message>
        <source>Brightness key</source>
        <translation>Touche de luminosité</translation>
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
        <translation>Le nœud d’entrée n’a pas d’unité audio</translation>
    </message>
    <message>
        <source>Input device override failed for primary safe input (status %1); refusing Bluetooth default</source>
        <translation>Échec du choix du périphérique pour l’entrée sûre principale (statut %1)&#x202f;; Bluetooth par défaut refusé</translation>
    </message>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Accès au micro non accordé</translation>
    </message>
    <message>
        <source>VPIO not allowed on this route: %1</source>
        <translation>Traitement de la voix non autorisé sur cette route&#xa0;: %1</translation>
    </message>
    <message>
        <source>Another VPIO lease is active: %1</source>
        <translation>Un autre traitement de la voix est actif&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tap install failed: %1</source>
        <translation>Échec de la mise en place de la dérivation&#xa0;: %1</translation>
    </message>
    <message>
        <source>AudioInputBusService is not running</source>
        <translation>AudioInputBusService n’est pas lancé</translation>
    </message>
    <message>
        <source>Bus paused for system sleep</source>
        <translation>Audio en pause pendant la mise en veille</translation>
    </message>
</context>
<context>
    <name>CapabilityDispatcher</name>
    <message>
        <source>Couldn’t pull a search query out of the voice command.</source>
        <translation>Impossible d’extraire une recherche de la commande vocale.</translation>
    </message>
</context>
<context>
    <name>CaptureMessages</name>
    <message>
        <source>Didn’t catch any speech — try again.</source>
        <translation>Aucune parole détectée – réessayez.</translation>
    </message>
    <message>
        <source>No audio from mic — %1 may be using it. Try quitting it.</source>
        <translation>Aucun son du micro – %1 l’utilise peut-être. Essayez de le quitter.</translation>
    </message>
    <message>
        <source>No audio from mic — check your desktop’s sound settings → Input.</source>
        <translation>Aucun son du micro – vérifiez les paramètres de son du bureau → Entrée.</translation>
    </message>
    <message>
        <source>another app</source>
        <translation>une autre application</translation>
    </message>
    <message>
        <source>Couldn’t start the microphone — try again.</source>
        <translation>Impossible de démarrer le micro – réessayez.</translation>
    </message>
    <message>
        <source>Took too long — try again.</source>
        <translation>Trop long – réessayez.</translation>
    </message>
    <message>
        <source>Microphone permission was revoked.</source>
        <translation>L’accès au micro a été révoqué.</translation>
    </message>
    <message>
        <source>Speech Recognition permission was revoked.</source>
        <translation>L’autorisation de reconnaissance vocale a été révoquée.</translation>
    </message>
    <message>
        <source>Accessibility permission was revoked.</source>
        <translation>L’autorisation d’accessibilité a été révoquée.</translation>
    </message>
    <message>
        <source>Keyboard access was revoked.</source>
        <translation>L’accès au clavier a été retiré.</translation>
    </message>
</context>
<context>
    <name>ChatSwitchExecutor</name>
    <message>
        <source>Accessibility permission is required to control other apps.</source>
        <translation>L’autorisation d’accessibilité est nécessaire pour contrôler d’autres applications.</translation>
    </message>
    <message>
        <source>Empty search query — couldn’t extract chat name from voice command.</source>
        <translation>Recherche vide – impossible d’extraire le nom de la discussion de la commande vocale.</translation>
    </message>
    <message>
        <source>Failed to send keyboard shortcut to target app.</source>
        <translation>Échec de l’envoi du raccourci clavier à l’application cible.</translation>
    </message>
    <message>
        <source>Failed to paste search query into target app.</source>
        <translation>Échec du collage de la recherche dans l’application cible.</translation>
    </message>
    <message>
        <source>Failed to commit search.</source>
        <translation>Échec du lancement de la recherche.</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Trigger phrases</source>
        <translation>Phrases de déclenchement</translation>
    </message>
    <message>
        <source>Key sequence</source>
        <translation>Séquence de touches</translation>
    </message>
    <message>
        <source>ctrl+shift+5, space</source>
        <translation>ctrl+shift+5, space</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>take a screenshot, screenshot</source>
        <translation>fais une capture d’écran, capture</translation>
    </message>
</context>
<context>
    <name>CommandEditorModel</name>
    <message>
        <source>Edit Command</source>
        <translation>Modifier la commande</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Nouvelle commande</translation>
    </message>
</context>
<context>
    <name>CommandsView</name>
    <message>
        <source>· Commands</source>
        <translation>· Commandes</translation>
    </message>
    <message>
        <source>Voice keys for power users.</source>
        <translation>Des touches à la voix pour les experts.</translation>
    </message>
    <message>
        <source>%1 built-in · %2 custom</source>
        <translation>%1 intégrées · %2 personnalisées</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Nouvelle commande</translation>
    </message>
    <message>
        <source>Add custom command</source>
        <translation>Ajouter une commande personnalisée</translation>
    </message>
    <message>
        <source>Custom macros</source>
        <translation>Macros personnalisées</translation>
    </message>
    <message>
        <source>No custom macros yet</source>
        <translation>Pas encore de macros personnalisées</translation>
    </message>
    <message>
        <source>Your voice-triggered key sequences will appear here.</source>
        <translation>Vos séquences de touches déclenchées à la voix apparaîtront ici.</translation>
    </message>
    <message>
        <source>Edit command</source>
        <translation>Modifier la commande</translation>
    </message>
    <message>
        <source>Delete command</source>
        <translation>Supprimer la commande</translation>
    </message>
    <message>
        <source>Click again to delete</source>
        <translation>Cliquez à nouveau pour supprimer</translation>
    </message>
</context>
<context>
    <name>ContinuousDictation</name>
    <message>
        <source>Voiceprint missing</source>
        <translation>Empreinte vocale manquante</translation>
    </message>
    <message>
        <source>Enroll in Settings → Voice → Voice profile before using continuous mode</source>
        <translation>Enregistrez votre voix dans Paramètres → Voix → Profil vocal avant d’utiliser le mode continu</translation>
    </message>
    <message>
        <source>Ambient mic failed</source>
        <translation>Échec du micro d’arrière-plan</translation>
    </message>
    <message>
        <source>Voice command failed</source>
        <translation>Échec de la commande vocale</translation>
    </message>
    <message>
        <source>Mic input is too quiet (%1%)</source>
        <translation>L’entrée micro est trop faible (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>Open your desktop’s sound settings → Input and raise the input level to ~75%. Recognition won’t work below ~25%.</source>
        <translation>Ouvrez les paramètres de son du bureau → Entrée et montez le niveau d’entrée vers 75&#xa0;%. En dessous de 25&#xa0;% environ, la reconnaissance ne fonctionne pas.</translation>
    </message>
    <message>
        <source>Couldn’t deliver dictation</source>
        <translation>Impossible de livrer la dictée</translation>
    </message>
    <message>
        <source>Target app wasn’t foreground when paste fired.</source>
        <translation>L’application cible n’était pas au premier plan au moment du collage.</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Réenregistrez votre voix dans Paramètres → Voix → Profil vocal</translation>
    </message>
    <message>
        <source>Transcribe failed</source>
        <translation>Échec de la transcription</translation>
    </message>
</context>
<context>
    <name>DictationModeTexts</name>
    <message>
        <source>Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste itself. Enroll your voice in Voice → Voice profile first.</source>
        <translation>Le mode Toujours actif EXIGE une empreinte vocale – sans elle, n’importe quelle voix de la pièce serait collée. Enregistrez d’abord votre voix dans Voix → Profil vocal.</translation>
    </message>
    <message>
        <source>Wake-word is paused while on-device speech is unsafe on this audio route. Always-on and the hotkey still work.</source>
        <translation>Le mot d’activation est en pause tant que la reconnaissance locale n’est pas sûre sur cette route audio. Toujours actif et le raccourci fonctionnent encore.</translation>
    </message>
    <message>
        <source>%1 permission is required before switching dictation modes.</source>
        <translation>L’autorisation %1 est requise pour changer de mode de dictée.</translation>
    </message>
</context>
<context>
    <name>DictationQuitGate</name>
    <message>
        <source>Finishing your dictation</source>
        <translation>Finalisation de votre dictée</translation>
    </message>
    <message numerus="yes">
        <source>Nolvar quits as soon as the dictation under way has been delivered, or after %n second(s) at the latest.</source>
        <translation>
            <numerusform>Nolvar se fermera dès que la dictée en cours aura été transmise, au plus tard après %n seconde.</numerusform>
            <numerusform>Nolvar se fermera dès que la dictée en cours aura été transmise, au plus tard après %n secondes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictationReadiness</name>
    <message>
        <source>Required service is unavailable: %1</source>
        <translation>Un service requis est indisponible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DictationRemoteFlow</name>
    <message>
        <source>The voice command failed.</source>
        <translation>La commande vocale a échoué.</translation>
    </message>
</context>
<context>
    <name>DictationRow</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>DictationSource</name>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
</context>
<context>
    <name>DictionaryEditorSheet</name>
    <message>
        <source>Edit word</source>
        <translation>Modifier le mot</translation>
    </message>
    <message>
        <source>Teach Nolvar a word</source>
        <translation>Apprendre un mot à Nolvar</translation>
    </message>
    <message>
        <source>Tell Nolvar what to write when it hears something.</source>
        <translation>Dites à Nolvar quoi écrire quand il entend quelque chose.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>WHEN NOLVAR HEARS</source>
        <translation>QUAND NOLVAR ENTEND</translation>
    </message>
    <message>
        <source>what you say</source>
        <translation>ce que vous dites</translation>
    </message>
    <message>
        <source>what Nolvar writes</source>
        <translation>ce que Nolvar écrit</translation>
    </message>
    <message>
        <source>WHAT NOLVAR HEARS</source>
        <translation>CE QUE NOLVAR ENTEND</translation>
    </message>
    <message>
        <source>acme</source>
        <translation>acme</translation>
    </message>
    <message>
        <source>WHAT IT WRITES</source>
        <translation>CE QU’IL ÉCRIT</translation>
    </message>
    <message>
        <source>Acme</source>
        <translation>Acme</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATÉGORIE</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANCÉ</translation>
    </message>
    <message>
        <source>pronunciation hint · spelling variants</source>
        <translation>indice de prononciation · variantes d’orthographe</translation>
    </message>
    <message>
        <source>SOUNDS LIKE</source>
        <translation>SE PRONONCE</translation>
    </message>
    <message>
        <source>ak-mee</source>
        <translation>ak-mi</translation>
    </message>
    <message>
        <source>ALIASES</source>
        <translation>ALIAS</translation>
    </message>
    <message>
        <source>Comma-separated. Other spellings that should map here.</source>
        <translation>Séparés par des virgules. Autres orthographes à rattacher à ce mot.</translation>
    </message>
    <message>
        <source>Save word</source>
        <translation>Enregistrer le mot</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Remplissez les deux champs</translation>
    </message>
    <message>
        <source>If speech recognition mis-hears the term — type how it sounds.</source>
        <translation>Si la reconnaissance vocale entend mal le terme, écrivez comment il se prononce.</translation>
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
        <translation>Impossible d’exporter le dictionnaire&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DictionaryListView</name>
    <message>
        <source>· Dictionary</source>
        <translation>· Dictionnaire</translation>
    </message>
    <message>
        <source>Names &amp; terms.</source>
        <translation>Noms et termes.</translation>
    </message>
    <message>
        <source>Polish respects every word you teach it.</source>
        <translation>Le peaufinage respecte chaque mot que vous lui apprenez.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>Importer un CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>+  Add word</source>
        <translation>+  Ajouter un mot</translation>
    </message>
    <message numerus="yes">
        <source>words</source>
        <extracomment>The word under the number of dictionary words, in the form that number takes.</extracomment>
        <translation>
            <numerusform>mot</numerusform>
            <numerusform>mots</numerusform>
        </translation>
    </message>
    <message>
        <source>you taught</source>
        <translation>appris par vous</translation>
    </message>
    <message>
        <source>auto-learned</source>
        <translation>appris auto.</translation>
    </message>
    <message>
        <source>LIVE IN POLISH</source>
        <translation>ACTIF AU PEAUFINAGE</translation>
    </message>
    <message>
        <source>Active on every dictation</source>
        <translation>Actif à chaque dictée</translation>
    </message>
    <message>
        <source>Opens the suggestion review deck</source>
        <translation>Ouvre l’examen des suggestions</translation>
    </message>
    <message>
        <source>Nolvar noticed patterns in your dictations.</source>
        <translation>Nolvar a repéré des tendances dans vos dictées.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Examiner</translation>
    </message>
    <message>
        <source>Search words, replacements, aliases…</source>
        <translation>Rechercher mots, remplacements, alias…</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Pas encore de mots</translation>
    </message>
    <message>
        <source>Nolvar learns as you go.</source>
        <translation>Nolvar apprend au fil de l’eau.</translation>
    </message>
    <message>
        <source>When you correct a misheard word it lands here. Or add a name, brand, or term up front.</source>
        <translation>Quand vous corrigez un mot mal compris, il arrive ici. Vous pouvez aussi ajouter d’avance un nom, une marque ou un terme.</translation>
    </message>
    <message>
        <source>Add your first word</source>
        <translation>Ajouter votre premier mot</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Aucun résultat pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No words match those filters.</source>
        <translation>Aucun mot ne correspond à ces filtres.</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Réinitialiser les filtres</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>TAUGHT</source>
        <translation>APPRIS</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>se prononce</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Exporter le dictionnaire</translation>
    </message>
    <message numerus="yes">
        <source>%n dictionary suggestions to review</source>
        <translation>
            <numerusform>%n suggestion de dictionnaire à examiner</numerusform>
            <numerusform>%n suggestions de dictionnaire à examiner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n things I’d like to learn</source>
        <translation>
            <numerusform>%n chose que j’aimerais apprendre</numerusform>
            <numerusform>%n choses que j’aimerais apprendre</numerusform>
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
        <translation>INTÉGRÉ</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Autres actions</translation>
    </message>
</context>
<context>
    <name>DictionarySuggestion</name>
    <message>
        <source>%1 times, last %2</source>
        <translation>%1 fois, dernière %2</translation>
    </message>
</context>
<context>
    <name>EndWordError</name>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Échec du moteur audio&#xa0;: %1</translation>
    </message>
    <message>
        <source>End-word watcher is paused on Bluetooth audio routes.</source>
        <translation>La détection du mot de fin est en pause sur les sorties audio Bluetooth.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Autorisation de reconnaissance vocale refusée.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Accès au micro refusé.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>La reconnaissance vocale n’est pas disponible pour cette langue.</translation>
    </message>
</context>
<context>
    <name>EndWordWatcher</name>
    <message>
        <source>End words</source>
        <translation>Mots de fin</translation>
    </message>
    <message>
        <source>Closes a hands-free dictation when you say an end word.</source>
        <translation>Termine une dictée mains libres quand vous dites un mot de fin.</translation>
    </message>
</context>
<context>
    <name>ExecutionErrorTexts</name>
    <message>
        <source>Couldn’t find %1.</source>
        <translation>Impossible de trouver %1.</translation>
    </message>
    <message>
        <source>Couldn’t open %1.</source>
        <translation>Impossible d’ouvrir %1.</translation>
    </message>
    <message>
        <source>Couldn’t find shortcut %1.</source>
        <translation>Impossible de trouver le raccourci %1.</translation>
    </message>
    <message>
        <source>Couldn’t run shortcut %1.</source>
        <translation>Impossible de lancer le raccourci %1.</translation>
    </message>
    <message>
        <source>Accessibility permission is required to run keyboard commands.</source>
        <translation>L’autorisation d’accessibilité est requise pour les commandes clavier.</translation>
    </message>
    <message>
        <source>Couldn’t create the keyboard event.</source>
        <translation>Impossible de créer l’événement clavier.</translation>
    </message>
    <message>
        <source>Tell Nolvar which app to open.</source>
        <translation>Dites à Nolvar quelle application ouvrir.</translation>
    </message>
    <message>
        <source>Tell Nolvar which shortcut to run.</source>
        <translation>Dites à Nolvar quel raccourci lancer.</translation>
    </message>
    <message>
        <source>Tell Nolvar what to search for.</source>
        <translation>Dites à Nolvar quoi rechercher.</translation>
    </message>
    <message>
        <source>Couldn’t find a focused window.</source>
        <translation>Aucune fenêtre active trouvée.</translation>
    </message>
    <message>
        <source>Couldn’t lock the screen: the desktop has no screen locker that answered.</source>
        <translation>Impossible de verrouiller l’écran&#xa0;: aucun verrouillage d’écran du bureau n’a répondu.</translation>
    </message>
    <message>
        <source>Couldn’t turn the display off: the display has no power management.</source>
        <translation>Impossible d’éteindre l’écran&#xa0;: il n’a pas de gestion d’énergie.</translation>
    </message>
    <message>
        <source>Couldn’t change the volume: no sound output is available.</source>
        <translation>Impossible de changer le volume&#xa0;: aucune sortie son disponible.</translation>
    </message>
</context>
<context>
    <name>FirstAppChoices</name>
    <message>
        <source>Use global: %1</source>
        <translation>Utiliser le global&#xa0;: %1</translation>
    </message>
    <message>
        <source>Always On here</source>
        <translation>Toujours actif ici</translation>
    </message>
    <message>
        <source>Wake Word here</source>
        <translation>Mot d’activation ici</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard here</source>
        <translation>Pavé tactile / clavier ici</translation>
    </message>
    <message>
        <source>Follow the mode you just chose for the whole desktop.</source>
        <translation>Suivre le mode que vous venez de choisir pour tout le bureau.</translation>
    </message>
    <message>
        <source>This app can capture hands-free when it is focused.</source>
        <translation>Cette application peut capter en mains libres quand elle est active.</translation>
    </message>
    <message>
        <source>This app waits for a trigger phrase before dictation.</source>
        <translation>Cette application attend une phrase de déclenchement avant la dictée.</translation>
    </message>
    <message>
        <source>This app only records from the touchpad hold or the hotkey.</source>
        <translation>Cette application n’enregistre qu’avec l’appui maintenu sur le pavé tactile ou le raccourci clavier.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepModel</name>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Petit point&#xa0;: le brouillon est prêt. Je vous l’envoie cet après-midi pour que nous convenions des prochaines étapes.</translation>
    </message>
    <message>
        <source>Start speaking, then pause to finish. If recording does not start, click Start recording.</source>
        <translation>Commencez à parler, puis faites une pause pour terminer. Si l’enregistrement ne démarre pas, cliquez sur Démarrer l’enregistrement.</translation>
    </message>
    <message>
        <source>Say the wake word, then your message. Pause to finish, or click Start recording to try it here.</source>
        <translation>Dites le mot d’activation, puis votre message. Faites une pause pour terminer, ou cliquez sur Démarrer l’enregistrement pour essayer ici.</translation>
    </message>
    <message>
        <source>Click Start recording, speak, then click Finish recording. You can also use your usual keyboard or pointer shortcut.</source>
        <translation>Cliquez sur Démarrer l’enregistrement, parlez, puis cliquez sur Terminer l’enregistrement. Vous pouvez aussi utiliser votre raccourci clavier ou pointeur habituel.</translation>
    </message>
    <message>
        <source>Use example result</source>
        <translation>Utiliser le résultat d’exemple</translation>
    </message>
    <message>
        <source>Finish recording</source>
        <translation>Terminer l’enregistrement</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar n’a pas encore pu démarrer l’enregistrement dans l’îlot. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>No speech was detected. Try again.</source>
        <translation>Aucune parole détectée. Réessayez.</translation>
    </message>
    <message>
        <source>Wake word is too short. Use at least %1 characters.</source>
        <translation>Le mot d’activation est trop court. Utilisez au moins %1 caractères.</translation>
    </message>
    <message>
        <source>That wake word already works everywhere. Add a different app-specific phrase, or leave this blank.</source>
        <translation>Ce mot d’activation fonctionne déjà partout. Ajoutez une autre phrase propre à l’application, ou laissez vide.</translation>
    </message>
    <message>
        <source>Record the final onboarding phrase before saving the app setup.</source>
        <translation>Enregistrez la dernière phrase avant de sauvegarder la configuration de l’application.</translation>
    </message>
    <message>
        <source>Write in my natural voice for this app. Keep it concise, warm, and ready to send.</source>
        <translation>Écrire avec ma voix naturelle pour cette application. Concis, chaleureux et prêt à envoyer.</translation>
    </message>
    <message>
        <source>No voice profile could be made: no speaker model is installed on this computer. Your app setup is saved, and dictation by keyboard or pointer works as usual.</source>
        <translation>Aucun profil vocal n’a pu être créé&#xa0;: aucun modèle de locuteur n’est installé sur cet ordinateur. La configuration de l’application est enregistrée, et la dictée au clavier ou au pointeur fonctionne comme d’habitude.</translation>
    </message>
    <message>
        <source>%1 follows the global mode. %2</source>
        <translation>%1 suit le mode global. %2</translation>
    </message>
    <message>
        <source>Couldn’t save the voiceprint yet. Try recording the final phrase again.</source>
        <translation>L’empreinte vocale n’a pas encore pu être sauvegardée. Réenregistrez la dernière phrase.</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no voice profile could be made. Keyboard mode stays on.</source>
        <translation>Toujours actif n’écoute que votre voix, et aucun profil vocal n’a pu être créé. Le mode clavier reste actif.</translation>
    </message>
    <message>
        <source>Address people the way I would in this app. Keep it concise, warm, and ready to send.</source>
        <translation>S’adresser aux gens comme je le ferais dans cette application. Concis, chaleureux et prêt à envoyer.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Consigne personnelle</translation>
    </message>
    <message>
        <source>One final phrase</source>
        <translation>Une dernière phrase</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Terminer la configuration</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Sauvegarde de l’empreinte vocale…</translation>
    </message>
    <message>
        <source>Save app setup</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no speaker model is installed to tell it from others. The Nolvar user guide says where to put one.</source>
        <translation>Toujours actif n’écoute que votre voix, et aucun modèle de locuteur n’est installé pour la distinguer des autres. Le guide d’utilisation de Nolvar indique où en placer un.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepView</name>
    <message>
        <source>Tune your first app.</source>
        <translation>Réglez votre première application.</translation>
    </message>
    <message>
        <source>Choose one app, set how messages should sound there, decide how Nolvar starts, then pick what happens after paste.</source>
        <translation>Choisissez une application, définissez le ton des messages, la façon dont Nolvar démarre et ce qui se passe après le collage.</translation>
    </message>
    <message>
        <source>Your apps</source>
        <translation>Vos applications</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Rechercher des applications</translation>
    </message>
    <message>
        <source>Pick an app to configure.</source>
        <translation>Choisissez une application à configurer.</translation>
    </message>
    <message>
        <source>This first profile becomes the template for how per-app settings work later.</source>
        <translation>Ce premier profil servira de modèle aux réglages par application.</translation>
    </message>
    <message>
        <source>Your personal writing style</source>
        <translation>Votre style d’écriture personnel</translation>
    </message>
    <message>
        <source>Review each setting, or keep the defaults and press Next.</source>
        <translation>Passez en revue chaque réglage, ou gardez les valeurs par défaut et cliquez sur Suivant.</translation>
    </message>
    <message>
        <source>Tone &amp; writing style</source>
        <translation>Ton et style d’écriture</translation>
    </message>
    <message>
        <source>How Nolvar starts here</source>
        <translation>Comment Nolvar démarre ici</translation>
    </message>
    <message>
        <source>What happens after paste</source>
        <translation>Ce qui se passe après le collage</translation>
    </message>
    <message>
        <source>Try your app setup</source>
        <translation>Essayer la configuration</translation>
    </message>
    <message>
        <source>Start with how Nolvar should rewrite text in %1. Use a tone preset for speed, or a personal instruction when the app needs a specific address style.</source>
        <translation>Commencez par la façon dont Nolvar doit réécrire le texte dans %1. Prenez un préréglage de ton pour aller vite, ou une consigne personnelle si l’application demande une façon précise de s’adresser aux gens.</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>cette application</translation>
    </message>
    <message>
        <source>Use a tone preset</source>
        <translation>Utiliser un préréglage de ton</translation>
    </message>
    <message>
        <source>Pick a simple register for this app.</source>
        <translation>Choisissez un registre simple pour cette application.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Consigne personnelle</translation>
    </message>
    <message>
        <source>Describe how Nolvar should address people and polish text here.</source>
        <translation>Décrivez comment Nolvar doit s’adresser aux gens et peaufiner le texte ici.</translation>
    </message>
    <message>
        <source>Override the global mode only when this app needs different behavior. If you choose Wake Word, you can add a phrase that works only here.</source>
        <translation>Ne remplacez le mode global que si cette application a besoin d’un autre comportement. Avec Mot d’activation, vous pouvez ajouter une phrase qui ne fonctionne qu’ici.</translation>
    </message>
    <message>
        <source>Custom wake word for this app</source>
        <translation>Mot d’activation propre à cette application</translation>
    </message>
    <message>
        <source>Example: nolvar notes</source>
        <translation>Exemple&#xa0;: nolvar notes</translation>
    </message>
    <message>
        <source>Brand wake words still work everywhere; this one is extra for %1.</source>
        <translation>Les mots d’activation par défaut fonctionnent toujours partout&#x202f;; celui-ci s’ajoute pour %1.</translation>
    </message>
    <message>
        <source>Leave this off for documents. Choose Enter when a pasted message should send in most chat apps, or pick the app-specific shortcut that matches this app.</source>
        <translation>Laissez désactivé pour les documents. Choisissez Entrée si un message collé doit être envoyé dans la plupart des messageries, ou le raccourci propre à cette application.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Dites par exemple</translation>
    </message>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Petit point&#xa0;: le brouillon est prêt. Je vous l’envoie cet après-midi pour que nous convenions des prochaines étapes.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement…</translation>
    </message>
    <message>
        <source>Message received</source>
        <translation>Message reçu</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Votre texte final apparaîtra ici.</translation>
    </message>
    <message>
        <source>Your test is complete. Save this app setup below, or try again.</source>
        <translation>Votre test est terminé. Enregistrez la configuration ci-dessous, ou réessayez.</translation>
    </message>
    <message>
        <source>Speak one message, check the result here, then save this app setup.</source>
        <translation>Dites un message, vérifiez le résultat ici, puis enregistrez la configuration.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Rechercher des applications…</translation>
    </message>
    <message>
        <source>No applications found on this computer.</source>
        <translation>Aucune application trouvée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>No application matches “%1”.</source>
        <translation>Aucune application ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ForceUpdateModel</name>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>Ready — relaunching…</source>
        <translation>Prêt – redémarrage…</translation>
    </message>
    <message>
        <source>Checking for update…</source>
        <translation>Recherche de mise à jour…</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Build %1</translation>
    </message>
    <message>
        <source>Download from %1</source>
        <translation>Télécharger depuis %1</translation>
    </message>
</context>
<context>
    <name>ForceUpdateOverlay</name>
    <message>
        <source>UPDATE REQUIRED</source>
        <translation>MISE À JOUR REQUISE</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message>
        <source>A critical update is required to keep using Nolvar.</source>
        <translation>Une mise à jour critique est nécessaire pour continuer à utiliser Nolvar.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installée</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Requise</translation>
    </message>
</context>
<context>
    <name>GeekHUDModel</name>
    <message>
        <source>PAUSED · IN NOLVAR</source>
        <translation>EN PAUSE · DANS NOLVAR</translation>
    </message>
    <message>
        <source>Service failed</source>
        <translation>Échec du service</translation>
    </message>
    <message>
        <source>Open Permissions to resolve this blocker.</source>
        <translation>Ouvrez Autorisations pour lever ce blocage.</translation>
    </message>
    <message>
        <source>Voiceprint missing</source>
        <translation>Empreinte vocale manquante</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Réenregistrez votre voix dans Paramètres → Voix → Profil vocal</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 Ko</translation>
    </message>
    <message>
        <source>FAILED · %1</source>
        <translation>ÉCHEC · %1</translation>
    </message>
    <message>
        <source>WARMING…</source>
        <translation>DÉMARRAGE…</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>CASQUE · MICRO SÛR</translation>
    </message>
    <message>
        <source>STITCHING</source>
        <translation>FUSION</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>À L’ÉCOUTE</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>PEAUFINAGE</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>PRÊT</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Sending 15 min report...</source>
        <translation>Envoi du rapport de 15 min…</translation>
    </message>
    <message>
        <source>Report sent %1 · stored yes</source>
        <translation>Rapport envoyé %1 · enregistré oui</translation>
    </message>
    <message>
        <source>Report sent %1 · stored no</source>
        <translation>Rapport envoyé %1 · enregistré non</translation>
    </message>
    <message>
        <source>Report failed: %1</source>
        <translation>Échec du rapport&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDUpdateBadge</name>
    <message>
        <source>Check for updates. %1</source>
        <translation>Rechercher des mises à jour. %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDView</name>
    <message>
        <source>VERIFY</source>
        <translation>VÉRIF</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation>CAL</translation>
    </message>
    <message>
        <source>SPEECH</source>
        <translation>PAROLE</translation>
    </message>
    <message>
        <source>SILERO</source>
        <translation>SILERO</translation>
    </message>
    <message>
        <source>TRUST</source>
        <translation>CONFIANCE</translation>
    </message>
    <message>
        <source>Drag the panel to move it</source>
        <translation>Faites glisser le panneau pour le déplacer</translation>
    </message>
    <message>
        <source>%1 · DEV</source>
        <translation>%1 · DEV</translation>
    </message>
    <message>
        <source>SENDING</source>
        <translation>ENVOI</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>RAPPORT</translation>
    </message>
    <message>
        <source>Send a redacted 15-minute report with logs and mic diagnostics; no audio is attached</source>
        <translation>Envoyer un rapport anonymisé de 15 minutes avec journaux et diagnostic du micro&#x202f;; aucun audio joint</translation>
    </message>
    <message>
        <source>Expand HUD</source>
        <translation>Déplier le HUD</translation>
    </message>
    <message>
        <source>Collapse HUD</source>
        <translation>Replier le HUD</translation>
    </message>
    <message>
        <source>Reset audio engine</source>
        <translation>Réinitialiser le moteur audio</translation>
    </message>
    <message>
        <source>Pause always-listening</source>
        <translation>Mettre l’écoute continue en pause</translation>
    </message>
    <message>
        <source>Resume always-listening</source>
        <translation>Reprendre l’écoute continue</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Cliquer pour fermer</translation>
    </message>
    <message>
        <source>MIC STUCK</source>
        <translation>MICRO BLOQUÉ</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>MICRO</translation>
    </message>
    <message>
        <source>Keep raw audio (2 h)</source>
        <translation>Garder l’audio brut (2 h)</translation>
    </message>
    <message>
        <source>RECENT EVENTS</source>
        <translation>ÉVÉNEMENTS RÉCENTS</translation>
    </message>
    <message>
        <source>Retry this operation</source>
        <translation>Relancer cette opération</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>TÂCHES</translation>
    </message>
</context>
<context>
    <name>HomeGreetingModel</name>
    <message>
        <source>there</source>
        <translation>à vous</translation>
    </message>
</context>
<context>
    <name>HomeHeader</name>
    <message>
        <source>NOLVAR · HOME</source>
        <translation>NOLVAR · ACCUEIL</translation>
    </message>
    <message>
        <source>Hey %1.</source>
        <translation>Bonjour %1.</translation>
    </message>
    <message>
        <source>Dictate anywhere with</source>
        <translation>Dictez partout avec</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Nothing yet</source>
        <translation>Rien pour l’instant</translation>
    </message>
    <message>
        <source>Speak your first one in.</source>
        <translation>Lancez votre première dictée.</translation>
    </message>
    <message>
        <source>Hold %1 anywhere — Nolvar will polish what you say and paste it into the focused field. Recent dictations land here.</source>
        <translation>Maintenez %1 n’importe où – Nolvar peaufine ce que vous dites et le colle dans le champ actif. Les dictées récentes arrivent ici.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaptureService</name>
    <message>
        <source>The recording was cancelled.</source>
        <translation>L’enregistrement a été annulé.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Enregistrement déjà en cours.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder.</source>
        <translation>Impossible de créer le dossier des enregistrements.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Aucun enregistrement en cours.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaveat</name>
    <message>
        <source>Not available on this desktop: the X server does not report this key.</source>
        <translation>Indisponible sur ce bureau&#xa0;: le serveur X ne signale pas cette touche.</translation>
    </message>
    <message>
        <source>Opens the window menu on GNOME, Xfce and Openbox, which then takes every key.</source>
        <translation>Ouvre le menu de fenêtre sous GNOME, Xfce et Openbox, qui capte alors toutes les touches.</translation>
    </message>
</context>
<context>
    <name>HotkeyPickerSheet</name>
    <message>
        <source>Choose hotkey</source>
        <translation>Choisir le raccourci</translation>
    </message>
    <message>
        <source>Press anywhere to start dictating. Pick a combo that doesn’t conflict with the apps you use most.</source>
        <translation>Appuyez n’importe où pour dicter. Choisissez une combinaison qui n’entre pas en conflit avec vos applications habituelles.</translation>
    </message>
</context>
<context>
    <name>HotkeyPreferenceService</name>
    <message>
        <source>Alt+Space</source>
        <translation>Alt+Espace</translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation>Ctrl+Espace</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Space</source>
        <translation>Ctrl+Maj+Espace</translation>
    </message>
    <message>
        <source>Alt+Shift+Space</source>
        <translation>Alt+Maj+Espace</translation>
    </message>
    <message>
        <source>Fn key</source>
        <translation>Touche Fn</translation>
    </message>
</context>
<context>
    <name>InputModeStepModel</name>
    <message>
        <source>%1 permission is required for Always On. Grant it below, then pick Always On again.</source>
        <translation>L’autorisation %1 est requise pour Toujours actif. Accordez-la ci-dessous, puis choisissez de nouveau Toujours actif.</translation>
    </message>
</context>
<context>
    <name>InputModeStepView</name>
    <message>
        <source>Find your rhythm.</source>
        <translation>Trouvez votre rythme.</translation>
    </message>
    <message>
        <source>Pick the global input mode for this computer. You can still override it later for specific apps.</source>
        <translation>Choisissez le mode de saisie global de cet ordinateur. Vous pourrez le modifier plus tard pour certaines applications.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Toujours actif</translation>
    </message>
    <message>
        <source>Hands-free. Nolvar listens for your enrolled voice and captures full utterances automatically.</source>
        <translation>Mains libres. Nolvar écoute votre voix enregistrée et capte automatiquement des phrases entières.</translation>
    </message>
    <message>
        <source>Best when you want dictation to feel invisible.</source>
        <translation>Idéal quand la dictée doit se faire oublier.</translation>
    </message>
    <message>
        <source>Wake Word</source>
        <translation>Mot d’activation</translation>
    </message>
    <message>
        <source>Say a trigger phrase first, then dictate. The mic is hot, but the capture waits for intent.</source>
        <translation>Dites d’abord une phrase de déclenchement, puis dictez. Le micro est ouvert, mais la capture attend votre intention.</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard</source>
        <translation>Pavé tactile / clavier</translation>
    </message>
    <message>
        <source>Push-to-talk. Double-press-hold on the touchpad or mouse, or hold %1, speak, release.</source>
        <translation>Appuyer pour parler. Double-clic maintenu sur le pavé tactile ou la souris, ou maintenez %1, parlez, relâchez.</translation>
    </message>
    <message>
        <source>Best when you want explicit capture every time.</source>
        <translation>Idéal pour une capture volontaire à chaque fois.</translation>
    </message>
    <message>
        <source>Always On is locked in. It arms itself automatically right after your voiceprint is saved at the First App step — until then Nolvar stays in push-to-talk.</source>
        <translation>Toujours actif est retenu. Il s’active automatiquement dès que votre empreinte vocale est sauvegardée à l’étape Première application – d’ici là, Nolvar reste en mode «&#xa0;appuyer pour parler&#xa0;».</translation>
    </message>
    <message>
        <source>This is the default for every app. The next setup step lets you tune one app differently, including a custom wake word and after-paste action.</source>
        <translation>C’est le réglage par défaut de toutes les applications. L’étape suivante permet de régler une application autrement, avec un mot d’activation propre et une action après collage.</translation>
    </message>
    <message>
        <source>Best when you want hands-free, started by a spoken word.</source>
        <translation>Idéal pour les mains libres, lancé par un mot prononcé.</translation>
    </message>
</context>
<context>
    <name>InsightsFigures</name>
    <message>
        <source>Casual</source>
        <translation>Décontracté</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Pro décontracté</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Soutenu</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Percutant</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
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
        <translation>CARTE DE 30 JOURS</translation>
    </message>
    <message>
        <source>less</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>more</source>
        <translation>plus</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message numerus="yes">
        <source>sessions</source>
        <extracomment>The word under the number of sessions, in the form that number takes.</extracomment>
        <translation>
            <numerusform>session</numerusform>
            <numerusform>sessions</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2&#xa0;min</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>· Insights</source>
        <translation>· Statistiques</translation>
    </message>
    <message>
        <source>30 days of voice.</source>
        <translation>30 jours de voix.</translation>
    </message>
    <message>
        <source>Empty for now</source>
        <translation>Vide pour l’instant</translation>
    </message>
    <message>
        <source>Dictate to fill these.</source>
        <translation>Dictez pour remplir ceci.</translation>
    </message>
    <message>
        <source>Once you dictate a few times, the breakdown lights up — total words, time saved, top apps, tones, and a 30-day heatmap.</source>
        <translation>Après quelques dictées, le détail s’affiche – total de mots, temps gagné, applications principales, tons et une carte sur 30 jours.</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>mots au total</translation>
    </message>
    <message>
        <source>saved (typing)</source>
        <translation>gagné (saisie)</translation>
    </message>
    <message>
        <source>Top apps</source>
        <translation>Applications principales</translation>
    </message>
    <message>
        <source>Your most-used hosts will appear here.</source>
        <translation>Vos applications les plus utilisées apparaîtront ici.</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Tons</translation>
    </message>
    <message>
        <source>Most-applied tone presets.</source>
        <translation>Préréglages de ton les plus utilisés.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageGroup</name>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>Menus, settings, and the island. What you dictate in is separate — see Voice settings.</source>
        <translation>Menus, paramètres et l’îlot. La langue de dictée est distincte – voir les paramètres Voix.</translation>
    </message>
    <message>
        <source>The language Nolvar’s interface speaks — same fourteen as the website. Dictation understands your spoken languages either way.</source>
        <translation>La langue de l’interface de Nolvar – les mêmes quatorze que sur le site. La dictée comprend vos langues parlées dans tous les cas.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageModel</name>
    <message>
        <source>Match system</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>Follows your system’s preferred language</source>
        <translation>Suit la langue préférée de votre système</translation>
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
        <translation>Langue et habillage autour de l’assistant – arrière-plan et halo en bord d’écran. Rien de tout cela n’affecte la dictée.</translation>
    </message>
    <message>
        <source>BACKDROP</source>
        <translation>ARRIÈRE-PLAN</translation>
    </message>
    <message>
        <source>Ambient backdrop</source>
        <translation>Arrière-plan animé</translation>
    </message>
    <message>
        <source>Slowly-drifting brand-coloured particles behind the main window. Visual only — no effect on dictation.</source>
        <translation>Des particules aux couleurs de la marque dérivent lentement derrière la fenêtre principale. Purement visuel – aucun effet sur la dictée.</translation>
    </message>
    <message>
        <source>OVERLAYS</source>
        <translation>SUPERPOSITIONS</translation>
    </message>
    <message>
        <source>Ambient screen glow</source>
        <translation>Halo d’écran</translation>
    </message>
    <message>
        <source>A 10-pixel gradient line at the top of the display that pulses with the assistant’s state. Always above all windows; click-through, never blocks interaction. Calm in idle, brighter when listening, cyan during transcription.</source>
        <translation>Une ligne en dégradé de 10 pixels en haut de l’écran qui pulse selon l’état de l’assistant. Toujours au-dessus des fenêtres, transparente aux clics, ne bloque jamais rien. Calme au repos, plus vive à l’écoute, cyan pendant la transcription.</translation>
    </message>
</context>
<context>
    <name>IslandStore</name>
    <message>
        <source>Raw</source>
        <comment>Chip: revert to unpolished transcript</comment>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Couldn’t paste — press Ctrl+Alt+V to insert it</source>
        <translation>Échec du collage – appuyez sur Ctrl+Alt+V pour l’insérer</translation>
    </message>
    <message>
        <source>Couldn’t change the text in the app</source>
        <translation>Impossible de modifier le texte dans l’application</translation>
    </message>
    <message>
        <source>Polish in language</source>
        <translation>Peaufiner dans la langue</translation>
    </message>
    <message>
        <source>No languages set — open Settings → Voice → Languages I speak</source>
        <translation>Aucune langue définie – ouvrez Paramètres → Voix → Langues que je parle</translation>
    </message>
    <message>
        <source>Auto-detect (reset)</source>
        <translation>Détection automatique (réinitialiser)</translation>
    </message>
    <message>
        <source>READY · CTRL+V TO PASTE</source>
        <translation>PRÊT · CTRL+V POUR COLLER</translation>
    </message>
    <message>
        <source>PASTED IN %1 · %2 AGAIN</source>
        <translation>COLLÉ DANS %1 · %2 POUR RECOLLER</translation>
    </message>
    <message>
        <source>TAP A TONE TO RE-POLISH</source>
        <translation>TOUCHEZ UN TON POUR REPEAUFINER</translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>Peaufinage</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>CASQUE · MICRO PROTÉGÉ</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Verifying voice</source>
        <translation>Vérification de la voix</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>Échec du collage</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Collé</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Ctrl+C %1</source>
        <translation>Ctrl+C %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIF</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>MOT</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TOUCHE</translation>
    </message>
    <message>
        <source>Echo cancelling or noise suppression on your microphone may suppress your voice</source>
        <translation>L’annulation d’écho ou la réduction de bruit du micro peut étouffer votre voix</translation>
    </message>
    <message>
        <source>Mic stopped — tap to restart</source>
        <translation>Micro arrêté – touchez pour redémarrer</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>No sound settings installed</source>
        <translation>Aucun paramètre de son installé</translation>
    </message>
    <message>
        <source>fix</source>
        <translation>réparer</translation>
    </message>
    <message>
        <source>Grant the required permission or open the system settings</source>
        <translation>Accordez l’autorisation requise ou ouvrez les paramètres du système</translation>
    </message>
    <message>
        <source>reload</source>
        <translation>charger</translation>
    </message>
    <message>
        <source>Restart the failed service</source>
        <translation>Redémarrer le service en échec</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>changer</translation>
    </message>
    <message>
        <source>Switch listen mode</source>
        <translation>Changer de mode d’écoute</translation>
    </message>
    <message>
        <source>enroll</source>
        <translation>profil</translation>
    </message>
    <message>
        <source>Enroll your voice so always-on dictation can identify you</source>
        <translation>Enregistrez votre voix pour que la dictée «&#xa0;Toujours actif&#xa0;» vous reconnaisse</translation>
    </message>
    <message>
        <source>Run the environment calibration wizard</source>
        <translation>Lancer l’assistant de calibrage de l’environnement</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>relance</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Relancer l’écoute</translation>
    </message>
    <message>
        <source>rec</source>
        <translation>enr.</translation>
    </message>
    <message>
        <source>Recording — speak now</source>
        <translation>Enregistrement – parlez maintenant</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>Cancel and discard this dictation</source>
        <translation>Annuler et abandonner cette dictée</translation>
    </message>
    <message>
        <source>send</source>
        <translation>envoyer</translation>
    </message>
    <message>
        <source>Stop recording and polish what was said</source>
        <translation>Arrêter l’enregistrement et peaufiner ce qui a été dit</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>Abort the polish — keeps you in the same context</source>
        <translation>Interrompre le peaufinage – vous restez dans le même contexte</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>ajuster</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>Undo — step back to the previous polish state</source>
        <translation>Annuler – revenir au peaufinage précédent</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>refaire</translation>
    </message>
    <message>
        <source>Redo — step forward to the next polish state</source>
        <translation>Rétablir – passer au peaufinage suivant</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>fermer</translation>
    </message>
    <message>
        <source>Dismiss this answer</source>
        <translation>Fermer cette réponse</translation>
    </message>
    <message>
        <source>again</source>
        <translation>refaire</translation>
    </message>
    <message>
        <source>Discard and start a new dictation</source>
        <translation>Abandonner et commencer une nouvelle dictée</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copier</translation>
    </message>
    <message>
        <source>Copy the polished message to the clipboard</source>
        <translation>Copier le message peaufiné dans le presse-papiers</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>coller</translation>
    </message>
    <message>
        <source>Try pasting again into the current focused field</source>
        <translation>Réessayer de coller dans le champ actif</translation>
    </message>
    <message>
        <source>Dismiss — your message stays on the clipboard, paste with Ctrl+Alt+V anywhere</source>
        <translation>Fermer – votre message reste dans le presse-papiers, collez-le partout avec Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>back</source>
        <translation>retour</translation>
    </message>
    <message>
        <source>Back to intensity</source>
        <translation>Retour au niveau</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>valider</translation>
    </message>
    <message>
        <source>Cancel and return to the answer</source>
        <translation>Annuler et revenir à la réponse</translation>
    </message>
    <message>
        <source>next</source>
        <translation>suite</translation>
    </message>
    <message>
        <source>Next: pick a tone</source>
        <translation>Suivant&#xa0;: choisissez un ton</translation>
    </message>
    <message>
        <source>Something went wrong — see the message above</source>
        <translation>Un problème est survenu – voir le message ci-dessus</translation>
    </message>
    <message>
        <source>Dismiss this error</source>
        <translation>Fermer cette erreur</translation>
    </message>
    <message>
        <source>Restart the microphone</source>
        <translation>Redémarrer le micro</translation>
    </message>
    <message>
        <source>Polish follows the settings and writing samples of the app in front</source>
        <translation>Le peaufinage suit les réglages et les exemples d’écriture de l’application au premier plan</translation>
    </message>
    <message>
        <source>Paste the last Nolvar dictation again</source>
        <translation>Recoller la dernière dictée Nolvar</translation>
    </message>
    <message>
        <source>Translating into another language is not available yet</source>
        <translation>La traduction dans une autre langue n’est pas encore disponible</translation>
    </message>
    <message>
        <source>Switch language for the next re-polish</source>
        <translation>Changer de langue pour le prochain peaufinage</translation>
    </message>
    <message>
        <source>Language pinned: %1 — tap to change</source>
        <translation>Langue fixée&#xa0;: %1 – touchez pour changer</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>Restarting the speech classifier…</source>
        <translation>Redémarrage de la détection de la voix…</translation>
    </message>
    <message>
        <source>Voice detection is offline — tap to restart</source>
        <translation>La détection de la voix est arrêtée – touchez pour redémarrer</translation>
    </message>
    <message>
        <source>Speaker gate dropped your last utterance — click to force-send it through</source>
        <translation>Le filtre de locuteur a rejeté votre dernière phrase – cliquez pour l’envoyer quand même</translation>
    </message>
    <message>
        <source>Active app: %1</source>
        <translation>Application active&#xa0;: %1</translation>
    </message>
    <message>
        <source>Polish in the voice of messages you’ve written in this app</source>
        <translation>Peaufiner dans le style de vos messages dans cette application</translation>
    </message>
    <message>
        <source>Polish using your own free-form instruction for this app</source>
        <translation>Peaufiner avec votre propre consigne libre pour cette application</translation>
    </message>
    <message>
        <source>Polish using my samples</source>
        <translation>Peaufiner avec mes exemples d’écriture</translation>
    </message>
    <message>
        <source>Polish using my custom prompt</source>
        <translation>Peaufiner avec ma consigne personnalisée</translation>
    </message>
    <message>
        <source>My samples</source>
        <translation>Mes exemples</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Revert to the unpolished transcribed text</source>
        <translation>Revenir à la transcription non peaufinée</translation>
    </message>
    <message>
        <source>No specific tone — model uses a neutral register.</source>
        <translation>Aucun ton particulier – le modèle écrit dans un registre neutre.</translation>
    </message>
    <message>
        <source>Use the global dictation mode</source>
        <translation>Utiliser le mode de dictée global</translation>
    </message>
    <message>
        <source>Always listening in this app</source>
        <translation>Toujours à l’écoute dans cette application</translation>
    </message>
    <message>
        <source>Wait for the wake word in this app</source>
        <translation>Attendre le mot d’activation dans cette application</translation>
    </message>
    <message>
        <source>Mic off in this app — hotkey only</source>
        <translation>Micro coupé dans cette application – raccourci clavier seulement</translation>
    </message>
    <message>
        <source>Polish again at another intensity or tone, in the app you dictated into</source>
        <translation>Reformuler avec une autre intensité ou un autre ton, dans l’application où vous avez dicté</translation>
    </message>
    <message>
        <source>Apply the changes and polish again in the app you dictated into</source>
        <translation>Appliquer les changements et reformuler dans l’application où vous avez dicté</translation>
    </message>
    <message>
        <source>tune</source>
        <translation>calibr.</translation>
    </message>
    <message>
        <source>wait…</source>
        <translation>attente</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>coupé</translation>
    </message>
    <message>
        <source>resend</source>
        <translation>renvoi</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Polish language</source>
        <translation>Langue du peaufinage</translation>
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
        <translation>Principale – le mot d’activation écoute dans cette langue</translation>
    </message>
    <message>
        <source>Make primary — wake-word listens in this language</source>
        <translation>Rendre principale – le mot d’activation écoute dans cette langue</translation>
    </message>
</context>
<context>
    <name>LanguageStepView</name>
    <message>
        <source>Speak your language.</source>
        <translation>Parlez votre langue.</translation>
    </message>
    <message>
        <source>Choose the languages you use. Your first choice becomes the default; you can add as many as you like.</source>
        <translation>Choisissez les langues que vous utilisez. Votre premier choix devient la langue par défaut&#x202f;; ajoutez-en autant que vous voulez.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Find a language</source>
        <translation>Chercher une langue</translation>
    </message>
    <message>
        <source>PRIMARY</source>
        <translation>PRINCIPALE</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>Aucune langue ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Your first pick is the primary dictation language.</source>
        <translation>Votre premier choix est la langue de dictée principale.</translation>
    </message>
</context>
<context>
    <name>LearnStepModel</name>
    <message>
        <source>Mode 1 · Touchpad / Keyboard</source>
        <translation>Mode 1 · Pavé tactile / clavier</translation>
    </message>
    <message>
        <source>Double-press. Speak. Release.</source>
        <translation>Double-clic. Parlez. Relâchez.</translation>
    </message>
    <message>
        <source>Watch the gesture, then try it below with your touchpad or mouse. You can also hold %1 on your keyboard.</source>
        <translation>Regardez le geste, puis essayez-le ci-dessous avec le pavé tactile ou la souris. Vous pouvez aussi maintenir %1 au clavier.</translation>
    </message>
    <message>
        <source>With Nolvar, I double-click and hold, speak naturally, and release when the message is ready.</source>
        <translation>Avec Nolvar, je double-clique et je maintiens, je parle naturellement et je relâche quand le message est prêt.</translation>
    </message>
    <message>
        <source>Double-press hold above</source>
        <translation>Double-clic maintenu ci-dessus</translation>
    </message>
    <message>
        <source>Mode 2 · Wake Word</source>
        <translation>Mode 2 · Mot d’activation</translation>
    </message>
    <message>
        <source>Say the wake word, then dictate.</source>
        <translation>Dites le mot d’activation, puis dictez.</translation>
    </message>
    <message>
        <source>Your wake word is the invitation. Say it, then speak naturally.</source>
        <translation>Votre mot d’activation est l’invitation. Dites-le, puis parlez naturellement.</translation>
    </message>
    <message>
        <source>Help me turn rough speech into clear text that sounds like me.</source>
        <translation>Aide-moi à transformer ma parole brute en texte clair qui me ressemble.</translation>
    </message>
    <message>
        <source>Arm wake word</source>
        <translation>Armer le mot d’activation</translation>
    </message>
    <message>
        <source>Mode 3 · Always On</source>
        <translation>Mode 3 · Toujours actif</translation>
    </message>
    <message>
        <source>Just start talking.</source>
        <translation>Commencez simplement à parler.</translation>
    </message>
    <message>
        <source>No keys, no wake word. Start speaking and pause when you’re done.</source>
        <translation>Ni touches, ni mot d’activation. Commencez à parler et faites une pause quand vous avez fini.</translation>
    </message>
    <message>
        <source>When I just start talking, Nolvar listens for the end of my sentence and keeps the workflow moving.</source>
        <translation>Quand je commence simplement à parler, Nolvar attend la fin de ma phrase et fait avancer le travail.</translation>
    </message>
    <message>
        <source>Just start talking</source>
        <translation>Commencez simplement à parler</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>le raccourci de dictée</translation>
    </message>
    <message>
        <source>While holding, say this</source>
        <translation>En maintenant, dites ceci</translation>
    </message>
    <message>
        <source>Wake word + phrase</source>
        <translation>Mot d’activation + phrase</translation>
    </message>
    <message>
        <source>Start speaking with this</source>
        <translation>Commencez par ceci</translation>
    </message>
    <message>
        <source>Say this</source>
        <translation>Dites ceci</translation>
    </message>
    <message>
        <source>Hold inside the practice area while speaking. Release to finish the sample.</source>
        <translation>Maintenez dans la zone d’entraînement pendant que vous parlez. Relâchez pour terminer l’échantillon.</translation>
    </message>
    <message>
        <source>This shows hands-free capture: once armed, the island starts when voice appears and stops when you pause.</source>
        <translation>Voici la capture mains libres&#xa0;: une fois armé, l’îlot démarre quand une voix apparaît et s’arrête quand vous faites une pause.</translation>
    </message>
    <message>
        <source>Speak naturally. This becomes part of the local voiceprint.</source>
        <translation>Parlez naturellement. Cela fera partie de votre empreinte vocale locale.</translation>
    </message>
    <message>
        <source>Choose default mode</source>
        <translation>Choisir le mode par défaut</translation>
    </message>
    <message>
        <source>Next mode</source>
        <translation>Mode suivant</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Sauvegarde de l’empreinte vocale…</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Terminer dans l’îlot</translation>
    </message>
    <message>
        <source>Saving voiceprint</source>
        <translation>Sauvegarde de l’empreinte vocale</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Phrase added</source>
        <translation>Phrase ajoutée</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>En attente du mot d’activation</translation>
    </message>
    <message>
        <source>Wake word recognized</source>
        <translation>Mot d’activation reconnu</translation>
    </message>
    <message>
        <source>Waiting for voice</source>
        <translation>En attente de la voix</translation>
    </message>
    <message>
        <source>Voice detected</source>
        <translation>Voix détectée</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Recording in the island</source>
        <translation>Enregistrement dans l’îlot</translation>
    </message>
    <message>
        <source>Sample added</source>
        <translation>Échantillon ajouté</translation>
    </message>
    <message>
        <source>Listening for “%1”</source>
        <translation>À l’écoute de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Armed for your voice</source>
        <translation>Armé pour votre voix</translation>
    </message>
    <message>
        <source>Starting the listener…</source>
        <translation>Démarrage de l’écoute…</translation>
    </message>
    <message>
        <source>Arm Always On</source>
        <translation>Armer Toujours actif</translation>
    </message>
    <message>
        <source>Say “%1,” then the training phrase.</source>
        <translation>Dites «&#xa0;%1&#xa0;», puis la phrase d’entraînement.</translation>
    </message>
    <message>
        <source>Keep speaking naturally, then pause.</source>
        <translation>Continuez à parler naturellement, puis faites une pause.</translation>
    </message>
    <message>
        <source>Continue to the next mode.</source>
        <translation>Passez au mode suivant.</translation>
    </message>
    <message>
        <source>Say “%1,” followed by the training phrase.</source>
        <translation>Dites «&#xa0;%1&#xa0;», suivi de la phrase d’entraînement.</translation>
    </message>
    <message>
        <source>The gate opened. The island is about to capture the phrase.</source>
        <translation>La porte s’est ouverte. L’îlot va capter la phrase.</translation>
    </message>
    <message>
        <source>Start talking. Always On begins from voice activity instead of a button.</source>
        <translation>Commencez à parler. Toujours actif démarre à la voix plutôt qu’avec un bouton.</translation>
    </message>
    <message>
        <source>Speech is present. The island is opening the capture.</source>
        <translation>Parole détectée. L’îlot lance la capture.</translation>
    </message>
    <message>
        <source>Exactly like daily use: the listener wakes on the word, records your thought, and stops when you pause.</source>
        <translation>Exactement comme au quotidien&#xa0;: l’écoute s’éveille au mot, enregistre votre pensée et s’arrête quand vous faites une pause.</translation>
    </message>
    <message>
        <source>Listening starts automatically — just begin speaking. The button below re-arms it.</source>
        <translation>L’écoute démarre automatiquement – commencez simplement à parler. Le bouton ci-dessous la réarme.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the phrase again.</source>
        <translation>Rien entendu. Redites la phrase.</translation>
    </message>
    <message>
        <source>This shows the wake word at work: first the wake word is recognized, then Nolvar records the thought that follows.</source>
        <translation>Voici le mot d’activation à l’œuvre : le mot d’activation est d’abord reconnu, puis Nolvar enregistre la pensée qui suit.</translation>
    </message>
    <message>
        <source>Nolvar hasn’t heard “%1” yet; the wake word may not be recognized in every voice and language. Arm it with the button below, or skip this mode for now.</source>
        <translation>Nolvar n’a pas encore entendu « %1 » ; le mot d’activation n’est pas reconnu dans toutes les voix et toutes les langues. Armez-le avec le bouton ci-dessous, ou passez ce mode pour l’instant.</translation>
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
        <translation>Passer ce mode pour l’instant</translation>
    </message>
    <message>
        <source>First say</source>
        <translation>Dites d’abord</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Then say</source>
        <translation>Puis dites</translation>
    </message>
    <message>
        <source>Your words, ready to use</source>
        <translation>Vos mots, prêts à l’emploi</translation>
    </message>
    <message>
        <source>Your onboarding message will appear here...</source>
        <translation>Votre message d’accueil apparaîtra ici…</translation>
    </message>
    <message>
        <source>Training message</source>
        <translation>Message d’entraînement</translation>
    </message>
    <message>
        <source>Voice matching stays on this computer.</source>
        <translation>La reconnaissance de votre voix reste sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>LibraryCSV</name>
    <message>
        <source>missing term or replacement</source>
        <translation>terme ou remplacement manquant</translation>
    </message>
    <message>
        <source>missing trigger or body</source>
        <translation>déclencheur ou texte manquant</translation>
    </message>
    <message>
        <source>trigger must be ≥ 2 chars</source>
        <translation>le déclencheur doit compter au moins 2 caractères</translation>
    </message>
</context>
<context>
    <name>LibraryDeleteButton</name>
    <message>
        <source>Click again to delete</source>
        <translation>Cliquez à nouveau pour supprimer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>LibraryExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>LibraryExportFile</name>
    <message>
        <source>%1 is not a file on this computer.</source>
        <translation>%1 n’est pas un fichier de cet ordinateur.</translation>
    </message>
    <message>
        <source>“%1” is a link to another place. Choose another name.</source>
        <translation>« %1 » est un lien vers un autre emplacement. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>“%1” does not say which folder it goes in. Choose the folder in the dialog.</source>
        <translation>« %1 » n’indique pas dans quel dossier enregistrer. Choisissez le dossier dans la fenêtre.</translation>
    </message>
</context>
<context>
    <name>LibraryFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>LibraryFileReader</name>
    <message>
        <source>Couldn’t read the file: %1</source>
        <translation>Impossible de lire le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is larger than 4 MB.</source>
        <translation>il dépasse 4 Mo.</translation>
    </message>
    <message>
        <source>its text encoding is not recognised.</source>
        <translation>son encodage de texte n’est pas reconnu.</translation>
    </message>
</context>
<context>
    <name>LibraryImportModel</name>
    <message>
        <source>Import snippets</source>
        <translation>Importer des extraits</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Importer un dictionnaire</translation>
    </message>
    <message>
        <source>Couldn’t save the imported rows: %1</source>
        <translation>Impossible d’enregistrer les lignes importées&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their trigger is in your snippets already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n ligne sera ignorée : son déclencheur figure déjà dans vos extraits ou plus haut dans ce fichier.</numerusform>
            <numerusform>%n lignes seront ignorées : leur déclencheur figure déjà dans vos extraits ou plus haut dans ce fichier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their term is in your dictionary already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n ligne sera ignorée : son terme figure déjà dans votre dictionnaire ou plus haut dans ce fichier.</numerusform>
            <numerusform>%n lignes seront ignorées : leur terme figure déjà dans votre dictionnaire ou plus haut dans ce fichier.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryImportSheet</name>
    <message>
        <source>Choose CSV file to import</source>
        <translation>Choisir le fichier CSV à importer</translation>
    </message>
    <message>
        <source>CSV or text files (*.csv *.txt)</source>
        <translation>Fichiers CSV ou texte (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>CSV FORMAT</source>
        <translation>FORMAT CSV</translation>
    </message>
    <message>
        <source>First row is the header. Up to %1 rows per import. Multi-line cells supported with &lt;code&gt;&quot;…&quot;&lt;/code&gt; quotes.</source>
        <translation>La première ligne est l’en-tête. Jusqu’à %1 lignes par import. Cellules sur plusieurs lignes possibles entre guillemets &lt;code&gt;&quot;…&quot;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Drop a CSV here or pick one</source>
        <translation>Déposez un CSV ici ou choisissez-en un</translation>
    </message>
    <message>
        <source>We’ll show you a summary before anything lands in your library.</source>
        <translation>Nous vous montrerons un résumé avant que quoi que ce soit n’arrive dans votre bibliothèque.</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Parsing %1…</source>
        <translation>Analyse de %1…</translation>
    </message>
    <message>
        <source>CAP: %1 ROWS</source>
        <translation>MAX.&#xa0;: %1 LIGNES</translation>
    </message>
    <message>
        <source>ready to import</source>
        <translation>prêtes à importer</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignorées</translation>
    </message>
    <message>
        <source>WHY SOME ROWS WERE SKIPPED</source>
        <translation>POURQUOI CERTAINES LIGNES ONT ÉTÉ IGNORÉES</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>Pick another</source>
        <translation>En choisir un autre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>Rien à importer</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>LibraryPresentation</name>
    <message>
        <source>Uncategorised</source>
        <translation>Sans catégorie</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Marques</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>You taught</source>
        <translation>Appris par vous</translation>
    </message>
    <message>
        <source>Auto-learned</source>
        <translation>Appris automatiquement</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
</context>
<context>
    <name>LibraryReplaceSheet</name>
    <message>
        <source>Replace “%1”?</source>
        <translation>Remplacer « %1 » ?</translation>
    </message>
    <message>
        <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
        <translation>Un fichier portant ce nom se trouve déjà dans ce dossier. Le remplacer écrase son contenu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
</context>
<context>
    <name>LibraryStoreWrite</name>
    <message>
        <source>Couldn’t save: %1</source>
        <translation>Échec de l’enregistrement&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LiveFlushDelivery</name>
    <message>
        <source>an unknown application</source>
        <translation>une application inconnue</translation>
    </message>
    <message>
        <source>Saved to the clipboard for %1: “%2”</source>
        <translation>Copié dans le presse-papiers pour %1 : « %2 »</translation>
    </message>
    <message>
        <source>Pasted into %1 and sent: “%2”</source>
        <translation>Collé dans %1 et envoyé : « %2 »</translation>
    </message>
    <message>
        <source>Pasted into %1: “%2”</source>
        <translation>Collé dans %1 : « %2 »</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted: “%1”</source>
        <translation>Dans le presse-papiers, non collé : « %1 »</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted (%1): “%2”</source>
        <translation>Dans le presse-papiers, non collé (%1) : « %2 »</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>Listening…</source>
        <translation>À l’écoute…</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Peaufinage…</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Collé</translation>
    </message>
    <message>
        <source>Last attempt failed</source>
        <translation>La dernière tentative a échoué</translation>
    </message>
    <message>
        <source>Paused for audio route</source>
        <translation>En pause à cause de la route audio</translation>
    </message>
    <message>
        <source>Ambient listening</source>
        <translation>Écoute continue</translation>
    </message>
    <message>
        <source>Hold %1 to dictate</source>
        <translation>Maintenez %1 pour dicter</translation>
    </message>
    <message>
        <source>Match system</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>Open Nolvar</source>
        <translation>Ouvrir Nolvar</translation>
    </message>
    <message>
        <source>Copy last transcript</source>
        <translation>Copier la dernière transcription</translation>
    </message>
    <message>
        <source>Pause ambient listening</source>
        <translation>Mettre l’écoute continue en pause</translation>
    </message>
    <message>
        <source>Start ambient listening</source>
        <translation>Démarrer l’écoute continue</translation>
    </message>
    <message>
        <source>Restart voice detection</source>
        <translation>Redémarrer la détection de la voix</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>No transcript yet</source>
        <translation>Pas encore de transcription</translation>
    </message>
    <message>
        <source>Your dictations land here once you have dictated something.</source>
        <translation>Vos dictées arriveront ici dès que vous aurez dicté quelque chose.</translation>
    </message>
    <message>
        <source>Ambient listening is off</source>
        <translation>L’écoute continue est désactivée</translation>
    </message>
    <message>
        <source>Nolvar listens only while you hold the hotkey. To listen hands-free, choose Wake word or Always on under Settings, Activation.</source>
        <translation>Nolvar n’écoute que pendant que vous maintenez le raccourci. Pour une écoute mains libres, choisissez Mot d’activation ou Toujours actif dans Paramètres, Activation.</translation>
    </message>
    <message>
        <source>Finish setting up first</source>
        <translation>Terminez d’abord la configuration</translation>
    </message>
    <message>
        <source>The settings open once the setup in the Nolvar window is done.</source>
        <translation>Les paramètres s’ouvrent une fois la configuration terminée dans la fenêtre Nolvar.</translation>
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
        <translation>Détection de la voix redémarrée</translation>
    </message>
    <message>
        <source>Nolvar is listening for speech again with a fresh start.</source>
        <translation>Nolvar écoute de nouveau la parole, depuis un nouveau départ.</translation>
    </message>
    <message>
        <source>Voice detection could not be restarted</source>
        <translation>Impossible de redémarrer la détection de la voix</translation>
    </message>
    <message>
        <source>Quit Nolvar and open it again to start voice detection afresh.</source>
        <translation>Quittez Nolvar et rouvrez-le pour relancer la détection de la voix.</translation>
    </message>
    <message>
        <source>Sign in to dictate</source>
        <translation>Connectez-vous pour dicter</translation>
    </message>
    <message>
        <source>Voice detection has started afresh. In Keyboard mode Nolvar listens only while you hold the hotkey.</source>
        <translation>La détection vocale a redémarré. En mode Clavier, Nolvar n’écoute que pendant que vous maintenez le raccourci.</translation>
    </message>
    <message>
        <source>Waiting for your keyring</source>
        <translation>En attente de votre trousseau</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerModel</name>
    <message>
        <source>Follows whatever the system picks</source>
        <translation>Suit le choix du système</translation>
    </message>
    <message>
        <source>Follows whatever the system picks (currently %1)</source>
        <translation>Suit le choix du système (actuellement %1)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>Currently the system default</source>
        <translation>Actuellement celui du système</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerSheet</name>
    <message>
        <source>Choose microphone</source>
        <translation>Choisir le micro</translation>
    </message>
    <message>
        <source>Pick which mic Nolvar captures from. On Bluetooth headphones, choose your computer’s built-in mic to keep music and video in full stereo — the headset’s own mic would drop everything to mono.</source>
        <translation>Choisissez le micro utilisé par Nolvar. Avec un casque Bluetooth, prenez le micro intégré de l’ordinateur pour garder la musique et la vidéo en stéréo complète – le micro du casque ferait tout passer en mono.</translation>
    </message>
</context>
<context>
    <name>NetworkReachability</name>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Detects offline / online transitions so the polish layer can degrade gracefully.</source>
        <translation>Détecte les passages hors ligne / en ligne pour que le peaufinage se dégrade en douceur.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
</context>
<context>
    <name>NolvarAlert</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OnboardingFlowView</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>OnboardingMessagePreview</name>
    <message>
        <source>Example email</source>
        <translation>E-mail d’exemple</translation>
    </message>
    <message>
        <source>Tomorrow’s presentation</source>
        <translation>La présentation de demain</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is ready for your review. Please let me know if you have any feedback before tomorrow’s meeting.</source>
        <translation>Bonjour Maya,

La présentation est prête pour relecture. N’hésitez pas à me faire part de vos remarques avant la réunion de demain.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is complete. Please review it ahead of tomorrow’s meeting so we can confirm the next steps.</source>
        <translation>Bonjour Maya,

La présentation est terminée. Merci de la relire avant la réunion de demain afin que nous puissions valider les prochaines étapes.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation’s ready. Take a look when you have a moment — we can go through your feedback tomorrow.</source>
        <translation>Salut Maya,

La présentation est prête. Jette un œil quand tu as un moment – on pourra voir tes remarques demain.</translation>
    </message>
    <message>
        <source>Maya — presentation’s ready. A quick review today, and we’re set for tomorrow.</source>
        <translation>Maya – présentation prête. Une relecture rapide aujourd’hui, et on est prêts pour demain.</translation>
    </message>
    <message>
        <source>Hey Maya,

All done with the presentation! Have a look when you get a chance. Let’s chat tomorrow.</source>
        <translation>Coucou Maya,

La présentation est bouclée&#x202f;! Jette un œil quand tu peux. On en parle demain.</translation>
    </message>
</context>
<context>
    <name>OnboardingPreviewToolbar</name>
    <message>
        <source>Onboarding preview controls</source>
        <translation>Commandes de l’aperçu d’accueil</translation>
    </message>
    <message>
        <source>PREVIEW · NOTHING IS SAVED</source>
        <translation>APERÇU · RIEN N’EST ENREGISTRÉ</translation>
    </message>
    <message>
        <source>Previous preview screen</source>
        <translation>Écran d’aperçu précédent</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Exit onboarding preview</source>
        <translation>Quitter l’aperçu d’accueil</translation>
    </message>
    <message>
        <source>Next preview screen</source>
        <translation>Écran d’aperçu suivant</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>OnboardingSessionClaim</name>
    <message>
        <source>%1 permission is still missing. Grant it in an earlier step or in your desktop’s settings, then try again.</source>
        <translation>L’autorisation %1 manque encore. Accordez-la à une étape précédente ou dans les paramètres du bureau, puis réessayez.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar n’a pas encore pu démarrer l’enregistrement dans l’îlot. Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>OnboardingShell</name>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
</context>
<context>
    <name>OnboardingStoryView</name>
    <message>
        <source>Just speak, and Nolvar types it for you</source>
        <translation>Parlez, Nolvar écrit pour vous</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n sélectionnée</numerusform>
            <numerusform>%n sélectionnées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingVoiceprintSampleStore</name>
    <message>
        <source>The voice sample could not be replaced.</source>
        <translation>L’échantillon vocal n’a pas pu être remplacé.</translation>
    </message>
    <message>
        <source>The folder for voice samples could not be created.</source>
        <translation>Le dossier des échantillons vocaux n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>Record %1 more voice samples before saving your voiceprint.</source>
        <translation>Enregistrez encore %1 échantillons vocaux avant de sauvegarder votre empreinte vocale.</translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is on its way.</source>
        <translation>Cette page arrive bientôt.</translation>
    </message>
</context>
<context>
    <name>PaneOnItsWay</name>
    <message>
        <source>This pane is on its way.</source>
        <translation>Ce volet arrive bientôt.</translation>
    </message>
</context>
<context>
    <name>PaneSettingsTexts</name>
    <message>
        <source>Max dictation length</source>
        <translation>Durée maximale de dictée</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation. Above this Nolvar will force-stop even if you’re still speaking.</source>
        <translation>Limite stricte pour une dictée. Au-delà, Nolvar s’arrête même si vous parlez encore.</translation>
    </message>
    <message>
        <source>End-of-utterance pause</source>
        <translation>Pause de fin d’énoncé</translation>
    </message>
    <message>
        <source>How long Nolvar waits after you stop speaking before sending the dictation.</source>
        <translation>Temps d’attente de Nolvar après la fin de votre parole avant d’envoyer la dictée.</translation>
    </message>
    <message>
        <source>Stitching window</source>
        <translation>Fenêtre de fusion</translation>
    </message>
    <message>
        <source>If you start speaking again within this window, both utterances become one message.</source>
        <translation>Si vous reprenez la parole dans ce délai, les deux énoncés forment un seul message.</translation>
    </message>
    <message>
        <source>Silence detection sensitivity</source>
        <translation>Sensibilité de détection du silence</translation>
    </message>
    <message>
        <source>How strict Nolvar is about deciding you stopped. Lower = closes faster but may cut mid-sentence; higher = more patient, more tolerant of pauses.</source>
        <translation>La rigueur avec laquelle Nolvar décide que vous avez fini. Plus bas = coupe plus vite mais parfois en pleine phrase&#xa0;; plus haut = plus patient avec les pauses.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Confiance du mot de fin</translation>
    </message>
    <message>
        <source>Acoustic sensitivity</source>
        <translation>Sensibilité acoustique</translation>
    </message>
    <message>
        <source>How confident the acoustic model must be before it wakes Nolvar. Lower = catches more voices and accents but may fire on similar-sounding words; higher = stricter.</source>
        <translation>Le degré de certitude requis du modèle acoustique avant de réveiller Nolvar. Plus bas = capte plus de voix et d’accents mais peut réagir à des mots proches&#xa0;; plus haut = plus strict.</translation>
    </message>
    <message>
        <source>Minimum confidence required for Nolvar to accept an end-word like “send”. Higher = fewer false-positive cuts on conversational speech.</source>
        <translation>Confiance minimale pour que Nolvar accepte un mot de fin comme « send ». Plus élevée = moins de coupures à tort dans la conversation.</translation>
    </message>
</context>
<context>
    <name>PasteFailedContent</name>
    <message>
        <source>Paste failed. Polished message: %1. Press Ctrl+Alt+V to insert.</source>
        <translation>Échec du collage. Message peaufiné&#xa0;: %1. Appuyez sur Ctrl+Alt+V pour l’insérer.</translation>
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
        <translation>Nolvar n’a pas pu voir quel champ a le focus, il n’a donc rien saisi&#x202f;; le texte est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Accessibility permission denied</source>
        <translation>Autorisation d’accessibilité refusée</translation>
    </message>
    <message>
        <source>Couldn’t send the paste keys to the desktop.</source>
        <translation>Impossible d’envoyer les touches de collage au bureau.</translation>
    </message>
    <message>
        <source>Another window came to the front before the paste.</source>
        <translation>Une autre fenêtre est passée au premier plan avant le collage.</translation>
    </message>
    <message>
        <source>Nolvar doesn’t paste into password or authentication fields; the text is on the clipboard.</source>
        <translation>Nolvar ne colle pas dans les champs de mot de passe ou d’authentification&#xa0;; le texte est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Sign in to paste dictations.</source>
        <translation>Connectez-vous pour coller les dictées.</translation>
    </message>
    <message>
        <source>The paste was sent but the text field didn’t change.</source>
        <translation>Le collage a été envoyé, mais le champ de texte n’a pas changé.</translation>
    </message>
</context>
<context>
    <name>PendingStepView</name>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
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
        <translation>%1 est requis.</translation>
    </message>
    <message>
        <source>Without it Nolvar can’t transcribe a single word.</source>
        <translation>Sans cela, Nolvar ne peut transcrire aucun mot.</translation>
    </message>
    <message>
        <source>Speech Recognition is required for wake words and end-word auto-stop.</source>
        <translation>La reconnaissance vocale est requise pour les mots d’activation et l’arrêt automatique par mot de fin.</translation>
    </message>
    <message>
        <source>Accessibility is required to insert polished text into the focused app.</source>
        <translation>L’accessibilité est requise pour insérer le texte peaufiné dans l’application active.</translation>
    </message>
    <message>
        <source>Keyboard access is required for the global hotkey to work while other apps are focused.</source>
        <translation>L’accès au clavier est nécessaire pour que le raccourci global fonctionne quand d’autres apps sont au premier plan.</translation>
    </message>
</context>
<context>
    <name>PermissionGateModel</name>
    <message>
        <source>Checking the current permission state for this mode.</source>
        <translation>Vérification de l’état actuel des autorisations pour ce mode.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. Wake Word needs Microphone and Speech Recognition before it starts.</source>
        <translation>Les lignes ci-dessous viennent d’un relevé en direct des autorisations. Mot d’activation a besoin du micro et de la reconnaissance vocale pour démarrer.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. This mode needs Microphone before dictation starts.</source>
        <translation>Les lignes ci-dessous viennent d’un relevé en direct des autorisations. Ce mode a besoin du micro avant que la dictée démarre.</translation>
    </message>
    <message>
        <source>Continue to Nolvar</source>
        <translation>Continuer vers Nolvar</translation>
    </message>
    <message>
        <source>Checking permissions...</source>
        <translation>Vérification des autorisations…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Still need: %1</source>
        <translation>Encore requis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID de l’application</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Exécutable</translation>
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
        <translation>micro</translation>
    </message>
    <message>
        <source>speech</source>
        <translation>parole</translation>
    </message>
    <message>
        <source>accessibility</source>
        <translation>accessibilité</translation>
    </message>
    <message>
        <source>keyboard access</source>
        <translation>accès au clavier</translation>
    </message>
</context>
<context>
    <name>PermissionRowView</name>
    <message>
        <source>CHECKING</source>
        <translation>VÉRIFICATION</translation>
    </message>
</context>
<context>
    <name>PermissionWatcher</name>
    <message>
        <source>GRANTED</source>
        <translation>ACCORDÉE</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
</context>
<context>
    <name>PermissionWatcherTexts</name>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Reconnaissance vocale</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Required to record dictation audio.</source>
        <translation>Requis pour enregistrer l’audio des dictées.</translation>
    </message>
    <message>
        <source>Required to paste polished text into the focused app via Ctrl+V.</source>
        <translation>Requis pour coller le texte peaufiné dans l’application active via Ctrl+V.</translation>
    </message>
    <message>
        <source>Required to detect dictation and clipboard shortcuts from any app. No live read of what you actually type.</source>
        <translation>Requis pour détecter les raccourcis de dictée et de presse-papiers depuis toute application. Ce que vous tapez n’est pas lu.</translation>
    </message>
    <message>
        <source>Permission watcher</source>
        <translation>Surveillance des autorisations</translation>
    </message>
    <message>
        <source>Monitors mic / accessibility / speech / input-monitoring permission state.</source>
        <translation>Surveille l’état des autorisations micro, accessibilité, parole et surveillance de la saisie.</translation>
    </message>
    <message>
        <source>Microphone permission not yet requested</source>
        <translation>Accès au micro pas encore demandé</translation>
    </message>
    <message>
        <source>Microphone permission denied. Open your desktop’s Sound settings → Input and choose a microphone that is not muted.</source>
        <translation>Accès au micro refusé. Ouvrez les paramètres de son du bureau → Entrée et choisissez un micro qui n’est pas coupé.</translation>
    </message>
    <message>
        <source>Microphone permission state unknown</source>
        <translation>État de l’accès au micro inconnu</translation>
    </message>
    <message>
        <source>Optional permissions pending: %1</source>
        <translation>Autorisations facultatives en attente&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your desktop allows this, but the running Nolvar has not picked it up yet. Quit and relaunch Nolvar.</source>
        <translation>Votre bureau l’autorise, mais Nolvar en cours d’exécution ne l’a pas encore pris en compte. Quittez puis relancez Nolvar.</translation>
    </message>
    <message>
        <source>Keyboard Access</source>
        <translation>Accès au clavier</translation>
    </message>
    <message>
        <source>Required for wake-word matching and end-word auto-stop, which listen on this computer only.</source>
        <translation>Nécessaire à la reconnaissance du mot d’activation et à l’arrêt automatique par le mot de fin, qui n’écoutent que sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>PermissionsGateView</name>
    <message>
        <source>LET’S GET NOLVAR READY</source>
        <translation>PRÉPARONS NOLVAR</translation>
    </message>
    <message>
        <source>Required permissions for Nolvar.</source>
        <translation>Autorisations requises pour Nolvar.</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>REQUIS</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Which build is this?</source>
        <translation>Quelle version est-ce&#x202f;?</translation>
    </message>
    <message>
        <source>Nolvar reads each permission from this desktop session: a reachable capture source, the accessibility bus and input access. The rows below name the build that is running.</source>
        <translation>Nolvar lit chaque autorisation depuis cette session de bureau&#xa0;: une source de capture accessible, le bus d’accessibilité et l’accès à la saisie. Les lignes ci-dessous indiquent la version en cours.</translation>
    </message>
</context>
<context>
    <name>PermissionsStepView</name>
    <message>
        <source>Let’s make your computer listen.</source>
        <translation>Faisons écouter votre ordinateur.</translation>
    </message>
    <message>
        <source>A few permissions let Nolvar hear you and write wherever you work. You’re in control of each one.</source>
        <translation>Quelques autorisations permettent à Nolvar de vous entendre et d’écrire partout où vous travaillez. Vous gardez la main sur chacune.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Grant all four to continue (%1/%2)</source>
        <translation>Accordez les quatre pour continuer (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with limited setup</source>
        <translation>Continuer avec une configuration limitée</translation>
    </message>
    <message>
        <source>Microphone is enough to start. The remaining grants unlock wake word, paste, and global hotkeys — grant them anytime in Settings → System.</source>
        <translation>Le micro suffit pour commencer. Les autres autorisations débloquent le mot d’activation, le collage et les raccourcis globaux – accordez-les quand vous voulez dans Paramètres → Système.</translation>
    </message>
</context>
<context>
    <name>PillContent</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Voice not recognized</source>
        <translation>Voix non reconnue</translation>
    </message>
</context>
<context>
    <name>PolishIntensities</name>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Soigné</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Réécriture</translation>
    </message>
    <message>
        <source>No AI for normal dictation. If a saved snippet matches, Nolvar uses Tidy to fill it from your speech.</source>
        <translation>Pas d’IA pour la dictée normale. Si un extrait enregistré correspond, Nolvar utilise Soigné pour le remplir à partir de votre parole.</translation>
    </message>
    <message>
        <source>Punctuation, filler removal, self-corrections. Words stay as you said them.</source>
        <translation>Ponctuation, suppression des mots de remplissage, autocorrections. Les mots restent tels que vous les avez dits.</translation>
    </message>
    <message>
        <source>Light grammar fixes. Voice preserved. About 95% your original words.</source>
        <translation>Légères corrections de grammaire. Votre voix est préservée. Environ 95&#xa0;% de vos mots d’origine.</translation>
    </message>
    <message>
        <source>Full polish with tone applied. Restructures for the target format (e.g. email).</source>
        <translation>Peaufinage complet avec le ton appliqué. Restructure selon le format cible (par ex. e-mail).</translation>
    </message>
</context>
<context>
    <name>PolishPane</name>
    <message>
        <source>Polish</source>
        <translation>Peaufinage</translation>
    </message>
    <message>
        <source>The voice Nolvar writes in by default — used for every app that has no per-app override. Apps with their own settings in Apps win when focused.</source>
        <translation>La voix dans laquelle Nolvar écrit par défaut – pour chaque application sans réglage propre. Les applications qui ont leurs propres réglages dans Applications priment quand elles sont actives.</translation>
    </message>
    <message>
        <source>Polish style</source>
        <translation>Style de peaufinage</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Polish in a named register — pick one below.</source>
        <translation>Peaufiner dans un registre nommé – choisissez-en un ci-dessous.</translation>
    </message>
    <message>
        <source>Custom prompt</source>
        <translation>Consigne personnalisée</translation>
    </message>
    <message>
        <source>Use your own free-form polish instruction for every app.</source>
        <translation>Utiliser votre propre consigne libre pour chaque application.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Consigne de peaufinage personnalisée</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation. Applies to every app that has no per-app prompt of its own. One paragraph max.</source>
        <translation>Expliquez simplement à Nolvar comment réécrire votre dictée. S’applique à chaque application sans consigne propre. Un paragraphe au plus.</translation>
    </message>
    <message>
        <source>Tone presets</source>
        <translation>Préréglages de ton</translation>
    </message>
    <message>
        <source>Default polish intensity</source>
        <translation>Niveau de peaufinage par défaut</translation>
    </message>
    <message>
        <source>How much Nolvar cleans up your text after transcription. Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting. Apps with their own intensity in Apps win when focused.</source>
        <translation>À quel point Nolvar nettoie votre texte après la transcription. Rapide reste local sauf si un extrait enregistré correspond&#x202f;; cette dictée utilise alors Soigné. Réécriture reformate entièrement. Les applications avec leur propre niveau dans Applications priment quand elles sont actives.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Niveau de peaufinage</translation>
    </message>
</context>
<context>
    <name>PolishPaneModel</name>
    <message>
        <source>Your tone choice could not be saved, so it may be lost when Nolvar quits.</source>
        <translation>Votre choix de ton n’a pas pu être enregistré&#xa0;: il risque d’être perdu à la fermeture de Nolvar.</translation>
    </message>
</context>
<context>
    <name>PostAction</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>↵ Enter</source>
        <translation>↵ Entrée</translation>
    </message>
    <message>
        <source>Ctrl+↵ Ctrl+Enter</source>
        <translation>Ctrl+↵ Ctrl+Entrée</translation>
    </message>
    <message>
        <source>⇧↵ Shift+Enter</source>
        <translation>⇧↵ Maj+Entrée</translation>
    </message>
    <message>
        <source>⇥↵ Tab+Enter</source>
        <translation>⇥↵ Tab+Entrée</translation>
    </message>
    <message>
        <source>Just paste. You hit Send yourself.</source>
        <translation>Coller seulement. Vous envoyez vous-même.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Appuyer sur Entrée après le collage – envoi de formulaires / discussions avec Entrée.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Appuyer sur Ctrl+Entrée – envoi dans Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Appuyer sur ⇧+Entrée – nouvelle ligne dans les applications où Entrée envoie.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab puis Entrée – titres de cartes Trello, résumés Jira.</translation>
    </message>
</context>
<context>
    <name>PostActions</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>↵ Enter</source>
        <translation>↵ Entrée</translation>
    </message>
    <message>
        <source>Ctrl+↵ Ctrl+Enter</source>
        <translation>Ctrl+↵ Ctrl+Entrée</translation>
    </message>
    <message>
        <source>⇧↵ Shift+Enter</source>
        <translation>⇧↵ Maj+Entrée</translation>
    </message>
    <message>
        <source>⇥↵ Tab+Enter</source>
        <translation>⇥↵ Tab+Entrée</translation>
    </message>
    <message>
        <source>Just paste. You hit Send yourself.</source>
        <translation>Coller seulement. Vous envoyez vous-même.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Appuyer sur Entrée après le collage – envoi de formulaires / discussions avec Entrée.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Appuyer sur Ctrl+Entrée – envoi dans Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Appuyer sur ⇧+Entrée – nouvelle ligne dans les applications où Entrée envoie.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab puis Entrée – titres de cartes Trello, résumés Jira.</translation>
    </message>
</context>
<context>
    <name>PracticeStepModel</name>
    <message>
        <source>ok so quick update, the thing we talked about is basically done, i’ll send the details over in a bit and we can figure out next steps</source>
        <translation>bon alors petit point, le truc dont on a parlé est quasiment fini, je t’envoie les détails tout à l’heure et on verra la suite</translation>
    </message>
    <message>
        <source>POLISHED · %1</source>
        <translation>PEAUFINÉ · %1</translation>
    </message>
    <message>
        <source>Say the phrase below using %1 — the mode you picked. Nolvar will polish it in your “%2” tone, and you can re-polish it into any other tone right from the island.</source>
        <translation>Dites la phrase ci-dessous avec %1 – le mode que vous avez choisi. Nolvar la peaufinera dans votre ton «&#xa0;%2&#xa0;», et vous pourrez la repeaufiner dans n’importe quel autre ton directement depuis l’îlot.</translation>
    </message>
    <message>
        <source>Just start talking — no button. Nolvar begins when it hears your voice and stops on its own when you pause.</source>
        <translation>Commencez simplement à parler – sans bouton. Nolvar démarre quand il entend votre voix et s’arrête tout seul quand vous faites une pause.</translation>
    </message>
    <message>
        <source>Say “%1” out loud, then the phrase. Nolvar opens the moment it hears the wake word and closes when you pause.</source>
        <translation>Dites «&#xa0;%1&#xa0;» à voix haute, puis la phrase. Nolvar s’ouvre dès qu’il entend le mot d’activation et se ferme quand vous faites une pause.</translation>
    </message>
    <message>
        <source>Press and hold the button below and speak, then release when you’re done. In daily use: double-press-and-hold the touchpad or mouse, or hold %1.</source>
        <translation>Maintenez le bouton ci-dessous et parlez, puis relâchez quand vous avez fini. Au quotidien&#xa0;: double-clic maintenu sur le pavé tactile ou la souris, ou maintenez %1.</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>le raccourci de dictée</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Terminer dans l’îlot</translation>
    </message>
    <message>
        <source>Just start talking…</source>
        <translation>Commencez simplement à parler…</translation>
    </message>
    <message>
        <source>Waiting for the wake word…</source>
        <translation>En attente du mot d’activation…</translation>
    </message>
    <message>
        <source>Hold the button to talk</source>
        <translation>Maintenez le bouton pour parler</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Peaufiné</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>En attente du mot d’activation</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>À l’écoute</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Microphone and Speech Recognition are needed for the wake word. Grant them in an earlier step, then come back.</source>
        <translation>Le micro et la reconnaissance vocale sont nécessaires pour le mot d’activation. Accordez-les à une étape précédente, puis revenez.</translation>
    </message>
    <message>
        <source>Microphone access is needed. Grant it in an earlier step, then come back.</source>
        <translation>L’accès au micro est nécessaire. Accordez-le à une étape précédente, puis revenez.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the message again.</source>
        <translation>Rien entendu. Redites le message.</translation>
    </message>
</context>
<context>
    <name>PracticeStepView</name>
    <message>
        <source>Try it for real.</source>
        <translation>Essayez pour de vrai.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Dites par exemple</translation>
    </message>
    <message>
        <source>Speak naturally in any language you chose — Nolvar cleans up the rough edges.</source>
        <translation>Parlez naturellement dans l’une de vos langues – Nolvar lisse les aspérités.</translation>
    </message>
    <message>
        <source>How to do it · %1</source>
        <translation>Comment faire · %1</translation>
    </message>
    <message>
        <source>Your first draft</source>
        <translation>Votre premier jet</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Votre texte final apparaîtra ici.</translation>
    </message>
    <message>
        <source>Want a different feel? Tap a tone in the island below to hear it re-polished — that’s how you change tone anytime.</source>
        <translation>Envie d’un autre style&#x202f;? Cliquez sur un ton dans l’îlot ci-dessous pour l’entendre repeaufiné – c’est ainsi que vous changez de ton à tout moment.</translation>
    </message>
    <message>
        <source>%1/%2 samples</source>
        <translation>%1/%2 échantillons</translation>
    </message>
    <message>
        <source>Listening — keep talking…</source>
        <translation>À l’écoute – continuez à parler…</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <translation>Maintenir pour parler</translation>
    </message>
    <message>
        <source>Not starting? Tap to record</source>
        <translation>Ça ne démarre pas&#x202f;? Cliquez pour enregistrer</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Données et confidentialité</translation>
    </message>
    <message>
        <source>How Nolvar handles your audio, transcripts, and account data.</source>
        <translation>Comment Nolvar traite votre audio, vos transcriptions et les données de votre compte.</translation>
    </message>
    <message>
        <source>RETENTION</source>
        <translation>CONSERVATION</translation>
    </message>
    <message>
        <source>Audio retention</source>
        <translation>Conservation de l’audio</translation>
    </message>
    <message>
        <source>Recordings are deleted from our servers immediately after polish.</source>
        <translation>Les enregistrements sont supprimés de nos serveurs juste après le peaufinage.</translation>
    </message>
    <message>
        <source>Zero retention</source>
        <translation>Aucune conservation</translation>
    </message>
    <message>
        <source>Local history</source>
        <translation>Historique local</translation>
    </message>
    <message>
        <source>Dictations stay on this computer.</source>
        <translation>Les dictées restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSTIC</translation>
    </message>
    <message>
        <source>Write local diagnostic log</source>
        <translation>Écrire un journal de diagnostic local</translation>
    </message>
    <message>
        <source>Share diagnostics with Nolvar</source>
        <translation>Partager le diagnostic avec Nolvar</translation>
    </message>
    <message>
        <source>Periodically sends the recent event log (never your recordings or dictated text — content is stripped before it is written) so we can fix problems on real setups. One snapshot per account, replaced on every upload.</source>
        <translation>Envoie régulièrement le journal d’événements récent (jamais vos enregistrements ni le texte dicté – le contenu est retiré avant l’écriture) pour que nous puissions corriger les problèmes sur de vraies configurations. Un relevé par compte, remplacé à chaque envoi.</translation>
    </message>
    <message>
        <source>COMPLIANCE</source>
        <translation>CONFORMITÉ</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>RGPD</translation>
    </message>
    <message>
        <source>Data export + delete on request.</source>
        <translation>Export et suppression des données sur demande.</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Toujours actif</translation>
    </message>
</context>
<context>
    <name>PrivacyPaneModel</name>
    <message>
        <source>Stores recent app events on this computer for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Conserve les événements récents de l’application sur cet ordinateur pour les demandes d’assistance. Désactivez-le si vous préférez ne rien garder sur le disque.</translation>
    </message>
    <message>
        <source>Stores recent app events to %1 for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Conserve les événements récents de l’application dans %1 pour les demandes d’assistance. Désactivez-le si vous préférez ne rien garder sur le disque.</translation>
    </message>
</context>
<context>
    <name>ReadinessTexts</name>
    <message>
        <source>Starting up</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Démarrage du micro</translation>
    </message>
    <message>
        <source>Loading wake-word recogniser</source>
        <translation>Chargement de la détection du mot d’activation</translation>
    </message>
    <message>
        <source>Warming up voice detection</source>
        <translation>Préparation de la détection de la voix</translation>
    </message>
    <message>
        <source>Calibrating voice gate</source>
        <translation>Calibrage du filtre vocal</translation>
    </message>
    <message>
        <source>Downloading voice model</source>
        <translation>Téléchargement du modèle vocal</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>Autoriser le micro</translation>
    </message>
    <message>
        <source>Microphone denied</source>
        <translation>Micro refusé</translation>
    </message>
    <message>
        <source>Mic unavailable</source>
        <translation>Micro indisponible</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Autoriser l’accessibilité</translation>
    </message>
    <message>
        <source>Accessibility denied</source>
        <translation>Accessibilité refusée</translation>
    </message>
    <message>
        <source>Allow Speech Recognition</source>
        <translation>Autoriser la reconnaissance vocale</translation>
    </message>
    <message>
        <source>Speech Recognition denied</source>
        <translation>Reconnaissance vocale refusée</translation>
    </message>
    <message>
        <source>Enroll your voice</source>
        <translation>Enregistrez votre voix</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Backend unavailable</source>
        <translation>Serveur indisponible</translation>
    </message>
    <message>
        <source>Storage error</source>
        <translation>Erreur de stockage</translation>
    </message>
    <message>
        <source>Headset mic guarded</source>
        <translation>Micro du casque protégé</translation>
    </message>
    <message>
        <source>Listening stopped</source>
        <translation>Écoute arrêtée</translation>
    </message>
    <message>
        <source>Allow Keyboard Access</source>
        <translation>Autoriser l’accès au clavier</translation>
    </message>
    <message>
        <source>Keyboard Access denied</source>
        <translation>Accès au clavier refusé</translation>
    </message>
</context>
<context>
    <name>RecentDictationsModel</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Not delivered: Nolvar quit before this dictation was finished</source>
        <translation>Non livré : Nolvar a été quitté avant la fin de cette dictée</translation>
    </message>
    <message>
        <source>Not delivered: the text was left in the clipboard to paste by hand</source>
        <translation>Non livré : le texte a été laissé dans le presse-papiers, à coller à la main</translation>
    </message>
</context>
<context>
    <name>RetryError</name>
    <message>
        <source>Couldn’t bring %1 to the foreground for paste.</source>
        <translation>Impossible de mettre %1 au premier plan pour coller.</translation>
    </message>
    <message>
        <source>This event isn’t retryable.</source>
        <translation>Cet événement ne peut pas être relancé.</translation>
    </message>
    <message>
        <source>Audio file no longer exists — can’t re-transcribe.</source>
        <translation>Le fichier audio n’existe plus – impossible de retranscrire.</translation>
    </message>
</context>
<context>
    <name>RightRailModel</name>
    <message>
        <source>Unlocked — your voice signature is active.</source>
        <translation>Débloqué – votre signature vocale est active.</translation>
    </message>
    <message>
        <source>Discover how you use your voice.</source>
        <translation>Découvrez comment vous utilisez votre voix.</translation>
    </message>
    <message>
        <source>UNLOCKED</source>
        <translation>DÉBLOQUÉ</translation>
    </message>
    <message>
        <source>Unlocks in %1 words</source>
        <translation>Débloqué dans %1 mots</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <comment>unit after a count of days</comment>
        <translation>
            <numerusform>jour</numerusform>
            <numerusform>jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RightRailView</name>
    <message>
        <source>· Session</source>
        <translation>· Session</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>mots au total</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>mots/min</translation>
    </message>
    <message>
        <source>Voice profile</source>
        <translation>Profil vocal</translation>
    </message>
    <message>
        <source>Your Voice Profile</source>
        <translation>Votre profil vocal</translation>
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
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>ServiceHealth</name>
    <message>
        <source>Degraded: %1</source>
        <translation>Dégradé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed (retry in %1s): %2</source>
        <translation>Échec (nouvel essai dans %1 s)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fatal: %1</source>
        <translation>Fatal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Non démarré</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>One or more services in fatal state</source>
        <translation>Un ou plusieurs services en état fatal</translation>
    </message>
</context>
<context>
    <name>ServiceHealthPane</name>
    <message>
        <source>Service health</source>
        <translation>État des services</translation>
    </message>
    <message>
        <source>Live status of every critical background service. Tap Restart on any service that’s stuck in an error state.</source>
        <translation>État en direct de chaque service d’arrière-plan essentiel. Cliquez sur Redémarrer sur un service bloqué en erreur.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Restarting…</source>
        <translation>Redémarrage…</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>No services registered yet.</source>
        <translation>Aucun service enregistré pour l’instant.</translation>
    </message>
    <message>
        <source>Services register themselves on startup. If this list stays empty, check that ambient listening is enabled.</source>
        <translation>Les services s’enregistrent au démarrage. Si cette liste reste vide, vérifiez que l’écoute continue est activée.</translation>
    </message>
    <message>
        <source>Service health is rebuilt fresh on every app launch. Background recovery (retry, watchdog, auto-restart) runs automatically for most failures — the Restart button is for cases where automatic recovery has exhausted its budget.</source>
        <translation>L’état des services est reconstruit à chaque lancement. La reprise en arrière-plan (nouvel essai, chien de garde, redémarrage automatique) se fait toute seule pour la plupart des échecs – le bouton Redémarrer sert quand la reprise automatique a épuisé son budget.</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>le fichier contient %1 octets, plus que %2</translation>
    </message>
    <message>
        <source>the file nests %1 lists or maps, more than %2</source>
        <translation>le fichier imbrique %1 listes ou tables, plus que %2</translation>
    </message>
    <message>
        <source>the file holds a stored value of a kind Nolvar never writes (%1)</source>
        <translation>le fichier contient une valeur d&apos;un type que Nolvar n&apos;écrit jamais (%1)</translation>
    </message>
    <message>
        <source>a stored value is cut short or damaged</source>
        <translation>une valeur enregistrée est tronquée ou endommagée</translation>
    </message>
    <message>
        <source>a stored list claims %1 entries, more than it holds</source>
        <translation>une liste enregistrée annonce %1 entrées, plus qu&apos;elle n&apos;en contient</translation>
    </message>
    <message>
        <source>the file nests lists or maps more than %1 deep</source>
        <translation>le fichier imbrique des listes ou tables sur plus de %1 niveaux</translation>
    </message>
</context>
<context>
    <name>SettingsPaneTexts</name>
    <message>
        <source>Activation</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Peaufinage</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Après collage</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Smart Typing</source>
        <translation>Saisie intelligente</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Données et confidentialité</translation>
    </message>
    <message>
        <source>Voice Lab</source>
        <translation>Labo vocal</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
</context>
<context>
    <name>SettingsRootView</name>
    <message>
        <source>· Settings</source>
        <translation>· Paramètres</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSTIC</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>SidebarModel</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Extraits</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Mettre à jour %1</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Installer %1</translation>
    </message>
    <message>
        <source>Package updates</source>
        <translation>Mises à jour des paquets</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Check updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Checking updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Mises à jour désactivées (dev)</translation>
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
        <translation>Content de vous revoir.</translation>
    </message>
    <message>
        <source>Your voice. Your Nolvar.</source>
        <translation>Votre voix. Votre Nolvar.</translation>
    </message>
    <message>
        <source>Your session expired. Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Votre session a expiré. Reconnectez-vous pour continuer à dicter – vos paramètres et votre profil vocal restent sur cet ordinateur. Vous terminerez dans votre navigateur et reviendrez ici automatiquement.</translation>
    </message>
    <message>
        <source>Sign in to start turning speech into finished writing. Your browser will open, then bring you right back here.</source>
        <translation>Connectez-vous pour transformer votre parole en texte abouti. Votre navigateur va s’ouvrir, puis vous ramener ici.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuer avec Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuer avec Google</translation>
    </message>
    <message>
        <source>Opening your browser…</source>
        <translation>Ouverture de votre navigateur…</translation>
    </message>
    <message>
        <source>Finish in your browser — you’ll come back here automatically.</source>
        <translation>Terminez dans votre navigateur – vous reviendrez ici automatiquement.</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Finalisation de la connexion…</translation>
    </message>
    <message>
        <source>Nothing happened? Start over</source>
        <translation>Rien ne s’est passé&#x202f;? Recommencer</translation>
    </message>
    <message>
        <source>By signing in you agree to our Terms and Privacy Policy.</source>
        <translation>En vous connectant, vous acceptez nos Conditions et notre Politique de confidentialité.</translation>
    </message>
    <message>
        <source>You signed out.</source>
        <translation>Vous vous êtes déconnecté.</translation>
    </message>
    <message>
        <source>Sign in to dictate.</source>
        <translation>Connectez-vous pour dicter.</translation>
    </message>
    <message>
        <source>Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Reconnectez-vous pour continuer à dicter : vos réglages et votre profil vocal restent sur cet ordinateur. Vous terminerez dans votre navigateur, puis reviendrez ici automatiquement.</translation>
    </message>
    <message>
        <source>Sign in to keep turning speech into finished writing — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Connectez-vous pour continuer à transformer la parole en texte abouti : vos réglages et votre profil vocal restent sur cet ordinateur. Vous terminerez dans votre navigateur, puis reviendrez ici automatiquement.</translation>
    </message>
    <message>
        <source>Waiting for your keyring.</source>
        <translation>En attente de votre trousseau.</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which is locked or isn’t answering yet. Unlock it and you’re back in by yourself — there’s no need to sign in again.</source>
        <translation>Nolvar conserve votre connexion dans votre trousseau, qui est verrouillé ou ne répond pas encore. Déverrouillez-le et vous serez reconnecté tout seul — inutile de vous reconnecter.</translation>
    </message>
</context>
<context>
    <name>SignedInCard</name>
    <message>
        <source>Signed in</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Use another account</source>
        <translation>Utiliser un autre compte</translation>
    </message>
    <message>
        <source>You can continue with this account or sign out and connect a different Apple/Google account.</source>
        <translation>Vous pouvez continuer avec ce compte, ou vous déconnecter et associer un autre compte Apple ou Google.</translation>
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
        <translation>Un autre programme a pris la place de Nolvar</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>un programme inconnu</translation>
    </message>
    <message>
        <source>%1 (process %2) holds the name Nolvar uses on the session bus, but it is not Nolvar. Nolvar hands it nothing and runs on its own; quit that program before you start Nolvar again.</source>
        <translation>%1 (processus %2) occupe le nom que Nolvar utilise sur le bus de session, mais ce n&apos;est pas Nolvar. Nolvar ne lui transmet rien et fonctionne seul ; quittez ce programme avant de relancer Nolvar.</translation>
    </message>
</context>
<context>
    <name>SnippetEditorModel</name>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>%1 lignes · %2 caractères</translation>
    </message>
    <message>
        <source>Edit snippet</source>
        <translation>Modifier l’extrait</translation>
    </message>
    <message>
        <source>Teach Nolvar a snippet</source>
        <translation>Apprendre un extrait à Nolvar</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetEditorSheet</name>
    <message>
        <source>Say a short trigger — get a full block of text back.</source>
        <translation>Dites un court déclencheur – obtenez un bloc de texte complet.</translation>
    </message>
    <message>
        <source>Click to disable (won’t fire)</source>
        <translation>Cliquer pour désactiver (ne se déclenchera pas)</translation>
    </message>
    <message>
        <source>Click to enable</source>
        <translation>Cliquer pour activer</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>WHEN YOU SAY</source>
        <translation>QUAND VOUS DITES</translation>
    </message>
    <message>
        <source>your trigger</source>
        <translation>votre déclencheur</translation>
    </message>
    <message>
        <source>your expansion text</source>
        <translation>votre texte développé</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>DÉCLENCHEUR</translation>
    </message>
    <message>
        <source>sig</source>
        <translation>sig</translation>
    </message>
    <message>
        <source>EXPANSION</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Verbatim</source>
        <translation>Tel quel</translation>
    </message>
    <message>
        <source>Fill from speech</source>
        <translation>Remplir à la voix</translation>
    </message>
    <message>
        <source>Always insert the body exactly as written (signatures, addresses, canned replies).</source>
        <translation>Insère toujours le texte exactement comme écrit (signatures, adresses, réponses types).</translation>
    </message>
    <message>
        <source>Always treat the body as a format and organize your dictation into its sections. A match uses Tidy when the app is set to Fast.</source>
        <translation>Traite toujours le texte comme un modèle et organise votre dictée dans ses sections. Une correspondance utilise Soigné quand l’application est réglée sur Rapide.</translation>
    </message>
    <message>
        <source>Nolvar decides: insert the text as-is, or fill a template from your dictation. A match can use Tidy even when the app is set to Fast.</source>
        <translation>Nolvar décide&#xa0;: insérer le texte tel quel, ou remplir un modèle à partir de votre dictée. Une correspondance peut utiliser Soigné même si l’application est réglée sur Rapide.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>INSERT VARIABLE</source>
        <translation>INSÉRER UNE VARIABLE</translation>
    </message>
    <message>
        <source>Variables resolve at the moment you dictate.</source>
        <translation>Les variables sont résolues au moment où vous dictez.</translation>
    </message>
    <message numerus="yes">
        <source>Fire in %n apps</source>
        <translation>
            <numerusform>Se déclenche dans %n application</numerusform>
            <numerusform>Se déclenche dans %n applications</numerusform>
        </translation>
    </message>
    <message>
        <source>Fire in all apps</source>
        <translation>Se déclenche dans toutes les applications</translation>
    </message>
    <message>
        <source>PICK APPS</source>
        <translation>CHOISIR DES APPLICATIONS</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Custom app IDs</source>
        <translation>ID d’applications personnalisés</translation>
    </message>
    <message>
        <source>Comma-separated desktop app IDs. For apps not in the list above.</source>
        <translation>ID d’applications du bureau, séparés par des virgules. Pour les applications absentes de la liste ci-dessus.</translation>
    </message>
    <message>
        <source>Save snippet</source>
        <translation>Enregistrer l’extrait</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Remplissez les deux champs</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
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
        <translation>utilisation</translation>
    </message>
    <message>
        <source>uses</source>
        <translation>utilisations</translation>
    </message>
    <message>
        <source>snippet</source>
        <translation>extrait</translation>
    </message>
    <message>
        <source>snippets</source>
        <translation>extraits</translation>
    </message>
    <message>
        <source>trigger fired</source>
        <translation>déclenchement</translation>
    </message>
    <message>
        <source>triggers fired</source>
        <translation>déclenchements</translation>
    </message>
    <message>
        <source>saved typing</source>
        <translation>saisie gagnée</translation>
    </message>
    <message>
        <source>Couldn’t export the snippets: %1</source>
        <translation>Impossible d’exporter les extraits&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SnippetVariableResolver</name>
    <message>
        <source>Today’s date</source>
        <translation>Date du jour</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Heure actuelle</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Whatever you copied last</source>
        <translation>Ce que vous avez copié en dernier</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Application actuelle</translation>
    </message>
    <message>
        <source>Your email</source>
        <translation>Votre e-mail</translation>
    </message>
    <message>
        <source>From your Nolvar sign-in</source>
        <translation>Depuis votre connexion Nolvar</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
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
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>%1 lignes · %2 caractères</translation>
    </message>
    <message>
        <source>NEVER FIRED</source>
        <translation>JAMAIS DÉCLENCHÉ</translation>
    </message>
    <message>
        <source>· Snippets</source>
        <translation>· Extraits</translation>
    </message>
    <message>
        <source>Speak short. Send long.</source>
        <translation>Parlez court. Envoyez long.</translation>
    </message>
    <message>
        <source>Trigger any block of text with a short voice cue.</source>
        <translation>Déclenchez n’importe quel bloc de texte avec un court signal vocal.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>Importer un CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>+  New snippet</source>
        <translation>+  Nouvel extrait</translation>
    </message>
    <message>
        <source>LIVE IN DICTATION</source>
        <translation>ACTIF EN DICTÉE</translation>
    </message>
    <message>
        <source>Say the trigger anywhere</source>
        <translation>Dites le déclencheur n’importe où</translation>
    </message>
    <message>
        <source>Search triggers or body…</source>
        <translation>Rechercher déclencheurs ou texte…</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Plus utilisés</translation>
    </message>
    <message>
        <source>A → Z</source>
        <translation>A → Z</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Pas encore d’extraits</translation>
    </message>
    <message>
        <source>Define a trigger like “sig” — say it once, get your full email signature back. Great for addresses, intros, and prompt templates.</source>
        <translation>Définissez un déclencheur comme «&#xa0;sig&#xa0;» – dites-le une fois et obtenez toute votre signature d’e-mail. Idéal pour les adresses, les présentations et les modèles de prompts.</translation>
    </message>
    <message>
        <source>Create first snippet</source>
        <translation>Créer un premier extrait</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Aucun résultat pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>All snippets</source>
        <translation>Tous les extraits</translation>
    </message>
    <message>
        <source>Use your snippet for this template?</source>
        <translation>Utiliser votre extrait pour ce modèle&#x202f;?</translation>
    </message>
    <message>
        <source>Already in Nolvar</source>
        <translation>Déjà dans Nolvar</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>One of your snippets already says this.</source>
        <translation>L’un de vos extraits dit déjà ceci.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>Use mine</source>
        <translation>Utiliser le mien</translation>
    </message>
    <message>
        <source>Export snippets</source>
        <translation>Exporter les extraits</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Autres actions</translation>
    </message>
</context>
<context>
    <name>SoundClassifier</name>
    <message>
        <source>Warming up</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Voice detection recovery pending</source>
        <translation>Reprise de la détection de la voix en attente</translation>
    </message>
    <message>
        <source>Voice detection</source>
        <translation>Détection de la voix</translation>
    </message>
    <message>
        <source>Detects when you’re speaking so wake-words and always-on can react. Uses an on-device speech model and sound heuristics.</source>
        <translation>Détecte quand vous parlez pour que le mot d’activation et Toujours actif puissent réagir. Utilise un modèle de parole local et des heuristiques sonores.</translation>
    </message>
    <message>
        <source>Voice detection waiting for microphone audio</source>
        <translation>La détection de la voix attend l’audio du micro</translation>
    </message>
    <message>
        <source>Voice detection stopped — auto-restart in flight</source>
        <translation>Détection de la voix arrêtée – redémarrage automatique en cours</translation>
    </message>
</context>
<context>
    <name>SpeakChip</name>
    <message>
        <source>Speak</source>
        <translation>Parler</translation>
    </message>
    <message>
        <source>Speak   %1</source>
        <translation>Parler   %1</translation>
    </message>
</context>
<context>
    <name>SpeakerModelFolder</name>
    <message>
        <source>Place a speaker model (%1 or %2) in %3.</source>
        <translation>Placez un modèle de locuteur (%1 ou %2) dans %3.</translation>
    </message>
    <message>
        <source>Speaker model missing</source>
        <translation>Modèle de locuteur manquant</translation>
    </message>
    <message>
        <source>No speaker model is installed, so your voice cannot be told from others. %1</source>
        <translation>Aucun modèle de locuteur n’est installé&#xa0;: votre voix ne peut pas être distinguée des autres. %1</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifier</name>
    <message>
        <source>Owner voice</source>
        <translation>Voix du propriétaire</translation>
    </message>
    <message>
        <source>Recognises your voice in hands-free dictation.</source>
        <translation>Reconnaît votre voix en dictée mains libres.</translation>
    </message>
    <message>
        <source>No speaker model is installed in the models folder: your voice cannot be recognised.</source>
        <translation>Aucun modèle de locuteur n’est installé dans le dossier des modèles&#xa0;: votre voix ne peut pas être reconnue.</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifierService</name>
    <message>
        <source>Couldn’t decode audio at %1.</source>
        <translation>Impossible de décoder l’audio %1.</translation>
    </message>
    <message>
        <source>Need at least one enrollment sample.</source>
        <translation>Au moins un échantillon vocal est nécessaire.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheet</name>
    <message>
        <source>Languages I speak</source>
        <translation>Langues que je parle</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>DISPONIBLES</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Rechercher des langues</translation>
    </message>
    <message>
        <source>Speech recognition listens for your languages — guessing is unreliable on short clips.</source>
        <translation>La reconnaissance vocale attend vos langues — deviner est peu fiable sur les extraits courts.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheetModel</name>
    <message>
        <source>ACTIVE (PRIMARY)</source>
        <translation>ACTIVES (PRINCIPALE)</translation>
    </message>
    <message>
        <source>ACTIVE (PRIMARY FIRST)</source>
        <translation>ACTIVES (PRINCIPALE EN PREMIER)</translation>
    </message>
</context>
<context>
    <name>StepChoiceSaver</name>
    <message>
        <source>Your choice could not be saved, so Nolvar may not remember it. Continue again to go on anyway.</source>
        <translation>Votre choix n’a pas pu être enregistré&#xa0;: Nolvar risque de l’oublier. Cliquez à nouveau sur Continuer pour poursuivre quand même.</translation>
    </message>
</context>
<context>
    <name>StepLabels</name>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Découvrir</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>First App</source>
        <translation>Première application</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckModel</name>
    <message>
        <source>I heard you say %1, but I wrote %2.</source>
        <translation>Je vous ai entendu dire %1, mais j’ai écrit %2.</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckSheet</name>
    <message>
        <source>Should I learn this?</source>
        <translation>Dois-je apprendre ceci&#x202f;?</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>I heard you say</source>
        <translation>Je vous ai entendu dire</translation>
    </message>
    <message>
        <source>but I wrote</source>
        <translation>mais j’ai écrit</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Teach Nolvar</source>
        <translation>Apprendre à Nolvar</translation>
    </message>
    <message>
        <source>teach</source>
        <translation>apprendre</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>passer</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Tout est à jour</translation>
    </message>
    <message>
        <source>I’ll keep listening.</source>
        <translation>Je reste à l’écoute.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
</context>
<context>
    <name>SuggestionDropdownView</name>
    <message>
        <source>Generating suggestions…</source>
        <translation>Génération des suggestions…</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>Aucune suggestion</translation>
    </message>
</context>
<context>
    <name>SuggestionRow</name>
    <message>
        <source>Suggestion %1: %2</source>
        <translation>Suggestion %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Press Tab to accept</source>
        <translation>Appuyez sur Tab pour accepter</translation>
    </message>
    <message>
        <source>Press Control %1 to insert</source>
        <translation>Appuyez sur Ctrl %1 pour insérer</translation>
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
        <translation>Système</translation>
    </message>
    <message>
        <source>OS permissions and updates.</source>
        <translation>Autorisations système et mises à jour.</translation>
    </message>
    <message>
        <source>REQUIRED PERMISSIONS</source>
        <translation>AUTORISATIONS REQUISES</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>MISES À JOUR</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Current build</source>
        <translation>Version actuelle</translation>
    </message>
</context>
<context>
    <name>SystemPaneModel</name>
    <message>
        <source>CHECKING</source>
        <translation>VÉRIFICATION</translation>
    </message>
    <message>
        <source>No update server</source>
        <translation>Aucun serveur de mises à jour</translation>
    </message>
    <message>
        <source>Update server: %1</source>
        <translation>Serveur de mises à jour : %1</translation>
    </message>
</context>
<context>
    <name>TonePresetLocalization</name>
    <message>
        <source>Casual</source>
        <translation>Décontracté</translation>
    </message>
    <message>
        <source>Quick &amp; friendly</source>
        <translation>Rapide et amical</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Pro décontracté</translation>
    </message>
    <message>
        <source>Polished but human</source>
        <translation>Soigné mais humain</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Soutenu</translation>
    </message>
    <message>
        <source>Email-grade</source>
        <translation>Digne d’un e-mail</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <source>Buttoned-up</source>
        <translation>Tiré à quatre épingles</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Percutant</translation>
    </message>
    <message>
        <source>Short &amp; strong</source>
        <translation>Court et fort</translation>
    </message>
</context>
<context>
    <name>ToneStepView</name>
    <message>
        <source>Make it sound like you.</source>
        <translation>Que ça vous ressemble.</translation>
    </message>
    <message>
        <source>Same thought, a different feeling. Pick your everyday tone and watch the example change.</source>
        <translation>Même idée, autre ressenti. Choisissez votre ton de tous les jours et regardez l’exemple changer.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>TrackpadHoldDemo</name>
    <message>
        <source>Good. Now click again and keep holding.</source>
        <translation>Bien. Cliquez à nouveau et maintenez.</translation>
    </message>
    <message>
        <source>Holding. Speak while this stays lit.</source>
        <translation>Maintenu. Parlez tant que ceci reste allumé.</translation>
    </message>
    <message>
        <source>Perfect. Release finishes the phrase.</source>
        <translation>Parfait. Relâcher termine la phrase.</translation>
    </message>
    <message>
        <source>Try it here: click, then click-and-hold.</source>
        <translation>Essayez ici&#xa0;: cliquez, puis cliquez et maintenez.</translation>
    </message>
</context>
<context>
    <name>TrackpadPracticeArea</name>
    <message>
        <source>Click · hold · release</source>
        <translation>Cliquer · maintenir · relâcher</translation>
    </message>
    <message>
        <source>Double-press and hold to dictate</source>
        <translation>Double-clic maintenu pour dicter</translation>
    </message>
</context>
<context>
    <name>TranslateTarget</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>My second language</source>
        <translation>Ma deuxième langue</translation>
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
        <translation>· Essayer la dictée</translation>
    </message>
</context>
<context>
    <name>TryDictationModel</name>
    <message>
        <source>Start a dictation right from this window. The result lands in your clipboard so you can paste anywhere.</source>
        <translation>Lancez une dictée directement depuis cette fenêtre. Le résultat arrive dans le presse-papiers pour que vous puissiez le coller n’importe où.</translation>
    </message>
    <message>
        <source>Speak naturally — Nolvar is recording. Tap Stop when you’re done.</source>
        <translation>Parlez naturellement – Nolvar enregistre. Cliquez sur Arrêter quand vous avez fini.</translation>
    </message>
    <message>
        <source>Polishing… cleaning up filler and applying your tone.</source>
        <translation>Peaufinage… retrait des mots de remplissage et application de votre ton.</translation>
    </message>
    <message>
        <source>Polished: “%1”</source>
        <translation>Peaufiné&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Start dictating</source>
        <translation>Commencer à dicter</translation>
    </message>
    <message>
        <source>Stop &amp; polish</source>
        <translation>Arrêter et peaufiner</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Traitement…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>TryItStateLabel</name>
    <message>
        <source>READY</source>
        <translation>PRÊT</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>À L’ÉCOUTE</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>PEAUFINAGE</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ÉCHEC</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>This build has no updater of its own. Updates come from your package manager or from the project’s releases.</source>
        <translation>Cette version n’a pas de système de mise à jour propre. Les mises à jour viennent de votre gestionnaire de paquets ou des versions publiées du projet.</translation>
    </message>
    <message>
        <source>Update checker is busy or unavailable.</source>
        <translation>La recherche de mises à jour est occupée ou indisponible.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UrlError</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>La requête a été annulée.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>A server with the specified hostname could not be found.</source>
        <translation>Aucun serveur portant ce nom d’hôte n’a été trouvé.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Impossible de se connecter au serveur.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>La connexion réseau a été perdue.</translation>
    </message>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>La connexion Internet semble coupée.</translation>
    </message>
    <message>
        <source>A secure connection to the server cannot be made.</source>
        <translation>Impossible d’établir une connexion sécurisée avec le serveur.</translation>
    </message>
    <message>
        <source>The server returned a bad response.</source>
        <translation>Le serveur a renvoyé une réponse incorrecte.</translation>
    </message>
    <message>
        <source>The URL is not supported.</source>
        <translation>L’URL n’est pas prise en charge.</translation>
    </message>
    <message>
        <source>Too many HTTP redirects.</source>
        <translation>Trop de redirections HTTP.</translation>
    </message>
    <message>
        <source>The server requires authentication.</source>
        <translation>Le serveur exige une authentification.</translation>
    </message>
    <message>
        <source>The server requires a client certificate.</source>
        <translation>Le serveur exige un certificat client.</translation>
    </message>
    <message>
        <source>The server can only be reached over a secure connection.</source>
        <translation>Le serveur n’est joignable que par une connexion sécurisée.</translation>
    </message>
</context>
<context>
    <name>UserSession</name>
    <message>
        <source>Couldn’t reach Nolvar’s servers to delete your account. Please sign in again and retry the delete from Account → Delete account data.</source>
        <translation>Impossible de joindre les serveurs de Nolvar pour supprimer votre compte. Reconnectez-vous et relancez la suppression depuis Compte → Supprimer les données du compte.</translation>
    </message>
</context>
<context>
    <name>VoiceCommandStore</name>
    <message>
        <source>Add a command name.</source>
        <translation>Ajoutez un nom de commande.</translation>
    </message>
    <message>
        <source>Add at least one trigger phrase.</source>
        <translation>Ajoutez au moins une phrase de déclenchement.</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlow</name>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>threshold %1</source>
        <translation>seuil %1</translation>
    </message>
    <message>
        <source>Currently enrolled with %1 templates. Re-enrolling replaces them.</source>
        <translation>Actuellement enregistrée avec %1 modèles. Un nouvel enregistrement les remplace.</translation>
    </message>
    <message>
        <source>A voice profile cannot be made on this computer until a speaker model is installed. %1</source>
        <translation>Aucun profil vocal ne peut être créé sur cet ordinateur tant qu’aucun modèle de locuteur n’est installé. %1</translation>
    </message>
    <message>
        <source>%1 phrases recorded. Nolvar keeps sharpening your voiceprint as you use it — %2 templates so far.</source>
        <translation>%1 phrases enregistrées. Nolvar continue d’affiner votre empreinte vocale à l’usage – %2 modèles jusqu’ici.</translation>
    </message>
    <message>
        <source>Threshold set to %1 dB · noise %2 dB · speech %3 dB</source>
        <translation>Seuil réglé à %1 dB · bruit %2 dB · parole %3 dB</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Réenregistrer</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Pick at least one language</source>
        <translation>Choisissez au moins une langue</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Test my voice</source>
        <translation>Tester ma voix</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Tester à nouveau</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>That was too short — read the whole line, then press Stop.</source>
        <translation>C’était trop court – lisez toute la ligne, puis appuyez sur Arrêter.</translation>
    </message>
    <message>
        <source>We couldn’t hear you — check your microphone and read the line again.</source>
        <translation>Nous ne vous avons pas entendu – vérifiez votre micro et relisez la ligne.</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlowView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Teach Nolvar your voice</source>
        <translation>Apprenez votre voix à Nolvar</translation>
    </message>
    <message>
        <source>We’ll record short samples in the languages you speak — different volumes and intonations — so always-listening fires for YOUR voice and ignores everyone else (TV, Instagram, coworkers).</source>
        <translation>Nous allons enregistrer de courts échantillons dans vos langues – à différents volumes et intonations – pour que l’écoute continue ne réagisse qu’à VOTRE voix et ignore toutes les autres (télé, Instagram, collègues).</translation>
    </message>
    <message>
        <source>Which languages do you speak?</source>
        <translation>Quelles langues parlez-vous&#x202f;?</translation>
    </message>
    <message>
        <source>We’ll record %1 short samples per language at different intonations. Your voiceprint then knows you across all of them.</source>
        <translation>Nous enregistrerons %1 courts échantillons par langue, avec différentes intonations. Votre empreinte vocale vous reconnaîtra ensuite dans toutes.</translation>
    </message>
    <message>
        <source>Picked: %1</source>
        <translation>Choisies&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 quick phrases — about a minute</source>
        <translation>%1 phrases courtes – environ une minute</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Sauvegarde de l’empreinte vocale…</translation>
    </message>
    <message>
        <source>No voice profile on this computer yet</source>
        <translation>Pas encore de profil vocal sur cet ordinateur</translation>
    </message>
    <message>
        <source>Voiceprint built</source>
        <translation>Empreinte vocale créée</translation>
    </message>
    <message>
        <source>MIC TUNED FOR THIS DEVICE</source>
        <translation>MICRO RÉGLÉ POUR CET APPAREIL</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Résultat du test</translation>
    </message>
    <message>
        <source>Test it</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Speak any phrase to verify your voice scores above the threshold.</source>
        <translation>Dites n’importe quelle phrase pour vérifier que votre voix dépasse le seuil.</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>RÉUSSI</translation>
    </message>
    <message>
        <source>BELOW THRESHOLD</source>
        <translation>SOUS LE SEUIL</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Tout est prêt</translation>
    </message>
    <message>
        <source>Always-listening will now fire only when YOU speak. Your voiceprint adapts as you use the app — every successful dictation refines it.</source>
        <translation>L’écoute continue ne se déclenchera désormais que quand VOUS parlez. Votre empreinte vocale s’adapte à l’usage – chaque dictée réussie l’affine.</translation>
    </message>
    <message>
        <source>Adjustable later in Settings → Voice Lab.</source>
        <translation>Modifiable plus tard dans Paramètres → Labo vocal.</translation>
    </message>
</context>
<context>
    <name>VoiceKeyParser</name>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>No key found in “%1”.</source>
        <translation>Aucune touche trouvée dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown key “%1”.</source>
        <translation>Touche inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Add at least one key.</source>
        <translation>Ajoutez au moins une touche.</translation>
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
        <translation>Ces réglages déterminent comment Nolvar décide si un extrait est de la voix et si c’est la vôtre. Les valeurs par défaut sont calibrées sur des milliers de combinaisons micro + pièce et conviennent à la plupart des configurations – ne les modifiez que si vous avez mesuré un problème que vous pouvez décrire.</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>Tout rétablir par défaut</translation>
    </message>
    <message>
        <source>Reset all advanced tuning?</source>
        <translation>Réinitialiser tous les réglages avancés&#x202f;?</translation>
    </message>
    <message>
        <source>Your customised values for all 10 advanced sliders will be cleared. Nolvar will fall back to your enrolment baseline (if you enrolled) or the shipped defaults. Sliders change immediately on the next utterance.</source>
        <translation>Vos valeurs pour les 10 curseurs avancés seront effacées. Nolvar reviendra à la base de votre enregistrement vocal (si vous l’avez fait) ou aux valeurs fournies. Les curseurs s’appliquent dès la prochaine phrase.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>VoiceLabAlwaysOnPanelModel</name>
    <message>
        <source>Capturing right now</source>
        <translation>Capture en cours</translation>
    </message>
    <message>
        <source>Engaged, waiting for voice</source>
        <translation>Actif, en attente de la voix</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>Paused — Nolvar window is focused</source>
        <translation>En pause tant que la fenêtre de Nolvar est au premier plan</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>wasn’t your voice</source>
        <translation>ce n’était pas votre voix</translation>
    </message>
    <message>
        <source>no speech heard</source>
        <translation>aucune parole entendue</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>trop court</translation>
    </message>
    <message>
        <source>not for Nolvar</source>
        <translation>pas pour Nolvar</translation>
    </message>
    <message>
        <source>empty transcript</source>
        <translation>transcription vide</translation>
    </message>
    <message>
        <source>Last skip: %1</source>
        <translation>Dernier rejet&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboard</name>
    <message>
        <source>Mic</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Réenregistrer</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>Mic is off until you press your dictation hotkey. Nothing is being captured right now.</source>
        <translation>Le micro est coupé jusqu’à ce que vous appuyiez sur votre raccourci de dictée. Rien n’est capté pour l’instant.</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Mot d’activation</translation>
    </message>
    <message>
        <source>Matched “%1”</source>
        <translation>«&#xa0;%1&#xa0;» reconnu</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>via %1</translation>
    </message>
    <message>
        <source>Hearing: “%1”</source>
        <translation>Entendu&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Toujours actif</translation>
    </message>
    <message>
        <source>voiced</source>
        <translation>voix</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>envoyés</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignorés</translation>
    </message>
    <message>
        <source>No voice profile — anyone’s voice will trigger. Set one up in Settings → Voice → Voice profile.</source>
        <translation>Aucun profil vocal – n’importe quelle voix déclenche. Créez-en un dans Paramètres → Voix → Profil vocal.</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n correspondance</numerusform>
            <numerusform>%n correspondances</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n partial transcripts</source>
        <translation>
            <numerusform>%n transcription partielle</numerusform>
            <numerusform>%n transcriptions partielles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio buffers</source>
        <translation>
            <numerusform>%n tampon audio</numerusform>
            <numerusform>%n tampons audio</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboardModel</name>
    <message>
        <source>Voice profile ready · %1 samples</source>
        <translation>Profil vocal prêt · %1 échantillons</translation>
    </message>
    <message>
        <source>Voice profile not set up yet</source>
        <translation>Profil vocal pas encore configuré</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 — hold to dictate</source>
        <translation>%1 – maintenez pour dicter</translation>
    </message>
</context>
<context>
    <name>VoiceLabEventRibbonModel</name>
    <message>
        <source>Listening</source>
        <translation>À l’écoute</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Entendu</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Peaufiné</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Fusionné</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Mot d’activation</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Enregistrement démarré</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Enregistrement arrêté</translation>
    </message>
    <message>
        <source>Utterance skipped</source>
        <translation>Phrase ignorée</translation>
    </message>
    <message>
        <source>Voice checked</source>
        <translation>Voix vérifiée</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Transcrit</translation>
    </message>
    <message>
        <source>Sent to focused app</source>
        <translation>Envoyé à l’application active</translation>
    </message>
    <message>
        <source>Joined utterances</source>
        <translation>Phrases fusionnées</translation>
    </message>
    <message>
        <source>Wake-word event</source>
        <translation>Événement de mot d’activation</translation>
    </message>
    <message>
        <source>App update event</source>
        <translation>Événement de mise à jour</translation>
    </message>
</context>
<context>
    <name>VoiceLabHybridRecognitionTuning</name>
    <message>
        <source>WAKE-WORD RECOGNITION</source>
        <translation>RECONNAISSANCE DU MOT D’ACTIVATION</translation>
    </message>
    <message>
        <source>Recognition engines</source>
        <translation>Moteurs de reconnaissance</translation>
    </message>
    <message>
        <source>No fires yet — say a wake-word to test.</source>
        <translation>Aucun déclenchement – dites un mot d’activation pour tester.</translation>
    </message>
    <message>
        <source>Advanced phoneme thresholds</source>
        <translation>Seuils de phonèmes avancés</translation>
    </message>
    <message>
        <source>Reset wake-word sensitivity to defaults</source>
        <translation>Rétablir la sensibilité du mot d’activation par défaut</translation>
    </message>
    <message>
        <source>The on-device phrase spotter and the acoustic spotter listen in parallel; whichever recognizes your wake-word first fires.</source>
        <translation>Le détecteur de phrases local et le détecteur acoustique écoutent en parallèle&#xa0;; le premier qui reconnaît votre mot d’activation déclenche.</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSource</name>
    <message>
        <source>MICROPHONE SOURCE</source>
        <translation>SOURCE DU MICRO</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Périphérique d’entrée</translation>
    </message>
    <message>
        <source>Which microphone Nolvar listens to. Pin a specific mic to ignore changes by your browser, video calls, or other apps.</source>
        <translation>Le micro qu’écoute Nolvar. Fixez un micro précis pour ignorer les changements faits par le navigateur, les appels vidéo ou d’autres applications.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Changer…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Ouvrir les paramètres de son</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSourceModel</name>
    <message>
        <source>The system’s voice processing is on — an echo-cancelling or noise-suppressing input can suppress quiet voices and reject your wake-word. Switch the input back to the plain microphone in your sound settings.</source>
        <translation>Le traitement de la voix du système est actif – une entrée avec annulation d’écho ou réduction de bruit peut étouffer les voix faibles et rejeter votre mot d’activation. Remettez l’entrée sur le micro simple dans vos paramètres de son.</translation>
    </message>
    <message>
        <source>Mic is unusually quiet while you’re speaking — another app may be filtering it.</source>
        <translation>Le micro est anormalement faible quand vous parlez – une autre application le filtre peut-être.</translation>
    </message>
    <message>
        <source>Pinned device unavailable — using system default.</source>
        <translation>Périphérique fixé indisponible – utilisation du périphérique par défaut.</translation>
    </message>
</context>
<context>
    <name>VoiceLabModeTuning</name>
    <message>
        <source>KEYBOARD TUNING</source>
        <translation>RÉGLAGES CLAVIER</translation>
    </message>
    <message>
        <source>Cancel echo from speakers</source>
        <translation>Annuler l’écho des haut-parleurs</translation>
    </message>
    <message>
        <source>Stops Nolvar hearing what your computer is playing back. Leave on unless your mic has its own echo cancellation.</source>
        <translation>Empêche Nolvar d’entendre ce que votre ordinateur diffuse. Laissez activé sauf si votre micro a sa propre annulation d’écho.</translation>
    </message>
    <message>
        <source>WAKE-WORD TUNING</source>
        <translation>RÉGLAGES DU MOT D’ACTIVATION</translation>
    </message>
    <message>
        <source>ALWAYS-ON TUNING</source>
        <translation>RÉGLAGES TOUJOURS ACTIF</translation>
    </message>
    <message>
        <source>Advanced timing</source>
        <translation>Minutage avancé</translation>
    </message>
</context>
<context>
    <name>VoiceLabPane</name>
    <message>
        <source>VoiceLab</source>
        <translation>Labo vocal</translation>
    </message>
    <message>
        <source>See how Nolvar is listening, try out each mode, and tune what matters.</source>
        <translation>Voyez comment Nolvar écoute, essayez chaque mode et réglez ce qui compte.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Mot d’activation</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Toujours actif</translation>
    </message>
    <message>
        <source>LIVE NOW</source>
        <translation>EN DIRECT</translation>
    </message>
    <message>
        <source>TRY IT</source>
        <translation>ESSAYER</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Power-user</source>
        <translation>Experts</translation>
    </message>
</context>
<context>
    <name>VoiceLabRecognitionModel</name>
    <message>
        <source>Nolvar sound model · %1</source>
        <translation>Modèle sonore Nolvar · %1</translation>
    </message>
    <message>
        <source>Acoustic spotter</source>
        <translation>Détecteur acoustique</translation>
    </message>
    <message>
        <source>Phrase spotter</source>
        <translation>Détecteur de phrases</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
</context>
<context>
    <name>VoiceLabSharedRows</name>
    <message>
        <source>Voice-match strictness</source>
        <translation>Exigence de correspondance vocale</translation>
    </message>
    <message>
        <source>How sure Nolvar has to be that it’s your voice before transcribing. Higher = safer but rejects more of your own utterances when the room is noisy; lower = more permissive.</source>
        <translation>À quel point Nolvar doit être sûr que c’est votre voix avant de transcrire. Plus haut = plus sûr mais rejette davantage de vos phrases dans une pièce bruyante&#x202f;; plus bas = plus permissif.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Niveau de peaufinage</translation>
    </message>
    <message>
        <source>How much should I clean up your text after transcription? Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting.</source>
        <translation>À quel point dois-je nettoyer votre texte après la transcription&#x202f;? Rapide reste local sauf si un extrait enregistré correspond&#x202f;; cette dictée utilise alors Soigné. Réécriture reformate entièrement.</translation>
    </message>
</context>
<context>
    <name>VoiceLabStrings</name>
    <message>
        <source>Hold %1 to dictate. Mic stays off the rest of the time.</source>
        <translation>Maintenez %1 pour dicter. Le reste du temps, le micro reste coupé.</translation>
    </message>
    <message>
        <source>Say %1 to start dictating. Only listens for your wake-word — no audio leaves the device until it triggers.</source>
        <translation>Dites %1 pour dicter. N’écoute que votre mot d’activation – aucun audio ne quitte l’appareil avant le déclenchement.</translation>
    </message>
    <message>
        <source>Configure a wake phrase in the Wake-Word tuning section below to start dictating with your voice — no audio leaves the device until it triggers.</source>
        <translation>Configurez une phrase d’activation dans Réglages du mot d’activation ci-dessous pour dicter à la voix – aucun audio ne quitte l’appareil avant le déclenchement.</translation>
    </message>
    <message>
        <source>Nolvar listens continuously and decides itself when to type. Only your verified voice gets transcribed.</source>
        <translation>Nolvar écoute en continu et décide lui-même quand écrire. Seule votre voix vérifiée est transcrite.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>Périphérique inconnu</translation>
    </message>
    <message>
        <source>Hearing speech</source>
        <translation>Parole entendue</translation>
    </message>
    <message>
        <source>Maybe speech</source>
        <translation>Parole possible</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Recording (%1s)</source>
        <translation>Enregistrement (%1 s)</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>%1 fires</source>
        <translation>%1 déclenchements</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>il y a %1 s</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>il y a %1 min</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>il y a %1 h</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>il y a %1 j</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A quoted phrase, in the language&apos;s own quotation marks.</extracomment>
        <translation>« %1 »</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItModel</name>
    <message>
        <source>Try in this mode</source>
        <translation>Essayer dans ce mode</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Traitement…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Listening… speak now, then press Stop when you’re done.</source>
        <translation>À l’écoute… parlez maintenant, puis appuyez sur Arrêter quand vous avez fini.</translation>
    </message>
    <message>
        <source>Transcribing and polishing — should take a couple of seconds.</source>
        <translation>Transcription et peaufinage – quelques secondes suffisent.</translation>
    </message>
    <message>
        <source>Press the button and speak naturally. Always-on uses the speech-detection slider above; if Nolvar doesn’t pick you up, try lowering the threshold.</source>
        <translation>Appuyez sur le bouton et parlez naturellement. Toujours actif utilise le curseur de détection de la parole ci-dessus&#x202f;; si Nolvar ne vous capte pas, baissez le seuil.</translation>
    </message>
    <message>
        <source>Press the button and say something. We’ll run the same transcription + polish as a real wake-word session, but the result stays in VoiceLab.</source>
        <translation>Appuyez sur le bouton et dites quelque chose. Nous faisons la même transcription + peaufinage qu’une vraie session avec mot d’activation, mais le résultat reste dans le Labo vocal.</translation>
    </message>
    <message>
        <source>Press the button and speak. We won’t paste into another app — the polished text drops into your clipboard for inspection.</source>
        <translation>Appuyez sur le bouton et parlez. Rien n’est collé dans une autre application – le texte peaufiné arrive dans votre presse-papiers pour inspection.</translation>
    </message>
    <message>
        <source>(nothing transcribed)</source>
        <translation>(rien de transcrit)</translation>
    </message>
    <message>
        <source>(no polish output)</source>
        <translation>(aucun résultat de peaufinage)</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItRow</name>
    <message>
        <source>Heard</source>
        <translation>Entendu</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Peaufiné</translation>
    </message>
    <message>
        <source>Polished text is on your clipboard — Ctrl+V to paste anywhere.</source>
        <translation>Le texte peaufiné est dans votre presse-papiers – Ctrl+V pour le coller n’importe où.</translation>
    </message>
</context>
<context>
    <name>VoiceLabTuning</name>
    <message>
        <source>Speech detection (built-in mic)</source>
        <translation>Détection de la parole (micro intégré)</translation>
    </message>
    <message>
        <source>How confident Nolvar has to be that what it heard is speech, on the built-in mic and wired headsets. Lower = picks up quieter speech but more false-fires; higher = misses some quiet utterances.</source>
        <translation>Le degré de certitude dont Nolvar a besoin pour considérer ce qu’il entend comme de la parole, avec le micro intégré et les casques filaires. Plus bas = capte une parole plus faible mais se déclenche plus souvent à tort ; plus haut = manque certains propos discrets.</translation>
    </message>
    <message>
        <source>Speech detection (Bluetooth)</source>
        <translation>Détection de la parole (Bluetooth)</translation>
    </message>
    <message>
        <source>Bluetooth headsets have quieter mics, so this slider lives separately. Default leans louder than the built-in mic.</source>
        <translation>Les casques Bluetooth ont des micros plus faibles, d’où ce réglage séparé. La valeur par défaut demande un peu plus de volume qu’avec le micro intégré.</translation>
    </message>
    <message>
        <source>Ignore quieter sounds</source>
        <translation>Ignorer les sons plus faibles</translation>
    </message>
    <message>
        <source>Loudness floor (dB). Sounds below this are dropped before they even reach the speech detector. Lower = more sensitive; higher = ignores faint background.</source>
        <translation>Seuil de volume (dB). Les sons en dessous sont écartés avant même d’atteindre la détection de la parole. Plus bas = plus sensible ; plus haut = ignore le léger bruit de fond.</translation>
    </message>
    <message>
        <source>Listener stall recovery</source>
        <translation>Reprise d’une écoute bloquée</translation>
    </message>
    <message>
        <source>How long Nolvar waits — while you’re actually speaking — before deciding the wake-word listener silently stalled, and restarts it. It never restarts during silence. Lower = recovers faster; higher = more tolerant of a slow recognizer.</source>
        <translation>Combien de temps Nolvar attend – pendant que vous parlez vraiment – avant de conclure que l’écoute du mot d’activation s’est bloquée sans bruit, et la relance. Jamais pendant un silence. Plus bas = reprise plus rapide ; plus haut = plus tolérant envers une reconnaissance lente.</translation>
    </message>
    <message>
        <source>Mic start stall recovery</source>
        <translation>Reprise d’un démarrage de micro bloqué</translation>
    </message>
    <message>
        <source>Safety backstop: if the always-on mic engine gets stuck starting (e.g. a Bluetooth route flip mid-launch) and never goes live, Nolvar force-restarts it after this long. Lower = recovers faster; higher = more tolerant of a slow sound-server bring-up.</source>
        <translation>Filet de sécurité : si le micro de l’écoute permanente reste bloqué au démarrage (par ex. un changement de liaison Bluetooth en plein lancement) et ne devient jamais actif, Nolvar le relance de force après ce délai. Plus bas = reprise plus rapide ; plus haut = plus tolérant envers un serveur de son lent à démarrer.</translation>
    </message>
    <message>
        <source>Wake-word pre-roll</source>
        <translation>Pré-enregistrement du mot d’activation</translation>
    </message>
    <message>
        <source>Audio captured before wake-word fire (500–3000 ms). Higher = catches first spoken words after wake-word.</source>
        <translation>Audio capté avant le déclenchement du mot d’activation (500–3000 ms). Plus haut = saisit les premiers mots prononcés juste après.</translation>
    </message>
    <message>
        <source>Wake-word silence grace</source>
        <translation>Délai de silence après le mot d’activation</translation>
    </message>
    <message>
        <source>After a wake-word fires, ignore silence for this long so you have time to start speaking (1000–5000 ms).</source>
        <translation>Après le mot d’activation, le silence est ignoré pendant ce délai pour vous laisser le temps de commencer à parler (1000–5000 ms).</translation>
    </message>
    <message>
        <source>RMS reject floor</source>
        <translation>Seuil de rejet RMS</translation>
    </message>
    <message>
        <source>Loudness floor (dBFS). Recorded clips below this are dropped before reaching transcription. Lower = more permissive; higher = only loud, clean speech.</source>
        <translation>Seuil de volume (dBFS). Les enregistrements en dessous sont écartés avant la transcription. Plus bas = plus permissif ; plus haut = seulement une parole forte et nette.</translation>
    </message>
    <message>
        <source>Long-utterance fast-path</source>
        <translation>Voie rapide pour les longs propos</translation>
    </message>
    <message>
        <source>Utterances longer than this skip the command-router round-trip and paste directly (5–30 s). Trims ~3 s off long dictations.</source>
        <translation>Les propos plus longs que cela évitent le détour par la reconnaissance des commandes et sont collés directement (5–30 s). Fait gagner environ 3 s sur les longues dictées.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Certitude du mot de fin</translation>
    </message>
    <message>
        <source>Power-user override for the same dial in Settings → Voice. Minimum transcription confidence to accept an end-word cut (35–75 %).</source>
        <translation>Remplace pour les utilisateurs avancés le même réglage de Paramètres → Voix. Certitude minimale de transcription pour accepter une coupure par le mot de fin (35–75 %).</translation>
    </message>
    <message>
        <source>Sensitivity for short wake-words</source>
        <translation>Sensibilité des mots d’activation courts</translation>
    </message>
    <message>
        <source>Words like “Nova” or “Juno” (4–5 letters). Lower = catches more variations like “Noma”/“Lova”; higher = stricter, fewer false fires. Your per-app override list still bounds what can fire, so this is safer than it looks.</source>
        <translation>Des mots comme « Nova » ou « Juno » (4–5 lettres). Plus bas = reconnaît plus de variantes comme « Noma »/« Lova » ; plus haut = plus strict, moins de faux déclenchements. Votre liste par application limite toujours ce qui peut se déclencher, c’est donc plus sûr qu’il n’y paraît.</translation>
    </message>
    <message>
        <source>Sensitivity for long wake-words</source>
        <translation>Sensibilité des mots d’activation longs</translation>
    </message>
    <message>
        <source>Words like “Nolvar” or “hey Nolvar”. Higher = stricter; recommended to keep at 0.82 or above to avoid stray fires on normal speech.</source>
        <translation>Des mots comme « Nolvar » ou « hey Nolvar ». Plus haut = plus strict ; il est conseillé de rester à 0,82 ou plus pour éviter les déclenchements intempestifs pendant une conversation normale.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (short words)</source>
        <translation>Recouvrement phonétique (mots courts)</translation>
    </message>
    <message>
        <source>Secondary check — share of trigram phonemes between what was heard and the wake-word. Rarely needs tuning.</source>
        <translation>Vérification secondaire – part des trigrammes de phonèmes communs à ce qui a été entendu et au mot d’activation. Rarement à régler.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (long words)</source>
        <translation>Recouvrement phonétique (mots longs)</translation>
    </message>
    <message>
        <source>Same secondary check as above, applied to longer wake-words. Rarely needs tuning.</source>
        <translation>La même vérification secondaire que ci-dessus, appliquée aux mots d’activation plus longs. Rarement à régler.</translation>
    </message>
    <message>
        <source>Background noise tolerance (HNR dB)</source>
        <translation>Tolérance au bruit de fond (HNR dB)</translation>
    </message>
    <message>
        <source>Below this harmonic-to-noise ratio, the clip is treated as too noisy to be voice. Lower = lets noisier mics through.</source>
        <translation>En dessous de ce rapport harmoniques/bruit, l’enregistrement est jugé trop bruité pour être une voix. Plus bas = laisse passer des micros plus bruyants.</translation>
    </message>
    <message>
        <source>Noise-like cutoff (spectral flatness)</source>
        <translation>Seuil de type bruit (platitude spectrale)</translation>
    </message>
    <message>
        <source>Above this value the spectrum looks too uniform to be speech. Higher = lets reverberant / processed audio through.</source>
        <translation>Au-dessus de cette valeur, le spectre paraît trop uniforme pour être de la parole. Plus haut = laisse passer un son réverbéré ou traité.</translation>
    </message>
    <message>
        <source>Voice pitch — lower edge (centroid Hz)</source>
        <translation>Hauteur de voix – limite basse (centroïde en Hz)</translation>
    </message>
    <message>
        <source>Anything below this Hz is hard-rejected as bass-only. Lower this if Nolvar rejects your voice when you speak deeply.</source>
        <translation>Tout ce qui est en dessous de cette fréquence est rejeté d’office comme simple basse. Baissez-la si Nolvar rejette votre voix quand vous parlez grave.</translation>
    </message>
    <message>
        <source>Voice pitch — upper edge (centroid Hz)</source>
        <translation>Hauteur de voix – limite haute (centroïde en Hz)</translation>
    </message>
    <message>
        <source>Anything above this Hz is hard-rejected as hiss / cymbal-rich. Raise if Nolvar rejects very high voices or whisper-dictation.</source>
        <translation>Tout ce qui est au-dessus de cette fréquence est rejeté d’office comme sifflement ou cymbales. Montez-la si Nolvar rejette des voix très aiguës ou une dictée chuchotée.</translation>
    </message>
    <message>
        <source>Voice variation tolerance (F0 IQR Hz)</source>
        <translation>Tolérance à la variation de voix (IQR de F0 en Hz)</translation>
    </message>
    <message>
        <source>Soft penalty above this prosodic-width — picks up animated speech with mixed F0 sources (vocals + music).</source>
        <translation>Légère pénalité au-delà de cette amplitude prosodique – repère une parole animée avec des sources de F0 mêlées (chant + musique).</translation>
    </message>
    <message>
        <source>Voice variation hard cap (F0 IQR Hz)</source>
        <translation>Plafond de variation de voix (IQR de F0 en Hz)</translation>
    </message>
    <message>
        <source>Hard rejection threshold above the soft tolerance. Clearly multimodal audio (vocals + bass + drums) lands here.</source>
        <translation>Seuil de rejet strict au-delà de la tolérance souple. Un son clairement multiple (chant + basse + batterie) tombe ici.</translation>
    </message>
    <message>
        <source>Sustained-tone floor (F0 IQR Hz)</source>
        <translation>Plancher des sons tenus (IQR de F0 en Hz)</translation>
    </message>
    <message>
        <source>Below this prosodic width the clip is a sustained tone — synth note, hum, whistled — not natural speech. Lower if Nolvar rejects your monotone deliveries.</source>
        <translation>En dessous de cette amplitude prosodique, l’enregistrement est un son tenu – note de synthé, bourdonnement, sifflement – et non de la parole naturelle. Baissez-la si Nolvar rejette votre diction monotone.</translation>
    </message>
    <message>
        <source>Minimum voiced-frame fraction</source>
        <translation>Part minimale de trames voisées</translation>
    </message>
    <message>
        <source>Below this fraction of voiced frames the clip is mostly silence / drum / noise.</source>
        <translation>En dessous de cette part de trames voisées, l’enregistrement est surtout du silence, de la batterie ou du bruit.</translation>
    </message>
    <message>
        <source>Strong-timbre match bonus</source>
        <translation>Bonus de timbre très ressemblant</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets a small bonus added to the final speaker score, forgiving small pitch quirks for strong timbre matches.</source>
        <translation>Une similarité MFCC au-dessus de cette valeur ajoute un petit bonus au score du locuteur et pardonne de petites variations de hauteur quand le timbre correspond bien.</translation>
    </message>
    <message>
        <source>Adaptive-learning acceptance</source>
        <translation>Acceptation pour l’apprentissage adaptatif</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets accepted as a new adaptive template, slowly improving the voiceprint over time.</source>
        <translation>Une similarité MFCC au-dessus de cette valeur est acceptée comme nouveau modèle adaptatif, ce qui améliore peu à peu l’empreinte vocale.</translation>
    </message>
</context>
<context>
    <name>VoiceLabWakeWordPanelModel</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Preparing wake-word detection</source>
        <translation>Préparation de la détection du mot d’activation</translation>
    </message>
    <message>
        <source>Listening for your wake-word</source>
        <translation>À l’écoute de votre mot d’activation</translation>
    </message>
    <message>
        <source>Blocked: %1</source>
        <translation>Bloqué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Issue: %1</source>
        <translation>Problème&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>VoicePane</name>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>How Nolvar hears you — microphone, voice profile, and timing.</source>
        <translation>Comment Nolvar vous entend – micro, profil vocal et minutage.</translation>
    </message>
    <message>
        <source>VOICE PROFILE</source>
        <translation>PROFIL VOCAL</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>ENTRÉE</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Languages I speak</source>
        <translation>Langues que je parle</translation>
    </message>
    <message>
        <source>END OF DICTATION</source>
        <translation>FIN DE LA DICTÉE</translation>
    </message>
    <message>
        <source>RECOGNITION SENSITIVITY</source>
        <translation>SENSIBILITÉ DE RECONNAISSANCE</translation>
    </message>
    <message>
        <source>ACOUSTIC WAKE MODEL</source>
        <translation>MODÈLE ACOUSTIQUE D’ACTIVATION</translation>
    </message>
    <message>
        <source>Acoustic wake-word model</source>
        <translation>Modèle acoustique du mot d’activation</translation>
    </message>
    <message>
        <source>A second, sound-based ear for the wake word that works in any language and accent, alongside speech recognition. Turn off if you notice false activations.</source>
        <translation>Une seconde oreille, fondée sur le son, pour le mot d’activation, qui fonctionne dans toutes les langues et tous les accents, en plus de la reconnaissance vocale. Désactivez-la si vous constatez de fausses activations.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉINITIALISATION</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults</source>
        <translation>Rétablir les réglages de voix par défaut</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults?</source>
        <translation>Rétablir les réglages de voix par défaut&#x202f;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clears the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces keep their own resets in Voice Lab.</source>
        <translation>Efface les sept réglages vocaux, de la dictée la plus longue au minutage du mot d’activation. La pause qui termine une dictée et l’assemblage des morceaux ont leur propre réinitialisation dans le Labo vocal.</translation>
    </message>
    <message>
        <source>This restores the shipped defaults of the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces are kept; reset those from Voice Lab. This cannot be undone.</source>
        <translation>Les sept réglages vocaux reprennent leurs valeurs d’origine, de la dictée la plus longue au minutage du mot d’activation. La pause qui termine une dictée et l’assemblage des morceaux sont conservés ; réinitialisez-les dans le Labo vocal. Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>VoicePaneModel</name>
    <message>
        <source>Re-enroll your voice</source>
        <translation>Réenregistrer votre voix</translation>
    </message>
    <message>
        <source>Enroll my voice</source>
        <translation>Enregistrer ma voix</translation>
    </message>
    <message>
        <source>Voiceprint saved on this computer. Always-listening only fires for you.</source>
        <translation>Empreinte vocale sauvegardée sur cet ordinateur. L’écoute continue ne se déclenche que pour vous.</translation>
    </message>
    <message>
        <source>Record %1 short phrases so always-listening only fires for you.</source>
        <translation>Enregistrez %1 phrases courtes pour que l’écoute continue ne se déclenche que pour vous.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Sauvegardée</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>CHOISIR</translation>
    </message>
    <message>
        <source>Without a list, speech recognition guesses the language, often wrongly. Pick yours.</source>
        <translation>Sans liste, la reconnaissance vocale devine la langue, souvent à tort. Choisissez les vôtres.</translation>
    </message>
    <message>
        <source>Speech recognition listens for: %1</source>
        <translation>La reconnaissance vocale attend&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>Dictation</source>
        <translation>Dictée</translation>
    </message>
    <message>
        <source>Runs one dictation from the hotkey to the checked recording.</source>
        <translation>Exécute une dictée, du raccourci clavier jusqu’à l’enregistrement vérifié.</translation>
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
        <translation>Le détecteur de mot d’activation n’a reçu aucun audio de l’écoute continue</translation>
    </message>
    <message>
        <source>No wake-word recognition lane is available.</source>
        <translation>Aucune voie de reconnaissance du mot d’activation n’est disponible.</translation>
    </message>
    <message>
        <source>Wake-word recogniser</source>
        <translation>Reconnaissance du mot d’activation</translation>
    </message>
    <message>
        <source>On-device speech recognition listening for your wake words. Required only in wake-word listen mode.</source>
        <translation>Reconnaissance vocale locale qui écoute vos mots d’activation. Requise seulement en mode d’écoute Mot d’activation.</translation>
    </message>
    <message>
        <source>Wake-word recogniser keeps failing: %1. Toggle Hands-free off and on to retry.</source>
        <translation>La reconnaissance du mot d’activation échoue sans cesse&#xa0;: %1. Désactivez puis réactivez Mains libres pour réessayer.</translation>
    </message>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Échec du moteur audio&#xa0;: %1</translation>
    </message>
    <message>
        <source>Wake-word is paused on Bluetooth audio routes.</source>
        <translation>Le mot d’activation est en pause sur les routes audio Bluetooth.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Autorisation de reconnaissance vocale refusée.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Accès au micro refusé.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>La reconnaissance vocale n’est pas disponible pour cette langue.</translation>
    </message>
</context>
<context>
    <name>WakeWordPhraseRules</name>
    <message>
        <source>Too short — needs at least %1 characters.</source>
        <translation>Trop court – au moins %1 caractères.</translation>
    </message>
    <message>
        <source>Already a brand default — works everywhere already.</source>
        <translation>Déjà un mot par défaut – fonctionne déjà partout.</translation>
    </message>
    <message>
        <source>Already in this app’s list.</source>
        <translation>Déjà dans la liste de cette application.</translation>
    </message>
    <message>
        <source>Max %1 per app.</source>
        <translation>%1 au plus par application.</translation>
    </message>
</context>
<context>
    <name>WebAuthMessages</name>
    <message>
        <source>Sign-in failed. Try again.</source>
        <translation>Échec de la connexion. Réessayez.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar a renvoyé une réponse de connexion non valide. Réessayez.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Impossible de joindre Nolvar. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable. Try Apple sign-in or try again later.</source>
        <translation>La connexion avec Google est temporairement indisponible. Essayez la connexion avec Apple ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>This sign-in request expired. Start again from the app.</source>
        <translation>Cette demande de connexion a expiré. Recommencez depuis l’application.</translation>
    </message>
    <message>
        <source>This sign-in request could not be verified. Start again from the app.</source>
        <translation>Cette demande de connexion n’a pas pu être vérifiée. Recommencez depuis l’application.</translation>
    </message>
    <message>
        <source>Your web sign-in is no longer valid. Start again from the app.</source>
        <translation>Votre connexion web n’est plus valide. Recommencez depuis l’application.</translation>
    </message>
    <message>
        <source>The sign-in request was rejected. Start again from the app.</source>
        <translation>La demande de connexion a été refusée. Recommencez depuis l’application.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t finish sign-in. Try again.</source>
        <translation>Nolvar n’a pas pu terminer la connexion. Réessayez.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in request securely.</source>
        <translation>Impossible d’enregistrer la demande de connexion en toute sécurité.</translation>
    </message>
    <message>
        <source>Couldn’t build the sign-in URL.</source>
        <translation>Impossible de créer l’URL de connexion.</translation>
    </message>
    <message>
        <source>Couldn’t open the sign-in page.</source>
        <translation>Impossible d’ouvrir la page de connexion.</translation>
    </message>
    <message>
        <source>This sign-in request expired — start again from the app.</source>
        <translation>Cette demande de connexion a expiré – recommencez depuis l’application.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in result securely. Try again.</source>
        <translation>Impossible d’enregistrer le résultat de la connexion en toute sécurité. Réessayez.</translation>
    </message>
    <message>
        <source>The sign-in callback was incomplete — start again from the app.</source>
        <translation>Le retour de connexion était incomplet – recommencez depuis l’application.</translation>
    </message>
    <message>
        <source>No sign-in is in progress on this computer — start again from the app.</source>
        <translation>Aucune connexion n’est en cours sur cet ordinateur – recommencez depuis l’application.</translation>
    </message>
    <message>
        <source>This sign-in link is no longer active — start again from the app.</source>
        <translation>Ce lien de connexion n’est plus actif – recommencez depuis l’application.</translation>
    </message>
    <message>
        <source>This sign-in link was not valid for this sign-in. Finish signing in in your browser, or start again from the app.</source>
        <translation>Ce lien de connexion n’était pas valide pour cette connexion. Terminez la connexion dans votre navigateur, ou recommencez depuis l’application.</translation>
    </message>
    <message>
        <source>Couldn’t make Nolvar the app that opens nolvar:// links, so the browser could not return the sign-in to it. Choose Nolvar for these links in your desktop’s default applications, then try again.</source>
        <translation>Impossible de faire de Nolvar l&apos;application qui ouvre les liens nolvar://, le navigateur ne peut donc pas lui renvoyer la connexion. Choisissez Nolvar pour ces liens dans les applications par défaut de votre bureau, puis réessayez.</translation>
    </message>
    <message>
        <source>Your keyring is locked, so Nolvar can’t keep your sign-in safe. Unlock it, then try again.</source>
        <translation>Votre trousseau est verrouillé, Nolvar ne peut donc pas conserver votre connexion en sécurité. Déverrouillez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering, so Nolvar can’t keep your sign-in safe. Try again in a moment.</source>
        <translation>Votre trousseau ne répond pas, Nolvar ne peut donc pas conserver votre connexion en sécurité. Réessayez dans un instant.</translation>
    </message>
</context>
</TS>
