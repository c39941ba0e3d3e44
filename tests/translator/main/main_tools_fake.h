/*
 * Routes each tool call of the main window to a function set by a test or to the tools installed
 * earlier. FakeTools looks for a TMainToolsFake among the window's children, makes one if there is
 * none, and hands out its Functions by reference. The fake takes the earlier tools in its
 * constructor, so it has to be built before SetTools puts it in their place. Whether a function is
 * set is looked up at each call, so a test may set or clear one at any time.
 */
#pragma once

// A set of the main window's tools for tests: each tool is a function a test sets, offered while set; an
// unset one falls back to the set the window had before (the program's, where the test made the forms).
// FakeTools(window) installs one on the window (once; the window owns it) and gives its functions.

#include "translator/main/main_form.h"

#include <QFont>
#include <QObject>

#include <functional>

namespace wf {

// A default-built set holds only empty functions and so changes nothing. The functions stay until
// replaced or until the fake goes, so whatever they capture by reference has to outlive their last
// call.
struct TMainToolFunctions {
    std::function<void(int page)> OpenOptionsPage;
    std::function<void(int pair)> OpenUserDictionaries;
    std::function<void(int pair)> OpenUserDictEditor;
    std::function<void(int pair, bool save)> BackupUserDictionaries;
    std::function<void(TfraTranslationWindow& frame)> CheckSpelling;
    std::function<void()> SpellCheckOptions;
    std::function<void(TfraTranslationWindow& frame)> RemoveLineBreaks;
    std::function<void(int pair)> OpenSentenceArchive;
    std::function<void(int pair)> OpenWordsNotTranslated;
    std::function<void(int pair)> OpenInflection;
    std::function<void()> ShowAbout;
    std::function<int(int pair, const QString& sentence, const QString& translation)> AddSentencePair;
    std::function<bool(QFont& font)> ChooseFont;
};

// As a QObject child of the window it is deleted together with it.
class TMainToolsFake final : public QObject, public TMainWindowTools {
public:
    // Reads the tools while the earlier set is still installed. Taken after SetTools, the pointer
    // would lead to this object, and an unset tool would call itself without end.
    explicit TMainToolsFake(TfrmMain& window) : QObject(&window), m_previous(window.Tools()) {}

    TMainToolFunctions Functions;

