<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AIPolishVisual</name>
    <message>
        <source>YOU SAID</source>
        <translation>ВЫ СКАЗАЛИ</translation>
    </message>
    <message>
        <source>NOLVAR POLISHED</source>
        <translation>NOLVAR ОТШЛИФОВАЛ</translation>
    </message>
    <message>
        <source>um so like i think we should ship it tomorrow i guess</source>
        <translation>ну типа я думаю надо выкатить это завтра наверное</translation>
    </message>
    <message>
        <source>I think we should ship it tomorrow.</source>
        <translation>Думаю, нам стоит выкатить это завтра.</translation>
    </message>
</context>
<context>
    <name>AIServiceError</name>
    <message>
        <source>Couldn’t read audio file at %1.</source>
        <translation>Не удалось прочитать аудиофайл %1.</translation>
    </message>
    <message>
        <source>Mic is too quiet (%1 dBFS). Speak louder or check your desktop’s sound settings → Input volume.</source>
        <translation>Микрофон слишком тихий (%1 dBFS). Говорите громче или проверьте настройки звука → Громкость входа.</translation>
    </message>
    <message>
        <source>Transcript came back empty — try again.</source>
        <translation>Расшифровка пуста — попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar’s transcription service. Check your connection and try again.</source>
        <translation>Нет связи со службой расшифровки Nolvar. Проверьте подключение и попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>APIError</name>
    <message>
        <source>Backend returned an empty response.</source>
        <translation>Сервер вернул пустой ответ.</translation>
    </message>
</context>
<context>
    <name>AccountPane</name>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Sign-in, profile, and session.</source>
        <translation>Вход, профиль и сеанс.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>ЛИЧНОСТЬ</translation>
    </message>
    <message>
        <source>CONNECT ACCOUNT</source>
        <translation>ПОДКЛЮЧИТЬ УЧЁТНУЮ ЗАПИСЬ</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>СЕАНС</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Disconnects this computer from the current account. Local library, settings, and voice profile stay on this computer.</source>
        <translation>Отключает этот компьютер от текущей учётной записи. Локальная библиотека, параметры и голосовой профиль остаются на этом компьютере.</translation>
    </message>
    <message>
        <source>Delete account data</source>
        <translation>Удалить данные учётной записи</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Delete account data?</source>
        <translation>Удалить данные учётной записи?</translation>
    </message>
    <message>
        <source>This removes your Nolvar account from the server (profile, sessions, refresh tokens and usage records) and wipes every dictation, snippet, dictionary entry, voice profile, and tone preset on this computer. This cannot be undone.</source>
        <translation>Ваша учётная запись Nolvar будет удалена с сервера (профиль, сеансы, токены обновления и записи об использовании), а все диктовки, фрагменты, слова словаря, голосовой профиль и тона на этом компьютере будут стёрты. Это нельзя отменить.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Sign out of Nolvar?</source>
        <translation>Выйти из Nolvar?</translation>
    </message>
    <message>
        <source>Dictation stops until you sign in again. Your library, settings, and voice profile stay on this computer.</source>
        <translation>Диктовка будет недоступна, пока вы снова не войдёте. Библиотека, настройки и голосовой профиль останутся на этом компьютере.</translation>
    </message>
</context>
<context>
    <name>AccountPaneModel</name>
    <message>
        <source>The account could not be deleted. Please try again.</source>
        <translation>Не удалось удалить учётную запись. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Вход не выполнен</translation>
    </message>
    <message>
        <source>Continue with Apple or Google in your browser to secure your account.</source>
        <translation>Продолжите через Apple или Google в браузере, чтобы защитить учётную запись.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Opening browser…</source>
        <translation>Открывается браузер…</translation>
    </message>
    <message>
        <source>Waiting for browser…</source>
        <translation>Ожидание браузера…</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Завершение входа…</translation>
    </message>
    <message>
        <source>Sign in with browser</source>
        <translation>Войти через браузер</translation>
    </message>
    <message>
        <source>Complete sign-in in your browser — you’ll come back here automatically.</source>
        <translation>Завершите вход в браузере — вы вернётесь сюда автоматически.</translation>
    </message>
    <message>
        <source>Connect your real Apple/Google account. Your settings and voice profile stay on this computer and are claimed by your account — nothing is lost.</source>
        <translation>Подключите настоящую учётную запись Apple/Google. Параметры и голосовой профиль остаются на этом компьютере и переходят к вашей учётной записи — ничего не потеряется.</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Удаление…</translation>
    </message>
    <message>
        <source>Removes your account from the server and wipes every dictation, snippet, and note on this computer. Cannot be undone.</source>
        <translation>Удаляет учётную запись с сервера и стирает все диктовки, фрагменты и заметки на этом компьютере. Отменить нельзя.</translation>
    </message>
    <message>
        <source>Sign in to delete</source>
        <translation>Войдите, чтобы удалить</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Выполняется…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ActivationPane</name>
    <message>
        <source>Activation</source>
        <translation>Активация</translation>
    </message>
    <message>
        <source>How Nolvar is triggered — hotkey, pointer gesture, and always-listening mode.</source>
        <translation>Как запускается Nolvar — горячая клавиша, жест указателем и режим постоянного прослушивания.</translation>
    </message>
    <message>
        <source>Accessibility access is OFF</source>
        <translation>Специальные возможности ВЫКЛЮЧЕНЫ</translation>
    </message>
    <message>
        <source>Nolvar blocks dictation until desktop accessibility (AT-SPI) is on, because polished text must be inserted into the focused field reliably.</source>
        <translation>Nolvar не даёт диктовать, пока в системе не включены специальные возможности (AT-SPI): отшлифованный текст должен надёжно вставляться в поле с фокусом.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть параметры</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>ЗАПУСК</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Горячая клавиша</translation>
    </message>
    <message>
        <source>Hold the hotkey to dictate; release to stop.</source>
        <translation>Удерживайте горячую клавишу, чтобы диктовать; отпустите, чтобы остановить.</translation>
    </message>
    <message>
        <source>Double-press hold to dictate</source>
        <translation>Двойное нажатие с удержанием</translation>
    </message>
    <message>
        <source>Double-click and keep holding on your touchpad or mouse. Release to insert; quick double-clicks stay normal.</source>
        <translation>Дважды щёлкните и удерживайте на тачпаде или мыши. Отпустите, чтобы вставить; быстрые двойные щелчки работают как обычно.</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>РЕЖИМ</translation>
    </message>
    <message>
        <source>WAKE WORDS</source>
        <translation>СЛОВА АКТИВАЦИИ</translation>
    </message>
    <message>
        <source>Brand defaults like “nolvar” and “hey nolvar” always work — no setup needed.</source>
        <translation>Фирменные слова вроде «nolvar» и «hey nolvar» работают всегда — настраивать не нужно.</translation>
    </message>
    <message>
        <source>To add your own wake words for a specific app (e.g. say “hey chat” when Telegram is focused), open Apps → pick the app → set its mode to WAKE — the wake-words editor and tester appear there.</source>
        <translation>Чтобы добавить свои слова активации для конкретного приложения (например, «hey chat», когда активен Telegram), откройте «Приложения» → выберите приложение → установите режим СЛОВО АКТИВАЦИИ — там появятся редактор и проверка слов активации.</translation>
    </message>
</context>
<context>
    <name>AdvisoryContent</name>
    <message>
        <source>Dismiss for 4 hours</source>
        <translation>Скрыть на 4 часа</translation>
    </message>
</context>
<context>
    <name>AfterPastePane</name>
    <message>
        <source>After paste</source>
        <translation>После вставки</translation>
    </message>
    <message>
        <source>Clipboard behaviour and the action Nolvar fires after dropping polished text into the focused field. Per-app overrides win when set.</source>
        <translation>Работа с буфером обмена и действие Nolvar после вставки отшлифованного текста в поле с фокусом. Настройки приложений имеют приоритет.</translation>
    </message>
    <message>
        <source>NOLVAR CLIPBOARD</source>
        <translation>БУФЕР ОБМЕНА NOLVAR</translation>
    </message>
    <message>
        <source>POST-ACTION</source>
        <translation>ДЕЙСТВИЕ ПОСЛЕ ВСТАВКИ</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>ВЫБРАНО</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Задержка действия</translation>
    </message>
    <message>
        <source>Wait after the paste before pressing the selected action. Higher is safer for Electron/WebView apps under load.</source>
        <translation>Пауза после вставки перед выбранным действием. Больше — надёжнее для нагруженных приложений Electron/WebView.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Сбросить на авто</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard?</source>
        <translation>Очистить буфер обмена Nolvar?</translation>
    </message>
    <message>
        <source>Every text Nolvar kept in its own clipboard history is removed. The system clipboard stays as it is.</source>
        <translation>Все тексты, которые Nolvar хранил в своей истории буфера обмена, будут удалены. Системный буфер обмена не изменится.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>AfterPastePaneModel</name>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Preserve system clipboard</source>
        <translation>Сохранять системный буфер обмена</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>Paste latest Nolvar item</source>
        <translation>Вставить последний элемент Nolvar</translation>
    </message>
    <message>
        <source>Insert the latest dictated or captured Nolvar text without permanently replacing Ctrl+C.</source>
        <translation>Вставить последний надиктованный или захваченный текст Nolvar, не заменяя навсегда Ctrl+C.</translation>
    </message>
    <message>
        <source>Capture selection to Nolvar</source>
        <translation>Захватить выделенное в Nolvar</translation>
    </message>
    <message>
        <source>Copy selected text into Nolvar Clipboard, then put the system clipboard back the way it was.</source>
        <translation>Скопировать выделенный текст в буфер обмена Nolvar и вернуть системный буфер обмена как было.</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard</source>
        <translation>Очистить буфер обмена Nolvar</translation>
    </message>
    <message>
        <source>Local Nolvar-owned text history only; your normal system clipboard is never stored here.</source>
        <translation>Только локальная история текста Nolvar; обычный системный буфер обмена здесь никогда не хранится.</translation>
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
        <translation>После того как Nolvar вставит текст через буфер обмена, восстановить то, что вы скопировали до диктовки.</translation>
    </message>
</context>
<context>
    <name>AlwaysListenModeTexts</name>
    <message>
        <source>ALWAYS</source>
        <translation>ВСЕГДА</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>СЛОВО</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>КЛАВИША</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Всегда включено</translation>
    </message>
    <message>
        <source>Wake word</source>
        <translation>Слово активации</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Every voiced utterance gets transcribed. Speaker verification gates non-owner voices. Mic is always hot.</source>
        <translation>Расшифровывается каждая произнесённая фраза. Проверка голоса отсекает чужие голоса. Микрофон всегда включён.</translation>
    </message>
    <message>
        <source>Say a trigger phrase to start dictating. Audio stays local until the trigger fires.</source>
        <translation>Скажите фразу запуска, чтобы начать диктовку. Звук остаётся на компьютере, пока фраза не сработает.</translation>
    </message>
    <message>
        <source>Push-to-talk only. Mic is off; press the dictation hotkey to capture a single utterance.</source>
        <translation>Только «нажми и говори». Микрофон выключен; нажмите горячую клавишу диктовки, чтобы записать одну фразу.</translation>
    </message>
</context>
<context>
    <name>AmbientListener</name>
    <message>
        <source>Couldn’t start ambient listener: </source>
        <translation>Не удалось запустить фоновое прослушивание: </translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: engine.start timed out after %1s.</source>
        <translation>Не удалось запустить фоновое прослушивание: engine.start не ответил за %1 с.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Доступ к микрофону запрещён.</translation>
    </message>
    <message>
        <source>Microphone capture is already active.</source>
        <translation>Микрофон уже записывает.</translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: the input device changed during startup.</source>
        <translation>Не удалось запустить фоновое прослушивание: устройство ввода сменилось во время запуска.</translation>
    </message>
    <message>
        <source>Ambient microphone</source>
        <translation>Фоновый микрофон</translation>
    </message>
    <message>
        <source>Captures audio from your microphone in the background, feeding wake-word, always-on, and voice classifiers.</source>
        <translation>Записывает звук с микрофона в фоне для слов активации, режима «Всегда включено» и распознавания голоса.</translation>
    </message>
    <message>
        <source>ambient input pin failed and current route is Bluetooth</source>
        <translation>сбой входа фонового прослушивания, текущий маршрут — Bluetooth</translation>
    </message>
    <message>
        <source>input format read raised on a torn-down route (%1)</source>
        <translation>формат входа прочитан на закрытом маршруте (%1)</translation>
    </message>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>Формат входного звука недоступен (%1 Гц / %2 кан.).</translation>
    </message>
    <message>
        <source>No audio from microphone</source>
        <translation>Нет звука с микрофона</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Запуск микрофона</translation>
    </message>
    <message>
        <source>microphone permission is not granted</source>
        <translation>нет доступа к микрофону</translation>
    </message>
    <message>
        <source>no signed-in user</source>
        <translation>нет вошедшего пользователя</translation>
    </message>
    <message>
        <source>timed out waiting for shared mic engine</source>
        <translation>истекло ожидание общего движка микрофона</translation>
    </message>
    <message>
        <source>No audio input device</source>
        <translation>Нет устройства ввода звука</translation>
    </message>
    <message>
        <source>Microphone stopped — tap to restart</source>
        <translation>Микрофон остановлен — нажмите, чтобы перезапустить</translation>
    </message>
    <message>
        <source>Ambient listener could not start after %1 hard-abort recoveries.</source>
        <translation>Фоновое прослушивание не запустилось после %1 аварийных перезапусков.</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The local store opens: it was left where it is</source>
        <translation>Локальное хранилище открыто: оно оставлено на месте</translation>
    </message>
    <message>
        <source>The damaged local store was kept as %1; a fresh one begins</source>
        <translation>Повреждённое локальное хранилище сохранено как %1; начато новое</translation>
    </message>
    <message>
        <source>The damaged local store could not be moved aside</source>
        <translation>Не удалось отложить повреждённое локальное хранилище</translation>
    </message>
    <message>
        <source>The local store could not be opened (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Start Nolvar with %2 to keep the damaged file aside and begin a fresh store.</source>
        <translation>Не удалось открыть локальное хранилище (%1): история, словарь, фрагменты и заметки хранятся только в памяти и пропадут при выходе. Запустите Nolvar с %2, чтобы отложить повреждённый файл и начать новое хранилище.</translation>
    </message>
    <message>
        <source>No private folder for temporary files could be made (check XDG_RUNTIME_DIR and the temporary folder): dictation and the event journal cannot work</source>
        <translation>Не удалось создать личную папку для временных файлов (проверьте XDG_RUNTIME_DIR и папку временных файлов): диктовка и журнал событий не работают</translation>
    </message>
    <message>
        <source>Nolvar is already running: the local store was left where it is. Quit Nolvar, then start it with %1 again.</source>
        <translation>Nolvar уже запущен: локальное хранилище оставлено на месте. Закройте Nolvar, затем снова запустите его с %1.</translation>
    </message>
    <message>
        <source>The local store is in use by another program: it was left where it is</source>
        <translation>Локальное хранилище используется другой программой: оно оставлено на месте</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar: it was left where it is</source>
        <translation>Локальное хранилище записано более новой версией Nolvar: оно оставлено на месте</translation>
    </message>
    <message>
        <source>The local store is in use by another program (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Close that program, then start Nolvar again.</source>
        <translation>Локальное хранилище используется другой программой (%1): история, словарь, фрагменты и заметки хранятся только в памяти и будут потеряны при выходе. Закройте эту программу, затем снова запустите Nolvar.</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar (%1): it is kept as it is, and history, dictionary, snippets and notes are kept in memory only and are lost on quit. Update Nolvar to use it again.</source>
        <translation>Локальное хранилище записано более новой версией Nolvar (%1): оно оставлено как есть, а история, словарь, фрагменты и заметки хранятся только в памяти и будут потеряны при выходе. Обновите Nolvar, чтобы снова им пользоваться.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1) and could not be moved aside: settings are kept in memory only and are lost on quit.</source>
        <translation>Не удалось безопасно прочитать файл настроек (%1) и отложить его: настройки хранятся только в памяти и будут потеряны при выходе.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1): it was kept as %2 and Nolvar starts with its default settings.</source>
        <translation>Не удалось безопасно прочитать файл настроек (%1): он сохранён как %2, и Nolvar запускается с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1) and was left as it is: Nolvar keeps its settings.</source>
        <translation>Не удалось безопасно прочитать изменение файла настроек, сделанное во время работы Nolvar (%1); файл оставлен как есть: Nolvar сохраняет свои настройки.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1): it was kept as %2 and Nolvar keeps its settings.</source>
        <translation>Не удалось безопасно прочитать изменение файла настроек, сделанное во время работы Nolvar (%1): оно сохранено как %2, и Nolvar сохраняет свои настройки.</translation>
    </message>
</context>
<context>
    <name>AppEditorRows</name>
    <message>
        <source>GLOBAL</source>
        <translation>ОБЩИЕ</translation>
    </message>
    <message>
        <source>%1 MIN</source>
        <translation>%1 МИН</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1 С</translation>
    </message>
    <message>
        <source>Tell Nolvar how to polish in this app.</source>
        <translation>Подскажите Nolvar, как шлифовать текст в этом приложении.</translation>
    </message>
    <message>
        <source>clipboard-only delivery</source>
        <translation>доставка только через буфер обмена</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>это приложение</translation>
    </message>
    <message>
        <source>this app’s built-in behaviour</source>
        <translation>встроенное поведение приложения</translation>
    </message>
    <message>
        <source>global settings</source>
        <translation>общие параметры</translation>
    </message>
    <message>
        <source>global auto-send</source>
        <translation>общая автоотправка</translation>
    </message>
</context>
<context>
    <name>AppListRow</name>
    <message>
        <source>Remove app</source>
        <translation>Удалить приложение</translation>
    </message>
</context>
<context>
    <name>AppListenModeModel</name>
    <message>
        <source>GLOBAL</source>
        <translation>ОБЩИЕ</translation>
    </message>
</context>
<context>
    <name>AppListenModeSection</name>
    <message>
        <source>Listen mode in this app</source>
        <translation>Режим прослушивания в этом приложении</translation>
    </message>
    <message>
        <source>When the mic should be hot in this app. Global follows Settings → Activation → Mode; choosing a mode here overrides it for this app.</source>
        <translation>Когда микрофон включён в этом приложении. Общий режим следует Параметры → Активация → Режим; выбранный здесь режим заменяет его для этого приложения.</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Add an app</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Поиск приложений…</translation>
    </message>
    <message>
        <source>LOCKED</source>
        <translation>ЗАБЛОКИРОВАНО</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditor</name>
    <message>
        <source>Polish intensity</source>
        <translation>Степень шлифовки</translation>
    </message>
    <message>
        <source>Polish using</source>
        <translation>Шлифовать с</translation>
    </message>
    <message>
        <source>Use global default</source>
        <translation>Общее значение</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation in this app. One paragraph max.</source>
        <translation>Опишите простыми словами, как Nolvar переписывать диктовку в этом приложении. Не больше абзаца.</translation>
    </message>
    <message>
        <source>Paste a few real messages you’ve written in %1. Nolvar will mimic the voice on polish.</source>
        <translation>Вставьте несколько настоящих сообщений, написанных вами в %1. Nolvar повторит ваш стиль при шлифовке.</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Удалить образец</translation>
    </message>
    <message>
        <source>Paste a message…</source>
        <translation>Вставьте сообщение…</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Добавить образец</translation>
    </message>
    <message>
        <source>Pause windows</source>
        <translation>Паузы</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>После вставки</translation>
    </message>
    <message>
        <source>Use inherited default</source>
        <translation>Унаследованное значение</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>ВЫБРАНО</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Задержка действия</translation>
    </message>
    <message>
        <source>Wait after Ctrl+V before pressing the selected action in this app. Raise it for Electron/WebView apps if Send beats paste.</source>
        <translation>Пауза после Ctrl+V перед выбранным действием в этом приложении. Увеличьте для Electron/WebView, если отправка опережает вставку.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Сбросить на авто</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>Удалить приложение</translation>
    </message>
    <message>
        <source>Whatever’s selected in the Polish pane.</source>
        <translation>То, что выбрано в разделе «Шлифовка».</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Своя инструкция шлифовки</translation>
    </message>
    <message>
        <source>My voice samples</source>
        <translation>Мои образцы речи</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditorModel</name>
    <message>
        <source>Always render output in English.</source>
        <translation>Всегда выводить на английском.</translation>
    </message>
    <message>
        <source>Keep the original language.</source>
        <translation>Оставлять исходный язык.</translation>
    </message>
    <message>
        <source>Paste real messages — Nolvar mimics the voice.</source>
        <translation>Вставьте настоящие сообщения — Nolvar повторит ваш стиль.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples saved.</source>
        <translation>
            <numerusform>Сохранён %n образец.</numerusform>
            <numerusform>Сохранено %n образца.</numerusform>
            <numerusform>Сохранено %n образцов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Currently %1 from %2.</source>
        <translation>Сейчас %1 из %2.</translation>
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
        <translation>Пауза МЕЖДУ предложениями (окно склейки)</translation>
    </message>
    <message>
        <source>After the recorder closes, how long before paste fires. Starting a new sentence inside this window merges both into one paste.</source>
        <translation>Сколько ждать после закрытия записи до вставки. Новое предложение в это время объединяется с предыдущим в одну вставку.</translation>
    </message>
    <message>
        <source>Max dictation length</source>
        <translation>Макс. длина диктовки</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation in this app. Above this Nolvar force-stops even mid-sentence. GLOBAL = inherit the value from Settings → Voice.</source>
        <translation>Жёсткий предел одной диктовки в этом приложении. Дальше Nolvar останавливает запись даже посреди фразы. ОБЩИЕ — значение из Параметры → Голос.</translation>
    </message>
    <message>
        <source>Pause INSIDE a sentence</source>
        <translation>Пауза ВНУТРИ предложения</translation>
    </message>
    <message>
        <source>How long of a mid-sentence silence before the recorder closes. Bigger = pause-and-think without splitting.</source>
        <translation>Сколько длится тишина посреди фразы, прежде чем запись закроется. Больше — можно подумать, не разрывая фразу.</translation>
    </message>
    <message>
        <source>Render output in your second language (see Voice → Languages I speak). Falls back to English.</source>
        <translation>Выводить текст на вашем втором языке (см. Голос → Мои языки). Иначе — на английском.</translation>
    </message>
</context>
<context>
    <name>AppUpdateService</name>
    <message>
        <source>6 hours</source>
        <translation>6 часов</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Обновить %1</translation>
    </message>
    <message>
        <source>Ready %1</source>
        <translation>Готово %1</translation>
    </message>
    <message>
        <source>From your package manager</source>
        <translation>Через менеджер пакетов</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Ошибка проверки</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Актуальная версия</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Доступна версия %1.</translation>
    </message>
    <message>
        <source>Version %1 is downloaded and ready to install.</source>
        <translation>Версия %1 загружена и готова к установке.</translation>
    </message>
    <message>
        <source>The Nolvar updater checks for updates about every %1.</source>
        <translation>Nolvar проверяет обновления примерно раз в %1.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Обновления выкл. (dev)</translation>
    </message>
    <message>
        <source>Contacting the update server.</source>
        <translation>Обращение к серверу обновлений…</translation>
    </message>
    <message>
        <source>This build is the latest one the update server offers.</source>
        <translation>Это самая новая сборка на сервере обновлений.</translation>
    </message>
    <message>
        <source>Development builds never update themselves. Set nolvar.updates.allowInDevelopmentBuild to true to check for updates in this build.</source>
        <translation>Сборки для разработки никогда не обновляются сами. Чтобы проверять обновления в этой сборке, задайте nolvar.updates.allowInDevelopmentBuild равным true.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsModel</name>
    <message>
        <source>Switch chat by voice</source>
        <translation>Переключение чата голосом</translation>
    </message>
    <message>
        <source>Say “switch to chat about X”. Finds and opens the chat by name.</source>
        <translation>Скажите «switch to chat about X». Находит и открывает чат по названию.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsSection</name>
    <message>
        <source>Voice commands in this app</source>
        <translation>Голосовые команды в этом приложении</translation>
    </message>
    <message>
        <source>Custom trigger phrases</source>
        <translation>Свои фразы запуска</translation>
    </message>
    <message>
        <source>Comma-separated. Mapped to chat-switch alongside the built-in phrase “switch to chat”.</source>
        <translation>Через запятую. Работают для переключения чата вместе со встроенной фразой «switch to chat».</translation>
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
        <translation>Фразы, которые будят Nolvar, когда в фокусе %1. «nolvar», «hey nolvar» и др. работают везде по умолчанию — здесь можно добавить дополнительные только для этого приложения.</translation>
    </message>
    <message>
        <source>No custom wake words yet. Add one below — e.g. “%1” or any phrase you’d say to dictate into this app.</source>
        <translation>Своих слов активации пока нет. Добавьте ниже — например, «%1» или любую фразу для диктовки в это приложение.</translation>
    </message>
    <message>
        <source>Listening — say it now</source>
        <translation>Слушаю — скажите сейчас</translation>
    </message>
    <message>
        <source>Detected!</source>
        <translation>Распознано!</translation>
    </message>
    <message>
        <source>Didn’t catch it — adjust pronunciation or try a longer phrase</source>
        <translation>Не расслышал — измените произношение или попробуйте фразу длиннее</translation>
    </message>
    <message>
        <source>(silence — speak now)</source>
        <translation>(тишина — говорите)</translation>
    </message>
    <message>
        <source>(no transcript)</source>
        <translation>(нет расшифровки)</translation>
    </message>
    <message>
        <source>Only English speech is heard on Linux: a phrase in another language is kept, but a test of it will not match.</source>
        <translation>В Linux распознаётся только английская речь: фраза на другом языке сохранится, но проверка её не найдёт.</translation>
    </message>
    <message>
        <source>Wake-word detector isn’t running. To test, either switch your global mode to Wake Word in Settings → Activation → Mode, or bring %1 to the front so its own mode applies.</source>
        <translation>Детектор слова активации не запущен. Для проверки выберите общий режим «Слово активации» в Параметры → Активация → Режим или выведите %1 на передний план, чтобы сработала его настройка.</translation>
    </message>
    <message>
        <source>The detector picks the wake words of the app in front when it hears one. This test only watches what is heard so far, so it works even while Nolvar is in front.</source>
        <translation>Детектор берёт слова активации приложения на переднем плане, когда слышит одно из них. Эта проверка следит только за уже услышанным, поэтому работает, даже когда Nolvar на переднем плане.</translation>
    </message>
