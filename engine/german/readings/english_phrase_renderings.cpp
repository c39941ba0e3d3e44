// English renderings of German noun and preposition phrases for an English target, made once the clause
// stands in English order: a measure with the thing measured ("ein Glas Wasser" a glass of water), "aus"
// before a place (from), and places one goes to without an article ("zur Arbeit" to work, "in die Schule"
// to school).

#include "engine/german/expression.h"

#include "engine/german/common/english_target.h"
#include "engine/german/common/sets.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"

#include <QRegularExpression>

#include <algorithm>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Nouns of places one goes to for what happens there: English names them without an article after "to",
// "at", "from" and "after" ("go to work", "at school", "after church", "go to bed").
const TTagList InstitutionNouns{u"<Arbeit><Schule><Kirche><Bett><Uni><Universität>"};

// Meals: English names them without an article after a preposition ("after breakfast", "at dinner").
const TTagList MealNouns{u"<Frühstück><Mittagessen><Abendessen><Abendbrot>"};

// Nouns English uses without an article for the thing in general ("life", "nature", "society").
// Nouns of a quantity of things ("Milliarden von", "Mengen an").
// Units written as their symbol after a figure ("250 g", "0,5 l", "2 EL").
const TTagList UnitSymbols{u"<g><kg><mg><l><ml><cl><dl><EL><TL><Pfd.>"};

const TTagList QuantityNouns{
    u"<Million><Milliarde><Tausend><Hundert><Dutzend><Menge><Unmenge><Anzahl><Vielzahl>"};
const TTagList GeneralNouns{u"<Leben><Natur><Menschheit><Politik><Gesellschaft><Wissenschaft><Liebe><Zeit>"
                            u"<Freiheit><Gesundheit><Bildung><Wahrheit><Gerechtigkeit><Demokratie><Armut>"
                            u"<Arbeitslosigkeit><Inflation><Geduld><Erfahrung>"};

// Nouns of a share of a whole, which a genitive after them names ("die Hälfte der Gäste").
const TTagList SharesOfAWhole{u"<Hälfte><Drittel><Viertel><Teil><Großteil><Mehrheit><Minderheit><Mehrzahl>"
                              u"<Rest><Anteil><Zahl><Anzahl><Prozent><Hälften><Drittel><Teile>"};

// Whether the main rendering of a translated word without a fixed rendering, as GetMainTranslation reads it
// stopping at the first reading, may hold a slash: it is made of the translations of one subentry of the
// first reading that is not the user's (else it is the word's text), so a word none of whose translations
// there holds one has none.
bool mayRenderSlash(TBaseExprWord& word) {
    for (int i = 0; i < word.Meanings.GetCount(); ++i) {
        const TMeaning& reading = word.Meanings.GetItem(i);
        if (reading.DictionaryKind == DictKindUser) continue;
        const TTransDictionarySubentries& subentries = reading.Entry.Subentries;
        for (int s = 0; s < subentries.Count(); ++s) {
            const TTransDictionaryMeanings& meanings = subentries.Items(s)->Meanings;
            for (int m = 0; m < meanings.Count(); ++m) {
                // (A meaning as the parser made it tells without its texts.)
                const TTransDictionaryMeaning* meaning = meanings.Items(m);
                if (meaning->NoSlashInTranslations) continue;
                for (const QString& t : meaning->Translations)
                    if (std::find(t.cbegin(), t.cend(), u'/') != t.cend()) return true;
            }
        }
        return false;
    }
    return false;
}

// Whether a rendering's text before its code, with "|" as a blank, trimmed and lower-cased, is an item of
// the list (of lower-case ASCII words). A text of ASCII letters is lowered here, without copies; one with any
// other ASCII character is no such word; one with a character beyond ASCII goes the long way.
bool isUncountableRendering(const QString& rendering, const TTagList& items) {
    const qsizetype star = rendering.indexOf(u'*');
    QStringView text = QStringView(rendering).first(star < 0 ? rendering.size() : star);
    const auto blank = [](QChar c) { return c == u'|' || c.isSpace(); };
    while (!text.isEmpty() && blank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    char16_t lowered[16];
    if (text.isEmpty() || text.size() > qsizetype(std::size(lowered))) return false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t c = text[k].unicode();
        if (c >= 0x80) {
            const QString english =
                QString(rendering).replace(u'|', u' ').section(u'*', 0, 0).trimmed().toLower();
            return IsWordInTagList(english, items, false, false);
        }
        if (c >= u'A' && c <= u'Z')
            lowered[k] = char16_t(c + 32);
        else if (c >= u'a' && c <= u'z')
            lowered[k] = c;
        else
            return false;
    }
    return IsWordInTagList(QStringView(lowered, text.size()), items, false, false);
}

} // namespace

// A measure noun with the thing measured after it takes "of": "ein Glas Wasser" a glass of water, "zwei
// Tassen Kaffee" two cups of coffee. The thing measured stands as a group of its own without an article.
// "aus" before a place name is "from": "Er kommt aus Österreich" he comes from Austria.
void TExpressionDe::RenderMeasureOf() {
    TExprWordsDe* words = GetWords();
    const bool ausHeld = MayHoldWordOf(u"<aus>"_ruleWords);
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        const bool aus = ausHeld && WordIs(i, u"aus"_s, true);
        const int head = aus && IsInNounGroup(i + 1) ? GetGroupLast(i + 1) : -1;
        if (aus && head >= 0 && GetGroupFirst(i + 1) == i + 1 &&
            (BaseFormInKnownCategory(head, KnownCountry) || BaseFormInKnownCategory(head, KnownCity) ||
             BaseFormInKnownCategory(head, KnownContinent) || BaseFormInKnownCategory(head, KnownLandThe))) {
            words->GetWord(i)->ReplaceTranslations(u"from"_s, true);
            continue;
        }
        // "von" or "an" between a noun of quantity and the thing counted is "of": "Milliarden von
        // Transistoren" billions of transistors, "große Mengen an Kohlendioxid" large amounts of carbon
        // dioxide.
        if (i > 0 && (WordIs(i, u"von"_s, true, true) || WordIs(i, u"an"_s, true, true)) &&
            IsInNounGroup(i - 1) && GetGroupLast(i - 1) == i - 1 && IsNounGroupFirst(i + 1) &&
            BaseFormInList(i - 1, QuantityNouns) && !WordInList(i + 1, german::GermanArticleForms(), true)) {
            words->GetWord(i)->ReplaceTranslations(u"of"_s, true);
            words->GetWord(i)->ProducesOutput = 1;
            continue;
        }
        // A unit written as its symbol between a figure and the thing measured ("250 g Butter", "2 l
        // Wasser") takes "of" too: the symbol is no noun, so the three words are one group; the thing
        // measured keeps the number its own form says, the singular when it may be both ("200 g of sugar",
        // "1 kg of apples").
        if (i > 0 && (WordCategoryIs(i - 1, CatNumeral) || WordHasFeature(i - 1, FeatNumberWord)) &&
            WordInList(i, UnitSymbols) && IsInNounGroup(i + 1) && GetGroupFirst(i + 1) >= i - 1 &&
            (WordCategoryIs(i + 1, CatNoun) || WordCategoryIs(i + 1, CatAdjective))) {
            int head = i + 1;
            while (head < GetGroupLast(i + 1) && !WordHasFeature(head, FeatGroupHead))
                ++head;
            bool bare = true;
            for (int k = i + 1; k < head && bare; ++k)
                bare = WordCategoryIs(k, CatAdjective);
            TExprWordDe* first = words->GetWord(i + 1);
            if (bare && !first->Prefix.startsWith(u"of"_s)) {
                first->Prefix = u"of"_s;
                TExprWordDe* noun = words->GetWord(head);
                if (SharesDigit(NounClassCodes(head), u"1234"_s)) noun->Number = noun->TargetNumber = 1;
            }
            continue;
        }
        if (!WordClassInSet(i, german::NounClasses()) || !IsInNounGroup(i) || GetGroupLast(i) != i ||
            !IsInNounGroup(i + 1) || GetGroupFirst(i + 1) != i + 1)
            continue;
        // The measured thing: nouns and adjectives only, no determiner of its own (asked before the measure,
        // the dearer question).
        bool bare = true;
        for (int k = i + 1; k <= GetGroupLast(i + 1) && bare; ++k)
            bare = WordClassInSet(k, german::NounClasses()) || WordCategoryIs(k, CatAdjective);
        if (!bare || IsInPrepositionalGroup(i + 1) || !BaseFormInKnownCategory(i, KnownMeasureKitchen))
            continue;
        // (A unit the groups measured already has its "of".)
        QStringList& before = words->GetWord(i + 1)->GetGroup()->TextsBefore;
        if (!before.contains(u"of"_s)) before.prepend(u"of"_s);
    }
}

