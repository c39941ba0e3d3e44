// The French rules: pronoun positions and questions during analysis; after generation the hyphenated
// pronouns ("donne-moi", "a-t-il"), contractions ("du", "aux", "dont"), elisions ("l'homme", "c'est") and
// the forms of a few adjectives before a vowel ("bel homme").

#include "engine/target/french_rules.h"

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

// PlaceFrenchPronouns compares these with the main translation, which names an object pronoun by
// its subject form ("je", not "me") at that stage. The next list is compared with generated text
// instead, hence "moi" and "toi".
const QString FrenchSubjectPronouns = u"<je><tu><il><elle><nous><vous><ils><elles>"_s;
const QString HyphenatedObjectPronouns = u"<moi><toi><le><la><nous><vous><les><leur>"_s;
// The hyphen belongs to the entries because AttachFrenchPronouns looks up the part with its hyphen
// already in front. "-ils" and "-elles" are absent, so plurals get a plain hyphen.
const QString InvertedThirdPersons = u"<-il><-elle>"_s;
const QString RelativeAfterDe = u"<de lequel><de laquelle><de lesquels><de lesquelles><de qui>"_s;

// Verb forms of the imperative that take their pronoun behind them.
bool isImperativeCode(int code) {
    return target::IsOneOf(code, {8, 82, 84, 85});
}

// Marks a pronoun that stays behind its verb: the moving loop of PlaceFrenchPronouns takes
// PositionConjoint and passes over this value.
constexpr int PositionAfterImperative = 6;
constexpr int PersonNumberThird = 3;
constexpr int FormCodeGerund = 32;
constexpr int FormCodeGerundEn = 9;
constexpr int GenderFeminine = 2;
constexpr int NumberSingular = 1;

// Inserts part at the first blank of text, or appends it when text has none.
void insertAtFirstBlank(QString& text, const QString& part) {
    // The first token is the conjugated verb, so the pronoun has to follow it and not the whole
    // text: "a mangé" with "-t-il" becomes "a-t-il mangé", while "donne" with "-moi" has no blank
    // and becomes "donne-moi".
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        text += part;
    else
        text.insert(blank, part);
}

void setTranslation(TBaseExprWord& word, const QString& text) {
    word.ReplaceTranslations(text, false);
}

// ---- contractions ----

// The contraction whose full form the lower-cased text equals, or empty.
QString frenchContractionOf(const QString& lowered) {
    for (const target::TTextPair& row : target::FrenchContractions())
        if (row.Full == lowered) return row.Short;
    return {};
}

// One pass of the contractions over word i; whether it changed anything.
bool contractFrenchOnce(TBaseExprWords& words, int i) {
    TBaseExprWord& word = *words.WordAt(i);
    // Looks at the directly following word, not the next one with output. The comma becomes a
    // blank, so the two neighbours stay apart.
    if (word.OutputText == u","_s && i + 1 < words.GetCount()) {
        const QString next = words.WordAt(i + 1)->OutputText.toLower();
        if (next == u"que"_s || next == u"qu'"_s) {
            word.OutputText = u" "_s;
            return true;
        }
    }
    if (target::ContractOwnOutput(word, target::FrenchContractions())) return true;
    const QString last = target::LastToken(word.OutputText);
    if (last.isEmpty()) return false;
    const int j = target::NextOutputWord(words, i, false);
    if (j < 0) return false;
    TBaseExprWord& next = *words.WordAt(j);
    // The next output up to its first blank (1-based position b: its first b-1 characters).
    const qsizetype b = target::TextPosition(next.OutputText, u" ");
    // TextPosition gives 0 when there is no blank, and then the whole output counts as the first
    // token. For "le grand" b is 3, so ahead is "le" and dropFirst leaves "grand".
    const QString ahead = (b == 0 ? next.OutputText : next.OutputText.left(b - 1)).trimmed();
    const QString joined = last + u' ' + ahead;
    const QString x = joined.trimmed().toLower();
    // The pattern comes from the joined text before it is lower-cased for the lookup, so the
    // contraction can take over the capitals of the two tokens it replaces.
    const int joinedPattern = GetCasePattern(joined);
    const auto dropFirst = [&] { next.OutputText = b == 0 ? QString() : next.OutputText.mid(b); };
    // Needs "de" alone in this word and a comma as the Text of the word just before. It comes
    // ahead of the table lookup, so that after a comma "de lequel" gives "dont" and not a
    // contracted form.
    if (!word.OutputText.trimmed().contains(u' ') && target::InTagList(x, RelativeAfterDe) && i > 0 &&
        words.WordAt(i - 1)->Text == u","_s) {
        word.OutputText = ApplyCasePattern(u"dont"_s, joinedPattern, true);
        next.OutputText.clear();
        return true;
    }
    const QString contraction = frenchContractionOf(x);
    if (contraction.isEmpty()) return false;
    QString text = word.OutputText;
    // Trailing blanks must go first, or chopping last.size() characters would cut into the wrong
    // place. "près de " becomes "près de", then "près ", and the contraction is added to that.
    while (text.endsWith(u' '))
        text.chop(1);
    text.chop(last.size());
    word.OutputText = text + ApplyCasePattern(contraction, joinedPattern, true);
    dropFirst();
    return true;
}

