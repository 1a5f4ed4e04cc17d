<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>AIPolishVisual</name>
    <message>
        <source>YOU SAID</source>
        <translation>ВИ СКАЗАЛИ</translation>
    </message>
    <message>
        <source>NOLVAR POLISHED</source>
        <translation>NOLVAR ВІДШЛІФУВАВ</translation>
    </message>
    <message>
        <source>um so like i think we should ship it tomorrow i guess</source>
        <translation>ну типу я думаю треба випустити це завтра мабуть</translation>
    </message>
    <message>
        <source>I think we should ship it tomorrow.</source>
        <translation>Думаю, нам варто випустити це завтра.</translation>
    </message>
</context>
<context>
    <name>AIServiceError</name>
    <message>
        <source>Couldn’t read audio file at %1.</source>
        <translation>Не вдалося прочитати аудіофайл %1.</translation>
    </message>
    <message>
        <source>Mic is too quiet (%1 dBFS). Speak louder or check your desktop’s sound settings → Input volume.</source>
        <translation>Мікрофон надто тихий (%1 dBFS). Говоріть голосніше або перевірте налаштування звуку → Гучність входу.</translation>
    </message>
    <message>
        <source>Transcript came back empty — try again.</source>
        <translation>Розшифровка порожня — спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar’s transcription service. Check your connection and try again.</source>
        <translation>Немає зв&apos;язку зі службою розшифровки Nolvar. Перевірте з&apos;єднання і спробуйте ще раз.</translation>
    </message>
</context>
<context>
    <name>APIError</name>
    <message>
        <source>Backend returned an empty response.</source>
        <translation>Сервер повернув порожню відповідь.</translation>
    </message>
</context>
<context>
    <name>AccountPane</name>
    <message>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Sign-in, profile, and session.</source>
        <translation>Вхід, профіль і сеанс.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>ОСОБА</translation>
    </message>
    <message>
        <source>CONNECT ACCOUNT</source>
        <translation>ПІДКЛЮЧИТИ ОБЛІКОВИЙ ЗАПИС</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>СЕАНС</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Disconnects this computer from the current account. Local library, settings, and voice profile stay on this computer.</source>
        <translation>Від&apos;єднує цей комп&apos;ютер від поточного облікового запису. Локальна бібліотека, налаштування і голосовий профіль залишаються на цьому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>Delete account data</source>
        <translation>Видалити дані облікового запису</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Не вдалося видалити</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Delete account data?</source>
        <translation>Видалити дані облікового запису?</translation>
    </message>
    <message>
        <source>This removes your Nolvar account from the server (profile, sessions, refresh tokens and usage records) and wipes every dictation, snippet, dictionary entry, voice profile, and tone preset on this computer. This cannot be undone.</source>
        <translation>Ваш обліковий запис Nolvar буде видалено з сервера (профіль, сеанси, токени оновлення і записи використання), а всі диктування, фрагменти, слова словника, голосовий профіль і тони на цьому комп&apos;ютері буде стерто. Це не можна скасувати.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Sign out of Nolvar?</source>
        <translation>Вийти з Nolvar?</translation>
    </message>
    <message>
        <source>Dictation stops until you sign in again. Your library, settings, and voice profile stay on this computer.</source>
        <translation>Диктування буде недоступне, доки ви знову не ввійдете. Бібліотека, налаштування й голосовий профіль залишаться на цьому комп’ютері.</translation>
    </message>
</context>
<context>
    <name>AccountPaneModel</name>
    <message>
        <source>The account could not be deleted. Please try again.</source>
        <translation>Не вдалося видалити обліковий запис. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Вхід не виконано</translation>
    </message>
    <message>
        <source>Continue with Apple or Google in your browser to secure your account.</source>
        <translation>Продовжте через Apple або Google у браузері, щоб захистити обліковий запис.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Вхід виконано</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Opening browser…</source>
        <translation>Відкривається браузер…</translation>
    </message>
    <message>
        <source>Waiting for browser…</source>
        <translation>Очікування браузера…</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Завершення входу…</translation>
    </message>
    <message>
        <source>Sign in with browser</source>
        <translation>Увійти через браузер</translation>
    </message>
    <message>
        <source>Complete sign-in in your browser — you’ll come back here automatically.</source>
        <translation>Завершіть вхід у браузері — ви повернетеся сюди автоматично.</translation>
    </message>
    <message>
        <source>Connect your real Apple/Google account. Your settings and voice profile stay on this computer and are claimed by your account — nothing is lost.</source>
        <translation>Підключіть справжній обліковий запис Apple/Google. Налаштування і голосовий профіль залишаються на цьому комп&apos;ютері й переходять до вашого облікового запису — нічого не загубиться.</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Видалення…</translation>
    </message>
    <message>
        <source>Removes your account from the server and wipes every dictation, snippet, and note on this computer. Cannot be undone.</source>
        <translation>Видаляє обліковий запис із сервера і стирає всі диктування, фрагменти й нотатки на цьому комп&apos;ютері. Скасувати не можна.</translation>
    </message>
    <message>
        <source>Sign in to delete</source>
        <translation>Увійдіть, щоб видалити</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Виконується…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
</context>
<context>
    <name>ActivationPane</name>
    <message>
        <source>Activation</source>
        <translation>Активація</translation>
    </message>
    <message>
        <source>How Nolvar is triggered — hotkey, pointer gesture, and always-listening mode.</source>
        <translation>Як запускається Nolvar — гаряча клавіша, жест вказівником і режим постійного прослуховування.</translation>
    </message>
    <message>
        <source>Accessibility access is OFF</source>
        <translation>Спеціальні можливості ВИМКНЕНО</translation>
    </message>
    <message>
        <source>Nolvar blocks dictation until desktop accessibility (AT-SPI) is on, because polished text must be inserted into the focused field reliably.</source>
        <translation>Nolvar не дає диктувати, доки в системі не ввімкнено спеціальні можливості (AT-SPI): відшліфований текст має надійно вставлятися в поле з фокусом.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Відкрити налаштування</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>ЗАПУСК</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Гаряча клавіша</translation>
    </message>
    <message>
        <source>Hold the hotkey to dictate; release to stop.</source>
        <translation>Утримуйте гарячу клавішу, щоб диктувати; відпустіть, щоб зупинити.</translation>
    </message>
    <message>
        <source>Double-press hold to dictate</source>
        <translation>Подвійне натискання з утриманням</translation>
    </message>
    <message>
        <source>Double-click and keep holding on your touchpad or mouse. Release to insert; quick double-clicks stay normal.</source>
        <translation>Двічі клацніть і утримуйте на тачпаді або миші. Відпустіть, щоб вставити; швидкі подвійні клацання працюють як завжди.</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>РЕЖИМ</translation>
    </message>
    <message>
        <source>WAKE WORDS</source>
        <translation>СЛОВА АКТИВАЦІЇ</translation>
    </message>
    <message>
        <source>Brand defaults like “nolvar” and “hey nolvar” always work — no setup needed.</source>
        <translation>Фірмові слова на кшталт «nolvar» і «hey nolvar» працюють завжди — налаштовувати не треба.</translation>
    </message>
    <message>
        <source>To add your own wake words for a specific app (e.g. say “hey chat” when Telegram is focused), open Apps → pick the app → set its mode to WAKE — the wake-words editor and tester appear there.</source>
        <translation>Щоб додати власні слова активації для певного застосунку (наприклад, «hey chat», коли активний Telegram), відкрийте «Застосунки» → виберіть застосунок → встановіть режим СЛОВО АКТИВАЦІЇ — там з’являться редактор і перевірка слів активації.</translation>
    </message>
</context>
<context>
    <name>AdvisoryContent</name>
    <message>
        <source>Dismiss for 4 hours</source>
        <translation>Сховати на 4 години</translation>
    </message>
</context>
<context>
    <name>AfterPastePane</name>
    <message>
        <source>After paste</source>
        <translation>Після вставлення</translation>
    </message>
    <message>
        <source>Clipboard behaviour and the action Nolvar fires after dropping polished text into the focused field. Per-app overrides win when set.</source>
        <translation>Робота з буфером обміну і дія Nolvar після вставлення відшліфованого тексту в поле з фокусом. Налаштування застосунків мають пріоритет.</translation>
    </message>
    <message>
        <source>NOLVAR CLIPBOARD</source>
        <translation>БУФЕР ОБМІНУ NOLVAR</translation>
    </message>
    <message>
        <source>POST-ACTION</source>
        <translation>ДІЯ ПІСЛЯ ВСТАВЛЕННЯ</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>ВИБРАНО</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Затримка дії</translation>
    </message>
    <message>
        <source>Wait after the paste before pressing the selected action. Higher is safer for Electron/WebView apps under load.</source>
        <translation>Пауза після вставлення перед вибраною дією. Більше — надійніше для завантажених застосунків Electron/WebView.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Скинути на авто</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard?</source>
        <translation>Очистити буфер обміну Nolvar?</translation>
    </message>
    <message>
        <source>Every text Nolvar kept in its own clipboard history is removed. The system clipboard stays as it is.</source>
        <translation>Усі тексти, які Nolvar зберігав у власній історії буфера обміну, буде видалено. Системний буфер обміну не зміниться.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
</context>
<context>
    <name>AfterPastePaneModel</name>
    <message>
        <source>OFF</source>
        <translation>ВИМК</translation>
    </message>
    <message>
        <source>Preserve system clipboard</source>
        <translation>Зберігати системний буфер обміну</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>УВІМК</translation>
    </message>
    <message>
        <source>Paste latest Nolvar item</source>
        <translation>Вставити останній елемент Nolvar</translation>
    </message>
    <message>
        <source>Insert the latest dictated or captured Nolvar text without permanently replacing Ctrl+C.</source>
        <translation>Вставити останній надиктований або захоплений текст Nolvar, не замінюючи назавжди Ctrl+C.</translation>
    </message>
    <message>
        <source>Capture selection to Nolvar</source>
        <translation>Захопити виділене в Nolvar</translation>
    </message>
    <message>
        <source>Copy selected text into Nolvar Clipboard, then put the system clipboard back the way it was.</source>
        <translation>Скопіювати виділений текст у буфер обміну Nolvar і повернути системний буфер обміну як було.</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard</source>
        <translation>Очистити буфер обміну Nolvar</translation>
    </message>
    <message>
        <source>Local Nolvar-owned text history only; your normal system clipboard is never stored here.</source>
        <translation>Лише локальна історія тексту Nolvar; звичайний системний буфер обміну тут ніколи не зберігається.</translation>
    </message>
    <message>
        <source>AUTO %1 ms</source>
        <translation>АВТО %1 мс</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>After Nolvar uses the clipboard to insert text, restore what you had copied before dictation.</source>
        <translation>Після того як Nolvar вставить текст через буфер обміну, відновити те, що ви скопіювали до диктування.</translation>
    </message>
</context>
<context>
    <name>AlwaysListenModeTexts</name>
    <message>
        <source>ALWAYS</source>
        <translation>ЗАВЖДИ</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>СЛОВО</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>КЛАВІША</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Завжди ввімкнено</translation>
    </message>
    <message>
        <source>Wake word</source>
        <translation>Слово активації</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавіатура</translation>
    </message>
    <message>
        <source>Every voiced utterance gets transcribed. Speaker verification gates non-owner voices. Mic is always hot.</source>
        <translation>Розшифровується кожна вимовлена фраза. Перевірка голосу відсікає чужі голоси. Мікрофон завжди ввімкнено.</translation>
    </message>
    <message>
        <source>Say a trigger phrase to start dictating. Audio stays local until the trigger fires.</source>
        <translation>Скажіть фразу запуску, щоб почати диктування. Звук лишається на комп&apos;ютері, доки фраза не спрацює.</translation>
    </message>
    <message>
        <source>Push-to-talk only. Mic is off; press the dictation hotkey to capture a single utterance.</source>
        <translation>Лише «натисни й говори». Мікрофон вимкнено; натисніть гарячу клавішу диктування, щоб записати одну фразу.</translation>
    </message>
</context>
<context>
    <name>AmbientListener</name>
    <message>
        <source>Couldn’t start ambient listener: </source>
        <translation>Не вдалося запустити фонове прослуховування: </translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: engine.start timed out after %1s.</source>
        <translation>Не вдалося запустити фонове прослуховування: engine.start не відповів за %1 с.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Доступ до мікрофона заборонено.</translation>
    </message>
    <message>
        <source>Microphone capture is already active.</source>
        <translation>Мікрофон уже записує.</translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: the input device changed during startup.</source>
        <translation>Не вдалося запустити фонове прослуховування: пристрій введення змінився під час запуску.</translation>
    </message>
    <message>
        <source>Ambient microphone</source>
        <translation>Фоновий мікрофон</translation>
    </message>
    <message>
        <source>Captures audio from your microphone in the background, feeding wake-word, always-on, and voice classifiers.</source>
        <translation>Записує звук із мікрофона у фоні для слів активації, режиму «Завжди ввімкнено» і розпізнавання голосу.</translation>
    </message>
    <message>
        <source>ambient input pin failed and current route is Bluetooth</source>
        <translation>збій входу фонового прослуховування, поточний маршрут — Bluetooth</translation>
    </message>
    <message>
        <source>input format read raised on a torn-down route (%1)</source>
        <translation>формат входу прочитано на закритому маршруті (%1)</translation>
    </message>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>Формат вхідного звуку недоступний (%1 Гц / %2 кан.).</translation>
    </message>
    <message>
        <source>No audio from microphone</source>
        <translation>Немає звуку з мікрофона</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Запуск мікрофона</translation>
    </message>
    <message>
        <source>microphone permission is not granted</source>
        <translation>немає доступу до мікрофона</translation>
    </message>
    <message>
        <source>no signed-in user</source>
        <translation>немає користувача, що ввійшов</translation>
    </message>
    <message>
        <source>timed out waiting for shared mic engine</source>
        <translation>час очікування спільного рушія мікрофона минув</translation>
    </message>
    <message>
        <source>No audio input device</source>
        <translation>Немає пристрою введення звуку</translation>
    </message>
    <message>
        <source>Microphone stopped — tap to restart</source>
        <translation>Мікрофон зупинено — натисніть, щоб перезапустити</translation>
    </message>
    <message>
        <source>Ambient listener could not start after %1 hard-abort recoveries.</source>
        <translation>Фонове прослуховування не запустилося після %1 аварійних перезапусків.</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The local store opens: it was left where it is</source>
        <translation>Локальне сховище відкрито: його залишено на місці</translation>
    </message>
    <message>
        <source>The damaged local store was kept as %1; a fresh one begins</source>
        <translation>Пошкоджене локальне сховище збережено як %1; розпочато нове</translation>
    </message>
    <message>
        <source>The damaged local store could not be moved aside</source>
        <translation>Не вдалося відкласти пошкоджене локальне сховище</translation>
    </message>
    <message>
        <source>The local store could not be opened (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Start Nolvar with %2 to keep the damaged file aside and begin a fresh store.</source>
        <translation>Не вдалося відкрити локальне сховище (%1): історія, словник, фрагменти й нотатки зберігаються лише в пам&apos;яті і зникнуть після виходу. Запустіть Nolvar з %2, щоб відкласти пошкоджений файл і почати нове сховище.</translation>
    </message>
    <message>
        <source>No private folder for temporary files could be made (check XDG_RUNTIME_DIR and the temporary folder): dictation and the event journal cannot work</source>
        <translation>Не вдалося створити особисту теку для тимчасових файлів (перевірте XDG_RUNTIME_DIR і теку тимчасових файлів): диктування і журнал подій не працюють</translation>
    </message>
    <message>
        <source>Nolvar is already running: the local store was left where it is. Quit Nolvar, then start it with %1 again.</source>
        <translation>Nolvar уже запущено: локальне сховище залишено на місці. Закрийте Nolvar, а потім знову запустіть його з %1.</translation>
    </message>
    <message>
        <source>The local store is in use by another program: it was left where it is</source>
        <translation>Локальне сховище використовує інша програма: його залишено на місці</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar: it was left where it is</source>
        <translation>Локальне сховище записано новішою версією Nolvar: його залишено на місці</translation>
    </message>
    <message>
        <source>The local store is in use by another program (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Close that program, then start Nolvar again.</source>
        <translation>Локальне сховище використовує інша програма (%1): історія, словник, фрагменти й нотатки зберігаються лише в пам’яті та буде втрачено під час виходу. Закрийте цю програму, а потім знову запустіть Nolvar.</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar (%1): it is kept as it is, and history, dictionary, snippets and notes are kept in memory only and are lost on quit. Update Nolvar to use it again.</source>
        <translation>Локальне сховище записано новішою версією Nolvar (%1): його залишено як є, а історія, словник, фрагменти й нотатки зберігаються лише в пам’яті та буде втрачено під час виходу. Оновіть Nolvar, щоб знову ним користуватися.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1) and could not be moved aside: settings are kept in memory only and are lost on quit.</source>
        <translation>Не вдалося безпечно прочитати файл налаштувань (%1) і відкласти його: налаштування зберігаються лише в пам’яті та буде втрачено під час виходу.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1): it was kept as %2 and Nolvar starts with its default settings.</source>
        <translation>Не вдалося безпечно прочитати файл налаштувань (%1): його збережено як %2, і Nolvar запускається з типовими налаштуваннями.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1) and was left as it is: Nolvar keeps its settings.</source>
        <translation>Не вдалося безпечно прочитати зміну файлу налаштувань, зроблену під час роботи Nolvar (%1); файл залишено як є: Nolvar зберігає свої налаштування.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1): it was kept as %2 and Nolvar keeps its settings.</source>
        <translation>Не вдалося безпечно прочитати зміну файлу налаштувань, зроблену під час роботи Nolvar (%1): її збережено як %2, і Nolvar зберігає свої налаштування.</translation>
    </message>
</context>
<context>
    <name>AppEditorRows</name>
    <message>
        <source>GLOBAL</source>
        <translation>ЗАГАЛЬНІ</translation>
    </message>
    <message>
        <source>%1 MIN</source>
        <translation>%1 ХВ</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1 С</translation>
    </message>
    <message>
        <source>Tell Nolvar how to polish in this app.</source>
        <translation>Підкажіть Nolvar, як шліфувати текст у цьому застосунку.</translation>
    </message>
    <message>
        <source>clipboard-only delivery</source>
        <translation>доставлення лише через буфер обміну</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>цей застосунок</translation>
    </message>
    <message>
        <source>this app’s built-in behaviour</source>
        <translation>вбудована поведінка застосунку</translation>
    </message>
    <message>
        <source>global settings</source>
        <translation>загальні налаштування</translation>
    </message>
    <message>
        <source>global auto-send</source>
        <translation>загальне автонадсилання</translation>
    </message>
</context>
<context>
    <name>AppListRow</name>
    <message>
        <source>Remove app</source>
        <translation>Вилучити застосунок</translation>
    </message>
</context>
<context>
    <name>AppListenModeModel</name>
    <message>
        <source>GLOBAL</source>
        <translation>ЗАГАЛЬНІ</translation>
    </message>
</context>
<context>
    <name>AppListenModeSection</name>
    <message>
        <source>Listen mode in this app</source>
        <translation>Режим прослуховування в цьому застосунку</translation>
    </message>
    <message>
        <source>When the mic should be hot in this app. Global follows Settings → Activation → Mode; choosing a mode here overrides it for this app.</source>
        <translation>Коли мікрофон увімкнено в цьому застосунку. Загальний режим слідує Налаштування → Активація → Режим; вибраний тут режим замінює його для цього застосунку.</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Add an app</source>
        <translation>Додати застосунок</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Пошук застосунків…</translation>
    </message>
    <message>
        <source>LOCKED</source>
        <translation>ЗАБЛОКОВАНО</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditor</name>
    <message>
        <source>Polish intensity</source>
        <translation>Ступінь шліфування</translation>
    </message>
    <message>
        <source>Polish using</source>
        <translation>Шліфувати за допомогою</translation>
    </message>
    <message>
        <source>Use global default</source>
        <translation>Загальне значення</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation in this app. One paragraph max.</source>
        <translation>Опишіть простими словами, як Nolvar має переписувати диктування в цьому застосунку. Не більше абзацу.</translation>
    </message>
    <message>
        <source>Paste a few real messages you’ve written in %1. Nolvar will mimic the voice on polish.</source>
        <translation>Вставте кілька справжніх повідомлень, написаних вами в %1. Nolvar повторить ваш стиль під час шліфування.</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Вилучити зразок</translation>
    </message>
    <message>
        <source>Paste a message…</source>
        <translation>Вставте повідомлення…</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Додати зразок</translation>
    </message>
    <message>
        <source>Pause windows</source>
        <translation>Паузи</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Після вставлення</translation>
    </message>
    <message>
        <source>Use inherited default</source>
        <translation>Успадковане значення</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>ВИБРАНО</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Затримка дії</translation>
    </message>
    <message>
        <source>Wait after Ctrl+V before pressing the selected action in this app. Raise it for Electron/WebView apps if Send beats paste.</source>
        <translation>Пауза після Ctrl+V перед вибраною дією в цьому застосунку. Збільште для Electron/WebView, якщо надсилання випереджає вставлення.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Скинути на авто</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>Вилучити застосунок</translation>
    </message>
    <message>
        <source>Whatever’s selected in the Polish pane.</source>
        <translation>Те, що вибрано в розділі «Шліфування».</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Власна інструкція шліфування</translation>
    </message>
    <message>
        <source>My voice samples</source>
        <translation>Мої зразки мовлення</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditorModel</name>
    <message>
        <source>Always render output in English.</source>
        <translation>Завжди виводити англійською.</translation>
    </message>
    <message>
        <source>Keep the original language.</source>
        <translation>Залишати мову оригіналу.</translation>
    </message>
    <message>
        <source>Paste real messages — Nolvar mimics the voice.</source>
        <translation>Вставте справжні повідомлення — Nolvar повторить ваш стиль.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples saved.</source>
        <translation>
            <numerusform>Збережено %n зразок.</numerusform>
            <numerusform>Збережено %n зразки.</numerusform>
            <numerusform>Збережено %n зразків.</numerusform>
        </translation>
    </message>
    <message>
        <source>Currently %1 from %2.</source>
        <translation>Зараз %1 з %2.</translation>
    </message>
    <message>
        <source>AUTO %1 ms</source>
        <translation>АВТО %1 мс</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Pause BETWEEN sentences (stitch window)</source>
        <translation>Пауза МІЖ реченнями (вікно склеювання)</translation>
    </message>
    <message>
        <source>After the recorder closes, how long before paste fires. Starting a new sentence inside this window merges both into one paste.</source>
        <translation>Скільки чекати після закриття запису до вставлення. Нове речення в цей час об&apos;єднується з попереднім в одне вставлення.</translation>
    </message>
    <message>
        <source>Max dictation length</source>
        <translation>Макс. тривалість диктування</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation in this app. Above this Nolvar force-stops even mid-sentence. GLOBAL = inherit the value from Settings → Voice.</source>
        <translation>Жорстка межа одного диктування в цьому застосунку. Далі Nolvar зупиняє запис навіть посеред фрази. ЗАГАЛЬНІ — значення з Налаштування → Голос.</translation>
    </message>
    <message>
        <source>Pause INSIDE a sentence</source>
        <translation>Пауза ВСЕРЕДИНІ речення</translation>
    </message>
    <message>
        <source>How long of a mid-sentence silence before the recorder closes. Bigger = pause-and-think without splitting.</source>
        <translation>Скільки триває тиша посеред фрази, перш ніж запис закриється. Більше — можна подумати, не розриваючи фразу.</translation>
    </message>
    <message>
        <source>Render output in your second language (see Voice → Languages I speak). Falls back to English.</source>
        <translation>Виводити текст вашою другою мовою (див. Голос → Мої мови). Інакше — англійською.</translation>
    </message>
</context>
<context>
    <name>AppUpdateService</name>
    <message>
        <source>6 hours</source>
        <translation>6 годин</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Оновити %1</translation>
    </message>
    <message>
        <source>Ready %1</source>
        <translation>Готово %1</translation>
    </message>
    <message>
        <source>From your package manager</source>
        <translation>Через менеджер пакунків</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Помилка перевірки</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Перевірка...</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Актуальна версія</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Доступна версія %1.</translation>
    </message>
    <message>
        <source>Version %1 is downloaded and ready to install.</source>
        <translation>Версію %1 завантажено, вона готова до встановлення.</translation>
    </message>
    <message>
        <source>The Nolvar updater checks for updates about every %1.</source>
        <translation>Nolvar перевіряє оновлення приблизно раз на %1.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Оновлення вимк. (dev)</translation>
    </message>
    <message>
        <source>Contacting the update server.</source>
        <translation>Звернення до сервера оновлень…</translation>
    </message>
    <message>
        <source>This build is the latest one the update server offers.</source>
        <translation>Це найновіша збірка на сервері оновлень.</translation>
    </message>
    <message>
        <source>Development builds never update themselves. Set nolvar.updates.allowInDevelopmentBuild to true to check for updates in this build.</source>
        <translation>Збірки для розробки ніколи не оновлюються самі. Щоб перевіряти оновлення в цій збірці, задайте nolvar.updates.allowInDevelopmentBuild значення true.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsModel</name>
    <message>
        <source>Switch chat by voice</source>
        <translation>Перемикання чату голосом</translation>
    </message>
    <message>
        <source>Say “switch to chat about X”. Finds and opens the chat by name.</source>
        <translation>Скажіть «switch to chat about X». Знаходить і відкриває чат за назвою.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsSection</name>
    <message>
        <source>Voice commands in this app</source>
        <translation>Голосові команди в цьому застосунку</translation>
    </message>
    <message>
        <source>Custom trigger phrases</source>
        <translation>Власні фрази запуску</translation>
    </message>
    <message>
        <source>Comma-separated. Mapped to chat-switch alongside the built-in phrase “switch to chat”.</source>
        <translation>Через кому. Працюють для перемикання чату разом із вбудованою фразою «switch to chat».</translation>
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
        <translation>Фрази, що будять Nolvar, коли у фокусі %1. «nolvar», «hey nolvar» тощо працюють усюди типово — тут можна додати додаткові лише для цього застосунку.</translation>
    </message>
    <message>
        <source>No custom wake words yet. Add one below — e.g. “%1” or any phrase you’d say to dictate into this app.</source>
        <translation>Власних слів активації ще немає. Додайте нижче — наприклад, «%1» або будь-яку фразу для диктування в цей застосунок.</translation>
    </message>
    <message>
        <source>Listening — say it now</source>
        <translation>Слухаю — скажіть зараз</translation>
    </message>
    <message>
        <source>Detected!</source>
        <translation>Розпізнано!</translation>
    </message>
    <message>
        <source>Didn’t catch it — adjust pronunciation or try a longer phrase</source>
        <translation>Не розчув — змініть вимову або спробуйте довшу фразу</translation>
    </message>
    <message>
        <source>(silence — speak now)</source>
        <translation>(тиша — говоріть)</translation>
    </message>
    <message>
        <source>(no transcript)</source>
        <translation>(немає розшифровки)</translation>
    </message>
    <message>
        <source>Only English speech is heard on Linux: a phrase in another language is kept, but a test of it will not match.</source>
        <translation>У Linux розпізнається лише англійське мовлення: фразу іншою мовою буде збережено, але перевірка її не знайде.</translation>
    </message>
    <message>
        <source>Wake-word detector isn’t running. To test, either switch your global mode to Wake Word in Settings → Activation → Mode, or bring %1 to the front so its own mode applies.</source>
        <translation>Детектор слова активації не запущено. Для перевірки виберіть загальний режим «Слово активації» в Налаштування → Активація → Режим або виведіть %1 на передній план, щоб спрацювало його налаштування.</translation>
    </message>
    <message>
        <source>The detector picks the wake words of the app in front when it hears one. This test only watches what is heard so far, so it works even while Nolvar is in front.</source>
        <translation>Детектор бере слова активації застосунку на передньому плані, коли чує одне з них. Ця перевірка стежить лише за вже почутим, тож працює, навіть коли Nolvar на передньому плані.</translation>
    </message>
