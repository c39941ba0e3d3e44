#include "program-ui/options_binding_table.h"

namespace wf {

namespace {

using K = TBindKind;
using S = TShownWhen;
using I = TItemSource;
using Sp = TSpecialBinding;

// Row makers, so that a row of the tables reads as control, option, texts, when shown, save step.
TOptionBinding group(const char* page, const char* name, int caption, S shown = S::Always) {
    TOptionBinding row;
    row.Kind = K::Group;
    row.Page = page;
    row.Control = name;
    row.CaptionId = caption;
    row.Shown = shown;
    return row;
}

TOptionBinding label(const char* page, const char* in, const char* name, int caption, S shown) {
    TOptionBinding row;
    row.Kind = K::Label;
    row.Page = page;
    row.Group = in;
    row.Control = name;
    row.CaptionId = caption;
    row.Shown = shown;
    return row;
}

TOptionBinding check(const char* page, const char* in, const char* name, const char16_t* option, int caption,
                     S shown, int step) {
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

TOptionBinding list(K kind, const char* page, const char* in, const char* labelName, const char* name,
                    const char16_t* option, int caption, std::vector<int> items, S shown, int step) {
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
                     int caption, std::vector<int> items, S shown, int step) {
    return list(kind, page, in, nullptr, name, option, caption, std::move(items), shown, step);
}

TOptionBinding pair(const char* page, const char* in, const char* labelName, const char* first,
                    const char* second, const char16_t* option, int caption, S shown, int step) {
    TOptionBinding row = list(K::Pair, page, in, labelName, first, option, caption, {832, 833}, shown, step);
    row.Second = second;
    return row;
}

TOptionBinding upDown(const char* page, const char* in, const char* name, const char* after,
                      const char16_t* option, int caption, int step) {
    TOptionBinding row;
    row.Kind = K::UpDown;
    row.Page = page;
    row.Group = in;
    row.Control = name;
    row.Label = after;
    row.Option = option;
    row.CaptionId = caption;
    row.SaveStep = step;
    row.Beside = true;
    row.Maximum = 1000;
    return row;
}

TOptionBinding font(const char* page, const char* in, const char* button, const char* sample,
                    const char16_t* option) {
    TOptionBinding row;
    row.Kind = K::Font;
    row.Page = page;
    row.Group = in;
    row.Control = button;
    row.Label = sample;
    row.Option = option;
    row.CaptionId = 795;
    row.SaveStep = save_step::HighlightFonts;
    row.Beside = true;
    return row;
}

TOptionBinding special(TOptionBinding row, Sp which) {
    row.Special = which;
    return row;
}

TOptionBinding items(TOptionBinding row, I source) {
    row.ItemSource = source;
    return row;
}

constexpr const char* Tr = "pnlTranslation";
constexpr const char* Pref = "pnlSettings";
constexpr const char* En = "pnlGrammarEn";
constexpr const char* De = "pnlGrammarDe";
constexpr const char* Fr = "pnlGrammarFr";
constexpr const char* It = "pnlGrammarIt";

std::vector<TOptionBinding> dialogRows() {
    using namespace save_step;
    const S always = S::Always;
    std::vector<TOptionBinding> rows = {
        // ---- translation ----
        group(Tr, "grbInne", 761),
        check(Tr, "grbInne", "chbAutoTlumacz", u"TranslateAfterImport", 763, S::TranslatorMode,
              TranslationOptions),
        check(Tr, "grbInne", "chbDrugieZnaczenie", u"SencondMeaning", 764, always, TranslationOptions),
        check(Tr, "grbInne", "chbTlumaczWielkimi", u"TranslateUppercase", 765, always, TranslationOptions),
        check(Tr, "grbInne", "chbTlumaczZWielkiej", u"TranslateCapitalized", 766, always, TranslationOptions),
        check(Tr, "grbInne", "chbKursorWDolnym", u"CursorInBottom", 769, S::TranslatorMode,
              TranslationOptions),
        check(Tr, "grbInne", "chbZachowujPrzeklad", u"SavePreviousTranslation", 770, S::TranslatorMode,
              TranslationOptions),
        group(Tr, "grbTlumaczenieZaznacz", 791),
        check(Tr, "grbTlumaczenieZaznacz", "chbZaznaczNieznane", u"HighlightUnknown", 792, always,
              Highlights),
        font(Tr, "grbTlumaczenieZaznacz", "btnNieznane", "lblNieznane", u"FontUnknown"),
        check(Tr, "grbTlumaczenieZaznacz", "chbZaznaczNieprzetlumaczone", u"HighlightNotTranslated", 793,
              always, Highlights),
        font(Tr, "grbTlumaczenieZaznacz", "btnNieprzetlumaczone", "lblNieprzetlumaczone",
             u"FontNotTranslated"),
        check(Tr, "grbTlumaczenieZaznacz", "chbZaznaczWieloznaczne", u"HighlightPolysemantic", 794, always,
              Highlights),
        font(Tr, "grbTlumaczenieZaznacz", "btnWieloznaczne", "lblWieloznaczne", u"FontPolysemantic"),
        radio(K::Radio, Tr, nullptr, "rdgKopiujTekst", u"CopySource", 891, {892, 893, 894, 895}, always,
              CopySource),

        // ---- preferences ----
        group(Pref, "gbxGUILang", 741, S::ManyGuiLanguages),
        special(list(K::List, Pref, "gbxGUILang", "lblGUILang", "cmbGUILang", nullptr, 749, {},
                     S::ManyGuiLanguages, None),
                Sp::GuiLanguage),
        group(Pref, "gbxPrzyZamknieciu", 781),
        check(Pref, "gbxPrzyZamknieciu", "chbAutozapisPreferencji", u"AutosavePreferences", 782, always,
              Preferences),
        check(Pref, "gbxPrzyZamknieciu", "chbZapamietujPolozenieOkna", u"RememberWindowPosition", 783, always,
              Preferences),
        check(Pref, "gbxPrzyZamknieciu", "chbPytajCzyZapisac", u"AskIfSaveChanges", 784, always, Preferences),
        group(Pref, "gbxNazwaPliku", 786),
        list(K::Text, Pref, "gbxNazwaPliku", "lblDomyslneRozszerzenieNazwyPliku",
             "edtDomyslneRozszerzenieNazwy", u"DefaultExt", 787, {}, always, Preferences),
        items(list(K::List, Pref, "gbxNazwaPliku", "lblKodowaniePlikowTXT", "cmbKodowaniePlikowTXT",
                   u"TXTEncoding", 788, {}, always, Preferences),
              I::FixedEncodings),
        group(Pref, "gbxPrefUstawienia", 807),
        special(check(Pref, "gbxPrefUstawienia", "chbWszystkieSlowniki", u"TransAllDictionaries", 809, always,
                      Preferences),
                Sp::AllDictionaries),
        check(Pref, "gbxPrefUstawienia", "chbSprawdzajKierunekTekstu", u"CheckTextDirection", 854, always,
              Preferences),
        check(Pref, "gbxPrefUstawienia", "chbZapisujPlikiTymczasowe", u"SaveTemporaryFiles", 824, always,
              Preferences),
        special(
            check(Pref, "gbxPrefUstawienia", "chbSprawdzajAktualizacje", nullptr, 981, always, UpdateCheck),
            Sp::UpdateCheck),
        special(upDown(Pref, "gbxPrefUstawienia", "updSprawdzajAktualizacje", "lblSprawdzajAktualizacje",
                       nullptr, 982, UpdateCheck),
                Sp::UpdateDays),
        group(Pref, "gbxAutozapis", 856),
        check(Pref, "gbxAutozapis", "chbAutozapis", u"Autosave", 857, always, AutosaveSwitch),
        upDown(Pref, "gbxAutozapis", "updAutozapis", "lblAutozapis", u"AutosaveTimeMin", 858,
               AutosaveInterval),
        check(Pref, "gbxAutozapis", "chbAutozapisTylkoWynik", u"AutosaveOnlyTranslation", 859, always,
              Preferences),

        // ---- English grammar ----
        group(En, "gbxEnTlumaczZAngielskiego", 969),
        check(En, "gbxEnTlumaczZAngielskiego", "chbEnTekstArchaiczny", u"EnArchaicText", 774, S::English,
              EnglishOutput),
        group(En, "gbxEnTlumaczNaAngielski", 970),
        check(En, "gbxEnTlumaczNaAngielski", "chbEnWstawiajPrzedimki", u"EnInsertArticles", 777,
              S::EnglishAndPolishSet, EnglishOutput),
        list(K::List, En, "gbxEnTlumaczNaAngielski", "lblEnTekstWyjsciowy", "cmbEnTekstWyjsciowy",
             u"EnOutputText", 841, {842, 843}, always, EnglishOutput),
        group(En, "gbxEnTlumaczEnPl", 991, S::EnglishAndPolishSet),
        list(K::List, En, "gbxEnTlumaczEnPl", "lblEnZaimekYouEnPl", "cmbEnZaimekYouEnPl", u"EnPronounYouEnPl",
             811, {812, 813, 814, 815, 816, 817, 818, 819}, S::EnglishAndPolishSet, EnglishPronouns),
        list(K::YesFirst, En, "gbxEnTlumaczEnPl", "lblEnPodmiotEnPl", "cmbEnPodmiotEnPl", u"MaleSubject", 821,
             {822, 823}, S::EnglishAndPolishSet, EnglishSubject),
        check(En, "gbxEnTlumaczEnPl", "chbEnZmieniajSzykEnPlPrzydawkaDopelniaczowa",
              u"EnChangeOrderObjectQualifierEnPl", 828, S::EnglishAndPolishSet, EnglishWordOrder),
        label(En, "gbxEnTlumaczEnPl", "lblAspektDokonany", 831, S::EnglishAndPolishSet),
        pair(En, "gbxEnTlumaczEnPl", "lblAspektPrzeszlosc", "rdbAspektPrzeszloscDk", "rdbAspektPrzeszloscNdk",
             u"EnPlPerfectForPast", 834, S::EnglishAndPolishSet, EnglishAspects),
        pair(En, "gbxEnTlumaczEnPl", "lblAspektPrzyszlosc", "rdbAspektPrzyszloscDk", "rdbAspektPrzyszloscNdk",
             u"EnPlPerfectForFuture", 835, S::EnglishAndPolishSet, EnglishAspects),
        pair(En, "gbxEnTlumaczEnPl", "lblAspektModal", "rdbAspektModalDk", "rdbAspektModalNdk",
             u"EnPlPerfectForModal", 836, S::EnglishAndPolishSet, EnglishAspects),
        pair(En, "gbxEnTlumaczEnPl", "lblAspektInf", "rdbAspektInfDk", "rdbAspektInfNdk",
             u"EnPlPerfectForInfinitive", 837, S::EnglishAndPolishSet, EnglishAspects),
        group(En, "gbxEnTlumaczEnDe", 993, S::EnglishAndGerman),
        list(K::List, En, "gbxEnTlumaczEnDe", "lblEnZaimekYouEnDe", "cmbEnZaimekYouEnDe", u"EnPronounYouEnDe",
             811, {960, 961, 962}, S::EnglishAndGerman, EnglishPronouns),
        group(En, "gbxEnTlumaczEnFr", 1010, S::EnglishAndFrench),
        list(K::List, En, "gbxEnTlumaczEnFr", "lblEnZaimekYouEnFr", "cmbEnZaimekYouEnFr", u"EnPronounYouEnFr",
             811, {1011, 1012}, S::EnglishAndFrench, EnglishPronouns),
        group(En, "gbxEnTlumaczEnIt", 1013, S::EnglishAndItalian),
        list(K::List, En, "gbxEnTlumaczEnIt", "lblEnZaimekYouEnIt", "cmbEnZaimekYouEnIt", u"EnPronounYouEnIt",
             811, {1014, 1015, 1016, 1017}, S::EnglishAndItalian, EnglishPronouns),
        group(En, "gbxEnTlumaczEnEs", 1018, S::EnglishAndSpanish),
        list(K::List, En, "gbxEnTlumaczEnEs", "lblEnZaimekYouEnEs", "cmbEnZaimekYouEnEs", u"EnPronounYouEnEs",
             811, {1019, 1020, 1021, 1022, 1023}, S::EnglishAndSpanish, EnglishPronouns),
        group(En, "gbxEnTlumaczEnPt", 1024, S::EnglishAndPortuguese),
        list(K::List, En, "gbxEnTlumaczEnPt", "lblEnZaimekYouEnPt", "cmbEnZaimekYouEnPt", u"EnPronounYouEnPt",
             811, {1025, 1026, 1027}, S::EnglishAndPortuguese, EnglishPronouns),

        // ---- German grammar ----
        group(De, "gbxDeTlumaczZNiemieckiego", 973),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuSS", u"DeWritingSS", 871, always, German),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuZapisDwiemaLiterami", u"DeWritingTwoLetter", 872,
              always, German),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuWariantyArchaiczne", u"DeArchaicText", 873, always,
              German),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuZapisSkroconyE", u"DeShortFormE", 874, always, German),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuWylaczZlozenia3", u"DeCompounds3Off", 875, always,
              German),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuWylaczZlozenia", u"DeCompoundsOff", 876, always,
              German),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuZlozeniaWszystkie", u"DeCompoundsAll", 877, always,
              German),
        check(De, "gbxDeTlumaczZNiemieckiego", "chbDeuZmieniajSzyk", u"DeChangeOrder", 776, always, German),
        group(De, "gbxDeTlumaczNaNiemiecki", 974),
        check(De, "gbxDeTlumaczNaNiemiecki", "chbDeDuIhrZWielkiejXxDe", u"DeDuIhrCapitalizeXxDe", 963, always,
              German),
        group(De, "gbxDeTlumaczDePl", 995, S::GermanAndPolishSet),
        list(K::List, De, "gbxDeTlumaczDePl", "lblDeuZaimekSie", "cmbDeuZaimekSie", u"DePronounSie", 861,
             {862, 863, 864, 865, 866}, S::GermanAndPolishSet, German),
        list(K::YesFirst, De, "gbxDeTlumaczDePl", "lblDeuPodmiot", "cmbDeuPodmiot", u"DeMaleSubject", 821,
             {822, 823}, S::GermanAndPolishSet, German),
        list(K::YesFirst, De, "gbxDeTlumaczDePl", "lblDeuWerdenDokonane", "cmbDeuWerdenDokonane",
             u"DePerfectForWerden", 881, {882, 883}, S::GermanAndPolishSet, German),

        // ---- French grammar ----
        group(Fr, "gbxFrTekstWejsciowy", 971),
        check(Fr, "gbxFrTekstWejsciowy", "chbFrBezAkcentowDuze", u"FrNoAccentsUpper", 771, always, Accents),
        check(Fr, "gbxFrTekstWejsciowy", "chbFrBezAkcentowMale", u"FrNoAccents", 772, always, Accents),
        special(check(Fr, "gbxFrTekstWejsciowy", "chbFrWlaczRozroznianieA", u"FrDifferentiateA", 789, always,
                      Accents),
                Sp::FrDifferentiateA),
        group(Fr, "gbxFrTlumaczFrPl", 997, S::PolishSet),
        list(K::List, Fr, "gbxFrTlumaczFrPl", "lblFrZaimekVousFrPl", "cmbFrZaimekVousFrPl",
             u"FrPronounVousFrPl", 901, {902, 903, 904, 905, 906, 907, 908}, S::PolishSet, French),
        radio(K::YesFirstRadio, Fr, "gbxFrTlumaczFrPl", "rdgFrPodmiot", u"FrMaleSubject", 821, {822, 823},
              S::PolishSet, French),
        radio(K::YesFirstRadio, Fr, "gbxFrTlumaczFrPl", "rdgFrRodzajZaimkaTu", u"FrPronounTuMale", 896,
              {897, 898}, S::PolishSet, French),
        check(Fr, "gbxFrTlumaczFrPl", "chbFrZmieniajSzykPrzydawki", u"FrChangeOrderAdjectiveAttribute", 899,
              S::PolishSet, French),
        check(Fr, "gbxFrTlumaczFrPl", "chbFrTlumaczOnJakoMyFrPl", u"FrTranslateOnAsMyFrPl", 909, S::PolishSet,
              French),
        group(Fr, "gbxFrTlumaczFrDe", 1005, S::GermanSet),
        list(K::List, Fr, "gbxFrTlumaczFrDe", "lblFrZaimekVousFrDe", "cmbFrZaimekVousFrDe",
             u"FrPronounVousFrDe", 901, {961, 962}, S::German, French),
        check(Fr, "gbxFrTlumaczFrDe", "chbFrTlumaczOnJakoWirFrDe", u"FrTranslateOnAsWirFrDe", 964,
              S::GermanSet, French),

        // ---- Italian grammar ----
        group(It, "gbxItTlumaczenieZWloskiego", 975),
        check(It, "gbxItTlumaczenieZWloskiego", "chbItBezAkcentow", u"ItNoAccents", 780, always, Accents),
        check(It, "gbxItTlumaczenieZWloskiego", "chbItApostrofJakoAkcent", u"ItApostropheAsAccent", 829,
              always, Italian),
        radio(K::Radio, It, nullptr, "rdgItZaimekLei", u"ItPronounLei", 900, {904, 905}, S::PolishSet,
              Italian),
        radio(K::Radio, It, nullptr, "rdgItZaimekLoro", u"ItPronounLoro", 820, {819, 818, 817}, S::PolishSet,
              Italian),
        radio(K::YesFirstRadio, It, nullptr, "rdgItPodmiot", u"ItMaleSubject", 821, {822, 823}, S::PolishSet,
              Italian),
        radio(K::YesFirstRadio, It, nullptr, "rdgItRodzajZaimkaTu", u"ItPronounTuMale", 896, {822, 823},
              S::PolishSet, Italian),
    };
    return rows;
}

