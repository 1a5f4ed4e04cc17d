// The dictionary page, the review deck and the snippets page loaded from the real module in a
// window: words added, edited and deleted through the editor, a refused save shown on the sheet,
// the deck taught and skipped by button and by key, ending in "All caught up"; snippets shown as
// cards, written through their editor with a variable and a chip, and a template's banner.
#include "Companion/CompanionWorld.h"
#include "Companion/Library/StoreRefusal.h"
#include "Companion/Library/LibraryCSV.h"
#include "Companion/Library/LibraryFileChooser.h"
#include "Companion/Library/LibrarySettings.h"
#include "Core/EventLog.h"
#include "DesignSystem/Nolvar.h"
#include "DesignSystem/NolvarFonts.h"
#include "Models/DictionaryEntry.h"
#include "Models/DictionarySuggestion.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"
#include "Models/UserCalendar.h"
#include "Suggestions/DictionarySuggestionService.h"
#include "support/BuildTree.h"
#include "support/EnglishCatalogue.h"
#include "support/FocusRound.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QQuickItem>
#include <QQuickView>
#include <QTimeZone>
#include "support/qml/DesignSystem.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/CompanionLibrary.h"

using namespace Qt::StringLiterals;

namespace
{
struct LibraryViewWorld : CompanionWorld {
    LibraryViewWorld()
    {
        ServiceSlot<DictionarySuggestionService>::set(&suggestions);
        ServiceSlot<EventLog>::set(&log);
    }
    ~LibraryViewWorld()
    {
        ServiceSlot<DictionarySuggestionService>::set(nullptr);
        ServiceSlot<EventLog>::set(nullptr);
    }

    void addEntry(const QString &term, int minutesAgo)
    {
        auto entry = std::make_shared<DictionaryEntry>(QUuid::createUuid(), term, term.toUpper(),
                                                       clock.now().addSecs(-60 * minutesAgo),
                                                       DictionaryEntry::Source::taught, std::nullopt, QString(), QString());
        store->mainContext().insert(entry);
        QVERIFY(store->mainContext().save());
    }
    std::shared_ptr<DictionarySuggestion> addSuggestion(const QString &candidate, const QString &replacement)
    {
        auto suggestion = std::make_shared<DictionarySuggestion>(
            QUuid::createUuid(), candidate, replacement, DictionarySuggestion::Kind::replacement, QList<QDateTime>{},
            clock.now(), DictionarySuggestion::Status::pending, std::nullopt);
        store->mainContext().insert(suggestion);
        store->mainContext().save();
        return suggestion;
    }

    DictionarySuggestionService suggestions{*store, UserCalendar(QTimeZone::utc()), clock, settings};
};

struct Window {
    QQuickView view;

    // `file` as the build gives it, at its own size or at `size`.
    bool load(const char *file, QSize size = {})
    {
        view.engine()->addImportPath(u"qrc:/"_s);
        if (size.isValid()) {
            view.setResizeMode(QQuickView::SizeRootObjectToView);
            view.resize(size);
        }
        view.setSource(QUrl::fromLocalFile(BuildTree::path(file)));
        if (view.status() != QQuickView::Ready) {
            for (const auto &error : view.errors())
                qWarning() << error.toString();
            return false;
        }
        view.show();
        view.requestActivate();
        return QTest::qWaitForWindowActive(&view);
    }
    [[nodiscard]] QQuickItem *find(const QString &name) const
    {
        // Sheets live on the window's overlay, outside the root item.
        return CompanionWorld::findItem(view.contentItem(), name);
    }
    [[nodiscard]] bool shows(const QString &name) const
    {
        const auto *item = find(name);
        return item && item->isVisible() && item->opacity() > 0;
    }
    void click(const QString &name)
    {
        auto *item = find(name);
        QVERIFY2(item && item->isVisible(), qPrintable(name));
        clickItem(item);
    }
    // A click in the middle of `item`.
    void clickItem(QQuickItem *item)
    {
        QVERIFY(item);
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    void type(const QString &field, const QString &text)
    {
        auto *item = find(field);
        QVERIFY2(item, qPrintable(field));
        item->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(&view, c.toLatin1());
    }
};

bool shownOnScreen(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->isVisible() || up->opacity() <= 0.01)
            return false;
    }
    return item->width() > 0 && item->height() > 0;
}

bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

// The controls on screen under `root` that a screen reader or the keyboard cannot use: without a
// name or left out of the Tab order (`faults`), or reported enabled while disabled or the other
// way round (`misstated`). `controls` counts those looked at.
struct ControlReport {
    QStringList faults;
    QStringList misstated;
    int controls = 0;
};

ControlReport controlFaults(QQuickItem *root)
{
    ControlReport report;
    QStringList &faults = report.faults;
    int &controls = report.controls;
    const auto visit = [&](const auto &self, QQuickItem *item) -> void {
        if (!shownOnScreen(item))
            return;
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(item);
        if (control && isControl(control->role())) {
            ++controls;
            const QString what = item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                                              : item->objectName();
            if (control->text(QAccessible::Name).trimmed().isEmpty())
                faults << what + u": no name"_s;
            if (control->state().disabled == item->isEnabled())
                report.misstated << what + u": reported "_s + (item->isEnabled() ? u"disabled"_s : u"enabled"_s);
            if (item->isEnabled() && !item->activeFocusOnTab())
                faults << what + u": not in the Tab order"_s;
        }
        for (QQuickItem *child : item->childItems())
            self(self, child);
    };
    visit(visit, root);
    return report;
}

// A word and a snippet in the store, `page` on screen, and `opening` clicked in turn until what
// they open has settled.
void showOneOfEach(LibraryViewWorld &world, Window &window, const QString &page, const QStringList &opening,
                   QSize size = {})
{
    world.addEntry(u"acme"_s, 1);
    world.store->mainContext().insert(std::make_shared<Snippet>(u"sig"_s, u"Best, Ada"_s, world.clock.now()));
    QVERIFY(world.store->mainContext().save());
    QVERIFY(window.load(page.toUtf8().constData(), size));
    for (const QString &control : opening) {
        QTRY_VERIFY2(window.shows(control), qPrintable(control));
        window.click(control);
    }
    QTest::qWait(300);
}

// The dictionary page at 1024x640 with its export asked for from the menu; the export's file
// dialog, or null when that went wrong.
QObject *openedExport(LibraryViewWorld &world, Window &window)
{
    showOneOfEach(world, window, QString::fromUtf8(NOLVAR_LIBRARY_PAGE_QML), {u"libraryMenu"_s, u"exportItem"_s},
                  QSize(1024, 640));
    return QTest::currentTestFailed() ? nullptr : window.view.rootObject()->findChild<QObject *>(u"exportFileDialog"_s);
}

