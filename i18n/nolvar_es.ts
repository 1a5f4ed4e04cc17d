<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AIPolishVisual</name>
    <message>
        <source>YOU SAID</source>
        <translation>DIJISTE</translation>
    </message>
    <message>
        <source>NOLVAR POLISHED</source>
        <translation>NOLVAR LO PULIÓ</translation>
    </message>
    <message>
        <source>um so like i think we should ship it tomorrow i guess</source>
        <translation>eh o sea creo que deberíamos lanzarlo mañana supongo</translation>
    </message>
    <message>
        <source>I think we should ship it tomorrow.</source>
        <translation>Creo que deberíamos lanzarlo mañana.</translation>
    </message>
</context>
<context>
    <name>AIServiceError</name>
    <message>
        <source>Couldn’t read audio file at %1.</source>
        <translation>No se pudo leer el archivo de audio en %1.</translation>
    </message>
    <message>
        <source>Mic is too quiet (%1 dBFS). Speak louder or check your desktop’s sound settings → Input volume.</source>
        <translation>El micrófono está muy bajo (%1 dBFS). Habla más alto o revisa la configuración de sonido del escritorio → Volumen de entrada.</translation>
    </message>
    <message>
        <source>Transcript came back empty — try again.</source>
        <translation>La transcripción llegó vacía; inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar’s transcription service. Check your connection and try again.</source>
        <translation>No se pudo conectar con el servicio de transcripción de Nolvar. Revisa tu conexión e inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>APIError</name>
    <message>
        <source>Backend returned an empty response.</source>
        <translation>El servidor devolvió una respuesta vacía.</translation>
    </message>
</context>
<context>
    <name>AccountPane</name>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Sign-in, profile, and session.</source>
        <translation>Inicio de sesión, perfil y sesión.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>IDENTIDAD</translation>
    </message>
    <message>
        <source>CONNECT ACCOUNT</source>
        <translation>CONECTAR CUENTA</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>SESIÓN</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Disconnects this computer from the current account. Local library, settings, and voice profile stay on this computer.</source>
        <translation>Desconecta este equipo de la cuenta actual. La biblioteca local, la configuración y el perfil de voz se quedan en este equipo.</translation>
    </message>
    <message>
        <source>Delete account data</source>
        <translation>Eliminar datos de la cuenta</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>No se pudo eliminar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Delete account data?</source>
        <translation>¿Eliminar los datos de la cuenta?</translation>
    </message>
    <message>
        <source>This removes your Nolvar account from the server (profile, sessions, refresh tokens and usage records) and wipes every dictation, snippet, dictionary entry, voice profile, and tone preset on this computer. This cannot be undone.</source>
        <translation>Esto elimina tu cuenta de Nolvar del servidor (perfil, sesiones, tokens de actualización y registros de uso) y borra todos los dictados, fragmentos, entradas del diccionario, perfil de voz y tonos predefinidos de este equipo. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Sign out of Nolvar?</source>
        <translation>¿Cerrar sesión en Nolvar?</translation>
    </message>
    <message>
        <source>Dictation stops until you sign in again. Your library, settings, and voice profile stay on this computer.</source>
        <translation>El dictado se detiene hasta que vuelvas a iniciar sesión. Tu biblioteca, tus ajustes y tu perfil de voz se quedan en este ordenador.</translation>
    </message>
</context>
<context>
    <name>AccountPaneModel</name>
    <message>
        <source>The account could not be deleted. Please try again.</source>
        <translation>No se pudo eliminar la cuenta. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Sin sesión iniciada</translation>
    </message>
    <message>
        <source>Continue with Apple or Google in your browser to secure your account.</source>
        <translation>Continúa con Apple o Google en tu navegador para proteger tu cuenta.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Opening browser…</source>
        <translation>Abriendo el navegador…</translation>
    </message>
    <message>
        <source>Waiting for browser…</source>
        <translation>Esperando al navegador…</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Terminando de iniciar sesión…</translation>
    </message>
    <message>
        <source>Sign in with browser</source>
        <translation>Iniciar sesión con el navegador</translation>
    </message>
    <message>
        <source>Complete sign-in in your browser — you’ll come back here automatically.</source>
        <translation>Completa el inicio de sesión en tu navegador; volverás aquí automáticamente.</translation>
    </message>
    <message>
        <source>Connect your real Apple/Google account. Your settings and voice profile stay on this computer and are claimed by your account — nothing is lost.</source>
        <translation>Conecta tu cuenta real de Apple o Google. Tu configuración y tu perfil de voz se quedan en este equipo y pasan a tu cuenta; no se pierde nada.</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Eliminando…</translation>
    </message>
    <message>
        <source>Removes your account from the server and wipes every dictation, snippet, and note on this computer. Cannot be undone.</source>
        <translation>Elimina tu cuenta del servidor y borra todos los dictados, fragmentos y notas de este equipo. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Sign in to delete</source>
        <translation>Inicia sesión para eliminar</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Procesando…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ActivationPane</name>
    <message>
        <source>Activation</source>
        <translation>Activación</translation>
    </message>
    <message>
        <source>How Nolvar is triggered — hotkey, pointer gesture, and always-listening mode.</source>
        <translation>Cómo se activa Nolvar: atajo de teclado, gesto del puntero y escucha continua.</translation>
    </message>
    <message>
        <source>Accessibility access is OFF</source>
        <translation>El acceso de accesibilidad está DESACTIVADO</translation>
    </message>
    <message>
        <source>Nolvar blocks dictation until desktop accessibility (AT-SPI) is on, because polished text must be inserted into the focused field reliably.</source>
        <translation>Nolvar bloquea el dictado hasta que la accesibilidad del escritorio (AT-SPI) esté activada, porque el texto pulido debe insertarse de forma fiable en el campo con el foco.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configuración</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>ACTIVADOR</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Atajo de teclado</translation>
    </message>
    <message>
        <source>Hold the hotkey to dictate; release to stop.</source>
        <translation>Mantén pulsado el atajo para dictar; suéltalo para parar.</translation>
    </message>
    <message>
        <source>Double-press hold to dictate</source>
        <translation>Doble pulsación mantenida para dictar</translation>
    </message>
    <message>
        <source>Double-click and keep holding on your touchpad or mouse. Release to insert; quick double-clicks stay normal.</source>
        <translation>Haz doble clic y mantén pulsado en el panel táctil o el ratón. Suelta para insertar; los dobles clics rápidos siguen funcionando como siempre.</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODO</translation>
    </message>
    <message>
        <source>WAKE WORDS</source>
        <translation>PALABRAS DE ACTIVACIÓN</translation>
    </message>
    <message>
        <source>Brand defaults like “nolvar” and “hey nolvar” always work — no setup needed.</source>
        <translation>Las palabras predeterminadas como «nolvar» y «hey nolvar» funcionan siempre, sin configurar nada.</translation>
    </message>
    <message>
        <source>To add your own wake words for a specific app (e.g. say “hey chat” when Telegram is focused), open Apps → pick the app → set its mode to WAKE — the wake-words editor and tester appear there.</source>
        <translation>Para añadir tus propias palabras de activación a una app (por ejemplo, decir «hey chat» cuando Telegram está en primer plano), abre Apps → elige la app → pon su modo en PALABRA DE ACTIVACIÓN: ahí aparecen el editor y la prueba de palabras de activación.</translation>
    </message>
</context>
<context>
    <name>AdvisoryContent</name>
    <message>
        <source>Dismiss for 4 hours</source>
        <translation>Descartar durante 4 horas</translation>
    </message>
</context>
<context>
    <name>AfterPastePane</name>
    <message>
        <source>After paste</source>
        <translation>Después de pegar</translation>
    </message>
    <message>
        <source>Clipboard behaviour and the action Nolvar fires after dropping polished text into the focused field. Per-app overrides win when set.</source>
        <translation>El comportamiento del portapapeles y la acción que Nolvar ejecuta tras dejar el texto pulido en el campo con el foco. Los ajustes por aplicación tienen prioridad.</translation>
    </message>
    <message>
        <source>NOLVAR CLIPBOARD</source>
        <translation>PORTAPAPELES DE NOLVAR</translation>
    </message>
    <message>
        <source>POST-ACTION</source>
        <translation>ACCIÓN POSTERIOR</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>SELECCIONADA</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Retardo de la acción posterior</translation>
    </message>
    <message>
        <source>Wait after the paste before pressing the selected action. Higher is safer for Electron/WebView apps under load.</source>
        <translation>Espera tras pegar antes de pulsar la acción seleccionada. Un valor más alto es más seguro para aplicaciones Electron/WebView con carga.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Restablecer a automático</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard?</source>
        <translation>¿Vaciar el portapapeles de Nolvar?</translation>
    </message>
    <message>
        <source>Every text Nolvar kept in its own clipboard history is removed. The system clipboard stays as it is.</source>
        <translation>Se eliminan todos los textos que Nolvar guardó en su propio historial del portapapeles. El portapapeles del sistema queda como está.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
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
        <translation>Conservar el portapapeles del sistema</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>Paste latest Nolvar item</source>
        <translation>Pegar el último elemento de Nolvar</translation>
    </message>
    <message>
        <source>Insert the latest dictated or captured Nolvar text without permanently replacing Ctrl+C.</source>
        <translation>Inserta el último texto dictado o capturado por Nolvar sin sustituir para siempre Ctrl+C.</translation>
    </message>
    <message>
        <source>Capture selection to Nolvar</source>
        <translation>Capturar la selección en Nolvar</translation>
    </message>
    <message>
        <source>Copy selected text into Nolvar Clipboard, then put the system clipboard back the way it was.</source>
        <translation>Copia el texto seleccionado al portapapeles de Nolvar y luego deja el portapapeles del sistema como estaba.</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard</source>
        <translation>Vaciar el portapapeles de Nolvar</translation>
    </message>
    <message>
        <source>Local Nolvar-owned text history only; your normal system clipboard is never stored here.</source>
        <translation>Solo el historial de texto local de Nolvar; tu portapapeles del sistema nunca se guarda aquí.</translation>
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
        <translation>Después de que Nolvar use el portapapeles para insertar texto, restaurar lo que habías copiado antes del dictado.</translation>
    </message>
</context>
<context>
    <name>AlwaysListenModeTexts</name>
    <message>
        <source>ALWAYS</source>
        <translation>SIEMPRE</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>ACTIVACIÓN</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TECLA</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Siempre activo</translation>
    </message>
    <message>
        <source>Wake word</source>
        <translation>Palabra de activación</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Every voiced utterance gets transcribed. Speaker verification gates non-owner voices. Mic is always hot.</source>
        <translation>Se transcribe todo lo que se dice. La verificación del locutor filtra las voces ajenas. El micrófono siempre está abierto.</translation>
    </message>
    <message>
        <source>Say a trigger phrase to start dictating. Audio stays local until the trigger fires.</source>
        <translation>Di una frase de activación para empezar a dictar. El audio no sale del equipo hasta que se activa.</translation>
    </message>
    <message>
        <source>Push-to-talk only. Mic is off; press the dictation hotkey to capture a single utterance.</source>
        <translation>Solo pulsar para hablar. El micrófono está cerrado; pulsa el atajo de dictado para captar una sola frase.</translation>
    </message>
</context>
<context>
    <name>AmbientListener</name>
    <message>
        <source>Couldn’t start ambient listener: </source>
        <translation>No se pudo iniciar la escucha ambiental: </translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: engine.start timed out after %1s.</source>
        <translation>No se pudo iniciar la escucha ambiental: engine.start superó el tiempo de espera tras %1 s.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Permiso de micrófono denegado.</translation>
    </message>
    <message>
        <source>Microphone capture is already active.</source>
        <translation>La captura del micrófono ya está activa.</translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: the input device changed during startup.</source>
        <translation>No se pudo iniciar la escucha ambiental: el dispositivo de entrada cambió durante el inicio.</translation>
    </message>
    <message>
        <source>Ambient microphone</source>
        <translation>Micrófono ambiental</translation>
    </message>
    <message>
        <source>Captures audio from your microphone in the background, feeding wake-word, always-on, and voice classifiers.</source>
        <translation>Capta el audio del micrófono en segundo plano para la palabra de activación, el modo siempre activo y los clasificadores de voz.</translation>
    </message>
    <message>
        <source>ambient input pin failed and current route is Bluetooth</source>
        <translation>falló el pin de entrada ambiental y la ruta actual es Bluetooth</translation>
    </message>
    <message>
        <source>input format read raised on a torn-down route (%1)</source>
        <translation>la lectura del formato de entrada falló en una ruta desmontada (%1)</translation>
    </message>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>Formato de audio de entrada no disponible (%1 Hz / %2 canales).</translation>
    </message>
    <message>
        <source>No audio from microphone</source>
        <translation>No llega audio del micrófono</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Iniciando el micrófono</translation>
    </message>
    <message>
        <source>microphone permission is not granted</source>
        <translation>no se ha concedido el permiso de micrófono</translation>
    </message>
    <message>
        <source>no signed-in user</source>
        <translation>no hay ningún usuario con sesión iniciada</translation>
    </message>
    <message>
        <source>timed out waiting for shared mic engine</source>
        <translation>se agotó el tiempo de espera del motor de micrófono compartido</translation>
    </message>
    <message>
        <source>No audio input device</source>
        <translation>No hay dispositivo de entrada de audio</translation>
    </message>
    <message>
        <source>Microphone stopped — tap to restart</source>
        <translation>Micrófono detenido; toca para reiniciar</translation>
    </message>
    <message>
        <source>Ambient listener could not start after %1 hard-abort recoveries.</source>
        <translation>La escucha ambiental no pudo iniciarse tras %1 recuperaciones forzadas.</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The local store opens: it was left where it is</source>
        <translation>El almacén local se abre: se dejó donde estaba</translation>
    </message>
    <message>
        <source>The damaged local store was kept as %1; a fresh one begins</source>
        <translation>El almacén local dañado se guardó como %1; se empieza uno nuevo</translation>
    </message>
    <message>
        <source>The damaged local store could not be moved aside</source>
        <translation>No se pudo apartar el almacén local dañado</translation>
    </message>
    <message>
        <source>The local store could not be opened (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Start Nolvar with %2 to keep the damaged file aside and begin a fresh store.</source>
        <translation>No se pudo abrir el almacén local (%1): el historial, el diccionario, los fragmentos y las notas se guardan solo en memoria y se pierden al salir. Inicia Nolvar con %2 para apartar el archivo dañado y empezar un almacén nuevo.</translation>
    </message>
    <message>
        <source>No private folder for temporary files could be made (check XDG_RUNTIME_DIR and the temporary folder): dictation and the event journal cannot work</source>
        <translation>No se pudo crear una carpeta privada para archivos temporales (revisa XDG_RUNTIME_DIR y la carpeta temporal): el dictado y el registro de eventos no pueden funcionar</translation>
    </message>
    <message>
        <source>Nolvar is already running: the local store was left where it is. Quit Nolvar, then start it with %1 again.</source>
        <translation>Nolvar ya está en marcha: el almacén local se dejó donde estaba. Cierra Nolvar y vuelve a iniciarlo con %1.</translation>
    </message>
    <message>
        <source>The local store is in use by another program: it was left where it is</source>
        <translation>Otro programa está usando el almacén local: se dejó donde estaba</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar: it was left where it is</source>
        <translation>El almacén local lo escribió una versión más reciente de Nolvar: se dejó donde estaba</translation>
    </message>
    <message>
        <source>The local store is in use by another program (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Close that program, then start Nolvar again.</source>
        <translation>Otro programa está usando el almacén local (%1): el historial, el diccionario, los fragmentos y las notas se guardan solo en memoria y se pierden al salir. Cierra ese programa y vuelve a iniciar Nolvar.</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar (%1): it is kept as it is, and history, dictionary, snippets and notes are kept in memory only and are lost on quit. Update Nolvar to use it again.</source>
        <translation>El almacén local lo escribió una versión más reciente de Nolvar (%1): se deja tal como está, y el historial, el diccionario, los fragmentos y las notas se guardan solo en memoria y se pierden al salir. Actualiza Nolvar para volver a usarlo.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1) and could not be moved aside: settings are kept in memory only and are lost on quit.</source>
        <translation>El archivo de ajustes no se pudo leer de forma segura (%1) ni apartar: los ajustes se guardan solo en memoria y se pierden al salir.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1): it was kept as %2 and Nolvar starts with its default settings.</source>
        <translation>El archivo de ajustes no se pudo leer de forma segura (%1): se guardó como %2 y Nolvar empieza con sus ajustes predeterminados.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1) and was left as it is: Nolvar keeps its settings.</source>
        <translation>Un cambio en el archivo de ajustes hecho mientras Nolvar estaba abierto no se pudo leer de forma segura (%1) y se dejó como estaba: Nolvar conserva sus ajustes.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1): it was kept as %2 and Nolvar keeps its settings.</source>
        <translation>Un cambio en el archivo de ajustes hecho mientras Nolvar estaba abierto no se pudo leer de forma segura (%1): se guardó como %2 y Nolvar conserva sus ajustes.</translation>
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
        <translation>Dile a Nolvar cómo pulir en esta aplicación.</translation>
    </message>
    <message>
        <source>clipboard-only delivery</source>
        <translation>entrega solo por portapapeles</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>esta aplicación</translation>
    </message>
    <message>
        <source>this app’s built-in behaviour</source>
        <translation>el comportamiento propio de esta aplicación</translation>
    </message>
    <message>
        <source>global settings</source>
        <translation>configuración global</translation>
    </message>
    <message>
        <source>global auto-send</source>
        <translation>envío automático global</translation>
    </message>
</context>
<context>
    <name>AppListRow</name>
    <message>
        <source>Remove app</source>
        <translation>Quitar aplicación</translation>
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
        <translation>Modo de escucha en esta aplicación</translation>
    </message>
    <message>
        <source>When the mic should be hot in this app. Global follows Settings → Activation → Mode; choosing a mode here overrides it for this app.</source>
        <translation>Cuándo debe estar abierto el micrófono en esta aplicación. Global sigue Configuración → Activación → Modo; elegir aquí un modo lo sustituye para esta aplicación.</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Add an app</source>
        <translation>Añadir una aplicación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Buscar aplicaciones…</translation>
    </message>
    <message>
        <source>LOCKED</source>
        <translation>BLOQUEADA</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditor</name>
    <message>
        <source>Polish intensity</source>
        <translation>Intensidad del pulido</translation>
    </message>
    <message>
        <source>Polish using</source>
        <translation>Pulir con</translation>
    </message>
    <message>
        <source>Use global default</source>
        <translation>Usar el valor global</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation in this app. One paragraph max.</source>
        <translation>Explica a Nolvar con tus palabras cómo reescribir tu dictado en esta aplicación. Un párrafo como máximo.</translation>
    </message>
    <message>
        <source>Paste a few real messages you’ve written in %1. Nolvar will mimic the voice on polish.</source>
        <translation>Pega algunos mensajes reales que hayas escrito en %1. Nolvar imitará ese estilo al pulir.</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Quitar muestra</translation>
    </message>
    <message>
        <source>Paste a message…</source>
        <translation>Pega un mensaje…</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Añadir muestra</translation>
    </message>
    <message>
        <source>Pause windows</source>
        <translation>Ventanas de pausa</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Después de pegar</translation>
    </message>
    <message>
        <source>Use inherited default</source>
        <translation>Usar el valor heredado</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>SELECCIONADA</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Retardo de la acción posterior</translation>
    </message>
    <message>
        <source>Wait after Ctrl+V before pressing the selected action in this app. Raise it for Electron/WebView apps if Send beats paste.</source>
        <translation>Espera tras Ctrl+V antes de pulsar la acción seleccionada en esta aplicación. Súbelo en aplicaciones Electron/WebView si el envío se adelanta al pegado.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Restablecer a automático</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>Quitar aplicación</translation>
    </message>
    <message>
        <source>Whatever’s selected in the Polish pane.</source>
        <translation>Lo que esté elegido en el panel Pulido.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Instrucción de pulido personalizada</translation>
    </message>
    <message>
        <source>My voice samples</source>
        <translation>Mis muestras de voz</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditorModel</name>
    <message>
        <source>Always render output in English.</source>
        <translation>Generar siempre el resultado en inglés.</translation>
    </message>
    <message>
        <source>Keep the original language.</source>
        <translation>Mantener el idioma original.</translation>
    </message>
    <message>
        <source>Paste real messages — Nolvar mimics the voice.</source>
        <translation>Pega mensajes reales: Nolvar imita tu estilo.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples saved.</source>
        <translation>
            <numerusform>%n muestra guardada.</numerusform>
            <numerusform>%n muestras guardadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Currently %1 from %2.</source>
        <translation>Ahora: %1 de %2.</translation>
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
        <translation>Pausa ENTRE frases (ventana de unión)</translation>
    </message>
    <message>
        <source>After the recorder closes, how long before paste fires. Starting a new sentence inside this window merges both into one paste.</source>
        <translation>Tras cerrarse la grabadora, cuánto falta para pegar. Si empiezas otra frase dentro de esta ventana, ambas se unen en un solo pegado.</translation>
    </message>
    <message>
        <source>Max dictation length</source>
        <translation>Duración máxima del dictado</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation in this app. Above this Nolvar force-stops even mid-sentence. GLOBAL = inherit the value from Settings → Voice.</source>
        <translation>Límite estricto de un dictado en esta aplicación. Al superarlo, Nolvar se detiene aunque sea a mitad de frase. GLOBAL = hereda el valor de Configuración → Voz.</translation>
    </message>
    <message>
        <source>Pause INSIDE a sentence</source>
        <translation>Pausa DENTRO de una frase</translation>
    </message>
    <message>
        <source>How long of a mid-sentence silence before the recorder closes. Bigger = pause-and-think without splitting.</source>
        <translation>Cuánto silencio a mitad de frase antes de que se cierre la grabadora. Más = puedes pararte a pensar sin dividir.</translation>
    </message>
    <message>
        <source>Render output in your second language (see Voice → Languages I speak). Falls back to English.</source>
        <translation>Generar el texto en tu segundo idioma (ver Voz → Idiomas que hablo). Si no, en inglés.</translation>
    </message>
</context>
<context>
    <name>AppUpdateService</name>
    <message>
        <source>6 hours</source>
        <translation>6 horas</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Actualizar %1</translation>
    </message>
    <message>
        <source>Ready %1</source>
        <translation>Lista %1</translation>
    </message>
    <message>
        <source>From your package manager</source>
        <translation>Desde tu gestor de paquetes</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Falló la comprobación</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>La versión %1 está disponible.</translation>
    </message>
    <message>
        <source>Version %1 is downloaded and ready to install.</source>
        <translation>La versión %1 está descargada y lista para instalar.</translation>
    </message>
    <message>
        <source>The Nolvar updater checks for updates about every %1.</source>
        <translation>El actualizador de Nolvar busca actualizaciones aproximadamente cada %1.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Actualizaciones desactivadas (dev)</translation>
    </message>
    <message>
        <source>Contacting the update server.</source>
        <translation>Contactando con el servidor de actualizaciones…</translation>
    </message>
    <message>
        <source>This build is the latest one the update server offers.</source>
        <translation>Esta compilación es la más reciente que ofrece el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>Development builds never update themselves. Set nolvar.updates.allowInDevelopmentBuild to true to check for updates in this build.</source>
        <translation>Las compilaciones de desarrollo nunca se actualizan solas. Pon nolvar.updates.allowInDevelopmentBuild en true para buscar actualizaciones en esta compilación.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsModel</name>
    <message>
        <source>Switch chat by voice</source>
        <translation>Cambiar de chat por voz</translation>
    </message>
    <message>
        <source>Say “switch to chat about X”. Finds and opens the chat by name.</source>
        <translation>Di «switch to chat about X». Busca y abre el chat por su nombre.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsSection</name>
    <message>
        <source>Voice commands in this app</source>
        <translation>Comandos de voz en esta aplicación</translation>
    </message>
    <message>
        <source>Custom trigger phrases</source>
        <translation>Frases activadoras personalizadas</translation>
    </message>
    <message>
        <source>Comma-separated. Mapped to chat-switch alongside the built-in phrase “switch to chat”.</source>
        <translation>Separadas por comas. Cambian de chat igual que la frase integrada «switch to chat».</translation>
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
        <translation>Frases que activan Nolvar cuando %1 tiene el foco. «nolvar», «hey nolvar», etc. funcionan en todas partes por defecto; estas son extras que puedes añadir solo para esta aplicación.</translation>
    </message>
    <message>
        <source>No custom wake words yet. Add one below — e.g. “%1” or any phrase you’d say to dictate into this app.</source>
        <translation>Aún no hay palabras de activación personalizadas. Añade una abajo, p. ej., «%1» o cualquier frase que dirías para dictar en esta aplicación.</translation>
    </message>
    <message>
        <source>Listening — say it now</source>
        <translation>Escuchando; dilo ahora</translation>
    </message>
    <message>
        <source>Detected!</source>
        <translation>¡Detectada!</translation>
    </message>
    <message>
        <source>Didn’t catch it — adjust pronunciation or try a longer phrase</source>
        <translation>No se entendió; ajusta la pronunciación o prueba una frase más larga</translation>
    </message>
    <message>
        <source>(silence — speak now)</source>
        <translation>(silencio; habla ahora)</translation>
    </message>
    <message>
        <source>(no transcript)</source>
        <translation>(sin transcripción)</translation>
    </message>
    <message>
        <source>Only English speech is heard on Linux: a phrase in another language is kept, but a test of it will not match.</source>
        <translation>En Linux solo se reconoce el habla en inglés: una frase en otro idioma se guarda, pero su prueba no coincidirá.</translation>
    </message>
    <message>
        <source>Wake-word detector isn’t running. To test, either switch your global mode to Wake Word in Settings → Activation → Mode, or bring %1 to the front so its own mode applies.</source>
        <translation>El detector de palabras de activación no está en marcha. Para probar, cambia el modo global a Palabra de activación en Configuración → Activación → Modo, o pon %1 en primer plano para que se aplique su ajuste propio.</translation>
    </message>
    <message>
        <source>The detector picks the wake words of the app in front when it hears one. This test only watches what is heard so far, so it works even while Nolvar is in front.</source>
        <translation>El detector usa las palabras de activación de la app en primer plano cuando oye una. Esta prueba solo observa lo oído hasta ahora, así que funciona aunque Nolvar esté en primer plano.</translation>
    </message>
