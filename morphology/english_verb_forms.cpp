/*
 * Turns an English verb phrase into a fixed table of inflected phrases. The phrase loses its own
 * "not", is cut into an optional leading word, the verb and the remainder, and the verb alone is
 * inflected: word lists and irregular forms are asked first, spelling rules after. The pieces are
 * then joined again slot by slot, with the negation words before or after the form. Finished
 * tables are kept in a memo per thread, so the building code may depend on nothing but the phrase
 * and the negation flag.
 */
#include "morphology/english_verb_forms.h"

#include "foundation/text/tag_list.h"
#include "foundation/text/text_primitives.h"
#include "morphology/english_word_lists.h"
#include "morphology/form_memo.h"
#include "morphology/suffix_rules.h"

#include <QHash>
#include <QStringList>

namespace wf {

namespace {

// The letter y does not count and capitals do not match, so "RUN" falls through the doubling rule
// of ingStems.
bool isVowel(QChar c) {
    return QStringView(u"aeiou").contains(c);
}

// The word lists are prepared once (TTagList): a look-up costs no scan of the whole text.

// Phrases whose first word stays in front of the inflected verb.
const TTagList kFixedPrefixPhrases{
    u"<brain wash><day dream><deep freeze><left justify><over burden><over come><over fill><over strain>"
    u"<over take><over turn><safed guard><skinny dip><up holster><upper case>"};

// -ing stems: the plain stem first, the doubled final consonant as the second spelling.
const TTagList kIngWithDoubledVariant{
    u"<gossip><focus><combat><dial><market><carpet><pivot><fidget><plummet><buffet><billet><initial>"
    u"<bracket><benefit><target><ricochet><cosset><trumpet><court-martial><chirrup><toboggan><banquet>"
    u"<parrot>"};

// -ing stems: the final consonant is never doubled.
const TTagList kIngUndoubled{
    u"<blossom><bottom><orphan><develop><gallop><envelop><scallop><scollop><overdevelop><lollop><redevelop>"
    u"<unbishop><underdevelop><wallop><collar><murmur><augur><covet><ticket><interpret><misinterpret>"
    u"<rabbet><retarget><rocket><skyrocket><rivet><ballot><budget><pilot><pocket><picket><chorus><ferret>"
    u"<ransom><invalid><blanket><debut><bucket><valet><fillet><mortar><racket><sugar><cricket>"};

// -ing stems: the final consonant is always doubled.
const TTagList kIngDoubled{
    u"<fit><unfit><baby-sit><babysit><befit><spit><flit><commit><demit><emit><immit><interknit><intermit>"
    u"<intromit><knit><manumit><omit><outsit><outwit><pinch-hit><hit><pretermit><recommit><resit><transmit>"
    u"<twit><unknit><sit><admit><readmit><bit><grit><kit><mishit><permit><outfit><pit><refit><remit><shit>"
    u"<slit><split><submit><tu-whit><wit><acquit><quit><pen><con><don><aver><prefer><transfer><deter>"
    u"<disinter><infer><inter><confer><refer><abhor><defer><glom>"};

// Modal verbs and their contracted negatives.
const TTagList kModalVerbs{
    u"<will><won't><shall><shan't><can><can't><cannot><could><may><mayn't><might><mightn't><must><mustn't>"
    u"<ought><oughtn't><should><shouldn't><would><wouldn't>"};

// The third person singular endings, as a view made at compile time (a call does not measure the text).
constexpr QStringView kThirdPersonRules =
    u"s=ses,x=xes,ch=ches,sh=shes,oo=oos,io=ios,eo=eos,o=oes,ay=ays,ey=eys,oy=oys,"
    u"uy=uys,y=ies,zz=zzes,tz=tzes,quiz=quizzes,whiz=whizzes,z=zes,=s";

bool hasFixedPrefix(const QString& phrase) {
    return IsWordInTagList(phrase, kFixedPrefixPhrases, false, false);
}

// The blanks between the parts are not stored; joinSlot puts them back. An empty prefix or rest
// means there is none.
struct PhraseParts {
    QString prefix;
    QString verb;
    QString rest;
};

// "give up" becomes verb "give" and rest "up". "over come" is a listed phrase and becomes prefix
// "over" and verb "come", so that the table says "over came" and not "overed come".
PhraseParts splitPhrase(const QString& phrase) {
    PhraseParts parts;
    QString text = phrase;
    // By the first-blank rule below, "never" would be taken for the verb here.
    if (text == QLatin1String("never say die")) {
        parts.prefix = QStringLiteral("never");
        parts.verb = QStringLiteral("say");
        parts.rest = QStringLiteral("die");
        return parts;
    }
    if (hasFixedPrefix(text)) {
        const qsizetype blank = text.indexOf(QLatin1Char(' '));
        parts.prefix = text.left(blank);
        text = text.mid(blank + 1);
    }
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        parts.verb = text;
    } else {
        parts.verb = text.left(blank);
        parts.rest = text.mid(blank + 1);
    }
    return parts;
}

// The verb must not be empty, since back() needs a last character; buildVerbForms returns early
// for an empty verb.
QString doubledLast(const QString& verb) {
    return verb + verb.back();
}

// The -ing stems: the first for slot 5, the second (often empty) for slot 6.
void ingStems(const QString& verb, QString& stem1, QString& stem2) {
    // A verb that no rule below touches keeps this stem: "go" gives "going". The lists must stay
    // ahead of the spelling rule, because they hold its exceptions: "pilot" would otherwise match
    // the ending "ot" and give "pilotting".
    stem1 = verb;
    stem2.clear();
    if (verb == QLatin1String("hie")) {
        stem1 = QStringLiteral("hy");
        stem2 = QStringLiteral("hie");
        return;
    }
    // The plain stem comes first and the shortened one second: "canoeing", then "canoing".
    if (IsWordInTagList(verb, u"<canoe><tiptoe><hoe><shoe>"_tags, false, false)) {
        stem2 = verb.chopped(1);
        return;
    }
    // The reverse order of the group above: "queuing" first, "queueing" second.
    if (IsWordInTagList(verb, u"<queue><sue><cache><glue>"_tags, false, false)) {
        stem1 = verb.chopped(1);
        stem2 = verb;
        return;
    }
    if (IsWordInTagList(verb, u"<duel><fuel><refuel><equal><hiccup>"_tags, false, false)) {
        stem1 = doubledLast(verb);
        stem2 = verb;
        return;
    }
    if (IsWordInTagList(verb, kIngWithDoubledVariant, false, false)) {
        stem2 = doubledLast(verb);
        return;
    }
    if (IsWordInTagList(verb, kIngUndoubled, false, false)) return;
    if (IsWordInTagList(verb, kIngDoubled, false, false)) {
        stem1 = doubledLast(verb);
        return;
    }
    // The added k keeps the hard sound and reaches the past as well, which reuses this stem:
    // "panicking", "panicked".
    if (verb.endsWith(QLatin1String("ic"))) {
        stem1 = verb + QLatin1Char('k');
        return;
    }
    const qsizetype n = verb.size();
    // The doubling rule needs one consonant after one vowel: "stop" qualifies, "rain" does not
    // because two vowels precede the n. The u of "qu" counts as part of the consonant, so "equip"
    // qualifies. Verbs in w, x or y are left out by the letter list. The test n == 2 must come
    // before the look at the third letter from the end, which a two-letter verb does not have.
    if (n >= 2 && QStringLiteral("bdfgjklmnprstvz").contains(verb.at(n - 1)) && isVowel(verb.at(n - 2)) &&
        (n == 2 || !isVowel(verb.at(n - 3)) || (n >= 4 && verb.mid(n - 4, 2) == QLatin1String("qu")) ||
         EndsWithAnyOf(verb, u"ual,ial,uel,iel", true))) {
        // A final l yields both spellings, the doubled one first: "travelling", "traveling".
        if (verb.back() == QLatin1Char('l')) {
            stem1 = doubledLast(verb);
            stem2 = verb;
            return;
        }
        static const QString doubling = QStringLiteral(
            "ab,eb,ib,ob,ub,ad,ed,id,od,ud,af,ef,if,of,uf,ag,eg,ig,og,ug,aj,ej,ij,oj,uj,ak,ek,ik,ok,uk,am,em,"
            "im,um,"
            "in,un,ap,ep,ip,op,up,ir,as,es,is,os,ut,av,ev,iv,ov,uv,az,ez,iz,oz,uz,an,ar,ur,us,at,et,ot");
        const QString ending = verb.right(2);
        // An ending found in neither list is doubled too, so the six endings in the tag list are
        // what keeps a single consonant here: "open" gives "opening", while "run" gives "running".
        if (IsWordInCommaList(ending, doubling)) {
            stem1 = doubledLast(verb);
        } else if (!IsWordInTagList(ending, u"<it><en><on><er><or><om>"_tags, false, false)) {
            stem1 = doubledLast(verb);
        }
        return;
    }
    // A final "e" goes before -ing, but not after "e" or "o" ("seeing", "toeing").
    if (verb.endsWith(QLatin1Char('e')) && !verb.endsWith(QLatin1String("ee")) &&
        !verb.endsWith(QLatin1String("oe")) &&
        !IsWordInTagList(verb, u"<be><dye><singe><eye>"_tags, false, false))
        ApplyIndexedSuffixRules(verb, u"ie=y,e=", stem1, true);
}

// An empty form gives an empty slot, so a negation word never stands without its verb. The texts
// before and after bring their own blanks, while prefix and rest get theirs here: "don't " +
// "give" + rest "up" gives "don't give up".
QString joinSlot(const QString& prefix, const QString& before, const QString& form, const QString& after,
                 const QString& rest) {
    if (form.isEmpty()) return QString();
    // Most slots hold the form alone: it is shared, not copied.
    if (prefix.isEmpty() && before.isEmpty() && after.isEmpty() && rest.isEmpty()) return form;
    QString text;
    // The 2 is for the blanks after the prefix and before the rest.
    text.reserve(prefix.size() + before.size() + form.size() + after.size() + rest.size() + 2);
    if (!prefix.isEmpty()) {
        text += prefix;
        text += QLatin1Char(' ');
    }
    text += before;
    text += form;
    text += after;
    if (!rest.isEmpty()) {
        text += QLatin1Char(' ');
        text += rest;
    }
    return text;
}

// Alternative spellings come as one text parted by commas; the caller puts them into neighbouring
// slots.
QStringList splitForms(const QString& forms) {
    QStringList list = forms.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& item : list)
        item = item.trimmed();
    return list;
}

} // namespace

