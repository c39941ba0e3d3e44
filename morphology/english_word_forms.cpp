/*
 * Produces the English form of a dictionary entry for a wanted number, gender, person, tense code,
 * case and negation. The entry point reduces its arguments to the values that matter and asks a
 * memo kept per thread. On a miss, the text is freed of grammar codes and a trailing compound
 * mark, then a word list or the category sends it to the pronoun, verb, noun or phrase branch. The
 * branches share one read-only request. Verbs and nouns take their inflected parts from the form
 * tables, and auxiliaries are added here. A branch that reads a new input needs it in the memo key
 * as well.
 */
#include "morphology/english_word_forms.h"

#include "foundation/language/language_table.h"
#include "foundation/text/tag_list.h"
#include "foundation/text/text_primitives.h"
#include "morphology/english_comparison.h"
#include "morphology/english_noun_forms.h"
#include "morphology/english_verb_forms.h"
#include "morphology/form_memo.h"

#include <QStringList>

#include <iterator>

namespace wf {

namespace {

// The lists are prepared once (TTagList): a look-up costs no scan of the whole text.
const TTagList kPronounEntries{
    u"<I><he><she><we><they><who><this><that><another><my><your><thy><our><no><its><one's><one's "
    u"own><oneself>"
    u"<one's name is><itself><there is><there was><it is><it was><whoRELAT><whomRELAT>"};

// Looked up before the noun tables, so these words stay the same in both numbers, whatever their
// grammar code says.
const TTagList kInvariableNouns{
    u"<people><peoples><information><news><money><gentlemen><you><they><these><those><who><whom><which><"
    u"whose>"
    u"<Germany><Italy><United States><Japanese><accused><deceased><underprivileged><ethics><metaphysics>"
    u"<semantics><statistics><graphics><electronics><ergonomics><gymnastics><Great Pyrenees><both>"};

// The values a call works with, normalised.
struct Request {
    // 2 is the plural; other values act as the singular.
    int number = 1;
    // 0 selects the "he" forms and 3 the "she" forms. Other values give "its" and "itself", and 4
    // also turns the relative pronoun into "which".
    int gender = 1;
    // Used where a word agrees with the subject and not with its own gender: for "its", and for
    // reflexives when the verb has no person's gender itself.
    int subjectGender = 1;
    // 1 to 3 are the singular persons, 4 to 6 the plural ones ("our", "your", "their").
    int person = 3;
    int formCode = 0;
    // Values from 2 upward count as oblique: "him", "whom".
    int grammaticalCase = 1;
    int negation = 0;
    int groupKind = 0;
    // Not owned. It must be set before feature() is called, and the set must outlive the request.
    const FeatureSet* features = nullptr;
    quint32 entryOptions = 0;
    quint64 groupFlags = 0;

    // A number outside 0 to 255 reads as unset and never reaches test().
    bool feature(int n) const { return n >= 0 && n < 256 && features->test(static_cast<size_t>(n)); }
    // The range test has to come first, since shifting a 32-bit value by 32 or more is undefined.
    bool option(int bit) const { return bit >= 0 && bit < 32 && ((entryOptions >> bit) & 1u); }
    bool groupFlag(int bit) const { return bit >= 0 && bit < 64 && ((groupFlags >> bit) & 1u); }
    // Decides between "was" and "were", and who gets "must" under form code 31.
    bool firstOrThirdSingular() const { return person == 1 || person == 3; }
};

// The text is the word or begins with it and a blank.
bool startsWithWord(const QString& text, QStringView word) {
    // The check for a blank or the end keeps "cancel" from being taken for the modal "can". The
    // size is compared first, so at() is not reached past the end.
    return text.startsWith(word) && (text.size() == word.size() || text.at(word.size()) == QLatin1Char(' '));
}

QString firstWord(const QString& text) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank);
}

// The text with its first word replaced.
QString replaceFirstWord(const QString& text, const QString& word) {
    // The rest is copied from the blank on, so the new word needs no blank of its own and may
    // itself be several words: "must go" with "had to" gives "had to go".
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? word : word + text.mid(blank);
}

// The insertion has to bring its leading blank: "will have" with " not" gives "will not have".
QString insertAfterFirstWord(const QString& text, const QString& insertion) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text + insertion : text.left(blank) + insertion + text.mid(blank);
}

QString reflexivePronoun(int person, int gender) {
    switch (person) {
    case 1: return QStringLiteral("myself");
    case 2: return QStringLiteral("yourself");
    case 4: return QStringLiteral("ourselves");
    case 5: return QStringLiteral("yourselves");
    case 6: return QStringLiteral("themselves");
    // Persons not named above are third person singular, the one place where gender decides.
    default:
        return gender == 0   ? QStringLiteral("himself")
               : gender == 3 ? QStringLiteral("herself")
                             : QStringLiteral("itself");
    }
}

