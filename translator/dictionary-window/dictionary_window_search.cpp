// The search of the dictionary window: the search field with its wait, the lookup of a word through the
// pair's dictionaries, the nearest entry, and the article of the entry found.

#include "translator/dictionary-window/dictionary_window.h"
#include "foundation/product/gui_text_ids.h"

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/dictionary_meaning.h"
#include "dictionary/entry/dictionary_references.h"
#include "dictionary/grammar/part_of_speech_texts.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/polish_diminutives.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/accent_folding.h"
#include "foundation/ui/rich_text_routines.h"
#include "platform/ui/text_edit_view.h"
#include "translator/dictionary-window/word_list_model.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <set>

namespace wf {

namespace {

// A text with its accents removed, as the nearest entry compares headwords. German umlauts become their bare
// vowels, as the dictionary order sorts them ("Mül" lies among "Mulde" and "Müll"), not "ue" as the general
// folding writes them, which would lead "Mül" to "Müesli".
QString nearestEntryFolding(const QString& text, int language) {
    return RemoveAccents(language == LanguageGerman ? StripUmlauts(text, false) : text, language);
}

} // namespace

// ---- the search field ----

TDictionaryList* TfrmExtDict::displayed() const {
    return Subset ? Subset->Displayed.get() : nullptr;
}

TTransMainDictionary* TfrmExtDict::mainDictionary() const {
    return Subset ? Subset->MainDictionary.get() : nullptr;
}

int TfrmExtDict::mainListIndex() const {
    const TDictionaryList* list = displayed();
    return list ? list->IndexOfKind(KindMain) : -1;
}

void TfrmExtDict::setSearchText(const QString& text) {
    edtSzukajZew->setText(text);
}

QString TfrmExtDict::searchTextInternal() const {
    const int format = TransSettings ? TransSettings->GetTextFormat() : TextFormatScript;
    return ConvertTextScript(edtSzukajZew->text(), m_source, format, TextFormatInternal);
}

void TfrmExtDict::searchTextChanged() {
    const bool fast = actSzybkieSzukanie->isChecked();
    btnSzukajZew->setEnabled(!fast && !edtSzukajZew->text().isEmpty());
    // While an article is written (its headword may come into the field) nothing is looked up.
    if (Busy || !fast || edtSzukajZew->text().isEmpty()) {
        EditTimer->stop();
        return;
    }
    if (Debounce) {
        EditTimer->start(); // a change while the wait runs starts it again
        return;
    }
    runSearch();
}

void TfrmExtDict::runSearch() {
    EditTimer->stop();
    if (Busy || edtSzukajZew->text().isEmpty() || !actSzybkieSzukanie->isChecked()) return;
    FindAndShow(searchTextInternal(), TransSettings && TransSettings->DictShowNearestEntry);
}

void TfrmExtDict::searchButtonClicked() {
    EditTimer->stop();
    if (Busy || edtSzukajZew->text().isEmpty()) return;
    FindAndShow(searchTextInternal(), TransSettings && TransSettings->DictShowNearestEntry);
}

bool TfrmExtDict::searchEditKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    // Up and Down step through the entries, also where the list is not shown.
    if (pnlListaSlow->isVisible()) lsbSlownik->setFocus();
    if (!WordListKeyDown(key, modifiers)) wordListOwnMove(key);
    if (SelectedRow() < 0 && WordList->RowCount() > 0) {
        SelectRow(0);
        WordListClick();
    }
    return true;
}

// ---- the lookup ----

