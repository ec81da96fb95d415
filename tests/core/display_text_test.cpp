// Text from outside as a message shows it: escapes for what would act on a
// terminal, and long paths and lines cut between characters.
#include "convert/display_text.h"
#include "convert/messages.h"
#include "support/expect_failure.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

using quenby::FailureFacts;
using quenby::FailureKind;

bool continuesCharacter(char byte)
{
    // Continuation bytes have the bits 10xxxxxx: 0x81 masked with 0xC0 gives 0x80, while the
    // letter a (0x61) gives 0x40 and a lead byte such as 0xE3 gives 0xC0.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Well-formed UTF-8 by the standard's table of byte ranges, written apart from
// the messages' own decoder so that a fault in it is not repeated here.
bool isUtf8(const std::string &text)
{
    for (std::size_t at = 0; at < text.size();) {
        // Past the end this yields 0, which lies in no continuation range, so a character cut off
        // by the end fails without a read outside the text.
        const auto b = [&](std::size_t i) {
            return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        };
        const unsigned lead = b(at);
        const auto in = [](unsigned v, unsigned lo, unsigned hi) { return v >= lo && v <= hi; };
        // Stays 0 unless a branch accepts the bytes. The narrower ranges for the second byte shut
        // out overlong forms after 0xE0 and 0xF0, surrogates after 0xED and code points past
        // U+10FFFF after 0xF4. For E0 80 AF, 0x80 is below 0xA0, so the three-byte branch
        // declines, the four-byte branch does not take that lead either, and the text is rejected.
        std::size_t length = 0;
        if (lead < 0x80)
            length = 1;
        else if (in(lead, 0xC2, 0xDF) && in(b(at + 1), 0x80, 0xBF))
            length = 2;
        else if (lead == 0xE0   ? in(b(at + 1), 0xA0, 0xBF)
                 : lead == 0xED ? in(b(at + 1), 0x80, 0x9F)
                                : in(lead, 0xE1, 0xEF) && in(b(at + 1), 0x80, 0xBF))
            length = in(b(at + 2), 0x80, 0xBF) ? 3 : 0;
        else if (lead == 0xF0   ? in(b(at + 1), 0x90, 0xBF)
                 : lead == 0xF4 ? in(b(at + 1), 0x80, 0x8F)
                                : in(lead, 0xF1, 0xF3) && in(b(at + 1), 0x80, 0xBF))
            length = in(b(at + 2), 0x80, 0xBF) && in(b(at + 3), 0x80, 0xBF) ? 4 : 0;
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::string repeated(const std::string &piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

TEST(DisplayText, ALongPathKeepsItsBeginningAndItsFileNameAndCutsBetweenCharacters)
{
    const std::string open = "「", close = "」", dots = "…";
    // Three-byte characters after 0, 1 or 2 bytes of ASCII put both cuts at every offset.
    for (const std::string &path :
         {repeated("d/", 2100) + "a.map", repeated("地図/", 600) + "写真.map",
          "x" + repeated("地図/", 600) + "写真.map", "xy" + repeated("地図/", 600) + "写真.map"}) {
        SCOPED_TRACE(path.substr(0, 8));
        const std::string message = textOf(FailureKind::cannotOpenMap, {.path = path, .error = ENAMETOOLONG});
        EXPECT_LT(message.size(), 400u);
        const auto headAt = message.find(open) + open.size();
        // Each search starts from the position found before it, so the ellipsis is one after the
        // opening quote and the closing quote is the first after that ellipsis.
        const auto dotsAt = message.find(dots, headAt);
        const auto closeAt = message.find(close, dotsAt);
        ASSERT_NE(dotsAt, std::string::npos) << message;
        const std::string head = message.substr(headAt, dotsAt - headAt);
        const std::string tail = message.substr(dotsAt + dots.size(), closeAt - dotsAt - dots.size());
        EXPECT_TRUE(path.starts_with(head)) << head;
        EXPECT_TRUE(path.ends_with(tail)) << tail;
        // The head is a prefix of the path, so path[head.size()] is the first byte left out; a
        // continuation byte there means the cut split its character.
        EXPECT_FALSE(continuesCharacter(path[head.size()])) << "the beginning ends inside a character";
        EXPECT_FALSE(continuesCharacter(tail.front())) << "the end starts inside a character";
    }
}

TEST(DisplayText, AnOrdinaryPathIsShownWhole)
{
    const std::string path = repeated("フォルダ/", 12) + "a.map"; // about 150 bytes
    // Finding the path with both quotes directly around it rules out a cut anywhere in it.
    EXPECT_NE(textOf(FailureKind::cannotOpenMap, {.path = path, .error = ENOENT}).find("「" + path + "」"),
              std::string::npos);
}

TEST(DisplayText, ALongLineOrPictureNameIsCutBetweenCharacters)
{
    // Three-byte characters after 0, 1 or 2 bytes of ASCII meet the cut at every offset.
    const std::string kana = "\xe3\x81\x82";
    for (const std::string lead : {"r", "r ", "r x"}) {
        SCOPED_TRACE(lead);
        std::string line = lead;
        for (int i = 0; i < 40; ++i)
            line += kana;
        std::string shown = lead;
        // Builds the longest run of whole characters within 80 bytes, lead included. "r" takes 26
        // kana and stops at 79 bytes, "r " takes 26 and fills all 80, and "r x" takes 25 and stops
        // at 78, since one more would make 81.
        while (shown.size() + kana.size() <= 80)
            shown += kana;
        for (const FailureKind kind : {FailureKind::tooFewSpaces, FailureKind::noPictureExtension}) {
            const std::string message = textOf(kind, {.path = "long.map", .text = line});
            EXPECT_NE(message.find("「" + shown + "…」"), std::string::npos) << message;
        }
    }
}

TEST(DisplayText, ControlCharactersAndBytesOutsideUtf8AreShownAsEscapesAndNothingElseChanges)
{
    using namespace std::string_literals;
    struct Case {
        const char *name;
        std::string text, shown;
    };
    // The s suffix keeps the NUL inside "a\0b", where a plain literal would end the text. The
    // literal with \x9d is broken in two because a hex escape would swallow the 0 that follows. In
    // the Shift_JIS row 0x7d and 0x62 are plain ASCII, so they stay as } and b while 0x83 is
    // escaped. As a backslash is not doubled, a typed \n and a real line feed look alike when
    // shown.
    const Case cases[] = {
        {"nul", "a\0b"s, "a\\0b"},
        {"escape sequence and carriage return", "r\x1b[2J\rX", "r\\x1B[2J\\rX"},
        {"tab and line feed", "a\tb\n", "a\\tb\\n"},
        {"other C0 and DEL", "\x01\x1f\x7f", "\\x01\\x1F\\x7F"},
        {"C1 written in UTF-8", "\xc2\x80\xc2\x9b\xc2\x9f", "\\u0080\\u009B\\u009F"},
        {"UTF-8 beside the C1 range stays", "\xc2\xa0\xe3\x81\x82\xf0\x9f\x97\xba",
         "\xc2\xa0\xe3\x81\x82\xf0\x9f\x97\xba"},
        // Raw, 0x9B and 0x9D would start a control sequence on a terminal that reads Latin-1.
        {"lone bytes of the C1 range",
         "a\x9b[2Jb\x9d"
         "0;x\x07",
         "a\\x9B[2Jb\\x9D0;x\\x07"},
        {"bytes that never begin UTF-8", "\xff\xfe\xc0\xc1\xf5", "\\xFF\\xFE\\xC0\\xC1\\xF5"},
        {"a character cut short, at the end and before ASCII", "\xe3\x81 \xe3\x81", "\\xE3\\x81 \\xE3\\x81"},
        {"an overlong slash", "\xc0\xaf\xe0\x80\xaf", "\\xC0\\xAF\\xE0\\x80\\xAF"},
        {"a surrogate and a code point past U+10FFFF", "\xed\xa0\x80\xf4\x90\x80\x80",
         "\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80"},
        {"Shift_JIS bytes", "\x83\x7d\x83\x62", "\\x83}\\x83b"},
        {"a backslash stays", "C:\\maps", "C:\\maps"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quenby::msg::quoted(c.text), "「" + c.shown + "」");
    }
    // Every text a message quotes goes the same way: the path, the line, the picture's name.
    const std::string hostile = "x\0\x1b[2J\xc2\x9b\x9b"s;
    for (const std::string &message :
         {textOf(FailureKind::tooFewSpaces, {.path = hostile, .text = hostile, .line = 3}),
          textOf(FailureKind::noPictureExtension, {.path = hostile, .text = hostile}),
          textOf(FailureKind::cannotWritePage, {.path = hostile, .error = ENOENT}),
          quenby::msg::commandLineIs(hostile), quenby::msg::unexpected(hostile)}) {
        SCOPED_TRACE(message);
        // Without the cast, the bytes of the Japanese text would be negative where char is signed,
        // and would count as below 0x20.
        for (const char byte : message)
            EXPECT_FALSE(static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) << "a raw control byte";
        // This needs its own check: both bytes of C2 9B are above 0x7f, so the loop passes them,
        // and as a pair they are well-formed UTF-8, so isUtf8 accepts them too. A lone 0x9B is
        // what isUtf8 would catch.
        EXPECT_EQ(message.find("\xc2\x9b"), std::string::npos) << "a raw C1 character";
        EXPECT_NE(message.find("x\\0\\x1B[2J\\u009B\\x9B"), std::string::npos);
        EXPECT_TRUE(isUtf8(message)) << "a byte outside UTF-8";
    }
}
