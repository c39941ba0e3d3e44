// The Italian rules: pronoun positions and questions during analysis; after generation the enclitic
// pronouns ("dammi", "portarlo"), the articulated prepositions and elisions ("del", "nello", "l'amico",
// "c'è"), clitics joined to infinitives and "non" in front of "ti" and "mi".

#include "engine/target/italian_rules.h"

#include "dictionary/rules/article_rules.h"
#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/target/romance_lists.h"
#include "engine/target/target_codes.h"
#include "engine/target/target_rules.h"
#include "engine/target/target_text.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/text/case_patterns.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// These forms are matched against the main translation of an object pronoun. A hit means the
// dictionary gave the subject form, and PlaceItalianPronouns then decides whether it counts as
// conjoint or ungoverned.
const QString ItalianSubjectPronouns = u"<io><tu><egli><ella><noi><voi><essi><esse><lei0>"_s;
const QString PluralSubjectPronouns = u"<essi><esse>"_s;
const QString ApocopatedImperatives = u"<fa'><di'><da'><to'><va'><sta'>"_s;
const QString EncliticAfterImperative = u"<mi><ti><si><ci><vi><ne><lo><le><la><li><gli>"_s;
// The entry gate of contractWord: a token outside this list, "questo" aside, is skipped before the
// preposition and elision lists are looked at. A token added to either of those lists therefore
// has to be added here too.
const QString ContractedTokens = u"<vi><lo><la><di><si><ci><di><a><con><da><in><su>"_s;
const QString ArticulatingPrepositions = u"<di><a><con><da><in><su>"_s;
const QString Articles = u"<il><lo><la><l'><i><gli><gl'><le>"_s;
const QString ElidingTokens = u"<vi><lo><la><di><si><ci><questo>"_s;
const QString ItalianInfinitiveClitics = u"<mi><ti><lo><la><ci><vi><li><li><si>"_s;

// A token of an output text: the characters from start up to a blank, or up to and with an apostrophe.
struct Token {
    qsizetype Start = -1;
    qsizetype End = -1; // exclusive
    bool valid() const { return Start >= 0 && End > Start; }
};

// Blanks before the token are skipped, so Start can lie behind from. The apostrophe belongs to the
// token: "l'amico" read from 0 gives 0 to 2, "l'", and a second call from 2 gives "amico". When
// just blanks or nothing remain, the result is the default token, which valid() rejects.
Token tokenFrom(const QString& text, qsizetype from) {
    qsizetype start = from;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    if (start >= text.size()) return {};
    qsizetype end = start;
    while (end < text.size() && text.at(end) != u' ') {
        ++end;
        if (text.at(end - 1) == u'\'') break;
    }
    return {start, end};
}

// The articulated form of preposition and article, or empty.
QString articulated(const QString& preposition, const QString& article) {
    // The article's place in the article list is the column of its form in each preposition's row.
    // The size test below covers a row with fewer forms than there are articles.
    const qsizetype column = target::ArticulatedArticles().indexOf(article.toLower());
    if (column < 0) return {};
    for (const target::TArticulatedPreposition& row : target::ItalianArticulatedPrepositions())
        if (row.Preposition == preposition.toLower() && column < row.Forms.size())
            return row.Forms.at(column);
    // An empty form tells contractWord that nothing merges, and the token goes on to the elision
    // test.
    return {};
}