QString possessiveDeterminer(int person, int gender) {
    switch (person) {
    case 1: return QStringLiteral("my");
    case 2:
    case 5: return QStringLiteral("your");
    case 4: return QStringLiteral("our");
    case 6: return QStringLiteral("their");
    default:
        return gender == 0   ? QStringLiteral("his")
               : gender == 3 ? QStringLiteral("her")
                             : QStringLiteral("its");
    }
}

QString independentPossessive(const QString& determiner) {
    // Preset as the answer for "his" and "its", which have no pair in the list.
    QString result = determiner;
    LookupPairValue(determiner, u"my=mine,your=yours,her=hers,our=ours,their=theirs", result, true);
    return result;
}

// The text is one of the listed entries, or a single pronoun out of a phrase. The tests run from
// the special entries to the general ones, and the first match returns; an entry that needs no
// change falls through to the end.
QString pronounForm(const QString& text, const Request& r) {
    const bool oblique = r.grammaticalCase >= 2;
    // The RELAT entries are markers and no English words, so both of their branches return a real
    // pronoun. Gender 4 gives "which" in either case; gender 1 gives "that", or "whom" when
    // oblique.
    if (text == QLatin1String("whoRELAT")) {
        if (r.gender == 0 || r.gender == 3) return oblique ? QStringLiteral("whom") : QStringLiteral("who");
        if (r.gender == 4) return QStringLiteral("which");
        return oblique ? QStringLiteral("whom") : QStringLiteral("that");
    }
    if (text == QLatin1String("whomRELAT"))
        return (r.gender == 0 || r.gender == 3) ? QStringLiteral("whom") : QStringLiteral("which");
    QString result;
    if (r.number == 2 && LookupPairValue(text, u"this=these,that=those,another=other", result, true))
        return result;
    if (oblique && LookupPairValue(text, u"I=me,he=him,she=her,who=whom,we=us,they=them", result, true))
        return result;
    // Feature 90 asks for the possessive that stands without a noun: "my" becomes "mine", "no"
    // becomes "none".
    if (r.feature(90) && LookupPairValue(text, u"my=mine,your=yours,our=ours,no=none", result, true))
        return result;
    // "itself" is handled like "oneself" and follows the person: person 1 gives "myself".
    if (text == QLatin1String("oneself") || text == QLatin1String("itself"))
        return reflexivePronoun(r.person, r.gender);
    // For person 3 and gender 3 this is "her", or "hers" with feature 90.
    if (text == QLatin1String("one's")) {
        const QString determiner = possessiveDeterminer(r.person, r.gender);
        return r.feature(90) ? independentPossessive(determiner) : determiner;
    }
    if (text == QLatin1String("one's own"))
        return possessiveDeterminer(r.person, r.gender) + QLatin1String(" own");
    if (text == QLatin1String("one's name is"))
        return possessiveDeterminer(r.person, r.gender) + QLatin1String(" name is");
    // Person 6 stands for a plural subject here, so "there is" agrees with what follows it.
    if (r.person == 6 && text == QLatin1String("there is")) return QStringLiteral("there are");
    if (r.person == 6 && text == QLatin1String("there was")) return QStringLiteral("there were");
    if (r.negation == 1 && text == QLatin1String("it is")) return QStringLiteral("it's not");
    if (r.negation == 1 && text == QLatin1String("it was")) return QStringLiteral("it wasn't");
    // Agreement is with the subject, hence subjectGender: with person 3 and subject gender 0,
    // "its" becomes "his". Without a person's gender the word stays "its".
    if (text == QLatin1String("its")) {
        if (r.person == 6) return QStringLiteral("their");
        if (r.person == 3 && r.subjectGender == 0) return QStringLiteral("his");
        if (r.person == 3 && r.subjectGender == 3) return QStringLiteral("her");
    }
    return text;
}

// The result may be empty when the noun lacks the wanted number; generateEnglishForm then falls
// back to the entry text.
QString nounForm(const QString& text, const QString& code, const Request& r) {
    QString result;
    if (IsWordInTagList(text, kInvariableNouns, false, false) || r.feature(96)) {
        result = text;
    } else {
        const EnglishNounForms forms = BuildEnglishNounForms(text, code);
        // Grammar code "2", for example, has no plural, so asking for number 2 gives an empty text
        // here.
        result = r.number == 2 ? forms.Plural : forms.Singular;
    }
    // Feature 149 adds the genitive. A plural in -s takes the apostrophe alone ("dogs'"), other
    // plurals and the singular take the full ending ("children's", "boss's"). The test for an
    // empty result prevents a lone "'s".
    if (r.feature(149) && !result.isEmpty())
        result +=
            (r.number == 2 && result.endsWith(QLatin1Char('s'))) ? QStringLiteral("'") : QStringLiteral("'s");
    return result;
}

