<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AIPolishVisual</name>
    <message>
        <source>YOU SAID</source>
        <translation>TWOJE SŁOWA</translation>
    </message>
    <message>
        <source>NOLVAR POLISHED</source>
        <translation>NOLVAR WYSZLIFOWAŁ</translation>
    </message>
    <message>
        <source>um so like i think we should ship it tomorrow i guess</source>
        <translation>no więc jakby myślę że powinniśmy to wypuścić jutro chyba</translation>
    </message>
    <message>
        <source>I think we should ship it tomorrow.</source>
        <translation>Myślę, że powinniśmy to wypuścić jutro.</translation>
    </message>
</context>
<context>
    <name>AIServiceError</name>
    <message>
        <source>Couldn’t read audio file at %1.</source>
        <translation>Nie można odczytać pliku dźwiękowego %1.</translation>
    </message>
    <message>
        <source>Mic is too quiet (%1 dBFS). Speak louder or check your desktop’s sound settings → Input volume.</source>
        <translation>Mikrofon jest za cichy (%1 dBFS). Mów głośniej lub sprawdź ustawienia dźwięku → Głośność wejścia.</translation>
    </message>
    <message>
        <source>Transcript came back empty — try again.</source>
        <translation>Transkrypcja jest pusta — spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar’s transcription service. Check your connection and try again.</source>
        <translation>Brak połączenia z usługą transkrypcji Nolvar. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>APIError</name>
    <message>
        <source>Backend returned an empty response.</source>
        <translation>Serwer zwrócił pustą odpowiedź.</translation>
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
        <translation>Logowanie, profil i sesja.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>TOŻSAMOŚĆ</translation>
    </message>
    <message>
        <source>CONNECT ACCOUNT</source>
        <translation>POŁĄCZ KONTO</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>SESJA</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <source>Disconnects this computer from the current account. Local library, settings, and voice profile stay on this computer.</source>
        <translation>Odłącza ten komputer od bieżącego konta. Lokalna biblioteka, ustawienia i profil głosu zostają na tym komputerze.</translation>
    </message>
    <message>
        <source>Delete account data</source>
        <translation>Usuń dane konta</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Nie udało się usunąć</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Delete account data?</source>
        <translation>Usunąć dane konta?</translation>
    </message>
    <message>
        <source>This removes your Nolvar account from the server (profile, sessions, refresh tokens and usage records) and wipes every dictation, snippet, dictionary entry, voice profile, and tone preset on this computer. This cannot be undone.</source>
        <translation>Twoje konto Nolvar zostanie usunięte z serwera (profil, sesje, tokeny odświeżania i dane o użyciu), a wszystkie dyktowania, wstawki, wpisy słownika, profil głosu i tony na tym komputerze zostaną wymazane. Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Sign out of Nolvar?</source>
        <translation>Wylogować się z Nolvar?</translation>
    </message>
    <message>
        <source>Dictation stops until you sign in again. Your library, settings, and voice profile stay on this computer.</source>
        <translation>Dyktowanie będzie niedostępne, dopóki nie zalogujesz się ponownie. Biblioteka, ustawienia i profil głosu zostają na tym komputerze.</translation>
    </message>
</context>
<context>
    <name>AccountPaneModel</name>
    <message>
        <source>The account could not be deleted. Please try again.</source>
        <translation>Nie udało się usunąć konta. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Nie zalogowano</translation>
    </message>
    <message>
        <source>Continue with Apple or Google in your browser to secure your account.</source>
        <translation>Kontynuuj przez Apple lub Google w przeglądarce, aby zabezpieczyć konto.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Opening browser…</source>
        <translation>Otwieranie przeglądarki…</translation>
    </message>
    <message>
        <source>Waiting for browser…</source>
        <translation>Oczekiwanie na przeglądarkę…</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Kończenie logowania…</translation>
    </message>
    <message>
        <source>Sign in with browser</source>
        <translation>Zaloguj przez przeglądarkę</translation>
    </message>
    <message>
        <source>Complete sign-in in your browser — you’ll come back here automatically.</source>
        <translation>Dokończ logowanie w przeglądarce — wrócisz tu automatycznie.</translation>
    </message>
    <message>
        <source>Connect your real Apple/Google account. Your settings and voice profile stay on this computer and are claimed by your account — nothing is lost.</source>
        <translation>Połącz prawdziwe konto Apple/Google. Ustawienia i profil głosu zostają na tym komputerze i przechodzą na Twoje konto — nic nie zginie.</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Usuwanie…</translation>
    </message>
    <message>
        <source>Removes your account from the server and wipes every dictation, snippet, and note on this computer. Cannot be undone.</source>
        <translation>Usuwa konto z serwera i wymazuje wszystkie dyktowania, wstawki i notatki na tym komputerze. Nie można cofnąć.</translation>
    </message>
    <message>
        <source>Sign in to delete</source>
        <translation>Zaloguj się, aby usunąć</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Trwa…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>ActivationPane</name>
    <message>
        <source>Activation</source>
        <translation>Aktywacja</translation>
    </message>
    <message>
        <source>How Nolvar is triggered — hotkey, pointer gesture, and always-listening mode.</source>
        <translation>Jak uruchamia się Nolvar — skrót klawiszowy, gest wskaźnikiem i tryb ciągłego słuchania.</translation>
    </message>
    <message>
        <source>Accessibility access is OFF</source>
        <translation>Dostępność jest WYŁĄCZONA</translation>
    </message>
    <message>
        <source>Nolvar blocks dictation until desktop accessibility (AT-SPI) is on, because polished text must be inserted into the focused field reliably.</source>
        <translation>Nolvar blokuje dyktowanie, dopóki dostępność pulpitu (AT-SPI) jest wyłączona, bo wyszlifowany tekst musi trafiać niezawodnie do aktywnego pola.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>URUCHAMIANIE</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Skrót klawiszowy</translation>
    </message>
    <message>
        <source>Hold the hotkey to dictate; release to stop.</source>
        <translation>Przytrzymaj skrót, aby dyktować; puść, aby zakończyć.</translation>
    </message>
    <message>
        <source>Double-press hold to dictate</source>
        <translation>Podwójne kliknięcie z przytrzymaniem</translation>
    </message>
    <message>
        <source>Double-click and keep holding on your touchpad or mouse. Release to insert; quick double-clicks stay normal.</source>
        <translation>Kliknij dwukrotnie i przytrzymaj na touchpadzie lub myszy. Puść, aby wstawić; szybkie dwukliki działają normalnie.</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>TRYB</translation>
    </message>
    <message>
        <source>WAKE WORDS</source>
        <translation>SŁOWA WYBUDZAJĄCE</translation>
    </message>
    <message>
        <source>Brand defaults like “nolvar” and “hey nolvar” always work — no setup needed.</source>
        <translation>Słowa marki, takie jak „nolvar” i „hey nolvar”, działają zawsze — bez konfiguracji.</translation>
    </message>
    <message>
        <source>To add your own wake words for a specific app (e.g. say “hey chat” when Telegram is focused), open Apps → pick the app → set its mode to WAKE — the wake-words editor and tester appear there.</source>
        <translation>Aby dodać własne słowa aktywujące dla konkretnej aplikacji (np. „hey chat”, gdy aktywny jest Telegram), otwórz Aplikacje → wybierz aplikację → ustaw tryb SŁOWO AKTYWUJĄCE — pojawią się tam edytor i test słów aktywujących.</translation>
    </message>
</context>
<context>
    <name>AdvisoryContent</name>
    <message>
        <source>Dismiss for 4 hours</source>
        <translation>Ukryj na 4 godziny</translation>
    </message>
</context>
<context>
    <name>AfterPastePane</name>
    <message>
        <source>After paste</source>
        <translation>Po wklejeniu</translation>
    </message>
    <message>
        <source>Clipboard behaviour and the action Nolvar fires after dropping polished text into the focused field. Per-app overrides win when set.</source>
        <translation>Obsługa schowka i akcja Nolvar po wklejeniu wyszlifowanego tekstu do aktywnego pola. Ustawienia aplikacji mają pierwszeństwo.</translation>
    </message>
    <message>
        <source>NOLVAR CLIPBOARD</source>
        <translation>SCHOWEK NOLVAR</translation>
    </message>
    <message>
        <source>POST-ACTION</source>
        <translation>AKCJA PO WKLEJENIU</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>WYBRANA</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Opóźnienie akcji</translation>
    </message>
    <message>
        <source>Wait after the paste before pressing the selected action. Higher is safer for Electron/WebView apps under load.</source>
        <translation>Czas po wklejeniu przed naciśnięciem wybranej akcji. Dłuższy jest bezpieczniejszy dla obciążonych aplikacji Electron/WebView.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Przywróć automatyczne</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard?</source>
        <translation>Wyczyścić schowek Nolvar?</translation>
    </message>
    <message>
        <source>Every text Nolvar kept in its own clipboard history is removed. The system clipboard stays as it is.</source>
        <translation>Wszystkie teksty, które Nolvar przechowywał we własnej historii schowka, zostaną usunięte. Schowek systemowy pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>AfterPastePaneModel</name>
    <message>
        <source>OFF</source>
        <translation>WYŁ.</translation>
    </message>
    <message>
        <source>Preserve system clipboard</source>
        <translation>Zachowuj schowek systemowy</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ.</translation>
    </message>
    <message>
        <source>Paste latest Nolvar item</source>
        <translation>Wklej ostatni element Nolvar</translation>
    </message>
    <message>
        <source>Insert the latest dictated or captured Nolvar text without permanently replacing Ctrl+C.</source>
        <translation>Wstaw ostatni podyktowany lub przechwycony tekst Nolvar bez trwałego zastępowania Ctrl+C.</translation>
    </message>
    <message>
        <source>Capture selection to Nolvar</source>
        <translation>Przechwyć zaznaczenie do Nolvar</translation>
    </message>
    <message>
        <source>Copy selected text into Nolvar Clipboard, then put the system clipboard back the way it was.</source>
        <translation>Skopiuj zaznaczony tekst do schowka Nolvar, a potem przywróć schowek systemowy.</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard</source>
        <translation>Wyczyść schowek Nolvar</translation>
    </message>
    <message>
        <source>Local Nolvar-owned text history only; your normal system clipboard is never stored here.</source>
        <translation>Tylko lokalna historia tekstów Nolvar; zwykły schowek systemowy nigdy nie jest tu zapisywany.</translation>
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
        <translation>Po wstawieniu tekstu przez schowek Nolvar przywraca to, co skopiowano przed dyktowaniem.</translation>
    </message>
</context>
<context>
    <name>AlwaysListenModeTexts</name>
    <message>
        <source>ALWAYS</source>
        <translation>ZAWSZE</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>SŁOWO</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>KLAWISZ</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Zawsze włączone</translation>
    </message>
    <message>
        <source>Wake word</source>
        <translation>Słowo wybudzające</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Every voiced utterance gets transcribed. Speaker verification gates non-owner voices. Mic is always hot.</source>
        <translation>Każda wypowiedź jest transkrybowana. Weryfikacja mówcy odcina obce głosy. Mikrofon jest zawsze włączony.</translation>
    </message>
    <message>
        <source>Say a trigger phrase to start dictating. Audio stays local until the trigger fires.</source>
        <translation>Powiedz frazę wyzwalającą, aby zacząć dyktować. Dźwięk zostaje na komputerze, dopóki fraza nie zadziała.</translation>
    </message>
    <message>
        <source>Push-to-talk only. Mic is off; press the dictation hotkey to capture a single utterance.</source>
        <translation>Tylko „naciśnij i mów”. Mikrofon jest wyłączony; naciśnij skrót dyktowania, aby nagrać jedną wypowiedź.</translation>
    </message>
</context>
<context>
    <name>AmbientListener</name>
    <message>
        <source>Couldn’t start ambient listener: </source>
        <translation>Nie można uruchomić słuchania w tle: </translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: engine.start timed out after %1s.</source>
        <translation>Nie można uruchomić słuchania w tle: engine.start nie odpowiedział w ciągu %1 s.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Odmówiono dostępu do mikrofonu.</translation>
    </message>
    <message>
        <source>Microphone capture is already active.</source>
        <translation>Mikrofon już nagrywa.</translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: the input device changed during startup.</source>
        <translation>Nie można uruchomić słuchania w tle: urządzenie wejściowe zmieniło się podczas uruchamiania.</translation>
    </message>
    <message>
        <source>Ambient microphone</source>
        <translation>Mikrofon w tle</translation>
    </message>
    <message>
        <source>Captures audio from your microphone in the background, feeding wake-word, always-on, and voice classifiers.</source>
        <translation>Przechwytuje dźwięk z mikrofonu w tle na potrzeby słów wybudzających, trybu „Zawsze włączony” i rozpoznawania głosu.</translation>
    </message>
    <message>
        <source>ambient input pin failed and current route is Bluetooth</source>
        <translation>błąd wejścia słuchania w tle, bieżąca trasa to Bluetooth</translation>
    </message>
    <message>
        <source>input format read raised on a torn-down route (%1)</source>
        <translation>odczyt formatu wejścia na zamkniętej trasie (%1)</translation>
    </message>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>Format dźwięku wejściowego niedostępny (%1 Hz / %2 kan.).</translation>
    </message>
    <message>
        <source>No audio from microphone</source>
        <translation>Brak dźwięku z mikrofonu</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Uruchamianie mikrofonu</translation>
    </message>
    <message>
        <source>microphone permission is not granted</source>
        <translation>brak dostępu do mikrofonu</translation>
    </message>
    <message>
        <source>no signed-in user</source>
        <translation>brak zalogowanego użytkownika</translation>
    </message>
    <message>
        <source>timed out waiting for shared mic engine</source>
        <translation>przekroczono czas oczekiwania na wspólny silnik mikrofonu</translation>
    </message>
    <message>
        <source>No audio input device</source>
        <translation>Brak urządzenia wejścia dźwięku</translation>
    </message>
    <message>
        <source>Microphone stopped — tap to restart</source>
        <translation>Mikrofon zatrzymany — kliknij, aby uruchomić ponownie</translation>
    </message>
    <message>
        <source>Ambient listener could not start after %1 hard-abort recoveries.</source>
        <translation>Słuchanie w tle nie uruchomiło się po %1 awaryjnych restartach.</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The local store opens: it was left where it is</source>
        <translation>Lokalna baza się otwiera: pozostawiono ją na miejscu</translation>
    </message>
    <message>
        <source>The damaged local store was kept as %1; a fresh one begins</source>
        <translation>Uszkodzoną lokalną bazę zachowano jako %1; zaczyna się nowa</translation>
    </message>
    <message>
        <source>The damaged local store could not be moved aside</source>
        <translation>Nie udało się odłożyć uszkodzonej lokalnej bazy</translation>
    </message>
    <message>
        <source>The local store could not be opened (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Start Nolvar with %2 to keep the damaged file aside and begin a fresh store.</source>
        <translation>Nie można otworzyć lokalnej bazy (%1): historia, słownik, wstawki i notatki są tylko w pamięci i przepadną po zamknięciu. Uruchom Nolvar z %2, aby odłożyć uszkodzony plik i zacząć nową bazę.</translation>
    </message>
    <message>
        <source>No private folder for temporary files could be made (check XDG_RUNTIME_DIR and the temporary folder): dictation and the event journal cannot work</source>
        <translation>Nie można utworzyć prywatnego katalogu na pliki tymczasowe (sprawdź XDG_RUNTIME_DIR i katalog tymczasowy): dyktowanie i dziennik zdarzeń nie mogą działać</translation>
    </message>
    <message>
        <source>Nolvar is already running: the local store was left where it is. Quit Nolvar, then start it with %1 again.</source>
        <translation>Nolvar już działa: lokalna baza została na miejscu. Zamknij Nolvar, a potem uruchom go ponownie z %1.</translation>
    </message>
    <message>
        <source>The local store is in use by another program: it was left where it is</source>
        <translation>Lokalna baza jest używana przez inny program: została na miejscu</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar: it was left where it is</source>
        <translation>Lokalna baza została zapisana przez nowszą wersję Nolvar: została na miejscu</translation>
    </message>
    <message>
        <source>The local store is in use by another program (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Close that program, then start Nolvar again.</source>
        <translation>Lokalna baza jest używana przez inny program (%1): historia, słownik, fragmenty i notatki są tylko w pamięci i przepadną po zamknięciu. Zamknij ten program, a potem uruchom Nolvar ponownie.</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar (%1): it is kept as it is, and history, dictionary, snippets and notes are kept in memory only and are lost on quit. Update Nolvar to use it again.</source>
        <translation>Lokalna baza została zapisana przez nowszą wersję Nolvar (%1): zostaje bez zmian, a historia, słownik, fragmenty i notatki są tylko w pamięci i przepadną po zamknięciu. Zaktualizuj Nolvar, aby znów z niej korzystać.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1) and could not be moved aside: settings are kept in memory only and are lost on quit.</source>
        <translation>Nie udało się bezpiecznie odczytać pliku ustawień (%1) ani go odłożyć: ustawienia są tylko w pamięci i przepadną po zamknięciu.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1): it was kept as %2 and Nolvar starts with its default settings.</source>
        <translation>Nie udało się bezpiecznie odczytać pliku ustawień (%1): zachowano go jako %2, a Nolvar startuje z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1) and was left as it is: Nolvar keeps its settings.</source>
        <translation>Nie udało się bezpiecznie odczytać zmiany pliku ustawień wprowadzonej podczas działania Nolvar (%1); plik pozostawiono bez zmian: Nolvar zachowuje swoje ustawienia.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1): it was kept as %2 and Nolvar keeps its settings.</source>
        <translation>Nie udało się bezpiecznie odczytać zmiany pliku ustawień wprowadzonej podczas działania Nolvar (%1): zachowano ją jako %2, a Nolvar zachowuje swoje ustawienia.</translation>
    </message>
</context>
<context>
    <name>AppEditorRows</name>
    <message>
        <source>GLOBAL</source>
        <translation>GLOBALNE</translation>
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
        <translation>Powiedz Nolvar, jak szlifować tekst w tej aplikacji.</translation>
    </message>
    <message>
        <source>clipboard-only delivery</source>
        <translation>dostarczanie tylko przez schowek</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>ta aplikacja</translation>
    </message>
    <message>
        <source>this app’s built-in behaviour</source>
        <translation>wbudowane zachowanie tej aplikacji</translation>
    </message>
    <message>
        <source>global settings</source>
        <translation>ustawienia globalne</translation>
    </message>
    <message>
        <source>global auto-send</source>
        <translation>globalne automatyczne wysyłanie</translation>
    </message>
</context>
<context>
    <name>AppListRow</name>
    <message>
        <source>Remove app</source>
        <translation>Usuń aplikację</translation>
    </message>
</context>
<context>
    <name>AppListenModeModel</name>
    <message>
        <source>GLOBAL</source>
        <translation>GLOBALNE</translation>
    </message>
</context>
<context>
    <name>AppListenModeSection</name>
    <message>
        <source>Listen mode in this app</source>
        <translation>Tryb słuchania w tej aplikacji</translation>
    </message>
    <message>
        <source>When the mic should be hot in this app. Global follows Settings → Activation → Mode; choosing a mode here overrides it for this app.</source>
        <translation>Kiedy mikrofon ma być włączony w tej aplikacji. Tryb globalny stosuje Ustawienia → Aktywacja → Tryb; tryb wybrany tutaj zastępuje go w tej aplikacji.</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Add an app</source>
        <translation>Dodaj aplikację</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Szukaj aplikacji…</translation>
    </message>
    <message>
        <source>LOCKED</source>
        <translation>ZABLOKOWANE</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditor</name>
    <message>
        <source>Polish intensity</source>
        <translation>Stopień szlifowania</translation>
    </message>
    <message>
        <source>Polish using</source>
        <translation>Szlifuj za pomocą</translation>
    </message>
    <message>
        <source>Use global default</source>
        <translation>Wartość globalna</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation in this app. One paragraph max.</source>
        <translation>Opisz prostymi słowami, jak Nolvar ma przepisywać dyktowanie w tej aplikacji. Najwyżej jeden akapit.</translation>
    </message>
    <message>
        <source>Paste a few real messages you’ve written in %1. Nolvar will mimic the voice on polish.</source>
        <translation>Wklej kilka swoich prawdziwych wiadomości z %1. Nolvar naśladuje ten styl przy szlifowaniu.</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Usuń próbkę</translation>
    </message>
    <message>
        <source>Paste a message…</source>
        <translation>Wklej wiadomość…</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Dodaj próbkę</translation>
    </message>
    <message>
        <source>Pause windows</source>
        <translation>Pauzy</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Po wklejeniu</translation>
    </message>
    <message>
        <source>Use inherited default</source>
        <translation>Wartość dziedziczona</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>WYBRANA</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Opóźnienie akcji</translation>
    </message>
    <message>
        <source>Wait after Ctrl+V before pressing the selected action in this app. Raise it for Electron/WebView apps if Send beats paste.</source>
        <translation>Czas po Ctrl+V przed naciśnięciem wybranej akcji w tej aplikacji. Zwiększ dla Electron/WebView, jeśli wysyłanie wyprzedza wklejenie.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Przywróć automatyczne</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>Usuń aplikację</translation>
    </message>
    <message>
        <source>Whatever’s selected in the Polish pane.</source>
        <translation>To, co wybrano w panelu Szlifowanie.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Własne polecenie szlifowania</translation>
    </message>
    <message>
        <source>My voice samples</source>
        <translation>Moje próbki głosu</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditorModel</name>
    <message>
        <source>Always render output in English.</source>
        <translation>Zawsze po angielsku.</translation>
    </message>
    <message>
        <source>Keep the original language.</source>
        <translation>Zachowaj język oryginału.</translation>
    </message>
    <message>
        <source>Paste real messages — Nolvar mimics the voice.</source>
        <translation>Wklej prawdziwe wiadomości — Nolvar naśladuje styl.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples saved.</source>
        <translation>
            <numerusform>Zapisano %n próbkę.</numerusform>
            <numerusform>Zapisano %n próbki.</numerusform>
            <numerusform>Zapisano %n próbek.</numerusform>
        </translation>
    </message>
    <message>
        <source>Currently %1 from %2.</source>
        <translation>Obecnie %1 z %2.</translation>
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
        <translation>Pauza MIĘDZY zdaniami (okno łączenia)</translation>
    </message>
    <message>
        <source>After the recorder closes, how long before paste fires. Starting a new sentence inside this window merges both into one paste.</source>
        <translation>Jak długo po zamknięciu nagrywania czekać na wklejenie. Nowe zdanie w tym czasie łączy się z poprzednim w jedno wklejenie.</translation>
    </message>
    <message>
        <source>Max dictation length</source>
        <translation>Maks. długość dyktowania</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation in this app. Above this Nolvar force-stops even mid-sentence. GLOBAL = inherit the value from Settings → Voice.</source>
        <translation>Twardy limit jednego dyktowania w tej aplikacji. Powyżej Nolvar przerywa nawet w połowie zdania. GLOBALNE = wartość z Ustawienia → Głos.</translation>
    </message>
    <message>
        <source>Pause INSIDE a sentence</source>
        <translation>Pauza WEWNĄTRZ zdania</translation>
    </message>
    <message>
        <source>How long of a mid-sentence silence before the recorder closes. Bigger = pause-and-think without splitting.</source>
        <translation>Jak długa cisza w środku zdania zamyka nagrywanie. Więcej = można pomyśleć bez dzielenia.</translation>
    </message>
    <message>
        <source>Render output in your second language (see Voice → Languages I speak). Falls back to English.</source>
        <translation>Tekst w Twoim drugim języku (zob. Głos → Moje języki). W przeciwnym razie po angielsku.</translation>
    </message>
</context>
<context>
    <name>AppUpdateService</name>
    <message>
        <source>6 hours</source>
        <translation>6 godzin</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Zaktualizuj %1</translation>
    </message>
    <message>
        <source>Ready %1</source>
        <translation>Gotowe %1</translation>
    </message>
    <message>
        <source>From your package manager</source>
        <translation>Z menedżera pakietów</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Błąd sprawdzania</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Sprawdzanie...</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktualna wersja</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Dostępna jest wersja %1.</translation>
    </message>
    <message>
        <source>Version %1 is downloaded and ready to install.</source>
        <translation>Wersja %1 jest pobrana i gotowa do instalacji.</translation>
    </message>
    <message>
        <source>The Nolvar updater checks for updates about every %1.</source>
        <translation>Nolvar sprawdza aktualizacje mniej więcej co %1.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Aktualizacje wył. (dev)</translation>
    </message>
    <message>
        <source>Contacting the update server.</source>
        <translation>Łączenie z serwerem aktualizacji…</translation>
    </message>
    <message>
        <source>This build is the latest one the update server offers.</source>
        <translation>To najnowsza kompilacja, jaką oferuje serwer aktualizacji.</translation>
    </message>
    <message>
        <source>Development builds never update themselves. Set nolvar.updates.allowInDevelopmentBuild to true to check for updates in this build.</source>
        <translation>Kompilacje deweloperskie nigdy nie aktualizują się same. Ustaw nolvar.updates.allowInDevelopmentBuild na true, aby sprawdzać aktualizacje w tej kompilacji.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsModel</name>
    <message>
        <source>Switch chat by voice</source>
        <translation>Przełączanie czatu głosem</translation>
    </message>
    <message>
        <source>Say “switch to chat about X”. Finds and opens the chat by name.</source>
        <translation>Powiedz „switch to chat about X”. Znajduje i otwiera czat po nazwie.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsSection</name>
    <message>
        <source>Voice commands in this app</source>
        <translation>Polecenia głosowe w tej aplikacji</translation>
    </message>
    <message>
        <source>Custom trigger phrases</source>
        <translation>Własne frazy wyzwalające</translation>
    </message>
    <message>
        <source>Comma-separated. Mapped to chat-switch alongside the built-in phrase “switch to chat”.</source>
        <translation>Oddzielone przecinkami. Przełączają czat tak jak wbudowana fraza „switch to chat”.</translation>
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
        <translation>Frazy, które budzą Nolvar, gdy aktywna jest aplikacja %1. „nolvar”, „hey nolvar” itp. działają wszędzie domyślnie — tutaj dodasz dodatkowe tylko dla tej aplikacji.</translation>
    </message>
    <message>
        <source>No custom wake words yet. Add one below — e.g. “%1” or any phrase you’d say to dictate into this app.</source>
        <translation>Brak własnych słów wybudzających. Dodaj jedno poniżej — np. „%1” lub dowolną frazę do dyktowania w tej aplikacji.</translation>
    </message>
    <message>
        <source>Listening — say it now</source>
        <translation>Słucham — powiedz to teraz</translation>
    </message>
    <message>
        <source>Detected!</source>
        <translation>Wykryto!</translation>
    </message>
    <message>
        <source>Didn’t catch it — adjust pronunciation or try a longer phrase</source>
        <translation>Nie wychwycono — zmień wymowę lub spróbuj dłuższej frazy</translation>
    </message>
    <message>
        <source>(silence — speak now)</source>
        <translation>(cisza — mów teraz)</translation>
    </message>
    <message>
        <source>(no transcript)</source>
        <translation>(brak transkrypcji)</translation>
    </message>
    <message>
        <source>Only English speech is heard on Linux: a phrase in another language is kept, but a test of it will not match.</source>
        <translation>W Linuksie rozpoznawana jest tylko mowa angielska: fraza w innym języku zostanie zachowana, ale jej test nie da dopasowania.</translation>
    </message>
    <message>
        <source>Wake-word detector isn’t running. To test, either switch your global mode to Wake Word in Settings → Activation → Mode, or bring %1 to the front so its own mode applies.</source>
        <translation>Wykrywanie słowa wybudzającego nie działa. Aby przetestować, ustaw tryb globalny „Słowo wybudzające” w Ustawienia → Aktywacja → Tryb albo przenieś %1 na pierwszy plan, aby zadziałało jej własne ustawienie.</translation>
    </message>
    <message>
        <source>The detector picks the wake words of the app in front when it hears one. This test only watches what is heard so far, so it works even while Nolvar is in front.</source>
        <translation>Wykrywanie bierze słowa wybudzające aplikacji na pierwszym planie, gdy usłyszy jedno z nich. Ten test śledzi tylko to, co dotąd usłyszano, więc działa także wtedy, gdy Nolvar jest na pierwszym planie.</translation>
    </message>
