<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AIPolishVisual</name>
    <message>
        <source>YOU SAID</source>
        <translation>O QUE DISSE</translation>
    </message>
    <message>
        <source>NOLVAR POLISHED</source>
        <translation>POLIDO PELO NOLVAR</translation>
    </message>
    <message>
        <source>um so like i think we should ship it tomorrow i guess</source>
        <translation>hum tipo acho que devíamos lançar amanhã sei lá</translation>
    </message>
    <message>
        <source>I think we should ship it tomorrow.</source>
        <translation>Acho que devíamos lançar amanhã.</translation>
    </message>
</context>
<context>
    <name>AIServiceError</name>
    <message>
        <source>Couldn’t read audio file at %1.</source>
        <translation>Não foi possível ler o áudio em %1.</translation>
    </message>
    <message>
        <source>Mic is too quiet (%1 dBFS). Speak louder or check your desktop’s sound settings → Input volume.</source>
        <translation>O microfone está muito baixo (%1 dBFS). Fale mais alto ou verifique as configurações de som do sistema → Volume de entrada.</translation>
    </message>
    <message>
        <source>Transcript came back empty — try again.</source>
        <translation>A transcrição veio vazia. Tente novamente.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar’s transcription service. Check your connection and try again.</source>
        <translation>Sem resposta do serviço de transcrição do Nolvar. Verifique a conexão e tente novamente.</translation>
    </message>
</context>
<context>
    <name>APIError</name>
    <message>
        <source>Backend returned an empty response.</source>
        <translation>O servidor devolveu uma resposta vazia.</translation>
    </message>
</context>
<context>
    <name>AccountPane</name>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Sign-in, profile, and session.</source>
        <translation>Início de sessão, perfil e sessão.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>IDENTIDADE</translation>
    </message>
    <message>
        <source>CONNECT ACCOUNT</source>
        <translation>ASSOCIAR CONTA</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>SESSÃO</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Disconnects this computer from the current account. Local library, settings, and voice profile stay on this computer.</source>
        <translation>Desassocia este computador da conta atual. A biblioteca local, as configurações e o perfil de voz ficam neste computador.</translation>
    </message>
    <message>
        <source>Delete account data</source>
        <translation>Apagar dados da conta</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Não foi possível apagar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Delete account data?</source>
        <translation>Apagar os dados da conta?</translation>
    </message>
    <message>
        <source>This removes your Nolvar account from the server (profile, sessions, refresh tokens and usage records) and wipes every dictation, snippet, dictionary entry, voice profile, and tone preset on this computer. This cannot be undone.</source>
        <translation>Isto remove a sua conta Nolvar do servidor (perfil, sessões, tokens de atualização e dados de uso) e apaga todos os ditados, fragmentos, entradas do dicionário, perfil de voz e tons predefinidos deste computador. Não é possível desfazer.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Sign out of Nolvar?</source>
        <translation>Terminar sessão no Nolvar?</translation>
    </message>
    <message>
        <source>Dictation stops until you sign in again. Your library, settings, and voice profile stay on this computer.</source>
        <translation>O ditado para até voltar a iniciar sessão. A sua biblioteca, definições e perfil de voz ficam neste computador.</translation>
    </message>
</context>
<context>
    <name>AccountPaneModel</name>
    <message>
        <source>The account could not be deleted. Please try again.</source>
        <translation>Não foi possível apagar a conta. Tente novamente.</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Sessão não iniciada</translation>
    </message>
    <message>
        <source>Continue with Apple or Google in your browser to secure your account.</source>
        <translation>Continue com Apple ou Google no navegador para proteger a sua conta.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sessão iniciada</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Opening browser…</source>
        <translation>O navegador vai abrir…</translation>
    </message>
    <message>
        <source>Waiting for browser…</source>
        <translation>À espera do navegador…</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Início de sessão quase concluído…</translation>
    </message>
    <message>
        <source>Sign in with browser</source>
        <translation>Iniciar sessão no navegador</translation>
    </message>
    <message>
        <source>Complete sign-in in your browser — you’ll come back here automatically.</source>
        <translation>Conclua o início de sessão no navegador. Voltará aqui automaticamente.</translation>
    </message>
    <message>
        <source>Connect your real Apple/Google account. Your settings and voice profile stay on this computer and are claimed by your account — nothing is lost.</source>
        <translation>Associe a sua conta real Apple/Google. As suas configurações e o perfil de voz ficam neste computador e passam para a sua conta. Nada se perde.</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Em curso…</translation>
    </message>
    <message>
        <source>Removes your account from the server and wipes every dictation, snippet, and note on this computer. Cannot be undone.</source>
        <translation>Remove a sua conta do servidor e apaga todos os ditados, fragmentos e notas deste computador. Não é possível desfazer.</translation>
    </message>
    <message>
        <source>Sign in to delete</source>
        <translation>Inicie sessão para apagar</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Um momento…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>ActivationPane</name>
    <message>
        <source>Activation</source>
        <translation>Ativação</translation>
    </message>
    <message>
        <source>How Nolvar is triggered — hotkey, pointer gesture, and always-listening mode.</source>
        <translation>Como o Nolvar é acionado: tecla de atalho, gesto do ponteiro e escuta contínua.</translation>
    </message>
    <message>
        <source>Accessibility access is OFF</source>
        <translation>O acesso de acessibilidade está DESLIGADO</translation>
    </message>
    <message>
        <source>Nolvar blocks dictation until desktop accessibility (AT-SPI) is on, because polished text must be inserted into the focused field reliably.</source>
        <translation>O Nolvar bloqueia o ditado até a acessibilidade do sistema (AT-SPI) estar ligada, porque o texto polido tem de ser inserido com segurança no campo em foco.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configurações</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>ACIONADOR</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Tecla de atalho</translation>
    </message>
    <message>
        <source>Hold the hotkey to dictate; release to stop.</source>
        <translation>Mantenha a tecla de atalho pressionada para ditar. Solte para parar.</translation>
    </message>
    <message>
        <source>Double-press hold to dictate</source>
        <translation>Duplo toque mantido para ditar</translation>
    </message>
    <message>
        <source>Double-click and keep holding on your touchpad or mouse. Release to insert; quick double-clicks stay normal.</source>
        <translation>Faça duplo clique e mantenha pressionado no touchpad ou no mouse. Solte para inserir. Os duplos cliques rápidos continuam normais.</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODO</translation>
    </message>
    <message>
        <source>WAKE WORDS</source>
        <translation>PALAVRAS DE ATIVAÇÃO</translation>
    </message>
    <message>
        <source>Brand defaults like “nolvar” and “hey nolvar” always work — no setup needed.</source>
        <translation>As palavras da marca, como “nolvar” e “hey nolvar”, funcionam sempre, sem configuração.</translation>
    </message>
    <message>
        <source>To add your own wake words for a specific app (e.g. say “hey chat” when Telegram is focused), open Apps → pick the app → set its mode to WAKE — the wake-words editor and tester appear there.</source>
        <translation>Para adicionar as suas próprias palavras de ativação a uma app (por exemplo, dizer «hey chat» quando o Telegram está em primeiro plano), abra Apps → escolha a app → defina o modo como PALAVRA DE ATIVAÇÃO; o editor e o teste de palavras de ativação aparecem aí.</translation>
    </message>
</context>
<context>
    <name>AdvisoryContent</name>
    <message>
        <source>Dismiss for 4 hours</source>
        <translation>Ocultar durante 4 horas</translation>
    </message>
</context>
<context>
    <name>AfterPastePane</name>
    <message>
        <source>After paste</source>
        <translation>Depois de colar</translation>
    </message>
    <message>
        <source>Clipboard behaviour and the action Nolvar fires after dropping polished text into the focused field. Per-app overrides win when set.</source>
        <translation>O comportamento da área de transferência e a ação que o Nolvar executa depois de colocar o texto polido no campo em foco. As definições por programa têm prioridade.</translation>
    </message>
    <message>
        <source>NOLVAR CLIPBOARD</source>
        <translation>ÁREA DE TRANSFERÊNCIA DO NOLVAR</translation>
    </message>
    <message>
        <source>POST-ACTION</source>
        <translation>AÇÃO POSTERIOR</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>SELECIONADA</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Atraso da ação posterior</translation>
    </message>
    <message>
        <source>Wait after the paste before pressing the selected action. Higher is safer for Electron/WebView apps under load.</source>
        <translation>Tempo de espera depois de colar e antes de pressionar a ação selecionada. Mais alto é mais seguro para programas Electron/WebView sob carga.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Restaurar automático</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard?</source>
        <translation>Limpar a área de transferência do Nolvar?</translation>
    </message>
    <message>
        <source>Every text Nolvar kept in its own clipboard history is removed. The system clipboard stays as it is.</source>
        <translation>Todos os textos que o Nolvar guardou no seu próprio histórico da área de transferência são removidos. A área de transferência do sistema fica como está.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>AfterPastePaneModel</name>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>Preserve system clipboard</source>
        <translation>Preservar a área de transferência do sistema</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>Paste latest Nolvar item</source>
        <translation>Colar o último item do Nolvar</translation>
    </message>
    <message>
        <source>Insert the latest dictated or captured Nolvar text without permanently replacing Ctrl+C.</source>
        <translation>Insere o último texto ditado ou capturado pelo Nolvar sem substituir de vez o Ctrl+C.</translation>
    </message>
    <message>
        <source>Capture selection to Nolvar</source>
        <translation>Capturar a seleção para o Nolvar</translation>
    </message>
    <message>
        <source>Copy selected text into Nolvar Clipboard, then put the system clipboard back the way it was.</source>
        <translation>Copia o texto selecionado para a área de transferência do Nolvar e depois repõe a área de transferência do sistema como estava.</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard</source>
        <translation>Limpar a área de transferência do Nolvar</translation>
    </message>
    <message>
        <source>Local Nolvar-owned text history only; your normal system clipboard is never stored here.</source>
        <translation>Só o histórico local de texto do Nolvar. A área de transferência normal do sistema nunca é guardada aqui.</translation>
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
        <translation>Depois de o Nolvar usar a área de transferência para inserir texto, repor o que tinha copiado antes do ditado.</translation>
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
        <translation>ATIVAÇÃO</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TECLA</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Sempre ativo</translation>
    </message>
    <message>
        <source>Wake word</source>
        <translation>Palavra de ativação</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Every voiced utterance gets transcribed. Speaker verification gates non-owner voices. Mic is always hot.</source>
        <translation>Tudo o que for dito é transcrito. A verificação do locutor filtra as vozes de terceiros. O microfone está sempre aberto.</translation>
    </message>
    <message>
        <source>Say a trigger phrase to start dictating. Audio stays local until the trigger fires.</source>
        <translation>Diga uma frase de ativação para começar a ditar. O áudio fica no computador até a ativação.</translation>
    </message>
    <message>
        <source>Push-to-talk only. Mic is off; press the dictation hotkey to capture a single utterance.</source>
        <translation>Só pressionar para falar. O microfone está fechado; use a tecla de atalho de ditado para captar uma única frase.</translation>
    </message>
</context>
<context>
    <name>AmbientListener</name>
    <message>
        <source>Couldn’t start ambient listener: </source>
        <translation>Não foi possível iniciar a escuta ambiente: </translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: engine.start timed out after %1s.</source>
        <translation>Não foi possível iniciar a escuta ambiente: engine.start excedeu o tempo limite após %1 s.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Permissão do microfone negada.</translation>
    </message>
    <message>
        <source>Microphone capture is already active.</source>
        <translation>A captura do microfone já está ativa.</translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: the input device changed during startup.</source>
        <translation>Não foi possível iniciar a escuta ambiente: o dispositivo de entrada mudou durante o início.</translation>
    </message>
    <message>
        <source>Ambient microphone</source>
        <translation>Microfone ambiente</translation>
    </message>
    <message>
        <source>Captures audio from your microphone in the background, feeding wake-word, always-on, and voice classifiers.</source>
        <translation>Capta o áudio do microfone em segundo plano para a palavra de ativação, o modo sempre ativo e os classificadores de voz.</translation>
    </message>
    <message>
        <source>ambient input pin failed and current route is Bluetooth</source>
        <translation>o pin de entrada ambiente falhou e a rota atual é Bluetooth</translation>
    </message>
    <message>
        <source>input format read raised on a torn-down route (%1)</source>
        <translation>a leitura do formato de entrada falhou numa rota desmontada (%1)</translation>
    </message>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>Formato de áudio de entrada indisponível (%1 Hz / %2 canais).</translation>
    </message>
    <message>
        <source>No audio from microphone</source>
        <translation>Sem áudio do microfone</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Microfone quase pronto</translation>
    </message>
    <message>
        <source>microphone permission is not granted</source>
        <translation>a permissão do microfone não foi concedida</translation>
    </message>
    <message>
        <source>no signed-in user</source>
        <translation>nenhuma sessão iniciada</translation>
    </message>
    <message>
        <source>timed out waiting for shared mic engine</source>
        <translation>tempo esgotado à espera do motor de microfone comum</translation>
    </message>
    <message>
        <source>No audio input device</source>
        <translation>Sem dispositivo de entrada de áudio</translation>
    </message>
    <message>
        <source>Microphone stopped — tap to restart</source>
        <translation>Microfone parado. Toque para reiniciar</translation>
    </message>
    <message>
        <source>Ambient listener could not start after %1 hard-abort recoveries.</source>
        <translation>A escuta ambiente não conseguiu iniciar após %1 recuperações forçadas.</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The local store opens: it was left where it is</source>
        <translation>O armazenamento local abre: ficou onde estava</translation>
    </message>
    <message>
        <source>The damaged local store was kept as %1; a fresh one begins</source>
        <translation>O armazenamento local danificado foi guardado como %1. Começa um novo</translation>
    </message>
    <message>
        <source>The damaged local store could not be moved aside</source>
        <translation>Não foi possível pôr de lado o armazenamento local danificado</translation>
    </message>
    <message>
        <source>The local store could not be opened (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Start Nolvar with %2 to keep the damaged file aside and begin a fresh store.</source>
        <translation>Não foi possível abrir o armazenamento local (%1): o histórico, o dicionário, os fragmentos e as notas ficam só na memória e são perdidos ao sair. Inicie o Nolvar com %2 para pôr de lado o armazenamento danificado e começar um novo.</translation>
    </message>
    <message>
        <source>No private folder for temporary files could be made (check XDG_RUNTIME_DIR and the temporary folder): dictation and the event journal cannot work</source>
        <translation>Não foi possível criar uma pasta privada para dados temporários (verifique XDG_RUNTIME_DIR e a pasta temporária): o ditado e o diário de eventos não podem funcionar</translation>
    </message>
    <message>
        <source>Nolvar is already running: the local store was left where it is. Quit Nolvar, then start it with %1 again.</source>
        <translation>O Nolvar já está em execução: o armazenamento local ficou onde estava. Feche o Nolvar e inicie-o novamente com %1.</translation>
    </message>
    <message>
        <source>The local store is in use by another program: it was left where it is</source>
        <translation>O armazenamento local está a ser usado por outro programa: ficou onde estava</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar: it was left where it is</source>
        <translation>O armazenamento local foi escrito por uma versão mais recente do Nolvar: ficou onde estava</translation>
    </message>
    <message>
        <source>The local store is in use by another program (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Close that program, then start Nolvar again.</source>
        <translation>O armazenamento local está a ser usado por outro programa (%1): o histórico, o dicionário, os fragmentos e as notas ficam apenas na memória e perdem-se ao sair. Feche esse programa e inicie o Nolvar novamente.</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar (%1): it is kept as it is, and history, dictionary, snippets and notes are kept in memory only and are lost on quit. Update Nolvar to use it again.</source>
        <translation>O armazenamento local foi escrito por uma versão mais recente do Nolvar (%1): fica tal como está, e o histórico, o dicionário, os fragmentos e as notas ficam apenas na memória e perdem-se ao sair. Atualize o Nolvar para o voltar a usar.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1) and could not be moved aside: settings are kept in memory only and are lost on quit.</source>
        <translation>Não foi possível ler o ficheiro de definições com segurança (%1) nem pô-lo de lado: as definições ficam apenas na memória e perdem-se ao sair.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1): it was kept as %2 and Nolvar starts with its default settings.</source>
        <translation>Não foi possível ler o ficheiro de definições com segurança (%1): foi guardado como %2 e o Nolvar começa com as definições predefinidas.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1) and was left as it is: Nolvar keeps its settings.</source>
        <translation>Não foi possível ler com segurança uma alteração ao ficheiro de definições feita enquanto o Nolvar estava aberto (%1), que foi deixada como estava: o Nolvar mantém as suas definições.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1): it was kept as %2 and Nolvar keeps its settings.</source>
        <translation>Não foi possível ler com segurança uma alteração ao ficheiro de definições feita enquanto o Nolvar estava aberto (%1): foi guardada como %2 e o Nolvar mantém as suas definições.</translation>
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
        <translation>Diga ao Nolvar como polir neste programa.</translation>
    </message>
    <message>
        <source>clipboard-only delivery</source>
        <translation>entrega só pela área de transferência</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>este programa</translation>
    </message>
    <message>
        <source>this app’s built-in behaviour</source>
        <translation>o comportamento próprio deste programa</translation>
    </message>
    <message>
        <source>global settings</source>
        <translation>configurações globais</translation>
    </message>
    <message>
        <source>global auto-send</source>
        <translation>envio automático global</translation>
    </message>
</context>
<context>
    <name>AppListRow</name>
    <message>
        <source>Remove app</source>
        <translation>Remover programa</translation>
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
        <translation>Modo de escuta neste programa</translation>
    </message>
    <message>
        <source>When the mic should be hot in this app. Global follows Settings → Activation → Mode; choosing a mode here overrides it for this app.</source>
        <translation>Quando o microfone deve estar aberto neste programa. Global segue Configurações → Ativação → Modo; escolher aqui um modo substitui-o para este programa.</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Add an app</source>
        <translation>Adicionar um programa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Pesquisar programas…</translation>
    </message>
    <message>
        <source>LOCKED</source>
        <translation>BLOQUEADO</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditor</name>
    <message>
        <source>Polish intensity</source>
        <translation>Intensidade do polimento</translation>
    </message>
    <message>
        <source>Polish using</source>
        <translation>Polir com</translation>
    </message>
    <message>
        <source>Use global default</source>
        <translation>Usar o padrão global</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation in this app. One paragraph max.</source>
        <translation>Explique ao Nolvar, em linguagem simples, como reescrever o seu ditado neste programa. Um parágrafo no máximo.</translation>
    </message>
    <message>
        <source>Paste a few real messages you’ve written in %1. Nolvar will mimic the voice on polish.</source>
        <translation>Cole algumas mensagens reais que escreveu em %1. O Nolvar vai imitar esse estilo ao polir.</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Remover amostra</translation>
    </message>
    <message>
        <source>Paste a message…</source>
        <translation>Cole uma mensagem…</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Adicionar amostra</translation>
    </message>
    <message>
        <source>Pause windows</source>
        <translation>Janelas de pausa</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Depois de colar</translation>
    </message>
    <message>
        <source>Use inherited default</source>
        <translation>Usar o padrão herdado</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>SELECIONADA</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Atraso da ação posterior</translation>
    </message>
    <message>
        <source>Wait after Ctrl+V before pressing the selected action in this app. Raise it for Electron/WebView apps if Send beats paste.</source>
        <translation>Tempo de espera depois do Ctrl+V antes de pressionar a ação selecionada neste programa. Aumente este valor em programas Electron/WebView se o envio ocorrer antes da colagem.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Restaurar automático</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>Remover programa</translation>
    </message>
    <message>
        <source>Whatever’s selected in the Polish pane.</source>
        <translation>O que estiver escolhido no painel Polimento.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Instrução de polimento personalizada</translation>
    </message>
    <message>
        <source>My voice samples</source>
        <translation>As minhas amostras de voz</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditorModel</name>
    <message>
        <source>Always render output in English.</source>
        <translation>Gerar sempre o resultado em inglês.</translation>
    </message>
    <message>
        <source>Keep the original language.</source>
        <translation>Manter o idioma original.</translation>
    </message>
    <message>
        <source>Paste real messages — Nolvar mimics the voice.</source>
        <translation>Cole mensagens reais: o Nolvar imita o seu estilo.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples saved.</source>
        <translation>
            <numerusform>%n amostra guardada.</numerusform>
            <numerusform>%n amostras guardadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Currently %1 from %2.</source>
        <translation>Atualmente %1 de %2.</translation>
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
        <translation>Pausa ENTRE frases (janela de junção)</translation>
    </message>
    <message>
        <source>After the recorder closes, how long before paste fires. Starting a new sentence inside this window merges both into one paste.</source>
        <translation>Depois de o gravador fechar, quanto tempo até colar. Começar uma nova frase dentro desta janela junta as duas numa só colagem.</translation>
    </message>
    <message>
        <source>Max dictation length</source>
        <translation>Duração máxima do ditado</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation in this app. Above this Nolvar force-stops even mid-sentence. GLOBAL = inherit the value from Settings → Voice.</source>
        <translation>Limite rígido de um ditado neste programa. Acima disto, o Nolvar para, mesmo no meio de uma frase. GLOBAL = herda o valor de Configurações → Voz.</translation>
    </message>
    <message>
        <source>Pause INSIDE a sentence</source>
        <translation>Pausa DENTRO de uma frase</translation>
    </message>
    <message>
        <source>How long of a mid-sentence silence before the recorder closes. Bigger = pause-and-think without splitting.</source>
        <translation>Quanto silêncio no meio de uma frase até o gravador fechar. Maior = pode parar para pensar sem dividir.</translation>
    </message>
    <message>
        <source>Render output in your second language (see Voice → Languages I speak). Falls back to English.</source>
        <translation>Produzir o texto no seu segundo idioma (ver Voz → Idiomas que falo). Caso contrário, em inglês.</translation>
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
        <translation>Atualizar %1</translation>
    </message>
    <message>
        <source>Ready %1</source>
        <translation>Pronto %1</translation>
    </message>
    <message>
        <source>From your package manager</source>
        <translation>Pelo gestor de pacotes</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>A verificação falhou</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Em verificação...</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>A versão %1 está disponível.</translation>
    </message>
    <message>
        <source>Version %1 is downloaded and ready to install.</source>
        <translation>A versão %1 já está no computador e pronta para instalar.</translation>
    </message>
    <message>
        <source>The Nolvar updater checks for updates about every %1.</source>
        <translation>O atualizador do Nolvar procura atualizações cerca de cada %1.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Atualizações desligadas (dev)</translation>
    </message>
    <message>
        <source>Contacting the update server.</source>
        <translation>A contactar o servidor de atualizações…</translation>
    </message>
    <message>
        <source>This build is the latest one the update server offers.</source>
        <translation>Esta compilação é a mais recente que o servidor de atualizações oferece.</translation>
    </message>
    <message>
        <source>Development builds never update themselves. Set nolvar.updates.allowInDevelopmentBuild to true to check for updates in this build.</source>
        <translation>As compilações de desenvolvimento nunca se atualizam sozinhas. Defina nolvar.updates.allowInDevelopmentBuild como true para procurar atualizações nesta compilação.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsModel</name>
    <message>
        <source>Switch chat by voice</source>
        <translation>Mudar de conversa por voz</translation>
    </message>
    <message>
        <source>Say “switch to chat about X”. Finds and opens the chat by name.</source>
        <translation>Diga «switch to chat about X». Encontra e abre a conversa pelo nome.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsSection</name>
    <message>
        <source>Voice commands in this app</source>
        <translation>Comandos de voz neste programa</translation>
    </message>
    <message>
        <source>Custom trigger phrases</source>
        <translation>Frases acionadoras próprias</translation>
    </message>
    <message>
        <source>Comma-separated. Mapped to chat-switch alongside the built-in phrase “switch to chat”.</source>
        <translation>Separadas por vírgulas. Mudam de conversa tal como a frase integrada «switch to chat».</translation>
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
        <translation>Frases que ativam o Nolvar quando %1 está em foco. “nolvar”, “hey nolvar” etc. funcionam em qualquer lugar por padrão; estas são extras que pode adicionar só para este programa.</translation>
    </message>
    <message>
        <source>No custom wake words yet. Add one below — e.g. “%1” or any phrase you’d say to dictate into this app.</source>
        <translation>Ainda não há palavras de ativação próprias. Adicione uma abaixo, p. ex. “%1” ou qualquer frase que diria para ditar neste programa.</translation>
    </message>
    <message>
        <source>Listening — say it now</source>
        <translation>Em escuta: diga agora</translation>
    </message>
    <message>
        <source>Detected!</source>
        <translation>Reconhecida!</translation>
    </message>
    <message>
        <source>Didn’t catch it — adjust pronunciation or try a longer phrase</source>
        <translation>Não foi percebida. Ajuste a pronúncia ou experimente uma frase mais longa</translation>
    </message>
    <message>
        <source>(silence — speak now)</source>
        <translation>(silêncio: fale agora)</translation>
    </message>
    <message>
        <source>(no transcript)</source>
        <translation>(sem transcrição)</translation>
    </message>
    <message>
        <source>Only English speech is heard on Linux: a phrase in another language is kept, but a test of it will not match.</source>
        <translation>No Linux só se ouve fala em inglês: uma frase noutro idioma é guardada, mas o teste dela não vai coincidir.</translation>
    </message>
    <message>
        <source>Wake-word detector isn’t running. To test, either switch your global mode to Wake Word in Settings → Activation → Mode, or bring %1 to the front so its own mode applies.</source>
        <translation>O reconhecedor de palavras de ativação não está em execução. Para testar, mude o modo global para Palavra de ativação em Configurações → Ativação → Modo, ou ponha %1 em primeiro plano para que a sua definição própria se aplique.</translation>
    </message>
    <message>
        <source>The detector picks the wake words of the app in front when it hears one. This test only watches what is heard so far, so it works even while Nolvar is in front.</source>
        <translation>O reconhecedor usa as palavras de ativação da aplicação em primeiro plano quando ouve uma. Este teste só acompanha o que foi ouvido até agora, por isso funciona mesmo com o Nolvar em primeiro plano.</translation>
    </message>
