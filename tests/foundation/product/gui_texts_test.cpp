/*
 * Checks the interface texts: lookup by language and id, the translated table as a whole, the
 * names of measuring units, and the parser for the table format. GetGuiText turns a language into
 * a column and an id into a row; unit names get their id from UnitNameTextId. The GuiText and
 * UnitName tests read the program's own table, while the format tests feed ParseGuiTextTable small
 * sources. Loops over the whole table run from 1 to GuiTextMaxId, so a new text in that range is
 * covered without a change here.
 */
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"

#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

TEST(GuiText, IdsOutsideTableAreEmpty) {
    for (int language : {LanguagePolish, LanguageEnglish, LanguageGerman}) {
        // After a cast the enum can hold a number outside the table, so the lookup itself has to
        // refuse such ids. The parser test at the end refuses 0 and 2172 as well.
        for (int id : {-1, 0, 2172, 5000}) {
            EXPECT_TRUE(GetGuiText(language, static_cast<TGuiText>(id)).isEmpty())
                << "language " << language << " id " << id;
        }
    }
    EXPECT_EQ(GetGuiText(LanguageEnglish, TGuiText::Polish), u"Polish"_s);
}

TEST(GuiText, ColumnsFollowInterfaceLanguage) {
    EXPECT_EQ(GetGuiText(LanguageEnglish, TGuiText::Yes), u"&Yes"_s);
    EXPECT_EQ(GetGuiText(LanguageGerman, TGuiText::Yes), u"&Ja"_s);
    // The blanks at both ends, two at the right, belong to the caption; a lookup that trimmed its
    // texts would fail here.
    EXPECT_EQ(GetGuiText(LanguageEnglish, TGuiText::TranslationModeGroup), u" Translation mode  "_s);
    EXPECT_EQ(GetGuiText(LanguageGerman, TGuiText::TranslationModeGroup), u" Übersetzungsmodus  "_s);
    EXPECT_EQ(GetGuiText(LanguageEnglish, TGuiText::FirstTopic), u"general"_s);
    EXPECT_EQ(GetGuiText(LanguageEnglish, TGuiText::Travel), u"travel"_s);
    EXPECT_EQ(GetGuiText(LanguagePolish, TGuiText::ConvertSelectedText), u"Konwertuj zaznaczony tekst"_s);
    EXPECT_EQ(GetGuiText(LanguagePolish, TGuiText::RussianPronunciationNotice).right(2),
              u". "_s); // trailing blank kept
    EXPECT_EQ(GetGuiText(LanguageEnglish, TGuiText::PerfectWithSein), u"(perf. with sein) "_s);
}

TEST(GuiText, PolishOnlyIdHasNoEnglishText) {
    // English and German have columns of their own, so a missing text comes back empty and not in
    // Polish.
    EXPECT_TRUE(GetGuiText(LanguageEnglish, TGuiText::AutodetectQualityWarning).isEmpty());
    EXPECT_TRUE(GetGuiText(LanguageGerman, TGuiText::AutodetectQualityWarning).isEmpty());
    EXPECT_FALSE(GetGuiText(LanguagePolish, TGuiText::AutodetectQualityWarning).isEmpty());
    EXPECT_TRUE(GetGuiText(LanguageEnglish, TGuiText::ItalianVerbs).isEmpty());
}

TEST(GuiText, LanguagesWithoutColumnReadPolish) {
    for (int language : {LanguageJapanese, LanguageChinese, LanguagePortuguese, LanguageArabic, -1, 99}) {
        // AutodetectQualityWarning tells the fallback apart: it has a Polish text but no English
        // one, so falling back to English would give an empty string and fail.
        for (TGuiText id : {TGuiText::Yes, TGuiText::AutodetectQualityWarning, TGuiText::ConvertSelectedText,
                            TGuiText::SpanishPolishTranslationOptions}) {
            EXPECT_EQ(GetGuiText(language, id), GetGuiText(LanguagePolish, id))
                << "language " << language << " id " << int(id);
        }
    }
    EXPECT_EQ(GetGuiText(LanguageJapanese, TGuiText::StandardIso), u"PN-ISO 9:2000"_s);
    // A column of its own without a text stays empty rather than borrowing another column.
    EXPECT_TRUE(GetGuiText(LanguageFrench, TGuiText::ExitQuestion).isEmpty());
}

