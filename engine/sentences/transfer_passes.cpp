// The common transfer passes: article kinds and declension of noun groups, numeral gender and collective
// marks, predeterminers and the English article before country names. They run once per sentence after the
// source analysis and only change word and group data; the target texts come later.

#include "engine/sentences/base_expression.h"

#include "dictionary/grammar/closed_word_lists.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/language/measure_units.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/tag_list.h"
#include "foundation/text/text_lists.h"

#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// German determiners: the definite kind (weak declension), the indefinite kind (mixed declension) and
// the quantifiers taking the strong declension.
const TTagList GermanWeakDeterminers{
    u"<der><derjenige><derselbe><dieser><jener><jeder><mancher><aller><welcher><irgendwelcher>"};
const TTagList GermanMixedDeterminers{
    u"<ein><kein><irgendein><mein><dein><sein><ihr><unser><euer><Ihr><was für ein><ein solcher>"};
const TTagList GermanStrongDeterminers{u"<einige><etliche><mehrere><viele><dessen><deren><wessen>"};
const TTagList PolishCollectiveHeads{u"<dziecko><dzieci><drzwi><okulary>"};
const TTagList EnglishDemonstratives{u"<this><that><these><those>"};

constexpr int ArticleNone = 0;
constexpr int ArticleDefinite = 1;
constexpr int ArticleIndefinite = 2;
constexpr int ArticleUndecided = -1;
constexpr int DeclensionStrong = 0;
constexpr int DeclensionWeak = 1;
constexpr int DeclensionMixed = 2;
constexpr int DeclensionUndecided = -1;
constexpr int NumberPlural = 2;
constexpr int DerivedSuperlative = 2;

bool inTagList(const QString& list, const QString& text) {
    return !text.isEmpty() && IsWordInTagList(text, list, false, false);
}

// The same on a constant list with its own index.
bool inTagList(const TTagList& list, const QString& text) {
    return !text.isEmpty() && list.Contains(text);
}

qint64 integerValue(TBaseExprWord* word) {
    return qint64(word->GetNumberValue());
}

// A converted measurement: rounded to nine significant digits, the given decimals, thousands grouped
// with the separators the target language's numbers are read with (English "1,234.5", others "1.234,5").
QString formatMeasureNumber(double value, int decimals, int language) {
    decimals = std::clamp(decimals, 0, 9);
    const double rounded = QString::number(value, 'g', 9).toDouble();
    const QString plain = QString::number(std::abs(rounded), 'f', decimals);
    const qsizetype dot = plain.indexOf(u'.');
    const QString integral = dot < 0 ? plain : plain.left(dot);
    const bool english = language == LanguageEnglish;
    QString grouped;
    for (qsizetype k = 0; k < integral.size(); ++k) {
        if (k > 0 && (integral.size() - k) % 3 == 0) grouped += english ? u',' : u'.';
        grouped += integral.at(k);
    }
    if (dot >= 0) grouped += (english ? u'.' : u',') + plain.mid(dot + 1);
    return rounded < 0 && plain.contains(QRegularExpression(u"[1-9]"_s)) ? u'-' + grouped : grouped;
}

} // namespace

QString TBaseExpression::MainTranslationOf(int i) {
    QString text;
    if (IsValidIndex(i)) GetWords()->WordAt(i)->GetMainTranslation(false, text);
    return text;
}

bool TBaseExpression::TranslationInCategory(const QString& text, const QString& category) {
    return Subset && Subset->SourceCategories && !text.isEmpty() &&
           Subset->SourceCategories->HasCategory(category, text);
}