</context>
<context>
    <name>AppWakeWordsSection</name>
    <message>
        <source>Wake words for this app</source>
        <translation>Слова активации для этого приложения</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Слушаю…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Remove wake word</source>
        <translation>Удалить слово активации</translation>
    </message>
    <message>
        <source>Add a wake word for this app…</source>
        <translation>Добавить слово активации для приложения…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Close test</source>
        <translation>Закрыть проверку</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Цель: </translation>
    </message>
    <message>
        <source>Heard: </source>
        <translation>Услышано: </translation>
    </message>
</context>
<context>
    <name>AppcastReader</name>
    <message>
        <source>The update feed holds no channel.</source>
        <translation>В ленте обновлений нет канала.</translation>
    </message>
</context>
<context>
    <name>AppcastUpdater</name>
    <message>
        <source>The update feed must be served over HTTPS.</source>
        <translation>Лента обновлений должна отдаваться по HTTPS.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MB; it was not read.</source>
        <translation>Лента обновлений больше 1 МБ; она не прочитана.</translation>
    </message>
    <message>
        <source>The update feed answered with status %1.</source>
        <translation>Лента обновлений ответила с кодом %1.</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Не удалось прочитать ленту обновлений: %1</translation>
    </message>
    <message>
        <source>The update feed offers a release whose signed details do not hold; it was ignored.</source>
        <translation>В ленте обновлений есть выпуск с неверными подписанными данными; он пропущен.</translation>
    </message>
    <message>
        <source>The update archive must be served over HTTPS.</source>
        <translation>Архив обновления должен отдаваться по HTTPS.</translation>
    </message>
    <message>
        <source>The update archive is too large.</source>
        <translation>Архив обновления слишком большой.</translation>
    </message>
    <message>
        <source>There is no folder to keep the update in.</source>
        <translation>Нет папки для хранения обновления.</translation>
    </message>
    <message>
        <source>The update archive is larger than the feed says; it was discarded.</source>
        <translation>Архив обновления больше, чем указано в ленте; он удалён.</translation>
    </message>
    <message>
        <source>The update archive answered with status %1.</source>
        <translation>Архив обновления ответил с кодом %1.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>Не удалось сохранить обновление в %1.</translation>
    </message>
    <message>
        <source>The update archive’s signature is not valid; it was discarded.</source>
        <translation>Подпись архива обновления недействительна; архив удалён.</translation>
    </message>
</context>
<context>
    <name>AppleUser</name>
    <message>
        <source>Nolvar user</source>
        <translation>Пользователь Nolvar</translation>
    </message>
</context>
<context>
    <name>ApplicationShell</name>
    <message>
        <source>Sign-in kept for this session only</source>
        <translation>Вход сохранён только на этот сеанс</translation>
    </message>
    <message>
        <source>Your desktop has no secret store (such as GNOME Keyring or KWallet), so Nolvar keeps your sign-in in memory and you will sign in again after a restart.</source>
        <translation>В вашей системе нет хранилища паролей (например, GNOME Keyring или KWallet), поэтому Nolvar держит вход в памяти и после перезапуска придётся войти снова.</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>Ваша связка ключей заблокирована</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring. Unlock it and Nolvar signs you back in by itself.</source>
        <translation>Nolvar хранит ваш вход в связке ключей. Разблокируйте её, и Nolvar сам снова выполнит вход.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering</source>
        <translation>Связка ключей не отвечает</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which isn’t answering yet. Nolvar keeps trying and signs you back in by itself once it answers.</source>
        <translation>Nolvar хранит ваш вход в связке ключей, которая пока не отвечает. Nolvar продолжает попытки и сам снова выполнит вход, как только она ответит.</translation>
    </message>
</context>
<context>
    <name>AppsPane</name>
    <message>
        <source>Apps</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Per-app writing style, translate target, and post-paste action. Defaults are sensible — touch only what you want different in a specific app.</source>
        <translation>Стиль текста, язык перевода и действие после вставки для каждого приложения. Значения по умолчанию разумны — меняйте только то, что нужно иначе в конкретном приложении.</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Добавить приложение…</translation>
    </message>
    <message>
        <source>Select an app on the left to edit its settings.</source>
        <translation>Выберите приложение слева, чтобы изменить его параметры.</translation>
    </message>
    <message>
        <source>No apps configured yet.</source>
        <translation>Приложения ещё не настроены.</translation>
    </message>
    <message>
        <source>Tap “+ Add app” on the left to pick which apps Nolvar should treat with custom dictation behaviour.</source>
        <translation>Нажмите «+ Добавить приложение» слева, чтобы выбрать приложения с особой диктовкой.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Удалить %1?</translation>
    </message>
    <message>
        <source>Everything set for this app is deleted, and Nolvar treats it with your defaults again.</source>
        <translation>Всё, что настроено для этого приложения, будет удалено, и Nolvar снова будет работать с ним по вашим настройкам по умолчанию.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>AudioInputDeviceService</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>%1 (system default)</source>
        <translation>%1 (системное по умолчанию)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системное по умолчанию</translation>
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
        <translation>Формат входного звука недоступен (%1 Гц / %2 кан.).</translation>
    </message>
</context>
<context>
    <name>AudioRecorderTexts</name>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Нет доступа к микрофону</translation>
    </message>
    <message>
        <source>Input audio format unavailable (read raised on torn-down route).</source>
        <translation>Формат входного звука недоступен (чтение на разобранном маршруте).</translation>
    </message>
    <message>
        <source>Couldn’t prepare the recorder: %1</source>
        <translation>Не удалось подготовить запись: %1</translation>
    </message>
    <message>
        <source>Couldn’t start recording: %1</source>
        <translation>Не удалось начать запись: %1</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Доступ к микрофону запрещён.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Запись уже идёт.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Нет активного сеанса записи.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder: %1</source>
        <translation>Не удалось создать папку записей: %1</translation>
    </message>
    <message>
        <source>Couldn’t save the recording: %1</source>
        <translation>Не удалось сохранить запись: %1</translation>
    </message>
    <message>
        <source>Audio system is waking up — try again in a moment</source>
        <translation>Звуковая система просыпается — попробуйте чуть позже</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Запись звука</translation>
    </message>
    <message>
        <source>Records hotkey dictations from the microphone.</source>
        <translation>Записывает с микрофона диктовки по горячей клавише.</translation>
    </message>
    <message>
        <source>The recording was cancelled before it started.</source>
        <translation>Запись отменена до начала.</translation>
    </message>
</context>
<context>
    <name>AuthServiceError</name>
    <message>
        <source>The sign-in request was rejected. Try again.</source>
        <translation>Запрос на вход отклонён. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar вернул неверный ответ на вход. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Нет связи с Nolvar. Проверьте подключение и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Sign-in is temporarily unavailable.</source>
        <translation>Вход временно недоступен.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable.</source>
        <translation>Вход через Google временно недоступен.</translation>
    </message>
</context>
<context>
    <name>AutocompleteBlockList</name>
    <message>
        <source>Password manager</source>
        <translation>Менеджер паролей</translation>
    </message>
    <message>
        <source>Crypto wallet</source>
        <translation>Криптокошелёк</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Редактор кода</translation>
    </message>
    <message>
        <source>VPN client</source>
        <translation>VPN-клиент</translation>
    </message>
    <message>
        <source>Encrypted notes</source>
        <translation>Зашифрованные заметки</translation>
    </message>
    <message>
        <source>Financial app</source>
        <translation>Финансовое приложение</translation>
    </message>
    <message>
        <source>System security</source>
        <translation>Безопасность системы</translation>
    </message>
    <message>
        <source>Security-sensitive</source>
        <translation>Важно для безопасности</translation>
    </message>
</context>
<context>
    <name>AutocompletePane</name>
    <message>
        <source>Smart Typing</source>
        <translation>Умный ввод</translation>
    </message>
    <message>
        <source>AI-powered autocomplete that learns your style from your previous polished dictations. Suggestions appear in a dropdown near your cursor — press Tab to accept the first one or Ctrl+1-Ctrl+4 to pick another.</source>
        <translation>Автодополнение на основе ИИ, которое учится вашему стилю по отшлифованным диктовкам. Подсказки появляются рядом с курсором — нажмите Tab, чтобы принять первую, или Ctrl+1–Ctrl+4, чтобы выбрать другую.</translation>
    </message>
    <message>
        <source>MASTER SWITCH</source>
        <translation>ГЛАВНЫЙ ПЕРЕКЛЮЧАТЕЛЬ</translation>
    </message>
    <message>
        <source>Smart typing suggestions</source>
        <translation>Подсказки умного ввода</translation>
    </message>
    <message>
        <source>PER-APP BEHAVIOUR</source>
        <translation>ПОВЕДЕНИЕ В ПРИЛОЖЕНИЯХ</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокировано</translation>
    </message>
    <message>
        <source>%1 is locked for security</source>
        <translation>%1 заблокировано ради безопасности</translation>
    </message>
    <message>
        <source>Autocomplete behaviour for %1</source>
        <translation>Автодополнение для %1</translation>
    </message>
    <message>
        <source>Remove %1 from autocomplete list</source>
        <translation>Убрать %1 из списка автодополнения</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Убрать из списка</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Добавить приложение…</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ДОПОЛНИТЕЛЬНО</translation>
    </message>
    <message>
        <source>PRIVACY &amp; DATA</source>
        <translation>КОНФИДЕНЦИАЛЬНОСТЬ И ДАННЫЕ</translation>
    </message>
    <message>
        <source>Suggestions are generated using up to 30 most recent polished dictations per app, processed by our LLM provider with strict no-storage policy. Keystrokes never leave your device except as the context window sent for completion.</source>
        <translation>Подсказки строятся по 30 последним отшлифованным диктовкам в каждом приложении у нашего поставщика LLM со строгим запретом на хранение. Нажатия клавиш не покидают устройство, кроме контекста, отправляемого для подсказки.</translation>
    </message>
    <message>
        <source>Reset autocomplete settings…</source>
        <translation>Сбросить параметры автодополнения…</translation>
    </message>
    <message>
        <source>Alternatives shown</source>
        <translation>Число вариантов</translation>
    </message>
    <message>
        <source>Trigger delay</source>
        <translation>Задержка подсказки</translation>
    </message>
    <message>
        <source>Verbose logging</source>
        <translation>Подробный журнал</translation>
    </message>
    <message>
        <source>Add app to autocomplete list</source>
        <translation>Добавить приложение в список автодополнения</translation>
    </message>
    <message>
        <source>Reset all autocomplete settings?</source>
        <translation>Сбросить все параметры автодополнения?</translation>
    </message>
    <message>
        <source>This clears the global toggle, per-app overrides, and tunables. Personalization data on the backend is NOT affected.</source>
        <translation>Будут сброшены общий переключатель, настройки приложений и параметры. Данные персонализации на сервере НЕ затрагиваются.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>How many suggestion options appear in the dropdown.</source>
        <translation>Сколько вариантов подсказок показывать в списке.</translation>
    </message>
    <message>
        <source>Time the typing pause needs to be before suggestions appear.</source>
        <translation>Какой должна быть пауза в наборе, прежде чем появятся подсказки.</translation>
    </message>
    <message>
        <source>Write every autocomplete event to nolvar-debug.jsonl. For diagnostics only — leave off.</source>
        <translation>Записывать каждое событие автодополнения в nolvar-debug.jsonl. Только для диагностики — не включайте.</translation>
    </message>
</context>
<context>
    <name>AutocompletePaneTexts</name>
    <message>
        <source>%1 · permanently locked</source>
        <translation>%1 · заблокировано навсегда</translation>
    </message>
    <message>
        <source>Suggestions appear as you type.</source>
        <translation>Подсказки появляются по мере набора.</translation>
    </message>
    <message>
        <source>Nolvar works as a regular dictation app. No keystroke capture, no autocomplete UI.</source>
        <translation>Nolvar работает как обычное приложение для диктовки. Без перехвата клавиш и без автодополнения.</translation>
    </message>
    <message>
        <source>Fast (100ms)</source>
        <translation>Быстро (100 мс)</translation>
    </message>
    <message>
        <source>Balanced (200ms)</source>
        <translation>Средне (200 мс)</translation>
    </message>
    <message>
        <source>Calm (300ms)</source>
        <translation>Спокойно (300 мс)</translation>
    </message>
    <message>
        <source>Lazy (500ms)</source>
        <translation>Неспешно (500 мс)</translation>
    </message>
</context>
<context>
    <name>AutocompletePerAppOverride</name>
    <message>
        <source>Use global</source>
        <translation>Как в общих</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>Locked (security)</source>
        <translation>Заблокировано (безопасность)</translation>
    </message>
</context>
<context>
    <name>BackendDeployment</name>
    <message>
        <source>This copy of Nolvar has no backend configured. Set NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL and NOLVAR_APP_SECRET in the environment, or as CMake cache values when building, then start Nolvar again.</source>
        <translation>В этой копии Nolvar не настроен сервер. Задайте NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL и NOLVAR_APP_SECRET в окружении или как значения кэша CMake при сборке, затем снова запустите Nolvar.</translation>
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
        <translation>Ошибка разбора: %1</translation>
    </message>
    <message>
        <source>Backend secret is not configured (NOLVAR_APP_SECRET).</source>
        <translation>Секрет сервера не задан (NOLVAR_APP_SECRET).</translation>
    </message>
</context>
<context>
    <name>BuiltInCommandsModel</name>
    <message>
        <source>Apps</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Ярлыки</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Веб</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимки</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Окна</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медиа</translation>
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
        <translation>Открыть приложение</translation>
    </message>
    <message>
        <source>Run shortcut</source>
        <translation>Запустить ярлык</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>Поиск в интернете</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Открыть сайт</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Full screenshot</source>
        <translation>Снимок всего экрана</translation>
    </message>
    <message>
        <source>Selection screenshot</source>
        <translation>Снимок области</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Следующая вкладка</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Предыдущая вкладка</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Новая вкладка</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>Закрыть вкладку</translation>
    </message>
    <message>
        <source>Reopen tab</source>
        <translation>Вернуть вкладку</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Обновить страницу</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Адресная строка</translation>
    </message>
    <message>
        <source>Window left</source>
        <translation>Окно влево</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation>Окно вправо</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Развернуть окно</translation>
    </message>
    <message>
        <source>Center window</source>
        <translation>Окно по центру</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Свернуть окно</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Hide app</source>
        <translation>Скрыть приложение</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Volume max</source>
        <translation>Громкость на максимум</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Заблокировать экран</translation>
    </message>
    <message>
        <source>Display sleep</source>
        <translation>Выключить экран</translation>
    </message>
    <message>
        <source>Brightness up</source>
        <translation>Ярче</translation>
    </message>
    <message>
        <source>Brightness down</source>
        <translation>Темнее</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Send / Enter</source>
        <translation>Отправить / Enter</translation>
    </message>
    <message>
        <source>Nolvar, open app…</source>
        <translation>Nolvar, открой приложение…</translation>
    </message>
    <message>
        <source>Activate app</source>
        <translation>Активация приложения</translation>
    </message>
    <message>
        <source>Nolvar, run shortcut…</source>
        <translation>Nolvar, запусти шорткат…</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>Ярлыки рабочего стола</translation>
    </message>
    <message>
        <source>Nolvar, google…</source>
        <translation>Nolvar, загугли…</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>Адрес поиска</translation>
    </message>
    <message>
        <source>Nolvar, open website…</source>
        <translation>Nolvar, открой сайт…</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Браузер по умолчанию</translation>
    </message>
    <message>
        <source>Nolvar, take screenshot</source>
        <translation>Nolvar, сделай скриншот</translation>
    </message>
    <message>
        <source>Print, Return</source>
        <translation>Print, Enter</translation>
    </message>
    <message>
        <source>Nolvar, capture screen</source>
        <translation>Nolvar, сними весь экран</translation>
    </message>
    <message>
        <source>Shift+Print</source>
        <translation>Shift+Print</translation>
    </message>
    <message>
        <source>Nolvar, capture selection</source>
        <translation>Nolvar, сними область</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Nolvar, next tab</source>
        <translation>Nolvar, следующая вкладка</translation>
    </message>
    <message>
        <source>Ctrl+Page Down</source>
        <translation>Ctrl+Page Down</translation>
    </message>
    <message>
        <source>Nolvar, previous tab</source>
        <translation>Nolvar, предыдущая вкладка</translation>
    </message>
    <message>
        <source>Ctrl+Page Up</source>
        <translation>Ctrl+Page Up</translation>
    </message>
    <message>
        <source>Nolvar, new tab</source>
        <translation>Nolvar, новая вкладка</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Nolvar, close tab</source>
        <translation>Nolvar, закрой вкладку</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Nolvar, reopen tab</source>
        <translation>Nolvar, верни вкладку</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Nolvar, reload page</source>
        <translation>Nolvar, обнови страницу</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Nolvar, address bar</source>
        <translation>Nolvar, адресная строка</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Nolvar, window left</source>
        <translation>Nolvar, окно налево</translation>
    </message>
    <message>
        <source>Window manager resize</source>
        <translation>Размер через оконный менеджер</translation>
    </message>
    <message>
        <source>Nolvar, window right</source>
        <translation>Nolvar, окно направо</translation>
    </message>
    <message>
        <source>Nolvar, maximize window</source>
        <translation>Nolvar, разверни окно</translation>
    </message>
    <message>
        <source>Nolvar, center window</source>
        <translation>Nolvar, окно по центру</translation>
    </message>
    <message>
        <source>Nolvar, minimize window</source>
        <translation>Nolvar, сверни окно</translation>
    </message>
    <message>
        <source>Window manager minimize</source>
        <translation>Сворачивание оконным менеджером</translation>
    </message>
    <message>
        <source>Nolvar, close window</source>
        <translation>Nolvar, закрой окно</translation>
    </message>
    <message>
        <source>Window manager close</source>
        <translation>Закрытие оконным менеджером</translation>
    </message>
    <message>
        <source>Nolvar, hide app</source>
        <translation>Nolvar, скрой приложение</translation>
    </message>
    <message>
        <source>Nolvar, full screen</source>
        <translation>Nolvar, полный экран</translation>
    </message>
    <message>
        <source>Full-screen toggle</source>
        <translation>Полноэкранный режим вкл./выкл.</translation>
    </message>
    <message>
        <source>Nolvar, escape</source>
        <translation>Nolvar, нажми escape</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Nolvar, undo</source>
        <translation>Nolvar, отмени</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Nolvar, copy</source>
        <translation>Nolvar, скопируй</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Nolvar, paste</source>
        <translation>Nolvar, вставь</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Nolvar, send it</source>
        <translation>Nolvar, отправь</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Nolvar, volume up</source>
        <translation>Nolvar, увеличь громкость</translation>
    </message>
    <message>
        <source>One step</source>
        <translation>На один шаг</translation>
    </message>
    <message>
        <source>Nolvar, volume down</source>
        <translation>Nolvar, уменьши громкость</translation>
    </message>
    <message>
        <source>Nolvar, max volume</source>
        <translation>Nolvar, громкость на максимум</translation>
    </message>
    <message>
        <source>16 steps up</source>
        <translation>На 16 шагов вверх</translation>
    </message>
    <message>
        <source>Nolvar, mute</source>
        <translation>Nolvar, выключи звук</translation>
    </message>
    <message>
        <source>Mute toggle</source>
        <translation>Звук вкл./выкл.</translation>
    </message>
    <message>
        <source>Nolvar, lock screen</source>
        <translation>Nolvar, заблокируй экран</translation>
    </message>
    <message>
        <source>Screen saver lock</source>
        <translation>Блокировка хранителем экрана</translation>
    </message>
    <message>
        <source>Nolvar, turn off display</source>
        <translation>Nolvar, выключи экран</translation>
    </message>
    <message>
        <source>Display power off</source>
        <translation>Выключение дисплея</translation>
    </message>
    <message>
        <source>Nolvar, brightness up</source>
        <translation>Nolvar, увеличь яркость</translation>
    </message>
    <message>
        <source>Brightness key</source>
        <translation>Клавиша яркости</translation>
    </message>
    <message>
        <source>Nolvar, brightness down</source>
        <translation>Nolvar, уменьши яркость</translation>
    </message>
</context>
<context>
    <name>BusError</name>
    <message>
        <source>Input node has no audio unit</source>
        <translation>У узла ввода нет аудиоблока</translation>
    </message>
    <message>
        <source>Input device override failed for primary safe input (status %1); refusing Bluetooth default</source>
        <translation>Не удалось переназначить основной безопасный вход (код %1); Bluetooth по умолчанию не используется</translation>
    </message>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Нет доступа к микрофону</translation>
    </message>
    <message>
        <source>VPIO not allowed on this route: %1</source>
        <translation>VPIO недоступен на этом маршруте: %1</translation>
    </message>
    <message>
        <source>Another VPIO lease is active: %1</source>
        <translation>Активна другая аренда VPIO: %1</translation>
    </message>
    <message>
        <source>Tap install failed: %1</source>
        <translation>Не удалось установить отвод: %1</translation>
    </message>
    <message>
        <source>AudioInputBusService is not running</source>
        <translation>AudioInputBusService не запущен</translation>
    </message>
    <message>
        <source>Bus paused for system sleep</source>
        <translation>Шина приостановлена на время сна системы</translation>
    </message>
</context>
<context>
    <name>CapabilityDispatcher</name>
    <message>
        <source>Couldn’t pull a search query out of the voice command.</source>
        <translation>Не удалось извлечь поисковый запрос из голосовой команды.</translation>
    </message>
</context>
<context>
    <name>CaptureMessages</name>
    <message>
        <source>Didn’t catch any speech — try again.</source>
        <translation>Речь не распознана — попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>No audio from mic — %1 may be using it. Try quitting it.</source>
        <translation>Нет звука с микрофона — возможно, его занимает %1. Попробуйте закрыть это приложение.</translation>
    </message>
    <message>
        <source>No audio from mic — check your desktop’s sound settings → Input.</source>
        <translation>Нет звука с микрофона — проверьте настройки звука → Вход.</translation>
    </message>
    <message>
        <source>another app</source>
        <translation>другое приложение</translation>
    </message>
    <message>
        <source>Couldn’t start the microphone — try again.</source>
        <translation>Не удалось включить микрофон — попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Took too long — try again.</source>
        <translation>Слишком долго — попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Microphone permission was revoked.</source>
        <translation>Доступ к микрофону отозван.</translation>
    </message>
    <message>
        <source>Speech Recognition permission was revoked.</source>
        <translation>Доступ к распознаванию речи отозван.</translation>
    </message>
    <message>
        <source>Accessibility permission was revoked.</source>
        <translation>Доступ к специальным возможностям отозван.</translation>
    </message>
    <message>
        <source>Keyboard access was revoked.</source>
        <translation>Доступ к клавиатуре отозван.</translation>
    </message>
</context>
<context>
    <name>ChatSwitchExecutor</name>
    <message>
        <source>Accessibility permission is required to control other apps.</source>
        <translation>Для управления другими приложениями нужен доступ к специальным возможностям.</translation>
    </message>
    <message>
        <source>Empty search query — couldn’t extract chat name from voice command.</source>
        <translation>Пустой запрос — не удалось извлечь название чата из голосовой команды.</translation>
    </message>
    <message>
        <source>Failed to send keyboard shortcut to target app.</source>
        <translation>Не удалось отправить комбинацию клавиш приложению.</translation>
    </message>
    <message>
        <source>Failed to paste search query into target app.</source>
        <translation>Не удалось вставить запрос в приложение.</translation>
    </message>
    <message>
        <source>Failed to commit search.</source>
        <translation>Не удалось запустить поиск.</translation>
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
        <translation>Название</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Trigger phrases</source>
        <translation>Фразы запуска</translation>
    </message>
    <message>
        <source>Key sequence</source>
        <translation>Последовательность клавиш</translation>
    </message>
    <message>
        <source>ctrl+shift+5, space</source>
        <translation>ctrl+shift+5, space</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>take a screenshot, screenshot</source>
        <translation>сделай скриншот, скриншот</translation>
    </message>
</context>
<context>
    <name>CommandEditorModel</name>
    <message>
        <source>Edit Command</source>
        <translation>Изменить команду</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Новая команда</translation>
    </message>
</context>
<context>
    <name>CommandsView</name>
    <message>
        <source>· Commands</source>
        <translation>· Команды</translation>
    </message>
    <message>
        <source>Voice keys for power users.</source>
        <translation>Голосовые клавиши для опытных.</translation>
    </message>
    <message>
        <source>%1 built-in · %2 custom</source>
        <translation>Встроенных: %1 · своих: %2</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Новая команда</translation>
    </message>
    <message>
        <source>Add custom command</source>
        <translation>Добавить свою команду</translation>
    </message>
    <message>
        <source>Custom macros</source>
        <translation>Свои макросы</translation>
    </message>
    <message>
        <source>No custom macros yet</source>
        <translation>Своих макросов пока нет</translation>
    </message>
    <message>
        <source>Your voice-triggered key sequences will appear here.</source>
        <translation>Здесь появятся последовательности клавиш, запускаемые голосом.</translation>
    </message>
    <message>
        <source>Edit command</source>
        <translation>Изменить команду</translation>
    </message>
    <message>
        <source>Delete command</source>
        <translation>Удалить команду</translation>
    </message>
    <message>
        <source>Click again to delete</source>
        <translation>Нажмите ещё раз, чтобы удалить</translation>
    </message>
