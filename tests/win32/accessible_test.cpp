// The window as assistive technology reads it through the system's
// accessibility interface, asked as a screen reader asks: the window by its
// title, the controls by the names the program gave them, and the pictures'
// exposed hot areas as push buttons whose default action is a click, beside
// the words a picture shows.
#include "app/chrome.h"
#include "app/form1.h"
#include "win32_support.h"

#include <gtest/gtest.h>
#include <oleacc.h>

namespace {

using win32_test::widen;

// An accessible object and the element of it a test looks at.
class Accessible {
  public:
    Accessible(HWND hwnd, LONG objectId)
    {
        // By its declared identifier: the import library's symbol of the
        // same name is not the identifier's bytes.
        if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(objectId), __uuidof(IAccessible),
                                              reinterpret_cast<void **>(&object))))
            object = nullptr;
    }
    ~Accessible()
    {
        if (object)
            object->Release();
    }
    Accessible(const Accessible &) = delete;
    Accessible &operator=(const Accessible &) = delete;

    explicit operator bool() const { return object != nullptr; }

    std::wstring name(LONG child = CHILDID_SELF) const { return text(&IAccessible::get_accName, child); }
    std::wstring description(LONG child = CHILDID_SELF) const
    {
        return text(&IAccessible::get_accDescription, child);
    }
    std::wstring defaultAction(LONG child) const { return text(&IAccessible::get_accDefaultAction, child); }
    LONG role(LONG child = CHILDID_SELF) const
    {
        VARIANT role{};
        object->get_accRole(self(child), &role);
        return role.vt == VT_I4 ? role.lVal : -1;
    }
    LONG childCount() const
    {
        LONG count = -1;
        object->get_accChildCount(&count);
        return count;
    }
    RECT location(LONG child) const
    {
        long x = 0, y = 0, w = 0, h = 0;
        object->accLocation(&x, &y, &w, &h, self(child));
        return {x, y, x + w, y + h};
    }
    HRESULT press(LONG child) const { return object->accDoDefaultAction(self(child)); }

  private:
    static VARIANT self(LONG child)
    {
        VARIANT v{};
        v.vt = VT_I4;
        v.lVal = child;
        return v;
    }
    std::wstring text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR *), LONG child) const
    {
        BSTR got = nullptr;
        if ((object->*get)(self(child), &got) != S_OK || !got)
            return {};
        std::wstring copy(got, SysStringLen(got));
        SysFreeString(got);
        return copy;
    }

    IAccessible *object = nullptr;
};

class AccessibleTest : public ::testing::Test {
  protected:
    AccessibleTest() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~AccessibleTest() override { CoUninitialize(); }
};

TEST_F(AccessibleTest, APicturesExposedAreasArePushButtonsThatClickAndItsWordsAreText)
{
    auto window = win32_test::programWindow();
    toolkit::PictureBox &box =
        window->addPictureBox("Picture1", {0, 18, 162, 173}, toolkit::PictureFocus::None);
    int stopClicks = 0, hiddenClicks = 0;
    toolkit::HotArea &stop = box.addHotArea({29, 110, 50, 34});
    stop.exposeAsButton({"STOP", "ends the program"});
    stop.onClick([&] { ++stopClicks; });
    // An area the program did not expose is not there for assistive technology.
    box.addHotArea({0, 0, 10, 10}).onClick([&] { ++hiddenClicks; });
    box.addReadableText({20, 40, 120, 30}, "ここにドロップ");
    window->show();
    win32_test::settle(window->handle());

    const HWND panel = GetWindow(window->handle(), GW_CHILD);
    const Accessible read(panel, OBJID_CLIENT);
    ASSERT_TRUE(read);
    ASSERT_EQ(read.childCount(), 2);
    EXPECT_EQ(read.name(1), L"STOP");
    EXPECT_EQ(read.description(1), L"ends the program");
    EXPECT_EQ(read.role(1), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(read.defaultAction(1), L"Press");
    EXPECT_EQ(read.name(2), widen("ここにドロップ"));
    EXPECT_EQ(read.role(2), ROLE_SYSTEM_STATICTEXT);
    EXPECT_NE(read.press(2), S_OK) << "text has nothing to press";

    // Where the area lies on the screen, as a magnifier or a pointer tool needs it.
    POINT corner{29, 18 + 110};
    ClientToScreen(window->handle(), &corner);
    const RECT expected{corner.x, corner.y, corner.x + 50, corner.y + 34};
    const RECT at = read.location(1);
    EXPECT_TRUE(EqualRect(&at, &expected));

    EXPECT_EQ(read.press(1), S_OK);
    win32_test::settle(window->handle());
    EXPECT_EQ(stopClicks, 1) << "the press does what a click does";
    EXPECT_EQ(hiddenClicks, 0);
}

HWND controlNamed(HWND window, const std::string &name)
{
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t named[64] = {};
        GlobalGetAtomNameW(static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(GetPropW(child, L"QuenbyName"))),
                           named, 64);
        if (named == widen(name))
            return child;
    }
    return nullptr;
}

TEST_F(AccessibleTest, TheWindowIsNamedByItsTitleItsChromeAndEveryHiddenControlByTheProgram)
{
    Form1 form{""};
    form.formLoad();
    form.Timer1->setEnabled(false);
    form.window().show();
    const HWND hwnd = form.window().handle();
    win32_test::settle(hwnd);
    // The tool's first question makes the controls the keyboard reaches.
    const Accessible client(hwnd, OBJID_CLIENT);
    ASSERT_TRUE(client);
    EXPECT_EQ(client.name(), L"Quenby V2");
    for (const HiddenControlRow &row : hiddenControlTable()) {
        const HWND control = controlNamed(hwnd, row.name);
        ASSERT_NE(control, nullptr) << row.name;
        const Accessible read(control, OBJID_CLIENT);
        ASSERT_TRUE(read) << row.name;
        EXPECT_EQ(read.name(), widen(row.spoken.name)) << row.name;
        EXPECT_EQ(read.description(), widen(row.spoken.description)) << row.name;
    }

    const ChromeSpoken &spoken = chromeSpoken();
    const Accessible panel(controlNamed(hwnd, "Picture1"), OBJID_CLIENT);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel.childCount(), 2);
    EXPECT_EQ(panel.name(1), widen(spoken.stop.name));
    EXPECT_EQ(panel.role(1), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(panel.name(2), widen(spoken.dropPrompt));
    EXPECT_EQ(panel.role(2), ROLE_SYSTEM_STATICTEXT);

    const Accessible strip(controlNamed(hwnd, "Picture4"), OBJID_CLIENT);
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip.childCount(), 2);
    EXPECT_EQ(strip.name(1), widen(spoken.close.name));
    EXPECT_EQ(strip.name(2), widen(spoken.minimize.name));
    for (LONG part : {1, 2})
        EXPECT_EQ(strip.role(part), ROLE_SYSTEM_PUSHBUTTON) << part;
    // Of the strip's buttons only minimize leaves the test's process alive.
    EXPECT_EQ(strip.press(2), S_OK);
    win32_test::settle(hwnd);
    EXPECT_TRUE(IsIconic(hwnd)) << "the press did not minimize the window";
}

} // namespace
