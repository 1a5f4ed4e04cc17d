<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AIPolishVisual</name>
    <message>
        <source>YOU SAID</source>
        <translation>あなたの発言</translation>
    </message>
    <message>
        <source>NOLVAR POLISHED</source>
        <translation>NOLVAR の仕上げ</translation>
    </message>
    <message>
        <source>um so like i think we should ship it tomorrow i guess</source>
        <translation>えーと なんか 明日リリースしたほうがいいと思う たぶん</translation>
    </message>
    <message>
        <source>I think we should ship it tomorrow.</source>
        <translation>明日リリースすべきだと思います。</translation>
    </message>
</context>
<context>
    <name>AIServiceError</name>
    <message>
        <source>Couldn’t read audio file at %1.</source>
        <translation>%1 の音声ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Mic is too quiet (%1 dBFS). Speak louder or check your desktop’s sound settings → Input volume.</source>
        <translation>マイクの音量が小さすぎます（%1 dBFS）。大きな声で話すか、デスクトップのサウンド設定 → 入力音量を確認してください。</translation>
    </message>
    <message>
        <source>Transcript came back empty — try again.</source>
        <translation>文字起こしが空でした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar’s transcription service. Check your connection and try again.</source>
        <translation>Nolvar の文字起こしサービスに接続できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>APIError</name>
    <message>
        <source>Backend returned an empty response.</source>
        <translation>サーバーから空の応答が返されました。</translation>
    </message>
</context>
<context>
    <name>AccountPane</name>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Sign-in, profile, and session.</source>
        <translation>サインイン、プロフィール、セッション。</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>CONNECT ACCOUNT</source>
        <translation>アカウントを接続</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Disconnects this computer from the current account. Local library, settings, and voice profile stay on this computer.</source>
        <translation>このコンピューターを現在のアカウントから切断します。ローカルのライブラリ、設定、声のプロフィールはこのコンピューターに残ります。</translation>
    </message>
    <message>
        <source>Delete account data</source>
        <translation>アカウントデータを削除</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>削除に失敗しました</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Delete account data?</source>
        <translation>アカウントデータを削除しますか？</translation>
    </message>
    <message>
        <source>This removes your Nolvar account from the server (profile, sessions, refresh tokens and usage records) and wipes every dictation, snippet, dictionary entry, voice profile, and tone preset on this computer. This cannot be undone.</source>
        <translation>サーバーから Nolvar アカウント（プロフィール、セッション、更新トークン、利用記録）を削除し、このコンピューター上のすべての音声入力、スニペット、辞書の項目、声のプロフィール、トーンのプリセットを消去します。元に戻すことはできません。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Sign out of Nolvar?</source>
        <translation>Nolvar からサインアウトしますか？</translation>
    </message>
    <message>
        <source>Dictation stops until you sign in again. Your library, settings, and voice profile stay on this computer.</source>
        <translation>再びサインインするまで音声入力は止まります。ライブラリ、設定、音声プロファイルはこのコンピューターに残ります。</translation>
    </message>
</context>
<context>
    <name>AccountPaneModel</name>
    <message>
        <source>The account could not be deleted. Please try again.</source>
        <translation>アカウントを削除できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>サインインしていません</translation>
    </message>
    <message>
        <source>Continue with Apple or Google in your browser to secure your account.</source>
        <translation>ブラウザーで Apple または Google を使って続行し、アカウントを保護してください。</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>サインイン済み</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Opening browser…</source>
        <translation>ブラウザーを開いています…</translation>
    </message>
    <message>
        <source>Waiting for browser…</source>
        <translation>ブラウザーを待っています…</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>サインインを完了しています…</translation>
    </message>
    <message>
        <source>Sign in with browser</source>
        <translation>ブラウザーでサインイン</translation>
    </message>
    <message>
        <source>Complete sign-in in your browser — you’ll come back here automatically.</source>
        <translation>ブラウザーでサインインを完了してください。自動的にここに戻ります。</translation>
    </message>
    <message>
        <source>Connect your real Apple/Google account. Your settings and voice profile stay on this computer and are claimed by your account — nothing is lost.</source>
        <translation>実際の Apple/Google アカウントを接続します。設定と声のプロフィールはこのコンピューターに残り、アカウントに引き継がれます。何も失われません。</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>削除しています…</translation>
    </message>
    <message>
        <source>Removes your account from the server and wipes every dictation, snippet, and note on this computer. Cannot be undone.</source>
        <translation>サーバーからアカウントを削除し、このコンピューター上のすべての音声入力、スニペット、メモを消去します。元に戻せません。</translation>
    </message>
    <message>
        <source>Sign in to delete</source>
        <translation>削除するにはサインイン</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ActivationPane</name>
    <message>
        <source>Activation</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>How Nolvar is triggered — hotkey, pointer gesture, and always-listening mode.</source>
        <translation>Nolvar の起動方法：ホットキー、ポインターのジェスチャー、常時リッスンモード。</translation>
    </message>
    <message>
        <source>Accessibility access is OFF</source>
        <translation>アクセシビリティが無効です</translation>
    </message>
    <message>
        <source>Nolvar blocks dictation until desktop accessibility (AT-SPI) is on, because polished text must be inserted into the focused field reliably.</source>
        <translation>仕上げたテキストをフォーカス中の入力欄に確実に挿入するため、デスクトップのアクセシビリティ（AT-SPI）が有効になるまで Nolvar は音声入力を止めています。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>ホットキー</translation>
    </message>
    <message>
        <source>Hold the hotkey to dictate; release to stop.</source>
        <translation>ホットキーを押している間に音声入力し、離すと停止します。</translation>
    </message>
    <message>
        <source>Double-press hold to dictate</source>
        <translation>ダブルクリック長押しで音声入力</translation>
    </message>
    <message>
        <source>Double-click and keep holding on your touchpad or mouse. Release to insert; quick double-clicks stay normal.</source>
        <translation>タッチパッドやマウスでダブルクリックし、そのまま押し続けます。離すと挿入されます。素早いダブルクリックは通常どおり動作します。</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>WAKE WORDS</source>
        <translation>ウェイクワード</translation>
    </message>
    <message>
        <source>Brand defaults like “nolvar” and “hey nolvar” always work — no setup needed.</source>
        <translation>「nolvar」や「hey nolvar」などの標準ワードは常に使えます。設定は不要です。</translation>
    </message>
    <message>
        <source>To add your own wake words for a specific app (e.g. say “hey chat” when Telegram is focused), open Apps → pick the app → set its mode to WAKE — the wake-words editor and tester appear there.</source>
        <translation>特定のアプリに独自のウェイクワードを追加するには（例：Telegram が前面にあるときに「hey chat」と言う）、アプリ → アプリを選択 → モードをウェイクワードに設定します。そこにウェイクワードの編集とテストが表示されます。</translation>
    </message>
</context>
<context>
    <name>AdvisoryContent</name>
    <message>
        <source>Dismiss for 4 hours</source>
        <translation>4 時間表示しない</translation>
    </message>
</context>
<context>
    <name>AfterPastePane</name>
    <message>
        <source>After paste</source>
        <translation>貼り付け後</translation>
    </message>
    <message>
        <source>Clipboard behaviour and the action Nolvar fires after dropping polished text into the focused field. Per-app overrides win when set.</source>
        <translation>クリップボードの動作と、仕上げたテキストをフォーカス中の入力欄に入れた後に Nolvar が行う操作。アプリごとの設定があればそちらが優先されます。</translation>
    </message>
    <message>
        <source>NOLVAR CLIPBOARD</source>
        <translation>NOLVAR クリップボード</translation>
    </message>
    <message>
        <source>POST-ACTION</source>
        <translation>貼り付け後の操作</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>操作までの待ち時間</translation>
    </message>
    <message>
        <source>Wait after the paste before pressing the selected action. Higher is safer for Electron/WebView apps under load.</source>
        <translation>貼り付け後、選択した操作を押すまで待つ時間です。負荷の高い Electron/WebView アプリでは長めが安全です。</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>自動に戻す</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard?</source>
        <translation>Nolvar クリップボードを消去しますか？</translation>
    </message>
    <message>
        <source>Every text Nolvar kept in its own clipboard history is removed. The system clipboard stays as it is.</source>
        <translation>Nolvar が独自のクリップボード履歴に保存したテキストはすべて削除されます。システムのクリップボードはそのままです。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
</context>
<context>
    <name>AfterPastePaneModel</name>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Preserve system clipboard</source>
        <translation>システムのクリップボードを保持</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Paste latest Nolvar item</source>
        <translation>最新の Nolvar 項目を貼り付け</translation>
    </message>
    <message>
        <source>Insert the latest dictated or captured Nolvar text without permanently replacing Ctrl+C.</source>
        <translation>Ctrl+C の内容を置き換えずに、最後に音声入力または取り込んだ Nolvar のテキストを挿入します。</translation>
    </message>
    <message>
        <source>Capture selection to Nolvar</source>
        <translation>選択範囲を Nolvar に取り込む</translation>
    </message>
    <message>
        <source>Copy selected text into Nolvar Clipboard, then put the system clipboard back the way it was.</source>
        <translation>選択したテキストを Nolvar クリップボードにコピーし、システムのクリップボードを元に戻します。</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard</source>
        <translation>Nolvar クリップボードを消去</translation>
    </message>
    <message>
        <source>Local Nolvar-owned text history only; your normal system clipboard is never stored here.</source>
        <translation>Nolvar 独自のローカルなテキスト履歴のみです。通常のシステムのクリップボードがここに保存されることはありません。</translation>
    </message>
    <message>
        <source>AUTO %1 ms</source>
        <translation>自動 %1 ms</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>After Nolvar uses the clipboard to insert text, restore what you had copied before dictation.</source>
        <translation>Nolvar がクリップボードを使ってテキストを挿入した後、音声入力の前にコピーしていた内容を元に戻します。</translation>
    </message>
</context>
<context>
    <name>AlwaysListenModeTexts</name>
    <message>
        <source>ALWAYS</source>
        <translation>常時</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>ウェイク</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>常時オン</translation>
    </message>
    <message>
        <source>Wake word</source>
        <translation>ウェイクワード</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Every voiced utterance gets transcribed. Speaker verification gates non-owner voices. Mic is always hot.</source>
        <translation>話した言葉はすべて文字起こしされます。話者認証で持ち主以外の声を除外します。マイクは常にオンです。</translation>
    </message>
    <message>
        <source>Say a trigger phrase to start dictating. Audio stays local until the trigger fires.</source>
        <translation>トリガーフレーズを言うと音声入力が始まります。トリガーが反応するまで音声はローカルにとどまります。</translation>
    </message>
    <message>
        <source>Push-to-talk only. Mic is off; press the dictation hotkey to capture a single utterance.</source>
        <translation>プッシュトゥトークのみ。マイクはオフです。音声入力のホットキーを押すと 1 回分の発話を取り込みます。</translation>
    </message>
</context>
<context>
    <name>AmbientListener</name>
    <message>
        <source>Couldn’t start ambient listener: </source>
        <translation>バックグラウンドのリスナーを開始できませんでした: </translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: engine.start timed out after %1s.</source>
        <translation>バックグラウンドのリスナーを開始できませんでした: engine.start が %1 秒でタイムアウトしました。</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>マイクへのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Microphone capture is already active.</source>
        <translation>マイクの取り込みはすでに動作中です。</translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: the input device changed during startup.</source>
        <translation>バックグラウンドのリスナーを開始できませんでした: 起動中に入力デバイスが変わりました。</translation>
    </message>
    <message>
        <source>Ambient microphone</source>
        <translation>バックグラウンドのマイク</translation>
    </message>
    <message>
        <source>Captures audio from your microphone in the background, feeding wake-word, always-on, and voice classifiers.</source>
        <translation>バックグラウンドでマイクの音声を取り込み、ウェイクワード、常時オン、声の分類に使います。</translation>
    </message>
    <message>
        <source>ambient input pin failed and current route is Bluetooth</source>
        <translation>バックグラウンド入力の固定に失敗し、現在の経路は Bluetooth です</translation>
    </message>
    <message>
        <source>input format read raised on a torn-down route (%1)</source>
        <translation>破棄された経路で入力フォーマットの読み取りが発生しました（%1）</translation>
    </message>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>入力音声フォーマットを利用できません（%1Hz / %2ch）。</translation>
    </message>
    <message>
        <source>No audio from microphone</source>
        <translation>マイクから音声がありません</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>マイクを起動しています</translation>
    </message>
    <message>
        <source>microphone permission is not granted</source>
        <translation>マイクへのアクセスが許可されていません</translation>
    </message>
    <message>
        <source>no signed-in user</source>
        <translation>サインインしているユーザーがいません</translation>
    </message>
    <message>
        <source>timed out waiting for shared mic engine</source>
        <translation>共有マイクエンジンの待機がタイムアウトしました</translation>
    </message>
    <message>
        <source>No audio input device</source>
        <translation>音声入力デバイスがありません</translation>
    </message>
    <message>
        <source>Microphone stopped — tap to restart</source>
        <translation>マイクが停止しました — タップして再開</translation>
    </message>
    <message>
        <source>Ambient listener could not start after %1 hard-abort recoveries.</source>
        <translation>%1 回の強制回復の後もバックグラウンドのリスナーを開始できませんでした。</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The local store opens: it was left where it is</source>
        <translation>ローカルストアを開きました: 元の場所のままです</translation>
    </message>
    <message>
        <source>The damaged local store was kept as %1; a fresh one begins</source>
        <translation>破損したローカルストアを %1 として残し、新しいストアを始めます</translation>
    </message>
    <message>
        <source>The damaged local store could not be moved aside</source>
        <translation>破損したローカルストアを移動できませんでした</translation>
    </message>
    <message>
        <source>The local store could not be opened (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Start Nolvar with %2 to keep the damaged file aside and begin a fresh store.</source>
        <translation>ローカルストアを開けませんでした（%1）: 履歴、辞書、スニペット、メモはメモリー上にのみ保持され、終了すると失われます。破損したファイルを残して新しいストアを始めるには、Nolvar を %2 付きで起動してください。</translation>
    </message>
    <message>
        <source>No private folder for temporary files could be made (check XDG_RUNTIME_DIR and the temporary folder): dictation and the event journal cannot work</source>
        <translation>一時ファイル用のプライベートフォルダーを作成できませんでした（XDG_RUNTIME_DIR と一時フォルダーを確認してください）: 音声入力とイベントジャーナルは動作しません</translation>
    </message>
    <message>
        <source>Nolvar is already running: the local store was left where it is. Quit Nolvar, then start it with %1 again.</source>
        <translation>Nolvar はすでに実行中です: ローカルストアは元の場所のままです。Nolvar を終了してから、%1 付きでもう一度起動してください。</translation>
    </message>
    <message>
        <source>The local store is in use by another program: it was left where it is</source>
        <translation>ローカルストアは別のプログラムが使用中です: 元の場所のままです</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar: it was left where it is</source>
        <translation>ローカルストアは新しいバージョンの Nolvar で書き込まれています: 元の場所のままです</translation>
    </message>
    <message>
        <source>The local store is in use by another program (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Close that program, then start Nolvar again.</source>
        <translation>ローカルストアは別のプログラムが使用中です（%1）: 履歴、辞書、スニペット、メモはメモリー上にのみ保持され、終了すると失われます。そのプログラムを終了してから、Nolvar をもう一度起動してください。</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar (%1): it is kept as it is, and history, dictionary, snippets and notes are kept in memory only and are lost on quit. Update Nolvar to use it again.</source>
        <translation>ローカルストアは新しいバージョンの Nolvar で書き込まれています（%1）: ファイルはそのまま残し、履歴、辞書、スニペット、メモはメモリー上にのみ保持され、終了すると失われます。再び使うには Nolvar をアップデートしてください。</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1) and could not be moved aside: settings are kept in memory only and are lost on quit.</source>
        <translation>設定ファイルを安全に読み込めず（%1）、別の場所に移すこともできませんでした: 設定はメモリー上にのみ保持され、終了すると失われます。</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1): it was kept as %2 and Nolvar starts with its default settings.</source>
        <translation>設定ファイルを安全に読み込めませんでした（%1）: %2 として残し、Nolvar は既定の設定で起動します。</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1) and was left as it is: Nolvar keeps its settings.</source>
        <translation>Nolvar の実行中に行われた設定ファイルの変更を安全に読み込めませんでした（%1）。ファイルはそのままにしてあります: Nolvar は現在の設定を保ちます。</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1): it was kept as %2 and Nolvar keeps its settings.</source>
        <translation>Nolvar の実行中に行われた設定ファイルの変更を安全に読み込めませんでした（%1）: %2 として残し、Nolvar は現在の設定を保ちます。</translation>
    </message>
</context>
<context>
    <name>AppEditorRows</name>
    <message>
        <source>GLOBAL</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>%1 MIN</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Tell Nolvar how to polish in this app.</source>
        <translation>このアプリでの仕上げ方を Nolvar に伝えます。</translation>
    </message>
    <message>
        <source>clipboard-only delivery</source>
        <translation>クリップボードのみで入力</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>このアプリ</translation>
    </message>
    <message>
        <source>this app’s built-in behaviour</source>
        <translation>このアプリ独自の動作</translation>
    </message>
    <message>
        <source>global settings</source>
        <translation>全体の設定</translation>
    </message>
    <message>
        <source>global auto-send</source>
        <translation>全体の自動送信</translation>
    </message>
</context>
<context>
    <name>AppListRow</name>
    <message>
        <source>Remove app</source>
        <translation>アプリを削除</translation>
    </message>
</context>
<context>
    <name>AppListenModeModel</name>
    <message>
        <source>GLOBAL</source>
        <translation>全体</translation>
    </message>
</context>
<context>
    <name>AppListenModeSection</name>
    <message>
        <source>Listen mode in this app</source>
        <translation>このアプリでのリッスンモード</translation>
    </message>
    <message>
        <source>When the mic should be hot in this app. Global follows Settings → Activation → Mode; choosing a mode here overrides it for this app.</source>
        <translation>このアプリでマイクをオンにするタイミング。「全体」は 設定 → 起動 → モード に従います。ここでモードを選ぶと、このアプリではそちらが優先されます。</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Add an app</source>
        <translation>アプリを追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>アプリを検索…</translation>
    </message>
    <message>
        <source>LOCKED</source>
        <translation>ロック中</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditor</name>
    <message>
        <source>Polish intensity</source>
        <translation>仕上げの強さ</translation>
    </message>
    <message>
        <source>Polish using</source>
        <translation>仕上げに使うもの</translation>
    </message>
    <message>
        <source>Use global default</source>
        <translation>全体の既定値を使用</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation in this app. One paragraph max.</source>
        <translation>このアプリで音声入力をどう書き直すか、普通の言葉で Nolvar に伝えてください。1 段落まで。</translation>
    </message>
    <message>
        <source>Paste a few real messages you’ve written in %1. Nolvar will mimic the voice on polish.</source>
        <translation>%1 で実際に書いたメッセージをいくつか貼り付けてください。Nolvar が仕上げのときにその文体をまねます。</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>サンプルを削除</translation>
    </message>
    <message>
        <source>Paste a message…</source>
        <translation>メッセージを貼り付け…</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>サンプルを追加</translation>
    </message>
    <message>
        <source>Pause windows</source>
        <translation>間の長さ</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>貼り付け後</translation>
    </message>
    <message>
        <source>Use inherited default</source>
        <translation>継承した既定値を使用</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>操作までの待ち時間</translation>
    </message>
    <message>
        <source>Wait after Ctrl+V before pressing the selected action in this app. Raise it for Electron/WebView apps if Send beats paste.</source>
        <translation>このアプリで Ctrl+V の後、選択した操作を押すまで待つ時間です。Electron/WebView アプリで貼り付けより先に送信されるなら長くしてください。</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>自動に戻す</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>アプリを削除</translation>
    </message>
    <message>
        <source>Whatever’s selected in the Polish pane.</source>
        <translation>「仕上げ」パネルで選択されているもの。</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>カスタム仕上げプロンプト</translation>
    </message>
    <message>
        <source>My voice samples</source>
        <translation>自分の音声サンプル</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditorModel</name>
    <message>
        <source>Always render output in English.</source>
        <translation>常に英語で出力します。</translation>
    </message>
    <message>
        <source>Keep the original language.</source>
        <translation>元の言語のままにします。</translation>
    </message>
    <message>
        <source>Paste real messages — Nolvar mimics the voice.</source>
        <translation>実際のメッセージを貼り付けると、Nolvar がその文体をまねます。</translation>
    </message>
    <message numerus="yes">
        <source>%n samples saved.</source>
        <translation>
            <numerusform>%n 件のサンプルを保存済み。</numerusform>
        </translation>
    </message>
    <message>
        <source>Currently %1 from %2.</source>
        <translation>現在は %2 の %1 です。</translation>
    </message>
    <message>
        <source>AUTO %1 ms</source>
        <translation>自動 %1 ms</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Pause BETWEEN sentences (stitch window)</source>
        <translation>文と文の間（つなぎの時間）</translation>
    </message>
    <message>
        <source>After the recorder closes, how long before paste fires. Starting a new sentence inside this window merges both into one paste.</source>
        <translation>録音が終わってから貼り付けまでの時間です。この間に次の文を話し始めると、両方が 1 回の貼り付けにまとめられます。</translation>
    </message>
    <message>
        <source>Max dictation length</source>
        <translation>音声入力の最大の長さ</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation in this app. Above this Nolvar force-stops even mid-sentence. GLOBAL = inherit the value from Settings → Voice.</source>
        <translation>このアプリでの 1 回の音声入力の上限です。これを超えると文の途中でも Nolvar が停止します。「全体」は 設定 → 音声 の値を使います。</translation>
    </message>
    <message>
        <source>Pause INSIDE a sentence</source>
        <translation>文の途中の間</translation>
    </message>
    <message>
        <source>How long of a mid-sentence silence before the recorder closes. Bigger = pause-and-think without splitting.</source>
        <translation>文の途中でどれだけ黙ると録音を終えるか。長くすると、分割せずに考えながら話せます。</translation>
    </message>
    <message>
        <source>Render output in your second language (see Voice → Languages I speak). Falls back to English.</source>
        <translation>出力を第 2 言語にします（音声 → 話す言語 を参照）。できない場合は英語になります。</translation>
    </message>
</context>
<context>
    <name>AppUpdateService</name>
    <message>
        <source>6 hours</source>
        <translation>6 時間</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 に更新</translation>
    </message>
    <message>
        <source>Ready %1</source>
        <translation>%1 の準備完了</translation>
    </message>
    <message>
        <source>From your package manager</source>
        <translation>パッケージマネージャーから</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>確認に失敗しました</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>確認しています...</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最新の状態です</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>バージョン %1 が利用できます。</translation>
    </message>
    <message>
        <source>Version %1 is downloaded and ready to install.</source>
        <translation>バージョン %1 はダウンロード済みで、インストールできます。</translation>
    </message>
    <message>
        <source>The Nolvar updater checks for updates about every %1.</source>
        <translation>Nolvar のアップデーターは約 %1 ごとに更新を確認します。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>更新オフ（開発版）</translation>
    </message>
    <message>
        <source>Contacting the update server.</source>
        <translation>アップデートサーバーに接続しています。</translation>
    </message>
    <message>
        <source>This build is the latest one the update server offers.</source>
        <translation>このビルドはアップデートサーバーが提供する最新版です。</translation>
    </message>
    <message>
        <source>Development builds never update themselves. Set nolvar.updates.allowInDevelopmentBuild to true to check for updates in this build.</source>
        <translation>開発ビルドは自動で更新されません。このビルドで更新を確認するには nolvar.updates.allowInDevelopmentBuild を true にしてください。</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsModel</name>
    <message>
        <source>Switch chat by voice</source>
        <translation>音声でチャットを切り替え</translation>
    </message>
    <message>
        <source>Say “switch to chat about X”. Finds and opens the chat by name.</source>
        <translation>「switch to chat about X」と言います。名前でチャットを探して開きます。</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsSection</name>
    <message>
        <source>Voice commands in this app</source>
        <translation>このアプリの音声コマンド</translation>
    </message>
    <message>
        <source>Custom trigger phrases</source>
        <translation>独自のトリガーフレーズ</translation>
    </message>
    <message>
        <source>Comma-separated. Mapped to chat-switch alongside the built-in phrase “switch to chat”.</source>
        <translation>カンマ区切り。組み込みのフレーズ「switch to chat」と同じくチャットを切り替えます。</translation>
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
        <translation>%1 にフォーカスがあるときに Nolvar を起動するフレーズです。「nolvar」「hey nolvar」などは既定でどこでも使えます。ここではこのアプリ専用のものを追加できます。</translation>
    </message>
    <message>
        <source>No custom wake words yet. Add one below — e.g. “%1” or any phrase you’d say to dictate into this app.</source>
        <translation>独自のウェイクワードはまだありません。下で追加してください（例：「%1」や、このアプリに音声入力するときに言うフレーズ）。</translation>
    </message>
    <message>
        <source>Listening — say it now</source>
        <translation>リッスン中 — 今言ってください</translation>
    </message>
    <message>
        <source>Detected!</source>
        <translation>検出しました！</translation>
    </message>
    <message>
        <source>Didn’t catch it — adjust pronunciation or try a longer phrase</source>
        <translation>聞き取れませんでした — 発音を変えるか、長めのフレーズを試してください</translation>
    </message>
    <message>
        <source>(silence — speak now)</source>
        <translation>（無音 — 今話してください）</translation>
    </message>
    <message>
        <source>(no transcript)</source>
        <translation>（文字起こしなし）</translation>
    </message>
    <message>
        <source>Only English speech is heard on Linux: a phrase in another language is kept, but a test of it will not match.</source>
        <translation>Linux では英語の音声しか聞き取れません。他の言語のフレーズは保存されますが、テストでは一致しません。</translation>
    </message>
    <message>
        <source>Wake-word detector isn’t running. To test, either switch your global mode to Wake Word in Settings → Activation → Mode, or bring %1 to the front so its own mode applies.</source>
        <translation>ウェイクワード検出が動作していません。テストするには、設定 → 起動 → モード で全体のモードをウェイクワードにするか、%1 を最前面にしてアプリごとの設定を有効にしてください。</translation>
    </message>
    <message>
        <source>The detector picks the wake words of the app in front when it hears one. This test only watches what is heard so far, so it works even while Nolvar is in front.</source>
        <translation>検出は、ウェイクワードを聞いたときに最前面のアプリのウェイクワードを使います。このテストはそれまでに聞こえた内容だけを見るので、Nolvar が最前面でも動作します。</translation>
    </message>