// The item of class `kind` under `root` that shows `text`.
QQuickItem *itemReading(QQuickItem *root, const QString &text, const char *kind)
{
    if (root->inherits(kind) && root->property("text").toString() == text && root->isVisible())
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = itemReading(child, text, kind))
            return found;
    }
    return nullptr;
}
QQuickItem *buttonReading(QQuickItem *root, const QString &text)
{
    return itemReading(root, text, "QQuickAbstractButton");
}

// Once the file dialog `dialog` is open, the item its drawn parts are in; null when it does not
// open drawn in the window.
QQuickItem *openedDrawnDialog(QObject *dialog)
{
    QObject *drawn = nullptr;
    const bool opened = QTest::qWaitFor([&] {
        drawn = dialog->property("visible").toBool() ? LibraryFileChooser::inWindowDialog(dialog) : nullptr;
        return drawn && drawn->property("opened").toBool();
    });
    auto *background = opened ? drawn->property("background").value<QQuickItem *>() : nullptr;
    return background ? background->parentItem() : nullptr;
}

// `file` typed over the name in the drawn save dialog `dialog` and its Export clicked, once the
// dialog is open; back when the dialog has closed.
void typeAndExport(Window &window, QObject *dialog, const QString &file)
{
    QQuickItem *drawn = openedDrawnDialog(dialog);
    QVERIFY(drawn);
    QQuickItem *name = CompanionWorld::findItem(drawn, u"fileNameTextField"_s);
    QVERIFY(name);
    name->forceActiveFocus();
    QTest::keyClick(&window.view, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : file)
        QTest::keyClick(&window.view, c.toLatin1());
    QCOMPARE(name->property("text").toString(), file);
    window.clickItem(buttonReading(drawn, u"Export"_s));
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

// How light `area` of `image` is on average, from 0 (black) to 255 (white).
double meanLightness(const QImage &image, const QRect &area)
{
    double sum = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); y += 4) {
        for (int x = area.left(); x <= area.right(); x += 4) {
            sum += image.pixelColor(x, y).lightness();
            ++count;
        }
    }
    return count ? sum / count : 0;
}

QStringList storedTerms(ModelContext &context)
{
    QStringList terms;
    FetchDescriptor byTerm;
    byTerm.sortBy = {{DictionaryEntry::Term, true}};
    for (const auto &entry : context.fetch<DictionaryEntry>(byTerm))
        terms << entry->term();
    return terms;
}
}

class TestLibraryViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { NolvarFonts::registerBundled(); }

    void theEditorAddsEditsAndDeletesWords()
    {
        LibraryViewWorld world;
        world.addEntry(u"older"_s, 10);
        world.addEntry(u"newer"_s, 1);
        Window window;
        QVERIFY(window.load(NOLVAR_LIBRARY_PAGE_QML));
        QTRY_COMPARE(window.find(u"statTotal"_s)->property("value").toString(), u"2"_s);
        QVERIFY(window.shows(u"entryRow:newer"_s));
        QVERIFY(!window.shows(u"suggestionBanner"_s));
        QVERIFY(window.find(u"entryRow:newer"_s)->y() < window.find(u"entryRow:older"_s)->y());
        window.view.grabWindow().save(u"library-page.png"_s);

        window.click(u"addWord"_s);
        QTRY_VERIFY(window.shows(u"editorSave"_s));
        QTRY_VERIFY(window.find(u"editorTerm"_s)->hasActiveFocus());
        QVERIFY(!window.find(u"editorSave"_s)->isEnabled());
        window.view.grabWindow().save(u"library-editor.png"_s);
        // The other spellings' example shows one written in another script.
        window.click(u"editorAdvanced"_s);
        QTRY_VERIFY(window.shows(u"editor:aliases"_s));
        QCOMPARE(window.find(u"editor:aliases"_s)->property("placeholderText").toString(), u"Antropik, Антропик"_s);
        window.view.grabWindow().save(u"library-editor-advanced.png"_s);
        window.type(u"editorTerm"_s, u"acme"_s);
        window.type(u"editorReplacement"_s, u"Acme"_s);
        QVERIFY(window.find(u"editorSave"_s)->isEnabled());
        window.click(u"editorSave"_s);
        QTRY_VERIFY(!window.find(u"editorSave"_s));
        QCOMPARE(storedTerms(world.store->mainContext()), (QStringList{u"acme"_s, u"newer"_s, u"older"_s}));
        QTRY_COMPARE(window.find(u"statTotal"_s)->property("value").toString(), u"3"_s);

        // A refused save keeps the sheet open and says why.
        QTRY_VERIFY(window.shows(u"entryRow:older"_s));
        window.click(u"entryRow:older"_s);
        QTRY_VERIFY(window.shows(u"editorDelete"_s));
        {
            StoreRefusal refusal(*world.store, u"DictionaryEntry"_s);
            window.click(u"editorDelete"_s);
            window.click(u"editorDelete"_s);
            QTRY_VERIFY(window.shows(u"editorError"_s));
            QVERIFY(window.find(u"editorError"_s)->property("text").toString().contains(u"disk full"_s));
            QVERIFY(window.shows(u"editorSave"_s));
        }
        // One press only asks; Escape takes the question back and leaves the sheet open.
        window.click(u"editorDelete"_s);
        QCOMPARE(window.find(u"editorDelete"_s)->property("text").toString(), u"Click again to delete"_s);
        QTest::keyClick(&window.view, Qt::Key_Escape);
        QCOMPARE(window.find(u"editorDelete"_s)->property("text").toString(), u"Delete"_s);
        QVERIFY(window.shows(u"editorSave"_s));
        QCOMPARE(storedTerms(world.store->mainContext()), (QStringList{u"acme"_s, u"newer"_s, u"older"_s}));
        window.click(u"editorDelete"_s);
        window.click(u"editorDelete"_s);
        QTRY_VERIFY(!window.find(u"editorSave"_s));
        QCOMPARE(storedTerms(world.store->mainContext()), (QStringList{u"acme"_s, u"newer"_s}));
        QTRY_COMPARE(window.find(u"statTotal"_s)->property("value").toString(), u"2"_s);
    }

    // The list filters a moment after each key; the field keeps the keyboard through every pause.
    // Both library pages' "…" menus: each action beside its own symbol, Export refused while
    // there is nothing to export.
    void theMoreMenuShowsEachActionsSymbol_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("dictionary") << QString::fromUtf8(NOLVAR_LIBRARY_PAGE_QML);
        QTest::newRow("snippets") << QString::fromUtf8(NOLVAR_LIBRARY_SNIPPETS_QML);
    }
    void theMoreMenuShowsEachActionsSymbol()
    {
        QFETCH(QString, page);
        LibraryViewWorld world;
        Window window;
        QVERIFY(window.load(page.toUtf8().constData()));
        window.click(u"libraryMenu"_s);
        QTRY_VERIFY(window.shows(u"exportItem"_s));
        for (const auto &[item, symbol] : {std::pair{u"importItem"_s, u"tray.and.arrow.down"_s},
                                           std::pair{u"exportItem"_s, u"tray.and.arrow.up"_s}}) {
            const QQuickItem *icon = CompanionWorld::findItem(window.find(item), u"menuSymbol"_s);
            QVERIFY2(icon && icon->isVisible(), qPrintable(item));
            QCOMPARE(icon->property("symbol").toString(), symbol);
        }
        QVERIFY(window.find(u"importItem"_s)->isEnabled());
        QVERIFY(!window.find(u"exportItem"_s)->isEnabled());
        window.view.grabWindow().save(u"library-menu-%1.png"_s.arg(QString::fromUtf8(QTest::currentDataTag())));
    }

    // Export from either page's menu opens the save dialog on the day's file name, confirming
    // with "Export" (the writing itself is the models' test).
    void theMenusExportOpensTheSaveDialog_data() { theMoreMenuShowsEachActionsSymbol_data(); }
    void theMenusExportOpensTheSaveDialog()
    {
        QFETCH(QString, page);
        LibraryViewWorld world;
        Window window;
        showOneOfEach(world, window, page, {u"libraryMenu"_s, u"exportItem"_s});
        if (QTest::currentTestFailed())
            return;
        QObject *dialog = window.view.rootObject()->findChild<QObject *>(u"exportFileDialog"_s);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QCOMPARE(dialog->property("acceptLabel").toString(), u"Export"_s);
        const QString suggested = dialog->property("selectedFile").toUrl().fileName();
        const QString day = world.clock.now().toLocalTime().toString(u"yyyy-MM-dd"_s);
        QVERIFY2(suggested.startsWith(u"nolvar-"_s) && suggested.endsWith(u"-%1.csv"_s.arg(day)),
                 qPrintable(suggested));

        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // Without the desktop's own chooser the dialogs are drawn inside the window: dark, inside it at
    // the common window sizes, named for what they do, closed by Escape, and the file picked in
    // them with the keyboard is the one written or read.
    void theDrawnFileDialogsFitAndPickTheFile_data()
    {
        QTest::addColumn<QStringList>("opening");
        // What opens it again once Escape has closed it.
        QTest::addColumn<QStringList>("reopening");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QSize>("size");
        // The interface language ("" for English), and the words the dialog then shows: its
        // confirming button's, the other confirming words it must not show, and a label's.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("accept");
        QTest::addColumn<QStringList>("otherWords");
        QTest::addColumn<QString>("label");
        const QStringList exporting{u"libraryMenu"_s, u"exportItem"_s};
        const QStringList importing{u"libraryMenu"_s, u"importItem"_s, u"chooseFile"_s};
        const QStringList reimporting{u"chooseFile"_s};
        const QStringList english{u"Open"_s, u"Save"_s, u"Export"_s};
        for (const QSize size : {QSize(1024, 640), QSize(1600, 900)}) {
            const QString at = u" %1x%2"_s.arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(u"export"_s + at)) << exporting << exporting << u"exportFileDialog"_s << size
                                                        << QString() << u"Export"_s << english << u"File name"_s;
            QTest::newRow(qPrintable(u"import"_s + at)) << importing << reimporting << u"importFileDialog"_s << size
                                                        << QString() << u"Open"_s << english << u"Filter"_s;
        }
        // The smallest the window gets.
        QTest::newRow("export 960x560") << exporting << exporting << u"exportFileDialog"_s << QSize(960, 560)
                                        << QString() << u"Export"_s << english << u"File name"_s;
        const QStringList german{u"\u00d6ffnen"_s, u"Speichern"_s, u"Exportieren"_s, u"Open"_s, u"Save"_s, u"Export"_s};
        QTest::newRow("export 1024x640 German") << exporting << exporting << u"exportFileDialog"_s << QSize(1024, 640)
                                                << u"de"_s << u"Exportieren"_s << german << u"Dateiname"_s;
        QTest::newRow("import 1024x640 German") << importing << reimporting << u"importFileDialog"_s << QSize(1024, 640)
                                                << u"de"_s << u"\u00d6ffnen"_s << german << u"Filter"_s;
    }
    void theDrawnFileDialogsFitAndPickTheFile()
    {
        QFETCH(QStringList, opening);
        QFETCH(QStringList, reopening);
        QFETCH(QString, dialogName);
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(QString, accept);
        QFETCH(QStringList, otherWords);
        QFETCH(QString, label);
        LibraryViewWorld world;
        if (!language.isEmpty())
            world.localization.selectLanguage(language);
        QTemporaryDir files;
        QVERIFY(files.isValid());
        QFile words(files.filePath(u"words.csv"_s));
        QVERIFY(words.open(QIODevice::WriteOnly));
        words.write("term,replacement\nnolvar,Nolvar\n");
        words.close();
        world.settings.set(LibrarySettings::lastFileFolder, files.path());
        Window window;
        showOneOfEach(world, window, QString::fromUtf8(NOLVAR_LIBRARY_PAGE_QML), opening, size);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(window.view.size(), size);
        QObject *dialog = window.view.rootObject()->findChild<QObject *>(dialogName);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QObject *drawn = LibraryFileChooser::inWindowDialog(dialog);
        QVERIFY2(drawn, "the dialog is not drawn in the window");
        QTRY_VERIFY(drawn->property("opened").toBool());

        auto *background = drawn->property("background").value<QQuickItem *>();
        QVERIFY(background);
        const QRectF box = background->mapRectToScene(QRectF(0, 0, background->width(), background->height()));
        QVERIFY2(QRectF(QPointF(0, 0), QSizeF(size)).contains(box),
                 qPrintable(u"the dialog at %1,%2 %3x%4 leaves the window"_s.arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())));
        QQuickItem *confirm = buttonReading(background->parentItem(), accept);
        QVERIFY2(confirm, qPrintable(u"no button reads "_s + accept));
        for (const QString &word : otherWords) {
            if (word != accept)
                QVERIFY2(!buttonReading(background->parentItem(), word), qPrintable(word));
        }
        QVERIFY2(itemReading(background->parentItem(), label, "QQuickText"), qPrintable(u"no label reads "_s + label));
        // The word in full on its button.
        auto *word = confirm->property("contentItem").value<QQuickItem *>();
        QVERIFY(word);
        QVERIFY2(word->implicitWidth() <= word->width() + 0.5,
                 qPrintable(u"%1 of %2"_s.arg(word->width()).arg(word->implicitWidth())));

        const QImage shot = window.view.grabWindow();
        shot.save(u"library-file-dialog-%1.png"_s.arg(QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-')));
        const qreal ratio = shot.devicePixelRatio();
        const QRect pixels = QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect().intersected(shot.rect());
        QVERIFY2(meanLightness(shot, pixels) < 60, qPrintable(QString::number(meanLightness(shot, pixels))));
        // No part of it in the stock light colours: its fields, lists and buttons are dark too.
        QStringList light;
        const auto visit = [&](const auto &self, QQuickItem *item) -> void {
            if (!shownOnScreen(item))
                return;
            if (item->inherits("QQuickControl") && item->width() >= 8 && item->height() >= 8) {
                const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                const QRect itemPixels = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect();
                if (meanLightness(shot, itemPixels.intersected(shot.rect())) > 160)
                    light << QString::fromLatin1(item->metaObject()->className()) + u' ' + item->objectName();
            }
            for (QQuickItem *child : item->childItems())
                self(self, child);
        };
        visit(visit, background->parentItem());
        QVERIFY2(light.isEmpty(), qPrintable(u"light: "_s + light.join(u", "_s)));

        // Escape takes it away and nothing is written or read.
        QTest::keyClick(&window.view, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        const QStringList before = QDir(files.path()).entryList(QDir::Files);
        QCOMPARE(before, QStringList{u"words.csv"_s});
        QVERIFY(!window.shows(u"parsedSummary"_s));

        // Open again; the import picks its file in the list, then Tab reaches the confirming
        // button and Space presses it.
        for (const QString &control : reopening) {
            QTRY_VERIFY2(window.shows(control), qPrintable(control));
            window.click(control);
        }
        QTRY_VERIFY(dialog->property("visible").toBool());
        QTRY_VERIFY(drawn->property("opened").toBool());
        QCOMPARE(LibraryFileChooser::inWindowDialog(dialog), drawn);
        if (dialogName == u"importFileDialog"_s) {
            QQuickItem *file = CompanionWorld::findItem(background->parentItem(), u"fileDialogDelegate0"_s);
            QVERIFY(file);
            QTest::mouseClick(&window.view, Qt::LeftButton, {},
                              file->mapToScene(QPointF(file->width() / 2, file->height() / 2)).toPoint());
        }
        for (int step = 0; step < 12 && window.view.activeFocusItem() != confirm; ++step)
            QTest::keyClick(&window.view, Qt::Key_Tab);
        QCOMPARE(window.view.activeFocusItem(), confirm);
        QTest::keyClick(&window.view, Qt::Key_Space);
        QTRY_VERIFY(!dialog->property("visible").toBool());

        if (dialogName == u"importFileDialog"_s) {
            QTRY_VERIFY(window.shows(u"parsedSummary"_s));
            QCOMPARE(window.find(u"readyCount"_s)->property("value").toInt(), 1);
        } else {
            const QString suggested = dialog->property("selectedFile").toUrl().toLocalFile();
            QCOMPARE(QFileInfo(suggested).absolutePath(), QFileInfo(files.path()).absoluteFilePath());
            QFile written(suggested);
            QTRY_VERIFY(written.exists());
            QTRY_VERIFY(written.size() > 0);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QVERIFY(written.readAll().contains("acme"));
        }
    }

    // The drawn save dialog does not ask before it replaces a file, so the export asks: keeping
    // the file goes back to the dialog with the file untouched, replacing it writes the export.
    void anExportAsksBeforeReplacingAFile()
    {
        LibraryViewWorld world;
        QTemporaryDir files;
        QVERIFY(files.isValid());
        world.settings.set(LibrarySettings::lastFileFolder, files.path());
        const QString day = world.clock.now().toLocalTime().toString(u"yyyy-MM-dd"_s);
        const QString existing = files.filePath(u"nolvar-dictionary-%1.csv"_s.arg(day));
        QFile kept(existing);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("keep me\n");
        kept.close();
        const auto contents = [&existing] {
            QFile file(existing);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        Window window;
        QObject *dialog = openedExport(world, window);
        QVERIFY(dialog);
        QCOMPARE(dialog->property("selectedFile").toUrl().toLocalFile(), existing);
        const auto confirm = [&] {
            QQuickItem *drawn = openedDrawnDialog(dialog);
            QVERIFY(drawn);
            window.clickItem(buttonReading(drawn, u"Export"_s));
            QTRY_VERIFY(!dialog->property("visible").toBool());
        };

        // Kept, by the button and by Escape: back in the dialog, the file as it was.
        for (const bool byEscape : {false, true}) {
            confirm();
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY(window.shows(u"replaceConfirm"_s));
            window.view.grabWindow().save(u"library-replace-sheet.png"_s);
            if (byEscape)
                QTest::keyClick(&window.view, Qt::Key_Escape);
            else
                window.click(u"replaceKeep"_s);
            QTRY_VERIFY(dialog->property("visible").toBool());
            QVERIFY(!window.shows(u"replaceConfirm"_s));
            QCOMPARE(contents(), QByteArray("keep me\n"));
        }

        confirm();
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(window.shows(u"replaceConfirm"_s));
        window.click(u"replaceConfirm"_s);
        QTRY_VERIFY(contents().contains("acme"));
        QVERIFY(!window.shows(u"replaceConfirm"_s));
        QVERIFY(!dialog->property("visible").toBool());
    }

    // However the name reaches the drawn save dialog, typed or picked, an existing file is only
    // replaced after the question, and then whole; Cancel on the question goes back to the dialog
    // in the folder chosen, and the next name typed is written there, never in the program's
    // working folder. A link at the name is never written through, whether its file is outside the
    // folder or not there at all: the export is refused with the reason, and the link and what it
    // points at stay as they were.
    void anExportNeverReplacesWithoutAskingNorWritesThroughALink_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("typed name of a file") << u"file"_s;
        QTest::newRow("typed name of a link to a file outside") << u"link"_s;
        QTest::newRow("typed name of a dangling link") << u"dangling"_s;
    }
    void anExportNeverReplacesWithoutAskingNorWritesThroughALink()
    {
        QFETCH(QString, kind);
        LibraryViewWorld world;
        QTemporaryDir files;
        QTemporaryDir outside;
        QTemporaryDir working;
        QVERIFY(files.isValid() && outside.isValid() && working.isValid());
        const QString wasWorking = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working.path()));
        const auto back = qScopeGuard([wasWorking] { QDir::setCurrent(wasWorking); });
        world.settings.set(LibrarySettings::lastFileFolder, files.path());
        const QString mine = files.filePath(u"mine.csv"_s);
        const QString target = outside.filePath(kind == u"dangling"_s ? u"missing.csv"_s : u"theirs.csv"_s);
        const auto contents = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        if (kind == u"file"_s) {
            QVERIFY(write(mine, "keep me\n"));
        } else {
            if (kind == u"link"_s)
                QVERIFY(write(target, "theirs\n"));
            QVERIFY(QFile::link(target, mine));
        }
        Window window;
        QObject *dialog = openedExport(world, window);
        QVERIFY(dialog);

        typeAndExport(window, dialog, u"mine.csv"_s);
        if (QTest::currentTestFailed())
            return;
        if (kind == u"file"_s) {
            QTRY_VERIFY(window.shows(u"replaceConfirm"_s));
            QCOMPARE(contents(mine), QByteArray("keep me\n"));
            window.click(u"replaceKeep"_s);
            QTRY_VERIFY(dialog->property("visible").toBool());
            QCOMPARE(contents(mine), QByteArray("keep me\n"));
            QVERIFY(openedDrawnDialog(dialog));
            const QUrl folder = LibraryFileChooser::inWindowDialog(dialog)->property("currentFolder").toUrl();
            QCOMPARE(QFileInfo(folder.toLocalFile()).canonicalFilePath(), QFileInfo(files.path()).canonicalFilePath());
            typeAndExport(window, dialog, u"other.csv"_s);
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY(QFileInfo(files.filePath(u"other.csv"_s)).size() > 0);
            QVERIFY(!window.shows(u"replaceConfirm"_s));
            QCOMPARE(QDir(working.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList());

            window.click(u"libraryMenu"_s);
            QTRY_VERIFY(window.shows(u"exportItem"_s));
            window.click(u"exportItem"_s);
            typeAndExport(window, dialog, u"mine.csv"_s);
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY(window.shows(u"replaceConfirm"_s));
            window.click(u"replaceConfirm"_s);
            QTRY_VERIFY(contents(mine).contains("acme"));
            // Written beside it and put in place: nothing else is left in the folder.
            QCOMPARE(QDir(files.path()).entryList(QDir::Files | QDir::Hidden),
                     (QStringList{u"mine.csv"_s, u"other.csv"_s}));
            return;
        }
        QTRY_VERIFY(window.shows(u"exportError"_s));
        QTest::qWait(300);
        window.view.grabWindow().save(QDir(wasWorking).filePath(u"library-export-refused-%1.png"_s.arg(kind)));
        QVERIFY2(window.find(u"exportError"_s)->property("text").toString().contains(u"link"_s),
                 qPrintable(window.find(u"exportError"_s)->property("text").toString()));
        QVERIFY(!window.shows(u"replaceConfirm"_s));
        QCOMPARE(QFileInfo(mine).symLinkTarget(), target);
        if (kind == u"link"_s)
            QCOMPARE(contents(target), QByteArray("theirs\n"));
        else
            QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(QDir(files.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{u"mine.csv"_s});
    }

    // A file exported and read back in: the menu's "Import CSV…" pressed as a screen reader does,
    // the file picked in the drawn dialog, and the summary says the row is there already and
    // offers nothing to import, instead of "1 ready" and adding nothing without a word.
    void reimportingAnExportSaysItIsThereAlready()
    {
        LibraryViewWorld world;
        QTemporaryDir files;
        QVERIFY(files.isValid());
        world.settings.set(LibrarySettings::lastFileFolder, files.path());
        QFile exported(files.filePath(u"back.csv"_s));
        QVERIFY(exported.open(QIODevice::WriteOnly));
        exported.write(
            LibraryCSV::exportDictionary({{u"acme"_s, u"ACME"_s, std::nullopt, QString(), QString()}}).toUtf8());
        exported.close();
        // The accessible press the screen reader's bridge makes; on for this test alone.
        const bool wasActive = QAccessible::isActive();
        QAccessible::setActive(true);
        const auto restore = qScopeGuard([wasActive] { QAccessible::setActive(wasActive); });
        Window window;
        showOneOfEach(world, window, QString::fromUtf8(NOLVAR_LIBRARY_PAGE_QML), {u"libraryMenu"_s}, QSize(1024, 640));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(window.shows(u"importItem"_s));
        QAccessibleInterface *item = QAccessible::queryAccessibleInterface(window.find(u"importItem"_s));
        QVERIFY(item && item->actionInterface());
        QVERIFY2(item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 qPrintable(item->actionInterface()->actionNames().join(u", "_s)));
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(window.shows(u"chooseFile"_s));
        window.click(u"chooseFile"_s);

        QObject *dialog = window.view.rootObject()->findChild<QObject *>(u"importFileDialog"_s);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QQuickItem *drawn = openedDrawnDialog(dialog);
        QVERIFY(drawn);
        QQuickItem *file = nullptr;
        QTRY_VERIFY((file = CompanionWorld::findItem(drawn, u"fileDialogDelegate0"_s)));
        window.clickItem(file);
        window.clickItem(buttonReading(drawn, u"Open"_s));
        QTRY_VERIFY(window.shows(u"parsedSummary"_s));

        QCOMPARE(window.find(u"readyCount"_s)->property("value").toInt(), 0);
        QTRY_VERIFY(window.shows(u"alreadyThereNote"_s));
        QVERIFY2(window.find(u"alreadyThereNote"_s)->property("text").toString().contains(u"dictionary already"_s),
                 qPrintable(window.find(u"alreadyThereNote"_s)->property("text").toString()));
        QQuickItem *import = buttonReading(window.view.contentItem(), u"Nothing to import"_s);
        QVERIFY(import);
        QVERIFY(!import->isEnabled());
        QTest::qWait(300);
        window.view.grabWindow().save(u"library-import-already-there.png"_s);
        QCOMPARE(storedTerms(world.store->mainContext()), QStringList{u"acme"_s});
    }

    // Every control of the pages and their sheets has a name, says whether it can be used, and
    // is reached by Tab.
    void everyControlIsNamedAndReachable_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("opening");
        const QString dictionary = QString::fromUtf8(NOLVAR_LIBRARY_PAGE_QML);
        const QString snippets = QString::fromUtf8(NOLVAR_LIBRARY_SNIPPETS_QML);
        QTest::newRow("dictionary") << dictionary << QStringList{};
        QTest::newRow("dictionary menu") << dictionary << QStringList{u"libraryMenu"_s};
        QTest::newRow("word editor") << dictionary << QStringList{u"addWord"_s, u"editorAdvanced"_s};
        QTest::newRow("word editor, existing") << dictionary << QStringList{u"entryRow:acme"_s};
        QTest::newRow("dictionary import") << dictionary << QStringList{u"libraryMenu"_s, u"importItem"_s};
        QTest::newRow("export file dialog") << dictionary << QStringList{u"libraryMenu"_s, u"exportItem"_s};
        QTest::newRow("import file dialog")
            << dictionary << QStringList{u"libraryMenu"_s, u"importItem"_s, u"chooseFile"_s};
        QTest::newRow("snippets") << snippets << QStringList{};
        QTest::newRow("snippet editor") << snippets << QStringList{u"newSnippet"_s, u"scopeButton"_s};
        QTest::newRow("snippet editor variables") << snippets << QStringList{u"newSnippet"_s, u"variablesButton"_s};
    }
    void everyControlIsNamedAndReachable()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, opening);
        // The controls take their roles and names from the accessibility layer only while it runs.
        if (!QAccessible::isActive())
            QSKIP("no accessibility bus (the run under the X server has one)");
        LibraryViewWorld world;
        Window window;
        showOneOfEach(world, window, page, opening);
        if (QTest::currentTestFailed())
            return;
        const ControlReport report = controlFaults(window.view.contentItem());
        QVERIFY2(report.faults.isEmpty(), qPrintable(report.faults.join(u"; "_s)));
        QVERIFY(report.controls >= 3);
        QVERIFY2(report.misstated.isEmpty(), qPrintable(report.misstated.join(u"; "_s)));
    }

    // Tab walks every control of the pages and their sheets, and the one that takes the keyboard
    // shows it: the picture around it changes.
    void tabShowsWhereTheKeyboardIs_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("opening");
        // Where the keyboard starts its round.
        QTest::addColumn<QString>("start");
        const QString dictionary = QString::fromUtf8(NOLVAR_LIBRARY_PAGE_QML);
        const QString snippets = QString::fromUtf8(NOLVAR_LIBRARY_SNIPPETS_QML);
        QTest::newRow("dictionary") << dictionary << QStringList{} << u"searchInput"_s;
        QTest::newRow("word editor") << dictionary << QStringList{u"addWord"_s, u"editorAdvanced"_s}
                                     << u"editorAdvanced"_s;
        QTest::newRow("word editor, existing") << dictionary << QStringList{u"entryRow:acme"_s} << u"editorTerm"_s;
        QTest::newRow("dictionary import")
            << dictionary << QStringList{u"libraryMenu"_s, u"importItem"_s} << u"chooseFile"_s;
        QTest::newRow("export file dialog")
            << dictionary << QStringList{u"libraryMenu"_s, u"exportItem"_s} << u"fileNameTextField"_s;
        QTest::newRow("import file dialog")
            << dictionary << QStringList{u"libraryMenu"_s, u"importItem"_s, u"chooseFile"_s} << u"fileDialogListView"_s;
        QTest::newRow("snippets") << snippets << QStringList{} << u"searchInput"_s;
        QTest::newRow("snippet editor") << snippets << QStringList{u"newSnippet"_s, u"scopeButton"_s}
                                        << u"scopeButton"_s;
        QTest::newRow("snippet editor variables")
            << snippets << QStringList{u"newSnippet"_s, u"variablesButton"_s} << u"variablesButton"_s;
    }
    void tabShowsWhereTheKeyboardIs()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, opening);
        QFETCH(QString, start);
        LibraryViewWorld world;
        Window window;
        showOneOfEach(world, window, page, opening);
        if (QTest::currentTestFailed())
            return;
        // Away from whatever the clicks left focused, then round the Tab chain once.
        QTRY_VERIFY2(window.shows(start), qPrintable(start));
        window.find(start)->forceActiveFocus(Qt::MouseFocusReason);
        QTest::qWait(50);
        const FocusRound::Round round = FocusRound::tabRound(window.view);
        QVERIFY(round.visited.size() >= 2);
        QVERIFY2(round.unmarked.isEmpty(), qPrintable(u"no visible focus: "_s + round.unmarked.join(u", "_s)));
    }

    // Ctrl+F puts the caret in the page's search field from wherever the keyboard was.
    void theFindKeyFocusesTheSearch_data() { theMoreMenuShowsEachActionsSymbol_data(); }
    void theFindKeyFocusesTheSearch()
    {
        QFETCH(QString, page);
        LibraryViewWorld world;
        Window window;
        QVERIFY(window.load(page.toUtf8().constData()));
        const QQuickItem *input = CompanionWorld::findItem(window.view.contentItem(), u"searchInput"_s);
        QVERIFY(input);
        QVERIFY(!input->hasActiveFocus());
        QTest::keyClick(&window.view, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(input->hasActiveFocus());
    }

    // Escape closes every sheet as its Cancel would, keeping nothing that was typed.
    void escapeClosesEverySheet_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("opening");
        QTest::addColumn<QString>("inside");
        const QString dictionary = QString::fromUtf8(NOLVAR_LIBRARY_PAGE_QML);
        const QString snippets = QString::fromUtf8(NOLVAR_LIBRARY_SNIPPETS_QML);
        QTest::newRow("word editor") << dictionary << QStringList{u"addWord"_s} << u"editorTerm"_s;
        QTest::newRow("dictionary import")
            << dictionary << QStringList{u"libraryMenu"_s, u"importItem"_s} << u"importClose"_s;
        QTest::newRow("snippet editor") << snippets << QStringList{u"newSnippet"_s} << u"triggerInput"_s;
        QTest::newRow("snippets import") << snippets << QStringList{u"libraryMenu"_s, u"importItem"_s}
                                         << u"importClose"_s;
    }
    void escapeClosesEverySheet()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, opening);
        QFETCH(QString, inside);
        LibraryViewWorld world;
        Window window;
        QVERIFY(window.load(page.toUtf8().constData()));
        for (const QString &control : opening) {
            QTRY_VERIFY2(window.shows(control), qPrintable(control));
            window.click(control);
        }
        QTRY_VERIFY(window.shows(inside));
        if (inside.endsWith(u"Input"_s) || inside == u"editorTerm"_s) {
            QTRY_VERIFY(window.find(inside)->hasActiveFocus());
            window.type(inside, u"typed"_s);
        }
        QTest::keyClick(&window.view, Qt::Key_Escape);
        QTRY_VERIFY(!window.find(inside));
        QCOMPARE(world.store->mainContext().fetch<DictionaryEntry>(FetchDescriptor{}).size(), 0);
        QCOMPARE(world.store->mainContext().fetch<Snippet>(FetchDescriptor{}).size(), 0);
    }

    void theSearchFieldKeepsWhatIsTypedWithPauses()
    {
        LibraryViewWorld world;
        for (const QString &term : {u"alpha"_s, u"beta"_s, u"gamma"_s})
            world.addEntry(term, 1);
        Window window;
        QVERIFY(window.load(NOLVAR_LIBRARY_PAGE_QML));
        QTRY_VERIFY(window.shows(u"entryRow:alpha"_s));
        QQuickItem *search = window.find(u"dictionarySearch"_s);
        QQuickItem *input = CompanionWorld::findItem(search, u"searchInput"_s);
        window.click(u"dictionarySearch"_s);
        QTRY_VERIFY(input->hasActiveFocus());
        for (const QChar c : u"gam"_s) {
            QTest::keyClick(&window.view, c.toLatin1());
            world.clock.advance(400);
            QTest::qWait(20);
            QVERIFY2(input->hasActiveFocus(), qPrintable(window.view.activeFocusItem()
                                                             ? window.view.activeFocusItem()->objectName()
                                                             : u"nothing"_s));
        }
        QCOMPARE(input->property("text").toString(), u"gam"_s);
        QTRY_VERIFY(window.shows(u"entryRow:gamma"_s));
        QVERIFY(!window.find(u"entryRow:alpha"_s) || !window.shows(u"entryRow:alpha"_s));
    }

    // Two cards of one row stand as tall as each other, whatever their texts.
    void snippetCardsOfARowShareTheirHeight()
    {
        LibraryViewWorld world;
        Window window;
        QVERIFY(window.load(NOLVAR_LIBRARY_SNIPPETS_QML));
        world.store->mainContext().insert(std::make_shared<Snippet>(u"short"_s, u"Hi"_s, world.clock.now()));
        world.store->mainContext().insert(std::make_shared<Snippet>(
            u"long"_s, u"First line of a long answer\nSecond line\nThird line\nFourth line"_s, world.clock.now().addSecs(-60)));
        QVERIFY(world.store->mainContext().save());
        QTRY_VERIFY(window.shows(u"card:short"_s) && window.shows(u"card:long"_s));
        QQuickItem *shortCard = window.find(u"card:short"_s);
        QQuickItem *longCard = window.find(u"card:long"_s);
        QCOMPARE(shortCard->y(), longCard->y());
        QVERIFY(longCard->implicitHeight() > shortCard->implicitHeight());
        QTRY_COMPARE(shortCard->height(), longCard->height());
    }

    void theBannerOpensTheDeck()
    {
        LibraryViewWorld world;
        world.addEntry(u"word"_s, 1);
        world.addSuggestion(u"teh"_s, u"the"_s);
        const EnglishCatalogue english;
        QVERIFY(english.isLoaded());
        Window window;
        QVERIFY(window.load(NOLVAR_LIBRARY_PAGE_QML));
        QTRY_VERIFY(window.shows(u"suggestionBanner"_s));
        // One suggestion is counted in the singular.
        QAccessibleInterface *banner = QAccessible::queryAccessibleInterface(window.find(u"suggestionBanner"_s));
        QVERIFY(banner);
        QCOMPARE(banner->text(QAccessible::Name), u"1 dictionary suggestion to review"_s);
        window.click(u"suggestionBanner"_s);
        QTRY_VERIFY(window.shows(u"deckCard"_s));
        // What Nolvar wrote is painted with the brand gradient where the scene graph has effects,
        // and stays plain text where it has none.
        QQuickItem *written = window.find(u"deckReplacement"_s);
        QQuickItem *painted = window.find(u"deckReplacementPaint"_s);
        QVERIFY(written && painted);
        QCOMPARE(written->property("text").toString(), u"\u201Cthe\u201D"_s);
        QCOMPARE(painted->property("status").toInt() == 1, Nolvar::effects()); // Loader.Ready
        QCOMPARE(painted->size(), written->size());
        window.view.grabWindow().save(u"library-deck.png"_s);
        QQuickItem *search = window.find(u"dictionarySearch"_s);
        QSet<qreal> searchPlaces;
        QObject::connect(search, &QQuickItem::yChanged, search, [&] { searchPlaces.insert(search->y()); });
        const qreal withBanner = search->y();
        window.click(u"deckTeach"_s);
        world.clock.advance(360);
        QTRY_VERIFY(window.shows(u"allCaughtUp"_s));
        // Teaching the last one takes the banner away; the sections under it ease up into its place.
        QTRY_VERIFY(!window.shows(u"suggestionBanner"_s));
        QTRY_VERIFY(search->y() < withBanner);
        // The move is the view's own animation, timed by the window's frames.
        QTest::qWait(400);
        QVERIFY2(searchPlaces.size() > 2, qPrintable(u"%1 places"_s.arg(searchPlaces.size())));
        window.click(u"deckDone"_s);
        QTRY_VERIFY(!window.find(u"deckDone"_s));
    }

    void theDeckAnswersByButtonAndKey_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("status");
        QTest::newRow("Teach Nolvar") << u"deckTeach"_s << 0 << u"accepted"_s;
        QTest::newRow("Skip") << u"deckSkip"_s << 0 << u"dismissed"_s;
        QTest::newRow("Return") << QString() << int(Qt::Key_Return) << u"accepted"_s;
        QTest::newRow("Escape") << QString() << int(Qt::Key_Escape) << u"dismissed"_s;
        QTest::newRow("y") << QString() << int(Qt::Key_Y) << u"accepted"_s;
        QTest::newRow("n") << QString() << int(Qt::Key_N) << u"dismissed"_s;
    }
    void theDeckAnswersByButtonAndKey()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, status);
        LibraryViewWorld world;
        auto second = world.addSuggestion(u"recieve"_s, u"receive"_s);
        world.clock.advance(1000);
        auto first = world.addSuggestion(u"teh"_s, u"the"_s);
        Window window;
        QVERIFY(window.load(NOLVAR_LIBRARY_DECK_QML));
        QTRY_VERIFY(window.shows(u"deckCard"_s));
        QCOMPARE(window.find(u"deckProgress"_s)->property("text").toString(), u"1 / 2"_s);
        QVERIFY(window.find(u"deckCandidate"_s)->property("text").toString().contains(u"teh"_s));

        const auto answer = [&] {
            if (key)
                QTest::keyClick(&window.view, Qt::Key(key));
            else
                window.click(button);
        };
        answer();
        // A second answer while the card leaves does nothing.
        answer();
        world.clock.advance(360);
        QTRY_COMPARE(window.find(u"deckProgress"_s)->property("text").toString(), u"2 / 2"_s);
        answer();
        world.clock.advance(360);
        QTRY_VERIFY(window.shows(u"allCaughtUp"_s));
        QVERIFY(!window.shows(u"deckCard"_s));
        QCOMPARE(first->statusRaw(), status);
        QCOMPARE(second->statusRaw(), status);

        // Escape does not close the finished deck; Return does.
        QTest::keyClick(&window.view, Qt::Key_Escape);
        QCOMPARE(window.view.rootObject()->property("dismissals").toInt(), 0);
        QTest::keyClick(&window.view, Qt::Key_Return);
        QTRY_COMPARE(window.view.rootObject()->property("dismissals").toInt(), 1);
    }

    void snippetsShowAsCardsAndTheEditorWritesThem()
    {
        LibraryViewWorld world;
        Window window;
        QVERIFY(window.load(NOLVAR_LIBRARY_SNIPPETS_QML));
        QTRY_VERIFY(window.shows(u"emptyState"_s));
        QCOMPARE(window.find(u"statSaved"_s)->property("value").toString(), u"0s"_s);

        const auto caption = [&window] { return window.find(u"statTotal"_s)->property("label").toString(); };
        QCOMPARE(caption(), u"snippets"_s);
        for (int i = 0; i < 4; ++i) {
            auto snippet = std::make_shared<Snippet>(u"s%1"_s.arg(i), u"body %1"_s.arg(i), world.clock.now().addSecs(-60 * i));
            snippet->setUseCount(i);
            world.store->mainContext().insert(snippet);
            // The caption follows the count: one snippet, then snippets.
            if (i == 0) {
                QVERIFY(world.store->mainContext().save());
                QTRY_COMPARE(window.find(u"statTotal"_s)->property("value").toString(), u"1"_s);
                QCOMPARE(caption(), u"snippet"_s);
            }
        }
        QVERIFY(world.store->mainContext().save());
        QTRY_VERIFY(window.shows(u"card:s0"_s));
        QCOMPARE(caption(), u"snippets"_s);
        QVERIFY(window.shows(u"hotCard:s3"_s));
        QVERIFY(window.shows(u"mostUsedHeading"_s));
        window.view.grabWindow().save(u"snippets-page.png"_s);

        window.click(u"newSnippet"_s);
        QTRY_VERIFY(window.shows(u"editorSave"_s));
        QTRY_VERIFY(window.find(u"triggerInput"_s)->hasActiveFocus());
        QVERIFY(!window.find(u"editorSave"_s)->isEnabled());
        window.type(u"triggerInput"_s, u"sig"_s);
        window.type(u"bodyInput"_s, u"Hi"_s);
        // Escape closes the variables list and leaves the sheet with what was typed.
        const auto listShown = [&window] {
            return findQuickObject(window.view.contentItem(), u"variablesPopover"_s)->property("visible").toBool();
        };
        window.click(u"variablesButton"_s);
        QTRY_VERIFY(window.shows(u"variable:{user_name}"_s));
        QTest::keyClick(&window.view, Qt::Key_Escape);
        QTRY_VERIFY(!listShown());
        QVERIFY(findQuickObject(window.view.contentItem(), u"snippetEditorSheet"_s)->property("opened").toBool());
        QCOMPARE(window.find(u"triggerInput"_s)->property("text").toString(), u"sig"_s);
        window.click(u"variablesButton"_s);
        QTRY_VERIFY(window.shows(u"variable:{user_name}"_s));
        window.click(u"variable:{user_name}"_s);
        QTRY_VERIFY(!listShown());
        window.click(u"scopeButton"_s);
        QTRY_VERIFY(window.shows(u"appChip:Slack"_s));
        // The sheet grows to hold the picker; until it has, the chip may still lie under the
        // buttons that stay at its foot.
        const auto *scroll = window.find(u"editorScroll"_s);
        QTRY_VERIFY(scroll->height() >= scroll->property("contentHeight").toReal());
        window.click(u"appChip:Slack"_s);
        window.view.grabWindow().save(u"snippets-editor.png"_s);
        FetchDescriptor bySig;
        bySig.predicate = Predicate::equal(Snippet::Trigger, u"sig"_s);
        // A press can land while the scope picker is still letting go of the pointer: press Save
        // again only while nothing has been stored, so the snippet is never saved twice.
        const auto saved = [&] {
            if (!window.find(u"editorSave"_s))
                return true;
            if (world.store->mainContext().fetch<Snippet>(bySig).isEmpty())
                window.click(u"editorSave"_s);
            return false;
        };
        QTRY_VERIFY(saved());
        const auto stored = world.store->mainContext().fetch<Snippet>(bySig);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.constFirst()->body(), u"Hi {user_name}"_s);
        QCOMPARE(stored.constFirst()->enabledApplicationIDs(), u"com.tinyspeck.slackmacgap"_s);
        QTRY_VERIFY(window.shows(u"card:sig"_s));

        // A template link's result shows at the top and goes after five seconds.
        world.appState.setPromptInstallNotice(PromptInstallNotice{QUuid::createUuid(), u"Standup"_s, u"standup prompt"_s,
                                                                  PromptInstallNotice::Status::installed});
        QTRY_VERIFY(window.shows(u"installBanner"_s));
        QCOMPARE(window.find(u"bannerTitle"_s)->property("text").toString(), u"Standup"_s);
        world.clock.advance(5000);
        QTRY_VERIFY(!window.shows(u"installBanner"_s));
    }

    void anEmptyDeckIsCaughtUpAtOnce()
    {
        LibraryViewWorld world;
        Window window;
        QVERIFY(window.load(NOLVAR_LIBRARY_DECK_QML));
        QTRY_VERIFY(window.shows(u"allCaughtUp"_s));
        QVERIFY(!window.shows(u"deckProgress"_s));
        window.view.grabWindow().save(u"library-deck-caught-up.png"_s);
    }
};

QTEST_MAIN(TestLibraryViews)
#include "tst_library_views.moc"
