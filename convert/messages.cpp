#include "convert/messages.h"

#include "convert/failure.h"
#include "convert/system.h"
#include "util/utf8.h"

namespace quenby::msg {
namespace {

constexpr const char *MEMORY_SHORT = "メモリが足りません";

// Cuts fall between characters, not inside one, so that text in UTF-8 still
// decodes; a byte that is no part of a longer character is a place to cut too.
constexpr std::size_t longestCharacter = 4;

bool continuesCharacter(const std::string &text, std::size_t at)
{
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

std::size_t cutBackward(const std::string &text, std::size_t at)
{
    const std::size_t from = at;
    while (at > 0 && from - at < longestCharacter - 1 && continuesCharacter(text, at))
        --at;
    return at;
}

std::size_t cutForward(const std::string &text, std::size_t at)
{
    const std::size_t from = at;
    while (at - from < longestCharacter - 1 && continuesCharacter(text, at))
        ++at;
    return at;
}

// Long lines are cut so that a message box stays readable.
std::string excerpt(const std::string &text)
{
    constexpr std::size_t limit = 80;
    if (text.size() <= limit)
        return text;
    return text.substr(0, cutBackward(text, limit)) + "…";
}

// A path of thousands of bytes would make a box taller than the screen; its
// beginning and its end, with the file's name, say which file it is.
std::string shortenedPath(const std::string &path)
{
    constexpr std::size_t head = 60;
    constexpr std::size_t tail = 120;
    if (path.size() <= head + tail + 20)
        return path;
    return path.substr(0, cutBackward(path, head)) + "…" + path.substr(cutForward(path, path.size() - tail));
}

std::string hex(unsigned value, int digits)
{
    static const char digitsOf[] = "0123456789ABCDEF";
    std::string text;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += digitsOf[(value >> shift) & 0xF];
    return text;
}

// Controls become escapes that show what they are: \0, \t, \n, \r, \xHH for
// the other C0 bytes and DEL, \u0080 to \u009F for a C1 character. A byte
// that is no part of well-formed UTF-8 is \xHH too: passed on raw, 0x9B or
// 0x9D would act as a control on a terminal that reads bytes as Latin-1, and
// text after it might not decode at all. Everything else stays as it is.
std::string visible(const std::string &outside)
{
    const std::string text = sys::asMessageText(outside);
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (const std::size_t length = byte >= 0x80 ? utf8::characterLength(text, at) : 0) {
            const auto second = static_cast<unsigned char>(text[at + 1]);
            if (byte == 0xC2 && second <= 0x9F)
                shown += "\\u00" + hex(second, 2);
            else
                shown.append(text, at, length);
            at += length;
            continue;
        }
        if (byte == 0)
            shown += "\\0";
        else if (byte == '\t')
            shown += "\\t";
        else if (byte == '\n')
            shown += "\\n";
        else if (byte == '\r')
            shown += "\\r";
        else if (byte < 0x20 || byte >= 0x7F)
            shown += "\\x" + hex(byte, 2);
        else
            shown += static_cast<char>(byte);
        ++at;
    }
    return shown;
}

std::string quotedPath(const std::string &path)
{
    return quoted(shortenedPath(path));
}

// Every line number is written "N 行目", with a half-width space on either
// side where it stands between other words.
std::string lineLabel(long long lineNumber)
{
    return std::to_string(lineNumber) + " 行目";
}

} // namespace

std::string quoted(const std::string &text)
{
    return "「" + visible(text) + "」";
}

std::string reason(int errorCode)
{
    switch (sys::reasonOf(errorCode)) {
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
        return MEMORY_SHORT;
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
    return "システムのエラーです（エラー番号 " + std::to_string(errorCode) + "）";
}

std::string commandLineIs(const std::string &argumentText)
{
    return "コマンド ライン引数は '" + visible(argumentText) + "' です。";
}

std::string usageWithoutDisplay()
{
    return "エラー: マップファイルが指定されていません。画面がないので、ファイルのドロップも待てません。\n"
           "使い方: quenby マップファイル";
}

std::string runsWithoutWindowNote()
{
    return "お知らせ: 画面に接続できないので、ウィンドウなしで動きます。";
}

std::string windowModuleMissing(const std::string &why)
{
    return "お知らせ: ウィンドウの部品を読み込めないので、ウィンドウなしで動きます（" + visible(why) + "）。";
}

std::string failureText(const Failure &failure)
{
    const FailureFacts &f = failure.facts();
    const std::string map = "エラー: マップファイル" + quotedPath(f.path);
    const std::string page = "エラー: HTML ファイル" + quotedPath(f.path);
    const std::string pageName = "エラー: HTML ファイルの名前" + quotedPath(f.path);
    const std::string earlierStays = "前からあったファイルはそのままです。";
    const std::string refusedLink = "なので、たどりません（書き込みも置き換えもしません）。";
    const std::string anotherUsers = "だれでも書き込めるフォルダーに置かれたほかのユーザーの";
    // One case for each kind, and no default: a kind without its text does not build.
    switch (failure.kind()) {
    case FailureKind::cannotOpenMap:
        return map + "を開けません（" + reason(f.error) + "）。";
    case FailureKind::mapIsAFolder:
        return "エラー: " + quotedPath(f.path) + "はフォルダーなので、マップファイルとして読み込めません。";
    case FailureKind::mapNotARegularFile:
        return "エラー: " + quotedPath(f.path) + "は普通のファイルではないので読み込めません。";
    case FailureKind::cannotReadMap:
        return map + "を読み込めません（" + reason(f.error) + "）。";
    case FailureKind::outOfMemory:
        return map + "を変換するには" + MEMORY_SHORT + "。";
    case FailureKind::mapIsUtf16:
        return map +
               "は UTF-16 で保存されているので読み込めません。UTF-8（BOM 付きでも可）、Shift_JIS、EUC-JP "
               "など、英数字を ASCII のまま書く文字コードで保存し直してください。";
    case FailureKind::tooManyLines:
        return map + "の行が多すぎます。読み込めるのは " + std::to_string(f.limit) + " 行までです（" +
               lineLabel(f.limit + 1) + "があります）。";
    case FailureKind::tooManyRectangles:
        return map + "の矩形（r で始まる行）が多すぎます。矩形は " + std::to_string(f.limit) +
               " 個までです（" + lineLabel(f.line) + "が " + std::to_string(f.limit + 1) + " 個目）。";
    case FailureKind::tooFewSpaces:
        return map + (f.line > 0 ? "の " + lineLabel(f.line) : "") +
               "の矩形は、形・リンク・左上・右下を空白 1 つずつで区切ってください（空白が 3 "
               "つありません）: " +
               quoted(excerpt(f.text));
    case FailureKind::noPictureName:
        return map + "の " + lineLabel(2) + "に、' と ' で囲んだ画像ファイル名がありません。";
    case FailureKind::noPictureExtension:
        return map + "の " + lineLabel(2) + "の画像ファイル名" + quoted(excerpt(f.text)) +
               "に「.」がありません（photo.gif のように拡張子を付けてください）。";
    case FailureKind::headerRefused:
        return "エラー: .mapファイルじゃないみたいだから終了します。";
    case FailureKind::cannotWriteNewPage:
        return page + "を書き込めません（" + reason(f.error) + "）。";
    case FailureKind::cannotWritePage:
        return page + "を書き込めません（" + reason(f.error) + "）。" + earlierStays;
    case FailureKind::cannotWriteLinkedNewPage:
        return page + "はリンクで、そのリンク先のフォルダー" + quotedPath(f.otherPath) +
               "に書き込めません（" + reason(f.error) + "）。";
    case FailureKind::cannotWriteLinkedPage:
        return page + "はリンクで、そのリンク先のフォルダー" + quotedPath(f.otherPath) +
               "に書き込めません（" + reason(f.error) + "）。" + earlierStays;
    case FailureKind::pageIsAFolder:
        return pageName + "にあるのはフォルダーなので、書き込みも置き換えもしません。";
    case FailureKind::pageNotARegularFile:
        return pageName + "にあるのは普通のファイルではないので、書き込みも置き換えもしません。";
    case FailureKind::pageIsTheMapFile:
        return page + "はマップファイル" + quotedPath(f.otherPath) +
               "そのものを指しているので、書き込みません（マップファイルはそのままです）。";
    case FailureKind::pageLinkLoops:
        return pageName + "のシンボリックリンクが循環しているので、書き込みも置き換えもしません。";
    case FailureKind::pageLinkOfAnotherUser:
        if (f.otherPath == f.path)
            return pageName + "にあるのは、" + anotherUsers + "シンボリックリンク" + refusedLink;
        return pageName + "からたどるシンボリックリンク" + quotedPath(f.otherPath) + "は、" + anotherUsers +
               "もの" + refusedLink;
    case FailureKind::tooManyDroppedFiles:
        return "エラー: 一度にドロップできるファイルは " + std::to_string(f.limit) + " 個までです（" +
               std::to_string(f.count) + " 個ドロップされました）。";
    case FailureKind::droppedNameTooLong:
        return "エラー: ドロップされたファイルの名前" + quotedPath(f.path) + "は " + std::to_string(f.count) +
               " バイトあり、受け取れる " + std::to_string(f.limit) +
               " バイトを超えるので、変換しません（途中で切ると別のファイルを指しかねません）。";
    case FailureKind::droppedNameHoldsNul:
        return "エラー: ドロップされたファイルの名前" + quotedPath(f.path) +
               "には NUL "
               "文字（\\0）が入っているので、変換しません（そこで切ると別のファイルを指しかねません）。";
    case FailureKind::counterOverflow:
        return "エラー: 数え " + f.text + " が上限の " + std::to_string(f.limit) +
               " を超えました（オーバーフロー）。";
    }
    return unexpected("quenby::Failure");
}

std::string unexpectedOutOfMemory()
{
    return unexpected(MEMORY_SHORT);
}

std::string unexpected(const std::string &what)
{
    return "エラー: 思いがけない失敗です: " + visible(what);
}

} // namespace quenby::msg