</context>
<context>
    <name>AppWakeWordsSection</name>
    <message>
        <source>Wake words for this app</source>
        <translation>Palavras de ativação deste programa</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Em escuta…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Remove wake word</source>
        <translation>Remover palavra de ativação</translation>
    </message>
    <message>
        <source>Add a wake word for this app…</source>
        <translation>Adicionar uma palavra de ativação para este programa…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Close test</source>
        <translation>Fechar teste</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Alvo: </translation>
    </message>
    <message>
        <source>Heard: </source>
        <translation>Ouvido: </translation>
    </message>
</context>
<context>
    <name>AppcastReader</name>
    <message>
        <source>The update feed holds no channel.</source>
        <translation>O feed de atualizações não tem nenhum canal.</translation>
    </message>
</context>
<context>
    <name>AppcastUpdater</name>
    <message>
        <source>The update feed must be served over HTTPS.</source>
        <translation>O feed de atualizações tem de ser servido por HTTPS.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MB; it was not read.</source>
        <translation>O feed de atualizações tem mais de 1 MB e não foi lido.</translation>
    </message>
    <message>
        <source>The update feed answered with status %1.</source>
        <translation>O feed de atualizações respondeu com o estado %1.</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Não foi possível ler o feed de atualizações: %1</translation>
    </message>
    <message>
        <source>The update feed offers a release whose signed details do not hold; it was ignored.</source>
        <translation>O feed de atualizações oferece uma versão cujos dados assinados não são válidos. Foi ignorada.</translation>
    </message>
    <message>
        <source>The update archive must be served over HTTPS.</source>
        <translation>O pacote de atualização tem de ser servido por HTTPS.</translation>
    </message>
    <message>
        <source>The update archive is too large.</source>
        <translation>O pacote de atualização é demasiado grande.</translation>
    </message>
    <message>
        <source>There is no folder to keep the update in.</source>
        <translation>Não há nenhuma pasta para guardar a atualização.</translation>
    </message>
    <message>
        <source>The update archive is larger than the feed says; it was discarded.</source>
        <translation>O pacote de atualização é maior do que o feed indica. Foi descartado.</translation>
    </message>
    <message>
        <source>The update archive answered with status %1.</source>
        <translation>O pacote de atualização respondeu com o estado %1.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>Não foi possível guardar a atualização em %1.</translation>
    </message>
    <message>
        <source>The update archive’s signature is not valid; it was discarded.</source>
        <translation>A assinatura do pacote de atualização não é válida. Foi descartado.</translation>
    </message>
</context>
<context>
    <name>AppleUser</name>
    <message>
        <source>Nolvar user</source>
        <translation>Conta Nolvar</translation>
    </message>
</context>
<context>
    <name>ApplicationShell</name>
    <message>
        <source>Sign-in kept for this session only</source>
        <translation>Sessão guardada só para esta sessão</translation>
    </message>
    <message>
        <source>Your desktop has no secret store (such as GNOME Keyring or KWallet), so Nolvar keeps your sign-in in memory and you will sign in again after a restart.</source>
        <translation>O seu sistema não tem um cofre de segredos (como o GNOME Keyring ou o KWallet), por isso o Nolvar guarda a sessão na memória e terá de iniciar sessão de novo depois de reiniciar.</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>Seu chaveiro está bloqueado</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring. Unlock it and Nolvar signs you back in by itself.</source>
        <translation>O Nolvar guarda seu login no seu chaveiro. Desbloqueie-o e o Nolvar conecta você de novo sozinho.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering</source>
        <translation>Seu chaveiro não está respondendo</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which isn’t answering yet. Nolvar keeps trying and signs you back in by itself once it answers.</source>
        <translation>O Nolvar guarda seu login no seu chaveiro, que ainda não está respondendo. O Nolvar continua tentando e conecta você de novo sozinho assim que ele responder.</translation>
    </message>
</context>
<context>
    <name>AppsPane</name>
    <message>
        <source>Apps</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Per-app writing style, translate target, and post-paste action. Defaults are sensible — touch only what you want different in a specific app.</source>
        <translation>Estilo de escrita, idioma de tradução e ação depois de colar para cada programa. Os padrões são sensatos: mude só o que quiser diferente num programa concreto.</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Adicionar programa…</translation>
    </message>
    <message>
        <source>Select an app on the left to edit its settings.</source>
        <translation>Selecione um programa à esquerda para editar as configurações.</translation>
    </message>
    <message>
        <source>No apps configured yet.</source>
        <translation>Ainda não há programas configurados.</translation>
    </message>
    <message>
        <source>Tap “+ Add app” on the left to pick which apps Nolvar should treat with custom dictation behaviour.</source>
        <translation>Toque em “+ Adicionar programa” à esquerda para escolher os programas que o Nolvar deve tratar com um ditado personalizado.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Remover %1?</translation>
    </message>
    <message>
        <source>Everything set for this app is deleted, and Nolvar treats it with your defaults again.</source>
        <translation>Tudo o que foi definido para esta app é apagado, e o Nolvar volta a tratá-la com as suas predefinições.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>AudioInputDeviceService</name>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>%1 (system default)</source>
        <translation>%1 (padrão do sistema)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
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
        <translation>Formato de áudio de entrada indisponível (%1 Hz / %2 canais).</translation>
    </message>
</context>
<context>
    <name>AudioRecorderTexts</name>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Permissão do microfone não concedida</translation>
    </message>
    <message>
        <source>Input audio format unavailable (read raised on torn-down route).</source>
        <translation>Formato de áudio de entrada indisponível (erro de leitura numa rota já fechada).</translation>
    </message>
    <message>
        <source>Couldn’t prepare the recorder: %1</source>
        <translation>Não foi possível preparar o gravador: %1</translation>
    </message>
    <message>
        <source>Couldn’t start recording: %1</source>
        <translation>Não foi possível iniciar a gravação: %1</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Permissão do microfone negada.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>A gravação já está em curso.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Não há nenhuma sessão de gravação ativa.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder: %1</source>
        <translation>Não foi possível criar a pasta de gravações: %1</translation>
    </message>
    <message>
        <source>Couldn’t save the recording: %1</source>
        <translation>Não foi possível guardar a gravação: %1</translation>
    </message>
    <message>
        <source>Audio system is waking up — try again in a moment</source>
        <translation>O sistema de áudio ainda não está pronto. Tente novamente daqui a pouco</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Gravador</translation>
    </message>
    <message>
        <source>Records hotkey dictations from the microphone.</source>
        <translation>Grava do microfone os ditados feitos com a tecla de atalho.</translation>
    </message>
    <message>
        <source>The recording was cancelled before it started.</source>
        <translation>A gravação foi cancelada antes de começar.</translation>
    </message>
</context>
<context>
    <name>AuthServiceError</name>
    <message>
        <source>The sign-in request was rejected. Try again.</source>
        <translation>O pedido de início de sessão foi rejeitado. Tente novamente.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>O Nolvar devolveu uma resposta de início de sessão inválida. Tente novamente.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Sem resposta do Nolvar. Verifique a conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Sign-in is temporarily unavailable.</source>
        <translation>O início de sessão está temporariamente indisponível.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable.</source>
        <translation>O início de sessão com o Google está temporariamente indisponível.</translation>
    </message>
</context>
<context>
    <name>AutocompleteBlockList</name>
    <message>
        <source>Password manager</source>
        <translation>Gestor de senhas</translation>
    </message>
    <message>
        <source>Crypto wallet</source>
        <translation>Carteira de criptomoedas</translation>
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
        <translation>Programa financeiro</translation>
    </message>
    <message>
        <source>System security</source>
        <translation>Segurança do sistema</translation>
    </message>
    <message>
        <source>Security-sensitive</source>
        <translation>Sensível para a segurança</translation>
    </message>
</context>
<context>
    <name>AutocompletePane</name>
    <message>
        <source>Smart Typing</source>
        <translation>Escrita inteligente</translation>
    </message>
    <message>
        <source>AI-powered autocomplete that learns your style from your previous polished dictations. Suggestions appear in a dropdown near your cursor — press Tab to accept the first one or Ctrl+1-Ctrl+4 to pick another.</source>
        <translation>Preenchimento automático com IA que aprende o seu estilo a partir dos ditados polidos anteriores. As sugestões aparecem numa lista junto ao cursor: pressione Tab para aceitar a primeira ou Ctrl+1-Ctrl+4 para escolher outra.</translation>
    </message>
    <message>
        <source>MASTER SWITCH</source>
        <translation>INTERRUPTOR GERAL</translation>
    </message>
    <message>
        <source>Smart typing suggestions</source>
        <translation>Sugestões de escrita inteligente</translation>
    </message>
    <message>
        <source>PER-APP BEHAVIOUR</source>
        <translation>COMPORTAMENTO POR PROGRAMA</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>%1 is locked for security</source>
        <translation>%1 está bloqueado por segurança</translation>
    </message>
    <message>
        <source>Autocomplete behaviour for %1</source>
        <translation>Preenchimento automático em %1</translation>
    </message>
    <message>
        <source>Remove %1 from autocomplete list</source>
        <translation>Remover %1 da lista de preenchimento automático</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Adicionar programa…</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANÇADO</translation>
    </message>
    <message>
        <source>PRIVACY &amp; DATA</source>
        <translation>PRIVACIDADE E DADOS</translation>
    </message>
    <message>
        <source>Suggestions are generated using up to 30 most recent polished dictations per app, processed by our LLM provider with strict no-storage policy. Keystrokes never leave your device except as the context window sent for completion.</source>
        <translation>As sugestões são geradas com até 30 ditados polidos mais recentes por programa, processados pelo nosso fornecedor de LLM com uma política rigorosa de não armazenamento. As teclas digitadas nunca saem do seu dispositivo, exceto como contexto enviado para completar.</translation>
    </message>
    <message>
        <source>Reset autocomplete settings…</source>
        <translation>Restaurar configurações do preenchimento automático…</translation>
    </message>
    <message>
        <source>Alternatives shown</source>
        <translation>Alternativas mostradas</translation>
    </message>
    <message>
        <source>Trigger delay</source>
        <translation>Atraso de acionamento</translation>
    </message>
    <message>
        <source>Verbose logging</source>
        <translation>Log detalhado</translation>
    </message>
    <message>
        <source>Add app to autocomplete list</source>
        <translation>Adicionar programa à lista de preenchimento automático</translation>
    </message>
    <message>
        <source>Reset all autocomplete settings?</source>
        <translation>Restaurar todas as configurações do preenchimento automático?</translation>
    </message>
    <message>
        <source>This clears the global toggle, per-app overrides, and tunables. Personalization data on the backend is NOT affected.</source>
        <translation>Isto limpa o interruptor global, as definições por programa e os parâmetros. Os dados de personalização no servidor NÃO são afetados.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>How many suggestion options appear in the dropdown.</source>
        <translation>Quantas sugestões aparecem na lista.</translation>
    </message>
    <message>
        <source>Time the typing pause needs to be before suggestions appear.</source>
        <translation>Quanto tempo a pausa na escrita deve durar antes de as sugestões aparecerem.</translation>
    </message>
    <message>
        <source>Write every autocomplete event to nolvar-debug.jsonl. For diagnostics only — leave off.</source>
        <translation>Grava todos os eventos de preenchimento automático em nolvar-debug.jsonl. Só para diagnóstico; deixe desligado.</translation>
    </message>
</context>
<context>
    <name>AutocompletePaneTexts</name>
    <message>
        <source>%1 · permanently locked</source>
        <translation>%1 · bloqueado permanentemente</translation>
    </message>
    <message>
        <source>Suggestions appear as you type.</source>
        <translation>As sugestões aparecem durante a escrita.</translation>
    </message>
    <message>
        <source>Nolvar works as a regular dictation app. No keystroke capture, no autocomplete UI.</source>
        <translation>O Nolvar funciona como um programa de ditado comum. Sem captura de teclas nem interface de preenchimento automático.</translation>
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
        <translation>Usar global</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Locked (security)</source>
        <translation>Bloqueado (segurança)</translation>
    </message>
</context>
<context>
    <name>BackendDeployment</name>
    <message>
        <source>This copy of Nolvar has no backend configured. Set NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL and NOLVAR_APP_SECRET in the environment, or as CMake cache values when building, then start Nolvar again.</source>
        <translation>Esta cópia do Nolvar não tem servidor configurado. Defina NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL e NOLVAR_APP_SECRET no ambiente, ou como valores de cache do CMake ao compilar, e inicie o Nolvar de novo.</translation>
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
        <translation>Não foi possível interpretar: %1</translation>
    </message>
    <message>
        <source>Backend secret is not configured (NOLVAR_APP_SECRET).</source>
        <translation>O segredo do servidor não está configurado (NOLVAR_APP_SECRET).</translation>
    </message>
</context>
<context>
    <name>BuiltInCommandsModel</name>
    <message>
        <source>Apps</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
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
        <translation>Janelas</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Som e vídeo</translation>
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
        <translation>Abrir programa</translation>
    </message>
    <message>
        <source>Run shortcut</source>
        <translation>Executar atalho</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>Pesquisa na web</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Abrir site</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de imagem</translation>
    </message>
    <message>
        <source>Full screenshot</source>
        <translation>Captura completa</translation>
    </message>
    <message>
        <source>Selection screenshot</source>
        <translation>Captura da seleção</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Aba seguinte</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Aba anterior</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nova aba</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>Fechar aba</translation>
    </message>
    <message>
        <source>Reopen tab</source>
        <translation>Reabrir aba</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Recarregar página</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Barra de endereço</translation>
    </message>
    <message>
        <source>Window left</source>
        <translation>Janela à esquerda</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation>Janela à direita</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximizar janela</translation>
    </message>
    <message>
        <source>Center window</source>
        <translation>Janela ao centro</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimizar janela</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Hide app</source>
        <translation>Ocultar programa</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Volume max</source>
        <translation>Volume máximo</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Bloquear sessão</translation>
    </message>
    <message>
        <source>Display sleep</source>
        <translation>Desligar o monitor</translation>
    </message>
    <message>
        <source>Brightness up</source>
        <translation>Aumentar brilho</translation>
    </message>
    <message>
        <source>Brightness down</source>
        <translation>Diminuir brilho</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Send / Enter</source>
        <translation>Enviar / Enter</translation>
    </message>
    <message>
        <source>Nolvar, open app…</source>
        <translation>Nolvar, open app…</translation>
    </message>
    <message>
        <source>Activate app</source>
        <translation>Ativa o programa</translation>
    </message>
    <message>
        <source>Nolvar, run shortcut…</source>
        <translation>Nolvar, run shortcut…</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>Atalhos da área de trabalho</translation>
    </message>
    <message>
        <source>Nolvar, google…</source>
        <translation>Nolvar, google…</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>URL de pesquisa</translation>
    </message>
    <message>
        <source>Nolvar, open website…</source>
        <translation>Nolvar, open website…</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Navegador padrão</translation>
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
        <translation>Ajuste pelo gestor de janelas</translation>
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
        <translation>Minimizar pelo gestor de janelas</translation>
    </message>
    <message>
        <source>Nolvar, close window</source>
        <translation>Nolvar, close window</translation>
    </message>
    <message>
        <source>Window manager close</source>
        <translation>Fechar pelo gestor de janelas</translation>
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
        <translation>Alternar tela cheia</translation>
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
        <translation>Um passo</translation>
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
        <translation>16 passos acima</translation>
    </message>
    <message>
        <source>Nolvar, mute</source>
        <translation>Nolvar, mute</translation>
    </message>
    <message>
        <source>Mute toggle</source>
        <translation>Alternar silêncio</translation>
    </message>
    <message>
        <source>Nolvar, lock screen</source>
        <translation>Nolvar, lock screen</translation>
    </message>
    <message>
        <source>Screen saver lock</source>
        <translation>Bloqueio da proteção de tela</translation>
    </message>
    <message>
        <source>Nolvar, turn off display</source>
        <translation>Nolvar, turn off display</translation>
    </message>
    <message>
        <source>Display power off</source>
        <translation>Desligar o monitor</translation>
    </message>
    <message>
        <source>Nolvar, brightness up</source>
        <translation>Nolvar, brightness up</translation>
    </message>
    <message>
        <source>Brightness key</source>
        <translation>Tecla de brilho</translation>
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
        <translation>O nó de entrada não tem unidade de áudio</translation>
    </message>
    <message>
        <source>Input device override failed for primary safe input (status %1); refusing Bluetooth default</source>
        <translation>Falhou a escolha do dispositivo de entrada seguro principal (estado %1); o padrão Bluetooth é recusado</translation>
    </message>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Permissão do microfone não concedida</translation>
    </message>
    <message>
        <source>VPIO not allowed on this route: %1</source>
        <translation>VPIO não permitido nesta rota: %1</translation>
    </message>
    <message>
        <source>Another VPIO lease is active: %1</source>
        <translation>Já há outra concessão VPIO ativa: %1</translation>
    </message>
    <message>
        <source>Tap install failed: %1</source>
        <translation>Falhou a instalação da derivação: %1</translation>
    </message>
    <message>
        <source>AudioInputBusService is not running</source>
        <translation>O AudioInputBusService não está em execução</translation>
    </message>
    <message>
        <source>Bus paused for system sleep</source>
        <translation>Bus em pausa pela suspensão do sistema</translation>
    </message>
</context>
<context>
    <name>CapabilityDispatcher</name>
    <message>
        <source>Couldn’t pull a search query out of the voice command.</source>
        <translation>Não foi possível extrair uma pesquisa do comando de voz.</translation>
    </message>
</context>
<context>
    <name>CaptureMessages</name>
    <message>
        <source>Didn’t catch any speech — try again.</source>
        <translation>Não foi ouvida nenhuma fala. Tente novamente.</translation>
    </message>
    <message>
        <source>No audio from mic — %1 may be using it. Try quitting it.</source>
        <translation>Sem áudio do microfone: %1 pode tê-lo ocupado. Experimente fechá-lo.</translation>
    </message>
    <message>
        <source>No audio from mic — check your desktop’s sound settings → Input.</source>
        <translation>Sem áudio do microfone. Verifique as configurações de som do sistema → Entrada.</translation>
    </message>
    <message>
        <source>another app</source>
        <translation>outro programa</translation>
    </message>
    <message>
        <source>Couldn’t start the microphone — try again.</source>
        <translation>Não foi possível iniciar o microfone. Tente novamente.</translation>
    </message>
    <message>
        <source>Took too long — try again.</source>
        <translation>Demorou demasiado. Tente novamente.</translation>
    </message>
    <message>
        <source>Microphone permission was revoked.</source>
        <translation>A permissão do microfone foi retirada.</translation>
    </message>
    <message>
        <source>Speech Recognition permission was revoked.</source>
        <translation>A permissão de reconhecimento de fala foi retirada.</translation>
    </message>
    <message>
        <source>Accessibility permission was revoked.</source>
        <translation>A permissão de acessibilidade foi retirada.</translation>
    </message>
    <message>
        <source>Keyboard access was revoked.</source>
        <translation>O acesso ao teclado foi revogado.</translation>
    </message>
</context>
<context>
    <name>ChatSwitchExecutor</name>
    <message>
        <source>Accessibility permission is required to control other apps.</source>
        <translation>É necessária a permissão de acessibilidade para controlar outros programas.</translation>
    </message>
    <message>
        <source>Empty search query — couldn’t extract chat name from voice command.</source>
        <translation>Pesquisa vazia: não foi possível extrair o nome da conversa do comando de voz.</translation>
    </message>
    <message>
        <source>Failed to send keyboard shortcut to target app.</source>
        <translation>Não foi possível enviar o atalho de teclado ao programa de destino.</translation>
    </message>
    <message>
        <source>Failed to paste search query into target app.</source>
        <translation>Não foi possível colar a pesquisa no programa de destino.</translation>
    </message>
    <message>
        <source>Failed to commit search.</source>
        <translation>Não foi possível confirmar a pesquisa.</translation>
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
        <translation>Captura de imagem</translation>
    </message>
    <message>
        <source>Trigger phrases</source>
        <translation>Frases acionadoras</translation>
    </message>
    <message>
        <source>Key sequence</source>
        <translation>Sequência de teclas</translation>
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
        <translation>tira uma captura de ecrã, captura</translation>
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
        <translation>Novo comando</translation>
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
        <translation>Teclas por voz para uso avançado.</translation>
    </message>
    <message>
        <source>%1 built-in · %2 custom</source>
        <translation>%1 integrados · %2 próprios</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Novo comando</translation>
    </message>
    <message>
        <source>Add custom command</source>
        <translation>Adicionar comando próprio</translation>
    </message>
    <message>
        <source>Custom macros</source>
        <translation>Macros próprias</translation>
    </message>
    <message>
        <source>No custom macros yet</source>
        <translation>Ainda não há macros próprias</translation>
    </message>
    <message>
        <source>Your voice-triggered key sequences will appear here.</source>
        <translation>As suas sequências de teclas acionadas por voz vão aparecer aqui.</translation>
    </message>
    <message>
        <source>Edit command</source>
        <translation>Editar comando</translation>
    </message>
    <message>
        <source>Delete command</source>
        <translation>Apagar comando</translation>
    </message>
    <message>
        <source>Click again to delete</source>
        <translation>Clique novamente para apagar</translation>
    </message>
</context>
<context>
    <name>ContinuousDictation</name>
    <message>
        <source>Voiceprint missing</source>
        <translation>Falta a impressão vocal</translation>
    </message>
    <message>
        <source>Enroll in Settings → Voice → Voice profile before using continuous mode</source>
        <translation>Crie o perfil em Configurações → Voz → Perfil de voz antes de usar o modo contínuo</translation>
    </message>
    <message>
        <source>Ambient mic failed</source>
        <translation>O microfone ambiente falhou</translation>
    </message>
    <message>
        <source>Voice command failed</source>
        <translation>O comando de voz falhou</translation>
    </message>
    <message>
        <source>Mic input is too quiet (%1%)</source>
        <translation>A entrada do microfone está muito baixa (%1%)</translation>
    </message>
    <message>
        <source>Open your desktop’s sound settings → Input and raise the input level to ~75%. Recognition won’t work below ~25%.</source>
        <translation>Abra as configurações de som do sistema → Entrada e suba o nível de entrada para ~75%. O reconhecimento não funciona abaixo de ~25%.</translation>
    </message>
    <message>
        <source>Couldn’t deliver dictation</source>
        <translation>Não foi possível entregar o ditado</translation>
    </message>
    <message>
        <source>Target app wasn’t foreground when paste fired.</source>
        <translation>O programa de destino não estava em primeiro plano ao colar.</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Refaça o perfil em Configurações → Voz → Perfil de voz</translation>
    </message>
    <message>
        <source>Transcribe failed</source>
        <translation>A transcrição falhou</translation>
    </message>
</context>
<context>
    <name>DictationModeTexts</name>
    <message>
        <source>Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste itself. Enroll your voice in Voice → Voice profile first.</source>
        <translation>O modo sempre ativo EXIGE um perfil de voz: sem ele, qualquer voz na sala seria colada. Crie primeiro o perfil em Voz → Perfil de voz.</translation>
    </message>
    <message>
        <source>Wake-word is paused while on-device speech is unsafe on this audio route. Always-on and the hotkey still work.</source>
        <translation>A palavra de ativação está em pausa porque o reconhecimento local não é seguro nesta rota de áudio. O modo sempre ativo e a tecla de atalho continuam a funcionar.</translation>
    </message>
    <message>
        <source>%1 permission is required before switching dictation modes.</source>
        <translation>É necessária a permissão de %1 para mudar o modo de ditado.</translation>
    </message>
