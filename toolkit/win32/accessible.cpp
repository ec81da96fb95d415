#include "toolkit/win32/accessible.h"

#include "toolkit/win32/accessibility_library.h"

#include <oleacc.h>

#include <atomic>

namespace toolkit::win32 {
namespace {

// The control's own accessible object, over the system's account of it.
class SpokenObject final : public IAccessible {
  public:
    SpokenObject(SpokenControl control, IAccessible *standard)
        : control(std::move(control)), standard(standard)
    {}
    ~SpokenObject()
    {
        if (standard)
            standard->Release();
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **out) override
    {
        if (!out)
            return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible *>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                     UINT *) override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override
    {
        *parent = nullptr;
        return standard ? standard->get_accParent(parent) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *count) override
    {
        if (!control.parts.empty()) {
            *count = static_cast<LONG>(control.parts.size());
            return S_OK;
        }
        *count = 0;
        return standard ? standard->get_accChildCount(count) : S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **out) override
    {
        *out = nullptr;
        if (part(child))
            return S_FALSE; // an element without an object of its own
        return standard && control.parts.empty() ? standard->get_accChild(child, out) : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        return spokenText(child, &Spoken::name, &IAccessible::get_accName, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        if (part(child))
            return textOut({}, value);
        return delegate(&IAccessible::get_accValue, child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override
    {
        return spokenText(child, &Spoken::description, &IAccessible::get_accDescription, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        if (const SpokenPart *p = part(child)) {
            *role =
                number(p->kind == SpokenPart::Kind::Button ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_STATICTEXT);
            return S_OK;
        }
        return delegate(&IAccessible::get_accRole, child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        if (const SpokenPart *p = part(child)) {
            *state = number(p->kind == SpokenPart::Kind::Text ? STATE_SYSTEM_READONLY : 0);
            return S_OK;
        }
        return delegate(&IAccessible::get_accState, child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override
    {
        return part(child) ? textOut({}, help) : delegate(&IAccessible::get_accHelp, child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, LONG *topic) override
    {
        *file = nullptr;
        *topic = 0;
        return standard && !part(child) ? standard->get_accHelpTopic(file, child, topic) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *keys) override
    {
        return part(child) ? textOut({}, keys) : delegate(&IAccessible::get_accKeyboardShortcut, child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *focus) override
    {
        focus->vt = VT_EMPTY;
        return standard ? standard->get_accFocus(focus) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *selection) override
    {
        selection->vt = VT_EMPTY;
        return standard ? standard->get_accSelection(selection) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        if (const SpokenPart *p = part(child))
            return textOut(p->kind == SpokenPart::Kind::Button ? "Press" : "", action);
        return delegate(&IAccessible::get_accDefaultAction, child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return standard && !part(child) ? standard->accSelect(flags, child) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long *x, long *y, long *width, long *height, VARIANT child) override
    {
        if (const SpokenPart *p = part(child)) {
            const int s = control.scale;
            POINT corner{p->where.x * s, p->where.y * s};
            ClientToScreen(control.hwnd, &corner);
            *x = corner.x;
            *y = corner.y;
            *width = p->where.width * s;
            *height = p->where.height * s;
            return S_OK;
        }
        return standard ? standard->accLocation(x, y, width, height, child) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override
    {
        end->vt = VT_EMPTY;
        const LONG count = static_cast<LONG>(control.parts.size());
        if (count == 0 || (!isSelf(start) && !part(start)))
            return standard ? standard->accNavigate(direction, start, end) : S_FALSE;
        LONG to = 0;
        if (isSelf(start))
            to = direction == NAVDIR_FIRSTCHILD ? 1 : direction == NAVDIR_LASTCHILD ? count : 0;
        else if (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN || direction == NAVDIR_RIGHT)
            to = start.lVal + 1;
        else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP || direction == NAVDIR_LEFT)
            to = start.lVal - 1;
        if (to < 1 || to > count)
            return isSelf(start) && standard ? standard->accNavigate(direction, start, end) : S_FALSE;
        *end = number(to);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT *hit) override
    {
        POINT at{x, y};
        ScreenToClient(control.hwnd, &at);
        const int s = control.scale;
        for (std::size_t i = control.parts.size(); i-- > 0;) {
            const Rect &r = control.parts[i].where;
            if (at.x >= r.x * s && at.x < (r.x + r.width) * s && at.y >= r.y * s &&
                at.y < (r.y + r.height) * s) {
                *hit = number(static_cast<LONG>(i + 1));
                return S_OK;
            }
        }
        hit->vt = VT_EMPTY;
        return standard ? standard->accHitTest(x, y, hit) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        if (const SpokenPart *p = part(child)) {
            if (p->kind != SpokenPart::Kind::Button)
                return DISP_E_MEMBERNOTFOUND;
            PostMessageW(control.hwnd, control.pressMessage, static_cast<WPARAM>(child.lVal - 1), 0);
            return S_OK;
        }
        return standard ? standard->accDoDefaultAction(child) : DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  private:
    static bool isSelf(const VARIANT &child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
    const SpokenPart *part(const VARIANT &child) const
    {
        if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > static_cast<LONG>(control.parts.size()))
            return nullptr;
        return &control.parts[static_cast<std::size_t>(child.lVal - 1)];
    }
    // A part's text from the table, the control's own where the table gives
    // it one, the standard object's otherwise.
    HRESULT spokenText(VARIANT child, std::string Spoken::*field,
                       HRESULT (STDMETHODCALLTYPE IAccessible::*standardText)(VARIANT, BSTR *), BSTR *out)
    {
        if (const SpokenPart *p = part(child))
            return textOut(p->spoken.*field, out);
        if (isSelf(child) && !(control.self.*field).empty())
            return textOut(control.self.*field, out);
        return delegate(standardText, child, out);
    }
    template <typename Out>
    HRESULT delegate(HRESULT (STDMETHODCALLTYPE IAccessible::*call)(VARIANT, Out *), VARIANT child, Out *out)
    {
        if (!standard) {
            *out = Out{};
            return S_FALSE;
        }
        return (standard->*call)(child, out);
    }

    SpokenControl control;
    IAccessible *standard;
    std::atomic<ULONG> references{1};
};

} // namespace

bool asksForAccessibleObject(UINT message, LPARAM lParam)
{
    return message == WM_GETOBJECT && static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT;
}

LRESULT accessibleObjectFor(const SpokenControl &control, WPARAM wParam)
{
    const AccessibilityLibrary &l = accessibilityLibrary();
    if (!l.lresultFromObject || !l.createStandard || !l.allocString)
        return 0;
    IAccessible *standard = nullptr;
    if (FAILED(l.createStandard(control.hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                reinterpret_cast<void **>(&standard))))
        standard = nullptr;
    auto *object = new SpokenObject(control, standard);
    const LRESULT answer = l.lresultFromObject(__uuidof(IAccessible), wParam, object);
    object->Release();
    return answer;
}

} // namespace toolkit::win32