// Works word by word, so "on one's own" is resolved through its middle word: person 3 with gender
// 0 gives "on his own".
QString phraseForm(const QString& text, const Request& r) {
    constexpr QStringView pronouns = u"<one's><one's own><oneself><one's name is><itself>";
    // Most phrases hold none of the pronouns: they come back as they are.
    bool any = false;
    // This first pass runs over views, so a phrase without a pronoun is never split into separate
    // texts.
    for (const QStringView token : QStringView(text).tokenize(u' ')) {
        if (IsWordInTagList(token, pronouns, false, false)) {
            any = true;
            break;
        }
    }
    if (!any) return text;
    QStringList tokens = text.split(QLatin1Char(' '));
    for (QString& token : tokens) {
        if (IsWordInTagList(token, pronouns, false, false)) token = pronounForm(token, r);
    }
    return tokens.join(QLatin1Char(' '));
}

// Replaces " oneself", " itself", " yourself" and " one's" (each followed by a blank or the end). The
// replacement is made only for a word the text holds.
QString resolveReflexives(QString text, const Request& r) {
    // The leading blank of the search words restricts a match to the start of a word. It also
    // means that a pronoun at the very beginning of the text is left alone.
    const struct {
        QStringView word;
        bool possessive;
    } items[] = {
        {u" oneself", false},
        {u" itself", false},
        // The dictionaries cite some reflexive verbs with "yourself" ("to injure yourself").
        {u" yourself", false},
        {u" one's", true},
    };
    // A pronoun put in by one pass may be found again by a later one, as when " oneself" became "
    // itself". That does no harm: person and gender are the same, so the same word is written
    // again.
    for (const auto& item : items) {
        qsizetype from = text.indexOf(item.word);
        if (from < 0) continue;
        const QString replacement = QLatin1Char(' ') + (item.possessive ? possessiveDeterminer(r.person, r.gender)
                                                                        : reflexivePronoun(r.person, r.gender));
        for (; from >= 0; from = text.indexOf(item.word, from)) {
            const qsizetype end = from + item.word.size();
            // Without this test, a longer word that merely begins with the pronoun would be cut
            // apart.
            if (end == text.size() || text.at(end) == QLatin1Char(' ')) {
                text.replace(from, item.word.size(), replacement);
                // The search must go on behind the inserted text. With person 2, " yourself" is
                // replaced by itself, and starting again at the same place would never end.
                from += replacement.size();
            } else {
                from = end;
            }
        }
    }
    return text;
}

// The tense sits in the auxiliary alone, and the participle slot is the same for every code. It
// carries the rest of the phrase along: "is" with "written down". The auxiliary texts end in a
// blank, so the two can simply be joined.
QString passiveForm(const EnglishVerbForms& forms, int code, bool negated, bool modalFirst,
                    const Request& r) {
    const QString& participle = forms[EnParticiple];
    QString aux;
    switch (code) {
    case 1: {
        // Persons 2, 4, 5 and 6 share "are"; "is" belongs to person 3.
        const QString be = r.person == 1   ? QStringLiteral("am")
                           : r.person == 3 ? QStringLiteral("is")
                                           : QStringLiteral("are");
        aux = be + (negated ? QStringLiteral(" not ") : QStringLiteral(" "));
        break;
    }
    // verbForm adds no aspect to a passive, so 13 and 14 get here only when the caller asks for
    // them, and they share the simple past.
    case 2:
    case 13:
    case 14:
        aux = (r.firstOrThirdSingular() ? QStringLiteral("was") : QStringLiteral("were")) +
              (negated ? QStringLiteral(" not ") : QStringLiteral(" "));
        break;
    // The perfect codes keep their perfect: "has been written", "had been written".
    case 9:
        aux = (r.person == 3 ? QStringLiteral("has") : QStringLiteral("have")) +
              (negated ? QStringLiteral(" not been ") : QStringLiteral(" been "));
        break;
    case 10: aux = negated ? QStringLiteral("had not been ") : QStringLiteral("had been "); break;
    case 11: aux = negated ? QStringLiteral("will not have been ") : QStringLiteral("will have been "); break;
    case 12:
        aux = negated ? QStringLiteral("would not have been ") : QStringLiteral("would have been ");
        break;
    case 3:
    case 15:
    case 16: aux = negated ? QStringLiteral("will not be ") : QStringLiteral("will be "); break;
    case 4: aux = negated ? QStringLiteral("would not be ") : QStringLiteral("would be "); break;
    case 30:
    case 31:
        // The addressed persons get a plain imperative ("be", "do not be") and person 4 gets "let
        // us be". Code 31 differs from 30 only for persons 1 and 3, where it says "must be".
        if (r.person == 2 || r.person == 5)
            aux = negated ? QStringLiteral("do not be ") : QStringLiteral("be ");
        else if (r.person == 4)
            aux = negated ? QStringLiteral("let us not be ") : QStringLiteral("let us be ");
        else if (code == 31 && r.firstOrThirdSingular())
            aux = negated ? QStringLiteral("must not be ") : QStringLiteral("must be ");
        else
            aux = negated ? QStringLiteral("not be ") : QStringLiteral("be ");
        break;
    case 90:
    case 92: aux = negated ? QStringLiteral("not being ") : QStringLiteral("being "); break;
    case 91:
    case 98:
    case 99:
        // The "to" is dropped for code 98 and when the phrase begins with a modal verb.
        aux = (code == 98 || modalFirst) ? QStringLiteral("be ") : QStringLiteral("to be ");
        // Put in front of the whole auxiliary, so the order is "not to be written".
        if (negated) aux.prepend(QStringLiteral("not "));
        break;
    case 93: aux = negated ? QStringLiteral("not having been ") : QStringLiteral("having been "); break;
    case 95:
        aux = negated ? QStringLiteral("might not have been ") : QStringLiteral("might have been ");
        break;
    case 96: aux = negated ? QStringLiteral("let's not be ") : QStringLiteral("let's be "); break;
    case 97: aux = negated ? QStringLiteral("of not being ") : QStringLiteral("of being "); break;
    default: aux = negated ? QStringLiteral("not be ") : QStringLiteral("be "); break;
    }
    return aux + participle;
}