// ---- elisions ----

bool isBlankOr(QChar c, QChar other) {
    return c == u' ' || c == other;
}

} // namespace

// Works in two loops: the first gives each pronoun its position from the verb before it, the
// second moves the conjoint ones. Positions are thus settled while the words still stand in their
// first order.
void PlaceFrenchPronouns(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetFrench) return;
    TBaseExprWords& words = *sentence.GetWords();
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        if (word.Category != CatPronoun || !sentence.IsWordInGroup(i)) continue;
        if (!target::IsObjectPronounKind(word.GetGroup()->Kind)) continue;
        if (!target::InTagList(sentence.MainTranslationOf(i), FrenchSubjectPronouns)) continue;
        const int b = target::PreviousOutputWord(words, i);
        // Without a verb or an -ing form right before it among the output words, nothing governs
        // the pronoun and the second loop leaves it in place.
        if (b < 0 || (!sentence.IsVerbWord(b) && !sentence.HasIngFormMark3(b))) {
            word.PronounPosition = PositionUngoverned;
            continue;
        }
        TBaseExprWord& verb = *words.WordAt(b);
        // A negated imperative takes its pronoun in front like other verb forms ("ne me donne
        // pas"), so an imperative code alone is not enough.
        word.PronounPosition = isImperativeCode(verb.GetTargetFormCode()) && verb.Negation1 <= 0
                                   ? PositionAfterImperative
                                   : PositionConjoint;
    }
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord& pronoun = *words.WordAt(i);
        if (pronoun.Category != CatPronoun || !sentence.IsOneWordGroup(i)) continue;
        if (!target::IsObjectPronounKind(pronoun.GetGroup()->Kind)) continue;
        // FeatMovedByRule is set on the pronoun below, which keeps a pronoun already placed by a
        // rule from being moved again.
        if (pronoun.PronounPosition != PositionConjoint || pronoun.HasFeature(FeatMovedByRule) ||
            pronoun.HasFeature(FeatKeptInPlace))
            continue;
        const int a = target::PreviousOutputWord(words, i);
        if (a < 0) continue;
        const bool governs =
            sentence.IsVerb(a) || sentence.IsInfinitive(a) || sentence.HasIngFormMark3(a) ||
            (sentence.SourceLanguage == LanguageEnglish && sentence.WordHasFeature(a, FeatPerfect));
        if (!governs) continue;
        // The verb is fetched, and the tests by index i are made, before MoveGroupOfWord: after
        // the move i and a stand for other words.
        TBaseExprWord& verb = *words.WordAt(a);
        pronoun.AddFeature(FeatMovedByRule);
        // "ne" stands before a conjoint pronoun ("ne le voit pas"), so the negation is dealt with
        // between the two words as the pronoun goes in front of the verb.
        target::HandOverNegation(pronoun, verb);
        // "en" has to precede the pronoun as well ("en le voyant"). It goes into the pronoun's
        // RuleList1, and the verb changes from form code 32 to 9.
        if (verb.GetTargetFormCode() == FormCodeGerund) {
            pronoun.RuleList1 << u"en "_s;
            verb.TargetFormCode = FormCodeGerundEn;
        }
        // A past participle agrees with a direct object placed before it ("je les ai vus") but not
        // with a dative one, so a dative pronoun leaves the verb unmarked.
        if (sentence.GroupKindIs(i, KindObject) &&
            !sentence.NounGroupEffectiveCaseIn(i, CaseSetOf({CaseDative}))) {
            verb.AddFeature(FeatAgreesWithNounGroup);
            verb.AddFeature(FeatObjectBeforeVerb);
        }
        words.MoveGroupOfWord(i, a);
    }
}

