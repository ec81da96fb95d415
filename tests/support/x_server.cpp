#include "support/x_server.h"

XServer::XServer()
{
    if (findProgram("Xvfb").empty())
        return;
    // Xvfb picks a free display number and writes it out once it accepts
    // clients, so tests never collide over a number.
    xvfb = std::make_unique<Child>(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"},
        environmentWith({}));
    const auto number = xvfb->nextLine(std::chrono::seconds(15));
    if (number && !number->empty())
        name = ":" + *number;
}

XServer::~XServer()
{
    // Asked first, Xvfb takes its lock file and socket with it.
    if (xvfb)
        xvfb->stop(std::chrono::seconds(5));
}

Environment XServer::environment() const
{
    return environmentWith(
        {{"DISPLAY", name}, {"SDL_AUDIODRIVER", "dummy"}, {"XDG_RUNTIME_DIR", runtime.path().string()}});
}

std::optional<std::string> XServer::run(const std::vector<std::string> &argv,
                                        std::chrono::milliseconds limit) const
{
    return runTool(argv, environment(), limit);
}
