/*
 * Checks, mostly with tables of input and expected output, the functions that take private text
 * out of diagnostic data. It starts with single keys and secrets inside a string, goes on to
 * messages, whose rules depend on the event's kind and on the applications named, and ends with
 * whole payloads that combine the key and text rules at each level of nesting. The functions get
 * all they need as arguments, so the tests share no state and can run in any order. Rows on both
 * sides of a limit come in pairs, and changing one rule usually means changing both.
 */
#include "Diagnostics/DiagnosticRedaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrl>
#include <QUuid>

using namespace Qt::StringLiterals;
using namespace DiagnosticRedaction;

class TestDiagnosticRedaction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("redacted");

        // Words of the list, in any spelling the normalisation folds together.
        QTest::newRow("host") << u"host"_s << true;
        // Case, capitals inside a word, dashes, dots and spaces must make no difference:
        // "hostBundleID", "X-App-Secret", "device.name" and "app name" all have to meet the list
        // in one form.
        QTest::newRow("Host upper") << u"HOST"_s << true;
        QTest::newRow("text") << u"text"_s << true;
        QTest::newRow("camel bundle id") << u"hostBundleID"_s << true;
        QTest::newRow("dashed header") << u"X-App-Secret"_s << true;
        QTest::newRow("dotted") << u"device.name"_s << true;
        QTest::newRow("spaced") << u"app name"_s << true;
        QTest::newRow("frontmost_bundle_id") << u"frontmost_bundle_id"_s << true;
        QTest::newRow("preview_slot0_first16") << u"preview_slot0_first16"_s << true;
        // Containment rules.
        QTest::newRow("raw_transcript") << u"raw_transcript"_s << true;
        // Redacted although such a key would suggest a mere count: a key in this group is judged
        // by the words it contains, not by what its value may be.
        QTest::newRow("polished_chars") << u"polished_chars"_s << true;
        QTest::newRow("post_trigger_words") << u"post_trigger_words"_s << true;
        QTest::newRow("wake_word_sample_3") << u"wake_word_sample_3"_s << true;
        // Needs "preview" and "first" together, in either order: "preview_slot0_first16" above has
        // them the other way round, and "preview_chars" below, with one of them, is kept.
        QTest::newRow("preview and first") << u"first_preview_chars"_s << true;
        QTest::newRow("backend_access_token") << u"backend_access_token"_s << true;
        QTest::newRow("client_secret_v2") << u"client_secret_v2"_s << true;
        QTest::newRow("retry_cache_dir") << u"retry_cache_dir"_s << true;
        QTest::newRow("archived_audio_count") << u"archived_audio_count"_s << true;
        QTest::newRow("voice_profile_json") << u"voice_profile_json"_s << true;
        // "path" is sensitive next to "audio". Each word alone is harmless, as "model_path" and
        // "audio_seconds" show among the kept keys.
        QTest::newRow("audio_archive_path") << u"audio_archive_path"_s << true;
        QTest::newRow("audio_url_lastpath") << u"audio_url_lastpath"_s << true;
        QTest::newRow("audio_file_bytes") << u"audio_file_bytes"_s << true;
        QTest::newRow("audio_path") << u"audio_path"_s << true;
        // Accessible names and window titles: a document's or a contact's name.
        QTest::newRow("paste_ax_after_title") << u"paste_ax_after_title"_s << true;
        QTest::newRow("paste_ax_before_title") << u"paste_ax_before_title"_s << true;
        // "title" counts at the end of a key, in camel case too. At the start, as in "title_chars"
        // below, it does not.
        QTest::newRow("windowTitle") << u"windowTitle"_s << true;
        // Kept.
        QTest::newRow("audio_seconds") << u"audio_seconds"_s << false;
        // The other half of "device.name": the name goes and the identifier stays, so "device" as
        // such is no reason to redact.
        QTest::newRow("device_id") << u"device_id"_s << false;
        QTest::newRow("elapsed_ms") << u"elapsed_ms"_s << false;
        QTest::newRow("step") << u"step"_s << false;
        // "text" is on the list but is compared with the entire key. Matching by containment would
        // lose "texture", and also "email_count" in the next row.
        QTest::newRow("texture: list words match whole") << u"texture"_s << false;
        QTest::newRow("email_count: list words match whole") << u"email_count"_s << false;
        QTest::newRow("preview alone") << u"preview_chars"_s << false;
        QTest::newRow("path without audio") << u"model_path"_s << false;
        QTest::newRow("title only at the end") << u"title_chars"_s << false;
    }
    void keys()
    {
        QFETCH(QString, key);
        QFETCH(bool, redacted);
        // Looks at the key alone. The application keys in the next table are different, because
        // there the value decides as well.
        QCOMPARE(shouldRedactKey(key), redacted);
    }

    // Identifiers of the application in front, under whatever key a step gives them; what is said
    // about the application as a flag or a count is no identifier.
    void applicationKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("redacted");
        const QVariant editor(u"org.gnome.TextEditor"_s);
        // The key doubles as the row's name. The application word may stand first, in the middle
        // or last, and "contextHost" checks that camel case is split before the words are
        // compared.
        for (const char *key : {"live_frontmost", "snapshot_host", "session_host", "context_host", "host_bundle",
                                "paste_frontmost_before", "paste_frontmost_after", "frontmost_app", "capture_host",
                                "target_bundle", "overlay_bundle_id", "first_app_id", "contextHost"})
            QTest::newRow(key) << QString::fromLatin1(key) << editor << true;
        // A list under such a key is replaced as a whole by one marker, not item by item, so its
        // length does not show either.
        QTest::newRow("a list of them") << u"recent_hosts_frontmost"_s << QVariant(QStringList{u"slack"_s}) << true;
        // The key would match, but a boolean names no application. Flags and counts are kept
        // because they help to explain a failure.
        QTest::newRow("a flag") << u"frontmost_changed"_s << QVariant(true) << false;
        QTest::newRow("a count") << u"frontmost_overrides_count"_s << QVariant(3) << false;
        QTest::newRow("a flag about the bundle") << u"is_auth_bundle"_s << QVariant(false) << false;
        QTest::newRow("host_present") << u"host_present"_s << QVariant(true) << false;
        // A text value this time, so the key has to decide: "hosted" is another word than "host"
        // and must not match as its beginning.
        QTest::newRow("unrelated") << u"hosted_model"_s << QVariant(u"small"_s) << false;
    }
    void applicationKeys()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, redacted);
        const QVariant expected = redacted ? QVariant(u"[redacted]"_s) : value;
        QCOMPARE(sanitizedPayload({{key, value}}).value(key), expected);
        // The same in a payload read back from JSON, as a bug report reads the journal.
        const QJsonValue json = sanitizedJSONObject(QJsonValue(QJsonObject{{key, QJsonValue::fromVariant(value)}}));
        // The expected value is turned into JSON as well, so a flag has to remain a JSON boolean
        // and a count a JSON number, not text.
        QCOMPARE(json.toObject().value(key), QJsonValue::fromVariant(expected));
    }

    void secrets_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        // The plus sign and both parts of the domain ending belong to the address. If the match
        // stopped early, a piece such as ".UK" would be left behind.
        QTest::newRow("email, any case") << u"sent to John.Doe+x@Example.CO.UK today"_s
                                         << u"sent to [redacted-email] today"_s;
        QTest::newRow("two emails") << u"a@b.io,c_d@e-f.org"_s << u"[redacted-email],[redacted-email]"_s;
        // The last part of the domain needs at least two letters, so short text with an @ in it is
        // not taken for an address.
        QTest::newRow("one-letter top level stays") << u"x@y.z"_s << u"x@y.z"_s;
        // The word is found in any case and written back as "Bearer". The signs ~ + / = are part
        // of the token and must go with it.
        QTest::newRow("bearer any case") << u"Authorization: bearer abc.DEF_123~+/=xyz"_s
                                         << u"Authorization: Bearer [redacted]"_s;
        // Eleven characters are one short of the minimum. The next row has twelve and is replaced,
        // its two tabs becoming a single space.
        QTest::newRow("bearer 11 characters stays") << u"Bearer abcdefghijk"_s << u"Bearer abcdefghijk"_s;
        QTest::newRow("bearer across tabs") << u"BEARER\t\tabcdefghijkl"_s << u"Bearer [redacted]"_s;
        QTest::newRow("sk key") << u"key sk_abcdefghijkl end"_s << u"key [redacted] end"_s;
        // The hyphen counts towards the length: "ABCDEFGH-123" has exactly the twelve characters
        // needed after the prefix.
        QTest::newRow("sess key upper") << u"SESS_ABCDEFGH-123"_s << u"[redacted]"_s;
        QTest::newRow("nolvar token") << u"nolvar_0123456789ab"_s << u"[redacted]"_s;
        // Both bodies have eleven characters, one below the limit that the rows above meet with
        // twelve, so both stay as they are.
        QTest::newRow("prefix with 11 stays") << u"pk_abcdefghijk rk_12345678901"_s
                                              << u"pk_abcdefghijk rk_12345678901"_s;
        // 26 letters and 5 digits make 31. With one more digit, in the next row, the run reaches
        // 32 and is treated as a token even without a known prefix.
        QTest::newRow("31 characters stay") << u"abcdefghijklmnopqrstuvwxyz01234"_s
                                            << u"abcdefghijklmnopqrstuvwxyz01234"_s;
        QTest::newRow("32 characters go") << u"x abcdefghijklmnopqrstuvwxyz012345 y"_s << u"x [redacted] y"_s;
        // Hyphens do not break a run, so a UUID is one run of 36 characters. The equals sign and
        // the full stop do end it and are kept.
        QTest::newRow("uuid") << u"id=123e4567-e89b-12d3-a456-426614174000."_s << u"id=[redacted]."_s;
        // A word boundary is a Unicode one: a run glued to a letter outside ASCII is no token.
        QTest::newRow("unicode word boundary") << u"\u00e9abcdefghijklmnopqrstuvwxyz0123456"_s
                                               << u"\u00e9abcdefghijklmnopqrstuvwxyz0123456"_s;
        QTest::newRow("plain text") << u"Recorder started (44.1 kHz)"_s << u"Recorder started (44.1 kHz)"_s;
    }
    void secrets()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(sanitizedSecrets(input), expected);
    }

    void messages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");

        QTest::newRow("whisper transcript") << u"transcribe"_s << u"Whisper result (en, 1.2 s): hello world"_s
                                            << u"Whisper result (en, 1.2 s): [redacted text]"_s;
        // The cut comes at the first colon after "Whisper". The text behind it may contain colons
        // of its own, and "a: b" goes as a whole.
        QTest::newRow("whisper keeps what precedes") << u"transcribe"_s << u"ok. Whisper: a: b"_s
                                                     << u"ok. Whisper: [redacted text]"_s;
        // There is nothing to hide, so no marker is added; a marker would suggest that text had
        // been there.
        QTest::newRow("whisper with nothing after colon") << u"transcribe"_s << u"Whisper returned:"_s
                                                          << u"Whisper returned:"_s;
        // The final line break is not part of the transcript and is put back exactly, carriage
        // return included.
        QTest::newRow("whisper before final line break") << u"transcribe"_s << u"Whisper: hello\r\n"_s
                                                         << u"Whisper: [redacted text]\r\n"_s;
        QTest::newRow("whisper does not cross lines") << u"transcribe"_s << u"Whisper: hello\nsecond"_s
                                                      << u"Whisper: hello\nsecond"_s;
        // The same wording under another kind is left alone: the kind selects which of the text
        // rules apply.
        QTest::newRow("whisper only for transcribe") << u"paste"_s << u"Whisper result: hello world"_s
                                                     << u"Whisper result: hello world"_s;
        QTest::newRow("pasted") << u"paste"_s << u"Pasted 12 chars into Mail: Dear Anna, see you"_s
                                << u"Pasted 12 chars into Mail: [redacted text]"_s;
        QTest::newRow("pasted kept for perf") << u"perf.cpu"_s << u"Pasted into Mail: Dear Anna"_s
                                              << u"Pasted into Mail: Dear Anna"_s;
        QTest::newRow("paste failed") << u"error"_s << u"PASTE FAILED (no focus): dear anna"_s
                                      << u"PASTE FAILED (no focus): [redacted text]"_s;
        QTest::newRow("hotkey pasted") << u"polish"_s << u"Hotkey pasted 3 words: a b c"_s
                                       << u"Hotkey pasted 3 words: [redacted text]"_s;
        QTest::newRow("hotkey paste failed") << u"stitch.flush"_s << u"Hotkey paste failed twice: a b"_s
                                             << u"Hotkey paste failed twice: [redacted text]"_s;
        // Quoted text goes from eight characters on. The seven in the second pair of quotes stay,
        // so short codes and names remain readable.
        QTest::newRow("quoted 8") << u"error"_s << u"no match for \"12345678\" and \"1234567\""_s
                                  << u"no match for \"[redacted text]\" and \"1234567\""_s;
        QTest::newRow("quoted for transcribe") << u"transcribe"_s << u"retrying \"meet Anna at noon\" (2 s)"_s
                                               << u"retrying \"[redacted text]\" (2 s)"_s;
        // Seven characters again, this time a language tag, which is the sort of short value the
        // limit preserves.
        QTest::newRow("quoted 7 kept for transcribe") << u"transcribe"_s << u"language \"en-GB-x\""_s
                                                      << u"language \"en-GB-x\""_s;
        QTest::newRow("quoted 8 for transcribe") << u"transcribe"_s << u"empty \"12345678\""_s
                                                 << u"empty \"[redacted text]\""_s;
        QTest::newRow("quoted for bare stitch") << u"stitch"_s << u"joined \"see you at noon\""_s
                                                << u"joined \"[redacted text]\""_s;
        QTest::newRow("quoted for voice.match") << u"voice.match"_s << u"heard \"hey nolvar now\""_s
                                                << u"heard \"[redacted text]\""_s;
        // The same sentence as in the row above. Quotes are cleaned for voice.match but not for
        // wake.word, so the two kinds cannot share one rule.
        QTest::newRow("quoted kept for wake.word") << u"wake.word"_s << u"heard \"hey nolvar now\""_s
                                                   << u"heard \"hey nolvar now\""_s;
        QTest::newRow("kind compared exactly") << u"Paste"_s << u"Pasted into Mail: Dear Anna"_s
                                               << u"Pasted into Mail: Dear Anna"_s;
        QTest::newRow("secrets for every kind") << u"update"_s << u"mail me@x.org"_s << u"mail [redacted-email]"_s;
        // With the address replaced first, the quotes hold "[redacted-email]", which has 16
        // characters and so falls under the quote rule in turn. The result is the general text
        // marker.
        QTest::newRow("secrets before quotes") << u"error"_s << u"user \"ann@mail.com\""_s
                                               << u"user \"[redacted text]\""_s;
        // Applications named in a message, for every kind.
        QTest::newRow("host=") << u"capture.begin"_s << u"Dictation recorder started (host=org.gnome.TextEditor)"_s
                               << u"Dictation recorder started (host=[redacted])"_s;
        // The quotes go together with the name, and "contextHost=" is caught as well as "host=".
        // The other settings in the line are untouched.
        QTest::newRow("quoted hosts") << u"polish"_s
                                      << u"Polish resolution: intensity=2 source=app host='slack' contextHost='firefox'"_s
                                      << u"Polish resolution: intensity=2 source=app host=[redacted] contextHost=[redacted]"_s;
        // A name without quotes ends at the next space, so the value after it survives. This holds
        // for a perf kind too, which the text rules pass over.
        QTest::newRow("host= among others") << u"perf.step"_s << u"empty-field probe[2] host=kitty value.chars=0"_s
                                            << u"empty-field probe[2] host=[redacted] value.chars=0"_s;
    }
    void messages()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(sanitizedMessage(kind, message), expected);
    }

    // The application an event concerns leaves its message wherever it is named, whole words only.
    void theEventsApplicationLeavesItsMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in the middle") << u"retry.paste failed: target app org.gnome.TextEditor not foreground"_s
                                       << u"org.gnome.TextEditor"_s
                                       << u"retry.paste failed: target app [redacted] not foreground"_s;
        // A full stop followed by nothing ends the word, so the second "slack" is found and the
        // stop is kept.
        QTest::newRow("twice, at a sentence's end") << u"slack lost focus; back to slack."_s << u"slack"_s
                                                    << u"[redacted] lost focus; back to [redacted]."_s;
        // A hyphen after the name or a dot before it makes it part of a longer name, which may be
        // another application. The dot thus counts differently here than at the end of a sentence.
        QTest::newRow("part of a longer name") << u"slack-desktop and org.slack stay"_s << u"slack"_s
                                               << u"slack-desktop and org.slack stay"_s;
        QTest::newRow("after a mode pill") << u"Island mode pill tapped: raw for firefox"_s << u"firefox"_s
                                           << u"Island mode pill tapped: raw for [redacted]"_s;
        // An empty host means that the event has no application. It must not be searched for,
        // since an empty string is found at each position of any text.
        QTest::newRow("no host") << u"nothing to hide"_s << QString() << u"nothing to hide"_s;
    }
    void theEventsApplicationLeavesItsMessage()
    {
        QFETCH(QString, message);
        QFETCH(QString, host);
        QFETCH(QString, expected);
        QCOMPARE(sanitizedMessage(u"error"_s, message, host), expected);
    }

    // A message is cleaned at the log's door and again by each outlet: the second pass finds
    // nothing left to do.
    void cleaningTwiceChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("host");
        QTest::newRow("host=") << u"capture.begin"_s << u"Dictation recorder started (host=org.gnome.TextEditor)"_s
                               << QString();
        // Single and double quotes in one message. After the first pass the marker stands without
        // quotes, and the second pass has to accept that form as already clean.
        QTest::newRow("quoted hosts") << u"polish"_s << u"resolution host='slack' contextHost=\"firefox\" done"_s
                                      << QString();
        // The name ends at the bracket, so the first pass gives "host=[redacted]]". The second
        // must take the marker as a unit and neither swallow the outer bracket nor add another.
        QTest::newRow("host= before a bracket") << u"perf.step"_s << u"probe[host=kitty]"_s << QString();
        QTest::newRow("host by value") << u"error"_s << u"paste skipped: host kitty not foreground after polish"_s
                                       << u"kitty"_s;
        QTest::newRow("whisper") << u"transcribe"_s << u"Whisper done (2.1s): hello there"_s << QString();
        // Two rules act on one message: the name inside the parentheses and the text after the
        // colon. Each has to recognise the marker left by itself and by the other.
        QTest::newRow("pasted") << u"paste"_s << u"Pasted via keys (host=kitty): dear Anna"_s << QString();
        // The marker that replaces the quoted text has 15 characters, enough for the quote rule to
        // match it again, so it has to be replaced by itself.
        QTest::newRow("quoted text") << u"error"_s << u"failed on \"see you at noon\""_s << QString();
        QTest::newRow("secrets") << u"update"_s
                                 << u"mail ann@example.com with Bearer abcdefghijklmnop and sk_abcdefghijklm"_s
                                 << QString();
        QTest::newRow("long token") << u"error"_s << u"id 123e4567-e89b-12d3-a456-426614174000"_s << QString();
    }
    void cleaningTwiceChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QString, host);
        const QString once = sanitizedMessage(kind, message, host);
        // A message that the first pass leaves alone would satisfy the checks below without
        // testing anything, so each row must really change.
        QVERIFY2(once != message, qPrintable(once));
        QCOMPARE(sanitizedMessage(kind, once, host), once);
        // The later pass may be made without the host. The result has to be stable then too, since
        // the first pass has already taken the name out.
        QCOMPARE(sanitizedMessage(kind, once), once);
    }

    // An application leaves diagnostic text by its value: under a key no list names, inside a
    // sentence, nested in a list; a name it is only part of stays.
    void applicationsLeaveByValue()
    {
        const QStringList applications{u"org.gnome.TextEditor"_s, u"kitty"_s};
        // No key here is an application key by the rules above, so a value can be recognised just
        // by comparing it with the list. The cases are a bare value, a sentence, a map inside a
        // list, and two longer names that must stay.
        const QVariantMap payload{
            {u"actual_foreground"_s, u"kitty"_s},
            {u"why"_s, u"org.gnome.TextEditor lost focus to kitty."_s},
            {u"seen"_s, QVariantList{u"kitty"_s, QVariantMap{{u"was"_s, u"org.gnome.TextEditor"_s}}}},
            {u"labels"_s, QStringList{u"kitty"_s, u"kitty-terminal"_s}},
            {u"elsewhere"_s, u"org.gnome.TextEditor2"_s},
            {u"count"_s, 2},
        };
        const QVariantMap expected{
            {u"actual_foreground"_s, u"[redacted]"_s},
            {u"why"_s, u"[redacted] lost focus to [redacted]."_s},
            {u"seen"_s, QVariantList{u"[redacted]"_s, QVariantMap{{u"was"_s, u"[redacted]"_s}}}},
            {u"labels"_s, QStringList{u"[redacted]"_s, u"kitty-terminal"_s}},
            {u"elsewhere"_s, u"org.gnome.TextEditor2"_s},
            {u"count"_s, 2},
        };
        QCOMPARE(sanitizedPayload(payload, applications), expected);
        QCOMPARE(sanitizedMessage(u"perf.step"_s, u"switched from kitty to org.gnome.TextEditor"_s, applications),
                 u"switched from [redacted] to [redacted]"_s);
        // The vertical bar ends a word, so names are also found in strings put together from
        // parts, such as the signatures of error reports.
        QCOMPARE(withoutApplications(u"voice.paste_failed|kitty"_s, applications), u"voice.paste_failed|[redacted]"_s);
    }

    // What the payload itself says is an application is an application everywhere in the event;
    // the words the delivery code writes when there was none are not.
    void applicationsNamedInAPayload()
    {
        // Three values count as names, one of them with a space in it. The others fall away: "nil"
        // and "unknown" stand for no application, the marker is already cleaned, the flag is no
        // text, and "step" is no application key.
        const QVariantMap payload{
            {u"host"_s, u"org.gnome.TextEditor"_s}, {u"frontmost_bundle_id"_s, u"kitty"_s},
            {u"app_name"_s, u"Text Editor"_s},      {u"live_frontmost"_s, u"nil"_s},
            {u"session_host"_s, u"[redacted]"_s},   {u"frontmost_changed"_s, true},
            {u"step"_s, u"paste_skipped"_s},        {u"target_app_id"_s, u"unknown"_s},
        };
        QStringList named = applicationsNamedIn(payload);
        // The function's order is not part of what is checked. Sorting compares character codes,
        // so the capital T comes before the small letters.
        named.sort();
        QCOMPARE(named, (QStringList{u"Text Editor"_s, u"kitty"_s, u"org.gnome.TextEditor"_s}));
    }

    void messageCut_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<int>("expectedCharacters");

        // The unit ends in a space so that no run of 32 characters builds up; otherwise the token
        // rule would replace the text before the cut could be seen.
        QTest::newRow("5000 plain") << u"ab "_s << 1667 << 2000; // 5001 characters
        QTest::newRow("shorter than the cut") << u"ab "_s << 666 << 1998;
        // A letter with a combining accent is one character of two UTF-16 units.
        QTest::newRow("combining marks") << u"e\u0301"_s << 2500 << 2000;
        // A flag is one character of four UTF-16 units.
        QTest::newRow("flags") << u"\U0001F1EB\U0001F1F7"_s << 2001 << 2000;
    }
    void messageCut()
    {
        QFETCH(QString, unit);
        QFETCH(int, repeats);
        QFETCH(int, expectedCharacters);

        const QString message = unit.repeated(repeats);
        const QString cut = sanitizedMessage(u"error"_s, message);
        // Counts characters as a reader sees them. For the flags, 2000 characters are 8000 UTF-16
        // units, and a cut by units would leave 500 flags.
        QCOMPARE(characterCount(cut), expectedCharacters);
        // What remains is the unchanged beginning of the message: nothing is appended to show that
        // it was cut.
        QVERIFY(message.startsWith(cut));
    }

    void messageCutKeepsExactly2000()
    {
        const QString message = u"ab "_s.repeated(666) + u"ab"_s;
        // 666 * 3 + 2 = 2000, the longest message that is kept whole. A comparison off by one
        // would shorten it.
        QCOMPARE(message.size(), 2000);
        QCOMPARE(sanitizedMessage(u"paste"_s, message), message);
    }

    void jsonValues()
    {
        // Puts the rules together at several depths. Under a redacted key the entire value goes,
        // even a map or a list; elsewhere the walk enters lists, string lists, maps and hashes and
        // cleans the text it meets.
        const QVariantMap payload{
            {u"step"_s, u"paste_done"_s},
            {u"raw_transcript"_s, QVariantMap{{u"words"_s, 3}}},
            {u"audio_seconds"_s, 2.5},
            {u"ok"_s, true},
            {u"nothing"_s, QVariant::fromValue(nullptr)},
            {u"items"_s, QVariantList{QVariantMap{{u"host"_s, u"org.gnome.TextEditor"_s}, {u"n"_s, 1}},
                                     u"mail ann@example.com"_s, 3, QVariantList{u"Bearer abcdefghijklmnop"_s}}},
            {u"labels"_s, QStringList{u"sk_live_abcdefghijkl"_s, u"plain"_s}},
            {u"nested"_s, QVariantHash{{u"Text"_s, QVariantList{1, 2}}, {u"why"_s, u"no mic"_s}}},
        };
        const QVariantMap expected{
            {u"step"_s, u"paste_done"_s},
            {u"raw_transcript"_s, u"[redacted]"_s},
            {u"audio_seconds"_s, 2.5},
            {u"ok"_s, true},
            {u"nothing"_s, QVariant::fromValue(nullptr)},
            {u"items"_s, QVariantList{QVariantMap{{u"host"_s, u"[redacted]"_s}, {u"n"_s, 1}},
                                     u"mail [redacted-email]"_s, 3, QVariantList{u"Bearer [redacted]"_s}}},
            {u"labels"_s, QStringList{u"[redacted]"_s, u"plain"_s}},
            {u"nested"_s, QVariantHash{{u"Text"_s, u"[redacted]"_s}, {u"why"_s, u"no mic"_s}}},
        };

        const QVariant variant = sanitizedJSONObject(QVariant(payload));
        // Checked before toMap(), which would also convert a QVariantHash and so hide a change of
        // type.
        QCOMPARE(variant.typeId(), QMetaType::QVariantMap);
        QCOMPARE(variant.toMap(), expected);
        QCOMPARE(sanitizedPayload(payload), expected);

        // The same rules over values read from JSON text.
        const QJsonValue json = sanitizedJSONObject(QJsonValue(QJsonObject::fromVariantMap(payload)));
        QCOMPARE(json, QJsonValue(QJsonObject::fromVariantMap(expected)));
        // The top level may be an array too. The number under "prompt" is replaced although it is
        // no text: for words of the key list, unlike application keys, the type of the value does
        // not matter.
        const QJsonValue array = sanitizedJSONObject(QJsonValue(QJsonArray{u"a@b.io"_s, 7, QJsonObject{{u"prompt"_s, 1}}}));
        QCOMPARE(array, QJsonValue(QJsonArray{u"[redacted-email]"_s, 7, QJsonObject{{u"prompt"_s, u"[redacted]"_s}}}));
    }

    // Values that are not text in memory but become text on the way out are cleaned as text.
    void valuesWrittenAsText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");

        // Bytes come back as a string, because that is what they become in JSON; a rule that
        // looked at strings alone would miss them.
        QTest::newRow("bytes") << QVariant(QByteArray("reply from ann@example.com"))
                               << QVariant(u"reply from [redacted-email]"_s);
        // In JSON a QUuid is written without braces, as 36 characters, which is long enough for
        // the token rule.
        QTest::newRow("uuid") << QVariant::fromValue(QUuid(u"123e4567-e89b-12d3-a456-426614174000"_s))
                              << QVariant(u"[redacted]"_s);
        // The address and the parameter's name stay readable. Just the part from "sess_" on
        // matches a secret prefix and is replaced.
        QTest::newRow("url") << QVariant(QUrl(u"https://example.org/cb?session=sess_abcdefghijklmnop"_s))
                             << QVariant(u"https://example.org/cb?session=[redacted]"_s);
        // The document is cleaned as a structure, so the key rule reaches "host" inside it, and a
        // document is returned.
        QTest::newRow("json document")
            << QVariant::fromValue(QJsonDocument(QJsonObject{{u"host"_s, u"org.gnome.TextEditor"_s}}))
            << QVariant::fromValue(QJsonDocument(QJsonObject{{u"host"_s, u"[redacted]"_s}}));
    }
    void valuesWrittenAsText()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        QCOMPARE(sanitizedJSONObject(value), expected);
        // What the journal and the stored row would write holds no trace of the original.
        const QVariantMap cleaned = sanitizedPayload({{u"value"_s, value}});
        // Both sides go through JSON and back before they are compared. In-memory types such as
        // QJsonDocument drop out that way, and the check sees what would be written.
        QCOMPARE(QJsonObject::fromVariantMap(cleaned).value(u"value"_s).toVariant(),
                 QJsonValue::fromVariant(expected).toVariant());
    }

    void scalarsPassThrough_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("integer") << QVariant(qint64(42));
        QTest::newRow("double") << QVariant(0.25);
        QTest::newRow("bool") << QVariant(false);
        // An explicit null and the invalid QVariant in the next row are different values, and each
        // has to come back as it was.
        QTest::newRow("null") << QVariant::fromValue(nullptr);
        QTest::newRow("invalid") << QVariant();
    }
    void scalarsPassThrough()
    {
        QFETCH(QVariant, value);
        // Compares the value itself, not its text, so a number that came back as a string would
        // fail.
        QCOMPARE(sanitizedJSONObject(value), value);
    }
};

QTEST_GUILESS_MAIN(TestDiagnosticRedaction)
#include "tst_diagnostic_redaction.moc"
