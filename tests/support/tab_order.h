// The names of the window's hidden controls in the order Tab visits them,
// written out rather than read from the window's own table, so that a row
// out of place there fails the tests that walk the focus.
#pragma once

inline constexpr const char *kTabOrder[] = {
    "Command1", "List1",    "Command2", "Text1",    "Command3",  "Text2(0)",  "Text3(0)",
    "Text4",    "Text5",    "Text2(1)", "Text2(2)", "Text2(3)",  "Text2(4)",  "Text2(5)",
    "Text2(6)", "Text2(7)", "Text2(8)", "Text2(9)", "Text2(10)", "Text2(11)", "Text2(12)",
    "Command4", "Text3(1)", "Text3(2)", "Text3(3)", "Text3(4)",  "Command5",  "Text6",
    "Text7",    "List2",    "List3",    "Command6", "Picture3",
};