bool IsEnglishModalVerb(const QString& word) {
    return IsWordInTagList(word, kModalVerbs, false, false);
}

namespace {

// The -ing stems have to be known before the past is built, because the regular past and the agent
// noun reuse the first stem. Negation words are chosen last and do not touch the inflected forms
// themselves.
EnglishVerbForms buildVerbForms(const QString& Phrase, bool Negated) {
    EnglishVerbForms forms;
    QString phrase = Phrase.trimmed();

    // A phrase negated by its own "not".
    bool negatedByPhrase = false;
    // "not to smoke" is reduced to "smoke". The "to" is dropped only after "not": a plain
    // infinitive must arrive without it, or "to" would be taken for the verb.
    if (phrase == QLatin1String("not") || phrase.startsWith(QLatin1String("not "))) {
        negatedByPhrase = true;
        phrase = phrase.mid(3).trimmed();
        if (phrase.startsWith(QLatin1String("to "))) phrase = phrase.mid(3);
    }
    const PhraseParts parts = splitPhrase(phrase);
    // The digit tells the regular "lie" ("lied") from the irregular one, so it must be read before
    // the next line strips it.
    const bool liedForm = parts.verb == QLatin1String("lie2");
    const QString verb = StripTrailingDigits(parts.verb);
    if (verb.isEmpty()) return forms;
    const bool modal = IsEnglishModalVerb(verb);
    const bool isBe = verb == QLatin1String("be");
    // Negation words from the phrase's own "not"; a second negation by the caller cancels it.
    const bool phraseNegation = negatedByPhrase && !Negated;
    const bool auxiliaryLike = modal || isBe;

    std::array<QString, EnglishVerbSlotCount> form;
    form[EnBase] = verb;

    // Present.
    if (isBe) {
        form[EnPresent1Sg] = QStringLiteral("am");
        form[EnPresent3Sg] = QStringLiteral("is");
        form[EnPresentPlural] = QStringLiteral("are");
    } else {
        form[EnPresent1Sg] = verb;
        form[EnPresentPlural] = verb;
        if (verb == QLatin1String("have"))
            form[EnPresent3Sg] = QStringLiteral("has");
        else if (modal || phraseNegation)
            form[EnPresent3Sg] = verb;
        else
            ApplyIndexedSuffixRules(verb, kThirdPersonRules, form[EnPresent3Sg], false);
    }

    // -ing forms.
    QString stem1;
    // "stop" has the first stem "stopp", which serves "stopping", "stopped" and "stopper". A verb
    // in -e drops that letter for the last two instead: "bake" gives "baked" and "baker".
    QString stem2;
    ingStems(verb, stem1, stem2);
    form[EnIng] = stem1 + QLatin1String("ing");
    if (!stem2.isEmpty()) form[EnIng2] = stem2 + QLatin1String("ing");

    // The stem of -ed and of the agent noun.
    const QString edStem = verb.endsWith(QLatin1Char('e')) ? verb.chopped(1) : stem1;

    // Past and participle.
    QString irregularPast;
    QString irregularParticiple;
    if (isBe) {
        form[EnPastSingular] = QStringLiteral("was");
        form[EnPast] = QStringLiteral("were");
        form[EnParticiple] = QStringLiteral("been");
    } else if (verb == QLatin1String("used")) {
        // "used" is a past form already; the regular rule would add a second ending.
        form[EnPast] = verb;
        form[EnParticiple] = verb;
    } else if (liedForm) {
        form[EnPast] = QStringLiteral("lied");
        form[EnParticiple] = QStringLiteral("lied");
    } else if (GetEnglishIrregularVerbForms(verb, irregularPast, irregularParticiple, false)) {
        // Past and participle have three neighbouring slots each. The limit of 3 matters: a fourth
        // past spelling would land in the first participle slot. Slots without a spelling stay
        // empty.
        const QStringList pasts = splitForms(irregularPast);
        const QStringList participles = splitForms(irregularParticiple);
        for (int i = 0; i < 3 && i < pasts.size(); ++i)
            form[EnPast + i] = pasts.at(i);
        for (int i = 0; i < 3 && i < participles.size(); ++i)
            form[EnParticiple + i] = participles.at(i);
    } else if (!verb.endsWith(QLatin1Char('y'))) {
        form[EnPast] = edStem + QLatin1String("ed");
        form[EnParticiple] = form[EnPast];
        // A second stem may bring a second past: "travelled", then "traveled". For "queue" both
        // stems lead to "queued", and the comparison keeps it from being listed twice.
        if (!stem2.isEmpty()) {
            const QString second =
                (stem2.endsWith(QLatin1Char('e')) ? stem2.chopped(1) : stem2) + QLatin1String("ed");
            if (second != form[EnPast]) {
                form[EnPast2] = second;
                form[EnParticiple2] = second;
            }
        }
    } else {
        // A vowel before the y keeps it, otherwise it turns into i: "played", but "tried".
        ApplyIndexedSuffixRules(verb, u"ay=ayed,ey=eyed,iy=iyed,oy=oyed,uy=uyed,y=ied", form[EnPast], false);
        form[EnParticiple] = form[EnPast];
    }
    if (phraseNegation && !auxiliaryLike) {
        // "didn't" goes with the base form.
        form[EnPastSingular].clear();
        // The participles keep their own form, because they take a bare "not ": "didn't go" stands
        // beside "not gone".
        form[EnPast] = verb;
        form[EnPast2].clear();
        form[EnPast3].clear();
    }

    form[EnAgentNoun] = edStem + QLatin1String("er");

    // Negation words of a phrase negated by its own "not".
    std::array<QString, EnglishVerbSlotCount> before;
    // Both arrays start out empty, so without a phrase negation the join adds nothing. A negation
    // word set for an unfilled slot disappears in joinSlot.
    std::array<QString, EnglishVerbSlotCount> after;
    if (phraseNegation) {
        for (int slot : {EnPresent1Sg, EnPresent3Sg, EnPresentPlural, EnUnused, EnPastSingular, EnPast,
                         EnPast2, EnPast3}) {
            if (auxiliaryLike)
                after[slot] = QStringLiteral(" not");
            else if (slot == EnPresent1Sg || slot == EnPresentPlural)
                before[slot] = QStringLiteral("don't ");
            else if (slot == EnPresent3Sg || slot == EnUnused)
                before[slot] = QStringLiteral("doesn't ");
            else
                before[slot] = QStringLiteral("didn't ");
        }
        // Forms without a person take "not " in front for auxiliaries too: "not being", but "is
        // not".
        for (int slot : {EnBase, EnIng, EnIng2, EnParticiple, EnParticiple2, EnParticiple3, EnAgentNoun})
            before[slot] = QStringLiteral("not ");
    }

    for (int slot = 0; slot < EnglishVerbSlotCount; ++slot)
        forms[slot] = joinSlot(parts.prefix, before[slot], form[slot], after[slot], parts.rest);
    // These fallbacks run on the joined texts, so a copied slot already has its prefix, negation
    // and rest. The past singular is filled above for "be" alone ("was"); other verbs take their
    // past here.
    if (forms[EnPresent1Sg].isEmpty()) forms[EnPresent1Sg] = forms[EnPresentPlural];
    if (forms[EnPresent3Sg].isEmpty()) forms[EnPresent3Sg] = forms[EnPresentPlural];
    if (forms[EnPastSingular].isEmpty()) forms[EnPastSingular] = forms[EnPast];
    return forms;
}

// Phrases whose forms are kept before the memo starts afresh.
constexpr std::size_t VerbFormsMemoLimit = 8192;

} // namespace

EnglishVerbForms BuildEnglishVerbForms(const QString& Phrase, bool Negated, [[maybe_unused]] int Code) {
    // A text asks for the forms of the same verbs again and again: the forms built are kept, per thread
    // (each translation worker has its own), by phrase and negation.
    using Memo = TFormMemo<EnglishVerbForms, 1, VerbFormsMemoLimit>;
    thread_local Memo known;
    // Code is left out of the key because the table does not depend on it. Any new input of
    // buildVerbForms has to join the key, or a thread would get back a table made for another
    // input.
    return known.get(Memo::Key{Phrase, QString(), {Negated ? 1 : 0}},
                     [&] { return buildVerbForms(Phrase, Negated); });
}

} // namespace wf