constexpr const char* Ru = "fraOptionsGrammarRu";
constexpr const char* Es = "fraOptionsGrammarEs";
constexpr const char* Pl = "fraOptionsGrammarPl";

std::vector<TOptionBinding> russianRows() {
    const S always = S::Always;
    return {
        group(Ru, "gbxRuTekstWyjsciowyZRosyjskiego", 979),
        items(list(K::List, Ru, "gbxRuTekstWyjsciowyZRosyjskiego", "lblRuXxNietlumaczone",
                   "cmbRuXxNietlumaczone", u"RuXxConvertNotTranslated", 846, {}, always, 0),
              I::CyrillicOutput),
        items(list(K::List, Ru, "gbxRuTekstWyjsciowyZRosyjskiego", "lblRuXxNieznane", "cmbRuXxNieznane",
                   u"RuXxConvertUnknown", 847, {}, always, 0),
              I::CyrillicOutput),
        group(Ru, "gbxRuTekstWyjsciowyNaRosyjski", 980),
        list(K::List, Ru, "gbxRuTekstWyjsciowyNaRosyjski", "lblxxRuNietlumaczone", "cmbxxRuNietlumaczone",
             u"XxRuConvertNotTranslated", 921, {923, 924, 925}, always, 0),
        list(K::List, Ru, "gbxRuTekstWyjsciowyNaRosyjski", "lblxxRuNieznane", "cmbxxRuNieznane",
             u"XxRuConvertUnknown", 922, {923, 924, 925}, always, 0),
        group(Ru, "gbxOpcjeTlumRuPl", 1003),
        list(K::List, Ru, "gbxOpcjeTlumRuPl", "lblZaimekVyRuPl", "cmbZaimekVyRuPl", u"RuPlPronounVy", 910,
             {902, 903, 904, 905, 906, 907, 908}, always, 0),
        list(K::List, Ru, "gbxOpcjeTlumRuPl", "lblZaimekMyRuPl", "cmbZaimekMyRuPl", u"RuPronounMyRuPl", 928,
             {929, 930}, always, 0),
        list(K::List, Ru, "gbxOpcjeTlumRuPl", "lblZaimekOniRuPl", "cmbZaimekOniRuPl", u"RuPronounOniRuPl",
             941, {942, 943}, always, 0),
        list(K::List, Ru, "gbxOpcjeTlumRuPl", "lblRusGramCzasPrzyszly", "cmbRusGramCzasPrzyszly",
             u"RuFutureTense", 944, {945, 946, 947}, always, 0),
        list(K::List, Ru, "gbxOpcjeTlumRuPl", "lblRusGramTrybRozkazujacy", "cmbRusGramTrybRozkazujacy",
             u"RusImperativeMood", 948, {949, 950, 951, 952, 953, 954, 955}, always, 0),
        items(list(K::YesFirst, Ru, "gbxOpcjeTlumRuPl", "lblTlumaczSovetskij", "cmbTlumaczSovetskij",
                   u"RuSovetskijRadziecki", 886, {887, 888}, always, 0),
              I::PolishTextIds),
    };
}

