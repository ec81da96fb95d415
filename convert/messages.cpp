#include "convert/messages.h"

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
std::string lineLabel(int lineNumber)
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

std::string cannotOpenMap(const std::string &path, int errorCode)
{
    return "エラー: マップファイル" + quotedPath(path) + "を開けません（" + reason(errorCode) + "）。";
}

std::string mapIsAFolder(const std::string &path)
{
    return "エラー: " + quotedPath(path) + "はフォルダーなので、マップファイルとして読み込めません。";
}

std::string notARegularFile(const std::string &path)
{
    return "エラー: " + quotedPath(path) + "は普通のファイルではないので読み込めません。";
}

std::string cannotReadMap(const std::string &path, int errorCode)
{
    return "エラー: マップファイル" + quotedPath(path) + "を読み込めません（" + reason(errorCode) + "）。";
}

std::string outOfMemory(const std::string &path)
{
    return "エラー: マップファイル" + quotedPath(path) + "を変換するには" + MEMORY_SHORT + "。";
}

std::string unexpectedOutOfMemory()
{
    return unexpected(MEMORY_SHORT);
}

std::string mapIsUtf16(const std::string &path)
{
    return "エラー: マップファイル" + quotedPath(path) +
           "は UTF-16 で保存されているので読み込めません。UTF-8（BOM 付きでも可）、Shift_JIS、EUC-JP "
           "など、英数字を ASCII のまま書く文字コードで保存し直してください。";
}

std::string tooManyLines(const std::string &path, int limit)
{
    return "エラー: マップファイル" + quotedPath(path) + "の行が多すぎます。読み込めるのは " +
           std::to_string(limit) + " 行までです（" + lineLabel(limit + 1) + "があります）。";
}

std::string tooManyRectangles(const std::string &path, int lineNumber, int limit)
{
    return "エラー: マップファイル" + quotedPath(path) + "の矩形（r で始まる行）が多すぎます。矩形は " +
           std::to_string(limit) + " 個までです（" + lineLabel(lineNumber) + "が " +
           std::to_string(limit + 1) + " 個目）。";
}

std::string tooFewSpaces(const std::string &path, int lineNumber, const std::string &line)
{
    const std::string where = lineNumber > 0 ? "の " + lineLabel(lineNumber) : "";
    return "エラー: マップファイル" + quotedPath(path) + where +
           "の矩形は、形・リンク・左上・右下を空白 1 つずつで区切ってください（空白が 3 つありません）: " +
           quoted(excerpt(line));
}

std::string noPictureName(const std::string &path)
{
    return "エラー: マップファイル" + quotedPath(path) + "の " + lineLabel(2) +
           "に、' と ' で囲んだ画像ファイル名がありません。";
}

std::string noPictureExtension(const std::string &path, const std::string &picName)
{
    return "エラー: マップファイル" + quotedPath(path) + "の " + lineLabel(2) + "の画像ファイル名" +
           quoted(excerpt(picName)) + "に「.」がありません（photo.gif のように拡張子を付けてください）。";
}

std::string cannotWritePage(const std::string &outPath, int errorCode)
{
    return cannotWriteNewPage(outPath, errorCode) + "前からあったファイルはそのままです。";
}

std::string cannotWriteLinkedPage(const std::string &outPath, const std::string &folder, int errorCode)
{
    return cannotWriteLinkedNewPage(outPath, folder, errorCode) + "前からあったファイルはそのままです。";
}

std::string cannotWriteNewPage(const std::string &outPath, int errorCode)
{
    return "エラー: HTML ファイル" + quotedPath(outPath) + "を書き込めません（" + reason(errorCode) + "）。";
}

std::string cannotWriteLinkedNewPage(const std::string &outPath, const std::string &folder, int errorCode)
{
    return "エラー: HTML ファイル" + quotedPath(outPath) + "はリンクで、そのリンク先のフォルダー" +
           quotedPath(folder) + "に書き込めません（" + reason(errorCode) + "）。";
}

std::string pageIsAFolder(const std::string &outPath)
{
    return "エラー: HTML ファイルの名前" + quotedPath(outPath) +
           "にあるのはフォルダーなので、書き込みも置き換えもしません。";
}

std::string pageNotARegularFile(const std::string &outPath)
{
    return "エラー: HTML ファイルの名前" + quotedPath(outPath) +
           "にあるのは普通のファイルではないので、書き込みも置き換えもしません。";
}

std::string pageIsTheMapFile(const std::string &outPath, const std::string &mapPath)
{
    return "エラー: HTML ファイル" + quotedPath(outPath) + "はマップファイル" + quotedPath(mapPath) +
           "そのものを指しているので、書き込みません（マップファイルはそのままです）。";
}

std::string pageLinkLoops(const std::string &outPath)
{
    return "エラー: HTML ファイルの名前" + quotedPath(outPath) +
           "のシンボリックリンクが循環しているので、書き込みも置き換えもしません。";
}

std::string pageLinkOfAnotherUser(const std::string &outPath, const std::string &linkPath)
{
    const std::string why = "だれでも書き込めるフォルダーに置かれたほかのユーザーの";
    const std::string refusal = "なので、たどりません（書き込みも置き換えもしません）。";
    if (linkPath == outPath)
        return "エラー: HTML ファイルの名前" + quotedPath(outPath) + "にあるのは、" + why +
               "シンボリックリンク" + refusal;
    return "エラー: HTML ファイルの名前" + quotedPath(outPath) + "からたどるシンボリックリンク" +
           quotedPath(linkPath) + "は、" + why + "もの" + refusal;
}

std::string tooManyDroppedFiles(int dropped, int limit)
{
    return "エラー: 一度にドロップできるファイルは " + std::to_string(limit) + " 個までです（" +
           std::to_string(dropped) + " 個ドロップされました）。";
}

std::string droppedNameTooLong(const std::string &name, std::size_t length, std::size_t limit)
{
    return "エラー: ドロップされたファイルの名前" + quotedPath(name) + "は " + std::to_string(length) +
           " バイトあり、受け取れる " + std::to_string(limit) +
           " バイトを超えるので、変換しません（途中で切ると別のファイルを指しかねません）。";
}

std::string droppedNameHoldsNul(const std::string &name)
{
    return "エラー: ドロップされたファイルの名前" + quotedPath(name) +
           "には NUL 文字（\\0）が入っているので、変換しません（そこで切ると別のファイルを指しかねません）。";
}

std::string counterOverflow(const std::string &counterName)
{
    return "エラー: 数え " + counterName + " が上限の 32767 を超えました（オーバーフロー）。";
}

std::string unexpected(const std::string &what)
{
    return "エラー: 思いがけない失敗です: " + visible(what);
}

} // namespace quenby::msg
