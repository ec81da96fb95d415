// Bytes of the working state that many parts view at once without a copy: a
// map file's line, the link cut out of it. Each keeps alive what it views, so
// a part stays whole after the text it was cut from is replaced.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace quenby {

class SharedBytes {
  public:
    SharedBytes() = default;
    // Bytes of their own, such as a text typed into a field.
    SharedBytes(std::string text);
    SharedBytes(const char *text) : SharedBytes(std::string(text)) {}
    // The bytes `bytes` of a buffer that `holder` keeps alive.
    SharedBytes(std::shared_ptr<const void> holder, std::string_view bytes)
        : holder(std::move(holder)), bytes(bytes)
    {}

    // At most `length` bytes from `from` on (from 0); empty from beyond the end.
    SharedBytes part(std::size_t from, std::size_t length = std::string_view::npos) const;

    std::string_view view() const { return bytes; }
    operator std::string_view() const { return bytes; }
    std::size_t size() const { return bytes.size(); }
    bool empty() const { return bytes.empty(); }
    char front() const { return bytes.front(); }

    friend bool operator==(const SharedBytes &a, std::string_view b) { return a.bytes == b; }
    friend std::ostream &operator<<(std::ostream &out, const SharedBytes &text);

  private:
    std::shared_ptr<const void> holder;
    std::string_view bytes;
};

} // namespace quenby
