// The program's life on Qt: its command line, its event loop and its end.
#include "toolkit/linux/command_line.h"
#include "toolkit/qt/qt_binding.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace toolkit {
namespace {

std::string &commandLine()
{
    static std::string text;
    return text;
}

[[noreturn]] void endAtOnce(int status)
{
    // The window and the sound device are still alive here; running static
    // destructors under them could only do harm, so the process just ends.
    std::fflush(nullptr);
    std::_Exit(status);
}

qt::ProgramEnd programEnd = endAtOnce;
int launcher = -1;

} // namespace

void qt::setCommandLine(int argc, char **argv)
{
    commandLine() = linux_start::commandLineOf(argc, argv);
}

void qt::setProgramEnd(ProgramEnd end)
{
    programEnd = end ? end : endAtOnce;
}

void qt::setLauncher(int fd)
{
    launcher = fd;
}

void qt::tellLauncher(linux_start::WindowNews news, int status)
{
    linux_start::tellLauncher(launcher, news, static_cast<unsigned char>(status));
}

void qt::tellLauncherShown()
{
    QTimer::singleShot(0, [] { tellLauncher(linux_start::WindowNews::Shown); });
}

namespace {

// Sees the first key, click or drop anywhere in the application, then stands aside.
class PersonWatch : public QObject {
  public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::Drop) {
            qt::tellLauncher(linux_start::WindowNews::PersonActs);
            qApp->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void qt::watchForThePerson()
{
    static PersonWatch watch;
    if (launcher >= 0)
        qApp->installEventFilter(&watch);
}

std::string commandLineText()
{
    return commandLine();
}

int runEventLoop()
{
    return QApplication::exec();
}

void endProgram(int status)
{
    qt::tellLauncher(linux_start::WindowNews::Ended, status);
    programEnd(status);
    // An end of the tests' own that returns still must not return to the caller.
    endAtOnce(status);
}

} // namespace toolkit