</context>
<context>
    <name>AppWakeWordsSection</name>
    <message>
        <source>Wake words for this app</source>
        <translation>Слова активації для цього застосунку</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Слухаю…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Remove wake word</source>
        <translation>Вилучити слово активації</translation>
    </message>
    <message>
        <source>Add a wake word for this app…</source>
        <translation>Додати слово активації для застосунку…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Close test</source>
        <translation>Закрити перевірку</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Ціль: </translation>
    </message>
    <message>
        <source>Heard: </source>
        <translation>Почуто: </translation>
    </message>
</context>
<context>
    <name>AppcastReader</name>
    <message>
        <source>The update feed holds no channel.</source>
        <translation>У стрічці оновлень немає каналу.</translation>
    </message>
</context>
<context>
    <name>AppcastUpdater</name>
    <message>
        <source>The update feed must be served over HTTPS.</source>
        <translation>Стрічка оновлень має надходити через HTTPS.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MB; it was not read.</source>
        <translation>Стрічка оновлень більша за 1 МБ; її не прочитано.</translation>
    </message>
    <message>
        <source>The update feed answered with status %1.</source>
        <translation>Стрічка оновлень відповіла з кодом %1.</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Не вдалося прочитати стрічку оновлень: %1</translation>
    </message>
    <message>
        <source>The update feed offers a release whose signed details do not hold; it was ignored.</source>
        <translation>У стрічці оновлень є випуск із хибними підписаними даними; його пропущено.</translation>
    </message>
    <message>
        <source>The update archive must be served over HTTPS.</source>
        <translation>Архів оновлення має надходити через HTTPS.</translation>
    </message>
    <message>
        <source>The update archive is too large.</source>
        <translation>Архів оновлення завеликий.</translation>
    </message>
    <message>
        <source>There is no folder to keep the update in.</source>
        <translation>Немає теки для зберігання оновлення.</translation>
    </message>
    <message>
        <source>The update archive is larger than the feed says; it was discarded.</source>
        <translation>Архів оновлення більший, ніж зазначено у стрічці; його видалено.</translation>
    </message>
    <message>
        <source>The update archive answered with status %1.</source>
        <translation>Архів оновлення відповів з кодом %1.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>Не вдалося зберегти оновлення в %1.</translation>
    </message>
    <message>
        <source>The update archive’s signature is not valid; it was discarded.</source>
        <translation>Підпис архіву оновлення недійсний; архів вилучено.</translation>
    </message>
</context>
<context>
    <name>AppleUser</name>
    <message>
        <source>Nolvar user</source>
        <translation>Користувач Nolvar</translation>
    </message>
</context>
<context>
    <name>ApplicationShell</name>
    <message>
        <source>Sign-in kept for this session only</source>
        <translation>Вхід збережено лише на цей сеанс</translation>
    </message>
    <message>
        <source>Your desktop has no secret store (such as GNOME Keyring or KWallet), so Nolvar keeps your sign-in in memory and you will sign in again after a restart.</source>
        <translation>У вашій системі немає сховища паролів (наприклад, GNOME Keyring або KWallet), тому Nolvar тримає вхід у пам&apos;яті, і після перезапуску доведеться ввійти знову.</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>Ваша в’язка ключів заблокована</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring. Unlock it and Nolvar signs you back in by itself.</source>
        <translation>Nolvar зберігає ваш вхід у в’язці ключів. Розблокуйте її, і Nolvar сам знову виконає вхід.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering</source>
        <translation>В’язка ключів не відповідає</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which isn’t answering yet. Nolvar keeps trying and signs you back in by itself once it answers.</source>
        <translation>Nolvar зберігає ваш вхід у в’язці ключів, яка поки не відповідає. Nolvar продовжує спроби і сам знову виконає вхід, щойно вона відповість.</translation>
    </message>
</context>
<context>
    <name>AppsPane</name>
    <message>
        <source>Apps</source>
        <translation>Застосунки</translation>
    </message>
    <message>
        <source>Per-app writing style, translate target, and post-paste action. Defaults are sensible — touch only what you want different in a specific app.</source>
        <translation>Стиль тексту, мова перекладу і дія після вставлення для кожного застосунку. Типові значення розумні — змінюйте лише те, що має бути інакше в конкретному застосунку.</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Додати застосунок…</translation>
    </message>
    <message>
        <source>Select an app on the left to edit its settings.</source>
        <translation>Виберіть застосунок ліворуч, щоб змінити його налаштування.</translation>
    </message>
    <message>
        <source>No apps configured yet.</source>
        <translation>Застосунки ще не налаштовано.</translation>
    </message>
    <message>
        <source>Tap “+ Add app” on the left to pick which apps Nolvar should treat with custom dictation behaviour.</source>
        <translation>Натисніть «+ Додати застосунок» ліворуч, щоб вибрати застосунки з особливим диктуванням.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Вилучити %1?</translation>
    </message>
    <message>
        <source>Everything set for this app is deleted, and Nolvar treats it with your defaults again.</source>
        <translation>Усе, що налаштовано для цього застосунку, буде видалено, і Nolvar знову працюватиме з ним за вашими типовими налаштуваннями.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
</context>
<context>
    <name>AudioInputDeviceService</name>
    <message>
        <source>Default</source>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>%1 (system default)</source>
        <translation>%1 (системний типовий)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системний типовий</translation>
    </message>
    <message>
        <source>%1 · 16 kHz mono</source>
        <translation>%1 · 16 кГц моно</translation>
    </message>
</context>
<context>
    <name>AudioRecorderService</name>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>Формат вхідного звуку недоступний (%1 Гц / %2 кан.).</translation>
    </message>
</context>
<context>
    <name>AudioRecorderTexts</name>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Немає доступу до мікрофона</translation>
    </message>
    <message>
        <source>Input audio format unavailable (read raised on torn-down route).</source>
        <translation>Формат вхідного звуку недоступний (читання на розібраному маршруті).</translation>
    </message>
    <message>
        <source>Couldn’t prepare the recorder: %1</source>
        <translation>Не вдалося підготувати запис: %1</translation>
    </message>
    <message>
        <source>Couldn’t start recording: %1</source>
        <translation>Не вдалося почати запис: %1</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Доступ до мікрофона заборонено.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Запис уже йде.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Немає активного сеансу запису.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder: %1</source>
        <translation>Не вдалося створити теку записів: %1</translation>
    </message>
    <message>
        <source>Couldn’t save the recording: %1</source>
        <translation>Не вдалося зберегти запис: %1</translation>
    </message>
    <message>
        <source>Audio system is waking up — try again in a moment</source>
        <translation>Звукова система прокидається — спробуйте трохи згодом</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Запис звуку</translation>
    </message>
    <message>
        <source>Records hotkey dictations from the microphone.</source>
        <translation>Записує з мікрофона диктування за гарячою клавішею.</translation>
    </message>
    <message>
        <source>The recording was cancelled before it started.</source>
        <translation>Запис скасовано до початку.</translation>
    </message>
</context>
<context>
    <name>AuthServiceError</name>
    <message>
        <source>The sign-in request was rejected. Try again.</source>
        <translation>Запит на вхід відхилено. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar повернув хибну відповідь на вхід. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Немає зв&apos;язку з Nolvar. Перевірте з&apos;єднання і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Sign-in is temporarily unavailable.</source>
        <translation>Вхід тимчасово недоступний.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable.</source>
        <translation>Вхід через Google тимчасово недоступний.</translation>
    </message>
</context>
<context>
    <name>AutocompleteBlockList</name>
    <message>
        <source>Password manager</source>
        <translation>Менеджер паролів</translation>
    </message>
    <message>
        <source>Crypto wallet</source>
        <translation>Криптогаманець</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Термінал</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Редактор коду</translation>
    </message>
    <message>
        <source>VPN client</source>
        <translation>VPN-клієнт</translation>
    </message>
    <message>
        <source>Encrypted notes</source>
        <translation>Зашифровані нотатки</translation>
    </message>
    <message>
        <source>Financial app</source>
        <translation>Фінансовий застосунок</translation>
    </message>
    <message>
        <source>System security</source>
        <translation>Безпека системи</translation>
    </message>
    <message>
        <source>Security-sensitive</source>
        <translation>Важливо для безпеки</translation>
    </message>
</context>
<context>
    <name>AutocompletePane</name>
    <message>
        <source>Smart Typing</source>
        <translation>Розумне введення</translation>
    </message>
    <message>
        <source>AI-powered autocomplete that learns your style from your previous polished dictations. Suggestions appear in a dropdown near your cursor — press Tab to accept the first one or Ctrl+1-Ctrl+4 to pick another.</source>
        <translation>Автодоповнення на основі ШІ, що вчиться вашого стилю з відшліфованих диктувань. Підказки з&apos;являються біля курсора — натисніть Tab, щоб прийняти першу, або Ctrl+1–Ctrl+4, щоб вибрати іншу.</translation>
    </message>
    <message>
        <source>MASTER SWITCH</source>
        <translation>ГОЛОВНИЙ ПЕРЕМИКАЧ</translation>
    </message>
    <message>
        <source>Smart typing suggestions</source>
        <translation>Підказки розумного введення</translation>
    </message>
    <message>
        <source>PER-APP BEHAVIOUR</source>
        <translation>ПОВЕДІНКА В ЗАСТОСУНКАХ</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблоковано</translation>
    </message>
    <message>
        <source>%1 is locked for security</source>
        <translation>%1 заблоковано з міркувань безпеки</translation>
    </message>
    <message>
        <source>Autocomplete behaviour for %1</source>
        <translation>Автодоповнення для %1</translation>
    </message>
    <message>
        <source>Remove %1 from autocomplete list</source>
        <translation>Вилучити %1 зі списку автодоповнення</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Вилучити зі списку</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Додати застосунок…</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ДОДАТКОВО</translation>
    </message>
    <message>
        <source>PRIVACY &amp; DATA</source>
        <translation>КОНФІДЕНЦІЙНІСТЬ І ДАНІ</translation>
    </message>
    <message>
        <source>Suggestions are generated using up to 30 most recent polished dictations per app, processed by our LLM provider with strict no-storage policy. Keystrokes never leave your device except as the context window sent for completion.</source>
        <translation>Підказки будуються з 30 останніх відшліфованих диктувань у кожному застосунку в нашого постачальника LLM із суворою забороною зберігання. Натискання клавіш не залишають пристрій, крім контексту, що надсилається для підказки.</translation>
    </message>
    <message>
        <source>Reset autocomplete settings…</source>
        <translation>Скинути налаштування автодоповнення…</translation>
    </message>
    <message>
        <source>Alternatives shown</source>
        <translation>Кількість варіантів</translation>
    </message>
    <message>
        <source>Trigger delay</source>
        <translation>Затримка підказки</translation>
    </message>
    <message>
        <source>Verbose logging</source>
        <translation>Докладний журнал</translation>
    </message>
    <message>
        <source>Add app to autocomplete list</source>
        <translation>Додати застосунок до списку автодоповнення</translation>
    </message>
    <message>
        <source>Reset all autocomplete settings?</source>
        <translation>Скинути всі налаштування автодоповнення?</translation>
    </message>
    <message>
        <source>This clears the global toggle, per-app overrides, and tunables. Personalization data on the backend is NOT affected.</source>
        <translation>Буде скинуто загальний перемикач, налаштування застосунків і параметри. Дані персоналізації на сервері НЕ зачіпаються.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>How many suggestion options appear in the dropdown.</source>
        <translation>Скільки варіантів підказок показувати у списку.</translation>
    </message>
    <message>
        <source>Time the typing pause needs to be before suggestions appear.</source>
        <translation>Якою має бути пауза в наборі, перш ніж з&apos;являться підказки.</translation>
    </message>
    <message>
        <source>Write every autocomplete event to nolvar-debug.jsonl. For diagnostics only — leave off.</source>
        <translation>Записувати кожну подію автодоповнення в nolvar-debug.jsonl. Лише для діагностики — не вмикайте.</translation>
    </message>
</context>
<context>
    <name>AutocompletePaneTexts</name>
    <message>
        <source>%1 · permanently locked</source>
        <translation>%1 · заблоковано назавжди</translation>
    </message>
    <message>
        <source>Suggestions appear as you type.</source>
        <translation>Підказки з&apos;являються під час набору.</translation>
    </message>
    <message>
        <source>Nolvar works as a regular dictation app. No keystroke capture, no autocomplete UI.</source>
        <translation>Nolvar працює як звичайний застосунок для диктування. Без перехоплення клавіш і без автодоповнення.</translation>
    </message>
    <message>
        <source>Fast (100ms)</source>
        <translation>Швидко (100 мс)</translation>
    </message>
    <message>
        <source>Balanced (200ms)</source>
        <translation>Середньо (200 мс)</translation>
    </message>
    <message>
        <source>Calm (300ms)</source>
        <translation>Спокійно (300 мс)</translation>
    </message>
    <message>
        <source>Lazy (500ms)</source>
        <translation>Неквапливо (500 мс)</translation>
    </message>
</context>
<context>
    <name>AutocompletePerAppOverride</name>
    <message>
        <source>Use global</source>
        <translation>Як у загальних</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк</translation>
    </message>
    <message>
        <source>Locked (security)</source>
        <translation>Заблоковано (безпека)</translation>
    </message>
</context>
<context>
    <name>BackendDeployment</name>
    <message>
        <source>This copy of Nolvar has no backend configured. Set NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL and NOLVAR_APP_SECRET in the environment, or as CMake cache values when building, then start Nolvar again.</source>
        <translation>У цій копії Nolvar не налаштовано сервер. Задайте NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL і NOLVAR_APP_SECRET у середовищі або як значення кешу CMake під час збирання, потім знову запустіть Nolvar.</translation>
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
        <translation>Помилка розбору: %1</translation>
    </message>
    <message>
        <source>Backend secret is not configured (NOLVAR_APP_SECRET).</source>
        <translation>Секрет сервера не задано (NOLVAR_APP_SECRET).</translation>
    </message>
</context>
<context>
    <name>BuiltInCommandsModel</name>
    <message>
        <source>Apps</source>
        <translation>Застосунки</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Ярлики</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Веб</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Знімки</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Вікна</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навігація</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медіа</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
</context>
<context>
    <name>BuiltInVoiceCommand</name>
    <message>
        <source>Open app</source>
        <translation>Відкрити застосунок</translation>
    </message>
    <message>
        <source>Run shortcut</source>
        <translation>Запустити ярлик</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>Пошук в інтернеті</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Відкрити сайт</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Full screenshot</source>
        <translation>Знімок усього екрана</translation>
    </message>
    <message>
        <source>Selection screenshot</source>
        <translation>Знімок області</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Наступна вкладка</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Попередня вкладка</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Нова вкладка</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>Закрити вкладку</translation>
    </message>
    <message>
        <source>Reopen tab</source>
        <translation>Повернути вкладку</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Оновити сторінку</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Адресний рядок</translation>
    </message>
    <message>
        <source>Window left</source>
        <translation>Вікно ліворуч</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation>Вікно праворуч</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Розгорнути вікно</translation>
    </message>
    <message>
        <source>Center window</source>
        <translation>Вікно по центру</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Згорнути вікно</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрити вікно</translation>
    </message>
    <message>
        <source>Hide app</source>
        <translation>Сховати застосунок</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>Volume max</source>
        <translation>Гучність на максимум</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Гучніше</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Тихіше</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Вимкнути звук</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Заблокувати екран</translation>
    </message>
    <message>
        <source>Display sleep</source>
        <translation>Вимкнути екран</translation>
    </message>
    <message>
        <source>Brightness up</source>
        <translation>Яскравіше</translation>
    </message>
    <message>
        <source>Brightness down</source>
        <translation>Темніше</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Send / Enter</source>
        <translation>Надіслати / Enter</translation>
    </message>
    <message>
        <source>Nolvar, open app…</source>
        <translation>Nolvar, open app…</translation>
    </message>
    <message>
        <source>Activate app</source>
        <translation>Активація застосунку</translation>
    </message>
    <message>
        <source>Nolvar, run shortcut…</source>
        <translation>Nolvar, run shortcut…</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>Ярлики стільниці</translation>
    </message>
    <message>
        <source>Nolvar, google…</source>
        <translation>Nolvar, google…</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>Адреса пошуку</translation>
    </message>
    <message>
        <source>Nolvar, open website…</source>
        <translation>Nolvar, open website…</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Типовий браузер</translation>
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
        <translation>Розмір через менеджер вікон</translation>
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
        <translation>Згортання менеджером вікон</translation>
    </message>
    <message>
        <source>Nolvar, close window</source>
        <translation>Nolvar, close window</translation>
    </message>
    <message>
        <source>Window manager close</source>
        <translation>Закриття менеджером вікон</translation>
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
        <translation>Повноекранний режим увімк./вимк.</translation>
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
        <translation>На один крок</translation>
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
        <translation>На 16 кроків угору</translation>
    </message>
    <message>
        <source>Nolvar, mute</source>
        <translation>Nolvar, mute</translation>
    </message>
    <message>
        <source>Mute toggle</source>
        <translation>Звук увімк./вимк.</translation>
    </message>
    <message>
        <source>Nolvar, lock screen</source>
        <translation>Nolvar, lock screen</translation>
    </message>
    <message>
        <source>Screen saver lock</source>
        <translation>Блокування зберігачем екрана</translation>
    </message>
    <message>
        <source>Nolvar, turn off display</source>
        <translation>Nolvar, turn off display</translation>
    </message>
    <message>
        <source>Display power off</source>
        <translation>Вимкнення дисплея</translation>
    </message>
    <message>
        <source>Nolvar, brightness up</source>
        <translation>Nolvar, brightness up</translation>
    </message>
    <message>
        <source>Brightness key</source>
        <translation>Клавіша яскравості</translation>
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
        <translation>Вузол введення не має аудіоблока</translation>
    </message>
    <message>
        <source>Input device override failed for primary safe input (status %1); refusing Bluetooth default</source>
        <translation>Не вдалося перепризначити основний безпечний вхід (код %1); Bluetooth типово не використовується</translation>
    </message>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Немає доступу до мікрофона</translation>
    </message>
    <message>
        <source>VPIO not allowed on this route: %1</source>
        <translation>VPIO недоступний на цьому маршруті: %1</translation>
    </message>
    <message>
        <source>Another VPIO lease is active: %1</source>
        <translation>Активна інша оренда VPIO: %1</translation>
    </message>
    <message>
        <source>Tap install failed: %1</source>
        <translation>Не вдалося встановити відвід: %1</translation>
    </message>
    <message>
        <source>AudioInputBusService is not running</source>
        <translation>AudioInputBusService не запущено</translation>
    </message>
    <message>
        <source>Bus paused for system sleep</source>
        <translation>Шину призупинено на час сну системи</translation>
    </message>
</context>
<context>
    <name>CapabilityDispatcher</name>
    <message>
        <source>Couldn’t pull a search query out of the voice command.</source>
        <translation>Не вдалося витягти пошуковий запит із голосової команди.</translation>
    </message>
</context>
<context>
    <name>CaptureMessages</name>
    <message>
        <source>Didn’t catch any speech — try again.</source>
        <translation>Мовлення не розпізнано — спробуйте ще раз.</translation>
    </message>
    <message>
        <source>No audio from mic — %1 may be using it. Try quitting it.</source>
        <translation>Немає звуку з мікрофона — можливо, його займає %1. Спробуйте закрити цей застосунок.</translation>
    </message>
    <message>
        <source>No audio from mic — check your desktop’s sound settings → Input.</source>
        <translation>Немає звуку з мікрофона — перевірте налаштування звуку → Вхід.</translation>
    </message>
    <message>
        <source>another app</source>
        <translation>інший застосунок</translation>
    </message>
    <message>
        <source>Couldn’t start the microphone — try again.</source>
        <translation>Не вдалося ввімкнути мікрофон — спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Took too long — try again.</source>
        <translation>Надто довго — спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Microphone permission was revoked.</source>
        <translation>Доступ до мікрофона відкликано.</translation>
    </message>
    <message>
        <source>Speech Recognition permission was revoked.</source>
        <translation>Доступ до розпізнавання мовлення відкликано.</translation>
    </message>
    <message>
        <source>Accessibility permission was revoked.</source>
        <translation>Доступ до спеціальних можливостей відкликано.</translation>
    </message>
    <message>
        <source>Keyboard access was revoked.</source>
        <translation>Доступ до клавіатури відкликано.</translation>
    </message>
</context>
<context>
    <name>ChatSwitchExecutor</name>
    <message>
        <source>Accessibility permission is required to control other apps.</source>
        <translation>Для керування іншими застосунками потрібен доступ до спеціальних можливостей.</translation>
    </message>
    <message>
        <source>Empty search query — couldn’t extract chat name from voice command.</source>
        <translation>Порожній запит — не вдалося витягти назву чату з голосової команди.</translation>
    </message>
    <message>
        <source>Failed to send keyboard shortcut to target app.</source>
        <translation>Не вдалося надіслати комбінацію клавіш застосунку.</translation>
    </message>
    <message>
        <source>Failed to paste search query into target app.</source>
        <translation>Не вдалося вставити запит у застосунок.</translation>
    </message>
    <message>
        <source>Failed to commit search.</source>
        <translation>Не вдалося запустити пошук.</translation>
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
        <translation>Назва</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Trigger phrases</source>
        <translation>Фрази запуску</translation>
    </message>
    <message>
        <source>Key sequence</source>
        <translation>Послідовність клавіш</translation>
    </message>
    <message>
        <source>ctrl+shift+5, space</source>
        <translation>ctrl+shift+5, space</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>take a screenshot, screenshot</source>
        <translation>зроби знімок екрана, скриншот</translation>
    </message>
</context>
<context>
    <name>CommandEditorModel</name>
    <message>
        <source>Edit Command</source>
        <translation>Змінити команду</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Нова команда</translation>
    </message>
</context>
<context>
    <name>CommandsView</name>
    <message>
        <source>· Commands</source>
        <translation>· Команди</translation>
    </message>
    <message>
        <source>Voice keys for power users.</source>
        <translation>Голосові клавіші для досвідчених.</translation>
    </message>
    <message>
        <source>%1 built-in · %2 custom</source>
        <translation>Вбудованих: %1 · власних: %2</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Нова команда</translation>
    </message>
    <message>
        <source>Add custom command</source>
        <translation>Додати власну команду</translation>
    </message>
    <message>
        <source>Custom macros</source>
        <translation>Власні макроси</translation>
    </message>
    <message>
        <source>No custom macros yet</source>
        <translation>Власних макросів ще немає</translation>
    </message>
    <message>
        <source>Your voice-triggered key sequences will appear here.</source>
        <translation>Тут з&apos;являться послідовності клавіш, що запускаються голосом.</translation>
    </message>
    <message>
        <source>Edit command</source>
        <translation>Змінити команду</translation>
    </message>
    <message>
        <source>Delete command</source>
        <translation>Видалити команду</translation>
    </message>
    <message>
        <source>Click again to delete</source>
        <translation>Натисніть ще раз, щоб видалити</translation>
    </message>
</context>
<context>
    <name>ContinuousDictation</name>
    <message>
        <source>Voiceprint missing</source>
        <translation>Немає відбитка голосу</translation>
    </message>
    <message>
        <source>Enroll in Settings → Voice → Voice profile before using continuous mode</source>
        <translation>Перед безперервним режимом запишіть голос у Налаштування → Голос → Голосовий профіль</translation>
    </message>
    <message>
        <source>Ambient mic failed</source>
        <translation>Збій фонового мікрофона</translation>
    </message>
    <message>
        <source>Voice command failed</source>
        <translation>Збій голосової команди</translation>
    </message>
    <message>
        <source>Mic input is too quiet (%1%)</source>
        <translation>Вхід мікрофона надто тихий (%1%)</translation>
    </message>
    <message>
        <source>Open your desktop’s sound settings → Input and raise the input level to ~75%. Recognition won’t work below ~25%.</source>
        <translation>Відкрийте налаштування звуку → Вхід і підніміть рівень входу до ~75%. Нижче ~25% розпізнавання не працює.</translation>
    </message>
    <message>
        <source>Couldn’t deliver dictation</source>
        <translation>Не вдалося доставити диктування</translation>
    </message>
    <message>
        <source>Target app wasn’t foreground when paste fired.</source>
        <translation>Цільовий застосунок був не на передньому плані під час вставлення.</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Запишіть голос знову в Налаштування → Голос → Голосовий профіль</translation>
    </message>
    <message>
        <source>Transcribe failed</source>
        <translation>Збій розшифровки</translation>
    </message>
</context>
<context>
    <name>DictationModeTexts</name>
    <message>
        <source>Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste itself. Enroll your voice in Voice → Voice profile first.</source>
        <translation>Режиму «Завжди ввімкнено» ПОТРІБЕН відбиток голосу — без нього будь-який голос у кімнаті вставлятиме текст. Спершу запишіть голос у Голос → Голосовий профіль.</translation>
    </message>
    <message>
        <source>Wake-word is paused while on-device speech is unsafe on this audio route. Always-on and the hotkey still work.</source>
        <translation>Слово активації призупинено: розпізнавання мовлення на пристрої небезпечне на цьому аудіомаршруті. «Завжди ввімкнено» і гаряча клавіша працюють.</translation>
    </message>
    <message>
        <source>%1 permission is required before switching dictation modes.</source>
        <translation>Перед зміною режиму диктування потрібен дозвіл «%1».</translation>
    </message>