bool TfrmExtDict::FindAndShow(const QString& word, bool nearest) {
    ClearArticle();
    m_articleWordForm.clear();
    TDictionaryList* list = displayed();
    TTransMainDictionary* main = mainDictionary();
    if (!list || !main || word.isEmpty()) {
        m_articleShown = false;
        return false;
    }
    const int mainIndex = mainListIndex();

    // The secondary dictionaries first, in list order.
    for (int i = 0; i < list->Count(); ++i) {
        auto* dictionary = dynamic_cast<TTransMainDictionary*>(list->Items(i));
        if (!dictionary || i == mainIndex || dictionary == main || !dictionary->Displayed) continue;
        int entry = 0;
        if (!dictionary->FindWord(word, entry)) continue;
        SelectGlobalRow(list->LocalIndex(i, entry));
        ShowArticleOfRow(SelectedRow(), true, false);
        m_articleShown = true;
        caretToArticleStart();
        return true;
    }

    // The main dictionary with the user's lookup options.
    TDictFindOptions request;
    if (TransSettings)
        InitFindOptionsFromSettings(m_source, word, false, *TransSettings, false, request);
    else
        InitFindOptions(word, false, request);
    bool found = false;
    if (main->Find(request)) {
        const TTransDictionaryEntry* entry = main->GetEntry(request.Index);
        if (entry && entry->Visible) {
            SelectGlobalRow(list->GlobalIndex(request.Index, false));
            ShowArticleOfRow(SelectedRow(), true, false);
            found = true;
        }
    }
    const int failedPosition = request.Index;

    // Word forms: the articles of their base forms.
    if (TTransReferenceDictionary* references = Subset->ReferenceDictionary.get()) {
        TDictFindOptions plain;
        InitFindOptions(word, false, plain);
        if (references->Find(plain)) {
            if (!found) {
                CurrentHeadword = word;
                m_articleWordForm = word;
                SpeakWord(word);
            }
            ShowReferences(*references->References, false, found, word);
            found = true;
        }

        // Derived words, for the languages whose reference dictionaries analyse them.
        if (!found && (m_source == LanguagePolish || m_source == LanguageHungarian)) {
            TDictFindOptions derived;
            if (TransSettings)
                InitFindOptionsFromSettings(m_source, word, false, *TransSettings, false, derived);
            else
                InitFindOptions(word, false, derived);
            bool derivedFound = references->FindDerived(derived);
            if (!derivedFound) {
                // A fresh request of the options for the diminutives.
                if (TransSettings)
                    InitFindOptionsFromSettings(m_source, word, false, *TransSettings, false, derived);
                else
                    InitFindOptions(word, false, derived);
                derivedFound = FindDiminutive(derived);
            }
            if (derivedFound) {
                CurrentHeadword = word;
                m_articleWordForm = word;
                ShowReferences(*references->References, false, false, word, &derived);
                found = true;
            }
        }
    }

    // The nearest entry: the list goes to the entries that begin like the word (accents ignored), the
    // word cut from its end until some entry begins with it.
    if (!found) {
        const int count = main->Count();
        const auto folded = [&](int index) {
            return index >= 0 && index < count ? nearestEntryFolding(main->GetEntryText(index), m_source)
                                               : QString();
        };
        const auto beginsWith = [&](int index, const QString& start) {
            const QString entry = folded(index);
            return !entry.isEmpty() && entry.startsWith(start, Qt::CaseInsensitive);
        };
        QString start = nearestEntryFolding(word, m_source);
        int b = std::clamp(failedPosition, 0, std::max(count - 1, 0));
        while (b > 0 && beginsWith(b - 1, start))
            --b;
        while (start.size() >= 2 && !beginsWith(b, start)) {
            start.chop(1);
            int position = 0;
            main->FindWord(start, position);
            b = std::clamp(position, 0, std::max(count - 1, 0));
            while (b > 0 && beginsWith(b - 1, start))
                --b;
        }
        if (count > 0) {
            const int global = list->GlobalIndex(b, true);
            WordList->SetVisibleRows(countVisibleRows());
            WordList->Recount();
            FillWordList(std::min(global, WordList->Maximum()));
            if (nearest) {
                const int row =
                    std::clamp(global - WordList->ScrollPosition(), 0, std::max(WordList->RowCount() - 1, 0));
                SelectRow(row);
                ShowArticleOfRow(row, true, false);
            }
        }
    }

    if (!found && Article->length() == 0) appendNotFound(word);
    m_articleShown = found;
    caretToArticleStart();
    return found;
}

void TfrmExtDict::appendNotFound(const QString& word) {
    // An empty pane would look like a window that did not react.
    AppendStyledEntryText(Article.get(), FormatGuiText(text(TGuiText::NotFound), {word}), 5, m_source, false,
                          false, false);
}

bool TfrmExtDict::FindDiminutive(TDictFindOptions& request) {
    TTransReferenceDictionary* references = Subset ? Subset->ReferenceDictionary.get() : nullptr;
    TTransMainDictionary* main = mainDictionary();
    if (!references || !main) return false;
    TDiminutiveSearch search{*references, *main, TransSettings};
    return wf::FindDiminutive(m_source, search, request);
}