</context>
<context>
    <name>AppWakeWordsSection</name>
    <message>
        <source>Wake words for this app</source>
        <translation>Palabras de activación para esta aplicación</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Escuchando…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Remove wake word</source>
        <translation>Quitar palabra de activación</translation>
    </message>
    <message>
        <source>Add a wake word for this app…</source>
        <translation>Añadir una palabra de activación para esta aplicación…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Close test</source>
        <translation>Cerrar prueba</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Objetivo: </translation>
    </message>
    <message>
        <source>Heard: </source>
        <translation>Oído: </translation>
    </message>
</context>
<context>
    <name>AppcastReader</name>
    <message>
        <source>The update feed holds no channel.</source>
        <translation>El canal de actualizaciones está vacío.</translation>
    </message>
</context>
<context>
    <name>AppcastUpdater</name>
    <message>
        <source>The update feed must be served over HTTPS.</source>
        <translation>El canal de actualizaciones debe servirse por HTTPS.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MB; it was not read.</source>
        <translation>El canal de actualizaciones supera 1 MB; no se leyó.</translation>
    </message>
    <message>
        <source>The update feed answered with status %1.</source>
        <translation>El canal de actualizaciones respondió con el estado %1.</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>No se pudo leer el canal de actualizaciones: %1</translation>
    </message>
    <message>
        <source>The update feed offers a release whose signed details do not hold; it was ignored.</source>
        <translation>El canal de actualizaciones ofrece una versión cuyos datos firmados no son válidos; se ignoró.</translation>
    </message>
    <message>
        <source>The update archive must be served over HTTPS.</source>
        <translation>El archivo de actualización debe servirse por HTTPS.</translation>
    </message>
    <message>
        <source>The update archive is too large.</source>
        <translation>El archivo de actualización es demasiado grande.</translation>
    </message>
    <message>
        <source>There is no folder to keep the update in.</source>
        <translation>No hay ninguna carpeta donde guardar la actualización.</translation>
    </message>
    <message>
        <source>The update archive is larger than the feed says; it was discarded.</source>
        <translation>El archivo de actualización es mayor de lo que indica el canal; se descartó.</translation>
    </message>
    <message>
        <source>The update archive answered with status %1.</source>
        <translation>El archivo de actualización respondió con el estado %1.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>No se pudo guardar la actualización en %1.</translation>
    </message>
    <message>
        <source>The update archive’s signature is not valid; it was discarded.</source>
        <translation>La firma del archivo de actualización no es válida; se ha descartado.</translation>
    </message>
</context>
<context>
    <name>AppleUser</name>
    <message>
        <source>Nolvar user</source>
        <translation>Usuario de Nolvar</translation>
    </message>
</context>
<context>
    <name>ApplicationShell</name>
    <message>
        <source>Sign-in kept for this session only</source>
        <translation>Sesión guardada solo para esta sesión</translation>
    </message>
    <message>
        <source>Your desktop has no secret store (such as GNOME Keyring or KWallet), so Nolvar keeps your sign-in in memory and you will sign in again after a restart.</source>
        <translation>Tu escritorio no tiene un almacén de secretos (como GNOME Keyring o KWallet), así que Nolvar guarda tu sesión en memoria y tendrás que volver a iniciarla tras reiniciar.</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>Tu llavero está bloqueado</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring. Unlock it and Nolvar signs you back in by itself.</source>
        <translation>Nolvar guarda tu inicio de sesión en tu llavero. Desbloquéalo y Nolvar volverá a iniciar tu sesión por sí solo.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering</source>
        <translation>Tu llavero no responde</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which isn’t answering yet. Nolvar keeps trying and signs you back in by itself once it answers.</source>
        <translation>Nolvar guarda tu inicio de sesión en tu llavero, que aún no responde. Nolvar sigue intentándolo y volverá a iniciar tu sesión por sí solo en cuanto responda.</translation>
    </message>
</context>
<context>
    <name>AppsPane</name>
    <message>
        <source>Apps</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Per-app writing style, translate target, and post-paste action. Defaults are sensible — touch only what you want different in a specific app.</source>
        <translation>Estilo de escritura, idioma de traducción y acción tras pegar para cada aplicación. Los valores predeterminados son sensatos: cambia solo lo que quieras distinto en una aplicación concreta.</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Añadir aplicación…</translation>
    </message>
    <message>
        <source>Select an app on the left to edit its settings.</source>
        <translation>Selecciona una aplicación a la izquierda para editar su configuración.</translation>
    </message>
    <message>
        <source>No apps configured yet.</source>
        <translation>Aún no hay aplicaciones configuradas.</translation>
    </message>
    <message>
        <source>Tap “+ Add app” on the left to pick which apps Nolvar should treat with custom dictation behaviour.</source>
        <translation>Toca «+ Añadir aplicación» a la izquierda para elegir qué aplicaciones tendrán un dictado personalizado en Nolvar.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>¿Quitar %1?</translation>
    </message>
    <message>
        <source>Everything set for this app is deleted, and Nolvar treats it with your defaults again.</source>
        <translation>Se borra todo lo configurado para esta app y Nolvar vuelve a tratarla con tus valores predeterminados.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>AudioInputDeviceService</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>%1 (system default)</source>
        <translation>%1 (predeterminado del sistema)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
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
        <translation>Formato de audio de entrada no disponible (%1 Hz / %2 canales).</translation>
    </message>
</context>
<context>
    <name>AudioRecorderTexts</name>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Permiso de micrófono no concedido</translation>
    </message>
    <message>
        <source>Input audio format unavailable (read raised on torn-down route).</source>
        <translation>Formato de audio de entrada no disponible (error de lectura en una ruta ya cerrada).</translation>
    </message>
    <message>
        <source>Couldn’t prepare the recorder: %1</source>
        <translation>No se pudo preparar la grabadora: %1</translation>
    </message>
    <message>
        <source>Couldn’t start recording: %1</source>
        <translation>No se pudo empezar a grabar: %1</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Permiso de micrófono denegado.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Ya se está grabando.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>No hay ninguna sesión de grabación activa.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder: %1</source>
        <translation>No se pudo crear la carpeta de grabaciones: %1</translation>
    </message>
    <message>
        <source>Couldn’t save the recording: %1</source>
        <translation>No se pudo guardar la grabación: %1</translation>
    </message>
    <message>
        <source>Audio system is waking up — try again in a moment</source>
        <translation>El sistema de audio se está iniciando; inténtalo de nuevo en un momento</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Grabadora</translation>
    </message>
    <message>
        <source>Records hotkey dictations from the microphone.</source>
        <translation>Graba del micrófono los dictados con atajo de teclado.</translation>
    </message>
    <message>
        <source>The recording was cancelled before it started.</source>
        <translation>La grabación se canceló antes de empezar.</translation>
    </message>
</context>
<context>
    <name>AuthServiceError</name>
    <message>
        <source>The sign-in request was rejected. Try again.</source>
        <translation>Se rechazó la solicitud de inicio de sesión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar devolvió una respuesta de inicio de sesión no válida. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>No se pudo conectar con Nolvar. Revisa tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Sign-in is temporarily unavailable.</source>
        <translation>El inicio de sesión no está disponible temporalmente.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable.</source>
        <translation>El inicio de sesión con Google no está disponible temporalmente.</translation>
    </message>
</context>
<context>
    <name>AutocompleteBlockList</name>
    <message>
        <source>Password manager</source>
        <translation>Gestor de contraseñas</translation>
    </message>
    <message>
        <source>Crypto wallet</source>
        <translation>Monedero de criptomonedas</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Editor de código</translation>
    </message>
    <message>
        <source>VPN client</source>
        <translation>Cliente VPN</translation>
    </message>
    <message>
        <source>Encrypted notes</source>
        <translation>Notas cifradas</translation>
    </message>
    <message>
        <source>Financial app</source>
        <translation>Aplicación financiera</translation>
    </message>
    <message>
        <source>System security</source>
        <translation>Seguridad del sistema</translation>
    </message>
    <message>
        <source>Security-sensitive</source>
        <translation>Sensible para la seguridad</translation>
    </message>
</context>
<context>
    <name>AutocompletePane</name>
    <message>
        <source>Smart Typing</source>
        <translation>Escritura inteligente</translation>
    </message>
    <message>
        <source>AI-powered autocomplete that learns your style from your previous polished dictations. Suggestions appear in a dropdown near your cursor — press Tab to accept the first one or Ctrl+1-Ctrl+4 to pick another.</source>
        <translation>Autocompletado con IA que aprende tu estilo de tus dictados pulidos anteriores. Las sugerencias aparecen en una lista junto al cursor: pulsa Tab para aceptar la primera o Ctrl+1-Ctrl+4 para elegir otra.</translation>
    </message>
    <message>
        <source>MASTER SWITCH</source>
        <translation>INTERRUPTOR GENERAL</translation>
    </message>
    <message>
        <source>Smart typing suggestions</source>
        <translation>Sugerencias de escritura inteligente</translation>
    </message>
    <message>
        <source>PER-APP BEHAVIOUR</source>
        <translation>COMPORTAMIENTO POR APLICACIÓN</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueada</translation>
    </message>
    <message>
        <source>%1 is locked for security</source>
        <translation>%1 está bloqueada por seguridad</translation>
    </message>
    <message>
        <source>Autocomplete behaviour for %1</source>
        <translation>Comportamiento del autocompletado para %1</translation>
    </message>
    <message>
        <source>Remove %1 from autocomplete list</source>
        <translation>Quitar %1 de la lista de autocompletado</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Añadir aplicación…</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANZADO</translation>
    </message>
    <message>
        <source>PRIVACY &amp; DATA</source>
        <translation>PRIVACIDAD Y DATOS</translation>
    </message>
    <message>
        <source>Suggestions are generated using up to 30 most recent polished dictations per app, processed by our LLM provider with strict no-storage policy. Keystrokes never leave your device except as the context window sent for completion.</source>
        <translation>Las sugerencias se generan con hasta los 30 dictados pulidos más recientes de cada aplicación, procesados por nuestro proveedor de LLM con una política estricta de no almacenamiento. Las pulsaciones de teclas nunca salen de tu dispositivo salvo como contexto enviado para completar.</translation>
    </message>
    <message>
        <source>Reset autocomplete settings…</source>
        <translation>Restablecer la configuración del autocompletado…</translation>
    </message>
    <message>
        <source>Alternatives shown</source>
        <translation>Alternativas mostradas</translation>
    </message>
    <message>
        <source>Trigger delay</source>
        <translation>Retardo de activación</translation>
    </message>
    <message>
        <source>Verbose logging</source>
        <translation>Registro detallado</translation>
    </message>
    <message>
        <source>Add app to autocomplete list</source>
        <translation>Añadir aplicación a la lista de autocompletado</translation>
    </message>
    <message>
        <source>Reset all autocomplete settings?</source>
        <translation>¿Restablecer toda la configuración del autocompletado?</translation>
    </message>
    <message>
        <source>This clears the global toggle, per-app overrides, and tunables. Personalization data on the backend is NOT affected.</source>
        <translation>Esto borra el interruptor global, los ajustes por aplicación y los parámetros. Los datos de personalización del servidor NO se ven afectados.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>How many suggestion options appear in the dropdown.</source>
        <translation>Cuántas sugerencias aparecen en la lista.</translation>
    </message>
    <message>
        <source>Time the typing pause needs to be before suggestions appear.</source>
        <translation>Cuánto debe durar la pausa al escribir antes de que aparezcan sugerencias.</translation>
    </message>
    <message>
        <source>Write every autocomplete event to nolvar-debug.jsonl. For diagnostics only — leave off.</source>
        <translation>Escribe cada evento de autocompletado en nolvar-debug.jsonl. Solo para diagnóstico; déjalo desactivado.</translation>
    </message>
</context>
<context>
    <name>AutocompletePaneTexts</name>
    <message>
        <source>%1 · permanently locked</source>
        <translation>%1 · bloqueado de forma permanente</translation>
    </message>
    <message>
        <source>Suggestions appear as you type.</source>
        <translation>Las sugerencias aparecen mientras escribes.</translation>
    </message>
    <message>
        <source>Nolvar works as a regular dictation app. No keystroke capture, no autocomplete UI.</source>
        <translation>Nolvar funciona como una aplicación de dictado normal. Sin captura de pulsaciones ni interfaz de autocompletado.</translation>
    </message>
    <message>
        <source>Fast (100ms)</source>
        <translation>Rápido (100 ms)</translation>
    </message>
    <message>
        <source>Balanced (200ms)</source>
        <translation>Equilibrado (200 ms)</translation>
    </message>
    <message>
        <source>Calm (300ms)</source>
        <translation>Tranquilo (300 ms)</translation>
    </message>
    <message>
        <source>Lazy (500ms)</source>
        <translation>Pausado (500 ms)</translation>
    </message>
</context>
<context>
    <name>AutocompletePerAppOverride</name>
    <message>
        <source>Use global</source>
        <translation>Usar global</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Locked (security)</source>
        <translation>Bloqueada (seguridad)</translation>
    </message>
</context>
<context>
    <name>BackendDeployment</name>
    <message>
        <source>This copy of Nolvar has no backend configured. Set NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL and NOLVAR_APP_SECRET in the environment, or as CMake cache values when building, then start Nolvar again.</source>
        <translation>Esta copia de Nolvar no tiene servidor configurado. Define NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL y NOLVAR_APP_SECRET en el entorno, o como valores de caché de CMake al compilar, y vuelve a iniciar Nolvar.</translation>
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
        <translation>Falló la decodificación: %1</translation>
    </message>
    <message>
        <source>Backend secret is not configured (NOLVAR_APP_SECRET).</source>
        <translation>El secreto del servidor no está configurado (NOLVAR_APP_SECRET).</translation>
    </message>
</context>
<context>
    <name>BuiltInCommandsModel</name>
    <message>
        <source>Apps</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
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
        <translation>Abrir aplicación</translation>
    </message>
    <message>
        <source>Run shortcut</source>
        <translation>Ejecutar atajo</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>Búsqueda web</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Abrir sitio web</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Full screenshot</source>
        <translation>Captura de pantalla completa</translation>
    </message>
    <message>
        <source>Selection screenshot</source>
        <translation>Captura de una selección</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Pestaña siguiente</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Pestaña anterior</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Pestaña nueva</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>Reopen tab</source>
        <translation>Reabrir pestaña</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Recargar página</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Barra de direcciones</translation>
    </message>
    <message>
        <source>Window left</source>
        <translation>Ventana a la izquierda</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation>Ventana a la derecha</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximizar ventana</translation>
    </message>
    <message>
        <source>Center window</source>
        <translation>Centrar ventana</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimizar ventana</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Hide app</source>
        <translation>Ocultar aplicación</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Volume max</source>
        <translation>Volumen al máximo</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Bloquear pantalla</translation>
    </message>
    <message>
        <source>Display sleep</source>
        <translation>Apagar pantalla</translation>
    </message>
    <message>
        <source>Brightness up</source>
        <translation>Subir brillo</translation>
    </message>
    <message>
        <source>Brightness down</source>
        <translation>Bajar brillo</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Send / Enter</source>
        <translation>Enviar / Intro</translation>
    </message>
    <message>
        <source>Nolvar, open app…</source>
        <translation>Nolvar, open app…</translation>
    </message>
    <message>
        <source>Activate app</source>
        <translation>Activa la aplicación</translation>
    </message>
    <message>
        <source>Nolvar, run shortcut…</source>
        <translation>Nolvar, run shortcut…</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>Atajos del escritorio</translation>
    </message>
    <message>
        <source>Nolvar, google…</source>
        <translation>Nolvar, google…</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>URL de búsqueda</translation>
    </message>
    <message>
        <source>Nolvar, open website…</source>
        <translation>Nolvar, open website…</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Navegador predeterminado</translation>
    </message>
    <message>
        <source>Nolvar, take screenshot</source>
        <translation>Nolvar, take screenshot</translation>
    </message>
    <message>
        <source>Print, Return</source>
        <translation>Impr Pant, Intro</translation>
    </message>
    <message>
        <source>Nolvar, capture screen</source>
        <translation>Nolvar, capture screen</translation>
    </message>
    <message>
        <source>Shift+Print</source>
        <translation>Mayús+Impr Pant</translation>
    </message>
    <message>
        <source>Nolvar, capture selection</source>
        <translation>Nolvar, capture selection</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impr Pant</translation>
    </message>
    <message>
        <source>Nolvar, next tab</source>
        <translation>Nolvar, next tab</translation>
    </message>
    <message>
        <source>Ctrl+Page Down</source>
        <translation>Ctrl+Av Pág</translation>
    </message>
    <message>
        <source>Nolvar, previous tab</source>
        <translation>Nolvar, previous tab</translation>
    </message>
    <message>
        <source>Ctrl+Page Up</source>
        <translation>Ctrl+Re Pág</translation>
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
        <translation>Ctrl+Mayús+T</translation>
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
        <translation>Ajuste del gestor de ventanas</translation>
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
        <translation>Minimizar con el gestor de ventanas</translation>
    </message>
    <message>
        <source>Nolvar, close window</source>
        <translation>Nolvar, close window</translation>
    </message>
    <message>
        <source>Window manager close</source>
        <translation>Cerrar con el gestor de ventanas</translation>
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
        <translation>Alternar pantalla completa</translation>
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
        <translation>Intro</translation>
    </message>
    <message>
        <source>Nolvar, volume up</source>
        <translation>Nolvar, volume up</translation>
    </message>
    <message>
        <source>One step</source>
        <translation>Un paso</translation>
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
        <translation>16 pasos arriba</translation>
    </message>
    <message>
        <source>Nolvar, mute</source>
        <translation>Nolvar, mute</translation>
    </message>
    <message>
        <source>Mute toggle</source>
        <translation>Alternar silencio</translation>
    </message>
    <message>
        <source>Nolvar, lock screen</source>
        <translation>Nolvar, lock screen</translation>
    </message>
    <message>
        <source>Screen saver lock</source>
        <translation>Bloqueo del salvapantallas</translation>
    </message>
    <message>
        <source>Nolvar, turn off display</source>
        <translation>Nolvar, turn off display</translation>
    </message>
    <message>
        <source>Display power off</source>
        <translation>Apagado de la pantalla</translation>
    </message>
    <message>
        <source>Nolvar, brightness up</source>
        <translation>Nolvar, brightness up</translation>
    </message>
    <message>
        <source>Brightness key</source>
        <translation>Tecla de brillo</translation>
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
        <translation>El nodo de entrada no tiene unidad de audio</translation>
    </message>
    <message>
        <source>Input device override failed for primary safe input (status %1); refusing Bluetooth default</source>
        <translation>Falló la selección del dispositivo de entrada seguro principal (estado %1); se rechaza el predeterminado Bluetooth</translation>
    </message>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Permiso de micrófono no concedido</translation>
    </message>
    <message>
        <source>VPIO not allowed on this route: %1</source>
        <translation>VPIO no permitido en esta ruta: %1</translation>
    </message>
    <message>
        <source>Another VPIO lease is active: %1</source>
        <translation>Ya hay otra concesión de VPIO activa: %1</translation>
    </message>
    <message>
        <source>Tap install failed: %1</source>
        <translation>Falló la instalación de la derivación: %1</translation>
    </message>
    <message>
        <source>AudioInputBusService is not running</source>
        <translation>AudioInputBusService no está en marcha</translation>
    </message>
    <message>
        <source>Bus paused for system sleep</source>
        <translation>Bus en pausa por suspensión del sistema</translation>
    </message>
</context>
<context>
    <name>CapabilityDispatcher</name>
    <message>
        <source>Couldn’t pull a search query out of the voice command.</source>
        <translation>No se pudo extraer una búsqueda del comando de voz.</translation>
    </message>
</context>
<context>
    <name>CaptureMessages</name>
    <message>
        <source>Didn’t catch any speech — try again.</source>
        <translation>No se oyó ninguna voz; inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>No audio from mic — %1 may be using it. Try quitting it.</source>
        <translation>No llega audio del micrófono; puede que %1 lo esté usando. Prueba a cerrarla.</translation>
    </message>
    <message>
        <source>No audio from mic — check your desktop’s sound settings → Input.</source>
        <translation>No llega audio del micrófono; revisa la configuración de sonido del escritorio → Entrada.</translation>
    </message>
    <message>
        <source>another app</source>
        <translation>otra aplicación</translation>
    </message>
    <message>
        <source>Couldn’t start the microphone — try again.</source>
        <translation>No se pudo iniciar el micrófono; inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Took too long — try again.</source>
        <translation>Tardó demasiado; inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Microphone permission was revoked.</source>
        <translation>Se retiró el permiso de micrófono.</translation>
    </message>
    <message>
        <source>Speech Recognition permission was revoked.</source>
        <translation>Se retiró el permiso de reconocimiento de voz.</translation>
    </message>
    <message>
        <source>Accessibility permission was revoked.</source>
        <translation>Se retiró el permiso de accesibilidad.</translation>
    </message>
    <message>
        <source>Keyboard access was revoked.</source>
        <translation>Se ha retirado el acceso al teclado.</translation>
    </message>
</context>
<context>
    <name>ChatSwitchExecutor</name>
    <message>
        <source>Accessibility permission is required to control other apps.</source>
        <translation>Se necesita permiso de accesibilidad para controlar otras aplicaciones.</translation>
    </message>
    <message>
        <source>Empty search query — couldn’t extract chat name from voice command.</source>
        <translation>Búsqueda vacía; no se pudo extraer el nombre del chat del comando de voz.</translation>
    </message>
    <message>
        <source>Failed to send keyboard shortcut to target app.</source>
        <translation>No se pudo enviar el atajo de teclado a la aplicación de destino.</translation>
    </message>
    <message>
        <source>Failed to paste search query into target app.</source>
        <translation>No se pudo pegar la búsqueda en la aplicación de destino.</translation>
    </message>
    <message>
        <source>Failed to commit search.</source>
        <translation>No se pudo confirmar la búsqueda.</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Trigger phrases</source>
        <translation>Frases activadoras</translation>
    </message>
    <message>
        <source>Key sequence</source>
        <translation>Secuencia de teclas</translation>
    </message>
    <message>
        <source>ctrl+shift+5, space</source>
        <translation>ctrl+shift+5, space</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>take a screenshot, screenshot</source>
        <translation>haz una captura, captura de pantalla</translation>
    </message>
</context>
<context>
    <name>CommandEditorModel</name>
    <message>
        <source>Edit Command</source>
        <translation>Editar comando</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Comando nuevo</translation>
    </message>
</context>
<context>
    <name>CommandsView</name>
    <message>
        <source>· Commands</source>
        <translation>· Comandos</translation>
    </message>
    <message>
        <source>Voice keys for power users.</source>
        <translation>Teclas por voz para usuarios avanzados.</translation>
    </message>
    <message>
        <source>%1 built-in · %2 custom</source>
        <translation>%1 integrados · %2 personalizados</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Comando nuevo</translation>
    </message>
    <message>
        <source>Add custom command</source>
        <translation>Añadir comando personalizado</translation>
    </message>
    <message>
        <source>Custom macros</source>
        <translation>Macros personalizadas</translation>
    </message>
    <message>
        <source>No custom macros yet</source>
        <translation>Aún no hay macros personalizadas</translation>
    </message>
    <message>
        <source>Your voice-triggered key sequences will appear here.</source>
        <translation>Tus secuencias de teclas activadas por voz aparecerán aquí.</translation>
    </message>
    <message>
        <source>Edit command</source>
        <translation>Editar comando</translation>
    </message>
    <message>
        <source>Delete command</source>
        <translation>Eliminar comando</translation>
    </message>
    <message>
        <source>Click again to delete</source>
        <translation>Haz clic otra vez para eliminar</translation>
    </message>
</context>
<context>
    <name>ContinuousDictation</name>
    <message>
        <source>Voiceprint missing</source>
        <translation>Falta la huella de voz</translation>
    </message>
    <message>
        <source>Enroll in Settings → Voice → Voice profile before using continuous mode</source>
        <translation>Crea tu perfil de voz en Configuración → Voz → Perfil de voz antes de usar el modo continuo</translation>
    </message>
    <message>
        <source>Ambient mic failed</source>
        <translation>Falló el micrófono ambiental</translation>
    </message>
    <message>
        <source>Voice command failed</source>
        <translation>Falló el comando de voz</translation>
    </message>
    <message>
        <source>Mic input is too quiet (%1%)</source>
        <translation>La entrada del micrófono es muy baja (%1%)</translation>
    </message>
    <message>
        <source>Open your desktop’s sound settings → Input and raise the input level to ~75%. Recognition won’t work below ~25%.</source>
        <translation>Abre la configuración de sonido del escritorio → Entrada y sube el nivel de entrada a ~75%. El reconocimiento no funciona por debajo de ~25%.</translation>
    </message>
    <message>
        <source>Couldn’t deliver dictation</source>
        <translation>No se pudo entregar el dictado</translation>
    </message>
    <message>
        <source>Target app wasn’t foreground when paste fired.</source>
        <translation>La aplicación de destino no estaba en primer plano al pegar.</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Vuelve a crear tu perfil de voz en Configuración → Voz → Perfil de voz</translation>
    </message>
    <message>
        <source>Transcribe failed</source>
        <translation>Falló la transcripción</translation>
    </message>
