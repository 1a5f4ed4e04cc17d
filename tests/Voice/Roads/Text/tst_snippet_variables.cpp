// Snippet variables: each token's value from its source or override, the order tokens are
// replaced in, dates and times in the locale's own styles, and the editor's catalog.
#include "TextFixture.h"

#include "Voice/Roads/Text/SnippetVariableResolver.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace
{
// Each field may be absent or an empty string, and the tests use both forms, because the resolver
// has to treat them alike when it builds a name.
UserAccount user(std::optional<QString> email, std::optional<QString> given, std::optional<QString> family)
{
    return UserAccount{u"user-1"_s, std::move(email), std::move(given), std::move(family), QDateTime()};
}

// ICU 72 writes a narrow no-break space before "AM"/"PM"; any space is as good here.
QString spacesFolded(QString text)
{
    // \s alone covers just the ASCII spaces here, so \p{Zs} is needed for the narrow no-break
    // space. Characters are replaced one for one; two spaces stay two and still fail a comparison.
    static const QRegularExpression space(u"[\\s\\p{Zs}]"_s);
    return text.replace(space, u" "_s);
}
}

class TestSnippetVariables : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TextFixture> world;

    // Call this after the fixture has its clipboard, application and user. The clock and the en_US
    // locale are fixed, so results do not depend on the machine.
    [[nodiscard]] SnippetVariableResolver resolver(SnippetVariableResolver::Overrides overrides = {}) const
    {
        return SnippetVariableResolver(world->clock.now(), QLocale(u"en_US"_s), world->sources(), overrides);
    }

