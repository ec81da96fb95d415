/*
 * Turns a failure into the Japanese text its user reads. The code that throws fills in a kind and
 * the facts that go with it; failureText switches on the kind and joins fixed phrases with those
 * facts, passing paths, map texts and error codes through the display and reason helpers first.
 * Failures that carry no kind go through unexpected, which failureText also falls back on after
 * its switch.
 */
#include "convert/messages.h"

#include "convert/display_text.h"
#include "convert/error_reasons.h"

namespace quenby::msg {
namespace {

// Every line number is written "N 行目", with a half-width space on either
// side where it stands between other words.
std::string lineLabel(long long lineNumber)
{
    return std::to_string(lineNumber) + " 行目";
}

} // namespace

std::string commandLineIs(const std::string &argumentText)
{
    return "コマンド ライン引数は '" + visible(argumentText) + "' です。";
}

std::string failureText(const Failure &failure)
{
    // One set of facts serves all kinds, so a case may read just those its thrower fills in:
    // noPictureName, for one, is thrown with the path alone. A case that starts using another fact
    // needs its throw changed too.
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
        return map + "を変換するには" + reasonText(Reason::outOfMemory) + "。";
    case FailureKind::mapIsUtf16:
        return map +
               "は UTF-16 で保存されているので読み込めません。UTF-8（BOM 付きでも可）、Shift_JIS、EUC-JP "
               "など、英数字を ASCII のまま書く文字コードで保存し直してください。";
    case FailureKind::tooManyLines:
        return map + "の行が多すぎます。読み込めるのは " + std::to_string(f.limit) + " 行までです（" +
               lineLabel(f.limit + 1) + "があります）。";
    case FailureKind::tooManyRectangles:
        // Here the line comes from the facts, as the rectangle past the limit can stand anywhere:
        // with a limit of 13 the text calls it the 14th.
        return map + "の矩形（r で始まる行）が多すぎます。矩形は " + std::to_string(f.limit) +
               " 個までです（" + lineLabel(f.line) + "が " + std::to_string(f.limit + 1) + " 個目）。";
    case FailureKind::tooFewSpaces:
        // A line of 0 means that none is known; the text then goes from the path straight to the
        // rectangle.
        return map + (f.line > 0 ? "の " + lineLabel(f.line) : "") +
               "の矩形は、形・リンク・左上・右下を空白 1 つずつで区切ってください"
               "（空白が 3 つありません）: " +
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
        // After a failed replace, writePageFile picks this kind over cannotWriteNewPage when a
        // regular file stood at the target, so the closing sentence has a file to speak of.
        return page + "を書き込めません（" + reason(f.error) + "）。" + earlierStays;
    case FailureKind::cannotWriteLinkedNewPage:
        // otherPath is the folder the link leads to, where the temporary file could not be made;
        // the page's own folder may well be writable.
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
        // Equal paths mean that the link at the page's own name was refused. Otherwise a later one
        // was: if page.html leads to a, and a is the refused link, otherPath is a and the text
        // names both.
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
               "には NUL 文字（\\0）が入っているので、変換しません"
               "（そこで切ると別のファイルを指しかねません）。";
    case FailureKind::counterOverflow:
        return "エラー: 数え " + f.text + " が上限の " + std::to_string(f.limit) +
               " を超えました（オーバーフロー）。";
    }
    // Each case returns, so this is reached just by a value outside the enumerators.
    return unexpected("quenby::Failure");
}

std::string unexpectedOutOfMemory()
{
    // The same reason text as in the outOfMemory case, so both word it alike.
    return unexpected(reasonText(Reason::outOfMemory));
}

std::string unexpected(const std::string &what)
{
    return "エラー: 思いがけない失敗です: " + visible(what);
}

} // namespace quenby::msg