// "zur Arbeit" to work, "in die Schule" to school, "bei der Arbeit" at work, "nach der Schule" after
// school, "ins Bett" to bed: the place goes without its article; the preposition says where to or from.
void TExpressionDe::RenderInstitutionPlaces() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i + 2 < words->GetCount(); ++i) {
        if (!WordCategoryIs(i, CatPreposition) || !IsNounGroupFirst(i + 1) || GetGroupLast(i + 1) != i + 2 ||
            !BaseFormInList(i + 2, InstitutionNouns) ||
            !WordInList(i + 1, u"<der><die><das><dem><den>"_tags, true))
            continue;
        const QString p =
            TExpressionDe::WithoutSenseNumber(LowerText(words->GetWord(i)->Text, LanguageGerman));
        const bool accusative = NounGroupCaseMatches(i + 1, u"48"_s, true, false);
        const bool bed = BaseFormIs(i + 2, u"Bett"_s);
        QString english;
        if (p == u"zu"_s || (p == u"in"_s && accusative))
            english = u"to"_s;
        else if (p == u"in"_s)
            english = bed ? u"in"_s : u"at"_s;
        else if (p == u"bei"_s)
            english = u"at"_s;
        else if (p == u"von"_s || p == u"aus"_s)
            english = u"from"_s;
        else if (p == u"nach"_s)
            english = u"after"_s;
        if (english.isEmpty()) continue;
        words->GetWord(i)->FixedRendering = english;
    }
}

// The head of such a place after the preposition this pass rendered: its group takes no English article.
bool TExpressionDe::ReadsWithoutEnglishArticle(int head) {
    // Word i opens its clause: the sentence start, or behind a comma, colon or semicolon.
    const auto isClauseOpening = [this](int i) { return i == 0 || WordInList(i - 1, u"<,><;><:>"_tags); };
    // A possessive an English rule put before the head stands for the article ("his hands").
    if (TargetLanguage == LanguageEnglish && IsValidIndex(head) &&
        IsWordInTagList(GetWords()->GetWord(head)->Prefix, u"<my><your><his><her><its><our><their>"_tags, false, false))
        return true;
    // "last year", "in recent years": a time word after "last", "next" or "recent" takes none.
    if (TargetLanguage == LanguageEnglish && IsValidIndex(head) && head >= 1 &&
        (IsWordInTagList(GetWords()->GetWord(head - 1)->FixedRendering, u"<last><next><recent>"_tags, false, false) ||
         GetWords()->GetWord(head)->FixedRendering.startsWith(u"last "_s) ||
         GetWords()->GetWord(head)->FixedRendering.startsWith(u"next "_s)))
        return true;
    // An owner with "'s" before the group stands for it too ("my father's car").
    if (TargetLanguage == LanguageEnglish && IsValidIndex(head) && IsInNounGroup(head) &&
        IsValidIndex(GetGroupFirst(head) - 1) &&
        GetWords()->GetBeforeAfter(GetGroupFirst(head) - 1).After.startsWith(u'\''))
        return true;
    if (TargetLanguage == LanguageEnglish && IsValidIndex(head) && head >= 1 && IsInNounGroup(head) &&
        GetGroupFirst(head) == head - 1 && GetGroupLast(head) == head &&
        WordInList(head - 1, u"<der><die><das><dem><den>"_tags, true)) {
        // A meal after a preposition: "nach dem Frühstück" after breakfast, "beim Abendessen" at dinner.
        if (head >= 2 && WordCategoryIs(head - 2, CatPreposition) && BaseFormInList(head, MealNouns))
            return true;
        // A noun English uses without an article for the thing in general, as the subject of a general
        // statement right before its verb (nothing after it, an owner or "von", narrows it): "Das Leben ist
        // schön" life is beautiful, "Die Natur muss geschützt werden" nature must be protected. Before "sein"
        // with a comparison the group may still be read as subject or predicate ("Die Liebe ist stärker als
        // der Hass" love is stronger than hate).
        if (BaseFormInList(head, GeneralNouns) &&
            (GroupKindIs(head, KindSubject) || (GroupKindIs(head, KindM) && isClauseOpening(head - 1))) &&
            WordClassInSet(head + 1, german::FiniteVerbClasses()))
            return true;
    }
    if (TargetLanguage != LanguageEnglish || head < 2 || !BaseFormInList(head, InstitutionNouns) ||
        !IsInNounGroup(head) || GetGroupFirst(head) != head - 1 || !WordCategoryIs(head - 2, CatPreposition))
        return false;
    return IsWordInTagList(GetWords()->GetWord(head - 2)->FixedRendering, u"<to><at><from><after><in>"_tags,
                           false, false);
}

// "vor" with a span of time is "ago", written after the span: "vor einer Woche" a week ago, "vor drei
// Tagen" three days ago, "vor ein paar Jahren" a few years ago.
void TExpressionDe::RenderVorAsAgo() {
    if (!MayHoldWordOf(u"<vor3>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!WordIs(i, u"vor3"_s, true) || !IsInNounGroup(i + 1) || GetGroupFirst(i + 1) != i + 1) continue;
        const int last = GetGroupLast(i + 1);
        if (last <= i) continue;
        // A time of day is no span: "vor 8 Uhr" before 8 o'clock.
        if (WordIs(last, u"Uhr"_s)) {
            words->GetWord(i)->ReplaceTranslations(u"before"_s, true);
            continue;
        }
        const bool capital = i == 0;
        words->MoveWord(i, last + 1, true, false);
        words->GetWord(last)->ReplaceTranslations(u"ago"_s, true);
        words->GetWord(last)->SecondCategory = CatLocution;
        if (capital) words->GetWord(0)->SentenceStart = 1;
        i = last;
    }
}

// A person "unter" or "über" a number of years is under or over that age, said without the years: "Kinder
// unter zwölf Jahren" children under twelve, "Menschen über 65 Jahre" people over 65.
void TExpressionDe::RenderAgeLimits() {
    TExprWordsDe* words = GetWords();
    for (int j = 1; j < words->GetCount(); ++j) {
        if (!WordInList(j, u"<Jahren><Jahre>"_tags)) continue;
        // The preposition and its number, or a phrase of the dictionary that ends in them ("Kinder unter
        // sieben"): its first word is then the person.
        const QStringList parts = words->GetWord(j - 1)->Text.split(u' ');
        bool person = false;
        if (parts.size() >= 3 &&
            (parts.at(parts.size() - 2) == u"unter"_s || parts.at(parts.size() - 2) == u"über"_s)) {
            person = TextNamesPerson(parts.front()) || WordHasFeature(j - 1, FeatPerson);
        } else if (parts.size() == 1 && WordCategoryIs(j - 1, CatNumeral) &&
                   WordInList(j - 2, u"<unter><über>"_tags, false, true) && IsInNounGroup(j - 3)) {
            const int head = GetNounGroupHead(j - 3);
            person = WordCategoryIs(head, CatNoun) && !NamesThing(j - 3);
        }
        if (person) words->GetWord(j)->ProducesOutput = 0;
    }
}

// "am Tag", "im Jahr", "in der Woche" after a frequency or an amount is the rate "a day", "a year", "a week":
// "zweimal im Jahr" twice a year, "800 Euro im Monat" 800 euros a month, "Wie viel Wasser am Tag?" how much
// water a day. Without one it keeps its preposition ("Am Tag schläft die Katze", "im Jahr 2020").
void TExpressionDe::RenderRatePerTime() {
    static const TTagList spans{u"<Tag><Jahr><Monat><Woche><Stunde>"};
    if (!MayHoldWordOf(
            u"<Tag><Jahr><Monat><Woche><Stunde><am Tag><im Jahr><im Monat><in der Woche><in der Stunde>"_ruleWords))
        return; // none of the words looked for
    // The lexicon's one-token phrases of them ("am Tag" over the day).
    static const std::pair<QStringView, QStringView> phrases[] = {{u"am tag", u"a day"},
                                                                  {u"im jahr", u"a year"},
                                                                  {u"im monat", u"a month"},
                                                                  {u"in der woche", u"a week"},
                                                                  {u"in der stunde", u"an hour"}};
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        const QString preposition = TExpressionDe::WithoutSenseNumber(words->GetWord(i)->Text);
        const QString lower = LowerText(words->GetWord(i)->Text, LanguageGerman);
        QStringView phrase;
        for (const auto& [german, english] : phrases)
            if (lower == german) phrase = english;
        const int article = i + 1, head = phrase.isEmpty() ? i + 2 : i;
        if (phrase.isEmpty() &&
            ((preposition != u"in"_s && preposition != u"an"_s) || !WordCategoryIs(i, CatPreposition) ||
             !WordInList(article, u"<dem><der>"_tags, true) || !IsInNounGroup(article) ||
             GetGroupFirst(article) != article || GetGroupLast(article) != head || !WordInList(head, spans)))
            continue;
        if (WordCategoryIs(head + 1, CatNumeral)) continue;
        int c0 = -1, c1 = -1;
        GetClauseBounds(i, c0, c1);
        bool rate = false;
        for (int k = c0; k <= c1 && !rate; ++k) {
            if (k >= i && k <= head) continue;
            const QString text = LowerText(words->GetWord(k)->Text, LanguageGerman);
            rate = WordCategoryIs(k, CatNumeral) || (text.endsWith(u"mal"_s) && text.size() > 3) ||
                   text == u"viel"_s || text.endsWith(u" viel"_s) || text == u"wenig"_s;
        }
        if (!rate) continue;
        if (!phrase.isEmpty()) {
            words->GetWord(i)->FixedRendering = phrase.toString();
            continue;
        }
        TExprWordDe* w = words->GetWord(head);
        w->Prefix = WordIs(head, u"Stunde"_s) ? u"an"_s : u"a"_s;
        w->GetGroup()->ArticleKind = 0;
        words->GetWord(i)->ReplaceTranslations(QString(), true);
        words->GetWord(i)->ProducesOutput = 0;
        if (i == 0 || words->GetWord(i)->SentenceStart) w->SentenceStart = 1;
        i = head;
    }
}

