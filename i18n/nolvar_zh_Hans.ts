<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AIPolishVisual</name>
    <message>
        <source>YOU SAID</source>
        <translation>你说的</translation>
    </message>
    <message>
        <source>NOLVAR POLISHED</source>
        <translation>NOLVAR 润色后</translation>
    </message>
    <message>
        <source>um so like i think we should ship it tomorrow i guess</source>
        <translation>嗯 那个 就是 我觉得我们明天应该发布吧 大概</translation>
    </message>
    <message>
        <source>I think we should ship it tomorrow.</source>
        <translation>我觉得我们应该明天发布。</translation>
    </message>
</context>
<context>
    <name>AIServiceError</name>
    <message>
        <source>Couldn’t read audio file at %1.</source>
        <translation>无法读取 %1 处的音频文件。</translation>
    </message>
    <message>
        <source>Mic is too quiet (%1 dBFS). Speak louder or check your desktop’s sound settings → Input volume.</source>
        <translation>麦克风音量过低（%1 dBFS）。请大声一些，或检查桌面的声音设置 → 输入音量。</translation>
    </message>
    <message>
        <source>Transcript came back empty — try again.</source>
        <translation>转写结果为空，请重试。</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar’s transcription service. Check your connection and try again.</source>
        <translation>无法连接 Nolvar 转写服务。请检查网络连接后重试。</translation>
    </message>
</context>
<context>
    <name>APIError</name>
    <message>
        <source>Backend returned an empty response.</source>
        <translation>服务器返回了空响应。</translation>
    </message>
</context>
<context>
    <name>AccountPane</name>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Sign-in, profile, and session.</source>
        <translation>登录、个人资料和会话。</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>身份</translation>
    </message>
    <message>
        <source>CONNECT ACCOUNT</source>
        <translation>关联账户</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Disconnects this computer from the current account. Local library, settings, and voice profile stay on this computer.</source>
        <translation>将此电脑与当前账户断开。本地资料库、设置和语音档案会保留在此电脑上。</translation>
    </message>
    <message>
        <source>Delete account data</source>
        <translation>删除账户数据</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>删除失败</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Delete account data?</source>
        <translation>删除账户数据？</translation>
    </message>
    <message>
        <source>This removes your Nolvar account from the server (profile, sessions, refresh tokens and usage records) and wipes every dictation, snippet, dictionary entry, voice profile, and tone preset on this computer. This cannot be undone.</source>
        <translation>这会从服务器删除你的 Nolvar 账户（个人资料、会话、刷新令牌和使用记录），并清除此电脑上的所有听写、片段、词典条目、语音档案和语气预设。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Sign out of Nolvar?</source>
        <translation>要退出 Nolvar 登录吗？</translation>
    </message>
    <message>
        <source>Dictation stops until you sign in again. Your library, settings, and voice profile stay on this computer.</source>
        <translation>在你重新登录之前，听写将停止。你的资料库、设置和声音档案会保留在这台电脑上。</translation>
    </message>
</context>
<context>
    <name>AccountPaneModel</name>
    <message>
        <source>The account could not be deleted. Please try again.</source>
        <translation>无法删除账户，请重试。</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>Continue with Apple or Google in your browser to secure your account.</source>
        <translation>在浏览器中使用 Apple 或 Google 继续，以保护你的账户。</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>已登录</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Opening browser…</source>
        <translation>正在打开浏览器…</translation>
    </message>
    <message>
        <source>Waiting for browser…</source>
        <translation>正在等待浏览器…</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>正在完成登录…</translation>
    </message>
    <message>
        <source>Sign in with browser</source>
        <translation>使用浏览器登录</translation>
    </message>
    <message>
        <source>Complete sign-in in your browser — you’ll come back here automatically.</source>
        <translation>请在浏览器中完成登录，完成后会自动返回这里。</translation>
    </message>
    <message>
        <source>Connect your real Apple/Google account. Your settings and voice profile stay on this computer and are claimed by your account — nothing is lost.</source>
        <translation>关联你真实的 Apple/Google 账户。设置和语音档案保留在此电脑上并归入你的账户，不会丢失任何内容。</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>正在删除…</translation>
    </message>
    <message>
        <source>Removes your account from the server and wipes every dictation, snippet, and note on this computer. Cannot be undone.</source>
        <translation>从服务器删除你的账户，并清除此电脑上的所有听写、片段和笔记。无法撤销。</translation>
    </message>
    <message>
        <source>Sign in to delete</source>
        <translation>登录后删除</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ActivationPane</name>
    <message>
        <source>Activation</source>
        <translation>启动方式</translation>
    </message>
    <message>
        <source>How Nolvar is triggered — hotkey, pointer gesture, and always-listening mode.</source>
        <translation>Nolvar 的触发方式：快捷键、指针手势和持续聆听模式。</translation>
    </message>
    <message>
        <source>Accessibility access is OFF</source>
        <translation>无障碍访问已关闭</translation>
    </message>
    <message>
        <source>Nolvar blocks dictation until desktop accessibility (AT-SPI) is on, because polished text must be inserted into the focused field reliably.</source>
        <translation>润色后的文本必须可靠地插入当前焦点输入框，因此在桌面无障碍（AT-SPI）开启前，Nolvar 会暂停听写。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Hold the hotkey to dictate; release to stop.</source>
        <translation>按住快捷键听写，松开即停止。</translation>
    </message>
    <message>
        <source>Double-press hold to dictate</source>
        <translation>双击按住听写</translation>
    </message>
    <message>
        <source>Double-click and keep holding on your touchpad or mouse. Release to insert; quick double-clicks stay normal.</source>
        <translation>在触摸板或鼠标上双击并保持按住。松开即插入；快速双击仍按常规处理。</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>WAKE WORDS</source>
        <translation>唤醒词</translation>
    </message>
    <message>
        <source>Brand defaults like “nolvar” and “hey nolvar” always work — no setup needed.</source>
        <translation>“nolvar”和“hey nolvar”等默认唤醒词始终可用，无需设置。</translation>
    </message>
    <message>
        <source>To add your own wake words for a specific app (e.g. say “hey chat” when Telegram is focused), open Apps → pick the app → set its mode to WAKE — the wake-words editor and tester appear there.</source>
        <translation>要为某个应用添加自己的唤醒词（例如在 Telegram 位于前台时说“hey chat”），请打开“应用”→ 选择该应用 → 将其模式设为“唤醒词”，唤醒词编辑器和测试会出现在那里。</translation>
    </message>
</context>
<context>
    <name>AdvisoryContent</name>
    <message>
        <source>Dismiss for 4 hours</source>
        <translation>4 小时内不再提示</translation>
    </message>
</context>
<context>
    <name>AfterPastePane</name>
    <message>
        <source>After paste</source>
        <translation>粘贴后</translation>
    </message>
    <message>
        <source>Clipboard behaviour and the action Nolvar fires after dropping polished text into the focused field. Per-app overrides win when set.</source>
        <translation>剪贴板行为，以及 Nolvar 将润色后的文本放入焦点输入框后执行的操作。设置了单独应用规则时以其为准。</translation>
    </message>
    <message>
        <source>NOLVAR CLIPBOARD</source>
        <translation>NOLVAR 剪贴板</translation>
    </message>
    <message>
        <source>POST-ACTION</source>
        <translation>粘贴后操作</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>操作延迟</translation>
    </message>
    <message>
        <source>Wait after the paste before pressing the selected action. Higher is safer for Electron/WebView apps under load.</source>
        <translation>粘贴后等待多久再执行所选操作。对于负载较高的 Electron/WebView 应用，时间长一些更稳妥。</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>恢复自动</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard?</source>
        <translation>要清空 Nolvar 剪贴板吗？</translation>
    </message>
    <message>
        <source>Every text Nolvar kept in its own clipboard history is removed. The system clipboard stays as it is.</source>
        <translation>Nolvar 在自己的剪贴板历史中保存的所有文本都会被删除。系统剪贴板保持不变。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
</context>
<context>
    <name>AfterPastePaneModel</name>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Preserve system clipboard</source>
        <translation>保留系统剪贴板</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Paste latest Nolvar item</source>
        <translation>粘贴最新的 Nolvar 项目</translation>
    </message>
    <message>
        <source>Insert the latest dictated or captured Nolvar text without permanently replacing Ctrl+C.</source>
        <translation>插入最近一次听写或捕获的 Nolvar 文本，不会永久替换 Ctrl+C 的内容。</translation>
    </message>
    <message>
        <source>Capture selection to Nolvar</source>
        <translation>将所选内容捕获到 Nolvar</translation>
    </message>
    <message>
        <source>Copy selected text into Nolvar Clipboard, then put the system clipboard back the way it was.</source>
        <translation>将所选文本复制到 Nolvar 剪贴板，然后把系统剪贴板恢复原样。</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard</source>
        <translation>清空 Nolvar 剪贴板</translation>
    </message>
    <message>
        <source>Local Nolvar-owned text history only; your normal system clipboard is never stored here.</source>
        <translation>仅为 Nolvar 自己的本地文本记录；你平常的系统剪贴板从不会保存在这里。</translation>
    </message>
    <message>
        <source>AUTO %1 ms</source>
        <translation>自动 %1 ms</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>After Nolvar uses the clipboard to insert text, restore what you had copied before dictation.</source>
        <translation>Nolvar 通过剪贴板插入文本后，恢复你在听写前复制的内容。</translation>
    </message>
</context>
<context>
    <name>AlwaysListenModeTexts</name>
    <message>
        <source>ALWAYS</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>唤醒</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>始终开启</translation>
    </message>
    <message>
        <source>Wake word</source>
        <translation>唤醒词</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Every voiced utterance gets transcribed. Speaker verification gates non-owner voices. Mic is always hot.</source>
        <translation>每句话都会被转写。说话人验证会拦截非本人的声音。麦克风始终开启。</translation>
    </message>
    <message>
        <source>Say a trigger phrase to start dictating. Audio stays local until the trigger fires.</source>
        <translation>说出触发短语即可开始听写。触发前音频只保留在本地。</translation>
    </message>
    <message>
        <source>Push-to-talk only. Mic is off; press the dictation hotkey to capture a single utterance.</source>
        <translation>仅按住说话。麦克风关闭；按下听写快捷键可采集一句话。</translation>
    </message>
</context>
<context>
    <name>AmbientListener</name>
    <message>
        <source>Couldn’t start ambient listener: </source>
        <translation>无法启动后台监听：</translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: engine.start timed out after %1s.</source>
        <translation>无法启动后台监听：engine.start 在 %1 秒后超时。</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>麦克风权限被拒绝。</translation>
    </message>
    <message>
        <source>Microphone capture is already active.</source>
        <translation>麦克风采集已在运行。</translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: the input device changed during startup.</source>
        <translation>无法启动后台监听：启动时输入设备发生了变化。</translation>
    </message>
    <message>
        <source>Ambient microphone</source>
        <translation>后台麦克风</translation>
    </message>
    <message>
        <source>Captures audio from your microphone in the background, feeding wake-word, always-on, and voice classifiers.</source>
        <translation>在后台采集麦克风音频，供唤醒词、始终开启和语音分类使用。</translation>
    </message>
    <message>
        <source>ambient input pin failed and current route is Bluetooth</source>
        <translation>后台输入固定失败，当前路由为蓝牙</translation>
    </message>
    <message>
        <source>input format read raised on a torn-down route (%1)</source>
        <translation>在已拆除的路由上读取输入格式时出错（%1）</translation>
    </message>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>输入音频格式不可用（%1Hz / %2ch）。</translation>
    </message>
    <message>
        <source>No audio from microphone</source>
        <translation>麦克风没有声音</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>正在启动麦克风</translation>
    </message>
    <message>
        <source>microphone permission is not granted</source>
        <translation>未授予麦克风权限</translation>
    </message>
    <message>
        <source>no signed-in user</source>
        <translation>没有已登录的用户</translation>
    </message>
    <message>
        <source>timed out waiting for shared mic engine</source>
        <translation>等待共享麦克风引擎超时</translation>
    </message>
    <message>
        <source>No audio input device</source>
        <translation>没有音频输入设备</translation>
    </message>
    <message>
        <source>Microphone stopped — tap to restart</source>
        <translation>麦克风已停止 — 点击重新启动</translation>
    </message>
    <message>
        <source>Ambient listener could not start after %1 hard-abort recoveries.</source>
        <translation>经过 %1 次强制恢复后，后台监听仍无法启动。</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The local store opens: it was left where it is</source>
        <translation>本地存储已打开：保留在原位置</translation>
    </message>
    <message>
        <source>The damaged local store was kept as %1; a fresh one begins</source>
        <translation>已将损坏的本地存储保留为 %1，并开始使用新的存储</translation>
    </message>
    <message>
        <source>The damaged local store could not be moved aside</source>
        <translation>无法移走损坏的本地存储</translation>
    </message>
    <message>
        <source>The local store could not be opened (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Start Nolvar with %2 to keep the damaged file aside and begin a fresh store.</source>
        <translation>无法打开本地存储（%1）：历史记录、词典、片段和笔记只保存在内存中，退出后将丢失。使用 %2 启动 Nolvar，可保留损坏的文件并开始新的存储。</translation>
    </message>
    <message>
        <source>No private folder for temporary files could be made (check XDG_RUNTIME_DIR and the temporary folder): dictation and the event journal cannot work</source>
        <translation>无法创建用于临时文件的私有文件夹（请检查 XDG_RUNTIME_DIR 和临时文件夹）：听写和事件日志无法工作</translation>
    </message>
    <message>
        <source>Nolvar is already running: the local store was left where it is. Quit Nolvar, then start it with %1 again.</source>
        <translation>Nolvar 已在运行：本地存储保持原样。请退出 Nolvar，然后使用 %1 重新启动。</translation>
    </message>
    <message>
        <source>The local store is in use by another program: it was left where it is</source>
        <translation>本地存储正被其他程序使用：已保持原样</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar: it was left where it is</source>
        <translation>本地存储由更新版本的 Nolvar 写入：已保持原样</translation>
    </message>
    <message>
        <source>The local store is in use by another program (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Close that program, then start Nolvar again.</source>
        <translation>本地存储正被其他程序使用（%1）：历史记录、词典、片段和笔记仅保存在内存中，退出后将丢失。请关闭该程序，然后重新启动 Nolvar。</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar (%1): it is kept as it is, and history, dictionary, snippets and notes are kept in memory only and are lost on quit. Update Nolvar to use it again.</source>
        <translation>本地存储由更新版本的 Nolvar 写入（%1）：文件保持原样，历史记录、词典、片段和笔记仅保存在内存中，退出后将丢失。请更新 Nolvar 以再次使用它。</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1) and could not be moved aside: settings are kept in memory only and are lost on quit.</source>
        <translation>无法安全读取设置文件（%1），也无法将其移到一旁：设置仅保存在内存中，退出后将丢失。</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1): it was kept as %2 and Nolvar starts with its default settings.</source>
        <translation>无法安全读取设置文件（%1）：已将其保留为 %2，Nolvar 将以默认设置启动。</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1) and was left as it is: Nolvar keeps its settings.</source>
        <translation>无法安全读取 Nolvar 运行期间对设置文件所做的更改（%1），该文件保持原样：Nolvar 保留其设置。</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1): it was kept as %2 and Nolvar keeps its settings.</source>
        <translation>无法安全读取 Nolvar 运行期间对设置文件所做的更改（%1）：已将其保留为 %2，Nolvar 保留其设置。</translation>
    </message>
</context>
<context>
    <name>AppEditorRows</name>
    <message>
        <source>GLOBAL</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>%1 MIN</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Tell Nolvar how to polish in this app.</source>
        <translation>告诉 Nolvar 在此应用中如何润色。</translation>
    </message>
    <message>
        <source>clipboard-only delivery</source>
        <translation>仅通过剪贴板传递</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>此应用</translation>
    </message>
    <message>
        <source>this app’s built-in behaviour</source>
        <translation>此应用的内置行为</translation>
    </message>
    <message>
        <source>global settings</source>
        <translation>全局设置</translation>
    </message>
    <message>
        <source>global auto-send</source>
        <translation>全局自动发送</translation>
    </message>
</context>
<context>
    <name>AppListRow</name>
    <message>
        <source>Remove app</source>
        <translation>移除应用</translation>
    </message>
</context>
<context>
    <name>AppListenModeModel</name>
    <message>
        <source>GLOBAL</source>
        <translation>全局</translation>
    </message>
</context>
<context>
    <name>AppListenModeSection</name>
    <message>
        <source>Listen mode in this app</source>
        <translation>此应用的聆听模式</translation>
    </message>
    <message>
        <source>When the mic should be hot in this app. Global follows Settings → Activation → Mode; choosing a mode here overrides it for this app.</source>
        <translation>此应用中麦克风何时开启。“全局”沿用 设置 → 启动方式 → 模式；在此选择模式将仅对此应用覆盖该设置。</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Add an app</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>搜索应用…</translation>
    </message>
    <message>
        <source>LOCKED</source>
        <translation>已锁定</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditor</name>
    <message>
        <source>Polish intensity</source>
        <translation>润色强度</translation>
    </message>
    <message>
        <source>Polish using</source>
        <translation>润色方式</translation>
    </message>
    <message>
        <source>Use global default</source>
        <translation>使用全局默认值</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation in this app. One paragraph max.</source>
        <translation>用平实的语言告诉 Nolvar 在此应用中如何改写你的听写。最多一段。</translation>
    </message>
    <message>
        <source>Paste a few real messages you’ve written in %1. Nolvar will mimic the voice on polish.</source>
        <translation>粘贴几条你在 %1 中真实写过的消息，Nolvar 润色时会模仿其风格。</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>移除样本</translation>
    </message>
    <message>
        <source>Paste a message…</source>
        <translation>粘贴一条消息…</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>添加样本</translation>
    </message>
    <message>
        <source>Pause windows</source>
        <translation>停顿时长</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>粘贴后</translation>
    </message>
    <message>
        <source>Use inherited default</source>
        <translation>使用继承的默认值</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>操作延迟</translation>
    </message>
    <message>
        <source>Wait after Ctrl+V before pressing the selected action in this app. Raise it for Electron/WebView apps if Send beats paste.</source>
        <translation>在此应用中按下 Ctrl+V 后等待多久再执行所选操作。如果 Electron/WebView 应用在粘贴完成前就发送了，请调大。</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>恢复自动</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>移除应用</translation>
    </message>
    <message>
        <source>Whatever’s selected in the Polish pane.</source>
        <translation>“润色”面板中选择的内容。</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>自定义润色提示</translation>
    </message>
    <message>
        <source>My voice samples</source>
        <translation>我的语音样本</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditorModel</name>
    <message>
        <source>Always render output in English.</source>
        <translation>始终以英语输出。</translation>
    </message>
    <message>
        <source>Keep the original language.</source>
        <translation>保留原语言。</translation>
    </message>
    <message>
        <source>Paste real messages — Nolvar mimics the voice.</source>
        <translation>粘贴真实消息，Nolvar 会模仿其风格。</translation>
    </message>
    <message numerus="yes">
        <source>%n samples saved.</source>
        <translation>
            <numerusform>已保存 %n 个样本。</numerusform>
        </translation>
    </message>
    <message>
        <source>Currently %1 from %2.</source>
        <translation>当前为 %2 的 %1。</translation>
    </message>
    <message>
        <source>AUTO %1 ms</source>
        <translation>自动 %1 ms</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Pause BETWEEN sentences (stitch window)</source>
        <translation>句间停顿（拼接时长）</translation>
    </message>
    <message>
        <source>After the recorder closes, how long before paste fires. Starting a new sentence inside this window merges both into one paste.</source>
        <translation>录音结束后多久执行粘贴。在此时间内开始新的一句，两句会合并为一次粘贴。</translation>
    </message>
    <message>
        <source>Max dictation length</source>
        <translation>最长听写时长</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation in this app. Above this Nolvar force-stops even mid-sentence. GLOBAL = inherit the value from Settings → Voice.</source>
        <translation>此应用中单次听写的上限。超过后即使在句中 Nolvar 也会强制停止。“全局”= 沿用 设置 → 语音 中的值。</translation>
    </message>
    <message>
        <source>Pause INSIDE a sentence</source>
        <translation>句内停顿</translation>
    </message>
    <message>
        <source>How long of a mid-sentence silence before the recorder closes. Bigger = pause-and-think without splitting.</source>
        <translation>句中静音多久后结束录音。越大越能停下思考而不被分段。</translation>
    </message>
    <message>
        <source>Render output in your second language (see Voice → Languages I speak). Falls back to English.</source>
        <translation>以你的第二语言输出（见 语音 → 我说的语言）。否则使用英语。</translation>
    </message>
</context>
<context>
    <name>AppUpdateService</name>
    <message>
        <source>6 hours</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>更新到 %1</translation>
    </message>
    <message>
        <source>Ready %1</source>
        <translation>%1 已就绪</translation>
    </message>
    <message>
        <source>From your package manager</source>
        <translation>来自你的软件包管理器</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>检查失败</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>已就绪</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>版本 %1 可用。</translation>
    </message>
    <message>
        <source>Version %1 is downloaded and ready to install.</source>
        <translation>版本 %1 已下载，可以安装。</translation>
    </message>
    <message>
        <source>The Nolvar updater checks for updates about every %1.</source>
        <translation>Nolvar 更新程序大约每 %1 检查一次更新。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>更新已关闭（开发版）</translation>
    </message>
    <message>
        <source>Contacting the update server.</source>
        <translation>正在连接更新服务器。</translation>
    </message>
    <message>
        <source>This build is the latest one the update server offers.</source>
        <translation>此版本是更新服务器提供的最新版本。</translation>
    </message>
    <message>
        <source>Development builds never update themselves. Set nolvar.updates.allowInDevelopmentBuild to true to check for updates in this build.</source>
        <translation>开发版本从不自行更新。要在此版本中检查更新，请将 nolvar.updates.allowInDevelopmentBuild 设为 true。</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsModel</name>
    <message>
        <source>Switch chat by voice</source>
        <translation>语音切换聊天</translation>
    </message>
    <message>
        <source>Say “switch to chat about X”. Finds and opens the chat by name.</source>
        <translation>说“switch to chat about X”。按名称查找并打开聊天。</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsSection</name>
    <message>
        <source>Voice commands in this app</source>
        <translation>此应用的语音命令</translation>
    </message>
    <message>
        <source>Custom trigger phrases</source>
        <translation>自定义触发短语</translation>
    </message>
    <message>
        <source>Comma-separated. Mapped to chat-switch alongside the built-in phrase “switch to chat”.</source>
        <translation>用逗号分隔。与内置短语“switch to chat”一样用于切换聊天。</translation>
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
        <translation>%1 处于焦点时唤醒 Nolvar 的短语。“nolvar”“hey nolvar”等默认在任何地方都可用，这里可以添加仅用于此应用的额外短语。</translation>
    </message>
    <message>
        <source>No custom wake words yet. Add one below — e.g. “%1” or any phrase you’d say to dictate into this app.</source>
        <translation>还没有自定义唤醒词。请在下方添加，例如“%1”，或任何你想用来向此应用听写的短语。</translation>
    </message>
    <message>
        <source>Listening — say it now</source>
        <translation>正在聆听 — 请现在说</translation>
    </message>
    <message>
        <source>Detected!</source>
        <translation>已检测到！</translation>
    </message>
    <message>
        <source>Didn’t catch it — adjust pronunciation or try a longer phrase</source>
        <translation>没听清 — 调整发音或试试更长的短语</translation>
    </message>
    <message>
        <source>(silence — speak now)</source>
        <translation>（静音 — 请现在说话）</translation>
    </message>
    <message>
        <source>(no transcript)</source>
        <translation>（无转写内容）</translation>
    </message>
    <message>
        <source>Only English speech is heard on Linux: a phrase in another language is kept, but a test of it will not match.</source>
        <translation>在 Linux 上只能识别英语语音：其他语言的短语会被保存，但测试时无法匹配。</translation>
    </message>
    <message>
        <source>Wake-word detector isn’t running. To test, either switch your global mode to Wake Word in Settings → Activation → Mode, or bring %1 to the front so its own mode applies.</source>
        <translation>唤醒词检测器未运行。要测试，请在 设置 → 启动方式 → 模式 中将全局模式切换为唤醒词，或将 %1 置于最前以启用其按应用设置。</translation>
    </message>
    <message>
        <source>The detector picks the wake words of the app in front when it hears one. This test only watches what is heard so far, so it works even while Nolvar is in front.</source>
        <translation>检测器听到唤醒词时，会使用最前方应用的唤醒词。此测试只查看目前听到的内容，因此即使 Nolvar 在最前方也能使用。</translation>
    </message>
