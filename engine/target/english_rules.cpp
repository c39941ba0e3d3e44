// The English target rules: surface repairs of word order and wording that word-by-word generation gets
// wrong, run over the output texts once every word has one. The first six act for an English target
// whatever the source; the last two mend German constructions ("be" + participle, "have been" + "not").

#include "engine/target/target_rules.h"

#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/target/target_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/tag_list.h"
#include "foundation/text/text_lists.h"

#include <algorithm>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// The German verb forms (participles and infinitives) placed right behind "be".
const TWordClassSet VerbClassesAfterBe =
    WordClassSetOfRanges({{ClassDePastParticiple, ClassDePastParticiple},
                          {ClassDeSpareParticipleFirst, ClassDeLastPastParticipleClass},
                          {ClassDeWerdenPassiveParticiple, ClassDeStatePassiveParticiple}});

// The auxiliaries that take the place before the subject in a question.
const TTagList QuestionAuxiliaries{
    u"<am><are><is><was><were><have><has><had><can><cannot><could><may><might><must><do><does><did>"
    "<will><would>"};
// The auxiliaries that go before an adverb standing in front of them.
const TTagList AdverbAuxiliaries{u"<am><are><is><was><have><has><had><can><cannot><could><may><might><must>"};
// Question words (base forms) before which no subject inversion and no adverb swap happens.
const QString PolishQuestionWords =
    u"<czy><czyżby><co><kto><któż><cóż><jaki><jaki0><jaki0S><który><która><które><który0><który06><który1>"
    "<który2><który3><który4><czyj><ile><ilu><gdzie><dokąd><kiedy><jak><dlaczego><po co><gdzież><od kiedy>"
    "<do kiedy>"_s;
const QString AdverbQuestionWords =
    u"<czy><co><kto><któż><cóż><jaki><który><który0><który1><który2><który3><który4><która><które><czyj><ile>"
    "<ilu><gdzie><dokąd><kiedy><jak><czy><czyżby><co><kto><któż><cóż><jaki><jaki0><jaki0S><który><która>"
    "<które><który0><który06><który1><który2><który3><który4><czyj><ile><ilu><gdzie><dokąd><kiedy><jak>"
    "<dlaczego><po co><gdzież><od kiedy><do kiedy>"_s;
const TTagList SubjectPronouns{u"<i><you><he><she><it><we><they>"};
// Words of a comparison or "must" whose second word is the one placed before the adverb.
const TTagList LeadingComparisonWords{u"<more><must><less><least>"};
// Every auxiliary and modal form, the archaic ones included.
const TTagList AuxiliaryForms{
    u"<am><is><are><was><were><been><have><has><had><do><does><did><will><would><shall><should><can>"
    "<cannot><could><may><might><used to><dare><must><must2><ought><need><canst><couldest><couldst><darest>"
    "<darst><didst><doest><dost><doth><hadst><mayest><mayst><mightest><mightst><oughtest><oughtst><shalt>"
    "<shouldest><shouldst><wast><wert><willt><wouldest><wouldst>"};
// The German forms of "haben" (a full verb when no participle goes with it).
const TTagList GermanHabenForms{
    u"<habe><hast><hat><haben><habt><hatte><hattest><hatten><hattet><hätte><hättest><hätten><hättet>"};