// An auxiliary chain with "not" after its first word when negated.
QString withAuxiliary(const QString& auxiliary, const QString& form, bool negated) {
    // "will have been" becomes "will not have been"; the "not" belongs after the first auxiliary,
    // not before the main verb.
    const QString aux = negated ? insertAfterFirstWord(auxiliary, QStringLiteral(" not")) : auxiliary;
    return aux + QLatin1Char(' ') + form;
}

// The table forms already hold the whole phrase ("give up", "giving up"), so auxiliaries are just
// set in front. The raw text is read where modal verbs need their own treatment: in the past, the
// conditional and the infinitive.
QString activeForm(const EnglishVerbForms& forms, const QString& text, int code, bool negated,
                   const Request& r) {
    const QString& base = forms[EnBase];
    const QString& ing = forms[EnIng];
    const QString& participle = forms[EnParticiple];
    const bool third = r.person == 3;
    // Feature 91 asks for the stressed form with "do" ("does go", "did go"). Negation takes
    // precedence, as it brings its own "do".
    const bool emphatic = r.feature(91) && !negated;
    switch (code) {
    case 1: {
        const QString present = forms[r.person == 1 ? EnPresent1Sg : third ? EnPresent3Sg : EnPresentPlural];
        const QString first = firstWord(present);
        if (negated) {
            // "can" and "must" have to be tested before the general modal rule, which would make
            // "can not" and "must not" of them. The negated "must" changes its verb, because "must
            // not" is a prohibition and not a lack of need.
            if (first == QLatin1String("can")) return replaceFirstWord(present, QStringLiteral("cannot"));
            if (first == QLatin1String("must")) return replaceFirstWord(present, QStringLiteral("need not"));
            // Forms of "be" and modals take "not" directly. Other verbs need "do" with the base
            // form: "goes" becomes "does not go".
            if (IsWordInTagList(first, u"<am><is><are>"_tags, false, false) || IsEnglishModalVerb(first))
                return insertAfterFirstWord(present, QStringLiteral(" not"));
            return (third ? QStringLiteral("does not ") : QStringLiteral("do not ")) + base;
        }
        if (emphatic && !IsWordInTagList(first, u"<am><is><are><has>"_tags, false, false) &&
            !IsEnglishModalVerb(first))
            return (third ? QStringLiteral("does ") : QStringLiteral("do ")) + base;
        return present;
    }
    case 2: {
        QString past;
        // The longer text must be tried first: with the shorter one, "be able to swim" would
        // become "could to swim". verbForm has already turned "can" into "be able to" for this
        // code, so "can swim" also passes through here and ends as "could swim".
        if (text.startsWith(QLatin1String("be able to")))
            past = QStringLiteral("could") + text.mid(10);
        else if (text.startsWith(QLatin1String("be able")))
            past = QStringLiteral("could") + text.mid(7);
        else if (startsWithWord(text, QStringLiteral("can")))
            past = replaceFirstWord(text, QStringLiteral("could"));
        else if (startsWithWord(text, QStringLiteral("may")))
            past = replaceFirstWord(text, QStringLiteral("might"));
        else if (startsWithWord(text, QStringLiteral("must")))
            past = replaceFirstWord(text, QStringLiteral("had to"));
        else if (startsWithWord(text, QStringLiteral("should")) ||
                 startsWithWord(text, QStringLiteral("ought")))
            past = text;
        else
            past = forms[r.firstOrThirdSingular() ? EnPastSingular : EnPast];
        // Judged by the past just chosen, not by the entry: "was" gives "was not", while "had to
        // go" is no auxiliary here and gives "did not have to go".
        const bool auxiliary =
            IsWordInTagList(firstWord(past), u"<was><were><could><might><should><ought>"_tags, false, false);
        if (negated)
            return auxiliary ? insertAfterFirstWord(past, QStringLiteral(" not"))
                             : QStringLiteral("did not ") + base;
        if (emphatic && !auxiliary) return QStringLiteral("did ") + base;
        return past;
    }
    case 3: return (negated ? QStringLiteral("will not ") : QStringLiteral("will ")) + base;
    case 4:
        // "may" forms its conditional by changing the word, where other verbs get "would" in
        // front.
        if (startsWithWord(text, QStringLiteral("may")))
            return replaceFirstWord(text, negated ? QStringLiteral("might not") : QStringLiteral("might"));
        if (startsWithWord(text, QStringLiteral("can")))
            return replaceFirstWord(text, negated ? QStringLiteral("could not") : QStringLiteral("could"));
        return (negated ? QStringLiteral("would not ") : QStringLiteral("would ")) + base;
    case 5:
        return withAuxiliary(r.person == 1 ? QStringLiteral("am")
                             : third       ? QStringLiteral("is")
                                           : QStringLiteral("are"),
                             ing, negated);
    case 6:
        return withAuxiliary(r.firstOrThirdSingular() ? QStringLiteral("was") : QStringLiteral("were"), ing,
                             negated);
    case 7: return withAuxiliary(QStringLiteral("will be"), ing, negated);
    case 8: return withAuxiliary(QStringLiteral("would be"), ing, negated);
    case 9: return withAuxiliary(third ? QStringLiteral("has") : QStringLiteral("have"), participle, negated);
    case 10: return withAuxiliary(QStringLiteral("had"), participle, negated);
    case 11: return withAuxiliary(QStringLiteral("will have"), participle, negated);
    case 12: return withAuxiliary(QStringLiteral("would have"), participle, negated);
    case 17: return withAuxiliary(QStringLiteral("have"), participle, negated);
    case 18: return (negated ? QStringLiteral("to have not ") : QStringLiteral("to have ")) + participle;
    case 13:
        return withAuxiliary(third ? QStringLiteral("has been") : QStringLiteral("have been"), ing, negated);
    case 14: return withAuxiliary(QStringLiteral("had been"), ing, negated);
    case 15: return withAuxiliary(QStringLiteral("will have been"), ing, negated);
    case 16: return withAuxiliary(QStringLiteral("would have been"), ing, negated);
    // The same choice by person as in the passive: "go" for persons 2 and 5, "let us go" for
    // person 4, "must go" for persons 1 and 3 under code 31.
    case 30:
    case 31:
        if (r.person == 2 || r.person == 5) return negated ? QStringLiteral("do not ") + base : base;
        if (r.person == 4)
            return (negated ? QStringLiteral("let us not ") : QStringLiteral("let us ")) + base;
        if (code == 31 && r.firstOrThirdSingular())
            return (negated ? QStringLiteral("must not ") : QStringLiteral("must ")) + base;
        return negated ? QStringLiteral("not ") + base : base;
    case 90: return negated ? QStringLiteral("not ") + ing : ing;
    case 91: return participle;
    case 92: {
        QString result = negated ? QStringLiteral("not ") + ing : ing;
        if (r.number == 2 && !result.isEmpty()) {
            // The plural s belongs on the -ing word and not at the end of the phrase: "turning up"
            // gives "turnings up". When negated, the search starts at 4 to skip "not ", whose
            // blank would otherwise be found first.
            const qsizetype blank = result.indexOf(QLatin1Char(' '), (negated || r.feature(91)) ? 4 : 0);
            if (blank < 0)
                result += QLatin1Char('s');
            else
                result.insert(blank, QLatin1Char('s'));
        }
        return result;
    }
    case 93: return (negated ? QStringLiteral("not having ") : QStringLiteral("having ")) + participle;
    case 95:
        return (negated ? QStringLiteral("might not have ") : QStringLiteral("might have ")) + participle;
    case 96: return (negated ? QStringLiteral("let's not ") : QStringLiteral("let's ")) + base;
    case 97: return (negated ? QStringLiteral("of not ") : QStringLiteral("of ")) + ing;
    case 99: {
        // A modal has no infinitive with "to". "can" and "must" do not arrive here as such,
        // because verbForm has replaced them: "to be able to swim", "to have to go".
        const QString infinitive = IsEnglishModalVerb(firstWord(text)) ? base : QStringLiteral("to ") + base;
        return negated ? QStringLiteral("not ") + infinitive : infinitive;
    }
    default: return negated ? QStringLiteral("not ") + base : base;
    }
}

