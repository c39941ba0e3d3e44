// A capitalised word inside the sentence that is a known first name is that name, whatever the
// dictionary knows of the lower-case word: "written by Tom" is "von Tom", never "von Kater"; "I saw
// Peter" keeps "Peter". At the sentence start the capital says nothing ("Mark the page") unless what
// follows shows a name: "and" or "or" with another capitalised word ("John and Mary"), a verb ("John
// came"), a comma after a name called ("Tom, it's your turn") or the possessive ("Peter's sister"). A
// capitalised word after a courtesy title is a surname whatever it means in lower case: "Mr Baker" is "Herr
// Baker", never "Herr Bäcker".

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_word.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_primitives.h"

using namespace Qt::StringLiterals;

namespace wf {

using namespace english;

namespace {

// Titles written in front of a surname.
// A noun with its "'s" (one owner, several owners).
constexpr auto CourtesyTitles = u"<Mr><Mr.><Mrs><Mrs.><Ms><Ms.><Dr><Dr.><Prof><Prof.><Miss>";

QString writtenOf(const TBaseExprWord* w) {
    return !w->SourceToken.isEmpty() ? w->SourceToken : w->Text;
}

bool oneCapitalisedWord(const QString& written) {
    return written.size() >= 2 && StartsWithUpper(written) && !IsUpperText(written) &&
           !written.contains(u' ');
}

} // namespace

void TExpressionEn::KeepFirstNameAsWritten(int i) {
    if (!IsValidIndex(i)) return;
    TBaseExprWord* w = wordOf(i);
    if (w->HasFeature(FeatProperName)) return;
    const QString written = writtenOf(w);
    // one capitalised word: no all-capitals abbreviation, no phrase, no word after an opening quote
    if (!oneCapitalisedWord(written)) return;
    if (i > 0 && textIn(i - 1, u"<\"><“><‘><'><(><:>"_tags)) return;
    const bool afterTitle = i > 0 && !w->SentenceStart &&
                            IsWordInTagList(writtenOf(wordOf(i - 1)), CourtesyTitles, false, false) &&
                            !IsWordInTagList(written, CourtesyTitles, false, false);
    if (!afterTitle) {
        // The first three are the first names, the last two months and days.
        static const QString categories[] = {u"malename$"_s, u"femalename$"_s, u"name$"_s, u"monthname$"_s,
                                             u"weekday$"_s};
        const quint64 in = TextCategories(written, categories);
        if (!(in & 0b00111)) return;
        // "in May", "on Friday": months and days keep their readings
        if (in & 0b11000) return;
        if (i == 0 || w->SentenceStart) {
            const bool pairOfNames = IsValidIndex(i + 2) && textIn(i + 1, u"<and><or><&>"_tags) &&
                                     oneCapitalisedWord(writtenOf(wordOf(i + 2)));
            const bool beforeVerb = IsValidIndex(i + 1) && categoryOf(i + 1) == CatVerb;
            // A name called before a comma ("Tom, it's your turn") or owning what follows ("Peter's sister").
            const bool calledOrOwner = (IsValidIndex(i + 2) && textIn(i + 1, u"<,><skrot1>"_tags)) ||
                                       w->WordClass == ClassEnGenitiveNoun ||
                                       w->WordClass == ClassEnGenitivePlural;
            if (!pairOfNames && !beforeVerb && !calledOrOwner) return;
        }
    }
    w->Text = written;
    w->BaseForm = written;
    w->FixedRendering = written;
    // A name with its "'s" stays the owner ("Peter's sister").
    if (w->WordClass != ClassEnGenitiveNoun && w->WordClass != ClassEnGenitivePlural)
        w->SetWordClass(ClassEnNounSingular);
    w->AddFeature(FeatProperName);
}

} // namespace wf