</context>
<context>
    <name>AppWakeWordsSection</name>
    <message>
        <source>Wake words for this app</source>
        <translation>此应用的唤醒词</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>正在聆听…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Remove wake word</source>
        <translation>移除唤醒词</translation>
    </message>
    <message>
        <source>Add a wake word for this app…</source>
        <translation>为此应用添加唤醒词…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close test</source>
        <translation>关闭测试</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>目标：</translation>
    </message>
    <message>
        <source>Heard: </source>
        <translation>听到：</translation>
    </message>
</context>
<context>
    <name>AppcastReader</name>
    <message>
        <source>The update feed holds no channel.</source>
        <translation>更新源中没有频道。</translation>
    </message>
</context>
<context>
    <name>AppcastUpdater</name>
    <message>
        <source>The update feed must be served over HTTPS.</source>
        <translation>更新源必须通过 HTTPS 提供。</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MB; it was not read.</source>
        <translation>更新源超过 1 MB，未读取。</translation>
    </message>
    <message>
        <source>The update feed answered with status %1.</source>
        <translation>更新源返回了状态 %1。</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>无法读取更新源：%1</translation>
    </message>
    <message>
        <source>The update feed offers a release whose signed details do not hold; it was ignored.</source>
        <translation>更新源提供的某个版本签名信息不符，已忽略。</translation>
    </message>
    <message>
        <source>The update archive must be served over HTTPS.</source>
        <translation>更新包必须通过 HTTPS 提供。</translation>
    </message>
    <message>
        <source>The update archive is too large.</source>
        <translation>更新包过大。</translation>
    </message>
    <message>
        <source>There is no folder to keep the update in.</source>
        <translation>没有用于存放更新的文件夹。</translation>
    </message>
    <message>
        <source>The update archive is larger than the feed says; it was discarded.</source>
        <translation>更新包比更新源所述的更大，已丢弃。</translation>
    </message>
    <message>
        <source>The update archive answered with status %1.</source>
        <translation>更新包返回了状态 %1。</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>无法将更新保存到 %1。</translation>
    </message>
    <message>
        <source>The update archive’s signature is not valid; it was discarded.</source>
        <translation>更新包的签名无效，已丢弃。</translation>
    </message>
</context>
<context>
    <name>AppleUser</name>
    <message>
        <source>Nolvar user</source>
        <translation>Nolvar 用户</translation>
    </message>
</context>
<context>
    <name>ApplicationShell</name>
    <message>
        <source>Sign-in kept for this session only</source>
        <translation>登录状态仅在本次会话中保留</translation>
    </message>
    <message>
        <source>Your desktop has no secret store (such as GNOME Keyring or KWallet), so Nolvar keeps your sign-in in memory and you will sign in again after a restart.</source>
        <translation>你的桌面没有密钥存储（如 GNOME 密钥环或 KWallet），因此 Nolvar 会把登录信息保存在内存中，重启后需要重新登录。</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>你的密钥环已锁定</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring. Unlock it and Nolvar signs you back in by itself.</source>
        <translation>Nolvar 将你的登录信息保存在密钥环中。解锁后，Nolvar 会自动重新登录。</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering</source>
        <translation>你的密钥环没有响应</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which isn’t answering yet. Nolvar keeps trying and signs you back in by itself once it answers.</source>
        <translation>Nolvar 将你的登录信息保存在密钥环中，但密钥环尚未响应。Nolvar 会继续尝试，并在其响应后自动重新登录。</translation>
    </message>
</context>
<context>
    <name>AppsPane</name>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Per-app writing style, translate target, and post-paste action. Defaults are sensible — touch only what you want different in a specific app.</source>
        <translation>按应用设置写作风格、翻译目标和粘贴后操作。默认值已很合理，只需修改你希望在特定应用中不同的部分。</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>添加应用…</translation>
    </message>
    <message>
        <source>Select an app on the left to edit its settings.</source>
        <translation>在左侧选择一个应用以编辑其设置。</translation>
    </message>
    <message>
        <source>No apps configured yet.</source>
        <translation>还没有配置任何应用。</translation>
    </message>
    <message>
        <source>Tap “+ Add app” on the left to pick which apps Nolvar should treat with custom dictation behaviour.</source>
        <translation>点击左侧的“+ 添加应用”，选择要由 Nolvar 使用自定义听写行为的应用。</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>移除 %1？</translation>
    </message>
    <message>
        <source>Everything set for this app is deleted, and Nolvar treats it with your defaults again.</source>
        <translation>为此应用所做的所有设置都会被删除，Nolvar 将再次按你的默认设置处理它。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>AudioInputDeviceService</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>%1 (system default)</source>
        <translation>%1（系统默认）</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>%1 · 16 kHz mono</source>
        <translation>%1 · 16 kHz 单声道</translation>
    </message>
</context>
<context>
    <name>AudioRecorderService</name>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>输入音频格式不可用（%1Hz / %2ch）。</translation>
    </message>
</context>
<context>
    <name>AudioRecorderTexts</name>
    <message>
        <source>Microphone permission not granted</source>
        <translation>未授予麦克风权限</translation>
    </message>
    <message>
        <source>Input audio format unavailable (read raised on torn-down route).</source>
        <translation>输入音频格式不可用（在已关闭的路由上读取）。</translation>
    </message>
    <message>
        <source>Couldn’t prepare the recorder: %1</source>
        <translation>无法准备录音器：%1</translation>
    </message>
    <message>
        <source>Couldn’t start recording: %1</source>
        <translation>无法开始录音：%1</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>麦克风权限被拒绝。</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>已在录音。</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>没有进行中的录音会话。</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder: %1</source>
        <translation>无法创建录音文件夹：%1</translation>
    </message>
    <message>
        <source>Couldn’t save the recording: %1</source>
        <translation>无法保存录音：%1</translation>
    </message>
    <message>
        <source>Audio system is waking up — try again in a moment</source>
        <translation>音频系统正在唤醒 — 请稍后再试</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音器</translation>
    </message>
    <message>
        <source>Records hotkey dictations from the microphone.</source>
        <translation>通过麦克风录制快捷键听写。</translation>
    </message>
    <message>
        <source>The recording was cancelled before it started.</source>
        <translation>录音在开始前已取消。</translation>
    </message>
</context>
<context>
    <name>AuthServiceError</name>
    <message>
        <source>The sign-in request was rejected. Try again.</source>
        <translation>登录请求被拒绝，请重试。</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar 返回了无效的登录响应，请重试。</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>无法连接 Nolvar。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Sign-in is temporarily unavailable.</source>
        <translation>登录暂时不可用。</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable.</source>
        <translation>Google 登录暂时不可用。</translation>
    </message>
</context>
<context>
    <name>AutocompleteBlockList</name>
    <message>
        <source>Password manager</source>
        <translation>密码管理器</translation>
    </message>
    <message>
        <source>Crypto wallet</source>
        <translation>加密货币钱包</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>代码编辑器</translation>
    </message>
    <message>
        <source>VPN client</source>
        <translation>VPN 客户端</translation>
    </message>
    <message>
        <source>Encrypted notes</source>
        <translation>加密笔记</translation>
    </message>
    <message>
        <source>Financial app</source>
        <translation>金融应用</translation>
    </message>
    <message>
        <source>System security</source>
        <translation>系统安全</translation>
    </message>
    <message>
        <source>Security-sensitive</source>
        <translation>安全敏感</translation>
    </message>
</context>
<context>
    <name>AutocompletePane</name>
    <message>
        <source>Smart Typing</source>
        <translation>智能输入</translation>
    </message>
    <message>
        <source>AI-powered autocomplete that learns your style from your previous polished dictations. Suggestions appear in a dropdown near your cursor — press Tab to accept the first one or Ctrl+1-Ctrl+4 to pick another.</source>
        <translation>AI 自动补全，会从你以往润色过的听写中学习你的风格。建议会显示在光标附近的下拉列表中 — 按 Tab 接受第一条，或按 Ctrl+1 到 Ctrl+4 选择其他条。</translation>
    </message>
    <message>
        <source>MASTER SWITCH</source>
        <translation>总开关</translation>
    </message>
    <message>
        <source>Smart typing suggestions</source>
        <translation>智能输入建议</translation>
    </message>
    <message>
        <source>PER-APP BEHAVIOUR</source>
        <translation>按应用行为</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>%1 is locked for security</source>
        <translation>%1 因安全原因已锁定</translation>
    </message>
    <message>
        <source>Autocomplete behaviour for %1</source>
        <translation>%1 的自动补全行为</translation>
    </message>
    <message>
        <source>Remove %1 from autocomplete list</source>
        <translation>从自动补全列表中移除 %1</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>从列表中移除</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>添加应用…</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>PRIVACY &amp; DATA</source>
        <translation>隐私与数据</translation>
    </message>
    <message>
        <source>Suggestions are generated using up to 30 most recent polished dictations per app, processed by our LLM provider with strict no-storage policy. Keystrokes never leave your device except as the context window sent for completion.</source>
        <translation>建议基于每个应用最近最多 30 条润色过的听写生成，由严格执行不存储政策的 LLM 服务商处理。除了为补全发送的上下文外，你的按键不会离开你的设备。</translation>
    </message>
    <message>
        <source>Reset autocomplete settings…</source>
        <translation>重置自动补全设置…</translation>
    </message>
    <message>
        <source>Alternatives shown</source>
        <translation>显示的备选数</translation>
    </message>
    <message>
        <source>Trigger delay</source>
        <translation>触发延迟</translation>
    </message>
    <message>
        <source>Verbose logging</source>
        <translation>详细日志</translation>
    </message>
    <message>
        <source>Add app to autocomplete list</source>
        <translation>将应用添加到自动补全列表</translation>
    </message>
    <message>
        <source>Reset all autocomplete settings?</source>
        <translation>重置所有自动补全设置？</translation>
    </message>
    <message>
        <source>This clears the global toggle, per-app overrides, and tunables. Personalization data on the backend is NOT affected.</source>
        <translation>这会清除全局开关、按应用规则和调节参数。服务器上的个性化数据不受影响。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>How many suggestion options appear in the dropdown.</source>
        <translation>下拉列表中显示的建议数量。</translation>
    </message>
    <message>
        <source>Time the typing pause needs to be before suggestions appear.</source>
        <translation>停止输入多久后显示建议。</translation>
    </message>
    <message>
        <source>Write every autocomplete event to nolvar-debug.jsonl. For diagnostics only — leave off.</source>
        <translation>将每个自动补全事件写入 nolvar-debug.jsonl。仅用于诊断 — 请保持关闭。</translation>
    </message>
</context>
<context>
    <name>AutocompletePaneTexts</name>
    <message>
        <source>%1 · permanently locked</source>
        <translation>%1 · 永久锁定</translation>
    </message>
    <message>
        <source>Suggestions appear as you type.</source>
        <translation>输入时显示建议。</translation>
    </message>
    <message>
        <source>Nolvar works as a regular dictation app. No keystroke capture, no autocomplete UI.</source>
        <translation>Nolvar 作为普通听写应用运行。不捕获按键，也不显示自动补全界面。</translation>
    </message>
    <message>
        <source>Fast (100ms)</source>
        <translation>快速（100ms）</translation>
    </message>
    <message>
        <source>Balanced (200ms)</source>
        <translation>均衡（200ms）</translation>
    </message>
    <message>
        <source>Calm (300ms)</source>
        <translation>从容（300ms）</translation>
    </message>
    <message>
        <source>Lazy (500ms)</source>
        <translation>悠闲（500ms）</translation>
    </message>
</context>
<context>
    <name>AutocompletePerAppOverride</name>
    <message>
        <source>Use global</source>
        <translation>使用全局设置</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Locked (security)</source>
        <translation>已锁定（安全）</translation>
    </message>
</context>
<context>
    <name>BackendDeployment</name>
    <message>
        <source>This copy of Nolvar has no backend configured. Set NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL and NOLVAR_APP_SECRET in the environment, or as CMake cache values when building, then start Nolvar again.</source>
        <translation>此 Nolvar 未配置服务器。请在环境变量中设置 NOLVAR_BACKEND_URL、NOLVAR_WEB_AUTH_URL 和 NOLVAR_APP_SECRET，或在构建时作为 CMake 缓存值设置，然后重新启动 Nolvar。</translation>
    </message>
</context>
<context>
    <name>BackendError</name>
    <message>
        <source>HTTP %1: %2</source>
        <translation>HTTP %1：%2</translation>
    </message>
    <message>
        <source>Decode failed: %1</source>
        <translation>解码失败：%1</translation>
    </message>
    <message>
        <source>Backend secret is not configured (NOLVAR_APP_SECRET).</source>
        <translation>未配置服务器密钥（NOLVAR_APP_SECRET）。</translation>
    </message>
</context>
<context>
    <name>BuiltInCommandsModel</name>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截取</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
</context>
<context>
    <name>BuiltInVoiceCommand</name>
    <message>
        <source>Open app</source>
        <translation>打开应用</translation>
    </message>
    <message>
        <source>Run shortcut</source>
        <translation>运行快捷方式</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>网页搜索</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>打开网站</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Full screenshot</source>
        <translation>全屏截图</translation>
    </message>
    <message>
        <source>Selection screenshot</source>
        <translation>选区截图</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>下一个标签页</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>上一个标签页</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>新建标签页</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>关闭标签页</translation>
    </message>
    <message>
        <source>Reopen tab</source>
        <translation>重新打开标签页</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>重新加载页面</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>地址栏</translation>
    </message>
    <message>
        <source>Window left</source>
        <translation>窗口靠左</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation>窗口靠右</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>最大化窗口</translation>
    </message>
    <message>
        <source>Center window</source>
        <translation>窗口居中</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>最小化窗口</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Hide app</source>
        <translation>隐藏应用</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Volume max</source>
        <translation>音量最大</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>调高音量</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>调低音量</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Display sleep</source>
        <translation>显示器休眠</translation>
    </message>
    <message>
        <source>Brightness up</source>
        <translation>调高亮度</translation>
    </message>
    <message>
        <source>Brightness down</source>
        <translation>调低亮度</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Send / Enter</source>
        <translation>发送 / Enter</translation>
    </message>
    <message>
        <source>Nolvar, open app…</source>
        <translation>Nolvar, open app…</translation>
    </message>
    <message>
        <source>Activate app</source>
        <translation>激活应用</translation>
    </message>
    <message>
        <source>Nolvar, run shortcut…</source>
        <translation>Nolvar, run shortcut…</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>桌面快捷方式</translation>
    </message>
    <message>
        <source>Nolvar, google…</source>
        <translation>Nolvar, google…</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>搜索网址</translation>
    </message>
    <message>
        <source>Nolvar, open website…</source>
        <translation>Nolvar, open website…</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>默认浏览器</translation>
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
        <translation>由窗口管理器调整大小</translation>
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
        <translation>由窗口管理器最小化</translation>
    </message>
    <message>
        <source>Nolvar, close window</source>
        <translation>Nolvar, close window</translation>
    </message>
    <message>
        <source>Window manager close</source>
        <translation>由窗口管理器关闭</translation>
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
        <translation>切换全屏</translation>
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
        <translation>一档</translation>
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
        <translation>调高 16 档</translation>
    </message>
    <message>
        <source>Nolvar, mute</source>
        <translation>Nolvar, mute</translation>
    </message>
    <message>
        <source>Mute toggle</source>
        <translation>切换静音</translation>
    </message>
    <message>
        <source>Nolvar, lock screen</source>
        <translation>Nolvar, lock screen</translation>
    </message>
    <message>
        <source>Screen saver lock</source>
        <translation>屏幕保护程序锁定</translation>
    </message>
    <message>
        <source>Nolvar, turn off display</source>
        <translation>Nolvar, turn off display</translation>
    </message>
    <message>
        <source>Display power off</source>
        <translation>关闭显示器电源</translation>
    </message>
    <message>
        <source>Nolvar, brightness up</source>
        <translation>Nolvar, brightness up</translation>
    </message>
    <message>
        <source>Brightness key</source>
        <translation>亮度键</translation>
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
        <translation>输入节点没有音频单元</translation>
    </message>
    <message>
        <source>Input device override failed for primary safe input (status %1); refusing Bluetooth default</source>
        <translation>为主安全输入切换输入设备失败（状态 %1）；拒绝使用蓝牙默认设备</translation>
    </message>
    <message>
        <source>Microphone permission not granted</source>
        <translation>未授予麦克风权限</translation>
    </message>
    <message>
        <source>VPIO not allowed on this route: %1</source>
        <translation>此路由不允许使用 VPIO：%1</translation>
    </message>
    <message>
        <source>Another VPIO lease is active: %1</source>
        <translation>另一个 VPIO 占用正在进行：%1</translation>
    </message>
    <message>
        <source>Tap install failed: %1</source>
        <translation>安装音频抽头失败：%1</translation>
    </message>
    <message>
        <source>AudioInputBusService is not running</source>
        <translation>AudioInputBusService 未运行</translation>
    </message>
    <message>
        <source>Bus paused for system sleep</source>
        <translation>系统休眠，总线已暂停</translation>
    </message>
</context>
<context>
    <name>CapabilityDispatcher</name>
    <message>
        <source>Couldn’t pull a search query out of the voice command.</source>
        <translation>无法从语音命令中提取搜索词。</translation>
    </message>
</context>
<context>
    <name>CaptureMessages</name>
    <message>
        <source>Didn’t catch any speech — try again.</source>
        <translation>没有听到语音，请重试。</translation>
    </message>
    <message>
        <source>No audio from mic — %1 may be using it. Try quitting it.</source>
        <translation>麦克风没有声音 — %1 可能正在使用它，请尝试退出该应用。</translation>
    </message>
    <message>
        <source>No audio from mic — check your desktop’s sound settings → Input.</source>
        <translation>麦克风没有声音 — 请检查桌面的声音设置 → 输入。</translation>
    </message>
    <message>
        <source>another app</source>
        <translation>另一个应用</translation>
    </message>
    <message>
        <source>Couldn’t start the microphone — try again.</source>
        <translation>无法启动麦克风，请重试。</translation>
    </message>
    <message>
        <source>Took too long — try again.</source>
        <translation>耗时过长，请重试。</translation>
    </message>
    <message>
        <source>Microphone permission was revoked.</source>
        <translation>麦克风权限已被撤销。</translation>
    </message>
    <message>
        <source>Speech Recognition permission was revoked.</source>
        <translation>语音识别权限已被撤销。</translation>
    </message>
    <message>
        <source>Accessibility permission was revoked.</source>
        <translation>无障碍权限已被撤销。</translation>
    </message>
    <message>
        <source>Keyboard access was revoked.</source>
        <translation>键盘访问已被撤销。</translation>
    </message>
</context>
<context>
    <name>ChatSwitchExecutor</name>
    <message>
        <source>Accessibility permission is required to control other apps.</source>
        <translation>控制其他应用需要无障碍权限。</translation>
    </message>
    <message>
        <source>Empty search query — couldn’t extract chat name from voice command.</source>
        <translation>搜索词为空 — 无法从语音命令中提取聊天名称。</translation>
    </message>
    <message>
        <source>Failed to send keyboard shortcut to target app.</source>
        <translation>无法向目标应用发送键盘快捷键。</translation>
    </message>
    <message>
        <source>Failed to paste search query into target app.</source>
        <translation>无法将搜索词粘贴到目标应用。</translation>
    </message>
    <message>
        <source>Failed to commit search.</source>
        <translation>无法提交搜索。</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Trigger phrases</source>
        <translation>触发短语</translation>
    </message>
    <message>
        <source>Key sequence</source>
        <translation>按键序列</translation>
    </message>
    <message>
        <source>ctrl+shift+5, space</source>
        <translation>ctrl+shift+5, space</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>take a screenshot, screenshot</source>
        <translation>截个屏, 截图</translation>
    </message>
</context>
<context>
    <name>CommandEditorModel</name>
    <message>
        <source>Edit Command</source>
        <translation>编辑命令</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>新建命令</translation>
    </message>
</context>
<context>
    <name>CommandsView</name>
    <message>
        <source>· Commands</source>
        <translation>· 命令</translation>
    </message>
    <message>
        <source>Voice keys for power users.</source>
        <translation>面向高级用户的语音按键。</translation>
    </message>
    <message>
        <source>%1 built-in · %2 custom</source>
        <translation>内置 %1 个 · 自定义 %2 个</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>新建命令</translation>
    </message>
    <message>
        <source>Add custom command</source>
        <translation>添加自定义命令</translation>
    </message>
    <message>
        <source>Custom macros</source>
        <translation>自定义宏</translation>
    </message>
    <message>
        <source>No custom macros yet</source>
        <translation>还没有自定义宏</translation>
    </message>
    <message>
        <source>Your voice-triggered key sequences will appear here.</source>
        <translation>你用语音触发的按键序列会显示在这里。</translation>
    </message>
    <message>
        <source>Edit command</source>
        <translation>编辑命令</translation>
    </message>
    <message>
        <source>Delete command</source>
        <translation>删除命令</translation>
    </message>
    <message>
        <source>Click again to delete</source>
        <translation>再次点击以删除</translation>
    </message>
</context>
<context>
    <name>ContinuousDictation</name>
    <message>
        <source>Voiceprint missing</source>
        <translation>缺少声纹</translation>
    </message>
    <message>
        <source>Enroll in Settings → Voice → Voice profile before using continuous mode</source>
        <translation>使用连续模式前，请在 设置 → 语音 → 语音档案 中录入</translation>
    </message>
    <message>
        <source>Ambient mic failed</source>
        <translation>后台麦克风故障</translation>
    </message>
    <message>
        <source>Voice command failed</source>
        <translation>语音命令失败</translation>
    </message>
    <message>
        <source>Mic input is too quiet (%1%)</source>
        <translation>麦克风输入过低（%1%）</translation>
    </message>
    <message>
        <source>Open your desktop’s sound settings → Input and raise the input level to ~75%. Recognition won’t work below ~25%.</source>
        <translation>打开桌面的声音设置 → 输入，将输入电平调到约 75%。低于约 25% 时无法识别。</translation>
    </message>
    <message>
        <source>Couldn’t deliver dictation</source>
        <translation>无法送达听写内容</translation>
    </message>
    <message>
        <source>Target app wasn’t foreground when paste fired.</source>
        <translation>执行粘贴时目标应用不在前台。</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>请在 设置 → 语音 → 语音档案 中重新录入</translation>
    </message>
    <message>
        <source>Transcribe failed</source>
        <translation>转写失败</translation>
    </message>