void TBaseExpression::RunTransferPasses() {
    using Pass = void (TBaseExpression::*)();
    static constexpr Pass passes[] = {
        &TBaseExpression::SetPolishNumeralGender,
        &TBaseExpression::MarkPolishCollectiveNouns,
        &TBaseExpression::SetGermanArticles,
        &TBaseExpression::AdjustEnglishArticles,
        &TBaseExpression::SetItalianPossessiveArticle,
        &TBaseExpression::MarkObjectGroupWords,
        &TBaseExpression::AdjustFrenchEnAndCe,
        &TBaseExpression::SetItalianCi,
        &TBaseExpression::SetCountryArticle,
        &TBaseExpression::MarkPredeterminers,
        &TBaseExpression::MoveEnglishPrepositionalAdjective,
        &TBaseExpression::MarkSubjunctive,
        &TBaseExpression::ConvertMeasureUnits,
    };
    if (!GetWords()) return;
    for (Pass pass : passes) {
        if (IsTerminated()) return;
        (this->*pass)();
    }
}

// ---- Polish ----

void TBaseExpression::SetPolishNumeralGender() {
    if (TargetLanguage != LanguagePolish) return;
    TBaseExprWords* words = GetWords();
    const auto isNumeral = [&](int i) {
        return (IsInNounGroup(i) && WordCategoryIs(i, CatNumeral)) || WordHasFeature(i, FeatNumeralMark);
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!isNumeral(i)) continue;
        qint64 value = integerValue(words->WordAt(i));
        while (value > 999999)
            value /= 1000;
        if (value < 1000 || value > 999999) continue;
        words->WordAt(i)->TargetGender = 1;
        for (int j = i - 1; j >= 0; --j) {
            if (!InSameGroup(j, i) || !isNumeral(j)) break;
            const qint64 before = integerValue(words->WordAt(j));
            if (before < 1 || before > 999) break;
            words->WordAt(j)->TargetGender = 1;
        }
    }
}

void TBaseExpression::MarkPolishCollectiveNouns() {
    if (TargetLanguage != LanguagePolish) return;
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsNounGroupFirst(i)) continue;
        const int head = GetNounGroupHead(i);
        if (head <= i || !inTagList(PolishCollectiveHeads, MainTranslationOf(head))) continue;
        for (int j = i; j < head; ++j)
            words->WordAt(j)->AddFeature(FeatPolishCollectiveNumeral);
    }
}

// ---- German ----