</context>
<context>
    <name>AppWakeWordsSection</name>
    <message>
        <source>Wake words for this app</source>
        <translation>Słowa wybudzające dla tej aplikacji</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Słucham…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>Remove wake word</source>
        <translation>Usuń słowo wybudzające</translation>
    </message>
    <message>
        <source>Add a wake word for this app…</source>
        <translation>Dodaj słowo wybudzające dla tej aplikacji…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Close test</source>
        <translation>Zamknij test</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Cel: </translation>
    </message>
    <message>
        <source>Heard: </source>
        <translation>Usłyszano: </translation>
    </message>
</context>
<context>
    <name>AppcastReader</name>
    <message>
        <source>The update feed holds no channel.</source>
        <translation>Źródło aktualizacji nie zawiera kanału.</translation>
    </message>
</context>
<context>
    <name>AppcastUpdater</name>
    <message>
        <source>The update feed must be served over HTTPS.</source>
        <translation>Kanał aktualizacji musi być udostępniany przez HTTPS.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MB; it was not read.</source>
        <translation>Kanał aktualizacji ma ponad 1 MB; nie został odczytany.</translation>
    </message>
    <message>
        <source>The update feed answered with status %1.</source>
        <translation>Kanał aktualizacji odpowiedział kodem %1.</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Nie można odczytać kanału aktualizacji: %1</translation>
    </message>
    <message>
        <source>The update feed offers a release whose signed details do not hold; it was ignored.</source>
        <translation>Kanał aktualizacji oferuje wydanie z niepoprawnymi podpisanymi danymi; pominięto je.</translation>
    </message>
    <message>
        <source>The update archive must be served over HTTPS.</source>
        <translation>Archiwum aktualizacji musi być udostępniane przez HTTPS.</translation>
    </message>
    <message>
        <source>The update archive is too large.</source>
        <translation>Archiwum aktualizacji jest za duże.</translation>
    </message>
    <message>
        <source>There is no folder to keep the update in.</source>
        <translation>Brak katalogu na aktualizację.</translation>
    </message>
    <message>
        <source>The update archive is larger than the feed says; it was discarded.</source>
        <translation>Archiwum aktualizacji jest większe, niż podaje kanał; odrzucono je.</translation>
    </message>
    <message>
        <source>The update archive answered with status %1.</source>
        <translation>Archiwum aktualizacji odpowiedziało kodem %1.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>Nie można zapisać aktualizacji w %1.</translation>
    </message>
    <message>
        <source>The update archive’s signature is not valid; it was discarded.</source>
        <translation>Podpis archiwum aktualizacji jest nieprawidłowy; archiwum usunięto.</translation>
    </message>
</context>
<context>
    <name>AppleUser</name>
    <message>
        <source>Nolvar user</source>
        <translation>Użytkownik Nolvar</translation>
    </message>
</context>
<context>
    <name>ApplicationShell</name>
    <message>
        <source>Sign-in kept for this session only</source>
        <translation>Logowanie zachowane tylko na tę sesję</translation>
    </message>
    <message>
        <source>Your desktop has no secret store (such as GNOME Keyring or KWallet), so Nolvar keeps your sign-in in memory and you will sign in again after a restart.</source>
        <translation>Twój pulpit nie ma magazynu haseł (takiego jak GNOME Keyring lub KWallet), więc Nolvar trzyma logowanie w pamięci i po ponownym uruchomieniu trzeba zalogować się znowu.</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>Twój pęk kluczy jest zablokowany</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring. Unlock it and Nolvar signs you back in by itself.</source>
        <translation>Nolvar przechowuje Twoje logowanie w pęku kluczy. Odblokuj go, a Nolvar sam zaloguje Cię ponownie.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering</source>
        <translation>Twój pęk kluczy nie odpowiada</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which isn’t answering yet. Nolvar keeps trying and signs you back in by itself once it answers.</source>
        <translation>Nolvar przechowuje Twoje logowanie w pęku kluczy, który jeszcze nie odpowiada. Nolvar próbuje dalej i sam zaloguje Cię ponownie, gdy tylko odpowie.</translation>
    </message>
</context>
<context>
    <name>AppsPane</name>
    <message>
        <source>Apps</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>Per-app writing style, translate target, and post-paste action. Defaults are sensible — touch only what you want different in a specific app.</source>
        <translation>Styl pisania, język tłumaczenia i akcja po wklejeniu dla każdej aplikacji. Domyślne wartości są rozsądne — zmieniaj tylko to, co ma działać inaczej w danej aplikacji.</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Dodaj aplikację…</translation>
    </message>
    <message>
        <source>Select an app on the left to edit its settings.</source>
        <translation>Wybierz aplikację po lewej, aby edytować jej ustawienia.</translation>
    </message>
    <message>
        <source>No apps configured yet.</source>
        <translation>Brak skonfigurowanych aplikacji.</translation>
    </message>
    <message>
        <source>Tap “+ Add app” on the left to pick which apps Nolvar should treat with custom dictation behaviour.</source>
        <translation>Kliknij „+ Dodaj aplikację” po lewej, aby wybrać aplikacje z własnym zachowaniem dyktowania.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Usunąć %1?</translation>
    </message>
    <message>
        <source>Everything set for this app is deleted, and Nolvar treats it with your defaults again.</source>
        <translation>Wszystko, co ustawiono dla tej aplikacji, zostanie usunięte, a Nolvar znów potraktuje ją według Twoich ustawień domyślnych.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>AudioInputDeviceService</name>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>%1 (system default)</source>
        <translation>%1 (domyślne systemowe)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślne systemowe</translation>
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
        <translation>Format dźwięku wejściowego niedostępny (%1 Hz / %2 kan.).</translation>
    </message>
</context>
<context>
    <name>AudioRecorderTexts</name>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Brak dostępu do mikrofonu</translation>
    </message>
    <message>
        <source>Input audio format unavailable (read raised on torn-down route).</source>
        <translation>Format dźwięku wejściowego niedostępny (odczyt na rozebranej trasie).</translation>
    </message>
    <message>
        <source>Couldn’t prepare the recorder: %1</source>
        <translation>Nie udało się przygotować nagrywania: %1</translation>
    </message>
    <message>
        <source>Couldn’t start recording: %1</source>
        <translation>Nie udało się rozpocząć nagrywania: %1</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Odmówiono dostępu do mikrofonu.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Nagrywanie już trwa.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Brak aktywnej sesji nagrywania.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder: %1</source>
        <translation>Nie udało się utworzyć katalogu nagrań: %1</translation>
    </message>
    <message>
        <source>Couldn’t save the recording: %1</source>
        <translation>Nie udało się zapisać nagrania: %1</translation>
    </message>
    <message>
        <source>Audio system is waking up — try again in a moment</source>
        <translation>System dźwięku się wybudza — spróbuj za chwilę</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Records hotkey dictations from the microphone.</source>
        <translation>Nagrywa z mikrofonu dyktowanie uruchamiane skrótem.</translation>
    </message>
    <message>
        <source>The recording was cancelled before it started.</source>
        <translation>Nagrywanie anulowano przed rozpoczęciem.</translation>
    </message>
</context>
<context>
    <name>AuthServiceError</name>
    <message>
        <source>The sign-in request was rejected. Try again.</source>
        <translation>Żądanie logowania zostało odrzucone. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar zwrócił nieprawidłową odpowiedź logowania. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Brak połączenia z Nolvar. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Sign-in is temporarily unavailable.</source>
        <translation>Logowanie jest chwilowo niedostępne.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable.</source>
        <translation>Logowanie przez Google jest chwilowo niedostępne.</translation>
    </message>
</context>
<context>
    <name>AutocompleteBlockList</name>
    <message>
        <source>Password manager</source>
        <translation>Menedżer haseł</translation>
    </message>
    <message>
        <source>Crypto wallet</source>
        <translation>Portfel kryptowalut</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Edytor kodu</translation>
    </message>
    <message>
        <source>VPN client</source>
        <translation>Klient VPN</translation>
    </message>
    <message>
        <source>Encrypted notes</source>
        <translation>Szyfrowane notatki</translation>
    </message>
    <message>
        <source>Financial app</source>
        <translation>Aplikacja finansowa</translation>
    </message>
    <message>
        <source>System security</source>
        <translation>Bezpieczeństwo systemu</translation>
    </message>
    <message>
        <source>Security-sensitive</source>
        <translation>Wrażliwe (bezpieczeństwo)</translation>
    </message>
</context>
<context>
    <name>AutocompletePane</name>
    <message>
        <source>Smart Typing</source>
        <translation>Inteligentne pisanie</translation>
    </message>
    <message>
        <source>AI-powered autocomplete that learns your style from your previous polished dictations. Suggestions appear in a dropdown near your cursor — press Tab to accept the first one or Ctrl+1-Ctrl+4 to pick another.</source>
        <translation>Autouzupełnianie z AI, które uczy się Twojego stylu z wcześniejszych wyszlifowanych dyktowań. Podpowiedzi pojawiają się przy kursorze — naciśnij Tab, aby przyjąć pierwszą, lub Ctrl+1–Ctrl+4, aby wybrać inną.</translation>
    </message>
    <message>
        <source>MASTER SWITCH</source>
        <translation>GŁÓWNY PRZEŁĄCZNIK</translation>
    </message>
    <message>
        <source>Smart typing suggestions</source>
        <translation>Podpowiedzi inteligentnego pisania</translation>
    </message>
    <message>
        <source>PER-APP BEHAVIOUR</source>
        <translation>ZACHOWANIE W APLIKACJACH</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablokowane</translation>
    </message>
    <message>
        <source>%1 is locked for security</source>
        <translation>%1 jest zablokowana ze względów bezpieczeństwa</translation>
    </message>
    <message>
        <source>Autocomplete behaviour for %1</source>
        <translation>Autouzupełnianie dla %1</translation>
    </message>
    <message>
        <source>Remove %1 from autocomplete list</source>
        <translation>Usuń %1 z listy autouzupełniania</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Usuń z listy</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Dodaj aplikację…</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ZAAWANSOWANE</translation>
    </message>
    <message>
        <source>PRIVACY &amp; DATA</source>
        <translation>PRYWATNOŚĆ I DANE</translation>
    </message>
    <message>
        <source>Suggestions are generated using up to 30 most recent polished dictations per app, processed by our LLM provider with strict no-storage policy. Keystrokes never leave your device except as the context window sent for completion.</source>
        <translation>Podpowiedzi powstają z maks. 30 ostatnich wyszlifowanych dyktowań w każdej aplikacji, przetwarzanych przez naszego dostawcę LLM przy ścisłym zakazie przechowywania. Naciśnięcia klawiszy nie opuszczają urządzenia poza kontekstem wysyłanym do podpowiedzi.</translation>
    </message>
    <message>
        <source>Reset autocomplete settings…</source>
        <translation>Resetuj ustawienia autouzupełniania…</translation>
    </message>
    <message>
        <source>Alternatives shown</source>
        <translation>Liczba propozycji</translation>
    </message>
    <message>
        <source>Trigger delay</source>
        <translation>Opóźnienie podpowiedzi</translation>
    </message>
    <message>
        <source>Verbose logging</source>
        <translation>Szczegółowy dziennik</translation>
    </message>
    <message>
        <source>Add app to autocomplete list</source>
        <translation>Dodaj aplikację do listy autouzupełniania</translation>
    </message>
    <message>
        <source>Reset all autocomplete settings?</source>
        <translation>Zresetować wszystkie ustawienia autouzupełniania?</translation>
    </message>
    <message>
        <source>This clears the global toggle, per-app overrides, and tunables. Personalization data on the backend is NOT affected.</source>
        <translation>Zostaną wyczyszczone przełącznik globalny, ustawienia aplikacji i parametry. Dane personalizacji na serwerze NIE są zmieniane.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>How many suggestion options appear in the dropdown.</source>
        <translation>Ile podpowiedzi pokazuje się na liście rozwijanej.</translation>
    </message>
    <message>
        <source>Time the typing pause needs to be before suggestions appear.</source>
        <translation>Jak długa musi być przerwa w pisaniu, zanim pojawią się podpowiedzi.</translation>
    </message>
    <message>
        <source>Write every autocomplete event to nolvar-debug.jsonl. For diagnostics only — leave off.</source>
        <translation>Zapisuj każde zdarzenie autouzupełniania do nolvar-debug.jsonl. Tylko do diagnostyki — zostaw wyłączone.</translation>
    </message>
</context>
<context>
    <name>AutocompletePaneTexts</name>
    <message>
        <source>%1 · permanently locked</source>
        <translation>%1 · zablokowane na stałe</translation>
    </message>
    <message>
        <source>Suggestions appear as you type.</source>
        <translation>Podpowiedzi pojawiają się podczas pisania.</translation>
    </message>
    <message>
        <source>Nolvar works as a regular dictation app. No keystroke capture, no autocomplete UI.</source>
        <translation>Nolvar działa jak zwykła aplikacja do dyktowania. Bez przechwytywania klawiszy i bez autouzupełniania.</translation>
    </message>
    <message>
        <source>Fast (100ms)</source>
        <translation>Szybko (100 ms)</translation>
    </message>
    <message>
        <source>Balanced (200ms)</source>
        <translation>Zrównoważone (200 ms)</translation>
    </message>
    <message>
        <source>Calm (300ms)</source>
        <translation>Spokojnie (300 ms)</translation>
    </message>
    <message>
        <source>Lazy (500ms)</source>
        <translation>Leniwie (500 ms)</translation>
    </message>
</context>
<context>
    <name>AutocompletePerAppOverride</name>
    <message>
        <source>Use global</source>
        <translation>Jak globalnie</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Locked (security)</source>
        <translation>Zablokowane (bezpieczeństwo)</translation>
    </message>
</context>
<context>
    <name>BackendDeployment</name>
    <message>
        <source>This copy of Nolvar has no backend configured. Set NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL and NOLVAR_APP_SECRET in the environment, or as CMake cache values when building, then start Nolvar again.</source>
        <translation>Ta kopia Nolvar nie ma skonfigurowanego serwera. Ustaw NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL i NOLVAR_APP_SECRET w środowisku lub jako wartości pamięci podręcznej CMake przy budowaniu, a potem uruchom Nolvar ponownie.</translation>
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
        <translation>Błąd dekodowania: %1</translation>
    </message>
    <message>
        <source>Backend secret is not configured (NOLVAR_APP_SECRET).</source>
        <translation>Sekret serwera nie jest skonfigurowany (NOLVAR_APP_SECRET).</translation>
    </message>
</context>
<context>
    <name>BuiltInCommandsModel</name>
    <message>
        <source>Apps</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zrzuty</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Okna</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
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
        <translation>Otwórz aplikację</translation>
    </message>
    <message>
        <source>Run shortcut</source>
        <translation>Uruchom skrót</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>Szukaj w sieci</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Otwórz stronę</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Full screenshot</source>
        <translation>Zrzut całego ekranu</translation>
    </message>
    <message>
        <source>Selection screenshot</source>
        <translation>Zrzut zaznaczenia</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Następna karta</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Poprzednia karta</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nowa karta</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>Zamknij kartę</translation>
    </message>
    <message>
        <source>Reopen tab</source>
        <translation>Przywróć kartę</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Odśwież stronę</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Pasek adresu</translation>
    </message>
    <message>
        <source>Window left</source>
        <translation>Okno w lewo</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation>Okno w prawo</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maksymalizuj okno</translation>
    </message>
    <message>
        <source>Center window</source>
        <translation>Wyśrodkuj okno</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimalizuj okno</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Hide app</source>
        <translation>Ukryj aplikację</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Volume max</source>
        <translation>Głośność maks.</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Głośniej</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Ciszej</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Zablokuj ekran</translation>
    </message>
    <message>
        <source>Display sleep</source>
        <translation>Uśpij ekran</translation>
    </message>
    <message>
        <source>Brightness up</source>
        <translation>Jaśniej</translation>
    </message>
    <message>
        <source>Brightness down</source>
        <translation>Ciemniej</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Send / Enter</source>
        <translation>Wyślij / Enter</translation>
    </message>
    <message>
        <source>Nolvar, open app…</source>
        <translation>Nolvar, open app…</translation>
    </message>
    <message>
        <source>Activate app</source>
        <translation>Aktywacja aplikacji</translation>
    </message>
    <message>
        <source>Nolvar, run shortcut…</source>
        <translation>Nolvar, run shortcut…</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>Skróty pulpitu</translation>
    </message>
    <message>
        <source>Nolvar, google…</source>
        <translation>Nolvar, google…</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>Adres wyszukiwania</translation>
    </message>
    <message>
        <source>Nolvar, open website…</source>
        <translation>Nolvar, open website…</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Domyślna przeglądarka</translation>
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
        <translation>Rozmiar przez menedżer okien</translation>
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
        <translation>Minimalizacja przez menedżer okien</translation>
    </message>
    <message>
        <source>Nolvar, close window</source>
        <translation>Nolvar, close window</translation>
    </message>
    <message>
        <source>Window manager close</source>
        <translation>Zamknięcie przez menedżer okien</translation>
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
        <translation>Pełny ekran wł./wył.</translation>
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
        <translation>O jeden krok</translation>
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
        <translation>16 kroków w górę</translation>
    </message>
    <message>
        <source>Nolvar, mute</source>
        <translation>Nolvar, mute</translation>
    </message>
    <message>
        <source>Mute toggle</source>
        <translation>Dźwięk wł./wył.</translation>
    </message>
    <message>
        <source>Nolvar, lock screen</source>
        <translation>Nolvar, lock screen</translation>
    </message>
    <message>
        <source>Screen saver lock</source>
        <translation>Blokada wygaszacza ekranu</translation>
    </message>
    <message>
        <source>Nolvar, turn off display</source>
        <translation>Nolvar, turn off display</translation>
    </message>
    <message>
        <source>Display power off</source>
        <translation>Wyłączenie ekranu</translation>
    </message>
    <message>
        <source>Nolvar, brightness up</source>
        <translation>Nolvar, brightness up</translation>
    </message>
    <message>
        <source>Brightness key</source>
        <translation>Klawisz jasności</translation>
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
        <translation>Węzeł wejścia nie ma jednostki audio</translation>
    </message>
    <message>
        <source>Input device override failed for primary safe input (status %1); refusing Bluetooth default</source>
        <translation>Nie udało się wymusić głównego bezpiecznego wejścia (kod %1); odmowa użycia domyślnego Bluetooth</translation>
    </message>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Brak dostępu do mikrofonu</translation>
    </message>
    <message>
        <source>VPIO not allowed on this route: %1</source>
        <translation>VPIO niedozwolone na tej trasie: %1</translation>
    </message>
    <message>
        <source>Another VPIO lease is active: %1</source>
        <translation>Aktywna jest inna dzierżawa VPIO: %1</translation>
    </message>
    <message>
        <source>Tap install failed: %1</source>
        <translation>Nie udało się zainstalować odczepu: %1</translation>
    </message>
    <message>
        <source>AudioInputBusService is not running</source>
        <translation>AudioInputBusService nie działa</translation>
    </message>
    <message>
        <source>Bus paused for system sleep</source>
        <translation>Magistrala wstrzymana na czas uśpienia systemu</translation>
    </message>
</context>
<context>
    <name>CapabilityDispatcher</name>
    <message>
        <source>Couldn’t pull a search query out of the voice command.</source>
        <translation>Nie udało się wydobyć zapytania z polecenia głosowego.</translation>
    </message>
</context>
<context>
    <name>CaptureMessages</name>
    <message>
        <source>Didn’t catch any speech — try again.</source>
        <translation>Nie wychwycono mowy — spróbuj ponownie.</translation>
    </message>
    <message>
        <source>No audio from mic — %1 may be using it. Try quitting it.</source>
        <translation>Brak dźwięku z mikrofonu — może używa go %1. Spróbuj ją zamknąć.</translation>
    </message>
    <message>
        <source>No audio from mic — check your desktop’s sound settings → Input.</source>
        <translation>Brak dźwięku z mikrofonu — sprawdź ustawienia dźwięku → Wejście.</translation>
    </message>
    <message>
        <source>another app</source>
        <translation>inna aplikacja</translation>
    </message>
    <message>
        <source>Couldn’t start the microphone — try again.</source>
        <translation>Nie udało się uruchomić mikrofonu — spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Took too long — try again.</source>
        <translation>Trwało to za długo — spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Microphone permission was revoked.</source>
        <translation>Cofnięto dostęp do mikrofonu.</translation>
    </message>
    <message>
        <source>Speech Recognition permission was revoked.</source>
        <translation>Cofnięto uprawnienie rozpoznawania mowy.</translation>
    </message>
    <message>
        <source>Accessibility permission was revoked.</source>
        <translation>Cofnięto uprawnienie dostępności.</translation>
    </message>
    <message>
        <source>Keyboard access was revoked.</source>
        <translation>Dostęp do klawiatury został cofnięty.</translation>
    </message>
</context>
<context>
    <name>ChatSwitchExecutor</name>
    <message>
        <source>Accessibility permission is required to control other apps.</source>
        <translation>Do sterowania innymi aplikacjami potrzebne jest uprawnienie dostępności.</translation>
    </message>
    <message>
        <source>Empty search query — couldn’t extract chat name from voice command.</source>
        <translation>Puste zapytanie — nie udało się wydobyć nazwy czatu z polecenia głosowego.</translation>
    </message>
    <message>
        <source>Failed to send keyboard shortcut to target app.</source>
        <translation>Nie udało się wysłać skrótu klawiszowego do aplikacji.</translation>
    </message>
    <message>
        <source>Failed to paste search query into target app.</source>
        <translation>Nie udało się wkleić zapytania do aplikacji.</translation>
    </message>
    <message>
        <source>Failed to commit search.</source>
        <translation>Nie udało się zatwierdzić wyszukiwania.</translation>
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
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Trigger phrases</source>
        <translation>Frazy wyzwalające</translation>
    </message>
    <message>
        <source>Key sequence</source>
        <translation>Sekwencja klawiszy</translation>
    </message>
    <message>
        <source>ctrl+shift+5, space</source>
        <translation>ctrl+shift+5, space</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>take a screenshot, screenshot</source>
        <translation>zrób zrzut ekranu, zrzut ekranu</translation>
    </message>
</context>
<context>
    <name>CommandEditorModel</name>
    <message>
        <source>Edit Command</source>
        <translation>Edytuj polecenie</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Nowe polecenie</translation>
    </message>
</context>
<context>
    <name>CommandsView</name>
    <message>
        <source>· Commands</source>
        <translation>· Polecenia</translation>
    </message>
    <message>
        <source>Voice keys for power users.</source>
        <translation>Klawisze głosowe dla zaawansowanych.</translation>
    </message>
    <message>
        <source>%1 built-in · %2 custom</source>
        <translation>Wbudowane: %1 · własne: %2</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Nowe polecenie</translation>
    </message>
    <message>
        <source>Add custom command</source>
        <translation>Dodaj własne polecenie</translation>
    </message>
    <message>
        <source>Custom macros</source>
        <translation>Własne makra</translation>
    </message>
    <message>
        <source>No custom macros yet</source>
        <translation>Brak własnych makr</translation>
    </message>
    <message>
        <source>Your voice-triggered key sequences will appear here.</source>
        <translation>Tu pojawią się sekwencje klawiszy wyzwalane głosem.</translation>
    </message>
    <message>
        <source>Edit command</source>
        <translation>Edytuj polecenie</translation>
    </message>
    <message>
        <source>Delete command</source>
        <translation>Usuń polecenie</translation>
    </message>
    <message>
        <source>Click again to delete</source>
        <translation>Kliknij ponownie, aby usunąć</translation>
    </message>
</context>
<context>
    <name>ContinuousDictation</name>
    <message>
        <source>Voiceprint missing</source>
        <translation>Brak odcisku głosu</translation>
    </message>
    <message>
        <source>Enroll in Settings → Voice → Voice profile before using continuous mode</source>
        <translation>Przed trybem ciągłym nagraj głos w Ustawienia → Głos → Profil głosu</translation>
    </message>
    <message>
        <source>Ambient mic failed</source>
        <translation>Błąd mikrofonu w tle</translation>
    </message>
    <message>
        <source>Voice command failed</source>
        <translation>Błąd polecenia głosowego</translation>
    </message>
    <message>
        <source>Mic input is too quiet (%1%)</source>
        <translation>Wejście mikrofonu jest za ciche (%1%)</translation>
    </message>
    <message>
        <source>Open your desktop’s sound settings → Input and raise the input level to ~75%. Recognition won’t work below ~25%.</source>
        <translation>Otwórz ustawienia dźwięku → Wejście i podnieś poziom wejścia do ~75%. Poniżej ~25% rozpoznawanie nie działa.</translation>
    </message>
    <message>
        <source>Couldn’t deliver dictation</source>
        <translation>Nie udało się dostarczyć dyktowania</translation>
    </message>
    <message>
        <source>Target app wasn’t foreground when paste fired.</source>
        <translation>Docelowa aplikacja nie była na pierwszym planie w chwili wklejania.</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Nagraj głos ponownie w Ustawienia → Głos → Profil głosu</translation>
    </message>
    <message>
        <source>Transcribe failed</source>
        <translation>Błąd transkrypcji</translation>
    </message>
</context>
<context>
    <name>DictationModeTexts</name>
    <message>
        <source>Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste itself. Enroll your voice in Voice → Voice profile first.</source>
        <translation>Tryb „Zawsze włączony” WYMAGA odcisku głosu — bez niego każdy głos w pokoju wklejałby tekst. Najpierw nagraj głos w Głos → Profil głosu.</translation>
    </message>
    <message>
        <source>Wake-word is paused while on-device speech is unsafe on this audio route. Always-on and the hotkey still work.</source>
        <translation>Słowo wybudzające jest wstrzymane: rozpoznawanie mowy na urządzeniu jest niebezpieczne na tej trasie dźwięku. „Zawsze włączony” i skrót nadal działają.</translation>
    </message>
    <message>
        <source>%1 permission is required before switching dictation modes.</source>
        <translation>Zmiana trybu dyktowania wymaga uprawnienia „%1”.</translation>
    </message>
</context>
<context>
    <name>DictationQuitGate</name>
    <message>
        <source>Finishing your dictation</source>
        <translation>Kończenie dyktowania</translation>
    </message>
    <message numerus="yes">
        <source>Nolvar quits as soon as the dictation under way has been delivered, or after %n second(s) at the latest.</source>
        <translation>
            <numerusform>Nolvar zakończy działanie, gdy tylko bieżące dyktowanie zostanie dostarczone, najpóźniej po %n sekundzie.</numerusform>
            <numerusform>Nolvar zakończy działanie, gdy tylko bieżące dyktowanie zostanie dostarczone, najpóźniej po %n sekundach.</numerusform>
            <numerusform>Nolvar zakończy działanie, gdy tylko bieżące dyktowanie zostanie dostarczone, najpóźniej po %n sekundach.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictationReadiness</name>
    <message>
        <source>Required service is unavailable: %1</source>
        <translation>Wymagana usługa jest niedostępna: %1</translation>
    </message>