</context>
<context>
    <name>ContinuousDictation</name>
    <message>
        <source>Voiceprint missing</source>
        <translation>Нет голосового отпечатка</translation>
    </message>
    <message>
        <source>Enroll in Settings → Voice → Voice profile before using continuous mode</source>
        <translation>Перед непрерывным режимом запишите голос в Параметры → Голос → Голосовой профиль</translation>
    </message>
    <message>
        <source>Ambient mic failed</source>
        <translation>Сбой фонового микрофона</translation>
    </message>
    <message>
        <source>Voice command failed</source>
        <translation>Сбой голосовой команды</translation>
    </message>
    <message>
        <source>Mic input is too quiet (%1%)</source>
        <translation>Вход микрофона слишком тихий (%1%)</translation>
    </message>
    <message>
        <source>Open your desktop’s sound settings → Input and raise the input level to ~75%. Recognition won’t work below ~25%.</source>
        <translation>Откройте настройки звука → Вход и поднимите уровень входа до ~75%. Ниже ~25% распознавание не работает.</translation>
    </message>
    <message>
        <source>Couldn’t deliver dictation</source>
        <translation>Не удалось доставить диктовку</translation>
    </message>
    <message>
        <source>Target app wasn’t foreground when paste fired.</source>
        <translation>Целевое приложение было не на переднем плане во время вставки.</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Запишите голос заново в Параметры → Голос → Голосовой профиль</translation>
    </message>
    <message>
        <source>Transcribe failed</source>
        <translation>Сбой расшифровки</translation>
    </message>
</context>
<context>
    <name>DictationModeTexts</name>
    <message>
        <source>Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste itself. Enroll your voice in Voice → Voice profile first.</source>
        <translation>Режиму «Всегда включено» НУЖЕН голосовой отпечаток — без него любой голос в комнате будет вставлять текст. Сначала запишите голос в Голос → Голосовой профиль.</translation>
    </message>
    <message>
        <source>Wake-word is paused while on-device speech is unsafe on this audio route. Always-on and the hotkey still work.</source>
        <translation>Слово активации приостановлено: распознавание речи на устройстве небезопасно на этом аудиомаршруте. «Всегда включено» и горячая клавиша работают.</translation>
    </message>
    <message>
        <source>%1 permission is required before switching dictation modes.</source>
        <translation>Перед сменой режима диктовки нужно разрешение «%1».</translation>
    </message>
</context>
<context>
    <name>DictationQuitGate</name>
    <message>
        <source>Finishing your dictation</source>
        <translation>Завершаем диктовку</translation>
    </message>
    <message numerus="yes">
        <source>Nolvar quits as soon as the dictation under way has been delivered, or after %n second(s) at the latest.</source>
        <translation>
            <numerusform>Nolvar закроется, как только текущая диктовка будет доставлена, но не позже чем через %n секунду.</numerusform>
            <numerusform>Nolvar закроется, как только текущая диктовка будет доставлена, но не позже чем через %n секунды.</numerusform>
            <numerusform>Nolvar закроется, как только текущая диктовка будет доставлена, но не позже чем через %n секунд.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictationReadiness</name>
    <message>
        <source>Required service is unavailable: %1</source>
        <translation>Нужная служба недоступна: %1</translation>
    </message>
</context>
<context>
    <name>DictationRemoteFlow</name>
    <message>
        <source>The voice command failed.</source>
        <translation>Голосовая команда не выполнена.</translation>
    </message>
</context>
<context>
    <name>DictationRow</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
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
        <translation>Изменить слово</translation>
    </message>
    <message>
        <source>Teach Nolvar a word</source>
        <translation>Научить Nolvar слову</translation>
    </message>
    <message>
        <source>Tell Nolvar what to write when it hears something.</source>
        <translation>Скажите Nolvar, что писать, когда он слышит определённое слово.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>WHEN NOLVAR HEARS</source>
        <translation>КОГДА NOLVAR СЛЫШИТ</translation>
    </message>
    <message>
        <source>what you say</source>
        <translation>что вы говорите</translation>
    </message>
    <message>
        <source>what Nolvar writes</source>
        <translation>что пишет Nolvar</translation>
    </message>
    <message>
        <source>WHAT NOLVAR HEARS</source>
        <translation>ЧТО СЛЫШИТ NOLVAR</translation>
    </message>
    <message>
        <source>acme</source>
        <translation>acme</translation>
    </message>
    <message>
        <source>WHAT IT WRITES</source>
        <translation>ЧТО ОН ПИШЕТ</translation>
    </message>
    <message>
        <source>Acme</source>
        <translation>Acme</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>КАТЕГОРИЯ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ДОПОЛНИТЕЛЬНО</translation>
    </message>
    <message>
        <source>pronunciation hint · spelling variants</source>
        <translation>подсказка произношения · варианты написания</translation>
    </message>
    <message>
        <source>SOUNDS LIKE</source>
        <translation>ЗВУЧИТ КАК</translation>
    </message>
    <message>
        <source>ak-mee</source>
        <translation>экми</translation>
    </message>
    <message>
        <source>ALIASES</source>
        <translation>ПСЕВДОНИМЫ</translation>
    </message>
    <message>
        <source>Comma-separated. Other spellings that should map here.</source>
        <translation>Через запятую. Другие написания, которые должны вести сюда.</translation>
    </message>
    <message>
        <source>Save word</source>
        <translation>Сохранить слово</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Заполните оба поля</translation>
    </message>
    <message>
        <source>If speech recognition mis-hears the term — type how it sounds.</source>
        <translation>Если распознавание речи слышит слово неверно — напишите, как оно звучит.</translation>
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
        <translation>Не удалось экспортировать словарь: %1</translation>
    </message>
</context>
<context>
    <name>DictionaryListView</name>
    <message>
        <source>· Dictionary</source>
        <translation>· Словарь</translation>
    </message>
    <message>
        <source>Names &amp; terms.</source>
        <translation>Имена и термины.</translation>
    </message>
    <message>
        <source>Polish respects every word you teach it.</source>
        <translation>Шлифовка учитывает каждое слово, которому вы её научили.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>Импорт CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Экспорт CSV…</translation>
    </message>
    <message>
        <source>+  Add word</source>
        <translation>+  Добавить слово</translation>
    </message>
    <message numerus="yes">
        <source>words</source>
        <extracomment>The word under the number of dictionary words, in the form that number takes.</extracomment>
        <translation>
            <numerusform>слово</numerusform>
            <numerusform>слова</numerusform>
            <numerusform>слов</numerusform>
        </translation>
    </message>
    <message>
        <source>you taught</source>
        <translation>от вас</translation>
    </message>
    <message>
        <source>auto-learned</source>
        <translation>выучено само</translation>
    </message>
    <message>
        <source>LIVE IN POLISH</source>
        <translation>РАБОТАЕТ В ШЛИФОВКЕ</translation>
    </message>
    <message>
        <source>Active on every dictation</source>
        <translation>Действует в каждой диктовке</translation>
    </message>
    <message>
        <source>Opens the suggestion review deck</source>
        <translation>Открывает проверку подсказок</translation>
    </message>
    <message>
        <source>Nolvar noticed patterns in your dictations.</source>
        <translation>Nolvar заметил закономерности в ваших диктовках.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Search words, replacements, aliases…</source>
        <translation>Поиск слов, замен, псевдонимов…</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Слов пока нет</translation>
    </message>
    <message>
        <source>Nolvar learns as you go.</source>
        <translation>Nolvar учится по ходу работы.</translation>
    </message>
    <message>
        <source>When you correct a misheard word it lands here. Or add a name, brand, or term up front.</source>
        <translation>Когда вы исправляете неверно услышанное слово, оно попадает сюда. Можно и заранее добавить имя, бренд или термин.</translation>
    </message>
    <message>
        <source>Add your first word</source>
        <translation>Добавить первое слово</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Нет совпадений для «%1».</translation>
    </message>
    <message>
        <source>No words match those filters.</source>
        <translation>Нет слов под эти фильтры.</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Сбросить фильтры</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>АВТО</translation>
    </message>
    <message>
        <source>TAUGHT</source>
        <translation>ВАШИ</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>звучит как</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Экспорт словаря</translation>
    </message>
    <message numerus="yes">
        <source>%n dictionary suggestions to review</source>
        <translation>
            <numerusform>Подсказок словаря на проверку: %n</numerusform>
            <numerusform>Подсказок словаря на проверку: %n</numerusform>
            <numerusform>Подсказок словаря на проверку: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n things I’d like to learn</source>
        <translation>
            <numerusform>Хочу выучить: %n</numerusform>
            <numerusform>Хочу выучить: %n</numerusform>
            <numerusform>Хочу выучить: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n aliases</source>
        <translation>
            <numerusform>Псевдонимов: %n</numerusform>
            <numerusform>Псевдонимов: %n</numerusform>
            <numerusform>Псевдонимов: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>BUILT IN</source>
        <translation>ВСТРОЕНО</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Другие действия</translation>
    </message>
</context>
<context>
    <name>DictionarySuggestion</name>
    <message>
        <source>%1 times, last %2</source>
        <translation>Раз: %1, последний %2</translation>
    </message>
</context>
<context>
    <name>EndWordError</name>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Сбой аудиодвижка: %1</translation>
    </message>
    <message>
        <source>End-word watcher is paused on Bluetooth audio routes.</source>
        <translation>Отслеживание слова завершения приостановлено на Bluetooth-маршрутах звука.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Доступ к распознаванию речи запрещён.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Доступ к микрофону запрещён.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>Распознавание речи недоступно для этой локали.</translation>
    </message>
</context>
<context>
    <name>EndWordWatcher</name>
    <message>
        <source>End words</source>
        <translation>Слова завершения</translation>
    </message>
    <message>
        <source>Closes a hands-free dictation when you say an end word.</source>
        <translation>Завершает диктовку без рук, когда вы говорите слово завершения.</translation>
    </message>
</context>
<context>
    <name>ExecutionErrorTexts</name>
    <message>
        <source>Couldn’t find %1.</source>
        <translation>Не удалось найти %1.</translation>
    </message>
    <message>
        <source>Couldn’t open %1.</source>
        <translation>Не удалось открыть %1.</translation>
    </message>
    <message>
        <source>Couldn’t find shortcut %1.</source>
        <translation>Не удалось найти ярлык %1.</translation>
    </message>
    <message>
        <source>Couldn’t run shortcut %1.</source>
        <translation>Не удалось запустить ярлык %1.</translation>
    </message>
    <message>
        <source>Accessibility permission is required to run keyboard commands.</source>
        <translation>Для команд клавиатуры нужен доступ к специальным возможностям.</translation>
    </message>
    <message>
        <source>Couldn’t create the keyboard event.</source>
        <translation>Не удалось создать событие клавиатуры.</translation>
    </message>
    <message>
        <source>Tell Nolvar which app to open.</source>
        <translation>Скажите Nolvar, какое приложение открыть.</translation>
    </message>
    <message>
        <source>Tell Nolvar which shortcut to run.</source>
        <translation>Скажите Nolvar, какой ярлык запустить.</translation>
    </message>
    <message>
        <source>Tell Nolvar what to search for.</source>
        <translation>Скажите Nolvar, что искать.</translation>
    </message>
    <message>
        <source>Couldn’t find a focused window.</source>
        <translation>Не удалось найти окно с фокусом.</translation>
    </message>
    <message>
        <source>Couldn’t lock the screen: the desktop has no screen locker that answered.</source>
        <translation>Не удалось заблокировать экран: ни одна блокировка экрана не ответила.</translation>
    </message>
    <message>
        <source>Couldn’t turn the display off: the display has no power management.</source>
        <translation>Не удалось выключить экран: у дисплея нет управления питанием.</translation>
    </message>
    <message>
        <source>Couldn’t change the volume: no sound output is available.</source>
        <translation>Не удалось изменить громкость: нет доступного звукового выхода.</translation>
    </message>
</context>
<context>
    <name>FirstAppChoices</name>
    <message>
        <source>Use global: %1</source>
        <translation>Как в общих: %1</translation>
    </message>
    <message>
        <source>Always On here</source>
        <translation>Здесь «Всегда включено»</translation>
    </message>
    <message>
        <source>Wake Word here</source>
        <translation>Здесь «Слово активации»</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard here</source>
        <translation>Здесь «Тачпад / клавиатура»</translation>
    </message>
    <message>
        <source>Follow the mode you just chose for the whole desktop.</source>
        <translation>Следовать режиму, выбранному для всей системы.</translation>
    </message>
    <message>
        <source>This app can capture hands-free when it is focused.</source>
        <translation>Это приложение записывает без рук, когда оно в фокусе.</translation>
    </message>
    <message>
        <source>This app waits for a trigger phrase before dictation.</source>
        <translation>Это приложение ждёт фразу запуска перед диктовкой.</translation>
    </message>
    <message>
        <source>This app only records from the touchpad hold or the hotkey.</source>
        <translation>Это приложение записывает только по удержанию на тачпаде или горячей клавише.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepModel</name>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Коротко: черновик готов. Отправлю его сегодня днём, чтобы мы согласовали следующие шаги.</translation>
    </message>
    <message>
        <source>Start speaking, then pause to finish. If recording does not start, click Start recording.</source>
        <translation>Начните говорить, затем сделайте паузу, чтобы закончить. Если запись не началась, нажмите «Начать запись».</translation>
    </message>
    <message>
        <source>Say the wake word, then your message. Pause to finish, or click Start recording to try it here.</source>
        <translation>Скажите слово активации, затем сообщение. Сделайте паузу, чтобы закончить, или нажмите «Начать запись», чтобы попробовать здесь.</translation>
    </message>
    <message>
        <source>Click Start recording, speak, then click Finish recording. You can also use your usual keyboard or pointer shortcut.</source>
        <translation>Нажмите «Начать запись», говорите, затем нажмите «Закончить запись». Можно также использовать привычную клавишу или жест.</translation>
    </message>
    <message>
        <source>Use example result</source>
        <translation>Взять пример результата</translation>
    </message>
    <message>
        <source>Finish recording</source>
        <translation>Закончить запись</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ещё раз</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar пока не смог начать запись в островке. Попробуйте чуть позже.</translation>
    </message>
    <message>
        <source>No speech was detected. Try again.</source>
        <translation>Речь не обнаружена. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Wake word is too short. Use at least %1 characters.</source>
        <translation>Слово активации слишком короткое. Нужно не меньше %1 символов.</translation>
    </message>
    <message>
        <source>That wake word already works everywhere. Add a different app-specific phrase, or leave this blank.</source>
        <translation>Это слово активации уже работает везде. Добавьте другую фразу для приложения или оставьте поле пустым.</translation>
    </message>
    <message>
        <source>Record the final onboarding phrase before saving the app setup.</source>
        <translation>Запишите последнюю фразу, прежде чем сохранять настройку приложения.</translation>
    </message>
    <message>
        <source>Write in my natural voice for this app. Keep it concise, warm, and ready to send.</source>
        <translation>Пиши моим естественным голосом для этого приложения. Кратко, тепло и готово к отправке.</translation>
    </message>
    <message>
        <source>No voice profile could be made: no speaker model is installed on this computer. Your app setup is saved, and dictation by keyboard or pointer works as usual.</source>
        <translation>Голосовой профиль создать не удалось: на этом компьютере не установлена модель голоса. Настройка приложения сохранена, диктовка с клавиатуры или указателем работает как обычно.</translation>
    </message>
    <message>
        <source>%1 follows the global mode. %2</source>
        <translation>%1 следует общему режиму. %2</translation>
    </message>
    <message>
        <source>Couldn’t save the voiceprint yet. Try recording the final phrase again.</source>
        <translation>Пока не удалось сохранить голосовой отпечаток. Запишите последнюю фразу ещё раз.</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no voice profile could be made. Keyboard mode stays on.</source>
        <translation>«Всегда включено» слушает только ваш голос, а голосовой профиль создать не удалось. Остаётся режим клавиатуры.</translation>
    </message>
    <message>
        <source>Address people the way I would in this app. Keep it concise, warm, and ready to send.</source>
        <translation>Обращайся к людям так, как я бы обратился в этом приложении. Кратко, тепло и готово к отправке.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Личная инструкция</translation>
    </message>
    <message>
        <source>One final phrase</source>
        <translation>Последняя фраза</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Завершить настройку</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Сохранение отпечатка...</translation>
    </message>
    <message>
        <source>Save app setup</source>
        <translation>Сохранить настройку</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no speaker model is installed to tell it from others. The Nolvar user guide says where to put one.</source>
        <translation>«Всегда включено» слушает только ваш голос, а модели голоса, чтобы отличить его от других, нет. Куда её положить, сказано в руководстве пользователя Nolvar.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepView</name>
    <message>
        <source>Tune your first app.</source>
        <translation>Настройте первое приложение.</translation>
    </message>
    <message>
        <source>Choose one app, set how messages should sound there, decide how Nolvar starts, then pick what happens after paste.</source>
        <translation>Выберите приложение, задайте, как в нём должны звучать сообщения, как запускается Nolvar и что происходит после вставки.</translation>
    </message>
    <message>
        <source>Your apps</source>
        <translation>Ваши приложения</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Поиск приложений</translation>
    </message>
    <message>
        <source>Pick an app to configure.</source>
        <translation>Выберите приложение для настройки.</translation>
    </message>
    <message>
        <source>This first profile becomes the template for how per-app settings work later.</source>
        <translation>Этот первый профиль станет образцом для параметров приложений.</translation>
    </message>
    <message>
        <source>Your personal writing style</source>
        <translation>Ваш личный стиль письма</translation>
    </message>
    <message>
        <source>Review each setting, or keep the defaults and press Next.</source>
        <translation>Проверьте каждый пункт или оставьте как есть и нажмите «Далее».</translation>
    </message>
    <message>
        <source>Tone &amp; writing style</source>
        <translation>Тон и стиль письма</translation>
    </message>
    <message>
        <source>How Nolvar starts here</source>
        <translation>Как здесь запускается Nolvar</translation>
    </message>
    <message>
        <source>What happens after paste</source>
        <translation>Что происходит после вставки</translation>
    </message>
    <message>
        <source>Try your app setup</source>
        <translation>Проверьте настройку</translation>
    </message>
    <message>
        <source>Start with how Nolvar should rewrite text in %1. Use a tone preset for speed, or a personal instruction when the app needs a specific address style.</source>
        <translation>Начните с того, как Nolvar переписывает текст в %1. Готовый тон — быстрее, личная инструкция — если в приложении нужен особый стиль обращения.</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>это приложение</translation>
    </message>
    <message>
        <source>Use a tone preset</source>
        <translation>Выбрать готовый тон</translation>
    </message>
    <message>
        <source>Pick a simple register for this app.</source>
        <translation>Выберите простой стиль для этого приложения.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Личная инструкция</translation>
    </message>
    <message>
        <source>Describe how Nolvar should address people and polish text here.</source>
        <translation>Опишите, как Nolvar здесь обращаться к людям и шлифовать текст.</translation>
    </message>
    <message>
        <source>Override the global mode only when this app needs different behavior. If you choose Wake Word, you can add a phrase that works only here.</source>
        <translation>Меняйте общий режим, только если приложению нужно иное поведение. С режимом «Слово активации» можно добавить фразу, работающую только здесь.</translation>
    </message>
    <message>
        <source>Custom wake word for this app</source>
        <translation>Своё слово активации для приложения</translation>
    </message>
    <message>
        <source>Example: nolvar notes</source>
        <translation>Например: nolvar заметки</translation>
    </message>
    <message>
        <source>Brand wake words still work everywhere; this one is extra for %1.</source>
        <translation>Фирменные слова активации работают везде; это — дополнительное для %1.</translation>
    </message>
    <message>
        <source>Leave this off for documents. Choose Enter when a pasted message should send in most chat apps, or pick the app-specific shortcut that matches this app.</source>
        <translation>Для документов оставьте выключенным. Выберите Enter, если вставленное сообщение должно отправляться в большинстве чатов, или комбинацию, подходящую этому приложению.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Скажите, например</translation>
    </message>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Коротко: черновик готов. Отправлю его сегодня днём, чтобы мы согласовали следующие шаги.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>Message received</source>
        <translation>Сообщение получено</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Ваше сообщение</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Здесь появится готовый текст.</translation>
    </message>
    <message>
        <source>Your test is complete. Save this app setup below, or try again.</source>
        <translation>Проверка завершена. Сохраните настройку ниже или попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Speak one message, check the result here, then save this app setup.</source>
        <translation>Надиктуйте одно сообщение, проверьте результат здесь, затем сохраните настройку.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Поиск приложений…</translation>
    </message>
    <message>
        <source>No applications found on this computer.</source>
        <translation>На этом компьютере не найдено приложений.</translation>
    </message>
    <message>
        <source>No application matches “%1”.</source>
        <translation>Нет приложений по запросу «%1».</translation>
    </message>
</context>
<context>
    <name>ForceUpdateModel</name>
    <message>
        <source>Downloading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Ready — relaunching…</source>
        <translation>Готово — перезапуск…</translation>
    </message>
    <message>
        <source>Checking for update…</source>
        <translation>Проверка обновлений…</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Сборка %1</translation>
    </message>
    <message>
        <source>Download from %1</source>
        <translation>Скачать с %1</translation>
    </message>
</context>
<context>
    <name>ForceUpdateOverlay</name>
    <message>
        <source>UPDATE REQUIRED</source>
        <translation>НУЖНО ОБНОВЛЕНИЕ</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Нужно обновление</translation>
    </message>
    <message>
        <source>A critical update is required to keep using Nolvar.</source>
        <translation>Чтобы продолжить работу с Nolvar, установите важное обновление.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлено</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Требуется</translation>
    </message>
</context>
<context>
    <name>GeekHUDModel</name>
    <message>
        <source>PAUSED · IN NOLVAR</source>
        <translation>ПАУЗА · В NOLVAR</translation>
    </message>
    <message>
        <source>Service failed</source>
        <translation>Сбой службы</translation>
    </message>
    <message>
        <source>Open Permissions to resolve this blocker.</source>
        <translation>Откройте «Разрешения», чтобы снять блокировку.</translation>
    </message>
    <message>
        <source>Voiceprint missing</source>
        <translation>Нет голосового отпечатка</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Запишите голос заново в Параметры → Голос → Голосовой профиль</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 КБ</translation>
    </message>
    <message>
        <source>FAILED · %1</source>
        <translation>СБОЙ · %1</translation>
    </message>
    <message>
        <source>WARMING…</source>
        <translation>ПРОГРЕВ…</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>ГАРНИТУРА · ЗАЩИТА МИКР.</translation>
    </message>
    <message>
        <source>STITCHING</source>
        <translation>СКЛЕЙКА</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>СЛУШАЮ</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>ШЛИФОВКА</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>СБОЙ</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>ГОТОВ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Sending 15 min report...</source>
        <translation>Отправка отчёта за 15 мин...</translation>
    </message>
    <message>
        <source>Report sent %1 · stored yes</source>
        <translation>Отчёт отправлен %1 · сохранён: да</translation>
    </message>
    <message>
        <source>Report sent %1 · stored no</source>
        <translation>Отчёт отправлен %1 · сохранён: нет</translation>
    </message>
    <message>
        <source>Report failed: %1</source>
        <translation>Отчёт не отправлен: %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDUpdateBadge</name>
    <message>
        <source>Check for updates. %1</source>
        <translation>Проверить обновления. %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDView</name>
    <message>
        <source>VERIFY</source>
        <translation>ПРОВЕРКА</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation>КАЛИБР</translation>
    </message>
    <message>
        <source>SPEECH</source>
        <translation>РЕЧЬ</translation>
    </message>
    <message>
        <source>SILERO</source>
        <translation>SILERO</translation>
    </message>
    <message>
        <source>TRUST</source>
        <translation>ДОВЕРИЕ</translation>
    </message>
    <message>
        <source>Drag the panel to move it</source>
        <translation>Перетащите панель, чтобы переместить</translation>
    </message>
    <message>
        <source>%1 · DEV</source>
        <translation>%1 · DEV</translation>
    </message>
    <message>
        <source>SENDING</source>
        <translation>ОТПРАВКА</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>ОТЧЁТ</translation>
    </message>
    <message>
        <source>Send a redacted 15-minute report with logs and mic diagnostics; no audio is attached</source>
        <translation>Отправить обезличенный отчёт за 15 минут с журналами и диагностикой микрофона; звук не прикладывается</translation>
    </message>
    <message>
        <source>Expand HUD</source>
        <translation>Развернуть HUD</translation>
    </message>
    <message>
        <source>Collapse HUD</source>
        <translation>Свернуть HUD</translation>
    </message>
    <message>
        <source>Reset audio engine</source>
        <translation>Перезапустить аудиодвижок</translation>
    </message>
    <message>
        <source>Pause always-listening</source>
        <translation>Приостановить прослушивание</translation>
    </message>
    <message>
        <source>Resume always-listening</source>
        <translation>Возобновить прослушивание</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Нажмите, чтобы закрыть</translation>
    </message>
    <message>
        <source>MIC STUCK</source>
        <translation>МИКРОФОН ЗАВИС</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>РЕЖИМ</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>МИКР</translation>
    </message>
    <message>
        <source>Keep raw audio (2 h)</source>
        <translation>Хранить исходный звук (2 ч)</translation>
    </message>
    <message>
        <source>RECENT EVENTS</source>
        <translation>ПОСЛЕДНИЕ СОБЫТИЯ</translation>
    </message>
    <message>
        <source>Retry this operation</source>
        <translation>Повторить операцию</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>ЗАДАЧИ</translation>
    </message>
</context>
<context>
    <name>HomeGreetingModel</name>
    <message>
        <source>there</source>
        <translation>друг</translation>
    </message>