// German modal particles have no English word: "Komm doch mal her" come here, "Das ist ja toll" that is
// great, "Warum lachst du denn?" why are you laughing? They go where they stand inside a clause; "doch"
// or "ja" opening a clause or an answer keeps its reading (but, yes).
void TExpressionDe::DropModalParticles() {
    if (!MayHoldWordOf(u"<mal><doch><halt><ja><schon><denn><gern><gerne><ruhig><noch>"_ruleWords))
        return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    const bool question = SentenceEndContains(u"?"_s);
    for (int i = 1; i < words->GetCount(); ++i) {
        if (IsWordInGroup(i) && GetGroupFirst(i) != GetGroupLast(i)) continue;
        const TExprWordDe* w = words->GetWord(i);
        if (w->Text.isEmpty() || std::as_const(w->Text).front().isUpper() || w->HasFeature(FeatClauseStart) ||
            WordInList(i - 1, u"<,><;><:><und><oder><aber>"_tags) || WordInList(i + 1, u"<,>"_tags))
            continue;
        bool particle = false;
        if (WordIs(i, u"mal"_s))
            particle = !WordCategoryIs(i - 1, CatNumeral) && !WordInList(i - 1, u"<noch><ein><das><zum>"_tags, true);
        else if (WordInList(i, u"<doch><halt>"_tags))
            particle = WordCategoryIs(i, CatAdverb) || WordCategoryIs(i, CatParticle);
        else if (WordIs(i, u"ja"_s))
            particle = !WordInList(i + 1, u"<.><!><?>"_tags);
        // "schon seit": the perfect of "seit" says already ("kenne ihn schon seit der Grundschule" have known
        // him since primary school).
        else if (WordIs(i, u"schon"_s) && WordInList(i + 1, u"<seit><seit1><seit2><seit3><seitdem>"_tags))
            particle = true;
        else if (WordIs(i, u"denn"_s))
            particle = question && WordCategoryIs(i, CatAdverb);
        // "möchte gern": "would like" says it already.
        else if (WordInList(i, u"<gern><gerne>"_tags))
            for (int k = i - 1; k >= 0 && k >= i - 3 && !particle && !WordIs(k, u","_s); --k)
                particle = WordInList(k, u"<möchte><möchten><möchtest><möchtet>"_tags, true);
        // "ruhig" urging or allowing ("Nimm dir ruhig ...", "Du kannst ruhig hier bleiben", "hättest mich
        // ruhig fragen können"), not the manner or state at the clause end ("schläft ruhig", "Bleib ruhig!").
        else if (WordIs(i, u"ruhig"_s) && IsValidIndex(i + 1) && !WordInList(i + 1, u"<.><!><?><,>"_tags) &&
                 (WordCategoryIs(i, CatAdverb) || WordCategoryIs(i, CatAdjective))) {
            int first = -1, last = -1;
            GetClauseBounds(i, first, last);
            for (int k = first; k <= last && !particle; ++k)
                particle = WordHasFeature(k, FeatGermanModal) ||
                           (k == first && WordClassIs(k, ClassDeImperativeSingular)) ||
                           (k == first && IsPoliteImperative(k));
        }
        if (!particle) continue;
        TExprWordDe* word = words->GetWord(i);
        word->ReplaceTranslations(QString(), true);
        word->ProducesOutput = 0;
    }
    // "noch ein" before a noun in the singular is another ("Nimm dir noch ein Stück", "noch einen Kaffee");
    // after "weder" it is nor.
    bool weder = false;
    for (int i = 0; i + 2 < words->GetCount(); ++i) {
        weder = weder || WordIs(i, u"weder"_s, true);
        if (weder) continue;
        if (!WordIs(i, u"noch"_s, true) || !WordInList(i + 1, u"<ein><eine><einen><einem><einer>"_tags) ||
            !IsInNounGroup(i + 1) || GetGroupFirst(i + 1) != i + 1 || GetGroupLast(i + 1) == i + 1 ||
            WordInList(i + 2, u"<paar><bisschen><wenig><mal><Mal><weiteres>"_tags, true) ||
            words->GetWord(i + 1)->GetGroup()->Number == 2)
            continue;
        // The article writes it and no article of its own; "noch" falls silent.
        TExprWordDe* noch = words->GetWord(i);
        TExprWordDe* article = words->GetWord(i + 1);
        article->FixedRendering = u"another"_s;
        article->ProducesOutput = 1;
        if (noch->SentenceStart || i == 0) article->SentenceStart = 1;
        noch->ReplaceTranslations(QString(), true);
        noch->ProducesOutput = 0;
        article->GetGroup()->ArticleKind = 0;
    }
}

// A rendering that offers two words joined by a slash ("hold out the prospect/promise of", "in the book / in
// the handbook") writes the first: the slash is the dictionary's, not the reader's. Figures and units
// ("km/h", "24/7") keep theirs.
void TExpressionDe::DropSlashAlternatives() {
    static const QRegularExpression alternative(u"(\\p{L}{2,})(?:/\\p{L}{2,})+"_s);
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        if (!w->ProducesOutput || !w->Translate || !w->FixedRendering.isEmpty() || w->Text.contains(u'/')) continue;
        if (!mayRenderSlash(*w)) continue;
        QString main;
        w->GetMainTranslation(true, main);
        if (!main.contains(u'/')) continue;
        QString plain = main;
        // "every trick in the book / in the handbook": the text before the first spaced slash, with the
        // rendering's code.
        if (const qsizetype spaced = plain.indexOf(u" / "_s); spaced > 0) {
            const qsizetype code = plain.lastIndexOf(u" *"_s);
            plain = plain.left(spaced) + (code > spaced ? plain.mid(code) : QString());
        }
        plain.replace(alternative, u"\\1"_s);
        if (plain != main && !plain.trimmed().isEmpty()) w->ReplaceTranslations(plain, true);
    }
}