</context>
<context>
    <name>AppWakeWordsSection</name>
    <message>
        <source>Wake words for this app</source>
        <translation>このアプリのウェイクワード</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>リッスン中…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Remove wake word</source>
        <translation>ウェイクワードを削除</translation>
    </message>
    <message>
        <source>Add a wake word for this app…</source>
        <translation>このアプリのウェイクワードを追加…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Close test</source>
        <translation>テストを閉じる</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>対象: </translation>
    </message>
    <message>
        <source>Heard: </source>
        <translation>認識: </translation>
    </message>
</context>
<context>
    <name>AppcastReader</name>
    <message>
        <source>The update feed holds no channel.</source>
        <translation>更新フィードにチャンネルがありません。</translation>
    </message>
</context>
<context>
    <name>AppcastUpdater</name>
    <message>
        <source>The update feed must be served over HTTPS.</source>
        <translation>更新フィードは HTTPS で配信される必要があります。</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MB; it was not read.</source>
        <translation>更新フィードが 1 MB を超えているため、読み込みませんでした。</translation>
    </message>
    <message>
        <source>The update feed answered with status %1.</source>
        <translation>更新フィードがステータス %1 を返しました。</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>更新フィードを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The update feed offers a release whose signed details do not hold; it was ignored.</source>
        <translation>更新フィードに署名の内容が一致しないリリースがあったため、無視しました。</translation>
    </message>
    <message>
        <source>The update archive must be served over HTTPS.</source>
        <translation>更新アーカイブは HTTPS で配信される必要があります。</translation>
    </message>
    <message>
        <source>The update archive is too large.</source>
        <translation>更新アーカイブが大きすぎます。</translation>
    </message>
    <message>
        <source>There is no folder to keep the update in.</source>
        <translation>更新を保存するフォルダーがありません。</translation>
    </message>
    <message>
        <source>The update archive is larger than the feed says; it was discarded.</source>
        <translation>更新アーカイブがフィードの記載より大きいため、破棄しました。</translation>
    </message>
    <message>
        <source>The update archive answered with status %1.</source>
        <translation>更新アーカイブがステータス %1 を返しました。</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>%1 に更新を保存できませんでした。</translation>
    </message>
    <message>
        <source>The update archive’s signature is not valid; it was discarded.</source>
        <translation>更新アーカイブの署名が無効なため、破棄しました。</translation>
    </message>
</context>
<context>
    <name>AppleUser</name>
    <message>
        <source>Nolvar user</source>
        <translation>Nolvar ユーザー</translation>
    </message>
</context>
<context>
    <name>ApplicationShell</name>
    <message>
        <source>Sign-in kept for this session only</source>
        <translation>サインインはこのセッションのみ保持されます</translation>
    </message>
    <message>
        <source>Your desktop has no secret store (such as GNOME Keyring or KWallet), so Nolvar keeps your sign-in in memory and you will sign in again after a restart.</source>
        <translation>デスクトップにシークレットストア（GNOME キーリングや KWallet など）がないため、Nolvar はサインイン情報をメモリーに保持します。再起動後にもう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>キーリングがロックされています</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring. Unlock it and Nolvar signs you back in by itself.</source>
        <translation>Nolvar はサインイン情報をキーリングに保存しています。ロックを解除すると、Nolvar が自動的にサインインし直します。</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering</source>
        <translation>キーリングが応答しません</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which isn’t answering yet. Nolvar keeps trying and signs you back in by itself once it answers.</source>
        <translation>Nolvar はサインイン情報をキーリングに保存していますが、キーリングがまだ応答しません。Nolvar は試し続け、応答があれば自動的にサインインし直します。</translation>
    </message>
</context>
<context>
    <name>AppsPane</name>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Per-app writing style, translate target, and post-paste action. Defaults are sensible — touch only what you want different in a specific app.</source>
        <translation>アプリごとの文体、翻訳先、貼り付け後の操作。既定値のままで大丈夫です。特定のアプリで変えたいところだけ設定してください。</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>アプリを追加…</translation>
    </message>
    <message>
        <source>Select an app on the left to edit its settings.</source>
        <translation>左でアプリを選ぶと設定を編集できます。</translation>
    </message>
    <message>
        <source>No apps configured yet.</source>
        <translation>設定済みのアプリはまだありません。</translation>
    </message>
    <message>
        <source>Tap “+ Add app” on the left to pick which apps Nolvar should treat with custom dictation behaviour.</source>
        <translation>左の「+ アプリを追加」をタップして、独自の音声入力の動作にするアプリを選んでください。</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 を削除しますか？</translation>
    </message>
    <message>
        <source>Everything set for this app is deleted, and Nolvar treats it with your defaults again.</source>
        <translation>このアプリ用の設定はすべて削除され、Nolvar は再びデフォルト設定で扱います。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>AudioInputDeviceService</name>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>%1 (system default)</source>
        <translation>%1（システムの既定）</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>%1 · 16 kHz mono</source>
        <translation>%1 · 16 kHz モノラル</translation>
    </message>
</context>
<context>
    <name>AudioRecorderService</name>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>入力音声フォーマットを利用できません（%1Hz / %2ch）。</translation>
    </message>
</context>
<context>
    <name>AudioRecorderTexts</name>
    <message>
        <source>Microphone permission not granted</source>
        <translation>マイクへのアクセスが許可されていません</translation>
    </message>
    <message>
        <source>Input audio format unavailable (read raised on torn-down route).</source>
        <translation>入力音声の形式を取得できません（閉じた経路で読み取りが発生）。</translation>
    </message>
    <message>
        <source>Couldn’t prepare the recorder: %1</source>
        <translation>録音を準備できませんでした: %1</translation>
    </message>
    <message>
        <source>Couldn’t start recording: %1</source>
        <translation>録音を開始できませんでした: %1</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>マイクへのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>すでに録音中です。</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>録音セッションがありません。</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder: %1</source>
        <translation>録音フォルダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Couldn’t save the recording: %1</source>
        <translation>録音を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Audio system is waking up — try again in a moment</source>
        <translation>オーディオシステムを起動中です — 少ししてからもう一度お試しください</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>レコーダー</translation>
    </message>
    <message>
        <source>Records hotkey dictations from the microphone.</source>
        <translation>ホットキーでの音声入力をマイクから録音します。</translation>
    </message>
    <message>
        <source>The recording was cancelled before it started.</source>
        <translation>録音は開始前にキャンセルされました。</translation>
    </message>
</context>
<context>
    <name>AuthServiceError</name>
    <message>
        <source>The sign-in request was rejected. Try again.</source>
        <translation>サインイン要求が拒否されました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar から無効なサインイン応答が返されました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Nolvar に接続できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Sign-in is temporarily unavailable.</source>
        <translation>サインインは一時的に利用できません。</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable.</source>
        <translation>Google サインインは一時的に利用できません。</translation>
    </message>
</context>
<context>
    <name>AutocompleteBlockList</name>
    <message>
        <source>Password manager</source>
        <translation>パスワードマネージャー</translation>
    </message>
    <message>
        <source>Crypto wallet</source>
        <translation>暗号資産ウォレット</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>端末</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>コードエディター</translation>
    </message>
    <message>
        <source>VPN client</source>
        <translation>VPN クライアント</translation>
    </message>
    <message>
        <source>Encrypted notes</source>
        <translation>暗号化メモ</translation>
    </message>
    <message>
        <source>Financial app</source>
        <translation>金融アプリ</translation>
    </message>
    <message>
        <source>System security</source>
        <translation>システムセキュリティ</translation>
    </message>
    <message>
        <source>Security-sensitive</source>
        <translation>セキュリティ上重要</translation>
    </message>
</context>
<context>
    <name>AutocompletePane</name>
    <message>
        <source>Smart Typing</source>
        <translation>スマート入力</translation>
    </message>
    <message>
        <source>AI-powered autocomplete that learns your style from your previous polished dictations. Suggestions appear in a dropdown near your cursor — press Tab to accept the first one or Ctrl+1-Ctrl+4 to pick another.</source>
        <translation>これまでに仕上げた音声入力から文体を学ぶ AI 自動補完です。候補はカーソル付近のドロップダウンに表示されます。Tab で最初の候補を確定、Ctrl+1～Ctrl+4 でほかの候補を選べます。</translation>
    </message>
    <message>
        <source>MASTER SWITCH</source>
        <translation>メインスイッチ</translation>
    </message>
    <message>
        <source>Smart typing suggestions</source>
        <translation>スマート入力の候補</translation>
    </message>
    <message>
        <source>PER-APP BEHAVIOUR</source>
        <translation>アプリごとの動作</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>ロック中</translation>
    </message>
    <message>
        <source>%1 is locked for security</source>
        <translation>%1 はセキュリティのためロックされています</translation>
    </message>
    <message>
        <source>Autocomplete behaviour for %1</source>
        <translation>%1 の自動補完の動作</translation>
    </message>
    <message>
        <source>Remove %1 from autocomplete list</source>
        <translation>%1 を自動補完リストから削除</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>リストから削除</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>アプリを追加…</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>PRIVACY &amp; DATA</source>
        <translation>プライバシーとデータ</translation>
    </message>
    <message>
        <source>Suggestions are generated using up to 30 most recent polished dictations per app, processed by our LLM provider with strict no-storage policy. Keystrokes never leave your device except as the context window sent for completion.</source>
        <translation>候補は、アプリごとに最新 30 件までの仕上げた音声入力をもとに、保存しない方針を厳守する LLM プロバイダーが生成します。補完のために送る文脈以外、キー入力がデバイスの外に出ることはありません。</translation>
    </message>
    <message>
        <source>Reset autocomplete settings…</source>
        <translation>自動補完の設定をリセット…</translation>
    </message>
    <message>
        <source>Alternatives shown</source>
        <translation>表示する候補の数</translation>
    </message>
    <message>
        <source>Trigger delay</source>
        <translation>表示までの待ち時間</translation>
    </message>
    <message>
        <source>Verbose logging</source>
        <translation>詳細なログ</translation>
    </message>
    <message>
        <source>Add app to autocomplete list</source>
        <translation>自動補完リストにアプリを追加</translation>
    </message>
    <message>
        <source>Reset all autocomplete settings?</source>
        <translation>自動補完の設定をすべてリセットしますか？</translation>
    </message>
    <message>
        <source>This clears the global toggle, per-app overrides, and tunables. Personalization data on the backend is NOT affected.</source>
        <translation>全体の切り替え、アプリごとの設定、調整値を消去します。サーバー上の個人向けデータには影響しません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>How many suggestion options appear in the dropdown.</source>
        <translation>ドロップダウンに表示する候補の数。</translation>
    </message>
    <message>
        <source>Time the typing pause needs to be before suggestions appear.</source>
        <translation>候補が表示されるまでに必要な入力の間。</translation>
    </message>
    <message>
        <source>Write every autocomplete event to nolvar-debug.jsonl. For diagnostics only — leave off.</source>
        <translation>すべての自動補完イベントを nolvar-debug.jsonl に書き込みます。診断専用です — オフのままにしてください。</translation>
    </message>
</context>
<context>
    <name>AutocompletePaneTexts</name>
    <message>
        <source>%1 · permanently locked</source>
        <translation>%1 · 常にロック</translation>
    </message>
    <message>
        <source>Suggestions appear as you type.</source>
        <translation>入力中に候補が表示されます。</translation>
    </message>
    <message>
        <source>Nolvar works as a regular dictation app. No keystroke capture, no autocomplete UI.</source>
        <translation>Nolvar は通常の音声入力アプリとして動作します。キー入力の取得も自動補完の表示もありません。</translation>
    </message>
    <message>
        <source>Fast (100ms)</source>
        <translation>速い（100ms）</translation>
    </message>
    <message>
        <source>Balanced (200ms)</source>
        <translation>標準（200ms）</translation>
    </message>
    <message>
        <source>Calm (300ms)</source>
        <translation>ゆっくり（300ms）</translation>
    </message>
    <message>
        <source>Lazy (500ms)</source>
        <translation>のんびり（500ms）</translation>
    </message>
</context>
<context>
    <name>AutocompletePerAppOverride</name>
    <message>
        <source>Use global</source>
        <translation>全体に従う</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Locked (security)</source>
        <translation>ロック（セキュリティ）</translation>
    </message>
</context>
<context>
    <name>BackendDeployment</name>
    <message>
        <source>This copy of Nolvar has no backend configured. Set NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL and NOLVAR_APP_SECRET in the environment, or as CMake cache values when building, then start Nolvar again.</source>
        <translation>この Nolvar にはサーバーが設定されていません。NOLVAR_BACKEND_URL、NOLVAR_WEB_AUTH_URL、NOLVAR_APP_SECRET を環境変数か、ビルド時の CMake キャッシュ値で設定し、Nolvar を再起動してください。</translation>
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
        <translation>デコードに失敗しました: %1</translation>
    </message>
    <message>
        <source>Backend secret is not configured (NOLVAR_APP_SECRET).</source>
        <translation>サーバーのシークレットが設定されていません（NOLVAR_APP_SECRET）。</translation>
    </message>
</context>
<context>
    <name>BuiltInCommandsModel</name>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>ウェブ</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>取り込み</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>BuiltInVoiceCommand</name>
    <message>
        <source>Open app</source>
        <translation>アプリを開く</translation>
    </message>
    <message>
        <source>Run shortcut</source>
        <translation>ショートカットを実行</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>ウェブ検索</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>ウェブサイトを開く</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Full screenshot</source>
        <translation>全画面のスクリーンショット</translation>
    </message>
    <message>
        <source>Selection screenshot</source>
        <translation>選択範囲のスクリーンショット</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>次のタブ</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>前のタブ</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>新しいタブ</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>タブを閉じる</translation>
    </message>
    <message>
        <source>Reopen tab</source>
        <translation>タブを開き直す</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>ページを再読み込み</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>アドレスバー</translation>
    </message>
    <message>
        <source>Window left</source>
        <translation>ウィンドウを左へ</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation>ウィンドウを右へ</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>ウィンドウを最大化</translation>
    </message>
    <message>
        <source>Center window</source>
        <translation>ウィンドウを中央へ</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>ウィンドウを最小化</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Hide app</source>
        <translation>アプリを隠す</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Volume max</source>
        <translation>音量を最大に</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>画面をロック</translation>
    </message>
    <message>
        <source>Display sleep</source>
        <translation>ディスプレイをスリープ</translation>
    </message>
    <message>
        <source>Brightness up</source>
        <translation>明るさを上げる</translation>
    </message>
    <message>
        <source>Brightness down</source>
        <translation>明るさを下げる</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Send / Enter</source>
        <translation>送信 / Enter</translation>
    </message>
    <message>
        <source>Nolvar, open app…</source>
        <translation>Nolvar, open app…</translation>
    </message>
    <message>
        <source>Activate app</source>
        <translation>アプリをアクティブに</translation>
    </message>
    <message>
        <source>Nolvar, run shortcut…</source>
        <translation>Nolvar, run shortcut…</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>デスクトップのショートカット</translation>
    </message>
    <message>
        <source>Nolvar, google…</source>
        <translation>Nolvar, google…</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>検索 URL</translation>
    </message>
    <message>
        <source>Nolvar, open website…</source>
        <translation>Nolvar, open website…</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>既定のブラウザー</translation>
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
        <translation>ウィンドウマネージャーでサイズ変更</translation>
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
        <translation>ウィンドウマネージャーで最小化</translation>
    </message>
    <message>
        <source>Nolvar, close window</source>
        <translation>Nolvar, close window</translation>
    </message>
    <message>
        <source>Window manager close</source>
        <translation>ウィンドウマネージャーで閉じる</translation>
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
        <translation>フルスクリーンの切り替え</translation>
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
        <translation>1 段階</translation>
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
        <translation>16 段階上げる</translation>
    </message>
    <message>
        <source>Nolvar, mute</source>
        <translation>Nolvar, mute</translation>
    </message>
    <message>
        <source>Mute toggle</source>
        <translation>ミュートの切り替え</translation>
    </message>
    <message>
        <source>Nolvar, lock screen</source>
        <translation>Nolvar, lock screen</translation>
    </message>
    <message>
        <source>Screen saver lock</source>
        <translation>スクリーンセーバーでロック</translation>
    </message>
    <message>
        <source>Nolvar, turn off display</source>
        <translation>Nolvar, turn off display</translation>
    </message>
    <message>
        <source>Display power off</source>
        <translation>ディスプレイの電源オフ</translation>
    </message>
    <message>
        <source>Nolvar, brightness up</source>
        <translation>Nolvar, brightness up</translation>
    </message>
    <message>
        <source>Brightness key</source>
        <translation>明るさキー</translation>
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
        <translation>入力ノードにオーディオユニットがありません</translation>
    </message>
    <message>
        <source>Input device override failed for primary safe input (status %1); refusing Bluetooth default</source>
        <translation>主要な安全な入力への入力デバイスの切り替えに失敗しました（ステータス %1）。Bluetooth の既定値は使いません</translation>
    </message>
    <message>
        <source>Microphone permission not granted</source>
        <translation>マイクへのアクセスが許可されていません</translation>
    </message>
    <message>
        <source>VPIO not allowed on this route: %1</source>
        <translation>この経路では VPIO を使えません: %1</translation>
    </message>
    <message>
        <source>Another VPIO lease is active: %1</source>
        <translation>別の VPIO の利用が有効です: %1</translation>
    </message>
    <message>
        <source>Tap install failed: %1</source>
        <translation>タップの設置に失敗しました: %1</translation>
    </message>
    <message>
        <source>AudioInputBusService is not running</source>
        <translation>AudioInputBusService が動作していません</translation>
    </message>
    <message>
        <source>Bus paused for system sleep</source>
        <translation>システムのスリープのためバスを一時停止中</translation>
    </message>
</context>
<context>
    <name>CapabilityDispatcher</name>
    <message>
        <source>Couldn’t pull a search query out of the voice command.</source>
        <translation>音声コマンドから検索語を取り出せませんでした。</translation>
    </message>
</context>
<context>
    <name>CaptureMessages</name>
    <message>
        <source>Didn’t catch any speech — try again.</source>
        <translation>音声が聞き取れませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>No audio from mic — %1 may be using it. Try quitting it.</source>
        <translation>マイクから音声がありません。%1 が使用中の可能性があります。終了してみてください。</translation>
    </message>
    <message>
        <source>No audio from mic — check your desktop’s sound settings → Input.</source>
        <translation>マイクから音声がありません。デスクトップのサウンド設定 → 入力を確認してください。</translation>
    </message>
    <message>
        <source>another app</source>
        <translation>別のアプリ</translation>
    </message>
    <message>
        <source>Couldn’t start the microphone — try again.</source>
        <translation>マイクを起動できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Took too long — try again.</source>
        <translation>時間がかかりすぎました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Microphone permission was revoked.</source>
        <translation>マイクへのアクセス許可が取り消されました。</translation>
    </message>
    <message>
        <source>Speech Recognition permission was revoked.</source>
        <translation>音声認識の許可が取り消されました。</translation>
    </message>
    <message>
        <source>Accessibility permission was revoked.</source>
        <translation>アクセシビリティの許可が取り消されました。</translation>
    </message>
    <message>
        <source>Keyboard access was revoked.</source>
        <translation>キーボードへのアクセスが取り消されました。</translation>
    </message>
</context>
<context>
    <name>ChatSwitchExecutor</name>
    <message>
        <source>Accessibility permission is required to control other apps.</source>
        <translation>他のアプリを操作するにはアクセシビリティの許可が必要です。</translation>
    </message>
    <message>
        <source>Empty search query — couldn’t extract chat name from voice command.</source>
        <translation>検索語が空です。音声コマンドからチャット名を取り出せませんでした。</translation>
    </message>
    <message>
        <source>Failed to send keyboard shortcut to target app.</source>
        <translation>対象アプリにキーボードショートカットを送れませんでした。</translation>
    </message>
    <message>
        <source>Failed to paste search query into target app.</source>
        <translation>対象アプリに検索語を貼り付けられませんでした。</translation>
    </message>
    <message>
        <source>Failed to commit search.</source>
        <translation>検索を確定できませんでした。</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Trigger phrases</source>
        <translation>トリガーフレーズ</translation>
    </message>
    <message>
        <source>Key sequence</source>
        <translation>キーの組み合わせ</translation>
    </message>
    <message>
        <source>ctrl+shift+5, space</source>
        <translation>ctrl+shift+5, space</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>take a screenshot, screenshot</source>
        <translation>スクリーンショットを撮って, スクショ</translation>
    </message>
</context>
<context>
    <name>CommandEditorModel</name>
    <message>
        <source>Edit Command</source>
        <translation>コマンドを編集</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>新しいコマンド</translation>
    </message>
</context>
<context>
    <name>CommandsView</name>
    <message>
        <source>· Commands</source>
        <translation>· コマンド</translation>
    </message>
    <message>
        <source>Voice keys for power users.</source>
        <translation>上級者向けの音声キー。</translation>
    </message>
    <message>
        <source>%1 built-in · %2 custom</source>
        <translation>組み込み %1 · 独自 %2</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>新しいコマンド</translation>
    </message>
    <message>
        <source>Add custom command</source>
        <translation>独自のコマンドを追加</translation>
    </message>
    <message>
        <source>Custom macros</source>
        <translation>独自のマクロ</translation>
    </message>
    <message>
        <source>No custom macros yet</source>
        <translation>独自のマクロはまだありません</translation>
    </message>
    <message>
        <source>Your voice-triggered key sequences will appear here.</source>
        <translation>音声で実行するキーの組み合わせがここに表示されます。</translation>
    </message>
    <message>
        <source>Edit command</source>
        <translation>コマンドを編集</translation>
    </message>
    <message>
        <source>Delete command</source>
        <translation>コマンドを削除</translation>
    </message>
    <message>
        <source>Click again to delete</source>
        <translation>もう一度クリックで削除</translation>
    </message>
</context>
<context>
    <name>ContinuousDictation</name>
    <message>
        <source>Voiceprint missing</source>
        <translation>声紋がありません</translation>
    </message>
    <message>
        <source>Enroll in Settings → Voice → Voice profile before using continuous mode</source>
        <translation>連続モードを使う前に、設定 → 音声 → 声のプロフィール で登録してください</translation>
    </message>
    <message>
        <source>Ambient mic failed</source>
        <translation>バックグラウンドのマイクが失敗しました</translation>
    </message>
    <message>
        <source>Voice command failed</source>
        <translation>音声コマンドが失敗しました</translation>
    </message>
    <message>
        <source>Mic input is too quiet (%1%)</source>
        <translation>マイクの入力が小さすぎます（%1%）</translation>
    </message>
    <message>
        <source>Open your desktop’s sound settings → Input and raise the input level to ~75%. Recognition won’t work below ~25%.</source>
        <translation>デスクトップのサウンド設定 → 入力を開き、入力レベルを約 75% に上げてください。約 25% 未満では認識できません。</translation>
    </message>
    <message>
        <source>Couldn’t deliver dictation</source>
        <translation>音声入力を届けられませんでした</translation>
    </message>
    <message>
        <source>Target app wasn’t foreground when paste fired.</source>
        <translation>貼り付けのとき、対象アプリが前面にありませんでした。</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>設定 → 音声 → 声のプロフィール で登録し直してください</translation>
    </message>
    <message>
        <source>Transcribe failed</source>
        <translation>文字起こしに失敗しました</translation>
    </message>
