/*
 * Builds the tables that describe the controls of the options dialog and of three grammar frames.
 * Small maker functions fill one row each, four functions string the rows together, and the public
 * functions keep each finished table in a static variable and hand out a reference to it. The
 * order of the rows carries meaning, both for their place on the grid and for saving among rows of
 * the same step. Pages, boxes and options are joined to the rows by name alone, so a misspelt
 * string still compiles.
 */
#include "program-ui/options_binding_table.h"

namespace wf {

namespace {

using K = TBindKind;
using S = TShownWhen;
using I = TItemSource;
using Sp = TSpecialBinding;

// Row makers, so that a row of the tables reads as control, option, texts, when shown, save step.
TOptionBinding group(const char* page, const char* name, TGuiText caption, S shown = S::Always) {
    // The name given here is what the rows inside the box repeat as their group, so the two
    // spellings must agree. A box has no option and keeps save step 0, as it holds no value of its
    // own. Its condition covers the box; the rows inside state theirs separately.
    TOptionBinding row;
    row.Kind = K::Group;
    row.Page = page;
    row.Control = name;
    row.CaptionId = caption;
    row.Shown = shown;
    return row;
}

// Makes a line of text without an option, so there is nothing to load or save. Its one use is
// lblAspektDokonany, which heads the four pairs of radio buttons that follow it in its box.
TOptionBinding label(const char* page, const char* in, const char* name, TGuiText caption, S shown) {
    TOptionBinding row;
    row.Kind = K::Label;
    row.Page = page;
    row.Group = in;
    row.Control = name;
    row.CaptionId = caption;
    row.Shown = shown;
    return row;
}

// The strings are kept as pointers and not copied, so they must live as long as the table;
// literals do. The option may be null, as in the chbSprawdzajAktualizacje row, when a special code
// leaves loading and saving to the dialog's code. The step has no default, so a new row must say
// when it is saved.
TOptionBinding check(const char* page, const char* in, const char* name, const char16_t* option,
                     TGuiText caption, S shown, int step) {
    TOptionBinding row;
    row.Kind = K::Check;
    row.Page = page;
    row.Group = in;
    row.Control = name;
    row.Option = option;
    row.CaptionId = caption;
    row.Shown = shown;
    row.SaveStep = step;
    return row;
}

// Fills the fields that lists, text edits, radio groups and pairs have in common; the kind decides
// how the items are read. For List the position is the stored value, so EnPronounYouEnDe with
// value 2 shows Sie, the third of Du, Ihr and Sie. For YesFirst the position runs against the
// Boolean: on is item 0 and off is item 1. Moving, inserting or removing an item therefore changes
// what settings already saved mean.
TOptionBinding list(K kind, const char* page, const char* in, const char* labelName, const char* name,
                    const char16_t* option, TGuiText caption, std::vector<TGuiText> items, S shown,
                    int step) {
    TOptionBinding row;
    row.Kind = kind;
    row.Page = page;
    row.Group = in;
    row.Label = labelName;
    row.Control = name;
    row.Option = option;
    row.CaptionId = caption;
    row.Items = std::move(items);
    row.Shown = shown;
    row.SaveStep = step;
    return row;
}

TOptionBinding radio(K kind, const char* page, const char* in, const char* name, const char16_t* option,
                     TGuiText caption, std::vector<TGuiText> items, S shown, int step) {
    // A radio group is a group box with a title of its own, so no label name is passed. With a
    // null group, as for rdgKopiujTekst, it lies on the page itself rather than in a box.
    return list(kind, page, in, nullptr, name, option, caption, std::move(items), shown, step);
}

// Shows a Boolean as two buttons. The captions are fixed here with the perfective first, so
// EnPlPerfectForPast checks rdbAspektPrzeszloscDk when on and rdbAspektPrzeszloscNdk when off.
// Swapping the two captions would turn round what the pairs tell the user, while the stored values
// stayed the same.
TOptionBinding pair(const char* page, const char* in, const char* labelName, const char* first,
                    const char* second, const char16_t* option, TGuiText caption, S shown, int step) {
    TOptionBinding row = list(K::Pair, page, in, labelName, first, option, caption,
                              {TGuiText::Perfectivum, TGuiText::Imperfectivum}, shown, step);
    // The list maker knows no second control, so its name is added afterwards; the first button is
    // already in Control.
    row.Second = second;
    return row;
}

// Makes a number field with its label behind it, such as the minutes of AutosaveTimeMin. It sets
// no condition, so the row keeps the default and is always shown.
TOptionBinding upDown(const char* page, const char* in, const char* name, const char* after,
                      const char16_t* option, TGuiText caption, int step) {
    TOptionBinding row;
    row.Kind = K::UpDown;
    row.Page = page;
    row.Group = in;
    row.Control = name;
    row.Label = after;
    row.Option = option;
    row.CaptionId = caption;
    row.SaveStep = step;
    // The field shares the grid line of the row before, so it must directly follow its check box:
    // chbAutozapis and updAutozapis read as one sentence, with the unit in lblAutozapis. A row put
    // between the two would part the field from its switch.
    row.Beside = true;
    // The field runs from 1 to 1000 in whatever unit the label names: days for the update check,
    // minutes for autosave.
    row.Maximum = 1000;
    return row;
}

// Control is the button and Label the sample that shows the style and colour. The option must be
// one of the three names BoundFont knows, since it returns null for any other; the dialog's table
// uses all three.
TOptionBinding font(const char* page, const char* in, const char* button, const char* sample,
                    const char16_t* option) {
    TOptionBinding row;
    row.Kind = K::Font;
    row.Page = page;
    row.Group = in;
    row.Control = button;
    row.Label = sample;
    row.Option = option;
    row.CaptionId = TGuiText::Example;
    // In the table the font rows alternate with the check boxes of the Highlights step. Giving the
    // fonts a step name of their own means that saving need not follow that alternation.
    row.SaveStep = save_step::HighlightFonts;
    // The sample and button sit beside the check box they belong to, for example btnNieznane
    // beside chbZaznaczNieznane, so a font row must come straight after its check box.
    row.Beside = true;
    return row;
}

// Marks a finished row and gives it back, so it can wrap a maker call. The row keeps its place,
// texts and save step; the step still decides when the special handler gets its turn during
// saving.
TOptionBinding special(TOptionBinding row, Sp which) {
    row.Special = which;
    return row;
}

// Changes where the item texts come from. FixedEncodings and CyrillicOutput bring their own texts,
// so those rows pass an empty item list. PolishTextIds still needs the ids, as it changes only the
// language they are looked up in.
TOptionBinding items(TOptionBinding row, I source) {
    row.ItemSource = source;
    return row;
}

// Object names of the dialog's pages. The binder looks the pages up by these strings, so a page
// renamed in the dialog must be renamed here too.
constexpr const char* Tr = "pnlTranslation";
constexpr const char* Pref = "pnlSettings";
constexpr const char* En = "pnlGrammarEn";
constexpr const char* De = "pnlGrammarDe";
constexpr const char* Fr = "pnlGrammarFr";
constexpr const char* It = "pnlGrammarIt";

// Lists the rows of the whole dialog, page after page. The last argument of a bound row is its
// save step, and when saving the step counts before the place in the table: the three accent rows
// of the French page and chbItBezAkcentow of the Italian page carry Accents, so they are saved as
// one run, in table order, although other rows lie between them. Moving a row past others of the
// same step changes the order of saving; moving it past rows of other steps does not.
std::vector<TOptionBinding> dialogRows() {
    using namespace save_step;
    // Conditions are given row by row. For example gbxEnTlumaczEnDe and its list both carry
    // EnglishAndGerman, while a box that is always shown may hold rows that are not: grbInne has
    // three that need TranslatorMode.
    const S always = S::Always;
    // Step names are written bare and text ids with their enum, so TGuiText::TranslationOptions is
    // a caption and TranslationOptions a step. The row of a box stands before the rows that name
    // it. Item lists with the same texts are not interchangeable, since the position is what gets
    // stored: in ItPronounLoro value 0 is Panstwo and value 2 is Panowie, while in
    // EnPronounYouEnPl Panowie is 5 and Panstwo is 7.
    std::vector<TOptionBinding> rows = {
        // ---- translation ----
        group(Tr, "grbInne", TGuiText::TranslationOptions),
        check(Tr, "grbInne", "chbAutoTlumacz", u"TranslateAfterImport", TGuiText::TranslateAfterImport,
              S::TranslatorMode, TranslationOptions),
        check(Tr, "grbInne", "chbDrugieZnaczenie", u"SencondMeaning", TGuiText::ShowSecondMeaning, always,
              TranslationOptions),
        check(Tr, "grbInne", "chbTlumaczWielkimi", u"TranslateUppercase", TGuiText::TranslateUppercaseWords,
              always, TranslationOptions),
        check(Tr, "grbInne", "chbTlumaczZWielkiej", u"TranslateCapitalized",
              TGuiText::TranslateCapitalizedWords, always, TranslationOptions),
        check(Tr, "grbInne", "chbKursorWDolnym", u"CursorInBottom", TGuiText::CursorInBottomWindow,
              S::TranslatorMode, TranslationOptions),
        check(Tr, "grbInne", "chbZachowujPrzeklad", u"SavePreviousTranslation", TGuiText::KeepOldTranslation,
              S::TranslatorMode, TranslationOptions),
        group(Tr, "grbTlumaczenieZaznacz", TGuiText::MarkInTextGroup),
        check(Tr, "grbTlumaczenieZaznacz", "chbZaznaczNieznane", u"HighlightUnknown",
              TGuiText::MarkUnknownWords, always, Highlights),
        font(Tr, "grbTlumaczenieZaznacz", "btnNieznane", "lblNieznane", u"FontUnknown"),
        check(Tr, "grbTlumaczenieZaznacz", "chbZaznaczNieprzetlumaczone", u"HighlightNotTranslated",
              TGuiText::MarkNotTranslatedWords, always, Highlights),
        font(Tr, "grbTlumaczenieZaznacz", "btnNieprzetlumaczone", "lblNieprzetlumaczone",
             u"FontNotTranslated"),
        check(Tr, "grbTlumaczenieZaznacz", "chbZaznaczWieloznaczne", u"HighlightPolysemantic",
              TGuiText::MarkPolysemousWords, always, Highlights),
        font(Tr, "grbTlumaczenieZaznacz", "btnWieloznaczne", "lblWieloznaczne", u"FontPolysemantic"),
        radio(K::Radio, Tr, nullptr, "rdgKopiujTekst", u"CopySource", TGuiText::CopySourceGroup,
              {TGuiText::DoNotCopy, TGuiText::BeforeTranslatedText, TGuiText::AfterTranslatedText,
               TGuiText::BeforeEveryParagraph},
              always, CopySource),

        // ---- preferences ----
        group(Pref, "gbxGUILang", TGuiText::InterfaceLanguageGroup, S::ManyGuiLanguages),
        special(list(K::List, Pref, "gbxGUILang", "lblGUILang", "cmbGUILang", nullptr,
                     TGuiText::InterfaceLanguageLabel, {}, S::ManyGuiLanguages, None),
                Sp::GuiLanguage),
        group(Pref, "gbxPrzyZamknieciu", TGuiText::OnExitGroup),
        check(Pref, "gbxPrzyZamknieciu", "chbAutozapisPreferencji", u"AutosavePreferences",
              TGuiText::SavePreferences, always, Preferences),
        check(Pref, "gbxPrzyZamknieciu", "chbZapamietujPolozenieOkna", u"RememberWindowPosition",
              TGuiText::RememberWindowPositionSize, always, Preferences),
        check(Pref, "gbxPrzyZamknieciu", "chbPytajCzyZapisac", u"AskIfSaveChanges", TGuiText::AskSaveChanges,
              always, Preferences),
        group(Pref, "gbxNazwaPliku", TGuiText::FileSaveGroup),
        list(K::Text, Pref, "gbxNazwaPliku", "lblDomyslneRozszerzenieNazwyPliku",
             "edtDomyslneRozszerzenieNazwy", u"DefaultExt", TGuiText::DefaultExtension, {}, always,
             Preferences),
        items(list(K::List, Pref, "gbxNazwaPliku", "lblKodowaniePlikowTXT", "cmbKodowaniePlikowTXT",
                   u"TXTEncoding", TGuiText::DefaultTextFileEncoding, {}, always, Preferences),
              I::FixedEncodings),
        group(Pref, "gbxPrefUstawienia", TGuiText::OtherSettingsGroup),
        special(check(Pref, "gbxPrefUstawienia", "chbWszystkieSlowniki", u"TransAllDictionaries",
                      TGuiText::LoadAllDictionariesStartup, always, Preferences),
                Sp::AllDictionaries),
        check(Pref, "gbxPrefUstawienia", "chbSprawdzajKierunekTekstu", u"CheckTextDirection",
              TGuiText::CheckTextLanguage, always, Preferences),
        check(Pref, "gbxPrefUstawienia", "chbZapisujPlikiTymczasowe", u"SaveTemporaryFiles",
              TGuiText::SaveLoadTemporaryFiles, always, Preferences),
        special(check(Pref, "gbxPrefUstawienia", "chbSprawdzajAktualizacje", nullptr,
                      TGuiText::CheckUpdatesEvery, always, UpdateCheck),
                Sp::UpdateCheck),
        special(upDown(Pref, "gbxPrefUstawienia", "updSprawdzajAktualizacje", "lblSprawdzajAktualizacje",
                       nullptr, TGuiText::Days, UpdateCheck),
                Sp::UpdateDays),
        group(Pref, "gbxAutozapis", TGuiText::AutosaveGroup),
        check(Pref, "gbxAutozapis", "chbAutozapis", u"Autosave", TGuiText::SaveDocumentsEvery, always,
              AutosaveSwitch),
        upDown(Pref, "gbxAutozapis", "updAutozapis", "lblAutozapis", u"AutosaveTimeMin", TGuiText::Minutes,
               AutosaveInterval),
        check(Pref, "gbxAutozapis", "chbAutozapisTylkoWynik", u"AutosaveOnlyTranslation",
              TGuiText::SaveOnlyTranslationResult, always, Preferences),

        // ---- English grammar ----
        group(En, "gbxEnTlumaczZAngielskiego", TGuiText::OptionsTranslatingFromEnglish),
        check(En, "gbxEnTlumaczZAngielskiego", "chbEnTekstArchaiczny", u"EnArchaicText",
              TGuiText::ArchaicText, S::English, EnglishOutput),
        group(En, "gbxEnTlumaczNaAngielski", TGuiText::OptionsTranslatingToEnglish),
        check(En, "gbxEnTlumaczNaAngielski", "chbEnWstawiajPrzedimki", u"EnInsertArticles",
              TGuiText::InsertArticles, S::EnglishAndPolishSet, EnglishOutput),
        list(K::List, En, "gbxEnTlumaczNaAngielski", "lblEnTekstWyjsciowy", "cmbEnTekstWyjsciowy",
             u"EnOutputText", TGuiText::OutputText, {TGuiText::British, TGuiText::American}, always,
             EnglishOutput),
        group(En, "gbxEnTlumaczEnPl", TGuiText::EnglishPolishTranslationOptions, S::EnglishAndPolishSet),
        list(K::List, En, "gbxEnTlumaczEnPl", "lblEnZaimekYouEnPl", "cmbEnZaimekYouEnPl", u"EnPronounYouEnPl",
             TGuiText::TranslateYouAs,
             {TGuiText::TyMan, TGuiText::TyWoman, TGuiText::Wy, TGuiText::Pan, TGuiText::Pani,
              TGuiText::Panowie, TGuiText::Panie, TGuiText::Panstwo},
             S::EnglishAndPolishSet, EnglishPronouns),
        list(K::YesFirst, En, "gbxEnTlumaczEnPl", "lblEnPodmiotEnPl", "cmbEnPodmiotEnPl", u"MaleSubject",
             TGuiText::SubjectIs, {TGuiText::SubjectMan, TGuiText::SubjectWoman}, S::EnglishAndPolishSet,
             EnglishSubject),
        check(En, "gbxEnTlumaczEnPl", "chbEnZmieniajSzykEnPlPrzydawkaDopelniaczowa",
              u"EnChangeOrderObjectQualifierEnPl", TGuiText::ChangeWordOrderObjectQualifier,
              S::EnglishAndPolishSet, EnglishWordOrder),
        label(En, "gbxEnTlumaczEnPl", "lblAspektDokonany", TGuiText::InUncertainCasesChooseForms,
              S::EnglishAndPolishSet),
        pair(En, "gbxEnTlumaczEnPl", "lblAspektPrzeszlosc", "rdbAspektPrzeszloscDk", "rdbAspektPrzeszloscNdk",
             u"EnPlPerfectForPast", TGuiText::ForPast, S::EnglishAndPolishSet, EnglishAspects),
        pair(En, "gbxEnTlumaczEnPl", "lblAspektPrzyszlosc", "rdbAspektPrzyszloscDk", "rdbAspektPrzyszloscNdk",
             u"EnPlPerfectForFuture", TGuiText::ForFuture, S::EnglishAndPolishSet, EnglishAspects),
        pair(En, "gbxEnTlumaczEnPl", "lblAspektModal", "rdbAspektModalDk", "rdbAspektModalNdk",
             u"EnPlPerfectForModal", TGuiText::WithModalVerbs, S::EnglishAndPolishSet, EnglishAspects),
        pair(En, "gbxEnTlumaczEnPl", "lblAspektInf", "rdbAspektInfDk", "rdbAspektInfNdk",
             u"EnPlPerfectForInfinitive", TGuiText::ForInfinitive, S::EnglishAndPolishSet, EnglishAspects),
        group(En, "gbxEnTlumaczEnDe", TGuiText::EnglishGermanTranslationOptions, S::EnglishAndGerman),
        list(K::List, En, "gbxEnTlumaczEnDe", "lblEnZaimekYouEnDe", "cmbEnZaimekYouEnDe", u"EnPronounYouEnDe",
             TGuiText::TranslateYouAs, {TGuiText::Du, TGuiText::Ihr, TGuiText::Sie}, S::EnglishAndGerman,
             EnglishPronouns),
        group(En, "gbxEnTlumaczEnFr", TGuiText::EnglishFrenchTranslationOptions, S::EnglishAndFrench),
        list(K::List, En, "gbxEnTlumaczEnFr", "lblEnZaimekYouEnFr", "cmbEnZaimekYouEnFr", u"EnPronounYouEnFr",
             TGuiText::TranslateYouAs, {TGuiText::TuFrench, TGuiText::Vous}, S::EnglishAndFrench,
             EnglishPronouns),
        group(En, "gbxEnTlumaczEnIt", TGuiText::EnglishItalianTranslationOptions, S::EnglishAndItalian),
        list(K::List, En, "gbxEnTlumaczEnIt", "lblEnZaimekYouEnIt", "cmbEnZaimekYouEnIt", u"EnPronounYouEnIt",
             TGuiText::TranslateYouAs, {TGuiText::TuItalian, TGuiText::Voi, TGuiText::Lei, TGuiText::Loro},
             S::EnglishAndItalian, EnglishPronouns),
        group(En, "gbxEnTlumaczEnEs", TGuiText::EnglishSpanishTranslationOptions, S::EnglishAndSpanish),
        list(
            K::List, En, "gbxEnTlumaczEnEs", "lblEnZaimekYouEnEs", "cmbEnZaimekYouEnEs", u"EnPronounYouEnEs",
            TGuiText::TranslateYouAs,
            {TGuiText::TuSpanish, TGuiText::Vosotros, TGuiText::Vosotras, TGuiText::Usted, TGuiText::Ustedes},
            S::EnglishAndSpanish, EnglishPronouns),
        group(En, "gbxEnTlumaczEnPt", TGuiText::EnglishPortugueseTranslationOptions, S::EnglishAndPortuguese),
        list(K::List, En, "gbxEnTlumaczEnPt", "lblEnZaimekYouEnPt", "cmbEnZaimekYouEnPt", u"EnPronounYouEnPt",
             TGuiText::TranslateYouAs, {TGuiText::TuPortuguese, TGuiText::Voce, TGuiText::Voces},
             S::EnglishAndPortuguese, EnglishPronouns),

        // ---- German grammar ----
        group(De, "gbxDeTlumaczZNiemieckiego", TGuiText::OptionsTranslatingFromGerman),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuSS", u"DeWritingSS", TGuiText::RecognizeSsForEszett,
              always, German),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuZapisDwiemaLiterami", u"DeWritingTwoLetter",
              TGuiText::RecognizeTwoLetterSpellings, always, German),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuWariantyArchaiczne", u"DeArchaicText",
              TGuiText::RecognizeArchaicVariants, always, German),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuZapisSkroconyE", u"DeShortFormE",
              TGuiText::RecognizeShortFormsE, always, German),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuWylaczZlozenia3", u"DeCompounds3Off",
              TGuiText::SkipThreePartCompounds, always, German),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuWylaczZlozenia", u"DeCompoundsOff",
              TGuiText::SkipCompounds, always, German),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuZlozeniaWszystkie", u"DeCompoundsAll",
              TGuiText::AnalyzeAllCompoundWords, always, German),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuZmieniajSzyk", u"DeChangeOrder",
              TGuiText::ChangeWordOrderSentence, always, German),
        group(De, "gbxDeTlumaczNaNiemiecki", TGuiText::OptionsTranslatingToGerman),
        check(De, "gbxDeTlumaczNaNiemiecki", "chbDeDuIhrZWielkiejXxDe", u"DeDuIhrCapitalizeXxDe",
              TGuiText::CapitalizeDuIhr, always, German),
        group(De, "gbxDeTlumaczDePl", TGuiText::GermanPolishTranslationOptions, S::GermanAndPolishSet),
        list(K::List, De, "gbxDeTlumaczDePl", "lblDeuZaimekSie", "cmbDeuZaimekSie", u"DePronounSie",
             TGuiText::InterpretSieAs,
             {TGuiText::SiePan, TGuiText::SiePani, TGuiText::SiePanowie, TGuiText::SiePanie,
              TGuiText::SiePanstwo},
             S::GermanAndPolishSet, German),
        list(K::YesFirst, De, "gbxDeTlumaczDePl", "lblDeuPodmiot", "cmbDeuPodmiot", u"DeMaleSubject",
             TGuiText::SubjectIs, {TGuiText::SubjectMan, TGuiText::SubjectWoman}, S::GermanAndPolishSet,
             German),
        list(K::YesFirst, De, "gbxDeTlumaczDePl", "lblDeuWerdenDokonane", "cmbDeuWerdenDokonane",
             u"DePerfectForWerden", TGuiText::WerdenFutureForms,
             {TGuiText::WerdenPerfectivum, TGuiText::WerdenImperfectivum}, S::GermanAndPolishSet, German),

        // ---- French grammar ----
        group(Fr, "gbxFrTekstWejsciowy", TGuiText::OptionsTranslatingFromFrench),
        check(Fr, "gbxFrTekstWejsciowy", "chbFrBezAkcentowDuze", u"FrNoAccentsUpper",
              TGuiText::NearestUnaccentedCapitals, always, Accents),
        check(Fr, "gbxFrTekstWejsciowy", "chbFrBezAkcentowMale", u"FrNoAccents",
              TGuiText::NearestUnaccentedSmall, always, Accents),
        special(check(Fr, "gbxFrTekstWejsciowy", "chbFrWlaczRozroznianieA", u"FrDifferentiateA",
                      TGuiText::DifferentiateAAccent, always, Accents),
                Sp::FrDifferentiateA),
        group(Fr, "gbxFrTlumaczFrPl", TGuiText::FrenchPolishTranslationOptions, S::PolishSet),
        list(K::List, Fr, "gbxFrTlumaczFrPl", "lblFrZaimekVousFrPl", "cmbFrZaimekVousFrPl",
             u"FrPronounVousFrPl", TGuiText::TranslateVousAs,
             {TGuiText::VousWy, TGuiText::VousWyWomen, TGuiText::VousPan, TGuiText::VousPani,
              TGuiText::VousPanowie, TGuiText::VousPanie, TGuiText::VousPanstwo},
             S::PolishSet, French),
        radio(K::YesFirstRadio, Fr, "gbxFrTlumaczFrPl", "rdgFrPodmiot", u"FrMaleSubject", TGuiText::SubjectIs,
              {TGuiText::SubjectMan, TGuiText::SubjectWoman}, S::PolishSet, French),
        radio(K::YesFirstRadio, Fr, "gbxFrTlumaczFrPl", "rdgFrRodzajZaimkaTu", u"FrPronounTuMale",
              TGuiText::RecipientIs, {TGuiText::RecipientMan, TGuiText::RecipientWoman}, S::PolishSet,
              French),
        check(Fr, "gbxFrTlumaczFrPl", "chbFrZmieniajSzykPrzydawki", u"FrChangeOrderAdjectiveAttribute",
              TGuiText::ChangeOrderAdjectiveAttribute, S::PolishSet, French),
        check(Fr, "gbxFrTlumaczFrPl", "chbFrTlumaczOnJakoMyFrPl", u"FrTranslateOnAsMyFrPl",
              TGuiText::TranslateOnAsMy, S::PolishSet, French),
        group(Fr, "gbxFrTlumaczFrDe", TGuiText::FrenchGermanTranslationOptions, S::GermanSet),
        list(K::List, Fr, "gbxFrTlumaczFrDe", "lblFrZaimekVousFrDe", "cmbFrZaimekVousFrDe",
             u"FrPronounVousFrDe", TGuiText::TranslateVousAs, {TGuiText::Ihr, TGuiText::Sie}, S::German,
             French),
        check(Fr, "gbxFrTlumaczFrDe", "chbFrTlumaczOnJakoWirFrDe", u"FrTranslateOnAsWirFrDe",
              TGuiText::TranslateOnAsWir, S::GermanSet, French),

        // ---- Italian grammar ----
        group(It, "gbxItTlumaczenieZWloskiego", TGuiText::OptionsTranslatingFromItalian),
        check(It, "gbxItTlumaczenieZWloskiego", "chbItBezAkcentow", u"ItNoAccents",
              TGuiText::NearestUnaccented, always, Accents),
        check(It, "gbxItTlumaczenieZWloskiego", "chbItApostrofJakoAkcent", u"ItApostropheAsAccent",
              TGuiText::EnableInterpretationApostropheAsAccent, always, Italian),
        radio(K::Radio, It, nullptr, "rdgItZaimekLei", u"ItPronounLei", TGuiText::TranslateLeiAs,
              {TGuiText::VousPan, TGuiText::VousPani}, S::PolishSet, Italian),
        radio(K::Radio, It, nullptr, "rdgItZaimekLoro", u"ItPronounLoro", TGuiText::TranslateLoroAs,
              {TGuiText::Panstwo, TGuiText::Panie, TGuiText::Panowie}, S::PolishSet, Italian),
        radio(K::YesFirstRadio, It, nullptr, "rdgItPodmiot", u"ItMaleSubject", TGuiText::SubjectIs,
              {TGuiText::SubjectMan, TGuiText::SubjectWoman}, S::PolishSet, Italian),
        radio(K::YesFirstRadio, It, nullptr, "rdgItRodzajZaimkaTu", u"ItPronounTuMale", TGuiText::RecipientIs,
              {TGuiText::SubjectMan, TGuiText::SubjectWoman}, S::PolishSet, Italian),
    };
    return rows;
}