TEST(GuiText, BackslashNMarkerBecomesCrLf) {
    // The marker is a backslash followed by n inside the text. Two markers in a row make the two
    // CR LF pairs expected here, that is, one empty line.
    const QString en = GetGuiText(LanguageEnglish, TGuiText::PdfLineBreaksQuestion);
    EXPECT_TRUE(en.contains(u"remove them now?\r\n\r\nNote: you can"_s)) << en.toStdString();
    EXPECT_FALSE(en.contains(u'\\'));
    const QString de = GetGuiText(LanguageGerman, TGuiText::MailFailure);
    EXPECT_TRUE(de.startsWith(u"Ein Fehler ist aufgetreten.\r\n\r\n"_s)) << de.toStdString();
    EXPECT_FALSE(de.contains(u'\\'));
}

TEST(GuiText, RealLineBreaksStay) {
    const QString en = GetGuiText(LanguageEnglish, TGuiText::OutOfMemory);
    EXPECT_TRUE(en.startsWith(u"Error: out of memory.\r\n\r\nTo avoid this error"_s)) << en.toStdString();
    EXPECT_TRUE(en.endsWith(u"3. Disable automatic correction\r\n"_s));
    EXPECT_EQ(GetGuiText(LanguageEnglish, TGuiText::ManyInterpretations),
              u"There are %s possible interpretations of the sentence:\r\n\r\n%s\r\n\r\n"
              u"Do you want to see first %s ?"_s);
    // Every line feed of every text belongs to a CR LF pair.
    for (int column : {LanguagePolish, LanguageEnglish, LanguageGerman}) {
        for (int id = 1; id <= GuiTextMaxId; ++id) {
            const QString text = GetGuiText(column, static_cast<TGuiText>(id));
            // Equal counts mean that no line feed stands alone: a text with one CR LF pair and one
            // bare line feed counts 2 against 1 and fails.
            EXPECT_EQ(text.count(u'\n'), text.count(u"\r\n"_s)) << "id " << id;
            // In the table format a tab separates cells, and a text can get one only through an
            // escape; the interface texts are to hold none.
            EXPECT_FALSE(text.contains(u'\t')) << "id " << id;
        }
    }
}

// This build offers an English and a German interface: every English text needs its German one, with
// the same placeholders in the same order (they are filled positionally) and the same framing blanks.
TEST(GuiText, GermanColumnIsCompleteAndMatchesPlaceholders) {
    // Finds %s, %d and the doubled %%. The last takes no argument but is compared too, so a
    // literal percent sign has to be written the same way in both languages.
    static const QRegularExpression placeholder(u"%[sd%]"_s);
    auto placeholders = [](const QString& text) {
        QStringList found;
        // globalMatch goes from left to right, so the list keeps the order of the text. "%s of %d"
        // gives [%s, %d], which differs from [%d, %s]; a translation that swapped them would get
        // its arguments in the wrong places.
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        return found;
    };
    int englishTexts = 0;
    for (int id = 1; id <= GuiTextMaxId; ++id) {
        const QString en = GetGuiText(LanguageEnglish, static_cast<TGuiText>(id));
        if (en.isEmpty()) continue;
        ++englishTexts;
        const QString de = GetGuiText(LanguageGerman, static_cast<TGuiText>(id));
        ASSERT_FALSE(de.isEmpty()) << "no German text for id " << id << ": " << en.toStdString();
        EXPECT_EQ(placeholders(en), placeholders(de)) << "id " << id;
        EXPECT_EQ(en.startsWith(u' '), de.startsWith(u' ')) << "id " << id;
        EXPECT_EQ(en.endsWith(u' '), de.endsWith(u' ')) << "id " << id;
        EXPECT_EQ(en.count(u"\r\n"_s), de.count(u"\r\n"_s)) << "id " << id;
    }
    // Guards against an empty pass: if the table had no English texts, the loop above would skip
    // every id and report nothing.
    EXPECT_GT(englishTexts, 1000);
    // And no German text stands where there is no English one.
    for (int id = 1; id <= GuiTextMaxId; ++id) {
        if (GetGuiText(LanguageEnglish, static_cast<TGuiText>(id)).isEmpty()) {
            EXPECT_TRUE(GetGuiText(LanguageGerman, static_cast<TGuiText>(id)).isEmpty()) << "id " << id;
        }
    }
}

