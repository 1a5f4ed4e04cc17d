<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>AIPolishVisual</name>
    <message>
        <source>YOU SAID</source>
        <translation>내가 한 말</translation>
    </message>
    <message>
        <source>NOLVAR POLISHED</source>
        <translation>NOLVAR가 다듬은 글</translation>
    </message>
    <message>
        <source>um so like i think we should ship it tomorrow i guess</source>
        <translation>음 그러니까 뭐 내일 출시해야 할 것 같아 아마</translation>
    </message>
    <message>
        <source>I think we should ship it tomorrow.</source>
        <translation>내일 출시해야 한다고 생각합니다.</translation>
    </message>
</context>
<context>
    <name>AIServiceError</name>
    <message>
        <source>Couldn’t read audio file at %1.</source>
        <translation>%1의 오디오 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Mic is too quiet (%1 dBFS). Speak louder or check your desktop’s sound settings → Input volume.</source>
        <translation>마이크 소리가 너무 작습니다(%1 dBFS). 더 크게 말하거나 데스크톱의 소리 설정 → 입력 음량을 확인하세요.</translation>
    </message>
    <message>
        <source>Transcript came back empty — try again.</source>
        <translation>변환된 텍스트가 비어 있습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar’s transcription service. Check your connection and try again.</source>
        <translation>Nolvar 텍스트 변환 서비스에 연결할 수 없습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>APIError</name>
    <message>
        <source>Backend returned an empty response.</source>
        <translation>서버가 빈 응답을 보냈습니다.</translation>
    </message>
</context>
<context>
    <name>AccountPane</name>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Sign-in, profile, and session.</source>
        <translation>로그인, 프로필, 세션.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>신원</translation>
    </message>
    <message>
        <source>CONNECT ACCOUNT</source>
        <translation>계정 연결</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Disconnects this computer from the current account. Local library, settings, and voice profile stay on this computer.</source>
        <translation>이 컴퓨터를 현재 계정에서 연결 해제합니다. 로컬 라이브러리, 설정, 음성 프로필은 이 컴퓨터에 남습니다.</translation>
    </message>
    <message>
        <source>Delete account data</source>
        <translation>계정 데이터 삭제</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>삭제 실패</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Delete account data?</source>
        <translation>계정 데이터를 삭제할까요?</translation>
    </message>
    <message>
        <source>This removes your Nolvar account from the server (profile, sessions, refresh tokens and usage records) and wipes every dictation, snippet, dictionary entry, voice profile, and tone preset on this computer. This cannot be undone.</source>
        <translation>서버에서 Nolvar 계정(프로필, 세션, 갱신 토큰, 사용 기록)을 삭제하고, 이 컴퓨터의 모든 받아쓰기, 스니펫, 사전 항목, 음성 프로필, 톤 프리셋을 지웁니다. 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Sign out of Nolvar?</source>
        <translation>Nolvar에서 로그아웃할까요?</translation>
    </message>
    <message>
        <source>Dictation stops until you sign in again. Your library, settings, and voice profile stay on this computer.</source>
        <translation>다시 로그인할 때까지 받아쓰기가 멈춥니다. 라이브러리, 설정, 음성 프로필은 이 컴퓨터에 그대로 남습니다.</translation>
    </message>
</context>
<context>
    <name>AccountPaneModel</name>
    <message>
        <source>The account could not be deleted. Please try again.</source>
        <translation>계정을 삭제할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>로그인하지 않음</translation>
    </message>
    <message>
        <source>Continue with Apple or Google in your browser to secure your account.</source>
        <translation>브라우저에서 Apple 또는 Google로 계속하여 계정을 보호하세요.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>로그인됨</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Opening browser…</source>
        <translation>브라우저를 여는 중…</translation>
    </message>
    <message>
        <source>Waiting for browser…</source>
        <translation>브라우저를 기다리는 중…</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>로그인을 마무리하는 중…</translation>
    </message>
    <message>
        <source>Sign in with browser</source>
        <translation>브라우저로 로그인</translation>
    </message>
    <message>
        <source>Complete sign-in in your browser — you’ll come back here automatically.</source>
        <translation>브라우저에서 로그인을 마치세요. 자동으로 여기로 돌아옵니다.</translation>
    </message>
    <message>
        <source>Connect your real Apple/Google account. Your settings and voice profile stay on this computer and are claimed by your account — nothing is lost.</source>
        <translation>실제 Apple/Google 계정을 연결하세요. 설정과 음성 프로필은 이 컴퓨터에 남고 계정으로 이전됩니다. 잃는 것은 없습니다.</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>삭제하는 중…</translation>
    </message>
    <message>
        <source>Removes your account from the server and wipes every dictation, snippet, and note on this computer. Cannot be undone.</source>
        <translation>서버에서 계정을 삭제하고 이 컴퓨터의 모든 받아쓰기, 스니펫, 메모를 지웁니다. 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Sign in to delete</source>
        <translation>삭제하려면 로그인</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>처리 중…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>ActivationPane</name>
    <message>
        <source>Activation</source>
        <translation>실행 방식</translation>
    </message>
    <message>
        <source>How Nolvar is triggered — hotkey, pointer gesture, and always-listening mode.</source>
        <translation>Nolvar를 실행하는 방법: 단축키, 포인터 제스처, 상시 듣기 모드.</translation>
    </message>
    <message>
        <source>Accessibility access is OFF</source>
        <translation>접근성 권한이 꺼져 있음</translation>
    </message>
    <message>
        <source>Nolvar blocks dictation until desktop accessibility (AT-SPI) is on, because polished text must be inserted into the focused field reliably.</source>
        <translation>다듬은 텍스트를 포커스된 입력란에 확실히 넣어야 하므로, 데스크톱 접근성(AT-SPI)이 켜질 때까지 Nolvar는 받아쓰기를 막습니다.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Hold the hotkey to dictate; release to stop.</source>
        <translation>단축키를 누르고 있는 동안 받아쓰고, 놓으면 멈춥니다.</translation>
    </message>
    <message>
        <source>Double-press hold to dictate</source>
        <translation>두 번 눌러 누른 채로 받아쓰기</translation>
    </message>
    <message>
        <source>Double-click and keep holding on your touchpad or mouse. Release to insert; quick double-clicks stay normal.</source>
        <translation>터치패드나 마우스를 두 번 클릭하고 계속 누르세요. 놓으면 입력됩니다. 빠른 더블 클릭은 평소대로 동작합니다.</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>WAKE WORDS</source>
        <translation>호출어</translation>
    </message>
    <message>
        <source>Brand defaults like “nolvar” and “hey nolvar” always work — no setup needed.</source>
        <translation>“nolvar”, “hey nolvar” 같은 기본 호출어는 항상 동작합니다. 설정이 필요 없습니다.</translation>
    </message>
    <message>
        <source>To add your own wake words for a specific app (e.g. say “hey chat” when Telegram is focused), open Apps → pick the app → set its mode to WAKE — the wake-words editor and tester appear there.</source>
        <translation>특정 앱에 나만의 호출어를 추가하려면(예: Telegram이 앞에 있을 때 “hey chat”이라고 말하기) 앱 → 앱 선택 → 모드를 호출어로 설정하세요. 그곳에 호출어 편집기와 테스트가 나타납니다.</translation>
    </message>
</context>
<context>
    <name>AdvisoryContent</name>
    <message>
        <source>Dismiss for 4 hours</source>
        <translation>4시간 동안 숨기기</translation>
    </message>
</context>
<context>
    <name>AfterPastePane</name>
    <message>
        <source>After paste</source>
        <translation>붙여넣은 후</translation>
    </message>
    <message>
        <source>Clipboard behaviour and the action Nolvar fires after dropping polished text into the focused field. Per-app overrides win when set.</source>
        <translation>클립보드 동작과, 다듬은 텍스트를 포커스된 입력란에 넣은 뒤 Nolvar가 실행할 동작입니다. 앱별 설정이 있으면 그것이 우선합니다.</translation>
    </message>
    <message>
        <source>NOLVAR CLIPBOARD</source>
        <translation>NOLVAR 클립보드</translation>
    </message>
    <message>
        <source>POST-ACTION</source>
        <translation>붙여넣기 후 동작</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>동작 전 지연</translation>
    </message>
    <message>
        <source>Wait after the paste before pressing the selected action. Higher is safer for Electron/WebView apps under load.</source>
        <translation>붙여넣은 후 선택한 동작을 누르기 전까지 기다리는 시간입니다. 부하가 큰 Electron/WebView 앱에서는 길수록 안전합니다.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>자동으로 재설정</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard?</source>
        <translation>Nolvar 클립보드를 지울까요?</translation>
    </message>
    <message>
        <source>Every text Nolvar kept in its own clipboard history is removed. The system clipboard stays as it is.</source>
        <translation>Nolvar가 자체 클립보드 기록에 보관한 모든 텍스트가 삭제됩니다. 시스템 클립보드는 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>AfterPastePaneModel</name>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Preserve system clipboard</source>
        <translation>시스템 클립보드 유지</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Paste latest Nolvar item</source>
        <translation>최신 Nolvar 항목 붙여넣기</translation>
    </message>
    <message>
        <source>Insert the latest dictated or captured Nolvar text without permanently replacing Ctrl+C.</source>
        <translation>Ctrl+C 내용을 영구적으로 바꾸지 않고 최근에 받아쓰거나 가져온 Nolvar 텍스트를 넣습니다.</translation>
    </message>
    <message>
        <source>Capture selection to Nolvar</source>
        <translation>선택 영역을 Nolvar로 가져오기</translation>
    </message>
    <message>
        <source>Copy selected text into Nolvar Clipboard, then put the system clipboard back the way it was.</source>
        <translation>선택한 텍스트를 Nolvar 클립보드에 복사한 뒤 시스템 클립보드를 원래대로 돌려놓습니다.</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard</source>
        <translation>Nolvar 클립보드 지우기</translation>
    </message>
    <message>
        <source>Local Nolvar-owned text history only; your normal system clipboard is never stored here.</source>
        <translation>Nolvar 전용 로컬 텍스트 기록만 있습니다. 일반 시스템 클립보드는 여기에 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>AUTO %1 ms</source>
        <translation>자동 %1 ms</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>After Nolvar uses the clipboard to insert text, restore what you had copied before dictation.</source>
        <translation>Nolvar가 클립보드를 사용해 텍스트를 넣은 뒤, 받아쓰기 전에 복사해 둔 내용을 되돌립니다.</translation>
    </message>
</context>
<context>
    <name>AlwaysListenModeTexts</name>
    <message>
        <source>ALWAYS</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>호출</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>항상 켜짐</translation>
    </message>
    <message>
        <source>Wake word</source>
        <translation>호출어</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Every voiced utterance gets transcribed. Speaker verification gates non-owner voices. Mic is always hot.</source>
        <translation>말한 내용은 모두 텍스트로 변환됩니다. 화자 확인으로 주인이 아닌 목소리는 걸러 냅니다. 마이크는 항상 켜져 있습니다.</translation>
    </message>
    <message>
        <source>Say a trigger phrase to start dictating. Audio stays local until the trigger fires.</source>
        <translation>트리거 문구를 말하면 받아쓰기가 시작됩니다. 트리거가 작동하기 전까지 소리는 이 기기를 떠나지 않습니다.</translation>
    </message>
    <message>
        <source>Push-to-talk only. Mic is off; press the dictation hotkey to capture a single utterance.</source>
        <translation>눌러서 말하기 전용. 마이크는 꺼져 있으며, 받아쓰기 단축키를 누르면 한 번 말한 내용을 받아씁니다.</translation>
    </message>
</context>
<context>
    <name>AmbientListener</name>
    <message>
        <source>Couldn’t start ambient listener: </source>
        <translation>백그라운드 청취를 시작할 수 없습니다: </translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: engine.start timed out after %1s.</source>
        <translation>백그라운드 청취를 시작할 수 없습니다: engine.start가 %1초 후 시간 초과되었습니다.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>마이크 권한이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Microphone capture is already active.</source>
        <translation>마이크 녹음이 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: the input device changed during startup.</source>
        <translation>백그라운드 청취를 시작할 수 없습니다: 시작하는 동안 입력 장치가 바뀌었습니다.</translation>
    </message>
    <message>
        <source>Ambient microphone</source>
        <translation>백그라운드 마이크</translation>
    </message>
    <message>
        <source>Captures audio from your microphone in the background, feeding wake-word, always-on, and voice classifiers.</source>
        <translation>백그라운드에서 마이크 소리를 받아 호출어, 항상 켜짐, 음성 분류에 사용합니다.</translation>
    </message>
    <message>
        <source>ambient input pin failed and current route is Bluetooth</source>
        <translation>백그라운드 입력 고정에 실패했고 현재 경로는 Bluetooth입니다</translation>
    </message>
    <message>
        <source>input format read raised on a torn-down route (%1)</source>
        <translation>해제된 경로에서 입력 형식 읽기가 발생했습니다(%1)</translation>
    </message>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>입력 오디오 형식을 사용할 수 없습니다(%1Hz / %2ch).</translation>
    </message>
    <message>
        <source>No audio from microphone</source>
        <translation>마이크에서 소리가 없습니다</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>마이크 시작 중</translation>
    </message>
    <message>
        <source>microphone permission is not granted</source>
        <translation>마이크 권한이 허용되지 않았습니다</translation>
    </message>
    <message>
        <source>no signed-in user</source>
        <translation>로그인한 사용자가 없습니다</translation>
    </message>
    <message>
        <source>timed out waiting for shared mic engine</source>
        <translation>공유 마이크 엔진을 기다리다 시간 초과되었습니다</translation>
    </message>
    <message>
        <source>No audio input device</source>
        <translation>오디오 입력 장치가 없습니다</translation>
    </message>
    <message>
        <source>Microphone stopped — tap to restart</source>
        <translation>마이크가 멈췄습니다 — 눌러서 다시 시작</translation>
    </message>
    <message>
        <source>Ambient listener could not start after %1 hard-abort recoveries.</source>
        <translation>강제 복구를 %1번 시도한 후에도 백그라운드 청취를 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The local store opens: it was left where it is</source>
        <translation>로컬 저장소를 열었습니다: 원래 위치에 그대로 있습니다</translation>
    </message>
    <message>
        <source>The damaged local store was kept as %1; a fresh one begins</source>
        <translation>손상된 로컬 저장소를 %1(으)로 보관하고 새 저장소를 시작합니다</translation>
    </message>
    <message>
        <source>The damaged local store could not be moved aside</source>
        <translation>손상된 로컬 저장소를 옮길 수 없습니다</translation>
    </message>
    <message>
        <source>The local store could not be opened (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Start Nolvar with %2 to keep the damaged file aside and begin a fresh store.</source>
        <translation>로컬 저장소를 열 수 없습니다(%1): 기록, 사전, 스니펫, 메모는 메모리에만 보관되며 종료하면 사라집니다. 손상된 파일을 따로 보관하고 새 저장소를 시작하려면 %2 옵션으로 Nolvar를 시작하세요.</translation>
    </message>
    <message>
        <source>No private folder for temporary files could be made (check XDG_RUNTIME_DIR and the temporary folder): dictation and the event journal cannot work</source>
        <translation>임시 파일용 개인 폴더를 만들 수 없습니다(XDG_RUNTIME_DIR와 임시 폴더를 확인하세요): 받아쓰기와 이벤트 기록이 동작하지 않습니다</translation>
    </message>
    <message>
        <source>Nolvar is already running: the local store was left where it is. Quit Nolvar, then start it with %1 again.</source>
        <translation>Nolvar가 이미 실행 중입니다: 로컬 저장소는 그대로 두었습니다. Nolvar를 종료한 뒤 %1 옵션으로 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The local store is in use by another program: it was left where it is</source>
        <translation>다른 프로그램이 로컬 저장소를 사용 중입니다: 그대로 두었습니다</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar: it was left where it is</source>
        <translation>로컬 저장소는 더 새로운 버전의 Nolvar가 기록했습니다: 그대로 두었습니다</translation>
    </message>
    <message>
        <source>The local store is in use by another program (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Close that program, then start Nolvar again.</source>
        <translation>다른 프로그램이 로컬 저장소를 사용 중입니다(%1): 기록, 사전, 스니펫, 메모는 메모리에만 보관되며 종료하면 사라집니다. 그 프로그램을 닫은 뒤 Nolvar를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar (%1): it is kept as it is, and history, dictionary, snippets and notes are kept in memory only and are lost on quit. Update Nolvar to use it again.</source>
        <translation>로컬 저장소는 더 새로운 버전의 Nolvar가 기록했습니다(%1): 파일은 그대로 두고, 기록, 사전, 스니펫, 메모는 메모리에만 보관되며 종료하면 사라집니다. 다시 사용하려면 Nolvar를 업데이트하세요.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1) and could not be moved aside: settings are kept in memory only and are lost on quit.</source>
        <translation>설정 파일을 안전하게 읽을 수 없고(%1) 옆으로 옮길 수도 없었습니다: 설정은 메모리에만 보관되며 종료하면 사라집니다.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1): it was kept as %2 and Nolvar starts with its default settings.</source>
        <translation>설정 파일을 안전하게 읽을 수 없습니다(%1): %2(으)로 보관했으며 Nolvar는 기본 설정으로 시작합니다.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1) and was left as it is: Nolvar keeps its settings.</source>
        <translation>Nolvar 실행 중에 설정 파일에 생긴 변경을 안전하게 읽을 수 없어(%1) 그대로 두었습니다: Nolvar는 현재 설정을 유지합니다.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1): it was kept as %2 and Nolvar keeps its settings.</source>
        <translation>Nolvar 실행 중에 설정 파일에 생긴 변경을 안전하게 읽을 수 없습니다(%1): %2(으)로 보관했으며 Nolvar는 현재 설정을 유지합니다.</translation>
    </message>
</context>
<context>
    <name>AppEditorRows</name>
    <message>
        <source>GLOBAL</source>
        <translation>전역</translation>
    </message>
    <message>
        <source>%1 MIN</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Tell Nolvar how to polish in this app.</source>
        <translation>이 앱에서 어떻게 다듬을지 Nolvar에게 알려 주세요.</translation>
    </message>
    <message>
        <source>clipboard-only delivery</source>
        <translation>클립보드로만 전달</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>이 앱</translation>
    </message>
    <message>
        <source>this app’s built-in behaviour</source>
        <translation>이 앱의 기본 동작</translation>
    </message>
    <message>
        <source>global settings</source>
        <translation>전역 설정</translation>
    </message>
    <message>
        <source>global auto-send</source>
        <translation>전역 자동 전송</translation>
    </message>
</context>
<context>
    <name>AppListRow</name>
    <message>
        <source>Remove app</source>
        <translation>앱 제거</translation>
    </message>
</context>
<context>
    <name>AppListenModeModel</name>
    <message>
        <source>GLOBAL</source>
        <translation>전역</translation>
    </message>
</context>
<context>
    <name>AppListenModeSection</name>
    <message>
        <source>Listen mode in this app</source>
        <translation>이 앱의 듣기 모드</translation>
    </message>
    <message>
        <source>When the mic should be hot in this app. Global follows Settings → Activation → Mode; choosing a mode here overrides it for this app.</source>
        <translation>이 앱에서 마이크를 켜 둘 때. “전역”은 설정 → 실행 방식 → 모드를 따르며, 여기서 모드를 고르면 이 앱에서는 그 모드가 우선합니다.</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Add an app</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>앱 검색…</translation>
    </message>
    <message>
        <source>LOCKED</source>
        <translation>잠김</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditor</name>
    <message>
        <source>Polish intensity</source>
        <translation>다듬기 강도</translation>
    </message>
    <message>
        <source>Polish using</source>
        <translation>다듬기 방식</translation>
    </message>
    <message>
        <source>Use global default</source>
        <translation>전역 기본값 사용</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation in this app. One paragraph max.</source>
        <translation>이 앱에서 받아쓴 글을 어떻게 고쳐 쓸지 평범한 말로 Nolvar에게 알려 주세요. 한 단락까지.</translation>
    </message>
    <message>
        <source>Paste a few real messages you’ve written in %1. Nolvar will mimic the voice on polish.</source>
        <translation>%1에서 실제로 쓴 메시지를 몇 개 붙여넣으세요. Nolvar가 다듬을 때 그 말투를 따라 합니다.</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>샘플 제거</translation>
    </message>
    <message>
        <source>Paste a message…</source>
        <translation>메시지 붙여넣기…</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>샘플 추가</translation>
    </message>
    <message>
        <source>Pause windows</source>
        <translation>멈춤 구간</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>붙여넣은 후</translation>
    </message>
    <message>
        <source>Use inherited default</source>
        <translation>상속된 기본값 사용</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>동작 전 지연</translation>
    </message>
    <message>
        <source>Wait after Ctrl+V before pressing the selected action in this app. Raise it for Electron/WebView apps if Send beats paste.</source>
        <translation>이 앱에서 Ctrl+V 후 선택한 동작을 누르기 전까지 기다리는 시간입니다. Electron/WebView 앱에서 붙여넣기보다 전송이 먼저 되면 늘리세요.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>자동으로 재설정</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>앱 제거</translation>
    </message>
    <message>
        <source>Whatever’s selected in the Polish pane.</source>
        <translation>다듬기 창에서 선택한 항목.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>사용자 지정 다듬기 지시문</translation>
    </message>
    <message>
        <source>My voice samples</source>
        <translation>내 음성 샘플</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditorModel</name>
    <message>
        <source>Always render output in English.</source>
        <translation>항상 영어로 출력합니다.</translation>
    </message>
    <message>
        <source>Keep the original language.</source>
        <translation>원래 언어를 유지합니다.</translation>
    </message>
    <message>
        <source>Paste real messages — Nolvar mimics the voice.</source>
        <translation>실제 메시지를 붙여넣으면 Nolvar가 그 말투를 따라 합니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples saved.</source>
        <translation>
            <numerusform>샘플 %n개 저장됨.</numerusform>
        </translation>
    </message>
    <message>
        <source>Currently %1 from %2.</source>
        <translation>현재 %2의 %1입니다.</translation>
    </message>
    <message>
        <source>AUTO %1 ms</source>
        <translation>자동 %1 ms</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Pause BETWEEN sentences (stitch window)</source>
        <translation>문장 사이 멈춤(이어 붙이기 구간)</translation>
    </message>
    <message>
        <source>After the recorder closes, how long before paste fires. Starting a new sentence inside this window merges both into one paste.</source>
        <translation>녹음이 끝난 뒤 붙여넣기까지 기다리는 시간입니다. 이 시간 안에 새 문장을 시작하면 둘을 한 번에 붙여넣습니다.</translation>
    </message>
    <message>
        <source>Max dictation length</source>
        <translation>최대 받아쓰기 길이</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation in this app. Above this Nolvar force-stops even mid-sentence. GLOBAL = inherit the value from Settings → Voice.</source>
        <translation>이 앱에서 한 번 받아쓰기의 상한입니다. 이를 넘으면 문장 중간이라도 Nolvar가 멈춥니다. 전역 = 설정 → 음성의 값을 따릅니다.</translation>
    </message>
    <message>
        <source>Pause INSIDE a sentence</source>
        <translation>문장 안의 멈춤</translation>
    </message>
    <message>
        <source>How long of a mid-sentence silence before the recorder closes. Bigger = pause-and-think without splitting.</source>
        <translation>문장 중간에 얼마나 조용하면 녹음을 끝낼지 정합니다. 길수록 나누지 않고 생각하며 말할 수 있습니다.</translation>
    </message>
    <message>
        <source>Render output in your second language (see Voice → Languages I speak). Falls back to English.</source>
        <translation>출력을 두 번째 언어로 만듭니다(음성 → 내가 쓰는 언어 참고). 안 되면 영어로 돌아갑니다.</translation>
    </message>
