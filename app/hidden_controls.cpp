#include "app/hidden_controls.h"

#include <QString>
#include <algorithm>

namespace {

QPushButton *button(QWidget *form, const char *caption, QRect where)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), form);
    b->setGeometry(where);
    // Outside a dialog a push button ignores Enter unless it is auto-default.
    b->setAutoDefault(true);
    return b;
}

template <typename Control> Control *placed(Control *control, QRect where)
{
    control->setGeometry(where);
    return control;
}

ByteField *field(QWidget *form, const char *initial, QRect where)
{
    return placed(new ByteField(std::string(initial), form), where);
}

QListWidget *list(QWidget *form, QRect where)
{
    auto *l = new QListWidget(form);
    l->setGeometry(where);
    return l;
}

QLineEdit *plainField(QWidget *form, QRect where)
{
    auto *f = new QLineEdit(QStringLiteral("Text3"), form);
    f->setGeometry(where);
    return f;
}

} // namespace

HiddenControls createHiddenControls(QWidget *form, std::string *inputPath,
                                    std::array<std::string, 13> &stagingSlots)
{
    // The client area is 162 x 191; everything here lies right of it or below
    // it, except Text1 and List3, which the panel covers.
    HiddenControls c;
    c.Command1 = button(form, "ﾄﾞﾛｯﾌﾟを許可", {176, 8, 120, 24});
    c.List1 = list(form, {176, 40, 200, 80});
    c.Command2 = button(form, "終了", {304, 8, 64, 24});
    c.Text1 = placed(new ByteField(inputPath, form), {12, 173, 267, 32});
    c.Command3 = button(form, "yomikomi", {376, 8, 80, 24});
    c.Text2[0] = placed(new ByteField(&stagingSlots[0], form), {176, 264, 200, 21});
    c.Text3[0] = plainField(form, {392, 264, 120, 21});
    c.Text4 = field(form, "Text4", {268, 552, 219, 21});
    c.Text5 = field(form, "Text5", {280, 574, 217, 19});
    for (int k = 1; k < 13; ++k)
        c.Text2[k] = placed(new ByteField(&stagingSlots[k], form), {176, 264 + 22 * k, 200, 21});
    c.Command4 = button(form, "dainyuu", {464, 8, 80, 24});
    for (int k = 1; k < 5; ++k)
        c.Text3[k] = plainField(form, {392, 264 + 22 * k, 120, 21});
    c.Command5 = button(form, "seisei", {552, 8, 80, 24});
    c.Text6 = field(form, "Text6", {279, 597, 190, 26});
    c.Text7 = field(form, "Text7", {285, 627, 200, 19});
    c.List2 = list(form, {384, 40, 200, 80});
    c.List3 = list(form, {6, 92, 311, 52});
    c.Command6 = button(form, "Command6", {66, 245, 67, 17});
    c.Picture3 = new QWidget(form);
    c.Picture3->setGeometry(520, 264, 64, 64);
    c.Picture3->setFocusPolicy(Qt::TabFocus);
    return c;
}

void appendEntry(QListWidget *list, const std::string &bytes)
{
    // The list lays out what it shows; an entry of many megabytes (a map
    // file's long link) would hold the window up for seconds, so it shows only
    // as much as a text field holds. The entry keeps every byte all the same.
    constexpr std::size_t shownLimit = 32767;
    const auto shown = std::min(bytes.size(), shownLimit);
    auto *item = new QListWidgetItem(QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(shown)));
    item->setData(Qt::UserRole, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    list->addItem(item);
}