</context>
<context>
    <name>DictationRemoteFlow</name>
    <message>
        <source>The voice command failed.</source>
        <translation>Polecenie głosowe nie powiodło się.</translation>
    </message>
</context>
<context>
    <name>DictationRow</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>DictationSource</name>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
</context>
<context>
    <name>DictionaryEditorSheet</name>
    <message>
        <source>Edit word</source>
        <translation>Edytuj słowo</translation>
    </message>
    <message>
        <source>Teach Nolvar a word</source>
        <translation>Naucz Nolvar słowa</translation>
    </message>
    <message>
        <source>Tell Nolvar what to write when it hears something.</source>
        <translation>Powiedz Nolvar, co ma napisać, gdy coś usłyszy.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>WHEN NOLVAR HEARS</source>
        <translation>GDY NOLVAR USŁYSZY</translation>
    </message>
    <message>
        <source>what you say</source>
        <translation>co mówisz</translation>
    </message>
    <message>
        <source>what Nolvar writes</source>
        <translation>co pisze Nolvar</translation>
    </message>
    <message>
        <source>WHAT NOLVAR HEARS</source>
        <translation>CO SŁYSZY NOLVAR</translation>
    </message>
    <message>
        <source>acme</source>
        <translation>acme</translation>
    </message>
    <message>
        <source>WHAT IT WRITES</source>
        <translation>CO PISZE</translation>
    </message>
    <message>
        <source>Acme</source>
        <translation>Acme</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>KATEGORIA</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ZAAWANSOWANE</translation>
    </message>
    <message>
        <source>pronunciation hint · spelling variants</source>
        <translation>wskazówka wymowy · warianty pisowni</translation>
    </message>
    <message>
        <source>SOUNDS LIKE</source>
        <translation>BRZMI JAK</translation>
    </message>
    <message>
        <source>ak-mee</source>
        <translation>ekmi</translation>
    </message>
    <message>
        <source>ALIASES</source>
        <translation>ALIASY</translation>
    </message>
    <message>
        <source>Comma-separated. Other spellings that should map here.</source>
        <translation>Oddzielone przecinkami. Inne zapisy, które mają prowadzić tutaj.</translation>
    </message>
    <message>
        <source>Save word</source>
        <translation>Zapisz słowo</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Wypełnij oba pola</translation>
    </message>
    <message>
        <source>If speech recognition mis-hears the term — type how it sounds.</source>
        <translation>Jeśli rozpoznawanie mowy źle słyszy termin — wpisz, jak brzmi.</translation>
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
        <translation>Nie można wyeksportować słownika: %1</translation>
    </message>
</context>
<context>
    <name>DictionaryListView</name>
    <message>
        <source>· Dictionary</source>
        <translation>· Słownik</translation>
    </message>
    <message>
        <source>Names &amp; terms.</source>
        <translation>Nazwy i terminy.</translation>
    </message>
    <message>
        <source>Polish respects every word you teach it.</source>
        <translation>Szlifowanie respektuje każde słowo, którego go nauczysz.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>Importuj CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Eksportuj CSV…</translation>
    </message>
    <message>
        <source>+  Add word</source>
        <translation>+  Dodaj słowo</translation>
    </message>
    <message numerus="yes">
        <source>words</source>
        <extracomment>The word under the number of dictionary words, in the form that number takes.</extracomment>
        <translation>
            <numerusform>słowo</numerusform>
            <numerusform>słowa</numerusform>
            <numerusform>słów</numerusform>
        </translation>
    </message>
    <message>
        <source>you taught</source>
        <translation>od Ciebie</translation>
    </message>
    <message>
        <source>auto-learned</source>
        <translation>nauczone samo</translation>
    </message>
    <message>
        <source>LIVE IN POLISH</source>
        <translation>DZIAŁA W SZLIFOWANIU</translation>
    </message>
    <message>
        <source>Active on every dictation</source>
        <translation>Aktywne w każdym dyktowaniu</translation>
    </message>
    <message>
        <source>Opens the suggestion review deck</source>
        <translation>Otwiera przegląd podpowiedzi</translation>
    </message>
    <message>
        <source>Nolvar noticed patterns in your dictations.</source>
        <translation>Nolvar zauważył wzorce w Twoich dyktowaniach.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Przejrzyj</translation>
    </message>
    <message>
        <source>Search words, replacements, aliases…</source>
        <translation>Szukaj słów, zamienników, aliasów…</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Brak słów</translation>
    </message>
    <message>
        <source>Nolvar learns as you go.</source>
        <translation>Nolvar uczy się na bieżąco.</translation>
    </message>
    <message>
        <source>When you correct a misheard word it lands here. Or add a name, brand, or term up front.</source>
        <translation>Gdy poprawisz źle usłyszane słowo, trafi tutaj. Możesz też od razu dodać imię, markę lub termin.</translation>
    </message>
    <message>
        <source>Add your first word</source>
        <translation>Dodaj pierwsze słowo</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Brak wyników dla „%1”.</translation>
    </message>
    <message>
        <source>No words match those filters.</source>
        <translation>Żadne słowo nie pasuje do filtrów.</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Resetuj filtry</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>TAUGHT</source>
        <translation>TWOJE</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>brzmi jak</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Eksportuj słownik</translation>
    </message>
    <message numerus="yes">
        <source>%n dictionary suggestions to review</source>
        <translation>
            <numerusform>Podpowiedzi słownika do przejrzenia: %n</numerusform>
            <numerusform>Podpowiedzi słownika do przejrzenia: %n</numerusform>
            <numerusform>Podpowiedzi słownika do przejrzenia: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n things I’d like to learn</source>
        <translation>
            <numerusform>Chcę się nauczyć: %n</numerusform>
            <numerusform>Chcę się nauczyć: %n</numerusform>
            <numerusform>Chcę się nauczyć: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n aliases</source>
        <translation>
            <numerusform>Aliasy: %n</numerusform>
            <numerusform>Aliasy: %n</numerusform>
            <numerusform>Aliasy: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>BUILT IN</source>
        <translation>WBUDOWANE</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Więcej działań</translation>
    </message>
</context>
<context>
    <name>DictionarySuggestion</name>
    <message>
        <source>%1 times, last %2</source>
        <translation>Razy: %1, ostatnio %2</translation>
    </message>
</context>
<context>
    <name>EndWordError</name>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Błąd silnika dźwięku: %1</translation>
    </message>
    <message>
        <source>End-word watcher is paused on Bluetooth audio routes.</source>
        <translation>Wykrywanie słowa końcowego jest wstrzymane na trasach dźwięku Bluetooth.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Odmówiono uprawnienia rozpoznawania mowy.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Odmówiono dostępu do mikrofonu.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>Rozpoznawanie mowy jest niedostępne dla tych ustawień regionalnych.</translation>
    </message>
</context>
<context>
    <name>EndWordWatcher</name>
    <message>
        <source>End words</source>
        <translation>Słowa końcowe</translation>
    </message>
    <message>
        <source>Closes a hands-free dictation when you say an end word.</source>
        <translation>Kończy dyktowanie bez rąk, gdy powiesz słowo końcowe.</translation>
    </message>
</context>
<context>
    <name>ExecutionErrorTexts</name>
    <message>
        <source>Couldn’t find %1.</source>
        <translation>Nie znaleziono %1.</translation>
    </message>
    <message>
        <source>Couldn’t open %1.</source>
        <translation>Nie udało się otworzyć %1.</translation>
    </message>
    <message>
        <source>Couldn’t find shortcut %1.</source>
        <translation>Nie znaleziono skrótu %1.</translation>
    </message>
    <message>
        <source>Couldn’t run shortcut %1.</source>
        <translation>Nie udało się uruchomić skrótu %1.</translation>
    </message>
    <message>
        <source>Accessibility permission is required to run keyboard commands.</source>
        <translation>Polecenia klawiatury wymagają uprawnienia dostępności.</translation>
    </message>
    <message>
        <source>Couldn’t create the keyboard event.</source>
        <translation>Nie udało się utworzyć zdarzenia klawiatury.</translation>
    </message>
    <message>
        <source>Tell Nolvar which app to open.</source>
        <translation>Powiedz Nolvar, którą aplikację otworzyć.</translation>
    </message>
    <message>
        <source>Tell Nolvar which shortcut to run.</source>
        <translation>Powiedz Nolvar, który skrót uruchomić.</translation>
    </message>
    <message>
        <source>Tell Nolvar what to search for.</source>
        <translation>Powiedz Nolvar, czego szukać.</translation>
    </message>
    <message>
        <source>Couldn’t find a focused window.</source>
        <translation>Nie znaleziono aktywnego okna.</translation>
    </message>
    <message>
        <source>Couldn’t lock the screen: the desktop has no screen locker that answered.</source>
        <translation>Nie udało się zablokować ekranu: żadna blokada ekranu nie odpowiedziała.</translation>
    </message>
    <message>
        <source>Couldn’t turn the display off: the display has no power management.</source>
        <translation>Nie udało się wyłączyć ekranu: wyświetlacz nie ma zarządzania zasilaniem.</translation>
    </message>
    <message>
        <source>Couldn’t change the volume: no sound output is available.</source>
        <translation>Nie udało się zmienić głośności: brak dostępnego wyjścia dźwięku.</translation>
    </message>
</context>
<context>
    <name>FirstAppChoices</name>
    <message>
        <source>Use global: %1</source>
        <translation>Jak globalnie: %1</translation>
    </message>
    <message>
        <source>Always On here</source>
        <translation>Tu „Zawsze włączony”</translation>
    </message>
    <message>
        <source>Wake Word here</source>
        <translation>Tu „Słowo wybudzające”</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard here</source>
        <translation>Tu „Touchpad / klawiatura”</translation>
    </message>
    <message>
        <source>Follow the mode you just chose for the whole desktop.</source>
        <translation>Stosuj tryb wybrany właśnie dla całego pulpitu.</translation>
    </message>
    <message>
        <source>This app can capture hands-free when it is focused.</source>
        <translation>Ta aplikacja nagrywa bez rąk, gdy jest aktywna.</translation>
    </message>
    <message>
        <source>This app waits for a trigger phrase before dictation.</source>
        <translation>Ta aplikacja czeka na frazę wyzwalającą przed dyktowaniem.</translation>
    </message>
    <message>
        <source>This app only records from the touchpad hold or the hotkey.</source>
        <translation>Ta aplikacja nagrywa tylko po przytrzymaniu touchpada lub skrótem klawiszowym.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepModel</name>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Krótko: szkic jest gotowy. Wyślę go dziś po południu, żebyśmy ustalili kolejne kroki.</translation>
    </message>
    <message>
        <source>Start speaking, then pause to finish. If recording does not start, click Start recording.</source>
        <translation>Zacznij mówić, a potem zrób pauzę, by zakończyć. Jeśli nagrywanie nie ruszy, kliknij Zacznij nagrywanie.</translation>
    </message>
    <message>
        <source>Say the wake word, then your message. Pause to finish, or click Start recording to try it here.</source>
        <translation>Powiedz słowo wybudzające, a potem wiadomość. Zrób pauzę, by zakończyć, lub kliknij Zacznij nagrywanie, aby spróbować tutaj.</translation>
    </message>
    <message>
        <source>Click Start recording, speak, then click Finish recording. You can also use your usual keyboard or pointer shortcut.</source>
        <translation>Kliknij Zacznij nagrywanie, mów, a potem kliknij Zakończ nagrywanie. Możesz też użyć zwykłego skrótu klawiatury lub wskaźnika.</translation>
    </message>
    <message>
        <source>Use example result</source>
        <translation>Użyj przykładowego wyniku</translation>
    </message>
    <message>
        <source>Finish recording</source>
        <translation>Zakończ nagrywanie</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Zacznij nagrywanie</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar nie mógł jeszcze zacząć nagrywania w wysepce. Spróbuj za chwilę.</translation>
    </message>
    <message>
        <source>No speech was detected. Try again.</source>
        <translation>Nie wykryto mowy. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Wake word is too short. Use at least %1 characters.</source>
        <translation>Słowo wybudzające jest za krótkie. Użyj co najmniej %1 znaków.</translation>
    </message>
    <message>
        <source>That wake word already works everywhere. Add a different app-specific phrase, or leave this blank.</source>
        <translation>To słowo wybudzające działa już wszędzie. Dodaj inną frazę dla aplikacji lub zostaw pole puste.</translation>
    </message>
    <message>
        <source>Record the final onboarding phrase before saving the app setup.</source>
        <translation>Nagraj ostatnią frazę, zanim zapiszesz ustawienia aplikacji.</translation>
    </message>
    <message>
        <source>Write in my natural voice for this app. Keep it concise, warm, and ready to send.</source>
        <translation>Pisz moim naturalnym głosem w tej aplikacji. Zwięźle, ciepło i gotowe do wysłania.</translation>
    </message>
    <message>
        <source>No voice profile could be made: no speaker model is installed on this computer. Your app setup is saved, and dictation by keyboard or pointer works as usual.</source>
        <translation>Nie udało się utworzyć profilu głosu: na tym komputerze nie zainstalowano modelu mówcy. Ustawienia aplikacji zapisano, a dyktowanie klawiaturą lub wskaźnikiem działa jak zwykle.</translation>
    </message>
    <message>
        <source>%1 follows the global mode. %2</source>
        <translation>%1 stosuje tryb globalny. %2</translation>
    </message>
    <message>
        <source>Couldn’t save the voiceprint yet. Try recording the final phrase again.</source>
        <translation>Nie udało się jeszcze zapisać odcisku głosu. Nagraj ostatnią frazę ponownie.</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no voice profile could be made. Keyboard mode stays on.</source>
        <translation>„Zawsze włączony” słucha tylko Twojego głosu, a profilu głosu nie udało się utworzyć. Tryb klawiatury pozostaje włączony.</translation>
    </message>
    <message>
        <source>Address people the way I would in this app. Keep it concise, warm, and ready to send.</source>
        <translation>Zwracaj się do ludzi tak, jak ja w tej aplikacji. Zwięźle, ciepło i gotowe do wysłania.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Osobista instrukcja</translation>
    </message>
    <message>
        <source>One final phrase</source>
        <translation>Ostatnia fraza</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Zakończ konfigurację</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Zapisywanie odcisku głosu...</translation>
    </message>
    <message>
        <source>Save app setup</source>
        <translation>Zapisz ustawienia aplikacji</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no speaker model is installed to tell it from others. The Nolvar user guide says where to put one.</source>
        <translation>„Zawsze włączony” słucha tylko Twojego głosu, a nie ma modelu mówcy, by odróżnić go od innych. Podręcznik użytkownika Nolvar podaje, gdzie go umieścić.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepView</name>
    <message>
        <source>Tune your first app.</source>
        <translation>Dostrój pierwszą aplikację.</translation>
    </message>
    <message>
        <source>Choose one app, set how messages should sound there, decide how Nolvar starts, then pick what happens after paste.</source>
        <translation>Wybierz aplikację, ustal, jak mają w niej brzmieć wiadomości, jak uruchamia się Nolvar i co dzieje się po wklejeniu.</translation>
    </message>
    <message>
        <source>Your apps</source>
        <translation>Twoje aplikacje</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Szukaj aplikacji</translation>
    </message>
    <message>
        <source>Pick an app to configure.</source>
        <translation>Wybierz aplikację do konfiguracji.</translation>
    </message>
    <message>
        <source>This first profile becomes the template for how per-app settings work later.</source>
        <translation>Ten pierwszy profil stanie się wzorem dla ustawień aplikacji.</translation>
    </message>
    <message>
        <source>Your personal writing style</source>
        <translation>Twój osobisty styl pisania</translation>
    </message>
    <message>
        <source>Review each setting, or keep the defaults and press Next.</source>
        <translation>Przejrzyj każde ustawienie lub zostaw domyślne i naciśnij Dalej.</translation>
    </message>
    <message>
        <source>Tone &amp; writing style</source>
        <translation>Ton i styl pisania</translation>
    </message>
    <message>
        <source>How Nolvar starts here</source>
        <translation>Jak uruchamia się tu Nolvar</translation>
    </message>
    <message>
        <source>What happens after paste</source>
        <translation>Co dzieje się po wklejeniu</translation>
    </message>
    <message>
        <source>Try your app setup</source>
        <translation>Wypróbuj ustawienia aplikacji</translation>
    </message>
    <message>
        <source>Start with how Nolvar should rewrite text in %1. Use a tone preset for speed, or a personal instruction when the app needs a specific address style.</source>
        <translation>Zacznij od tego, jak Nolvar ma przepisywać tekst w %1. Gotowy ton jest szybszy, osobista instrukcja przydaje się, gdy aplikacja wymaga konkretnej formy zwracania się.</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>ta aplikacja</translation>
    </message>
    <message>
        <source>Use a tone preset</source>
        <translation>Użyj gotowego tonu</translation>
    </message>
    <message>
        <source>Pick a simple register for this app.</source>
        <translation>Wybierz prosty rejestr dla tej aplikacji.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Osobista instrukcja</translation>
    </message>
    <message>
        <source>Describe how Nolvar should address people and polish text here.</source>
        <translation>Opisz, jak Nolvar ma się tu zwracać do ludzi i szlifować tekst.</translation>
    </message>
    <message>
        <source>Override the global mode only when this app needs different behavior. If you choose Wake Word, you can add a phrase that works only here.</source>
        <translation>Zmieniaj tryb globalny tylko wtedy, gdy ta aplikacja wymaga innego zachowania. W trybie „Słowo wybudzające” możesz dodać frazę działającą tylko tutaj.</translation>
    </message>
    <message>
        <source>Custom wake word for this app</source>
        <translation>Własne słowo wybudzające dla tej aplikacji</translation>
    </message>
    <message>
        <source>Example: nolvar notes</source>
        <translation>Przykład: nolvar notatki</translation>
    </message>
    <message>
        <source>Brand wake words still work everywhere; this one is extra for %1.</source>
        <translation>Słowa wybudzające marki działają wszędzie; to jest dodatkowe dla %1.</translation>
    </message>
    <message>
        <source>Leave this off for documents. Choose Enter when a pasted message should send in most chat apps, or pick the app-specific shortcut that matches this app.</source>
        <translation>W dokumentach zostaw wyłączone. Wybierz Enter, gdy wklejona wiadomość ma się wysyłać w większości czatów, lub skrót pasujący do tej aplikacji.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Powiedz na przykład</translation>
    </message>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Krótko: szkic jest gotowy. Wyślę go dziś po południu, żebyśmy ustalili kolejne kroki.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Przetwarzanie...</translation>
    </message>
    <message>
        <source>Message received</source>
        <translation>Wiadomość odebrana</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Twoja wiadomość</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Tu pojawi się gotowy tekst.</translation>
    </message>
    <message>
        <source>Your test is complete. Save this app setup below, or try again.</source>
        <translation>Test zakończony. Zapisz poniżej ustawienia aplikacji lub spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Speak one message, check the result here, then save this app setup.</source>
        <translation>Podyktuj jedną wiadomość, sprawdź wynik tutaj, a potem zapisz ustawienia aplikacji.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Szukaj aplikacji…</translation>
    </message>
    <message>
        <source>No applications found on this computer.</source>
        <translation>Nie znaleziono aplikacji na tym komputerze.</translation>
    </message>
    <message>
        <source>No application matches “%1”.</source>
        <translation>Żadna aplikacja nie pasuje do „%1”.</translation>
    </message>
</context>
<context>
    <name>ForceUpdateModel</name>
    <message>
        <source>Downloading…</source>
        <translation>Pobieranie…</translation>
    </message>
    <message>
        <source>Ready — relaunching…</source>
        <translation>Gotowe — ponowne uruchamianie…</translation>
    </message>
    <message>
        <source>Checking for update…</source>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Zaktualizuj teraz</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Kompilacja %1</translation>
    </message>
    <message>
        <source>Download from %1</source>
        <translation>Pobierz z %1</translation>
    </message>
</context>
<context>
    <name>ForceUpdateOverlay</name>
    <message>
        <source>UPDATE REQUIRED</source>
        <translation>WYMAGANA AKTUALIZACJA</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>A critical update is required to keep using Nolvar.</source>
        <translation>Aby dalej używać Nolvar, zainstaluj ważną aktualizację.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowana</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wymagana</translation>
    </message>
</context>
<context>
    <name>GeekHUDModel</name>
    <message>
        <source>PAUSED · IN NOLVAR</source>
        <translation>WSTRZYMANO · W NOLVAR</translation>
    </message>
    <message>
        <source>Service failed</source>
        <translation>Błąd usługi</translation>
    </message>
    <message>
        <source>Open Permissions to resolve this blocker.</source>
        <translation>Otwórz Uprawnienia, aby usunąć blokadę.</translation>
    </message>
    <message>
        <source>Voiceprint missing</source>
        <translation>Brak odcisku głosu</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Nagraj głos ponownie w Ustawienia → Głos → Profil głosu</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>FAILED · %1</source>
        <translation>BŁĄD · %1</translation>
    </message>
    <message>
        <source>WARMING…</source>
        <translation>ROZGRZEWANIE…</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>ZESTAW SŁUCH. · OCHRONA MIKR.</translation>
    </message>
    <message>
        <source>STITCHING</source>
        <translation>ŁĄCZENIE</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>SŁUCHAM</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>SZLIFOWANIE</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>GOTOWE</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>GOTOWY</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ.</translation>
    </message>
    <message>
        <source>Sending 15 min report...</source>
        <translation>Wysyłanie raportu z 15 min...</translation>
    </message>
    <message>
        <source>Report sent %1 · stored yes</source>
        <translation>Raport wysłany %1 · zapisany: tak</translation>
    </message>
    <message>
        <source>Report sent %1 · stored no</source>
        <translation>Raport wysłany %1 · zapisany: nie</translation>
    </message>
    <message>
        <source>Report failed: %1</source>
        <translation>Nie wysłano raportu: %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDUpdateBadge</name>
    <message>
        <source>Check for updates. %1</source>
        <translation>Sprawdź aktualizacje. %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDView</name>
    <message>
        <source>VERIFY</source>
        <translation>WERYFIKACJA</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation>KALIBR.</translation>
    </message>
    <message>
        <source>SPEECH</source>
        <translation>MOWA</translation>
    </message>
    <message>
        <source>SILERO</source>
        <translation>SILERO</translation>
    </message>
    <message>
        <source>TRUST</source>
        <translation>ZAUFANIE</translation>
    </message>
    <message>
        <source>Drag the panel to move it</source>
        <translation>Przeciągnij panel, aby go przesunąć</translation>
    </message>
    <message>
        <source>%1 · DEV</source>
        <translation>%1 · DEV</translation>
    </message>
    <message>
        <source>SENDING</source>
        <translation>WYSYŁANIE</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>RAPORT</translation>
    </message>
    <message>
        <source>Send a redacted 15-minute report with logs and mic diagnostics; no audio is attached</source>
        <translation>Wyślij zanonimizowany raport z 15 minut z dziennikami i diagnostyką mikrofonu; dźwięk nie jest dołączany</translation>
    </message>
    <message>
        <source>Expand HUD</source>
        <translation>Rozwiń HUD</translation>
    </message>
    <message>
        <source>Collapse HUD</source>
        <translation>Zwiń HUD</translation>
    </message>
    <message>
        <source>Reset audio engine</source>
        <translation>Uruchom ponownie silnik dźwięku</translation>
    </message>
    <message>
        <source>Pause always-listening</source>
        <translation>Wstrzymaj ciągłe słuchanie</translation>
    </message>
    <message>
        <source>Resume always-listening</source>
        <translation>Wznów ciągłe słuchanie</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Kliknij, aby zamknąć</translation>
    </message>
    <message>
        <source>MIC STUCK</source>
        <translation>MIKROFON ZAWIESZONY</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>TRYB</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>MIKR.</translation>
    </message>
    <message>
        <source>Keep raw audio (2 h)</source>
        <translation>Zachowuj surowy dźwięk (2 h)</translation>
    </message>
    <message>
        <source>RECENT EVENTS</source>
        <translation>OSTATNIE ZDARZENIA</translation>
    </message>
    <message>
        <source>Retry this operation</source>
        <translation>Ponów tę operację</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>ZADANIA</translation>
    </message>
</context>
<context>
    <name>HomeGreetingModel</name>
    <message>
        <source>there</source>
        <translation>przyjacielu</translation>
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
        <translation>Cześć, %1.</translation>
    </message>
    <message>
        <source>Dictate anywhere with</source>
        <translation>Dyktuj wszędzie z</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Nothing yet</source>
        <translation>Jeszcze nic</translation>
    </message>
    <message>
        <source>Speak your first one in.</source>
        <translation>Podyktuj pierwsze.</translation>
    </message>
    <message>
        <source>Hold %1 anywhere — Nolvar will polish what you say and paste it into the focused field. Recent dictations land here.</source>
        <translation>Przytrzymaj %1 gdziekolwiek — Nolvar wyszlifuje to, co powiesz, i wklei do aktywnego pola. Ostatnie dyktowania pojawią się tutaj.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaptureService</name>
    <message>
        <source>The recording was cancelled.</source>
        <translation>Nagrywanie anulowano.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Nagrywanie już trwa.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder.</source>
        <translation>Nie można utworzyć katalogu nagrań.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Brak aktywnej sesji nagrywania.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaveat</name>
    <message>
        <source>Not available on this desktop: the X server does not report this key.</source>
        <translation>Niedostępne na tym pulpicie: serwer X nie zgłasza tego klawisza.</translation>
    </message>
    <message>
        <source>Opens the window menu on GNOME, Xfce and Openbox, which then takes every key.</source>
        <translation>Otwiera menu okna w GNOME, Xfce i Openbox, które przechwytuje wtedy każdy klawisz.</translation>
    </message>
</context>
<context>
    <name>HotkeyPickerSheet</name>
    <message>
        <source>Choose hotkey</source>
        <translation>Wybierz skrót klawiszowy</translation>
    </message>
    <message>
        <source>Press anywhere to start dictating. Pick a combo that doesn’t conflict with the apps you use most.</source>
        <translation>Naciśnij w dowolnym miejscu, aby zacząć dyktować. Wybierz kombinację, która nie koliduje z najczęściej używanymi aplikacjami.</translation>
    </message>
</context>
<context>
    <name>HotkeyPreferenceService</name>
    <message>
        <source>Alt+Space</source>
        <translation>Alt+Spacja</translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation>Ctrl+Spacja</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Space</source>
        <translation>Ctrl+Shift+Spacja</translation>
    </message>
    <message>
        <source>Alt+Shift+Space</source>
        <translation>Alt+Shift+Spacja</translation>
    </message>
    <message>
        <source>Fn key</source>
        <translation>Klawisz Fn</translation>
    </message>
</context>
<context>
    <name>InputModeStepModel</name>
    <message>
        <source>%1 permission is required for Always On. Grant it below, then pick Always On again.</source>
        <translation>Tryb „Zawsze włączony” wymaga uprawnienia „%1”. Przyznaj je poniżej i ponownie wybierz „Zawsze włączony”.</translation>
    </message>
