// The catalogue of the system's texts: every failure's text, exactly, and
// what all of them share.
#include "convert/messages.h"
#include "support/expect_failure.h"

#include <cctype>
#include <gtest/gtest.h>

using quenby::FailureFacts;
using quenby::FailureKind;

// Compares whole texts, so a changed space or bracket fails too. Some kinds stand here twice
// because their text depends on the facts: tooFewSpaces names the line only when one is given, and
// pageLinkOfAnotherUser names the link apart only when otherPath differs from path.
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
        // The expected text doubles as the trace, so a failing case is named by the message it
        // should have given.
        EXPECT_EQ(textOf(c.kind, c.facts), c.text);
    }
    // These two take no FailureKind. The first puts the given words after the fixed opening as
    // they stand; the second has the same opening with a fixed reason.
    EXPECT_EQ(quenby::msg::unexpected("disk on fire"), "エラー: 思いがけない失敗です: disk on fire");
    EXPECT_EQ(quenby::msg::unexpectedOutOfMemory(), "エラー: 思いがけない失敗です: メモリが足りません");
}

// Checks the spacing in two passes over each message. The first finds each label with a space
// before it and looks at the number in front; the second counts the labels with or without that
// space. Equal counts mean that no number is run into its word.
TEST(Messages, LineNumbersAreSpacedAlikeInEveryMessage)
{
    // The messages that name a line. A new message with a line number has to be added here to be
    // checked.
    const std::string messages[] = {
        textOf(FailureKind::tooManyLines, {.path = "a.map", .limit = 101}),
        textOf(FailureKind::tooManyRectangles, {.path = "a.map", .line = 16, .limit = 13}),
        textOf(FailureKind::tooFewSpaces, {.path = "a.map", .text = "rect a", .line = 7}),
        textOf(FailureKind::noPictureName, {.path = "a.map"}),
        textOf(FailureKind::noPictureExtension, {.path = "a.map", .text = "p"}),
    };
    // The space belongs to the search text, so a label without one is missed here and shows up
    // only in the second count.
    const std::string label = " 行目";
    for (const auto &message : messages) {
        SCOPED_TRACE(message);
        std::size_t found = 0;
        for (auto at = message.find(label); at != std::string::npos; at = message.find(label, at + 1)) {
            // Walks back from the space over the digits: for "7 行目" it stops one byte earlier, at
            // the 7, and for "102 行目" three bytes earlier.
            auto digits = at;
            // The cast is needed because isdigit is undefined for negative values other than EOF,
            // and the bytes of Japanese text are negative where char is signed.
            while (digits > 0 && std::isdigit(static_cast<unsigned char>(message[digits - 1])))
                --digits;
            // If the walk did not move, there is no number before the label, and the test ends
            // here.
            ASSERT_LT(digits, at) << "no number before 行目";
            const std::string before = message.substr(0, digits);
            // A number may follow a space or an opening full-width bracket, as in "（102 行目". The
            // bracket is several bytes long, so it is compared as a string and not as one
            // character.
            EXPECT_TRUE(before.ends_with(" ") || before.ends_with("（")) << "the number is not set apart";
            ++found;
        }
        // Without this, a message that names no line at all would pass with both counts at 0.
        EXPECT_GE(found, 1u);
        std::size_t labels = 0;
        // Stepping on by one byte can land inside a character, which does no harm: in UTF-8 a
        // match cannot begin there.
        for (auto at = message.find("行目"); at != std::string::npos; at = message.find("行目", at + 1))
            ++labels;
        // A message holding "7 行目" and "8行目" would give 1 found but 2 labels.
        EXPECT_EQ(labels, found) << "a line number run into its word";
    }
}