</context>
<context>
    <name>HomeHeader</name>
    <message>
        <source>NOLVAR · HOME</source>
        <translation>NOLVAR · ГЛАВНАЯ</translation>
    </message>
    <message>
        <source>Hey %1.</source>
        <translation>Привет, %1.</translation>
    </message>
    <message>
        <source>Dictate anywhere with</source>
        <translation>Диктуйте где угодно с</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Nothing yet</source>
        <translation>Пока пусто</translation>
    </message>
    <message>
        <source>Speak your first one in.</source>
        <translation>Надиктуйте первую.</translation>
    </message>
    <message>
        <source>Hold %1 anywhere — Nolvar will polish what you say and paste it into the focused field. Recent dictations land here.</source>
        <translation>Удерживайте %1 где угодно — Nolvar отшлифует сказанное и вставит в поле с фокусом. Последние диктовки появятся здесь.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaptureService</name>
    <message>
        <source>The recording was cancelled.</source>
        <translation>Запись отменена.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Запись уже идёт.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder.</source>
        <translation>Не удалось создать папку для записей.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Нет активного сеанса записи.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaveat</name>
    <message>
        <source>Not available on this desktop: the X server does not report this key.</source>
        <translation>Недоступно в этой системе: X-сервер не сообщает об этой клавише.</translation>
    </message>
    <message>
        <source>Opens the window menu on GNOME, Xfce and Openbox, which then takes every key.</source>
        <translation>Открывает меню окна в GNOME, Xfce и Openbox, и оно перехватывает все клавиши.</translation>
    </message>
</context>
<context>
    <name>HotkeyPickerSheet</name>
    <message>
        <source>Choose hotkey</source>
        <translation>Выбор горячей клавиши</translation>
    </message>
    <message>
        <source>Press anywhere to start dictating. Pick a combo that doesn’t conflict with the apps you use most.</source>
        <translation>Нажмите в любом месте, чтобы начать диктовку. Выберите комбинацию, которая не мешает часто используемым приложениям.</translation>
    </message>
</context>
<context>
    <name>HotkeyPreferenceService</name>
    <message>
        <source>Alt+Space</source>
        <translation>Alt+Пробел</translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation>Ctrl+Пробел</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Space</source>
        <translation>Ctrl+Shift+Пробел</translation>
    </message>
    <message>
        <source>Alt+Shift+Space</source>
        <translation>Alt+Shift+Пробел</translation>
    </message>
    <message>
        <source>Fn key</source>
        <translation>Клавиша Fn</translation>
    </message>
</context>
<context>
    <name>InputModeStepModel</name>
    <message>
        <source>%1 permission is required for Always On. Grant it below, then pick Always On again.</source>
        <translation>Для «Всегда включено» нужно разрешение «%1». Выдайте его ниже и снова выберите «Всегда включено».</translation>
    </message>
</context>
<context>
    <name>InputModeStepView</name>
    <message>
        <source>Find your rhythm.</source>
        <translation>Найдите свой ритм.</translation>
    </message>
    <message>
        <source>Pick the global input mode for this computer. You can still override it later for specific apps.</source>
        <translation>Выберите общий режим ввода для этого компьютера. Позже его можно изменить для отдельных приложений.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Всегда включено</translation>
    </message>
    <message>
        <source>Hands-free. Nolvar listens for your enrolled voice and captures full utterances automatically.</source>
        <translation>Без рук. Nolvar слушает ваш записанный голос и сам захватывает фразы целиком.</translation>
    </message>
    <message>
        <source>Best when you want dictation to feel invisible.</source>
        <translation>Когда диктовка должна быть незаметной.</translation>
    </message>
    <message>
        <source>Wake Word</source>
        <translation>Слово активации</translation>
    </message>
    <message>
        <source>Say a trigger phrase first, then dictate. The mic is hot, but the capture waits for intent.</source>
        <translation>Сначала фраза запуска, затем диктовка. Микрофон включён, но запись ждёт сигнала.</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard</source>
        <translation>Тачпад / клавиатура</translation>
    </message>
    <message>
        <source>Push-to-talk. Double-press-hold on the touchpad or mouse, or hold %1, speak, release.</source>
        <translation>Нажми и говори. Двойное нажатие с удержанием на тачпаде или мыши либо удержание %1: говорите, отпустите.</translation>
    </message>
    <message>
        <source>Best when you want explicit capture every time.</source>
        <translation>Когда нужен явный запуск каждый раз.</translation>
    </message>
    <message>
        <source>Always On is locked in. It arms itself automatically right after your voiceprint is saved at the First App step — until then Nolvar stays in push-to-talk.</source>
        <translation>«Всегда включено» выбрано. Режим включится сам, как только на шаге «Первое приложение» сохранится голосовой отпечаток, — до тех пор Nolvar работает по нажатию.</translation>
    </message>
    <message>
        <source>This is the default for every app. The next setup step lets you tune one app differently, including a custom wake word and after-paste action.</source>
        <translation>Это режим по умолчанию для всех приложений. На следующем шаге можно настроить одно приложение иначе, включая своё слово активации и действие после вставки.</translation>
    </message>
    <message>
        <source>Best when you want hands-free, started by a spoken word.</source>
        <translation>Лучше всего, если нужны свободные руки и запуск произнесённым словом.</translation>
    </message>
</context>
<context>
    <name>InsightsFigures</name>
    <message>
        <source>Casual</source>
        <translation>Непринуждённый</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Рабочий</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Официальный</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Деловой</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Ёмкий</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 мин</translation>
    </message>
</context>
<context>
    <name>InsightsHeatmapCard</name>
    <message>
        <source>30-DAY HEATMAP</source>
        <translation>КАРТА ЗА 30 ДНЕЙ</translation>
    </message>
    <message>
        <source>less</source>
        <translation>меньше</translation>
    </message>
    <message>
        <source>more</source>
        <translation>больше</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message numerus="yes">
        <source>sessions</source>
        <extracomment>The word under the number of sessions, in the form that number takes.</extracomment>
        <translation>
            <numerusform>сеанс</numerusform>
            <numerusform>сеанса</numerusform>
            <numerusform>сеансов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 мин</translation>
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
        <translation>30 дней голоса.</translation>
    </message>
    <message>
        <source>Empty for now</source>
        <translation>Пока пусто</translation>
    </message>
    <message>
        <source>Dictate to fill these.</source>
        <translation>Диктуйте, чтобы заполнить.</translation>
    </message>
    <message>
        <source>Once you dictate a few times, the breakdown lights up — total words, time saved, top apps, tones, and a 30-day heatmap.</source>
        <translation>После нескольких диктовок здесь появится разбивка: всего слов, сэкономленное время, главные приложения, тона и карта за 30 дней.</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>всего слов</translation>
    </message>
    <message>
        <source>saved (typing)</source>
        <translation>сэкономлено (набор)</translation>
    </message>
    <message>
        <source>Top apps</source>
        <translation>Главные приложения</translation>
    </message>
    <message>
        <source>Your most-used hosts will appear here.</source>
        <translation>Здесь появятся приложения, где вы диктуете чаще всего.</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Тона</translation>
    </message>
    <message>
        <source>Most-applied tone presets.</source>
        <translation>Самые частые готовые тона.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageGroup</name>
    <message>
        <source>LANGUAGE</source>
        <translation>ЯЗЫК</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Menus, settings, and the island. What you dictate in is separate — see Voice settings.</source>
        <translation>Меню, параметры и островок. Язык диктовки задаётся отдельно — см. параметры голоса.</translation>
    </message>
    <message>
        <source>The language Nolvar’s interface speaks — same fourteen as the website. Dictation understands your spoken languages either way.</source>
        <translation>Язык интерфейса Nolvar — те же четырнадцать, что и на сайте. Диктовка в любом случае понимает ваши языки.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageModel</name>
    <message>
        <source>Match system</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Follows your system’s preferred language</source>
        <translation>Следует предпочтительному языку системы</translation>
    </message>
</context>
<context>
    <name>InterfacePane</name>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Language and visual chrome around the assistant — backdrop and screen-edge glow. None of it affects dictation.</source>
        <translation>Язык и оформление вокруг ассистента — фон и свечение по краю экрана. На диктовку это не влияет.</translation>
    </message>
    <message>
        <source>BACKDROP</source>
        <translation>ФОН</translation>
    </message>
    <message>
        <source>Ambient backdrop</source>
        <translation>Живой фон</translation>
    </message>
    <message>
        <source>Slowly-drifting brand-coloured particles behind the main window. Visual only — no effect on dictation.</source>
        <translation>Медленно плывущие частицы фирменных цветов за главным окном. Только оформление — на диктовку не влияет.</translation>
    </message>
    <message>
        <source>OVERLAYS</source>
        <translation>НАЛОЖЕНИЯ</translation>
    </message>
    <message>
        <source>Ambient screen glow</source>
        <translation>Свечение экрана</translation>
    </message>
    <message>
        <source>A 10-pixel gradient line at the top of the display that pulses with the assistant’s state. Always above all windows; click-through, never blocks interaction. Calm in idle, brighter when listening, cyan during transcription.</source>
        <translation>Градиентная линия в 10 пикселей вверху экрана, пульсирующая в такт состоянию ассистента. Всегда поверх окон, пропускает щелчки и ничему не мешает. Спокойная в простое, ярче при прослушивании, голубая при расшифровке.</translation>
    </message>
</context>
<context>
    <name>IslandStore</name>
    <message>
        <source>Raw</source>
        <comment>Chip: revert to unpolished transcript</comment>
        <translation>Исходник</translation>
    </message>
    <message>
        <source>Couldn’t paste — press Ctrl+Alt+V to insert it</source>
        <translation>Не удалось вставить — нажмите Ctrl+Alt+V, чтобы вставить</translation>
    </message>
    <message>
        <source>Couldn’t change the text in the app</source>
        <translation>Не удалось изменить текст в приложении</translation>
    </message>
    <message>
        <source>Polish in language</source>
        <translation>Шлифовать на языке</translation>
    </message>
    <message>
        <source>No languages set — open Settings → Voice → Languages I speak</source>
        <translation>Языки не заданы — откройте Параметры → Голос → Мои языки</translation>
    </message>
    <message>
        <source>Auto-detect (reset)</source>
        <translation>Автоопределение (сброс)</translation>
    </message>
    <message>
        <source>READY · CTRL+V TO PASTE</source>
        <translation>ГОТОВО · CTRL+V — ВСТАВИТЬ</translation>
    </message>
    <message>
        <source>PASTED IN %1 · %2 AGAIN</source>
        <translation>ВСТАВЛЕНО В %1 · %2 — ЕЩЁ РАЗ</translation>
    </message>
    <message>
        <source>TAP A TONE TO RE-POLISH</source>
        <translation>ВЫБЕРИТЕ ТОН ДЛЯ ПЕРЕШЛИФОВКИ</translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>Шлифовка</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>ГАРНИТУРА · ЗАЩИЩЁННЫЙ МИКРОФОН</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Verifying voice</source>
        <translation>Проверка голоса</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>Сбой вставки</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Вставлено</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Склейка</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Ctrl+C %1</source>
        <translation>Ctrl+C %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>АВТО</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>СЛОВО</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>КЛАВИША</translation>
    </message>
    <message>
        <source>Echo cancelling or noise suppression on your microphone may suppress your voice</source>
        <translation>Эхо- или шумоподавление микрофона может заглушать ваш голос</translation>
    </message>
    <message>
        <source>Mic stopped — tap to restart</source>
        <translation>Микрофон остановлен — нажмите, чтобы перезапустить</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть параметры</translation>
    </message>
    <message>
        <source>No sound settings installed</source>
        <translation>Настройки звука не установлены</translation>
    </message>
    <message>
        <source>fix</source>
        <translation>испр.</translation>
    </message>
    <message>
        <source>Grant the required permission or open the system settings</source>
        <translation>Дайте нужное разрешение или откройте системные параметры</translation>
    </message>
    <message>
        <source>reload</source>
        <translation>обнов.</translation>
    </message>
    <message>
        <source>Restart the failed service</source>
        <translation>Перезапустить сбойную службу</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>сменить</translation>
    </message>
    <message>
        <source>Switch listen mode</source>
        <translation>Сменить режим прослушивания</translation>
    </message>
    <message>
        <source>enroll</source>
        <translation>голос</translation>
    </message>
    <message>
        <source>Enroll your voice so always-on dictation can identify you</source>
        <translation>Запишите свой голос, чтобы постоянная диктовка узнавала вас</translation>
    </message>
    <message>
        <source>Run the environment calibration wizard</source>
        <translation>Запустить мастер калибровки окружения</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>заново</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Перезапустить прослушивание</translation>
    </message>
    <message>
        <source>rec</source>
        <translation>запись</translation>
    </message>
    <message>
        <source>Recording — speak now</source>
        <translation>Идёт запись — говорите</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>отмена</translation>
    </message>
    <message>
        <source>Cancel and discard this dictation</source>
        <translation>Отменить и удалить эту диктовку</translation>
    </message>
    <message>
        <source>send</source>
        <translation>отпр.</translation>
    </message>
    <message>
        <source>Stop recording and polish what was said</source>
        <translation>Остановить запись и отшлифовать сказанное</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>стоп</translation>
    </message>
    <message>
        <source>Abort the polish — keeps you in the same context</source>
        <translation>Прервать шлифовку — контекст сохранится</translation>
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
        <translation>Отменить — вернуться к предыдущей шлифовке</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>вперёд</translation>
    </message>
    <message>
        <source>Redo — step forward to the next polish state</source>
        <translation>Повторить — перейти к следующей шлифовке</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>закрыть</translation>
    </message>
    <message>
        <source>Dismiss this answer</source>
        <translation>Закрыть этот ответ</translation>
    </message>
    <message>
        <source>again</source>
        <translation>заново</translation>
    </message>
    <message>
        <source>Discard and start a new dictation</source>
        <translation>Удалить и начать новую диктовку</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>копия</translation>
    </message>
    <message>
        <source>Copy the polished message to the clipboard</source>
        <translation>Скопировать отшлифованное сообщение в буфер обмена</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>вставка</translation>
    </message>
    <message>
        <source>Try pasting again into the current focused field</source>
        <translation>Снова вставить в поле, где сейчас фокус</translation>
    </message>
    <message>
        <source>Dismiss — your message stays on the clipboard, paste with Ctrl+Alt+V anywhere</source>
        <translation>Закрыть — сообщение останется в буфере обмена, вставьте его где угодно через Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>back</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>Back to intensity</source>
        <translation>Назад к степени шлифовки</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>Cancel and return to the answer</source>
        <translation>Отменить и вернуться к ответу</translation>
    </message>
    <message>
        <source>next</source>
        <translation>далее</translation>
    </message>
    <message>
        <source>Next: pick a tone</source>
        <translation>Далее: выберите тон</translation>
    </message>
    <message>
        <source>Something went wrong — see the message above</source>
        <translation>Что-то пошло не так — см. сообщение выше</translation>
    </message>
    <message>
        <source>Dismiss this error</source>
        <translation>Закрыть эту ошибку</translation>
    </message>
    <message>
        <source>Restart the microphone</source>
        <translation>Перезапустить микрофон</translation>
    </message>
    <message>
        <source>Polish follows the settings and writing samples of the app in front</source>
        <translation>Шлифовка следует настройкам и образцам текста приложения на переднем плане</translation>
    </message>
    <message>
        <source>Paste the last Nolvar dictation again</source>
        <translation>Снова вставить последнюю диктовку Nolvar</translation>
    </message>
    <message>
        <source>Translating into another language is not available yet</source>
        <translation>Перевод на другой язык пока недоступен</translation>
    </message>
    <message>
        <source>Switch language for the next re-polish</source>
        <translation>Сменить язык для следующей перешлифовки</translation>
    </message>
    <message>
        <source>Language pinned: %1 — tap to change</source>
        <translation>Язык закреплён: %1 — нажмите, чтобы сменить</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>язык</translation>
    </message>
    <message>
        <source>Restarting the speech classifier…</source>
        <translation>Перезапуск классификатора речи…</translation>
    </message>
    <message>
        <source>Voice detection is offline — tap to restart</source>
        <translation>Распознавание голоса отключено — нажмите, чтобы перезапустить</translation>
    </message>
    <message>
        <source>Speaker gate dropped your last utterance — click to force-send it through</source>
        <translation>Голосовой фильтр отбросил вашу последнюю фразу — нажмите, чтобы всё равно отправить</translation>
    </message>
    <message>
        <source>Active app: %1</source>
        <translation>Активное приложение: %1</translation>
    </message>
    <message>
        <source>Polish in the voice of messages you’ve written in this app</source>
        <translation>Шлифовать в стиле ваших сообщений в этом приложении</translation>
    </message>
    <message>
        <source>Polish using your own free-form instruction for this app</source>
        <translation>Шлифовать по вашей собственной инструкции для этого приложения</translation>
    </message>
    <message>
        <source>Polish using my samples</source>
        <translation>Шлифовать по моим образцам</translation>
    </message>
    <message>
        <source>Polish using my custom prompt</source>
        <translation>Шлифовать по моему запросу</translation>
    </message>
    <message>
        <source>My samples</source>
        <translation>Мои образцы</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Revert to the unpolished transcribed text</source>
        <translation>Вернуть нешлифованную расшифровку</translation>
    </message>
    <message>
        <source>No specific tone — model uses a neutral register.</source>
        <translation>Без особого тона — модель пишет нейтрально.</translation>
    </message>
    <message>
        <source>Use the global dictation mode</source>
        <translation>Использовать общий режим диктовки</translation>
    </message>
    <message>
        <source>Always listening in this app</source>
        <translation>Всегда слушать в этом приложении</translation>
    </message>
    <message>
        <source>Wait for the wake word in this app</source>
        <translation>Ждать слово активации в этом приложении</translation>
    </message>
    <message>
        <source>Mic off in this app — hotkey only</source>
        <translation>Микрофон выкл. в этом приложении — только горячая клавиша</translation>
    </message>
    <message>
        <source>Polish again at another intensity or tone, in the app you dictated into</source>
        <translation>Переписать заново с другой силой или тоном — в приложении, куда вы диктовали</translation>
    </message>
    <message>
        <source>Apply the changes and polish again in the app you dictated into</source>
        <translation>Применить изменения и переписать заново в приложении, куда вы диктовали</translation>
    </message>
    <message>
        <source>tune</source>
        <translation>калибр.</translation>
    </message>
    <message>
        <source>wait…</source>
        <translation>ждите…</translation>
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
        <translation>Язык шлифовки</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>PRIMARY</source>
        <translation>ОСНОВНОЙ</translation>
    </message>
    <message>
        <source>Primary — wake-word listens in this language</source>
        <translation>Основной — слово активации слушается на этом языке</translation>
    </message>
    <message>
        <source>Make primary — wake-word listens in this language</source>
        <translation>Сделать основным — слово активации слушается на этом языке</translation>
    </message>
</context>
<context>
    <name>LanguageStepView</name>
    <message>
        <source>Speak your language.</source>
        <translation>Говорите на своём языке.</translation>
    </message>
    <message>
        <source>Choose the languages you use. Your first choice becomes the default; you can add as many as you like.</source>
        <translation>Выберите языки, на которых говорите. Первый станет основным; добавлять можно сколько угодно.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Find a language</source>
        <translation>Найти язык</translation>
    </message>
    <message>
        <source>PRIMARY</source>
        <translation>ОСНОВНОЙ</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>Нет языка «%1».</translation>
    </message>
    <message>
        <source>Your first pick is the primary dictation language.</source>
        <translation>Первый выбранный язык — основной язык диктовки.</translation>
    </message>
</context>
<context>
    <name>LearnStepModel</name>
    <message>
        <source>Mode 1 · Touchpad / Keyboard</source>
        <translation>Режим 1 · Тачпад / клавиатура</translation>
    </message>
    <message>
        <source>Double-press. Speak. Release.</source>
        <translation>Двойное нажатие. Говорите. Отпустите.</translation>
    </message>
    <message>
        <source>Watch the gesture, then try it below with your touchpad or mouse. You can also hold %1 on your keyboard.</source>
        <translation>Посмотрите на жест и попробуйте ниже на тачпаде или мыши. Можно также удерживать %1 на клавиатуре.</translation>
    </message>
    <message>
        <source>With Nolvar, I double-click and hold, speak naturally, and release when the message is ready.</source>
        <translation>С Nolvar я дважды щёлкаю с удержанием, говорю как обычно и отпускаю, когда сообщение готово.</translation>
    </message>
    <message>
        <source>Double-press hold above</source>
        <translation>Двойное нажатие с удержанием выше</translation>
    </message>
    <message>
        <source>Mode 2 · Wake Word</source>
        <translation>Режим 2 · Слово активации</translation>
    </message>
    <message>
        <source>Say the wake word, then dictate.</source>
        <translation>Скажите слово активации, затем диктуйте.</translation>
    </message>
    <message>
        <source>Your wake word is the invitation. Say it, then speak naturally.</source>
        <translation>Слово активации — это приглашение. Скажите его и говорите как обычно.</translation>
    </message>
    <message>
        <source>Help me turn rough speech into clear text that sounds like me.</source>
        <translation>Помоги превратить сбивчивую речь в ясный текст, похожий на меня.</translation>
    </message>
    <message>
        <source>Arm wake word</source>
        <translation>Включить слово активации</translation>
    </message>
    <message>
        <source>Mode 3 · Always On</source>
        <translation>Режим 3 · Всегда включено</translation>
    </message>
    <message>
        <source>Just start talking.</source>
        <translation>Просто начните говорить.</translation>
    </message>
    <message>
        <source>No keys, no wake word. Start speaking and pause when you’re done.</source>
        <translation>Без клавиш и слова активации. Начните говорить и сделайте паузу, когда закончите.</translation>
    </message>
    <message>
        <source>When I just start talking, Nolvar listens for the end of my sentence and keeps the workflow moving.</source>
        <translation>Когда я просто начинаю говорить, Nolvar ждёт конца фразы, и работа идёт дальше.</translation>
    </message>
    <message>
        <source>Just start talking</source>
        <translation>Просто начните говорить</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>горячую клавишу диктовки</translation>
    </message>
    <message>
        <source>While holding, say this</source>
        <translation>Удерживая, скажите</translation>
    </message>
    <message>
        <source>Wake word + phrase</source>
        <translation>Слово активации + фраза</translation>
    </message>
    <message>
        <source>Start speaking with this</source>
        <translation>Начните с этой фразы</translation>
    </message>
    <message>
        <source>Say this</source>
        <translation>Скажите</translation>
    </message>
    <message>
        <source>Hold inside the practice area while speaking. Release to finish the sample.</source>
        <translation>Удерживайте в зоне тренировки, пока говорите. Отпустите, чтобы завершить образец.</translation>
    </message>
    <message>
        <source>This shows hands-free capture: once armed, the island starts when voice appears and stops when you pause.</source>
        <translation>Так работает запись без рук: после включения островок запускается при появлении голоса и останавливается на паузе.</translation>
    </message>
    <message>
        <source>Speak naturally. This becomes part of the local voiceprint.</source>
        <translation>Говорите как обычно. Это войдёт в локальный голосовой отпечаток.</translation>
    </message>
    <message>
        <source>Choose default mode</source>
        <translation>Выбрать режим по умолчанию</translation>
    </message>
    <message>
        <source>Next mode</source>
        <translation>Следующий режим</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Сохранение отпечатка...</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Закончить в островке</translation>
    </message>
    <message>
        <source>Saving voiceprint</source>
        <translation>Сохранение отпечатка</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Phrase added</source>
        <translation>Фраза добавлена</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>Ожидание слова активации</translation>
    </message>
    <message>
        <source>Wake word recognized</source>
        <translation>Слово активации распознано</translation>
    </message>
    <message>
        <source>Waiting for voice</source>
        <translation>Ожидание голоса</translation>
    </message>
    <message>
        <source>Voice detected</source>
        <translation>Голос обнаружен</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Recording in the island</source>
        <translation>Запись в островке</translation>
    </message>
    <message>
        <source>Sample added</source>
        <translation>Образец добавлен</translation>
    </message>
    <message>
        <source>Listening for “%1”</source>
        <translation>Слушаю «%1»</translation>
    </message>
    <message>
        <source>Armed for your voice</source>
        <translation>Готов к вашему голосу</translation>
    </message>
    <message>
        <source>Starting the listener…</source>
        <translation>Запуск прослушивания…</translation>
    </message>
    <message>
        <source>Arm Always On</source>
        <translation>Активировать «Всегда включено»</translation>
    </message>
    <message>
        <source>Say “%1,” then the training phrase.</source>
        <translation>Скажите «%1», затем тренировочную фразу.</translation>
    </message>
    <message>
        <source>Keep speaking naturally, then pause.</source>
        <translation>Говорите дальше как обычно, затем сделайте паузу.</translation>
    </message>
    <message>
        <source>Continue to the next mode.</source>
        <translation>Перейдите к следующему режиму.</translation>
    </message>
    <message>
        <source>Say “%1,” followed by the training phrase.</source>
        <translation>Скажите «%1», а затем тренировочную фразу.</translation>
    </message>
    <message>
        <source>The gate opened. The island is about to capture the phrase.</source>
        <translation>Сигнал принят. Островок сейчас запишет фразу.</translation>
    </message>
    <message>
        <source>Start talking. Always On begins from voice activity instead of a button.</source>
        <translation>Начните говорить. «Всегда включено» запускается от голоса, а не от кнопки.</translation>
    </message>
    <message>
        <source>Speech is present. The island is opening the capture.</source>
        <translation>Речь есть. Островок начинает запись.</translation>
    </message>
    <message>
        <source>Exactly like daily use: the listener wakes on the word, records your thought, and stops when you pause.</source>
        <translation>Как в обычной работе: слово будит прослушивание, мысль записывается, пауза всё останавливает.</translation>
    </message>
    <message>
        <source>Listening starts automatically — just begin speaking. The button below re-arms it.</source>
        <translation>Прослушивание начнётся само — просто говорите. Кнопка ниже включает его заново.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the phrase again.</source>
        <translation>Ничего не слышно. Скажите фразу ещё раз.</translation>
    </message>
    <message>
        <source>This shows the wake word at work: first the wake word is recognized, then Nolvar records the thought that follows.</source>
        <translation>Так работает слово активации: сначала распознаётся слово активации, затем Nolvar записывает следующую за ним мысль.</translation>
    </message>
    <message>
        <source>Nolvar hasn’t heard “%1” yet; the wake word may not be recognized in every voice and language. Arm it with the button below, or skip this mode for now.</source>
        <translation>Nolvar пока не услышал «%1»; слово активации распознаётся не в каждом голосе и языке. Включите запись кнопкой ниже или пока пропустите этот режим.</translation>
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
        <translation>Пропустить этот режим</translation>
    </message>
    <message>
        <source>First say</source>
        <translation>Сначала скажите</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Then say</source>
        <translation>Затем скажите</translation>
    </message>
    <message>
        <source>Your words, ready to use</source>
        <translation>Ваши слова, готовые к делу</translation>
    </message>
    <message>
        <source>Your onboarding message will appear here...</source>
        <translation>Здесь появится ваше сообщение...</translation>
    </message>
    <message>
        <source>Training message</source>
        <translation>Тренировочное сообщение</translation>
    </message>
    <message>
        <source>Voice matching stays on this computer.</source>
        <translation>Сравнение голоса остаётся на этом компьютере.</translation>
    </message>