</context>
<context>
    <name>AppUpdateService</name>
    <message>
        <source>6 hours</source>
        <translation>6시간</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1(으)로 업데이트</translation>
    </message>
    <message>
        <source>Ready %1</source>
        <translation>%1 준비됨</translation>
    </message>
    <message>
        <source>From your package manager</source>
        <translation>패키지 관리자에서</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>확인 실패</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>확인하는 중...</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>최신 상태</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>버전 %1을(를) 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Version %1 is downloaded and ready to install.</source>
        <translation>버전 %1을(를) 내려받았으며 설치할 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>The Nolvar updater checks for updates about every %1.</source>
        <translation>Nolvar 업데이트 도구는 약 %1마다 업데이트를 확인합니다.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>업데이트 꺼짐(개발)</translation>
    </message>
    <message>
        <source>Contacting the update server.</source>
        <translation>업데이트 서버에 연결하는 중입니다.</translation>
    </message>
    <message>
        <source>This build is the latest one the update server offers.</source>
        <translation>이 빌드는 업데이트 서버가 제공하는 최신 버전입니다.</translation>
    </message>
    <message>
        <source>Development builds never update themselves. Set nolvar.updates.allowInDevelopmentBuild to true to check for updates in this build.</source>
        <translation>개발 빌드는 스스로 업데이트하지 않습니다. 이 빌드에서 업데이트를 확인하려면 nolvar.updates.allowInDevelopmentBuild를 true로 설정하세요.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsModel</name>
    <message>
        <source>Switch chat by voice</source>
        <translation>음성으로 채팅 전환</translation>
    </message>
    <message>
        <source>Say “switch to chat about X”. Finds and opens the chat by name.</source>
        <translation>“switch to chat about X”라고 말하세요. 이름으로 채팅을 찾아 엽니다.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsSection</name>
    <message>
        <source>Voice commands in this app</source>
        <translation>이 앱의 음성 명령</translation>
    </message>
    <message>
        <source>Custom trigger phrases</source>
        <translation>사용자 지정 트리거 문구</translation>
    </message>
    <message>
        <source>Comma-separated. Mapped to chat-switch alongside the built-in phrase “switch to chat”.</source>
        <translation>쉼표로 구분합니다. 기본 문구 “switch to chat”처럼 채팅을 전환합니다.</translation>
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
        <translation>%1에 포커스가 있을 때 Nolvar를 깨우는 문구입니다. “nolvar”, “hey nolvar” 등은 기본으로 어디서나 동작하며, 여기서는 이 앱 전용 문구를 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>No custom wake words yet. Add one below — e.g. “%1” or any phrase you’d say to dictate into this app.</source>
        <translation>아직 사용자 지정 호출어가 없습니다. 아래에서 추가하세요. 예: “%1” 또는 이 앱에 받아쓸 때 말할 문구.</translation>
    </message>
    <message>
        <source>Listening — say it now</source>
        <translation>듣는 중 — 지금 말하세요</translation>
    </message>
    <message>
        <source>Detected!</source>
        <translation>감지됨!</translation>
    </message>
    <message>
        <source>Didn’t catch it — adjust pronunciation or try a longer phrase</source>
        <translation>알아듣지 못했습니다 — 발음을 바꾸거나 더 긴 문구를 써 보세요</translation>
    </message>
    <message>
        <source>(silence — speak now)</source>
        <translation>(조용함 — 지금 말하세요)</translation>
    </message>
    <message>
        <source>(no transcript)</source>
        <translation>(변환 텍스트 없음)</translation>
    </message>
    <message>
        <source>Only English speech is heard on Linux: a phrase in another language is kept, but a test of it will not match.</source>
        <translation>Linux에서는 영어 음성만 인식합니다. 다른 언어 문구는 저장되지만 테스트에서는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Wake-word detector isn’t running. To test, either switch your global mode to Wake Word in Settings → Activation → Mode, or bring %1 to the front so its own mode applies.</source>
        <translation>호출어 감지기가 실행되고 있지 않습니다. 테스트하려면 설정 → 실행 방식 → 모드에서 전역 모드를 호출어로 바꾸거나, %1을(를) 맨 앞에 두어 앱별 설정이 적용되게 하세요.</translation>
    </message>
    <message>
        <source>The detector picks the wake words of the app in front when it hears one. This test only watches what is heard so far, so it works even while Nolvar is in front.</source>
        <translation>감지기는 호출어를 들으면 맨 앞에 있는 앱의 호출어를 사용합니다. 이 테스트는 지금까지 들린 내용만 살피므로 Nolvar가 맨 앞에 있어도 작동합니다.</translation>
    </message>
</context>
<context>
    <name>AppWakeWordsSection</name>
    <message>
        <source>Wake words for this app</source>
        <translation>이 앱의 호출어</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>듣는 중…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Remove wake word</source>
        <translation>호출어 제거</translation>
    </message>
    <message>
        <source>Add a wake word for this app…</source>
        <translation>이 앱에 호출어 추가…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Close test</source>
        <translation>테스트 닫기</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>대상: </translation>
    </message>
    <message>
        <source>Heard: </source>
        <translation>들은 말: </translation>
    </message>
</context>
<context>
    <name>AppcastReader</name>
    <message>
        <source>The update feed holds no channel.</source>
        <translation>업데이트 피드에 채널이 없습니다.</translation>
    </message>
</context>
<context>
    <name>AppcastUpdater</name>
    <message>
        <source>The update feed must be served over HTTPS.</source>
        <translation>업데이트 피드는 HTTPS로 제공되어야 합니다.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MB; it was not read.</source>
        <translation>업데이트 피드가 1 MB보다 커서 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>The update feed answered with status %1.</source>
        <translation>업데이트 피드가 상태 %1을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>업데이트 피드를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The update feed offers a release whose signed details do not hold; it was ignored.</source>
        <translation>업데이트 피드에 서명된 정보가 맞지 않는 릴리스가 있어 무시했습니다.</translation>
    </message>
    <message>
        <source>The update archive must be served over HTTPS.</source>
        <translation>업데이트 압축 파일은 HTTPS로 제공되어야 합니다.</translation>
    </message>
    <message>
        <source>The update archive is too large.</source>
        <translation>업데이트 압축 파일이 너무 큽니다.</translation>
    </message>
    <message>
        <source>There is no folder to keep the update in.</source>
        <translation>업데이트를 보관할 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The update archive is larger than the feed says; it was discarded.</source>
        <translation>업데이트 압축 파일이 피드에 적힌 것보다 커서 버렸습니다.</translation>
    </message>
    <message>
        <source>The update archive answered with status %1.</source>
        <translation>업데이트 압축 파일이 상태 %1을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>%1에 업데이트를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The update archive’s signature is not valid; it was discarded.</source>
        <translation>업데이트 압축 파일의 서명이 올바르지 않아 폐기했습니다.</translation>
    </message>
</context>
<context>
    <name>AppleUser</name>
    <message>
        <source>Nolvar user</source>
        <translation>Nolvar 사용자</translation>
    </message>
</context>
<context>
    <name>ApplicationShell</name>
    <message>
        <source>Sign-in kept for this session only</source>
        <translation>이번 세션에만 로그인 유지</translation>
    </message>
    <message>
        <source>Your desktop has no secret store (such as GNOME Keyring or KWallet), so Nolvar keeps your sign-in in memory and you will sign in again after a restart.</source>
        <translation>데스크톱에 비밀 저장소(GNOME 키 모음이나 KWallet 등)가 없어 Nolvar가 로그인 정보를 메모리에 보관합니다. 다시 시작하면 다시 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>키링이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring. Unlock it and Nolvar signs you back in by itself.</source>
        <translation>Nolvar는 로그인 정보를 키링에 보관합니다. 잠금을 해제하면 Nolvar가 자동으로 다시 로그인합니다.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering</source>
        <translation>키링이 응답하지 않습니다</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which isn’t answering yet. Nolvar keeps trying and signs you back in by itself once it answers.</source>
        <translation>Nolvar는 로그인 정보를 키링에 보관하는데, 키링이 아직 응답하지 않습니다. Nolvar가 계속 시도하며 응답하면 자동으로 다시 로그인합니다.</translation>
    </message>
</context>
<context>
    <name>AppsPane</name>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Per-app writing style, translate target, and post-paste action. Defaults are sensible — touch only what you want different in a specific app.</source>
        <translation>앱별 글쓰기 스타일, 번역 대상, 붙여넣기 후 동작입니다. 기본값으로 충분하니, 특정 앱에서 바꾸고 싶은 것만 건드리세요.</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>앱 추가…</translation>
    </message>
    <message>
        <source>Select an app on the left to edit its settings.</source>
        <translation>왼쪽에서 앱을 선택하면 설정을 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>No apps configured yet.</source>
        <translation>아직 설정한 앱이 없습니다.</translation>
    </message>
    <message>
        <source>Tap “+ Add app” on the left to pick which apps Nolvar should treat with custom dictation behaviour.</source>
        <translation>왼쪽의 “+ 앱 추가”를 눌러 받아쓰기 동작을 따로 정할 앱을 고르세요.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1을(를) 제거할까요?</translation>
    </message>
    <message>
        <source>Everything set for this app is deleted, and Nolvar treats it with your defaults again.</source>
        <translation>이 앱에 설정한 모든 항목이 삭제되고, Nolvar는 다시 기본 설정으로 이 앱을 처리합니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>AudioInputDeviceService</name>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>%1 (system default)</source>
        <translation>%1(시스템 기본값)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>%1 · 16 kHz mono</source>
        <translation>%1 · 16 kHz 모노</translation>
    </message>
</context>
<context>
    <name>AudioRecorderService</name>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>입력 오디오 형식을 사용할 수 없습니다(%1Hz / %2ch).</translation>
    </message>
</context>
<context>
    <name>AudioRecorderTexts</name>
    <message>
        <source>Microphone permission not granted</source>
        <translation>마이크 권한이 허용되지 않았습니다</translation>
    </message>
    <message>
        <source>Input audio format unavailable (read raised on torn-down route).</source>
        <translation>입력 오디오 형식을 사용할 수 없습니다(닫힌 경로에서 읽기 발생).</translation>
    </message>
    <message>
        <source>Couldn’t prepare the recorder: %1</source>
        <translation>녹음기를 준비할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Couldn’t start recording: %1</source>
        <translation>녹음을 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>마이크 권한이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>이미 녹음 중입니다.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>진행 중인 녹음 세션이 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder: %1</source>
        <translation>녹음 폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Couldn’t save the recording: %1</source>
        <translation>녹음을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Audio system is waking up — try again in a moment</source>
        <translation>오디오 시스템을 깨우는 중입니다 — 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>녹음기</translation>
    </message>
    <message>
        <source>Records hotkey dictations from the microphone.</source>
        <translation>단축키 받아쓰기를 마이크로 녹음합니다.</translation>
    </message>
    <message>
        <source>The recording was cancelled before it started.</source>
        <translation>녹음이 시작되기 전에 취소되었습니다.</translation>
    </message>
</context>
<context>
    <name>AuthServiceError</name>
    <message>
        <source>The sign-in request was rejected. Try again.</source>
        <translation>로그인 요청이 거부되었습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar가 잘못된 로그인 응답을 보냈습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Nolvar에 연결할 수 없습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Sign-in is temporarily unavailable.</source>
        <translation>로그인을 일시적으로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable.</source>
        <translation>Google 로그인을 일시적으로 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AutocompleteBlockList</name>
    <message>
        <source>Password manager</source>
        <translation>비밀번호 관리자</translation>
    </message>
    <message>
        <source>Crypto wallet</source>
        <translation>암호화폐 지갑</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>코드 편집기</translation>
    </message>
    <message>
        <source>VPN client</source>
        <translation>VPN 클라이언트</translation>
    </message>
    <message>
        <source>Encrypted notes</source>
        <translation>암호화된 메모</translation>
    </message>
    <message>
        <source>Financial app</source>
        <translation>금융 앱</translation>
    </message>
    <message>
        <source>System security</source>
        <translation>시스템 보안</translation>
    </message>
    <message>
        <source>Security-sensitive</source>
        <translation>보안 민감</translation>
    </message>
</context>
<context>
    <name>AutocompletePane</name>
    <message>
        <source>Smart Typing</source>
        <translation>스마트 입력</translation>
    </message>
    <message>
        <source>AI-powered autocomplete that learns your style from your previous polished dictations. Suggestions appear in a dropdown near your cursor — press Tab to accept the first one or Ctrl+1-Ctrl+4 to pick another.</source>
        <translation>이전에 다듬은 받아쓰기에서 내 스타일을 배우는 AI 자동 완성입니다. 추천은 커서 근처 드롭다운에 나타납니다. Tab으로 첫 번째를 받거나 Ctrl+1~Ctrl+4로 다른 것을 고르세요.</translation>
    </message>
    <message>
        <source>MASTER SWITCH</source>
        <translation>주 스위치</translation>
    </message>
    <message>
        <source>Smart typing suggestions</source>
        <translation>스마트 입력 추천</translation>
    </message>
    <message>
        <source>PER-APP BEHAVIOUR</source>
        <translation>앱별 동작</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>잠김</translation>
    </message>
    <message>
        <source>%1 is locked for security</source>
        <translation>%1은(는) 보안을 위해 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Autocomplete behaviour for %1</source>
        <translation>%1의 자동 완성 동작</translation>
    </message>
    <message>
        <source>Remove %1 from autocomplete list</source>
        <translation>자동 완성 목록에서 %1 제거</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>목록에서 제거</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>앱 추가…</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>PRIVACY &amp; DATA</source>
        <translation>개인 정보 및 데이터</translation>
    </message>
    <message>
        <source>Suggestions are generated using up to 30 most recent polished dictations per app, processed by our LLM provider with strict no-storage policy. Keystrokes never leave your device except as the context window sent for completion.</source>
        <translation>추천은 앱마다 최근 다듬은 받아쓰기 최대 30개를 바탕으로, 저장하지 않는 정책을 엄격히 지키는 LLM 제공업체가 생성합니다. 완성을 위해 보내는 문맥 외에는 키 입력이 기기 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>Reset autocomplete settings…</source>
        <translation>자동 완성 설정 초기화…</translation>
    </message>
    <message>
        <source>Alternatives shown</source>
        <translation>표시할 추천 수</translation>
    </message>
    <message>
        <source>Trigger delay</source>
        <translation>트리거 지연</translation>
    </message>
    <message>
        <source>Verbose logging</source>
        <translation>자세한 로그</translation>
    </message>
    <message>
        <source>Add app to autocomplete list</source>
        <translation>자동 완성 목록에 앱 추가</translation>
    </message>
    <message>
        <source>Reset all autocomplete settings?</source>
        <translation>자동 완성 설정을 모두 초기화할까요?</translation>
    </message>
    <message>
        <source>This clears the global toggle, per-app overrides, and tunables. Personalization data on the backend is NOT affected.</source>
        <translation>전역 스위치, 앱별 설정, 조정값을 지웁니다. 서버의 개인화 데이터에는 영향을 주지 않습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>How many suggestion options appear in the dropdown.</source>
        <translation>드롭다운에 표시할 제안 수.</translation>
    </message>
    <message>
        <source>Time the typing pause needs to be before suggestions appear.</source>
        <translation>제안이 나타나기 전에 필요한 입력 멈춤 시간.</translation>
    </message>
    <message>
        <source>Write every autocomplete event to nolvar-debug.jsonl. For diagnostics only — leave off.</source>
        <translation>모든 자동 완성 이벤트를 nolvar-debug.jsonl에 기록합니다. 진단 전용 — 꺼 두세요.</translation>
    </message>
</context>
<context>
    <name>AutocompletePaneTexts</name>
    <message>
        <source>%1 · permanently locked</source>
        <translation>%1 · 영구 잠김</translation>
    </message>
    <message>
        <source>Suggestions appear as you type.</source>
        <translation>입력하는 동안 제안이 나타납니다.</translation>
    </message>
    <message>
        <source>Nolvar works as a regular dictation app. No keystroke capture, no autocomplete UI.</source>
        <translation>Nolvar가 일반 받아쓰기 앱으로 동작합니다. 키 입력 수집도, 자동 완성 화면도 없습니다.</translation>
    </message>
    <message>
        <source>Fast (100ms)</source>
        <translation>빠르게(100ms)</translation>
    </message>
    <message>
        <source>Balanced (200ms)</source>
        <translation>균형(200ms)</translation>
    </message>
    <message>
        <source>Calm (300ms)</source>
        <translation>차분하게(300ms)</translation>
    </message>
    <message>
        <source>Lazy (500ms)</source>
        <translation>느긋하게(500ms)</translation>
    </message>
</context>
<context>
    <name>AutocompletePerAppOverride</name>
    <message>
        <source>Use global</source>
        <translation>전역 따르기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Locked (security)</source>
        <translation>잠김(보안)</translation>
    </message>
</context>
<context>
    <name>BackendDeployment</name>
    <message>
        <source>This copy of Nolvar has no backend configured. Set NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL and NOLVAR_APP_SECRET in the environment, or as CMake cache values when building, then start Nolvar again.</source>
        <translation>이 Nolvar에는 서버가 설정되어 있지 않습니다. NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL, NOLVAR_APP_SECRET을 환경 변수나 빌드할 때 CMake 캐시 값으로 설정한 뒤 Nolvar를 다시 시작하세요.</translation>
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
        <translation>디코딩 실패: %1</translation>
    </message>
    <message>
        <source>Backend secret is not configured (NOLVAR_APP_SECRET).</source>
        <translation>서버 비밀 값이 설정되지 않았습니다(NOLVAR_APP_SECRET).</translation>
    </message>
</context>
<context>
    <name>BuiltInCommandsModel</name>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>바로 가기</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>웹</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
</context>
<context>
    <name>BuiltInVoiceCommand</name>
    <message>
        <source>Open app</source>
        <translation>앱 열기</translation>
    </message>
    <message>
        <source>Run shortcut</source>
        <translation>바로 가기 실행</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>웹 검색</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>웹사이트 열기</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Full screenshot</source>
        <translation>전체 화면 스크린샷</translation>
    </message>
    <message>
        <source>Selection screenshot</source>
        <translation>선택 영역 스크린샷</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>다음 탭</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>이전 탭</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>새 탭</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>탭 닫기</translation>
    </message>
    <message>
        <source>Reopen tab</source>
        <translation>탭 다시 열기</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>페이지 새로 고침</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>주소 표시줄</translation>
    </message>
    <message>
        <source>Window left</source>
        <translation>창을 왼쪽으로</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation>창을 오른쪽으로</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>창 최대화</translation>
    </message>
    <message>
        <source>Center window</source>
        <translation>창을 가운데로</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>창 최소화</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Hide app</source>
        <translation>앱 숨기기</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Volume max</source>
        <translation>음량 최대</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>음량 높이기</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>음량 낮추기</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>화면 잠금</translation>
    </message>
    <message>
        <source>Display sleep</source>
        <translation>디스플레이 절전</translation>
    </message>
    <message>
        <source>Brightness up</source>
        <translation>밝기 높이기</translation>
    </message>
    <message>
        <source>Brightness down</source>
        <translation>밝기 낮추기</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Send / Enter</source>
        <translation>전송 / Enter</translation>
    </message>
    <message>
        <source>Nolvar, open app…</source>
        <translation>Nolvar, open app…</translation>
    </message>
    <message>
        <source>Activate app</source>
        <translation>앱 활성화</translation>
    </message>
    <message>
        <source>Nolvar, run shortcut…</source>
        <translation>Nolvar, run shortcut…</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>데스크톱 바로 가기</translation>
    </message>
    <message>
        <source>Nolvar, google…</source>
        <translation>Nolvar, google…</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>검색 URL</translation>
    </message>
    <message>
        <source>Nolvar, open website…</source>
        <translation>Nolvar, open website…</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>기본 브라우저</translation>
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
        <translation>창 관리자로 크기 조정</translation>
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
        <translation>창 관리자로 최소화</translation>
    </message>
    <message>
        <source>Nolvar, close window</source>
        <translation>Nolvar, close window</translation>
    </message>
    <message>
        <source>Window manager close</source>
        <translation>창 관리자로 닫기</translation>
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
        <translation>전체 화면 전환</translation>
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
        <translation>한 단계</translation>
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
        <translation>16단계 올리기</translation>
    </message>
    <message>
        <source>Nolvar, mute</source>
        <translation>Nolvar, mute</translation>
    </message>
    <message>
        <source>Mute toggle</source>
        <translation>음소거 전환</translation>
    </message>
    <message>
        <source>Nolvar, lock screen</source>
        <translation>Nolvar, lock screen</translation>
    </message>
    <message>
        <source>Screen saver lock</source>
        <translation>화면 보호기 잠금</translation>
    </message>
    <message>
        <source>Nolvar, turn off display</source>
        <translation>Nolvar, turn off display</translation>
    </message>
    <message>
        <source>Display power off</source>
        <translation>디스플레이 전원 끄기</translation>
    </message>
    <message>
        <source>Nolvar, brightness up</source>
        <translation>Nolvar, brightness up</translation>
    </message>
    <message>
        <source>Brightness key</source>
        <translation>밝기 키</translation>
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
        <translation>입력 노드에 오디오 장치가 없습니다</translation>
    </message>
    <message>
        <source>Input device override failed for primary safe input (status %1); refusing Bluetooth default</source>
        <translation>기본 안전 입력으로 입력 장치를 바꾸지 못했습니다(상태 %1). Bluetooth 기본값은 사용하지 않습니다</translation>
    </message>
    <message>
        <source>Microphone permission not granted</source>
        <translation>마이크 권한이 허용되지 않았습니다</translation>
    </message>
    <message>
        <source>VPIO not allowed on this route: %1</source>
        <translation>이 경로에서는 VPIO를 사용할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Another VPIO lease is active: %1</source>
        <translation>다른 VPIO 사용이 진행 중입니다: %1</translation>
    </message>
    <message>
        <source>Tap install failed: %1</source>
        <translation>탭 설치 실패: %1</translation>
    </message>
    <message>
        <source>AudioInputBusService is not running</source>
        <translation>AudioInputBusService가 실행 중이 아닙니다</translation>
    </message>
    <message>
        <source>Bus paused for system sleep</source>
        <translation>시스템 절전으로 버스 일시 중지됨</translation>
    </message>
</context>
<context>
    <name>CapabilityDispatcher</name>
    <message>
        <source>Couldn’t pull a search query out of the voice command.</source>
        <translation>음성 명령에서 검색어를 꺼낼 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CaptureMessages</name>
    <message>
        <source>Didn’t catch any speech — try again.</source>
        <translation>말소리를 듣지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No audio from mic — %1 may be using it. Try quitting it.</source>
        <translation>마이크에서 소리가 없습니다. %1이(가) 사용 중일 수 있으니 종료해 보세요.</translation>
    </message>
    <message>
        <source>No audio from mic — check your desktop’s sound settings → Input.</source>
        <translation>마이크에서 소리가 없습니다. 데스크톱의 소리 설정 → 입력을 확인하세요.</translation>
    </message>
    <message>
        <source>another app</source>
        <translation>다른 앱</translation>
    </message>
    <message>
        <source>Couldn’t start the microphone — try again.</source>
        <translation>마이크를 시작할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Took too long — try again.</source>
        <translation>너무 오래 걸렸습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Microphone permission was revoked.</source>
        <translation>마이크 권한이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Speech Recognition permission was revoked.</source>
        <translation>음성 인식 권한이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Accessibility permission was revoked.</source>
        <translation>접근성 권한이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Keyboard access was revoked.</source>
        <translation>키보드 접근 권한이 취소되었습니다.</translation>
    </message>
</context>
<context>
    <name>ChatSwitchExecutor</name>
    <message>
        <source>Accessibility permission is required to control other apps.</source>
        <translation>다른 앱을 제어하려면 접근성 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>Empty search query — couldn’t extract chat name from voice command.</source>
        <translation>검색어가 비어 있습니다. 음성 명령에서 채팅 이름을 꺼낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to send keyboard shortcut to target app.</source>
        <translation>대상 앱에 키보드 단축키를 보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to paste search query into target app.</source>
        <translation>대상 앱에 검색어를 붙여넣지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to commit search.</source>
        <translation>검색을 확정하지 못했습니다.</translation>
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
        <translation>이름</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Trigger phrases</source>
        <translation>트리거 문구</translation>
    </message>
    <message>
        <source>Key sequence</source>
        <translation>키 순서</translation>
    </message>
    <message>
        <source>ctrl+shift+5, space</source>
        <translation>ctrl+shift+5, space</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>take a screenshot, screenshot</source>
        <translation>스크린샷 찍어, 스크린샷</translation>
    </message>
</context>
<context>
    <name>CommandEditorModel</name>
    <message>
        <source>Edit Command</source>
        <translation>명령 편집</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>새 명령</translation>
    </message>
</context>
<context>
    <name>CommandsView</name>
    <message>
        <source>· Commands</source>
        <translation>· 명령</translation>
    </message>
    <message>
        <source>Voice keys for power users.</source>
        <translation>고급 사용자를 위한 음성 키.</translation>
    </message>
    <message>
        <source>%1 built-in · %2 custom</source>
        <translation>기본 %1개 · 사용자 지정 %2개</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>새 명령</translation>
    </message>
    <message>
        <source>Add custom command</source>
        <translation>사용자 지정 명령 추가</translation>
    </message>
    <message>
        <source>Custom macros</source>
        <translation>사용자 지정 매크로</translation>
    </message>
    <message>
        <source>No custom macros yet</source>
        <translation>아직 사용자 지정 매크로가 없습니다</translation>
    </message>
    <message>
        <source>Your voice-triggered key sequences will appear here.</source>
        <translation>음성으로 실행하는 키 순서가 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Edit command</source>
        <translation>명령 편집</translation>
    </message>
    <message>
        <source>Delete command</source>
        <translation>명령 삭제</translation>
    </message>
    <message>
        <source>Click again to delete</source>
        <translation>한 번 더 클릭하면 삭제</translation>
    </message>
</context>
<context>
    <name>ContinuousDictation</name>
    <message>
        <source>Voiceprint missing</source>
        <translation>성문 없음</translation>
    </message>
    <message>
        <source>Enroll in Settings → Voice → Voice profile before using continuous mode</source>
        <translation>연속 모드를 쓰기 전에 설정 → 음성 → 음성 프로필에서 등록하세요</translation>
    </message>
    <message>
        <source>Ambient mic failed</source>
        <translation>백그라운드 마이크 실패</translation>
    </message>
    <message>
        <source>Voice command failed</source>
        <translation>음성 명령 실패</translation>
    </message>
    <message>
        <source>Mic input is too quiet (%1%)</source>
        <translation>마이크 입력이 너무 작습니다(%1%)</translation>
    </message>
    <message>
        <source>Open your desktop’s sound settings → Input and raise the input level to ~75%. Recognition won’t work below ~25%.</source>
        <translation>데스크톱의 소리 설정 → 입력을 열어 입력 수준을 약 75%로 올리세요. 약 25% 미만에서는 인식되지 않습니다.</translation>
    </message>
    <message>
        <source>Couldn’t deliver dictation</source>
        <translation>받아쓰기를 전달할 수 없습니다</translation>
    </message>
    <message>
        <source>Target app wasn’t foreground when paste fired.</source>
        <translation>붙여넣을 때 대상 앱이 앞에 있지 않았습니다.</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>설정 → 음성 → 음성 프로필에서 다시 등록하세요</translation>
    </message>
    <message>
        <source>Transcribe failed</source>
        <translation>텍스트 변환 실패</translation>
    </message>
</context>
<context>
    <name>DictationModeTexts</name>
    <message>
        <source>Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste itself. Enroll your voice in Voice → Voice profile first.</source>
        <translation>항상 켜짐 모드에는 성문이 반드시 필요합니다 — 없으면 방 안의 누구 목소리든 붙여넣어집니다. 먼저 음성 → 음성 프로필에서 목소리를 등록하세요.</translation>
    </message>
    <message>
        <source>Wake-word is paused while on-device speech is unsafe on this audio route. Always-on and the hotkey still work.</source>
        <translation>이 오디오 경로에서는 기기 내 음성 인식이 안전하지 않아 호출어가 일시 중지되었습니다. 항상 켜짐과 단축키는 계속 동작합니다.</translation>
    </message>
    <message>
        <source>%1 permission is required before switching dictation modes.</source>
        <translation>받아쓰기 모드를 바꾸려면 %1 권한이 필요합니다.</translation>
    </message>