</context>
<context>
    <name>DictationModeTexts</name>
    <message>
        <source>Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste itself. Enroll your voice in Voice → Voice profile first.</source>
        <translation>El modo siempre activo NECESITA un perfil de voz: sin él, cualquier voz de la sala se pegaría sola. Crea primero tu perfil en Voz → Perfil de voz.</translation>
    </message>
    <message>
        <source>Wake-word is paused while on-device speech is unsafe on this audio route. Always-on and the hotkey still work.</source>
        <translation>La palabra de activación está en pausa porque el reconocimiento local no es seguro con esta ruta de audio. El modo siempre activo y el atajo siguen funcionando.</translation>
    </message>
    <message>
        <source>%1 permission is required before switching dictation modes.</source>
        <translation>Se necesita el permiso de %1 para cambiar el modo de dictado.</translation>
    </message>
</context>
<context>
    <name>DictationQuitGate</name>
    <message>
        <source>Finishing your dictation</source>
        <translation>Terminando tu dictado</translation>
    </message>
    <message numerus="yes">
        <source>Nolvar quits as soon as the dictation under way has been delivered, or after %n second(s) at the latest.</source>
        <translation>
            <numerusform>Nolvar se cerrará en cuanto se haya entregado el dictado en curso, o como muy tarde tras %n segundo.</numerusform>
            <numerusform>Nolvar se cerrará en cuanto se haya entregado el dictado en curso, o como muy tarde tras %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictationReadiness</name>
    <message>
        <source>Required service is unavailable: %1</source>
        <translation>Un servicio necesario no está disponible: %1</translation>
    </message>
</context>
<context>
    <name>DictationRemoteFlow</name>
    <message>
        <source>The voice command failed.</source>
        <translation>Falló el comando de voz.</translation>
    </message>
</context>
<context>
    <name>DictationRow</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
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
        <translation>Editar palabra</translation>
    </message>
    <message>
        <source>Teach Nolvar a word</source>
        <translation>Enseña una palabra a Nolvar</translation>
    </message>
    <message>
        <source>Tell Nolvar what to write when it hears something.</source>
        <translation>Dile a Nolvar qué escribir cuando oiga algo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>WHEN NOLVAR HEARS</source>
        <translation>CUANDO NOLVAR OIGA</translation>
    </message>
    <message>
        <source>what you say</source>
        <translation>lo que dices</translation>
    </message>
    <message>
        <source>what Nolvar writes</source>
        <translation>lo que escribe Nolvar</translation>
    </message>
    <message>
        <source>WHAT NOLVAR HEARS</source>
        <translation>LO QUE OYE NOLVAR</translation>
    </message>
    <message>
        <source>acme</source>
        <translation>acme</translation>
    </message>
    <message>
        <source>WHAT IT WRITES</source>
        <translation>LO QUE ESCRIBE</translation>
    </message>
    <message>
        <source>Acme</source>
        <translation>Acme</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATEGORÍA</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANZADO</translation>
    </message>
    <message>
        <source>pronunciation hint · spelling variants</source>
        <translation>pista de pronunciación · variantes ortográficas</translation>
    </message>
    <message>
        <source>SOUNDS LIKE</source>
        <translation>SUENA COMO</translation>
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
        <translation>Separados por comas. Otras grafías que deben llevar aquí.</translation>
    </message>
    <message>
        <source>Save word</source>
        <translation>Guardar palabra</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Rellena ambos campos</translation>
    </message>
    <message>
        <source>If speech recognition mis-hears the term — type how it sounds.</source>
        <translation>Si el reconocimiento de voz oye mal el término, escribe cómo suena.</translation>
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
        <translation>No se pudo exportar el diccionario: %1</translation>
    </message>
</context>
<context>
    <name>DictionaryListView</name>
    <message>
        <source>· Dictionary</source>
        <translation>· Diccionario</translation>
    </message>
    <message>
        <source>Names &amp; terms.</source>
        <translation>Nombres y términos.</translation>
    </message>
    <message>
        <source>Polish respects every word you teach it.</source>
        <translation>El pulido respeta cada palabra que le enseñas.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>Importar CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>+  Add word</source>
        <translation>+  Añadir palabra</translation>
    </message>
    <message numerus="yes">
        <source>words</source>
        <extracomment>The word under the number of dictionary words, in the form that number takes.</extracomment>
        <translation>
            <numerusform>palabra</numerusform>
            <numerusform>palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>you taught</source>
        <translation>enseñadas por ti</translation>
    </message>
    <message>
        <source>auto-learned</source>
        <translation>aprendidas por Nolvar</translation>
    </message>
    <message>
        <source>LIVE IN POLISH</source>
        <translation>ACTIVO EN EL PULIDO</translation>
    </message>
    <message>
        <source>Active on every dictation</source>
        <translation>Activo en cada dictado</translation>
    </message>
    <message>
        <source>Opens the suggestion review deck</source>
        <translation>Abre la revisión de sugerencias</translation>
    </message>
    <message>
        <source>Nolvar noticed patterns in your dictations.</source>
        <translation>Nolvar ha notado patrones en tus dictados.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Search words, replacements, aliases…</source>
        <translation>Buscar palabras, sustituciones, alias…</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Aún no hay palabras</translation>
    </message>
    <message>
        <source>Nolvar learns as you go.</source>
        <translation>Nolvar aprende sobre la marcha.</translation>
    </message>
    <message>
        <source>When you correct a misheard word it lands here. Or add a name, brand, or term up front.</source>
        <translation>Cuando corriges una palabra mal entendida, aparece aquí. O añade de antemano un nombre, una marca o un término.</translation>
    </message>
    <message>
        <source>Add your first word</source>
        <translation>Añade tu primera palabra</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>No hay resultados para «%1».</translation>
    </message>
    <message>
        <source>No words match those filters.</source>
        <translation>Ninguna palabra coincide con esos filtros.</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Restablecer filtros</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>TAUGHT</source>
        <translation>ENSEÑADA</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>suena como</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Exportar diccionario</translation>
    </message>
    <message numerus="yes">
        <source>%n dictionary suggestions to review</source>
        <translation>
            <numerusform>%n sugerencia del diccionario para revisar</numerusform>
            <numerusform>%n sugerencias del diccionario para revisar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n things I’d like to learn</source>
        <translation>
            <numerusform>%n cosa que me gustaría aprender</numerusform>
            <numerusform>%n cosas que me gustaría aprender</numerusform>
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
        <translation>INTEGRADO</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Más acciones</translation>
    </message>
</context>
<context>
    <name>DictionarySuggestion</name>
    <message>
        <source>%1 times, last %2</source>
        <translation>%1 veces, la última %2</translation>
    </message>
</context>
<context>
    <name>EndWordError</name>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Falló el motor de audio: %1</translation>
    </message>
    <message>
        <source>End-word watcher is paused on Bluetooth audio routes.</source>
        <translation>La detección de la palabra de cierre está en pausa con audio Bluetooth.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Permiso de reconocimiento de voz denegado.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Permiso de micrófono denegado.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>El reconocimiento de voz no está disponible para este idioma.</translation>
    </message>
</context>
<context>
    <name>EndWordWatcher</name>
    <message>
        <source>End words</source>
        <translation>Palabras de cierre</translation>
    </message>
    <message>
        <source>Closes a hands-free dictation when you say an end word.</source>
        <translation>Cierra un dictado manos libres cuando dices una palabra de cierre.</translation>
    </message>
</context>
<context>
    <name>ExecutionErrorTexts</name>
    <message>
        <source>Couldn’t find %1.</source>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>Couldn’t open %1.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>Couldn’t find shortcut %1.</source>
        <translation>No se encontró el atajo %1.</translation>
    </message>
    <message>
        <source>Couldn’t run shortcut %1.</source>
        <translation>No se pudo ejecutar el atajo %1.</translation>
    </message>
    <message>
        <source>Accessibility permission is required to run keyboard commands.</source>
        <translation>Se necesita el permiso de accesibilidad para ejecutar comandos de teclado.</translation>
    </message>
    <message>
        <source>Couldn’t create the keyboard event.</source>
        <translation>No se pudo crear el evento de teclado.</translation>
    </message>
    <message>
        <source>Tell Nolvar which app to open.</source>
        <translation>Dile a Nolvar qué aplicación abrir.</translation>
    </message>
    <message>
        <source>Tell Nolvar which shortcut to run.</source>
        <translation>Dile a Nolvar qué atajo ejecutar.</translation>
    </message>
    <message>
        <source>Tell Nolvar what to search for.</source>
        <translation>Dile a Nolvar qué buscar.</translation>
    </message>
    <message>
        <source>Couldn’t find a focused window.</source>
        <translation>No se encontró ninguna ventana con el foco.</translation>
    </message>
    <message>
        <source>Couldn’t lock the screen: the desktop has no screen locker that answered.</source>
        <translation>No se pudo bloquear la pantalla: ningún bloqueador de pantalla del escritorio respondió.</translation>
    </message>
    <message>
        <source>Couldn’t turn the display off: the display has no power management.</source>
        <translation>No se pudo apagar la pantalla: no tiene gestión de energía.</translation>
    </message>
    <message>
        <source>Couldn’t change the volume: no sound output is available.</source>
        <translation>No se pudo cambiar el volumen: no hay ninguna salida de sonido disponible.</translation>
    </message>
</context>
<context>
    <name>FirstAppChoices</name>
    <message>
        <source>Use global: %1</source>
        <translation>Usar global: %1</translation>
    </message>
    <message>
        <source>Always On here</source>
        <translation>Siempre activo aquí</translation>
    </message>
    <message>
        <source>Wake Word here</source>
        <translation>Palabra de activación aquí</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard here</source>
        <translation>Panel táctil / teclado aquí</translation>
    </message>
    <message>
        <source>Follow the mode you just chose for the whole desktop.</source>
        <translation>Sigue el modo que acabas de elegir para todo el escritorio.</translation>
    </message>
    <message>
        <source>This app can capture hands-free when it is focused.</source>
        <translation>Esta aplicación puede captar manos libres cuando tiene el foco.</translation>
    </message>
    <message>
        <source>This app waits for a trigger phrase before dictation.</source>
        <translation>Esta aplicación espera una frase activadora antes de dictar.</translation>
    </message>
    <message>
        <source>This app only records from the touchpad hold or the hotkey.</source>
        <translation>Esta aplicación solo graba al mantener el panel táctil o el atajo de teclado.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepModel</name>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Una novedad rápida: el borrador está listo. Te lo envío esta tarde para que acordemos los siguientes pasos.</translation>
    </message>
    <message>
        <source>Start speaking, then pause to finish. If recording does not start, click Start recording.</source>
        <translation>Empieza a hablar y haz una pausa para terminar. Si no empieza a grabar, haz clic en Empezar a grabar.</translation>
    </message>
    <message>
        <source>Say the wake word, then your message. Pause to finish, or click Start recording to try it here.</source>
        <translation>Di la palabra de activación y luego tu mensaje. Haz una pausa para terminar o haz clic en Empezar a grabar para probarlo aquí.</translation>
    </message>
    <message>
        <source>Click Start recording, speak, then click Finish recording. You can also use your usual keyboard or pointer shortcut.</source>
        <translation>Haz clic en Empezar a grabar, habla y luego haz clic en Terminar de grabar. También puedes usar tu atajo de teclado o de puntero habitual.</translation>
    </message>
    <message>
        <source>Use example result</source>
        <translation>Usar el resultado de ejemplo</translation>
    </message>
    <message>
        <source>Finish recording</source>
        <translation>Terminar de grabar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Empezar a grabar</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar aún no pudo empezar a grabar en la isla. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>No speech was detected. Try again.</source>
        <translation>No se detectó voz. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Wake word is too short. Use at least %1 characters.</source>
        <translation>La palabra de activación es demasiado corta. Usa al menos %1 caracteres.</translation>
    </message>
    <message>
        <source>That wake word already works everywhere. Add a different app-specific phrase, or leave this blank.</source>
        <translation>Esa palabra de activación ya funciona en todas partes. Añade otra frase propia de la aplicación o deja esto en blanco.</translation>
    </message>
    <message>
        <source>Record the final onboarding phrase before saving the app setup.</source>
        <translation>Graba la frase final de la configuración inicial antes de guardar la configuración de la aplicación.</translation>
    </message>
    <message>
        <source>Write in my natural voice for this app. Keep it concise, warm, and ready to send.</source>
        <translation>Escribe con mi voz natural para esta aplicación. Que sea conciso, cercano y listo para enviar.</translation>
    </message>
    <message>
        <source>No voice profile could be made: no speaker model is installed on this computer. Your app setup is saved, and dictation by keyboard or pointer works as usual.</source>
        <translation>No se pudo crear un perfil de voz: no hay ningún modelo de locutor instalado en este equipo. La configuración de la aplicación se ha guardado y el dictado por teclado o puntero funciona como siempre.</translation>
    </message>
    <message>
        <source>%1 follows the global mode. %2</source>
        <translation>%1 sigue el modo global. %2</translation>
    </message>
    <message>
        <source>Couldn’t save the voiceprint yet. Try recording the final phrase again.</source>
        <translation>Aún no se pudo guardar la huella de voz. Prueba a grabar de nuevo la frase final.</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no voice profile could be made. Keyboard mode stays on.</source>
        <translation>Siempre activo solo escucha tu voz y no se pudo crear un perfil de voz. Se mantiene el modo teclado.</translation>
    </message>
    <message>
        <source>Address people the way I would in this app. Keep it concise, warm, and ready to send.</source>
        <translation>Dirígete a la gente como yo lo haría en esta aplicación. Que sea conciso, cercano y listo para enviar.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Instrucción personal</translation>
    </message>
    <message>
        <source>One final phrase</source>
        <translation>Una última frase</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Terminar configuración</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Guardando la huella de voz...</translation>
    </message>
    <message>
        <source>Save app setup</source>
        <translation>Guardar configuración de la aplicación</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no speaker model is installed to tell it from others. The Nolvar user guide says where to put one.</source>
        <translation>Siempre activo solo escucha tu voz y no hay ningún modelo de locutor instalado para distinguirla de otras. La guía de usuario de Nolvar explica dónde colocar uno.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepView</name>
    <message>
        <source>Tune your first app.</source>
        <translation>Ajusta tu primera aplicación.</translation>
    </message>
    <message>
        <source>Choose one app, set how messages should sound there, decide how Nolvar starts, then pick what happens after paste.</source>
        <translation>Elige una aplicación, define cómo deben sonar allí los mensajes, decide cómo se inicia Nolvar y luego qué ocurre tras pegar.</translation>
    </message>
    <message>
        <source>Your apps</source>
        <translation>Tus aplicaciones</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Buscar aplicaciones</translation>
    </message>
    <message>
        <source>Pick an app to configure.</source>
        <translation>Elige una aplicación para configurar.</translation>
    </message>
    <message>
        <source>This first profile becomes the template for how per-app settings work later.</source>
        <translation>Este primer perfil será la plantilla de cómo funcionan después los ajustes por aplicación.</translation>
    </message>
    <message>
        <source>Your personal writing style</source>
        <translation>Tu estilo de escritura personal</translation>
    </message>
    <message>
        <source>Review each setting, or keep the defaults and press Next.</source>
        <translation>Revisa cada ajuste o deja los predeterminados y pulsa Siguiente.</translation>
    </message>
    <message>
        <source>Tone &amp; writing style</source>
        <translation>Tono y estilo de escritura</translation>
    </message>
    <message>
        <source>How Nolvar starts here</source>
        <translation>Cómo se inicia Nolvar aquí</translation>
    </message>
    <message>
        <source>What happens after paste</source>
        <translation>Qué ocurre tras pegar</translation>
    </message>
    <message>
        <source>Try your app setup</source>
        <translation>Prueba la configuración de tu aplicación</translation>
    </message>
    <message>
        <source>Start with how Nolvar should rewrite text in %1. Use a tone preset for speed, or a personal instruction when the app needs a specific address style.</source>
        <translation>Empieza por cómo debe reescribir Nolvar el texto en %1. Usa un tono predefinido para ir rápido o una instrucción personal si la aplicación necesita un trato concreto.</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>esta aplicación</translation>
    </message>
    <message>
        <source>Use a tone preset</source>
        <translation>Usar un tono predefinido</translation>
    </message>
    <message>
        <source>Pick a simple register for this app.</source>
        <translation>Elige un registro sencillo para esta aplicación.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Instrucción personal</translation>
    </message>
    <message>
        <source>Describe how Nolvar should address people and polish text here.</source>
        <translation>Describe cómo debe Nolvar dirigirse a la gente y pulir el texto aquí.</translation>
    </message>
    <message>
        <source>Override the global mode only when this app needs different behavior. If you choose Wake Word, you can add a phrase that works only here.</source>
        <translation>Sustituye el modo global solo si esta aplicación necesita otro comportamiento. Si eliges Palabra de activación, puedes añadir una frase que solo funcione aquí.</translation>
    </message>
    <message>
        <source>Custom wake word for this app</source>
        <translation>Palabra de activación propia de esta aplicación</translation>
    </message>
    <message>
        <source>Example: nolvar notes</source>
        <translation>Ejemplo: nolvar notas</translation>
    </message>
    <message>
        <source>Brand wake words still work everywhere; this one is extra for %1.</source>
        <translation>Las palabras de activación de la marca siguen funcionando en todas partes; esta es adicional para %1.</translation>
    </message>
    <message>
        <source>Leave this off for documents. Choose Enter when a pasted message should send in most chat apps, or pick the app-specific shortcut that matches this app.</source>
        <translation>Déjalo desactivado para documentos. Elige Intro si un mensaje pegado debe enviarse en la mayoría de chats, o el atajo propio que corresponda a esta aplicación.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Di algo como</translation>
    </message>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Una novedad rápida: el borrador está listo. Te lo envío esta tarde para que acordemos los siguientes pasos.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>Message received</source>
        <translation>Mensaje recibido</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Tu texto terminado aparecerá aquí.</translation>
    </message>
    <message>
        <source>Your test is complete. Save this app setup below, or try again.</source>
        <translation>Tu prueba ha terminado. Guarda abajo la configuración de la aplicación o inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Speak one message, check the result here, then save this app setup.</source>
        <translation>Di un mensaje, revisa aquí el resultado y guarda la configuración de la aplicación.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Buscar aplicaciones…</translation>
    </message>
    <message>
        <source>No applications found on this computer.</source>
        <translation>No se encontraron aplicaciones en este ordenador.</translation>
    </message>
    <message>
        <source>No application matches “%1”.</source>
        <translation>Ninguna aplicación coincide con «%1».</translation>
    </message>
</context>
<context>
    <name>ForceUpdateModel</name>
    <message>
        <source>Downloading…</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>Ready — relaunching…</source>
        <translation>Lista; reiniciando…</translation>
    </message>
    <message>
        <source>Checking for update…</source>
        <translation>Buscando actualización…</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Compilación %1</translation>
    </message>
    <message>
        <source>Download from %1</source>
        <translation>Descargar de %1</translation>
    </message>
</context>
<context>
    <name>ForceUpdateOverlay</name>
    <message>
        <source>UPDATE REQUIRED</source>
        <translation>ACTUALIZACIÓN OBLIGATORIA</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Actualización obligatoria</translation>
    </message>
    <message>
        <source>A critical update is required to keep using Nolvar.</source>
        <translation>Se necesita una actualización crítica para seguir usando Nolvar.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Necesaria</translation>
    </message>
</context>
<context>
    <name>GeekHUDModel</name>
    <message>
        <source>PAUSED · IN NOLVAR</source>
        <translation>EN PAUSA · EN NOLVAR</translation>
    </message>
    <message>
        <source>Service failed</source>
        <translation>Falló el servicio</translation>
    </message>
    <message>
        <source>Open Permissions to resolve this blocker.</source>
        <translation>Abre Permisos para resolver este bloqueo.</translation>
    </message>
    <message>
        <source>Voiceprint missing</source>
        <translation>Falta la huella de voz</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Vuelve a crear tu perfil de voz en Configuración → Voz → Perfil de voz</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Cero KB</translation>
    </message>
    <message>
        <source>FAILED · %1</source>
        <translation>FALLÓ · %1</translation>
    </message>
    <message>
        <source>WARMING…</source>
        <translation>INICIANDO…</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>AURICULARES · MICRO SEGURO</translation>
    </message>
    <message>
        <source>STITCHING</source>
        <translation>UNIENDO</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>ESCUCHANDO</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>PULIENDO</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>HECHO</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FALLÓ</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Sending 15 min report...</source>
        <translation>Enviando el informe de 15 min...</translation>
    </message>
    <message>
        <source>Report sent %1 · stored yes</source>
        <translation>Informe enviado %1 · guardado sí</translation>
    </message>
    <message>
        <source>Report sent %1 · stored no</source>
        <translation>Informe enviado %1 · guardado no</translation>
    </message>
    <message>
        <source>Report failed: %1</source>
        <translation>Falló el informe: %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDUpdateBadge</name>
    <message>
        <source>Check for updates. %1</source>
        <translation>Buscar actualizaciones. %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDView</name>
    <message>
        <source>VERIFY</source>
        <translation>VERIFICAR</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation>CAL</translation>
    </message>
    <message>
        <source>SPEECH</source>
        <translation>VOZ</translation>
    </message>
    <message>
        <source>SILERO</source>
        <translation>SILERO</translation>
    </message>
    <message>
        <source>TRUST</source>
        <translation>CONFIANZA</translation>
    </message>
    <message>
        <source>Drag the panel to move it</source>
        <translation>Arrastra el panel para moverlo</translation>
    </message>
    <message>
        <source>%1 · DEV</source>
        <translation>%1 · DEV</translation>
    </message>
    <message>
        <source>SENDING</source>
        <translation>ENVIANDO</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>INFORME</translation>
    </message>
    <message>
        <source>Send a redacted 15-minute report with logs and mic diagnostics; no audio is attached</source>
        <translation>Envía un informe anonimizado de 15 minutos con registros y diagnóstico del micrófono; no se adjunta audio</translation>
    </message>
    <message>
        <source>Expand HUD</source>
        <translation>Desplegar HUD</translation>
    </message>
    <message>
        <source>Collapse HUD</source>
        <translation>Plegar HUD</translation>
    </message>
    <message>
        <source>Reset audio engine</source>
        <translation>Reiniciar el motor de audio</translation>
    </message>
    <message>
        <source>Pause always-listening</source>
        <translation>Pausar la escucha continua</translation>
    </message>
    <message>
        <source>Resume always-listening</source>
        <translation>Reanudar la escucha continua</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Haz clic para descartar</translation>
    </message>
    <message>
        <source>MIC STUCK</source>
        <translation>MICRÓFONO ATASCADO</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODO</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>MIC</translation>
    </message>
    <message>
        <source>Keep raw audio (2 h)</source>
        <translation>Conservar audio sin procesar (2 h)</translation>
    </message>
    <message>
        <source>RECENT EVENTS</source>
        <translation>EVENTOS RECIENTES</translation>
    </message>
    <message>
        <source>Retry this operation</source>
        <translation>Reintentar esta operación</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>TAREAS</translation>
    </message>
</context>
<context>
    <name>HomeGreetingModel</name>
    <message>
        <source>there</source>
        <translation>qué tal</translation>
    </message>
</context>
<context>
    <name>HomeHeader</name>
    <message>
        <source>NOLVAR · HOME</source>
        <translation>NOLVAR · INICIO</translation>
    </message>
    <message>
        <source>Hey %1.</source>
        <translation>Hola, %1.</translation>
    </message>
    <message>
        <source>Dictate anywhere with</source>
        <translation>Dicta en cualquier sitio con</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Nothing yet</source>
        <translation>Nada todavía</translation>
    </message>
    <message>
        <source>Speak your first one in.</source>
        <translation>Dicta el primero.</translation>
    </message>
    <message>
        <source>Hold %1 anywhere — Nolvar will polish what you say and paste it into the focused field. Recent dictations land here.</source>
        <translation>Mantén pulsado %1 en cualquier sitio: Nolvar pulirá lo que digas y lo pegará en el campo con el foco. Los dictados recientes aparecen aquí.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaptureService</name>
    <message>
        <source>The recording was cancelled.</source>
        <translation>Se canceló la grabación.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Ya se está grabando.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder.</source>
        <translation>No se pudo crear la carpeta de grabaciones.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>No hay ninguna sesión de grabación activa.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaveat</name>
    <message>
        <source>Not available on this desktop: the X server does not report this key.</source>
        <translation>No disponible en este escritorio: el servidor X no informa de esta tecla.</translation>
    </message>
    <message>
        <source>Opens the window menu on GNOME, Xfce and Openbox, which then takes every key.</source>
        <translation>Abre el menú de ventana en GNOME, Xfce y Openbox, que entonces captura todas las teclas.</translation>
    </message>
</context>
<context>
    <name>HotkeyPickerSheet</name>
    <message>
        <source>Choose hotkey</source>
        <translation>Elegir atajo de teclado</translation>
    </message>
    <message>
        <source>Press anywhere to start dictating. Pick a combo that doesn’t conflict with the apps you use most.</source>
        <translation>Púlsalo en cualquier sitio para empezar a dictar. Elige una combinación que no choque con las aplicaciones que más usas.</translation>
    </message>