// English nouns without a plural in their sense take the singular, with a singular verb, where the German
// noun is plural: "die Haare" the hair, "die Möbel" the furniture, "Masern sind" measles is.
void TExpressionDe::RenderUncountableNouns() {
    static const TTagList uncountable{
        u"<hair><furniture><information><advice><news><luggage><baggage><equipment><homework><research>"
        u"<evidence><knowledge><software><hardware><measles><mumps><progress><feedback><machinery><jewellery>"
        u"<rubbish><cutlery><crockery><clothing><underwear>"};
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        // (The word's category first: most words are no noun.)
        if (!WordCategoryIs(i, CatNoun) || !IsInNounGroup(i) || GetGroupLast(i) != i) continue;
        TExprWordDe* w = words->GetWord(i);
        TBaseExprGroup* g = w->GetGroup();
        if (g->Number != 2 && w->Number != 2) continue;
        if (!isUncountableRendering(MainTranslationOf(i), uncountable)) continue;
        w->Number = 1;
        w->TargetNumber = 1;
        g->Number = 1;
        g->TargetNumber = 1;
    }
    // A counted thing after "mit" without an article is one of its kind, which English counts with "a":
    // "ein Zimmer mit Balkon" a room with a balcony, "ein Haus mit Garten" a house with a garden. Not a
    // mass or abstract noun ("mit Milch", "mit Geduld", "mit Erfahrung"), a name, a means paid or travelled
    // by ("mit Karte", "mit Bus" are by), nor a noun with any word of its own before it.
    // (Also the compounds of a substance or a collective: "Sauerstoff", "Kunsthandwerk", "Werkzeug".)
    static const QStringView abstractEndings[] = {u"ung",   u"heit",  u"keit", u"schaft", u"tät",
                                                  u"ion",   u"ismus", u"nis",  u"ik",     u"ur",
                                                  u"stoff", u"werk",  u"zeug"};
    static const QStringView englishAbstractEndings[] = {u"ness", u"ity", u"tion", u"sion", u"ment", u"ance",
                                                         u"ence", u"ing", u"ism",  u"ship", u"dom"};
    static const TTagList means{u"<Karte><Kreditkarte><Bus><Zug><Bahn><Auto><Fahrrad><Rad><Flugzeug><Schiff>"
                                u"<Taxi><Post><E-Mail><Absicht><Recht><Erfolg><Hilfe><Vorsicht><Sicherheit>"
                                u"<Freude><Mühe><Gewalt><Zucker><Sahne><Eis><Milch>"};
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!WordIs(i, u"mit"_s) || !WordCategoryIs(i, CatPreposition)) continue;
        const int h = i + 1;
        if (!IsOneWordNounGroup(h) || !WordCategoryIs(h, CatNoun) ||
            !WordClassInSet(h, german::NounClasses()))
            continue;
        TExprWordDe* w = words->GetWord(h);
        TBaseExprGroup* g = w->GetGroup();
        if (g->Number != 1 || w->Number == 2 || g->ArticleKind != 0 ||
            w->HasEntryOption(EntryOptionNominalizedVerb))
            continue;
        if (w->HasFeature(FeatFirstName) || w->HasFeature(FeatLastName) || w->HasFeature(FeatProperName) ||
            w->HasFeature(FeatPerson) || !w->FixedRendering.isEmpty())
            continue;
        const QString& base = w->BaseForm;
        if (base.isEmpty() || !base.front().isUpper() || BaseFormInList(h, means) ||
            BaseFormInCategory(h, u"uncountable$"_s) || BaseFormInCategory(h, u"measure$"_s) ||
            BaseFormInCategory(h, u"time$"_s))
            continue;
        if (std::any_of(std::begin(abstractEndings), std::end(abstractEndings),
                        [&](QStringView e) { return base.endsWith(e); }))
            continue;
        const QString english = MainTranslationOf(h).section(u'*', 0, 0).trimmed();
        if (english.isEmpty() || english.contains(u' ') || !english.front().isLower() ||
            TranslationInCategory(english, u"uncountable$"_s) ||
            std::any_of(std::begin(englishAbstractEndings), std::end(englishAbstractEndings),
                        [&](QStringView e) { return english.endsWith(e); }))
            continue;
        g->ArticleKind = 2; // indefinite
    }
}

// A person in the genitive behind a noun with the definite article is its owner before it in English:
// "das Auto meines Vaters" my father's car, "die Rede des Bürgermeisters" the mayor's speech, "die Kinder
// der Nachbarn" the neighbours' children. The owner's group goes first, without "of", with "'s" (a
// plural in -s takes the apostrophe alone); the owned noun loses its article.
void TExpressionDe::RenderPersonGenitives() {
    TExprWordsDe* words = GetWords();
    for (int b = 2; b < words->GetCount(); ++b) {
        if (!IsNounGroupFirst(b) || IsInPrepositionalGroup(b)) continue;
        TBaseExprGroup* owner = words->GetWord(b)->GetGroup();
        if (!words->IsRealGroup(owner) || owner->TargetCase != CaseGenitive ||
            !owner->TextsBefore.contains(u"of"_s))
            continue;
        const int head = GetNounGroupHead(b);
        const int e = GetGroupLast(b);
        if (!IsValidIndex(head) || !WordHasFeature(head, FeatPerson) || head != e) continue;
        // Nothing hangs on the owner: it ends its phrase.
        if (IsValidIndex(e + 1) &&
            (IsInNounGroup(e + 1) && GroupKindInSet(e + 1, GroupKindSetOf({KindAttribute, KindGC}))))
            continue;
        // The owned group right before it, with the definite article.
        const int a = GetGroupFirst(b - 1);
        if (!IsNounGroupFirst(a) || GetGroupLast(a) != b - 1 || IsInPrepositionalGroup(a) ||
            !WordInList(a, u"<der><die><das><den><dem>"_tags, true) || words->GetWord(a)->ProducesOutput ||
            !WordCategoryIs(b - 1, CatNoun))
            continue;
        // A name keeps its own form; the owner needs a determiner of its own.
        if (!WordCategoryInSet(b, CategorySetOf({CatDeterminer, CatPronoun})) && b != head) continue;
        // A share of the people is no thing they own: "die Hälfte der Befragten" half of those asked, "die
        // Mehrheit der Mitglieder" the majority of the members.
        if (WordInList(b - 1, SharesOfAWhole)) continue;
        owner->TextsBefore.removeAll(u"of"_s);
        const bool plural = owner->Number == 2;
        words->MoveWordRange(b, e, a);
        const int last = a + (e - b);
        TBeforeAfter& after = words->GetBeforeAfter(last);
        after.After = (plural ? u"'"_s : u"'s"_s) + after.After;
        words->GetWord(last + 1)->GetGroup()->ArticleKind = 0;
        b = e;
    }
}