</context>
<context>
    <name>DictationQuitGate</name>
    <message>
        <source>Finishing your dictation</source>
        <translation>받아쓰기를 마무리하는 중</translation>
    </message>
    <message numerus="yes">
        <source>Nolvar quits as soon as the dictation under way has been delivered, or after %n second(s) at the latest.</source>
        <translation>
            <numerusform>진행 중인 받아쓰기가 전달되는 대로, 늦어도 %n초 후에 Nolvar가 종료됩니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictationReadiness</name>
    <message>
        <source>Required service is unavailable: %1</source>
        <translation>필요한 서비스를 사용할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>DictationRemoteFlow</name>
    <message>
        <source>The voice command failed.</source>
        <translation>음성 명령이 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>DictationRow</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>DictationSource</name>
    <message>
        <source>Command</source>
        <translation>명령</translation>
    </message>
</context>
<context>
    <name>DictionaryEditorSheet</name>
    <message>
        <source>Edit word</source>
        <translation>단어 편집</translation>
    </message>
    <message>
        <source>Teach Nolvar a word</source>
        <translation>Nolvar에게 단어 가르치기</translation>
    </message>
    <message>
        <source>Tell Nolvar what to write when it hears something.</source>
        <translation>무언가를 들었을 때 Nolvar가 쓸 내용을 알려 주세요.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>WHEN NOLVAR HEARS</source>
        <translation>NOLVAR가 들으면</translation>
    </message>
    <message>
        <source>what you say</source>
        <translation>내가 하는 말</translation>
    </message>
    <message>
        <source>what Nolvar writes</source>
        <translation>Nolvar가 쓰는 말</translation>
    </message>
    <message>
        <source>WHAT NOLVAR HEARS</source>
        <translation>NOLVAR가 듣는 말</translation>
    </message>
    <message>
        <source>acme</source>
        <translation>acme</translation>
    </message>
    <message>
        <source>WHAT IT WRITES</source>
        <translation>쓰는 말</translation>
    </message>
    <message>
        <source>Acme</source>
        <translation>Acme</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>pronunciation hint · spelling variants</source>
        <translation>발음 힌트 · 철자 변형</translation>
    </message>
    <message>
        <source>SOUNDS LIKE</source>
        <translation>발음</translation>
    </message>
    <message>
        <source>ak-mee</source>
        <translation>ak-mee</translation>
    </message>
    <message>
        <source>ALIASES</source>
        <translation>별칭</translation>
    </message>
    <message>
        <source>Comma-separated. Other spellings that should map here.</source>
        <translation>쉼표로 구분합니다. 여기로 연결할 다른 철자입니다.</translation>
    </message>
    <message>
        <source>Save word</source>
        <translation>단어 저장</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>두 칸을 모두 채우세요</translation>
    </message>
    <message>
        <source>If speech recognition mis-hears the term — type how it sounds.</source>
        <translation>음성 인식이 단어를 잘못 들으면 들리는 대로 입력하세요.</translation>
    </message>
    <message>
        <source>Antropik, Антропик</source>
        <translation>Antropik, 앤트로픽</translation>
    </message>
</context>
<context>
    <name>DictionaryListModel</name>
    <message>
        <source>Couldn’t export the dictionary: %1</source>
        <translation>사전을 내보낼 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>DictionaryListView</name>
    <message>
        <source>· Dictionary</source>
        <translation>· 사전</translation>
    </message>
    <message>
        <source>Names &amp; terms.</source>
        <translation>이름과 용어.</translation>
    </message>
    <message>
        <source>Polish respects every word you teach it.</source>
        <translation>가르친 단어는 모두 다듬기에 반영됩니다.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>CSV 가져오기…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV 내보내기…</translation>
    </message>
    <message>
        <source>+  Add word</source>
        <translation>+  단어 추가</translation>
    </message>
    <message numerus="yes">
        <source>words</source>
        <extracomment>The word under the number of dictionary words, in the form that number takes.</extracomment>
        <translation>
            <numerusform>단어</numerusform>
        </translation>
    </message>
    <message>
        <source>you taught</source>
        <translation>직접 가르침</translation>
    </message>
    <message>
        <source>auto-learned</source>
        <translation>자동 학습</translation>
    </message>
    <message>
        <source>LIVE IN POLISH</source>
        <translation>다듬기에 적용 중</translation>
    </message>
    <message>
        <source>Active on every dictation</source>
        <translation>모든 받아쓰기에 적용</translation>
    </message>
    <message>
        <source>Opens the suggestion review deck</source>
        <translation>추천 검토 화면을 엽니다</translation>
    </message>
    <message>
        <source>Nolvar noticed patterns in your dictations.</source>
        <translation>Nolvar가 받아쓰기에서 패턴을 발견했습니다.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>검토</translation>
    </message>
    <message>
        <source>Search words, replacements, aliases…</source>
        <translation>단어, 대체어, 별칭 검색…</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>아직 단어가 없습니다</translation>
    </message>
    <message>
        <source>Nolvar learns as you go.</source>
        <translation>Nolvar는 쓰면서 배웁니다.</translation>
    </message>
    <message>
        <source>When you correct a misheard word it lands here. Or add a name, brand, or term up front.</source>
        <translation>잘못 들은 단어를 고치면 여기에 추가됩니다. 이름, 브랜드, 용어를 미리 추가할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Add your first word</source>
        <translation>첫 단어 추가</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>“%1”과(와) 일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>No words match those filters.</source>
        <translation>필터와 일치하는 단어가 없습니다.</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>필터 초기화</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>TAUGHT</source>
        <translation>직접 가르침</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>발음</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>사전 내보내기</translation>
    </message>
    <message numerus="yes">
        <source>%n dictionary suggestions to review</source>
        <translation>
            <numerusform>검토할 사전 추천 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n things I’d like to learn</source>
        <translation>
            <numerusform>배우고 싶은 것 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n aliases</source>
        <translation>
            <numerusform>별칭 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>BUILT IN</source>
        <translation>기본 제공</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>더 많은 작업</translation>
    </message>
</context>
<context>
    <name>DictionarySuggestion</name>
    <message>
        <source>%1 times, last %2</source>
        <translation>%1회, 마지막 %2</translation>
    </message>
</context>
<context>
    <name>EndWordError</name>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>오디오 엔진 실패: %1</translation>
    </message>
    <message>
        <source>End-word watcher is paused on Bluetooth audio routes.</source>
        <translation>Bluetooth 오디오 경로에서는 종료어 감지가 일시 중지됩니다.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>음성 인식 권한이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>마이크 권한이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>이 로캘에서는 음성 인식을 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>EndWordWatcher</name>
    <message>
        <source>End words</source>
        <translation>종료어</translation>
    </message>
    <message>
        <source>Closes a hands-free dictation when you say an end word.</source>
        <translation>종료어를 말하면 핸즈프리 받아쓰기를 끝냅니다.</translation>
    </message>
</context>
<context>
    <name>ExecutionErrorTexts</name>
    <message>
        <source>Couldn’t find %1.</source>
        <translation>%1을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t open %1.</source>
        <translation>%1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t find shortcut %1.</source>
        <translation>바로 가기 %1을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t run shortcut %1.</source>
        <translation>바로 가기 %1을(를) 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Accessibility permission is required to run keyboard commands.</source>
        <translation>키보드 명령을 실행하려면 접근성 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>Couldn’t create the keyboard event.</source>
        <translation>키보드 이벤트를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Tell Nolvar which app to open.</source>
        <translation>열 앱을 Nolvar에게 알려 주세요.</translation>
    </message>
    <message>
        <source>Tell Nolvar which shortcut to run.</source>
        <translation>실행할 바로 가기를 Nolvar에게 알려 주세요.</translation>
    </message>
    <message>
        <source>Tell Nolvar what to search for.</source>
        <translation>검색할 내용을 Nolvar에게 알려 주세요.</translation>
    </message>
    <message>
        <source>Couldn’t find a focused window.</source>
        <translation>포커스된 창을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t lock the screen: the desktop has no screen locker that answered.</source>
        <translation>화면을 잠글 수 없습니다: 데스크톱에 응답하는 화면 잠금이 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t turn the display off: the display has no power management.</source>
        <translation>디스플레이를 끌 수 없습니다: 디스플레이에 전원 관리 기능이 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t change the volume: no sound output is available.</source>
        <translation>음량을 바꿀 수 없습니다: 사용할 수 있는 소리 출력이 없습니다.</translation>
    </message>
</context>
<context>
    <name>FirstAppChoices</name>
    <message>
        <source>Use global: %1</source>
        <translation>전역 따르기: %1</translation>
    </message>
    <message>
        <source>Always On here</source>
        <translation>여기서는 항상 켜짐</translation>
    </message>
    <message>
        <source>Wake Word here</source>
        <translation>여기서는 호출어</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard here</source>
        <translation>여기서는 터치패드 / 키보드</translation>
    </message>
    <message>
        <source>Follow the mode you just chose for the whole desktop.</source>
        <translation>데스크톱 전체에 고른 모드를 따릅니다.</translation>
    </message>
    <message>
        <source>This app can capture hands-free when it is focused.</source>
        <translation>이 앱에 포커스가 있으면 핸즈프리로 받아씁니다.</translation>
    </message>
    <message>
        <source>This app waits for a trigger phrase before dictation.</source>
        <translation>이 앱에서는 트리거 문구를 기다린 뒤 받아씁니다.</translation>
    </message>
    <message>
        <source>This app only records from the touchpad hold or the hotkey.</source>
        <translation>이 앱에서는 터치패드 누르기나 단축키로만 녹음합니다.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepModel</name>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>간단히 알려 드려요. 초안이 준비됐습니다. 오늘 오후에 보내 드릴 테니 다음 단계를 정해요.</translation>
    </message>
    <message>
        <source>Start speaking, then pause to finish. If recording does not start, click Start recording.</source>
        <translation>말을 시작하고, 끝나면 잠시 멈추세요. 녹음이 시작되지 않으면 녹음 시작을 클릭하세요.</translation>
    </message>
    <message>
        <source>Say the wake word, then your message. Pause to finish, or click Start recording to try it here.</source>
        <translation>호출어를 말한 뒤 메시지를 말하세요. 멈추면 끝나며, 여기서 해 보려면 녹음 시작을 클릭하세요.</translation>
    </message>
    <message>
        <source>Click Start recording, speak, then click Finish recording. You can also use your usual keyboard or pointer shortcut.</source>
        <translation>녹음 시작을 클릭하고 말한 뒤 녹음 끝내기를 클릭하세요. 평소 쓰는 키보드나 포인터 단축키도 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Use example result</source>
        <translation>예시 결과 사용</translation>
    </message>
    <message>
        <source>Finish recording</source>
        <translation>녹음 끝내기</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>녹음 시작</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar가 아직 아일랜드에서 녹음을 시작할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No speech was detected. Try again.</source>
        <translation>말소리가 감지되지 않았습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Wake word is too short. Use at least %1 characters.</source>
        <translation>호출어가 너무 짧습니다. %1자 이상으로 하세요.</translation>
    </message>
    <message>
        <source>That wake word already works everywhere. Add a different app-specific phrase, or leave this blank.</source>
        <translation>그 호출어는 이미 어디서나 동작합니다. 다른 앱 전용 문구를 추가하거나 비워 두세요.</translation>
    </message>
    <message>
        <source>Record the final onboarding phrase before saving the app setup.</source>
        <translation>앱 설정을 저장하기 전에 마지막 문구를 녹음하세요.</translation>
    </message>
    <message>
        <source>Write in my natural voice for this app. Keep it concise, warm, and ready to send.</source>
        <translation>이 앱에서는 내 자연스러운 말투로 써 줘. 간결하고 따뜻하게, 바로 보낼 수 있게.</translation>
    </message>
    <message>
        <source>No voice profile could be made: no speaker model is installed on this computer. Your app setup is saved, and dictation by keyboard or pointer works as usual.</source>
        <translation>이 컴퓨터에 화자 모델이 설치되어 있지 않아 음성 프로필을 만들 수 없습니다. 앱 설정은 저장되었고, 키보드나 포인터로 받아쓰기는 평소처럼 동작합니다.</translation>
    </message>
    <message>
        <source>%1 follows the global mode. %2</source>
        <translation>%1은(는) 전역 모드를 따릅니다. %2</translation>
    </message>
    <message>
        <source>Couldn’t save the voiceprint yet. Try recording the final phrase again.</source>
        <translation>아직 성문을 저장할 수 없습니다. 마지막 문구를 다시 녹음하세요.</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no voice profile could be made. Keyboard mode stays on.</source>
        <translation>항상 켜짐은 내 목소리만 듣는데, 음성 프로필을 만들 수 없습니다. 키보드 모드를 유지합니다.</translation>
    </message>
    <message>
        <source>Address people the way I would in this app. Keep it concise, warm, and ready to send.</source>
        <translation>이 앱에서는 내가 부르는 방식대로 사람을 불러 줘. 간결하고 따뜻하게, 바로 보낼 수 있게.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>개인 지시</translation>
    </message>
    <message>
        <source>One final phrase</source>
        <translation>마지막 문구 하나</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>설정 마치기</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>성문 저장 중...</translation>
    </message>
    <message>
        <source>Save app setup</source>
        <translation>앱 설정 저장</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no speaker model is installed to tell it from others. The Nolvar user guide says where to put one.</source>
        <translation>항상 켜짐은 내 목소리만 듣는데, 다른 사람과 구별할 화자 모델이 설치되어 있지 않습니다. 설치 위치는 Nolvar 사용자 가이드에 나와 있습니다.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepView</name>
    <message>
        <source>Tune your first app.</source>
        <translation>첫 번째 앱을 맞춰 보세요.</translation>
    </message>
    <message>
        <source>Choose one app, set how messages should sound there, decide how Nolvar starts, then pick what happens after paste.</source>
        <translation>앱 하나를 고르고, 그곳에서 메시지가 어떻게 들릴지, Nolvar가 어떻게 시작할지, 붙여넣은 후 무엇을 할지 정하세요.</translation>
    </message>
    <message>
        <source>Your apps</source>
        <translation>내 앱</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>앱 검색</translation>
    </message>
    <message>
        <source>Pick an app to configure.</source>
        <translation>설정할 앱을 고르세요.</translation>
    </message>
    <message>
        <source>This first profile becomes the template for how per-app settings work later.</source>
        <translation>이 첫 프로필이 나중에 앱별 설정의 틀이 됩니다.</translation>
    </message>
    <message>
        <source>Your personal writing style</source>
        <translation>나만의 글쓰기 스타일</translation>
    </message>
    <message>
        <source>Review each setting, or keep the defaults and press Next.</source>
        <translation>각 설정을 확인하거나, 기본값을 그대로 두고 다음을 누르세요.</translation>
    </message>
    <message>
        <source>Tone &amp; writing style</source>
        <translation>톤과 글쓰기 스타일</translation>
    </message>
    <message>
        <source>How Nolvar starts here</source>
        <translation>여기서 Nolvar를 시작하는 방법</translation>
    </message>
    <message>
        <source>What happens after paste</source>
        <translation>붙여넣은 후 동작</translation>
    </message>
    <message>
        <source>Try your app setup</source>
        <translation>앱 설정 시험하기</translation>
    </message>
    <message>
        <source>Start with how Nolvar should rewrite text in %1. Use a tone preset for speed, or a personal instruction when the app needs a specific address style.</source>
        <translation>먼저 %1에서 Nolvar가 글을 어떻게 고쳐 쓸지 정하세요. 빠르게 하려면 톤 프리셋을, 특정 호칭 방식이 필요하면 개인 지시를 쓰세요.</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>이 앱</translation>
    </message>
    <message>
        <source>Use a tone preset</source>
        <translation>톤 프리셋 사용</translation>
    </message>
    <message>
        <source>Pick a simple register for this app.</source>
        <translation>이 앱에 맞는 간단한 말투를 고르세요.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>개인 지시</translation>
    </message>
    <message>
        <source>Describe how Nolvar should address people and polish text here.</source>
        <translation>여기서 Nolvar가 사람을 어떻게 부르고 글을 어떻게 다듬을지 적어 주세요.</translation>
    </message>
    <message>
        <source>Override the global mode only when this app needs different behavior. If you choose Wake Word, you can add a phrase that works only here.</source>
        <translation>이 앱에 다른 동작이 필요할 때만 전역 모드를 덮어쓰세요. 호출어를 고르면 여기서만 동작하는 문구를 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Custom wake word for this app</source>
        <translation>이 앱 전용 호출어</translation>
    </message>
    <message>
        <source>Example: nolvar notes</source>
        <translation>예: nolvar notes</translation>
    </message>
    <message>
        <source>Brand wake words still work everywhere; this one is extra for %1.</source>
        <translation>기본 호출어는 어디서나 동작하며, 이것은 %1 전용 추가 호출어입니다.</translation>
    </message>
    <message>
        <source>Leave this off for documents. Choose Enter when a pasted message should send in most chat apps, or pick the app-specific shortcut that matches this app.</source>
        <translation>문서에서는 꺼 두세요. 대부분의 채팅 앱에서 붙여넣은 메시지를 보내려면 Enter를, 또는 이 앱에 맞는 단축키를 고르세요.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>이렇게 말해 보세요</translation>
    </message>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>간단히 알려 드려요. 초안이 준비됐습니다. 오늘 오후에 보내 드릴 테니 다음 단계를 정해요.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>Message received</source>
        <translation>메시지를 받았습니다</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>내 메시지</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>완성된 글이 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Your test is complete. Save this app setup below, or try again.</source>
        <translation>테스트가 끝났습니다. 아래에서 이 앱 설정을 저장하거나 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Speak one message, check the result here, then save this app setup.</source>
        <translation>메시지를 하나 말하고 여기서 결과를 확인한 뒤 이 앱 설정을 저장하세요.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>앱 검색…</translation>
    </message>
    <message>
        <source>No applications found on this computer.</source>
        <translation>이 컴퓨터에서 애플리케이션을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>No application matches “%1”.</source>
        <translation>“%1”과(와) 일치하는 애플리케이션이 없습니다.</translation>
    </message>
</context>
<context>
    <name>ForceUpdateModel</name>
    <message>
        <source>Downloading…</source>
        <translation>내려받는 중…</translation>
    </message>
    <message>
        <source>Ready — relaunching…</source>
        <translation>준비됨 — 다시 실행하는 중…</translation>
    </message>
    <message>
        <source>Checking for update…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>빌드 %1</translation>
    </message>
    <message>
        <source>Download from %1</source>
        <translation>%1에서 내려받기</translation>
    </message>
</context>
<context>
    <name>ForceUpdateOverlay</name>
    <message>
        <source>UPDATE REQUIRED</source>
        <translation>업데이트 필요</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>업데이트 필요</translation>
    </message>
    <message>
        <source>A critical update is required to keep using Nolvar.</source>
        <translation>Nolvar를 계속 쓰려면 중요한 업데이트가 필요합니다.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>필요</translation>
    </message>
</context>
<context>
    <name>GeekHUDModel</name>
    <message>
        <source>PAUSED · IN NOLVAR</source>
        <translation>일시 중지됨 · NOLVAR 안</translation>
    </message>
    <message>
        <source>Service failed</source>
        <translation>서비스 실패</translation>
    </message>
    <message>
        <source>Open Permissions to resolve this blocker.</source>
        <translation>권한을 열어 이 문제를 해결하세요.</translation>
    </message>
    <message>
        <source>Voiceprint missing</source>
        <translation>성문 없음</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>설정 → 음성 → 음성 프로필에서 다시 등록하세요</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>FAILED · %1</source>
        <translation>실패 · %1</translation>
    </message>
    <message>
        <source>WARMING…</source>
        <translation>준비 중…</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>헤드셋 · 안전 마이크</translation>
    </message>
    <message>
        <source>STITCHING</source>
        <translation>이어 붙이는 중</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>듣는 중</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>다듬는 중</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Sending 15 min report...</source>
        <translation>15분 보고서 보내는 중...</translation>
    </message>
    <message>
        <source>Report sent %1 · stored yes</source>
        <translation>보고서 전송 %1 · 저장됨</translation>
    </message>
    <message>
        <source>Report sent %1 · stored no</source>
        <translation>보고서 전송 %1 · 저장 안 됨</translation>
    </message>
    <message>
        <source>Report failed: %1</source>
        <translation>보고서 실패: %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDUpdateBadge</name>
    <message>
        <source>Check for updates. %1</source>
        <translation>업데이트를 확인합니다. %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDView</name>
    <message>
        <source>VERIFY</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>SPEECH</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>SILERO</source>
        <translation>SILERO</translation>
    </message>
    <message>
        <source>TRUST</source>
        <translation>신뢰도</translation>
    </message>
    <message>
        <source>Drag the panel to move it</source>
        <translation>패널을 끌어서 옮기기</translation>
    </message>
    <message>
        <source>%1 · DEV</source>
        <translation>%1 · 개발</translation>
    </message>
    <message>
        <source>SENDING</source>
        <translation>보내는 중</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Send a redacted 15-minute report with logs and mic diagnostics; no audio is attached</source>
        <translation>로그와 마이크 진단이 담긴 15분 분량의 익명 처리된 보고서를 보냅니다. 오디오는 첨부되지 않습니다</translation>
    </message>
    <message>
        <source>Expand HUD</source>
        <translation>HUD 펼치기</translation>
    </message>
    <message>
        <source>Collapse HUD</source>
        <translation>HUD 접기</translation>
    </message>
    <message>
        <source>Reset audio engine</source>
        <translation>오디오 엔진 재설정</translation>
    </message>
    <message>
        <source>Pause always-listening</source>
        <translation>상시 듣기 일시 중지</translation>
    </message>
    <message>
        <source>Resume always-listening</source>
        <translation>상시 듣기 다시 시작</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>클릭하여 닫기</translation>
    </message>
    <message>
        <source>MIC STUCK</source>
        <translation>마이크 멈춤</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Keep raw audio (2 h)</source>
        <translation>원본 오디오 보관(2시간)</translation>
    </message>
    <message>
        <source>RECENT EVENTS</source>
        <translation>최근 이벤트</translation>
    </message>
    <message>
        <source>Retry this operation</source>
        <translation>이 작업 다시 시도</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>작업</translation>
    </message>
</context>
<context>
    <name>HomeGreetingModel</name>
    <message>
        <source>there</source>
        <translation>게스트</translation>
    </message>
</context>
<context>
    <name>HomeHeader</name>
    <message>
        <source>NOLVAR · HOME</source>
        <translation>NOLVAR · 홈</translation>
    </message>
    <message>
        <source>Hey %1.</source>
        <translation>안녕하세요, %1님.</translation>
    </message>
    <message>
        <source>Dictate anywhere with</source>
        <translation>어디서나 받아쓰기:</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Nothing yet</source>
        <translation>아직 없음</translation>
    </message>
    <message>
        <source>Speak your first one in.</source>
        <translation>첫 받아쓰기를 말해 보세요.</translation>
    </message>
    <message>
        <source>Hold %1 anywhere — Nolvar will polish what you say and paste it into the focused field. Recent dictations land here.</source>
        <translation>어디서나 %1을(를) 누르고 있으면 Nolvar가 말한 내용을 다듬어 포커스된 입력란에 붙여넣습니다. 최근 받아쓰기는 여기에 나타납니다.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaptureService</name>
    <message>
        <source>The recording was cancelled.</source>
        <translation>녹음이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>이미 녹음 중입니다.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder.</source>
        <translation>녹음 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>진행 중인 녹음 세션이 없습니다.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaveat</name>
    <message>
        <source>Not available on this desktop: the X server does not report this key.</source>
        <translation>이 데스크톱에서는 사용할 수 없습니다: X 서버가 이 키를 알려 주지 않습니다.</translation>
    </message>
    <message>
        <source>Opens the window menu on GNOME, Xfce and Openbox, which then takes every key.</source>
        <translation>GNOME, Xfce, Openbox에서 창 메뉴를 열며, 그 메뉴가 모든 키를 가져갑니다.</translation>
    </message>
</context>
<context>
    <name>HotkeyPickerSheet</name>
    <message>
        <source>Choose hotkey</source>
        <translation>단축키 선택</translation>
    </message>
    <message>
        <source>Press anywhere to start dictating. Pick a combo that doesn’t conflict with the apps you use most.</source>
        <translation>어디서나 누르면 받아쓰기를 시작합니다. 자주 쓰는 앱과 겹치지 않는 조합을 고르세요.</translation>
    </message>
</context>
<context>
    <name>HotkeyPreferenceService</name>
    <message>
        <source>Alt+Space</source>
        <translation>Alt+스페이스</translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation>Ctrl+스페이스</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Space</source>
        <translation>Ctrl+Shift+스페이스</translation>
    </message>
    <message>
        <source>Alt+Shift+Space</source>
        <translation>Alt+Shift+스페이스</translation>
    </message>
    <message>
        <source>Fn key</source>
        <translation>Fn 키</translation>
    </message>
</context>
<context>
    <name>InputModeStepModel</name>
    <message>
        <source>%1 permission is required for Always On. Grant it below, then pick Always On again.</source>
        <translation>항상 켜짐에는 %1 권한이 필요합니다. 아래에서 허용한 뒤 다시 항상 켜짐을 고르세요.</translation>
    </message>