// Walks the words once, translating English question words and then choosing for each question
// verb between inversion, complex inversion and "est-ce que". The choice depends on question words
// met earlier in the walk.
void FormFrenchQuestion(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetFrench) return;
    TBaseExprWords& words = *sentence.GetWords();
    const bool english = sentence.SourceLanguage == LanguageEnglish;
    // Stays true for the rest of the sentence once a question word is met, which permits inversion
    // for later question verbs and rules out "est-ce que".
    bool questionWordSeen = false;
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        if (word.HasFeature(FeatQuestionWord)) {
            questionWordSeen = true;
            if (english) {
                const bool subjectLast = sentence.IsInSubjectGroup(i, false) && sentence.IsGroupLast(i);
                if (subjectLast) {
                    // As the last word of a subject group, "what" becomes "qu'est-ce que" if a
                    // finite verb and then another subject group follow, and "qu'est-ce qui"
                    // otherwise, as in "What happens?".
                    if (target::IsWordText(word, u"what"_s))
                        setTranslation(word,
                                       sentence.IsFiniteVerb(i + 1) && sentence.IsInSubjectGroup(i + 2, false)
                                           ? u"qu'est-ce que"_s
                                           : u"qu'est-ce qui"_s);
                    else if (target::IsWordText(word, u"who"_s))
                        setTranslation(word, u"qui"_s);
                } else if (target::IsWordText(word, u"what"_s) &&
                           !word.HasFeature(FeatTranslationSetByRule)) {
                    // "que" cannot stand after a preposition, so a prepositional group takes
                    // "quoi" ("de quoi"). A translation already set by a rule is kept.
                    setTranslation(word, sentence.IsInPrepositionalGroup(i) ? u"quoi"_s : u"que"_s);
                } else if (target::IsWordText(word, u"when"_s)) {
                    setTranslation(word, u"quand"_s);
                } else if (target::IsWordText(word, u"whom"_s)) {
                    setTranslation(word, u"qui"_s);
                }
            }
        }
        if (!word.HasFeature(FeatQuestionVerb)) continue;
        const int subject = sentence.FindClauseSubject(i, false);
        // With no subject b is -1, which fails both inversion tests and leaves "est-ce que" as the
        // remaining choice.
        const int b = subject < 0 ? -1 : sentence.GetNounGroupHead(subject);
        const QString main = sentence.MainTranslationOf(i);
        const bool inversion = questionWordSeen || main == u"avoir"_s || main == u"être"_s ||
                               target::IsOneOf(word.GetTargetFormCode(), {11, 14, 15, 16, 17});
        // Simple inversion needs a lone pronoun directly before the verb, and one that is not
        // itself the question word. The verb moves to b, so the pronoun ends up right behind it,
        // where AttachFrenchPronouns expects it.
        if (inversion && b >= 0 && b == i - 1 && sentence.IsOneWordNounGroup(b) &&
            sentence.WordCategoryIs(b, CatPronoun) && !sentence.WordHasFeature(b, FeatQuestionWord)) {
            word.AddFeature(FeatMovedByRule);
            if (sentence.IsWordInGroup(i))
                words.MoveGroupOfWord(i, b);
            else
                words.MoveWord(i, b, true, true);
        } else if (b >= 0 && b == i - 1 && sentence.WordCategoryIs(b, CatNoun) && !words.WordAt(b)->Guessed) {
            // The order is left alone here and the verb is merely marked. In a complex inversion
            // the noun stays in front and a pronoun repeats it behind the verb ("Jean vient-il").
            word.AddFeature(FeatComplexInversion);
        } else if (!questionWordSeen) {
            // "est-ce que " opens the whole sentence, so it goes to the first output word and not
            // to the verb.
            const int first = sentence.FindOutputWord(0, false);
            if (sentence.IsValidIndex(first)) words.WordAt(first)->RuleList1 << u"est-ce que "_s;
        }
    }
}