// Contracts the tokens of word i's output; see ContractItalianWords.
void contractWord(TBaseExpression& sentence, TBaseExprWords& words, int i) {
    TBaseExprWord& word = *words.WordAt(i);
    // The work is done on a copy that is stored after the loop. The breaks inside the loop also
    // lead there, so contractions made before them are kept.
    QString s = word.OutputText;
    qsizetype pos = 0;
    while (pos < s.size()) {
        while (pos < s.size() && s.at(pos) == u' ')
            ++pos;
        if (pos >= s.size()) break;
        qsizetype end = pos;
        while (end < s.size() && s.at(end) != u' ')
            ++end;
        const QString k = s.mid(pos, end - pos);
        // Only a determiner with its noun still to come may elide ("quest'amico"). As a pronoun,
        // or as the last word of its noun group, "questo" keeps its vowel.
        const bool demonstrative =
            k.toLower() == u"questo"_s && word.Category == CatDeterminer && !sentence.IsNounGroupLast(i);
        if (!target::InTagList(k, ContractedTokens) && !demonstrative) {
            pos = end;
            continue;
        }
        // The next token: in this output, else the first one of the following outputs (word later).
        int later = -1;
        QString n;
        Token inside = tokenFrom(s, end);
        if (inside.valid()) {
            n = s.mid(inside.Start, inside.End - inside.Start);
        } else {
            // The token is the last one in this output, so its partner has to come from a later
            // word. With none there, nothing is left to contract.
            later = target::NextOutputWord(words, i, false);
            if (later < 0) break;
            const QString& following = words.WordAt(later)->OutputText;
            const Token first = tokenFrom(following, 0);
            if (!first.valid()) break;
            n = following.mid(first.Start, first.End - first.Start);
            // From here on the positions in inside count in the later word's text, not in s. The
            // later index tells the two cases apart, and mixing them up would cut the wrong
            // string.
            inside = first;
        }
        const QString form = target::InTagList(k, ArticulatingPrepositions) && target::InTagList(n, Articles)
                                 ? articulated(k, n)
                                 : QString();
        // Merging is tried before elision and ends the turn for this token, so "di" before an
        // article becomes an articulated form and not "d'".
        if (!form.isEmpty()) {
            // The case pattern is taken from both tokens together, because the one form stands for
            // both.
            const QString cased = ApplyCasePattern(form, GetCasePattern(k + u' ' + n), true);
            if (later < 0) {
                // The replacement runs to the end of the article and so swallows the blank
                // between. In "di il libro" the characters 0 to 5 become "del", giving "del
                // libro", and end moves to 3.
                s.replace(pos, inside.End - pos, cased);
            } else {
                // The article leaves the later word together with the blank behind it: "la casa"
                // keeps "casa". The text can become empty when the article was all the word wrote.
                QString& following = words.WordAt(later)->OutputText;
                following.remove(inside.Start, inside.End - inside.Start);
                if (inside.Start < following.size() && following.at(inside.Start) == u' ')
                    following.remove(inside.Start, 1);
                s.replace(pos, end - pos, cased);
                if (form.endsWith(u'\'')) target::GlueWords(words, i, later);
            }
            end = pos + cased.size();
            // An apostrophe form leans on what follows inside this output.
            if (form.endsWith(u'\'') && later < 0)
                while (end < s.size() && s.at(end) == u' ')
                    s.remove(end, 1);
            pos = end;
            continue;
        }
        if ((target::InTagList(k, ElidingTokens) || demonstrative) &&
            StartsWithVowelSound(k, n, TargetItalian)) {
            // The final vowel gives its place to the apostrophe, so the token keeps its length and
            // end stays valid. "lo amico" becomes "l' amico", and removing the blank gives
            // "l'amico".
            s.replace(end - 1, 1, u'\'');
            while (end < s.size() && s.at(end) == u' ')
                s.remove(end, 1);
            if (later >= 0) target::GlueWords(words, i, later);
        }
        pos = end;
    }
    word.OutputText = s;
}

} // namespace

