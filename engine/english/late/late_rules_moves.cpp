// Late moves of the English analysis: for Polish a word such as "river" before the untranslated name it
// follows, the age run of "a 5-year-old boy" behind its noun (a group of its
// own, "de"/"di" for Romance targets), and for German the name modifiers put behind their head noun as a
// genitive ("the Clinton administration" → "die Regierung Clintons").

#include "engine/english/analysis.h"

#include "dictionary/archive/small_dictionaries.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/settings/trans_settings.h"

namespace wf {

using namespace english;
using namespace Qt::StringLiterals;

namespace {

constexpr int ArticleCodeDefinite = 1;

const TTagList YearOldTokens{u"<year-old><years-old><year old><years old>"};

bool hasPlaceNameFeature(const TBaseExprWord* w) {
    return w->HasFeature(FeatPlaceName) || w->HasFeature(FeatProperName);
}
bool hasPersonNameFeature(const TBaseExprWord* w) {
    return w->HasFeature(FeatFirstName) || w->HasFeature(FeatLastName) || w->HasFeature(FeatNameRelated);
}

} // namespace

void TExpressionEn::MoveWordBeforeName() {
    if (TargetLanguage != TargetPolish || !Owner || !Owner->Settings().MoveWordsBeforeNames) return;
    TBaseExprWords* words = GetWords();
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordHasFeature(i, FeatNameApposition)) continue;
        TBaseExprGroup* group = realGroupOf(i);
        int n = i - 1;
        if (!group || realGroupOf(n) != group || !wordOf(n)->IsUntranslatedCapitalized()) continue;
        if (!words->MoveWord(i, n, true, true)) continue;
        // The word now at n; the name behind it.
        if (!realGroupOf(n) && group->First == n + 1) {
            group->SetFirst(n);
            wordOf(n)->SetGroup(group);
        }
    }
}

void TExpressionEn::MoveAgeModifiers() {
    // German keeps the age before the noun ("ein 5-jähriger Junge").
    if (TargetLanguage == TargetGerman) return;
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprGroup* group = nounGroupOf(i);
        if (!group || group->First != i) continue;
        int b = i;
        while (b <= group->Last &&
               (wordClassOf(b) == ClassEnDefiniteArticle || wordClassOf(b) == ClassEnIndefiniteArticle))
            ++b;
        if (b > group->Last || !IsCardinalNumeral(b)) continue;
        const auto isHead = [&](int k) {
            return realGroupOf(k) == group && WordHasFeature(k, FeatGroupHead);
        };
        int e = -1;
        if (textIs(b + 1, u"-") && WordHasFeature(b + 2, FeatTimeExpression) && textIs(b + 3, u"-") &&
            textIs(b + 4, u"old") && isHead(b + 5)) {
            wordOf(b + 3)->ProducesOutput = 0;
            wordOf(b + 4)->ProducesOutput = 0;
            e = b + 4;
        } else if (textIs(b + 1, u"-") && textIn(b + 2, YearOldTokens) && isHead(b + 3)) {
            e = b + 2;
        }
        if (e < 0) continue;
        const bool plural = IsCardinalAboveOne(b);
        const int behind = group->Last + 1;
        const int size = e - b + 1;
        if (!words->MoveWordRange(b, e, behind)) continue;
        const int first = behind - size;
        const int g = words->AddGroup(first, GroupTypeNoun);
        TBaseExprGroup* age = words->GetGroup(g);
        if (!age) continue;
        age->SetLast(first + size - 1);
        for (int k = first; k < first + size; ++k)
            wordOf(k)->SetGroup(age);
        age->IncludeFlag(GFlagChainWalkThrough);
        age->SetKind(KindAttribute);
        SetGroupHead(first + size - 1, false);
        if (plural) age->TargetNumber = NumberPlural;
        QString prefix;
        if (TargetLanguage == TargetFrench || TargetLanguage == TargetSpanish ||
            TargetLanguage == TargetPortuguese)
            prefix = u"de "_s;
        else if (TargetLanguage == TargetItalian)
            prefix = u"di "_s;
        if (!prefix.isEmpty()) {
            age->TextsBefore.append(prefix);
            wordOf(first)->WordsBefore.remove(prefix);
        }
        i = first + size - 1; // on after the new group
    }
}