// "auf" before a figure is the level a change reaches: "sinkt auf 5,7 Prozent" falls to 5.7 per cent,
// "auf minus 15 Grad" to minus 15 degrees.
void TExpressionDe::RenderAufBeforeFigure() {
    if (!MayHoldWordOf(u"<auf>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (int i = 1; i + 1 < words->GetCount(); ++i) {
        if (TExpressionDe::WithoutSenseNumber(words->GetWord(i)->Text) != u"auf"_s || !WordCategoryIs(i, CatPreposition))
            continue;
        const int figure = WordIs(i + 1, u"minus"_s, true) ? i + 2 : i + 1;
        const QString& text = words->GetWord(figure)->Text;
        if (!IsValidIndex(figure) || text.isEmpty() || !text.front().isDigit()) continue;
        words->GetWord(i)->FixedRendering = u"to"_s;
    }
}

// "im letzten Jahr", "in der nächsten Woche": last year, next week, without a preposition or article;
// "in den letzten Jahren" in recent years.
void TExpressionDe::RenderLastAndNextTime() {
    static const TTagList times{u"<Jahr><Monat><Woche><Sommer><Winter><Herbst><Frühling><Frühjahr><Jahren>"
                                u"<Monaten><Wochen><Jahre>"};
    if (!MayHoldWordOf(u"<in>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (int i = 0; i + 2 < words->GetCount(); ++i) {
        if (TExpressionDe::WithoutSenseNumber(words->GetWord(i)->Text) != u"in"_s || !WordCategoryIs(i, CatPreposition))
            continue;
        const int article = i + 1;
        if (!WordInList(article, u"<dem><der><den>"_tags, true) || !IsInNounGroup(article) ||
            GetGroupFirst(article) != article)
            continue;
        // The lexicon's one token "vergangenen Jahr" (last year).
        const QString joined = LowerText(words->GetWord(article + 1)->Text, LanguageGerman);
        if (GetGroupLast(article) == article + 1 && joined.contains(u' ')) {
            const QString english = MainTranslationOf(article + 1).replace(u'|', u' ').section(u'*', 0, 0).trimmed();
            if (!english.startsWith(u"last "_s) && !english.startsWith(u"next "_s)) continue;
            words->GetWord(article + 1)->FixedRendering = english;
            words->GetWord(i)->ReplaceTranslations(QString(), true);
            words->GetWord(i)->ProducesOutput = 0;
            if (i == 0 || words->GetWord(i)->SentenceStart) words->GetWord(article + 1)->SentenceStart = 1;
            continue;
        }
        if (GetGroupLast(article) != article + 2) continue;
        const int adjective = article + 1, head = article + 2;
        const bool last = WordInList(adjective, u"<letzten><vergangenen><vorigen>"_tags, true);
        const bool next = WordInList(adjective, u"<nächsten><kommenden>"_tags, true);
        if ((!last && !next) || !WordInList(head, times, true)) continue;
        const bool plural = words->GetWord(article)->GetGroup()->Number == 2 || WordIs(article, u"den"_s, true);
        if (plural && !last) continue;
        words->GetWord(adjective)->FixedRendering = plural ? u"recent"_s : last ? u"last"_s : u"next"_s;
        if (!plural) {
            words->GetWord(i)->ReplaceTranslations(QString(), true);
            words->GetWord(i)->ProducesOutput = 0;
            if (i == 0 || words->GetWord(i)->SentenceStart) words->GetWord(adjective)->SentenceStart = 1;
        }
    }
}

// "Wie" opening a statement is as; "je ... desto": the ... the ("Je früher wir losfahren, desto weniger Verkehr" the earlier we leave, the
// less traffic); "hinweg" closing "über ... hinweg" adds nothing to over; a feminine plural paired with
// its masculine ("Kolleginnen und Kollegen") is one English word (colleagues).

namespace {

// "weder" + participle "noch" + participle of a perfect: the English verb the perfect became stands before
// "weder" (its auxiliary's place), so "neither" goes before it and the second participle takes its tense:
// "Er hat weder gegessen noch getrunken" he neither ate nor drank, never "ate neither nor drunk".
void joinVerbsOfNeitherNor(TExpressionDe& s, int weder, int noch) {
    TExprWordsDe* words = s.GetWords();
    // An object the verb took behind it stays there: "haben ihn weder gesehen noch ..." neither saw him nor.
    int first = weder - 1;
    if (first > 0 && s.IsInNounGroup(first) && !s.IsInPrepositionalGroup(first) &&
        s.WordCategoryIs(first, CatPronoun))
        --first;
    if (first < 0 || noch != weder + 1 || !s.IsValidIndex(noch + 1)) return;
    if (!s.WordClassInSet(first, german::PastParticipleClasses())) return;
    // The second participle closes its part in German, behind its object: in English it goes first
    // ("noch eine Nachricht geschickt" nor sent a message).
    int second = noch + 1;
    while (s.IsValidIndex(second) && !s.WordClassInSet(second, german::PastParticipleClasses()) &&
           s.IsInNounGroup(second) && !s.WordIs(second, u","_s))
        ++second;
    if (!s.IsValidIndex(second) || !s.WordClassInSet(second, german::PastParticipleClasses())) return;
    if (second > noch + 1) words->MoveWord(second, noch + 1, true, true);
    TExprWordDe* verb = words->GetWord(first);
    TExprWordDe* other = words->GetWord(noch + 1);
    other->FormCode = verb->FormCode;
    other->PersonNumber = verb->PersonNumber;
    other->TargetFormCode = verb->TargetFormCode;
    TBaseExprGroup* from = verb->GetGroup();
    TBaseExprGroup* to = other->GetGroup();
    if (words->IsRealGroup(from) && words->IsRealGroup(to) && from != to) {
        to->VerbForm = from->VerbForm;
        to->TargetVerbForm = from->TargetVerbForm;
        to->PersonNumber = from->PersonNumber;
    }
    words->MoveWord(weder, first, true, true);
}

} // namespace

void TExpressionDe::RenderCorrelativesAndPairs() {
    TExprWordsDe* words = GetWords();
    // "Wie" opening a statement before a comma is as ("Wie telefonisch besprochen, ..." as discussed on
    // the phone, "Wie das Bundesamt mitteilte, ..." as the office announced).
    // Only a text starting with "w" or "W" lowers to "wie" (the lowering maps letter by letter).
    const QString& opening = words->GetWord(0)->Text;
    const bool mayBeWie = opening.size() >= 3 && (opening[0] == u'w' || opening[0] == u'W');
    if (words->GetCount() > 3 && mayBeWie &&
        TExpressionDe::WithoutSenseNumber(LowerText(words->GetWord(0)->Text, LanguageGerman)) == u"wie"_s &&
        !SentenceEndContains(u"?"_s) && !SentenceEndContains(u"!"_s)) {
        bool comma = false;
        for (int k = 1; k < words->GetCount() && !comma; ++k)
            comma = WordIs(k, u","_s);
        // Not "Wie schön, dass ..." (how nice), nor "Wie oft kommt er ...".
        const bool degree = (WordCategoryIs(1, CatAdjective) || WordCategoryIs(1, CatAdverb)) &&
                            (WordIs(2, u","_s) || WordClassInSet(2, german::FiniteVerbClasses()));
        if (comma && !degree)
            words->GetWord(0)->FixedRendering = u"as"_s;
    }
    // "sowohl ... als auch" is both ... and, "weder ... noch" neither ... nor: "Sowohl Anna als auch Tom
    // kommen" both Anna and Tom are coming.
    if (MayHoldWordOf(u"<sowohl><weder>"_ruleWords)) {
        for (int i = 0; i < words->GetCount(); ++i) {
            const bool both = WordIs(i, u"sowohl"_s, true);
            if (!both && !WordIs(i, u"weder"_s, true)) continue;
            for (int k = i + 2; k < words->GetCount() && !WordInList(k, u"<.><;><!><?>"_tags); ++k) {
                const bool second =
                    both ? (WordInList(k, u"<als><als2><als3>"_tags, true) && WordIs(k + 1, u"auch"_s, true))
                         : WordIs(k, u"noch"_s, true);
                const bool joined = both && WordIs(k, u"als auch"_s, true);
                if (!second && !joined) continue;
                TExprWordDe* first = words->GetWord(i);
                first->ReplaceTranslations(both ? u"both"_s : u"neither"_s, true);
                first->FixedRendering = both ? u"both"_s : u"neither"_s;
                TExprWordDe* link = words->GetWord(k);
                link->ReplaceTranslations(both ? u"and"_s : u"nor"_s, true);
                link->FixedRendering = both ? u"and"_s : u"nor"_s;
                if (second && both) words->GetWord(k + 1)->ProducesOutput = 0;
                break;
            }
            if (!both && WordIs(i + 1, u"noch"_s, true)) joinVerbsOfNeitherNor(*this, i, i + 1);
        }
    }
    // The words the correlatives and "hinweg" look for.
    const bool correlatives = MayHoldWordOf(u"<je><desto><umso>"_ruleWords);
    const bool hinweg = MayHoldWordOf(u"<hinweg>"_ruleWords);
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        // "als" before a bare noun is the role, as a ("Er arbeitet als Lehrer" he works as a teacher, "Als
        // Kind habe ich ..." as a child I ...); not after a comparison (than) nor opening a clause of its own
        // ("als Peter kam").
        // Only a text starting with "a" or "A", "l" or "L", "s" or "S" lowers to "als" (a word that cannot is
        // not lowered; the lowering maps letter by letter).
        const QString& text = w->Text;
        const bool mayBeAls = text.size() >= 3 && (text[0] == u'a' || text[0] == u'A') &&
                              (text[1] == u'l' || text[1] == u'L') && (text[2] == u's' || text[2] == u'S');
        if (mayBeAls && TExpressionDe::WithoutSenseNumber(LowerText(w->Text, LanguageGerman)) == u"als"_s &&
            IsValidIndex(i + 1) && IsOneWordNounGroup(i + 1) && WordCategoryIs(i + 1, CatNoun) &&
            !WordHasFeature(i + 1, FeatFirstName) && !WordHasFeature(i + 1, FeatLastName) &&
            !WordHasFeature(i + 1, FeatProperName) && !WordClassInSet(i - 1, german::ComparativeClasses()) &&
            !WordInList(i - 1, u"<mehr><weniger><lieber><eher><anders><sowohl><so><genauso><ebenso>"_tags,
                        true)) {
            const int after = i + 2;
            const bool clauseVerb = WordClassInSet(after, german::FiniteVerbClasses()) &&
                                    (!IsValidIndex(after + 1) || WordInList(after + 1, u"<,><.><!><?>"_tags));
            const QString english = MainTranslationOf(i + 1).replace(u'|', u' ').section(u'*', 0, 0).trimmed();
            if (!clauseVerb && !english.isEmpty()) {
                const bool plural = words->GetWord(i + 1)->GetGroup()->Number == 2;
                const bool vowel = QStringView(u"aeiou").contains(english.front().toLower());
                w->FixedRendering = plural ? u"as"_s : vowel ? u"as an"_s : u"as a"_s;
                continue;
            }
        }
        // (A comparative read as an adverb counts too: "je länger", "je öfter".)
        const auto comparativeAdverb = [&](int k) {
            if (!IsValidIndex(k) || !(WordCategoryIs(k, CatAdverb) || WordCategoryIs(k, CatAdjective)))
                return false;
            const QString& text = words->GetWord(k)->Text;
            return text.size() > 4 && text.endsWith(u"er"_s) && !text.front().isUpper();
        };
        if (correlatives && WordInList(i, u"<je><desto><umso>"_tags, true) &&
            (WordClassInSet(i + 1, german::ComparativeClasses()) ||
             WordInList(i + 1, u"<mehr><weniger><besser><lieber><eher>"_tags, true) ||
             comparativeAdverb(i + 1)) &&
            (!WordIs(i, u"je"_s, true) || WordInList(i + 2, u"<,>"_tags) || i == 0 ||
             WordIs(i - 1, u","_s))) {
            w->FixedRendering = u"the"_s;
            // "desto weniger Verkehr" the less traffic: the comparative of "wenig", not "little".
            if (WordIs(i + 1, u"weniger"_s, true)) words->GetWord(i + 1)->FixedRendering = u"less"_s;
            if (WordIs(i + 1, u"öfter"_s, true)) words->GetWord(i + 1)->FixedRendering = u"more often"_s;
            // "je eher, desto besser" the sooner, the better: "eher" of time, not of preference.
            if (WordIs(i + 1, u"eher"_s, true)) words->GetWord(i + 1)->FixedRendering = u"sooner"_s;
            continue;
        }
        // "keiner der Experten" none of the experts (not "no one of"); "kein Mensch" nobody.
        if (WordInList(i, u"<keiner><keine><keines><keinem><keinen>"_tags, true) &&
            WordCategoryIs(i, CatPronoun) && IsValidIndex(i + 1) && IsInNounGroup(i + 1) &&
            GetGroupFirst(i + 1) == i + 1 && GroupKindIs(i + 1, KindAttribute)) {
            w->FixedRendering = u"none"_s;
            continue;
        }
        if (WordInList(i, u"<kein><keinem><keinen>"_tags, true) && WordCategoryIs(i, CatDeterminer) &&
            IsInNounGroup(i) && GetGroupLast(i) == i + 1 && BaseFormIs(i + 1, u"Mensch"_s) &&
            !IsInPrepositionalGroup(i) && (GroupKindIs(i, KindSubject) || GroupKindIs(i, KindObject)) &&
            // Not the predicate of a copula ("Er ist kein Mensch" he is not a human being).
            [&] {
                int c0 = -1, c1 = -1;
                GetClauseBounds(i, c0, c1);
                for (int k = std::max(c0, 0); k <= c1; ++k)
                    if (german::IsAnyVerbForm(*this, k) &&
                        BaseFormInList(k, u"<sein><sein1><werden><werden1><bleiben>"_tags))
                        return false;
                return true;
            }()) {
            w->FixedRendering = u"nobody"_s;
            words->GetWord(i + 1)->ProducesOutput = 0;
            continue;
        }
        // "Mittel" by its neighbours: against an illness or a pest it is a remedy ("ein Mittel gegen
        // Kopfschmerzen" a remedy for headaches); in the plural, of the state or for a purpose, funds
        // ("öffentliche Mittel" public funds, "Mittel für das Projekt").
        if (w->Text.startsWith(u"Mittel"_s) && BaseFormIs(i, u"Mittel"_s) && WordCategoryIs(i, CatNoun) &&
            IsInNounGroup(i) && GetGroupLast(i) == i) {
            // (The plural has the singular's letters: no singular article before it tells.)
            const bool plural =
                w->GetGroup()->Number == 2 ||
                !WordInList(GetGroupFirst(i), u"<ein><eine><einem><eines><das><dem><des>"_tags, true);
            if (WordIs(i + 1, u"gegen"_s)) {
                w->ReplaceTranslations(u"remedy *1"_s, true);
                words->GetWord(i + 1)->FixedRendering = u"for"_s;
            } else if (plural &&
                       (WordIs(i + 1, u"für"_s) || BaseFormInList(i - 1, u"<öffentlich><staatlich>"_tags))) {
                w->ReplaceTranslations(u"fund *1"_s, true);
                w->Number = w->TargetNumber = 2;
                w->GetGroup()->Number = w->GetGroup()->TargetNumber = 2;
            }
        }
        // A fixed pair of adverbs is one English phrase: "hin und her" back and forth, "auf und ab" up and
        // down, "ab und zu" now and then.
        if (QString pair; german::FixedAdverbPairAt(*this, i, &pair) > 0) {
            w->ReplaceTranslations(pair, true);
            w->FixedRendering = pair;
            words->GetWord(i + 1)->ProducesOutput = 0;
            words->GetWord(i + 2)->ProducesOutput = 0;
            i += 2;
            continue;
        }
        if (hinweg && WordIs(i, u"hinweg"_s, true)) {
            bool ueber = false;
            for (int p = i - 1; p >= 0 && p >= i - 5 && !ueber && !WordIs(p, u","_s); --p)
                ueber = TExpressionDe::WithoutSenseNumber(words->GetWord(p)->Text) == u"über"_s;
            if (ueber) {
                w->ReplaceTranslations(QString(), true);
                w->ProducesOutput = 0;
            }
            continue;
        }
        if (i + 2 < words->GetCount() && w->Text.size() > 7 && w->Text.endsWith(u"innen"_s) &&
            WordIs(i + 1, u"und"_s) && WordCategoryIs(i + 2, CatNoun)) {
            const QString stem = w->Text.chopped(5);
            const QString& masculine = words->GetWord(i + 2)->Text;
            if (!masculine.startsWith(stem) || masculine.size() > stem.size() + 2) continue;
            w->ReplaceTranslations(QString(), true);
            w->ProducesOutput = 0;
            words->GetWord(i + 1)->ReplaceTranslations(QString(), true);
            words->GetWord(i + 1)->ProducesOutput = 0;
            if (w->SentenceStart) words->GetWord(i + 2)->SentenceStart = 1;
        }
    }
}

// A time of day in figures before "Uhr" in the English twelve-hour form: "um 22 Uhr" at 10 pm, "14.30
// Uhr" 2.30 pm, "0:15 Uhr" 12.15 am. A whole hour up to twelve keeps "o'clock" ("um 8 Uhr" at 8 o'clock).
void TExpressionDe::RenderClockTimes() {
    static const QRegularExpression time(u"^([01]?\\d|2[0-3])(?:[.:]([0-5]\\d))?$"_s);
    if (!MayHoldWordOf(u"<uhr><vor><vor1><vor2><halb><gegen>"_ruleWords))
        return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordIs(i, u"Uhr"_s)) continue;
        const QRegularExpressionMatch m = time.match(words->GetWord(i - 1)->Text);
        if (!m.hasMatch()) continue;
        const int hour = m.captured(1).toInt();
        const QString minutes = m.captured(2);
        const bool whole = minutes.isEmpty() || minutes == u"00"_s;
        if (minutes.isEmpty() && hour >= 1 && hour <= 12) continue;
        QString text = QString::number(hour % 12 == 0 ? 12 : hour % 12);
        if (!whole) text += u'.' + minutes;
        words->GetWord(i - 1)->FixedRendering = text;
        words->GetWord(i)->FixedRendering = hour < 12 ? u"am"_s : u"pm"_s;
    }
    // "vor" before an hour is before ("vor zehn", "vor 8 Uhr"), not in front of: a figure with no noun
    // after it but "Uhr" ("vor zehn Jahren" stays a span).
    static const TTagList hours{
        u"<eins><zwei><drei><vier><fünf><sechs><sieben><acht><neun><zehn><elf><zwölf>"};
    static const QRegularExpression figure(uR"(^([01]?\d|2[0-4])([.:][0-5]\d)?$)"_s);
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!WordInList(i, u"<vor><vor1><vor2>"_tags, true)) continue;
        const QString& next = words->GetWord(i + 1)->Text;
        if (!WordInList(i + 1, hours, true) && !figure.match(next).hasMatch()) continue;
        if (i + 2 < words->GetCount() && !WordIs(i + 2, u"Uhr"_s) &&
            (IsInNounGroup(i + 2) || WordClassInSet(i + 2, german::NounClasses())))
            continue;
        words->GetWord(i)->ReplaceTranslations(u"before"_s, true);
    }
    // "halb" before an hour is half past the hour before it ("halb drei" half past two, "um halb 8" at half
    // past 7, with no "o'clock"); "um" before it is at.
    static const QStringList germanHours = {u"eins"_s, u"zwei"_s, u"drei"_s, u"vier"_s, u"fünf"_s, u"sechs"_s,
                                            u"sieben"_s, u"acht"_s, u"neun"_s, u"zehn"_s, u"elf"_s, u"zwölf"_s};
    static const QStringList englishHours = {u"twelve"_s, u"one"_s, u"two"_s,   u"three"_s, u"four"_s,  u"five"_s,
                                             u"six"_s,    u"seven"_s, u"eight"_s, u"nine"_s, u"ten"_s, u"eleven"_s};
    static const QRegularExpression wholeHour(u"^(0?[1-9]|1[0-2])$"_s);
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!WordIs(i, u"halb"_s, true)) continue;
        const QString& next = words->GetWord(i + 1)->Text;
        const QString& fixed = words->GetWord(i + 1)->FixedRendering;
        if (!fixed.isEmpty() && fixed != next) continue;
        const int word = germanHours.indexOf(next);
        const QRegularExpressionMatch m = wholeHour.match(next);
        if (word < 0 && !m.hasMatch()) continue;
        if (i + 2 < words->GetCount() && !WordIs(i + 2, u"Uhr"_s) &&
            (WordClassInSet(i + 2, german::NounClasses()) || (IsInNounGroup(i + 1) && GetGroupLast(i + 1) >= i + 2)))
            continue;
        const int hour = word >= 0 ? word + 1 : m.captured(1).toInt();
        words->GetWord(i)->FixedRendering = u"half past"_s;
        words->GetWord(i + 1)->FixedRendering =
            word >= 0 ? englishHours.at(hour - 1) : QString::number(hour == 1 ? 12 : hour - 1);
        if (i + 2 < words->GetCount() && WordIs(i + 2, u"Uhr"_s)) words->GetWord(i + 2)->ProducesOutput = 0;
        if (i > 0 && WordInList(i - 1, u"<um>"_tags, true) && WordCategoryIs(i - 1, CatPreposition))
            words->GetWord(i - 1)->ReplaceTranslations(u"at"_s, true);
    }
    // "gegen" before an hour is about that time ("gegen acht", "gegen 8 Uhr"), not against.
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!WordInList(i, u"<gegen>"_tags, true) || !WordCategoryIs(i, CatPreposition)) continue;
        if (!WordInList(i + 1, hours, true) && !figure.match(words->GetWord(i + 1)->Text).hasMatch()) continue;
        if (i + 2 < words->GetCount() && !WordIs(i + 2, u"Uhr"_s) &&
            (IsInNounGroup(i + 2) || WordClassInSet(i + 2, german::NounClasses())))
            continue;
        words->GetWord(i)->ReplaceTranslations(u"around"_s, true);
    }
}

