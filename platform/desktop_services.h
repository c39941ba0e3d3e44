#pragma once

// What the programs need of the desktop beyond their own windows: starting documents, links and programs,
// driving the keyboard of other programs (key strokes, system-wide hot keys, the keyboard layout) and
// reading their selection. Each is an interface with the implementation of the running desktop installed
// at start-up; until then (and headless) a null service answers that nothing can be done. Tests install
// the recording fakes.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <map>
#include <vector>

namespace wf {

// ---- starting documents and programs ----

class ShellLauncher {
public:
    virtual ~ShellLauncher() = default;
    // Opens a document, folder or link with the desktop's handler; false when none took it.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // Starts a program with an argument list (never through a shell); false when it could not start.
    virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
};

// Opens through the desktop's "xdg-open" and starts programs detached.
class DesktopShellLauncher : public ShellLauncher {
public:
    bool OpenUrl(const QUrl& url) override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;
};

class RecordingShellLauncher : public ShellLauncher {
public:
    bool OpenUrl(const QUrl& url) override {
        Urls.push_back(url);
        return Accept;
    }
    bool StartProgram(const QString& program, const QStringList& arguments) override {
        Programs.push_back({program, arguments});
        return Accept;
    }
    struct Start {
        QString Program;
        QStringList Arguments;
    };
    std::vector<QUrl> Urls;
    std::vector<Start> Programs;
    bool Accept = true;
};

// The launcher in use (a DesktopShellLauncher until another is installed); installing null puts it back.
ShellLauncher& InstalledShellLauncher();
void InstallShellLauncher(ShellLauncher* launcher);

// ---- the keyboard of the desktop ----

// Key codes are the classic virtual-key numbers the settings store ('A'..'Z' and '0'..'9' as their
// characters, 112..123 F1..F12, 16 Shift, 17 Ctrl, 18 Alt, 13 Enter ...).
struct TKeyStroke {
    int VirtualKey = 0; // 0 when Character is the key to type
    QChar Character;    // typed with the current layout's key for it
    bool Down = true;
    bool AutoShift = true; // a Character may get the Shift its layout key needs
    bool operator==(const TKeyStroke&) const = default;
};

struct TKeyboardState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool CapsLock = false;
};

// System-wide hot-key modifier bits.
inline constexpr int HotKeyModAlt = 1;
inline constexpr int HotKeyModControl = 2;
inline constexpr int HotKeyModShift = 4;

class KeyboardService {
public:
    virtual ~KeyboardService() = default;
    // Sends the strokes to the program that has the focus; false when they cannot be sent.
    virtual bool SendKeys(const std::vector<TKeyStroke>& strokes) = 0;
    virtual TKeyboardState State() const = 0;
    // Registers a system-wide hot key under the id; false when it is taken or cannot be registered.
    virtual bool RegisterHotKey(int id, int modifiers, int virtualKey) = 0;
    virtual void UnregisterHotKey(int id) = 0;
    // The current keyboard layout (group), 0 when it cannot be told.
    virtual quint64 KeyboardLayout() const = 0;
    // Makes the layout the current one; false where layouts cannot be switched (nothing changes).
    virtual bool SetKeyboardLayout(quint64 layout) {
        (void)layout;
        return false;
    }
    // Called with the id when a registered hot key is pressed.
    std::function<void(int id)> OnHotKey;
};

// No keyboard to drive: nothing is sent, no hot key can be registered, no modifier is down.
class NullKeyboardService : public KeyboardService {
public:
    bool SendKeys(const std::vector<TKeyStroke>&) override { return false; }
    TKeyboardState State() const override { return {}; }
    bool RegisterHotKey(int, int, int) override { return false; }
    void UnregisterHotKey(int) override {}
    quint64 KeyboardLayout() const override { return 0; }
};

// Records what it is asked; keys listed in Taken cannot be registered.
class FakeKeyboardService : public KeyboardService {
public:
    bool SendKeys(const std::vector<TKeyStroke>& strokes) override {
        Sent.insert(Sent.end(), strokes.begin(), strokes.end());
        if (OnSend) OnSend(strokes);
        return true;
    }
    TKeyboardState State() const override { return Keys; }
    bool RegisterHotKey(int id, int modifiers, int virtualKey) override {
        for (const auto& [m, k] : Taken)
            if (m == modifiers && k == virtualKey) return false;
        Registered[id] = {modifiers, virtualKey};
        ++Registrations;
        return true;
    }
    void UnregisterHotKey(int id) override { Registered.erase(id); }
    quint64 KeyboardLayout() const override { return Layout; }
    bool SetKeyboardLayout(quint64 layout) override {
        Layout = layout;
        ++LayoutSwitches;
        return true;
    }

    std::vector<TKeyStroke> Sent;
    std::function<void(const std::vector<TKeyStroke>&)> OnSend;
    TKeyboardState Keys;
    std::vector<std::pair<int, int>> Taken;           // (modifiers, key) held by other programs
    std::map<int, std::pair<int, int>> Registered;    // id -> (modifiers, key)
    int Registrations = 0;
    quint64 Layout = 0;
    int LayoutSwitches = 0;
};

// The service in use (a NullKeyboardService until another is installed); installing null puts it back.
KeyboardService& InstalledKeyboardService();
void InstallKeyboardService(KeyboardService* service);

} // namespace wf