const TTagList IndefinitePronouns{u"<anybody><anyone><no one><somebody><nothing><anything><nobody>"};
// German words that open a subordinate clause; a verb to move after "be" must stand before them.
const QString GermanSubordinators =
    u"<bevor><dass><daß><ehe><falls><indem><nachdem><ob><obgleich><obschon><obwohl><obzwar><seitdem><sobald>"
    "<sofern><solange><sooft><sowenig><weil><wenn><wenngleich><wennschon><wiewohl><wohingegen><zumal da>"
    "<selbst wenn><als dass><als ob><als wenn><anstatt dass><auf dass><außer wenn><außer dass><je nachdem>"
    "<kaum dass><nur dass><ohne dass><so dass><statt dass><wie wenn><ob><als><bis><da><damit><Ehe><je><seit>"
    "<ungeachtet><während><zumal><was><wer><wessen><wem><wen><was für ein><was für><welcher><wo><woher>"
    "<wohin><wobei><wann><warum><weshalb><weswegen><wieso><wieviel><worauf><worin><wonach><woraus><worüber>"
    "<wofür><wogegen><woher><wohin><wohingegen><wohinter><womit><wonach><woran><worauf><woraus><worin>"
    "<worüber><worum><worunter><wovon><wovor><wozu><wie lange>"_s;

bool inList(const QString& text, const TTagList& list, bool ignoreCase = false) {
    return !text.isEmpty() && list.Contains(text, ignoreCase, false);
}

// The text up to the first blank, and what follows that blank.
QString firstToken(const QString& text) {
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? text : text.left(blank);
}

QString afterFirstToken(const QString& text) {
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? QString() : text.mid(blank + 1);
}

// The output without its first token A, trimmed.
QString withoutFirstToken(const QString& text, const QString& token) {
    return text.mid(token.size()).trimmed();
}

// The word's output with "auxiliary " in front, in the case the word's source text was written in: a
// capital the word's output had only for that reason moves to the auxiliary.
QString prependInSourceCase(const TBaseExprWord& word, const QString& auxiliary) {
    const int pattern = CasePatternFromFlags(word.SentenceStart || word.CapitalizedMark, word.UpperCaseMark,
                                             word.TitleCaseMark);
    QString text = auxiliary + u' ' + word.OutputText;
    if (pattern == CaseCapitalized) {
        const QString rest =
            firstToken(word.OutputText) == u"I"_s ? word.OutputText : LowerFirstChar(word.OutputText);
        text = auxiliary.toLower() + u' ' + rest;
    }
    return ApplyCasePattern(text, pattern, false);
}

void dropOutputIfEmpty(TBaseExprWord& word) {
    if (word.OutputText.isEmpty()) word.ProducesOutput = 0;
}

// The first (or last) word of word i's group that produces output; i itself when none does.
int groupOutputWord(TBaseExpression& s, int i, bool last) {
    TBaseExprWords* words = s.GetWords();
    const int first = s.GetGroupFirst(i);
    const int end = s.GetGroupLast(i);
    if (last) {
        for (int w = end; w >= first; --w)
            if (words->GetWord(w)->ProducesOutput) return w;
    } else {
        for (int w = first; w <= end; ++w)
            if (words->GetWord(w)->ProducesOutput) return w;
    }
    return i;
}

void trimRecordAfter(TBeforeAfter& record) {
    record.After = record.After.trimmed();
    if (record.AfterOverridden) record.AfterOverride = record.AfterOverride.trimmed();
}

void trimRecordBefore(TBeforeAfter& record) {
    record.Before = record.Before.trimmed();
    if (record.BeforeOverridden) record.BeforeOverride = record.BeforeOverride.trimmed();
}

bool isGermanVerbClass(TWordClass wordClass) {
    return (wordClass >= ClassDeInfinitive && wordClass <= ClassDePresentSubjunctiveOrImperative) ||
           wordClass == ClassDeImperativeSingular;
}

bool translatesAsBe(TBaseExpression& s, int i) {
    const QString main = s.MainTranslationOf(i);
    return main == u"to be"_s || main == u"be"_s;
}

bool targetIsEnglish(const TBaseExpression& s) {
    return s.TargetLanguage == LanguageEnglish;
}
bool sourceIsGerman(const TBaseExpression& s) {
    return s.SourceLanguage == LanguageGerman;
}

// "to " in any case at the start of a text, read off its first three characters (asked of every word).
bool startsWithTo(QStringView text) {
    return text.size() >= 3 && (text[0] == u't' || text[0] == u'T') && (text[1] == u'o' || text[1] == u'O') &&
           text[2] == u' ';
}