// The letter after a single "&" (lower case), or a null character when the caption has none.
QChar acceleratorOf(const QString& caption) {
    // Stopping one short of the end keeps caption[i + 1] in range, so a lone "&" at the end marks
    // no letter, and an empty caption skips the loop.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            // Together with the loop's own step this passes both signs. In "A&&B&c" the pair at 1
            // and 2 is skipped, and the "&" at 4 gives c; without the extra step the second sign
            // would be taken as the mark of B.
            ++i; // "&&" is a literal ampersand
            continue;
        }
        // An accelerator is the same key in either case, so "&S" and "&s" have to count as a
        // clash.
        return caption[i + 1].toLower();
    }
    return QChar();
}

// Within one menu, popup or dialog no two German captions share an accelerator letter. Each group lists
// the text ids shown together; items that toggle between two captions (show/hide) count once.
TEST(GuiText, GermanAcceleratorsDifferWithinEachMenu) {
    // The name goes into the failure message, so that a clash can be traced to its menu.
    struct Group {
        const char* name;
        std::vector<TGuiText> ids;
    };
    // An id may stand in several groups, as HelpMenu does in the main menu bar and the
    // dictionary's Help menu, since a letter has to be free only within its own group. A command
    // added to a menu needs adding to its list here too, or its letter goes unchecked.
    const Group groups[] = {
        {"main menu bar",
         {TGuiText::FileMenu, TGuiText::EditMenu, TGuiText::FormatMenu, TGuiText::ToolsMenu,
          TGuiText::DictionariesMenu, TGuiText::SpeechMenu, TGuiText::OptionsMenu, TGuiText::HelpMenu}},
        {"File",
         {TGuiText::New, TGuiText::Open, TGuiText::OpenTranslation, TGuiText::Append, TGuiText::Save,
          TGuiText::SaveAs, TGuiText::CloseTab, TGuiText::CloseAllTabs, TGuiText::OpenWorkplace,
          TGuiText::SaveWorkplace, TGuiText::ImportFile, TGuiText::ExportFile, TGuiText::Mail,
          TGuiText::TranslateHtmlFile, TGuiText::Print, TGuiText::PrinterSetup, TGuiText::Exit}},
        {"Edit",
         {TGuiText::Undo, TGuiText::Cut, TGuiText::CopyCommand, TGuiText::Paste, TGuiText::DeleteCommand,
          TGuiText::SelectAll, TGuiText::ChangeCase, TGuiText::SelectSentence, TGuiText::ExtendSelection,
          TGuiText::Find, TGuiText::Replace, TGuiText::DeleteTranslationCommand}},
        {"Formatting",
         {TGuiText::FontCommand, TGuiText::ShowFormatToolbar, TGuiText::SeparateBottomFormatting,
          TGuiText::StandardSettings, TGuiText::DefaultEditFont}},
        {"Tools", {TGuiText::Translate,          TGuiText::TranslateFromCursor,
                   TGuiText::TranslateToCursor,  TGuiText::TranslateCurrentSentence,
                   TGuiText::TranslateSelection, TGuiText::ParagraphApproval,
                   TGuiText::SentenceApproval,   TGuiText::TranslateClipboard,
                   TGuiText::DictionaryInWindow, TGuiText::AutocorrectionInWindow,
                   TGuiText::MatchSentences,     TGuiText::MatchWords,
                   TGuiText::SentenceBySentence, TGuiText::ShowHints,
                   TGuiText::SpellCaption,       TGuiText::SpellOptionsCommand,
                   TGuiText::WordExport,         TGuiText::ImportFromClipboard,
                   TGuiText::DisableAutoImport,  TGuiText::RemoveLineEnds}},
        {"Dictionaries",
         {TGuiText::DictionaryCommand, TGuiText::AddToDictionaryCommand, TGuiText::UserDictionariesCommand,
          TGuiText::SentenceArchiveCommand, TGuiText::AddSentenceToArchiveCommand,
          TGuiText::WordsNotTranslatedCommand, TGuiText::SaveDictionariesToArchive,
          TGuiText::LoadDictionariesFromArchive}},
        {"Speech",
         {TGuiText::ReadAllText, TGuiText::ReadAloud, TGuiText::SpeechPause, TGuiText::SpeechStop,
          TGuiText::ShowSpeechToolbar, TGuiText::SpeechOptions, TGuiText::SpeechRecognition}},
        {"Options",
         {TGuiText::WorkModeCommand, TGuiText::KindOfTextCommand, TGuiText::TranslationCommand,
          TGuiText::PreferencesCommand, TGuiText::Grammar, TGuiText::KeyboardCommand, TGuiText::HotKeyPage,
          TGuiText::SpeechPage, TGuiText::ConversionDuringTranslation, TGuiText::InterfaceFontCommand,
          TGuiText::InterfaceLanguage, TGuiText::Direction, TGuiText::HorizontalView,
          TGuiText::ShowEditorStatusBars, TGuiText::ShowToolbar, TGuiText::GraphicIcons,
          TGuiText::ShowApplicationStatusBar, TGuiText::SavePreferencesCommand,
          TGuiText::PluginConfiguration}},
        {"Help",
         {TGuiText::HelpTopics, TGuiText::Verbs, TGuiText::UnitConverter, TGuiText::CheckUpdates,
          TGuiText::AboutCommand, TGuiText::EnglishGrammar, TGuiText::GermanGrammar, TGuiText::FrenchGrammar,
          TGuiText::ItalianGrammar, TGuiText::SpanishGrammar, TGuiText::RussianGrammar,
          TGuiText::EnglishIrregularVerbs, TGuiText::PolishGrammar, TGuiText::FrenchIrregularVerbs,
          TGuiText::GermanIrregularVerbs}},
        {"editor popup",
         {TGuiText::Translate, TGuiText::TranslateCurrentSentence, TGuiText::TranslateSelection,
          TGuiText::DictionaryCommand, TGuiText::FontCommand, TGuiText::Cut, TGuiText::CopyCommand,
          TGuiText::Paste, TGuiText::Undo, TGuiText::ConvertSelectedText, TGuiText::SelectSentence,
          TGuiText::ExtendSelection, TGuiText::Find, TGuiText::Replace, TGuiText::WordExport,
          TGuiText::OpenInWikipedia, TGuiText::HelpTopics}},
        {"dictionary menu bar",
         {TGuiText::EntryMenu, TGuiText::EditMenu, TGuiText::HistoryMenu, TGuiText::OptionsMenu,
          TGuiText::DictionaryHelpMenu}},
        {"dictionary Entry",
         {TGuiText::PatternSearch, TGuiText::AddWord, TGuiText::ReadWord, TGuiText::AddNote,
          TGuiText::NotesList, TGuiText::DisplayDictionaries, TGuiText::UnderEntry, TGuiText::ShowPhrases,
          TGuiText::ReadCurrentWord, TGuiText::OpenInWikipedia, TGuiText::ShowCurrentWord,
          TGuiText::PrintCommand, TGuiText::PrinterSettings, TGuiText::ExitCommand, TGuiText::Close}},
        {"dictionary Edit", {TGuiText::CopyEntry, TGuiText::Copy, TGuiText::PasteEntry}},
        {"dictionary History", {TGuiText::PreviousWord, TGuiText::NextWord, TGuiText::HistoryClear}},
        {"dictionary Options",
         {TGuiText::ReverseDirection, TGuiText::AlwaysOnTop, TGuiText::FastSearch, TGuiText::NearestEntry,
          TGuiText::WordList, TGuiText::ShowLetters, TGuiText::Configuration, TGuiText::InterfaceLanguage,
          TGuiText::InterfaceFont, TGuiText::DictionaryFont, TGuiText::WordListFont}},
        {"dictionary Help",
         {TGuiText::HelpMenu, TGuiText::Verbs, TGuiText::CheckUpdates, TGuiText::AboutCommand,
          TGuiText::EnglishGrammar, TGuiText::GermanGrammar, TGuiText::FrenchGrammar,
          TGuiText::ItalianGrammar, TGuiText::SpanishGrammar, TGuiText::RussianGrammar,
          TGuiText::EnglishIrregularVerbs, TGuiText::PolishGrammar, TGuiText::FrenchIrregularVerbs,
          TGuiText::GermanIrregularVerbs}},
        {"pronunciation", {TGuiText::ShowPhonetic, TGuiText::ShowPolishLetters, TGuiText::NoPronunciation}},
        {"word editor",
         {TGuiText::UserWord, TGuiText::UserWordTranslation, TGuiText::Noun, TGuiText::Verb,
          TGuiText::Adjective, TGuiText::Adverb, TGuiText::Pronoun, TGuiText::Preposition,
          TGuiText::Conjunction, TGuiText::Interjection, TGuiText::DontKnowClass, TGuiText::Add,
          TGuiText::Cancel}},
        {"work modes",
         {TGuiText::ContextAutomatic, TGuiText::SentenceAnalysis, TGuiText::ContextManual,
          TGuiText::ContextManualSimplified, TGuiText::NonContextAutomatic, TGuiText::NonContextManual,
          TGuiText::NonContextManualSimplified}},
        {"translation options",
         {TGuiText::ShowSecondMeaning, TGuiText::TranslateUppercaseWords, TGuiText::TranslateCapitalizedWords,
          TGuiText::CapitalizeTyWy}},
        {"on exit",
         {TGuiText::SavePreferences, TGuiText::RememberWindowPositionSize, TGuiText::AskSaveChanges}},
        {"choice of translation", {TGuiText::Selected, TGuiText::Ignore, TGuiText::Add, TGuiText::Continue}},
        {"spell checking",
         {TGuiText::SpellIgnore, TGuiText::SpellIgnoreAll, TGuiText::SpellChange, TGuiText::SpellChangeAll,
          TGuiText::SpellOptionsButton, TGuiText::Add, TGuiText::Cancel}},
        {"file translator",
         {TGuiText::RenameOutputFile, TGuiText::DeleteSelected, TGuiText::DeleteTranslated,
          TGuiText::TranslateCurrent, TGuiText::TranslateSelected, TGuiText::TranslateAll,
          TGuiText::AskOverwriteFiles, TGuiText::RemoveTranslatedFromList, TGuiText::OpenFilesCommand}},
        {"configuration",
         {TGuiText::UseSeparateUserDictionary, TGuiText::UseUserDictionaryFromTranslator,
          TGuiText::PrintEntry, TGuiText::PrintNotes, TGuiText::Apply, TGuiText::Cancel,
          TGuiText::InterfaceEnglish, TGuiText::InterfaceDeutsch}},
        {"pattern search",
         {TGuiText::MatchCase, TGuiText::WholeWordsOnly, TGuiText::Search, TGuiText::Close}},
        {"sentence archive",
         {TGuiText::SearchText, TGuiText::Search, TGuiText::ShowAll, TGuiText::Add, TGuiText::Delete,
          TGuiText::AddTranslation, TGuiText::DeleteTranslation, TGuiText::EditTranslation,
          TGuiText::MatchCase, TGuiText::WholeWordsOnly, TGuiText::Close}},
    };
    for (const Group& group : groups) {
        // Maps a letter to the latest caption that used it, and starts empty for each group so
        // that letters can be reused between menus.
        QHash<QChar, TGuiText> owner;
        for (TGuiText id : group.ids) {
            const QChar letter = acceleratorOf(GetGuiText(LanguageGerman, id));
            // Without an accelerator there is nothing to clash, and storing the null character
            // would make two such captions look like rivals.
            if (letter.isNull()) continue;
            const auto found = owner.constFind(letter);
            // A failed EXPECT does not stop the loop, so one run reports the clashes of all
            // groups. The message is built on failure, when found points to the earlier caption's
            // id.
            EXPECT_TRUE(found == owner.cend())
                << group.name << ": ids " << int(found == owner.cend() ? TGuiText::None : *found) << " and "
                << int(id) << " share '" << QString(letter).toStdString() << "'";
            // insert replaces an entry with the same key. If three captions share a letter, the
            // second is reported against the first and the third against the second.
            owner.insert(letter, id);
        }
    }
}