// Joins object pronouns to a preceding imperative and subject pronouns to the question verb before
// them. The pronoun's own output is cleared after each join, or it would be written twice.
void AttachFrenchPronouns(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetFrench) return;
    TBaseExprWords& words = *sentence.GetWords();
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        const QString text = word.OutputText;
        if (sentence.GroupKindIs(i, KindObject) && word.Category == CatPronoun &&
            target::InTagList(text, HyphenatedObjectPronouns)) {
            const int d = target::PreviousOutputWord(words, i);
            if (d >= 0 && isImperativeCode(words.WordAt(d)->GenerationRecord.VerbFormCode)) {
                insertAtFirstBlank(words.WordAt(d)->OutputText, u'-' + text);
                word.OutputText.clear();
            }
            continue;
        }
        if (!word.HasFeature(FeatQuestionVerb) || i + 1 >= words.GetCount()) continue;
        TBaseExprWord& subject = *words.WordAt(i + 1);
        if (!sentence.IsInSubjectGroup(i + 1, false) || subject.Category != CatPronoun) continue;
        QString part = u'-' + subject.OutputText;
        if (target::InTagList(part, InvertedThirdPersons) &&
            word.GetTargetPersonNumber() == PersonNumberThird &&
            target::IsOneOf(word.GetTargetFormCode(), {1, 6})) {
            // A third person not ending in "t" gets "-t-". For "a mangé" the blank is at 1, before
            // is 0 and the letter is "a", giving "a-t-il mangé"; "est" ends in "t" and gives
            // "est-il". An empty verb text makes before -1, which the first test catches ahead of
            // text.at.
            const qsizetype blank = text.indexOf(u' ');
            const qsizetype before = (blank < 0 ? text.size() : blank) - 1;
            if (before < 0 || text.at(before).toLower() != u't') part = u"-t"_s + part;
        }
        insertAtFirstBlank(word.OutputText, part);
        subject.OutputText.clear();
    }
}

void ContractFrenchWords(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetFrench) return;
    TBaseExprWords& words = *sentence.GetWords();
    // The inner loop does its work in its condition and ends at the first pass without a change. A
    // contraction can bring a new pair together, hence the repeats; the limit keeps them finite.
    for (int i = 0; i < words.GetCount(); ++i)
        for (int pass = 0; pass < target::MaxContractionRepeats && contractFrenchOnce(words, i); ++pass) {}
}

