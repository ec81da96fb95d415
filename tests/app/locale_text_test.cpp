// Standard error in the locale's character set: what each set cannot show
// becomes an escape, and a set that shifts ends where ASCII reads right.
#include "toolkit/locale_text.h"

#include <gtest/gtest.h>

TEST(LocaleText, MessagesAreWrittenInTheLocalesCharacterSet)
{
    struct Case {
        const char *set;
        std::string text, written;
    };
    const Case cases[] = {
        {"UTF-8", "エラー: 「a\\x9B」…🗺", "エラー: 「a\\x9B」…🗺"},
        {"utf8", "エ", "エ"},
        // The C locale names no character set a person reads: the messages stay readable UTF-8.
        {"ANSI_X3.4-1968", "エ", "エ"},
        {"NO-SUCH-SET", "エ", "エ"},
        {"EUC-JP", "エラー: 「a」…",
         "\xA5\xA8\xA5\xE9\xA1\xBC: \xA1\xD6"
         "a\xA1\xD7\xA1\xC4"},
        {"EUC-JP", "€🗺エ", "\\u20AC\\U0001F5FA\xA5\xA8"},
        {"SHIFT_JIS", "エ…é", "\x83\x47\x81\x63\\u00E9"},
        {"ISO-8859-1", "éエ", "\xE9\\u30A8"},
        // The escape is written in ASCII, so the set shifts back before it and after the last character.
        {"ISO-2022-JP", "エ€エ", "\x1B$B%(\x1B(B\\u20AC\x1B$B%(\x1B(B"},
        // Quoted text holds no byte outside UTF-8; should one come, it is no character of any set.
        {"EUC-JP",
         "a\x9B"
         "b\xE3\x81",
         "a\\x9Bb\\xE3\\x81"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.set) + ": " + c.text);
        EXPECT_EQ(toolkit::inCharacterSet(c.text, c.set), c.written);
    }
}