// The text without leading and trailing white space (as trimmed() cuts it), as a view.
QStringView trimmedView(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].isSpace())
        ++begin;
    while (end > begin && text[end - 1].isSpace())
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

// "there is a" becomes "is there a"; "he has been" becomes "has he been" with the auxiliary written in
// front of the subject's group, "has been he" the same with the rest written behind it.
void InvertEnglishQuestion(TBaseExpression& s) {
    if (!targetIsEnglish(s)) return;
    TBaseExprWords* words = s.GetWords();
    if (!words) return;
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        if (!word->HasFeature(FeatNeedsInversion)) continue;
        const QString text = word->OutputText;
        const QString first = firstToken(text);
        const QString rest = afterFirstToken(text);
        const QString second = firstToken(rest);
        // At the start of the sentence the output carries the sentence's capital: "There is" is taken
        // as "there is", and the capital goes to the auxiliary.
        const bool capital = first == u"There"_s && word->SentenceStart;
        if ((first == u"there"_s || capital) && inList(second, QuestionAuxiliaries)) {
            const QString moved = capital ? CapitalizeText(second, false) : second;
            word->OutputText = moved + u" there"_s + rest.mid(second.size());
            continue;
        }
        const QString& auxiliary = first;
        // The word before the verb's group (the verb itself when it has none), back to one that writes.
        int j = s.FindOutputWord(s.GetGroupFirst(i, true), true);
        while (s.GroupKindIs(j, KindAttribute) && s.IsInNounGroup(s.GetGroupFirst(j) - 1))
            --j;
        const int next = s.FindOutputWord(i + 1, false);
        if (!inList(auxiliary, QuestionAuxiliaries, true)) continue;
        if (s.IsInBareNounGroup(j) && !s.BaseFormInList(j, PolishQuestionWords) &&
            !s.WordHasFeature(j, FeatQuestionWord) && !s.GroupHasFlag(j, GFlagQuestionWordNotSubject)) {
            // The subject stands before the verb: the auxiliary goes in front of the subject's group.
            word->OutputText = withoutFirstToken(text, auxiliary);
            dropOutputIfEmpty(*word);
            const int target = groupOutputWord(s, j, false);
            TBaseExprWord* subject = words->GetWord(target);
            subject->GetGroup()->TextsBefore.prepend(auxiliary);
            subject->StoreTranslationText();
        } else if (s.IsInBareNounGroup(next) && s.IsInSubjectGroup(next, true)) {
            // The subject follows: the verb keeps the auxiliary, the rest goes behind the subject's group.
            const QString remainder = withoutFirstToken(text, auxiliary);
            if (remainder.isEmpty()) continue;
            word->OutputText = auxiliary;
            const int target = groupOutputWord(s, next, true);
            TBaseExprWord* subject = words->GetWord(target);
            subject->GetGroup()->TextsAfter.append(remainder);
            subject->StoreTranslationText();
        }
    }
}

