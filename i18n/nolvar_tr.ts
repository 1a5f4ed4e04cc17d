<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>AIPolishVisual</name>
    <message>
        <source>YOU SAID</source>
        <translation>SÖYLEDİĞİNİZ</translation>
    </message>
    <message>
        <source>NOLVAR POLISHED</source>
        <translation>NOLVAR&apos;IN İYİLEŞTİRDİĞİ</translation>
    </message>
    <message>
        <source>um so like i think we should ship it tomorrow i guess</source>
        <translation>ıı yani şey bence yarın yayınlamalıyız herhalde</translation>
    </message>
    <message>
        <source>I think we should ship it tomorrow.</source>
        <translation>Bence yarın yayınlamalıyız.</translation>
    </message>
</context>
<context>
    <name>AIServiceError</name>
    <message>
        <source>Couldn’t read audio file at %1.</source>
        <translation>%1 konumundaki ses dosyası okunamadı.</translation>
    </message>
    <message>
        <source>Mic is too quiet (%1 dBFS). Speak louder or check your desktop’s sound settings → Input volume.</source>
        <translation>Mikrofon çok sessiz (%1 dBFS). Daha yüksek sesle konuşun ya da masaüstünüzün ses ayarlarını → Giriş sesi düzeyini denetleyin.</translation>
    </message>
    <message>
        <source>Transcript came back empty — try again.</source>
        <translation>Döküm boş geldi; yeniden deneyin.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar’s transcription service. Check your connection and try again.</source>
        <translation>Nolvar&apos;ın döküm hizmetine ulaşılamadı. Bağlantınızı denetleyip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>APIError</name>
    <message>
        <source>Backend returned an empty response.</source>
        <translation>Sunucu boş bir yanıt döndürdü.</translation>
    </message>
</context>
<context>
    <name>AccountPane</name>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Sign-in, profile, and session.</source>
        <translation>Oturum açma, profil ve oturum.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>KİMLİK</translation>
    </message>
    <message>
        <source>CONNECT ACCOUNT</source>
        <translation>HESAP BAĞLA</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>OTURUM</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Disconnects this computer from the current account. Local library, settings, and voice profile stay on this computer.</source>
        <translation>Bu bilgisayarın geçerli hesapla bağlantısını keser. Yerel kitaplık, ayarlar ve ses profili bu bilgisayarda kalır.</translation>
    </message>
    <message>
        <source>Delete account data</source>
        <translation>Hesap verilerini sil</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Silinemedi</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Delete account data?</source>
        <translation>Hesap verileri silinsin mi?</translation>
    </message>
    <message>
        <source>This removes your Nolvar account from the server (profile, sessions, refresh tokens and usage records) and wipes every dictation, snippet, dictionary entry, voice profile, and tone preset on this computer. This cannot be undone.</source>
        <translation>Bu işlem Nolvar hesabınızı sunucudan kaldırır (profil, oturumlar, yenileme belirteçleri ve kullanım kayıtları) ve bu bilgisayardaki tüm dikteleri, parçacıkları, sözlük girdilerini, ses profilini ve ton ön ayarlarını siler. Geri alınamaz.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Sign out of Nolvar?</source>
        <translation>Nolvar oturumu kapatılsın mı?</translation>
    </message>
    <message>
        <source>Dictation stops until you sign in again. Your library, settings, and voice profile stay on this computer.</source>
        <translation>Yeniden oturum açana kadar dikte durur. Kitaplığınız, ayarlarınız ve ses profiliniz bu bilgisayarda kalır.</translation>
    </message>
</context>
<context>
    <name>AccountPaneModel</name>
    <message>
        <source>The account could not be deleted. Please try again.</source>
        <translation>Hesap silinemedi. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Oturum açılmadı</translation>
    </message>
    <message>
        <source>Continue with Apple or Google in your browser to secure your account.</source>
        <translation>Hesabınızı güvenceye almak için tarayıcınızda Apple veya Google ile devam edin.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Oturum açıldı</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Opening browser…</source>
        <translation>Tarayıcı açılıyor…</translation>
    </message>
    <message>
        <source>Waiting for browser…</source>
        <translation>Tarayıcı bekleniyor…</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Oturum açma tamamlanıyor…</translation>
    </message>
    <message>
        <source>Sign in with browser</source>
        <translation>Tarayıcıyla oturum aç</translation>
    </message>
    <message>
        <source>Complete sign-in in your browser — you’ll come back here automatically.</source>
        <translation>Oturum açmayı tarayıcınızda tamamlayın; buraya kendiliğinden döneceksiniz.</translation>
    </message>
    <message>
        <source>Connect your real Apple/Google account. Your settings and voice profile stay on this computer and are claimed by your account — nothing is lost.</source>
        <translation>Gerçek Apple/Google hesabınızı bağlayın. Ayarlarınız ve ses profiliniz bu bilgisayarda kalır ve hesabınıza aktarılır; hiçbir şey kaybolmaz.</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Siliniyor…</translation>
    </message>
    <message>
        <source>Removes your account from the server and wipes every dictation, snippet, and note on this computer. Cannot be undone.</source>
        <translation>Hesabınızı sunucudan kaldırır ve bu bilgisayardaki tüm dikteleri, parçacıkları ve notları siler. Geri alınamaz.</translation>
    </message>
    <message>
        <source>Sign in to delete</source>
        <translation>Silmek için oturum açın</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Çalışıyor…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>ActivationPane</name>
    <message>
        <source>Activation</source>
        <translation>Etkinleştirme</translation>
    </message>
    <message>
        <source>How Nolvar is triggered — hotkey, pointer gesture, and always-listening mode.</source>
        <translation>Nolvar&apos;ın nasıl tetiklendiği: kısayol tuşu, işaretçi hareketi ve sürekli dinleme.</translation>
    </message>
    <message>
        <source>Accessibility access is OFF</source>
        <translation>Erişilebilirlik erişimi KAPALI</translation>
    </message>
    <message>
        <source>Nolvar blocks dictation until desktop accessibility (AT-SPI) is on, because polished text must be inserted into the focused field reliably.</source>
        <translation>Nolvar, masaüstü erişilebilirliği (AT-SPI) açılana kadar dikteyi engeller; çünkü iyileştirilmiş metin odaktaki alana güvenilir biçimde eklenmelidir.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları Aç</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>TETİKLEYİCİ</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Kısayol tuşu</translation>
    </message>
    <message>
        <source>Hold the hotkey to dictate; release to stop.</source>
        <translation>Dikte etmek için kısayol tuşunu basılı tutun; durdurmak için bırakın.</translation>
    </message>
    <message>
        <source>Double-press hold to dictate</source>
        <translation>Dikte için çift basıp tutun</translation>
    </message>
    <message>
        <source>Double-click and keep holding on your touchpad or mouse. Release to insert; quick double-clicks stay normal.</source>
        <translation>Dokunmatik yüzeyde veya farede çift tıklayıp basılı tutun. Eklemek için bırakın; hızlı çift tıklamalar normal çalışır.</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MOD</translation>
    </message>
    <message>
        <source>WAKE WORDS</source>
        <translation>UYANDIRMA SÖZCÜKLERİ</translation>
    </message>
    <message>
        <source>Brand defaults like “nolvar” and “hey nolvar” always work — no setup needed.</source>
        <translation>“nolvar” ve “hey nolvar” gibi marka sözcükleri her zaman çalışır; kurulum gerekmez.</translation>
    </message>
    <message>
        <source>To add your own wake words for a specific app (e.g. say “hey chat” when Telegram is focused), open Apps → pick the app → set its mode to WAKE — the wake-words editor and tester appear there.</source>
        <translation>Belirli bir uygulama için kendi uyandırma sözcüklerinizi eklemek için (ör. Telegram öndeyken “hey chat” demek) Uygulamalar → uygulamayı seçin → modunu UYANDIRMA yapın; uyandırma sözcüğü düzenleyicisi ve testi orada görünür.</translation>
    </message>
</context>
<context>
    <name>AdvisoryContent</name>
    <message>
        <source>Dismiss for 4 hours</source>
        <translation>4 saatliğine kapat</translation>
    </message>
</context>
<context>
    <name>AfterPastePane</name>
    <message>
        <source>After paste</source>
        <translation>Yapıştırdıktan sonra</translation>
    </message>
    <message>
        <source>Clipboard behaviour and the action Nolvar fires after dropping polished text into the focused field. Per-app overrides win when set.</source>
        <translation>Pano davranışı ve Nolvar&apos;ın iyileştirilmiş metni odaktaki alana bıraktıktan sonra yaptığı eylem. Ayarlanmışsa uygulamaya özel ayarlar önceliklidir.</translation>
    </message>
    <message>
        <source>NOLVAR CLIPBOARD</source>
        <translation>NOLVAR PANOSU</translation>
    </message>
    <message>
        <source>POST-ACTION</source>
        <translation>SONRAKİ EYLEM</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>SEÇİLİ</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Sonraki eylem gecikmesi</translation>
    </message>
    <message>
        <source>Wait after the paste before pressing the selected action. Higher is safer for Electron/WebView apps under load.</source>
        <translation>Yapıştırdıktan sonra seçili eyleme basmadan önce bekleme süresi. Yük altındaki Electron/WebView uygulamaları için yüksek değer daha güvenlidir.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Otomatiğe sıfırla</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard?</source>
        <translation>Nolvar Panosu temizlensin mi?</translation>
    </message>
    <message>
        <source>Every text Nolvar kept in its own clipboard history is removed. The system clipboard stays as it is.</source>
        <translation>Nolvar’ın kendi pano geçmişinde tuttuğu tüm metinler silinir. Sistem panosu olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>AfterPastePaneModel</name>
    <message>
        <source>OFF</source>
        <translation>KAPALI</translation>
    </message>
    <message>
        <source>Preserve system clipboard</source>
        <translation>Sistem panosunu koru</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AÇIK</translation>
    </message>
    <message>
        <source>Paste latest Nolvar item</source>
        <translation>Son Nolvar öğesini yapıştır</translation>
    </message>
    <message>
        <source>Insert the latest dictated or captured Nolvar text without permanently replacing Ctrl+C.</source>
        <translation>Ctrl+C içeriğini kalıcı olarak değiştirmeden, son dikte edilen veya yakalanan Nolvar metnini ekler.</translation>
    </message>
    <message>
        <source>Capture selection to Nolvar</source>
        <translation>Seçimi Nolvar&apos;a yakala</translation>
    </message>
    <message>
        <source>Copy selected text into Nolvar Clipboard, then put the system clipboard back the way it was.</source>
        <translation>Seçili metni Nolvar Panosuna kopyalar, ardından sistem panosunu eski haline getirir.</translation>
    </message>
    <message>
        <source>Clear Nolvar Clipboard</source>
        <translation>Nolvar Panosunu temizle</translation>
    </message>
    <message>
        <source>Local Nolvar-owned text history only; your normal system clipboard is never stored here.</source>
        <translation>Yalnızca Nolvar&apos;ın yerel metin geçmişi; normal sistem panonuz asla burada saklanmaz.</translation>
    </message>
    <message>
        <source>AUTO %1 ms</source>
        <translation>OTOMATİK %1 ms</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>After Nolvar uses the clipboard to insert text, restore what you had copied before dictation.</source>
        <translation>Nolvar metni panoyu kullanarak ekledikten sonra, dikteden önce kopyaladığınızı geri yükler.</translation>
    </message>
</context>
<context>
    <name>AlwaysListenModeTexts</name>
    <message>
        <source>ALWAYS</source>
        <translation>SÜREKLİ</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>UYANDIRMA</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TUŞ</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Her zaman açık</translation>
    </message>
    <message>
        <source>Wake word</source>
        <translation>Uyandırma sözcüğü</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Every voiced utterance gets transcribed. Speaker verification gates non-owner voices. Mic is always hot.</source>
        <translation>Söylenen her ifade dökülür. Konuşmacı doğrulama başkalarının seslerini engeller. Mikrofon hep açıktır.</translation>
    </message>
    <message>
        <source>Say a trigger phrase to start dictating. Audio stays local until the trigger fires.</source>
        <translation>Dikteye başlamak için bir tetikleme ifadesi söyleyin. Tetikleme olana kadar ses bilgisayarda kalır.</translation>
    </message>
    <message>
        <source>Push-to-talk only. Mic is off; press the dictation hotkey to capture a single utterance.</source>
        <translation>Yalnızca bas-konuş. Mikrofon kapalıdır; tek bir ifade yakalamak için dikte kısayol tuşuna basın.</translation>
    </message>
</context>
<context>
    <name>AmbientListener</name>
    <message>
        <source>Couldn’t start ambient listener: </source>
        <translation>Ortam dinleyicisi başlatılamadı: </translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: engine.start timed out after %1s.</source>
        <translation>Ortam dinleyicisi başlatılamadı: engine.start %1 sn sonra zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Mikrofon izni reddedildi.</translation>
    </message>
    <message>
        <source>Microphone capture is already active.</source>
        <translation>Mikrofon yakalama zaten etkin.</translation>
    </message>
    <message>
        <source>Couldn’t start ambient listener: the input device changed during startup.</source>
        <translation>Ortam dinleyicisi başlatılamadı: giriş aygıtı başlatma sırasında değişti.</translation>
    </message>
    <message>
        <source>Ambient microphone</source>
        <translation>Ortam mikrofonu</translation>
    </message>
    <message>
        <source>Captures audio from your microphone in the background, feeding wake-word, always-on, and voice classifiers.</source>
        <translation>Uyandırma sözcüğü, her zaman açık mod ve ses sınıflandırıcıları için mikrofonunuzdan arka planda ses yakalar.</translation>
    </message>
    <message>
        <source>ambient input pin failed and current route is Bluetooth</source>
        <translation>ortam giriş sabitlemesi başarısız oldu ve geçerli yol Bluetooth</translation>
    </message>
    <message>
        <source>input format read raised on a torn-down route (%1)</source>
        <translation>giriş biçimi okuması kapatılmış bir yolda hata verdi (%1)</translation>
    </message>
    <message>
        <source>Input audio format unavailable (%1Hz / %2ch).</source>
        <translation>Giriş ses biçimi kullanılamıyor (%1 Hz / %2 kanal).</translation>
    </message>
    <message>
        <source>No audio from microphone</source>
        <translation>Mikrofondan ses gelmiyor</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Mikrofon başlatılıyor</translation>
    </message>
    <message>
        <source>microphone permission is not granted</source>
        <translation>mikrofon izni verilmedi</translation>
    </message>
    <message>
        <source>no signed-in user</source>
        <translation>oturum açmış kullanıcı yok</translation>
    </message>
    <message>
        <source>timed out waiting for shared mic engine</source>
        <translation>ortak mikrofon motoru beklenirken zaman aşımı</translation>
    </message>
    <message>
        <source>No audio input device</source>
        <translation>Ses giriş aygıtı yok</translation>
    </message>
    <message>
        <source>Microphone stopped — tap to restart</source>
        <translation>Mikrofon durdu; yeniden başlatmak için dokunun</translation>
    </message>
    <message>
        <source>Ambient listener could not start after %1 hard-abort recoveries.</source>
        <translation>Ortam dinleyicisi %1 zorunlu kurtarmadan sonra başlatılamadı.</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The local store opens: it was left where it is</source>
        <translation>Yerel depo açılıyor: olduğu yerde bırakıldı</translation>
    </message>
    <message>
        <source>The damaged local store was kept as %1; a fresh one begins</source>
        <translation>Bozuk yerel depo %1 olarak saklandı; yeni bir depo başlıyor</translation>
    </message>
    <message>
        <source>The damaged local store could not be moved aside</source>
        <translation>Bozuk yerel depo kenara taşınamadı</translation>
    </message>
    <message>
        <source>The local store could not be opened (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Start Nolvar with %2 to keep the damaged file aside and begin a fresh store.</source>
        <translation>Yerel depo açılamadı (%1): geçmiş, sözlük, parçacıklar ve notlar yalnızca bellekte tutulur ve çıkışta kaybolur. Bozuk dosyayı kenara alıp yeni bir depo başlatmak için Nolvar&apos;ı %2 ile başlatın.</translation>
    </message>
    <message>
        <source>No private folder for temporary files could be made (check XDG_RUNTIME_DIR and the temporary folder): dictation and the event journal cannot work</source>
        <translation>Geçici dosyalar için özel bir klasör oluşturulamadı (XDG_RUNTIME_DIR&apos;i ve geçici klasörü denetleyin): dikte ve olay günlüğü çalışamaz</translation>
    </message>
    <message>
        <source>Nolvar is already running: the local store was left where it is. Quit Nolvar, then start it with %1 again.</source>
        <translation>Nolvar zaten çalışıyor: yerel depo olduğu yerde bırakıldı. Nolvar&apos;dan çıkın, ardından %1 ile yeniden başlatın.</translation>
    </message>
    <message>
        <source>The local store is in use by another program: it was left where it is</source>
        <translation>Yerel depo başka bir program tarafından kullanılıyor: olduğu yerde bırakıldı</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar: it was left where it is</source>
        <translation>Yerel depo Nolvar&apos;ın daha yeni bir sürümü tarafından yazılmış: olduğu yerde bırakıldı</translation>
    </message>
    <message>
        <source>The local store is in use by another program (%1): history, dictionary, snippets and notes are kept in memory only and are lost on quit. Close that program, then start Nolvar again.</source>
        <translation>Yerel depo başka bir program tarafından kullanılıyor (%1): geçmiş, sözlük, parçacıklar ve notlar yalnızca bellekte tutuluyor ve çıkışta kaybolacak. O programı kapatın, ardından Nolvar&apos;ı yeniden başlatın.</translation>
    </message>
    <message>
        <source>The local store was written by a newer version of Nolvar (%1): it is kept as it is, and history, dictionary, snippets and notes are kept in memory only and are lost on quit. Update Nolvar to use it again.</source>
        <translation>Yerel depo Nolvar&apos;ın daha yeni bir sürümü tarafından yazılmış (%1): olduğu gibi bırakıldı; geçmiş, sözlük, parçacıklar ve notlar yalnızca bellekte tutuluyor ve çıkışta kaybolacak. Yeniden kullanmak için Nolvar&apos;ı güncelleyin.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1) and could not be moved aside: settings are kept in memory only and are lost on quit.</source>
        <translation>Ayarlar dosyası güvenle okunamadı (%1) ve kenara alınamadı: ayarlar yalnızca bellekte tutuluyor ve çıkışta kaybolacak.</translation>
    </message>
    <message>
        <source>The settings file could not be read safely (%1): it was kept as %2 and Nolvar starts with its default settings.</source>
        <translation>Ayarlar dosyası güvenle okunamadı (%1): %2 olarak saklandı ve Nolvar varsayılan ayarlarla başlıyor.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1) and was left as it is: Nolvar keeps its settings.</source>
        <translation>Nolvar çalışırken ayarlar dosyasında yapılan bir değişiklik güvenle okunamadı (%1) ve olduğu gibi bırakıldı: Nolvar ayarlarını koruyor.</translation>
    </message>
    <message>
        <source>A change made to the settings file while Nolvar was running could not be read safely (%1): it was kept as %2 and Nolvar keeps its settings.</source>
        <translation>Nolvar çalışırken ayarlar dosyasında yapılan bir değişiklik güvenle okunamadı (%1): %2 olarak saklandı ve Nolvar ayarlarını koruyor.</translation>
    </message>
</context>
<context>
    <name>AppEditorRows</name>
    <message>
        <source>GLOBAL</source>
        <translation>GENEL</translation>
    </message>
    <message>
        <source>%1 MIN</source>
        <translation>%1 DK</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1 SN</translation>
    </message>
    <message>
        <source>Tell Nolvar how to polish in this app.</source>
        <translation>Nolvar&apos;a bu uygulamada nasıl iyileştireceğini söyleyin.</translation>
    </message>
    <message>
        <source>clipboard-only delivery</source>
        <translation>yalnızca pano ile teslim</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>bu uygulama</translation>
    </message>
    <message>
        <source>this app’s built-in behaviour</source>
        <translation>bu uygulamanın yerleşik davranışı</translation>
    </message>
    <message>
        <source>global settings</source>
        <translation>genel ayarlar</translation>
    </message>
    <message>
        <source>global auto-send</source>
        <translation>genel otomatik gönderme</translation>
    </message>
</context>
<context>
    <name>AppListRow</name>
    <message>
        <source>Remove app</source>
        <translation>Uygulamayı kaldır</translation>
    </message>
</context>
<context>
    <name>AppListenModeModel</name>
    <message>
        <source>GLOBAL</source>
        <translation>GENEL</translation>
    </message>
</context>
<context>
    <name>AppListenModeSection</name>
    <message>
        <source>Listen mode in this app</source>
        <translation>Bu uygulamadaki dinleme modu</translation>
    </message>
    <message>
        <source>When the mic should be hot in this app. Global follows Settings → Activation → Mode; choosing a mode here overrides it for this app.</source>
        <translation>Bu uygulamada mikrofonun ne zaman açık olacağı. Genel, Ayarlar → Etkinleştirme → Mod&apos;u izler; burada bir mod seçmek bu uygulama için onun yerine geçer.</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>Add an app</source>
        <translation>Uygulama ekle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Uygulama ara…</translation>
    </message>
    <message>
        <source>LOCKED</source>
        <translation>KİLİTLİ</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditor</name>
    <message>
        <source>Polish intensity</source>
        <translation>İyileştirme yoğunluğu</translation>
    </message>
    <message>
        <source>Polish using</source>
        <translation>İyileştirme yöntemi</translation>
    </message>
    <message>
        <source>Use global default</source>
        <translation>Genel varsayılanı kullan</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation in this app. One paragraph max.</source>
        <translation>Nolvar&apos;a bu uygulamada dikteyi nasıl yeniden yazacağını sade bir dille anlatın. En fazla bir paragraf.</translation>
    </message>
    <message>
        <source>Paste a few real messages you’ve written in %1. Nolvar will mimic the voice on polish.</source>
        <translation>%1 içinde yazdığınız birkaç gerçek mesajı yapıştırın. Nolvar iyileştirirken bu üslubu taklit eder.</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Örneği kaldır</translation>
    </message>
    <message>
        <source>Paste a message…</source>
        <translation>Bir mesaj yapıştırın…</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Örnek ekle</translation>
    </message>
    <message>
        <source>Pause windows</source>
        <translation>Duraklama pencereleri</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Yapıştırdıktan sonra</translation>
    </message>
    <message>
        <source>Use inherited default</source>
        <translation>Devralınan varsayılanı kullan</translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation>SEÇİLİ</translation>
    </message>
    <message>
        <source>Post-action delay</source>
        <translation>Sonraki eylem gecikmesi</translation>
    </message>
    <message>
        <source>Wait after Ctrl+V before pressing the selected action in this app. Raise it for Electron/WebView apps if Send beats paste.</source>
        <translation>Bu uygulamada Ctrl+V&apos;den sonra seçili eyleme basmadan önce bekleme süresi. Electron/WebView uygulamalarında gönderme yapıştırmadan önce gerçekleşiyorsa artırın.</translation>
    </message>
    <message>
        <source>Reset to auto</source>
        <translation>Otomatiğe sıfırla</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>Uygulamayı kaldır</translation>
    </message>
    <message>
        <source>Whatever’s selected in the Polish pane.</source>
        <translation>İyileştirme bölmesinde seçili olan.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Özel iyileştirme istemi</translation>
    </message>
    <message>
        <source>My voice samples</source>
        <translation>Ses örneklerim</translation>
    </message>
</context>
<context>
    <name>AppSettingsEditorModel</name>
    <message>
        <source>Always render output in English.</source>
        <translation>Çıktıyı her zaman İngilizce ver.</translation>
    </message>
    <message>
        <source>Keep the original language.</source>
        <translation>Özgün dili koru.</translation>
    </message>
    <message>
        <source>Paste real messages — Nolvar mimics the voice.</source>
        <translation>Gerçek mesajlar yapıştırın; Nolvar üslubu taklit eder.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples saved.</source>
        <translation>
            <numerusform>%n örnek kaydedildi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Currently %1 from %2.</source>
        <translation>Şu anda %1, kaynak: %2.</translation>
    </message>
    <message>
        <source>AUTO %1 ms</source>
        <translation>OTOMATİK %1 ms</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Pause BETWEEN sentences (stitch window)</source>
        <translation>Cümleler ARASI duraklama (birleştirme penceresi)</translation>
    </message>
    <message>
        <source>After the recorder closes, how long before paste fires. Starting a new sentence inside this window merges both into one paste.</source>
        <translation>Kayıt kapandıktan sonra yapıştırmanın ne kadar bekleyeceği. Bu pencere içinde yeni bir cümleye başlarsanız ikisi tek yapıştırmada birleşir.</translation>
    </message>
    <message>
        <source>Max dictation length</source>
        <translation>En uzun dikte süresi</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation in this app. Above this Nolvar force-stops even mid-sentence. GLOBAL = inherit the value from Settings → Voice.</source>
        <translation>Bu uygulamada tek bir dikte için kesin sınır. Bu aşılınca Nolvar cümle ortasında bile durur. GENEL = değeri Ayarlar → Ses&apos;ten devralır.</translation>
    </message>
    <message>
        <source>Pause INSIDE a sentence</source>
        <translation>Cümle İÇİ duraklama</translation>
    </message>
    <message>
        <source>How long of a mid-sentence silence before the recorder closes. Bigger = pause-and-think without splitting.</source>
        <translation>Kayıt kapanmadan önce cümle ortasında ne kadar sessizlik olabileceği. Büyük değer = bölmeden durup düşünebilirsiniz.</translation>
    </message>
    <message>
        <source>Render output in your second language (see Voice → Languages I speak). Falls back to English.</source>
        <translation>Çıktıyı ikinci dilinizde verir (bkz. Ses → Konuştuğum diller). Yoksa İngilizce.</translation>
    </message>
</context>
<context>
    <name>AppUpdateService</name>
    <message>
        <source>6 hours</source>
        <translation>6 saat</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 sürümüne güncelle</translation>
    </message>
    <message>
        <source>Ready %1</source>
        <translation>Hazır: %1</translation>
    </message>
    <message>
        <source>From your package manager</source>
        <translation>Paket yöneticinizden</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Denetim başarısız</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Denetleniyor...</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Güncel</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>%1 sürümü kullanılabilir.</translation>
    </message>
    <message>
        <source>Version %1 is downloaded and ready to install.</source>
        <translation>%1 sürümü indirildi ve kurulmaya hazır.</translation>
    </message>
    <message>
        <source>The Nolvar updater checks for updates about every %1.</source>
        <translation>Nolvar güncelleyicisi güncellemeleri yaklaşık %1 arayla denetler.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Güncellemeler kapalı (geliştirme)</translation>
    </message>
    <message>
        <source>Contacting the update server.</source>
        <translation>Güncelleme sunucusuna bağlanılıyor…</translation>
    </message>
    <message>
        <source>This build is the latest one the update server offers.</source>
        <translation>Bu derleme, güncelleme sunucusunun sunduğu en yeni derleme.</translation>
    </message>
    <message>
        <source>Development builds never update themselves. Set nolvar.updates.allowInDevelopmentBuild to true to check for updates in this build.</source>
        <translation>Geliştirme derlemeleri kendilerini asla güncellemez. Bu derlemede güncellemeleri denetlemek için nolvar.updates.allowInDevelopmentBuild değerini true yapın.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsModel</name>
    <message>
        <source>Switch chat by voice</source>
        <translation>Sesle sohbet değiştir</translation>
    </message>
    <message>
        <source>Say “switch to chat about X”. Finds and opens the chat by name.</source>
        <translation>“switch to chat about X” deyin. Sohbeti adıyla bulup açar.</translation>
    </message>