</context>
<context>
    <name>DictationModeTexts</name>
    <message>
        <source>Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste itself. Enroll your voice in Voice → Voice profile first.</source>
        <translation>常時オンモードには声紋が必須です — ないと、部屋にいる誰の声でも貼り付けられてしまいます。先に 音声 → 声のプロフィール で声を登録してください。</translation>
    </message>
    <message>
        <source>Wake-word is paused while on-device speech is unsafe on this audio route. Always-on and the hotkey still work.</source>
        <translation>この音声経路ではデバイス上の音声認識が安全でないため、ウェイクワードは一時停止しています。常時オンとホットキーは引き続き使えます。</translation>
    </message>
    <message>
        <source>%1 permission is required before switching dictation modes.</source>
        <translation>音声入力モードを切り替えるには %1 の許可が必要です。</translation>
    </message>
</context>
<context>
    <name>DictationQuitGate</name>
    <message>
        <source>Finishing your dictation</source>
        <translation>音声入力を仕上げています</translation>
    </message>
    <message numerus="yes">
        <source>Nolvar quits as soon as the dictation under way has been delivered, or after %n second(s) at the latest.</source>
        <translation>
            <numerusform>進行中の音声入力が届き次第、遅くとも %n 秒後に Nolvar を終了します。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictationReadiness</name>
    <message>
        <source>Required service is unavailable: %1</source>
        <translation>必要なサービスを利用できません: %1</translation>
    </message>
</context>
<context>
    <name>DictationRemoteFlow</name>
    <message>
        <source>The voice command failed.</source>
        <translation>音声コマンドが失敗しました。</translation>
    </message>
</context>
<context>
    <name>DictationRow</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>DictationSource</name>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
</context>
<context>
    <name>DictionaryEditorSheet</name>
    <message>
        <source>Edit word</source>
        <translation>単語を編集</translation>
    </message>
    <message>
        <source>Teach Nolvar a word</source>
        <translation>Nolvar に単語を教える</translation>
    </message>
    <message>
        <source>Tell Nolvar what to write when it hears something.</source>
        <translation>何かが聞こえたときに Nolvar が書く内容を教えます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>WHEN NOLVAR HEARS</source>
        <translation>NOLVAR が聞き取る言葉</translation>
    </message>
    <message>
        <source>what you say</source>
        <translation>あなたが言うこと</translation>
    </message>
    <message>
        <source>what Nolvar writes</source>
        <translation>Nolvar が書くこと</translation>
    </message>
    <message>
        <source>WHAT NOLVAR HEARS</source>
        <translation>NOLVAR が聞き取る言葉</translation>
    </message>
    <message>
        <source>acme</source>
        <translation>acme</translation>
    </message>
    <message>
        <source>WHAT IT WRITES</source>
        <translation>書き出す言葉</translation>
    </message>
    <message>
        <source>Acme</source>
        <translation>Acme</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>pronunciation hint · spelling variants</source>
        <translation>発音のヒント · 表記のゆれ</translation>
    </message>
    <message>
        <source>SOUNDS LIKE</source>
        <translation>発音</translation>
    </message>
    <message>
        <source>ak-mee</source>
        <translation>ak-mee</translation>
    </message>
    <message>
        <source>ALIASES</source>
        <translation>別名</translation>
    </message>
    <message>
        <source>Comma-separated. Other spellings that should map here.</source>
        <translation>カンマ区切り。ここに対応させるほかの表記です。</translation>
    </message>
    <message>
        <source>Save word</source>
        <translation>単語を保存</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>両方の欄を入力してください</translation>
    </message>
    <message>
        <source>If speech recognition mis-hears the term — type how it sounds.</source>
        <translation>音声認識が語を聞き間違えるときは、その読み方を入力します。</translation>
    </message>
    <message>
        <source>Antropik, Антропик</source>
        <translation>Antropik, アンソロピック</translation>
    </message>
</context>
<context>
    <name>DictionaryListModel</name>
    <message>
        <source>Couldn’t export the dictionary: %1</source>
        <translation>辞書を書き出せませんでした: %1</translation>
    </message>
</context>
<context>
    <name>DictionaryListView</name>
    <message>
        <source>· Dictionary</source>
        <translation>· 辞書</translation>
    </message>
    <message>
        <source>Names &amp; terms.</source>
        <translation>名前と用語。</translation>
    </message>
    <message>
        <source>Polish respects every word you teach it.</source>
        <translation>教えた単語はすべて仕上げに反映されます。</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>CSV を読み込む…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV に書き出す…</translation>
    </message>
    <message>
        <source>+  Add word</source>
        <translation>+  単語を追加</translation>
    </message>
    <message numerus="yes">
        <source>words</source>
        <extracomment>The word under the number of dictionary words, in the form that number takes.</extracomment>
        <translation>
            <numerusform>語</numerusform>
        </translation>
    </message>
    <message>
        <source>you taught</source>
        <translation>教えた単語</translation>
    </message>
    <message>
        <source>auto-learned</source>
        <translation>自動で学習</translation>
    </message>
    <message>
        <source>LIVE IN POLISH</source>
        <translation>仕上げで有効</translation>
    </message>
    <message>
        <source>Active on every dictation</source>
        <translation>すべての音声入力で有効</translation>
    </message>
    <message>
        <source>Opens the suggestion review deck</source>
        <translation>候補の確認画面を開きます</translation>
    </message>
    <message>
        <source>Nolvar noticed patterns in your dictations.</source>
        <translation>Nolvar が音声入力の中にパターンを見つけました。</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Search words, replacements, aliases…</source>
        <translation>単語、置き換え、別名を検索…</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>単語はまだありません</translation>
    </message>
    <message>
        <source>Nolvar learns as you go.</source>
        <translation>Nolvar は使うほど学習します。</translation>
    </message>
    <message>
        <source>When you correct a misheard word it lands here. Or add a name, brand, or term up front.</source>
        <translation>聞き間違えた単語を直すとここに追加されます。名前、ブランド、用語を先に追加することもできます。</translation>
    </message>
    <message>
        <source>Add your first word</source>
        <translation>最初の単語を追加</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>「%1」に一致するものはありません。</translation>
    </message>
    <message>
        <source>No words match those filters.</source>
        <translation>条件に一致する単語はありません。</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>フィルターをリセット</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>TAUGHT</source>
        <translation>教えた単語</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>発音</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>辞書を書き出す</translation>
    </message>
    <message numerus="yes">
        <source>%n dictionary suggestions to review</source>
        <translation>
            <numerusform>確認する辞書の候補が %n 件あります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n things I’d like to learn</source>
        <translation>
            <numerusform>学びたいことが %n 件あります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n aliases</source>
        <translation>
            <numerusform>別名 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>BUILT IN</source>
        <translation>組み込み</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>その他の操作</translation>
    </message>
</context>
<context>
    <name>DictionarySuggestion</name>
    <message>
        <source>%1 times, last %2</source>
        <translation>%1 回、最終 %2</translation>
    </message>
</context>
<context>
    <name>EndWordError</name>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>オーディオエンジンが失敗しました: %1</translation>
    </message>
    <message>
        <source>End-word watcher is paused on Bluetooth audio routes.</source>
        <translation>Bluetooth の音声経路では終了ワードの監視は一時停止します。</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>音声認識の許可が拒否されました。</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>マイクへのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>このロケールでは音声認識を利用できません。</translation>
    </message>
</context>
<context>
    <name>EndWordWatcher</name>
    <message>
        <source>End words</source>
        <translation>終了ワード</translation>
    </message>
    <message>
        <source>Closes a hands-free dictation when you say an end word.</source>
        <translation>終了ワードを言うと、ハンズフリーの音声入力を終えます。</translation>
    </message>
</context>
<context>
    <name>ExecutionErrorTexts</name>
    <message>
        <source>Couldn’t find %1.</source>
        <translation>%1 が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t open %1.</source>
        <translation>%1 を開けませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t find shortcut %1.</source>
        <translation>ショートカット %1 が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t run shortcut %1.</source>
        <translation>ショートカット %1 を実行できませんでした。</translation>
    </message>
    <message>
        <source>Accessibility permission is required to run keyboard commands.</source>
        <translation>キーボードコマンドを実行するにはアクセシビリティの許可が必要です。</translation>
    </message>
    <message>
        <source>Couldn’t create the keyboard event.</source>
        <translation>キーボードイベントを作成できませんでした。</translation>
    </message>
    <message>
        <source>Tell Nolvar which app to open.</source>
        <translation>開くアプリを Nolvar に伝えてください。</translation>
    </message>
    <message>
        <source>Tell Nolvar which shortcut to run.</source>
        <translation>実行するショートカットを Nolvar に伝えてください。</translation>
    </message>
    <message>
        <source>Tell Nolvar what to search for.</source>
        <translation>検索する内容を Nolvar に伝えてください。</translation>
    </message>
    <message>
        <source>Couldn’t find a focused window.</source>
        <translation>フォーカスのあるウィンドウが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t lock the screen: the desktop has no screen locker that answered.</source>
        <translation>画面をロックできませんでした: 応答する画面ロックがデスクトップにありません。</translation>
    </message>
    <message>
        <source>Couldn’t turn the display off: the display has no power management.</source>
        <translation>ディスプレイをオフにできませんでした: ディスプレイに電源管理がありません。</translation>
    </message>
    <message>
        <source>Couldn’t change the volume: no sound output is available.</source>
        <translation>音量を変更できませんでした: 使用できるサウンド出力がありません。</translation>
    </message>
</context>
<context>
    <name>FirstAppChoices</name>
    <message>
        <source>Use global: %1</source>
        <translation>全体に従う: %1</translation>
    </message>
    <message>
        <source>Always On here</source>
        <translation>ここでは常時オン</translation>
    </message>
    <message>
        <source>Wake Word here</source>
        <translation>ここではウェイクワード</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard here</source>
        <translation>ここではタッチパッド / キーボード</translation>
    </message>
    <message>
        <source>Follow the mode you just chose for the whole desktop.</source>
        <translation>デスクトップ全体に選んだモードに従います。</translation>
    </message>
    <message>
        <source>This app can capture hands-free when it is focused.</source>
        <translation>このアプリにフォーカスがあるとき、ハンズフリーで取り込みます。</translation>
    </message>
    <message>
        <source>This app waits for a trigger phrase before dictation.</source>
        <translation>このアプリでは、トリガーフレーズを待ってから音声入力します。</translation>
    </message>
    <message>
        <source>This app only records from the touchpad hold or the hotkey.</source>
        <translation>このアプリでは、タッチパッドの長押しかホットキーでのみ録音します。</translation>
    </message>
</context>
<context>
    <name>FirstAppStepModel</name>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>簡単なご報告です。草案ができました。今日の午後にお送りしますので、次の進め方を決めましょう。</translation>
    </message>
    <message>
        <source>Start speaking, then pause to finish. If recording does not start, click Start recording.</source>
        <translation>話し始めて、終わったら少し間を置きます。録音が始まらない場合は「録音を開始」をクリックしてください。</translation>
    </message>
    <message>
        <source>Say the wake word, then your message. Pause to finish, or click Start recording to try it here.</source>
        <translation>ウェイクワードを言ってからメッセージを話します。間を置くと終了します。ここで試すには「録音を開始」をクリックしてください。</translation>
    </message>
    <message>
        <source>Click Start recording, speak, then click Finish recording. You can also use your usual keyboard or pointer shortcut.</source>
        <translation>「録音を開始」をクリックして話し、「録音を終了」をクリックします。いつものキーボードやポインターのショートカットも使えます。</translation>
    </message>
    <message>
        <source>Use example result</source>
        <translation>例の結果を使う</translation>
    </message>
    <message>
        <source>Finish recording</source>
        <translation>録音を終了</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>もう一度</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>録音を開始</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar はまだアイランドで録音を開始できません。少ししてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>No speech was detected. Try again.</source>
        <translation>音声が検出されませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Wake word is too short. Use at least %1 characters.</source>
        <translation>ウェイクワードが短すぎます。%1 文字以上にしてください。</translation>
    </message>
    <message>
        <source>That wake word already works everywhere. Add a different app-specific phrase, or leave this blank.</source>
        <translation>そのウェイクワードはすでにどこでも使えます。アプリ専用の別のフレーズを追加するか、空欄のままにしてください。</translation>
    </message>
    <message>
        <source>Record the final onboarding phrase before saving the app setup.</source>
        <translation>アプリの設定を保存する前に、最後のフレーズを録音してください。</translation>
    </message>
    <message>
        <source>Write in my natural voice for this app. Keep it concise, warm, and ready to send.</source>
        <translation>このアプリでは私らしい自然な文体で書いてください。簡潔で温かく、そのまま送れるように。</translation>
    </message>
    <message>
        <source>No voice profile could be made: no speaker model is installed on this computer. Your app setup is saved, and dictation by keyboard or pointer works as usual.</source>
        <translation>このコンピューターに話者モデルがインストールされていないため、声のプロフィールを作成できませんでした。アプリの設定は保存され、キーボードやポインターでの音声入力は通常どおり使えます。</translation>
    </message>
    <message>
        <source>%1 follows the global mode. %2</source>
        <translation>%1 は全体のモードに従います。%2</translation>
    </message>
    <message>
        <source>Couldn’t save the voiceprint yet. Try recording the final phrase again.</source>
        <translation>声紋をまだ保存できませんでした。最後のフレーズをもう一度録音してください。</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no voice profile could be made. Keyboard mode stays on.</source>
        <translation>常時オンはあなたの声だけを聞きますが、声のプロフィールを作成できませんでした。キーボードモードのままにします。</translation>
    </message>
    <message>
        <source>Address people the way I would in this app. Keep it concise, warm, and ready to send.</source>
        <translation>このアプリでは私と同じように相手に呼びかけてください。簡潔で温かく、そのまま送れるように。</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>個人用の指示</translation>
    </message>
    <message>
        <source>One final phrase</source>
        <translation>最後のフレーズ</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>設定を完了</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>声紋を保存しています...</translation>
    </message>
    <message>
        <source>Save app setup</source>
        <translation>アプリの設定を保存</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no speaker model is installed to tell it from others. The Nolvar user guide says where to put one.</source>
        <translation>常時オンはあなたの声だけを聞きますが、他の人の声と区別するための話者モデルがインストールされていません。置き場所は Nolvar のユーザーガイドに記載されています。</translation>
    </message>
</context>
<context>
    <name>FirstAppStepView</name>
    <message>
        <source>Tune your first app.</source>
        <translation>最初のアプリを調整しましょう。</translation>
    </message>
    <message>
        <source>Choose one app, set how messages should sound there, decide how Nolvar starts, then pick what happens after paste.</source>
        <translation>アプリを 1 つ選び、そこでのメッセージの雰囲気、Nolvar の起動方法、貼り付け後の動作を決めます。</translation>
    </message>
    <message>
        <source>Your apps</source>
        <translation>あなたのアプリ</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>アプリを検索</translation>
    </message>
    <message>
        <source>Pick an app to configure.</source>
        <translation>設定するアプリを選んでください。</translation>
    </message>
    <message>
        <source>This first profile becomes the template for how per-app settings work later.</source>
        <translation>この最初のプロフィールが、今後のアプリごとの設定のひな形になります。</translation>
    </message>
    <message>
        <source>Your personal writing style</source>
        <translation>あなたの文体</translation>
    </message>
    <message>
        <source>Review each setting, or keep the defaults and press Next.</source>
        <translation>各設定を確認するか、既定値のまま「次へ」を押してください。</translation>
    </message>
    <message>
        <source>Tone &amp; writing style</source>
        <translation>トーンと文体</translation>
    </message>
    <message>
        <source>How Nolvar starts here</source>
        <translation>ここでの Nolvar の起動方法</translation>
    </message>
    <message>
        <source>What happens after paste</source>
        <translation>貼り付け後の動作</translation>
    </message>
    <message>
        <source>Try your app setup</source>
        <translation>アプリの設定を試す</translation>
    </message>
    <message>
        <source>Start with how Nolvar should rewrite text in %1. Use a tone preset for speed, or a personal instruction when the app needs a specific address style.</source>
        <translation>まず、%1 で Nolvar がテキストをどう書き直すかを決めます。手早く済ませるならトーンのプリセット、特定の呼びかけ方が必要なら個人用の指示を使います。</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>このアプリ</translation>
    </message>
    <message>
        <source>Use a tone preset</source>
        <translation>トーンのプリセットを使う</translation>
    </message>
    <message>
        <source>Pick a simple register for this app.</source>
        <translation>このアプリ向けにシンプルな口調を選びます。</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>個人用の指示</translation>
    </message>
    <message>
        <source>Describe how Nolvar should address people and polish text here.</source>
        <translation>ここで Nolvar が相手にどう呼びかけ、テキストをどう仕上げるかを書いてください。</translation>
    </message>
    <message>
        <source>Override the global mode only when this app needs different behavior. If you choose Wake Word, you can add a phrase that works only here.</source>
        <translation>このアプリで別の動作が必要なときだけ、全体のモードを上書きします。ウェイクワードを選ぶと、ここだけで使えるフレーズを追加できます。</translation>
    </message>
    <message>
        <source>Custom wake word for this app</source>
        <translation>このアプリ独自のウェイクワード</translation>
    </message>
    <message>
        <source>Example: nolvar notes</source>
        <translation>例: nolvar notes</translation>
    </message>
    <message>
        <source>Brand wake words still work everywhere; this one is extra for %1.</source>
        <translation>標準のウェイクワードはどこでも使えます。これは %1 用の追加分です。</translation>
    </message>
    <message>
        <source>Leave this off for documents. Choose Enter when a pasted message should send in most chat apps, or pick the app-specific shortcut that matches this app.</source>
        <translation>文書ではオフのままにします。多くのチャットアプリで貼り付けたメッセージを送信するなら Enter を、またはこのアプリに合うショートカットを選んでください。</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>たとえばこう言ってみてください</translation>
    </message>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>簡単なご報告です。草案ができました。今日の午後にお送りしますので、次の進め方を決めましょう。</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>処理しています...</translation>
    </message>
    <message>
        <source>Message received</source>
        <translation>メッセージを受け取りました</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>あなたのメッセージ</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>仕上がった文章がここに表示されます。</translation>
    </message>
    <message>
        <source>Your test is complete. Save this app setup below, or try again.</source>
        <translation>テストが完了しました。下でこのアプリの設定を保存するか、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Speak one message, check the result here, then save this app setup.</source>
        <translation>メッセージを 1 つ話し、ここで結果を確認してから、このアプリの設定を保存してください。</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>アプリを検索…</translation>
    </message>
    <message>
        <source>No applications found on this computer.</source>
        <translation>このコンピューターにアプリケーションが見つかりません。</translation>
    </message>
    <message>
        <source>No application matches “%1”.</source>
        <translation>「%1」に一致するアプリケーションはありません。</translation>
    </message>
</context>
<context>
    <name>ForceUpdateModel</name>
    <message>
        <source>Downloading…</source>
        <translation>ダウンロードしています…</translation>
    </message>
    <message>
        <source>Ready — relaunching…</source>
        <translation>準備完了 — 再起動しています…</translation>
    </message>
    <message>
        <source>Checking for update…</source>
        <translation>更新を確認しています…</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>ビルド %1</translation>
    </message>
    <message>
        <source>Download from %1</source>
        <translation>%1 からダウンロード</translation>
    </message>
</context>
<context>
    <name>ForceUpdateOverlay</name>
    <message>
        <source>UPDATE REQUIRED</source>
        <translation>更新が必要です</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>更新が必要です</translation>
    </message>
    <message>
        <source>A critical update is required to keep using Nolvar.</source>
        <translation>Nolvar を使い続けるには重要な更新が必要です。</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必須</translation>
    </message>
</context>
<context>
    <name>GeekHUDModel</name>
    <message>
        <source>PAUSED · IN NOLVAR</source>
        <translation>一時停止中 · NOLVAR 内</translation>
    </message>
    <message>
        <source>Service failed</source>
        <translation>サービスが失敗しました</translation>
    </message>
    <message>
        <source>Open Permissions to resolve this blocker.</source>
        <translation>「権限」を開いてこの問題を解決してください。</translation>
    </message>
    <message>
        <source>Voiceprint missing</source>
        <translation>声紋がありません</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>設定 → 音声 → 声のプロフィール で登録し直してください</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>FAILED · %1</source>
        <translation>失敗 · %1</translation>
    </message>
    <message>
        <source>WARMING…</source>
        <translation>準備中…</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>ヘッドセット · 安全なマイク</translation>
    </message>
    <message>
        <source>STITCHING</source>
        <translation>つなぎ中</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>リッスン中</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>仕上げ中</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Sending 15 min report...</source>
        <translation>15 分間のレポートを送信中...</translation>
    </message>
    <message>
        <source>Report sent %1 · stored yes</source>
        <translation>レポート送信 %1 · 保存あり</translation>
    </message>
    <message>
        <source>Report sent %1 · stored no</source>
        <translation>レポート送信 %1 · 保存なし</translation>
    </message>
    <message>
        <source>Report failed: %1</source>
        <translation>レポート失敗: %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDUpdateBadge</name>
    <message>
        <source>Check for updates. %1</source>
        <translation>更新を確認します。%1</translation>
    </message>
</context>
<context>
    <name>GeekHUDView</name>
    <message>
        <source>VERIFY</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation>較正</translation>
    </message>
    <message>
        <source>SPEECH</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>SILERO</source>
        <translation>SILERO</translation>
    </message>
    <message>
        <source>TRUST</source>
        <translation>信頼度</translation>
    </message>
    <message>
        <source>Drag the panel to move it</source>
        <translation>パネルをドラッグして移動</translation>
    </message>
    <message>
        <source>%1 · DEV</source>
        <translation>%1 · 開発</translation>
    </message>
    <message>
        <source>SENDING</source>
        <translation>送信中</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Send a redacted 15-minute report with logs and mic diagnostics; no audio is attached</source>
        <translation>ログとマイクの診断を含む 15 分間の匿名化レポートを送信します。音声は添付されません</translation>
    </message>
    <message>
        <source>Expand HUD</source>
        <translation>HUD を展開</translation>
    </message>
    <message>
        <source>Collapse HUD</source>
        <translation>HUD を折りたたむ</translation>
    </message>
    <message>
        <source>Reset audio engine</source>
        <translation>オーディオエンジンをリセット</translation>
    </message>
    <message>
        <source>Pause always-listening</source>
        <translation>常時リッスンを一時停止</translation>
    </message>
    <message>
        <source>Resume always-listening</source>
        <translation>常時リッスンを再開</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>クリックして閉じる</translation>
    </message>
    <message>
        <source>MIC STUCK</source>
        <translation>マイク停止</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Keep raw audio (2 h)</source>
        <translation>録音した音声を残す（2 時間）</translation>
    </message>
    <message>
        <source>RECENT EVENTS</source>
        <translation>最近のイベント</translation>
    </message>
    <message>
        <source>Retry this operation</source>
        <translation>この操作を再試行</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>タスク</translation>
    </message>
</context>
<context>
    <name>HomeGreetingModel</name>
    <message>
        <source>there</source>
        <translation>ゲスト</translation>
    </message>
</context>
<context>
    <name>HomeHeader</name>
    <message>
        <source>NOLVAR · HOME</source>
        <translation>NOLVAR · ホーム</translation>
    </message>
    <message>
        <source>Hey %1.</source>
        <translation>%1 さん、こんにちは。</translation>
    </message>
    <message>
        <source>Dictate anywhere with</source>
        <translation>どこでも音声入力:</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Nothing yet</source>
        <translation>まだありません</translation>
    </message>
    <message>
        <source>Speak your first one in.</source>
        <translation>最初の 1 回を話してみましょう。</translation>
    </message>
    <message>
        <source>Hold %1 anywhere — Nolvar will polish what you say and paste it into the focused field. Recent dictations land here.</source>
        <translation>どこでも %1 を押し続けると、Nolvar が話した内容を仕上げてフォーカス中の入力欄に貼り付けます。最近の音声入力はここに表示されます。</translation>
    </message>
</context>
<context>
    <name>HotkeyCaptureService</name>
    <message>
        <source>The recording was cancelled.</source>
        <translation>録音はキャンセルされました。</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>すでに録音中です。</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder.</source>
        <translation>録音フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>録音セッションがありません。</translation>
    </message>
