/*
 * Turns a system error code into the Japanese phrase a message shows. The code is first mapped to
 * a Reason by sys::reasonOf, and the switch then gives that reason's fixed text. A code that maps
 * to no known reason skips the switch and is shown by its number instead.
 */
#include "convert/error_reasons.h"

#include "convert/system_result.h"

namespace quenby::msg {

std::string reasonText(Reason reason)
{
    // Without a default label, a compiler that checks enum switches can point out a Reason added
    // to the enum but not given a text here.
    switch (reason) {
    case Reason::notFound:
        return "ファイルまたはフォルダーが見つかりません";
    case Reason::accessDenied:
        return "アクセスが許可されていません";
    case Reason::isFolder:
        return "フォルダーです";
    case Reason::notAFolderOnTheWay:
        return "途中にフォルダーでないものがあります";
    case Reason::nameTooLong:
        return "パスが長すぎます";
    case Reason::invalidName:
        return "名前に使えない文字があるか、使えない名前です";
    case Reason::diskFull:
        return "ディスクの空きが足りません";
    case Reason::quotaExceeded:
        return "ディスクの割り当てを超えます";
    case Reason::readOnly:
        return "読み取り専用の場所です";
    case Reason::ioError:
        return "入出力エラーです";
    case Reason::outOfMemory:
        return "メモリが足りません";
    case Reason::fileTooBig:
        return "ファイルの大きさの上限を超えます";
    case Reason::linkLoop:
        return "シンボリックリンクが循環しています";
    case Reason::busy:
        return "マウント ポイントなど、使用中の場所です";
    case Reason::inUse:
        return "ほかのプログラムが使っています";
    case Reason::locked:
        return "ほかのプログラムがロックしているか、一時的に使えません";
    case Reason::noLocks:
        return "ロックが使えません";
    case Reason::programRunning:
        return "実行中のプログラムのファイルです";
    case Reason::exists:
        return "同じ名前のものがすでにあります";
    case Reason::notEmpty:
        return "フォルダーが空ではありません";
    case Reason::crossDevice:
        return "別のディスクにまたがっています";
    case Reason::tooManyLinks:
        return "リンクが多すぎます";
    case Reason::tooManyOpenFiles:
        return "開いているファイルが多すぎます";
    case Reason::notSupported:
        return "この場所ではできない操作です";
    case Reason::noDevice:
        return "装置がありません";
    case Reason::notReady:
        return "装置の準備ができていません";
    case Reason::interrupted:
        return "途中で割り込まれました";
    case Reason::stale:
        return "ネットワーク上のファイルの参照が古くなっています";
    case Reason::timedOut:
        return "時間切れです";
    case Reason::network:
        return "ネットワークにつながりません";
    case Reason::cancelled:
        return "取り消されました";
    case Reason::badHandle:
        return "ファイルが正しく開かれていません";
    case Reason::unknown:
        break;
    }
    // Reached for Reason::unknown: only the number could describe it, and this function is not
    // given the code, so a direct caller must be ready for an empty text.
    return "";
}

std::string reason(int errorCode)
{
    const Reason known = sys::reasonOf(errorCode);
    // Tested before reasonText, which would return an empty text here. If 9999 maps to no reason,
    // the message ends in （エラー番号 9999）, the raw code in the system's own numbering.
    if (known == Reason::unknown)
        return "システムのエラーです（エラー番号 " + std::to_string(errorCode) + "）";
    return reasonText(known);
}

} // namespace quenby::msg
