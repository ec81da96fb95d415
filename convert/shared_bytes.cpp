/*
 * Moves a text into one shared string, from which parts are cut by narrowing the view.
 */
#include "convert/shared_bytes.h"

#include <ostream>

namespace quenby {

SharedBytes::SharedBytes(std::string text)
{
    auto own = std::make_shared<const std::string>(std::move(text));
    // Viewed only at its final address, since a short string may hold its characters inside
    // itself.
    bytes = *own;
    holder = std::move(own);
}

SharedBytes SharedBytes::part(std::size_t from, std::size_t length) const
{
    // substr would throw here; a start equal to the size passes and gives an empty view.
    if (from > bytes.size())
        return {holder, {}};
    return {holder, bytes.substr(from, length)};
}

std::ostream &operator<<(std::ostream &out, const SharedBytes &text)
{
    return out << text.bytes;
}

} // namespace quenby
