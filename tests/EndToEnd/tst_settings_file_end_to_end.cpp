// The settings file as the real application meets it. Nothing the application writes reaches a
// limit of the check its next launch makes: a clipboard history filled to its bounds with the
// largest captures, and the unbounded one of an earlier build (a file past the limit), both keep
// every other setting across launches. And a file another program changes while the application
// runs is judged before it is read: refused and told, the application still running, the
// user's settings in the file again.
#include "AppJournal.h"
#include "EndToEndMain.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/SettingsFileCheck.h"
#include "Core/SettingsStore.h"
#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "support/AppHome.h"
#include "support/BuildTree.h"
#include "support/LaunchedApp.h"
#include "support/ManualClock.h"
#include "support/PulseTestServer.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/SettingsNests.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{
const QString editor = u"org.gnome.TextEditor"_s;

// What the user chose, beside the clipboard history: onboarding done, a hotkey, a listening mode
// and what happens after a paste in one application.
const QVariantMap &chosenSettings()
{
    static const QVariantMap chosen{
        {u"nolvar.onboardingCompleted"_s, true},
        {u"nolvar.hotkey.keyCode"_s, 97},
        {u"nolvar.hotkey.modifiersRaw"_s, 0},
        {u"nolvar.alwaysListenMode"_s, u"keyboard"_s},
        {u"nolvar.postActionConfigured."_s + editor, true},
    };
    return chosen;
}

PerAppSettings editorSettings()
{
    PerAppSettings record = PerAppSettings::defaults(editor, u"Text Editor"_s);
    record.polishIntensity = PolishIntensity::Rewrite;
    record.postAction = PostAction::enter;
    record.customPrompt = u"Keep my headings."_s;
    return record;
}

void chooseSettings(SettingsStore &settings)
{
    for (auto it = chosenSettings().cbegin(); it != chosenSettings().cend(); ++it)
        settings.setValue(it.key(), it.value());
    RecordingEventLog log;
    PerAppSettingsService(settings, log).save(editorSettings());
}

// Reads the file as a launch would, from a copy: the test's own store would answer from what it
// read before. Empty when the check refuses the file.
std::unique_ptr<SettingsStore> readBack(const QString &path, QTemporaryDir &scratch)
{
    const QString copy = scratch.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + u".conf"_s);
    if (!QFile::copy(path, copy) || !SettingsFileCheck::refusalOf(copy).isEmpty())
        return nullptr;
    return std::make_unique<SettingsStore>(copy);
}

// Every choice of chosenSettings() and editorSettings() is in the file at `path`.
bool keepsEveryChoice(const QString &path, QString *missing)
{
    QTemporaryDir scratch;
    const auto settings = readBack(path, scratch);
    if (!settings) {
        *missing = u"the whole file: the check refuses it"_s;
        return false;
    }
    for (auto it = chosenSettings().cbegin(); it != chosenSettings().cend(); ++it) {
        if (settings->value(it.key()).toString() != it.value().toString()) {
            *missing = it.key() + u" = "_s + settings->value(it.key()).toString();
            return false;
        }
    }
    RecordingEventLog log;
    const PerAppSettingsService perApp(*settings, log);
    const PerAppSettings kept = perApp.allSettings().value(editor);
    const PerAppSettings chosen = editorSettings();
    if (kept.polishIntensity != chosen.polishIntensity || kept.postAction != chosen.postAction
        || kept.customPrompt != chosen.customPrompt) {
        *missing = u"the editor's settings: "_s + QString::fromUtf8(settings->data(u"nolvar.perAppSettings.v1"_s));
        return false;
    }
    return true;
}

// The history's texts as the file at `path` keeps them, newest first.
QStringList historyIn(const QString &path)
{
    QTemporaryDir scratch;
    const auto settings = readBack(path, scratch);
    if (!settings)
        return {};
    QStringList texts;
    for (const QJsonValue &item : QJsonDocument::fromJson(settings->get(DeliverySettings::clipboardItems)).array())
        texts << item.toObject().value(u"text"_s).toString();
    return texts;
}

// The largest capture an item keeps, in Japanese (three bytes of UTF-8 a character, each byte
// four in the file), told apart by its last characters.
QString largestCapture(int number)
{
    return QString(NolvarClipboardService::maximumItemBytes / 3 - 100, u'あ') + u"%1"_s.arg(number, 4, 10, QChar(u'0'));
}

