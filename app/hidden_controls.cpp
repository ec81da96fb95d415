/*
 * Builds one table of rows and turns it into live controls on a window. Creation first gives every
 * text field a byte source, either the conversion chain's own data or strings kept in
 * HiddenControls, then walks the table to make the controls, and last looks each one up to fill
 * the typed pointers. The row's name joins these passes, so the table, the byte sources and the
 * pointer lookups must spell it alike. Row order matters too, because controls are created in that
 * order and Tab follows it.
 */
#include "app/hidden_controls.h"

#include <map>
#include <stdexcept>

namespace {

using Kind = HiddenControlRow::Kind;

// Forms the key of an array element, counted from 0: "Text2" with 3 gives "Text2(3)". Table and
// lookups both go through here, so their keys cannot drift apart.
std::string indexed(const char *name, int k)
{
    return std::string(name) + "(" + std::to_string(k) + ")";
}

// The staging slots and the unused fields are told apart by a number counted
// from 1, as a person counts them.
std::string counted(const char *what, int k)
{
    // Index 0 is spoken as number 1, so the spoken number is one higher than the index in the
    // control's name.
    return std::string(what) + " " + std::to_string(k + 1);
}

const char *const kStagedLine = "読み込んだマップの矩形の行を一つ、分けるまで預かります";
const char *const kUnused = "何も書き込まれず、何も読まれません";

std::vector<HiddenControlRow> makeTable()
{
    // The client area is 162 x 191; everything here lies right of it or below
    // it, except Text1 and List3, which the panel covers.
    std::vector<HiddenControlRow> rows{
        {Kind::Button,
         "Command1",
         "ﾄﾞﾛｯﾌﾟを許可",
         {176, 8, 120, 24},
         {"ドロップの受け付け開始", "ウィンドウに落とされたファイルを受け付け始めます"}},
        {Kind::List,
         "List1",
         "",
         {176, 40, 200, 80},
         {"ドロップされたファイル名", "落とされたファイルの名前をすべて順に並べます"}},
        {Kind::Button, "Command2", "終了", {304, 8, 64, 24}, {"終了", "プログラムを終了します"}},
        {Kind::TextField,
         "Text1",
         "",
         {12, 173, 267, 32},
         {"入力ファイルのパス", "変換するマップ ファイルのパスです"}},
        {Kind::Button,
         "Command3",
         "yomikomi",
         {376, 8, 80, 24},
         {"読み込み", "入力ファイルのマップを読み込み、ページができるまで変換を続けます"}},
        {Kind::TextField,
         indexed("Text2", 0),
         "",
         {176, 264, 200, 21},
         {counted("矩形の行", 0), kStagedLine}},
        {Kind::TextField,
         indexed("Text3", 0),
         "Text3",
         {392, 264, 120, 21},
         {counted("未使用の欄", 0), kUnused}},
        {Kind::TextField,
         "Text4",
         "Text4",
         {268, 552, 219, 21},
         {"最後に預かった矩形の行の番号", "クリックすると、最後に預かった矩形の行の番号を表示します"}},
        {Kind::TextField,
         "Text5",
         "Text5",
         {280, 574, 217, 19},
         {"2 番目の領域のリンク", "クリックすると、2 番目の領域のリンクと二つの角を表示します"}},
    };
    // Slot 0 already stands in the list above, ahead of Text4 and Text5 in Tab order, so this
    // starts at 1. Rows are 22 apart and fields 21 high, which leaves a one-pixel gap: slot 1 lies
    // at 286, slot 2 at 308.
    for (int k = 1; k < quenby::STAGING_SLOT_COUNT; ++k)
        rows.push_back({Kind::TextField,
                        indexed("Text2", k),
                        "",
                        {176, 264 + 22 * k, 200, 21},
                        {counted("矩形の行", k), kStagedLine}});
    // Pushed between the two loops so that Tab reaches it after the last staging slot and before
    // Text3(1).
    rows.push_back({Kind::Button,
                    "Command4",
                    "dainyuu",
                    {464, 8, 80, 24},
                    {"代入", "預かった矩形の行を、領域ごとのリンクと二つの角に分けます"}});
    // The bound must match the size of text3: a further row would find no bytes in create, and a
    // missing one would fail the pointer lookup there.
    for (int k = 1; k < 5; ++k)
        rows.push_back({Kind::TextField,
                        indexed("Text3", k),
                        "Text3",
                        {392, 264 + 22 * k, 120, 21},
                        {counted("未使用の欄", k), kUnused}});
    rows.insert(rows.end(),
                {
                    {Kind::Button,
                     "Command5",
                     "seisei",
                     {552, 8, 80, 24},
                     {"生成", "領域から HTML のページを書き出します"}},
                    {Kind::TextField, "Text6", "Text6", {279, 597, 190, 26}, {"2 番目の領域の最初の角", ""}},
                    {Kind::TextField,
                     "Text7",
                     "Text7",
                     {285, 627, 200, 19},
                     {"2 番目の領域の二つ目の角と行の残り", ""}},
                    {Kind::List, "List2", "", {384, 40, 200, 80}, {"未使用の一覧", kUnused}},
                    {Kind::List,
                     "List3",
                     "",
                     {6, 92, 311, 52},
                     {"書き出した領域のプレビュー", "書き出した領域ごとに 1 行を並べます"}},
                    {Kind::Button,
                     "Command6",
                     "Command6",
                     {66, 245, 67, 17},
                     {"コマンド ライン引数の表示", "コマンド ラインで渡された引数をメッセージで表示します"}},
                    {Kind::PictureBox, "Picture3", "", {520, 264, 64, 64}, {"未使用の画像", kUnused}},
                });
    return rows;
}

// A staging slot behind its field: it shows the slot's line, and what is
// typed there takes the line's place in the slot, never in the file's lines
// or in the fields cut from it.
class SlotBytes final : public toolkit::FieldBytes {
  public:
    explicit SlotBytes(quenby::SharedBytes &slot) : slot(slot) {}
    // Reads the slot anew on each call, so a refresh of the field after the read step shows the
    // new line.
    std::string_view bytes() const override { return slot; }
    void typed(std::string bytes) override { slot = quenby::SharedBytes(std::move(bytes)); }