// For these tables the page is a frame of its own rather than a panel of the dialog, so the
// strings must equal the frames' object names.
constexpr const char* Ru = "fraOptionsGrammarRu";
constexpr const char* Es = "fraOptionsGrammarEs";
constexpr const char* Pl = "fraOptionsGrammarPl";

// Rows of the Russian frame. They share save step 0, so they are saved in table order, and none
// has a condition or a special code. The two RuXx lists pass no ids, so the number and order of
// their items depend on CyrillicOutput and not on this table. In XxRuConvertUnknown value 1 means
// ProperNamesOnly. RuSovetskijRadziecki is a Boolean shown as a list: on selects Radziecki, off
// selects Sowiecki.
std::vector<TOptionBinding> russianRows() {
    const S always = S::Always;
    return {
        group(Ru, "gbxRuTekstWyjsciowyZRosyjskiego", TGuiText::OptionsTranslatingFromRussian),
        items(list(K::List, Ru, "gbxRuTekstWyjsciowyZRosyjskiego", "lblRuXxNietlumaczone",
                   "cmbRuXxNietlumaczone", u"RuXxConvertNotTranslated", TGuiText::NotTranslatedWords, {},
                   always, 0),
              I::CyrillicOutput),
        items(list(K::List, Ru, "gbxRuTekstWyjsciowyZRosyjskiego", "lblRuXxNieznane", "cmbRuXxNieznane",
                   u"RuXxConvertUnknown", TGuiText::UnknownWords, {}, always, 0),
              I::CyrillicOutput),
        group(Ru, "gbxRuTekstWyjsciowyNaRosyjski", TGuiText::OptionsTranslatingToRussian),
        list(K::List, Ru, "gbxRuTekstWyjsciowyNaRosyjski", "lblxxRuNietlumaczone", "cmbxxRuNietlumaczone",
             u"XxRuConvertNotTranslated", TGuiText::NotTranslatedToCyrillic,
             {TGuiText::AllWords, TGuiText::ProperNamesOnly, TGuiText::DoNotConvert}, always, 0),
        list(K::List, Ru, "gbxRuTekstWyjsciowyNaRosyjski", "lblxxRuNieznane", "cmbxxRuNieznane",
             u"XxRuConvertUnknown", TGuiText::UnknownToCyrillic,
             {TGuiText::AllWords, TGuiText::ProperNamesOnly, TGuiText::DoNotConvert}, always, 0),
        group(Ru, "gbxOpcjeTlumRuPl", TGuiText::RussianPolishTranslationOptions),
        list(K::List, Ru, "gbxOpcjeTlumRuPl", "lblZaimekVyRuPl", "cmbZaimekVyRuPl", u"RuPlPronounVy",
             TGuiText::TranslateVyAs,
             {TGuiText::VousWy, TGuiText::VousWyWomen, TGuiText::VousPan, TGuiText::VousPani,
              TGuiText::VousPanowie, TGuiText::VousPanie, TGuiText::VousPanstwo},
             always, 0),
        list(K::List, Ru, "gbxOpcjeTlumRuPl", "lblZaimekMyRuPl", "cmbZaimekMyRuPl", u"RuPronounMyRuPl",
             TGuiText::InterpretMyAs, {TGuiText::MasculinePersonal, TGuiText::NonMasculinePersonalWomenOnly},
             always, 0),
        list(K::List, Ru, "gbxOpcjeTlumRuPl", "lblZaimekOniRuPl", "cmbZaimekOniRuPl", u"RuPronounOniRuPl",
             TGuiText::InterpretOniAs, {TGuiText::OniMasculinePersonal, TGuiText::OneNonMasculinePersonal},
             always, 0),
        list(K::List, Ru, "gbxOpcjeTlumRuPl", "lblRusGramCzasPrzyszly", "cmbRusGramCzasPrzyszly",
             u"RuFutureTense", TGuiText::TranslateImperfectiveFutureAs,
             {TGuiText::BedeInfinitive, TGuiText::BedeFormLikePrzyszedl, TGuiText::Automatically}, always, 0),
        list(K::List, Ru, "gbxOpcjeTlumRuPl", "lblRusGramTrybRozkazujacy", "cmbRusGramTrybRozkazujacy",
             u"RusImperativeMood", TGuiText::TranslateImperativeMoodAs,
             {TGuiText::PanImperative, TGuiText::PaniImperative, TGuiText::PanowieImperative,
              TGuiText::PanieImperative, TGuiText::PanstwoImperative, TGuiText::ProszeInfinitive,
              TGuiText::SecondPersonSingular},
             always, 0),
        items(list(K::YesFirst, Ru, "gbxOpcjeTlumRuPl", "lblTlumaczSovetskij", "cmbTlumaczSovetskij",
                   u"RuSovetskijRadziecki", TGuiText::TranslateSovetskijAs,
                   {TGuiText::Radziecki, TGuiText::Sowiecki}, always, 0),
              I::PolishTextIds),
    };
}