// "always can go" becomes "can always go"; in a question the auxiliary goes before the pronoun in front.
void SwapEnglishAdverbAndAuxiliary(TBaseExpression& s) {
    if (!targetIsEnglish(s)) return;
    TBaseExprWords* words = s.GetWords();
    if (!words) return;
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        TBaseExprWord* adverb = words->WordAt(i);
        TBaseExprWord* verb = words->WordAt(i + 1);
        if (adverb->Category != CatAdverb || s.BaseFormInList(i, AdverbQuestionWords) ||
            !adverb->ProducesOutput)
            continue;
        if (adverb->HasFeature(FeatClauseStart) || adverb->HasFeature(FeatKeptInPlace) ||
            verb->HasFeature(FeatClauseStart) || verb->HasFeature(FeatKeptInPlace) ||
            adverb->HasFeature(FeatQuestionWord))
            continue;
        // An adverb that is a preposition's object stays with it ("the food from yesterday was cold").
        if (i > 0 && words->WordAt(i - 1)->Category == CatPreposition && words->WordAt(i - 1)->ProducesOutput)
            continue;
        QString auxiliary = firstToken(verb->OutputText);
        if (!inList(auxiliary, AdverbAuxiliaries, true)) continue;
        if (adverb->OutputText + u' ' + auxiliary == u"so is"_s) continue;
        // A German "haben" of possession is the full verb: "hat nie Zeit" never has time.
        if (sourceIsGerman(s) && verb->OutputText == auxiliary && !verb->HasFeature(FeatPerfOper) &&
            (inList(verb->Text, GermanHabenForms, true) || verb->BaseForm == u"haben"_s))
            continue;
        // A negated auxiliary keeps its "not": "was not here", not "was here not".
        if (firstToken(afterFirstToken(verb->OutputText)) == u"not"_s) auxiliary += u" not"_s;
        verb->OutputText = withoutFirstToken(verb->OutputText, auxiliary);
        dropOutputIfEmpty(*verb);
        TBaseExprWord* before = words->GetWord(i - 1);
        if (verb->HasFeature(FeatNeedsInversion) && i > 0 &&
            inList(before->OutputText, SubjectPronouns, true))
            before->OutputText = prependInSourceCase(*before, auxiliary);
        else
            adverb->OutputText = prependInSourceCase(*adverb, auxiliary);
    }
}

// "self-" before the word it prefixes is written without a blank between.
void JoinEnglishHyphenPrefix(TBaseExpression& s) {
    if (!targetIsEnglish(s)) return;
    TBaseExprWords* words = s.GetWords();
    if (!words) return;
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        if (!word->HasFeature(FeatEndsWithHyphen) || !s.IsInNounGroup(i) || s.GetGroupLast(i) == i) continue;
        const bool joins = InSet(HyphenJoiningClasses(), words->WordAt(i + 1)->WordClass);
        if (!joins || !word->OutputText.endsWith(u'-')) continue;
        trimRecordAfter(words->GetBeforeAfter(i));
        trimRecordBefore(words->GetBeforeAfter(i + 1));
    }
}

// "want to" + "to go" gives "want to go"; with adverbs between, the earlier "to" goes.
void RemoveDoubleEnglishTo(TBaseExpression& s) {
    if (!targetIsEnglish(s)) return;
    TBaseExprWords* words = s.GetWords();
    if (!words) return;
    for (int i = 1; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        if (!startsWithTo(word->OutputText)) continue;
        int j = s.FindOutputWord(i - 1, true);
        if (!s.IsValidIndex(j)) continue;
        QString previous = words->WordAt(j)->OutputText;
        while (j > 0 && !previous.endsWith(u" to"_s) && s.WordCategoryIs(j, CatAdverb)) {
            --j;
            previous = words->WordAt(j)->OutputText;
        }
        if (!previous.endsWith(u" to"_s)) continue;
        if (j < i - 1)
            words->WordAt(j)->OutputText.chop(3);
        else
            word->OutputText.remove(0, 3);
    }
}

// German quotation marks in English text are the straight English ones: „Kopieren“ becomes "Copy".
void UseEnglishQuotationMarks(TBaseExpression& s) {
    if (!targetIsEnglish(s)) return;
    TBaseExprWords* words = s.GetWords();
    if (!words) return;
    const auto english = [](QString& text) {
        // Read first: writing through a text without such a mark would copy it for nothing.
        const auto isMark = [](QChar c) { return c == u'\u201E' || c == u'\u201C' || c == u'\u201D'; };
        if (std::none_of(text.cbegin(), text.cend(), isMark)) return;
        for (QChar& c : text)
            if (isMark(c)) c = u'"';
    };
    english(words->TextBefore);
    english(words->TextAfter);
    for (int i = 0; i < words->GetCount(); ++i) {
        english(words->WordAt(i)->OutputText);
        TBeforeAfter& record = words->GetBeforeAfter(i);
        english(record.Before);
        english(record.After);
        if (record.BeforeOverridden) english(record.BeforeOverride);
        if (record.AfterOverridden) english(record.AfterOverride);
    }
}

