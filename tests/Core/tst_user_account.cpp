// The user record: the names it shows and its stored JSON form.
#include "Core/UserAccount.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Makes the optional a meta type, the form in which addColumn and QFETCH carry a cell.
Q_DECLARE_METATYPE(std::optional<QString>)

class UserAccountTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void names_data()
    {
        using Text = std::optional<QString>;
        QTest::addColumn<Text>("email");
        QTest::addColumn<Text>("givenName");
        QTest::addColumn<Text>("familyName");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("firstName");

        // A cell's type must match its column's, so an absent value is a typed empty optional, not
        // a bare std::nullopt.
        const Text none;
        QTest::newRow("both names") << Text(u"a@b.c"_s) << Text(u"Ada"_s) << Text(u"Lovelace"_s) << u"Ada Lovelace"_s << u"Ada"_s;
        QTest::newRow("empty family name, no trailing space") << none << Text(u"Ada"_s) << Text(u""_s) << u"Ada"_s << u"Ada"_s;
        // The first name never falls back to the family name: it comes from the address before the
        // @, here "ada".
        QTest::newRow("family name only") << Text(u"ada@b.c"_s) << none << Text(u"Lovelace"_s) << u"Lovelace"_s << u"ada"_s;
        QTest::newRow("e-mail only") << Text(u"ada@example.org"_s) << none << none << u"ada"_s << u"ada"_s;
        // With nothing before the @, the part after it is shown instead.
        QTest::newRow("address starting with @") << Text(u"@example.org"_s) << none << none << u"example.org"_s << u"example.org"_s;
        // Both names fall to the fixed text when the address yields nothing either.
        QTest::newRow("address of only @") << Text(u"@@"_s) << none << none << u"Nolvar user"_s << u"Nolvar user"_s;
        // An empty given name counts as absent.
        QTest::newRow("nothing known") << none << Text(u""_s) << none << u"Nolvar user"_s << u"Nolvar user"_s;
    }
    void names()
    {
        using Text = std::optional<QString>;
        QFETCH(Text, email);
        QFETCH(Text, givenName);
        QFETCH(Text, familyName);
        QFETCH(QString, displayName);
        QFETCH(QString, firstName);
        const UserAccount user{u"u1"_s, email, givenName, familyName, QDateTime::currentDateTimeUtc()};
        QCOMPARE(user.displayName(), displayName);
        QCOMPARE(user.firstName(), firstName);
    }

    void storedForm()
    {
        const UserAccount full{u"u1"_s, u"a@b.c"_s, u"Ada"_s, std::nullopt,
                               QDateTime(QDate(2026, 3, 1), QTime(9, 15, 30), Qt::UTC)};
        // The absent family name leaves no key at all, not a null, and the time is written in UTC
        // with a Z.
        QCOMPARE(full.toJson(), (QJsonObject{{u"id"_s, u"u1"_s}, {u"email"_s, u"a@b.c"_s}, {u"givenName"_s, u"Ada"_s},
                                             {u"createdAt"_s, u"2026-03-01T09:15:30Z"_s}}));
        QCOMPARE(UserAccount::fromJsonText(full.toJsonText()), full);

        // An explicit null (email) and a missing key (both names) must read alike, as absent.
        const auto bare = UserAccount::fromJsonText(
            uR"({"id":"u2","email":null,"createdAt":"2026-03-01T09:15:30Z"})"_s);
        QVERIFY(bare);
        QVERIFY(!bare->email && !bare->givenName && !bare->familyName);
        // Unlike the names and email, createdAt is required: without it the whole record is
        // refused.
        QVERIFY(!UserAccount::fromJsonText(uR"({"id":"u2"})"_s));
        // A numeric id is refused, not converted to text.
        QVERIFY(!UserAccount::fromJsonText(uR"({"id":3,"createdAt":"2026-03-01T09:15:30Z"})"_s));
        QVERIFY(!UserAccount::fromJsonText(u"not json"_s));
    }
};

QTEST_MAIN(UserAccountTest)
#include "tst_user_account.moc"