// Rows of the Spanish frame, saved in table order as they share step 0. The box for translating to
// Spanish is always shown; the Spanish to Polish box and its four rows depend on the Polish set.
// EsPronounUstedes stores 0 for Panowie and 3 for Wy, while EsMaleSubject, being a Boolean, shows
// SubjectMan when on.
std::vector<TOptionBinding> spanishRows() {
    const S always = S::Always;
    // A new row in the Spanish to Polish box needs this condition as well, or it would count as
    // shown without the Polish set.
    const S polish = S::PolishSet;
    return {
        group(Es, "gbxTlumaczenieNaHiszpanski", TGuiText::OptionsTranslatingToSpanish),
        list(K::List, Es, "gbxTlumaczenieNaHiszpanski", "lblEsTekstWyjsciowy", "cmbEsTekstWyjsciowy",
             u"EsOutputText", TGuiText::OutputText,
             {TGuiText::EuropeanSpanish, TGuiText::LatinAmericanSpanish}, always, 0),
        group(Es, "gbxEsTlumaczEsPl", TGuiText::SpanishPolishTranslationOptions, polish),
        list(K::List, Es, "gbxEsTlumaczEsPl", "lblEsZaimekUstedEsPl", "cmbEsZaimekUstedEsPl",
             u"EsPronounUsted", TGuiText::TranslateUstedAs, {TGuiText::VousPan, TGuiText::VousPani}, polish,
             0),
        list(K::List, Es, "gbxEsTlumaczEsPl", "lblEsZaimekUstedesEsPl", "cmbEsZaimekUstedesEsPl",
             u"EsPronounUstedes", TGuiText::TranslateUstedesAs,
             {TGuiText::Panowie, TGuiText::Panie, TGuiText::Panstwo, TGuiText::Wy}, polish, 0),
        list(K::YesFirst, Es, "gbxEsTlumaczEsPl", "lblEsPodmiotEsPl", "cmbEsPodmiotEsPl", u"EsMaleSubject",
             TGuiText::SubjectIs, {TGuiText::SubjectMan, TGuiText::SubjectWoman}, polish, 0),
        list(K::YesFirst, Es, "gbxEsTlumaczEsPl", "lblEsRodzajZaimkaTuEsPl", "cmbEsRodzajZaimkaTuEsPl",
             u"EsPronounTuMale", TGuiText::RecipientIs, {TGuiText::SubjectMan, TGuiText::SubjectWoman},
             polish, 0),
    };
}