</context>
<context>
    <name>AppVoiceCommandsSection</name>
    <message>
        <source>Voice commands in this app</source>
        <translation>Bu uygulamadaki sesli komutlar</translation>
    </message>
    <message>
        <source>Custom trigger phrases</source>
        <translation>Özel tetikleyici ifadeler</translation>
    </message>
    <message>
        <source>Comma-separated. Mapped to chat-switch alongside the built-in phrase “switch to chat”.</source>
        <translation>Virgülle ayrılır. Yerleşik “switch to chat” ifadesi gibi sohbet değiştirir.</translation>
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
        <translation>%1 odaktayken Nolvar&apos;ı uyandıran ifadeler. “nolvar”, “hey nolvar” vb. varsayılan olarak her yerde çalışır; bunlar yalnızca bu uygulama için ekleyebileceğiniz ek ifadelerdir.</translation>
    </message>
    <message>
        <source>No custom wake words yet. Add one below — e.g. “%1” or any phrase you’d say to dictate into this app.</source>
        <translation>Henüz özel uyandırma sözcüğü yok. Aşağıdan bir tane ekleyin; ör. “%1” ya da bu uygulamada dikte etmek için söyleyeceğiniz herhangi bir ifade.</translation>
    </message>
    <message>
        <source>Listening — say it now</source>
        <translation>Dinleniyor; şimdi söyleyin</translation>
    </message>
    <message>
        <source>Detected!</source>
        <translation>Algılandı!</translation>
    </message>
    <message>
        <source>Didn’t catch it — adjust pronunciation or try a longer phrase</source>
        <translation>Anlaşılamadı; telaffuzu değiştirin ya da daha uzun bir ifade deneyin</translation>
    </message>
    <message>
        <source>(silence — speak now)</source>
        <translation>(sessizlik; şimdi konuşun)</translation>
    </message>
    <message>
        <source>(no transcript)</source>
        <translation>(döküm yok)</translation>
    </message>
    <message>
        <source>Only English speech is heard on Linux: a phrase in another language is kept, but a test of it will not match.</source>
        <translation>Linux&apos;ta yalnızca İngilizce konuşma duyulur: başka dildeki bir ifade saklanır, ancak sınaması eşleşmez.</translation>
    </message>
    <message>
        <source>Wake-word detector isn’t running. To test, either switch your global mode to Wake Word in Settings → Activation → Mode, or bring %1 to the front so its own mode applies.</source>
        <translation>Uyandırma sözcüğü algılayıcısı çalışmıyor. Denemek için Ayarlar → Etkinleştirme → Mod&apos;da genel modu Uyandırma sözcüğü yapın ya da uygulamaya özel ayarının devreye girmesi için %1 uygulamasını öne getirin.</translation>
    </message>
    <message>
        <source>The detector picks the wake words of the app in front when it hears one. This test only watches what is heard so far, so it works even while Nolvar is in front.</source>
        <translation>Algılayıcı, bir uyandırma sözcüğü duyduğunda öndeki uygulamanın sözcüklerini kullanır. Bu test yalnızca o ana kadar duyulanı izler; bu yüzden Nolvar öndeyken de çalışır.</translation>
    </message>
</context>
<context>
    <name>AppWakeWordsSection</name>
    <message>
        <source>Wake words for this app</source>
        <translation>Bu uygulamanın uyandırma sözcükleri</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Dinleniyor…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Sına</translation>
    </message>
    <message>
        <source>Remove wake word</source>
        <translation>Uyandırma sözcüğünü kaldır</translation>
    </message>
    <message>
        <source>Add a wake word for this app…</source>
        <translation>Bu uygulama için uyandırma sözcüğü ekle…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Close test</source>
        <translation>Sınamayı kapat</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Hedef: </translation>
    </message>
    <message>
        <source>Heard: </source>
        <translation>Duyulan: </translation>
    </message>
</context>
<context>
    <name>AppcastReader</name>
    <message>
        <source>The update feed holds no channel.</source>
        <translation>Güncelleme akışında hiç kanal yok.</translation>
    </message>
</context>
<context>
    <name>AppcastUpdater</name>
    <message>
        <source>The update feed must be served over HTTPS.</source>
        <translation>Güncelleme akışı HTTPS üzerinden sunulmalıdır.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MB; it was not read.</source>
        <translation>Güncelleme akışı 1 MB&apos;tan büyük; okunmadı.</translation>
    </message>
    <message>
        <source>The update feed answered with status %1.</source>
        <translation>Güncelleme akışı %1 durumuyla yanıt verdi.</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Güncelleme akışı okunamadı: %1</translation>
    </message>
    <message>
        <source>The update feed offers a release whose signed details do not hold; it was ignored.</source>
        <translation>Güncelleme akışı, imzalı ayrıntıları tutmayan bir sürüm sunuyor; yok sayıldı.</translation>
    </message>
    <message>
        <source>The update archive must be served over HTTPS.</source>
        <translation>Güncelleme arşivi HTTPS üzerinden sunulmalıdır.</translation>
    </message>
    <message>
        <source>The update archive is too large.</source>
        <translation>Güncelleme arşivi çok büyük.</translation>
    </message>
    <message>
        <source>There is no folder to keep the update in.</source>
        <translation>Güncellemeyi saklayacak klasör yok.</translation>
    </message>
    <message>
        <source>The update archive is larger than the feed says; it was discarded.</source>
        <translation>Güncelleme arşivi akışta belirtilenden büyük; atıldı.</translation>
    </message>
    <message>
        <source>The update archive answered with status %1.</source>
        <translation>Güncelleme arşivi %1 durumuyla yanıt verdi.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>Güncelleme %1 konumuna kaydedilemedi.</translation>
    </message>
    <message>
        <source>The update archive’s signature is not valid; it was discarded.</source>
        <translation>Güncelleme arşivinin imzası geçerli değil; atıldı.</translation>
    </message>
</context>
<context>
    <name>AppleUser</name>
    <message>
        <source>Nolvar user</source>
        <translation>Nolvar kullanıcısı</translation>
    </message>
</context>
<context>
    <name>ApplicationShell</name>
    <message>
        <source>Sign-in kept for this session only</source>
        <translation>Oturum yalnızca bu oturum için saklandı</translation>
    </message>
    <message>
        <source>Your desktop has no secret store (such as GNOME Keyring or KWallet), so Nolvar keeps your sign-in in memory and you will sign in again after a restart.</source>
        <translation>Masaüstünüzde bir parola deposu (GNOME Anahtarlığı veya KWallet gibi) yok; bu yüzden Nolvar oturumunuzu bellekte tutar ve yeniden başlattıktan sonra yeniden oturum açmanız gerekir.</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>Anahtarlığın kilitli</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring. Unlock it and Nolvar signs you back in by itself.</source>
        <translation>Nolvar oturum açma bilgini anahtarlığında saklar. Kilidini aç, Nolvar oturumunu kendiliğinden yeniden açar.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering</source>
        <translation>Anahtarlığın yanıt vermiyor</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which isn’t answering yet. Nolvar keeps trying and signs you back in by itself once it answers.</source>
        <translation>Nolvar oturum açma bilgini henüz yanıt vermeyen anahtarlığında saklar. Nolvar denemeye devam eder ve yanıt verdiğinde oturumunu kendiliğinden yeniden açar.</translation>
    </message>
</context>
<context>
    <name>AppsPane</name>
    <message>
        <source>Apps</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Per-app writing style, translate target, and post-paste action. Defaults are sensible — touch only what you want different in a specific app.</source>
        <translation>Uygulamaya özel yazım üslubu, çeviri hedefi ve yapıştırma sonrası eylem. Varsayılanlar makuldür; yalnızca belirli bir uygulamada farklı olmasını istediğiniz şeyi değiştirin.</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Uygulama ekle…</translation>
    </message>
    <message>
        <source>Select an app on the left to edit its settings.</source>
        <translation>Ayarlarını düzenlemek için soldan bir uygulama seçin.</translation>
    </message>
    <message>
        <source>No apps configured yet.</source>
        <translation>Henüz yapılandırılmış uygulama yok.</translation>
    </message>
    <message>
        <source>Tap “+ Add app” on the left to pick which apps Nolvar should treat with custom dictation behaviour.</source>
        <translation>Nolvar&apos;ın hangi uygulamalarda özel dikte davranışı uygulayacağını seçmek için soldaki “+ Uygulama ekle”ye dokunun.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Everything set for this app is deleted, and Nolvar treats it with your defaults again.</source>
        <translation>Bu uygulama için ayarlanan her şey silinir ve Nolvar onu yeniden varsayılan ayarlarınla ele alır.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>AudioInputDeviceService</name>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>%1 (system default)</source>
        <translation>%1 (sistem varsayılanı)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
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
        <translation>Giriş ses biçimi kullanılamıyor (%1 Hz / %2 kanal).</translation>
    </message>
</context>
<context>
    <name>AudioRecorderTexts</name>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Mikrofon izni verilmedi</translation>
    </message>
    <message>
        <source>Input audio format unavailable (read raised on torn-down route).</source>
        <translation>Giriş ses biçimi kullanılamıyor (kapatılmış yolda okuma hatası).</translation>
    </message>
    <message>
        <source>Couldn’t prepare the recorder: %1</source>
        <translation>Kaydedici hazırlanamadı: %1</translation>
    </message>
    <message>
        <source>Couldn’t start recording: %1</source>
        <translation>Kayıt başlatılamadı: %1</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Mikrofon izni reddedildi.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Zaten kayıt yapılıyor.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Etkin kayıt oturumu yok.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder: %1</source>
        <translation>Kayıtlar klasörü oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>Couldn’t save the recording: %1</source>
        <translation>Kayıt saklanamadı: %1</translation>
    </message>
    <message>
        <source>Audio system is waking up — try again in a moment</source>
        <translation>Ses sistemi açılıyor; birazdan yeniden deneyin</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Kaydedici</translation>
    </message>
    <message>
        <source>Records hotkey dictations from the microphone.</source>
        <translation>Kısayol tuşuyla yapılan dikteleri mikrofondan kaydeder.</translation>
    </message>
    <message>
        <source>The recording was cancelled before it started.</source>
        <translation>Kayıt başlamadan iptal edildi.</translation>
    </message>
</context>
<context>
    <name>AuthServiceError</name>
    <message>
        <source>The sign-in request was rejected. Try again.</source>
        <translation>Oturum açma isteği reddedildi. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar geçersiz bir oturum açma yanıtı döndürdü. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Nolvar&apos;a ulaşılamadı. Bağlantınızı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Sign-in is temporarily unavailable.</source>
        <translation>Oturum açma geçici olarak kullanılamıyor.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable.</source>
        <translation>Google ile oturum açma geçici olarak kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>AutocompleteBlockList</name>
    <message>
        <source>Password manager</source>
        <translation>Parola yöneticisi</translation>
    </message>
    <message>
        <source>Crypto wallet</source>
        <translation>Kripto cüzdanı</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Uçbirim</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Kod düzenleyici</translation>
    </message>
    <message>
        <source>VPN client</source>
        <translation>VPN istemcisi</translation>
    </message>
    <message>
        <source>Encrypted notes</source>
        <translation>Şifreli notlar</translation>
    </message>
    <message>
        <source>Financial app</source>
        <translation>Finans uygulaması</translation>
    </message>
    <message>
        <source>System security</source>
        <translation>Sistem güvenliği</translation>
    </message>
    <message>
        <source>Security-sensitive</source>
        <translation>Güvenlik açısından hassas</translation>
    </message>
</context>
<context>
    <name>AutocompletePane</name>
    <message>
        <source>Smart Typing</source>
        <translation>Akıllı Yazım</translation>
    </message>
    <message>
        <source>AI-powered autocomplete that learns your style from your previous polished dictations. Suggestions appear in a dropdown near your cursor — press Tab to accept the first one or Ctrl+1-Ctrl+4 to pick another.</source>
        <translation>Önceki iyileştirilmiş diktelerinizden üslubunuzu öğrenen yapay zekâ destekli otomatik tamamlama. Öneriler imlecin yanında bir listede görünür; ilkini kabul etmek için Tab&apos;a, başka birini seçmek için Ctrl+1-Ctrl+4&apos;e basın.</translation>
    </message>
    <message>
        <source>MASTER SWITCH</source>
        <translation>ANA ANAHTAR</translation>
    </message>
    <message>
        <source>Smart typing suggestions</source>
        <translation>Akıllı yazım önerileri</translation>
    </message>
    <message>
        <source>PER-APP BEHAVIOUR</source>
        <translation>UYGULAMAYA ÖZEL DAVRANIŞ</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>%1 is locked for security</source>
        <translation>%1 güvenlik nedeniyle kilitli</translation>
    </message>
    <message>
        <source>Autocomplete behaviour for %1</source>
        <translation>%1 için otomatik tamamlama davranışı</translation>
    </message>
    <message>
        <source>Remove %1 from autocomplete list</source>
        <translation>%1 uygulamasını otomatik tamamlama listesinden kaldır</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Listeden kaldır</translation>
    </message>
    <message>
        <source>Add app…</source>
        <translation>Uygulama ekle…</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>GELİŞMİŞ</translation>
    </message>
    <message>
        <source>PRIVACY &amp; DATA</source>
        <translation>GİZLİLİK VE VERİLER</translation>
    </message>
    <message>
        <source>Suggestions are generated using up to 30 most recent polished dictations per app, processed by our LLM provider with strict no-storage policy. Keystrokes never leave your device except as the context window sent for completion.</source>
        <translation>Öneriler, uygulama başına en son 30 iyileştirilmiş dikteye kadar kullanılarak üretilir ve katı saklamama ilkesine sahip LLM sağlayıcımız tarafından işlenir. Tuş vuruşlarınız, tamamlama için gönderilen bağlam dışında aygıtınızdan asla çıkmaz.</translation>
    </message>
    <message>
        <source>Reset autocomplete settings…</source>
        <translation>Otomatik tamamlama ayarlarını sıfırla…</translation>
    </message>
    <message>
        <source>Alternatives shown</source>
        <translation>Gösterilen alternatifler</translation>
    </message>
    <message>
        <source>Trigger delay</source>
        <translation>Tetikleme gecikmesi</translation>
    </message>
    <message>
        <source>Verbose logging</source>
        <translation>Ayrıntılı günlük</translation>
    </message>
    <message>
        <source>Add app to autocomplete list</source>
        <translation>Otomatik tamamlama listesine uygulama ekle</translation>
    </message>
    <message>
        <source>Reset all autocomplete settings?</source>
        <translation>Tüm otomatik tamamlama ayarları sıfırlansın mı?</translation>
    </message>
    <message>
        <source>This clears the global toggle, per-app overrides, and tunables. Personalization data on the backend is NOT affected.</source>
        <translation>Bu işlem genel anahtarı, uygulamaya özel ayarları ve ince ayarları temizler. Sunucudaki kişiselleştirme verileri ETKİLENMEZ.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>How many suggestion options appear in the dropdown.</source>
        <translation>Açılır listede kaç öneri görüneceği.</translation>
    </message>
    <message>
        <source>Time the typing pause needs to be before suggestions appear.</source>
        <translation>Öneriler görünmeden önce yazmaya ne kadar ara verilmesi gerektiği.</translation>
    </message>
    <message>
        <source>Write every autocomplete event to nolvar-debug.jsonl. For diagnostics only — leave off.</source>
        <translation>Her otomatik tamamlama olayını nolvar-debug.jsonl dosyasına yazar. Yalnızca tanılama için; kapalı bırakın.</translation>
    </message>
</context>
<context>
    <name>AutocompletePaneTexts</name>
    <message>
        <source>%1 · permanently locked</source>
        <translation>%1 · kalıcı olarak kilitli</translation>
    </message>
    <message>
        <source>Suggestions appear as you type.</source>
        <translation>Öneriler siz yazarken görünür.</translation>
    </message>
    <message>
        <source>Nolvar works as a regular dictation app. No keystroke capture, no autocomplete UI.</source>
        <translation>Nolvar sıradan bir dikte uygulaması gibi çalışır. Tuş yakalama yok, otomatik tamamlama arayüzü yok.</translation>
    </message>
    <message>
        <source>Fast (100ms)</source>
        <translation>Hızlı (100 ms)</translation>
    </message>
    <message>
        <source>Balanced (200ms)</source>
        <translation>Dengeli (200 ms)</translation>
    </message>
    <message>
        <source>Calm (300ms)</source>
        <translation>Sakin (300 ms)</translation>
    </message>
    <message>
        <source>Lazy (500ms)</source>
        <translation>Ağır (500 ms)</translation>
    </message>
</context>
<context>
    <name>AutocompletePerAppOverride</name>
    <message>
        <source>Use global</source>
        <translation>Geneli kullan</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Locked (security)</source>
        <translation>Kilitli (güvenlik)</translation>
    </message>
</context>
<context>
    <name>BackendDeployment</name>
    <message>
        <source>This copy of Nolvar has no backend configured. Set NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL and NOLVAR_APP_SECRET in the environment, or as CMake cache values when building, then start Nolvar again.</source>
        <translation>Bu Nolvar kopyasında yapılandırılmış bir sunucu yok. NOLVAR_BACKEND_URL, NOLVAR_WEB_AUTH_URL ve NOLVAR_APP_SECRET değerlerini ortamda ya da derlerken CMake önbellek değeri olarak ayarlayın, sonra Nolvar&apos;ı yeniden başlatın.</translation>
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
        <translation>Kod çözme başarısız: %1</translation>
    </message>
    <message>
        <source>Backend secret is not configured (NOLVAR_APP_SECRET).</source>
        <translation>Sunucu gizli anahtarı yapılandırılmamış (NOLVAR_APP_SECRET).</translation>
    </message>
</context>
<context>
    <name>BuiltInCommandsModel</name>
    <message>
        <source>Apps</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakalama</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Pencereler</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Gezinme</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medya</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
</context>
<context>
    <name>BuiltInVoiceCommand</name>
    <message>
        <source>Open app</source>
        <translation>Uygulama aç</translation>
    </message>
    <message>
        <source>Run shortcut</source>
        <translation>Kısayol çalıştır</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>Web araması</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Web sitesi aç</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekran görüntüsü</translation>
    </message>
    <message>
        <source>Full screenshot</source>
        <translation>Tam ekran görüntüsü</translation>
    </message>
    <message>
        <source>Selection screenshot</source>
        <translation>Seçim ekran görüntüsü</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Sonraki sekme</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Önceki sekme</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Yeni sekme</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>Sekmeyi kapat</translation>
    </message>
    <message>
        <source>Reopen tab</source>
        <translation>Sekmeyi yeniden aç</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Sayfayı yenile</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Adres çubuğu</translation>
    </message>
    <message>
        <source>Window left</source>
        <translation>Pencere sola</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation>Pencere sağa</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Pencereyi büyüt</translation>
    </message>
    <message>
        <source>Center window</source>
        <translation>Pencereyi ortala</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Pencereyi küçült</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Pencereyi kapat</translation>
    </message>
    <message>
        <source>Hide app</source>
        <translation>Uygulamayı gizle</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Volume max</source>
        <translation>Ses en yüksek</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Sesi aç</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Sesi kıs</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Ekranı kilitle</translation>
    </message>
    <message>
        <source>Display sleep</source>
        <translation>Ekranı uyut</translation>
    </message>
    <message>
        <source>Brightness up</source>
        <translation>Parlaklığı artır</translation>
    </message>
    <message>
        <source>Brightness down</source>
        <translation>Parlaklığı azalt</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Send / Enter</source>
        <translation>Gönder / Enter</translation>
    </message>
    <message>
        <source>Nolvar, open app…</source>
        <translation>Nolvar, open app…</translation>
    </message>
    <message>
        <source>Activate app</source>
        <translation>Uygulamayı etkinleştirir</translation>
    </message>
    <message>
        <source>Nolvar, run shortcut…</source>
        <translation>Nolvar, run shortcut…</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>Masaüstü kısayolları</translation>
    </message>
    <message>
        <source>Nolvar, google…</source>
        <translation>Nolvar, google…</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>Arama URL&apos;si</translation>
    </message>
    <message>
        <source>Nolvar, open website…</source>
        <translation>Nolvar, open website…</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Varsayılan tarayıcı</translation>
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
        <translation>Pencere yöneticisiyle boyutlandırma</translation>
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
        <translation>Pencere yöneticisiyle küçültme</translation>
    </message>
    <message>
        <source>Nolvar, close window</source>
        <translation>Nolvar, close window</translation>
    </message>
    <message>
        <source>Window manager close</source>
        <translation>Pencere yöneticisiyle kapatma</translation>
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
        <translation>Tam ekranı aç/kapat</translation>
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
        <translation>Bir adım</translation>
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
        <translation>16 adım yukarı</translation>
    </message>
    <message>
        <source>Nolvar, mute</source>
        <translation>Nolvar, mute</translation>
    </message>
    <message>
        <source>Mute toggle</source>
        <translation>Sessizi aç/kapat</translation>
    </message>
    <message>
        <source>Nolvar, lock screen</source>
        <translation>Nolvar, lock screen</translation>
    </message>
    <message>
        <source>Screen saver lock</source>
        <translation>Ekran koruyucu kilidi</translation>
    </message>
    <message>
        <source>Nolvar, turn off display</source>
        <translation>Nolvar, turn off display</translation>
    </message>
    <message>
        <source>Display power off</source>
        <translation>Ekranı kapatma</translation>
    </message>
    <message>
        <source>Nolvar, brightness up</source>
        <translation>Nolvar, brightness up</translation>
    </message>
    <message>
        <source>Brightness key</source>
        <translation>Parlaklık tuşu</translation>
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
        <translation>Giriş düğümünün ses birimi yok</translation>
    </message>
    <message>
        <source>Input device override failed for primary safe input (status %1); refusing Bluetooth default</source>
        <translation>Birincil güvenli giriş için giriş aygıtı seçimi başarısız oldu (durum %1); Bluetooth varsayılanı reddediliyor</translation>
    </message>
    <message>
        <source>Microphone permission not granted</source>
        <translation>Mikrofon izni verilmedi</translation>
    </message>
    <message>
        <source>VPIO not allowed on this route: %1</source>
        <translation>Bu yolda VPIO&apos;ya izin verilmiyor: %1</translation>
    </message>
    <message>
        <source>Another VPIO lease is active: %1</source>
        <translation>Başka bir VPIO kullanımı etkin: %1</translation>
    </message>
    <message>
        <source>Tap install failed: %1</source>
        <translation>Dinleme noktası kurulamadı: %1</translation>
    </message>
    <message>
        <source>AudioInputBusService is not running</source>
        <translation>AudioInputBusService çalışmıyor</translation>
    </message>
    <message>
        <source>Bus paused for system sleep</source>
        <translation>Veri yolu sistem uykusu nedeniyle duraklatıldı</translation>
    </message>
</context>
<context>
    <name>CapabilityDispatcher</name>
    <message>
        <source>Couldn’t pull a search query out of the voice command.</source>
        <translation>Sesli komuttan bir arama sorgusu çıkarılamadı.</translation>
    </message>
</context>
<context>
    <name>CaptureMessages</name>
    <message>
        <source>Didn’t catch any speech — try again.</source>
        <translation>Hiç konuşma duyulmadı; yeniden deneyin.</translation>
    </message>
    <message>
        <source>No audio from mic — %1 may be using it. Try quitting it.</source>
        <translation>Mikrofondan ses gelmiyor; %1 kullanıyor olabilir. Kapatmayı deneyin.</translation>
    </message>
    <message>
        <source>No audio from mic — check your desktop’s sound settings → Input.</source>
        <translation>Mikrofondan ses gelmiyor; masaüstünüzün ses ayarlarını → Giriş bölümünü denetleyin.</translation>
    </message>
    <message>
        <source>another app</source>
        <translation>başka bir uygulama</translation>
    </message>
    <message>
        <source>Couldn’t start the microphone — try again.</source>
        <translation>Mikrofon başlatılamadı; yeniden deneyin.</translation>
    </message>
    <message>
        <source>Took too long — try again.</source>
        <translation>Çok uzun sürdü; yeniden deneyin.</translation>
    </message>
    <message>
        <source>Microphone permission was revoked.</source>
        <translation>Mikrofon izni geri alındı.</translation>
    </message>
    <message>
        <source>Speech Recognition permission was revoked.</source>
        <translation>Konuşma Tanıma izni geri alındı.</translation>
    </message>
    <message>
        <source>Accessibility permission was revoked.</source>
        <translation>Erişilebilirlik izni geri alındı.</translation>
    </message>
    <message>
        <source>Keyboard access was revoked.</source>
        <translation>Klavye erişimi geri alındı.</translation>
    </message>
</context>
<context>
    <name>ChatSwitchExecutor</name>
    <message>
        <source>Accessibility permission is required to control other apps.</source>
        <translation>Diğer uygulamaları denetlemek için Erişilebilirlik izni gerekir.</translation>
    </message>
    <message>
        <source>Empty search query — couldn’t extract chat name from voice command.</source>
        <translation>Arama sorgusu boş; sesli komuttan sohbet adı çıkarılamadı.</translation>
    </message>
    <message>
        <source>Failed to send keyboard shortcut to target app.</source>
        <translation>Klavye kısayolu hedef uygulamaya gönderilemedi.</translation>
    </message>
    <message>
        <source>Failed to paste search query into target app.</source>
        <translation>Arama sorgusu hedef uygulamaya yapıştırılamadı.</translation>
    </message>
    <message>
        <source>Failed to commit search.</source>
        <translation>Arama onaylanamadı.</translation>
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
        <translation>Ad</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekran görüntüsü</translation>
    </message>
    <message>
        <source>Trigger phrases</source>
        <translation>Tetikleyici ifadeler</translation>
    </message>
    <message>
        <source>Key sequence</source>
        <translation>Tuş dizisi</translation>
    </message>
    <message>
        <source>ctrl+shift+5, space</source>
        <translation>ctrl+shift+5, space</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>take a screenshot, screenshot</source>
        <translation>ekran görüntüsü al, ekran görüntüsü</translation>
    </message>
</context>
<context>
    <name>CommandEditorModel</name>
    <message>
        <source>Edit Command</source>
        <translation>Komutu Düzenle</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Yeni Komut</translation>
    </message>
</context>
<context>
    <name>CommandsView</name>
    <message>
        <source>· Commands</source>
        <translation>· Komutlar</translation>
    </message>
    <message>
        <source>Voice keys for power users.</source>
        <translation>İleri düzey kullanıcılar için sesli tuşlar.</translation>
    </message>
    <message>
        <source>%1 built-in · %2 custom</source>
        <translation>%1 yerleşik · %2 özel</translation>
    </message>
    <message>
        <source>New Command</source>
        <translation>Yeni Komut</translation>
    </message>
    <message>
        <source>Add custom command</source>
        <translation>Özel komut ekle</translation>
    </message>
    <message>
        <source>Custom macros</source>
        <translation>Özel makrolar</translation>
    </message>
    <message>
        <source>No custom macros yet</source>
        <translation>Henüz özel makro yok</translation>
    </message>
    <message>
        <source>Your voice-triggered key sequences will appear here.</source>
        <translation>Sesle tetiklenen tuş dizileriniz burada görünecek.</translation>
    </message>
    <message>
        <source>Edit command</source>
        <translation>Komutu düzenle</translation>
    </message>
    <message>
        <source>Delete command</source>
        <translation>Komutu sil</translation>
    </message>
    <message>
        <source>Click again to delete</source>
        <translation>Silmek için yeniden tıklayın</translation>
    </message>
</context>
<context>
    <name>ContinuousDictation</name>
    <message>
        <source>Voiceprint missing</source>
        <translation>Ses izi eksik</translation>
    </message>
    <message>
        <source>Enroll in Settings → Voice → Voice profile before using continuous mode</source>
        <translation>Sürekli modu kullanmadan önce Ayarlar → Ses → Ses profili&apos;nden ses profilinizi oluşturun</translation>
    </message>
    <message>
        <source>Ambient mic failed</source>
        <translation>Ortam mikrofonu başarısız</translation>
    </message>
    <message>
        <source>Voice command failed</source>
        <translation>Sesli komut başarısız</translation>
    </message>
    <message>
        <source>Mic input is too quiet (%1%)</source>
        <translation>Mikrofon girişi çok sessiz (%%1)</translation>
    </message>
    <message>
        <source>Open your desktop’s sound settings → Input and raise the input level to ~75%. Recognition won’t work below ~25%.</source>
        <translation>Masaüstünüzün ses ayarlarını → Giriş bölümünü açıp giriş düzeyini yaklaşık yüzde 75&apos;e çıkarın. Tanıma yüzde 25&apos;in altında çalışmaz.</translation>
    </message>
    <message>
        <source>Couldn’t deliver dictation</source>
        <translation>Dikte teslim edilemedi</translation>
    </message>
    <message>
        <source>Target app wasn’t foreground when paste fired.</source>
        <translation>Yapıştırma sırasında hedef uygulama önde değildi.</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Ayarlar → Ses → Ses profili&apos;nden ses profilinizi yeniden oluşturun</translation>
    </message>
    <message>
        <source>Transcribe failed</source>
        <translation>Döküm başarısız</translation>
    </message>
</context>
<context>
    <name>DictationModeTexts</name>
    <message>
        <source>Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste itself. Enroll your voice in Voice → Voice profile first.</source>
        <translation>Her zaman açık mod bir ses profili GEREKTİRİR; o olmadan odadaki her ses kendiliğinden yapıştırılır. Önce Ses → Ses profili&apos;nden ses profilinizi oluşturun.</translation>
    </message>
    <message>
        <source>Wake-word is paused while on-device speech is unsafe on this audio route. Always-on and the hotkey still work.</source>
        <translation>Bu ses yolunda cihaz üzerinde konuşma tanıma güvenli olmadığından uyandırma sözcüğü duraklatıldı. Her zaman açık mod ve kısayol tuşu çalışmaya devam eder.</translation>
    </message>
    <message>
        <source>%1 permission is required before switching dictation modes.</source>
        <translation>Dikte modunu değiştirmeden önce %1 izni gerekir.</translation>
    </message>