private Q_SLOTS:
    void init()
    {
        world = std::make_unique<TextFixture>();
    }

    void values_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("clipboard");
        QTest::addColumn<std::optional<QString>>("frontApp");
        QTest::addColumn<std::optional<UserAccount>>("signedIn");
        QTest::addColumn<QString>("expected");

        const auto ann = std::optional<UserAccount>(user(u"ann@example.com"_s, u"Ann"_s, u"Lee"_s));
        // No account at all, in contrast to an account whose fields are all missing; both must
        // give empty values.
        const std::optional<UserAccount> nobody;
        const std::optional<QString> none;
        const auto copied = std::optional<QString>(u"copied text"_s);
        const auto editor = std::optional<QString>(u"org.gnome.TextEditor"_s);

        QTest::newRow("clipboard") << u"[{clipboard}]"_s << copied << none << nobody << u"[copied text]"_s;
        // A known token without a value becomes empty text; it is not left standing as
        // "{clipboard}".
        QTest::newRow("clipboard without text") << u"[{clipboard}]"_s << none << none << nobody << u"[]"_s;
        QTest::newRow("clipboard not trimmed") << u"{clipboard}"_s << std::optional<QString>(u" a \n"_s) << none
                                               << nobody << u" a \n"_s;
        // The inserted text is the display name held by the workspace, not the id
        // "org.gnome.TextEditor".
        QTest::newRow("application in front") << u"in {frontmost_app}"_s << none << editor << nobody << u"in Text Editor"_s;
        QTest::newRow("no application in front") << u"in {frontmost_app}"_s << none << none << nobody << u"in "_s;
        QTest::newRow("e-mail") << u"{user_email}"_s << none << none << ann << u"ann@example.com"_s;
        QTest::newRow("full name") << u"{user_name}"_s << none << none << ann << u"Ann Lee"_s;
        // The parts of the name are joined with a space only when both have text, so there is no
        // trailing space here and no leading one in the next row.
        QTest::newRow("given name only") << u"{user_name}"_s << none << none
                                         << std::optional<UserAccount>(user(u"a@b.c"_s, u"Ann"_s, u""_s)) << u"Ann"_s;
        QTest::newRow("family name only") << u"{user_name}"_s << none << none
                                          << std::optional<UserAccount>(user(u"a@b.c"_s, u""_s, u"Lee"_s)) << u"Lee"_s;
        QTest::newRow("local part of the e-mail")
            << u"{user_name}"_s << none << none << std::optional<UserAccount>(user(u"ann.lee@example.com"_s, {}, {}))
            << u"ann.lee"_s;
        // Cutting at the first at sign would give an empty name. The empty piece before it is
        // skipped and the next one, "ann", is used.
        QTest::newRow("e-mail starting with an at sign")
            << u"{user_name}"_s << none << none << std::optional<UserAccount>(user(u"@ann@example.com"_s, {}, {}))
            << u"ann"_s;
        QTest::newRow("nothing known of the user") << u"<{user_name}|{user_email}>"_s << none << none
                                                   << std::optional<UserAccount>(user({}, {}, {})) << u"<|>"_s;
        QTest::newRow("nobody signed in") << u"<{user_name}|{user_email}>"_s << none << none << nobody << u"<|>"_s;
        QTest::newRow("token twice") << u"{user_email} {user_email}"_s << none << none << ann
                                     << u"ann@example.com ann@example.com"_s;
        // Tokens are compared with regard to case, and whatever is not in the catalog stays as
        // typed, braces included.
        QTest::newRow("unknown and differently cased tokens stay")
            << u"{foo} {Clipboard} {CLIPBOARD}"_s << copied << none << nobody << u"{foo} {Clipboard} {CLIPBOARD}"_s;
        QTest::newRow("no brace: unchanged") << u"plain"_s << copied << none << ann << u"plain"_s;
        // Tokens are replaced in catalog order over the text as it stands: a later token inside
        // an inserted value is replaced too, an earlier one is not.
        QTest::newRow("catalog order") << u"{clipboard}"_s << std::optional<QString>(u"{date} {user_name}"_s) << none
                                       << ann << u"{date} Ann Lee"_s;
    }

    void values()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, clipboard);
        QFETCH(std::optional<QString>, frontApp);
        QFETCH(std::optional<UserAccount>, signedIn);
        QFETCH(QString, expected);
        // Without a value the clipboard is left as the new fixture has it, which is how the rows
        // get a clipboard without text.
        if (clipboard)
            world->pasteboard.userCopiesText(*clipboard);
        if (frontApp) {
            // The display name is the same for whatever id a row gives, so a row that names an
            // application has to expect "Text Editor".
            world->workspace.addApplication({*frontApp, u"Text Editor"_s, 12, 3});
            world->workspace.bringToFront(*frontApp);
        }
        world->user = signedIn;

        QCOMPARE(resolver().resolve(text), expected);
        // The preview must give the same text as the real resolution, so each row is run through
        // both.
        QCOMPARE(resolver().previewResolution(text), expected);
    }

    void overridesWinOverSources()
    {
        world->pasteboard.userCopiesText(u"live"_s);
        world->workspace.addApplication({u"firefox"_s, u"Firefox"_s, 1, 1});
        world->workspace.bringToFront(u"firefox"_s);
        world->user = user(u"ann@example.com"_s, u"Ann"_s, {});

        // The overrides are given in the order clipboard, application, e-mail, name. The last is
        // an empty string, which still counts as set: the name comes out empty and does not fall
        // back to "Ann".
        const auto resolved = resolver({u"clip"_s, u"Slack"_s, u"me@x.org"_s, u""_s})
                                  .resolve(u"{clipboard}|{frontmost_app}|{user_email}|{user_name}"_s);
        QCOMPARE(resolved, u"clip|Slack|me@x.org|"_s);
    }

    void clipboardIsCutToUserPerceivedCharacters()
    {
        // Each flag is two code points and one character.
        const QString flag = u"🇩🇪"_s;
        // The number of flags must stay above kClipboardCap, or nothing would be cut and the test
        // would prove nothing.
        world->pasteboard.userCopiesText(flag.repeated(5000));
        const QString value = resolver().resolve(u"{clipboard}"_s);
        // A flag takes four UTF-16 units, so a cut by string length would keep a quarter as many
        // and could split one in the middle.
        QCOMPARE(value, flag.repeated(SnippetVariableResolver::kClipboardCap));
    }

    void datesAndTimes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");

        // The clock stands at 2026-01-15 09:00 UTC; the test runs in UTC.
        QTest::newRow("en_US") << u"en_US"_s << u"January 15, 2026 at 9:00 AM, again January 15, 2026"_s;
        // The locale shapes the values alone; the words "at" and "again" belong to the text and
        // stay English.
        QTest::newRow("de_DE") << u"de_DE"_s << u"15. Januar 2026 at 09:00, again 15. Januar 2026"_s;
    }

    void datesAndTimes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        // Built directly because the helper above is fixed to en_US. The local object hides the
        // member function of the same name.
        const SnippetVariableResolver resolver(world->clock.now(), QLocale(locale), world->sources());
        // {date} appears twice, on both sides of {time}, so the row also shows that all
        // occurrences are replaced.
        QCOMPARE(spacesFolded(resolver.resolve(u"{date} at {time}, again {date}"_s)), expected);
    }

    // The order matters beyond display: tokens are replaced in it, so moving an entry changes
    // which tokens inside an inserted value are resolved.
    void catalogListsTheSixVariables()
    {
        const auto catalog = SnippetVariableResolver::catalog(world->clock.now());
        QStringList tokens;
        for (const VariableSpec &spec : catalog) {
            // The id carries its braces, so it is the exact text to insert into a body.
            tokens.append(spec.id());
            QVERIFY(!spec.label.isEmpty());
            QVERIFY(!spec.iconName.isEmpty());
            QVERIFY(!spec.description.isEmpty());
        }
        QCOMPARE(tokens, (QStringList{u"{date}"_s, u"{time}"_s, u"{clipboard}"_s, u"{frontmost_app}"_s,
                                      u"{user_email}"_s, u"{user_name}"_s}));
        // The first two descriptions are live samples in the default locale of the process. They
        // are compared with the static helpers instead of fixed text, which would depend on the
        // machine.
        QCOMPARE(catalog.at(0).description, SnippetVariableResolver::longDate(world->clock.now(), QLocale()));
        QCOMPARE(catalog.at(1).description, SnippetVariableResolver::shortTime(world->clock.now(), QLocale()));
    }
};

QTEST_GUILESS_MAIN(TestSnippetVariables)
#include "tst_snippet_variables.moc"