// Rows of the Polish frame, saved in table order with step 0. After two boxes that are always
// shown come six, one for each target language, and each depends on that language alone: English,
// for instance, rather than EnglishAndPolishSet. The rows repeat the condition of their box. Five
// word-order check boxes share one caption, so the option name is what tells them apart, such as
// PlChangeOrderPlEn and PlChangeOrderPlDe. In PlImperativeMoodPlRu value 2 stands for Infinitive.
std::vector<TOptionBinding> polishRows() {
    const S always = S::Always;
    return {
        group(Pl, "gbxTlumaczenieZPolskiego", TGuiText::OptionsTranslatingFromPolish),
        check(Pl, "gbxTlumaczenieZPolskiego", "chbPlPanPaniGrzecznosciowe", u"PlPanPaniPolite",
              TGuiText::PanPaniPolite, always, 0),
        group(Pl, "gbxTlumaczenieNaPolski", TGuiText::OptionsTranslatingToPolish),
        check(Pl, "gbxTlumaczenieNaPolski", "chbPlPomijajZaimkiXxPl", u"PlPomijajZaimkiOsoboweXxPl",
              TGuiText::OmitPersonalPronouns, always, 0),
        check(Pl, "gbxTlumaczenieNaPolski", "chbPlTyWyZwielkiejXxPl", u"PlTyWyZWielkiejXxPl",
              TGuiText::CapitalizeTyWy, always, 0),
        check(Pl, "gbxTlumaczenieNaPolski", "chbPlImperativProszeXxPl", u"PlImperativProszeXxPl",
              TGuiText::ImperativeAsProszeInfinitive, always, 0),
        group(Pl, "gbxPlTlumaczPlEn", TGuiText::PolishEnglishTranslationOptions, S::English),
        check(Pl, "gbxPlTlumaczPlEn", "chbPlZmieniajSzykPlEn", u"PlChangeOrderPlEn",
              TGuiText::ChangeWordOrderSentence, S::English, 0),
        group(Pl, "gbxPlTlumaczPlDe", TGuiText::PolishGermanTranslationOptions, S::German),
        check(Pl, "gbxPlTlumaczPlDe", "chbPlZmieniajSzykPlDe", u"PlChangeOrderPlDe",
              TGuiText::ChangeWordOrderSentence, S::German, 0),
        group(Pl, "gbxPlTlumaczPlFr", TGuiText::PolishFrenchTranslationOptions, S::French),
        check(Pl, "gbxPlTlumaczPlFr", "chbPlZmieniajSzykPlFr", u"PlChangeOrderPlFr",
              TGuiText::ChangeWordOrderSentence, S::French, 0),
        group(Pl, "gbxPlTlumaczPlIt", TGuiText::PolishItalianTranslationOptions, S::Italian),
        check(Pl, "gbxPlTlumaczPlIt", "chbPlZmieniajSzykPlIt", u"PlChangeOrderPlIt",
              TGuiText::ChangeWordOrderSentence, S::Italian, 0),
        group(Pl, "gbxPlTlumaczPlEs", TGuiText::PolishSpanishTranslationOptions, S::Spanish),
        check(Pl, "gbxPlTlumaczPlEs", "chbPlZmieniajSzykPlEs", u"PlChangeOrderPlEs",
              TGuiText::ChangeWordOrderSentence, S::Spanish, 0),
        group(Pl, "gbxPlTlumaczPlRu", TGuiText::PolishRussianTranslationOptions, S::Russian),
        list(K::List, Pl, "gbxPlTlumaczPlRu", "lblPlTrybRozkazujacyPlRu", "cmbPlTrybRozkazujacyPlRu",
             u"PlImperativeMoodPlRu", TGuiText::TranslateCommandsAs,
             {TGuiText::SecondPersonSingularImperative, TGuiText::SecondPersonPluralImperative,
              TGuiText::Infinitive},
             S::Russian, 0),
        check(Pl, "gbxPlTlumaczPlRu", "chbPlZmieniajSzykPrzydawkiPrzymPlRu",
              u"PlChangeOrderAdjectiveAttributePlRu", TGuiText::ChangeOrderAdjectiveAttributeRu, S::Russian,
              0),
    };
}

} // namespace

// Builds the table at the first call and keeps it until the program ends; C++ runs that first
// building once even when two threads arrive together. A binder holds a span over the rows and
// hands out pointers to them, so the vector must not move or change size, and the const reference
// keeps callers from doing either.
const std::vector<TOptionBinding>& OptionsDialogBindings() {
    static const std::vector<TOptionBinding> rows = dialogRows();
    return rows;
}

// This table has a static of its own, so asking for it does not build the dialog's rows. A binder
// given it knows these rows only, and the save steps count within the one table.
const std::vector<TOptionBinding>& RussianGrammarBindings() {
    static const std::vector<TOptionBinding> rows = russianRows();
    return rows;
}

// Later calls return the same rows at the same addresses, so a pointer to a row taken after one
// call still holds after the next.
const std::vector<TOptionBinding>& SpanishGrammarBindings() {
    static const std::vector<TOptionBinding> rows = spanishRows();
    return rows;
}

// The rows hold conditions and no results: whether a language's box is shown is worked out from
// the settings passed to IsBindingShown, so the same table serves when the language pairs change.
const std::vector<TOptionBinding>& PolishGrammarBindings() {
    static const std::vector<TOptionBinding> rows = polishRows();
    return rows;
}

} // namespace wf
