// The reasons a message gives for the errors of Windows, GetLastError's values.
#include "convert/error_reasons.h"

#include <gtest/gtest.h>
#include <windows.h>

TEST(ErrorReasonsWindows, EveryErrorTheProgramMeetsHasItsJapaneseReason)
{
    struct Case {
        DWORD error;
        const char *reason;
    };
    // The texts are those the POSIX test expects wherever the causes match, as for ERROR_DISK_FULL
    // and ENOSPC, so a change of wording has to be made in both tables. The numbers do not carry
    // over, though: 5 is ERROR_ACCESS_DENIED here but EIO on Linux. An unlisted value such as
    // 0x7fff falls back to the general text with its decimal number.
    const Case cases[] = {
        {ERROR_FILE_NOT_FOUND, "ファイルまたはフォルダーが見つかりません"},
        {ERROR_PATH_NOT_FOUND, "ファイルまたはフォルダーが見つかりません"},
        {ERROR_ACCESS_DENIED, "アクセスが許可されていません"},
        {ERROR_SHARING_VIOLATION, "ほかのプログラムが使っています"},
        {ERROR_LOCK_VIOLATION, "ほかのプログラムがロックしているか、一時的に使えません"},
        {ERROR_INVALID_NAME, "名前に使えない文字があるか、使えない名前です"},
        {ERROR_NO_UNICODE_TRANSLATION, "名前に使えない文字があるか、使えない名前です"},
        {ERROR_FILENAME_EXCED_RANGE, "パスが長すぎます"},
        {ERROR_DISK_FULL, "ディスクの空きが足りません"},
        {ERROR_HANDLE_DISK_FULL, "ディスクの空きが足りません"},
        {1295, "ディスクの割り当てを超えます"},
        {ERROR_WRITE_PROTECT, "読み取り専用の場所です"},
        {ERROR_NOT_READY, "装置の準備ができていません"},
        {ERROR_CRC, "入出力エラーです"},
        {ERROR_NOT_ENOUGH_MEMORY, "メモリが足りません"},
        {ERROR_FILE_TOO_LARGE, "ファイルの大きさの上限を超えます"},
        {ERROR_ALREADY_EXISTS, "同じ名前のものがすでにあります"},
        {ERROR_NOT_SAME_DEVICE, "別のディスクにまたがっています"},
        {ERROR_TOO_MANY_OPEN_FILES, "開いているファイルが多すぎます"},
        {ERROR_BAD_NETPATH, "ファイルまたはフォルダーが見つかりません"},
        {ERROR_NETNAME_DELETED, "ネットワークにつながりません"},
        {ERROR_INVALID_DRIVE, "装置がありません"},
        {ERROR_DIRECTORY, "途中にフォルダーでないものがあります"},
        {ERROR_USER_MAPPED_FILE, "ほかのプログラムが使っています"},
        {0x7fff, "システムのエラーです（エラー番号 32767）"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error);
        // DWORD is unsigned while the codes are handed over as int; the values in the table are
        // small enough to keep their value in the cast.
        EXPECT_EQ(quenby::msg::reason(static_cast<int>(c.error)), c.reason);
    }
}