</context>
<context>
    <name>DictationModeTexts</name>
    <message>
        <source>Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste itself. Enroll your voice in Voice → Voice profile first.</source>
        <translation>始终开启模式必须有声纹 — 否则房间里任何人的声音都会被粘贴。请先在 语音 → 语音档案 中录入你的声音。</translation>
    </message>
    <message>
        <source>Wake-word is paused while on-device speech is unsafe on this audio route. Always-on and the hotkey still work.</source>
        <translation>此音频路由上的本机语音识别不安全，唤醒词已暂停。始终开启和快捷键仍可使用。</translation>
    </message>
    <message>
        <source>%1 permission is required before switching dictation modes.</source>
        <translation>切换听写模式前需要 %1 权限。</translation>
    </message>
</context>
<context>
    <name>DictationQuitGate</name>
    <message>
        <source>Finishing your dictation</source>
        <translation>正在完成听写</translation>
    </message>
    <message numerus="yes">
        <source>Nolvar quits as soon as the dictation under way has been delivered, or after %n second(s) at the latest.</source>
        <translation>
            <numerusform>当前听写送达后，Nolvar 将立即退出，最迟在 %n 秒后退出。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictationReadiness</name>
    <message>
        <source>Required service is unavailable: %1</source>
        <translation>所需服务不可用：%1</translation>
    </message>
</context>
<context>
    <name>DictationRemoteFlow</name>
    <message>
        <source>The voice command failed.</source>
        <translation>语音命令失败。</translation>
    </message>
</context>
<context>
    <name>DictationRow</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>DictationSource</name>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
</context>
<context>
    <name>DictionaryEditorSheet</name>
    <message>
        <source>Edit word</source>
        <translation>编辑词语</translation>
    </message>
    <message>
        <source>Teach Nolvar a word</source>
        <translation>教 Nolvar 一个词</translation>
    </message>
    <message>
        <source>Tell Nolvar what to write when it hears something.</source>
        <translation>告诉 Nolvar 听到某些内容时该写什么。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>WHEN NOLVAR HEARS</source>
        <translation>当 NOLVAR 听到</translation>
    </message>
    <message>
        <source>what you say</source>
        <translation>你说的</translation>
    </message>
    <message>
        <source>what Nolvar writes</source>
        <translation>Nolvar 写的</translation>
    </message>
    <message>
        <source>WHAT NOLVAR HEARS</source>
        <translation>NOLVAR 听到的</translation>
    </message>
    <message>
        <source>acme</source>
        <translation>acme</translation>
    </message>
    <message>
        <source>WHAT IT WRITES</source>
        <translation>写成</translation>
    </message>
    <message>
        <source>Acme</source>
        <translation>Acme</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>pronunciation hint · spelling variants</source>
        <translation>发音提示 · 拼写变体</translation>
    </message>
    <message>
        <source>SOUNDS LIKE</source>
        <translation>读音</translation>
    </message>
    <message>
        <source>ak-mee</source>
        <translation>ak-mee</translation>
    </message>
    <message>
        <source>ALIASES</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>Comma-separated. Other spellings that should map here.</source>
        <translation>以逗号分隔。应映射到这里的其他拼写。</translation>
    </message>
    <message>
        <source>Save word</source>
        <translation>保存词语</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>请填写两个字段</translation>
    </message>
    <message>
        <source>If speech recognition mis-hears the term — type how it sounds.</source>
        <translation>如果语音识别听错了这个词，请输入它的读音。</translation>
    </message>
    <message>
        <source>Antropik, Антропик</source>
        <translation>Antropik, 安索罗匹克</translation>
    </message>
</context>
<context>
    <name>DictionaryListModel</name>
    <message>
        <source>Couldn’t export the dictionary: %1</source>
        <translation>无法导出词典：%1</translation>
    </message>
</context>
<context>
    <name>DictionaryListView</name>
    <message>
        <source>· Dictionary</source>
        <translation>· 词典</translation>
    </message>
    <message>
        <source>Names &amp; terms.</source>
        <translation>名称与术语。</translation>
    </message>
    <message>
        <source>Polish respects every word you teach it.</source>
        <translation>润色会遵循你教给它的每一个词。</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>导入 CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>导出 CSV…</translation>
    </message>
    <message>
        <source>+  Add word</source>
        <translation>+  添加词语</translation>
    </message>
    <message numerus="yes">
        <source>words</source>
        <extracomment>The word under the number of dictionary words, in the form that number takes.</extracomment>
        <translation>
            <numerusform>个词</numerusform>
        </translation>
    </message>
    <message>
        <source>you taught</source>
        <translation>你教的</translation>
    </message>
    <message>
        <source>auto-learned</source>
        <translation>自动学习</translation>
    </message>
    <message>
        <source>LIVE IN POLISH</source>
        <translation>润色中生效</translation>
    </message>
    <message>
        <source>Active on every dictation</source>
        <translation>每次听写都生效</translation>
    </message>
    <message>
        <source>Opens the suggestion review deck</source>
        <translation>打开建议审阅卡片</translation>
    </message>
    <message>
        <source>Nolvar noticed patterns in your dictations.</source>
        <translation>Nolvar 在你的听写中发现了一些规律。</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>审阅</translation>
    </message>
    <message>
        <source>Search words, replacements, aliases…</source>
        <translation>搜索词语、替换词、别名…</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>还没有词语</translation>
    </message>
    <message>
        <source>Nolvar learns as you go.</source>
        <translation>Nolvar 会边用边学。</translation>
    </message>
    <message>
        <source>When you correct a misheard word it lands here. Or add a name, brand, or term up front.</source>
        <translation>当你纠正听错的词时，它会出现在这里。也可以预先添加名称、品牌或术语。</translation>
    </message>
    <message>
        <source>Add your first word</source>
        <translation>添加第一个词</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>没有与“%1”匹配的结果。</translation>
    </message>
    <message>
        <source>No words match those filters.</source>
        <translation>没有符合这些筛选条件的词。</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>重置筛选</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>TAUGHT</source>
        <translation>已教</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>读音</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>导出词典</translation>
    </message>
    <message numerus="yes">
        <source>%n dictionary suggestions to review</source>
        <translation>
            <numerusform>有 %n 条词典建议待审阅</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n things I’d like to learn</source>
        <translation>
            <numerusform>有 %n 项我想学习的内容</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n aliases</source>
        <translation>
            <numerusform>%n 个别名</numerusform>
        </translation>
    </message>
    <message>
        <source>BUILT IN</source>
        <translation>内置</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>更多操作</translation>
    </message>
</context>
<context>
    <name>DictionarySuggestion</name>
    <message>
        <source>%1 times, last %2</source>
        <translation>%1 次，最近 %2</translation>
    </message>
</context>
<context>
    <name>EndWordError</name>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>音频引擎故障：%1</translation>
    </message>
    <message>
        <source>End-word watcher is paused on Bluetooth audio routes.</source>
        <translation>在蓝牙音频路由上结束词监听会暂停。</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>语音识别权限被拒绝。</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>麦克风权限被拒绝。</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>此区域设置不支持语音识别。</translation>
    </message>
</context>
<context>
    <name>EndWordWatcher</name>
    <message>
        <source>End words</source>
        <translation>结束词</translation>
    </message>
    <message>
        <source>Closes a hands-free dictation when you say an end word.</source>
        <translation>说出结束词即可结束免提听写。</translation>
    </message>
</context>
<context>
    <name>ExecutionErrorTexts</name>
    <message>
        <source>Couldn’t find %1.</source>
        <translation>找不到 %1。</translation>
    </message>
    <message>
        <source>Couldn’t open %1.</source>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <source>Couldn’t find shortcut %1.</source>
        <translation>找不到快捷方式 %1。</translation>
    </message>
    <message>
        <source>Couldn’t run shortcut %1.</source>
        <translation>无法运行快捷方式 %1。</translation>
    </message>
    <message>
        <source>Accessibility permission is required to run keyboard commands.</source>
        <translation>运行键盘命令需要无障碍权限。</translation>
    </message>
    <message>
        <source>Couldn’t create the keyboard event.</source>
        <translation>无法创建键盘事件。</translation>
    </message>
    <message>
        <source>Tell Nolvar which app to open.</source>
        <translation>请告诉 Nolvar 要打开哪个应用。</translation>
    </message>
    <message>
        <source>Tell Nolvar which shortcut to run.</source>
        <translation>请告诉 Nolvar 要运行哪个快捷方式。</translation>
    </message>
    <message>
        <source>Tell Nolvar what to search for.</source>
        <translation>请告诉 Nolvar 要搜索什么。</translation>
    </message>
    <message>
        <source>Couldn’t find a focused window.</source>
        <translation>找不到处于焦点的窗口。</translation>
    </message>
    <message>
        <source>Couldn’t lock the screen: the desktop has no screen locker that answered.</source>
        <translation>无法锁定屏幕：桌面没有响应的锁屏程序。</translation>
    </message>
    <message>
        <source>Couldn’t turn the display off: the display has no power management.</source>
        <translation>无法关闭显示器：显示器没有电源管理。</translation>
    </message>
    <message>
        <source>Couldn’t change the volume: no sound output is available.</source>
        <translation>无法更改音量：没有可用的声音输出。</translation>
    </message>
</context>
<context>
    <name>FirstAppChoices</name>
    <message>
        <source>Use global: %1</source>
        <translation>使用全局设置：%1</translation>
    </message>
    <message>
        <source>Always On here</source>
        <translation>此处始终开启</translation>
    </message>
    <message>
        <source>Wake Word here</source>
        <translation>此处使用唤醒词</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard here</source>
        <translation>此处使用触摸板 / 键盘</translation>
    </message>
    <message>
        <source>Follow the mode you just chose for the whole desktop.</source>
        <translation>遵循你刚为整个桌面选择的模式。</translation>
    </message>
    <message>
        <source>This app can capture hands-free when it is focused.</source>
        <translation>此应用处于焦点时可免提采集。</translation>
    </message>
    <message>
        <source>This app waits for a trigger phrase before dictation.</source>
        <translation>此应用会先等待触发短语再开始听写。</translation>
    </message>
    <message>
        <source>This app only records from the touchpad hold or the hotkey.</source>
        <translation>此应用只通过按住触摸板或快捷键录音。</translation>
    </message>
</context>
<context>
    <name>FirstAppStepModel</name>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>简单同步一下：草稿已经好了。我今天下午发给你，我们再商定下一步。</translation>
    </message>
    <message>
        <source>Start speaking, then pause to finish. If recording does not start, click Start recording.</source>
        <translation>开始说话，停顿即结束。如果录音没有开始，请点击“开始录音”。</translation>
    </message>
    <message>
        <source>Say the wake word, then your message. Pause to finish, or click Start recording to try it here.</source>
        <translation>先说唤醒词，再说消息。停顿即结束，或点击“开始录音”在这里试试。</translation>
    </message>
    <message>
        <source>Click Start recording, speak, then click Finish recording. You can also use your usual keyboard or pointer shortcut.</source>
        <translation>点击“开始录音”，说话，然后点击“结束录音”。也可以使用你常用的键盘或指针快捷方式。</translation>
    </message>
    <message>
        <source>Use example result</source>
        <translation>使用示例结果</translation>
    </message>
    <message>
        <source>Finish recording</source>
        <translation>结束录音</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>开始录音</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar 暂时无法在浮岛中开始录音，请稍后重试。</translation>
    </message>
    <message>
        <source>No speech was detected. Try again.</source>
        <translation>未检测到语音，请重试。</translation>
    </message>
    <message>
        <source>Wake word is too short. Use at least %1 characters.</source>
        <translation>唤醒词太短，请至少使用 %1 个字符。</translation>
    </message>
    <message>
        <source>That wake word already works everywhere. Add a different app-specific phrase, or leave this blank.</source>
        <translation>这个唤醒词已在所有地方可用。请添加另一个此应用专用的短语，或留空。</translation>
    </message>
    <message>
        <source>Record the final onboarding phrase before saving the app setup.</source>
        <translation>保存应用设置前，请先录制最后一个短语。</translation>
    </message>
    <message>
        <source>Write in my natural voice for this app. Keep it concise, warm, and ready to send.</source>
        <translation>在此应用中用我自然的语气写作。简洁、亲切、可直接发送。</translation>
    </message>
    <message>
        <source>No voice profile could be made: no speaker model is installed on this computer. Your app setup is saved, and dictation by keyboard or pointer works as usual.</source>
        <translation>无法创建语音档案：此电脑未安装说话人模型。你的应用设置已保存，通过键盘或指针听写仍照常可用。</translation>
    </message>
    <message>
        <source>%1 follows the global mode. %2</source>
        <translation>%1 遵循全局模式。%2</translation>
    </message>
    <message>
        <source>Couldn’t save the voiceprint yet. Try recording the final phrase again.</source>
        <translation>暂时无法保存声纹。请重新录制最后一个短语。</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no voice profile could be made. Keyboard mode stays on.</source>
        <translation>始终开启只听你的声音，但无法创建语音档案。将保持键盘模式。</translation>
    </message>
    <message>
        <source>Address people the way I would in this app. Keep it concise, warm, and ready to send.</source>
        <translation>在此应用中按我的方式称呼别人。简洁、亲切、可直接发送。</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>个人指令</translation>
    </message>
    <message>
        <source>One final phrase</source>
        <translation>最后一个短语</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>完成设置</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>正在保存声纹...</translation>
    </message>
    <message>
        <source>Save app setup</source>
        <translation>保存应用设置</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no speaker model is installed to tell it from others. The Nolvar user guide says where to put one.</source>
        <translation>始终开启只听你的声音，但未安装用于区分他人声音的说话人模型。放置位置见 Nolvar 用户指南。</translation>
    </message>
</context>
<context>
    <name>FirstAppStepView</name>
    <message>
        <source>Tune your first app.</source>
        <translation>调校你的第一个应用。</translation>
    </message>
    <message>
        <source>Choose one app, set how messages should sound there, decide how Nolvar starts, then pick what happens after paste.</source>
        <translation>选择一个应用，设定那里的消息语气、Nolvar 的启动方式，以及粘贴后的操作。</translation>
    </message>
    <message>
        <source>Your apps</source>
        <translation>你的应用</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>搜索应用</translation>
    </message>
    <message>
        <source>Pick an app to configure.</source>
        <translation>选择要配置的应用。</translation>
    </message>
    <message>
        <source>This first profile becomes the template for how per-app settings work later.</source>
        <translation>这个首个配置将成为以后各应用设置的模板。</translation>
    </message>
    <message>
        <source>Your personal writing style</source>
        <translation>你的个人写作风格</translation>
    </message>
    <message>
        <source>Review each setting, or keep the defaults and press Next.</source>
        <translation>逐项检查设置，或保留默认值并点击“下一步”。</translation>
    </message>
    <message>
        <source>Tone &amp; writing style</source>
        <translation>语气与写作风格</translation>
    </message>
    <message>
        <source>How Nolvar starts here</source>
        <translation>Nolvar 在此处的启动方式</translation>
    </message>
    <message>
        <source>What happens after paste</source>
        <translation>粘贴后的操作</translation>
    </message>
    <message>
        <source>Try your app setup</source>
        <translation>试用你的应用设置</translation>
    </message>
    <message>
        <source>Start with how Nolvar should rewrite text in %1. Use a tone preset for speed, or a personal instruction when the app needs a specific address style.</source>
        <translation>首先确定 Nolvar 在 %1 中如何改写文本。想快速设置就用语气预设，需要特定称呼方式时就用个人指令。</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>此应用</translation>
    </message>
    <message>
        <source>Use a tone preset</source>
        <translation>使用语气预设</translation>
    </message>
    <message>
        <source>Pick a simple register for this app.</source>
        <translation>为此应用选择一种简单的语体。</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>个人指令</translation>
    </message>
    <message>
        <source>Describe how Nolvar should address people and polish text here.</source>
        <translation>描述 Nolvar 在这里应如何称呼别人、如何润色文本。</translation>
    </message>
    <message>
        <source>Override the global mode only when this app needs different behavior. If you choose Wake Word, you can add a phrase that works only here.</source>
        <translation>仅当此应用需要不同行为时才覆盖全局模式。如果选择唤醒词，可以添加仅在这里有效的短语。</translation>
    </message>
    <message>
        <source>Custom wake word for this app</source>
        <translation>此应用的自定义唤醒词</translation>
    </message>
    <message>
        <source>Example: nolvar notes</source>
        <translation>例如：nolvar notes</translation>
    </message>
    <message>
        <source>Brand wake words still work everywhere; this one is extra for %1.</source>
        <translation>默认唤醒词在任何地方都有效；这个是 %1 的额外唤醒词。</translation>
    </message>
    <message>
        <source>Leave this off for documents. Choose Enter when a pasted message should send in most chat apps, or pick the app-specific shortcut that matches this app.</source>
        <translation>文档类应用请保持关闭。在大多数聊天应用中若要发送粘贴的消息，请选 Enter，或选择与此应用匹配的快捷键。</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>试着说</translation>
    </message>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>简单同步一下：草稿已经好了。我今天下午发给你，我们再商定下一步。</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>正在处理...</translation>
    </message>
    <message>
        <source>Message received</source>
        <translation>已收到消息</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>你的消息</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>完成的文字会显示在这里。</translation>
    </message>
    <message>
        <source>Your test is complete. Save this app setup below, or try again.</source>
        <translation>测试完成。请在下方保存此应用设置，或再试一次。</translation>
    </message>
    <message>
        <source>Speak one message, check the result here, then save this app setup.</source>
        <translation>说一条消息，在这里查看结果，然后保存此应用设置。</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>搜索应用…</translation>
    </message>
    <message>
        <source>No applications found on this computer.</source>
        <translation>这台电脑上没有找到应用。</translation>
    </message>
    <message>
        <source>No application matches “%1”.</source>
        <translation>没有与“%1”匹配的应用。</translation>
    </message>
</context>
<context>
    <name>ForceUpdateModel</name>
    <message>
        <source>Downloading…</source>
        <translation>正在下载…</translation>
    </message>
    <message>
        <source>Ready — relaunching…</source>
        <translation>已就绪 — 正在重新启动…</translation>
    </message>
    <message>
        <source>Checking for update…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>构建 %1</translation>
    </message>
    <message>
        <source>Download from %1</source>
        <translation>从 %1 下载</translation>
    </message>
</context>
<context>
    <name>ForceUpdateOverlay</name>
    <message>
        <source>UPDATE REQUIRED</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>A critical update is required to keep using Nolvar.</source>
        <translation>需要安装一个重要更新才能继续使用 Nolvar。</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>要求</translation>
    </message>
</context>
<context>
    <name>GeekHUDModel</name>
    <message>
        <source>PAUSED · IN NOLVAR</source>
        <translation>已暂停 · 在 NOLVAR 中</translation>
    </message>
    <message>
        <source>Service failed</source>
        <translation>服务故障</translation>
    </message>
    <message>
        <source>Open Permissions to resolve this blocker.</source>
        <translation>打开“权限”以解决此问题。</translation>
    </message>
    <message>
        <source>Voiceprint missing</source>
        <translation>缺少声纹</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>请在 设置 → 语音 → 语音档案 中重新录入</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>FAILED · %1</source>
        <translation>失败 · %1</translation>
    </message>
    <message>
        <source>WARMING…</source>
        <translation>正在预热…</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>耳机 · 安全麦克风</translation>
    </message>
    <message>
        <source>STITCHING</source>
        <translation>正在拼接</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>正在聆听</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>正在润色</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Sending 15 min report...</source>
        <translation>正在发送 15 分钟报告...</translation>
    </message>
    <message>
        <source>Report sent %1 · stored yes</source>
        <translation>报告已发送 %1 · 已存储</translation>
    </message>
    <message>
        <source>Report sent %1 · stored no</source>
        <translation>报告已发送 %1 · 未存储</translation>
    </message>
    <message>
        <source>Report failed: %1</source>
        <translation>报告失败：%1</translation>
    </message>
</context>
<context>
    <name>GeekHUDUpdateBadge</name>
    <message>
        <source>Check for updates. %1</source>
        <translation>检查更新。%1</translation>
    </message>
</context>
<context>
    <name>GeekHUDView</name>
    <message>
        <source>VERIFY</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>SPEECH</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>SILERO</source>
        <translation>SILERO</translation>
    </message>
    <message>
        <source>TRUST</source>
        <translation>可信度</translation>
    </message>
    <message>
        <source>Drag the panel to move it</source>
        <translation>拖动面板以移动</translation>
    </message>
    <message>
        <source>%1 · DEV</source>
        <translation>%1 · 开发</translation>
    </message>
    <message>
        <source>SENDING</source>
        <translation>正在发送</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Send a redacted 15-minute report with logs and mic diagnostics; no audio is attached</source>
        <translation>发送一份已脱敏的 15 分钟报告，包含日志和麦克风诊断；不附带音频</translation>
    </message>
    <message>
        <source>Expand HUD</source>
        <translation>展开 HUD</translation>
    </message>
    <message>
        <source>Collapse HUD</source>
        <translation>收起 HUD</translation>
    </message>
    <message>
        <source>Reset audio engine</source>
        <translation>重置音频引擎</translation>
    </message>
    <message>
        <source>Pause always-listening</source>
        <translation>暂停持续聆听</translation>
    </message>
    <message>
        <source>Resume always-listening</source>
        <translation>恢复持续聆听</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>点击关闭</translation>
    </message>
    <message>
        <source>MIC STUCK</source>
        <translation>麦克风卡住</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Keep raw audio (2 h)</source>
        <translation>保留原始音频（2 小时）</translation>
    </message>
    <message>
        <source>RECENT EVENTS</source>
        <translation>最近事件</translation>
    </message>
    <message>
        <source>Retry this operation</source>
        <translation>重试此操作</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>任务</translation>
    </message>
</context>
<context>
    <name>HomeGreetingModel</name>
    <message>
        <source>there</source>
        <translation>朋友</translation>
    </message>
</context>
<context>
    <name>HomeHeader</name>
    <message>
        <source>NOLVAR · HOME</source>
        <translation>NOLVAR · 主页</translation>
    </message>
    <message>
        <source>Hey %1.</source>
        <translation>你好，%1。</translation>
    </message>
    <message>
        <source>Dictate anywhere with</source>
        <translation>随处听写：</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Nothing yet</source>
        <translation>暂无内容</translation>
    </message>
    <message>
        <source>Speak your first one in.</source>
        <translation>说出你的第一条吧。</translation>
    </message>
    <message>
        <source>Hold %1 anywhere — Nolvar will polish what you say and paste it into the focused field. Recent dictations land here.</source>
        <translation>在任意位置按住 %1 — Nolvar 会润色你说的话并粘贴到焦点输入框。最近的听写会显示在这里。</translation>
    </message>
</context>
<context>
    <name>HotkeyCaptureService</name>
    <message>
        <source>The recording was cancelled.</source>
        <translation>录音已取消。</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>已在录音。</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder.</source>
        <translation>无法创建录音文件夹。</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>没有进行中的录音会话。</translation>
    </message>
</context>
<context>
    <name>HotkeyCaveat</name>
    <message>
        <source>Not available on this desktop: the X server does not report this key.</source>
        <translation>此桌面不可用：X 服务器不报告此按键。</translation>
    </message>
    <message>
        <source>Opens the window menu on GNOME, Xfce and Openbox, which then takes every key.</source>
        <translation>在 GNOME、Xfce 和 Openbox 上会打开窗口菜单，而该菜单会接管所有按键。</translation>
    </message>