void TBaseExpression::SetGermanArticles() {
    if (TargetLanguage != LanguageGerman) return;
    TBaseExprWords* words = GetWords();
    for (int w = 0; w < words->GetCount(); ++w) {
        if (IsTerminated()) return;
        if (!IsNounGroupFirst(w)) continue;
        TBaseExprGroup* group = words->WordAt(w)->GetGroup();
        if (group->HasFlag(GFlagSkipGermanArticle)) continue;

        // The range: the group, joined with the nearest earlier flag-18 group for a flag-19 group.
        int first = group->First;
        const int last = group->Last;
        if (group->HasFlag(GFlagChainContinuesEarlier)) {
            for (int j = first - 1; j >= 0; --j) {
                if (IsWordInGroup(j) && words->WordAt(j)->GetGroup()->HasFlag(GFlagChainContinuesLater)) {
                    first = words->WordAt(j)->GetGroup()->First;
                    break;
                }
            }
        }
        const auto inRange = [&](int j) {
            if (j < first || j > last) return false;
            TBaseExprGroup* g = words->WordAt(j)->GetGroup();
            return g == group || (IsWordInGroup(j) && g->HasFlag(GFlagChainContinuesLater));
        };

        // The head noun: the last noun of the range whose readings hold a noun code.
        int head = -1;
        for (int j = last; j >= first && head < 0; --j) {
            if (!inRange(j) || !WordCategoryIs(j, CatNoun)) continue;
            if (!words->WordAt(j)->Meanings.FindGrammarCode(CatNoun).isEmpty()) head = j;
        }
        if (head < 0 || WordHasFeature(head - 1, FeatNumberLike)) continue;
        TBaseExprWord* headWord = words->WordAt(head);

        // The main renderings of the range, each made once: the walks below may ask for a word's twice,
        // and nothing here changes a word.
        QVarLengthArray<QString, 8> mains(last - first + 1);
        QVarLengthArray<bool, 8> made(last - first + 1, false);
        const auto mainOf = [&](int j) -> const QString& {
            if (!made[j - first]) {
                mains[j - first] = MainTranslationOf(j);
                made[j - first] = true;
            }
            return mains[j - first];
        };

        // A country the German names with its article ("die Schweiz", "die USA", "der Iran"): the German
        // list of such names, or the English list where the rendering is written alike ("USA").
        const auto namedWithArticle = [&](const QString& main) {
            const QString bare = main.section(u" *"_s, 0, 0).trimmed();
            return TranslationInCategory(bare, u"landart$"_s) ||
                   (Subset && Subset->TargetCategories && !bare.isEmpty() &&
                    Subset->TargetCategories->HasCategory(u"landart$"_s, bare));
        };
        // Nothing before word j in the group writes a word ("the Netherlands").
        const auto onlyArticleBefore = [&](int j) {
            for (int k = group->First; k < j; ++k)
                if (words->WordAt(k)->ProducesOutput && !mainOf(k).isEmpty()) return false;
            return j > group->First;
        };
        int article = ArticleUndecided;
        int declension = DeclensionUndecided;
        bool determiner = false;
        bool decided = false;
        const bool oneWord = group->First == group->Last && first == group->First;
        for (int j = first; j <= last && !decided; ++j) {
            if (!inRange(j) || !words->WordAt(j)->ProducesOutput) continue;
            const QString& main = mainOf(j);
            if (inTagList(GermanWeakDeterminers, main)) {
                declension = DeclensionWeak, article = ArticleNone, determiner = decided = true;
            } else if (inTagList(GermanMixedDeterminers, main)) {
                declension = DeclensionMixed, article = ArticleNone, determiner = decided = true;
            } else if (inTagList(GermanStrongDeterminers, main)) {
                declension = DeclensionStrong, article = ArticleNone, determiner = decided = true;
            } else if ((oneWord || onlyArticleBefore(j)) && WordHasFeature(j, FeatGroupHead) &&
                       namedWithArticle(main)) {
                article = ArticleDefinite, decided = true;
            } else if (WordHasFeature(j, FeatGroupHead) &&
                       !(j > group->First && WordCategoryIs(j - 1, CatAdjective) && InSameGroup(j - 1, j)) &&
                       (TranslationInCategory(main, u"land$"_s) ||
                        TranslationInCategory(main, u"continent$"_s)) &&
                       !namedWithArticle(main)) {
                article = ArticleNone, determiner = decided = true;
            }
        }

        const bool openingNoun = WordCategoryIs(group->First, CatNoun);
        if (!decided && group->Last > group->First && !openingNoun) {
            bool superlative = false;
            for (int j = first; j <= last && !superlative; ++j) {
                if (!inRange(j)) continue;
                if (words->WordAt(j)->DerivedValue == DerivedSuperlative) {
                    superlative = true;
                    continue;
                }
                const QString& main = mainOf(j);
                superlative = main.endsWith(u'÷') || main.endsWith(u'-');
            }
            if (superlative) {
                article = ArticleDefinite, declension = DeclensionWeak, decided = true;
            } else if (group->TargetNumber == NumberPlural) {
                article = ArticleNone, declension = DeclensionStrong, decided = true;
            } else if (headWord->HasFeature(FeatPredicativeUse)) {
                article = ArticleIndefinite, declension = DeclensionMixed, decided = true;
            }
        } else if (!decided) {
            const TCase c = group->TargetCase;
            if (group->TargetNumber == NumberPlural && (c == CaseNominative || c == CaseAccusative)) {
                article = ArticleNone, declension = DeclensionStrong;
            } else if (group->TargetNumber == NumberPlural && (c == CaseGenitive || c == CaseDative)) {
                article = ArticleDefinite, declension = DeclensionWeak;
            } else if (mainOf(head).contains(u'$')) {
                article = ArticleDefinite, declension = DeclensionWeak;
            } else if ((!headWord->Text.isEmpty() && headWord->Text.at(0).isUpper()) ||
                       headWord->HasFeature(FeatPredicativeUse) || WordIs(head - 1, u"als"_s)) {
                article = ArticleNone, declension = DeclensionStrong;
            }
        }

        // Storing: a determiner leaves no article; otherwise only a matching or a new positive kind counts.
        int store = article;
        if (group->CaseText == u"7"_s || group->HasFlag(GFlagArticleKindZero)) store = ArticleNone;
        if (determiner) {
            group->ArticleKind = ArticleNone;
            if (declension != DeclensionUndecided) group->DeclensionKind = declension;
        } else if (store == group->ArticleKind) {
            group->DeclensionKind = declension;
        } else if (store > 0) {
            group->ArticleKind = store;
            group->DeclensionKind = declension;
        } else if (group->ArticleKind == ArticleDefinite || group->ArticleKind == ArticleIndefinite) {
            // The article the source analysis gave the group (an English "the" or "a" that writes nothing
            // itself) declines the adjectives after it: "dem kleinen Dorf", "die kleinen Kinder".
            group->DeclensionKind = group->ArticleKind == ArticleDefinite ? DeclensionWeak : DeclensionMixed;
        }
    }
}

