// The design system's switch and slider read the right way round in the palette's tint, every
// control shows a focus ring when the keyboard brings the focus to it, a key held on a button
// holds it down, and the keyboard leaves a multi-line text box as it leaves any other control.
#include "DesignSystem/Nolvar.h"
#include "DesignSystem/NolvarFonts.h"
#include "DesignSystem/Theme.h"
#include "support/BuildTree.h"
#include "support/QuickItemSearch.h"

#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include "support/qml/DesignSystem.h"

using namespace Qt::StringLiterals;

class TestDesignControls : public QObject
{
    Q_OBJECT

    QQuickView m_view;
    QImage m_picture;

    [[nodiscard]] QQuickItem *find(const QString &name) const { return findQuickItem(m_view.rootObject(), name); }
    [[nodiscard]] QQuickItem *part(const QString &control, const QString &name) const
    {
        return findQuickItem(find(control), name);
    }
    // The colour drawn at `point` of `item`.
    [[nodiscard]] QColor colourAt(QQuickItem *item, QPointF point) const
    {
        return m_picture.pixelColor(item->mapToScene(point).toPoint());
    }

private Q_SLOTS:
    void initTestCase()
    {
        NolvarFonts::registerBundled();
        m_view.engine()->addImportPath(u"qrc:/"_s);
        m_view.setSource(QUrl::fromLocalFile(BuildTree::path(NOLVAR_CONTROLS_QML)));
        QVERIFY2(m_view.status() == QQuickView::Ready,
                 qPrintable(m_view.errors().isEmpty() ? QString() : m_view.errors().constFirst().toString()));
        m_view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_view));
        // The switches' knobs ease to their places.
        QTest::qWait(300);
        m_picture = m_view.grabWindow();
        m_picture.save(QDir::temp().filePath(u"design-controls.png"_s));
    }

    void aSwitchIsTintedWhenOn()
    {
        QQuickItem *on = part(u"switchOn"_s, u"switchTrack"_s);
        QQuickItem *off = part(u"switchOff"_s, u"switchTrack"_s);
        QCOMPARE(colourAt(on, {6, on->height() / 2}), Theme::purple());
        const QColor offTrack = colourAt(off, {off->width() - 6, off->height() / 2});
        QVERIFY(offTrack.lightness() < Theme::purple().lightness() / 2);
        // The knob stands at the end when on, at the start when off.
        const auto knobCentre = [this](const QString &control) {
            const QQuickItem *knob = part(control, u"switchKnob"_s);
            return knob->x() + knob->width() / 2;
        };
        QVERIFY(knobCentre(u"switchOn"_s) > on->width() / 2);
        QVERIFY(knobCentre(u"switchOff"_s) < off->width() / 2);
        QVERIFY(colourAt(part(u"switchDisabled"_s, u"switchTrack"_s), {6, on->height() / 2}).lightness()
                < Theme::purple().lightness());
    }

    void aSliderFillsFromItsStartToTheHandle()
    {
        QQuickItem *track = part(u"sliderQuarter"_s, u"sliderTrack"_s);
        QQuickItem *fill = part(u"sliderQuarter"_s, u"sliderFill"_s);
        QCOMPARE(fill->x(), 0.0);
        QCOMPARE(fill->width(), track->width() / 4);
        QCOMPARE(colourAt(track, {4, track->height() / 2}), Theme::purple());
        QVERIFY(colourAt(track, {track->width() - 4, track->height() / 2}) != Theme::purple());
        QCOMPARE(part(u"sliderFull"_s, u"sliderFill"_s)->width(), track->width());
    }

    // An alert offers its action, in the danger colour when it destroys, and Cancel: nothing more.
    void anAlertAsksWithTwoAnswers()
    {
        QObject *alert = m_view.rootObject()->findChild<QObject *>(u"alert"_s);
        QVERIFY(alert);
        QMetaObject::invokeMethod(alert, "open");
        QQuickItem *action = nullptr;
        QTRY_VERIFY((action = findQuickItem(m_view.contentItem(), u"alertAction"_s)) && action->isVisible());
        QVERIFY(findQuickItem(m_view.contentItem(), u"alertCancel"_s)->isVisible());
        // Both large enough to read and to hit.
        QVERIFY(action->width() > 40 && action->height() > 20);
        int buttons = 0;
        const std::function<void(QQuickItem *)> count = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->inherits("QQuickAbstractButton") && child->isVisible())
                    ++buttons;
                count(child);
            }
        };
        count(action->parentItem());
        QCOMPARE(buttons, 2);
        QCOMPARE(findQuickItem(action, u"alertActionBackground"_s)->property("color").value<QColor>(), Nolvar::danger());
        QMetaObject::invokeMethod(alert, "close");
        QTRY_VERIFY(!action->isVisible());
    }

    void aTextFieldIsDarkAndRingedWhileTyping()
    {
        QQuickItem *field = find(u"textField"_s);
        QQuickItem *background = findQuickItem(field, u"textFieldBackground"_s);
        QVERIFY(colourAt(background, {background->width() - 4, background->height() / 2}).lightness() < 40);
        QVERIFY(background->property("border").value<QObject *>()->property("color").value<QColor>() != Theme::purple());
        field->forceActiveFocus();
        QCOMPARE(background->property("border").value<QObject *>()->property("color").value<QColor>(), Theme::purple());
    }

    void theKeyboardFocusIsRinged()
    {
        const auto ring = [this](const QString &control) {
            for (QQuickItem *item : part(control, u"switchTrack"_s)->childItems()) {
                if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"FocusRing"_s))
                    return item;
            }
            return static_cast<QQuickItem *>(nullptr);
        };
        QVERIFY(ring(u"switchOn"_s) && !ring(u"switchOn"_s)->isVisible());
        m_view.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_view));
        // From the last control Tab comes round to the first.
        find(u"holdToTalk"_s)->forceActiveFocus(Qt::MouseFocusReason);
        QTest::keyClick(&m_view, Qt::Key_Tab);
        QTRY_VERIFY(find(u"switchOn"_s)->hasActiveFocus());
        QVERIFY(ring(u"switchOn"_s)->isVisible());
        // A click moves the focus without a ring.
        find(u"switchOff"_s)->forceActiveFocus(Qt::MouseFocusReason);
        QVERIFY(!ring(u"switchOn"_s)->isVisible());
        QVERIFY(!ring(u"switchOff"_s)->isVisible());
    }

    // The buttons and choice rows ring the keyboard's focus as the switch does; a click gives no ring.
    void theButtonsRingTheKeyboardFocus_data()
    {
        QTest::addColumn<QString>("control");
        for (const char *name : {"pill", "secondary", "iconButton", "radioRow"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void theButtonsRingTheKeyboardFocus()
    {
        QFETCH(QString, control);
        QQuickItem *button = find(control);
        QVERIFY(button);
        QQuickItem *ring = nullptr;
        const std::function<void(QQuickItem *)> seek = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (QString::fromLatin1(child->metaObject()->className()).startsWith(u"FocusRing"_s))
                    ring = child;
                seek(child);
            }
        };
        seek(button);
        QVERIFY2(ring, "no focus ring");
        button->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(ring->isVisible());
        find(u"switchOff"_s)->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(!ring->isVisible());
        button->forceActiveFocus(Qt::MouseFocusReason);
        QVERIFY(!ring->isVisible());
    }

    // Return and the keypad's Enter press the button that holds the keyboard, once, as Space does;
    // with Control held they are left to the view's shortcuts.
    void returnAndEnterPressTheFocusedButton_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("clicks");
        for (const char *name : {"pill", "secondary", "iconButton", "radioRow", "switchOff"}) {
            QTest::newRow(qPrintable(name + u" Return"_s))
                << QString::fromLatin1(name) << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
            QTest::newRow(qPrintable(name + u" Enter"_s))
                << QString::fromLatin1(name) << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
        }
        QTest::newRow("Control+Return") << u"pill"_s << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
    }
    void returnAndEnterPressTheFocusedButton()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, clicks);
        QQuickItem *button = find(control);
        QVERIFY(button);
        m_view.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_view));
        button->forceActiveFocus(Qt::TabFocusReason);
        const bool wasChecked = button->property("checked").toBool();
        QSignalSpy clicked(button, SIGNAL(clicked()));
        QTest::keyClick(&m_view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(clicked.size(), clicks);
        // A switch flips with the press, as with Space; then it is put back for the next row.
        if (button->property("checkable").toBool()) {
            QCOMPARE(button->property("checked").toBool(), clicks ? !wasChecked : wasChecked);
            button->setProperty("checked", wasChecked);
        }
        QTest::qWait(50);
        QCOMPARE(clicked.size(), clicks);
    }

    // A key kept down keeps the button down until it is let go, and clicks once then: the repeats
    // the desktop sends meanwhile (each a release and a press) neither let it go nor click it.
    void aHeldKeyHoldsTheButtonDown_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }
    void aHeldKeyHoldsTheButtonDown()
    {
        QFETCH(int, key);
        QQuickItem *button = find(u"secondary"_s);
        m_view.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_view));
        button->forceActiveFocus(Qt::TabFocusReason);
        QSignalSpy clicked(button, SIGNAL(clicked()));
        QTest::keyPress(&m_view, Qt::Key(key));
        QVERIFY(button->property("pressed").toBool());
        for (int repeat = 0; repeat < 3; ++repeat) {
            for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                QKeyEvent repeated(type, key, Qt::NoModifier, key == Qt::Key_Space ? u" "_s : u"\r"_s, true);
                QCoreApplication::sendEvent(button, &repeated);
            }
            QVERIFY(button->property("pressed").toBool());
        }
        QCOMPARE(clicked.size(), 0);
        QTest::keyRelease(&m_view, Qt::Key(key));
        QVERIFY(!button->property("pressed").toBool());
        QCOMPARE(clicked.size(), 1);
    }

    // A button that talks while held lets go of Space only once no press follows the release: a
    // repeat the desktop sends as a plain release and press keeps it down.
    void aHoldToTalkButtonOutlastsTheRepeats()
    {
        QQuickItem *button = find(u"holdToTalk"_s);
        m_view.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_view));
        button->forceActiveFocus(Qt::TabFocusReason);
        QSignalSpy clicked(button, SIGNAL(clicked()));
        QTest::keyPress(&m_view, Qt::Key_Space);
        for (int repeat = 0; repeat < 3; ++repeat) {
            QTest::keyRelease(&m_view, Qt::Key_Space);
            QTest::keyPress(&m_view, Qt::Key_Space);
            QTest::qWait(100);
            QVERIFY(button->property("pressed").toBool());
        }
        QCOMPARE(clicked.size(), 0);
        QTest::keyRelease(&m_view, Qt::Key_Space);
        QTRY_VERIFY(!button->property("pressed").toBool());
        QCOMPARE(clicked.size(), 1);
        // Any other button lets go at once.
        QQuickItem *plain = find(u"afterTextBoxes"_s);
        plain->forceActiveFocus(Qt::TabFocusReason);
        QSignalSpy plainClicks(plain, SIGNAL(clicked()));
        QTest::keyClick(&m_view, Qt::Key_Space);
        QCOMPARE(plainClicks.size(), 1);
    }

    // Tab, Shift+Tab and the same with Control move the focus out of a multi-line text box, the
    // stock one and the bare one alike, and type nothing into it; the text keeps every other key.
    void theKeyboardLeavesATextBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("reached");
        struct Neighbours {
            const char *box;
            const char *previous;
            const char *next;
        };
        for (const Neighbours &around :
             {Neighbours{"textArea", "textField", "textEdit"}, Neighbours{"textEdit", "textArea", "afterTextBoxes"}}) {
            const QString box = QString::fromLatin1(around.box);
            const QString next = QString::fromLatin1(around.next);
            const QString previous = QString::fromLatin1(around.previous);
            QTest::newRow(qPrintable(box + u" Tab"_s)) << box << int(Qt::Key_Tab) << int(Qt::NoModifier) << next;
            QTest::newRow(qPrintable(box + u" Shift+Tab"_s))
                << box << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << previous;
            QTest::newRow(qPrintable(box + u" Control+Tab"_s))
                << box << int(Qt::Key_Tab) << int(Qt::ControlModifier) << next;
            QTest::newRow(qPrintable(box + u" Control+Shift+Tab"_s))
                << box << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << previous;
        }
    }
    void theKeyboardLeavesATextBox()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, reached);
        QQuickItem *text = find(box);
        QVERIFY(text);
        m_view.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_view));
        text->forceActiveFocus(Qt::TabFocusReason);
        const QString before = text->property("text").toString();
        QTest::keyClick(&m_view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY2(find(reached)->hasActiveFocus(),
                     qPrintable(m_view.activeFocusItem() ? m_view.activeFocusItem()->objectName() : u"nothing"_s));
        QCOMPARE(text->property("text").toString(), before);
        // Reached by the keyboard, the control shows where the focus went.
        if (find(reached)->property("visualFocus").isValid())
            QVERIFY(find(reached)->property("visualFocus").toBool());
    }
    void aTextBoxStillTakesItsText()
    {
        QQuickItem *text = find(u"textArea"_s);
        m_view.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_view));
        text->forceActiveFocus(Qt::MouseFocusReason);
        text->setProperty("cursorPosition", 0);
        QTest::keyClick(&m_view, Qt::Key_A, Qt::NoModifier);
        QTest::keyClick(&m_view, Qt::Key_Return);
        QCOMPARE(text->property("text").toString(), u"a\nTwo\nlines"_s);
        QVERIFY(text->hasActiveFocus());
        text->setProperty("text", u"Two\nlines"_s);
    }

    // A menu is drawn on the dark surface with light text, never as a stock light menu.
    void aMenuIsDrawnOnTheDarkSurface()
    {
        QObject *menu = m_view.rootObject()->findChild<QObject *>(u"menu"_s);
        QVERIFY(menu);
        QMetaObject::invokeMethod(menu, "open");
        QQuickItem *background = nullptr;
        QTRY_VERIFY((background = findQuickItem(m_view.contentItem(), u"menuBackground"_s)) && background->isVisible());
        QTRY_VERIFY(background->opacity() == 1.0);
        QTest::qWait(100);
        const QImage picture = m_view.grabWindow();
        picture.save(QDir::temp().filePath(u"design-menu.png"_s));
        const QPoint corner = background->mapToScene(QPointF(background->width() - 6, background->height() / 2)).toPoint();
        QCOMPARE(picture.pixelColor(corner), Nolvar::panel());
        // The rows' text is light on it.
        int light = 0;
        for (int y = 0; y < int(background->height()); ++y) {
            for (int x = 0; x < int(background->width()); ++x) {
                if (picture.pixelColor(background->mapToScene(QPointF(x, y)).toPoint()).lightness() > 150)
                    ++light;
            }
        }
        QVERIFY(light > 20);
        QMetaObject::invokeMethod(menu, "close");
    }
};

QTEST_MAIN(TestDesignControls)
#include "tst_design_controls.moc"