</context>
<context>
    <name>HotkeyPickerSheet</name>
    <message>
        <source>Choose hotkey</source>
        <translation>选择快捷键</translation>
    </message>
    <message>
        <source>Press anywhere to start dictating. Pick a combo that doesn’t conflict with the apps you use most.</source>
        <translation>在任意位置按下即可开始听写。请选择不与常用应用冲突的组合键。</translation>
    </message>
</context>
<context>
    <name>HotkeyPreferenceService</name>
    <message>
        <source>Alt+Space</source>
        <translation>Alt+空格</translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation>Ctrl+空格</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Space</source>
        <translation>Ctrl+Shift+空格</translation>
    </message>
    <message>
        <source>Alt+Shift+Space</source>
        <translation>Alt+Shift+空格</translation>
    </message>
    <message>
        <source>Fn key</source>
        <translation>Fn 键</translation>
    </message>
</context>
<context>
    <name>InputModeStepModel</name>
    <message>
        <source>%1 permission is required for Always On. Grant it below, then pick Always On again.</source>
        <translation>始终开启需要 %1 权限。请在下方授予，然后重新选择始终开启。</translation>
    </message>
</context>
<context>
    <name>InputModeStepView</name>
    <message>
        <source>Find your rhythm.</source>
        <translation>找到你的节奏。</translation>
    </message>
    <message>
        <source>Pick the global input mode for this computer. You can still override it later for specific apps.</source>
        <translation>为这台电脑选择全局输入模式。之后仍可为特定应用单独设置。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>始终开启</translation>
    </message>
    <message>
        <source>Hands-free. Nolvar listens for your enrolled voice and captures full utterances automatically.</source>
        <translation>免提。Nolvar 会聆听你已录入的声音，并自动采集完整语句。</translation>
    </message>
    <message>
        <source>Best when you want dictation to feel invisible.</source>
        <translation>适合希望听写“隐形”的场景。</translation>
    </message>
    <message>
        <source>Wake Word</source>
        <translation>唤醒词</translation>
    </message>
    <message>
        <source>Say a trigger phrase first, then dictate. The mic is hot, but the capture waits for intent.</source>
        <translation>先说触发短语，再开始听写。麦克风处于开启状态，但会等待你的意图再采集。</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard</source>
        <translation>触摸板 / 键盘</translation>
    </message>
    <message>
        <source>Push-to-talk. Double-press-hold on the touchpad or mouse, or hold %1, speak, release.</source>
        <translation>按住说话。在触摸板或鼠标上双击按住，或按住 %1，说话，松开。</translation>
    </message>
    <message>
        <source>Best when you want explicit capture every time.</source>
        <translation>适合每次都要明确开始采集的场景。</translation>
    </message>
    <message>
        <source>Always On is locked in. It arms itself automatically right after your voiceprint is saved at the First App step — until then Nolvar stays in push-to-talk.</source>
        <translation>已选定始终开启。在“第一个应用”步骤保存声纹后会自动启用；在此之前 Nolvar 保持按住说话模式。</translation>
    </message>
    <message>
        <source>This is the default for every app. The next setup step lets you tune one app differently, including a custom wake word and after-paste action.</source>
        <translation>这是所有应用的默认设置。下一步可以为某个应用单独调整，包括自定义唤醒词和粘贴后操作。</translation>
    </message>
    <message>
        <source>Best when you want hands-free, started by a spoken word.</source>
        <translation>适合想要免手操作、用一个说出的词来开始的时候。</translation>
    </message>
</context>
<context>
    <name>InsightsFigures</name>
    <message>
        <source>Casual</source>
        <translation>随意</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>轻松职场</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>正式</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>专业</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>干脆</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 分钟</translation>
    </message>
</context>
<context>
    <name>InsightsHeatmapCard</name>
    <message>
        <source>30-DAY HEATMAP</source>
        <translation>30 天热力图</translation>
    </message>
    <message>
        <source>less</source>
        <translation>少</translation>
    </message>
    <message>
        <source>more</source>
        <translation>多</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message numerus="yes">
        <source>sessions</source>
        <extracomment>The word under the number of sessions, in the form that number takes.</extracomment>
        <translation>
            <numerusform>次会话</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 分钟</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>· Insights</source>
        <translation>· 洞察</translation>
    </message>
    <message>
        <source>30 days of voice.</source>
        <translation>30 天的声音。</translation>
    </message>
    <message>
        <source>Empty for now</source>
        <translation>暂时为空</translation>
    </message>
    <message>
        <source>Dictate to fill these.</source>
        <translation>听写后这里就会有数据。</translation>
    </message>
    <message>
        <source>Once you dictate a few times, the breakdown lights up — total words, time saved, top apps, tones, and a 30-day heatmap.</source>
        <translation>听写几次之后，这里会显示详细数据 — 总字数、节省的时间、常用应用、语气和 30 天热力图。</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>总字数</translation>
    </message>
    <message>
        <source>saved (typing)</source>
        <translation>节省（打字）</translation>
    </message>
    <message>
        <source>Top apps</source>
        <translation>常用应用</translation>
    </message>
    <message>
        <source>Your most-used hosts will appear here.</source>
        <translation>你最常用的应用会显示在这里。</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>语气</translation>
    </message>
    <message>
        <source>Most-applied tone presets.</source>
        <translation>最常用的语气预设。</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageGroup</name>
    <message>
        <source>LANGUAGE</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Menus, settings, and the island. What you dictate in is separate — see Voice settings.</source>
        <translation>菜单、设置和浮岛。听写使用的语言另行设置 — 请参阅语音设置。</translation>
    </message>
    <message>
        <source>The language Nolvar’s interface speaks — same fourteen as the website. Dictation understands your spoken languages either way.</source>
        <translation>Nolvar 界面使用的语言 — 与网站相同的十四种。无论选哪种，听写都能理解你说的语言。</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageModel</name>
    <message>
        <source>Match system</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Follows your system’s preferred language</source>
        <translation>跟随系统的首选语言</translation>
    </message>
</context>
<context>
    <name>InterfacePane</name>
    <message>
        <source>Interface</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>Language and visual chrome around the assistant — backdrop and screen-edge glow. None of it affects dictation.</source>
        <translation>助手周围的语言和视觉元素 — 背景和屏幕边缘光效。都不影响听写。</translation>
    </message>
    <message>
        <source>BACKDROP</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Ambient backdrop</source>
        <translation>动态背景</translation>
    </message>
    <message>
        <source>Slowly-drifting brand-coloured particles behind the main window. Visual only — no effect on dictation.</source>
        <translation>主窗口后缓缓飘动的品牌色粒子。仅为视觉效果，不影响听写。</translation>
    </message>
    <message>
        <source>OVERLAYS</source>
        <translation>叠加层</translation>
    </message>
    <message>
        <source>Ambient screen glow</source>
        <translation>屏幕环境光</translation>
    </message>
    <message>
        <source>A 10-pixel gradient line at the top of the display that pulses with the assistant’s state. Always above all windows; click-through, never blocks interaction. Calm in idle, brighter when listening, cyan during transcription.</source>
        <translation>屏幕顶部一条 10 像素的渐变线，随助手状态脉动。始终位于所有窗口之上，点击可穿透，不会妨碍操作。空闲时柔和，聆听时更亮，转写时为青色。</translation>
    </message>
</context>
<context>
    <name>IslandStore</name>
    <message>
        <source>Raw</source>
        <comment>Chip: revert to unpolished transcript</comment>
        <translation>原文</translation>
    </message>
    <message>
        <source>Couldn’t paste — press Ctrl+Alt+V to insert it</source>
        <translation>无法粘贴 — 按 Ctrl+Alt+V 插入</translation>
    </message>
    <message>
        <source>Couldn’t change the text in the app</source>
        <translation>无法更改应用中的文本</translation>
    </message>
    <message>
        <source>Polish in language</source>
        <translation>润色语言</translation>
    </message>
    <message>
        <source>No languages set — open Settings → Voice → Languages I speak</source>
        <translation>未设置语言 — 请打开 设置 → 语音 → 我说的语言</translation>
    </message>
    <message>
        <source>Auto-detect (reset)</source>
        <translation>自动检测（重置）</translation>
    </message>
    <message>
        <source>READY · CTRL+V TO PASTE</source>
        <translation>已就绪 · 按 CTRL+V 粘贴</translation>
    </message>
    <message>
        <source>PASTED IN %1 · %2 AGAIN</source>
        <translation>已粘贴到 %1 · 按 %2 再次粘贴</translation>
    </message>
    <message>
        <source>TAP A TONE TO RE-POLISH</source>
        <translation>点按语气以重新润色</translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>正在润色</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>耳机 · 安全麦克风</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>正在处理</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Verifying voice</source>
        <translation>正在验证声音</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>正在转写</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>粘贴失败</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>已粘贴</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>正在拼接</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Ctrl+C %1</source>
        <translation>Ctrl+C %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>唤醒</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Echo cancelling or noise suppression on your microphone may suppress your voice</source>
        <translation>麦克风的回声消除或降噪可能会抑制你的声音</translation>
    </message>
    <message>
        <source>Mic stopped — tap to restart</source>
        <translation>麦克风已停止 — 点按以重新启动</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>No sound settings installed</source>
        <translation>未安装声音设置</translation>
    </message>
    <message>
        <source>fix</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>Grant the required permission or open the system settings</source>
        <translation>请授予所需权限或打开系统设置</translation>
    </message>
    <message>
        <source>reload</source>
        <translation>重载</translation>
    </message>
    <message>
        <source>Restart the failed service</source>
        <translation>重新启动失败的服务</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Switch listen mode</source>
        <translation>切换聆听模式</translation>
    </message>
    <message>
        <source>enroll</source>
        <translation>录入</translation>
    </message>
    <message>
        <source>Enroll your voice so always-on dictation can identify you</source>
        <translation>录入你的声音，让始终开启的听写能识别你</translation>
    </message>
    <message>
        <source>Run the environment calibration wizard</source>
        <translation>运行环境校准向导</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>重新开始聆听</translation>
    </message>
    <message>
        <source>rec</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Recording — speak now</source>
        <translation>正在录音 — 请说话</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel and discard this dictation</source>
        <translation>取消并丢弃此次听写</translation>
    </message>
    <message>
        <source>send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Stop recording and polish what was said</source>
        <translation>停止录音并润色所说内容</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Abort the polish — keeps you in the same context</source>
        <translation>中止润色 — 保持在当前状态</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo — step back to the previous polish state</source>
        <translation>撤销 — 回到上一个润色状态</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo — step forward to the next polish state</source>
        <translation>重做 — 前进到下一个润色状态</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Dismiss this answer</source>
        <translation>关闭此回答</translation>
    </message>
    <message>
        <source>again</source>
        <translation>重来</translation>
    </message>
    <message>
        <source>Discard and start a new dictation</source>
        <translation>丢弃并开始新的听写</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy the polished message to the clipboard</source>
        <translation>将润色后的消息复制到剪贴板</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Try pasting again into the current focused field</source>
        <translation>再次尝试粘贴到当前焦点输入框</translation>
    </message>
    <message>
        <source>Dismiss — your message stays on the clipboard, paste with Ctrl+Alt+V anywhere</source>
        <translation>关闭 — 消息仍在剪贴板中，可随处按 Ctrl+Alt+V 粘贴</translation>
    </message>
    <message>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Back to intensity</source>
        <translation>返回强度选择</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel and return to the answer</source>
        <translation>取消并返回回答</translation>
    </message>
    <message>
        <source>next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Next: pick a tone</source>
        <translation>下一步：选择语气</translation>
    </message>
    <message>
        <source>Something went wrong — see the message above</source>
        <translation>出了点问题 — 请查看上方消息</translation>
    </message>
    <message>
        <source>Dismiss this error</source>
        <translation>关闭此错误</translation>
    </message>
    <message>
        <source>Restart the microphone</source>
        <translation>重新启动麦克风</translation>
    </message>
    <message>
        <source>Polish follows the settings and writing samples of the app in front</source>
        <translation>润色会遵循前台应用的设置和写作样本</translation>
    </message>
    <message>
        <source>Paste the last Nolvar dictation again</source>
        <translation>再次粘贴上一次 Nolvar 听写</translation>
    </message>
    <message>
        <source>Translating into another language is not available yet</source>
        <translation>暂不支持翻译成其他语言</translation>
    </message>
    <message>
        <source>Switch language for the next re-polish</source>
        <translation>切换下次重新润色的语言</translation>
    </message>
    <message>
        <source>Language pinned: %1 — tap to change</source>
        <translation>已固定语言：%1 — 点按以更改</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Restarting the speech classifier…</source>
        <translation>正在重新启动语音分类器…</translation>
    </message>
    <message>
        <source>Voice detection is offline — tap to restart</source>
        <translation>语音检测已离线 — 点按以重新启动</translation>
    </message>
    <message>
        <source>Speaker gate dropped your last utterance — click to force-send it through</source>
        <translation>说话人验证拦截了你上一句话 — 点击强制发送</translation>
    </message>
    <message>
        <source>Active app: %1</source>
        <translation>当前应用：%1</translation>
    </message>
    <message>
        <source>Polish in the voice of messages you’ve written in this app</source>
        <translation>按你在此应用中写过的消息风格润色</translation>
    </message>
    <message>
        <source>Polish using your own free-form instruction for this app</source>
        <translation>按你为此应用写的自由指令润色</translation>
    </message>
    <message>
        <source>Polish using my samples</source>
        <translation>用我的样本润色</translation>
    </message>
    <message>
        <source>Polish using my custom prompt</source>
        <translation>用我的自定义提示词润色</translation>
    </message>
    <message>
        <source>My samples</source>
        <translation>我的样本</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Revert to the unpolished transcribed text</source>
        <translation>恢复为未润色的转写文本</translation>
    </message>
    <message>
        <source>No specific tone — model uses a neutral register.</source>
        <translation>无特定语气 — 模型使用中性语体。</translation>
    </message>
    <message>
        <source>Use the global dictation mode</source>
        <translation>使用全局听写模式</translation>
    </message>
    <message>
        <source>Always listening in this app</source>
        <translation>在此应用中始终聆听</translation>
    </message>
    <message>
        <source>Wait for the wake word in this app</source>
        <translation>在此应用中等待唤醒词</translation>
    </message>
    <message>
        <source>Mic off in this app — hotkey only</source>
        <translation>在此应用中关闭麦克风 — 仅快捷键</translation>
    </message>
    <message>
        <source>Polish again at another intensity or tone, in the app you dictated into</source>
        <translation>在你口述的应用中，以其他强度或语气重新润色</translation>
    </message>
    <message>
        <source>Apply the changes and polish again in the app you dictated into</source>
        <translation>应用更改，并在你口述的应用中重新润色</translation>
    </message>
    <message>
        <source>tune</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>wait…</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>resend</source>
        <translation>重发</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Polish language</source>
        <translation>润色语言</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>PRIMARY</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>Primary — wake-word listens in this language</source>
        <translation>主要 — 唤醒词以此语言聆听</translation>
    </message>
    <message>
        <source>Make primary — wake-word listens in this language</source>
        <translation>设为主要 — 唤醒词以此语言聆听</translation>
    </message>
</context>
<context>
    <name>LanguageStepView</name>
    <message>
        <source>Speak your language.</source>
        <translation>说你的语言。</translation>
    </message>
    <message>
        <source>Choose the languages you use. Your first choice becomes the default; you can add as many as you like.</source>
        <translation>选择你使用的语言。第一个选择将成为默认语言，可以添加任意多个。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Find a language</source>
        <translation>查找语言</translation>
    </message>
    <message>
        <source>PRIMARY</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>没有与“%1”匹配的语言。</translation>
    </message>
    <message>
        <source>Your first pick is the primary dictation language.</source>
        <translation>你的第一个选择是主要听写语言。</translation>
    </message>
</context>
<context>
    <name>LearnStepModel</name>
    <message>
        <source>Mode 1 · Touchpad / Keyboard</source>
        <translation>模式 1 · 触摸板 / 键盘</translation>
    </message>
    <message>
        <source>Double-press. Speak. Release.</source>
        <translation>双击。说话。松开。</translation>
    </message>
    <message>
        <source>Watch the gesture, then try it below with your touchpad or mouse. You can also hold %1 on your keyboard.</source>
        <translation>看一下手势，然后在下方用触摸板或鼠标试试。也可以按住键盘上的 %1。</translation>
    </message>
    <message>
        <source>With Nolvar, I double-click and hold, speak naturally, and release when the message is ready.</source>
        <translation>使用 Nolvar 时，我双击并按住，自然地说话，消息准备好后松开。</translation>
    </message>
    <message>
        <source>Double-press hold above</source>
        <translation>在上方双击按住</translation>
    </message>
    <message>
        <source>Mode 2 · Wake Word</source>
        <translation>模式 2 · 唤醒词</translation>
    </message>
    <message>
        <source>Say the wake word, then dictate.</source>
        <translation>说出唤醒词，然后听写。</translation>
    </message>
    <message>
        <source>Your wake word is the invitation. Say it, then speak naturally.</source>
        <translation>唤醒词就是邀请。说出它，然后自然地说话。</translation>
    </message>
    <message>
        <source>Help me turn rough speech into clear text that sounds like me.</source>
        <translation>帮我把随口说的话变成清晰、像我写的文字。</translation>
    </message>
    <message>
        <source>Arm wake word</source>
        <translation>启用唤醒词</translation>
    </message>
    <message>
        <source>Mode 3 · Always On</source>
        <translation>模式 3 · 始终开启</translation>
    </message>
    <message>
        <source>Just start talking.</source>
        <translation>直接开口说。</translation>
    </message>
    <message>
        <source>No keys, no wake word. Start speaking and pause when you’re done.</source>
        <translation>无需按键，无需唤醒词。开始说话，说完停顿即可。</translation>
    </message>
    <message>
        <source>When I just start talking, Nolvar listens for the end of my sentence and keeps the workflow moving.</source>
        <translation>我一开口，Nolvar 就会聆听我的句子何时结束，让工作流程不间断。</translation>
    </message>
    <message>
        <source>Just start talking</source>
        <translation>直接开口说</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>听写快捷键</translation>
    </message>
    <message>
        <source>While holding, say this</source>
        <translation>按住时说这句</translation>
    </message>
    <message>
        <source>Wake word + phrase</source>
        <translation>唤醒词 + 短语</translation>
    </message>
    <message>
        <source>Start speaking with this</source>
        <translation>以此开始说话</translation>
    </message>
    <message>
        <source>Say this</source>
        <translation>说这句</translation>
    </message>
    <message>
        <source>Hold inside the practice area while speaking. Release to finish the sample.</source>
        <translation>说话时在练习区域内保持按住。松开即结束样本。</translation>
    </message>
    <message>
        <source>This shows hands-free capture: once armed, the island starts when voice appears and stops when you pause.</source>
        <translation>这里展示免提采集：启用后，浮岛会在出现声音时开始，在你停顿时停止。</translation>
    </message>
    <message>
        <source>Speak naturally. This becomes part of the local voiceprint.</source>
        <translation>自然地说话。这会成为本地声纹的一部分。</translation>
    </message>
    <message>
        <source>Choose default mode</source>
        <translation>选择默认模式</translation>
    </message>
    <message>
        <source>Next mode</source>
        <translation>下一个模式</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>正在保存声纹...</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>在浮岛中完成</translation>
    </message>
    <message>
        <source>Saving voiceprint</source>
        <translation>正在保存声纹</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录音</translation>
    </message>
    <message>
        <source>Phrase added</source>
        <translation>已添加短语</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>等待唤醒词</translation>
    </message>
    <message>
        <source>Wake word recognized</source>
        <translation>已识别唤醒词</translation>
    </message>
    <message>
        <source>Waiting for voice</source>
        <translation>等待声音</translation>
    </message>
    <message>
        <source>Voice detected</source>
        <translation>检测到声音</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Recording in the island</source>
        <translation>正在浮岛中录音</translation>
    </message>
    <message>
        <source>Sample added</source>
        <translation>已添加样本</translation>
    </message>
    <message>
        <source>Listening for “%1”</source>
        <translation>正在聆听“%1”</translation>
    </message>
    <message>
        <source>Armed for your voice</source>
        <translation>已准备好聆听你的声音</translation>
    </message>
    <message>
        <source>Starting the listener…</source>
        <translation>正在启动聆听…</translation>
    </message>
    <message>
        <source>Arm Always On</source>
        <translation>启用始终开启</translation>
    </message>
    <message>
        <source>Say “%1,” then the training phrase.</source>
        <translation>先说“%1”，再说训练短语。</translation>
    </message>
    <message>
        <source>Keep speaking naturally, then pause.</source>
        <translation>继续自然地说，然后停顿。</translation>
    </message>
    <message>
        <source>Continue to the next mode.</source>
        <translation>继续下一个模式。</translation>
    </message>
    <message>
        <source>Say “%1,” followed by the training phrase.</source>
        <translation>说“%1”，接着说训练短语。</translation>
    </message>
    <message>
        <source>The gate opened. The island is about to capture the phrase.</source>
        <translation>门控已打开。浮岛即将采集这句话。</translation>
    </message>
    <message>
        <source>Start talking. Always On begins from voice activity instead of a button.</source>
        <translation>开始说话。始终开启由声音触发，而不是按钮。</translation>
    </message>
    <message>
        <source>Speech is present. The island is opening the capture.</source>
        <translation>检测到语音。浮岛正在开始采集。</translation>
    </message>
    <message>
        <source>Exactly like daily use: the listener wakes on the word, records your thought, and stops when you pause.</source>
        <translation>和日常使用完全一样：聆听程序被唤醒词唤醒，录下你的想法，在你停顿时停止。</translation>
    </message>
    <message>
        <source>Listening starts automatically — just begin speaking. The button below re-arms it.</source>
        <translation>聆听会自动开始 — 直接说话即可。下方按钮可重新启用。</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the phrase again.</source>
        <translation>什么都没听到。请再说一遍这句话。</translation>
    </message>
    <message>
        <source>This shows the wake word at work: first the wake word is recognized, then Nolvar records the thought that follows.</source>
        <translation>这里展示唤醒词的作用：先识别唤醒词，然后 Nolvar 录下接下来的想法。</translation>
    </message>
    <message>
        <source>Nolvar hasn’t heard “%1” yet; the wake word may not be recognized in every voice and language. Arm it with the button below, or skip this mode for now.</source>
        <translation>Nolvar 还没有听到“%1”；唤醒词并非在每种嗓音和语言中都能被识别。请用下方按钮开始录音，或暂时跳过此模式。</translation>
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
        <translation>暂时跳过此模式</translation>
    </message>
    <message>
        <source>First say</source>
        <translation>先说</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Then say</source>
        <translation>再说</translation>
    </message>
    <message>
        <source>Your words, ready to use</source>
        <translation>你的话，随时可用</translation>
    </message>
    <message>
        <source>Your onboarding message will appear here...</source>
        <translation>你的引导消息会显示在这里...</translation>
    </message>
    <message>
        <source>Training message</source>
        <translation>训练消息</translation>
    </message>
    <message>
        <source>Voice matching stays on this computer.</source>
        <translation>声音匹配只在这台电脑上进行。</translation>
    </message>
</context>
<context>
    <name>LibraryCSV</name>
    <message>
        <source>missing term or replacement</source>
        <translation>缺少词语或替换内容</translation>
    </message>
    <message>
        <source>missing trigger or body</source>
        <translation>缺少触发词或正文</translation>
    </message>
    <message>
        <source>trigger must be ≥ 2 chars</source>
        <translation>触发词至少需要 2 个字符</translation>
    </message>
