// The reasons a message gives for the errors of a POSIX system.
#include "convert/error_reasons.h"

#include <cerrno>
#include <gtest/gtest.h>

TEST(ErrorReasonsPosix, EveryErrorTheProgramMeetsHasItsJapaneseReason)
{
    struct Case {
        int error;
        const char *reason;
    };
    // Errors that leave the user in the same position share one text, as EACCES and EPERM do, or
    // EMFILE and ENFILE. The last row is the fallback for a value without a reason of its own: the
    // text then carries the number in decimal, 0x7fff as 32767.
    const Case cases[] = {
        {ENOENT, "ファイルまたはフォルダーが見つかりません"},
        {EACCES, "アクセスが許可されていません"},
        {EPERM, "アクセスが許可されていません"},
        {EISDIR, "フォルダーです"},
        {ENOTDIR, "途中にフォルダーでないものがあります"},
        {ENAMETOOLONG, "パスが長すぎます"},
        {ENOSPC, "ディスクの空きが足りません"},
        {EDQUOT, "ディスクの割り当てを超えます"},
        {EROFS, "読み取り専用の場所です"},
        {EIO, "入出力エラーです"},
        {ENOMEM, "メモリが足りません"},
        {EFBIG, "ファイルの大きさの上限を超えます"},
        {ELOOP, "シンボリックリンクが循環しています"},
        {EBUSY, "マウント ポイントなど、使用中の場所です"},
        {ETXTBSY, "実行中のプログラムのファイルです"},
        {EXDEV, "別のディスクにまたがっています"},
        {EMFILE, "開いているファイルが多すぎます"},
        {ENFILE, "開いているファイルが多すぎます"},
        {EINVAL, "この場所ではできない操作です"},
        {EOPNOTSUPP, "この場所ではできない操作です"},
        {ENXIO, "装置がありません"},
        {EAGAIN, "ほかのプログラムがロックしているか、一時的に使えません"},
        {ESTALE, "ネットワーク上のファイルの参照が古くなっています"},
        {ETIMEDOUT, "時間切れです"},
        {ENOTCONN, "ネットワークにつながりません"},
        {EMLINK, "リンクが多すぎます"},
        {EINTR, "途中で割り込まれました"},
        {0x7fff, "システムのエラーです（エラー番号 32767）"},
    };
    for (const auto &c : cases) {
        // Traced by number, since the reason alone would not tell apart two rows with the same
        // text.
        SCOPED_TRACE(c.error);
        EXPECT_EQ(quenby::msg::reason(c.error), c.reason);
    }
}
