#include "App/Container/SlotRegistry.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// A tiny wiring that mirrors the container's: a service built from two others, one of which
// shares an input with it.
struct Store { };
struct Keychain { };
struct Session {
    Keychain &keychain;
};
struct Uploader {
    Keychain &keychain;
    Session &session;
};

struct Wiring {
    SlotRegistry registry;
    int constructions = 0;

    Keychain &keychain()
    {
        return registry.slot<Keychain>("keychain", [&] {
            ++constructions;
            return std::make_unique<Keychain>();
        });
    }
    Session &session()
    {
        return registry.slot<Session>("session", [&] {
            ++constructions;
            return std::make_unique<Session>(Session{keychain()});
        });
    }
    Uploader &uploader()
    {
        return registry.slot<Uploader>("uploader", [&] {
            // Inputs are read in parameter order.
            Keychain &k = keychain();
            Session &s = session();
            ++constructions;
            return std::make_unique<Uploader>(Uploader{k, s});
        });
    }
};
}

class TestSlotRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingIsBuiltUntilDemanded()
    {
        Wiring wiring;
        QVERIFY(wiring.registry.builtSlotNames().isEmpty());
        QVERIFY(!wiring.registry.isBuilt("keychain"));
    }

    void buildsOnceAndReturnsTheSameInstance()
    {
        Wiring wiring;
        Keychain &first = wiring.keychain();
        Keychain &second = wiring.keychain();
        QCOMPARE(&first, &second);
        QCOMPARE(wiring.constructions, 1);
    }

    void buildsDepthFirstInParameterOrder()
    {
        Wiring wiring;
        Uploader &uploader = wiring.uploader();
        QCOMPARE(wiring.registry.builtSlotNames(), (QStringList{u"keychain"_s, u"session"_s, u"uploader"_s}));
        QCOMPARE(wiring.constructions, 3);
        // Shared inputs are the very same instances.
        QCOMPARE(&uploader.keychain, &wiring.keychain());
        QCOMPARE(&uploader.session.keychain, &wiring.keychain());
        wiring.uploader();
        QCOMPARE(wiring.constructions, 3);
    }
};

QTEST_GUILESS_MAIN(TestSlotRegistry)
#include "tst_slot_registry.moc"
