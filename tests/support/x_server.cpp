/*
 * Starts a private Xvfb and drives it through command-line X tools, reading what they print. The
 * constructor leaves the display name empty when the program is not found or gives no number in
 * time, and started() rests on that name alone. The tools go through run(), which hands them
 * environment() with the display name in it, so started() must hold before they are used.
 * windowAt() and shownPlaceOf() poll until their limit, while placeOf() asks once.
 */
#include "support/x_server.h"

#include <fstream>
#include <sstream>
#include <thread>

XServer::XServer()
{
    if (findProgram("Xvfb").empty())
        return;
    // Xvfb picks a free display number and writes it out once it accepts
    // clients, so tests never collide over a number. Without -noreset it
    // would reset whenever its last client leaves, forgetting the desktop's
    // resources a test set and refusing the next client for a moment.
    xvfb = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset", "-screen",
                                                            "0", "800x600x24", "-nolisten", "tcp"},
                                   environmentWith({}));
    // Descriptor 1 is standard output, so the number comes as a line there: "99" makes the display
    // ":99".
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

bool XServer::setDesktopDpi(int dpi) const
{
    const std::filesystem::path resources = runtime.path() / "resources";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // xrdb reads it.
    std::ofstream(resources) << "Xft.dpi: " << dpi << "\n";
    const std::string wanted = "Xft.dpi:\t" + std::to_string(dpi);
    return waitUntil(
        [&] {
            // The merge is repeated on each try and its result ignored; only the query, which
            // prints a tab after the colon, decides.
            run({"xrdb", "-nocpp", "-merge", resources.string()});
            const auto query = run({"xrdb", "-query"});
            return query && query->find(wanted) != std::string::npos;
        },
        std::chrono::seconds(10));
}

std::optional<std::string> XServer::run(const std::vector<std::string> &argv,
                                        std::chrono::milliseconds limit) const
{
    return runTool(argv, environment(), limit);
}

std::ostream &operator<<(std::ostream &out, const ScreenPoint &p)
{
    return out << p.x << "," << p.y;
}

std::optional<ScreenPoint> XServer::windowAt(const std::string &title, std::chrono::milliseconds limit) const
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        // The anchors demand the whole title, so "Quenby" does not find "Quenby V2".
        const auto shell = run({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$",
                                "getwindowgeometry", "--shell"});
        if (shell && shell->find("X=") != std::string::npos) {
            ScreenPoint p;
            std::istringstream lines(*shell);
            for (std::string line; std::getline(lines, line);) {
                // A match at position 0 means the line starts with the key, so "X=554" gives 554.
                if (line.rfind("X=", 0) == 0)
                    p.x = std::stoi(line.substr(2));
                if (line.rfind("Y=", 0) == 0)
                    p.y = std::stoi(line.substr(2));
            }
            return p;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
}

std::ostream &operator<<(std::ostream &out, const WindowPlace &p)
{
    return out << p.width << "x" << p.height << " at " << p.x << "," << p.y
               << (p.viewable ? "" : " (unmapped)");
}

std::optional<WindowPlace> XServer::shownPlaceOf(const std::string &title,
                                                 std::chrono::milliseconds limit) const
{
    std::optional<WindowPlace> place;
    // The result can be dropped, because `place` keeps the last answer and the return below tests
    // it again.
    waitUntil(
        [&] {
            place = placeOf(title);
            return place && place->viewable;
        },
        limit);
    return place && place->viewable ? place : std::nullopt;
}

std::optional<WindowPlace> XServer::placeOf(const std::string &title) const
{
    const auto info = run({"xwininfo", "-name", title});
    if (!info)
        return std::nullopt;
    WindowPlace place;
    // A new WindowPlace counts as shown, so the flag is cleared until the map state line sets it.
    place.viewable = false;
    std::istringstream lines(*info);
    for (std::string line; std::getline(lines, line);) {
        const auto value = [&](const char *label, int &into) {
            // The number follows the first colon, and stoi skips the blanks before it. The match
            // minds case, so "Border width:" is not taken for "Width:".
            if (line.find(label) != std::string::npos)
                into = std::stoi(line.substr(line.find(':') + 1));
        };
        value("Absolute upper-left X:", place.x);
        value("Absolute upper-left Y:", place.y);
        value("Width:", place.width);
        value("Height:", place.height);
        if (line.find("Map State: IsViewable") != std::string::npos)
            place.viewable = true;
    }
    return place;
}