</context>
<context>
    <name>DictationQuitGate</name>
    <message>
        <source>Finishing your dictation</source>
        <translation>Завершуємо диктування</translation>
    </message>
    <message numerus="yes">
        <source>Nolvar quits as soon as the dictation under way has been delivered, or after %n second(s) at the latest.</source>
        <translation>
            <numerusform>Nolvar закриється, щойно поточне диктування буде доставлено, але не пізніше ніж через %n секунду.</numerusform>
            <numerusform>Nolvar закриється, щойно поточне диктування буде доставлено, але не пізніше ніж через %n секунди.</numerusform>
            <numerusform>Nolvar закриється, щойно поточне диктування буде доставлено, але не пізніше ніж через %n секунд.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictationReadiness</name>
    <message>
        <source>Required service is unavailable: %1</source>
        <translation>Потрібна служба недоступна: %1</translation>
    </message>
</context>
<context>
    <name>DictationRemoteFlow</name>
    <message>
        <source>The voice command failed.</source>
        <translation>Голосову команду не виконано.</translation>
    </message>
</context>
<context>
    <name>DictationRow</name>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
</context>
<context>
    <name>DictationSource</name>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
</context>
<context>
    <name>DictionaryEditorSheet</name>
    <message>
        <source>Edit word</source>
        <translation>Змінити слово</translation>
    </message>
    <message>
        <source>Teach Nolvar a word</source>
        <translation>Навчити Nolvar слова</translation>
    </message>
    <message>
        <source>Tell Nolvar what to write when it hears something.</source>
        <translation>Скажіть Nolvar, що писати, коли він чує певне слово.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>WHEN NOLVAR HEARS</source>
        <translation>КОЛИ NOLVAR ЧУЄ</translation>
    </message>
    <message>
        <source>what you say</source>
        <translation>що ви кажете</translation>
    </message>
    <message>
        <source>what Nolvar writes</source>
        <translation>що пише Nolvar</translation>
    </message>
    <message>
        <source>WHAT NOLVAR HEARS</source>
        <translation>ЩО ЧУЄ NOLVAR</translation>
    </message>
    <message>
        <source>acme</source>
        <translation>acme</translation>
    </message>
    <message>
        <source>WHAT IT WRITES</source>
        <translation>ЩО ВІН ПИШЕ</translation>
    </message>
    <message>
        <source>Acme</source>
        <translation>Acme</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>КАТЕГОРІЯ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ДОДАТКОВО</translation>
    </message>
    <message>
        <source>pronunciation hint · spelling variants</source>
        <translation>підказка вимови · варіанти написання</translation>
    </message>
    <message>
        <source>SOUNDS LIKE</source>
        <translation>ЗВУЧИТЬ ЯК</translation>
    </message>
    <message>
        <source>ak-mee</source>
        <translation>екмі</translation>
    </message>
    <message>
        <source>ALIASES</source>
        <translation>ПСЕВДОНІМИ</translation>
    </message>
    <message>
        <source>Comma-separated. Other spellings that should map here.</source>
        <translation>Через кому. Інші написання, що мають вести сюди.</translation>
    </message>
    <message>
        <source>Save word</source>
        <translation>Зберегти слово</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Заповніть обидва поля</translation>
    </message>
    <message>
        <source>If speech recognition mis-hears the term — type how it sounds.</source>
        <translation>Якщо розпізнавання мовлення чує слово неправильно — напишіть, як воно звучить.</translation>
    </message>
    <message>
        <source>Antropik, Антропик</source>
        <translation>Antropik, Антропік</translation>
    </message>
</context>
<context>
    <name>DictionaryListModel</name>
    <message>
        <source>Couldn’t export the dictionary: %1</source>
        <translation>Не вдалося експортувати словник: %1</translation>
    </message>
</context>
<context>
    <name>DictionaryListView</name>
    <message>
        <source>· Dictionary</source>
        <translation>· Словник</translation>
    </message>
    <message>
        <source>Names &amp; terms.</source>
        <translation>Імена й терміни.</translation>
    </message>
    <message>
        <source>Polish respects every word you teach it.</source>
        <translation>Шліфування враховує кожне слово, якого ви його навчили.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>Імпорт CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Експорт CSV…</translation>
    </message>
    <message>
        <source>+  Add word</source>
        <translation>+  Додати слово</translation>
    </message>
    <message numerus="yes">
        <source>words</source>
        <extracomment>The word under the number of dictionary words, in the form that number takes.</extracomment>
        <translation>
            <numerusform>слово</numerusform>
            <numerusform>слова</numerusform>
            <numerusform>слів</numerusform>
        </translation>
    </message>
    <message>
        <source>you taught</source>
        <translation>від вас</translation>
    </message>
    <message>
        <source>auto-learned</source>
        <translation>вивчено само</translation>
    </message>
    <message>
        <source>LIVE IN POLISH</source>
        <translation>ПРАЦЮЄ В ШЛІФУВАННІ</translation>
    </message>
    <message>
        <source>Active on every dictation</source>
        <translation>Діє в кожному диктуванні</translation>
    </message>
    <message>
        <source>Opens the suggestion review deck</source>
        <translation>Відкриває перевірку підказок</translation>
    </message>
    <message>
        <source>Nolvar noticed patterns in your dictations.</source>
        <translation>Nolvar помітив закономірності у ваших диктуваннях.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Переглянути</translation>
    </message>
    <message>
        <source>Search words, replacements, aliases…</source>
        <translation>Пошук слів, замін, псевдонімів…</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Слів ще немає</translation>
    </message>
    <message>
        <source>Nolvar learns as you go.</source>
        <translation>Nolvar вчиться в процесі.</translation>
    </message>
    <message>
        <source>When you correct a misheard word it lands here. Or add a name, brand, or term up front.</source>
        <translation>Коли ви виправляєте неправильно почуте слово, воно потрапляє сюди. Можна й заздалегідь додати ім&apos;я, бренд чи термін.</translation>
    </message>
    <message>
        <source>Add your first word</source>
        <translation>Додати перше слово</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Немає збігів для «%1».</translation>
    </message>
    <message>
        <source>No words match those filters.</source>
        <translation>Немає слів під ці фільтри.</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Скинути фільтри</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>АВТО</translation>
    </message>
    <message>
        <source>TAUGHT</source>
        <translation>ВАШІ</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>звучить як</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Експорт словника</translation>
    </message>
    <message numerus="yes">
        <source>%n dictionary suggestions to review</source>
        <translation>
            <numerusform>Підказок словника на перевірку: %n</numerusform>
            <numerusform>Підказок словника на перевірку: %n</numerusform>
            <numerusform>Підказок словника на перевірку: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n things I’d like to learn</source>
        <translation>
            <numerusform>Хочу вивчити: %n</numerusform>
            <numerusform>Хочу вивчити: %n</numerusform>
            <numerusform>Хочу вивчити: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n aliases</source>
        <translation>
            <numerusform>Псевдонімів: %n</numerusform>
            <numerusform>Псевдонімів: %n</numerusform>
            <numerusform>Псевдонімів: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>BUILT IN</source>
        <translation>ВБУДОВАНО</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Інші дії</translation>
    </message>
</context>
<context>
    <name>DictionarySuggestion</name>
    <message>
        <source>%1 times, last %2</source>
        <translation>Разів: %1, останній %2</translation>
    </message>
</context>
<context>
    <name>EndWordError</name>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Збій аудіорушія: %1</translation>
    </message>
    <message>
        <source>End-word watcher is paused on Bluetooth audio routes.</source>
        <translation>Стеження за словом завершення призупинено на Bluetooth-маршрутах звуку.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Доступ до розпізнавання мовлення заборонено.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Доступ до мікрофона заборонено.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>Розпізнавання мовлення недоступне для цієї локалі.</translation>
    </message>
</context>
<context>
    <name>EndWordWatcher</name>
    <message>
        <source>End words</source>
        <translation>Слова завершення</translation>
    </message>
    <message>
        <source>Closes a hands-free dictation when you say an end word.</source>
        <translation>Завершує диктування без рук, коли ви кажете слово завершення.</translation>
    </message>
</context>
<context>
    <name>ExecutionErrorTexts</name>
    <message>
        <source>Couldn’t find %1.</source>
        <translation>Не вдалося знайти %1.</translation>
    </message>
    <message>
        <source>Couldn’t open %1.</source>
        <translation>Не вдалося відкрити %1.</translation>
    </message>
    <message>
        <source>Couldn’t find shortcut %1.</source>
        <translation>Не вдалося знайти ярлик %1.</translation>
    </message>
    <message>
        <source>Couldn’t run shortcut %1.</source>
        <translation>Не вдалося запустити ярлик %1.</translation>
    </message>
    <message>
        <source>Accessibility permission is required to run keyboard commands.</source>
        <translation>Для команд клавіатури потрібен доступ до спеціальних можливостей.</translation>
    </message>
    <message>
        <source>Couldn’t create the keyboard event.</source>
        <translation>Не вдалося створити подію клавіатури.</translation>
    </message>
    <message>
        <source>Tell Nolvar which app to open.</source>
        <translation>Скажіть Nolvar, який застосунок відкрити.</translation>
    </message>
    <message>
        <source>Tell Nolvar which shortcut to run.</source>
        <translation>Скажіть Nolvar, який ярлик запустити.</translation>
    </message>
    <message>
        <source>Tell Nolvar what to search for.</source>
        <translation>Скажіть Nolvar, що шукати.</translation>
    </message>
    <message>
        <source>Couldn’t find a focused window.</source>
        <translation>Не вдалося знайти вікно з фокусом.</translation>
    </message>
    <message>
        <source>Couldn’t lock the screen: the desktop has no screen locker that answered.</source>
        <translation>Не вдалося заблокувати екран: жодне блокування екрана не відповіло.</translation>
    </message>
    <message>
        <source>Couldn’t turn the display off: the display has no power management.</source>
        <translation>Не вдалося вимкнути екран: дисплей не має керування живленням.</translation>
    </message>
    <message>
        <source>Couldn’t change the volume: no sound output is available.</source>
        <translation>Не вдалося змінити гучність: немає доступного звукового виходу.</translation>
    </message>
</context>
<context>
    <name>FirstAppChoices</name>
    <message>
        <source>Use global: %1</source>
        <translation>Як у загальних: %1</translation>
    </message>
    <message>
        <source>Always On here</source>
        <translation>Тут «Завжди ввімкнено»</translation>
    </message>
    <message>
        <source>Wake Word here</source>
        <translation>Тут «Слово активації»</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard here</source>
        <translation>Тут «Тачпад / клавіатура»</translation>
    </message>
    <message>
        <source>Follow the mode you just chose for the whole desktop.</source>
        <translation>Слідувати режиму, вибраному для всієї системи.</translation>
    </message>
    <message>
        <source>This app can capture hands-free when it is focused.</source>
        <translation>Цей застосунок записує без рук, коли він у фокусі.</translation>
    </message>
    <message>
        <source>This app waits for a trigger phrase before dictation.</source>
        <translation>Цей застосунок чекає фразу запуску перед диктуванням.</translation>
    </message>
    <message>
        <source>This app only records from the touchpad hold or the hotkey.</source>
        <translation>Цей застосунок записує лише за утриманням на тачпаді або гарячою клавішею.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepModel</name>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Коротко: чернетка готова. Надішлю її сьогодні по обіді, щоб ми погодили наступні кроки.</translation>
    </message>
    <message>
        <source>Start speaking, then pause to finish. If recording does not start, click Start recording.</source>
        <translation>Почніть говорити, потім зробіть паузу, щоб завершити. Якщо запис не почався, натисніть «Почати запис».</translation>
    </message>
    <message>
        <source>Say the wake word, then your message. Pause to finish, or click Start recording to try it here.</source>
        <translation>Скажіть слово активації, потім повідомлення. Зробіть паузу, щоб завершити, або натисніть «Почати запис», щоб спробувати тут.</translation>
    </message>
    <message>
        <source>Click Start recording, speak, then click Finish recording. You can also use your usual keyboard or pointer shortcut.</source>
        <translation>Натисніть «Почати запис», говоріть, потім натисніть «Завершити запис». Можна також скористатися звичною клавішею або жестом.</translation>
    </message>
    <message>
        <source>Use example result</source>
        <translation>Взяти приклад результату</translation>
    </message>
    <message>
        <source>Finish recording</source>
        <translation>Завершити запис</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ще раз</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Почати запис</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar поки не зміг почати запис в острівці. Спробуйте трохи згодом.</translation>
    </message>
    <message>
        <source>No speech was detected. Try again.</source>
        <translation>Мовлення не виявлено. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Wake word is too short. Use at least %1 characters.</source>
        <translation>Слово активації надто коротке. Потрібно щонайменше %1 символів.</translation>
    </message>
    <message>
        <source>That wake word already works everywhere. Add a different app-specific phrase, or leave this blank.</source>
        <translation>Це слово активації вже працює всюди. Додайте іншу фразу для застосунку або залиште поле порожнім.</translation>
    </message>
    <message>
        <source>Record the final onboarding phrase before saving the app setup.</source>
        <translation>Запишіть останню фразу, перш ніж зберігати налаштування застосунку.</translation>
    </message>
    <message>
        <source>Write in my natural voice for this app. Keep it concise, warm, and ready to send.</source>
        <translation>Пиши моїм природним голосом для цього застосунку. Стисло, тепло й готово до надсилання.</translation>
    </message>
    <message>
        <source>No voice profile could be made: no speaker model is installed on this computer. Your app setup is saved, and dictation by keyboard or pointer works as usual.</source>
        <translation>Голосовий профіль створити не вдалося: на цьому комп&apos;ютері не встановлено модель голосу. Налаштування застосунку збережено, диктування з клавіатури або вказівником працює як завжди.</translation>
    </message>
    <message>
        <source>%1 follows the global mode. %2</source>
        <translation>%1 слідує загальному режиму. %2</translation>
    </message>
    <message>
        <source>Couldn’t save the voiceprint yet. Try recording the final phrase again.</source>
        <translation>Поки не вдалося зберегти відбиток голосу. Запишіть останню фразу ще раз.</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no voice profile could be made. Keyboard mode stays on.</source>
        <translation>«Завжди ввімкнено» слухає лише ваш голос, а голосовий профіль створити не вдалося. Залишається режим клавіатури.</translation>
    </message>
    <message>
        <source>Address people the way I would in this app. Keep it concise, warm, and ready to send.</source>
        <translation>Звертайся до людей так, як я звернувся б у цьому застосунку. Стисло, тепло й готово до надсилання.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Особиста інструкція</translation>
    </message>
    <message>
        <source>One final phrase</source>
        <translation>Остання фраза</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Завершити налаштування</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Збереження відбитка...</translation>
    </message>
    <message>
        <source>Save app setup</source>
        <translation>Зберегти налаштування</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no speaker model is installed to tell it from others. The Nolvar user guide says where to put one.</source>
        <translation>«Завжди ввімкнено» слухає лише ваш голос, а моделі голосу, щоб відрізнити його від інших, немає. Куди її покласти, сказано в посібнику користувача Nolvar.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepView</name>
    <message>
        <source>Tune your first app.</source>
        <translation>Налаштуйте перший застосунок.</translation>
    </message>
    <message>
        <source>Choose one app, set how messages should sound there, decide how Nolvar starts, then pick what happens after paste.</source>
        <translation>Виберіть застосунок, задайте, як у ньому мають звучати повідомлення, як запускається Nolvar і що відбувається після вставлення.</translation>
    </message>
    <message>
        <source>Your apps</source>
        <translation>Ваші застосунки</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Пошук застосунків</translation>
    </message>
    <message>
        <source>Pick an app to configure.</source>
        <translation>Виберіть застосунок для налаштування.</translation>
    </message>
    <message>
        <source>This first profile becomes the template for how per-app settings work later.</source>
        <translation>Цей перший профіль стане зразком для налаштувань застосунків.</translation>
    </message>
    <message>
        <source>Your personal writing style</source>
        <translation>Ваш особистий стиль письма</translation>
    </message>
    <message>
        <source>Review each setting, or keep the defaults and press Next.</source>
        <translation>Перегляньте кожен пункт або залиште як є і натисніть «Далі».</translation>
    </message>
    <message>
        <source>Tone &amp; writing style</source>
        <translation>Тон і стиль письма</translation>
    </message>
    <message>
        <source>How Nolvar starts here</source>
        <translation>Як тут запускається Nolvar</translation>
    </message>
    <message>
        <source>What happens after paste</source>
        <translation>Що відбувається після вставлення</translation>
    </message>
    <message>
        <source>Try your app setup</source>
        <translation>Перевірте налаштування</translation>
    </message>
    <message>
        <source>Start with how Nolvar should rewrite text in %1. Use a tone preset for speed, or a personal instruction when the app needs a specific address style.</source>
        <translation>Почніть із того, як Nolvar переписує текст у %1. Готовий тон — швидше, особиста інструкція — якщо застосунку потрібен особливий стиль звертання.</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>цей застосунок</translation>
    </message>
    <message>
        <source>Use a tone preset</source>
        <translation>Вибрати готовий тон</translation>
    </message>
    <message>
        <source>Pick a simple register for this app.</source>
        <translation>Виберіть простий стиль для цього застосунку.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Особиста інструкція</translation>
    </message>
    <message>
        <source>Describe how Nolvar should address people and polish text here.</source>
        <translation>Опишіть, як Nolvar має тут звертатися до людей і шліфувати текст.</translation>
    </message>
    <message>
        <source>Override the global mode only when this app needs different behavior. If you choose Wake Word, you can add a phrase that works only here.</source>
        <translation>Змінюйте загальний режим, лише якщо застосунку потрібна інша поведінка. З режимом «Слово активації» можна додати фразу, що працює лише тут.</translation>
    </message>
    <message>
        <source>Custom wake word for this app</source>
        <translation>Власне слово активації для застосунку</translation>
    </message>
    <message>
        <source>Example: nolvar notes</source>
        <translation>Наприклад: nolvar нотатки</translation>
    </message>
    <message>
        <source>Brand wake words still work everywhere; this one is extra for %1.</source>
        <translation>Фірмові слова активації працюють усюди; це — додаткове для %1.</translation>
    </message>
    <message>
        <source>Leave this off for documents. Choose Enter when a pasted message should send in most chat apps, or pick the app-specific shortcut that matches this app.</source>
        <translation>Для документів залиште вимкненим. Виберіть Enter, якщо вставлене повідомлення має надсилатися в більшості чатів, або комбінацію, що пасує цьому застосунку.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Скажіть, наприклад</translation>
    </message>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Коротко: чернетка готова. Надішлю її сьогодні по обіді, щоб ми погодили наступні кроки.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обробка...</translation>
    </message>
    <message>
        <source>Message received</source>
        <translation>Повідомлення отримано</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Ваше повідомлення</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Тут з&apos;явиться готовий текст.</translation>
    </message>
    <message>
        <source>Your test is complete. Save this app setup below, or try again.</source>
        <translation>Перевірку завершено. Збережіть налаштування нижче або спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Speak one message, check the result here, then save this app setup.</source>
        <translation>Надиктуйте одне повідомлення, перевірте результат тут, потім збережіть налаштування.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Пошук застосунків…</translation>
    </message>
    <message>
        <source>No applications found on this computer.</source>
        <translation>На цьому комп’ютері не знайдено застосунків.</translation>
    </message>
    <message>
        <source>No application matches “%1”.</source>
        <translation>Немає застосунків за запитом «%1».</translation>
    </message>
</context>
<context>
    <name>ForceUpdateModel</name>
    <message>
        <source>Downloading…</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>Ready — relaunching…</source>
        <translation>Готово — перезапуск…</translation>
    </message>
    <message>
        <source>Checking for update…</source>
        <translation>Перевірка оновлень…</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Оновити зараз</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Збірка %1</translation>
    </message>
    <message>
        <source>Download from %1</source>
        <translation>Завантажити з %1</translation>
    </message>
</context>
<context>
    <name>ForceUpdateOverlay</name>
    <message>
        <source>UPDATE REQUIRED</source>
        <translation>ПОТРІБНЕ ОНОВЛЕННЯ</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Потрібне оновлення</translation>
    </message>
    <message>
        <source>A critical update is required to keep using Nolvar.</source>
        <translation>Щоб і далі користуватися Nolvar, встановіть важливе оновлення.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Встановлено</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Потрібно</translation>
    </message>
</context>
<context>
    <name>GeekHUDModel</name>
    <message>
        <source>PAUSED · IN NOLVAR</source>
        <translation>ПАУЗА · У NOLVAR</translation>
    </message>
    <message>
        <source>Service failed</source>
        <translation>Збій служби</translation>
    </message>
    <message>
        <source>Open Permissions to resolve this blocker.</source>
        <translation>Відкрийте «Дозволи», щоб зняти блокування.</translation>
    </message>
    <message>
        <source>Voiceprint missing</source>
        <translation>Немає відбитка голосу</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Запишіть голос знову в Налаштування → Голос → Голосовий профіль</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 КБ</translation>
    </message>
    <message>
        <source>FAILED · %1</source>
        <translation>ЗБІЙ · %1</translation>
    </message>
    <message>
        <source>WARMING…</source>
        <translation>ПРОГРІВАННЯ…</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>ГАРНІТУРА · ЗАХИСТ МІКР.</translation>
    </message>
    <message>
        <source>STITCHING</source>
        <translation>СКЛЕЮВАННЯ</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>СЛУХАЮ</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>ШЛІФУВАННЯ</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ЗБІЙ</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>ГОТОВИЙ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВИМК</translation>
    </message>
    <message>
        <source>Sending 15 min report...</source>
        <translation>Надсилання звіту за 15 хв...</translation>
    </message>
    <message>
        <source>Report sent %1 · stored yes</source>
        <translation>Звіт надіслано %1 · збережено: так</translation>
    </message>
    <message>
        <source>Report sent %1 · stored no</source>
        <translation>Звіт надіслано %1 · збережено: ні</translation>
    </message>
    <message>
        <source>Report failed: %1</source>
        <translation>Звіт не надіслано: %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDUpdateBadge</name>
    <message>
        <source>Check for updates. %1</source>
        <translation>Перевірити оновлення. %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDView</name>
    <message>
        <source>VERIFY</source>
        <translation>ПЕРЕВІРКА</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation>КАЛІБР</translation>
    </message>
    <message>
        <source>SPEECH</source>
        <translation>МОВЛЕННЯ</translation>
    </message>
    <message>
        <source>SILERO</source>
        <translation>SILERO</translation>
    </message>
    <message>
        <source>TRUST</source>
        <translation>ДОВІРА</translation>
    </message>
    <message>
        <source>Drag the panel to move it</source>
        <translation>Перетягніть панель, щоб перемістити</translation>
    </message>
    <message>
        <source>%1 · DEV</source>
        <translation>%1 · DEV</translation>
    </message>
    <message>
        <source>SENDING</source>
        <translation>НАДСИЛАННЯ</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>ЗВІТ</translation>
    </message>
    <message>
        <source>Send a redacted 15-minute report with logs and mic diagnostics; no audio is attached</source>
        <translation>Надіслати знеособлений звіт за 15 хвилин із журналами та діагностикою мікрофона; звук не додається</translation>
    </message>
    <message>
        <source>Expand HUD</source>
        <translation>Розгорнути HUD</translation>
    </message>
    <message>
        <source>Collapse HUD</source>
        <translation>Згорнути HUD</translation>
    </message>
    <message>
        <source>Reset audio engine</source>
        <translation>Перезапустити аудіорушій</translation>
    </message>
    <message>
        <source>Pause always-listening</source>
        <translation>Призупинити прослуховування</translation>
    </message>
    <message>
        <source>Resume always-listening</source>
        <translation>Відновити прослуховування</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Натисніть, щоб закрити</translation>
    </message>
    <message>
        <source>MIC STUCK</source>
        <translation>МІКРОФОН ЗАВИС</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>РЕЖИМ</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>МІКР</translation>
    </message>
    <message>
        <source>Keep raw audio (2 h)</source>
        <translation>Зберігати сирий звук (2 год)</translation>
    </message>
    <message>
        <source>RECENT EVENTS</source>
        <translation>ОСТАННІ ПОДІЇ</translation>
    </message>
    <message>
        <source>Retry this operation</source>
        <translation>Повторити операцію</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>ЗАВДАННЯ</translation>
    </message>
</context>
<context>
    <name>HomeGreetingModel</name>
    <message>
        <source>there</source>
        <translation>друже</translation>
    </message>
</context>
<context>
    <name>HomeHeader</name>
    <message>
        <source>NOLVAR · HOME</source>
        <translation>NOLVAR · ГОЛОВНА</translation>
    </message>
    <message>
        <source>Hey %1.</source>
        <translation>Привіт, %1.</translation>
    </message>
    <message>
        <source>Dictate anywhere with</source>
        <translation>Диктуйте будь-де за допомогою</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Nothing yet</source>
        <translation>Поки порожньо</translation>
    </message>
    <message>
        <source>Speak your first one in.</source>
        <translation>Надиктуйте перше.</translation>
    </message>
    <message>
        <source>Hold %1 anywhere — Nolvar will polish what you say and paste it into the focused field. Recent dictations land here.</source>
        <translation>Утримуйте %1 будь-де — Nolvar відшліфує сказане і вставить у поле з фокусом. Останні диктування з&apos;являться тут.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaptureService</name>
    <message>
        <source>The recording was cancelled.</source>
        <translation>Запис скасовано.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Запис уже йде.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder.</source>
        <translation>Не вдалося створити теку для записів.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Немає активного сеансу запису.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaveat</name>
    <message>
        <source>Not available on this desktop: the X server does not report this key.</source>
        <translation>Недоступно в цій системі: X-сервер не повідомляє про цю клавішу.</translation>
    </message>
    <message>
        <source>Opens the window menu on GNOME, Xfce and Openbox, which then takes every key.</source>
        <translation>Відкриває меню вікна в GNOME, Xfce і Openbox, і воно перехоплює всі клавіші.</translation>
    </message>
</context>
<context>
    <name>HotkeyPickerSheet</name>
    <message>
        <source>Choose hotkey</source>
        <translation>Вибір гарячої клавіші</translation>
    </message>
    <message>
        <source>Press anywhere to start dictating. Pick a combo that doesn’t conflict with the apps you use most.</source>
        <translation>Натисніть будь-де, щоб почати диктування. Виберіть комбінацію, що не заважає застосункам, якими ви користуєтеся найчастіше.</translation>
    </message>