// ---- English ----

void TBaseExpression::AdjustEnglishArticles() {
    if (TargetLanguage != LanguageEnglish) return;
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        // The rendering is looked up where a rule reads it. Looking up the rendering of a word used adverbially
        // settles its subentry option on the way, so such a word is asked at once, as every word once was.
        QString main;
        bool mainKnown = false;
        const auto mainOf = [&]() -> const QString& {
            if (!mainKnown) {
                main = MainTranslationOf(i);
                mainKnown = true;
            }
            return main;
        };
        if (word->HasFeature(FeatGermanAdverbialUse)) mainOf();
        if (i > 0 && InSameGroup(i - 1, i) && MainTranslationOf(i - 1) == u"many"_s &&
            inTagList(EnglishDemonstratives, mainOf()) && !word->RuleList1.contains(u"of "_s))
            word->RuleList1.append(u"of "_s);
        if (!IsWordInGroup(i)) continue;
        TBaseExprGroup* group = word->GetGroup();
        const bool nextClosesGroup = IsValidIndex(i + 1) && InSameGroup(i, i + 1) && IsGroupLast(i + 1);
        if (group->ArticleKind == ArticleDefinite && nextClosesGroup && WordCategoryIs(i + 1, CatNoun) &&
            mainOf() == u"most"_s)
            group->ArticleKind = ArticleNone;
        if (group->ArticleKind == ArticleDefinite && IsGroupFirst(i) && !word->ProducesOutput &&
            nextClosesGroup) {
            const QString name = MainTranslationOf(i + 1);
            if (TranslationInCategory(name, u"continent$"_s) || TranslationInCategory(name, u"city$"_s) ||
                (TranslationInCategory(name, u"land$"_s) && !TranslationInCategory(name, u"landthe$"_s)))
                group->ArticleKind = ArticleNone;
        }
    }
}

void TBaseExpression::MoveEnglishPrepositionalAdjective() {
    if (TargetLanguage != LanguageEnglish) return;
    const QString prepositions = PrepositionList(LanguageEnglish, false);
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        if (!WordCategoryIs(i, CatAdjective) || !word->ProducesOutput || word->HasFeature(FeatMovedByRule))
            continue;
        const QStringList tokens = MainTranslationOf(i).split(u' ', Qt::SkipEmptyParts);
        if (tokens.size() < 2 || !inTagList(prepositions, tokens.first())) continue;
        word->AddFeature(FeatMovedByRule);
        const int last = GetGroupLast(i);
        // The word now at i was the next one: look at it too.
        if (last > i && words->MoveWord(i, last + 1, true, false)) --i;
    }
}

// ---- Italian, French, Spanish ----