</context>
<context>
    <name>DictationQuitGate</name>
    <message>
        <source>Finishing your dictation</source>
        <translation>Concluindo o seu ditado</translation>
    </message>
    <message numerus="yes">
        <source>Nolvar quits as soon as the dictation under way has been delivered, or after %n second(s) at the latest.</source>
        <translation>
            <numerusform>O Nolvar fecha assim que o ditado em curso for entregue, ou no máximo após %n segundo.</numerusform>
            <numerusform>O Nolvar fecha assim que o ditado em curso for entregue, ou no máximo após %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictationReadiness</name>
    <message>
        <source>Required service is unavailable: %1</source>
        <translation>Um serviço necessário está indisponível: %1</translation>
    </message>
</context>
<context>
    <name>DictationRemoteFlow</name>
    <message>
        <source>The voice command failed.</source>
        <translation>O comando de voz falhou.</translation>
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
        <translation>Editar palavra</translation>
    </message>
    <message>
        <source>Teach Nolvar a word</source>
        <translation>Ensinar uma palavra ao Nolvar</translation>
    </message>
    <message>
        <source>Tell Nolvar what to write when it hears something.</source>
        <translation>Diga ao Nolvar o que escrever quando ouvir algo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>WHEN NOLVAR HEARS</source>
        <translation>QUANDO O NOLVAR OUVIR</translation>
    </message>
    <message>
        <source>what you say</source>
        <translation>o que diz</translation>
    </message>
    <message>
        <source>what Nolvar writes</source>
        <translation>o que o Nolvar escreve</translation>
    </message>
    <message>
        <source>WHAT NOLVAR HEARS</source>
        <translation>O QUE O NOLVAR OUVE</translation>
    </message>
    <message>
        <source>acme</source>
        <translation>acme</translation>
    </message>
    <message>
        <source>WHAT IT WRITES</source>
        <translation>O QUE ESCREVE</translation>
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
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANÇADO</translation>
    </message>
    <message>
        <source>pronunciation hint · spelling variants</source>
        <translation>dica de pronúncia · variantes de grafia</translation>
    </message>
    <message>
        <source>SOUNDS LIKE</source>
        <translation>SOA COMO</translation>
    </message>
    <message>
        <source>ak-mee</source>
        <translation>ák-mi</translation>
    </message>
    <message>
        <source>ALIASES</source>
        <translation>ALIASES</translation>
    </message>
    <message>
        <source>Comma-separated. Other spellings that should map here.</source>
        <translation>Separados por vírgulas. Outras grafias que devem dar nesta palavra.</translation>
    </message>
    <message>
        <source>Save word</source>
        <translation>Guardar palavra</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Preencha os dois campos</translation>
    </message>
    <message>
        <source>If speech recognition mis-hears the term — type how it sounds.</source>
        <translation>Se o reconhecimento de voz ouvir mal o termo, escreva como soa.</translation>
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
        <translation>Não foi possível exportar o dicionário: %1</translation>
    </message>
</context>
<context>
    <name>DictionaryListView</name>
    <message>
        <source>· Dictionary</source>
        <translation>· Dicionário</translation>
    </message>
    <message>
        <source>Names &amp; terms.</source>
        <translation>Nomes e termos.</translation>
    </message>
    <message>
        <source>Polish respects every word you teach it.</source>
        <translation>O polimento respeita cada palavra que lhe ensina.</translation>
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
        <translation>+  Adicionar palavra</translation>
    </message>
    <message numerus="yes">
        <source>words</source>
        <extracomment>The word under the number of dictionary words, in the form that number takes.</extracomment>
        <translation>
            <numerusform>palavra</numerusform>
            <numerusform>palavras</numerusform>
        </translation>
    </message>
    <message>
        <source>you taught</source>
        <translation>que ensinou</translation>
    </message>
    <message>
        <source>auto-learned</source>
        <translation>aprendidas automaticamente</translation>
    </message>
    <message>
        <source>LIVE IN POLISH</source>
        <translation>ATIVO NO POLIMENTO</translation>
    </message>
    <message>
        <source>Active on every dictation</source>
        <translation>Ativo em cada ditado</translation>
    </message>
    <message>
        <source>Opens the suggestion review deck</source>
        <translation>Abre a revisão de sugestões</translation>
    </message>
    <message>
        <source>Nolvar noticed patterns in your dictations.</source>
        <translation>O Nolvar notou padrões nos seus ditados.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Rever</translation>
    </message>
    <message>
        <source>Search words, replacements, aliases…</source>
        <translation>Pesquisar palavras, substituições, aliases…</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Ainda não há palavras</translation>
    </message>
    <message>
        <source>Nolvar learns as you go.</source>
        <translation>O Nolvar aprende à medida que o usa.</translation>
    </message>
    <message>
        <source>When you correct a misheard word it lands here. Or add a name, brand, or term up front.</source>
        <translation>Quando corrige uma palavra mal ouvida, ela aparece aqui. Ou adicione já um nome, uma marca ou um termo.</translation>
    </message>
    <message>
        <source>Add your first word</source>
        <translation>Adicionar a primeira palavra</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Sem resultados para “%1”.</translation>
    </message>
    <message>
        <source>No words match those filters.</source>
        <translation>Nenhuma palavra corresponde a esses filtros.</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Limpar filtros</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>TAUGHT</source>
        <translation>ENSINADA</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>soa como</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Exportar dicionário</translation>
    </message>
    <message numerus="yes">
        <source>%n dictionary suggestions to review</source>
        <translation>
            <numerusform>%n sugestão do dicionário para rever</numerusform>
            <numerusform>%n sugestões do dicionário para rever</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n things I’d like to learn</source>
        <translation>
            <numerusform>%n coisa que gostaria de aprender</numerusform>
            <numerusform>%n coisas que gostaria de aprender</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n aliases</source>
        <translation>
            <numerusform>%n alias</numerusform>
            <numerusform>%n aliases</numerusform>
        </translation>
    </message>
    <message>
        <source>BUILT IN</source>
        <translation>INTEGRADO</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Mais ações</translation>
    </message>
</context>
<context>
    <name>DictionarySuggestion</name>
    <message>
        <source>%1 times, last %2</source>
        <translation>%1 vezes, a última %2</translation>
    </message>
</context>
<context>
    <name>EndWordError</name>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>O motor de áudio falhou: %1</translation>
    </message>
    <message>
        <source>End-word watcher is paused on Bluetooth audio routes.</source>
        <translation>A escuta da palavra de fim fica em pausa com áudio Bluetooth.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Permissão de reconhecimento de fala negada.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Permissão do microfone negada.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>O reconhecimento de fala não está disponível para este idioma.</translation>
    </message>
</context>
<context>
    <name>EndWordWatcher</name>
    <message>
        <source>End words</source>
        <translation>Palavras de fim</translation>
    </message>
    <message>
        <source>Closes a hands-free dictation when you say an end word.</source>
        <translation>Termina um ditado mãos livres quando diz uma palavra de fim.</translation>
    </message>
</context>
<context>
    <name>ExecutionErrorTexts</name>
    <message>
        <source>Couldn’t find %1.</source>
        <translation>%1 não foi encontrado.</translation>
    </message>
    <message>
        <source>Couldn’t open %1.</source>
        <translation>Não foi possível abrir %1.</translation>
    </message>
    <message>
        <source>Couldn’t find shortcut %1.</source>
        <translation>O atalho %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>Couldn’t run shortcut %1.</source>
        <translation>Não foi possível executar o atalho %1.</translation>
    </message>
    <message>
        <source>Accessibility permission is required to run keyboard commands.</source>
        <translation>É necessária a permissão de acessibilidade para executar comandos de teclado.</translation>
    </message>
    <message>
        <source>Couldn’t create the keyboard event.</source>
        <translation>Não foi possível criar o evento de teclado.</translation>
    </message>
    <message>
        <source>Tell Nolvar which app to open.</source>
        <translation>Diga ao Nolvar que programa abrir.</translation>
    </message>
    <message>
        <source>Tell Nolvar which shortcut to run.</source>
        <translation>Diga ao Nolvar que atalho executar.</translation>
    </message>
    <message>
        <source>Tell Nolvar what to search for.</source>
        <translation>Diga ao Nolvar o que pesquisar.</translation>
    </message>
    <message>
        <source>Couldn’t find a focused window.</source>
        <translation>Não foi encontrada nenhuma janela em foco.</translation>
    </message>
    <message>
        <source>Couldn’t lock the screen: the desktop has no screen locker that answered.</source>
        <translation>Não foi possível bloquear a tela: nenhum bloqueador de tela do sistema respondeu.</translation>
    </message>
    <message>
        <source>Couldn’t turn the display off: the display has no power management.</source>
        <translation>Não foi possível desligar a tela: não há gestão de energia da tela.</translation>
    </message>
    <message>
        <source>Couldn’t change the volume: no sound output is available.</source>
        <translation>Não foi possível mudar o volume: não há nenhuma saída de som disponível.</translation>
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
        <translation>Sempre ativo aqui</translation>
    </message>
    <message>
        <source>Wake Word here</source>
        <translation>Palavra de ativação aqui</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard here</source>
        <translation>Touchpad / teclado aqui</translation>
    </message>
    <message>
        <source>Follow the mode you just chose for the whole desktop.</source>
        <translation>Segue o modo que acabou de escolher para todo o sistema.</translation>
    </message>
    <message>
        <source>This app can capture hands-free when it is focused.</source>
        <translation>Este programa pode captar em mãos livres quando está em foco.</translation>
    </message>
    <message>
        <source>This app waits for a trigger phrase before dictation.</source>
        <translation>Este programa espera por uma frase acionadora antes do ditado.</translation>
    </message>
    <message>
        <source>This app only records from the touchpad hold or the hotkey.</source>
        <translation>Este programa só grava com o toque mantido no touchpad ou com a tecla de atalho.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepModel</name>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Novidade rápida: o rascunho está pronto. Envio esta tarde para combinarmos os próximos passos.</translation>
    </message>
    <message>
        <source>Start speaking, then pause to finish. If recording does not start, click Start recording.</source>
        <translation>Comece a falar e faça uma pausa para terminar. Se a gravação não começar, clique em Iniciar gravação.</translation>
    </message>
    <message>
        <source>Say the wake word, then your message. Pause to finish, or click Start recording to try it here.</source>
        <translation>Diga a palavra de ativação e depois a mensagem. Faça uma pausa para terminar ou clique em Iniciar gravação para experimentar aqui.</translation>
    </message>
    <message>
        <source>Click Start recording, speak, then click Finish recording. You can also use your usual keyboard or pointer shortcut.</source>
        <translation>Clique em Iniciar gravação, fale e depois clique em Terminar gravação. Também pode usar o atalho de teclado ou de ponteiro habitual.</translation>
    </message>
    <message>
        <source>Use example result</source>
        <translation>Usar o resultado de exemplo</translation>
    </message>
    <message>
        <source>Finish recording</source>
        <translation>Terminar gravação</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>O Nolvar ainda não conseguiu começar a gravar na ilha. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>No speech was detected. Try again.</source>
        <translation>Não foi reconhecida nenhuma fala. Tente novamente.</translation>
    </message>
    <message>
        <source>Wake word is too short. Use at least %1 characters.</source>
        <translation>A palavra de ativação é demasiado curta. Use pelo menos %1 caracteres.</translation>
    </message>
    <message>
        <source>That wake word already works everywhere. Add a different app-specific phrase, or leave this blank.</source>
        <translation>Essa palavra de ativação já funciona em qualquer lugar. Adicione outra frase própria do programa ou deixe em branco.</translation>
    </message>
    <message>
        <source>Record the final onboarding phrase before saving the app setup.</source>
        <translation>Grave a frase final da configuração inicial antes de guardar a configuração do programa.</translation>
    </message>
    <message>
        <source>Write in my natural voice for this app. Keep it concise, warm, and ready to send.</source>
        <translation>Escrever com a minha voz natural neste programa. Conciso, caloroso e pronto a enviar.</translation>
    </message>
    <message>
        <source>No voice profile could be made: no speaker model is installed on this computer. Your app setup is saved, and dictation by keyboard or pointer works as usual.</source>
        <translation>Não foi possível criar um perfil de voz: não há nenhum modelo de locutor instalado neste computador. A configuração do programa foi guardada e o ditado por teclado ou ponteiro funciona normalmente.</translation>
    </message>
    <message>
        <source>%1 follows the global mode. %2</source>
        <translation>%1 segue o modo global. %2</translation>
    </message>
    <message>
        <source>Couldn’t save the voiceprint yet. Try recording the final phrase again.</source>
        <translation>Ainda não foi possível guardar a impressão vocal. Experimente gravar de novo a frase final.</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no voice profile could be made. Keyboard mode stays on.</source>
        <translation>O Sempre ativo só ouve a sua voz e não foi possível criar um perfil de voz. O modo teclado continua ativo.</translation>
    </message>
    <message>
        <source>Address people the way I would in this app. Keep it concise, warm, and ready to send.</source>
        <translation>Tratar as pessoas como eu trataria neste programa. Conciso, caloroso e pronto a enviar.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Instrução pessoal</translation>
    </message>
    <message>
        <source>One final phrase</source>
        <translation>Uma última frase</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Concluir configuração</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Guardando a impressão vocal...</translation>
    </message>
    <message>
        <source>Save app setup</source>
        <translation>Guardar configuração do programa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no speaker model is installed to tell it from others. The Nolvar user guide says where to put one.</source>
        <translation>O Sempre ativo só ouve a sua voz e não há nenhum modelo de locutor instalado para a distinguir das outras. O guia do usuário do Nolvar indica onde colocar um.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepView</name>
    <message>
        <source>Tune your first app.</source>
        <translation>Ajuste o seu primeiro programa.</translation>
    </message>
    <message>
        <source>Choose one app, set how messages should sound there, decide how Nolvar starts, then pick what happens after paste.</source>
        <translation>Escolha um programa, defina como as mensagens devem soar nele, decida como o Nolvar começa e depois o que acontece depois de colar.</translation>
    </message>
    <message>
        <source>Your apps</source>
        <translation>Os seus programas</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Pesquisar programas</translation>
    </message>
    <message>
        <source>Pick an app to configure.</source>
        <translation>Escolha um programa para configurar.</translation>
    </message>
    <message>
        <source>This first profile becomes the template for how per-app settings work later.</source>
        <translation>Este primeiro perfil serve de modelo para o funcionamento das configurações por programa.</translation>
    </message>
    <message>
        <source>Your personal writing style</source>
        <translation>O seu estilo de escrita pessoal</translation>
    </message>
    <message>
        <source>Review each setting, or keep the defaults and press Next.</source>
        <translation>Reveja cada opção ou mantenha os padrões e clique em Avançar.</translation>
    </message>
    <message>
        <source>Tone &amp; writing style</source>
        <translation>Tom e estilo de escrita</translation>
    </message>
    <message>
        <source>How Nolvar starts here</source>
        <translation>Como o Nolvar começa aqui</translation>
    </message>
    <message>
        <source>What happens after paste</source>
        <translation>O que acontece depois de colar</translation>
    </message>
    <message>
        <source>Try your app setup</source>
        <translation>Experimente a configuração do programa</translation>
    </message>
    <message>
        <source>Start with how Nolvar should rewrite text in %1. Use a tone preset for speed, or a personal instruction when the app needs a specific address style.</source>
        <translation>Comece por como o Nolvar deve reescrever o texto em %1. Use um tom predefinido para ir depressa ou uma instrução pessoal se o programa precisar de um tratamento específico.</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>este programa</translation>
    </message>
    <message>
        <source>Use a tone preset</source>
        <translation>Usar um tom predefinido</translation>
    </message>
    <message>
        <source>Pick a simple register for this app.</source>
        <translation>Escolha um estilo simples para este programa.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Instrução pessoal</translation>
    </message>
    <message>
        <source>Describe how Nolvar should address people and polish text here.</source>
        <translation>Descreva como o Nolvar deve tratar as pessoas e polir o texto aqui.</translation>
    </message>
    <message>
        <source>Override the global mode only when this app needs different behavior. If you choose Wake Word, you can add a phrase that works only here.</source>
        <translation>Substitua o modo global só se este programa precisar de outro comportamento. Se escolher Palavra de ativação, pode adicionar uma frase que só funciona aqui.</translation>
    </message>
    <message>
        <source>Custom wake word for this app</source>
        <translation>Palavra de ativação própria deste programa</translation>
    </message>
    <message>
        <source>Example: nolvar notes</source>
        <translation>Exemplo: nolvar notas</translation>
    </message>
    <message>
        <source>Brand wake words still work everywhere; this one is extra for %1.</source>
        <translation>As palavras de ativação da marca continuam a funcionar em qualquer lugar; esta é extra para %1.</translation>
    </message>
    <message>
        <source>Leave this off for documents. Choose Enter when a pasted message should send in most chat apps, or pick the app-specific shortcut that matches this app.</source>
        <translation>Deixe desligado para documentos. Escolha Enter se uma mensagem colada deve ser enviada na maioria das conversas, ou o atalho próprio que corresponde a este programa.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Diga algo como</translation>
    </message>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Novidade rápida: o rascunho está pronto. Envio esta tarde para combinarmos os próximos passos.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Em processamento...</translation>
    </message>
    <message>
        <source>Message received</source>
        <translation>Mensagem recebida</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>A sua mensagem</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>O texto final vai aparecer aqui.</translation>
    </message>
    <message>
        <source>Your test is complete. Save this app setup below, or try again.</source>
        <translation>O teste está concluído. Guarde abaixo a configuração do programa ou tente novamente.</translation>
    </message>
    <message>
        <source>Speak one message, check the result here, then save this app setup.</source>
        <translation>Diga uma mensagem, veja o resultado aqui e guarde a configuração do programa.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Pesquisar programas…</translation>
    </message>
    <message>
        <source>No applications found on this computer.</source>
        <translation>Não foram encontrados programas neste computador.</translation>
    </message>
    <message>
        <source>No application matches “%1”.</source>
        <translation>Nenhum programa corresponde a «%1».</translation>
    </message>
</context>
<context>
    <name>ForceUpdateModel</name>
    <message>
        <source>Downloading…</source>
        <translation>Download em curso…</translation>
    </message>
    <message>
        <source>Ready — relaunching…</source>
        <translation>Pronto: reiniciando…</translation>
    </message>
    <message>
        <source>Checking for update…</source>
        <translation>À procura de atualizações…</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Compilação %1</translation>
    </message>
    <message>
        <source>Download from %1</source>
        <translation>Download de %1</translation>
    </message>
</context>
<context>
    <name>ForceUpdateOverlay</name>
    <message>
        <source>UPDATE REQUIRED</source>
        <translation>ATUALIZAÇÃO OBRIGATÓRIA</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Atualização obrigatória</translation>
    </message>
    <message>
        <source>A critical update is required to keep using Nolvar.</source>
        <translation>É necessária uma atualização crítica para continuar a usar o Nolvar.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Necessária</translation>
    </message>
</context>
<context>
    <name>GeekHUDModel</name>
    <message>
        <source>PAUSED · IN NOLVAR</source>
        <translation>EM PAUSA · NO NOLVAR</translation>
    </message>
    <message>
        <source>Service failed</source>
        <translation>O serviço falhou</translation>
    </message>
    <message>
        <source>Open Permissions to resolve this blocker.</source>
        <translation>Abra Permissões para resolver este bloqueio.</translation>
    </message>
    <message>
        <source>Voiceprint missing</source>
        <translation>Falta a impressão vocal</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Refaça o perfil em Configurações → Voz → Perfil de voz</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Zero KB</translation>
    </message>
    <message>
        <source>FAILED · %1</source>
        <translation>FALHOU · %1</translation>
    </message>
    <message>
        <source>WARMING…</source>
        <translation>PREPARAÇÃO…</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>HEADSET · MICROFONE SEGURO</translation>
    </message>
    <message>
        <source>STITCHING</source>
        <translation>JUNÇÃO</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>EM ESCUTA</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>EM POLIMENTO</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>CONCLUÍDO</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FALHOU</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>Sending 15 min report...</source>
        <translation>Envio do relatório de 15 min...</translation>
    </message>
    <message>
        <source>Report sent %1 · stored yes</source>
        <translation>Relatório enviado %1 · guardado sim</translation>
    </message>
    <message>
        <source>Report sent %1 · stored no</source>
        <translation>Relatório enviado %1 · guardado não</translation>
    </message>
    <message>
        <source>Report failed: %1</source>
        <translation>O relatório falhou: %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDUpdateBadge</name>
    <message>
        <source>Check for updates. %1</source>
        <translation>Procurar atualizações. %1</translation>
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
        <translation>FALA</translation>
    </message>
    <message>
        <source>SILERO</source>
        <translation>SILERO</translation>
    </message>
    <message>
        <source>TRUST</source>
        <translation>CONFIANÇA</translation>
    </message>
    <message>
        <source>Drag the panel to move it</source>
        <translation>Arraste o painel para mudar de lugar</translation>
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
        <translation>RELATÓRIO</translation>
    </message>
    <message>
        <source>Send a redacted 15-minute report with logs and mic diagnostics; no audio is attached</source>
        <translation>Envia um relatório anonimizado de 15 minutos com logs e diagnóstico do microfone; não inclui áudio</translation>
    </message>
    <message>
        <source>Expand HUD</source>
        <translation>Expandir HUD</translation>
    </message>
    <message>
        <source>Collapse HUD</source>
        <translation>Recolher HUD</translation>
    </message>
    <message>
        <source>Reset audio engine</source>
        <translation>Reiniciar o motor de áudio</translation>
    </message>
    <message>
        <source>Pause always-listening</source>
        <translation>Pausar a escuta contínua</translation>
    </message>
    <message>
        <source>Resume always-listening</source>
        <translation>Retomar a escuta contínua</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Clique para fechar</translation>
    </message>
    <message>
        <source>MIC STUCK</source>
        <translation>MICROFONE PRESO</translation>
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
        <translation>Manter áudio bruto (2 h)</translation>
    </message>
    <message>
        <source>RECENT EVENTS</source>
        <translation>EVENTOS RECENTES</translation>
    </message>
    <message>
        <source>Retry this operation</source>
        <translation>Repetir esta operação</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>TAREFAS</translation>
    </message>
</context>
<context>
    <name>HomeGreetingModel</name>
    <message>
        <source>there</source>
        <translation>tudo bem</translation>
    </message>
</context>
<context>
    <name>HomeHeader</name>
    <message>
        <source>NOLVAR · HOME</source>
        <translation>NOLVAR · INÍCIO</translation>
    </message>
    <message>
        <source>Hey %1.</source>
        <translation>Olá, %1.</translation>
    </message>
    <message>
        <source>Dictate anywhere with</source>
        <translation>Dite em qualquer lugar com</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Nothing yet</source>
        <translation>Ainda nada</translation>
    </message>
    <message>
        <source>Speak your first one in.</source>
        <translation>Dite o primeiro.</translation>
    </message>
    <message>
        <source>Hold %1 anywhere — Nolvar will polish what you say and paste it into the focused field. Recent dictations land here.</source>
        <translation>Mantenha %1 em qualquer lugar: o Nolvar pole o que disser e cola no campo em foco. Os ditados recentes aparecem aqui.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaptureService</name>
    <message>
        <source>The recording was cancelled.</source>
        <translation>A gravação foi cancelada.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>A gravação já está em curso.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder.</source>
        <translation>Não foi possível criar a pasta das gravações.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Não há nenhuma sessão de gravação ativa.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaveat</name>
    <message>
        <source>Not available on this desktop: the X server does not report this key.</source>
        <translation>Indisponível neste sistema: o servidor X não comunica esta tecla.</translation>
    </message>
    <message>
        <source>Opens the window menu on GNOME, Xfce and Openbox, which then takes every key.</source>
        <translation>Abre o menu da janela no GNOME, Xfce e Openbox, que depois fica com todas as teclas.</translation>
    </message>
</context>
<context>
    <name>HotkeyPickerSheet</name>
    <message>
        <source>Choose hotkey</source>
        <translation>Escolher tecla de atalho</translation>
    </message>
    <message>
        <source>Press anywhere to start dictating. Pick a combo that doesn’t conflict with the apps you use most.</source>
        <translation>Pressione em qualquer lugar para começar a ditar. Escolha uma combinação que não entre em conflito com os programas que mais usa.</translation>
    </message>
</context>
<context>
    <name>HotkeyPreferenceService</name>
    <message>
        <source>Alt+Space</source>
        <translation>Alt+Espaço</translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation>Ctrl+Espaço</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Space</source>
        <translation>Ctrl+Shift+Espaço</translation>
    </message>
    <message>
        <source>Alt+Shift+Space</source>
        <translation>Alt+Shift+Espaço</translation>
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
        <translation>A permissão %1 é necessária para o Sempre ativo. Conceda abaixo e escolha de novo Sempre ativo.</translation>
    </message>