</context>
<context>
    <name>InputModeStepView</name>
    <message>
        <source>Find your rhythm.</source>
        <translation>Znajdź swój rytm.</translation>
    </message>
    <message>
        <source>Pick the global input mode for this computer. You can still override it later for specific apps.</source>
        <translation>Wybierz globalny tryb wprowadzania dla tego komputera. Później możesz go zmienić dla wybranych aplikacji.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Zawsze włączony</translation>
    </message>
    <message>
        <source>Hands-free. Nolvar listens for your enrolled voice and captures full utterances automatically.</source>
        <translation>Bez rąk. Nolvar słucha Twojego nagranego głosu i sam przechwytuje całe wypowiedzi.</translation>
    </message>
    <message>
        <source>Best when you want dictation to feel invisible.</source>
        <translation>Gdy dyktowanie ma być niewidoczne.</translation>
    </message>
    <message>
        <source>Wake Word</source>
        <translation>Słowo wybudzające</translation>
    </message>
    <message>
        <source>Say a trigger phrase first, then dictate. The mic is hot, but the capture waits for intent.</source>
        <translation>Najpierw fraza wyzwalająca, potem dyktowanie. Mikrofon jest aktywny, ale nagrywanie czeka na sygnał.</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard</source>
        <translation>Touchpad / klawiatura</translation>
    </message>
    <message>
        <source>Push-to-talk. Double-press-hold on the touchpad or mouse, or hold %1, speak, release.</source>
        <translation>Naciśnij i mów. Podwójne kliknięcie z przytrzymaniem na touchpadzie lub myszy albo przytrzymaj %1, mów, puść.</translation>
    </message>
    <message>
        <source>Best when you want explicit capture every time.</source>
        <translation>Gdy za każdym razem chcesz jawnie zacząć.</translation>
    </message>
    <message>
        <source>Always On is locked in. It arms itself automatically right after your voiceprint is saved at the First App step — until then Nolvar stays in push-to-talk.</source>
        <translation>„Zawsze włączony” wybrany. Włączy się sam, gdy tylko w kroku Pierwsza aplikacja zapisze się odcisk głosu — do tego czasu Nolvar działa na przytrzymanie.</translation>
    </message>
    <message>
        <source>This is the default for every app. The next setup step lets you tune one app differently, including a custom wake word and after-paste action.</source>
        <translation>To tryb domyślny dla każdej aplikacji. W następnym kroku możesz inaczej dostroić jedną aplikację, w tym własne słowo wybudzające i akcję po wklejeniu.</translation>
    </message>
    <message>
        <source>Best when you want hands-free, started by a spoken word.</source>
        <translation>Najlepsze, gdy chcesz mieć wolne ręce, a start ma dawać wypowiedziane słowo.</translation>
    </message>
</context>
<context>
    <name>InsightsFigures</name>
    <message>
        <source>Casual</source>
        <translation>Swobodny</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Swobodny służbowy</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formalny</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesjonalny</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Zwięzły</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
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
        <translation>MAPA 30 DNI</translation>
    </message>
    <message>
        <source>less</source>
        <translation>mniej</translation>
    </message>
    <message>
        <source>more</source>
        <translation>więcej</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message numerus="yes">
        <source>sessions</source>
        <extracomment>The word under the number of sessions, in the form that number takes.</extracomment>
        <translation>
            <numerusform>sesja</numerusform>
            <numerusform>sesje</numerusform>
            <numerusform>sesji</numerusform>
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
        <translation>· Statystyki</translation>
    </message>
    <message>
        <source>30 days of voice.</source>
        <translation>30 dni głosu.</translation>
    </message>
    <message>
        <source>Empty for now</source>
        <translation>Na razie pusto</translation>
    </message>
    <message>
        <source>Dictate to fill these.</source>
        <translation>Dyktuj, aby to wypełnić.</translation>
    </message>
    <message>
        <source>Once you dictate a few times, the breakdown lights up — total words, time saved, top apps, tones, and a 30-day heatmap.</source>
        <translation>Po kilku dyktowaniach pojawi się podsumowanie — łączna liczba słów, zaoszczędzony czas, najczęstsze aplikacje, tony i mapa 30 dni.</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>łącznie słów</translation>
    </message>
    <message>
        <source>saved (typing)</source>
        <translation>zaoszczędzone (pisanie)</translation>
    </message>
    <message>
        <source>Top apps</source>
        <translation>Najczęstsze aplikacje</translation>
    </message>
    <message>
        <source>Your most-used hosts will appear here.</source>
        <translation>Tu pojawią się aplikacje, w których dyktujesz najczęściej.</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Tony</translation>
    </message>
    <message>
        <source>Most-applied tone presets.</source>
        <translation>Najczęściej używane gotowe tony.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageGroup</name>
    <message>
        <source>LANGUAGE</source>
        <translation>JĘZYK</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Język interfejsu</translation>
    </message>
    <message>
        <source>Menus, settings, and the island. What you dictate in is separate — see Voice settings.</source>
        <translation>Menu, ustawienia i wysepka. Język dyktowania ustawia się osobno — zob. ustawienia głosu.</translation>
    </message>
    <message>
        <source>The language Nolvar’s interface speaks — same fourteen as the website. Dictation understands your spoken languages either way.</source>
        <translation>Język, którym mówi interfejs Nolvar — te same czternaście co na stronie. Dyktowanie i tak rozumie Twoje języki.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageModel</name>
    <message>
        <source>Match system</source>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <source>Follows your system’s preferred language</source>
        <translation>Zgodnie z preferowanym językiem systemu</translation>
    </message>
</context>
<context>
    <name>InterfacePane</name>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Language and visual chrome around the assistant — backdrop and screen-edge glow. None of it affects dictation.</source>
        <translation>Język i oprawa wokół asystenta — tło i poświata na krawędzi ekranu. Nic z tego nie wpływa na dyktowanie.</translation>
    </message>
    <message>
        <source>BACKDROP</source>
        <translation>TŁO</translation>
    </message>
    <message>
        <source>Ambient backdrop</source>
        <translation>Żywe tło</translation>
    </message>
    <message>
        <source>Slowly-drifting brand-coloured particles behind the main window. Visual only — no effect on dictation.</source>
        <translation>Powoli dryfujące cząsteczki w kolorach marki za głównym oknem. Tylko wygląd — bez wpływu na dyktowanie.</translation>
    </message>
    <message>
        <source>OVERLAYS</source>
        <translation>NAKŁADKI</translation>
    </message>
    <message>
        <source>Ambient screen glow</source>
        <translation>Poświata ekranu</translation>
    </message>
    <message>
        <source>A 10-pixel gradient line at the top of the display that pulses with the assistant’s state. Always above all windows; click-through, never blocks interaction. Calm in idle, brighter when listening, cyan during transcription.</source>
        <translation>10-pikselowa linia gradientu u góry ekranu, pulsująca zgodnie ze stanem asystenta. Zawsze nad oknami, przepuszcza kliknięcia i niczego nie blokuje. Spokojna w bezczynności, jaśniejsza przy słuchaniu, błękitna podczas transkrypcji.</translation>
    </message>
</context>
<context>
    <name>IslandStore</name>
    <message>
        <source>Raw</source>
        <comment>Chip: revert to unpolished transcript</comment>
        <translation>Surowy</translation>
    </message>
    <message>
        <source>Couldn’t paste — press Ctrl+Alt+V to insert it</source>
        <translation>Nie udało się wkleić — naciśnij Ctrl+Alt+V, aby wstawić</translation>
    </message>
    <message>
        <source>Couldn’t change the text in the app</source>
        <translation>Nie udało się zmienić tekstu w aplikacji</translation>
    </message>
    <message>
        <source>Polish in language</source>
        <translation>Szlifuj w języku</translation>
    </message>
    <message>
        <source>No languages set — open Settings → Voice → Languages I speak</source>
        <translation>Nie ustawiono języków — otwórz Ustawienia → Głos → Moje języki</translation>
    </message>
    <message>
        <source>Auto-detect (reset)</source>
        <translation>Wykrywaj automatycznie (resetuj)</translation>
    </message>
    <message>
        <source>READY · CTRL+V TO PASTE</source>
        <translation>GOTOWE · CTRL+V, ABY WKLEIĆ</translation>
    </message>
    <message>
        <source>PASTED IN %1 · %2 AGAIN</source>
        <translation>WKLEJONO W %1 · %2 — JESZCZE RAZ</translation>
    </message>
    <message>
        <source>TAP A TONE TO RE-POLISH</source>
        <translation>WYBIERZ TON, ABY SZLIFOWAĆ PONOWNIE</translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>Szlifowanie</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>ZESTAW · CHRONIONY MIKROFON</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięto</translation>
    </message>
    <message>
        <source>Verifying voice</source>
        <translation>Weryfikacja głosu</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>Błąd wklejania</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Wklejono</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Dostosuj</translation>
    </message>
    <message>
        <source>Ctrl+C %1</source>
        <translation>Ctrl+C %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ.</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>SŁOWO</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>SKRÓT</translation>
    </message>
    <message>
        <source>Echo cancelling or noise suppression on your microphone may suppress your voice</source>
        <translation>Usuwanie echa lub szumów w mikrofonie może tłumić Twój głos</translation>
    </message>
    <message>
        <source>Mic stopped — tap to restart</source>
        <translation>Mikrofon zatrzymany — kliknij, aby uruchomić ponownie</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <source>No sound settings installed</source>
        <translation>Nie zainstalowano ustawień dźwięku</translation>
    </message>
    <message>
        <source>fix</source>
        <translation>napraw</translation>
    </message>
    <message>
        <source>Grant the required permission or open the system settings</source>
        <translation>Udziel wymaganego uprawnienia lub otwórz ustawienia systemu</translation>
    </message>
    <message>
        <source>reload</source>
        <translation>wczytaj</translation>
    </message>
    <message>
        <source>Restart the failed service</source>
        <translation>Uruchom ponownie usługę, która uległa awarii</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>zmień</translation>
    </message>
    <message>
        <source>Switch listen mode</source>
        <translation>Zmień tryb słuchania</translation>
    </message>
    <message>
        <source>enroll</source>
        <translation>nagraj</translation>
    </message>
    <message>
        <source>Enroll your voice so always-on dictation can identify you</source>
        <translation>Nagraj swój głos, aby ciągłe dyktowanie mogło Cię rozpoznać</translation>
    </message>
    <message>
        <source>Run the environment calibration wizard</source>
        <translation>Uruchom kreator kalibracji otoczenia</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>restart</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Uruchom ponownie słuchanie</translation>
    </message>
    <message>
        <source>rec</source>
        <translation>nagr.</translation>
    </message>
    <message>
        <source>Recording — speak now</source>
        <translation>Nagrywanie — mów teraz</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>anuluj</translation>
    </message>
    <message>
        <source>Cancel and discard this dictation</source>
        <translation>Anuluj i odrzuć to dyktowanie</translation>
    </message>
    <message>
        <source>send</source>
        <translation>wyślij</translation>
    </message>
    <message>
        <source>Stop recording and polish what was said</source>
        <translation>Zatrzymaj nagrywanie i wyszlifuj to, co powiedziano</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Abort the polish — keeps you in the same context</source>
        <translation>Przerwij szlifowanie — kontekst zostanie zachowany</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>zmień</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>cofnij</translation>
    </message>
    <message>
        <source>Undo — step back to the previous polish state</source>
        <translation>Cofnij — wróć do poprzedniego szlifowania</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>ponów</translation>
    </message>
    <message>
        <source>Redo — step forward to the next polish state</source>
        <translation>Ponów — przejdź do następnego szlifowania</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>zamknij</translation>
    </message>
    <message>
        <source>Dismiss this answer</source>
        <translation>Zamknij tę odpowiedź</translation>
    </message>
    <message>
        <source>again</source>
        <translation>od nowa</translation>
    </message>
    <message>
        <source>Discard and start a new dictation</source>
        <translation>Odrzuć i zacznij nowe dyktowanie</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>kopiuj</translation>
    </message>
    <message>
        <source>Copy the polished message to the clipboard</source>
        <translation>Skopiuj wyszlifowaną wiadomość do schowka</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>wklej</translation>
    </message>
    <message>
        <source>Try pasting again into the current focused field</source>
        <translation>Spróbuj ponownie wkleić w aktywne pole</translation>
    </message>
    <message>
        <source>Dismiss — your message stays on the clipboard, paste with Ctrl+Alt+V anywhere</source>
        <translation>Zamknij — wiadomość zostaje w schowku, wklej ją w dowolnym miejscu przez Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>back</source>
        <translation>wstecz</translation>
    </message>
    <message>
        <source>Back to intensity</source>
        <translation>Wróć do stopnia szlifowania</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>użyj</translation>
    </message>
    <message>
        <source>Cancel and return to the answer</source>
        <translation>Anuluj i wróć do odpowiedzi</translation>
    </message>
    <message>
        <source>next</source>
        <translation>dalej</translation>
    </message>
    <message>
        <source>Next: pick a tone</source>
        <translation>Dalej: wybierz ton</translation>
    </message>
    <message>
        <source>Something went wrong — see the message above</source>
        <translation>Coś poszło nie tak — zobacz komunikat powyżej</translation>
    </message>
    <message>
        <source>Dismiss this error</source>
        <translation>Zamknij ten błąd</translation>
    </message>
    <message>
        <source>Restart the microphone</source>
        <translation>Uruchom ponownie mikrofon</translation>
    </message>
    <message>
        <source>Polish follows the settings and writing samples of the app in front</source>
        <translation>Szlifowanie uwzględnia ustawienia i próbki tekstu aplikacji na pierwszym planie</translation>
    </message>
    <message>
        <source>Paste the last Nolvar dictation again</source>
        <translation>Wklej ponownie ostatnie dyktowanie Nolvar</translation>
    </message>
    <message>
        <source>Translating into another language is not available yet</source>
        <translation>Tłumaczenie na inny język nie jest jeszcze dostępne</translation>
    </message>
    <message>
        <source>Switch language for the next re-polish</source>
        <translation>Zmień język następnego szlifowania</translation>
    </message>
    <message>
        <source>Language pinned: %1 — tap to change</source>
        <translation>Przypięty język: %1 — kliknij, aby zmienić</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>język</translation>
    </message>
    <message>
        <source>Restarting the speech classifier…</source>
        <translation>Ponowne uruchamianie klasyfikatora mowy…</translation>
    </message>
    <message>
        <source>Voice detection is offline — tap to restart</source>
        <translation>Wykrywanie głosu nie działa — kliknij, aby uruchomić ponownie</translation>
    </message>
    <message>
        <source>Speaker gate dropped your last utterance — click to force-send it through</source>
        <translation>Filtr głosu odrzucił Twoją ostatnią wypowiedź — kliknij, aby mimo to ją wysłać</translation>
    </message>
    <message>
        <source>Active app: %1</source>
        <translation>Aktywna aplikacja: %1</translation>
    </message>
    <message>
        <source>Polish in the voice of messages you’ve written in this app</source>
        <translation>Szlifuj w stylu wiadomości napisanych przez Ciebie w tej aplikacji</translation>
    </message>
    <message>
        <source>Polish using your own free-form instruction for this app</source>
        <translation>Szlifuj według własnego polecenia dla tej aplikacji</translation>
    </message>
    <message>
        <source>Polish using my samples</source>
        <translation>Szlifuj według moich próbek</translation>
    </message>
    <message>
        <source>Polish using my custom prompt</source>
        <translation>Szlifuj według mojego polecenia</translation>
    </message>
    <message>
        <source>My samples</source>
        <translation>Moje próbki</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Revert to the unpolished transcribed text</source>
        <translation>Przywróć nieszlifowaną transkrypcję</translation>
    </message>
    <message>
        <source>No specific tone — model uses a neutral register.</source>
        <translation>Bez konkretnego tonu — model używa neutralnego rejestru.</translation>
    </message>
    <message>
        <source>Use the global dictation mode</source>
        <translation>Użyj ogólnego trybu dyktowania</translation>
    </message>
    <message>
        <source>Always listening in this app</source>
        <translation>Zawsze słuchaj w tej aplikacji</translation>
    </message>
    <message>
        <source>Wait for the wake word in this app</source>
        <translation>Czekaj na słowo wybudzające w tej aplikacji</translation>
    </message>
    <message>
        <source>Mic off in this app — hotkey only</source>
        <translation>Mikrofon wył. w tej aplikacji — tylko skrót klawiszowy</translation>
    </message>
    <message>
        <source>Polish again at another intensity or tone, in the app you dictated into</source>
        <translation>Dopracuj ponownie z inną intensywnością lub tonem, w aplikacji, do której dyktowano</translation>
    </message>
    <message>
        <source>Apply the changes and polish again in the app you dictated into</source>
        <translation>Zastosuj zmiany i dopracuj ponownie w aplikacji, do której dyktowano</translation>
    </message>
    <message>
        <source>tune</source>
        <translation>kalibr.</translation>
    </message>
    <message>
        <source>wait…</source>
        <translation>czekaj</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>resend</source>
        <translation>wyślij</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Polish language</source>
        <translation>Język szlifowania</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>PRIMARY</source>
        <translation>GŁÓWNY</translation>
    </message>
    <message>
        <source>Primary — wake-word listens in this language</source>
        <translation>Główny — słowo wybudzające słucha w tym języku</translation>
    </message>
    <message>
        <source>Make primary — wake-word listens in this language</source>
        <translation>Ustaw jako główny — słowo wybudzające słucha w tym języku</translation>
    </message>
</context>
<context>
    <name>LanguageStepView</name>
    <message>
        <source>Speak your language.</source>
        <translation>Mów w swoim języku.</translation>
    </message>
    <message>
        <source>Choose the languages you use. Your first choice becomes the default; you can add as many as you like.</source>
        <translation>Wybierz języki, których używasz. Pierwszy będzie domyślny; możesz dodać ich dowolnie wiele.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Find a language</source>
        <translation>Znajdź język</translation>
    </message>
    <message>
        <source>PRIMARY</source>
        <translation>GŁÓWNY</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>Żaden język nie pasuje do „%1”.</translation>
    </message>
    <message>
        <source>Your first pick is the primary dictation language.</source>
        <translation>Pierwszy wybrany język jest głównym językiem dyktowania.</translation>
    </message>
</context>
<context>
    <name>LearnStepModel</name>
    <message>
        <source>Mode 1 · Touchpad / Keyboard</source>
        <translation>Tryb 1 · Touchpad / klawiatura</translation>
    </message>
    <message>
        <source>Double-press. Speak. Release.</source>
        <translation>Podwójne kliknięcie. Mów. Puść.</translation>
    </message>
    <message>
        <source>Watch the gesture, then try it below with your touchpad or mouse. You can also hold %1 on your keyboard.</source>
        <translation>Obejrzyj gest, a potem wypróbuj go poniżej na touchpadzie lub myszy. Możesz też przytrzymać %1 na klawiaturze.</translation>
    </message>
    <message>
        <source>With Nolvar, I double-click and hold, speak naturally, and release when the message is ready.</source>
        <translation>Z Nolvar klikam dwa razy i przytrzymuję, mówię naturalnie i puszczam, gdy wiadomość jest gotowa.</translation>
    </message>
    <message>
        <source>Double-press hold above</source>
        <translation>Dwuklik z przytrzymaniem powyżej</translation>
    </message>
    <message>
        <source>Mode 2 · Wake Word</source>
        <translation>Tryb 2 · Słowo wybudzające</translation>
    </message>
    <message>
        <source>Say the wake word, then dictate.</source>
        <translation>Powiedz słowo wybudzające, potem dyktuj.</translation>
    </message>
    <message>
        <source>Your wake word is the invitation. Say it, then speak naturally.</source>
        <translation>Słowo wybudzające to zaproszenie. Powiedz je, potem mów naturalnie.</translation>
    </message>
    <message>
        <source>Help me turn rough speech into clear text that sounds like me.</source>
        <translation>Pomóż mi zamienić chaotyczną mowę w jasny tekst, który brzmi jak ja.</translation>
    </message>
    <message>
        <source>Arm wake word</source>
        <translation>Włącz słowo wybudzające</translation>
    </message>
    <message>
        <source>Mode 3 · Always On</source>
        <translation>Tryb 3 · Zawsze włączony</translation>
    </message>
    <message>
        <source>Just start talking.</source>
        <translation>Po prostu zacznij mówić.</translation>
    </message>
    <message>
        <source>No keys, no wake word. Start speaking and pause when you’re done.</source>
        <translation>Bez klawiszy i słowa wybudzającego. Zacznij mówić i zrób pauzę, gdy skończysz.</translation>
    </message>
    <message>
        <source>When I just start talking, Nolvar listens for the end of my sentence and keeps the workflow moving.</source>
        <translation>Gdy po prostu zaczynam mówić, Nolvar czeka na koniec zdania, a praca toczy się dalej.</translation>
    </message>
    <message>
        <source>Just start talking</source>
        <translation>Po prostu zacznij mówić</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>skrót dyktowania</translation>
    </message>
    <message>
        <source>While holding, say this</source>
        <translation>Przytrzymując, powiedz</translation>
    </message>
    <message>
        <source>Wake word + phrase</source>
        <translation>Słowo wybudzające + fraza</translation>
    </message>
    <message>
        <source>Start speaking with this</source>
        <translation>Zacznij od tego</translation>
    </message>
    <message>
        <source>Say this</source>
        <translation>Powiedz</translation>
    </message>
    <message>
        <source>Hold inside the practice area while speaking. Release to finish the sample.</source>
        <translation>Przytrzymaj w polu ćwiczeń podczas mówienia. Puść, aby zakończyć próbkę.</translation>
    </message>
    <message>
        <source>This shows hands-free capture: once armed, the island starts when voice appears and stops when you pause.</source>
        <translation>Tak działa nagrywanie bez rąk: po włączeniu wysepka startuje, gdy pojawia się głos, i zatrzymuje się na pauzie.</translation>
    </message>
    <message>
        <source>Speak naturally. This becomes part of the local voiceprint.</source>
        <translation>Mów naturalnie. To stanie się częścią lokalnego odcisku głosu.</translation>
    </message>
    <message>
        <source>Choose default mode</source>
        <translation>Wybierz tryb domyślny</translation>
    </message>
    <message>
        <source>Next mode</source>
        <translation>Następny tryb</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Zapisywanie odcisku głosu...</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Zakończ w wysepce</translation>
    </message>
    <message>
        <source>Saving voiceprint</source>
        <translation>Zapisywanie odcisku głosu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Phrase added</source>
        <translation>Fraza dodana</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>Oczekiwanie na słowo wybudzające</translation>
    </message>
    <message>
        <source>Wake word recognized</source>
        <translation>Rozpoznano słowo wybudzające</translation>
    </message>
    <message>
        <source>Waiting for voice</source>
        <translation>Oczekiwanie na głos</translation>
    </message>
    <message>
        <source>Voice detected</source>
        <translation>Wykryto głos</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Recording in the island</source>
        <translation>Nagrywanie w wysepce</translation>
    </message>
    <message>
        <source>Sample added</source>
        <translation>Próbka dodana</translation>
    </message>
    <message>
        <source>Listening for “%1”</source>
        <translation>Nasłuchiwanie „%1”</translation>
    </message>
    <message>
        <source>Armed for your voice</source>
        <translation>Gotowy na Twój głos</translation>
    </message>
    <message>
        <source>Starting the listener…</source>
        <translation>Uruchamianie nasłuchu…</translation>
    </message>
    <message>
        <source>Arm Always On</source>
        <translation>Włącz „Zawsze włączony”</translation>
    </message>
    <message>
        <source>Say “%1,” then the training phrase.</source>
        <translation>Powiedz „%1”, a potem frazę treningową.</translation>
    </message>
    <message>
        <source>Keep speaking naturally, then pause.</source>
        <translation>Mów dalej naturalnie, potem zrób pauzę.</translation>
    </message>
    <message>
        <source>Continue to the next mode.</source>
        <translation>Przejdź do następnego trybu.</translation>
    </message>
    <message>
        <source>Say “%1,” followed by the training phrase.</source>
        <translation>Powiedz „%1”, a następnie frazę treningową.</translation>
    </message>
    <message>
        <source>The gate opened. The island is about to capture the phrase.</source>
        <translation>Bramka otwarta. Wysepka za chwilę nagra frazę.</translation>
    </message>
    <message>
        <source>Start talking. Always On begins from voice activity instead of a button.</source>
        <translation>Zacznij mówić. „Zawsze włączony” startuje od głosu, nie od przycisku.</translation>
    </message>
    <message>
        <source>Speech is present. The island is opening the capture.</source>
        <translation>Słychać mowę. Wysepka zaczyna nagrywanie.</translation>
    </message>
    <message>
        <source>Exactly like daily use: the listener wakes on the word, records your thought, and stops when you pause.</source>
        <translation>Dokładnie jak na co dzień: słowo budzi nasłuch, myśl jest nagrywana, pauza wszystko kończy.</translation>
    </message>
    <message>
        <source>Listening starts automatically — just begin speaking. The button below re-arms it.</source>
        <translation>Nasłuch startuje sam — po prostu zacznij mówić. Przycisk poniżej włącza go ponownie.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the phrase again.</source>
        <translation>Nic nie usłyszano. Powiedz frazę jeszcze raz.</translation>
    </message>
    <message>
        <source>This shows the wake word at work: first the wake word is recognized, then Nolvar records the thought that follows.</source>
        <translation>Tak działa słowo wybudzające: najpierw zostaje rozpoznane słowo wybudzające, potem Nolvar nagrywa myśl, która po nim następuje.</translation>
    </message>
    <message>
        <source>Nolvar hasn’t heard “%1” yet; the wake word may not be recognized in every voice and language. Arm it with the button below, or skip this mode for now.</source>
        <translation>Nolvar jeszcze nie usłyszał „%1”; słowo aktywujące może nie być rozpoznawane w każdym głosie i języku. Uzbrój je przyciskiem poniżej albo na razie pomiń ten tryb.</translation>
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
        <translation>Na razie pomiń ten tryb</translation>
    </message>
    <message>
        <source>First say</source>
        <translation>Najpierw powiedz</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>Then say</source>
        <translation>Potem powiedz</translation>
    </message>
    <message>
        <source>Your words, ready to use</source>
        <translation>Twoje słowa, gotowe do użycia</translation>
    </message>
    <message>
        <source>Your onboarding message will appear here...</source>
        <translation>Tu pojawi się Twoja wiadomość...</translation>
    </message>
    <message>
        <source>Training message</source>
        <translation>Wiadomość treningowa</translation>
    </message>
    <message>
        <source>Voice matching stays on this computer.</source>
        <translation>Dopasowanie głosu zostaje na tym komputerze.</translation>
    </message>
</context>
<context>
    <name>LibraryCSV</name>
    <message>
        <source>missing term or replacement</source>
        <translation>brak terminu lub zamiennika</translation>
    </message>
    <message>
        <source>missing trigger or body</source>
        <translation>brak wyzwalacza lub treści</translation>
    </message>
    <message>
        <source>trigger must be ≥ 2 chars</source>
        <translation>wyzwalacz musi mieć co najmniej 2 znaki</translation>
    </message>
</context>
<context>
    <name>LibraryDeleteButton</name>
    <message>
        <source>Click again to delete</source>
        <translation>Kliknij ponownie, aby usunąć</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>LibraryExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
</context>
<context>
    <name>LibraryExportFile</name>
    <message>
        <source>%1 is not a file on this computer.</source>
        <translation>%1 nie jest plikiem na tym komputerze.</translation>
    </message>
    <message>
        <source>“%1” is a link to another place. Choose another name.</source>
        <translation>„%1” to dowiązanie do innego miejsca. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>“%1” does not say which folder it goes in. Choose the folder in the dialog.</source>
        <translation>„%1” nie określa, w którym folderze zapisać. Wybierz folder w oknie.</translation>
    </message>