</context>
<context>
    <name>HotkeyPreferenceService</name>
    <message>
        <source>Alt+Space</source>
        <translation>Alt+Пробіл</translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation>Ctrl+Пробіл</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Space</source>
        <translation>Ctrl+Shift+Пробіл</translation>
    </message>
    <message>
        <source>Alt+Shift+Space</source>
        <translation>Alt+Shift+Пробіл</translation>
    </message>
    <message>
        <source>Fn key</source>
        <translation>Клавіша Fn</translation>
    </message>
</context>
<context>
    <name>InputModeStepModel</name>
    <message>
        <source>%1 permission is required for Always On. Grant it below, then pick Always On again.</source>
        <translation>Для «Завжди ввімкнено» потрібен дозвіл «%1». Надайте його нижче і знову виберіть «Завжди ввімкнено».</translation>
    </message>
</context>
<context>
    <name>InputModeStepView</name>
    <message>
        <source>Find your rhythm.</source>
        <translation>Знайдіть свій ритм.</translation>
    </message>
    <message>
        <source>Pick the global input mode for this computer. You can still override it later for specific apps.</source>
        <translation>Виберіть загальний режим введення для цього комп&apos;ютера. Пізніше його можна змінити для окремих застосунків.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Завжди ввімкнено</translation>
    </message>
    <message>
        <source>Hands-free. Nolvar listens for your enrolled voice and captures full utterances automatically.</source>
        <translation>Без рук. Nolvar слухає ваш записаний голос і сам захоплює фрази повністю.</translation>
    </message>
    <message>
        <source>Best when you want dictation to feel invisible.</source>
        <translation>Коли диктування має бути непомітним.</translation>
    </message>
    <message>
        <source>Wake Word</source>
        <translation>Слово активації</translation>
    </message>
    <message>
        <source>Say a trigger phrase first, then dictate. The mic is hot, but the capture waits for intent.</source>
        <translation>Спершу фраза запуску, потім диктування. Мікрофон увімкнено, але запис чекає сигналу.</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard</source>
        <translation>Тачпад / клавіатура</translation>
    </message>
    <message>
        <source>Push-to-talk. Double-press-hold on the touchpad or mouse, or hold %1, speak, release.</source>
        <translation>Натисни й говори. Подвійне натискання з утриманням на тачпаді чи миші або утримання %1: говоріть, відпустіть.</translation>
    </message>
    <message>
        <source>Best when you want explicit capture every time.</source>
        <translation>Коли потрібен явний запуск щоразу.</translation>
    </message>
    <message>
        <source>Always On is locked in. It arms itself automatically right after your voiceprint is saved at the First App step — until then Nolvar stays in push-to-talk.</source>
        <translation>«Завжди ввімкнено» вибрано. Режим увімкнеться сам, щойно на кроці «Перший застосунок» збережеться відбиток голосу, — доти Nolvar працює за натисканням.</translation>
    </message>
    <message>
        <source>This is the default for every app. The next setup step lets you tune one app differently, including a custom wake word and after-paste action.</source>
        <translation>Це типовий режим для всіх застосунків. На наступному кроці можна налаштувати один застосунок інакше, зокрема власне слово активації і дію після вставлення.</translation>
    </message>
    <message>
        <source>Best when you want hands-free, started by a spoken word.</source>
        <translation>Найкраще, якщо потрібні вільні руки й запуск вимовленим словом.</translation>
    </message>
</context>
<context>
    <name>InsightsFigures</name>
    <message>
        <source>Casual</source>
        <translation>Невимушений</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Робочий</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Офіційний</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Діловий</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Стислий</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 год</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 хв</translation>
    </message>
</context>
<context>
    <name>InsightsHeatmapCard</name>
    <message>
        <source>30-DAY HEATMAP</source>
        <translation>МАПА ЗА 30 ДНІВ</translation>
    </message>
    <message>
        <source>less</source>
        <translation>менше</translation>
    </message>
    <message>
        <source>more</source>
        <translation>більше</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message numerus="yes">
        <source>sessions</source>
        <extracomment>The word under the number of sessions, in the form that number takes.</extracomment>
        <translation>
            <numerusform>сеанс</numerusform>
            <numerusform>сеанси</numerusform>
            <numerusform>сеансів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 хв</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>· Insights</source>
        <translation>· Статистика</translation>
    </message>
    <message>
        <source>30 days of voice.</source>
        <translation>30 днів голосу.</translation>
    </message>
    <message>
        <source>Empty for now</source>
        <translation>Поки порожньо</translation>
    </message>
    <message>
        <source>Dictate to fill these.</source>
        <translation>Диктуйте, щоб заповнити.</translation>
    </message>
    <message>
        <source>Once you dictate a few times, the breakdown lights up — total words, time saved, top apps, tones, and a 30-day heatmap.</source>
        <translation>Після кількох диктувань тут з&apos;явиться розподіл: усього слів, заощаджений час, головні застосунки, тони й мапа за 30 днів.</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>усього слів</translation>
    </message>
    <message>
        <source>saved (typing)</source>
        <translation>заощаджено (набір)</translation>
    </message>
    <message>
        <source>Top apps</source>
        <translation>Головні застосунки</translation>
    </message>
    <message>
        <source>Your most-used hosts will appear here.</source>
        <translation>Тут з&apos;являться застосунки, де ви диктуєте найчастіше.</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Тони</translation>
    </message>
    <message>
        <source>Most-applied tone presets.</source>
        <translation>Найчастіші готові тони.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageGroup</name>
    <message>
        <source>LANGUAGE</source>
        <translation>МОВА</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message>
        <source>Menus, settings, and the island. What you dictate in is separate — see Voice settings.</source>
        <translation>Меню, налаштування й острівець. Мова диктування задається окремо — див. налаштування голосу.</translation>
    </message>
    <message>
        <source>The language Nolvar’s interface speaks — same fourteen as the website. Dictation understands your spoken languages either way.</source>
        <translation>Мова інтерфейсу Nolvar — ті самі чотирнадцять, що й на сайті. Диктування в будь-якому разі розуміє ваші мови.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageModel</name>
    <message>
        <source>Match system</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Follows your system’s preferred language</source>
        <translation>Слідує бажаній мові системи</translation>
    </message>
</context>
<context>
    <name>InterfacePane</name>
    <message>
        <source>Interface</source>
        <translation>Інтерфейс</translation>
    </message>
    <message>
        <source>Language and visual chrome around the assistant — backdrop and screen-edge glow. None of it affects dictation.</source>
        <translation>Мова й оформлення довкола асистента — тло і світіння по краю екрана. На диктування це не впливає.</translation>
    </message>
    <message>
        <source>BACKDROP</source>
        <translation>ТЛО</translation>
    </message>
    <message>
        <source>Ambient backdrop</source>
        <translation>Живе тло</translation>
    </message>
    <message>
        <source>Slowly-drifting brand-coloured particles behind the main window. Visual only — no effect on dictation.</source>
        <translation>Повільно плинні частинки фірмових кольорів за головним вікном. Лише оформлення — на диктування не впливає.</translation>
    </message>
    <message>
        <source>OVERLAYS</source>
        <translation>НАКЛАДКИ</translation>
    </message>
    <message>
        <source>Ambient screen glow</source>
        <translation>Світіння екрана</translation>
    </message>
    <message>
        <source>A 10-pixel gradient line at the top of the display that pulses with the assistant’s state. Always above all windows; click-through, never blocks interaction. Calm in idle, brighter when listening, cyan during transcription.</source>
        <translation>Градієнтна лінія в 10 пікселів угорі екрана, що пульсує в такт стану асистента. Завжди поверх вікон, пропускає клацання і нічому не заважає. Спокійна в простої, яскравіша під час прослуховування, блакитна під час розшифровки.</translation>
    </message>
</context>
<context>
    <name>IslandStore</name>
    <message>
        <source>Raw</source>
        <comment>Chip: revert to unpolished transcript</comment>
        <translation>Оригінал</translation>
    </message>
    <message>
        <source>Couldn’t paste — press Ctrl+Alt+V to insert it</source>
        <translation>Не вдалося вставити — натисніть Ctrl+Alt+V, щоб вставити</translation>
    </message>
    <message>
        <source>Couldn’t change the text in the app</source>
        <translation>Не вдалося змінити текст у застосунку</translation>
    </message>
    <message>
        <source>Polish in language</source>
        <translation>Шліфувати мовою</translation>
    </message>
    <message>
        <source>No languages set — open Settings → Voice → Languages I speak</source>
        <translation>Мови не задано — відкрийте Налаштування → Голос → Мої мови</translation>
    </message>
    <message>
        <source>Auto-detect (reset)</source>
        <translation>Автовизначення (скинути)</translation>
    </message>
    <message>
        <source>READY · CTRL+V TO PASTE</source>
        <translation>ГОТОВО · CTRL+V — ВСТАВИТИ</translation>
    </message>
    <message>
        <source>PASTED IN %1 · %2 AGAIN</source>
        <translation>ВСТАВЛЕНО В %1 · %2 — ЩЕ РАЗ</translation>
    </message>
    <message>
        <source>TAP A TONE TO RE-POLISH</source>
        <translation>ВИБЕРІТЬ ТОН ДЛЯ ПОВТОРНОГО ШЛІФУВАННЯ</translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>Шліфування</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>ГАРНІТУРА · ЗАХИЩЕНИЙ МІКРОФОН</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обробка</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Verifying voice</source>
        <translation>Перевірка голосу</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Розшифровка</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>Збій вставлення</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Вставлено</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Склеювання</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Налаштувати</translation>
    </message>
    <message>
        <source>Ctrl+C %1</source>
        <translation>Ctrl+C %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>АВТО</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>УВІМК</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>СЛОВО</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>КЛАВІША</translation>
    </message>
    <message>
        <source>Echo cancelling or noise suppression on your microphone may suppress your voice</source>
        <translation>Придушення відлуння чи шуму мікрофона може заглушувати ваш голос</translation>
    </message>
    <message>
        <source>Mic stopped — tap to restart</source>
        <translation>Мікрофон зупинено — натисніть, щоб перезапустити</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Відкрити налаштування</translation>
    </message>
    <message>
        <source>No sound settings installed</source>
        <translation>Налаштування звуку не встановлено</translation>
    </message>
    <message>
        <source>fix</source>
        <translation>випр.</translation>
    </message>
    <message>
        <source>Grant the required permission or open the system settings</source>
        <translation>Надайте потрібний дозвіл або відкрийте системні налаштування</translation>
    </message>
    <message>
        <source>reload</source>
        <translation>оновити</translation>
    </message>
    <message>
        <source>Restart the failed service</source>
        <translation>Перезапустити службу, що збоїть</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>змінити</translation>
    </message>
    <message>
        <source>Switch listen mode</source>
        <translation>Змінити режим прослуховування</translation>
    </message>
    <message>
        <source>enroll</source>
        <translation>голос</translation>
    </message>
    <message>
        <source>Enroll your voice so always-on dictation can identify you</source>
        <translation>Запишіть свій голос, щоб постійне диктування впізнавало вас</translation>
    </message>
    <message>
        <source>Run the environment calibration wizard</source>
        <translation>Запустити майстер калібрування оточення</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>заново</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Перезапустити прослуховування</translation>
    </message>
    <message>
        <source>rec</source>
        <translation>запис</translation>
    </message>
    <message>
        <source>Recording — speak now</source>
        <translation>Іде запис — говоріть</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>відміна</translation>
    </message>
    <message>
        <source>Cancel and discard this dictation</source>
        <translation>Скасувати й відкинути це диктування</translation>
    </message>
    <message>
        <source>send</source>
        <translation>надісл.</translation>
    </message>
    <message>
        <source>Stop recording and polish what was said</source>
        <translation>Зупинити запис і відшліфувати сказане</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>стоп</translation>
    </message>
    <message>
        <source>Abort the polish — keeps you in the same context</source>
        <translation>Перервати шліфування — контекст збережеться</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>тон</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>Undo — step back to the previous polish state</source>
        <translation>Скасувати — повернутися до попереднього шліфування</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>вперед</translation>
    </message>
    <message>
        <source>Redo — step forward to the next polish state</source>
        <translation>Повторити — перейти до наступного шліфування</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>закрити</translation>
    </message>
    <message>
        <source>Dismiss this answer</source>
        <translation>Закрити цю відповідь</translation>
    </message>
    <message>
        <source>again</source>
        <translation>знову</translation>
    </message>
    <message>
        <source>Discard and start a new dictation</source>
        <translation>Відкинути й почати нове диктування</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>копія</translation>
    </message>
    <message>
        <source>Copy the polished message to the clipboard</source>
        <translation>Скопіювати відшліфоване повідомлення в буфер обміну</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>вставка</translation>
    </message>
    <message>
        <source>Try pasting again into the current focused field</source>
        <translation>Знову вставити в поле, що зараз у фокусі</translation>
    </message>
    <message>
        <source>Dismiss — your message stays on the clipboard, paste with Ctrl+Alt+V anywhere</source>
        <translation>Закрити — повідомлення залишиться в буфері обміну, вставте його будь-де через Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>back</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>Back to intensity</source>
        <translation>Назад до ступеня шліфування</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>Cancel and return to the answer</source>
        <translation>Скасувати й повернутися до відповіді</translation>
    </message>
    <message>
        <source>next</source>
        <translation>далі</translation>
    </message>
    <message>
        <source>Next: pick a tone</source>
        <translation>Далі: виберіть тон</translation>
    </message>
    <message>
        <source>Something went wrong — see the message above</source>
        <translation>Щось пішло не так — див. повідомлення вище</translation>
    </message>
    <message>
        <source>Dismiss this error</source>
        <translation>Закрити цю помилку</translation>
    </message>
    <message>
        <source>Restart the microphone</source>
        <translation>Перезапустити мікрофон</translation>
    </message>
    <message>
        <source>Polish follows the settings and writing samples of the app in front</source>
        <translation>Шліфування враховує налаштування та зразки текстів застосунку на передньому плані</translation>
    </message>
    <message>
        <source>Paste the last Nolvar dictation again</source>
        <translation>Знову вставити останнє диктування Nolvar</translation>
    </message>
    <message>
        <source>Translating into another language is not available yet</source>
        <translation>Переклад іншою мовою поки недоступний</translation>
    </message>
    <message>
        <source>Switch language for the next re-polish</source>
        <translation>Змінити мову для наступного перешліфування</translation>
    </message>
    <message>
        <source>Language pinned: %1 — tap to change</source>
        <translation>Мову закріплено: %1 — натисніть, щоб змінити</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>мова</translation>
    </message>
    <message>
        <source>Restarting the speech classifier…</source>
        <translation>Перезапуск класифікатора мовлення…</translation>
    </message>
    <message>
        <source>Voice detection is offline — tap to restart</source>
        <translation>Розпізнавання голосу вимкнено — натисніть, щоб перезапустити</translation>
    </message>
    <message>
        <source>Speaker gate dropped your last utterance — click to force-send it through</source>
        <translation>Голосовий фільтр відкинув вашу останню фразу — натисніть, щоб усе одно надіслати</translation>
    </message>
    <message>
        <source>Active app: %1</source>
        <translation>Активний застосунок: %1</translation>
    </message>
    <message>
        <source>Polish in the voice of messages you’ve written in this app</source>
        <translation>Шліфувати в стилі ваших повідомлень у цьому застосунку</translation>
    </message>
    <message>
        <source>Polish using your own free-form instruction for this app</source>
        <translation>Шліфувати за вашою власною інструкцією для цього застосунку</translation>
    </message>
    <message>
        <source>Polish using my samples</source>
        <translation>Шліфувати за моїми зразками</translation>
    </message>
    <message>
        <source>Polish using my custom prompt</source>
        <translation>Шліфувати за моїм запитом</translation>
    </message>
    <message>
        <source>My samples</source>
        <translation>Мої зразки</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власний</translation>
    </message>
    <message>
        <source>Revert to the unpolished transcribed text</source>
        <translation>Повернути нешліфовану розшифровку</translation>
    </message>
    <message>
        <source>No specific tone — model uses a neutral register.</source>
        <translation>Без особливого тону — модель пише нейтрально.</translation>
    </message>
    <message>
        <source>Use the global dictation mode</source>
        <translation>Використовувати загальний режим диктування</translation>
    </message>
    <message>
        <source>Always listening in this app</source>
        <translation>Завжди слухати в цьому застосунку</translation>
    </message>
    <message>
        <source>Wait for the wake word in this app</source>
        <translation>Чекати слова активації в цьому застосунку</translation>
    </message>
    <message>
        <source>Mic off in this app — hotkey only</source>
        <translation>Мікрофон вимк. у цьому застосунку — лише гаряча клавіша</translation>
    </message>
    <message>
        <source>Polish again at another intensity or tone, in the app you dictated into</source>
        <translation>Переписати знову з іншою силою чи тоном — у застосунку, куди ви диктували</translation>
    </message>
    <message>
        <source>Apply the changes and polish again in the app you dictated into</source>
        <translation>Застосувати зміни й переписати знову в застосунку, куди ви диктували</translation>
    </message>
    <message>
        <source>tune</source>
        <translation>калібр.</translation>
    </message>
    <message>
        <source>wait…</source>
        <translation>чекай…</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>офлайн</translation>
    </message>
    <message>
        <source>resend</source>
        <translation>повтор</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Polish language</source>
        <translation>Мова шліфування</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>PRIMARY</source>
        <translation>ОСНОВНА</translation>
    </message>
    <message>
        <source>Primary — wake-word listens in this language</source>
        <translation>Основна — слово активації слухається цією мовою</translation>
    </message>
    <message>
        <source>Make primary — wake-word listens in this language</source>
        <translation>Зробити основною — слово активації слухається цією мовою</translation>
    </message>
</context>
<context>
    <name>LanguageStepView</name>
    <message>
        <source>Speak your language.</source>
        <translation>Говоріть своєю мовою.</translation>
    </message>
    <message>
        <source>Choose the languages you use. Your first choice becomes the default; you can add as many as you like.</source>
        <translation>Виберіть мови, якими говорите. Перша стане основною; додавати можна скільки завгодно.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Find a language</source>
        <translation>Знайти мову</translation>
    </message>
    <message>
        <source>PRIMARY</source>
        <translation>ОСНОВНА</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>Немає мови «%1».</translation>
    </message>
    <message>
        <source>Your first pick is the primary dictation language.</source>
        <translation>Перша вибрана мова — основна мова диктування.</translation>
    </message>
</context>
<context>
    <name>LearnStepModel</name>
    <message>
        <source>Mode 1 · Touchpad / Keyboard</source>
        <translation>Режим 1 · Тачпад / клавіатура</translation>
    </message>
    <message>
        <source>Double-press. Speak. Release.</source>
        <translation>Подвійне натискання. Говоріть. Відпустіть.</translation>
    </message>
    <message>
        <source>Watch the gesture, then try it below with your touchpad or mouse. You can also hold %1 on your keyboard.</source>
        <translation>Подивіться на жест і спробуйте нижче на тачпаді чи миші. Можна також утримувати %1 на клавіатурі.</translation>
    </message>
    <message>
        <source>With Nolvar, I double-click and hold, speak naturally, and release when the message is ready.</source>
        <translation>З Nolvar я двічі клацаю з утриманням, говорю як звичайно і відпускаю, коли повідомлення готове.</translation>
    </message>
    <message>
        <source>Double-press hold above</source>
        <translation>Подвійне натискання з утриманням вище</translation>
    </message>
    <message>
        <source>Mode 2 · Wake Word</source>
        <translation>Режим 2 · Слово активації</translation>
    </message>
    <message>
        <source>Say the wake word, then dictate.</source>
        <translation>Скажіть слово активації, потім диктуйте.</translation>
    </message>
    <message>
        <source>Your wake word is the invitation. Say it, then speak naturally.</source>
        <translation>Слово активації — це запрошення. Скажіть його і говоріть як звичайно.</translation>
    </message>
    <message>
        <source>Help me turn rough speech into clear text that sounds like me.</source>
        <translation>Допоможи перетворити плутане мовлення на ясний текст, схожий на мене.</translation>
    </message>
    <message>
        <source>Arm wake word</source>
        <translation>Увімкнути слово активації</translation>
    </message>
    <message>
        <source>Mode 3 · Always On</source>
        <translation>Режим 3 · Завжди ввімкнено</translation>
    </message>
    <message>
        <source>Just start talking.</source>
        <translation>Просто почніть говорити.</translation>
    </message>
    <message>
        <source>No keys, no wake word. Start speaking and pause when you’re done.</source>
        <translation>Без клавіш і слова активації. Почніть говорити і зробіть паузу, коли закінчите.</translation>
    </message>
    <message>
        <source>When I just start talking, Nolvar listens for the end of my sentence and keeps the workflow moving.</source>
        <translation>Коли я просто починаю говорити, Nolvar чекає кінця фрази, і робота йде далі.</translation>
    </message>
    <message>
        <source>Just start talking</source>
        <translation>Просто почніть говорити</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>гарячу клавішу диктування</translation>
    </message>
    <message>
        <source>While holding, say this</source>
        <translation>Утримуючи, скажіть</translation>
    </message>
    <message>
        <source>Wake word + phrase</source>
        <translation>Слово активації + фраза</translation>
    </message>
    <message>
        <source>Start speaking with this</source>
        <translation>Почніть із цієї фрази</translation>
    </message>
    <message>
        <source>Say this</source>
        <translation>Скажіть</translation>
    </message>
    <message>
        <source>Hold inside the practice area while speaking. Release to finish the sample.</source>
        <translation>Утримуйте в зоні тренування, поки говорите. Відпустіть, щоб завершити зразок.</translation>
    </message>
    <message>
        <source>This shows hands-free capture: once armed, the island starts when voice appears and stops when you pause.</source>
        <translation>Так працює запис без рук: після ввімкнення острівець запускається, щойно з&apos;являється голос, і зупиняється на паузі.</translation>
    </message>
    <message>
        <source>Speak naturally. This becomes part of the local voiceprint.</source>
        <translation>Говоріть як звичайно. Це ввійде до локального відбитка голосу.</translation>
    </message>
    <message>
        <source>Choose default mode</source>
        <translation>Вибрати типовий режим</translation>
    </message>
    <message>
        <source>Next mode</source>
        <translation>Наступний режим</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Збереження відбитка...</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Завершити в острівці</translation>
    </message>
    <message>
        <source>Saving voiceprint</source>
        <translation>Збереження відбитка</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Phrase added</source>
        <translation>Фразу додано</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>Очікування слова активації</translation>
    </message>
    <message>
        <source>Wake word recognized</source>
        <translation>Слово активації розпізнано</translation>
    </message>
    <message>
        <source>Waiting for voice</source>
        <translation>Очікування голосу</translation>
    </message>
    <message>
        <source>Voice detected</source>
        <translation>Голос виявлено</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Recording in the island</source>
        <translation>Запис в острівці</translation>
    </message>
    <message>
        <source>Sample added</source>
        <translation>Зразок додано</translation>
    </message>
    <message>
        <source>Listening for “%1”</source>
        <translation>Слухаю «%1»</translation>
    </message>
    <message>
        <source>Armed for your voice</source>
        <translation>Готовий до вашого голосу</translation>
    </message>
    <message>
        <source>Starting the listener…</source>
        <translation>Запуск прослуховування…</translation>
    </message>
    <message>
        <source>Arm Always On</source>
        <translation>Активувати «Завжди ввімкнено»</translation>
    </message>
    <message>
        <source>Say “%1,” then the training phrase.</source>
        <translation>Скажіть «%1», потім тренувальну фразу.</translation>
    </message>
    <message>
        <source>Keep speaking naturally, then pause.</source>
        <translation>Говоріть далі як звичайно, потім зробіть паузу.</translation>
    </message>
    <message>
        <source>Continue to the next mode.</source>
        <translation>Перейдіть до наступного режиму.</translation>
    </message>
    <message>
        <source>Say “%1,” followed by the training phrase.</source>
        <translation>Скажіть «%1», а потім тренувальну фразу.</translation>
    </message>
    <message>
        <source>The gate opened. The island is about to capture the phrase.</source>
        <translation>Сигнал прийнято. Острівець зараз запише фразу.</translation>
    </message>
    <message>
        <source>Start talking. Always On begins from voice activity instead of a button.</source>
        <translation>Почніть говорити. «Завжди ввімкнено» запускається від голосу, а не від кнопки.</translation>
    </message>
    <message>
        <source>Speech is present. The island is opening the capture.</source>
        <translation>Мовлення є. Острівець починає запис.</translation>
    </message>
    <message>
        <source>Exactly like daily use: the listener wakes on the word, records your thought, and stops when you pause.</source>
        <translation>Як у звичайній роботі: слово будить прослуховування, думка записується, пауза все зупиняє.</translation>
    </message>
    <message>
        <source>Listening starts automatically — just begin speaking. The button below re-arms it.</source>
        <translation>Прослуховування почнеться саме — просто говоріть. Кнопка нижче вмикає його знову.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the phrase again.</source>
        <translation>Нічого не чути. Скажіть фразу ще раз.</translation>
    </message>
    <message>
        <source>This shows the wake word at work: first the wake word is recognized, then Nolvar records the thought that follows.</source>
        <translation>Так працює слово активації: спершу розпізнається слово активації, потім Nolvar записує думку, що йде за ним.</translation>
    </message>
    <message>
        <source>Nolvar hasn’t heard “%1” yet; the wake word may not be recognized in every voice and language. Arm it with the button below, or skip this mode for now.</source>
        <translation>Nolvar ще не почув «%1»; слово активації розпізнається не в кожному голосі й мові. Увімкніть запис кнопкою нижче або поки що пропустіть цей режим.</translation>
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
        <translation>Пропустити цей режим</translation>
    </message>
    <message>
        <source>First say</source>
        <translation>Спершу скажіть</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Then say</source>
        <translation>Потім скажіть</translation>
    </message>
    <message>
        <source>Your words, ready to use</source>
        <translation>Ваші слова, готові до справи</translation>
    </message>
    <message>
        <source>Your onboarding message will appear here...</source>
        <translation>Тут з&apos;явиться ваше повідомлення...</translation>
    </message>
    <message>
        <source>Training message</source>
        <translation>Тренувальне повідомлення</translation>
    </message>
    <message>
        <source>Voice matching stays on this computer.</source>
        <translation>Порівняння голосу залишається на цьому комп&apos;ютері.</translation>
    </message>
</context>
<context>
    <name>LibraryCSV</name>
    <message>
        <source>missing term or replacement</source>
        <translation>немає терміна або заміни</translation>
    </message>
    <message>
        <source>missing trigger or body</source>
        <translation>немає тригера або тексту</translation>
    </message>
    <message>
        <source>trigger must be ≥ 2 chars</source>
        <translation>тригер має містити щонайменше 2 символи</translation>
    </message>
</context>
<context>
    <name>LibraryDeleteButton</name>
    <message>
        <source>Click again to delete</source>
        <translation>Натисніть ще раз, щоб видалити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