    // True when either the test or the earlier set has the tool, so clearing a function does not
    // hide a tool the earlier set offers. ChooseFont has no case here; its optional result tells
    // whether anyone handled it.
    bool Offers(Tool tool) const override {
        const TMainToolFunctions& f = Functions;
        // Stays false for a tool without a case, which leaves the answer to the earlier set.
        bool set = false;
        switch (tool) {
        case Tool::OptionsPage: set = bool(f.OpenOptionsPage); break;
        case Tool::UserDictionaries: set = bool(f.OpenUserDictionaries); break;
        case Tool::UserDictEditor: set = bool(f.OpenUserDictEditor); break;
        case Tool::BackupUserDictionaries: set = bool(f.BackupUserDictionaries); break;
        case Tool::CheckSpelling: set = bool(f.CheckSpelling); break;
        case Tool::SpellCheckOptions: set = bool(f.SpellCheckOptions); break;
        case Tool::RemoveLineBreaks: set = bool(f.RemoveLineBreaks); break;
        case Tool::SentenceArchive: set = bool(f.OpenSentenceArchive); break;
        case Tool::WordsNotTranslated: set = bool(f.OpenWordsNotTranslated); break;
        case Tool::Inflection: set = bool(f.OpenInflection); break;
        case Tool::About: set = bool(f.ShowAbout); break;
        case Tool::SentencePair: set = bool(f.AddSentencePair); break;
        }
        return set || (m_previous && m_previous->Offers(tool));
    }
    // The set function runs instead of the earlier tool, not in addition to it. With neither
    // present the call does nothing; the other tools without a result follow the same rule.
    void OpenOptionsPage(int page) override {
        if (Functions.OpenOptionsPage)
            Functions.OpenOptionsPage(page);
        else if (m_previous)
            m_previous->OpenOptionsPage(page);
    }
    void OpenUserDictionaries(int pair) override {
        if (Functions.OpenUserDictionaries)
            Functions.OpenUserDictionaries(pair);
        else if (m_previous)
            m_previous->OpenUserDictionaries(pair);
    }
    void OpenUserDictEditor(int pair) override {
        if (Functions.OpenUserDictEditor)
            Functions.OpenUserDictEditor(pair);
        else if (m_previous)
            m_previous->OpenUserDictEditor(pair);
    }
    void BackupUserDictionaries(int pair, bool save) override {
        if (Functions.BackupUserDictionaries)
            Functions.BackupUserDictionaries(pair, save);
        else if (m_previous)
            m_previous->BackupUserDictionaries(pair, save);
    }
    // The frame is passed on by reference, so a test function works on the caller's own frame.
    void CheckSpelling(TfraTranslationWindow& frame) override {
        if (Functions.CheckSpelling)
            Functions.CheckSpelling(frame);
        else if (m_previous)
            m_previous->CheckSpelling(frame);
    }
    void SpellCheckOptions() override {
        if (Functions.SpellCheckOptions)
            Functions.SpellCheckOptions();
        else if (m_previous)
            m_previous->SpellCheckOptions();
    }
    void RemoveLineBreaks(TfraTranslationWindow& frame) override {
        if (Functions.RemoveLineBreaks)
            Functions.RemoveLineBreaks(frame);
        else if (m_previous)
            m_previous->RemoveLineBreaks(frame);
    }
    void OpenSentenceArchive(int pair) override {
        if (Functions.OpenSentenceArchive)
            Functions.OpenSentenceArchive(pair);
        else if (m_previous)
            m_previous->OpenSentenceArchive(pair);
    }
    void OpenWordsNotTranslated(int pair) override {
        if (Functions.OpenWordsNotTranslated)
            Functions.OpenWordsNotTranslated(pair);
        else if (m_previous)
            m_previous->OpenWordsNotTranslated(pair);
    }
    void OpenInflection(int pair) override {
        if (Functions.OpenInflection)
            Functions.OpenInflection(pair);
        else if (m_previous)
            m_previous->OpenInflection(pair);
    }
    void ShowAbout() override {
        if (Functions.ShowAbout)
            Functions.ShowAbout();
        else if (m_previous)
            m_previous->ShowAbout();
    }
    // Gives 0 when neither the test nor an earlier set handles the pair.
    int AddSentencePair(int pair, const QString& sentence, const QString& translation) override {
        if (Functions.AddSentencePair) return Functions.AddSentencePair(pair, sentence, translation);
        return m_previous ? m_previous->AddSentencePair(pair, sentence, translation) : 0;
    }
    // An empty result means that there was nobody to ask, which differs from a set function
    // returning false. The font is the caller's own, so a function can change it in place.
    std::optional<bool> ChooseFont(QFont& font) override {
        if (Functions.ChooseFont) return Functions.ChooseFont(font);
        return m_previous ? m_previous->ChooseFont(font) : std::nullopt;
    }

private:
    // Not owned and never deleted here, so the earlier set has to live as long as calls can reach
    // it. Null when the window had no tools.
    TMainWindowTools* m_previous = nullptr;
};

// The functions of the window's test set of tools, installed on first use.
inline TMainToolFunctions& FakeTools(TfrmMain& window) {
    // Only direct children are searched, which is enough because the fake is made with the window
    // as its parent. The class has no Q_OBJECT macro, so dynamic_cast does the work of
    // qobject_cast.
    for (QObject* child : window.children())
        if (auto* fake = dynamic_cast<TMainToolsFake*>(child)) return fake->Functions;
    auto* fake = new TMainToolsFake(window);
    window.SetTools(fake);
    // The reference is good as long as the window keeps the fake. Later calls give the same
    // functions, with what was set before still in place.
    return fake->Functions;
}

} // namespace wf