void TBaseExpression::SetItalianPossessiveArticle() {
    if (TargetLanguage != LanguageItalian) return;
    static const QString possessives = QStringLiteral("<mio><tuo><suo><nostro><vostro><loro2>");
    static const QString kin =
        QStringLiteral("<padre><madre><fratello><sorella><figlio><figlia><zio><zia><cugino>");
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsNounGroupFirst(i)) continue;
        TBaseExprGroup* group = words->WordAt(i)->GetGroup();
        if (group->ArticleKind > 0) continue;
        const QString main = MainTranslationOf(i);
        const bool possessive =
            inTagList(possessives, main) ||
            (main == u"loro"_s && (WordCategoryIs(i, CatAdjective) || WordCategoryIs(i, CatDeterminer)));
        if (possessive && !inTagList(kin, MainTranslationOf(GetNounGroupHead(i))))
            group->ArticleKind = ArticleDefinite;
    }
}

void TBaseExpression::MarkObjectGroupWords() {
    if (TargetLanguage != LanguageItalian && TargetLanguage != LanguageSpanish) return;
    TBaseExprWords* words = GetWords();
    const TGroupTypeSet nounGroups = TGroupTypeSet().set(GroupTypeNoun);
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordHasFeature(i, FeatImpersonalVerb)) continue;
        const int g =
            IsInNounGroup(i) ? i : FindGroupByKind(i, nounGroups, TGroupKindSet(), false, false, false);
        if (!IsValidIndex(g) || !GroupKindIs(g, KindObject)) continue;
        words->WordAt(i)->AddFeature(FeatPersonFromSubjectNumber);
        words->WordAt(i)->AddFeature(FeatSubjectSearchForward);
    }
}

void TBaseExpression::AdjustFrenchEnAndCe() {
    if (TargetLanguage != LanguageFrench) return;
    static const QString articles = QStringLiteral("<un><une><le><la><l'><les>");
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        const QString main = MainTranslationOf(i);
        if (WordCategoryIs(i, CatPreposition) && !HasFixedOutput(i) && IsInPrepositionalGroup(i + 1)) {
            if (main != u"dans"_s) continue;
            TBaseExprWord* next = words->WordAt(i + 1);
            if (!next->HasFeature(FeatGroupHead) || next->GetGroup()->ArticleKind != ArticleNone) continue;
            if (!WordCategoryIs(i + 1, CatNoun) && next->CategoryMark2 != 2) continue;
            const QString nextMain = MainTranslationOf(i + 1);
            qsizetype cut = nextMain.indexOf(QRegularExpression(u"[ ']"_s));
            if (cut >= 0 && nextMain.at(cut) == u'\'') ++cut; // "l'" keeps its apostrophe
            if (!inTagList(articles, cut < 0 ? nextMain : nextMain.left(cut)))
                word->ReplaceTranslations(u"en"_s, false);
            continue;
        }
        const bool pronoun =
            WordCategoryIs(i, CatPronoun) ||
            (SourceLanguage == LanguageGerman && word->Text == u"das"_s && word->BaseForm == u"der2"_s);
        if (!pronoun || (main != u"ce"_s && main != u"cela"_s)) continue;
        const int verb = FindOutputWord(SkipNegations(i + 1, false), false);
        if (!IsValidIndex(verb)) continue;
        TBaseExprWord* verbWord = words->WordAt(verb);
        const int form = verbWord->GetTargetFormCode();
        if ((MainTranslationOf(verb) == u"être"_s || verbWord->GetTargetVoice() == 2) && form != 11 &&
            !(form >= 14 && form <= 17)) {
            if (main != u"ce"_s) word->ReplaceTranslations(u"ce"_s, true);
            word->AddFeature(FeatFrenchCe);
        }
    }
}

void TBaseExpression::SetItalianCi() {
    if (TargetLanguage != LanguageItalian || SourceLanguage != LanguageGerman) return;
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (words->WordAt(i)->Text != u"es"_s) continue;
        const int verb = FindOutputWord(SkipNegations(i + 1, false), false);
        if (!IsValidIndex(verb)) continue;
        if ((MainTranslationOf(verb) == u"essere"_s || words->WordAt(verb)->GetTargetVoice() == 2) &&
            MainTranslationOf(i) != u"ci"_s)
            words->WordAt(i)->ReplaceTranslations(u"ci"_s, true);
    }
}