TEST(UnitName, UnitsMapToTheirTexts) {
    struct Case {
        int unit;
        TGuiText id;
        const char16_t* english;
    };
    const Case cases[] = {{1, TGuiText::Metre, u"metre"},
                          {2, TGuiText::Millimetre, u"millimetre"},
                          {4, TGuiText::Kilometre, u"kilometre"},
                          {9, TGuiText::LandMile, u"land mile"},
                          {15, TGuiText::UsGallon, u"US gallon"},
                          {16, TGuiText::UkGallon, u"UK gallon"},
                          {18, TGuiText::UkQuart, u"UK quart"},
                          {19, TGuiText::FluidOunce, u"fluid (capacity) ounce"},
                          {22, TGuiText::Tonne, u"tonne"},
                          {25, TGuiText::TroyOunce, u"troy (jeweller's) ounce"},
                          {29, TGuiText::DegreeKelvin, u"degree Kelvin"}};
    for (const Case& c : cases) {
        EXPECT_EQ(UnitNameTextId(c.unit), c.id) << "unit " << c.unit;
        EXPECT_EQ(GetUnitName(LanguageEnglish, c.unit), QString::fromUtf16(c.english)) << "unit " << c.unit;
    }
    // Unit 6 is the foot. Its German name has a letter outside ASCII, so this also checks that the
    // table's encoding is read correctly.
    EXPECT_EQ(GetUnitName(LanguageGerman, 6), u"Fuß"_s);
    // The cases above are a sample; this loop covers the full range and asks just for some name in
    // both offered languages.
    for (int unit = 1; unit <= MeasureUnitCount; ++unit) {
        EXPECT_FALSE(GetUnitName(LanguageEnglish, unit).isEmpty()) << "unit " << unit;
        EXPECT_FALSE(GetUnitName(LanguageGerman, unit).isEmpty()) << "unit " << unit;
    }
}

