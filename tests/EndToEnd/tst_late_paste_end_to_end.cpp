#include "Core/SettingsStore.h"
#include "DictationRun.h"
#include "EndToEndMain.h"
#include "TextDelivery/DeliverySettings.h"
#include "support/GtkTargetProgram.h"
#include "support/HeldKeys.h"
#include "support/RawConnection.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
const DictationRun::Secrets secrets{u"e2e-access-Lp8w"_s, u"e2e-refresh-Lp8w"_s,
                                    u"9d3b5f7a1c2e4d6f8a0b3c5e7f9a1d2c4e6b8f0a3c5d7e9f1b2d4a6c8e0f3b5d"_s};
const DictationRun::Dictation dictation{u"Book the meeting room for Friday."_s, u"book the meeting room for friday"_s,
                                        u"Book the meeting room for Friday."_s};

struct Window {
    QString name;
    // The window's command that says how its field takes a Control+V.
    QByteArray pasteMode;
};
// One window for each case, all of one GTK program.
const QList<Window> windows{
    {u"late-300"_s, "late 300"},  {u"late-700"_s, "late 700"},   {u"late-1500"_s, "late 1500"},
    {u"drops-first"_s, "drop 1"}, {u"paste-last"_s, "late 700"},
};
}

// The real application dictates into a GTK program's fields, read over the accessibility bus, that
// take a paste as busy applications do: the clipboard's text at the key and into the field up to
// a second and a half later, or not at all for the first Control+V. Each time the sentence is
// typed once and recorded as delivered, and the key set to follow a paste comes after the text.
class TestLatePasteEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictationRun> m_run;
    std::unique_ptr<Target> m_windows;

    // The window called `name` is where the next text goes, its field taking a paste its own way;
    // its X window id, 0 when there is no such window.
    quint64 useWindow(const QString &name)
    {
        const quint64 window = GtkTargetProgram::windowTitled(name);
        const auto shown = std::find_if(windows.cbegin(), windows.cend(),
                                        [&](const Window &w) { return w.name == name; });
        if (window == 0 || shown == windows.cend())
            return 0;
        m_run->setTargetWindow(window);
        m_windows->send("paste " + name.toUtf8() + ' ' + shown->pasteMode);
        return window;
    }

    // The journal's events written since `mark`.
    QList<QJsonObject> eventsSince(qsizetype mark) const { return m_run->journal().events().mid(mark); }
    QJsonObject payloadOfFirst(qsizetype mark, const QString &prefix) const
    {
        for (const QJsonObject &event : eventsSince(mark)) {
            if (event.value(u"msg"_s).toString().startsWith(prefix))
                return event.value(u"payload"_s).toObject();
        }
        return {};
    }

    // Waits until Return has come to the window's field, and gives what the field held then.
    std::optional<QString> textAtReturn(const QString &name)
    {
        const QString prefix = name + u":enter-with:"_s;
        std::optional<QString> held;
        const bool came = QTest::qWaitFor(
            [&] {
                // Reads what has come so far.
                m_windows->waitForLines(name + u":enter"_s, 0, 0);
                for (const QString &line : std::as_const(m_windows->lines)) {
                    if (line.startsWith(prefix))
                        held = line.mid(prefix.size());
                }
                return held.has_value();
            },
            10000);
        return came ? held : std::nullopt;
    }

    // How many dictations the history holds.
    qint64 historySize() const
    {
        RawConnection raw(m_run->home().historyStorePath());
        return raw.scalar(u"SELECT count(*) FROM KeyboardDictation"_s).toLongLong();
    }
    // The newest one's "delivered|left on the clipboard".
    QString newestLanding() const
    {
        RawConnection raw(m_run->home().historyStorePath());
        return raw
            .scalar(u"SELECT delivered || '|' || leftOnClipboard FROM KeyboardDictation ORDER BY rowid DESC LIMIT 1"_s)
            .toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        m_run = std::make_unique<DictationRun>(secrets, dictation);
        QVERIFY2(m_run->prepare(), qPrintable(m_run->failure()));
        {
            SettingsStore settings(m_run->home().settingsPath());
            // Return after every paste, as a chat is set up, at the shortest delay there is.
            settings.set(DeliverySettings::postPasteAction, u"enter"_s);
            settings.set(DeliverySettings::postPasteActionDelayMs, qint64(50));
        }
        QStringList names;
        for (const Window &window : windows)
            names.append(window.name);
        m_windows = GtkTargetProgram::showPlainWindows(u"nolvar-late-paste"_s, names);
        QVERIFY(m_windows);
        QVERIFY2(m_run->launch(), qPrintable(m_run->failure()));
    }

    void cleanup()
    {
        const QList<int> held = HeldKeys::now();
        HeldKeys::release(held);
        QCOMPARE(HeldKeys::names(held), QString());
    }

    void aDictationIsTypedOnceAndTheKeyAfterItFollowsIt_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("retries");
        QTest::newRow("applied 300 ms late") << windows.at(0).name << 0;
        QTest::newRow("applied 700 ms late") << windows.at(1).name << 0;
        QTest::newRow("applied 1.5 s late") << windows.at(2).name << 0;
        QTest::newRow("the first Control+V lost") << windows.at(3).name << 1;
    }
    void aDictationIsTypedOnceAndTheKeyAfterItFollowsIt()
    {
        QFETCH(QString, window);
        QFETCH(int, retries);
        QVERIFY2(m_run->isRunning(), "an earlier case ended the application");
        const qint64 rowsBefore = historySize();
        const qsizetype mark = m_run->journal().events().size();
        QVERIFY(useWindow(window) != 0);
        QVERIFY2(m_run->dictate(), qPrintable(m_run->failure()));
        QVERIFY2(m_run->waitForJournalLine(u"Dictation paste"_s), qPrintable(m_run->failure()));

        // Return came once the sentence was in, and the sentence is there once.
        QCOMPARE(textAtReturn(window), std::optional<QString>(dictation.polished));
        QCOMPARE(m_windows->reportedField(window), dictation.polished);
        const QJsonObject pasted = payloadOfFirst(mark, u"Dictation pasted ("_s);
        QVERIFY2(!pasted.isEmpty(), qPrintable(m_run->journal().messages()));
        QCOMPARE(pasted.value(u"paste_retry_count"_s).toInt(), retries);
        QCOMPARE(pasted.value(u"paste_delivery_status"_s).toString(), u"confirmed"_s);
        QCOMPARE(pasted.value(u"post_action_sent"_s).toBool(), true);
        // Recorded as delivered, not left on the clipboard.
        QVERIFY(QTest::qWaitFor([&] { return historySize() > rowsBefore; }, 10000));
        QCOMPARE(newestLanding(), u"1|0"_s);
        QCOMPARE(pasted.value(u"paste_clipboard_taken"_s).toBool(), true);
        // Return is let go after its dwell.
        QVERIFY(QTest::qWaitFor([] { return HeldKeys::now().isEmpty(); }, 5000));
    }

    // Ctrl+Alt+V pastes the newest dictation where the user is, once its keys are up.
    void pasteLastByItsShortcutTypesIt()
    {
        QVERIFY2(m_run->isRunning(), "an earlier case ended the application");
        const QString window = windows.at(4).name;
        const qsizetype mark = m_run->journal().events().size();
        const quint64 id = useWindow(window);
        QVERIFY(id != 0);
        QVERIFY(QTest::qWaitFor([] { return HeldKeys::now().isEmpty(); }, 5000));
        // In front as the user puts it there, and known to be by the window manager.
        QProcess::execute(u"xdotool"_s, {u"windowactivate"_s, QString::number(id)});
        QVERIFY(QTest::qWaitFor(
            [&] {
                QProcess active;
                active.start(u"xdotool"_s, {u"getactivewindow"_s});
                return active.waitForFinished(2000) && active.readAllStandardOutput().trimmed().toULongLong() == id;
            },
            10000));
        QCOMPARE(QProcess::execute(u"xdotool"_s, {u"key"_s, u"ctrl+alt+v"_s}), 0);
        QVERIFY2(QTest::qWaitFor([&] { return !payloadOfFirst(mark, u"Clipboard shortcut paste"_s).isEmpty(); }, 10000),
                 qPrintable(m_run->journal().messages()));
        const QJsonObject delivered = payloadOfFirst(mark, u"Clipboard shortcut paste delivered"_s);
        QVERIFY2(!delivered.isEmpty(), qPrintable(m_run->journal().messages()));
        QCOMPARE(delivered.value(u"paste_retry_count"_s).toInt(), 0);
        QCOMPARE(m_windows->reportedField(window), dictation.polished);
        QVERIFY2(m_run->quit(), qPrintable(m_run->failure()));
    }
};

NOLVAR_END_TO_END_MAIN(TestLatePasteEndToEnd)
#include "tst_late_paste_end_to_end.moc"