void TBaseExpression::SetCountryArticle() {
    if (TargetLanguage != LanguageFrench && TargetLanguage != LanguageItalian) return;
    static const QString frenchPrepositions = QStringLiteral("<en><dans><à><de>");
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordHasFeature(i, FeatGroupHead) || !IsInNounGroup(i)) continue;
        TBaseExprGroup* group = words->WordAt(i)->GetGroup();
        if (group->ArticleKind != ArticleNone || group->HasFlag(GFlagSkipGermanArticle)) continue;
        if (!TranslationInCategory(MainTranslationOf(i), u"land$"_s)) continue;
        const int before = group->First - 1;
        if (TargetLanguage == LanguageFrench && WordCategoryIs(before, CatPreposition) &&
            GetWords()->WordAt(before)->ProducesOutput &&
            inTagList(frenchPrepositions, MainTranslationOf(before)))
            continue;
        group->ArticleKind = ArticleDefinite;
    }
}

void TBaseExpression::MarkPredeterminers() {
    QString list;
    switch (TargetLanguage) {
    case LanguageEnglish: list = u"<such>"_s; break;
    case LanguageFrench: list = u"<tout>"_s; break;
    case LanguageItalian: list = u"<tutto><qualcuno><alcuno><alcuni>"_s; break;
    case LanguageSpanish: list = u"<todo>"_s; break;
    default: return; // Portuguese has no predeterminers to mark
    }
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsWordInGroup(i) || IsGroupLast(i)) continue;
        TBaseExprWord* word = words->WordAt(i);
        TBaseExprGroup* group = word->GetGroup();
        if (group->ArticleKind <= 0 || !word->IsFirstOutputOfGroup(false)) continue;
        if (TargetLanguage == LanguageEnglish && group->ArticleKind != ArticleIndefinite) continue;
        if (inTagList(list, MainTranslationOf(i))) word->AddFeature(FeatPredeterminer);
    }
}

namespace {

struct SubjunctiveLists {
    QString conjunctions;
    QString verbs;
    QString impersonal; // the verb "is" and the three-word phrases it opens
    QString impersonalPhrases;
};

const SubjunctiveLists* subjunctiveListsFor(int language) {
    static const SubjunctiveLists french{
        QStringLiteral("<à condition que><à moins que><à supposer que><afin que><avant que><bien que>"
                       "<de crainte que><de façon que><de peur que><en admettant que><jusqu'à ce que>"
                       "<malgré que><non que><pour peu que><pour que><pourvu que><quoique><sans que>"
                       "<si tant est que>"),
        QStringLiteral(
            "<aimer><approuver><attendre><avoir envie><craindre><défendre><demander><déplorer>"
            "<désirer><douter><s'étonner><exiger><faire attention><falloir><importer><interdire>"
            "<ordonner><permettre><préférer><prendre garde><refuser><regretter><souhaiter><vouloir>"),
        {},
        {}};
    static const SubjunctiveLists italian{
        QStringLiteral("<affinché><benché><sebbene><quantunque><a meno che><nel caso che><qualora><prima che>"
                       "<senza che>"),
        QStringLiteral(
            "<accettare><amare><aspettare><assicurarsi><attendere><augurare><chiedere><credere>"
            "<curarsi><desiderare><disporre><domandare><dubitare><esigere><fingere><illudersi>"
            "<immaginare><lasciare><negare><ordinare><permettere><preferire><pregare><pretendere>"
            "<raccomandare><rallegrarsi><ritenere><sospettare><sperare><supporre><temere><volere>"),
        QStringLiteral("è"), QStringLiteral("<è necessario che><è probabile che><è bene che>")};
    static const SubjunctiveLists spanish{
        QStringLiteral(
            "<a fin de que><a condición de que><a menos que><a no ser que><antes que><antes de que>"
            "<con tal que><con tal de que><en caso de que><no sea que><no fuera que><para que>"
            "<sin que><aunque>"),
        QStringLiteral("<suplicar><pedir><ordenar><rogar><solicitar><exigir><autorizar><permitir><exhortar>"
                       "<prohibir><proponer><impedir><mandar><querer><dudar>"),
        QStringLiteral("es"), QStringLiteral("<es necesario que><es importante que><es una pena que>")};
    switch (language) {
    case LanguageFrench: return &french;
    case LanguageItalian: return &italian;
    case LanguageSpanish: return &spanish;
    default: return nullptr; // Portuguese has no triggers
    }
}

bool inTagListIgnoringCase(const QString& list, const QString& text) {
    return !text.isEmpty() && list.contains(u'<' + text + u'>', Qt::CaseInsensitive);
}

} // namespace

