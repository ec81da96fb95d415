// The anchor the program's start is measured beside: a bare Qt window that
// converts the same map file with the same core and writes the same page the
// same safe way, shows itself once and ends. What the program takes beyond
// this is the cost of its own window, artwork, sounds and set-up.
//
//   anchor_window <map file>
#include "convert/area_splitter.h"
#include "convert/map_reader.h"
#include "convert/page_builder.h"
#include "convert/page_file.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <map file>\n", argv[0]);
        return 2;
    }
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setFixedSize(162, 191);

    const std::string path = argv[1];
    quenby::WorkingState working;
    quenby::readMapFile(path, working);
    quenby::splitAreas(working, path);
    quenby::writePageFile(quenby::pagePathFor(path), quenby::buildPage(working, path).pieces, path);

    window.show();
    // Once the window has been shown and painted, the anchor's work is done.
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
