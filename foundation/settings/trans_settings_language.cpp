// The interface language of the settings object and everything that depends on it: the offered
// interface languages, the cached texts, the names of topics, file formats and working modes, the help
// file, the application title and the name of a new document.

#include "foundation/product/app_functions.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/language_pairs.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/io/registry_routines.h"
#include "foundation/settings/trans_settings.h"

#include "foundation/product/gui_texts.h"

#include <QDir>
#include <QFileInfo>

namespace wf {

// ---- the cached texts ----

const std::array<TGuiText, 45> TextsCommonIds = {TGuiText::Yes,
                                                 TGuiText::No,
                                                 TGuiText::Cancel,
                                                 TGuiText::Apply,
                                                 TGuiText::Close,
                                                 TGuiText::Add,
                                                 TGuiText::Delete,
                                                 TGuiText::Modify,
                                                 TGuiText::Continue,
                                                 TGuiText::FinishRun,
                                                 TGuiText::Select,
                                                 TGuiText::Abort,
                                                 TGuiText::ChangeWord,
                                                 TGuiText::Edit,
                                                 TGuiText::Attention,
                                                 TGuiText::ExitQuestion,
                                                 TGuiText::NotSaved,
                                                 TGuiText::FileMissing,
                                                 TGuiText::ConvertingFile,
                                                 TGuiText::ConvertQuestion,
                                                 TGuiText::NoPrinters,
                                                 TGuiText::NotFound,
                                                 TGuiText::ReplacedCount,
                                                 TGuiText::RemoveLineEndsQuestion,
                                                 TGuiText::LineBreaksQuestion,
                                                 TGuiText::StopTranslation,
                                                 TGuiText::StopQuestion,
                                                 TGuiText::InterruptedByUser,
                                                 TGuiText::CommunicationError,
                                                 TGuiText::EditorWordsAdded,
                                                 TGuiText::EditorLeftOver,
                                                 TGuiText::StopBeforePairChange,
                                                 TGuiText::ShortcutTaken,
                                                 TGuiText::AutodetectQualityWarning,
                                                 TGuiText::AutodetectWarning,
                                                 TGuiText::ManyInterpretations,
                                                 TGuiText::ImportFailed,
                                                 TGuiText::ExportFailed,
                                                 TGuiText::OpenFailed,
                                                 TGuiText::SaveFailed,
                                                 TGuiText::MailFailed,
                                                 TGuiText::NotesDeleteAllQuestion,
                                                 TGuiText::EntriesFound,
                                                 TGuiText::EntriesFoundFirstShown,
                                                 TGuiText::NoEntriesFound};
// Each row is one two-state caption. The row number must match the position of the same caption in
// captionSlots, and the column is the index inside that QString pair. ShowToolbar, for example, is
// row 3, column 0, so its text lives in ToolbarCaptions[0]. A row added or moved here needs the
// same change in captionSlots.
const std::array<std::array<TGuiText, 2>, 8> TextsCaptionIds = {
    {{TGuiText::ShowFormatToolbar, TGuiText::HideFormatToolbar},
     {TGuiText::ShowEditorStatusBars, TGuiText::HideEditorStatusBars},
     {TGuiText::ShowApplicationStatusBar, TGuiText::HideApplicationStatusBar},
     {TGuiText::ShowToolbar, TGuiText::HideToolbar},
     {TGuiText::ShowSpeechToolbar, TGuiText::HideSpeechToolbar},
     {TGuiText::GraphicIcons, TGuiText::StandardIcons},
     {TGuiText::ShowLetters, TGuiText::HideLetters},
     {TGuiText::HorizontalView, TGuiText::VerticalView}}};
// Indexed by language number: Polish is 0, English 1, Chinese 14, Japanese 15. None fills the
// numbers that have no name text, so that the later languages stay at their own index.
const std::array<TGuiText, SettingsLanguageCount> TextsLanguageNameIds = {
    TGuiText::Polish,   TGuiText::English,    TGuiText::German, TGuiText::French,  TGuiText::Italian,
    TGuiText::Spanish,  TGuiText::Portuguese, TGuiText::Dutch,  TGuiText::Russian, TGuiText::None,
    TGuiText::None,     TGuiText::None,       TGuiText::None,   TGuiText::None,    TGuiText::Chinese,
    TGuiText::Japanese, TGuiText::None};
// The second form of the language names, with the same index as TextsLanguageNameIds. Text() and
// LoadGuiTexts walk both tables in one loop, so the two must stay in step.
const std::array<TGuiText, SettingsLanguageCount> TextsLanguageNameInIds = {
    TGuiText::PolishIn,  TGuiText::EnglishIn, TGuiText::GermanIn,     TGuiText::FrenchIn,
    TGuiText::ItalianIn, TGuiText::SpanishIn, TGuiText::PortugueseIn, TGuiText::DutchIn,
    TGuiText::RussianIn, TGuiText::None,      TGuiText::None,         TGuiText::None,
    TGuiText::None,      TGuiText::None,      TGuiText::ChineseIn,    TGuiText::JapaneseIn,
    TGuiText::None};
// The position in this table is the position in Texts.Messages. LoadGuiTexts fills by it and
// Text() looks up by it, so the order may change freely as long as both go through the table.
const std::array<TGuiText, 13> TextsMessageIds = {
    TGuiText::OutOfMemory,   TGuiText::UnknownError,  TGuiText::SpeechError,      TGuiText::HotKeyDisabled,
    TGuiText::HotKeyTaken,   TGuiText::PleaseWait,    TGuiText::LoadingData,      TGuiText::ClipboardEmpty,
    TGuiText::NoSuggestions, TGuiText::DontShowAgain, TGuiText::OtherVersionFile, TGuiText::DirectionQuestion,
    TGuiText::ReloadQuestion};

namespace {

// Gives the eight caption pairs as pointers, so that a loop can reach separately named members by
// row number. The order is that of TextsCaptionIds. The pointers lead into the object passed in
// and are good only while it lives.
std::array<std::array<QString, 2>*, 8> captionSlots(TTekstyW& texts) {
    return {&texts.FormatToolbarCaptions, &texts.EditorStatusBarCaptions,
            &texts.StatusBarCaptions,     &texts.ToolbarCaptions,
            &texts.SpeechToolbarCaptions, &texts.IconCaptions,
            &texts.LettersCaptions,       &texts.ViewCaptions};
}

} // namespace

// Finds the cached text of an id by searching the id tables one after another and returning the
// slot at the same position. It reads only what LoadGuiTexts stored, so the answer is in the
// language of the last load.
QString TTekstyW::Text(TGuiText id) const {
    // The language name tables contain None as a filler. Without this test None would match index
    // 9 there and return whatever that slot holds.
    if (id == TGuiText::None) return QString();
    for (std::size_t i = 0; i < TextsCommonIds.size(); ++i) {
        if (TextsCommonIds[i] == id) return Common[i];
    }
    // captionSlots hands out pointers for writing as well, hence the cast; here the slots are only
    // read.
    auto captions = captionSlots(const_cast<TTekstyW&>(*this));
    for (std::size_t i = 0; i < TextsCaptionIds.size(); ++i) {
        for (std::size_t k = 0; k < 2; ++k) {
            if (TextsCaptionIds[i][k] == id) return (*captions[i])[k];
        }
    }
    // Both name tables have SettingsLanguageCount entries, so one index serves the plain name and
    // the second form.
    for (std::size_t i = 0; i < TextsLanguageNameIds.size(); ++i) {
        if (TextsLanguageNameIds[i] == id) return LanguageNames[i];
        if (TextsLanguageNameInIds[i] == id) return LanguageNamesIn[i];
    }
    for (std::size_t i = 0; i < TextsMessageIds.size(); ++i) {
        if (TextsMessageIds[i] == id) return Messages[i];
    }
    // An id outside the cached tables gives an empty string; there is no fallback to GetGuiText. A
    // text wanted through this method must first be added to one of the tables.
    return QString();
}

// Refills every cached slot in the current interface language, using the same tables and positions
// as Text(). It has to run again after each change of GUILang, which ApplyGuiLanguage takes care
// of.
void TTransSettings::LoadGuiTexts() {
    const int language = GUILang;
    // The one cached text that does not depend on the language and has no id in the tables.
    Texts.OK = QStringLiteral("OK");
    for (std::size_t i = 0; i < TextsCommonIds.size(); ++i)
        Texts.Common[i] = GetGuiText(language, TextsCommonIds[i]);
    // The slots point into Texts itself, so the assignments below change the cache directly.
    auto captions = captionSlots(Texts);
    for (std::size_t i = 0; i < TextsCaptionIds.size(); ++i) {
        for (std::size_t k = 0; k < 2; ++k)
            (*captions[i])[k] = GetGuiText(language, TextsCaptionIds[i][k]);
    }
    // The None fillers are passed to GetGuiText too, which keeps slot and language number equal
    // without a special case.
    for (std::size_t i = 0; i < TextsLanguageNameIds.size(); ++i) {
        Texts.LanguageNames[i] = GetGuiText(language, TextsLanguageNameIds[i]);
        Texts.LanguageNamesIn[i] = GetGuiText(language, TextsLanguageNameInIds[i]);
    }
    for (std::size_t i = 0; i < TextsMessageIds.size(); ++i)
        Texts.Messages[i] = GetGuiText(language, TextsMessageIds[i]);
}

// ---- interface languages ----

void TTransSettings::LoadGuiLanguages(int defaultLanguage) {
    const TOBWAppConst& record = CurrentAppConst();
    // Rebuilt from scratch, so the method can be called again without doubling languages.
    GuiLanguages.Clear();
    // The default language goes in first and unconditionally, even when the product record does
    // not list it. This keeps the list from being empty and gives the fallback below a language
    // that is on offer.
    GuiLanguages.Add(defaultLanguage);
    GUILang = static_cast<quint8>(defaultLanguage);
    // The default is already in the list and is left out here, otherwise it would appear twice.
    for (int language = 0; language < LanguageCount; ++language) {
        if (language != defaultLanguage && record.GuiLanguages.test(static_cast<std::size_t>(language)))
            GuiLanguages.Add(language);
    }
    // With a single language there is nothing to choose, so a stored choice is not even read and
    // GUILang stays at the default.
    if (GuiLanguages.Count() < 2) return;
    // Only the low byte of the stored number is used, as GUILang is a quint8: 257 would be taken
    // as 1. The result still has to pass the check against the offered languages.
    qint32 stored = 0;
    if (RegReadIntegerUserOrMachine(record.ProductKey, QStringLiteral("GUILang"), stored))
        GUILang = static_cast<quint8>(stored & 0xFF);
    // The stored language may be one this product does not offer; the default then takes its
    // place.
    if (!GuiLanguages.HasLanguage(GUILang)) GUILang = static_cast<quint8>(defaultLanguage);
}

// Changes the language at run time: checks it, stores it and refreshes the dependent texts. A
// language that is already current or not on offer is ignored without saving or calling any
// listener.
void TTransSettings::SetGuiLanguage(int language) {
    if (language == GUILang || !GuiLanguages.HasLanguage(language)) return;
    // Must be set before ApplyGuiLanguage, because everything that method calls takes the language
    // from GUILang and not from a parameter.
    GUILang = static_cast<quint8>(language);
    AppFunctions().SaveGuiLanguage(language);
    ApplyGuiLanguage();
}

// Picks the help book for the current program mode and language, and changes to the product's
// default language when that book is not available.
void TTransSettings::UpdateHelpFile() {
    HelpFile = AppFunctions().GetHelpFileName(ProgramMode(), GUILang);
    // A book is there on disk, or compiled into the program (the help viewer reads that copy then).
    const auto exists = [](const QString& book) {
        // The compiled-in copy is found by the name of the folder that holds the book. A book at
        // help/en/index.html, for example, is looked for as :/help/en/index.html. The file name in
        // the resource path is fixed, only the folder name counts.
        return QFileInfo::exists(book) ||
               QFileInfo::exists(QStringLiteral(":/help/%1/index.html").arg(QFileInfo(book).dir().dirName()));
    };
    // The fallback book is not tested again, so HelpFile can name a book that does not exist. Code
    // that opens it has to allow for that.
    if (!exists(HelpFile))
        HelpFile = AppFunctions().GetHelpFileName(ProgramMode(), CurrentAppConst().DefaultGuiLanguage);
}

void TTransSettings::NameWorkModes() {
    // Indexed by working mode number, from 0 for ContextAutomatic to 15 for
    // NonContextManualSimplified. The order is therefore fixed by the mode numbers.
    static constexpr TGuiText Ids[16] = {TGuiText::ContextAutomatic,
                                         TGuiText::SentenceAnalysis,
                                         TGuiText::SentenceCorrection,
                                         TGuiText::ContextManual,
                                         TGuiText::ContextManualSimplified,
                                         TGuiText::AllSemanticReadings,
                                         TGuiText::AllSemanticReadingsInZones,
                                         TGuiText::ProbableSemanticReadings,
                                         TGuiText::ProbableSemanticReadingsSimplified,
                                         TGuiText::MostProbableSemanticReadings,
                                         TGuiText::MostProbableSemanticReadingsInZones,
                                         TGuiText::AllGrammarSemanticReadings,
                                         TGuiText::ProbableGrammarSemanticReadings,
                                         TGuiText::NonContextAutomatic,
                                         TGuiText::NonContextManual,
                                         TGuiText::NonContextManualSimplified};
    // Only the names change; which modes are in the list is decided elsewhere. A mode numbered 16
    // or more has no entry in Ids and keeps the name it has.
    for (TTrybRecord& entry : WorkModes) {
        if (entry.Mode < 16) entry.Name = GetGuiText(GUILang, Ids[entry.Mode]);
    }
}

// Brings everything that depends on GUILang up to date. It does not compare with the previous
// language, so it can also serve to fill the names for the first time.
void TTransSettings::ApplyGuiLanguage() {
    UpdateHelpFile();
    LoadGuiTexts();
    NameTopics();
    NameFileFormats();
    HelpFiles.UpdateCaptions(GUILang);
    NameWorkModes();
    // Listeners come last, so that they find the new help file, texts and names already in place
    // when they redraw.
    callListeners(LanguageListeners);
}

// ---- topics ----

void TTransSettings::NameTopics() {
    // Comes before the loop, since the loop names just the topics that are in the list by then.
    topUpTopics();
    for (int i = 0; i < Topics.Count(); ++i) {
        TProfilTekstu* topic = Topics.GetItem(i);
        // Topic texts are used for codes 0 to 132 only. A topic with another code keeps its
        // present name, as its number would run past the topic texts into other ids.
        if (topic->Code < 0 || topic->Code > 132) continue;
        // Topic texts are numbered in a row by code: code 5 takes the text FirstTopic + 5.
        QString name = GetGuiText(GUILang, TGuiText::FirstTopic + topic->Code);
        // The ampersand marks a keyboard shortcut in menu texts and has no place in a plain name.
        // Only the first one is taken out: "&Law" becomes "Law".
        const qsizetype amp = name.indexOf(u'&');
        if (amp >= 0) name.remove(amp, 1);
        topic->Name = name;
    }
}

namespace {

// One row of the default subjects: a topic code and the full set of subject codes that the topic
// covers.
struct TopicSubjects {
    int Code;
    std::initializer_list<int> Subjects;
};

// Rows are found by code, so their order does not matter, but a code should appear once: a later
// row for the same code would replace the earlier one. The row gives the whole set, so a topic's
// own code belongs to it only if it is listed. Topics without a row cover just themselves.
const TopicSubjects DefaultTopicSubjects[] = {
    {3, {3, 4, 44, 48, 94, 99, 107}},
    {5, {5, 58}},
    {6, {6, 94}},
    {8, {8, 52, 53, 70, 88, 100}},
    {9, {9, 40, 46, 102}},
    {11, {2, 11}},
    {14, {14, 26, 105}},
    {16, {16, 54}},
    {19, {9, 19, 40, 79}},
    {20, {20, 22, 34, 41, 116}},
    {116, {20, 22, 34, 41, 116}},
    {24, {11, 24, 49, 88}},
    {25, {25, 42, 48, 60, 67, 68, 89}},
    {27, {27, 87}},
    {34, {34, 39}},
    {38, {38, 55}},
    {39, {39, 46, 47, 98, 102, 126}},
    {44, {44, 50}},
    {45, {45, 56}},
    {56, {45, 56}},
    {52, {8, 52, 53}},
    {53, {8, 52, 53}},
    {54, {16, 54}},
    {55, {23, 38, 55}},
    {59, {30, 59}},
    {60, {25, 60}},
    {62, {9, 46, 62}},
    {63, {8, 52, 63}},
    {64, {8, 64}},
    {65, {1, 18, 65}},
    {66, {35, 45, 66}},
    {67, {25, 67}},
    {68, {36, 68}},
    {69, {3, 69}},
    {70, {8, 70}},
    {71, {24, 71}},
    {86, {71, 86, 106}},
    {99, {99, 107}},
    {105, {14}},
};

} // namespace

// Puts the topics back to the product's defaults in two steps: first the code from the product
// record with a set holding only that code, then the larger set from DefaultTopicSubjects if there
// is one. The topics themselves stay in the list and their names are not touched.
void TTransSettings::ResetDefaultTopics() {
    const TOBWAppConst& record = CurrentAppConst();
    for (int i = 0; i < Topics.Count(); ++i) {
        TProfilTekstu* topic = Topics.GetItem(i);
        // Two limits: the number of topics the product defines and the size of the code array.
        // Topics past either limit keep their code, and their set changes only if that code has a
        // row in the table.
        if (i < record.TopicCount && i < MaxTopicCodes) {
            topic->Code = record.TopicCodes[static_cast<std::size_t>(i)];
            topic->Contains.reset();
            // Contains is indexed by code, so a code outside 0 to 255 leaves the set empty instead
            // of setting a bit out of range.
            if (topic->Code >= 0 && topic->Code < 256)
                topic->Contains.set(static_cast<std::size_t>(topic->Code));
        }
        for (const TopicSubjects& entry : DefaultTopicSubjects) {
            if (entry.Code != topic->Code) continue;
            // The row replaces the set made above. Code 11 first gets {11}, is emptied here and
            // ends as {2, 11}.
            topic->Contains.reset();
            for (int subject : entry.Subjects)
                topic->Contains.set(static_cast<std::size_t>(subject));
        }
    }
}

// ---- file formats ----

namespace {

// Describes one file format: its id, the file name patterns separated by semicolons, and the
// extension for files named without one. The extension is empty for formats that cover several
// kinds of file.
struct FormatData {
    int Type;
    const char16_t* Mask;
    const char16_t* DefaultExtension;
};

// Format ids 1-10.
const FormatData FormatTable[] = {
    {1, u"*.rtf;*.txt", u""},      {2, u"*.rtf;*.txt;*.pdf", u""},
    {3, u"*.rtf", u"rtf"},         {4, u"*.txt", u"txt"},
    {5, u"*.txt", u"txt"},         {6, u"*.doc", u"doc"},
    {7, u"*.html;*.htm", u"html"}, {8, u"*.xml", u"xml"},
    {9, u"*.pdf", u"pdf"},         {10, u"*.*", u""},
};

// Turns a short list of format ids into the bit set that FillFormatList expects, so that fixed
// lists and the sets in the product record go through the same code.
ByteSet formatSet(std::initializer_list<int> ids) {
    ByteSet set;
    for (int id : ids)
        set.set(static_cast<std::size_t>(id));
    return set;
}

// Names for the open dialogs, in the plural. Ids 1 and 2 differ in their patterns but share one
// name.
TGuiText openFormatNameId(int type) {
    switch (type) {
    case 1:
    case 2: return TGuiText::AllDocuments;
    case 3: return TGuiText::RtfDocuments;
    case 4: return TGuiText::TextFiles;
    case 5: return TGuiText::UnicodeTextFiles;
    case 6: return TGuiText::WordDocuments;
    case 7: return TGuiText::HtmlFiles;
    case 8: return TGuiText::XmlFiles;
    case 9: return TGuiText::PdfFiles;
    case 10: return TGuiText::AllFiles;
    default: return TGuiText::None;
    }
}

// Names for the save dialogs, in the singular. Ids 1 and 2 stand for several kinds of file at once
// and have no name here, as a document is saved in one format.
TGuiText saveFormatNameId(int type) {
    switch (type) {
    case 3: return TGuiText::RtfDocument;
    case 4: return TGuiText::TextFile;
    case 5: return TGuiText::UnicodeTextFile;
    case 6: return TGuiText::WordDocument;
    case 7: return TGuiText::HtmlFile;
    case 8: return TGuiText::XmlFile;
    case 9: return TGuiText::PdfFile;
    case 10: return TGuiText::AnyFile;
    default: return TGuiText::None;
    }
}

// Names a whole list; the function passed in decides between the open and the save wording. A
// format for which it returns None keeps its present name.
void nameFormats(TFormatyPlikow& list, int language, TGuiText (*nameId)(int)) {
    for (int i = 0; i < list.Count(); ++i) {
        TFormatPliku* format = list.GetItem(i);
        if (const TGuiText id = nameId(format->Type); id != TGuiText::None)
            format->Name = GetGuiText(language, id);
    }
}

} // namespace

// Appends the formats of the set to the list. The order is that of FormatTable, not that of the
// set, so the dialogs list formats by ascending id. Names are left for NameFileFormats, as they
// depend on the language.
void TTransSettings::FillFormatList(TFormatyPlikow& list, const ByteSet& formats) {
    for (const FormatData& data : FormatTable) {
        if (!formats.test(static_cast<std::size_t>(data.Type))) continue;
        // Add returns the index of the new entry, which is fetched back to be filled in place.
        TFormatPliku* format = list.GetItem(list.Add());
        format->Type = data.Type;
        format->Mask = QString::fromUtf16(data.Mask);
        format->DefaultExtension = QString::fromUtf16(data.DefaultExtension);
    }
}

void TTransSettings::BuildFormatLists(int programMode) {
    const TOBWAppConst& record = CurrentAppConst();
    // FillFormatList only appends, so all six lists are emptied first; a second call would
    // otherwise double the entries.
    for (TFormatyPlikow* list : {&DocumentOpenFormats, &DocumentSaveFormats, &WebOpenFormats, &WebSaveFormats,
                                 &ExportOpenFormats, &ExportSaveFormats})
        list->Clear();
    // Only the translator and the file translator have document formats of their own. In the other
    // modes both document lists stay empty.
    if (programMode == ProgramModeTranslator) {
        FillFormatList(DocumentOpenFormats, record.TranslatorOpenFormats);
        FillFormatList(DocumentSaveFormats, record.TranslatorSaveFormats);
    } else if (programMode == ProgramModeFileTranslator) {
        FillFormatList(DocumentOpenFormats, record.FileTranslatorOpenFormats);
        FillFormatList(DocumentSaveFormats, record.FileTranslatorSaveFormats);
    }
    // Web pages use HTML, XML and all files, whatever the product or mode.
    FillFormatList(WebOpenFormats, formatSet({7, 8, 10}));
    FillFormatList(WebSaveFormats, formatSet({7, 8, 10}));
    // The export lists offer plain text (4) and all files (10).
    FillFormatList(ExportOpenFormats, formatSet({4, 10}));
    FillFormatList(ExportSaveFormats, formatSet({4, 10}));
}

// Writes the names into lists that BuildFormatLists has already filled. Since that method creates
// entries without names, this one has to follow every rebuild as well as every change of language.
void TTransSettings::NameFileFormats() {
    for (TFormatyPlikow* list : {&DocumentOpenFormats, &WebOpenFormats, &ExportOpenFormats})
        nameFormats(*list, GUILang, openFormatNameId);
    for (TFormatyPlikow* list : {&DocumentSaveFormats, &WebSaveFormats, &ExportSaveFormats})
        nameFormats(*list, GUILang, saveFormatNameId);
}

// ---- document names, pair names, titles ----

QString TTransSettings::GetNewDocumentName() {
    // The counter may still be 0 or less; numbering starts at 1.
    int n = std::max(NextDocumentNumber, 1);
    // The names carry no folder, so the test looks in the current directory, and the result can
    // change with it.
    while (QFileInfo::exists(QStringLiteral("Document%1.rtf").arg(n)) ||
           QFileInfo::exists(QStringLiteral("Document%1%2.rtf").arg(n).arg(DefaultExt)))
        ++n;
    // The number counts as used as soon as it is handed out, even if the document is never saved.
    // If Document1.rtf exists and the counter is 1, this call returns Document2.rtf and the next
    // one starts at 3.
    NextDocumentNumber = n + 1;
    return QStringLiteral("Document%1.rtf").arg(n);
}

namespace {

// Raises only the first letter and leaves the rest alone, so that names with inner capitals
// survive. An empty text comes back empty.
QString capitalised(const QString& text) {
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

// Takes the name from the cached texts, so it follows the interface language. Before the settings
// object exists, or for a number outside the table, the name is empty and the callers build their
// text with a gap.
QString languageName(int language) {
    if (!TransSettings || language < 0 || language >= SettingsLanguageCount) return QString();
    return TransSettings->Texts.LanguageNames[static_cast<std::size_t>(language)];
}

} // namespace

// With the names "polish" and "english" the result is "Polish -> English". Both names go into one
// arg call, so a percent sign in the first could not be taken for a placeholder of the second.
QString GetPairDisplayName(int pair) {
    return QStringLiteral("%1 -> %2")
        .arg(capitalised(languageName(PairSourceLanguage(pair))),
             capitalised(languageName(PairTargetLanguage(pair))));
}

// Cuts each name to three letters and then capitalises it: "polish" and "english" give "Pol>Eng".
// Shorter names are used whole.
QString GetPairShortName(int pair) {
    return QStringLiteral("%1>%2").arg(capitalised(languageName(PairSourceLanguage(pair)).left(3)),
                                       capitalised(languageName(PairTargetLanguage(pair)).left(3)));
}

namespace {

// The title text of the product group, mode and pair; None for none.
TGuiText titleId(int productId, int programMode, int pair) {
    // The title texts of a group of products that share them. The two pair fields name the one
    // language pair for which the translator or the dictionary takes a different title, usually
    // the reverse direction.
    struct Group {
        std::initializer_list<int> Products;
        TGuiText Translator;
        int TranslatorPair; // pair that selects TranslatorForPair, 0 none
        TGuiText TranslatorForPair;
        TGuiText Plugin;
        TGuiText Dictionary;
        int DictionaryPair;
        TGuiText DictionaryForPair;
        bool FileTranslator;
    };
    // A product number belongs to one group only, as the search below stops at the first group
    // that contains it. Product 1 as a dictionary, for example, gets PolishFrenchDictionary for
    // pair 6 and FrenchPolishDictionary for other pairs.
    static const Group Groups[] = {
        {{17, 18, 19, 32},
         TGuiText::WrenfieldTranslator,
         0,
         TGuiText::None,
         TGuiText::WrenfieldPluginTranslator,
         TGuiText::WrenfieldDictionary,
         0,
         TGuiText::None,
         true},
        {{2, 3, 6, 15, 20, 23, 27, 31},
         TGuiText::EnglishPolishTranslator,
         0,
         TGuiText::None,
         TGuiText::EnglishPolishWebPageTranslator,
         TGuiText::EnglishPolishDictionary,
         2,
         TGuiText::PolishEnglishDictionary,
         true},
        {{4, 5, 12, 16, 22, 28, 33},
         TGuiText::GermanPolishTranslator,
         0,
         TGuiText::None,
         TGuiText::GermanPolishWebPageTranslator,
         TGuiText::GermanPolishDictionary,
         4,
         TGuiText::PolishGermanDictionary,
         true},
        {{1, 11, 21},
         TGuiText::FrenchPolishTranslator,
         6,
         TGuiText::PolishFrenchTranslator,
         TGuiText::FrenchPolishWebPageTranslator,
         TGuiText::FrenchPolishDictionary,
         6,
         TGuiText::PolishFrenchDictionary,
         true},
        {{8, 25},
         TGuiText::ItalianPolishTranslator,
         8,
         TGuiText::PolishItalianTranslator,
         TGuiText::ItalianPolishWebPageTranslator,
         TGuiText::ItalianPolishDictionary,
         8,
         TGuiText::PolishItalianDictionary,
         true},
        {{9, 24},
         TGuiText::SpanishPolishTranslator,
         10,
         TGuiText::PolishSpanishTranslator,
         TGuiText::SpanishPolishWebPageTranslator,
         TGuiText::SpanishPolishDictionary,
         10,
         TGuiText::PolishSpanishDictionary,
         true},
        {{10, 14, 26},
         TGuiText::RussianPolishTranslator,
         0,
         TGuiText::None,
         TGuiText::RussianPolishWebPageTranslator,
         TGuiText::RussianPolishDictionary,
         12,
         TGuiText::PolishRussianDictionary,
         true},
        {{29},
         TGuiText::ChineseEnglishTranslator,
         0,
         TGuiText::None,
         TGuiText::ChineseEnglishTranslator,
         TGuiText::EnglishChineseDictionary,
         41,
         TGuiText::ChineseEnglishDictionary,
         true},
        {{30},
         TGuiText::JapaneseEnglishTranslator,
         0,
         TGuiText::None,
         TGuiText::JapaneseEnglishTranslator,
         TGuiText::EnglishJapaneseDictionary,
         43,
         TGuiText::JapaneseEnglishDictionary,
         true},
    };
    for (const Group& group : Groups) {
        if (std::find(group.Products.begin(), group.Products.end(), productId) == group.Products.end())
            continue;
        switch (programMode) {
        case ProgramModeTranslator:
            // The test for a nonzero TranslatorPair comes first so that 0 means no special pair,
            // even when the pair passed in is 0 itself.
            return group.TranslatorPair && pair == group.TranslatorPair ? group.TranslatorForPair
                                                                        : group.Translator;
        case ProgramModePlugin: return group.Plugin;
        case ProgramModeDictionary:
            return group.DictionaryPair && pair == group.DictionaryPair ? group.DictionaryForPair
                                                                        : group.Dictionary;
        case ProgramModeFileTranslator:
            return group.FileTranslator ? TGuiText::FileTranslator : TGuiText::None;
        default: return TGuiText::None;
        }
    }
    // A product outside all groups has no title text, the same answer as for an unknown mode
    // within a group.
    return TGuiText::None;
}

} // namespace

// Looks up the title for the running product and the given mode, language and pair. The language
// is a parameter, so a title can be had in a language other than the current one.
QString GetApplicationTitle(int programMode, int language, int pair, bool withVersion,
                            bool versionWithRelease) {
    QString title = GetGuiText(language, titleId(CurrentProductId(), programMode, pair));
    // The version text is added directly, with no separator put in here.
    if (withVersion) title += AppFunctions().GetVersionText(versionWithRelease);
    return title;
}

} // namespace wf
