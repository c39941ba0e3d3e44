#include "tools/dictionary-import/reference_forms.h"

#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/reference_line.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/language/language_table.h"
#include "morphology/english_comparison.h"
#include "morphology/english_noun_forms.h"
#include "morphology/english_verb_forms.h"
#include "morphology/german_adjective.h"
#include "morphology/german_noun.h"
#include "morphology/german_verb.h"
#include "tools/dictionary-import/store_output.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <vector>

namespace wf {

namespace {

constexpr int VariantPriority = 10; // "‡"
constexpr int ReferenceScrambleVariant = 2;

// Collects distinct lines in the order they are made.
class LineSink {
public:
    LineSink(QStringList& lines, QSet<QString>& seen) : Lines(lines), Seen(seen) {}
    int add(const QString& form, int wordClass, const QString& base, int priority) {
        if (form.isEmpty() || wordClass <= 0) return 0;
        const QString line = BuildReferenceLine(form, wordClass, 0, base, false, priority);
        if (Seen.contains(line)) return 0;
        Seen.insert(line);
        Lines.append(line);
        return 1;
    }

private:
    QStringList& Lines;
    QSet<QString>& Seen;
};

// A set of slots or rows as bits.
using Bits = quint64;

int bitCount(Bits bits) {
    return std::popcount(bits);
}

// A form and the slots it fills: as the main form, and only as a second spelling.
struct FormSlots {
    QString Form;
    Bits Main = 0;
    Bits Variant = 0;
};

void addFormSlot(std::vector<FormSlots>& forms, const QString& form, int slot, bool variant) {
    if (form.isEmpty()) return;
    auto it =
        std::find_if(forms.begin(), forms.end(), [&form](const FormSlots& f) { return f.Form == form; });
    if (it == forms.end()) {
        forms.push_back({form, 0, 0});
        it = forms.end() - 1;
    }
    (variant ? it->Variant : it->Main) |= Bits(1) << slot;
}

// ---- German nouns -------------------------------------------------------------------------------

// A noun class and the slots (bit 0 nominative singular ... bit 7 accusative plural) its forms fill.
struct SlotClass {
    int Class;
    Bits Slots;
};

Bits slotBits(const QString& slotText) {
    Bits bits = 0;
    for (QChar c : slotText)
        if (c >= u'1' && c <= u'8') bits |= Bits(1) << (c.unicode() - u'1');
    return bits;
}

std::vector<SlotClass> nounClasses(int low, int high) {
    std::vector<SlotClass> classes;
    for (int type = low; type <= high; ++type) {
        const Bits bits = slotBits(WordTypeFormSlots(quint16(type), LanguageGerman, NoGender));
        if (bits == 0) continue;
        // Classes with the same slots as a lower class add nothing.
        if (std::any_of(classes.begin(), classes.end(),
                        [bits](const SlotClass& c) { return c.Slots == bits; }))
            continue;
        classes.push_back({type, bits});
    }
    return classes;
}

// The classes of ordinary nouns, and those of nouns declined like adjectives per gender (masculine
// -er/-e/-en/-em, feminine -e/-er/-en, neuter -es/-e/-en/-em/-er, all without a determiner).
const std::vector<SlotClass>& germanNounClasses(int gender, bool adjectival) {
    static const std::vector<SlotClass> ordinary = nounClasses(1, 28);
    static const std::vector<SlotClass> masculine = nounClasses(30, 33);
    static const std::vector<SlotClass> feminine = nounClasses(36, 38);
    static const std::vector<SlotClass> neuter = nounClasses(40, 44);
    if (adjectival) {
        if (gender == 1) return masculine;
        if (gender == 2) return feminine;
        if (gender == 3) return neuter;
    }
    return ordinary;
}

// The classes whose slot sets together make `slotSet`: the class of exactly that set, or else the largest
// sets inside it first.
QList<int> coverSlots(Bits slotSet, const std::vector<SlotClass>& classes) {
    QList<int> result;
    for (const SlotClass& c : classes)
        if (c.Slots == slotSet) return {c.Class};
    Bits left = slotSet;
    while (left != 0) {
        const SlotClass* best = nullptr;
        for (const SlotClass& c : classes) {
            if ((c.Slots & ~left) != 0) continue;
            if (!best || bitCount(c.Slots) > bitCount(best->Slots)) best = &c;
        }
        if (!best) {
            // Not covered by the classes of the gender: the single-slot classes of ordinary nouns.
            if (&classes != &germanNounClasses(0, false)) {
                result += coverSlots(left, germanNounClasses(0, false));
            }
            break;
        }
        result.append(best->Class);
        left &= ~best->Slots;
    }
    return result;
}

// The endings an adjective before a noun takes in a case and number slot (nominative, genitive, dative,
// accusative singular, then plural), after the definite article, the indefinite one or none.
QStringList adjectiveEndings(int gender, int slot) {
    static const char16_t* const masculine[4] = {u"er,e", u"en", u"em,en", u"en"};
    static const char16_t* const feminine[4] = {u"e", u"er,en", u"er,en", u"e"};
    static const char16_t* const neuter[4] = {u"es,e", u"en", u"em,en", u"es,e"};
    static const char16_t* const plural[4] = {u"e,en", u"er,en", u"en", u"e,en"};
    const int k = slot % 4;
    const char16_t* list = slot >= 4     ? plural[k]
                           : gender == 1 ? masculine[k]
                           : gender == 2 ? feminine[k]
                                         : neuter[k];
    return QString::fromUtf16(list).split(u',');
}

// The stem of an adjective written before a noun in the nominative ("kalt" of "kalter", "Erst" of "Erste").
QString adjectiveStemOf(const QString& word) {
    for (const char16_t* ending : {u"es", u"er", u"en", u"em", u"e"}) {
        const QStringView e(ending);
        if (word.endsWith(e) && word.size() > e.size() + 1) return word.chopped(e.size());
    }
    return word;
}

int germanNounLines(LineSink& sink, const QString& lemma, const QString& code, const QString& base,
                    bool& refused, const TReferenceHeadword* shape) {
    // "Mittel gegen Diabetes" (head "Mittel"): the words after the head noun stay as they are.
    QStringList words = lemma.split(u' ', Qt::SkipEmptyParts);
    QString nounLemma = lemma;
    QString tail;
    if (shape && shape->HeadWords > 0 && shape->HeadWords < words.size()) {
        nounLemma = words.mid(0, shape->HeadWords).join(u' ');
        tail = u' ' + words.mid(shape->HeadWords).join(u' ');
        words = words.mid(0, shape->HeadWords);
    }
    NounForms forms;
    TOdmianaRzeczDeuInfo info;
    if (ParseGermanNoun(nounLemma, code, forms, info) != GermanNounParsed) {
        refused = true;
        return 0;
    }
    const QString c = code.trimmed();
    const int gender = c.at(0).unicode() - u'0';
    const bool adjectival = c.size() > 1 && c.at(1) == u'0' && gender != 0;
    // The adjectives before the head noun are declined with it ("Erste Hilfe", "der Ersten Hilfe").
    QList<int> adjectives;
    if (shape && !adjectival)
        for (const int i : shape->AdjectiveWords)
            if (i >= 0 && i + 1 < words.size()) adjectives << i;
    std::vector<FormSlots> slotSet;
    for (int slot = 0; slot < NounForms::Count; ++slot) {
        for (const bool variant : {false, true}) {
            const NounForm& form = forms.Slots[std::size_t(slot)];
            const QString& text = variant ? form.Variant : form.Main;
            if (text.isEmpty()) continue;
            if (adjectives.isEmpty()) {
                addFormSlot(slotSet, text + tail, slot, variant);
                continue;
            }
            QStringList declined = text.split(u' ', Qt::SkipEmptyParts);
            if (declined.size() != words.size()) {
                addFormSlot(slotSet, text + tail, slot, variant);
                continue;
            }
            // Every ending the slot allows, the same on all the adjectives.
            for (const QString& ending : adjectiveEndings(gender, slot)) {
                for (const int i : adjectives)
                    declined[i] = adjectiveStemOf(words[i]) + ending;
                addFormSlot(slotSet, declined.join(u' ') + tail, slot, variant);
            }
        }
    }
    const std::vector<SlotClass>& classes = germanNounClasses(gender, adjectival);
    int lines = 0;
    for (const FormSlots& f : slotSet) {
        const bool variantOnly = f.Main == 0;
        const int priority = variantOnly ? VariantPriority : DefaultReferencePriority;
        for (int wordClass : coverSlots(f.Main | f.Variant, classes))
            lines += sink.add(f.Form, wordClass, base, priority);
    }
    return lines;
}

// ---- German verbs -------------------------------------------------------------------------------

// A verb-form class and the conjugation rows a form must fill to have it. Subjunctive classes count only
// where the form is no indicative form as well.
struct RowClass {
    int Class;
    Bits Rows;
    bool SubjunctiveOnly = false;
};

Bits rows(std::initializer_list<int> list) {
    Bits bits = 0;
    for (int row : list)
        bits |= Bits(1) << row;
    return bits;
}

// Tried in this order; each class found takes its rows away from the form's set. Supersets stand before
// their subsets.
const std::vector<RowClass>& germanVerbClasses() {
    static const std::vector<RowClass> table = [] {
        constexpr int p1 = VerbPresent1, p2 = VerbPresent1 + 1, p3 = VerbPresent1 + 2, p4 = VerbPresent1 + 3,
                      p5 = VerbPresent1 + 4, p6 = VerbPresent1 + 5;
        constexpr int i1 = VerbPast1, i2 = VerbPast1 + 1, i3 = VerbPast1 + 2, i4 = VerbPast1 + 3,
                      i5 = VerbPast1 + 4, i6 = VerbPast1 + 5;
        constexpr int pp = VerbPp, ppe = VerbPp + 1;
        std::vector<RowClass> t = {
            {115, rows({VerbInf, p4, p6, pp})}, // infinitive and plural present, also the participle
            {100, rows({VerbInf, p4, p6})},     // infinitive and plural present
            {116, rows({p4, p6})},              // plural present unlike the infinitive ("sind")
            {100, rows({VerbInf})},
            {116, rows({p4})},
            {116, rows({p6})},
            {103, rows({p1, VerbKp13, VerbIvSI})}, // "komme": also subjunctive and imperative
            {102, rows({p1, VerbKp13})},
            {104, rows({p1, p3})}, // "kann"
            {101, rows({p1})},
            {147, rows({VerbKp13, VerbIvSI})}, // "sei"
            {109, rows({p2, p3, p5, pp})},
            {108, rows({p2, p3, p5})},
            {107, rows({p2, p3})},
            {106, rows({p2})},
            {113, rows({p3, p5, pp})},
            {112, rows({p3, p5})},
            {111, rows({p3})},
            {118, rows({p5})},
            {135, rows({i4, i6, VerbKi46, pp})},
            {125, rows({i4, i6, pp})},
            {131, rows({i1, i3, VerbKi13, ppe})}, // past that is also the participle + e
            {121, rows({i1, i3, ppe})},
            {130, rows({i1, i3, VerbKi13})}, // past = subjunctive II (regular verbs)
            {132, rows({i2, VerbKi2})},
            {134, rows({i4, i6, VerbKi46})},
            {136, rows({i5, VerbKi5})},
            {120, rows({i1, i3})}, // past of irregular verbs
            {122, rows({i2})},
            {124, rows({i4, i6})},
            {126, rows({i5})},
            {145, rows({VerbKp13}), true},
            {127, rows({VerbKp2}), true},
            {128, rows({VerbKp46}), true},
            {129, rows({VerbKp5}), true},
            {140, rows({VerbKi13}), true},
            {142, rows({VerbKi2}), true},
            {144, rows({VerbKi46}), true},
            {146, rows({VerbKi5}), true},
            {148, rows({VerbInfZu})},
            {149, rows({VerbIvSII})},
            {160, rows({VerbPartI})},
        };
        for (int k = 1; k <= 5; ++k)
            t.push_back({160 + k, rows({VerbPartI + k})});
        t.push_back({170, rows({pp})});
        for (int k = 1; k <= 5; ++k)
            t.push_back({170 + k, rows({VerbPp + k})});
        return t;
    }();
    return table;
}

// The rows whose forms are read: the finite rows, imperatives, participles and the one-word zu-infinitive.
// The "würde" rows, the zu-participle and the rows of split phrases are not forms of their own.
// The classes of the split keys ("fangen an", "fahren Rad").
constexpr int SeparatedPrefixClass = 195;
constexpr int VerbPhraseClass = 199;

bool readRow(int row) {
    return row <= VerbInfZu;
}

// Rows outside the subjunctive that a form can fill besides them.
Bits subjunctiveRows() {
    return rows({VerbKp13, VerbKp2, VerbKp46, VerbKp5, VerbKi13, VerbKi2, VerbKi46, VerbKi5});
}

QList<int> verbClasses(Bits formRows) {
    QList<int> result;
    Bits left = formRows;
    const bool indicative = (formRows & ~subjunctiveRows() & ~rows({VerbIvPl})) != 0;
    for (const RowClass& c : germanVerbClasses()) {
        if ((c.Rows & left) != c.Rows) continue;
        left &= ~c.Rows;
        if (c.SubjunctiveOnly && indicative) continue;
        result.append(c.Class);
    }
    return result;
}

int germanVerbLines(LineSink& sink, const QString& lemma, const QString& code, const QString& base,
                    bool& refused) {
    ConjugationTable table;
    TOdmianaCzasDeuInfo info;
    if (ParseGermanVerb(lemma, code, table, info) != 0) {
        refused = true;
        return 0;
    }
    // A form with more words than the headword is a phrase ("zu machen"), not a form of its own.
    qsizetype blanks = info.Lemma.count(u' ');
    // The keys by which the analysis joins a verb with the words that stand apart from it: the
    // infinitive followed by its separable prefix ("fangen an", base "anfangen") and the infinitive
    // followed by the words before it in the headword ("fahren Rad", base "Rad fahren"). The blank tells
    // them from the one-word forms of the same classes.
    QString prefixKey, phraseKey;
    if (blanks == 0 && info.Available.test(std::size_t(VerbInfPor)))
        prefixKey = table[std::size_t(VerbInfPor)].JoinedOrder.trimmed();
    if (blanks > 0 && info.Available.test(std::size_t(VerbInfZwrot)))
        phraseKey = table[std::size_t(VerbInfZwrot)].JoinedOrder.trimmed();
    // A separable verb after other words ("Märchen ausdenken") is written as a text has it in a
    // subordinate clause: the words, then the verb joined to its prefix ("Märchen ausdachte").
    QString phrase;
    const QString c = code.trimmed();
    if (blanks > 0 && (c.startsWith(u'8') || c.startsWith(u'9'))) {
        const qsizetype blank = info.Lemma.lastIndexOf(u' ');
        phrase = info.Lemma.left(blank + 1);
        if (ParseGermanVerb(info.Lemma.mid(blank + 1), code, table, info) != 0) {
            refused = true;
            return 0;
        }
        blanks = 0;
    }
    std::vector<FormSlots> forms;
    for (int row = 0; row < VerbRowCount; ++row) {
        if (!readRow(row) || !info.Available.test(std::size_t(row))) continue;
        const TConjugationRow& entry = table[std::size_t(row)];
        const QString form = entry.JoinedOrder.trimmed();
        if (form.count(u' ') > blanks) continue;
        // The imperative of a separable verb stands only split ("fang an"): its joined order is no word.
        if ((row == VerbIvSI || row == VerbIvSII) && entry.SplitOrder.trimmed() != form) continue;
        addFormSlot(forms, phrase + form, row, false);
    }
    int lines = 0;
    for (const FormSlots& f : forms)
        for (int wordClass : verbClasses(f.Main))
            lines += sink.add(f.Form, wordClass, base, DefaultReferencePriority);
    // The zu-participle is one word only for separable verbs ("anzufangend"); its declined forms are
    // classes 191-195 (-e, -en, -er, -es, -em).
    const QString zuParticiple = table[std::size_t(VerbPartZu)].JoinedOrder.trimmed();
    if (info.Available.test(std::size_t(VerbPartZu)) && !zuParticiple.isEmpty() &&
        zuParticiple.count(u' ') <= blanks) {
        int wordClass = 191;
        for (const char16_t* ending : {u"e", u"en", u"er", u"es", u"em"})
            lines += sink.add(phrase + zuParticiple + QString::fromUtf16(ending), wordClass++, base,
                              DefaultReferencePriority);
    }
    if (prefixKey.contains(u' '))
        lines += sink.add(prefixKey, SeparatedPrefixClass, base, DefaultReferencePriority);
    // No phrase key for the copula: "sein" with its predicate reads word by word ("Laufen ist gesund" is
    // no "gesund sein" idiom, rendered "do good"), and such headwords are many.
    if (phraseKey.contains(u' ') && phraseKey.section(u' ', 0, 0) != u"sein")
        lines += sink.add(phraseKey, VerbPhraseClass, base, DefaultReferencePriority);
    return lines;
}

// ---- German adjectives --------------------------------------------------------------------------

// Base 50, the declined positive 51-55, comparative 60-65, superlative 70-75: one line per row, except
// for the two double forms (57 and 58, below).
constexpr int AdjectiveClassBase = 50;
constexpr int AdjectiveClassStrongE = 51;
constexpr int AdjectiveClassStrongEr = 53;
constexpr int AdjectiveClassErOrComparative = 57;
constexpr int AdjectiveClassBaseOrE = 58;
constexpr int AdjectiveClassComparative = 60;
int adjectiveRowClass(int row) {
    if (row == AdjBase) return 50;
    if (row >= AdjStem && row < AdjStem + 5) return 51 + row - AdjStem;
    if (row == AdjComparative) return 60;
    if (row >= AdjCompStem && row < AdjCompStem + 5) return 61 + row - AdjCompStem;
    if (row == AdjSuperlative) return 70;
    if (row >= AdjSupStem && row < AdjSupStem + 5) return 71 + row - AdjSupStem;
    return 0;
}

int germanAdjectiveLines(LineSink& sink, const QString& lemma, const QString& code, const QString& base,
                         bool& refused) {
    TOdmianaPrzymDeuInfo info;
    if (ParseGermanAdjective(lemma, code, info) != 0) {
        refused = true;
        return 0;
    }
    const qsizetype blanks = info.Lemma.count(u' ');
    // Main forms first, so that a spelling that is a main form of one row and a variant of another keeps
    // its main lines unmarked.
    QSet<QString> mainForms;
    for (const AdjectiveForm& form : info.Forms)
        mainForms.insert(form.Main);
    // One line for a spelling of a row. The main spelling and the variant are added by two calls rather
    // than by a loop over the two: g++ 12 at -O2 gave the row loop the two-step bound of such an inner
    // loop and ran past the end of the rows.
    auto addSpelling = [&](const QString& text, int wordClass, bool variantSlot) {
        if (text.isEmpty() || text.count(u' ') > blanks) return 0;
        const bool variant = variantSlot && !mainForms.contains(text);
        return sink.add(text, wordClass, base, variant ? VariantPriority : DefaultReferencePriority);
    };
    // The spellings of the rows in order, each with its class; a spelling that is both the -er form and
    // the comparative is one line of class 57, one that is both the base and the -e form (lemmas in -e:
    // "leise") one line of class 58.
    struct Spelling {
        QString text;
        int wordClass;
        bool variantSlot;
    };
    std::vector<Spelling> spellings;
    for (std::size_t row = 0; row < info.Forms.size(); ++row) {
        const int wordClass = adjectiveRowClass(int(row));
        const AdjectiveForm& form = info.Forms[row];
        spellings.push_back({form.Main, wordClass, false});
        spellings.push_back({form.Variant, wordClass, true});
    }
    auto merge = [&](int first, int second, int merged) {
        for (Spelling& a : spellings) {
            if (a.wordClass != first || a.text.isEmpty()) continue;
            for (Spelling& b : spellings) {
                if (b.wordClass != second || b.text != a.text) continue;
                a.wordClass = merged;
                a.variantSlot = a.variantSlot && b.variantSlot;
                b.text.clear();
                break;
            }
        }
    };
    merge(AdjectiveClassStrongEr, AdjectiveClassComparative, AdjectiveClassErOrComparative);
    merge(AdjectiveClassBase, AdjectiveClassStrongE, AdjectiveClassBaseOrE);
    int lines = 0;
    for (const Spelling& spelling : spellings)
        lines += addSpelling(spelling.text, spelling.wordClass, spelling.variantSlot);
    return lines;
}

// ---- English ------------------------------------------------------------------------------------

constexpr int EnglishNoun = 1;
constexpr int EnglishPlural = 15;
constexpr int EnglishAdjective = 21;
constexpr int EnglishComparative = 28;
constexpr int EnglishSuperlative = 29;
constexpr int EnglishVerbBase = 31;
constexpr int EnglishThirdPerson = 32;
constexpr int EnglishIng = 41;
constexpr int EnglishPastOrParticiple = 51; // a form that is both ("played", "bought")
constexpr int EnglishPast = 52;
constexpr int EnglishPastParticiple = 53;

int englishNounLines(LineSink& sink, const QString& lemma, const QString& code, const QString& base) {
    const EnglishNounForms forms = BuildEnglishNounForms(lemma, code.trimmed());
    int lines = sink.add(forms.Singular, EnglishNoun, base, DefaultReferencePriority);
    lines += sink.add(forms.Plural, EnglishPlural, base, DefaultReferencePriority);
    if (forms.Plural2 != forms.Plural && forms.Plural2 != forms.Singular)
        lines += sink.add(forms.Plural2, EnglishPlural, base, VariantPriority);
    return lines;
}

// Kinds of English verb forms, as bits of FormSlots.
enum EnglishVerbKind { KindBase, KindThird, KindPast, KindParticiple, KindIng };

int englishVerbLines(LineSink& sink, const QString& lemma, const QString& base) {
    const EnglishVerbForms forms = BuildEnglishVerbForms(lemma, false, 0);
    const struct {
        int Slot;
        int Kind;
        bool Variant;
    } slotSet[] = {
        {EnBase, KindBase, false},
        {EnPresent1Sg, KindBase, false},
        {EnPresentPlural, KindBase, false},
        {EnPresent3Sg, KindThird, false},
        {EnPastSingular, KindPast, false},
        {EnPast, KindPast, false},
        {EnPast2, KindPast, true},
        {EnPast3, KindPast, true},
        {EnParticiple, KindParticiple, false},
        {EnParticiple2, KindParticiple, true},
        {EnParticiple3, KindParticiple, true},
        {EnIng, KindIng, false},
        {EnIng2, KindIng, true},
    };
    std::vector<FormSlots> found;
    for (const auto& s : slotSet)
        addFormSlot(found, forms[std::size_t(s.Slot)].trimmed(), s.Kind, s.Variant);
    int lines = 0;
    const Bits pastAndParticiple = (Bits(1) << KindPast) | (Bits(1) << KindParticiple);
    for (const FormSlots& f : found) {
        Bits kinds = f.Main | f.Variant;
        const int priority = f.Main == 0 ? VariantPriority : DefaultReferencePriority;
        // A form that is past tense and participle at once is the one class of both, which the analysis
        // decides by its context ("She bought a car": past tense; "a car bought last year": participle).
        if ((kinds & pastAndParticiple) == pastAndParticiple) {
            lines += sink.add(f.Form, EnglishPastOrParticiple, base, priority);
            kinds &= ~pastAndParticiple;
        }
        const int typeOfKind[] = {EnglishVerbBase, EnglishThirdPerson, EnglishPast, EnglishPastParticiple,
                                  EnglishIng};
        for (int kind = KindBase; kind <= KindIng; ++kind)
            if (kinds & (Bits(1) << kind)) lines += sink.add(f.Form, typeOfKind[kind], base, priority);
    }
    return lines;
}

int englishAdjectiveLines(LineSink& sink, const QString& lemma, const QString& base) {
    int lines = sink.add(lemma, EnglishAdjective, base, DefaultReferencePriority);
    // Comparison with "more"/"most" makes no word form of its own.
    const qsizetype blanks = lemma.count(u' ');
    for (int degree : {1, 2}) {
        const QString form = GetEnglishComparison(lemma, degree);
        if (form == lemma || form.count(u' ') > blanks) continue;
        lines += sink.add(form, degree == 1 ? EnglishComparative : EnglishSuperlative, base,
                          DefaultReferencePriority);
    }
    return lines;
}

bool isGenerated(quint8 category) {
    return category == CategoryNoun || category == CategoryVerb || category == CategoryAdjective;
}

} // namespace

QString TReferenceStatistics::report() const {
    return QStringLiteral("reference headwords         %1\n"
                          "reference lines             %2\n"
                          "  noun forms                %3\n"
                          "  verb forms                %4\n"
                          "  adjective forms           %5\n"
                          "  other word classes        %6\n"
                          "codes refused by generators %7\n")
        .arg(Headwords)
        .arg(Lines)
        .arg(NounLines)
        .arg(VerbLines)
        .arg(AdjectiveLines)
        .arg(OtherLines)
        .arg(GeneratorRefusals);
}

namespace {

QStringList linesForCode(const QString& lemma, const QString& code, const QString& base, int language,
                         QSet<QString>& seen, TReferenceStatistics* statistics,
                         const TReferenceHeadword* shape = nullptr) {
    QStringList lines;
    LineSink sink(lines, seen);
    const quint8 lang = quint8(language);
    const quint8 category = ClassifyGrammarCode(code, lang, true, true, lemma);
    bool refused = false;
    int made = 0;
    if (language == LanguageGerman && category == CategoryNoun) {
        made = germanNounLines(sink, lemma, code, base, refused, shape);
        if (statistics) statistics->NounLines += made;
    } else if (language == LanguageGerman && category == CategoryVerb) {
        made = germanVerbLines(sink, lemma, code, base, refused);
        if (statistics) statistics->VerbLines += made;
    } else if (language == LanguageGerman && category == CategoryAdjective) {
        made = germanAdjectiveLines(sink, lemma, code, base, refused);
        if (statistics) statistics->AdjectiveLines += made;
    } else if (language == LanguageEnglish && category == CategoryNoun) {
        made = englishNounLines(sink, lemma, code, base);
        if (statistics) statistics->NounLines += made;
    } else if (language == LanguageEnglish && category == CategoryVerb) {
        made = englishVerbLines(sink, lemma, base);
        if (statistics) statistics->VerbLines += made;
    } else if (language == LanguageEnglish && category == CategoryAdjective) {
        made = englishAdjectiveLines(sink, lemma, base);
        if (statistics) statistics->AdjectiveLines += made;
    }
    if (refused || !isGenerated(category) || (language != LanguageGerman && language != LanguageEnglish)) {
        // The base form's own line under the word type of its code.
        const int type = GrammarCodeToWordType(code, lang, false, true, lemma);
        const int added = sink.add(lemma, type, base, DefaultReferencePriority);
        if (statistics) statistics->OtherLines += added;
        made += added;
    }
    if (statistics) {
        if (refused) ++statistics->GeneratorRefusals;
        statistics->Lines += made;
    }
    return lines;
}

} // namespace

QStringList ReferenceLinesForCode(const QString& lemma, const QString& code, const QString& base,
                                  int language, TReferenceStatistics* statistics) {
    QSet<QString> seen;
    return linesForCode(lemma, code, base, language, seen, statistics);
}

QStringList ReferenceLinesForHeadword(const TReferenceHeadword& headword, int language,
                                      TReferenceStatistics* statistics) {
    const QString lemma = headword.Lemma.trimmed();
    // Homograph labels: the counter goes up where the code differs from the previous subentry's.
    QList<int> labels;
    QSet<quint8> categories;
    int label = 0;
    for (qsizetype i = 0; i < headword.Codes.size(); ++i) {
        if (i == 0 || headword.Codes[i] != headword.Codes[i - 1]) ++label;
        labels.append(label);
        if (!headword.Codes[i].trimmed().isEmpty())
            categories.insert(ClassifyGrammarCode(headword.Codes[i], quint8(language), true, true, lemma));
    }
    if (lemma.isEmpty() || categories.isEmpty()) return {};
    if (statistics) ++statistics->Headwords;
    const bool labelled = categories.size() > 1;
    QStringList lines;
    QSet<QString> seen;
    QSet<QString> done;
    for (qsizetype i = 0; i < headword.Codes.size(); ++i) {
        const QString& code = headword.Codes[i];
        // An empty code says nothing about the word.
        if (code.trimmed().isEmpty() || done.contains(code)) continue;
        done.insert(code);
        const QString base = labelled ? lemma + u'÷' + QString::number(labels[i]) : lemma;
        lines += linesForCode(lemma, code, base, language, seen, statistics, &headword);
    }
    return lines;
}

QStringList BuildReferenceLines(const QList<TReferenceHeadword>& headwords, int language,
                                TReferenceStatistics* statistics) {
    QStringList lines;
    for (const TReferenceHeadword& headword : headwords)
        lines += ReferenceLinesForHeadword(headword, language, statistics);
    return lines;
}

QList<TReferenceHeadword> HeadwordsFromDictionaryLines(const QStringList& lines) {
    QList<TReferenceHeadword> headwords;
    headwords.reserve(lines.size());
    for (const QString& line : lines) {
        const qsizetype sep = line.indexOf(u'_');
        if (sep <= 0) continue;
        TReferenceHeadword headword;
        headword.Lemma = line.left(sep).trimmed();
        QStringView rest = QStringView(line).mid(sep + 1);
        // Entry qualifiers right after the separator: "{PERS}".
        while (rest.startsWith(u'{')) {
            const qsizetype close = rest.indexOf(u'}');
            if (close < 0) break;
            rest = rest.mid(close + 1);
        }
        for (QStringView segment : rest.split(u'#')) {
            qsizetype end = 0;
            while (end < segment.size() && !segment[end].isSpace())
                ++end;
            if (end > 0) headword.Codes.append(segment.first(end).toString());
        }
        if (!headword.Codes.isEmpty()) headwords.append(std::move(headword));
    }
    return headwords;
}

std::unique_ptr<TTransReferenceDictionary> CreateReferenceDictionary(int language, int targetLanguage,
                                                                     bool scrambled) {
    auto dictionary = std::make_unique<TTransReferenceDictionary>(KindReference, ReferenceScrambleVariant,
                                                                  language, targetLanguage);
    dictionary->Scrambled = scrambled;
    dictionary->ConfigureStore();
    return dictionary;
}

bool WriteReferenceStore(const QString& path, const QStringList& lines, int language, int targetLanguage,
                         bool plainText, QString* error) {
    const auto dictionary = CreateReferenceDictionary(language, targetLanguage, !plainText);
    return WriteDictionaryStore(path, lines, *dictionary, plainText, error);
}

} // namespace wf