// Works in two passes. The first settles the position of each pronoun from the word written before
// it, the second moves the conjoint ones. Moving in the first pass would change which word
// precedes the pronouns still to be judged.
void PlaceItalianPronouns(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetItalian) return;
    TBaseExprWords& words = *sentence.GetWords();
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        if (word.Category != CatPronoun || !sentence.IsWordInGroup(i)) continue;
        if (!target::IsObjectPronounKind(word.GetGroup()->Kind)) continue;
        const QString main = sentence.MainTranslationOf(i);
        if (!target::InTagList(main, ItalianSubjectPronouns)) continue;
        const int b = target::PreviousOutputWord(words, i);
        const bool governed = b >= 0 && (sentence.IsVerbWord(b) ||
                                         target::IsOneOf(words.WordAt(b)->GetTargetFormCode(), {10, 24}));
        word.PronounPosition = governed ? PositionConjoint : PositionUngoverned;
        // The mark makes the second pass leave "essi" and "esse" behind the verb when they are the
        // first object.
        if (target::InTagList(main, PluralSubjectPronouns) && word.GetGroup()->Kind == KindFirstObject)
            word.AddFeature(FeatKeptInPlace);
    }
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord& pronoun = *words.WordAt(i);
        if (pronoun.Category != CatPronoun || !sentence.IsOneWordGroup(i)) continue;
        if (!target::IsObjectPronounKind(pronoun.GetGroup()->Kind)) continue;
        // FeatMovedByRule keeps a pronoun from being moved twice. Later steps read it too:
        // MoveQuestionVerb takes marked pronouns along with the verb, and AttachItalianEnclitics
        // passes over them.
        if (pronoun.PronounPosition != PositionConjoint || pronoun.HasFeature(FeatMovedByRule) ||
            pronoun.HasFeature(FeatKeptInPlace))
            continue;
        const int a = target::PreviousOutputWord(words, i);
        if (a < 0) continue;
        if (!sentence.IsVerb(a) &&
            !(sentence.SourceLanguage == LanguageEnglish && sentence.WordHasFeature(a, FeatPerfect)))
            continue;
        TBaseExprWord& verb = *words.WordAt(a);
        const int code = verb.GetTargetFormCode();
        // With these form codes the pronoun stays behind the verb. Code 8 keeps it there only
        // without negation: Negation1 at 0 and Negation2 at -1 leave it in place, while Negation1
        // at 1 lets it move in front.
        if (target::IsOneOf(code, {9, 10, 24})) continue;
        if (code == 8 && verb.Negation1 <= 0 && verb.Negation2 < 0) continue;
        pronoun.AddFeature(FeatMovedByRule);
        target::HandOverNegation(pronoun, verb);
        // An object in front of the verb is noted on the verb unless it is a dative. The marks
        // only record this; no form is changed here.
        if (sentence.GroupKindIs(i, KindObject) &&
            !sentence.NounGroupEffectiveCaseIn(i, CaseSetOf({CaseDative}))) {
            verb.AddFeature(FeatAgreesWithNounGroup);
            verb.AddFeature(FeatObjectBeforeVerb);
        }
        // The pronoun goes to an earlier index, so the words after i keep their numbers and the
        // loop can go on.
        words.MoveGroupOfWord(i, a);
    }
}

namespace target {

// Moves the verb of a question (with its conjoint pronouns) behind the last question word, or to the
// start of the sentence when none came before it. Shared by the Italian and Spanish questions.
void MoveQuestionVerb(TBaseExpression& sentence, int verb, int questionWord) {
    TBaseExprWords& words = *sentence.GetWords();
    int to = 0;
    // A question word inside a group counts with its whole group, so that the verb does not split
    // it from its noun.
    if (questionWord >= 0)
        to =
            sentence.IsWordInGroup(questionWord) ? sentence.GetGroupLast(questionWord) + 1 : questionWord + 1;
    int first = verb;
    int last = verb;
    if (sentence.IsWordInGroup(verb)) {
        first = sentence.GetGroupFirst(verb);
        last = sentence.GetGroupLast(verb);
    }
    // Pronouns already placed before the verb have to travel with it, which is why pronoun
    // placement must run first. With the question word at 0, a pronoun at 2 and the verb at 3,
    // words 2 to 3 move to 1.
    while (first > 0 && words.WordAt(first - 1)->PronounPosition == PositionConjoint &&
           words.WordAt(first - 1)->HasFeature(FeatMovedByRule))
        --first;
    // The verb is only ever moved towards the start; one that already stands at or before the
    // target place is left alone.
    if (to < first) words.MoveWordRange(first, last, to);
}

} // namespace target

void FormItalianQuestion(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetItalian) return;
    TBaseExprWords& words = *sentence.GetWords();
    const bool english = sentence.SourceLanguage == LanguageEnglish;
    int questionWord = -1;
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        if (word.HasFeature(FeatQuestionWord)) {
            if (english) {
                const bool subjectLast = sentence.IsInSubjectGroup(i, false) && sentence.IsGroupLast(i);
                if (target::IsWordText(word, u"what"_s))
                    word.ReplaceTranslations(u"che"_s, false);
                else if (!subjectLast && target::IsWordText(word, u"where"_s))
                    word.ReplaceTranslations(u"dove"_s, false);
            }
            questionWord = i;
        }
        if (word.HasFeature(FeatQuestionVerb)) {
            // The group's end is read before the move, since afterwards i no longer points to the
            // verb. The loop resumes behind it because the words the verb has passed were shifted
            // right, up to this index, and have been visited already.
            const int last = sentence.IsWordInGroup(i) ? sentence.GetGroupLast(i) : i;
            target::MoveQuestionVerb(sentence, i, questionWord);
            i = std::max(i, last);
        }
    }
}