// The steps depend on their order: the subject is cut off, the form code settled, aspect added,
// and modals swapped according to the final code. Only then is the form table built from the
// changed text. Subject and reflexive pronouns follow once the form is complete.
QString verbForm(QString text, const Request& r) {
    // An impersonal subject is taken off and put back at the end.
    QString subject;
    // The form table takes the first word for the verb, so the "to" of an infinitive has to go.
    if (text.startsWith(QLatin1String("to "))) text = text.mid(3);
    if (text.startsWith(QLatin1String("one "))) {
        subject = QStringLiteral("one");
        text = text.mid(4);
    } else if (startsWithWord(text, QStringLiteral("is visible"))) {
        // "is" is put back to its base form so that the phrase can be inflected: "is visible"
        // becomes "be visible", and in the past "was visible".
        text = QStringLiteral("be") + text.mid(2);
    } else if (text.startsWith(QLatin1String("it is "))) {
        subject = QStringLiteral("it");
        // The phrase is inflected as "be" with its complement: "it is necessary" turns into "be
        // necessary", then "was necessary" under code 2, and gets its "it" back at the end.
        text = QStringLiteral("be ") + text.mid(6);
    } else if (text.startsWith(QLatin1String("it was "))) {
        subject = QStringLiteral("it");
        text = QStringLiteral("be ") + text.mid(7);
    }

    int code = r.formCode;
    // Features outrank the caller's code: an adverbial participle is treated as present, feature
    // 212 forces the imperative 30. A code of zero or less means the infinitive 99.
    if (r.feature(43) && r.option(EnglishEntryOptionAdverb))
        code = 1;
    else if (r.feature(212))
        code = 30;
    else if (code <= 0)
        code = 99;

    // Progressive and perfect aspect.
    const bool passive = r.groupKind == EnglishPassiveGroupKind || r.feature(214) || r.feature(215);
    if (code >= 1 && code <= 4 && (r.feature(42) || r.feature(43)) &&
        r.groupKind != EnglishPassiveGroupKind && !r.feature(212) && !r.feature(214) && !r.feature(215)) {
        // The offsets lead from the simple tenses 1 to 4 into the blocks of activeForm: 4 to the
        // progressive (5 to 8), 8 to the perfect (9 to 12), 12 to both (13 to 16). Code 2 with
        // feature 43 alone becomes 6, "was writing".
        int aspect = r.feature(42) && r.feature(43) ? 12 : r.feature(43) ? 4 : 8;
        // Taking off 4 removes the progressive and leaves the perfect: "want" under code 1 stays 1
        // ("wants") instead of 5, and 9 ("has wanted") instead of 13.
        if (r.feature(57) && r.feature(43) &&
            IsWordInTagList(firstWord(text), u"<have><be><can><want>"_tags, false, false))
            aspect -= 4;
        code += aspect;
    }

    // Modal substitutes.
    if (code == 1) {
        // In the present the short modals replace their paraphrases, the longer pattern first.
        // "have to go" becomes "must go", which activeForm negates as "need not go".
        if (startsWithWord(text, QStringLiteral("be able to")))
            text = QStringLiteral("can") + text.mid(10);
        else if (startsWithWord(text, QStringLiteral("be able")))
            text = QStringLiteral("can") + text.mid(7);
        else if (startsWithWord(text, QStringLiteral("have to")))
            text = QStringLiteral("must") + text.mid(7);
    } else if (code == 4) {
        if (startsWithWord(text, QStringLiteral("can"))) {
            // "could" is conditional already. Under code 1 it passes through the present branch as
            // a modal, without an ending or an added "would".
            text = replaceFirstWord(text, QStringLiteral("could"));
            code = 1;
        } else if (startsWithWord(text, QStringLiteral("must"))) {
            // "must" has no conditional: "would have to".
            text = replaceFirstWord(text, QStringLiteral("have to"));
        }
    } else if (startsWithWord(text, QStringLiteral("can"))) {
        // "can" has no forms outside the present and the conditional, so the paraphrase is
        // inflected: code 3 gives "will be able to swim".
        text = replaceFirstWord(text, QStringLiteral("be able to"));
    } else if (startsWithWord(text, QStringLiteral("must"))) {
        text = replaceFirstWord(text, QStringLiteral("have to"));
    }

    const EnglishVerbForms forms = BuildEnglishVerbForms(text, r.negation == 1, code);
    // If the entry has its own "not", the table has already cancelled the two negations, and
    // adding another here would bring one back.
    const bool negated = r.negation == 1 && !startsWithWord(text, QStringLiteral("not"));

    QString result;
    // The option for the -ing form comes before tense, voice and negation; generateEnglishForm may
    // still derive an adverb from the result.
    if (r.option(EnglishEntryOptionIngForm)) {
        result = forms[EnIng];
    } else if (code == 94) {
        result = forms[EnAgentNoun];
    } else if (passive) {
        result = passiveForm(forms, code, negated, IsEnglishModalVerb(firstWord(text)), r);
    } else if (r.groupFlag(7)) {
        // Group flag 7 asks for the base form whatever the code or person, with "do" added for
        // negation or stress unless the verb is a modal.
        const QString& base = forms[EnBase];
        const bool modal = IsEnglishModalVerb(firstWord(base));
        if (negated)
            result =
                modal ? insertAfterFirstWord(base, QStringLiteral(" not")) : QStringLiteral("do not ") + base;
        else if (r.feature(91) && !modal)
            result = QStringLiteral("do ") + base;
        else
            result = base;
    } else {
        result = activeForm(forms, text, code, negated, r);
    }

    // The test on subject prevents a second one in front of an entry that brought its own "one" or
    // "it".
    if (r.feature(86) && !r.feature(214) && subject.isEmpty()) result.prepend(QStringLiteral("one "));
    // Feature 97 asks for the infinitive without "to"; a negated one keeps its "not": "not to go"
    // becomes "not go".
    if (r.feature(97)) {
        if (result.startsWith(QLatin1String("to ")))
            result = result.mid(3);
        else if (result.startsWith(QLatin1String("not to ")))
            result = QStringLiteral("not ") + result.mid(7);
    }
    // A verb without a person's gender of its own takes its subject's for "oneself" ("he washes
    // himself").
    Request reflexive = r;
    const auto personGender = [](int gender) { return gender == 0 || gender == 3; };
    if (!personGender(r.gender) && personGender(r.subjectGender)) reflexive.gender = r.subjectGender;
    // Done on the finished form because the pronoun travels in the rest of the phrase, whichever
    // slot was chosen.
    result = resolveReflexives(result, reflexive);
    if (!subject.isEmpty()) result = subject + QLatin1Char(' ') + result;
    return result;
}