void TBaseExpression::MarkSubjunctive() {
    const SubjunctiveLists* lists = subjunctiveListsFor(TargetLanguage);
    if (!lists) return;
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        const QString main = MainTranslationOf(i);
        int start = -1;
        if (WordCategoryIs(i, CatConjunction) && inTagListIgnoringCase(lists->conjunctions, main)) {
            start = i + 1;
        } else if (SourceLanguage == LanguageEnglish && IsVerbWord(i) &&
                   (WordInList(i + 1, u"<that4><CONJ1>"_tags) || BaseFormInList(i + 1, u"<that4><CONJ1>"_tags)) &&
                   inTagListIgnoringCase(lists->verbs, main)) {
            start = i + 2;
        } else if (!lists->impersonal.isEmpty() && IsVerbWord(i) &&
                   main.compare(lists->impersonal, Qt::CaseInsensitive) == 0 &&
                   inTagListIgnoringCase(lists->impersonalPhrases, main + u' ' + MainTranslationOf(i + 1) +
                                                                       u' ' + MainTranslationOf(i + 2))) {
            start = i + 1;
        }
        if (start < 0 || !IsValidIndex(start)) continue;
        const int clauseLast = GetClauseLast(start);
        for (int j = start; j < clauseLast; ++j) {
            if (IsVerbWord(j)) {
                words->WordAt(j)->MappingValue = 1;
                break;
            }
        }
    }
}

void TBaseExpression::ConvertMeasureUnits() {
    const TUnitConversionCollection* conversions = nullptr;
    const int pair = EncodeLanguagePair(SourceLanguage, TargetLanguage);
    for (const TLanguagePairUnitConversionItem& item : Settings().UnitConversions.Items)
        if (item.Pair == pair && pair > 0) conversions = &item.Conversions;
    if (!conversions || conversions->Items.empty()) return;
    TBaseExprWords* words = GetWords();
    for (int j = 0; j + 1 < words->GetCount(); ++j) {
        TBaseExprWord* number = words->WordAt(j);
        TBaseExprWord* unitWord = words->WordAt(j + 1);
        if (!number->ProducesOutput || number->FixedRendering != number->Text ||
            !number->HasFeature(FeatNumberWord) || number->NumberValue == 0)
            continue;
        if (!unitWord->ProducesOutput || !unitWord->Translate || !unitWord->FixedRendering.isEmpty() ||
            unitWord->HasFeature(FeatTranslationSetByRule))
            continue;
        const int unit = FindMeasureUnit(unitWord->Text, SourceLanguage);
        if (unit == 0) continue;
        // Only the first conversion of the unit counts: a list may name a unit twice, and the converted
        // number must not be converted again.
        for (const TUnitConversionItem& conversion : conversions->Items) {
            if (conversion.FromUnit != unit) continue;
            // A unit without a phrase in the target language would lose its rendering: leave both words.
            const QString phrase = MeasureUnitList(conversion.ToUnit, TargetLanguage);
            if (phrase.isEmpty()) break;
            const double value = ConvertMeasureUnit(unit, conversion.ToUnit, number->NumberValue);
            number->SetNumberValue(value);
            number->FixedRendering = formatMeasureNumber(value, conversion.Precision, TargetLanguage);
            unitWord->ReplaceTranslations(phrase, false);
            break;
        }
    }
}

} // namespace wf
