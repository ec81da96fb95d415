// The texts the program shows: every failure's text, exactly, and how paths,
// lines and names from outside stand in them.
#include "convert/display_text.h"
#include "convert/error_reasons.h"
#include "convert/messages.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

using quenby::Failure;
using quenby::FailureFacts;
using quenby::FailureKind;

std::string textOf(FailureKind kind, const FailureFacts &facts)
{
    return quenby::msg::failureText(Failure(kind, facts));
}

bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Well-formed UTF-8 by the standard's table of byte ranges, written apart from
// the messages' own decoder so that a fault in it is not repeated here.
bool isUtf8(const std::string &text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto b = [&](std::size_t i) {
            return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        };
        const unsigned lead = b(at);
        const auto in = [](unsigned v, unsigned lo, unsigned hi) { return v >= lo && v <= hi; };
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

TEST(Messages, EveryFailureHasItsOwnText)
{
    // 0x7FFF is a code neither system has a reason for, so its text is the same on both.
    struct Case {
        FailureKind kind;
        FailureFacts facts;
        const char *text;
    };
    const Case cases[] = {
        {FailureKind::cannotOpenMap,
         {.path = "a.map", .error = 0x7fff},
         "エラー: マップファイル「a.map」を開けません（システムのエラーです（エラー番号 32767））。"},
        {FailureKind::mapIsAFolder,
         {.path = "maps"},
         "エラー: 「maps」はフォルダーなので、マップファイルとして読み込めません。"},
        {FailureKind::mapNotARegularFile,
         {.path = "pipe.map"},
         "エラー: 「pipe.map」は普通のファイルではないので読み込めません。"},
        {FailureKind::cannotReadMap,
         {.path = "a.map", .error = 0x7fff},
         "エラー: マップファイル「a.map」を読み込めません（システムのエラーです（エラー番号 32767））。"},
        {FailureKind::outOfMemory,
         {.path = "a.map"},
         "エラー: マップファイル「a.map」を変換するにはメモリが足りません。"},
        {FailureKind::mapIsUtf16,
         {.path = "u.map"},
         "エラー: マップファイル「u.map」は UTF-16 で保存されているので読み込めません。UTF-8（BOM "
         "付きでも可）、Shift_JIS、EUC-JP など、英数字を ASCII のまま書く文字コードで保存し直してください。"},
        {FailureKind::tooManyLines,
         {.path = "a.map", .limit = 101},
         "エラー: マップファイル「a.map」の行が多すぎます。読み込めるのは 101 行までです（102 "
         "行目があります）。"},
        {FailureKind::tooManyRectangles,
         {.path = "a.map", .line = 16, .limit = 13},
         "エラー: マップファイル「a.map」の矩形（r で始まる行）が多すぎます。矩形は 13 個までです（16 行目が "
         "14 個目）。"},
        {FailureKind::tooFewSpaces,
         {.path = "a.map", .text = "rect a", .line = 7},
         "エラー: マップファイル「a.map」の 7 行目の矩形は、形・リンク・左上・右下を空白 1 "
         "つずつで区切ってください（空白が 3 つありません）: 「rect a」"},
        {FailureKind::tooFewSpaces,
         {.path = "a.map", .text = "rect a"},
         "エラー: マップファイル「a.map」の矩形は、形・リンク・左上・右下を空白 1 "
         "つずつで区切ってください（空白が 3 つありません）: 「rect a」"},
        {FailureKind::noPictureName,
         {.path = "a.map"},
         "エラー: マップファイル「a.map」の 2 行目に、' と ' で囲んだ画像ファイル名がありません。"},
        {FailureKind::noPictureExtension,
         {.path = "a.map", .text = "photo"},
         "エラー: マップファイル「a.map」の 2 行目の画像ファイル名「photo」に「.」がありません（photo.gif "
         "のように拡張子を付けてください）。"},
        {FailureKind::headerRefused,
         {.path = "a.map"},
         "エラー: .mapファイルじゃないみたいだから終了します。"},
        {FailureKind::cannotWritePage,
         {.path = "a.map.html", .error = 0x7fff},
         "エラー: HTML ファイル「a.map.html」を書き込めません（システムのエラーです（エラー番号 "
         "32767））。前からあったファイルはそのままです。"},
        {FailureKind::cannotWriteNewPage,
         {.path = "a.map.html", .error = 0x7fff},
         "エラー: HTML ファイル「a.map.html」を書き込めません（システムのエラーです（エラー番号 32767））。"},
        {FailureKind::cannotWriteLinkedPage,
         {.path = "a.map.html", .otherPath = "locked", .error = 0x7fff},
         "エラー: HTML "
         "ファイル「a.map."
         "html」はリンクで、そのリンク先のフォルダー「locked」に書き込めません（システムのエラーです（エラー"
         "番号 32767））。前からあったファイルはそのままです。"},
        {FailureKind::cannotWriteLinkedNewPage,
         {.path = "a.map.html", .otherPath = "locked", .error = 0x7fff},
         "エラー: HTML "
         "ファイル「a.map."
         "html」はリンクで、そのリンク先のフォルダー「locked」に書き込めません（システムのエラーです（エラー"
         "番号 32767））。"},
        {FailureKind::pageIsAFolder,
         {.path = "a.map.html"},
         "エラー: HTML "
         "ファイルの名前「a.map.html」にあるのはフォルダーなので、書き込みも置き換えもしません。"},
        {FailureKind::pageNotARegularFile,
         {.path = "a.map.html"},
         "エラー: HTML "
         "ファイルの名前「a.map.html」にあるのは普通のファイルではないので、書き込みも置き換えもしません。"},
        {FailureKind::pageIsTheMapFile,
         {.path = "a.map.html", .otherPath = "a.map"},
         "エラー: HTML "
         "ファイル「a.map.html」はマップファイル「a."
         "map」そのものを指しているので、書き込みません（マップファイルはそのままです）。"},
        {FailureKind::pageLinkLoops,
         {.path = "a.map.html"},
         "エラー: HTML "
         "ファイルの名前「a.map."
         "html」のシンボリックリンクが循環しているので、書き込みも置き換えもしません。"},
        {FailureKind::pageLinkOfAnotherUser,
         {.path = "shared/a.map.html", .otherPath = "shared/a.map.html"},
         "エラー: HTML "
         "ファイルの名前「shared/"
         "a.map."
         "html」にあるのは、だれでも書き込めるフォルダーに置かれたほかのユーザーのシンボリックリンクなので、"
         "たどりません（書き込みも置き換えもしません）。"},
        {FailureKind::pageLinkOfAnotherUser,
         {.path = "shared/a.map.html", .otherPath = "shared/hop"},
         "エラー: HTML "
         "ファイルの名前「shared/a.map.html」からたどるシンボリックリンク「shared/"
         "hop」は、だれでも書き込めるフォルダーに置かれたほかのユーザーのものなので、たどりません（書き込みも"
         "置き換えもしません）。"},
        {FailureKind::tooManyDroppedFiles,
         {.count = 12, .limit = 11},
         "エラー: 一度にドロップできるファイルは 11 個までです（12 個ドロップされました）。"},
        {FailureKind::droppedNameTooLong,
         {.path = "a.map", .count = 2048, .limit = 2047},
         "エラー: ドロップされたファイルの名前「a.map」は 2048 バイトあり、受け取れる 2047 "
         "バイトを超えるので、変換しません（途中で切ると別のファイルを指しかねません）。"},
        {FailureKind::droppedNameHoldsNul,
         {.path = "a.map"},
         "エラー: ドロップされたファイルの名前「a.map」には NUL "
         "文字（\\0）が入っているので、変換しません（そこで切ると別のファイルを指しかねません）。"},
        {FailureKind::counterOverflow,
         {.text = "Count1", .limit = 32767},
         "エラー: 数え Count1 が上限の 32767 を超えました（オーバーフロー）。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textOf(c.kind, c.facts), c.text);
    }
    EXPECT_EQ(quenby::msg::unexpected("disk on fire"), "エラー: 思いがけない失敗です: disk on fire");
    EXPECT_EQ(quenby::msg::unexpectedOutOfMemory(), "エラー: 思いがけない失敗です: メモリが足りません");
}

TEST(Messages, ALongPathKeepsItsBeginningAndItsFileNameAndCutsBetweenCharacters)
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
    EXPECT_NE(textOf(FailureKind::cannotOpenMap, {.path = path, .error = ENOENT}).find("「" + path + "」"),
              std::string::npos);
}

TEST(Messages, ALongLineOrPictureNameIsCutBetweenCharacters)
{
    // Three-byte characters after 0, 1 or 2 bytes of ASCII meet the cut at every offset.
    const std::string kana = "\xe3\x81\x82";
    for (const std::string lead : {"r", "r ", "r x"}) {
        SCOPED_TRACE(lead);
        std::string line = lead;
        for (int i = 0; i < 40; ++i)
            line += kana;
        std::string shown = lead;
        while (shown.size() + kana.size() <= 80)
            shown += kana;
        for (const FailureKind kind : {FailureKind::tooFewSpaces, FailureKind::noPictureExtension}) {
            const std::string message = textOf(kind, {.path = "long.map", .text = line});
            EXPECT_NE(message.find("「" + shown + "…」"), std::string::npos) << message;
        }
    }
}

TEST(Messages, ControlCharactersAndBytesOutsideUtf8AreShownAsEscapesAndNothingElseChanges)
{
    using namespace std::string_literals;
    struct Case {
        const char *name;
        std::string text, shown;
    };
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
        for (const char byte : message)
            EXPECT_FALSE(static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) << "a raw control byte";
        EXPECT_EQ(message.find("\xc2\x9b"), std::string::npos) << "a raw C1 character";
        EXPECT_NE(message.find("x\\0\\x1B[2J\\u009B\\x9B"), std::string::npos);
        EXPECT_TRUE(isUtf8(message)) << "a byte outside UTF-8";
    }
}