// Does the work behind the memo. ClassCode counts only when the text has no grammar code of its
// own; otherwise the category comes from that code.
QString generateEnglishForm(const QString& Text, int ClassCode, int Number, int Gender, int SubjectGender,
                            int PersonNumber, int FormCode, int Case, int Negation, int GroupKind,
                            const FeatureSet& Features, quint32 EntryOptions, quint64 GroupFlags) {
    // The line's code is the first " *code"; every code (from its " *" to the next blank) is removed from
    // the text. The text is read once, left to right: a code taken out leaves the blank after it, which
    // opens the next code when a star follows, just where the scan goes on.
    const QString trimmedText = Text.trimmed();
    const QStringView source(trimmedText);
    QString code;
    bool haveCode = false;
    QString text;
    qsizetype mark = FindStarMark(source);
    if (mark < 0) {
        text = trimmedText;
    } else {
        QString stripped;
        stripped.reserve(source.size());
        qsizetype from = 0;
        // With "house *10 x *3" the first mark is at 5 and its code ends at 9, so "house" is kept
        // and "10" becomes the code. The second round keeps " x" and drops "*3", leaving "house
        // x".
        for (; mark >= 0; mark = FindStarMark(source, from)) {
            qsizetype end = source.indexOf(u' ', mark + 2);
            if (end < 0) end = source.size();
            if (!haveCode) {
                code = source.sliced(mark + 2, end - mark - 2).toString();
                // An empty code does not count, so a later one can still be the code of the line.
                haveCode = !code.isEmpty();
            }
            stripped.append(source.sliced(from, mark - from));
            from = end;
        }
        stripped.append(source.sliced(from));
        text = std::move(stripped).trimmed();
    }
    if (text.isEmpty()) return QString();
    const int category = haveCode ? ClassifyGrammarCode(code, LanguageEnglish, false, false) : ClassCode;

    // A trailing compound mark is kept aside.
    QString suffix;
    // The double mark must be tried before the single one, or one of its two signs would stay in
    // the text.
    for (const QStringView mark : {QStringView(u"÷÷"), QStringView(u"÷"), QStringView(u"-")}) {
        if (text.endsWith(mark)) {
            suffix = mark.toString();
            text.chop(mark.size());
            break;
        }
    }

    Request r;
    r.number = Number;
    // These limits repeat those of GenerateEnglishForm and must agree with them; otherwise
    // requests that share a memo key could need different forms.
    r.gender = (Gender >= 0 && Gender <= 4) ? Gender : 1;
    r.subjectGender = (SubjectGender >= 0 && SubjectGender <= 4) ? SubjectGender : 1;
    r.person = (PersonNumber >= 1 && PersonNumber <= 6) ? PersonNumber : 3;
    r.formCode = FormCode;
    r.grammaticalCase = Case < 1 ? 1 : Case;
    r.negation = Negation;
    r.groupKind = GroupKind;
    r.features = &Features;
    r.entryOptions = EntryOptions;
    r.groupFlags = GroupFlags;

    QString result;
    if (!text.isEmpty()) {
        // The pronoun list is asked before the category, so a listed word such as "that" or "no"
        // is handled as a pronoun whatever its code. Further down, an entry that is neither verb
        // nor noun still goes through verbForm when its -ing form is wanted.
        if (IsWordInTagList(text, kPronounEntries, false, false))
            result = pronounForm(text, r);
        else if (category == CategoryVerb)
            result = verbForm(text, r);
        else if (category == CategoryNoun)
            result = nounForm(text, code, r);
        else if (r.option(EnglishEntryOptionIngForm))
            result = verbForm(text, r);
        else
            result = phraseForm(text, r);
    }

    // A form that does not exist, such as the plural of a noun without one, falls back to the
    // entry text.
    if (result.isEmpty()) result = text;
    // Category 3 is the adverb: such an entry gets the -ly ending only with entry option 2.
    if ((r.option(EnglishEntryOptionAdverb) || r.option(EnglishEntryOptionIngForm)) &&
        (category != 3 || r.option(2)))
        result = DeriveEnglishAdverb(result);
    // The compound mark goes on last, so that inflection and a derived adverb ending come before
    // it.
    return result + suffix;
}

} // namespace