</context>
<context>
    <name>DictationQuitGate</name>
    <message>
        <source>Finishing your dictation</source>
        <translation>Dikteniz tamamlanıyor</translation>
    </message>
    <message numerus="yes">
        <source>Nolvar quits as soon as the dictation under way has been delivered, or after %n second(s) at the latest.</source>
        <translation>
            <numerusform>Nolvar, süren dikte teslim edilir edilmez, en geç %n saniye sonra kapanacak.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictationReadiness</name>
    <message>
        <source>Required service is unavailable: %1</source>
        <translation>Gerekli hizmet kullanılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>DictationRemoteFlow</name>
    <message>
        <source>The voice command failed.</source>
        <translation>Sesli komut başarısız oldu.</translation>
    </message>
</context>
<context>
    <name>DictationRow</name>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
</context>
<context>
    <name>DictationSource</name>
    <message>
        <source>Command</source>
        <translation>Komut</translation>
    </message>
</context>
<context>
    <name>DictionaryEditorSheet</name>
    <message>
        <source>Edit word</source>
        <translation>Sözcüğü düzenle</translation>
    </message>
    <message>
        <source>Teach Nolvar a word</source>
        <translation>Nolvar&apos;a bir sözcük öğretin</translation>
    </message>
    <message>
        <source>Tell Nolvar what to write when it hears something.</source>
        <translation>Nolvar&apos;a bir şey duyduğunda ne yazacağını söyleyin.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>WHEN NOLVAR HEARS</source>
        <translation>NOLVAR ŞUNU DUYDUĞUNDA</translation>
    </message>
    <message>
        <source>what you say</source>
        <translation>söylediğiniz</translation>
    </message>
    <message>
        <source>what Nolvar writes</source>
        <translation>Nolvar&apos;ın yazdığı</translation>
    </message>
    <message>
        <source>WHAT NOLVAR HEARS</source>
        <translation>NOLVAR&apos;IN DUYDUĞU</translation>
    </message>
    <message>
        <source>acme</source>
        <translation>acme</translation>
    </message>
    <message>
        <source>WHAT IT WRITES</source>
        <translation>YAZDIĞI</translation>
    </message>
    <message>
        <source>Acme</source>
        <translation>Acme</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>KATEGORİ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>GELİŞMİŞ</translation>
    </message>
    <message>
        <source>pronunciation hint · spelling variants</source>
        <translation>telaffuz ipucu · yazım varyantları</translation>
    </message>
    <message>
        <source>SOUNDS LIKE</source>
        <translation>ŞÖYLE OKUNUR</translation>
    </message>
    <message>
        <source>ak-mee</source>
        <translation>ek-mi</translation>
    </message>
    <message>
        <source>ALIASES</source>
        <translation>TAKMA ADLAR</translation>
    </message>
    <message>
        <source>Comma-separated. Other spellings that should map here.</source>
        <translation>Virgülle ayrılmış. Buraya eşlenecek diğer yazımlar.</translation>
    </message>
    <message>
        <source>Save word</source>
        <translation>Sözcüğü kaydet</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>İki alanı da doldurun</translation>
    </message>
    <message>
        <source>If speech recognition mis-hears the term — type how it sounds.</source>
        <translation>Konuşma tanıma terimi yanlış duyarsa, nasıl okunduğunu yazın.</translation>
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
        <translation>Sözlük dışa aktarılamadı: %1</translation>
    </message>
</context>
<context>
    <name>DictionaryListView</name>
    <message>
        <source>· Dictionary</source>
        <translation>· Sözlük</translation>
    </message>
    <message>
        <source>Names &amp; terms.</source>
        <translation>Adlar ve terimler.</translation>
    </message>
    <message>
        <source>Polish respects every word you teach it.</source>
        <translation>İyileştirme, öğrettiğiniz her sözcüğe uyar.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>CSV içe aktar…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV dışa aktar…</translation>
    </message>
    <message>
        <source>+  Add word</source>
        <translation>+  Sözcük ekle</translation>
    </message>
    <message numerus="yes">
        <source>words</source>
        <extracomment>The word under the number of dictionary words, in the form that number takes.</extracomment>
        <translation>
            <numerusform>sözcük</numerusform>
        </translation>
    </message>
    <message>
        <source>you taught</source>
        <translation>sizin öğrettiğiniz</translation>
    </message>
    <message>
        <source>auto-learned</source>
        <translation>kendiliğinden öğrenilen</translation>
    </message>
    <message>
        <source>LIVE IN POLISH</source>
        <translation>İYİLEŞTİRMEDE ETKİN</translation>
    </message>
    <message>
        <source>Active on every dictation</source>
        <translation>Her diktede etkin</translation>
    </message>
    <message>
        <source>Opens the suggestion review deck</source>
        <translation>Öneri inceleme destesini açar</translation>
    </message>
    <message>
        <source>Nolvar noticed patterns in your dictations.</source>
        <translation>Nolvar diktelerinizde örüntüler fark etti.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Gözden geçir</translation>
    </message>
    <message>
        <source>Search words, replacements, aliases…</source>
        <translation>Sözcük, değiştirme, takma ad ara…</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Henüz sözcük yok</translation>
    </message>
    <message>
        <source>Nolvar learns as you go.</source>
        <translation>Nolvar siz kullandıkça öğrenir.</translation>
    </message>
    <message>
        <source>When you correct a misheard word it lands here. Or add a name, brand, or term up front.</source>
        <translation>Yanlış duyulan bir sözcüğü düzelttiğinizde buraya düşer. Ya da bir adı, markayı veya terimi baştan ekleyin.</translation>
    </message>
    <message>
        <source>Add your first word</source>
        <translation>İlk sözcüğünüzü ekleyin</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>“%1” için eşleşme yok.</translation>
    </message>
    <message>
        <source>No words match those filters.</source>
        <translation>Bu süzgeçlere uyan sözcük yok.</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Süzgeçleri sıfırla</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>OTOMATİK</translation>
    </message>
    <message>
        <source>TAUGHT</source>
        <translation>ÖĞRETİLEN</translation>
    </message>
    <message>
        <source>sounds like</source>
        <translation>şöyle okunur</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Sözlüğü dışa aktar</translation>
    </message>
    <message numerus="yes">
        <source>%n dictionary suggestions to review</source>
        <translation>
            <numerusform>Gözden geçirilecek %n sözlük önerisi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n things I’d like to learn</source>
        <translation>
            <numerusform>Öğrenmek istediğim %n şey</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n aliases</source>
        <translation>
            <numerusform>%n takma ad</numerusform>
        </translation>
    </message>
    <message>
        <source>BUILT IN</source>
        <translation>YERLEŞİK</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Diğer işlemler</translation>
    </message>
</context>
<context>
    <name>DictionarySuggestion</name>
    <message>
        <source>%1 times, last %2</source>
        <translation>%1 kez, son: %2</translation>
    </message>
</context>
<context>
    <name>EndWordError</name>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Ses motoru başarısız: %1</translation>
    </message>
    <message>
        <source>End-word watcher is paused on Bluetooth audio routes.</source>
        <translation>Bluetooth ses yollarında bitiş sözcüğü dinleme duraklatılır.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Konuşma Tanıma izni reddedildi.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Mikrofon izni reddedildi.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>Bu dil için konuşma tanıma kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>EndWordWatcher</name>
    <message>
        <source>End words</source>
        <translation>Bitiş sözcükleri</translation>
    </message>
    <message>
        <source>Closes a hands-free dictation when you say an end word.</source>
        <translation>Bir bitiş sözcüğü söylediğinizde eller serbest dikteyi kapatır.</translation>
    </message>
</context>
<context>
    <name>ExecutionErrorTexts</name>
    <message>
        <source>Couldn’t find %1.</source>
        <translation>%1 bulunamadı.</translation>
    </message>
    <message>
        <source>Couldn’t open %1.</source>
        <translation>%1 açılamadı.</translation>
    </message>
    <message>
        <source>Couldn’t find shortcut %1.</source>
        <translation>%1 kısayolu bulunamadı.</translation>
    </message>
    <message>
        <source>Couldn’t run shortcut %1.</source>
        <translation>%1 kısayolu çalıştırılamadı.</translation>
    </message>
    <message>
        <source>Accessibility permission is required to run keyboard commands.</source>
        <translation>Klavye komutlarını çalıştırmak için Erişilebilirlik izni gerekir.</translation>
    </message>
    <message>
        <source>Couldn’t create the keyboard event.</source>
        <translation>Klavye olayı oluşturulamadı.</translation>
    </message>
    <message>
        <source>Tell Nolvar which app to open.</source>
        <translation>Nolvar&apos;a hangi uygulamayı açacağını söyleyin.</translation>
    </message>
    <message>
        <source>Tell Nolvar which shortcut to run.</source>
        <translation>Nolvar&apos;a hangi kısayolu çalıştıracağını söyleyin.</translation>
    </message>
    <message>
        <source>Tell Nolvar what to search for.</source>
        <translation>Nolvar&apos;a ne arayacağını söyleyin.</translation>
    </message>
    <message>
        <source>Couldn’t find a focused window.</source>
        <translation>Odaktaki pencere bulunamadı.</translation>
    </message>
    <message>
        <source>Couldn’t lock the screen: the desktop has no screen locker that answered.</source>
        <translation>Ekran kilitlenemedi: masaüstünde yanıt veren bir ekran kilidi yok.</translation>
    </message>
    <message>
        <source>Couldn’t turn the display off: the display has no power management.</source>
        <translation>Ekran kapatılamadı: ekranın güç yönetimi yok.</translation>
    </message>
    <message>
        <source>Couldn’t change the volume: no sound output is available.</source>
        <translation>Ses düzeyi değiştirilemedi: kullanılabilir ses çıkışı yok.</translation>
    </message>
</context>
<context>
    <name>FirstAppChoices</name>
    <message>
        <source>Use global: %1</source>
        <translation>Geneli kullan: %1</translation>
    </message>
    <message>
        <source>Always On here</source>
        <translation>Burada Her Zaman Açık</translation>
    </message>
    <message>
        <source>Wake Word here</source>
        <translation>Burada Uyandırma Sözcüğü</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard here</source>
        <translation>Burada Dokunmatik Yüzey / Klavye</translation>
    </message>
    <message>
        <source>Follow the mode you just chose for the whole desktop.</source>
        <translation>Tüm masaüstü için az önce seçtiğiniz modu izler.</translation>
    </message>
    <message>
        <source>This app can capture hands-free when it is focused.</source>
        <translation>Bu uygulama odaktayken eller serbest yakalama yapabilir.</translation>
    </message>
    <message>
        <source>This app waits for a trigger phrase before dictation.</source>
        <translation>Bu uygulama dikteden önce bir tetikleyici ifade bekler.</translation>
    </message>
    <message>
        <source>This app only records from the touchpad hold or the hotkey.</source>
        <translation>Bu uygulama yalnızca dokunmatik yüzey basılı tutulunca veya kısayol tuşuyla kayıt yapar.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepModel</name>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Kısa bir güncelleme: taslak hazır. Sonraki adımlarda anlaşabilmemiz için bu öğleden sonra gönderiyorum.</translation>
    </message>
    <message>
        <source>Start speaking, then pause to finish. If recording does not start, click Start recording.</source>
        <translation>Konuşmaya başlayın, bitirmek için duraklayın. Kayıt başlamazsa Kaydı başlat&apos;a tıklayın.</translation>
    </message>
    <message>
        <source>Say the wake word, then your message. Pause to finish, or click Start recording to try it here.</source>
        <translation>Uyandırma sözcüğünü, ardından mesajınızı söyleyin. Bitirmek için duraklayın ya da burada denemek için Kaydı başlat&apos;a tıklayın.</translation>
    </message>
    <message>
        <source>Click Start recording, speak, then click Finish recording. You can also use your usual keyboard or pointer shortcut.</source>
        <translation>Kaydı başlat&apos;a tıklayın, konuşun, ardından Kaydı bitir&apos;e tıklayın. Her zamanki klavye veya işaretçi kısayolunuzu da kullanabilirsiniz.</translation>
    </message>
    <message>
        <source>Use example result</source>
        <translation>Örnek sonucu kullan</translation>
    </message>
    <message>
        <source>Finish recording</source>
        <translation>Kaydı bitir</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar adada kayda henüz başlayamadı. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>No speech was detected. Try again.</source>
        <translation>Konuşma algılanmadı. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Wake word is too short. Use at least %1 characters.</source>
        <translation>Uyandırma sözcüğü çok kısa. En az %1 karakter kullanın.</translation>
    </message>
    <message>
        <source>That wake word already works everywhere. Add a different app-specific phrase, or leave this blank.</source>
        <translation>Bu uyandırma sözcüğü zaten her yerde çalışıyor. Uygulamaya özel farklı bir ifade ekleyin ya da boş bırakın.</translation>
    </message>
    <message>
        <source>Record the final onboarding phrase before saving the app setup.</source>
        <translation>Uygulama kurulumunu kaydetmeden önce son tanıtım ifadesini kaydedin.</translation>
    </message>
    <message>
        <source>Write in my natural voice for this app. Keep it concise, warm, and ready to send.</source>
        <translation>Bu uygulamada doğal sesimle yaz. Kısa, sıcak ve gönderilmeye hazır olsun.</translation>
    </message>
    <message>
        <source>No voice profile could be made: no speaker model is installed on this computer. Your app setup is saved, and dictation by keyboard or pointer works as usual.</source>
        <translation>Ses profili oluşturulamadı: bu bilgisayarda kurulu konuşmacı modeli yok. Uygulama kurulumunuz kaydedildi; klavye veya işaretçiyle dikte her zamanki gibi çalışır.</translation>
    </message>
    <message>
        <source>%1 follows the global mode. %2</source>
        <translation>%1 genel modu izler. %2</translation>
    </message>
    <message>
        <source>Couldn’t save the voiceprint yet. Try recording the final phrase again.</source>
        <translation>Ses izi henüz kaydedilemedi. Son ifadeyi yeniden kaydetmeyi deneyin.</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no voice profile could be made. Keyboard mode stays on.</source>
        <translation>Her Zaman Açık yalnızca sizin sesinizi dinler ve ses profili oluşturulamadı. Klavye modu açık kalır.</translation>
    </message>
    <message>
        <source>Address people the way I would in this app. Keep it concise, warm, and ready to send.</source>
        <translation>Bu uygulamada insanlara benim hitap edeceğim gibi hitap et. Kısa, sıcak ve gönderilmeye hazır olsun.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Kişisel talimat</translation>
    </message>
    <message>
        <source>One final phrase</source>
        <translation>Son bir ifade</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Kurulumu bitir</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Ses izi kaydediliyor...</translation>
    </message>
    <message>
        <source>Save app setup</source>
        <translation>Uygulama kurulumunu kaydet</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Always On listens only for your voice, and no speaker model is installed to tell it from others. The Nolvar user guide says where to put one.</source>
        <translation>Her Zaman Açık yalnızca sizin sesinizi dinler ve onu başkalarından ayırt edecek konuşmacı modeli kurulu değil. Nereye koyacağınız Nolvar kullanım kılavuzunda anlatılıyor.</translation>
    </message>
</context>
<context>
    <name>FirstAppStepView</name>
    <message>
        <source>Tune your first app.</source>
        <translation>İlk uygulamanızı ayarlayın.</translation>
    </message>
    <message>
        <source>Choose one app, set how messages should sound there, decide how Nolvar starts, then pick what happens after paste.</source>
        <translation>Bir uygulama seçin, oradaki mesajların nasıl duyulacağını belirleyin, Nolvar&apos;ın nasıl başlayacağına karar verin, ardından yapıştırmadan sonra ne olacağını seçin.</translation>
    </message>
    <message>
        <source>Your apps</source>
        <translation>Uygulamalarınız</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Uygulama ara</translation>
    </message>
    <message>
        <source>Pick an app to configure.</source>
        <translation>Yapılandırmak için bir uygulama seçin.</translation>
    </message>
    <message>
        <source>This first profile becomes the template for how per-app settings work later.</source>
        <translation>Bu ilk profil, uygulamaya özel ayarların sonraki işleyişi için şablon olur.</translation>
    </message>
    <message>
        <source>Your personal writing style</source>
        <translation>Kişisel yazım üslubunuz</translation>
    </message>
    <message>
        <source>Review each setting, or keep the defaults and press Next.</source>
        <translation>Her ayarı gözden geçirin ya da varsayılanları koruyup İleri&apos;ye basın.</translation>
    </message>
    <message>
        <source>Tone &amp; writing style</source>
        <translation>Ton ve yazım üslubu</translation>
    </message>
    <message>
        <source>How Nolvar starts here</source>
        <translation>Nolvar burada nasıl başlar</translation>
    </message>
    <message>
        <source>What happens after paste</source>
        <translation>Yapıştırdıktan sonra ne olur</translation>
    </message>
    <message>
        <source>Try your app setup</source>
        <translation>Uygulama kurulumunuzu deneyin</translation>
    </message>
    <message>
        <source>Start with how Nolvar should rewrite text in %1. Use a tone preset for speed, or a personal instruction when the app needs a specific address style.</source>
        <translation>Nolvar&apos;ın %1 içinde metni nasıl yeniden yazacağıyla başlayın. Hız için bir ton ön ayarı, uygulama belirli bir hitap biçimi istiyorsa kişisel talimat kullanın.</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>bu uygulama</translation>
    </message>
    <message>
        <source>Use a tone preset</source>
        <translation>Ton ön ayarı kullan</translation>
    </message>
    <message>
        <source>Pick a simple register for this app.</source>
        <translation>Bu uygulama için basit bir üslup seçin.</translation>
    </message>
    <message>
        <source>Personal instruction</source>
        <translation>Kişisel talimat</translation>
    </message>
    <message>
        <source>Describe how Nolvar should address people and polish text here.</source>
        <translation>Nolvar&apos;ın burada insanlara nasıl hitap edeceğini ve metni nasıl iyileştireceğini anlatın.</translation>
    </message>
    <message>
        <source>Override the global mode only when this app needs different behavior. If you choose Wake Word, you can add a phrase that works only here.</source>
        <translation>Genel modu yalnızca bu uygulama farklı davranış gerektiriyorsa geçersiz kılın. Uyandırma Sözcüğü&apos;nü seçerseniz yalnızca burada çalışan bir ifade ekleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Custom wake word for this app</source>
        <translation>Bu uygulamaya özel uyandırma sözcüğü</translation>
    </message>
    <message>
        <source>Example: nolvar notes</source>
        <translation>Örnek: nolvar notlar</translation>
    </message>
    <message>
        <source>Brand wake words still work everywhere; this one is extra for %1.</source>
        <translation>Marka uyandırma sözcükleri her yerde çalışmaya devam eder; bu, %1 için ektir.</translation>
    </message>
    <message>
        <source>Leave this off for documents. Choose Enter when a pasted message should send in most chat apps, or pick the app-specific shortcut that matches this app.</source>
        <translation>Belgeler için kapalı bırakın. Yapıştırılan mesajın çoğu sohbet uygulamasında gönderilmesi gerekiyorsa Enter&apos;ı ya da bu uygulamaya uyan özel kısayolu seçin.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Şöyle bir şey söyleyin</translation>
    </message>
    <message>
        <source>Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.</source>
        <translation>Kısa bir güncelleme: taslak hazır. Sonraki adımlarda anlaşabilmemiz için bu öğleden sonra gönderiyorum.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>İşleniyor...</translation>
    </message>
    <message>
        <source>Message received</source>
        <translation>Mesaj alındı</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Mesajınız</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Son hâliyle yazınız burada görünecek.</translation>
    </message>
    <message>
        <source>Your test is complete. Save this app setup below, or try again.</source>
        <translation>Sınamanız tamamlandı. Uygulama kurulumunu aşağıdan kaydedin ya da yeniden deneyin.</translation>
    </message>
    <message>
        <source>Speak one message, check the result here, then save this app setup.</source>
        <translation>Bir mesaj söyleyin, sonucu burada denetleyin, ardından bu uygulama kurulumunu kaydedin.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Uygulama ara…</translation>
    </message>
    <message>
        <source>No applications found on this computer.</source>
        <translation>Bu bilgisayarda uygulama bulunamadı.</translation>
    </message>
    <message>
        <source>No application matches “%1”.</source>
        <translation>“%1” ile eşleşen uygulama yok.</translation>
    </message>
</context>
<context>
    <name>ForceUpdateModel</name>
    <message>
        <source>Downloading…</source>
        <translation>İndiriliyor…</translation>
    </message>
    <message>
        <source>Ready — relaunching…</source>
        <translation>Hazır; yeniden başlatılıyor…</translation>
    </message>
    <message>
        <source>Checking for update…</source>
        <translation>Güncelleme denetleniyor…</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Derleme %1</translation>
    </message>
    <message>
        <source>Download from %1</source>
        <translation>%1 adresinden indir</translation>
    </message>
</context>
<context>
    <name>ForceUpdateOverlay</name>
    <message>
        <source>UPDATE REQUIRED</source>
        <translation>GÜNCELLEME GEREKLİ</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Güncelleme gerekli</translation>
    </message>
    <message>
        <source>A critical update is required to keep using Nolvar.</source>
        <translation>Nolvar&apos;ı kullanmaya devam etmek için kritik bir güncelleme gerekiyor.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Kurulu</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Gerekli</translation>
    </message>
</context>
<context>
    <name>GeekHUDModel</name>
    <message>
        <source>PAUSED · IN NOLVAR</source>
        <translation>DURAKLATILDI · NOLVAR&apos;DA</translation>
    </message>
    <message>
        <source>Service failed</source>
        <translation>Hizmet başarısız</translation>
    </message>
    <message>
        <source>Open Permissions to resolve this blocker.</source>
        <translation>Bu engeli çözmek için İzinler&apos;i açın.</translation>
    </message>
    <message>
        <source>Voiceprint missing</source>
        <translation>Ses izi eksik</translation>
    </message>
    <message>
        <source>Re-enroll in Settings → Voice → Voice profile</source>
        <translation>Ayarlar → Ses → Ses profili&apos;nden ses profilinizi yeniden oluşturun</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Sıfır KB</translation>
    </message>
    <message>
        <source>FAILED · %1</source>
        <translation>BAŞARISIZ · %1</translation>
    </message>
    <message>
        <source>WARMING…</source>
        <translation>HAZIRLANIYOR…</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>KULAKLIK · GÜVENLİ MİKROFON</translation>
    </message>
    <message>
        <source>STITCHING</source>
        <translation>BİRLEŞTİRİLİYOR</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>DİNLENİYOR</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>İYİLEŞTİRİLİYOR</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>BİTTİ</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>BAŞARISIZ</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>HAZIR</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>KAPALI</translation>
    </message>
    <message>
        <source>Sending 15 min report...</source>
        <translation>15 dk raporu gönderiliyor...</translation>
    </message>
    <message>
        <source>Report sent %1 · stored yes</source>
        <translation>Rapor gönderildi %1 · kaydedildi evet</translation>
    </message>
    <message>
        <source>Report sent %1 · stored no</source>
        <translation>Rapor gönderildi %1 · kaydedildi hayır</translation>
    </message>
    <message>
        <source>Report failed: %1</source>
        <translation>Rapor başarısız: %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDUpdateBadge</name>
    <message>
        <source>Check for updates. %1</source>
        <translation>Güncellemeleri denetle. %1</translation>
    </message>
</context>
<context>
    <name>GeekHUDView</name>
    <message>
        <source>VERIFY</source>
        <translation>DOĞRULA</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation>KAL</translation>
    </message>
    <message>
        <source>SPEECH</source>
        <translation>KONUŞMA</translation>
    </message>
    <message>
        <source>SILERO</source>
        <translation>SILERO</translation>
    </message>
    <message>
        <source>TRUST</source>
        <translation>GÜVEN</translation>
    </message>
    <message>
        <source>Drag the panel to move it</source>
        <translation>Taşımak için paneli sürükleyin</translation>
    </message>
    <message>
        <source>%1 · DEV</source>
        <translation>%1 · GELİŞTİRME</translation>
    </message>
    <message>
        <source>SENDING</source>
        <translation>GÖNDERİLİYOR</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>RAPOR</translation>
    </message>
    <message>
        <source>Send a redacted 15-minute report with logs and mic diagnostics; no audio is attached</source>
        <translation>Günlükler ve mikrofon tanılamasıyla anonimleştirilmiş 15 dakikalık bir rapor gönderin; ses eklenmez</translation>
    </message>
    <message>
        <source>Expand HUD</source>
        <translation>HUD&apos;u genişlet</translation>
    </message>
    <message>
        <source>Collapse HUD</source>
        <translation>HUD&apos;u daralt</translation>
    </message>
    <message>
        <source>Reset audio engine</source>
        <translation>Ses motorunu sıfırla</translation>
    </message>
    <message>
        <source>Pause always-listening</source>
        <translation>Sürekli dinlemeyi duraklat</translation>
    </message>
    <message>
        <source>Resume always-listening</source>
        <translation>Sürekli dinlemeyi sürdür</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Kapatmak için tıklayın</translation>
    </message>
    <message>
        <source>MIC STUCK</source>
        <translation>MİKROFON TAKILDI</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MOD</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>MİK</translation>
    </message>
    <message>
        <source>Keep raw audio (2 h)</source>
        <translation>Ham sesi sakla (2 sa)</translation>
    </message>
    <message>
        <source>RECENT EVENTS</source>
        <translation>SON OLAYLAR</translation>
    </message>
    <message>
        <source>Retry this operation</source>
        <translation>Bu işlemi yeniden dene</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>GÖREVLER</translation>
    </message>
</context>
<context>
    <name>HomeGreetingModel</name>
    <message>
        <source>there</source>
        <translation>sana</translation>
    </message>
</context>
<context>
    <name>HomeHeader</name>
    <message>
        <source>NOLVAR · HOME</source>
        <translation>NOLVAR · GİRİŞ</translation>
    </message>
    <message>
        <source>Hey %1.</source>
        <translation>Selam %1.</translation>
    </message>
    <message>
        <source>Dictate anywhere with</source>
        <translation>Her yerde dikte edin:</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Nothing yet</source>
        <translation>Henüz bir şey yok</translation>
    </message>
    <message>
        <source>Speak your first one in.</source>
        <translation>İlkini söyleyin.</translation>
    </message>
    <message>
        <source>Hold %1 anywhere — Nolvar will polish what you say and paste it into the focused field. Recent dictations land here.</source>
        <translation>Herhangi bir yerde %1 tuşunu basılı tutun; Nolvar söylediklerinizi iyileştirip odaktaki alana yapıştırır. Son dikteler burada görünür.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaptureService</name>
    <message>
        <source>The recording was cancelled.</source>
        <translation>Kayıt iptal edildi.</translation>
    </message>
    <message>
        <source>Already recording.</source>
        <translation>Zaten kayıt yapılıyor.</translation>
    </message>
    <message>
        <source>Couldn’t create the recordings folder.</source>
        <translation>Kayıt klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>No active recording session.</source>
        <translation>Etkin kayıt oturumu yok.</translation>
    </message>
</context>
<context>
    <name>HotkeyCaveat</name>
    <message>
        <source>Not available on this desktop: the X server does not report this key.</source>
        <translation>Bu masaüstünde kullanılamaz: X sunucusu bu tuşu bildirmiyor.</translation>
    </message>
    <message>
        <source>Opens the window menu on GNOME, Xfce and Openbox, which then takes every key.</source>
        <translation>GNOME, Xfce ve Openbox&apos;ta pencere menüsünü açar; bu menü de ardından her tuşu yakalar.</translation>
    </message>
</context>
<context>
    <name>HotkeyPickerSheet</name>
    <message>
        <source>Choose hotkey</source>
        <translation>Kısayol tuşu seçin</translation>
    </message>
    <message>
        <source>Press anywhere to start dictating. Pick a combo that doesn’t conflict with the apps you use most.</source>
        <translation>Dikteye başlamak için herhangi bir yerde basın. En çok kullandığınız uygulamalarla çakışmayan bir tuş bileşimi seçin.</translation>
    </message>
</context>
<context>
    <name>HotkeyPreferenceService</name>
    <message>
        <source>Alt+Space</source>
        <translation>Alt+Boşluk</translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation>Ctrl+Boşluk</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Space</source>
        <translation>Ctrl+Shift+Boşluk</translation>
    </message>
    <message>
        <source>Alt+Shift+Space</source>
        <translation>Alt+Shift+Boşluk</translation>
    </message>
    <message>
        <source>Fn key</source>
        <translation>Fn tuşu</translation>
    </message>
</context>
<context>
    <name>InputModeStepModel</name>
    <message>
        <source>%1 permission is required for Always On. Grant it below, then pick Always On again.</source>
        <translation>Her Zaman Açık için %1 izni gerekir. Aşağıdan izin verin, ardından Her Zaman Açık&apos;ı yeniden seçin.</translation>
    </message>
