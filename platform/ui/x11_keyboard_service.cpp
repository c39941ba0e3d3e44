/*
 * Turns virtual key numbers into X key symbols and these into keycodes, which serve both to fake
 * key strokes through XTEST and to grab hot keys on the root window. RegisterHotKey keeps a
 * granted grab in m_grabs; a key press then comes through nativeEventFilter, which Create installs
 * on the application, and is matched against that map to call OnHotKey. Modifiers and layout are
 * asked of XKB at every call and not cached. The refusals of a grab are counted in a file-level
 * variable, since an Xlib error handler gets no context of its own.
 */
#include "platform/ui/x11_keyboard_service.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <array>

namespace wf {

namespace {

Display* asDisplay(void* display) { return static_cast<Display*>(display); }

// The X key symbol of a virtual key; NoSymbol when there is none.
KeySym keysymOf(int virtualKey) {
    // The symbols are the lower-case ones: 'C' gives XK_a + 2, the key c. Shift is a stroke or a
    // modifier of its own.
    if (virtualKey >= 'A' && virtualKey <= 'Z') return XK_a + (virtualKey - 'A');
    if (virtualKey >= '0' && virtualKey <= '9') return XK_0 + (virtualKey - '0');
    // The function keys are consecutive in both numberings: 123 gives XK_F1 + 11, which is F12.
    if (virtualKey >= 112 && virtualKey <= 135) return XK_F1 + (virtualKey - 112);
    switch (virtualKey) {
    case 8: return XK_BackSpace;
    case 9: return XK_Tab;
    case 13: return XK_Return;
    case 16: return XK_Shift_L;
    case 17: return XK_Control_L;
    case 18: return XK_Alt_L;
    case 27: return XK_Escape;
    case 32: return XK_space;
    case 33: return XK_Prior;
    case 34: return XK_Next;
    case 35: return XK_End;
    case 36: return XK_Home;
    case 37: return XK_Left;
    case 38: return XK_Up;
    case 39: return XK_Right;
    case 40: return XK_Down;
    case 45: return XK_Insert;
    case 46: return XK_Delete;
    // Punctuation goes by the unshifted symbol of a US keyboard. Where the current mapping has no
    // key with that symbol, keycodeOf gives 0.
    case 186: return XK_semicolon;
    case 187: return XK_equal;
    case 188: return XK_comma;
    case 189: return XK_minus;
    case 190: return XK_period;
    case 191: return XK_slash;
    case 192: return XK_grave;
    case 219: return XK_bracketleft;
    case 220: return XK_backslash;
    case 221: return XK_bracketright;
    case 222: return XK_apostrophe;
    default: return NoSymbol;
    }
}

// Alt is taken to be Mod1. Bits other than these three are dropped, and nativeEventFilter compares
// the same three.
unsigned modifierMask(int modifiers) {
    unsigned mask = 0;
    if (modifiers & HotKeyModShift) mask |= ShiftMask;
    if (modifiers & HotKeyModControl) mask |= ControlMask;
    if (modifiers & HotKeyModAlt) mask |= Mod1Mask;
    return mask;
}

// The Lock (Caps Lock) and Mod2 (Num Lock) variants a grab is taken with.
constexpr std::array<unsigned, 4> LockVariants{0, LockMask, Mod2Mask, LockMask | Mod2Mask};

// A grab another client holds is refused asynchronously with BadAccess: the errors of a synchronous
// round trip are caught here.
int g_grabErrors = 0;
// While installed it also swallows errors other than BadAccess; Xlib's default handler would end
// the program.
int recordError(Display*, XErrorEvent* error) {
    if (error->error_code == BadAccess) ++g_grabErrors;
    return 0;
}

} // namespace

// The filter is handed to Qt as a plain pointer, so the destructor has to take it out again.
std::unique_ptr<X11KeyboardService> X11KeyboardService::Create() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display()) return nullptr;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(x11->display(), &eventBase, &errorBase, &major, &minor)) return nullptr;
    std::unique_ptr<X11KeyboardService> service(new X11KeyboardService(x11->display()));
    qGuiApp->installNativeEventFilter(service.get());
    return service;
}

X11KeyboardService::X11KeyboardService(void* display) : m_display(display) {}

// UnregisterHotKey erases its entry, so the loop ends with an empty map.
X11KeyboardService::~X11KeyboardService() {
    while (!m_grabs.empty()) UnregisterHotKey(m_grabs.begin()->first);
    if (qGuiApp) qGuiApp->removeNativeEventFilter(this);
}

// Gives 0 both for an unknown virtual key and for a symbol that no key carries. X keycodes start
// at 8, so 0 cannot be a real key.
unsigned X11KeyboardService::keycodeOf(int virtualKey) const {
    const KeySym symbol = keysymOf(virtualKey);
    return symbol == NoSymbol ? 0 : XKeysymToKeycode(asDisplay(m_display), symbol);
}

