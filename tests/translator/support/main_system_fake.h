/*
 * Routes what the main window asks of its surroundings to functions chosen by a test, one call at
 * a time. An override looks at its function when it is called, so a function set or cleared later
 * takes effect at the next call, and the rest goes on to the earlier system. Worker hooks work
 * separately, as signal connections tied to a named child object of the window, so that removing
 * the child removes the connection.
 */
#pragma once

// The system around the main window for tests: each seam is a function a test sets; an unset one asks the
// set the window had before (the real system's). FakeSystem(window) installs one on the window (once; the
// window owns it) and gives its functions. OnWorkerCreated and OnHtmlWorkerCreated connect one function
// to the window's worker signals, replacing the one connected before.

#include "engine/workers/html_trans_thread.h"
#include "translator/main/main_form.h"
#include "translator/main/word_processor.h"

#include <QObject>

#include <functional>

namespace wf {

// Some signatures are shorter than the overrides they serve: owner windows and the current pair
// are dropped, and the tester functions return nothing.
struct TMainSystemFunctions {
    std::function<void()> CheckUpdates;
    std::function<bool()> UsesDefaultPair;
    std::function<QDateTime()> CurrentTime;
    std::function<std::unique_ptr<TWordProcessor>()> CreateWordProcessor;
    std::function<bool()> PrintersInstalled;
    std::function<bool()> ApplicationActive;
    std::function<QString()> CopyForeignText;
    std::function<bool(THtmlFileRequest& request)> ChooseHtmlFile;
    std::function<void()> OpenTester;
    std::function<void()> OpenTesterFrequency;
    std::function<void(int pair, RichTextView* edit)> AnalyseFrequencies;
    std::function<void()> LoadAllDictionaries;
    std::function<void(int pair)> ReloadPairDictionaries;
    std::function<QString(const QString& title, bool save)> ChooseFolderFile;
    std::function<void(TfrmTesterDialog& dialog)> ShowTesterDialog;
};

// It has no Q_OBJECT macro, so it must be found with dynamic_cast rather than qobject_cast.
class TMainSystemFake final : public QObject, public TMainWindowSystem {
public:
    // Reads the window's system at construction, so it has to be built before SetSystem installs
    // it; otherwise it would forward to itself without end.
    explicit TMainSystemFake(TfrmMain& window) : QObject(&window), m_previous(window.System()) {}

    TMainSystemFunctions Functions;