std::vector<TOptionBinding> spanishRows() {
    const S always = S::Always;
    const S polish = S::PolishSet;
    return {
        group(Es, "gbxTlumaczenieNaHiszpanski", 978),
        list(K::List, Es, "gbxTlumaczenieNaHiszpanski", "lblEsTekstWyjsciowy", "cmbEsTekstWyjsciowy",
             u"EsOutputText", 841, {839, 840}, always, 0),
        group(Es, "gbxEsTlumaczEsPl", 1001, polish),
        list(K::List, Es, "gbxEsTlumaczEsPl", "lblEsZaimekUstedEsPl", "cmbEsZaimekUstedEsPl",
             u"EsPronounUsted", 926, {904, 905}, polish, 0),
        list(K::List, Es, "gbxEsTlumaczEsPl", "lblEsZaimekUstedesEsPl", "cmbEsZaimekUstedesEsPl",
             u"EsPronounUstedes", 927, {817, 818, 819, 814}, polish, 0),
        list(K::YesFirst, Es, "gbxEsTlumaczEsPl", "lblEsPodmiotEsPl", "cmbEsPodmiotEsPl", u"EsMaleSubject",
             821, {822, 823}, polish, 0),
        list(K::YesFirst, Es, "gbxEsTlumaczEsPl", "lblEsRodzajZaimkaTuEsPl", "cmbEsRodzajZaimkaTuEsPl",
             u"EsPronounTuMale", 896, {822, 823}, polish, 0),
    };
}