</context>
<context>
    <name>InputModeStepView</name>
    <message>
        <source>Find your rhythm.</source>
        <translation>Encontre o seu ritmo.</translation>
    </message>
    <message>
        <source>Pick the global input mode for this computer. You can still override it later for specific apps.</source>
        <translation>Escolha o modo de entrada global deste computador. Mais tarde pode mudar isto em programas específicos.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Sempre ativo</translation>
    </message>
    <message>
        <source>Hands-free. Nolvar listens for your enrolled voice and captures full utterances automatically.</source>
        <translation>Mãos livres. O Nolvar ouve a voz do seu perfil e capta frases inteiras automaticamente.</translation>
    </message>
    <message>
        <source>Best when you want dictation to feel invisible.</source>
        <translation>Ideal se quer que o ditado seja invisível.</translation>
    </message>
    <message>
        <source>Wake Word</source>
        <translation>Palavra de ativação</translation>
    </message>
    <message>
        <source>Say a trigger phrase first, then dictate. The mic is hot, but the capture waits for intent.</source>
        <translation>Diga primeiro uma frase acionadora e depois dite. O microfone está ativo, mas a captura espera pela sua intenção.</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard</source>
        <translation>Touchpad / teclado</translation>
    </message>
    <message>
        <source>Push-to-talk. Double-press-hold on the touchpad or mouse, or hold %1, speak, release.</source>
        <translation>Pressionar para falar. Duplo toque mantido no touchpad ou no mouse, ou mantenha %1, fale e solte.</translation>
    </message>
    <message>
        <source>Best when you want explicit capture every time.</source>
        <translation>Ideal se quer uma captura explícita sempre.</translation>
    </message>
    <message>
        <source>Always On is locked in. It arms itself automatically right after your voiceprint is saved at the First App step — until then Nolvar stays in push-to-talk.</source>
        <translation>O Sempre ativo fica definido. É ativado sozinho logo depois de a impressão vocal ser guardada no passo Primeiro programa; até lá, o Nolvar usa pressionar para falar.</translation>
    </message>
    <message>
        <source>This is the default for every app. The next setup step lets you tune one app differently, including a custom wake word and after-paste action.</source>
        <translation>Este é o padrão para todos os programas. O passo seguinte permite ajustar um programa de outra forma, incluindo uma palavra de ativação própria e uma ação depois de colar.</translation>
    </message>
    <message>
        <source>Best when you want hands-free, started by a spoken word.</source>
        <translation>Ideal para mãos livres, iniciado por uma palavra falada.</translation>
    </message>
</context>
<context>
    <name>InsightsFigures</name>
    <message>
        <source>Casual</source>
        <translation>Descontraído</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Trabalho descontraído</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profissional</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Direto</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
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
        <translation>MAPA DE 30 DIAS</translation>
    </message>
    <message>
        <source>less</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>more</source>
        <translation>mais</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message numerus="yes">
        <source>sessions</source>
        <extracomment>The word under the number of sessions, in the form that number takes.</extracomment>
        <translation>
            <numerusform>sessão</numerusform>
            <numerusform>sessões</numerusform>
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
        <translation>· Estatísticas</translation>
    </message>
    <message>
        <source>30 days of voice.</source>
        <translation>30 dias de voz.</translation>
    </message>
    <message>
        <source>Empty for now</source>
        <translation>Vazio por enquanto</translation>
    </message>
    <message>
        <source>Dictate to fill these.</source>
        <translation>Dite para preencher.</translation>
    </message>
    <message>
        <source>Once you dictate a few times, the breakdown lights up — total words, time saved, top apps, tones, and a 30-day heatmap.</source>
        <translation>Depois de ditar algumas vezes, o resumo ganha vida: total de palavras, tempo poupado, programas principais, tons e um mapa de 30 dias.</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>palavras no total</translation>
    </message>
    <message>
        <source>saved (typing)</source>
        <translation>poupado ao teclado</translation>
    </message>
    <message>
        <source>Top apps</source>
        <translation>Programas principais</translation>
    </message>
    <message>
        <source>Your most-used hosts will appear here.</source>
        <translation>Os programas que mais usa vão aparecer aqui.</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Tons</translation>
    </message>
    <message>
        <source>Most-applied tone presets.</source>
        <translation>Tons predefinidos mais usados.</translation>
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
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Menus, settings, and the island. What you dictate in is separate — see Voice settings.</source>
        <translation>Menus, configurações e a ilha. O idioma em que dita é à parte: veja as configurações de Voz.</translation>
    </message>
    <message>
        <source>The language Nolvar’s interface speaks — same fourteen as the website. Dictation understands your spoken languages either way.</source>
        <translation>O idioma da interface do Nolvar: os mesmos catorze do site. O ditado entende os seus idiomas falados de qualquer forma.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageModel</name>
    <message>
        <source>Match system</source>
        <translation>Igual ao sistema</translation>
    </message>
    <message>
        <source>Follows your system’s preferred language</source>
        <translation>Segue o idioma preferido do sistema</translation>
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
        <translation>Idioma e elementos visuais à volta do assistente: fundo e brilho na margem do monitor. Nada disto afeta o ditado.</translation>
    </message>
    <message>
        <source>BACKDROP</source>
        <translation>FUNDO</translation>
    </message>
    <message>
        <source>Ambient backdrop</source>
        <translation>Fundo ambiente</translation>
    </message>
    <message>
        <source>Slowly-drifting brand-coloured particles behind the main window. Visual only — no effect on dictation.</source>
        <translation>Partículas com as cores da marca que flutuam devagar atrás da janela principal. Só visual, sem efeito no ditado.</translation>
    </message>
    <message>
        <source>OVERLAYS</source>
        <translation>SOBREPOSIÇÕES</translation>
    </message>
    <message>
        <source>Ambient screen glow</source>
        <translation>Brilho ambiente no monitor</translation>
    </message>
    <message>
        <source>A 10-pixel gradient line at the top of the display that pulses with the assistant’s state. Always above all windows; click-through, never blocks interaction. Calm in idle, brighter when listening, cyan during transcription.</source>
        <translation>Uma linha em gradiente de 10 px no topo do monitor que pulsa com o estado do assistente. Sempre por cima de todas as janelas; deixa passar os cliques e nunca bloqueia. Suave em repouso, mais forte ao ouvir, ciano ao transcrever.</translation>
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
        <translation>Não foi possível colar: pressione Ctrl+Alt+V para inserir</translation>
    </message>
    <message>
        <source>Couldn’t change the text in the app</source>
        <translation>Não foi possível alterar o texto no programa</translation>
    </message>
    <message>
        <source>Polish in language</source>
        <translation>Polir no idioma</translation>
    </message>
    <message>
        <source>No languages set — open Settings → Voice → Languages I speak</source>
        <translation>Nenhum idioma definido: abra Configurações → Voz → Idiomas que falo</translation>
    </message>
    <message>
        <source>Auto-detect (reset)</source>
        <translation>Identificação automática (repor)</translation>
    </message>
    <message>
        <source>READY · CTRL+V TO PASTE</source>
        <translation>PRONTO · CTRL+V PARA COLAR</translation>
    </message>
    <message>
        <source>PASTED IN %1 · %2 AGAIN</source>
        <translation>COLADO EM %1 · %2 DE NOVO</translation>
    </message>
    <message>
        <source>TAP A TONE TO RE-POLISH</source>
        <translation>TOQUE NUM TOM PARA POLIR DE NOVO</translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>Em polimento</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>HEADSET · MICROFONE SEGURO</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Em processamento</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>Verifying voice</source>
        <translation>Verificação da voz</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Em transcrição</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>Falha ao colar</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Colado</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Em junção</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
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
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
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
        <translation>PALAVRA</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TECLA</translation>
    </message>
    <message>
        <source>Echo cancelling or noise suppression on your microphone may suppress your voice</source>
        <translation>O cancelamento de eco ou a supressão de ruído do microfone podem suprimir a sua voz</translation>
    </message>
    <message>
        <source>Mic stopped — tap to restart</source>
        <translation>Microfone parado: toque para reiniciar</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configurações</translation>
    </message>
    <message>
        <source>No sound settings installed</source>
        <translation>Nenhuma configuração de som instalada</translation>
    </message>
    <message>
        <source>fix</source>
        <translation>corrige</translation>
    </message>
    <message>
        <source>Grant the required permission or open the system settings</source>
        <translation>Conceder a permissão necessária ou abrir as configurações do sistema</translation>
    </message>
    <message>
        <source>reload</source>
        <translation>recarga</translation>
    </message>
    <message>
        <source>Restart the failed service</source>
        <translation>Reiniciar o serviço que falhou</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>mudar</translation>
    </message>
    <message>
        <source>Switch listen mode</source>
        <translation>Mudar o modo de escuta</translation>
    </message>
    <message>
        <source>enroll</source>
        <translation>perfil</translation>
    </message>
    <message>
        <source>Enroll your voice so always-on dictation can identify you</source>
        <translation>Criar o seu perfil de voz para que o ditado sempre ativo o reconheça</translation>
    </message>
    <message>
        <source>Run the environment calibration wizard</source>
        <translation>Abrir o assistente de calibração do ambiente</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>iniciar</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Reiniciar a escuta</translation>
    </message>
    <message>
        <source>rec</source>
        <translation>rec</translation>
    </message>
    <message>
        <source>Recording — speak now</source>
        <translation>Em gravação: fale agora</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>anular</translation>
    </message>
    <message>
        <source>Cancel and discard this dictation</source>
        <translation>Cancelar e descartar este ditado</translation>
    </message>
    <message>
        <source>send</source>
        <translation>enviar</translation>
    </message>
    <message>
        <source>Stop recording and polish what was said</source>
        <translation>Parar a gravação e polir o que foi dito</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>parar</translation>
    </message>
    <message>
        <source>Abort the polish — keeps you in the same context</source>
        <translation>Interromper o polimento sem sair do contexto</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>ajustar</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>voltar</translation>
    </message>
    <message>
        <source>Undo — step back to the previous polish state</source>
        <translation>Desfazer: voltar ao estado de polimento anterior</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>refazer</translation>
    </message>
    <message>
        <source>Redo — step forward to the next polish state</source>
        <translation>Refazer: avançar para o estado de polimento seguinte</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>fechar</translation>
    </message>
    <message>
        <source>Dismiss this answer</source>
        <translation>Fechar esta resposta</translation>
    </message>
    <message>
        <source>again</source>
        <translation>de novo</translation>
    </message>
    <message>
        <source>Discard and start a new dictation</source>
        <translation>Descartar e começar um novo ditado</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copiar</translation>
    </message>
    <message>
        <source>Copy the polished message to the clipboard</source>
        <translation>Copiar a mensagem polida para a área de transferência</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>colar</translation>
    </message>
    <message>
        <source>Try pasting again into the current focused field</source>
        <translation>Tentar colar de novo no campo com o foco</translation>
    </message>
    <message>
        <source>Dismiss — your message stays on the clipboard, paste with Ctrl+Alt+V anywhere</source>
        <translation>Fechar: a mensagem fica na área de transferência; cole com Ctrl+Alt+V onde quiser</translation>
    </message>
    <message>
        <source>back</source>
        <translation>voltar</translation>
    </message>
    <message>
        <source>Back to intensity</source>
        <translation>Voltar à intensidade</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>aplicar</translation>
    </message>
    <message>
        <source>Cancel and return to the answer</source>
        <translation>Cancelar e voltar à resposta</translation>
    </message>
    <message>
        <source>next</source>
        <translation>avançar</translation>
    </message>
    <message>
        <source>Next: pick a tone</source>
        <translation>Avançar: escolha um tom</translation>
    </message>
    <message>
        <source>Something went wrong — see the message above</source>
        <translation>Algo deu errado: veja a mensagem acima</translation>
    </message>
    <message>
        <source>Dismiss this error</source>
        <translation>Fechar este erro</translation>
    </message>
    <message>
        <source>Restart the microphone</source>
        <translation>Reiniciar o microfone</translation>
    </message>
    <message>
        <source>Polish follows the settings and writing samples of the app in front</source>
        <translation>O polimento segue as definições e os exemplos do programa em primeiro plano</translation>
    </message>
    <message>
        <source>Paste the last Nolvar dictation again</source>
        <translation>Colar de novo o último ditado do Nolvar</translation>
    </message>
    <message>
        <source>Translating into another language is not available yet</source>
        <translation>A tradução para outro idioma ainda não está disponível</translation>
    </message>
    <message>
        <source>Switch language for the next re-polish</source>
        <translation>Mudar o idioma do próximo polimento</translation>
    </message>
    <message>
        <source>Language pinned: %1 — tap to change</source>
        <translation>Idioma fixado: %1. Toque para mudar</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>Restarting the speech classifier…</source>
        <translation>Reinício do classificador de fala…</translation>
    </message>
    <message>
        <source>Voice detection is offline — tap to restart</source>
        <translation>A identificação de voz está offline: toque para reiniciar</translation>
    </message>
    <message>
        <source>Speaker gate dropped your last utterance — click to force-send it through</source>
        <translation>O filtro de voz descartou a sua última fala: clique para enviá-la mesmo assim</translation>
    </message>
    <message>
        <source>Active app: %1</source>
        <translation>Programa ativo: %1</translation>
    </message>
    <message>
        <source>Polish in the voice of messages you’ve written in this app</source>
        <translation>Polir no estilo das mensagens que escreveu neste programa</translation>
    </message>
    <message>
        <source>Polish using your own free-form instruction for this app</source>
        <translation>Polir com a sua própria instrução livre para este programa</translation>
    </message>
    <message>
        <source>Polish using my samples</source>
        <translation>Polir com os meus exemplos</translation>
    </message>
    <message>
        <source>Polish using my custom prompt</source>
        <translation>Polir com a minha instrução própria</translation>
    </message>
    <message>
        <source>My samples</source>
        <translation>Os meus exemplos</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Própria</translation>
    </message>
    <message>
        <source>Revert to the unpolished transcribed text</source>
        <translation>Voltar ao texto transcrito sem polimento</translation>
    </message>
    <message>
        <source>No specific tone — model uses a neutral register.</source>
        <translation>Sem tom específico: o modelo usa uma linguagem neutra.</translation>
    </message>
    <message>
        <source>Use the global dictation mode</source>
        <translation>Usar o modo de ditado global</translation>
    </message>
    <message>
        <source>Always listening in this app</source>
        <translation>Sempre à escuta neste programa</translation>
    </message>
    <message>
        <source>Wait for the wake word in this app</source>
        <translation>Aguardar a palavra de ativação neste programa</translation>
    </message>
    <message>
        <source>Mic off in this app — hotkey only</source>
        <translation>Microfone desligado neste programa: só tecla de atalho</translation>
    </message>
    <message>
        <source>Polish again at another intensity or tone, in the app you dictated into</source>
        <translation>Polir de novo com outra intensidade ou tom, na aplicação onde ditou</translation>
    </message>
    <message>
        <source>Apply the changes and polish again in the app you dictated into</source>
        <translation>Aplicar as alterações e polir de novo na aplicação onde ditou</translation>
    </message>
    <message>
        <source>tune</source>
        <translation>calibra</translation>
    </message>
    <message>
        <source>wait…</source>
        <translation>espere</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>resend</source>
        <translation>reenvia</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Polish language</source>
        <translation>Idioma do polimento</translation>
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
        <translation>Principal: a palavra de ativação ouve neste idioma</translation>
    </message>
    <message>
        <source>Make primary — wake-word listens in this language</source>
        <translation>Tornar principal: a palavra de ativação ouve neste idioma</translation>
    </message>
</context>
<context>
    <name>LanguageStepView</name>
    <message>
        <source>Speak your language.</source>
        <translation>Fale o seu idioma.</translation>
    </message>
    <message>
        <source>Choose the languages you use. Your first choice becomes the default; you can add as many as you like.</source>
        <translation>Escolha os idiomas que usa. O primeiro passa a ser o padrão; pode adicionar quantos quiser.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Find a language</source>
        <translation>Procurar um idioma</translation>
    </message>
    <message>
        <source>PRIMARY</source>
        <translation>PRINCIPAL</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>Nenhum idioma corresponde a “%1”.</translation>
    </message>
    <message>
        <source>Your first pick is the primary dictation language.</source>
        <translation>A primeira escolha é o idioma de ditado principal.</translation>
    </message>
</context>
<context>
    <name>LearnStepModel</name>
    <message>
        <source>Mode 1 · Touchpad / Keyboard</source>
        <translation>Modo 1 · Touchpad / teclado</translation>
    </message>
    <message>
        <source>Double-press. Speak. Release.</source>
        <translation>Duplo toque. Fale. Solte.</translation>
    </message>
    <message>
        <source>Watch the gesture, then try it below with your touchpad or mouse. You can also hold %1 on your keyboard.</source>
        <translation>Veja o gesto e experimente abaixo com o touchpad ou o mouse. Também pode manter %1 no teclado.</translation>
    </message>
    <message>
        <source>With Nolvar, I double-click and hold, speak naturally, and release when the message is ready.</source>
        <translation>Com o Nolvar, faço duplo clique e mantenho, falo com naturalidade e solto quando a mensagem está pronta.</translation>
    </message>
    <message>
        <source>Double-press hold above</source>
        <translation>Duplo toque mantido acima</translation>
    </message>
    <message>
        <source>Mode 2 · Wake Word</source>
        <translation>Modo 2 · Palavra de ativação</translation>
    </message>
    <message>
        <source>Say the wake word, then dictate.</source>
        <translation>Diga a palavra de ativação e depois dite.</translation>
    </message>
    <message>
        <source>Your wake word is the invitation. Say it, then speak naturally.</source>
        <translation>A palavra de ativação é o convite. Diga e depois fale com naturalidade.</translation>
    </message>
    <message>
        <source>Help me turn rough speech into clear text that sounds like me.</source>
        <translation>Quero transformar a minha fala solta num texto claro que soe como eu.</translation>
    </message>
    <message>
        <source>Arm wake word</source>
        <translation>Ativar palavra de ativação</translation>
    </message>
    <message>
        <source>Mode 3 · Always On</source>
        <translation>Modo 3 · Sempre ativo</translation>
    </message>
    <message>
        <source>Just start talking.</source>
        <translation>Comece simplesmente a falar.</translation>
    </message>
    <message>
        <source>No keys, no wake word. Start speaking and pause when you’re done.</source>
        <translation>Sem teclas nem palavra de ativação. Comece a falar e faça uma pausa quando terminar.</translation>
    </message>
    <message>
        <source>When I just start talking, Nolvar listens for the end of my sentence and keeps the workflow moving.</source>
        <translation>Quando começo a falar, o Nolvar espera pelo fim da frase e o trabalho segue em frente.</translation>
    </message>
    <message>
        <source>Just start talking</source>
        <translation>Comece simplesmente a falar</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>a tecla de atalho do ditado</translation>
    </message>
    <message>
        <source>While holding, say this</source>
        <translation>Enquanto mantém, diga isto</translation>
    </message>
    <message>
        <source>Wake word + phrase</source>
        <translation>Palavra de ativação + frase</translation>
    </message>
    <message>
        <source>Start speaking with this</source>
        <translation>Comece a falar com isto</translation>
    </message>
    <message>
        <source>Say this</source>
        <translation>Diga isto</translation>
    </message>
    <message>
        <source>Hold inside the practice area while speaking. Release to finish the sample.</source>
        <translation>Mantenha pressionado dentro da área de treino enquanto fala. Solte para terminar a amostra.</translation>
    </message>
    <message>
        <source>This shows hands-free capture: once armed, the island starts when voice appears and stops when you pause.</source>
        <translation>Isto mostra a captura mãos livres: depois de ativada, a ilha começa quando surge voz e para quando faz uma pausa.</translation>
    </message>
    <message>
        <source>Speak naturally. This becomes part of the local voiceprint.</source>
        <translation>Fale com naturalidade. Isto passa a fazer parte da impressão vocal local.</translation>
    </message>
    <message>
        <source>Choose default mode</source>
        <translation>Escolher modo padrão</translation>
    </message>
    <message>
        <source>Next mode</source>
        <translation>Modo seguinte</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Guardando a impressão vocal...</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Termine na ilha</translation>
    </message>
    <message>
        <source>Saving voiceprint</source>
        <translation>Guardando a impressão vocal</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Em gravação</translation>
    </message>
    <message>
        <source>Phrase added</source>
        <translation>Frase adicionada</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>À espera da palavra de ativação</translation>
    </message>
    <message>
        <source>Wake word recognized</source>
        <translation>Palavra de ativação reconhecida</translation>
    </message>
    <message>
        <source>Waiting for voice</source>
        <translation>À espera da voz</translation>
    </message>
    <message>
        <source>Voice detected</source>
        <translation>Voz reconhecida</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Recording in the island</source>
        <translation>Em gravação na ilha</translation>
    </message>
    <message>
        <source>Sample added</source>
        <translation>Amostra adicionada</translation>
    </message>
    <message>
        <source>Listening for “%1”</source>
        <translation>Em escuta de “%1”</translation>
    </message>
    <message>
        <source>Armed for your voice</source>
        <translation>Preparado para a sua voz</translation>
    </message>
    <message>
        <source>Starting the listener…</source>
        <translation>A escuta vai começar…</translation>
    </message>
    <message>
        <source>Arm Always On</source>
        <translation>Ativar Sempre ativo</translation>
    </message>
    <message>
        <source>Say “%1,” then the training phrase.</source>
        <translation>Diga “%1,” e depois a frase de treino.</translation>
    </message>
    <message>
        <source>Keep speaking naturally, then pause.</source>
        <translation>Continue a falar com naturalidade e depois faça uma pausa.</translation>
    </message>
    <message>
        <source>Continue to the next mode.</source>
        <translation>Continue para o modo seguinte.</translation>
    </message>
    <message>
        <source>Say “%1,” followed by the training phrase.</source>
        <translation>Diga “%1,” seguido da frase de treino.</translation>
    </message>
    <message>
        <source>The gate opened. The island is about to capture the phrase.</source>
        <translation>A porta abriu. A ilha vai captar a frase.</translation>
    </message>
    <message>
        <source>Start talking. Always On begins from voice activity instead of a button.</source>
        <translation>Comece a falar. O Sempre ativo começa com a atividade de voz, não com um botão.</translation>
    </message>
    <message>
        <source>Speech is present. The island is opening the capture.</source>
        <translation>Há fala. A ilha vai abrir a captura.</translation>
    </message>
    <message>
        <source>Exactly like daily use: the listener wakes on the word, records your thought, and stops when you pause.</source>
        <translation>Tal como no dia a dia: a escuta acorda com a palavra, grava a sua ideia e para quando faz uma pausa.</translation>
    </message>
    <message>
        <source>Listening starts automatically — just begin speaking. The button below re-arms it.</source>
        <translation>A escuta começa sozinha: basta começar a falar. O botão abaixo volta a ativá-la.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the phrase again.</source>
        <translation>Não se ouviu nada. Diga a frase de novo.</translation>
    </message>
    <message>
        <source>This shows the wake word at work: first the wake word is recognized, then Nolvar records the thought that follows.</source>
        <translation>Aqui você vê a palavra de ativação em ação: primeiro ela é reconhecida, depois o Nolvar grava o pensamento que vem a seguir.</translation>
    </message>
    <message>
        <source>Nolvar hasn’t heard “%1” yet; the wake word may not be recognized in every voice and language. Arm it with the button below, or skip this mode for now.</source>
        <translation>O Nolvar ainda não ouviu “%1”; a palavra de ativação pode não ser reconhecida em todas as vozes e idiomas. Ative-a com o botão abaixo ou pule este modo por enquanto.</translation>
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
        <translation>Ignorar este modo por enquanto</translation>
    </message>
    <message>
        <source>First say</source>
        <translation>Primeiro diga</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Then say</source>
        <translation>Depois diga</translation>
    </message>
    <message>
        <source>Your words, ready to use</source>
        <translation>As suas palavras, prontas a usar</translation>
    </message>
    <message>
        <source>Your onboarding message will appear here...</source>
        <translation>A sua mensagem de boas-vindas vai aparecer aqui...</translation>
    </message>
    <message>
        <source>Training message</source>
        <translation>Mensagem de treino</translation>
    </message>
    <message>
        <source>Voice matching stays on this computer.</source>
        <translation>A comparação de voz fica neste computador.</translation>
    </message>
</context>
<context>
    <name>LibraryCSV</name>
    <message>
        <source>missing term or replacement</source>
        <translation>falta o termo ou a substituição</translation>
    </message>
    <message>
        <source>missing trigger or body</source>
        <translation>falta o gatilho ou o texto</translation>
    </message>
    <message>
        <source>trigger must be ≥ 2 chars</source>
        <translation>o gatilho precisa de pelo menos 2 caracteres</translation>
    </message>