</context>
<context>
    <name>InputModeStepView</name>
    <message>
        <source>Find your rhythm.</source>
        <translation>나만의 리듬을 찾으세요.</translation>
    </message>
    <message>
        <source>Pick the global input mode for this computer. You can still override it later for specific apps.</source>
        <translation>이 컴퓨터의 전역 입력 모드를 고르세요. 나중에 특정 앱에서 따로 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>항상 켜짐</translation>
    </message>
    <message>
        <source>Hands-free. Nolvar listens for your enrolled voice and captures full utterances automatically.</source>
        <translation>핸즈프리. Nolvar가 등록된 내 목소리를 듣고 말 전체를 자동으로 받아씁니다.</translation>
    </message>
    <message>
        <source>Best when you want dictation to feel invisible.</source>
        <translation>받아쓰기가 보이지 않게 동작하길 원할 때 가장 좋습니다.</translation>
    </message>
    <message>
        <source>Wake Word</source>
        <translation>호출어</translation>
    </message>
    <message>
        <source>Say a trigger phrase first, then dictate. The mic is hot, but the capture waits for intent.</source>
        <translation>먼저 트리거 문구를 말한 뒤 받아씁니다. 마이크는 켜져 있지만 신호가 있을 때까지 기다립니다.</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard</source>
        <translation>터치패드 / 키보드</translation>
    </message>
    <message>
        <source>Push-to-talk. Double-press-hold on the touchpad or mouse, or hold %1, speak, release.</source>
        <translation>눌러서 말하기. 터치패드나 마우스를 두 번 눌러 누른 채로 있거나 %1을(를) 누른 채 말하고 놓으세요.</translation>
    </message>
    <message>
        <source>Best when you want explicit capture every time.</source>
        <translation>매번 직접 녹음을 지시하고 싶을 때 가장 좋습니다.</translation>
    </message>
    <message>
        <source>Always On is locked in. It arms itself automatically right after your voiceprint is saved at the First App step — until then Nolvar stays in push-to-talk.</source>
        <translation>항상 켜짐으로 정했습니다. 첫 번째 앱 단계에서 성문을 저장하면 바로 자동으로 켜지며, 그 전까지는 눌러서 말하기로 동작합니다.</translation>
    </message>
    <message>
        <source>This is the default for every app. The next setup step lets you tune one app differently, including a custom wake word and after-paste action.</source>
        <translation>이것이 모든 앱의 기본값입니다. 다음 단계에서 사용자 지정 호출어와 붙여넣기 후 동작 등 앱 하나를 다르게 맞출 수 있습니다.</translation>
    </message>
    <message>
        <source>Best when you want hands-free, started by a spoken word.</source>
        <translation>말한 단어로 시작하는 핸즈프리를 원할 때 가장 좋습니다.</translation>
    </message>
</context>
<context>
    <name>InsightsFigures</name>
    <message>
        <source>Casual</source>
        <translation>캐주얼</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>업무용 캐주얼</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>격식</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>전문적</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>간결하게</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1분</translation>
    </message>
</context>
<context>
    <name>InsightsHeatmapCard</name>
    <message>
        <source>30-DAY HEATMAP</source>
        <translation>30일 히트맵</translation>
    </message>
    <message>
        <source>less</source>
        <translation>적음</translation>
    </message>
    <message>
        <source>more</source>
        <translation>많음</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message numerus="yes">
        <source>sessions</source>
        <extracomment>The word under the number of sessions, in the form that number takes.</extracomment>
        <translation>
            <numerusform>세션</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2분</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>· Insights</source>
        <translation>· 인사이트</translation>
    </message>
    <message>
        <source>30 days of voice.</source>
        <translation>30일간의 목소리.</translation>
    </message>
    <message>
        <source>Empty for now</source>
        <translation>아직 비어 있음</translation>
    </message>
    <message>
        <source>Dictate to fill these.</source>
        <translation>받아쓰기를 하면 채워집니다.</translation>
    </message>
    <message>
        <source>Once you dictate a few times, the breakdown lights up — total words, time saved, top apps, tones, and a 30-day heatmap.</source>
        <translation>몇 번 받아쓰기를 하면 총 단어 수, 절약한 시간, 자주 쓰는 앱, 톤, 30일 히트맵이 나타납니다.</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>총 단어 수</translation>
    </message>
    <message>
        <source>saved (typing)</source>
        <translation>절약(타이핑)</translation>
    </message>
    <message>
        <source>Top apps</source>
        <translation>자주 쓰는 앱</translation>
    </message>
    <message>
        <source>Your most-used hosts will appear here.</source>
        <translation>가장 많이 쓰는 앱이 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>톤</translation>
    </message>
    <message>
        <source>Most-applied tone presets.</source>
        <translation>가장 많이 쓴 톤 프리셋.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageGroup</name>
    <message>
        <source>LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>Menus, settings, and the island. What you dictate in is separate — see Voice settings.</source>
        <translation>메뉴, 설정, 아일랜드. 받아쓰기 언어는 따로입니다. 음성 설정을 보세요.</translation>
    </message>
    <message>
        <source>The language Nolvar’s interface speaks — same fourteen as the website. Dictation understands your spoken languages either way.</source>
        <translation>Nolvar 인터페이스에 쓰는 언어로, 웹사이트와 같은 14개 언어입니다. 받아쓰기는 어느 쪽이든 말하는 언어를 알아듣습니다.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageModel</name>
    <message>
        <source>Match system</source>
        <translation>시스템 따르기</translation>
    </message>
    <message>
        <source>Follows your system’s preferred language</source>
        <translation>시스템의 기본 언어를 따릅니다</translation>
    </message>
</context>
<context>
    <name>InterfacePane</name>
    <message>
        <source>Interface</source>
        <translation>인터페이스</translation>
    </message>
    <message>
        <source>Language and visual chrome around the assistant — backdrop and screen-edge glow. None of it affects dictation.</source>
        <translation>도우미 주변의 언어와 시각 요소(배경, 화면 가장자리 빛)입니다. 받아쓰기에는 영향을 주지 않습니다.</translation>
    </message>
    <message>
        <source>BACKDROP</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Ambient backdrop</source>
        <translation>앰비언트 배경</translation>
    </message>
    <message>
        <source>Slowly-drifting brand-coloured particles behind the main window. Visual only — no effect on dictation.</source>
        <translation>메인 창 뒤에서 천천히 떠다니는 브랜드 색 입자입니다. 시각 효과일 뿐 받아쓰기에는 영향이 없습니다.</translation>
    </message>
    <message>
        <source>OVERLAYS</source>
        <translation>오버레이</translation>
    </message>
    <message>
        <source>Ambient screen glow</source>
        <translation>화면 앰비언트 빛</translation>
    </message>
    <message>
        <source>A 10-pixel gradient line at the top of the display that pulses with the assistant’s state. Always above all windows; click-through, never blocks interaction. Calm in idle, brighter when listening, cyan during transcription.</source>
        <translation>화면 맨 위의 10픽셀 그라데이션 선으로, 도우미 상태에 맞춰 맥박처럼 빛납니다. 항상 모든 창 위에 있고 클릭이 통과되어 조작을 막지 않습니다. 대기 중에는 은은하게, 듣는 중에는 밝게, 텍스트 변환 중에는 청록색입니다.</translation>
    </message>
</context>
<context>
    <name>IslandStore</name>
    <message>
        <source>Raw</source>
        <comment>Chip: revert to unpolished transcript</comment>
        <translation>원문</translation>
    </message>
    <message>
        <source>Couldn’t paste — press Ctrl+Alt+V to insert it</source>
        <translation>붙여넣지 못했습니다 — Ctrl+Alt+V를 눌러 입력하세요</translation>
    </message>
    <message>
        <source>Couldn’t change the text in the app</source>
        <translation>앱의 텍스트를 바꾸지 못했습니다</translation>
    </message>
    <message>
        <source>Polish in language</source>
        <translation>다듬을 언어</translation>
    </message>
    <message>
        <source>No languages set — open Settings → Voice → Languages I speak</source>
        <translation>설정된 언어 없음 — 설정 → 음성 → 내가 쓰는 언어를 여세요</translation>
    </message>
    <message>
        <source>Auto-detect (reset)</source>
        <translation>자동 감지(초기화)</translation>
    </message>
    <message>
        <source>READY · CTRL+V TO PASTE</source>
        <translation>준비됨 · CTRL+V로 붙여넣기</translation>
    </message>
    <message>
        <source>PASTED IN %1 · %2 AGAIN</source>
        <translation>%1에 붙여넣음 · %2로 다시</translation>
    </message>
    <message>
        <source>TAP A TONE TO RE-POLISH</source>
        <translation>톤을 눌러 다시 다듬기</translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>다듬는 중</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>헤드셋 · 안전 마이크</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>Verifying voice</source>
        <translation>목소리 확인 중</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>텍스트 변환 중</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>붙여넣기 실패</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>붙여넣음</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>이어 붙이는 중</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>Ctrl+C %1</source>
        <translation>Ctrl+C %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>상시</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>호출</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Echo cancelling or noise suppression on your microphone may suppress your voice</source>
        <translation>마이크의 에코 제거나 잡음 억제가 목소리를 지우고 있을 수 있습니다</translation>
    </message>
    <message>
        <source>Mic stopped — tap to restart</source>
        <translation>마이크 멈춤 — 눌러서 다시 시작</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>No sound settings installed</source>
        <translation>소리 설정이 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <source>fix</source>
        <translation>해결</translation>
    </message>
    <message>
        <source>Grant the required permission or open the system settings</source>
        <translation>필요한 권한을 허용하거나 시스템 설정을 여세요</translation>
    </message>
    <message>
        <source>reload</source>
        <translation>새로고침</translation>
    </message>
    <message>
        <source>Restart the failed service</source>
        <translation>실패한 서비스 다시 시작</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>Switch listen mode</source>
        <translation>듣기 모드 전환</translation>
    </message>
    <message>
        <source>enroll</source>
        <translation>등록</translation>
    </message>
    <message>
        <source>Enroll your voice so always-on dictation can identify you</source>
        <translation>항상 켜짐 받아쓰기가 사용자를 알아볼 수 있도록 목소리를 등록하세요</translation>
    </message>
    <message>
        <source>Run the environment calibration wizard</source>
        <translation>환경 보정 마법사 실행</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>재시작</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>듣기 다시 시작</translation>
    </message>
    <message>
        <source>rec</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Recording — speak now</source>
        <translation>녹음 중 — 말씀하세요</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancel and discard this dictation</source>
        <translation>취소하고 이 받아쓰기 버리기</translation>
    </message>
    <message>
        <source>send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Stop recording and polish what was said</source>
        <translation>녹음을 멈추고 말한 내용 다듬기</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Abort the polish — keeps you in the same context</source>
        <translation>다듬기 중단 — 같은 상태를 유지합니다</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Undo — step back to the previous polish state</source>
        <translation>실행 취소 — 이전 다듬기 상태로</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>재실행</translation>
    </message>
    <message>
        <source>Redo — step forward to the next polish state</source>
        <translation>다시 실행 — 다음 다듬기 상태로</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Dismiss this answer</source>
        <translation>이 답변 닫기</translation>
    </message>
    <message>
        <source>again</source>
        <translation>다시</translation>
    </message>
    <message>
        <source>Discard and start a new dictation</source>
        <translation>버리고 새 받아쓰기 시작</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy the polished message to the clipboard</source>
        <translation>다듬은 메시지를 클립보드에 복사</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>붙이기</translation>
    </message>
    <message>
        <source>Try pasting again into the current focused field</source>
        <translation>현재 포커스된 입력란에 다시 붙여넣기</translation>
    </message>
    <message>
        <source>Dismiss — your message stays on the clipboard, paste with Ctrl+Alt+V anywhere</source>
        <translation>닫기 — 메시지는 클립보드에 남아 있으며, 어디서든 Ctrl+Alt+V로 붙여넣을 수 있습니다</translation>
    </message>
    <message>
        <source>back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Back to intensity</source>
        <translation>강도 선택으로 돌아가기</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel and return to the answer</source>
        <translation>취소하고 답변으로 돌아가기</translation>
    </message>
    <message>
        <source>next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Next: pick a tone</source>
        <translation>다음: 톤 고르기</translation>
    </message>
    <message>
        <source>Something went wrong — see the message above</source>
        <translation>문제가 발생했습니다 — 위 메시지를 확인하세요</translation>
    </message>
    <message>
        <source>Dismiss this error</source>
        <translation>이 오류 닫기</translation>
    </message>
    <message>
        <source>Restart the microphone</source>
        <translation>마이크 다시 시작</translation>
    </message>
    <message>
        <source>Polish follows the settings and writing samples of the app in front</source>
        <translation>다듬기는 앞에 있는 앱의 설정과 글 샘플을 따릅니다</translation>
    </message>
    <message>
        <source>Paste the last Nolvar dictation again</source>
        <translation>마지막 Nolvar 받아쓰기 다시 붙여넣기</translation>
    </message>
    <message>
        <source>Translating into another language is not available yet</source>
        <translation>다른 언어로 번역하기는 아직 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Switch language for the next re-polish</source>
        <translation>다음 다시 다듬기의 언어 전환</translation>
    </message>
    <message>
        <source>Language pinned: %1 — tap to change</source>
        <translation>언어 고정됨: %1 — 눌러서 변경</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Restarting the speech classifier…</source>
        <translation>음성 분류기를 다시 시작하는 중…</translation>
    </message>
    <message>
        <source>Voice detection is offline — tap to restart</source>
        <translation>음성 감지가 멈췄습니다 — 눌러서 다시 시작</translation>
    </message>
    <message>
        <source>Speaker gate dropped your last utterance — click to force-send it through</source>
        <translation>화자 확인에서 마지막 발화가 걸러졌습니다 — 클릭해서 강제로 보내기</translation>
    </message>
    <message>
        <source>Active app: %1</source>
        <translation>현재 앱: %1</translation>
    </message>
    <message>
        <source>Polish in the voice of messages you’ve written in this app</source>
        <translation>이 앱에서 쓴 메시지의 말투로 다듬기</translation>
    </message>
    <message>
        <source>Polish using your own free-form instruction for this app</source>
        <translation>이 앱용 자유 형식 지시로 다듬기</translation>
    </message>
    <message>
        <source>Polish using my samples</source>
        <translation>내 샘플로 다듬기</translation>
    </message>
    <message>
        <source>Polish using my custom prompt</source>
        <translation>내 사용자 지정 프롬프트로 다듬기</translation>
    </message>
    <message>
        <source>My samples</source>
        <translation>내 샘플</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Revert to the unpolished transcribed text</source>
        <translation>다듬기 전 변환 텍스트로 되돌리기</translation>
    </message>
    <message>
        <source>No specific tone — model uses a neutral register.</source>
        <translation>특정 톤 없음 — 모델이 중립적인 말투를 씁니다.</translation>
    </message>
    <message>
        <source>Use the global dictation mode</source>
        <translation>전역 받아쓰기 모드 사용</translation>
    </message>
    <message>
        <source>Always listening in this app</source>
        <translation>이 앱에서는 항상 듣기</translation>
    </message>
    <message>
        <source>Wait for the wake word in this app</source>
        <translation>이 앱에서는 호출어 기다리기</translation>
    </message>
    <message>
        <source>Mic off in this app — hotkey only</source>
        <translation>이 앱에서는 마이크 꺼짐 — 단축키만</translation>
    </message>
    <message>
        <source>Polish again at another intensity or tone, in the app you dictated into</source>
        <translation>받아쓴 앱에서 다른 강도나 톤으로 다시 다듬기</translation>
    </message>
    <message>
        <source>Apply the changes and polish again in the app you dictated into</source>
        <translation>변경 사항을 적용하고 받아쓴 앱에서 다시 다듬기</translation>
    </message>
    <message>
        <source>tune</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>wait…</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>resend</source>
        <translation>재전송</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Polish language</source>
        <translation>다듬기 언어</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>PRIMARY</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Primary — wake-word listens in this language</source>
        <translation>기본 — 호출어를 이 언어로 듣습니다</translation>
    </message>
    <message>
        <source>Make primary — wake-word listens in this language</source>
        <translation>기본으로 설정 — 호출어를 이 언어로 듣습니다</translation>
    </message>
</context>
<context>
    <name>LanguageStepView</name>
    <message>
        <source>Speak your language.</source>
        <translation>내 언어로 말하세요.</translation>
    </message>
    <message>
        <source>Choose the languages you use. Your first choice becomes the default; you can add as many as you like.</source>
        <translation>사용하는 언어를 고르세요. 첫 번째로 고른 언어가 기본이 되며, 원하는 만큼 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Find a language</source>
        <translation>언어 찾기</translation>
    </message>
    <message>
        <source>PRIMARY</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>“%1”과(와) 일치하는 언어가 없습니다.</translation>
    </message>
    <message>
        <source>Your first pick is the primary dictation language.</source>
        <translation>처음 고른 언어가 기본 받아쓰기 언어가 됩니다.</translation>
    </message>
</context>
<context>
    <name>LearnStepModel</name>
    <message>
        <source>Mode 1 · Touchpad / Keyboard</source>
        <translation>모드 1 · 터치패드 / 키보드</translation>
    </message>
    <message>
        <source>Double-press. Speak. Release.</source>
        <translation>두 번 누르고, 말하고, 놓으세요.</translation>
    </message>
    <message>
        <source>Watch the gesture, then try it below with your touchpad or mouse. You can also hold %1 on your keyboard.</source>
        <translation>동작을 본 뒤 아래에서 터치패드나 마우스로 해 보세요. 키보드에서 %1을(를) 누르고 있어도 됩니다.</translation>
    </message>
    <message>
        <source>With Nolvar, I double-click and hold, speak naturally, and release when the message is ready.</source>
        <translation>Nolvar로 두 번 클릭해 누른 채 자연스럽게 말하고, 메시지가 준비되면 놓습니다.</translation>
    </message>
    <message>
        <source>Double-press hold above</source>
        <translation>위에서 두 번 눌러 누르고 있기</translation>
    </message>
    <message>
        <source>Mode 2 · Wake Word</source>
        <translation>모드 2 · 호출어</translation>
    </message>
    <message>
        <source>Say the wake word, then dictate.</source>
        <translation>호출어를 말한 뒤 받아쓰세요.</translation>
    </message>
    <message>
        <source>Your wake word is the invitation. Say it, then speak naturally.</source>
        <translation>호출어가 신호입니다. 말한 뒤 자연스럽게 이야기하세요.</translation>
    </message>
    <message>
        <source>Help me turn rough speech into clear text that sounds like me.</source>
        <translation>대충 한 말을 나다운 분명한 글로 바꿔 줘.</translation>
    </message>
    <message>
        <source>Arm wake word</source>
        <translation>호출어 켜기</translation>
    </message>
    <message>
        <source>Mode 3 · Always On</source>
        <translation>모드 3 · 항상 켜짐</translation>
    </message>
    <message>
        <source>Just start talking.</source>
        <translation>그냥 말하세요.</translation>
    </message>
    <message>
        <source>No keys, no wake word. Start speaking and pause when you’re done.</source>
        <translation>키도 호출어도 필요 없습니다. 말을 시작하고 끝나면 멈추세요.</translation>
    </message>
    <message>
        <source>When I just start talking, Nolvar listens for the end of my sentence and keeps the workflow moving.</source>
        <translation>그냥 말하기 시작하면 Nolvar가 문장의 끝을 듣고 작업 흐름을 이어 갑니다.</translation>
    </message>
    <message>
        <source>Just start talking</source>
        <translation>그냥 말하기</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>받아쓰기 단축키</translation>
    </message>
    <message>
        <source>While holding, say this</source>
        <translation>누른 채로 이렇게 말하세요</translation>
    </message>
    <message>
        <source>Wake word + phrase</source>
        <translation>호출어 + 문구</translation>
    </message>
    <message>
        <source>Start speaking with this</source>
        <translation>이것으로 말을 시작하세요</translation>
    </message>
    <message>
        <source>Say this</source>
        <translation>이렇게 말하세요</translation>
    </message>
    <message>
        <source>Hold inside the practice area while speaking. Release to finish the sample.</source>
        <translation>말하는 동안 연습 영역 안을 누르고 있으세요. 놓으면 샘플이 끝납니다.</translation>
    </message>
    <message>
        <source>This shows hands-free capture: once armed, the island starts when voice appears and stops when you pause.</source>
        <translation>핸즈프리 녹음을 보여 줍니다. 켜 두면 목소리가 들릴 때 아일랜드가 시작하고 멈추면 끝납니다.</translation>
    </message>
    <message>
        <source>Speak naturally. This becomes part of the local voiceprint.</source>
        <translation>자연스럽게 말하세요. 이것이 로컬 성문의 일부가 됩니다.</translation>
    </message>
    <message>
        <source>Choose default mode</source>
        <translation>기본 모드 고르기</translation>
    </message>
    <message>
        <source>Next mode</source>
        <translation>다음 모드</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>성문 저장 중...</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>아일랜드에서 끝내기</translation>
    </message>
    <message>
        <source>Saving voiceprint</source>
        <translation>성문 저장 중</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음 중</translation>
    </message>
    <message>
        <source>Phrase added</source>
        <translation>문구 추가됨</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>호출어를 기다리는 중</translation>
    </message>
    <message>
        <source>Wake word recognized</source>
        <translation>호출어를 알아들음</translation>
    </message>
    <message>
        <source>Waiting for voice</source>
        <translation>목소리를 기다리는 중</translation>
    </message>
    <message>
        <source>Voice detected</source>
        <translation>목소리 감지됨</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Recording in the island</source>
        <translation>아일랜드에서 녹음 중</translation>
    </message>
    <message>
        <source>Sample added</source>
        <translation>샘플 추가됨</translation>
    </message>
    <message>
        <source>Listening for “%1”</source>
        <translation>“%1”을(를) 듣는 중</translation>
    </message>
    <message>
        <source>Armed for your voice</source>
        <translation>내 목소리를 기다리는 중</translation>
    </message>
    <message>
        <source>Starting the listener…</source>
        <translation>듣기를 시작하는 중…</translation>
    </message>
    <message>
        <source>Arm Always On</source>
        <translation>항상 켜짐 켜기</translation>
    </message>
    <message>
        <source>Say “%1,” then the training phrase.</source>
        <translation>“%1”라고 말한 뒤 연습 문구를 말하세요.</translation>
    </message>
    <message>
        <source>Keep speaking naturally, then pause.</source>
        <translation>계속 자연스럽게 말하고, 끝나면 멈추세요.</translation>
    </message>
    <message>
        <source>Continue to the next mode.</source>
        <translation>다음 모드로 넘어가세요.</translation>
    </message>
    <message>
        <source>Say “%1,” followed by the training phrase.</source>
        <translation>“%1”에 이어 연습 문구를 말하세요.</translation>
    </message>
    <message>
        <source>The gate opened. The island is about to capture the phrase.</source>
        <translation>신호가 통과했습니다. 아일랜드가 문구를 받아쓰려 합니다.</translation>
    </message>
    <message>
        <source>Start talking. Always On begins from voice activity instead of a button.</source>
        <translation>말을 시작하세요. 항상 켜짐은 버튼 대신 목소리로 시작합니다.</translation>
    </message>
    <message>
        <source>Speech is present. The island is opening the capture.</source>
        <translation>말소리가 있습니다. 아일랜드가 녹음을 시작하고 있습니다.</translation>
    </message>
    <message>
        <source>Exactly like daily use: the listener wakes on the word, records your thought, and stops when you pause.</source>
        <translation>평소 쓰는 방식 그대로입니다. 호출어로 깨어나 생각을 녹음하고, 멈추면 끝납니다.</translation>
    </message>
    <message>
        <source>Listening starts automatically — just begin speaking. The button below re-arms it.</source>
        <translation>듣기는 자동으로 시작됩니다. 그냥 말하세요. 아래 버튼으로 다시 켤 수 있습니다.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the phrase again.</source>
        <translation>아무것도 들리지 않았습니다. 문구를 다시 말하세요.</translation>
    </message>
    <message>
        <source>This shows the wake word at work: first the wake word is recognized, then Nolvar records the thought that follows.</source>
        <translation>호출어가 어떻게 작동하는지 보여 줍니다. 먼저 호출어를 알아듣고, 이어지는 생각을 Nolvar가 녹음합니다.</translation>
    </message>
    <message>
        <source>Nolvar hasn’t heard “%1” yet; the wake word may not be recognized in every voice and language. Arm it with the button below, or skip this mode for now.</source>
        <translation>Nolvar가 아직 “%1”을(를) 듣지 못했습니다. 호출어는 모든 목소리와 언어에서 인식되지 않을 수 있습니다. 아래 버튼으로 시작하거나 지금은 이 모드를 건너뛰세요.</translation>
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
        <translation>지금은 이 모드 건너뛰기</translation>
    </message>
    <message>
        <source>First say</source>
        <translation>먼저 말하기</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Then say</source>
        <translation>그다음 말하기</translation>
    </message>
    <message>
        <source>Your words, ready to use</source>
        <translation>바로 쓸 수 있는 내 말</translation>
    </message>
    <message>
        <source>Your onboarding message will appear here...</source>
        <translation>온보딩 메시지가 여기에 나타납니다...</translation>
    </message>
    <message>
        <source>Training message</source>
        <translation>연습 메시지</translation>
    </message>
    <message>
        <source>Voice matching stays on this computer.</source>
        <translation>목소리 대조는 이 컴퓨터에서 이루어집니다.</translation>
    </message>
</context>
<context>
    <name>LibraryCSV</name>
    <message>
        <source>missing term or replacement</source>
        <translation>용어 또는 바꿀 말이 없습니다</translation>
    </message>
    <message>
        <source>missing trigger or body</source>
        <translation>트리거 또는 본문이 없습니다</translation>
    </message>
    <message>
        <source>trigger must be ≥ 2 chars</source>
        <translation>트리거는 2자 이상이어야 합니다</translation>
    </message>
</context>
<context>
    <name>LibraryDeleteButton</name>
    <message>
        <source>Click again to delete</source>
        <translation>한 번 더 클릭하면 삭제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>LibraryExportDialog</name>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
</context>
<context>
    <name>LibraryExportFile</name>
    <message>
        <source>%1 is not a file on this computer.</source>
        <translation>%1은(는) 이 컴퓨터의 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>“%1” is a link to another place. Choose another name.</source>
        <translation>“%1”은(는) 다른 위치로 연결되는 링크입니다. 다른 이름을 선택하세요.</translation>
    </message>
    <message>
        <source>“%1” does not say which folder it goes in. Choose the folder in the dialog.</source>
        <translation>“%1”에는 저장할 폴더가 없습니다. 대화 상자에서 폴더를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>LibraryFileDialog</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>상위 폴더로</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