// "let" takes the bare infinitive: "let the cake to cool" becomes "let the cake cool", "let us to talk"
// "let us talk" (a few words of object between them, no comma).
void RemoveEnglishToAfterLet(TBaseExpression& s) {
    if (!targetIsEnglish(s)) return;
    TBaseExprWords* words = s.GetWords();
    if (!words) return;
    for (int i = 1; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        if (!startsWithTo(trimmedView(word->OutputText)) || !s.WordCategoryIs(i, CatVerb)) continue;
        bool let = false;
        for (int j = i - 1, seen = 0; j >= 0 && seen < 5 && !let; --j) {
            const QString text = words->WordAt(j)->OutputText.trimmed().toLower();
            if (text.isEmpty()) continue;
            if (text.endsWith(u',')) break;
            let = text == u"let"_s || text == u"let's"_s || text.endsWith(u" let"_s);
            ++seen;
        }
        if (!let) continue;
        const qsizetype at = word->OutputText.indexOf(u"to "_s, 0, Qt::CaseInsensitive);
        word->OutputText.remove(at, 3);
    }
}

// "often has gone" becomes "has often gone": the auxiliary of the next output goes before the adverb.
void MoveEnglishAuxiliaryBeforeAdverb(TBaseExpression& s) {
    if (!targetIsEnglish(s)) return;
    TBaseExprWords* words = s.GetWords();
    if (!words) return;
    int i = 0;
    while (i < words->GetCount() - 1) {
        TBaseExprWord* adverb = words->WordAt(i);
        if (adverb->WordClass != ClassDeAdverb || !adverb->ProducesOutput) {
            ++i;
            continue;
        }
        const int k = s.FindOutputWord(i + 1, false);
        if (!s.IsValidIndex(k)) return;
        TBaseExprWord* verb = words->WordAt(k);
        const QString text = verb->OutputText;
        if (text.contains(u' ')) {
            QString auxiliary = firstToken(text);
            QString rest = afterFirstToken(text);
            if (inList(auxiliary, LeadingComparisonWords) && rest.contains(u' ')) {
                const QString second = firstToken(rest);
                rest = auxiliary + u' ' + afterFirstToken(rest);
                auxiliary = second;
            }
            // A negated auxiliary keeps its "not": "was not here", not "was here not".
            const bool negated = firstToken(rest) == u"not"_s;
            if (negated) rest = afterFirstToken(rest);
            const QString adverbText = adverb->OutputText;
            const QString adverbFirst = firstToken(adverbText);
            const bool moves = inList(auxiliary, AuxiliaryForms) &&
                               adverbText.compare(u"when"_s, Qt::CaseInsensitive) != 0 &&
                               adverbText.compare(u"where"_s, Qt::CaseInsensitive) != 0 &&
                               rest.compare(u"be"_s, Qt::CaseInsensitive) != 0 &&
                               rest.compare(u"been"_s, Qt::CaseInsensitive) != 0 &&
                               adverbFirst != u"have"_s && adverbFirst != u"had"_s &&
                               adverbFirst != u"has"_s && !(sourceIsGerman(s) && s.IsFirstWord(i)) &&
                               !adverb->HasFeature(FeatQuestionWord);
            if (moves) {
                adverb->GetCurrentTranslationText(adverb->OutputText);
                adverb->OutputText = prependInSourceCase(*adverb, negated ? auxiliary + u" not"_s : auxiliary);
                verb->OutputText = rest;
            }
        }
        i = k;
    }
}

