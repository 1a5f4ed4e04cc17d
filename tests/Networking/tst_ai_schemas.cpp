// The AI request bodies byte for byte as the backend reads them, and the strict reading of
// the answers: optional members left out, keys per schema, characters cut by clusters.
#include "Networking/BackendJson.h"
#include "Networking/IsDirectedAtAssistantSchema.h"
#include "Networking/LanguageCandidates.h"
#include "Networking/MessageGenerationSchema.h"
#include "Networking/NetworkRequesting.h"
#include "Networking/RequestInput.h"
#include "Networking/VoiceCommandIntentSchema.h"
#include "Networking/VoiceDictationSchema.h"
#include "Networking/VoiceTranscribeSchema.h"

#include "support/TaskProbe.h"

#include <QSet>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{
// Encodes a bare input object with no envelope, so the rows that use it pin only what a type's
// toJson() writes. The two envelope rows go through RequestInput::encode instead.
QByteArray body(const QJsonObject &object)
{
    return BackendJson::encode(object);
}

// Sets only the four members that every polish row expects in its body; each row then adds what it
// is about. The profile is JSON text held in a string, so it goes out as an escaped string and not
// as a nested object.
PolishRequest basePolish()
{
    PolishRequest request;
    request.inputText = u"hello there"_s;
    request.tone = u"casual"_s;
    request.userVoiceProfile = u"{\"name\":\"A\"}"_s;
    // Goes out under another name: the member hostApplicationID is written as the key
    // hostBundleID.
    request.hostApplicationID = u"org.gnome.TextEditor"_s;
    return request;
}

// The smallest polish part of a combined dictation call. Its three members are the whole polish
// object in the row without a command, which shows that unset optional members add no keys.
VoiceDictationPolishInput baseDictationPolish()
{
    VoiceDictationPolishInput polish;
    polish.hostApplicationID = u"slack"_s;
    polish.tone = u"neutral"_s;
    polish.userVoiceProfile = u"{}"_s;
    return polish;
}

// A candidate with two phrases, shared by the body rows and the hash check. Each call builds a
// fresh value, so equal hashes cannot come from comparing one object with itself.
VoiceCommandIntentCandidate openApp()
{
    return {u"open_app"_s, u"Open an app"_s, u"built_in"_s, {u"open"_s, u"launch"_s}};
}

// "👍🏽" is two code points and four UTF-16 units, and one character.
QString thumbs(int count)
{
    // Because each emoji takes four UTF-16 units, thumbs(4001) holds 16004 units but 4001
    // characters. Cutting by units and cutting by characters therefore give plainly different
    // results.
    QString text;
    for (int i = 0; i < count; ++i)
        text += u"👍🏽"_s;
    return text;
}
}

// A transport that takes only decoded inputs, as a stand-in transport would.
class CapturingTransport final : public NetworkRequesting
{
public:
    QString schemaId;
    std::optional<APIVariant> variant;
    QJsonObject input;

    // Records the three arguments, then calls decode before it returns, without suspending
    // anywhere. A caller's task is thus complete as soon as it has been started, and a test can
    // look at the result without running the event loop.
    QCoro::Task<> request(QString id, std::optional<APIVariant> named, QJsonObject payload,
                          std::function<void(const QJsonValue &)> decode) override
    {
        schemaId = id;
        variant = named;
        input = payload;
        decode(QJsonObject{{u"text"_s, u"hi"_s}});
        co_return;
    }
};

Q_DECLARE_METATYPE(std::optional<QStringList>)