</context>
<context>
    <name>HotkeyPreferenceService</name>
    <message>
        <source>Alt+Space</source>
        <translation>Alt+Espacio</translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation>Ctrl+Espacio</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Space</source>
        <translation>Ctrl+Mayús+Espacio</translation>
    </message>
    <message>
        <source>Alt+Shift+Space</source>
        <translation>Alt+Mayús+Espacio</translation>
    </message>
    <message>
        <source>Fn key</source>
        <translation>Tecla Fn</translation>
    </message>
</context>
<context>
    <name>InputModeStepModel</name>
    <message>
        <source>%1 permission is required for Always On. Grant it below, then pick Always On again.</source>
        <translation>Se necesita el permiso de %1 para Siempre activo. Concédelo abajo y vuelve a elegir Siempre activo.</translation>
    </message>
</context>
<context>
    <name>InputModeStepView</name>
    <message>
        <source>Find your rhythm.</source>
        <translation>Encuentra tu ritmo.</translation>
    </message>
    <message>
        <source>Pick the global input mode for this computer. You can still override it later for specific apps.</source>
        <translation>Elige el modo de entrada global de este equipo. Más tarde puedes cambiarlo para aplicaciones concretas.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Siempre activo</translation>
    </message>
    <message>
        <source>Hands-free. Nolvar listens for your enrolled voice and captures full utterances automatically.</source>
        <translation>Manos libres. Nolvar escucha la voz de tu perfil y capta frases completas automáticamente.</translation>
    </message>
    <message>
        <source>Best when you want dictation to feel invisible.</source>
        <translation>Ideal si quieres que el dictado sea invisible.</translation>
    </message>
    <message>
        <source>Wake Word</source>
        <translation>Palabra de activación</translation>
    </message>
    <message>
        <source>Say a trigger phrase first, then dictate. The mic is hot, but the capture waits for intent.</source>
        <translation>Di primero una frase activadora y luego dicta. El micrófono está abierto, pero la captura espera tu intención.</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard</source>
        <translation>Panel táctil / teclado</translation>
    </message>
    <message>
        <source>Push-to-talk. Double-press-hold on the touchpad or mouse, or hold %1, speak, release.</source>
        <translation>Pulsar para hablar. Doble pulsación mantenida en el panel táctil o el ratón, o mantén %1, habla y suelta.</translation>
    </message>
    <message>
        <source>Best when you want explicit capture every time.</source>
        <translation>Ideal si quieres una captura explícita cada vez.</translation>
    </message>
    <message>
        <source>Always On is locked in. It arms itself automatically right after your voiceprint is saved at the First App step — until then Nolvar stays in push-to-talk.</source>
        <translation>Siempre activo queda fijado. Se activa solo justo después de guardar tu huella de voz en el paso Primera aplicación; hasta entonces Nolvar usa pulsar para hablar.</translation>
    </message>
    <message>
        <source>This is the default for every app. The next setup step lets you tune one app differently, including a custom wake word and after-paste action.</source>
        <translation>Este es el predeterminado para todas las aplicaciones. El siguiente paso te permite ajustar una aplicación de otra forma, con una palabra de activación propia y una acción tras pegar.</translation>
    </message>
    <message>
        <source>Best when you want hands-free, started by a spoken word.</source>
        <translation>Ideal si quieres manos libres, con inicio por una palabra dicha.</translation>
    </message>
</context>
<context>
    <name>InsightsFigures</name>
    <message>
        <source>Casual</source>
        <translation>Informal</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Trabajo informal</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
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
        <translation>MAPA DE 30 DÍAS</translation>
    </message>
    <message>
        <source>less</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>more</source>
        <translation>más</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message numerus="yes">
        <source>sessions</source>
        <extracomment>The word under the number of sessions, in the form that number takes.</extracomment>
        <translation>
            <numerusform>sesión</numerusform>
            <numerusform>sesiones</numerusform>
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
        <translation>· Estadísticas</translation>
    </message>
    <message>
        <source>30 days of voice.</source>
        <translation>30 días de voz.</translation>
    </message>
    <message>
        <source>Empty for now</source>
        <translation>Vacío por ahora</translation>
    </message>
    <message>
        <source>Dictate to fill these.</source>
        <translation>Dicta para llenarlo.</translation>
    </message>
    <message>
        <source>Once you dictate a few times, the breakdown lights up — total words, time saved, top apps, tones, and a 30-day heatmap.</source>
        <translation>Tras dictar unas cuantas veces, el resumen se llena: total de palabras, tiempo ahorrado, aplicaciones principales, tonos y un mapa de 30 días.</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>palabras en total</translation>
    </message>
    <message>
        <source>saved (typing)</source>
        <translation>ahorrado (al teclear)</translation>
    </message>
    <message>
        <source>Top apps</source>
        <translation>Aplicaciones principales</translation>
    </message>
    <message>
        <source>Your most-used hosts will appear here.</source>
        <translation>Aquí aparecerán las aplicaciones que más usas.</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Tonos</translation>
    </message>
    <message>
        <source>Most-applied tone presets.</source>
        <translation>Tonos predefinidos más usados.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageGroup</name>
    <message>
        <source>LANGUAGE</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Menus, settings, and the island. What you dictate in is separate — see Voice settings.</source>
        <translation>Menús, configuración y la isla. El idioma en que dictas es aparte: ve a la configuración de Voz.</translation>
    </message>
    <message>
        <source>The language Nolvar’s interface speaks — same fourteen as the website. Dictation understands your spoken languages either way.</source>
        <translation>El idioma de la interfaz de Nolvar: los mismos catorce que el sitio web. El dictado entiende tus idiomas hablados en cualquier caso.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageModel</name>
    <message>
        <source>Match system</source>
        <translation>Igual que el sistema</translation>
    </message>
    <message>
        <source>Follows your system’s preferred language</source>
        <translation>Sigue el idioma preferido del sistema</translation>
    </message>
</context>
<context>
    <name>InterfacePane</name>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Language and visual chrome around the assistant — backdrop and screen-edge glow. None of it affects dictation.</source>
        <translation>Idioma y elementos visuales del asistente: fondo y brillo en el borde de la pantalla. Nada de esto afecta al dictado.</translation>
    </message>
    <message>
        <source>BACKDROP</source>
        <translation>FONDO</translation>
    </message>
    <message>
        <source>Ambient backdrop</source>
        <translation>Fondo ambiental</translation>
    </message>
    <message>
        <source>Slowly-drifting brand-coloured particles behind the main window. Visual only — no effect on dictation.</source>
        <translation>Partículas con los colores de la marca que flotan despacio tras la ventana principal. Solo visual; no afecta al dictado.</translation>
    </message>
    <message>
        <source>OVERLAYS</source>
        <translation>SUPERPOSICIONES</translation>
    </message>
    <message>
        <source>Ambient screen glow</source>
        <translation>Brillo ambiental de pantalla</translation>
    </message>
    <message>
        <source>A 10-pixel gradient line at the top of the display that pulses with the assistant’s state. Always above all windows; click-through, never blocks interaction. Calm in idle, brighter when listening, cyan during transcription.</source>
        <translation>Una línea degradada de 10 píxeles en la parte superior de la pantalla que late según el estado del asistente. Siempre sobre todas las ventanas; deja pasar los clics y nunca bloquea. Tenue en reposo, más intensa al escuchar, cian al transcribir.</translation>
    </message>
</context>
<context>
    <name>IslandStore</name>
    <message>
        <source>Raw</source>
        <comment>Chip: revert to unpolished transcript</comment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Couldn’t paste — press Ctrl+Alt+V to insert it</source>
        <translation>No se pudo pegar: pulsa Ctrl+Alt+V para insertarlo</translation>
    </message>
    <message>
        <source>Couldn’t change the text in the app</source>
        <translation>No se pudo cambiar el texto en la aplicación</translation>
    </message>
    <message>
        <source>Polish in language</source>
        <translation>Pulir en el idioma</translation>
    </message>
    <message>
        <source>No languages set — open Settings → Voice → Languages I speak</source>
        <translation>No hay idiomas: abre Configuración → Voz → Idiomas que hablo</translation>
    </message>
    <message>
        <source>Auto-detect (reset)</source>
        <translation>Detección automática (restablecer)</translation>
    </message>
    <message>
        <source>READY · CTRL+V TO PASTE</source>
        <translation>LISTO · CTRL+V PARA PEGAR</translation>
    </message>
    <message>
        <source>PASTED IN %1 · %2 AGAIN</source>
        <translation>PEGADO EN %1 · %2 DE NUEVO</translation>
    </message>
    <message>
        <source>TAP A TONE TO RE-POLISH</source>
        <translation>TOCA UN TONO PARA VOLVER A PULIR</translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>Puliendo</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>AURICULARES · MICRO SEGURO</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Verifying voice</source>
        <translation>Verificando la voz</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Transcribiendo</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>Error al pegar</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Pegado</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Uniendo</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Ctrl+C %1</source>
        <translation>Ctrl+C %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>SIEMPRE</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>PALABRA</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TECLA</translation>
    </message>
    <message>
        <source>Echo cancelling or noise suppression on your microphone may suppress your voice</source>
        <translation>La cancelación de eco o la supresión de ruido del micrófono pueden suprimir tu voz</translation>
    </message>
    <message>
        <source>Mic stopped — tap to restart</source>
        <translation>Micrófono detenido: toca para reiniciar</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configuración</translation>
    </message>
    <message>
        <source>No sound settings installed</source>
        <translation>No hay configuración de sonido instalada</translation>
    </message>
    <message>
        <source>fix</source>
        <translation>arregla</translation>
    </message>
    <message>
        <source>Grant the required permission or open the system settings</source>
        <translation>Conceder el permiso necesario o abrir la configuración del sistema</translation>
    </message>
    <message>
        <source>reload</source>
        <translation>cargar</translation>
    </message>
    <message>
        <source>Restart the failed service</source>
        <translation>Reiniciar el servicio que falló</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>cambiar</translation>
    </message>
    <message>
        <source>Switch listen mode</source>
        <translation>Cambiar el modo de escucha</translation>
    </message>
    <message>
        <source>enroll</source>
        <translation>perfil</translation>
    </message>
    <message>
        <source>Enroll your voice so always-on dictation can identify you</source>
        <translation>Crear tu perfil de voz para que el dictado siempre activo te reconozca</translation>
    </message>
    <message>
        <source>Run the environment calibration wizard</source>
        <translation>Abrir el asistente de calibración del entorno</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>iniciar</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Reiniciar la escucha</translation>
    </message>
    <message>
        <source>rec</source>
        <translation>rec</translation>
    </message>
    <message>
        <source>Recording — speak now</source>
        <translation>Grabando: habla ahora</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>anular</translation>
    </message>
    <message>
        <source>Cancel and discard this dictation</source>
        <translation>Cancelar y descartar este dictado</translation>
    </message>
    <message>
        <source>send</source>
        <translation>enviar</translation>
    </message>
    <message>
        <source>Stop recording and polish what was said</source>
        <translation>Detener la grabación y pulir lo dicho</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>parar</translation>
    </message>
    <message>
        <source>Abort the polish — keeps you in the same context</source>
        <translation>Interrumpir el pulido sin salir del contexto</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>ajustar</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>atrás</translation>
    </message>
    <message>
        <source>Undo — step back to the previous polish state</source>
        <translation>Deshacer: volver al estado de pulido anterior</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>rehacer</translation>
    </message>
    <message>
        <source>Redo — step forward to the next polish state</source>
        <translation>Rehacer: avanzar al siguiente estado de pulido</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <source>Dismiss this answer</source>
        <translation>Descartar esta respuesta</translation>
    </message>
    <message>
        <source>again</source>
        <translation>repetir</translation>
    </message>
    <message>
        <source>Discard and start a new dictation</source>
        <translation>Descartar y empezar un dictado nuevo</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copiar</translation>
    </message>
    <message>
        <source>Copy the polished message to the clipboard</source>
        <translation>Copiar el mensaje pulido al portapapeles</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>pegar</translation>
    </message>
    <message>
        <source>Try pasting again into the current focused field</source>
        <translation>Volver a pegar en el campo que tiene el foco</translation>
    </message>
    <message>
        <source>Dismiss — your message stays on the clipboard, paste with Ctrl+Alt+V anywhere</source>
        <translation>Descartar: tu mensaje sigue en el portapapeles, pégalo con Ctrl+Alt+V donde quieras</translation>
    </message>
    <message>
        <source>back</source>
        <translation>atrás</translation>
    </message>
    <message>
        <source>Back to intensity</source>
        <translation>Volver a la intensidad</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>aplicar</translation>
    </message>
    <message>
        <source>Cancel and return to the answer</source>
        <translation>Cancelar y volver a la respuesta</translation>
    </message>
    <message>
        <source>next</source>
        <translation>sig.</translation>
    </message>
    <message>
        <source>Next: pick a tone</source>
        <translation>Siguiente: elige un tono</translation>
    </message>
    <message>
        <source>Something went wrong — see the message above</source>
        <translation>Algo salió mal: lee el mensaje de arriba</translation>
    </message>
    <message>
        <source>Dismiss this error</source>
        <translation>Descartar este error</translation>
    </message>
    <message>
        <source>Restart the microphone</source>
        <translation>Reiniciar el micrófono</translation>
    </message>
    <message>
        <source>Polish follows the settings and writing samples of the app in front</source>
        <translation>El pulido sigue los ajustes y los ejemplos de la aplicación en primer plano</translation>
    </message>
    <message>
        <source>Paste the last Nolvar dictation again</source>
        <translation>Volver a pegar el último dictado de Nolvar</translation>
    </message>
    <message>
        <source>Translating into another language is not available yet</source>
        <translation>La traducción a otro idioma aún no está disponible</translation>
    </message>
    <message>
        <source>Switch language for the next re-polish</source>
        <translation>Cambiar el idioma del próximo pulido</translation>
    </message>
    <message>
        <source>Language pinned: %1 — tap to change</source>
        <translation>Idioma fijado: %1. Toca para cambiarlo</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>Restarting the speech classifier…</source>
        <translation>Reiniciando el clasificador de voz…</translation>
    </message>
    <message>
        <source>Voice detection is offline — tap to restart</source>
        <translation>La detección de voz está desconectada: toca para reiniciar</translation>
    </message>
    <message>
        <source>Speaker gate dropped your last utterance — click to force-send it through</source>
        <translation>El filtro de voz descartó tu última frase: haz clic para enviarla igualmente</translation>
    </message>
    <message>
        <source>Active app: %1</source>
        <translation>Aplicación activa: %1</translation>
    </message>
    <message>
        <source>Polish in the voice of messages you’ve written in this app</source>
        <translation>Pulir con el estilo de los mensajes que has escrito en esta aplicación</translation>
    </message>
    <message>
        <source>Polish using your own free-form instruction for this app</source>
        <translation>Pulir con tu propia instrucción libre para esta aplicación</translation>
    </message>
    <message>
        <source>Polish using my samples</source>
        <translation>Pulir con mis ejemplos</translation>
    </message>
    <message>
        <source>Polish using my custom prompt</source>
        <translation>Pulir con mi instrucción personalizada</translation>
    </message>
    <message>
        <source>My samples</source>
        <translation>Mis ejemplos</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Revert to the unpolished transcribed text</source>
        <translation>Volver al texto transcrito sin pulir</translation>
    </message>
    <message>
        <source>No specific tone — model uses a neutral register.</source>
        <translation>Sin tono concreto: el modelo usa un registro neutro.</translation>
    </message>
    <message>
        <source>Use the global dictation mode</source>
        <translation>Usar el modo de dictado global</translation>
    </message>
    <message>
        <source>Always listening in this app</source>
        <translation>Siempre escuchando en esta aplicación</translation>
    </message>
    <message>
        <source>Wait for the wake word in this app</source>
        <translation>Esperar la palabra de activación en esta aplicación</translation>
    </message>
    <message>
        <source>Mic off in this app — hotkey only</source>
        <translation>Micrófono apagado en esta aplicación: solo atajo de teclado</translation>
    </message>
    <message>
        <source>Polish again at another intensity or tone, in the app you dictated into</source>
        <translation>Pulir de nuevo con otra intensidad o tono, en la app donde dictaste</translation>
    </message>
    <message>
        <source>Apply the changes and polish again in the app you dictated into</source>
        <translation>Aplicar los cambios y pulir de nuevo en la app donde dictaste</translation>
    </message>
    <message>
        <source>tune</source>
        <translation>calibra</translation>
    </message>
    <message>
        <source>wait…</source>
        <translation>espera</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>resend</source>
        <translation>reenvía</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Polish language</source>
        <translation>Idioma del pulido</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>PRIMARY</source>
        <translation>PRINCIPAL</translation>
    </message>
    <message>
        <source>Primary — wake-word listens in this language</source>
        <translation>Principal: la palabra de activación escucha en este idioma</translation>
    </message>
    <message>
        <source>Make primary — wake-word listens in this language</source>
        <translation>Hacer principal: la palabra de activación escucha en este idioma</translation>
    </message>
</context>
<context>
    <name>LanguageStepView</name>
    <message>
        <source>Speak your language.</source>
        <translation>Habla tu idioma.</translation>
    </message>
    <message>
        <source>Choose the languages you use. Your first choice becomes the default; you can add as many as you like.</source>
        <translation>Elige los idiomas que usas. El primero será el predeterminado; puedes añadir tantos como quieras.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Find a language</source>
        <translation>Buscar un idioma</translation>
    </message>
    <message>
        <source>PRIMARY</source>
        <translation>PRINCIPAL</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>Ningún idioma coincide con «%1».</translation>
    </message>
    <message>
        <source>Your first pick is the primary dictation language.</source>
        <translation>Tu primera elección es el idioma de dictado principal.</translation>
    </message>
</context>
<context>
    <name>LearnStepModel</name>
    <message>
        <source>Mode 1 · Touchpad / Keyboard</source>
        <translation>Modo 1 · Panel táctil / teclado</translation>
    </message>
    <message>
        <source>Double-press. Speak. Release.</source>
        <translation>Doble pulsación. Habla. Suelta.</translation>
    </message>
    <message>
        <source>Watch the gesture, then try it below with your touchpad or mouse. You can also hold %1 on your keyboard.</source>
        <translation>Mira el gesto y pruébalo abajo con el panel táctil o el ratón. También puedes mantener %1 en el teclado.</translation>
    </message>
    <message>
        <source>With Nolvar, I double-click and hold, speak naturally, and release when the message is ready.</source>
        <translation>Con Nolvar, hago doble clic y mantengo, hablo con naturalidad y suelto cuando el mensaje está listo.</translation>
    </message>
    <message>
        <source>Double-press hold above</source>
        <translation>Doble pulsación mantenida arriba</translation>
    </message>
    <message>
        <source>Mode 2 · Wake Word</source>
        <translation>Modo 2 · Palabra de activación</translation>
    </message>
    <message>
        <source>Say the wake word, then dictate.</source>
        <translation>Di la palabra de activación y luego dicta.</translation>
    </message>
    <message>
        <source>Your wake word is the invitation. Say it, then speak naturally.</source>
        <translation>Tu palabra de activación es la invitación. Dila y habla con naturalidad.</translation>
    </message>
    <message>
        <source>Help me turn rough speech into clear text that sounds like me.</source>
        <translation>Ayúdame a convertir lo que digo en un texto claro que suene a mí.</translation>
    </message>
    <message>
        <source>Arm wake word</source>
        <translation>Activar palabra de activación</translation>
    </message>
    <message>
        <source>Mode 3 · Always On</source>
        <translation>Modo 3 · Siempre activo</translation>
    </message>
    <message>
        <source>Just start talking.</source>
        <translation>Empieza a hablar, sin más.</translation>
    </message>
    <message>
        <source>No keys, no wake word. Start speaking and pause when you’re done.</source>
        <translation>Sin teclas ni palabra de activación. Empieza a hablar y haz una pausa al terminar.</translation>
    </message>
    <message>
        <source>When I just start talking, Nolvar listens for the end of my sentence and keeps the workflow moving.</source>
        <translation>Cuando empiezo a hablar, Nolvar espera el final de mi frase y el trabajo sigue su curso.</translation>
    </message>
    <message>
        <source>Just start talking</source>
        <translation>Empieza a hablar, sin más</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>el atajo de dictado</translation>
    </message>
    <message>
        <source>While holding, say this</source>
        <translation>Mientras mantienes, di esto</translation>
    </message>
    <message>
        <source>Wake word + phrase</source>
        <translation>Palabra de activación + frase</translation>
    </message>
    <message>
        <source>Start speaking with this</source>
        <translation>Empieza a hablar con esto</translation>
    </message>
    <message>
        <source>Say this</source>
        <translation>Di esto</translation>
    </message>
    <message>
        <source>Hold inside the practice area while speaking. Release to finish the sample.</source>
        <translation>Mantén pulsado dentro de la zona de práctica mientras hablas. Suelta para terminar la muestra.</translation>
    </message>
    <message>
        <source>This shows hands-free capture: once armed, the island starts when voice appears and stops when you pause.</source>
        <translation>Así funciona la captura manos libres: una vez activada, la isla empieza cuando aparece la voz y se detiene cuando haces una pausa.</translation>
    </message>
    <message>
        <source>Speak naturally. This becomes part of the local voiceprint.</source>
        <translation>Habla con naturalidad. Esto pasa a formar parte de la huella de voz local.</translation>
    </message>
    <message>
        <source>Choose default mode</source>
        <translation>Elegir modo predeterminado</translation>
    </message>
    <message>
        <source>Next mode</source>
        <translation>Siguiente modo</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Guardando la huella de voz...</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Termina en la isla</translation>
    </message>
    <message>
        <source>Saving voiceprint</source>
        <translation>Guardando la huella de voz</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Phrase added</source>
        <translation>Frase añadida</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>Esperando la palabra de activación</translation>
    </message>
    <message>
        <source>Wake word recognized</source>
        <translation>Palabra de activación reconocida</translation>
    </message>
    <message>
        <source>Waiting for voice</source>
        <translation>Esperando la voz</translation>
    </message>
    <message>
        <source>Voice detected</source>
        <translation>Voz detectada</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Recording in the island</source>
        <translation>Grabando en la isla</translation>
    </message>
    <message>
        <source>Sample added</source>
        <translation>Muestra añadida</translation>
    </message>
    <message>
        <source>Listening for “%1”</source>
        <translation>Escuchando «%1»</translation>
    </message>
    <message>
        <source>Armed for your voice</source>
        <translation>Preparado para tu voz</translation>
    </message>
    <message>
        <source>Starting the listener…</source>
        <translation>Iniciando la escucha…</translation>
    </message>
    <message>
        <source>Arm Always On</source>
        <translation>Activar Siempre activo</translation>
    </message>
    <message>
        <source>Say “%1,” then the training phrase.</source>
        <translation>Di «%1,» y luego la frase de práctica.</translation>
    </message>
    <message>
        <source>Keep speaking naturally, then pause.</source>
        <translation>Sigue hablando con naturalidad y luego haz una pausa.</translation>
    </message>
    <message>
        <source>Continue to the next mode.</source>
        <translation>Continúa al siguiente modo.</translation>
    </message>
    <message>
        <source>Say “%1,” followed by the training phrase.</source>
        <translation>Di «%1,» seguido de la frase de práctica.</translation>
    </message>
    <message>
        <source>The gate opened. The island is about to capture the phrase.</source>
        <translation>La puerta se abrió. La isla va a captar la frase.</translation>
    </message>
    <message>
        <source>Start talking. Always On begins from voice activity instead of a button.</source>
        <translation>Empieza a hablar. Siempre activo arranca con la actividad de voz, no con un botón.</translation>
    </message>
    <message>
        <source>Speech is present. The island is opening the capture.</source>
        <translation>Hay voz. La isla está abriendo la captura.</translation>
    </message>
    <message>
        <source>Exactly like daily use: the listener wakes on the word, records your thought, and stops when you pause.</source>
        <translation>Igual que en el uso diario: la escucha se activa con la palabra, graba tu idea y se detiene cuando haces una pausa.</translation>
    </message>
    <message>
        <source>Listening starts automatically — just begin speaking. The button below re-arms it.</source>
        <translation>La escucha empieza sola: basta con empezar a hablar. El botón de abajo la vuelve a activar.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the phrase again.</source>
        <translation>No se oyó nada. Di la frase de nuevo.</translation>
    </message>
    <message>
        <source>This shows the wake word at work: first the wake word is recognized, then Nolvar records the thought that follows.</source>
        <translation>Aquí ves la palabra de activación en acción: primero se reconoce la palabra de activación y luego Nolvar graba la idea que sigue.</translation>
    </message>
    <message>
        <source>Nolvar hasn’t heard “%1” yet; the wake word may not be recognized in every voice and language. Arm it with the button below, or skip this mode for now.</source>
        <translation>Nolvar aún no ha oído «%1»; la palabra de activación puede no reconocerse en todas las voces e idiomas. Actívala con el botón de abajo u omite este modo por ahora.</translation>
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
        <translation>Saltar este modo por ahora</translation>
    </message>
    <message>
        <source>First say</source>
        <translation>Primero di</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Then say</source>
        <translation>Luego di</translation>
    </message>
    <message>
        <source>Your words, ready to use</source>
        <translation>Tus palabras, listas para usar</translation>
    </message>
    <message>
        <source>Your onboarding message will appear here...</source>
        <translation>Tu mensaje de bienvenida aparecerá aquí...</translation>
    </message>
    <message>
        <source>Training message</source>
        <translation>Mensaje de práctica</translation>
    </message>
    <message>
        <source>Voice matching stays on this computer.</source>
        <translation>La comparación de voz se queda en este equipo.</translation>
    </message>
</context>
<context>
    <name>LibraryCSV</name>
    <message>
        <source>missing term or replacement</source>
        <translation>falta el término o el reemplazo</translation>
    </message>
    <message>
        <source>missing trigger or body</source>
        <translation>falta el activador o el texto</translation>
    </message>
    <message>
        <source>trigger must be ≥ 2 chars</source>
        <translation>el activador debe tener al menos 2 caracteres</translation>
    </message>
