// The POSIX runner: the program as a child of the test, in an environment
// without a display, and scratch folders made with mkdtemp.
#include "support/processes.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

const FailureDisplay failureDisplay{false, "\n"};

fs::path builtProgram()
{
    return QUENBY_BINARY;
}

ProgramRun runProgram(const ProgramOptions &options)
{
    // The run's own session runtime folder, so that the toolkit does not
    // leave one of its own in the temporary folder.
    const TempFolder runtime;
    Environment env =
        environmentWith({{"SDL_AUDIODRIVER", "dummy"}, {"XDG_RUNTIME_DIR", runtime.path().string()}});
    for (const auto &name : options.unsetEnv)
        env.erase(name);
    for (const auto &[name, value] : options.extraEnv)
        env[name] = value;
    std::vector<std::string> argv{options.program.string()};
    argv.insert(argv.end(), options.args.begin(), options.args.end());

    Child program(argv, env, {options.workingDirectory, options.limits, options.keepErrors});
    ProgramRun run;
    run.timedOut = !program.finish(options.limit);
    program.stop(std::chrono::milliseconds(0));
    run.exitStatus = program.exitStatus().value_or(-1);
    run.signal = program.signal();
    run.out = program.output();
    run.err = program.errors();
    return run;
}

namespace {

// The folders by the process that made them: a forked child holds its
// parent's TempFolders, but they are not its own to remove.
std::map<fs::path, pid_t> &liveFolders()
{
    // Never destroyed: a child may remove its folders at its very end.
    static auto *folders = new std::map<fs::path, pid_t>;
    return *folders;
}

// Removes a folder and everything in it, giving its owner back the rights a
// test may have taken from it or from any folder inside.
void removeWhatever(const fs::path &folder)
{
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto entry = fs::recursive_directory_iterator(folder, ignored);
         entry != fs::recursive_directory_iterator(); entry.increment(ignored))
        if (entry->is_directory(ignored) && !entry->is_symlink(ignored))
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder, ignored);
}

} // namespace

TempFolder::TempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "quenby-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    root = pattern;
    liveFolders()[root] = ::getpid();
}

TempFolder::~TempFolder()
{
    liveFolders().erase(root);
    removeWhatever(root);
}

void removeTempFoldersOfThisProcess()
{
    for (auto folder = liveFolders().begin(); folder != liveFolders().end();) {
        if (folder->second == ::getpid()) {
            removeWhatever(folder->first);
            folder = liveFolders().erase(folder);
        } else {
            ++folder;
        }
    }
}

fs::path TempFolder::write(const fs::path &name, const std::string &bytes) const
{
    const auto file = root / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string readBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}