// Writes `content` to a new file and renames it over `path`, as an editor saving the file does.
bool replaceFile(const QString &path, const QByteArray &content)
{
    const QString written = path + u".new"_s;
    QFile file(written);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) == 0;
}

// The line an earlier build's writer made of its history: Qt's INI writer, unbounded.
QByteArray earlierHistoryLine(const QByteArray &history)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"earlier.conf"_s);
    {
        QSettings writer(path, QSettings::IniFormat);
        writer.setValue(QString::fromLatin1(SettingsFileCheck::unboundedHistoryKey), history);
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().sliced(qsizetype(std::strlen("[General]\n"))) : QByteArray();
}

// Adds `line` to the general section that ends the file at `path`.
bool appendToFile(const QString &path, const QByteArray &line)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(line) == line.size();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray snapshotLine(const AppHome &home)
{
    for (const QByteArray &line : contentOf(home.settingsPath()).split('\n')) {
        if (line.startsWith("nolvar.permissions.snapshot.v1"))
            return line;
    }
    return {};
}

QStringList keptAside(const AppHome &home)
{
    return QDir(QFileInfo(home.settingsPath()).path()).entryList({u"nolvar.conf.refused-*"_s});
}

// A file of lists nested far past the check's bound, as a crafted file spells them.
QByteArray craftedFile()
{
    using namespace SettingsNests;
    return file(Marker::plain, Spelling::writersEscapes, Container::list, 60000);
}
}

class TestSettingsFileEndToEnd : public QObject
{
    Q_OBJECT