</context>
<context>
    <name>LibraryCSV</name>
    <message>
        <source>missing term or replacement</source>
        <translation>нет термина или замены</translation>
    </message>
    <message>
        <source>missing trigger or body</source>
        <translation>нет триггера или текста</translation>
    </message>
    <message>
        <source>trigger must be ≥ 2 chars</source>
        <translation>триггер должен быть не короче 2 символов</translation>
    </message>
</context>
<context>
    <name>LibraryDeleteButton</name>
    <message>
        <source>Click again to delete</source>
        <translation>Нажмите ещё раз, чтобы удалить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>LibraryExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
</context>
<context>
    <name>LibraryExportFile</name>
    <message>
        <source>%1 is not a file on this computer.</source>
        <translation>%1 — не файл на этом компьютере.</translation>
    </message>
    <message>
        <source>“%1” is a link to another place. Choose another name.</source>
        <translation>«%1» — ссылка на другое место. Выберите другое имя.</translation>
    </message>
    <message>
        <source>“%1” does not say which folder it goes in. Choose the folder in the dialog.</source>
        <translation>В «%1» не указано, в какую папку сохранить. Выберите папку в окне выбора.</translation>
    </message>
</context>
<context>
    <name>LibraryFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>На папку выше</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
</context>
<context>
    <name>LibraryFileReader</name>
    <message>
        <source>Couldn’t read the file: %1</source>
        <translation>Не удалось прочитать файл: %1</translation>
    </message>
    <message>
        <source>it is larger than 4 MB.</source>
        <translation>он больше 4 МБ.</translation>
    </message>
    <message>
        <source>its text encoding is not recognised.</source>
        <translation>его кодировка не распознана.</translation>
    </message>