// "anybody who" becomes "anybody that".
void UseEnglishThatAfterIndefinite(TBaseExpression& s) {
    if (!targetIsEnglish(s)) return;
    TBaseExprWords* words = s.GetWords();
    if (!words) return;
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!inList(words->WordAt(i)->OutputText, IndefinitePronouns)) continue;
        const int c = words->GetWord(i + 1)->OutputText == u","_s ? i + 2 : i + 1;
        if (!s.IsValidIndex(c)) continue;
        QString& relative = words->WordAt(c)->OutputText;
        if (relative == u"which"_s || relative == u"who"_s) relative = u"that"_s;
    }
}

// A German participle or infinitive at the clause's end goes right behind the "be" it belongs to.
void PlaceEnglishVerbAfterBe(TBaseExpression& s) {
    if (!sourceIsGerman(s)) return;
    TBaseExprWords* words = s.GetWords();
    if (!words) return;
    // Without a verb of those classes anywhere in the sentence nothing moves, and the renderings need not be
    // looked at. Looking up the rendering of a word used adverbially settles its subentry option on the
    // way, so those words are still asked, as the walk below would.
    if (!s.IsValidIndex(s.FindWordClassInSet(0, VerbClassesAfterBe, false, false))) {
        for (int i = 0; i < words->GetCount(); ++i)
            if (words->WordAt(i)->HasFeature(FeatGermanAdverbialUse)) (void)s.MainTranslationOf(i);
        return;
    }
    // the German adjective and superlative stop the search for a verb to move after "be"
    const TWordClassSet stops = DeClassSetOf({ClassDeAdjective, ClassDeSuperlative});
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!translatesAsBe(s, i)) continue;
        if (words->WordAt(i)->Text == u"sein"_s && !s.WordIs(i - 1, u"zu"_s)) continue;
        const int v = s.FindWordClassInSet(std::max(i - 1, 0), VerbClassesAfterBe, false, false);
        const int b = s.FindWordClassInSet(i, stops, false, false);
        const int c = s.FindWordInList(i, GermanSubordinators, false);
        if (!s.IsValidIndex(v)) continue;
        // A question keeps its subject between "be" and the participle ("Is the bill paid?").
        if (words->WordAt(v)->HasFeature(FeatQuestionVerb) && s.SentenceEndContains(u"?"_s)) continue;
        if (s.IsValidIndex(b) && b < v) continue;
        if (s.IsValidIndex(c) && c < v) continue;
        int t = -1;
        if (v == i - 1 && !isGermanVerbClass(words->GetWord(i + 1)->WordClass)) {
            t = i + 1;
        } else if (v > i + 1) {
            bool clear = true;
            for (int w = i + 1; w <= v && clear; ++w)
                if (isGermanVerbClass(words->WordAt(w)->WordClass) || (w < v && translatesAsBe(s, w)))
                    clear = false;
            if (clear) t = i + 1;
        }
        if (t < 0) continue;
        if (s.MainTranslationOf(i + 1) == u"not"_s) ++t;
        words->MoveWord(v, t, true, true);
    }
}

// "has been" + "not" becomes "has not been" (the "not" word keeps an empty output).
void PlaceEnglishNotAfterHaveBeen(TBaseExpression& s) {
    if (!sourceIsGerman(s)) return;
    TBaseExprWords* words = s.GetWords();
    if (!words) return;
    for (int i = 1; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        // "not" alone or at the start, read off the first four characters (asked of every word).
        const QStringView output = word->OutputText;
        if (output.size() < 3 || output.first(3) != u"not" || (output.size() > 3 && output.at(3) != u' '))
            continue;
        QString& before = words->WordAt(i - 1)->OutputText;
        if (!before.contains(u"have been"_s) && !before.contains(u"has been"_s) &&
            !before.contains(u"had been"_s))
            continue;
        before.insert(before.indexOf(u"been"_s), u"not "_s);
        word->OutputText = word->OutputText.mid(3).trimmed();
    }
}

} // namespace wf