    static QProcessEnvironment environmentOf(const AppHome &home) { return home.environment(u"offscreen"_s); }

private Q_SLOTS:
    // An earlier build's history of large captures took the file past the launch check's limit,
    // and the next launch set every setting aside with it. Such a file is read once and its
    // history cut to its bounds; then, filled to those bounds with the largest captures, the
    // history leaves a file every later launch reads whole.
    void everySettingOutlastsTheLargestHistories()
    {
        AppHome home;
        ManualClock clock;
        RecordingEventLog log;
        RecordingFaultReporter faults;
        QStringList earlier;
        {
            SettingsStore settings(home.settingsPath());
            chooseSettings(settings);
        }
        // As an earlier build stored it: any number of bytes, newest first, through Qt's writer.
        QJsonArray items;
        for (int i = 0; i < 36; ++i) {
            earlier << largestCapture(i);
            items.append(QJsonObject{{u"id"_s, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                                     {u"text"_s, earlier.last()},
                                     {u"source"_s, u"manualCopy"_s},
                                     {u"hostBundleID"_s, editor},
                                     {u"createdAt"_s, 800000000.0 - i}});
        }
        const QByteArray history = QJsonDocument(items).toJson(QJsonDocument::Compact);
        QVERIFY(appendToFile(home.settingsPath(), earlierHistoryLine(history)));
        QVERIFY2(QFileInfo(home.settingsPath()).size() > SettingsFileCheck::maximumBytes,
                 qPrintable(QString::number(QFileInfo(home.settingsPath()).size())));

        {
            LaunchedApp app(BuildTree::path(NOLVAR_EXECUTABLE), environmentOf(home));
            QVERIFY2(app.start(), app.output().constData());
            QVERIFY2(app.quit(), app.output().constData());
            QVERIFY2(!app.output().contains("could not be read safely"), app.output().constData());
        }
        QString missing;
        QVERIFY2(keepsEveryChoice(home.settingsPath(), &missing), qPrintable(missing));
        QVERIFY(QFileInfo(home.settingsPath()).size() < 8 * 1024 * 1024);
        const QStringList bounded = historyIn(home.settingsPath());
        QVERIFY(!bounded.isEmpty());
        QCOMPARE(bounded, earlier.first(bounded.size()));

        {
            SettingsStore settings(home.settingsPath());
            NolvarClipboardService history(settings, clock, log, faults);
            for (int i = 100; i < 110; ++i)
                QVERIFY(history.record(largestCapture(i), NolvarClipboardService::Source::manualCopy, editor));
        }
        const QByteArray filled = contentOf(home.settingsPath());
        QCOMPARE(SettingsFileCheck::refusalOfContent(filled).inEnglish(), QString());
        QVERIFY(filled.size() <= 4 * NolvarClipboardService::maximumStoredBytes + 64 * 1024);
        const QStringList full = historyIn(home.settingsPath());
        {
            LaunchedApp app(BuildTree::path(NOLVAR_EXECUTABLE), environmentOf(home));
            QVERIFY2(app.start(), app.output().constData());
            QVERIFY2(app.quit(), app.output().constData());
            QVERIFY2(!app.output().contains("could not be read safely"), app.output().constData());
        }
        QVERIFY2(keepsEveryChoice(home.settingsPath(), &missing), qPrintable(missing));
        QCOMPARE(historyIn(home.settingsPath()), full);
        QVERIFY(keptAside(home).isEmpty());
    }

    // Another program replaces the file with a crafted one while the application runs; a
    // microphone plugged in then makes the application write a setting, and so read the file
    // again. The change is refused and told as the launch tells a refused file, the application
    // keeps running, and the file holds the user's settings again.
    void aFileChangedWhileTheAppRunsIsRefusedAndTold()
    {
        PulseTestServer sound;
        QString error;
        if (!sound.start(&error))
            QSKIP(qPrintable(u"no sound server: "_s + error));
        AppHome home;
        {
            SettingsStore settings(home.settingsPath());
            chooseSettings(settings);
        }
        QProcessEnvironment environment = environmentOf(home);
        environment.insert(u"PULSE_SERVER"_s, sound.address());
        LaunchedApp app(BuildTree::path(NOLVAR_EXECUTABLE), environment);
        QVERIFY2(app.start(), app.output().constData());
        // Its first permission reads are written; nothing more is until something changes.
        QTRY_VERIFY_WITH_TIMEOUT(contentOf(home.settingsPath()).contains("nolvar.permissions.snapshot.v1"), 15000);

        const QByteArray crafted = craftedFile();
        QVERIFY(replaceFile(home.settingsPath(), crafted));
        QVERIFY(sound.loadPipeSource(u"plugged_in"_s));
        QVERIFY2(app.waitForOutput("[Nolvar] A change made to the settings file while Nolvar was running could not be "
                                   "read safely (the file nests lists or maps more than 16 deep): it was kept as "),
                 app.output().constData());
        QTest::qWait(500);
        QVERIFY2(app.isRunning(), app.output().constData());

        QList<QJsonObject> told;
        for (const QJsonObject &event : AppJournal(home.journalPath()).events()) {
            if (event.value(u"payload"_s).toObject().value(u"step"_s).toString() == u"settings_file_change_refused"_s)
                told << event.value(u"payload"_s).toObject();
        }
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().value(u"reason"_s).toString(), u"the file nests lists or maps more than 16 deep"_s);
        QCOMPARE(keptAside(home).size(), 1);
        QCOMPARE(contentOf(QFileInfo(home.settingsPath()).path() + u'/' + keptAside(home).first()), crafted);
        QString missing;
        QVERIFY2(keepsEveryChoice(home.settingsPath(), &missing), qPrintable(missing));
        QTRY_VERIFY2_WITH_TIMEOUT(contentOf(home.settingsPath()).contains("\\\"microphone\\\":\\\"granted\\\""),
                                  snapshotLine(home).constData(), 5000);
        QVERIFY2(app.quit(), app.output().constData());
    }

    // A program that keeps writing a crafted file over the settings file while the application
    // starts, and so while it writes its first settings, crashed every launch. The application
    // comes up on its defaults, keeps one copy of the crafted file beside the one set aside at
    // launch, and stops in order.
    void aProgramRewritingTheFileNeverCrashesTheLaunch()
    {
        AppHome home;
        {
            SettingsStore settings(home.settingsPath());
            chooseSettings(settings);
        }
        const QByteArray crafted = craftedFile();
        std::atomic<bool> writing = true;
        std::atomic<int> written = 0;
        std::thread writer([&] {
            while (writing) {
                if (replaceFile(home.settingsPath(), crafted))
                    ++written;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        LaunchedApp app(BuildTree::path(NOLVAR_EXECUTABLE), environmentOf(home));
        const bool started = app.start();
        QTest::qWait(2000);
        writing = false;
        writer.join();
        QVERIFY2(started, app.output().constData());
        QVERIFY(written > 100);
        QVERIFY2(app.isRunning(), app.output().constData());
        QVERIFY2(app.quit(), app.output().constData());
        QVERIFY2(keptAside(home).size() <= 2, qPrintable(keptAside(home).join(u", "_s)));
    }
};

NOLVAR_END_TO_END_MAIN(TestSettingsFileEndToEnd)
#include "tst_settings_file_end_to_end.moc"
