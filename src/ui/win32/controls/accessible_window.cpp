/*
 * Answers a screen reader that asks about a window of the form. answerAccessibleObject makes an
 * AccessibleWindow and hands it over through LresultFromObject; from then on the reader calls that
 * object, whose name, value, shortcut, role, state and place come from an Element built anew at
 * each call. A child is known by its position, counted from 1, in ControlHost::controlsIn;
 * notifyAccessibleText sends its events with the same number, so the two must keep counting alike.
 * A child with a window of its own is handed out as its own object, while a drawn text is answered
 * for by the object of the window it is drawn on.
 */
#include "ui/win32/controls/accessible_window.h"

#include "ui/accessible_names.h"
#include "ui/layout_tree.h"
#include "ui/win32/controls/accessibility_library.h"
#include "ui/win32/controls/control_host.h"
#include "ui/win32/controls/painted_control.h"
#include "ui/win32/controls/windowed_control.h"
#include "ui/win32/window/wide_text.h"
#include "ui/win32/window/window_text.h"

#include <oleacc.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace ui::win32 {

namespace {
// What a screen reader reads of one element: the window itself, or one of its children.
struct Element {
    // An empty name, value or shortcut reaches the reader as S_FALSE with no string.
    std::wstring name;
    std::wstring value;
    std::wstring shortcut;
    // Stays as it is for the form itself and for the control kinds that describeWindow does not
    // list.
    long role = ROLE_SYSTEM_CLIENT;
    long state = 0;
    RECT place{}; // on the screen
};

// No bit set means shown and enabled; a control that shows but is disabled gets
// STATE_SYSTEM_UNAVAILABLE alone. shownChildren goes by the invisible bit when it leaves a child
// out.
long visibilityState(bool shown, bool enabled) {
    return (shown ? 0 : STATE_SYSTEM_INVISIBLE) | (enabled ? 0 : STATE_SYSTEM_UNAVAILABLE);
}

RECT clientOnScreen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    // The RECT is passed as its two corner points, hence the 2: a client area of 300 by 200 whose
    // corner lies at (50, 80) on the screen becomes 50, 80, 350, 280.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

Element describeText(const PaintedControl& text) {
    Element element;
    element.role = ROLE_SYSTEM_STATICTEXT;
    // Named as the painter draws it: with or without the accelerator marks.
    element.name = widen(
        accessibleName(text.row(), shownCaption(narrow(text.text()), text.drawsAccelMarks())));
    // The text has no window to ask, so its own flag is joined with its parent's state.
    // IsWindowVisible looks at the ancestors too, so a text on a hidden page counts as invisible
    // although its own flag is still set.
    element.state = STATE_SYSTEM_READONLY |
                    visibilityState(text.visible() && IsWindowVisible(text.parentWindow()) != 0,
                                    text.enabled());
    element.place = text.placeInParent();
    MapWindowPoints(text.parentWindow(), nullptr, reinterpret_cast<POINT*>(&element.place), 2);
    return element;
}

// Used both for an object's own window and, through element, for a windowed child, so a control
// reads the same whether it is asked for by number or through its own object.
Element describeWindow(HWND window) {
    Element element;
    element.state = visibilityState(IsWindowVisible(window) != 0, IsWindowEnabled(window) != 0);
    const WindowedControl* control = WindowedControl::fromWindow(window);
    if (control == nullptr) { // the form: its title names it
        element.name = widen(windowText(window));
        element.place = clientOnScreen(window);
        return element;
    }
    const LayoutRow& row = control->row();
    const std::string text = windowText(control->hwnd());
    element.place = control->screenPlace();
    switch (row.kind) {
    case ControlKind::Button:
        element.role = ROLE_SYSTEM_PUSHBUTTON;
        element.name = widen(accessibleName(row, shownCaption(text, true)));
        // Takes the raw window text, not the shown caption that went into the name.
        element.shortcut = widen(accessibleShortcut(text));
        break;
    case ControlKind::Edit:
    case ControlKind::SpinEdit:
        element.role = row.kind == ControlKind::Edit ? ROLE_SYSTEM_TEXT : ROLE_SYSTEM_SPINBUTTON;
        // What the box holds is its value, not a caption, so no caption is passed and the name has
        // to come from the layout row.
        element.name = widen(accessibleName(row, {}));
        element.value = widen(text);
        break;
    case ControlKind::PageControl:
        element.role = ROLE_SYSTEM_GROUPING;
        break;
    case ControlKind::TabSheet:
        element.role = ROLE_SYSTEM_PROPERTYPAGE;
        break;
    default:
        break;
    }
    if (isKeyboardStop(row))
        element.state |= STATE_SYSTEM_FOCUSABLE;
    // GetFocus knows only the focus of the calling thread, so this has to run on the thread that
    // owns the form's windows.
    if (GetFocus() == control->hwnd())
        element.state |= STATE_SYSTEM_FOCUSED;
    return element;
}

// The overload for role and state; read picks between this one and the one for strings by the type
// of the Element field.
HRESULT answerWith(LONG value, VARIANT* out) {
    if (out == nullptr)
        return E_POINTER;
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

// The string belongs to the caller, who frees it. The library is used without a test because
// answerAccessibleObject makes no object when it is missing.
HRESULT answerWith(const std::wstring& text, BSTR* out) {
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    if (text.empty())
        return S_FALSE;
    *out = accessibilityLibrary()->sysAllocString(text.c_str());
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// CHILDID_SELF is 0, which is why the children are counted from 1.
bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

VARIANT childNumber(long id) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// A COM object is deleted by its own Release, never through its interface, which therefore has
// no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// The client object of one window of the form. It keeps only the window's handle and looks
// everything up at each call, so a screen reader that holds it after the window is gone gets an
// error rather than a stale control.
class AccessibleWindow final : public IAccessible {
public:
    // Takes over the caller's reference to the standard object; the destructor gives it back.
    AccessibleWindow(HWND window, IAccessible* standard) : window_(window), standard_(standard) {}
    AccessibleWindow(const AccessibleWindow&) = delete;
    AccessibleWindow& operator=(const AccessibleWindow&) = delete;

    // The new object carries one reference, which belongs to the caller. If the system makes no
    // standard object, the pointer stays null, and the methods that forward to it test for that.
    static AccessibleWindow* create(HWND window) {
        IAccessible* standard = nullptr;
        accessibilityLibrary()->createStdAccessibleObject(
            window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard));
        return new AccessibleWindow(window, standard);
    }

    // --- IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (out == nullptr)
            return E_POINTER;
        // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all
        // three.
        if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDispatch)) ||
            IsEqualIID(iid, __uuidof(IAccessible))) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the member is gone after the delete.
        const long left = --references_;
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // --- IDispatch: a screen reader calls the IAccessible methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // --- the tree: the form's controls on this window, in the layout's order
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (!alive())
            return CO_E_OBJNOTCONNECTED;
        *count = static_cast<long>(children().size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        *out = nullptr;
        // childAt refuses CHILDID_SELF, a number past the end and a window that is gone, so each
        // of these ends in E_INVALIDARG.
        Win32Control* control = childAt(child);
        if (control == nullptr)
            return E_INVALIDARG;
        // The one reference that create gives passes to the reader, so no AddRef follows.
        if (const auto* windowed = dynamic_cast<WindowedControl*>(control)) {
            *out = create(windowed->hwnd());
            return S_OK;
        }
        return S_FALSE; // a drawn text: an element of this object, named through it
    }

    // --- what is read of the window or one of its drawn texts
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return read(child, &Element::name, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return read(child, &Element::value, value);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return read(child, &Element::shortcut, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return read(child, &Element::role, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return read(child, &Element::state, state);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        // One snapshot serves all four numbers, so they belong together. The reader wants a size,
        // not the far corner: left 100 and right 180 give a width of 80.
        const std::optional<Element> e = element(child);
        if (!e)
            return E_INVALIDARG;
        *left = e->place.left;
        *top = e->place.top;
        *width = e->place.right - e->place.left;
        *height = e->place.bottom - e->place.top;
        return S_OK;
    }

    // --- the rest as the system's own object of the window answers it
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_ ? standard_->get_accParent(parent) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
        // The standard object is asked only about the window itself: the child numbers are this
        // class's own count and mean nothing to it.
        return isSelf(child) && standard_ ? standard_->get_accDescription(child, out)
                                          : answerWith(std::wstring{}, out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* out) override {
        return answerWith(std::wstring{}, out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        *topic = 0;
        return answerWith(std::wstring{}, file);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        return standard_ ? standard_->get_accFocus(focus) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return standard_ ? standard_->get_accSelection(selection) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return isSelf(child) && standard_ ? standard_->get_accDefaultAction(child, action)
                                          : answerWith(std::wstring{}, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return isSelf(child) && standard_ ? standard_->accSelect(flags, child)
                                          : DISP_E_MEMBERNOTFOUND;
    }
    // --- pointing and stepping, over the same children that the tree gives: the system's own
    // object knows nothing of the texts that the page draws itself
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        if (end == nullptr)
            return E_POINTER;
        // Set before the exits below, so that an answer without a target leaves the reader an
        // empty variant.
        end->vt = VT_EMPTY;
        if (!alive())
            return CO_E_OBJNOTCONNECTED;
        const bool fromSelf = isSelf(start);
        // From the window itself, only its first and last child lie within this tree; its
        // neighbours are left to the system's object.
        if (fromSelf && direction != NAVDIR_FIRSTCHILD && direction != NAVDIR_LASTCHILD)
            return standard_ ? standard_->accNavigate(direction, start, end) : S_FALSE;
        ReadingStep step = ReadingStep::First;
        switch (direction) {
        case NAVDIR_FIRSTCHILD:
            break;
        case NAVDIR_LASTCHILD:
            step = ReadingStep::Last;
            break;
        // Down and right step like next, and up and left like previous: the steps follow the
        // layout's order, not the places on the screen.
        case NAVDIR_NEXT:
        case NAVDIR_DOWN:
        case NAVDIR_RIGHT:
            step = ReadingStep::Next;
            break;
        case NAVDIR_PREVIOUS:
        case NAVDIR_UP:
        case NAVDIR_LEFT:
            step = ReadingStep::Previous;
            break;
        default:
            return E_INVALIDARG;
        }
        // Only children that show are offered as targets, so a step does not land on a hidden
        // control.
        const std::optional<long> found = steppedTo(step, shownChildren(), start.lVal);
        if (!found)
            return S_FALSE;
        return give(*found, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        if (child == nullptr)
            return E_POINTER;
        child->vt = VT_EMPTY;
        if (!alive())
            return CO_E_OBJNOTCONNECTED;
        const POINT point{x, y};
        const RECT client = clientOnScreen(window_);
        if (PtInRect(&client, point) == FALSE)
            return S_FALSE;
        // The first child in the layout's order whose rectangle holds the point wins. PtInRect
        // leaves out the right and bottom edges: a child from 10 to 50 holds x = 49 but not 50.
        // Only direct children are tried; one that is a window is handed out as an object that can
        // be asked in turn.
        for (const long id : shownChildren()) {
            const std::optional<Element> e = element(childNumber(id));
            if (e && PtInRect(&e->place, point) != FALSE)
                return give(id, child);
        }
        *child = childNumber(CHILDID_SELF);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return isSelf(child) && standard_ ? standard_->accDoDefaultAction(child)
                                          : DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // Private, so that the object can end only through Release.
    ~AccessibleWindow() {
        if (standard_ != nullptr)
            standard_->Release();
    }

    // The system may give a destroyed window's handle to a new window, so a host is asked for as
    // well. This must be true before children is called, which uses the host without a test;
    // shownChildren leaves the check to its callers.
    bool alive() const { return IsWindow(window_) && ControlHost::ofWindow(window_) != nullptr; }
    std::vector<Win32Control*> children() const {
        return ControlHost::ofWindow(window_)->controlsIn(window_);
    }
    Win32Control* childAt(const VARIANT& child) const {
        // With three children, 1 gives all[0], 3 gives all[2] and 4 gives nullptr. Zero and
        // negative numbers are turned away before the cast to an unsigned index.
        if (child.vt != VT_I4 || child.lVal <= 0 || !alive())
            return nullptr;
        const std::vector<Win32Control*> all = children();
        const auto index = static_cast<std::size_t>(child.lVal - 1);
        return index < all.size() ? all[index] : nullptr;
    }
    // The ids of the children that show, in reading order (the layout's).
    std::vector<long> shownChildren() const {
        // Hidden children keep their numbers: if the second of three is hidden, the list is 1, 3.
        // The numbers therefore do not shift when a control shows or hides.
        std::vector<long> ids;
        const auto count = static_cast<long>(children().size());
        for (long id = 1; id <= count; ++id) {
            const std::optional<Element> e = element(childNumber(id));
            if (e && (e->state & STATE_SYSTEM_INVISIBLE) == 0)
                ids.push_back(id);
        }
        return ids;
    }
    // A child as pointing and stepping hand it out: a window of its own as its own object, a
    // drawn text as an element of this one.
    HRESULT give(long id, VARIANT* out) const {
        *out = childNumber(id);
        // childAt reads the number just stored in *out, so the lookup has to come before the
        // variant is turned into an object. The reference from create goes to the reader.
        if (const auto* windowed = dynamic_cast<WindowedControl*>(childAt(*out))) {
            out->vt = VT_DISPATCH;
            out->pdispVal = create(windowed->hwnd());
        }
        return S_OK;
    }
    // One property of the window or of a child, as a screen reader is given it.
    template <class Field, class Out>
    HRESULT read(const VARIANT& child, Field Element::*field, Out* out) const {
        // No element means that the window is gone or the number names no child; both are reported
        // as E_INVALIDARG.
        const std::optional<Element> e = element(child);
        return e ? answerWith((*e).*field, out) : E_INVALIDARG;
    }
    std::optional<Element> element(const VARIANT& child) const {
        if (!alive())
            return std::nullopt;
        if (isSelf(child))
            return describeWindow(window_);
        // A null control fails both casts below and so ends as no element.
        Win32Control* control = childAt(child);
        if (const auto* text = dynamic_cast<PaintedControl*>(control))
            return describeText(*text);
        if (const auto* windowed = dynamic_cast<WindowedControl*>(control))
            return describeWindow(windowed->hwnd());
        return std::nullopt;
    }

    // Starts at 1 for whoever called create, who must release it or pass it on.
    long references_ = 1;
    HWND window_;
    IAccessible* standard_;
};
#pragma GCC diagnostic pop
} // namespace

bool answerAccessibleObject(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                            LRESULT& result) {
    // Only the low 32 bits of lParam are compared, since OBJID_CLIENT is a negative LONG:
    // 0x00000000FFFFFFFC and 0xFFFFFFFFFFFFFFFC both count as -4. The library is tested last, so
    // that it is loaded only for a question this object would answer.
    if (message != WM_GETOBJECT ||
        static_cast<LONG>(static_cast<DWORD>(lParam)) != static_cast<LONG>(OBJID_CLIENT) ||
        ControlHost::ofWindow(window) == nullptr || accessibilityLibrary() == nullptr)
        return false;
    AccessibleWindow* object = AccessibleWindow::create(window);
    result = accessibilityLibrary()->lresultFromObject(__uuidof(IAccessible), wParam, object);
    object->Release(); // the result holds its own reference
    // LresultFromObject reports failure as a negative value; the message then counts as not
    // handled and the caller can pass it on.
    return result > 0;
}

// The event carries the text's place among all built controls on its window, hidden ones included:
// the third is sent as 3, which childAt resolves to the same text. A text that is not in the list
// sends nothing.
void notifyAccessibleText(const PaintedControl& text, DWORD event) {
    ControlHost* host = ControlHost::ofWindow(text.parentWindow());
    if (host == nullptr)
        return;
    const std::vector<Win32Control*> siblings = host->controlsIn(text.parentWindow());
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] == &text)
            NotifyWinEvent(event, text.parentWindow(), OBJID_CLIENT, static_cast<LONG>(i + 1));
    }
}

} // namespace ui::win32