std::vector<TOptionBinding> polishRows() {
    const S always = S::Always;
    return {
        group(Pl, "gbxTlumaczenieZPolskiego", 967),
        check(Pl, "gbxTlumaczenieZPolskiego", "chbPlPanPaniGrzecznosciowe", u"PlPanPaniPolite", 778, always,
              0),
        group(Pl, "gbxTlumaczenieNaPolski", 968),
        check(Pl, "gbxTlumaczenieNaPolski", "chbPlPomijajZaimkiXxPl", u"PlPomijajZaimkiOsoboweXxPl", 827,
              always, 0),
        check(Pl, "gbxTlumaczenieNaPolski", "chbPlTyWyZwielkiejXxPl", u"PlTyWyZWielkiejXxPl", 775, always, 0),
        check(Pl, "gbxTlumaczenieNaPolski", "chbPlImperativProszeXxPl", u"PlImperativProszeXxPl", 779, always,
              0),
        group(Pl, "gbxPlTlumaczPlEn", 992, S::English),
        check(Pl, "gbxPlTlumaczPlEn", "chbPlZmieniajSzykPlEn", u"PlChangeOrderPlEn", 776, S::English, 0),
        group(Pl, "gbxPlTlumaczPlDe", 996, S::German),
        check(Pl, "gbxPlTlumaczPlDe", "chbPlZmieniajSzykPlDe", u"PlChangeOrderPlDe", 776, S::German, 0),
        group(Pl, "gbxPlTlumaczPlFr", 998, S::French),
        check(Pl, "gbxPlTlumaczPlFr", "chbPlZmieniajSzykPlFr", u"PlChangeOrderPlFr", 776, S::French, 0),
        group(Pl, "gbxPlTlumaczPlIt", 1000, S::Italian),
        check(Pl, "gbxPlTlumaczPlIt", "chbPlZmieniajSzykPlIt", u"PlChangeOrderPlIt", 776, S::Italian, 0),
        group(Pl, "gbxPlTlumaczPlEs", 1002, S::Spanish),
        check(Pl, "gbxPlTlumaczPlEs", "chbPlZmieniajSzykPlEs", u"PlChangeOrderPlEs", 776, S::Spanish, 0),
        group(Pl, "gbxPlTlumaczPlRu", 1004, S::Russian),
        list(K::List, Pl, "gbxPlTlumaczPlRu", "lblPlTrybRozkazujacyPlRu", "cmbPlTrybRozkazujacyPlRu",
             u"PlImperativeMoodPlRu", 956, {957, 958, 959}, S::Russian, 0),
        check(Pl, "gbxPlTlumaczPlRu", "chbPlZmieniajSzykPrzydawkiPrzymPlRu",
              u"PlChangeOrderAdjectiveAttributePlRu", 830, S::Russian, 0),
    };
}

} // namespace

const std::vector<TOptionBinding>& OptionsDialogBindings() {
    static const std::vector<TOptionBinding> rows = dialogRows();
    return rows;
}

const std::vector<TOptionBinding>& RussianGrammarBindings() {
    static const std::vector<TOptionBinding> rows = russianRows();
    return rows;
}

const std::vector<TOptionBinding>& SpanishGrammarBindings() {
    static const std::vector<TOptionBinding> rows = spanishRows();
    return rows;
}

const std::vector<TOptionBinding>& PolishGrammarBindings() {
    static const std::vector<TOptionBinding> rows = polishRows();
    return rows;
}

} // namespace wf