void TExpressionEn::MoveGenitiveModifiersGerman() {
    if (TargetLanguage != TargetGerman) return;
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprGroup* group = nounGroupOf(i);
        if (!group || i == group->Last || !WordHasFeature(i, FeatNameModifier)) continue;
        int s = group->First;
        if (textIn(s, Articles)) ++s;
        while (s < i && (categoryOf(s) == CatAdverb || categoryOf(s) == CatPreposition))
            ++s;
        while (i + 1 < group->Last && WordHasFeature(i + 1, FeatNameModifier) && HasNameFeature(wordOf(i)) &&
               HasNameFeature(wordOf(i + 1)))
            ++i;
        TBaseExprWord* w = wordOf(i);
        if (i == group->First && hasPlaceNameFeature(w) && w->Meanings.GetCount() > 0 && !w->Guessed) {
            QString main;
            w->GetMainTranslation(true, main);
            const int star = main.indexOf(u'*');
            if (star >= 0) main = main.left(star);
            main = main.trimmed();
            const bool listed = Subset && Subset->TargetCategories &&
                                Subset->TargetCategories->HasCategory(u"landart$"_s, main);
            if (!main.isEmpty() && !main.contains(u' ') && !listed) w->AddFeature(FeatKeptInPlace);
        }
        const bool article = textIn(s - 1, Articles);
        const int from = article ? s - 1 : s;
        for (int k = from; k <= i; ++k) {
            TBaseExprWord* m = wordOf(k);
            m->RuleValue2 = CaseGenitive;
            if (k != i) {
                m->TargetNumber = w->TargetNumber;
                m->TargetGender = w->TargetGender;
            }
        }
        const int g = i + 1;
        bool marked = false;
        for (int k = s; k <= i; ++k)
            marked = marked || WordHasFeature(k, FeatKeptInPlace);
        if (g != group->Last || !WordHasFeature(g, FeatGroupHead) || categoryOf(g) == CatDeterminer ||
            categoryOf(g) == CatNumeral || marked)
            continue;
        // A person's name, or a name after a courtesy title ("Dr Schneider's practice").
        bool personName = hasPersonNameFeature(wordOf(s));
        for (int k = s; k < i && !personName; ++k)
            personName = wordOf(k)->HasFeature(FeatTitle) ||
                         textIn(k, u"<Mr><Mr.><Mrs><Mrs.><Ms><Ms.><Dr><Dr.><Prof><Prof.>"_tags);
        // "the company's headquarters": the article is the owner's ("die Zentrale der Firma"); a name keeps
        // its place before the head as written.
        if (article && personName) continue;
        // "Peter's sister", "Mr Becker's office": a person's name stays before the head with the German
        // genitive "s" (an apostrophe after s, x and z): "Peters Schwester", "Herrn Beckers Büro".
        if (personName && !article) {
            TBaseExprWord* name = wordOf(i);
            if (wordClassOf(i) == ClassEnGenitiveNoun && !name->SourceToken.isEmpty() &&
                hasPersonNameFeature(name)) {
                QString written = name->SourceToken;
                if (written.endsWith(u"'s"_s) || written.endsWith(u"’s"_s)) written.chop(2);
                const QChar last = written.isEmpty() ? QChar() : written.back().toLower();
                const bool sibilant = last == u's' || last == u'x' || last == u'z' || last == u'ß';
                name->FixedRendering = written + (sibilant ? u"'"_s : u"s"_s);
                continue;
            }
        }
        if (article) s = from;
        for (int k = s; k <= i; ++k) {
            wordOf(k)->AddFeature(FeatMovedNameModifier);
            wordOf(k)->AddFeature(FeatMovedByRule);
        }
        const int size = i - s + 1;
        // The head behind which the owner now stands takes the definite article ("das Auto meines Vaters").
        if (!personName) group->ArticleKind = ArticleCodeDefinite;
        // The sentence's capital stays at the front ("My father's car" - "Das Auto meines Vaters").
        TBaseExprWord* opener = s == 0 && wordOf(0)->SentenceStart ? wordOf(0) : nullptr;
        if (opener && !HasNameFeature(opener)) opener->TitleCaseMark = opener->CapitalizedMark = 0;
        if (!words->MoveWordRange(s, i, g + 1)) continue;
        if (opener && wordOf(0) != opener) {
            opener->SentenceStart = 0;
            wordOf(0)->SentenceStart = 1;
        }
        // The head now stands at s, the modifiers after it: they form a genitive group of their own.
        const int first = s + 1;
        const int ng = words->AddGroup(first, GroupTypeNoun);
        TBaseExprGroup* genitive = words->GetGroup(ng);
        if (!genitive) continue;
        genitive->SetLast(first + size - 1);
        for (int k = first; k < first + size; ++k)
            wordOf(k)->SetGroup(genitive);
        genitive->SetKind(KindAttribute);
        genitive->TargetCase = CaseGenitive;
        if (!personName) genitive->ArticleKind = ArticleCodeDefinite;
        SetGroupHead(first + size - 1, false);
        i = first + size - 1;
    }
}

} // namespace wf