</context>
<context>
    <name>LibraryDeleteButton</name>
    <message>
        <source>Click again to delete</source>
        <translation>再次点击以删除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>LibraryExportDialog</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
</context>
<context>
    <name>LibraryExportFile</name>
    <message>
        <source>%1 is not a file on this computer.</source>
        <translation>%1 不是这台电脑上的文件。</translation>
    </message>
    <message>
        <source>“%1” is a link to another place. Choose another name.</source>
        <translation>“%1”是指向其他位置的链接。请换一个名称。</translation>
    </message>
    <message>
        <source>“%1” does not say which folder it goes in. Choose the folder in the dialog.</source>
        <translation>“%1”没有说明要存到哪个文件夹。请在对话框中选择文件夹。</translation>
    </message>
</context>
<context>
    <name>LibraryFileDialog</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>上一级文件夹</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
</context>
<context>
    <name>LibraryFileReader</name>
    <message>
        <source>Couldn’t read the file: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>it is larger than 4 MB.</source>
        <translation>超过 4 MB。</translation>
    </message>
    <message>
        <source>its text encoding is not recognised.</source>
        <translation>无法识别其文本编码。</translation>
    </message>
</context>
<context>
    <name>LibraryImportModel</name>
    <message>
        <source>Import snippets</source>
        <translation>导入片段</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>导入词典</translation>
    </message>
    <message>
        <source>Couldn’t save the imported rows: %1</source>
        <translation>无法保存导入的行：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their trigger is in your snippets already or comes earlier in this file.</source>
        <translation>
            <numerusform>将略过 %n 行：其触发词已在你的片段中，或在此文件中更早出现。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their term is in your dictionary already or comes earlier in this file.</source>
        <translation>
            <numerusform>将略过 %n 行：其术语已在你的词典中，或在此文件中更早出现。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryImportSheet</name>
    <message>
        <source>Choose CSV file to import</source>
        <translation>选择要导入的 CSV 文件</translation>
    </message>
    <message>
        <source>CSV or text files (*.csv *.txt)</source>
        <translation>CSV 或文本文件 (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>CSV FORMAT</source>
        <translation>CSV 格式</translation>
    </message>
    <message>
        <source>First row is the header. Up to %1 rows per import. Multi-line cells supported with &lt;code&gt;&quot;…&quot;&lt;/code&gt; quotes.</source>
        <translation>第一行是表头。每次最多导入 %1 行。用 &lt;code&gt;&quot;…&quot;&lt;/code&gt; 引号可支持多行单元格。</translation>
    </message>
    <message>
        <source>Drop a CSV here or pick one</source>
        <translation>将 CSV 拖到这里或选择一个文件</translation>
    </message>
    <message>
        <source>We’ll show you a summary before anything lands in your library.</source>
        <translation>在添加到资料库之前，我们会先给你看摘要。</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>选择文件…</translation>
    </message>
    <message>
        <source>Parsing %1…</source>
        <translation>正在解析 %1…</translation>
    </message>
    <message>
        <source>CAP: %1 ROWS</source>
        <translation>上限：%1 行</translation>
    </message>
    <message>
        <source>ready to import</source>
        <translation>可导入</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>WHY SOME ROWS WERE SKIPPED</source>
        <translation>部分行被跳过的原因</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… 还有 %1 条</translation>
    </message>
    <message>
        <source>Pick another</source>
        <translation>另选一个</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>没有可导入的内容</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>LibraryPresentation</name>
    <message>
        <source>Uncategorised</source>
        <translation>未分类</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>品牌</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>词语</translation>
    </message>
    <message>
        <source>You taught</source>
        <translation>你教的</translation>
    </message>
    <message>
        <source>Auto-learned</source>
        <translation>自动学习</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>LibraryReplaceSheet</name>
    <message>
        <source>Replace “%1”?</source>
        <translation>要替换“%1”吗？</translation>
    </message>
    <message>
        <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
        <translation>此文件夹中已有同名文件。替换会覆盖其内容。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
</context>
<context>
    <name>LibraryStoreWrite</name>
    <message>
        <source>Couldn’t save: %1</source>
        <translation>无法保存：%1</translation>
    </message>
</context>
<context>
    <name>LiveFlushDelivery</name>
    <message>
        <source>an unknown application</source>
        <translation>未知应用程序</translation>
    </message>
    <message>
        <source>Saved to the clipboard for %1: “%2”</source>
        <translation>已为 %1 保存到剪贴板：“%2”</translation>
    </message>
    <message>
        <source>Pasted into %1 and sent: “%2”</source>
        <translation>已粘贴到 %1 并发送：“%2”</translation>
    </message>
    <message>
        <source>Pasted into %1: “%2”</source>
        <translation>已粘贴到 %1：“%2”</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted: “%1”</source>
        <translation>在剪贴板中，未粘贴：“%1”</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted (%1): “%2”</source>
        <translation>在剪贴板中，未粘贴（%1）：“%2”</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>Listening…</source>
        <translation>正在聆听…</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>正在润色…</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>已粘贴</translation>
    </message>
    <message>
        <source>Last attempt failed</source>
        <translation>上次尝试失败</translation>
    </message>
    <message>
        <source>Paused for audio route</source>
        <translation>因音频路由已暂停</translation>
    </message>
    <message>
        <source>Ambient listening</source>
        <translation>后台聆听</translation>
    </message>
    <message>
        <source>Hold %1 to dictate</source>
        <translation>按住 %1 听写</translation>
    </message>
    <message>
        <source>Match system</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Open Nolvar</source>
        <translation>打开 Nolvar</translation>
    </message>
    <message>
        <source>Copy last transcript</source>
        <translation>复制上次转写</translation>
    </message>
    <message>
        <source>Pause ambient listening</source>
        <translation>暂停后台聆听</translation>
    </message>
    <message>
        <source>Start ambient listening</source>
        <translation>开始后台聆听</translation>
    </message>
    <message>
        <source>Restart voice detection</source>
        <translation>重启语音检测</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>No transcript yet</source>
        <translation>还没有转写内容</translation>
    </message>
    <message>
        <source>Your dictations land here once you have dictated something.</source>
        <translation>听写过后，内容会显示在这里。</translation>
    </message>
    <message>
        <source>Ambient listening is off</source>
        <translation>后台聆听已关闭</translation>
    </message>
    <message>
        <source>Nolvar listens only while you hold the hotkey. To listen hands-free, choose Wake word or Always on under Settings, Activation.</source>
        <translation>Nolvar 只在你按住快捷键时聆听。要免提聆听，请在 设置 → 启动方式 中选择唤醒词或始终开启。</translation>
    </message>
    <message>
        <source>Finish setting up first</source>
        <translation>请先完成设置</translation>
    </message>
    <message>
        <source>The settings open once the setup in the Nolvar window is done.</source>
        <translation>在 Nolvar 窗口中完成设置后即可打开设置。</translation>
    </message>
    <message>
        <source>Nolvar — %1</source>
        <translation>Nolvar — %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Voice detection restarted</source>
        <translation>已重启语音检测</translation>
    </message>
    <message>
        <source>Nolvar is listening for speech again with a fresh start.</source>
        <translation>Nolvar 已重新开始监听语音。</translation>
    </message>
    <message>
        <source>Voice detection could not be restarted</source>
        <translation>无法重启语音检测</translation>
    </message>
    <message>
        <source>Quit Nolvar and open it again to start voice detection afresh.</source>
        <translation>退出 Nolvar 后重新打开，即可重新启动语音检测。</translation>
    </message>
    <message>
        <source>Sign in to dictate</source>
        <translation>登录后即可听写</translation>
    </message>
    <message>
        <source>Voice detection has started afresh. In Keyboard mode Nolvar listens only while you hold the hotkey.</source>
        <translation>语音检测已重新启动。在键盘模式下，只有按住快捷键时 Nolvar 才会聆听。</translation>
    </message>
    <message>
        <source>Waiting for your keyring</source>
        <translation>正在等待密钥环</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerModel</name>
    <message>
        <source>Follows whatever the system picks</source>
        <translation>跟随系统的选择</translation>
    </message>
    <message>
        <source>Follows whatever the system picks (currently %1)</source>
        <translation>跟随系统的选择（当前为 %1）</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Currently the system default</source>
        <translation>当前为系统默认</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerSheet</name>
    <message>
        <source>Choose microphone</source>
        <translation>选择麦克风</translation>
    </message>
    <message>
        <source>Pick which mic Nolvar captures from. On Bluetooth headphones, choose your computer’s built-in mic to keep music and video in full stereo — the headset’s own mic would drop everything to mono.</source>
        <translation>选择 Nolvar 使用哪个麦克风。使用蓝牙耳机时，请选择电脑内置麦克风，以保持音乐和视频的完整立体声 — 耳机自带的麦克风会让所有声音降为单声道。</translation>
    </message>
</context>
<context>
    <name>NetworkReachability</name>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Detects offline / online transitions so the polish layer can degrade gracefully.</source>
        <translation>检测离线 / 在线切换，让润色功能平稳降级。</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>NolvarAlert</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OnboardingFlowView</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>OnboardingMessagePreview</name>
    <message>
        <source>Example email</source>
        <translation>示例邮件</translation>
    </message>
    <message>
        <source>Tomorrow’s presentation</source>
        <translation>明天的演示</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is ready for your review. Please let me know if you have any feedback before tomorrow’s meeting.</source>
        <translation>Maya，你好：

演示文稿已准备好，请你审阅。如果在明天开会前有任何意见，请告诉我。</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is complete. Please review it ahead of tomorrow’s meeting so we can confirm the next steps.</source>
        <translation>Maya，你好：

演示文稿已完成。请在明天开会前审阅，以便我们确认下一步。</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation’s ready. Take a look when you have a moment — we can go through your feedback tomorrow.</source>
        <translation>Maya，你好：

演示文稿好了。有空时看一下 — 明天我们可以一起过一下你的意见。</translation>
    </message>
    <message>
        <source>Maya — presentation’s ready. A quick review today, and we’re set for tomorrow.</source>
        <translation>Maya — 演示文稿好了。今天快速看一眼，明天就万事俱备。</translation>
    </message>
    <message>
        <source>Hey Maya,

All done with the presentation! Have a look when you get a chance. Let’s chat tomorrow.</source>
        <translation>嘿 Maya，

演示全部搞定！有空看看吧。明天聊。</translation>
    </message>
</context>
<context>
    <name>OnboardingPreviewToolbar</name>
    <message>
        <source>Onboarding preview controls</source>
        <translation>引导预览控件</translation>
    </message>
    <message>
        <source>PREVIEW · NOTHING IS SAVED</source>
        <translation>预览 · 不会保存任何内容</translation>
    </message>
    <message>
        <source>Previous preview screen</source>
        <translation>上一个预览界面</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Exit onboarding preview</source>
        <translation>退出引导预览</translation>
    </message>
    <message>
        <source>Next preview screen</source>
        <translation>下一个预览界面</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>OnboardingSessionClaim</name>
    <message>
        <source>%1 permission is still missing. Grant it in an earlier step or in your desktop’s settings, then try again.</source>
        <translation>仍缺少 %1 权限。请在之前的步骤或桌面设置中授予，然后重试。</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar 暂时无法在浮岛中开始录音，请稍后重试。</translation>
    </message>
</context>
<context>
    <name>OnboardingShell</name>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
</context>
<context>
    <name>OnboardingStoryView</name>
    <message>
        <source>Just speak, and Nolvar types it for you</source>
        <translation>只管说，Nolvar 替你打字</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>已选择 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingVoiceprintSampleStore</name>
    <message>
        <source>The voice sample could not be replaced.</source>
        <translation>无法替换语音样本。</translation>
    </message>
    <message>
        <source>The folder for voice samples could not be created.</source>
        <translation>无法创建语音样本文件夹。</translation>
    </message>
    <message>
        <source>Record %1 more voice samples before saving your voiceprint.</source>
        <translation>保存声纹前，请再录制 %1 个语音样本。</translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is on its way.</source>
        <translation>此页面即将推出。</translation>
    </message>
</context>
<context>
    <name>PaneOnItsWay</name>
    <message>
        <source>This pane is on its way.</source>
        <translation>此面板即将推出。</translation>
    </message>
</context>
<context>
    <name>PaneSettingsTexts</name>
    <message>
        <source>Max dictation length</source>
        <translation>最长听写时长</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation. Above this Nolvar will force-stop even if you’re still speaking.</source>
        <translation>单次听写的硬性上限。超过后即使你仍在说话，Nolvar 也会强制停止。</translation>
    </message>
    <message>
        <source>End-of-utterance pause</source>
        <translation>语句结束停顿</translation>
    </message>
    <message>
        <source>How long Nolvar waits after you stop speaking before sending the dictation.</source>
        <translation>你停止说话后，Nolvar 等待多久再发送听写。</translation>
    </message>
    <message>
        <source>Stitching window</source>
        <translation>拼接时长</translation>
    </message>
    <message>
        <source>If you start speaking again within this window, both utterances become one message.</source>
        <translation>如果在此时长内再次开始说话，两段语句会合并为一条消息。</translation>
    </message>
    <message>
        <source>Silence detection sensitivity</source>
        <translation>静音检测灵敏度</translation>
    </message>
    <message>
        <source>How strict Nolvar is about deciding you stopped. Lower = closes faster but may cut mid-sentence; higher = more patient, more tolerant of pauses.</source>
        <translation>Nolvar 判断你已停止说话的严格程度。越低 = 结束越快，但可能在句中截断；越高 = 越耐心，越能容忍停顿。</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>结束词置信度</translation>
    </message>
    <message>
        <source>Acoustic sensitivity</source>
        <translation>声学灵敏度</translation>
    </message>
    <message>
        <source>How confident the acoustic model must be before it wakes Nolvar. Lower = catches more voices and accents but may fire on similar-sounding words; higher = stricter.</source>
        <translation>声学模型唤醒 Nolvar 所需的把握程度。越低 = 能识别更多声音和口音，但可能被发音相近的词触发；越高 = 越严格。</translation>
    </message>
    <message>
        <source>Minimum confidence required for Nolvar to accept an end-word like “send”. Higher = fewer false-positive cuts on conversational speech.</source>
        <translation>Nolvar 接受“send”之类结束词所需的最低置信度。越高，对话中误切断越少。</translation>
    </message>
</context>
<context>
    <name>PasteFailedContent</name>
    <message>
        <source>Paste failed. Polished message: %1. Press Ctrl+Alt+V to insert.</source>
        <translation>粘贴失败。润色后的消息：%1。按 Ctrl+Alt+V 插入。</translation>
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
        <translation>Nolvar 无法确定哪个输入框处于焦点，因此没有输入；文本已在剪贴板中。</translation>
    </message>
    <message>
        <source>Accessibility permission denied</source>
        <translation>无障碍权限被拒绝</translation>
    </message>
    <message>
        <source>Couldn’t send the paste keys to the desktop.</source>
        <translation>无法向桌面发送粘贴按键。</translation>
    </message>
    <message>
        <source>Another window came to the front before the paste.</source>
        <translation>粘贴前另一个窗口切换到了前台。</translation>
    </message>
    <message>
        <source>Nolvar doesn’t paste into password or authentication fields; the text is on the clipboard.</source>
        <translation>Nolvar 不会粘贴到密码或身份验证输入框中；文本已在剪贴板中。</translation>
    </message>
    <message>
        <source>Sign in to paste dictations.</source>
        <translation>登录后才能粘贴听写内容。</translation>
    </message>
    <message>
        <source>The paste was sent but the text field didn’t change.</source>
        <translation>已发送粘贴，但文本框没有变化。</translation>
    </message>
</context>
<context>
    <name>PendingStepView</name>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>PerAppVisual</name>
    <message>
        <source>CHAT</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>MAIL</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>DOCS</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>代码</translation>
    </message>
</context>
<context>
    <name>PermissionBannerModel</name>
    <message>
        <source>%1 is required.</source>
        <translation>需要 %1。</translation>
    </message>
    <message>
        <source>Without it Nolvar can’t transcribe a single word.</source>
        <translation>没有它，Nolvar 一个字也无法转写。</translation>
    </message>
    <message>
        <source>Speech Recognition is required for wake words and end-word auto-stop.</source>
        <translation>唤醒词和结束词自动停止需要语音识别。</translation>
    </message>
    <message>
        <source>Accessibility is required to insert polished text into the focused app.</source>
        <translation>将润色后的文本插入焦点应用需要无障碍权限。</translation>
    </message>
    <message>
        <source>Keyboard access is required for the global hotkey to work while other apps are focused.</source>
        <translation>需要键盘访问权限，全局快捷键才能在其他应用位于前台时工作。</translation>
    </message>
</context>
<context>
    <name>PermissionGateModel</name>
    <message>
        <source>Checking the current permission state for this mode.</source>
        <translation>正在检查此模式的当前权限状态。</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. Wake Word needs Microphone and Speech Recognition before it starts.</source>
        <translation>下方各行来自一次实时权限快照。唤醒词启动前需要麦克风和语音识别。</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. This mode needs Microphone before dictation starts.</source>
        <translation>下方各行来自一次实时权限快照。此模式开始听写前需要麦克风。</translation>
    </message>
    <message>
        <source>Continue to Nolvar</source>
        <translation>继续使用 Nolvar</translation>
    </message>
    <message>
        <source>Checking permissions...</source>
        <translation>正在检查权限...</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Still need: %1</source>
        <translation>仍需要：%1</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>应用程序 ID</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>可执行文件</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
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
        <translation>麦克风</translation>
    </message>
    <message>
        <source>speech</source>
        <translation>语音识别</translation>
    </message>
    <message>
        <source>accessibility</source>
        <translation>无障碍</translation>
    </message>
    <message>
        <source>keyboard access</source>
        <translation>键盘访问</translation>
    </message>
</context>
<context>
    <name>PermissionRowView</name>
    <message>
        <source>CHECKING</source>
        <translation>检查中</translation>
    </message>
</context>
<context>
    <name>PermissionWatcher</name>
    <message>
        <source>GRANTED</source>
        <translation>已授予</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
</context>
<context>
    <name>PermissionWatcherTexts</name>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>语音识别</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>无障碍</translation>
    </message>
    <message>
        <source>Required to record dictation audio.</source>
        <translation>录制听写音频时需要。</translation>
    </message>
    <message>
        <source>Required to paste polished text into the focused app via Ctrl+V.</source>
        <translation>通过 Ctrl+V 将润色后的文本粘贴到焦点应用时需要。</translation>
    </message>
    <message>
        <source>Required to detect dictation and clipboard shortcuts from any app. No live read of what you actually type.</source>
        <translation>在任意应用中检测听写和剪贴板快捷键时需要。不会实时读取你实际输入的内容。</translation>
    </message>
    <message>
        <source>Permission watcher</source>
        <translation>权限监视器</translation>
    </message>
    <message>
        <source>Monitors mic / accessibility / speech / input-monitoring permission state.</source>
        <translation>监视麦克风 / 无障碍 / 语音识别 / 输入监控的权限状态。</translation>
    </message>
    <message>
        <source>Microphone permission not yet requested</source>
        <translation>尚未请求麦克风权限</translation>
    </message>
    <message>
        <source>Microphone permission denied. Open your desktop’s Sound settings → Input and choose a microphone that is not muted.</source>
        <translation>麦克风权限被拒绝。请打开桌面的声音设置 → 输入，选择未静音的麦克风。</translation>
    </message>
    <message>
        <source>Microphone permission state unknown</source>
        <translation>麦克风权限状态未知</translation>
    </message>
    <message>
        <source>Optional permissions pending: %1</source>
        <translation>待处理的可选权限：%1</translation>
    </message>
    <message>
        <source>Your desktop allows this, but the running Nolvar has not picked it up yet. Quit and relaunch Nolvar.</source>
        <translation>桌面已允许，但正在运行的 Nolvar 尚未获取到。请退出并重新启动 Nolvar。</translation>
    </message>
    <message>
        <source>Keyboard Access</source>
        <translation>键盘访问</translation>
    </message>
    <message>
        <source>Required for wake-word matching and end-word auto-stop, which listen on this computer only.</source>
        <translation>用于唤醒词匹配和结束词自动停止，二者只在这台电脑上聆听。</translation>
    </message>
</context>
<context>
    <name>PermissionsGateView</name>
    <message>
        <source>LET’S GET NOLVAR READY</source>
        <translation>让 NOLVAR 准备就绪</translation>
    </message>
    <message>
        <source>Required permissions for Nolvar.</source>
        <translation>Nolvar 所需的权限。</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>必需</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Which build is this?</source>
        <translation>这是哪个构建？</translation>
    </message>
    <message>
        <source>Nolvar reads each permission from this desktop session: a reachable capture source, the accessibility bus and input access. The rows below name the build that is running.</source>
        <translation>Nolvar 从此桌面会话读取各项权限：可用的采集源、无障碍总线和输入访问。下方各行列出正在运行的构建。</translation>
    </message>
</context>
<context>
    <name>PermissionsStepView</name>
    <message>
        <source>Let’s make your computer listen.</source>
        <translation>让你的电脑学会聆听。</translation>
    </message>
    <message>
        <source>A few permissions let Nolvar hear you and write wherever you work. You’re in control of each one.</source>
        <translation>授予几项权限后，Nolvar 就能听到你，并在你工作的任何地方写字。每一项都由你掌控。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Grant all four to continue (%1/%2)</source>
        <translation>授予全部四项后继续（%1/%2）</translation>
    </message>
    <message>
        <source>Continue with limited setup</source>
        <translation>以有限设置继续</translation>
    </message>
    <message>
        <source>Microphone is enough to start. The remaining grants unlock wake word, paste, and global hotkeys — grant them anytime in Settings → System.</source>
        <translation>有麦克风就可以开始了。其余权限可解锁唤醒词、粘贴和全局快捷键 — 随时可在 设置 → 系统 中授予。</translation>
    </message>
</context>
<context>
    <name>PillContent</name>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Voice not recognized</source>
        <translation>未识别的声音</translation>
    </message>
</context>
<context>
    <name>PolishIntensities</name>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>规整</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>重写</translation>
    </message>
    <message>
        <source>No AI for normal dictation. If a saved snippet matches, Nolvar uses Tidy to fill it from your speech.</source>
        <translation>普通听写不使用 AI。如果匹配到已保存的片段，Nolvar 会用“规整”根据你的话填写它。</translation>
    </message>
    <message>
        <source>Punctuation, filler removal, self-corrections. Words stay as you said them.</source>
        <translation>标点、去除口头语、自我更正。用词保持你说的原样。</translation>
    </message>
    <message>
        <source>Light grammar fixes. Voice preserved. About 95% your original words.</source>
        <translation>轻度语法修正。保留语气。约 95% 是你的原话。</translation>
    </message>
    <message>
        <source>Full polish with tone applied. Restructures for the target format (e.g. email).</source>
        <translation>应用语气的完整润色。按目标格式（如邮件）重新组织。</translation>
    </message>
</context>
<context>
    <name>PolishPane</name>
    <message>
        <source>Polish</source>
        <translation>润色</translation>
    </message>
    <message>
        <source>The voice Nolvar writes in by default — used for every app that has no per-app override. Apps with their own settings in Apps win when focused.</source>
        <translation>Nolvar 默认使用的写作语气 — 用于所有没有单独设置的应用。在“应用”中有自己设置的应用，处于焦点时以其为准。</translation>
    </message>
    <message>
        <source>Polish style</source>
        <translation>润色风格</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>语气</translation>
    </message>
    <message>
        <source>Polish in a named register — pick one below.</source>
        <translation>按指定语体润色 — 请在下方选择。</translation>
    </message>
    <message>
        <source>Custom prompt</source>
        <translation>自定义提示词</translation>
    </message>
    <message>
        <source>Use your own free-form polish instruction for every app.</source>
        <translation>对所有应用使用你自己写的润色指令。</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>自定义润色提示词</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation. Applies to every app that has no per-app prompt of its own. One paragraph max.</source>
        <translation>用平实的语言告诉 Nolvar 如何改写你的听写。适用于所有没有自己提示词的应用。最多一段。</translation>
    </message>
    <message>
        <source>Tone presets</source>
        <translation>语气预设</translation>
    </message>
    <message>
        <source>Default polish intensity</source>
        <translation>默认润色强度</translation>
    </message>
    <message>
        <source>How much Nolvar cleans up your text after transcription. Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting. Apps with their own intensity in Apps win when focused.</source>
        <translation>转写后 Nolvar 对文本的整理程度。“快速”在本地处理，除非匹配到已保存的片段，那次听写会用“规整”。“重写”会完全重新排版。在“应用”中有自己强度设置的应用，处于焦点时以其为准。</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>润色强度</translation>
    </message>
</context>
<context>
    <name>PolishPaneModel</name>
    <message>
        <source>Your tone choice could not be saved, so it may be lost when Nolvar quits.</source>
        <translation>无法保存你的语气选择，退出 Nolvar 后可能会丢失。</translation>
    </message>
</context>
<context>
    <name>PostAction</name>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>只粘贴，由你自己点发送。</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>粘贴后按 Enter — 用 Enter 提交表单或发送聊天。</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>按 Ctrl+Enter — 用于 Slack、ChatGPT、Linear 发送。</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>按 ⇧+Enter — 在 Enter 即发送的应用中换行。</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>先 Tab 再 Enter — Trello 卡片标题、Jira 摘要。</translation>
    </message>
</context>
<context>
    <name>PostActions</name>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>只粘贴，由你自己点发送。</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>粘贴后按 Enter — 用 Enter 提交表单或发送聊天。</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>按 Ctrl+Enter — 用于 Slack、ChatGPT、Linear 发送。</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>按 ⇧+Enter — 在 Enter 即发送的应用中换行。</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>先 Tab 再 Enter — Trello 卡片标题、Jira 摘要。</translation>
    </message>
</context>
<context>
    <name>PracticeStepModel</name>
    <message>
        <source>ok so quick update, the thing we talked about is basically done, i’ll send the details over in a bit and we can figure out next steps</source>
        <translation>嗯那个简单说一下，我们之前聊的那件事基本弄完了，我等会儿把细节发过去，然后我们再看下一步怎么弄</translation>
    </message>
    <message>
        <source>POLISHED · %1</source>
        <translation>已润色 · %1</translation>
    </message>
    <message>
        <source>Say the phrase below using %1 — the mode you picked. Nolvar will polish it in your “%2” tone, and you can re-polish it into any other tone right from the island.</source>
        <translation>用你选择的模式 %1 说出下面的短语。Nolvar 会以“%2”语气润色，你还可以直接在浮岛中改用其他任意语气重新润色。</translation>
    </message>
    <message>
        <source>Just start talking — no button. Nolvar begins when it hears your voice and stops on its own when you pause.</source>
        <translation>直接开口说 — 无需按钮。Nolvar 听到你的声音就开始，你停顿时自动停止。</translation>
    </message>
    <message>
        <source>Say “%1” out loud, then the phrase. Nolvar opens the moment it hears the wake word and closes when you pause.</source>
        <translation>大声说出“%1”，然后说这句话。Nolvar 一听到唤醒词就打开，你停顿时关闭。</translation>
    </message>
    <message>
        <source>Press and hold the button below and speak, then release when you’re done. In daily use: double-press-and-hold the touchpad or mouse, or hold %1.</source>
        <translation>按住下方按钮说话，说完松开。日常使用时：在触摸板或鼠标上双击按住，或按住 %1。</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>听写快捷键</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>在浮岛中完成</translation>
    </message>
    <message>
        <source>Just start talking…</source>
        <translation>直接开口说…</translation>
    </message>
    <message>
        <source>Waiting for the wake word…</source>
        <translation>正在等待唤醒词…</translation>
    </message>
    <message>
        <source>Hold the button to talk</source>
        <translation>按住按钮说话</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录音</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>已润色</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>等待唤醒词</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>正在聆听</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Microphone and Speech Recognition are needed for the wake word. Grant them in an earlier step, then come back.</source>
        <translation>唤醒词需要麦克风和语音识别权限。请在之前的步骤中授予后再回来。</translation>
    </message>
    <message>
        <source>Microphone access is needed. Grant it in an earlier step, then come back.</source>
        <translation>需要麦克风权限。请在之前的步骤中授予后再回来。</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the message again.</source>
        <translation>什么都没听到。请再说一遍这条消息。</translation>
    </message>
</context>
<context>
    <name>PracticeStepView</name>
    <message>
        <source>Try it for real.</source>
        <translation>来真的试一试。</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>试着说</translation>
    </message>
    <message>
        <source>Speak naturally in any language you chose — Nolvar cleans up the rough edges.</source>
        <translation>用你选择的任何语言自然地说 — Nolvar 会打磨粗糙之处。</translation>
    </message>
    <message>
        <source>How to do it · %1</source>
        <translation>操作方法 · %1</translation>
    </message>
    <message>
        <source>Your first draft</source>
        <translation>你的初稿</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>完成的文字会显示在这里。</translation>
    </message>
    <message>
        <source>Want a different feel? Tap a tone in the island below to hear it re-polished — that’s how you change tone anytime.</source>
        <translation>想换种感觉？点击下方浮岛中的语气即可听到重新润色的效果 — 随时都能这样切换语气。</translation>
    </message>
    <message>
        <source>%1/%2 samples</source>
        <translation>%1/%2 个样本</translation>
    </message>
    <message>
        <source>Listening — keep talking…</source>
        <translation>正在聆听 — 请继续说…</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <translation>按住说话</translation>
    </message>
    <message>
        <source>Not starting? Tap to record</source>
        <translation>没有开始？点击录音</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>数据与隐私</translation>
    </message>
    <message>
        <source>How Nolvar handles your audio, transcripts, and account data.</source>
        <translation>Nolvar 如何处理你的音频、转写内容和账户数据。</translation>
    </message>
    <message>
        <source>RETENTION</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Audio retention</source>
        <translation>音频保留</translation>
    </message>
    <message>
        <source>Recordings are deleted from our servers immediately after polish.</source>
        <translation>录音在润色后立即从我们的服务器删除。</translation>
    </message>
    <message>
        <source>Zero retention</source>
        <translation>零保留</translation>
    </message>
    <message>
        <source>Local history</source>
        <translation>本地历史记录</translation>
    </message>
    <message>
        <source>Dictations stay on this computer.</source>
        <translation>听写内容保留在此电脑上。</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Write local diagnostic log</source>
        <translation>写入本地诊断日志</translation>
    </message>
    <message>
        <source>Share diagnostics with Nolvar</source>
        <translation>与 Nolvar 共享诊断信息</translation>
    </message>
    <message>
        <source>Periodically sends the recent event log (never your recordings or dictated text — content is stripped before it is written) so we can fix problems on real setups. One snapshot per account, replaced on every upload.</source>
        <translation>定期发送最近的事件日志（绝不包含你的录音或听写文本 — 内容在写入前即被剥离），以便我们在真实环境中修复问题。每个账户只保留一份快照，每次上传都会替换。</translation>
    </message>
    <message>
        <source>COMPLIANCE</source>
        <translation>合规</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>GDPR</translation>
    </message>
    <message>
        <source>Data export + delete on request.</source>
        <translation>可应要求导出和删除数据。</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>始终适用</translation>
    </message>
</context>
<context>
    <name>PrivacyPaneModel</name>
    <message>
        <source>Stores recent app events on this computer for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>在此电脑上保存最近的应用事件，用于支持工单。如果不希望在磁盘上留下记录，请关闭。</translation>
    </message>
    <message>
        <source>Stores recent app events to %1 for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>将最近的应用事件保存到 %1，用于支持工单。如果不希望在磁盘上留下记录，请关闭。</translation>
    </message>
</context>
<context>
    <name>ReadinessTexts</name>
    <message>
        <source>Starting up</source>
        <translation>正在启动</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>正在启动麦克风</translation>
    </message>
    <message>
        <source>Loading wake-word recogniser</source>
        <translation>正在加载唤醒词识别器</translation>
    </message>
    <message>
        <source>Warming up voice detection</source>
        <translation>正在预热语音检测</translation>
    </message>
    <message>
        <source>Calibrating voice gate</source>
        <translation>正在校准语音门控</translation>
    </message>
    <message>
        <source>Downloading voice model</source>
        <translation>正在下载语音模型</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>允许使用麦克风</translation>
    </message>
    <message>
        <source>Microphone denied</source>
        <translation>麦克风被拒绝</translation>
    </message>
    <message>
        <source>Mic unavailable</source>
        <translation>麦克风不可用</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>允许无障碍</translation>
    </message>
    <message>
        <source>Accessibility denied</source>
        <translation>无障碍被拒绝</translation>
    </message>
    <message>
        <source>Allow Speech Recognition</source>
        <translation>允许语音识别</translation>
    </message>
    <message>
        <source>Speech Recognition denied</source>
        <translation>语音识别被拒绝</translation>
    </message>
    <message>
        <source>Enroll your voice</source>
        <translation>录入你的声音</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Backend unavailable</source>
        <translation>服务器不可用</translation>
    </message>
    <message>
        <source>Storage error</source>
        <translation>存储错误</translation>
    </message>
    <message>
        <source>Headset mic guarded</source>
        <translation>耳机麦克风已保护</translation>
    </message>
    <message>
        <source>Listening stopped</source>
        <translation>已停止聆听</translation>
    </message>
    <message>
        <source>Allow Keyboard Access</source>
        <translation>允许键盘访问</translation>
    </message>
    <message>
        <source>Keyboard Access denied</source>
        <translation>键盘访问被拒绝</translation>
    </message>
</context>
<context>
    <name>RecentDictationsModel</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Not delivered: Nolvar quit before this dictation was finished</source>
        <translation>未送达：此次听写完成前 Nolvar 已退出</translation>
    </message>
    <message>
        <source>Not delivered: the text was left in the clipboard to paste by hand</source>
        <translation>未送达：文本已留在剪贴板中，可手动粘贴</translation>
    </message>
</context>
<context>
    <name>RetryError</name>
    <message>
        <source>Couldn’t bring %1 to the foreground for paste.</source>
        <translation>无法将 %1 切换到前台以进行粘贴。</translation>
    </message>
    <message>
        <source>This event isn’t retryable.</source>
        <translation>此事件无法重试。</translation>
    </message>
    <message>
        <source>Audio file no longer exists — can’t re-transcribe.</source>
        <translation>音频文件已不存在 — 无法重新转写。</translation>
    </message>
</context>
<context>
    <name>RightRailModel</name>
    <message>
        <source>Unlocked — your voice signature is active.</source>
        <translation>已解锁 — 你的声音特征已启用。</translation>
    </message>
    <message>
        <source>Discover how you use your voice.</source>
        <translation>了解你是如何使用声音的。</translation>
    </message>
    <message>
        <source>UNLOCKED</source>
        <translation>已解锁</translation>
    </message>
    <message>
        <source>Unlocks in %1 words</source>
        <translation>再说 %1 个词后解锁</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <comment>unit after a count of days</comment>
        <translation>
            <numerusform>天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RightRailView</name>
    <message>
        <source>· Session</source>
        <translation>· 会话</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>总字数</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>词/分钟</translation>
    </message>
    <message>
        <source>Voice profile</source>
        <translation>语音档案</translation>
    </message>
    <message>
        <source>Your Voice Profile</source>
        <translation>你的语音档案</translation>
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
        <translation>搜索</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
</context>
<context>
    <name>ServiceHealth</name>
    <message>
        <source>Degraded: %1</source>
        <translation>降级：%1</translation>
    </message>
    <message>
        <source>Failed (retry in %1s): %2</source>
        <translation>失败（%1 秒后重试）：%2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Fatal: %1</source>
        <translation>致命：%1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>未启动</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>One or more services in fatal state</source>
        <translation>一个或多个服务处于致命状态</translation>
    </message>
</context>
<context>
    <name>ServiceHealthPane</name>
    <message>
        <source>Service health</source>
        <translation>服务状态</translation>
    </message>
    <message>
        <source>Live status of every critical background service. Tap Restart on any service that’s stuck in an error state.</source>
        <translation>所有关键后台服务的实时状态。如有服务卡在错误状态，请点击“重启”。</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>总体</translation>
    </message>
    <message>
        <source>Restarting…</source>
        <translation>正在重启…</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>No services registered yet.</source>
        <translation>还没有已注册的服务。</translation>
    </message>
    <message>
        <source>Services register themselves on startup. If this list stays empty, check that ambient listening is enabled.</source>
        <translation>服务会在启动时自行注册。如果此列表一直为空，请检查后台聆听是否已启用。</translation>
    </message>
    <message>
        <source>Service health is rebuilt fresh on every app launch. Background recovery (retry, watchdog, auto-restart) runs automatically for most failures — the Restart button is for cases where automatic recovery has exhausted its budget.</source>
        <translation>服务状态在每次启动应用时重新生成。大多数故障会自动进行后台恢复（重试、看门狗、自动重启）— “重启”按钮用于自动恢复已用尽次数的情况。</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>文件有 %1 字节，超过了 %2</translation>
    </message>
    <message>
        <source>the file nests %1 lists or maps, more than %2</source>
        <translation>文件嵌套了 %1 个列表或映射，超过了 %2</translation>
    </message>
    <message>
        <source>the file holds a stored value of a kind Nolvar never writes (%1)</source>
        <translation>文件中有 Nolvar 从不写入的类型的值（%1）</translation>
    </message>
    <message>
        <source>a stored value is cut short or damaged</source>
        <translation>某个存储的值被截断或已损坏</translation>
    </message>
    <message>
        <source>a stored list claims %1 entries, more than it holds</source>
        <translation>某个存储的列表声称有 %1 项，多于其实际内容</translation>
    </message>
    <message>
        <source>the file nests lists or maps more than %1 deep</source>
        <translation>文件中列表或映射的嵌套深度超过 %1 层</translation>
    </message>
</context>
<context>
    <name>SettingsPaneTexts</name>
    <message>
        <source>Activation</source>
        <translation>启动方式</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>润色</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>粘贴后</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Smart Typing</source>
        <translation>智能输入</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>数据与隐私</translation>
    </message>
    <message>
        <source>Voice Lab</source>
        <translation>语音实验室</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>运行状况</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>开发者</translation>
    </message>
</context>
<context>
    <name>SettingsRootView</name>
    <message>
        <source>· Settings</source>
        <translation>· 设置</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>诊断</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>SidebarModel</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>洞察</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>词典</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>更新到 %1</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>安装 %1</translation>
    </message>
    <message>
        <source>Package updates</source>
        <translation>软件包更新</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Check updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Checking updates</source>
        <translation>正在检查更新</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>更新已关闭（开发版）</translation>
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
        <translation>欢迎回来。</translation>
    </message>
    <message>
        <source>Your voice. Your Nolvar.</source>
        <translation>你的声音。你的 Nolvar。</translation>
    </message>
    <message>
        <source>Your session expired. Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>你的会话已过期。请重新登录以继续听写 — 设置和语音档案保留在此电脑上。你将在浏览器中完成登录并自动返回这里。</translation>
    </message>
    <message>
        <source>Sign in to start turning speech into finished writing. Your browser will open, then bring you right back here.</source>
        <translation>登录后即可把语音变成完成的文字。浏览器会打开，然后直接带你回到这里。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>通过 Apple 继续</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>通过 Google 继续</translation>
    </message>
    <message>
        <source>Opening your browser…</source>
        <translation>正在打开浏览器…</translation>
    </message>
    <message>
        <source>Finish in your browser — you’ll come back here automatically.</source>
        <translation>请在浏览器中完成 — 完成后会自动返回这里。</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>正在完成登录…</translation>
    </message>
    <message>
        <source>Nothing happened? Start over</source>
        <translation>没有反应？重新开始</translation>
    </message>
    <message>
        <source>By signing in you agree to our Terms and Privacy Policy.</source>
        <translation>登录即表示你同意我们的条款和隐私政策。</translation>
    </message>
    <message>
        <source>You signed out.</source>
        <translation>你已退出登录。</translation>
    </message>
    <message>
        <source>Sign in to dictate.</source>
        <translation>登录后即可听写。</translation>
    </message>
    <message>
        <source>Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>重新登录即可继续听写——你的设置和声音档案会保留在这台电脑上。你将在浏览器中完成登录，然后自动返回这里。</translation>
    </message>
    <message>
        <source>Sign in to keep turning speech into finished writing — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>登录即可继续把语音变成成稿——你的设置和声音档案会保留在这台电脑上。你将在浏览器中完成登录，然后自动返回这里。</translation>
    </message>
    <message>
        <source>Waiting for your keyring.</source>
        <translation>正在等待密钥环。</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which is locked or isn’t answering yet. Unlock it and you’re back in by yourself — there’s no need to sign in again.</source>
        <translation>Nolvar 将你的登录信息保存在密钥环中，但密钥环已锁定或尚未响应。解锁后你会自动恢复登录，无需重新登录。</translation>
    </message>
</context>
<context>
    <name>SignedInCard</name>
    <message>
        <source>Signed in</source>
        <translation>已登录</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Use another account</source>
        <translation>使用其他账户</translation>
    </message>
    <message>
        <source>You can continue with this account or sign out and connect a different Apple/Google account.</source>
        <translation>你可以继续使用此账户，或退出登录并关联另一个 Apple/Google 账户。</translation>
    </message>
</context>
<context>
    <name>SilencePauseSettings</name>
    <message>
        <source>%1 S</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>SingleInstanceRule</name>
    <message>
        <source>Another program took Nolvar’s place</source>
        <translation>另一个程序占用了 Nolvar 的位置</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>未知程序</translation>
    </message>
    <message>
        <source>%1 (process %2) holds the name Nolvar uses on the session bus, but it is not Nolvar. Nolvar hands it nothing and runs on its own; quit that program before you start Nolvar again.</source>
        <translation>%1（进程 %2）占用了 Nolvar 在会话总线上使用的名称，但它不是 Nolvar。Nolvar 不会向它传递任何内容，并独自运行；请先退出该程序，再重新启动 Nolvar。</translation>
    </message>
</context>
<context>
    <name>SnippetEditorModel</name>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>%1 行 · %2 个字符</translation>
    </message>
    <message>
        <source>Edit snippet</source>
        <translation>编辑片段</translation>
    </message>
    <message>
        <source>Teach Nolvar a snippet</source>
        <translation>教 Nolvar 一个片段</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n 个字符</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetEditorSheet</name>
    <message>
        <source>Say a short trigger — get a full block of text back.</source>
        <translation>说一个简短的触发词，得到一整段文字。</translation>
    </message>
    <message>
        <source>Click to disable (won’t fire)</source>
        <translation>点击停用（不会触发）</translation>
    </message>
    <message>
        <source>Click to enable</source>
        <translation>点击启用</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>WHEN YOU SAY</source>
        <translation>当你说</translation>
    </message>
    <message>
        <source>your trigger</source>
        <translation>你的触发词</translation>
    </message>
    <message>
        <source>your expansion text</source>
        <translation>你的展开文本</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>触发词</translation>
    </message>
    <message>
        <source>sig</source>
        <translation>sig</translation>
    </message>
    <message>
        <source>EXPANSION</source>
        <translation>展开内容</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Verbatim</source>
        <translation>原样</translation>
    </message>
    <message>
        <source>Fill from speech</source>
        <translation>用语音填写</translation>
    </message>
    <message>
        <source>Always insert the body exactly as written (signatures, addresses, canned replies).</source>
        <translation>始终按原样插入正文（签名、地址、固定回复）。</translation>
    </message>
    <message>
        <source>Always treat the body as a format and organize your dictation into its sections. A match uses Tidy when the app is set to Fast.</source>
        <translation>始终把正文当作格式，将你的听写整理到各个部分中。应用设为“快速”时，匹配后会使用“规整”。</translation>
    </message>
    <message>
        <source>Nolvar decides: insert the text as-is, or fill a template from your dictation. A match can use Tidy even when the app is set to Fast.</source>
        <translation>由 Nolvar 决定：原样插入文本，或用你的听写填写模板。即使应用设为“快速”，匹配后也可能使用“规整”。</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>INSERT VARIABLE</source>
        <translation>插入变量</translation>
    </message>
    <message>
        <source>Variables resolve at the moment you dictate.</source>
        <translation>变量在你听写的那一刻解析。</translation>
    </message>
    <message numerus="yes">
        <source>Fire in %n apps</source>
        <translation>
            <numerusform>在 %n 个应用中触发</numerusform>
        </translation>
    </message>
    <message>
        <source>Fire in all apps</source>
        <translation>在所有应用中触发</translation>
    </message>
    <message>
        <source>PICK APPS</source>
        <translation>选择应用</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Custom app IDs</source>
        <translation>自定义应用 ID</translation>
    </message>
    <message>
        <source>Comma-separated desktop app IDs. For apps not in the list above.</source>
        <translation>以逗号分隔的桌面应用 ID。用于上方列表中没有的应用。</translation>
    </message>
    <message>
        <source>Save snippet</source>
        <translation>保存片段</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>请填写两个字段</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n 个字符</numerusform>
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
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>use</source>
        <translation>次使用</translation>
    </message>
    <message>
        <source>uses</source>
        <translation>次使用</translation>
    </message>
    <message>
        <source>snippet</source>
        <translation>个片段</translation>
    </message>
    <message>
        <source>snippets</source>
        <translation>个片段</translation>
    </message>
    <message>
        <source>trigger fired</source>
        <translation>次触发</translation>
    </message>
    <message>
        <source>triggers fired</source>
        <translation>次触发</translation>
    </message>
    <message>
        <source>saved typing</source>
        <translation>节省的打字</translation>
    </message>
    <message>
        <source>Couldn’t export the snippets: %1</source>
        <translation>无法导出片段：%1</translation>
    </message>
</context>
<context>
    <name>SnippetVariableResolver</name>
    <message>
        <source>Today’s date</source>
        <translation>今天的日期</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>当前时间</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Whatever you copied last</source>
        <translation>你最后复制的内容</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>当前应用</translation>
    </message>
    <message>
        <source>Your email</source>
        <translation>你的邮箱</translation>
    </message>
    <message>
        <source>From your Nolvar sign-in</source>
        <translation>来自你的 Nolvar 登录信息</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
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
        <translation>%1 行 · %2 个字符</translation>
    </message>
    <message>
        <source>NEVER FIRED</source>
        <translation>从未触发</translation>
    </message>
    <message>
        <source>· Snippets</source>
        <translation>· 片段</translation>
    </message>
    <message>
        <source>Speak short. Send long.</source>
        <translation>说得短，发得长。</translation>
    </message>
    <message>
        <source>Trigger any block of text with a short voice cue.</source>
        <translation>用一句简短的语音提示调出任意一段文字。</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>导入 CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>导出 CSV…</translation>
    </message>
    <message>
        <source>+  New snippet</source>
        <translation>+  新建片段</translation>
    </message>
    <message>
        <source>LIVE IN DICTATION</source>
        <translation>听写中生效</translation>
    </message>
    <message>
        <source>Say the trigger anywhere</source>
        <translation>在任意位置说出触发词</translation>
    </message>
    <message>
        <source>Search triggers or body…</source>
        <translation>搜索触发词或正文…</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>最常用</translation>
    </message>
    <message>
        <source>A → Z</source>
        <translation>A → Z</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>还没有片段</translation>
    </message>
    <message>
        <source>Define a trigger like “sig” — say it once, get your full email signature back. Great for addresses, intros, and prompt templates.</source>
        <translation>定义一个像“sig”这样的触发词 — 说一次，就能得到完整的邮件签名。非常适合地址、自我介绍和提示词模板。</translation>
    </message>
    <message>
        <source>Create first snippet</source>
        <translation>创建第一个片段</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>没有与“%1”匹配的结果。</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>All snippets</source>
        <translation>所有片段</translation>
    </message>
    <message>
        <source>Use your snippet for this template?</source>
        <translation>对此模板使用你的片段？</translation>
    </message>
    <message>
        <source>Already in Nolvar</source>
        <translation>Nolvar 中已有</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>One of your snippets already says this.</source>
        <translation>你的某个片段已经是这个内容。</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>两个都保留</translation>
    </message>
    <message>
        <source>Use mine</source>
        <translation>用我的</translation>
    </message>
    <message>
        <source>Export snippets</source>
        <translation>导出片段</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>更多操作</translation>
    </message>
</context>
<context>
    <name>SoundClassifier</name>
    <message>
        <source>Warming up</source>
        <translation>正在预热</translation>
    </message>
    <message>
        <source>Voice detection recovery pending</source>
        <translation>语音检测等待恢复</translation>
    </message>
    <message>
        <source>Voice detection</source>
        <translation>语音检测</translation>
    </message>
    <message>
        <source>Detects when you’re speaking so wake-words and always-on can react. Uses an on-device speech model and sound heuristics.</source>
        <translation>检测你何时在说话，以便唤醒词和始终开启做出反应。使用设备端语音模型和声音启发式规则。</translation>
    </message>
    <message>
        <source>Voice detection waiting for microphone audio</source>
        <translation>语音检测正在等待麦克风音频</translation>
    </message>
    <message>
        <source>Voice detection stopped — auto-restart in flight</source>
        <translation>语音检测已停止 — 正在自动重启</translation>
    </message>
</context>
<context>
    <name>SpeakChip</name>
    <message>
        <source>Speak</source>
        <translation>说话</translation>
    </message>
    <message>
        <source>Speak   %1</source>
        <translation>说话   %1</translation>
    </message>
</context>
<context>
    <name>SpeakerModelFolder</name>
    <message>
        <source>Place a speaker model (%1 or %2) in %3.</source>
        <translation>请将说话人模型（%1 或 %2）放到 %3 中。</translation>
    </message>
    <message>
        <source>Speaker model missing</source>
        <translation>缺少说话人模型</translation>
    </message>
    <message>
        <source>No speaker model is installed, so your voice cannot be told from others. %1</source>
        <translation>未安装说话人模型，因此无法将你的声音与他人区分。%1</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifier</name>
    <message>
        <source>Owner voice</source>
        <translation>本人声音</translation>
    </message>
    <message>
        <source>Recognises your voice in hands-free dictation.</source>
        <translation>在免提听写中识别你的声音。</translation>
    </message>
    <message>
        <source>No speaker model is installed in the models folder: your voice cannot be recognised.</source>
        <translation>模型文件夹中未安装说话人模型：无法识别你的声音。</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifierService</name>
    <message>
        <source>Couldn’t decode audio at %1.</source>
        <translation>无法解码 %1 处的音频。</translation>
    </message>
    <message>
        <source>Need at least one enrollment sample.</source>
        <translation>至少需要一个录入样本。</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheet</name>
    <message>
        <source>Languages I speak</source>
        <translation>我说的语言</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>搜索语言</translation>
    </message>
    <message>
        <source>Speech recognition listens for your languages — guessing is unreliable on short clips.</source>
        <translation>语音识别会按你的语言识别——短片段上靠猜测并不可靠。</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheetModel</name>
    <message>
        <source>ACTIVE (PRIMARY)</source>
        <translation>已启用（主要）</translation>
    </message>
    <message>
        <source>ACTIVE (PRIMARY FIRST)</source>
        <translation>已启用（主要在前）</translation>
    </message>
</context>
<context>
    <name>StepChoiceSaver</name>
    <message>
        <source>Your choice could not be saved, so Nolvar may not remember it. Continue again to go on anyway.</source>
        <translation>无法保存你的选择，Nolvar 可能记不住它。再次点击“继续”即可照常进行。</translation>
    </message>
</context>
<context>
    <name>StepLabels</name>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>语气</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>First App</source>
        <translation>第一个应用</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckModel</name>
    <message>
        <source>I heard you say %1, but I wrote %2.</source>
        <translation>我听到你说的是“%1”，但我写成了“%2”。</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckSheet</name>
    <message>
        <source>Should I learn this?</source>
        <translation>要我学会这个吗？</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>I heard you say</source>
        <translation>我听到你说</translation>
    </message>
    <message>
        <source>but I wrote</source>
        <translation>但我写成了</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Teach Nolvar</source>
        <translation>教给 Nolvar</translation>
    </message>
    <message>
        <source>teach</source>
        <translation>教</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>全部处理完了</translation>
    </message>
    <message>
        <source>I’ll keep listening.</source>
        <translation>我会继续留意。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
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
        <translation>正在生成建议…</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>没有建议</translation>
    </message>
</context>
<context>
    <name>SuggestionRow</name>
    <message>
        <source>Suggestion %1: %2</source>
        <translation>建议 %1：%2</translation>
    </message>
    <message>
        <source>Press Tab to accept</source>
        <translation>按 Tab 接受</translation>
    </message>
    <message>
        <source>Press Control %1 to insert</source>
        <translation>按 Ctrl+%1 插入</translation>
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
        <translation>系统</translation>
    </message>
    <message>
        <source>OS permissions and updates.</source>
        <translation>系统权限和更新。</translation>
    </message>
    <message>
        <source>REQUIRED PERMISSIONS</source>
        <translation>必需的权限</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Current build</source>
        <translation>当前构建</translation>
    </message>
</context>
<context>
    <name>SystemPaneModel</name>
    <message>
        <source>CHECKING</source>
        <translation>检查中</translation>
    </message>
    <message>
        <source>No update server</source>
        <translation>无更新服务器</translation>
    </message>
    <message>
        <source>Update server: %1</source>
        <translation>更新服务器：%1</translation>
    </message>
</context>
<context>
    <name>TonePresetLocalization</name>
    <message>
        <source>Casual</source>
        <translation>随意</translation>
    </message>
    <message>
        <source>Quick &amp; friendly</source>
        <translation>简短友好</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>轻松职场</translation>
    </message>
    <message>
        <source>Polished but human</source>
        <translation>得体但有人情味</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>正式</translation>
    </message>
    <message>
        <source>Email-grade</source>
        <translation>邮件级</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>专业</translation>
    </message>
    <message>
        <source>Buttoned-up</source>
        <translation>一丝不苟</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>干脆</translation>
    </message>
    <message>
        <source>Short &amp; strong</source>
        <translation>简短有力</translation>
    </message>
</context>
<context>
    <name>ToneStepView</name>
    <message>
        <source>Make it sound like you.</source>
        <translation>让它听起来像你。</translation>
    </message>
    <message>
        <source>Same thought, a different feeling. Pick your everyday tone and watch the example change.</source>
        <translation>同样的想法，不同的感觉。选择你日常的语气，看看示例如何变化。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>TrackpadHoldDemo</name>
    <message>
        <source>Good. Now click again and keep holding.</source>
        <translation>很好。现在再点击一次并保持按住。</translation>
    </message>
    <message>
        <source>Holding. Speak while this stays lit.</source>
        <translation>正在按住。在它亮着时说话。</translation>
    </message>
    <message>
        <source>Perfect. Release finishes the phrase.</source>
        <translation>完美。松开即结束这句话。</translation>
    </message>
    <message>
        <source>Try it here: click, then click-and-hold.</source>
        <translation>在这里试试：点击，然后点击并按住。</translation>
    </message>
</context>
<context>
    <name>TrackpadPracticeArea</name>
    <message>
        <source>Click · hold · release</source>
        <translation>点击 · 按住 · 松开</translation>
    </message>
    <message>
        <source>Double-press and hold to dictate</source>
        <translation>双击按住听写</translation>
    </message>
</context>
<context>
    <name>TranslateTarget</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>My second language</source>
        <translation>我的第二语言</translation>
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
        <translation>· 试试听写</translation>
    </message>
</context>
<context>
    <name>TryDictationModel</name>
    <message>
        <source>Start a dictation right from this window. The result lands in your clipboard so you can paste anywhere.</source>
        <translation>直接从这个窗口开始听写。结果会放入剪贴板，你可以粘贴到任何地方。</translation>
    </message>
    <message>
        <source>Speak naturally — Nolvar is recording. Tap Stop when you’re done.</source>
        <translation>自然地说 — Nolvar 正在录音。说完后点击“停止”。</translation>
    </message>
    <message>
        <source>Polishing… cleaning up filler and applying your tone.</source>
        <translation>正在润色… 去除口头语并应用你的语气。</translation>
    </message>
    <message>
        <source>Polished: “%1”</source>
        <translation>已润色：“%1”</translation>
    </message>
    <message>
        <source>Start dictating</source>
        <translation>开始听写</translation>
    </message>
    <message>
        <source>Stop &amp; polish</source>
        <translation>停止并润色</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>TryItStateLabel</name>
    <message>
        <source>READY</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>正在聆听</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>正在润色</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>This build has no updater of its own. Updates come from your package manager or from the project’s releases.</source>
        <translation>此构建没有自带更新程序。更新来自你的软件包管理器或项目的发布版本。</translation>
    </message>
    <message>
        <source>Update checker is busy or unavailable.</source>
        <translation>更新检查程序忙碌或不可用。</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UrlError</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>请求已取消。</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>请求超时。</translation>
    </message>
    <message>
        <source>A server with the specified hostname could not be found.</source>
        <translation>找不到指定主机名的服务器。</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>无法连接到服务器。</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>网络连接已中断。</translation>
    </message>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>似乎没有连接到互联网。</translation>
    </message>
    <message>
        <source>A secure connection to the server cannot be made.</source>
        <translation>无法与服务器建立安全连接。</translation>
    </message>
    <message>
        <source>The server returned a bad response.</source>
        <translation>服务器返回了错误的响应。</translation>
    </message>
    <message>
        <source>The URL is not supported.</source>
        <translation>不支持此 URL。</translation>
    </message>
    <message>
        <source>Too many HTTP redirects.</source>
        <translation>HTTP 重定向次数过多。</translation>
    </message>
    <message>
        <source>The server requires authentication.</source>
        <translation>服务器要求身份验证。</translation>
    </message>
    <message>
        <source>The server requires a client certificate.</source>
        <translation>服务器要求客户端证书。</translation>
    </message>
    <message>
        <source>The server can only be reached over a secure connection.</source>
        <translation>只能通过安全连接访问此服务器。</translation>
    </message>
</context>
<context>
    <name>UserSession</name>
    <message>
        <source>Couldn’t reach Nolvar’s servers to delete your account. Please sign in again and retry the delete from Account → Delete account data.</source>
        <translation>无法连接 Nolvar 服务器来删除你的账户。请重新登录，然后在 账户 → 删除账户数据 中重试。</translation>
    </message>
</context>
<context>
    <name>VoiceCommandStore</name>
    <message>
        <source>Add a command name.</source>
        <translation>请添加命令名称。</translation>
    </message>
    <message>
        <source>Add at least one trigger phrase.</source>
        <translation>请至少添加一个触发短语。</translation>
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
        <translation>阈值 %1</translation>
    </message>
    <message>
        <source>Currently enrolled with %1 templates. Re-enrolling replaces them.</source>
        <translation>当前已用 %1 个模板录入。重新录入会替换它们。</translation>
    </message>
    <message>
        <source>A voice profile cannot be made on this computer until a speaker model is installed. %1</source>
        <translation>安装说话人模型之前，此电脑无法创建语音档案。%1</translation>
    </message>
    <message>
        <source>%1 phrases recorded. Nolvar keeps sharpening your voiceprint as you use it — %2 templates so far.</source>
        <translation>已录制 %1 个短语。Nolvar 会在你使用过程中不断完善你的声纹 — 目前共 %2 个模板。</translation>
    </message>
    <message>
        <source>Threshold set to %1 dB · noise %2 dB · speech %3 dB</source>
        <translation>阈值设为 %1 dB · 噪声 %2 dB · 语音 %3 dB</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>重新录入</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Pick at least one language</source>
        <translation>请至少选择一种语言</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Test my voice</source>
        <translation>测试我的声音</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>开始测试</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>再测一次</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>That was too short — read the whole line, then press Stop.</source>
        <translation>太短了 — 请读完整行，然后点击“停止”。</translation>
    </message>
    <message>
        <source>We couldn’t hear you — check your microphone and read the line again.</source>
        <translation>没听到你的声音 — 请检查麦克风并再读一遍。</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlowView</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Teach Nolvar your voice</source>
        <translation>让 Nolvar 认识你的声音</translation>
    </message>
    <message>
        <source>We’ll record short samples in the languages you speak — different volumes and intonations — so always-listening fires for YOUR voice and ignores everyone else (TV, Instagram, coworkers).</source>
        <translation>我们会用你说的语言录制简短样本 — 不同音量和语调 — 让持续聆听只对“你”的声音做出反应，而忽略其他人（电视、Instagram、同事）。</translation>
    </message>
    <message>
        <source>Which languages do you speak?</source>
        <translation>你说哪些语言？</translation>
    </message>
    <message>
        <source>We’ll record %1 short samples per language at different intonations. Your voiceprint then knows you across all of them.</source>
        <translation>每种语言我们会以不同语调录制 %1 个简短样本。之后你的声纹在所有这些语言中都能认出你。</translation>
    </message>
    <message>
        <source>Picked: %1</source>
        <translation>已选：%1</translation>
    </message>
    <message>
        <source>%1 quick phrases — about a minute</source>
        <translation>%1 个简短短语 — 大约一分钟</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>正在保存声纹...</translation>
    </message>
    <message>
        <source>No voice profile on this computer yet</source>
        <translation>此电脑上还没有语音档案</translation>
    </message>
    <message>
        <source>Voiceprint built</source>
        <translation>声纹已建立</translation>
    </message>
    <message>
        <source>MIC TUNED FOR THIS DEVICE</source>
        <translation>麦克风已针对此设备调校</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>测试结果</translation>
    </message>
    <message>
        <source>Test it</source>
        <translation>测试一下</translation>
    </message>
    <message>
        <source>Speak any phrase to verify your voice scores above the threshold.</source>
        <translation>说任意一句话，验证你的声音得分是否高于阈值。</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>BELOW THRESHOLD</source>
        <translation>低于阈值</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>全部就绪</translation>
    </message>
    <message>
        <source>Always-listening will now fire only when YOU speak. Your voiceprint adapts as you use the app — every successful dictation refines it.</source>
        <translation>持续聆听现在只会在“你”说话时触发。你的声纹会随使用而适应 — 每次成功听写都会让它更精准。</translation>
    </message>
    <message>
        <source>Adjustable later in Settings → Voice Lab.</source>
        <translation>稍后可在 设置 → Voice Lab 中调整。</translation>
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
        <translation>空格</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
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
        <translation>在“%1”中找不到按键。</translation>
    </message>
    <message>
        <source>Unknown key “%1”.</source>
        <translation>未知按键“%1”。</translation>
    </message>
    <message>
        <source>Add at least one key.</source>
        <translation>请至少添加一个按键。</translation>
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
        <translation>这些参数影响 Nolvar 如何判断一段音频是否是语音、是否是你的声音。默认值已针对数千种麦克风与房间组合调校，适用于大多数环境 — 只有在你确认并能描述某个问题时才修改。</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>全部恢复默认</translation>
    </message>
    <message>
        <source>Reset all advanced tuning?</source>
        <translation>重置所有高级调校？</translation>
    </message>
    <message>
        <source>Your customised values for all 10 advanced sliders will be cleared. Nolvar will fall back to your enrolment baseline (if you enrolled) or the shipped defaults. Sliders change immediately on the next utterance.</source>
        <translation>10 个高级滑块的自定义值将全部清除。Nolvar 会回退到你录入时的基准（如已录入）或出厂默认值。滑块在下一句话时立即生效。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>VoiceLabAlwaysOnPanelModel</name>
    <message>
        <source>Capturing right now</source>
        <translation>正在采集</translation>
    </message>
    <message>
        <source>Engaged, waiting for voice</source>
        <translation>已就位，等待声音</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>正在预热…</translation>
    </message>
    <message>
        <source>Paused — Nolvar window is focused</source>
        <translation>Nolvar 自己的窗口在前台，已暂停</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>wasn’t your voice</source>
        <translation>不是你的声音</translation>
    </message>
    <message>
        <source>no speech heard</source>
        <translation>没听到语音</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>太短</translation>
    </message>
    <message>
        <source>not for Nolvar</source>
        <translation>不是对 Nolvar 说的</translation>
    </message>
    <message>
        <source>empty transcript</source>
        <translation>转写为空</translation>
    </message>
    <message>
        <source>Last skip: %1</source>
        <translation>上次跳过：%1</translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboard</name>
    <message>
        <source>Mic</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>重新录入</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Mic is off until you press your dictation hotkey. Nothing is being captured right now.</source>
        <translation>在你按下听写快捷键前麦克风保持关闭。当前没有采集任何内容。</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>唤醒词</translation>
    </message>
    <message>
        <source>Matched “%1”</source>
        <translation>已匹配“%1”</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>通过 %1</translation>
    </message>
    <message>
        <source>Hearing: “%1”</source>
        <translation>听到：“%1”</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>始终开启</translation>
    </message>
    <message>
        <source>voiced</source>
        <translation>有声</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>No voice profile — anyone’s voice will trigger. Set one up in Settings → Voice → Voice profile.</source>
        <translation>没有语音档案 — 任何人的声音都会触发。请在 设置 → 语音 → 语音档案 中设置。</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>匹配 %n 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n partial transcripts</source>
        <translation>
            <numerusform>部分转写 %n 条</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio buffers</source>
        <translation>
            <numerusform>音频缓冲区 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboardModel</name>
    <message>
        <source>Voice profile ready · %1 samples</source>
        <translation>语音档案已就绪 · %1 个样本</translation>
    </message>
    <message>
        <source>Voice profile not set up yet</source>
        <translation>尚未设置语音档案</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1 — hold to dictate</source>
        <translation>%1 — 按住听写</translation>
    </message>
</context>
<context>
    <name>VoiceLabEventRibbonModel</name>
    <message>
        <source>Listening</source>
        <translation>聆听</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>听到</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>已润色</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>已合并</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>唤醒词</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>录音已开始</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>录音已停止</translation>
    </message>
    <message>
        <source>Utterance skipped</source>
        <translation>语句已跳过</translation>
    </message>
    <message>
        <source>Voice checked</source>
        <translation>声音已验证</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>已转写</translation>
    </message>
    <message>
        <source>Sent to focused app</source>
        <translation>已发送到焦点应用</translation>
    </message>
    <message>
        <source>Joined utterances</source>
        <translation>语句已合并</translation>
    </message>
    <message>
        <source>Wake-word event</source>
        <translation>唤醒词事件</translation>
    </message>
    <message>
        <source>App update event</source>
        <translation>应用更新事件</translation>
    </message>
</context>
<context>
    <name>VoiceLabHybridRecognitionTuning</name>
    <message>
        <source>WAKE-WORD RECOGNITION</source>
        <translation>唤醒词识别</translation>
    </message>
    <message>
        <source>Recognition engines</source>
        <translation>识别引擎</translation>
    </message>
    <message>
        <source>No fires yet — say a wake-word to test.</source>
        <translation>尚未触发 — 说出唤醒词进行测试。</translation>
    </message>
    <message>
        <source>Advanced phoneme thresholds</source>
        <translation>高级音素阈值</translation>
    </message>
    <message>
        <source>Reset wake-word sensitivity to defaults</source>
        <translation>将唤醒词灵敏度恢复默认</translation>
    </message>
    <message>
        <source>The on-device phrase spotter and the acoustic spotter listen in parallel; whichever recognizes your wake-word first fires.</source>
        <translation>本机短语检测器和声学检测器同时聆听，先识别出唤醒词的一方触发。</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSource</name>
    <message>
        <source>MICROPHONE SOURCE</source>
        <translation>麦克风来源</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>输入设备</translation>
    </message>
    <message>
        <source>Which microphone Nolvar listens to. Pin a specific mic to ignore changes by your browser, video calls, or other apps.</source>
        <translation>Nolvar 聆听的麦克风。固定某个麦克风后，会忽略浏览器、视频通话或其他应用做出的更改。</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>更改…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>打开声音设置</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSourceModel</name>
    <message>
        <source>The system’s voice processing is on — an echo-cancelling or noise-suppressing input can suppress quiet voices and reject your wake-word. Switch the input back to the plain microphone in your sound settings.</source>
        <translation>系统的语音处理已开启 — 带回声消除或降噪的输入可能会压低轻声并漏掉你的唤醒词。请在声音设置中把输入切回普通麦克风。</translation>
    </message>
    <message>
        <source>Mic is unusually quiet while you’re speaking — another app may be filtering it.</source>
        <translation>你说话时麦克风音量异常低 — 可能有其他应用在过滤它。</translation>
    </message>
    <message>
        <source>Pinned device unavailable — using system default.</source>
        <translation>固定的设备不可用 — 正在使用系统默认设备。</translation>
    </message>
</context>
<context>
    <name>VoiceLabModeTuning</name>
    <message>
        <source>KEYBOARD TUNING</source>
        <translation>键盘调校</translation>
    </message>
    <message>
        <source>Cancel echo from speakers</source>
        <translation>消除扬声器回声</translation>
    </message>
    <message>
        <source>Stops Nolvar hearing what your computer is playing back. Leave on unless your mic has its own echo cancellation.</source>
        <translation>防止 Nolvar 听到电脑正在播放的声音。除非你的麦克风自带回声消除，否则请保持开启。</translation>
    </message>
    <message>
        <source>WAKE-WORD TUNING</source>
        <translation>唤醒词调校</translation>
    </message>
    <message>
        <source>ALWAYS-ON TUNING</source>
        <translation>始终开启调校</translation>
    </message>
    <message>
        <source>Advanced timing</source>
        <translation>高级时序</translation>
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
        <translation>查看 Nolvar 如何聆听，试用每种模式，并调校关键设置。</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>唤醒词</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>始终开启</translation>
    </message>
    <message>
        <source>LIVE NOW</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>TRY IT</source>
        <translation>试一试</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Power-user</source>
        <translation>高级用户</translation>
    </message>
</context>
<context>
    <name>VoiceLabRecognitionModel</name>
    <message>
        <source>Nolvar sound model · %1</source>
        <translation>Nolvar 声音模型 · %1</translation>
    </message>
    <message>
        <source>Acoustic spotter</source>
        <translation>声学检测器</translation>
    </message>
    <message>
        <source>Phrase spotter</source>
        <translation>短语检测器</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>VoiceLabSharedRows</name>
    <message>
        <source>Voice-match strictness</source>
        <translation>声音匹配严格度</translation>
    </message>
    <message>
        <source>How sure Nolvar has to be that it’s your voice before transcribing. Higher = safer but rejects more of your own utterances when the room is noisy; lower = more permissive.</source>
        <translation>转写前 Nolvar 需要多确定这是你的声音。越高越安全，但在嘈杂的房间里会拒绝更多你自己的话；越低越宽松。</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>润色强度</translation>
    </message>
    <message>
        <source>How much should I clean up your text after transcription? Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting.</source>
        <translation>转写后要对你的文本整理到什么程度？“快速”在本地处理，除非匹配到已保存的片段，那次听写会用“规整”。“重写”会完全重新排版。</translation>
    </message>
</context>
<context>
    <name>VoiceLabStrings</name>
    <message>
        <source>Hold %1 to dictate. Mic stays off the rest of the time.</source>
        <translation>按住 %1 听写。其余时间麦克风保持关闭。</translation>
    </message>
    <message>
        <source>Say %1 to start dictating. Only listens for your wake-word — no audio leaves the device until it triggers.</source>
        <translation>说 %1 开始听写。只聆听你的唤醒词 — 触发前不会有任何音频离开设备。</translation>
    </message>
    <message>
        <source>Configure a wake phrase in the Wake-Word tuning section below to start dictating with your voice — no audio leaves the device until it triggers.</source>
        <translation>在下方“唤醒词调校”中设置唤醒短语，即可用声音开始听写 — 触发前不会有任何音频离开设备。</translation>
    </message>
    <message>
        <source>Nolvar listens continuously and decides itself when to type. Only your verified voice gets transcribed.</source>
        <translation>Nolvar 持续聆听，并自行决定何时输入。只有经过验证的你的声音才会被转写。</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>未知设备</translation>
    </message>
    <message>
        <source>Hearing speech</source>
        <translation>听到语音</translation>
    </message>
    <message>
        <source>Maybe speech</source>
        <translation>可能是语音</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>安静</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Recording (%1s)</source>
        <translation>正在录音（%1 秒）</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>正在处理</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>%1 fires</source>
        <translation>触发 %1 次</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 分钟前</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 小时前</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 天前</translation>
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
        <translation>在此模式下试用</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Listening… speak now, then press Stop when you’re done.</source>
        <translation>正在聆听… 现在说话，说完后点击“停止”。</translation>
    </message>
    <message>
        <source>Transcribing and polishing — should take a couple of seconds.</source>
        <translation>正在转写和润色 — 大约需要几秒钟。</translation>
    </message>
    <message>
        <source>Press the button and speak naturally. Always-on uses the speech-detection slider above; if Nolvar doesn’t pick you up, try lowering the threshold.</source>
        <translation>点击按钮并自然地说话。始终开启使用上方的语音检测滑块；如果 Nolvar 没有识别到你，请尝试降低阈值。</translation>
    </message>
    <message>
        <source>Press the button and say something. We’ll run the same transcription + polish as a real wake-word session, but the result stays in VoiceLab.</source>
        <translation>点击按钮并说点什么。我们会执行与真实唤醒词会话相同的转写和润色，但结果只保留在 VoiceLab 中。</translation>
    </message>
    <message>
        <source>Press the button and speak. We won’t paste into another app — the polished text drops into your clipboard for inspection.</source>
        <translation>点击按钮并说话。我们不会粘贴到其他应用 — 润色后的文本会放入剪贴板供你查看。</translation>
    </message>
    <message>
        <source>(nothing transcribed)</source>
        <translation>（没有转写内容）</translation>
    </message>
    <message>
        <source>(no polish output)</source>
        <translation>（没有润色输出）</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItRow</name>
    <message>
        <source>Heard</source>
        <translation>听到</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>已润色</translation>
    </message>
    <message>
        <source>Polished text is on your clipboard — Ctrl+V to paste anywhere.</source>
        <translation>润色后的文本已在剪贴板中 — 按 Ctrl+V 粘贴到任何地方。</translation>
    </message>
</context>
<context>
    <name>VoiceLabTuning</name>
    <message>
        <source>Speech detection (built-in mic)</source>
        <translation>语音检测（内置麦克风）</translation>
    </message>
    <message>
        <source>How confident Nolvar has to be that what it heard is speech, on the built-in mic and wired headsets. Lower = picks up quieter speech but more false-fires; higher = misses some quiet utterances.</source>
        <translation>Nolvar 需要多大把握才认定听到的是语音（内置麦克风和有线耳机）。调低 = 能捕捉更轻的语音，但误触发更多；调高 = 会漏掉部分轻声发言。</translation>
    </message>
    <message>
        <source>Speech detection (Bluetooth)</source>
        <translation>语音检测（蓝牙）</translation>
    </message>
    <message>
        <source>Bluetooth headsets have quieter mics, so this slider lives separately. Default leans louder than the built-in mic.</source>
        <translation>蓝牙耳机的麦克风声音更小，所以单独设了这个滑块。默认值比内置麦克风要求稍大的音量。</translation>
    </message>
    <message>
        <source>Ignore quieter sounds</source>
        <translation>忽略较小的声音</translation>
    </message>
    <message>
        <source>Loudness floor (dB). Sounds below this are dropped before they even reach the speech detector. Lower = more sensitive; higher = ignores faint background.</source>
        <translation>音量下限（dB）。低于它的声音在到达语音检测之前就被丢弃。调低 = 更灵敏；调高 = 忽略微弱的背景声。</translation>
    </message>
    <message>
        <source>Listener stall recovery</source>
        <translation>聆听卡住后的恢复</translation>
    </message>
    <message>
        <source>How long Nolvar waits — while you’re actually speaking — before deciding the wake-word listener silently stalled, and restarts it. It never restarts during silence. Lower = recovers faster; higher = more tolerant of a slow recognizer.</source>
        <translation>在你确实说话时，Nolvar 等待多久才判定唤醒词聆听已悄然卡住并将其重启。静音期间从不重启。调低 = 恢复更快；调高 = 对较慢的识别更宽容。</translation>
    </message>
    <message>
        <source>Mic start stall recovery</source>
        <translation>麦克风启动卡住后的恢复</translation>
    </message>
    <message>
        <source>Safety backstop: if the always-on mic engine gets stuck starting (e.g. a Bluetooth route flip mid-launch) and never goes live, Nolvar force-restarts it after this long. Lower = recovers faster; higher = more tolerant of a slow sound-server bring-up.</source>
        <translation>安全兜底：如果持续聆听的麦克风在启动时卡住（例如启动途中蓝牙连接切换）始终无法工作，Nolvar 会在这段时间后强制重启它。调低 = 恢复更快；调高 = 对启动较慢的声音服务器更宽容。</translation>
    </message>
    <message>
        <source>Wake-word pre-roll</source>
        <translation>唤醒词前的预录</translation>
    </message>
    <message>
        <source>Audio captured before wake-word fire (500–3000 ms). Higher = catches first spoken words after wake-word.</source>
        <translation>唤醒词触发前录下的音频（500–3000 毫秒）。调高 = 能录到紧接着说出的头几个字。</translation>
    </message>
    <message>
        <source>Wake-word silence grace</source>
        <translation>唤醒词后的静音宽限</translation>
    </message>
    <message>
        <source>After a wake-word fires, ignore silence for this long so you have time to start speaking (1000–5000 ms).</source>
        <translation>唤醒词触发后，这段时间内的静音会被忽略，让你有时间开口（1000–5000 毫秒）。</translation>
    </message>
    <message>
        <source>RMS reject floor</source>
        <translation>RMS 拒绝下限</translation>
    </message>
    <message>
        <source>Loudness floor (dBFS). Recorded clips below this are dropped before reaching transcription. Lower = more permissive; higher = only loud, clean speech.</source>
        <translation>音量下限（dBFS）。低于它的录音在转写前被丢弃。调低 = 更宽松；调高 = 只收响亮清晰的语音。</translation>
    </message>
    <message>
        <source>Long-utterance fast-path</source>
        <translation>长语句快速通道</translation>
    </message>
    <message>
        <source>Utterances longer than this skip the command-router round-trip and paste directly (5–30 s). Trims ~3 s off long dictations.</source>
        <translation>比这更长的语句跳过命令识别，直接粘贴（5–30 秒）。长篇听写可省约 3 秒。</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>结束词置信度</translation>
    </message>
    <message>
        <source>Power-user override for the same dial in Settings → Voice. Minimum transcription confidence to accept an end-word cut (35–75 %).</source>
        <translation>供高级用户覆盖 设置 → 语音 中的同一调节项。接受以结束词截断所需的最低转写置信度（35–75 %）。</translation>
    </message>
    <message>
        <source>Sensitivity for short wake-words</source>
        <translation>短唤醒词的灵敏度</translation>
    </message>
    <message>
        <source>Words like “Nova” or “Juno” (4–5 letters). Lower = catches more variations like “Noma”/“Lova”; higher = stricter, fewer false fires. Your per-app override list still bounds what can fire, so this is safer than it looks.</source>
        <translation>像“Nova”或“Juno”这样的词（4–5 个字母）。调低 = 能识别“Noma”/“Lova”等更多变体；调高 = 更严格，误触发更少。你的按应用列表仍会限制可触发的内容，所以这比看上去安全。</translation>
    </message>
    <message>
        <source>Sensitivity for long wake-words</source>
        <translation>长唤醒词的灵敏度</translation>
    </message>
    <message>
        <source>Words like “Nolvar” or “hey Nolvar”. Higher = stricter; recommended to keep at 0.82 or above to avoid stray fires on normal speech.</source>
        <translation>像“Nolvar”或“hey Nolvar”这样的词。调高 = 更严格；建议保持在 0.82 或以上，以免正常说话时误触发。</translation>
    </message>
    <message>
        <source>Phoneme-overlap (short words)</source>
        <translation>音素重合（短词）</translation>
    </message>
    <message>
        <source>Secondary check — share of trigram phonemes between what was heard and the wake-word. Rarely needs tuning.</source>
        <translation>辅助检查：听到的内容与唤醒词之间共有的音素三元组比例。很少需要调整。</translation>
    </message>
    <message>
        <source>Phoneme-overlap (long words)</source>
        <translation>音素重合（长词）</translation>
    </message>
    <message>
        <source>Same secondary check as above, applied to longer wake-words. Rarely needs tuning.</source>
        <translation>与上面相同的辅助检查，用于较长的唤醒词。很少需要调整。</translation>
    </message>
    <message>
        <source>Background noise tolerance (HNR dB)</source>
        <translation>背景噪声容忍度（HNR dB）</translation>
    </message>
    <message>
        <source>Below this harmonic-to-noise ratio, the clip is treated as too noisy to be voice. Lower = lets noisier mics through.</source>
        <translation>低于这个谐噪比时，录音被视为噪声太大，不像人声。调低 = 允许噪声更大的麦克风通过。</translation>
    </message>
    <message>
        <source>Noise-like cutoff (spectral flatness)</source>
        <translation>类噪声截止（频谱平坦度）</translation>
    </message>
    <message>
        <source>Above this value the spectrum looks too uniform to be speech. Higher = lets reverberant / processed audio through.</source>
        <translation>高于此值时频谱过于均匀，不像语音。调高 = 允许有混响或经过处理的音频通过。</translation>
    </message>
    <message>
        <source>Voice pitch — lower edge (centroid Hz)</source>
        <translation>音高 – 下限（质心 Hz）</translation>
    </message>
    <message>
        <source>Anything below this Hz is hard-rejected as bass-only. Lower this if Nolvar rejects your voice when you speak deeply.</source>
        <translation>低于这个频率的声音会被当作纯低音直接拒绝。如果你低沉说话时 Nolvar 拒绝你的声音，请调低。</translation>
    </message>
    <message>
        <source>Voice pitch — upper edge (centroid Hz)</source>
        <translation>音高 – 上限（质心 Hz）</translation>
    </message>
    <message>
        <source>Anything above this Hz is hard-rejected as hiss / cymbal-rich. Raise if Nolvar rejects very high voices or whisper-dictation.</source>
        <translation>高于这个频率的声音会被当作嘶声或镲片声直接拒绝。如果 Nolvar 拒绝很高的嗓音或耳语听写，请调高。</translation>
    </message>
    <message>
        <source>Voice variation tolerance (F0 IQR Hz)</source>
        <translation>声音变化容忍度（F0 IQR Hz）</translation>
    </message>
    <message>
        <source>Soft penalty above this prosodic-width — picks up animated speech with mixed F0 sources (vocals + music).</source>
        <translation>超过这个韵律宽度会轻度扣分——用于识别混有多种 F0 声源的生动话语（人声 + 音乐）。</translation>
    </message>
    <message>
        <source>Voice variation hard cap (F0 IQR Hz)</source>
        <translation>声音变化上限（F0 IQR Hz）</translation>
    </message>
    <message>
        <source>Hard rejection threshold above the soft tolerance. Clearly multimodal audio (vocals + bass + drums) lands here.</source>
        <translation>高于轻度容忍度的严格拒绝阈值。明显多声部的音频（人声 + 贝斯 + 鼓）会落在这里。</translation>
    </message>
    <message>
        <source>Sustained-tone floor (F0 IQR Hz)</source>
        <translation>持续音下限（F0 IQR Hz）</translation>
    </message>
    <message>
        <source>Below this prosodic width the clip is a sustained tone — synth note, hum, whistled — not natural speech. Lower if Nolvar rejects your monotone deliveries.</source>
        <translation>低于这个韵律宽度时，录音是持续音（合成器音、哼声、口哨），而不是自然语音。如果 Nolvar 拒绝你单调的说话方式，请调低。</translation>
    </message>
    <message>
        <source>Minimum voiced-frame fraction</source>
        <translation>浊音帧最低比例</translation>
    </message>
    <message>
        <source>Below this fraction of voiced frames the clip is mostly silence / drum / noise.</source>
        <translation>浊音帧低于这个比例时，录音大多是静音、鼓声或噪声。</translation>
    </message>
    <message>
        <source>Strong-timbre match bonus</source>
        <translation>强音色匹配加分</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets a small bonus added to the final speaker score, forgiving small pitch quirks for strong timbre matches.</source>
        <translation>MFCC 相似度高于此值时，会给说话人得分加一点分，在音色高度匹配时容忍细小的音高差异。</translation>
    </message>
    <message>
        <source>Adaptive-learning acceptance</source>
        <translation>自适应学习采纳</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets accepted as a new adaptive template, slowly improving the voiceprint over time.</source>
        <translation>MFCC 相似度高于此值时会被采纳为新的自适应模板，逐步改进声纹。</translation>
    </message>
</context>
<context>
    <name>VoiceLabWakeWordPanelModel</name>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Preparing wake-word detection</source>
        <translation>正在准备唤醒词检测</translation>
    </message>
    <message>
        <source>Listening for your wake-word</source>
        <translation>正在聆听你的唤醒词</translation>
    </message>
    <message>
        <source>Blocked: %1</source>
        <translation>已阻止：%1</translation>
    </message>
    <message>
        <source>Issue: %1</source>
        <translation>问题：%1</translation>
    </message>
</context>
<context>
    <name>VoicePane</name>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>How Nolvar hears you — microphone, voice profile, and timing.</source>
        <translation>Nolvar 如何听你说话 — 麦克风、语音档案和时序。</translation>
    </message>
    <message>
        <source>VOICE PROFILE</source>
        <translation>语音档案</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Languages I speak</source>
        <translation>我说的语言</translation>
    </message>
    <message>
        <source>END OF DICTATION</source>
        <translation>听写结束</translation>
    </message>
    <message>
        <source>RECOGNITION SENSITIVITY</source>
        <translation>识别灵敏度</translation>
    </message>
    <message>
        <source>ACOUSTIC WAKE MODEL</source>
        <translation>声学唤醒模型</translation>
    </message>
    <message>
        <source>Acoustic wake-word model</source>
        <translation>声学唤醒词模型</translation>
    </message>
    <message>
        <source>A second, sound-based ear for the wake word that works in any language and accent, alongside speech recognition. Turn off if you notice false activations.</source>
        <translation>与语音识别并行的第二只“耳朵”，基于声音识别唤醒词，适用于任何语言和口音。如果发现误触发，请关闭。</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults</source>
        <translation>将语音设置恢复默认</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults?</source>
        <translation>将语音设置恢复默认？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clears the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces keep their own resets in Voice Lab.</source>
        <translation>清除七项语音调节值，从最长听写时长到唤醒词的时间设置。结束听写的停顿和片段拼接在 Voice Lab 中单独重置。</translation>
    </message>
    <message>
        <source>This restores the shipped defaults of the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces are kept; reset those from Voice Lab. This cannot be undone.</source>
        <translation>这会将七项语音调节值恢复为出厂默认值，从最长听写时长到唤醒词的时间设置。结束听写的停顿和片段拼接会保留；请在 Voice Lab 中重置它们。此操作无法撤销。</translation>
    </message>
</context>
<context>
    <name>VoicePaneModel</name>
    <message>
        <source>Re-enroll your voice</source>
        <translation>重新录入你的声音</translation>
    </message>
    <message>
        <source>Enroll my voice</source>
        <translation>录入我的声音</translation>
    </message>
    <message>
        <source>Voiceprint saved on this computer. Always-listening only fires for you.</source>
        <translation>声纹已保存在此电脑上。持续聆听只对你触发。</translation>
    </message>
    <message>
        <source>Record %1 short phrases so always-listening only fires for you.</source>
        <translation>录制 %1 个简短短语，让持续聆听只对你触发。</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Without a list, speech recognition guesses the language, often wrongly. Pick yours.</source>
        <translation>没有列表时，语音识别会猜测语言，常常猜错。请选择你的语言。</translation>
    </message>
    <message>
        <source>Speech recognition listens for: %1</source>
        <translation>语音识别会识别：%1</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>Dictation</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Runs one dictation from the hotkey to the checked recording.</source>
        <translation>执行一次从快捷键到录音检查的完整听写。</translation>
    </message>
</context>
<context>
    <name>VoiceTuningTexts</name>
    <message>
        <source>0.3 S</source>
        <translation>0.3 秒</translation>
    </message>
    <message>
        <source>0.6 S</source>
        <translation>0.6 秒</translation>
    </message>
    <message>
        <source>1.0 S</source>
        <translation>1.0 秒</translation>
    </message>
    <message>
        <source>2.0 S</source>
        <translation>2.0 秒</translation>
    </message>
    <message>
        <source>%1 MIN</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>WakeWordDetector</name>
    <message>
        <source>Wake-word detector did not receive audio from ambient listener</source>
        <translation>唤醒词检测器没有从后台监听收到音频</translation>
    </message>
    <message>
        <source>No wake-word recognition lane is available.</source>
        <translation>没有可用的唤醒词识别通道。</translation>
    </message>
    <message>
        <source>Wake-word recogniser</source>
        <translation>唤醒词识别器</translation>
    </message>
    <message>
        <source>On-device speech recognition listening for your wake words. Required only in wake-word listen mode.</source>
        <translation>设备端语音识别，聆听你的唤醒词。仅在唤醒词聆听模式下需要。</translation>
    </message>
    <message>
        <source>Wake-word recogniser keeps failing: %1. Toggle Hands-free off and on to retry.</source>
        <translation>唤醒词识别器持续失败：%1。请关闭再打开免提以重试。</translation>
    </message>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>音频引擎故障：%1</translation>
    </message>
    <message>
        <source>Wake-word is paused on Bluetooth audio routes.</source>
        <translation>在蓝牙音频路由上唤醒词会暂停。</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>语音识别权限被拒绝。</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>麦克风权限被拒绝。</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>此区域设置不支持语音识别。</translation>
    </message>
</context>
<context>
    <name>WakeWordPhraseRules</name>
    <message>
        <source>Too short — needs at least %1 characters.</source>
        <translation>太短 — 至少需要 %1 个字符。</translation>
    </message>
    <message>
        <source>Already a brand default — works everywhere already.</source>
        <translation>已是默认唤醒词 — 在任何地方都可用。</translation>
    </message>
    <message>
        <source>Already in this app’s list.</source>
        <translation>已在此应用的列表中。</translation>
    </message>
    <message>
        <source>Max %1 per app.</source>
        <translation>每个应用最多 %1 个。</translation>
    </message>
</context>
<context>
    <name>WebAuthMessages</name>
    <message>
        <source>Sign-in failed. Try again.</source>
        <translation>登录失败，请重试。</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar 返回了无效的登录响应，请重试。</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>无法连接 Nolvar。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable. Try Apple sign-in or try again later.</source>
        <translation>Google 登录暂时不可用。请尝试使用 Apple 登录或稍后重试。</translation>
    </message>
    <message>
        <source>This sign-in request expired. Start again from the app.</source>
        <translation>此登录请求已过期。请从应用中重新开始。</translation>
    </message>
    <message>
        <source>This sign-in request could not be verified. Start again from the app.</source>
        <translation>无法验证此登录请求。请从应用中重新开始。</translation>
    </message>
    <message>
        <source>Your web sign-in is no longer valid. Start again from the app.</source>
        <translation>你的网页登录已失效。请从应用中重新开始。</translation>
    </message>
    <message>
        <source>The sign-in request was rejected. Start again from the app.</source>
        <translation>登录请求被拒绝。请从应用中重新开始。</translation>
    </message>
    <message>
        <source>Nolvar couldn’t finish sign-in. Try again.</source>
        <translation>Nolvar 无法完成登录，请重试。</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in request securely.</source>
        <translation>无法安全地保存登录请求。</translation>
    </message>
    <message>
        <source>Couldn’t build the sign-in URL.</source>
        <translation>无法生成登录 URL。</translation>
    </message>
    <message>
        <source>Couldn’t open the sign-in page.</source>
        <translation>无法打开登录页面。</translation>
    </message>
    <message>
        <source>This sign-in request expired — start again from the app.</source>
        <translation>此登录请求已过期 — 请从应用中重新开始。</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in result securely. Try again.</source>
        <translation>无法安全地保存登录结果，请重试。</translation>
    </message>
    <message>
        <source>The sign-in callback was incomplete — start again from the app.</source>
        <translation>登录回调不完整 — 请从应用中重新开始。</translation>
    </message>
    <message>
        <source>No sign-in is in progress on this computer — start again from the app.</source>
        <translation>此电脑上没有正在进行的登录 — 请从应用中重新开始。</translation>
    </message>
    <message>
        <source>This sign-in link is no longer active — start again from the app.</source>
        <translation>此登录链接已失效 — 请从应用中重新开始。</translation>
    </message>
    <message>
        <source>This sign-in link was not valid for this sign-in. Finish signing in in your browser, or start again from the app.</source>
        <translation>此登录链接不适用于本次登录。请在浏览器中完成登录，或从应用中重新开始。</translation>
    </message>
    <message>
        <source>Couldn’t make Nolvar the app that opens nolvar:// links, so the browser could not return the sign-in to it. Choose Nolvar for these links in your desktop’s default applications, then try again.</source>
        <translation>无法将 Nolvar 设为打开 nolvar:// 链接的应用，因此浏览器无法将登录交回给它。请在桌面的默认应用程序中为这些链接选择 Nolvar，然后重试。</translation>
    </message>
    <message>
        <source>Your keyring is locked, so Nolvar can’t keep your sign-in safe. Unlock it, then try again.</source>
        <translation>你的密钥环已锁定，Nolvar 无法安全保存你的登录信息。请解锁后重试。</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering, so Nolvar can’t keep your sign-in safe. Try again in a moment.</source>
        <translation>你的密钥环没有响应，Nolvar 无法安全保存你的登录信息。请稍后重试。</translation>
    </message>
</context>
</TS>
