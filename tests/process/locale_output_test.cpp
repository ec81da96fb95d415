// The program's messages on standard error, read in the user's locale: in its
// character set, with escapes where the set has no character.
#include "support/processes.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// `bytes` read in `set`, as UTF-8; nothing where they are not text of the set.
std::optional<std::string> decoded(const std::string &bytes, const char *set)
{
    const iconv_t conversion = iconv_open("UTF-8", set);
    if (conversion == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string text(bytes.size() * 4 + 16, '\0');
    auto *in = const_cast<char *>(bytes.data());
    std::size_t inLeft = bytes.size();
    char *out = text.data();
    std::size_t outLeft = text.size();
    const bool whole = iconv(conversion, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(conversion);
    if (!whole)
        return std::nullopt;
    text.resize(text.size() - outLeft);
    return text;
}

// Whether `set` has a character for all of `utf8`.
bool encoded(const std::string &utf8, const char *set)
{
    const iconv_t conversion = iconv_open(set, "UTF-8");
    if (conversion == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string bytes(utf8.size() * 4 + 16, '\0');
    auto *in = const_cast<char *>(utf8.data());
    std::size_t inLeft = utf8.size();
    char *out = bytes.data();
    std::size_t outLeft = bytes.size();
    const bool whole = iconv(conversion, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(conversion);
    return whole;
}

// A name in the message's brackets, which come as escapes in a set without them.
std::string bracketed(const std::string &name, const char *set)
{
    return encoded("「」", set) ? "「" + name + "」" : "\\u300C" + name + "\\u300D";
}

} // namespace

TEST(LocaleOutput, MessagesComeInTheLocalesCharacterSet)
{
    TempFolder folder;
    // The locale is made for the test, as a system may not have it; the folder LOCPATH names holds it.
    const fs::path locales = folder.path() / "locale";
    fs::create_directories(locales);
    // localedef warns of a character set that is not ASCII's (Shift_JIS has a
    // yen sign at 0x5C) and ends with 1; the locale is made all the same.
    for (const auto &[language, set, name] : {std::tuple{"ja_JP", "EUC-JP", "ja_JP.EUC-JP"},
                                              {"en_US", "ISO-8859-1", "en_US.ISO-8859-1"},
                                              {"ru_RU", "KOI8-R", "ru_RU.KOI8-R"},
                                              {"ja_JP", "SHIFT_JIS", "ja_JP.SJIS"},
                                              {"ja_JP", "WINDOWS-31J", "ja_JP.CP932"},
                                              {"zh_CN", "GBK", "zh_CN.GBK"},
                                              {"zh_HK", "BIG5-HKSCS", "zh_HK.BIG5-HKSCS"}}) {
        const std::string made = (locales / name).string();
        ASSERT_TRUE(runTool({"sh", "-c", R"(localedef -c -i "$0" -f "$1" "$2" >/dev/null 2>&1; test -d "$2")",
                             language, set, made},
                            environmentWith({}), std::chrono::seconds(60)))
            << "localedef could not make " << name;
    }
    // A euro sign is no character of EUC-JP; the byte 0x9B is no part of UTF-8.
    // A name typed in an EUC-JP locale is EUC-JP, and is shown as the user typed it.
    const std::string utf8Name = "地図€\x9b", eucName = "\xc3\xcf\xbf\xde";

    struct Case {
        const char *locale;
        const char *set;
        std::string name;
        std::string shown; // the name in the message, as UTF-8
    };
    // Where the set shows Japanese, the whole message is compared.
    const std::string before = "エラー: マップファイル「",
                      after = ".map」の 3 行目の矩形は、形・リンク・左上・右下を空白 1 "
                              "つずつで区切ってください（空白が 3 つありません）: 「rect a.html 1,2」\n";
    const Case cases[] = {
        {"ja_JP.EUC-JP", "EUC-JP", utf8Name, "地図\\u20AC\\x9B"},
        {"C.UTF-8", "UTF-8", utf8Name, "地図€\\x9B"},
        {"ja_JP.EUC-JP", "EUC-JP", eucName, "地図"},
        // Latin-1 reads any byte, but one an 8-bit terminal takes for a control is shown as the byte it is.
        {"en_US.ISO-8859-1", "ISO-8859-1", "caf\xe9", "café"},
        {"en_US.ISO-8859-1", "ISO-8859-1", "caf\xe9\x9b", "caf\\xE9\\x9B"},
        // KOI8-R reads 0x9B as a sign; handed on, the byte would be a control to the console.
        {"ru_RU.KOI8-R", "KOI8-R", "\xc1\x9b", "\\xC1\\x9B"},
        // Where 0x80 to 0x9F are bytes inside a character, the character is what is shown.
        {"ja_JP.SJIS", "SHIFT_JIS", "\x83\x65\x83\x58\x83\x67", "テスト"},
        {"ja_JP.CP932", "WINDOWS-31J", "\x83\x65\x83\x58\x83\x67\x95\x5c", "テスト表"},
        {"zh_CN.GBK", "GBK", "\x9c\x79\xd4\x87", "測試"},
        {"zh_HK.BIG5-HKSCS", "BIG5-HKSCS", "\x87\x5f", "爥"},
        // A lead byte without the rest of its character is no text of the set.
        {"ja_JP.CP932", "WINDOWS-31J", "\x83\x65\x83", "\\x83e\\x83"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ", " + c.shown);
        folder.write(c.name + ".map", "not a map\n'a.gif'\nrect a.html 1,2\n");
        ProgramOptions options;
        options.args = {c.name + ".map"};
        options.workingDirectory = folder.path();
        options.extraEnv = {{"LOCPATH", locales.string()}, {"LC_ALL", c.locale}};
        const ProgramRun run = runProgram(options);
        EXPECT_EQ(run.exitStatus, 1);
        const std::optional<std::string> text = decoded(run.err, c.set);
        ASSERT_TRUE(text) << "not " << c.set << ": " << run.err;
        if (!encoded(before + after, c.set))
            EXPECT_NE(text->find(bracketed(c.shown + ".map", c.set)), std::string::npos) << *text;
        else
            EXPECT_EQ(*text, before + c.shown + after);
    }
}