QString GenerateEnglishForm(const QString& Text, int ClassCode, int Number, int Gender, int SubjectGender,
                            int PersonNumber, int FormCode, int Case, int Negation, int GroupKind,
                            const FeatureSet& Features, quint32 EntryOptions, quint64 GroupFlags) {
    // The form is a pure function of the arguments (the word lists it reads are constant), and a text asks
    // for the same forms again and again ("the", "is", its common nouns and verbs): each thread keeps the
    // forms it made. The memory is keyed by the values the form reads, normalised as the Request takes
    // them: the number only as plural or not, the case only as oblique or not, the negation only as 1 or
    // not, the group kind only as passive or not, and of the features, entry options and group flags the
    // few the form tests. Words that differ in anything else share their forms.
    using Memo = TFormMemo<QString, 12, 16384>;
    thread_local Memo memo;
    // The branches see a set filtered by this list. A feature newly tested in one of them must be
    // added here, or it always reads as unset; the same goes for the option and flag masks below.
    static constexpr int readFeatures[] = {42, 43, 57, 86, 90, 91, 96, 97, 149, 212, 214, 215};
    static constexpr quint32 readOptions =
        (1u << 2) | (1u << EnglishEntryOptionAdverb) | (1u << EnglishEntryOptionIngForm);
    static constexpr quint64 readGroupFlags = quint64(1) << 7;
    FeatureSet features;
    int featureBits = 0;
    for (int k = 0; k < int(std::size(readFeatures)); ++k) {
        if (Features.test(size_t(readFeatures[k]))) {
            features.set(size_t(readFeatures[k]));
            // The bit is the place in the list, not the feature number: feature 90 has index 4 and
            // sets the value 16.
            featureBits |= 1 << k;
        }
    }
    const int number = Number == 2 ? 2 : 1;
    const int gender = Gender >= 0 && Gender <= 4 ? Gender : 1;
    const int subjectGender = SubjectGender >= 0 && SubjectGender <= 4 ? SubjectGender : 1;
    const int person = PersonNumber >= 1 && PersonNumber <= 6 ? PersonNumber : 3;
    const int grammaticalCase = Case >= 2 ? 2 : 1;
    const int negation = Negation == 1 ? 1 : 0;
    const int groupKind = GroupKind == EnglishPassiveGroupKind ? GroupKind : 0;
    const quint32 options = EntryOptions & readOptions;
    const quint64 groupFlags = GroupFlags & readGroupFlags;
    // The number of integers must match the 12 given to the memo type. Class code and form code go
    // in as they are. The masked group flags are 0 or 128, so the cast to int loses nothing.
    const Memo::Key key{Text,
                        QString(),
                        {ClassCode, number, gender, subjectGender, person, FormCode, grammaticalCase, negation,
                         groupKind, featureBits, int(options), int(groupFlags)}};
    return memo.get(key, [&] {
        // The normalised values are passed on, not the original arguments, so that a stored form
        // cannot depend on something the key does not show.
        return generateEnglishForm(Text, ClassCode, number, gender, subjectGender, person, FormCode,
                                   grammaticalCase, negation, groupKind, features, options, groupFlags);
    });
}

QString GenerateEnglishFormDefault(const QString& Text, int ClassCode, int Number, int Gender,
                                   int SubjectGender, int PersonNumber, int FormCode, int Case,
                                   int Negation) {
    // One constant empty set serves these calls, so no call has to build its own.
    static const FeatureSet noFeatures;
    return GenerateEnglishForm(Text, ClassCode, Number, Gender, SubjectGender, PersonNumber, FormCode, Case,
                               Negation, 0, noFeatures, 0, 0);
}

} // namespace wf
