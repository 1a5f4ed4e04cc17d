// Every view of the application compiles against the QML modules installed on this machine: an
// import the packages do not bring fails here, not at the click that first loads it. The file
// dialog's own views, which Qt loads only when a dialog opens, are opened here too.
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include "support/qml/Autocomplete.h"
#include "support/qml/Companion.h"
#include "support/qml/CompanionLibrary.h"
#include "support/qml/CompanionSettings.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/DesignSystem.h"
#include "support/qml/DictationOverlays.h"
#include "support/qml/DynamicIsland.h"
#include "support/qml/Onboarding.h"

#include <memory>

using namespace Qt::StringLiterals;

class TestQmlModules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyViewCompiles_data()
    {
        QTest::addColumn<QUrl>("view");
        // The application's modules are compiled in under qrc:/Nolvar/<Module>/.
        QDirIterator files(u":/Nolvar"_s, {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
        int found = 0;
        while (files.hasNext()) {
            const QString path = files.next();
            QTest::newRow(qPrintable(path)) << QUrl(u"qrc"_s + path);
            ++found;
        }
        // Guards the table itself: a module that was not linked in would leave its views untested.
        QVERIFY2(found > 150, qPrintable(QString::number(found)));
    }
    void everyViewCompiles()
    {
        QFETCH(QUrl, view);
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/"_s);
        QFile file(u":"_s + view.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QQmlComponent component(&engine);
        if (text.contains(u"pragma Singleton"_s)) {
            // A singleton cannot be compiled on its own: its imports are, under a plain object.
            static const QRegularExpression imports(u"^import .*$"_s, QRegularExpression::MultilineOption);
            QStringList lines;
            for (const auto &match : imports.globalMatch(text))
                lines << match.captured();
            component.setData((lines.join(u'\n') + u"\nQtObject {}"_s).toUtf8(), view);
        } else {
            component.loadUrl(view, QQmlComponent::PreferSynchronous);
        }
        QVERIFY2(component.status() == QQmlComponent::Ready, qPrintable(component.errorString()));
    }

    // Without the desktop's own chooser Qt draws its file dialog in QML, from modules of its own
    // that the application never names.
    void fileDialogsOpenWithoutTheDesktopsChooser_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("open") << u"OpenFile"_s;
        QTest::newRow("save") << u"SaveFile"_s;
    }
    void fileDialogsOpenWithoutTheDesktopsChooser()
    {
        QFETCH(QString, mode);
        QTest::failOnWarning(QRegularExpression(u"Failed to load non-native"_s));
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(u"import QtQuick\nimport QtQuick.Dialogs\n"
                          "Window { width: 800; height: 600; visible: true\n"
                          "  property alias dialog: dialog\n"
                          "  FileDialog { id: dialog; fileMode: FileDialog.%1; options: FileDialog.DontUseNativeDialog } }"_s
                              .arg(mode)
                              .toUtf8(),
                          QUrl(u"inline.qml"_s));
        std::unique_ptr<QObject> window(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow *>(window.get())));
        QObject *dialog = window->property("dialog").value<QObject *>();
        QMetaObject::invokeMethod(dialog, "open");
        QVERIFY(dialog->property("visible").toBool());
        QMetaObject::invokeMethod(dialog, "close");
    }
};

QTEST_MAIN(TestQmlModules)
#include "tst_qml_modules.moc"
