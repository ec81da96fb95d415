// A drag source of the tests' own, standing in for a file manager: a small
// window at the given place that starts a drag of the given files, as file
// URLs, when a mouse button goes down on it. It reports "ready" once shown and
// the outcome of every drag on standard output, and runs until it is killed.
//
//   drag_source X Y FILE...
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>
#include <cstdio>
#include <string>
#include <vector>

namespace {

class DragSource : public QWidget {
  public:
    explicit DragSource(std::vector<std::string> files) : files(std::move(files)) {}

  protected:
    void showEvent(QShowEvent *) override { report("ready"); }

    void mousePressEvent(QMouseEvent *) override
    {
        auto *mime = new QMimeData;
        QByteArray list;
        for (const std::string &file : files)
            list += "file://" + QByteArray::fromStdString(file).toPercentEncoding("/") + "\r\n";
        mime->setData(QStringLiteral("text/uri-list"), list);
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction);
        report(done == Qt::IgnoreAction ? "refused" : "dropped");
    }

  private:
    static void report(const char *what)
    {
        std::printf("%s\n", what);
        std::fflush(stdout);
    }

    std::vector<std::string> files;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: drag_source X Y FILE...\n");
        return 2;
    }
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    DragSource source(std::vector<std::string>(argv + 3, argv + argc));
    source.setWindowTitle(QStringLiteral("drag source"));
    source.setGeometry(std::atoi(argv[1]), std::atoi(argv[2]), 60, 60);
    source.show();
    return app.exec();
}