// Tries each row of the elision table on each word's output, looking for the vowel first in the
// rest of the same output and then in the next output word. A replacement is written back at once,
// so later rows work on the changed text.
void ElideFrenchWords(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetFrench) return;
    TBaseExprWords& words = *sentence.GetWords();
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        QString d = word.OutputText;
        if (d.isEmpty()) continue;
        const int k = target::NextOutputWord(words, i, false);
        const QString n = k < 0 ? QString() : words.WordAt(k)->OutputText.trimmed();
        for (const target::TTextPair& row : target::FrenchElisions()) {
            const qsizetype p = target::TextPosition(d, row.Full);
            if (p == 0) continue;
            const bool ce = row.Full == u"ce"_s;
            const bool demonstrative = word.HasFeature(FeatFrenchCe);
            // A "ce" of another category stays whole unless FeatFrenchCe marks it. The mark also
            // selects "c'" ("c'est") in place of the table's form ("cet homme").
            if (ce && word.Category != CatAdjective && word.Category != CatDeterminer && !demonstrative)
                continue;
            const qsizetype start = p - 1; // 0-based
            const qsizetype end = start + row.Full.size();
            // The match must be a whole word, bounded by the text's ends, blanks or braces; the
            // "le" within "table" is passed over.
            if (start > 0 && !isBlankOr(d.at(start - 1), u'{')) continue;
            if (end < d.size() && !isBlankOr(d.at(end), u'}')) continue;
            const QString rest = d.mid(end).trimmed();
            const bool vowelInside = !rest.isEmpty() && FrenchVowelOrMuteH(target::FirstToken(rest));
            // The next word counts only when nothing follows the match in this output, since
            // otherwise the two would not be neighbours.
            const bool vowelNext = rest.isEmpty() && !n.isEmpty() && FrenchVowelOrMuteH(n);
            if (!vowelInside && !vowelNext) continue;
            QString replacement = ce && demonstrative ? u"c'"_s : row.Short;
            // A one-letter Text in upper case does not prove that the word is in full capitals, so
            // it falls through to the later cases.
            if (word.HadUpperCase() && word.Text.size() > 1)
                replacement = replacement.toUpper();
            else if (word.TitleCaseMark)
                replacement = TitleCaseText(replacement, true);
            else if (p == 1 && (i == 0 || word.SentenceStart || word.WasCapitalized()))
                replacement = CapitalizeText(replacement, true);
            else
                replacement = replacement.toLower();
            d.remove(start, row.Full.size());
            d.insert(start, replacement);
            // Trace for "le ami" with "l'": removal leaves " ami", insertion gives "l' ami", after
            // is 2, and dropping the blank there gives "l'ami".
            qsizetype after = start + replacement.size();
            while (after < d.size() && d.at(after) == u' ')
                d.remove(after, 1);
            // Before the next word the blank of a replacement such as "cet " is the word's own after-text.
            if (vowelNext)
                while (d.endsWith(u' '))
                    d.chop(1);
            word.OutputText = d;
            // Only a form ending in an apostrophe is joined to the next word; "cet" keeps its
            // space.
            if (vowelNext && replacement.endsWith(u'\'')) target::GlueWords(words, i, k);
        }
    }
}

// Changes the adjective's output when the very next word is a noun beginning with a vowel or mute
// h. Plural groups are left out, as their adjectives have no special form there ("beaux hommes").
void UseFrenchPrevocalicAdjectives(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetFrench) return;
    TBaseExprWords& words = *sentence.GetWords();
    for (int i = 0; i + 1 < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        TBaseExprWord& noun = *words.WordAt(i + 1);
        TBaseExprGroup* group = word.GetGroup();
        if (!words.IsRealGroup(group) || group->TargetNumber != NumberSingular) continue;
        if (word.Category != CatAdjective || noun.Category != CatNoun) continue;
        if (word.OutputText.isEmpty() || noun.OutputText.isEmpty() || !FrenchVowelOrMuteH(noun.OutputText))
            continue;
        const QString lowered = word.OutputText.toLower();
        for (const target::TPrevocalicAdjective& row : target::FrenchPrevocalicAdjectives()) {
            // The form may be the whole output or its last token; the blank in the second test
            // keeps it from matching the tail of a longer word.
            if (lowered != row.Form && !lowered.endsWith(u' ' + row.Form)) continue;
            // Text before the adjective is kept: in "un beau" at is 7 - 4 = 3, so "un " stays and
            // "bel" is added. A capital at that position is carried over, "Beau" giving "Bel".
            const qsizetype at = word.OutputText.size() - row.Form.size();
            QString form = group->TargetGender == GenderFeminine ? row.Feminine : row.Masculine;
            if (word.OutputText.at(at).isUpper()) form = CapitalizeText(form, false);
            word.OutputText = word.OutputText.left(at) + form;
            // The output has changed and lowered no longer matches it, so no further row may be
            // tried.
            break;
        }
    }
}

} // namespace wf
