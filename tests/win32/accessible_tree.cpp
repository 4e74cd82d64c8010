/*
 * Copies what Active Accessibility reports into plain AccessibleNode values, which stay usable
 * after the COM objects are released. The public readers take a client object, or fetch one for a
 * window, and hand it to readNode, which walks the children recursively. A failed call leaves an
 * empty string, a zero or an empty node, so trouble shows as a thinner tree and not as an error.
 */
#include "accessible_tree.h"

#include "ui/win32/window/wide_text.h"

#include <oleacc.h>

#include <sstream>

namespace behaviour {

namespace {
// The getter comes in as a member pointer, so one helper serves name, value and shortcut.
// CHILDID_SELF asks about the object itself, another number about an element it answers for.
std::string readString(IAccessible& object, LONG child,
                       HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, BSTR*)) {
    VARIANT id{};
    id.vt = VT_I4;
    id.lVal = child;
    BSTR text = nullptr;
    if (FAILED((object.*getter)(id, &text)) || text == nullptr)
        return {};
    // The caller of a getter owns the BSTR, so the text is copied first and then freed.
    std::string result = ui::win32::narrow(std::wstring_view(text, SysStringLen(text)));
    SysFreeString(text);
    return result;
}

long readLong(IAccessible& object, LONG child,
              HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, VARIANT*)) {
    VARIANT id{};
    id.vt = VT_I4;
    id.lVal = child;
    VARIANT out{};
    if (FAILED((object.*getter)(id, &out)) || out.vt != VT_I4)
        return 0;
    return out.lVal;
}

AccessibleNode readNode(IAccessible& object, LONG child, Reading reading = Reading::Whole) {
    AccessibleNode node;
    node.role = readLong(object, child, &IAccessible::get_accRole);
    node.name = readString(object, child, &IAccessible::get_accName);
    node.value = readString(object, child, &IAccessible::get_accValue);
    // A Text reading ends here, without state, place or children. Only Whole readings reach the
    // recursion below, which can therefore rely on the default.
    if (reading == Reading::Text)
        return node;
    node.state = readLong(object, child, &IAccessible::get_accState);
    node.shortcut = readString(object, child, &IAccessible::get_accKeyboardShortcut);
    VARIANT id{};
    id.vt = VT_I4;
    id.lVal = child;
    long left = 0, top = 0, width = 0, height = 0;
    if (SUCCEEDED(object.accLocation(&left, &top, &width, &height, id)))
        node.place = RECT{left, top, left + width, top + height};
    // An element addressed by number has no object of its own; asking for children here would list
    // its parent's again and recurse without end.
    if (child != CHILDID_SELF)
        return node;

    long count = 0;
    if (FAILED(object.get_accChildCount(&count)) || count <= 0)
        return node;
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    long obtained = 0;
    if (FAILED(AccessibleChildren(&object, 0, count, children.data(), &obtained)))
        return node;
    // Fewer children may be obtained than were counted, so only the filled entries are read.
    for (long i = 0; i < obtained; ++i) {
        VARIANT& entry = children[static_cast<std::size_t>(i)];
        // A child arrives either as an object of its own, read as itself, or as a number that the
        // parent object answers for.
        if (entry.vt == VT_DISPATCH && entry.pdispVal != nullptr) {
            IAccessible* inner = nullptr;
            if (SUCCEEDED(entry.pdispVal->QueryInterface(__uuidof(IAccessible),
                                                         reinterpret_cast<void**>(&inner)))) {
                node.children.push_back(readNode(*inner, CHILDID_SELF));
                inner->Release();
            }
        } else if (entry.vt == VT_I4) {
            node.children.push_back(readNode(object, entry.lVal));
        }
        // Drops the reference held by the entry; the one gained through QueryInterface was
        // released separately.
        VariantClear(&entry);
    }
    return node;
}
} // namespace

void joinComApartment() {
    static const HRESULT joined = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)joined;
}

namespace {
// Passes a reference to the caller, who must release it; null when the window gives no object.
IAccessible* clientObject(HWND window) {
    joinComApartment();
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}
} // namespace

AccessibleNode readAccessibleTree(IAccessible& object, Reading reading) {
    return readNode(object, CHILDID_SELF, reading);
}

AccessibleNode readAccessibleTree(HWND window, Reading reading) {
    IAccessible* object = clientObject(window);
    if (object == nullptr)
        return {};
    AccessibleNode node = readAccessibleTree(*object, reading);
    object->Release();
    return node;
}

// Child numbers start at 1, since 0 is the object itself. The rectangle must match exactly and the
// first match wins; a child that cannot be located is passed over.
AccessibleNode readAccessibleElementAt(IAccessible& object, const RECT& place, Reading reading) {
    long count = 0;
    if (FAILED(object.get_accChildCount(&count)))
        return {};
    for (LONG child = 1; child <= count; ++child) {
        VARIANT id{};
        id.vt = VT_I4;
        id.lVal = child;
        long left = 0, top = 0, width = 0, height = 0;
        if (FAILED(object.accLocation(&left, &top, &width, &height, id)))
            continue;
        const RECT located{left, top, left + width, top + height};
        if (EqualRect(&located, &place) != FALSE)
            return readNode(object, child, reading);
    }
    return {};
}

// The list keeps the reference, so callers must not release what they get. A null result is not
// stored, and the window is asked again next time.
IAccessible* AccessibleObjects::of(HWND window) {
    for (const auto& [kept, object] : objects_) {
        if (kept == window)
            return object;
    }
    IAccessible* object = clientObject(window);
    if (object != nullptr)
        objects_.emplace_back(window, object);
    return object;
}

void AccessibleObjects::release() {
    for (const auto& entry : objects_)
        entry.second->Release();
    // Emptying the list lets release() run again, as it does in the destructor, without releasing
    // an object twice.
    objects_.clear();
}

std::string roleName(long role) {
    wchar_t text[64]{};
    GetRoleTextW(static_cast<DWORD>(role), text, 64);
    return ui::win32::narrow(text);
}

// Each line ends in a newline and each level indents by two spaces, so the children's texts can
// simply be appended.
std::string describeTree(const AccessibleNode& node, int depth) {
    std::ostringstream out;
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << roleName(node.role) << " \""
        << node.name << '"';
    if (!node.value.empty())
        out << " value \"" << node.value << '"';
    if (!node.shortcut.empty())
        out << " shortcut " << node.shortcut;
    if (node.invisible())
        out << " invisible";
    if ((node.state & STATE_SYSTEM_UNAVAILABLE) != 0)
        out << " unavailable";
    if ((node.state & STATE_SYSTEM_FOCUSED) != 0)
        out << " focused";
    out << " at " << node.place.left << ',' << node.place.top << ' '
        << node.place.right - node.place.left << 'x' << node.place.bottom - node.place.top << '\n';
    for (const AccessibleNode& child : node.children)
        out << describeTree(child, depth + 1);
    return out.str();
}

} // namespace behaviour
