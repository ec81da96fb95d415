#include "convert/messages.h"

#include <cerrno>
#include <cstring>

namespace quenby::msg {
namespace {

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

std::string quoted(const std::string &text)
{
    return "「" + text + "」";
}

std::string quotedPath(const std::string &path)
{
    return quoted(shortenedPath(path));
}

std::string lineLabel(int lineNumber)
{
    return std::to_string(lineNumber) + " 行目";
}

std::string reason(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return "ファイルまたはフォルダーが見つかりません";
    case EACCES:
    case EPERM:
        return "アクセスが許可されていません";
    case EISDIR:
        return "フォルダーです";
    case ENOTDIR:
        return "途中にフォルダーでないものがあります";
    case ENAMETOOLONG:
        return "パスが長すぎます";
    case ENOSPC:
        return "ディスクの空きが足りません";
    case EROFS:
        return "読み取り専用の場所です";
    case EIO:
        return "入出力エラーです";
    case ENOMEM:
        return "メモリが足りません";
    case EFBIG:
        return "ファイルの大きさの上限を超えます";
    case EDQUOT:
        return "ディスクの割り当てを超えます";
    case ELOOP:
        return "シンボリックリンクが循環しています";
    default:
        return std::strerror(errorNumber);
    }
}

} // namespace

std::string commandLineIs(const std::string &argumentText)
{
    return "コマンド ライン引数は '" + argumentText + "' です。";
}

std::string cannotOpenMap(const std::string &path, int errorNumber)
{
    return "エラー: マップファイル" + quotedPath(path) + "を開けません（" + reason(errorNumber) + "）。";
}

std::string notARegularFile(const std::string &path)
{
    return "エラー: " + quotedPath(path) + "は普通のファイルではないので読み込めません。";
}

std::string cannotReadMap(const std::string &path, int errorNumber)
{
    return "エラー: マップファイル" + quotedPath(path) + "を読み込めません（" + reason(errorNumber) + "）。";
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
    const std::string where = lineNumber > 0 ? "の" + lineLabel(lineNumber) : "";
    return "エラー: マップファイル" + quotedPath(path) + where +
           "の矩形は、形・リンク・左上・右下を空白 1 つずつで区切ってください（空白が 3 つありません）: " +
           quoted(excerpt(line));
}

std::string noPictureName(const std::string &path)
{
    return "エラー: マップファイル" + quotedPath(path) +
           "の 2 行目に、' と ' で囲んだ画像ファイル名がありません。";
}

std::string noPictureExtension(const std::string &path, const std::string &picName)
{
    return "エラー: マップファイル" + quotedPath(path) + "の 2 行目の画像ファイル名" +
           quoted(excerpt(picName)) + "に「.」がありません（photo.gif のように拡張子を付けてください）。";
}

std::string cannotWritePage(const std::string &outPath, int errorNumber)
{
    return "エラー: HTML ファイル" + quotedPath(outPath) + "を書き込めません（" + reason(errorNumber) +
           "）。前からあったファイルはそのままです。";
}

std::string pageNotARegularFile(const std::string &outPath)
{
    return "エラー: HTML ファイルの名前" + quotedPath(outPath) +
           "にあるのは普通のファイルではないので、書き込みも置き換えもしません。";
}

std::string tooManyDroppedFiles(int dropped, int limit)
{
    return "エラー: 一度にドロップできるファイルは " + std::to_string(limit) + " 個までです（" +
           std::to_string(dropped) + " 個ドロップされました）。";
}

std::string counterOverflow(const std::string &counterName)
{
    return "エラー: 数え " + counterName + " が上限の 32767 を超えました（オーバーフロー）。";
}

std::string unexpected(const std::string &what)
{
    return "エラー: 思いがけない失敗です: " + what;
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

} // namespace quenby::msg