void AttachItalianEnclitics(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetItalian) return;
    TBaseExprWords& words = *sentence.GetWords();
    for (int i = 0; i + 1 < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        TBaseExprWord& pronoun = *words.WordAt(i + 1);
        // A pronoun moved in front of its own verb may now follow another verb, and must not be
        // joined to that one.
        if (pronoun.PronounPosition != PositionConjoint || pronoun.HasFeature(FeatMovedByRule)) continue;
        if (!sentence.IsVerb(i) && !sentence.IsInfinitiveForm(i) &&
            !target::IsOneOf(word.GetTargetFormCode(), {10, 24}))
            continue;
        QString t = word.OutputText;
        QString u = pronoun.OutputText;
        if (t.isEmpty() || u.isEmpty()) continue;
        // The apostrophe falls and the pronoun doubles its first consonant: "da'" and "mi" give
        // "da" + "mmi", "dammi". "gli" is not doubled, so the result there is "dagli".
        if (target::InTagList(t, ApocopatedImperatives) && target::InTagList(u, EncliticAfterImperative)) {
            t.chop(1);
            if (u.toLower() != u"gli"_s) u.prepend(u.at(0));
        } else if (sentence.IsInfinitive(i) && t.endsWith(u"re"_s, Qt::CaseInsensitive)) {
            // "portare" loses one letter and gives "portarlo"; "porre" loses two and gives
            // "porlo".
            t.chop(t.endsWith(u"rre"_s, Qt::CaseInsensitive) ? 2 : 1);
        } else if (t.contains(u' ') || u.toLower() == u"loro"_s) {
            continue;
        }
        word.OutputText = t + u;
        // The pronoun now stands in the verb's text and would otherwise be written twice.
        pronoun.OutputText.clear();
    }
}

// Goes from left to right, so a preposition takes its article out of a later word before that
// word's own turn, and the article is not elided there as well.
void ContractItalianWords(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetItalian) return;
    TBaseExprWords& words = *sentence.GetWords();
    for (int i = 0; i < words.GetCount(); ++i)
        contractWord(sentence, words, i);
}

void AttachItalianCliticsToInfinitive(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetItalian) return;
    TBaseExprWords& words = *sentence.GetWords();
    for (int i = 0; i + 1 < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        TBaseExprWord& clitic = *words.WordAt(i + 1);
        if (word.WordClass != ClassInfinitive ||
            !target::InTagList(clitic.OutputText, ItalianInfinitiveClitics))
            continue;
        // When a verb form follows the clitic, the clitic is taken to belong to that verb and
        // stays separate.
        if (i + 2 < words.GetCount() && InSet(ItalianVerbFormClasses(), words.WordAt(i + 2)->WordClass))
            continue;
        QString& text = word.OutputText;
        // Dropping the last letter turns "portare" into "portar". For "porre" it leaves "porr",
        // whose second r goes too, giving "por".
        if (text.size() >= 3 && text.endsWith(u"re"_s, Qt::CaseInsensitive)) {
            text.chop(1);
            if (text.endsWith(u"rr"_s, Qt::CaseInsensitive)) text.chop(1);
        }
        text += clitic.OutputText;
        clitic.ProducesOutput = 0;
        clitic.OutputText.clear();
    }
}

// Handles a negation that generation wrote into the verb's own output, behind the pronoun: "ti"
// and "non vedo" become "non ti" and "vedo".
void PlaceItalianNon(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetItalian) return;
    TBaseExprWords& words = *sentence.GetWords();
    for (int i = 0; i + 1 < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        const QString lowered = word.OutputText.toLower();
        if (lowered != u"ti"_s && lowered != u"mi"_s) continue;
        QString& next = words.WordAt(i + 1)->OutputText;
        // A "non" with nothing after it has no blank and is left alone. In "non vedo" the blank is
        // at 3, so four characters are removed.
        const qsizetype blank = next.indexOf(u' ');
        if (blank < 0 || next.left(blank).toLower() != u"non"_s) continue;
        next.remove(0, blank + 1);
        // With nothing written before the pronoun, "non" opens the sentence and takes over the
        // capital: "Ti" and "non vedo" become "Non ti" and "vedo".
        if (target::PreviousOutputWord(words, i) < 0)
            word.OutputText = u"Non "_s + LowerFirstChar(word.OutputText);
        else
            word.OutputText = u"non "_s + word.OutputText;
    }
}

} // namespace wf
