#include "morphology/english_noun_forms.h"

#include "foundation/text/tag_list.h"
#include "foundation/text/text_primitives.h"
#include "morphology/english_word_lists.h"
#include "morphology/form_memo.h"
#include "morphology/suffix_rules.h"

#include <QHash>
#include <QStringList>

#include <utility>

namespace wf {

namespace {

const QString& headPrepositions() {
    static const QString list = QStringLiteral(
        "<aboard><about><above><across><after><against><agin><along><alongside><amid><amidst><among><amongst>"
        "<ana><anent><around><at><athwart><barring><bating><before><behind><below><beneath><beside><besides>"
        "<between><betwixt><beyond><by><circa><concerning><considering><cum><despite><down><durante><during>"
        "<ere><except><excepting><for><from><gainst><in><inside><into><lest><maugre><mongst><natheless>"
        "<nathless><neath><notwithstanding><o'><of><off><on><onto><opposite><out><outside><over><past>"
        "<pending><per><regarding><respecting><round><sans><since><through><throughout><'til><till><to>"
        "<toward><towards><under><underneath><unlike><until><unto><up><upon><versus><via><vs><with><within>"
        "<without><de><von><ago>");
    return list;
}

// Nouns in -o with -s as their plural and -oes as a second spelling.
const TTagList kSecondPluralOes{
    u"<mosquito><volcano><tornado><cargo><zero><motto><buffalo><domino><halo><mango><grotto><memento>"
    u"<flamingo><innuendo><fresco><ghetto><archipelago><desperado><manifesto><peccadillo><portico><stucco>"
    u"<banjo><lasso><tuxedo><calico><no><mulatto>"};

// The plural endings, and the second plurals of learned words. Views made at compile time, so that a
// call does not measure the text first.
constexpr QStringView kPluralRules =
    u"man=men,wife=wives,wolf=wolves,leaf=leaves,loaf=loaves,shelf=shelves,calf=calves,"
    u"trix=trices,knife=knives,cardium=cardia,coccus=cocci,sis=ses,xis=xes,oo=oos,o=os,"
    u"ay=ays,ey=eys,oy=oys,uy=uys,y=ies,s=ses,x=xes,ch=ches,sh=shes,zz=zzes,tz=tzes,z=zes,=s";
constexpr QStringView kSecondPluralRules =
    u"trix=trixes,arium=aria,cardium=cardiums,derma=dermata,enchyma=enchymata,hedron=hedra,"
    u"idium=idia,itis=itides,oma=omata,opsis=opsides,orium=oria,osis=osises,ostosis=ostosises,"
    u"para=parae,podium=podia,rhiza=rhizae,thecium=thecia,zoon=zoa";

// Heads that are plural already: irregular plurals and nouns English has only in the plural. A rendering
// of a German plural ("Kinder" children, "Waren" goods) keeps them as they are, never "childrens".
constexpr QStringView kPluralHeads =
    u"<children><men><women><people><feet><teeth><mice><geese><lice><oxen><goods><clothes><cattle><police>"
    u"<trousers><scissors><pyjamas><jeans><shorts><glasses><sunglasses><headquarters><premises><surroundings>"
    u"<belongings><savings><earnings><outskirts><thanks><congratulations><remains><stairs><groceries>"
    u"<birds><dregs><contents><customs><arms><means><series><species><data><media><criteria><phenomena>";

void headPlurals(const QString& head, QString& plural, QString& plural2) {
    QString irregular;
    if (IsWordInTagList(head, kPluralHeads, false, false)) {
        plural = head;
    } else if (GetEnglishIrregularPlural(head, irregular, true)) {
        plural = irregular;
    } else {
        // A few words keep their spelling and take -s or -es.
        static constexpr QStringView kept[][2] = {{u"KO", u"KOs"}, {u"OS", u"OSes"}, {u"Harry", u"Harrys"}};
        bool found = false;
        for (const auto& pair : kept) {
            if (head == pair[0]) {
                plural = pair[1].toString();
                found = true;
                break;
            }
        }
        if (!found) ApplyIndexedSuffixRules(head, kPluralRules, plural, false);
    }
    if (head.endsWith(QLatin1Char('o'))) {
        // Only some nouns in -o also take -oes ("mosquitoes"); "pianoes", "radioes" are no words.
        if (IsWordInTagList(head, kSecondPluralOes, false, false)) plural2 = head + QLatin1String("es");
    } else {
        ApplyIndexedSuffixRules(head, kSecondPluralRules, plural2, false);
    }
}

} // namespace

bool IsEnglishHeadEndingPreposition(const QString& word) {
    return IsWordInTagList(word, headPrepositions(), false, false);
}

namespace {

EnglishNounForms buildNounForms(const QString& Noun, const QString& Code) {
    EnglishNounForms forms;
    forms.Singular = Noun;
    if (Noun.isEmpty()) return forms;

    // Codes and words that fix the number.
    if (Code == QLatin1String("10")) {
        forms.Plural = Noun;
        return forms;
    }
    if (Code == QLatin1String("2") || Code == QLatin1String("24") || Code == QLatin1String("N") ||
        Code == QLatin1String("32"))
        return forms;
    if (Code == QLatin1String("0") || Code == QLatin1String("04") || Code == QLatin1String("30")) {
        forms.Singular.clear();
        forms.Plural = Noun;
        return forms;
    }
    if (Noun == QLatin1String("statistics") || Noun == QLatin1String("regulations") ||
        Noun == QLatin1String("euro"))
        return forms;

    // Whole entries with an irregular plural.
    QString listed;
    if (GetEnglishIrregularPlural(Noun, listed, false)) {
        const qsizetype comma = listed.indexOf(QLatin1Char(','));
        if (comma < 0) {
            forms.Plural = listed;
        } else {
            forms.Plural = listed.left(comma).trimmed();
            forms.Plural2 = listed.mid(comma + 1).trimmed();
        }
        return forms;
    }

    if (Noun.endsWith(QLatin1Char('.')) || Noun.startsWith(QLatin1String("a "))) return forms;
    if ((Noun.endsWith(QLatin1String("ese")) && StartsWithUpper(Noun)) ||
        Noun.endsWith(QLatin1String("'s"))) {
        forms.Plural = Noun;
        return forms;
    }

    // Prefix, head and tail of a phrase; a single word is its own head.
    QString prefix;
    QString head;
    QString tail;
    if (!Noun.contains(QLatin1Char(' '))) {
        QString plural;
        QString plural2;
        headPlurals(Noun, plural, plural2);
        if (!plural.isEmpty()) forms.Plural = plural;
        if (!plural2.isEmpty()) forms.Plural2 = plural2;
        return forms;
    }
    const QStringList words = Noun.split(QLatin1Char(' '));
    qsizetype prepositionAt = -1;
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (IsEnglishHeadEndingPreposition(words.at(i))) {
            prepositionAt = i;
            break;
        }
    }
    if (prepositionAt > 0) {
        tail = QLatin1Char(' ') + words.mid(prepositionAt).join(QLatin1Char(' '));
        if (prepositionAt == 1) {
            head = words.first();
        } else {
            prefix = words.first() + QLatin1Char(' ');
            head = words.mid(1, prepositionAt - 1).join(QLatin1Char(' '));
        }
    } else {
        head = words.last();
        if (words.size() > 1)
            prefix = words.mid(0, words.size() - 1).join(QLatin1Char(' ')) + QLatin1Char(' ');
    }

    QString plural;
    QString plural2;
    headPlurals(head, plural, plural2);
    if (!plural.isEmpty()) forms.Plural = prefix + plural + tail;
    if (!plural2.isEmpty()) forms.Plural2 = prefix + plural2 + tail;
    return forms;
}

// Nouns whose forms are kept before the memo starts afresh.
constexpr std::size_t NounFormsMemoLimit = 8192;

} // namespace

EnglishNounForms BuildEnglishNounForms(const QString& Noun, const QString& Code) {
    // A text asks for the forms of the same nouns again and again: the forms built are kept, per thread
    // (each translation worker has its own), by noun and code.
    using Memo = TFormMemo<EnglishNounForms, 0, NounFormsMemoLimit>;
    thread_local Memo known;
    return known.get(Memo::Key{Noun, Code, {}}, [&] { return buildNounForms(Noun, Code); });
}

} // namespace wf
