// The article of the dictionary window: the entry rendered into styled runs and appended to the view with
// its hidden ranges, and the menus of the pronunciation line, of what is shown under a Russian headword and
// of the input text format of the search field.

#include "translator/dictionary-window/dictionary_window.h"

#include "dictionary/archive/small_dictionaries.h"
#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/dictionary_references.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/polish_diminutives.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "platform/ui/text_edit_view.h"
#include "translator/dictionary-articles/article_renderer.h"
#include "translator/dictionary-window/article_view.h"
#include "translator/dictionary-window/dict_notes.h"
#include "translator/dictionary-window/word_list_model.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>

#include <stdexcept>

namespace wf {

namespace {

// A caption made by a format text with "%s".
QString withName(QString format, const QString& name) {
    // The text is taken by value, so the caller's string stays as it was and can be formatted
    // again with another name. Every "%s" in the copy is replaced; a text without one comes back
    // unchanged.
    return format.replace(QStringLiteral("%s"), name);
}

// The input formats of the search field's menu, in menu order.
constexpr int InputFormats[] = {0, 1, 2, 3, 4, 7, 8, 9};

} // namespace

// ---- the article ----

// ---- what the article asks of the window (its pair's pronunciation store, reference dictionary and notes,
// and the history and the list for a word form shown) ----

QString TfrmExtDict::StoredPronunciation(const QString& headword) {
    // Without a subset or its pronunciation store the answer is an empty string, the same as for a
    // headword that FindWord does not find.
    if (!Subset || !Subset->SourceInfo) return {};
    int index = 0;
    return Subset->SourceInfo->FindWord(headword, index) ? Subset->SourceInfo->GetValue(index) : QString();
}

// Looks the word up in the pair's reference dictionary and copies the result out. On false, found
// has not been touched, so the caller must test the return value before reading it.
bool TfrmExtDict::FindReferences(const QString& word, TReferences& found) {
    if (!Subset || !Subset->ReferenceDictionary) return false;
    TTransReferenceDictionary* references = Subset->ReferenceDictionary.get();
    TDictFindOptions request;
    InitFindOptions(word, false, request);
    if (!references->Find(request) || !references->References) return false;
    // Find leaves its result in the dictionary object itself. Copying it lets the caller keep the
    // references when the same dictionary is searched again.
    found.Assign(*references->References);
    return true;
}

// Returns an empty note unless this is the dictionary program, a notes window has been set and the
// settings ask for notes under the entry.
QString TfrmExtDict::Note(const QString& headword) {
    if (!IsDictionaryProgram || !m_notes || !TransSettings || !TransSettings->NotesUnderEntry) return {};
    // The pair has to be set before GetNote, because the call passes just the headword and the
    // notes window must know which pair it belongs to.
    m_notes->SetPair(m_pair);
    return m_notes->GetNote(headword);
}

// The history receives the word form as shown, while the list moves to its first base form. The
// history is written first and without conditions, so the word is recorded even when the base has
// no entry or no list is displayed.
void TfrmExtDict::WordFormShown(const QString& word, const QString& firstBase) {
    AddToHistory(word);
    TTransMainDictionary* main = mainDictionary();
    TDictionaryList* list = displayed();
    int entry = 0;
    // FindWord yields an entry number of the main dictionary, which GlobalIndex turns into a row
    // of the displayed list. The two numberings must not be mixed.
    if (main && list && main->FindWord(firstBase, entry)) SelectGlobalRow(list->GlobalIndex(entry, false));
}

// Collects what a renderer needs to know about the window. It is built afresh for each piece
// rendered, so a changed setting or language pair takes effect the next time an article is drawn.
TArticleContext TfrmExtDict::articleContext() {
    TArticleContext context;
    context.Source = m_source;
    context.Target = m_target;
    context.InterfaceLanguage = TransSettings ? TransSettings->GUILang : LanguageEnglish;
    context.DictionaryProgram = IsDictionaryProgram;
    context.ShowQualifiers = QualifierDisplay();
    // Without settings these two fields keep the defaults of TArticleContext.
    if (TransSettings) {
        context.DisplayPronunciation = TransSettings->DisplayPronunciation;
        context.RuDisplayUnderEntry = TransSettings->RuDisplayUnderEntry;
    }
    context.Main = mainDictionary();
    // The renderer reaches the lookup methods above through this pointer, so the context must not
    // outlive the window.
    context.Lookups = this;
    return context;
}

// Attaches a notes window to the word list and the article, or detaches it when given null. It can
// be called again with another window.
void TfrmExtDict::SetNotesWindow(TfrmDictNotes* notes) {
    // Drops the link to the earlier window first; otherwise its changes would still refill the
    // list after it had been replaced.
    disconnect(m_notesChanged);
    m_notes = notes;
    if (!notes || !IsDictionaryProgram) {
        WordList->SetNoteQuery(nullptr);
        return;
    }
    // The query reads m_notes and m_pair when it is called, not when it is installed, so it
    // follows later changes of the pair. Pair 0 answers false without asking the notes window.
    WordList->SetNoteQuery([this](const QString& headword) {
        if (!m_notes || m_pair == 0) return false;
        m_notes->SetPair(m_pair);
        return m_notes->HasNote(headword);
    });
    // A changed note can alter both the list, through the query above, and the text under the
    // entry. Passing the current scroll position to the refill keeps the user's place.
    m_notesChanged = connect(notes, &TfrmDictNotes::notesChanged, this, [this] {
        FillWordList(WordList->ScrollPosition());
        RefreshArticle();
    });
    // The rows already listed were filled before this query was installed, so they are built
    // again.
    FillWordList(WordList->ScrollPosition());
}

// Text and hidden ranges must be added together, and with nothing put into the view between
// creating the builder and this call, since the builder was given the view's length as its start.
void TfrmExtDict::appendArticle(const TArticleBuilder& article) {
    AppendArticleRuns(Article.get(), article);
    HiddenRanges.append(article.HiddenRanges());
}

// Renders one entry after whatever the view already holds. An entry that cannot be read throws
// before the builder is created, so the view and HiddenRanges are unchanged by that failure.
void TfrmExtDict::RenderEntry(TTransMainDictionary& dictionary, int entry, bool small, bool showPhrases,
                              const QString& prefix) {
    const TTransDictionaryEntry* parsed = dictionary.GetEntry(entry);
    if (!parsed) throw std::runtime_error("no entry to render");
    const TArticleContext context = articleContext();
    // The builder starts at the current length of the view: with 500 characters already shown, the
    // new piece begins at position 500. This lets several pieces share one HiddenRanges list.
    TArticleBuilder article(Article->length());
    TArticleRenderer renderer(context, article);
    renderer.RenderEntry(*parsed, parsed->DictionaryKind, small, showPhrases, prefix);
    appendArticle(article);
}

void TfrmExtDict::ShowReferences(const TReferences& references, bool small, bool mainShown,
                                 const QString& word, const TDictFindOptions* request) {
    if (IsDictionaryProgram) return;
    // The references are the reference dictionary's own result list, which the dialect lines look up again.
    TReferences copy;
    // FindReferences, which the renderer can call back, searches that same dictionary; walking its
    // own list meanwhile could see the list change underneath.
    copy.Assign(references);
    const TArticleContext context = articleContext();
    TArticleBuilder article(Article->length());
    TArticleRenderer renderer(context, article);
    // The base is left out just when a request is given and carries FindDiminutiveMark; a null
    // request counts as withBase.
    const bool withBase = !request || !request->RequestFlags.test(FindDiminutiveMark);
    renderer.ShowReferences(copy, small, mainShown, word, withBase);
    appendArticle(article);
}

// ---- pronunciation, under-entry and input-format menus ----

void TfrmExtDict::createArticleActions() {
    // Makes a checkable action owned by the window, with the setting's value as its data. The
    // handlers and the check marks both work from that number. With a null group nothing keeps the
    // choice exclusive, so the caller must do it.
    auto radio = [this](QActionGroup* group, const char* name, int tag) {
        auto* made = new QAction(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setCheckable(true);
        made->setData(tag);
        if (group) group->addAction(made);
        return made;
    };

    actWymowaWyswietlaj = new QAction(this);
    actWymowaWyswietlaj->setObjectName(QStringLiteral("actWymowaWyswietlaj"));
    auto* pronunciation = new QActionGroup(this);
    actWymowaFonetyczna = radio(pronunciation, "actWymowaFonetyczna", 0);
    actWymowaNaturalna = radio(pronunciation, "actWymowaNaturalna", 1);
    actWymowaBrak = radio(pronunciation, "actWymowaBrak", 2);
    actWymowaOpis = new QAction(this);
    actWymowaOpis->setObjectName(QStringLiteral("actWymowaOpis"));
    // This item is not checkable and shares the handler below; its 0 selects the same display as
    // actWymowaFonetyczna.
    actWymowaOpis->setData(0);
    // The handlers hang on triggered, which setChecked does not emit, so updating the check marks
    // from code does not call the setters again.
    for (QAction* item : {actWymowaFonetyczna, actWymowaNaturalna, actWymowaBrak, actWymowaOpis})
        connect(item, &QAction::triggered, this,
                [this, item] { SetDisplayPronunciation(item->data().toInt()); });

    actWyswietlajPodHaslem = new QAction(this);
    actWyswietlajPodHaslem->setObjectName(QStringLiteral("actWyswietlajPodHaslem"));
    auto* underEntry = new QActionGroup(this);
    actWyswietlajPodHaslemWymowa = radio(underEntry, "actWyswietlajPodHaslemWymowa", 0);
    actWyswietlajPodHaslemTranskrypcja = radio(underEntry, "actWyswietlajPodHaslemTranskrypcja", 1);
    actWyswietlajPodHaslemTransliteracjaPNISO92000 =
        radio(underEntry, "actWyswietlajPodHaslemTransliteracjaPNISO92000", 2);
    actWyswietlajPodHaslemTransliteracjaPN70GOST83 =
        radio(underEntry, "actWyswietlajPodHaslemTransliteracjaPN70GOST83", 3);
    actWyswietlajPodHaslemTransliteracjaPN83SEV =
        radio(underEntry, "actWyswietlajPodHaslemTransliteracjaPN83SEV", 4);
    actWyswietlajPodHaslemBrak = radio(underEntry, "actWyswietlajPodHaslemBrak", 5);
    for (QAction* item : underEntryActions())
        connect(item, &QAction::triggered, this,
                [this, item] { SetRuDisplayUnderEntry(item->data().toInt()); });

    // The names run parallel to InputFormats, so an item's position is not its value: index 5
    // carries format 7 and index 7 carries format 9. A new format needs an entry in both arrays
    // and a matching loop bound.
    const char* const formatNames[] = {"actFormatTekstuOryginalny",
                                       "actFormatTekstuTranskrypcja",
                                       "actFormatTekstuTransliteracjaPNISO92000",
                                       "actFormatTekstuTransliteracjaPN70GOST83",
                                       "actFormatTekstuTransliteracjaPN83SEV",
                                       "actFormatTekstuPisanieZeSluchu",
                                       "actFormatTekstuPisanieZeSluchu2",
                                       "actFormatTekstuCustom"};
    for (int i = 0; i < 8; ++i) {
        // No group is passed, so SetInputTextFormat clears and sets these check marks itself.
        QAction* item = radio(nullptr, formatNames[i], InputFormats[i]);
        FormatActions.append(item);
        connect(item, &QAction::triggered, this, [this, item] { SetInputTextFormat(item->data().toInt()); });
    }
    // The last item gets its caption here because applyArticleMenuTexts covers just the first
    // seven.
    FormatActions.last()->setText(QStringLiteral("Custom (testowe)"));
}

// Lists the six actions in menu order, which is also the order of their values 0 to 5. The
// pointers are valid once createArticleActions has made them.
QList<QAction*> TfrmExtDict::underEntryActions() const {
    return {actWyswietlajPodHaslemWymowa,
            actWyswietlajPodHaslemTranskrypcja,
            actWyswietlajPodHaslemTransliteracjaPNISO92000,
            actWyswietlajPodHaslemTransliteracjaPN70GOST83,
            actWyswietlajPodHaslemTransliteracjaPN83SEV,
            actWyswietlajPodHaslemBrak};
}

// Must run after createArticleActions, since the menus are filled with the actions made there.
void TfrmExtDict::createArticleMenus() {
    // Built here, placed by createMenus: pronunciation and what shows under the entry in the Entry menu,
    // the input method in the Options menu.
    mniWymowaWyswietlaj = new QMenu(this);
    mniWymowaWyswietlaj->setObjectName(QStringLiteral("mniWymowaWyswietlaj"));
    mniWymowaWyswietlaj->addAction(actWymowaFonetyczna);
    mniWymowaWyswietlaj->addAction(actWymowaNaturalna);
    mniWymowaWyswietlaj->addAction(actWymowaBrak);
    mniWymowaWyswietlaj->addSeparator();
    mniWymowaWyswietlaj->addAction(actWymowaOpis);
    actWymowaWyswietlaj->setMenu(mniWymowaWyswietlaj);

    auto* underEntry = new QMenu(this);
    underEntry->setObjectName(QStringLiteral("mniWyswietlajPodHaslem"));
    for (QAction* item : underEntryActions())
        underEntry->addAction(item);
    actWyswietlajPodHaslem->setMenu(underEntry);

    mniFormatTekstu = new QMenu(this);
    mniFormatTekstu->setObjectName(QStringLiteral("mniFormatTekstu"));
    for (QAction* item : FormatActions)
        mniFormatTekstu->addAction(item);
}

// Brings visibility and check marks in line with the source language and the settings. It needs
// both the actions and the menus to exist.
void TfrmExtDict::applyArticleMenus() {
    const bool pronunciation = InAppLanguageSet(m_source, 1);
    actWymowaWyswietlaj->setVisible(pronunciation);
    actWymowaWyswietlaj->setEnabled(pronunciation);
    actWymowaOpis->setVisible(m_source == LanguageEnglish);
    int display = TransSettings ? TransSettings->DisplayPronunciation : 0;
    // A stored value above 2 is shown as 0, so 7 checks actWymowaFonetyczna; the setting itself is
    // not rewritten.
    if (display > 2) display = 0;
    for (QAction* item : {actWymowaFonetyczna, actWymowaNaturalna, actWymowaBrak})
        item->setChecked(item->data().toInt() == display);

    const bool russian = m_source == LanguageRussian;
    actWyswietlajPodHaslem->setVisible(russian);
    actWyswietlajPodHaslem->setEnabled(russian);
    // Without settings the transcription item, value 1, is checked, whereas the pronunciation
    // display above falls back to 0.
    const int under = TransSettings ? TransSettings->RuDisplayUnderEntry : 1;
    for (QAction* item : underEntryActions())
        item->setChecked(item->data().toInt() == under);

    // A menu is hidden through its menuAction, the item that stands for it in the parent menu.
    mniFormatTekstu->menuAction()->setVisible(russian);
    mniFormatTekstu->menuAction()->setEnabled(russian);
    int format = TransSettings ? TransSettings->GetTextFormat() : 0;
    // A format of 12 becomes 0 here, but 5 and 6 pass and match no item, so nothing is checked for
    // them.
    if (format > 9) format = 0;
    for (QAction* item : FormatActions) {
        const bool custom = item->data().toInt() == 9;
        // The item with value 9 appears only when test feature 0 is on; the others are visible
        // whenever the menu is.
        item->setVisible(!custom || HasTestFeature(0));
        item->setChecked(item->data().toInt() == format);
    }
}

// Sets the captions again from the current interface texts, so it can be repeated after a language
// change. Actions and menus must have been created.
void TfrmExtDict::applyArticleMenuTexts() {
    const auto set = [](QAction* action, const QString& caption) { action->setText(caption); };
    set(actWymowaWyswietlaj, text(TGuiText::ShowPronunciation));
    mniWymowaWyswietlaj->setTitle(text(TGuiText::ShowPronunciation));
    set(actWymowaFonetyczna, text(TGuiText::ShowPhonetic));
    set(actWymowaNaturalna, text(TGuiText::ShowPolishLetters));
    set(actWymowaBrak, text(TGuiText::NoPronunciation));
    set(actWymowaOpis, text(TGuiText::AmericanPronunciation));
    set(actWyswietlajPodHaslem, text(TGuiText::UnderEntry));
    set(actWyswietlajPodHaslemWymowa, text(TGuiText::UnderEntryPronunciation));
    set(actWyswietlajPodHaslemTranskrypcja, text(TGuiText::UnderEntryTranscription));
    set(actWyswietlajPodHaslemTransliteracjaPNISO92000,
        withName(text(TGuiText::UnderEntryTransliteration), text(TGuiText::StandardIso)));
    set(actWyswietlajPodHaslemTransliteracjaPN70GOST83,
        withName(text(TGuiText::UnderEntryTransliteration), text(TGuiText::StandardPn70)));
    set(actWyswietlajPodHaslemTransliteracjaPN83SEV,
        withName(text(TGuiText::UnderEntryTransliteration), text(TGuiText::StandardPn83)));
    set(actWyswietlajPodHaslemBrak, text(TGuiText::UnderEntryNothing));
    mniFormatTekstu->setTitle(text(TGuiText::InputMethod));
    const QString transliteration = text(TGuiText::InputTransliteration);
    const QString captions[] = {text(TGuiText::InputCyrillic),
                                text(TGuiText::InputTranscription),
                                withName(transliteration, text(TGuiText::StandardIso)),
                                withName(transliteration, text(TGuiText::StandardPn70)),
                                withName(transliteration, text(TGuiText::StandardPn83)),
                                text(TGuiText::InputPronunciation),
                                text(TGuiText::InputByEar)};
    // The captions follow the order of FormatActions and stop at seven, leaving the eighth item
    // with the text it got on creation.
    for (int i = 0; i < 7; ++i)
        FormatActions[i]->setText(captions[i]);
}

// An out-of-range value is turned into 0 rather than refused, so 5 selects the phonetic display.
// The setting is stored before RefreshArticle because articleContext reads it from there.
void TfrmExtDict::SetDisplayPronunciation(int value) {
    if (value < 0 || value > 2) value = 0;
    if (TransSettings) TransSettings->DisplayPronunciation = quint8(value);
    for (QAction* item : {actWymowaFonetyczna, actWymowaNaturalna, actWymowaBrak})
        item->setChecked(item->data().toInt() == value);
    RefreshArticle();
}

// Unlike SetDisplayPronunciation, a value outside 0 to 5 is ignored and leaves both setting and
// check marks alone. The range check also makes the narrowing to quint8 lossless.
void TfrmExtDict::SetRuDisplayUnderEntry(int value) {
    if (value < 0 || value > 5) return;
    if (TransSettings) TransSettings->RuDisplayUnderEntry = quint8(value);
    for (QAction* item : underEntryActions())
        item->setChecked(item->data().toInt() == value);
    // Choosing the pronunciation, value 0, with a Russian source brings up a notice; the flag in
    // the settings keeps it from coming back on later choices.
    if (value == 0 && m_source == LanguageRussian && TransSettings &&
        !TransSettings->RussianPronunciationNoticeShown) {
        if (m_ask)
            m_ask->AskUser(text(TGuiText::RussianPronunciationNotice), AskKindOk, AskAlignLeft, false, false);
        TransSettings->RussianPronunciationNoticeShown = true;
    }
}

void TfrmExtDict::SetInputTextFormat(int format) {
    if (format < 0 || format > 9) format = 0;
    // A click toggles a checkable action by itself, so picking the current format again would
    // leave it unchecked. Clearing every item and then checking the match gives one mark in that
    // case too.
    for (QAction* item : FormatActions)
        item->setChecked(false);
    if (TransSettings) TransSettings->SetTextFormat(quint8(format));
    for (QAction* item : FormatActions)
        if (item->data().toInt() == format) item->setChecked(true);
}

} // namespace wf
