// Another application's window for the end-to-end tests: a small window with a text field, in a
// process of its own so that it has an application id of its own (its WM_CLASS instance, from
// RESOURCE_NAME). It stays until it is stopped.
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Elsewhere"));
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit;
    layout->addWidget(field);
    window.resize(360, 100);
    window.show();
    window.activateWindow();
    field->setFocus();
    return app.exec();
}