</context>
<context>
    <name>LibraryFileReader</name>
    <message>
        <source>Couldn’t read the file: %1</source>
        <translation>파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>it is larger than 4 MB.</source>
        <translation>4 MB보다 큽니다.</translation>
    </message>
    <message>
        <source>its text encoding is not recognised.</source>
        <translation>텍스트 인코딩을 알 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LibraryImportModel</name>
    <message>
        <source>Import snippets</source>
        <translation>스니펫 가져오기</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>사전 가져오기</translation>
    </message>
    <message>
        <source>Couldn’t save the imported rows: %1</source>
        <translation>가져온 행을 저장할 수 없습니다: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their trigger is in your snippets already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n개 행을 제외합니다: 트리거가 이미 스니펫에 있거나 이 파일의 앞부분에 나옵니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their term is in your dictionary already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n개 행을 제외합니다: 용어가 이미 사전에 있거나 이 파일의 앞부분에 나옵니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryImportSheet</name>
    <message>
        <source>Choose CSV file to import</source>
        <translation>가져올 CSV 파일 선택</translation>
    </message>
    <message>
        <source>CSV or text files (*.csv *.txt)</source>
        <translation>CSV 또는 텍스트 파일 (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>CSV FORMAT</source>
        <translation>CSV 형식</translation>
    </message>
    <message>
        <source>First row is the header. Up to %1 rows per import. Multi-line cells supported with &lt;code&gt;&quot;…&quot;&lt;/code&gt; quotes.</source>
        <translation>첫 행은 머리글입니다. 한 번에 %1행까지 가져올 수 있습니다. &lt;code&gt;&quot;…&quot;&lt;/code&gt; 따옴표로 여러 줄 셀을 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Drop a CSV here or pick one</source>
        <translation>여기에 CSV를 놓거나 선택하세요</translation>
    </message>
    <message>
        <source>We’ll show you a summary before anything lands in your library.</source>
        <translation>라이브러리에 추가하기 전에 요약을 보여 드립니다.</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>파일 선택…</translation>
    </message>
    <message>
        <source>Parsing %1…</source>
        <translation>%1 분석 중…</translation>
    </message>
    <message>
        <source>CAP: %1 ROWS</source>
        <translation>한도: %1행</translation>
    </message>
    <message>
        <source>ready to import</source>
        <translation>가져올 준비됨</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>WHY SOME ROWS WERE SKIPPED</source>
        <translation>일부 행을 건너뛴 이유</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1번째 줄</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… 외 %1개</translation>
    </message>
    <message>
        <source>Pick another</source>
        <translation>다른 파일 선택</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>가져올 항목 없음</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>LibraryPresentation</name>
    <message>
        <source>Uncategorised</source>
        <translation>분류 없음</translation>
    </message>
    <message>
        <source>People</source>
        <translation>사람</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>브랜드</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>장소</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>단어</translation>
    </message>
    <message>
        <source>You taught</source>
        <translation>직접 가르침</translation>
    </message>
    <message>
        <source>Auto-learned</source>
        <translation>자동 학습</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>LibraryReplaceSheet</name>
    <message>
        <source>Replace “%1”?</source>
        <translation>“%1”을(를) 대체할까요?</translation>
    </message>
    <message>
        <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
        <translation>이 폴더에 같은 이름의 파일이 이미 있습니다. 대체하면 그 내용을 덮어씁니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>대체</translation>
    </message>
</context>
<context>
    <name>LibraryStoreWrite</name>
    <message>
        <source>Couldn’t save: %1</source>
        <translation>저장할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>LiveFlushDelivery</name>
    <message>
        <source>an unknown application</source>
        <translation>알 수 없는 애플리케이션</translation>
    </message>
    <message>
        <source>Saved to the clipboard for %1: “%2”</source>
        <translation>%1용으로 클립보드에 저장함: “%2”</translation>
    </message>
    <message>
        <source>Pasted into %1 and sent: “%2”</source>
        <translation>%1에 붙여넣고 보냄: “%2”</translation>
    </message>
    <message>
        <source>Pasted into %1: “%2”</source>
        <translation>%1에 붙여넣음: “%2”</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted: “%1”</source>
        <translation>클립보드에 있음, 붙여넣지 않음: “%1”</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted (%1): “%2”</source>
        <translation>클립보드에 있음, 붙여넣지 않음(%1): “%2”</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>Listening…</source>
        <translation>듣는 중…</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>다듬는 중…</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>붙여넣음</translation>
    </message>
    <message>
        <source>Last attempt failed</source>
        <translation>마지막 시도 실패</translation>
    </message>
    <message>
        <source>Paused for audio route</source>
        <translation>오디오 경로 때문에 일시 중지됨</translation>
    </message>
    <message>
        <source>Ambient listening</source>
        <translation>백그라운드 듣기</translation>
    </message>
    <message>
        <source>Hold %1 to dictate</source>
        <translation>%1을(를) 누른 채 받아쓰기</translation>
    </message>
    <message>
        <source>Match system</source>
        <translation>시스템 따르기</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>Open Nolvar</source>
        <translation>Nolvar 열기</translation>
    </message>
    <message>
        <source>Copy last transcript</source>
        <translation>마지막 변환 텍스트 복사</translation>
    </message>
    <message>
        <source>Pause ambient listening</source>
        <translation>백그라운드 듣기 일시 중지</translation>
    </message>
    <message>
        <source>Start ambient listening</source>
        <translation>백그라운드 듣기 시작</translation>
    </message>
    <message>
        <source>Restart voice detection</source>
        <translation>음성 감지 다시 시작</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>No transcript yet</source>
        <translation>아직 변환 텍스트가 없습니다</translation>
    </message>
    <message>
        <source>Your dictations land here once you have dictated something.</source>
        <translation>받아쓰기를 하면 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Ambient listening is off</source>
        <translation>백그라운드 듣기가 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Nolvar listens only while you hold the hotkey. To listen hands-free, choose Wake word or Always on under Settings, Activation.</source>
        <translation>Nolvar는 단축키를 누르고 있는 동안에만 듣습니다. 핸즈프리로 들으려면 설정의 실행 방식에서 호출어나 항상 켜짐을 고르세요.</translation>
    </message>
    <message>
        <source>Finish setting up first</source>
        <translation>먼저 설정을 마치세요</translation>
    </message>
    <message>
        <source>The settings open once the setup in the Nolvar window is done.</source>
        <translation>Nolvar 창에서 초기 설정을 마치면 설정이 열립니다.</translation>
    </message>
    <message>
        <source>Nolvar — %1</source>
        <translation>Nolvar — %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Voice detection restarted</source>
        <translation>음성 감지를 다시 시작했습니다</translation>
    </message>
    <message>
        <source>Nolvar is listening for speech again with a fresh start.</source>
        <translation>Nolvar가 처음부터 다시 음성을 듣고 있습니다.</translation>
    </message>
    <message>
        <source>Voice detection could not be restarted</source>
        <translation>음성 감지를 다시 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Quit Nolvar and open it again to start voice detection afresh.</source>
        <translation>음성 감지를 새로 시작하려면 Nolvar를 종료한 뒤 다시 여세요.</translation>
    </message>
    <message>
        <source>Sign in to dictate</source>
        <translation>받아쓰려면 로그인하세요</translation>
    </message>
    <message>
        <source>Voice detection has started afresh. In Keyboard mode Nolvar listens only while you hold the hotkey.</source>
        <translation>음성 감지를 다시 시작했습니다. 키보드 모드에서는 단축키를 누르고 있는 동안에만 Nolvar가 듣습니다.</translation>
    </message>
    <message>
        <source>Waiting for your keyring</source>
        <translation>키링을 기다리는 중</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerModel</name>
    <message>
        <source>Follows whatever the system picks</source>
        <translation>시스템이 고르는 것을 따릅니다</translation>
    </message>
    <message>
        <source>Follows whatever the system picks (currently %1)</source>
        <translation>시스템이 고르는 것을 따릅니다(현재 %1)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Currently the system default</source>
        <translation>현재 시스템 기본값</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerSheet</name>
    <message>
        <source>Choose microphone</source>
        <translation>마이크 선택</translation>
    </message>
    <message>
        <source>Pick which mic Nolvar captures from. On Bluetooth headphones, choose your computer’s built-in mic to keep music and video in full stereo — the headset’s own mic would drop everything to mono.</source>
        <translation>Nolvar가 녹음할 마이크를 고르세요. Bluetooth 헤드폰에서는 컴퓨터 내장 마이크를 골라야 음악과 영상이 스테레오로 유지됩니다. 헤드셋 마이크를 쓰면 모두 모노로 바뀝니다.</translation>
    </message>
</context>
<context>
    <name>NetworkReachability</name>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Detects offline / online transitions so the polish layer can degrade gracefully.</source>
        <translation>오프라인/온라인 전환을 감지해 다듬기 기능이 부드럽게 축소되도록 합니다.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
</context>
<context>
    <name>NolvarAlert</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>OnboardingFlowView</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>OnboardingMessagePreview</name>
    <message>
        <source>Example email</source>
        <translation>이메일 예시</translation>
    </message>
    <message>
        <source>Tomorrow’s presentation</source>
        <translation>내일 발표</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is ready for your review. Please let me know if you have any feedback before tomorrow’s meeting.</source>
        <translation>마야 님, 안녕하세요.

발표 자료가 준비되었으니 검토 부탁드립니다. 내일 회의 전에 의견이 있으시면 알려 주세요.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is complete. Please review it ahead of tomorrow’s meeting so we can confirm the next steps.</source>
        <translation>마야 님, 안녕하세요.

발표 자료를 완성했습니다. 다음 단계를 확정할 수 있도록 내일 회의 전에 검토해 주세요.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation’s ready. Take a look when you have a moment — we can go through your feedback tomorrow.</source>
        <translation>마야 님, 안녕하세요.

발표 자료 준비됐어요. 시간 날 때 한번 봐 주세요. 내일 의견 같이 얘기해요.</translation>
    </message>
    <message>
        <source>Maya — presentation’s ready. A quick review today, and we’re set for tomorrow.</source>
        <translation>마야 님 — 발표 자료 준비됐어요. 오늘 잠깐 봐 주시면 내일은 준비 끝이에요.</translation>
    </message>
    <message>
        <source>Hey Maya,

All done with the presentation! Have a look when you get a chance. Let’s chat tomorrow.</source>
        <translation>마야, 안녕!

발표 자료 다 끝났어! 시간 될 때 봐 줘. 내일 얘기하자.</translation>
    </message>
</context>
<context>
    <name>OnboardingPreviewToolbar</name>
    <message>
        <source>Onboarding preview controls</source>
        <translation>온보딩 미리 보기 조작</translation>
    </message>
    <message>
        <source>PREVIEW · NOTHING IS SAVED</source>
        <translation>미리 보기 · 아무것도 저장되지 않음</translation>
    </message>
    <message>
        <source>Previous preview screen</source>
        <translation>이전 미리 보기 화면</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Exit onboarding preview</source>
        <translation>온보딩 미리 보기 끝내기</translation>
    </message>
    <message>
        <source>Next preview screen</source>
        <translation>다음 미리 보기 화면</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>OnboardingSessionClaim</name>
    <message>
        <source>%1 permission is still missing. Grant it in an earlier step or in your desktop’s settings, then try again.</source>
        <translation>%1 권한이 아직 없습니다. 이전 단계나 데스크톱 설정에서 허용한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar가 아직 아일랜드에서 녹음을 시작할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>OnboardingShell</name>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
</context>
<context>
    <name>OnboardingStoryView</name>
    <message>
        <source>Just speak, and Nolvar types it for you</source>
        <translation>말하기만 하면 Nolvar가 입력합니다</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n개 선택됨</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingVoiceprintSampleStore</name>
    <message>
        <source>The voice sample could not be replaced.</source>
        <translation>음성 샘플을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder for voice samples could not be created.</source>
        <translation>음성 샘플 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Record %1 more voice samples before saving your voiceprint.</source>
        <translation>성문을 저장하기 전에 음성 샘플을 %1개 더 녹음하세요.</translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is on its way.</source>
        <translation>이 페이지는 준비 중입니다.</translation>
    </message>
</context>
<context>
    <name>PaneOnItsWay</name>
    <message>
        <source>This pane is on its way.</source>
        <translation>이 창은 준비 중입니다.</translation>
    </message>
</context>
<context>
    <name>PaneSettingsTexts</name>
    <message>
        <source>Max dictation length</source>
        <translation>최대 받아쓰기 길이</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation. Above this Nolvar will force-stop even if you’re still speaking.</source>
        <translation>한 번 받아쓰기의 최대 한도입니다. 이를 넘으면 아직 말하는 중이어도 Nolvar가 강제로 멈춥니다.</translation>
    </message>
    <message>
        <source>End-of-utterance pause</source>
        <translation>말 끝 멈춤</translation>
    </message>
    <message>
        <source>How long Nolvar waits after you stop speaking before sending the dictation.</source>
        <translation>말을 멈춘 뒤 받아쓴 내용을 보내기 전까지 Nolvar가 기다리는 시간.</translation>
    </message>
    <message>
        <source>Stitching window</source>
        <translation>이어 붙이기 구간</translation>
    </message>
    <message>
        <source>If you start speaking again within this window, both utterances become one message.</source>
        <translation>이 구간 안에 다시 말하기 시작하면 두 말이 하나의 메시지가 됩니다.</translation>
    </message>
    <message>
        <source>Silence detection sensitivity</source>
        <translation>무음 감지 감도</translation>
    </message>
    <message>
        <source>How strict Nolvar is about deciding you stopped. Lower = closes faster but may cut mid-sentence; higher = more patient, more tolerant of pauses.</source>
        <translation>Nolvar가 말을 멈췄다고 판단하는 엄격함. 낮음 = 더 빨리 끝나지만 문장 중간에 끊길 수 있음, 높음 = 더 느긋하고 멈춤을 더 잘 기다림.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>종료어 신뢰도</translation>
    </message>
    <message>
        <source>Acoustic sensitivity</source>
        <translation>음향 감도</translation>
    </message>
    <message>
        <source>How confident the acoustic model must be before it wakes Nolvar. Lower = catches more voices and accents but may fire on similar-sounding words; higher = stricter.</source>
        <translation>음향 모델이 Nolvar를 깨우는 데 필요한 확신 정도. 낮음 = 더 많은 목소리와 억양을 알아듣지만 비슷한 소리의 말에 반응할 수 있음, 높음 = 더 엄격함.</translation>
    </message>
    <message>
        <source>Minimum confidence required for Nolvar to accept an end-word like “send”. Higher = fewer false-positive cuts on conversational speech.</source>
        <translation>Nolvar가 “send” 같은 종료어를 받아들이는 최소 신뢰도입니다. 높을수록 대화 중 잘못 끊기는 일이 줄어듭니다.</translation>
    </message>
</context>
<context>
    <name>PasteFailedContent</name>
    <message>
        <source>Paste failed. Polished message: %1. Press Ctrl+Alt+V to insert.</source>
        <translation>붙여넣기에 실패했습니다. 다듬은 메시지: %1. Ctrl+Alt+V를 눌러 넣으세요.</translation>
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
        <translation>Nolvar가 어느 입력란에 포커스가 있는지 확인할 수 없어 입력하지 않았습니다. 텍스트는 클립보드에 있습니다.</translation>
    </message>
    <message>
        <source>Accessibility permission denied</source>
        <translation>접근성 권한이 거부됨</translation>
    </message>
    <message>
        <source>Couldn’t send the paste keys to the desktop.</source>
        <translation>붙여넣기 키를 데스크톱에 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Another window came to the front before the paste.</source>
        <translation>붙여넣기 전에 다른 창이 앞으로 나왔습니다.</translation>
    </message>
    <message>
        <source>Nolvar doesn’t paste into password or authentication fields; the text is on the clipboard.</source>
        <translation>Nolvar는 비밀번호나 인증 입력란에는 붙여넣지 않습니다. 텍스트는 클립보드에 있습니다.</translation>
    </message>
    <message>
        <source>Sign in to paste dictations.</source>
        <translation>받아쓴 내용을 붙여넣으려면 로그인하세요.</translation>
    </message>
    <message>
        <source>The paste was sent but the text field didn’t change.</source>
        <translation>붙여넣기를 보냈지만 텍스트 입력란이 바뀌지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>PendingStepView</name>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>PerAppVisual</name>
    <message>
        <source>CHAT</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>MAIL</source>
        <translation>메일</translation>
    </message>
    <message>
        <source>DOCS</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>코드</translation>
    </message>
</context>
<context>
    <name>PermissionBannerModel</name>
    <message>
        <source>%1 is required.</source>
        <translation>%1이(가) 필요합니다.</translation>
    </message>
    <message>
        <source>Without it Nolvar can’t transcribe a single word.</source>
        <translation>이것이 없으면 Nolvar는 한 단어도 텍스트로 변환할 수 없습니다.</translation>
    </message>
    <message>
        <source>Speech Recognition is required for wake words and end-word auto-stop.</source>
        <translation>호출어와 종료어 자동 정지에는 음성 인식이 필요합니다.</translation>
    </message>
    <message>
        <source>Accessibility is required to insert polished text into the focused app.</source>
        <translation>다듬은 텍스트를 포커스된 앱에 넣으려면 접근성이 필요합니다.</translation>
    </message>
    <message>
        <source>Keyboard access is required for the global hotkey to work while other apps are focused.</source>
        <translation>다른 앱이 앞에 있을 때도 전역 단축키가 작동하려면 키보드 접근이 필요합니다.</translation>
    </message>
</context>
<context>
    <name>PermissionGateModel</name>
    <message>
        <source>Checking the current permission state for this mode.</source>
        <translation>이 모드의 현재 권한 상태를 확인하는 중입니다.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. Wake Word needs Microphone and Speech Recognition before it starts.</source>
        <translation>아래 행은 현재 권한 상태를 보여 줍니다. 호출어를 시작하려면 마이크와 음성 인식이 필요합니다.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. This mode needs Microphone before dictation starts.</source>
        <translation>아래 행은 현재 권한 상태를 보여 줍니다. 이 모드로 받아쓰기를 시작하려면 마이크가 필요합니다.</translation>
    </message>
    <message>
        <source>Continue to Nolvar</source>
        <translation>Nolvar로 계속</translation>
    </message>
    <message>
        <source>Checking permissions...</source>
        <translation>권한 확인 중...</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Still need: %1</source>
        <translation>아직 필요: %1</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>애플리케이션 ID</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>실행 파일</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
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
        <translation>마이크</translation>
    </message>
    <message>
        <source>speech</source>
        <translation>음성 인식</translation>
    </message>
    <message>
        <source>accessibility</source>
        <translation>접근성</translation>
    </message>
    <message>
        <source>keyboard access</source>
        <translation>키보드 접근</translation>
    </message>
</context>
<context>
    <name>PermissionRowView</name>
    <message>
        <source>CHECKING</source>
        <translation>확인 중</translation>
    </message>
</context>
<context>
    <name>PermissionWatcher</name>
    <message>
        <source>GRANTED</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
</context>
<context>
    <name>PermissionWatcherTexts</name>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>음성 인식</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message>
        <source>Required to record dictation audio.</source>
        <translation>받아쓰기 소리를 녹음하는 데 필요합니다.</translation>
    </message>
    <message>
        <source>Required to paste polished text into the focused app via Ctrl+V.</source>
        <translation>다듬은 텍스트를 Ctrl+V로 포커스된 앱에 붙여넣는 데 필요합니다.</translation>
    </message>
    <message>
        <source>Required to detect dictation and clipboard shortcuts from any app. No live read of what you actually type.</source>
        <translation>어떤 앱에서든 받아쓰기와 클립보드 단축키를 감지하는 데 필요합니다. 실제로 입력하는 내용을 실시간으로 읽지는 않습니다.</translation>
    </message>
    <message>
        <source>Permission watcher</source>
        <translation>권한 감시</translation>
    </message>
    <message>
        <source>Monitors mic / accessibility / speech / input-monitoring permission state.</source>
        <translation>마이크 / 접근성 / 음성 인식 / 입력 모니터링 권한 상태를 감시합니다.</translation>
    </message>
    <message>
        <source>Microphone permission not yet requested</source>
        <translation>마이크 권한을 아직 요청하지 않음</translation>
    </message>
    <message>
        <source>Microphone permission denied. Open your desktop’s Sound settings → Input and choose a microphone that is not muted.</source>
        <translation>마이크 권한이 거부되었습니다. 데스크톱의 소리 설정 → 입력을 열고 음소거되지 않은 마이크를 고르세요.</translation>
    </message>
    <message>
        <source>Microphone permission state unknown</source>
        <translation>마이크 권한 상태를 알 수 없음</translation>
    </message>
    <message>
        <source>Optional permissions pending: %1</source>
        <translation>보류 중인 선택 권한: %1</translation>
    </message>
    <message>
        <source>Your desktop allows this, but the running Nolvar has not picked it up yet. Quit and relaunch Nolvar.</source>
        <translation>데스크톱에서는 허용되었지만 실행 중인 Nolvar에 아직 반영되지 않았습니다. Nolvar를 종료한 뒤 다시 실행하세요.</translation>
    </message>
    <message>
        <source>Keyboard Access</source>
        <translation>키보드 접근</translation>
    </message>
    <message>
        <source>Required for wake-word matching and end-word auto-stop, which listen on this computer only.</source>
        <translation>호출어 인식과 종료 단어 자동 정지에 필요합니다. 둘 다 이 컴퓨터에서만 듣습니다.</translation>
    </message>
</context>
<context>
    <name>PermissionsGateView</name>
    <message>
        <source>LET’S GET NOLVAR READY</source>
        <translation>NOLVAR를 준비해요</translation>
    </message>
    <message>
        <source>Required permissions for Nolvar.</source>
        <translation>Nolvar에 필요한 권한.</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>필수</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Which build is this?</source>
        <translation>어떤 빌드인가요?</translation>
    </message>
    <message>
        <source>Nolvar reads each permission from this desktop session: a reachable capture source, the accessibility bus and input access. The rows below name the build that is running.</source>
        <translation>Nolvar는 이 데스크톱 세션에서 각 권한을 읽습니다: 사용할 수 있는 녹음 소스, 접근성 버스, 입력 접근. 아래 행에 실행 중인 빌드가 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>PermissionsStepView</name>
    <message>
        <source>Let’s make your computer listen.</source>
        <translation>컴퓨터가 내 말을 듣게 해 보세요.</translation>
    </message>
    <message>
        <source>A few permissions let Nolvar hear you and write wherever you work. You’re in control of each one.</source>
        <translation>몇 가지 권한이 있으면 Nolvar가 내 말을 듣고 어디서든 글을 쓸 수 있습니다. 각 권한은 직접 관리합니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Grant all four to continue (%1/%2)</source>
        <translation>계속하려면 네 가지를 모두 허용하세요(%1/%2)</translation>
    </message>
    <message>
        <source>Continue with limited setup</source>
        <translation>일부만 설정하고 계속</translation>
    </message>
    <message>
        <source>Microphone is enough to start. The remaining grants unlock wake word, paste, and global hotkeys — grant them anytime in Settings → System.</source>
        <translation>시작하는 데는 마이크만으로 충분합니다. 나머지 권한으로 호출어, 붙여넣기, 전역 단축키를 쓸 수 있으며 설정 → 시스템에서 언제든 허용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>PillContent</name>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Voice not recognized</source>
        <translation>인식되지 않은 목소리</translation>
    </message>
</context>
<context>
    <name>PolishIntensities</name>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>깔끔</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>정돈</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>다시 쓰기</translation>
    </message>
    <message>
        <source>No AI for normal dictation. If a saved snippet matches, Nolvar uses Tidy to fill it from your speech.</source>
        <translation>일반 받아쓰기에는 AI를 쓰지 않습니다. 저장한 스니펫과 일치하면 Nolvar가 정돈을 써서 말한 내용으로 채웁니다.</translation>
    </message>
    <message>
        <source>Punctuation, filler removal, self-corrections. Words stay as you said them.</source>
        <translation>문장 부호, 군말 제거, 말 바꿈 정리. 단어는 말한 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Light grammar fixes. Voice preserved. About 95% your original words.</source>
        <translation>가벼운 문법 수정. 말투 유지. 약 95%가 원래 단어입니다.</translation>
    </message>
    <message>
        <source>Full polish with tone applied. Restructures for the target format (e.g. email).</source>
        <translation>톤을 적용한 전체 다듬기. 목표 형식(예: 이메일)에 맞게 재구성합니다.</translation>
    </message>
</context>
<context>
    <name>PolishPane</name>
    <message>
        <source>Polish</source>
        <translation>다듬기</translation>
    </message>
    <message>
        <source>The voice Nolvar writes in by default — used for every app that has no per-app override. Apps with their own settings in Apps win when focused.</source>
        <translation>Nolvar가 기본으로 쓰는 말투입니다. 앱별 설정이 없는 모든 앱에 쓰입니다. 앱에서 따로 설정한 앱은 포커스가 있을 때 그 설정이 우선합니다.</translation>
    </message>
    <message>
        <source>Polish style</source>
        <translation>다듬기 스타일</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>톤</translation>
    </message>
    <message>
        <source>Polish in a named register — pick one below.</source>
        <translation>정해진 말투로 다듬습니다. 아래에서 고르세요.</translation>
    </message>
    <message>
        <source>Custom prompt</source>
        <translation>사용자 지정 프롬프트</translation>
    </message>
    <message>
        <source>Use your own free-form polish instruction for every app.</source>
        <translation>모든 앱에 직접 쓴 다듬기 지시를 사용합니다.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>사용자 지정 다듬기 프롬프트</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation. Applies to every app that has no per-app prompt of its own. One paragraph max.</source>
        <translation>받아쓴 글을 어떻게 고쳐 쓸지 평범한 말로 Nolvar에게 알려 주세요. 자체 프롬프트가 없는 모든 앱에 적용됩니다. 한 단락까지.</translation>
    </message>
    <message>
        <source>Tone presets</source>
        <translation>톤 프리셋</translation>
    </message>
    <message>
        <source>Default polish intensity</source>
        <translation>기본 다듬기 강도</translation>
    </message>
    <message>
        <source>How much Nolvar cleans up your text after transcription. Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting. Apps with their own intensity in Apps win when focused.</source>
        <translation>텍스트 변환 후 Nolvar가 글을 얼마나 다듬을지 정합니다. 빠름은 저장한 스니펫과 일치하지 않으면 로컬에서 처리하며, 일치한 받아쓰기만 정돈을 씁니다. 다시 쓰기는 형식까지 새로 짭니다. 앱에서 따로 강도를 정한 앱은 포커스가 있을 때 그 설정이 우선합니다.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>다듬기 강도</translation>
    </message>
</context>
<context>
    <name>PolishPaneModel</name>
    <message>
        <source>Your tone choice could not be saved, so it may be lost when Nolvar quits.</source>
        <translation>톤 선택을 저장할 수 없어 Nolvar를 끝내면 사라질 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>PostAction</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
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
        <translation>붙여넣기만 합니다. 전송은 직접 누르세요.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>붙여넣은 후 Enter 누르기 — Enter로 제출하는 양식/채팅용.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Ctrl+Enter 누르기 — Slack, ChatGPT, Linear 전송용.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>⇧+Enter 누르기 — Enter가 전송인 앱에서 줄바꿈.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab 후 Enter — Trello 카드 제목, Jira 요약용.</translation>
    </message>
</context>
<context>
    <name>PostActions</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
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
        <translation>붙여넣기만 합니다. 전송은 직접 누르세요.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>붙여넣은 후 Enter 누르기 — Enter로 제출하는 양식/채팅용.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Ctrl+Enter 누르기 — Slack, ChatGPT, Linear 전송용.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>⇧+Enter 누르기 — Enter가 전송인 앱에서 줄바꿈.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Tab 후 Enter — Trello 카드 제목, Jira 요약용.</translation>
    </message>
</context>
<context>
    <name>PracticeStepModel</name>
    <message>
        <source>ok so quick update, the thing we talked about is basically done, i’ll send the details over in a bit and we can figure out next steps</source>
        <translation>음 그러니까 간단히 말하면, 저번에 얘기한 거 거의 끝났고, 자세한 건 좀 이따 보낼 테니까 다음에 뭐 할지 정하자</translation>
    </message>
    <message>
        <source>POLISHED · %1</source>
        <translation>다듬음 · %1</translation>
    </message>
    <message>
        <source>Say the phrase below using %1 — the mode you picked. Nolvar will polish it in your “%2” tone, and you can re-polish it into any other tone right from the island.</source>
        <translation>고른 모드인 %1(으)로 아래 문구를 말하세요. Nolvar가 “%2” 톤으로 다듬으며, 아일랜드에서 바로 다른 톤으로 다시 다듬을 수 있습니다.</translation>
    </message>
    <message>
        <source>Just start talking — no button. Nolvar begins when it hears your voice and stops on its own when you pause.</source>
        <translation>버튼 없이 그냥 말하세요. Nolvar는 목소리가 들리면 시작하고, 멈추면 알아서 끝냅니다.</translation>
    </message>
    <message>
        <source>Say “%1” out loud, then the phrase. Nolvar opens the moment it hears the wake word and closes when you pause.</source>
        <translation>“%1”라고 소리 내어 말한 뒤 문구를 말하세요. Nolvar는 호출어를 듣는 순간 열리고 멈추면 닫힙니다.</translation>
    </message>
    <message>
        <source>Press and hold the button below and speak, then release when you’re done. In daily use: double-press-and-hold the touchpad or mouse, or hold %1.</source>
        <translation>아래 버튼을 누른 채 말하고, 끝나면 놓으세요. 평소에는 터치패드나 마우스를 두 번 눌러 누르고 있거나 %1을(를) 누르고 있습니다.</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>받아쓰기 단축키</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>아일랜드에서 끝내기</translation>
    </message>
    <message>
        <source>Just start talking…</source>
        <translation>그냥 말하세요…</translation>
    </message>
    <message>
        <source>Waiting for the wake word…</source>
        <translation>호출어를 기다리는 중…</translation>
    </message>
    <message>
        <source>Hold the button to talk</source>
        <translation>버튼을 누른 채 말하기</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음 중</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>다듬음</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>호출어를 기다리는 중</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>듣는 중</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Microphone and Speech Recognition are needed for the wake word. Grant them in an earlier step, then come back.</source>
        <translation>호출어에는 마이크와 음성 인식이 필요합니다. 이전 단계에서 허용한 뒤 돌아오세요.</translation>
    </message>
    <message>
        <source>Microphone access is needed. Grant it in an earlier step, then come back.</source>
        <translation>마이크 접근이 필요합니다. 이전 단계에서 허용한 뒤 돌아오세요.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the message again.</source>
        <translation>아무것도 들리지 않았습니다. 메시지를 다시 말하세요.</translation>
    </message>
</context>
<context>
    <name>PracticeStepView</name>
    <message>
        <source>Try it for real.</source>
        <translation>실제로 해 보세요.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>이렇게 말해 보세요</translation>
    </message>
    <message>
        <source>Speak naturally in any language you chose — Nolvar cleans up the rough edges.</source>
        <translation>고른 어느 언어로든 자연스럽게 말하세요. Nolvar가 거친 부분을 다듬습니다.</translation>
    </message>
    <message>
        <source>How to do it · %1</source>
        <translation>하는 방법 · %1</translation>
    </message>
    <message>
        <source>Your first draft</source>
        <translation>첫 초안</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>완성된 글이 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Want a different feel? Tap a tone in the island below to hear it re-polished — that’s how you change tone anytime.</source>
        <translation>다른 느낌을 원하세요? 아래 아일랜드에서 톤을 누르면 다시 다듬은 결과를 볼 수 있습니다. 언제든 이렇게 톤을 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>%1/%2 samples</source>
        <translation>샘플 %1/%2</translation>
    </message>
    <message>
        <source>Listening — keep talking…</source>
        <translation>듣는 중 — 계속 말하세요…</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <translation>누른 채 말하기</translation>
    </message>
    <message>
        <source>Not starting? Tap to record</source>
        <translation>시작되지 않나요? 눌러서 녹음</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>데이터 및 개인 정보</translation>
    </message>
    <message>
        <source>How Nolvar handles your audio, transcripts, and account data.</source>
        <translation>Nolvar가 오디오, 변환 텍스트, 계정 데이터를 다루는 방법입니다.</translation>
    </message>
    <message>
        <source>RETENTION</source>
        <translation>보관</translation>
    </message>
    <message>
        <source>Audio retention</source>
        <translation>오디오 보관</translation>
    </message>
    <message>
        <source>Recordings are deleted from our servers immediately after polish.</source>
        <translation>녹음은 다듬은 직후 서버에서 삭제됩니다.</translation>
    </message>
    <message>
        <source>Zero retention</source>
        <translation>보관 안 함</translation>
    </message>
    <message>
        <source>Local history</source>
        <translation>로컬 기록</translation>
    </message>
    <message>
        <source>Dictations stay on this computer.</source>
        <translation>받아쓰기는 이 컴퓨터에 남습니다.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Write local diagnostic log</source>
        <translation>로컬 진단 로그 쓰기</translation>
    </message>
    <message>
        <source>Share diagnostics with Nolvar</source>
        <translation>Nolvar와 진단 정보 공유</translation>
    </message>
    <message>
        <source>Periodically sends the recent event log (never your recordings or dictated text — content is stripped before it is written) so we can fix problems on real setups. One snapshot per account, replaced on every upload.</source>
        <translation>실제 환경에서 문제를 고칠 수 있도록 최근 이벤트 로그를 주기적으로 보냅니다(녹음이나 받아쓴 텍스트는 보내지 않으며, 내용은 기록 전에 제거됩니다). 계정당 하나만 보관되며 올릴 때마다 바뀝니다.</translation>
    </message>
    <message>
        <source>COMPLIANCE</source>
        <translation>규정 준수</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>GDPR</translation>
    </message>
    <message>
        <source>Data export + delete on request.</source>
        <translation>요청 시 데이터 내보내기 및 삭제.</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>항상 적용</translation>
    </message>
</context>
<context>
    <name>PrivacyPaneModel</name>
    <message>
        <source>Stores recent app events on this computer for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>지원 요청을 위해 최근 앱 이벤트를 이 컴퓨터에 저장합니다. 디스크에 기록을 남기고 싶지 않으면 끄세요.</translation>
    </message>
    <message>
        <source>Stores recent app events to %1 for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>지원 요청을 위해 최근 앱 이벤트를 %1에 저장합니다. 디스크에 기록을 남기고 싶지 않으면 끄세요.</translation>
    </message>
</context>
<context>
    <name>ReadinessTexts</name>
    <message>
        <source>Starting up</source>
        <translation>시작하는 중</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>마이크 시작 중</translation>
    </message>
    <message>
        <source>Loading wake-word recogniser</source>
        <translation>호출어 인식기 불러오는 중</translation>
    </message>
    <message>
        <source>Warming up voice detection</source>
        <translation>음성 감지 준비 중</translation>
    </message>
    <message>
        <source>Calibrating voice gate</source>
        <translation>음성 게이트 보정 중</translation>
    </message>
    <message>
        <source>Downloading voice model</source>
        <translation>음성 모델 다운로드 중</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>마이크 허용</translation>
    </message>
    <message>
        <source>Microphone denied</source>
        <translation>마이크 거부됨</translation>
    </message>
    <message>
        <source>Mic unavailable</source>
        <translation>마이크 사용 불가</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>접근성 허용</translation>
    </message>
    <message>
        <source>Accessibility denied</source>
        <translation>접근성 거부됨</translation>
    </message>
    <message>
        <source>Allow Speech Recognition</source>
        <translation>음성 인식 허용</translation>
    </message>
    <message>
        <source>Speech Recognition denied</source>
        <translation>음성 인식 거부됨</translation>
    </message>
    <message>
        <source>Enroll your voice</source>
        <translation>목소리 등록</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Backend unavailable</source>
        <translation>서버 사용 불가</translation>
    </message>
    <message>
        <source>Storage error</source>
        <translation>저장소 오류</translation>
    </message>
    <message>
        <source>Headset mic guarded</source>
        <translation>헤드셋 마이크 보호 중</translation>
    </message>
    <message>
        <source>Listening stopped</source>
        <translation>듣기 중지됨</translation>
    </message>
    <message>
        <source>Allow Keyboard Access</source>
        <translation>키보드 접근 허용</translation>
    </message>
    <message>
        <source>Keyboard Access denied</source>
        <translation>키보드 접근 거부됨</translation>
    </message>
</context>
<context>
    <name>RecentDictationsModel</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Not delivered: Nolvar quit before this dictation was finished</source>
        <translation>전달되지 않음: 이 받아쓰기가 끝나기 전에 Nolvar가 종료되었습니다</translation>
    </message>
    <message>
        <source>Not delivered: the text was left in the clipboard to paste by hand</source>
        <translation>전달되지 않음: 직접 붙여넣을 수 있도록 텍스트를 클립보드에 남겨 두었습니다</translation>
    </message>
</context>
<context>
    <name>RetryError</name>
    <message>
        <source>Couldn’t bring %1 to the foreground for paste.</source>
        <translation>붙여넣기를 위해 %1을(를) 앞으로 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>This event isn’t retryable.</source>
        <translation>이 이벤트는 다시 시도할 수 없습니다.</translation>
    </message>
    <message>
        <source>Audio file no longer exists — can’t re-transcribe.</source>
        <translation>오디오 파일이 더 이상 없습니다 — 다시 변환할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>RightRailModel</name>
    <message>
        <source>Unlocked — your voice signature is active.</source>
        <translation>잠금 해제됨 — 내 목소리 특징이 활성화되었습니다.</translation>
    </message>
    <message>
        <source>Discover how you use your voice.</source>
        <translation>내가 목소리를 어떻게 쓰는지 알아보세요.</translation>
    </message>
    <message>
        <source>UNLOCKED</source>
        <translation>잠금 해제됨</translation>
    </message>
    <message>
        <source>Unlocks in %1 words</source>
        <translation>%1단어 후 잠금 해제</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <comment>unit after a count of days</comment>
        <translation>
            <numerusform>일</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RightRailView</name>
    <message>
        <source>· Session</source>
        <translation>· 세션</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>총 단어 수</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>분당 단어</translation>
    </message>
    <message>
        <source>Voice profile</source>
        <translation>음성 프로필</translation>
    </message>
    <message>
        <source>Your Voice Profile</source>
        <translation>내 음성 프로필</translation>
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
        <translation>검색</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>검색 지우기</translation>
    </message>
</context>
<context>
    <name>ServiceHealth</name>
    <message>
        <source>Degraded: %1</source>
        <translation>저하됨: %1</translation>
    </message>
    <message>
        <source>Failed (retry in %1s): %2</source>
        <translation>실패(%1초 후 재시도): %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>Fatal: %1</source>
        <translation>치명적: %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>시작 안 됨</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>One or more services in fatal state</source>
        <translation>하나 이상의 서비스가 치명적 상태입니다</translation>
    </message>
</context>
<context>
    <name>ServiceHealthPane</name>
    <message>
        <source>Service health</source>
        <translation>서비스 상태</translation>
    </message>
    <message>
        <source>Live status of every critical background service. Tap Restart on any service that’s stuck in an error state.</source>
        <translation>중요한 백그라운드 서비스의 실시간 상태입니다. 오류 상태에서 멈춘 서비스는 다시 시작을 누르세요.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Restarting…</source>
        <translation>다시 시작하는 중…</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>No services registered yet.</source>
        <translation>아직 등록된 서비스가 없습니다.</translation>
    </message>
    <message>
        <source>Services register themselves on startup. If this list stays empty, check that ambient listening is enabled.</source>
        <translation>서비스는 시작할 때 스스로 등록됩니다. 목록이 계속 비어 있으면 백그라운드 듣기가 켜져 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Service health is rebuilt fresh on every app launch. Background recovery (retry, watchdog, auto-restart) runs automatically for most failures — the Restart button is for cases where automatic recovery has exhausted its budget.</source>
        <translation>서비스 상태는 앱을 실행할 때마다 새로 만들어집니다. 대부분의 실패는 백그라운드 복구(재시도, 감시, 자동 재시작)가 자동으로 처리하며, 다시 시작 버튼은 자동 복구가 한도를 다 쓴 경우를 위한 것입니다.</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>파일이 %1바이트로, 한도인 %2를 넘습니다</translation>
    </message>
    <message>
        <source>the file nests %1 lists or maps, more than %2</source>
        <translation>파일에 중첩된 목록이나 맵이 %1개 있어 한도인 %2를 넘습니다</translation>
    </message>
    <message>
        <source>the file holds a stored value of a kind Nolvar never writes (%1)</source>
        <translation>Nolvar가 쓰지 않는 종류의 값이 파일에 있습니다(%1)</translation>
    </message>
    <message>
        <source>a stored value is cut short or damaged</source>
        <translation>저장된 값이 잘렸거나 손상되었습니다</translation>
    </message>
    <message>
        <source>a stored list claims %1 entries, more than it holds</source>
        <translation>저장된 목록이 실제보다 많은 %1개 항목을 주장합니다</translation>
    </message>
    <message>
        <source>the file nests lists or maps more than %1 deep</source>
        <translation>파일의 목록이나 맵이 %1단계보다 깊게 중첩되어 있습니다</translation>
    </message>
</context>
<context>
    <name>SettingsPaneTexts</name>
    <message>
        <source>Activation</source>
        <translation>실행 방식</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>다듬기</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>붙여넣은 후</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>인터페이스</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Smart Typing</source>
        <translation>스마트 입력</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>데이터 및 개인 정보</translation>
    </message>
    <message>
        <source>Voice Lab</source>
        <translation>보이스 랩</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>개발자</translation>
    </message>
</context>
<context>
    <name>SettingsRootView</name>
    <message>
        <source>· Settings</source>
        <translation>· 설정</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>진단</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>SidebarModel</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>인사이트</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>사전</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>스니펫</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1(으)로 업데이트</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 설치</translation>
    </message>
    <message>
        <source>Package updates</source>
        <translation>패키지 업데이트</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>Check updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Checking updates</source>
        <translation>업데이트 확인 중</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>최신 상태</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>업데이트 꺼짐(개발)</translation>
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
        <translation>다시 오신 것을 환영합니다.</translation>
    </message>
    <message>
        <source>Your voice. Your Nolvar.</source>
        <translation>나의 목소리. 나의 Nolvar.</translation>
    </message>
    <message>
        <source>Your session expired. Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>세션이 만료되었습니다. 받아쓰기를 계속하려면 다시 로그인하세요. 설정과 음성 프로필은 이 컴퓨터에 남습니다. 브라우저에서 마치면 자동으로 여기로 돌아옵니다.</translation>
    </message>
    <message>
        <source>Sign in to start turning speech into finished writing. Your browser will open, then bring you right back here.</source>
        <translation>로그인하면 말을 완성된 글로 바꿀 수 있습니다. 브라우저가 열린 뒤 바로 여기로 돌아옵니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Apple로 계속</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Google로 계속</translation>
    </message>
    <message>
        <source>Opening your browser…</source>
        <translation>브라우저를 여는 중…</translation>
    </message>
    <message>
        <source>Finish in your browser — you’ll come back here automatically.</source>
        <translation>브라우저에서 마치세요. 자동으로 여기로 돌아옵니다.</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>로그인을 마무리하는 중…</translation>
    </message>
    <message>
        <source>Nothing happened? Start over</source>
        <translation>아무 일도 없나요? 처음부터 다시</translation>
    </message>
    <message>
        <source>By signing in you agree to our Terms and Privacy Policy.</source>
        <translation>로그인하면 이용약관과 개인정보 처리방침에 동의하는 것입니다.</translation>
    </message>
    <message>
        <source>You signed out.</source>
        <translation>로그아웃했습니다.</translation>
    </message>
    <message>
        <source>Sign in to dictate.</source>
        <translation>받아쓰려면 로그인하세요.</translation>
    </message>
    <message>
        <source>Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>받아쓰기를 계속하려면 다시 로그인하세요. 설정과 음성 프로필은 이 컴퓨터에 그대로 남습니다. 브라우저에서 마치면 자동으로 이곳으로 돌아옵니다.</translation>
    </message>
    <message>
        <source>Sign in to keep turning speech into finished writing — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>말을 완성된 글로 계속 바꾸려면 로그인하세요. 설정과 음성 프로필은 이 컴퓨터에 그대로 남습니다. 브라우저에서 마치면 자동으로 이곳으로 돌아옵니다.</translation>
    </message>
    <message>
        <source>Waiting for your keyring.</source>
        <translation>키링을 기다리는 중입니다.</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which is locked or isn’t answering yet. Unlock it and you’re back in by yourself — there’s no need to sign in again.</source>
        <translation>Nolvar는 로그인 정보를 키링에 보관하는데, 키링이 잠겨 있거나 아직 응답하지 않습니다. 잠금을 해제하면 자동으로 다시 로그인됩니다. 다시 로그인할 필요는 없습니다.</translation>
    </message>
</context>
<context>
    <name>SignedInCard</name>
    <message>
        <source>Signed in</source>
        <translation>로그인됨</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Use another account</source>
        <translation>다른 계정 사용</translation>
    </message>
    <message>
        <source>You can continue with this account or sign out and connect a different Apple/Google account.</source>
        <translation>이 계정으로 계속하거나, 로그아웃하고 다른 Apple/Google 계정을 연결할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>SilencePauseSettings</name>
    <message>
        <source>%1 S</source>
        <translation>%1초</translation>
    </message>
</context>
<context>
    <name>SingleInstanceRule</name>
    <message>
        <source>Another program took Nolvar’s place</source>
        <translation>다른 프로그램이 Nolvar의 자리를 차지했습니다</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>알 수 없는 프로그램</translation>
    </message>
    <message>
        <source>%1 (process %2) holds the name Nolvar uses on the session bus, but it is not Nolvar. Nolvar hands it nothing and runs on its own; quit that program before you start Nolvar again.</source>
        <translation>%1(프로세스 %2)이(가) Nolvar가 세션 버스에서 쓰는 이름을 차지하고 있지만 Nolvar가 아닙니다. Nolvar는 이 프로그램에 아무것도 넘기지 않고 혼자 실행됩니다. Nolvar를 다시 시작하기 전에 그 프로그램을 종료하세요.</translation>
    </message>
</context>
<context>
    <name>SnippetEditorModel</name>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>%1줄 · %2자</translation>
    </message>
    <message>
        <source>Edit snippet</source>
        <translation>스니펫 편집</translation>
    </message>
    <message>
        <source>Teach Nolvar a snippet</source>
        <translation>Nolvar에게 스니펫 가르치기</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n자</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetEditorSheet</name>
    <message>
        <source>Say a short trigger — get a full block of text back.</source>
        <translation>짧은 트리거를 말하면 긴 텍스트가 돌아옵니다.</translation>
    </message>
    <message>
        <source>Click to disable (won’t fire)</source>
        <translation>클릭하여 끄기(실행 안 됨)</translation>
    </message>
    <message>
        <source>Click to enable</source>
        <translation>클릭하여 켜기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>WHEN YOU SAY</source>
        <translation>이렇게 말하면</translation>
    </message>
    <message>
        <source>your trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>your expansion text</source>
        <translation>펼쳐질 텍스트</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>sig</source>
        <translation>sig</translation>
    </message>
    <message>
        <source>EXPANSION</source>
        <translation>펼칠 내용</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Verbatim</source>
        <translation>그대로</translation>
    </message>
    <message>
        <source>Fill from speech</source>
        <translation>말로 채우기</translation>
    </message>
    <message>
        <source>Always insert the body exactly as written (signatures, addresses, canned replies).</source>
        <translation>본문을 항상 적힌 그대로 넣습니다(서명, 주소, 정해진 답장).</translation>
    </message>
    <message>
        <source>Always treat the body as a format and organize your dictation into its sections. A match uses Tidy when the app is set to Fast.</source>
        <translation>본문을 항상 서식으로 보고 받아쓴 내용을 각 항목에 정리합니다. 앱이 빠름으로 설정되어 있으면 일치할 때 정돈을 씁니다.</translation>
    </message>
    <message>
        <source>Nolvar decides: insert the text as-is, or fill a template from your dictation. A match can use Tidy even when the app is set to Fast.</source>
        <translation>Nolvar가 정합니다: 텍스트를 그대로 넣거나 받아쓴 내용으로 템플릿을 채웁니다. 앱이 빠름이어도 일치하면 정돈을 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>변수</translation>
    </message>
    <message>
        <source>INSERT VARIABLE</source>
        <translation>변수 넣기</translation>
    </message>
    <message>
        <source>Variables resolve at the moment you dictate.</source>
        <translation>변수는 받아쓰는 순간에 정해집니다.</translation>
    </message>
    <message numerus="yes">
        <source>Fire in %n apps</source>
        <translation>
            <numerusform>앱 %n개에서 실행</numerusform>
        </translation>
    </message>
    <message>
        <source>Fire in all apps</source>
        <translation>모든 앱에서 실행</translation>
    </message>
    <message>
        <source>PICK APPS</source>
        <translation>앱 고르기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Custom app IDs</source>
        <translation>사용자 지정 앱 ID</translation>
    </message>
    <message>
        <source>Comma-separated desktop app IDs. For apps not in the list above.</source>
        <translation>쉼표로 구분한 데스크톱 앱 ID입니다. 위 목록에 없는 앱용입니다.</translation>
    </message>
    <message>
        <source>Save snippet</source>
        <translation>스니펫 저장</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>두 칸을 모두 채우세요</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n자</numerusform>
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
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>use</source>
        <translation>회 사용</translation>
    </message>
    <message>
        <source>uses</source>
        <translation>회 사용</translation>
    </message>
    <message>
        <source>snippet</source>
        <translation>스니펫</translation>
    </message>
    <message>
        <source>snippets</source>
        <translation>스니펫</translation>
    </message>
    <message>
        <source>trigger fired</source>
        <translation>회 실행</translation>
    </message>
    <message>
        <source>triggers fired</source>
        <translation>회 실행</translation>
    </message>
    <message>
        <source>saved typing</source>
        <translation>절약한 타이핑</translation>
    </message>
    <message>
        <source>Couldn’t export the snippets: %1</source>
        <translation>스니펫을 내보낼 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>SnippetVariableResolver</name>
    <message>
        <source>Today’s date</source>
        <translation>오늘 날짜</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>현재 시각</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>Whatever you copied last</source>
        <translation>마지막으로 복사한 내용</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>현재 앱</translation>
    </message>
    <message>
        <source>Your email</source>
        <translation>내 이메일</translation>
    </message>
    <message>
        <source>From your Nolvar sign-in</source>
        <translation>Nolvar 로그인 정보에서</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>내 이름</translation>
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
        <translation>%1줄 · %2자</translation>
    </message>
    <message>
        <source>NEVER FIRED</source>
        <translation>실행된 적 없음</translation>
    </message>
    <message>
        <source>· Snippets</source>
        <translation>· 스니펫</translation>
    </message>
    <message>
        <source>Speak short. Send long.</source>
        <translation>짧게 말하고, 길게 보내세요.</translation>
    </message>
    <message>
        <source>Trigger any block of text with a short voice cue.</source>
        <translation>짧은 음성 신호로 긴 텍스트를 불러옵니다.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>CSV 가져오기…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV 내보내기…</translation>
    </message>
    <message>
        <source>+  New snippet</source>
        <translation>+  새 스니펫</translation>
    </message>
    <message>
        <source>LIVE IN DICTATION</source>
        <translation>받아쓰기에 적용 중</translation>
    </message>
    <message>
        <source>Say the trigger anywhere</source>
        <translation>어디서나 트리거를 말하세요</translation>
    </message>
    <message>
        <source>Search triggers or body…</source>
        <translation>트리거나 본문 검색…</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>자주 사용</translation>
    </message>
    <message>
        <source>A → Z</source>
        <translation>A → Z</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>아직 스니펫이 없습니다</translation>
    </message>
    <message>
        <source>Define a trigger like “sig” — say it once, get your full email signature back. Great for addresses, intros, and prompt templates.</source>
        <translation>“sig” 같은 트리거를 정해 두면 한 번 말하는 것으로 이메일 서명 전체가 돌아옵니다. 주소, 자기소개, 프롬프트 템플릿에 좋습니다.</translation>
    </message>
    <message>
        <source>Create first snippet</source>
        <translation>첫 스니펫 만들기</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>“%1”과(와) 일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>검색 지우기</translation>
    </message>
    <message>
        <source>All snippets</source>
        <translation>모든 스니펫</translation>
    </message>
    <message>
        <source>Use your snippet for this template?</source>
        <translation>이 템플릿에 내 스니펫을 쓸까요?</translation>
    </message>
    <message>
        <source>Already in Nolvar</source>
        <translation>이미 Nolvar에 있음</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>One of your snippets already says this.</source>
        <translation>같은 내용의 스니펫이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>둘 다 유지</translation>
    </message>
    <message>
        <source>Use mine</source>
        <translation>내 것 사용</translation>
    </message>
    <message>
        <source>Export snippets</source>
        <translation>스니펫 내보내기</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>더 많은 작업</translation>
    </message>
</context>
<context>
    <name>SoundClassifier</name>
    <message>
        <source>Warming up</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Voice detection recovery pending</source>
        <translation>음성 감지 복구 대기 중</translation>
    </message>
    <message>
        <source>Voice detection</source>
        <translation>음성 감지</translation>
    </message>
    <message>
        <source>Detects when you’re speaking so wake-words and always-on can react. Uses an on-device speech model and sound heuristics.</source>
        <translation>말하고 있는 때를 감지해 호출어와 항상 켜짐이 반응할 수 있게 합니다. 기기 내 음성 모델과 소리 판별 규칙을 씁니다.</translation>
    </message>
    <message>
        <source>Voice detection waiting for microphone audio</source>
        <translation>음성 감지가 마이크 소리를 기다리는 중</translation>
    </message>
    <message>
        <source>Voice detection stopped — auto-restart in flight</source>
        <translation>음성 감지 멈춤 — 자동으로 다시 시작하는 중</translation>
    </message>
</context>
<context>
    <name>SpeakChip</name>
    <message>
        <source>Speak</source>
        <translation>말하기</translation>
    </message>
    <message>
        <source>Speak   %1</source>
        <translation>말하기   %1</translation>
    </message>
</context>
<context>
    <name>SpeakerModelFolder</name>
    <message>
        <source>Place a speaker model (%1 or %2) in %3.</source>
        <translation>화자 모델(%1 또는 %2)을 %3에 넣으세요.</translation>
    </message>
    <message>
        <source>Speaker model missing</source>
        <translation>화자 모델 없음</translation>
    </message>
    <message>
        <source>No speaker model is installed, so your voice cannot be told from others. %1</source>
        <translation>화자 모델이 설치되어 있지 않아 내 목소리를 다른 사람과 구별할 수 없습니다. %1</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifier</name>
    <message>
        <source>Owner voice</source>
        <translation>사용자 목소리</translation>
    </message>
    <message>
        <source>Recognises your voice in hands-free dictation.</source>
        <translation>핸즈프리 받아쓰기에서 내 목소리를 알아봅니다.</translation>
    </message>
    <message>
        <source>No speaker model is installed in the models folder: your voice cannot be recognised.</source>
        <translation>모델 폴더에 화자 모델이 설치되어 있지 않아 내 목소리를 알아볼 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifierService</name>
    <message>
        <source>Couldn’t decode audio at %1.</source>
        <translation>%1의 오디오를 디코딩할 수 없습니다.</translation>
    </message>
    <message>
        <source>Need at least one enrollment sample.</source>
        <translation>등록 샘플이 하나 이상 필요합니다.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheet</name>
    <message>
        <source>Languages I speak</source>
        <translation>내가 쓰는 언어</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>언어 검색</translation>
    </message>
    <message>
        <source>Speech recognition listens for your languages — guessing is unreliable on short clips.</source>
        <translation>음성 인식이 사용자의 언어를 듣습니다. 짧은 음성에서는 추측이 정확하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheetModel</name>
    <message>
        <source>ACTIVE (PRIMARY)</source>
        <translation>사용 중(기본)</translation>
    </message>
    <message>
        <source>ACTIVE (PRIMARY FIRST)</source>
        <translation>사용 중(기본이 맨 앞)</translation>
    </message>
</context>
<context>
    <name>StepChoiceSaver</name>
    <message>
        <source>Your choice could not be saved, so Nolvar may not remember it. Continue again to go on anyway.</source>
        <translation>선택을 저장할 수 없어 Nolvar가 기억하지 못할 수 있습니다. 그래도 진행하려면 계속을 다시 누르세요.</translation>
    </message>
</context>
<context>
    <name>StepLabels</name>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>톤</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>가입</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>배우기</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>연습</translation>
    </message>
    <message>
        <source>First App</source>
        <translation>첫 번째 앱</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckModel</name>
    <message>
        <source>I heard you say %1, but I wrote %2.</source>
        <translation>“%1”라고 들었지만 “%2”라고 썼습니다.</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckSheet</name>
    <message>
        <source>Should I learn this?</source>
        <translation>이걸 배울까요?</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>I heard you say</source>
        <translation>들은 말</translation>
    </message>
    <message>
        <source>but I wrote</source>
        <translation>쓴 말</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Teach Nolvar</source>
        <translation>Nolvar에게 가르치기</translation>
    </message>
    <message>
        <source>teach</source>
        <translation>가르치기</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>모두 확인했습니다</translation>
    </message>
    <message>
        <source>I’ll keep listening.</source>
        <translation>계속 귀 기울일게요.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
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
        <translation>추천 생성 중…</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>추천 없음</translation>
    </message>
</context>
<context>
    <name>SuggestionRow</name>
    <message>
        <source>Suggestion %1: %2</source>
        <translation>추천 %1: %2</translation>
    </message>
    <message>
        <source>Press Tab to accept</source>
        <translation>Tab을 눌러 받기</translation>
    </message>
    <message>
        <source>Press Control %1 to insert</source>
        <translation>Ctrl+%1을(를) 눌러 넣기</translation>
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
        <translation>시스템</translation>
    </message>
    <message>
        <source>OS permissions and updates.</source>
        <translation>OS 권한과 업데이트.</translation>
    </message>
    <message>
        <source>REQUIRED PERMISSIONS</source>
        <translation>필요한 권한</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Current build</source>
        <translation>현재 빌드</translation>
    </message>
</context>
<context>
    <name>SystemPaneModel</name>
    <message>
        <source>CHECKING</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>No update server</source>
        <translation>업데이트 서버 없음</translation>
    </message>
    <message>
        <source>Update server: %1</source>
        <translation>업데이트 서버: %1</translation>
    </message>
</context>
<context>
    <name>TonePresetLocalization</name>
    <message>
        <source>Casual</source>
        <translation>캐주얼</translation>
    </message>
    <message>
        <source>Quick &amp; friendly</source>
        <translation>짧고 친근하게</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>업무용 캐주얼</translation>
    </message>
    <message>
        <source>Polished but human</source>
        <translation>다듬었지만 사람답게</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>격식</translation>
    </message>
    <message>
        <source>Email-grade</source>
        <translation>이메일 수준</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>전문적</translation>
    </message>
    <message>
        <source>Buttoned-up</source>
        <translation>깔끔하고 단정하게</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>간결하게</translation>
    </message>
    <message>
        <source>Short &amp; strong</source>
        <translation>짧고 힘 있게</translation>
    </message>
</context>
<context>
    <name>ToneStepView</name>
    <message>
        <source>Make it sound like you.</source>
        <translation>나답게 들리게 하세요.</translation>
    </message>
    <message>
        <source>Same thought, a different feeling. Pick your everyday tone and watch the example change.</source>
        <translation>같은 생각도 느낌이 다릅니다. 평소 톤을 고르고 예시가 어떻게 바뀌는지 보세요.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>TrackpadHoldDemo</name>
    <message>
        <source>Good. Now click again and keep holding.</source>
        <translation>좋아요. 이제 다시 클릭하고 계속 누르고 있으세요.</translation>
    </message>
    <message>
        <source>Holding. Speak while this stays lit.</source>
        <translation>누르고 있습니다. 불이 켜져 있는 동안 말하세요.</translation>
    </message>
    <message>
        <source>Perfect. Release finishes the phrase.</source>
        <translation>완벽해요. 놓으면 문구가 끝납니다.</translation>
    </message>
    <message>
        <source>Try it here: click, then click-and-hold.</source>
        <translation>여기서 해 보세요: 클릭한 다음 클릭해서 누르고 있기.</translation>
    </message>
</context>
<context>
    <name>TrackpadPracticeArea</name>
    <message>
        <source>Click · hold · release</source>
        <translation>클릭 · 누르기 · 놓기</translation>
    </message>
    <message>
        <source>Double-press and hold to dictate</source>
        <translation>두 번 눌러 누른 채로 받아쓰기</translation>
    </message>
</context>
<context>
    <name>TranslateTarget</name>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>My second language</source>
        <translation>내 두 번째 언어</translation>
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
        <translation>· 받아쓰기 해 보기</translation>
    </message>
</context>
<context>
    <name>TryDictationModel</name>
    <message>
        <source>Start a dictation right from this window. The result lands in your clipboard so you can paste anywhere.</source>
        <translation>이 창에서 바로 받아쓰기를 시작하세요. 결과는 클립보드에 들어가니 어디에나 붙여넣을 수 있습니다.</translation>
    </message>
    <message>
        <source>Speak naturally — Nolvar is recording. Tap Stop when you’re done.</source>
        <translation>자연스럽게 말하세요. Nolvar가 녹음 중입니다. 끝나면 정지를 누르세요.</translation>
    </message>
    <message>
        <source>Polishing… cleaning up filler and applying your tone.</source>
        <translation>다듬는 중… 군말을 없애고 톤을 적용하고 있습니다.</translation>
    </message>
    <message>
        <source>Polished: “%1”</source>
        <translation>다듬음: “%1”</translation>
    </message>
    <message>
        <source>Start dictating</source>
        <translation>받아쓰기 시작</translation>
    </message>
    <message>
        <source>Stop &amp; polish</source>
        <translation>정지 후 다듬기</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>처리 중…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>TryItStateLabel</name>
    <message>
        <source>READY</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>듣는 중</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>다듬는 중</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>This build has no updater of its own. Updates come from your package manager or from the project’s releases.</source>
        <translation>이 빌드에는 자체 업데이트 도구가 없습니다. 업데이트는 패키지 관리자나 프로젝트 릴리스에서 받으세요.</translation>
    </message>
    <message>
        <source>Update checker is busy or unavailable.</source>
        <translation>업데이트 확인 도구가 사용 중이거나 사용할 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UrlError</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>요청이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>요청 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>A server with the specified hostname could not be found.</source>
        <translation>지정한 호스트 이름의 서버를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>네트워크 연결이 끊겼습니다.</translation>
    </message>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>인터넷에 연결되어 있지 않은 것 같습니다.</translation>
    </message>
    <message>
        <source>A secure connection to the server cannot be made.</source>
        <translation>서버에 안전하게 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server returned a bad response.</source>
        <translation>서버가 잘못된 응답을 보냈습니다.</translation>
    </message>
    <message>
        <source>The URL is not supported.</source>
        <translation>지원하지 않는 URL입니다.</translation>
    </message>
    <message>
        <source>Too many HTTP redirects.</source>
        <translation>HTTP 리디렉션이 너무 많습니다.</translation>
    </message>
    <message>
        <source>The server requires authentication.</source>
        <translation>서버에서 인증을 요구합니다.</translation>
    </message>
    <message>
        <source>The server requires a client certificate.</source>
        <translation>서버에서 클라이언트 인증서를 요구합니다.</translation>
    </message>
    <message>
        <source>The server can only be reached over a secure connection.</source>
        <translation>이 서버는 보안 연결로만 접속할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>UserSession</name>
    <message>
        <source>Couldn’t reach Nolvar’s servers to delete your account. Please sign in again and retry the delete from Account → Delete account data.</source>
        <translation>계정을 삭제하려 했지만 Nolvar 서버에 연결할 수 없습니다. 다시 로그인한 뒤 계정 → 계정 데이터 삭제에서 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>VoiceCommandStore</name>
    <message>
        <source>Add a command name.</source>
        <translation>명령 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Add at least one trigger phrase.</source>
        <translation>트리거 문구를 하나 이상 추가하세요.</translation>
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
        <translation>임계값 %1</translation>
    </message>
    <message>
        <source>Currently enrolled with %1 templates. Re-enrolling replaces them.</source>
        <translation>현재 템플릿 %1개로 등록되어 있습니다. 다시 등록하면 바뀝니다.</translation>
    </message>
    <message>
        <source>A voice profile cannot be made on this computer until a speaker model is installed. %1</source>
        <translation>화자 모델이 설치되기 전까지 이 컴퓨터에서는 음성 프로필을 만들 수 없습니다. %1</translation>
    </message>
    <message>
        <source>%1 phrases recorded. Nolvar keeps sharpening your voiceprint as you use it — %2 templates so far.</source>
        <translation>문구 %1개를 녹음했습니다. Nolvar는 쓸수록 성문을 더 정확하게 다듬습니다. 지금까지 템플릿 %2개.</translation>
    </message>
    <message>
        <source>Threshold set to %1 dB · noise %2 dB · speech %3 dB</source>
        <translation>임계값 %1 dB로 설정 · 소음 %2 dB · 음성 %3 dB</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>다시 등록</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>Pick at least one language</source>
        <translation>언어를 하나 이상 고르세요</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>저장 중</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Test my voice</source>
        <translation>내 목소리 테스트</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>테스트 시작</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>다시 테스트</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마치기</translation>
    </message>
    <message>
        <source>That was too short — read the whole line, then press Stop.</source>
        <translation>너무 짧았습니다. 한 줄을 다 읽은 뒤 정지를 누르세요.</translation>
    </message>
    <message>
        <source>We couldn’t hear you — check your microphone and read the line again.</source>
        <translation>목소리가 들리지 않았습니다. 마이크를 확인하고 다시 읽어 주세요.</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlowView</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Teach Nolvar your voice</source>
        <translation>Nolvar에게 내 목소리 가르치기</translation>
    </message>
    <message>
        <source>We’ll record short samples in the languages you speak — different volumes and intonations — so always-listening fires for YOUR voice and ignores everyone else (TV, Instagram, coworkers).</source>
        <translation>내가 쓰는 언어로 크기와 억양을 달리한 짧은 샘플을 녹음합니다. 그러면 상시 듣기가 “내” 목소리에만 반응하고 다른 소리(TV, Instagram, 동료)는 무시합니다.</translation>
    </message>
    <message>
        <source>Which languages do you speak?</source>
        <translation>어떤 언어를 쓰시나요?</translation>
    </message>
    <message>
        <source>We’ll record %1 short samples per language at different intonations. Your voiceprint then knows you across all of them.</source>
        <translation>언어마다 억양을 달리한 짧은 샘플을 %1개씩 녹음합니다. 그러면 성문이 모든 언어에서 나를 알아봅니다.</translation>
    </message>
    <message>
        <source>Picked: %1</source>
        <translation>선택: %1</translation>
    </message>
    <message>
        <source>%1 quick phrases — about a minute</source>
        <translation>짧은 문구 %1개 — 약 1분</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>성문 저장 중...</translation>
    </message>
    <message>
        <source>No voice profile on this computer yet</source>
        <translation>이 컴퓨터에는 아직 음성 프로필이 없습니다</translation>
    </message>
    <message>
        <source>Voiceprint built</source>
        <translation>성문 생성됨</translation>
    </message>
    <message>
        <source>MIC TUNED FOR THIS DEVICE</source>
        <translation>이 기기에 맞춰 마이크 조정됨</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>테스트 결과</translation>
    </message>
    <message>
        <source>Test it</source>
        <translation>테스트하기</translation>
    </message>
    <message>
        <source>Speak any phrase to verify your voice scores above the threshold.</source>
        <translation>아무 문구나 말해 목소리 점수가 임계값을 넘는지 확인하세요.</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>통과</translation>
    </message>
    <message>
        <source>BELOW THRESHOLD</source>
        <translation>임계값 미만</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>모두 준비됨</translation>
    </message>
    <message>
        <source>Always-listening will now fire only when YOU speak. Your voiceprint adapts as you use the app — every successful dictation refines it.</source>
        <translation>이제 상시 듣기는 “내”가 말할 때만 반응합니다. 성문은 앱을 쓰면서 적응하며, 받아쓰기에 성공할 때마다 더 정확해집니다.</translation>
    </message>
    <message>
        <source>Adjustable later in Settings → Voice Lab.</source>
        <translation>나중에 설정 → Voice Lab에서 조정할 수 있습니다.</translation>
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
        <translation>스페이스</translation>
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
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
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
        <translation>“%1”에서 키를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Unknown key “%1”.</source>
        <translation>알 수 없는 키 “%1”.</translation>
    </message>
    <message>
        <source>Add at least one key.</source>
        <translation>키를 하나 이상 추가하세요.</translation>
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
        <translation>이 값들은 Nolvar가 소리가 음성인지, 내 목소리인지 판단하는 방식에 영향을 줍니다. 기본값은 수천 가지 마이크와 공간 조합에서 맞춰져 대부분의 환경에 맞습니다. 설명할 수 있는 문제를 확인했을 때만 바꾸세요.</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>모두 기본값으로 초기화</translation>
    </message>
    <message>
        <source>Reset all advanced tuning?</source>
        <translation>고급 조정을 모두 초기화할까요?</translation>
    </message>
    <message>
        <source>Your customised values for all 10 advanced sliders will be cleared. Nolvar will fall back to your enrolment baseline (if you enrolled) or the shipped defaults. Sliders change immediately on the next utterance.</source>
        <translation>고급 슬라이더 10개의 사용자 지정 값이 모두 지워집니다. Nolvar는 등록 기준값(등록한 경우)이나 기본 제공값으로 돌아갑니다. 슬라이더는 다음 발화부터 바로 바뀝니다.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
</context>
<context>
    <name>VoiceLabAlwaysOnPanelModel</name>
    <message>
        <source>Capturing right now</source>
        <translation>지금 녹음 중</translation>
    </message>
    <message>
        <source>Engaged, waiting for voice</source>
        <translation>대기 중, 목소리를 기다리는 중</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>준비 중…</translation>
    </message>
    <message>
        <source>Paused — Nolvar window is focused</source>
        <translation>Nolvar 창이 앞에 있어 일시 중지됨</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>wasn’t your voice</source>
        <translation>내 목소리가 아님</translation>
    </message>
    <message>
        <source>no speech heard</source>
        <translation>말소리 없음</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>너무 짧음</translation>
    </message>
    <message>
        <source>not for Nolvar</source>
        <translation>Nolvar 대상 아님</translation>
    </message>
    <message>
        <source>empty transcript</source>
        <translation>빈 변환 텍스트</translation>
    </message>
    <message>
        <source>Last skip: %1</source>
        <translation>마지막 건너뜀: %1</translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboard</name>
    <message>
        <source>Mic</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>다시 등록</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Mic is off until you press your dictation hotkey. Nothing is being captured right now.</source>
        <translation>받아쓰기 단축키를 누르기 전까지 마이크는 꺼져 있습니다. 지금은 아무것도 녹음하지 않습니다.</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>호출어</translation>
    </message>
    <message>
        <source>Matched “%1”</source>
        <translation>“%1” 일치</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>%1 경유</translation>
    </message>
    <message>
        <source>Hearing: “%1”</source>
        <translation>듣는 말: “%1”</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>항상 켜짐</translation>
    </message>
    <message>
        <source>voiced</source>
        <translation>유성</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>전송</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>No voice profile — anyone’s voice will trigger. Set one up in Settings → Voice → Voice profile.</source>
        <translation>음성 프로필이 없습니다 — 누구의 목소리에도 반응합니다. 설정 → 음성 → 음성 프로필에서 만드세요.</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>일치 %n건</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n partial transcripts</source>
        <translation>
            <numerusform>중간 받아쓰기 %n건</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio buffers</source>
        <translation>
            <numerusform>오디오 버퍼 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboardModel</name>
    <message>
        <source>Voice profile ready · %1 samples</source>
        <translation>음성 프로필 준비됨 · 샘플 %1개</translation>
    </message>
    <message>
        <source>Voice profile not set up yet</source>
        <translation>음성 프로필이 아직 설정되지 않음</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>%1 — hold to dictate</source>
        <translation>%1 — 누른 채 받아쓰기</translation>
    </message>
</context>
<context>
    <name>VoiceLabEventRibbonModel</name>
    <message>
        <source>Listening</source>
        <translation>듣기</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>멈춤</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>목소리</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>들음</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>다듬음</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>전송됨</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>합침</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>호출어</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>녹음 시작됨</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>녹음 멈춤</translation>
    </message>
    <message>
        <source>Utterance skipped</source>
        <translation>발화 건너뜀</translation>
    </message>
    <message>
        <source>Voice checked</source>
        <translation>목소리 확인됨</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>텍스트로 변환됨</translation>
    </message>
    <message>
        <source>Sent to focused app</source>
        <translation>포커스된 앱으로 전송됨</translation>
    </message>
    <message>
        <source>Joined utterances</source>
        <translation>발화 합침</translation>
    </message>
    <message>
        <source>Wake-word event</source>
        <translation>호출어 이벤트</translation>
    </message>
    <message>
        <source>App update event</source>
        <translation>앱 업데이트 이벤트</translation>
    </message>
</context>
<context>
    <name>VoiceLabHybridRecognitionTuning</name>
    <message>
        <source>WAKE-WORD RECOGNITION</source>
        <translation>호출어 인식</translation>
    </message>
    <message>
        <source>Recognition engines</source>
        <translation>인식 엔진</translation>
    </message>
    <message>
        <source>No fires yet — say a wake-word to test.</source>
        <translation>아직 반응 없음 — 호출어를 말해 테스트하세요.</translation>
    </message>
    <message>
        <source>Advanced phoneme thresholds</source>
        <translation>고급 음소 임계값</translation>
    </message>
    <message>
        <source>Reset wake-word sensitivity to defaults</source>
        <translation>호출어 감도를 기본값으로 초기화</translation>
    </message>
    <message>
        <source>The on-device phrase spotter and the acoustic spotter listen in parallel; whichever recognizes your wake-word first fires.</source>
        <translation>기기 내 문구 감지기와 음향 감지기가 동시에 듣고, 먼저 호출어를 알아들은 쪽이 반응합니다.</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSource</name>
    <message>
        <source>MICROPHONE SOURCE</source>
        <translation>마이크 소스</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>입력 장치</translation>
    </message>
    <message>
        <source>Which microphone Nolvar listens to. Pin a specific mic to ignore changes by your browser, video calls, or other apps.</source>
        <translation>Nolvar가 들을 마이크입니다. 특정 마이크로 고정하면 브라우저, 화상 통화, 다른 앱이 바꾸는 것을 무시합니다.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>바꾸기…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>소리 설정 열기</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSourceModel</name>
    <message>
        <source>The system’s voice processing is on — an echo-cancelling or noise-suppressing input can suppress quiet voices and reject your wake-word. Switch the input back to the plain microphone in your sound settings.</source>
        <translation>시스템 음성 처리가 켜져 있습니다. 에코 제거나 소음 억제 입력은 작은 목소리를 줄이고 호출어를 놓칠 수 있습니다. 소리 설정에서 입력을 일반 마이크로 되돌리세요.</translation>
    </message>
    <message>
        <source>Mic is unusually quiet while you’re speaking — another app may be filtering it.</source>
        <translation>말하는 중인데 마이크 소리가 유난히 작습니다. 다른 앱이 소리를 거르고 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Pinned device unavailable — using system default.</source>
        <translation>고정한 장치를 사용할 수 없음 — 시스템 기본값 사용 중.</translation>
    </message>
</context>
<context>
    <name>VoiceLabModeTuning</name>
    <message>
        <source>KEYBOARD TUNING</source>
        <translation>키보드 조정</translation>
    </message>
    <message>
        <source>Cancel echo from speakers</source>
        <translation>스피커 에코 제거</translation>
    </message>
    <message>
        <source>Stops Nolvar hearing what your computer is playing back. Leave on unless your mic has its own echo cancellation.</source>
        <translation>컴퓨터에서 재생 중인 소리를 Nolvar가 듣지 않게 합니다. 마이크에 자체 에코 제거 기능이 없다면 켜 두세요.</translation>
    </message>
    <message>
        <source>WAKE-WORD TUNING</source>
        <translation>호출어 조정</translation>
    </message>
    <message>
        <source>ALWAYS-ON TUNING</source>
        <translation>항상 켜짐 조정</translation>
    </message>
    <message>
        <source>Advanced timing</source>
        <translation>고급 타이밍</translation>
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
        <translation>Nolvar가 어떻게 듣는지 보고, 모드별로 시험하고, 중요한 것을 조정하세요.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>호출어</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>항상 켜짐</translation>
    </message>
    <message>
        <source>LIVE NOW</source>
        <translation>실시간</translation>
    </message>
    <message>
        <source>TRY IT</source>
        <translation>해 보기</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Power-user</source>
        <translation>고급 사용자</translation>
    </message>
</context>
<context>
    <name>VoiceLabRecognitionModel</name>
    <message>
        <source>Nolvar sound model · %1</source>
        <translation>Nolvar 소리 모델 · %1</translation>
    </message>
    <message>
        <source>Acoustic spotter</source>
        <translation>음향 감지기</translation>
    </message>
    <message>
        <source>Phrase spotter</source>
        <translation>문구 감지기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용 불가</translation>
    </message>
</context>
<context>
    <name>VoiceLabSharedRows</name>
    <message>
        <source>Voice-match strictness</source>
        <translation>목소리 일치 엄격도</translation>
    </message>
    <message>
        <source>How sure Nolvar has to be that it’s your voice before transcribing. Higher = safer but rejects more of your own utterances when the room is noisy; lower = more permissive.</source>
        <translation>텍스트로 변환하기 전에 내 목소리라고 얼마나 확신해야 하는지 정합니다. 높을수록 안전하지만 시끄러운 곳에서는 내 말도 더 많이 거부하고, 낮을수록 관대합니다.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>다듬기 강도</translation>
    </message>
    <message>
        <source>How much should I clean up your text after transcription? Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting.</source>
        <translation>텍스트 변환 후 글을 얼마나 다듬을까요? 빠름은 저장한 스니펫과 일치하지 않으면 로컬에서 처리하며, 일치한 받아쓰기만 정돈을 씁니다. 다시 쓰기는 형식까지 새로 짭니다.</translation>
    </message>
</context>
<context>
    <name>VoiceLabStrings</name>
    <message>
        <source>Hold %1 to dictate. Mic stays off the rest of the time.</source>
        <translation>%1을(를) 누른 채 받아쓰세요. 나머지 시간에는 마이크가 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Say %1 to start dictating. Only listens for your wake-word — no audio leaves the device until it triggers.</source>
        <translation>%1라고 말하면 받아쓰기를 시작합니다. 호출어만 들으며, 반응하기 전에는 오디오가 기기 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>Configure a wake phrase in the Wake-Word tuning section below to start dictating with your voice — no audio leaves the device until it triggers.</source>
        <translation>아래 호출어 조정에서 호출 문구를 설정하면 목소리로 받아쓰기를 시작할 수 있습니다. 반응하기 전에는 오디오가 기기 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>Nolvar listens continuously and decides itself when to type. Only your verified voice gets transcribed.</source>
        <translation>Nolvar가 계속 듣고 언제 입력할지 스스로 판단합니다. 확인된 내 목소리만 텍스트로 변환됩니다.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>알 수 없는 장치</translation>
    </message>
    <message>
        <source>Hearing speech</source>
        <translation>말소리 들림</translation>
    </message>
    <message>
        <source>Maybe speech</source>
        <translation>말소리일 수 있음</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>조용함</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Recording (%1s)</source>
        <translation>녹음 중(%1초)</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>%1 fires</source>
        <translation>%1회 반응</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1초 전</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1분 전</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1시간 전</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1일 전</translation>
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
        <translation>이 모드로 해 보기</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>처리 중…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Listening… speak now, then press Stop when you’re done.</source>
        <translation>듣는 중… 지금 말하고, 끝나면 정지를 누르세요.</translation>
    </message>
    <message>
        <source>Transcribing and polishing — should take a couple of seconds.</source>
        <translation>텍스트로 변환하고 다듬는 중입니다. 몇 초면 됩니다.</translation>
    </message>
    <message>
        <source>Press the button and speak naturally. Always-on uses the speech-detection slider above; if Nolvar doesn’t pick you up, try lowering the threshold.</source>
        <translation>버튼을 누르고 자연스럽게 말하세요. 항상 켜짐은 위의 음성 감지 슬라이더를 씁니다. Nolvar가 알아듣지 못하면 임계값을 낮춰 보세요.</translation>
    </message>
    <message>
        <source>Press the button and say something. We’ll run the same transcription + polish as a real wake-word session, but the result stays in VoiceLab.</source>
        <translation>버튼을 누르고 무엇이든 말하세요. 실제 호출어 세션과 같은 변환과 다듬기를 하지만 결과는 VoiceLab 안에 남습니다.</translation>
    </message>
    <message>
        <source>Press the button and speak. We won’t paste into another app — the polished text drops into your clipboard for inspection.</source>
        <translation>버튼을 누르고 말하세요. 다른 앱에는 붙여넣지 않으며, 다듬은 텍스트는 확인할 수 있도록 클립보드에 들어갑니다.</translation>
    </message>
    <message>
        <source>(nothing transcribed)</source>
        <translation>(변환된 내용 없음)</translation>
    </message>
    <message>
        <source>(no polish output)</source>
        <translation>(다듬은 결과 없음)</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItRow</name>
    <message>
        <source>Heard</source>
        <translation>들음</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>다듬음</translation>
    </message>
    <message>
        <source>Polished text is on your clipboard — Ctrl+V to paste anywhere.</source>
        <translation>다듬은 텍스트가 클립보드에 있습니다. Ctrl+V로 어디에나 붙여넣으세요.</translation>
    </message>
</context>
<context>
    <name>VoiceLabTuning</name>
    <message>
        <source>Speech detection (built-in mic)</source>
        <translation>음성 감지(내장 마이크)</translation>
    </message>
    <message>
        <source>How confident Nolvar has to be that what it heard is speech, on the built-in mic and wired headsets. Lower = picks up quieter speech but more false-fires; higher = misses some quiet utterances.</source>
        <translation>들린 소리가 말소리라고 Nolvar가 얼마나 확신해야 하는지(내장 마이크와 유선 헤드셋). 낮추면 작은 목소리도 잡지만 잘못 반응하는 일이 늘고, 높이면 작은 발화를 일부 놓칩니다.</translation>
    </message>
    <message>
        <source>Speech detection (Bluetooth)</source>
        <translation>음성 감지(Bluetooth)</translation>
    </message>
    <message>
        <source>Bluetooth headsets have quieter mics, so this slider lives separately. Default leans louder than the built-in mic.</source>
        <translation>Bluetooth 헤드셋은 마이크 소리가 작아서 이 슬라이더를 따로 둡니다. 기본값은 내장 마이크보다 조금 더 큰 소리를 요구합니다.</translation>
    </message>
    <message>
        <source>Ignore quieter sounds</source>
        <translation>작은 소리 무시</translation>
    </message>
    <message>
        <source>Loudness floor (dB). Sounds below this are dropped before they even reach the speech detector. Lower = more sensitive; higher = ignores faint background.</source>
        <translation>음량 하한(dB). 이보다 작은 소리는 음성 감지에 닿기 전에 버려집니다. 낮추면 더 민감해지고, 높이면 희미한 배경 소리를 무시합니다.</translation>
    </message>
    <message>
        <source>Listener stall recovery</source>
        <translation>멈춘 듣기 복구</translation>
    </message>
    <message>
        <source>How long Nolvar waits — while you’re actually speaking — before deciding the wake-word listener silently stalled, and restarts it. It never restarts during silence. Lower = recovers faster; higher = more tolerant of a slow recognizer.</source>
        <translation>실제로 말하는 동안, 호출어 듣기가 조용히 멈췄다고 판단하고 다시 시작하기까지 Nolvar가 기다리는 시간. 조용할 때는 다시 시작하지 않습니다. 낮추면 더 빨리 복구하고, 높이면 느린 인식도 더 참아 줍니다.</translation>
    </message>
    <message>
        <source>Mic start stall recovery</source>
        <translation>멈춘 마이크 시작 복구</translation>
    </message>
    <message>
        <source>Safety backstop: if the always-on mic engine gets stuck starting (e.g. a Bluetooth route flip mid-launch) and never goes live, Nolvar force-restarts it after this long. Lower = recovers faster; higher = more tolerant of a slow sound-server bring-up.</source>
        <translation>안전장치: 항상 듣기 마이크가 시작하다 멈추고(예: 시작 도중 Bluetooth 연결이 바뀜) 끝내 켜지지 않으면, 이 시간이 지난 뒤 Nolvar가 강제로 다시 시작합니다. 낮추면 더 빨리 복구하고, 높이면 느리게 뜨는 사운드 서버도 더 참아 줍니다.</translation>
    </message>
    <message>
        <source>Wake-word pre-roll</source>
        <translation>호출어 이전 녹음</translation>
    </message>
    <message>
        <source>Audio captured before wake-word fire (500–3000 ms). Higher = catches first spoken words after wake-word.</source>
        <translation>호출어가 반응하기 전에 녹음하는 소리(500–3000 ms). 높이면 바로 뒤에 말한 첫 단어도 잡습니다.</translation>
    </message>
    <message>
        <source>Wake-word silence grace</source>
        <translation>호출어 이후 침묵 유예</translation>
    </message>
    <message>
        <source>After a wake-word fires, ignore silence for this long so you have time to start speaking (1000–5000 ms).</source>
        <translation>호출어가 반응한 뒤 말을 시작할 시간을 주도록 이 시간 동안 침묵을 무시합니다(1000–5000 ms).</translation>
    </message>
    <message>
        <source>RMS reject floor</source>
        <translation>RMS 거부 하한</translation>
    </message>
    <message>
        <source>Loudness floor (dBFS). Recorded clips below this are dropped before reaching transcription. Lower = more permissive; higher = only loud, clean speech.</source>
        <translation>음량 하한(dBFS). 이보다 작은 녹음은 받아쓰기 전에 버려집니다. 낮추면 더 관대하고, 높이면 크고 깨끗한 말만 받습니다.</translation>
    </message>
    <message>
        <source>Long-utterance fast-path</source>
        <translation>긴 발화 빠른 경로</translation>
    </message>
    <message>
        <source>Utterances longer than this skip the command-router round-trip and paste directly (5–30 s). Trims ~3 s off long dictations.</source>
        <translation>이보다 긴 발화는 명령 인식을 거치지 않고 바로 붙여 넣습니다(5–30초). 긴 받아쓰기에서 약 3초를 줄입니다.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>종료 단어 신뢰도</translation>
    </message>
    <message>
        <source>Power-user override for the same dial in Settings → Voice. Minimum transcription confidence to accept an end-word cut (35–75 %).</source>
        <translation>고급 사용자용으로 설정 → 음성의 같은 조절값을 대신합니다. 종료 단어로 끊는 것을 받아들이는 받아쓰기 최소 신뢰도(35–75 %).</translation>
    </message>
    <message>
        <source>Sensitivity for short wake-words</source>
        <translation>짧은 호출어 민감도</translation>
    </message>
    <message>
        <source>Words like “Nova” or “Juno” (4–5 letters). Lower = catches more variations like “Noma”/“Lova”; higher = stricter, fewer false fires. Your per-app override list still bounds what can fire, so this is safer than it looks.</source>
        <translation>“Nova”나 “Juno” 같은 단어(4–5글자). 낮추면 “Noma”/“Lova” 같은 변형도 잡고, 높이면 더 엄격해져 잘못된 반응이 줄어듭니다. 앱별 목록이 반응할 수 있는 것을 여전히 제한하므로 보기보다 안전합니다.</translation>
    </message>
    <message>
        <source>Sensitivity for long wake-words</source>
        <translation>긴 호출어 민감도</translation>
    </message>
    <message>
        <source>Words like “Nolvar” or “hey Nolvar”. Higher = stricter; recommended to keep at 0.82 or above to avoid stray fires on normal speech.</source>
        <translation>“Nolvar”나 “hey Nolvar” 같은 단어. 높이면 더 엄격합니다. 평소 대화에서 엉뚱하게 반응하지 않도록 0.82 이상을 권장합니다.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (short words)</source>
        <translation>음소 겹침(짧은 단어)</translation>
    </message>
    <message>
        <source>Secondary check — share of trigram phonemes between what was heard and the wake-word. Rarely needs tuning.</source>
        <translation>보조 검사: 들린 소리와 호출어가 공유하는 음소 트라이그램의 비율. 조정할 일은 드뭅니다.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (long words)</source>
        <translation>음소 겹침(긴 단어)</translation>
    </message>
    <message>
        <source>Same secondary check as above, applied to longer wake-words. Rarely needs tuning.</source>
        <translation>위와 같은 보조 검사를 더 긴 호출어에 적용합니다. 조정할 일은 드뭅니다.</translation>
    </message>
    <message>
        <source>Background noise tolerance (HNR dB)</source>
        <translation>배경 소음 허용치(HNR dB)</translation>
    </message>
    <message>
        <source>Below this harmonic-to-noise ratio, the clip is treated as too noisy to be voice. Lower = lets noisier mics through.</source>
        <translation>이 조화음 대 잡음비보다 낮으면 녹음이 목소리라기엔 너무 시끄럽다고 봅니다. 낮추면 더 시끄러운 마이크도 통과합니다.</translation>
    </message>
    <message>
        <source>Noise-like cutoff (spectral flatness)</source>
        <translation>잡음 같은 소리 한계(스펙트럼 평탄도)</translation>
    </message>
    <message>
        <source>Above this value the spectrum looks too uniform to be speech. Higher = lets reverberant / processed audio through.</source>
        <translation>이 값보다 높으면 스펙트럼이 말소리라기엔 너무 균일합니다. 높이면 울리거나 가공된 소리도 통과합니다.</translation>
    </message>
    <message>
        <source>Voice pitch — lower edge (centroid Hz)</source>
        <translation>목소리 높이 – 하한(중심 Hz)</translation>
    </message>
    <message>
        <source>Anything below this Hz is hard-rejected as bass-only. Lower this if Nolvar rejects your voice when you speak deeply.</source>
        <translation>이 주파수보다 낮은 것은 저음뿐이라 보고 바로 거부합니다. 낮은 목소리로 말할 때 Nolvar가 거부하면 낮추세요.</translation>
    </message>
    <message>
        <source>Voice pitch — upper edge (centroid Hz)</source>
        <translation>목소리 높이 – 상한(중심 Hz)</translation>
    </message>
    <message>
        <source>Anything above this Hz is hard-rejected as hiss / cymbal-rich. Raise if Nolvar rejects very high voices or whisper-dictation.</source>
        <translation>이 주파수보다 높은 것은 치찰음이나 심벌 소리로 보고 바로 거부합니다. 아주 높은 목소리나 속삭이는 받아쓰기를 거부하면 높이세요.</translation>
    </message>
    <message>
        <source>Voice variation tolerance (F0 IQR Hz)</source>
        <translation>목소리 변화 허용치(F0 IQR Hz)</translation>
    </message>
    <message>
        <source>Soft penalty above this prosodic-width — picks up animated speech with mixed F0 sources (vocals + music).</source>
        <translation>이 운율 폭을 넘으면 가볍게 감점합니다. F0 음원이 섞인 생동감 있는 말(보컬 + 음악)을 가려냅니다.</translation>
    </message>
    <message>
        <source>Voice variation hard cap (F0 IQR Hz)</source>
        <translation>목소리 변화 상한(F0 IQR Hz)</translation>
    </message>
    <message>
        <source>Hard rejection threshold above the soft tolerance. Clearly multimodal audio (vocals + bass + drums) lands here.</source>
        <translation>가벼운 허용치를 넘는 엄격한 거부 기준. 뚜렷하게 여러 소리가 섞인 음(보컬 + 베이스 + 드럼)이 여기에 해당합니다.</translation>
    </message>
    <message>
        <source>Sustained-tone floor (F0 IQR Hz)</source>
        <translation>지속음 하한(F0 IQR Hz)</translation>
    </message>
    <message>
        <source>Below this prosodic width the clip is a sustained tone — synth note, hum, whistled — not natural speech. Lower if Nolvar rejects your monotone deliveries.</source>
        <translation>이 운율 폭보다 낮으면 녹음은 자연스러운 말이 아니라 지속음(신스 음, 허밍, 휘파람)입니다. 단조로운 말투를 거부하면 낮추세요.</translation>
    </message>
    <message>
        <source>Minimum voiced-frame fraction</source>
        <translation>유성 프레임 최소 비율</translation>
    </message>
    <message>
        <source>Below this fraction of voiced frames the clip is mostly silence / drum / noise.</source>
        <translation>유성 프레임이 이 비율보다 적으면 녹음은 대부분 침묵, 드럼, 잡음입니다.</translation>
    </message>
    <message>
        <source>Strong-timbre match bonus</source>
        <translation>강한 음색 일치 보너스</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets a small bonus added to the final speaker score, forgiving small pitch quirks for strong timbre matches.</source>
        <translation>MFCC 유사도가 이 값을 넘으면 화자 점수에 작은 보너스를 더해, 음색이 잘 맞을 때 작은 음높이 차이를 눈감아 줍니다.</translation>
    </message>
    <message>
        <source>Adaptive-learning acceptance</source>
        <translation>적응 학습 채택</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets accepted as a new adaptive template, slowly improving the voiceprint over time.</source>
        <translation>MFCC 유사도가 이 값을 넘으면 새 적응 템플릿으로 채택되어 음성 지문이 조금씩 나아집니다.</translation>
    </message>
</context>
<context>
    <name>VoiceLabWakeWordPanelModel</name>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Preparing wake-word detection</source>
        <translation>호출어 감지 준비 중</translation>
    </message>
    <message>
        <source>Listening for your wake-word</source>
        <translation>호출어를 듣는 중</translation>
    </message>
    <message>
        <source>Blocked: %1</source>
        <translation>차단됨: %1</translation>
    </message>
    <message>
        <source>Issue: %1</source>
        <translation>문제: %1</translation>
    </message>
</context>
<context>
    <name>VoicePane</name>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>How Nolvar hears you — microphone, voice profile, and timing.</source>
        <translation>Nolvar가 내 말을 듣는 방식: 마이크, 음성 프로필, 타이밍.</translation>
    </message>
    <message>
        <source>VOICE PROFILE</source>
        <translation>음성 프로필</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Languages I speak</source>
        <translation>내가 쓰는 언어</translation>
    </message>
    <message>
        <source>END OF DICTATION</source>
        <translation>받아쓰기 끝</translation>
    </message>
    <message>
        <source>RECOGNITION SENSITIVITY</source>
        <translation>인식 감도</translation>
    </message>
    <message>
        <source>ACOUSTIC WAKE MODEL</source>
        <translation>음향 호출 모델</translation>
    </message>
    <message>
        <source>Acoustic wake-word model</source>
        <translation>음향 호출어 모델</translation>
    </message>
    <message>
        <source>A second, sound-based ear for the wake word that works in any language and accent, alongside speech recognition. Turn off if you notice false activations.</source>
        <translation>호출어를 듣는 소리 기반의 두 번째 귀로, 음성 인식과 함께 어떤 언어와 억양에서도 동작합니다. 잘못 켜지는 일이 있으면 끄세요.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults</source>
        <translation>음성 설정을 기본값으로 초기화</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults?</source>
        <translation>음성 설정을 기본값으로 초기화할까요?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Clears the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces keep their own resets in Voice Lab.</source>
        <translation>가장 긴 받아쓰기부터 호출어 타이밍까지 일곱 가지 음성 조정 값을 지웁니다. 받아쓰기를 끝내는 멈춤과 조각 잇기는 Voice Lab에서 따로 초기화합니다.</translation>
    </message>
    <message>
        <source>This restores the shipped defaults of the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces are kept; reset those from Voice Lab. This cannot be undone.</source>
        <translation>가장 긴 받아쓰기부터 호출어 타이밍까지 일곱 가지 음성 조정 값을 기본값으로 되돌립니다. 받아쓰기를 끝내는 멈춤과 조각 잇기는 유지되며 Voice Lab에서 초기화하세요. 되돌릴 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VoicePaneModel</name>
    <message>
        <source>Re-enroll your voice</source>
        <translation>내 목소리 다시 등록</translation>
    </message>
    <message>
        <source>Enroll my voice</source>
        <translation>내 목소리 등록</translation>
    </message>
    <message>
        <source>Voiceprint saved on this computer. Always-listening only fires for you.</source>
        <translation>성문을 이 컴퓨터에 저장했습니다. 상시 듣기는 나에게만 반응합니다.</translation>
    </message>
    <message>
        <source>Record %1 short phrases so always-listening only fires for you.</source>
        <translation>상시 듣기가 나에게만 반응하도록 짧은 문구 %1개를 녹음하세요.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Without a list, speech recognition guesses the language, often wrongly. Pick yours.</source>
        <translation>목록이 없으면 음성 인식이 언어를 추측하며 자주 틀립니다. 사용하는 언어를 고르세요.</translation>
    </message>
    <message>
        <source>Speech recognition listens for: %1</source>
        <translation>음성 인식이 듣는 언어: %1</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>Dictation</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Runs one dictation from the hotkey to the checked recording.</source>
        <translation>단축키부터 녹음 확인까지 받아쓰기 한 번을 실행합니다.</translation>
    </message>
</context>
<context>
    <name>VoiceTuningTexts</name>
    <message>
        <source>0.3 S</source>
        <translation>0.3초</translation>
    </message>
    <message>
        <source>0.6 S</source>
        <translation>0.6초</translation>
    </message>
    <message>
        <source>1.0 S</source>
        <translation>1.0초</translation>
    </message>
    <message>
        <source>2.0 S</source>
        <translation>2.0초</translation>
    </message>
    <message>
        <source>%1 MIN</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1초</translation>
    </message>
</context>
<context>
    <name>WakeWordDetector</name>
    <message>
        <source>Wake-word detector did not receive audio from ambient listener</source>
        <translation>호출어 감지기가 백그라운드 청취에서 오디오를 받지 못했습니다</translation>
    </message>
    <message>
        <source>No wake-word recognition lane is available.</source>
        <translation>사용할 수 있는 호출어 인식 경로가 없습니다.</translation>
    </message>
    <message>
        <source>Wake-word recogniser</source>
        <translation>호출어 인식기</translation>
    </message>
    <message>
        <source>On-device speech recognition listening for your wake words. Required only in wake-word listen mode.</source>
        <translation>호출어를 듣는 기기 내 음성 인식입니다. 호출어 듣기 모드에서만 필요합니다.</translation>
    </message>
    <message>
        <source>Wake-word recogniser keeps failing: %1. Toggle Hands-free off and on to retry.</source>
        <translation>호출어 인식기가 계속 실패합니다: %1. 핸즈프리를 껐다 켜서 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>오디오 엔진 실패: %1</translation>
    </message>
    <message>
        <source>Wake-word is paused on Bluetooth audio routes.</source>
        <translation>Bluetooth 오디오 경로에서는 호출어가 일시 중지됩니다.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>음성 인식 권한이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>마이크 권한이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>이 로캘에서는 음성 인식을 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>WakeWordPhraseRules</name>
    <message>
        <source>Too short — needs at least %1 characters.</source>
        <translation>너무 짧음 — %1자 이상 필요합니다.</translation>
    </message>
    <message>
        <source>Already a brand default — works everywhere already.</source>
        <translation>이미 기본 호출어입니다 — 어디서나 동작합니다.</translation>
    </message>
    <message>
        <source>Already in this app’s list.</source>
        <translation>이미 이 앱 목록에 있습니다.</translation>
    </message>
    <message>
        <source>Max %1 per app.</source>
        <translation>앱당 최대 %1개.</translation>
    </message>
</context>
<context>
    <name>WebAuthMessages</name>
    <message>
        <source>Sign-in failed. Try again.</source>
        <translation>로그인에 실패했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar가 잘못된 로그인 응답을 보냈습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Nolvar에 연결할 수 없습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable. Try Apple sign-in or try again later.</source>
        <translation>Google 로그인을 일시적으로 사용할 수 없습니다. Apple로 로그인하거나 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>This sign-in request expired. Start again from the app.</source>
        <translation>이 로그인 요청은 만료되었습니다. 앱에서 다시 시작하세요.</translation>
    </message>
    <message>
        <source>This sign-in request could not be verified. Start again from the app.</source>
        <translation>이 로그인 요청을 확인할 수 없습니다. 앱에서 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Your web sign-in is no longer valid. Start again from the app.</source>
        <translation>웹 로그인이 더 이상 유효하지 않습니다. 앱에서 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The sign-in request was rejected. Start again from the app.</source>
        <translation>로그인 요청이 거부되었습니다. 앱에서 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t finish sign-in. Try again.</source>
        <translation>Nolvar가 로그인을 마칠 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in request securely.</source>
        <translation>로그인 요청을 안전하게 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t build the sign-in URL.</source>
        <translation>로그인 URL을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t open the sign-in page.</source>
        <translation>로그인 페이지를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>This sign-in request expired — start again from the app.</source>
        <translation>이 로그인 요청은 만료되었습니다 — 앱에서 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in result securely. Try again.</source>
        <translation>로그인 결과를 안전하게 저장할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The sign-in callback was incomplete — start again from the app.</source>
        <translation>로그인 콜백이 완전하지 않습니다 — 앱에서 다시 시작하세요.</translation>
    </message>
    <message>
        <source>No sign-in is in progress on this computer — start again from the app.</source>
        <translation>이 컴퓨터에서 진행 중인 로그인이 없습니다 — 앱에서 다시 시작하세요.</translation>
    </message>
    <message>
        <source>This sign-in link is no longer active — start again from the app.</source>
        <translation>이 로그인 링크는 더 이상 유효하지 않습니다 — 앱에서 다시 시작하세요.</translation>
    </message>
    <message>
        <source>This sign-in link was not valid for this sign-in. Finish signing in in your browser, or start again from the app.</source>
        <translation>이 링크는 이번 로그인에 맞지 않습니다. 브라우저에서 로그인을 마치거나 앱에서 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Couldn’t make Nolvar the app that opens nolvar:// links, so the browser could not return the sign-in to it. Choose Nolvar for these links in your desktop’s default applications, then try again.</source>
        <translation>Nolvar를 nolvar:// 링크를 여는 앱으로 지정할 수 없어 브라우저가 로그인을 Nolvar에 돌려줄 수 없습니다. 데스크톱의 기본 응용 프로그램에서 이 링크에 Nolvar를 선택한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Your keyring is locked, so Nolvar can’t keep your sign-in safe. Unlock it, then try again.</source>
        <translation>키링이 잠겨 있어 Nolvar가 로그인 정보를 안전하게 보관할 수 없습니다. 잠금을 해제한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering, so Nolvar can’t keep your sign-in safe. Try again in a moment.</source>
        <translation>키링이 응답하지 않아 Nolvar가 로그인 정보를 안전하게 보관할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
</context>
</TS>