// Figures in the English form: the decimal comma is a point and the thousands point a comma ("5,7" 5.7,
// "250.000" 250,000); an ordinal in figures is "15" before a month ("15. Juni" 15 June) and takes its
// English ending elsewhere ("20. Jahrhundert" 20th century).
void TExpressionDe::RenderFiguresInEnglishForm() {
    static const QRegularExpression decimal(u"^\\d+,\\d+$"_s);
    static const QRegularExpression thousands(u"^\\d{1,3}(\\.\\d{3})+(,\\d+)?$"_s);
    static const QRegularExpression ordinal(u"^(\\d+)\\.$"_s);
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        if ((!w->FixedRendering.isEmpty() && w->FixedRendering != w->Text) || !WordCategoryIs(i, CatNumeral)) continue;
        const QString& text = w->Text;
        // Each of the three forms holds a comma or a full stop: a figure without either is none of them.
        if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c == u',' || c == u'.'; }))
            continue;
        if (decimal.match(text).hasMatch()) {
            w->FixedRendering = QString(text).replace(u',', u'.');
        } else if (thousands.match(text).hasMatch()) {
            QString english = text;
            for (QChar& c : english)
                c = c == u'.' ? u',' : c == u',' ? u'.' : c;
            w->FixedRendering = english;
        } else if (const QRegularExpressionMatch m = ordinal.match(text); m.hasMatch()) {
            const QString figure = m.captured(1);
            if (BaseFormInKnownCategory(i + 1, KnownMonth)) {
                w->FixedRendering = figure;
                continue;
            }
            const int n = figure.toInt();
            const int ten = n % 100, one = n % 10;
            const QString ending = ten >= 11 && ten <= 13 ? u"th"_s
                                   : one == 1             ? u"st"_s
                                   : one == 2             ? u"nd"_s
                                   : one == 3             ? u"rd"_s
                                                          : u"th"_s;
            w->FixedRendering = figure + ending;
        }
    }
}