</context>
<context>
    <name>LibraryDeleteButton</name>
    <message>
        <source>Click again to delete</source>
        <translation>Haz clic otra vez para eliminar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>LibraryExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>LibraryExportFile</name>
    <message>
        <source>%1 is not a file on this computer.</source>
        <translation>%1 no es un archivo de este ordenador.</translation>
    </message>
    <message>
        <source>“%1” is a link to another place. Choose another name.</source>
        <translation>«%1» es un enlace a otro lugar. Elige otro nombre.</translation>
    </message>
    <message>
        <source>“%1” does not say which folder it goes in. Choose the folder in the dialog.</source>
        <translation>«%1» no indica en qué carpeta guardarlo. Elige la carpeta en el diálogo.</translation>
    </message>
</context>
<context>
    <name>LibraryFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Subir una carpeta</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>LibraryFileReader</name>
    <message>
        <source>Couldn’t read the file: %1</source>
        <translation>No se pudo leer el archivo: %1</translation>
    </message>
    <message>
        <source>it is larger than 4 MB.</source>
        <translation>supera los 4 MB.</translation>
    </message>
    <message>
        <source>its text encoding is not recognised.</source>
        <translation>no se reconoce su codificación de texto.</translation>
    </message>
</context>
<context>
    <name>LibraryImportModel</name>
    <message>
        <source>Import snippets</source>
        <translation>Importar fragmentos</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Importar diccionario</translation>
    </message>
    <message>
        <source>Couldn’t save the imported rows: %1</source>
        <translation>No se pudieron guardar las filas importadas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their trigger is in your snippets already or comes earlier in this file.</source>
        <translation>
            <numerusform>Se omitirá %n fila: su activador ya está en tus fragmentos o aparece antes en este archivo.</numerusform>
            <numerusform>Se omitirán %n filas: su activador ya está en tus fragmentos o aparece antes en este archivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their term is in your dictionary already or comes earlier in this file.</source>
        <translation>
            <numerusform>Se omitirá %n fila: su término ya está en tu diccionario o aparece antes en este archivo.</numerusform>
            <numerusform>Se omitirán %n filas: su término ya está en tu diccionario o aparece antes en este archivo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryImportSheet</name>
    <message>
        <source>Choose CSV file to import</source>
        <translation>Elige el archivo CSV que importar</translation>
    </message>
    <message>
        <source>CSV or text files (*.csv *.txt)</source>
        <translation>Archivos CSV o de texto (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>CSV FORMAT</source>
        <translation>FORMATO CSV</translation>
    </message>
    <message>
        <source>First row is the header. Up to %1 rows per import. Multi-line cells supported with &lt;code&gt;&quot;…&quot;&lt;/code&gt; quotes.</source>
        <translation>La primera fila es la cabecera. Hasta %1 filas por importación. Se admiten celdas de varias líneas entre comillas &lt;code&gt;&quot;…&quot;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Drop a CSV here or pick one</source>
        <translation>Suelta un CSV aquí o elige uno</translation>
    </message>
    <message>
        <source>We’ll show you a summary before anything lands in your library.</source>
        <translation>Te mostraremos un resumen antes de que nada llegue a tu biblioteca.</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>Parsing %1…</source>
        <translation>Analizando %1…</translation>
    </message>
    <message>
        <source>CAP: %1 ROWS</source>
        <translation>LÍMITE: %1 FILAS</translation>
    </message>
    <message>
        <source>ready to import</source>
        <translation>listas para importar</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>omitidas</translation>
    </message>
    <message>
        <source>WHY SOME ROWS WERE SKIPPED</source>
        <translation>POR QUÉ SE OMITIERON ALGUNAS FILAS</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>Pick another</source>
        <translation>Elegir otro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>Nada que importar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>LibraryPresentation</name>
    <message>
        <source>Uncategorised</source>
        <translation>Sin categoría</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lugares</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>You taught</source>
        <translation>Enseñadas por ti</translation>
    </message>
    <message>
        <source>Auto-learned</source>
        <translation>Aprendidas por Nolvar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
</context>
<context>
    <name>LibraryReplaceSheet</name>
    <message>
        <source>Replace “%1”?</source>
        <translation>¿Reemplazar «%1»?</translation>
    </message>
    <message>
        <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
        <translation>Ya hay un archivo con este nombre en esta carpeta. Al reemplazarlo se sobrescribe su contenido.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
</context>
<context>
    <name>LibraryStoreWrite</name>
    <message>
        <source>Couldn’t save: %1</source>
        <translation>No se pudo guardar: %1</translation>
    </message>
</context>
<context>
    <name>LiveFlushDelivery</name>
    <message>
        <source>an unknown application</source>
        <translation>una aplicación desconocida</translation>
    </message>
    <message>
        <source>Saved to the clipboard for %1: “%2”</source>
        <translation>Guardado en el portapapeles para %1: «%2»</translation>
    </message>
    <message>
        <source>Pasted into %1 and sent: “%2”</source>
        <translation>Pegado en %1 y enviado: «%2»</translation>
    </message>
    <message>
        <source>Pasted into %1: “%2”</source>
        <translation>Pegado en %1: «%2»</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted: “%1”</source>
        <translation>En el portapapeles, sin pegar: «%1»</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted (%1): “%2”</source>
        <translation>En el portapapeles, sin pegar (%1): «%2»</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>Listening…</source>
        <translation>Escuchando…</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Puliendo…</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Pegado</translation>
    </message>
    <message>
        <source>Last attempt failed</source>
        <translation>Falló el último intento</translation>
    </message>
    <message>
        <source>Paused for audio route</source>
        <translation>En pausa por la ruta de audio</translation>
    </message>
    <message>
        <source>Ambient listening</source>
        <translation>Escucha ambiental</translation>
    </message>
    <message>
        <source>Hold %1 to dictate</source>
        <translation>Mantén %1 para dictar</translation>
    </message>
    <message>
        <source>Match system</source>
        <translation>Igual que el sistema</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Open Nolvar</source>
        <translation>Abrir Nolvar</translation>
    </message>
    <message>
        <source>Copy last transcript</source>
        <translation>Copiar la última transcripción</translation>
    </message>
    <message>
        <source>Pause ambient listening</source>
        <translation>Pausar la escucha ambiental</translation>
    </message>
    <message>
        <source>Start ambient listening</source>
        <translation>Iniciar la escucha ambiental</translation>
    </message>
    <message>
        <source>Restart voice detection</source>
        <translation>Reiniciar la detección de voz</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>No transcript yet</source>
        <translation>Aún no hay transcripciones</translation>
    </message>
    <message>
        <source>Your dictations land here once you have dictated something.</source>
        <translation>Tus dictados aparecerán aquí cuando hayas dictado algo.</translation>
    </message>
    <message>
        <source>Ambient listening is off</source>
        <translation>La escucha ambiental está desactivada</translation>
    </message>
    <message>
        <source>Nolvar listens only while you hold the hotkey. To listen hands-free, choose Wake word or Always on under Settings, Activation.</source>
        <translation>Nolvar solo escucha mientras mantienes el atajo. Para escuchar manos libres, elige Palabra de activación o Siempre activo en Configuración, Activación.</translation>
    </message>
    <message>
        <source>Finish setting up first</source>
        <translation>Termina primero la configuración</translation>
    </message>
    <message>
        <source>The settings open once the setup in the Nolvar window is done.</source>
        <translation>La configuración se abre cuando termines la configuración inicial en la ventana de Nolvar.</translation>
    </message>
    <message>
        <source>Nolvar — %1</source>
        <translation>Nolvar — %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Voice detection restarted</source>
        <translation>Detección de voz reiniciada</translation>
    </message>
    <message>
        <source>Nolvar is listening for speech again with a fresh start.</source>
        <translation>Nolvar vuelve a escuchar la voz desde cero.</translation>
    </message>
    <message>
        <source>Voice detection could not be restarted</source>
        <translation>No se pudo reiniciar la detección de voz</translation>
    </message>
    <message>
        <source>Quit Nolvar and open it again to start voice detection afresh.</source>
        <translation>Sal de Nolvar y vuelve a abrirlo para reiniciar la detección de voz.</translation>
    </message>
    <message>
        <source>Sign in to dictate</source>
        <translation>Inicia sesión para dictar</translation>
    </message>
    <message>
        <source>Voice detection has started afresh. In Keyboard mode Nolvar listens only while you hold the hotkey.</source>
        <translation>La detección de voz se ha reiniciado. En el modo Teclado, Nolvar solo escucha mientras mantienes pulsado el atajo.</translation>
    </message>
    <message>
        <source>Waiting for your keyring</source>
        <translation>Esperando a tu llavero</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerModel</name>
    <message>
        <source>Follows whatever the system picks</source>
        <translation>Sigue lo que elija el sistema</translation>
    </message>
    <message>
        <source>Follows whatever the system picks (currently %1)</source>
        <translation>Sigue lo que elija el sistema (ahora %1)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Currently the system default</source>
        <translation>Ahora es el predeterminado del sistema</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerSheet</name>
    <message>
        <source>Choose microphone</source>
        <translation>Elegir micrófono</translation>
    </message>
    <message>
        <source>Pick which mic Nolvar captures from. On Bluetooth headphones, choose your computer’s built-in mic to keep music and video in full stereo — the headset’s own mic would drop everything to mono.</source>
        <translation>Elige de qué micrófono capta Nolvar. Con auriculares Bluetooth, elige el micrófono integrado del equipo para mantener la música y el vídeo en estéreo: el micrófono de los auriculares lo pasaría todo a mono.</translation>
    </message>
</context>
<context>
    <name>NetworkReachability</name>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Detects offline / online transitions so the polish layer can degrade gracefully.</source>
        <translation>Detecta los cambios entre sin conexión y en línea para que el pulido se degrade con suavidad.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
</context>
<context>
    <name>NolvarAlert</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OnboardingFlowView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>OnboardingMessagePreview</name>
    <message>
        <source>Example email</source>
        <translation>Correo de ejemplo</translation>
    </message>
    <message>
        <source>Tomorrow’s presentation</source>
        <translation>La presentación de mañana</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is ready for your review. Please let me know if you have any feedback before tomorrow’s meeting.</source>
        <translation>Hola, Maya:

La presentación está lista para que la revises. Dime si tienes algún comentario antes de la reunión de mañana.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is complete. Please review it ahead of tomorrow’s meeting so we can confirm the next steps.</source>
        <translation>Hola, Maya:

La presentación está terminada. Revísala antes de la reunión de mañana para que podamos confirmar los siguientes pasos.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation’s ready. Take a look when you have a moment — we can go through your feedback tomorrow.</source>
        <translation>Hola, Maya:

La presentación ya está. Échale un vistazo cuando puedas; mañana vemos tus comentarios.</translation>
    </message>
    <message>
        <source>Maya — presentation’s ready. A quick review today, and we’re set for tomorrow.</source>
        <translation>Maya: presentación lista. Un repaso rápido hoy y mañana lo tenemos.</translation>
    </message>
    <message>
        <source>Hey Maya,

All done with the presentation! Have a look when you get a chance. Let’s chat tomorrow.</source>
        <translation>¡Hola, Maya!

¡Terminé la presentación! Échale un vistazo cuando puedas. Hablamos mañana.</translation>
    </message>
</context>
<context>
    <name>OnboardingPreviewToolbar</name>
    <message>
        <source>Onboarding preview controls</source>
        <translation>Controles de vista previa de la bienvenida</translation>
    </message>
    <message>
        <source>PREVIEW · NOTHING IS SAVED</source>
        <translation>VISTA PREVIA · NO SE GUARDA NADA</translation>
    </message>
    <message>
        <source>Previous preview screen</source>
        <translation>Pantalla de vista previa anterior</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Exit onboarding preview</source>
        <translation>Salir de la vista previa de la bienvenida</translation>
    </message>
    <message>
        <source>Next preview screen</source>
        <translation>Siguiente pantalla de vista previa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>OnboardingSessionClaim</name>
    <message>
        <source>%1 permission is still missing. Grant it in an earlier step or in your desktop’s settings, then try again.</source>
        <translation>Aún falta el permiso de %1. Concédelo en un paso anterior o en la configuración del escritorio y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar aún no pudo empezar a grabar en la isla. Inténtalo de nuevo en un momento.</translation>
    </message>
</context>
<context>
    <name>OnboardingShell</name>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
</context>
<context>
    <name>OnboardingStoryView</name>
    <message>
        <source>Just speak, and Nolvar types it for you</source>
        <translation>Solo habla y Nolvar lo escribe por ti</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n seleccionado</numerusform>
            <numerusform>%n seleccionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingVoiceprintSampleStore</name>
    <message>
        <source>The voice sample could not be replaced.</source>
        <translation>No se pudo sustituir la muestra de voz.</translation>
    </message>
    <message>
        <source>The folder for voice samples could not be created.</source>
        <translation>No se pudo crear la carpeta de muestras de voz.</translation>
    </message>
    <message>
        <source>Record %1 more voice samples before saving your voiceprint.</source>
        <translation>Graba %1 muestras de voz más antes de guardar tu huella de voz.</translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is on its way.</source>
        <translation>Esta página está en camino.</translation>
    </message>
</context>
<context>
    <name>PaneOnItsWay</name>
    <message>
        <source>This pane is on its way.</source>
        <translation>Este panel está en camino.</translation>
    </message>
</context>
<context>
    <name>PaneSettingsTexts</name>
    <message>
        <source>Max dictation length</source>
        <translation>Duración máxima del dictado</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation. Above this Nolvar will force-stop even if you’re still speaking.</source>
        <translation>Límite estricto de un dictado. Al superarlo, Nolvar se detiene aunque sigas hablando.</translation>
    </message>
    <message>
        <source>End-of-utterance pause</source>
        <translation>Pausa de fin de frase</translation>
    </message>
    <message>
        <source>How long Nolvar waits after you stop speaking before sending the dictation.</source>
        <translation>Cuánto espera Nolvar después de que dejas de hablar antes de enviar el dictado.</translation>
    </message>
    <message>
        <source>Stitching window</source>
        <translation>Ventana de unión</translation>
    </message>
    <message>
        <source>If you start speaking again within this window, both utterances become one message.</source>
        <translation>Si vuelves a hablar dentro de esta ventana, las dos frases se convierten en un solo mensaje.</translation>
    </message>
    <message>
        <source>Silence detection sensitivity</source>
        <translation>Sensibilidad de detección de silencio</translation>
    </message>
    <message>
        <source>How strict Nolvar is about deciding you stopped. Lower = closes faster but may cut mid-sentence; higher = more patient, more tolerant of pauses.</source>
        <translation>Cuánto le cuesta a Nolvar decidir que has terminado. Más baja = cierra antes, pero puede cortar a mitad de frase; más alta = más paciente con las pausas.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Confianza de la palabra de cierre</translation>
    </message>
    <message>
        <source>Acoustic sensitivity</source>
        <translation>Sensibilidad acústica</translation>
    </message>
    <message>
        <source>How confident the acoustic model must be before it wakes Nolvar. Lower = catches more voices and accents but may fire on similar-sounding words; higher = stricter.</source>
        <translation>Cuánta seguridad necesita el modelo acústico antes de activar Nolvar. Más baja = capta más voces y acentos, pero puede saltar con palabras parecidas; más alta = más estricto.</translation>
    </message>
    <message>
        <source>Minimum confidence required for Nolvar to accept an end-word like “send”. Higher = fewer false-positive cuts on conversational speech.</source>
        <translation>Confianza mínima para que Nolvar acepte una palabra de cierre como «send». Más alta = menos cortes falsos al conversar.</translation>
    </message>
</context>
<context>
    <name>PasteFailedContent</name>
    <message>
        <source>Paste failed. Polished message: %1. Press Ctrl+Alt+V to insert.</source>
        <translation>No se pudo pegar. Mensaje pulido: %1. Pulsa Ctrl+Alt+V para insertarlo.</translation>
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
        <translation>Nolvar no pudo ver qué campo tiene el foco, así que no escribió; el texto está en el portapapeles.</translation>
    </message>
    <message>
        <source>Accessibility permission denied</source>
        <translation>Permiso de accesibilidad denegado</translation>
    </message>
    <message>
        <source>Couldn’t send the paste keys to the desktop.</source>
        <translation>No se pudieron enviar las teclas de pegar al escritorio.</translation>
    </message>
    <message>
        <source>Another window came to the front before the paste.</source>
        <translation>Otra ventana pasó al frente antes de pegar.</translation>
    </message>
    <message>
        <source>Nolvar doesn’t paste into password or authentication fields; the text is on the clipboard.</source>
        <translation>Nolvar no pega en campos de contraseña o de autenticación; el texto está en el portapapeles.</translation>
    </message>
    <message>
        <source>Sign in to paste dictations.</source>
        <translation>Inicia sesión para pegar dictados.</translation>
    </message>
    <message>
        <source>The paste was sent but the text field didn’t change.</source>
        <translation>Se envió el pegado, pero el campo de texto no cambió.</translation>
    </message>
</context>
<context>
    <name>PendingStepView</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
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
        <translation>CORREO</translation>
    </message>
    <message>
        <source>DOCS</source>
        <translation>DOCS</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CÓDIGO</translation>
    </message>
</context>
<context>
    <name>PermissionBannerModel</name>
    <message>
        <source>%1 is required.</source>
        <translation>Se necesita %1.</translation>
    </message>
    <message>
        <source>Without it Nolvar can’t transcribe a single word.</source>
        <translation>Sin él, Nolvar no puede transcribir ni una palabra.</translation>
    </message>
    <message>
        <source>Speech Recognition is required for wake words and end-word auto-stop.</source>
        <translation>Se necesita Reconocimiento de voz para las palabras de activación y la parada automática con palabra de cierre.</translation>
    </message>
    <message>
        <source>Accessibility is required to insert polished text into the focused app.</source>
        <translation>Se necesita Accesibilidad para insertar el texto pulido en la aplicación con el foco.</translation>
    </message>
    <message>
        <source>Keyboard access is required for the global hotkey to work while other apps are focused.</source>
        <translation>El acceso al teclado es necesario para que el atajo global funcione mientras otras apps están en primer plano.</translation>
    </message>
</context>
<context>
    <name>PermissionGateModel</name>
    <message>
        <source>Checking the current permission state for this mode.</source>
        <translation>Comprobando el estado actual de los permisos para este modo.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. Wake Word needs Microphone and Speech Recognition before it starts.</source>
        <translation>Las filas de abajo proceden de una única lectura en vivo de los permisos. Palabra de activación necesita Micrófono y Reconocimiento de voz para empezar.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. This mode needs Microphone before dictation starts.</source>
        <translation>Las filas de abajo proceden de una única lectura en vivo de los permisos. Este modo necesita Micrófono para empezar a dictar.</translation>
    </message>
    <message>
        <source>Continue to Nolvar</source>
        <translation>Continuar a Nolvar</translation>
    </message>
    <message>
        <source>Checking permissions...</source>
        <translation>Comprobando permisos...</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Still need: %1</source>
        <translation>Aún falta: %1</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID de aplicación</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Ejecutable</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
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
        <translation>micrófono</translation>
    </message>
    <message>
        <source>speech</source>
        <translation>voz</translation>
    </message>
    <message>
        <source>accessibility</source>
        <translation>accesibilidad</translation>
    </message>
    <message>
        <source>keyboard access</source>
        <translation>acceso al teclado</translation>
    </message>
</context>
<context>
    <name>PermissionRowView</name>
    <message>
        <source>CHECKING</source>
        <translation>COMPROBANDO</translation>
    </message>
</context>
<context>
    <name>PermissionWatcher</name>
    <message>
        <source>GRANTED</source>
        <translation>CONCEDIDO</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configuración</translation>
    </message>
</context>
<context>
    <name>PermissionWatcherTexts</name>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Reconocimiento de voz</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Required to record dictation audio.</source>
        <translation>Necesario para grabar el audio del dictado.</translation>
    </message>
    <message>
        <source>Required to paste polished text into the focused app via Ctrl+V.</source>
        <translation>Necesario para pegar el texto pulido en la aplicación con el foco mediante Ctrl+V.</translation>
    </message>
    <message>
        <source>Required to detect dictation and clipboard shortcuts from any app. No live read of what you actually type.</source>
        <translation>Necesario para detectar los atajos de dictado y portapapeles desde cualquier aplicación. No se lee en directo lo que escribes.</translation>
    </message>
    <message>
        <source>Permission watcher</source>
        <translation>Vigilante de permisos</translation>
    </message>
    <message>
        <source>Monitors mic / accessibility / speech / input-monitoring permission state.</source>
        <translation>Vigila el estado de los permisos de micrófono, accesibilidad, voz y supervisión de entrada.</translation>
    </message>
    <message>
        <source>Microphone permission not yet requested</source>
        <translation>Aún no se ha pedido el permiso de micrófono</translation>
    </message>
    <message>
        <source>Microphone permission denied. Open your desktop’s Sound settings → Input and choose a microphone that is not muted.</source>
        <translation>Permiso de micrófono denegado. Abre la configuración de sonido del escritorio → Entrada y elige un micrófono que no esté silenciado.</translation>
    </message>
    <message>
        <source>Microphone permission state unknown</source>
        <translation>Estado del permiso de micrófono desconocido</translation>
    </message>
    <message>
        <source>Optional permissions pending: %1</source>
        <translation>Permisos opcionales pendientes: %1</translation>
    </message>
    <message>
        <source>Your desktop allows this, but the running Nolvar has not picked it up yet. Quit and relaunch Nolvar.</source>
        <translation>El escritorio lo permite, pero el Nolvar en ejecución aún no lo ha detectado. Sal de Nolvar y vuelve a abrirlo.</translation>
    </message>
    <message>
        <source>Keyboard Access</source>
        <translation>Acceso al teclado</translation>
    </message>
    <message>
        <source>Required for wake-word matching and end-word auto-stop, which listen on this computer only.</source>
        <translation>Necesario para reconocer la palabra de activación y la parada automática con la palabra final, que solo escuchan en este equipo.</translation>
    </message>
</context>
<context>
    <name>PermissionsGateView</name>
    <message>
        <source>LET’S GET NOLVAR READY</source>
        <translation>PREPAREMOS NOLVAR</translation>
    </message>
    <message>
        <source>Required permissions for Nolvar.</source>
        <translation>Permisos necesarios para Nolvar.</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>NECESARIO</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Which build is this?</source>
        <translation>¿Qué compilación es esta?</translation>
    </message>
    <message>
        <source>Nolvar reads each permission from this desktop session: a reachable capture source, the accessibility bus and input access. The rows below name the build that is running.</source>
        <translation>Nolvar lee cada permiso de esta sesión del escritorio: una fuente de captura accesible, el bus de accesibilidad y el acceso a la entrada. Las filas de abajo indican la compilación en ejecución.</translation>
    </message>
</context>
<context>
    <name>PermissionsStepView</name>
    <message>
        <source>Let’s make your computer listen.</source>
        <translation>Hagamos que tu equipo escuche.</translation>
    </message>
    <message>
        <source>A few permissions let Nolvar hear you and write wherever you work. You’re in control of each one.</source>
        <translation>Unos pocos permisos permiten a Nolvar oírte y escribir donde trabajes. Tú controlas cada uno.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Grant all four to continue (%1/%2)</source>
        <translation>Concede los cuatro para continuar (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with limited setup</source>
        <translation>Continuar con una configuración limitada</translation>
    </message>
    <message>
        <source>Microphone is enough to start. The remaining grants unlock wake word, paste, and global hotkeys — grant them anytime in Settings → System.</source>
        <translation>Con el micrófono basta para empezar. Los demás permisos activan la palabra de activación, el pegado y los atajos globales; concédelos cuando quieras en Configuración → Sistema.</translation>
    </message>
</context>
<context>
    <name>PillContent</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Voice not recognized</source>
        <translation>Voz no reconocida</translation>
    </message>
</context>
<context>
    <name>PolishIntensities</name>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpio</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Ordenado</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Reescribir</translation>
    </message>
    <message>
        <source>No AI for normal dictation. If a saved snippet matches, Nolvar uses Tidy to fill it from your speech.</source>
        <translation>Sin IA en el dictado normal. Si coincide un fragmento guardado, Nolvar usa Ordenado para rellenarlo con lo que dices.</translation>
    </message>
    <message>
        <source>Punctuation, filler removal, self-corrections. Words stay as you said them.</source>
        <translation>Puntuación, eliminación de muletillas y autocorrecciones. Las palabras quedan como las dijiste.</translation>
    </message>
    <message>
        <source>Light grammar fixes. Voice preserved. About 95% your original words.</source>
        <translation>Correcciones gramaticales ligeras. Se conserva tu voz. Alrededor del 95 % de tus palabras originales.</translation>
    </message>
    <message>
        <source>Full polish with tone applied. Restructures for the target format (e.g. email).</source>
        <translation>Pulido completo con el tono aplicado. Reestructura para el formato de destino (p. ej., correo).</translation>
    </message>
</context>
<context>
    <name>PolishPane</name>
    <message>
        <source>Polish</source>
        <translation>Pulido</translation>
    </message>
    <message>
        <source>The voice Nolvar writes in by default — used for every app that has no per-app override. Apps with their own settings in Apps win when focused.</source>
        <translation>La voz con la que Nolvar escribe por defecto, usada en todas las aplicaciones sin ajuste propio. Las aplicaciones con su propia configuración en Aplicaciones tienen prioridad cuando tienen el foco.</translation>
    </message>
    <message>
        <source>Polish style</source>
        <translation>Estilo de pulido</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Polish in a named register — pick one below.</source>
        <translation>Pule en un registro concreto: elige uno abajo.</translation>
    </message>
    <message>
        <source>Custom prompt</source>
        <translation>Instrucción personalizada</translation>
    </message>
    <message>
        <source>Use your own free-form polish instruction for every app.</source>
        <translation>Usa tu propia instrucción de pulido libre en todas las aplicaciones.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Instrucción de pulido personalizada</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation. Applies to every app that has no per-app prompt of its own. One paragraph max.</source>
        <translation>Explica a Nolvar con tus palabras cómo reescribir tu dictado. Se aplica a todas las aplicaciones sin instrucción propia. Un párrafo como máximo.</translation>
    </message>
    <message>
        <source>Tone presets</source>
        <translation>Tonos predefinidos</translation>
    </message>
    <message>
        <source>Default polish intensity</source>
        <translation>Intensidad de pulido predeterminada</translation>
    </message>
    <message>
        <source>How much Nolvar cleans up your text after transcription. Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting. Apps with their own intensity in Apps win when focused.</source>
        <translation>Cuánto limpia Nolvar tu texto tras la transcripción. Rápido se queda en local salvo que coincida un fragmento guardado; ese dictado usa Ordenado. Reescribir cambia el formato por completo. Las aplicaciones con su propia intensidad en Aplicaciones tienen prioridad cuando tienen el foco.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Intensidad del pulido</translation>
    </message>
</context>
<context>
    <name>PolishPaneModel</name>
    <message>
        <source>Your tone choice could not be saved, so it may be lost when Nolvar quits.</source>
        <translation>No se pudo guardar tu elección de tono, así que puede perderse al salir de Nolvar.</translation>
    </message>
</context>
<context>
    <name>PostAction</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>↵ Enter</source>
        <translation>↵ Intro</translation>
    </message>
    <message>
        <source>Ctrl+↵ Ctrl+Enter</source>
        <translation>Ctrl+↵ Ctrl+Intro</translation>
    </message>
    <message>
        <source>⇧↵ Shift+Enter</source>
        <translation>⇧↵ Mayús+Intro</translation>
    </message>
    <message>
        <source>⇥↵ Tab+Enter</source>
        <translation>⇥↵ Tab+Intro</translation>
    </message>
    <message>
        <source>Just paste. You hit Send yourself.</source>
        <translation>Solo pegar. El envío lo haces tú.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Pulsa Intro tras pegar: envía formularios o chats con Intro.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Pulsa Ctrl+Intro: envío en Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Pulsa ⇧+Intro: salto de línea en aplicaciones donde Intro envía.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab y luego Intro: títulos de tarjetas de Trello, resúmenes de Jira.</translation>
    </message>
</context>
<context>
    <name>PostActions</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>↵ Enter</source>
        <translation>↵ Intro</translation>
    </message>
    <message>
        <source>Ctrl+↵ Ctrl+Enter</source>
        <translation>Ctrl+↵ Ctrl+Intro</translation>
    </message>
    <message>
        <source>⇧↵ Shift+Enter</source>
        <translation>⇧↵ Mayús+Intro</translation>
    </message>
    <message>
        <source>⇥↵ Tab+Enter</source>
        <translation>⇥↵ Tab+Intro</translation>
    </message>
    <message>
        <source>Just paste. You hit Send yourself.</source>
        <translation>Solo pegar. El envío lo haces tú.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Pulsa Intro tras pegar: envía formularios o chats con Intro.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Pulsa Ctrl+Intro: envío en Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Pulsa ⇧+Intro: salto de línea en aplicaciones donde Intro envía.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab y luego Intro: títulos de tarjetas de Trello, resúmenes de Jira.</translation>
    </message>
</context>
<context>
    <name>PracticeStepModel</name>
    <message>
        <source>ok so quick update, the thing we talked about is basically done, i’ll send the details over in a bit and we can figure out next steps</source>
        <translation>bueno, una novedad rápida, lo que hablamos está básicamente hecho, te mando los detalles en un rato y vemos los siguientes pasos</translation>
    </message>
    <message>
        <source>POLISHED · %1</source>
        <translation>PULIDO · %1</translation>
    </message>
    <message>
        <source>Say the phrase below using %1 — the mode you picked. Nolvar will polish it in your “%2” tone, and you can re-polish it into any other tone right from the island.</source>
        <translation>Di la frase de abajo usando %1, el modo que elegiste. Nolvar la pulirá con tu tono «%2» y podrás volver a pulirla con cualquier otro tono desde la isla.</translation>
    </message>
    <message>
        <source>Just start talking — no button. Nolvar begins when it hears your voice and stops on its own when you pause.</source>
        <translation>Empieza a hablar, sin botón. Nolvar arranca cuando oye tu voz y se detiene solo cuando haces una pausa.</translation>
    </message>
    <message>
        <source>Say “%1” out loud, then the phrase. Nolvar opens the moment it hears the wake word and closes when you pause.</source>
        <translation>Di «%1» en voz alta y luego la frase. Nolvar se abre en cuanto oye la palabra de activación y se cierra cuando haces una pausa.</translation>
    </message>
    <message>
        <source>Press and hold the button below and speak, then release when you’re done. In daily use: double-press-and-hold the touchpad or mouse, or hold %1.</source>
        <translation>Mantén pulsado el botón de abajo y habla; suéltalo al terminar. En el uso diario: doble pulsación mantenida en el panel táctil o el ratón, o mantén %1.</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>el atajo de dictado</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Termina en la isla</translation>
    </message>
    <message>
        <source>Just start talking…</source>
        <translation>Empieza a hablar…</translation>
    </message>
    <message>
        <source>Waiting for the wake word…</source>
        <translation>Esperando la palabra de activación…</translation>
    </message>
    <message>
        <source>Hold the button to talk</source>
        <translation>Mantén el botón para hablar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Pulido</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>Esperando la palabra de activación</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Escuchando</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Microphone and Speech Recognition are needed for the wake word. Grant them in an earlier step, then come back.</source>
        <translation>Se necesitan Micrófono y Reconocimiento de voz para la palabra de activación. Concédelos en un paso anterior y vuelve.</translation>
    </message>
    <message>
        <source>Microphone access is needed. Grant it in an earlier step, then come back.</source>
        <translation>Se necesita acceso al micrófono. Concédelo en un paso anterior y vuelve.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the message again.</source>
        <translation>No se oyó nada. Di el mensaje de nuevo.</translation>
    </message>
</context>
<context>
    <name>PracticeStepView</name>
    <message>
        <source>Try it for real.</source>
        <translation>Pruébalo de verdad.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Di algo como</translation>
    </message>
    <message>
        <source>Speak naturally in any language you chose — Nolvar cleans up the rough edges.</source>
        <translation>Habla con naturalidad en cualquiera de los idiomas que elegiste: Nolvar pule las asperezas.</translation>
    </message>
    <message>
        <source>How to do it · %1</source>
        <translation>Cómo hacerlo · %1</translation>
    </message>
    <message>
        <source>Your first draft</source>
        <translation>Tu primer borrador</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Tu texto terminado aparecerá aquí.</translation>
    </message>
    <message>
        <source>Want a different feel? Tap a tone in the island below to hear it re-polished — that’s how you change tone anytime.</source>
        <translation>¿Quieres otro estilo? Toca un tono en la isla de abajo para oírlo pulido de nuevo: así cambias el tono cuando quieras.</translation>
    </message>
    <message>
        <source>%1/%2 samples</source>
        <translation>%1/%2 muestras</translation>
    </message>
    <message>
        <source>Listening — keep talking…</source>
        <translation>Escuchando; sigue hablando…</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <translation>Mantén para hablar</translation>
    </message>
    <message>
        <source>Not starting? Tap to record</source>
        <translation>¿No empieza? Toca para grabar</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Datos y privacidad</translation>
    </message>
    <message>
        <source>How Nolvar handles your audio, transcripts, and account data.</source>
        <translation>Cómo trata Nolvar tu audio, tus transcripciones y los datos de tu cuenta.</translation>
    </message>
    <message>
        <source>RETENTION</source>
        <translation>CONSERVACIÓN</translation>
    </message>
    <message>
        <source>Audio retention</source>
        <translation>Conservación del audio</translation>
    </message>
    <message>
        <source>Recordings are deleted from our servers immediately after polish.</source>
        <translation>Las grabaciones se borran de nuestros servidores justo después del pulido.</translation>
    </message>
    <message>
        <source>Zero retention</source>
        <translation>Sin conservación</translation>
    </message>
    <message>
        <source>Local history</source>
        <translation>Historial local</translation>
    </message>
    <message>
        <source>Dictations stay on this computer.</source>
        <translation>Los dictados se quedan en este equipo.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNÓSTICO</translation>
    </message>
    <message>
        <source>Write local diagnostic log</source>
        <translation>Escribir registro de diagnóstico local</translation>
    </message>
    <message>
        <source>Share diagnostics with Nolvar</source>
        <translation>Compartir diagnóstico con Nolvar</translation>
    </message>
    <message>
        <source>Periodically sends the recent event log (never your recordings or dictated text — content is stripped before it is written) so we can fix problems on real setups. One snapshot per account, replaced on every upload.</source>
        <translation>Envía periódicamente el registro de eventos reciente (nunca tus grabaciones ni el texto dictado: el contenido se elimina antes de escribirse) para que podamos arreglar problemas en equipos reales. Una instantánea por cuenta, sustituida en cada envío.</translation>
    </message>
    <message>
        <source>COMPLIANCE</source>
        <translation>CUMPLIMIENTO</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>RGPD</translation>
    </message>
    <message>
        <source>Data export + delete on request.</source>
        <translation>Exportación y eliminación de datos a petición.</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Siempre activo</translation>
    </message>
</context>
<context>
    <name>PrivacyPaneModel</name>
    <message>
        <source>Stores recent app events on this computer for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Guarda los eventos recientes de la aplicación en este equipo para las solicitudes de soporte. Desactívalo si prefieres no dejar registro en disco.</translation>
    </message>
    <message>
        <source>Stores recent app events to %1 for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Guarda los eventos recientes de la aplicación en %1 para las solicitudes de soporte. Desactívalo si prefieres no dejar registro en disco.</translation>
    </message>
</context>
<context>
    <name>ReadinessTexts</name>
    <message>
        <source>Starting up</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Iniciando el micrófono</translation>
    </message>
    <message>
        <source>Loading wake-word recogniser</source>
        <translation>Cargando el reconocedor de activación</translation>
    </message>
    <message>
        <source>Warming up voice detection</source>
        <translation>Preparando la detección de voz</translation>
    </message>
    <message>
        <source>Calibrating voice gate</source>
        <translation>Calibrando el filtro de voz</translation>
    </message>
    <message>
        <source>Downloading voice model</source>
        <translation>Descargando el modelo de voz</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>Permitir micrófono</translation>
    </message>
    <message>
        <source>Microphone denied</source>
        <translation>Micrófono denegado</translation>
    </message>
    <message>
        <source>Mic unavailable</source>
        <translation>Micrófono no disponible</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Permitir accesibilidad</translation>
    </message>
    <message>
        <source>Accessibility denied</source>
        <translation>Accesibilidad denegada</translation>
    </message>
    <message>
        <source>Allow Speech Recognition</source>
        <translation>Permitir reconocimiento de voz</translation>
    </message>
    <message>
        <source>Speech Recognition denied</source>
        <translation>Reconocimiento de voz denegado</translation>
    </message>
    <message>
        <source>Enroll your voice</source>
        <translation>Crea tu perfil de voz</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Backend unavailable</source>
        <translation>Servidor no disponible</translation>
    </message>
    <message>
        <source>Storage error</source>
        <translation>Error de almacenamiento</translation>
    </message>
    <message>
        <source>Headset mic guarded</source>
        <translation>Micro de auriculares protegido</translation>
    </message>
    <message>
        <source>Listening stopped</source>
        <translation>Escucha detenida</translation>
    </message>
    <message>
        <source>Allow Keyboard Access</source>
        <translation>Permitir el acceso al teclado</translation>
    </message>
    <message>
        <source>Keyboard Access denied</source>
        <translation>Acceso al teclado denegado</translation>
    </message>
</context>
<context>
    <name>RecentDictationsModel</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Not delivered: Nolvar quit before this dictation was finished</source>
        <translation>No entregado: Nolvar se cerró antes de que terminara este dictado</translation>
    </message>
    <message>
        <source>Not delivered: the text was left in the clipboard to paste by hand</source>
        <translation>No entregado: el texto se dejó en el portapapeles para pegarlo a mano</translation>
    </message>
</context>
<context>
    <name>RetryError</name>
    <message>
        <source>Couldn’t bring %1 to the foreground for paste.</source>
        <translation>No se pudo poner %1 en primer plano para pegar.</translation>
    </message>
    <message>
        <source>This event isn’t retryable.</source>
        <translation>Este evento no se puede reintentar.</translation>
    </message>
    <message>
        <source>Audio file no longer exists — can’t re-transcribe.</source>
        <translation>El archivo de audio ya no existe; no se puede volver a transcribir.</translation>
    </message>
</context>
<context>
    <name>RightRailModel</name>
    <message>
        <source>Unlocked — your voice signature is active.</source>
        <translation>Desbloqueado: tu firma de voz está activa.</translation>
    </message>
    <message>
        <source>Discover how you use your voice.</source>
        <translation>Descubre cómo usas tu voz.</translation>
    </message>
    <message>
        <source>UNLOCKED</source>
        <translation>DESBLOQUEADO</translation>
    </message>
    <message>
        <source>Unlocks in %1 words</source>
        <translation>Se desbloquea en %1 palabras</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <comment>unit after a count of days</comment>
        <translation>
            <numerusform>día</numerusform>
            <numerusform>días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RightRailView</name>
    <message>
        <source>· Session</source>
        <translation>· Sesión</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>palabras en total</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>Voice profile</source>
        <translation>Perfil de voz</translation>
    </message>
    <message>
        <source>Your Voice Profile</source>
        <translation>Tu perfil de voz</translation>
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
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
</context>
<context>
    <name>ServiceHealth</name>
    <message>
        <source>Degraded: %1</source>
        <translation>Degradado: %1</translation>
    </message>
    <message>
        <source>Failed (retry in %1s): %2</source>
        <translation>Falló (reintento en %1 s): %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falló: %1</translation>
    </message>
    <message>
        <source>Fatal: %1</source>
        <translation>Fatal: %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Sin iniciar</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>One or more services in fatal state</source>
        <translation>Uno o más servicios en estado fatal</translation>
    </message>
</context>
<context>
    <name>ServiceHealthPane</name>
    <message>
        <source>Service health</source>
        <translation>Estado de los servicios</translation>
    </message>
    <message>
        <source>Live status of every critical background service. Tap Restart on any service that’s stuck in an error state.</source>
        <translation>Estado en vivo de cada servicio crítico en segundo plano. Toca Reiniciar en cualquier servicio atascado en un error.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Restarting…</source>
        <translation>Reiniciando…</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>No services registered yet.</source>
        <translation>Aún no hay servicios registrados.</translation>
    </message>
    <message>
        <source>Services register themselves on startup. If this list stays empty, check that ambient listening is enabled.</source>
        <translation>Los servicios se registran al iniciarse. Si esta lista sigue vacía, comprueba que la escucha ambiental esté activada.</translation>
    </message>
    <message>
        <source>Service health is rebuilt fresh on every app launch. Background recovery (retry, watchdog, auto-restart) runs automatically for most failures — the Restart button is for cases where automatic recovery has exhausted its budget.</source>
        <translation>El estado de los servicios se rehace en cada inicio de la aplicación. La recuperación en segundo plano (reintento, vigilancia, reinicio automático) funciona sola para la mayoría de fallos; el botón Reiniciar es para cuando la recuperación automática ha agotado su margen.</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>el archivo ocupa %1 bytes, más de %2</translation>
    </message>
    <message>
        <source>the file nests %1 lists or maps, more than %2</source>
        <translation>el archivo anida %1 listas o mapas, más de %2</translation>
    </message>
    <message>
        <source>the file holds a stored value of a kind Nolvar never writes (%1)</source>
        <translation>el archivo guarda un valor de un tipo que Nolvar nunca escribe (%1)</translation>
    </message>
    <message>
        <source>a stored value is cut short or damaged</source>
        <translation>un valor guardado está cortado o dañado</translation>
    </message>
    <message>
        <source>a stored list claims %1 entries, more than it holds</source>
        <translation>una lista guardada dice tener %1 entradas, más de las que contiene</translation>
    </message>
    <message>
        <source>the file nests lists or maps more than %1 deep</source>
        <translation>el archivo anida listas o mapas a más de %1 niveles</translation>
    </message>
</context>
<context>
    <name>SettingsPaneTexts</name>
    <message>
        <source>Activation</source>
        <translation>Activación</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pulido</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Después de pegar</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Smart Typing</source>
        <translation>Escritura inteligente</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Datos y privacidad</translation>
    </message>
    <message>
        <source>Voice Lab</source>
        <translation>Laboratorio de voz</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desarrollo</translation>
    </message>
</context>
<context>
    <name>SettingsRootView</name>
    <message>
        <source>· Settings</source>
        <translation>· Configuración</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNÓSTICO</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>SidebarModel</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Fragmentos</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Actualizar %1</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Instalar %1</translation>
    </message>
    <message>
        <source>Package updates</source>
        <translation>Actualizaciones de paquetes</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Falló la actualización</translation>
    </message>
    <message>
        <source>Check updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Checking updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Actualizaciones desactivadas (dev)</translation>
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
        <translation>Hola de nuevo.</translation>
    </message>
    <message>
        <source>Your voice. Your Nolvar.</source>
        <translation>Tu voz. Tu Nolvar.</translation>
    </message>
    <message>
        <source>Your session expired. Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Tu sesión ha caducado. Vuelve a iniciar sesión para seguir dictando; tu configuración y tu perfil de voz se quedan en este equipo. Terminarás en el navegador y volverás aquí automáticamente.</translation>
    </message>
    <message>
        <source>Sign in to start turning speech into finished writing. Your browser will open, then bring you right back here.</source>
        <translation>Inicia sesión para empezar a convertir tu voz en texto terminado. Se abrirá el navegador y luego volverás aquí.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuar con Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuar con Google</translation>
    </message>
    <message>
        <source>Opening your browser…</source>
        <translation>Abriendo el navegador…</translation>
    </message>
    <message>
        <source>Finish in your browser — you’ll come back here automatically.</source>
        <translation>Termina en el navegador; volverás aquí automáticamente.</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Terminando de iniciar sesión…</translation>
    </message>
    <message>
        <source>Nothing happened? Start over</source>
        <translation>¿No pasa nada? Empieza de nuevo</translation>
    </message>
    <message>
        <source>By signing in you agree to our Terms and Privacy Policy.</source>
        <translation>Al iniciar sesión aceptas nuestros Términos y la Política de privacidad.</translation>
    </message>
    <message>
        <source>You signed out.</source>
        <translation>Has cerrado sesión.</translation>
    </message>
    <message>
        <source>Sign in to dictate.</source>
        <translation>Inicia sesión para dictar.</translation>
    </message>
    <message>
        <source>Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Vuelve a iniciar sesión para seguir dictando: tus ajustes y tu perfil de voz se quedan en este ordenador. Terminarás en el navegador y volverás aquí automáticamente.</translation>
    </message>
    <message>
        <source>Sign in to keep turning speech into finished writing — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Inicia sesión para seguir convirtiendo tu voz en texto terminado: tus ajustes y tu perfil de voz se quedan en este ordenador. Terminarás en el navegador y volverás aquí automáticamente.</translation>
    </message>
    <message>
        <source>Waiting for your keyring.</source>
        <translation>Esperando a tu llavero.</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which is locked or isn’t answering yet. Unlock it and you’re back in by yourself — there’s no need to sign in again.</source>
        <translation>Nolvar guarda tu inicio de sesión en tu llavero, que está bloqueado o aún no responde. Desbloquéalo y volverás a estar dentro por ti solo — no hace falta iniciar sesión de nuevo.</translation>
    </message>
</context>
<context>
    <name>SignedInCard</name>
    <message>
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Use another account</source>
        <translation>Usar otra cuenta</translation>
    </message>
    <message>
        <source>You can continue with this account or sign out and connect a different Apple/Google account.</source>
        <translation>Puedes continuar con esta cuenta o cerrar sesión y conectar otra cuenta de Apple o Google.</translation>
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
        <translation>Otro programa ocupó el lugar de Nolvar</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>un programa desconocido</translation>
    </message>
    <message>
        <source>%1 (process %2) holds the name Nolvar uses on the session bus, but it is not Nolvar. Nolvar hands it nothing and runs on its own; quit that program before you start Nolvar again.</source>
        <translation>%1 (proceso %2) ocupa el nombre que Nolvar usa en el bus de sesión, pero no es Nolvar. Nolvar no le entrega nada y funciona por su cuenta; cierra ese programa antes de volver a iniciar Nolvar.</translation>
    </message>
</context>
<context>
    <name>SnippetEditorModel</name>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>%1 líneas · %2 caracteres</translation>
    </message>
    <message>
        <source>Edit snippet</source>
        <translation>Editar fragmento</translation>
    </message>
    <message>
        <source>Teach Nolvar a snippet</source>
        <translation>Enseña un fragmento a Nolvar</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n carácter</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetEditorSheet</name>
    <message>
        <source>Say a short trigger — get a full block of text back.</source>
        <translation>Di un activador corto y recibe un bloque de texto completo.</translation>
    </message>
    <message>
        <source>Click to disable (won’t fire)</source>
        <translation>Clic para desactivar (no se usará)</translation>
    </message>
    <message>
        <source>Click to enable</source>
        <translation>Clic para activar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>WHEN YOU SAY</source>
        <translation>CUANDO DICES</translation>
    </message>
    <message>
        <source>your trigger</source>
        <translation>tu activador</translation>
    </message>
    <message>
        <source>your expansion text</source>
        <translation>tu texto expandido</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>ACTIVADOR</translation>
    </message>
    <message>
        <source>sig</source>
        <translation>firma</translation>
    </message>
    <message>
        <source>EXPANSION</source>
        <translation>EXPANSIÓN</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODO</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Verbatim</source>
        <translation>Literal</translation>
    </message>
    <message>
        <source>Fill from speech</source>
        <translation>Rellenar con la voz</translation>
    </message>
    <message>
        <source>Always insert the body exactly as written (signatures, addresses, canned replies).</source>
        <translation>Inserta siempre el texto tal cual está escrito (firmas, direcciones, respuestas predefinidas).</translation>
    </message>
    <message>
        <source>Always treat the body as a format and organize your dictation into its sections. A match uses Tidy when the app is set to Fast.</source>
        <translation>Trata siempre el texto como un formato y organiza tu dictado en sus secciones. Una coincidencia usa Ordenado si la aplicación está en Rápido.</translation>
    </message>
    <message>
        <source>Nolvar decides: insert the text as-is, or fill a template from your dictation. A match can use Tidy even when the app is set to Fast.</source>
        <translation>Nolvar decide: insertar el texto tal cual o rellenar una plantilla con tu dictado. Una coincidencia puede usar Ordenado aunque la aplicación esté en Rápido.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>INSERT VARIABLE</source>
        <translation>INSERTAR VARIABLE</translation>
    </message>
    <message>
        <source>Variables resolve at the moment you dictate.</source>
        <translation>Las variables se resuelven en el momento de dictar.</translation>
    </message>
    <message numerus="yes">
        <source>Fire in %n apps</source>
        <translation>
            <numerusform>Se usa en %n aplicación</numerusform>
            <numerusform>Se usa en %n aplicaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Fire in all apps</source>
        <translation>Se usa en todas las aplicaciones</translation>
    </message>
    <message>
        <source>PICK APPS</source>
        <translation>ELEGIR APLICACIONES</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Custom app IDs</source>
        <translation>ID de aplicación personalizados</translation>
    </message>
    <message>
        <source>Comma-separated desktop app IDs. For apps not in the list above.</source>
        <translation>ID de aplicaciones de escritorio separados por comas. Para aplicaciones que no están en la lista de arriba.</translation>
    </message>
    <message>
        <source>Save snippet</source>
        <translation>Guardar fragmento</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Rellena ambos campos</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n carácter</numerusform>
            <numerusform>%n caracteres</numerusform>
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
        <translation>usos</translation>
    </message>
    <message>
        <source>snippet</source>
        <translation>fragmento</translation>
    </message>
    <message>
        <source>snippets</source>
        <translation>fragmentos</translation>
    </message>
    <message>
        <source>trigger fired</source>
        <translation>activación</translation>
    </message>
    <message>
        <source>triggers fired</source>
        <translation>activaciones</translation>
    </message>
    <message>
        <source>saved typing</source>
        <translation>tecleo ahorrado</translation>
    </message>
    <message>
        <source>Couldn’t export the snippets: %1</source>
        <translation>No se pudieron exportar los fragmentos: %1</translation>
    </message>
</context>
<context>
    <name>SnippetVariableResolver</name>
    <message>
        <source>Today’s date</source>
        <translation>Fecha de hoy</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Hora actual</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Whatever you copied last</source>
        <translation>Lo último que copiaste</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Aplicación actual</translation>
    </message>
    <message>
        <source>Your email</source>
        <translation>Tu correo</translation>
    </message>
    <message>
        <source>From your Nolvar sign-in</source>
        <translation>De tu inicio de sesión en Nolvar</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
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
        <translation>%1 líneas · %2 caracteres</translation>
    </message>
    <message>
        <source>NEVER FIRED</source>
        <translation>NUNCA USADO</translation>
    </message>
    <message>
        <source>· Snippets</source>
        <translation>· Fragmentos</translation>
    </message>
    <message>
        <source>Speak short. Send long.</source>
        <translation>Habla corto. Envía largo.</translation>
    </message>
    <message>
        <source>Trigger any block of text with a short voice cue.</source>
        <translation>Inserta cualquier bloque de texto con una indicación de voz corta.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>Importar CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>+  New snippet</source>
        <translation>+  Fragmento nuevo</translation>
    </message>
    <message>
        <source>LIVE IN DICTATION</source>
        <translation>ACTIVO EN EL DICTADO</translation>
    </message>
    <message>
        <source>Say the trigger anywhere</source>
        <translation>Di el activador en cualquier sitio</translation>
    </message>
    <message>
        <source>Search triggers or body…</source>
        <translation>Buscar activadores o texto…</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Más usados</translation>
    </message>
    <message>
        <source>A → Z</source>
        <translation>A → Z</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Aún no hay fragmentos</translation>
    </message>
    <message>
        <source>Define a trigger like “sig” — say it once, get your full email signature back. Great for addresses, intros, and prompt templates.</source>
        <translation>Define un activador como «firma»: dilo una vez y recibe tu firma de correo completa. Ideal para direcciones, presentaciones y plantillas de instrucciones.</translation>
    </message>
    <message>
        <source>Create first snippet</source>
        <translation>Crear el primer fragmento</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>No hay resultados para «%1».</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>All snippets</source>
        <translation>Todos los fragmentos</translation>
    </message>
    <message>
        <source>Use your snippet for this template?</source>
        <translation>¿Usar tu fragmento para esta plantilla?</translation>
    </message>
    <message>
        <source>Already in Nolvar</source>
        <translation>Ya está en Nolvar</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>One of your snippets already says this.</source>
        <translation>Uno de tus fragmentos ya dice esto.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Use mine</source>
        <translation>Usar el mío</translation>
    </message>
    <message>
        <source>Export snippets</source>
        <translation>Exportar fragmentos</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Más acciones</translation>
    </message>
</context>
<context>
    <name>SoundClassifier</name>
    <message>
        <source>Warming up</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Voice detection recovery pending</source>
        <translation>Recuperación de la detección de voz pendiente</translation>
    </message>
    <message>
        <source>Voice detection</source>
        <translation>Detección de voz</translation>
    </message>
    <message>
        <source>Detects when you’re speaking so wake-words and always-on can react. Uses an on-device speech model and sound heuristics.</source>
        <translation>Detecta cuándo hablas para que la palabra de activación y el modo siempre activo puedan reaccionar. Usa un modelo de voz en el dispositivo y heurísticas de sonido.</translation>
    </message>
    <message>
        <source>Voice detection waiting for microphone audio</source>
        <translation>La detección de voz espera audio del micrófono</translation>
    </message>
    <message>
        <source>Voice detection stopped — auto-restart in flight</source>
        <translation>Detección de voz detenida; reinicio automático en curso</translation>
    </message>
</context>
<context>
    <name>SpeakChip</name>
    <message>
        <source>Speak</source>
        <translation>Hablar</translation>
    </message>
    <message>
        <source>Speak   %1</source>
        <translation>Hablar   %1</translation>
    </message>
</context>
<context>
    <name>SpeakerModelFolder</name>
    <message>
        <source>Place a speaker model (%1 or %2) in %3.</source>
        <translation>Coloca un modelo de locutor (%1 o %2) en %3.</translation>
    </message>
    <message>
        <source>Speaker model missing</source>
        <translation>Falta el modelo de locutor</translation>
    </message>
    <message>
        <source>No speaker model is installed, so your voice cannot be told from others. %1</source>
        <translation>No hay ningún modelo de locutor instalado, así que no se puede distinguir tu voz de otras. %1</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifier</name>
    <message>
        <source>Owner voice</source>
        <translation>Voz del propietario</translation>
    </message>
    <message>
        <source>Recognises your voice in hands-free dictation.</source>
        <translation>Reconoce tu voz en el dictado manos libres.</translation>
    </message>
    <message>
        <source>No speaker model is installed in the models folder: your voice cannot be recognised.</source>
        <translation>No hay ningún modelo de locutor instalado en la carpeta de modelos: no se puede reconocer tu voz.</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifierService</name>
    <message>
        <source>Couldn’t decode audio at %1.</source>
        <translation>No se pudo decodificar el audio en %1.</translation>
    </message>
    <message>
        <source>Need at least one enrollment sample.</source>
        <translation>Se necesita al menos una muestra de voz.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheet</name>
    <message>
        <source>Languages I speak</source>
        <translation>Idiomas que hablo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>DISPONIBLES</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Buscar idiomas</translation>
    </message>
    <message>
        <source>Speech recognition listens for your languages — guessing is unreliable on short clips.</source>
        <translation>El reconocimiento de voz espera tus idiomas: adivinar no es fiable en fragmentos cortos.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheetModel</name>
    <message>
        <source>ACTIVE (PRIMARY)</source>
        <translation>ACTIVOS (PRINCIPAL)</translation>
    </message>
    <message>
        <source>ACTIVE (PRIMARY FIRST)</source>
        <translation>ACTIVOS (PRINCIPAL PRIMERO)</translation>
    </message>
</context>
<context>
    <name>StepChoiceSaver</name>
    <message>
        <source>Your choice could not be saved, so Nolvar may not remember it. Continue again to go on anyway.</source>
        <translation>No se pudo guardar tu elección, así que puede que Nolvar no la recuerde. Pulsa Continuar otra vez para seguir igualmente.</translation>
    </message>
</context>
<context>
    <name>StepLabels</name>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Aprender</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>First App</source>
        <translation>Primera aplicación</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckModel</name>
    <message>
        <source>I heard you say %1, but I wrote %2.</source>
        <translation>Te oí decir %1, pero escribí %2.</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckSheet</name>
    <message>
        <source>Should I learn this?</source>
        <translation>¿Debo aprender esto?</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>I heard you say</source>
        <translation>Te oí decir</translation>
    </message>
    <message>
        <source>but I wrote</source>
        <translation>pero escribí</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Teach Nolvar</source>
        <translation>Enseñar a Nolvar</translation>
    </message>
    <message>
        <source>teach</source>
        <translation>enseñar</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>omitir</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Todo al día</translation>
    </message>
    <message>
        <source>I’ll keep listening.</source>
        <translation>Seguiré escuchando.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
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
        <translation>Generando sugerencias…</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>Sin sugerencias</translation>
    </message>
</context>
<context>
    <name>SuggestionRow</name>
    <message>
        <source>Suggestion %1: %2</source>
        <translation>Sugerencia %1: %2</translation>
    </message>
    <message>
        <source>Press Tab to accept</source>
        <translation>Pulsa Tab para aceptar</translation>
    </message>
    <message>
        <source>Press Control %1 to insert</source>
        <translation>Pulsa Control %1 para insertar</translation>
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
        <translation>Permisos del sistema y actualizaciones.</translation>
    </message>
    <message>
        <source>REQUIRED PERMISSIONS</source>
        <translation>PERMISOS NECESARIOS</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>ACTUALIZACIONES</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Current build</source>
        <translation>Compilación actual</translation>
    </message>
</context>
<context>
    <name>SystemPaneModel</name>
    <message>
        <source>CHECKING</source>
        <translation>COMPROBANDO</translation>
    </message>
    <message>
        <source>No update server</source>
        <translation>Sin servidor de actualizaciones</translation>
    </message>
    <message>
        <source>Update server: %1</source>
        <translation>Servidor de actualizaciones: %1</translation>
    </message>
</context>
<context>
    <name>TonePresetLocalization</name>
    <message>
        <source>Casual</source>
        <translation>Informal</translation>
    </message>
    <message>
        <source>Quick &amp; friendly</source>
        <translation>Rápido y cercano</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Trabajo informal</translation>
    </message>
    <message>
        <source>Polished but human</source>
        <translation>Pulido pero humano</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Email-grade</source>
        <translation>Nivel correo</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
    </message>
    <message>
        <source>Buttoned-up</source>
        <translation>Formal y serio</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>Short &amp; strong</source>
        <translation>Breve y contundente</translation>
    </message>
</context>
<context>
    <name>ToneStepView</name>
    <message>
        <source>Make it sound like you.</source>
        <translation>Que suene a ti.</translation>
    </message>
    <message>
        <source>Same thought, a different feeling. Pick your everyday tone and watch the example change.</source>
        <translation>La misma idea, otra sensación. Elige tu tono habitual y mira cómo cambia el ejemplo.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>TrackpadHoldDemo</name>
    <message>
        <source>Good. Now click again and keep holding.</source>
        <translation>Bien. Ahora haz clic otra vez y mantén pulsado.</translation>
    </message>
    <message>
        <source>Holding. Speak while this stays lit.</source>
        <translation>Mantenido. Habla mientras siga iluminado.</translation>
    </message>
    <message>
        <source>Perfect. Release finishes the phrase.</source>
        <translation>Perfecto. Al soltar termina la frase.</translation>
    </message>
    <message>
        <source>Try it here: click, then click-and-hold.</source>
        <translation>Pruébalo aquí: haz clic y luego clic mantenido.</translation>
    </message>
</context>
<context>
    <name>TrackpadPracticeArea</name>
    <message>
        <source>Click · hold · release</source>
        <translation>Clic · mantener · soltar</translation>
    </message>
    <message>
        <source>Double-press and hold to dictate</source>
        <translation>Doble pulsación mantenida para dictar</translation>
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
        <translation>Inglés</translation>
    </message>
    <message>
        <source>My second language</source>
        <translation>Mi segundo idioma</translation>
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
        <translation>· Prueba el dictado</translation>
    </message>
</context>
<context>
    <name>TryDictationModel</name>
    <message>
        <source>Start a dictation right from this window. The result lands in your clipboard so you can paste anywhere.</source>
        <translation>Empieza un dictado desde esta ventana. El resultado va al portapapeles para que lo pegues donde quieras.</translation>
    </message>
    <message>
        <source>Speak naturally — Nolvar is recording. Tap Stop when you’re done.</source>
        <translation>Habla con naturalidad: Nolvar está grabando. Toca Detener cuando termines.</translation>
    </message>
    <message>
        <source>Polishing… cleaning up filler and applying your tone.</source>
        <translation>Puliendo… quitando muletillas y aplicando tu tono.</translation>
    </message>
    <message>
        <source>Polished: “%1”</source>
        <translation>Pulido: «%1»</translation>
    </message>
    <message>
        <source>Start dictating</source>
        <translation>Empezar a dictar</translation>
    </message>
    <message>
        <source>Stop &amp; polish</source>
        <translation>Detener y pulir</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Procesando…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>TryItStateLabel</name>
    <message>
        <source>READY</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>ESCUCHANDO</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>PULIENDO</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>HECHO</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FALLÓ</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>This build has no updater of its own. Updates come from your package manager or from the project’s releases.</source>
        <translation>Esta compilación no tiene actualizador propio. Las actualizaciones llegan desde tu gestor de paquetes o desde las versiones del proyecto.</translation>
    </message>
    <message>
        <source>Update checker is busy or unavailable.</source>
        <translation>El buscador de actualizaciones está ocupado o no disponible.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UrlError</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se produjo un error desconocido.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Se canceló la solicitud.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>A server with the specified hostname could not be found.</source>
        <translation>No se encontró ningún servidor con ese nombre.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>No se pudo conectar con el servidor.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>Se perdió la conexión de red.</translation>
    </message>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Parece que no hay conexión a Internet.</translation>
    </message>
    <message>
        <source>A secure connection to the server cannot be made.</source>
        <translation>No se puede establecer una conexión segura con el servidor.</translation>
    </message>
    <message>
        <source>The server returned a bad response.</source>
        <translation>El servidor devolvió una respuesta incorrecta.</translation>
    </message>
    <message>
        <source>The URL is not supported.</source>
        <translation>La URL no es compatible.</translation>
    </message>
    <message>
        <source>Too many HTTP redirects.</source>
        <translation>Demasiadas redirecciones HTTP.</translation>
    </message>
    <message>
        <source>The server requires authentication.</source>
        <translation>El servidor requiere autenticación.</translation>
    </message>
    <message>
        <source>The server requires a client certificate.</source>
        <translation>El servidor requiere un certificado de cliente.</translation>
    </message>
    <message>
        <source>The server can only be reached over a secure connection.</source>
        <translation>Solo se puede acceder al servidor mediante una conexión segura.</translation>
    </message>
</context>
<context>
    <name>UserSession</name>
    <message>
        <source>Couldn’t reach Nolvar’s servers to delete your account. Please sign in again and retry the delete from Account → Delete account data.</source>
        <translation>No se pudo conectar con los servidores de Nolvar para eliminar tu cuenta. Vuelve a iniciar sesión y reintenta la eliminación desde Cuenta → Eliminar datos de la cuenta.</translation>
    </message>
</context>
<context>
    <name>VoiceCommandStore</name>
    <message>
        <source>Add a command name.</source>
        <translation>Añade un nombre de comando.</translation>
    </message>
    <message>
        <source>Add at least one trigger phrase.</source>
        <translation>Añade al menos una frase activadora.</translation>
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
        <translation>umbral %1</translation>
    </message>
    <message>
        <source>Currently enrolled with %1 templates. Re-enrolling replaces them.</source>
        <translation>Perfil actual con %1 plantillas. Rehacerlo las sustituye.</translation>
    </message>
    <message>
        <source>A voice profile cannot be made on this computer until a speaker model is installed. %1</source>
        <translation>No se puede crear un perfil de voz en este equipo hasta que se instale un modelo de locutor. %1</translation>
    </message>
    <message>
        <source>%1 phrases recorded. Nolvar keeps sharpening your voiceprint as you use it — %2 templates so far.</source>
        <translation>%1 frases grabadas. Nolvar sigue afinando tu huella de voz mientras la usas: %2 plantillas hasta ahora.</translation>
    </message>
    <message>
        <source>Threshold set to %1 dB · noise %2 dB · speech %3 dB</source>
        <translation>Umbral fijado en %1 dB · ruido %2 dB · voz %3 dB</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Rehacer perfil</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Pick at least one language</source>
        <translation>Elige al menos un idioma</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Test my voice</source>
        <translation>Probar mi voz</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Iniciar prueba</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Probar de nuevo</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>That was too short — read the whole line, then press Stop.</source>
        <translation>Demasiado corto: lee la línea entera y luego pulsa Detener.</translation>
    </message>
    <message>
        <source>We couldn’t hear you — check your microphone and read the line again.</source>
        <translation>No te oímos: revisa el micrófono y vuelve a leer la línea.</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlowView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Teach Nolvar your voice</source>
        <translation>Enseña tu voz a Nolvar</translation>
    </message>
    <message>
        <source>We’ll record short samples in the languages you speak — different volumes and intonations — so always-listening fires for YOUR voice and ignores everyone else (TV, Instagram, coworkers).</source>
        <translation>Grabaremos muestras cortas en los idiomas que hablas, con distintos volúmenes y entonaciones, para que la escucha continua se active con TU voz e ignore a los demás (la tele, Instagram, compañeros).</translation>
    </message>
    <message>
        <source>Which languages do you speak?</source>
        <translation>¿Qué idiomas hablas?</translation>
    </message>
    <message>
        <source>We’ll record %1 short samples per language at different intonations. Your voiceprint then knows you across all of them.</source>
        <translation>Grabaremos %1 muestras cortas por idioma con distintas entonaciones. Así tu huella de voz te reconoce en todos ellos.</translation>
    </message>
    <message>
        <source>Picked: %1</source>
        <translation>Elegidos: %1</translation>
    </message>
    <message>
        <source>%1 quick phrases — about a minute</source>
        <translation>%1 frases rápidas, alrededor de un minuto</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Guardando la huella de voz...</translation>
    </message>
    <message>
        <source>No voice profile on this computer yet</source>
        <translation>Aún no hay perfil de voz en este equipo</translation>
    </message>
    <message>
        <source>Voiceprint built</source>
        <translation>Huella de voz creada</translation>
    </message>
    <message>
        <source>MIC TUNED FOR THIS DEVICE</source>
        <translation>MICRÓFONO AJUSTADO PARA ESTE DISPOSITIVO</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Resultado de la prueba</translation>
    </message>
    <message>
        <source>Test it</source>
        <translation>Pruébalo</translation>
    </message>
    <message>
        <source>Speak any phrase to verify your voice scores above the threshold.</source>
        <translation>Di cualquier frase para comprobar que tu voz supera el umbral.</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>SUPERADA</translation>
    </message>
    <message>
        <source>BELOW THRESHOLD</source>
        <translation>POR DEBAJO DEL UMBRAL</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Todo listo</translation>
    </message>
    <message>
        <source>Always-listening will now fire only when YOU speak. Your voiceprint adapts as you use the app — every successful dictation refines it.</source>
        <translation>Ahora la escucha continua solo se activará cuando hables TÚ. Tu huella de voz se adapta mientras usas la aplicación: cada dictado correcto la mejora.</translation>
    </message>
    <message>
        <source>Adjustable later in Settings → Voice Lab.</source>
        <translation>Se puede ajustar luego en Configuración → Voice Lab.</translation>
    </message>
</context>
<context>
    <name>VoiceKeyParser</name>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>No key found in “%1”.</source>
        <translation>No se encontró ninguna tecla en «%1».</translation>
    </message>
    <message>
        <source>Unknown key “%1”.</source>
        <translation>Tecla desconocida «%1».</translation>
    </message>
    <message>
        <source>Add at least one key.</source>
        <translation>Añade al menos una tecla.</translation>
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
        <translation>Estos controles deciden si un clip es voz y si es tu voz. Los valores predeterminados están ajustados con miles de combinaciones de micrófono y sala y sirven para la mayoría; cámbialos solo si has medido un problema que puedas describir.</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>Restablecer todo a los predeterminados</translation>
    </message>
    <message>
        <source>Reset all advanced tuning?</source>
        <translation>¿Restablecer todos los ajustes avanzados?</translation>
    </message>
    <message>
        <source>Your customised values for all 10 advanced sliders will be cleared. Nolvar will fall back to your enrolment baseline (if you enrolled) or the shipped defaults. Sliders change immediately on the next utterance.</source>
        <translation>Se borrarán tus valores personalizados de los 10 controles avanzados. Nolvar volverá a la referencia de tu perfil de voz (si lo creaste) o a los valores de fábrica. Los controles cambian de inmediato en la siguiente frase.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>VoiceLabAlwaysOnPanelModel</name>
    <message>
        <source>Capturing right now</source>
        <translation>Captando ahora mismo</translation>
    </message>
    <message>
        <source>Engaged, waiting for voice</source>
        <translation>Activo, esperando la voz</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Paused — Nolvar window is focused</source>
        <translation>En pausa mientras la ventana de Nolvar está delante</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>wasn’t your voice</source>
        <translation>no era tu voz</translation>
    </message>
    <message>
        <source>no speech heard</source>
        <translation>no se oyó voz</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>demasiado corto</translation>
    </message>
    <message>
        <source>not for Nolvar</source>
        <translation>no era para Nolvar</translation>
    </message>
    <message>
        <source>empty transcript</source>
        <translation>transcripción vacía</translation>
    </message>
    <message>
        <source>Last skip: %1</source>
        <translation>Última omisión: %1</translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboard</name>
    <message>
        <source>Mic</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Rehacer perfil</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Atajo de teclado</translation>
    </message>
    <message>
        <source>Mic is off until you press your dictation hotkey. Nothing is being captured right now.</source>
        <translation>El micrófono está apagado hasta que pulses tu atajo de dictado. Ahora mismo no se capta nada.</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Palabra de activación</translation>
    </message>
    <message>
        <source>Matched “%1”</source>
        <translation>Coincide con «%1»</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>mediante %1</translation>
    </message>
    <message>
        <source>Hearing: “%1”</source>
        <translation>Oyendo: «%1»</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Siempre activo</translation>
    </message>
    <message>
        <source>voiced</source>
        <translation>con voz</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>enviados</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>omitidos</translation>
    </message>
    <message>
        <source>No voice profile — anyone’s voice will trigger. Set one up in Settings → Voice → Voice profile.</source>
        <translation>Sin perfil de voz: cualquier voz activará el dictado. Créalo en Configuración → Voz → Perfil de voz.</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n coincidencia</numerusform>
            <numerusform>%n coincidencias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n partial transcripts</source>
        <translation>
            <numerusform>%n transcripción parcial</numerusform>
            <numerusform>%n transcripciones parciales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio buffers</source>
        <translation>
            <numerusform>%n búfer de audio</numerusform>
            <numerusform>%n búferes de audio</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboardModel</name>
    <message>
        <source>Voice profile ready · %1 samples</source>
        <translation>Perfil de voz listo · %1 muestras</translation>
    </message>
    <message>
        <source>Voice profile not set up yet</source>
        <translation>Perfil de voz aún sin configurar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 — hold to dictate</source>
        <translation>%1: mantén para dictar</translation>
    </message>
</context>
<context>
    <name>VoiceLabEventRibbonModel</name>
    <message>
        <source>Listening</source>
        <translation>Escuchando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Oído</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Pulido</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Unido</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Activación</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Grabación iniciada</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Grabación detenida</translation>
    </message>
    <message>
        <source>Utterance skipped</source>
        <translation>Frase omitida</translation>
    </message>
    <message>
        <source>Voice checked</source>
        <translation>Voz comprobada</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Transcrito</translation>
    </message>
    <message>
        <source>Sent to focused app</source>
        <translation>Enviado a la aplicación con el foco</translation>
    </message>
    <message>
        <source>Joined utterances</source>
        <translation>Frases unidas</translation>
    </message>
    <message>
        <source>Wake-word event</source>
        <translation>Evento de palabra de activación</translation>
    </message>
    <message>
        <source>App update event</source>
        <translation>Evento de actualización de la aplicación</translation>
    </message>
</context>
<context>
    <name>VoiceLabHybridRecognitionTuning</name>
    <message>
        <source>WAKE-WORD RECOGNITION</source>
        <translation>RECONOCIMIENTO DE LA PALABRA DE ACTIVACIÓN</translation>
    </message>
    <message>
        <source>Recognition engines</source>
        <translation>Motores de reconocimiento</translation>
    </message>
    <message>
        <source>No fires yet — say a wake-word to test.</source>
        <translation>Aún no hay activaciones: di una palabra de activación para probar.</translation>
    </message>
    <message>
        <source>Advanced phoneme thresholds</source>
        <translation>Umbrales fonéticos avanzados</translation>
    </message>
    <message>
        <source>Reset wake-word sensitivity to defaults</source>
        <translation>Restablecer la sensibilidad de la palabra de activación</translation>
    </message>
    <message>
        <source>The on-device phrase spotter and the acoustic spotter listen in parallel; whichever recognizes your wake-word first fires.</source>
        <translation>El detector de frases local y el detector acústico escuchan en paralelo; el primero que reconoce tu palabra de activación la dispara.</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSource</name>
    <message>
        <source>MICROPHONE SOURCE</source>
        <translation>FUENTE DEL MICRÓFONO</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>Which microphone Nolvar listens to. Pin a specific mic to ignore changes by your browser, video calls, or other apps.</source>
        <translation>Qué micrófono escucha Nolvar. Fija un micrófono concreto para ignorar los cambios que hagan el navegador, las videollamadas u otras aplicaciones.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desfijar</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Abrir configuración de sonido</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSourceModel</name>
    <message>
        <source>The system’s voice processing is on — an echo-cancelling or noise-suppressing input can suppress quiet voices and reject your wake-word. Switch the input back to the plain microphone in your sound settings.</source>
        <translation>El procesamiento de voz del sistema está activado: una entrada con cancelación de eco o supresión de ruido puede apagar las voces suaves y rechazar tu palabra de activación. Vuelve a poner el micrófono normal como entrada en la configuración de sonido.</translation>
    </message>
    <message>
        <source>Mic is unusually quiet while you’re speaking — another app may be filtering it.</source>
        <translation>El micrófono suena inusualmente bajo mientras hablas; puede que otra aplicación lo esté filtrando.</translation>
    </message>
    <message>
        <source>Pinned device unavailable — using system default.</source>
        <translation>El dispositivo fijado no está disponible; se usa el predeterminado del sistema.</translation>
    </message>
</context>
<context>
    <name>VoiceLabModeTuning</name>
    <message>
        <source>KEYBOARD TUNING</source>
        <translation>AJUSTE DEL TECLADO</translation>
    </message>
    <message>
        <source>Cancel echo from speakers</source>
        <translation>Cancelar el eco de los altavoces</translation>
    </message>
    <message>
        <source>Stops Nolvar hearing what your computer is playing back. Leave on unless your mic has its own echo cancellation.</source>
        <translation>Evita que Nolvar oiga lo que reproduce tu equipo. Déjalo activado salvo que tu micrófono tenga su propia cancelación de eco.</translation>
    </message>
    <message>
        <source>WAKE-WORD TUNING</source>
        <translation>AJUSTE DE LA PALABRA DE ACTIVACIÓN</translation>
    </message>
    <message>
        <source>ALWAYS-ON TUNING</source>
        <translation>AJUSTE DE SIEMPRE ACTIVO</translation>
    </message>
    <message>
        <source>Advanced timing</source>
        <translation>Tiempos avanzados</translation>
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
        <translation>Mira cómo escucha Nolvar, prueba cada modo y ajusta lo que importa.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Palabra de activación</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Siempre activo</translation>
    </message>
    <message>
        <source>LIVE NOW</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <source>TRY IT</source>
        <translation>PRUÉBALO</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Power-user</source>
        <translation>Usuario avanzado</translation>
    </message>
</context>
<context>
    <name>VoiceLabRecognitionModel</name>
    <message>
        <source>Nolvar sound model · %1</source>
        <translation>Modelo de sonido de Nolvar · %1</translation>
    </message>
    <message>
        <source>Acoustic spotter</source>
        <translation>Detector acústico</translation>
    </message>
    <message>
        <source>Phrase spotter</source>
        <translation>Detector de frases</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>VoiceLabSharedRows</name>
    <message>
        <source>Voice-match strictness</source>
        <translation>Exigencia de coincidencia de voz</translation>
    </message>
    <message>
        <source>How sure Nolvar has to be that it’s your voice before transcribing. Higher = safer but rejects more of your own utterances when the room is noisy; lower = more permissive.</source>
        <translation>Cuánta seguridad necesita Nolvar de que es tu voz antes de transcribir. Más alto = más seguro, pero rechaza más frases tuyas si hay ruido; más bajo = más permisivo.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Intensidad del pulido</translation>
    </message>
    <message>
        <source>How much should I clean up your text after transcription? Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting.</source>
        <translation>¿Cuánto debo limpiar tu texto tras la transcripción? Rápido se queda en local salvo que coincida un fragmento guardado; ese dictado usa Ordenado. Reescribir cambia el formato por completo.</translation>
    </message>
</context>
<context>
    <name>VoiceLabStrings</name>
    <message>
        <source>Hold %1 to dictate. Mic stays off the rest of the time.</source>
        <translation>Mantén %1 para dictar. El micrófono está apagado el resto del tiempo.</translation>
    </message>
    <message>
        <source>Say %1 to start dictating. Only listens for your wake-word — no audio leaves the device until it triggers.</source>
        <translation>Di %1 para empezar a dictar. Solo escucha tu palabra de activación: ningún audio sale del dispositivo hasta que se activa.</translation>
    </message>
    <message>
        <source>Configure a wake phrase in the Wake-Word tuning section below to start dictating with your voice — no audio leaves the device until it triggers.</source>
        <translation>Configura una frase de activación en la sección de ajuste de la palabra de activación de abajo para dictar con tu voz: ningún audio sale del dispositivo hasta que se activa.</translation>
    </message>
    <message>
        <source>Nolvar listens continuously and decides itself when to type. Only your verified voice gets transcribed.</source>
        <translation>Nolvar escucha de forma continua y decide cuándo escribir. Solo se transcribe tu voz verificada.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>Dispositivo desconocido</translation>
    </message>
    <message>
        <source>Hearing speech</source>
        <translation>Oyendo voz</translation>
    </message>
    <message>
        <source>Maybe speech</source>
        <translation>Quizá voz</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>En reposo</translation>
    </message>
    <message>
        <source>Recording (%1s)</source>
        <translation>Grabando (%1 s)</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>%1 fires</source>
        <translation>%1 activaciones</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>hace %1 s</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>hace %1 min</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>hace %1 h</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>hace %1 d</translation>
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
        <translation>Probar en este modo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Procesando…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Listening… speak now, then press Stop when you’re done.</source>
        <translation>Escuchando… habla ahora y pulsa Detener cuando termines.</translation>
    </message>
    <message>
        <source>Transcribing and polishing — should take a couple of seconds.</source>
        <translation>Transcribiendo y puliendo; tardará un par de segundos.</translation>
    </message>
    <message>
        <source>Press the button and speak naturally. Always-on uses the speech-detection slider above; if Nolvar doesn’t pick you up, try lowering the threshold.</source>
        <translation>Pulsa el botón y habla con naturalidad. Siempre activo usa el control de detección de voz de arriba; si Nolvar no te capta, prueba a bajar el umbral.</translation>
    </message>
    <message>
        <source>Press the button and say something. We’ll run the same transcription + polish as a real wake-word session, but the result stays in VoiceLab.</source>
        <translation>Pulsa el botón y di algo. Haremos la misma transcripción y pulido que en una sesión real con palabra de activación, pero el resultado se queda en VoiceLab.</translation>
    </message>
    <message>
        <source>Press the button and speak. We won’t paste into another app — the polished text drops into your clipboard for inspection.</source>
        <translation>Pulsa el botón y habla. No pegaremos en otra aplicación: el texto pulido va a tu portapapeles para que lo revises.</translation>
    </message>
    <message>
        <source>(nothing transcribed)</source>
        <translation>(no se transcribió nada)</translation>
    </message>
    <message>
        <source>(no polish output)</source>
        <translation>(sin resultado del pulido)</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItRow</name>
    <message>
        <source>Heard</source>
        <translation>Oído</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Pulido</translation>
    </message>
    <message>
        <source>Polished text is on your clipboard — Ctrl+V to paste anywhere.</source>
        <translation>El texto pulido está en tu portapapeles: Ctrl+V para pegarlo donde quieras.</translation>
    </message>
</context>
<context>
    <name>VoiceLabTuning</name>
    <message>
        <source>Speech detection (built-in mic)</source>
        <translation>Detección de voz (micrófono integrado)</translation>
    </message>
    <message>
        <source>How confident Nolvar has to be that what it heard is speech, on the built-in mic and wired headsets. Lower = picks up quieter speech but more false-fires; higher = misses some quiet utterances.</source>
        <translation>Cuánta seguridad necesita Nolvar de que lo que oye es habla, con el micrófono integrado y los auriculares con cable. Más bajo = capta habla más suave pero se activa más por error; más alto = se pierde algunas frases en voz baja.</translation>
    </message>
    <message>
        <source>Speech detection (Bluetooth)</source>
        <translation>Detección de voz (Bluetooth)</translation>
    </message>
    <message>
        <source>Bluetooth headsets have quieter mics, so this slider lives separately. Default leans louder than the built-in mic.</source>
        <translation>Los auriculares Bluetooth tienen micrófonos más débiles, por eso este control va aparte. El valor predeterminado pide algo más de volumen que el micrófono integrado.</translation>
    </message>
    <message>
        <source>Ignore quieter sounds</source>
        <translation>Ignorar sonidos más suaves</translation>
    </message>
    <message>
        <source>Loudness floor (dB). Sounds below this are dropped before they even reach the speech detector. Lower = more sensitive; higher = ignores faint background.</source>
        <translation>Umbral de volumen (dB). Los sonidos por debajo se descartan antes de llegar al detector de voz. Más bajo = más sensible; más alto = ignora el ruido de fondo leve.</translation>
    </message>
    <message>
        <source>Listener stall recovery</source>
        <translation>Recuperación de escucha atascada</translation>
    </message>
    <message>
        <source>How long Nolvar waits — while you’re actually speaking — before deciding the wake-word listener silently stalled, and restarts it. It never restarts during silence. Lower = recovers faster; higher = more tolerant of a slow recognizer.</source>
        <translation>Cuánto espera Nolvar —mientras realmente hablas— antes de concluir que la escucha de la palabra de activación se ha atascado en silencio, y la reinicia. Nunca reinicia durante el silencio. Más bajo = se recupera antes; más alto = tolera mejor un reconocimiento lento.</translation>
    </message>
    <message>
        <source>Mic start stall recovery</source>
        <translation>Recuperación de inicio de micrófono atascado</translation>
    </message>
    <message>
        <source>Safety backstop: if the always-on mic engine gets stuck starting (e.g. a Bluetooth route flip mid-launch) and never goes live, Nolvar force-restarts it after this long. Lower = recovers faster; higher = more tolerant of a slow sound-server bring-up.</source>
        <translation>Red de seguridad: si el micrófono de la escucha continua se queda atascado al arrancar (p. ej. un cambio de conexión Bluetooth en pleno inicio) y nunca se activa, Nolvar lo reinicia a la fuerza tras este tiempo. Más bajo = se recupera antes; más alto = tolera mejor un servidor de sonido lento en arrancar.</translation>
    </message>
    <message>
        <source>Wake-word pre-roll</source>
        <translation>Pregrabación de la palabra de activación</translation>
    </message>
    <message>
        <source>Audio captured before wake-word fire (500–3000 ms). Higher = catches first spoken words after wake-word.</source>
        <translation>Audio captado antes de que se active la palabra de activación (500–3000 ms). Más alto = recoge las primeras palabras dichas justo después.</translation>
    </message>
    <message>
        <source>Wake-word silence grace</source>
        <translation>Margen de silencio tras la palabra de activación</translation>
    </message>
    <message>
        <source>After a wake-word fires, ignore silence for this long so you have time to start speaking (1000–5000 ms).</source>
        <translation>Tras la palabra de activación, se ignora el silencio durante este tiempo para que te dé tiempo a empezar a hablar (1000–5000 ms).</translation>
    </message>
    <message>
        <source>RMS reject floor</source>
        <translation>Umbral de rechazo RMS</translation>
    </message>
    <message>
        <source>Loudness floor (dBFS). Recorded clips below this are dropped before reaching transcription. Lower = more permissive; higher = only loud, clean speech.</source>
        <translation>Umbral de volumen (dBFS). Las grabaciones por debajo se descartan antes de transcribirse. Más bajo = más permisivo; más alto = solo habla fuerte y clara.</translation>
    </message>
    <message>
        <source>Long-utterance fast-path</source>
        <translation>Vía rápida para frases largas</translation>
    </message>
    <message>
        <source>Utterances longer than this skip the command-router round-trip and paste directly (5–30 s). Trims ~3 s off long dictations.</source>
        <translation>Las frases más largas que esto se saltan el paso por el reconocimiento de comandos y se pegan directamente (5–30 s). Ahorra unos 3 s en dictados largos.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Confianza de la palabra final</translation>
    </message>
    <message>
        <source>Power-user override for the same dial in Settings → Voice. Minimum transcription confidence to accept an end-word cut (35–75 %).</source>
        <translation>Sustituye, para usuarios avanzados, el mismo control de Configuración → Voz. Confianza mínima de la transcripción para aceptar un corte por palabra final (35–75 %).</translation>
    </message>
    <message>
        <source>Sensitivity for short wake-words</source>
        <translation>Sensibilidad para palabras de activación cortas</translation>
    </message>
    <message>
        <source>Words like “Nova” or “Juno” (4–5 letters). Lower = catches more variations like “Noma”/“Lova”; higher = stricter, fewer false fires. Your per-app override list still bounds what can fire, so this is safer than it looks.</source>
        <translation>Palabras como «Nova» o «Juno» (4–5 letras). Más bajo = capta más variantes como «Noma»/«Lova»; más alto = más estricto, menos activaciones falsas. Tu lista por aplicación sigue limitando lo que puede activarse, así que es más seguro de lo que parece.</translation>
    </message>
    <message>
        <source>Sensitivity for long wake-words</source>
        <translation>Sensibilidad para palabras de activación largas</translation>
    </message>
    <message>
        <source>Words like “Nolvar” or “hey Nolvar”. Higher = stricter; recommended to keep at 0.82 or above to avoid stray fires on normal speech.</source>
        <translation>Palabras como «Nolvar» o «hey Nolvar». Más alto = más estricto; se recomienda 0,82 o más para evitar activaciones sueltas al hablar con normalidad.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (short words)</source>
        <translation>Coincidencia de fonemas (palabras cortas)</translation>
    </message>
    <message>
        <source>Secondary check — share of trigram phonemes between what was heard and the wake-word. Rarely needs tuning.</source>
        <translation>Comprobación secundaria: proporción de trigramas de fonemas comunes entre lo oído y la palabra de activación. Rara vez hace falta ajustarla.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (long words)</source>
        <translation>Coincidencia de fonemas (palabras largas)</translation>
    </message>
    <message>
        <source>Same secondary check as above, applied to longer wake-words. Rarely needs tuning.</source>
        <translation>La misma comprobación secundaria, aplicada a palabras de activación más largas. Rara vez hace falta ajustarla.</translation>
    </message>
    <message>
        <source>Background noise tolerance (HNR dB)</source>
        <translation>Tolerancia al ruido de fondo (HNR dB)</translation>
    </message>
    <message>
        <source>Below this harmonic-to-noise ratio, the clip is treated as too noisy to be voice. Lower = lets noisier mics through.</source>
        <translation>Por debajo de esta relación armónicos/ruido, la grabación se considera demasiado ruidosa para ser voz. Más bajo = deja pasar micrófonos más ruidosos.</translation>
    </message>
    <message>
        <source>Noise-like cutoff (spectral flatness)</source>
        <translation>Corte de sonido tipo ruido (planitud espectral)</translation>
    </message>
    <message>
        <source>Above this value the spectrum looks too uniform to be speech. Higher = lets reverberant / processed audio through.</source>
        <translation>Por encima de este valor el espectro es demasiado uniforme para ser habla. Más alto = deja pasar audio con eco o procesado.</translation>
    </message>
    <message>
        <source>Voice pitch — lower edge (centroid Hz)</source>
        <translation>Tono de voz: límite inferior (centroide en Hz)</translation>
    </message>
    <message>
        <source>Anything below this Hz is hard-rejected as bass-only. Lower this if Nolvar rejects your voice when you speak deeply.</source>
        <translation>Todo lo que quede por debajo de esta frecuencia se rechaza sin más como solo graves. Bájalo si Nolvar rechaza tu voz cuando hablas grave.</translation>
    </message>
    <message>
        <source>Voice pitch — upper edge (centroid Hz)</source>
        <translation>Tono de voz: límite superior (centroide en Hz)</translation>
    </message>
    <message>
        <source>Anything above this Hz is hard-rejected as hiss / cymbal-rich. Raise if Nolvar rejects very high voices or whisper-dictation.</source>
        <translation>Todo lo que quede por encima de esta frecuencia se rechaza sin más como siseo o platillos. Súbelo si Nolvar rechaza voces muy agudas o el dictado en susurros.</translation>
    </message>
    <message>
        <source>Voice variation tolerance (F0 IQR Hz)</source>
        <translation>Tolerancia a la variación de voz (IQR de F0 en Hz)</translation>
    </message>
    <message>
        <source>Soft penalty above this prosodic-width — picks up animated speech with mixed F0 sources (vocals + music).</source>
        <translation>Penalización leve por encima de esta amplitud prosódica: detecta habla animada con fuentes de F0 mezcladas (voz + música).</translation>
    </message>
    <message>
        <source>Voice variation hard cap (F0 IQR Hz)</source>
        <translation>Tope de variación de voz (IQR de F0 en Hz)</translation>
    </message>
    <message>
        <source>Hard rejection threshold above the soft tolerance. Clearly multimodal audio (vocals + bass + drums) lands here.</source>
        <translation>Umbral de rechazo estricto por encima de la tolerancia suave. Aquí cae el audio claramente polifónico (voz + bajo + batería).</translation>
    </message>
    <message>
        <source>Sustained-tone floor (F0 IQR Hz)</source>
        <translation>Mínimo para tonos sostenidos (IQR de F0 en Hz)</translation>
    </message>
    <message>
        <source>Below this prosodic width the clip is a sustained tone — synth note, hum, whistled — not natural speech. Lower if Nolvar rejects your monotone deliveries.</source>
        <translation>Por debajo de esta amplitud prosódica la grabación es un tono sostenido —nota de sintetizador, zumbido, silbido—, no habla natural. Bájalo si Nolvar rechaza tu forma de hablar monótona.</translation>
    </message>
    <message>
        <source>Minimum voiced-frame fraction</source>
        <translation>Proporción mínima de tramas sonoras</translation>
    </message>
    <message>
        <source>Below this fraction of voiced frames the clip is mostly silence / drum / noise.</source>
        <translation>Por debajo de esta proporción de tramas sonoras, la grabación es sobre todo silencio, batería o ruido.</translation>
    </message>
    <message>
        <source>Strong-timbre match bonus</source>
        <translation>Bonificación por timbre muy parecido</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets a small bonus added to the final speaker score, forgiving small pitch quirks for strong timbre matches.</source>
        <translation>Una similitud MFCC por encima de este valor suma una pequeña bonificación a la puntuación del hablante y perdona pequeñas variaciones de tono cuando el timbre coincide bien.</translation>
    </message>
    <message>
        <source>Adaptive-learning acceptance</source>
        <translation>Aceptación del aprendizaje adaptativo</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets accepted as a new adaptive template, slowly improving the voiceprint over time.</source>
        <translation>Una similitud MFCC por encima de este valor se acepta como nueva plantilla adaptativa y mejora poco a poco la huella de voz.</translation>
    </message>
</context>
<context>
    <name>VoiceLabWakeWordPanelModel</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Preparing wake-word detection</source>
        <translation>Preparando la detección de la palabra de activación</translation>
    </message>
    <message>
        <source>Listening for your wake-word</source>
        <translation>Escuchando tu palabra de activación</translation>
    </message>
    <message>
        <source>Blocked: %1</source>
        <translation>Bloqueado: %1</translation>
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
        <translation>Voz</translation>
    </message>
    <message>
        <source>How Nolvar hears you — microphone, voice profile, and timing.</source>
        <translation>Cómo te oye Nolvar: micrófono, perfil de voz y tiempos.</translation>
    </message>
    <message>
        <source>VOICE PROFILE</source>
        <translation>PERFIL DE VOZ</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Languages I speak</source>
        <translation>Idiomas que hablo</translation>
    </message>
    <message>
        <source>END OF DICTATION</source>
        <translation>FIN DEL DICTADO</translation>
    </message>
    <message>
        <source>RECOGNITION SENSITIVITY</source>
        <translation>SENSIBILIDAD DEL RECONOCIMIENTO</translation>
    </message>
    <message>
        <source>ACOUSTIC WAKE MODEL</source>
        <translation>MODELO ACÚSTICO DE ACTIVACIÓN</translation>
    </message>
    <message>
        <source>Acoustic wake-word model</source>
        <translation>Modelo acústico de palabra de activación</translation>
    </message>
    <message>
        <source>A second, sound-based ear for the wake word that works in any language and accent, alongside speech recognition. Turn off if you notice false activations.</source>
        <translation>Un segundo oído, basado en el sonido, para la palabra de activación que funciona con cualquier idioma y acento, junto al reconocimiento de voz. Desactívalo si notas activaciones falsas.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults</source>
        <translation>Restablecer la configuración de voz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults?</source>
        <translation>¿Restablecer la configuración de voz?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clears the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces keep their own resets in Voice Lab.</source>
        <translation>Borra los siete valores de ajuste de voz, desde el dictado más largo hasta los tiempos de la palabra de activación. La pausa que termina un dictado y la unión de fragmentos tienen su propio restablecimiento en Voice Lab.</translation>
    </message>
    <message>
        <source>This restores the shipped defaults of the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces are kept; reset those from Voice Lab. This cannot be undone.</source>
        <translation>Se restauran los valores predeterminados de los siete ajustes de voz, desde el dictado más largo hasta los tiempos de la palabra de activación. La pausa que termina un dictado y la unión de fragmentos se conservan; restablécelos desde Voice Lab. No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>VoicePaneModel</name>
    <message>
        <source>Re-enroll your voice</source>
        <translation>Rehacer tu perfil de voz</translation>
    </message>
    <message>
        <source>Enroll my voice</source>
        <translation>Crear mi perfil de voz</translation>
    </message>
    <message>
        <source>Voiceprint saved on this computer. Always-listening only fires for you.</source>
        <translation>Huella de voz guardada en este equipo. La escucha continua solo se activa con tu voz.</translation>
    </message>
    <message>
        <source>Record %1 short phrases so always-listening only fires for you.</source>
        <translation>Graba %1 frases cortas para que la escucha continua solo se active con tu voz.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>ELEGIR</translation>
    </message>
    <message>
        <source>Without a list, speech recognition guesses the language, often wrongly. Pick yours.</source>
        <translation>Sin una lista, el reconocimiento de voz adivina el idioma, a menudo mal. Elige los tuyos.</translation>
    </message>
    <message>
        <source>Speech recognition listens for: %1</source>
        <translation>El reconocimiento de voz espera: %1</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>Dictation</source>
        <translation>Dictado</translation>
    </message>
    <message>
        <source>Runs one dictation from the hotkey to the checked recording.</source>
        <translation>Ejecuta un dictado desde el atajo hasta la grabación comprobada.</translation>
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
        <translation>El detector de palabras de activación no recibió audio de la escucha ambiental</translation>
    </message>
    <message>
        <source>No wake-word recognition lane is available.</source>
        <translation>No hay ninguna vía de reconocimiento de palabras de activación disponible.</translation>
    </message>
    <message>
        <source>Wake-word recogniser</source>
        <translation>Reconocedor de palabras de activación</translation>
    </message>
    <message>
        <source>On-device speech recognition listening for your wake words. Required only in wake-word listen mode.</source>
        <translation>Reconocimiento de voz en el dispositivo que escucha tus palabras de activación. Solo es necesario en el modo de escucha con palabra de activación.</translation>
    </message>
    <message>
        <source>Wake-word recogniser keeps failing: %1. Toggle Hands-free off and on to retry.</source>
        <translation>El reconocedor de palabras de activación sigue fallando: %1. Desactiva y vuelve a activar Manos libres para reintentar.</translation>
    </message>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Falló el motor de audio: %1</translation>
    </message>
    <message>
        <source>Wake-word is paused on Bluetooth audio routes.</source>
        <translation>La palabra de activación está en pausa con audio Bluetooth.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Permiso de reconocimiento de voz denegado.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Permiso de micrófono denegado.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>El reconocimiento de voz no está disponible para este idioma.</translation>
    </message>
</context>
<context>
    <name>WakeWordPhraseRules</name>
    <message>
        <source>Too short — needs at least %1 characters.</source>
        <translation>Demasiado corta: necesita al menos %1 caracteres.</translation>
    </message>
    <message>
        <source>Already a brand default — works everywhere already.</source>
        <translation>Ya es una palabra predeterminada: funciona en todas partes.</translation>
    </message>
    <message>
        <source>Already in this app’s list.</source>
        <translation>Ya está en la lista de esta aplicación.</translation>
    </message>
    <message>
        <source>Max %1 per app.</source>
        <translation>Máximo %1 por aplicación.</translation>
    </message>
</context>
<context>
    <name>WebAuthMessages</name>
    <message>
        <source>Sign-in failed. Try again.</source>
        <translation>No se pudo iniciar sesión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar devolvió una respuesta de inicio de sesión no válida. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>No se pudo conectar con Nolvar. Revisa tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable. Try Apple sign-in or try again later.</source>
        <translation>El inicio de sesión con Google no está disponible temporalmente. Prueba con Apple o inténtalo más tarde.</translation>
    </message>
    <message>
        <source>This sign-in request expired. Start again from the app.</source>
        <translation>Esta solicitud de inicio de sesión ha caducado. Empieza de nuevo desde la aplicación.</translation>
    </message>
    <message>
        <source>This sign-in request could not be verified. Start again from the app.</source>
        <translation>No se pudo verificar esta solicitud de inicio de sesión. Empieza de nuevo desde la aplicación.</translation>
    </message>
    <message>
        <source>Your web sign-in is no longer valid. Start again from the app.</source>
        <translation>Tu inicio de sesión web ya no es válido. Empieza de nuevo desde la aplicación.</translation>
    </message>
    <message>
        <source>The sign-in request was rejected. Start again from the app.</source>
        <translation>Se rechazó la solicitud de inicio de sesión. Empieza de nuevo desde la aplicación.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t finish sign-in. Try again.</source>
        <translation>Nolvar no pudo completar el inicio de sesión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in request securely.</source>
        <translation>No se pudo guardar de forma segura la solicitud de inicio de sesión.</translation>
    </message>
    <message>
        <source>Couldn’t build the sign-in URL.</source>
        <translation>No se pudo crear la URL de inicio de sesión.</translation>
    </message>
    <message>
        <source>Couldn’t open the sign-in page.</source>
        <translation>No se pudo abrir la página de inicio de sesión.</translation>
    </message>
    <message>
        <source>This sign-in request expired — start again from the app.</source>
        <translation>Esta solicitud de inicio de sesión ha caducado; empieza de nuevo desde la aplicación.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in result securely. Try again.</source>
        <translation>No se pudo guardar de forma segura el resultado del inicio de sesión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The sign-in callback was incomplete — start again from the app.</source>
        <translation>La respuesta del inicio de sesión llegó incompleta; empieza de nuevo desde la aplicación.</translation>
    </message>
    <message>
        <source>No sign-in is in progress on this computer — start again from the app.</source>
        <translation>No hay ningún inicio de sesión en curso en este equipo; empieza de nuevo desde la aplicación.</translation>
    </message>
    <message>
        <source>This sign-in link is no longer active — start again from the app.</source>
        <translation>Este enlace de inicio de sesión ya no está activo; empieza de nuevo desde la aplicación.</translation>
    </message>
    <message>
        <source>This sign-in link was not valid for this sign-in. Finish signing in in your browser, or start again from the app.</source>
        <translation>Este enlace de inicio de sesión no era válido para este inicio de sesión. Termina de iniciar sesión en el navegador o empieza de nuevo desde la aplicación.</translation>
    </message>
    <message>
        <source>Couldn’t make Nolvar the app that opens nolvar:// links, so the browser could not return the sign-in to it. Choose Nolvar for these links in your desktop’s default applications, then try again.</source>
        <translation>No se pudo hacer de Nolvar la app que abre los enlaces nolvar://, así que el navegador no puede devolverle el inicio de sesión. Elige Nolvar para estos enlaces en las aplicaciones predeterminadas de tu escritorio y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Your keyring is locked, so Nolvar can’t keep your sign-in safe. Unlock it, then try again.</source>
        <translation>Tu llavero está bloqueado, así que Nolvar no puede guardar tu inicio de sesión de forma segura. Desbloquéalo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering, so Nolvar can’t keep your sign-in safe. Try again in a moment.</source>
        <translation>Tu llavero no responde, así que Nolvar no puede guardar tu inicio de sesión de forma segura. Vuelve a intentarlo en un momento.</translation>
    </message>
</context>
</TS>
