// The window module's entry: the launcher runs it in a child process where a
// person may see the screen; here the toolkit is started on the platform the
// launcher chose, and the window's logic runs the program on it.
#include "app/run_program.h"
#include "platform/linux/desktop_services.h"
#include "toolkit/linux/window_entry.h"
#include "toolkit/qt/qt_binding.h"

#include <QApplication>
#include <QScreen>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// While the toolkit starts, what it and the libraries under it say is their
// own trouble with a screen that cannot be used, which the launcher notes in
// one line of its own: standard error is kept from them until the toolkit is up.
class QuietStart {
  public:
    QuietStart() : saved(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0))
    {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && nowhere >= 0)
            ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            ::close(nowhere);
    }
    ~QuietStart()
    {
        if (saved >= 0) {
            ::dup2(saved, STDERR_FILENO);
            ::close(saved);
        }
    }
    QuietStart(const QuietStart &) = delete;
    QuietStart &operator=(const QuietStart &) = delete;

  private:
    int saved;
};

} // namespace

extern "C" __attribute__((visibility("default"))) int quenby_window_main(int argc, char **argv,
                                                                         const QuenbyWindowStart *start)
{
    // The command line is taken whole before the toolkit could take options out of it.
    toolkit::qt::setCommandLine(argc, argv);
    toolkit::qt::setAttended(true);
    // The window's pixels are the desktop's logical ones, in whole blocks of
    // device pixels, so that the artwork stays crisp (144 dpi: two); a user's
    // own QT_SCALE_FACTOR_ROUNDING_POLICY still wins, and Qt rounds no factor a user gave.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    platform::prepareForTheDesktop();
    int toolkitArgc = 1;
    auto quiet = std::make_unique<QuietStart>();
    QApplication app(toolkitArgc, argv);
    // A toolkit up without a screen (a frame buffer or DRM device that is not
    // there) shows nobody anything: the launcher goes on without it.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || screen->geometry().isEmpty())
        std::_Exit(1);
    quiet.reset();
    toolkit::qt::setLauncher(start->launcher);
    toolkit::qt::watchForThePerson();
    if (start->toolkitUp)
        start->toolkitUp();
    return runProgram();
}