  private:
    quenby::SharedBytes &slot;
};

} // namespace

const std::vector<HiddenControlRow> &hiddenControlTable()
{
    // Built on the first call and kept, so callers may hold the reference for the rest of the
    // program.
    static const std::vector<HiddenControlRow> table = makeTable();
    return table;
}

void HiddenControls::create(toolkit::Window &window, quenby::ConversionChain &chain)
{
    // The fields' bytes, by name; a field whose bytes are not the chain's starts
    // with its caption.
    std::map<std::string, toolkit::FieldBytes *> bytes;
    // The vector owns the object and the map only points to it. Growth of the vector moves the
    // owning pointers, not the objects, so the map's entries stay valid.
    const auto keep = [&](const std::string &name, std::unique_ptr<toolkit::FieldBytes> field) {
        bytes[name] = field.get();
        fieldBytes.push_back(std::move(field));
    };
    const auto ofString = [](std::string &text) { return std::make_unique<toolkit::StringBytes>(text); };
    keep("Text1", ofString(chain.inputPath));
    // The first entry names std::pair so that the element type can be deduced; the braced ones
    // after it take the same type.
    for (auto [name, text] :
         {std::pair{"Text4", &text4}, {"Text5", &text5}, {"Text6", &text6}, {"Text7", &text7}})
        keep(name, ofString(*text));
    for (int k = 0; k < quenby::STAGING_SLOT_COUNT; ++k)
        keep(indexed("Text2", k),
             std::make_unique<SlotBytes>(chain.state.stagingSlots[static_cast<std::size_t>(k)]));
    for (std::size_t k = 0; k < text3.size(); ++k)
        keep(indexed("Text3", static_cast<int>(k)), ofString(text3[k]));

    std::map<std::string, toolkit::Control *> made;
    for (const HiddenControlRow &row : hiddenControlTable()) {
        switch (row.kind) {
        case Kind::Button:
            made[row.name] = &window.addButton(row.name, row.caption, row.where);
            break;
        case Kind::TextField: {
            // A text field row without registered bytes throws here, before any control is made
            // for it.
            toolkit::FieldBytes &field = *bytes.at(row.name);
            // Text1 and the Text2 rows have empty captions, so the chain's path and slots are not
            // overwritten. Text4 starts out holding "Text4", set before the field is made.
            if (!row.caption.empty())
                field.typed(row.caption);
            made[row.name] = &window.addTextField(row.name, field, row.where);
            break;
        }
        case Kind::List:
            made[row.name] = &window.addList(row.name, row.where);
            break;
        case Kind::PictureBox:
            made[row.name] = &window.addPictureBox(row.name, row.where, toolkit::PictureFocus::TabStop);
            break;
        }
        // Every case above must have stored its control under this name; otherwise the lookup
        // would insert a null pointer and call through it.
        made[row.name]->setSpoken(row.spoken);
    }
    // The control type is deduced from the pointer being filled. An unknown name throws from at(),
    // and a control of another kind gives a null cast and the logic_error, so no pointer is
    // silently left null.
    const auto as = [&made]<typename Control>(const std::string &name, Control *&into) {
        into = dynamic_cast<Control *>(made.at(name));
        if (!into)
            throw std::logic_error("the control table has no " + name + " of its kind");
    };
    // Each pair carries the address of a member pointer, so the lookup writes the member itself.
    // The pairs of one list must share a type, hence a separate loop for each kind of control.
    for (auto [name, into] : {std::pair{"Command1", &Command1},
                              {"Command2", &Command2},
                              {"Command3", &Command3},
                              {"Command4", &Command4},
                              {"Command5", &Command5},
                              {"Command6", &Command6}})
        as(name, *into);
    for (auto [name, into] : {std::pair{"Text1", &Text1},
                              {"Text4", &Text4},
                              {"Text5", &Text5},
                              {"Text6", &Text6},
                              {"Text7", &Text7}})
        as(name, *into);
    for (int k = 0; k < quenby::STAGING_SLOT_COUNT; ++k)
        as(indexed("Text2", k), Text2[static_cast<std::size_t>(k)]);
    for (std::size_t k = 0; k < Text3.size(); ++k)
        as(indexed("Text3", static_cast<int>(k)), Text3[k]);
    for (auto [name, into] : {std::pair{"List1", &List1}, {"List2", &List2}, {"List3", &List3}})
        as(name, *into);
    as("Picture3", Picture3);
}
