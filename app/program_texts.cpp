/*
 * Returns the program's Japanese notices as plain strings, none with a final line end.
 */
#include "app/program_texts.h"

#include "convert/display_text.h"

namespace quenby::msg {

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
    // `why` comes from outside, so it passes through visible() before joining the sentence.
    return "お知らせ: ウィンドウの部品を読み込めないので、ウィンドウなしで動きます（" + visible(why) + "）。";
}

} // namespace quenby::msg