</context>
<context>
    <name>InputModeStepView</name>
    <message>
        <source>Find your rhythm.</source>
        <translation>Ritminizi bulun.</translation>
    </message>
    <message>
        <source>Pick the global input mode for this computer. You can still override it later for specific apps.</source>
        <translation>Bu bilgisayar için genel giriş modunu seçin. Daha sonra belirli uygulamalar için yine de değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Her Zaman Açık</translation>
    </message>
    <message>
        <source>Hands-free. Nolvar listens for your enrolled voice and captures full utterances automatically.</source>
        <translation>Eller serbest. Nolvar profilinizdeki sesi dinler ve tam ifadeleri kendiliğinden yakalar.</translation>
    </message>
    <message>
        <source>Best when you want dictation to feel invisible.</source>
        <translation>Diktenin görünmez olmasını istiyorsanız en iyisi.</translation>
    </message>
    <message>
        <source>Wake Word</source>
        <translation>Uyandırma Sözcüğü</translation>
    </message>
    <message>
        <source>Say a trigger phrase first, then dictate. The mic is hot, but the capture waits for intent.</source>
        <translation>Önce bir tetikleyici ifade söyleyin, sonra dikte edin. Mikrofon açıktır ama yakalama niyetinizi bekler.</translation>
    </message>
    <message>
        <source>Touchpad / Keyboard</source>
        <translation>Dokunmatik Yüzey / Klavye</translation>
    </message>
    <message>
        <source>Push-to-talk. Double-press-hold on the touchpad or mouse, or hold %1, speak, release.</source>
        <translation>Bas-konuş. Dokunmatik yüzeyde veya farede çift basıp tutun ya da %1 tuşunu basılı tutun, konuşun, bırakın.</translation>
    </message>
    <message>
        <source>Best when you want explicit capture every time.</source>
        <translation>Her seferinde açık bir yakalama istiyorsanız en iyisi.</translation>
    </message>
    <message>
        <source>Always On is locked in. It arms itself automatically right after your voiceprint is saved at the First App step — until then Nolvar stays in push-to-talk.</source>
        <translation>Her Zaman Açık seçildi. İlk Uygulama adımında ses iziniz kaydedilir kaydedilmez kendiliğinden devreye girer; o zamana dek Nolvar bas-konuş modunda kalır.</translation>
    </message>
    <message>
        <source>This is the default for every app. The next setup step lets you tune one app differently, including a custom wake word and after-paste action.</source>
        <translation>Bu, her uygulama için varsayılandır. Sonraki kurulum adımında özel uyandırma sözcüğü ve yapıştırma sonrası eylem dahil bir uygulamayı farklı ayarlayabilirsiniz.</translation>
    </message>
    <message>
        <source>Best when you want hands-free, started by a spoken word.</source>
        <translation>Eller serbest, söylenen bir sözcükle başlayan kullanım için en iyisi.</translation>
    </message>
</context>
<context>
    <name>InsightsFigures</name>
    <message>
        <source>Casual</source>
        <translation>Gündelik</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Rahat iş</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Resmî</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesyonel</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Vurucu</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Komut</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 sa</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 dk</translation>
    </message>
</context>
<context>
    <name>InsightsHeatmapCard</name>
    <message>
        <source>30-DAY HEATMAP</source>
        <translation>30 GÜNLÜK ISI HARİTASI</translation>
    </message>
    <message>
        <source>less</source>
        <translation>az</translation>
    </message>
    <message>
        <source>more</source>
        <translation>çok</translation>
    </message>
</context>
<context>
    <name>InsightsModel</name>
    <message numerus="yes">
        <source>sessions</source>
        <extracomment>The word under the number of sessions, in the form that number takes.</extracomment>
        <translation>
            <numerusform>oturum</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 dk</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>· Insights</source>
        <translation>· İstatistikler</translation>
    </message>
    <message>
        <source>30 days of voice.</source>
        <translation>30 günlük ses.</translation>
    </message>
    <message>
        <source>Empty for now</source>
        <translation>Şimdilik boş</translation>
    </message>
    <message>
        <source>Dictate to fill these.</source>
        <translation>Doldurmak için dikte edin.</translation>
    </message>
    <message>
        <source>Once you dictate a few times, the breakdown lights up — total words, time saved, top apps, tones, and a 30-day heatmap.</source>
        <translation>Birkaç kez dikte ettiğinizde özet canlanır: toplam sözcük, kazanılan süre, en çok kullanılan uygulamalar, tonlar ve 30 günlük ısı haritası.</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>toplam sözcük</translation>
    </message>
    <message>
        <source>saved (typing)</source>
        <translation>kazanılan (yazma)</translation>
    </message>
    <message>
        <source>Top apps</source>
        <translation>En çok kullanılan uygulamalar</translation>
    </message>
    <message>
        <source>Your most-used hosts will appear here.</source>
        <translation>En çok kullandığınız uygulamalar burada görünecek.</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Tonlar</translation>
    </message>
    <message>
        <source>Most-applied tone presets.</source>
        <translation>En çok uygulanan ton ön ayarları.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageGroup</name>
    <message>
        <source>LANGUAGE</source>
        <translation>DİL</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Arayüz dili</translation>
    </message>
    <message>
        <source>Menus, settings, and the island. What you dictate in is separate — see Voice settings.</source>
        <translation>Menüler, ayarlar ve ada. Dikte ettiğiniz dil ayrıdır; Ses ayarlarına bakın.</translation>
    </message>
    <message>
        <source>The language Nolvar’s interface speaks — same fourteen as the website. Dictation understands your spoken languages either way.</source>
        <translation>Nolvar arayüzünün konuştuğu dil; web sitesindeki on dört dille aynı. Dikte, konuştuğunuz dilleri her durumda anlar.</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageModel</name>
    <message>
        <source>Match system</source>
        <translation>Sistemle aynı</translation>
    </message>
    <message>
        <source>Follows your system’s preferred language</source>
        <translation>Sisteminizin tercih ettiği dili izler</translation>
    </message>
</context>
<context>
    <name>InterfacePane</name>
    <message>
        <source>Interface</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Language and visual chrome around the assistant — backdrop and screen-edge glow. None of it affects dictation.</source>
        <translation>Asistanın çevresindeki dil ve görsel öğeler: arka plan ve ekran kenarı ışıltısı. Hiçbiri dikteyi etkilemez.</translation>
    </message>
    <message>
        <source>BACKDROP</source>
        <translation>ARKA PLAN</translation>
    </message>
    <message>
        <source>Ambient backdrop</source>
        <translation>Ortam arka planı</translation>
    </message>
    <message>
        <source>Slowly-drifting brand-coloured particles behind the main window. Visual only — no effect on dictation.</source>
        <translation>Ana pencerenin arkasında yavaşça süzülen marka renginde parçacıklar. Yalnızca görsel; dikteye etkisi yok.</translation>
    </message>
    <message>
        <source>OVERLAYS</source>
        <translation>KATMANLAR</translation>
    </message>
    <message>
        <source>Ambient screen glow</source>
        <translation>Ortam ekran ışıltısı</translation>
    </message>
    <message>
        <source>A 10-pixel gradient line at the top of the display that pulses with the assistant’s state. Always above all windows; click-through, never blocks interaction. Calm in idle, brighter when listening, cyan during transcription.</source>
        <translation>Ekranın üstünde, asistanın durumuyla atan 10 piksellik degrade bir çizgi. Her zaman tüm pencerelerin üstünde; tıklamaları geçirir, etkileşimi asla engellemez. Boştayken sakin, dinlerken daha parlak, döküm sırasında camgöbeği.</translation>
    </message>
</context>
<context>
    <name>IslandStore</name>
    <message>
        <source>Raw</source>
        <comment>Chip: revert to unpolished transcript</comment>
        <translation>Ham</translation>
    </message>
    <message>
        <source>Couldn’t paste — press Ctrl+Alt+V to insert it</source>
        <translation>Yapıştırılamadı; eklemek için Ctrl+Alt+V&apos;ye basın</translation>
    </message>
    <message>
        <source>Couldn’t change the text in the app</source>
        <translation>Uygulamadaki metin değiştirilemedi</translation>
    </message>
    <message>
        <source>Polish in language</source>
        <translation>İyileştirme dili</translation>
    </message>
    <message>
        <source>No languages set — open Settings → Voice → Languages I speak</source>
        <translation>Dil ayarlanmadı; Ayarlar → Ses → Konuştuğum diller&apos;i açın</translation>
    </message>
    <message>
        <source>Auto-detect (reset)</source>
        <translation>Otomatik algıla (sıfırla)</translation>
    </message>
    <message>
        <source>READY · CTRL+V TO PASTE</source>
        <translation>HAZIR · YAPIŞTIRMAK İÇİN CTRL+V</translation>
    </message>
    <message>
        <source>PASTED IN %1 · %2 AGAIN</source>
        <translation>YAPIŞTIRILDI: %1 · YENİDEN: %2</translation>
    </message>
    <message>
        <source>TAP A TONE TO RE-POLISH</source>
        <translation>YENİDEN İYİLEŞTİRMEK İÇİN BİR TONA DOKUNUN</translation>
    </message>
    <message>
        <source>Polishing</source>
        <translation>İyileştiriliyor</translation>
    </message>
    <message>
        <source>HEADSET · SAFE MIC</source>
        <translation>KULAKLIK · GÜVENLİ MİKROFON</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>İşleniyor</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Atlandı</translation>
    </message>
    <message>
        <source>Verifying voice</source>
        <translation>Ses doğrulanıyor</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Yazıya dökülüyor</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>Yapıştırma başarısız</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Yapıştırıldı</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Birleştiriliyor</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Ctrl+C %1</source>
        <translation>Ctrl+C %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>OTO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AÇIK</translation>
    </message>
    <message>
        <source>WAKE</source>
        <translation>SÖZCÜK</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TUŞ</translation>
    </message>
    <message>
        <source>Echo cancelling or noise suppression on your microphone may suppress your voice</source>
        <translation>Mikrofonunuzdaki yankı giderme veya gürültü bastırma sesinizi bastırabilir</translation>
    </message>
    <message>
        <source>Mic stopped — tap to restart</source>
        <translation>Mikrofon durdu; yeniden başlatmak için dokunun</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları Aç</translation>
    </message>
    <message>
        <source>No sound settings installed</source>
        <translation>Ses ayarları yüklü değil</translation>
    </message>
    <message>
        <source>fix</source>
        <translation>düzelt</translation>
    </message>
    <message>
        <source>Grant the required permission or open the system settings</source>
        <translation>Gereken izni ver veya sistem ayarlarını aç</translation>
    </message>
    <message>
        <source>reload</source>
        <translation>yenile</translation>
    </message>
    <message>
        <source>Restart the failed service</source>
        <translation>Başarısız olan hizmeti yeniden başlat</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>değiş</translation>
    </message>
    <message>
        <source>Switch listen mode</source>
        <translation>Dinleme modunu değiştir</translation>
    </message>
    <message>
        <source>enroll</source>
        <translation>profil</translation>
    </message>
    <message>
        <source>Enroll your voice so always-on dictation can identify you</source>
        <translation>Her zaman açık diktenin sizi tanıması için ses profilinizi oluşturun</translation>
    </message>
    <message>
        <source>Run the environment calibration wizard</source>
        <translation>Ortam ayarlama sihirbazını çalıştır</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>başlat</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Dinlemeyi yeniden başlat</translation>
    </message>
    <message>
        <source>rec</source>
        <translation>kayıt</translation>
    </message>
    <message>
        <source>Recording — speak now</source>
        <translation>Kaydediliyor; şimdi konuşun</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>iptal</translation>
    </message>
    <message>
        <source>Cancel and discard this dictation</source>
        <translation>İptal et ve bu dikteyi at</translation>
    </message>
    <message>
        <source>send</source>
        <translation>gönder</translation>
    </message>
    <message>
        <source>Stop recording and polish what was said</source>
        <translation>Kaydı durdur ve söyleneni iyileştir</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>durdur</translation>
    </message>
    <message>
        <source>Abort the polish — keeps you in the same context</source>
        <translation>İyileştirmeyi durdur; aynı bağlamda kalırsınız</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>ayarla</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>geri al</translation>
    </message>
    <message>
        <source>Undo — step back to the previous polish state</source>
        <translation>Geri al: önceki iyileştirme durumuna dön</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>yinele</translation>
    </message>
    <message>
        <source>Redo — step forward to the next polish state</source>
        <translation>Yinele: sonraki iyileştirme durumuna geç</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>kapat</translation>
    </message>
    <message>
        <source>Dismiss this answer</source>
        <translation>Bu yanıtı kapat</translation>
    </message>
    <message>
        <source>again</source>
        <translation>yeniden</translation>
    </message>
    <message>
        <source>Discard and start a new dictation</source>
        <translation>At ve yeni bir dikte başlat</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>kopyala</translation>
    </message>
    <message>
        <source>Copy the polished message to the clipboard</source>
        <translation>İyileştirilmiş mesajı panoya kopyala</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>yapıştr</translation>
    </message>
    <message>
        <source>Try pasting again into the current focused field</source>
        <translation>Odaktaki alana yeniden yapıştırmayı dene</translation>
    </message>
    <message>
        <source>Dismiss — your message stays on the clipboard, paste with Ctrl+Alt+V anywhere</source>
        <translation>Kapat: mesajınız panoda kalır, her yerde Ctrl+Alt+V ile yapıştırabilirsiniz</translation>
    </message>
    <message>
        <source>back</source>
        <translation>geri</translation>
    </message>
    <message>
        <source>Back to intensity</source>
        <translation>Yoğunluğa dön</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>uygula</translation>
    </message>
    <message>
        <source>Cancel and return to the answer</source>
        <translation>İptal et ve yanıta dön</translation>
    </message>
    <message>
        <source>next</source>
        <translation>ileri</translation>
    </message>
    <message>
        <source>Next: pick a tone</source>
        <translation>İleri: bir ton seçin</translation>
    </message>
    <message>
        <source>Something went wrong — see the message above</source>
        <translation>Bir sorun oluştu; yukarıdaki mesaja bakın</translation>
    </message>
    <message>
        <source>Dismiss this error</source>
        <translation>Bu hatayı kapat</translation>
    </message>
    <message>
        <source>Restart the microphone</source>
        <translation>Mikrofonu yeniden başlat</translation>
    </message>
    <message>
        <source>Polish follows the settings and writing samples of the app in front</source>
        <translation>İyileştirme, öndeki uygulamanın ayarlarına ve örneklerine göre yapılır</translation>
    </message>
    <message>
        <source>Paste the last Nolvar dictation again</source>
        <translation>Son Nolvar diktesini yeniden yapıştır</translation>
    </message>
    <message>
        <source>Translating into another language is not available yet</source>
        <translation>Başka bir dile çeviri henüz kullanılamıyor</translation>
    </message>
    <message>
        <source>Switch language for the next re-polish</source>
        <translation>Sonraki iyileştirmenin dilini değiştir</translation>
    </message>
    <message>
        <source>Language pinned: %1 — tap to change</source>
        <translation>Dil sabitlendi: %1; değiştirmek için dokunun</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>dil</translation>
    </message>
    <message>
        <source>Restarting the speech classifier…</source>
        <translation>Konuşma sınıflandırıcısı yeniden başlatılıyor…</translation>
    </message>
    <message>
        <source>Voice detection is offline — tap to restart</source>
        <translation>Ses algılama çevrimdışı; yeniden başlatmak için dokunun</translation>
    </message>
    <message>
        <source>Speaker gate dropped your last utterance — click to force-send it through</source>
        <translation>Ses filtresi son sözünüzü attı; yine de göndermek için tıklayın</translation>
    </message>
    <message>
        <source>Active app: %1</source>
        <translation>Etkin uygulama: %1</translation>
    </message>
    <message>
        <source>Polish in the voice of messages you’ve written in this app</source>
        <translation>Bu uygulamada yazdığınız mesajların üslubuyla iyileştir</translation>
    </message>
    <message>
        <source>Polish using your own free-form instruction for this app</source>
        <translation>Bu uygulama için kendi serbest talimatınızla iyileştir</translation>
    </message>
    <message>
        <source>Polish using my samples</source>
        <translation>Örneklerimle iyileştir</translation>
    </message>
    <message>
        <source>Polish using my custom prompt</source>
        <translation>Özel istemimle iyileştir</translation>
    </message>
    <message>
        <source>My samples</source>
        <translation>Örneklerim</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Revert to the unpolished transcribed text</source>
        <translation>İyileştirilmemiş döküm metnine dön</translation>
    </message>
    <message>
        <source>No specific tone — model uses a neutral register.</source>
        <translation>Belirli bir ton yok; model tarafsız bir üslup kullanır.</translation>
    </message>
    <message>
        <source>Use the global dictation mode</source>
        <translation>Genel dikte modunu kullan</translation>
    </message>
    <message>
        <source>Always listening in this app</source>
        <translation>Bu uygulamada her zaman dinle</translation>
    </message>
    <message>
        <source>Wait for the wake word in this app</source>
        <translation>Bu uygulamada uyandırma sözcüğünü bekle</translation>
    </message>
    <message>
        <source>Mic off in this app — hotkey only</source>
        <translation>Bu uygulamada mikrofon kapalı; yalnızca kısayol tuşu</translation>
    </message>
    <message>
        <source>Polish again at another intensity or tone, in the app you dictated into</source>
        <translation>Dikte ettiğiniz uygulamada başka bir yoğunluk veya tonla yeniden düzenle</translation>
    </message>
    <message>
        <source>Apply the changes and polish again in the app you dictated into</source>
        <translation>Değişiklikleri uygula ve dikte ettiğiniz uygulamada yeniden düzenle</translation>
    </message>
    <message>
        <source>tune</source>
        <translation>kalibre</translation>
    </message>
    <message>
        <source>wait…</source>
        <translation>bekle</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>resend</source>
        <translation>gönder</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Polish language</source>
        <translation>İyileştirme dili</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>PRIMARY</source>
        <translation>BİRİNCİL</translation>
    </message>
    <message>
        <source>Primary — wake-word listens in this language</source>
        <translation>Birincil: uyandırma sözcüğü bu dilde dinler</translation>
    </message>
    <message>
        <source>Make primary — wake-word listens in this language</source>
        <translation>Birincil yap: uyandırma sözcüğü bu dilde dinler</translation>
    </message>
</context>
<context>
    <name>LanguageStepView</name>
    <message>
        <source>Speak your language.</source>
        <translation>Kendi dilinizi konuşun.</translation>
    </message>
    <message>
        <source>Choose the languages you use. Your first choice becomes the default; you can add as many as you like.</source>
        <translation>Kullandığınız dilleri seçin. İlk seçiminiz varsayılan olur; istediğiniz kadar ekleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Find a language</source>
        <translation>Dil bul</translation>
    </message>
    <message>
        <source>PRIMARY</source>
        <translation>BİRİNCİL</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>“%1” ile eşleşen dil yok.</translation>
    </message>
    <message>
        <source>Your first pick is the primary dictation language.</source>
        <translation>İlk seçiminiz birincil dikte dilidir.</translation>
    </message>
</context>
<context>
    <name>LearnStepModel</name>
    <message>
        <source>Mode 1 · Touchpad / Keyboard</source>
        <translation>Mod 1 · Dokunmatik Yüzey / Klavye</translation>
    </message>
    <message>
        <source>Double-press. Speak. Release.</source>
        <translation>Çift basın. Konuşun. Bırakın.</translation>
    </message>
    <message>
        <source>Watch the gesture, then try it below with your touchpad or mouse. You can also hold %1 on your keyboard.</source>
        <translation>Hareketi izleyin, sonra aşağıda dokunmatik yüzeyiniz veya farenizle deneyin. Klavyenizde %1 tuşunu da basılı tutabilirsiniz.</translation>
    </message>
    <message>
        <source>With Nolvar, I double-click and hold, speak naturally, and release when the message is ready.</source>
        <translation>Nolvar ile çift tıklayıp basılı tutuyor, doğal konuşuyor ve mesaj hazır olunca bırakıyorum.</translation>
    </message>
    <message>
        <source>Double-press hold above</source>
        <translation>Yukarıda çift basıp tutun</translation>
    </message>
    <message>
        <source>Mode 2 · Wake Word</source>
        <translation>Mod 2 · Uyandırma Sözcüğü</translation>
    </message>
    <message>
        <source>Say the wake word, then dictate.</source>
        <translation>Uyandırma sözcüğünü söyleyin, sonra dikte edin.</translation>
    </message>
    <message>
        <source>Your wake word is the invitation. Say it, then speak naturally.</source>
        <translation>Uyandırma sözcüğünüz davetiyedir. Onu söyleyin, sonra doğal konuşun.</translation>
    </message>
    <message>
        <source>Help me turn rough speech into clear text that sounds like me.</source>
        <translation>Kaba konuşmamı bana benzeyen açık bir metne dönüştürmeme yardım et.</translation>
    </message>
    <message>
        <source>Arm wake word</source>
        <translation>Uyandırma sözcüğünü hazırla</translation>
    </message>
    <message>
        <source>Mode 3 · Always On</source>
        <translation>Mod 3 · Her Zaman Açık</translation>
    </message>
    <message>
        <source>Just start talking.</source>
        <translation>Konuşmaya başlayın, o kadar.</translation>
    </message>
    <message>
        <source>No keys, no wake word. Start speaking and pause when you’re done.</source>
        <translation>Tuş yok, uyandırma sözcüğü yok. Konuşmaya başlayın, bitince duraklayın.</translation>
    </message>
    <message>
        <source>When I just start talking, Nolvar listens for the end of my sentence and keeps the workflow moving.</source>
        <translation>Konuşmaya başladığımda Nolvar cümlemin sonunu bekler ve iş akışı sürer.</translation>
    </message>
    <message>
        <source>Just start talking</source>
        <translation>Konuşmaya başlayın, o kadar</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>dikte kısayol tuşu</translation>
    </message>
    <message>
        <source>While holding, say this</source>
        <translation>Basılı tutarken bunu söyleyin</translation>
    </message>
    <message>
        <source>Wake word + phrase</source>
        <translation>Uyandırma sözcüğü + ifade</translation>
    </message>
    <message>
        <source>Start speaking with this</source>
        <translation>Bununla konuşmaya başlayın</translation>
    </message>
    <message>
        <source>Say this</source>
        <translation>Bunu söyleyin</translation>
    </message>
    <message>
        <source>Hold inside the practice area while speaking. Release to finish the sample.</source>
        <translation>Konuşurken alıştırma alanının içinde basılı tutun. Örneği bitirmek için bırakın.</translation>
    </message>
    <message>
        <source>This shows hands-free capture: once armed, the island starts when voice appears and stops when you pause.</source>
        <translation>Eller serbest yakalama böyle çalışır: hazırlandıktan sonra ses gelince ada başlar, duraklayınca durur.</translation>
    </message>
    <message>
        <source>Speak naturally. This becomes part of the local voiceprint.</source>
        <translation>Doğal konuşun. Bu, yerel ses izinizin bir parçası olur.</translation>
    </message>
    <message>
        <source>Choose default mode</source>
        <translation>Varsayılan modu seç</translation>
    </message>
    <message>
        <source>Next mode</source>
        <translation>Sonraki mod</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Ses izi kaydediliyor...</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Adada bitirin</translation>
    </message>
    <message>
        <source>Saving voiceprint</source>
        <translation>Ses izi kaydediliyor</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kaydediliyor</translation>
    </message>
    <message>
        <source>Phrase added</source>
        <translation>İfade eklendi</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>Uyandırma sözcüğü bekleniyor</translation>
    </message>
    <message>
        <source>Wake word recognized</source>
        <translation>Uyandırma sözcüğü tanındı</translation>
    </message>
    <message>
        <source>Waiting for voice</source>
        <translation>Ses bekleniyor</translation>
    </message>
    <message>
        <source>Voice detected</source>
        <translation>Ses algılandı</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Recording in the island</source>
        <translation>Adada kaydediliyor</translation>
    </message>
    <message>
        <source>Sample added</source>
        <translation>Örnek eklendi</translation>
    </message>
    <message>
        <source>Listening for “%1”</source>
        <translation>“%1” dinleniyor</translation>
    </message>
    <message>
        <source>Armed for your voice</source>
        <translation>Sesiniz için hazır</translation>
    </message>
    <message>
        <source>Starting the listener…</source>
        <translation>Dinleyici başlatılıyor…</translation>
    </message>
    <message>
        <source>Arm Always On</source>
        <translation>Her Zaman Açık&apos;ı hazırla</translation>
    </message>
    <message>
        <source>Say “%1,” then the training phrase.</source>
        <translation>“%1,” deyin, ardından alıştırma ifadesini söyleyin.</translation>
    </message>
    <message>
        <source>Keep speaking naturally, then pause.</source>
        <translation>Doğal konuşmaya devam edin, sonra duraklayın.</translation>
    </message>
    <message>
        <source>Continue to the next mode.</source>
        <translation>Sonraki moda geçin.</translation>
    </message>
    <message>
        <source>Say “%1,” followed by the training phrase.</source>
        <translation>“%1,” deyin ve alıştırma ifadesiyle sürdürün.</translation>
    </message>
    <message>
        <source>The gate opened. The island is about to capture the phrase.</source>
        <translation>Kapı açıldı. Ada ifadeyi yakalamak üzere.</translation>
    </message>
    <message>
        <source>Start talking. Always On begins from voice activity instead of a button.</source>
        <translation>Konuşmaya başlayın. Her Zaman Açık bir düğmeyle değil, ses etkinliğiyle başlar.</translation>
    </message>
    <message>
        <source>Speech is present. The island is opening the capture.</source>
        <translation>Konuşma var. Ada yakalamayı açıyor.</translation>
    </message>
    <message>
        <source>Exactly like daily use: the listener wakes on the word, records your thought, and stops when you pause.</source>
        <translation>Günlük kullanımdaki gibi: dinleyici sözcükle uyanır, düşüncenizi kaydeder ve duraklayınca durur.</translation>
    </message>
    <message>
        <source>Listening starts automatically — just begin speaking. The button below re-arms it.</source>
        <translation>Dinleme kendiliğinden başlar; konuşmaya başlamanız yeterli. Aşağıdaki düğme onu yeniden hazırlar.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the phrase again.</source>
        <translation>Hiçbir şey duyulmadı. İfadeyi yeniden söyleyin.</translation>
    </message>
    <message>
        <source>This shows the wake word at work: first the wake word is recognized, then Nolvar records the thought that follows.</source>
        <translation>Uyandırma sözcüğü böyle çalışır: önce uyandırma sözcüğü tanınır, sonra Nolvar ardından gelen düşünceyi kaydeder.</translation>
    </message>
    <message>
        <source>Nolvar hasn’t heard “%1” yet; the wake word may not be recognized in every voice and language. Arm it with the button below, or skip this mode for now.</source>
        <translation>Nolvar henüz “%1” sözünü duymadı; uyandırma sözcüğü her seste ve dilde tanınmayabilir. Aşağıdaki düğmeyle etkinleştirin ya da bu modu şimdilik atlayın.</translation>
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
        <translation>Bu modu şimdilik atla</translation>
    </message>
    <message>
        <source>First say</source>
        <translation>Önce şunu söyleyin</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Then say</source>
        <translation>Sonra şunu söyleyin</translation>
    </message>
    <message>
        <source>Your words, ready to use</source>
        <translation>Sözleriniz, kullanıma hazır</translation>
    </message>
    <message>
        <source>Your onboarding message will appear here...</source>
        <translation>Tanıtım mesajınız burada görünecek...</translation>
    </message>
    <message>
        <source>Training message</source>
        <translation>Alıştırma mesajı</translation>
    </message>
    <message>
        <source>Voice matching stays on this computer.</source>
        <translation>Ses eşleştirme bu bilgisayarda kalır.</translation>
    </message>
</context>
<context>
    <name>LibraryCSV</name>
    <message>
        <source>missing term or replacement</source>
        <translation>terim ya da karşılığı eksik</translation>
    </message>
    <message>
        <source>missing trigger or body</source>
        <translation>tetikleyici ya da metin eksik</translation>
    </message>
    <message>
        <source>trigger must be ≥ 2 chars</source>
        <translation>tetikleyici en az 2 karakter olmalı</translation>
    </message>
</context>
<context>
    <name>LibraryDeleteButton</name>
    <message>
        <source>Click again to delete</source>
        <translation>Silmek için yeniden tıklayın</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>LibraryExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
</context>
<context>
    <name>LibraryExportFile</name>
    <message>
        <source>%1 is not a file on this computer.</source>
        <translation>%1 bu bilgisayardaki bir dosya değil.</translation>
    </message>
    <message>
        <source>“%1” is a link to another place. Choose another name.</source>
        <translation>“%1” başka bir yere giden bir bağlantı. Başka bir ad seçin.</translation>
    </message>
    <message>
        <source>“%1” does not say which folder it goes in. Choose the folder in the dialog.</source>
        <translation>“%1” hangi klasöre kaydedileceğini belirtmiyor. Klasörü pencerede seçin.</translation>
    </message>
</context>
<context>
    <name>LibraryFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Bir üst klasör</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
</context>
<context>
    <name>LibraryFileReader</name>
    <message>
        <source>Couldn’t read the file: %1</source>
        <translation>Dosya okunamadı: %1</translation>
    </message>
    <message>
        <source>it is larger than 4 MB.</source>
        <translation>4 MB&apos;tan büyük.</translation>
    </message>
    <message>
        <source>its text encoding is not recognised.</source>
        <translation>metin kodlaması tanınmıyor.</translation>
    </message>