</context>
<context>
    <name>LibraryExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Експортувати</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
</context>
<context>
    <name>LibraryExportFile</name>
    <message>
        <source>%1 is not a file on this computer.</source>
        <translation>%1 — не файл на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>“%1” is a link to another place. Choose another name.</source>
        <translation>«%1» — посилання на інше місце. Виберіть іншу назву.</translation>
    </message>
    <message>
        <source>“%1” does not say which folder it goes in. Choose the folder in the dialog.</source>
        <translation>У «%1» не вказано, в яку теку зберегти. Виберіть теку у вікні вибору.</translation>
    </message>
</context>
<context>
    <name>LibraryFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Ім&apos;я файлу</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>На теку вище</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
</context>
<context>
    <name>LibraryFileReader</name>
    <message>
        <source>Couldn’t read the file: %1</source>
        <translation>Не вдалося прочитати файл: %1</translation>
    </message>
    <message>
        <source>it is larger than 4 MB.</source>
        <translation>він більший за 4 МБ.</translation>
    </message>
    <message>
        <source>its text encoding is not recognised.</source>
        <translation>його кодування не розпізнано.</translation>
    </message>
</context>
<context>
    <name>LibraryImportModel</name>
    <message>
        <source>Import snippets</source>
        <translation>Імпорт фрагментів</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Імпорт словника</translation>
    </message>
    <message>
        <source>Couldn’t save the imported rows: %1</source>
        <translation>Не вдалося зберегти імпортовані рядки: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their trigger is in your snippets already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n рядок буде пропущено: його запуск уже є у ваших фрагментах або трапляється вище в цьому файлі.</numerusform>
            <numerusform>%n рядки буде пропущено: їхній запуск уже є у ваших фрагментах або трапляється вище в цьому файлі.</numerusform>
            <numerusform>%n рядків буде пропущено: їхній запуск уже є у ваших фрагментах або трапляється вище в цьому файлі.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their term is in your dictionary already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n рядок буде пропущено: його термін уже є у вашому словнику або трапляється вище в цьому файлі.</numerusform>
            <numerusform>%n рядки буде пропущено: їхній термін уже є у вашому словнику або трапляється вище в цьому файлі.</numerusform>
            <numerusform>%n рядків буде пропущено: їхній термін уже є у вашому словнику або трапляється вище в цьому файлі.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryImportSheet</name>
    <message>
        <source>Choose CSV file to import</source>
        <translation>Виберіть файл CSV для імпорту</translation>
    </message>
    <message>
        <source>CSV or text files (*.csv *.txt)</source>
        <translation>Файли CSV або текстові (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>CSV FORMAT</source>
        <translation>ФОРМАТ CSV</translation>
    </message>
    <message>
        <source>First row is the header. Up to %1 rows per import. Multi-line cells supported with &lt;code&gt;&quot;…&quot;&lt;/code&gt; quotes.</source>
        <translation>Перший рядок — заголовок. До %1 рядків за імпорт. Багаторядкові клітинки — в лапках &lt;code&gt;&quot;…&quot;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Drop a CSV here or pick one</source>
        <translation>Перетягніть CSV сюди або виберіть файл</translation>
    </message>
    <message>
        <source>We’ll show you a summary before anything lands in your library.</source>
        <translation>Перед додаванням до бібліотеки ми покажемо підсумок.</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Вибрати файл…</translation>
    </message>
    <message>
        <source>Parsing %1…</source>
        <translation>Розбір %1…</translation>
    </message>
    <message>
        <source>CAP: %1 ROWS</source>
        <translation>МЕЖА: %1 РЯДКІВ</translation>
    </message>
    <message>
        <source>ready to import</source>
        <translation>готово до імпорту</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>пропущено</translation>
    </message>
    <message>
        <source>WHY SOME ROWS WERE SKIPPED</source>
        <translation>ЧОМУ ЧАСТИНУ РЯДКІВ ПРОПУЩЕНО</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… і ще %1</translation>
    </message>
    <message>
        <source>Pick another</source>
        <translation>Вибрати інший</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпортувати</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>Нічого імпортувати</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ще раз</translation>
    </message>
</context>
<context>
    <name>LibraryPresentation</name>
    <message>
        <source>Uncategorised</source>
        <translation>Без категорії</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Бренди</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Місця</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>You taught</source>
        <translation>Від вас</translation>
    </message>
    <message>
        <source>Auto-learned</source>
        <translation>Вивчено само</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
</context>
<context>
    <name>LibraryReplaceSheet</name>
    <message>
        <source>Replace “%1”?</source>
        <translation>Замінити «%1»?</translation>
    </message>
    <message>
        <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
        <translation>У цій теці вже є файл із такою назвою. Заміна перезапише його вміст.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
</context>
<context>
    <name>LibraryStoreWrite</name>
    <message>
        <source>Couldn’t save: %1</source>
        <translation>Не вдалося зберегти: %1</translation>
    </message>
</context>
<context>
    <name>LiveFlushDelivery</name>
    <message>
        <source>an unknown application</source>
        <translation>невідомий застосунок</translation>
    </message>
    <message>
        <source>Saved to the clipboard for %1: “%2”</source>
        <translation>Збережено в буфер обміну для %1: «%2»</translation>
    </message>
    <message>
        <source>Pasted into %1 and sent: “%2”</source>
        <translation>Вставлено в %1 і надіслано: «%2»</translation>
    </message>
    <message>
        <source>Pasted into %1: “%2”</source>
        <translation>Вставлено в %1: «%2»</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted: “%1”</source>
        <translation>У буфері обміну, не вставлено: «%1»</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted (%1): “%2”</source>
        <translation>У буфері обміну, не вставлено (%1): «%2»</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>Listening…</source>
        <translation>Слухаю…</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Шліфування…</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Вставлено</translation>
    </message>
    <message>
        <source>Last attempt failed</source>
        <translation>Остання спроба не вдалася</translation>
    </message>
    <message>
        <source>Paused for audio route</source>
        <translation>Пауза через аудіомаршрут</translation>
    </message>
    <message>
        <source>Ambient listening</source>
        <translation>Фонове прослуховування</translation>
    </message>
    <message>
        <source>Hold %1 to dictate</source>
        <translation>Утримуйте %1 для диктування</translation>
    </message>
    <message>
        <source>Match system</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message>
        <source>Open Nolvar</source>
        <translation>Відкрити Nolvar</translation>
    </message>
    <message>
        <source>Copy last transcript</source>
        <translation>Копіювати останню розшифровку</translation>
    </message>
    <message>
        <source>Pause ambient listening</source>
        <translation>Призупинити фонове прослуховування</translation>
    </message>
    <message>
        <source>Start ambient listening</source>
        <translation>Увімкнути фонове прослуховування</translation>
    </message>
    <message>
        <source>Restart voice detection</source>
        <translation>Перезапустити розпізнавання голосу</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Перевірити оновлення…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>No transcript yet</source>
        <translation>Розшифровок ще немає</translation>
    </message>
    <message>
        <source>Your dictations land here once you have dictated something.</source>
        <translation>Тут з&apos;являться ваші диктування, щойно ви щось надиктуєте.</translation>
    </message>
    <message>
        <source>Ambient listening is off</source>
        <translation>Фонове прослуховування вимкнено</translation>
    </message>
    <message>
        <source>Nolvar listens only while you hold the hotkey. To listen hands-free, choose Wake word or Always on under Settings, Activation.</source>
        <translation>Nolvar слухає, лише поки ви тримаєте гарячу клавішу. Для роботи без рук виберіть «Слово активації» або «Завжди ввімкнено» в Налаштування → Активація.</translation>
    </message>
    <message>
        <source>Finish setting up first</source>
        <translation>Спершу завершіть налаштування</translation>
    </message>
    <message>
        <source>The settings open once the setup in the Nolvar window is done.</source>
        <translation>Налаштування відкриються, коли налаштування у вікні Nolvar буде завершено.</translation>
    </message>
    <message>
        <source>Nolvar — %1</source>
        <translation>Nolvar — %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Voice detection restarted</source>
        <translation>Розпізнавання голосу перезапущено</translation>
    </message>
    <message>
        <source>Nolvar is listening for speech again with a fresh start.</source>
        <translation>Nolvar знову слухає мовлення — з чистого аркуша.</translation>
    </message>
    <message>
        <source>Voice detection could not be restarted</source>
        <translation>Не вдалося перезапустити розпізнавання голосу</translation>
    </message>
    <message>
        <source>Quit Nolvar and open it again to start voice detection afresh.</source>
        <translation>Закрийте Nolvar і відкрийте знову, щоб заново запустити розпізнавання голосу.</translation>
    </message>
    <message>
        <source>Sign in to dictate</source>
        <translation>Увійдіть, щоб диктувати</translation>
    </message>
    <message>
        <source>Voice detection has started afresh. In Keyboard mode Nolvar listens only while you hold the hotkey.</source>
        <translation>Розпізнавання голосу перезапущено. У режимі клавіатури Nolvar слухає, лише поки ви утримуєте сполучення клавіш.</translation>
    </message>
    <message>
        <source>Waiting for your keyring</source>
        <translation>Очікування в’язки ключів</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerModel</name>
    <message>
        <source>Follows whatever the system picks</source>
        <translation>Як вибере система</translation>
    </message>
    <message>
        <source>Follows whatever the system picks (currently %1)</source>
        <translation>Як вибере система (зараз %1)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системний типовий</translation>
    </message>
    <message>
        <source>Currently the system default</source>
        <translation>Зараз системний типовий</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerSheet</name>
    <message>
        <source>Choose microphone</source>
        <translation>Вибір мікрофона</translation>
    </message>
    <message>
        <source>Pick which mic Nolvar captures from. On Bluetooth headphones, choose your computer’s built-in mic to keep music and video in full stereo — the headset’s own mic would drop everything to mono.</source>
        <translation>Виберіть мікрофон для Nolvar. З Bluetooth-навушниками виберіть вбудований мікрофон комп&apos;ютера, щоб музика й відео лишалися в стерео — мікрофон гарнітури переведе все в моно.</translation>
    </message>
</context>
<context>
    <name>NetworkReachability</name>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>Detects offline / online transitions so the polish layer can degrade gracefully.</source>
        <translation>Відстежує переходи в офлайн та онлайн, щоб шліфування м&apos;яко скорочувало можливості.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Немає мережі</translation>
    </message>
</context>
<context>
    <name>NolvarAlert</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>OnboardingFlowView</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>OnboardingMessagePreview</name>
    <message>
        <source>Example email</source>
        <translation>Приклад листа</translation>
    </message>
    <message>
        <source>Tomorrow’s presentation</source>
        <translation>Завтрашня презентація</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is ready for your review. Please let me know if you have any feedback before tomorrow’s meeting.</source>
        <translation>Добрий день, Майє!

Презентація готова до перегляду. Дайте знати, якщо будуть зауваження до завтрашньої зустрічі.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is complete. Please review it ahead of tomorrow’s meeting so we can confirm the next steps.</source>
        <translation>Добрий день, Майє!

Презентацію завершено. Будь ласка, перегляньте її до завтрашньої зустрічі, щоб ми погодили наступні кроки.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation’s ready. Take a look when you have a moment — we can go through your feedback tomorrow.</source>
        <translation>Привіт, Майє!

Презентація готова. Глянь, коли матимеш хвилинку, — завтра обговоримо твої зауваження.</translation>
    </message>
    <message>
        <source>Maya — presentation’s ready. A quick review today, and we’re set for tomorrow.</source>
        <translation>Майє, презентація готова. Швидко глянь сьогодні — і на завтра все буде.</translation>
    </message>
    <message>
        <source>Hey Maya,

All done with the presentation! Have a look when you get a chance. Let’s chat tomorrow.</source>
        <translation>Привіт, Майє!

Презентація готова! Глянь, коли зможеш. Завтра поговоримо.</translation>
    </message>
</context>
<context>
    <name>OnboardingPreviewToolbar</name>
    <message>
        <source>Onboarding preview controls</source>
        <translation>Керування переглядом знайомства</translation>
    </message>
    <message>
        <source>PREVIEW · NOTHING IS SAVED</source>
        <translation>ПЕРЕГЛЯД · НІЧОГО НЕ ЗБЕРІГАЄТЬСЯ</translation>
    </message>
    <message>
        <source>Previous preview screen</source>
        <translation>Попередній екран</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Exit onboarding preview</source>
        <translation>Вийти з перегляду знайомства</translation>
    </message>
    <message>
        <source>Next preview screen</source>
        <translation>Наступний екран</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
</context>
<context>
    <name>OnboardingSessionClaim</name>
    <message>
        <source>%1 permission is still missing. Grant it in an earlier step or in your desktop’s settings, then try again.</source>
        <translation>Немає дозволу «%1». Надайте його на одному з попередніх кроків або в налаштуваннях системи і спробуйте знову.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar поки не зміг почати запис в острівці. Спробуйте трохи згодом.</translation>
    </message>
</context>
<context>
    <name>OnboardingShell</name>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
</context>
<context>
    <name>OnboardingStoryView</name>
    <message>
        <source>Just speak, and Nolvar types it for you</source>
        <translation>Просто говоріть — Nolvar надрукує за вас</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n вибрано</numerusform>
            <numerusform>%n вибрано</numerusform>
            <numerusform>%n вибрано</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingVoiceprintSampleStore</name>
    <message>
        <source>The voice sample could not be replaced.</source>
        <translation>Не вдалося замінити зразок голосу.</translation>
    </message>
    <message>
        <source>The folder for voice samples could not be created.</source>
        <translation>Не вдалося створити теку для зразків голосу.</translation>
    </message>
    <message>
        <source>Record %1 more voice samples before saving your voiceprint.</source>
        <translation>Залишилося записати зразків голосу: %1. Потім збережіть відбиток.</translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is on its way.</source>
        <translation>Ця сторінка скоро з&apos;явиться.</translation>
    </message>
</context>
<context>
    <name>PaneOnItsWay</name>
    <message>
        <source>This pane is on its way.</source>
        <translation>Цей розділ скоро з&apos;явиться.</translation>
    </message>
</context>
<context>
    <name>PaneSettingsTexts</name>
    <message>
        <source>Max dictation length</source>
        <translation>Макс. тривалість диктування</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation. Above this Nolvar will force-stop even if you’re still speaking.</source>
        <translation>Жорстка межа одного диктування. Далі Nolvar зупинить запис, навіть якщо ви ще говорите.</translation>
    </message>
    <message>
        <source>End-of-utterance pause</source>
        <translation>Пауза наприкінці фрази</translation>
    </message>
    <message>
        <source>How long Nolvar waits after you stop speaking before sending the dictation.</source>
        <translation>Скільки Nolvar чекає після того, як ви замовкли, перш ніж надіслати диктування.</translation>
    </message>
    <message>
        <source>Stitching window</source>
        <translation>Вікно склеювання</translation>
    </message>
    <message>
        <source>If you start speaking again within this window, both utterances become one message.</source>
        <translation>Якщо ви знову заговорите в межах цього вікна, обидві фрази стануть одним повідомленням.</translation>
    </message>
    <message>
        <source>Silence detection sensitivity</source>
        <translation>Чутливість до тиші</translation>
    </message>
    <message>
        <source>How strict Nolvar is about deciding you stopped. Lower = closes faster but may cut mid-sentence; higher = more patient, more tolerant of pauses.</source>
        <translation>Наскільки суворо Nolvar вирішує, що ви закінчили. Нижче — закриває швидше, але може обірвати на півслові; вище — терплячіше до пауз.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Впевненість у слові завершення</translation>
    </message>
    <message>
        <source>Acoustic sensitivity</source>
        <translation>Акустична чутливість</translation>
    </message>
    <message>
        <source>How confident the acoustic model must be before it wakes Nolvar. Lower = catches more voices and accents but may fire on similar-sounding words; higher = stricter.</source>
        <translation>Наскільки впевненою має бути акустична модель, щоб розбудити Nolvar. Нижче — ловить більше голосів і акцентів, але може спрацьовувати на схожі слова; вище — суворіше.</translation>
    </message>
    <message>
        <source>Minimum confidence required for Nolvar to accept an end-word like “send”. Higher = fewer false-positive cuts on conversational speech.</source>
        <translation>Мінімальна впевненість, за якої Nolvar приймає слово завершення на кшталт «send». Вище — менше хибних обривів у розмовному мовленні.</translation>
    </message>
</context>
<context>
    <name>PasteFailedContent</name>
    <message>
        <source>Paste failed. Polished message: %1. Press Ctrl+Alt+V to insert.</source>
        <translation>Не вдалося вставити. Відшліфоване повідомлення: %1. Натисніть Ctrl+Alt+V, щоб вставити.</translation>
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
        <translation>Nolvar не побачив, яке поле у фокусі, і нічого не ввів; текст у буфері обміну.</translation>
    </message>
    <message>
        <source>Accessibility permission denied</source>
        <translation>Доступ до спеціальних можливостей заборонено</translation>
    </message>
    <message>
        <source>Couldn’t send the paste keys to the desktop.</source>
        <translation>Не вдалося передати системі клавіші вставлення.</translation>
    </message>
    <message>
        <source>Another window came to the front before the paste.</source>
        <translation>Перед вставленням на передній план вийшло інше вікно.</translation>
    </message>
    <message>
        <source>Nolvar doesn’t paste into password or authentication fields; the text is on the clipboard.</source>
        <translation>Nolvar не вставляє текст у поля паролів і входу; текст у буфері обміну.</translation>
    </message>
    <message>
        <source>Sign in to paste dictations.</source>
        <translation>Увійдіть, щоб вставляти диктування.</translation>
    </message>
    <message>
        <source>The paste was sent but the text field didn’t change.</source>
        <translation>Вставлення надіслано, але текстове поле не змінилося.</translation>
    </message>
</context>
<context>
    <name>PendingStepView</name>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>PerAppVisual</name>
    <message>
        <source>CHAT</source>
        <translation>ЧАТ</translation>
    </message>
    <message>
        <source>MAIL</source>
        <translation>ПОШТА</translation>
    </message>
    <message>
        <source>DOCS</source>
        <translation>ДОКУМЕНТИ</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>КОД</translation>
    </message>
</context>
<context>
    <name>PermissionBannerModel</name>
    <message>
        <source>%1 is required.</source>
        <translation>Потрібен дозвіл «%1».</translation>
    </message>
    <message>
        <source>Without it Nolvar can’t transcribe a single word.</source>
        <translation>Без нього Nolvar не розшифрує жодного слова.</translation>
    </message>
    <message>
        <source>Speech Recognition is required for wake words and end-word auto-stop.</source>
        <translation>Розпізнавання мовлення потрібне для слів активації та автозупинки за словом завершення.</translation>
    </message>
    <message>
        <source>Accessibility is required to insert polished text into the focused app.</source>
        <translation>Спеціальні можливості потрібні, щоб вставляти відшліфований текст у застосунок із фокусом.</translation>
    </message>
    <message>
        <source>Keyboard access is required for the global hotkey to work while other apps are focused.</source>
        <translation>Доступ до клавіатури потрібен, щоб глобальна гаряча клавіша працювала, коли активні інші застосунки.</translation>
    </message>
</context>
<context>
    <name>PermissionGateModel</name>
    <message>
        <source>Checking the current permission state for this mode.</source>
        <translation>Перевірка дозволів для цього режиму.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. Wake Word needs Microphone and Speech Recognition before it starts.</source>
        <translation>Рядки нижче взято з одного актуального знімка дозволів. Для слова активації перед запуском потрібні мікрофон і розпізнавання мовлення.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. This mode needs Microphone before dictation starts.</source>
        <translation>Рядки нижче взято з одного актуального знімка дозволів. Для цього режиму перед диктуванням потрібен мікрофон.</translation>
    </message>
    <message>
        <source>Continue to Nolvar</source>
        <translation>Перейти до Nolvar</translation>
    </message>
    <message>
        <source>Checking permissions...</source>
        <translation>Перевірка дозволів...</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Still need: %1</source>
        <translation>Ще потрібно: %1</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID застосунку</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Виконуваний файл</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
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
        <translation>мікрофон</translation>
    </message>
    <message>
        <source>speech</source>
        <translation>мовлення</translation>
    </message>
    <message>
        <source>accessibility</source>
        <translation>спеціальні можливості</translation>
    </message>
    <message>
        <source>keyboard access</source>
        <translation>доступ до клавіатури</translation>
    </message>
</context>
<context>
    <name>PermissionRowView</name>
    <message>
        <source>CHECKING</source>
        <translation>ПЕРЕВІРКА</translation>
    </message>
</context>
<context>
    <name>PermissionWatcher</name>
    <message>
        <source>GRANTED</source>
        <translation>НАДАНО</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Дозволити</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Відкрити налаштування</translation>
    </message>
</context>
<context>
    <name>PermissionWatcherTexts</name>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Розпізнавання мовлення</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Спеціальні можливості</translation>
    </message>
    <message>
        <source>Required to record dictation audio.</source>
        <translation>Потрібен для запису звуку диктування.</translation>
    </message>
    <message>
        <source>Required to paste polished text into the focused app via Ctrl+V.</source>
        <translation>Потрібні, щоб вставляти відшліфований текст у застосунок із фокусом через Ctrl+V.</translation>
    </message>
    <message>
        <source>Required to detect dictation and clipboard shortcuts from any app. No live read of what you actually type.</source>
        <translation>Потрібен, щоб ловити комбінації клавіш диктування й буфера обміну в будь-якому застосунку. Набраний текст не читається.</translation>
    </message>
    <message>
        <source>Permission watcher</source>
        <translation>Контроль дозволів</translation>
    </message>
    <message>
        <source>Monitors mic / accessibility / speech / input-monitoring permission state.</source>
        <translation>Стежить за дозволами: мікрофон / спец. можливості / мовлення / моніторинг введення.</translation>
    </message>
    <message>
        <source>Microphone permission not yet requested</source>
        <translation>Доступ до мікрофона ще не запитано</translation>
    </message>
    <message>
        <source>Microphone permission denied. Open your desktop’s Sound settings → Input and choose a microphone that is not muted.</source>
        <translation>Доступ до мікрофона заборонено. Відкрийте в системі налаштування звуку → Вхід і виберіть мікрофон, який не вимкнено.</translation>
    </message>
    <message>
        <source>Microphone permission state unknown</source>
        <translation>Стан доступу до мікрофона невідомий</translation>
    </message>
    <message>
        <source>Optional permissions pending: %1</source>
        <translation>Очікують необов&apos;язкові дозволи: %1</translation>
    </message>
    <message>
        <source>Your desktop allows this, but the running Nolvar has not picked it up yet. Quit and relaunch Nolvar.</source>
        <translation>Система це дозволяє, але запущений Nolvar ще не помітив змін. Закрийте й знову запустіть Nolvar.</translation>
    </message>
    <message>
        <source>Keyboard Access</source>
        <translation>Доступ до клавіатури</translation>
    </message>
    <message>
        <source>Required for wake-word matching and end-word auto-stop, which listen on this computer only.</source>
        <translation>Потрібно для розпізнавання слова активації та автозупинки за словом завершення — вони слухають лише на цьому комп’ютері.</translation>
    </message>
</context>
<context>
    <name>PermissionsGateView</name>
    <message>
        <source>LET’S GET NOLVAR READY</source>
        <translation>ГОТУЄМО NOLVAR</translation>
    </message>
    <message>
        <source>Required permissions for Nolvar.</source>
        <translation>Дозволи, потрібні Nolvar.</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>ОБОВ&apos;ЯЗКОВО</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Which build is this?</source>
        <translation>Що це за збірка?</translation>
    </message>
    <message>
        <source>Nolvar reads each permission from this desktop session: a reachable capture source, the accessibility bus and input access. The rows below name the build that is running.</source>
        <translation>Nolvar перевіряє кожен дозвіл у цьому сеансі: доступне джерело звуку, шину спеціальних можливостей і доступ до введення. Нижче вказано запущену збірку.</translation>
    </message>
</context>
<context>
    <name>PermissionsStepView</name>
    <message>
        <source>Let’s make your computer listen.</source>
        <translation>Нехай комп&apos;ютер вас чує.</translation>
    </message>
    <message>
        <source>A few permissions let Nolvar hear you and write wherever you work. You’re in control of each one.</source>
        <translation>Кілька дозволів дадуть Nolvar чути вас і писати там, де ви працюєте. Кожен — під вашим контролем.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Grant all four to continue (%1/%2)</source>
        <translation>Надайте всі чотири, щоб продовжити (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with limited setup</source>
        <translation>Продовжити з обмеженнями</translation>
    </message>
    <message>
        <source>Microphone is enough to start. The remaining grants unlock wake word, paste, and global hotkeys — grant them anytime in Settings → System.</source>
        <translation>Для початку досить мікрофона. Решта дозволів відкриває слово активації, вставлення і глобальні клавіші — надати їх можна будь-коли в Налаштування → Система.</translation>
    </message>
</context>
<context>
    <name>PillContent</name>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Voice not recognized</source>
        <translation>Голос не розпізнано</translation>
    </message>
</context>
<context>
    <name>PolishIntensities</name>
    <message>
        <source>Fast</source>
        <translation>Швидко</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очищення</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Переписування</translation>
    </message>
    <message>
        <source>No AI for normal dictation. If a saved snippet matches, Nolvar uses Tidy to fill it from your speech.</source>
        <translation>Без ШІ для звичайного диктування. Якщо підходить збережений фрагмент, Nolvar заповнює його з мовлення в режимі «Редагування».</translation>
    </message>
    <message>
        <source>Punctuation, filler removal, self-corrections. Words stay as you said them.</source>
        <translation>Пунктуація, вилучення слів-паразитів, самовиправлення. Слова лишаються вашими.</translation>
    </message>
    <message>
        <source>Light grammar fixes. Voice preserved. About 95% your original words.</source>
        <translation>Легке виправлення граматики. Голос зберігається. Близько 95% ваших слів.</translation>
    </message>
    <message>
        <source>Full polish with tone applied. Restructures for the target format (e.g. email).</source>
        <translation>Повне шліфування з тоном. Перебудовує текст під формат (наприклад, лист).</translation>
    </message>
</context>
<context>
    <name>PolishPane</name>
    <message>
        <source>Polish</source>
        <translation>Шліфування</translation>
    </message>
    <message>
        <source>The voice Nolvar writes in by default — used for every app that has no per-app override. Apps with their own settings in Apps win when focused.</source>
        <translation>Голос, яким Nolvar пише типово, — для всіх застосунків без власного налаштування. Застосунки з налаштуваннями в розділі «Застосунки» мають пріоритет, коли у фокусі.</translation>
    </message>
    <message>
        <source>Polish style</source>
        <translation>Стиль шліфування</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>Polish in a named register — pick one below.</source>
        <translation>Шліфування у вибраному тоні — виберіть нижче.</translation>
    </message>
    <message>
        <source>Custom prompt</source>
        <translation>Власний запит</translation>
    </message>
    <message>
        <source>Use your own free-form polish instruction for every app.</source>
        <translation>Власна інструкція для шліфування в усіх застосунках.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Власний запит для шліфування</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation. Applies to every app that has no per-app prompt of its own. One paragraph max.</source>
        <translation>Опишіть простими словами, як Nolvar має переписувати диктування. Діє в усіх застосунках без власного запиту. Не більше абзацу.</translation>
    </message>
    <message>
        <source>Tone presets</source>
        <translation>Готові тони</translation>
    </message>
    <message>
        <source>Default polish intensity</source>
        <translation>Типовий ступінь шліфування</translation>
    </message>
    <message>
        <source>How much Nolvar cleans up your text after transcription. Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting. Apps with their own intensity in Apps win when focused.</source>
        <translation>Наскільки Nolvar виправляє текст після розшифровки. «Швидко» працює локально, якщо не підійшов збережений фрагмент; для такого диктування використовується «Редагування». «Переписування» повністю змінює форму. Застосунки з власним ступенем у розділі «Застосунки» мають пріоритет.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Ступінь шліфування</translation>
    </message>
</context>
<context>
    <name>PolishPaneModel</name>
    <message>
        <source>Your tone choice could not be saved, so it may be lost when Nolvar quits.</source>
        <translation>Не вдалося зберегти вибір тону, він може зникнути після виходу з Nolvar.</translation>
    </message>
</context>
<context>
    <name>PostAction</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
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
        <translation>Лише вставити. Надішлете самі.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Натиснути Enter після вставлення — надсилання форм і чатів за Enter.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Натиснути Ctrl+Enter — надсилання в Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Натиснути ⇧+Enter — новий рядок там, де Enter надсилає.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab, потім Enter — заголовки карток Trello, описи Jira.</translation>
    </message>
</context>
<context>
    <name>PostActions</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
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
        <translation>Лише вставити. Надішлете самі.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Натиснути Enter після вставлення — надсилання форм і чатів за Enter.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Натиснути Ctrl+Enter — надсилання в Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Натиснути ⇧+Enter — новий рядок там, де Enter надсилає.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab, потім Enter — заголовки карток Trello, описи Jira.</translation>
    </message>
</context>
<context>
    <name>PracticeStepModel</name>
    <message>
        <source>ok so quick update, the thing we talked about is basically done, i’ll send the details over in a bit and we can figure out next steps</source>
        <translation>коротше, швидко по ділу, те, про що говорили, в принципі готове, трохи згодом скину подробиці і вирішимо, що далі</translation>
    </message>
    <message>
        <source>POLISHED · %1</source>
        <translation>ВІДШЛІФОВАНО · %1</translation>
    </message>
    <message>
        <source>Say the phrase below using %1 — the mode you picked. Nolvar will polish it in your “%2” tone, and you can re-polish it into any other tone right from the island.</source>
        <translation>Скажіть фразу нижче, використовуючи %1 — вибраний режим. Nolvar відшліфує її в тоні «%2», а в острівці можна одразу перешліфувати її в будь-якому іншому тоні.</translation>
    </message>
    <message>
        <source>Just start talking — no button. Nolvar begins when it hears your voice and stops on its own when you pause.</source>
        <translation>Просто почніть говорити — без кнопок. Nolvar починає, почувши голос, і сам зупиняється на паузі.</translation>
    </message>
    <message>
        <source>Say “%1” out loud, then the phrase. Nolvar opens the moment it hears the wake word and closes when you pause.</source>
        <translation>Скажіть уголос «%1», потім фразу. Nolvar відкривається, почувши слово активації, і закривається на паузі.</translation>
    </message>
    <message>
        <source>Press and hold the button below and speak, then release when you’re done. In daily use: double-press-and-hold the touchpad or mouse, or hold %1.</source>
        <translation>Натисніть і утримуйте кнопку нижче, говоріть, потім відпустіть. У звичайній роботі: подвійне натискання з утриманням на тачпаді чи миші або утримання %1.</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>гарячу клавішу диктування</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Завершити в острівці</translation>
    </message>
    <message>
        <source>Just start talking…</source>
        <translation>Просто почніть говорити…</translation>
    </message>
    <message>
        <source>Waiting for the wake word…</source>
        <translation>Очікування слова активації…</translation>
    </message>
    <message>
        <source>Hold the button to talk</source>
        <translation>Утримуйте кнопку й говоріть</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Відшліфовано</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>Очікування слова активації</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Слухаю</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Microphone and Speech Recognition are needed for the wake word. Grant them in an earlier step, then come back.</source>
        <translation>Для слова активації потрібні мікрофон і розпізнавання мовлення. Надайте їх на попередньому кроці й поверніться.</translation>
    </message>
    <message>
        <source>Microphone access is needed. Grant it in an earlier step, then come back.</source>
        <translation>Потрібен доступ до мікрофона. Надайте його на попередньому кроці й поверніться.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the message again.</source>
        <translation>Нічого не чути. Скажіть повідомлення ще раз.</translation>
    </message>
</context>
<context>
    <name>PracticeStepView</name>
    <message>
        <source>Try it for real.</source>
        <translation>Спробуйте насправді.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Скажіть, наприклад</translation>
    </message>
    <message>
        <source>Speak naturally in any language you chose — Nolvar cleans up the rough edges.</source>
        <translation>Говоріть природно будь-якою вибраною мовою — Nolvar згладить шорсткості.</translation>
    </message>
    <message>
        <source>How to do it · %1</source>
        <translation>Як це зробити · %1</translation>
    </message>
    <message>
        <source>Your first draft</source>
        <translation>Ваша перша чернетка</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Тут з&apos;явиться готовий текст.</translation>
    </message>
    <message>
        <source>Want a different feel? Tap a tone in the island below to hear it re-polished — that’s how you change tone anytime.</source>
        <translation>Хочете інакше? Натисніть тон в острівці нижче, щоб почути нове шліфування, — так тон змінюється будь-коли.</translation>
    </message>
    <message>
        <source>%1/%2 samples</source>
        <translation>Зразків: %1/%2</translation>
    </message>
    <message>
        <source>Listening — keep talking…</source>
        <translation>Слухаю — продовжуйте…</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <translation>Утримуйте й говоріть</translation>
    </message>
    <message>
        <source>Not starting? Tap to record</source>
        <translation>Не починається? Натисніть для запису</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Дані й конфіденційність</translation>
    </message>
    <message>
        <source>How Nolvar handles your audio, transcripts, and account data.</source>
        <translation>Як Nolvar поводиться з вашим звуком, розшифровками і даними облікового запису.</translation>
    </message>
    <message>
        <source>RETENTION</source>
        <translation>ЗБЕРІГАННЯ</translation>
    </message>
    <message>
        <source>Audio retention</source>
        <translation>Зберігання звуку</translation>
    </message>
    <message>
        <source>Recordings are deleted from our servers immediately after polish.</source>
        <translation>Записи видаляються з наших серверів одразу після шліфування.</translation>
    </message>
    <message>
        <source>Zero retention</source>
        <translation>Без зберігання</translation>
    </message>
    <message>
        <source>Local history</source>
        <translation>Локальна історія</translation>
    </message>
    <message>
        <source>Dictations stay on this computer.</source>
        <translation>Диктування залишаються на цьому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>ДІАГНОСТИКА</translation>
    </message>
    <message>
        <source>Write local diagnostic log</source>
        <translation>Вести локальний журнал діагностики</translation>
    </message>
    <message>
        <source>Share diagnostics with Nolvar</source>
        <translation>Надсилати діагностику до Nolvar</translation>
    </message>
    <message>
        <source>Periodically sends the recent event log (never your recordings or dictated text — content is stripped before it is written) so we can fix problems on real setups. One snapshot per account, replaced on every upload.</source>
        <translation>Періодично надсилає журнал останніх подій (без записів і надиктованого тексту — вміст вилучається до запису), щоб ми виправляли проблеми на реальних системах. Один знімок на обліковий запис, замінюється під час кожного надсилання.</translation>
    </message>
    <message>
        <source>COMPLIANCE</source>
        <translation>ВІДПОВІДНІСТЬ</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>GDPR</translation>
    </message>
    <message>
        <source>Data export + delete on request.</source>
        <translation>Експорт і видалення даних на запит.</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Завжди ввімкнено</translation>
    </message>
</context>
<context>
    <name>PrivacyPaneModel</name>
    <message>
        <source>Stores recent app events on this computer for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Зберігає останні події застосунку на цьому комп&apos;ютері для звернень до підтримки. Вимкніть, якщо не хочете записів на диску.</translation>
    </message>
    <message>
        <source>Stores recent app events to %1 for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Зберігає останні події застосунку в %1 для звернень до підтримки. Вимкніть, якщо не хочете записів на диску.</translation>
    </message>
</context>
<context>
    <name>ReadinessTexts</name>
    <message>
        <source>Starting up</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Запуск мікрофона</translation>
    </message>
    <message>
        <source>Loading wake-word recogniser</source>
        <translation>Завантаження розпізнавача слова активації</translation>
    </message>
    <message>
        <source>Warming up voice detection</source>
        <translation>Підготовка визначення голосу</translation>
    </message>
    <message>
        <source>Calibrating voice gate</source>
        <translation>Калібрування голосового фільтра</translation>
    </message>
    <message>
        <source>Downloading voice model</source>
        <translation>Завантаження голосової моделі</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>Дозволити мікрофон</translation>
    </message>
    <message>
        <source>Microphone denied</source>
        <translation>Мікрофон заборонено</translation>
    </message>
    <message>
        <source>Mic unavailable</source>
        <translation>Мікрофон недоступний</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Дозволити спец. можливості</translation>
    </message>
    <message>
        <source>Accessibility denied</source>
        <translation>Спец. можливості заборонено</translation>
    </message>
    <message>
        <source>Allow Speech Recognition</source>
        <translation>Дозволити розпізнавання мовлення</translation>
    </message>
    <message>
        <source>Speech Recognition denied</source>
        <translation>Розпізнавання мовлення заборонено</translation>
    </message>
    <message>
        <source>Enroll your voice</source>
        <translation>Запишіть свій голос</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Немає мережі</translation>
    </message>
    <message>
        <source>Backend unavailable</source>
        <translation>Сервер недоступний</translation>
    </message>
    <message>
        <source>Storage error</source>
        <translation>Помилка сховища</translation>
    </message>
    <message>
        <source>Headset mic guarded</source>
        <translation>Мікрофон гарнітури захищено</translation>
    </message>
    <message>
        <source>Listening stopped</source>
        <translation>Прослуховування зупинено</translation>
    </message>
    <message>
        <source>Allow Keyboard Access</source>
        <translation>Дозволити доступ до клавіатури</translation>
    </message>
    <message>
        <source>Keyboard Access denied</source>
        <translation>Доступ до клавіатури заборонено</translation>
    </message>
</context>
<context>
    <name>RecentDictationsModel</name>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Учора</translation>
    </message>
    <message>
        <source>Not delivered: Nolvar quit before this dictation was finished</source>
        <translation>Не доставлено: Nolvar закрився до того, як цей диктант було завершено</translation>
    </message>
    <message>
        <source>Not delivered: the text was left in the clipboard to paste by hand</source>
        <translation>Не доставлено: текст залишено в буфері обміну, щоб вставити його вручну</translation>
    </message>
</context>
<context>
    <name>RetryError</name>
    <message>
        <source>Couldn’t bring %1 to the foreground for paste.</source>
        <translation>Не вдалося вивести %1 на передній план для вставлення.</translation>
    </message>
    <message>
        <source>This event isn’t retryable.</source>
        <translation>Цю подію не можна повторити.</translation>
    </message>
    <message>
        <source>Audio file no longer exists — can’t re-transcribe.</source>
        <translation>Аудіофайлу більше немає — повторна розшифровка неможлива.</translation>
    </message>
</context>
<context>
    <name>RightRailModel</name>
    <message>
        <source>Unlocked — your voice signature is active.</source>
        <translation>Відкрито — ваш голосовий підпис активний.</translation>
    </message>
    <message>
        <source>Discover how you use your voice.</source>
        <translation>Дізнайтеся, як ви користуєтеся голосом.</translation>
    </message>
    <message>
        <source>UNLOCKED</source>
        <translation>ВІДКРИТО</translation>
    </message>
    <message>
        <source>Unlocks in %1 words</source>
        <translation>Відкриється після слів: %1</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <comment>unit after a count of days</comment>
        <translation>
            <numerusform>день</numerusform>
            <numerusform>дні</numerusform>
            <numerusform>днів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RightRailView</name>
    <message>
        <source>· Session</source>
        <translation>· Сеанс</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>усього слів</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>сл/хв</translation>
    </message>
    <message>
        <source>Voice profile</source>
        <translation>Голосовий профіль</translation>
    </message>
    <message>
        <source>Your Voice Profile</source>
        <translation>Ваш голосовий профіль</translation>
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
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Очистити пошук</translation>
    </message>
</context>
<context>
    <name>ServiceHealth</name>
    <message>
        <source>Degraded: %1</source>
        <translation>Працює з перебоями: %1</translation>
    </message>
    <message>
        <source>Failed (retry in %1s): %2</source>
        <translation>Збій (повтор за %1 с): %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Збій: %1</translation>
    </message>
    <message>
        <source>Fatal: %1</source>
        <translation>Критичний збій: %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Не запущено</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Працює</translation>
    </message>
    <message>
        <source>One or more services in fatal state</source>
        <translation>Одна або кілька служб у критичному стані</translation>
    </message>
</context>
<context>
    <name>ServiceHealthPane</name>
    <message>
        <source>Service health</source>
        <translation>Стан служб</translation>
    </message>
    <message>
        <source>Live status of every critical background service. Tap Restart on any service that’s stuck in an error state.</source>
        <translation>Поточний стан усіх важливих фонових служб. Натисніть «Перезапустити» біля служби, що застрягла в помилці.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Загалом</translation>
    </message>
    <message>
        <source>Restarting…</source>
        <translation>Перезапуск…</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустити</translation>
    </message>
    <message>
        <source>No services registered yet.</source>
        <translation>Служби ще не зареєстровано.</translation>
    </message>
    <message>
        <source>Services register themselves on startup. If this list stays empty, check that ambient listening is enabled.</source>
        <translation>Служби реєструються під час запуску. Якщо список залишається порожнім, перевірте, чи ввімкнено фонове прослуховування.</translation>
    </message>
    <message>
        <source>Service health is rebuilt fresh on every app launch. Background recovery (retry, watchdog, auto-restart) runs automatically for most failures — the Restart button is for cases where automatic recovery has exhausted its budget.</source>
        <translation>Стан служб збирається наново під час кожного запуску. Фонове відновлення (повтори, сторож, автоперезапуск) у більшості збоїв спрацьовує саме — кнопка «Перезапустити» потрібна, коли воно вичерпало спроби.</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>файл займає %1 байтів, більше ніж %2</translation>
    </message>
    <message>
        <source>the file nests %1 lists or maps, more than %2</source>
        <translation>у файлі %1 вкладених списків або словників, більше ніж %2</translation>
    </message>
    <message>
        <source>the file holds a stored value of a kind Nolvar never writes (%1)</source>
        <translation>у файлі є значення такого типу, якого Nolvar ніколи не записує (%1)</translation>
    </message>
    <message>
        <source>a stored value is cut short or damaged</source>
        <translation>збережене значення обрізане або пошкоджене</translation>
    </message>
    <message>
        <source>a stored list claims %1 entries, more than it holds</source>
        <translation>збережений список заявляє %1 елементів — більше, ніж у ньому є</translation>
    </message>
    <message>
        <source>the file nests lists or maps more than %1 deep</source>
        <translation>у файлі списки або словники вкладені глибше ніж на %1 рівнів</translation>
    </message>
</context>
<context>
    <name>SettingsPaneTexts</name>
    <message>
        <source>Activation</source>
        <translation>Активація</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Шліфування</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Після вставлення</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Інтерфейс</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Smart Typing</source>
        <translation>Розумне введення</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Дані й конфіденційність</translation>
    </message>
    <message>
        <source>Voice Lab</source>
        <translation>Лабораторія голосу</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Для розробників</translation>
    </message>
</context>
<context>
    <name>SettingsRootView</name>
    <message>
        <source>· Settings</source>
        <translation>· Налаштування</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>ДІАГНОСТИКА</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>SidebarModel</name>
    <message>
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Словник</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Фрагменти</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команди</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Застосунки</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Оновити %1</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Встановити %1</translation>
    </message>
    <message>
        <source>Package updates</source>
        <translation>Оновлення пакунків</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Помилка оновлення</translation>
    </message>
    <message>
        <source>Check updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Checking updates</source>
        <translation>Перевірка оновлень</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Актуальна версія</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Оновлення вимк. (dev)</translation>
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
        <translation>З поверненням.</translation>
    </message>
    <message>
        <source>Your voice. Your Nolvar.</source>
        <translation>Ваш голос. Ваш Nolvar.</translation>
    </message>
    <message>
        <source>Your session expired. Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Сеанс завершився. Увійдіть знову, щоб диктувати далі, — налаштування і голосовий профіль залишаються на цьому комп&apos;ютері. Вхід завершиться в браузері, і ви повернетеся сюди автоматично.</translation>
    </message>
    <message>
        <source>Sign in to start turning speech into finished writing. Your browser will open, then bring you right back here.</source>
        <translation>Увійдіть, щоб перетворювати мовлення на готовий текст. Відкриється браузер, а потім ви одразу повернетеся сюди.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Продовжити з Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Продовжити з Google</translation>
    </message>
    <message>
        <source>Opening your browser…</source>
        <translation>Відкривається браузер…</translation>
    </message>
    <message>
        <source>Finish in your browser — you’ll come back here automatically.</source>
        <translation>Завершіть вхід у браузері — ви повернетеся сюди автоматично.</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Завершення входу…</translation>
    </message>
    <message>
        <source>Nothing happened? Start over</source>
        <translation>Нічого не сталося? Почати знову</translation>
    </message>
    <message>
        <source>By signing in you agree to our Terms and Privacy Policy.</source>
        <translation>Входячи, ви приймаєте Умови та Політику конфіденційності.</translation>
    </message>
    <message>
        <source>You signed out.</source>
        <translation>Ви вийшли з облікового запису.</translation>
    </message>
    <message>
        <source>Sign in to dictate.</source>
        <translation>Увійдіть, щоб диктувати.</translation>
    </message>
    <message>
        <source>Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Увійдіть знову, щоб продовжити диктування, — налаштування й голосовий профіль залишаються на цьому комп’ютері. Вхід завершиться в браузері, після чого ви автоматично повернетеся сюди.</translation>
    </message>
    <message>
        <source>Sign in to keep turning speech into finished writing — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Увійдіть, щоб і далі перетворювати мовлення на готовий текст, — налаштування й голосовий профіль залишаються на цьому комп’ютері. Вхід завершиться в браузері, після чого ви автоматично повернетеся сюди.</translation>
    </message>
    <message>
        <source>Waiting for your keyring.</source>
        <translation>Очікування в’язки ключів.</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which is locked or isn’t answering yet. Unlock it and you’re back in by yourself — there’s no need to sign in again.</source>
        <translation>Nolvar зберігає ваш вхід у в’язці ключів, яка заблокована або поки не відповідає. Розблокуйте її, і вхід повернеться сам — входити знову не потрібно.</translation>
    </message>
</context>
<context>
    <name>SignedInCard</name>
    <message>
        <source>Signed in</source>
        <translation>Вхід виконано</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Use another account</source>
        <translation>Інший обліковий запис</translation>
    </message>
    <message>
        <source>You can continue with this account or sign out and connect a different Apple/Google account.</source>
        <translation>Можна продовжити з цим обліковим записом або вийти й підключити інший обліковий запис Apple/Google.</translation>
    </message>
</context>
<context>
    <name>SilencePauseSettings</name>
    <message>
        <source>%1 S</source>
        <translation>%1 С</translation>
    </message>
</context>
<context>
    <name>SingleInstanceRule</name>
    <message>
        <source>Another program took Nolvar’s place</source>
        <translation>Інша програма зайняла місце Nolvar</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>невідома програма</translation>
    </message>
    <message>
        <source>%1 (process %2) holds the name Nolvar uses on the session bus, but it is not Nolvar. Nolvar hands it nothing and runs on its own; quit that program before you start Nolvar again.</source>
        <translation>%1 (процес %2) займає ім&apos;я, яке Nolvar використовує на сеансовій шині, але це не Nolvar. Nolvar нічого їй не передає і працює самостійно; закрийте цю програму, перш ніж знову запускати Nolvar.</translation>
    </message>
</context>
<context>
    <name>SnippetEditorModel</name>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>Рядків: %1 · символів: %2</translation>
    </message>
    <message>
        <source>Edit snippet</source>
        <translation>Змінити фрагмент</translation>
    </message>
    <message>
        <source>Teach Nolvar a snippet</source>
        <translation>Навчити Nolvar фрагмента</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n символ</numerusform>
            <numerusform>%n символи</numerusform>
            <numerusform>%n символів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetEditorSheet</name>
    <message>
        <source>Say a short trigger — get a full block of text back.</source>
        <translation>Скажіть короткий тригер — отримайте цілий блок тексту.</translation>
    </message>
    <message>
        <source>Click to disable (won’t fire)</source>
        <translation>Натисніть, щоб вимкнути (не спрацює)</translation>
    </message>
    <message>
        <source>Click to enable</source>
        <translation>Натисніть, щоб увімкнути</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>WHEN YOU SAY</source>
        <translation>КОЛИ ВИ КАЖЕТЕ</translation>
    </message>
    <message>
        <source>your trigger</source>
        <translation>ваш тригер</translation>
    </message>
    <message>
        <source>your expansion text</source>
        <translation>текст підстановки</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>ЗАПУСК</translation>
    </message>
    <message>
        <source>sig</source>
        <translation>підп</translation>
    </message>
    <message>
        <source>EXPANSION</source>
        <translation>ПІДСТАНОВКА</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>РЕЖИМ</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Verbatim</source>
        <translation>Дослівно</translation>
    </message>
    <message>
        <source>Fill from speech</source>
        <translation>Заповнити з мовлення</translation>
    </message>
    <message>
        <source>Always insert the body exactly as written (signatures, addresses, canned replies).</source>
        <translation>Завжди вставляти текст точно як написано (підписи, адреси, готові відповіді).</translation>
    </message>
    <message>
        <source>Always treat the body as a format and organize your dictation into its sections. A match uses Tidy when the app is set to Fast.</source>
        <translation>Завжди вважати текст форматом і розкладати диктування за його розділами. Збіг використовує «Редагування», якщо в застосунку вибрано «Швидко».</translation>
    </message>
    <message>
        <source>Nolvar decides: insert the text as-is, or fill a template from your dictation. A match can use Tidy even when the app is set to Fast.</source>
        <translation>Nolvar вирішує сам: вставити текст як є або заповнити шаблон із диктування. Збіг може використати «Редагування», навіть якщо в застосунку вибрано «Швидко».</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Змінні</translation>
    </message>
    <message>
        <source>INSERT VARIABLE</source>
        <translation>ВСТАВИТИ ЗМІННУ</translation>
    </message>
    <message>
        <source>Variables resolve at the moment you dictate.</source>
        <translation>Змінні підставляються в момент диктування.</translation>
    </message>
    <message numerus="yes">
        <source>Fire in %n apps</source>
        <translation>
            <numerusform>Працює в %n застосунку</numerusform>
            <numerusform>Працює в %n застосунках</numerusform>
            <numerusform>Працює в %n застосунках</numerusform>
        </translation>
    </message>
    <message>
        <source>Fire in all apps</source>
        <translation>Працює в усіх застосунках</translation>
    </message>
    <message>
        <source>PICK APPS</source>
        <translation>ВИБРАТИ ЗАСТОСУНКИ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Custom app IDs</source>
        <translation>Власні ID застосунків</translation>
    </message>
    <message>
        <source>Comma-separated desktop app IDs. For apps not in the list above.</source>
        <translation>ID застосунків через кому. Для застосунків, яких немає у списку вище.</translation>
    </message>
    <message>
        <source>Save snippet</source>
        <translation>Зберегти фрагмент</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Заповніть обидва поля</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n символ</numerusform>
            <numerusform>%n символи</numerusform>
            <numerusform>%n символів</numerusform>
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
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 год</translation>
    </message>
    <message>
        <source>use</source>
        <translation>використання</translation>
    </message>
    <message>
        <source>uses</source>
        <translation>використань</translation>
    </message>
    <message>
        <source>snippet</source>
        <translation>фрагмент</translation>
    </message>
    <message>
        <source>snippets</source>
        <translation>фрагментів</translation>
    </message>
    <message>
        <source>trigger fired</source>
        <translation>спрацювання</translation>
    </message>
    <message>
        <source>triggers fired</source>
        <translation>спрацювань</translation>
    </message>
    <message>
        <source>saved typing</source>
        <translation>заощаджено набору</translation>
    </message>
    <message>
        <source>Couldn’t export the snippets: %1</source>
        <translation>Не вдалося експортувати фрагменти: %1</translation>
    </message>
</context>
<context>
    <name>SnippetVariableResolver</name>
    <message>
        <source>Today’s date</source>
        <translation>Сьогоднішня дата</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Поточний час</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обміну</translation>
    </message>
    <message>
        <source>Whatever you copied last</source>
        <translation>Те, що ви скопіювали останнім</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Поточний застосунок</translation>
    </message>
    <message>
        <source>Your email</source>
        <translation>Ваша пошта</translation>
    </message>
    <message>
        <source>From your Nolvar sign-in</source>
        <translation>З входу в Nolvar</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше ім&apos;я</translation>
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
        <translation>Рядків: %1 · символів: %2</translation>
    </message>
    <message>
        <source>NEVER FIRED</source>
        <translation>НЕ СПРАЦЬОВУВАВ</translation>
    </message>
    <message>
        <source>· Snippets</source>
        <translation>· Фрагменти</translation>
    </message>
    <message>
        <source>Speak short. Send long.</source>
        <translation>Кажіть коротко. Надсилайте довго.</translation>
    </message>
    <message>
        <source>Trigger any block of text with a short voice cue.</source>
        <translation>Викликайте будь-який блок тексту короткою голосовою командою.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>Імпорт CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Експорт CSV…</translation>
    </message>
    <message>
        <source>+  New snippet</source>
        <translation>+  Новий фрагмент</translation>
    </message>
    <message>
        <source>LIVE IN DICTATION</source>
        <translation>ПРАЦЮЄ В ДИКТУВАННІ</translation>
    </message>
    <message>
        <source>Say the trigger anywhere</source>
        <translation>Скажіть тригер будь-де</translation>
    </message>
    <message>
        <source>Search triggers or body…</source>
        <translation>Пошук за тригерами або текстом…</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавні</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Часті</translation>
    </message>
    <message>
        <source>A → Z</source>
        <translation>А → Я</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Фрагментів ще немає</translation>
    </message>
    <message>
        <source>Define a trigger like “sig” — say it once, get your full email signature back. Great for addresses, intros, and prompt templates.</source>
        <translation>Задайте тригер, наприклад «підп», — скажіть його, і отримайте повний підпис для листа. Зручно для адрес, привітань і шаблонів запитів.</translation>
    </message>
    <message>
        <source>Create first snippet</source>
        <translation>Створити перший фрагмент</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Немає збігів для «%1».</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Очистити пошук</translation>
    </message>
    <message>
        <source>All snippets</source>
        <translation>Усі фрагменти</translation>
    </message>
    <message>
        <source>Use your snippet for this template?</source>
        <translation>Використати ваш фрагмент для цього шаблону?</translation>
    </message>
    <message>
        <source>Already in Nolvar</source>
        <translation>Уже є в Nolvar</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Встановлено</translation>
    </message>
    <message>
        <source>One of your snippets already says this.</source>
        <translation>Один із ваших фрагментів уже каже це.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Залишити обидва</translation>
    </message>
    <message>
        <source>Use mine</source>
        <translation>Взяти мій</translation>
    </message>
    <message>
        <source>Export snippets</source>
        <translation>Експорт фрагментів</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Інші дії</translation>
    </message>
</context>
<context>
    <name>SoundClassifier</name>
    <message>
        <source>Warming up</source>
        <translation>Розігрів</translation>
    </message>
    <message>
        <source>Voice detection recovery pending</source>
        <translation>Очікується відновлення розпізнавання голосу</translation>
    </message>
    <message>
        <source>Voice detection</source>
        <translation>Розпізнавання голосу</translation>
    </message>
    <message>
        <source>Detects when you’re speaking so wake-words and always-on can react. Uses an on-device speech model and sound heuristics.</source>
        <translation>Визначає, коли ви говорите, щоб слова активації і «Завжди ввімкнено» могли реагувати. Використовує модель мовлення на пристрої і звукові евристики.</translation>
    </message>
    <message>
        <source>Voice detection waiting for microphone audio</source>
        <translation>Розпізнавання голосу чекає звук із мікрофона</translation>
    </message>
    <message>
        <source>Voice detection stopped — auto-restart in flight</source>
        <translation>Розпізнавання голосу зупинено — триває автоперезапуск</translation>
    </message>
</context>
<context>
    <name>SpeakChip</name>
    <message>
        <source>Speak</source>
        <translation>Говорити</translation>
    </message>
    <message>
        <source>Speak   %1</source>
        <translation>Говорити   %1</translation>
    </message>
</context>
<context>
    <name>SpeakerModelFolder</name>
    <message>
        <source>Place a speaker model (%1 or %2) in %3.</source>
        <translation>Покладіть модель голосу (%1 або %2) у %3.</translation>
    </message>
    <message>
        <source>Speaker model missing</source>
        <translation>Немає моделі голосу</translation>
    </message>
    <message>
        <source>No speaker model is installed, so your voice cannot be told from others. %1</source>
        <translation>Модель голосу не встановлено, тому ваш голос не можна відрізнити від інших. %1</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifier</name>
    <message>
        <source>Owner voice</source>
        <translation>Голос власника</translation>
    </message>
    <message>
        <source>Recognises your voice in hands-free dictation.</source>
        <translation>Упізнає ваш голос під час диктування без рук.</translation>
    </message>
    <message>
        <source>No speaker model is installed in the models folder: your voice cannot be recognised.</source>
        <translation>У теці моделей немає моделі голосу: ваш голос не може бути розпізнано.</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifierService</name>
    <message>
        <source>Couldn’t decode audio at %1.</source>
        <translation>Не вдалося декодувати звук у %1.</translation>
    </message>
    <message>
        <source>Need at least one enrollment sample.</source>
        <translation>Потрібен хоча б один зразок голосу.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheet</name>
    <message>
        <source>Languages I speak</source>
        <translation>Мої мови</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>ДОСТУПНІ</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Пошук мов</translation>
    </message>
    <message>
        <source>Speech recognition listens for your languages — guessing is unreliable on short clips.</source>
        <translation>Розпізнавання мовлення очікує ваші мови — на коротких фразах вгадування ненадійне.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheetModel</name>
    <message>
        <source>ACTIVE (PRIMARY)</source>
        <translation>АКТИВНІ (ОСНОВНА)</translation>
    </message>
    <message>
        <source>ACTIVE (PRIMARY FIRST)</source>
        <translation>АКТИВНІ (ОСНОВНА ПЕРШОЮ)</translation>
    </message>
</context>
<context>
    <name>StepChoiceSaver</name>
    <message>
        <source>Your choice could not be saved, so Nolvar may not remember it. Continue again to go on anyway.</source>
        <translation>Не вдалося зберегти вибір, Nolvar може його не запам&apos;ятати. Натисніть «Продовжити» ще раз, щоб усе одно йти далі.</translation>
    </message>
</context>
<context>
    <name>StepLabels</name>
    <message>
        <source>Permissions</source>
        <translation>Дозволи</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Реєстрація</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Навчання</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Практика</translation>
    </message>
    <message>
        <source>First App</source>
        <translation>Перший застосунок</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckModel</name>
    <message>
        <source>I heard you say %1, but I wrote %2.</source>
        <translation>Я почув «%1», але написав «%2».</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckSheet</name>
    <message>
        <source>Should I learn this?</source>
        <translation>Вивчити це?</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>I heard you say</source>
        <translation>Я почув</translation>
    </message>
    <message>
        <source>but I wrote</source>
        <translation>але написав</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Teach Nolvar</source>
        <translation>Навчити Nolvar</translation>
    </message>
    <message>
        <source>teach</source>
        <translation>вивчити</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>пропустити</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Усе переглянуто</translation>
    </message>
    <message>
        <source>I’ll keep listening.</source>
        <translation>Я слухатиму далі.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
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
        <translation>Добір підказок…</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>Немає підказок</translation>
    </message>
</context>
<context>
    <name>SuggestionRow</name>
    <message>
        <source>Suggestion %1: %2</source>
        <translation>Підказка %1: %2</translation>
    </message>
    <message>
        <source>Press Tab to accept</source>
        <translation>Натисніть Tab, щоб прийняти</translation>
    </message>
    <message>
        <source>Press Control %1 to insert</source>
        <translation>Натисніть Ctrl+%1, щоб вставити</translation>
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
        <translation>Система</translation>
    </message>
    <message>
        <source>OS permissions and updates.</source>
        <translation>Системні дозволи й оновлення.</translation>
    </message>
    <message>
        <source>REQUIRED PERMISSIONS</source>
        <translation>ПОТРІБНІ ДОЗВОЛИ</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>ОНОВЛЕННЯ</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Current build</source>
        <translation>Поточна збірка</translation>
    </message>
</context>
<context>
    <name>SystemPaneModel</name>
    <message>
        <source>CHECKING</source>
        <translation>ПЕРЕВІРКА</translation>
    </message>
    <message>
        <source>No update server</source>
        <translation>Сервер оновлень не задано</translation>
    </message>
    <message>
        <source>Update server: %1</source>
        <translation>Сервер оновлень: %1</translation>
    </message>
</context>
<context>
    <name>TonePresetLocalization</name>
    <message>
        <source>Casual</source>
        <translation>Невимушений</translation>
    </message>
    <message>
        <source>Quick &amp; friendly</source>
        <translation>Швидко й дружньо</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Робочий</translation>
    </message>
    <message>
        <source>Polished but human</source>
        <translation>Гладко, але по-людськи</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Офіційний</translation>
    </message>
    <message>
        <source>Email-grade</source>
        <translation>Як для листа</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Діловий</translation>
    </message>
    <message>
        <source>Buttoned-up</source>
        <translation>Строго</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Стислий</translation>
    </message>
    <message>
        <source>Short &amp; strong</source>
        <translation>Коротко й сильно</translation>
    </message>
</context>
<context>
    <name>ToneStepView</name>
    <message>
        <source>Make it sound like you.</source>
        <translation>Нехай звучить як ви.</translation>
    </message>
    <message>
        <source>Same thought, a different feeling. Pick your everyday tone and watch the example change.</source>
        <translation>Та сама думка, інший настрій. Виберіть щоденний тон і подивіться, як змінюється приклад.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
</context>
<context>
    <name>TrackpadHoldDemo</name>
    <message>
        <source>Good. Now click again and keep holding.</source>
        <translation>Добре. Тепер клацніть ще раз і утримуйте.</translation>
    </message>
    <message>
        <source>Holding. Speak while this stays lit.</source>
        <translation>Утримання. Говоріть, поки це світиться.</translation>
    </message>
    <message>
        <source>Perfect. Release finishes the phrase.</source>
        <translation>Чудово. Відпустіть, щоб завершити фразу.</translation>
    </message>
    <message>
        <source>Try it here: click, then click-and-hold.</source>
        <translation>Спробуйте тут: клацання, потім клацання з утриманням.</translation>
    </message>
</context>
<context>
    <name>TrackpadPracticeArea</name>
    <message>
        <source>Click · hold · release</source>
        <translation>Клацання · утримання · відпускання</translation>
    </message>
    <message>
        <source>Double-press and hold to dictate</source>
        <translation>Подвійне натискання з утриманням для диктування</translation>
    </message>
</context>
<context>
    <name>TranslateTarget</name>
    <message>
        <source>Off</source>
        <translation>Вимк</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>My second language</source>
        <translation>Моя друга мова</translation>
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
        <translation>· Спробуйте диктування</translation>
    </message>
</context>
<context>
    <name>TryDictationModel</name>
    <message>
        <source>Start a dictation right from this window. The result lands in your clipboard so you can paste anywhere.</source>
        <translation>Почніть диктування просто з цього вікна. Результат потрапить у буфер обміну, і його можна вставити будь-куди.</translation>
    </message>
    <message>
        <source>Speak naturally — Nolvar is recording. Tap Stop when you’re done.</source>
        <translation>Говоріть природно — Nolvar записує. Натисніть «Стоп», коли закінчите.</translation>
    </message>
    <message>
        <source>Polishing… cleaning up filler and applying your tone.</source>
        <translation>Шліфування… прибираємо слова-паразити і застосовуємо ваш тон.</translation>
    </message>
    <message>
        <source>Polished: “%1”</source>
        <translation>Відшліфовано: «%1»</translation>
    </message>
    <message>
        <source>Start dictating</source>
        <translation>Почати диктування</translation>
    </message>
    <message>
        <source>Stop &amp; polish</source>
        <translation>Стоп і шліфування</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Виконується…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ще раз</translation>
    </message>
</context>
<context>
    <name>TryItStateLabel</name>
    <message>
        <source>READY</source>
        <translation>ГОТОВИЙ</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>СЛУХАЮ</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>ШЛІФУВАННЯ</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ЗБІЙ</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>This build has no updater of its own. Updates come from your package manager or from the project’s releases.</source>
        <translation>У цій збірці немає власного засобу оновлення. Оновлення надходять через менеджер пакунків або з випусків проєкту.</translation>
    </message>
    <message>
        <source>Update checker is busy or unavailable.</source>
        <translation>Перевірка оновлень зайнята або недоступна.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UrlError</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Сталася невідома помилка.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Запит скасовано.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Час очікування запиту минув.</translation>
    </message>
    <message>
        <source>A server with the specified hostname could not be found.</source>
        <translation>Сервер із вказаним іменем не знайдено.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Не вдалося з&apos;єднатися із сервером.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>Мережеве з&apos;єднання втрачено.</translation>
    </message>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Схоже, немає з&apos;єднання з інтернетом.</translation>
    </message>
    <message>
        <source>A secure connection to the server cannot be made.</source>
        <translation>Не вдається встановити захищене з&apos;єднання із сервером.</translation>
    </message>
    <message>
        <source>The server returned a bad response.</source>
        <translation>Сервер повернув хибну відповідь.</translation>
    </message>
    <message>
        <source>The URL is not supported.</source>
        <translation>Ця URL-адреса не підтримується.</translation>
    </message>
    <message>
        <source>Too many HTTP redirects.</source>
        <translation>Забагато перенаправлень HTTP.</translation>
    </message>
    <message>
        <source>The server requires authentication.</source>
        <translation>Сервер вимагає автентифікації.</translation>
    </message>
    <message>
        <source>The server requires a client certificate.</source>
        <translation>Сервер вимагає сертифікат клієнта.</translation>
    </message>
    <message>
        <source>The server can only be reached over a secure connection.</source>
        <translation>Сервер доступний лише через захищене з&apos;єднання.</translation>
    </message>
</context>
<context>
    <name>UserSession</name>
    <message>
        <source>Couldn’t reach Nolvar’s servers to delete your account. Please sign in again and retry the delete from Account → Delete account data.</source>
        <translation>Немає зв&apos;язку із серверами Nolvar для видалення облікового запису. Увійдіть знову і повторіть видалення в Обліковий запис → Видалити дані облікового запису.</translation>
    </message>
</context>
<context>
    <name>VoiceCommandStore</name>
    <message>
        <source>Add a command name.</source>
        <translation>Додайте назву команди.</translation>
    </message>
    <message>
        <source>Add at least one trigger phrase.</source>
        <translation>Додайте хоча б одну фразу запуску.</translation>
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
        <translation>поріг %1</translation>
    </message>
    <message>
        <source>Currently enrolled with %1 templates. Re-enrolling replaces them.</source>
        <translation>Зараз записано шаблонів: %1. Новий запис замінить їх.</translation>
    </message>
    <message>
        <source>A voice profile cannot be made on this computer until a speaker model is installed. %1</source>
        <translation>Голосовий профіль не можна створити на цьому комп&apos;ютері, доки не встановлено модель голосу. %1</translation>
    </message>
    <message>
        <source>%1 phrases recorded. Nolvar keeps sharpening your voiceprint as you use it — %2 templates so far.</source>
        <translation>Записано фраз: %1. Nolvar уточнює відбиток голосу в процесі роботи — шаблонів поки: %2.</translation>
    </message>
    <message>
        <source>Threshold set to %1 dB · noise %2 dB · speech %3 dB</source>
        <translation>Поріг: %1 дБ · шум %2 дБ · мовлення %3 дБ</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Записати знову</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Pick at least one language</source>
        <translation>Виберіть хоча б одну мову</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Збереження</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Test my voice</source>
        <translation>Перевірити мій голос</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Почати перевірку</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Перевірити знову</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>That was too short — read the whole line, then press Stop.</source>
        <translation>Надто коротко — прочитайте рядок повністю, потім натисніть «Стоп».</translation>
    </message>
    <message>
        <source>We couldn’t hear you — check your microphone and read the line again.</source>
        <translation>Вас не чути — перевірте мікрофон і прочитайте рядок ще раз.</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlowView</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Teach Nolvar your voice</source>
        <translation>Навчіть Nolvar свого голосу</translation>
    </message>
    <message>
        <source>We’ll record short samples in the languages you speak — different volumes and intonations — so always-listening fires for YOUR voice and ignores everyone else (TV, Instagram, coworkers).</source>
        <translation>Ми запишемо короткі зразки вашими мовами — з різною гучністю та інтонацією, — щоб постійне прослуховування спрацьовувало на ВАШ голос і не зважало на інших (ТБ, Instagram, колег).</translation>
    </message>
    <message>
        <source>Which languages do you speak?</source>
        <translation>Якими мовами ви говорите?</translation>
    </message>
    <message>
        <source>We’ll record %1 short samples per language at different intonations. Your voiceprint then knows you across all of them.</source>
        <translation>Ми запишемо по %1 коротких зразків на мову з різною інтонацією. Відбиток голосу впізнає вас у кожній із них.</translation>
    </message>
    <message>
        <source>Picked: %1</source>
        <translation>Вибрано: %1</translation>
    </message>
    <message>
        <source>%1 quick phrases — about a minute</source>
        <translation>Коротких фраз: %1 — близько хвилини</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Збереження відбитка...</translation>
    </message>
    <message>
        <source>No voice profile on this computer yet</source>
        <translation>На цьому комп&apos;ютері ще немає голосового профілю</translation>
    </message>
    <message>
        <source>Voiceprint built</source>
        <translation>Відбиток голосу готовий</translation>
    </message>
    <message>
        <source>MIC TUNED FOR THIS DEVICE</source>
        <translation>МІКРОФОН НАЛАШТОВАНО ДЛЯ ЦЬОГО ПРИСТРОЮ</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Результат перевірки</translation>
    </message>
    <message>
        <source>Test it</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Speak any phrase to verify your voice scores above the threshold.</source>
        <translation>Скажіть будь-яку фразу, щоб перевірити, що ваш голос вище порогу.</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>ПРОЙДЕНО</translation>
    </message>
    <message>
        <source>BELOW THRESHOLD</source>
        <translation>НИЖЧЕ ПОРОГУ</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Усе готово</translation>
    </message>
    <message>
        <source>Always-listening will now fire only when YOU speak. Your voiceprint adapts as you use the app — every successful dictation refines it.</source>
        <translation>Постійне прослуховування тепер спрацьовує, лише коли говорите ВИ. Відбиток підлаштовується в процесі роботи — кожне вдале диктування його уточнює.</translation>
    </message>
    <message>
        <source>Adjustable later in Settings → Voice Lab.</source>
        <translation>Можна змінити пізніше в Налаштування → Лабораторія голосу.</translation>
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
        <translation>Пробіл</translation>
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
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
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
        <translation>У «%1» немає клавіші.</translation>
    </message>
    <message>
        <source>Unknown key “%1”.</source>
        <translation>Невідома клавіша «%1».</translation>
    </message>
    <message>
        <source>Add at least one key.</source>
        <translation>Додайте хоча б одну клавішу.</translation>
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
        <translation>Ці налаштування впливають на те, як Nolvar вирішує, чи це голос і чи ваш це голос. Типові значення підібрано на тисячах поєднань мікрофонів і кімнат, вони підходять майже всім — змінюйте, лише якщо виміряли проблему, яку можете описати.</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>Скинути все до типових</translation>
    </message>
    <message>
        <source>Reset all advanced tuning?</source>
        <translation>Скинути всі додаткові налаштування?</translation>
    </message>
    <message>
        <source>Your customised values for all 10 advanced sliders will be cleared. Nolvar will fall back to your enrolment baseline (if you enrolled) or the shipped defaults. Sliders change immediately on the next utterance.</source>
        <translation>Ваші значення всіх 10 додаткових повзунків буде видалено. Nolvar повернеться до бази із запису голосу (якщо він був) або до заводських значень. Повзунки застосуються з наступної фрази.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
</context>
<context>
    <name>VoiceLabAlwaysOnPanelModel</name>
    <message>
        <source>Capturing right now</source>
        <translation>Триває запис</translation>
    </message>
    <message>
        <source>Engaged, waiting for voice</source>
        <translation>Увімкнено, чекаю голос</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Розігрів…</translation>
    </message>
    <message>
        <source>Paused — Nolvar window is focused</source>
        <translation>Пауза, поки вікно Nolvar на передньому плані</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк</translation>
    </message>
    <message>
        <source>wasn’t your voice</source>
        <translation>не ваш голос</translation>
    </message>
    <message>
        <source>no speech heard</source>
        <translation>мовлення не почуто</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>надто коротко</translation>
    </message>
    <message>
        <source>not for Nolvar</source>
        <translation>не для Nolvar</translation>
    </message>
    <message>
        <source>empty transcript</source>
        <translation>порожня розшифровка</translation>
    </message>
    <message>
        <source>Last skip: %1</source>
        <translation>Останній пропуск: %1</translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboard</name>
    <message>
        <source>Mic</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Записати знову</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Налаштувати</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Гаряча клавіша</translation>
    </message>
    <message>
        <source>Mic is off until you press your dictation hotkey. Nothing is being captured right now.</source>
        <translation>Мікрофон вимкнено, доки ви не натиснете гарячу клавішу диктування. Зараз нічого не записується.</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Слово активації</translation>
    </message>
    <message>
        <source>Matched “%1”</source>
        <translation>Збіг «%1»</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>через %1</translation>
    </message>
    <message>
        <source>Hearing: “%1”</source>
        <translation>Чую: «%1»</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Завжди ввімкнено</translation>
    </message>
    <message>
        <source>voiced</source>
        <translation>з голосом</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>надіслано</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>пропущено</translation>
    </message>
    <message>
        <source>No voice profile — anyone’s voice will trigger. Set one up in Settings → Voice → Voice profile.</source>
        <translation>Немає голосового профілю — спрацює будь-який голос. Налаштуйте його в Налаштування → Голос → Голосовий профіль.</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n збіг</numerusform>
            <numerusform>%n збіги</numerusform>
            <numerusform>%n збігів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n partial transcripts</source>
        <translation>
            <numerusform>%n проміжна розшифровка</numerusform>
            <numerusform>%n проміжні розшифровки</numerusform>
            <numerusform>%n проміжних розшифровок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio buffers</source>
        <translation>
            <numerusform>%n аудіобуфер</numerusform>
            <numerusform>%n аудіобуфери</numerusform>
            <numerusform>%n аудіобуферів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboardModel</name>
    <message>
        <source>Voice profile ready · %1 samples</source>
        <translation>Голосовий профіль готовий · зразків: %1</translation>
    </message>
    <message>
        <source>Voice profile not set up yet</source>
        <translation>Голосовий профіль ще не налаштовано</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>%1 — hold to dictate</source>
        <translation>%1 — утримуйте для диктування</translation>
    </message>
</context>
<context>
    <name>VoiceLabEventRibbonModel</name>
    <message>
        <source>Listening</source>
        <translation>Слухаю</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Почуто</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Відшліфовано</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Надіслано</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Склеєно</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Слово активації</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Запис почато</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Запис зупинено</translation>
    </message>
    <message>
        <source>Utterance skipped</source>
        <translation>Фразу пропущено</translation>
    </message>
    <message>
        <source>Voice checked</source>
        <translation>Голос перевірено</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Розшифровано</translation>
    </message>
    <message>
        <source>Sent to focused app</source>
        <translation>Надіслано в застосунок із фокусом</translation>
    </message>
    <message>
        <source>Joined utterances</source>
        <translation>Фрази склеєно</translation>
    </message>
    <message>
        <source>Wake-word event</source>
        <translation>Подія слова активації</translation>
    </message>
    <message>
        <source>App update event</source>
        <translation>Подія оновлення</translation>
    </message>
</context>
<context>
    <name>VoiceLabHybridRecognitionTuning</name>
    <message>
        <source>WAKE-WORD RECOGNITION</source>
        <translation>РОЗПІЗНАВАННЯ СЛОВА АКТИВАЦІЇ</translation>
    </message>
    <message>
        <source>Recognition engines</source>
        <translation>Рушії розпізнавання</translation>
    </message>
    <message>
        <source>No fires yet — say a wake-word to test.</source>
        <translation>Спрацювань ще немає — скажіть слово активації для перевірки.</translation>
    </message>
    <message>
        <source>Advanced phoneme thresholds</source>
        <translation>Додаткові пороги фонем</translation>
    </message>
    <message>
        <source>Reset wake-word sensitivity to defaults</source>
        <translation>Скинути чутливість слова активації</translation>
    </message>
    <message>
        <source>The on-device phrase spotter and the acoustic spotter listen in parallel; whichever recognizes your wake-word first fires.</source>
        <translation>Локальний детектор фраз і акустичний детектор слухають паралельно; спрацьовує той, що першим розпізнає слово активації.</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSource</name>
    <message>
        <source>MICROPHONE SOURCE</source>
        <translation>ДЖЕРЕЛО ЗВУКУ</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Пристрій введення</translation>
    </message>
    <message>
        <source>Which microphone Nolvar listens to. Pin a specific mic to ignore changes by your browser, video calls, or other apps.</source>
        <translation>Який мікрофон слухає Nolvar. Закріпіть мікрофон, щоб не реагувати на зміну пристрою браузером, відеодзвінками чи іншими застосунками.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Змінити…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Відкріпити</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Відкрити налаштування звуку</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSourceModel</name>
    <message>
        <source>The system’s voice processing is on — an echo-cancelling or noise-suppressing input can suppress quiet voices and reject your wake-word. Switch the input back to the plain microphone in your sound settings.</source>
        <translation>Увімкнено системну обробку голосу — вхід із придушенням відлуння чи шуму може глушити тихий голос і не пропускати слово активації. Поверніть звичайний мікрофон у налаштуваннях звуку.</translation>
    </message>
    <message>
        <source>Mic is unusually quiet while you’re speaking — another app may be filtering it.</source>
        <translation>Мікрофон незвично тихий, поки ви говорите, — можливо, його фільтрує інший застосунок.</translation>
    </message>
    <message>
        <source>Pinned device unavailable — using system default.</source>
        <translation>Закріплений пристрій недоступний — використовується системний типовий.</translation>
    </message>
</context>
<context>
    <name>VoiceLabModeTuning</name>
    <message>
        <source>KEYBOARD TUNING</source>
        <translation>НАЛАШТУВАННЯ КЛАВІАТУРИ</translation>
    </message>
    <message>
        <source>Cancel echo from speakers</source>
        <translation>Придушувати відлуння динаміків</translation>
    </message>
    <message>
        <source>Stops Nolvar hearing what your computer is playing back. Leave on unless your mic has its own echo cancellation.</source>
        <translation>Не дає Nolvar чути те, що відтворює комп&apos;ютер. Залиште ввімкненим, якщо мікрофон не має власного придушення відлуння.</translation>
    </message>
    <message>
        <source>WAKE-WORD TUNING</source>
        <translation>НАЛАШТУВАННЯ СЛОВА АКТИВАЦІЇ</translation>
    </message>
    <message>
        <source>ALWAYS-ON TUNING</source>
        <translation>НАЛАШТУВАННЯ «ЗАВЖДИ ВВІМКНЕНО»</translation>
    </message>
    <message>
        <source>Advanced timing</source>
        <translation>Додаткові таймінги</translation>
    </message>
</context>
<context>
    <name>VoiceLabPane</name>
    <message>
        <source>VoiceLab</source>
        <translation>Лабораторія голосу</translation>
    </message>
    <message>
        <source>See how Nolvar is listening, try out each mode, and tune what matters.</source>
        <translation>Подивіться, як Nolvar слухає, спробуйте кожен режим і налаштуйте важливе.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавіатура</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Слово активації</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Завжди ввімкнено</translation>
    </message>
    <message>
        <source>LIVE NOW</source>
        <translation>ЗАРАЗ</translation>
    </message>
    <message>
        <source>TRY IT</source>
        <translation>СПРОБУВАТИ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>Power-user</source>
        <translation>Для досвідчених</translation>
    </message>
</context>
<context>
    <name>VoiceLabRecognitionModel</name>
    <message>
        <source>Nolvar sound model · %1</source>
        <translation>Звукова модель Nolvar · %1</translation>
    </message>
    <message>
        <source>Acoustic spotter</source>
        <translation>Акустичний детектор</translation>
    </message>
    <message>
        <source>Phrase spotter</source>
        <translation>Детектор фраз</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
</context>
<context>
    <name>VoiceLabSharedRows</name>
    <message>
        <source>Voice-match strictness</source>
        <translation>Суворість порівняння голосу</translation>
    </message>
    <message>
        <source>How sure Nolvar has to be that it’s your voice before transcribing. Higher = safer but rejects more of your own utterances when the room is noisy; lower = more permissive.</source>
        <translation>Наскільки Nolvar має бути певен, що це ваш голос, перед розшифровкою. Вище — надійніше, але в галасливій кімнаті відхиляється більше ваших фраз; нижче — м&apos;якше.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Ступінь шліфування</translation>
    </message>
    <message>
        <source>How much should I clean up your text after transcription? Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting.</source>
        <translation>Наскільки сильно виправляти текст після розшифровки? «Швидко» працює локально, якщо не підійшов збережений фрагмент; для такого диктування використовується «Редагування». «Переписування» повністю змінює форму.</translation>
    </message>
</context>
<context>
    <name>VoiceLabStrings</name>
    <message>
        <source>Hold %1 to dictate. Mic stays off the rest of the time.</source>
        <translation>Утримуйте %1 для диктування. Решту часу мікрофон вимкнено.</translation>
    </message>
    <message>
        <source>Say %1 to start dictating. Only listens for your wake-word — no audio leaves the device until it triggers.</source>
        <translation>Скажіть %1, щоб почати диктування. Слухається лише слово активації — звук не залишає пристрій до спрацювання.</translation>
    </message>
    <message>
        <source>Configure a wake phrase in the Wake-Word tuning section below to start dictating with your voice — no audio leaves the device until it triggers.</source>
        <translation>Задайте фразу активації в розділі налаштування слова активації нижче, щоб починати диктування голосом, — звук не залишає пристрій до спрацювання.</translation>
    </message>
    <message>
        <source>Nolvar listens continuously and decides itself when to type. Only your verified voice gets transcribed.</source>
        <translation>Nolvar слухає постійно і сам вирішує, коли друкувати. Розшифровується лише ваш перевірений голос.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системний типовий</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>Невідомий пристрій</translation>
    </message>
    <message>
        <source>Hearing speech</source>
        <translation>Чути мовлення</translation>
    </message>
    <message>
        <source>Maybe speech</source>
        <translation>Можливо, мовлення</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Тихо</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Простій</translation>
    </message>
    <message>
        <source>Recording (%1s)</source>
        <translation>Запис (%1 с)</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обробка</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>%1 fires</source>
        <translation>Спрацювань: %1</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1 с тому</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 хв тому</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 год тому</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 д тому</translation>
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
        <translation>Спробувати в цьому режимі</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Виконується…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ще раз</translation>
    </message>
    <message>
        <source>Listening… speak now, then press Stop when you’re done.</source>
        <translation>Слухаю… говоріть, потім натисніть «Стоп».</translation>
    </message>
    <message>
        <source>Transcribing and polishing — should take a couple of seconds.</source>
        <translation>Розшифровка і шліфування — кілька секунд.</translation>
    </message>
    <message>
        <source>Press the button and speak naturally. Always-on uses the speech-detection slider above; if Nolvar doesn’t pick you up, try lowering the threshold.</source>
        <translation>Натисніть кнопку й говоріть природно. «Завжди ввімкнено» використовує повзунок розпізнавання мовлення вище; якщо Nolvar вас не чує, знизьте поріг.</translation>
    </message>
    <message>
        <source>Press the button and say something. We’ll run the same transcription + polish as a real wake-word session, but the result stays in VoiceLab.</source>
        <translation>Натисніть кнопку і скажіть щось. Розшифровка і шліфування пройдуть як у справжньому сеансі зі словом активації, але результат залишиться в Лабораторії голосу.</translation>
    </message>
    <message>
        <source>Press the button and speak. We won’t paste into another app — the polished text drops into your clipboard for inspection.</source>
        <translation>Натисніть кнопку й говоріть. В інший застосунок нічого не вставиться — відшліфований текст потрапить у буфер обміну для перевірки.</translation>
    </message>
    <message>
        <source>(nothing transcribed)</source>
        <translation>(нічого не розшифровано)</translation>
    </message>
    <message>
        <source>(no polish output)</source>
        <translation>(немає результату шліфування)</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItRow</name>
    <message>
        <source>Heard</source>
        <translation>Почуто</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Відшліфовано</translation>
    </message>
    <message>
        <source>Polished text is on your clipboard — Ctrl+V to paste anywhere.</source>
        <translation>Відшліфований текст у буфері обміну — Ctrl+V, щоб вставити будь-куди.</translation>
    </message>
</context>
<context>
    <name>VoiceLabTuning</name>
    <message>
        <source>Speech detection (built-in mic)</source>
        <translation>Розпізнавання мовлення (вбудований мікрофон)</translation>
    </message>
    <message>
        <source>How confident Nolvar has to be that what it heard is speech, on the built-in mic and wired headsets. Lower = picks up quieter speech but more false-fires; higher = misses some quiet utterances.</source>
        <translation>Наскільки Nolvar має бути впевненим, що чує мовлення, — для вбудованого мікрофона й дротових гарнітур. Нижче — вловлює тихіше мовлення, але частіше спрацьовує хибно; вище — пропускає частину тихих фраз.</translation>
    </message>
    <message>
        <source>Speech detection (Bluetooth)</source>
        <translation>Розпізнавання мовлення (Bluetooth)</translation>
    </message>
    <message>
        <source>Bluetooth headsets have quieter mics, so this slider lives separately. Default leans louder than the built-in mic.</source>
        <translation>У Bluetooth-гарнітур мікрофони тихіші, тому для них окремий повзунок. Типово потрібна трохи більша гучність, ніж для вбудованого мікрофона.</translation>
    </message>
    <message>
        <source>Ignore quieter sounds</source>
        <translation>Ігнорувати тихіші звуки</translation>
    </message>
    <message>
        <source>Loudness floor (dB). Sounds below this are dropped before they even reach the speech detector. Lower = more sensitive; higher = ignores faint background.</source>
        <translation>Поріг гучності (дБ). Звуки нижче нього відкидаються ще до розпізнавання мовлення. Нижче — чутливіше; вище — не помічає слабкий фон.</translation>
    </message>
    <message>
        <source>Listener stall recovery</source>
        <translation>Відновлення завислого прослуховування</translation>
    </message>
    <message>
        <source>How long Nolvar waits — while you’re actually speaking — before deciding the wake-word listener silently stalled, and restarts it. It never restarts during silence. Lower = recovers faster; higher = more tolerant of a slow recognizer.</source>
        <translation>Скільки Nolvar чекає — поки ви справді говорите, — перш ніж вирішити, що прослуховування слова активації тихо зависло, і перезапустити його. У тиші перезапуску не буває. Нижче — відновлюється швидше; вище — терпиміше до повільного розпізнавання.</translation>
    </message>
    <message>
        <source>Mic start stall recovery</source>
        <translation>Відновлення завислого запуску мікрофона</translation>
    </message>
    <message>
        <source>Safety backstop: if the always-on mic engine gets stuck starting (e.g. a Bluetooth route flip mid-launch) and never goes live, Nolvar force-restarts it after this long. Lower = recovers faster; higher = more tolerant of a slow sound-server bring-up.</source>
        <translation>Запобіжник: якщо мікрофон постійного прослуховування зависає під час запуску (наприклад, через зміну Bluetooth-з’єднання посеред старту) і так і не вмикається, Nolvar примусово перезапускає його після цього часу. Нижче — відновлюється швидше; вище — терпиміше до повільного звукового сервера.</translation>
    </message>
    <message>
        <source>Wake-word pre-roll</source>
        <translation>Запис перед словом активації</translation>
    </message>
    <message>
        <source>Audio captured before wake-word fire (500–3000 ms). Higher = catches first spoken words after wake-word.</source>
        <translation>Звук, записаний до спрацювання слова активації (500–3000 мс). Вище — захоплює перші слова одразу після нього.</translation>
    </message>
    <message>
        <source>Wake-word silence grace</source>
        <translation>Пауза тиші після слова активації</translation>
    </message>
    <message>
        <source>After a wake-word fires, ignore silence for this long so you have time to start speaking (1000–5000 ms).</source>
        <translation>Після слова активації тиша стільки часу ігнорується, щоб ви встигли почати говорити (1000–5000 мс).</translation>
    </message>
    <message>
        <source>RMS reject floor</source>
        <translation>Поріг відбракування RMS</translation>
    </message>
    <message>
        <source>Loudness floor (dBFS). Recorded clips below this are dropped before reaching transcription. Lower = more permissive; higher = only loud, clean speech.</source>
        <translation>Поріг гучності (дБFS). Записи нижче нього відкидаються до розшифрування. Нижче — м’якше; вище — лише гучне, чисте мовлення.</translation>
    </message>
    <message>
        <source>Long-utterance fast-path</source>
        <translation>Швидкий шлях для довгих фраз</translation>
    </message>
    <message>
        <source>Utterances longer than this skip the command-router round-trip and paste directly (5–30 s). Trims ~3 s off long dictations.</source>
        <translation>Довші фрази оминають розпізнавання команд і вставляються одразу (5–30 с). Заощаджує близько 3 с на довгих диктуваннях.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Впевненість для слова завершення</translation>
    </message>
    <message>
        <source>Power-user override for the same dial in Settings → Voice. Minimum transcription confidence to accept an end-word cut (35–75 %).</source>
        <translation>Для досвідчених: замінює той самий регулятор у Налаштування → Голос. Мінімальна впевненість розшифрування, за якої слово завершення обрізає диктування (35–75 %).</translation>
    </message>
    <message>
        <source>Sensitivity for short wake-words</source>
        <translation>Чутливість до коротких слів активації</translation>
    </message>
    <message>
        <source>Words like “Nova” or “Juno” (4–5 letters). Lower = catches more variations like “Noma”/“Lova”; higher = stricter, fewer false fires. Your per-app override list still bounds what can fire, so this is safer than it looks.</source>
        <translation>Слова на кшталт «Nova» чи «Juno» (4–5 літер). Нижче — ловить більше варіантів, як-от «Noma»/«Lova»; вище — суворіше, менше хибних спрацювань. Ваш список для застосунків однаково обмежує, що може спрацювати, тож це безпечніше, ніж здається.</translation>
    </message>
    <message>
        <source>Sensitivity for long wake-words</source>
        <translation>Чутливість до довгих слів активації</translation>
    </message>
    <message>
        <source>Words like “Nolvar” or “hey Nolvar”. Higher = stricter; recommended to keep at 0.82 or above to avoid stray fires on normal speech.</source>
        <translation>Слова на кшталт «Nolvar» чи «hey Nolvar». Вище — суворіше; радимо не нижче 0,82, щоб звичайне мовлення не спричиняло випадкових спрацювань.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (short words)</source>
        <translation>Збіг фонем (короткі слова)</translation>
    </message>
    <message>
        <source>Secondary check — share of trigram phonemes between what was heard and the wake-word. Rarely needs tuning.</source>
        <translation>Додаткова перевірка — частка спільних триграм фонем у почутому та в слові активації. Налаштовувати доводиться рідко.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (long words)</source>
        <translation>Збіг фонем (довгі слова)</translation>
    </message>
    <message>
        <source>Same secondary check as above, applied to longer wake-words. Rarely needs tuning.</source>
        <translation>Та сама додаткова перевірка для довших слів активації. Налаштовувати доводиться рідко.</translation>
    </message>
    <message>
        <source>Background noise tolerance (HNR dB)</source>
        <translation>Допуск фонового шуму (HNR, дБ)</translation>
    </message>
    <message>
        <source>Below this harmonic-to-noise ratio, the clip is treated as too noisy to be voice. Lower = lets noisier mics through.</source>
        <translation>Нижче цього співвідношення гармонік до шуму запис вважається надто шумним для голосу. Нижче — пропускає шумніші мікрофони.</translation>
    </message>
    <message>
        <source>Noise-like cutoff (spectral flatness)</source>
        <translation>Межа шумоподібного звуку (спектральна пласкість)</translation>
    </message>
    <message>
        <source>Above this value the spectrum looks too uniform to be speech. Higher = lets reverberant / processed audio through.</source>
        <translation>Вище цього значення спектр надто рівний для мовлення. Вище — пропускає гулкий або оброблений звук.</translation>
    </message>
    <message>
        <source>Voice pitch — lower edge (centroid Hz)</source>
        <translation>Висота голосу — нижня межа (центроїд, Гц)</translation>
    </message>
    <message>
        <source>Anything below this Hz is hard-rejected as bass-only. Lower this if Nolvar rejects your voice when you speak deeply.</source>
        <translation>Усе нижче цієї частоти одразу відкидається як самий бас. Зменште, якщо Nolvar відкидає ваш голос, коли ви говорите низько.</translation>
    </message>
    <message>
        <source>Voice pitch — upper edge (centroid Hz)</source>
        <translation>Висота голосу — верхня межа (центроїд, Гц)</translation>
    </message>
    <message>
        <source>Anything above this Hz is hard-rejected as hiss / cymbal-rich. Raise if Nolvar rejects very high voices or whisper-dictation.</source>
        <translation>Усе вище цієї частоти одразу відкидається як шипіння чи тарілки. Збільште, якщо Nolvar відкидає дуже високі голоси або диктування пошепки.</translation>
    </message>
    <message>
        <source>Voice variation tolerance (F0 IQR Hz)</source>
        <translation>Допуск мінливості голосу (IQR F0, Гц)</translation>
    </message>
    <message>
        <source>Soft penalty above this prosodic-width — picks up animated speech with mixed F0 sources (vocals + music).</source>
        <translation>М’який штраф понад цю просодичну ширину — позначає жваве мовлення зі змішаними джерелами F0 (вокал + музика).</translation>
    </message>
    <message>
        <source>Voice variation hard cap (F0 IQR Hz)</source>
        <translation>Межа мінливості голосу (IQR F0, Гц)</translation>
    </message>
    <message>
        <source>Hard rejection threshold above the soft tolerance. Clearly multimodal audio (vocals + bass + drums) lands here.</source>
        <translation>Жорсткий поріг відбракування понад м’який допуск. Сюди потрапляє явно багатоголосий звук (вокал + бас + ударні).</translation>
    </message>
    <message>
        <source>Sustained-tone floor (F0 IQR Hz)</source>
        <translation>Нижня межа протяжних тонів (IQR F0, Гц)</translation>
    </message>
    <message>
        <source>Below this prosodic width the clip is a sustained tone — synth note, hum, whistled — not natural speech. Lower if Nolvar rejects your monotone deliveries.</source>
        <translation>Нижче цієї просодичної ширини запис — протяжний тон (нота синтезатора, гудіння, свист), а не природне мовлення. Зменште, якщо Nolvar відкидає ваше монотонне мовлення.</translation>
    </message>
    <message>
        <source>Minimum voiced-frame fraction</source>
        <translation>Мінімальна частка озвучених кадрів</translation>
    </message>
    <message>
        <source>Below this fraction of voiced frames the clip is mostly silence / drum / noise.</source>
        <translation>Нижче цієї частки озвучених кадрів запис — переважно тиша, ударні або шум.</translation>
    </message>
    <message>
        <source>Strong-timbre match bonus</source>
        <translation>Бонус за сильний збіг тембру</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets a small bonus added to the final speaker score, forgiving small pitch quirks for strong timbre matches.</source>
        <translation>Схожість MFCC понад це значення додає невеликий бонус до оцінки мовця й пробачає дрібні відхилення висоти за сильного збігу тембру.</translation>
    </message>
    <message>
        <source>Adaptive-learning acceptance</source>
        <translation>Прийняття в адаптивному навчанні</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets accepted as a new adaptive template, slowly improving the voiceprint over time.</source>
        <translation>Схожість MFCC понад це значення приймається як новий адаптивний шаблон, поступово покращуючи голосовий відбиток.</translation>
    </message>
</context>
<context>
    <name>VoiceLabWakeWordPanelModel</name>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Preparing wake-word detection</source>
        <translation>Підготовка розпізнавання слова активації</translation>
    </message>
    <message>
        <source>Listening for your wake-word</source>
        <translation>Чекаю слово активації</translation>
    </message>
    <message>
        <source>Blocked: %1</source>
        <translation>Заблоковано: %1</translation>
    </message>
    <message>
        <source>Issue: %1</source>
        <translation>Проблема: %1</translation>
    </message>
</context>
<context>
    <name>VoicePane</name>
    <message>
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>How Nolvar hears you — microphone, voice profile, and timing.</source>
        <translation>Як Nolvar вас чує — мікрофон, голосовий профіль і таймінги.</translation>
    </message>
    <message>
        <source>VOICE PROFILE</source>
        <translation>ГОЛОСОВИЙ ПРОФІЛЬ</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>ВХІД</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Languages I speak</source>
        <translation>Мої мови</translation>
    </message>
    <message>
        <source>END OF DICTATION</source>
        <translation>КІНЕЦЬ ДИКТУВАННЯ</translation>
    </message>
    <message>
        <source>RECOGNITION SENSITIVITY</source>
        <translation>ЧУТЛИВІСТЬ РОЗПІЗНАВАННЯ</translation>
    </message>
    <message>
        <source>ACOUSTIC WAKE MODEL</source>
        <translation>АКУСТИЧНА МОДЕЛЬ АКТИВАЦІЇ</translation>
    </message>
    <message>
        <source>Acoustic wake-word model</source>
        <translation>Акустична модель слова активації</translation>
    </message>
    <message>
        <source>A second, sound-based ear for the wake word that works in any language and accent, alongside speech recognition. Turn off if you notice false activations.</source>
        <translation>Другий, звуковий «слух» для слова активації, що працює з будь-якою мовою й акцентом, на додачу до розпізнавання мовлення. Вимкніть, якщо помітите хибні спрацювання.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>СКИДАННЯ</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults</source>
        <translation>Скинути налаштування голосу</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults?</source>
        <translation>Скинути налаштування голосу?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Clears the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces keep their own resets in Voice Lab.</source>
        <translation>Скидає сім параметрів налаштування голосу — від максимальної тривалості диктування до таймінгу слова активації. Пауза, що завершує диктування, і склеювання фрагментів скидаються окремо в Лабораторії голосу.</translation>
    </message>
    <message>
        <source>This restores the shipped defaults of the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces are kept; reset those from Voice Lab. This cannot be undone.</source>
        <translation>Буде відновлено стандартні значення семи параметрів налаштування голосу — від максимальної тривалості диктування до таймінгу слова активації. Пауза, що завершує диктування, і склеювання фрагментів збережуться; їх можна скинути в Лабораторії голосу. Цю дію не можна скасувати.</translation>
    </message>
</context>
<context>
    <name>VoicePaneModel</name>
    <message>
        <source>Re-enroll your voice</source>
        <translation>Записати голос знову</translation>
    </message>
    <message>
        <source>Enroll my voice</source>
        <translation>Записати мій голос</translation>
    </message>
    <message>
        <source>Voiceprint saved on this computer. Always-listening only fires for you.</source>
        <translation>Відбиток голосу збережено на цьому комп&apos;ютері. Постійне прослуховування спрацьовує лише на вас.</translation>
    </message>
    <message>
        <source>Record %1 short phrases so always-listening only fires for you.</source>
        <translation>Запишіть коротких фраз: %1 — і постійне прослуховування спрацьовуватиме лише на вас.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Збережено</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>ВИБРАТИ</translation>
    </message>
    <message>
        <source>Without a list, speech recognition guesses the language, often wrongly. Pick yours.</source>
        <translation>Без списку розпізнавання мовлення вгадує мову — часто хибно. Виберіть свої.</translation>
    </message>
    <message>
        <source>Speech recognition listens for: %1</source>
        <translation>Розпізнавання мовлення очікує: %1</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>Dictation</source>
        <translation>Диктування</translation>
    </message>
    <message>
        <source>Runs one dictation from the hotkey to the checked recording.</source>
        <translation>Проводить одне диктування від гарячої клавіші до перевіреного запису.</translation>
    </message>
</context>
<context>
    <name>VoiceTuningTexts</name>
    <message>
        <source>0.3 S</source>
        <translation>0,3 С</translation>
    </message>
    <message>
        <source>0.6 S</source>
        <translation>0,6 С</translation>
    </message>
    <message>
        <source>1.0 S</source>
        <translation>1,0 С</translation>
    </message>
    <message>
        <source>2.0 S</source>
        <translation>2,0 С</translation>
    </message>
    <message>
        <source>%1 MIN</source>
        <translation>%1 ХВ</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1 С</translation>
    </message>
</context>
<context>
    <name>WakeWordDetector</name>
    <message>
        <source>Wake-word detector did not receive audio from ambient listener</source>
        <translation>Детектор слова активації не отримав звук від фонового прослуховування</translation>
    </message>
    <message>
        <source>No wake-word recognition lane is available.</source>
        <translation>Немає доступного каналу розпізнавання слова активації.</translation>
    </message>
    <message>
        <source>Wake-word recogniser</source>
        <translation>Розпізнавач слова активації</translation>
    </message>
    <message>
        <source>On-device speech recognition listening for your wake words. Required only in wake-word listen mode.</source>
        <translation>Розпізнавання мовлення на пристрої, що слухає ваші слова активації. Потрібне лише в режимі слова активації.</translation>
    </message>
    <message>
        <source>Wake-word recogniser keeps failing: %1. Toggle Hands-free off and on to retry.</source>
        <translation>Розпізнавач слова активації постійно збоїть: %1. Вимкніть і знову ввімкніть режим без рук, щоб повторити.</translation>
    </message>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Збій аудіорушія: %1</translation>
    </message>
    <message>
        <source>Wake-word is paused on Bluetooth audio routes.</source>
        <translation>Слово активації призупинено на Bluetooth-маршрутах звуку.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Доступ до розпізнавання мовлення заборонено.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Доступ до мікрофона заборонено.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>Розпізнавання мовлення недоступне для цієї локалі.</translation>
    </message>
</context>
<context>
    <name>WakeWordPhraseRules</name>
    <message>
        <source>Too short — needs at least %1 characters.</source>
        <translation>Надто коротко — потрібно щонайменше %1 символів.</translation>
    </message>
    <message>
        <source>Already a brand default — works everywhere already.</source>
        <translation>Це вже фірмове слово — воно й так працює всюди.</translation>
    </message>
    <message>
        <source>Already in this app’s list.</source>
        <translation>Уже є у списку цього застосунку.</translation>
    </message>
    <message>
        <source>Max %1 per app.</source>
        <translation>Не більше %1 на застосунок.</translation>
    </message>
</context>
<context>
    <name>WebAuthMessages</name>
    <message>
        <source>Sign-in failed. Try again.</source>
        <translation>Не вдалося ввійти. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar повернув хибну відповідь на вхід. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Немає зв&apos;язку з Nolvar. Перевірте з&apos;єднання і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable. Try Apple sign-in or try again later.</source>
        <translation>Вхід через Google тимчасово недоступний. Увійдіть через Apple або спробуйте пізніше.</translation>
    </message>
    <message>
        <source>This sign-in request expired. Start again from the app.</source>
        <translation>Термін запиту на вхід минув. Почніть знову із застосунку.</translation>
    </message>
    <message>
        <source>This sign-in request could not be verified. Start again from the app.</source>
        <translation>Не вдалося перевірити запит на вхід. Почніть знову із застосунку.</translation>
    </message>
    <message>
        <source>Your web sign-in is no longer valid. Start again from the app.</source>
        <translation>Вхід через браузер більше не дійсний. Почніть знову із застосунку.</translation>
    </message>
    <message>
        <source>The sign-in request was rejected. Start again from the app.</source>
        <translation>Запит на вхід відхилено. Почніть знову із застосунку.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t finish sign-in. Try again.</source>
        <translation>Nolvar не зміг завершити вхід. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in request securely.</source>
        <translation>Не вдалося надійно зберегти запит на вхід.</translation>
    </message>
    <message>
        <source>Couldn’t build the sign-in URL.</source>
        <translation>Не вдалося скласти адресу для входу.</translation>
    </message>
    <message>
        <source>Couldn’t open the sign-in page.</source>
        <translation>Не вдалося відкрити сторінку входу.</translation>
    </message>
    <message>
        <source>This sign-in request expired — start again from the app.</source>
        <translation>Термін запиту на вхід минув — почніть знову із застосунку.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in result securely. Try again.</source>
        <translation>Не вдалося надійно зберегти результат входу. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The sign-in callback was incomplete — start again from the app.</source>
        <translation>Відповідь на вхід неповна — почніть знову із застосунку.</translation>
    </message>
    <message>
        <source>No sign-in is in progress on this computer — start again from the app.</source>
        <translation>На цьому комп&apos;ютері немає розпочатого входу — почніть знову із застосунку.</translation>
    </message>
    <message>
        <source>This sign-in link is no longer active — start again from the app.</source>
        <translation>Посилання для входу більше не діє — почніть знову із застосунку.</translation>
    </message>
    <message>
        <source>This sign-in link was not valid for this sign-in. Finish signing in in your browser, or start again from the app.</source>
        <translation>Посилання для входу не підходить до цього входу. Завершіть вхід у браузері або почніть знову із застосунку.</translation>
    </message>
    <message>
        <source>Couldn’t make Nolvar the app that opens nolvar:// links, so the browser could not return the sign-in to it. Choose Nolvar for these links in your desktop’s default applications, then try again.</source>
        <translation>Не вдалося зробити Nolvar застосунком для посилань nolvar://, тож браузер не може повернути йому вхід. Виберіть Nolvar для цих посилань у типових застосунках вашої стільниці й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Your keyring is locked, so Nolvar can’t keep your sign-in safe. Unlock it, then try again.</source>
        <translation>В’язка ключів заблокована, тому Nolvar не може надійно зберегти вхід. Розблокуйте її і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering, so Nolvar can’t keep your sign-in safe. Try again in a moment.</source>
        <translation>В’язка ключів не відповідає, тому Nolvar не може надійно зберегти вхід. Спробуйте ще раз за хвилину.</translation>
    </message>
</context>
</TS>