</context>
<context>
    <name>LibraryDeleteButton</name>
    <message>
        <source>Click again to delete</source>
        <translation>Clique novamente para apagar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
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
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Ficheiros de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>LibraryExportFile</name>
    <message>
        <source>%1 is not a file on this computer.</source>
        <translation>%1 não é um arquivo deste computador.</translation>
    </message>
    <message>
        <source>“%1” is a link to another place. Choose another name.</source>
        <translation>“%1” é um link para outro lugar. Escolha outro nome.</translation>
    </message>
    <message>
        <source>“%1” does not say which folder it goes in. Choose the folder in the dialog.</source>
        <translation>“%1” não diz em que pasta salvar. Escolha a pasta na janela.</translation>
    </message>
</context>
<context>
    <name>LibraryFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Subir uma pasta</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
</context>
<context>
    <name>LibraryFileReader</name>
    <message>
        <source>Couldn’t read the file: %1</source>
        <translation>Não foi possível ler: %1</translation>
    </message>
    <message>
        <source>it is larger than 4 MB.</source>
        <translation>tem mais de 4 MB.</translation>
    </message>
    <message>
        <source>its text encoding is not recognised.</source>
        <translation>a codificação do texto não é reconhecida.</translation>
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
        <translation>Importar dicionário</translation>
    </message>
    <message>
        <source>Couldn’t save the imported rows: %1</source>
        <translation>Não foi possível guardar as linhas importadas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their trigger is in your snippets already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n linha será deixada de fora: o acionador já está nos seus fragmentos ou aparece antes neste arquivo.</numerusform>
            <numerusform>%n linhas serão deixadas de fora: o acionador já está nos seus fragmentos ou aparece antes neste arquivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their term is in your dictionary already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n linha será deixada de fora: o termo já está no seu dicionário ou aparece antes neste arquivo.</numerusform>
            <numerusform>%n linhas serão deixadas de fora: o termo já está no seu dicionário ou aparece antes neste arquivo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryImportSheet</name>
    <message>
        <source>Choose CSV file to import</source>
        <translation>Escolha o CSV a importar</translation>
    </message>
    <message>
        <source>CSV or text files (*.csv *.txt)</source>
        <translation>CSV ou texto (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>CSV FORMAT</source>
        <translation>FORMATO CSV</translation>
    </message>
    <message>
        <source>First row is the header. Up to %1 rows per import. Multi-line cells supported with &lt;code&gt;&quot;…&quot;&lt;/code&gt; quotes.</source>
        <translation>A primeira linha é o cabeçalho. Até %1 linhas por importação. Células com várias linhas são suportadas entre aspas &lt;code&gt;&quot;…&quot;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Drop a CSV here or pick one</source>
        <translation>Arraste um CSV para aqui ou escolha um</translation>
    </message>
    <message>
        <source>We’ll show you a summary before anything lands in your library.</source>
        <translation>Antes de algo entrar na sua biblioteca, verá um resumo.</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Escolher CSV…</translation>
    </message>
    <message>
        <source>Parsing %1…</source>
        <translation>Análise de %1…</translation>
    </message>
    <message>
        <source>CAP: %1 ROWS</source>
        <translation>LIMITE: %1 LINHAS</translation>
    </message>
    <message>
        <source>ready to import</source>
        <translation>prontas a importar</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignoradas</translation>
    </message>
    <message>
        <source>WHY SOME ROWS WERE SKIPPED</source>
        <translation>MOTIVO DAS LINHAS IGNORADAS</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e mais %1</translation>
    </message>
    <message>
        <source>Pick another</source>
        <translation>Escolher outro</translation>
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
        <translation>Nada a importar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>LibraryPresentation</name>
    <message>
        <source>Uncategorised</source>
        <translation>Sem categoria</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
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
        <translation>Palavras</translation>
    </message>
    <message>
        <source>You taught</source>
        <translation>Que ensinou</translation>
    </message>
    <message>
        <source>Auto-learned</source>
        <translation>Aprendidas automaticamente</translation>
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
        <translation>Substituir “%1”?</translation>
    </message>
    <message>
        <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
        <translation>Já existe um arquivo com este nome nesta pasta. Substituí-lo sobrescreve o conteúdo dele.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
</context>
<context>
    <name>LibraryStoreWrite</name>
    <message>
        <source>Couldn’t save: %1</source>
        <translation>Não foi possível guardar: %1</translation>
    </message>
</context>
<context>
    <name>LiveFlushDelivery</name>
    <message>
        <source>an unknown application</source>
        <translation>um aplicativo desconhecido</translation>
    </message>
    <message>
        <source>Saved to the clipboard for %1: “%2”</source>
        <translation>Salvo na área de transferência para %1: “%2”</translation>
    </message>
    <message>
        <source>Pasted into %1 and sent: “%2”</source>
        <translation>Colado em %1 e enviado: “%2”</translation>
    </message>
    <message>
        <source>Pasted into %1: “%2”</source>
        <translation>Colado em %1: “%2”</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted: “%1”</source>
        <translation>Na área de transferência, não colado: “%1”</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted (%1): “%2”</source>
        <translation>Na área de transferência, não colado (%1): “%2”</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>Listening…</source>
        <translation>Em escuta…</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Em polimento…</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Colado</translation>
    </message>
    <message>
        <source>Last attempt failed</source>
        <translation>A última tentativa falhou</translation>
    </message>
    <message>
        <source>Paused for audio route</source>
        <translation>Em pausa pela rota de áudio</translation>
    </message>
    <message>
        <source>Ambient listening</source>
        <translation>Escuta ambiente</translation>
    </message>
    <message>
        <source>Hold %1 to dictate</source>
        <translation>Mantenha %1 para ditar</translation>
    </message>
    <message>
        <source>Match system</source>
        <translation>Igual ao sistema</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Open Nolvar</source>
        <translation>Abrir o Nolvar</translation>
    </message>
    <message>
        <source>Copy last transcript</source>
        <translation>Copiar a última transcrição</translation>
    </message>
    <message>
        <source>Pause ambient listening</source>
        <translation>Pausar a escuta ambiente</translation>
    </message>
    <message>
        <source>Start ambient listening</source>
        <translation>Iniciar a escuta ambiente</translation>
    </message>
    <message>
        <source>Restart voice detection</source>
        <translation>Reiniciar a identificação de voz</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>No transcript yet</source>
        <translation>Ainda não há transcrições</translation>
    </message>
    <message>
        <source>Your dictations land here once you have dictated something.</source>
        <translation>Os seus ditados aparecem aqui depois de ditar alguma coisa.</translation>
    </message>
    <message>
        <source>Ambient listening is off</source>
        <translation>A escuta ambiente está desligada</translation>
    </message>
    <message>
        <source>Nolvar listens only while you hold the hotkey. To listen hands-free, choose Wake word or Always on under Settings, Activation.</source>
        <translation>O Nolvar só ouve enquanto mantém a tecla de atalho. Para ouvir em mãos livres, escolha Palavra de ativação ou Sempre ativo em Configurações, Ativação.</translation>
    </message>
    <message>
        <source>Finish setting up first</source>
        <translation>Termine primeiro a configuração</translation>
    </message>
    <message>
        <source>The settings open once the setup in the Nolvar window is done.</source>
        <translation>As configurações abrem depois de concluir a configuração na janela do Nolvar.</translation>
    </message>
    <message>
        <source>Nolvar — %1</source>
        <translation>Nolvar — %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Voice detection restarted</source>
        <translation>Identificação de voz reiniciada</translation>
    </message>
    <message>
        <source>Nolvar is listening for speech again with a fresh start.</source>
        <translation>O Nolvar volta a ouvir a fala, do zero.</translation>
    </message>
    <message>
        <source>Voice detection could not be restarted</source>
        <translation>Não foi possível reiniciar a identificação de voz</translation>
    </message>
    <message>
        <source>Quit Nolvar and open it again to start voice detection afresh.</source>
        <translation>Saia do Nolvar e abra-o de novo para reiniciar a identificação de voz.</translation>
    </message>
    <message>
        <source>Sign in to dictate</source>
        <translation>Inicie sessão para ditar</translation>
    </message>
    <message>
        <source>Voice detection has started afresh. In Keyboard mode Nolvar listens only while you hold the hotkey.</source>
        <translation>A deteção de voz foi reiniciada. No modo Teclado, o Nolvar só ouve enquanto mantém o atalho premido.</translation>
    </message>
    <message>
        <source>Waiting for your keyring</source>
        <translation>Aguardando seu chaveiro</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerModel</name>
    <message>
        <source>Follows whatever the system picks</source>
        <translation>Segue o que o sistema escolher</translation>
    </message>
    <message>
        <source>Follows whatever the system picks (currently %1)</source>
        <translation>Segue o que o sistema escolher (atualmente %1)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Currently the system default</source>
        <translation>Atualmente o padrão do sistema</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerSheet</name>
    <message>
        <source>Choose microphone</source>
        <translation>Escolher microfone</translation>
    </message>
    <message>
        <source>Pick which mic Nolvar captures from. On Bluetooth headphones, choose your computer’s built-in mic to keep music and video in full stereo — the headset’s own mic would drop everything to mono.</source>
        <translation>Escolha de que microfone o Nolvar capta. Com um headset Bluetooth, escolha o microfone integrado do computador para manter a música e o vídeo em estéreo: o microfone do próprio headset passaria tudo para mono.</translation>
    </message>
</context>
<context>
    <name>NetworkReachability</name>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Detects offline / online transitions so the polish layer can degrade gracefully.</source>
        <translation>Reconhece as passagens entre offline e online para que o polimento se degrade com suavidade.</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OnboardingFlowView</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>OnboardingMessagePreview</name>
    <message>
        <source>Example email</source>
        <translation>E-mail de exemplo</translation>
    </message>
    <message>
        <source>Tomorrow’s presentation</source>
        <translation>A apresentação de amanhã</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is ready for your review. Please let me know if you have any feedback before tomorrow’s meeting.</source>
        <translation>Olá, Maya,

A apresentação está pronta para a sua revisão. Avise se tiver algum comentário antes da reunião de amanhã.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is complete. Please review it ahead of tomorrow’s meeting so we can confirm the next steps.</source>
        <translation>Olá, Maya,

A apresentação está concluída. Reveja antes da reunião de amanhã para podermos confirmar os próximos passos.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation’s ready. Take a look when you have a moment — we can go through your feedback tomorrow.</source>
        <translation>Olá, Maya,

A apresentação está pronta. Veja quando tiver um momento; amanhã vemos os seus comentários.</translation>
    </message>
    <message>
        <source>Maya — presentation’s ready. A quick review today, and we’re set for tomorrow.</source>
        <translation>Maya, apresentação pronta. Uma revisão rápida hoje e amanhã está tudo certo.</translation>
    </message>
    <message>
        <source>Hey Maya,

All done with the presentation! Have a look when you get a chance. Let’s chat tomorrow.</source>
        <translation>Olá, Maya!

A apresentação está feita! Veja quando puder. Falamos amanhã.</translation>
    </message>
</context>
<context>
    <name>OnboardingPreviewToolbar</name>
    <message>
        <source>Onboarding preview controls</source>
        <translation>Comandos da pré-visualização da configuração inicial</translation>
    </message>
    <message>
        <source>PREVIEW · NOTHING IS SAVED</source>
        <translation>PRÉ-VISUALIZAÇÃO · NADA É GUARDADO</translation>
    </message>
    <message>
        <source>Previous preview screen</source>
        <translation>Passo anterior da pré-visualização</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Exit onboarding preview</source>
        <translation>Sair da pré-visualização da configuração inicial</translation>
    </message>
    <message>
        <source>Next preview screen</source>
        <translation>Passo seguinte da pré-visualização</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
</context>
<context>
    <name>OnboardingSessionClaim</name>
    <message>
        <source>%1 permission is still missing. Grant it in an earlier step or in your desktop’s settings, then try again.</source>
        <translation>A permissão %1 ainda falta. Conceda num passo anterior ou nas configurações do sistema e tente novamente.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>O Nolvar ainda não conseguiu começar a gravar na ilha. Tente novamente daqui a pouco.</translation>
    </message>
</context>
<context>
    <name>OnboardingShell</name>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>OnboardingStoryView</name>
    <message>
        <source>Just speak, and Nolvar types it for you</source>
        <translation>Basta falar, e o Nolvar escreve por si</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selecionado</numerusform>
            <numerusform>%n selecionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingVoiceprintSampleStore</name>
    <message>
        <source>The voice sample could not be replaced.</source>
        <translation>Não foi possível substituir a amostra de voz.</translation>
    </message>
    <message>
        <source>The folder for voice samples could not be created.</source>
        <translation>Não foi possível criar a pasta das amostras de voz.</translation>
    </message>
    <message>
        <source>Record %1 more voice samples before saving your voiceprint.</source>
        <translation>Grave mais %1 amostras de voz antes de guardar a impressão vocal.</translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is on its way.</source>
        <translation>Esta página está a caminho.</translation>
    </message>
</context>
<context>
    <name>PaneOnItsWay</name>
    <message>
        <source>This pane is on its way.</source>
        <translation>Este painel está a caminho.</translation>
    </message>
</context>
<context>
    <name>PaneSettingsTexts</name>
    <message>
        <source>Max dictation length</source>
        <translation>Duração máxima do ditado</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation. Above this Nolvar will force-stop even if you’re still speaking.</source>
        <translation>Limite rígido de um ditado. Acima disto, o Nolvar para, mesmo que ainda fale.</translation>
    </message>
    <message>
        <source>End-of-utterance pause</source>
        <translation>Pausa de fim de frase</translation>
    </message>
    <message>
        <source>How long Nolvar waits after you stop speaking before sending the dictation.</source>
        <translation>Quanto tempo o Nolvar espera depois de parar de falar antes de enviar o ditado.</translation>
    </message>
    <message>
        <source>Stitching window</source>
        <translation>Janela de junção</translation>
    </message>
    <message>
        <source>If you start speaking again within this window, both utterances become one message.</source>
        <translation>Se voltar a falar dentro desta janela, as duas frases tornam-se uma só mensagem.</translation>
    </message>
    <message>
        <source>Silence detection sensitivity</source>
        <translation>Sensibilidade ao silêncio</translation>
    </message>
    <message>
        <source>How strict Nolvar is about deciding you stopped. Lower = closes faster but may cut mid-sentence; higher = more patient, more tolerant of pauses.</source>
        <translation>Quão rigoroso o Nolvar é ao decidir que terminou. Mais baixa = fecha mais cedo, mas pode cortar a meio da frase; mais alta = mais paciente, tolera mais pausas.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Confiança da palavra de fim</translation>
    </message>
    <message>
        <source>Acoustic sensitivity</source>
        <translation>Sensibilidade acústica</translation>
    </message>
    <message>
        <source>How confident the acoustic model must be before it wakes Nolvar. Lower = catches more voices and accents but may fire on similar-sounding words; higher = stricter.</source>
        <translation>Quanta certeza o modelo acústico precisa de ter antes de ativar o Nolvar. Mais baixa = capta mais vozes e sotaques, mas pode disparar com palavras parecidas; mais alta = mais rigoroso.</translation>
    </message>
    <message>
        <source>Minimum confidence required for Nolvar to accept an end-word like “send”. Higher = fewer false-positive cuts on conversational speech.</source>
        <translation>Confiança mínima para o Nolvar aceitar uma palavra de fim como «send». Mais alta = menos cortes falsos na conversa.</translation>
    </message>
</context>
<context>
    <name>PasteFailedContent</name>
    <message>
        <source>Paste failed. Polished message: %1. Press Ctrl+Alt+V to insert.</source>
        <translation>Não foi possível colar. Mensagem polida: %1. Pressione Ctrl+Alt+V para inserir.</translation>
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
        <translation>O Nolvar não conseguiu ver que campo tem o foco, por isso não escreveu; o texto está na área de transferência.</translation>
    </message>
    <message>
        <source>Accessibility permission denied</source>
        <translation>Permissão de acessibilidade negada</translation>
    </message>
    <message>
        <source>Couldn’t send the paste keys to the desktop.</source>
        <translation>Não foi possível enviar as teclas de colar ao sistema.</translation>
    </message>
    <message>
        <source>Another window came to the front before the paste.</source>
        <translation>Outra janela passou para a frente antes de colar.</translation>
    </message>
    <message>
        <source>Nolvar doesn’t paste into password or authentication fields; the text is on the clipboard.</source>
        <translation>O Nolvar não cola em campos de senha ou de autenticação; o texto está na área de transferência.</translation>
    </message>
    <message>
        <source>Sign in to paste dictations.</source>
        <translation>Inicie sessão para colar ditados.</translation>
    </message>
    <message>
        <source>The paste was sent but the text field didn’t change.</source>
        <translation>A colagem foi enviada, mas o campo de texto não mudou.</translation>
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
        <translation>E-MAIL</translation>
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
        <translation>É necessário: %1.</translation>
    </message>
    <message>
        <source>Without it Nolvar can’t transcribe a single word.</source>
        <translation>Sem isto, o Nolvar não consegue transcrever uma única palavra.</translation>
    </message>
    <message>
        <source>Speech Recognition is required for wake words and end-word auto-stop.</source>
        <translation>O Reconhecimento de fala é necessário para as palavras de ativação e a conclusão automática por palavra de fim.</translation>
    </message>
    <message>
        <source>Accessibility is required to insert polished text into the focused app.</source>
        <translation>A Acessibilidade é necessária para inserir o texto polido no programa em foco.</translation>
    </message>
    <message>
        <source>Keyboard access is required for the global hotkey to work while other apps are focused.</source>
        <translation>O acesso ao teclado é necessário para o atalho global funcionar enquanto outras apps estão em primeiro plano.</translation>
    </message>
</context>
<context>
    <name>PermissionGateModel</name>
    <message>
        <source>Checking the current permission state for this mode.</source>
        <translation>Verificação do estado atual das permissões para este modo.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. Wake Word needs Microphone and Speech Recognition before it starts.</source>
        <translation>As linhas abaixo vêm de uma única leitura ao vivo das permissões. A Palavra de ativação precisa de Microfone e Reconhecimento de fala para começar.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. This mode needs Microphone before dictation starts.</source>
        <translation>As linhas abaixo vêm de uma única leitura ao vivo das permissões. Este modo precisa de Microfone para começar o ditado.</translation>
    </message>
    <message>
        <source>Continue to Nolvar</source>
        <translation>Continuar para o Nolvar</translation>
    </message>
    <message>
        <source>Checking permissions...</source>
        <translation>Verificação de permissões...</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Still need: %1</source>
        <translation>Ainda falta: %1</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID do programa</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Executável</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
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
        <translation>microfone</translation>
    </message>
    <message>
        <source>speech</source>
        <translation>fala</translation>
    </message>
    <message>
        <source>accessibility</source>
        <translation>acessibilidade</translation>
    </message>
    <message>
        <source>keyboard access</source>
        <translation>acesso ao teclado</translation>
    </message>
</context>
<context>
    <name>PermissionRowView</name>
    <message>
        <source>CHECKING</source>
        <translation>EM VERIFICAÇÃO</translation>
    </message>
</context>
<context>
    <name>PermissionWatcher</name>
    <message>
        <source>GRANTED</source>
        <translation>CONCEDIDA</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configurações</translation>
    </message>
</context>
<context>
    <name>PermissionWatcherTexts</name>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Reconhecimento de fala</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Required to record dictation audio.</source>
        <translation>Necessário para gravar o áudio do ditado.</translation>
    </message>
    <message>
        <source>Required to paste polished text into the focused app via Ctrl+V.</source>
        <translation>Necessário para colar o texto polido no programa em foco com Ctrl+V.</translation>
    </message>
    <message>
        <source>Required to detect dictation and clipboard shortcuts from any app. No live read of what you actually type.</source>
        <translation>Necessário para reconhecer os atalhos de ditado e de área de transferência em qualquer programa. O que escreve não é lido em tempo real.</translation>
    </message>
    <message>
        <source>Permission watcher</source>
        <translation>Vigilância de permissões</translation>
    </message>
    <message>
        <source>Monitors mic / accessibility / speech / input-monitoring permission state.</source>
        <translation>Acompanha o estado das permissões de microfone, acessibilidade, fala e supervisão de entrada.</translation>
    </message>
    <message>
        <source>Microphone permission not yet requested</source>
        <translation>A permissão do microfone ainda não foi pedida</translation>
    </message>
    <message>
        <source>Microphone permission denied. Open your desktop’s Sound settings → Input and choose a microphone that is not muted.</source>
        <translation>Permissão do microfone negada. Abra as configurações de som do sistema → Entrada e escolha um microfone que não esteja sem som.</translation>
    </message>
    <message>
        <source>Microphone permission state unknown</source>
        <translation>Estado da permissão do microfone desconhecido</translation>
    </message>
    <message>
        <source>Optional permissions pending: %1</source>
        <translation>Permissões opcionais pendentes: %1</translation>
    </message>
    <message>
        <source>Your desktop allows this, but the running Nolvar has not picked it up yet. Quit and relaunch Nolvar.</source>
        <translation>O sistema permite isto, mas o Nolvar em execução ainda não o reconheceu. Saia e abra o Nolvar de novo.</translation>
    </message>
    <message>
        <source>Keyboard Access</source>
        <translation>Acesso ao teclado</translation>
    </message>
    <message>
        <source>Required for wake-word matching and end-word auto-stop, which listen on this computer only.</source>
        <translation>Necessário para reconhecer a palavra de ativação e a parada automática pela palavra final, que só escutam neste computador.</translation>
    </message>
</context>
<context>
    <name>PermissionsGateView</name>
    <message>
        <source>LET’S GET NOLVAR READY</source>
        <translation>VAMOS PREPARAR O NOLVAR</translation>
    </message>
    <message>
        <source>Required permissions for Nolvar.</source>
        <translation>Permissões necessárias para o Nolvar.</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>NECESSÁRIA</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Which build is this?</source>
        <translation>Que compilação é esta?</translation>
    </message>
    <message>
        <source>Nolvar reads each permission from this desktop session: a reachable capture source, the accessibility bus and input access. The rows below name the build that is running.</source>
        <translation>O Nolvar lê cada permissão desta sessão do sistema: uma fonte de captura acessível, o bus de acessibilidade e o acesso à entrada. As linhas abaixo indicam a compilação em execução.</translation>
    </message>
</context>
<context>
    <name>PermissionsStepView</name>
    <message>
        <source>Let’s make your computer listen.</source>
        <translation>Vamos preparar o computador para ouvir.</translation>
    </message>
    <message>
        <source>A few permissions let Nolvar hear you and write wherever you work. You’re in control of each one.</source>
        <translation>Algumas permissões permitem ao Nolvar ouvi-lo e escrever onde trabalha. A decisão é sua em cada uma.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Grant all four to continue (%1/%2)</source>
        <translation>Conceda as quatro para continuar (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with limited setup</source>
        <translation>Continuar com configuração limitada</translation>
    </message>
    <message>
        <source>Microphone is enough to start. The remaining grants unlock wake word, paste, and global hotkeys — grant them anytime in Settings → System.</source>
        <translation>O microfone basta para começar. As restantes permissões ativam a palavra de ativação, a colagem e os atalhos globais. Conceda quando quiser em Configurações → Sistema.</translation>
    </message>
</context>
<context>
    <name>PillContent</name>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Voice not recognized</source>
        <translation>Voz não reconhecida</translation>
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
        <translation>Limpo</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Arrumado</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Reescrever</translation>
    </message>
    <message>
        <source>No AI for normal dictation. If a saved snippet matches, Nolvar uses Tidy to fill it from your speech.</source>
        <translation>Sem IA no ditado normal. Se um fragmento guardado corresponder, o Nolvar usa Arrumado para o preencher com o que disse.</translation>
    </message>
    <message>
        <source>Punctuation, filler removal, self-corrections. Words stay as you said them.</source>
        <translation>Pontuação, remoção de muletas e autocorreções. As palavras ficam como as disse.</translation>
    </message>
    <message>
        <source>Light grammar fixes. Voice preserved. About 95% your original words.</source>
        <translation>Correções gramaticais leves. A sua voz mantém-se. Cerca de 95% das suas palavras originais.</translation>
    </message>
    <message>
        <source>Full polish with tone applied. Restructures for the target format (e.g. email).</source>
        <translation>Polimento completo com o tom aplicado. Reestrutura para o formato de destino (p. ex., e-mail).</translation>
    </message>
</context>
<context>
    <name>PolishPane</name>
    <message>
        <source>Polish</source>
        <translation>Polimento</translation>
    </message>
    <message>
        <source>The voice Nolvar writes in by default — used for every app that has no per-app override. Apps with their own settings in Apps win when focused.</source>
        <translation>A voz com que o Nolvar escreve por padrão, usada em todos os programas sem definição própria. Os programas com configurações próprias em Programas têm prioridade quando estão em foco.</translation>
    </message>
    <message>
        <source>Polish style</source>
        <translation>Estilo de polimento</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Polish in a named register — pick one below.</source>
        <translation>Polir num estilo definido: escolha um abaixo.</translation>
    </message>
    <message>
        <source>Custom prompt</source>
        <translation>Instrução própria</translation>
    </message>
    <message>
        <source>Use your own free-form polish instruction for every app.</source>
        <translation>Usar a sua própria instrução de polimento livre em todos os programas.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Instrução de polimento própria</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation. Applies to every app that has no per-app prompt of its own. One paragraph max.</source>
        <translation>Explique ao Nolvar, em linguagem simples, como reescrever o seu ditado. Aplica-se a todos os programas sem instrução própria. Um parágrafo no máximo.</translation>
    </message>
    <message>
        <source>Tone presets</source>
        <translation>Tons predefinidos</translation>
    </message>
    <message>
        <source>Default polish intensity</source>
        <translation>Intensidade de polimento padrão</translation>
    </message>
    <message>
        <source>How much Nolvar cleans up your text after transcription. Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting. Apps with their own intensity in Apps win when focused.</source>
        <translation>Quanto o Nolvar limpa o texto depois da transcrição. Rápido fica local, a não ser que um fragmento guardado corresponda; esse ditado usa Arrumado. Reescrever refaz todo o formato. Os programas com intensidade própria em Programas têm prioridade quando estão em foco.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Intensidade do polimento</translation>
    </message>
</context>
<context>
    <name>PolishPaneModel</name>
    <message>
        <source>Your tone choice could not be saved, so it may be lost when Nolvar quits.</source>
        <translation>Não foi possível guardar a escolha de tom, por isso pode perder-se ao sair do Nolvar.</translation>
    </message>
</context>
<context>
    <name>PostAction</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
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
        <translation>Só colar. O envio é manual.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Pressionar Enter depois de colar: envia formulários e conversas com Enter.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Pressionar Ctrl+Enter: envio no Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Pressionar ⇧+Enter: nova linha em programas onde Enter envia.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab e depois Enter: títulos de cartões do Trello, resumos do Jira.</translation>
    </message>
</context>
<context>
    <name>PostActions</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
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
        <translation>Só colar. O envio é manual.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Pressionar Enter depois de colar: envia formulários e conversas com Enter.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Pressionar Ctrl+Enter: envio no Slack, ChatGPT, Linear.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>Pressionar ⇧+Enter: nova linha em programas onde Enter envia.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab e depois Enter: títulos de cartões do Trello, resumos do Jira.</translation>
    </message>
</context>
<context>
    <name>PracticeStepModel</name>
    <message>
        <source>ok so quick update, the thing we talked about is basically done, i’ll send the details over in a bit and we can figure out next steps</source>
        <translation>então, novidade rápida, aquele assunto está praticamente feito, daqui a pouco envio os detalhes e vemos os próximos passos</translation>
    </message>
    <message>
        <source>POLISHED · %1</source>
        <translation>POLIDO · %1</translation>
    </message>
    <message>
        <source>Say the phrase below using %1 — the mode you picked. Nolvar will polish it in your “%2” tone, and you can re-polish it into any other tone right from the island.</source>
        <translation>Diga a frase abaixo usando %1, o modo que escolheu. O Nolvar vai polir no seu tom “%2”, e pode voltar a polir em qualquer outro tom diretamente na ilha.</translation>
    </message>
    <message>
        <source>Just start talking — no button. Nolvar begins when it hears your voice and stops on its own when you pause.</source>
        <translation>Comece simplesmente a falar, sem botão. O Nolvar começa quando ouve a sua voz e para sozinho quando faz uma pausa.</translation>
    </message>
    <message>
        <source>Say “%1” out loud, then the phrase. Nolvar opens the moment it hears the wake word and closes when you pause.</source>
        <translation>Diga “%1” em voz alta e depois a frase. O Nolvar abre assim que ouve a palavra de ativação e fecha quando faz uma pausa.</translation>
    </message>
    <message>
        <source>Press and hold the button below and speak, then release when you’re done. In daily use: double-press-and-hold the touchpad or mouse, or hold %1.</source>
        <translation>Mantenha pressionado o botão abaixo e fale; solte quando terminar. No dia a dia: duplo toque mantido no touchpad ou no mouse, ou mantenha %1.</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>a tecla de atalho do ditado</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Termine na ilha</translation>
    </message>
    <message>
        <source>Just start talking…</source>
        <translation>Comece simplesmente a falar…</translation>
    </message>
    <message>
        <source>Waiting for the wake word…</source>
        <translation>À espera da palavra de ativação…</translation>
    </message>
    <message>
        <source>Hold the button to talk</source>
        <translation>Mantenha o botão para falar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Em gravação</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Polido</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>À espera da palavra de ativação</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Em escuta</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Microphone and Speech Recognition are needed for the wake word. Grant them in an earlier step, then come back.</source>
        <translation>O Microfone e o Reconhecimento de fala são necessários para a palavra de ativação. Conceda num passo anterior e volte.</translation>
    </message>
    <message>
        <source>Microphone access is needed. Grant it in an earlier step, then come back.</source>
        <translation>É necessário acesso ao microfone. Conceda num passo anterior e volte.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the message again.</source>
        <translation>Não se ouviu nada. Diga a mensagem de novo.</translation>
    </message>
</context>
<context>
    <name>PracticeStepView</name>
    <message>
        <source>Try it for real.</source>
        <translation>Experimente de verdade.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Diga algo como</translation>
    </message>
    <message>
        <source>Speak naturally in any language you chose — Nolvar cleans up the rough edges.</source>
        <translation>Fale com naturalidade em qualquer dos idiomas que escolheu: o Nolvar limpa as arestas.</translation>
    </message>
    <message>
        <source>How to do it · %1</source>
        <translation>Como fazer · %1</translation>
    </message>
    <message>
        <source>Your first draft</source>
        <translation>O seu primeiro rascunho</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>O texto final vai aparecer aqui.</translation>
    </message>
    <message>
        <source>Want a different feel? Tap a tone in the island below to hear it re-polished — that’s how you change tone anytime.</source>
        <translation>Quer outro estilo? Toque num tom na ilha abaixo para ouvir o texto polido de novo: é assim que muda de tom quando quiser.</translation>
    </message>
    <message>
        <source>%1/%2 samples</source>
        <translation>%1/%2 amostras</translation>
    </message>
    <message>
        <source>Listening — keep talking…</source>
        <translation>Em escuta: continue a falar…</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <translation>Mantenha para falar</translation>
    </message>
    <message>
        <source>Not starting? Tap to record</source>
        <translation>Não começa? Toque para gravar</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Dados e privacidade</translation>
    </message>
    <message>
        <source>How Nolvar handles your audio, transcripts, and account data.</source>
        <translation>Como o Nolvar trata o seu áudio, as transcrições e os dados da conta.</translation>
    </message>
    <message>
        <source>RETENTION</source>
        <translation>RETENÇÃO</translation>
    </message>
    <message>
        <source>Audio retention</source>
        <translation>Retenção de áudio</translation>
    </message>
    <message>
        <source>Recordings are deleted from our servers immediately after polish.</source>
        <translation>As gravações são apagadas dos nossos servidores logo após o polimento.</translation>
    </message>
    <message>
        <source>Zero retention</source>
        <translation>Retenção zero</translation>
    </message>
    <message>
        <source>Local history</source>
        <translation>Histórico local</translation>
    </message>
    <message>
        <source>Dictations stay on this computer.</source>
        <translation>Os ditados ficam neste computador.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNÓSTICO</translation>
    </message>
    <message>
        <source>Write local diagnostic log</source>
        <translation>Escrever log de diagnóstico local</translation>
    </message>
    <message>
        <source>Share diagnostics with Nolvar</source>
        <translation>Enviar diagnóstico ao Nolvar</translation>
    </message>
    <message>
        <source>Periodically sends the recent event log (never your recordings or dictated text — content is stripped before it is written) so we can fix problems on real setups. One snapshot per account, replaced on every upload.</source>
        <translation>Envia periodicamente o log de eventos recente (nunca as gravações nem o texto ditado: o conteúdo é removido antes de ser escrito) para podermos corrigir problemas em computadores reais. Um instantâneo por conta, substituído a cada envio.</translation>
    </message>
    <message>
        <source>COMPLIANCE</source>
        <translation>CONFORMIDADE</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>RGPD</translation>
    </message>
    <message>
        <source>Data export + delete on request.</source>
        <translation>Exportação e eliminação de dados a pedido.</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Sempre ativo</translation>
    </message>
</context>
<context>
    <name>PrivacyPaneModel</name>
    <message>
        <source>Stores recent app events on this computer for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Guarda eventos recentes do programa neste computador para pedidos de suporte. Desligue se preferir que nada fique no disco.</translation>
    </message>
    <message>
        <source>Stores recent app events to %1 for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Guarda eventos recentes do programa em %1 para pedidos de suporte. Desligue se preferir que nada fique no disco.</translation>
    </message>
</context>
<context>
    <name>ReadinessTexts</name>
    <message>
        <source>Starting up</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Microfone quase pronto</translation>
    </message>
    <message>
        <source>Loading wake-word recogniser</source>
        <translation>Carregamento do reconhecedor de ativação</translation>
    </message>
    <message>
        <source>Warming up voice detection</source>
        <translation>Preparação da escuta de voz</translation>
    </message>
    <message>
        <source>Calibrating voice gate</source>
        <translation>Calibração do filtro de voz</translation>
    </message>
    <message>
        <source>Downloading voice model</source>
        <translation>Download do modelo de voz</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>Permitir microfone</translation>
    </message>
    <message>
        <source>Microphone denied</source>
        <translation>Microfone negado</translation>
    </message>
    <message>
        <source>Mic unavailable</source>
        <translation>Microfone indisponível</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Permitir acessibilidade</translation>
    </message>
    <message>
        <source>Accessibility denied</source>
        <translation>Acessibilidade negada</translation>
    </message>
    <message>
        <source>Allow Speech Recognition</source>
        <translation>Permitir reconhecimento de fala</translation>
    </message>
    <message>
        <source>Speech Recognition denied</source>
        <translation>Reconhecimento de fala negado</translation>
    </message>
    <message>
        <source>Enroll your voice</source>
        <translation>Crie o seu perfil de voz</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Backend unavailable</source>
        <translation>Servidor indisponível</translation>
    </message>
    <message>
        <source>Storage error</source>
        <translation>Erro de armazenamento</translation>
    </message>
    <message>
        <source>Headset mic guarded</source>
        <translation>Microfone do headset protegido</translation>
    </message>
    <message>
        <source>Listening stopped</source>
        <translation>Escuta parada</translation>
    </message>
    <message>
        <source>Allow Keyboard Access</source>
        <translation>Permitir acesso ao teclado</translation>
    </message>
    <message>
        <source>Keyboard Access denied</source>
        <translation>Acesso ao teclado negado</translation>
    </message>
</context>
<context>
    <name>RecentDictationsModel</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Not delivered: Nolvar quit before this dictation was finished</source>
        <translation>Não entregue: o Nolvar foi encerrado antes de este ditado terminar</translation>
    </message>
    <message>
        <source>Not delivered: the text was left in the clipboard to paste by hand</source>
        <translation>Não entregue: o texto ficou na área de transferência para colar à mão</translation>
    </message>
</context>
<context>
    <name>RetryError</name>
    <message>
        <source>Couldn’t bring %1 to the foreground for paste.</source>
        <translation>Não foi possível pôr %1 em primeiro plano para colar.</translation>
    </message>
    <message>
        <source>This event isn’t retryable.</source>
        <translation>Este evento não pode ser repetido.</translation>
    </message>
    <message>
        <source>Audio file no longer exists — can’t re-transcribe.</source>
        <translation>O áudio já não existe; não é possível transcrever de novo.</translation>
    </message>
</context>
<context>
    <name>RightRailModel</name>
    <message>
        <source>Unlocked — your voice signature is active.</source>
        <translation>Desbloqueado: a sua assinatura vocal está ativa.</translation>
    </message>
    <message>
        <source>Discover how you use your voice.</source>
        <translation>Descubra como usa a sua voz.</translation>
    </message>
    <message>
        <source>UNLOCKED</source>
        <translation>DESBLOQUEADO</translation>
    </message>
    <message>
        <source>Unlocks in %1 words</source>
        <translation>Desbloqueia em %1 palavras</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <comment>unit after a count of days</comment>
        <translation>
            <numerusform>dia</numerusform>
            <numerusform>dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RightRailView</name>
    <message>
        <source>· Session</source>
        <translation>· Sessão</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>palavras no total</translation>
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
        <translation>O seu perfil de voz</translation>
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
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar pesquisa</translation>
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
        <translation>Falhou (nova tentativa em %1 s): %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>Fatal: %1</source>
        <translation>Fatal: %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Não iniciado</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>One or more services in fatal state</source>
        <translation>Um ou mais serviços em estado fatal</translation>
    </message>
</context>
<context>
    <name>ServiceHealthPane</name>
    <message>
        <source>Service health</source>
        <translation>Estado dos serviços</translation>
    </message>
    <message>
        <source>Live status of every critical background service. Tap Restart on any service that’s stuck in an error state.</source>
        <translation>Estado ao vivo de cada serviço crítico em segundo plano. Toque em Reiniciar num serviço preso num erro.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Geral</translation>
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
        <translation>Ainda não há serviços.</translation>
    </message>
    <message>
        <source>Services register themselves on startup. If this list stays empty, check that ambient listening is enabled.</source>
        <translation>Os serviços aparecem quando iniciam. Se esta lista continuar vazia, verifique se a escuta ambiente está ligada.</translation>
    </message>
    <message>
        <source>Service health is rebuilt fresh on every app launch. Background recovery (retry, watchdog, auto-restart) runs automatically for most failures — the Restart button is for cases where automatic recovery has exhausted its budget.</source>
        <translation>O estado dos serviços é refeito a cada início do programa. A recuperação em segundo plano (nova tentativa, vigilância, reinício automático) funciona sozinha na maioria das falhas; o botão Reiniciar é para quando a recuperação automática esgotou a sua margem.</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>o arquivo tem %1 bytes, mais que %2</translation>
    </message>
    <message>
        <source>the file nests %1 lists or maps, more than %2</source>
        <translation>o arquivo aninha %1 listas ou mapas, mais que %2</translation>
    </message>
    <message>
        <source>the file holds a stored value of a kind Nolvar never writes (%1)</source>
        <translation>o arquivo guarda um valor de um tipo que o Nolvar nunca grava (%1)</translation>
    </message>
    <message>
        <source>a stored value is cut short or damaged</source>
        <translation>um valor guardado está cortado ou danificado</translation>
    </message>
    <message>
        <source>a stored list claims %1 entries, more than it holds</source>
        <translation>uma lista guardada diz ter %1 entradas, mais do que contém</translation>
    </message>
    <message>
        <source>the file nests lists or maps more than %1 deep</source>
        <translation>o arquivo aninha listas ou mapas em mais de %1 níveis</translation>
    </message>
</context>
<context>
    <name>SettingsPaneTexts</name>
    <message>
        <source>Activation</source>
        <translation>Ativação</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polimento</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Depois de colar</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Smart Typing</source>
        <translation>Escrita inteligente</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Dados e privacidade</translation>
    </message>
    <message>
        <source>Voice Lab</source>
        <translation>Laboratório de voz</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desenvolvimento</translation>
    </message>
</context>
<context>
    <name>SettingsRootView</name>
    <message>
        <source>· Settings</source>
        <translation>· Configurações</translation>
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
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>SidebarModel</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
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
        <translation>Programas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Atualizar %1</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Instalar %1</translation>
    </message>
    <message>
        <source>Package updates</source>
        <translation>Atualizações de pacotes</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>A atualização falhou</translation>
    </message>
    <message>
        <source>Check updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Checking updates</source>
        <translation>À procura de atualizações</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Atualizações desligadas (dev)</translation>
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
        <translation>Olá de novo.</translation>
    </message>
    <message>
        <source>Your voice. Your Nolvar.</source>
        <translation>A sua voz. O seu Nolvar.</translation>
    </message>
    <message>
        <source>Your session expired. Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>A sessão expirou. Inicie sessão de novo para continuar a ditar; as configurações e o perfil de voz ficam neste computador. Vai concluir no navegador e voltar aqui automaticamente.</translation>
    </message>
    <message>
        <source>Sign in to start turning speech into finished writing. Your browser will open, then bring you right back here.</source>
        <translation>Inicie sessão para começar a transformar fala em texto final. O navegador vai abrir e depois volta para aqui.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuar com Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuar com Google</translation>
    </message>
    <message>
        <source>Opening your browser…</source>
        <translation>O navegador vai abrir…</translation>
    </message>
    <message>
        <source>Finish in your browser — you’ll come back here automatically.</source>
        <translation>Conclua no navegador. Voltará aqui automaticamente.</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Início de sessão quase concluído…</translation>
    </message>
    <message>
        <source>Nothing happened? Start over</source>
        <translation>Nada aconteceu? Recomeçar</translation>
    </message>
    <message>
        <source>By signing in you agree to our Terms and Privacy Policy.</source>
        <translation>Ao iniciar sessão, aceita os nossos Termos e a Política de Privacidade.</translation>
    </message>
    <message>
        <source>You signed out.</source>
        <translation>Terminou sessão.</translation>
    </message>
    <message>
        <source>Sign in to dictate.</source>
        <translation>Inicie sessão para ditar.</translation>
    </message>
    <message>
        <source>Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Inicie sessão novamente para continuar a ditar: as suas definições e o perfil de voz ficam neste computador. Vai terminar no navegador e voltar aqui automaticamente.</translation>
    </message>
    <message>
        <source>Sign in to keep turning speech into finished writing — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Inicie sessão para continuar a transformar a fala em texto acabado: as suas definições e o perfil de voz ficam neste computador. Vai terminar no navegador e voltar aqui automaticamente.</translation>
    </message>
    <message>
        <source>Waiting for your keyring.</source>
        <translation>Aguardando seu chaveiro.</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which is locked or isn’t answering yet. Unlock it and you’re back in by yourself — there’s no need to sign in again.</source>
        <translation>O Nolvar guarda seu login no seu chaveiro, que está bloqueado ou ainda não responde. Desbloqueie-o e você volta a entrar sozinho — não é preciso entrar de novo.</translation>
    </message>
</context>
<context>
    <name>SignedInCard</name>
    <message>
        <source>Signed in</source>
        <translation>Sessão iniciada</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Use another account</source>
        <translation>Usar outra conta</translation>
    </message>
    <message>
        <source>You can continue with this account or sign out and connect a different Apple/Google account.</source>
        <translation>Pode continuar com esta conta ou terminar sessão e associar outra conta Apple/Google.</translation>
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
        <translation>Outro programa tomou o lugar do Nolvar</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>um programa desconhecido</translation>
    </message>
    <message>
        <source>%1 (process %2) holds the name Nolvar uses on the session bus, but it is not Nolvar. Nolvar hands it nothing and runs on its own; quit that program before you start Nolvar again.</source>
        <translation>%1 (processo %2) ocupa o nome que o Nolvar usa no barramento de sessão, mas não é o Nolvar. O Nolvar não lhe entrega nada e funciona sozinho; feche esse programa antes de iniciar o Nolvar novamente.</translation>
    </message>
</context>
<context>
    <name>SnippetEditorModel</name>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>%1 linhas · %2 caracteres</translation>
    </message>
    <message>
        <source>Edit snippet</source>
        <translation>Editar fragmento</translation>
    </message>
    <message>
        <source>Teach Nolvar a snippet</source>
        <translation>Ensinar um fragmento ao Nolvar</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n caractere</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetEditorSheet</name>
    <message>
        <source>Say a short trigger — get a full block of text back.</source>
        <translation>Diga um acionador curto e receba um bloco de texto completo.</translation>
    </message>
    <message>
        <source>Click to disable (won’t fire)</source>
        <translation>Clique para desativar (não será usado)</translation>
    </message>
    <message>
        <source>Click to enable</source>
        <translation>Clique para ativar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>WHEN YOU SAY</source>
        <translation>QUANDO DISSER</translation>
    </message>
    <message>
        <source>your trigger</source>
        <translation>o seu acionador</translation>
    </message>
    <message>
        <source>your expansion text</source>
        <translation>o seu texto expandido</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>ACIONADOR</translation>
    </message>
    <message>
        <source>sig</source>
        <translation>assin</translation>
    </message>
    <message>
        <source>EXPANSION</source>
        <translation>EXPANSÃO</translation>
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
        <translation>Preencher com a fala</translation>
    </message>
    <message>
        <source>Always insert the body exactly as written (signatures, addresses, canned replies).</source>
        <translation>Inserir sempre o texto exatamente como está escrito (assinaturas, endereços, respostas prontas).</translation>
    </message>
    <message>
        <source>Always treat the body as a format and organize your dictation into its sections. A match uses Tidy when the app is set to Fast.</source>
        <translation>Tratar sempre o texto como um formato e organizar o ditado nas suas partes. Uma correspondência usa Arrumado quando o programa está em Rápido.</translation>
    </message>
    <message>
        <source>Nolvar decides: insert the text as-is, or fill a template from your dictation. A match can use Tidy even when the app is set to Fast.</source>
        <translation>O Nolvar decide: inserir o texto tal como está ou preencher um modelo com o ditado. Uma correspondência pode usar Arrumado mesmo com o programa em Rápido.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variáveis</translation>
    </message>
    <message>
        <source>INSERT VARIABLE</source>
        <translation>INSERIR VARIÁVEL</translation>
    </message>
    <message>
        <source>Variables resolve at the moment you dictate.</source>
        <translation>As variáveis são resolvidas no momento do ditado.</translation>
    </message>
    <message numerus="yes">
        <source>Fire in %n apps</source>
        <translation>
            <numerusform>Usado em %n programa</numerusform>
            <numerusform>Usado em %n programas</numerusform>
        </translation>
    </message>
    <message>
        <source>Fire in all apps</source>
        <translation>Usado em todos os programas</translation>
    </message>
    <message>
        <source>PICK APPS</source>
        <translation>ESCOLHER PROGRAMAS</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Custom app IDs</source>
        <translation>IDs de programa próprios</translation>
    </message>
    <message>
        <source>Comma-separated desktop app IDs. For apps not in the list above.</source>
        <translation>IDs de programas do sistema separados por vírgulas. Para programas que não estão na lista acima.</translation>
    </message>
    <message>
        <source>Save snippet</source>
        <translation>Guardar fragmento</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>Preencha os dois campos</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n caractere</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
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
        <translation>acionamento</translation>
    </message>
    <message>
        <source>triggers fired</source>
        <translation>acionamentos</translation>
    </message>
    <message>
        <source>saved typing</source>
        <translation>escrita poupada</translation>
    </message>
    <message>
        <source>Couldn’t export the snippets: %1</source>
        <translation>Não foi possível exportar os fragmentos: %1</translation>
    </message>
</context>
<context>
    <name>SnippetVariableResolver</name>
    <message>
        <source>Today’s date</source>
        <translation>Data de hoje</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Hora atual</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Whatever you copied last</source>
        <translation>O que copiou por último</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Programa atual</translation>
    </message>
    <message>
        <source>Your email</source>
        <translation>O seu e-mail</translation>
    </message>
    <message>
        <source>From your Nolvar sign-in</source>
        <translation>Do seu início de sessão no Nolvar</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>O seu nome</translation>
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
        <translation>%1 linhas · %2 caracteres</translation>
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
        <translation>Fale curto. Envie longo.</translation>
    </message>
    <message>
        <source>Trigger any block of text with a short voice cue.</source>
        <translation>Insira qualquer bloco de texto com uma deixa de voz curta.</translation>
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
        <translation>+  Novo fragmento</translation>
    </message>
    <message>
        <source>LIVE IN DICTATION</source>
        <translation>ATIVO NO DITADO</translation>
    </message>
    <message>
        <source>Say the trigger anywhere</source>
        <translation>Diga o acionador em qualquer lugar</translation>
    </message>
    <message>
        <source>Search triggers or body…</source>
        <translation>Pesquisar acionadores ou texto…</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Mais usados</translation>
    </message>
    <message>
        <source>A → Z</source>
        <translation>A → Z</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Ainda não há fragmentos</translation>
    </message>
    <message>
        <source>Define a trigger like “sig” — say it once, get your full email signature back. Great for addresses, intros, and prompt templates.</source>
        <translation>Defina um acionador como “assin”: diga uma vez e receba a sua assinatura de e-mail completa. Ótimo para endereços, apresentações e modelos de instruções.</translation>
    </message>
    <message>
        <source>Create first snippet</source>
        <translation>Criar o primeiro fragmento</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>Sem resultados para “%1”.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar pesquisa</translation>
    </message>
    <message>
        <source>All snippets</source>
        <translation>Todos os fragmentos</translation>
    </message>
    <message>
        <source>Use your snippet for this template?</source>
        <translation>Usar o seu fragmento para este modelo?</translation>
    </message>
    <message>
        <source>Already in Nolvar</source>
        <translation>Já está no Nolvar</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>One of your snippets already says this.</source>
        <translation>Um dos seus fragmentos já diz isto.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Manter os dois</translation>
    </message>
    <message>
        <source>Use mine</source>
        <translation>Usar o meu</translation>
    </message>
    <message>
        <source>Export snippets</source>
        <translation>Exportar fragmentos</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Mais ações</translation>
    </message>
</context>
<context>
    <name>SoundClassifier</name>
    <message>
        <source>Warming up</source>
        <translation>Em preparação</translation>
    </message>
    <message>
        <source>Voice detection recovery pending</source>
        <translation>Recuperação da identificação de voz pendente</translation>
    </message>
    <message>
        <source>Voice detection</source>
        <translation>Identificação de voz</translation>
    </message>
    <message>
        <source>Detects when you’re speaking so wake-words and always-on can react. Uses an on-device speech model and sound heuristics.</source>
        <translation>Reconhece quando fala para que a palavra de ativação e o modo sempre ativo possam reagir. Usa um modelo de fala no dispositivo e heurísticas de som.</translation>
    </message>
    <message>
        <source>Voice detection waiting for microphone audio</source>
        <translation>A identificação de voz espera pelo áudio do microfone</translation>
    </message>
    <message>
        <source>Voice detection stopped — auto-restart in flight</source>
        <translation>Identificação de voz parada: reinício automático em curso</translation>
    </message>
</context>
<context>
    <name>SpeakChip</name>
    <message>
        <source>Speak</source>
        <translation>Falar</translation>
    </message>
    <message>
        <source>Speak   %1</source>
        <translation>Falar   %1</translation>
    </message>
</context>
<context>
    <name>SpeakerModelFolder</name>
    <message>
        <source>Place a speaker model (%1 or %2) in %3.</source>
        <translation>Coloque um modelo de locutor (%1 ou %2) em %3.</translation>
    </message>
    <message>
        <source>Speaker model missing</source>
        <translation>Falta o modelo de locutor</translation>
    </message>
    <message>
        <source>No speaker model is installed, so your voice cannot be told from others. %1</source>
        <translation>Não há nenhum modelo de locutor instalado, por isso a sua voz não pode ser distinguida das outras. %1</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifier</name>
    <message>
        <source>Owner voice</source>
        <translation>Voz do dono</translation>
    </message>
    <message>
        <source>Recognises your voice in hands-free dictation.</source>
        <translation>Reconhece a sua voz no ditado mãos livres.</translation>
    </message>
    <message>
        <source>No speaker model is installed in the models folder: your voice cannot be recognised.</source>
        <translation>Não há nenhum modelo de locutor instalado na pasta de modelos: a sua voz não pode ser reconhecida.</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifierService</name>
    <message>
        <source>Couldn’t decode audio at %1.</source>
        <translation>Não foi possível ler o áudio em %1.</translation>
    </message>
    <message>
        <source>Need at least one enrollment sample.</source>
        <translation>É necessária pelo menos uma amostra de voz.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheet</name>
    <message>
        <source>Languages I speak</source>
        <translation>Idiomas que falo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>DISPONÍVEIS</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Pesquisar idiomas</translation>
    </message>
    <message>
        <source>Speech recognition listens for your languages — guessing is unreliable on short clips.</source>
        <translation>O reconhecimento de fala espera os seus idiomas — adivinhar não é fiável em trechos curtos.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheetModel</name>
    <message>
        <source>ACTIVE (PRIMARY)</source>
        <translation>ATIVOS (PRINCIPAL)</translation>
    </message>
    <message>
        <source>ACTIVE (PRIMARY FIRST)</source>
        <translation>ATIVOS (PRINCIPAL PRIMEIRO)</translation>
    </message>
</context>
<context>
    <name>StepChoiceSaver</name>
    <message>
        <source>Your choice could not be saved, so Nolvar may not remember it. Continue again to go on anyway.</source>
        <translation>Não foi possível guardar a sua escolha, por isso o Nolvar pode não se lembrar dela. Clique de novo em Continuar para seguir na mesma.</translation>
    </message>
</context>
<context>
    <name>StepLabels</name>
    <message>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Conta</translation>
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
        <translation>Treino</translation>
    </message>
    <message>
        <source>First App</source>
        <translation>Primeiro programa</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckModel</name>
    <message>
        <source>I heard you say %1, but I wrote %2.</source>
        <translation>Ouvi dizer %1, mas escrevi %2.</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckSheet</name>
    <message>
        <source>Should I learn this?</source>
        <translation>Devo aprender isto?</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>I heard you say</source>
        <translation>Ouvi dizer</translation>
    </message>
    <message>
        <source>but I wrote</source>
        <translation>mas escrevi</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Teach Nolvar</source>
        <translation>Ensinar ao Nolvar</translation>
    </message>
    <message>
        <source>teach</source>
        <translation>ensinar</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>ignorar</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Tudo em dia</translation>
    </message>
    <message>
        <source>I’ll keep listening.</source>
        <translation>Vou continuar a ouvir.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>SuggestionDropdownView</name>
    <message>
        <source>Generating suggestions…</source>
        <translation>Gerando sugestões…</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>Sem sugestões</translation>
    </message>
</context>
<context>
    <name>SuggestionRow</name>
    <message>
        <source>Suggestion %1: %2</source>
        <translation>Sugestão %1: %2</translation>
    </message>
    <message>
        <source>Press Tab to accept</source>
        <translation>Pressione Tab para aceitar</translation>
    </message>
    <message>
        <source>Press Control %1 to insert</source>
        <translation>Pressione Control %1 para inserir</translation>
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
        <translation>Permissões do sistema e atualizações.</translation>
    </message>
    <message>
        <source>REQUIRED PERMISSIONS</source>
        <translation>PERMISSÕES NECESSÁRIAS</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>ATUALIZAÇÕES</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Current build</source>
        <translation>Compilação atual</translation>
    </message>
</context>
<context>
    <name>SystemPaneModel</name>
    <message>
        <source>CHECKING</source>
        <translation>EM VERIFICAÇÃO</translation>
    </message>
    <message>
        <source>No update server</source>
        <translation>Sem servidor de atualizações</translation>
    </message>
    <message>
        <source>Update server: %1</source>
        <translation>Servidor de atualizações: %1</translation>
    </message>
</context>
<context>
    <name>TonePresetLocalization</name>
    <message>
        <source>Casual</source>
        <translation>Descontraído</translation>
    </message>
    <message>
        <source>Quick &amp; friendly</source>
        <translation>Rápido e simpático</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Trabalho descontraído</translation>
    </message>
    <message>
        <source>Polished but human</source>
        <translation>Polido mas humano</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Email-grade</source>
        <translation>Nível e-mail</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profissional</translation>
    </message>
    <message>
        <source>Buttoned-up</source>
        <translation>Formal e sóbrio</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Direto</translation>
    </message>
    <message>
        <source>Short &amp; strong</source>
        <translation>Curto e forte</translation>
    </message>
</context>
<context>
    <name>ToneStepView</name>
    <message>
        <source>Make it sound like you.</source>
        <translation>À sua maneira.</translation>
    </message>
    <message>
        <source>Same thought, a different feeling. Pick your everyday tone and watch the example change.</source>
        <translation>A mesma ideia, outra sensação. Escolha o seu tom de todos os dias e veja o exemplo mudar.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
</context>
<context>
    <name>TrackpadHoldDemo</name>
    <message>
        <source>Good. Now click again and keep holding.</source>
        <translation>Bom. Agora clique de novo e mantenha.</translation>
    </message>
    <message>
        <source>Holding. Speak while this stays lit.</source>
        <translation>Mantido. Fale enquanto isto estiver aceso.</translation>
    </message>
    <message>
        <source>Perfect. Release finishes the phrase.</source>
        <translation>Perfeito. Soltar termina a frase.</translation>
    </message>
    <message>
        <source>Try it here: click, then click-and-hold.</source>
        <translation>Experimente aqui: clique e depois clique e mantenha.</translation>
    </message>
</context>
<context>
    <name>TrackpadPracticeArea</name>
    <message>
        <source>Click · hold · release</source>
        <translation>Clique · mantenha · solte</translation>
    </message>
    <message>
        <source>Double-press and hold to dictate</source>
        <translation>Duplo toque mantido para ditar</translation>
    </message>
</context>
<context>
    <name>TranslateTarget</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>My second language</source>
        <translation>O meu segundo idioma</translation>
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
        <translation>· Experimente o ditado</translation>
    </message>
</context>
<context>
    <name>TryDictationModel</name>
    <message>
        <source>Start a dictation right from this window. The result lands in your clipboard so you can paste anywhere.</source>
        <translation>Comece um ditado a partir desta janela. O resultado vai para a área de transferência, para colar onde quiser.</translation>
    </message>
    <message>
        <source>Speak naturally — Nolvar is recording. Tap Stop when you’re done.</source>
        <translation>Fale com naturalidade: o Nolvar está gravando. Toque em Parar quando terminar.</translation>
    </message>
    <message>
        <source>Polishing… cleaning up filler and applying your tone.</source>
        <translation>Em polimento… sem muletas e com o seu tom.</translation>
    </message>
    <message>
        <source>Polished: “%1”</source>
        <translation>Polido: “%1”</translation>
    </message>
    <message>
        <source>Start dictating</source>
        <translation>Começar a ditar</translation>
    </message>
    <message>
        <source>Stop &amp; polish</source>
        <translation>Parar e polir</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Um momento…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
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
        <translation>EM ESCUTA</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>EM POLIMENTO</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>CONCLUÍDO</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FALHOU</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>This build has no updater of its own. Updates come from your package manager or from the project’s releases.</source>
        <translation>Esta compilação não tem atualizador próprio. As atualizações vêm do gestor de pacotes ou das versões publicadas pelo projeto.</translation>
    </message>
    <message>
        <source>Update checker is busy or unavailable.</source>
        <translation>A verificação de atualizações está ocupada ou indisponível.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>O pedido foi cancelado.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>O pedido excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>A server with the specified hostname could not be found.</source>
        <translation>Não foi encontrado nenhum servidor com esse nome.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Não foi possível conectar ao servidor.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>A conexão de rede foi perdida.</translation>
    </message>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>Parece não haver conexão à Internet.</translation>
    </message>
    <message>
        <source>A secure connection to the server cannot be made.</source>
        <translation>Não é possível estabelecer uma conexão segura com o servidor.</translation>
    </message>
    <message>
        <source>The server returned a bad response.</source>
        <translation>O servidor devolveu uma resposta inválida.</translation>
    </message>
    <message>
        <source>The URL is not supported.</source>
        <translation>Este endereço não é suportado.</translation>
    </message>
    <message>
        <source>Too many HTTP redirects.</source>
        <translation>Demasiados redirecionamentos HTTP.</translation>
    </message>
    <message>
        <source>The server requires authentication.</source>
        <translation>O servidor exige autenticação.</translation>
    </message>
    <message>
        <source>The server requires a client certificate.</source>
        <translation>O servidor exige um certificado de cliente.</translation>
    </message>
    <message>
        <source>The server can only be reached over a secure connection.</source>
        <translation>O servidor só está acessível por uma conexão segura.</translation>
    </message>
</context>
<context>
    <name>UserSession</name>
    <message>
        <source>Couldn’t reach Nolvar’s servers to delete your account. Please sign in again and retry the delete from Account → Delete account data.</source>
        <translation>Sem resposta dos servidores do Nolvar para apagar a conta. Inicie sessão de novo e repita a eliminação em Conta → Apagar dados da conta.</translation>
    </message>
</context>
<context>
    <name>VoiceCommandStore</name>
    <message>
        <source>Add a command name.</source>
        <translation>Adicione um nome ao comando.</translation>
    </message>
    <message>
        <source>Add at least one trigger phrase.</source>
        <translation>Adicione pelo menos uma frase acionadora.</translation>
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
        <translation>limiar %1</translation>
    </message>
    <message>
        <source>Currently enrolled with %1 templates. Re-enrolling replaces them.</source>
        <translation>Perfil atual com %1 modelos. Refazer substitui-os.</translation>
    </message>
    <message>
        <source>A voice profile cannot be made on this computer until a speaker model is installed. %1</source>
        <translation>Não é possível criar um perfil de voz neste computador até ser instalado um modelo de locutor. %1</translation>
    </message>
    <message>
        <source>%1 phrases recorded. Nolvar keeps sharpening your voiceprint as you use it — %2 templates so far.</source>
        <translation>%1 frases gravadas. O Nolvar continua a afinar a impressão vocal à medida que a usa: %2 modelos até agora.</translation>
    </message>
    <message>
        <source>Threshold set to %1 dB · noise %2 dB · speech %3 dB</source>
        <translation>Limiar definido em %1 dB · ruído %2 dB · fala %3 dB</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Pick at least one language</source>
        <translation>Escolha pelo menos um idioma</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Test my voice</source>
        <translation>Testar a minha voz</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Iniciar teste</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Testar de novo</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>That was too short — read the whole line, then press Stop.</source>
        <translation>Demasiado curto: leia a linha inteira e depois pressione Parar.</translation>
    </message>
    <message>
        <source>We couldn’t hear you — check your microphone and read the line again.</source>
        <translation>Não foi possível ouvir: verifique o microfone e leia a linha de novo.</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Teach Nolvar your voice</source>
        <translation>Ensine a sua voz ao Nolvar</translation>
    </message>
    <message>
        <source>We’ll record short samples in the languages you speak — different volumes and intonations — so always-listening fires for YOUR voice and ignores everyone else (TV, Instagram, coworkers).</source>
        <translation>Vamos gravar amostras curtas nos idiomas que fala, com volumes e entoações diferentes, para que a escuta contínua só dispare com a SUA voz e ignore as outras (TV, Instagram, colegas).</translation>
    </message>
    <message>
        <source>Which languages do you speak?</source>
        <translation>Que idiomas fala?</translation>
    </message>
    <message>
        <source>We’ll record %1 short samples per language at different intonations. Your voiceprint then knows you across all of them.</source>
        <translation>Vamos gravar %1 amostras curtas por idioma com entoações diferentes. Assim, a impressão vocal reconhece-o em todos eles.</translation>
    </message>
    <message>
        <source>Picked: %1</source>
        <translation>Escolhidos: %1</translation>
    </message>
    <message>
        <source>%1 quick phrases — about a minute</source>
        <translation>%1 frases rápidas, cerca de um minuto</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Guardando a impressão vocal...</translation>
    </message>
    <message>
        <source>No voice profile on this computer yet</source>
        <translation>Ainda não há perfil de voz neste computador</translation>
    </message>
    <message>
        <source>Voiceprint built</source>
        <translation>Impressão vocal criada</translation>
    </message>
    <message>
        <source>MIC TUNED FOR THIS DEVICE</source>
        <translation>MICROFONE AJUSTADO A ESTE DISPOSITIVO</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Resultado do teste</translation>
    </message>
    <message>
        <source>Test it</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Speak any phrase to verify your voice scores above the threshold.</source>
        <translation>Diga qualquer frase para verificar se a sua voz fica acima do limiar.</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>APROVADO</translation>
    </message>
    <message>
        <source>BELOW THRESHOLD</source>
        <translation>ABAIXO DO LIMIAR</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Tudo pronto</translation>
    </message>
    <message>
        <source>Always-listening will now fire only when YOU speak. Your voiceprint adapts as you use the app — every successful dictation refines it.</source>
        <translation>A escuta contínua passa a disparar só com a SUA voz. A impressão vocal adapta-se à medida que usa o programa: cada ditado bem-sucedido a melhora.</translation>
    </message>
    <message>
        <source>Adjustable later in Settings → Voice Lab.</source>
        <translation>Pode ajustar depois em Configurações → Voice Lab.</translation>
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
        <translation>Espaço</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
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
        <translation>Nenhuma tecla encontrada em “%1”.</translation>
    </message>
    <message>
        <source>Unknown key “%1”.</source>
        <translation>Tecla desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Add at least one key.</source>
        <translation>Adicione pelo menos uma tecla.</translation>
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
        <translation>Estes ajustes decidem se um clipe é voz e se é a sua voz. Os padrões foram afinados com milhares de combinações de microfone e sala e servem na maioria dos casos. Mude só se mediu um problema que consegue descrever.</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>Restaurar tudo para o padrão</translation>
    </message>
    <message>
        <source>Reset all advanced tuning?</source>
        <translation>Restaurar todos os ajustes avançados?</translation>
    </message>
    <message>
        <source>Your customised values for all 10 advanced sliders will be cleared. Nolvar will fall back to your enrolment baseline (if you enrolled) or the shipped defaults. Sliders change immediately on the next utterance.</source>
        <translation>Os seus valores personalizados dos 10 ajustes avançados vão ser limpos. O Nolvar volta à base do seu perfil de voz (se o criou) ou aos padrões de fábrica. Os ajustes mudam de imediato na frase seguinte.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>VoiceLabAlwaysOnPanelModel</name>
    <message>
        <source>Capturing right now</source>
        <translation>Captando agora</translation>
    </message>
    <message>
        <source>Engaged, waiting for voice</source>
        <translation>Ativo, à espera da voz</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Em preparação…</translation>
    </message>
    <message>
        <source>Paused — Nolvar window is focused</source>
        <translation>Em pausa enquanto a janela do Nolvar está à frente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>wasn’t your voice</source>
        <translation>não era a sua voz</translation>
    </message>
    <message>
        <source>no speech heard</source>
        <translation>nenhuma fala ouvida</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>demasiado curto</translation>
    </message>
    <message>
        <source>not for Nolvar</source>
        <translation>não era para o Nolvar</translation>
    </message>
    <message>
        <source>empty transcript</source>
        <translation>transcrição vazia</translation>
    </message>
    <message>
        <source>Last skip: %1</source>
        <translation>Última ignorada: %1</translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboard</name>
    <message>
        <source>Mic</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Tecla de atalho</translation>
    </message>
    <message>
        <source>Mic is off until you press your dictation hotkey. Nothing is being captured right now.</source>
        <translation>O microfone está desligado até pressionar a tecla de atalho do ditado. Nada é captado agora.</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Palavra de ativação</translation>
    </message>
    <message>
        <source>Matched “%1”</source>
        <translation>Corresponde a “%1”</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>via %1</translation>
    </message>
    <message>
        <source>Hearing: “%1”</source>
        <translation>Ouvido: “%1”</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Sempre ativo</translation>
    </message>
    <message>
        <source>voiced</source>
        <translation>com voz</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>enviados</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignorados</translation>
    </message>
    <message>
        <source>No voice profile — anyone’s voice will trigger. Set one up in Settings → Voice → Voice profile.</source>
        <translation>Sem perfil de voz: qualquer voz vai ativar o ditado. Crie um em Configurações → Voz → Perfil de voz.</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n correspondência</numerusform>
            <numerusform>%n correspondências</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n partial transcripts</source>
        <translation>
            <numerusform>%n transcrição parcial</numerusform>
            <numerusform>%n transcrições parciais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio buffers</source>
        <translation>
            <numerusform>%n buffer de áudio</numerusform>
            <numerusform>%n buffers de áudio</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboardModel</name>
    <message>
        <source>Voice profile ready · %1 samples</source>
        <translation>Perfil de voz pronto · %1 amostras</translation>
    </message>
    <message>
        <source>Voice profile not set up yet</source>
        <translation>Perfil de voz ainda não configurado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>%1 — hold to dictate</source>
        <translation>%1: mantenha para ditar</translation>
    </message>
</context>
<context>
    <name>VoiceLabEventRibbonModel</name>
    <message>
        <source>Listening</source>
        <translation>Em escuta</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Ouvido</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Polido</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Juntado</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Ativação</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Gravação iniciada</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Gravação parada</translation>
    </message>
    <message>
        <source>Utterance skipped</source>
        <translation>Frase ignorada</translation>
    </message>
    <message>
        <source>Voice checked</source>
        <translation>Voz verificada</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Transcrito</translation>
    </message>
    <message>
        <source>Sent to focused app</source>
        <translation>Enviado para o programa em foco</translation>
    </message>
    <message>
        <source>Joined utterances</source>
        <translation>Frases juntadas</translation>
    </message>
    <message>
        <source>Wake-word event</source>
        <translation>Evento de palavra de ativação</translation>
    </message>
    <message>
        <source>App update event</source>
        <translation>Evento de atualização do programa</translation>
    </message>
</context>
<context>
    <name>VoiceLabHybridRecognitionTuning</name>
    <message>
        <source>WAKE-WORD RECOGNITION</source>
        <translation>RECONHECIMENTO DA PALAVRA DE ATIVAÇÃO</translation>
    </message>
    <message>
        <source>Recognition engines</source>
        <translation>Motores de reconhecimento</translation>
    </message>
    <message>
        <source>No fires yet — say a wake-word to test.</source>
        <translation>Ainda sem acionamentos: diga uma palavra de ativação para testar.</translation>
    </message>
    <message>
        <source>Advanced phoneme thresholds</source>
        <translation>Limiares fonéticos avançados</translation>
    </message>
    <message>
        <source>Reset wake-word sensitivity to defaults</source>
        <translation>Restaurar a sensibilidade da palavra de ativação</translation>
    </message>
    <message>
        <source>The on-device phrase spotter and the acoustic spotter listen in parallel; whichever recognizes your wake-word first fires.</source>
        <translation>O reconhecedor de frases local e o reconhecedor acústico ouvem em paralelo; o primeiro a reconhecer a palavra de ativação dispara.</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSource</name>
    <message>
        <source>MICROPHONE SOURCE</source>
        <translation>ORIGEM DO MICROFONE</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>Which microphone Nolvar listens to. Pin a specific mic to ignore changes by your browser, video calls, or other apps.</source>
        <translation>Que microfone o Nolvar ouve. Fixe um microfone específico para ignorar mudanças feitas pelo navegador, por videochamadas ou por outros programas.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Mudar…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Abrir configurações de som</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSourceModel</name>
    <message>
        <source>The system’s voice processing is on — an echo-cancelling or noise-suppressing input can suppress quiet voices and reject your wake-word. Switch the input back to the plain microphone in your sound settings.</source>
        <translation>O processamento de voz do sistema está ligado: uma entrada com cancelamento de eco ou supressão de ruído pode abafar vozes baixas e rejeitar a palavra de ativação. Volte a pôr o microfone simples como entrada nas configurações de som.</translation>
    </message>
    <message>
        <source>Mic is unusually quiet while you’re speaking — another app may be filtering it.</source>
        <translation>O microfone está anormalmente baixo enquanto fala: outro programa pode estar filtrando o som.</translation>
    </message>
    <message>
        <source>Pinned device unavailable — using system default.</source>
        <translation>Dispositivo fixado indisponível: usando o padrão do sistema.</translation>
    </message>
</context>
<context>
    <name>VoiceLabModeTuning</name>
    <message>
        <source>KEYBOARD TUNING</source>
        <translation>AJUSTE DO TECLADO</translation>
    </message>
    <message>
        <source>Cancel echo from speakers</source>
        <translation>Cancelar o eco do som reproduzido</translation>
    </message>
    <message>
        <source>Stops Nolvar hearing what your computer is playing back. Leave on unless your mic has its own echo cancellation.</source>
        <translation>Impede que o Nolvar ouça o que o computador reproduz. Deixe ligado, a não ser que o microfone tenha cancelamento de eco próprio.</translation>
    </message>
    <message>
        <source>WAKE-WORD TUNING</source>
        <translation>AJUSTE DA PALAVRA DE ATIVAÇÃO</translation>
    </message>
    <message>
        <source>ALWAYS-ON TUNING</source>
        <translation>AJUSTE DO SEMPRE ATIVO</translation>
    </message>
    <message>
        <source>Advanced timing</source>
        <translation>Tempos avançados</translation>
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
        <translation>Veja como o Nolvar ouve, experimente cada modo e ajuste o que importa.</translation>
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
        <translation>Palavra de ativação</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Sempre ativo</translation>
    </message>
    <message>
        <source>LIVE NOW</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>TRY IT</source>
        <translation>EXPERIMENTE</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Power-user</source>
        <translation>Uso avançado</translation>
    </message>
</context>
<context>
    <name>VoiceLabRecognitionModel</name>
    <message>
        <source>Nolvar sound model · %1</source>
        <translation>Modelo de som do Nolvar · %1</translation>
    </message>
    <message>
        <source>Acoustic spotter</source>
        <translation>Reconhecedor acústico</translation>
    </message>
    <message>
        <source>Phrase spotter</source>
        <translation>Reconhecedor de frases</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregamento</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
</context>
<context>
    <name>VoiceLabSharedRows</name>
    <message>
        <source>Voice-match strictness</source>
        <translation>Rigor da correspondência de voz</translation>
    </message>
    <message>
        <source>How sure Nolvar has to be that it’s your voice before transcribing. Higher = safer but rejects more of your own utterances when the room is noisy; lower = more permissive.</source>
        <translation>Quanta certeza o Nolvar precisa de ter de que é a sua voz antes de transcrever. Mais alto = mais seguro, mas rejeita mais frases suas quando há ruído; mais baixo = mais permissivo.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>Intensidade do polimento</translation>
    </message>
    <message>
        <source>How much should I clean up your text after transcription? Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting.</source>
        <translation>Quanto devo limpar o seu texto depois da transcrição? Rápido fica local, a não ser que um fragmento guardado corresponda; esse ditado usa Arrumado. Reescrever refaz todo o formato.</translation>
    </message>
</context>
<context>
    <name>VoiceLabStrings</name>
    <message>
        <source>Hold %1 to dictate. Mic stays off the rest of the time.</source>
        <translation>Mantenha %1 para ditar. O microfone fica desligado o resto do tempo.</translation>
    </message>
    <message>
        <source>Say %1 to start dictating. Only listens for your wake-word — no audio leaves the device until it triggers.</source>
        <translation>Diga %1 para começar a ditar. Só ouve a palavra de ativação: nenhum áudio sai do dispositivo até ser acionado.</translation>
    </message>
    <message>
        <source>Configure a wake phrase in the Wake-Word tuning section below to start dictating with your voice — no audio leaves the device until it triggers.</source>
        <translation>Configure uma frase de ativação na área de ajuste da palavra de ativação abaixo para começar a ditar com a voz: nenhum áudio sai do dispositivo até ser acionado.</translation>
    </message>
    <message>
        <source>Nolvar listens continuously and decides itself when to type. Only your verified voice gets transcribed.</source>
        <translation>O Nolvar ouve continuamente e decide sozinho quando escrever. Só a sua voz verificada é transcrita.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>Dispositivo desconhecido</translation>
    </message>
    <message>
        <source>Hearing speech</source>
        <translation>Fala ouvida</translation>
    </message>
    <message>
        <source>Maybe speech</source>
        <translation>Talvez fala</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silêncio</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Em repouso</translation>
    </message>
    <message>
        <source>Recording (%1s)</source>
        <translation>Em gravação (%1 s)</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Em processamento</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>%1 fires</source>
        <translation>%1 acionamentos</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>há %1 s</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>há %1 min</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>há %1 h</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>há %1 d</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A quoted phrase, in the language&apos;s own quotation marks.</extracomment>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItModel</name>
    <message>
        <source>Try in this mode</source>
        <translation>Experimentar neste modo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Um momento…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Listening… speak now, then press Stop when you’re done.</source>
        <translation>Em escuta… fale agora e pressione Parar quando terminar.</translation>
    </message>
    <message>
        <source>Transcribing and polishing — should take a couple of seconds.</source>
        <translation>Transcrição e polimento em curso; deve levar uns segundos.</translation>
    </message>
    <message>
        <source>Press the button and speak naturally. Always-on uses the speech-detection slider above; if Nolvar doesn’t pick you up, try lowering the threshold.</source>
        <translation>Pressione o botão e fale com naturalidade. O Sempre ativo usa o limiar de fala definido acima; se o Nolvar não o captar, experimente baixar o limiar.</translation>
    </message>
    <message>
        <source>Press the button and say something. We’ll run the same transcription + polish as a real wake-word session, but the result stays in VoiceLab.</source>
        <translation>Pressione o botão e diga algo. Fazemos a mesma transcrição e polimento de uma sessão real com palavra de ativação, mas o resultado fica no VoiceLab.</translation>
    </message>
    <message>
        <source>Press the button and speak. We won’t paste into another app — the polished text drops into your clipboard for inspection.</source>
        <translation>Pressione o botão e fale. Não colamos noutro programa: o texto polido vai para a área de transferência para poder verificar.</translation>
    </message>
    <message>
        <source>(nothing transcribed)</source>
        <translation>(nada transcrito)</translation>
    </message>
    <message>
        <source>(no polish output)</source>
        <translation>(sem resultado do polimento)</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItRow</name>
    <message>
        <source>Heard</source>
        <translation>Ouvido</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Polido</translation>
    </message>
    <message>
        <source>Polished text is on your clipboard — Ctrl+V to paste anywhere.</source>
        <translation>O texto polido está na área de transferência: Ctrl+V para colar onde quiser.</translation>
    </message>
</context>
<context>
    <name>VoiceLabTuning</name>
    <message>
        <source>Speech detection (built-in mic)</source>
        <translation>Detecção de fala (microfone integrado)</translation>
    </message>
    <message>
        <source>How confident Nolvar has to be that what it heard is speech, on the built-in mic and wired headsets. Lower = picks up quieter speech but more false-fires; higher = misses some quiet utterances.</source>
        <translation>Quanta certeza o Nolvar precisa ter de que o que ouve é fala, no microfone integrado e em fones com fio. Mais baixo = capta fala mais baixa, mas dispara mais por engano; mais alto = perde algumas falas baixas.</translation>
    </message>
    <message>
        <source>Speech detection (Bluetooth)</source>
        <translation>Detecção de fala (Bluetooth)</translation>
    </message>
    <message>
        <source>Bluetooth headsets have quieter mics, so this slider lives separately. Default leans louder than the built-in mic.</source>
        <translation>Fones Bluetooth têm microfones mais fracos, por isso este controle é separado. O padrão pede um pouco mais de volume que o microfone integrado.</translation>
    </message>
    <message>
        <source>Ignore quieter sounds</source>
        <translation>Ignorar sons mais baixos</translation>
    </message>
    <message>
        <source>Loudness floor (dB). Sounds below this are dropped before they even reach the speech detector. Lower = more sensitive; higher = ignores faint background.</source>
        <translation>Limite de volume (dB). Sons abaixo dele são descartados antes mesmo de chegar ao detector de fala. Mais baixo = mais sensível; mais alto = ignora ruído de fundo leve.</translation>
    </message>
    <message>
        <source>Listener stall recovery</source>
        <translation>Recuperação de escuta travada</translation>
    </message>
    <message>
        <source>How long Nolvar waits — while you’re actually speaking — before deciding the wake-word listener silently stalled, and restarts it. It never restarts during silence. Lower = recovers faster; higher = more tolerant of a slow recognizer.</source>
        <translation>Quanto tempo o Nolvar espera — enquanto você realmente está falando — antes de concluir que a escuta da palavra de ativação travou sem aviso, e a reinicia. Nunca reinicia durante o silêncio. Mais baixo = recupera mais rápido; mais alto = tolera melhor um reconhecimento lento.</translation>
    </message>
    <message>
        <source>Mic start stall recovery</source>
        <translation>Recuperação de início de microfone travado</translation>
    </message>
    <message>
        <source>Safety backstop: if the always-on mic engine gets stuck starting (e.g. a Bluetooth route flip mid-launch) and never goes live, Nolvar force-restarts it after this long. Lower = recovers faster; higher = more tolerant of a slow sound-server bring-up.</source>
        <translation>Rede de segurança: se o microfone da escuta contínua travar ao iniciar (por exemplo, uma troca de conexão Bluetooth no meio da inicialização) e nunca ficar ativo, o Nolvar o reinicia à força após esse tempo. Mais baixo = recupera mais rápido; mais alto = tolera melhor um servidor de som lento para iniciar.</translation>
    </message>
    <message>
        <source>Wake-word pre-roll</source>
        <translation>Pré-gravação da palavra de ativação</translation>
    </message>
    <message>
        <source>Audio captured before wake-word fire (500–3000 ms). Higher = catches first spoken words after wake-word.</source>
        <translation>Áudio captado antes de a palavra de ativação disparar (500–3000 ms). Mais alto = pega as primeiras palavras ditas logo depois.</translation>
    </message>
    <message>
        <source>Wake-word silence grace</source>
        <translation>Tolerância de silêncio após a palavra de ativação</translation>
    </message>
    <message>
        <source>After a wake-word fires, ignore silence for this long so you have time to start speaking (1000–5000 ms).</source>
        <translation>Depois da palavra de ativação, o silêncio é ignorado por esse tempo para você ter tempo de começar a falar (1000–5000 ms).</translation>
    </message>
    <message>
        <source>RMS reject floor</source>
        <translation>Limite de rejeição RMS</translation>
    </message>
    <message>
        <source>Loudness floor (dBFS). Recorded clips below this are dropped before reaching transcription. Lower = more permissive; higher = only loud, clean speech.</source>
        <translation>Limite de volume (dBFS). Gravações abaixo dele são descartadas antes da transcrição. Mais baixo = mais permissivo; mais alto = só fala alta e limpa.</translation>
    </message>
    <message>
        <source>Long-utterance fast-path</source>
        <translation>Via rápida para falas longas</translation>
    </message>
    <message>
        <source>Utterances longer than this skip the command-router round-trip and paste directly (5–30 s). Trims ~3 s off long dictations.</source>
        <translation>Falas mais longas que isso pulam a passagem pelo reconhecimento de comandos e são coladas direto (5–30 s). Economiza cerca de 3 s em ditados longos.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Confiança da palavra final</translation>
    </message>
    <message>
        <source>Power-user override for the same dial in Settings → Voice. Minimum transcription confidence to accept an end-word cut (35–75 %).</source>
        <translation>Substitui, para usuários avançados, o mesmo controle em Configurações → Voz. Confiança mínima da transcrição para aceitar um corte pela palavra final (35–75 %).</translation>
    </message>
    <message>
        <source>Sensitivity for short wake-words</source>
        <translation>Sensibilidade para palavras de ativação curtas</translation>
    </message>
    <message>
        <source>Words like “Nova” or “Juno” (4–5 letters). Lower = catches more variations like “Noma”/“Lova”; higher = stricter, fewer false fires. Your per-app override list still bounds what can fire, so this is safer than it looks.</source>
        <translation>Palavras como “Nova” ou “Juno” (4–5 letras). Mais baixo = capta mais variações como “Noma”/“Lova”; mais alto = mais rígido, menos disparos falsos. Sua lista por app ainda limita o que pode disparar, então é mais seguro do que parece.</translation>
    </message>
    <message>
        <source>Sensitivity for long wake-words</source>
        <translation>Sensibilidade para palavras de ativação longas</translation>
    </message>
    <message>
        <source>Words like “Nolvar” or “hey Nolvar”. Higher = stricter; recommended to keep at 0.82 or above to avoid stray fires on normal speech.</source>
        <translation>Palavras como “Nolvar” ou “hey Nolvar”. Mais alto = mais rígido; recomenda-se manter em 0,82 ou mais para evitar disparos soltos na fala normal.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (short words)</source>
        <translation>Sobreposição de fonemas (palavras curtas)</translation>
    </message>
    <message>
        <source>Secondary check — share of trigram phonemes between what was heard and the wake-word. Rarely needs tuning.</source>
        <translation>Verificação secundária: parcela de trigramas de fonemas em comum entre o que foi ouvido e a palavra de ativação. Raramente precisa de ajuste.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (long words)</source>
        <translation>Sobreposição de fonemas (palavras longas)</translation>
    </message>
    <message>
        <source>Same secondary check as above, applied to longer wake-words. Rarely needs tuning.</source>
        <translation>A mesma verificação secundária, aplicada a palavras de ativação mais longas. Raramente precisa de ajuste.</translation>
    </message>
    <message>
        <source>Background noise tolerance (HNR dB)</source>
        <translation>Tolerância a ruído de fundo (HNR dB)</translation>
    </message>
    <message>
        <source>Below this harmonic-to-noise ratio, the clip is treated as too noisy to be voice. Lower = lets noisier mics through.</source>
        <translation>Abaixo desta relação harmônicos/ruído, a gravação é considerada ruidosa demais para ser voz. Mais baixo = deixa passar microfones mais ruidosos.</translation>
    </message>
    <message>
        <source>Noise-like cutoff (spectral flatness)</source>
        <translation>Corte de som tipo ruído (planicidade espectral)</translation>
    </message>
    <message>
        <source>Above this value the spectrum looks too uniform to be speech. Higher = lets reverberant / processed audio through.</source>
        <translation>Acima deste valor o espectro é uniforme demais para ser fala. Mais alto = deixa passar áudio com eco ou processado.</translation>
    </message>
    <message>
        <source>Voice pitch — lower edge (centroid Hz)</source>
        <translation>Altura da voz — limite inferior (centroide em Hz)</translation>
    </message>
    <message>
        <source>Anything below this Hz is hard-rejected as bass-only. Lower this if Nolvar rejects your voice when you speak deeply.</source>
        <translation>Tudo abaixo desta frequência é rejeitado de vez como apenas graves. Diminua se o Nolvar rejeitar sua voz quando você fala grave.</translation>
    </message>
    <message>
        <source>Voice pitch — upper edge (centroid Hz)</source>
        <translation>Altura da voz — limite superior (centroide em Hz)</translation>
    </message>
    <message>
        <source>Anything above this Hz is hard-rejected as hiss / cymbal-rich. Raise if Nolvar rejects very high voices or whisper-dictation.</source>
        <translation>Tudo acima desta frequência é rejeitado de vez como chiado ou pratos. Aumente se o Nolvar rejeitar vozes muito agudas ou ditado sussurrado.</translation>
    </message>
    <message>
        <source>Voice variation tolerance (F0 IQR Hz)</source>
        <translation>Tolerância à variação da voz (IQR de F0 em Hz)</translation>
    </message>
    <message>
        <source>Soft penalty above this prosodic-width — picks up animated speech with mixed F0 sources (vocals + music).</source>
        <translation>Penalidade leve acima desta amplitude prosódica — detecta fala animada com fontes de F0 misturadas (voz + música).</translation>
    </message>
    <message>
        <source>Voice variation hard cap (F0 IQR Hz)</source>
        <translation>Limite de variação da voz (IQR de F0 em Hz)</translation>
    </message>
    <message>
        <source>Hard rejection threshold above the soft tolerance. Clearly multimodal audio (vocals + bass + drums) lands here.</source>
        <translation>Limite de rejeição rígido acima da tolerância leve. Áudio claramente polifônico (voz + baixo + bateria) cai aqui.</translation>
    </message>
    <message>
        <source>Sustained-tone floor (F0 IQR Hz)</source>
        <translation>Mínimo para tons sustentados (IQR de F0 em Hz)</translation>
    </message>
    <message>
        <source>Below this prosodic width the clip is a sustained tone — synth note, hum, whistled — not natural speech. Lower if Nolvar rejects your monotone deliveries.</source>
        <translation>Abaixo desta amplitude prosódica a gravação é um tom sustentado — nota de sintetizador, zumbido, assobio —, não fala natural. Diminua se o Nolvar rejeitar sua fala monótona.</translation>
    </message>
    <message>
        <source>Minimum voiced-frame fraction</source>
        <translation>Fração mínima de quadros sonoros</translation>
    </message>
    <message>
        <source>Below this fraction of voiced frames the clip is mostly silence / drum / noise.</source>
        <translation>Abaixo desta fração de quadros sonoros, a gravação é quase toda silêncio, bateria ou ruído.</translation>
    </message>
    <message>
        <source>Strong-timbre match bonus</source>
        <translation>Bônus por timbre muito parecido</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets a small bonus added to the final speaker score, forgiving small pitch quirks for strong timbre matches.</source>
        <translation>Uma similaridade MFCC acima deste valor soma um pequeno bônus à pontuação do locutor e perdoa pequenas variações de tom quando o timbre combina bem.</translation>
    </message>
    <message>
        <source>Adaptive-learning acceptance</source>
        <translation>Aceitação do aprendizado adaptativo</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets accepted as a new adaptive template, slowly improving the voiceprint over time.</source>
        <translation>Uma similaridade MFCC acima deste valor é aceita como novo modelo adaptativo e melhora aos poucos a impressão de voz.</translation>
    </message>
</context>
<context>
    <name>VoiceLabWakeWordPanelModel</name>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Preparing wake-word detection</source>
        <translation>Preparação do reconhecimento da palavra de ativação</translation>
    </message>
    <message>
        <source>Listening for your wake-word</source>
        <translation>Em escuta da sua palavra de ativação</translation>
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
        <translation>Como o Nolvar o ouve: microfone, perfil de voz e tempos.</translation>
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
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Languages I speak</source>
        <translation>Idiomas que falo</translation>
    </message>
    <message>
        <source>END OF DICTATION</source>
        <translation>FIM DO DITADO</translation>
    </message>
    <message>
        <source>RECOGNITION SENSITIVITY</source>
        <translation>SENSIBILIDADE DO RECONHECIMENTO</translation>
    </message>
    <message>
        <source>ACOUSTIC WAKE MODEL</source>
        <translation>MODELO ACÚSTICO DE ATIVAÇÃO</translation>
    </message>
    <message>
        <source>Acoustic wake-word model</source>
        <translation>Modelo acústico da palavra de ativação</translation>
    </message>
    <message>
        <source>A second, sound-based ear for the wake word that works in any language and accent, alongside speech recognition. Turn off if you notice false activations.</source>
        <translation>Um segundo ouvido, baseado no som, para a palavra de ativação, que funciona em qualquer idioma e sotaque, a par do reconhecimento de fala. Desligue se notar ativações falsas.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTAURAR</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults</source>
        <translation>Restaurar as configurações de voz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults?</source>
        <translation>Restaurar as configurações de voz?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clears the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces keep their own resets in Voice Lab.</source>
        <translation>Limpa os sete valores de ajuste de voz, desde o ditado mais longo até aos tempos da palavra de ativação. A pausa que termina um ditado e a junção de partes têm a sua própria reposição no Voice Lab.</translation>
    </message>
    <message>
        <source>This restores the shipped defaults of the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces are kept; reset those from Voice Lab. This cannot be undone.</source>
        <translation>Repõe as predefinições dos sete valores de ajuste de voz, desde o ditado mais longo até aos tempos da palavra de ativação. A pausa que termina um ditado e a junção de partes mantêm-se; reponha-as no Voice Lab. Não é possível anular.</translation>
    </message>
</context>
<context>
    <name>VoicePaneModel</name>
    <message>
        <source>Re-enroll your voice</source>
        <translation>Refazer o perfil de voz</translation>
    </message>
    <message>
        <source>Enroll my voice</source>
        <translation>Criar o meu perfil de voz</translation>
    </message>
    <message>
        <source>Voiceprint saved on this computer. Always-listening only fires for you.</source>
        <translation>Impressão vocal guardada neste computador. A escuta contínua só dispara com a sua voz.</translation>
    </message>
    <message>
        <source>Record %1 short phrases so always-listening only fires for you.</source>
        <translation>Grave %1 frases curtas para que a escuta contínua só dispare com a sua voz.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>ESCOLHER</translation>
    </message>
    <message>
        <source>Without a list, speech recognition guesses the language, often wrongly. Pick yours.</source>
        <translation>Sem uma lista, o reconhecimento de fala adivinha o idioma, muitas vezes mal. Escolha os seus.</translation>
    </message>
    <message>
        <source>Speech recognition listens for: %1</source>
        <translation>O reconhecimento de fala espera: %1</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>Dictation</source>
        <translation>Ditado</translation>
    </message>
    <message>
        <source>Runs one dictation from the hotkey to the checked recording.</source>
        <translation>Executa um ditado desde a tecla de atalho até à gravação verificada.</translation>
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
        <translation>O reconhecedor de palavras de ativação não recebeu áudio da escuta ambiente</translation>
    </message>
    <message>
        <source>No wake-word recognition lane is available.</source>
        <translation>Não há nenhuma via de reconhecimento de palavras de ativação disponível.</translation>
    </message>
    <message>
        <source>Wake-word recogniser</source>
        <translation>Reconhecedor de palavras de ativação</translation>
    </message>
    <message>
        <source>On-device speech recognition listening for your wake words. Required only in wake-word listen mode.</source>
        <translation>Reconhecimento de fala no dispositivo que ouve as suas palavras de ativação. Só é necessário no modo de escuta com palavra de ativação.</translation>
    </message>
    <message>
        <source>Wake-word recogniser keeps failing: %1. Toggle Hands-free off and on to retry.</source>
        <translation>O reconhecedor de palavras de ativação continua a falhar: %1. Desligue e volte a ligar Mãos livres para tentar de novo.</translation>
    </message>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>O motor de áudio falhou: %1</translation>
    </message>
    <message>
        <source>Wake-word is paused on Bluetooth audio routes.</source>
        <translation>A palavra de ativação fica em pausa com áudio Bluetooth.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Permissão de reconhecimento de fala negada.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Permissão do microfone negada.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>O reconhecimento de fala não está disponível para este idioma.</translation>
    </message>
</context>
<context>
    <name>WakeWordPhraseRules</name>
    <message>
        <source>Too short — needs at least %1 characters.</source>
        <translation>Demasiado curta: precisa de pelo menos %1 caracteres.</translation>
    </message>
    <message>
        <source>Already a brand default — works everywhere already.</source>
        <translation>Já é uma palavra padrão da marca: já funciona em qualquer lugar.</translation>
    </message>
    <message>
        <source>Already in this app’s list.</source>
        <translation>Já está na lista deste programa.</translation>
    </message>
    <message>
        <source>Max %1 per app.</source>
        <translation>Máximo de %1 por programa.</translation>
    </message>
</context>
<context>
    <name>WebAuthMessages</name>
    <message>
        <source>Sign-in failed. Try again.</source>
        <translation>O início de sessão falhou. Tente novamente.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>O Nolvar devolveu uma resposta de início de sessão inválida. Tente novamente.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Sem resposta do Nolvar. Verifique a conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable. Try Apple sign-in or try again later.</source>
        <translation>O início de sessão com o Google está temporariamente indisponível. Experimente com a Apple ou tente mais tarde.</translation>
    </message>
    <message>
        <source>This sign-in request expired. Start again from the app.</source>
        <translation>Este pedido de início de sessão expirou. Recomece a partir do programa.</translation>
    </message>
    <message>
        <source>This sign-in request could not be verified. Start again from the app.</source>
        <translation>Não foi possível verificar este pedido de início de sessão. Recomece a partir do programa.</translation>
    </message>
    <message>
        <source>Your web sign-in is no longer valid. Start again from the app.</source>
        <translation>O seu início de sessão na web já não é válido. Recomece a partir do programa.</translation>
    </message>
    <message>
        <source>The sign-in request was rejected. Start again from the app.</source>
        <translation>O pedido de início de sessão foi rejeitado. Recomece a partir do programa.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t finish sign-in. Try again.</source>
        <translation>O Nolvar não conseguiu concluir o início de sessão. Tente novamente.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in request securely.</source>
        <translation>Não foi possível guardar o pedido de início de sessão com segurança.</translation>
    </message>
    <message>
        <source>Couldn’t build the sign-in URL.</source>
        <translation>Não foi possível criar o endereço de início de sessão.</translation>
    </message>
    <message>
        <source>Couldn’t open the sign-in page.</source>
        <translation>Não foi possível abrir a página de início de sessão.</translation>
    </message>
    <message>
        <source>This sign-in request expired — start again from the app.</source>
        <translation>Este pedido de início de sessão expirou: recomece a partir do programa.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in result securely. Try again.</source>
        <translation>Não foi possível guardar o resultado do início de sessão com segurança. Tente novamente.</translation>
    </message>
    <message>
        <source>The sign-in callback was incomplete — start again from the app.</source>
        <translation>A resposta do início de sessão chegou incompleta: recomece a partir do programa.</translation>
    </message>
    <message>
        <source>No sign-in is in progress on this computer — start again from the app.</source>
        <translation>Não há nenhum início de sessão em curso neste computador: recomece a partir do programa.</translation>
    </message>
    <message>
        <source>This sign-in link is no longer active — start again from the app.</source>
        <translation>Este link de início de sessão já não está ativo: recomece a partir do programa.</translation>
    </message>
    <message>
        <source>This sign-in link was not valid for this sign-in. Finish signing in in your browser, or start again from the app.</source>
        <translation>Este link não era válido para este início de sessão. Conclua o início de sessão no navegador ou recomece a partir do programa.</translation>
    </message>
    <message>
        <source>Couldn’t make Nolvar the app that opens nolvar:// links, so the browser could not return the sign-in to it. Choose Nolvar for these links in your desktop’s default applications, then try again.</source>
        <translation>Não foi possível tornar o Nolvar o app que abre links nolvar://, por isso o navegador não consegue devolver o login a ele. Escolha o Nolvar para esses links nos aplicativos padrão do seu ambiente de trabalho e tente novamente.</translation>
    </message>
    <message>
        <source>Your keyring is locked, so Nolvar can’t keep your sign-in safe. Unlock it, then try again.</source>
        <translation>Seu chaveiro está bloqueado, então o Nolvar não consegue guardar seu login com segurança. Desbloqueie-o e tente novamente.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering, so Nolvar can’t keep your sign-in safe. Try again in a moment.</source>
        <translation>Seu chaveiro não está respondendo, então o Nolvar não consegue guardar seu login com segurança. Tente novamente em instantes.</translation>
    </message>
</context>
</TS>