</context>
<context>
    <name>LibraryImportModel</name>
    <message>
        <source>Import snippets</source>
        <translation>Parçacıkları içe aktar</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Sözlüğü içe aktar</translation>
    </message>
    <message>
        <source>Couldn’t save the imported rows: %1</source>
        <translation>İçe aktarılan satırlar kaydedilemedi: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their trigger is in your snippets already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n satır atlanacak: tetikleyicisi parçacıklarınızda zaten var ya da bu dosyada daha önce geçiyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) will be left out: their term is in your dictionary already or comes earlier in this file.</source>
        <translation>
            <numerusform>%n satır atlanacak: terimi sözlüğünüzde zaten var ya da bu dosyada daha önce geçiyor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryImportSheet</name>
    <message>
        <source>Choose CSV file to import</source>
        <translation>İçe aktarılacak CSV dosyasını seçin</translation>
    </message>
    <message>
        <source>CSV or text files (*.csv *.txt)</source>
        <translation>CSV veya metin dosyaları (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>CSV FORMAT</source>
        <translation>CSV BİÇİMİ</translation>
    </message>
    <message>
        <source>First row is the header. Up to %1 rows per import. Multi-line cells supported with &lt;code&gt;&quot;…&quot;&lt;/code&gt; quotes.</source>
        <translation>İlk satır başlıktır. Her içe aktarmada en fazla %1 satır. Çok satırlı hücreler &lt;code&gt;&quot;…&quot;&lt;/code&gt; tırnaklarıyla desteklenir.</translation>
    </message>
    <message>
        <source>Drop a CSV here or pick one</source>
        <translation>Buraya bir CSV bırakın ya da seçin</translation>
    </message>
    <message>
        <source>We’ll show you a summary before anything lands in your library.</source>
        <translation>Kitaplığınıza bir şey girmeden önce size bir özet göstereceğiz.</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Dosya seç…</translation>
    </message>
    <message>
        <source>Parsing %1…</source>
        <translation>%1 ayrıştırılıyor…</translation>
    </message>
    <message>
        <source>CAP: %1 ROWS</source>
        <translation>SINIR: %1 SATIR</translation>
    </message>
    <message>
        <source>ready to import</source>
        <translation>içe aktarmaya hazır</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>atlandı</translation>
    </message>
    <message>
        <source>WHY SOME ROWS WERE SKIPPED</source>
        <translation>BAZI SATIRLAR NEDEN ATLANDI</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>satır %1</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… ve %1 tane daha</translation>
    </message>
    <message>
        <source>Pick another</source>
        <translation>Başka birini seç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>İçe aktarılacak bir şey yok</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
</context>
<context>
    <name>LibraryPresentation</name>
    <message>
        <source>Uncategorised</source>
        <translation>Kategorisiz</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Kişiler</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Markalar</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Yerler</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Sözcükler</translation>
    </message>
    <message>
        <source>You taught</source>
        <translation>Sizin öğrettikleriniz</translation>
    </message>
    <message>
        <source>Auto-learned</source>
        <translation>Kendiliğinden öğrenilenler</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
</context>
<context>
    <name>LibraryReplaceSheet</name>
    <message>
        <source>Replace “%1”?</source>
        <translation>“%1” değiştirilsin mi?</translation>
    </message>
    <message>
        <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
        <translation>Bu klasörde bu adda bir dosya zaten var. Değiştirmek, içeriğinin üzerine yazar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
</context>
<context>
    <name>LibraryStoreWrite</name>
    <message>
        <source>Couldn’t save: %1</source>
        <translation>Kaydedilemedi: %1</translation>
    </message>
</context>
<context>
    <name>LiveFlushDelivery</name>
    <message>
        <source>an unknown application</source>
        <translation>bilinmeyen bir uygulama</translation>
    </message>
    <message>
        <source>Saved to the clipboard for %1: “%2”</source>
        <translation>%1 için panoya kaydedildi: “%2”</translation>
    </message>
    <message>
        <source>Pasted into %1 and sent: “%2”</source>
        <translation>%1 içine yapıştırıldı ve gönderildi: “%2”</translation>
    </message>
    <message>
        <source>Pasted into %1: “%2”</source>
        <translation>%1 içine yapıştırıldı: “%2”</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted: “%1”</source>
        <translation>Panoda, yapıştırılmadı: “%1”</translation>
    </message>
    <message>
        <source>On the clipboard, not pasted (%1): “%2”</source>
        <translation>Panoda, yapıştırılmadı (%1): “%2”</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>Listening…</source>
        <translation>Dinleniyor…</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>İyileştiriliyor…</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Yapıştırıldı</translation>
    </message>
    <message>
        <source>Last attempt failed</source>
        <translation>Son deneme başarısız oldu</translation>
    </message>
    <message>
        <source>Paused for audio route</source>
        <translation>Ses yolu nedeniyle duraklatıldı</translation>
    </message>
    <message>
        <source>Ambient listening</source>
        <translation>Ortam dinleme</translation>
    </message>
    <message>
        <source>Hold %1 to dictate</source>
        <translation>Dikte için %1 tuşunu basılı tutun</translation>
    </message>
    <message>
        <source>Match system</source>
        <translation>Sistemle aynı</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Arayüz dili</translation>
    </message>
    <message>
        <source>Open Nolvar</source>
        <translation>Nolvar&apos;ı aç</translation>
    </message>
    <message>
        <source>Copy last transcript</source>
        <translation>Son dökümü kopyala</translation>
    </message>
    <message>
        <source>Pause ambient listening</source>
        <translation>Ortam dinlemeyi duraklat</translation>
    </message>
    <message>
        <source>Start ambient listening</source>
        <translation>Ortam dinlemeyi başlat</translation>
    </message>
    <message>
        <source>Restart voice detection</source>
        <translation>Ses algılamayı yeniden başlat</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri Denetle…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>No transcript yet</source>
        <translation>Henüz döküm yok</translation>
    </message>
    <message>
        <source>Your dictations land here once you have dictated something.</source>
        <translation>Bir şey dikte ettiğinizde dikteleriniz burada görünür.</translation>
    </message>
    <message>
        <source>Ambient listening is off</source>
        <translation>Ortam dinleme kapalı</translation>
    </message>
    <message>
        <source>Nolvar listens only while you hold the hotkey. To listen hands-free, choose Wake word or Always on under Settings, Activation.</source>
        <translation>Nolvar yalnızca kısayol tuşunu basılı tuttuğunuz sürece dinler. Eller serbest dinleme için Ayarlar, Etkinleştirme altında Uyandırma sözcüğü veya Her zaman açık&apos;ı seçin.</translation>
    </message>
    <message>
        <source>Finish setting up first</source>
        <translation>Önce kurulumu bitirin</translation>
    </message>
    <message>
        <source>The settings open once the setup in the Nolvar window is done.</source>
        <translation>Ayarlar, Nolvar penceresindeki kurulum bitince açılır.</translation>
    </message>
    <message>
        <source>Nolvar — %1</source>
        <translation>Nolvar — %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Voice detection restarted</source>
        <translation>Ses algılama yeniden başlatıldı</translation>
    </message>
    <message>
        <source>Nolvar is listening for speech again with a fresh start.</source>
        <translation>Nolvar konuşmayı baştan yeniden dinliyor.</translation>
    </message>
    <message>
        <source>Voice detection could not be restarted</source>
        <translation>Ses algılama yeniden başlatılamadı</translation>
    </message>
    <message>
        <source>Quit Nolvar and open it again to start voice detection afresh.</source>
        <translation>Ses algılamayı baştan başlatmak için Nolvar’dan çıkıp yeniden açın.</translation>
    </message>
    <message>
        <source>Sign in to dictate</source>
        <translation>Dikte için oturum açın</translation>
    </message>
    <message>
        <source>Voice detection has started afresh. In Keyboard mode Nolvar listens only while you hold the hotkey.</source>
        <translation>Ses algılama yeniden başlatıldı. Klavye modunda Nolvar yalnızca kısayol tuşunu basılı tuttuğunuz sürece dinler.</translation>
    </message>
    <message>
        <source>Waiting for your keyring</source>
        <translation>Anahtarlığın bekleniyor</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerModel</name>
    <message>
        <source>Follows whatever the system picks</source>
        <translation>Sistem neyi seçerse onu izler</translation>
    </message>
    <message>
        <source>Follows whatever the system picks (currently %1)</source>
        <translation>Sistem neyi seçerse onu izler (şu anda %1)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>Currently the system default</source>
        <translation>Şu anda sistem varsayılanı</translation>
    </message>
</context>
<context>
    <name>MicrophonePickerSheet</name>
    <message>
        <source>Choose microphone</source>
        <translation>Mikrofon seçin</translation>
    </message>
    <message>
        <source>Pick which mic Nolvar captures from. On Bluetooth headphones, choose your computer’s built-in mic to keep music and video in full stereo — the headset’s own mic would drop everything to mono.</source>
        <translation>Nolvar&apos;ın hangi mikrofondan yakalayacağını seçin. Bluetooth kulaklıkta müzik ve videoyu tam stereoda tutmak için bilgisayarınızın yerleşik mikrofonunu seçin; kulaklığın kendi mikrofonu her şeyi monoya düşürür.</translation>
    </message>
</context>
<context>
    <name>NetworkReachability</name>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Detects offline / online transitions so the polish layer can degrade gracefully.</source>
        <translation>İyileştirme katmanının sorunsuzca geri çekilebilmesi için çevrimdışı / çevrimiçi geçişlerini algılar.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
</context>
<context>
    <name>NolvarAlert</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>OnboardingFlowView</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>OnboardingMessagePreview</name>
    <message>
        <source>Example email</source>
        <translation>Örnek e-posta</translation>
    </message>
    <message>
        <source>Tomorrow’s presentation</source>
        <translation>Yarınki sunum</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is ready for your review. Please let me know if you have any feedback before tomorrow’s meeting.</source>
        <translation>Merhaba Maya,

Sunum incelemeniz için hazır. Yarınki toplantıdan önce geri bildiriminiz olursa lütfen bana iletin.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation is complete. Please review it ahead of tomorrow’s meeting so we can confirm the next steps.</source>
        <translation>Merhaba Maya,

Sunum tamamlandı. Sonraki adımları netleştirebilmemiz için lütfen yarınki toplantıdan önce gözden geçirin.</translation>
    </message>
    <message>
        <source>Hi Maya,

The presentation’s ready. Take a look when you have a moment — we can go through your feedback tomorrow.</source>
        <translation>Merhaba Maya,

Sunum hazır. Bir dakikan olduğunda göz at; geri bildirimlerini yarın konuşuruz.</translation>
    </message>
    <message>
        <source>Maya — presentation’s ready. A quick review today, and we’re set for tomorrow.</source>
        <translation>Maya, sunum hazır. Bugün kısa bir göz at, yarına hazırız.</translation>
    </message>
    <message>
        <source>Hey Maya,

All done with the presentation! Have a look when you get a chance. Let’s chat tomorrow.</source>
        <translation>Selam Maya,

Sunum bitti! Fırsatın olunca bir bak. Yarın konuşalım.</translation>
    </message>
</context>
<context>
    <name>OnboardingPreviewToolbar</name>
    <message>
        <source>Onboarding preview controls</source>
        <translation>Tanıtım önizleme denetimleri</translation>
    </message>
    <message>
        <source>PREVIEW · NOTHING IS SAVED</source>
        <translation>ÖNİZLEME · HİÇBİR ŞEY KAYDEDİLMEZ</translation>
    </message>
    <message>
        <source>Previous preview screen</source>
        <translation>Önceki önizleme ekranı</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Exit onboarding preview</source>
        <translation>Tanıtım önizlemesinden çık</translation>
    </message>
    <message>
        <source>Next preview screen</source>
        <translation>Sonraki önizleme ekranı</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
<context>
    <name>OnboardingSessionClaim</name>
    <message>
        <source>%1 permission is still missing. Grant it in an earlier step or in your desktop’s settings, then try again.</source>
        <translation>%1 izni hâlâ eksik. Önceki bir adımda ya da masaüstü ayarlarınızda izin verin, sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t start recording in the island yet. Try again in a moment.</source>
        <translation>Nolvar adada kayda henüz başlayamadı. Birazdan yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>OnboardingShell</name>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
</context>
<context>
    <name>OnboardingStoryView</name>
    <message>
        <source>Just speak, and Nolvar types it for you</source>
        <translation>Siz konuşun, Nolvar yazsın</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n seçildi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingVoiceprintSampleStore</name>
    <message>
        <source>The voice sample could not be replaced.</source>
        <translation>Ses örneği değiştirilemedi.</translation>
    </message>
    <message>
        <source>The folder for voice samples could not be created.</source>
        <translation>Ses örnekleri klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>Record %1 more voice samples before saving your voiceprint.</source>
        <translation>Ses izinizi kaydetmeden önce %1 ses örneği daha kaydedin.</translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is on its way.</source>
        <translation>Bu sayfa yolda.</translation>
    </message>
</context>
<context>
    <name>PaneOnItsWay</name>
    <message>
        <source>This pane is on its way.</source>
        <translation>Bu bölme yolda.</translation>
    </message>
</context>
<context>
    <name>PaneSettingsTexts</name>
    <message>
        <source>Max dictation length</source>
        <translation>En uzun dikte süresi</translation>
    </message>
    <message>
        <source>Hard cap on a single dictation. Above this Nolvar will force-stop even if you’re still speaking.</source>
        <translation>Tek bir dikte için kesin sınır. Bu aşılınca, siz konuşmaya devam etseniz bile Nolvar durur.</translation>
    </message>
    <message>
        <source>End-of-utterance pause</source>
        <translation>İfade sonu duraklaması</translation>
    </message>
    <message>
        <source>How long Nolvar waits after you stop speaking before sending the dictation.</source>
        <translation>Konuşmayı bıraktıktan sonra Nolvar&apos;ın dikteyi göndermeden önce ne kadar beklediği.</translation>
    </message>
    <message>
        <source>Stitching window</source>
        <translation>Birleştirme penceresi</translation>
    </message>
    <message>
        <source>If you start speaking again within this window, both utterances become one message.</source>
        <translation>Bu pencere içinde yeniden konuşmaya başlarsanız iki ifade tek mesaj olur.</translation>
    </message>
    <message>
        <source>Silence detection sensitivity</source>
        <translation>Sessizlik algılama duyarlılığı</translation>
    </message>
    <message>
        <source>How strict Nolvar is about deciding you stopped. Lower = closes faster but may cut mid-sentence; higher = more patient, more tolerant of pauses.</source>
        <translation>Nolvar&apos;ın bitirdiğinize karar verirken ne kadar katı olduğu. Düşük = daha çabuk kapatır ama cümle ortasında kesebilir; yüksek = daha sabırlı, duraklamalara daha toleranslı.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Bitiş sözcüğü güveni</translation>
    </message>
    <message>
        <source>Acoustic sensitivity</source>
        <translation>Akustik duyarlılık</translation>
    </message>
    <message>
        <source>How confident the acoustic model must be before it wakes Nolvar. Lower = catches more voices and accents but may fire on similar-sounding words; higher = stricter.</source>
        <translation>Akustik modelin Nolvar&apos;ı uyandırmadan önce ne kadar emin olması gerektiği. Düşük = daha çok ses ve aksan yakalar ama benzer sözcüklerde tetiklenebilir; yüksek = daha katı.</translation>
    </message>
    <message>
        <source>Minimum confidence required for Nolvar to accept an end-word like “send”. Higher = fewer false-positive cuts on conversational speech.</source>
        <translation>Nolvar’ın “send” gibi bir bitiş sözcüğünü kabul etmesi için gereken en düşük güven. Daha yüksek = sohbette daha az yanlış kesinti.</translation>
    </message>
</context>
<context>
    <name>PasteFailedContent</name>
    <message>
        <source>Paste failed. Polished message: %1. Press Ctrl+Alt+V to insert.</source>
        <translation>Yapıştırma başarısız. İyileştirilmiş mesaj: %1. Eklemek için Ctrl+Alt+V&apos;ye basın.</translation>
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
        <translation>Nolvar hangi alanın odakta olduğunu göremediği için yazmadı; metin panoda.</translation>
    </message>
    <message>
        <source>Accessibility permission denied</source>
        <translation>Erişilebilirlik izni reddedildi</translation>
    </message>
    <message>
        <source>Couldn’t send the paste keys to the desktop.</source>
        <translation>Yapıştırma tuşları masaüstüne gönderilemedi.</translation>
    </message>
    <message>
        <source>Another window came to the front before the paste.</source>
        <translation>Yapıştırmadan önce başka bir pencere öne geçti.</translation>
    </message>
    <message>
        <source>Nolvar doesn’t paste into password or authentication fields; the text is on the clipboard.</source>
        <translation>Nolvar parola veya kimlik doğrulama alanlarına yapıştırmaz; metin panoda.</translation>
    </message>
    <message>
        <source>Sign in to paste dictations.</source>
        <translation>Dikteleri yapıştırmak için oturum açın.</translation>
    </message>
    <message>
        <source>The paste was sent but the text field didn’t change.</source>
        <translation>Yapıştırma gönderildi ama metin alanı değişmedi.</translation>
    </message>
</context>
<context>
    <name>PendingStepView</name>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
</context>
<context>
    <name>PerAppVisual</name>
    <message>
        <source>CHAT</source>
        <translation>SOHBET</translation>
    </message>
    <message>
        <source>MAIL</source>
        <translation>E-POSTA</translation>
    </message>
    <message>
        <source>DOCS</source>
        <translation>BELGE</translation>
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
        <translation>%1 gerekli.</translation>
    </message>
    <message>
        <source>Without it Nolvar can’t transcribe a single word.</source>
        <translation>Bu olmadan Nolvar tek bir sözcük bile dökemez.</translation>
    </message>
    <message>
        <source>Speech Recognition is required for wake words and end-word auto-stop.</source>
        <translation>Uyandırma sözcükleri ve bitiş sözcüğüyle otomatik durdurma için Konuşma Tanıma gerekir.</translation>
    </message>
    <message>
        <source>Accessibility is required to insert polished text into the focused app.</source>
        <translation>İyileştirilmiş metni odaktaki uygulamaya eklemek için Erişilebilirlik gerekir.</translation>
    </message>
    <message>
        <source>Keyboard access is required for the global hotkey to work while other apps are focused.</source>
        <translation>Diğer uygulamalar öndeyken genel kısayolun çalışması için klavye erişimi gerekir.</translation>
    </message>
</context>
<context>
    <name>PermissionGateModel</name>
    <message>
        <source>Checking the current permission state for this mode.</source>
        <translation>Bu mod için geçerli izin durumu denetleniyor.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. Wake Word needs Microphone and Speech Recognition before it starts.</source>
        <translation>Aşağıdaki satırlar tek bir canlı izin anlık görüntüsünden gelir. Uyandırma Sözcüğü başlamadan önce Mikrofon ve Konuşma Tanıma gerektirir.</translation>
    </message>
    <message>
        <source>The rows below come from one live permission snapshot. This mode needs Microphone before dictation starts.</source>
        <translation>Aşağıdaki satırlar tek bir canlı izin anlık görüntüsünden gelir. Bu mod dikte başlamadan önce Mikrofon gerektirir.</translation>
    </message>
    <message>
        <source>Continue to Nolvar</source>
        <translation>Nolvar&apos;a devam et</translation>
    </message>
    <message>
        <source>Checking permissions...</source>
        <translation>İzinler denetleniyor...</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Still need: %1</source>
        <translation>Hâlâ gerekli: %1</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>Uygulama kimliği</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Yürütülebilir dosya</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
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
        <translation>konuşma</translation>
    </message>
    <message>
        <source>accessibility</source>
        <translation>erişilebilirlik</translation>
    </message>
    <message>
        <source>keyboard access</source>
        <translation>klavye erişimi</translation>
    </message>
</context>
<context>
    <name>PermissionRowView</name>
    <message>
        <source>CHECKING</source>
        <translation>DENETLENİYOR</translation>
    </message>
</context>
<context>
    <name>PermissionWatcher</name>
    <message>
        <source>GRANTED</source>
        <translation>VERİLDİ</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>İzin ver</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları Aç</translation>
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
        <translation>Konuşma Tanıma</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message>
        <source>Required to record dictation audio.</source>
        <translation>Dikte sesini kaydetmek için gerekir.</translation>
    </message>
    <message>
        <source>Required to paste polished text into the focused app via Ctrl+V.</source>
        <translation>İyileştirilmiş metni Ctrl+V ile odaktaki uygulamaya yapıştırmak için gerekir.</translation>
    </message>
    <message>
        <source>Required to detect dictation and clipboard shortcuts from any app. No live read of what you actually type.</source>
        <translation>Dikte ve pano kısayollarını her uygulamada algılamak için gerekir. Yazdıklarınız canlı olarak okunmaz.</translation>
    </message>
    <message>
        <source>Permission watcher</source>
        <translation>İzin izleyici</translation>
    </message>
    <message>
        <source>Monitors mic / accessibility / speech / input-monitoring permission state.</source>
        <translation>Mikrofon / erişilebilirlik / konuşma / giriş izleme izinlerinin durumunu izler.</translation>
    </message>
    <message>
        <source>Microphone permission not yet requested</source>
        <translation>Mikrofon izni henüz istenmedi</translation>
    </message>
    <message>
        <source>Microphone permission denied. Open your desktop’s Sound settings → Input and choose a microphone that is not muted.</source>
        <translation>Mikrofon izni reddedildi. Masaüstünüzün ses ayarlarını → Giriş bölümünü açın ve sesi kapalı olmayan bir mikrofon seçin.</translation>
    </message>
    <message>
        <source>Microphone permission state unknown</source>
        <translation>Mikrofon izni durumu bilinmiyor</translation>
    </message>
    <message>
        <source>Optional permissions pending: %1</source>
        <translation>Bekleyen isteğe bağlı izinler: %1</translation>
    </message>
    <message>
        <source>Your desktop allows this, but the running Nolvar has not picked it up yet. Quit and relaunch Nolvar.</source>
        <translation>Masaüstünüz buna izin veriyor ama çalışan Nolvar bunu henüz algılamadı. Nolvar&apos;dan çıkıp yeniden başlatın.</translation>
    </message>
    <message>
        <source>Keyboard Access</source>
        <translation>Klavye Erişimi</translation>
    </message>
    <message>
        <source>Required for wake-word matching and end-word auto-stop, which listen on this computer only.</source>
        <translation>Uyandırma sözcüğü eşleştirme ve bitiş sözcüğüyle otomatik durdurma için gerekir; ikisi de yalnızca bu bilgisayarda dinler.</translation>
    </message>
</context>
<context>
    <name>PermissionsGateView</name>
    <message>
        <source>LET’S GET NOLVAR READY</source>
        <translation>NOLVAR&apos;I HAZIRLAYALIM</translation>
    </message>
    <message>
        <source>Required permissions for Nolvar.</source>
        <translation>Nolvar için gerekli izinler.</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>GEREKLİ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Which build is this?</source>
        <translation>Bu hangi derleme?</translation>
    </message>
    <message>
        <source>Nolvar reads each permission from this desktop session: a reachable capture source, the accessibility bus and input access. The rows below name the build that is running.</source>
        <translation>Nolvar her izni bu masaüstü oturumundan okur: erişilebilir bir yakalama kaynağı, erişilebilirlik veri yolu ve giriş erişimi. Aşağıdaki satırlar çalışan derlemeyi gösterir.</translation>
    </message>
</context>
<context>
    <name>PermissionsStepView</name>
    <message>
        <source>Let’s make your computer listen.</source>
        <translation>Bilgisayarınıza dinlemeyi öğretelim.</translation>
    </message>
    <message>
        <source>A few permissions let Nolvar hear you and write wherever you work. You’re in control of each one.</source>
        <translation>Birkaç izin, Nolvar&apos;ın sizi duymasını ve çalıştığınız her yere yazmasını sağlar. Her birinin denetimi sizde.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Grant all four to continue (%1/%2)</source>
        <translation>Devam etmek için dördüne de izin verin (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with limited setup</source>
        <translation>Sınırlı kurulumla devam et</translation>
    </message>
    <message>
        <source>Microphone is enough to start. The remaining grants unlock wake word, paste, and global hotkeys — grant them anytime in Settings → System.</source>
        <translation>Başlamak için mikrofon yeterli. Kalan izinler uyandırma sözcüğünü, yapıştırmayı ve genel kısayol tuşlarını açar; bunlara istediğiniz zaman Ayarlar → Sistem&apos;den izin verin.</translation>
    </message>
</context>
<context>
    <name>PillContent</name>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Voice not recognized</source>
        <translation>Ses tanınmadı</translation>
    </message>
</context>
<context>
    <name>PolishIntensities</name>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Temiz</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Düzenli</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Yeniden yaz</translation>
    </message>
    <message>
        <source>No AI for normal dictation. If a saved snippet matches, Nolvar uses Tidy to fill it from your speech.</source>
        <translation>Normal diktede yapay zekâ yok. Kayıtlı bir parçacık eşleşirse Nolvar onu konuşmanızdan doldurmak için Düzenli&apos;yi kullanır.</translation>
    </message>
    <message>
        <source>Punctuation, filler removal, self-corrections. Words stay as you said them.</source>
        <translation>Noktalama, dolgu sözcüklerini temizleme, kendi düzeltmeleriniz. Sözcükler söylediğiniz gibi kalır.</translation>
    </message>
    <message>
        <source>Light grammar fixes. Voice preserved. About 95% your original words.</source>
        <translation>Hafif dil bilgisi düzeltmeleri. Üslubunuz korunur. Sözcüklerin yaklaşık yüzde 95&apos;i sizin.</translation>
    </message>
    <message>
        <source>Full polish with tone applied. Restructures for the target format (e.g. email).</source>
        <translation>Ton uygulanmış tam iyileştirme. Hedef biçim için yeniden yapılandırır (ör. e-posta).</translation>
    </message>
</context>
<context>
    <name>PolishPane</name>
    <message>
        <source>Polish</source>
        <translation>İyileştirme</translation>
    </message>
    <message>
        <source>The voice Nolvar writes in by default — used for every app that has no per-app override. Apps with their own settings in Apps win when focused.</source>
        <translation>Nolvar&apos;ın varsayılan olarak yazdığı üslup; kendi ayarı olmayan her uygulamada kullanılır. Uygulamalar bölümünde kendi ayarları olan uygulamalar odaktayken önceliklidir.</translation>
    </message>
    <message>
        <source>Polish style</source>
        <translation>İyileştirme üslubu</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Polish in a named register — pick one below.</source>
        <translation>Adı konmuş bir üslupla iyileştir; aşağıdan birini seçin.</translation>
    </message>
    <message>
        <source>Custom prompt</source>
        <translation>Özel istem</translation>
    </message>
    <message>
        <source>Use your own free-form polish instruction for every app.</source>
        <translation>Her uygulama için kendi serbest iyileştirme talimatınızı kullanın.</translation>
    </message>
    <message>
        <source>Custom polish prompt</source>
        <translation>Özel iyileştirme istemi</translation>
    </message>
    <message>
        <source>Tell Nolvar in plain English how to rewrite your dictation. Applies to every app that has no per-app prompt of its own. One paragraph max.</source>
        <translation>Nolvar&apos;a dikteyi nasıl yeniden yazacağını sade bir dille anlatın. Kendi istemi olmayan her uygulamaya uygulanır. En fazla bir paragraf.</translation>
    </message>
    <message>
        <source>Tone presets</source>
        <translation>Ton ön ayarları</translation>
    </message>
    <message>
        <source>Default polish intensity</source>
        <translation>Varsayılan iyileştirme yoğunluğu</translation>
    </message>
    <message>
        <source>How much Nolvar cleans up your text after transcription. Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting. Apps with their own intensity in Apps win when focused.</source>
        <translation>Nolvar&apos;ın dökümden sonra metninizi ne kadar temizleyeceği. Hızlı, kayıtlı bir parçacık eşleşmedikçe yerelde kalır; o dikte Düzenli&apos;yi kullanır. Yeniden yaz biçimi baştan düzenler. Uygulamalar bölümünde kendi yoğunluğu olan uygulamalar odaktayken önceliklidir.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>İyileştirme yoğunluğu</translation>
    </message>
</context>
<context>
    <name>PolishPaneModel</name>
    <message>
        <source>Your tone choice could not be saved, so it may be lost when Nolvar quits.</source>
        <translation>Ton seçiminiz kaydedilemedi; Nolvar kapanınca kaybolabilir.</translation>
    </message>
</context>
<context>
    <name>PostAction</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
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
        <translation>Yalnızca yapıştır. Gönder&apos;e siz basarsınız.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Yapıştırdıktan sonra Enter&apos;a basar: formlar / sohbet Enter ile gönderilir.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Ctrl+Enter&apos;a basar: Slack, ChatGPT, Linear&apos;da gönderir.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>⇧+Enter&apos;a basar: Enter&apos;ın gönderdiği uygulamalarda yeni satır.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Önce Tab, sonra Enter: Trello kart başlıkları, Jira özetleri.</translation>
    </message>
</context>
<context>
    <name>PostActions</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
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
        <translation>Yalnızca yapıştır. Gönder&apos;e siz basarsınız.</translation>
    </message>
    <message>
        <source>Press Enter after paste — submit forms / chat with Enter.</source>
        <translation>Yapıştırdıktan sonra Enter&apos;a basar: formlar / sohbet Enter ile gönderilir.</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter — Slack, ChatGPT, Linear sends.</source>
        <translation>Ctrl+Enter&apos;a basar: Slack, ChatGPT, Linear&apos;da gönderir.</translation>
    </message>
    <message>
        <source>Press ⇧+Enter — newline in apps with Enter=send.</source>
        <translation>⇧+Enter&apos;a basar: Enter&apos;ın gönderdiği uygulamalarda yeni satır.</translation>
    </message>
    <message>
        <source>Tab then Enter — Trello card titles, Jira summaries.</source>
        <translation>Önce Tab, sonra Enter: Trello kart başlıkları, Jira özetleri.</translation>
    </message>
</context>
<context>
    <name>PracticeStepModel</name>
    <message>
        <source>ok so quick update, the thing we talked about is basically done, i’ll send the details over in a bit and we can figure out next steps</source>
        <translation>tamam kısa bir güncelleme, konuştuğumuz şey aşağı yukarı bitti, ayrıntıları birazdan gönderirim, sonraki adımlara bakarız</translation>
    </message>
    <message>
        <source>POLISHED · %1</source>
        <translation>İYİLEŞTİRİLDİ · %1</translation>
    </message>
    <message>
        <source>Say the phrase below using %1 — the mode you picked. Nolvar will polish it in your “%2” tone, and you can re-polish it into any other tone right from the island.</source>
        <translation>Aşağıdaki ifadeyi seçtiğiniz mod olan %1 ile söyleyin. Nolvar onu “%2” tonunuzla iyileştirir; adadan doğrudan başka bir tonla yeniden iyileştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Just start talking — no button. Nolvar begins when it hears your voice and stops on its own when you pause.</source>
        <translation>Konuşmaya başlayın, düğme yok. Nolvar sesinizi duyunca başlar, duraklayınca kendiliğinden durur.</translation>
    </message>
    <message>
        <source>Say “%1” out loud, then the phrase. Nolvar opens the moment it hears the wake word and closes when you pause.</source>
        <translation>Önce yüksek sesle “%1” deyin, sonra ifadeyi söyleyin. Nolvar uyandırma sözcüğünü duyduğu anda açılır, duraklayınca kapanır.</translation>
    </message>
    <message>
        <source>Press and hold the button below and speak, then release when you’re done. In daily use: double-press-and-hold the touchpad or mouse, or hold %1.</source>
        <translation>Aşağıdaki düğmeyi basılı tutup konuşun, bitince bırakın. Günlük kullanımda: dokunmatik yüzeyde veya farede çift basıp tutun ya da %1 tuşunu basılı tutun.</translation>
    </message>
    <message>
        <source>the dictation hotkey</source>
        <translation>dikte kısayol tuşu</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Finish in the island</source>
        <translation>Adada bitirin</translation>
    </message>
    <message>
        <source>Just start talking…</source>
        <translation>Konuşmaya başlayın…</translation>
    </message>
    <message>
        <source>Waiting for the wake word…</source>
        <translation>Uyandırma sözcüğü bekleniyor…</translation>
    </message>
    <message>
        <source>Hold the button to talk</source>
        <translation>Konuşmak için düğmeyi basılı tutun</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kaydediliyor</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>İyileştirildi</translation>
    </message>
    <message>
        <source>Waiting for wake word</source>
        <translation>Uyandırma sözcüğü bekleniyor</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Dinleniyor</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Microphone and Speech Recognition are needed for the wake word. Grant them in an earlier step, then come back.</source>
        <translation>Uyandırma sözcüğü için Mikrofon ve Konuşma Tanıma gerekir. Önceki bir adımda izin verin, sonra geri gelin.</translation>
    </message>
    <message>
        <source>Microphone access is needed. Grant it in an earlier step, then come back.</source>
        <translation>Mikrofon erişimi gerekiyor. Önceki bir adımda izin verin, sonra geri gelin.</translation>
    </message>
    <message>
        <source>Nothing was heard. Say the message again.</source>
        <translation>Hiçbir şey duyulmadı. Mesajı yeniden söyleyin.</translation>
    </message>
</context>
<context>
    <name>PracticeStepView</name>
    <message>
        <source>Try it for real.</source>
        <translation>Gerçekten deneyin.</translation>
    </message>
    <message>
        <source>Say something like</source>
        <translation>Şöyle bir şey söyleyin</translation>
    </message>
    <message>
        <source>Speak naturally in any language you chose — Nolvar cleans up the rough edges.</source>
        <translation>Seçtiğiniz herhangi bir dilde doğal konuşun; Nolvar pürüzleri giderir.</translation>
    </message>
    <message>
        <source>How to do it · %1</source>
        <translation>Nasıl yapılır · %1</translation>
    </message>
    <message>
        <source>Your first draft</source>
        <translation>İlk taslağınız</translation>
    </message>
    <message>
        <source>Your finished writing will appear here.</source>
        <translation>Son hâliyle yazınız burada görünecek.</translation>
    </message>
    <message>
        <source>Want a different feel? Tap a tone in the island below to hear it re-polished — that’s how you change tone anytime.</source>
        <translation>Farklı bir hava mı istiyorsunuz? Yeniden iyileştirilmiş hâlini görmek için aşağıdaki adada bir tona dokunun; tonu her zaman böyle değiştirirsiniz.</translation>
    </message>
    <message>
        <source>%1/%2 samples</source>
        <translation>%1/%2 örnek</translation>
    </message>
    <message>
        <source>Listening — keep talking…</source>
        <translation>Dinleniyor; konuşmaya devam edin…</translation>
    </message>
    <message>
        <source>Hold to talk</source>
        <translation>Konuşmak için basılı tutun</translation>
    </message>
    <message>
        <source>Not starting? Tap to record</source>
        <translation>Başlamıyor mu? Kayıt için dokunun</translation>
    </message>
</context>
<context>
    <name>PrivacyPane</name>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Veri ve Gizlilik</translation>
    </message>
    <message>
        <source>How Nolvar handles your audio, transcripts, and account data.</source>
        <translation>Nolvar&apos;ın sesinizi, dökümlerinizi ve hesap verilerinizi nasıl işlediği.</translation>
    </message>
    <message>
        <source>RETENTION</source>
        <translation>SAKLAMA</translation>
    </message>
    <message>
        <source>Audio retention</source>
        <translation>Ses saklama</translation>
    </message>
    <message>
        <source>Recordings are deleted from our servers immediately after polish.</source>
        <translation>Kayıtlar iyileştirmeden hemen sonra sunucularımızdan silinir.</translation>
    </message>
    <message>
        <source>Zero retention</source>
        <translation>Sıfır saklama</translation>
    </message>
    <message>
        <source>Local history</source>
        <translation>Yerel geçmiş</translation>
    </message>
    <message>
        <source>Dictations stay on this computer.</source>
        <translation>Dikteler bu bilgisayarda kalır.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>TANILAMA</translation>
    </message>
    <message>
        <source>Write local diagnostic log</source>
        <translation>Yerel tanılama günlüğü yaz</translation>
    </message>
    <message>
        <source>Share diagnostics with Nolvar</source>
        <translation>Tanılamayı Nolvar ile paylaş</translation>
    </message>
    <message>
        <source>Periodically sends the recent event log (never your recordings or dictated text — content is stripped before it is written) so we can fix problems on real setups. One snapshot per account, replaced on every upload.</source>
        <translation>Gerçek kurulumlardaki sorunları giderebilmemiz için son olay günlüğünü düzenli aralıklarla gönderir (kayıtlarınızı veya dikte ettiğiniz metni asla göndermez; içerik yazılmadan önce çıkarılır). Hesap başına tek anlık görüntü, her yüklemede değiştirilir.</translation>
    </message>
    <message>
        <source>COMPLIANCE</source>
        <translation>UYUMLULUK</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>GDPR</translation>
    </message>
    <message>
        <source>Data export + delete on request.</source>
        <translation>İstek üzerine veri dışa aktarma + silme.</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Her zaman açık</translation>
    </message>
</context>
<context>
    <name>PrivacyPaneModel</name>
    <message>
        <source>Stores recent app events on this computer for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Destek talepleri için son uygulama olaylarını bu bilgisayarda saklar. Diskte kayıt tutulmasını istemiyorsanız kapatın.</translation>
    </message>
    <message>
        <source>Stores recent app events to %1 for support tickets. Toggle off if you’d prefer no on-disk record.</source>
        <translation>Destek talepleri için son uygulama olaylarını %1 konumunda saklar. Diskte kayıt tutulmasını istemiyorsanız kapatın.</translation>
    </message>
</context>
<context>
    <name>ReadinessTexts</name>
    <message>
        <source>Starting up</source>
        <translation>Başlatılıyor</translation>
    </message>
    <message>
        <source>Starting microphone</source>
        <translation>Mikrofon başlatılıyor</translation>
    </message>
    <message>
        <source>Loading wake-word recogniser</source>
        <translation>Uyandırma sözcüğü tanıyıcı yükleniyor</translation>
    </message>
    <message>
        <source>Warming up voice detection</source>
        <translation>Ses algılama hazırlanıyor</translation>
    </message>
    <message>
        <source>Calibrating voice gate</source>
        <translation>Ses filtresi ayarlanıyor</translation>
    </message>
    <message>
        <source>Downloading voice model</source>
        <translation>Ses modeli indiriliyor</translation>
    </message>
    <message>
        <source>Allow Microphone</source>
        <translation>Mikrofona izin ver</translation>
    </message>
    <message>
        <source>Microphone denied</source>
        <translation>Mikrofon reddedildi</translation>
    </message>
    <message>
        <source>Mic unavailable</source>
        <translation>Mikrofon kullanılamıyor</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Erişilebilirliğe izin ver</translation>
    </message>
    <message>
        <source>Accessibility denied</source>
        <translation>Erişilebilirlik reddedildi</translation>
    </message>
    <message>
        <source>Allow Speech Recognition</source>
        <translation>Konuşma Tanıma&apos;ya izin ver</translation>
    </message>
    <message>
        <source>Speech Recognition denied</source>
        <translation>Konuşma Tanıma reddedildi</translation>
    </message>
    <message>
        <source>Enroll your voice</source>
        <translation>Ses profilinizi oluşturun</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Backend unavailable</source>
        <translation>Sunucu kullanılamıyor</translation>
    </message>
    <message>
        <source>Storage error</source>
        <translation>Depolama hatası</translation>
    </message>
    <message>
        <source>Headset mic guarded</source>
        <translation>Kulaklık mikrofonu korunuyor</translation>
    </message>
    <message>
        <source>Listening stopped</source>
        <translation>Dinleme durdu</translation>
    </message>
    <message>
        <source>Allow Keyboard Access</source>
        <translation>Klavye Erişimine İzin Ver</translation>
    </message>
    <message>
        <source>Keyboard Access denied</source>
        <translation>Klavye Erişimi reddedildi</translation>
    </message>
</context>
<context>
    <name>RecentDictationsModel</name>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Not delivered: Nolvar quit before this dictation was finished</source>
        <translation>Teslim edilmedi: Nolvar bu dikte bitmeden kapandı</translation>
    </message>
    <message>
        <source>Not delivered: the text was left in the clipboard to paste by hand</source>
        <translation>Teslim edilmedi: metin elle yapıştırmak için panoda bırakıldı</translation>
    </message>
</context>
<context>
    <name>RetryError</name>
    <message>
        <source>Couldn’t bring %1 to the foreground for paste.</source>
        <translation>Yapıştırmak için %1 öne getirilemedi.</translation>
    </message>
    <message>
        <source>This event isn’t retryable.</source>
        <translation>Bu olay yeniden denenemez.</translation>
    </message>
    <message>
        <source>Audio file no longer exists — can’t re-transcribe.</source>
        <translation>Ses dosyası artık yok; yeniden dökülemez.</translation>
    </message>
</context>
<context>
    <name>RightRailModel</name>
    <message>
        <source>Unlocked — your voice signature is active.</source>
        <translation>Açıldı; ses imzanız etkin.</translation>
    </message>
    <message>
        <source>Discover how you use your voice.</source>
        <translation>Sesinizi nasıl kullandığınızı keşfedin.</translation>
    </message>
    <message>
        <source>UNLOCKED</source>
        <translation>AÇILDI</translation>
    </message>
    <message>
        <source>Unlocks in %1 words</source>
        <translation>%1 sözcük sonra açılır</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <comment>unit after a count of days</comment>
        <translation>
            <numerusform>gün</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RightRailView</name>
    <message>
        <source>· Session</source>
        <translation>· Oturum</translation>
    </message>
    <message>
        <source>total words</source>
        <translation>toplam sözcük</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>sö/dk</translation>
    </message>
    <message>
        <source>Voice profile</source>
        <translation>Ses profili</translation>
    </message>
    <message>
        <source>Your Voice Profile</source>
        <translation>Ses Profiliniz</translation>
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
        <translation>Ara</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Aramayı temizle</translation>
    </message>
</context>
<context>
    <name>ServiceHealth</name>
    <message>
        <source>Degraded: %1</source>
        <translation>Düşük performans: %1</translation>
    </message>
    <message>
        <source>Failed (retry in %1s): %2</source>
        <translation>Başarısız (%1 sn sonra yeniden denenecek): %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
    <message>
        <source>Fatal: %1</source>
        <translation>Ölümcül: %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Başlatılmadı</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>One or more services in fatal state</source>
        <translation>Bir veya daha fazla hizmet ölümcül durumda</translation>
    </message>
</context>
<context>
    <name>ServiceHealthPane</name>
    <message>
        <source>Service health</source>
        <translation>Hizmet durumu</translation>
    </message>
    <message>
        <source>Live status of every critical background service. Tap Restart on any service that’s stuck in an error state.</source>
        <translation>Her kritik arka plan hizmetinin canlı durumu. Hata durumunda takılı kalan hizmette Yeniden başlat&apos;a dokunun.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Restarting…</source>
        <translation>Yeniden başlatılıyor…</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>No services registered yet.</source>
        <translation>Henüz kayıtlı hizmet yok.</translation>
    </message>
    <message>
        <source>Services register themselves on startup. If this list stays empty, check that ambient listening is enabled.</source>
        <translation>Hizmetler başlangıçta kendilerini kaydeder. Bu liste boş kalırsa ortam dinlemenin açık olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>Service health is rebuilt fresh on every app launch. Background recovery (retry, watchdog, auto-restart) runs automatically for most failures — the Restart button is for cases where automatic recovery has exhausted its budget.</source>
        <translation>Hizmet durumu her uygulama açılışında baştan oluşturulur. Arka plan kurtarma (yeniden deneme, bekçi, otomatik yeniden başlatma) çoğu hatada kendiliğinden çalışır; Yeniden başlat düğmesi, otomatik kurtarmanın hakkını tükettiği durumlar içindir.</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>dosya %1 bayt tutuyor, %2 sınırından fazla</translation>
    </message>
    <message>
        <source>the file nests %1 lists or maps, more than %2</source>
        <translation>dosya %1 liste veya eşlem iç içe barındırıyor, %2 sınırından fazla</translation>
    </message>
    <message>
        <source>the file holds a stored value of a kind Nolvar never writes (%1)</source>
        <translation>dosyada Nolvar&apos;ın hiç yazmadığı türde bir değer var (%1)</translation>
    </message>
    <message>
        <source>a stored value is cut short or damaged</source>
        <translation>kayıtlı bir değer yarım kalmış ya da bozuk</translation>
    </message>
    <message>
        <source>a stored list claims %1 entries, more than it holds</source>
        <translation>kayıtlı bir liste %1 öğe bildiriyor, içerdiğinden fazla</translation>
    </message>
    <message>
        <source>the file nests lists or maps more than %1 deep</source>
        <translation>dosya listeleri veya eşlemleri %1 düzeyden daha derine iç içe koyuyor</translation>
    </message>
</context>
<context>
    <name>SettingsPaneTexts</name>
    <message>
        <source>Activation</source>
        <translation>Etkinleştirme</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>İyileştirme</translation>
    </message>
    <message>
        <source>After paste</source>
        <translation>Yapıştırdıktan sonra</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Smart Typing</source>
        <translation>Akıllı Yazım</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Veri ve Gizlilik</translation>
    </message>
    <message>
        <source>Voice Lab</source>
        <translation>Ses Laboratuvarı</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Geliştirici</translation>
    </message>
</context>
<context>
    <name>SettingsRootView</name>
    <message>
        <source>· Settings</source>
        <translation>· Ayarlar</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>TANILAMA</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
</context>
<context>
    <name>SidebarModel</name>
    <message>
        <source>Home</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Sözlük</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Parçacıklar</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Komutlar</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 sürümüne güncelle</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 sürümünü kur</translation>
    </message>
    <message>
        <source>Package updates</source>
        <translation>Paket güncellemeleri</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>Check updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Checking updates</source>
        <translation>Güncellemeler denetleniyor</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Güncel</translation>
    </message>
    <message>
        <source>Updates off (dev)</source>
        <translation>Güncellemeler kapalı (geliştirme)</translation>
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
        <translation>Tekrar hoş geldiniz.</translation>
    </message>
    <message>
        <source>Your voice. Your Nolvar.</source>
        <translation>Sizin sesiniz. Sizin Nolvar&apos;ınız.</translation>
    </message>
    <message>
        <source>Your session expired. Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Oturumunuzun süresi doldu. Dikteye devam etmek için yeniden oturum açın; ayarlarınız ve ses profiliniz bu bilgisayarda kalır. İşlemi tarayıcınızda bitirip buraya kendiliğinden döneceksiniz.</translation>
    </message>
    <message>
        <source>Sign in to start turning speech into finished writing. Your browser will open, then bring you right back here.</source>
        <translation>Konuşmayı bitmiş yazıya dönüştürmeye başlamak için oturum açın. Tarayıcınız açılacak, ardından sizi hemen buraya getirecek.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Apple ile devam et</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Google ile devam et</translation>
    </message>
    <message>
        <source>Opening your browser…</source>
        <translation>Tarayıcınız açılıyor…</translation>
    </message>
    <message>
        <source>Finish in your browser — you’ll come back here automatically.</source>
        <translation>Tarayıcınızda bitirin; buraya kendiliğinden döneceksiniz.</translation>
    </message>
    <message>
        <source>Finishing sign-in…</source>
        <translation>Oturum açma tamamlanıyor…</translation>
    </message>
    <message>
        <source>Nothing happened? Start over</source>
        <translation>Bir şey olmadı mı? Baştan başlayın</translation>
    </message>
    <message>
        <source>By signing in you agree to our Terms and Privacy Policy.</source>
        <translation>Oturum açarak Koşullarımızı ve Gizlilik Politikamızı kabul etmiş olursunuz.</translation>
    </message>
    <message>
        <source>You signed out.</source>
        <translation>Oturumu kapattınız.</translation>
    </message>
    <message>
        <source>Sign in to dictate.</source>
        <translation>Dikte için oturum açın.</translation>
    </message>
    <message>
        <source>Sign in again to keep dictating — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Dikte etmeye devam etmek için yeniden oturum açın; ayarlarınız ve ses profiliniz bu bilgisayarda kalır. İşlemi tarayıcıda bitirip otomatik olarak buraya dönersiniz.</translation>
    </message>
    <message>
        <source>Sign in to keep turning speech into finished writing — your settings and voice profile stay on this computer. You’ll finish in your browser and return here automatically.</source>
        <translation>Konuşmayı bitmiş metne dönüştürmeye devam etmek için oturum açın; ayarlarınız ve ses profiliniz bu bilgisayarda kalır. İşlemi tarayıcıda bitirip otomatik olarak buraya dönersiniz.</translation>
    </message>
    <message>
        <source>Waiting for your keyring.</source>
        <translation>Anahtarlığın bekleniyor.</translation>
    </message>
    <message>
        <source>Nolvar keeps your sign-in in your keyring, which is locked or isn’t answering yet. Unlock it and you’re back in by yourself — there’s no need to sign in again.</source>
        <translation>Nolvar oturum açma bilgini kilitli olan ya da henüz yanıt vermeyen anahtarlığında saklar. Kilidini aç, oturumun kendiliğinden geri gelir — yeniden oturum açman gerekmez.</translation>
    </message>
</context>
<context>
    <name>SignedInCard</name>
    <message>
        <source>Signed in</source>
        <translation>Oturum açıldı</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Use another account</source>
        <translation>Başka bir hesap kullan</translation>
    </message>
    <message>
        <source>You can continue with this account or sign out and connect a different Apple/Google account.</source>
        <translation>Bu hesapla devam edebilir ya da oturumu kapatıp farklı bir Apple/Google hesabı bağlayabilirsiniz.</translation>
    </message>
</context>
<context>
    <name>SilencePauseSettings</name>
    <message>
        <source>%1 S</source>
        <translation>%1 SN</translation>
    </message>
</context>
<context>
    <name>SingleInstanceRule</name>
    <message>
        <source>Another program took Nolvar’s place</source>
        <translation>Başka bir program Nolvar&apos;ın yerini aldı</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>bilinmeyen bir program</translation>
    </message>
    <message>
        <source>%1 (process %2) holds the name Nolvar uses on the session bus, but it is not Nolvar. Nolvar hands it nothing and runs on its own; quit that program before you start Nolvar again.</source>
        <translation>%1 (işlem %2), Nolvar&apos;ın oturum veri yolunda kullandığı adı tutuyor, ancak Nolvar değil. Nolvar ona hiçbir şey aktarmaz ve tek başına çalışır; Nolvar&apos;ı yeniden başlatmadan önce o programı kapatın.</translation>
    </message>
</context>
<context>
    <name>SnippetEditorModel</name>
    <message>
        <source>%1 lines · %2 chars</source>
        <translation>%1 satır · %2 karakter</translation>
    </message>
    <message>
        <source>Edit snippet</source>
        <translation>Parçacığı düzenle</translation>
    </message>
    <message>
        <source>Teach Nolvar a snippet</source>
        <translation>Nolvar&apos;a bir parçacık öğretin</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n karakter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetEditorSheet</name>
    <message>
        <source>Say a short trigger — get a full block of text back.</source>
        <translation>Kısa bir tetikleyici söyleyin, karşılığında tam bir metin bloğu alın.</translation>
    </message>
    <message>
        <source>Click to disable (won’t fire)</source>
        <translation>Devre dışı bırakmak için tıklayın (tetiklenmez)</translation>
    </message>
    <message>
        <source>Click to enable</source>
        <translation>Etkinleştirmek için tıklayın</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>WHEN YOU SAY</source>
        <translation>ŞUNU SÖYLEDİĞİNİZDE</translation>
    </message>
    <message>
        <source>your trigger</source>
        <translation>tetikleyiciniz</translation>
    </message>
    <message>
        <source>your expansion text</source>
        <translation>genişletilmiş metniniz</translation>
    </message>
    <message>
        <source>TRIGGER</source>
        <translation>TETİKLEYİCİ</translation>
    </message>
    <message>
        <source>sig</source>
        <translation>imza</translation>
    </message>
    <message>
        <source>EXPANSION</source>
        <translation>GENİŞLETME</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MOD</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Verbatim</source>
        <translation>Birebir</translation>
    </message>
    <message>
        <source>Fill from speech</source>
        <translation>Konuşmadan doldur</translation>
    </message>
    <message>
        <source>Always insert the body exactly as written (signatures, addresses, canned replies).</source>
        <translation>Metni her zaman tam yazıldığı gibi ekler (imzalar, adresler, hazır yanıtlar).</translation>
    </message>
    <message>
        <source>Always treat the body as a format and organize your dictation into its sections. A match uses Tidy when the app is set to Fast.</source>
        <translation>Metni her zaman bir biçim olarak ele alır ve dikteyi onun bölümlerine yerleştirir. Uygulama Hızlı&apos;ya ayarlıysa eşleşme Düzenli&apos;yi kullanır.</translation>
    </message>
    <message>
        <source>Nolvar decides: insert the text as-is, or fill a template from your dictation. A match can use Tidy even when the app is set to Fast.</source>
        <translation>Nolvar karar verir: metni olduğu gibi ekler ya da dikteden bir şablonu doldurur. Uygulama Hızlı&apos;ya ayarlı olsa da eşleşme Düzenli&apos;yi kullanabilir.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Değişkenler</translation>
    </message>
    <message>
        <source>INSERT VARIABLE</source>
        <translation>DEĞİŞKEN EKLE</translation>
    </message>
    <message>
        <source>Variables resolve at the moment you dictate.</source>
        <translation>Değişkenler dikte ettiğiniz anda çözülür.</translation>
    </message>
    <message numerus="yes">
        <source>Fire in %n apps</source>
        <translation>
            <numerusform>%n uygulamada tetiklenir</numerusform>
        </translation>
    </message>
    <message>
        <source>Fire in all apps</source>
        <translation>Tüm uygulamalarda tetiklenir</translation>
    </message>
    <message>
        <source>PICK APPS</source>
        <translation>UYGULAMA SEÇ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Custom app IDs</source>
        <translation>Özel uygulama kimlikleri</translation>
    </message>
    <message>
        <source>Comma-separated desktop app IDs. For apps not in the list above.</source>
        <translation>Virgülle ayrılmış masaüstü uygulama kimlikleri. Yukarıdaki listede olmayan uygulamalar için.</translation>
    </message>
    <message>
        <source>Save snippet</source>
        <translation>Parçacığı kaydet</translation>
    </message>
    <message>
        <source>Fill both fields</source>
        <translation>İki alanı da doldurun</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n karakter</numerusform>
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
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 sa</translation>
    </message>
    <message>
        <source>use</source>
        <translation>kullanım</translation>
    </message>
    <message>
        <source>uses</source>
        <translation>kullanım</translation>
    </message>
    <message>
        <source>snippet</source>
        <translation>parçacık</translation>
    </message>
    <message>
        <source>snippets</source>
        <translation>parçacık</translation>
    </message>
    <message>
        <source>trigger fired</source>
        <translation>tetikleme</translation>
    </message>
    <message>
        <source>triggers fired</source>
        <translation>tetikleme</translation>
    </message>
    <message>
        <source>saved typing</source>
        <translation>yazmadan kazanılan</translation>
    </message>
    <message>
        <source>Couldn’t export the snippets: %1</source>
        <translation>Parçacıklar dışa aktarılamadı: %1</translation>
    </message>
</context>
<context>
    <name>SnippetVariableResolver</name>
    <message>
        <source>Today’s date</source>
        <translation>Bugünün tarihi</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Şu anki saat</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Pano</translation>
    </message>
    <message>
        <source>Whatever you copied last</source>
        <translation>En son kopyaladığınız şey</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Geçerli uygulama</translation>
    </message>
    <message>
        <source>Your email</source>
        <translation>E-postanız</translation>
    </message>
    <message>
        <source>From your Nolvar sign-in</source>
        <translation>Nolvar oturumunuzdan</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Adınız</translation>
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
        <translation>%1 satır · %2 karakter</translation>
    </message>
    <message>
        <source>NEVER FIRED</source>
        <translation>HİÇ TETİKLENMEDİ</translation>
    </message>
    <message>
        <source>· Snippets</source>
        <translation>· Parçacıklar</translation>
    </message>
    <message>
        <source>Speak short. Send long.</source>
        <translation>Kısa söyleyin. Uzun gönderin.</translation>
    </message>
    <message>
        <source>Trigger any block of text with a short voice cue.</source>
        <translation>Kısa bir sesli işaretle herhangi bir metin bloğunu tetikleyin.</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>CSV içe aktar…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV dışa aktar…</translation>
    </message>
    <message>
        <source>+  New snippet</source>
        <translation>+  Yeni parçacık</translation>
    </message>
    <message>
        <source>LIVE IN DICTATION</source>
        <translation>DİKTEDE ETKİN</translation>
    </message>
    <message>
        <source>Say the trigger anywhere</source>
        <translation>Tetikleyiciyi her yerde söyleyin</translation>
    </message>
    <message>
        <source>Search triggers or body…</source>
        <translation>Tetikleyici veya metin ara…</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Son kullanılanlar</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>En çok kullanılanlar</translation>
    </message>
    <message>
        <source>A → Z</source>
        <translation>A → Z</translation>
    </message>
    <message>
        <source>No snippets yet</source>
        <translation>Henüz parçacık yok</translation>
    </message>
    <message>
        <source>Define a trigger like “sig” — say it once, get your full email signature back. Great for addresses, intros, and prompt templates.</source>
        <translation>“imza” gibi bir tetikleyici tanımlayın; bir kez söyleyin, tam e-posta imzanızı geri alın. Adresler, tanıtımlar ve istem şablonları için harika.</translation>
    </message>
    <message>
        <source>Create first snippet</source>
        <translation>İlk parçacığı oluştur</translation>
    </message>
    <message>
        <source>No matches for “%1”.</source>
        <translation>“%1” için eşleşme yok.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Aramayı temizle</translation>
    </message>
    <message>
        <source>All snippets</source>
        <translation>Tüm parçacıklar</translation>
    </message>
    <message>
        <source>Use your snippet for this template?</source>
        <translation>Bu şablon için kendi parçacığınız kullanılsın mı?</translation>
    </message>
    <message>
        <source>Already in Nolvar</source>
        <translation>Zaten Nolvar&apos;da</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Kurulu</translation>
    </message>
    <message>
        <source>One of your snippets already says this.</source>
        <translation>Parçacıklarınızdan biri zaten bunu söylüyor.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>İkisini de tut</translation>
    </message>
    <message>
        <source>Use mine</source>
        <translation>Benimkini kullan</translation>
    </message>
    <message>
        <source>Export snippets</source>
        <translation>Parçacıkları dışa aktar</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Diğer işlemler</translation>
    </message>
</context>
<context>
    <name>SoundClassifier</name>
    <message>
        <source>Warming up</source>
        <translation>Isınıyor</translation>
    </message>
    <message>
        <source>Voice detection recovery pending</source>
        <translation>Ses algılama kurtarması bekliyor</translation>
    </message>
    <message>
        <source>Voice detection</source>
        <translation>Ses algılama</translation>
    </message>
    <message>
        <source>Detects when you’re speaking so wake-words and always-on can react. Uses an on-device speech model and sound heuristics.</source>
        <translation>Uyandırma sözcüğü ve her zaman açık modun tepki verebilmesi için ne zaman konuştuğunuzu algılar. Aygıt üzerinde bir konuşma modeli ve ses sezgileri kullanır.</translation>
    </message>
    <message>
        <source>Voice detection waiting for microphone audio</source>
        <translation>Ses algılama mikrofon sesini bekliyor</translation>
    </message>
    <message>
        <source>Voice detection stopped — auto-restart in flight</source>
        <translation>Ses algılama durdu; otomatik yeniden başlatma sürüyor</translation>
    </message>
</context>
<context>
    <name>SpeakChip</name>
    <message>
        <source>Speak</source>
        <translation>Konuş</translation>
    </message>
    <message>
        <source>Speak   %1</source>
        <translation>Konuş   %1</translation>
    </message>
</context>
<context>
    <name>SpeakerModelFolder</name>
    <message>
        <source>Place a speaker model (%1 or %2) in %3.</source>
        <translation>%3 içine bir konuşmacı modeli (%1 veya %2) yerleştirin.</translation>
    </message>
    <message>
        <source>Speaker model missing</source>
        <translation>Konuşmacı modeli eksik</translation>
    </message>
    <message>
        <source>No speaker model is installed, so your voice cannot be told from others. %1</source>
        <translation>Kurulu konuşmacı modeli yok, bu yüzden sesiniz başkalarınınkinden ayırt edilemez. %1</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifier</name>
    <message>
        <source>Owner voice</source>
        <translation>Sahibin sesi</translation>
    </message>
    <message>
        <source>Recognises your voice in hands-free dictation.</source>
        <translation>Eller serbest diktede sesinizi tanır.</translation>
    </message>
    <message>
        <source>No speaker model is installed in the models folder: your voice cannot be recognised.</source>
        <translation>Modeller klasöründe kurulu konuşmacı modeli yok: sesiniz tanınamaz.</translation>
    </message>
</context>
<context>
    <name>SpeakerVerifierService</name>
    <message>
        <source>Couldn’t decode audio at %1.</source>
        <translation>%1 konumundaki ses çözülemedi.</translation>
    </message>
    <message>
        <source>Need at least one enrollment sample.</source>
        <translation>En az bir ses örneği gerekli.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheet</name>
    <message>
        <source>Languages I speak</source>
        <translation>Konuştuğum diller</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>KULLANILABİLİR</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Dil ara</translation>
    </message>
    <message>
        <source>Speech recognition listens for your languages — guessing is unreliable on short clips.</source>
        <translation>Konuşma tanıma senin dillerini bekler — kısa kayıtlarda tahmin güvenilmez.</translation>
    </message>
</context>
<context>
    <name>SpokenLanguagesSheetModel</name>
    <message>
        <source>ACTIVE (PRIMARY)</source>
        <translation>ETKİN (BİRİNCİL)</translation>
    </message>
    <message>
        <source>ACTIVE (PRIMARY FIRST)</source>
        <translation>ETKİN (ÖNCE BİRİNCİL)</translation>
    </message>
</context>
<context>
    <name>StepChoiceSaver</name>
    <message>
        <source>Your choice could not be saved, so Nolvar may not remember it. Continue again to go on anyway.</source>
        <translation>Seçiminiz kaydedilemedi, bu yüzden Nolvar onu hatırlamayabilir. Yine de ilerlemek için yeniden Devam&apos;a basın.</translation>
    </message>
</context>
<context>
    <name>StepLabels</name>
    <message>
        <source>Permissions</source>
        <translation>İzinler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Kaydol</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Öğren</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Alıştırma</translation>
    </message>
    <message>
        <source>First App</source>
        <translation>İlk Uygulama</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckModel</name>
    <message>
        <source>I heard you say %1, but I wrote %2.</source>
        <translation>%1 dediğinizi duydum ama %2 yazdım.</translation>
    </message>
</context>
<context>
    <name>SuggestionDeckSheet</name>
    <message>
        <source>Should I learn this?</source>
        <translation>Bunu öğreneyim mi?</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>I heard you say</source>
        <translation>Şunu dediğinizi duydum</translation>
    </message>
    <message>
        <source>but I wrote</source>
        <translation>ama şunu yazdım</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Teach Nolvar</source>
        <translation>Nolvar&apos;a öğret</translation>
    </message>
    <message>
        <source>teach</source>
        <translation>öğret</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>atla</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>Hepsi tamam</translation>
    </message>
    <message>
        <source>I’ll keep listening.</source>
        <translation>Dinlemeye devam edeceğim.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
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
        <translation>Öneriler oluşturuluyor…</translation>
    </message>
    <message>
        <source>No suggestions</source>
        <translation>Öneri yok</translation>
    </message>
</context>
<context>
    <name>SuggestionRow</name>
    <message>
        <source>Suggestion %1: %2</source>
        <translation>Öneri %1: %2</translation>
    </message>
    <message>
        <source>Press Tab to accept</source>
        <translation>Kabul etmek için Tab&apos;a basın</translation>
    </message>
    <message>
        <source>Press Control %1 to insert</source>
        <translation>Eklemek için Control %1 tuşlarına basın</translation>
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
        <translation>Sistem</translation>
    </message>
    <message>
        <source>OS permissions and updates.</source>
        <translation>İşletim sistemi izinleri ve güncellemeler.</translation>
    </message>
    <message>
        <source>REQUIRED PERMISSIONS</source>
        <translation>GEREKLİ İZİNLER</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>GÜNCELLEMELER</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Current build</source>
        <translation>Geçerli derleme</translation>
    </message>
</context>
<context>
    <name>SystemPaneModel</name>
    <message>
        <source>CHECKING</source>
        <translation>DENETLENİYOR</translation>
    </message>
    <message>
        <source>No update server</source>
        <translation>Güncelleme sunucusu yok</translation>
    </message>
    <message>
        <source>Update server: %1</source>
        <translation>Güncelleme sunucusu: %1</translation>
    </message>
</context>
<context>
    <name>TonePresetLocalization</name>
    <message>
        <source>Casual</source>
        <translation>Gündelik</translation>
    </message>
    <message>
        <source>Quick &amp; friendly</source>
        <translation>Hızlı ve samimi</translation>
    </message>
    <message>
        <source>Work casual</source>
        <translation>Rahat iş</translation>
    </message>
    <message>
        <source>Polished but human</source>
        <translation>Özenli ama insani</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Resmî</translation>
    </message>
    <message>
        <source>Email-grade</source>
        <translation>E-posta düzeyinde</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesyonel</translation>
    </message>
    <message>
        <source>Buttoned-up</source>
        <translation>Ağırbaşlı</translation>
    </message>
    <message>
        <source>Punchy</source>
        <translation>Vurucu</translation>
    </message>
    <message>
        <source>Short &amp; strong</source>
        <translation>Kısa ve güçlü</translation>
    </message>
</context>
<context>
    <name>ToneStepView</name>
    <message>
        <source>Make it sound like you.</source>
        <translation>Size benzesin.</translation>
    </message>
    <message>
        <source>Same thought, a different feeling. Pick your everyday tone and watch the example change.</source>
        <translation>Aynı düşünce, farklı bir his. Günlük tonunuzu seçin ve örneğin değişmesini izleyin.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
<context>
    <name>TrackpadHoldDemo</name>
    <message>
        <source>Good. Now click again and keep holding.</source>
        <translation>Güzel. Şimdi yeniden tıklayıp basılı tutun.</translation>
    </message>
    <message>
        <source>Holding. Speak while this stays lit.</source>
        <translation>Basılı. Bu ışık yanarken konuşun.</translation>
    </message>
    <message>
        <source>Perfect. Release finishes the phrase.</source>
        <translation>Harika. Bırakınca ifade biter.</translation>
    </message>
    <message>
        <source>Try it here: click, then click-and-hold.</source>
        <translation>Burada deneyin: tıklayın, sonra tıklayıp basılı tutun.</translation>
    </message>
</context>
<context>
    <name>TrackpadPracticeArea</name>
    <message>
        <source>Click · hold · release</source>
        <translation>Tıkla · tut · bırak</translation>
    </message>
    <message>
        <source>Double-press and hold to dictate</source>
        <translation>Dikte için çift basıp tutun</translation>
    </message>
</context>
<context>
    <name>TranslateTarget</name>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>My second language</source>
        <translation>İkinci dilim</translation>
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
        <translation>· Dikteyi dene</translation>
    </message>
</context>
<context>
    <name>TryDictationModel</name>
    <message>
        <source>Start a dictation right from this window. The result lands in your clipboard so you can paste anywhere.</source>
        <translation>Doğrudan bu pencereden dikteye başlayın. Sonuç panonuza gelir, böylece her yere yapıştırabilirsiniz.</translation>
    </message>
    <message>
        <source>Speak naturally — Nolvar is recording. Tap Stop when you’re done.</source>
        <translation>Doğal konuşun; Nolvar kaydediyor. Bitince Durdur&apos;a dokunun.</translation>
    </message>
    <message>
        <source>Polishing… cleaning up filler and applying your tone.</source>
        <translation>İyileştiriliyor… dolgu sözcükleri temizleniyor ve tonunuz uygulanıyor.</translation>
    </message>
    <message>
        <source>Polished: “%1”</source>
        <translation>İyileştirildi: “%1”</translation>
    </message>
    <message>
        <source>Start dictating</source>
        <translation>Dikteye başla</translation>
    </message>
    <message>
        <source>Stop &amp; polish</source>
        <translation>Durdur ve iyileştir</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Çalışıyor…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
</context>
<context>
    <name>TryItStateLabel</name>
    <message>
        <source>READY</source>
        <translation>HAZIR</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>DİNLENİYOR</translation>
    </message>
    <message>
        <source>POLISHING</source>
        <translation>İYİLEŞTİRİLİYOR</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>BİTTİ</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>BAŞARISIZ</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>This build has no updater of its own. Updates come from your package manager or from the project’s releases.</source>
        <translation>Bu derlemenin kendi güncelleyicisi yok. Güncellemeler paket yöneticinizden veya projenin sürümlerinden gelir.</translation>
    </message>
    <message>
        <source>Update checker is busy or unavailable.</source>
        <translation>Güncelleme denetleyicisi meşgul veya kullanılamıyor.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UrlError</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Bilinmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>İstek iptal edildi.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>İstek zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>A server with the specified hostname could not be found.</source>
        <translation>Belirtilen ana makine adına sahip bir sunucu bulunamadı.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Sunucuya bağlanılamadı.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>Ağ bağlantısı koptu.</translation>
    </message>
    <message>
        <source>The Internet connection appears to be offline.</source>
        <translation>İnternet bağlantısı çevrimdışı görünüyor.</translation>
    </message>
    <message>
        <source>A secure connection to the server cannot be made.</source>
        <translation>Sunucuyla güvenli bağlantı kurulamıyor.</translation>
    </message>
    <message>
        <source>The server returned a bad response.</source>
        <translation>Sunucu hatalı bir yanıt döndürdü.</translation>
    </message>
    <message>
        <source>The URL is not supported.</source>
        <translation>URL desteklenmiyor.</translation>
    </message>
    <message>
        <source>Too many HTTP redirects.</source>
        <translation>Çok fazla HTTP yönlendirmesi.</translation>
    </message>
    <message>
        <source>The server requires authentication.</source>
        <translation>Sunucu kimlik doğrulama istiyor.</translation>
    </message>
    <message>
        <source>The server requires a client certificate.</source>
        <translation>Sunucu bir istemci sertifikası istiyor.</translation>
    </message>
    <message>
        <source>The server can only be reached over a secure connection.</source>
        <translation>Sunucuya yalnızca güvenli bağlantıyla ulaşılabilir.</translation>
    </message>
</context>
<context>
    <name>UserSession</name>
    <message>
        <source>Couldn’t reach Nolvar’s servers to delete your account. Please sign in again and retry the delete from Account → Delete account data.</source>
        <translation>Hesabınızı silmek için Nolvar sunucularına ulaşılamadı. Lütfen yeniden oturum açıp silme işlemini Hesap → Hesap verilerini sil bölümünden yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>VoiceCommandStore</name>
    <message>
        <source>Add a command name.</source>
        <translation>Bir komut adı ekleyin.</translation>
    </message>
    <message>
        <source>Add at least one trigger phrase.</source>
        <translation>En az bir tetikleyici ifade ekleyin.</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlow</name>
    <message>
        <source>%1%</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>threshold %1</source>
        <translation>eşik %1</translation>
    </message>
    <message>
        <source>Currently enrolled with %1 templates. Re-enrolling replaces them.</source>
        <translation>Şu anda %1 şablonla kayıtlı. Yeniden oluşturmak bunların yerini alır.</translation>
    </message>
    <message>
        <source>A voice profile cannot be made on this computer until a speaker model is installed. %1</source>
        <translation>Bir konuşmacı modeli kurulana kadar bu bilgisayarda ses profili oluşturulamaz. %1</translation>
    </message>
    <message>
        <source>%1 phrases recorded. Nolvar keeps sharpening your voiceprint as you use it — %2 templates so far.</source>
        <translation>%1 ifade kaydedildi. Nolvar siz kullandıkça ses izinizi keskinleştirir; şimdiye dek %2 şablon.</translation>
    </message>
    <message>
        <source>Threshold set to %1 dB · noise %2 dB · speech %3 dB</source>
        <translation>Eşik %1 dB olarak ayarlandı · gürültü %2 dB · konuşma %3 dB</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Yeniden oluştur</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Başlayın</translation>
    </message>
    <message>
        <source>Pick at least one language</source>
        <translation>En az bir dil seçin</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Kaydediliyor</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kayda başla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Test my voice</source>
        <translation>Sesimi sına</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Sınamayı başlat</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Yeniden sına</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>That was too short — read the whole line, then press Stop.</source>
        <translation>Çok kısaydı; satırın tamamını okuyun, sonra Durdur&apos;a basın.</translation>
    </message>
    <message>
        <source>We couldn’t hear you — check your microphone and read the line again.</source>
        <translation>Sizi duyamadık; mikrofonunuzu denetleyip satırı yeniden okuyun.</translation>
    </message>
</context>
<context>
    <name>VoiceEnrollmentFlowView</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Teach Nolvar your voice</source>
        <translation>Nolvar&apos;a sesinizi öğretin</translation>
    </message>
    <message>
        <source>We’ll record short samples in the languages you speak — different volumes and intonations — so always-listening fires for YOUR voice and ignores everyone else (TV, Instagram, coworkers).</source>
        <translation>Konuştuğunuz dillerde farklı ses düzeyleri ve tonlamalarla kısa örnekler kaydedeceğiz; böylece sürekli dinleme SİZİN sesinizle tetiklenir ve diğer herkesi (TV, Instagram, iş arkadaşları) yok sayar.</translation>
    </message>
    <message>
        <source>Which languages do you speak?</source>
        <translation>Hangi dilleri konuşuyorsunuz?</translation>
    </message>
    <message>
        <source>We’ll record %1 short samples per language at different intonations. Your voiceprint then knows you across all of them.</source>
        <translation>Her dil için farklı tonlamalarla %1 kısa örnek kaydedeceğiz. Ses iziniz sizi hepsinde tanır.</translation>
    </message>
    <message>
        <source>Picked: %1</source>
        <translation>Seçilen: %1</translation>
    </message>
    <message>
        <source>%1 quick phrases — about a minute</source>
        <translation>%1 kısa ifade; yaklaşık bir dakika</translation>
    </message>
    <message>
        <source>Saving voiceprint...</source>
        <translation>Ses izi kaydediliyor...</translation>
    </message>
    <message>
        <source>No voice profile on this computer yet</source>
        <translation>Bu bilgisayarda henüz ses profili yok</translation>
    </message>
    <message>
        <source>Voiceprint built</source>
        <translation>Ses izi oluşturuldu</translation>
    </message>
    <message>
        <source>MIC TUNED FOR THIS DEVICE</source>
        <translation>MİKROFON BU AYGIT İÇİN AYARLANDI</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Sınama sonucu</translation>
    </message>
    <message>
        <source>Test it</source>
        <translation>Sına</translation>
    </message>
    <message>
        <source>Speak any phrase to verify your voice scores above the threshold.</source>
        <translation>Sesinizin eşiğin üstünde puan aldığını doğrulamak için herhangi bir ifade söyleyin.</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>GEÇTİ</translation>
    </message>
    <message>
        <source>BELOW THRESHOLD</source>
        <translation>EŞİĞİN ALTINDA</translation>
    </message>
    <message>
        <source>All set</source>
        <translation>Her şey hazır</translation>
    </message>
    <message>
        <source>Always-listening will now fire only when YOU speak. Your voiceprint adapts as you use the app — every successful dictation refines it.</source>
        <translation>Sürekli dinleme artık yalnızca SİZ konuştuğunuzda tetiklenecek. Ses iziniz uygulamayı kullandıkça uyum sağlar; her başarılı dikte onu iyileştirir.</translation>
    </message>
    <message>
        <source>Adjustable later in Settings → Voice Lab.</source>
        <translation>Daha sonra Ayarlar → Voice Lab&apos;den değiştirilebilir.</translation>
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
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Geri Silme</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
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
        <translation>“%1” içinde tuş bulunamadı.</translation>
    </message>
    <message>
        <source>Unknown key “%1”.</source>
        <translation>Bilinmeyen tuş “%1”.</translation>
    </message>
    <message>
        <source>Add at least one key.</source>
        <translation>En az bir tuş ekleyin.</translation>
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
        <translation>Bu ayarlar Nolvar&apos;ın bir klibin ses olup olmadığına ve sizin sesiniz olup olmadığına nasıl karar vereceğini etkiler. Varsayılanlar binlerce mikrofon + oda bileşimine göre ayarlanmıştır ve çoğu kurulumda çalışır; yalnızca tarif edebileceğiniz, ölçtüğünüz bir sorun varsa değiştirin.</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>Tümünü varsayılana sıfırla</translation>
    </message>
    <message>
        <source>Reset all advanced tuning?</source>
        <translation>Tüm gelişmiş ayarlar sıfırlansın mı?</translation>
    </message>
    <message>
        <source>Your customised values for all 10 advanced sliders will be cleared. Nolvar will fall back to your enrolment baseline (if you enrolled) or the shipped defaults. Sliders change immediately on the next utterance.</source>
        <translation>10 gelişmiş kaydırıcının tamamı için özel değerleriniz temizlenecek. Nolvar ses profilinizin temel çizgisine (oluşturduysanız) ya da gelen varsayılanlara döner. Kaydırıcılar bir sonraki ifadede hemen değişir.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
</context>
<context>
    <name>VoiceLabAlwaysOnPanelModel</name>
    <message>
        <source>Capturing right now</source>
        <translation>Şu anda yakalanıyor</translation>
    </message>
    <message>
        <source>Engaged, waiting for voice</source>
        <translation>Devrede, ses bekleniyor</translation>
    </message>
    <message>
        <source>Warming up…</source>
        <translation>Isınıyor…</translation>
    </message>
    <message>
        <source>Paused — Nolvar window is focused</source>
        <translation>Nolvar&apos;ın kendi penceresi öndeyken duraklatıldı</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>wasn’t your voice</source>
        <translation>sizin sesiniz değildi</translation>
    </message>
    <message>
        <source>no speech heard</source>
        <translation>konuşma duyulmadı</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>çok kısa</translation>
    </message>
    <message>
        <source>not for Nolvar</source>
        <translation>Nolvar için değil</translation>
    </message>
    <message>
        <source>empty transcript</source>
        <translation>boş döküm</translation>
    </message>
    <message>
        <source>Last skip: %1</source>
        <translation>Son atlama: %1</translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboard</name>
    <message>
        <source>Mic</source>
        <translation>Mik</translation>
    </message>
    <message>
        <source>Re-enroll</source>
        <translation>Yeniden oluştur</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Kur</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Kısayol tuşu</translation>
    </message>
    <message>
        <source>Mic is off until you press your dictation hotkey. Nothing is being captured right now.</source>
        <translation>Dikte kısayol tuşuna basana kadar mikrofon kapalı. Şu anda hiçbir şey yakalanmıyor.</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Uyandırma sözcüğü</translation>
    </message>
    <message>
        <source>Matched “%1”</source>
        <translation>“%1” eşleşti</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>%1 ile</translation>
    </message>
    <message>
        <source>Hearing: “%1”</source>
        <translation>Duyulan: “%1”</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Her zaman açık</translation>
    </message>
    <message>
        <source>voiced</source>
        <translation>sesli</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gönderilen</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>atlanan</translation>
    </message>
    <message>
        <source>No voice profile — anyone’s voice will trigger. Set one up in Settings → Voice → Voice profile.</source>
        <translation>Ses profili yok; herkesin sesi tetikler. Ayarlar → Ses → Ses profili&apos;nden bir profil oluşturun.</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n eşleşme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n partial transcripts</source>
        <translation>
            <numerusform>%n kısmi döküm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio buffers</source>
        <translation>
            <numerusform>%n ses arabelleği</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoiceLabDashboardModel</name>
    <message>
        <source>Voice profile ready · %1 samples</source>
        <translation>Ses profili hazır · %1 örnek</translation>
    </message>
    <message>
        <source>Voice profile not set up yet</source>
        <translation>Ses profili henüz kurulmadı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>%1 — hold to dictate</source>
        <translation>%1: dikte için basılı tutun</translation>
    </message>
</context>
<context>
    <name>VoiceLabEventRibbonModel</name>
    <message>
        <source>Listening</source>
        <translation>Dinleniyor</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Atlandı</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Duyuldu</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>İyileştirildi</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gönderildi</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Birleştirildi</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Uyandırma</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Kayıt başladı</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Kayıt durdu</translation>
    </message>
    <message>
        <source>Utterance skipped</source>
        <translation>İfade atlandı</translation>
    </message>
    <message>
        <source>Voice checked</source>
        <translation>Ses denetlendi</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Metne döküldü</translation>
    </message>
    <message>
        <source>Sent to focused app</source>
        <translation>Odaktaki uygulamaya gönderildi</translation>
    </message>
    <message>
        <source>Joined utterances</source>
        <translation>İfadeler birleştirildi</translation>
    </message>
    <message>
        <source>Wake-word event</source>
        <translation>Uyandırma sözcüğü olayı</translation>
    </message>
    <message>
        <source>App update event</source>
        <translation>Uygulama güncelleme olayı</translation>
    </message>
</context>
<context>
    <name>VoiceLabHybridRecognitionTuning</name>
    <message>
        <source>WAKE-WORD RECOGNITION</source>
        <translation>UYANDIRMA SÖZCÜĞÜ TANIMA</translation>
    </message>
    <message>
        <source>Recognition engines</source>
        <translation>Tanıma motorları</translation>
    </message>
    <message>
        <source>No fires yet — say a wake-word to test.</source>
        <translation>Henüz tetikleme yok; sınamak için bir uyandırma sözcüğü söyleyin.</translation>
    </message>
    <message>
        <source>Advanced phoneme thresholds</source>
        <translation>Gelişmiş fonem eşikleri</translation>
    </message>
    <message>
        <source>Reset wake-word sensitivity to defaults</source>
        <translation>Uyandırma sözcüğü duyarlılığını varsayılana sıfırla</translation>
    </message>
    <message>
        <source>The on-device phrase spotter and the acoustic spotter listen in parallel; whichever recognizes your wake-word first fires.</source>
        <translation>Cihaz üzerindeki ifade yakalayıcı ile akustik yakalayıcı birlikte dinler; uyandırma sözcüğünüzü ilk tanıyan tetikler.</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSource</name>
    <message>
        <source>MICROPHONE SOURCE</source>
        <translation>MİKROFON KAYNAĞI</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Giriş aygıtı</translation>
    </message>
    <message>
        <source>Which microphone Nolvar listens to. Pin a specific mic to ignore changes by your browser, video calls, or other apps.</source>
        <translation>Nolvar&apos;ın hangi mikrofonu dinleyeceği. Tarayıcınızın, görüntülü aramaların veya diğer uygulamaların yaptığı değişiklikleri yok saymak için belirli bir mikrofonu sabitleyin.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Değiştir…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Sabitlemeyi kaldır</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Ses Ayarlarını Aç</translation>
    </message>
</context>
<context>
    <name>VoiceLabMicrophoneSourceModel</name>
    <message>
        <source>The system’s voice processing is on — an echo-cancelling or noise-suppressing input can suppress quiet voices and reject your wake-word. Switch the input back to the plain microphone in your sound settings.</source>
        <translation>Sistemin ses işleme özelliği açık: yankı önleyen veya gürültü bastıran bir giriş, sessiz konuşmaları bastırıp uyandırma sözcüğünüzü reddedebilir. Ses ayarlarında girişi yeniden düz mikrofona alın.</translation>
    </message>
    <message>
        <source>Mic is unusually quiet while you’re speaking — another app may be filtering it.</source>
        <translation>Siz konuşurken mikrofon olağandışı sessiz; başka bir uygulama sesi süzüyor olabilir.</translation>
    </message>
    <message>
        <source>Pinned device unavailable — using system default.</source>
        <translation>Sabitlenen aygıt kullanılamıyor; sistem varsayılanı kullanılıyor.</translation>
    </message>
</context>
<context>
    <name>VoiceLabModeTuning</name>
    <message>
        <source>KEYBOARD TUNING</source>
        <translation>KLAVYE AYARI</translation>
    </message>
    <message>
        <source>Cancel echo from speakers</source>
        <translation>Hoparlör yankısını önle</translation>
    </message>
    <message>
        <source>Stops Nolvar hearing what your computer is playing back. Leave on unless your mic has its own echo cancellation.</source>
        <translation>Nolvar&apos;ın bilgisayarınızın çaldığı sesi duymasını engeller. Mikrofonunuzun kendi yankı önleme özelliği yoksa açık bırakın.</translation>
    </message>
    <message>
        <source>WAKE-WORD TUNING</source>
        <translation>UYANDIRMA SÖZCÜĞÜ AYARI</translation>
    </message>
    <message>
        <source>ALWAYS-ON TUNING</source>
        <translation>HER ZAMAN AÇIK AYARI</translation>
    </message>
    <message>
        <source>Advanced timing</source>
        <translation>Gelişmiş zamanlama</translation>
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
        <translation>Nolvar&apos;ın nasıl dinlediğini görün, her modu deneyin ve önemli olanı ayarlayın.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Wake-word</source>
        <translation>Uyandırma sözcüğü</translation>
    </message>
    <message>
        <source>Always-on</source>
        <translation>Her zaman açık</translation>
    </message>
    <message>
        <source>LIVE NOW</source>
        <translation>ŞU ANDA CANLI</translation>
    </message>
    <message>
        <source>TRY IT</source>
        <translation>DENEYİN</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Power-user</source>
        <translation>İleri düzey</translation>
    </message>
</context>
<context>
    <name>VoiceLabRecognitionModel</name>
    <message>
        <source>Nolvar sound model · %1</source>
        <translation>Nolvar ses modeli · %1</translation>
    </message>
    <message>
        <source>Acoustic spotter</source>
        <translation>Akustik yakalayıcı</translation>
    </message>
    <message>
        <source>Phrase spotter</source>
        <translation>İfade yakalayıcı</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>VoiceLabSharedRows</name>
    <message>
        <source>Voice-match strictness</source>
        <translation>Ses eşleştirme katılığı</translation>
    </message>
    <message>
        <source>How sure Nolvar has to be that it’s your voice before transcribing. Higher = safer but rejects more of your own utterances when the room is noisy; lower = more permissive.</source>
        <translation>Nolvar&apos;ın dökümden önce sesin size ait olduğundan ne kadar emin olması gerektiği. Yüksek = daha güvenli ama ortam gürültülüyken kendi ifadelerinizin daha çoğunu reddeder; düşük = daha hoşgörülü.</translation>
    </message>
    <message>
        <source>Polish intensity</source>
        <translation>İyileştirme yoğunluğu</translation>
    </message>
    <message>
        <source>How much should I clean up your text after transcription? Fast stays local unless a saved snippet matches; that one dictation uses Tidy. Rewrite does full reformatting.</source>
        <translation>Dökümden sonra metninizi ne kadar temizleyeyim? Hızlı, kayıtlı bir parçacık eşleşmedikçe yerelde kalır; o dikte Düzenli&apos;yi kullanır. Yeniden yaz biçimi baştan düzenler.</translation>
    </message>
</context>
<context>
    <name>VoiceLabStrings</name>
    <message>
        <source>Hold %1 to dictate. Mic stays off the rest of the time.</source>
        <translation>Dikte için %1 tuşunu basılı tutun. Geri kalan zamanda mikrofon kapalı kalır.</translation>
    </message>
    <message>
        <source>Say %1 to start dictating. Only listens for your wake-word — no audio leaves the device until it triggers.</source>
        <translation>Dikteye başlamak için %1 deyin. Yalnızca uyandırma sözcüğünüzü dinler; tetiklenene kadar hiçbir ses aygıttan çıkmaz.</translation>
    </message>
    <message>
        <source>Configure a wake phrase in the Wake-Word tuning section below to start dictating with your voice — no audio leaves the device until it triggers.</source>
        <translation>Sesinizle dikteye başlamak için aşağıdaki Uyandırma Sözcüğü ayarı bölümünde bir uyandırma ifadesi yapılandırın; tetiklenene kadar hiçbir ses aygıttan çıkmaz.</translation>
    </message>
    <message>
        <source>Nolvar listens continuously and decides itself when to type. Only your verified voice gets transcribed.</source>
        <translation>Nolvar sürekli dinler ve ne zaman yazacağına kendisi karar verir. Yalnızca doğrulanmış sesinizin dökümü alınır.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>Bilinmeyen aygıt</translation>
    </message>
    <message>
        <source>Hearing speech</source>
        <translation>Konuşma duyuluyor</translation>
    </message>
    <message>
        <source>Maybe speech</source>
        <translation>Belki konuşma</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Boşta</translation>
    </message>
    <message>
        <source>Recording (%1s)</source>
        <translation>Kaydediliyor (%1 sn)</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>İşleniyor</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>%1 fires</source>
        <translation>%1 tetikleme</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1 sn önce</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 dk önce</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 sa önce</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 g önce</translation>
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
        <translation>Bu modda dene</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Çalışıyor…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Listening… speak now, then press Stop when you’re done.</source>
        <translation>Dinleniyor… şimdi konuşun, bitince Durdur&apos;a basın.</translation>
    </message>
    <message>
        <source>Transcribing and polishing — should take a couple of seconds.</source>
        <translation>Döküm alınıyor ve iyileştiriliyor; birkaç saniye sürer.</translation>
    </message>
    <message>
        <source>Press the button and speak naturally. Always-on uses the speech-detection slider above; if Nolvar doesn’t pick you up, try lowering the threshold.</source>
        <translation>Düğmeye basın ve doğal konuşun. Her zaman açık, yukarıdaki konuşma algılama kaydırıcısını kullanır; Nolvar sizi algılamazsa eşiği düşürmeyi deneyin.</translation>
    </message>
    <message>
        <source>Press the button and say something. We’ll run the same transcription + polish as a real wake-word session, but the result stays in VoiceLab.</source>
        <translation>Düğmeye basın ve bir şey söyleyin. Gerçek bir uyandırma sözcüğü oturumundaki döküm + iyileştirmenin aynısını yaparız, ama sonuç VoiceLab&apos;de kalır.</translation>
    </message>
    <message>
        <source>Press the button and speak. We won’t paste into another app — the polished text drops into your clipboard for inspection.</source>
        <translation>Düğmeye basın ve konuşun. Başka bir uygulamaya yapıştırmayız; iyileştirilmiş metin incelemeniz için panonuza gelir.</translation>
    </message>
    <message>
        <source>(nothing transcribed)</source>
        <translation>(hiçbir şey dökülmedi)</translation>
    </message>
    <message>
        <source>(no polish output)</source>
        <translation>(iyileştirme çıktısı yok)</translation>
    </message>
</context>
<context>
    <name>VoiceLabTryItRow</name>
    <message>
        <source>Heard</source>
        <translation>Duyuldu</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>İyileştirildi</translation>
    </message>
    <message>
        <source>Polished text is on your clipboard — Ctrl+V to paste anywhere.</source>
        <translation>İyileştirilmiş metin panonuzda; her yere yapıştırmak için Ctrl+V.</translation>
    </message>
</context>
<context>
    <name>VoiceLabTuning</name>
    <message>
        <source>Speech detection (built-in mic)</source>
        <translation>Konuşma algılama (yerleşik mikrofon)</translation>
    </message>
    <message>
        <source>How confident Nolvar has to be that what it heard is speech, on the built-in mic and wired headsets. Lower = picks up quieter speech but more false-fires; higher = misses some quiet utterances.</source>
        <translation>Nolvar&apos;ın duyduğu şeyin konuşma olduğundan ne kadar emin olması gerektiği; yerleşik mikrofon ve kablolu kulaklıklar için. Düşük = daha sessiz konuşmayı yakalar ama daha sık yanlış tetiklenir; yüksek = bazı sessiz sözleri kaçırır.</translation>
    </message>
    <message>
        <source>Speech detection (Bluetooth)</source>
        <translation>Konuşma algılama (Bluetooth)</translation>
    </message>
    <message>
        <source>Bluetooth headsets have quieter mics, so this slider lives separately. Default leans louder than the built-in mic.</source>
        <translation>Bluetooth kulaklıkların mikrofonları daha zayıftır, bu yüzden bu kaydırıcı ayrıdır. Varsayılan değer yerleşik mikrofona göre biraz daha yüksek ses ister.</translation>
    </message>
    <message>
        <source>Ignore quieter sounds</source>
        <translation>Daha sessiz sesleri yok say</translation>
    </message>
    <message>
        <source>Loudness floor (dB). Sounds below this are dropped before they even reach the speech detector. Lower = more sensitive; higher = ignores faint background.</source>
        <translation>Ses eşiği (dB). Altındaki sesler konuşma algılamaya ulaşmadan atılır. Düşük = daha hassas; yüksek = hafif arka plan sesini yok sayar.</translation>
    </message>
    <message>
        <source>Listener stall recovery</source>
        <translation>Takılan dinlemeyi kurtarma</translation>
    </message>
    <message>
        <source>How long Nolvar waits — while you’re actually speaking — before deciding the wake-word listener silently stalled, and restarts it. It never restarts during silence. Lower = recovers faster; higher = more tolerant of a slow recognizer.</source>
        <translation>Nolvar&apos;ın, siz gerçekten konuşurken, uyandırma sözcüğü dinlemesinin sessizce takıldığına karar verip onu yeniden başlatmadan önce ne kadar beklediği. Sessizlikte asla yeniden başlatmaz. Düşük = daha hızlı toparlanır; yüksek = yavaş bir tanıyıcıya daha toleranslıdır.</translation>
    </message>
    <message>
        <source>Mic start stall recovery</source>
        <translation>Takılan mikrofon başlatmasını kurtarma</translation>
    </message>
    <message>
        <source>Safety backstop: if the always-on mic engine gets stuck starting (e.g. a Bluetooth route flip mid-launch) and never goes live, Nolvar force-restarts it after this long. Lower = recovers faster; higher = more tolerant of a slow sound-server bring-up.</source>
        <translation>Güvenlik önlemi: Sürekli dinleme mikrofonu başlarken takılır (ör. açılış sırasında Bluetooth bağlantısı değişirse) ve hiç etkinleşmezse, Nolvar bu süreden sonra onu zorla yeniden başlatır. Düşük = daha hızlı toparlanır; yüksek = yavaş açılan bir ses sunucusuna daha toleranslıdır.</translation>
    </message>
    <message>
        <source>Wake-word pre-roll</source>
        <translation>Uyandırma sözcüğü ön kaydı</translation>
    </message>
    <message>
        <source>Audio captured before wake-word fire (500–3000 ms). Higher = catches first spoken words after wake-word.</source>
        <translation>Uyandırma sözcüğü tetiklenmeden önce kaydedilen ses (500–3000 ms). Yüksek = hemen ardından söylenen ilk sözcükleri de yakalar.</translation>
    </message>
    <message>
        <source>Wake-word silence grace</source>
        <translation>Uyandırma sözcüğü sonrası sessizlik payı</translation>
    </message>
    <message>
        <source>After a wake-word fires, ignore silence for this long so you have time to start speaking (1000–5000 ms).</source>
        <translation>Uyandırma sözcüğünden sonra, konuşmaya başlamanız için bu süre boyunca sessizlik yok sayılır (1000–5000 ms).</translation>
    </message>
    <message>
        <source>RMS reject floor</source>
        <translation>RMS ret eşiği</translation>
    </message>
    <message>
        <source>Loudness floor (dBFS). Recorded clips below this are dropped before reaching transcription. Lower = more permissive; higher = only loud, clean speech.</source>
        <translation>Ses eşiği (dBFS). Altındaki kayıtlar yazıya dökülmeden atılır. Düşük = daha hoşgörülü; yüksek = yalnızca yüksek ve temiz konuşma.</translation>
    </message>
    <message>
        <source>Long-utterance fast-path</source>
        <translation>Uzun sözler için hızlı yol</translation>
    </message>
    <message>
        <source>Utterances longer than this skip the command-router round-trip and paste directly (5–30 s). Trims ~3 s off long dictations.</source>
        <translation>Bundan uzun sözler komut tanımadan geçmeden doğrudan yapıştırılır (5–30 sn). Uzun dikte işlemlerinde yaklaşık 3 sn kazandırır.</translation>
    </message>
    <message>
        <source>End-word confidence</source>
        <translation>Bitiş sözcüğü güveni</translation>
    </message>
    <message>
        <source>Power-user override for the same dial in Settings → Voice. Minimum transcription confidence to accept an end-word cut (35–75 %).</source>
        <translation>İleri düzey kullanıcılar için Ayarlar → Ses&apos;teki aynı ayarın yerine geçer. Bitiş sözcüğüyle kesmenin kabul edilmesi için gereken en düşük yazıya dökme güveni (yüzde 35–75).</translation>
    </message>
    <message>
        <source>Sensitivity for short wake-words</source>
        <translation>Kısa uyandırma sözcükleri için hassasiyet</translation>
    </message>
    <message>
        <source>Words like “Nova” or “Juno” (4–5 letters). Lower = catches more variations like “Noma”/“Lova”; higher = stricter, fewer false fires. Your per-app override list still bounds what can fire, so this is safer than it looks.</source>
        <translation>“Nova” veya “Juno” gibi sözcükler (4–5 harf). Düşük = “Noma”/“Lova” gibi daha çok varyantı yakalar; yüksek = daha katı, daha az yanlış tetikleme. Uygulamaya özel listeniz neyin tetikleyebileceğini yine sınırlar, bu yüzden göründüğünden daha güvenlidir.</translation>
    </message>
    <message>
        <source>Sensitivity for long wake-words</source>
        <translation>Uzun uyandırma sözcükleri için hassasiyet</translation>
    </message>
    <message>
        <source>Words like “Nolvar” or “hey Nolvar”. Higher = stricter; recommended to keep at 0.82 or above to avoid stray fires on normal speech.</source>
        <translation>“Nolvar” veya “hey Nolvar” gibi sözcükler. Yüksek = daha katı; normal konuşmada rastgele tetiklenmeyi önlemek için 0,82 veya üzeri önerilir.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (short words)</source>
        <translation>Ses birimi örtüşmesi (kısa sözcükler)</translation>
    </message>
    <message>
        <source>Secondary check — share of trigram phonemes between what was heard and the wake-word. Rarely needs tuning.</source>
        <translation>İkincil denetim: duyulan ile uyandırma sözcüğü arasındaki ortak ses birimi üçlülerinin payı. Nadiren ayar gerektirir.</translation>
    </message>
    <message>
        <source>Phoneme-overlap (long words)</source>
        <translation>Ses birimi örtüşmesi (uzun sözcükler)</translation>
    </message>
    <message>
        <source>Same secondary check as above, applied to longer wake-words. Rarely needs tuning.</source>
        <translation>Yukarıdaki ikincil denetimin aynısı, daha uzun uyandırma sözcüklerine uygulanır. Nadiren ayar gerektirir.</translation>
    </message>
    <message>
        <source>Background noise tolerance (HNR dB)</source>
        <translation>Arka plan gürültüsü toleransı (HNR dB)</translation>
    </message>
    <message>
        <source>Below this harmonic-to-noise ratio, the clip is treated as too noisy to be voice. Lower = lets noisier mics through.</source>
        <translation>Bu harmonik-gürültü oranının altında kayıt, ses olamayacak kadar gürültülü sayılır. Düşük = daha gürültülü mikrofonları geçirir.</translation>
    </message>
    <message>
        <source>Noise-like cutoff (spectral flatness)</source>
        <translation>Gürültü benzeri ses sınırı (spektral düzlük)</translation>
    </message>
    <message>
        <source>Above this value the spectrum looks too uniform to be speech. Higher = lets reverberant / processed audio through.</source>
        <translation>Bu değerin üstünde spektrum konuşma olamayacak kadar düzdür. Yüksek = yankılı veya işlenmiş sesi geçirir.</translation>
    </message>
    <message>
        <source>Voice pitch — lower edge (centroid Hz)</source>
        <translation>Ses perdesi – alt sınır (ağırlık merkezi, Hz)</translation>
    </message>
    <message>
        <source>Anything below this Hz is hard-rejected as bass-only. Lower this if Nolvar rejects your voice when you speak deeply.</source>
        <translation>Bu frekansın altındaki her şey yalnızca bas olarak doğrudan reddedilir. Kalın sesle konuştuğunuzda Nolvar sesinizi reddediyorsa düşürün.</translation>
    </message>
    <message>
        <source>Voice pitch — upper edge (centroid Hz)</source>
        <translation>Ses perdesi – üst sınır (ağırlık merkezi, Hz)</translation>
    </message>
    <message>
        <source>Anything above this Hz is hard-rejected as hiss / cymbal-rich. Raise if Nolvar rejects very high voices or whisper-dictation.</source>
        <translation>Bu frekansın üstündeki her şey tıslama veya zil sesi olarak doğrudan reddedilir. Nolvar çok ince sesleri veya fısıltıyla dikteyi reddediyorsa yükseltin.</translation>
    </message>
    <message>
        <source>Voice variation tolerance (F0 IQR Hz)</source>
        <translation>Ses değişkenliği toleransı (F0 IQR Hz)</translation>
    </message>
    <message>
        <source>Soft penalty above this prosodic-width — picks up animated speech with mixed F0 sources (vocals + music).</source>
        <translation>Bu prozodik genişliğin üstünde hafif ceza – karışık F0 kaynaklı canlı konuşmayı (vokal + müzik) yakalar.</translation>
    </message>
    <message>
        <source>Voice variation hard cap (F0 IQR Hz)</source>
        <translation>Ses değişkenliği üst sınırı (F0 IQR Hz)</translation>
    </message>
    <message>
        <source>Hard rejection threshold above the soft tolerance. Clearly multimodal audio (vocals + bass + drums) lands here.</source>
        <translation>Yumuşak toleransın üstündeki kesin ret eşiği. Açıkça çok sesli ses (vokal + bas + davul) buraya düşer.</translation>
    </message>
    <message>
        <source>Sustained-tone floor (F0 IQR Hz)</source>
        <translation>Uzatılmış ton alt sınırı (F0 IQR Hz)</translation>
    </message>
    <message>
        <source>Below this prosodic width the clip is a sustained tone — synth note, hum, whistled — not natural speech. Lower if Nolvar rejects your monotone deliveries.</source>
        <translation>Bu prozodik genişliğin altında kayıt, doğal konuşma değil uzatılmış bir tondur – synth notası, uğultu, ıslık. Nolvar tekdüze konuşmanızı reddediyorsa düşürün.</translation>
    </message>
    <message>
        <source>Minimum voiced-frame fraction</source>
        <translation>En düşük sesli kare oranı</translation>
    </message>
    <message>
        <source>Below this fraction of voiced frames the clip is mostly silence / drum / noise.</source>
        <translation>Sesli karelerin bu oranının altında kayıt çoğunlukla sessizlik, davul veya gürültüdür.</translation>
    </message>
    <message>
        <source>Strong-timbre match bonus</source>
        <translation>Güçlü tını eşleşmesi bonusu</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets a small bonus added to the final speaker score, forgiving small pitch quirks for strong timbre matches.</source>
        <translation>Bu değerin üstündeki MFCC benzerliği konuşmacı puanına küçük bir bonus ekler ve tını güçlü eşleştiğinde küçük perde farklarını bağışlar.</translation>
    </message>
    <message>
        <source>Adaptive-learning acceptance</source>
        <translation>Uyarlamalı öğrenmede kabul</translation>
    </message>
    <message>
        <source>MFCC similarity above this gets accepted as a new adaptive template, slowly improving the voiceprint over time.</source>
        <translation>Bu değerin üstündeki MFCC benzerliği yeni bir uyarlamalı şablon olarak kabul edilir ve ses izini zamanla iyileştirir.</translation>
    </message>
</context>
<context>
    <name>VoiceLabWakeWordPanelModel</name>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Preparing wake-word detection</source>
        <translation>Uyandırma sözcüğü algılama hazırlanıyor</translation>
    </message>
    <message>
        <source>Listening for your wake-word</source>
        <translation>Uyandırma sözcüğünüz dinleniyor</translation>
    </message>
    <message>
        <source>Blocked: %1</source>
        <translation>Engellendi: %1</translation>
    </message>
    <message>
        <source>Issue: %1</source>
        <translation>Sorun: %1</translation>
    </message>
</context>
<context>
    <name>VoicePane</name>
    <message>
        <source>Voice</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>How Nolvar hears you — microphone, voice profile, and timing.</source>
        <translation>Nolvar sizi nasıl duyar: mikrofon, ses profili ve zamanlama.</translation>
    </message>
    <message>
        <source>VOICE PROFILE</source>
        <translation>SES PROFİLİ</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>GİRİŞ</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Languages I speak</source>
        <translation>Konuştuğum diller</translation>
    </message>
    <message>
        <source>END OF DICTATION</source>
        <translation>DİKTENİN SONU</translation>
    </message>
    <message>
        <source>RECOGNITION SENSITIVITY</source>
        <translation>TANIMA DUYARLILIĞI</translation>
    </message>
    <message>
        <source>ACOUSTIC WAKE MODEL</source>
        <translation>AKUSTİK UYANDIRMA MODELİ</translation>
    </message>
    <message>
        <source>Acoustic wake-word model</source>
        <translation>Akustik uyandırma sözcüğü modeli</translation>
    </message>
    <message>
        <source>A second, sound-based ear for the wake word that works in any language and accent, alongside speech recognition. Turn off if you notice false activations.</source>
        <translation>Konuşma tanımanın yanında, her dilde ve aksanda çalışan, sese dayalı ikinci bir kulak. Yanlış etkinleşmeler fark ederseniz kapatın.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>SIFIRLA</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults</source>
        <translation>Ses ayarlarını varsayılana sıfırla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Reset voice settings to defaults?</source>
        <translation>Ses ayarları varsayılana sıfırlansın mı?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Clears the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces keep their own resets in Voice Lab.</source>
        <translation>En uzun dikteden uyandırma sözcüğünün zamanlamasına kadar yedi ses ayarı değerini temizler. Dikteyi bitiren duraklama ve parçaların birleştirilmesi Voice Lab’de ayrı olarak sıfırlanır.</translation>
    </message>
    <message>
        <source>This restores the shipped defaults of the seven voice tuning values, from the longest dictation to the wake word’s timing. The pause that ends a dictation and the joining of pieces are kept; reset those from Voice Lab. This cannot be undone.</source>
        <translation>En uzun dikteden uyandırma sözcüğünün zamanlamasına kadar yedi ses ayarı değeri varsayılana döner. Dikteyi bitiren duraklama ve parçaların birleştirilmesi korunur; bunları Voice Lab’den sıfırlayın. Bu işlem geri alınamaz.</translation>
    </message>
</context>
<context>
    <name>VoicePaneModel</name>
    <message>
        <source>Re-enroll your voice</source>
        <translation>Ses profilinizi yeniden oluşturun</translation>
    </message>
    <message>
        <source>Enroll my voice</source>
        <translation>Ses profilimi oluştur</translation>
    </message>
    <message>
        <source>Voiceprint saved on this computer. Always-listening only fires for you.</source>
        <translation>Ses izi bu bilgisayara kaydedildi. Sürekli dinleme yalnızca sizin sesinizle tetiklenir.</translation>
    </message>
    <message>
        <source>Record %1 short phrases so always-listening only fires for you.</source>
        <translation>Sürekli dinlemenin yalnızca sizin sesinizle tetiklenmesi için %1 kısa ifade kaydedin.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başla</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>SEÇ</translation>
    </message>
    <message>
        <source>Without a list, speech recognition guesses the language, often wrongly. Pick yours.</source>
        <translation>Liste olmadan konuşma tanıma dili tahmin eder, çoğu zaman yanlış. Kendi dillerini seç.</translation>
    </message>
    <message>
        <source>Speech recognition listens for: %1</source>
        <translation>Konuşma tanıma şunları bekler: %1</translation>
    </message>
</context>
<context>
    <name>VoicePipeline</name>
    <message>
        <source>Dictation</source>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Runs one dictation from the hotkey to the checked recording.</source>
        <translation>Kısayol tuşundan denetlenen kayda kadar bir dikteyi yürütür.</translation>
    </message>
</context>
<context>
    <name>VoiceTuningTexts</name>
    <message>
        <source>0.3 S</source>
        <translation>0,3 SN</translation>
    </message>
    <message>
        <source>0.6 S</source>
        <translation>0,6 SN</translation>
    </message>
    <message>
        <source>1.0 S</source>
        <translation>1,0 SN</translation>
    </message>
    <message>
        <source>2.0 S</source>
        <translation>2,0 SN</translation>
    </message>
    <message>
        <source>%1 MIN</source>
        <translation>%1 DK</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1 SN</translation>
    </message>
</context>
<context>
    <name>WakeWordDetector</name>
    <message>
        <source>Wake-word detector did not receive audio from ambient listener</source>
        <translation>Uyandırma sözcüğü algılayıcısı ortam dinleyicisinden ses almadı</translation>
    </message>
    <message>
        <source>No wake-word recognition lane is available.</source>
        <translation>Kullanılabilir uyandırma sözcüğü tanıma kanalı yok.</translation>
    </message>
    <message>
        <source>Wake-word recogniser</source>
        <translation>Uyandırma sözcüğü tanıyıcı</translation>
    </message>
    <message>
        <source>On-device speech recognition listening for your wake words. Required only in wake-word listen mode.</source>
        <translation>Uyandırma sözcüklerinizi dinleyen, aygıt üzerinde çalışan konuşma tanıma. Yalnızca uyandırma sözcüğü dinleme modunda gerekir.</translation>
    </message>
    <message>
        <source>Wake-word recogniser keeps failing: %1. Toggle Hands-free off and on to retry.</source>
        <translation>Uyandırma sözcüğü tanıyıcı sürekli başarısız oluyor: %1. Yeniden denemek için Eller serbest&apos;i kapatıp açın.</translation>
    </message>
    <message>
        <source>Audio engine failed: %1</source>
        <translation>Ses motoru başarısız: %1</translation>
    </message>
    <message>
        <source>Wake-word is paused on Bluetooth audio routes.</source>
        <translation>Bluetooth ses yollarında uyandırma sözcüğü duraklatılır.</translation>
    </message>
    <message>
        <source>Speech Recognition permission denied.</source>
        <translation>Konuşma Tanıma izni reddedildi.</translation>
    </message>
    <message>
        <source>Microphone permission denied.</source>
        <translation>Mikrofon izni reddedildi.</translation>
    </message>
    <message>
        <source>Speech recognition isn’t available for this locale.</source>
        <translation>Bu dil için konuşma tanıma kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>WakeWordPhraseRules</name>
    <message>
        <source>Too short — needs at least %1 characters.</source>
        <translation>Çok kısa; en az %1 karakter gerekli.</translation>
    </message>
    <message>
        <source>Already a brand default — works everywhere already.</source>
        <translation>Zaten bir marka varsayılanı; her yerde çalışıyor.</translation>
    </message>
    <message>
        <source>Already in this app’s list.</source>
        <translation>Bu uygulamanın listesinde zaten var.</translation>
    </message>
    <message>
        <source>Max %1 per app.</source>
        <translation>Uygulama başına en fazla %1.</translation>
    </message>
</context>
<context>
    <name>WebAuthMessages</name>
    <message>
        <source>Sign-in failed. Try again.</source>
        <translation>Oturum açılamadı. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Nolvar returned an invalid sign-in response. Try again.</source>
        <translation>Nolvar geçersiz bir oturum açma yanıtı döndürdü. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Couldn’t reach Nolvar. Check your connection and try again.</source>
        <translation>Nolvar&apos;a ulaşılamadı. Bağlantınızı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Google sign-in is temporarily unavailable. Try Apple sign-in or try again later.</source>
        <translation>Google ile oturum açma geçici olarak kullanılamıyor. Apple ile oturum açmayı deneyin ya da daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>This sign-in request expired. Start again from the app.</source>
        <translation>Bu oturum açma isteğinin süresi doldu. Uygulamadan yeniden başlayın.</translation>
    </message>
    <message>
        <source>This sign-in request could not be verified. Start again from the app.</source>
        <translation>Bu oturum açma isteği doğrulanamadı. Uygulamadan yeniden başlayın.</translation>
    </message>
    <message>
        <source>Your web sign-in is no longer valid. Start again from the app.</source>
        <translation>Web oturumunuz artık geçerli değil. Uygulamadan yeniden başlayın.</translation>
    </message>
    <message>
        <source>The sign-in request was rejected. Start again from the app.</source>
        <translation>Oturum açma isteği reddedildi. Uygulamadan yeniden başlayın.</translation>
    </message>
    <message>
        <source>Nolvar couldn’t finish sign-in. Try again.</source>
        <translation>Nolvar oturum açmayı tamamlayamadı. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in request securely.</source>
        <translation>Oturum açma isteği güvenli biçimde kaydedilemedi.</translation>
    </message>
    <message>
        <source>Couldn’t build the sign-in URL.</source>
        <translation>Oturum açma URL&apos;si oluşturulamadı.</translation>
    </message>
    <message>
        <source>Couldn’t open the sign-in page.</source>
        <translation>Oturum açma sayfası açılamadı.</translation>
    </message>
    <message>
        <source>This sign-in request expired — start again from the app.</source>
        <translation>Bu oturum açma isteğinin süresi doldu; uygulamadan yeniden başlayın.</translation>
    </message>
    <message>
        <source>Couldn’t save the sign-in result securely. Try again.</source>
        <translation>Oturum açma sonucu güvenli biçimde kaydedilemedi. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>The sign-in callback was incomplete — start again from the app.</source>
        <translation>Oturum açma geri dönüşü eksikti; uygulamadan yeniden başlayın.</translation>
    </message>
    <message>
        <source>No sign-in is in progress on this computer — start again from the app.</source>
        <translation>Bu bilgisayarda devam eden bir oturum açma yok; uygulamadan yeniden başlayın.</translation>
    </message>
    <message>
        <source>This sign-in link is no longer active — start again from the app.</source>
        <translation>Bu oturum açma bağlantısı artık etkin değil; uygulamadan yeniden başlayın.</translation>
    </message>
    <message>
        <source>This sign-in link was not valid for this sign-in. Finish signing in in your browser, or start again from the app.</source>
        <translation>Bu oturum açma bağlantısı bu oturum açma için geçerli değildi. Tarayıcınızda oturum açmayı bitirin ya da uygulamadan yeniden başlayın.</translation>
    </message>
    <message>
        <source>Couldn’t make Nolvar the app that opens nolvar:// links, so the browser could not return the sign-in to it. Choose Nolvar for these links in your desktop’s default applications, then try again.</source>
        <translation>Nolvar, nolvar:// bağlantılarını açan uygulama yapılamadı; bu yüzden tarayıcı oturum açmayı ona geri veremiyor. Masaüstünüzün varsayılan uygulamalarında bu bağlantılar için Nolvar&apos;ı seçin ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>Your keyring is locked, so Nolvar can’t keep your sign-in safe. Unlock it, then try again.</source>
        <translation>Anahtarlığın kilitli, bu yüzden Nolvar oturum açma bilgini güvenle saklayamıyor. Kilidini aç, sonra yeniden dene.</translation>
    </message>
    <message>
        <source>Your keyring isn’t answering, so Nolvar can’t keep your sign-in safe. Try again in a moment.</source>
        <translation>Anahtarlığın yanıt vermiyor, bu yüzden Nolvar oturum açma bilgini güvenle saklayamıyor. Birazdan yeniden dene.</translation>
    </message>
</context>
</TS>
