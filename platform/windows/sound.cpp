// The system's calls alone, without std::filesystem, which would double the
// size of the program.
#include "platform/windows/platform_calls.h"
#include "platform/windows/sound_lookup.h"
#include "util/wide_text.h"

#include <algorithm>

namespace platform {

namespace sound {
namespace {

// A call that writes a name into a buffer and gives its length, or the size
// it needs when the buffer is too small; empty when it fails.
template <typename Call> std::wstring nameFrom(Call call)
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = call(name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(std::max<std::size_t>(length, name.size() * 2));
    }
}

std::wstring withoutLastPart(std::wstring path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    path.resize(slash == std::wstring::npos ? 0 : slash);
    return path;
}

bool isFile(const std::wstring &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

std::vector<std::wstring> soundFolders()
{
    std::vector<std::wstring> folders;
    std::wstring current =
        nameFrom([](wchar_t *buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); });
    if (!current.empty())
        folders.push_back(std::move(current));
    // GetModuleFileNameW cuts the name to the buffer rather than say the size it needs.
    std::wstring program = nameFrom([](wchar_t *buffer, DWORD size) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer, size);
        return length == size ? size * 2 : length;
    });
    if (!program.empty())
        folders.push_back(withoutLastPart(std::move(program)));
    return folders;
}

std::optional<std::wstring> findSound(const std::wstring &name, const std::vector<std::wstring> &folders)
{
    if (name.empty())
        return std::nullopt;
    if (name.find_first_of(L"\\/:") != std::wstring::npos)
        return isFile(name) ? std::optional(name) : std::nullopt;
    for (const std::wstring &folder : folders) {
        std::wstring candidate = folder;
        if (!candidate.empty() && candidate.back() != L'\\' && candidate.back() != L'/')
            candidate += L'\\';
        candidate += name;
        if (isFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace sound

BOOL sndPlaySoundA(const char *name, UINT flags)
{
    if (name == nullptr)
        return ::sndPlaySoundW(nullptr, flags);
    // A sound in memory has no name to look for.
    if (flags & SND_MEMORY)
        return ::sndPlaySoundA(name, flags);
    // The wide call: a full path through the narrow one would pass the
    // system's ANSI code page, where a Japanese folder name is lost on a
    // Western system that predates UTF-8 as that code page. A sound found
    // nowhere is left to the system's own search.
    const std::wstring wide = wideText::widen(name);
    const std::optional<std::wstring> found = sound::findSound(wide, sound::soundFolders());
    return ::sndPlaySoundW(found ? found->c_str() : wide.c_str(), flags);
}

} // namespace platform