TEST(UnitName, UnitsOutsideRangeAreEmpty) {
    for (int unit : {-1, 0, 30, 255}) {
        EXPECT_EQ(UnitNameTextId(unit), TGuiText::None);
        EXPECT_TRUE(GetUnitName(LanguageEnglish, unit).isEmpty()) << "unit " << unit;
    }
}

TEST(GuiTextFormat, EscapesDecodeUnambiguously) {
    // Two levels of escaping meet here: a single backslash t in this literal is a real tab that
    // ends a cell, while a doubled one leaves a backslash and a t for the parser to decode. Row 5
    // thus has the id, a Polish cell, an English cell, an empty cell between two tabs, and the
    // German cell.
    const QString source = u"# comment\n"
                           u"5\tpl\\tzwei\ten\\r\\nline\t\tde \\\\n marker\n"
                           u"6\t\tback\\\\slash\\q\\\n"_s;
    const auto table = ParseGuiTextTable(source);
    // One row more than the highest id, so that an id is its own index and row 0 stays unused. An
    // ASSERT, because the lines below index into the table.
    ASSERT_EQ(table.size(), size_t(GuiTextMaxId + 1));
    EXPECT_EQ(table[5][0], u"pl\tzwei"_s);
    EXPECT_EQ(table[5][1], u"en\r\nline"_s);
    EXPECT_EQ(table[5][2], u""_s);
    EXPECT_EQ(table[5][3], u"de \r\n marker"_s);   // the escaped marker becomes a line break
    EXPECT_EQ(table[6][1], u"back\\slash\\q\\"_s); // unknown escapes and a final backslash stay
}