bool TfrmExtDict::ShowExactWord(const QString& word) {
    TTransMainDictionary* main = mainDictionary();
    TDictionaryList* list = displayed();
    int entry = 0;
    if (!main || !list || !main->FindWord(word, entry)) return false;
    SelectGlobalRow(list->GlobalIndex(entry, false));
    ShowArticleOfRow(SelectedRow(), true, true);
    return true;
}

// ---- the article ----

void TfrmExtDict::ClearArticle() {
    redSlownik->clear();
    HiddenRanges.clear();
    CurrentHeadword.clear();
    redSlownik->setToolTip(QString());
}

void TfrmExtDict::caretToArticleStart() {
    Article->setSelection(0, 0);
}

void TfrmExtDict::appendArticleError(const QString& detail) {
    qWarning("The dictionary window could not show an entry: %s", qPrintable(detail));
    AppendStyledEntryText(Article.get(), text(TGuiText::ErrorText), 5, m_source, true, true, false);
}

void TfrmExtDict::ShowArticleOfRow(int row, bool clear, bool copy) {
    int listIndex = -1, entryIndex = -1;
    if (!WordList->RowReference(row, listIndex, entryIndex)) {
        // Not a row on view: the article is emptied.
        Busy = true;
        ClearArticle();
        m_articleShown = false;
        Busy = false;
        return;
    }
    showArticleOfEntry(listIndex, entryIndex, row, clear, copy);
}

void TfrmExtDict::showArticleOfEntry(int listIndex, int entryIndex, int row, bool clear, bool copy) {
    Busy = true;
    Article->beginUpdate();
    if (clear) {
        CurrentHeadword.clear();
        redSlownik->clear();
        if (TransSettings) {
            QPalette palette = redSlownik->palette();
            palette.setColor(QPalette::Base, QColor(QRgb(RgbOfColour(TransSettings->DictColorBackground))));
            redSlownik->setPalette(palette);
        }
    }
    ClearArticle();
    m_articleShown = false;
    try {
        TDictionaryList* list = displayed();
        auto* dictionary = list ? dynamic_cast<TTransMainDictionary*>(list->Items(listIndex)) : nullptr;
        const TTransDictionaryEntry* entry = dictionary ? dictionary->GetEntry(entryIndex) : nullptr;
        if (!entry) throw std::runtime_error("no entry at the row's reference");
        const QString headword = entry->Headword;
        CurrentHeadword = headword;
        CurrentRow = row;
        m_articleList = listIndex;
        m_articleHeadword = headword;
        m_articleWordForm.clear();
        if (copy) setSearchText(ConvertTextScript(headword, m_source, TextFormatInternal, TextFormatScript));
        AddToHistory(headword);
        SpeakWord(headword);
        RenderEntry(*dictionary, entryIndex, false, TransSettings && TransSettings->ShowPhrases, QString());
        m_articleShown = true;
    } catch (const std::exception& error) {
        appendArticleError(QString::fromUtf8(error.what()));
    } catch (...) {
        appendArticleError(QStringLiteral("unknown failure"));
    }
    caretToArticleStart();
    Article->endUpdate();
    Busy = false;
}

void TfrmExtDict::RefreshArticle() {
    TDictionaryList* list = displayed();
    if (!list) return;
    // A word form shows its base forms again.
    if (!m_articleWordForm.isEmpty()) {
        FindAndShow(m_articleWordForm, false);
        return;
    }
    if (m_articleHeadword.isEmpty()) return;
    // The entry shown is found again by its headword: after a scroll or a change of the user dictionary
    // the row it came from may show another entry.
    auto* dictionary = dynamic_cast<TTransMainDictionary*>(list->Items(m_articleList));
    int entry = 0;
    if (!dictionary || !dictionary->Displayed || !dictionary->FindWord(m_articleHeadword, entry)) {
        ClearArticle();
        m_articleShown = false;
        m_articleHeadword.clear();
        return;
    }
    const int row = WordList->RowOfEntry(m_articleList, entry);
    if (row >= 0) SelectRow(row);
    showArticleOfEntry(m_articleList, entry, row, true, false);
}

} // namespace wf