// A relative pronoun of a thing is "which", of a person "who" ("whom" after a preposition): "das Haus, in
// dem wir wohnen" the house in which we live (not "in whom"), "der Kollege, mit dem ich ..." the
// colleague with whom I ... The antecedent is the noun before the clause's comma.
void TExpressionDe::RenderRelativeWhich() {
    TExprWordsDe* words = GetWords();
    for (int i = 1; i < words->GetCount(); ++i) {
        const int comma = WordIs(i - 1, u","_s) ? i - 1
                          : (i >= 2 && WordCategoryIs(i - 1, CatPreposition) && WordIs(i - 2, u","_s)) ? i - 2
                                                                                                        : -1;
        if (comma < 1 || !WordInList(i, u"<der><die><das><dem><den><denen>"_tags, true)) continue;
        QString main;
        words->GetWord(i)->GetMainTranslation(true, main);
        const QString english = main.section(u'*', 0, 0).trimmed();
        const bool personal = english == u"who"_s || english == u"whom"_s;
        if (!personal && english != u"which"_s) continue;
        const int before = comma - 1;
        if (!IsInNounGroup(before)) continue;
        const int head = GetNounGroupHead(before);
        if (!IsValidIndex(head) || !WordCategoryIs(head, CatNoun)) continue;
        const bool person = BaseFormInKnownCategory(head, KnownHuman) ||
                            WordInKnownCategory(head, KnownHuman) || WordHasFeature(head, FeatFirstName) ||
                            WordHasFeature(head, FeatLastName) || WordHasFeature(head, FeatPerson);
        if (personal && !person && !WordHasFeature(head, FeatProperName)) {
            words->GetWord(i)->ReplaceTranslations(u"which"_s, true);
            if (TracingRules())
                TraceRule(u"RenderRelativeWhich", *this, i,
                          u"'who' after a noun that names no person: which");
        } else if (!personal && person) {
            const bool afterComma = comma == i - 1;
            words->GetWord(i)->ReplaceTranslations(afterComma ? u"who"_s : u"whom"_s, true);
            if (TracingRules())
                TraceRule(u"RenderRelativeWhich", *this, i,
                          afterComma ? u"'which' after a noun that names a person: who"
                                     : u"'which' after a preposition and a noun that names a person: whom");
        }
    }
}