</context>
<context>
    <name>LibraryFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Folder wyżej</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>LibraryFileReader</name>
    <message>
        <source>Couldn’t read the file: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>it is larger than 4 MB.</source>
        <translation>ma ponad 4 MB.</translation>
    </message>
    <message>
        <source>its text encoding is not recognised.</source>
        <translation>jego kodowanie nie zostało rozpoznane.</translation>
    </message>
</context>
<context>
    <name>LibraryImportModel</name>
    <message>
        <source>Import snippets</source>
        <translation>Importuj wstawki</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Importuj słownik</translation>
    </message>
    <message>
        <source>Couldn’t save the imported rows: %1</source>
        <translation>Nie można zapisać zaimportowanych wierszy: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their trigger is in your snippets already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n wiersz zostanie pominięty: jego wyzwalacz jest już we wstawkach albo występuje wcześniej w tym pliku.</numerusform>
            <numerusform>%n wiersze zostaną pominięte: ich wyzwalacz jest już we wstawkach albo występuje wcześniej w tym pliku.</numerusform>
            <numerusform>%n wierszy zostanie pominiętych: ich wyzwalacz jest już we wstawkach albo występuje wcześniej w tym pliku.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their term is in your dictionary already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n wiersz zostanie pominięty: jego termin jest już w słowniku albo występuje wcześniej w tym pliku.</numerusform>
            <numerusform>%n wiersze zostaną pominięte: ich termin jest już w słowniku albo występuje wcześniej w tym pliku.</numerusform>
            <numerusform>%n wierszy zostanie pominiętych: ich termin jest już w słowniku albo występuje wcześniej w tym pliku.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryImportSheet</name>
    <message>
        <source>Choose CSV file to import</source>
        <translation>Wybierz plik CSV do importu</translation>
    </message>
    <message>
        <source>CSV or text files (*.csv *.txt)</source>
        <translation>Pliki CSV lub tekstowe (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>CSV FORMAT</source>
        <translation>FORMAT CSV</translation>
    </message>
    <message>
        <source>First row is the header. Up to %1 rows per import. Multi-line cells supported with &lt;code&gt;&quot;…&quot;&lt;/code&gt; quotes.</source>
        <translation>Pierwszy wiersz to nagłówek. Do %1 wierszy na import. Komórki wielowierszowe w cudzysłowach &lt;code&gt;&quot;…&quot;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Drop a CSV here or pick one</source>
        <translation>Upuść tu plik CSV lub wybierz go</translation>
    </message>
    <message>
        <source>We’ll show you a summary before anything lands in your library.</source>
        <translation>Zanim cokolwiek trafi do biblioteki, pokażemy podsumowanie.</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Wybierz plik…</translation>
    </message>
    <message>
        <source>Parsing %1…</source>
        <translation>Analizowanie %1…</translation>
    </message>
    <message>
        <source>CAP: %1 ROWS</source>
        <translation>LIMIT: %1 WIERSZY</translation>
    </message>
    <message>
        <source>ready to import</source>
        <translation>gotowe do importu</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>pominięte</translation>
    </message>
    <message>
        <source>WHY SOME ROWS WERE SKIPPED</source>
        <translation>DLACZEGO POMINIĘTO NIEKTÓRE WIERSZE</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… i jeszcze %1</translation>
    </message>
    <message>
        <source>Pick another</source>
        <translation>Wybierz inny</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>Nic do zaimportowania</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>LibraryPresentation</name>
    <message>
        <source>Uncategorised</source>
        <translation>Bez kategorii</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Ludzie</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Marki</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Miejsca</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Słowa</translation>
    </message>
    <message>
        <source>You taught</source>
        <translation>Od Ciebie</translation>
    </message>
    <message>
        <source>Auto-learned</source>
        <translation>Nauczone samo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
</context>
<context>
    <name>LibraryReplaceSheet</name>
    <message>
        <source>Replace “%1”?</source>
        <translation>Zastąpić „%1”?</translation>
    </message>
    <message>
        <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
        <translation>W tym folderze jest już plik o tej nazwie. Zastąpienie nadpisze jego zawartość.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
</context>
<context>
    <name>LibraryStoreWrite</name>
    <message>
        <source>Couldn’t save: %1</source>
        <translation>Nie można zapisać: %1</translation>
    </message>
</context>
<context>
    <name>LiveFlushDelivery</name>
    <message>
        <source>an unknown application</source>
        <translation>nieznana aplikacja</translation>
    </message>
    <message>
        <source>Saved to the clipboard for %1: “%2”</source>
        <translation>Zapisano w schowku dla %1: „%2”</translation>
    </message>
    <message>
        <source>Pasted into %1 and sent: “%2”</source>
        <translation>Wklejono do %1 i wysłano: „%2”</translation>
    </message>
    <message>
        <source>Pasted into %1: “%2”</source>
        <translation>Wklejono do %1: „%2”</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted: “%1”</source>
        <translation>W schowku, nie wklejono: „%1”</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted (%1): “%2”</source>
        <translation>W schowku, nie wklejono (%1): „%2”</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>Listening…</source>
        <translation>Słucham…</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Szlifowanie…</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Wklejono</translation>
    </message>
    <message>
        <source>Last attempt failed</source>
        <translation>Ostatnia próba się nie powiodła</translation>
    </message>
    <message>
        <source>Paused for audio route</source>
        <translation>Wstrzymano z powodu trasy dźwięku</translation>
    </message>
    <message>
        <source>Ambient listening</source>
        <translation>Słuchanie w tle</translation>
    </message>
    <message>
        <source>Hold %1 to dictate</source>
        <translation>Przytrzymaj %1, aby dyktować</translation>
    </message>
    <message>
        <source>Match system</source>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Język interfejsu</translation>
    </message>
    <message>
        <source>Open Nolvar</source>
        <translation>Otwórz Nolvar</translation>
    </message>
    <message>
        <source>Copy last transcript</source>
        <translation>Kopiuj ostatnią transkrypcję</translation>
    </message>
    <message>
        <source>Pause ambient listening</source>
        <translation>Wstrzymaj słuchanie w tle</translation>
    </message>
    <message>
        <source>Start ambient listening</source>
        <translation>Włącz słuchanie w tle</translation>
    </message>
    <message>
        <source>Restart voice detection</source>
        <translation>Uruchom ponownie wykrywanie głosu</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>No transcript yet</source>
        <translation>Brak transkrypcji</translation>
    </message>
    <message>
        <source>Your dictations land here once you have dictated something.</source>
        <translation>Twoje dyktowania pojawią się tutaj, gdy coś podyktujesz.</translation>
    </message>
    <message>
        <source>Ambient listening is off</source>
        <translation>Słuchanie w tle jest wyłączone</translation>
    </message>
    <message>
        <source>Nolvar listens only while you hold the hotkey. To listen hands-free, choose Wake word or Always on under Settings, Activation.</source>
        <translation>Nolvar słucha tylko, gdy przytrzymujesz skrót. Aby słuchał bez rąk, wybierz Słowo wybudzające lub Zawsze włączony w Ustawienia → Aktywacja.</translation>
    </message>
    <message>
        <source>Finish setting up first</source>
        <translation>Najpierw dokończ konfigurację</translation>
    </message>
    <message>
        <source>The settings open once the setup in the Nolvar window is done.</source>
        <translation>Ustawienia otworzą się po zakończeniu konfiguracji w oknie Nolvar.</translation>
    </message>
    <message>
        <source>Nolvar — %1</source>
        <translation>Nolvar — %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Voice detection restarted</source>
        <translation>Wykrywanie głosu uruchomione ponownie</translation>
    </message>
    <message>
        <source>Nolvar is listening for speech again with a fresh start.</source>
        <translation>Nolvar znów nasłuchuje mowy, od nowa.</translation>
    </message>
    <message>
        <source>Voice detection could not be restarted</source>
        <translation>Nie udało się ponownie uruchomić wykrywania głosu</translation>
    </message>
    <message>
        <source>Quit Nolvar and open it again to start voice detection afresh.</source>
        <translation>Zamknij Nolvar i otwórz go ponownie, aby od nowa uruchomić wykrywanie głosu.</translation>
    </message>
    <message>
        <source>Sign in to dictate</source>
        <translation>Zaloguj się, aby dyktować</translation>
    </message>
    <message>
        <source>Voice detection has started afresh. In Keyboard mode Nolvar listens only while you hold the hotkey.</source>
        <translation>Wykrywanie mowy uruchomiono od nowa. W trybie klawiatury Nolvar słucha tylko, gdy przytrzymujesz skrót.</translation>
    </message>
    <message>
        <source>Waiting for your keyring</source>
        <translation>Oczekiwanie na pęk kluczy</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerModel</name>
    <message>
        <source>Follows whatever the system picks</source>
        <translation>Zgodnie z wyborem systemu</translation>
    </message>
    <message>
        <source>Follows whatever the system picks (currently %1)</source>
        <translation>Zgodnie z wyborem systemu (obecnie %1)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślne systemowe</translation>
    </message>
    <message>
        <source>Currently the system default</source>
        <translation>Obecnie domyślne systemowe</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerSheet</name>
    <message>
        <source>Choose microphone</source>
        <translation>Wybierz mikrofon</translation>
    </message>
    <message>
        <source>Pick which mic Nolvar captures from. On Bluetooth headphones, choose your computer’s built-in mic to keep music and video in full stereo — the headset’s own mic would drop everything to mono.</source>
        <translation>Wybierz mikrofon, z którego nagrywa Nolvar. Przy słuchawkach Bluetooth wybierz wbudowany mikrofon komputera, by muzyka i wideo grały w pełnym stereo — mikrofon zestawu przełączyłby wszystko na mono.</translation>
    </message>
</context>
<context>
    <name>NetworkReachability</name>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Detects offline / online transitions so the polish layer can degrade gracefully.</source>
        <translation>Wykrywa przejścia offline / online, aby szlifowanie mogło łagodnie ograniczać funkcje.</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>OnboardingFlowView</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>OnboardingMessagePreview</name>
    <message>
        <source>Example email</source>
        <translation>Przykładowy e-mail</translation>
    </message>
    <message>
        <source>Tomorrow’s presentation</source>
        <translation>Jutrzejsza prezentacja</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is ready for your review. Please let me know if you have any feedback before tomorrow’s meeting.</source>
        <translation>Cześć Maju,

prezentacja jest gotowa do przejrzenia. Daj znać, jeśli masz uwagi przed jutrzejszym spotkaniem.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is complete. Please review it ahead of tomorrow’s meeting so we can confirm the next steps.</source>
        <translation>Dzień dobry, Maju,

prezentacja jest ukończona. Proszę przejrzeć ją przed jutrzejszym spotkaniem, abyśmy mogli ustalić kolejne kroki.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation’s ready. Take a look when you have a moment — we can go through your feedback tomorrow.</source>
        <translation>Cześć Maju,

prezentacja gotowa. Zerknij, gdy znajdziesz chwilę — jutro omówimy Twoje uwagi.</translation>
    </message>
    <message>
        <source>Maya — presentation’s ready. A quick review today, and we’re set for tomorrow.</source>
        <translation>Maju, prezentacja gotowa. Szybki przegląd dziś i jutro jesteśmy gotowi.</translation>
    </message>
    <message>
        <source>Hey Maya,

All done with the presentation! Have a look when you get a chance. Let’s chat tomorrow.</source>
        <translation>Hej Maju,

prezentacja skończona! Zerknij, kiedy będziesz mieć chwilę. Pogadamy jutro.</translation>
    </message>
</context>
<context>
    <name>OnboardingPreviewToolbar</name>
    <message>
        <source>Onboarding preview controls</source>
        <translation>Sterowanie podglądem wprowadzenia</translation>
    </message>
    <message>
        <source>PREVIEW · NOTHING IS SAVED</source>
        <translation>PODGLĄD · NIC NIE JEST ZAPISYWANE</translation>
    </message>
    <message>
        <source>Previous preview screen</source>
        <translation>Poprzedni ekran podglądu</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Exit onboarding preview</source>
        <translation>Zamknij podgląd wprowadzenia</translation>
    </message>
    <message>
        <source>Next preview screen</source>
        <translation>Następny ekran podglądu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>OnboardingSessionClaim</name>
    <message>
        <source>%1 permission is still missing. Grant it in an earlier step or in your desktop’s settings, then try again.</source>
        <translation>Nadal brakuje uprawnienia „%1”. Przyznaj je we wcześniejszym kroku lub w ustawieniach pulpitu i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar nie mógł jeszcze zacząć nagrywania w wysepce. Spróbuj za chwilę.</translation>
    </message>
</context>
<context>
    <name>OnboardingShell</name>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
</context>
<context>
    <name>OnboardingStoryView</name>
    <message>
        <source>Just speak, and Nolvar types it for you</source>
        <translation>Po prostu mów, a Nolvar napisze to za Ciebie</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n wybrany</numerusform>
            <numerusform>%n wybrane</numerusform>
            <numerusform>%n wybranych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingVoiceprintSampleStore</name>
    <message>
        <source>The voice sample could not be replaced.</source>
        <translation>Nie można zastąpić próbki głosu.</translation>
    </message>
    <message>
        <source>The folder for voice samples could not be created.</source>
        <translation>Nie można utworzyć katalogu na próbki głosu.</translation>
    </message>
    <message>
        <source>Record %1 more voice samples before saving your voiceprint.</source>
        <translation>Pozostałe próbki głosu do nagrania: %1. Potem zapisz odcisk głosu.</translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is on its way.</source>
        <translation>Ta strona jest w drodze.</translation>
    </message>
</context>
<context>
    <name>PaneOnItsWay</name>
    <message>
        <source>This pane is on its way.</source>
        <translation>Ten panel jest w drodze.</translation>
    </message>
</context>
<context>
    <name>PaneSettingsTexts</name>
    <message>
        <source>Max dictation length</source>
        <translation>Maks. długość dyktowania</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation. Above this Nolvar will force-stop even if you’re still speaking.</source>
        <translation>Twardy limit jednego dyktowania. Po nim Nolvar zatrzyma nagrywanie, nawet jeśli wciąż mówisz.</translation>
    </message>
    <message>
        <source>End-of-utterance pause</source>
        <translation>Pauza na końcu wypowiedzi</translation>
    </message>
    <message>
        <source>How long Nolvar waits after you stop speaking before sending the dictation.</source>
        <translation>Jak długo Nolvar czeka, gdy przestaniesz mówić, zanim wyśle dyktowanie.</translation>
    </message>
    <message>
        <source>Stitching window</source>
        <translation>Okno łączenia</translation>
    </message>
    <message>
        <source>If you start speaking again within this window, both utterances become one message.</source>
        <translation>Jeśli znów zaczniesz mówić w tym oknie, obie wypowiedzi staną się jedną wiadomością.</translation>
    </message>
    <message>
        <source>Silence detection sensitivity</source>
        <translation>Czułość wykrywania ciszy</translation>
    </message>
    <message>
        <source>How strict Nolvar is about deciding you stopped. Lower = closes faster but may cut mid-sentence; higher = more patient, more tolerant of pauses.</source>
        <translation>Jak surowo Nolvar rozpoznaje koniec wypowiedzi. Niżej — zamyka szybciej, ale może uciąć w pół zdania; wyżej — cierpliwiej znosi pauzy.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Pewność słowa końcowego</translation>
    </message>
    <message>
        <source>Acoustic sensitivity</source>
        <translation>Czułość akustyczna</translation>
    </message>
    <message>
        <source>How confident the acoustic model must be before it wakes Nolvar. Lower = catches more voices and accents but may fire on similar-sounding words; higher = stricter.</source>
        <translation>Jak pewny musi być model akustyczny, zanim wybudzi Nolvar. Niżej — wyłapuje więcej głosów i akcentów, ale może reagować na podobne słowa; wyżej — surowiej.</translation>
    </message>
    <message>
        <source>Minimum confidence required for Nolvar to accept an end-word like “send”. Higher = fewer false-positive cuts on conversational speech.</source>
        <translation>Minimalna pewność, przy której Nolvar przyjmuje słowo końcowe, np. „send”. Wyżej = mniej fałszywych ucięć w mowie potocznej.</translation>
    </message>
</context>
<context>
    <name>PasteFailedContent</name>
    <message>
        <source>Paste failed. Polished message: %1. Press Ctrl+Alt+V to insert.</source>
        <translation>Nie udało się wkleić. Wyszlifowana wiadomość: %1. Naciśnij Ctrl+Alt+V, aby wstawić.</translation>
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
        <translation>Nolvar nie widział, które pole jest aktywne, więc nic nie wpisał; tekst jest w schowku.</translation>
    </message>
    <message>
        <source>Accessibility permission denied</source>
        <translation>Odmówiono uprawnienia dostępności</translation>
    </message>
    <message>
        <source>Couldn’t send the paste keys to the desktop.</source>
        <translation>Nie udało się wysłać do systemu klawiszy wklejania.</translation>
    </message>
    <message>
        <source>Another window came to the front before the paste.</source>
        <translation>Przed wklejeniem na pierwszy plan wysunęło się inne okno.</translation>
    </message>
    <message>
        <source>Nolvar doesn’t paste into password or authentication fields; the text is on the clipboard.</source>
        <translation>Nolvar nie wkleja do pól haseł ani uwierzytelniania; tekst jest w schowku.</translation>
    </message>
    <message>
        <source>Sign in to paste dictations.</source>
        <translation>Zaloguj się, aby wklejać dyktowanie.</translation>
    </message>
    <message>
        <source>The paste was sent but the text field didn’t change.</source>
        <translation>Wklejanie wysłano, ale pole tekstowe się nie zmieniło.</translation>
    </message>
</context>
<context>
    <name>PendingStepView</name>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>PerAppVisual</name>
    <message>
        <source>CHAT</source>
        <translation>CZAT</translation>
    </message>
    <message>
        <source>MAIL</source>
        <translation>POCZTA</translation>
    </message>
    <message>
        <source>DOCS</source>
        <translation>DOKUMENTY</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>KOD</translation>
    </message>
</context>
<context>
    <name>PermissionBannerModel</name>
    <message>
        <source>%1 is required.</source>
        <translation>Wymagane: %1.</translation>
    </message>
    <message>
        <source>Without it Nolvar can’t transcribe a single word.</source>
        <translation>Bez niego Nolvar nie przepisze ani słowa.</translation>
    </message>
    <message>
        <source>Speech Recognition is required for wake words and end-word auto-stop.</source>
        <translation>Rozpoznawanie mowy jest potrzebne do słów wybudzających i automatycznego zatrzymania słowem końcowym.</translation>
    </message>
    <message>
        <source>Accessibility is required to insert polished text into the focused app.</source>
        <translation>Dostępność jest potrzebna, by wstawiać wyszlifowany tekst do aktywnej aplikacji.</translation>
    </message>
    <message>
        <source>Keyboard access is required for the global hotkey to work while other apps are focused.</source>
        <translation>Dostęp do klawiatury jest potrzebny, aby globalny skrót działał, gdy aktywne są inne aplikacje.</translation>
    </message>
</context>
<context>
    <name>PermissionGateModel</name>
    <message>
        <source>Checking the current permission state for this mode.</source>
        <translation>Sprawdzanie bieżącego stanu uprawnień dla tego trybu.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. Wake Word needs Microphone and Speech Recognition before it starts.</source>
        <translation>Wiersze poniżej pochodzą z jednej bieżącej migawki uprawnień. Słowo wybudzające wymaga mikrofonu i rozpoznawania mowy, zanim ruszy.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. This mode needs Microphone before dictation starts.</source>
        <translation>Wiersze poniżej pochodzą z jednej bieżącej migawki uprawnień. Ten tryb wymaga mikrofonu, zanim ruszy dyktowanie.</translation>
    </message>
    <message>
        <source>Continue to Nolvar</source>
        <translation>Przejdź do Nolvar</translation>
    </message>
    <message>
        <source>Checking permissions...</source>
        <translation>Sprawdzanie uprawnień...</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Still need: %1</source>
        <translation>Jeszcze potrzeba: %1</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID aplikacji</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Plik wykonywalny</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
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
        <translation>mikrofon</translation>
    </message>
    <message>
        <source>speech</source>
        <translation>mowa</translation>
    </message>
    <message>
        <source>accessibility</source>
        <translation>dostępność</translation>
    </message>
    <message>
        <source>keyboard access</source>
        <translation>dostęp do klawiatury</translation>
    </message>
</context>
<context>
    <name>PermissionRowView</name>
    <message>
        <source>CHECKING</source>
        <translation>SPRAWDZANIE</translation>
    </message>
</context>
<context>
    <name>PermissionWatcher</name>
    <message>
        <source>GRANTED</source>
        <translation>PRZYZNANO</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz ustawienia</translation>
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
        <translation>Rozpoznawanie mowy</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Dostępność</translation>
    </message>
    <message>
        <source>Required to record dictation audio.</source>
        <translation>Potrzebne do nagrywania dźwięku dyktowania.</translation>
    </message>
    <message>
        <source>Required to paste polished text into the focused app via Ctrl+V.</source>
        <translation>Potrzebne, by wklejać wyszlifowany tekst do aktywnej aplikacji przez Ctrl+V.</translation>
    </message>
    <message>
        <source>Required to detect dictation and clipboard shortcuts from any app. No live read of what you actually type.</source>
        <translation>Potrzebne do wykrywania skrótów dyktowania i schowka w każdej aplikacji. To, co piszesz, nie jest odczytywane.</translation>
    </message>
    <message>
        <source>Permission watcher</source>
        <translation>Kontrola uprawnień</translation>
    </message>
    <message>
        <source>Monitors mic / accessibility / speech / input-monitoring permission state.</source>
        <translation>Śledzi stan uprawnień: mikrofon / dostępność / mowa / monitorowanie wejścia.</translation>
    </message>
    <message>
        <source>Microphone permission not yet requested</source>
        <translation>Jeszcze nie poproszono o dostęp do mikrofonu</translation>
    </message>
    <message>
        <source>Microphone permission denied. Open your desktop’s Sound settings → Input and choose a microphone that is not muted.</source>
        <translation>Odmówiono dostępu do mikrofonu. Otwórz ustawienia dźwięku w systemie → Wejście i wybierz mikrofon, który nie jest wyciszony.</translation>
    </message>
    <message>
        <source>Microphone permission state unknown</source>
        <translation>Stan dostępu do mikrofonu nieznany</translation>
    </message>
    <message>
        <source>Optional permissions pending: %1</source>
        <translation>Oczekujące uprawnienia opcjonalne: %1</translation>
    </message>
    <message>
        <source>Your desktop allows this, but the running Nolvar has not picked it up yet. Quit and relaunch Nolvar.</source>
        <translation>System na to pozwala, ale uruchomiony Nolvar jeszcze tego nie zauważył. Zamknij i ponownie uruchom Nolvar.</translation>
    </message>
    <message>
        <source>Keyboard Access</source>
        <translation>Dostęp do klawiatury</translation>
    </message>
    <message>
        <source>Required for wake-word matching and end-word auto-stop, which listen on this computer only.</source>
        <translation>Potrzebne do rozpoznawania słowa wybudzającego i automatycznego zatrzymania słowem kończącym, które słuchają tylko na tym komputerze.</translation>
    </message>
</context>
<context>
    <name>PermissionsGateView</name>
    <message>
        <source>LET’S GET NOLVAR READY</source>
        <translation>PRZYGOTUJMY NOLVAR</translation>
    </message>
    <message>
        <source>Required permissions for Nolvar.</source>
        <translation>Uprawnienia wymagane przez Nolvar.</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>WYMAGANE</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Which build is this?</source>
        <translation>Jaka to kompilacja?</translation>
    </message>
    <message>
        <source>Nolvar reads each permission from this desktop session: a reachable capture source, the accessibility bus and input access. The rows below name the build that is running.</source>
        <translation>Nolvar odczytuje każde uprawnienie z tej sesji pulpitu: dostępne źródło dźwięku, magistralę dostępności i dostęp do wejścia. Wiersze poniżej podają działającą kompilację.</translation>
    </message>
</context>
<context>
    <name>PermissionsStepView</name>
    <message>
        <source>Let’s make your computer listen.</source>
        <translation>Niech komputer Cię słyszy.</translation>
    </message>
    <message>
        <source>A few permissions let Nolvar hear you and write wherever you work. You’re in control of each one.</source>
        <translation>Kilka uprawnień pozwoli Nolvar Cię słyszeć i pisać tam, gdzie pracujesz. Każde masz pod kontrolą.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Grant all four to continue (%1/%2)</source>
        <translation>Przyznaj wszystkie cztery, aby kontynuować (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with limited setup</source>
        <translation>Kontynuuj z ograniczeniami</translation>
    </message>
    <message>
        <source>Microphone is enough to start. The remaining grants unlock wake word, paste, and global hotkeys — grant them anytime in Settings → System.</source>
        <translation>Na start wystarczy mikrofon. Pozostałe uprawnienia odblokowują słowo wybudzające, wklejanie i globalne skróty — przyznasz je w każdej chwili w Ustawienia → System.</translation>
    </message>
</context>
<context>
    <name>PillContent</name>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Voice not recognized</source>
        <translation>Nie rozpoznano głosu</translation>
    </message>
</context>
<context>
    <name>PolishIntensities</name>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Oczyszczenie</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Poprawki</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Przeredagowanie</translation>
    </message>
    <message>
        <source>No AI for normal dictation. If a saved snippet matches, Nolvar uses Tidy to fill it from your speech.</source>
        <translation>Bez AI przy zwykłym dyktowaniu. Gdy pasuje zapisana wstawka, Nolvar wypełnia ją z mowy w trybie „Poprawki”.</translation>
    </message>
    <message>
        <source>Punctuation, filler removal, self-corrections. Words stay as you said them.</source>
        <translation>Interpunkcja, usuwanie wtrąceń, autopoprawki. Słowa pozostają Twoje.</translation>
    </message>
    <message>
        <source>Light grammar fixes. Voice preserved. About 95% your original words.</source>
        <translation>Lekkie poprawki gramatyki. Styl zachowany. Około 95% Twoich słów.</translation>
    </message>
    <message>
        <source>Full polish with tone applied. Restructures for the target format (e.g. email).</source>
        <translation>Pełny szlif z tonem. Przebudowuje tekst pod format docelowy (np. e-mail).</translation>
    </message>
</context>
<context>
    <name>PolishPane</name>
    <message>
        <source>Polish</source>
        <translation>Szlifowanie</translation>
    </message>
    <message>
        <source>The voice Nolvar writes in by default — used for every app that has no per-app override. Apps with their own settings in Apps win when focused.</source>
        <translation>Styl, którym Nolvar pisze domyślnie — w każdej aplikacji bez własnych ustawień. Aplikacje z ustawieniami w panelu Aplikacje mają pierwszeństwo, gdy są aktywne.</translation>
    </message>
    <message>
        <source>Polish style</source>
        <translation>Styl szlifowania</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Polish in a named register — pick one below.</source>
        <translation>Szlifowanie w wybranym rejestrze — wybierz poniżej.</translation>
    </message>
    <message>
        <source>Custom prompt</source>
        <translation>Własne polecenie</translation>
    </message>
    <message>
        <source>Use your own free-form polish instruction for every app.</source>
        <translation>Własna, dowolna instrukcja szlifowania dla każdej aplikacji.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Własne polecenie szlifowania</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation. Applies to every app that has no per-app prompt of its own. One paragraph max.</source>
        <translation>Opisz prostymi słowami, jak Nolvar ma przepisywać dyktowanie. Dotyczy każdej aplikacji bez własnego polecenia. Najwyżej jeden akapit.</translation>
    </message>
    <message>
        <source>Tone presets</source>
        <translation>Gotowe tony</translation>
    </message>
    <message>
        <source>Default polish intensity</source>
        <translation>Domyślny stopień szlifowania</translation>
    </message>
    <message>
        <source>How much Nolvar cleans up your text after transcription. Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting. Apps with their own intensity in Apps win when focused.</source>
        <translation>Jak mocno Nolvar poprawia tekst po transkrypcji. „Szybko” działa lokalnie, chyba że pasuje zapisana wstawka; takie dyktowanie używa „Poprawek”. „Przeredagowanie” całkowicie zmienia formę. Aplikacje z własnym stopniem w panelu Aplikacje mają pierwszeństwo.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Stopień szlifowania</translation>
    </message>
</context>
<context>
    <name>PolishPaneModel</name>
    <message>
        <source>Your tone choice could not be saved, so it may be lost when Nolvar quits.</source>
        <translation>Nie udało się zapisać wyboru tonu, więc może przepaść po zamknięciu Nolvar.</translation>
    </message>
</context>
<context>
    <name>PostAction</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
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
        <translation>Tylko wklej. Wysyłasz samodzielnie.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Naciśnij Enter po wklejeniu — wysyłanie formularzy i czatów Enterem.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Naciśnij Ctrl+Enter — wysyłanie w Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Naciśnij ⇧+Enter — nowy wiersz tam, gdzie Enter wysyła.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab, potem Enter — tytuły kart Trello, podsumowania Jira.</translation>
    </message>
</context>
<context>
    <name>PostActions</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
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
        <translation>Tylko wklej. Wysyłasz samodzielnie.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Naciśnij Enter po wklejeniu — wysyłanie formularzy i czatów Enterem.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Naciśnij Ctrl+Enter — wysyłanie w Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Naciśnij ⇧+Enter — nowy wiersz tam, gdzie Enter wysyła.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab, potem Enter — tytuły kart Trello, podsumowania Jira.</translation>
    </message>
</context>
<context>
    <name>PracticeStepModel</name>
    <message>
        <source>ok so quick update, the thing we talked about is basically done, i’ll send the details over in a bit and we can figure out next steps</source>
        <translation>no dobra, szybka aktualizacja, to, o czym gadaliśmy, jest w sumie gotowe, za chwilę podeślę szczegóły i ustalimy, co dalej</translation>
    </message>
    <message>
        <source>POLISHED · %1</source>
        <translation>WYSZLIFOWANE · %1</translation>
    </message>
    <message>
        <source>Say the phrase below using %1 — the mode you picked. Nolvar will polish it in your “%2” tone, and you can re-polish it into any other tone right from the island.</source>
        <translation>Powiedz poniższą frazę, używając %1 — wybranego trybu. Nolvar wyszlifuje ją w tonie „%2”, a w wysepce możesz od razu przeszlifować ją w dowolnym innym tonie.</translation>
    </message>
    <message>
        <source>Just start talking — no button. Nolvar begins when it hears your voice and stops on its own when you pause.</source>
        <translation>Po prostu zacznij mówić — bez przycisku. Nolvar zaczyna, gdy usłyszy Twój głos, i sam kończy na pauzie.</translation>
    </message>
    <message>
        <source>Say “%1” out loud, then the phrase. Nolvar opens the moment it hears the wake word and closes when you pause.</source>
        <translation>Powiedz na głos „%1”, potem frazę. Nolvar otwiera się, gdy usłyszy słowo wybudzające, i zamyka na pauzie.</translation>
    </message>
    <message>
        <source>Press and hold the button below and speak, then release when you’re done. In daily use: double-press-and-hold the touchpad or mouse, or hold %1.</source>
        <translation>Naciśnij i przytrzymaj przycisk poniżej, mów, a potem puść. Na co dzień: podwójne kliknięcie z przytrzymaniem na touchpadzie lub myszy albo przytrzymanie %1.</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>skrót dyktowania</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Zakończ w wysepce</translation>
    </message>
    <message>
        <source>Just start talking…</source>
        <translation>Po prostu zacznij mówić…</translation>
    </message>
    <message>
        <source>Waiting for the wake word…</source>
        <translation>Oczekiwanie na słowo wybudzające…</translation>
    </message>
    <message>
        <source>Hold the button to talk</source>
        <translation>Przytrzymaj przycisk, aby mówić</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Wyszlifowane</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>Oczekiwanie na słowo wybudzające</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Słucham</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Microphone and Speech Recognition are needed for the wake word. Grant them in an earlier step, then come back.</source>
        <translation>Słowo wybudzające wymaga mikrofonu i rozpoznawania mowy. Przyznaj je we wcześniejszym kroku i wróć.</translation>
    </message>
    <message>
        <source>Microphone access is needed. Grant it in an earlier step, then come back.</source>
        <translation>Potrzebny jest dostęp do mikrofonu. Przyznaj go we wcześniejszym kroku i wróć.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the message again.</source>
        <translation>Nic nie usłyszano. Powiedz wiadomość jeszcze raz.</translation>
    </message>
</context>
<context>
    <name>PracticeStepView</name>
    <message>
        <source>Try it for real.</source>
        <translation>Spróbuj naprawdę.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Powiedz na przykład</translation>
    </message>
    <message>
        <source>Speak naturally in any language you chose — Nolvar cleans up the rough edges.</source>
        <translation>Mów naturalnie w dowolnym wybranym języku — Nolvar wygładzi szorstkie miejsca.</translation>
    </message>
    <message>
        <source>How to do it · %1</source>
        <translation>Jak to zrobić · %1</translation>
    </message>
    <message>
        <source>Your first draft</source>
        <translation>Twój pierwszy szkic</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Tu pojawi się gotowy tekst.</translation>
    </message>
    <message>
        <source>Want a different feel? Tap a tone in the island below to hear it re-polished — that’s how you change tone anytime.</source>
        <translation>Chcesz innego brzmienia? Kliknij ton w wysepce poniżej, by usłyszeć nowy szlif — tak zmieniasz ton w każdej chwili.</translation>
    </message>
    <message>
        <source>%1/%2 samples</source>
        <translation>Próbki: %1/%2</translation>
    </message>
    <message>
        <source>Listening — keep talking…</source>
        <translation>Słucham — mów dalej…</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <translation>Przytrzymaj, aby mówić</translation>
    </message>
    <message>
        <source>Not starting? Tap to record</source>
        <translation>Nie startuje? Kliknij, aby nagrać</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Dane i prywatność</translation>
    </message>
    <message>
        <source>How Nolvar handles your audio, transcripts, and account data.</source>
        <translation>Jak Nolvar obchodzi się z Twoim dźwiękiem, transkrypcjami i danymi konta.</translation>
    </message>
    <message>
        <source>RETENTION</source>
        <translation>PRZECHOWYWANIE</translation>
    </message>
    <message>
        <source>Audio retention</source>
        <translation>Przechowywanie dźwięku</translation>
    </message>
    <message>
        <source>Recordings are deleted from our servers immediately after polish.</source>
        <translation>Nagrania są usuwane z naszych serwerów zaraz po szlifowaniu.</translation>
    </message>
    <message>
        <source>Zero retention</source>
        <translation>Bez przechowywania</translation>
    </message>
    <message>
        <source>Local history</source>
        <translation>Lokalna historia</translation>
    </message>
    <message>
        <source>Dictations stay on this computer.</source>
        <translation>Dyktowania zostają na tym komputerze.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSTYKA</translation>
    </message>
    <message>
        <source>Write local diagnostic log</source>
        <translation>Zapisuj lokalny dziennik diagnostyczny</translation>
    </message>
    <message>
        <source>Share diagnostics with Nolvar</source>
        <translation>Udostępniaj diagnostykę Nolvar</translation>
    </message>
    <message>
        <source>Periodically sends the recent event log (never your recordings or dictated text — content is stripped before it is written) so we can fix problems on real setups. One snapshot per account, replaced on every upload.</source>
        <translation>Okresowo wysyła dziennik ostatnich zdarzeń (nigdy nagrań ani dyktowanego tekstu — treść jest usuwana przed zapisem), abyśmy mogli naprawiać problemy na prawdziwych konfiguracjach. Jedna migawka na konto, zastępowana przy każdym wysłaniu.</translation>
    </message>
    <message>
        <source>COMPLIANCE</source>
        <translation>ZGODNOŚĆ</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>RODO</translation>
    </message>
    <message>
        <source>Data export + delete on request.</source>
        <translation>Eksport i usunięcie danych na żądanie.</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Zawsze włączone</translation>
    </message>
</context>
<context>
    <name>PrivacyPaneModel</name>
    <message>
        <source>Stores recent app events on this computer for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Zapisuje ostatnie zdarzenia aplikacji na tym komputerze na potrzeby zgłoszeń do pomocy. Wyłącz, jeśli nie chcesz zapisów na dysku.</translation>
    </message>
    <message>
        <source>Stores recent app events to %1 for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Zapisuje ostatnie zdarzenia aplikacji w %1 na potrzeby zgłoszeń do pomocy. Wyłącz, jeśli nie chcesz zapisów na dysku.</translation>
    </message>
</context>
<context>
    <name>ReadinessTexts</name>
    <message>
        <source>Starting up</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Uruchamianie mikrofonu</translation>
    </message>
    <message>
        <source>Loading wake-word recogniser</source>
        <translation>Wczytywanie rozpoznawania słowa wybudzającego</translation>
    </message>
    <message>
        <source>Warming up voice detection</source>
        <translation>Przygotowanie wykrywania głosu</translation>
    </message>
    <message>
        <source>Calibrating voice gate</source>
        <translation>Kalibracja filtra głosu</translation>
    </message>
    <message>
        <source>Downloading voice model</source>
        <translation>Pobieranie modelu głosu</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>Zezwól na mikrofon</translation>
    </message>
    <message>
        <source>Microphone denied</source>
        <translation>Odmówiono mikrofonu</translation>
    </message>
    <message>
        <source>Mic unavailable</source>
        <translation>Mikrofon niedostępny</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Zezwól na dostępność</translation>
    </message>
    <message>
        <source>Accessibility denied</source>
        <translation>Odmówiono dostępności</translation>
    </message>
    <message>
        <source>Allow Speech Recognition</source>
        <translation>Zezwól na rozpoznawanie mowy</translation>
    </message>
    <message>
        <source>Speech Recognition denied</source>
        <translation>Odmówiono rozpoznawania mowy</translation>
    </message>
    <message>
        <source>Enroll your voice</source>
        <translation>Nagraj swój głos</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Backend unavailable</source>
        <translation>Serwer niedostępny</translation>
    </message>
    <message>
        <source>Storage error</source>
        <translation>Błąd pamięci</translation>
    </message>
    <message>
        <source>Headset mic guarded</source>
        <translation>Mikrofon zestawu chroniony</translation>
    </message>
    <message>
        <source>Listening stopped</source>
        <translation>Słuchanie zatrzymane</translation>
    </message>
    <message>
        <source>Allow Keyboard Access</source>
        <translation>Zezwól na dostęp do klawiatury</translation>
    </message>
    <message>
        <source>Keyboard Access denied</source>
        <translation>Odmowa dostępu do klawiatury</translation>
    </message>
</context>
<context>
    <name>RecentDictationsModel</name>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Wczoraj</translation>
    </message>
    <message>
        <source>Not delivered: Nolvar quit before this dictation was finished</source>
        <translation>Nie dostarczono: Nolvar zakończył działanie, zanim to dyktowanie zostało ukończone</translation>
    </message>
    <message>
        <source>Not delivered: the text was left in the clipboard to paste by hand</source>
        <translation>Nie dostarczono: tekst został w schowku, do ręcznego wklejenia</translation>
    </message>
</context>
<context>
    <name>RetryError</name>
    <message>
        <source>Couldn’t bring %1 to the foreground for paste.</source>
        <translation>Nie udało się przenieść %1 na pierwszy plan do wklejenia.</translation>
    </message>
    <message>
        <source>This event isn’t retryable.</source>
        <translation>Tego zdarzenia nie można ponowić.</translation>
    </message>
    <message>
        <source>Audio file no longer exists — can’t re-transcribe.</source>
        <translation>Plik dźwiękowy już nie istnieje — nie można ponownie transkrybować.</translation>
    </message>
</context>
<context>
    <name>RightRailModel</name>
    <message>
        <source>Unlocked — your voice signature is active.</source>
        <translation>Odblokowano — Twój podpis głosowy jest aktywny.</translation>
    </message>
    <message>
        <source>Discover how you use your voice.</source>
        <translation>Odkryj, jak używasz głosu.</translation>
    </message>
    <message>
        <source>UNLOCKED</source>
        <translation>ODBLOKOWANO</translation>
    </message>
    <message>
        <source>Unlocks in %1 words</source>
        <translation>Odblokuje się po słowach: %1</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <comment>unit after a count of days</comment>
        <translation>
            <numerusform>dzień</numerusform>
            <numerusform>dni</numerusform>
            <numerusform>dni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RightRailView</name>
    <message>
        <source>· Session</source>
        <translation>· Sesja</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>łącznie słów</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>sł./min</translation>
    </message>
    <message>
        <source>Voice profile</source>
        <translation>Profil głosu</translation>
    </message>
    <message>
        <source>Your Voice Profile</source>
        <translation>Twój profil głosu</translation>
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
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
</context>
<context>
    <name>ServiceHealth</name>
    <message>
        <source>Degraded: %1</source>
        <translation>Ograniczone działanie: %1</translation>
    </message>
    <message>
        <source>Failed (retry in %1s): %2</source>
        <translation>Błąd (ponowienie za %1 s): %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Fatal: %1</source>
        <translation>Błąd krytyczny: %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Nie uruchomiono</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Działa</translation>
    </message>
    <message>
        <source>One or more services in fatal state</source>
        <translation>Co najmniej jedna usługa w stanie krytycznym</translation>
    </message>
</context>
<context>
    <name>ServiceHealthPane</name>
    <message>
        <source>Service health</source>
        <translation>Stan usług</translation>
    </message>
    <message>
        <source>Live status of every critical background service. Tap Restart on any service that’s stuck in an error state.</source>
        <translation>Bieżący stan każdej kluczowej usługi w tle. Kliknij Uruchom ponownie przy usłudze, która utknęła w błędzie.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Ogółem</translation>
    </message>
    <message>
        <source>Restarting…</source>
        <translation>Ponowne uruchamianie…</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>No services registered yet.</source>
        <translation>Nie zarejestrowano jeszcze usług.</translation>
    </message>
    <message>
        <source>Services register themselves on startup. If this list stays empty, check that ambient listening is enabled.</source>
        <translation>Usługi rejestrują się przy starcie. Jeśli lista pozostaje pusta, sprawdź, czy słuchanie w tle jest włączone.</translation>
    </message>
    <message>
        <source>Service health is rebuilt fresh on every app launch. Background recovery (retry, watchdog, auto-restart) runs automatically for most failures — the Restart button is for cases where automatic recovery has exhausted its budget.</source>
        <translation>Stan usług jest odbudowywany przy każdym uruchomieniu. Odzyskiwanie w tle (ponowienia, strażnik, autorestart) działa samo przy większości błędów — przycisk Uruchom ponownie jest na wypadek, gdy automatyczne odzyskiwanie wyczerpało limit.</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>plik zajmuje %1 bajtów, więcej niż %2</translation>
    </message>
    <message>
        <source>the file nests %1 lists or maps, more than %2</source>
        <translation>plik zagnieżdża %1 list lub słowników, więcej niż %2</translation>
    </message>
    <message>
        <source>the file holds a stored value of a kind Nolvar never writes (%1)</source>
        <translation>plik zawiera wartość rodzaju, którego Nolvar nigdy nie zapisuje (%1)</translation>
    </message>
    <message>
        <source>a stored value is cut short or damaged</source>
        <translation>zapisana wartość jest ucięta lub uszkodzona</translation>
    </message>
    <message>
        <source>a stored list claims %1 entries, more than it holds</source>
        <translation>zapisana lista deklaruje %1 pozycji, więcej niż zawiera</translation>
    </message>
    <message>
        <source>the file nests lists or maps more than %1 deep</source>
        <translation>plik zagnieżdża listy lub słowniki głębiej niż na %1 poziomów</translation>
    </message>
</context>
<context>
    <name>SettingsPaneTexts</name>
    <message>
        <source>Activation</source>
        <translation>Aktywacja</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Szlifowanie</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Po wklejeniu</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Smart Typing</source>
        <translation>Inteligentne pisanie</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Dane i prywatność</translation>
    </message>
    <message>
        <source>Voice Lab</source>
        <translation>Laboratorium głosu</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Dla programistów</translation>
    </message>
</context>
<context>
    <name>SettingsRootView</name>
    <message>
        <source>· Settings</source>
        <translation>· Ustawienia</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSTYKA</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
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
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Słownik</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Wstawki</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Zaktualizuj %1</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Zainstaluj %1</translation>
    </message>
    <message>
        <source>Package updates</source>
        <translation>Aktualizacje pakietów</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizacja nieudana</translation>
    </message>
    <message>
        <source>Check updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Checking updates</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktualna wersja</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Aktualizacje wył. (dev)</translation>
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
        <translation>Witaj ponownie.</translation>
    </message>
    <message>
        <source>Your voice. Your Nolvar.</source>
        <translation>Twój głos. Twój Nolvar.</translation>
    </message>
    <message>
        <source>Your session expired. Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Sesja wygasła. Zaloguj się ponownie, aby dalej dyktować — ustawienia i profil głosu zostają na tym komputerze. Logowanie dokończysz w przeglądarce i wrócisz tu automatycznie.</translation>
    </message>
    <message>
        <source>Sign in to start turning speech into finished writing. Your browser will open, then bring you right back here.</source>
        <translation>Zaloguj się, aby zamieniać mowę w gotowy tekst. Otworzy się przeglądarka, a potem od razu wrócisz tutaj.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Kontynuuj z Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Kontynuuj z Google</translation>
    </message>
    <message>
        <source>Opening your browser…</source>
        <translation>Otwieranie przeglądarki…</translation>
    </message>
    <message>
        <source>Finish in your browser — you’ll come back here automatically.</source>
        <translation>Dokończ w przeglądarce — wrócisz tu automatycznie.</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Kończenie logowania…</translation>
    </message>
    <message>
        <source>Nothing happened? Start over</source>
        <translation>Nic się nie stało? Zacznij od nowa</translation>
    </message>
    <message>
        <source>By signing in you agree to our Terms and Privacy Policy.</source>
        <translation>Logując się, akceptujesz Warunki i Politykę prywatności.</translation>
    </message>
    <message>
        <source>You signed out.</source>
        <translation>Wylogowano Cię.</translation>
    </message>
    <message>
        <source>Sign in to dictate.</source>
        <translation>Zaloguj się, aby dyktować.</translation>
    </message>
    <message>
        <source>Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Zaloguj się ponownie, aby dalej dyktować — ustawienia i profil głosu zostają na tym komputerze. Dokończysz w przeglądarce i automatycznie wrócisz tutaj.</translation>
    </message>
    <message>
        <source>Sign in to keep turning speech into finished writing — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Zaloguj się, aby dalej zamieniać mowę w gotowy tekst — ustawienia i profil głosu zostają na tym komputerze. Dokończysz w przeglądarce i automatycznie wrócisz tutaj.</translation>
    </message>
    <message>
        <source>Waiting for your keyring.</source>
        <translation>Oczekiwanie na pęk kluczy.</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which is locked or isn’t answering yet. Unlock it and you’re back in by yourself — there’s no need to sign in again.</source>
        <translation>Nolvar przechowuje Twoje logowanie w pęku kluczy, który jest zablokowany lub jeszcze nie odpowiada. Odblokuj go, a zalogujesz się sam — nie trzeba logować się ponownie.</translation>
    </message>
</context>
<context>
    <name>SignedInCard</name>
    <message>
        <source>Signed in</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Use another account</source>
        <translation>Użyj innego konta</translation>
    </message>
    <message>
        <source>You can continue with this account or sign out and connect a different Apple/Google account.</source>
        <translation>Możesz kontynuować z tym kontem lub wylogować się i połączyć inne konto Apple/Google.</translation>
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
        <translation>Inny program zajął miejsce Nolvara</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>nieznany program</translation>
    </message>
    <message>
        <source>%1 (process %2) holds the name Nolvar uses on the session bus, but it is not Nolvar. Nolvar hands it nothing and runs on its own; quit that program before you start Nolvar again.</source>
        <translation>%1 (proces %2) zajmuje nazwę, której Nolvar używa na magistrali sesji, ale nie jest Nolvarem. Nolvar niczego mu nie przekazuje i działa samodzielnie; zamknij ten program, zanim ponownie uruchomisz Nolvar.</translation>
    </message>
</context>
<context>
    <name>SnippetEditorModel</name>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>Wiersze: %1 · znaki: %2</translation>
    </message>
    <message>
        <source>Edit snippet</source>
        <translation>Edytuj wstawkę</translation>
    </message>
    <message>
        <source>Teach Nolvar a snippet</source>
        <translation>Naucz Nolvar wstawki</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n znak</numerusform>
            <numerusform>%n znaki</numerusform>
            <numerusform>%n znaków</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetEditorSheet</name>
    <message>
        <source>Say a short trigger — get a full block of text back.</source>
        <translation>Powiedz krótki wyzwalacz — dostaniesz cały blok tekstu.</translation>
    </message>
    <message>
        <source>Click to disable (won’t fire)</source>
        <translation>Kliknij, aby wyłączyć (nie zadziała)</translation>
    </message>
    <message>
        <source>Click to enable</source>
        <translation>Kliknij, aby włączyć</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>WHEN YOU SAY</source>
        <translation>GDY POWIESZ</translation>
    </message>
    <message>
        <source>your trigger</source>
        <translation>Twój wyzwalacz</translation>
    </message>
    <message>
        <source>your expansion text</source>
        <translation>tekst rozwinięcia</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>URUCHAMIANIE</translation>
    </message>
    <message>
        <source>sig</source>
        <translation>podp</translation>
    </message>
    <message>
        <source>EXPANSION</source>
        <translation>ROZWINIĘCIE</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>TRYB</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Verbatim</source>
        <translation>Dosłownie</translation>
    </message>
    <message>
        <source>Fill from speech</source>
        <translation>Wypełnij z mowy</translation>
    </message>
    <message>
        <source>Always insert the body exactly as written (signatures, addresses, canned replies).</source>
        <translation>Zawsze wstawiaj treść dokładnie tak, jak jest zapisana (podpisy, adresy, gotowe odpowiedzi).</translation>
    </message>
    <message>
        <source>Always treat the body as a format and organize your dictation into its sections. A match uses Tidy when the app is set to Fast.</source>
        <translation>Zawsze traktuj treść jako format i układaj dyktowanie w jego sekcje. Dopasowanie używa „Poprawek”, gdy aplikacja ma ustawione „Szybko”.</translation>
    </message>
    <message>
        <source>Nolvar decides: insert the text as-is, or fill a template from your dictation. A match can use Tidy even when the app is set to Fast.</source>
        <translation>Nolvar decyduje: wstawić tekst bez zmian albo wypełnić szablon z dyktowania. Dopasowanie może użyć „Poprawek”, nawet gdy aplikacja ma ustawione „Szybko”.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Zmienne</translation>
    </message>
    <message>
        <source>INSERT VARIABLE</source>
        <translation>WSTAW ZMIENNĄ</translation>
    </message>
    <message>
        <source>Variables resolve at the moment you dictate.</source>
        <translation>Zmienne są podstawiane w chwili dyktowania.</translation>
    </message>
    <message numerus="yes">
        <source>Fire in %n apps</source>
        <translation>
            <numerusform>Działa w %n aplikacji</numerusform>
            <numerusform>Działa w %n aplikacjach</numerusform>
            <numerusform>Działa w %n aplikacjach</numerusform>
        </translation>
    </message>
    <message>
        <source>Fire in all apps</source>
        <translation>Działa we wszystkich aplikacjach</translation>
    </message>
    <message>
        <source>PICK APPS</source>
        <translation>WYBIERZ APLIKACJE</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Custom app IDs</source>
        <translation>Własne ID aplikacji</translation>
    </message>
    <message>
        <source>Comma-separated desktop app IDs. For apps not in the list above.</source>
        <translation>ID aplikacji pulpitu oddzielone przecinkami. Dla aplikacji spoza listy powyżej.</translation>
    </message>
    <message>
        <source>Save snippet</source>
        <translation>Zapisz wstawkę</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Wypełnij oba pola</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n znak</numerusform>
            <numerusform>%n znaki</numerusform>
            <numerusform>%n znaków</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1”</translation>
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
        <translation>użycie</translation>
    </message>
    <message>
        <source>uses</source>
        <translation>użycia</translation>
    </message>
    <message>
        <source>snippet</source>
        <translation>wstawka</translation>
    </message>
    <message>
        <source>snippets</source>
        <translation>wstawki</translation>
    </message>
    <message>
        <source>trigger fired</source>
        <translation>wyzwolenie</translation>
    </message>
    <message>
        <source>triggers fired</source>
        <translation>wyzwolenia</translation>
    </message>
    <message>
        <source>saved typing</source>
        <translation>zaoszczędzone pisanie</translation>
    </message>
    <message>
        <source>Couldn’t export the snippets: %1</source>
        <translation>Nie można wyeksportować wstawek: %1</translation>
    </message>
</context>
<context>
    <name>SnippetVariableResolver</name>
    <message>
        <source>Today’s date</source>
        <translation>Dzisiejsza data</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Bieżąca godzina</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message>
        <source>Whatever you copied last</source>
        <translation>To, co ostatnio skopiowano</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Bieżąca aplikacja</translation>
    </message>
    <message>
        <source>Your email</source>
        <translation>Twój e-mail</translation>
    </message>
    <message>
        <source>From your Nolvar sign-in</source>
        <translation>Z logowania do Nolvar</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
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
        <translation>„%1”</translation>
    </message>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>Wiersze: %1 · znaki: %2</translation>
    </message>
    <message>
        <source>NEVER FIRED</source>
        <translation>NIGDY NIE UŻYTA</translation>
    </message>
    <message>
        <source>· Snippets</source>
        <translation>· Wstawki</translation>
    </message>
    <message>
        <source>Speak short. Send long.</source>
        <translation>Mów krótko. Wysyłaj długo.</translation>
    </message>
    <message>
        <source>Trigger any block of text with a short voice cue.</source>
        <translation>Wywołaj dowolny blok tekstu krótkim hasłem głosowym.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>Importuj CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Eksportuj CSV…</translation>
    </message>
    <message>
        <source>+  New snippet</source>
        <translation>+  Nowa wstawka</translation>
    </message>
    <message>
        <source>LIVE IN DICTATION</source>
        <translation>DZIAŁA W DYKTOWANIU</translation>
    </message>
    <message>
        <source>Say the trigger anywhere</source>
        <translation>Powiedz wyzwalacz gdziekolwiek</translation>
    </message>
    <message>
        <source>Search triggers or body…</source>
        <translation>Szukaj wyzwalaczy lub treści…</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Najczęstsze</translation>
    </message>
    <message>
        <source>A → Z</source>
        <translation>A → Z</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Brak wstawek</translation>
    </message>
    <message>
        <source>Define a trigger like “sig” — say it once, get your full email signature back. Great for addresses, intros, and prompt templates.</source>
        <translation>Ustaw wyzwalacz, np. „podp” — powiedz go raz, a dostaniesz pełny podpis e-mail. Świetne na adresy, powitania i szablony poleceń.</translation>
    </message>
    <message>
        <source>Create first snippet</source>
        <translation>Utwórz pierwszą wstawkę</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Brak wyników dla „%1”.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message>
        <source>All snippets</source>
        <translation>Wszystkie wstawki</translation>
    </message>
    <message>
        <source>Use your snippet for this template?</source>
        <translation>Użyć Twojej wstawki dla tego szablonu?</translation>
    </message>
    <message>
        <source>Already in Nolvar</source>
        <translation>Już jest w Nolvar</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowana</translation>
    </message>
    <message>
        <source>One of your snippets already says this.</source>
        <translation>Jedna z Twoich wstawek mówi już to samo.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Zachowaj obie</translation>
    </message>
    <message>
        <source>Use mine</source>
        <translation>Użyj mojej</translation>
    </message>
    <message>
        <source>Export snippets</source>
        <translation>Eksportuj wstawki</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Więcej działań</translation>
    </message>
</context>
<context>
    <name>SoundClassifier</name>
    <message>
        <source>Warming up</source>
        <translation>Rozgrzewanie</translation>
    </message>
    <message>
        <source>Voice detection recovery pending</source>
        <translation>Oczekuje na odzyskanie wykrywania głosu</translation>
    </message>
    <message>
        <source>Voice detection</source>
        <translation>Wykrywanie głosu</translation>
    </message>
    <message>
        <source>Detects when you’re speaking so wake-words and always-on can react. Uses an on-device speech model and sound heuristics.</source>
        <translation>Wykrywa, kiedy mówisz, by słowa wybudzające i „Zawsze włączony” mogły reagować. Używa modelu mowy na urządzeniu i heurystyk dźwięku.</translation>
    </message>
    <message>
        <source>Voice detection waiting for microphone audio</source>
        <translation>Wykrywanie głosu czeka na dźwięk z mikrofonu</translation>
    </message>
    <message>
        <source>Voice detection stopped — auto-restart in flight</source>
        <translation>Wykrywanie głosu zatrzymane — trwa autorestart</translation>
    </message>
</context>
<context>
    <name>SpeakChip</name>
    <message>
        <source>Speak</source>
        <translation>Mów</translation>
    </message>
    <message>
        <source>Speak   %1</source>
        <translation>Mów   %1</translation>
    </message>
</context>
<context>
    <name>SpeakerModelFolder</name>
    <message>
        <source>Place a speaker model (%1 or %2) in %3.</source>
        <translation>Umieść model mówcy (%1 lub %2) w %3.</translation>
    </message>
    <message>
        <source>Speaker model missing</source>
        <translation>Brak modelu mówcy</translation>
    </message>
    <message>
        <source>No speaker model is installed, so your voice cannot be told from others. %1</source>
        <translation>Nie zainstalowano modelu mówcy, więc Twojego głosu nie da się odróżnić od innych. %1</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifier</name>
    <message>
        <source>Owner voice</source>
        <translation>Głos właściciela</translation>
    </message>
    <message>
        <source>Recognises your voice in hands-free dictation.</source>
        <translation>Rozpoznaje Twój głos przy dyktowaniu bez rąk.</translation>
    </message>
    <message>
        <source>No speaker model is installed in the models folder: your voice cannot be recognised.</source>
        <translation>W katalogu modeli nie ma modelu mówcy: Twój głos nie może zostać rozpoznany.</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifierService</name>
    <message>
        <source>Couldn’t decode audio at %1.</source>
        <translation>Nie można zdekodować dźwięku w %1.</translation>
    </message>
    <message>
        <source>Need at least one enrollment sample.</source>
        <translation>Potrzebna jest co najmniej jedna próbka głosu.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheet</name>
    <message>
        <source>Languages I speak</source>
        <translation>Moje języki</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>DOSTĘPNE</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Szukaj języków</translation>
    </message>
    <message>
        <source>Speech recognition listens for your languages — guessing is unreliable on short clips.</source>
        <translation>Rozpoznawanie mowy nasłuchuje Twoich języków — zgadywanie zawodzi przy krótkich nagraniach.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheetModel</name>
    <message>
        <source>ACTIVE (PRIMARY)</source>
        <translation>AKTYWNE (GŁÓWNY)</translation>
    </message>
    <message>
        <source>ACTIVE (PRIMARY FIRST)</source>
        <translation>AKTYWNE (GŁÓWNY PIERWSZY)</translation>
    </message>
</context>
<context>
    <name>StepChoiceSaver</name>
    <message>
        <source>Your choice could not be saved, so Nolvar may not remember it. Continue again to go on anyway.</source>
        <translation>Nie udało się zapisać wyboru, więc Nolvar może go nie zapamiętać. Kliknij Dalej jeszcze raz, aby mimo to kontynuować.</translation>
    </message>
</context>
<context>
    <name>StepLabels</name>
    <message>
        <source>Permissions</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Nauka</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Ćwiczenie</translation>
    </message>
    <message>
        <source>First App</source>
        <translation>Pierwsza aplikacja</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckModel</name>
    <message>
        <source>I heard you say %1, but I wrote %2.</source>
        <translation>Usłyszałem „%1”, ale napisałem „%2”.</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckSheet</name>
    <message>
        <source>Should I learn this?</source>
        <translation>Nauczyć się tego?</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>I heard you say</source>
        <translation>Usłyszałem</translation>
    </message>
    <message>
        <source>but I wrote</source>
        <translation>ale napisałem</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Teach Nolvar</source>
        <translation>Naucz Nolvar</translation>
    </message>
    <message>
        <source>teach</source>
        <translation>naucz</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>pomiń</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Wszystko przejrzane</translation>
    </message>
    <message>
        <source>I’ll keep listening.</source>
        <translation>Słucham dalej.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1”</translation>
    </message>
</context>
<context>
    <name>SuggestionDropdownView</name>
    <message>
        <source>Generating suggestions…</source>
        <translation>Generowanie podpowiedzi…</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>Brak podpowiedzi</translation>
    </message>
</context>
<context>
    <name>SuggestionRow</name>
    <message>
        <source>Suggestion %1: %2</source>
        <translation>Podpowiedź %1: %2</translation>
    </message>
    <message>
        <source>Press Tab to accept</source>
        <translation>Naciśnij Tab, aby przyjąć</translation>
    </message>
    <message>
        <source>Press Control %1 to insert</source>
        <translation>Naciśnij Ctrl+%1, aby wstawić</translation>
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
        <translation>System</translation>
    </message>
    <message>
        <source>OS permissions and updates.</source>
        <translation>Uprawnienia systemu i aktualizacje.</translation>
    </message>
    <message>
        <source>REQUIRED PERMISSIONS</source>
        <translation>WYMAGANE UPRAWNIENIA</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>AKTUALIZACJE</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Current build</source>
        <translation>Bieżąca kompilacja</translation>
    </message>
</context>
<context>
    <name>SystemPaneModel</name>
    <message>
        <source>CHECKING</source>
        <translation>SPRAWDZANIE</translation>
    </message>
    <message>
        <source>No update server</source>
        <translation>Brak serwera aktualizacji</translation>
    </message>
    <message>
        <source>Update server: %1</source>
        <translation>Serwer aktualizacji: %1</translation>
    </message>
</context>
<context>
    <name>TonePresetLocalization</name>
    <message>
        <source>Casual</source>
        <translation>Swobodny</translation>
    </message>
    <message>
        <source>Quick &amp; friendly</source>
        <translation>Szybko i przyjaźnie</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Swobodny służbowy</translation>
    </message>
    <message>
        <source>Polished but human</source>
        <translation>Gładko, ale po ludzku</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formalny</translation>
    </message>
    <message>
        <source>Email-grade</source>
        <translation>Jak do e-maila</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesjonalny</translation>
    </message>
    <message>
        <source>Buttoned-up</source>
        <translation>Oficjalnie</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Zwięzły</translation>
    </message>
    <message>
        <source>Short &amp; strong</source>
        <translation>Krótko i mocno</translation>
    </message>
</context>
<context>
    <name>ToneStepView</name>
    <message>
        <source>Make it sound like you.</source>
        <translation>Niech brzmi jak Ty.</translation>
    </message>
    <message>
        <source>Same thought, a different feeling. Pick your everyday tone and watch the example change.</source>
        <translation>Ta sama myśl, inne odczucie. Wybierz codzienny ton i zobacz, jak zmienia się przykład.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>TrackpadHoldDemo</name>
    <message>
        <source>Good. Now click again and keep holding.</source>
        <translation>Dobrze. Teraz kliknij znowu i przytrzymaj.</translation>
    </message>
    <message>
        <source>Holding. Speak while this stays lit.</source>
        <translation>Przytrzymujesz. Mów, dopóki to świeci.</translation>
    </message>
    <message>
        <source>Perfect. Release finishes the phrase.</source>
        <translation>Świetnie. Puszczenie kończy frazę.</translation>
    </message>
    <message>
        <source>Try it here: click, then click-and-hold.</source>
        <translation>Spróbuj tutaj: kliknij, a potem kliknij i przytrzymaj.</translation>
    </message>
</context>
<context>
    <name>TrackpadPracticeArea</name>
    <message>
        <source>Click · hold · release</source>
        <translation>Kliknij · przytrzymaj · puść</translation>
    </message>
    <message>
        <source>Double-press and hold to dictate</source>
        <translation>Kliknij dwukrotnie i przytrzymaj, aby dyktować</translation>
    </message>
</context>
<context>
    <name>TranslateTarget</name>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>My second language</source>
        <translation>Mój drugi język</translation>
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
        <translation>· Wypróbuj dyktowanie</translation>
    </message>
</context>
<context>
    <name>TryDictationModel</name>
    <message>
        <source>Start a dictation right from this window. The result lands in your clipboard so you can paste anywhere.</source>
        <translation>Zacznij dyktowanie prosto z tego okna. Wynik trafi do schowka, więc wkleisz go gdziekolwiek.</translation>
    </message>
    <message>
        <source>Speak naturally — Nolvar is recording. Tap Stop when you’re done.</source>
        <translation>Mów naturalnie — Nolvar nagrywa. Kliknij Stop, gdy skończysz.</translation>
    </message>
    <message>
        <source>Polishing… cleaning up filler and applying your tone.</source>
        <translation>Szlifowanie… usuwanie wtrąceń i nadawanie tonu.</translation>
    </message>
    <message>
        <source>Polished: “%1”</source>
        <translation>Wyszlifowane: „%1”</translation>
    </message>
    <message>
        <source>Start dictating</source>
        <translation>Zacznij dyktować</translation>
    </message>
    <message>
        <source>Stop &amp; polish</source>
        <translation>Stop i szlif</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Trwa…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>TryItStateLabel</name>
    <message>
        <source>READY</source>
        <translation>GOTOWY</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>SŁUCHAM</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>SZLIFOWANIE</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>GOTOWE</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>BŁĄD</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>This build has no updater of its own. Updates come from your package manager or from the project’s releases.</source>
        <translation>Ta kompilacja nie ma własnego aktualizatora. Aktualizacje pochodzą z menedżera pakietów lub z wydań projektu.</translation>
    </message>
    <message>
        <source>Update checker is busy or unavailable.</source>
        <translation>Sprawdzanie aktualizacji jest zajęte lub niedostępne.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UrlError</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Żądanie zostało anulowane.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Upłynął limit czasu żądania.</translation>
    </message>
    <message>
        <source>A server with the specified hostname could not be found.</source>
        <translation>Nie znaleziono serwera o podanej nazwie.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Nie można połączyć się z serwerem.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>Utracono połączenie sieciowe.</translation>
    </message>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Wygląda na to, że nie ma połączenia z internetem.</translation>
    </message>
    <message>
        <source>A secure connection to the server cannot be made.</source>
        <translation>Nie można nawiązać bezpiecznego połączenia z serwerem.</translation>
    </message>
    <message>
        <source>The server returned a bad response.</source>
        <translation>Serwer zwrócił błędną odpowiedź.</translation>
    </message>
    <message>
        <source>The URL is not supported.</source>
        <translation>Ten adres URL nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>Too many HTTP redirects.</source>
        <translation>Zbyt wiele przekierowań HTTP.</translation>
    </message>
    <message>
        <source>The server requires authentication.</source>
        <translation>Serwer wymaga uwierzytelnienia.</translation>
    </message>
    <message>
        <source>The server requires a client certificate.</source>
        <translation>Serwer wymaga certyfikatu klienta.</translation>
    </message>
    <message>
        <source>The server can only be reached over a secure connection.</source>
        <translation>Serwer jest dostępny tylko przez bezpieczne połączenie.</translation>
    </message>
</context>
<context>
    <name>UserSession</name>
    <message>
        <source>Couldn’t reach Nolvar’s servers to delete your account. Please sign in again and retry the delete from Account → Delete account data.</source>
        <translation>Brak połączenia z serwerami Nolvar, by usunąć konto. Zaloguj się ponownie i powtórz usuwanie w Konto → Usuń dane konta.</translation>
    </message>
</context>
<context>
    <name>VoiceCommandStore</name>
    <message>
        <source>Add a command name.</source>
        <translation>Dodaj nazwę polecenia.</translation>
    </message>
    <message>
        <source>Add at least one trigger phrase.</source>
        <translation>Dodaj co najmniej jedną frazę wyzwalającą.</translation>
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
        <translation>próg %1</translation>
    </message>
    <message>
        <source>Currently enrolled with %1 templates. Re-enrolling replaces them.</source>
        <translation>Obecnie nagranych wzorców: %1. Ponowne nagranie je zastąpi.</translation>
    </message>
    <message>
        <source>A voice profile cannot be made on this computer until a speaker model is installed. %1</source>
        <translation>Na tym komputerze nie da się utworzyć profilu głosu, dopóki nie zostanie zainstalowany model mówcy. %1</translation>
    </message>
    <message>
        <source>%1 phrases recorded. Nolvar keeps sharpening your voiceprint as you use it — %2 templates so far.</source>
        <translation>Nagrane frazy: %1. Nolvar stale dopracowuje Twój odcisk głosu podczas używania — wzorców na razie: %2.</translation>
    </message>
    <message>
        <source>Threshold set to %1 dB · noise %2 dB · speech %3 dB</source>
        <translation>Próg ustawiony na %1 dB · szum %2 dB · mowa %3 dB</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Nagraj ponownie</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Zaczynamy</translation>
    </message>
    <message>
        <source>Pick at least one language</source>
        <translation>Wybierz co najmniej jeden język</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Zapisywanie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Test my voice</source>
        <translation>Sprawdź mój głos</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Zacznij test</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Testuj ponownie</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>That was too short — read the whole line, then press Stop.</source>
        <translation>Za krótko — przeczytaj cały wiersz, potem kliknij Stop.</translation>
    </message>
    <message>
        <source>We couldn’t hear you — check your microphone and read the line again.</source>
        <translation>Nie słychać Cię — sprawdź mikrofon i przeczytaj wiersz jeszcze raz.</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlowView</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Teach Nolvar your voice</source>
        <translation>Naucz Nolvar swojego głosu</translation>
    </message>
    <message>
        <source>We’ll record short samples in the languages you speak — different volumes and intonations — so always-listening fires for YOUR voice and ignores everyone else (TV, Instagram, coworkers).</source>
        <translation>Nagramy krótkie próbki w Twoich językach — z różną głośnością i intonacją — aby ciągłe słuchanie reagowało na TWÓJ głos i ignorowało innych (TV, Instagram, współpracowników).</translation>
    </message>
    <message>
        <source>Which languages do you speak?</source>
        <translation>W jakich językach mówisz?</translation>
    </message>
    <message>
        <source>We’ll record %1 short samples per language at different intonations. Your voiceprint then knows you across all of them.</source>
        <translation>Nagramy po %1 krótkich próbek na język z różną intonacją. Odcisk głosu rozpozna Cię w każdym z nich.</translation>
    </message>
    <message>
        <source>Picked: %1</source>
        <translation>Wybrano: %1</translation>
    </message>
    <message>
        <source>%1 quick phrases — about a minute</source>
        <translation>Krótkie frazy: %1 — około minuty</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Zapisywanie odcisku głosu...</translation>
    </message>
    <message>
        <source>No voice profile on this computer yet</source>
        <translation>Na tym komputerze nie ma jeszcze profilu głosu</translation>
    </message>
    <message>
        <source>Voiceprint built</source>
        <translation>Odcisk głosu gotowy</translation>
    </message>
    <message>
        <source>MIC TUNED FOR THIS DEVICE</source>
        <translation>MIKROFON DOSTROJONY DO TEGO URZĄDZENIA</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Wynik testu</translation>
    </message>
    <message>
        <source>Test it</source>
        <translation>Przetestuj</translation>
    </message>
    <message>
        <source>Speak any phrase to verify your voice scores above the threshold.</source>
        <translation>Powiedz dowolną frazę, by sprawdzić, czy Twój głos przekracza próg.</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>ZALICZONE</translation>
    </message>
    <message>
        <source>BELOW THRESHOLD</source>
        <translation>PONIŻEJ PROGU</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Wszystko gotowe</translation>
    </message>
    <message>
        <source>Always-listening will now fire only when YOU speak. Your voiceprint adapts as you use the app — every successful dictation refines it.</source>
        <translation>Ciągłe słuchanie będzie teraz reagować tylko, gdy mówisz TY. Odcisk głosu dopasowuje się podczas używania — każde udane dyktowanie go ulepsza.</translation>
    </message>
    <message>
        <source>Adjustable later in Settings → Voice Lab.</source>
        <translation>Można to później zmienić w Ustawienia → Laboratorium głosu.</translation>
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
        <translation>Spacja</translation>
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
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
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
        <translation>Nie znaleziono klawisza w „%1”.</translation>
    </message>
    <message>
        <source>Unknown key “%1”.</source>
        <translation>Nieznany klawisz „%1”.</translation>
    </message>
    <message>
        <source>Add at least one key.</source>
        <translation>Dodaj co najmniej jeden klawisz.</translation>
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
        <translation>Te ustawienia wpływają na to, jak Nolvar ocenia, czy nagranie to głos i czy to Twój głos. Wartości domyślne dostrojono na tysiącach kombinacji mikrofonów i pomieszczeń; sprawdzają się w większości konfiguracji — zmieniaj je tylko przy zmierzonym problemie, który potrafisz opisać.</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>Przywróć wszystkie domyślne</translation>
    </message>
    <message>
        <source>Reset all advanced tuning?</source>
        <translation>Zresetować wszystkie zaawansowane ustawienia?</translation>
    </message>
    <message>
        <source>Your customised values for all 10 advanced sliders will be cleared. Nolvar will fall back to your enrolment baseline (if you enrolled) or the shipped defaults. Sliders change immediately on the next utterance.</source>
        <translation>Twoje wartości wszystkich 10 zaawansowanych suwaków zostaną wyczyszczone. Nolvar wróci do bazy z nagrania głosu (jeśli było) lub do wartości fabrycznych. Suwaki zadziałają od następnej wypowiedzi.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
</context>
<context>
    <name>VoiceLabAlwaysOnPanelModel</name>
    <message>
        <source>Capturing right now</source>
        <translation>Trwa nagrywanie</translation>
    </message>
    <message>
        <source>Engaged, waiting for voice</source>
        <translation>Aktywny, czeka na głos</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Rozgrzewanie…</translation>
    </message>
    <message>
        <source>Paused — Nolvar window is focused</source>
        <translation>Wstrzymano, gdy okno Nolvar jest na pierwszym planie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>wasn’t your voice</source>
        <translation>to nie był Twój głos</translation>
    </message>
    <message>
        <source>no speech heard</source>
        <translation>nie usłyszano mowy</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>za krótko</translation>
    </message>
    <message>
        <source>not for Nolvar</source>
        <translation>nie dla Nolvar</translation>
    </message>
    <message>
        <source>empty transcript</source>
        <translation>pusta transkrypcja</translation>
    </message>
    <message>
        <source>Last skip: %1</source>
        <translation>Ostatnie pominięcie: %1</translation>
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
        <translation>Nagraj ponownie</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Skonfiguruj</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Skrót klawiszowy</translation>
    </message>
    <message>
        <source>Mic is off until you press your dictation hotkey. Nothing is being captured right now.</source>
        <translation>Mikrofon jest wyłączony, dopóki nie naciśniesz skrótu dyktowania. Teraz nic nie jest nagrywane.</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Słowo wybudzające</translation>
    </message>
    <message>
        <source>Matched “%1”</source>
        <translation>Dopasowano „%1”</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>przez %1</translation>
    </message>
    <message>
        <source>Hearing: “%1”</source>
        <translation>Słyszę: „%1”</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Zawsze włączony</translation>
    </message>
    <message>
        <source>voiced</source>
        <translation>z głosem</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>wysłane</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>pominięte</translation>
    </message>
    <message>
        <source>No voice profile — anyone’s voice will trigger. Set one up in Settings → Voice → Voice profile.</source>
        <translation>Brak profilu głosu — zadziała każdy głos. Skonfiguruj go w Ustawienia → Głos → Profil głosu.</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n dopasowanie</numerusform>
            <numerusform>%n dopasowania</numerusform>
            <numerusform>%n dopasowań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n partial transcripts</source>
        <translation>
            <numerusform>%n częściowa transkrypcja</numerusform>
            <numerusform>%n częściowe transkrypcje</numerusform>
            <numerusform>%n częściowych transkrypcji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio buffers</source>
        <translation>
            <numerusform>%n bufor dźwięku</numerusform>
            <numerusform>%n bufory dźwięku</numerusform>
            <numerusform>%n buforów dźwięku</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboardModel</name>
    <message>
        <source>Voice profile ready · %1 samples</source>
        <translation>Profil głosu gotowy · próbki: %1</translation>
    </message>
    <message>
        <source>Voice profile not set up yet</source>
        <translation>Profil głosu nie jest jeszcze skonfigurowany</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>%1 — hold to dictate</source>
        <translation>%1 — przytrzymaj, aby dyktować</translation>
    </message>
</context>
<context>
    <name>VoiceLabEventRibbonModel</name>
    <message>
        <source>Listening</source>
        <translation>Słucham</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięto</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Usłyszano</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Wyszlifowane</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Słowo wybudzające</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Nagrywanie rozpoczęte</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Nagrywanie zatrzymane</translation>
    </message>
    <message>
        <source>Utterance skipped</source>
        <translation>Wypowiedź pominięta</translation>
    </message>
    <message>
        <source>Voice checked</source>
        <translation>Głos sprawdzony</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Przepisano</translation>
    </message>
    <message>
        <source>Sent to focused app</source>
        <translation>Wysłano do aktywnej aplikacji</translation>
    </message>
    <message>
        <source>Joined utterances</source>
        <translation>Połączone wypowiedzi</translation>
    </message>
    <message>
        <source>Wake-word event</source>
        <translation>Zdarzenie słowa wybudzającego</translation>
    </message>
    <message>
        <source>App update event</source>
        <translation>Zdarzenie aktualizacji</translation>
    </message>
</context>
<context>
    <name>VoiceLabHybridRecognitionTuning</name>
    <message>
        <source>WAKE-WORD RECOGNITION</source>
        <translation>ROZPOZNAWANIE SŁOWA WYBUDZAJĄCEGO</translation>
    </message>
    <message>
        <source>Recognition engines</source>
        <translation>Silniki rozpoznawania</translation>
    </message>
    <message>
        <source>No fires yet — say a wake-word to test.</source>
        <translation>Jeszcze bez wyzwoleń — powiedz słowo wybudzające, by przetestować.</translation>
    </message>
    <message>
        <source>Advanced phoneme thresholds</source>
        <translation>Zaawansowane progi fonemów</translation>
    </message>
    <message>
        <source>Reset wake-word sensitivity to defaults</source>
        <translation>Przywróć domyślną czułość słowa wybudzającego</translation>
    </message>
    <message>
        <source>The on-device phrase spotter and the acoustic spotter listen in parallel; whichever recognizes your wake-word first fires.</source>
        <translation>Lokalny wykrywacz fraz i wykrywacz akustyczny słuchają równolegle; reaguje ten, który pierwszy rozpozna słowo wybudzające.</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSource</name>
    <message>
        <source>MICROPHONE SOURCE</source>
        <translation>ŹRÓDŁO MIKROFONU</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Urządzenie wejściowe</translation>
    </message>
    <message>
        <source>Which microphone Nolvar listens to. Pin a specific mic to ignore changes by your browser, video calls, or other apps.</source>
        <translation>Którego mikrofonu słucha Nolvar. Przypnij konkretny mikrofon, by ignorować zmiany wprowadzane przez przeglądarkę, rozmowy wideo czy inne aplikacje.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Zmień…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Odepnij</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Otwórz ustawienia dźwięku</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSourceModel</name>
    <message>
        <source>The system’s voice processing is on — an echo-cancelling or noise-suppressing input can suppress quiet voices and reject your wake-word. Switch the input back to the plain microphone in your sound settings.</source>
        <translation>Systemowe przetwarzanie głosu jest włączone — wejście z redukcją echa lub szumu może tłumić cichy głos i odrzucać słowo wybudzające. Przełącz wejście z powrotem na zwykły mikrofon w ustawieniach dźwięku.</translation>
    </message>
    <message>
        <source>Mic is unusually quiet while you’re speaking — another app may be filtering it.</source>
        <translation>Mikrofon jest nietypowo cichy, gdy mówisz — może filtruje go inna aplikacja.</translation>
    </message>
    <message>
        <source>Pinned device unavailable — using system default.</source>
        <translation>Przypięte urządzenie jest niedostępne — używane jest domyślne systemowe.</translation>
    </message>
</context>
<context>
    <name>VoiceLabModeTuning</name>
    <message>
        <source>KEYBOARD TUNING</source>
        <translation>DOSTRAJANIE KLAWIATURY</translation>
    </message>
    <message>
        <source>Cancel echo from speakers</source>
        <translation>Usuwaj echo z głośników</translation>
    </message>
    <message>
        <source>Stops Nolvar hearing what your computer is playing back. Leave on unless your mic has its own echo cancellation.</source>
        <translation>Sprawia, że Nolvar nie słyszy tego, co odtwarza komputer. Zostaw włączone, chyba że mikrofon ma własną redukcję echa.</translation>
    </message>
    <message>
        <source>WAKE-WORD TUNING</source>
        <translation>DOSTRAJANIE SŁOWA WYBUDZAJĄCEGO</translation>
    </message>
    <message>
        <source>ALWAYS-ON TUNING</source>
        <translation>DOSTRAJANIE „ZAWSZE WŁĄCZONY”</translation>
    </message>
    <message>
        <source>Advanced timing</source>
        <translation>Zaawansowane czasy</translation>
    </message>
</context>
<context>
    <name>VoiceLabPane</name>
    <message>
        <source>VoiceLab</source>
        <translation>Laboratorium głosu</translation>
    </message>
    <message>
        <source>See how Nolvar is listening, try out each mode, and tune what matters.</source>
        <translation>Zobacz, jak Nolvar słucha, wypróbuj każdy tryb i dostrój to, co ważne.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Słowo wybudzające</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Zawsze włączony</translation>
    </message>
    <message>
        <source>LIVE NOW</source>
        <translation>TERAZ</translation>
    </message>
    <message>
        <source>TRY IT</source>
        <translation>WYPRÓBUJ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Power-user</source>
        <translation>Dla zaawansowanych</translation>
    </message>
</context>
<context>
    <name>VoiceLabRecognitionModel</name>
    <message>
        <source>Nolvar sound model · %1</source>
        <translation>Model dźwięku Nolvar · %1</translation>
    </message>
    <message>
        <source>Acoustic spotter</source>
        <translation>Wykrywacz akustyczny</translation>
    </message>
    <message>
        <source>Phrase spotter</source>
        <translation>Wykrywacz fraz</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niedostępne</translation>
    </message>
</context>
<context>
    <name>VoiceLabSharedRows</name>
    <message>
        <source>Voice-match strictness</source>
        <translation>Rygor dopasowania głosu</translation>
    </message>
    <message>
        <source>How sure Nolvar has to be that it’s your voice before transcribing. Higher = safer but rejects more of your own utterances when the room is noisy; lower = more permissive.</source>
        <translation>Jak pewny musi być Nolvar, że to Twój głos, zanim zacznie transkrypcję. Wyżej = bezpieczniej, ale w hałasie odrzuca więcej Twoich wypowiedzi; niżej = łagodniej.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Stopień szlifowania</translation>
    </message>
    <message>
        <source>How much should I clean up your text after transcription? Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting.</source>
        <translation>Jak mocno poprawiać tekst po transkrypcji? „Szybko” działa lokalnie, chyba że pasuje zapisana wstawka; takie dyktowanie używa „Poprawek”. „Przeredagowanie” całkowicie zmienia formę.</translation>
    </message>
</context>
<context>
    <name>VoiceLabStrings</name>
    <message>
        <source>Hold %1 to dictate. Mic stays off the rest of the time.</source>
        <translation>Przytrzymaj %1, aby dyktować. Przez resztę czasu mikrofon jest wyłączony.</translation>
    </message>
    <message>
        <source>Say %1 to start dictating. Only listens for your wake-word — no audio leaves the device until it triggers.</source>
        <translation>Powiedz %1, aby zacząć dyktować. Słucha tylko słowa wybudzającego — żaden dźwięk nie opuszcza urządzenia przed wyzwoleniem.</translation>
    </message>
    <message>
        <source>Configure a wake phrase in the Wake-Word tuning section below to start dictating with your voice — no audio leaves the device until it triggers.</source>
        <translation>Ustaw frazę wybudzającą w sekcji dostrajania słowa wybudzającego poniżej, by zaczynać dyktowanie głosem — żaden dźwięk nie opuszcza urządzenia przed wyzwoleniem.</translation>
    </message>
    <message>
        <source>Nolvar listens continuously and decides itself when to type. Only your verified voice gets transcribed.</source>
        <translation>Nolvar słucha bez przerwy i sam decyduje, kiedy pisać. Przepisywany jest tylko Twój zweryfikowany głos.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślne systemowe</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>Nieznane urządzenie</translation>
    </message>
    <message>
        <source>Hearing speech</source>
        <translation>Słychać mowę</translation>
    </message>
    <message>
        <source>Maybe speech</source>
        <translation>Może mowa</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Cisza</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynny</translation>
    </message>
    <message>
        <source>Recording (%1s)</source>
        <translation>Nagrywanie (%1 s)</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>%1 fires</source>
        <translation>Wyzwolenia: %1</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1 s temu</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 min temu</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 h temu</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 d temu</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A quoted phrase, in the language&apos;s own quotation marks.</extracomment>
        <translation>„%1”</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItModel</name>
    <message>
        <source>Try in this mode</source>
        <translation>Wypróbuj w tym trybie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Trwa…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Listening… speak now, then press Stop when you’re done.</source>
        <translation>Słucham… mów, a potem kliknij Stop.</translation>
    </message>
    <message>
        <source>Transcribing and polishing — should take a couple of seconds.</source>
        <translation>Transkrypcja i szlifowanie — to potrwa kilka sekund.</translation>
    </message>
    <message>
        <source>Press the button and speak naturally. Always-on uses the speech-detection slider above; if Nolvar doesn’t pick you up, try lowering the threshold.</source>
        <translation>Kliknij przycisk i mów naturalnie. „Zawsze włączony” używa suwaka wykrywania mowy powyżej; jeśli Nolvar Cię nie wychwytuje, obniż próg.</translation>
    </message>
    <message>
        <source>Press the button and say something. We’ll run the same transcription + polish as a real wake-word session, but the result stays in VoiceLab.</source>
        <translation>Kliknij przycisk i coś powiedz. Transkrypcja i szlifowanie przebiegną jak w prawdziwej sesji ze słowem wybudzającym, ale wynik zostanie w Laboratorium głosu.</translation>
    </message>
    <message>
        <source>Press the button and speak. We won’t paste into another app — the polished text drops into your clipboard for inspection.</source>
        <translation>Kliknij przycisk i mów. Nic nie zostanie wklejone do innej aplikacji — wyszlifowany tekst trafi do schowka do wglądu.</translation>
    </message>
    <message>
        <source>(nothing transcribed)</source>
        <translation>(nic nie przepisano)</translation>
    </message>
    <message>
        <source>(no polish output)</source>
        <translation>(brak wyniku szlifowania)</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItRow</name>
    <message>
        <source>Heard</source>
        <translation>Usłyszano</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Wyszlifowane</translation>
    </message>
    <message>
        <source>Polished text is on your clipboard — Ctrl+V to paste anywhere.</source>
        <translation>Wyszlifowany tekst jest w schowku — Ctrl+V, by wkleić gdziekolwiek.</translation>
    </message>
</context>
<context>
    <name>VoiceLabTuning</name>
    <message>
        <source>Speech detection (built-in mic)</source>
        <translation>Wykrywanie mowy (wbudowany mikrofon)</translation>
    </message>
    <message>
        <source>How confident Nolvar has to be that what it heard is speech, on the built-in mic and wired headsets. Lower = picks up quieter speech but more false-fires; higher = misses some quiet utterances.</source>
        <translation>Jak pewny musi być Nolvar, że to, co słyszy, jest mową – dla wbudowanego mikrofonu i przewodowych zestawów słuchawkowych. Niżej = wyłapuje cichszą mowę, ale częściej uruchamia się błędnie; wyżej = pomija niektóre ciche wypowiedzi.</translation>
    </message>
    <message>
        <source>Speech detection (Bluetooth)</source>
        <translation>Wykrywanie mowy (Bluetooth)</translation>
    </message>
    <message>
        <source>Bluetooth headsets have quieter mics, so this slider lives separately. Default leans louder than the built-in mic.</source>
        <translation>Zestawy Bluetooth mają cichsze mikrofony, dlatego ten suwak jest osobny. Wartość domyślna wymaga nieco głośniejszego dźwięku niż wbudowany mikrofon.</translation>
    </message>
    <message>
        <source>Ignore quieter sounds</source>
        <translation>Ignoruj cichsze dźwięki</translation>
    </message>
    <message>
        <source>Loudness floor (dB). Sounds below this are dropped before they even reach the speech detector. Lower = more sensitive; higher = ignores faint background.</source>
        <translation>Próg głośności (dB). Dźwięki poniżej są odrzucane, zanim w ogóle trafią do wykrywania mowy. Niżej = czulej; wyżej = ignoruje ciche tło.</translation>
    </message>
    <message>
        <source>Listener stall recovery</source>
        <translation>Przywracanie zawieszonego nasłuchu</translation>
    </message>
    <message>
        <source>How long Nolvar waits — while you’re actually speaking — before deciding the wake-word listener silently stalled, and restarts it. It never restarts during silence. Lower = recovers faster; higher = more tolerant of a slow recognizer.</source>
        <translation>Jak długo Nolvar czeka – gdy naprawdę mówisz – zanim uzna, że nasłuch słowa wybudzającego po cichu się zawiesił, i uruchomi go ponownie. Nigdy nie restartuje w ciszy. Niżej = szybciej wraca; wyżej = lepiej znosi powolne rozpoznawanie.</translation>
    </message>
    <message>
        <source>Mic start stall recovery</source>
        <translation>Przywracanie zawieszonego startu mikrofonu</translation>
    </message>
    <message>
        <source>Safety backstop: if the always-on mic engine gets stuck starting (e.g. a Bluetooth route flip mid-launch) and never goes live, Nolvar force-restarts it after this long. Lower = recovers faster; higher = more tolerant of a slow sound-server bring-up.</source>
        <translation>Zabezpieczenie: jeśli mikrofon ciągłego nasłuchu utknie przy starcie (np. przy zmianie połączenia Bluetooth w trakcie uruchamiania) i nigdy się nie włączy, Nolvar po tym czasie wymusza jego ponowne uruchomienie. Niżej = szybciej wraca; wyżej = lepiej znosi wolno startujący serwer dźwięku.</translation>
    </message>
    <message>
        <source>Wake-word pre-roll</source>
        <translation>Nagrywanie przed słowem wybudzającym</translation>
    </message>
    <message>
        <source>Audio captured before wake-word fire (500–3000 ms). Higher = catches first spoken words after wake-word.</source>
        <translation>Dźwięk nagrany przed wykryciem słowa wybudzającego (500–3000 ms). Wyżej = łapie pierwsze słowa wypowiedziane zaraz potem.</translation>
    </message>
    <message>
        <source>Wake-word silence grace</source>
        <translation>Margines ciszy po słowie wybudzającym</translation>
    </message>
    <message>
        <source>After a wake-word fires, ignore silence for this long so you have time to start speaking (1000–5000 ms).</source>
        <translation>Po wykryciu słowa wybudzającego cisza jest przez ten czas ignorowana, abyś zdążył zacząć mówić (1000–5000 ms).</translation>
    </message>
    <message>
        <source>RMS reject floor</source>
        <translation>Próg odrzucenia RMS</translation>
    </message>
    <message>
        <source>Loudness floor (dBFS). Recorded clips below this are dropped before reaching transcription. Lower = more permissive; higher = only loud, clean speech.</source>
        <translation>Próg głośności (dBFS). Nagrania poniżej są odrzucane przed transkrypcją. Niżej = łagodniej; wyżej = tylko głośna, czysta mowa.</translation>
    </message>
    <message>
        <source>Long-utterance fast-path</source>
        <translation>Szybka ścieżka dla długich wypowiedzi</translation>
    </message>
    <message>
        <source>Utterances longer than this skip the command-router round-trip and paste directly (5–30 s). Trims ~3 s off long dictations.</source>
        <translation>Dłuższe wypowiedzi pomijają rozpoznawanie poleceń i są wklejane od razu (5–30 s). Skraca długie dyktowanie o ok. 3 s.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Pewność słowa kończącego</translation>
    </message>
    <message>
        <source>Power-user override for the same dial in Settings → Voice. Minimum transcription confidence to accept an end-word cut (35–75 %).</source>
        <translation>Dla zaawansowanych: zastępuje ten sam suwak w Ustawienia → Głos. Minimalna pewność transkrypcji, by przyjąć ucięcie słowem kończącym (35–75 %).</translation>
    </message>
    <message>
        <source>Sensitivity for short wake-words</source>
        <translation>Czułość dla krótkich słów wybudzających</translation>
    </message>
    <message>
        <source>Words like “Nova” or “Juno” (4–5 letters). Lower = catches more variations like “Noma”/“Lova”; higher = stricter, fewer false fires. Your per-app override list still bounds what can fire, so this is safer than it looks.</source>
        <translation>Słowa takie jak „Nova” czy „Juno” (4–5 liter). Niżej = łapie więcej wariantów, np. „Noma”/„Lova”; wyżej = surowiej, mniej fałszywych wybudzeń. Twoja lista dla aplikacji i tak ogranicza, co może zadziałać, więc jest to bezpieczniejsze, niż wygląda.</translation>
    </message>
    <message>
        <source>Sensitivity for long wake-words</source>
        <translation>Czułość dla długich słów wybudzających</translation>
    </message>
    <message>
        <source>Words like “Nolvar” or “hey Nolvar”. Higher = stricter; recommended to keep at 0.82 or above to avoid stray fires on normal speech.</source>
        <translation>Słowa takie jak „Nolvar” czy „hey Nolvar”. Wyżej = surowiej; zalecane jest 0,82 lub więcej, by zwykła rozmowa nie wybudzała przypadkiem.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (short words)</source>
        <translation>Zgodność fonemów (krótkie słowa)</translation>
    </message>
    <message>
        <source>Secondary check — share of trigram phonemes between what was heard and the wake-word. Rarely needs tuning.</source>
        <translation>Dodatkowe sprawdzenie – udział wspólnych trigramów fonemów w tym, co usłyszano, i w słowie wybudzającym. Rzadko wymaga zmiany.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (long words)</source>
        <translation>Zgodność fonemów (długie słowa)</translation>
    </message>
    <message>
        <source>Same secondary check as above, applied to longer wake-words. Rarely needs tuning.</source>
        <translation>To samo dodatkowe sprawdzenie co wyżej, dla dłuższych słów wybudzających. Rzadko wymaga zmiany.</translation>
    </message>
    <message>
        <source>Background noise tolerance (HNR dB)</source>
        <translation>Tolerancja szumu tła (HNR dB)</translation>
    </message>
    <message>
        <source>Below this harmonic-to-noise ratio, the clip is treated as too noisy to be voice. Lower = lets noisier mics through.</source>
        <translation>Poniżej tego stosunku harmonicznych do szumu nagranie uznaje się za zbyt zaszumione, by było głosem. Niżej = przepuszcza bardziej szumiące mikrofony.</translation>
    </message>
    <message>
        <source>Noise-like cutoff (spectral flatness)</source>
        <translation>Próg dźwięku podobnego do szumu (płaskość widmowa)</translation>
    </message>
    <message>
        <source>Above this value the spectrum looks too uniform to be speech. Higher = lets reverberant / processed audio through.</source>
        <translation>Powyżej tej wartości widmo jest zbyt równomierne jak na mowę. Wyżej = przepuszcza dźwięk z pogłosem lub przetworzony.</translation>
    </message>
    <message>
        <source>Voice pitch — lower edge (centroid Hz)</source>
        <translation>Wysokość głosu – dolna granica (centroid w Hz)</translation>
    </message>
    <message>
        <source>Anything below this Hz is hard-rejected as bass-only. Lower this if Nolvar rejects your voice when you speak deeply.</source>
        <translation>Wszystko poniżej tej częstotliwości jest od razu odrzucane jako sam bas. Obniż, jeśli Nolvar odrzuca Twój głos, gdy mówisz nisko.</translation>
    </message>
    <message>
        <source>Voice pitch — upper edge (centroid Hz)</source>
        <translation>Wysokość głosu – górna granica (centroid w Hz)</translation>
    </message>
    <message>
        <source>Anything above this Hz is hard-rejected as hiss / cymbal-rich. Raise if Nolvar rejects very high voices or whisper-dictation.</source>
        <translation>Wszystko powyżej tej częstotliwości jest od razu odrzucane jako syczenie lub talerze. Podnieś, jeśli Nolvar odrzuca bardzo wysokie głosy lub dyktowanie szeptem.</translation>
    </message>
    <message>
        <source>Voice variation tolerance (F0 IQR Hz)</source>
        <translation>Tolerancja zmienności głosu (IQR F0 w Hz)</translation>
    </message>
    <message>
        <source>Soft penalty above this prosodic-width — picks up animated speech with mixed F0 sources (vocals + music).</source>
        <translation>Łagodna kara powyżej tej szerokości prozodycznej – wychwytuje ożywioną mowę z mieszanymi źródłami F0 (śpiew + muzyka).</translation>
    </message>
    <message>
        <source>Voice variation hard cap (F0 IQR Hz)</source>
        <translation>Górna granica zmienności głosu (IQR F0 w Hz)</translation>
    </message>
    <message>
        <source>Hard rejection threshold above the soft tolerance. Clearly multimodal audio (vocals + bass + drums) lands here.</source>
        <translation>Twardy próg odrzucenia powyżej łagodnej tolerancji. Trafia tu dźwięk wyraźnie wielogłosowy (śpiew + bas + perkusja).</translation>
    </message>
    <message>
        <source>Sustained-tone floor (F0 IQR Hz)</source>
        <translation>Dolna granica tonów ciągłych (IQR F0 w Hz)</translation>
    </message>
    <message>
        <source>Below this prosodic width the clip is a sustained tone — synth note, hum, whistled — not natural speech. Lower if Nolvar rejects your monotone deliveries.</source>
        <translation>Poniżej tej szerokości prozodycznej nagranie jest tonem ciągłym – dźwiękiem syntezatora, buczeniem, gwizdem – a nie naturalną mową. Obniż, jeśli Nolvar odrzuca Twoją monotonną wymowę.</translation>
    </message>
    <message>
        <source>Minimum voiced-frame fraction</source>
        <translation>Minimalny udział ramek dźwięcznych</translation>
    </message>
    <message>
        <source>Below this fraction of voiced frames the clip is mostly silence / drum / noise.</source>
        <translation>Poniżej tego udziału ramek dźwięcznych nagranie to głównie cisza, perkusja lub szum.</translation>
    </message>
    <message>
        <source>Strong-timbre match bonus</source>
        <translation>Premia za mocno zgodną barwę</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets a small bonus added to the final speaker score, forgiving small pitch quirks for strong timbre matches.</source>
        <translation>Podobieństwo MFCC powyżej tej wartości dodaje niewielką premię do wyniku mówcy i wybacza drobne różnice wysokości przy mocnej zgodności barwy.</translation>
    </message>
    <message>
        <source>Adaptive-learning acceptance</source>
        <translation>Akceptacja w uczeniu adaptacyjnym</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets accepted as a new adaptive template, slowly improving the voiceprint over time.</source>
        <translation>Podobieństwo MFCC powyżej tej wartości jest przyjmowane jako nowy wzorzec adaptacyjny, stopniowo poprawiając odcisk głosu.</translation>
    </message>
</context>
<context>
    <name>VoiceLabWakeWordPanelModel</name>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Preparing wake-word detection</source>
        <translation>Przygotowywanie wykrywania słowa wybudzającego</translation>
    </message>
    <message>
        <source>Listening for your wake-word</source>
        <translation>Nasłuchiwanie słowa wybudzającego</translation>
    </message>
    <message>
        <source>Blocked: %1</source>
        <translation>Zablokowane: %1</translation>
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
        <translation>Głos</translation>
    </message>
    <message>
        <source>How Nolvar hears you — microphone, voice profile, and timing.</source>
        <translation>Jak Nolvar Cię słyszy — mikrofon, profil głosu i czasy.</translation>
    </message>
    <message>
        <source>VOICE PROFILE</source>
        <translation>PROFIL GŁOSU</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>WEJŚCIE</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Languages I speak</source>
        <translation>Moje języki</translation>
    </message>
    <message>
        <source>END OF DICTATION</source>
        <translation>KONIEC DYKTOWANIA</translation>
    </message>
    <message>
        <source>RECOGNITION SENSITIVITY</source>
        <translation>CZUŁOŚĆ ROZPOZNAWANIA</translation>
    </message>
    <message>
        <source>ACOUSTIC WAKE MODEL</source>
        <translation>AKUSTYCZNY MODEL WYBUDZANIA</translation>
    </message>
    <message>
        <source>Acoustic wake-word model</source>
        <translation>Akustyczny model słowa wybudzającego</translation>
    </message>
    <message>
        <source>A second, sound-based ear for the wake word that works in any language and accent, alongside speech recognition. Turn off if you notice false activations.</source>
        <translation>Drugie, dźwiękowe „ucho” dla słowa wybudzającego, działające w każdym języku i z każdym akcentem, obok rozpoznawania mowy. Wyłącz, jeśli zauważysz fałszywe aktywacje.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults</source>
        <translation>Przywróć domyślne ustawienia głosu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults?</source>
        <translation>Przywrócić domyślne ustawienia głosu?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Clears the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces keep their own resets in Voice Lab.</source>
        <translation>Czyści siedem wartości dostrojenia głosu — od najdłuższego dyktowania po czasy słowa aktywującego. Pauza kończąca dyktowanie i łączenie fragmentów mają własne resetowanie w Laboratorium głosu.</translation>
    </message>
    <message>
        <source>This restores the shipped defaults of the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces are kept; reset those from Voice Lab. This cannot be undone.</source>
        <translation>Przywraca domyślne wartości siedmiu ustawień głosu — od najdłuższego dyktowania po czasy słowa aktywującego. Pauza kończąca dyktowanie i łączenie fragmentów pozostają; zresetuj je w Laboratorium głosu. Tej operacji nie można cofnąć.</translation>
    </message>
</context>
<context>
    <name>VoicePaneModel</name>
    <message>
        <source>Re-enroll your voice</source>
        <translation>Nagraj głos ponownie</translation>
    </message>
    <message>
        <source>Enroll my voice</source>
        <translation>Nagraj mój głos</translation>
    </message>
    <message>
        <source>Voiceprint saved on this computer. Always-listening only fires for you.</source>
        <translation>Odcisk głosu zapisany na tym komputerze. Ciągłe słuchanie reaguje tylko na Ciebie.</translation>
    </message>
    <message>
        <source>Record %1 short phrases so always-listening only fires for you.</source>
        <translation>Nagraj krótkie frazy (%1), by ciągłe słuchanie reagowało tylko na Ciebie.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>WYBIERZ</translation>
    </message>
    <message>
        <source>Without a list, speech recognition guesses the language, often wrongly. Pick yours.</source>
        <translation>Bez listy rozpoznawanie mowy zgaduje język, często błędnie. Wybierz swoje.</translation>
    </message>
    <message>
        <source>Speech recognition listens for: %1</source>
        <translation>Rozpoznawanie mowy nasłuchuje: %1</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>Dictation</source>
        <translation>Dyktowanie</translation>
    </message>
    <message>
        <source>Runs one dictation from the hotkey to the checked recording.</source>
        <translation>Prowadzi jedno dyktowanie od skrótu do sprawdzonego nagrania.</translation>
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
        <translation>Detektor słowa wybudzającego nie otrzymał dźwięku ze słuchania w tle</translation>
    </message>
    <message>
        <source>No wake-word recognition lane is available.</source>
        <translation>Brak dostępnego toru rozpoznawania słowa wybudzającego.</translation>
    </message>
    <message>
        <source>Wake-word recogniser</source>
        <translation>Rozpoznawanie słowa wybudzającego</translation>
    </message>
    <message>
        <source>On-device speech recognition listening for your wake words. Required only in wake-word listen mode.</source>
        <translation>Rozpoznawanie mowy na urządzeniu, nasłuchujące Twoich słów wybudzających. Potrzebne tylko w trybie słowa wybudzającego.</translation>
    </message>
    <message>
        <source>Wake-word recogniser keeps failing: %1. Toggle Hands-free off and on to retry.</source>
        <translation>Rozpoznawanie słowa wybudzającego ciągle zawodzi: %1. Wyłącz i włącz tryb bez rąk, aby ponowić.</translation>
    </message>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Błąd silnika dźwięku: %1</translation>
    </message>
    <message>
        <source>Wake-word is paused on Bluetooth audio routes.</source>
        <translation>Słowo wybudzające jest wstrzymane na trasach dźwięku Bluetooth.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Odmówiono uprawnienia rozpoznawania mowy.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Odmówiono dostępu do mikrofonu.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>Rozpoznawanie mowy jest niedostępne dla tych ustawień regionalnych.</translation>
    </message>
</context>
<context>
    <name>WakeWordPhraseRules</name>
    <message>
        <source>Too short — needs at least %1 characters.</source>
        <translation>Za krótkie — potrzeba co najmniej %1 znaków.</translation>
    </message>
    <message>
        <source>Already a brand default — works everywhere already.</source>
        <translation>To już słowo marki — i tak działa wszędzie.</translation>
    </message>
    <message>
        <source>Already in this app’s list.</source>
        <translation>Już jest na liście tej aplikacji.</translation>
    </message>
    <message>
        <source>Max %1 per app.</source>
        <translation>Maks. %1 na aplikację.</translation>
    </message>
</context>
<context>
    <name>WebAuthMessages</name>
    <message>
        <source>Sign-in failed. Try again.</source>
        <translation>Logowanie nie powiodło się. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar zwrócił nieprawidłową odpowiedź logowania. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Brak połączenia z Nolvar. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable. Try Apple sign-in or try again later.</source>
        <translation>Logowanie przez Google jest chwilowo niedostępne. Zaloguj się przez Apple lub spróbuj później.</translation>
    </message>
    <message>
        <source>This sign-in request expired. Start again from the app.</source>
        <translation>To żądanie logowania wygasło. Zacznij od nowa w aplikacji.</translation>
    </message>
    <message>
        <source>This sign-in request could not be verified. Start again from the app.</source>
        <translation>Nie udało się zweryfikować żądania logowania. Zacznij od nowa w aplikacji.</translation>
    </message>
    <message>
        <source>Your web sign-in is no longer valid. Start again from the app.</source>
        <translation>Logowanie w przeglądarce nie jest już ważne. Zacznij od nowa w aplikacji.</translation>
    </message>
    <message>
        <source>The sign-in request was rejected. Start again from the app.</source>
        <translation>Żądanie logowania zostało odrzucone. Zacznij od nowa w aplikacji.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t finish sign-in. Try again.</source>
        <translation>Nolvar nie mógł dokończyć logowania. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in request securely.</source>
        <translation>Nie udało się bezpiecznie zapisać żądania logowania.</translation>
    </message>
    <message>
        <source>Couldn’t build the sign-in URL.</source>
        <translation>Nie udało się utworzyć adresu logowania.</translation>
    </message>
    <message>
        <source>Couldn’t open the sign-in page.</source>
        <translation>Nie udało się otworzyć strony logowania.</translation>
    </message>
    <message>
        <source>This sign-in request expired — start again from the app.</source>
        <translation>To żądanie logowania wygasło — zacznij od nowa w aplikacji.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in result securely. Try again.</source>
        <translation>Nie udało się bezpiecznie zapisać wyniku logowania. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The sign-in callback was incomplete — start again from the app.</source>
        <translation>Odpowiedź logowania była niepełna — zacznij od nowa w aplikacji.</translation>
    </message>
    <message>
        <source>No sign-in is in progress on this computer — start again from the app.</source>
        <translation>Na tym komputerze nie trwa żadne logowanie — zacznij od nowa w aplikacji.</translation>
    </message>
    <message>
        <source>This sign-in link is no longer active — start again from the app.</source>
        <translation>Ten link logowania nie jest już aktywny — zacznij od nowa w aplikacji.</translation>
    </message>
    <message>
        <source>This sign-in link was not valid for this sign-in. Finish signing in in your browser, or start again from the app.</source>
        <translation>Ten link logowania nie pasuje do tego logowania. Dokończ logowanie w przeglądarce lub zacznij od nowa w aplikacji.</translation>
    </message>
    <message>
        <source>Couldn’t make Nolvar the app that opens nolvar:// links, so the browser could not return the sign-in to it. Choose Nolvar for these links in your desktop’s default applications, then try again.</source>
        <translation>Nie udało się ustawić Nolvara jako aplikacji otwierającej linki nolvar://, więc przeglądarka nie może zwrócić mu logowania. Wybierz Nolvar dla tych linków w domyślnych aplikacjach pulpitu i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Your keyring is locked, so Nolvar can’t keep your sign-in safe. Unlock it, then try again.</source>
        <translation>Twój pęk kluczy jest zablokowany, więc Nolvar nie może bezpiecznie przechować logowania. Odblokuj go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering, so Nolvar can’t keep your sign-in safe. Try again in a moment.</source>
        <translation>Twój pęk kluczy nie odpowiada, więc Nolvar nie może bezpiecznie przechować logowania. Spróbuj ponownie za chwilę.</translation>
    </message>
</context>
</TS>
