#pragma once

// What the other windows of the translator call on the dictionary window: the main window (its
// dictionary command and the hot keys), the translation tabs (their dictionary panel) and the tools.
// The main window holds the dictionary window through this interface, so its tests can put a fake in
// its place.
//
// Words handed in are in the dictionaries' own spelling (internal spelling for Russian and Arabic; every
// other language as written).

#include <QList>
#include <QPair>
#include <QString>

class QTextEdit;

namespace wf {

class DictionaryWindowInterface {
public:
    virtual ~DictionaryWindowInterface() = default;

    // Makes a language pair current (nothing when it already is): the search text, the word list and the
    // article are cleared and the pair's dictionaries opened.
    virtual void SelectLanguagePair(int pair) = 0;
    // Switches to the pair, puts the word into the search field and looks it up; whether an article is
    // shown afterwards.
    virtual bool ShowWord(const QString& word, int pair) = 0;
    // Switches to the pair but keeps the search text and looks it up again there.
    virtual void ChangePairKeepingText(int pair) = 0;
    // Looks up a text written in the language's own script (the notes window's "go to entry").
    virtual void GoToEntry(const QString& text) = 0;
    // Puts a text in the dictionaries' spelling into the search field and looks it up.
    virtual void ShowText(const QString& text) = 0;
    // Minimizes the window (nothing when it is hidden or minimized already).
    virtual void MinimizeWindow() = 0;
    // Renders the shown entry again (after a change of options, fonts or the user dictionary).
    virtual void RefreshArticle() = 0;
    // Looks the word up in the main dictionary only and shows its entry; whether it is there.
    virtual bool ShowExactWord(const QString& word) = 0;

    // The current pair (0 before the first one is chosen).
    virtual int CurrentPair() const = 0;
    // An article was shown by the last lookup.
    virtual bool ArticleShown() const = 0;
    // Shows the window, restoring it when minimized, and brings it to the front.
    virtual void ShowWindow() = 0;
    virtual bool IsWindowVisible() const = 0;

    // The short dictionary text of a word for the tab's panel and hints: a line per matching entry or
    // word form, joined by CR; empty when nothing matches. Mode 1 (the tab's) retries relaxed by itself.
    // It needs no window: the default reads the pair's dictionaries directly.
    virtual QString GetArticleForWindow(const QString& word, int sourceLanguage, int mode,
                                        int targetLanguage);

    // The article the last lookup rendered (null without a window) and the pieces of it written as hidden
    // text (start, end): the tab's panel shows a copy of both.
    virtual QTextEdit* ArticleEditor() const { return nullptr; }
    virtual QList<QPair<int, int>> ArticleHiddenRanges() const { return {}; }
    // Copies length characters from start of another view of an article (with its own hidden ranges) to
    // the clipboard without the hidden text; whether anything was copied. Without a window nothing is.
    virtual bool CopyPanelText(QTextEdit* source, const QList<QPair<int, int>>& hidden, int length, int start) {
        (void)source;
        (void)hidden;
        (void)length;
        (void)start;
        return false;
    }
};

} // namespace wf