// "Entschuldigung" opening a sentence as a call before a comma or an exclamation mark is "Excuse me"
// ("Entschuldigung, ist dieser Platz noch frei?"), not the noun "apology".
// With "uns", "euch" or "sich" a verb of meeting or arguing is reciprocal, which English says with the verb
// alone: "Wir haben uns beim Tanzkurs kennengelernt" we met at a dance class, "Wir streiten uns nie" we
// never argue.
void TExpressionDe::RenderCallsAndReciprocals() {
    TExprWordsDe* words = GetWords();
    if (words->GetCount() > 1 && WordIs(0, u"Entschuldigung"_s) && WordInList(1, u"<,><!>"_tags))
        words->GetWord(0)->ReplaceTranslations(u"excuse me"_s, true);
    static const TTagList reciprocal{u"<kennenlernen><treffen><streiten><verabreden><einigen><unterhalten>"
                                     u"<wiedersehen><kennen lernen><verstehen><vertragen><versöhnen>"};
    const bool pronoun = MayHoldWordOf(u"<uns><euch><sich>"_ruleWords);
    for (int i = 1; pronoun && i < words->GetCount(); ++i) {
        if (!WordInList(i, u"<uns><euch><sich>"_tags, true) || !words->GetWord(i)->ProducesOutput) continue;
        int c0 = -1, c1 = -1;
        GetClauseBounds(i, c0, c1);
        bool verb = false;
        for (int k = c0; k <= c1 && !verb; ++k)
            verb = german::IsAnyVerbForm(*this, k) && BaseFormInList(k, reciprocal);
        // Only where the pronoun is no other object ("sich" of a plural subject, "uns" with "wir").
        if (!verb) continue;
        const bool agrees = (WordIs(i, u"uns"_s, true) && FindWordInRange(c0, c1, u"<wir>"_s) >= 0) ||
                            (WordIs(i, u"euch"_s, true) && FindWordInRange(c0, c1, u"<ihr>"_s) >= 0) ||
                            WordIs(i, u"sich"_s, true);
        if (!agrees) continue;
        TExprWordDe* w = words->GetWord(i);
        w->ReplaceTranslations(QString(), true);
        w->FixedRendering.clear();
        w->ProducesOutput = 0;
    }
}

// "über" with a verb of speaking, thinking or feeling is the topic, "about": "streiten über Geld" argue
// about money, "sich beschweren über den Lärm" complain about the noise, "sprechen über Politik" talk
// about politics. Other "über" keeps its place reading ("fliegt über die Stadt" flies over the town).
void TExpressionDe::RenderUeberAsAbout() {
    static const TTagList topicVerbs{
        u"<streiten><sprechen><reden><diskutieren><beschweren><klagen><nachdenken><denken><informieren>"
        u"<berichten><schreiben><lachen><ärgern><freuen><wundern><wissen><erzählen><sagen><meinen><lesen>"
        u"<hören><sorgen><aufregen><unterhalten><beraten><entscheiden><verhandeln><abstimmen><streiken>"
        u"<jammern><schimpfen><staunen><nachdenken><urteilen><debattieren><klären><aufklären>"};
    if (!MayHoldWordOf(u"<über><über1><über2><über3>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!WordInList(i, u"<über><über1><über2><über3>"_tags, true) || !WordCategoryIs(i, CatPreposition)) continue;
        int c0 = -1, c1 = -1;
        GetClauseBounds(i, c0, c1);
        bool topic = false;
        for (int k = c0; k <= c1 && !topic; ++k)
            topic = german::IsAnyVerbForm(*this, k) && BaseFormInList(k, topicVerbs);
        if (topic) words->GetWord(i)->ReplaceTranslations(u"about"_s, true);
    }
}

// A pronominal adverb ("darüber", "daran", "darauf") stands for "it" after its verb's preposition: with a
// verb whose rendering ends in that preposition it is "it" ("darüber nachdenken" think about it, "sich darauf
// freuen" look forward to it), with a verb of speaking or feeling "darüber" is about it. Announcing a clause
// of its own after the comma ("sich darüber ärgern, dass ...", "daran denken, ... einzureichen") it falls
// silent: the clause is the object.
void TExpressionDe::RenderPronominalAdverbs() {
    static const TTagList adverbs{
        u"<darüber><darauf><daran><davon><dafür><damit><dazu><darum><danach><davor><dabei><darin><daraus>"
        u"<dagegen><darunter><dahinter><daneben><dazwischen>"};
    static const TTagList itAdverbs{
        u"<darüber><darauf><daran><davon><dafür><damit><dazu><darin><daraus><dagegen><darunter>"};
    static const TTagList clauseOpeners{
        u"<dass><daß><ob><wie><was><wer><wen><wem><wo><warum><wann><wenn><welche><welcher><welches>"};
    static const TTagList topicVerbs{
        u"<sprechen><reden><diskutieren><streiten><beschweren><klagen><ärgern><freuen><wundern><lachen>"
        u"<berichten><informieren><erzählen><schreiben><lesen><hören><sorgen><aufregen><unterhalten>"
        u"<beraten><verhandeln><jammern><schimpfen><staunen><nachdenken><debattieren>"};
    static const TTagList verbPrepositions{u"<about><of><on><to><for><with><at><from><after><upon>"};
    if (!MayHoldWordOf(adverbs)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordInList(i, adverbs, true) || !WordCategoryIs(i, CatAdverb)) continue;
        if (WordInList(i + 1, u"<hinaus><hinweg><hin><her>"_tags, true)) continue;
        TExprWordDe* w = words->GetWord(i);
        if (!w->ProducesOutput || !w->FixedRendering.isEmpty()) continue;
        // The first comma behind it, and what opens the clause after that comma.
        int comma = i + 1;
        while (IsValidIndex(comma) && !WordInList(comma, u"<,><.><!><?><;><:>"_tags))
            ++comma;
        if (WordIs(comma, u","_s)) {
            bool announced = WordInList(comma + 1, clauseOpeners, true);
            for (int k = comma + 1; !announced && IsValidIndex(k) && !WordInList(k, u"<,><.><!><?><;>"_tags);
                 ++k)
                announced =
                    WordClassInSet(k, DeClassSetOf({ClassDeInfinitiveWithZu, ClassDeOneWordZuInfinitive}));
            if (announced) {
                w->ReplaceTranslations(QString(), true);
                w->ProducesOutput = 0;
                continue;
            }
        }
        if (!WordInList(i, itAdverbs, true)) continue;
        int c0 = -1, c1 = -1;
        GetClauseBounds(i, c0, c1);
        bool endsInPreposition = false;
        bool topic = false;
        for (int k = std::max(c0, 0); k <= c1 && !endsInPreposition; ++k) {
            if (k == i || !german::IsAnyVerbForm(*this, k)) continue;
            topic = topic || BaseFormInList(k, topicVerbs);
            QString rendering = MainTranslationOf(k);
            if (const qsizetype star = rendering.indexOf(u'*'); star >= 0) rendering.truncate(star);
            rendering.replace(u'/', u' ');
            const QStringList parts = rendering.split(u' ', Qt::SkipEmptyParts);
            endsInPreposition =
                parts.size() > 1 && IsWordInTagList(parts.last(), verbPrepositions, false, false);
        }
        if (endsInPreposition)
            w->FixedRendering = u"it"_s;
        else if (topic && WordIs(i, u"darüber"_s, true))
            w->FixedRendering = u"about it"_s;
    }
}

// "vor" before an event is "before", not "in front of": "vor dem ersten Gebrauch" before first use, "vor
// Abflug" before departure, "vor dem Essen" before the meal. "Millionen" and "Milliarden" after a figure are
// "million" and "billion" ("41 Millionen Passagiere" 41 million passengers).
void TExpressionDe::RenderEventsAndLargeNumbers() {
    static const TTagList events{
        u"<Gebrauch><Abflug><Abfahrt><Ankunft><Abreise><Beginn><Anfang><Essen><Frühstück><Mittagessen>"
        u"<Abendessen><Montage><Installation><Benutzung><Verwendung><Reise><Prüfung><Operation><Sitzung>"
        u"<Besprechung><Termin><Urlaub><Weihnachten><Ostern><Wahl><Spiel><Unterricht><Start><Landung>"
        u"<Krieg><Eröffnung><Hochzeit><Geburt><Veranstaltung><Konzert><Vorstellung><Inbetriebnahme>"
        u"<Reinigung>"};
    if (!MayHoldWordOf(u"<vor><vor1><millionen><milliarden>"_ruleWords))
        return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (WordInList(i, u"<vor><vor1>"_tags, true) && IsInNounGroup(i + 1) && GetGroupFirst(i + 1) == i + 1) {
            const int head = GetNounGroupHead(i + 1);
            if (IsValidIndex(head) && BaseFormInList(head, events))
                words->GetWord(i)->ReplaceTranslations(u"before"_s, true);
        }
        if (i > 0 && WordCategoryIs(i - 1, CatNumeral) && WordInList(i, u"<Millionen><Milliarden>"_tags))
            words->GetWord(i)->FixedRendering = WordIs(i, u"Millionen"_s) ? u"million"_s : u"billion"_s;
    }
}

} // namespace wf