// A stroke goes by its virtual key, or by its character when that is 0. A stroke without a keycode
// is skipped, and the result is true all the same.
bool X11KeyboardService::SendKeys(const std::vector<TKeyStroke>& strokes) {
    Display* display = asDisplay(m_display);
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    for (const TKeyStroke& stroke : strokes) {
        KeyCode code = 0;
        bool needsShift = false;
        if (stroke.VirtualKey != 0) {
            code = static_cast<KeyCode>(keycodeOf(stroke.VirtualKey));
        } else if (!stroke.Character.isNull()) {
            // Latin-1 characters have the key symbol of their code.
            const KeySym symbol = stroke.Character.unicode() < 256 ? KeySym(stroke.Character.unicode())
                                                                   : KeySym(0x01000000 | stroke.Character.unicode());
            // Beyond Latin-1 the symbol is 0x01000000 plus the code: U+0416 gives 0x01000416.
            code = XKeysymToKeycode(display, symbol);
            // Shift is needed when the symbol is on the key's second level and not on its first:
            // 'A' needs it, 'a' does not. Only the first group is looked at.
            needsShift = stroke.AutoShift && code != 0 && XkbKeycodeToKeysym(display, code, 0, 0) != symbol &&
                         XkbKeycodeToKeysym(display, code, 0, 1) == symbol;
        }
        if (code == 0) continue;
        // Shift goes down before the key and up after it, so a character must be sent as a down
        // and an up stroke, or Shift stays pressed.
        if (needsShift && stroke.Down) XTestFakeKeyEvent(display, shift, True, CurrentTime);
        XTestFakeKeyEvent(display, code, stroke.Down ? True : False, CurrentTime);
        if (needsShift && !stroke.Down) XTestFakeKeyEvent(display, shift, False, CurrentTime);
    }
    // The faked events wait in Xlib's output buffer until it is flushed.
    XFlush(display);
    return true;
}

TKeyboardState X11KeyboardService::State() const {
    Display* display = asDisplay(m_display);
    TKeyboardState state;
    XkbStateRec xkb{};
    // When the query fails, the state keeps its initial values.
    if (XkbGetState(display, XkbUseCoreKbd, &xkb) == Success) {
        const unsigned mods = xkb.mods;
        state.Shift = (mods & ShiftMask) != 0;
        state.Ctrl = (mods & ControlMask) != 0;
        state.Alt = (mods & Mod1Mask) != 0;
        state.CapsLock = (xkb.locked_mods & LockMask) != 0;
    }
    return state;
}

// An earlier hot key of the same id is given up first, so after a failure the id has none.
bool X11KeyboardService::RegisterHotKey(int id, int modifiers, int virtualKey) {
    UnregisterHotKey(id);
    Display* display = asDisplay(m_display);
    const unsigned code = keycodeOf(virtualKey);
    if (code == 0) return false;
    const unsigned mask = modifierMask(modifiers);
    const Window root = DefaultRootWindow(display);
    // Errors of earlier requests are delivered to the previous handler here, so that they are not
    // counted as refused grabs.
    XSync(display, False);
    g_grabErrors = 0;
    XErrorHandler previous = XSetErrorHandler(recordError);
    for (unsigned variant : LockVariants) XGrabKey(display, int(code), mask | variant, root, False, GrabModeAsync, GrabModeAsync);
    // Waits until the server has dealt with all four grabs; their errors must arrive before the
    // previous handler is put back.
    XSync(display, False);
    XSetErrorHandler(previous);
    // One refused variant undoes all four, as the hot key would otherwise work only in some states
    // of Caps Lock and Num Lock.
    if (g_grabErrors > 0) {
        for (unsigned variant : LockVariants) XUngrabKey(display, int(code), mask | variant, root);
        XSync(display, False);
        return false;
    }
    m_grabs[id] = {code, mask};
    return true;
}

// An unknown id is ignored; RegisterHotKey relies on this for a new one.
void X11KeyboardService::UnregisterHotKey(int id) {
    const auto it = m_grabs.find(id);
    if (it == m_grabs.end()) return;
    Display* display = asDisplay(m_display);
    for (unsigned variant : LockVariants)
        XUngrabKey(display, int(it->second.keycode), it->second.mask | variant, DefaultRootWindow(display));
    XSync(display, False);
    m_grabs.erase(it);
}

// The group counts from 0, and 0 is also the answer when the query fails.
quint64 X11KeyboardService::KeyboardLayout() const {
    XkbStateRec xkb{};
    if (XkbGetState(asDisplay(m_display), XkbUseCoreKbd, &xkb) != Success) return 0;
    return xkb.group;
}

bool X11KeyboardService::SetKeyboardLayout(quint64 layout) {
    // XKB knows four groups at most.
    if (layout > 3) return false;
    Display* display = asDisplay(m_display);
    if (!XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned>(layout))) return false;
    XFlush(display);
    return true;
}

bool X11KeyboardService::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !OnHotKey) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event made by SendEvent and is no part of the type.
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS) return false;
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    // The lock bits are dropped because the grabs were taken with every variant of them: Control
    // with Num Lock, 0x14, becomes 0x04, the mask stored in m_grabs.
    const unsigned state = press->state & ~(LockMask | Mod2Mask);
    for (const auto& [id, grab] : m_grabs) {
        if (grab.keycode == press->detail && grab.mask == (state & (ShiftMask | ControlMask | Mod1Mask))) {
            // The loop is left right after the callback, so a handler may register or unregister
            // hot keys. Returning true keeps the key press from further handling by Qt.
            OnHotKey(id);
            return true;
        }
    }
    return false;
}

} // namespace wf
