// An empty window and nothing else: what any Qt Widgets program pays to start.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty Window"));
    window.resize(632, 449);
    window.show();
    return QApplication::exec();
}