TEST(GuiTextFormat, BadLinesAreSkipped) {
    // The first three ids cannot be used: 0, a number above the table, and one with a letter
    // before it. Then come an empty line, a row with one cell too many and a CR LF end, and an id
    // without cells.
    const QString source = u"0\tzero\n"
                           u"2172\ttoo high\n"
                           u"x7\tnot a number\n"
                           u"\n"
                           u"8\tpl\ten\tfr\tde\tit\tes\tru\textra\r\n"
                           u"9\n"_s;
    const auto table = ParseGuiTextTable(source);
    EXPECT_TRUE(table[0][0].isEmpty());
    // "x7" is not read as 7; the whole field has to be a number.
    EXPECT_TRUE(table[7][0].isEmpty());
    // Row 8 comes after four skipped lines, so a bad line does not end the parsing. Its cells run
    // pl, en, fr, de, it, es, ru, which are columns 0 to 6; the eighth cell must not spill into
    // the seventh.
    EXPECT_EQ(table[8][0], u"pl"_s);
    EXPECT_EQ(table[8][6], u"ru"_s); // CR of a CR LF line end is not part of the last cell
    // Whether a line with just an id is skipped or accepted, the result is the same: a row of
    // empty cells.
    for (const QString& cell : table[9])
        EXPECT_TRUE(cell.isEmpty());
}

} // namespace
} // namespace wf