</context>
<context>
    <name>LibraryImportModel</name>
    <message>
        <source>Import snippets</source>
        <translation>Импорт фрагментов</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Импорт словаря</translation>
    </message>
    <message>
        <source>Couldn’t save the imported rows: %1</source>
        <translation>Не удалось сохранить импортированные строки: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their trigger is in your snippets already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n строка будет пропущена: её запуск уже есть в ваших фрагментах или встречается выше в этом файле.</numerusform>
            <numerusform>%n строки будут пропущены: их запуск уже есть в ваших фрагментах или встречается выше в этом файле.</numerusform>
            <numerusform>%n строк будут пропущены: их запуск уже есть в ваших фрагментах или встречается выше в этом файле.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their term is in your dictionary already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n строка будет пропущена: её термин уже есть в вашем словаре или встречается выше в этом файле.</numerusform>
            <numerusform>%n строки будут пропущены: их термин уже есть в вашем словаре или встречается выше в этом файле.</numerusform>
            <numerusform>%n строк будут пропущены: их термин уже есть в вашем словаре или встречается выше в этом файле.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryImportSheet</name>
    <message>
        <source>Choose CSV file to import</source>
        <translation>Выберите файл CSV для импорта</translation>
    </message>
    <message>
        <source>CSV or text files (*.csv *.txt)</source>
        <translation>Файлы CSV или текстовые (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>CSV FORMAT</source>
        <translation>ФОРМАТ CSV</translation>
    </message>
    <message>
        <source>First row is the header. Up to %1 rows per import. Multi-line cells supported with &lt;code&gt;&quot;…&quot;&lt;/code&gt; quotes.</source>
        <translation>Первая строка — заголовок. До %1 строк за импорт. Многострочные ячейки — в кавычках &lt;code&gt;&quot;…&quot;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Drop a CSV here or pick one</source>
        <translation>Перетащите CSV сюда или выберите файл</translation>
    </message>
    <message>
        <source>We’ll show you a summary before anything lands in your library.</source>
        <translation>Перед добавлением в библиотеку мы покажем сводку.</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Выбрать файл…</translation>
    </message>
    <message>
        <source>Parsing %1…</source>
        <translation>Разбор %1…</translation>
    </message>
    <message>
        <source>CAP: %1 ROWS</source>
        <translation>ПРЕДЕЛ: %1 СТРОК</translation>
    </message>
    <message>
        <source>ready to import</source>
        <translation>готово к импорту</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>пропущено</translation>
    </message>
    <message>
        <source>WHY SOME ROWS WERE SKIPPED</source>
        <translation>ПОЧЕМУ ЧАСТЬ СТРОК ПРОПУЩЕНА</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>Pick another</source>
        <translation>Выбрать другой</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>Нечего импортировать</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ещё раз</translation>
    </message>
</context>
<context>
    <name>LibraryPresentation</name>
    <message>
        <source>Uncategorised</source>
        <translation>Без категории</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Бренды</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>You taught</source>
        <translation>От вас</translation>
    </message>
    <message>
        <source>Auto-learned</source>
        <translation>Выучено само</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>LibraryReplaceSheet</name>
    <message>
        <source>Replace “%1”?</source>
        <translation>Заменить «%1»?</translation>
    </message>
    <message>
        <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
        <translation>В этой папке уже есть файл с таким именем. При замене его содержимое будет перезаписано.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
</context>
<context>
    <name>LibraryStoreWrite</name>
    <message>
        <source>Couldn’t save: %1</source>
        <translation>Не удалось сохранить: %1</translation>
    </message>
</context>
<context>
    <name>LiveFlushDelivery</name>
    <message>
        <source>an unknown application</source>
        <translation>неизвестное приложение</translation>
    </message>
    <message>
        <source>Saved to the clipboard for %1: “%2”</source>
        <translation>Сохранено в буфер обмена для %1: «%2»</translation>
    </message>
    <message>
        <source>Pasted into %1 and sent: “%2”</source>
        <translation>Вставлено в %1 и отправлено: «%2»</translation>
    </message>
    <message>
        <source>Pasted into %1: “%2”</source>
        <translation>Вставлено в %1: «%2»</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted: “%1”</source>
        <translation>В буфере обмена, не вставлено: «%1»</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted (%1): “%2”</source>
        <translation>В буфере обмена, не вставлено (%1): «%2»</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>Listening…</source>
        <translation>Слушаю…</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Шлифовка…</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Вставлено</translation>
    </message>
    <message>
        <source>Last attempt failed</source>
        <translation>Последняя попытка не удалась</translation>
    </message>
    <message>
        <source>Paused for audio route</source>
        <translation>Пауза из-за аудиомаршрута</translation>
    </message>
    <message>
        <source>Ambient listening</source>
        <translation>Фоновое прослушивание</translation>
    </message>
    <message>
        <source>Hold %1 to dictate</source>
        <translation>Удерживайте %1 для диктовки</translation>
    </message>
    <message>
        <source>Match system</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Open Nolvar</source>
        <translation>Открыть Nolvar</translation>
    </message>
    <message>
        <source>Copy last transcript</source>
        <translation>Копировать последнюю расшифровку</translation>
    </message>
    <message>
        <source>Pause ambient listening</source>
        <translation>Приостановить фоновое прослушивание</translation>
    </message>
    <message>
        <source>Start ambient listening</source>
        <translation>Включить фоновое прослушивание</translation>
    </message>
    <message>
        <source>Restart voice detection</source>
        <translation>Перезапустить распознавание голоса</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Параметры…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>No transcript yet</source>
        <translation>Расшифровок пока нет</translation>
    </message>
    <message>
        <source>Your dictations land here once you have dictated something.</source>
        <translation>Здесь появятся ваши диктовки, когда вы что-нибудь надиктуете.</translation>
    </message>
    <message>
        <source>Ambient listening is off</source>
        <translation>Фоновое прослушивание выключено</translation>
    </message>
    <message>
        <source>Nolvar listens only while you hold the hotkey. To listen hands-free, choose Wake word or Always on under Settings, Activation.</source>
        <translation>Nolvar слушает, только пока вы держите горячую клавишу. Для работы без рук выберите «Слово активации» или «Всегда включено» в Параметры → Активация.</translation>
    </message>
    <message>
        <source>Finish setting up first</source>
        <translation>Сначала завершите настройку</translation>
    </message>
    <message>
        <source>The settings open once the setup in the Nolvar window is done.</source>
        <translation>Параметры откроются, когда настройка в окне Nolvar будет завершена.</translation>
    </message>
    <message>
        <source>Nolvar — %1</source>
        <translation>Nolvar — %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Voice detection restarted</source>
        <translation>Распознавание голоса перезапущено</translation>
    </message>
    <message>
        <source>Nolvar is listening for speech again with a fresh start.</source>
        <translation>Nolvar снова слушает речь — с чистого листа.</translation>
    </message>
    <message>
        <source>Voice detection could not be restarted</source>
        <translation>Не удалось перезапустить распознавание голоса</translation>
    </message>
    <message>
        <source>Quit Nolvar and open it again to start voice detection afresh.</source>
        <translation>Закройте Nolvar и откройте снова, чтобы заново запустить распознавание голоса.</translation>
    </message>
    <message>
        <source>Sign in to dictate</source>
        <translation>Войдите, чтобы диктовать</translation>
    </message>
    <message>
        <source>Voice detection has started afresh. In Keyboard mode Nolvar listens only while you hold the hotkey.</source>
        <translation>Распознавание голоса перезапущено. В режиме клавиатуры Nolvar слушает, только пока вы удерживаете сочетание клавиш.</translation>
    </message>
    <message>
        <source>Waiting for your keyring</source>
        <translation>Ожидание связки ключей</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerModel</name>
    <message>
        <source>Follows whatever the system picks</source>
        <translation>Как выберет система</translation>
    </message>
    <message>
        <source>Follows whatever the system picks (currently %1)</source>
        <translation>Как выберет система (сейчас %1)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системное по умолчанию</translation>
    </message>
    <message>
        <source>Currently the system default</source>
        <translation>Сейчас системное по умолчанию</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerSheet</name>
    <message>
        <source>Choose microphone</source>
        <translation>Выбор микрофона</translation>
    </message>
    <message>
        <source>Pick which mic Nolvar captures from. On Bluetooth headphones, choose your computer’s built-in mic to keep music and video in full stereo — the headset’s own mic would drop everything to mono.</source>
        <translation>Выберите микрофон для Nolvar. С Bluetooth-наушниками выберите встроенный микрофон компьютера, чтобы музыка и видео оставались в стерео — микрофон гарнитуры переведёт всё в моно.</translation>
    </message>
</context>
<context>
    <name>NetworkReachability</name>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Detects offline / online transitions so the polish layer can degrade gracefully.</source>
        <translation>Отслеживает переходы в офлайн и онлайн, чтобы шлифовка мягко сокращала возможности.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Нет сети</translation>
    </message>
</context>
<context>
    <name>NolvarAlert</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Пример письма</translation>
    </message>
    <message>
        <source>Tomorrow’s presentation</source>
        <translation>Завтрашняя презентация</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is ready for your review. Please let me know if you have any feedback before tomorrow’s meeting.</source>
        <translation>Здравствуйте, Майя!

Презентация готова к просмотру. Дайте знать, если будут замечания до завтрашней встречи.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is complete. Please review it ahead of tomorrow’s meeting so we can confirm the next steps.</source>
        <translation>Здравствуйте, Майя!

Презентация готова. Пожалуйста, посмотрите её до завтрашней встречи, чтобы мы согласовали следующие шаги.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation’s ready. Take a look when you have a moment — we can go through your feedback tomorrow.</source>
        <translation>Привет, Майя!

Презентация готова. Посмотри, когда будет минутка, — завтра обсудим твои замечания.</translation>
    </message>
    <message>
        <source>Maya — presentation’s ready. A quick review today, and we’re set for tomorrow.</source>
        <translation>Майя, презентация готова. Быстро глянь сегодня — и к завтра всё будет.</translation>
    </message>
    <message>
        <source>Hey Maya,

All done with the presentation! Have a look when you get a chance. Let’s chat tomorrow.</source>
        <translation>Привет, Майя!

Презентация готова! Посмотри, когда сможешь. Завтра поболтаем.</translation>
    </message>
</context>
<context>
    <name>OnboardingPreviewToolbar</name>
    <message>
        <source>Onboarding preview controls</source>
        <translation>Управление предпросмотром знакомства</translation>
    </message>
    <message>
        <source>PREVIEW · NOTHING IS SAVED</source>
        <translation>ПРЕДПРОСМОТР · НИЧЕГО НЕ СОХРАНЯЕТСЯ</translation>
    </message>
    <message>
        <source>Previous preview screen</source>
        <translation>Предыдущий экран</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Exit onboarding preview</source>
        <translation>Выйти из предпросмотра знакомства</translation>
    </message>
    <message>
        <source>Next preview screen</source>
        <translation>Следующий экран</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>OnboardingSessionClaim</name>
    <message>
        <source>%1 permission is still missing. Grant it in an earlier step or in your desktop’s settings, then try again.</source>
        <translation>Нет разрешения «%1». Выдайте его на одном из прошлых шагов или в настройках системы и попробуйте снова.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar пока не смог начать запись в островке. Попробуйте чуть позже.</translation>
    </message>
</context>
<context>
    <name>OnboardingShell</name>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
</context>
<context>
    <name>OnboardingStoryView</name>
    <message>
        <source>Just speak, and Nolvar types it for you</source>
        <translation>Просто говорите — Nolvar напечатает за вас</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n выбран</numerusform>
            <numerusform>%n выбрано</numerusform>
            <numerusform>%n выбрано</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingVoiceprintSampleStore</name>
    <message>
        <source>The voice sample could not be replaced.</source>
        <translation>Не удалось заменить образец голоса.</translation>
    </message>
    <message>
        <source>The folder for voice samples could not be created.</source>
        <translation>Не удалось создать папку для образцов голоса.</translation>
    </message>
    <message>
        <source>Record %1 more voice samples before saving your voiceprint.</source>
        <translation>Осталось записать образцов голоса: %1. Затем сохраните отпечаток.</translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is on its way.</source>
        <translation>Эта страница скоро появится.</translation>
    </message>
</context>
<context>
    <name>PaneOnItsWay</name>
    <message>
        <source>This pane is on its way.</source>
        <translation>Этот раздел скоро появится.</translation>
    </message>
</context>
<context>
    <name>PaneSettingsTexts</name>
    <message>
        <source>Max dictation length</source>
        <translation>Макс. длина диктовки</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation. Above this Nolvar will force-stop even if you’re still speaking.</source>
        <translation>Жёсткий предел одной диктовки. Дальше Nolvar остановит запись, даже если вы ещё говорите.</translation>
    </message>
    <message>
        <source>End-of-utterance pause</source>
        <translation>Пауза в конце фразы</translation>
    </message>
    <message>
        <source>How long Nolvar waits after you stop speaking before sending the dictation.</source>
        <translation>Сколько Nolvar ждёт после того, как вы замолчали, прежде чем отправить диктовку.</translation>
    </message>
    <message>
        <source>Stitching window</source>
        <translation>Окно склейки</translation>
    </message>
    <message>
        <source>If you start speaking again within this window, both utterances become one message.</source>
        <translation>Если вы снова заговорите в пределах этого окна, обе фразы станут одним сообщением.</translation>
    </message>
    <message>
        <source>Silence detection sensitivity</source>
        <translation>Чувствительность к тишине</translation>
    </message>
    <message>
        <source>How strict Nolvar is about deciding you stopped. Lower = closes faster but may cut mid-sentence; higher = more patient, more tolerant of pauses.</source>
        <translation>Насколько строго Nolvar решает, что вы закончили. Ниже — закрывает быстрее, но может оборвать на полуслове; выше — терпеливее к паузам.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Уверенность в слове завершения</translation>
    </message>
    <message>
        <source>Acoustic sensitivity</source>
        <translation>Акустическая чувствительность</translation>
    </message>
    <message>
        <source>How confident the acoustic model must be before it wakes Nolvar. Lower = catches more voices and accents but may fire on similar-sounding words; higher = stricter.</source>
        <translation>Насколько уверенной должна быть акустическая модель, чтобы разбудить Nolvar. Ниже — ловит больше голосов и акцентов, но может срабатывать на похожие слова; выше — строже.</translation>
    </message>
    <message>
        <source>Minimum confidence required for Nolvar to accept an end-word like “send”. Higher = fewer false-positive cuts on conversational speech.</source>
        <translation>Минимальная уверенность, при которой Nolvar принимает слово завершения вроде «send». Выше — меньше ложных обрывов в разговорной речи.</translation>
    </message>
</context>
<context>
    <name>PasteFailedContent</name>
    <message>
        <source>Paste failed. Polished message: %1. Press Ctrl+Alt+V to insert.</source>
        <translation>Не удалось вставить. Отшлифованное сообщение: %1. Нажмите Ctrl+Alt+V, чтобы вставить.</translation>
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
        <translation>Nolvar не увидел, какое поле в фокусе, и ничего не ввёл; текст в буфере обмена.</translation>
    </message>
    <message>
        <source>Accessibility permission denied</source>
        <translation>Доступ к специальным возможностям запрещён</translation>
    </message>
    <message>
        <source>Couldn’t send the paste keys to the desktop.</source>
        <translation>Не удалось передать системе клавиши вставки.</translation>
    </message>
    <message>
        <source>Another window came to the front before the paste.</source>
        <translation>Перед вставкой на передний план вышло другое окно.</translation>
    </message>
    <message>
        <source>Nolvar doesn’t paste into password or authentication fields; the text is on the clipboard.</source>
        <translation>Nolvar не вставляет текст в поля паролей и входа; текст в буфере обмена.</translation>
    </message>
    <message>
        <source>Sign in to paste dictations.</source>
        <translation>Войдите, чтобы вставлять диктовки.</translation>
    </message>
    <message>
        <source>The paste was sent but the text field didn’t change.</source>
        <translation>Вставка отправлена, но текстовое поле не изменилось.</translation>
    </message>
</context>
<context>
    <name>PendingStepView</name>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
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
        <translation>ПОЧТА</translation>
    </message>
    <message>
        <source>DOCS</source>
        <translation>ДОКУМЕНТЫ</translation>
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
        <translation>Нужно разрешение «%1».</translation>
    </message>
    <message>
        <source>Without it Nolvar can’t transcribe a single word.</source>
        <translation>Без него Nolvar не расшифрует ни слова.</translation>
    </message>
    <message>
        <source>Speech Recognition is required for wake words and end-word auto-stop.</source>
        <translation>Распознавание речи нужно для слов активации и автостопа по слову завершения.</translation>
    </message>
    <message>
        <source>Accessibility is required to insert polished text into the focused app.</source>
        <translation>Специальные возможности нужны, чтобы вставлять отшлифованный текст в приложение с фокусом.</translation>
    </message>
    <message>
        <source>Keyboard access is required for the global hotkey to work while other apps are focused.</source>
        <translation>Доступ к клавиатуре нужен, чтобы глобальная горячая клавиша работала, когда активны другие приложения.</translation>
    </message>
</context>
<context>
    <name>PermissionGateModel</name>
    <message>
        <source>Checking the current permission state for this mode.</source>
        <translation>Проверка разрешений для этого режима.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. Wake Word needs Microphone and Speech Recognition before it starts.</source>
        <translation>Строки ниже взяты из одного актуального снимка разрешений. Для слова активации перед запуском нужны микрофон и распознавание речи.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. This mode needs Microphone before dictation starts.</source>
        <translation>Строки ниже взяты из одного актуального снимка разрешений. Для этого режима перед диктовкой нужен микрофон.</translation>
    </message>
    <message>
        <source>Continue to Nolvar</source>
        <translation>Перейти к Nolvar</translation>
    </message>
    <message>
        <source>Checking permissions...</source>
        <translation>Проверка разрешений...</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Still need: %1</source>
        <translation>Ещё нужно: %1</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID приложения</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Исполняемый файл</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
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
        <translation>микрофон</translation>
    </message>
    <message>
        <source>speech</source>
        <translation>речь</translation>
    </message>
    <message>
        <source>accessibility</source>
        <translation>специальные возможности</translation>
    </message>
    <message>
        <source>keyboard access</source>
        <translation>доступ к клавиатуре</translation>
    </message>
</context>
<context>
    <name>PermissionRowView</name>
    <message>
        <source>CHECKING</source>
        <translation>ПРОВЕРКА</translation>
    </message>
</context>
<context>
    <name>PermissionWatcher</name>
    <message>
        <source>GRANTED</source>
        <translation>ВЫДАНО</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть параметры</translation>
    </message>
</context>
<context>
    <name>PermissionWatcherTexts</name>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Распознавание речи</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Специальные возможности</translation>
    </message>
    <message>
        <source>Required to record dictation audio.</source>
        <translation>Нужен для записи звука диктовки.</translation>
    </message>
    <message>
        <source>Required to paste polished text into the focused app via Ctrl+V.</source>
        <translation>Нужны, чтобы вставлять отшлифованный текст в приложение с фокусом через Ctrl+V.</translation>
    </message>
    <message>
        <source>Required to detect dictation and clipboard shortcuts from any app. No live read of what you actually type.</source>
        <translation>Нужен, чтобы ловить комбинации клавиш диктовки и буфера обмена в любом приложении. Набираемый текст не читается.</translation>
    </message>
    <message>
        <source>Permission watcher</source>
        <translation>Контроль разрешений</translation>
    </message>
    <message>
        <source>Monitors mic / accessibility / speech / input-monitoring permission state.</source>
        <translation>Следит за разрешениями: микрофон / спец. возможности / речь / мониторинг ввода.</translation>
    </message>
    <message>
        <source>Microphone permission not yet requested</source>
        <translation>Доступ к микрофону ещё не запрошен</translation>
    </message>
    <message>
        <source>Microphone permission denied. Open your desktop’s Sound settings → Input and choose a microphone that is not muted.</source>
        <translation>Доступ к микрофону запрещён. Откройте в системе настройки звука → Вход и выберите микрофон, который не выключен.</translation>
    </message>
    <message>
        <source>Microphone permission state unknown</source>
        <translation>Состояние доступа к микрофону неизвестно</translation>
    </message>
    <message>
        <source>Optional permissions pending: %1</source>
        <translation>Ожидают необязательные разрешения: %1</translation>
    </message>
    <message>
        <source>Your desktop allows this, but the running Nolvar has not picked it up yet. Quit and relaunch Nolvar.</source>
        <translation>Система это разрешает, но запущенный Nolvar ещё не заметил изменения. Закройте и снова запустите Nolvar.</translation>
    </message>
    <message>
        <source>Keyboard Access</source>
        <translation>Доступ к клавиатуре</translation>
    </message>
    <message>
        <source>Required for wake-word matching and end-word auto-stop, which listen on this computer only.</source>
        <translation>Нужно для распознавания слова активации и автоостановки по слову завершения — они слушают только на этом компьютере.</translation>
    </message>
</context>
<context>
    <name>PermissionsGateView</name>
    <message>
        <source>LET’S GET NOLVAR READY</source>
        <translation>ГОТОВИМ NOLVAR</translation>
    </message>
    <message>
        <source>Required permissions for Nolvar.</source>
        <translation>Разрешения, нужные Nolvar.</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>ОБЯЗАТЕЛЬНО</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Which build is this?</source>
        <translation>Что это за сборка?</translation>
    </message>
    <message>
        <source>Nolvar reads each permission from this desktop session: a reachable capture source, the accessibility bus and input access. The rows below name the build that is running.</source>
        <translation>Nolvar проверяет каждое разрешение в этом сеансе: доступный источник звука, шину специальных возможностей и доступ к вводу. Ниже указана запущенная сборка.</translation>
    </message>
</context>
<context>
    <name>PermissionsStepView</name>
    <message>
        <source>Let’s make your computer listen.</source>
        <translation>Пусть компьютер вас слышит.</translation>
    </message>
    <message>
        <source>A few permissions let Nolvar hear you and write wherever you work. You’re in control of each one.</source>
        <translation>Несколько разрешений позволят Nolvar слышать вас и писать там, где вы работаете. Каждое — под вашим контролем.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Grant all four to continue (%1/%2)</source>
        <translation>Выдайте все четыре, чтобы продолжить (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with limited setup</source>
        <translation>Продолжить с ограничениями</translation>
    </message>
    <message>
        <source>Microphone is enough to start. The remaining grants unlock wake word, paste, and global hotkeys — grant them anytime in Settings → System.</source>
        <translation>Для начала хватит микрофона. Остальные разрешения открывают слово активации, вставку и глобальные клавиши — выдать их можно в любой момент в Параметры → Система.</translation>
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
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Voice not recognized</source>
        <translation>Голос не распознан</translation>
    </message>
</context>
<context>
    <name>PolishIntensities</name>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Переработка</translation>
    </message>
    <message>
        <source>No AI for normal dictation. If a saved snippet matches, Nolvar uses Tidy to fill it from your speech.</source>
        <translation>Без ИИ для обычной диктовки. Если подходит сохранённый фрагмент, Nolvar заполняет его из речи в режиме «Правка».</translation>
    </message>
    <message>
        <source>Punctuation, filler removal, self-corrections. Words stay as you said them.</source>
        <translation>Пунктуация, удаление слов-паразитов, самоисправления. Слова остаются вашими.</translation>
    </message>
    <message>
        <source>Light grammar fixes. Voice preserved. About 95% your original words.</source>
        <translation>Лёгкая правка грамматики. Голос сохраняется. Около 95% ваших слов.</translation>
    </message>
    <message>
        <source>Full polish with tone applied. Restructures for the target format (e.g. email).</source>
        <translation>Полная шлифовка с тоном. Перестраивает текст под формат (например, письмо).</translation>
    </message>
</context>
<context>
    <name>PolishPane</name>
    <message>
        <source>Polish</source>
        <translation>Шлифовка</translation>
    </message>
    <message>
        <source>The voice Nolvar writes in by default — used for every app that has no per-app override. Apps with their own settings in Apps win when focused.</source>
        <translation>Голос, которым Nolvar пишет по умолчанию, — для всех приложений без своей настройки. Приложения с настройками в разделе «Приложения» имеют приоритет, когда в фокусе.</translation>
    </message>
    <message>
        <source>Polish style</source>
        <translation>Стиль шлифовки</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>Polish in a named register — pick one below.</source>
        <translation>Шлифовка в выбранном тоне — выберите ниже.</translation>
    </message>
    <message>
        <source>Custom prompt</source>
        <translation>Свой запрос</translation>
    </message>
    <message>
        <source>Use your own free-form polish instruction for every app.</source>
        <translation>Своя инструкция для шлифовки во всех приложениях.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Свой запрос для шлифовки</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation. Applies to every app that has no per-app prompt of its own. One paragraph max.</source>
        <translation>Опишите простыми словами, как Nolvar переписывать диктовку. Действует во всех приложениях без своего запроса. Не больше абзаца.</translation>
    </message>
    <message>
        <source>Tone presets</source>
        <translation>Готовые тона</translation>
    </message>
    <message>
        <source>Default polish intensity</source>
        <translation>Степень шлифовки по умолчанию</translation>
    </message>
    <message>
        <source>How much Nolvar cleans up your text after transcription. Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting. Apps with their own intensity in Apps win when focused.</source>
        <translation>Насколько Nolvar правит текст после расшифровки. «Быстро» работает локально, если не подошёл сохранённый фрагмент; для такой диктовки используется «Правка». «Переработка» полностью меняет форму. Приложения со своей степенью в разделе «Приложения» имеют приоритет.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Степень шлифовки</translation>
    </message>
</context>
<context>
    <name>PolishPaneModel</name>
    <message>
        <source>Your tone choice could not be saved, so it may be lost when Nolvar quits.</source>
        <translation>Не удалось сохранить выбор тона, он может пропасть после выхода из Nolvar.</translation>
    </message>
</context>
<context>
    <name>PostAction</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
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
        <translation>Только вставить. Отправите сами.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Нажать Enter после вставки — отправка форм и чатов по Enter.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Нажать Ctrl+Enter — отправка в Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Нажать ⇧+Enter — новая строка там, где Enter отправляет.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab, затем Enter — заголовки карточек Trello, описания Jira.</translation>
    </message>
</context>
<context>
    <name>PostActions</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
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
        <translation>Только вставить. Отправите сами.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Нажать Enter после вставки — отправка форм и чатов по Enter.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Нажать Ctrl+Enter — отправка в Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Нажать ⇧+Enter — новая строка там, где Enter отправляет.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab, затем Enter — заголовки карточек Trello, описания Jira.</translation>
    </message>
</context>
<context>
    <name>PracticeStepModel</name>
    <message>
        <source>ok so quick update, the thing we talked about is basically done, i’ll send the details over in a bit and we can figure out next steps</source>
        <translation>короче, быстро о деле, то, о чём говорили, в принципе готово, чуть позже скину подробности и решим, что дальше</translation>
    </message>
    <message>
        <source>POLISHED · %1</source>
        <translation>ОТШЛИФОВАНО · %1</translation>
    </message>
    <message>
        <source>Say the phrase below using %1 — the mode you picked. Nolvar will polish it in your “%2” tone, and you can re-polish it into any other tone right from the island.</source>
        <translation>Скажите фразу ниже, используя %1 — выбранный режим. Nolvar отшлифует её в тоне «%2», а в островке можно сразу перешлифовать её в любом другом тоне.</translation>
    </message>
    <message>
        <source>Just start talking — no button. Nolvar begins when it hears your voice and stops on its own when you pause.</source>
        <translation>Просто начните говорить — без кнопок. Nolvar начинает, услышав голос, и сам останавливается на паузе.</translation>
    </message>
    <message>
        <source>Say “%1” out loud, then the phrase. Nolvar opens the moment it hears the wake word and closes when you pause.</source>
        <translation>Скажите вслух «%1», затем фразу. Nolvar открывается, услышав слово активации, и закрывается на паузе.</translation>
    </message>
    <message>
        <source>Press and hold the button below and speak, then release when you’re done. In daily use: double-press-and-hold the touchpad or mouse, or hold %1.</source>
        <translation>Нажмите и удерживайте кнопку ниже, говорите, затем отпустите. В обычной работе: двойное нажатие с удержанием на тачпаде или мыши либо удержание %1.</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>горячую клавишу диктовки</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Закончить в островке</translation>
    </message>
    <message>
        <source>Just start talking…</source>
        <translation>Просто начните говорить…</translation>
    </message>
    <message>
        <source>Waiting for the wake word…</source>
        <translation>Ожидание слова активации…</translation>
    </message>
    <message>
        <source>Hold the button to talk</source>
        <translation>Удерживайте кнопку и говорите</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Отшлифовано</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>Ожидание слова активации</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Слушаю</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Microphone and Speech Recognition are needed for the wake word. Grant them in an earlier step, then come back.</source>
        <translation>Для слова активации нужны микрофон и распознавание речи. Выдайте их на прошлом шаге и вернитесь.</translation>
    </message>
    <message>
        <source>Microphone access is needed. Grant it in an earlier step, then come back.</source>
        <translation>Нужен доступ к микрофону. Выдайте его на прошлом шаге и вернитесь.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the message again.</source>
        <translation>Ничего не слышно. Скажите сообщение ещё раз.</translation>
    </message>
</context>
<context>
    <name>PracticeStepView</name>
    <message>
        <source>Try it for real.</source>
        <translation>Попробуйте по-настоящему.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Скажите, например</translation>
    </message>
    <message>
        <source>Speak naturally in any language you chose — Nolvar cleans up the rough edges.</source>
        <translation>Говорите естественно на любом выбранном языке — Nolvar сгладит шероховатости.</translation>
    </message>
    <message>
        <source>How to do it · %1</source>
        <translation>Как это сделать · %1</translation>
    </message>
    <message>
        <source>Your first draft</source>
        <translation>Ваш первый черновик</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Здесь появится готовый текст.</translation>
    </message>
    <message>
        <source>Want a different feel? Tap a tone in the island below to hear it re-polished — that’s how you change tone anytime.</source>
        <translation>Хотите по-другому? Нажмите тон в островке ниже, чтобы услышать новую шлифовку, — так тон меняется в любой момент.</translation>
    </message>
    <message>
        <source>%1/%2 samples</source>
        <translation>Образцов: %1/%2</translation>
    </message>
    <message>
        <source>Listening — keep talking…</source>
        <translation>Слушаю — продолжайте…</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <translation>Удерживайте и говорите</translation>
    </message>
    <message>
        <source>Not starting? Tap to record</source>
        <translation>Не начинается? Нажмите для записи</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Данные и конфиденциальность</translation>
    </message>
    <message>
        <source>How Nolvar handles your audio, transcripts, and account data.</source>
        <translation>Как Nolvar обращается с вашим звуком, расшифровками и данными учётной записи.</translation>
    </message>
    <message>
        <source>RETENTION</source>
        <translation>ХРАНЕНИЕ</translation>
    </message>
    <message>
        <source>Audio retention</source>
        <translation>Хранение звука</translation>
    </message>
    <message>
        <source>Recordings are deleted from our servers immediately after polish.</source>
        <translation>Записи удаляются с наших серверов сразу после шлифовки.</translation>
    </message>
    <message>
        <source>Zero retention</source>
        <translation>Без хранения</translation>
    </message>
    <message>
        <source>Local history</source>
        <translation>Локальная история</translation>
    </message>
    <message>
        <source>Dictations stay on this computer.</source>
        <translation>Диктовки остаются на этом компьютере.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>ДИАГНОСТИКА</translation>
    </message>
    <message>
        <source>Write local diagnostic log</source>
        <translation>Вести локальный журнал диагностики</translation>
    </message>
    <message>
        <source>Share diagnostics with Nolvar</source>
        <translation>Отправлять диагностику в Nolvar</translation>
    </message>
    <message>
        <source>Periodically sends the recent event log (never your recordings or dictated text — content is stripped before it is written) so we can fix problems on real setups. One snapshot per account, replaced on every upload.</source>
        <translation>Периодически отправляет журнал последних событий (без записей и надиктованного текста — содержимое удаляется до записи), чтобы мы исправляли проблемы на реальных системах. Один снимок на учётную запись, заменяется при каждой отправке.</translation>
    </message>
    <message>
        <source>COMPLIANCE</source>
        <translation>СООТВЕТСТВИЕ</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>GDPR</translation>
    </message>
    <message>
        <source>Data export + delete on request.</source>
        <translation>Экспорт и удаление данных по запросу.</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Всегда включено</translation>
    </message>
</context>
<context>
    <name>PrivacyPaneModel</name>
    <message>
        <source>Stores recent app events on this computer for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Хранит последние события приложения на этом компьютере для обращений в поддержку. Выключите, если не хотите записей на диске.</translation>
    </message>
    <message>
        <source>Stores recent app events to %1 for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Хранит последние события приложения в %1 для обращений в поддержку. Выключите, если не хотите записей на диске.</translation>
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
        <translation>Запуск микрофона</translation>
    </message>
    <message>
        <source>Loading wake-word recogniser</source>
        <translation>Загрузка распознавателя слова активации</translation>
    </message>
    <message>
        <source>Warming up voice detection</source>
        <translation>Подготовка определения голоса</translation>
    </message>
    <message>
        <source>Calibrating voice gate</source>
        <translation>Калибровка голосового фильтра</translation>
    </message>
    <message>
        <source>Downloading voice model</source>
        <translation>Загрузка голосовой модели</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>Разрешить микрофон</translation>
    </message>
    <message>
        <source>Microphone denied</source>
        <translation>Микрофон запрещён</translation>
    </message>
    <message>
        <source>Mic unavailable</source>
        <translation>Микрофон недоступен</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Разрешить спец. возможности</translation>
    </message>
    <message>
        <source>Accessibility denied</source>
        <translation>Спец. возможности запрещены</translation>
    </message>
    <message>
        <source>Allow Speech Recognition</source>
        <translation>Разрешить распознавание речи</translation>
    </message>
    <message>
        <source>Speech Recognition denied</source>
        <translation>Распознавание речи запрещено</translation>
    </message>
    <message>
        <source>Enroll your voice</source>
        <translation>Запишите свой голос</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Нет сети</translation>
    </message>
    <message>
        <source>Backend unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>Storage error</source>
        <translation>Ошибка хранилища</translation>
    </message>
    <message>
        <source>Headset mic guarded</source>
        <translation>Микрофон гарнитуры защищён</translation>
    </message>
    <message>
        <source>Listening stopped</source>
        <translation>Прослушивание остановлено</translation>
    </message>
    <message>
        <source>Allow Keyboard Access</source>
        <translation>Разрешить доступ к клавиатуре</translation>
    </message>
    <message>
        <source>Keyboard Access denied</source>
        <translation>Доступ к клавиатуре запрещён</translation>
    </message>
</context>
<context>
    <name>RecentDictationsModel</name>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>Not delivered: Nolvar quit before this dictation was finished</source>
        <translation>Не доставлено: Nolvar закрылся до того, как эта диктовка была завершена</translation>
    </message>
    <message>
        <source>Not delivered: the text was left in the clipboard to paste by hand</source>
        <translation>Не доставлено: текст оставлен в буфере обмена, чтобы вставить его вручную</translation>
    </message>
</context>
<context>
    <name>RetryError</name>
    <message>
        <source>Couldn’t bring %1 to the foreground for paste.</source>
        <translation>Не удалось вывести %1 на передний план для вставки.</translation>
    </message>
    <message>
        <source>This event isn’t retryable.</source>
        <translation>Это событие нельзя повторить.</translation>
    </message>
    <message>
        <source>Audio file no longer exists — can’t re-transcribe.</source>
        <translation>Аудиофайла больше нет — повторная расшифровка невозможна.</translation>
    </message>
</context>
<context>
    <name>RightRailModel</name>
    <message>
        <source>Unlocked — your voice signature is active.</source>
        <translation>Открыто — ваша голосовая подпись активна.</translation>
    </message>
    <message>
        <source>Discover how you use your voice.</source>
        <translation>Узнайте, как вы пользуетесь голосом.</translation>
    </message>
    <message>
        <source>UNLOCKED</source>
        <translation>ОТКРЫТО</translation>
    </message>
    <message>
        <source>Unlocks in %1 words</source>
        <translation>Откроется после слов: %1</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <comment>unit after a count of days</comment>
        <translation>
            <numerusform>день</numerusform>
            <numerusform>дня</numerusform>
            <numerusform>дней</numerusform>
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
        <translation>всего слов</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>сл/мин</translation>
    </message>
    <message>
        <source>Voice profile</source>
        <translation>Голосовой профиль</translation>
    </message>
    <message>
        <source>Your Voice Profile</source>
        <translation>Ваш голосовой профиль</translation>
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
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Очистить поиск</translation>
    </message>
</context>
<context>
    <name>ServiceHealth</name>
    <message>
        <source>Degraded: %1</source>
        <translation>Работает с перебоями: %1</translation>
    </message>
    <message>
        <source>Failed (retry in %1s): %2</source>
        <translation>Сбой (повтор через %1 с): %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Сбой: %1</translation>
    </message>
    <message>
        <source>Fatal: %1</source>
        <translation>Авария: %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Не запущена</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Работает</translation>
    </message>
    <message>
        <source>One or more services in fatal state</source>
        <translation>Одна или несколько служб в критическом состоянии</translation>
    </message>
</context>
<context>
    <name>ServiceHealthPane</name>
    <message>
        <source>Service health</source>
        <translation>Состояние служб</translation>
    </message>
    <message>
        <source>Live status of every critical background service. Tap Restart on any service that’s stuck in an error state.</source>
        <translation>Текущее состояние всех важных фоновых служб. Нажмите «Перезапустить» у службы, застрявшей в ошибке.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Общее</translation>
    </message>
    <message>
        <source>Restarting…</source>
        <translation>Перезапуск…</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>No services registered yet.</source>
        <translation>Службы ещё не зарегистрированы.</translation>
    </message>
    <message>
        <source>Services register themselves on startup. If this list stays empty, check that ambient listening is enabled.</source>
        <translation>Службы регистрируются при запуске. Если список остаётся пустым, проверьте, включено ли фоновое прослушивание.</translation>
    </message>
    <message>
        <source>Service health is rebuilt fresh on every app launch. Background recovery (retry, watchdog, auto-restart) runs automatically for most failures — the Restart button is for cases where automatic recovery has exhausted its budget.</source>
        <translation>Состояние служб собирается заново при каждом запуске. Фоновое восстановление (повторы, сторож, автоперезапуск) при большинстве сбоев срабатывает само — кнопка «Перезапустить» нужна, когда оно исчерпало попытки.</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>файл занимает %1 байт, больше чем %2</translation>
    </message>
    <message>
        <source>the file nests %1 lists or maps, more than %2</source>
        <translation>в файле %1 вложенных списков или словарей, больше чем %2</translation>
    </message>
    <message>
        <source>the file holds a stored value of a kind Nolvar never writes (%1)</source>
        <translation>в файле есть значение такого типа, какой Nolvar никогда не записывает (%1)</translation>
    </message>
    <message>
        <source>a stored value is cut short or damaged</source>
        <translation>сохранённое значение обрезано или повреждено</translation>
    </message>
    <message>
        <source>a stored list claims %1 entries, more than it holds</source>
        <translation>сохранённый список заявляет %1 элементов — больше, чем в нём есть</translation>
    </message>
    <message>
        <source>the file nests lists or maps more than %1 deep</source>
        <translation>в файле списки или словари вложены глубже %1 уровней</translation>
    </message>
</context>
<context>
    <name>SettingsPaneTexts</name>
    <message>
        <source>Activation</source>
        <translation>Активация</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Шлифовка</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>После вставки</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Smart Typing</source>
        <translation>Умный ввод</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Данные и конфиденциальность</translation>
    </message>
    <message>
        <source>Voice Lab</source>
        <translation>Лаборатория голоса</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Для разработчиков</translation>
    </message>
</context>
<context>
    <name>SettingsRootView</name>
    <message>
        <source>· Settings</source>
        <translation>· Параметры</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>ДИАГНОСТИКА</translation>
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
        <translation>Главная</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Словарь</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Фрагменты</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Обновить %1</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Установить %1</translation>
    </message>
    <message>
        <source>Package updates</source>
        <translation>Обновления пакетов</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Check updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Checking updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Актуальная версия</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Обновления выкл. (dev)</translation>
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
        <translation>С возвращением.</translation>
    </message>
    <message>
        <source>Your voice. Your Nolvar.</source>
        <translation>Ваш голос. Ваш Nolvar.</translation>
    </message>
    <message>
        <source>Your session expired. Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Сеанс истёк. Войдите снова, чтобы продолжить диктовку, — параметры и голосовой профиль остаются на этом компьютере. Вход завершится в браузере, и вы вернётесь сюда автоматически.</translation>
    </message>
    <message>
        <source>Sign in to start turning speech into finished writing. Your browser will open, then bring you right back here.</source>
        <translation>Войдите, чтобы превращать речь в готовый текст. Откроется браузер, а затем вы сразу вернётесь сюда.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Продолжить с Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Продолжить с Google</translation>
    </message>
    <message>
        <source>Opening your browser…</source>
        <translation>Открывается браузер…</translation>
    </message>
    <message>
        <source>Finish in your browser — you’ll come back here automatically.</source>
        <translation>Завершите вход в браузере — вы вернётесь сюда автоматически.</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Завершение входа…</translation>
    </message>
    <message>
        <source>Nothing happened? Start over</source>
        <translation>Ничего не произошло? Начать заново</translation>
    </message>
    <message>
        <source>By signing in you agree to our Terms and Privacy Policy.</source>
        <translation>Входя, вы принимаете Условия и Политику конфиденциальности.</translation>
    </message>
    <message>
        <source>You signed out.</source>
        <translation>Вы вышли из аккаунта.</translation>
    </message>
    <message>
        <source>Sign in to dictate.</source>
        <translation>Войдите, чтобы диктовать.</translation>
    </message>
    <message>
        <source>Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Войдите снова, чтобы продолжить диктовку, — настройки и голосовой профиль остаются на этом компьютере. Вход завершится в браузере, после чего вы автоматически вернётесь сюда.</translation>
    </message>
    <message>
        <source>Sign in to keep turning speech into finished writing — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Войдите, чтобы и дальше превращать речь в готовый текст, — настройки и голосовой профиль остаются на этом компьютере. Вход завершится в браузере, после чего вы автоматически вернётесь сюда.</translation>
    </message>
    <message>
        <source>Waiting for your keyring.</source>
        <translation>Ожидание связки ключей.</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which is locked or isn’t answering yet. Unlock it and you’re back in by yourself — there’s no need to sign in again.</source>
        <translation>Nolvar хранит ваш вход в связке ключей, которая заблокирована или пока не отвечает. Разблокируйте её, и вход вернётся сам — входить заново не нужно.</translation>
    </message>
</context>
<context>
    <name>SignedInCard</name>
    <message>
        <source>Signed in</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Use another account</source>
        <translation>Другая учётная запись</translation>
    </message>
    <message>
        <source>You can continue with this account or sign out and connect a different Apple/Google account.</source>
        <translation>Можно продолжить с этой учётной записью или выйти и подключить другую учётную запись Apple/Google.</translation>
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
        <translation>Другая программа заняла место Nolvar</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>неизвестная программа</translation>
    </message>
    <message>
        <source>%1 (process %2) holds the name Nolvar uses on the session bus, but it is not Nolvar. Nolvar hands it nothing and runs on its own; quit that program before you start Nolvar again.</source>
        <translation>%1 (процесс %2) занимает имя, которое Nolvar использует на сеансовой шине, но это не Nolvar. Nolvar ничего ей не передаёт и работает сам по себе; закройте эту программу, прежде чем снова запускать Nolvar.</translation>
    </message>
</context>
<context>
    <name>SnippetEditorModel</name>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>Строк: %1 · символов: %2</translation>
    </message>
    <message>
        <source>Edit snippet</source>
        <translation>Изменить фрагмент</translation>
    </message>
    <message>
        <source>Teach Nolvar a snippet</source>
        <translation>Научить Nolvar фрагменту</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n символ</numerusform>
            <numerusform>%n символа</numerusform>
            <numerusform>%n символов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetEditorSheet</name>
    <message>
        <source>Say a short trigger — get a full block of text back.</source>
        <translation>Скажите короткий триггер — получите целый блок текста.</translation>
    </message>
    <message>
        <source>Click to disable (won’t fire)</source>
        <translation>Нажмите, чтобы выключить (не сработает)</translation>
    </message>
    <message>
        <source>Click to enable</source>
        <translation>Нажмите, чтобы включить</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>WHEN YOU SAY</source>
        <translation>КОГДА ВЫ ГОВОРИТЕ</translation>
    </message>
    <message>
        <source>your trigger</source>
        <translation>ваш триггер</translation>
    </message>
    <message>
        <source>your expansion text</source>
        <translation>текст подстановки</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>ЗАПУСК</translation>
    </message>
    <message>
        <source>sig</source>
        <translation>подп</translation>
    </message>
    <message>
        <source>EXPANSION</source>
        <translation>ПОДСТАНОВКА</translation>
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
        <translation>Дословно</translation>
    </message>
    <message>
        <source>Fill from speech</source>
        <translation>Заполнить из речи</translation>
    </message>
    <message>
        <source>Always insert the body exactly as written (signatures, addresses, canned replies).</source>
        <translation>Всегда вставлять текст в точности как написан (подписи, адреса, готовые ответы).</translation>
    </message>
    <message>
        <source>Always treat the body as a format and organize your dictation into its sections. A match uses Tidy when the app is set to Fast.</source>
        <translation>Всегда считать текст форматом и раскладывать диктовку по его разделам. Совпадение использует «Правку», если в приложении выбрано «Быстро».</translation>
    </message>
    <message>
        <source>Nolvar decides: insert the text as-is, or fill a template from your dictation. A match can use Tidy even when the app is set to Fast.</source>
        <translation>Nolvar решает сам: вставить текст как есть или заполнить шаблон из диктовки. Совпадение может использовать «Правку», даже если в приложении выбрано «Быстро».</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Переменные</translation>
    </message>
    <message>
        <source>INSERT VARIABLE</source>
        <translation>ВСТАВИТЬ ПЕРЕМЕННУЮ</translation>
    </message>
    <message>
        <source>Variables resolve at the moment you dictate.</source>
        <translation>Переменные подставляются в момент диктовки.</translation>
    </message>
    <message numerus="yes">
        <source>Fire in %n apps</source>
        <translation>
            <numerusform>Работает в %n приложении</numerusform>
            <numerusform>Работает в %n приложениях</numerusform>
            <numerusform>Работает в %n приложениях</numerusform>
        </translation>
    </message>
    <message>
        <source>Fire in all apps</source>
        <translation>Работает во всех приложениях</translation>
    </message>
    <message>
        <source>PICK APPS</source>
        <translation>ВЫБРАТЬ ПРИЛОЖЕНИЯ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Custom app IDs</source>
        <translation>Свои ID приложений</translation>
    </message>
    <message>
        <source>Comma-separated desktop app IDs. For apps not in the list above.</source>
        <translation>ID приложений через запятую. Для приложений, которых нет в списке выше.</translation>
    </message>
    <message>
        <source>Save snippet</source>
        <translation>Сохранить фрагмент</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Заполните оба поля</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n символ</numerusform>
            <numerusform>%n символа</numerusform>
            <numerusform>%n символов</numerusform>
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
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>use</source>
        <translation>использование</translation>
    </message>
    <message>
        <source>uses</source>
        <translation>использований</translation>
    </message>
    <message>
        <source>snippet</source>
        <translation>фрагмент</translation>
    </message>
    <message>
        <source>snippets</source>
        <translation>фрагментов</translation>
    </message>
    <message>
        <source>trigger fired</source>
        <translation>срабатывание</translation>
    </message>
    <message>
        <source>triggers fired</source>
        <translation>срабатываний</translation>
    </message>
    <message>
        <source>saved typing</source>
        <translation>сэкономлено набора</translation>
    </message>
    <message>
        <source>Couldn’t export the snippets: %1</source>
        <translation>Не удалось экспортировать фрагменты: %1</translation>
    </message>
</context>
<context>
    <name>SnippetVariableResolver</name>
    <message>
        <source>Today’s date</source>
        <translation>Сегодняшняя дата</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Текущее время</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обмена</translation>
    </message>
    <message>
        <source>Whatever you copied last</source>
        <translation>То, что вы скопировали последним</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Текущее приложение</translation>
    </message>
    <message>
        <source>Your email</source>
        <translation>Ваша почта</translation>
    </message>
    <message>
        <source>From your Nolvar sign-in</source>
        <translation>Из входа в Nolvar</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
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
        <translation>Строк: %1 · символов: %2</translation>
    </message>
    <message>
        <source>NEVER FIRED</source>
        <translation>НЕ СРАБАТЫВАЛ</translation>
    </message>
    <message>
        <source>· Snippets</source>
        <translation>· Фрагменты</translation>
    </message>
    <message>
        <source>Speak short. Send long.</source>
        <translation>Говорите коротко. Отправляйте длинно.</translation>
    </message>
    <message>
        <source>Trigger any block of text with a short voice cue.</source>
        <translation>Вызывайте любой блок текста короткой голосовой командой.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>Импорт CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Экспорт CSV…</translation>
    </message>
    <message>
        <source>+  New snippet</source>
        <translation>+  Новый фрагмент</translation>
    </message>
    <message>
        <source>LIVE IN DICTATION</source>
        <translation>РАБОТАЕТ В ДИКТОВКЕ</translation>
    </message>
    <message>
        <source>Say the trigger anywhere</source>
        <translation>Скажите триггер где угодно</translation>
    </message>
    <message>
        <source>Search triggers or body…</source>
        <translation>Поиск по триггерам или тексту…</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Частые</translation>
    </message>
    <message>
        <source>A → Z</source>
        <translation>А → Я</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Фрагментов пока нет</translation>
    </message>
    <message>
        <source>Define a trigger like “sig” — say it once, get your full email signature back. Great for addresses, intros, and prompt templates.</source>
        <translation>Задайте триггер, например «подп», — скажите его, и получите полную подпись для письма. Удобно для адресов, приветствий и шаблонов запросов.</translation>
    </message>
    <message>
        <source>Create first snippet</source>
        <translation>Создать первый фрагмент</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Нет совпадений для «%1».</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>All snippets</source>
        <translation>Все фрагменты</translation>
    </message>
    <message>
        <source>Use your snippet for this template?</source>
        <translation>Использовать ваш фрагмент для этого шаблона?</translation>
    </message>
    <message>
        <source>Already in Nolvar</source>
        <translation>Уже есть в Nolvar</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлено</translation>
    </message>
    <message>
        <source>One of your snippets already says this.</source>
        <translation>Один из ваших фрагментов уже говорит это.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Оставить оба</translation>
    </message>
    <message>
        <source>Use mine</source>
        <translation>Взять мой</translation>
    </message>
    <message>
        <source>Export snippets</source>
        <translation>Экспорт фрагментов</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Другие действия</translation>
    </message>
</context>
<context>
    <name>SoundClassifier</name>
    <message>
        <source>Warming up</source>
        <translation>Разогрев</translation>
    </message>
    <message>
        <source>Voice detection recovery pending</source>
        <translation>Ожидается восстановление распознавания голоса</translation>
    </message>
    <message>
        <source>Voice detection</source>
        <translation>Распознавание голоса</translation>
    </message>
    <message>
        <source>Detects when you’re speaking so wake-words and always-on can react. Uses an on-device speech model and sound heuristics.</source>
        <translation>Определяет, когда вы говорите, чтобы слова активации и «Всегда включено» могли реагировать. Использует модель речи на устройстве и звуковые эвристики.</translation>
    </message>
    <message>
        <source>Voice detection waiting for microphone audio</source>
        <translation>Распознавание голоса ждёт звук с микрофона</translation>
    </message>
    <message>
        <source>Voice detection stopped — auto-restart in flight</source>
        <translation>Распознавание голоса остановлено — идёт автоперезапуск</translation>
    </message>
</context>
<context>
    <name>SpeakChip</name>
    <message>
        <source>Speak</source>
        <translation>Говорить</translation>
    </message>
    <message>
        <source>Speak   %1</source>
        <translation>Говорить   %1</translation>
    </message>
</context>
<context>
    <name>SpeakerModelFolder</name>
    <message>
        <source>Place a speaker model (%1 or %2) in %3.</source>
        <translation>Поместите модель голоса (%1 или %2) в %3.</translation>
    </message>
    <message>
        <source>Speaker model missing</source>
        <translation>Нет модели голоса</translation>
    </message>
    <message>
        <source>No speaker model is installed, so your voice cannot be told from others. %1</source>
        <translation>Модель голоса не установлена, поэтому ваш голос нельзя отличить от других. %1</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifier</name>
    <message>
        <source>Owner voice</source>
        <translation>Голос владельца</translation>
    </message>
    <message>
        <source>Recognises your voice in hands-free dictation.</source>
        <translation>Узнаёт ваш голос при диктовке без рук.</translation>
    </message>
    <message>
        <source>No speaker model is installed in the models folder: your voice cannot be recognised.</source>
        <translation>В папке моделей нет модели голоса: ваш голос не может быть распознан.</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifierService</name>
    <message>
        <source>Couldn’t decode audio at %1.</source>
        <translation>Не удалось декодировать звук в %1.</translation>
    </message>
    <message>
        <source>Need at least one enrollment sample.</source>
        <translation>Нужен хотя бы один образец голоса.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheet</name>
    <message>
        <source>Languages I speak</source>
        <translation>Мои языки</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>ДОСТУПНЫЕ</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Поиск языков</translation>
    </message>
    <message>
        <source>Speech recognition listens for your languages — guessing is unreliable on short clips.</source>
        <translation>Распознавание речи ожидает ваши языки — на коротких фразах угадывание ненадёжно.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheetModel</name>
    <message>
        <source>ACTIVE (PRIMARY)</source>
        <translation>АКТИВНЫЕ (ОСНОВНОЙ)</translation>
    </message>
    <message>
        <source>ACTIVE (PRIMARY FIRST)</source>
        <translation>АКТИВНЫЕ (ОСНОВНОЙ ПЕРВЫМ)</translation>
    </message>
</context>
<context>
    <name>StepChoiceSaver</name>
    <message>
        <source>Your choice could not be saved, so Nolvar may not remember it. Continue again to go on anyway.</source>
        <translation>Не удалось сохранить выбор, Nolvar может его не запомнить. Нажмите «Продолжить» ещё раз, чтобы всё равно идти дальше.</translation>
    </message>
</context>
<context>
    <name>StepLabels</name>
    <message>
        <source>Permissions</source>
        <translation>Разрешения</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Обучение</translation>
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
        <translation>Первое приложение</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckModel</name>
    <message>
        <source>I heard you say %1, but I wrote %2.</source>
        <translation>Я услышал «%1», но написал «%2».</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckSheet</name>
    <message>
        <source>Should I learn this?</source>
        <translation>Выучить это?</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>I heard you say</source>
        <translation>Я услышал</translation>
    </message>
    <message>
        <source>but I wrote</source>
        <translation>но написал</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Teach Nolvar</source>
        <translation>Научить Nolvar</translation>
    </message>
    <message>
        <source>teach</source>
        <translation>выучить</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>пропустить</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Всё просмотрено</translation>
    </message>
    <message>
        <source>I’ll keep listening.</source>
        <translation>Я продолжу слушать.</translation>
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
        <translation>Подбор подсказок…</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>Нет подсказок</translation>
    </message>
</context>
<context>
    <name>SuggestionRow</name>
    <message>
        <source>Suggestion %1: %2</source>
        <translation>Подсказка %1: %2</translation>
    </message>
    <message>
        <source>Press Tab to accept</source>
        <translation>Нажмите Tab, чтобы принять</translation>
    </message>
    <message>
        <source>Press Control %1 to insert</source>
        <translation>Нажмите Ctrl+%1, чтобы вставить</translation>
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
        <translation>Системные разрешения и обновления.</translation>
    </message>
    <message>
        <source>REQUIRED PERMISSIONS</source>
        <translation>НУЖНЫЕ РАЗРЕШЕНИЯ</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>ОБНОВЛЕНИЯ</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Current build</source>
        <translation>Текущая сборка</translation>
    </message>
</context>
<context>
    <name>SystemPaneModel</name>
    <message>
        <source>CHECKING</source>
        <translation>ПРОВЕРКА</translation>
    </message>
    <message>
        <source>No update server</source>
        <translation>Сервер обновлений не задан</translation>
    </message>
    <message>
        <source>Update server: %1</source>
        <translation>Сервер обновлений: %1</translation>
    </message>
</context>
<context>
    <name>TonePresetLocalization</name>
    <message>
        <source>Casual</source>
        <translation>Непринуждённый</translation>
    </message>
    <message>
        <source>Quick &amp; friendly</source>
        <translation>Быстро и дружелюбно</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Рабочий</translation>
    </message>
    <message>
        <source>Polished but human</source>
        <translation>Гладко, но по-человечески</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Официальный</translation>
    </message>
    <message>
        <source>Email-grade</source>
        <translation>Как для письма</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Деловой</translation>
    </message>
    <message>
        <source>Buttoned-up</source>
        <translation>Строго</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Ёмкий</translation>
    </message>
    <message>
        <source>Short &amp; strong</source>
        <translation>Коротко и сильно</translation>
    </message>
</context>
<context>
    <name>ToneStepView</name>
    <message>
        <source>Make it sound like you.</source>
        <translation>Пусть звучит как вы.</translation>
    </message>
    <message>
        <source>Same thought, a different feeling. Pick your everyday tone and watch the example change.</source>
        <translation>Та же мысль, другое настроение. Выберите повседневный тон и посмотрите, как меняется пример.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>TrackpadHoldDemo</name>
    <message>
        <source>Good. Now click again and keep holding.</source>
        <translation>Хорошо. Теперь щёлкните ещё раз и удерживайте.</translation>
    </message>
    <message>
        <source>Holding. Speak while this stays lit.</source>
        <translation>Удержание. Говорите, пока это горит.</translation>
    </message>
    <message>
        <source>Perfect. Release finishes the phrase.</source>
        <translation>Отлично. Отпустите, чтобы завершить фразу.</translation>
    </message>
    <message>
        <source>Try it here: click, then click-and-hold.</source>
        <translation>Попробуйте здесь: щелчок, затем щелчок с удержанием.</translation>
    </message>
</context>
<context>
    <name>TrackpadPracticeArea</name>
    <message>
        <source>Click · hold · release</source>
        <translation>Щелчок · удержание · отпускание</translation>
    </message>
    <message>
        <source>Double-press and hold to dictate</source>
        <translation>Двойное нажатие с удержанием для диктовки</translation>
    </message>
</context>
<context>
    <name>TranslateTarget</name>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>My second language</source>
        <translation>Мой второй язык</translation>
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
        <translation>· Попробуйте диктовку</translation>
    </message>
</context>
<context>
    <name>TryDictationModel</name>
    <message>
        <source>Start a dictation right from this window. The result lands in your clipboard so you can paste anywhere.</source>
        <translation>Начните диктовку прямо из этого окна. Результат попадёт в буфер обмена, и его можно вставить куда угодно.</translation>
    </message>
    <message>
        <source>Speak naturally — Nolvar is recording. Tap Stop when you’re done.</source>
        <translation>Говорите естественно — Nolvar записывает. Нажмите «Стоп», когда закончите.</translation>
    </message>
    <message>
        <source>Polishing… cleaning up filler and applying your tone.</source>
        <translation>Шлифовка… убираем слова-паразиты и применяем ваш тон.</translation>
    </message>
    <message>
        <source>Polished: “%1”</source>
        <translation>Отшлифовано: «%1»</translation>
    </message>
    <message>
        <source>Start dictating</source>
        <translation>Начать диктовку</translation>
    </message>
    <message>
        <source>Stop &amp; polish</source>
        <translation>Стоп и шлифовка</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Выполняется…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ещё раз</translation>
    </message>
</context>
<context>
    <name>TryItStateLabel</name>
    <message>
        <source>READY</source>
        <translation>ГОТОВ</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>СЛУШАЮ</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>ШЛИФОВКА</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>СБОЙ</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>This build has no updater of its own. Updates come from your package manager or from the project’s releases.</source>
        <translation>В этой сборке нет своего средства обновления. Обновления приходят через менеджер пакетов или из выпусков проекта.</translation>
    </message>
    <message>
        <source>Update checker is busy or unavailable.</source>
        <translation>Проверка обновлений занята или недоступна.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UrlError</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Запрос отменён.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Время ожидания запроса истекло.</translation>
    </message>
    <message>
        <source>A server with the specified hostname could not be found.</source>
        <translation>Сервер с указанным именем не найден.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Не удалось подключиться к серверу.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>Сетевое соединение потеряно.</translation>
    </message>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Похоже, нет подключения к интернету.</translation>
    </message>
    <message>
        <source>A secure connection to the server cannot be made.</source>
        <translation>Не удаётся установить защищённое соединение с сервером.</translation>
    </message>
    <message>
        <source>The server returned a bad response.</source>
        <translation>Сервер вернул неверный ответ.</translation>
    </message>
    <message>
        <source>The URL is not supported.</source>
        <translation>Этот URL не поддерживается.</translation>
    </message>
    <message>
        <source>Too many HTTP redirects.</source>
        <translation>Слишком много перенаправлений HTTP.</translation>
    </message>
    <message>
        <source>The server requires authentication.</source>
        <translation>Сервер требует аутентификации.</translation>
    </message>
    <message>
        <source>The server requires a client certificate.</source>
        <translation>Сервер требует сертификат клиента.</translation>
    </message>
    <message>
        <source>The server can only be reached over a secure connection.</source>
        <translation>Сервер доступен только по защищённому соединению.</translation>
    </message>
</context>
<context>
    <name>UserSession</name>
    <message>
        <source>Couldn’t reach Nolvar’s servers to delete your account. Please sign in again and retry the delete from Account → Delete account data.</source>
        <translation>Нет связи с серверами Nolvar для удаления учётной записи. Войдите снова и повторите удаление в Учётная запись → Удалить данные учётной записи.</translation>
    </message>
</context>
<context>
    <name>VoiceCommandStore</name>
    <message>
        <source>Add a command name.</source>
        <translation>Добавьте название команды.</translation>
    </message>
    <message>
        <source>Add at least one trigger phrase.</source>
        <translation>Добавьте хотя бы одну фразу запуска.</translation>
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
        <translation>порог %1</translation>
    </message>
    <message>
        <source>Currently enrolled with %1 templates. Re-enrolling replaces them.</source>
        <translation>Сейчас записано шаблонов: %1. Новая запись заменит их.</translation>
    </message>
    <message>
        <source>A voice profile cannot be made on this computer until a speaker model is installed. %1</source>
        <translation>Голосовой профиль нельзя создать на этом компьютере, пока не установлена модель голоса. %1</translation>
    </message>
    <message>
        <source>%1 phrases recorded. Nolvar keeps sharpening your voiceprint as you use it — %2 templates so far.</source>
        <translation>Записано фраз: %1. Nolvar уточняет отпечаток голоса по мере работы — шаблонов пока: %2.</translation>
    </message>
    <message>
        <source>Threshold set to %1 dB · noise %2 dB · speech %3 dB</source>
        <translation>Порог: %1 дБ · шум %2 дБ · речь %3 дБ</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Записать заново</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Pick at least one language</source>
        <translation>Выберите хотя бы один язык</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Test my voice</source>
        <translation>Проверить мой голос</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Начать проверку</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>That was too short — read the whole line, then press Stop.</source>
        <translation>Слишком коротко — прочитайте строку целиком, затем нажмите «Стоп».</translation>
    </message>
    <message>
        <source>We couldn’t hear you — check your microphone and read the line again.</source>
        <translation>Вас не слышно — проверьте микрофон и прочитайте строку ещё раз.</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlowView</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Teach Nolvar your voice</source>
        <translation>Научите Nolvar своему голосу</translation>
    </message>
    <message>
        <source>We’ll record short samples in the languages you speak — different volumes and intonations — so always-listening fires for YOUR voice and ignores everyone else (TV, Instagram, coworkers).</source>
        <translation>Мы запишем короткие образцы на ваших языках — с разной громкостью и интонацией, — чтобы постоянное прослушивание срабатывало на ВАШ голос и не замечало остальных (ТВ, Instagram, коллег).</translation>
    </message>
    <message>
        <source>Which languages do you speak?</source>
        <translation>На каких языках вы говорите?</translation>
    </message>
    <message>
        <source>We’ll record %1 short samples per language at different intonations. Your voiceprint then knows you across all of them.</source>
        <translation>Мы запишем по %1 коротких образцов на язык с разной интонацией. Отпечаток голоса узнает вас на любом из них.</translation>
    </message>
    <message>
        <source>Picked: %1</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message>
        <source>%1 quick phrases — about a minute</source>
        <translation>Коротких фраз: %1 — около минуты</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Сохранение отпечатка...</translation>
    </message>
    <message>
        <source>No voice profile on this computer yet</source>
        <translation>На этом компьютере пока нет голосового профиля</translation>
    </message>
    <message>
        <source>Voiceprint built</source>
        <translation>Отпечаток голоса готов</translation>
    </message>
    <message>
        <source>MIC TUNED FOR THIS DEVICE</source>
        <translation>МИКРОФОН НАСТРОЕН ДЛЯ ЭТОГО УСТРОЙСТВА</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Результат проверки</translation>
    </message>
    <message>
        <source>Test it</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Speak any phrase to verify your voice scores above the threshold.</source>
        <translation>Скажите любую фразу, чтобы проверить, что ваш голос выше порога.</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>ПРОЙДЕНО</translation>
    </message>
    <message>
        <source>BELOW THRESHOLD</source>
        <translation>НИЖЕ ПОРОГА</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Всё готово</translation>
    </message>
    <message>
        <source>Always-listening will now fire only when YOU speak. Your voiceprint adapts as you use the app — every successful dictation refines it.</source>
        <translation>Постоянное прослушивание теперь срабатывает, только когда говорите ВЫ. Отпечаток подстраивается по мере работы — каждая удачная диктовка его уточняет.</translation>
    </message>
    <message>
        <source>Adjustable later in Settings → Voice Lab.</source>
        <translation>Можно изменить позже в Параметры → Лаборатория голоса.</translation>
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
        <translation>Пробел</translation>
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
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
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
        <translation>В «%1» нет клавиши.</translation>
    </message>
    <message>
        <source>Unknown key “%1”.</source>
        <translation>Неизвестная клавиша «%1».</translation>
    </message>
    <message>
        <source>Add at least one key.</source>
        <translation>Добавьте хотя бы одну клавишу.</translation>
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
        <translation>Эти настройки влияют на то, как Nolvar решает, голос ли это и ваш ли это голос. Значения по умолчанию подобраны на тысячах сочетаний микрофонов и комнат и подходят почти всем — меняйте, только если измерили проблему, которую можете описать.</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>Сбросить всё по умолчанию</translation>
    </message>
    <message>
        <source>Reset all advanced tuning?</source>
        <translation>Сбросить все дополнительные настройки?</translation>
    </message>
    <message>
        <source>Your customised values for all 10 advanced sliders will be cleared. Nolvar will fall back to your enrolment baseline (if you enrolled) or the shipped defaults. Sliders change immediately on the next utterance.</source>
        <translation>Ваши значения всех 10 дополнительных ползунков будут удалены. Nolvar вернётся к базе из записи голоса (если она была) или к заводским значениям. Ползунки применятся со следующей фразы.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>VoiceLabAlwaysOnPanelModel</name>
    <message>
        <source>Capturing right now</source>
        <translation>Идёт запись</translation>
    </message>
    <message>
        <source>Engaged, waiting for voice</source>
        <translation>Включено, жду голос</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Разогрев…</translation>
    </message>
    <message>
        <source>Paused — Nolvar window is focused</source>
        <translation>Пауза, пока окно Nolvar на переднем плане</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>wasn’t your voice</source>
        <translation>не ваш голос</translation>
    </message>
    <message>
        <source>no speech heard</source>
        <translation>речь не услышана</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>слишком коротко</translation>
    </message>
    <message>
        <source>not for Nolvar</source>
        <translation>не для Nolvar</translation>
    </message>
    <message>
        <source>empty transcript</source>
        <translation>пустая расшифровка</translation>
    </message>
    <message>
        <source>Last skip: %1</source>
        <translation>Последний пропуск: %1</translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboard</name>
    <message>
        <source>Mic</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Записать заново</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Горячая клавиша</translation>
    </message>
    <message>
        <source>Mic is off until you press your dictation hotkey. Nothing is being captured right now.</source>
        <translation>Микрофон выключен, пока вы не нажмёте горячую клавишу диктовки. Сейчас ничего не записывается.</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Слово активации</translation>
    </message>
    <message>
        <source>Matched “%1”</source>
        <translation>Совпало «%1»</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>через %1</translation>
    </message>
    <message>
        <source>Hearing: “%1”</source>
        <translation>Слышу: «%1»</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Всегда включено</translation>
    </message>
    <message>
        <source>voiced</source>
        <translation>с голосом</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>отправлено</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>пропущено</translation>
    </message>
    <message>
        <source>No voice profile — anyone’s voice will trigger. Set one up in Settings → Voice → Voice profile.</source>
        <translation>Нет голосового профиля — сработает любой голос. Настройте его в Параметры → Голос → Голосовой профиль.</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n совпадение</numerusform>
            <numerusform>%n совпадения</numerusform>
            <numerusform>%n совпадений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n partial transcripts</source>
        <translation>
            <numerusform>%n промежуточная расшифровка</numerusform>
            <numerusform>%n промежуточные расшифровки</numerusform>
            <numerusform>%n промежуточных расшифровок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio buffers</source>
        <translation>
            <numerusform>%n аудиобуфер</numerusform>
            <numerusform>%n аудиобуфера</numerusform>
            <numerusform>%n аудиобуферов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboardModel</name>
    <message>
        <source>Voice profile ready · %1 samples</source>
        <translation>Голосовой профиль готов · образцов: %1</translation>
    </message>
    <message>
        <source>Voice profile not set up yet</source>
        <translation>Голосовой профиль ещё не настроен</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>%1 — hold to dictate</source>
        <translation>%1 — удерживайте для диктовки</translation>
    </message>
</context>
<context>
    <name>VoiceLabEventRibbonModel</name>
    <message>
        <source>Listening</source>
        <translation>Слушаю</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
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
        <translation>Услышано</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Отшлифовано</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Склеено</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Слово активации</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Запись начата</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Запись остановлена</translation>
    </message>
    <message>
        <source>Utterance skipped</source>
        <translation>Фраза пропущена</translation>
    </message>
    <message>
        <source>Voice checked</source>
        <translation>Голос проверен</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Расшифровано</translation>
    </message>
    <message>
        <source>Sent to focused app</source>
        <translation>Отправлено в приложение с фокусом</translation>
    </message>
    <message>
        <source>Joined utterances</source>
        <translation>Фразы склеены</translation>
    </message>
    <message>
        <source>Wake-word event</source>
        <translation>Событие слова активации</translation>
    </message>
    <message>
        <source>App update event</source>
        <translation>Событие обновления</translation>
    </message>
</context>
<context>
    <name>VoiceLabHybridRecognitionTuning</name>
    <message>
        <source>WAKE-WORD RECOGNITION</source>
        <translation>РАСПОЗНАВАНИЕ СЛОВА АКТИВАЦИИ</translation>
    </message>
    <message>
        <source>Recognition engines</source>
        <translation>Движки распознавания</translation>
    </message>
    <message>
        <source>No fires yet — say a wake-word to test.</source>
        <translation>Срабатываний пока нет — скажите слово активации для проверки.</translation>
    </message>
    <message>
        <source>Advanced phoneme thresholds</source>
        <translation>Дополнительные пороги фонем</translation>
    </message>
    <message>
        <source>Reset wake-word sensitivity to defaults</source>
        <translation>Сбросить чувствительность слова активации</translation>
    </message>
    <message>
        <source>The on-device phrase spotter and the acoustic spotter listen in parallel; whichever recognizes your wake-word first fires.</source>
        <translation>Локальный детектор фраз и акустический детектор слушают параллельно; срабатывает тот, что первым распознает слово активации.</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSource</name>
    <message>
        <source>MICROPHONE SOURCE</source>
        <translation>ИСТОЧНИК ЗВУКА</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Устройство ввода</translation>
    </message>
    <message>
        <source>Which microphone Nolvar listens to. Pin a specific mic to ignore changes by your browser, video calls, or other apps.</source>
        <translation>Какой микрофон слушает Nolvar. Закрепите микрофон, чтобы не реагировать на смену устройства браузером, видеозвонками или другими приложениями.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Открыть настройки звука</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSourceModel</name>
    <message>
        <source>The system’s voice processing is on — an echo-cancelling or noise-suppressing input can suppress quiet voices and reject your wake-word. Switch the input back to the plain microphone in your sound settings.</source>
        <translation>Включена системная обработка голоса — вход с эхоподавлением или шумоподавлением может глушить тихий голос и не пропускать слово активации. Верните обычный микрофон в настройках звука.</translation>
    </message>
    <message>
        <source>Mic is unusually quiet while you’re speaking — another app may be filtering it.</source>
        <translation>Микрофон необычно тихий, пока вы говорите, — возможно, его фильтрует другое приложение.</translation>
    </message>
    <message>
        <source>Pinned device unavailable — using system default.</source>
        <translation>Закреплённое устройство недоступно — используется системное по умолчанию.</translation>
    </message>
</context>
<context>
    <name>VoiceLabModeTuning</name>
    <message>
        <source>KEYBOARD TUNING</source>
        <translation>НАСТРОЙКА КЛАВИАТУРЫ</translation>
    </message>
    <message>
        <source>Cancel echo from speakers</source>
        <translation>Подавлять эхо динамиков</translation>
    </message>
    <message>
        <source>Stops Nolvar hearing what your computer is playing back. Leave on unless your mic has its own echo cancellation.</source>
        <translation>Не даёт Nolvar слышать то, что воспроизводит компьютер. Оставьте включённым, если у микрофона нет своего эхоподавления.</translation>
    </message>
    <message>
        <source>WAKE-WORD TUNING</source>
        <translation>НАСТРОЙКА СЛОВА АКТИВАЦИИ</translation>
    </message>
    <message>
        <source>ALWAYS-ON TUNING</source>
        <translation>НАСТРОЙКА «ВСЕГДА ВКЛЮЧЕНО»</translation>
    </message>
    <message>
        <source>Advanced timing</source>
        <translation>Дополнительные тайминги</translation>
    </message>
</context>
<context>
    <name>VoiceLabPane</name>
    <message>
        <source>VoiceLab</source>
        <translation>Лаборатория голоса</translation>
    </message>
    <message>
        <source>See how Nolvar is listening, try out each mode, and tune what matters.</source>
        <translation>Посмотрите, как Nolvar слушает, попробуйте каждый режим и настройте важное.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Слово активации</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Всегда включено</translation>
    </message>
    <message>
        <source>LIVE NOW</source>
        <translation>СЕЙЧАС</translation>
    </message>
    <message>
        <source>TRY IT</source>
        <translation>ПОПРОБОВАТЬ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Power-user</source>
        <translation>Для опытных</translation>
    </message>
</context>
<context>
    <name>VoiceLabRecognitionModel</name>
    <message>
        <source>Nolvar sound model · %1</source>
        <translation>Звуковая модель Nolvar · %1</translation>
    </message>
    <message>
        <source>Acoustic spotter</source>
        <translation>Акустический детектор</translation>
    </message>
    <message>
        <source>Phrase spotter</source>
        <translation>Детектор фраз</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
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
        <translation>Строгость сравнения голоса</translation>
    </message>
    <message>
        <source>How sure Nolvar has to be that it’s your voice before transcribing. Higher = safer but rejects more of your own utterances when the room is noisy; lower = more permissive.</source>
        <translation>Насколько Nolvar должен быть уверен, что это ваш голос, перед расшифровкой. Выше — надёжнее, но в шумной комнате отклоняется больше ваших фраз; ниже — мягче.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Степень шлифовки</translation>
    </message>
    <message>
        <source>How much should I clean up your text after transcription? Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting.</source>
        <translation>Насколько сильно править текст после расшифровки? «Быстро» работает локально, если не подошёл сохранённый фрагмент; для такой диктовки используется «Правка». «Переработка» полностью меняет форму.</translation>
    </message>
</context>
<context>
    <name>VoiceLabStrings</name>
    <message>
        <source>Hold %1 to dictate. Mic stays off the rest of the time.</source>
        <translation>Удерживайте %1 для диктовки. В остальное время микрофон выключен.</translation>
    </message>
    <message>
        <source>Say %1 to start dictating. Only listens for your wake-word — no audio leaves the device until it triggers.</source>
        <translation>Скажите %1, чтобы начать диктовку. Слушается только слово активации — звук не покидает устройство до срабатывания.</translation>
    </message>
    <message>
        <source>Configure a wake phrase in the Wake-Word tuning section below to start dictating with your voice — no audio leaves the device until it triggers.</source>
        <translation>Задайте фразу активации в разделе настройки слова активации ниже, чтобы начинать диктовку голосом, — звук не покидает устройство до срабатывания.</translation>
    </message>
    <message>
        <source>Nolvar listens continuously and decides itself when to type. Only your verified voice gets transcribed.</source>
        <translation>Nolvar слушает постоянно и сам решает, когда печатать. Расшифровывается только ваш проверенный голос.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системное по умолчанию</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>Неизвестное устройство</translation>
    </message>
    <message>
        <source>Hearing speech</source>
        <translation>Слышна речь</translation>
    </message>
    <message>
        <source>Maybe speech</source>
        <translation>Возможно, речь</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Тихо</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Recording (%1s)</source>
        <translation>Запись (%1 с)</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>%1 fires</source>
        <translation>Срабатываний: %1</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1 с назад</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 мин назад</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 ч назад</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 д назад</translation>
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
        <translation>Попробовать в этом режиме</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Выполняется…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ещё раз</translation>
    </message>
    <message>
        <source>Listening… speak now, then press Stop when you’re done.</source>
        <translation>Слушаю… говорите, затем нажмите «Стоп».</translation>
    </message>
    <message>
        <source>Transcribing and polishing — should take a couple of seconds.</source>
        <translation>Расшифровка и шлифовка — пара секунд.</translation>
    </message>
    <message>
        <source>Press the button and speak naturally. Always-on uses the speech-detection slider above; if Nolvar doesn’t pick you up, try lowering the threshold.</source>
        <translation>Нажмите кнопку и говорите естественно. «Всегда включено» использует ползунок распознавания речи выше; если Nolvar вас не слышит, понизьте порог.</translation>
    </message>
    <message>
        <source>Press the button and say something. We’ll run the same transcription + polish as a real wake-word session, but the result stays in VoiceLab.</source>
        <translation>Нажмите кнопку и скажите что-нибудь. Расшифровка и шлифовка пройдут как в настоящем сеансе со словом активации, но результат останется в Лаборатории голоса.</translation>
    </message>
    <message>
        <source>Press the button and speak. We won’t paste into another app — the polished text drops into your clipboard for inspection.</source>
        <translation>Нажмите кнопку и говорите. В другое приложение ничего не вставится — отшлифованный текст попадёт в буфер обмена для проверки.</translation>
    </message>
    <message>
        <source>(nothing transcribed)</source>
        <translation>(ничего не расшифровано)</translation>
    </message>
    <message>
        <source>(no polish output)</source>
        <translation>(нет результата шлифовки)</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItRow</name>
    <message>
        <source>Heard</source>
        <translation>Услышано</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Отшлифовано</translation>
    </message>
    <message>
        <source>Polished text is on your clipboard — Ctrl+V to paste anywhere.</source>
        <translation>Отшлифованный текст в буфере обмена — Ctrl+V, чтобы вставить куда угодно.</translation>
    </message>
</context>
<context>
    <name>VoiceLabTuning</name>
    <message>
        <source>Speech detection (built-in mic)</source>
        <translation>Распознавание речи (встроенный микрофон)</translation>
    </message>
    <message>
        <source>How confident Nolvar has to be that what it heard is speech, on the built-in mic and wired headsets. Lower = picks up quieter speech but more false-fires; higher = misses some quiet utterances.</source>
        <translation>Насколько Nolvar должен быть уверен, что слышит речь, — для встроенного микрофона и проводных гарнитур. Ниже — улавливает более тихую речь, но чаще срабатывает ложно; выше — пропускает часть тихих фраз.</translation>
    </message>
    <message>
        <source>Speech detection (Bluetooth)</source>
        <translation>Распознавание речи (Bluetooth)</translation>
    </message>
    <message>
        <source>Bluetooth headsets have quieter mics, so this slider lives separately. Default leans louder than the built-in mic.</source>
        <translation>У Bluetooth-гарнитур микрофоны тише, поэтому для них отдельный ползунок. По умолчанию требуется чуть больше громкости, чем для встроенного микрофона.</translation>
    </message>
    <message>
        <source>Ignore quieter sounds</source>
        <translation>Игнорировать тихие звуки</translation>
    </message>
    <message>
        <source>Loudness floor (dB). Sounds below this are dropped before they even reach the speech detector. Lower = more sensitive; higher = ignores faint background.</source>
        <translation>Порог громкости (дБ). Звуки ниже него отбрасываются ещё до распознавания речи. Ниже — чувствительнее; выше — не замечает слабый фон.</translation>
    </message>
    <message>
        <source>Listener stall recovery</source>
        <translation>Восстановление зависшего прослушивания</translation>
    </message>
    <message>
        <source>How long Nolvar waits — while you’re actually speaking — before deciding the wake-word listener silently stalled, and restarts it. It never restarts during silence. Lower = recovers faster; higher = more tolerant of a slow recognizer.</source>
        <translation>Сколько Nolvar ждёт — пока вы действительно говорите, — прежде чем решить, что прослушивание слова активации тихо зависло, и перезапустить его. В тишине перезапуска не бывает. Ниже — восстанавливается быстрее; выше — терпимее к медленному распознаванию.</translation>
    </message>
    <message>
        <source>Mic start stall recovery</source>
        <translation>Восстановление зависшего запуска микрофона</translation>
    </message>
    <message>
        <source>Safety backstop: if the always-on mic engine gets stuck starting (e.g. a Bluetooth route flip mid-launch) and never goes live, Nolvar force-restarts it after this long. Lower = recovers faster; higher = more tolerant of a slow sound-server bring-up.</source>
        <translation>Страховка: если микрофон постоянного прослушивания зависает при запуске (например, из-за смены Bluetooth-подключения во время старта) и так и не включается, Nolvar принудительно перезапускает его по истечении этого времени. Ниже — восстанавливается быстрее; выше — терпимее к медленно запускающемуся звуковому серверу.</translation>
    </message>
    <message>
        <source>Wake-word pre-roll</source>
        <translation>Запись перед словом активации</translation>
    </message>
    <message>
        <source>Audio captured before wake-word fire (500–3000 ms). Higher = catches first spoken words after wake-word.</source>
        <translation>Звук, записанный до срабатывания слова активации (500–3000 мс). Выше — захватывает первые слова сразу после него.</translation>
    </message>
    <message>
        <source>Wake-word silence grace</source>
        <translation>Пауза тишины после слова активации</translation>
    </message>
    <message>
        <source>After a wake-word fires, ignore silence for this long so you have time to start speaking (1000–5000 ms).</source>
        <translation>После слова активации тишина столько времени игнорируется, чтобы вы успели начать говорить (1000–5000 мс).</translation>
    </message>
    <message>
        <source>RMS reject floor</source>
        <translation>Порог отбраковки RMS</translation>
    </message>
    <message>
        <source>Loudness floor (dBFS). Recorded clips below this are dropped before reaching transcription. Lower = more permissive; higher = only loud, clean speech.</source>
        <translation>Порог громкости (дБFS). Записи ниже него отбрасываются до расшифровки. Ниже — мягче; выше — только громкая, чистая речь.</translation>
    </message>
    <message>
        <source>Long-utterance fast-path</source>
        <translation>Быстрый путь для длинных фраз</translation>
    </message>
    <message>
        <source>Utterances longer than this skip the command-router round-trip and paste directly (5–30 s). Trims ~3 s off long dictations.</source>
        <translation>Фразы длиннее этого минуют распознавание команд и вставляются сразу (5–30 с). Экономит около 3 с на длинных диктовках.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Уверенность для слова завершения</translation>
    </message>
    <message>
        <source>Power-user override for the same dial in Settings → Voice. Minimum transcription confidence to accept an end-word cut (35–75 %).</source>
        <translation>Для опытных: заменяет тот же регулятор в Параметры → Голос. Минимальная уверенность расшифровки, при которой слово завершения обрезает диктовку (35–75 %).</translation>
    </message>
    <message>
        <source>Sensitivity for short wake-words</source>
        <translation>Чувствительность к коротким словам активации</translation>
    </message>
    <message>
        <source>Words like “Nova” or “Juno” (4–5 letters). Lower = catches more variations like “Noma”/“Lova”; higher = stricter, fewer false fires. Your per-app override list still bounds what can fire, so this is safer than it looks.</source>
        <translation>Слова вроде «Nova» или «Juno» (4–5 букв). Ниже — ловит больше вариантов, например «Noma»/«Lova»; выше — строже, меньше ложных срабатываний. Ваш список для приложений всё равно ограничивает, что может сработать, так что это безопаснее, чем кажется.</translation>
    </message>
    <message>
        <source>Sensitivity for long wake-words</source>
        <translation>Чувствительность к длинным словам активации</translation>
    </message>
    <message>
        <source>Words like “Nolvar” or “hey Nolvar”. Higher = stricter; recommended to keep at 0.82 or above to avoid stray fires on normal speech.</source>
        <translation>Слова вроде «Nolvar» или «hey Nolvar». Выше — строже; рекомендуется не ниже 0,82, чтобы обычная речь не вызывала случайных срабатываний.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (short words)</source>
        <translation>Совпадение фонем (короткие слова)</translation>
    </message>
    <message>
        <source>Secondary check — share of trigram phonemes between what was heard and the wake-word. Rarely needs tuning.</source>
        <translation>Дополнительная проверка — доля общих триграмм фонем в услышанном и в слове активации. Настраивать приходится редко.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (long words)</source>
        <translation>Совпадение фонем (длинные слова)</translation>
    </message>
    <message>
        <source>Same secondary check as above, applied to longer wake-words. Rarely needs tuning.</source>
        <translation>Та же дополнительная проверка, для более длинных слов активации. Настраивать приходится редко.</translation>
    </message>
    <message>
        <source>Background noise tolerance (HNR dB)</source>
        <translation>Допуск фонового шума (HNR, дБ)</translation>
    </message>
    <message>
        <source>Below this harmonic-to-noise ratio, the clip is treated as too noisy to be voice. Lower = lets noisier mics through.</source>
        <translation>Ниже этого отношения гармоник к шуму запись считается слишком шумной для голоса. Ниже — пропускает более шумные микрофоны.</translation>
    </message>
    <message>
        <source>Noise-like cutoff (spectral flatness)</source>
        <translation>Граница шумоподобного звука (спектральная плоскостность)</translation>
    </message>
    <message>
        <source>Above this value the spectrum looks too uniform to be speech. Higher = lets reverberant / processed audio through.</source>
        <translation>Выше этого значения спектр слишком ровный для речи. Выше — пропускает гулкий или обработанный звук.</translation>
    </message>
    <message>
        <source>Voice pitch — lower edge (centroid Hz)</source>
        <translation>Высота голоса — нижняя граница (центроид, Гц)</translation>
    </message>
    <message>
        <source>Anything below this Hz is hard-rejected as bass-only. Lower this if Nolvar rejects your voice when you speak deeply.</source>
        <translation>Всё ниже этой частоты сразу отбрасывается как один бас. Уменьшите, если Nolvar отвергает ваш голос, когда вы говорите низко.</translation>
    </message>
    <message>
        <source>Voice pitch — upper edge (centroid Hz)</source>
        <translation>Высота голоса — верхняя граница (центроид, Гц)</translation>
    </message>
    <message>
        <source>Anything above this Hz is hard-rejected as hiss / cymbal-rich. Raise if Nolvar rejects very high voices or whisper-dictation.</source>
        <translation>Всё выше этой частоты сразу отбрасывается как шипение или тарелки. Увеличьте, если Nolvar отвергает очень высокие голоса или диктовку шёпотом.</translation>
    </message>
    <message>
        <source>Voice variation tolerance (F0 IQR Hz)</source>
        <translation>Допуск изменчивости голоса (IQR F0, Гц)</translation>
    </message>
    <message>
        <source>Soft penalty above this prosodic-width — picks up animated speech with mixed F0 sources (vocals + music).</source>
        <translation>Мягкий штраф выше этой просодической ширины — отмечает оживлённую речь со смешанными источниками F0 (вокал + музыка).</translation>
    </message>
    <message>
        <source>Voice variation hard cap (F0 IQR Hz)</source>
        <translation>Предел изменчивости голоса (IQR F0, Гц)</translation>
    </message>
    <message>
        <source>Hard rejection threshold above the soft tolerance. Clearly multimodal audio (vocals + bass + drums) lands here.</source>
        <translation>Жёсткий порог отбраковки выше мягкого допуска. Сюда попадает явно многоголосый звук (вокал + бас + ударные).</translation>
    </message>
    <message>
        <source>Sustained-tone floor (F0 IQR Hz)</source>
        <translation>Нижняя граница протяжных тонов (IQR F0, Гц)</translation>
    </message>
    <message>
        <source>Below this prosodic width the clip is a sustained tone — synth note, hum, whistled — not natural speech. Lower if Nolvar rejects your monotone deliveries.</source>
        <translation>Ниже этой просодической ширины запись — протяжный тон (нота синтезатора, гудение, свист), а не естественная речь. Уменьшите, если Nolvar отвергает вашу монотонную речь.</translation>
    </message>
    <message>
        <source>Minimum voiced-frame fraction</source>
        <translation>Минимальная доля озвученных кадров</translation>
    </message>
    <message>
        <source>Below this fraction of voiced frames the clip is mostly silence / drum / noise.</source>
        <translation>Ниже этой доли озвученных кадров запись — в основном тишина, ударные или шум.</translation>
    </message>
    <message>
        <source>Strong-timbre match bonus</source>
        <translation>Бонус за сильное совпадение тембра</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets a small bonus added to the final speaker score, forgiving small pitch quirks for strong timbre matches.</source>
        <translation>Сходство MFCC выше этого значения добавляет небольшой бонус к оценке говорящего и прощает мелкие отклонения высоты при сильном совпадении тембра.</translation>
    </message>
    <message>
        <source>Adaptive-learning acceptance</source>
        <translation>Принятие при адаптивном обучении</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets accepted as a new adaptive template, slowly improving the voiceprint over time.</source>
        <translation>Сходство MFCC выше этого значения принимается как новый адаптивный шаблон, постепенно улучшая голосовой отпечаток.</translation>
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
        <translation>Подготовка распознавания слова активации</translation>
    </message>
    <message>
        <source>Listening for your wake-word</source>
        <translation>Жду слово активации</translation>
    </message>
    <message>
        <source>Blocked: %1</source>
        <translation>Заблокировано: %1</translation>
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
        <translation>Как Nolvar вас слышит — микрофон, голосовой профиль и тайминги.</translation>
    </message>
    <message>
        <source>VOICE PROFILE</source>
        <translation>ГОЛОСОВОЙ ПРОФИЛЬ</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>ВХОД</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Languages I speak</source>
        <translation>Мои языки</translation>
    </message>
    <message>
        <source>END OF DICTATION</source>
        <translation>КОНЕЦ ДИКТОВКИ</translation>
    </message>
    <message>
        <source>RECOGNITION SENSITIVITY</source>
        <translation>ЧУВСТВИТЕЛЬНОСТЬ РАСПОЗНАВАНИЯ</translation>
    </message>
    <message>
        <source>ACOUSTIC WAKE MODEL</source>
        <translation>АКУСТИЧЕСКАЯ МОДЕЛЬ АКТИВАЦИИ</translation>
    </message>
    <message>
        <source>Acoustic wake-word model</source>
        <translation>Акустическая модель слова активации</translation>
    </message>
    <message>
        <source>A second, sound-based ear for the wake word that works in any language and accent, alongside speech recognition. Turn off if you notice false activations.</source>
        <translation>Второй, звуковой «слух» для слова активации, работающий с любым языком и акцентом, в дополнение к распознаванию речи. Выключите, если заметите ложные срабатывания.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>СБРОС</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults</source>
        <translation>Сбросить параметры голоса</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults?</source>
        <translation>Сбросить параметры голоса?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Clears the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces keep their own resets in Voice Lab.</source>
        <translation>Сбрасывает семь параметров настройки голоса — от максимальной длины диктовки до тайминга слова активации. Пауза, завершающая диктовку, и склейка фрагментов сбрасываются отдельно в Лаборатории голоса.</translation>
    </message>
    <message>
        <source>This restores the shipped defaults of the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces are kept; reset those from Voice Lab. This cannot be undone.</source>
        <translation>Будут восстановлены стандартные значения семи параметров настройки голоса — от максимальной длины диктовки до тайминга слова активации. Пауза, завершающая диктовку, и склейка фрагментов сохранятся; их можно сбросить в Лаборатории голоса. Это действие нельзя отменить.</translation>
    </message>
</context>
<context>
    <name>VoicePaneModel</name>
    <message>
        <source>Re-enroll your voice</source>
        <translation>Записать голос заново</translation>
    </message>
    <message>
        <source>Enroll my voice</source>
        <translation>Записать мой голос</translation>
    </message>
    <message>
        <source>Voiceprint saved on this computer. Always-listening only fires for you.</source>
        <translation>Отпечаток голоса сохранён на этом компьютере. Постоянное прослушивание срабатывает только на вас.</translation>
    </message>
    <message>
        <source>Record %1 short phrases so always-listening only fires for you.</source>
        <translation>Запишите коротких фраз: %1 — и постоянное прослушивание будет срабатывать только на вас.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>ВЫБРАТЬ</translation>
    </message>
    <message>
        <source>Without a list, speech recognition guesses the language, often wrongly. Pick yours.</source>
        <translation>Без списка распознавание речи угадывает язык — часто неверно. Выберите свои.</translation>
    </message>
    <message>
        <source>Speech recognition listens for: %1</source>
        <translation>Распознавание речи ожидает: %1</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>Dictation</source>
        <translation>Диктовка</translation>
    </message>
    <message>
        <source>Runs one dictation from the hotkey to the checked recording.</source>
        <translation>Проводит одну диктовку от горячей клавиши до проверенной записи.</translation>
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
        <translation>%1 МИН</translation>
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
        <translation>Детектор слова активации не получил звук от фонового прослушивания</translation>
    </message>
    <message>
        <source>No wake-word recognition lane is available.</source>
        <translation>Нет доступного канала распознавания слова активации.</translation>
    </message>
    <message>
        <source>Wake-word recogniser</source>
        <translation>Распознаватель слова активации</translation>
    </message>
    <message>
        <source>On-device speech recognition listening for your wake words. Required only in wake-word listen mode.</source>
        <translation>Распознавание речи на устройстве, слушающее ваши слова активации. Нужно только в режиме слова активации.</translation>
    </message>
    <message>
        <source>Wake-word recogniser keeps failing: %1. Toggle Hands-free off and on to retry.</source>
        <translation>Распознаватель слова активации постоянно сбоит: %1. Выключите и снова включите режим без рук, чтобы повторить.</translation>
    </message>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Сбой аудиодвижка: %1</translation>
    </message>
    <message>
        <source>Wake-word is paused on Bluetooth audio routes.</source>
        <translation>Слово активации приостановлено на Bluetooth-маршрутах звука.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Доступ к распознаванию речи запрещён.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Доступ к микрофону запрещён.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>Распознавание речи недоступно для этой локали.</translation>
    </message>
</context>
<context>
    <name>WakeWordPhraseRules</name>
    <message>
        <source>Too short — needs at least %1 characters.</source>
        <translation>Слишком коротко — нужно не меньше %1 символов.</translation>
    </message>
    <message>
        <source>Already a brand default — works everywhere already.</source>
        <translation>Это уже фирменное слово — оно и так работает везде.</translation>
    </message>
    <message>
        <source>Already in this app’s list.</source>
        <translation>Уже есть в списке этого приложения.</translation>
    </message>
    <message>
        <source>Max %1 per app.</source>
        <translation>Не больше %1 на приложение.</translation>
    </message>
</context>
<context>
    <name>WebAuthMessages</name>
    <message>
        <source>Sign-in failed. Try again.</source>
        <translation>Не удалось войти. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar вернул неверный ответ на вход. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Нет связи с Nolvar. Проверьте подключение и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable. Try Apple sign-in or try again later.</source>
        <translation>Вход через Google временно недоступен. Войдите через Apple или попробуйте позже.</translation>
    </message>
    <message>
        <source>This sign-in request expired. Start again from the app.</source>
        <translation>Срок запроса на вход истёк. Начните заново из приложения.</translation>
    </message>
    <message>
        <source>This sign-in request could not be verified. Start again from the app.</source>
        <translation>Не удалось проверить запрос на вход. Начните заново из приложения.</translation>
    </message>
    <message>
        <source>Your web sign-in is no longer valid. Start again from the app.</source>
        <translation>Вход через браузер больше недействителен. Начните заново из приложения.</translation>
    </message>
    <message>
        <source>The sign-in request was rejected. Start again from the app.</source>
        <translation>Запрос на вход отклонён. Начните заново из приложения.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t finish sign-in. Try again.</source>
        <translation>Nolvar не смог завершить вход. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in request securely.</source>
        <translation>Не удалось надёжно сохранить запрос на вход.</translation>
    </message>
    <message>
        <source>Couldn’t build the sign-in URL.</source>
        <translation>Не удалось составить адрес для входа.</translation>
    </message>
    <message>
        <source>Couldn’t open the sign-in page.</source>
        <translation>Не удалось открыть страницу входа.</translation>
    </message>
    <message>
        <source>This sign-in request expired — start again from the app.</source>
        <translation>Срок запроса на вход истёк — начните заново из приложения.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in result securely. Try again.</source>
        <translation>Не удалось надёжно сохранить результат входа. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The sign-in callback was incomplete — start again from the app.</source>
        <translation>Ответ на вход неполный — начните заново из приложения.</translation>
    </message>
    <message>
        <source>No sign-in is in progress on this computer — start again from the app.</source>
        <translation>На этом компьютере нет начатого входа — начните заново из приложения.</translation>
    </message>
    <message>
        <source>This sign-in link is no longer active — start again from the app.</source>
        <translation>Ссылка для входа больше не действует — начните заново из приложения.</translation>
    </message>
    <message>
        <source>This sign-in link was not valid for this sign-in. Finish signing in in your browser, or start again from the app.</source>
        <translation>Ссылка для входа не подходит к этому входу. Завершите вход в браузере или начните заново из приложения.</translation>
    </message>
    <message>
        <source>Couldn’t make Nolvar the app that opens nolvar:// links, so the browser could not return the sign-in to it. Choose Nolvar for these links in your desktop’s default applications, then try again.</source>
        <translation>Не удалось сделать Nolvar приложением для ссылок nolvar://, поэтому браузер не может вернуть ему вход. Выберите Nolvar для этих ссылок в приложениях по умолчанию вашего рабочего стола и попробуйте снова.</translation>
    </message>
    <message>
        <source>Your keyring is locked, so Nolvar can’t keep your sign-in safe. Unlock it, then try again.</source>
        <translation>Связка ключей заблокирована, поэтому Nolvar не может надёжно сохранить вход. Разблокируйте её и попробуйте снова.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering, so Nolvar can’t keep your sign-in safe. Try again in a moment.</source>
        <translation>Связка ключей не отвечает, поэтому Nolvar не может надёжно сохранить вход. Попробуйте снова через минуту.</translation>
    </message>
</context>
</TS>