</context>
<context>
    <name>HotkeyCaveat</name>
    <message>
        <source>Not available on this desktop: the X server does not report this key.</source>
        <translation>このデスクトップでは使えません: X サーバーがこのキーを報告しません。</translation>
    </message>
    <message>
        <source>Opens the window menu on GNOME, Xfce and Openbox, which then takes every key.</source>
        <translation>GNOME、Xfce、Openbox ではウィンドウメニューが開き、すべてのキー入力を奪います。</translation>
    </message>
</context>
<context>
    <name>HotkeyPickerSheet</name>
    <message>
        <source>Choose hotkey</source>
        <translation>ホットキーを選択</translation>
    </message>
    <message>
        <source>Press anywhere to start dictating. Pick a combo that doesn’t conflict with the apps you use most.</source>
        <translation>どこでも押すと音声入力を始めます。よく使うアプリと重ならない組み合わせを選んでください。</translation>
    </message>
</context>
<context>
    <name>HotkeyPreferenceService</name>
    <message>
        <source>Alt+Space</source>
        <translation>Alt+スペース</translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation>Ctrl+スペース</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Space</source>
        <translation>Ctrl+Shift+スペース</translation>
    </message>
    <message>
        <source>Alt+Shift+Space</source>
        <translation>Alt+Shift+スペース</translation>
    </message>
    <message>
        <source>Fn key</source>
        <translation>Fn キー</translation>
    </message>
</context>
<context>
    <name>InputModeStepModel</name>
    <message>
        <source>%1 permission is required for Always On. Grant it below, then pick Always On again.</source>
        <translation>常時オンには %1 の許可が必要です。下で許可してから、もう一度常時オンを選んでください。</translation>
    </message>
</context>
<context>
    <name>InputModeStepView</name>
    <message>
        <source>Find your rhythm.</source>
        <translation>自分のリズムを見つけましょう。</translation>
    </message>
    <message>
        <source>Pick the global input mode for this computer. You can still override it later for specific apps.</source>
        <translation>このコンピューター全体の入力モードを選びます。あとで特定のアプリだけ変えることもできます。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>常時オン</translation>
    </message>
    <message>
        <source>Hands-free. Nolvar listens for your enrolled voice and captures full utterances automatically.</source>
        <translation>ハンズフリー。Nolvar が登録したあなたの声を聞き取り、発話全体を自動で取り込みます。</translation>
    </message>
    <message>
        <source>Best when you want dictation to feel invisible.</source>
        <translation>音声入力を意識せずに使いたいときに最適です。</translation>
    </message>
    <message>
        <source>Wake Word</source>
        <translation>ウェイクワード</translation>
    </message>
    <message>
        <source>Say a trigger phrase first, then dictate. The mic is hot, but the capture waits for intent.</source>
        <translation>先にトリガーフレーズを言ってから音声入力します。マイクはオンですが、合図があるまで取り込みません。</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard</source>
        <translation>タッチパッド / キーボード</translation>
    </message>
    <message>
        <source>Push-to-talk. Double-press-hold on the touchpad or mouse, or hold %1, speak, release.</source>
        <translation>プッシュ・トゥ・トーク。タッチパッドやマウスでダブルクリック長押し、または %1 を押しながら話して離します。</translation>
    </message>
    <message>
        <source>Best when you want explicit capture every time.</source>
        <translation>毎回はっきりと取り込みを指示したいときに最適です。</translation>
    </message>
    <message>
        <source>Always On is locked in. It arms itself automatically right after your voiceprint is saved at the First App step — until then Nolvar stays in push-to-talk.</source>
        <translation>常時オンに決まりました。「最初のアプリ」の手順で声紋を保存すると自動で有効になります。それまではプッシュ・トゥ・トークのままです。</translation>
    </message>
    <message>
        <source>This is the default for every app. The next setup step lets you tune one app differently, including a custom wake word and after-paste action.</source>
        <translation>これがすべてのアプリの既定です。次の手順で、独自のウェイクワードや貼り付け後の操作など、1 つのアプリだけ別の設定にできます。</translation>
    </message>
    <message>
        <source>Best when you want hands-free, started by a spoken word.</source>
        <translation>話した言葉で始まるハンズフリーを使いたいときに最適です。</translation>
    </message>
</context>
<context>
    <name>InsightsFigures</name>
    <message>
        <source>Casual</source>
        <translation>カジュアル</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>仕事向けカジュアル</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>フォーマル</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>プロフェッショナル</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>歯切れよく</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 分</translation>
    </message>
</context>
<context>
    <name>InsightsHeatmapCard</name>
    <message>
        <source>30-DAY HEATMAP</source>
        <translation>30 日間のヒートマップ</translation>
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
            <numerusform>セッション</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 分</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>· Insights</source>
        <translation>· インサイト</translation>
    </message>
    <message>
        <source>30 days of voice.</source>
        <translation>30 日間の音声。</translation>
    </message>
    <message>
        <source>Empty for now</source>
        <translation>まだ空です</translation>
    </message>
    <message>
        <source>Dictate to fill these.</source>
        <translation>音声入力するとここに表示されます。</translation>
    </message>
    <message>
        <source>Once you dictate a few times, the breakdown lights up — total words, time saved, top apps, tones, and a 30-day heatmap.</source>
        <translation>何回か音声入力すると、合計の語数、節約した時間、よく使うアプリ、トーン、30 日間のヒートマップが表示されます。</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>合計の語数</translation>
    </message>
    <message>
        <source>saved (typing)</source>
        <translation>節約（入力時間）</translation>
    </message>
    <message>
        <source>Top apps</source>
        <translation>よく使うアプリ</translation>
    </message>
    <message>
        <source>Your most-used hosts will appear here.</source>
        <translation>よく使うアプリがここに表示されます。</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Most-applied tone presets.</source>
        <translation>よく使うトーンのプリセット。</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageGroup</name>
    <message>
        <source>LANGUAGE</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>Menus, settings, and the island. What you dictate in is separate — see Voice settings.</source>
        <translation>メニュー、設定、アイランド。音声入力の言語は別です。音声の設定を参照してください。</translation>
    </message>
    <message>
        <source>The language Nolvar’s interface speaks — same fourteen as the website. Dictation understands your spoken languages either way.</source>
        <translation>Nolvar の画面に表示される言語です。ウェブサイトと同じ 14 言語から選べます。音声入力はどちらの場合も話す言語を理解します。</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageModel</name>
    <message>
        <source>Match system</source>
        <translation>システムに合わせる</translation>
    </message>
    <message>
        <source>Follows your system’s preferred language</source>
        <translation>システムの優先言語に従います</translation>
    </message>
</context>
<context>
    <name>InterfacePane</name>
    <message>
        <source>Interface</source>
        <translation>インターフェイス</translation>
    </message>
    <message>
        <source>Language and visual chrome around the assistant — backdrop and screen-edge glow. None of it affects dictation.</source>
        <translation>アシスタントの周りの言語と見た目（背景と画面端の光）。音声入力には影響しません。</translation>
    </message>
    <message>
        <source>BACKDROP</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Ambient backdrop</source>
        <translation>アンビエント背景</translation>
    </message>
    <message>
        <source>Slowly-drifting brand-coloured particles behind the main window. Visual only — no effect on dictation.</source>
        <translation>メインウィンドウの背後をゆっくり漂うブランドカラーの粒子。見た目だけで、音声入力には影響しません。</translation>
    </message>
    <message>
        <source>OVERLAYS</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Ambient screen glow</source>
        <translation>画面のアンビエント光</translation>
    </message>
    <message>
        <source>A 10-pixel gradient line at the top of the display that pulses with the assistant’s state. Always above all windows; click-through, never blocks interaction. Calm in idle, brighter when listening, cyan during transcription.</source>
        <translation>画面上端の 10 ピクセルのグラデーション線で、アシスタントの状態に合わせて脈打ちます。常にすべてのウィンドウの前面に表示され、クリックは透過するので操作を妨げません。待機中は穏やかに、リッスン中は明るく、文字起こし中はシアンになります。</translation>
    </message>
</context>
<context>
    <name>IslandStore</name>
    <message>
        <source>Raw</source>
        <comment>Chip: revert to unpolished transcript</comment>
        <translation>元の文</translation>
    </message>
    <message>
        <source>Couldn’t paste — press Ctrl+Alt+V to insert it</source>
        <translation>貼り付けできませんでした — Ctrl+Alt+V で入力できます</translation>
    </message>
    <message>
        <source>Couldn’t change the text in the app</source>
        <translation>アプリのテキストを変更できませんでした</translation>
    </message>
    <message>
        <source>Polish in language</source>
        <translation>仕上げる言語</translation>
    </message>
    <message>
        <source>No languages set — open Settings → Voice → Languages I speak</source>
        <translation>言語が未設定です — 設定 → 音声 → 話す言語 を開いてください</translation>
    </message>
    <message>
        <source>Auto-detect (reset)</source>
        <translation>自動検出（リセット）</translation>
    </message>
    <message>
        <source>READY · CTRL+V TO PASTE</source>
        <translation>準備完了 · CTRL+V で貼り付け</translation>
    </message>
    <message>
        <source>PASTED IN %1 · %2 AGAIN</source>
        <translation>%1 に貼り付け済み · %2 でもう一度</translation>
    </message>
    <message>
        <source>TAP A TONE TO RE-POLISH</source>
        <translation>トーンをタップして仕上げ直し</translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>仕上げ中</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>ヘッドセット · 安全なマイク</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Verifying voice</source>
        <translation>声を確認中</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>文字起こし中</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>貼り付けに失敗</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>貼り付けました</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>つなぎ合わせ中</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Ctrl+C %1</source>
        <translation>Ctrl+C %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>常時</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>ウェイク</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Echo cancelling or noise suppression on your microphone may suppress your voice</source>
        <translation>マイクのエコー除去やノイズ抑制で声が消されている可能性があります</translation>
    </message>
    <message>
        <source>Mic stopped — tap to restart</source>
        <translation>マイクが停止しました — タップして再開</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>No sound settings installed</source>
        <translation>サウンド設定がインストールされていません</translation>
    </message>
    <message>
        <source>fix</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>Grant the required permission or open the system settings</source>
        <translation>必要な権限を許可するか、システム設定を開いてください</translation>
    </message>
    <message>
        <source>reload</source>
        <translation>再読込</translation>
    </message>
    <message>
        <source>Restart the failed service</source>
        <translation>失敗したサービスを再起動</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>切替</translation>
    </message>
    <message>
        <source>Switch listen mode</source>
        <translation>リッスンモードを切り替え</translation>
    </message>
    <message>
        <source>enroll</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Enroll your voice so always-on dictation can identify you</source>
        <translation>常時オンの音声入力があなたを識別できるよう、声を登録してください</translation>
    </message>
    <message>
        <source>Run the environment calibration wizard</source>
        <translation>環境の較正ウィザードを実行</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>リッスンを再開</translation>
    </message>
    <message>
        <source>rec</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Recording — speak now</source>
        <translation>録音中 — 話してください</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel and discard this dictation</source>
        <translation>キャンセルしてこの音声入力を破棄</translation>
    </message>
    <message>
        <source>send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Stop recording and polish what was said</source>
        <translation>録音を停止して、話した内容を仕上げる</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Abort the polish — keeps you in the same context</source>
        <translation>仕上げを中止 — 同じ状態のまま戻ります</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo — step back to the previous polish state</source>
        <translation>元に戻す — 前の仕上げ状態に戻る</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Redo — step forward to the next polish state</source>
        <translation>やり直す — 次の仕上げ状態に進む</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Dismiss this answer</source>
        <translation>この回答を閉じる</translation>
    </message>
    <message>
        <source>again</source>
        <translation>再実行</translation>
    </message>
    <message>
        <source>Discard and start a new dictation</source>
        <translation>破棄して新しい音声入力を開始</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy the polished message to the clipboard</source>
        <translation>仕上げたメッセージをクリップボードにコピー</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>貼付</translation>
    </message>
    <message>
        <source>Try pasting again into the current focused field</source>
        <translation>フォーカス中の入力欄にもう一度貼り付け</translation>
    </message>
    <message>
        <source>Dismiss — your message stays on the clipboard, paste with Ctrl+Alt+V anywhere</source>
        <translation>閉じる — メッセージはクリップボードに残り、どこでも Ctrl+Alt+V で貼り付けできます</translation>
    </message>
    <message>
        <source>back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Back to intensity</source>
        <translation>強さの選択に戻る</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel and return to the answer</source>
        <translation>キャンセルして回答に戻る</translation>
    </message>
    <message>
        <source>next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Next: pick a tone</source>
        <translation>次へ：トーンを選ぶ</translation>
    </message>
    <message>
        <source>Something went wrong — see the message above</source>
        <translation>問題が発生しました — 上のメッセージを確認してください</translation>
    </message>
    <message>
        <source>Dismiss this error</source>
        <translation>このエラーを閉じる</translation>
    </message>
    <message>
        <source>Restart the microphone</source>
        <translation>マイクを再起動</translation>
    </message>
    <message>
        <source>Polish follows the settings and writing samples of the app in front</source>
        <translation>仕上げは前面のアプリの設定と文章サンプルに従います</translation>
    </message>
    <message>
        <source>Paste the last Nolvar dictation again</source>
        <translation>最後の Nolvar の音声入力をもう一度貼り付け</translation>
    </message>
    <message>
        <source>Translating into another language is not available yet</source>
        <translation>別の言語への翻訳はまだ使えません</translation>
    </message>
    <message>
        <source>Switch language for the next re-polish</source>
        <translation>次の仕上げ直しの言語を切り替え</translation>
    </message>
    <message>
        <source>Language pinned: %1 — tap to change</source>
        <translation>言語を固定中：%1 — タップして変更</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Restarting the speech classifier…</source>
        <translation>音声分類器を再起動しています…</translation>
    </message>
    <message>
        <source>Voice detection is offline — tap to restart</source>
        <translation>音声検出が停止しています — タップして再開</translation>
    </message>
    <message>
        <source>Speaker gate dropped your last utterance — click to force-send it through</source>
        <translation>話者認証で直前の発話が除外されました — クリックして強制送信</translation>
    </message>
    <message>
        <source>Active app: %1</source>
        <translation>使用中のアプリ：%1</translation>
    </message>
    <message>
        <source>Polish in the voice of messages you’ve written in this app</source>
        <translation>このアプリで書いたメッセージの文体で仕上げる</translation>
    </message>
    <message>
        <source>Polish using your own free-form instruction for this app</source>
        <translation>このアプリ用の自由な指示で仕上げる</translation>
    </message>
    <message>
        <source>Polish using my samples</source>
        <translation>自分のサンプルで仕上げる</translation>
    </message>
    <message>
        <source>Polish using my custom prompt</source>
        <translation>独自のプロンプトで仕上げる</translation>
    </message>
    <message>
        <source>My samples</source>
        <translation>自分のサンプル</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Revert to the unpolished transcribed text</source>
        <translation>仕上げ前の文字起こしに戻す</translation>
    </message>
    <message>
        <source>No specific tone — model uses a neutral register.</source>
        <translation>トーン指定なし — モデルは中立的な口調を使います。</translation>
    </message>
    <message>
        <source>Use the global dictation mode</source>
        <translation>全体の音声入力モードを使う</translation>
    </message>
    <message>
        <source>Always listening in this app</source>
        <translation>このアプリでは常にリッスン</translation>
    </message>
    <message>
        <source>Wait for the wake word in this app</source>
        <translation>このアプリではウェイクワードを待つ</translation>
    </message>
    <message>
        <source>Mic off in this app — hotkey only</source>
        <translation>このアプリではマイクオフ — ホットキーのみ</translation>
    </message>
    <message>
        <source>Polish again at another intensity or tone, in the app you dictated into</source>
        <translation>口述したアプリで、別の強さやトーンで整え直す</translation>
    </message>
    <message>
        <source>Apply the changes and polish again in the app you dictated into</source>
        <translation>変更を適用し、口述したアプリで整え直す</translation>
    </message>
    <message>
        <source>tune</source>
        <translation>較正</translation>
    </message>
    <message>
        <source>wait…</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>resend</source>
        <translation>再送</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Polish language</source>
        <translation>仕上げの言語</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>PRIMARY</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Primary — wake-word listens in this language</source>
        <translation>メイン — ウェイクワードはこの言語で聞き取ります</translation>
    </message>
    <message>
        <source>Make primary — wake-word listens in this language</source>
        <translation>メインにする — ウェイクワードはこの言語で聞き取ります</translation>
    </message>
</context>
<context>
    <name>LanguageStepView</name>
    <message>
        <source>Speak your language.</source>
        <translation>あなたの言語で。</translation>
    </message>
    <message>
        <source>Choose the languages you use. Your first choice becomes the default; you can add as many as you like.</source>
        <translation>使う言語を選んでください。最初に選んだ言語が既定になります。いくつでも追加できます。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Find a language</source>
        <translation>言語を検索</translation>
    </message>
    <message>
        <source>PRIMARY</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>「%1」に一致する言語はありません。</translation>
    </message>
    <message>
        <source>Your first pick is the primary dictation language.</source>
        <translation>最初に選んだ言語がメインの音声入力言語になります。</translation>
    </message>
</context>
<context>
    <name>LearnStepModel</name>
    <message>
        <source>Mode 1 · Touchpad / Keyboard</source>
        <translation>モード 1 · タッチパッド / キーボード</translation>
    </message>
    <message>
        <source>Double-press. Speak. Release.</source>
        <translation>ダブルクリック、話す、離す。</translation>
    </message>
    <message>
        <source>Watch the gesture, then try it below with your touchpad or mouse. You can also hold %1 on your keyboard.</source>
        <translation>ジェスチャーを見てから、下でタッチパッドやマウスを使って試してください。キーボードの %1 を押し続けても使えます。</translation>
    </message>
    <message>
        <source>With Nolvar, I double-click and hold, speak naturally, and release when the message is ready.</source>
        <translation>Nolvar では、ダブルクリックして押したまま自然に話し、メッセージができたら離します。</translation>
    </message>
    <message>
        <source>Double-press hold above</source>
        <translation>上でダブルクリック長押し</translation>
    </message>
    <message>
        <source>Mode 2 · Wake Word</source>
        <translation>モード 2 · ウェイクワード</translation>
    </message>
    <message>
        <source>Say the wake word, then dictate.</source>
        <translation>ウェイクワードを言ってから音声入力します。</translation>
    </message>
    <message>
        <source>Your wake word is the invitation. Say it, then speak naturally.</source>
        <translation>ウェイクワードが合図です。言ってから、自然に話してください。</translation>
    </message>
    <message>
        <source>Help me turn rough speech into clear text that sounds like me.</source>
        <translation>大まかに話した言葉を、私らしい分かりやすい文章にしてください。</translation>
    </message>
    <message>
        <source>Arm wake word</source>
        <translation>ウェイクワードを有効にする</translation>
    </message>
    <message>
        <source>Mode 3 · Always On</source>
        <translation>モード 3 · 常時オン</translation>
    </message>
    <message>
        <source>Just start talking.</source>
        <translation>話し始めるだけ。</translation>
    </message>
    <message>
        <source>No keys, no wake word. Start speaking and pause when you’re done.</source>
        <translation>キーもウェイクワードも不要です。話し始めて、終わったら間を置きます。</translation>
    </message>
    <message>
        <source>When I just start talking, Nolvar listens for the end of my sentence and keeps the workflow moving.</source>
        <translation>話し始めるだけで、Nolvar が文の終わりを聞き取り、作業を止めずに進めてくれます。</translation>
    </message>
    <message>
        <source>Just start talking</source>
        <translation>話し始めるだけ</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>音声入力のホットキー</translation>
    </message>
    <message>
        <source>While holding, say this</source>
        <translation>押している間にこう言ってください</translation>
    </message>
    <message>
        <source>Wake word + phrase</source>
        <translation>ウェイクワード + フレーズ</translation>
    </message>
    <message>
        <source>Start speaking with this</source>
        <translation>まずこれを言ってください</translation>
    </message>
    <message>
        <source>Say this</source>
        <translation>こう言ってください</translation>
    </message>
    <message>
        <source>Hold inside the practice area while speaking. Release to finish the sample.</source>
        <translation>話している間、練習エリアの中で押し続けてください。離すとサンプルが終わります。</translation>
    </message>
    <message>
        <source>This shows hands-free capture: once armed, the island starts when voice appears and stops when you pause.</source>
        <translation>ハンズフリーの取り込みの例です。有効にすると、声が聞こえたときにアイランドが開始し、間を置くと停止します。</translation>
    </message>
    <message>
        <source>Speak naturally. This becomes part of the local voiceprint.</source>
        <translation>自然に話してください。これがローカルの声紋の一部になります。</translation>
    </message>
    <message>
        <source>Choose default mode</source>
        <translation>既定のモードを選ぶ</translation>
    </message>
    <message>
        <source>Next mode</source>
        <translation>次のモード</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>声紋を保存しています...</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>アイランドで終了</translation>
    </message>
    <message>
        <source>Saving voiceprint</source>
        <translation>声紋を保存しています</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <source>Phrase added</source>
        <translation>フレーズを追加しました</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>ウェイクワードを待っています</translation>
    </message>
    <message>
        <source>Wake word recognized</source>
        <translation>ウェイクワードを認識しました</translation>
    </message>
    <message>
        <source>Waiting for voice</source>
        <translation>声を待っています</translation>
    </message>
    <message>
        <source>Voice detected</source>
        <translation>声を検出しました</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Recording in the island</source>
        <translation>アイランドで録音中</translation>
    </message>
    <message>
        <source>Sample added</source>
        <translation>サンプルを追加しました</translation>
    </message>
    <message>
        <source>Listening for “%1”</source>
        <translation>「%1」を聞き取っています</translation>
    </message>
    <message>
        <source>Armed for your voice</source>
        <translation>あなたの声を待機中</translation>
    </message>
    <message>
        <source>Starting the listener…</source>
        <translation>リスナーを開始しています…</translation>
    </message>
    <message>
        <source>Arm Always On</source>
        <translation>常時オンを有効にする</translation>
    </message>
    <message>
        <source>Say “%1,” then the training phrase.</source>
        <translation>「%1」と言ってから、練習用のフレーズを言ってください。</translation>
    </message>
    <message>
        <source>Keep speaking naturally, then pause.</source>
        <translation>そのまま自然に話し、終わったら間を置いてください。</translation>
    </message>
    <message>
        <source>Continue to the next mode.</source>
        <translation>次のモードに進んでください。</translation>
    </message>
    <message>
        <source>Say “%1,” followed by the training phrase.</source>
        <translation>「%1」に続けて練習用のフレーズを言ってください。</translation>
    </message>
    <message>
        <source>The gate opened. The island is about to capture the phrase.</source>
        <translation>合図が通りました。アイランドがフレーズを取り込みます。</translation>
    </message>
    <message>
        <source>Start talking. Always On begins from voice activity instead of a button.</source>
        <translation>話し始めてください。常時オンはボタンではなく声をきっかけに始まります。</translation>
    </message>
    <message>
        <source>Speech is present. The island is opening the capture.</source>
        <translation>声が聞こえています。アイランドが取り込みを開始しています。</translation>
    </message>
    <message>
        <source>Exactly like daily use: the listener wakes on the word, records your thought, and stops when you pause.</source>
        <translation>普段の使い方と同じです。ワードでリスナーが起き、考えを録音し、間を置くと停止します。</translation>
    </message>
    <message>
        <source>Listening starts automatically — just begin speaking. The button below re-arms it.</source>
        <translation>リッスンは自動で始まります。話し始めるだけです。下のボタンで再び有効にできます。</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the phrase again.</source>
        <translation>何も聞こえませんでした。もう一度フレーズを言ってください。</translation>
    </message>
    <message>
        <source>This shows the wake word at work: first the wake word is recognized, then Nolvar records the thought that follows.</source>
        <translation>ウェイクワードの働きを示します。まずウェイクワードが認識され、続く考えを Nolvar が録音します。</translation>
    </message>
    <message>
        <source>Nolvar hasn’t heard “%1” yet; the wake word may not be recognized in every voice and language. Arm it with the button below, or skip this mode for now.</source>
        <translation>Nolvar はまだ「%1」を聞き取れていません。ウェイクワードはすべての声や言語で認識されるとは限りません。下のボタンで開始するか、今はこのモードをスキップしてください。</translation>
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
        <translation>今はこのモードを飛ばす</translation>
    </message>
    <message>
        <source>First say</source>
        <translation>まず言う</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>Then say</source>
        <translation>次に言う</translation>
    </message>
    <message>
        <source>Your words, ready to use</source>
        <translation>すぐに使えるあなたの言葉</translation>
    </message>
    <message>
        <source>Your onboarding message will appear here...</source>
        <translation>オンボーディングのメッセージがここに表示されます...</translation>
    </message>
    <message>
        <source>Training message</source>
        <translation>練習用のメッセージ</translation>
    </message>
    <message>
        <source>Voice matching stays on this computer.</source>
        <translation>声の照合はこのコンピューター上で行われます。</translation>
    </message>