class TestAISchemas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected bytes have their keys in alphabetical order and no white space, since
    // QJsonObject keeps its keys sorted. The order in which a toJson() inserts members has no
    // effect on these rows; a renamed, added or missing key does.
    void goldenBodies_data()
    {
        QTest::addColumn<QByteArray>("actual");
        QTest::addColumn<QByteArray>("expected");

        // The two leading nullopt values are the language and its candidates, and neither key
        // appears in the expected input. The numbers at the end are the sample rate and then the
        // duration, which the sorted body shows the other way round.
        VoiceTranscribeInput transcribe{std::nullopt, std::nullopt, u"UklGRg=="_s, u"audio/wav"_s, 16000, 1234};
        QTest::newRow("envelope without variant")
            << RequestInput::encode(u"voice_transcribe"_s, std::nullopt, transcribe)
            << QByteArray("{\"input\":{\"audioBase64\":\"UklGRg==\",\"durationMs\":1234,\"mimeType\":\"audio/wav\","
                          "\"sampleRate\":16000},\"schemaId\":\"voice_transcribe\"}");
        // The variant is an object with an id beside the input, not a plain string, and its slash
        // is written without a backslash.
        QTest::newRow("envelope with variant")
            << RequestInput::encode(u"voice_transcribe"_s, APIVariant{u"fast/v2"_s}, transcribe)
            << QByteArray("{\"input\":{\"audioBase64\":\"UklGRg==\",\"durationMs\":1234,\"mimeType\":\"audio/wav\","
                          "\"sampleRate\":16000},\"schemaId\":\"voice_transcribe\",\"variant\":{\"id\":\"fast/v2\"}}");

        VoiceTranscribeInput withLanguages = transcribe;
        // The leading space comes out again in the body: toJson() writes the language as given and
        // leaves trimming to its callers.
        withLanguages.language = u" de"_s;
        // A present but empty list is written as [], while an absent one leaves the key out. The
        // two states must stay distinct up to this point.
        withLanguages.languageCandidates = QStringList();
        QTest::newRow("transcribe, empty candidate list kept")
            << body(withLanguages.toJson())
            << QByteArray("{\"audioBase64\":\"UklGRg==\",\"durationMs\":1234,\"language\":\" de\",\"languageCandidates\":[],"
                          "\"mimeType\":\"audio/wav\",\"sampleRate\":16000}");

        // Values that say nothing beyond the default are dropped: the fast intensity, the tone
        // style, a dictionary without entries and an empty snippet list. What remains is exactly
        // the body of an unmodified basePolish().
        PolishRequest fast = basePolish();
        fast.polishIntensity = PolishIntensity::Fast;
        fast.polishStyleSource = PolishStyleSource::Tone;
        // The custom prompt goes out only when the style source asks for it. Here the source is
        // Tone, so the text must not show up in the body.
        fast.customPrompt = u"ignored"_s;
        // A version number alone does not make a dictionary worth sending. With both lists empty
        // and no hints, the whole object is left out, version 42 included.
        fast.dictionary = DictionaryPayload{QList<DictionaryReplacementPayload>(), QStringList(), std::nullopt, 42};
        fast.snippetExpansions = QList<SnippetExpansionPayload>();
        QTest::newRow("polish: fast, tone, empty dictionary and snippets")
            << body(MessageGenerationInput::from(fast).toJson())
            << QByteArray("{\"hostBundleID\":\"org.gnome.TextEditor\",\"inputText\":\"hello there\",\"tone\":\"casual\","
                          "\"userVoiceProfile\":\"{\\\"name\\\":\\\"A\\\"}\"}");

        PolishRequest full = basePolish();
        full.recipientName = u"Sam"_s;
        full.recentChatHistory = QStringList{u"hi"_s};
        full.detectedLanguage = u"en"_s;
        full.requestedLanguageHint = u"de"_s;
        full.detectedScript = u"Latin script"_s;
        full.polishIntensity = PolishIntensity::Rewrite;
        full.polishStyleSource = PolishStyleSource::CustomPrompt;
        // The blanks at both ends are trimmed and the slash inside stays unescaped, giving "be
        // brief/short".
        full.customPrompt = u"  be brief/short "_s;
        // The style source is CustomPrompt, so the samples stay out even though they are set. The
        // row for samples below covers the opposite choice.
        full.sampleMessages = QStringList{u"never sent"_s};
        // The version is 2^53 - 1, the top of the range in which a double holds each integer
        // exactly. It has to come out with all its digits, not rounded and not in exponent form.
        full.dictionary = DictionaryPayload{QList<DictionaryReplacementPayload>{{u"nolvar"_s, u"Nolvar"_s}},
                                            QStringList{u"Qt"_s},
                                            QList<DictionaryPronunciationHintPayload>{{u"Qt"_s, u"cute"_s}},
                                            9007199254740991};
        // The first snippet carries a mode and the second does not, so "mode" is missing from the
        // second object instead of being null or empty. The line break in the first body must be
        // escaped as \n.
        full.snippetExpansions = QList<SnippetExpansionPayload>{{u"⟦S:1f⟧"_s, u"Best,\nA"_s, u"literal"_s},
                                                                {u"⟦S:20⟧"_s, u"x"_s, std::nullopt}};
        QTest::newRow("polish: every field")
            << body(MessageGenerationInput::from(full).toJson())
            << QByteArray("{\"custom_prompt\":\"be brief/short\",\"detectedLanguage\":\"en\",\"detectedScript\":\"Latin script\","
                          "\"dictionary\":{\"preserve_terms\":[\"Qt\"],\"pronunciation_hints\":[{\"sounds_like\":\"cute\",\"term\":\"Qt\"}],"
                          "\"replacements\":[{\"from\":\"nolvar\",\"to\":\"Nolvar\"}],\"version\":9007199254740991},"
                          "\"hostBundleID\":\"org.gnome.TextEditor\",\"inputText\":\"hello there\",\"polish_intensity\":\"rewrite\","
                          "\"polish_style_source\":\"custom_prompt\",\"recentChatHistory\":[\"hi\"],\"recipientName\":\"Sam\","
                          "\"requestedLanguageHint\":\"de\",\"snippet_expansions\":[{\"body\":\"Best,\\nA\",\"marker\":\"⟦S:1f⟧\","
                          "\"mode\":\"literal\"},{\"body\":\"x\",\"marker\":\"⟦S:20⟧\"}],\"tone\":\"casual\","
                          "\"userVoiceProfile\":\"{\\\"name\\\":\\\"A\\\"}\"}");

        PolishRequest samples = basePolish();
        samples.polishIntensity = PolishIntensity::Clean;
        samples.polishStyleSource = PolishStyleSource::Samples;
        // A blank sample is dropped and the others are trimmed, so the two entries " " and " one "
        // become the one-element list ["one"].
        samples.sampleMessages = QStringList{u" "_s, u" one "_s};
        // The replacements and hints are absent, and no empty arrays take their place: the object
        // holds just the one term and the version.
        samples.dictionary = DictionaryPayload{std::nullopt, QStringList{u"Nolvar"_s}, std::nullopt, 7};
        QTest::newRow("polish: samples, dictionary with one term")
            << body(MessageGenerationInput::from(samples).toJson())
            << QByteArray("{\"dictionary\":{\"preserve_terms\":[\"Nolvar\"],\"version\":7},"
                          "\"hostBundleID\":\"org.gnome.TextEditor\",\"inputText\":\"hello there\",\"polish_intensity\":\"clean\","
                          "\"polish_style_source\":\"samples\",\"sample_messages\":[\"one\"],\"tone\":\"casual\","
                          "\"userVoiceProfile\":\"{\\\"name\\\":\\\"A\\\"}\"}");

        // The polish part of a dictation uses camel-case keys such as polishStyleSource and
        // sampleMessages, where the separate polish request writes polish_style_source and
        // sample_messages. The two types must not share their key names.
        VoiceDictationPolishInput dictationPolish = baseDictationPolish();
        // Unlike the empty snippet list of a separate polish request, this empty list is kept and
        // written as [].
        dictationPolish.stripTrailingPhrases = QStringList();
        dictationPolish.polishStyleSource = u"samples"_s;
        dictationPolish.sampleMessages = QStringList{u"a"_s};
        dictationPolish.snippetExpansions = QList<SnippetExpansionPayload>{{u"⟦S:1⟧"_s, u"b"_s, u"auto"_s}};
        // Files has no application id, so its bundleID key is left out, yet its empty alias list
        // is still written. The empty shortcuts list is written as [] in the same way.
        VoiceDictationCommandIntentInput command{u"wake_word"_s, std::nullopt, {u"Nolvar"_s},
                                                 {{u"Files"_s, std::nullopt, {}}, {u"Firefox"_s, u"firefox"_s, {u"web"_s}}},
                                                 {},
                                                 {openApp()}};
        // The audio members land at the top level of the body, while polish and command become the
        // nested objects "polish" and "commandIntent".
        VoiceDictationInput dictation{{std::nullopt, QStringList{u"en"_s}, u"AAAA"_s, u"audio/m4a"_s, 16000, 20000},
                                      dictationPolish,
                                      command};
        QTest::newRow("dictation with polish and command")
            << body(dictation.toJson())
            << QByteArray("{\"audioBase64\":\"AAAA\",\"commandIntent\":{\"activationSource\":\"wake_word\","
                          "\"candidates\":[{\"id\":\"open_app\",\"kind\":\"built_in\",\"phrases\":[\"open\",\"launch\"],\"title\":\"Open an app\"}],"
                          "\"installedApps\":[{\"aliases\":[],\"title\":\"Files\"},{\"aliases\":[\"web\"],\"bundleID\":\"firefox\",\"title\":\"Firefox\"}],"
                          "\"invocationNames\":[\"Nolvar\"],\"shortcuts\":[]},\"durationMs\":20000,\"languageCandidates\":[\"en\"],"
                          "\"mimeType\":\"audio/m4a\",\"polish\":{\"hostBundleID\":\"slack\",\"polishStyleSource\":\"samples\","
                          "\"sampleMessages\":[\"a\"],\"snippetExpansions\":[{\"body\":\"b\",\"marker\":\"⟦S:1⟧\",\"mode\":\"auto\"}],"
                          "\"stripTrailingPhrases\":[],\"tone\":\"neutral\",\"userVoiceProfile\":\"{}\"},\"sampleRate\":16000}");

        // Without a style source and a command the keys for both are missing, so the polish object
        // shrinks to its three base members and there is no commandIntent at all.
        VoiceDictationInput noCommand{{u"en"_s, std::nullopt, u"A"_s, u"audio/wav"_s, 16000, 1}, baseDictationPolish(),
                                      std::nullopt};
        QTest::newRow("dictation, tone style, no command")
            << body(noCommand.toJson())
            << QByteArray("{\"audioBase64\":\"A\",\"durationMs\":1,\"language\":\"en\",\"mimeType\":\"audio/wav\","
                          "\"polish\":{\"hostBundleID\":\"slack\",\"tone\":\"neutral\",\"userVoiceProfile\":\"{}\"},\"sampleRate\":16000}");

        // The transcript sits on the same level as the command members here, whereas a dictation
        // nests those members under commandIntent.
        VoiceCommandIntentInput intent{u"open files"_s, {u"keyboard"_s, u"files"_s, {}, {}, {{u"Focus"_s}}, {openApp()}}};
        QTest::newRow("command intent")
            << body(intent.toJson())
            << QByteArray("{\"activationSource\":\"keyboard\",\"candidates\":[{\"id\":\"open_app\",\"kind\":\"built_in\","
                          "\"phrases\":[\"open\",\"launch\"],\"title\":\"Open an app\"}],\"installedApps\":[],\"invocationNames\":[],"
                          "\"postTriggerHint\":\"files\",\"shortcuts\":[{\"title\":\"Focus\"}],\"transcript\":\"open files\"}");

        QTest::newRow("relevance without context")
            << body(IsDirectedAtAssistantInput{u"hey nolvar"_s, std::nullopt}.toJson())
            << QByteArray("{\"transcript\":\"hey nolvar\"}");
        QTest::newRow("relevance with context")
            << body(IsDirectedAtAssistantInput{u"hey"_s, u"before"_s}.toJson())
            << QByteArray("{\"precedingContext\":\"before\",\"transcript\":\"hey\"}");
    }

    // Compares raw bytes and not parsed documents, so a change in key order, escaping or number
    // format fails even when the JSON would mean the same.
    void goldenBodies()
    {
        QFETCH(QByteArray, actual);
        QFETCH(QByteArray, expected);
        QCOMPARE(actual, expected);
    }

    // The recording's Base64 goes into the body without the JSON writer; the bytes must be the
    // writer's own, whatever else the input holds.
    void splicedAudioGivesTheWritersBytes_data()
    {
        QTest::addColumn<QByteArray>("audio");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("Base64 with slashes and padding") << QByteArray("ab/+cd==") << u"plain"_s;
        QTest::newRow("empty audio") << QByteArray() << u"plain"_s;
        // The prompt contains the very text of the audio member, a control character and a letter
        // beyond ASCII. Splicing must put the recording into the real member and leave this
        // look-alike alone.
        QTest::newRow("a prompt that spells the member out")
            << QByteArray("UklGRg==") << u"\"audioBase64\":\"x\" \u0001 é"_s;
        QTest::newRow("a value that needs escaping is written the ordinary way")
            << QByteArray("a\"b\\c\n") << u"plain"_s;
        // Each alone would end the string or break the document if written as it stands.
        QTest::newRow("a quote alone") << QByteArray("ab\"cd") << u"plain"_s;
        QTest::newRow("a backslash alone") << QByteArray("ab\\cd") << u"plain"_s;
        // The literal is split because c and d are hex digits: written in one piece, \x01cd would
        // be read as one longer escape. The next row splits its literal for the same reason.
        QTest::newRow("a control character alone") << QByteArray("ab\x01" "cd") << u"plain"_s;
        // Read as Latin-1 this byte is é, which takes two bytes in UTF-8. Copying the single byte
        // into the body would not match the writer's output.
        QTest::newRow("a byte beyond ASCII") << QByteArray("ab\xe9" "cd") << u"plain"_s;
    }
    void splicedAudioGivesTheWritersBytes()
    {
        QFETCH(QByteArray, audio);
        QFETCH(QString, prompt);
        VoiceDictationPolishInput polish = baseDictationPolish();
        polish.customPrompt = prompt;
        // The audio member is left empty here, because the recording is handed to encodeSpliced
        // separately together with the name of its key.
        VoiceDictationInput input{{u"en"_s, std::nullopt, QString(), u"audio/wav"_s, 16000, 1234}, polish, std::nullopt};
        const QByteArray spliced =
            RequestInput::encodeSpliced(u"voice_dictation"_s, std::nullopt, input.toJson(), u"audioBase64"_s, audio);
        // The same input now gets the recording as an ordinary string, and the normal encoder
        // supplies the reference. Latin-1 maps each byte to one character, so no byte is lost on
        // the way.
        input.audio.audioBase64 = QString::fromLatin1(audio);
        QCOMPARE(spliced, RequestInput::encode(u"voice_dictation"_s, std::nullopt, input));
    }

    // The transport takes an id, a variant and an input object but no finished bytes. The encoded
    // envelope must therefore be taken apart again, and the three parts must arrive equal to those
    // it was built from.
    void anEncodedEnvelopeReachesAPlainTransportWhole()
    {
        CapturingTransport transport;
        const QJsonObject input{{u"audioBase64"_s, u"UklGRg=="_s}, {u"durationMs"_s, 5}};
        const QByteArray envelope = BackendJson::encode(RequestInput::toJson(u"voice_transcribe"_s, APIVariant{u"v2"_s}, input));
        auto probe = TaskProbe<VoiceTranscribeResult>::start(
            SchemaCall::requestEncoded<VoiceTranscribeResult>(transport, u"voice_transcribe"_s, envelope));
        // Checked without waiting, since the transport answers inside the call. The text "hi"
        // below is its fixed answer, passed through the decoder of the requested result type.
        QVERIFY(probe->finished());
        QCOMPARE(probe->value()->text, u"hi"_s);
        QCOMPARE(transport.schemaId, u"voice_transcribe"_s);
        QCOMPARE(transport.variant, APIVariant{u"v2"_s});
        QCOMPARE(transport.input, input);
    }

    void polishTextIsCutByCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sent");
        const QString a4000(4000, u'a');
        QTest::newRow("4000 sent whole") << a4000 << a4000;
        QTest::newRow("4001 cut to 4000") << a4000 + u"b"_s << a4000;
        // 16004 units go in and 16000 come out. A limit counted in UTF-16 units would have kept
        // only 1000 emoji.
        QTest::newRow("emoji with modifier counts once") << thumbs(4001) << thumbs(4000);
        // The text has 4002 units but 4001 characters, as e and its accent count as one. The
        // result keeps 4001 units: only the x goes, and a cut after 4000 units would have stripped
        // the accent.
        QTest::newRow("combining accent stays with its letter")
            << QString(3999, u'a') + u"e\u0301x"_s << QString(3999, u'a') + u"e\u0301"_s;
    }

    void polishTextIsCutByCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, sent);
        PolishRequest request = basePolish();
        request.inputText = text;
        // The cut is made when the input is built from the request, so it can be seen here before
        // any JSON is written.
        QCOMPARE(MessageGenerationInput::from(request).inputText, sent);
    }

    void decoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::function<void(const QJsonValue &)>>("decode");
        QTest::addColumn<bool>("decodes");

        using Decode = std::function<void(const QJsonValue &)>;
        // The lambdas give different result types one common signature, so they fit in a single
        // column. The decoded value is thrown away: these rows ask only whether decoding throws,
        // and decodedValues() looks at the contents.
        const Decode transcribe = [](const QJsonValue &v) { (void)VoiceTranscribeResult::fromJson(v); };
        const Decode dictation = [](const QJsonValue &v) { (void)VoiceDictationResult::fromJson(v); };
        const Decode polish = [](const QJsonValue &v) { (void)MessageGenerationResult::fromJson(v); };
        const Decode intent = [](const QJsonValue &v) { (void)VoiceCommandIntentResult::fromJson(v); };
        const Decode directed = [](const QJsonValue &v) { (void)IsDirectedAtAssistantResult::fromJson(v); };
        const Decode app = [](const QJsonValue &v) { (void)VoiceCommandInstalledAppCandidate::fromJson(v); };

        QTest::newRow("transcribe: text only") << QByteArray("{\"text\":\"hi\"}") << transcribe << true;
        // An explicit null in an optional member counts as if the member were absent.
        QTest::newRow("transcribe: null language") << QByteArray("{\"text\":\"hi\",\"language\":null}") << transcribe << true;
        QTest::newRow("transcribe: no text") << QByteArray("{\"language\":\"en\"}") << transcribe << false;
        QTest::newRow("transcribe: duration as string") << QByteArray("{\"text\":\"\",\"durationMs\":\"5\"}") << transcribe << false;
        // A JSON number is not enough for the duration: it must be whole, so 1.5 is refused and
        // not rounded.
        QTest::newRow("transcribe: fractional duration") << QByteArray("{\"text\":\"\",\"durationMs\":1.5}") << transcribe << false;
        QTest::newRow("dictation: minimal, extra members ignored")
            << QByteArray("{\"transcription\":{\"text\":\"a\"},\"messageText\":\"A\",\"extra\":[1,{\"x\":null}]}") << dictation << true;
        QTest::newRow("dictation: transcription without text")
            << QByteArray("{\"transcription\":{},\"messageText\":\"A\"}") << dictation << false;
        // An optional member may be missing, but once present it must have its full shape. This
        // code is a number and the message is absent, and that fails the whole dictation, not just
        // the error part.
        QTest::newRow("dictation: polishError not an error body")
            << QByteArray("{\"transcription\":{\"text\":\"a\"},\"messageText\":\"A\",\"polishError\":{\"code\":1}}") << dictation << false;
        // The key is required but its text may be empty; decoding does not judge the content.
        QTest::newRow("polish: text only") << QByteArray("{\"polishedText\":\"\"}") << polish << true;
        QTest::newRow("polish: alternatives as one string")
            << QByteArray("{\"polishedText\":\"a\",\"alternatives\":\"b\"}") << polish << false;
        QTest::newRow("intent: confidence only") << QByteArray("{\"confidence\":1}") << intent << true;
        QTest::newRow("intent: no confidence") << QByteArray("{\"commandID\":\"open_app\"}") << intent << false;
        QTest::newRow("intent: confidence as string") << QByteArray("{\"confidence\":\"0.9\"}") << intent << false;
        QTest::newRow("directed: boolean") << QByteArray("{\"directed\":false,\"confidence\":0.85}") << directed << true;
        // Numbers are not converted to booleans, so 0 does not pass for false.
        QTest::newRow("directed: 0 for false") << QByteArray("{\"directed\":0,\"confidence\":0.85}") << directed << false;
        // The alias list is required when reading, which matches the writer: it puts [] for an app
        // that has none.
        QTest::newRow("app candidate: no aliases") << QByteArray("{\"title\":\"Files\"}") << app << false;
    }

    void decoding()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::function<void(const QJsonValue &)>, decode);
        QFETCH(bool, decodes);
        bool decoded = true;
        // Only JsonDecodeError counts as a refusal; another exception would escape and fail the
        // test. The rows all hold well-formed JSON, so a false comes from the shape of the answer
        // and not from its syntax.
        try {
            decode(BackendJson::parse(json));
        } catch (const JsonDecodeError &) {
            decoded = false;
        }
        QCOMPARE(decoded, decodes);
    }

    void decodedValues()
    {
        const auto dictation = VoiceDictationResult::fromJson(BackendJson::parse(
            "{\"transcription\":{\"text\":\" hi \",\"durationMs\":900},\"messageText\":\"Hi.\",\"polish\":{\"polishedText\":\"Hi.\"},"
            "\"polishError\":{\"code\":\"rate\",\"message\":\"slow down\"},\"commandIntent\":{\"commandID\":null,\"confidence\":0.2}}"));
        // The text keeps its surrounding blanks, the missing language reads as nullopt and the
        // duration is taken over.
        QCOMPARE(dictation.transcription, (VoiceTranscribeResult{u" hi "_s, std::nullopt, 900}));
        QCOMPARE(dictation.polish->polishedText, u"Hi."_s);
        QVERIFY(!dictation.polish->alternatives);
        QCOMPARE(dictation.polishError, (APIError{u"rate"_s, u"slow down"_s}));
        QVERIFY(!dictation.clientFallbackError);
        // The command object is present while its id is null, so the intent exists without naming
        // a command.
        QVERIFY(!dictation.commandIntent->commandID);
        QCOMPARE(dictation.commandIntent->confidence, 0.2);

        const auto directed = IsDirectedAtAssistantResult::fromJson(
            BackendJson::parse("{\"directed\":true,\"confidence\":1,\"reason\":\"named\"}"));
        QVERIFY(directed.directed);
        QCOMPARE(directed.confidence, 1.0);
        QCOMPARE(directed.reason, u"named"_s);
    }

    void languageCandidates_data()
    {
        QTest::addColumn<std::optional<QStringList>>("given");
        QTest::addColumn<std::optional<QStringList>>("sent");
        using List = std::optional<QStringList>;
        // Each entry is trimmed, cut at its hyphen and lowercased, then repeats and blanks go: "
        // en-US " and "EN" both give "en", which is kept once. The order of first appearance
        // remains.
        QTest::newRow("codes, once each") << List(QStringList{u" en-US "_s, u"EN"_s, u"fr-CA"_s, u""_s, u"de"_s})
                                          << List(QStringList{u"en"_s, u"fr"_s, u"de"_s});
        // When nothing is left the result is an absent list, not an empty one, so the request
        // carries no key for it.
        QTest::newRow("only blanks") << List(QStringList{u""_s, u" \t"_s}) << List();
        // The hyphen in front leaves an empty first part, which is skipped, so "-fr" gives "fr".
        // An underscore does not split: "pt_BR" is only lowercased.
        QTest::newRow("leading hyphen, underscore kept") << List(QStringList{u"-fr"_s, u"pt_BR"_s})
                                                         << List(QStringList{u"fr"_s, u"pt_br"_s});
        QTest::newRow("none") << List() << List();
        QTest::newRow("tabs and no-break spaces trimmed")
            << List(QStringList{u"  en-US\t"_s, u"\u00a0de"_s}) << List(QStringList{u"en"_s, u"de"_s});
        // With nothing but hyphens there is no non-empty part to take, so the entry stays as it
        // is.
        QTest::newRow("only hyphens keep the entry") << List(QStringList{u"--"_s}) << List(QStringList{u"--"_s});
        QTest::newRow("region after a hyphen only") << List(QStringList{u"pt_BR"_s, u"pt-PT"_s})
                                                    << List(QStringList{u"pt_br"_s, u"pt"_s});
        // A line feed is not among the trimmed characters. The entry "en\n" therefore stays
        // different from "en", and both are kept.
        QTest::newRow("line breaks stay") << List(QStringList{u"en\n"_s, u"en"_s}) << List(QStringList{u"en\n"_s, u"en"_s});
    }

    void languageCandidates()
    {
        QFETCH(std::optional<QStringList>, given);
        QFETCH(std::optional<QStringList>, sent);
        QCOMPARE(LanguageCandidates::normalised(given), sent);
    }

    void payloadEqualityAndHash()
    {
        const DictionaryPayload versionOnly{std::nullopt, std::nullopt, std::nullopt, 5};
        // isEmpty() looks at the entries and ignores the version, which is why a dictionary
        // holding only a version is left out of the polish body.
        QVERIFY(versionOnly.isEmpty());
        const DictionaryPayload oneTerm{std::nullopt, QStringList{u"Qt"_s}, std::nullopt, 5};
        QVERIFY(!oneTerm.isEmpty());
        // An absent list differs from a present empty one.
        const DictionaryPayload emptyTerms{std::nullopt, QStringList(), std::nullopt, 5};
        QVERIFY(versionOnly != emptyTerms);
        // The first and third entries are equal and collapse into one. The second has an empty
        // mode where they have none, and that difference must survive both the hash and the
        // comparison, leaving two.
        QSet<SnippetExpansionPayload> snippets{{u"m"_s, u"b"_s, std::nullopt}, {u"m"_s, u"b"_s, u""_s},
                                               {u"m"_s, u"b"_s, std::nullopt}};
        QCOMPARE(snippets.size(), 2);
        // The same rule for the application id: absent and empty are two different apps to the
        // set.
        QSet<VoiceCommandInstalledAppCandidate> apps{{u"Files"_s, std::nullopt, {}}, {u"Files"_s, u""_s, {}}};
        QCOMPARE(apps.size(), 2);
        QCOMPARE(qHash(openApp()), qHash(openApp()));
    }
};

QTEST_GUILESS_MAIN(TestAISchemas)
#include "tst_ai_schemas.moc"
