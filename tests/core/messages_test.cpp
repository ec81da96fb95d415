#include "convert/messages.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string repeated(const std::string &piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

TEST(Messages, ALongPathKeepsItsBeginningAndItsFileNameAndCutsBetweenCharacters)
{
    const std::string open = "「", close = "」", dots = "…";
    // Three-byte characters after 0, 1 or 2 bytes of ASCII put both cuts at every offset.
    for (const std::string &path :
         {repeated("d/", 2100) + "a.map", repeated("地図/", 600) + "写真.map",
          "x" + repeated("地図/", 600) + "写真.map", "xy" + repeated("地図/", 600) + "写真.map"}) {
        SCOPED_TRACE(path.substr(0, 8));
        const std::string message = quenby::msg::cannotOpenMap(path, ENAMETOOLONG);
        EXPECT_LT(message.size(), 400u);
        const auto headAt = message.find(open) + open.size();
        const auto dotsAt = message.find(dots, headAt);
        const auto closeAt = message.find(close, dotsAt);
        ASSERT_NE(dotsAt, std::string::npos) << message;
        const std::string head = message.substr(headAt, dotsAt - headAt);
        const std::string tail = message.substr(dotsAt + dots.size(), closeAt - dotsAt - dots.size());
        EXPECT_TRUE(path.starts_with(head)) << head;
        EXPECT_TRUE(path.ends_with(tail)) << tail;
        EXPECT_FALSE(continuesCharacter(path[head.size()])) << "the beginning ends inside a character";
        EXPECT_FALSE(continuesCharacter(tail.front())) << "the end starts inside a character";
    }
}

TEST(Messages, AnOrdinaryPathIsShownWhole)
{
    const std::string path = repeated("フォルダ/", 12) + "a.map"; // about 150 bytes
    EXPECT_NE(quenby::msg::cannotOpenMap(path, ENOENT).find("「" + path + "」"), std::string::npos);
}