</context>
<context>
    <name>LibraryCSV</name>
    <message>
        <source>missing term or replacement</source>
        <translation>語句または置き換えがありません</translation>
    </message>
    <message>
        <source>missing trigger or body</source>
        <translation>トリガーまたは本文がありません</translation>
    </message>
    <message>
        <source>trigger must be ≥ 2 chars</source>
        <translation>トリガーは 2 文字以上にしてください</translation>
    </message>
</context>
<context>
    <name>LibraryDeleteButton</name>
    <message>
        <source>Click again to delete</source>
        <translation>もう一度クリックで削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>LibraryExportDialog</name>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
</context>
<context>
    <name>LibraryExportFile</name>
    <message>
        <source>%1 is not a file on this computer.</source>
        <translation>%1 はこのコンピューター上のファイルではありません。</translation>
    </message>
    <message>
        <source>“%1” is a link to another place. Choose another name.</source>
        <translation>「%1」は別の場所へのリンクです。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>“%1” does not say which folder it goes in. Choose the folder in the dialog.</source>
        <translation>「%1」には保存先のフォルダーが含まれていません。ダイアログでフォルダーを選んでください。</translation>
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
        <translation>開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>1つ上のフォルダー</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
</context>
<context>
    <name>LibraryFileReader</name>
    <message>
        <source>Couldn’t read the file: %1</source>
        <translation>ファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>it is larger than 4 MB.</source>
        <translation>4 MB を超えています。</translation>
    </message>
    <message>
        <source>its text encoding is not recognised.</source>
        <translation>文字エンコーディングを認識できません。</translation>
    </message>