TEST(Messages, EveryErrorValueHasAJapaneseReason)
{
    // No error value gives the system's English text, or no text at all.
    for (int error = 0; error < 4096; ++error) {
        SCOPED_TRACE(error);
        const std::string reason = quenby::msg::reason(error);
        EXPECT_FALSE(reason.empty());
        EXPECT_EQ(std::count_if(reason.begin(), reason.end(), [](char ch) { return std::isalpha(ch) != 0; }),
                  0)
            << reason;
    }
}

TEST(Messages, LineNumbersAreSpacedAlikeInEveryMessage)
{
    const std::string messages[] = {
        textOf(FailureKind::tooManyLines, {.path = "a.map", .limit = 101}),
        textOf(FailureKind::tooManyRectangles, {.path = "a.map", .line = 16, .limit = 13}),
        textOf(FailureKind::tooFewSpaces, {.path = "a.map", .text = "rect a", .line = 7}),
        textOf(FailureKind::noPictureName, {.path = "a.map"}),
        textOf(FailureKind::noPictureExtension, {.path = "a.map", .text = "p"}),
    };
    const std::string label = " 行目";
    for (const auto &message : messages) {
        SCOPED_TRACE(message);
        std::size_t found = 0;
        for (auto at = message.find(label); at != std::string::npos; at = message.find(label, at + 1)) {
            auto digits = at;
            while (digits > 0 && std::isdigit(static_cast<unsigned char>(message[digits - 1])))
                --digits;
            ASSERT_LT(digits, at) << "no number before 行目";
            const std::string before = message.substr(0, digits);
            EXPECT_TRUE(before.ends_with(" ") || before.ends_with("（")) << "the number is not set apart";
            ++found;
        }
        EXPECT_GE(found, 1u);
        std::size_t labels = 0;
        for (auto at = message.find("行目"); at != std::string::npos; at = message.find("行目", at + 1))
            ++labels;
        EXPECT_EQ(labels, found) << "a line number run into its word";
    }
}