    void CheckUpdates() override {
        if (Functions.CheckUpdates)
            Functions.CheckUpdates();
        else
            m_previous.CheckUpdates();
    }
    bool UsesDefaultPair() const override {
        return Functions.UsesDefaultPair ? Functions.UsesDefaultPair() : m_previous.UsesDefaultPair();
    }
    QDateTime CurrentTime() const override {
        return Functions.CurrentTime ? Functions.CurrentTime() : m_previous.CurrentTime();
    }
    std::unique_ptr<TWordProcessor> CreateWordProcessor() override {
        return Functions.CreateWordProcessor ? Functions.CreateWordProcessor()
                                             : m_previous.CreateWordProcessor();
    }
    bool PrintersInstalled() const override {
        return Functions.PrintersInstalled ? Functions.PrintersInstalled() : m_previous.PrintersInstalled();
    }
    bool ApplicationActive() const override {
        return Functions.ApplicationActive ? Functions.ApplicationActive() : m_previous.ApplicationActive();
    }
    QString CopyForeignText() override {
        return Functions.CopyForeignText ? Functions.CopyForeignText() : m_previous.CopyForeignText();
    }
    // The request is passed by reference, so the test's function can fill it in as a file dialog
    // would, and its result is returned unchanged.
    bool ChooseHtmlFile(QWidget* owner, THtmlFileRequest& request) override {
        return Functions.ChooseHtmlFile ? Functions.ChooseHtmlFile(request)
                                        : m_previous.ChooseHtmlFile(owner, request);
    }
    bool OpenTester() override {
        // The test's function has no result, so a call it handles counts as opened; a false can
        // come only from the earlier system.
        if (!Functions.OpenTester) return m_previous.OpenTester();
        Functions.OpenTester();
        return true;
    }
    bool OpenTesterFrequency() override {
        if (!Functions.OpenTesterFrequency) return m_previous.OpenTesterFrequency();
        Functions.OpenTesterFrequency();
        return true;
    }
    void AnalyseFrequencies(QWidget* owner, int pair, RichTextView* edit) override {
        if (Functions.AnalyseFrequencies)
            Functions.AnalyseFrequencies(pair, edit);
        else
            m_previous.AnalyseFrequencies(owner, pair, edit);
    }
    void LoadAllDictionaries(int currentPair) override {
        if (Functions.LoadAllDictionaries)
            Functions.LoadAllDictionaries();
        else
            m_previous.LoadAllDictionaries(currentPair);
    }
    void ReloadPairDictionaries(int pair) override {
        if (Functions.ReloadPairDictionaries)
            Functions.ReloadPairDictionaries(pair);
        else
            m_previous.ReloadPairDictionaries(pair);
    }
    QString ChooseFolderFile(QWidget* owner, const QString& title, bool save) override {
        return Functions.ChooseFolderFile ? Functions.ChooseFolderFile(title, save)
                                          : m_previous.ChooseFolderFile(owner, title, save);
    }
    void ShowTesterDialog(TfrmTesterDialog& dialog) override {
        if (Functions.ShowTesterDialog)
            Functions.ShowTesterDialog(dialog);
        else
            m_previous.ShowTesterDialog(dialog);
    }

private:
    // Held by reference and not owned, so the earlier system must live as long as calls can still
    // be forwarded to it.
    TMainWindowSystem& m_previous;
};

// The functions of the window's test system, installed on first use.
inline TMainSystemFunctions& FakeSystem(TfrmMain& window) {
    // Finding the one already installed keeps the functions set earlier and avoids stacking a
    // second fake on the first.
    for (QObject* child : window.children())
        if (auto* fake = dynamic_cast<TMainSystemFake*>(child)) return fake->Functions;
    // The window is the parent and deletes the fake, so the returned reference is good for the
    // window's lifetime.
    auto* fake = new TMainSystemFake(window);
    window.SetSystem(fake);
    return fake->Functions;
}

namespace detail {
template <typename Worker>
void connectOnly(TfrmMain& window, const char* name, void (TfrmMain::*signal)(Worker*),
                 std::function<void(Worker&)> hook) {
    // Deleting the holder breaks its connection, and deleting null does nothing on first use. The
    // search stays with direct children, where the holder is created.
    delete window.findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    // An empty hook therefore just removes the one set before.
    if (!hook) return;
    auto* holder = new QObject(&window);
    holder->setObjectName(QLatin1String(name));
    // The holder is the context object, so the connection ends with it. When the signal is emitted
    // in the holder's thread, the hook finishes before the emit returns, and can still change the
    // worker at that point.
    QObject::connect(&window, signal, holder, [hook = std::move(hook)](Worker* worker) { hook(*worker); });
}
} // namespace detail

inline void OnWorkerCreated(TfrmMain& window, std::function<void(TTranslatorThread&)> hook) {
    // The name differs from the one for HTML workers, so the two hooks can be set side by side
    // without replacing each other.
    detail::connectOnly(window, "testWorkerCreated", &TfrmMain::workerCreated, std::move(hook));
}

// Changes the setup of a worker the window is about to start (from an OnWorkerCreated function).
inline void ChangeSetup(TTranslatorThread& worker, const std::function<void(TTranslatorRunSetup&)>& change) {
    // This is a copy: the worker learns of the changes through Configure, and fields the function
    // leaves alone go back as they were.
    TTranslatorRunSetup setup = worker.setup();
    change(setup);
    worker.Configure(setup);
}

inline void OnHtmlWorkerCreated(TfrmMain& window, std::function<void(TTransThreadHTML&)> hook) {
    detail::connectOnly(window, "testHtmlWorkerCreated", &TfrmMain::htmlWorkerCreated, std::move(hook));
}

} // namespace wf