</context>
<context>
    <name>LibraryImportModel</name>
    <message>
        <source>Import snippets</source>
        <translation>スニペットを読み込む</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>辞書を読み込む</translation>
    </message>
    <message>
        <source>Couldn’t save the imported rows: %1</source>
        <translation>読み込んだ行を保存できませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their trigger is in your snippets already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n 行を除外します: トリガーがすでにスニペットにあるか、このファイルの前のほうにあります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their term is in your dictionary already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n 行を除外します: 用語がすでに辞書にあるか、このファイルの前のほうにあります。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryImportSheet</name>
    <message>
        <source>Choose CSV file to import</source>
        <translation>読み込む CSV ファイルを選択</translation>
    </message>
    <message>
        <source>CSV or text files (*.csv *.txt)</source>
        <translation>CSV またはテキストファイル (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>CSV FORMAT</source>
        <translation>CSV の形式</translation>
    </message>
    <message>
        <source>First row is the header. Up to %1 rows per import. Multi-line cells supported with &lt;code&gt;&quot;…&quot;&lt;/code&gt; quotes.</source>
        <translation>1 行目は見出しです。1 回に %1 行まで読み込めます。&lt;code&gt;&quot;…&quot;&lt;/code&gt; で囲むと複数行のセルも使えます。</translation>
    </message>
    <message>
        <source>Drop a CSV here or pick one</source>
        <translation>ここに CSV をドロップするか選択してください</translation>
    </message>
    <message>
        <source>We’ll show you a summary before anything lands in your library.</source>
        <translation>ライブラリに追加する前に概要を表示します。</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>Parsing %1…</source>
        <translation>%1 を解析しています…</translation>
    </message>
    <message>
        <source>CAP: %1 ROWS</source>
        <translation>上限: %1 行</translation>
    </message>
    <message>
        <source>ready to import</source>
        <translation>読み込み可能</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>WHY SOME ROWS WERE SKIPPED</source>
        <translation>一部の行をスキップした理由</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… ほか %1 件</translation>
    </message>
    <message>
        <source>Pick another</source>
        <translation>別のファイルを選ぶ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>読み込むものがありません</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>もう一度</translation>
    </message>
</context>
<context>
    <name>LibraryPresentation</name>
    <message>
        <source>Uncategorised</source>
        <translation>未分類</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>ブランド</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>単語</translation>
    </message>
    <message>
        <source>You taught</source>
        <translation>教えた単語</translation>
    </message>
    <message>
        <source>Auto-learned</source>
        <translation>自動で学習</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
</context>
<context>
    <name>LibraryReplaceSheet</name>
    <message>
        <source>Replace “%1”?</source>
        <translation>「%1」を置き換えますか？</translation>
    </message>
    <message>
        <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
        <translation>このフォルダーには同じ名前のファイルがすでにあります。置き換えると、その内容は上書きされます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
</context>
<context>
    <name>LibraryStoreWrite</name>
    <message>
        <source>Couldn’t save: %1</source>
        <translation>保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>LiveFlushDelivery</name>
    <message>
        <source>an unknown application</source>
        <translation>不明なアプリケーション</translation>
    </message>
    <message>
        <source>Saved to the clipboard for %1: “%2”</source>
        <translation>%1 用にクリップボードへ保存しました：「%2」</translation>
    </message>
    <message>
        <source>Pasted into %1 and sent: “%2”</source>
        <translation>%1 に貼り付けて送信しました：「%2」</translation>
    </message>
    <message>
        <source>Pasted into %1: “%2”</source>
        <translation>%1 に貼り付けました：「%2」</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted: “%1”</source>
        <translation>クリップボードにあります。貼り付けていません：「%1」</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted (%1): “%2”</source>
        <translation>クリップボードにあります。貼り付けていません(%1）：「%2」</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>Listening…</source>
        <translation>リッスン中…</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>仕上げています…</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>貼り付けました</translation>
    </message>
    <message>
        <source>Last attempt failed</source>
        <translation>前回の試行は失敗しました</translation>
    </message>
    <message>
        <source>Paused for audio route</source>
        <translation>音声の経路のため一時停止中</translation>
    </message>
    <message>
        <source>Ambient listening</source>
        <translation>バックグラウンドでリッスン</translation>
    </message>
    <message>
        <source>Hold %1 to dictate</source>
        <translation>%1 を押し続けて音声入力</translation>
    </message>
    <message>
        <source>Match system</source>
        <translation>システムに合わせる</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>Open Nolvar</source>
        <translation>Nolvar を開く</translation>
    </message>
    <message>
        <source>Copy last transcript</source>
        <translation>最後の文字起こしをコピー</translation>
    </message>
    <message>
        <source>Pause ambient listening</source>
        <translation>バックグラウンドのリッスンを一時停止</translation>
    </message>
    <message>
        <source>Start ambient listening</source>
        <translation>バックグラウンドのリッスンを開始</translation>
    </message>
    <message>
        <source>Restart voice detection</source>
        <translation>音声検出を再起動</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>更新を確認…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>No transcript yet</source>
        <translation>文字起こしはまだありません</translation>
    </message>
    <message>
        <source>Your dictations land here once you have dictated something.</source>
        <translation>音声入力すると、ここに表示されます。</translation>
    </message>
    <message>
        <source>Ambient listening is off</source>
        <translation>バックグラウンドのリッスンはオフです</translation>
    </message>
    <message>
        <source>Nolvar listens only while you hold the hotkey. To listen hands-free, choose Wake word or Always on under Settings, Activation.</source>
        <translation>Nolvar はホットキーを押している間だけ聞き取ります。ハンズフリーにするには、設定の「起動」でウェイクワードか常時オンを選んでください。</translation>
    </message>
    <message>
        <source>Finish setting up first</source>
        <translation>先に設定を完了してください</translation>
    </message>
    <message>
        <source>The settings open once the setup in the Nolvar window is done.</source>
        <translation>Nolvar ウィンドウでの設定が終わると、設定を開けます。</translation>
    </message>
    <message>
        <source>Nolvar — %1</source>
        <translation>Nolvar — %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Voice detection restarted</source>
        <translation>音声検出を再起動しました</translation>
    </message>
    <message>
        <source>Nolvar is listening for speech again with a fresh start.</source>
        <translation>Nolvar は最初からやり直して再び音声を聞き取っています。</translation>
    </message>
    <message>
        <source>Voice detection could not be restarted</source>
        <translation>音声検出を再起動できませんでした</translation>
    </message>
    <message>
        <source>Quit Nolvar and open it again to start voice detection afresh.</source>
        <translation>音声検出をやり直すには、Nolvar を終了してもう一度開いてください。</translation>
    </message>
    <message>
        <source>Sign in to dictate</source>
        <translation>音声入力するにはサインイン</translation>
    </message>
    <message>
        <source>Voice detection has started afresh. In Keyboard mode Nolvar listens only while you hold the hotkey.</source>
        <translation>音声検出を再起動しました。キーボードモードでは、ホットキーを押している間だけ Nolvar が聞き取ります。</translation>
    </message>
    <message>
        <source>Waiting for your keyring</source>
        <translation>キーリングを待っています</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerModel</name>
    <message>
        <source>Follows whatever the system picks</source>
        <translation>システムの選択に従います</translation>
    </message>
    <message>
        <source>Follows whatever the system picks (currently %1)</source>
        <translation>システムの選択に従います（現在は %1）</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Currently the system default</source>
        <translation>現在はシステムの既定</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerSheet</name>
    <message>
        <source>Choose microphone</source>
        <translation>マイクを選択</translation>
    </message>
    <message>
        <source>Pick which mic Nolvar captures from. On Bluetooth headphones, choose your computer’s built-in mic to keep music and video in full stereo — the headset’s own mic would drop everything to mono.</source>
        <translation>Nolvar が使うマイクを選びます。Bluetooth ヘッドホンでは、コンピューター内蔵のマイクを選ぶと音楽や動画がステレオのままになります。ヘッドセットのマイクを使うとすべてモノラルになります。</translation>
    </message>
</context>
<context>
    <name>NetworkReachability</name>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Detects offline / online transitions so the polish layer can degrade gracefully.</source>
        <translation>オフラインとオンラインの切り替わりを検出し、仕上げの機能が無理なく縮退できるようにします。</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
</context>
<context>
    <name>NolvarAlert</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OnboardingFlowView</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>OnboardingMessagePreview</name>
    <message>
        <source>Example email</source>
        <translation>メールの例</translation>
    </message>
    <message>
        <source>Tomorrow’s presentation</source>
        <translation>明日のプレゼンテーション</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is ready for your review. Please let me know if you have any feedback before tomorrow’s meeting.</source>
        <translation>マヤさん

プレゼンテーションの準備ができましたので、ご確認ください。明日の会議の前にご意見があればお知らせください。</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is complete. Please review it ahead of tomorrow’s meeting so we can confirm the next steps.</source>
        <translation>マヤさん

プレゼンテーションが完成しました。次の進め方を確認できるよう、明日の会議の前にご確認をお願いします。</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation’s ready. Take a look when you have a moment — we can go through your feedback tomorrow.</source>
        <translation>マヤさん

プレゼン、できました。時間があるときに見てみてください。明日、感想を聞かせてください。</translation>
    </message>
    <message>
        <source>Maya — presentation’s ready. A quick review today, and we’re set for tomorrow.</source>
        <translation>マヤさん — プレゼンできました。今日ざっと見てもらえれば、明日は準備万端です。</translation>
    </message>
    <message>
        <source>Hey Maya,

All done with the presentation! Have a look when you get a chance. Let’s chat tomorrow.</source>
        <translation>マヤさん

プレゼン、完成したよ！時間があるときに見てね。明日話そう。</translation>
    </message>
</context>
<context>
    <name>OnboardingPreviewToolbar</name>
    <message>
        <source>Onboarding preview controls</source>
        <translation>オンボーディングのプレビュー操作</translation>
    </message>
    <message>
        <source>PREVIEW · NOTHING IS SAVED</source>
        <translation>プレビュー · 何も保存されません</translation>
    </message>
    <message>
        <source>Previous preview screen</source>
        <translation>前のプレビュー画面</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Exit onboarding preview</source>
        <translation>オンボーディングのプレビューを終了</translation>
    </message>
    <message>
        <source>Next preview screen</source>
        <translation>次のプレビュー画面</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>OnboardingSessionClaim</name>
    <message>
        <source>%1 permission is still missing. Grant it in an earlier step or in your desktop’s settings, then try again.</source>
        <translation>%1 の許可がまだありません。前の手順かデスクトップの設定で許可してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar はまだアイランドで録音を開始できません。少ししてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>OnboardingShell</name>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>OnboardingStoryView</name>
    <message>
        <source>Just speak, and Nolvar types it for you</source>
        <translation>話すだけで、Nolvar が入力します</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n 件を選択済み</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingVoiceprintSampleStore</name>
    <message>
        <source>The voice sample could not be replaced.</source>
        <translation>音声サンプルを置き換えられませんでした。</translation>
    </message>
    <message>
        <source>The folder for voice samples could not be created.</source>
        <translation>音声サンプル用のフォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Record %1 more voice samples before saving your voiceprint.</source>
        <translation>声紋を保存する前に、あと %1 個の音声サンプルを録音してください。</translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is on its way.</source>
        <translation>このページは準備中です。</translation>
    </message>
</context>
<context>
    <name>PaneOnItsWay</name>
    <message>
        <source>This pane is on its way.</source>
        <translation>このペインは準備中です。</translation>
    </message>
</context>
<context>
    <name>PaneSettingsTexts</name>
    <message>
        <source>Max dictation length</source>
        <translation>音声入力の最大の長さ</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation. Above this Nolvar will force-stop even if you’re still speaking.</source>
        <translation>1 回の音声入力の上限です。これを超えると、話している途中でも Nolvar が強制的に停止します。</translation>
    </message>
    <message>
        <source>End-of-utterance pause</source>
        <translation>発話終了の間</translation>
    </message>
    <message>
        <source>How long Nolvar waits after you stop speaking before sending the dictation.</source>
        <translation>話し終えてから音声入力を送るまで Nolvar が待つ時間。</translation>
    </message>
    <message>
        <source>Stitching window</source>
        <translation>つなぎの時間</translation>
    </message>
    <message>
        <source>If you start speaking again within this window, both utterances become one message.</source>
        <translation>この時間内に再び話し始めると、2 つの発話が 1 つのメッセージになります。</translation>
    </message>
    <message>
        <source>Silence detection sensitivity</source>
        <translation>無音検出の感度</translation>
    </message>
    <message>
        <source>How strict Nolvar is about deciding you stopped. Lower = closes faster but may cut mid-sentence; higher = more patient, more tolerant of pauses.</source>
        <translation>話し終えたと Nolvar が判断する厳しさ。低い = 早く閉じるが文の途中で切れることも。高い = 辛抱強く、間を許容します。</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>終了ワードの信頼度</translation>
    </message>
    <message>
        <source>Acoustic sensitivity</source>
        <translation>音響の感度</translation>
    </message>
    <message>
        <source>How confident the acoustic model must be before it wakes Nolvar. Lower = catches more voices and accents but may fire on similar-sounding words; higher = stricter.</source>
        <translation>音響モデルが Nolvar を起動するのに必要な確信度。低い = より多くの声やなまりを拾うが、似た音の言葉で反応することも。高い = より厳格。</translation>
    </message>
    <message>
        <source>Minimum confidence required for Nolvar to accept an end-word like “send”. Higher = fewer false-positive cuts on conversational speech.</source>
        <translation>Nolvar が「send」のような終了ワードを受け入れるのに必要な最低信頼度。高いほど、会話中の誤った打ち切りが減ります。</translation>
    </message>
</context>
<context>
    <name>PasteFailedContent</name>
    <message>
        <source>Paste failed. Polished message: %1. Press Ctrl+Alt+V to insert.</source>
        <translation>貼り付けに失敗しました。仕上げたメッセージ: %1。Ctrl+Alt+V を押すと挿入します。</translation>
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
        <translation>Nolvar はフォーカス中の入力欄を確認できなかったため入力しませんでした。テキストはクリップボードにあります。</translation>
    </message>
    <message>
        <source>Accessibility permission denied</source>
        <translation>アクセシビリティの許可が拒否されました</translation>
    </message>
    <message>
        <source>Couldn’t send the paste keys to the desktop.</source>
        <translation>貼り付けのキーをデスクトップに送れませんでした。</translation>
    </message>
    <message>
        <source>Another window came to the front before the paste.</source>
        <translation>貼り付けの前に別のウィンドウが前面に来ました。</translation>
    </message>
    <message>
        <source>Nolvar doesn’t paste into password or authentication fields; the text is on the clipboard.</source>
        <translation>Nolvar はパスワードや認証の欄には貼り付けません。テキストはクリップボードにあります。</translation>
    </message>
    <message>
        <source>Sign in to paste dictations.</source>
        <translation>音声入力を貼り付けるにはサインインしてください。</translation>
    </message>
    <message>
        <source>The paste was sent but the text field didn’t change.</source>
        <translation>貼り付けを送信しましたが、テキスト欄は変わりませんでした。</translation>
    </message>
</context>
<context>
    <name>PendingStepView</name>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
</context>
<context>
    <name>PerAppVisual</name>
    <message>
        <source>CHAT</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>MAIL</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>DOCS</source>
        <translation>文書</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>コード</translation>
    </message>
</context>
<context>
    <name>PermissionBannerModel</name>
    <message>
        <source>%1 is required.</source>
        <translation>%1 が必要です。</translation>
    </message>
    <message>
        <source>Without it Nolvar can’t transcribe a single word.</source>
        <translation>これがないと Nolvar は 1 語も文字起こしできません。</translation>
    </message>
    <message>
        <source>Speech Recognition is required for wake words and end-word auto-stop.</source>
        <translation>ウェイクワードと終了ワードでの自動停止には音声認識が必要です。</translation>
    </message>
    <message>
        <source>Accessibility is required to insert polished text into the focused app.</source>
        <translation>仕上げたテキストをフォーカス中のアプリに挿入するにはアクセシビリティが必要です。</translation>
    </message>
    <message>
        <source>Keyboard access is required for the global hotkey to work while other apps are focused.</source>
        <translation>他のアプリが前面にあるときにもグローバルホットキーを使うには、キーボードへのアクセスが必要です。</translation>
    </message>
</context>
<context>
    <name>PermissionGateModel</name>
    <message>
        <source>Checking the current permission state for this mode.</source>
        <translation>このモードの現在の許可の状態を確認しています。</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. Wake Word needs Microphone and Speech Recognition before it starts.</source>
        <translation>下の行は現在の許可の状態を示しています。ウェイクワードを始めるには、マイクと音声認識が必要です。</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. This mode needs Microphone before dictation starts.</source>
        <translation>下の行は現在の許可の状態を示しています。このモードで音声入力を始めるには、マイクが必要です。</translation>
    </message>
    <message>
        <source>Continue to Nolvar</source>
        <translation>Nolvar に進む</translation>
    </message>
    <message>
        <source>Checking permissions...</source>
        <translation>許可を確認しています...</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Still need: %1</source>
        <translation>まだ必要: %1</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>アプリケーション ID</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>実行ファイル</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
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
        <translation>マイク</translation>
    </message>
    <message>
        <source>speech</source>
        <translation>音声認識</translation>
    </message>
    <message>
        <source>accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>keyboard access</source>
        <translation>キーボードへのアクセス</translation>
    </message>
</context>
<context>
    <name>PermissionRowView</name>
    <message>
        <source>CHECKING</source>
        <translation>確認中</translation>
    </message>
</context>
<context>
    <name>PermissionWatcher</name>
    <message>
        <source>GRANTED</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
</context>
<context>
    <name>PermissionWatcherTexts</name>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>音声認識</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Required to record dictation audio.</source>
        <translation>音声入力の録音に必要です。</translation>
    </message>
    <message>
        <source>Required to paste polished text into the focused app via Ctrl+V.</source>
        <translation>仕上げたテキストを Ctrl+V でフォーカス中のアプリに貼り付けるのに必要です。</translation>
    </message>
    <message>
        <source>Required to detect dictation and clipboard shortcuts from any app. No live read of what you actually type.</source>
        <translation>どのアプリからでも音声入力とクリップボードのショートカットを検出するのに必要です。実際に入力した内容をリアルタイムで読み取ることはありません。</translation>
    </message>
    <message>
        <source>Permission watcher</source>
        <translation>許可の監視</translation>
    </message>
    <message>
        <source>Monitors mic / accessibility / speech / input-monitoring permission state.</source>
        <translation>マイク / アクセシビリティ / 音声認識 / 入力監視の許可状態を監視します。</translation>
    </message>
    <message>
        <source>Microphone permission not yet requested</source>
        <translation>マイクの許可はまだ要求されていません</translation>
    </message>
    <message>
        <source>Microphone permission denied. Open your desktop’s Sound settings → Input and choose a microphone that is not muted.</source>
        <translation>マイクの許可が拒否されました。デスクトップのサウンド設定 → 入力 を開き、ミュートされていないマイクを選んでください。</translation>
    </message>
    <message>
        <source>Microphone permission state unknown</source>
        <translation>マイクの許可状態が不明です</translation>
    </message>
    <message>
        <source>Optional permissions pending: %1</source>
        <translation>保留中の任意の許可: %1</translation>
    </message>
    <message>
        <source>Your desktop allows this, but the running Nolvar has not picked it up yet. Quit and relaunch Nolvar.</source>
        <translation>デスクトップでは許可されていますが、実行中の Nolvar にはまだ反映されていません。Nolvar を終了して再起動してください。</translation>
    </message>
    <message>
        <source>Keyboard Access</source>
        <translation>キーボードへのアクセス</translation>
    </message>
    <message>
        <source>Required for wake-word matching and end-word auto-stop, which listen on this computer only.</source>
        <translation>ウェイクワードの照合と終了ワードによる自動停止に必要です。どちらもこのコンピューター上だけで聞き取ります。</translation>
    </message>
</context>
<context>
    <name>PermissionsGateView</name>
    <message>
        <source>LET’S GET NOLVAR READY</source>
        <translation>NOLVAR の準備をしましょう</translation>
    </message>
    <message>
        <source>Required permissions for Nolvar.</source>
        <translation>Nolvar に必要な許可。</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>必須</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Which build is this?</source>
        <translation>どのビルドですか？</translation>
    </message>
    <message>
        <source>Nolvar reads each permission from this desktop session: a reachable capture source, the accessibility bus and input access. The rows below name the build that is running.</source>
        <translation>Nolvar はこのデスクトップセッションから各許可を読み取ります: 利用できる録音元、アクセシビリティバス、入力へのアクセス。下の行には実行中のビルドが表示されます。</translation>
    </message>
</context>
<context>
    <name>PermissionsStepView</name>
    <message>
        <source>Let’s make your computer listen.</source>
        <translation>コンピューターが聞き取れるようにしましょう。</translation>
    </message>
    <message>
        <source>A few permissions let Nolvar hear you and write wherever you work. You’re in control of each one.</source>
        <translation>いくつかの許可があれば、Nolvar があなたの声を聞き、どこでも文字を入力できます。どれも自分で管理できます。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Grant all four to continue (%1/%2)</source>
        <translation>続けるには 4 つすべてを許可してください（%1/%2）</translation>
    </message>
    <message>
        <source>Continue with limited setup</source>
        <translation>一部の設定のまま続ける</translation>
    </message>
    <message>
        <source>Microphone is enough to start. The remaining grants unlock wake word, paste, and global hotkeys — grant them anytime in Settings → System.</source>
        <translation>始めるにはマイクだけで十分です。残りの許可でウェイクワード、貼り付け、グローバルホットキーが使えるようになります。設定 → システム でいつでも許可できます。</translation>
    </message>
</context>
<context>
    <name>PillContent</name>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Voice not recognized</source>
        <translation>認識できない声</translation>
    </message>
</context>
<context>
    <name>PolishIntensities</name>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリーン</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>整文</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>書き直し</translation>
    </message>
    <message>
        <source>No AI for normal dictation. If a saved snippet matches, Nolvar uses Tidy to fill it from your speech.</source>
        <translation>通常の音声入力では AI を使いません。保存したスニペットに一致した場合は、「整文」で話した内容から埋めます。</translation>
    </message>
    <message>
        <source>Punctuation, filler removal, self-corrections. Words stay as you said them.</source>
        <translation>句読点、つなぎ言葉の除去、言い直しの修正。言葉は話したとおりに残ります。</translation>
    </message>
    <message>
        <source>Light grammar fixes. Voice preserved. About 95% your original words.</source>
        <translation>軽い文法の修正。話し方はそのまま。約 95% が元の言葉です。</translation>
    </message>
    <message>
        <source>Full polish with tone applied. Restructures for the target format (e.g. email).</source>
        <translation>トーンを適用した完全な仕上げ。目的の形式（メールなど）に合わせて組み立て直します。</translation>
    </message>
</context>
<context>
    <name>PolishPane</name>
    <message>
        <source>Polish</source>
        <translation>仕上げ</translation>
    </message>
    <message>
        <source>The voice Nolvar writes in by default — used for every app that has no per-app override. Apps with their own settings in Apps win when focused.</source>
        <translation>Nolvar が既定で書く文体です。アプリごとの設定がないすべてのアプリで使われます。「アプリ」で独自の設定があるアプリは、フォーカス時にそちらが優先されます。</translation>
    </message>
    <message>
        <source>Polish style</source>
        <translation>仕上げのスタイル</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Polish in a named register — pick one below.</source>
        <translation>名前の付いた口調で仕上げます。下から選んでください。</translation>
    </message>
    <message>
        <source>Custom prompt</source>
        <translation>独自のプロンプト</translation>
    </message>
    <message>
        <source>Use your own free-form polish instruction for every app.</source>
        <translation>すべてのアプリで、自由に書いた仕上げの指示を使います。</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>独自の仕上げプロンプト</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation. Applies to every app that has no per-app prompt of its own. One paragraph max.</source>
        <translation>音声入力をどう書き直すか、普通の言葉で Nolvar に伝えてください。独自のプロンプトがないすべてのアプリに適用されます。1 段落まで。</translation>
    </message>
    <message>
        <source>Tone presets</source>
        <translation>トーンのプリセット</translation>
    </message>
    <message>
        <source>Default polish intensity</source>
        <translation>既定の仕上げの強さ</translation>
    </message>
    <message>
        <source>How much Nolvar cleans up your text after transcription. Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting. Apps with their own intensity in Apps win when focused.</source>
        <translation>文字起こしの後に Nolvar がどれだけテキストを整えるか。「高速」は保存したスニペットに一致しない限りローカルで処理し、一致したときだけ「整文」を使います。「書き直し」は形式から作り直します。「アプリ」で独自の強さがあるアプリは、フォーカス時にそちらが優先されます。</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>仕上げの強さ</translation>
    </message>
</context>
<context>
    <name>PolishPaneModel</name>
    <message>
        <source>Your tone choice could not be saved, so it may be lost when Nolvar quits.</source>
        <translation>トーンの選択を保存できなかったため、Nolvar を終了すると失われる可能性があります。</translation>
    </message>
</context>
<context>
    <name>PostAction</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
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
        <translation>貼り付けのみ。送信は自分で行います。</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>貼り付け後に Enter を押します — Enter で送信するフォームやチャットに。</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Ctrl+Enter を押します — Slack、ChatGPT、Linear の送信に。</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>⇧+Enter を押します — Enter で送信するアプリでの改行に。</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab の後に Enter — Trello のカード名、Jira の概要に。</translation>
    </message>
</context>
<context>
    <name>PostActions</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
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
        <translation>貼り付けのみ。送信は自分で行います。</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>貼り付け後に Enter を押します — Enter で送信するフォームやチャットに。</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Ctrl+Enter を押します — Slack、ChatGPT、Linear の送信に。</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>⇧+Enter を押します — Enter で送信するアプリでの改行に。</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab の後に Enter — Trello のカード名、Jira の概要に。</translation>
    </message>
</context>
<context>
    <name>PracticeStepModel</name>
    <message>
        <source>ok so quick update, the thing we talked about is basically done, i’ll send the details over in a bit and we can figure out next steps</source>
        <translation>えっと、簡単な報告なんだけど、前に話してたやつはだいたい終わったから、あとで詳細を送るね、それで次どうするか決めよう</translation>
    </message>
    <message>
        <source>POLISHED · %1</source>
        <translation>仕上げ済み · %1</translation>
    </message>
    <message>
        <source>Say the phrase below using %1 — the mode you picked. Nolvar will polish it in your “%2” tone, and you can re-polish it into any other tone right from the island.</source>
        <translation>選んだモード（%1）で下のフレーズを言ってください。Nolvar が「%2」のトーンで仕上げます。アイランドからすぐにほかのトーンで仕上げ直すこともできます。</translation>
    </message>
    <message>
        <source>Just start talking — no button. Nolvar begins when it hears your voice and stops on its own when you pause.</source>
        <translation>話し始めるだけです。ボタンは不要です。Nolvar は声が聞こえると始まり、間を置くと自動で止まります。</translation>
    </message>
    <message>
        <source>Say “%1” out loud, then the phrase. Nolvar opens the moment it hears the wake word and closes when you pause.</source>
        <translation>「%1」と声に出してから、フレーズを言ってください。Nolvar はウェイクワードが聞こえるとすぐに開き、間を置くと閉じます。</translation>
    </message>
    <message>
        <source>Press and hold the button below and speak, then release when you’re done. In daily use: double-press-and-hold the touchpad or mouse, or hold %1.</source>
        <translation>下のボタンを押したまま話し、終わったら離します。普段は、タッチパッドやマウスでダブルクリック長押しするか、%1 を押し続けます。</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>音声入力のホットキー</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>アイランドで終了</translation>
    </message>
    <message>
        <source>Just start talking…</source>
        <translation>話し始めてください…</translation>
    </message>
    <message>
        <source>Waiting for the wake word…</source>
        <translation>ウェイクワードを待っています…</translation>
    </message>
    <message>
        <source>Hold the button to talk</source>
        <translation>ボタンを押したまま話す</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>仕上げ済み</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>ウェイクワードを待っています</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>リッスン中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Microphone and Speech Recognition are needed for the wake word. Grant them in an earlier step, then come back.</source>
        <translation>ウェイクワードにはマイクと音声認識が必要です。前の手順で許可してから戻ってきてください。</translation>
    </message>
    <message>
        <source>Microphone access is needed. Grant it in an earlier step, then come back.</source>
        <translation>マイクへのアクセスが必要です。前の手順で許可してから戻ってきてください。</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the message again.</source>
        <translation>何も聞こえませんでした。もう一度メッセージを言ってください。</translation>
    </message>
</context>
<context>
    <name>PracticeStepView</name>
    <message>
        <source>Try it for real.</source>
        <translation>実際に試してみましょう。</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>たとえばこう言ってみてください</translation>
    </message>
    <message>
        <source>Speak naturally in any language you chose — Nolvar cleans up the rough edges.</source>
        <translation>選んだどの言語でも自然に話してください。Nolvar が粗いところを整えます。</translation>
    </message>
    <message>
        <source>How to do it · %1</source>
        <translation>やり方 · %1</translation>
    </message>
    <message>
        <source>Your first draft</source>
        <translation>最初の下書き</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>仕上がった文章がここに表示されます。</translation>
    </message>
    <message>
        <source>Want a different feel? Tap a tone in the island below to hear it re-polished — that’s how you change tone anytime.</source>
        <translation>雰囲気を変えたいですか？下のアイランドでトーンをタップすると、仕上げ直した結果を確認できます。いつでもこうしてトーンを変えられます。</translation>
    </message>
    <message>
        <source>%1/%2 samples</source>
        <translation>%1/%2 サンプル</translation>
    </message>
    <message>
        <source>Listening — keep talking…</source>
        <translation>リッスン中 — そのまま話してください…</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <translation>押したまま話す</translation>
    </message>
    <message>
        <source>Not starting? Tap to record</source>
        <translation>始まらない場合はタップして録音</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>データとプライバシー</translation>
    </message>
    <message>
        <source>How Nolvar handles your audio, transcripts, and account data.</source>
        <translation>Nolvar が音声、文字起こし、アカウントデータをどう扱うか。</translation>
    </message>
    <message>
        <source>RETENTION</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Audio retention</source>
        <translation>音声の保持</translation>
    </message>
    <message>
        <source>Recordings are deleted from our servers immediately after polish.</source>
        <translation>録音は仕上げの直後にサーバーから削除されます。</translation>
    </message>
    <message>
        <source>Zero retention</source>
        <translation>保持しない</translation>
    </message>
    <message>
        <source>Local history</source>
        <translation>ローカルの履歴</translation>
    </message>
    <message>
        <source>Dictations stay on this computer.</source>
        <translation>音声入力はこのコンピューターに残ります。</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Write local diagnostic log</source>
        <translation>ローカルに診断ログを書き込む</translation>
    </message>
    <message>
        <source>Share diagnostics with Nolvar</source>
        <translation>診断情報を Nolvar と共有</translation>
    </message>
    <message>
        <source>Periodically sends the recent event log (never your recordings or dictated text — content is stripped before it is written) so we can fix problems on real setups. One snapshot per account, replaced on every upload.</source>
        <translation>実際の環境で問題を直せるよう、最近のイベントログを定期的に送信します（録音や音声入力したテキストは送りません。内容は書き込み前に取り除かれます）。アカウントごとに 1 件で、送信のたびに置き換えられます。</translation>
    </message>
    <message>
        <source>COMPLIANCE</source>
        <translation>コンプライアンス</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>GDPR</translation>
    </message>
    <message>
        <source>Data export + delete on request.</source>
        <translation>依頼に応じてデータを書き出し・削除します。</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>常時有効</translation>
    </message>
</context>
<context>
    <name>PrivacyPaneModel</name>
    <message>
        <source>Stores recent app events on this computer for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>サポートのために最近のアプリのイベントをこのコンピューターに保存します。ディスクに記録を残したくない場合はオフにしてください。</translation>
    </message>
    <message>
        <source>Stores recent app events to %1 for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>サポートのために最近のアプリのイベントを %1 に保存します。ディスクに記録を残したくない場合はオフにしてください。</translation>
    </message>
</context>
<context>
    <name>ReadinessTexts</name>
    <message>
        <source>Starting up</source>
        <translation>起動しています</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>マイクを起動しています</translation>
    </message>
    <message>
        <source>Loading wake-word recogniser</source>
        <translation>ウェイクワード認識を読み込んでいます</translation>
    </message>
    <message>
        <source>Warming up voice detection</source>
        <translation>音声検出を準備しています</translation>
    </message>
    <message>
        <source>Calibrating voice gate</source>
        <translation>音声ゲートを較正しています</translation>
    </message>
    <message>
        <source>Downloading voice model</source>
        <translation>音声モデルをダウンロードしています</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>マイクを許可</translation>
    </message>
    <message>
        <source>Microphone denied</source>
        <translation>マイクが拒否されました</translation>
    </message>
    <message>
        <source>Mic unavailable</source>
        <translation>マイクを使用できません</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>アクセシビリティを許可</translation>
    </message>
    <message>
        <source>Accessibility denied</source>
        <translation>アクセシビリティが拒否されました</translation>
    </message>
    <message>
        <source>Allow Speech Recognition</source>
        <translation>音声認識を許可</translation>
    </message>
    <message>
        <source>Speech Recognition denied</source>
        <translation>音声認識が拒否されました</translation>
    </message>
    <message>
        <source>Enroll your voice</source>
        <translation>声を登録</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Backend unavailable</source>
        <translation>サーバーを利用できません</translation>
    </message>
    <message>
        <source>Storage error</source>
        <translation>ストレージエラー</translation>
    </message>
    <message>
        <source>Headset mic guarded</source>
        <translation>ヘッドセットのマイクを保護中</translation>
    </message>
    <message>
        <source>Listening stopped</source>
        <translation>リッスンを停止しました</translation>
    </message>
    <message>
        <source>Allow Keyboard Access</source>
        <translation>キーボードへのアクセスを許可</translation>
    </message>
    <message>
        <source>Keyboard Access denied</source>
        <translation>キーボードへのアクセスが拒否されました</translation>
    </message>
</context>
<context>
    <name>RecentDictationsModel</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Not delivered: Nolvar quit before this dictation was finished</source>
        <translation>未送信: この音声入力が終わる前に Nolvar が終了しました</translation>
    </message>
    <message>
        <source>Not delivered: the text was left in the clipboard to paste by hand</source>
        <translation>未送信: テキストは手動で貼り付けられるようクリップボードに残してあります</translation>
    </message>
</context>
<context>
    <name>RetryError</name>
    <message>
        <source>Couldn’t bring %1 to the foreground for paste.</source>
        <translation>貼り付けのために %1 を前面に出せませんでした。</translation>
    </message>
    <message>
        <source>This event isn’t retryable.</source>
        <translation>このイベントは再試行できません。</translation>
    </message>
    <message>
        <source>Audio file no longer exists — can’t re-transcribe.</source>
        <translation>音声ファイルがもうありません — 再度文字起こしできません。</translation>
    </message>
</context>
<context>
    <name>RightRailModel</name>
    <message>
        <source>Unlocked — your voice signature is active.</source>
        <translation>解除されました — あなたの声の特徴が有効です。</translation>
    </message>
    <message>
        <source>Discover how you use your voice.</source>
        <translation>自分の声の使い方を知りましょう。</translation>
    </message>
    <message>
        <source>UNLOCKED</source>
        <translation>解除済み</translation>
    </message>
    <message>
        <source>Unlocks in %1 words</source>
        <translation>あと %1 語で解除</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <comment>unit after a count of days</comment>
        <translation>
            <numerusform>日</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RightRailView</name>
    <message>
        <source>· Session</source>
        <translation>· セッション</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>合計の語数</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>語/分</translation>
    </message>
    <message>
        <source>Voice profile</source>
        <translation>声のプロフィール</translation>
    </message>
    <message>
        <source>Your Voice Profile</source>
        <translation>あなたの声のプロフィール</translation>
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
        <translation>検索</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
</context>
<context>
    <name>ServiceHealth</name>
    <message>
        <source>Degraded: %1</source>
        <translation>低下: %1</translation>
    </message>
    <message>
        <source>Failed (retry in %1s): %2</source>
        <translation>失敗（%1 秒後に再試行）: %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>Fatal: %1</source>
        <translation>致命的: %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>未開始</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>One or more services in fatal state</source>
        <translation>1 つ以上のサービスが致命的な状態です</translation>
    </message>
</context>
<context>
    <name>ServiceHealthPane</name>
    <message>
        <source>Service health</source>
        <translation>サービスの状態</translation>
    </message>
    <message>
        <source>Live status of every critical background service. Tap Restart on any service that’s stuck in an error state.</source>
        <translation>重要なバックグラウンドサービスの現在の状態です。エラーのまま止まっているサービスは「再起動」をタップしてください。</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Restarting…</source>
        <translation>再起動しています…</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>No services registered yet.</source>
        <translation>登録されたサービスはまだありません。</translation>
    </message>
    <message>
        <source>Services register themselves on startup. If this list stays empty, check that ambient listening is enabled.</source>
        <translation>サービスは起動時に自動で登録されます。一覧が空のままなら、バックグラウンドのリッスンが有効か確認してください。</translation>
    </message>
    <message>
        <source>Service health is rebuilt fresh on every app launch. Background recovery (retry, watchdog, auto-restart) runs automatically for most failures — the Restart button is for cases where automatic recovery has exhausted its budget.</source>
        <translation>サービスの状態はアプリの起動ごとに作り直されます。ほとんどの失敗ではバックグラウンドの回復（再試行、監視、自動再起動）が自動で行われます。「再起動」ボタンは自動回復が上限に達したときに使います。</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>ファイルが %1 バイトあり、上限の %2 を超えています</translation>
    </message>
    <message>
        <source>the file nests %1 lists or maps, more than %2</source>
        <translation>ファイルに入れ子のリストやマップが %1 個あり、上限の %2 を超えています</translation>
    </message>
    <message>
        <source>the file holds a stored value of a kind Nolvar never writes (%1)</source>
        <translation>Nolvar が書き込むことのない種類の値がファイルにあります (%1)</translation>
    </message>
    <message>
        <source>a stored value is cut short or damaged</source>
        <translation>保存された値が途中で切れているか壊れています</translation>
    </message>
    <message>
        <source>a stored list claims %1 entries, more than it holds</source>
        <translation>保存されたリストが %1 個の項目を示していますが、実際の数より多すぎます</translation>
    </message>
    <message>
        <source>the file nests lists or maps more than %1 deep</source>
        <translation>ファイルのリストやマップの入れ子が %1 段より深くなっています</translation>
    </message>
</context>
<context>
    <name>SettingsPaneTexts</name>
    <message>
        <source>Activation</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>仕上げ</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>貼り付け後</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェイス</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Smart Typing</source>
        <translation>スマート入力</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>データとプライバシー</translation>
    </message>
    <message>
        <source>Voice Lab</source>
        <translation>ボイスラボ</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>稼働状況</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>開発者</translation>
    </message>
</context>
<context>
    <name>SettingsRootView</name>
    <message>
        <source>· Settings</source>
        <translation>· 設定</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>診断</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>SidebarModel</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>インサイト</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>辞書</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>スニペット</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 に更新</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 をインストール</translation>
    </message>
    <message>
        <source>Package updates</source>
        <translation>パッケージの更新</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新に失敗しました</translation>
    </message>
    <message>
        <source>Check updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Checking updates</source>
        <translation>更新を確認中</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最新の状態です</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>更新オフ（開発版）</translation>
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
        <translation>おかえりなさい。</translation>
    </message>
    <message>
        <source>Your voice. Your Nolvar.</source>
        <translation>あなたの声。あなたの Nolvar。</translation>
    </message>
    <message>
        <source>Your session expired. Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>セッションの有効期限が切れました。音声入力を続けるにはもう一度サインインしてください。設定と声のプロフィールはこのコンピューターに残ります。ブラウザーで完了すると、自動的にここに戻ります。</translation>
    </message>
    <message>
        <source>Sign in to start turning speech into finished writing. Your browser will open, then bring you right back here.</source>
        <translation>サインインすると、話した言葉を仕上がった文章にできます。ブラウザーが開き、すぐにここに戻ります。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Apple で続ける</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Google で続ける</translation>
    </message>
    <message>
        <source>Opening your browser…</source>
        <translation>ブラウザーを開いています…</translation>
    </message>
    <message>
        <source>Finish in your browser — you’ll come back here automatically.</source>
        <translation>ブラウザーで完了してください。自動的にここに戻ります。</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>サインインを完了しています…</translation>
    </message>
    <message>
        <source>Nothing happened? Start over</source>
        <translation>何も起きない場合はやり直す</translation>
    </message>
    <message>
        <source>By signing in you agree to our Terms and Privacy Policy.</source>
        <translation>サインインすると、利用規約とプライバシーポリシーに同意したことになります。</translation>
    </message>
    <message>
        <source>You signed out.</source>
        <translation>サインアウトしました。</translation>
    </message>
    <message>
        <source>Sign in to dictate.</source>
        <translation>音声入力するにはサインインしてください。</translation>
    </message>
    <message>
        <source>Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>音声入力を続けるにはもう一度サインインしてください。設定と音声プロファイルはこのコンピューターに残ります。ブラウザで完了すると自動的にここに戻ります。</translation>
    </message>
    <message>
        <source>Sign in to keep turning speech into finished writing — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>音声を仕上がった文章に変え続けるにはサインインしてください。設定と音声プロファイルはこのコンピューターに残ります。ブラウザで完了すると自動的にここに戻ります。</translation>
    </message>
    <message>
        <source>Waiting for your keyring.</source>
        <translation>キーリングを待っています。</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which is locked or isn’t answering yet. Unlock it and you’re back in by yourself — there’s no need to sign in again.</source>
        <translation>Nolvar はサインイン情報をキーリングに保存していますが、キーリングがロックされているか、まだ応答しません。ロックを解除すれば自動的に戻ります。もう一度サインインする必要はありません。</translation>
    </message>
</context>
<context>
    <name>SignedInCard</name>
    <message>
        <source>Signed in</source>
        <translation>サインイン済み</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Use another account</source>
        <translation>別のアカウントを使う</translation>
    </message>
    <message>
        <source>You can continue with this account or sign out and connect a different Apple/Google account.</source>
        <translation>このアカウントで続けるか、サインアウトして別の Apple/Google アカウントを接続できます。</translation>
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
        <translation>別のプログラムが Nolvar の場所を占めています</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>不明なプログラム</translation>
    </message>
    <message>
        <source>%1 (process %2) holds the name Nolvar uses on the session bus, but it is not Nolvar. Nolvar hands it nothing and runs on its own; quit that program before you start Nolvar again.</source>
        <translation>%1（プロセス %2）が Nolvar のセッションバス上の名前を使っていますが、Nolvar ではありません。Nolvar はこのプログラムに何も渡さず、単独で動作します。Nolvar を再起動する前に、そのプログラムを終了してください。</translation>
    </message>
</context>
<context>
    <name>SnippetEditorModel</name>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>%1 行 · %2 文字</translation>
    </message>
    <message>
        <source>Edit snippet</source>
        <translation>スニペットを編集</translation>
    </message>
    <message>
        <source>Teach Nolvar a snippet</source>
        <translation>Nolvar にスニペットを教える</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n 文字</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetEditorSheet</name>
    <message>
        <source>Say a short trigger — get a full block of text back.</source>
        <translation>短いトリガーを言うと、まとまったテキストが返ってきます。</translation>
    </message>
    <message>
        <source>Click to disable (won’t fire)</source>
        <translation>クリックで無効化（実行されません）</translation>
    </message>
    <message>
        <source>Click to enable</source>
        <translation>クリックで有効化</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>WHEN YOU SAY</source>
        <translation>こう言うと</translation>
    </message>
    <message>
        <source>your trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>your expansion text</source>
        <translation>展開されるテキスト</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>sig</source>
        <translation>sig</translation>
    </message>
    <message>
        <source>EXPANSION</source>
        <translation>展開内容</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Verbatim</source>
        <translation>そのまま</translation>
    </message>
    <message>
        <source>Fill from speech</source>
        <translation>話した内容で埋める</translation>
    </message>
    <message>
        <source>Always insert the body exactly as written (signatures, addresses, canned replies).</source>
        <translation>本文を常に書いたとおりに挿入します（署名、住所、定型の返信）。</translation>
    </message>
    <message>
        <source>Always treat the body as a format and organize your dictation into its sections. A match uses Tidy when the app is set to Fast.</source>
        <translation>本文を常に書式として扱い、音声入力をその項目に整理します。アプリが「高速」の場合、一致すると「整文」を使います。</translation>
    </message>
    <message>
        <source>Nolvar decides: insert the text as-is, or fill a template from your dictation. A match can use Tidy even when the app is set to Fast.</source>
        <translation>Nolvar が判断します: テキストをそのまま挿入するか、音声入力でテンプレートを埋めます。アプリが「高速」でも、一致すると「整文」を使うことがあります。</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>INSERT VARIABLE</source>
        <translation>変数を挿入</translation>
    </message>
    <message>
        <source>Variables resolve at the moment you dictate.</source>
        <translation>変数は音声入力した時点で決まります。</translation>
    </message>
    <message numerus="yes">
        <source>Fire in %n apps</source>
        <translation>
            <numerusform>%n 個のアプリで実行</numerusform>
        </translation>
    </message>
    <message>
        <source>Fire in all apps</source>
        <translation>すべてのアプリで実行</translation>
    </message>
    <message>
        <source>PICK APPS</source>
        <translation>アプリを選ぶ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Custom app IDs</source>
        <translation>独自のアプリ ID</translation>
    </message>
    <message>
        <source>Comma-separated desktop app IDs. For apps not in the list above.</source>
        <translation>カンマ区切りのデスクトップアプリ ID。上の一覧にないアプリ用です。</translation>
    </message>
    <message>
        <source>Save snippet</source>
        <translation>スニペットを保存</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>両方の欄を入力してください</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n 文字</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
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
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>use</source>
        <translation>回使用</translation>
    </message>
    <message>
        <source>uses</source>
        <translation>回使用</translation>
    </message>
    <message>
        <source>snippet</source>
        <translation>スニペット</translation>
    </message>
    <message>
        <source>snippets</source>
        <translation>スニペット</translation>
    </message>
    <message>
        <source>trigger fired</source>
        <translation>回実行</translation>
    </message>
    <message>
        <source>triggers fired</source>
        <translation>回実行</translation>
    </message>
    <message>
        <source>saved typing</source>
        <translation>節約した入力</translation>
    </message>
    <message>
        <source>Couldn’t export the snippets: %1</source>
        <translation>スニペットを書き出せませんでした: %1</translation>
    </message>
</context>
<context>
    <name>SnippetVariableResolver</name>
    <message>
        <source>Today’s date</source>
        <translation>今日の日付</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>現在の時刻</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Whatever you copied last</source>
        <translation>最後にコピーしたもの</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>現在のアプリ</translation>
    </message>
    <message>
        <source>Your email</source>
        <translation>あなたのメールアドレス</translation>
    </message>
    <message>
        <source>From your Nolvar sign-in</source>
        <translation>Nolvar のサインイン情報から</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>あなたの名前</translation>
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
        <translation>「%1」</translation>
    </message>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>%1 行 · %2 文字</translation>
    </message>
    <message>
        <source>NEVER FIRED</source>
        <translation>未実行</translation>
    </message>
    <message>
        <source>· Snippets</source>
        <translation>· スニペット</translation>
    </message>
    <message>
        <source>Speak short. Send long.</source>
        <translation>短く話して、長く送る。</translation>
    </message>
    <message>
        <source>Trigger any block of text with a short voice cue.</source>
        <translation>短い音声の合図で、まとまったテキストを呼び出します。</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>CSV を読み込む…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV に書き出す…</translation>
    </message>
    <message>
        <source>+  New snippet</source>
        <translation>+  新しいスニペット</translation>
    </message>
    <message>
        <source>LIVE IN DICTATION</source>
        <translation>音声入力で有効</translation>
    </message>
    <message>
        <source>Say the trigger anywhere</source>
        <translation>どこでもトリガーを言うだけ</translation>
    </message>
    <message>
        <source>Search triggers or body…</source>
        <translation>トリガーや本文を検索…</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>よく使う順</translation>
    </message>
    <message>
        <source>A → Z</source>
        <translation>A → Z</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>スニペットはまだありません</translation>
    </message>
    <message>
        <source>Define a trigger like “sig” — say it once, get your full email signature back. Great for addresses, intros, and prompt templates.</source>
        <translation>「sig」のようなトリガーを決めておけば、一言でメールの署名全体が返ってきます。住所、自己紹介、プロンプトのテンプレートに便利です。</translation>
    </message>
    <message>
        <source>Create first snippet</source>
        <translation>最初のスニペットを作成</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>「%1」に一致するものはありません。</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>All snippets</source>
        <translation>すべてのスニペット</translation>
    </message>
    <message>
        <source>Use your snippet for this template?</source>
        <translation>このテンプレートに自分のスニペットを使いますか？</translation>
    </message>
    <message>
        <source>Already in Nolvar</source>
        <translation>Nolvar にあります</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>One of your snippets already says this.</source>
        <translation>同じ内容のスニペットがすでにあります。</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>両方残す</translation>
    </message>
    <message>
        <source>Use mine</source>
        <translation>自分のものを使う</translation>
    </message>
    <message>
        <source>Export snippets</source>
        <translation>スニペットを書き出す</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>その他の操作</translation>
    </message>
</context>
<context>
    <name>SoundClassifier</name>
    <message>
        <source>Warming up</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Voice detection recovery pending</source>
        <translation>音声検出の回復を待っています</translation>
    </message>
    <message>
        <source>Voice detection</source>
        <translation>音声検出</translation>
    </message>
    <message>
        <source>Detects when you’re speaking so wake-words and always-on can react. Uses an on-device speech model and sound heuristics.</source>
        <translation>話しているときを検出し、ウェイクワードや常時オンが反応できるようにします。デバイス上の音声モデルと音の判定を使います。</translation>
    </message>
    <message>
        <source>Voice detection waiting for microphone audio</source>
        <translation>音声検出はマイクの音声を待っています</translation>
    </message>
    <message>
        <source>Voice detection stopped — auto-restart in flight</source>
        <translation>音声検出が停止しました — 自動再起動中</translation>
    </message>
</context>
<context>
    <name>SpeakChip</name>
    <message>
        <source>Speak</source>
        <translation>話す</translation>
    </message>
    <message>
        <source>Speak   %1</source>
        <translation>話す   %1</translation>
    </message>
</context>
<context>
    <name>SpeakerModelFolder</name>
    <message>
        <source>Place a speaker model (%1 or %2) in %3.</source>
        <translation>話者モデル（%1 または %2）を %3 に置いてください。</translation>
    </message>
    <message>
        <source>Speaker model missing</source>
        <translation>話者モデルがありません</translation>
    </message>
    <message>
        <source>No speaker model is installed, so your voice cannot be told from others. %1</source>
        <translation>話者モデルがインストールされていないため、あなたの声を他の人の声と区別できません。%1</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifier</name>
    <message>
        <source>Owner voice</source>
        <translation>持ち主の声</translation>
    </message>
    <message>
        <source>Recognises your voice in hands-free dictation.</source>
        <translation>ハンズフリーの音声入力であなたの声を認識します。</translation>
    </message>
    <message>
        <source>No speaker model is installed in the models folder: your voice cannot be recognised.</source>
        <translation>モデルフォルダーに話者モデルがインストールされていないため、あなたの声を認識できません。</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifierService</name>
    <message>
        <source>Couldn’t decode audio at %1.</source>
        <translation>%1 の音声をデコードできませんでした。</translation>
    </message>
    <message>
        <source>Need at least one enrollment sample.</source>
        <translation>登録用のサンプルが 1 つ以上必要です。</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheet</name>
    <message>
        <source>Languages I speak</source>
        <translation>話す言語</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>言語を検索</translation>
    </message>
    <message>
        <source>Speech recognition listens for your languages — guessing is unreliable on short clips.</source>
        <translation>音声認識はあなたの言語を聞き取ります。短い音声では推測が当てになりません。</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheetModel</name>
    <message>
        <source>ACTIVE (PRIMARY)</source>
        <translation>有効（メイン）</translation>
    </message>
    <message>
        <source>ACTIVE (PRIMARY FIRST)</source>
        <translation>有効（メインが先頭）</translation>
    </message>
</context>
<context>
    <name>StepChoiceSaver</name>
    <message>
        <source>Your choice could not be saved, so Nolvar may not remember it. Continue again to go on anyway.</source>
        <translation>選択を保存できなかったため、Nolvar が覚えていない可能性があります。このまま進むには、もう一度「続ける」を押してください。</translation>
    </message>
</context>
<context>
    <name>StepLabels</name>
    <message>
        <source>Permissions</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>学ぶ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>First App</source>
        <translation>最初のアプリ</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckModel</name>
    <message>
        <source>I heard you say %1, but I wrote %2.</source>
        <translation>「%1」と聞こえましたが、「%2」と書きました。</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckSheet</name>
    <message>
        <source>Should I learn this?</source>
        <translation>これを覚えましょうか？</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>I heard you say</source>
        <translation>聞こえた言葉</translation>
    </message>
    <message>
        <source>but I wrote</source>
        <translation>書いた言葉</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Teach Nolvar</source>
        <translation>Nolvar に教える</translation>
    </message>
    <message>
        <source>teach</source>
        <translation>教える</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>すべて確認しました</translation>
    </message>
    <message>
        <source>I’ll keep listening.</source>
        <translation>引き続き聞き取ります。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>SuggestionDropdownView</name>
    <message>
        <source>Generating suggestions…</source>
        <translation>候補を生成しています…</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>候補はありません</translation>
    </message>
</context>
<context>
    <name>SuggestionRow</name>
    <message>
        <source>Suggestion %1: %2</source>
        <translation>候補 %1: %2</translation>
    </message>
    <message>
        <source>Press Tab to accept</source>
        <translation>Tab で確定</translation>
    </message>
    <message>
        <source>Press Control %1 to insert</source>
        <translation>Ctrl+%1 で挿入</translation>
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
        <translation>システム</translation>
    </message>
    <message>
        <source>OS permissions and updates.</source>
        <translation>OS の許可と更新。</translation>
    </message>
    <message>
        <source>REQUIRED PERMISSIONS</source>
        <translation>必要な許可</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Current build</source>
        <translation>現在のビルド</translation>
    </message>
</context>
<context>
    <name>SystemPaneModel</name>
    <message>
        <source>CHECKING</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>No update server</source>
        <translation>アップデートサーバーなし</translation>
    </message>
    <message>
        <source>Update server: %1</source>
        <translation>アップデートサーバー: %1</translation>
    </message>
</context>
<context>
    <name>TonePresetLocalization</name>
    <message>
        <source>Casual</source>
        <translation>カジュアル</translation>
    </message>
    <message>
        <source>Quick &amp; friendly</source>
        <translation>手短でフレンドリー</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>仕事向けカジュアル</translation>
    </message>
    <message>
        <source>Polished but human</source>
        <translation>整っていても人間らしく</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>フォーマル</translation>
    </message>
    <message>
        <source>Email-grade</source>
        <translation>メール向けの丁寧さ</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>プロフェッショナル</translation>
    </message>
    <message>
        <source>Buttoned-up</source>
        <translation>きっちり</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>歯切れよく</translation>
    </message>
    <message>
        <source>Short &amp; strong</source>
        <translation>短く力強く</translation>
    </message>
</context>
<context>
    <name>ToneStepView</name>
    <message>
        <source>Make it sound like you.</source>
        <translation>あなたらしい文章に。</translation>
    </message>
    <message>
        <source>Same thought, a different feeling. Pick your everyday tone and watch the example change.</source>
        <translation>同じ考えでも、伝わり方が変わります。普段のトーンを選んで、例の変化を見てみましょう。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>TrackpadHoldDemo</name>
    <message>
        <source>Good. Now click again and keep holding.</source>
        <translation>いいですね。もう一度クリックして押し続けてください。</translation>
    </message>
    <message>
        <source>Holding. Speak while this stays lit.</source>
        <translation>押し続けています。点灯している間に話してください。</translation>
    </message>
    <message>
        <source>Perfect. Release finishes the phrase.</source>
        <translation>完璧です。離すとフレーズが終わります。</translation>
    </message>
    <message>
        <source>Try it here: click, then click-and-hold.</source>
        <translation>ここで試してください: クリックしてから、クリックして押し続けます。</translation>
    </message>
</context>
<context>
    <name>TrackpadPracticeArea</name>
    <message>
        <source>Click · hold · release</source>
        <translation>クリック · 押し続ける · 離す</translation>
    </message>
    <message>
        <source>Double-press and hold to dictate</source>
        <translation>ダブルクリック長押しで音声入力</translation>
    </message>
</context>
<context>
    <name>TranslateTarget</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>My second language</source>
        <translation>第 2 言語</translation>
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
        <translation>· 音声入力を試す</translation>
    </message>
</context>
<context>
    <name>TryDictationModel</name>
    <message>
        <source>Start a dictation right from this window. The result lands in your clipboard so you can paste anywhere.</source>
        <translation>このウィンドウから音声入力を始めます。結果はクリップボードに入るので、どこにでも貼り付けられます。</translation>
    </message>
    <message>
        <source>Speak naturally — Nolvar is recording. Tap Stop when you’re done.</source>
        <translation>自然に話してください。Nolvar が録音しています。終わったら「停止」をタップしてください。</translation>
    </message>
    <message>
        <source>Polishing… cleaning up filler and applying your tone.</source>
        <translation>仕上げています… つなぎ言葉を取り除き、トーンを適用しています。</translation>
    </message>
    <message>
        <source>Polished: “%1”</source>
        <translation>仕上げ済み: 「%1」</translation>
    </message>
    <message>
        <source>Start dictating</source>
        <translation>音声入力を開始</translation>
    </message>
    <message>
        <source>Stop &amp; polish</source>
        <translation>停止して仕上げ</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>もう一度</translation>
    </message>
</context>
<context>
    <name>TryItStateLabel</name>
    <message>
        <source>READY</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>リッスン中</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>仕上げ中</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>This build has no updater of its own. Updates come from your package manager or from the project’s releases.</source>
        <translation>このビルドには独自のアップデーターがありません。更新はパッケージマネージャーかプロジェクトのリリースから入手してください。</translation>
    </message>
    <message>
        <source>Update checker is busy or unavailable.</source>
        <translation>更新の確認が使用中か、利用できません。</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UrlError</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>要求はキャンセルされました。</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>要求がタイムアウトしました。</translation>
    </message>
    <message>
        <source>A server with the specified hostname could not be found.</source>
        <translation>指定したホスト名のサーバーが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>サーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>ネットワーク接続が切断されました。</translation>
    </message>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>インターネットに接続されていないようです。</translation>
    </message>
    <message>
        <source>A secure connection to the server cannot be made.</source>
        <translation>サーバーと安全に接続できません。</translation>
    </message>
    <message>
        <source>The server returned a bad response.</source>
        <translation>サーバーから不正な応答が返されました。</translation>
    </message>
    <message>
        <source>The URL is not supported.</source>
        <translation>この URL には対応していません。</translation>
    </message>
    <message>
        <source>Too many HTTP redirects.</source>
        <translation>HTTP のリダイレクトが多すぎます。</translation>
    </message>
    <message>
        <source>The server requires authentication.</source>
        <translation>サーバーで認証が必要です。</translation>
    </message>
    <message>
        <source>The server requires a client certificate.</source>
        <translation>サーバーでクライアント証明書が必要です。</translation>
    </message>
    <message>
        <source>The server can only be reached over a secure connection.</source>
        <translation>このサーバーには安全な接続でのみ接続できます。</translation>
    </message>
</context>
<context>
    <name>UserSession</name>
    <message>
        <source>Couldn’t reach Nolvar’s servers to delete your account. Please sign in again and retry the delete from Account → Delete account data.</source>
        <translation>アカウントを削除するために Nolvar のサーバーに接続できませんでした。もう一度サインインして、アカウント → アカウントデータを削除 からやり直してください。</translation>
    </message>
</context>
<context>
    <name>VoiceCommandStore</name>
    <message>
        <source>Add a command name.</source>
        <translation>コマンド名を入力してください。</translation>
    </message>
    <message>
        <source>Add at least one trigger phrase.</source>
        <translation>トリガーフレーズを 1 つ以上追加してください。</translation>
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
        <translation>しきい値 %1</translation>
    </message>
    <message>
        <source>Currently enrolled with %1 templates. Re-enrolling replaces them.</source>
        <translation>現在 %1 個のテンプレートで登録済みです。登録し直すと置き換えられます。</translation>
    </message>
    <message>
        <source>A voice profile cannot be made on this computer until a speaker model is installed. %1</source>
        <translation>話者モデルがインストールされるまで、このコンピューターでは声のプロフィールを作成できません。%1</translation>
    </message>
    <message>
        <source>%1 phrases recorded. Nolvar keeps sharpening your voiceprint as you use it — %2 templates so far.</source>
        <translation>%1 個のフレーズを録音しました。Nolvar は使うほど声紋の精度を上げていきます（現在 %2 個のテンプレート）。</translation>
    </message>
    <message>
        <source>Threshold set to %1 dB · noise %2 dB · speech %3 dB</source>
        <translation>しきい値を %1 dB に設定 · ノイズ %2 dB · 音声 %3 dB</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>登録し直す</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>始める</translation>
    </message>
    <message>
        <source>Pick at least one language</source>
        <translation>言語を 1 つ以上選んでください</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>保存中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Test my voice</source>
        <translation>声をテスト</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>テストを開始</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>もう一度テスト</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>That was too short — read the whole line, then press Stop.</source>
        <translation>短すぎます。1 行全部を読んでから「停止」を押してください。</translation>
    </message>
    <message>
        <source>We couldn’t hear you — check your microphone and read the line again.</source>
        <translation>声が聞こえませんでした。マイクを確認して、もう一度読んでください。</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlowView</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Teach Nolvar your voice</source>
        <translation>Nolvar にあなたの声を教える</translation>
    </message>
    <message>
        <source>We’ll record short samples in the languages you speak — different volumes and intonations — so always-listening fires for YOUR voice and ignores everyone else (TV, Instagram, coworkers).</source>
        <translation>話す言語で、音量や抑揚を変えた短いサンプルを録音します。これで常時リッスンは「あなた」の声だけに反応し、ほかの声（テレビ、Instagram、同僚）は無視します。</translation>
    </message>
    <message>
        <source>Which languages do you speak?</source>
        <translation>どの言語を話しますか？</translation>
    </message>
    <message>
        <source>We’ll record %1 short samples per language at different intonations. Your voiceprint then knows you across all of them.</source>
        <translation>言語ごとに、抑揚を変えた短いサンプルを %1 個録音します。これで声紋はどの言語でもあなたを認識できます。</translation>
    </message>
    <message>
        <source>Picked: %1</source>
        <translation>選択: %1</translation>
    </message>
    <message>
        <source>%1 quick phrases — about a minute</source>
        <translation>短いフレーズ %1 個 — 約 1 分</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>声紋を保存しています...</translation>
    </message>
    <message>
        <source>No voice profile on this computer yet</source>
        <translation>このコンピューターにはまだ声のプロフィールがありません</translation>
    </message>
    <message>
        <source>Voiceprint built</source>
        <translation>声紋を作成しました</translation>
    </message>
    <message>
        <source>MIC TUNED FOR THIS DEVICE</source>
        <translation>このデバイス向けにマイクを調整済み</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>テスト結果</translation>
    </message>
    <message>
        <source>Test it</source>
        <translation>テストする</translation>
    </message>
    <message>
        <source>Speak any phrase to verify your voice scores above the threshold.</source>
        <translation>何かフレーズを話して、声のスコアがしきい値を超えるか確認してください。</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>BELOW THRESHOLD</source>
        <translation>しきい値未満</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Always-listening will now fire only when YOU speak. Your voiceprint adapts as you use the app — every successful dictation refines it.</source>
        <translation>これで常時リッスンは「あなた」が話したときだけ反応します。声紋はアプリを使うほど適応し、音声入力が成功するたびに精度が上がります。</translation>
    </message>
    <message>
        <source>Adjustable later in Settings → Voice Lab.</source>
        <translation>あとで 設定 → Voice Lab で調整できます。</translation>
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
        <translation>スペース</translation>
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
        <translation>「%1」にキーが見つかりません。</translation>
    </message>
    <message>
        <source>Unknown key “%1”.</source>
        <translation>不明なキー「%1」。</translation>
    </message>
    <message>
        <source>Add at least one key.</source>
        <translation>キーを 1 つ以上追加してください。</translation>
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
        <translation>これらの項目は、音声かどうか、あなたの声かどうかを Nolvar が判断する方法に影響します。既定値は数千のマイクと部屋の組み合わせで調整されており、ほとんどの環境で使えます。説明できる問題を確認した場合にだけ変更してください。</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>すべて既定値に戻す</translation>
    </message>
    <message>
        <source>Reset all advanced tuning?</source>
        <translation>詳細な調整をすべてリセットしますか？</translation>
    </message>
    <message>
        <source>Your customised values for all 10 advanced sliders will be cleared. Nolvar will fall back to your enrolment baseline (if you enrolled) or the shipped defaults. Sliders change immediately on the next utterance.</source>
        <translation>10 個の詳細スライダーの独自の値がすべて消去されます。Nolvar は登録時の基準値（登録済みの場合）か出荷時の既定値に戻ります。スライダーは次の発話からすぐに反映されます。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>VoiceLabAlwaysOnPanelModel</name>
    <message>
        <source>Capturing right now</source>
        <translation>現在取り込み中</translation>
    </message>
    <message>
        <source>Engaged, waiting for voice</source>
        <translation>待機中、声を待っています</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>準備中…</translation>
    </message>
    <message>
        <source>Paused — Nolvar window is focused</source>
        <translation>Nolvar のウィンドウが前面にあるため一時停止中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>wasn’t your voice</source>
        <translation>あなたの声ではありません</translation>
    </message>
    <message>
        <source>no speech heard</source>
        <translation>音声が聞こえません</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>短すぎます</translation>
    </message>
    <message>
        <source>not for Nolvar</source>
        <translation>Nolvar 宛てではありません</translation>
    </message>
    <message>
        <source>empty transcript</source>
        <translation>文字起こしが空です</translation>
    </message>
    <message>
        <source>Last skip: %1</source>
        <translation>最後のスキップ: %1</translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboard</name>
    <message>
        <source>Mic</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>登録し直す</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>設定する</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>ホットキー</translation>
    </message>
    <message>
        <source>Mic is off until you press your dictation hotkey. Nothing is being captured right now.</source>
        <translation>音声入力のホットキーを押すまでマイクはオフです。現在は何も取り込んでいません。</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>ウェイクワード</translation>
    </message>
    <message>
        <source>Matched “%1”</source>
        <translation>「%1」に一致</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>%1 経由</translation>
    </message>
    <message>
        <source>Hearing: “%1”</source>
        <translation>聞こえている言葉: 「%1」</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>常時オン</translation>
    </message>
    <message>
        <source>voiced</source>
        <translation>有声</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>No voice profile — anyone’s voice will trigger. Set one up in Settings → Voice → Voice profile.</source>
        <translation>声のプロフィールがありません — 誰の声でも反応します。設定 → 音声 → 声のプロフィール で設定してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>一致 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n partial transcripts</source>
        <translation>
            <numerusform>途中の文字起こし %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio buffers</source>
        <translation>
            <numerusform>音声バッファ %n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboardModel</name>
    <message>
        <source>Voice profile ready · %1 samples</source>
        <translation>声のプロフィールの準備完了 · %1 サンプル</translation>
    </message>
    <message>
        <source>Voice profile not set up yet</source>
        <translation>声のプロフィールは未設定です</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>%1 — hold to dictate</source>
        <translation>%1 — 押し続けて音声入力</translation>
    </message>
</context>
<context>
    <name>VoiceLabEventRibbonModel</name>
    <message>
        <source>Listening</source>
        <translation>リッスン</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>声</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>認識</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>仕上げ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>ウェイクワード</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>録音を開始しました</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>録音を停止しました</translation>
    </message>
    <message>
        <source>Utterance skipped</source>
        <translation>発話をスキップしました</translation>
    </message>
    <message>
        <source>Voice checked</source>
        <translation>声を確認しました</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>文字起こししました</translation>
    </message>
    <message>
        <source>Sent to focused app</source>
        <translation>フォーカス中のアプリに送信しました</translation>
    </message>
    <message>
        <source>Joined utterances</source>
        <translation>発話を結合しました</translation>
    </message>
    <message>
        <source>Wake-word event</source>
        <translation>ウェイクワードのイベント</translation>
    </message>
    <message>
        <source>App update event</source>
        <translation>アプリの更新のイベント</translation>
    </message>
</context>
<context>
    <name>VoiceLabHybridRecognitionTuning</name>
    <message>
        <source>WAKE-WORD RECOGNITION</source>
        <translation>ウェイクワードの認識</translation>
    </message>
    <message>
        <source>Recognition engines</source>
        <translation>認識エンジン</translation>
    </message>
    <message>
        <source>No fires yet — say a wake-word to test.</source>
        <translation>まだ反応していません — ウェイクワードを言ってテストしてください。</translation>
    </message>
    <message>
        <source>Advanced phoneme thresholds</source>
        <translation>音素の詳細なしきい値</translation>
    </message>
    <message>
        <source>Reset wake-word sensitivity to defaults</source>
        <translation>ウェイクワードの感度を既定値に戻す</translation>
    </message>
    <message>
        <source>The on-device phrase spotter and the acoustic spotter listen in parallel; whichever recognizes your wake-word first fires.</source>
        <translation>デバイス上のフレーズ検出器と音響検出器が同時に聞き取り、先にウェイクワードを認識した方が反応します。</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSource</name>
    <message>
        <source>MICROPHONE SOURCE</source>
        <translation>マイクの入力元</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>入力デバイス</translation>
    </message>
    <message>
        <source>Which microphone Nolvar listens to. Pin a specific mic to ignore changes by your browser, video calls, or other apps.</source>
        <translation>Nolvar が聞き取るマイク。特定のマイクに固定すると、ブラウザー、ビデオ通話、他のアプリによる変更を無視します。</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>固定を解除</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>サウンド設定を開く</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSourceModel</name>
    <message>
        <source>The system’s voice processing is on — an echo-cancelling or noise-suppressing input can suppress quiet voices and reject your wake-word. Switch the input back to the plain microphone in your sound settings.</source>
        <translation>システムの音声処理がオンです。エコーキャンセルやノイズ抑制のある入力は、小さな声を抑えてウェイクワードを認識しないことがあります。サウンドの設定で入力を通常のマイクに戻してください。</translation>
    </message>
    <message>
        <source>Mic is unusually quiet while you’re speaking — another app may be filtering it.</source>
        <translation>話しているのにマイクの音が異常に小さいです。他のアプリが音声を加工している可能性があります。</translation>
    </message>
    <message>
        <source>Pinned device unavailable — using system default.</source>
        <translation>固定したデバイスを利用できません — システムの既定を使用しています。</translation>
    </message>
</context>
<context>
    <name>VoiceLabModeTuning</name>
    <message>
        <source>KEYBOARD TUNING</source>
        <translation>キーボードの調整</translation>
    </message>
    <message>
        <source>Cancel echo from speakers</source>
        <translation>スピーカーからのエコーを除去</translation>
    </message>
    <message>
        <source>Stops Nolvar hearing what your computer is playing back. Leave on unless your mic has its own echo cancellation.</source>
        <translation>コンピューターで再生中の音を Nolvar が聞き取らないようにします。マイクに独自のエコーキャンセル機能がない限り、オンのままにしてください。</translation>
    </message>
    <message>
        <source>WAKE-WORD TUNING</source>
        <translation>ウェイクワードの調整</translation>
    </message>
    <message>
        <source>ALWAYS-ON TUNING</source>
        <translation>常時オンの調整</translation>
    </message>
    <message>
        <source>Advanced timing</source>
        <translation>タイミングの詳細</translation>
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
        <translation>Nolvar の聞き取り方を確認し、各モードを試して、大事なところを調整します。</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>ウェイクワード</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>常時オン</translation>
    </message>
    <message>
        <source>LIVE NOW</source>
        <translation>現在の状態</translation>
    </message>
    <message>
        <source>TRY IT</source>
        <translation>試す</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Power-user</source>
        <translation>上級者向け</translation>
    </message>
</context>
<context>
    <name>VoiceLabRecognitionModel</name>
    <message>
        <source>Nolvar sound model · %1</source>
        <translation>Nolvar の音のモデル · %1</translation>
    </message>
    <message>
        <source>Acoustic spotter</source>
        <translation>音響検出器</translation>
    </message>
    <message>
        <source>Phrase spotter</source>
        <translation>フレーズ検出器</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
</context>
<context>
    <name>VoiceLabSharedRows</name>
    <message>
        <source>Voice-match strictness</source>
        <translation>声の照合の厳しさ</translation>
    </message>
    <message>
        <source>How sure Nolvar has to be that it’s your voice before transcribing. Higher = safer but rejects more of your own utterances when the room is noisy; lower = more permissive.</source>
        <translation>文字起こしの前に、あなたの声だとどれだけ確信する必要があるか。高いほど安全ですが、騒がしい部屋ではあなた自身の発話も拒否されやすくなります。低いほど寛容になります。</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>仕上げの強さ</translation>
    </message>
    <message>
        <source>How much should I clean up your text after transcription? Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting.</source>
        <translation>文字起こしの後にテキストをどれだけ整えるか。「高速」は保存したスニペットに一致しない限りローカルで処理し、一致したときだけ「整文」を使います。「書き直し」は形式から作り直します。</translation>
    </message>
</context>
<context>
    <name>VoiceLabStrings</name>
    <message>
        <source>Hold %1 to dictate. Mic stays off the rest of the time.</source>
        <translation>%1 を押し続けて音声入力します。それ以外のときマイクはオフです。</translation>
    </message>
    <message>
        <source>Say %1 to start dictating. Only listens for your wake-word — no audio leaves the device until it triggers.</source>
        <translation>%1 と言うと音声入力を始めます。聞き取るのはウェイクワードだけで、反応するまで音声がデバイスの外に出ることはありません。</translation>
    </message>
    <message>
        <source>Configure a wake phrase in the Wake-Word tuning section below to start dictating with your voice — no audio leaves the device until it triggers.</source>
        <translation>下の「ウェイクワードの調整」でウェイクフレーズを設定すると、声で音声入力を始められます。反応するまで音声がデバイスの外に出ることはありません。</translation>
    </message>
    <message>
        <source>Nolvar listens continuously and decides itself when to type. Only your verified voice gets transcribed.</source>
        <translation>Nolvar が常に聞き取り、入力するタイミングを自分で判断します。文字起こしされるのは確認済みのあなたの声だけです。</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>不明なデバイス</translation>
    </message>
    <message>
        <source>Hearing speech</source>
        <translation>音声を検出中</translation>
    </message>
    <message>
        <source>Maybe speech</source>
        <translation>音声の可能性あり</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>静か</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Recording (%1s)</source>
        <translation>録音中（%1 秒）</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>%1 fires</source>
        <translation>%1 回反応</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 分前</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 時間前</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 日前</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A quoted phrase, in the language&apos;s own quotation marks.</extracomment>
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItModel</name>
    <message>
        <source>Try in this mode</source>
        <translation>このモードで試す</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>もう一度</translation>
    </message>
    <message>
        <source>Listening… speak now, then press Stop when you’re done.</source>
        <translation>リッスン中… 今話して、終わったら「停止」を押してください。</translation>
    </message>
    <message>
        <source>Transcribing and polishing — should take a couple of seconds.</source>
        <translation>文字起こしと仕上げをしています。数秒で終わります。</translation>
    </message>
    <message>
        <source>Press the button and speak naturally. Always-on uses the speech-detection slider above; if Nolvar doesn’t pick you up, try lowering the threshold.</source>
        <translation>ボタンを押して自然に話してください。常時オンは上の音声検出スライダーを使います。Nolvar が反応しない場合は、しきい値を下げてみてください。</translation>
    </message>
    <message>
        <source>Press the button and say something. We’ll run the same transcription + polish as a real wake-word session, but the result stays in VoiceLab.</source>
        <translation>ボタンを押して何か話してください。実際のウェイクワードのセッションと同じ文字起こしと仕上げを行いますが、結果は VoiceLab の中に残ります。</translation>
    </message>
    <message>
        <source>Press the button and speak. We won’t paste into another app — the polished text drops into your clipboard for inspection.</source>
        <translation>ボタンを押して話してください。他のアプリには貼り付けず、仕上げたテキストは確認用にクリップボードに入ります。</translation>
    </message>
    <message>
        <source>(nothing transcribed)</source>
        <translation>（文字起こしなし）</translation>
    </message>
    <message>
        <source>(no polish output)</source>
        <translation>（仕上げの出力なし）</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItRow</name>
    <message>
        <source>Heard</source>
        <translation>認識</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>仕上げ</translation>
    </message>
    <message>
        <source>Polished text is on your clipboard — Ctrl+V to paste anywhere.</source>
        <translation>仕上げたテキストはクリップボードにあります。Ctrl+V でどこにでも貼り付けられます。</translation>
    </message>
</context>
<context>
    <name>VoiceLabTuning</name>
    <message>
        <source>Speech detection (built-in mic)</source>
        <translation>音声検出（内蔵マイク）</translation>
    </message>
    <message>
        <source>How confident Nolvar has to be that what it heard is speech, on the built-in mic and wired headsets. Lower = picks up quieter speech but more false-fires; higher = misses some quiet utterances.</source>
        <translation>聞こえた音が音声であると Nolvar がどれだけ確信する必要があるか（内蔵マイクと有線ヘッドセット）。低く = 小さな声も拾うが誤反応が増える、高く = 小さな発話を一部逃す。</translation>
    </message>
    <message>
        <source>Speech detection (Bluetooth)</source>
        <translation>音声検出（Bluetooth）</translation>
    </message>
    <message>
        <source>Bluetooth headsets have quieter mics, so this slider lives separately. Default leans louder than the built-in mic.</source>
        <translation>Bluetooth ヘッドセットはマイクの音が小さいため、このスライダーは別になっています。既定値は内蔵マイクより少し大きな音を求めます。</translation>
    </message>
    <message>
        <source>Ignore quieter sounds</source>
        <translation>小さな音を無視</translation>
    </message>
    <message>
        <source>Loudness floor (dB). Sounds below this are dropped before they even reach the speech detector. Lower = more sensitive; higher = ignores faint background.</source>
        <translation>音量の下限（dB）。これより小さな音は音声検出に届く前に捨てられます。低く = 敏感に、高く = かすかな周囲の音を無視。</translation>
    </message>
    <message>
        <source>Listener stall recovery</source>
        <translation>聞き取り停止からの回復</translation>
    </message>
    <message>
        <source>How long Nolvar waits — while you’re actually speaking — before deciding the wake-word listener silently stalled, and restarts it. It never restarts during silence. Lower = recovers faster; higher = more tolerant of a slow recognizer.</source>
        <translation>実際に話している間に、ウェイクワードの聞き取りが黙って止まったと判断して再起動するまで Nolvar が待つ時間。無音の間は再起動しません。低く = 早く回復、高く = 遅い認識にも寛容。</translation>
    </message>
    <message>
        <source>Mic start stall recovery</source>
        <translation>マイク起動停止からの回復</translation>
    </message>
    <message>
        <source>Safety backstop: if the always-on mic engine gets stuck starting (e.g. a Bluetooth route flip mid-launch) and never goes live, Nolvar force-restarts it after this long. Lower = recovers faster; higher = more tolerant of a slow sound-server bring-up.</source>
        <translation>安全策：常時リスニングのマイクが起動中に止まり（例：起動途中で Bluetooth 接続が切り替わった）有効にならないとき、この時間が過ぎると Nolvar が強制的に再起動します。低く = 早く回復、高く = 起動の遅いサウンドサーバーにも寛容。</translation>
    </message>
    <message>
        <source>Wake-word pre-roll</source>
        <translation>ウェイクワード前の録音</translation>
    </message>
    <message>
        <source>Audio captured before wake-word fire (500–3000 ms). Higher = catches first spoken words after wake-word.</source>
        <translation>ウェイクワードが反応する前に録音する音声（500–3000 ms）。高く = 直後に話した最初の言葉も拾う。</translation>
    </message>
    <message>
        <source>Wake-word silence grace</source>
        <translation>ウェイクワード後の無音猶予</translation>
    </message>
    <message>
        <source>After a wake-word fires, ignore silence for this long so you have time to start speaking (1000–5000 ms).</source>
        <translation>ウェイクワードの後、話し始める時間があるように、この間は無音を無視します（1000–5000 ms）。</translation>
    </message>
    <message>
        <source>RMS reject floor</source>
        <translation>RMS 棄却の下限</translation>
    </message>
    <message>
        <source>Loudness floor (dBFS). Recorded clips below this are dropped before reaching transcription. Lower = more permissive; higher = only loud, clean speech.</source>
        <translation>音量の下限（dBFS）。これより小さい録音は文字起こしの前に捨てられます。低く = 寛容、高く = 大きくはっきりした声だけ。</translation>
    </message>
    <message>
        <source>Long-utterance fast-path</source>
        <translation>長い発話の近道</translation>
    </message>
    <message>
        <source>Utterances longer than this skip the command-router round-trip and paste directly (5–30 s). Trims ~3 s off long dictations.</source>
        <translation>これより長い発話はコマンド認識を経由せずにそのまま貼り付けます（5–30 秒）。長い口述で約 3 秒短縮します。</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>終了ワードの確信度</translation>
    </message>
    <message>
        <source>Power-user override for the same dial in Settings → Voice. Minimum transcription confidence to accept an end-word cut (35–75 %).</source>
        <translation>上級者向けに、設定 → 音声 にある同じ調整を上書きします。終了ワードで区切ることを受け入れる文字起こしの最低確信度（35–75 %）。</translation>
    </message>
    <message>
        <source>Sensitivity for short wake-words</source>
        <translation>短いウェイクワードの感度</translation>
    </message>
    <message>
        <source>Words like “Nova” or “Juno” (4–5 letters). Lower = catches more variations like “Noma”/“Lova”; higher = stricter, fewer false fires. Your per-app override list still bounds what can fire, so this is safer than it looks.</source>
        <translation>「Nova」や「Juno」のような語（4–5 文字）。低く = 「Noma」/「Lova」のような変化も拾う、高く = 厳しく誤反応が減る。アプリごとのリストで反応できる語は制限されるので、見た目より安全です。</translation>
    </message>
    <message>
        <source>Sensitivity for long wake-words</source>
        <translation>長いウェイクワードの感度</translation>
    </message>
    <message>
        <source>Words like “Nolvar” or “hey Nolvar”. Higher = stricter; recommended to keep at 0.82 or above to avoid stray fires on normal speech.</source>
        <translation>「Nolvar」や「hey Nolvar」のような語。高く = 厳しく。普段の会話で誤反応しないよう 0.82 以上を推奨します。</translation>
    </message>
    <message>
        <source>Phoneme-overlap (short words)</source>
        <translation>音素の重なり（短い語）</translation>
    </message>
    <message>
        <source>Secondary check — share of trigram phonemes between what was heard and the wake-word. Rarely needs tuning.</source>
        <translation>補助チェック：聞こえた音とウェイクワードで共通する音素トライグラムの割合。調整が必要になることはまれです。</translation>
    </message>
    <message>
        <source>Phoneme-overlap (long words)</source>
        <translation>音素の重なり（長い語）</translation>
    </message>
    <message>
        <source>Same secondary check as above, applied to longer wake-words. Rarely needs tuning.</source>
        <translation>上と同じ補助チェックを長いウェイクワードに適用します。調整が必要になることはまれです。</translation>
    </message>
    <message>
        <source>Background noise tolerance (HNR dB)</source>
        <translation>背景ノイズの許容度（HNR dB）</translation>
    </message>
    <message>
        <source>Below this harmonic-to-noise ratio, the clip is treated as too noisy to be voice. Lower = lets noisier mics through.</source>
        <translation>この調波対雑音比を下回る録音は、声としては雑音が多すぎると見なされます。低く = 雑音の多いマイクも通す。</translation>
    </message>
    <message>
        <source>Noise-like cutoff (spectral flatness)</source>
        <translation>ノイズ状の音の上限（スペクトル平坦度）</translation>
    </message>
    <message>
        <source>Above this value the spectrum looks too uniform to be speech. Higher = lets reverberant / processed audio through.</source>
        <translation>この値を超えるとスペクトルが均一すぎて音声ではないと見なされます。高く = 響きのある音や加工された音も通す。</translation>
    </message>
    <message>
        <source>Voice pitch — lower edge (centroid Hz)</source>
        <translation>声の高さ – 下限（重心 Hz）</translation>
    </message>
    <message>
        <source>Anything below this Hz is hard-rejected as bass-only. Lower this if Nolvar rejects your voice when you speak deeply.</source>
        <translation>この周波数を下回るものは低音だけとして即座に棄却されます。低い声で話すと Nolvar に拒否される場合は下げてください。</translation>
    </message>
    <message>
        <source>Voice pitch — upper edge (centroid Hz)</source>
        <translation>声の高さ – 上限（重心 Hz）</translation>
    </message>
    <message>
        <source>Anything above this Hz is hard-rejected as hiss / cymbal-rich. Raise if Nolvar rejects very high voices or whisper-dictation.</source>
        <translation>この周波数を上回るものは歯擦音やシンバルとして即座に棄却されます。とても高い声やささやき声の口述が拒否される場合は上げてください。</translation>
    </message>
    <message>
        <source>Voice variation tolerance (F0 IQR Hz)</source>
        <translation>声の変化の許容度（F0 IQR Hz）</translation>
    </message>
    <message>
        <source>Soft penalty above this prosodic-width — picks up animated speech with mixed F0 sources (vocals + music).</source>
        <translation>この韻律幅を超えると軽い減点 – F0 の音源が混ざった生き生きした話し方（歌声 + 音楽）を見分けます。</translation>
    </message>
    <message>
        <source>Voice variation hard cap (F0 IQR Hz)</source>
        <translation>声の変化の上限（F0 IQR Hz）</translation>
    </message>
    <message>
        <source>Hard rejection threshold above the soft tolerance. Clearly multimodal audio (vocals + bass + drums) lands here.</source>
        <translation>軽い許容度を超えた厳格な棄却しきい値。明らかに多重の音（歌声 + ベース + ドラム）はここに該当します。</translation>
    </message>
    <message>
        <source>Sustained-tone floor (F0 IQR Hz)</source>
        <translation>持続音の下限（F0 IQR Hz）</translation>
    </message>
    <message>
        <source>Below this prosodic width the clip is a sustained tone — synth note, hum, whistled — not natural speech. Lower if Nolvar rejects your monotone deliveries.</source>
        <translation>この韻律幅を下回る録音は自然な話し声ではなく持続音（シンセの音、ハミング、口笛）です。単調な話し方が拒否される場合は下げてください。</translation>
    </message>
    <message>
        <source>Minimum voiced-frame fraction</source>
        <translation>有声フレームの最低割合</translation>
    </message>
    <message>
        <source>Below this fraction of voiced frames the clip is mostly silence / drum / noise.</source>
        <translation>有声フレームがこの割合を下回る録音は、ほとんどが無音・ドラム・ノイズです。</translation>
    </message>
    <message>
        <source>Strong-timbre match bonus</source>
        <translation>強い音色一致のボーナス</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets a small bonus added to the final speaker score, forgiving small pitch quirks for strong timbre matches.</source>
        <translation>MFCC の類似度がこの値を超えると話者スコアに小さなボーナスが加わり、音色がよく一致するときの小さな音高のずれを許容します。</translation>
    </message>
    <message>
        <source>Adaptive-learning acceptance</source>
        <translation>適応学習での採用</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets accepted as a new adaptive template, slowly improving the voiceprint over time.</source>
        <translation>MFCC の類似度がこの値を超えると新しい適応テンプレートとして採用され、声紋が少しずつ改善されます。</translation>
    </message>
</context>
<context>
    <name>VoiceLabWakeWordPanelModel</name>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Preparing wake-word detection</source>
        <translation>ウェイクワード検出を準備しています</translation>
    </message>
    <message>
        <source>Listening for your wake-word</source>
        <translation>ウェイクワードを聞き取っています</translation>
    </message>
    <message>
        <source>Blocked: %1</source>
        <translation>ブロック: %1</translation>
    </message>
    <message>
        <source>Issue: %1</source>
        <translation>問題: %1</translation>
    </message>
</context>
<context>
    <name>VoicePane</name>
    <message>
        <source>Voice</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>How Nolvar hears you — microphone, voice profile, and timing.</source>
        <translation>Nolvar の聞き取り方: マイク、声のプロフィール、タイミング。</translation>
    </message>
    <message>
        <source>VOICE PROFILE</source>
        <translation>声のプロフィール</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Languages I speak</source>
        <translation>話す言語</translation>
    </message>
    <message>
        <source>END OF DICTATION</source>
        <translation>音声入力の終了</translation>
    </message>
    <message>
        <source>RECOGNITION SENSITIVITY</source>
        <translation>認識の感度</translation>
    </message>
    <message>
        <source>ACOUSTIC WAKE MODEL</source>
        <translation>音響ウェイクモデル</translation>
    </message>
    <message>
        <source>Acoustic wake-word model</source>
        <translation>音響ウェイクワードモデル</translation>
    </message>
    <message>
        <source>A second, sound-based ear for the wake word that works in any language and accent, alongside speech recognition. Turn off if you notice false activations.</source>
        <translation>音声認識と並んで、どんな言語やなまりでも使える、音に基づくウェイクワードの 2 つ目の耳です。誤作動に気づいたらオフにしてください。</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults</source>
        <translation>音声の設定を既定値に戻す</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults?</source>
        <translation>音声の設定を既定値に戻しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Clears the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces keep their own resets in Voice Lab.</source>
        <translation>最長の音声入力からウェイクワードのタイミングまで、7 つの音声調整値を消去します。音声入力を終える間と断片の結合は Voice Lab でそれぞれリセットします。</translation>
    </message>
    <message>
        <source>This restores the shipped defaults of the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces are kept; reset those from Voice Lab. This cannot be undone.</source>
        <translation>最長の音声入力からウェイクワードのタイミングまで、7 つの音声調整値を出荷時の既定値に戻します。音声入力を終える間と断片の結合はそのままです。それらは Voice Lab でリセットしてください。この操作は元に戻せません。</translation>
    </message>
</context>
<context>
    <name>VoicePaneModel</name>
    <message>
        <source>Re-enroll your voice</source>
        <translation>声を登録し直す</translation>
    </message>
    <message>
        <source>Enroll my voice</source>
        <translation>声を登録</translation>
    </message>
    <message>
        <source>Voiceprint saved on this computer. Always-listening only fires for you.</source>
        <translation>声紋をこのコンピューターに保存しました。常時リッスンはあなたにだけ反応します。</translation>
    </message>
    <message>
        <source>Record %1 short phrases so always-listening only fires for you.</source>
        <translation>常時リッスンがあなたにだけ反応するよう、短いフレーズを %1 個録音してください。</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Without a list, speech recognition guesses the language, often wrongly. Pick yours.</source>
        <translation>リストがないと、音声認識は言語を推測するため、よく外れます。使う言語を選んでください。</translation>
    </message>
    <message>
        <source>Speech recognition listens for: %1</source>
        <translation>音声認識が聞き取る言語: %1</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>Dictation</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Runs one dictation from the hotkey to the checked recording.</source>
        <translation>ホットキーから録音の確認まで、1 回の音声入力を実行します。</translation>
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
        <translation>%1 分</translation>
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
        <translation>ウェイクワード検出がバックグラウンドのリスナーから音声を受け取れませんでした</translation>
    </message>
    <message>
        <source>No wake-word recognition lane is available.</source>
        <translation>使えるウェイクワード認識の経路がありません。</translation>
    </message>
    <message>
        <source>Wake-word recogniser</source>
        <translation>ウェイクワード認識</translation>
    </message>
    <message>
        <source>On-device speech recognition listening for your wake words. Required only in wake-word listen mode.</source>
        <translation>ウェイクワードを聞き取るデバイス上の音声認識です。ウェイクワードのリッスンモードでのみ必要です。</translation>
    </message>
    <message>
        <source>Wake-word recogniser keeps failing: %1. Toggle Hands-free off and on to retry.</source>
        <translation>ウェイクワード認識が失敗し続けています: %1。ハンズフリーをオフにしてからオンにして再試行してください。</translation>
    </message>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>オーディオエンジンが失敗しました: %1</translation>
    </message>
    <message>
        <source>Wake-word is paused on Bluetooth audio routes.</source>
        <translation>Bluetooth の音声経路ではウェイクワードは一時停止します。</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>音声認識の許可が拒否されました。</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>マイクへのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>このロケールでは音声認識を利用できません。</translation>
    </message>
</context>
<context>
    <name>WakeWordPhraseRules</name>
    <message>
        <source>Too short — needs at least %1 characters.</source>
        <translation>短すぎます — %1 文字以上必要です。</translation>
    </message>
    <message>
        <source>Already a brand default — works everywhere already.</source>
        <translation>標準のワードです — すでにどこでも使えます。</translation>
    </message>
    <message>
        <source>Already in this app’s list.</source>
        <translation>このアプリの一覧にすでにあります。</translation>
    </message>
    <message>
        <source>Max %1 per app.</source>
        <translation>アプリごとに最大 %1 個です。</translation>
    </message>
</context>
<context>
    <name>WebAuthMessages</name>
    <message>
        <source>Sign-in failed. Try again.</source>
        <translation>サインインに失敗しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar から無効なサインイン応答が返されました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Nolvar に接続できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable. Try Apple sign-in or try again later.</source>
        <translation>Google サインインは一時的に利用できません。Apple でサインインするか、しばらくしてからお試しください。</translation>
    </message>
    <message>
        <source>This sign-in request expired. Start again from the app.</source>
        <translation>このサインイン要求は期限切れです。アプリからやり直してください。</translation>
    </message>
    <message>
        <source>This sign-in request could not be verified. Start again from the app.</source>
        <translation>このサインイン要求を確認できませんでした。アプリからやり直してください。</translation>
    </message>
    <message>
        <source>Your web sign-in is no longer valid. Start again from the app.</source>
        <translation>ウェブでのサインインは無効になりました。アプリからやり直してください。</translation>
    </message>
    <message>
        <source>The sign-in request was rejected. Start again from the app.</source>
        <translation>サインイン要求が拒否されました。アプリからやり直してください。</translation>
    </message>
    <message>
        <source>Nolvar couldn’t finish sign-in. Try again.</source>
        <translation>Nolvar はサインインを完了できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in request securely.</source>
        <translation>サインイン要求を安全に保存できませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t build the sign-in URL.</source>
        <translation>サインイン URL を作成できませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t open the sign-in page.</source>
        <translation>サインインページを開けませんでした。</translation>
    </message>
    <message>
        <source>This sign-in request expired — start again from the app.</source>
        <translation>このサインイン要求は期限切れです — アプリからやり直してください。</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in result securely. Try again.</source>
        <translation>サインインの結果を安全に保存できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The sign-in callback was incomplete — start again from the app.</source>
        <translation>サインインのコールバックが不完全でした — アプリからやり直してください。</translation>
    </message>
    <message>
        <source>No sign-in is in progress on this computer — start again from the app.</source>
        <translation>このコンピューターで進行中のサインインはありません — アプリからやり直してください。</translation>
    </message>
    <message>
        <source>This sign-in link is no longer active — start again from the app.</source>
        <translation>このサインインリンクは無効になりました — アプリからやり直してください。</translation>
    </message>
    <message>
        <source>This sign-in link was not valid for this sign-in. Finish signing in in your browser, or start again from the app.</source>
        <translation>このリンクはこのサインインには使えません。ブラウザーでサインインを完了するか、アプリからやり直してください。</translation>
    </message>
    <message>
        <source>Couldn’t make Nolvar the app that opens nolvar:// links, so the browser could not return the sign-in to it. Choose Nolvar for these links in your desktop’s default applications, then try again.</source>
        <translation>Nolvar を nolvar:// リンクを開くアプリにできなかったため、ブラウザーはサインインを Nolvar に戻せません。デスクトップの既定のアプリケーションでこれらのリンクに Nolvar を選んでから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your keyring is locked, so Nolvar can’t keep your sign-in safe. Unlock it, then try again.</source>
        <translation>キーリングがロックされているため、Nolvar はサインイン情報を安全に保存できません。ロックを解除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering, so Nolvar can’t keep your sign-in safe. Try again in a moment.</source>
        <translation>キーリングが応答しないため、Nolvar はサインイン情報を安全に保存できません。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
</TS>
